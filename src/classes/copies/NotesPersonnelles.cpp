#include "src/classes/copies/NotesPersonnelles.h"

#include "src/classes/copies/EmplacementsFichiers.h"
#include "src/classes/copies/GenresCopies.h"
#include "src/classes/copies/LignesSuivi.h"
#include "zk/src/CopieEcrite.h"
#include "zk/src/CopieRelue.h"
#include "zk/src/Descripteur.h"
#include "zk/src/DossierPrive.h"
#include "zk/src/Ecrivains.h"
#include "zk/src/Exception.h"
#include "zk/src/FichierASoi.h"
#include "zk/src/MessagesSysteme.h"
#include "zk/src/ModesCreation.h"
#include "zk/src/classes/TFichierAtomique.h"
#include "zk/src/classes/THorloge.h"
#include "zk/src/classes/TLowLevelRead.h"
#include "zk/src/classes/TMonitoring.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMap>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <iterator>
#include <map>
#include <mutex>
#include <new>
#include <optional>
#include <thread>

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace thrx {

namespace {

const QByteArray ENTETE_NOTES = QByteArrayLiteral("horaxis-notes 1");
const QByteArray PREFIXE_ENTETE = QByteArrayLiteral("horaxis-notes ");
const QString DOSSIER_NOTES = QStringLiteral("Horaxis");
// Before her notes' bare name: the lock held by the run that changes them, one per set of notes, so
// that a run of hers stopped while it holds one holds up no other data file's notes (an older
// version's one lock, ".verrou_notes", is left as it is).
const QString PREFIXE_VERROU = QStringLiteral(".verrou_");
// How long a change waits for another run of hers that holds her notes: a run changes them in a
// few milliseconds, so one that holds them longer is stopped or stuck, and the change is left
// unwritten rather than hold up her save.
constexpr int ATTENTE_VERROU_NOTES_MS = 5000;
constexpr int PAUSE_VERROU_NOTES_MS = 20;
// The data file's path as her notes are named after it, kept as last reached whole: "chemin_" and
// a digest of the path as given, in her notes' folder.
const QByteArray ENTETE_CHEMIN = QByteArrayLiteral("horaxis-chemin 1");
constexpr qint64 TAILLE_MAXIMALE_CHEMIN = 64 * 1024;
// A few hundred lines: anything larger is no notes of the program's.
constexpr qint64 TAILLE_MAXIMALE_NOTES = qint64{1} << 20;
// Well beyond what the rotation keeps, with the copies kept apart from it: past this many, the
// notes of copies gone are forgotten; a copy still on disk keeps its note.
constexpr std::size_t COPIES_NOTEES = 1024;
// What her notes never exceed, so that they stay well within what they may weigh when read: the
// oldest go first, but only past this many copies on disk or out of reach.
constexpr std::size_t COPIES_NOTEES_MAXIMUM = 2048;
constexpr std::size_t REFUS_NOTES = 64;
// The keys whose single value the notes read; any other line is kept as it is.
const QByteArray CLES_VALEURS[] = {"donnees",
                                   "copieAilleurs",
                                   "dateCopieAilleurs",
                                   "identiteCopieAilleurs",
                                   "empreinteCopieAilleurs",
                                   "donneesCopieAilleurs",
                                   "empreinteDonneesCopieAilleurs",
                                   "dateSauvegarde",
                                   "empreinteSauvegarde"};

// One change of her notes at a time in the run (the autosave's thread notes its copies too); the
// lock file does so between her runs.
std::mutex mutexNotes;
std::atomic<TCrochetLectureNotes> crochetLectureNotes{nullptr};
std::mutex mutexQuandNonEcrites;
std::function<void(const QString &)> quandNonEcrites;

// The data file's path as she gave it: absolute, never resolved.
QString cheminDonneesDonne(const TEmplacementsFichiers &aEmplacements)
{
    return QDir::cleanPath(QFileInfo(renvoieNomFichierDonnees(aEmplacements)).absoluteFilePath());
}

// aChemin (absolute) with every symbolic link on it followed as far as it leads, one element after
// the other (a link that leads nowhere gives the path it names, as for a share not mounted); aChemin
// as given on a loop of links.
QString cheminSansLiens(const QString &aChemin)
{
    constexpr int LIENS_SUIVIS = 40;
    QStringList reste = QDir::cleanPath(aChemin).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString resolu = QStringLiteral("/");
    int liens = 0;
    while (!reste.isEmpty()) {
        const QString nom = reste.takeFirst();
        if (nom == QLatin1String("."))
            continue;
        if (nom == QLatin1String("..")) {
            // The parent of the folder reached, as the system goes up.
            resolu = QFileInfo(resolu).path();
            continue;
        }
        const QString chemin = resolu.endsWith(QLatin1Char('/')) ? resolu + nom : resolu + QLatin1Char('/') + nom;
        char texte[PATH_MAX];
        const ssize_t n = ::readlink(QFile::encodeName(chemin).constData(), texte, sizeof texte);
        if (n <= 0 || static_cast<size_t>(n) >= sizeof texte) {
            resolu = chemin;
            continue;
        }
        if (++liens > LIENS_SUIVIS)
            return QDir::cleanPath(aChemin);
        const QString cible = QFile::decodeName(QByteArray(texte, static_cast<qsizetype>(n)));
        reste = cible.split(QLatin1Char('/'), Qt::SkipEmptyParts) + reste;
        if (QDir::isAbsolutePath(cible))
            resolu = QStringLiteral("/");
    }
    return resolu;
}

zk::TDossierPrive lieuNotes()
{
    return {renvoieDossierEtat(), DOSSIER_NOTES};
}

QString nomDApres(const QString &aPrefixe, const QString &aChemin)
{
    const QByteArray empreinte = QCryptographicHash::hash(aChemin.toUtf8(), QCryptographicHash::Sha256).toHex();
    return aPrefixe + QString::fromLatin1(empreinte.left(32));
}

// The bare name of her notes of the data file aDonnees.
QString nomNotes(const QString &aDonnees)
{
    return nomDApres(QStringLiteral("notes_"), aDonnees);
}

// The bare name of the path her notes were last named after, for the data file given as aDonne.
QString nomChemin(const QString &aDonne)
{
    return nomDApres(QStringLiteral("chemin_"), aDonne);
}

// The data file's path with its folder's links followed, then its own links as its saves follow
// them, hers only; and whether each folder on it was reached (false: a share away, a folder she may
// not pass, behind which a link may lie).
struct TCheminResolu
{
    QString FChemin;
    bool FEntier = false;
};

TCheminResolu cheminResolu(const TEmplacementsFichiers &aEmplacements)
{
    const QFileInfo donne(cheminDonneesDonne(aEmplacements));
    const QString dansLeDossier = cheminSansLiens(donne.absolutePath()) + QLatin1Char('/') + donne.fileName();
    QString chemin = QDir::cleanPath(dansLeDossier);
    try {
        if (const zk::TLiensASoi liens = zk::suisLiensASoi(dansLeDossier); !liens.FRefuse)
            chemin = QDir::cleanPath(QFileInfo(liens.FChemin).absoluteFilePath());
    } catch (const zk::Exception &e) {
        ZK_TRACE(u"Notes personnelles nommées d'après le dossier des données", e.message());
    }
    // No link left on the way: its folder is reached only when each folder on it was.
    struct stat dossier
    {};
    const bool entier =
        ::stat(QFile::encodeName(QFileInfo(chemin).path()).constData(), &dossier) == 0 && S_ISDIR(dossier.st_mode);
    return {chemin, entier};
}

// The path her notes were last named after for the data file given as aDonne, as her notes' folder
// keeps it; empty when none is kept, or it is no file of hers there (traced).
QString cheminRetenu(const QString &aDonne)
{
    const QString nom = nomChemin(aDonne);
    struct stat etat
    {};
    if (::lstat(QFile::encodeName(lieuNotes().chemin() + nom).constData(), &etat) != 0 && errno == ENOENT)
        return QString();
    const zk::TCopieRelue copie =
        zk::relisCopie(lieuNotes(), nom, zk::TLectureOctets::avec, TAILLE_MAXIMALE_CHEMIN, zk::jugeParProprietaire());
    QString raison = copie.raisonPasASoi();
    QString retenu;
    if (raison.isEmpty()) {
        const QList<QByteArray> lignes = copie.FOctets.split('\n');
        if (lignes.size() < 3 || lignes.at(0) != ENTETE_CHEMIN || !lignes.at(1).startsWith("donne=") ||
            !lignes.at(2).startsWith("resolu=") || texteDeLigne(lignes.at(1).mid(6)) != aDonne)
            raison = QStringLiteral("contenu inconnu");
        else
            retenu = texteDeLigne(lignes.at(2).mid(7));
        if (raison.isEmpty() && !QDir::isAbsolutePath(retenu))
            raison = QStringLiteral("chemin relatif");
    }
    if (!raison.isEmpty()) {
        ZK_TRACE(QStringLiteral("Chemin des notes personnelles \"%1\" ignoré").arg(lieuNotes().chemin() + nom), raison);
        return QString();
    }
    return QDir::cleanPath(retenu);
}

// aResolu kept in her notes' folder (made when missing, refused when it is not hers) as the path
// her notes are named after for the data file given as aDonne: written whole, 0600, by its name
// itself. Traced when it cannot be.
void retiensChemin(const QString &aDonne, const QString &aResolu)
{
    const QString nom = nomChemin(aDonne);
    try {
        if (const QString raison = zk::creeDossiersPrives(lieuNotes().chemin()); !raison.isEmpty())
            throw zk::Exception(raison);
        zk::TDossierOuvert dossier;
        if (const QString raison = lieuNotes().ouvre(zk::TCreationDossier::avec, dossier); !raison.isEmpty())
            throw zk::Exception(raison);
        QByteArray octets = ENTETE_CHEMIN + '\n';
        ajouteLigneSuivi(octets, "donne", texteEnLigne(aDonne));
        ajouteLigneSuivi(octets, "resolu", texteEnLigne(aResolu));
        zk::TFichierAtomique::ecrireFichier(dossier.chemin(nom), octets, zk::TPermissionsFichier::privees,
                                            zk::TLiensCible::refuses);
    } catch (const zk::Exception &e) {
        ZK_TRACE(u"Chemin des notes personnelles non retenu", e.message());
    }
}

// Whether cheminDonnees keeps the path it reached whole in her notes' folder: when her notes are
// read or written, not when they are only named.
enum class TRetenueChemin : bool { sans, avec };

// The data file's path as her notes are named after it and name it: its folder's links followed
// (the data folder reached through a link and by its real path has one set of notes), then the
// data file's own links as its saves follow them, hers only (another account's link at its name is
// not followed). A folder on the way out of reach (a share away, whose links cannot be read then)
// gives the path last reached whole for the path as given, so that her notes keep their name while
// the share is away; that path kept (aRetenue) each time the way is reached whole and leads
// elsewhere.
QString cheminDonnees(const TEmplacementsFichiers &aEmplacements, TRetenueChemin aRetenue = TRetenueChemin::sans)
{
    const TCheminResolu resolu = cheminResolu(aEmplacements);
    const QString donne = cheminDonneesDonne(aEmplacements);
    if (!resolu.FEntier) {
        const QString retenu = cheminRetenu(donne);
        return retenu.isEmpty() ? resolu.FChemin : retenu;
    }
    if (aRetenue == TRetenueChemin::avec)
        if (const QString retenu = cheminRetenu(donne);
            retenu != resolu.FChemin && (!retenu.isEmpty() || resolu.FChemin != donne))
            retiensChemin(donne, resolu.FChemin);
    return resolu.FChemin;
}

// Her notes' folder, when it is hers and open to others (a chmod, a folder restored from an
// archive): hers alone again, as the program made it, so that her notes may be read and written
// there. Another account's folder stays as it is: reading and writing say why they refuse it.
void rendDossierNotesPrive()
{
    const zk::TDescripteur etat(::open(QFile::encodeName(renvoieDossierEtat()).constData(),
                                       O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!etat.estOuvert())
        return;
    const zk::TDescripteur dossier(::openat(etat.get(), QFile::encodeName(DOSSIER_NOTES).constData(),
                                            O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct stat mode
    {};
    if (!dossier.estOuvert() || ::fstat(dossier.get(), &mode) != 0 || mode.st_uid != ::geteuid() ||
        (mode.st_mode & 077) == 0)
        return;
    if (::fchmod(dossier.get(), 0700) == 0)
        ZK_TRACE(u"Dossier des notes personnelles rendu privé", lieuNotes().chemin());
    else
        ZK_TRACE(QStringLiteral("Dossier des notes personnelles \"%1\" laissé tel quel").arg(lieuNotes().chemin()),
                 zk::messageErreurSysteme(errno));
}

// What a note compares of the file aEtat describes at aNom: no digest, no folder.
TCopieNotee copieDe(const QString &aNom, const struct stat &aEtat)
{
    return {aNom,
            static_cast<quint64>(aEtat.st_dev),
            static_cast<quint64>(aEtat.st_ino),
            static_cast<qint64>(aEtat.st_size),
            zk::derniereEcritureDe(aEtat).toMSecsSinceEpoch(),
            {},
            {}};
}

// What aChemin is now (its links not followed): its device, inode and last write.
bool etatDe(const QString &aChemin, struct stat &aEtat)
{
    return ::lstat(QFile::encodeName(aChemin).constData(), &aEtat) == 0;
}

QString dateDe(const struct stat &aEtat)
{
    return zk::derniereEcritureDe(aEtat).toString(Qt::ISODateWithMs);
}

// aLigne's fields, split at ':' (each encoded where it may hold one); none when it has neither of
// aNombres of them.
std::optional<QList<QByteArray>> champs(const QByteArray &aLigne, std::initializer_list<qsizetype> aNombres)
{
    QList<QByteArray> c = aLigne.split(':');
    if (std::find(aNombres.begin(), aNombres.end(), c.size()) == aNombres.end())
        return std::nullopt;
    return c;
}

// A copy noted: five fields by a version that kept no digest, six with the digest of its bytes,
// seven with the folder it was written in.
std::optional<TCopieNotee> copieLue(const QByteArray &aLigne)
{
    const auto c = champs(aLigne, {5, 6, 7});
    if (!c)
        return std::nullopt;
    bool ok[4] = {};
    TCopieNotee copie{texteDeLigne(c->at(0)), c->at(1).toULongLong(&ok[0]), c->at(2).toULongLong(&ok[1]),
                      c->at(3).toLongLong(&ok[2]), c->at(4).toLongLong(&ok[3]), {}, {}};
    if (copie.FNom.isEmpty() || !std::all_of(std::begin(ok), std::end(ok), [](bool b) { return b; }))
        return std::nullopt;
    if (c->size() >= 6) {
        // Written as "size:hex" with its ':' encoded: one field.
        copie.FEmpreinte = zk::TEmpreinteOctets::deTexte(QByteArray::fromPercentEncoding(c->at(5)));
        if (!copie.FEmpreinte.estConnue())
            return std::nullopt;
    }
    if (c->size() == 7) {
        copie.FDossier = texteDeLigne(c->at(6));
        if (!QDir::isAbsolutePath(copie.FDossier))
            return std::nullopt;
    }
    return copie;
}

// A « Non » noted: four fields by a version that kept no digest, five with the digest of its bytes.
std::optional<TRefusNote> refusLu(const QByteArray &aLigne)
{
    const auto c = champs(aLigne, {4, 5});
    if (!c)
        return std::nullopt;
    bool peripherique = false;
    bool inode = false;
    TRefusNote refus{texteDeLigne(c->at(0)), texteDeLigne(c->at(3)), c->at(1).toULongLong(&peripherique),
                     c->at(2).toULongLong(&inode), {}};
    if (refus.FChemin.isEmpty() || !peripherique || !inode)
        return std::nullopt;
    if (c->size() == 5) {
        refus.FEmpreinte = zk::TEmpreinteOctets::deTexte(QByteArray::fromPercentEncoding(c->at(4)));
        if (!refus.FEmpreinte.estConnue())
            return std::nullopt;
    }
    return refus;
}

// Why notes read from a file are not those of the data file, or cannot be read at all.
struct TLectureNotes
{
    std::optional<TNotesPersonnelles> FNotes;
    QString FRaison;
    // A later version's notes: never replaced by this one.
    bool FPlusRecentes = false;
    // Nothing at that name.
    bool FAbsentes = false;
};

// The notes that aOctets hold for the data file aDonnees (for whichever they name, without it);
// none when they are no notes, a later version's or another data file's (why in aLecture). A line
// that cannot be read is kept as it is.
void notesDe(const QByteArray &aOctets, const std::optional<QString> &aDonnees, TLectureNotes &aLecture)
{
    QList<QByteArray> lignes = aOctets.split('\n');
    const QByteArray entete = lignes.isEmpty() ? QByteArray() : lignes.takeFirst();
    if (entete != ENTETE_NOTES) {
        bool nombre = false;
        const int version = entete.startsWith(PREFIXE_ENTETE) ? entete.mid(PREFIXE_ENTETE.size()).toInt(&nombre) : 0;
        aLecture.FPlusRecentes = nombre && version > 1;
        aLecture.FRaison = aLecture.FPlusRecentes
                               ? QStringLiteral("notes d'une version plus récente du programme (%1)")
                                     .arg(QString::fromLatin1(entete))
                               : QStringLiteral("en-tête inconnu");
        return;
    }
    TNotesPersonnelles notes;
    QMap<QByteArray, QByteArray> valeurs;
    const auto garde = [&notes](const QByteArray &aLigne) {
        ZK_TRACE(u"Ligne des notes personnelles gardée telle quelle", QString::fromUtf8(aLigne.left(200)));
        notes.FLignesGardees << aLigne;
    };
    for (const QByteArray &ligne : std::as_const(lignes)) {
        if (ligne.isEmpty())
            continue;
        const qsizetype egal = ligne.indexOf('=');
        const QByteArray cle = ligne.left(egal);
        const QByteArray valeur = ligne.mid(egal + 1);
        if (egal <= 0) {
            garde(ligne);
        } else if (cle == "copie") {
            if (const std::optional<TCopieNotee> copie = copieLue(valeur))
                notes.FCopies.push_back(*copie);
            else
                garde(ligne);
        } else if (cle == "refus") {
            if (const std::optional<TRefusNote> refus = refusLu(valeur))
                notes.FRefus.push_back(*refus);
            else
                garde(ligne);
        } else if (std::find(std::begin(CLES_VALEURS), std::end(CLES_VALEURS), cle) != std::end(CLES_VALEURS)) {
            valeurs.insert(cle, valeur);
        } else {
            garde(ligne);
        }
    }
    // Said inside: a file put at that name for another data file says nothing of this one.
    if (aDonnees && texteDeLigne(valeurs.value("donnees")) != *aDonnees) {
        aLecture.FRaison =
            QStringLiteral("notes d'un autre fichier de données (%1)").arg(texteDeLigne(valeurs.value("donnees")));
        return;
    }
    notes.FCopieAilleurs = lisLignesCopieAilleurs(valeurs);
    notes.FDateSauvegarde =
        QDateTime::fromString(QString::fromLatin1(valeurs.value("dateSauvegarde")), Qt::ISODateWithMs);
    notes.FEmpreinteSauvegarde = zk::TEmpreinteOctets::deTexte(valeurs.value("empreinteSauvegarde"));
    notes.FLues = true;
    aLecture.FNotes = std::move(notes);
}

QByteArray octetsDe(const TNotesPersonnelles &aNotes, const QString &aDonnees)
{
    QByteArray octets = ENTETE_NOTES + '\n';
    const auto ligne = [&octets](const char *aCle, const QByteArray &aValeur) {
        ajouteLigneSuivi(octets, aCle, aValeur);
    };
    ligne("donnees", texteEnLigne(aDonnees));
    for (const TCopieNotee &c : aNotes.FCopies) {
        QByteArray valeur = texteEnLigne(c.FNom) + ':' + QByteArray::number(c.FPeripherique) + ':' +
                            QByteArray::number(c.FInode) + ':' + QByteArray::number(c.FTaille) + ':' +
                            QByteArray::number(c.FEcritureMs);
        if (c.FEmpreinte.estConnue()) {
            valeur += ':' + c.FEmpreinte.texte().toPercentEncoding();
            if (!c.FDossier.isEmpty())
                valeur += ':' + texteEnLigne(c.FDossier);
        }
        ligne("copie", valeur);
    }
    for (const TRefusNote &r : aNotes.FRefus) {
        QByteArray valeur = texteEnLigne(r.FChemin) + ':' + QByteArray::number(r.FPeripherique) + ':' +
                            QByteArray::number(r.FInode) + ':' + texteEnLigne(r.FDate);
        if (r.FEmpreinte.estConnue())
            valeur += ':' + r.FEmpreinte.texte().toPercentEncoding();
        ligne("refus", valeur);
    }
    ecrisLignesCopieAilleurs(aNotes.FCopieAilleurs, ligne);
    if (aNotes.FDateSauvegarde.isValid())
        ligne("dateSauvegarde", aNotes.FDateSauvegarde.toString(Qt::ISODateWithMs).toLatin1());
    if (aNotes.FEmpreinteSauvegarde.estConnue())
        ligne("empreinteSauvegarde", aNotes.FEmpreinteSauvegarde.texte());
    for (const QByteArray &gardee : aNotes.FLignesGardees)
        octets += gardee + '\n';
    return octets;
}

// Her notes of aDonnees, the bare name aNom of her notes' folder: only a regular file of hers, no
// link, in her own folder (what nobody else could have written), bounded in size.
TLectureNotes lisFichierNotes(const QString &aNom, const std::optional<QString> &aDonnees)
{
    TLectureNotes lecture;
    if (const TCrochetLectureNotes crochet = crochetLectureNotes.load())
        crochet(lieuNotes().chemin() + aNom);
    struct stat etat
    {};
    if (::lstat(QFile::encodeName(lieuNotes().chemin() + aNom).constData(), &etat) != 0 && errno == ENOENT) {
        lecture.FAbsentes = true;
        return lecture;
    }
    zk::TCopieRelue copie;
    try {
        copie = zk::relisCopie(lieuNotes(), aNom, zk::TLectureOctets::avec, TAILLE_MAXIMALE_NOTES,
                               zk::jugeParProprietaire());
    } catch (const std::bad_alloc &) {
        lecture.FRaison = zk::messageErreurSysteme(ENOMEM);
        return lecture;
    }
    lecture.FRaison = copie.raisonPasASoi();
    if (lecture.FRaison.isEmpty())
        notesDe(copie.FOctets, aDonnees, lecture);
    return lecture;
}

// Her notes as they stand: those named after the data file as her links lead to it (aDonnees, from
// cheminDonnees), else, before any were written under that name (an upgrade), those named after the
// path she gave (aDepuisDonne then true).
TLectureNotes lisNotes(const TEmplacementsFichiers &aEmplacements, const QString &aDonnees,
                       bool *aDepuisDonne = nullptr)
{
    TLectureNotes lecture = lisFichierNotes(nomNotes(aDonnees), aDonnees);
    if (const QString donne = cheminDonneesDonne(aEmplacements); lecture.FAbsentes && donne != aDonnees) {
        TLectureNotes anciennes = lisFichierNotes(nomNotes(donne), donne);
        if (anciennes.FNotes) {
            if (aDepuisDonne)
                *aDepuisDonne = true;
            return anciennes;
        }
    }
    if (!lecture.FAbsentes && !lecture.FNotes)
        ZK_TRACE(QStringLiteral("Notes personnelles \"%1\" ignorées").arg(lieuNotes().chemin() + nomNotes(aDonnees)),
                 lecture.FRaison);
    return lecture;
}

// The copies that her notes of her other data files name, the most recently written notes first:
// every file of her notes' folder of that form but aPropres, read as her notes are,
// NOTES_AUTRES_LUES of them at most. Notes that cannot be read are skipped.
std::vector<TCopieNotee> copiesDesAutresNotes(const QStringList &aPropres)
{
    constexpr int NOTES_AUTRES_LUES = 8;
    const QFileInfoList fichiers =
        QDir(lieuNotes().chemin()).entryInfoList({QStringLiteral("notes_*")}, QDir::Files | QDir::Hidden, QDir::Time);
    std::vector<TCopieNotee> copies;
    int lues = 0;
    for (const QFileInfo &fichier : fichiers) {
        if (lues >= NOTES_AUTRES_LUES)
            break;
        if (aPropres.contains(fichier.fileName()))
            continue;
        ++lues;
        TLectureNotes lecture = lisFichierNotes(fichier.fileName(), std::nullopt);
        if (lecture.FNotes)
            std::move(lecture.FNotes->FCopies.begin(), lecture.FNotes->FCopies.end(), std::back_inserter(copies));
    }
    return copies;
}

// Keeps the aMaximum last of aListe.
template <typename T>
void borne(std::vector<T> &aListe, std::size_t aMaximum)
{
    if (aListe.size() > aMaximum)
        aListe.erase(aListe.begin(), aListe.begin() + static_cast<std::ptrdiff_t>(aListe.size() - aMaximum));
}

// The folder a note names as it stands now, opened once for all its notes.
class TDossiersNotes
{
public:
    // Whether nothing is at aCopie's name in its folder, which is reached and on the device it was
    // written to: only then is it known gone. A folder away, or another mount standing there (a
    // share mounted again), says nothing. A note that names no folder is looked for where its kind
    // lies, in the backups folder of aEmplacements, else never known gone.
    bool disparue(const TCopieNotee &aCopie, const TEmplacementsFichiers &aEmplacements)
    {
        QString dossier = aCopie.FDossier;
        if (const TDescriptionGenreCopie *genre = descriptionCopie(aCopie.FNom);
            dossier.isEmpty() && genre && genre->FTournee)
            dossier = renvoieRepertoireSauvegarde(aEmplacements);
        if (dossier.isEmpty())
            return false;
        auto it = FOuverts.find(dossier);
        if (it == FOuverts.end())
            it = FOuverts.emplace(dossier, ouvre(dossier)).first;
        const TOuvert &ouvert = it->second;
        struct stat etat
        {};
        return ouvert.FDescripteur.estOuvert() && ouvert.FPeripherique == aCopie.FPeripherique &&
               ::fstatat(ouvert.FDescripteur.get(), QFile::encodeName(aCopie.FNom).constData(), &etat,
                         AT_SYMLINK_NOFOLLOW) != 0 &&
               errno == ENOENT;
    }

private:
    struct TOuvert
    {
        zk::TDescripteur FDescripteur;
        quint64 FPeripherique = 0;
    };
    static TOuvert ouvre(const QString &aDossier)
    {
        TOuvert ouvert{std::move(zk::ouvreDossierTel(aDossier).FDescripteur), 0};
        struct stat etat
        {};
        if (!ouvert.FDescripteur.estOuvert() || ::fstat(ouvert.FDescripteur.get(), &etat) != 0)
            return {};
        ouvert.FPeripherique = static_cast<quint64>(etat.st_dev);
        return ouvert;
    }
    std::map<QString, TOuvert> FOuverts;
};

// aCopie noted, in place of an earlier note of its name. Past COPIES_NOTEES, the notes of copies
// known gone are forgotten (a rotated backup, an emergency copy removed once its save went
// through), so that a copy still on disk, of any kind, keeps its note however many came after;
// only past COPIES_NOTEES_MAXIMUM do the oldest go.
void ajouteCopie(TNotesPersonnelles &aNotes, const TCopieNotee &aCopie, const TEmplacementsFichiers &aEmplacements)
{
    std::erase_if(aNotes.FCopies, [&aCopie](const TCopieNotee &c) { return c.FNom == aCopie.FNom; });
    aNotes.FCopies.push_back(aCopie);
    if (aNotes.FCopies.size() <= COPIES_NOTEES)
        return;
    TDossiersNotes dossiers;
    const std::size_t avant = aNotes.FCopies.size();
    std::erase_if(aNotes.FCopies, [&](const TCopieNotee &c) { return dossiers.disparue(c, aEmplacements); });
    ZK_TRACE(u"Notes des copies disparues oubliées", static_cast<qint64>(avant - aNotes.FCopies.size()));
    if (aNotes.FCopies.size() > COPIES_NOTEES_MAXIMUM)
        ZK_TRACE(u"Notes des plus anciennes copies oubliées",
                 static_cast<qint64>(aNotes.FCopies.size() - COPIES_NOTEES_MAXIMUM));
    borne(aNotes.FCopies, COPIES_NOTEES_MAXIMUM);
}

// The lock of her notes, held from their reading to their writing: two runs of hers never write
// what the other has not read. Where the system has no such lock (a home folder whose server keeps
// none), her notes are written without it, as before.
class TVerrouNotes
{
public:
    // The lock of her notes aNom of aDossier: why it could not be taken (in French), empty when held.
    // Another run of hers that holds it is waited for ATTENTE_VERROU_NOTES_MS at most.
    QString prends(const zk::TDossierOuvert &aDossier, const QString &aNom)
    {
        const QString verrou = PREFIXE_VERROU + aNom;
        if (const QString raison = ouvre(aDossier, verrou); !raison.isEmpty())
            return raison;
        QElapsedTimer attente;
        attente.start();
        for (;;) {
            if (::flock(FFichier.get(), LOCK_EX | LOCK_NB) == 0)
                return QString();
            if (errno == EINTR)
                continue;
            if (errno != EWOULDBLOCK) {
                ZK_TRACE(u"Notes personnelles écrites sans verrou", zk::messageErreurSysteme(errno));
                return QString();
            }
            if (attente.hasExpired(ATTENTE_VERROU_NOTES_MS))
                return zk::raisonSurChemin(
                    aDossier.chemin(aNom),
                    QStringLiteral("vos notes personnelles sont tenues par une autre séance du programme depuis "
                                   "plus de %1 secondes")
                        .arg(ATTENTE_VERROU_NOTES_MS / 1000));
            std::this_thread::sleep_for(std::chrono::milliseconds(PAUSE_VERROU_NOTES_MS));
        }
    }

private:
    // The lock aVerrou of aDossier opened, a regular file of hers: any other entry at its name (a
    // file another account planted while her folder was open to others, a link, a pipe) would hold
    // her notes or lead elsewhere, so it is set aside, never followed nor removed, and hers made in
    // its place. Why it cannot be, empty when open.
    QString ouvre(const zk::TDossierOuvert &aDossier, const QString &aVerrou)
    {
        const int dossier = aDossier.FDescripteur.get();
        const QByteArray nom = QFile::encodeName(aVerrou);
        for (int essai = 0; essai < 3; ++essai) {
            struct stat etat
            {};
            if (::fstatat(dossier, nom.constData(), &etat, AT_SYMLINK_NOFOLLOW) == 0 && !estVerrouASoi(etat)) {
                const QByteArray aPart =
                    nom + ".mis_de_cote." + QByteArray::number(QDateTime::currentMSecsSinceEpoch()) + '.' +
                    QByteArray::number(essai);
                if (::renameat(dossier, nom.constData(), dossier, aPart.constData()) != 0 && errno != ENOENT)
                    return zk::raisonSurChemin(aDossier.chemin(aVerrou), zk::messageErreurSysteme(errno));
                ZK_TRACE(u"Verrou des notes personnelles qui n'était pas le sien mis de côté",
                         aDossier.chemin(QFile::decodeName(aPart)));
            }
            FFichier = zk::TDescripteur(
                ::openat(dossier, nom.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0600));
            if (!FFichier.estOuvert()) {
                if (errno == ELOOP || errno == ENXIO || errno == EISDIR)
                    continue; // put there since: set aside at the next try
                return zk::raisonSurChemin(aDossier.chemin(aVerrou), zk::messageErreurSysteme(errno));
            }
            if (::fstat(FFichier.get(), &etat) == 0 && estVerrouASoi(etat))
                return QString();
            FFichier = zk::TDescripteur();
        }
        return zk::raisonSurChemin(aDossier.chemin(aVerrou),
                                   QStringLiteral("un autre fichier y est remis sans cesse à la place du verrou"));
    }
    static bool estVerrouASoi(const struct stat &aEtat)
    {
        return S_ISREG(aEtat.st_mode) && aEtat.st_uid == ::geteuid() && aEtat.st_nlink == 1;
    }

    zk::TDescripteur FFichier;
};

// Whether aEtat (fstat or lstat), at aChemin, is the file of aRefus, not written since: the same
// bare name and last write, and the bytes she refused (aALesOctets, asked only then), on whatever
// mount; a « Non » noted without its bytes, by the device and inode it noted.
bool memeFichierRefuse(const TRefusNote &aRefus, const QString &aChemin, const struct stat &aEtat,
                       const std::function<bool(const zk::TEmpreinteOctets &)> &aALesOctets)
{
    if (!S_ISREG(aEtat.st_mode) || aRefus.FDate != dateDe(aEtat) ||
        QFileInfo(aRefus.FChemin).fileName() != QFileInfo(aChemin).fileName())
        return false;
    if (!aRefus.FEmpreinte.estConnue())
        return aRefus.FPeripherique == static_cast<quint64>(aEtat.st_dev) &&
               aRefus.FInode == static_cast<quint64>(aEtat.st_ino);
    return aRefus.FEmpreinte.FTaille == static_cast<qint64>(aEtat.st_size) && aALesOctets(aRefus.FEmpreinte);
}

} // namespace

TCopieSelonNotes
TNotesPersonnelles::jugeCopie(const QString &aNom, const struct stat &aEtat,
                              const std::function<bool(const zk::TEmpreinteOctets &)> &aALesOctets) const
{
    if (!S_ISREG(aEtat.st_mode))
        return TCopieSelonNotes::aucune;
    // Her year placed elsewhere at a failed close, at the data file's name: hers while it holds her
    // bytes; that very file written since, no longer.
    const zk::TEmpreinteOctets &ailleurs = FCopieAilleurs.FEmpreinte;
    if (FCopieAilleurs.estNotee() && QFileInfo(FCopieAilleurs.FChemin).fileName() == aNom && ailleurs.estConnue()) {
        if (ailleurs.FTaille == static_cast<qint64>(aEtat.st_size) && aALesOctets(ailleurs))
            return TCopieSelonNotes::sienne;
        if (FCopieAilleurs.FInode == static_cast<quint64>(aEtat.st_ino))
            return TCopieSelonNotes::modifiee;
    }
    const auto nommee = [&aNom](const TCopieNotee &c) { return c.FNom == aNom; };
    auto note = std::find_if(FCopies.cbegin(), FCopies.cend(), nommee);
    if (note == FCopies.cend()) {
        note = std::find_if(FCopiesAutresDonnees.cbegin(), FCopiesAutresDonnees.cend(), nommee);
        if (note == FCopiesAutresDonnees.cend())
            return TCopieSelonNotes::aucune;
    }
    // Noted by a version that kept no digest: nothing says that its bytes are still hers.
    if (!note->FEmpreinte.estConnue())
        return TCopieSelonNotes::aucune;
    const TCopieNotee maintenant = copieDe(aNom, aEtat);
    // Its size and dates may be set back by hand: only its bytes say it is hers.
    if (maintenant.FTaille == note->FTaille && maintenant.FEcritureMs == note->FEcritureMs &&
        aALesOctets(note->FEmpreinte))
        return TCopieSelonNotes::sienne;
    return maintenant.FInode == note->FInode ? TCopieSelonNotes::modifiee : TCopieSelonNotes::aucune;
}

bool TNotesPersonnelles::aRefuse(const QString &aChemin) const
{
    const QString chemin = QFileInfo(aChemin).absoluteFilePath();
    struct stat etat
    {};
    if (!etatDe(chemin, etat))
        return false;
    return std::any_of(FRefus.cbegin(), FRefus.cend(), [&](const TRefusNote &r) {
        return memeFichierRefuse(r, chemin, etat, [&](const zk::TEmpreinteOctets &aEmpreinte) {
            return zk::memeFichierALesOctets(AT_FDCWD, chemin, etat, aEmpreinte);
        });
    });
}

QString renvoieNomFichierNotes(const TEmplacementsFichiers &aEmplacements)
{
    return lieuNotes().chemin() + nomNotes(cheminDonnees(aEmplacements));
}

QString renvoieNomFichierCheminNotes(const TEmplacementsFichiers &aEmplacements)
{
    return lieuNotes().chemin() + nomChemin(cheminDonneesDonne(aEmplacements));
}

void fixeCrochetLectureNotes(TCrochetLectureNotes aCrochet)
{
    crochetLectureNotes.store(aCrochet);
}

TNotesPersonnelles lisNotesPersonnelles(const TEmplacementsFichiers &aEmplacements)
{
    rendDossierNotesPrive();
    const QString donnees = cheminDonnees(aEmplacements, TRetenueChemin::avec);
    TLectureNotes lecture = lisNotes(aEmplacements, donnees);
    TNotesPersonnelles notes = lecture.FNotes ? std::move(*lecture.FNotes) : TNotesPersonnelles{};
    notes.FCopiesAutresDonnees = copiesDesAutresNotes({nomNotes(donnees), nomNotes(cheminDonneesDonne(aEmplacements))});
    return notes;
}

bool modifieNotesPersonnelles(const TEmplacementsFichiers &aEmplacements,
                              const std::function<void(TNotesPersonnelles &)> &aChange, QString *aRaison)
{
    const std::lock_guard verrou(mutexNotes);
    try {
        rendDossierNotesPrive();
        if (const QString raison = zk::creeDossiersPrives(lieuNotes().chemin()); !raison.isEmpty())
            throw zk::Exception(raison);
        const QString donnees = cheminDonnees(aEmplacements, TRetenueChemin::avec);
        const QString fichier = lieuNotes().chemin() + nomNotes(donnees);
        zk::TDossierOuvert dossier;
        if (const QString raison = lieuNotes().ouvre(zk::TCreationDossier::avec, dossier); !raison.isEmpty())
            throw zk::Exception(raison);
        TVerrouNotes verrouNotes;
        if (const QString raison = verrouNotes.prends(dossier, nomNotes(donnees)); !raison.isEmpty())
            throw zk::Exception(raison);
        bool depuisDonne = false;
        TLectureNotes lecture = lisNotes(aEmplacements, donnees, &depuisDonne);
        if (lecture.FPlusRecentes)
            throw zk::Exception(zk::raisonSurChemin(fichier, lecture.FRaison));
        TNotesPersonnelles notes = lecture.FNotes ? std::move(*lecture.FNotes) : TNotesPersonnelles{};
        aChange(notes);
        // Hers only, 0600 whatever the umask: the name itself, never a link nor another account's file.
        zk::TFichierAtomique::ecrireFichier(fichier, octetsDe(notes, donnees), zk::TPermissionsFichier::privees,
                                            zk::TLiensCible::refuses);
        // Those an older version named after the path she gave now stand under the data file's own.
        if (depuisDonne)
            (void)zk::effaceSiASoi(dossier, nomNotes(cheminDonneesDonne(aEmplacements)));
    } catch (const zk::Exception &e) {
        ZK_TRACE(u"Notes personnelles non écrites", e.message());
        if (aRaison)
            *aRaison = e.message();
        const std::lock_guard quand(mutexQuandNonEcrites);
        if (quandNonEcrites)
            quandNonEcrites(e.message());
        return false;
    }
    return true;
}

void fixeQuandNotesNonEcrites(std::function<void(const QString &aRaison)> aQuand)
{
    const std::lock_guard quand(mutexQuandNonEcrites);
    quandNonEcrites = std::move(aQuand);
}

void noteCopieASoi(const TEmplacementsFichiers &aEmplacements, const zk::TDossierOuvert &aDossier,
                   const QString &aNom, const zk::TFichierVu &aVu, const zk::TEmpreinteOctets &aOctets)
{
    if (aNom.isEmpty() || !aVu.estConnu() || !aOctets.estConnue()) {
        ZK_TRACE(u"Copie non notée", aDossier.chemin(aNom));
        return;
    }
    // The very file written, as it stood then: whatever stands at its name while her notes wait for
    // another run of hers is not what they name.
    const TCopieNotee copie{aNom,
                            aVu.FPeripherique,
                            aVu.FInode,
                            aVu.FTaille,
                            aVu.FEcritureNs / 1000000,
                            aOctets,
                            QFileInfo(aDossier.chemin(aNom)).absolutePath()};
    (void)modifieNotesPersonnelles(aEmplacements, [&](TNotesPersonnelles &aNotes) {
        ajouteCopie(aNotes, copie, aEmplacements);
    });
}

bool noteRefus(const TEmplacementsFichiers &aEmplacements, const QString &aChemin)
{
    const QString chemin = QFileInfo(aChemin).absoluteFilePath();
    // Its bytes read from the very file looked at: a « Non » stands for what she was offered.
    const zk::TDescripteur fichier(::open(QFile::encodeName(chemin).constData(),
                                          O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat etat
    {};
    if (!fichier.estOuvert() || ::fstat(fichier.get(), &etat) != 0 || !S_ISREG(etat.st_mode)) {
        ZK_TRACE(u"Refus non noté : le fichier n'est plus là", chemin);
        return false;
    }
    const TRefusNote refus{chemin, dateDe(etat), static_cast<quint64>(etat.st_dev), static_cast<quint64>(etat.st_ino),
                           zk::empreinteDe(fichier.get(), zk::TLowLevelRead::TAILLE_MAXIMALE_FICHIER)};
    return modifieNotesPersonnelles(aEmplacements, [&](TNotesPersonnelles &aNotes) {
        const QString nom = QFileInfo(chemin).fileName();
        std::erase_if(aNotes.FRefus, [&](const TRefusNote &r) {
            return r.FChemin == refus.FChemin ||
                   (QFileInfo(r.FChemin).fileName() == nom &&
                    ((r.FPeripherique == refus.FPeripherique && r.FInode == refus.FInode) ||
                     (r.FEmpreinte.estConnue() && r.FEmpreinte == refus.FEmpreinte)));
        });
        aNotes.FRefus.push_back(refus);
        borne(aNotes.FRefus, REFUS_NOTES);
    });
}

bool noteSauvegardeDonnees(const TEmplacementsFichiers &aEmplacements, const zk::TEmpreinteOctets &aDonnees)
{
    const QDateTime maintenant = zk::THorloge::maintenant();
    return modifieNotesPersonnelles(aEmplacements, [&](TNotesPersonnelles &aNotes) {
        aNotes.FDateSauvegarde = maintenant;
        aNotes.FEmpreinteSauvegarde = aDonnees;
    });
}

bool noteCopieAilleursPersonnelle(const TEmplacementsFichiers &aEmplacements, const TCopieAilleurs &aCopie,
                                  QString *aRaison)
{
    return modifieNotesPersonnelles(
        aEmplacements, [&aCopie](TNotesPersonnelles &aNotes) { aNotes.FCopieAilleurs = aCopie; }, aRaison);
}

} // namespace thrx
