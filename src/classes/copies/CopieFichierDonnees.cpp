#include "src/classes/copies/CopieFichierDonnees.h"

#include "src/classes/CommandLine.h"
#include "src/classes/DonneesProgramme.h"
#include "src/classes/copies/ApercuDonnees.h"
#include "src/classes/copies/AuteurCopie.h"
#include "src/classes/copies/BackupFichierDonnees.h"
#include "src/classes/copies/CopiesGardees.h"
#include "src/classes/copies/GenresCopies.h"
#include "src/classes/copies/LectureCopies.h"
#include "src/classes/copies/LienDonnees.h"
#include "src/classes/copies/NotesPersonnelles.h"

#include "zk/src/DossierPrive.h"
#include "zk/src/Ecrivains.h"
#include "zk/src/Exception.h"
#include "zk/src/FichierASoi.h"
#include "zk/src/TextesComposes.h"
#include "zk/src/classes/TFichierAtomique.h"
#include "zk/src/classes/TLowLevelRead.h"
#include "zk/src/classes/TMonitoring.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace thrx {

namespace {

QString messageCopie(const QString &aSource, const QString &aCible, const QString &aRaison)
{
    return QStringLiteral("Impossible de copier le fichier \"%1\" vers \"%2\"\u00A0: %3")
        .arg(aSource, aCible, zk::suiteApresDeuxPoints(aRaison));
}

// aChemin is the data file aDonnees under another name (links included), or its very name. A link of
// another account on the data file's way leads to no data file of hers: only its name counts.
bool estFichierDonnees(const QString &aChemin, const QString &aDonnees)
{
    if (QFileInfo(aChemin).absoluteFilePath() == QFileInfo(aDonnees).absoluteFilePath())
        return true;
    if (lienAutreCompte(aDonnees))
        return false;
    const QString c1 = QFileInfo(aChemin).canonicalFilePath();
    const QString c2 = QFileInfo(aDonnees).canonicalFilePath();
    return !c1.isEmpty() && c1 == c2;
}

// How the data file's name is written over by a file she asked for there: through her own links
// (a data file kept elsewhere), and the name itself where a link of another account stands on
// the way, never the file it leads to.
zk::TLiensCible liensRemplacement(const QString &aDonnees)
{
    return lienAutreCompte(aDonnees) ? zk::TLiensCible::remplaces : zk::TLiensCible::aSoi;
}

void refuseFichierDonneesCommeSource(const QString &aSource, const TEmplacementsFichiers &aEmplacements)
{
    const QString donnees = renvoieNomFichierDonnees(aEmplacements);
    if (estFichierDonnees(aSource, donnees))
        throw zk::Exception(
            QStringLiteral("Le fichier \"%1\" est le fichier de données actuel\u00A0: il ne peut pas le remplacer.")
                .arg(aSource));
}

} // namespace

namespace {

// The whole source, bounded by the largest file the program reads; only her own links followed,
// their end opened without following anything more.
QByteArray lisFichierACopier(const QString &aSource, const QString &aCible)
{
    const zk::TLiensASoi liens = zk::suisLiensASoi(aSource);
    if (liens.FRefuse)
        throw zk::Exception(messageCopie(aSource, aCible, liens.raison(aSource)));
    QFile source;
    if (QFileInfo(liens.FChemin).isFile()) {
        const int fd =
            ::open(QFile::encodeName(liens.FChemin).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (fd >= 0 && !source.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
            ::close(fd);
    }
    if (!source.isOpen())
        throw zk::Exception(messageCopie(aSource, aCible, QStringLiteral("le fichier ne peut pas être lu")));
    const qint64 taille = source.size();
    if (taille > zk::TLowLevelRead::TAILLE_MAXIMALE_FICHIER)
        throw zk::Exception(messageCopie(aSource, aCible, QStringLiteral("le fichier est trop volumineux")));
    const QByteArray octets = source.read(taille + 1);
    if (source.error() != QFileDevice::NoError || octets.size() != taille)
        throw zk::Exception(messageCopie(aSource, aCible, QStringLiteral("lecture incomplète du fichier")));
    return octets;
}

// A data file that a sticky folder keeps from being replaced is written in place from aSource,
// which stays whole until the data file holds its bytes.
zk::TEcritureSurPlace depuisLaSource(const QString &aSource)
{
    return {[aSource](const QByteArray &) { return aSource; }, {}};
}

void ecrisCopie(const QString &aSource, const QString &aCible, const QByteArray &aOctets,
                const zk::TEcritureSurPlace &aSurPlace = {})
{
    try {
        zk::TFichierAtomique fichier(aCible, zk::TPermissionsFichier::conservees, liensRemplacement(aCible));
        fichier.permetEcritureSurPlace(aSurPlace);
        fichier.ecrire(aOctets);
        fichier.valider();
    } catch (const zk::Exception &e) {
        throw zk::Exception(messageCopie(aSource, aCible, e.message()));
    }
}

// aOctets over aCible: done once the rename is, even when the folder could not be synced
// after it (traced); a failure before that leaves aCible as it was.
void remplaceFichier(const QString &aSource, const QString &aCible, const QByteArray &aOctets)
{
    std::optional<zk::TFichierAtomique> fichier;
    try {
        fichier.emplace(aCible, zk::TPermissionsFichier::conservees, liensRemplacement(aCible));
        fichier->permetEcritureSurPlace(depuisLaSource(aSource));
        fichier->ecrire(aOctets);
        fichier->valider();
    } catch (const zk::Exception &e) {
        if (!fichier || !fichier->estValide())
            throw zk::Exception(messageCopie(aSource, aCible, e.message()));
        ZK_TRACE(u"Fichier remplacé, mais son dossier n'a pas pu être synchronisé", e.message());
    }
}

// The rotation that the copy kept before the replacement deferred: the data file is replaced,
// so a failure here only leaves a backup too many (traced).
void tourneApresRemplacement(const TEmplacementsFichiers &aEmplacements, const QStringList &aEpargnees)
{
    try {
        tourneSauvegardes(aEmplacements, aEpargnees);
    } catch (const zk::Exception &e) {
        ZK_TRACE(u"Rotation des sauvegardes impossible après le remplacement", e.message());
    }
}

} // namespace

std::vector<TSauvegardeRestaurable> listeSauvegardesRestaurables(const TEmplacementsFichiers &aEmplacements)
{
    std::vector<TSauvegardeRestaurable> liste;
    const QDir dossier(renvoieRepertoireSauvegarde(aEmplacements));
    if (!dossier.exists())
        return liste;
    // Sorted by name here, never in the folder's order; the extension matched exactly.
    const QFileInfoList fichiers =
        dossier.entryInfoList({QStringLiteral("*.") + QLatin1String(EXTENSION_FICHIER_DONNEES)},
                              QDir::Files | QDir::CaseSensitive, QDir::Name | QDir::Reversed);
    // Read once for the whole list: on a share that shows one owner, they say which copies are hers.
    const TNotesPersonnelles notes = lisNotesPersonnelles(aEmplacements);
    // Her backups folder given as the data folder itself: the data file is no copy to restore.
    const QFileInfo donnees(renvoieNomFichierDonnees(aEmplacements));
    for (const QFileInfo &f : fichiers) {
        if (f.absoluteFilePath() == donnees.absoluteFilePath() ||
            (!donnees.canonicalFilePath().isEmpty() && f.canonicalFilePath() == donnees.canonicalFilePath()))
            continue;
        // A damaged file kept before a restore is no backup to restore.
        if (const TDescriptionGenreCopie *d = descriptionCopie(f.fileName()); d && !d->FListeeParRestauration)
            continue;
        // What another user could have written is listed with the reason it is not restored.
        const QString raison = raisonSauvegardeNonSure(f.absoluteFilePath(), aEmplacements);
        if (!raison.isEmpty())
            ZK_TRACE(u"Sauvegarde non restaurable : un autre utilisateur pourrait l'avoir écrite", raison);
        // Whose it is, a link not followed: another account's file is never taken for hers.
        zk::TAuteurCopie auteur = zk::TAuteurCopie::soi();
        struct stat etat
        {};
        if (::lstat(QFile::encodeName(f.absoluteFilePath()).constData(), &etat) == 0)
            auteur = auteurCopie(etat, f.absoluteFilePath(), notes);
        const QDateTime prise = dateNomCopie(f.fileName());
        liste.push_back({f.absoluteFilePath(), f.lastModified(), prise.isValid() ? prise : f.lastModified(),
                         genreCopie(f.fileName()), raison, auteur});
    }
    // By when each was taken, whatever its kind's prefix; the name decides between two of a second.
    std::sort(liste.begin(), liste.end(), [](const TSauvegardeRestaurable &a, const TSauvegardeRestaurable &b) {
        if (a.FDatePrise != b.FDatePrise)
            return a.FDatePrise > b.FDatePrise;
        return QFileInfo(a.FChemin).fileName() > QFileInfo(b.FChemin).fileName();
    });
    return liste;
}

QString messageRestaurationNonFaite(const QString &aRaison)
{
    // "Impossible de ..." goes on the sentence: "... faite : impossible de ...".
    QString raison = zk::suiteApresDeuxPoints(aRaison.trimmed());
    if (!raison.isEmpty() && !raison.endsWith(QLatin1Char('.')))
        raison += QLatin1Char('.');
    return QStringLiteral("La restauration n'a pas été faite\u00A0: %1 Votre fichier de données est inchangé.").arg(raison);
}

QString raisonSauvegardeModifieeDepuisApercu()
{
    return QStringLiteral("la sauvegarde a changé depuis qu'elle vous a été montrée");
}

QString restaureFichierDonnees(const QString &aSauvegarde, const TEmplacementsFichiers &aEmplacements,
                               TModesFonctionnement aModeFonctionnement, const std::optional<QByteArray> &aOctetsMontres)
{
    ZK_TRACE_ROUTINE("restaureFichierDonnees");
    ZK_TRACE(u"fichierDeDonnees à restaurer", aSauvegarde);
    const QString donnees = renvoieNomFichierDonnees(aEmplacements);
    QString conserve;
    // Until the rename, every failure leaves the data file as it was, and says so.
    try {
        refuseFichierDonneesCommeSource(aSauvegarde, aEmplacements);
        // What another user could have written is never restored: the bytes written are those
        // read from the file as it was checked.
        const zk::TCopieRelue copie = relisCopieOfferte(aSauvegarde, aEmplacements, zk::TLectureOctets::avec);
        if (!copie.estSure())
            throw zk::Exception(copie.FRaison);
        if (aOctetsMontres && *aOctetsMontres != copie.FOctets)
            throw zk::Exception(raisonSauvegardeModifieeDepuisApercu());
        const QByteArray &octets = copie.FOctets;
        // The current file is kept first (among the backups, else where it may be read back),
        // so that a restore can itself be undone.
        conserve =
            conserveAvantRemplacement(donnees, aModeFonctionnement, TRemplacementPar::restauration, aEmplacements);
        ZK_TRACE(u"On écrase le fichier", donnees);
        remplaceFichier(aSauvegarde, donnees, octets);
    } catch (const zk::Exception &e) {
        throw zk::Exception(messageRestaurationNonFaite(e.message()));
    }
    tourneApresRemplacement(aEmplacements, {conserve, aSauvegarde});
    return conserve;
}

QString copieFichierDonneesVers(const TEmplacementsFichiers &aEmplacements, const QString &aRepertoire,
                                zk::TPlacement aPlacement)
{
    ZK_TRACE_ROUTINE("copieFichierDonneesVers");
    const QString donnees = renvoieNomFichierDonnees(aEmplacements);
    const QString cible = QDir(aRepertoire).filePath(QFileInfo(donnees).fileName());
    if (!QFileInfo(aRepertoire).isDir())
        throw zk::Exception(QStringLiteral("Le répertoire \"%1\" n'existe pas.").arg(aRepertoire));
    if (estFichierDonnees(cible, donnees))
        throw zk::Exception(messageCopie(donnees, cible, QStringLiteral("c'est le même fichier")));
    const QByteArray octets = lisFichierACopier(donnees, cible);
    try {
        zk::ecrisFichierPlace(cible, octets, aPlacement);
    } catch (const zk::Exception &e) {
        throw zk::Exception(messageCopie(donnees, cible, e.message()));
    }
    return cible;
}

QString messageFichierDonneesIncorrect(const QString &aChemin)
{
    return QStringLiteral("Le fichier \"%1\" n'est pas un fichier de données correct").arg(aChemin);
}

namespace {

// Named like the data file, or as a data file the program kept aside, and not the data file
// itself.
bool estNomFichierDonneesRecuperable(const QString &aChemin, const TEmplacementsFichiers &aEmplacements)
{
    const QString donnees = renvoieNomFichierDonnees(aEmplacements);
    const QString nom = QFileInfo(aChemin).fileName();
    const TDescriptionGenreCopie *genre = descriptionCopie(nom);
    if (nom != QFileInfo(donnees).fileName() && !(genre && genre->FRecuperable))
        return false;
    return !estFichierDonnees(aChemin, donnees);
}

// Once the data file holds it, a copy kept beside it that each start tells of as work not taken
// back goes: the start would tell of it as long as the backups stay refused.
void retireSiRepris(const QString &aSource, const TEmplacementsFichiers &aEmplacements)
{
    const QFileInfo source(aSource);
    const TDescriptionGenreCopie *genre = descriptionCopie(source.fileName());
    if (!genre || !genre->FAnnoncee || QDir(source.absolutePath()) != QDir(renvoieRepertoireDonnees(aEmplacements)))
        return;
    // Hers only, by the rule of whose a copy is, and the very file judged.
    if (const QString raison =
            effaceCopieASoi(zk::ouvreDossierTel(source.absolutePath()), source.fileName(), TNotesAuBesoin(aEmplacements));
        raison.isEmpty())
        ZK_TRACE(u"Fichier mis de côté repris, puis effacé", aSource);
    else
        ZK_TRACE(QStringLiteral("Impossible d'effacer le fichier repris \"%1\"").arg(aSource), raison);
}

} // namespace

bool estFichierDonneesRecuperable(const QString &aChemin, const TEmplacementsFichiers &aEmplacements)
{
    return estNomFichierDonneesRecuperable(aChemin, aEmplacements) && TApercuDonnees(aChemin).donneesLisibles();
}

QString recupereFichierDonnees(const QString &aSource, const TEmplacementsFichiers &aEmplacements,
                               TModesFonctionnement aModeFonctionnement)
{
    ZK_TRACE_ROUTINE("recupereFichierDonnees");
    const QString donnees = renvoieNomFichierDonnees(aEmplacements);
    if (!estNomFichierDonneesRecuperable(aSource, aEmplacements))
        throw zk::Exception(messageFichierDonneesIncorrect(aSource));
    // Read once: the bytes checked as a data file are those written.
    const QByteArray octets = lisFichierACopier(aSource, donnees);
    if (!TApercuDonnees(aSource, octets).donneesLisibles())
        throw zk::Exception(messageFichierDonneesIncorrect(aSource));
    const QString conserve =
        conserveAvantRemplacement(donnees, aModeFonctionnement, TRemplacementPar::recuperation, aEmplacements);
    ecrisCopie(aSource, donnees, octets, depuisLaSource(aSource));
    retireSiRepris(aSource, aEmplacements);
    tourneApresRemplacement(aEmplacements, {conserve, aSource});
    return conserve;
}

QString recupereOctets(const QString &aSource, const QByteArray &aOctets, const TEmplacementsFichiers &aEmplacements,
                       TModesFonctionnement aModeFonctionnement)
{
    ZK_TRACE_ROUTINE("recupereOctets");
    const QString donnees = renvoieNomFichierDonnees(aEmplacements);
    refuseFichierDonneesCommeSource(aSource, aEmplacements);
    if (!TApercuDonnees(aSource, aOctets).donneesLisibles())
        throw zk::Exception(messageFichierDonneesIncorrect(aSource));
    const QString conserve =
        conserveAvantRemplacement(donnees, aModeFonctionnement, TRemplacementPar::recuperation, aEmplacements);
    ecrisCopie(aSource, donnees, aOctets, depuisLaSource(aSource));
    tourneApresRemplacement(aEmplacements, {conserve});
    return conserve;
}

void sauveDonneesAvantCopie(TDonneesProgramme &aDonnees, const TEmplacementsFichiers &aEmplacements,
                            const TCommandLine *aCommandLine, TActionQuitterProgramme aActionQuitter)
{
    ZK_TRACE_ROUTINE("sauveDonneesAvantCopie");
    aDonnees.sauve(renvoieNomFichierDonnees(aEmplacements), DECALAGE_FICHIER_DONNEES, aActionQuitter,
                   TActionSauverDonnees::avec, TFichierBinaireActions{aCommandLine && aCommandLine->TracerActions},
                   DECALAGE_FICHIER_ACTIONS, aEmplacements);
}

TSauvegardeAvantCopie sauvegardeAvantCopieSansFenetre(TDonneesProgramme &aDonnees,
                                                      const TEmplacementsFichiers &aEmplacements,
                                                      const TCommandLine *aCommandLine)
{
    return [&aDonnees, &aEmplacements, aCommandLine](TActionQuitterProgramme aQuitter) {
        sauveDonneesAvantCopie(aDonnees, aEmplacements, aCommandLine, aQuitter);
        return true;
    };
}

} // namespace thrx
