#include "zk/src/RoutinesWindows.h"

#include "zk/src/FichierASoi.h"
#include "zk/src/MessagesSysteme.h"

#include "zk/BuildInfo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace zk {

namespace {

QString avecSeparateurFinal(const QString &aDossier)
{
    if (aDossier.isEmpty() || aDossier.endsWith(QLatin1Char('/')))
        return aDossier;
    return aDossier + QLatin1Char('/');
}

QString emplacement(QStandardPaths::StandardLocation aEmplacement)
{
    return avecSeparateurFinal(QStandardPaths::writableLocation(aEmplacement));
}

QString cheminExecutable()
{
    if (QCoreApplication::instance() != nullptr)
        return QCoreApplication::applicationFilePath();
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
}

} // namespace

QString renvoieDossierTelechargements()
{
    return emplacement(QStandardPaths::DownloadLocation);
}

QString renvoieDossierWindows()
{
    return qEnvironmentVariable("WINDIR");
}

QString renvoieDossierBureau()
{
    return emplacement(QStandardPaths::DesktopLocation);
}

QString renvoieDossierDocuments()
{
    return emplacement(QStandardPaths::DocumentsLocation);
}

QString renvoieDossierTemporaire()
{
    const QString canonique = QDir(QDir::tempPath()).canonicalPath();
    return avecSeparateurFinal(canonique.isEmpty() ? QDir::tempPath() : canonique);
}

QString renvoieDossierProgrammes()
{
    return QStringLiteral("/usr/");
}

QString renvoieDossierDonneesApplication()
{
    return emplacement(QStandardPaths::GenericDataLocation);
}

QString renvoieDossierExecutable()
{
    return avecSeparateurFinal(QFileInfo(cheminExecutable()).absolutePath());
}

QString renvoieVersionFichier(const QString &aFichier, bool aAvecBuild)
{
    if (!aFichier.isEmpty() &&
        QFileInfo(aFichier).canonicalFilePath() != QFileInfo(cheminExecutable()).canonicalFilePath())
        return QString();
    QString version = QStringLiteral("%1.%2.%3")
                          .arg(buildinfo::versionMajeure)
                          .arg(buildinfo::versionMineure)
                          .arg(buildinfo::versionPatch);
    if (aAvecBuild)
        version += QStringLiteral(".0");
    return version;
}

TVerrouFichier::TVerrouFichier(QString aChemin) : FChemin(std::move(aChemin))
{
    TFichierASoi fichier = ouvreFichierASoi(FChemin, O_RDWR | O_CREAT, 0600);
    if (!fichier.estOuvert()) {
        // What others put at the name is no lock of this run's, nor a file to write its witness in.
        if (fichier.FEtat == TOuvertureASoi::refuse) {
            FEtat = TEtatVerrou::tevRefuse;
            FRaison = QStringLiteral("Le fichier de verrou \"%1\" n'est pas le vôtre\u00A0: %2")
                          .arg(FChemin, fichier.FRaison);
        } else {
            FRaison = QStringLiteral("Le fichier de verrou %1 ne peut pas être ouvert\u00A0: %2")
                          .arg(FChemin, fichier.FRaison);
        }
        return;
    }
    int resultat;
    do {
        resultat = ::flock(fichier.FDescripteur.get(), LOCK_EX | LOCK_NB);
    } while (resultat != 0 && errno == EINTR);
    if (resultat == 0) {
        FDescripteur = std::move(fichier.FDescripteur);
        FEtat = TEtatVerrou::tevAcquis;
        FContenuPrecedent.resize(4096);
        ssize_t lus;
        do
            lus =
                ::pread(FDescripteur.get(), FContenuPrecedent.data(), static_cast<size_t>(FContenuPrecedent.size()), 0);
        while (lus < 0 && errno == EINTR);
        FContenuPrecedent.resize(lus > 0 ? lus : 0);
        return;
    }
    const int erreur = errno;
    // Only a live holder means another run; any other refusal is a fault of the file.
    if (erreur == EWOULDBLOCK) {
        FEtat = TEtatVerrou::tevTenuAilleurs;
        FRaison = QStringLiteral("Le fichier de verrou %1 est tenu par un autre programme en cours.").arg(FChemin);
    } else {
        FRaison = QStringLiteral("Le fichier de verrou %1 ne peut pas être verrouillé\u00A0: %2")
                      .arg(FChemin, messageErreurSysteme(erreur));
    }
}

bool TVerrouFichier::ecrisContenu(const QByteArray &aOctets) const
{
    if (!estAcquis())
        return false;
    ssize_t ecrits;
    do
        ecrits = ::pwrite(FDescripteur.get(), aOctets.constData(), static_cast<size_t>(aOctets.size()), 0);
    while (ecrits < 0 && errno == EINTR);
    return ecrits == aOctets.size() && ::ftruncate(FDescripteur.get(), aOctets.size()) == 0;
}

// Closing the descriptor releases the lock.
TVerrouFichier::~TVerrouFichier() = default;

std::unique_ptr<TVerrouFichier> creeMutex(const QString &aNom)
{
    QString dossier = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dossier.isEmpty())
        dossier = QDir::tempPath();
    return std::make_unique<TVerrouFichier>(avecSeparateurFinal(dossier) + aNom + QStringLiteral(".lock"));
}

TCommandeRedemarrage renvoieCommandeRedemarrage(const QString &aExecutable, const QStringList &aArguments)
{
    TCommandeRedemarrage commande;
    commande.programme = QStringLiteral("/bin/sh");
    commande.arguments = {QStringLiteral("-c"), QStringLiteral("sleep 3; exec \"$0\" \"$@\""), aExecutable};
    commande.arguments += aArguments;
    return commande;
}

bool redemarreProgramme()
{
    QCoreApplication *application = QCoreApplication::instance();
    if (application == nullptr)
        return false;
    const TCommandeRedemarrage commande =
        renvoieCommandeRedemarrage(QCoreApplication::applicationFilePath(), QCoreApplication::arguments().mid(1));
    QCoreApplication::processEvents();
    if (!QProcess::startDetached(commande.programme, commande.arguments, QDir::tempPath()))
        return false;
    QCoreApplication::processEvents();
    QCoreApplication::quit();
    return true;
}

} // namespace zk
