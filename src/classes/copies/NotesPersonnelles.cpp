#include "src/classes/copies/NotesPersonnelles.h"

#include "src/classes/copies/EmplacementsFichiers.h"
#include "zk/src/CopieRelue.h"
#include "zk/src/DossierPrive.h"
#include "zk/src/Ecrivains.h"
#include "zk/src/Exception.h"
#include "zk/src/MessagesSysteme.h"
#include "zk/src/ModesCreation.h"
#include "zk/src/classes/TFichierAtomique.h"
#include "zk/src/classes/THorloge.h"
#include "zk/src/classes/TMonitoring.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <new>
#include <optional>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

namespace thrx {

namespace {

const QByteArray ENTETE_NOTES = QByteArrayLiteral("horaxis-notes 1");
const QString DOSSIER_NOTES = QStringLiteral("Horaxis");
// A few hundred lines: anything larger is no notes of the program's.
constexpr qint64 TAILLE_MAXIMALE_NOTES = qint64{1} << 20;
// Well beyond what the rotation keeps, with the copies kept apart from it: the oldest go first.
constexpr std::size_t COPIES_NOTEES = 1024;
constexpr std::size_t REFUS_NOTES = 64;

// One change of her notes at a time in the run (the autosave's thread notes its copies too).
std::mutex mutexNotes;
std::atomic<TCrochetLectureNotes> crochetLectureNotes{nullptr};

// The data file's path as the notes are named after it and name it: absolute, never resolved,
// so that a data folder gone (a share not mounted) still names the same notes.
QString cheminDonnees(const TEmplacementsFichiers &aEmplacements)
{
    return QDir::cleanPath(QFileInfo(renvoieNomFichierDonnees(aEmplacements)).absoluteFilePath());
}

zk::TDossierPrive lieuNotes()
{
    return {renvoieDossierEtat(), DOSSIER_NOTES};
}

TCopieNotee copieDe(const QString &aNom, const struct stat &aEtat)
{
    return {aNom, static_cast<quint64>(aEtat.st_dev), static_cast<quint64>(aEtat.st_ino),
            static_cast<qint64>(aEtat.st_size), zk::derniereEcritureDe(aEtat).toMSecsSinceEpoch()};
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

// aLigne's fields, split at ':' (each percent-encoded where it may hold one); none when it has
// not aNombre of them.
std::optional<QList<QByteArray>> champs(const QByteArray &aLigne, qsizetype aNombre)
{
    QList<QByteArray> c = aLigne.split(':');
    if (c.size() != aNombre)
        return std::nullopt;
    return c;
}

std::optional<TCopieNotee> copieLue(const QByteArray &aLigne)
{
    const auto c = champs(aLigne, 5);
    if (!c)
        return std::nullopt;
    bool ok[4] = {};
    TCopieNotee copie{texteDeLigne(c->at(0)), c->at(1).toULongLong(&ok[0]), c->at(2).toULongLong(&ok[1]),
                      c->at(3).toLongLong(&ok[2]), c->at(4).toLongLong(&ok[3])};
    if (copie.FNom.isEmpty() || !std::all_of(std::begin(ok), std::end(ok), [](bool b) { return b; }))
        return std::nullopt;
    return copie;
}

std::optional<TRefusNote> refusLu(const QByteArray &aLigne)
{
    const auto c = champs(aLigne, 4);
    if (!c)
        return std::nullopt;
    bool peripherique = false;
    bool inode = false;
    TRefusNote refus{texteDeLigne(c->at(0)), texteDeLigne(c->at(3)), c->at(1).toULongLong(&peripherique),
                     c->at(2).toULongLong(&inode)};
    if (refus.FChemin.isEmpty() || !peripherique || !inode)
        return std::nullopt;
    return refus;
}

// The notes that aOctets hold for the data file aDonnees; none when they are damaged or are
// another data file's (why in aRaison).
std::optional<TNotesPersonnelles> notesDe(const QByteArray &aOctets, const QString &aDonnees, QString &aRaison)
{
    QList<QByteArray> lignes = aOctets.split('\n');
    if (lignes.isEmpty() || lignes.takeFirst() != ENTETE_NOTES) {
        aRaison = QStringLiteral("en-tête inconnu");
        return std::nullopt;
    }
    TNotesPersonnelles notes;
    QMap<QByteArray, QByteArray> valeurs;
    for (const QByteArray &ligne : std::as_const(lignes)) {
        if (ligne.isEmpty())
            continue;
        const qsizetype egal = ligne.indexOf('=');
        if (egal <= 0) {
            aRaison = QStringLiteral("ligne mal formée");
            return std::nullopt;
        }
        const QByteArray cle = ligne.left(egal);
        const QByteArray valeur = ligne.mid(egal + 1);
        if (cle == "copie") {
            const std::optional<TCopieNotee> copie = copieLue(valeur);
            if (!copie) {
                aRaison = QStringLiteral("copie mal notée");
                return std::nullopt;
            }
            notes.FCopies.push_back(*copie);
        } else if (cle == "refus") {
            const std::optional<TRefusNote> refus = refusLu(valeur);
            if (!refus) {
                aRaison = QStringLiteral("refus mal noté");
                return std::nullopt;
            }
            notes.FRefus.push_back(*refus);
        } else {
            valeurs.insert(cle, valeur);
        }
    }
    // Said inside: a file put at that name for another data file says nothing of this one.
    if (texteDeLigne(valeurs.value("donnees")) != aDonnees) {
        aRaison = QStringLiteral("notes d'un autre fichier de données (%1)").arg(texteDeLigne(valeurs.value("donnees")));
        return std::nullopt;
    }
    notes.FCopieAilleurs = lisLignesCopieAilleurs(valeurs);
    notes.FDateSauvegarde =
        QDateTime::fromString(QString::fromLatin1(valeurs.value("dateSauvegarde")), Qt::ISODateWithMs);
    notes.FEmpreinteSauvegarde = zk::TEmpreinteOctets::deTexte(valeurs.value("empreinteSauvegarde"));
    notes.FLues = true;
    return notes;
}

QByteArray octetsDe(const TNotesPersonnelles &aNotes, const QString &aDonnees)
{
    QByteArray octets = ENTETE_NOTES + '\n';
    const auto ligne = [&octets](const char *aCle, const QByteArray &aValeur) {
        ajouteLigneSuivi(octets, aCle, aValeur);
    };
    ligne("donnees", texteEnLigne(aDonnees));
    for (const TCopieNotee &c : aNotes.FCopies)
        ligne("copie", texteEnLigne(c.FNom) + ':' + QByteArray::number(c.FPeripherique) + ':' +
                           QByteArray::number(c.FInode) + ':' + QByteArray::number(c.FTaille) + ':' +
                           QByteArray::number(c.FEcritureMs));
    for (const TRefusNote &r : aNotes.FRefus)
        ligne("refus", texteEnLigne(r.FChemin) + ':' + QByteArray::number(r.FPeripherique) + ':' +
                           QByteArray::number(r.FInode) + ':' + texteEnLigne(r.FDate));
    ecrisLignesCopieAilleurs(aNotes.FCopieAilleurs, ligne);
    if (aNotes.FDateSauvegarde.isValid())
        ligne("dateSauvegarde", aNotes.FDateSauvegarde.toString(Qt::ISODateWithMs).toLatin1());
    if (aNotes.FEmpreinteSauvegarde.estConnue())
        ligne("empreinteSauvegarde", aNotes.FEmpreinteSauvegarde.texte());
    return octets;
}

// Keeps the aMaximum last of aListe.
template <typename T>
void borne(std::vector<T> &aListe, std::size_t aMaximum)
{
    if (aListe.size() > aMaximum)
        aListe.erase(aListe.begin(), aListe.begin() + static_cast<std::ptrdiff_t>(aListe.size() - aMaximum));
}

void ajouteCopie(TNotesPersonnelles &aNotes, const TCopieNotee &aCopie)
{
    std::erase_if(aNotes.FCopies, [&aCopie](const TCopieNotee &c) { return c.FNom == aCopie.FNom; });
    aNotes.FCopies.push_back(aCopie);
    borne(aNotes.FCopies, COPIES_NOTEES);
}

} // namespace

bool TNotesPersonnelles::nommeCopie(const TCopieNotee &aCopie) const
{
    return std::find(FCopies.cbegin(), FCopies.cend(), aCopie) != FCopies.cend();
}

bool TNotesPersonnelles::nommeCopie(const QString &aNom, const struct stat &aEtat) const
{
    return S_ISREG(aEtat.st_mode) && nommeCopie(copieDe(aNom, aEtat));
}

bool TNotesPersonnelles::aRefuse(const QString &aChemin) const
{
    const QString chemin = QFileInfo(aChemin).absoluteFilePath();
    struct stat etat
    {};
    if (!etatDe(chemin, etat))
        return false;
    const TRefusNote maintenant{chemin, dateDe(etat), static_cast<quint64>(etat.st_dev),
                                static_cast<quint64>(etat.st_ino)};
    return std::find(FRefus.cbegin(), FRefus.cend(), maintenant) != FRefus.cend();
}

QString renvoieNomFichierNotes(const TEmplacementsFichiers &aEmplacements)
{
    const QByteArray empreinte =
        QCryptographicHash::hash(cheminDonnees(aEmplacements).toUtf8(), QCryptographicHash::Sha256).toHex();
    return lieuNotes().chemin() + QStringLiteral("notes_") + QString::fromLatin1(empreinte.left(32));
}

void fixeCrochetLectureNotes(TCrochetLectureNotes aCrochet)
{
    crochetLectureNotes.store(aCrochet);
}

TNotesPersonnelles lisNotesPersonnelles(const TEmplacementsFichiers &aEmplacements)
{
    const QString fichier = renvoieNomFichierNotes(aEmplacements);
    if (const TCrochetLectureNotes crochet = crochetLectureNotes.load())
        crochet(fichier);
    struct stat etat
    {};
    // None yet: nothing to say.
    if (::lstat(QFile::encodeName(fichier).constData(), &etat) != 0 && errno == ENOENT)
        return {};
    const auto vides = [&fichier](const QString &aRaison) {
        ZK_TRACE(QStringLiteral("Notes personnelles \"%1\" ignorées").arg(fichier), aRaison);
        return TNotesPersonnelles{};
    };
    // Hers alone, in her own folder, no link: what nobody else could have written.
    zk::TCopieRelue copie;
    try {
        copie = zk::relisCopie(lieuNotes(), QFileInfo(fichier).fileName(), zk::TLectureOctets::avec,
                               TAILLE_MAXIMALE_NOTES);
    } catch (const std::bad_alloc &) {
        return vides(zk::messageErreurSysteme(ENOMEM));
    }
    if (const QString raison = copie.raisonPasASoi(); !raison.isEmpty())
        return vides(raison);
    QString raison;
    std::optional<TNotesPersonnelles> notes = notesDe(copie.FOctets, cheminDonnees(aEmplacements), raison);
    return notes ? std::move(*notes) : vides(raison);
}

bool modifieNotesPersonnelles(const TEmplacementsFichiers &aEmplacements,
                              const std::function<void(TNotesPersonnelles &)> &aChange)
{
    const std::lock_guard verrou(mutexNotes);
    TNotesPersonnelles notes = lisNotesPersonnelles(aEmplacements);
    aChange(notes);
    const QString fichier = renvoieNomFichierNotes(aEmplacements);
    try {
        if (const QString raison = zk::creeDossiersPrives(lieuNotes().chemin()); !raison.isEmpty())
            throw zk::Exception(raison);
        // Hers only, 0600 whatever the umask: the name itself, never a link nor another account's file.
        zk::TFichierAtomique::ecrireFichier(fichier, octetsDe(notes, cheminDonnees(aEmplacements)),
                                            zk::TPermissionsFichier::privees, zk::TLiensCible::refuses);
    } catch (const zk::Exception &e) {
        ZK_TRACE(u"Notes personnelles non écrites", e.message());
        return false;
    }
    return true;
}

void noteCopieASoi(const TEmplacementsFichiers &aEmplacements, const zk::TDossierOuvert &aDossier,
                   const QString &aNom)
{
    struct stat etat
    {};
    if (aNom.isEmpty() ||
        ::fstatat(aDossier.FDescripteur.get(), QFile::encodeName(aNom).constData(), &etat, AT_SYMLINK_NOFOLLOW) != 0 ||
        !S_ISREG(etat.st_mode)) {
        ZK_TRACE(u"Copie non notée", aDossier.chemin(aNom));
        return;
    }
    const TCopieNotee copie = copieDe(aNom, etat);
    (void)modifieNotesPersonnelles(aEmplacements, [&copie](TNotesPersonnelles &aNotes) { ajouteCopie(aNotes, copie); });
}

void noteCopieASoi(const TEmplacementsFichiers &aEmplacements, const QString &aChemin)
{
    if (aChemin.isEmpty())
        return;
    const QFileInfo info(aChemin);
    noteCopieASoi(aEmplacements, zk::ouvreDossierTel(info.absolutePath()), info.fileName());
}

bool noteRefus(const TEmplacementsFichiers &aEmplacements, const QString &aChemin)
{
    const QString chemin = QFileInfo(aChemin).absoluteFilePath();
    struct stat etat
    {};
    if (!etatDe(chemin, etat)) {
        ZK_TRACE(u"Refus non noté : le fichier n'est plus là", chemin);
        return false;
    }
    const TRefusNote refus{chemin, dateDe(etat), static_cast<quint64>(etat.st_dev), static_cast<quint64>(etat.st_ino)};
    return modifieNotesPersonnelles(aEmplacements, [&refus](TNotesPersonnelles &aNotes) {
        std::erase_if(aNotes.FRefus, [&refus](const TRefusNote &r) { return r.FChemin == refus.FChemin; });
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

bool noteCopieAilleursPersonnelle(const TEmplacementsFichiers &aEmplacements, const TCopieAilleurs &aCopie)
{
    return modifieNotesPersonnelles(aEmplacements,
                                    [&aCopie](TNotesPersonnelles &aNotes) { aNotes.FCopieAilleurs = aCopie; });
}

} // namespace thrx
