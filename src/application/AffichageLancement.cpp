#include "src/application/AffichageLancement.h"

#include "zk/BuildInfo.h"
#include "zk/src/FormatFrancais.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibrary>
#include <QLibraryInfo>
#include <QPluginLoader>
#include <QRegularExpression>
#include <QStaticPlugin>

#include <xcb/xcb.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace thrx {

namespace {

// What Qt's display platform modules declare themselves as.
const QLatin1String IID_PLATEFORME("org.qt-project.Qt.QPA.QPlatformIntegrationFactoryInterface.5.3");

// Whether the metadata of a module are those of a display platform answering aNom.
bool declarePlateforme(const QJsonObject &aMetaDonnees, const QString &aNom)
{
    if (aMetaDonnees.value(QLatin1String("IID")).toString() != IID_PLATEFORME)
        return false;
    const QJsonArray cles =
        aMetaDonnees.value(QLatin1String("MetaData")).toObject().value(QLatin1String("Keys")).toArray();
    for (const QJsonValue &cle : cles)
        if (cle.toString().compare(aNom, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// The libxcb status of a connection to aNom, tried then closed: 0 when it answers.
int erreurConnexionX(const QByteArray &aNom)
{
    // With the screen asked for, as Qt asks: a screen the server lacks fails too.
    int ecran = 0;
    xcb_connection_t *connexion = xcb_connect(aNom.constData(), &ecran);
    const int erreur = xcb_connection_has_error(connexion);
    xcb_disconnect(connexion);
    return erreur;
}

// "une seconde", "2,5 secondes": a bound in words, the French way (below 2, singular).
QString dureeEnSecondes(int aMs)
{
    if (aMs == 1000)
        return QStringLiteral("une seconde");
    const int decimales = aMs % 1000 == 0 ? 0 : aMs % 100 == 0 ? 1 : aMs % 10 == 0 ? 2 : 3;
    return QStringLiteral("%1 %2").arg(zk::formateDecimal(aMs / 1000.0, decimales),
                                       aMs < 2000 ? QStringLiteral("seconde") : QStringLiteral("secondes"));
}

// What is said of a server that has not answered within aDelaiMs, with how to give it longer.
QString raisonSansReponse(int aDelaiMs)
{
    const QString duree = dureeEnSecondes(aDelaiMs);
    if (aDelaiMs >= DELAI_MAX_SERVEUR_X_MS)
        return QStringLiteral("son serveur X n'a pas répondu en %1 (il est peut-être suspendu ou bloqué)").arg(duree);
    // Four times the default, or twice what was given, in whole seconds.
    const int plus =
        std::min(DELAI_MAX_SERVEUR_X_MS / 1000, std::max(4 * DELAI_REPONSE_SERVEUR_X_MS, 2 * aDelaiMs) / 1000);
    return QStringLiteral("son serveur X n'a pas répondu en %1 (il est peut-être suspendu ou bloqué\u00A0; sur une "
                          "liaison lente, donnez-lui plus de temps\u00A0: %2=%3 %4)")
        .arg(duree, QString::fromLatin1(VARIABLE_DELAI_X), QString::number(plus),
             QString::fromLatin1(zk::buildinfo::nomProgramme));
}

} // namespace

bool modulePlateformeTrouve(const QString &aNom, const QString &aDossierModules,
                            const QProcessEnvironment &aEnvironnement)
{
    for (const QStaticPlugin &statique : QPluginLoader::staticPlugins())
        if (declarePlateforme(statique.metaData(), aNom))
            return true;
    // The folders of modules, as the application object will list them.
    QStringList racines;
    for (const QString &d :
         aEnvironnement.value(QStringLiteral("QT_PLUGIN_PATH")).split(QDir::listSeparator(), Qt::SkipEmptyParts))
        racines << d;
    racines << QLibraryInfo::path(QLibraryInfo::PluginsPath)
            << QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
    QStringList dossiers;
    // The folder named for the platform modules is read first, with every folder of modules itself.
    if (!aDossierModules.isEmpty())
        dossiers << aDossierModules << racines;
    for (const QString &r : racines)
        dossiers << r + QStringLiteral("/platforms");
    for (const QString &dossier : dossiers) {
        const QDir d(dossier);
        for (const QFileInfo &f : d.entryInfoList(QDir::Files | QDir::NoDotAndDotDot)) {
            if (!QLibrary::isLibrary(f.fileName()))
                continue;
            // Its metadata only: the module is read, never loaded.
            const QPluginLoader module(f.absoluteFilePath());
            if (declarePlateforme(module.metaData(), aNom))
                return true;
        }
    }
    return false;
}

TAffichageLancement affichageLancement(const TOptionsAffichageQt &aOptionsQt, const QProcessEnvironment &aEnvironnement,
                                       const TModulePlateforme &aModule)
{
    const auto variable = [&aEnvironnement](const char *aNom) {
        return aEnvironnement.value(QString::fromLatin1(aNom));
    };
    TAffichageLancement affichage;
    affichage.FParOption = !aOptionsQt.FAffichageX.isEmpty();
    affichage.FNomX = affichage.FParOption ? aOptionsQt.FAffichageX : variable("DISPLAY");
    using N = TAffichageLancement::TNature;
    QString plateformes = variable("QT_QPA_PLATFORM");
    if (aOptionsQt.FPlateforme) {
        plateformes = *aOptionsQt.FPlateforme;
        affichage.FChoix = QStringLiteral("-platform");
    } else if (!plateformes.isEmpty()) {
        affichage.FChoix = QStringLiteral("QT_QPA_PLATFORM");
    } else {
        // Wherever a Wayland session is announced, Qt tries Wayland first.
        const bool wayland =
            !variable("WAYLAND_DISPLAY").isEmpty() || variable("XDG_SESSION_TYPE") == QLatin1String("wayland");
        plateformes = wayland ? QStringLiteral("wayland;xcb") : QStringLiteral("xcb");
    }
    const QString dossierModules =
        aOptionsQt.FDossierModules.isEmpty() ? variable("QT_QPA_PLATFORM_PLUGIN_PATH") : aOptionsQt.FDossierModules;
    // Each platform of the list with its own arguments ("xcb:...;offscreen"), tried in turn: one
    // without its module fails, X fails with its server, any other is Qt's business.
    bool x11 = false;
    for (const QString &essai : plateformes.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString nom = essai.section(QLatin1Char(':'), 0, 0, QString::SectionSkipEmpty).toLower();
        if (nom.isEmpty())
            continue;
        if (!aModule(nom, dossierModules, aEnvironnement))
            affichage.FSansModule << nom;
        else if (nom == QLatin1String("xcb"))
            x11 = true;
        else
            affichage.FNature = N::autre;
    }
    if (affichage.FNature == N::autre)
        return affichage;
    if (!x11)
        affichage.FNature = N::sansModule;
    else if (affichage.FNomX.isEmpty() && affichage.FChoix.isEmpty())
        affichage.FNature = N::aucun;
    else
        affichage.FNature = N::x11;
    return affichage;
}

TDelaiServeurX delaiServeurX(const QProcessEnvironment &aEnvironnement)
{
    TDelaiServeurX delai;
    const QString variable = QString::fromLatin1(VARIABLE_DELAI_X);
    if (!aEnvironnement.contains(variable))
        return delai;
    const QString valeur = aEnvironnement.value(variable);
    const QString texte = valeur.trimmed();
    // Digits, with a decimal comma or point: no sign, no exponent, no « inf ».
    static const QRegularExpression forme(QStringLiteral("^[0-9]+([.,][0-9]+)?$"));
    bool lu = forme.match(texte).hasMatch();
    const double ms = lu ? QString(texte).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&lu) * 1000 : 0.0;
    if (lu && ms <= DELAI_MAX_SERVEUR_X_MS && std::lround(ms) > 0) {
        delai.FMs = static_cast<int>(std::lround(ms));
        return delai;
    }
    const QString faute =
        texte.isEmpty() ? QStringLiteral("La variable %1 est vide").arg(variable)
                        : QStringLiteral("La valeur «\u00A0%1\u00A0» de la variable %2 n'est pas un nombre de secondes "
                                         "accepté")
                              .arg(valeur, variable);
    delai.FErreur = QStringLiteral("%1\u00A0: elle donne le temps laissé au serveur X pour répondre, plus de 0 et au "
                                   "plus %2 secondes (par exemple %3=20)")
                        .arg(faute, QString::number(DELAI_MAX_SERVEUR_X_MS / 1000), variable);
    return delai;
}

QString raisonServeurXInjoignable(const QString &aNom, int aDelaiMs)
{
    // An empty name would send the library to DISPLAY.
    if (aNom.isEmpty())
        return QStringLiteral("aucun affichage X n'est nommé");
    const QByteArray nom = aNom.toLocal8Bit();
    // Where no process can be made, nothing is tried: Qt's application object tries it.
    int tube[2];
    if (::pipe2(tube, O_CLOEXEC) != 0)
        return QString();
    // The child tells its status and ends; one that has not told it by the deadline is killed, and
    // the kernel takes back all it held. The bound runs from here: the fork is part of the wait.
    const QDeadlineTimer limite(aDelaiMs);
    const pid_t appelant = ::getpid();
    const pid_t enfant = ::fork();
    if (enfant < 0) {
        ::close(tube[0]);
        ::close(tube[1]);
        return QString();
    }
    if (enfant == 0) {
        ::close(tube[0]);
        // Ended with the thread that waits for it, by a signal that nothing blocks or ignores: a mask
        // and an ignored signal survive exec, so a launcher's would keep an alarm from ever ending
        // it. One whose caller went before this is no longer its child.
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != appelant)
            ::_exit(1);
        const int erreur = erreurConnexionX(nom);
        const bool ecrit = ::write(tube[1], &erreur, sizeof erreur) == static_cast<ssize_t>(sizeof erreur);
        ::_exit(ecrit ? 0 : 1);
    }
    ::close(tube[1]);
    int erreur = 0;
    bool repondu = false;
    bool expire = false;
    for (;;) {
        pollfd attente{tube[0], POLLIN, 0};
        const int pret = ::poll(&attente, 1, static_cast<int>(limite.remainingTime()));
        if (pret < 0 && errno == EINTR)
            continue;
        expire = pret == 0;
        if (pret > 0) {
            ssize_t lu = 0;
            do
                lu = ::read(tube[0], &erreur, sizeof erreur);
            while (lu < 0 && errno == EINTR);
            repondu = lu == static_cast<ssize_t>(sizeof erreur);
        }
        break;
    }
    ::close(tube[0]);
    if (!repondu)
        ::kill(enfant, SIGKILL);
    while (::waitpid(enfant, nullptr, 0) < 0 && errno == EINTR) {
    }
    if (expire)
        return raisonSansReponse(aDelaiMs);
    if (!repondu)
        return QStringLiteral("la connexion à son serveur X a échoué");
    switch (erreur) {
    case 0:
        return QString();
    case XCB_CONN_ERROR:
        return QStringLiteral("aucun serveur X n'y répond, ou il refuse ce compte");
    case XCB_CONN_CLOSED_PARSE_ERR:
        return QStringLiteral("ce n'est pas un nom d'affichage X");
    case XCB_CONN_CLOSED_INVALID_SCREEN:
        return QStringLiteral("son serveur X n'a pas cet écran");
    default:
        return QStringLiteral("la connexion à son serveur X a échoué (erreur %1 de libxcb)").arg(erreur);
    }
}

} // namespace thrx
