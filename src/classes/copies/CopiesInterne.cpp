/*
 * Opens the folders that copies of the data file are kept in, and builds or recognises the names
 * used there. Locations come from the caller's TEmplacementsFichiers, and nothing is kept between
 * calls. The two functions that open a folder for their caller throw a refusal as a zk::Exception,
 * while raisonDossierImprevisible returns it as text.
 */
#include "src/classes/copies/CopiesInterne.h"

#include "src/classes/copies/EmplacementsFichiers.h"
#include "zk/src/DossierPrive.h"
#include "zk/src/Exception.h"
#include "zk/src/MessagesSysteme.h"
#include "zk/src/ModesCreation.h"
#include "zk/src/RoutinesWindows.h"
#include "zk/src/classes/TFichierAtomique.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace thrx {

namespace {

// The folder of this data folder's own in the places that every data folder of the user shares
// begins so (stored copies lie there: never renamed).
const QString PREFIXE_DOSSIER_SECOURS = QStringLiteral("secours_");

} // namespace

bool estCopie(const QString &aNom, bool TDescriptionGenreCopie::*aPropriete)
{
    const TDescriptionGenreCopie *d = descriptionCopie(aNom);
    // A name that matches no kind has a null description and gives false; the member pointer lets
    // the caller choose which flag is read.
    return d && d->*aPropriete;
}

bool estTemporaireDesDonnees(const QString &aNom, const TEmplacementsFichiers &aEmplacements)
{
    const QString cible = zk::TFichierAtomique::cibleDuFichierTemporaire(aNom);
    return !cible.isEmpty() && cible == QFileInfo(renvoieNomFichierDonnees(aEmplacements)).fileName();
}

zk::TDossierOuvert ouvreRepertoireSauvegarde(const TEmplacementsFichiers &aEmplacements,
                                             zk::TCreationDossier aCreation)
{
    zk::TDossierOuvert dossier;
    if (const QString raison = renvoieLieuSauvegarde(aEmplacements).ouvre(aCreation, dossier); !raison.isEmpty())
        throw zk::Exception(raison);
    // Made again during the run: as the start makes it, the group's in a shared data folder.
    if (aCreation == zk::TCreationDossier::avec)
        zk::partageAvecLeGroupeDe(dossier.FDescripteur.get(), renvoieRepertoireDonnees(aEmplacements));
    return dossier;
}

QString copieSauvegarde(const QString &aCheminCompletFichier, const QString &aRepertoire,
                        const zk::TDossierOuvert &aDossier, const TEmplacementsFichiers &aEmplacements)
{
    // The reader that lecture() returns points back to source, so source has to outlive the write.
    const TSourceSauvegarde source(aCheminCompletFichier);
    return ecrisSauvegarde(source.lecture(), source.derniereEcriture(), aRepertoire, aDossier, aEmplacements);
}

zk::TDossierPrive lieuACoteDesDonnees(const TEmplacementsFichiers &aEmplacements)
{
    return {renvoieRepertoireDonnees(aEmplacements), QString(), renvoieEcrivainsDonnees(aEmplacements),
            zk::TLiensBase::suivis, groupeLecteurCopies(aEmplacements)};
}

zk::TDossierOuvert ouvreDossierDonnees(const TEmplacementsFichiers &aEmplacements)
{
    zk::TDossierOuvert dossier;
    if (const QString raison = lieuACoteDesDonnees(aEmplacements).ouvre(zk::TCreationDossier::sans, dossier);
        !raison.isEmpty())
        throw zk::Exception(raison);
    return dossier;
}

QString dossierSecoursPropre(const TEmplacementsFichiers &aEmplacements)
{
    const QFileInfo repertoire(renvoieRepertoireDonnees(aEmplacements));
    QString donnees = repertoire.canonicalFilePath();
    // canonicalFilePath is empty while the folder does not exist; the cleaned absolute path then
    // stands in, with links left unresolved.
    if (donnees.isEmpty())
        donnees = QDir::cleanPath(repertoire.absoluteFilePath());
    // Sixteen hex digits are the first 8 bytes of the hash. Changing the path's form, the hash or
    // the length would give another name, and copies already stored would no longer be found.
    return PREFIXE_DOSSIER_SECOURS +
           QString::fromLatin1(QCryptographicHash::hash(donnees.toUtf8(), QCryptographicHash::Sha256).toHex().left(16));
}

QString nomDossierTemporaire()
{
    return QStringLiteral("Horaxis-%1").arg(::geteuid());
}

bool estNomDossierImprevisible(const QString &aNom)
{
    // The final dash closes the user number: for user 100, "Horaxis-100-" does not match
    // "Horaxis-1000-aB3dE9".
    const QString prefixe = nomDossierTemporaire() + QLatin1Char('-');
    const QString suffixe = aNom.mid(prefixe.size());
    // isLetterOrNumber also accepts accented letters and other scripts, hence the limit to codes
    // below 128.
    return aNom.startsWith(prefixe) && suffixe.size() == 6 &&
           std::all_of(suffixe.cbegin(), suffixe.cend(),
                       [](QChar c) { return c.unicode() < 128 && c.isLetterOrNumber(); });
}

zk::TDossierPrive lieuImprevisible(const QString &aNom, const TEmplacementsFichiers &aEmplacements)
{
    // Two levels: the unpredictable folder first, then this data folder's own inside it, so that
    // several data folders can share the first.
    return {zk::renvoieDossierTemporaire(), aNom + QLatin1Char('/') + dossierSecoursPropre(aEmplacements)};
}

QString raisonDossierImprevisible(const QString &aNom)
{
    const zk::TDossierPrive dossier{zk::renvoieDossierTemporaire(), aNom};
    // The form is tested before anything is opened; a suffix of letters and digits leaves no room
    // for a slash.
    if (!estNomDossierImprevisible(aNom))
        return zk::raisonSurChemin(dossier.chemin(), QStringLiteral("ce n'est pas un dossier de copies de secours"));
    zk::TDossierOuvert ouvert;
    if (QString raison = dossier.ouvre(zk::TCreationDossier::sans, ouvert); !raison.isEmpty())
        return raison;
    struct stat etat{};
    if (::fstat(ouvert.FDescripteur.get(), &etat) != 0)
        return zk::raisonSurChemin(ouvert.FChemin, zk::messageErreurSysteme(errno));
    // The mask keeps the setuid, setgid and sticky bits, so 02700 is refused as 0750 is.
    if ((etat.st_mode & 07777) != 0700)
        return zk::raisonSurChemin(ouvert.FChemin, QStringLiteral("son mode n'est pas 0700"));
    return QString();
}

QStringList listeACote(const QString &aDossier)
{
    // On Unix, QDir::System adds FIFOs, sockets and broken links; a missing folder gives an empty
    // list.
    return QDir(aDossier).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

} // namespace thrx
