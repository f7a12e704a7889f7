#include "src/classes/copies/LectureCopies.h"

#include "src/classes/copies/AuteurCopie.h"
#include "src/classes/copies/CopiesGardees.h"
#include "src/classes/copies/CopiesInterne.h"
#include "src/classes/copies/EmplacementsFichiers.h"
#include "src/classes/copies/GenresCopies.h"
#include "src/classes/copies/NotesPersonnelles.h"
#include "src/classes/copies/SuiviSession.h"
#include "zk/src/CopieEcrite.h"
#include "zk/src/Descripteur.h"
#include "zk/src/DossierPrive.h"
#include "zk/src/Ecrivains.h"
#include "zk/src/Exception.h"
#include "zk/src/FichierASoi.h"
#include "zk/src/FichierIni.h"
#include "zk/src/MessagesSysteme.h"
#include "zk/src/ProprietaireASoi.h"
#include "zk/src/RoutinesWindows.h"
#include "zk/src/classes/TFichierAtomique.h"
#include "zk/src/classes/THorloge.h"
#include "zk/src/classes/TLowLevelRead.h"
#include "zk/src/classes/TMonitoring.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <atomic>
#include <new>
#include <tuple>
#include <utility>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace thrx {

namespace {

std::atomic<TCrochetRelectureSauvegarde> crochetRelecture{nullptr};

QByteArray octetsFichier(const QString &aChemin)
{
    QFile fichier(aChemin);
    return fichier.open(QIODevice::ReadOnly) ? fichier.readAll() : QByteArray();
}

// The place aLieu opened and checked into aDossier, its names listed from it into aNoms; why it
// cannot be (in French), empty when done. Nothing of a place refused is listed or looked at.
QString ouvreEtListe(const zk::TDossierPrive &aLieu, zk::TDossierOuvert &aDossier, QStringList &aNoms)
{
    if (QString raison = aLieu.ouvre(zk::TCreationDossier::sans, aDossier); !raison.isEmpty())
        return raison;
    try {
        aNoms = zk::listeDossierOuvert(aDossier);
    } catch (const zk::Exception &e) {
        return e.message();
    }
    return QString();
}

// Every place where a copy may lie: the three fixed ones, then those made when they were refused.
std::vector<zk::TDossierPrive> tousLesLieuxSecours(const TEmplacementsFichiers &aEmplacements)
{
    std::vector<zk::TDossierPrive> lieux = renvoieLieuxSecours(aEmplacements);
    for (zk::TDossierPrive &lieu : renvoieLieuxSecoursImprevisibles(aEmplacements))
        lieux.push_back(std::move(lieu));
    return lieux;
}

// Whether the data file was written after her record (the one lisEtatSessionDuCompte reads).
bool donneesEcritesApresSuivi(const TEmplacementsFichiers &aEmplacements)
{
    struct stat suivi
    {};
    struct stat donnees
    {};
    // Her record where it is kept, never another account's file at its name.
    if (::lstat(QFile::encodeName(renvoieNomFichierSessionEcrit(aEmplacements)).constData(), &suivi) != 0 &&
        ::lstat(QFile::encodeName(renvoieNomFichierSessionBis(aEmplacements)).constData(), &suivi) != 0 &&
        ::lstat(QFile::encodeName(renvoieNomFichierSessionAncien(aEmplacements)).constData(), &suivi) != 0)
        return false;
    return ::stat(QFile::encodeName(renvoieNomFichierDonnees(aEmplacements)).constData(), &donnees) == 0 &&
           zk::derniereEcritureDe(donnees) > zk::derniereEcritureDe(suivi);
}

} // namespace

void fixeCrochetRelectureSauvegarde(TCrochetRelectureSauvegarde aCrochet)
{
    crochetRelecture.store(aCrochet);
}

namespace {

zk::TCopieRelue relisSauvegardeDansLieu(const QString &aChemin, const TEmplacementsFichiers &aEmplacements,
                                        zk::TLectureOctets aLecture, const zk::TJugeAuteur &aJuge)
{
    if (const TCrochetRelectureSauvegarde crochet = crochetRelecture.load())
        crochet(aChemin);
    const QFileInfo info(aChemin);
    const QString dossier = QDir::cleanPath(info.absolutePath());
    for (const zk::TDossierPrive &lieu : renvoieLieuxSecours(aEmplacements))
        if (QDir(lieu.chemin()).absolutePath() == dossier)
            return zk::relisCopie(lieu, info.fileName(), aLecture, zk::TLowLevelRead::TAILLE_MAXIMALE_FICHIER, aJuge);
    zk::TCopieRelue copie;
    // In a folder made when the fixed ones were refused: that folder qualifies first.
    if (const QString nom = QFileInfo(dossier).dir().dirName(); estNomDossierImprevisible(nom)) {
        const zk::TDossierPrive lieu = lieuImprevisible(nom, aEmplacements);
        if (QDir(lieu.chemin()).absolutePath() == dossier) {
            copie.FRaison = raisonDossierImprevisible(nom);
            return copie.estSure() ? zk::relisCopie(lieu, info.fileName(), aLecture,
                                                    zk::TLowLevelRead::TAILLE_MAXIMALE_FICHIER, aJuge)
                                   : copie;
        }
    }
    copie.FRaison = QStringLiteral("\"%1\"\u00A0: ce dossier n'est pas un dossier de sauvegarde")
                        .arg(QDir::toNativeSeparators(dossier));
    return copie;
}

} // namespace

zk::TCopieRelue relisSauvegarde(const QString &aChemin, const TEmplacementsFichiers &aEmplacements,
                                zk::TLectureOctets aLecture)
{
    return relisSauvegardeDansLieu(aChemin, aEmplacements, aLecture, jugeAuteur(TNotesAuBesoin(aEmplacements)));
}

QString raisonSauvegardeNonSure(const QString &aChemin, const TEmplacementsFichiers &aEmplacements)
{
    // Whose it is says nothing of whether it may be read back: her notes are not read for it.
    return relisSauvegardeDansLieu(aChemin, aEmplacements, zk::TLectureOctets::sans, zk::jugeParProprietaire()).FRaison;
}

namespace {

// Whether aChemin lies beside the data file.
bool aCoteDesDonnees(const QString &aChemin, const TEmplacementsFichiers &aEmplacements)
{
    return QDir(QFileInfo(aChemin).absolutePath()) == QDir(renvoieRepertoireDonnees(aEmplacements));
}

// Her notes as the look read them once (aNotes), else as they stand.
TNotesAuBesoin notesSelon(const TEmplacementsFichiers &aEmplacements, const TNotesPersonnelles *aNotes)
{
    return aNotes ? TNotesAuBesoin(*aNotes) : TNotesAuBesoin(aEmplacements);
}

// aChemin read back wherever the start finds copies: beside the data file, checked against
// whoever may write the data file; elsewhere as a backup or an emergency copy (relisSauvegarde).
// Whose it is, from aNotes when given (the look's one reading of them), else from her notes.
zk::TCopieRelue relisCopieTrouvee(const QString &aChemin, const TEmplacementsFichiers &aEmplacements,
                                  const TNotesPersonnelles *aNotes, zk::TLectureOctets aLecture)
{
    const QFileInfo info(aChemin);
    const zk::TJugeAuteur juge = jugeAuteur(notesSelon(aEmplacements, aNotes));
    return aCoteDesDonnees(aChemin, aEmplacements)
               ? zk::relisCopieDansDossier(info.absolutePath(), info.fileName(),
                                           renvoieEcrivainsDonnees(aEmplacements), aLecture,
                                           zk::TLowLevelRead::TAILLE_MAXIMALE_FICHIER, juge)
               : relisSauvegardeDansLieu(aChemin, aEmplacements, aLecture, juge);
}

zk::TCopieRelue relisCopieTrouvee(const QString &aChemin, const TReleveDemarrage &aReleve, zk::TLectureOctets aLecture)
{
    return relisCopieTrouvee(aChemin, aReleve.FEmplacements, &aReleve.FNotes, aLecture);
}

zk::TCopieRelue relisCopieOfferteSelon(const QString &aChemin, const TEmplacementsFichiers &aEmplacements,
                                       const TNotesPersonnelles *aNotes, zk::TLectureOctets aLecture)
{
    if (aCoteDesDonnees(aChemin, aEmplacements) &&
        !estTemporaireDesDonnees(QFileInfo(aChemin).fileName(), aEmplacements))
        return relisSauvegardeDansLieu(aChemin, aEmplacements, aLecture, jugeAuteur(notesSelon(aEmplacements, aNotes)));
    return relisCopieTrouvee(aChemin, aEmplacements, aNotes, aLecture);
}

} // namespace

zk::TCopieRelue relisCopieOfferte(const QString &aChemin, const TEmplacementsFichiers &aEmplacements,
                                  zk::TLectureOctets aLecture)
{
    return relisCopieOfferteSelon(aChemin, aEmplacements, nullptr, aLecture);
}

const zk::TCopieRelue &relueDuReleve(const TReleveDemarrage &aReleve, const QString &aChemin)
{
    const QString cle = QFileInfo(aChemin).absoluteFilePath();
    auto it = aReleve.FRelues.find(cle);
    if (it == aReleve.FRelues.end())
        it = aReleve.FRelues
                 .emplace(cle, TReleveDemarrage::TRelue{relisCopieOfferteSelon(aChemin, aReleve.FEmplacements,
                                                                               &aReleve.FNotes,
                                                                               zk::TLectureOctets::avec),
                                                        std::nullopt})
                 .first;
    return it->second.FCopie;
}

bool estAnneeDuReleve(const TReleveDemarrage &aReleve, const QString &aChemin)
{
    const zk::TCopieRelue &copie = relueDuReleve(aReleve, aChemin);
    std::optional<bool> &annee = aReleve.FRelues[QFileInfo(aChemin).absoluteFilePath()].FAnnee;
    if (!annee)
        annee = !aReleve.FLisible || aReleve.FLisible(aChemin, copie.FOctets);
    return *annee;
}

std::vector<TCandidatCopie> candidatsCopies(const TReleveDemarrage &aReleve, bool aSauvegardes)
{
    std::vector<TCandidatCopie> liste;
    // Dated by its name, or by its last write when earlier, as the entry itself says it.
    const auto ajoute = [&liste](const QString &aChemin, const QString &aNom, bool aVu, const struct stat &aEtat,
                                 bool aSecours) {
        const QDateTime ecriture = aVu ? zk::derniereEcritureDe(aEtat) : QDateTime();
        liste.push_back({aChemin, dateCopieCroyable(aNom, ecriture), aSecours, nomCopieCroyable(aNom, ecriture)});
    };
    for (const TLieuReleve &lieu : aReleve.FLieux) {
        if (!lieu.FRaison.isEmpty())
            continue;
        for (const QString &nom : lieu.FNoms) {
            const std::optional<TGenreCopie> genre = genreCopie(nom);
            const bool secours = genre == TGenreCopie::secours || estTemporaireDeCopieOfferte(nom);
            if (!secours && !(aSauvegardes && lieu.FParmiSauvegardes && genre == TGenreCopie::sauvegarde))
                continue;
            struct stat etat
            {};
            const bool vu = ::fstatat(lieu.FDossier.FDescripteur.get(), QFile::encodeName(nom).constData(), &etat,
                                      AT_SYMLINK_NOFOLLOW) == 0;
            ajoute(lieu.FChemin + nom, nom, vu, etat, secours);
        }
    }
    // What a save of the data file cut short left beside it.
    const QString repertoire = renvoieRepertoireDonnees(aReleve.FEmplacements);
    for (const QString &nom : aReleve.FACote)
        if (estTemporaireDesDonnees(nom, aReleve.FEmplacements)) {
            struct stat etat
            {};
            const bool vu = ::lstat(QFile::encodeName(repertoire + nom).constData(), &etat) == 0;
            ajoute(repertoire + nom, nom, vu, etat, true);
        }
    std::sort(liste.begin(), liste.end(), [](const TCandidatCopie &a, const TCandidatCopie &b) {
        return std::tie(a.FDate, a.FSecours, a.FChemin) > std::tie(b.FDate, b.FSecours, b.FChemin);
    });
    return liste;
}

namespace {

enum class TCandidats : bool { copiesSecours, tous };
// Whose copies a look by the dates takes: hers alone, or anybody's that reading admits.
enum class TAuteurs : bool { siens, tous };

// aChemin read back as the start offers it (relueDuReleve): checked as opened, its bytes a data
// file that can be read (a file that is no year hides nothing older).
std::optional<TSauvegardePlusRecente> relueOfferte(const QString &aChemin, bool aApresDerniereSauvegarde,
                                                   const TReleveDemarrage &aReleve)
{
    const zk::TCopieRelue &copie = relueDuReleve(aReleve, aChemin);
    if (!copie.estSure()) {
        ZK_TRACE(u"Sauvegarde ignorée : un autre utilisateur pourrait l'avoir écrite", copie.FRaison);
        return std::nullopt;
    }
    if (!estAnneeDuReleve(aReleve, aChemin)) {
        ZK_TRACE(u"Sauvegarde ignorée : elle ne peut pas être lue", aChemin);
        return std::nullopt;
    }
    const QString nom = QFileInfo(aChemin).fileName();
    // A save cut short is offered as an emergency copy: the work of a run that ended without it.
    return TSauvegardePlusRecente{aChemin,
                                  dateCopieCroyable(nom, copie.FDerniereEcriture),
                                  estNomFichierSecours(nom) ||
                                      !zk::TFichierAtomique::cibleDuFichierTemporaire(nom).isEmpty(),
                                  aApresDerniereSauvegarde,
                                  QDateTime(),
                                  copie.FOctets,
                                  copie.FDerniereEcriture,
                                  copie.FAuteur};
}

// The newest backup or emergency copy written after the data file (the emergency copies alone
// with TCandidats::copiesSecours) and that the start may offer (relueOfferte): emergency copies
// and saves cut short in every place, backups among the backups, from the places as the start
// listed them (candidatsCopies): nothing in a place refused is looked at, whatever it holds. They
// are tried from the newest down to the first that is offered, one she refused included (offered
// no more, it hides the older ones). A copy's name is never dated before its write (a name taken
// moves it on): one dated before the data file's last write is no candidate, a later one is, once
// its write is; a name dated after its write is dated by its write.
std::optional<TSauvegardePlusRecente> plusRecenteParLesDates(const QFileInfo &aDonnees, const TReleveDemarrage &aReleve,
                                                             TCandidats aCandidats, TAuteurs aAuteurs = TAuteurs::tous)
{
    const QDateTime ecritureDonnees = aDonnees.lastModified();
    // To the second, as a name dates.
    const QDateTime seuil = dateALaSeconde(ecritureDonnees);
    for (const TCandidatCopie &c : candidatsCopies(aReleve, aCandidats == TCandidats::tous)) {
        if (c.FDate < seuil)
            break;
        if (auto offerte = relueOfferte(c.FChemin, false, aReleve);
            offerte && offerte->FDerniereEcriture > ecritureDonnees &&
            (aAuteurs == TAuteurs::tous || offerte->FAuteur.estSoi()))
            return offerte;
    }
    return std::nullopt;
}

// The unsaved work that the record of aReleve names (its last pass's file among them), when it
// is still there as a copy of a kind that the start offers; empty otherwise (traced when it is gone).
QString travailNote(const TReleveDemarrage &aReleve)
{
    if (!aReleve.FSession)
        return QString();
    const QString travail = renvoieTravailNonSauve(*aReleve.FSession, aReleve.FSauvegardePasse);
    if (travail.isEmpty())
        return travail;
    if (!QFileInfo(travail).isFile() || !estCopie(QFileInfo(travail).fileName(), &TDescriptionGenreCopie::FOfferte)) {
        ZK_TRACE(u"La sauvegarde notée par la session précédente n'est plus là", travail);
        return QString();
    }
    return travail;
}

} // namespace

std::optional<TSauvegardePlusRecente> renvoieSauvegardePlusRecente(const QString &aCheminCompletFichier,
                                                                   const TEmplacementsFichiers &aEmplacements)
{
    return renvoieSauvegardePlusRecente(aCheminCompletFichier, releveDemarrage(aEmplacements));
}

namespace {

// The file's last-write time to the millisecond: a file written again is another offer.
QString dateEcriture(const QString &aChemin)
{
    return QFileInfo(aChemin).lastModified().toString(Qt::ISODateWithMs);
}

// Whether aChemin is the very file of one of her « Non » (her notes', or an older version's slot),
// not written since.
bool estRefusee(const TReleveDemarrage &aReleve, const QString &aChemin)
{
    const std::optional<TSauvegardeRefusee> &refus = aReleve.FRefus;
    return aReleve.FNotes.aRefuse(aChemin) ||
           (refus && refus->FChemin == QFileInfo(aChemin).absoluteFilePath() && refus->FDate == dateEcriture(aChemin));
}

// Whether aOctets are the bytes of the data file aDonnees: no work to restore.
bool octetsDesDonnees(const QString &aDonnees, const QByteArray &aOctets)
{
    return QFileInfo(aDonnees).size() == aOctets.size() && octetsFichier(aDonnees) == aOctets;
}

// The copy that the start offers, one she refused included (renvoieSauvegardePlusRecente).
std::optional<TSauvegardePlusRecente> candidateOffre(const QFileInfo &aDonnees, const TReleveDemarrage &aReleve)
{
    const std::optional<TEtatSession> &session = aReleve.FSession;
    std::optional<TSauvegardePlusRecente> meilleur;
    if (!session) {
        meilleur = plusRecenteParLesDates(aDonnees, aReleve, TCandidats::tous);
    } else {
        // What the previous run wrote decides, not the dates: the copy its record names.
        if (const QString travail = travailNote(aReleve); !travail.isEmpty())
            meilleur = relueOfferte(travail, true, aReleve);
        if (meilleur && session->FNumeroSauvegarde > 0)
            meilleur->FDerniereSauvegarde = session->FDateSauvegarde;
        // An emergency copy that the record could not note (a data folder that takes no file
        // any more, the record's own): by the dates, unless the run ended cleanly. Hers only
        // beside the copy the record names; another account's only when nothing of hers is there.
        if (!session->FFinPropre) {
            std::optional<TSauvegardePlusRecente> copie =
                plusRecenteParLesDates(aDonnees, aReleve, TCandidats::copiesSecours, TAuteurs::siens);
            if (!copie && !meilleur)
                copie = plusRecenteParLesDates(aDonnees, aReleve, TCandidats::copiesSecours);
            if (copie && (!meilleur || copie->FDerniereEcriture > meilleur->FDerniereEcriture))
                meilleur = copie;
        }
    }
    return meilleur;
}

} // namespace

namespace {

// What the start offers of aCandidate (candidateOffre): nothing when she refused it, or when it
// holds the data file's very bytes (no work to restore).
std::optional<TSauvegardePlusRecente> offreRetenue(std::optional<TSauvegardePlusRecente> aCandidate,
                                                   const QString &aCheminCompletFichier, const TReleveDemarrage &aReleve)
{
    if (aCandidate && estRefusee(aReleve, aCandidate->FChemin)) {
        ZK_TRACE(u"La sauvegarde plus récente a déjà été refusée", aCandidate->FChemin);
        return std::nullopt;
    }
    if (!aCandidate || octetsDesDonnees(aCheminCompletFichier, aCandidate->FOctets))
        return std::nullopt;
    return aCandidate;
}

} // namespace

std::optional<TSauvegardePlusRecente> renvoieSauvegardePlusRecente(const QString &aCheminCompletFichier,
                                                                   const TReleveDemarrage &aReleve)
{
    const QFileInfo donnees(aCheminCompletFichier);
    if (!donnees.isFile())
        return std::nullopt;
    return offreRetenue(candidateOffre(donnees, aReleve), aCheminCompletFichier, aReleve);
}

std::vector<TTravailRefuse> renvoieTravauxRefuses(const TEmplacementsFichiers &aEmplacements)
{
    return renvoieTravauxRefuses(renvoieNomFichierDonnees(aEmplacements), releveDemarrage(aEmplacements));
}

std::vector<TTravailRefuse> renvoieTravauxRefuses(const QString &aCheminCompletFichier, const TReleveDemarrage &aReleve)
{
    const TEmplacementsFichiers &emplacements = aReleve.FEmplacements;
    std::vector<TTravailRefuse> travaux;
    const QString repertoire = QDir(renvoieRepertoireSauvegarde(emplacements)).absolutePath();
    if (const QString travail = travailNote(aReleve); !travail.isEmpty())
        if (QString raison = raisonSauvegardeNonSure(travail, emplacements); !raison.isEmpty())
            travaux.push_back({travail, raison,
                               estNomFichierSecours(QFileInfo(travail).fileName()) ? TTravailRefuse::TGenre::copieSecours
                                                                                   : TTravailRefuse::TGenre::sauvegarde,
                               QFileInfo(travail).absolutePath() == repertoire});
    // Left by the start's cleaning only when its copy into the backups failed: the newest, while
    // the data file has not been written since. Hers only (AuteurCopie.h): another account's file or
    // a link at such a name is no work of hers.
    const QString dossier = renvoieRepertoireDonnees(emplacements);
    const QString temporaire = QFileInfo(renvoieNomFichierTemporaire(emplacements)).fileName();
    QStringList gardes;
    for (const QString &nom : aReleve.FACote)
        if (estCopie(nom, &TDescriptionGenreCopie::FAnnoncee) || nom == temporaire) {
            struct stat etat{};
            if (::lstat(QFile::encodeName(dossier + nom).constData(), &etat) == 0 && S_ISREG(etat.st_mode) &&
                auteurCopie(etat, dossier + nom, aReleve.FNotes).estSoi())
                gardes << dossier + nom;
        }
    std::sort(gardes.begin(), gardes.end(), [](const QString &a, const QString &b) {
        return QFileInfo(a).lastModified() < QFileInfo(b).lastModified();
    });
    // Its folder unsafe, the data folder not opened, or writing there failed.
    using O = TTravailRefuse::TObstacle;
    const QString &refus = aReleve.FLieux.front().FRaison;
    const auto [raison, obstacle] = !refus.isEmpty() ? std::pair{refus, O::sauvegardesNonSures}
                                    : !aReleve.FRaisonDossierDonnees.isEmpty()
                                        ? std::pair{aReleve.FRaisonDossierDonnees, O::dossierDonnees}
                                        : std::pair{aReleve.FEchecVersSauvegardes, O::ecritureEchouee};
    const QFileInfo donnees(aCheminCompletFichier);
    if (!gardes.isEmpty() && !raison.isEmpty() &&
        (!donnees.isFile() || QFileInfo(gardes.constLast()).lastModified() > donnees.lastModified()))
        travaux.push_back({gardes.constLast(), raison, TTravailRefuse::TGenre::fichierTemporaire, false, obstacle});
    return travaux;
}

QString messageTravailRefuse(const TTravailRefuse &aTravail)
{
    const QString chemin = QDir::toNativeSeparators(aTravail.FChemin);
    const QString seance = QStringLiteral("lors d'une séance du programme qui ne s'est pas terminée normalement");
    if (aTravail.FGenre == TTravailRefuse::TGenre::fichierTemporaire) {
        using O = TTravailRefuse::TObstacle;
        const QString obstacle =
            aTravail.FObstacle == O::ecritureEchouee  ? QStringLiteral("l'écriture dans leur dossier a échoué")
            : aTravail.FObstacle == O::dossierDonnees ? QStringLiteral("le dossier de votre fichier de données n'a pas "
                                                                       "pu être ouvert")
                                                      : QStringLiteral("leur dossier n'est pas sûr");
        // The autosave's own file, left where it was: « Récupérer » does not take it, and no
        // autosave writes there any more; a later start copies it once it may.
        const QString ou =
            estCopie(QFileInfo(aTravail.FChemin).fileName(), &TDescriptionGenreCopie::FRecuperable)
                ? QStringLiteral("Elles sont gardées dans le fichier «\u00A0%1\u00A0», que «\u00A0Récupérer un fichier "
                                 "de données\u00A0» (menu Fichier, Outils) peut reprendre. Une fois ce problème "
                                 "corrigé, elles seront copiées dans vos sauvegardes au prochain démarrage, et l'écran "
                                 "«\u00A0Restaurer un fichier de données sauvegardé automatiquement\u00A0» les "
                                 "listera.")
                      .arg(chemin)
                : QStringLiteral(
                      "Elles sont restées dans le fichier «\u00A0%1\u00A0»\u00A0: une fois ce problème corrigé, un "
                      "prochain démarrage les copiera dans vos sauvegardes, et l'écran «\u00A0Restaurer un "
                      "fichier de données sauvegardé automatiquement\u00A0» les listera.")
                      .arg(chemin);
        return QStringLiteral("Les dernières modifications faites %1 n'ont pas pu être copiées dans vos sauvegardes, "
                              "car %2\u00A0: %3\n\n%4")
            .arg(seance, obstacle, aTravail.FRaison, ou);
    }
    const QString quoi = aTravail.FGenre == TTravailRefuse::TGenre::copieSecours
                             ? QStringLiteral("Une copie de secours de vos données a été écrite")
                             : QStringLiteral("Une sauvegarde automatique de vos données a été faite");
    const QString ou =
        aTravail.FDansLesSauvegardes
            ? QStringLiteral("Elle se trouve ici\u00A0: «\u00A0%1\u00A0». L'écran «\u00A0Restaurer un fichier de "
                             "données sauvegardé automatiquement\u00A0» (menu Fichier, Outils) la liste, "
                             "avec cette raison.")
                  .arg(chemin)
            : QStringLiteral("Elle se trouve ici\u00A0: «\u00A0%1\u00A0», où elle reste.").arg(chemin);
    return QStringLiteral("%1 %2, mais elle ne vous est pas proposée, car un autre utilisateur pourrait "
                          "l'avoir modifiée\u00A0:\n%3\n\n%4")
        .arg(quoi, seance, aTravail.FRaison, ou);
}

namespace {

// Where a copy of a run's work written from aDepuis on lies: among the backups (the start's
// cleaning copied the autosave's file there; its full name), or beside the data file (the
// autosave's file, or kept aside by the start: told by renvoieTravauxRefuses; an empty name).
// Decided from the files, not from their names' seconds: a copy written before aDepuis (the
// start's backup of the data file, a restore's copy), one that holds the data file's very bytes,
// the autosave or pass that the record places before its last save, another account's, one she
// refused (at an earlier start, or aRefusee at this one), or one that is no year is no work of
// the run. None when there is no such copy.
std::optional<QString> copieDeSeanceApres(const TReleveDemarrage &aReleve, const QString &aDonnees,
                                          const QDateTime &aDepuis, const QString &aRefusee)
{
    const QDateTime depuis = dateALaSeconde(aDepuis);
    const std::optional<TEtatSession> &session = aReleve.FSession;
    QStringList avantSauvegarde;
    if (session && session->FNumeroSauvegardeAutomatique <= session->FNumeroSauvegarde)
        avantSauvegarde << QFileInfo(session->FSauvegardeAutomatique).fileName();
    if (session && session->FNumeroPasse <= session->FNumeroSauvegarde && !aReleve.FSauvegardePasse.isEmpty())
        avantSauvegarde << QFileInfo(aReleve.FSauvegardePasse).fileName();
    std::optional<QByteArray> donnees; // read at the first copy that needs them
    const auto travail = [&](const QString &aChemin) {
        if (estRefusee(aReleve, aChemin) || QFileInfo(aChemin).absoluteFilePath() == QFileInfo(aRefusee).absoluteFilePath())
            return false;
        // Hers, judged on what is read: another account's copy holds no work of her runs.
        const zk::TCopieRelue copie = relisCopieTrouvee(aChemin, aReleve, zk::TLectureOctets::avec);
        if (!copie.estSure() || !copie.estASoi() || copie.FDerniereEcriture < aDepuis)
            return false;
        if (!donnees)
            donnees = octetsFichier(aDonnees);
        return copie.FOctets != *donnees && (!aReleve.FLisible || aReleve.FLisible(aChemin, copie.FOctets));
    };
    const auto apres = [&depuis](const QString &aNom) {
        const TDescriptionGenreCopie *d = descriptionCopie(aNom);
        return d && (d->FOfferte || d->FAnnoncee) && dateNomCopie(aNom, zk::THorloge::maintenant()) >= depuis;
    };
    // Only the backup folder admitted: a copy that another user could have put there says
    // nothing. The newest first: the one she would want back.
    const TLieuReleve &sauvegardes = aReleve.FLieux.front();
    if (sauvegardes.FRaison.isEmpty()) {
        QStringList noms = sauvegardes.FNoms;
        // An emergency copy before a backup of the same second: it holds the run's last work.
        std::sort(noms.begin(), noms.end(), [](const QString &a, const QString &b) {
            return std::tuple(dateNomCopie(a), estNomFichierSecours(a)) >
                   std::tuple(dateNomCopie(b), estNomFichierSecours(b));
        });
        for (const QString &nom : std::as_const(noms))
            if (apres(nom) && !avantSauvegarde.contains(nom) && travail(sauvegardes.FChemin + nom))
                return sauvegardes.FChemin + nom;
    }
    const QString repertoire = renvoieRepertoireDonnees(aReleve.FEmplacements);
    if (std::any_of(aReleve.FACote.cbegin(), aReleve.FACote.cend(),
                    [&](const QString &aNom) { return apres(aNom) && travail(repertoire + aNom); }))
        return QString();
    const QString temporaire = renvoieNomFichierTemporaire(aReleve.FEmplacements);
    if (aReleve.FACote.contains(QFileInfo(temporaire).fileName()) && travail(temporaire))
        return QString();
    return std::nullopt;
}

// The newest copy she refused at an earlier start, when it is still there as she refused it, reads
// back and is newer than the data file aDonnees: what a box of loss says stays, with whose it is
// (aPerdu's FCopieRefusee and FAuteurCopieRefusee). Nothing otherwise.
void noteCopieRefuseeRecente(const TReleveDemarrage &aReleve, const QFileInfo &aDonnees, TTravailPerdu &aPerdu)
{
    QStringList refusees;
    if (aReleve.FRefus)
        refusees << aReleve.FRefus->FChemin;
    for (const TRefusNote &r : aReleve.FNotes.FRefus)
        refusees << r.FChemin;
    QDateTime plusRecente = aDonnees.lastModified();
    for (const QString &chemin : std::as_const(refusees)) {
        if (!estRefusee(aReleve, chemin))
            continue;
        const zk::TCopieRelue copie = relisCopieTrouvee(chemin, aReleve, zk::TLectureOctets::sans);
        if (!copie.estSure() || copie.FDerniereEcriture <= plusRecente)
            continue;
        plusRecente = copie.FDerniereEcriture;
        aPerdu.FCopieRefusee = chemin;
        aPerdu.FAuteurCopieRefusee = copie.FAuteur;
    }
}

// Who wrote the data file aChemin last, as the start names it: « vous » for her own last save as her
// notes know it (its date then in aEcriture), else its writer by its owner (a save renames a new file
// into place, so its owner is who saved it), its last write in aEcriture: « vous », « un autre
// compte que le vôtre (bob, 1001) », or on a share that shows one owner « un compte que ce partage ne
// nomme pas », or « une autre séance du programme » when nothing tells: in a sticky folder another
// account saves in place, so the owner of a file its group may write is only who made it.
QString auteurDerniereEcriture(const QString &aChemin, const TNotesPersonnelles &aNotes, QDateTime *aEcriture = nullptr)
{
    if (aNotes.FEmpreinteSauvegarde.estConnue() && aNotes.FDateSauvegarde.isValid() &&
        zk::fichierALesOctets(aChemin, aNotes.FEmpreinteSauvegarde)) {
        if (aEcriture)
            *aEcriture = aNotes.FDateSauvegarde;
        return QStringLiteral("vous");
    }
    if (aEcriture)
        *aEcriture = QFileInfo(aChemin).lastModified();
    // The file her links lead to, its folder probed as it stands now: a share mounted there since
    // the last probe is judged as such.
    const QString reel = QFileInfo(aChemin).canonicalFilePath();
    struct stat etat
    {};
    if (reel.isEmpty() || ::stat(QFile::encodeName(reel).constData(), &etat) != 0)
        return nommeAuteurCopie(zk::TAuteurCopie::inconnu());
    (void)zk::sondeProprietaires(QFileInfo(reel).absolutePath());
    if (zk::estPartageProprietaireUnique(etat.st_dev))
        return nommeAuteurCopie(zk::TAuteurCopie::inconnu());
    struct stat dossier
    {};
    if ((etat.st_mode & (S_IWGRP | S_IWOTH)) != 0 &&
        (::stat(QFile::encodeName(QFileInfo(aChemin).absolutePath()).constData(), &dossier) != 0 ||
         (dossier.st_mode & S_ISVTX) != 0))
        return QStringLiteral("une autre séance du programme");
    return ecrivainCopie(zk::TAuteurCopie::deProprietaire(etat));
}

// Her year placed elsewhere at a failed close, from aDepuis on, that the start offers or tells
// (FCopieAilleurs of aReleve, not refused): it holds the work, told by its own box.
bool copieAilleursDepuis(const TReleveDemarrage &aReleve, const QDateTime &aDepuis)
{
    const TCopieAilleurs &copie = aReleve.FCopieAilleurs;
    if (!copie.estNotee() || copie.FDate < aDepuis || estRefusee(aReleve, copie.FChemin))
        return false;
    ZK_TRACE(u"Les modifications de la séance sont dans sa copie enregistrée ailleurs", copie.FChemin);
    return true;
}

// Her run that did not end cleanly, when another run saved the data file since: its work is not
// in the data file, and offering it would undo that later save. Where it stayed is told (the copy
// her record names), or that it is lost; nothing when it changed nothing since its last save, or
// when the start offers that very copy by the dates.
std::optional<TTravailPerdu> travailDUneSeanceDepassee(const QFileInfo &aDonnees, const TReleveDemarrage &aReleve,
                                                       const QString &aRefusee)
{
    const TEtatSession &session = *aReleve.FSessionDepassee;
    QString note = renvoieTravailNonSauve(session, aReleve.FSauvegardePasse);
    if (note == session.FReportee)
        note.clear();
    if (note.isEmpty() && !modifieDepuisSauvegarde(session))
        return std::nullopt;
    TTravailPerdu perdu;
    perdu.FEnregistreDepuis = true;
    perdu.FEcritureDonnees = aDonnees.lastModified();
    perdu.FDepuisEnregistrement = session.FNumeroSauvegarde > 0 && session.FDateSauvegarde.isValid();
    perdu.FDepuis = perdu.FDepuisEnregistrement ? session.FDateSauvegarde
                    : session.FDebut.isValid()  ? session.FDebut
                                                : aDonnees.lastModified();
    if (copieAilleursDepuis(aReleve, perdu.FDepuis))
        return std::nullopt;
    perdu.FAuteurDonnees = auteurDerniereEcriture(aDonnees.filePath(), aReleve.FNotes, &perdu.FEcritureDonnees);
    // Her newest copy of that run's work among the backups (what her killed save left whole, kept by
    // the cleaning, is newer than what the record names): told, with where it lies, never lost unsaid.
    const std::optional<QString> copie =
        copieDeSeanceApres(aReleve, aDonnees.filePath(), perdu.FDepuis, QFileInfo(aRefusee).absoluteFilePath());
    const bool copieParmiSauvegardes = copie && !copie->isEmpty();
    if (note.isEmpty() || !QFileInfo(note).isFile()) {
        if (copieParmiSauvegardes)
            perdu.FCopieNonProposee = *copie;
        else if (!note.isEmpty())
            perdu.FCopieDisparue = note;
        return perdu;
    }
    // Not read back safely: the start says nothing of it, as of any copy it may not read.
    if (!raisonSauvegardeNonSure(note, aReleve.FEmplacements).isEmpty())
        return std::nullopt;
    const std::optional<TSauvegardePlusRecente> offre =
        offreRetenue(candidateOffre(aDonnees, aReleve), aDonnees.filePath(), aReleve);
    const QString chemin = QFileInfo(note).absoluteFilePath();
    if (chemin == QFileInfo(aRefusee).absoluteFilePath()) {
        perdu.FCopieRefusee = note;
        perdu.FRefuseeACeDemarrage = true;
    } else if (offre && QFileInfo(offre->FChemin).absoluteFilePath() == chemin) {
        return std::nullopt;
    } else {
        perdu.FCopieNonProposee = copieParmiSauvegardes ? *copie : note;
    }
    return perdu;
}

} // namespace

std::optional<TTravailPerdu> renvoieTravailPerdu(const QString &aCheminCompletFichier,
                                                 const TEmplacementsFichiers &aEmplacements)
{
    return renvoieTravailPerdu(aCheminCompletFichier, releveDemarrage(aEmplacements));
}

std::optional<TTravailPerdu> renvoieTravailPerdu(const QString &aCheminCompletFichier, const TReleveDemarrage &aReleve,
                                                 const QString &aRefuseeACeDemarrage)
{
    const QFileInfo donnees(aCheminCompletFichier);
    const std::optional<TEtatSession> &session = aReleve.FSession;
    if (donnees.isFile() && !aReleve.FSuiviMuet && !session && aReleve.FSessionDepassee)
        return travailDUneSeanceDepassee(donnees, aReleve, aRefuseeACeDemarrage);
    if (!donnees.isFile() || (!aReleve.FSuiviMuet && (!session || session->FFinPropre)))
        return std::nullopt;
    // Nothing says what the last run did: its changes since the data file's last write may be lost.
    TTravailPerdu perdu;
    perdu.FDepuis = donnees.lastModified();
    perdu.FDepuisEnregistrement = true;
    perdu.FSuiviPerdu = aReleve.FSuiviMuet;
    // His run's: nothing of hers holds it, and her record has nothing to say of it.
    if (!aReleve.FCompteSeance.isEmpty()) {
        perdu.FCompteSeance = aReleve.FCompteSeance;
        ZK_TRACE(u"Séance d'un autre compte interrompue", aReleve.FCompteSeance);
        return perdu;
    }
    if (aReleve.FSuiviMuet && !aReleve.FSuiviPasASoi.isEmpty()) {
        perdu.FSuiviRefuse = renvoieNomFichierSession(aReleve.FEmplacements);
        perdu.FRaisonSuiviRefuse = aReleve.FSuiviPasASoi;
    }
    QString note;
    if (!aReleve.FSuiviMuet) {
        // The copy that the record names: there, it is offered or told; gone, the work is lost. An
        // offer left unanswered by an earlier run is no work of this one.
        note = renvoieTravailNonSauve(*session, aReleve.FSauvegardePasse);
        if (note == session->FReportee)
            note.clear();
        if (!note.isEmpty() && !QFileInfo(note).isFile())
            perdu.FCopieDisparue = note;
        else if (note.isEmpty() && !modifieDepuisSauvegarde(*session))
            return std::nullopt;
        if (session->FNumeroSauvegarde > 0 && session->FDateSauvegarde.isValid())
            perdu.FDepuis = session->FDateSauvegarde;
        else if (session->FDebut.isValid()) {
            perdu.FDepuis = session->FDebut;
            perdu.FDepuisEnregistrement = false;
            perdu.FSuiviPerdu = false;
        }
    }
    if (copieAilleursDepuis(aReleve, perdu.FDepuis))
        return std::nullopt;
    // The copy the start offers holds the work when it is hers and written since (a copy the
    // record could not note among them); its bytes the data file's, nothing is lost. Her « Non »
    // to it, at this start or remembered from an earlier one, leaves the work without a copy.
    const QString refusee = QFileInfo(aRefuseeACeDemarrage).absoluteFilePath();
    const std::optional<TSauvegardePlusRecente> candidate = candidateOffre(donnees, aReleve);
    const std::optional<TSauvegardePlusRecente> offre = offreRetenue(candidate, aCheminCompletFichier, aReleve);
    if (offre && offre->FAuteur.estSoi() && QFileInfo(offre->FChemin).absoluteFilePath() == refusee) {
        perdu.FCopieRefusee = offre->FChemin;
        perdu.FRefuseeACeDemarrage = true;
    } else if (candidate && candidate->FAuteur.estSoi()) {
        if (offre && (offre->FDerniereEcriture >= perdu.FDepuis || offre->FChemin == note))
            return std::nullopt;
        if (octetsDesDonnees(aCheminCompletFichier, candidate->FOctets))
            return std::nullopt;
        if (!offre)
            perdu.FCopieRefusee = candidate->FChemin;
    } else if (candidate && candidate->FAuteur == zk::TAuteurCopie::inconnu() &&
               candidate->FDerniereEcriture >= perdu.FDepuis) {
        // On a share that shows one owner, nothing tells whose it is: it may hold that run's work.
        perdu.FCopieSansAuteur = candidate->FChemin;
    }
    if (perdu.FCopieRefusee.isEmpty())
        noteCopieRefuseeRecente(aReleve, donnees, perdu);
    if (perdu.FCopieDisparue.isEmpty()) {
        // Told, with where it lies, when the start may not read it back.
        if (!note.isEmpty() && !raisonSauvegardeNonSure(note, aReleve.FEmplacements).isEmpty())
            return std::nullopt;
        if (const auto copie = copieDeSeanceApres(aReleve, aCheminCompletFichier, perdu.FDepuis, refusee)) {
            // Beside the data file: told as work not yet in the backups.
            if (copie->isEmpty())
                return std::nullopt;
            perdu.FCopieNonProposee = *copie;
        }
    }
    // The autosave writes only there: a refused folder is why no copy was made.
    for (const TLieuReleve &lieu : aReleve.FLieux)
        if (lieu.FParmiSauvegardes && !lieu.FRaison.isEmpty())
            perdu.FSauvegardesRefusees = lieu.FRaison;
    perdu.FDonneesAutreAnnee = donneesDUneAutreAnnee(aCheminCompletFichier, aReleve);
    perdu.FEcritureDonnees = donnees.lastModified();
    ZK_TRACE(u"Séance interrompue sans que ses modifications soient proposées, depuis",
             perdu.FDepuis.toString(Qt::ISODate));
    return perdu;
}

QString messageTravailPerdu(const TTravailPerdu &aTravail)
{
    const QString date = aTravail.FDepuis.toString(QStringLiteral("dd/MM/yyyy"));
    const QString heure = aTravail.FDepuis.toString(QStringLiteral("HH:mm"));
    // How the data file opens: as it was then, or with the copy she has just restored.
    const QString ouverture =
        !aTravail.FCopieRestauree.isEmpty()
            ? QStringLiteral(
                  "Votre fichier de données s'ouvre avec la copie «\u00A0%1\u00A0», que vous venez de restaurer.")
                  .arg(QDir::toNativeSeparators(aTravail.FCopieRestauree))
        : aTravail.FEnregistreDepuis
            ? QStringLiteral("Votre fichier de données s'ouvre tel qu'une autre séance du programme l'a enregistré "
                             "depuis, le %1.")
                  .arg(aTravail.FEcritureDonnees.toString(QStringLiteral("dd/MM/yyyy 'à' HH:mm")))
        : aTravail.FDonneesAutreAnnee
            ? QStringLiteral("Votre fichier de données s'ouvre tel qu'il est maintenant, avec une autre année que "
                             "celle de cette séance\u00A0: un autre programme (une synchronisation, une restauration, "
                             "un autre ordinateur) l'a remplacé ou modifié, et il a été écrit le %1.")
                  .arg(aTravail.FEcritureDonnees.toString(QStringLiteral("dd/MM/yyyy 'à' HH:mm")))
        : aTravail.FDepuisEnregistrement
            ? QStringLiteral("Votre fichier de données s'ouvre tel qu'il a été enregistré à ce moment-là.")
            : QStringLiteral("Votre fichier de données s'ouvre tel qu'il était au début de cette séance.");
    const QString depuis = aTravail.FDepuisEnregistrement ? QStringLiteral("le dernier enregistrement de vos données")
                                                          : QStringLiteral("le début de cette séance");
    // Hers, when another run came since: the last run is not the one that was interrupted.
    const QString seance = aTravail.FEnregistreDepuis ? QStringLiteral("Votre dernière séance du programme")
                                                      : QStringLiteral("La dernière séance du programme");
    QString message;
    if (!aTravail.FCompteSeance.isEmpty()) {
        // Another account's run: its changes are that account's, never hers.
        message = QStringLiteral("La dernière séance du programme, ouverte par %1, ne s'est pas terminée "
                                 "normalement\u00A0: les modifications faites par %1 depuis le dernier "
                                 "enregistrement du fichier de données, le %2 à %3, ont pu être perdues. Les copies "
                                 "que ce compte a pu faire restent dans le dossier des sauvegardes, où il peut les "
                                 "restaurer. %4")
                      .arg(aTravail.FCompteSeance, date, heure,
                           aTravail.FCopieRestauree.isEmpty()
                               ? QStringLiteral("Le fichier de données s'ouvre tel qu'il a été enregistré à ce "
                                                "moment-là.")
                               : ouverture);
    } else if (!aTravail.FCopieDisparue.isEmpty()) {
        const bool temporaire = aTravail.FCopieDisparue.startsWith(zk::renvoieDossierTemporaire());
        message = QStringLiteral(
                      "%7 ne s'est pas terminée normalement, et la seule copie de ses modifications, «\u00A0%1\u00A0», "
                      "n'existe plus%2\u00A0: les modifications faites depuis %3, le %4 à %5, sont perdues. %6")
                      .arg(QDir::toNativeSeparators(aTravail.FCopieDisparue),
                           temporaire ? QStringLiteral(" (le système vide son dossier temporaire à chaque redémarrage)")
                                      : QString(),
                           depuis, date, heure, ouverture, seance);
    } else if (aTravail.FSuiviPerdu && !aTravail.FSuiviRefuse.isEmpty()) {
        // What stood at the record's name, not hers: its run may well have noted them there.
        message = QStringLiteral(
                      "La dernière séance du programme ne s'est pas terminée normalement, et le fichier où "
                      "le programme note vos modifications, «\u00A0%1\u00A0», n'a pas pu être lu, car %2\u00A0: les "
                      "modifications faites depuis le dernier enregistrement de votre fichier de données, "
                      "le %3 à %4, ont pu être perdues. %5")
                      .arg(QDir::toNativeSeparators(aTravail.FSuiviRefuse), aTravail.FRaisonSuiviRefuse, date, heure,
                           ouverture);
    } else if (aTravail.FSuiviPerdu) {
        // In her words: what the status bar showed her, and since when.
        message = QStringLiteral(
                      "La dernière séance du programme ne s'est pas terminée normalement, alors que ses "
                      "modifications ne pouvaient plus être notées («\u00A0Modifications non suivies\u00A0»)\u00A0: "
                      "les modifications faites depuis le dernier enregistrement de votre fichier de "
                      "données, le %1 à %2, ont pu être perdues. %3")
                      .arg(date, heure, ouverture);
    } else if (aTravail.FRefuseeACeDemarrage || !aTravail.FCopieNonProposee.isEmpty()) {
        // A copy holds them: where it stays is said below.
        message = QStringLiteral("%5 ne s'est pas terminée normalement\u00A0: les modifications faites depuis %1, le "
                                 "%2 à %3, ne sont pas dans votre fichier de données. %4")
                      .arg(depuis, date, heure, ouverture, seance);
    } else if (!aTravail.FCopieSansAuteur.isEmpty()) {
        // A whole copy that the share does not say who wrote: never « no copy » while it may be hers.
        message =
            QStringLiteral(
                "%1 ne s'est pas terminée normalement. Une copie entière de ce fichier de données, "
                "écrite depuis par un compte que ce partage ne nomme pas, se trouve dans le fichier "
                "«\u00A0%2\u00A0»\u00A0: elle peut contenir les modifications faites depuis %3, le %4 à %5\u00A0; "
                "sinon, elles n'ont pas pu être gardées. %6")
                .arg(seance, QDir::toNativeSeparators(aTravail.FCopieSansAuteur), depuis, date, heure, ouverture);
    } else {
        message = seance + QStringLiteral(" ne s'est pas terminée normalement, et aucune copie de vos données n'a "
                                          "été faite ");
        message += aTravail.FDepuisEnregistrement
                       ? QStringLiteral("après leur dernier enregistrement : les éventuelles modifications faites "
                                        "depuis le %1 à %2 n'ont pas pu être gardées. %3")
                             .arg(date, heure, ouverture)
                       : QStringLiteral("pendant cette séance : les éventuelles modifications faites depuis son "
                                        "début, le %1 à %2, n'ont pas pu être gardées. %3")
                             .arg(date, heure, ouverture);
        if (!aTravail.FSauvegardesRefusees.isEmpty())
            message += QStringLiteral("\n\nLa sauvegarde automatique ne pouvait rien écrire dans le dossier de vos "
                                      "sauvegardes\u00A0: %1")
                           .arg(aTravail.FSauvegardesRefusees);
    }
    if (!aTravail.FCopieRefusee.isEmpty()) {
        // Another account's copy is never called hers.
        const QString quoi = aTravail.FAuteurCopieRefusee.estSoi()
                                 ? QStringLiteral("Une copie de vos données,")
                                 : QStringLiteral("Une copie de ce fichier de données, %1,")
                                       .arg(ecriteParAutreCompte(aTravail.FAuteurCopieRefusee));
        message += QStringLiteral("\n\n%1 que vous %2, reste dans le fichier «\u00A0%3\u00A0».")
                       .arg(quoi,
                            aTravail.FRefuseeACeDemarrage ? QStringLiteral("venez de refuser")
                                                          : QStringLiteral("avez refusée à un démarrage précédent"),
                            QDir::toNativeSeparators(aTravail.FCopieRefusee));
        // The start deletes the oldest of them past the bound: never unsaid.
        if (aTravail.FAuteurCopieRefusee.estSoi() &&
            estNomFichierSecours(QFileInfo(aTravail.FCopieRefusee).fileName()))
            message += QStringLiteral(" Les %1 dernières copies de secours que vous avez refusées sont gardées\u00A0: "
                                      "au-delà, la plus ancienne est supprimée.")
                           .arg(NOMBRE_MAXIMUM_COPIES_SECOURS_REFUSEES);
    }
    if (!aTravail.FCopieNonProposee.isEmpty()) {
        // Older than the data file saved since: when and by whom, as the copy saved elsewhere says it.
        const QString quelle =
            aTravail.FEnregistreDepuis
                ? QStringLiteral("Une copie de vos données faite pendant cette séance, plus ancienne que le fichier de "
                                 "données enregistré depuis, le %1 par %2,")
                      .arg(aTravail.FEcritureDonnees.toString(QStringLiteral("dd/MM/yyyy 'à' HH:mm")),
                           aTravail.FAuteurDonnees.isEmpty() ? QStringLiteral("une autre séance du programme")
                                                             : aTravail.FAuteurDonnees)
                : QStringLiteral(
                      "Une copie de vos données faite pendant cette séance, qui ne vous a pas été proposée,");
        message +=
            QStringLiteral(
                "\n\n%1 se trouve dans le fichier «\u00A0%2\u00A0»\u00A0: l'écran «\u00A0Restaurer un fichier de "
                "données sauvegardé automatiquement\u00A0» (menu Fichier, Outils) la liste.")
                .arg(quelle, QDir::toNativeSeparators(aTravail.FCopieNonProposee));
    }
    return message;
}

namespace {

const QString SECTION_REFUS = QStringLiteral("sauvegardeRefusee/");

} // namespace

bool memoriseSauvegardeRefusee(const QString &aFichierIni, const QString &aChemin)
{
    zk::TFichierIni ini(aFichierIni);
    ini.fixe(SECTION_REFUS + QStringLiteral("nom"), QFileInfo(aChemin).absoluteFilePath());
    ini.fixe(SECTION_REFUS + QStringLiteral("date"), dateEcriture(aChemin));
    try {
        ini.ecris();
        return true;
    } catch (const zk::Exception &e) {
        ZK_TRACE(u"Refus non mémorisé", e.message());
        return false;
    }
}

std::optional<TSauvegardeRefusee> lisSauvegardeRefusee(const QString &aFichierIni)
{
    const zk::TFichierIni ini(aFichierIni);
    if (!ini.raisonLecture().isEmpty())
        ZK_TRACE(QStringLiteral("Fichier \"%1\" ignoré").arg(aFichierIni), ini.raisonLecture());
    TSauvegardeRefusee refus{ini.valeur(SECTION_REFUS + QStringLiteral("nom")).toString(),
                             ini.valeur(SECTION_REFUS + QStringLiteral("date")).toString()};
    if (refus.FChemin.isEmpty())
        return std::nullopt;
    return refus;
}

bool estRefuseeAuReleve(const TReleveDemarrage &aReleve, const QString &aChemin)
{
    return estRefusee(aReleve, aChemin);
}

bool estSauvegardeRefusee(const QString &aFichierIni, const QString &aChemin)
{
    TReleveDemarrage releve;
    releve.FRefus = lisSauvegardeRefusee(aFichierIni);
    return estRefusee(releve, aChemin);
}

namespace {

// What her notes say, whichever run came last: her last save and her year placed elsewhere. Her
// record beside the data file says her last save only before she has notes (an upgrade), and
// names her year placed elsewhere when her notes name none or an older one (her notes could not be
// written at that close, or an older version kept it there alone), the start then reading it back
// as the very file she wrote; never where anybody may write that record (a share that shows one
// owner): a later save forged there would hide her whole copy, a copy named there would be offered
// as hers.
void noteSuiviDuCompte(TReleveDemarrage &aReleve)
{
    aReleve.FCopieAilleurs = aReleve.FNotes.FCopieAilleurs;
    aReleve.FDerniereSauvegardeNotee = aReleve.FNotes.FDateSauvegarde;
    if (!aReleve.FSession || suiviEcritParTous(aReleve.FEmplacements))
        return;
    const TEtatSession &session = *aReleve.FSession;
    if (!aReleve.FDerniereSauvegardeNotee.isValid() && session.FNumeroSauvegarde > 0)
        aReleve.FDerniereSauvegardeNotee = session.FDateSauvegarde;
    TCopieAilleurs duSuivi = session.FCopieAilleurs;
    if (!duSuivi.estNotee() ||
        (aReleve.FCopieAilleurs.estNotee() && aReleve.FCopieAilleurs.FDate >= duSuivi.FDate))
        return;
    // Noted by a version that kept nothing of the data file: the data file as that session had it,
    // which its record keeps, tells a later save; never two clocks.
    if (!duSuivi.FDonneesConnues && session.FEmpreinteDonnees.estConnue()) {
        duSuivi.FDonneesConnues = true;
        duSuivi.FEmpreinteDonnees = session.FEmpreinteDonnees;
    }
    aReleve.FCopieAilleurs = duSuivi;
}

} // namespace

TCopieAilleursRelue relisCopieAilleurs(const TCopieAilleurs &aCopie)
{
    TCopieAilleursRelue relue;
    const auto refus = [&relue](const QString &aRaison) {
        ZK_TRACE(u"Copie enregistrée ailleurs non proposée", aRaison);
        relue.FRaison = aRaison;
        return relue;
    };
    // Her links followed to its folder; its own name never: she wrote a file there, not a link. That
    // folder probed first, as it was when she wrote there: on a share that shows one owner, a link
    // there that leads out of it is nobody's she can trust.
    const QFileInfo info(aCopie.FChemin);
    (void)zk::sondeProprietaires(info.absolutePath());
    zk::TLiensASoi liens;
    try {
        liens = zk::suisLiensASoi(info.absolutePath());
    } catch (const zk::Exception &e) {
        return refus(e.message());
    }
    if (liens.FRefuse)
        return refus(liens.raison(info.absolutePath()));
    const zk::TDescripteur fichier(::open(QFile::encodeName(QDir(liens.FChemin).filePath(info.fileName())).constData(),
                                          O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY));
    struct stat etat
    {};
    if (!fichier.estOuvert() || ::fstat(fichier.get(), &etat) != 0)
        return refus(errno == ENOENT  ? QStringLiteral("elle n'existe plus")
                     : errno == ELOOP ? QStringLiteral("ce n'est plus un fichier à vous, mais un lien symbolique")
                                      : zk::messageErreurSysteme(errno));
    // Another account's file is not hers, whatever it holds; on a share that shows one owner, only its
    // bytes tell, below.
    TNotesPersonnelles seule;
    seule.FCopieAilleurs = aCopie;
    if (!S_ISREG(etat.st_mode) ||
        auteurCopie(etat, aCopie.FChemin, seule, [&fichier](const zk::TEmpreinteOctets &aEmpreinte) {
            return zk::aLesOctets(fichier.get(), aEmpreinte);
        }).FGenre == zk::TAuteurCopie::TGenre::autreCompte)
        return refus(QStringLiteral("ce n'est plus un fichier à vous"));
    if (etat.st_size != aCopie.FEmpreinte.FTaille)
        return refus(QStringLiteral("elle a été remplacée ou modifiée depuis"));
    // Never more than a year may weigh, nor one byte beyond the size noted.
    if (aCopie.FEmpreinte.FTaille > zk::TLowLevelRead::TAILLE_MAXIMALE_FICHIER)
        return refus(QStringLiteral("elle est trop volumineuse pour être un fichier de données"));
    QFile lecture;
    if (!lecture.open(fichier.get(), QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
        return refus(lecture.errorString());
    QByteArray octets;
    try {
        octets = lecture.read(aCopie.FEmpreinte.FTaille + 1);
    } catch (const std::bad_alloc &) {
        return refus(zk::messageErreurSysteme(ENOMEM));
    }
    if (lecture.error() != QFileDevice::NoError)
        return refus(lecture.errorString());
    // The bytes she wrote, wherever they lie now: another inode holding them is still her year.
    if (zk::TEmpreinteOctets::de(octets) != aCopie.FEmpreinte)
        return refus(QStringLiteral("elle a été modifiée depuis"));
    relue.FOctets = std::move(octets);
    return relue;
}

TDonneesDepuisCopieAilleurs donneesDepuisCopieAilleurs(const QString &aCheminCompletFichier,
                                                       const TCopieAilleurs &aCopie, const TNotesPersonnelles &aNotes)
{
    TDonneesDepuisCopieAilleurs depuis;
    const QFileInfo donnees(aCheminCompletFichier);
    if (!donnees.exists())
        return depuis;
    if (aCopie.FDonneesConnues)
        depuis.FEnregistreesDepuis = !aCopie.FEmpreinteDonnees.estConnue() ||
                                     !zk::fichierALesOctets(aCheminCompletFichier, aCopie.FEmpreinteDonnees);
    else
        depuis.FEnregistreesDepuis = donnees.lastModified() > aCopie.FDate;
    if (!depuis.FEnregistreesDepuis)
        return depuis;
    depuis.FAuteur = auteurDerniereEcriture(aCheminCompletFichier, aNotes, &depuis.FEcriture);
    return depuis;
}

TReleveDemarrage releveDemarrage(const TEmplacementsFichiers &aEmplacements, const QByteArray &aTemoin)
{
    ZK_TRACE_ROUTINE("releveDemarrage");
    TReleveDemarrage releve;
    releve.FEmplacements = aEmplacements;
    releve.FSession =
        lisEtatSessionDuCompte(aEmplacements, renvoieEcrivainsDonnees(aEmplacements), &releve.FSuiviPasASoi);
    releve.FNotes = lisNotesPersonnelles(aEmplacements);
    releve.FTemoin = lisTemoin(aTemoin);
    noteSuiviDuCompte(releve);
    std::optional<TEtatSession> &session = releve.FSession;
    // A clean end removed the lock file, whose run is unknown: her record is all there is, unless
    // it says that her run did not end cleanly and the data file was written after it (another
    // account's run saved since: what her record names is older than the data file). Another
    // account's clean end that could not remove the file (a sticky folder keeps her file from
    // him) says no more of her record.
    const bool finPropreDUnAutre = releve.FTemoin && releve.FTemoin->FEtat == TTemoinSeance::TEtat::propre &&
                                   releve.FTemoin->FCompte >= 0 && releve.FTemoin->FCompte != ::geteuid();
    if (releve.FTemoin && (releve.FTemoin->FSeance.isEmpty() || finPropreDUnAutre)) {
        if (session && !session->FFinPropre && donneesEcritesApresSuivi(aEmplacements)) {
            ZK_TRACE(u"Le suivi de session précède le dernier enregistrement du fichier de données");
            releve.FSessionDepassee = std::move(session);
            session.reset();
        }
        releve.FTemoin.reset();
    }
    const bool propre = releve.FTemoin && releve.FTemoin->FEtat == TTemoinSeance::TEtat::propre;
    // The last run ended cleanly, whatever its record could keep of it.
    if (propre && session && !releve.FTemoin->FSeance.isEmpty() && session->FSeance == releve.FTemoin->FSeance)
        session->FFinPropre = true;
    // A record that is not the last run's, or that it could not keep up, says nothing of it.
    if (!suiviParle(session, releve.FTemoin)) {
        ZK_TRACE(u"Le suivi de session ne parle pas de la dernière séance", releve.FTemoin->FSeance);
        releve.FSuiviMuet = !propre;
        // Another account's run: what it changed is his.
        if (const qint64 compte = releve.FTemoin->FCompte; releve.FSuiviMuet && compte >= 0 && compte != ::geteuid())
            releve.FCompteSeance = zk::nommeCompte(static_cast<uid_t>(compte));
        session.reset();
    }
    for (zk::TDossierPrive &lieu : tousLesLieuxSecours(aEmplacements)) {
        const bool parmiSauvegardes = releve.FLieux.empty();
        TLieuReleve &l = releve.FLieux.emplace_back();
        // The backup folder as the user names it.
        l.FChemin = parmiSauvegardes ? renvoieRepertoireSauvegarde(aEmplacements) : lieu.chemin();
        l.FParmiSauvegardes = parmiSauvegardes;
        l.FLieu = std::move(lieu);
        l.FRaison = ouvreEtListe(l.FLieu, l.FDossier, l.FNoms);
        if (!l.FRaison.isEmpty())
            ZK_TRACE(u"Lieu des copies écarté", l.FRaison);
    }
    releve.FACote = listeACote(renvoieRepertoireDonnees(aEmplacements));
    releve.FRefus = lisSauvegardeRefusee(renvoieNomFichierIni(aEmplacements));
    return releve;
}

bool donneesDUneAutreAnnee(const QString &aCheminCompletFichier, const TReleveDemarrage &aReleve)
{
    return aReleve.FSession && aReleve.FSession->FEmpreinteDonnees.estConnue() &&
           QFileInfo(aCheminCompletFichier).isFile() &&
           !zk::fichierALesOctets(aCheminCompletFichier, aReleve.FSession->FEmpreinteDonnees);
}

TBilanDemarrage bilanDemarrage(const QString &aCheminCompletFichier, const TReleveDemarrage &aReleve)
{
    TBilanDemarrage bilan{renvoieSauvegardePlusRecente(aCheminCompletFichier, aReleve),
                          renvoieTravauxRefuses(aCheminCompletFichier, aReleve),
                          renvoieTravailPerdu(aCheminCompletFichier, aReleve)};
    if (bilan.FOffre)
        bilan.FOffre->FDonneesAutreAnnee = donneesDUneAutreAnnee(aCheminCompletFichier, aReleve);
    return bilan;
}

} // namespace thrx
