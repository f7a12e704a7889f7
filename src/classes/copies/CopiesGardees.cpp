#include "src/classes/copies/CopiesGardees.h"

#include "src/classes/copies/AuteurCopie.h"
#include "src/classes/copies/BackupFichierDonnees.h"
#include "src/classes/copies/CopiesInterne.h"
#include "src/classes/copies/EmplacementsFichiers.h"
#include "src/classes/copies/LienDonnees.h"
#include "src/classes/copies/NotesPersonnelles.h"
#include "zk/src/CopieEcrite.h"
#include "zk/src/Descripteur.h"
#include "zk/src/DossierPrive.h"
#include "zk/src/Exception.h"
#include "zk/src/Ecrivains.h"
#include "zk/src/FichierASoi.h"
#include "zk/src/MessagesSysteme.h"
#include "zk/src/RoutinesWindows.h"
#include "zk/src/classes/THorloge.h"
#include "zk/src/classes/TLowLevelRead.h"
#include "zk/src/classes/TMonitoring.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <utility>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>

namespace thrx {

namespace {

// Where a data file is kept before it is replaced, in this order: the backup folder, beside the
// data file, then the emergency copies' places of the user's own.
std::vector<zk::TDossierPrive> lieuxCopieAvantRemplacement(const TEmplacementsFichiers &aEmplacements)
{
    std::vector<zk::TDossierPrive> lieux{renvoieLieuSauvegarde(aEmplacements), lieuACoteDesDonnees(aEmplacements)};
    const QString sauvegardes = lieux.front().chemin();
    for (zk::TDossierPrive &lieu : renvoieLieuxSecours(aEmplacements))
        if (lieu.chemin() != sauvegardes)
            lieux.push_back(std::move(lieu));
    return lieux;
}

// The kind of copy a data file is kept as before a replacement: among the backups, a copy that
// the restore list names as what it is; elsewhere a file apart from the rotation (the only copy
// of what it held); kept as it is when it could not be read.
TGenreCopie genreCopieAvantRemplacement(bool aParmiSauvegardes, TModesFonctionnement aModeFonctionnement)
{
    if (!estModeNormal(aModeFonctionnement))
        return TGenreCopie::endommage;
    return aParmiSauvegardes ? TGenreCopie::avantRestauration : TGenreCopie::remplace;
}
// The same, told among the backups by what replaced it.
TGenreCopie genreCopieAvantRemplacement(bool aParmiSauvegardes, TModesFonctionnement aModeFonctionnement,
                                        TRemplacementPar aPar)
{
    const TGenreCopie genre = genreCopieAvantRemplacement(aParmiSauvegardes, aModeFonctionnement);
    return genre == TGenreCopie::avantRestauration && aPar == TRemplacementPar::recuperation
               ? TGenreCopie::avantRecuperation
               : genre;
}

// The name that copy will take in aDossier, as zk::ecrisCopie chooses it.
QString nomCopieAvantRemplacement(const zk::TDossierOuvert &aDossier, TGenreCopie aGenre,
                                  const QString &aCheminCompletFichier, const QDateTime &aDerniereEcriture,
                                  const TEmplacementsFichiers &aEmplacements)
{
    QFile source(aCheminCompletFichier);
    (void)source.open(QIODevice::ReadOnly);
    return zk::nomCopiePrevu(aDossier, renvoieNomsCopie(aGenre, aDerniereEcriture), source.handle(),
                             jugeAuteur(TNotesAuBesoin(aEmplacements)));
}

// Runs aDansLieu(folder opened, its path, among the backups) in the first place admitted that
// answers without failing; the backup folder's reason when none does.
template <typename F>
QString dansPremierLieuAdmis(const TEmplacementsFichiers &aEmplacements, F aDansLieu)
{
    QString raisonSauvegardes;
    bool parmiSauvegardes = true;
    for (const zk::TDossierPrive &lieu : lieuxCopieAvantRemplacement(aEmplacements)) {
        zk::TDossierOuvert dossier;
        QString raison = lieu.ouvre(zk::TCreationDossier::avec, dossier);
        if (raison.isEmpty()) {
            try {
                return aDansLieu(dossier, parmiSauvegardes ? renvoieRepertoireSauvegarde(aEmplacements) : lieu.chemin(),
                                 parmiSauvegardes);
            } catch (const zk::Exception &e) {
                raison = e.message();
            }
        }
        ZK_TRACE(u"Copie avant remplacement : lieu écarté", raison);
        if (parmiSauvegardes)
            raisonSauvegardes = raison;
        parmiSauvegardes = false;
    }
    throw zk::Exception(raisonSauvegardes);
}

// The data file she has just set aside as aNom of aDossier, noted as hers only when its bytes are:
// her last save's as her notes know them, or by the rule of whose a copy is (its owner, off a share
// that shows one owner). A colleague's year stays his, as it would on a folder with real owners.
void noteSiSesDonnees(const TEmplacementsFichiers &aEmplacements, const zk::TDossierOuvert &aDossier,
                      const QString &aNom)
{
    const zk::TCopieRelue relue =
        zk::relisCopie(aDossier, aNom, zk::TEcrivains::utilisateurCourant(), zk::TLectureOctets::avec,
                       zk::TLowLevelRead::TAILLE_MAXIMALE_FICHIER, jugeFichierDonnees(TNotesAuBesoin(aEmplacements)));
    if (const QString raison = relue.raisonPasASoi(); !raison.isEmpty()) {
        ZK_TRACE(u"Fichier de données mis de côté, non noté comme le sien", raison);
        return;
    }
    noteCopieASoi(aEmplacements, aDossier, aNom, relue.FVu, zk::TEmpreinteOctets::de(relue.FOctets));
}

} // namespace

QString renvoieCopieAvantRemplacement(const QString &aCheminCompletFichier, TModesFonctionnement aModeFonctionnement,
                                      TRemplacementPar aPar, const TEmplacementsFichiers &aEmplacements)
{
    const QFileInfo source(aCheminCompletFichier);
    if (!source.isFile() || lienAutreCompte(aCheminCompletFichier))
        return QString();
    const QDateTime date = source.lastModified();
    return dansPremierLieuAdmis(aEmplacements, [&](const zk::TDossierOuvert &aDossier, const QString &aRepertoire,
                                                   bool aParmiSauvegardes) {
        return aRepertoire + nomCopieAvantRemplacement(
                                 aDossier, genreCopieAvantRemplacement(aParmiSauvegardes, aModeFonctionnement, aPar),
                                 aCheminCompletFichier, date, aEmplacements);
    });
}

QString conserveAvantRemplacement(const QString &aCheminCompletFichier, TModesFonctionnement aModeFonctionnement,
                                  TRemplacementPar aPar, const TEmplacementsFichiers &aEmplacements)
{
    ZK_TRACE_ROUTINE("conserveAvantRemplacement");
    // A link of another account there holds nothing of hers, and nothing is read through it.
    if (!QFileInfo(aCheminCompletFichier).isFile() || lienAutreCompte(aCheminCompletFichier))
        return QString();
    return dansPremierLieuAdmis(aEmplacements, [&](const zk::TDossierOuvert &aDossier, const QString &aRepertoire,
                                                   bool aParmiSauvegardes) {
        // Kept apart from the rotation, under a name that says what it is: the only copy of what
        // the file held.
        const TSourceSauvegarde source(aCheminCompletFichier);
        const QString nom = ecrisCopieASoi(
            aEmplacements, TNotesAuBesoin(aEmplacements), aDossier,
            renvoieNomsCopie(genreCopieAvantRemplacement(aParmiSauvegardes, aModeFonctionnement, aPar),
                             source.derniereEcriture()),
            source.lecture(), source.derniereEcriture());
        ZK_TRACE(u"On conserve le fichier de données", aRepertoire + nom);
        return aRepertoire + nom;
    });
}

QString messageCopieHorsSauvegardes(const QString &aCopie, const TEmplacementsFichiers &aEmplacements)
{
    if (aCopie.isEmpty() ||
        QDir(QFileInfo(aCopie).absolutePath()) == QDir(renvoieRepertoireSauvegarde(aEmplacements)))
        return QString();
    const QString chemin = QDir::toNativeSeparators(aCopie);
    // « Récupérer » refuses a file it cannot read: it is named only for a readable one.
    QString message =
        estCopie(QFileInfo(aCopie).fileName(), &TDescriptionGenreCopie::FIllisible)
            ? QStringLiteral("Votre fichier de données précédent, illisible, est gardé tel quel dans le "
                             "fichier «\u00A0%1\u00A0».")
                  .arg(chemin)
            : QStringLiteral("Votre fichier de données précédent est gardé dans le fichier «\u00A0%1\u00A0», que "
                             "«\u00A0Récupérer un fichier de données\u00A0» (menu Fichier, Outils) peut reprendre.")
                  .arg(chemin);
    // Why, when the folder is refused; a write that failed there is in the trace.
    const QString raison = renvoieLieuSauvegarde(aEmplacements).raison(zk::TCreationDossier::sans);
    message += raison.isEmpty() ? QStringLiteral(" Il n'a pas pu être copié dans vos sauvegardes.")
                                : QStringLiteral(" Il n'a pas pu être copié dans vos sauvegardes, car leur dossier "
                                                 "n'est pas sûr\u00A0: %1")
                                      .arg(raison);
    return message;
}

QString messageFichierPlusRecentGarde(const QString &aCopie)
{
    return QStringLiteral("Votre fichier de données précédent, plus récent que ce qui l'a remplacé, est gardé dans le "
                          "fichier «\u00A0%1\u00A0»\u00A0: l'écran «\u00A0Restaurer un fichier de données sauvegardé "
                          "automatiquement\u00A0» (menu Fichier, Outils) le liste, et peut le restaurer.")
        .arg(QDir::toNativeSeparators(aCopie));
}

QString gardeFichierRemplace(const QString &aCheminCompletFichier, const TEmplacementsFichiers &aEmplacements)
{
    ZK_TRACE_ROUTINE("gardeFichierRemplace");
    if (!QFileInfo(aCheminCompletFichier).isFile())
        return QString();
    // Named by when it is taken: a file dated weeks ago would sort before her backups and go
    // at their next rotation, which never counts this kind anyway.
    const QDateTime prise = zk::THorloge::maintenant();
    return dansRepertoireSauvegarde(aEmplacements, TRotationSauvegardes::differee,
                                    [&](const QString &aRepertoire, const zk::TDossierOuvert &aDossier) {
                                        const TSourceSauvegarde source(aCheminCompletFichier);
                                        const QString nom = ecrisCopieASoi(
                                            aEmplacements, TNotesAuBesoin(aEmplacements), aDossier,
                                            renvoieNomsCopie(TGenreCopie::remplace, prise), source.lecture(),
                                            source.derniereEcriture());
                                        ZK_TRACE(u"Fichier présent gardé", aRepertoire + nom);
                                        return aRepertoire + nom;
                                    });
}

QString messageFichierRemplaceGarde(const QString &aCopie)
{
    return QStringLiteral(
               "Le fichier qui se trouvait à la place de votre fichier de données est gardé dans le "
               "fichier «\u00A0%1\u00A0», jusqu'à ce que vous le supprimiez\u00A0: l'écran «\u00A0Restaurer un fichier "
               "de données sauvegardé automatiquement\u00A0» (menu Fichier, Outils) le liste, et «\u00A0Récupérer "
               "un fichier de données\u00A0» peut le reprendre. Vos données vont maintenant le remplacer.")
        .arg(QDir::toNativeSeparators(aCopie));
}

QString metDeCoteFichierDonnees(const QString &aCheminCompletFichier, TModesFonctionnement aModeFonctionnement,
                                const TEmplacementsFichiers &aEmplacements)
{
    ZK_TRACE_ROUTINE("metDeCoteFichierDonnees");
    const QFileInfo fichier(aCheminCompletFichier);
    if (!fichier.exists() && !fichier.isSymLink())
        return QString();
    const zk::TDossierOuvert dossier = ouvreDossierDonnees(aEmplacements);
    // A link of another account is dated by itself, and named as a link: it holds no data file.
    struct stat lien
    {};
    const bool refuse = lienAutreCompte(aCheminCompletFichier) &&
                        ::lstat(QFile::encodeName(aCheminCompletFichier).constData(), &lien) == 0;
    const QString nom = zk::deplaceDansDossier(
        dossier, fichier.fileName(),
        renvoieNomsCopie(refuse ? TGenreCopie::lienRefuse : genreCopieAvantRemplacement(false, aModeFonctionnement),
                         refuse ? zk::derniereEcritureDe(lien) : fichier.lastModified()));
    ZK_TRACE(u"On garde le fichier de données", dossier.chemin(nom));
    // Her year kept aside by her hand, when its bytes are hers; a link set aside holds none.
    if (!refuse)
        noteSiSesDonnees(aEmplacements, dossier, nom);
    return dossier.chemin(nom);
}

QString messageFichierMisDeCote(const QString &aCopie)
{
    const QString chemin = QDir::toNativeSeparators(aCopie);
    if (estCopie(QFileInfo(aCopie).fileName(), &TDescriptionGenreCopie::FIllisible))
        return QStringLiteral("Votre fichier de données illisible n'a pas été effacé\u00A0: il est gardé tel quel "
                              "dans le fichier «\u00A0%1\u00A0». Le programme redémarre avec des données vides.")
            .arg(chemin);
    return QStringLiteral(
               "Votre fichier de données n'a pas été effacé\u00A0: il est gardé dans le fichier «\u00A0%1\u00A0», "
               "que «\u00A0Récupérer un fichier de données\u00A0» (menu Fichier, Outils) peut reprendre. Le "
               "programme redémarre avec des données vides.")
        .arg(chemin);
}

QString messageLienMisDeCote(const QString &aCopie, const zk::TLiensASoi &aLien, const QString &aFichier)
{
    return QStringLiteral(
               "À l'emplacement de votre fichier de données se trouvait %1. Il n'a pas été suivi\u00A0: il "
               "est gardé tel quel sous le nom «\u00A0%2\u00A0», et le fichier où il mène n'a été ni lu ni modifié. Le "
               "programme redémarre avec des données vides.")
        .arg(descriptionLienAutreCompte(aLien, aFichier), QDir::toNativeSeparators(aCopie));
}

QString renvoieNomFichierSecours(const QDateTime &aDateCopie)
{
    return renvoieNomCopie(TGenreCopie::secours, aDateCopie);
}

bool estNomFichierSecours(const QString &aNomFichier)
{
    return genreCopie(aNomFichier) == TGenreCopie::secours;
}

std::vector<zk::TDossierPrive> renvoieLieuxSecours(const TEmplacementsFichiers &aEmplacements)
{
    const QString propre = dossierSecoursPropre(aEmplacements);
    const QString etat = renvoieDossierEtat();
    // The backup folder lies beside the data file, as trusted as it, and may be a link to a
    // folder elsewhere; the other two are this user's alone. The temporary folder is
    // everybody's: only inside a folder of this user's own.
    return {renvoieLieuSauvegarde(aEmplacements),
            {etat, QStringLiteral("Horaxis/") + propre},
            {zk::renvoieDossierTemporaire(), nomDossierTemporaire() + QLatin1Char('/') + propre}};
}

QString creeLieuSecoursImprevisible(const TEmplacementsFichiers &aEmplacements, zk::TDossierPrive &aLieu,
                                    zk::TDossierOuvert &aDossier)
{
    ZK_TRACE_ROUTINE("creeLieuSecoursImprevisible");
    const QString temporaire = zk::renvoieDossierTemporaire();
    QByteArray modele = QFile::encodeName(temporaire + nomDossierTemporaire() + QStringLiteral("-XXXXXX"));
    if (!::mkdtemp(modele.data()))
        return zk::raisonSurChemin(temporaire, zk::messageErreurSysteme(errno));
    const QString nom = QFileInfo(QFile::decodeName(modele)).fileName();
    ZK_TRACE(u"Nouveau dossier pour la copie de secours", temporaire + nom);
    // Used as the start will read it: opened from the temporary folder, then checked.
    if (QString raison = raisonDossierImprevisible(nom); !raison.isEmpty())
        return raison;
    aLieu = lieuImprevisible(nom, aEmplacements);
    return aLieu.ouvre(zk::TCreationDossier::avec, aDossier);
}

std::vector<zk::TDossierPrive> renvoieLieuxSecoursImprevisibles(const TEmplacementsFichiers &aEmplacements)
{
    std::vector<zk::TDossierPrive> lieux;
    // Names only, no look at each entry: the temporary folder is everybody's and may hold
    // thousands of them. Each one of the form is checked below.
    const QString temporaire = zk::renvoieDossierTemporaire();
    const zk::TDossierOuvert dossier{
        zk::TDescripteur(::open(QFile::encodeName(temporaire).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)),
        temporaire};
    if (!dossier.FDescripteur.estOuvert()) {
        ZK_TRACE(u"Dossier temporaire illisible", zk::raisonSurChemin(temporaire, zk::messageErreurSysteme(errno)));
        return lieux;
    }
    QStringList noms;
    try {
        noms = zk::listeDossierOuvert(dossier);
    } catch (const zk::Exception &e) {
        ZK_TRACE(u"Dossier temporaire illisible", e.message());
        return lieux;
    }
    const QString prefixe = nomDossierTemporaire() + QLatin1Char('-');
    noms.removeIf([&prefixe](const QString &aNom) { return !aNom.startsWith(prefixe); });
    std::sort(noms.begin(), noms.end());
    for (const QString &nom : noms) {
        if (const QString raison = raisonDossierImprevisible(nom); !raison.isEmpty()) {
            ZK_TRACE(u"Dossier de copies de secours ignoré", raison);
            continue;
        }
        lieux.push_back(lieuImprevisible(nom, aEmplacements));
    }
    return lieux;
}

} // namespace thrx
