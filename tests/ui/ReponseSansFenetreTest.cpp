// What the program answers before its application object: the version and the help, with or
// without a display, and their output that cannot be written; without a display it can reach (none
// named, platforms whose modules Qt lacks, or an X server that does not answer, frozen ones
// included, or slow ones within the bound HORAXIS_DELAI_X gives), a line it does not understand, a
// bound it cannot read, and that it needs a graphical session. Then the real
// program, started with no display at all, a dead one, a frozen one or a closed Wayland session's.
#include "src/application/ExecutionProgramme.h"

#include "tests/support/EcheancesTest.h"
#include "tests/support/ProcessusEnfant.h"
#include "tests/support/TestSupport.h"

#include "zk/BuildInfo.h"
#include "zk/src/classes/TAleatoire.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <optional>
#include <poll.h>
#include <string_view>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

const QString VERSION = QStringLiteral("Horaxis %1\n").arg(QString::fromLatin1(zk::buildinfo::versionTexte));
const QString SANS_SESSION = QStringLiteral("le programme a besoin d'une session graphique");
const QString SANS_SERVEUR_X = QStringLiteral("aucun serveur X n'y répond");

QProcessEnvironment environnement(const QStringList &aVariables)
{
    QProcessEnvironment e;
    for (const QString &v : aVariables)
        e.insert(v.section(QLatin1Char('='), 0, 0), v.section(QLatin1Char('='), 1));
    return e;
}

// An X display that no server serves here, from aDepuis on: neither its socket (a file in
// /tmp/.X11-unix, or the abstract one that /proc/net/unix lists) nor its lock file.
QString affichageLibre(int aDepuis = 57)
{
    QFile sockets(QStringLiteral("/proc/net/unix"));
    const QByteArray ecoutes = sockets.open(QIODevice::ReadOnly) ? sockets.readAll() : QByteArray();
    for (int n = aDepuis;; ++n) {
        const QString socket = QStringLiteral("/tmp/.X11-unix/X%1").arg(n);
        if (!QFileInfo::exists(socket) && !QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(n)) &&
            !ecoutes.contains(QFile::encodeName(socket) + '\n'))
            return QStringLiteral(":%1").arg(n);
    }
}

// An Xvfb of its own on a free display from aDepuis on, answering once started (raison() says why
// not); frozen on demand (SIGSTOP), as a server that takes connections and never answers; thawed
// and ended with the test.
class ServeurXvfb
{
public:
    explicit ServeurXvfb(int aDepuis = 58) : FAffichage(affichageLibre(aDepuis))
    {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (xvfb.isEmpty()) {
            FRaison = QStringLiteral("Xvfb n'est pas installé (scripts/install-deps l'installe)");
            return;
        }
        FServeur.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // -noreset: a server that resets at its last client's end refuses the next one meanwhile.
        FServeur.start(xvfb,
                       {FAffichage, QStringLiteral("-noreset"), QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                        QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("320x240x24")});
        if (!FServeur.waitForStarted(testsupport::ProcessusEnfant::DELAI_MS)) {
            FRaison = QStringLiteral("Xvfb ne démarre pas");
            return;
        }
        // Its socket is ready when it answers.
        const QDeadlineTimer limite = testsupport::EcheancesTest::limite(testsupport::ProcessusEnfant::DELAI_MS);
        FRaison = thrx::raisonServeurXInjoignable(FAffichage);
        while (!FRaison.isEmpty() && !limite.hasExpired() && FServeur.state() == QProcess::Running) {
            QThread::msleep(50);
            FRaison = thrx::raisonServeurXInjoignable(FAffichage);
        }
    }
    ~ServeurXvfb()
    {
        if (FServeur.state() == QProcess::NotRunning)
            return;
        degele();
        FServeur.terminate();
        if (!FServeur.waitForFinished(testsupport::ProcessusEnfant::DELAI_MS))
            FServeur.kill();
    }
    ServeurXvfb(const ServeurXvfb &) = delete;
    ServeurXvfb &operator=(const ServeurXvfb &) = delete;

    const QString &affichage() const { return FAffichage; }
    const QString &raison() const { return FRaison; }
    // False when the server is no longer running: nothing is signalled then.
    bool gele() { return testsupport::signaleEnfant(FServeur.processId(), SIGSTOP); }
    bool degele() { return testsupport::signaleEnfant(FServeur.processId(), SIGCONT); }

private:
    QString FAffichage;
    QString FRaison;
    QProcess FServeur;
};

// An X server of its own on a free display from aDepuis on (its abstract socket, which libxcb tries
// first): it answers each connection's setup with one screen aRetardMs after taking it, as a server
// reached over a slow link. Its thread serves while the test waits on the trial; raison() says why
// it could not listen.
class ServeurXLent
{
public:
    explicit ServeurXLent(int aRetardMs, int aDepuis = 80) : FRetardMs(aRetardMs)
    {
        if (::pipe2(FArret, O_CLOEXEC) != 0) {
            FRaison = QStringLiteral("pas de tube");
            return;
        }
        // The display is taken by the bind: another run may take the same free one meanwhile.
        for (int essais = 0; essais < 20 && FEcoute < 0; ++essais) {
            FAffichage = affichageLibre(aDepuis);
            aDepuis = FAffichage.mid(1).toInt() + 1;
            const QByteArray nom = QByteArrayLiteral("/tmp/.X11-unix/X") + FAffichage.mid(1).toLatin1();
            sockaddr_un adresse{};
            adresse.sun_family = AF_UNIX;
            // sun_path[0] stays 0: the abstract name, no file.
            std::memcpy(adresse.sun_path + 1, nom.constData(), static_cast<std::size_t>(nom.size()));
            const auto taille = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + nom.size());
            FEcoute = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
            if (FEcoute >= 0 && (::bind(FEcoute, reinterpret_cast<const sockaddr *>(&adresse), taille) != 0 ||
                                 ::listen(FEcoute, 16) != 0)) {
                FRaison = QString::fromLocal8Bit(std::strerror(errno));
                ::close(FEcoute);
                FEcoute = -1;
            }
        }
        if (FEcoute < 0)
            return;
        FRaison.clear();
        FFil = std::thread([this] { sert(); });
    }
    ~ServeurXLent()
    {
        if (FFil.joinable()) {
            const char fin = 0;
            (void)!::write(FArret[1], &fin, 1);
            FFil.join();
        }
        for (const int d : {FEcoute, FArret[0], FArret[1]})
            if (d >= 0)
                ::close(d);
    }
    ServeurXLent(const ServeurXLent &) = delete;
    ServeurXLent &operator=(const ServeurXLent &) = delete;

    const QString &affichage() const { return FAffichage; }
    const QString &raison() const { return FRaison; }

private:
    // The setup's answer, in this machine's byte order, which libxcb asks for: protocol 11, one
    // screen, no format, no vendor.
    static QByteArray accueil()
    {
        xcb_setup_t accueil{};
        accueil.status = 1;
        accueil.protocol_major_version = 11;
        accueil.length = (sizeof(xcb_setup_t) + sizeof(xcb_screen_t) - 8) / 4;
        accueil.resource_id_base = 0x00200000;
        accueil.resource_id_mask = 0x001fffff;
        accueil.maximum_request_length = 0xffff;
        accueil.roots_len = 1;
        accueil.bitmap_format_scanline_unit = 32;
        accueil.bitmap_format_scanline_pad = 32;
        accueil.min_keycode = 8;
        accueil.max_keycode = 255;
        xcb_screen_t ecran{};
        ecran.root = 0x100;
        ecran.width_in_pixels = 320;
        ecran.height_in_pixels = 240;
        ecran.root_depth = 24;
        return QByteArray(reinterpret_cast<const char *>(&accueil), sizeof accueil) +
               QByteArray(reinterpret_cast<const char *>(&ecran), sizeof ecran);
    }

    void sert()
    {
        struct Connexion
        {
            int FDescripteur;
            QDeadlineTimer FReponse;
        };
        std::vector<Connexion> enAttente;
        // Answered, kept open to the end: a close with the client's request unread would reset it.
        std::vector<int> repondues;
        const QByteArray reponse = accueil();
        for (;;) {
            qint64 prochaine = -1;
            for (const Connexion &c : enAttente)
                prochaine =
                    prochaine < 0 ? c.FReponse.remainingTime() : std::min(prochaine, c.FReponse.remainingTime());
            pollfd attentes[2] = {{FArret[0], POLLIN, 0}, {FEcoute, POLLIN, 0}};
            if (::poll(attentes, 2, static_cast<int>(prochaine)) < 0 && errno != EINTR)
                break;
            if (attentes[0].revents != 0)
                break;
            if ((attentes[1].revents & POLLIN) != 0) {
                const int d = ::accept4(FEcoute, nullptr, nullptr, SOCK_CLOEXEC);
                if (d >= 0)
                    enAttente.push_back({d, QDeadlineTimer(FRetardMs)});
            }
            for (auto c = enAttente.begin(); c != enAttente.end();) {
                if (!c->FReponse.hasExpired()) {
                    ++c;
                    continue;
                }
                // A client killed meanwhile is no failure of the server.
                (void)::send(c->FDescripteur, reponse.constData(), static_cast<std::size_t>(reponse.size()),
                             MSG_NOSIGNAL);
                repondues.push_back(c->FDescripteur);
                c = enAttente.erase(c);
            }
        }
        for (const Connexion &c : enAttente)
            ::close(c.FDescripteur);
        for (const int d : repondues)
            ::close(d);
    }

    int FRetardMs;
    QString FAffichage;
    QString FRaison = QStringLiteral("aucun affichage libre");
    int FEcoute = -1;
    int FArret[2] = {-1, -1};
    std::thread FFil;
};

// The trial of the X server aAffichage with the bound aDelaiMs, run in a child of the test that is
// waited on for that bound and a loaded machine's grace: a trial that outlives its bound fails the
// test by name (aQuoi) at that wait's end, its child killed with the trial's own process, instead of
// holding the suite until CTest's limit. Empty when it failed so.
std::optional<QString> essaiBorne(const QString &aAffichage, int aDelaiMs, const std::string &aQuoi)
{
    int tube[2];
    if (::pipe2(tube, O_CLOEXEC) != 0) {
        ADD_FAILURE() << aQuoi << " : pas de tube";
        return std::nullopt;
    }
    const pid_t enfant = ::fork();
    if (enfant < 0) {
        ::close(tube[0]);
        ::close(tube[1]);
        ADD_FAILURE() << aQuoi << " : pas de processus";
        return std::nullopt;
    }
    if (enfant == 0) {
        // Its answer, its length first, then its end: nothing of the test's runs here.
        ::close(tube[0]);
        const QByteArray raison = thrx::raisonServeurXInjoignable(aAffichage, aDelaiMs).toUtf8();
        const auto taille = static_cast<std::uint32_t>(raison.size());
        const bool ecrit = ::write(tube[1], &taille, sizeof taille) == static_cast<ssize_t>(sizeof taille) &&
                           ::write(tube[1], raison.constData(), taille) == static_cast<ssize_t>(taille);
        ::_exit(ecrit ? 0 : 1);
    }
    ::close(tube[1]);
    const int etat = testsupport::attendsFinEnfant(enfant, aQuoi, aDelaiMs + 5000);
    std::optional<QString> raison;
    if (etat != -1 && (!WIFEXITED(etat) || WEXITSTATUS(etat) != 0)) {
        ADD_FAILURE() << aQuoi << " : fin anormale (état " << etat << ")";
    } else if (etat != -1) {
        // Written whole before its end: the pipe holds it.
        std::uint32_t taille = 0;
        QByteArray lue;
        if (::read(tube[0], &taille, sizeof taille) == static_cast<ssize_t>(sizeof taille)) {
            lue.resize(static_cast<qsizetype>(taille));
            if (::read(tube[0], lue.data(), taille) == static_cast<ssize_t>(taille))
                raison = QString::fromUtf8(lue);
        }
        if (!raison)
            ADD_FAILURE() << aQuoi << " : réponse illisible";
    }
    ::close(tube[0]);
    return raison;
}

// The environment of the program as a console gives it: nothing of the test's but the sanitizers'
// options.
QProcessEnvironment environnementProgramme(const QString &aMaison, const QStringList &aVariables)
{
    QProcessEnvironment e = environnement(QStringList{"PATH=/usr/bin:/bin", "HOME=" + aMaison} + aVariables);
    for (const char *v : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"})
        if (qEnvironmentVariableIsSet(v))
            e.insert(QLatin1String(v), qEnvironmentVariable(v));
    return e;
}

// Why Qt's Wayland module makes a row that needs none meaningless here, empty where it lacks it.
QString raisonModuleWayland()
{
    return thrx::modulePlateformeTrouve(QStringLiteral("wayland"), QString(), QProcessEnvironment::systemEnvironment())
               ? QStringLiteral("Qt a ici un module pour Wayland (qt6-wayland)")
               : QString();
}

} // namespace

TEST(ReponseSansFenetre, VersionAideEtAffichage)
{
    struct Cas
    {
        const char *nom;
        QStringList arguments;
        QStringList variables;
        std::optional<int> code; // none: the run goes on to its window
        QString sortieDebut;
        QString erreursContient;
        // The platforms whose modules Qt finds, each anywhere or only in the folder named after
        // « @ » (-platformpluginpath, QT_QPA_PLATFORM_PLUGIN_PATH).
        QStringList modules = {"xcb", "offscreen"};
    };
    const QString inconnue =
        QStringLiteral("Horaxis\u00A0: Option inconnue\u00A0: -zz\n«\u00A0Horaxis --help\u00A0» liste les options.\n");
    // :0 answers, :57 does not (below).
    const QString mort = QStringLiteral("«\u00A0:57\u00A0»\nque nomme DISPLAY\u00A0: ") + SANS_SERVEUR_X;
    const QStringList avecWayland{"xcb", "offscreen", "wayland"};
    const QString sansWayland =
        QStringLiteral("Qt n'a pas ici de module pour la plateforme «\u00A0wayland\u00A0»\n(le paquet "
                       "qt6-wayland apporte celui de Wayland)");
    const QString waylandSansX =
        QStringLiteral("WAYLAND_DISPLAY ou XDG_SESSION_TYPE annonce une session Wayland, mais ") + sansWayland +
        QStringLiteral("\u00A0;\nDISPLAY ne nomme aucun affichage X");
    const QString waylandPuisXMort = mort +
                                     QStringLiteral(", ou il refuse ce compte.\nAucune autre plateforme ne "
                                                    "s'ouvre\u00A0: ") +
                                     sansWayland;
    const std::vector<Cas> cas{
        {"version sans affichage", {"--version"}, {}, 0, VERSION, {}},
        {"version à un tiret", {"-version"}, {}, 0, VERSION, {}},
        {"version avec affichage", {"--version"}, {"DISPLAY=:0"}, 0, VERSION, {}},
        {"version, l'affichage mort", {"--version"}, {"DISPLAY=:57"}, 0, VERSION, {}},
        {"version après une option de Qt", {"-style", "Fusion", "--version"}, {}, 0, VERSION, {}},
        {"aide sans affichage", {"--help"}, {}, 0, "Utilisation\u00A0: Horaxis [options]\n", {}},
        {"aide par son alias, sous Wayland", {"-h"}, {"WAYLAND_DISPLAY=wayland-0"}, 0, "Utilisation\u00A0:", {}},
        {"version, Wayland sans module", {"--version"}, {"WAYLAND_DISPLAY=wayland-0"}, 0, VERSION, {}},
        // -v is the viewer: a run, which needs a display.
        {"-v sans affichage", {"-v"}, {}, 1, {}, SANS_SESSION},
        {"rien sans affichage", {}, {"HOME=/tmp"}, 1, {}, SANS_SESSION},
        {"DISPLAY vide", {}, {"DISPLAY=", "WAYLAND_DISPLAY="}, 1, {}, SANS_SESSION},
        {"DISPLAY", {"-v"}, {"DISPLAY=:0"}, std::nullopt, {}, {}},
        {"WAYLAND_DISPLAY", {}, {"WAYLAND_DISPLAY=wayland-0"}, std::nullopt, {}, {}, avecWayland},
        {"QT_QPA_PLATFORM", {}, {"QT_QPA_PLATFORM=offscreen"}, std::nullopt, {}, {}},
        {"-platform", {"-platform", "offscreen", "-l"}, {}, std::nullopt, {}, {}},
        {"option inconnue sans affichage", {"-zz"}, {}, 2, {}, inconnue},
        {"valeur manquante sans affichage", {"-rr"}, {}, 2, {}, "Il manque la valeur de l'option -rr"},
        {"valeur après --help", {"--help=x"}, {}, 2, {}, "L'option --help ne prend pas de valeur\u00A0: --help=x\n"},
        {"argument vide", {""}, {}, 2, {}, "Horaxis\u00A0: Argument vide inattendu\n"},
        // With a display, the run says it in a box too (executeProgramme).
        {"option inconnue avec affichage", {"-zz"}, {"DISPLAY=:0"}, std::nullopt, {}, {}},
        // An X server that does not answer is no display: Qt's application object would abort.
        {"DISPLAY mort", {}, {"DISPLAY=:57"}, 1, {}, mort},
        {"DISPLAY mort, option inconnue", {"-zz"}, {"DISPLAY=:57"}, 2, {}, inconnue},
        {"-display vivant sans DISPLAY", {"-display", ":0"}, {}, std::nullopt, {}, {}},
        {"-display mort, DISPLAY vivant",
         {"-display", ":57", "-l"},
         {"DISPLAY=:0"},
         1,
         {},
         "«\u00A0:57\u00A0»\nque nomme l'option -display"},
        {"--display mort", {"--display", ":57"}, {}, 1, {}, "«\u00A0:57\u00A0»\nque nomme l'option -display"},
        {"DISPLAY mort, -platform xcb", {"-platform", "xcb"}, {"DISPLAY=:57"}, 1, {}, mort},
        {"DISPLAY mort, QT_QPA_PLATFORM=xcb", {}, {"DISPLAY=:57", "QT_QPA_PLATFORM=xcb"}, 1, {}, mort},
        {"xcb sans affichage nommé", {}, {"QT_QPA_PLATFORM=xcb"}, 1, {}, "ni DISPLAY ni l'option -display"},
        // Another platform than X, or one that Qt may try before X: its own business, as before.
        {"DISPLAY mort, offscreen", {}, {"DISPLAY=:57", "QT_QPA_PLATFORM=offscreen"}, std::nullopt, {}, {}},
        {"DISPLAY mort, -platform offscreen",
         {"-platform", "offscreen"},
         {"DISPLAY=:57", "QT_QPA_PLATFORM=xcb"},
         std::nullopt,
         {},
         {}},
        {"DISPLAY mort, Wayland puis X",
         {},
         {"DISPLAY=:57", "QT_QPA_PLATFORM=wayland;xcb"},
         std::nullopt,
         {},
         {},
         avecWayland},
        {"DISPLAY mort, WAYLAND_DISPLAY",
         {},
         {"DISPLAY=:57", "WAYLAND_DISPLAY=wayland-0"},
         std::nullopt,
         {},
         {},
         avecWayland},
        {"DISPLAY mort, session Wayland",
         {},
         {"DISPLAY=:57", "XDG_SESSION_TYPE=wayland"},
         std::nullopt,
         {},
         {},
         avecWayland},
        {"DISPLAY mort, X puis offscreen", {}, {"DISPLAY=:57", "QT_QPA_PLATFORM=xcb;offscreen"}, std::nullopt, {}, {}},
        // A platform whose module Qt lacks fails for sure, and Qt goes on to the next: the Wayland
        // session that a closed one's variables announce, where the package brings no Wayland module.
        {"WAYLAND_DISPLAY sans module", {}, {"WAYLAND_DISPLAY=wayland-0"}, 1, {}, waylandSansX},
        {"session Wayland sans module", {}, {"XDG_SESSION_TYPE=wayland"}, 1, {}, waylandSansX},
        {"DISPLAY mort, WAYLAND_DISPLAY sans module",
         {},
         {"DISPLAY=:57", "WAYLAND_DISPLAY=wayland-0"},
         1,
         {},
         waylandPuisXMort},
        {"DISPLAY mort, session Wayland sans module",
         {},
         {"DISPLAY=:57", "XDG_SESSION_TYPE=wayland"},
         1,
         {},
         waylandPuisXMort},
        {"DISPLAY mort, Wayland puis X sans module",
         {},
         {"DISPLAY=:57", "QT_QPA_PLATFORM=wayland;xcb"},
         1,
         {},
         waylandPuisXMort},
        {"DISPLAY vivant, WAYLAND_DISPLAY sans module",
         {},
         {"DISPLAY=:0", "WAYLAND_DISPLAY=wayland-0"},
         std::nullopt,
         {},
         {}},
        {"WAYLAND_DISPLAY, module du dossier de -platformpluginpath",
         {"-platformpluginpath", "/opt/qt"},
         {"WAYLAND_DISPLAY=wayland-0"},
         std::nullopt,
         {},
         {},
         {"xcb", "wayland@/opt/qt"}},
        {"WAYLAND_DISPLAY, module du dossier de QT_QPA_PLATFORM_PLUGIN_PATH",
         {},
         {"WAYLAND_DISPLAY=wayland-0", "QT_QPA_PLATFORM_PLUGIN_PATH=/opt/qt"},
         std::nullopt,
         {},
         {},
         {"xcb", "wayland@/opt/qt"}},
        {"QT_QPA_PLATFORM=wayland sans module",
         {},
         {"DISPLAY=:0", "QT_QPA_PLATFORM=wayland"},
         1,
         {},
         "QT_QPA_PLATFORM choisit la plateforme d'affichage, et " + sansWayland},
        {"-platform sans module",
         {"-platform", "wayland-egl:x=1"},
         {"DISPLAY=:0"},
         1,
         {},
         "-platform choisit la plateforme d'affichage, et Qt n'a pas ici de module pour la plateforme "
         "«\u00A0wayland-egl\u00A0»"},
        {"-platform vide",
         {"-platform", ""},
         {"DISPLAY=:0"},
         1,
         {},
         "-platform ne nomme aucune plateforme d'affichage"},
        {"xcb sans module",
         {},
         {"DISPLAY=:0"},
         1,
         {},
         "Qt n'a pas ici de module pour la plateforme «\u00A0xcb\u00A0»",
         {}},
        {"plateformes écrites en capitales", {}, {"DISPLAY=:57", "QT_QPA_PLATFORM=XCB"}, 1, {}, mort},
    };
    for (const Cas &c : cas)
        testsupport::essaieLigne(c.nom, [&] {
            const auto essaiX = [](const QString &aNom, int) {
                return aNom == QLatin1String(":0") ? QString()
                                                   : SANS_SERVEUR_X + QStringLiteral(", ou il refuse ce compte");
            };
            const auto module = [&c](const QString &aNom, const QString &aDossier, const QProcessEnvironment &) {
                return c.modules.contains(aNom) || c.modules.contains(aNom + QLatin1Char('@') + aDossier);
            };
            const auto r = thrx::reponseSansFenetre(QStringList{"Horaxis"} + c.arguments, environnement(c.variables),
                                                    essaiX, module);
            ASSERT_EQ(r.has_value(), c.code.has_value()) << (r ? r->FErreurs.toStdString() : std::string());
            if (!r)
                return;
            EXPECT_EQ(r->FCode, *c.code);
            EXPECT_TRUE(r->FSortie.startsWith(c.sortieDebut)) << r->FSortie.toStdString();
            if (c.sortieDebut == VERSION) {
                EXPECT_EQ(r->FSortie, VERSION);
            }
            if (c.sortieDebut.isEmpty()) {
                EXPECT_EQ(r->FSortie, QString());
            }
            EXPECT_TRUE(c.erreursContient.isEmpty() ? r->FErreurs.isEmpty() : r->FErreurs.contains(c.erreursContient))
                << r->FErreurs.toStdString();
            // No display named: every way to name one is said.
            if (c.erreursContient == SANS_SESSION) {
                for (const char *nom : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "-platform"})
                    EXPECT_TRUE(r->FErreurs.contains(QLatin1String(nom))) << nom;
            }
            // A display that cannot be reached: how to start without one.
            if (*c.code == 1) {
                EXPECT_TRUE(r->FErreurs.contains(QLatin1String("QT_QPA_PLATFORM=offscreen")))
                    << r->FErreurs.toStdString();
            }
        });
}

// The X server tried as Qt tries it: a display where none listens, a name that is no display, and
// a real server (Xvfb), which answers on its screen and not on a screen it lacks; frozen, it takes
// the connection and never answers: said within the bound. Each trial is awaited for its bound
// only: one that would wait for ever fails here by name.
TEST(ReponseSansFenetre, EssaiDuServeurX)
{
    const QString libre = affichageLibre();
    const int delai = thrx::DELAI_REPONSE_SERVEUR_X_MS;
    EXPECT_EQ(essaiBorne(libre, delai, "l'essai d'un affichage libre"),
              SANS_SERVEUR_X + QStringLiteral(", ou il refuse ce compte"));
    EXPECT_EQ(essaiBorne(QString(), delai, "l'essai d'aucun affichage"),
              QStringLiteral("aucun affichage X n'est nommé"));
    EXPECT_EQ(essaiBorne(QStringLiteral("pas un affichage"), delai, "l'essai d'un nom qui n'est pas un affichage"),
              QStringLiteral("ce n'est pas un nom d'affichage X"));

    ServeurXvfb serveur(libre.mid(1).toInt() + 1);
    if (serveur.raison().startsWith(QLatin1String("Xvfb n'est pas installé"))) {
        testsupport::ligneSautee("serveur X réel", serveur.raison().toStdString());
        return;
    }
    ASSERT_EQ(serveur.raison(), QString()) << "Xvfb " << serveur.affichage().toStdString();
    EXPECT_EQ(essaiBorne(serveur.affichage() + QStringLiteral(".3"), delai, "l'essai d'un écran absent"),
              QStringLiteral("son serveur X n'a pas cet écran"));
    ASSERT_TRUE(serveur.gele()) << "Xvfb a fini avant d'être gelé";
    const std::vector<std::pair<int, QString>> delais{{1000, "une seconde"}, {2500, "2,5 secondes"}};
    for (const auto &ligne : delais)
        testsupport::essaieLigne("gelé, " + std::to_string(ligne.first) + " ms", [&] {
            QElapsedTimer duree;
            duree.start();
            const std::optional<QString> raison =
                essaiBorne(serveur.affichage(), ligne.first,
                           "l'essai du serveur gelé, borné à " + std::to_string(ligne.first) + " ms");
            if (!raison)
                return; // its failure names the trial
            EXPECT_EQ(*raison, QStringLiteral("son serveur X n'a pas répondu en %1 (il est peut-être suspendu ou "
                                              "bloqué\u00A0; sur une liaison lente, donnez-lui plus de "
                                              "temps\u00A0: HORAXIS_DELAI_X=20 Horaxis)")
                                   .arg(ligne.second));
            EXPECT_GE(duree.elapsed(), ligne.first);
        });
    // Thawed, it answers again: the connections left behind by the killed attempts harm nothing.
    ASSERT_TRUE(serveur.degele()) << "Xvfb a fini pendant qu'il était gelé";
    EXPECT_EQ(essaiBorne(serveur.affichage(), delai, "l'essai du serveur dégelé"), QString());
}

// HORAXIS_DELAI_X, the bound given to a slow X server, in seconds: read where the X server is tried
// and handed to the trial; a value it cannot read is refused before anything is tried, status 2, as
// a wrong value of the line is. Nothing else reads it.
TEST(ReponseSansFenetre, DelaiDuServeurX)
{
    struct Cas
    {
        const char *nom;
        QStringList variables;
        int delaiMs; // handed to the trial; 0: none tried
        QString erreurs = {};
        std::optional<int> code = std::nullopt;
    };
    const auto refus = [](const QString &aFaute) {
        return QStringLiteral("Horaxis\u00A0: %1\u00A0: elle donne le temps laissé au serveur X pour répondre, plus "
                              "de 0 et au plus 600 secondes (par exemple HORAXIS_DELAI_X=20).\n")
            .arg(aFaute);
    };
    const auto valeurRefusee = [&refus](const QString &aValeur) {
        return refus(
            QStringLiteral(
                "La valeur «\u00A0%1\u00A0» de la variable HORAXIS_DELAI_X n'est pas un nombre de secondes accepté")
                .arg(aValeur));
    };
    const QString x = QStringLiteral("DISPLAY=:0");
    std::vector<Cas> cas{
        {"sans la variable", {x}, 5000},
        {"entier", {x, "HORAXIS_DELAI_X=20"}, 20000},
        {"virgule", {x, "HORAXIS_DELAI_X=2,5"}, 2500},
        {"point", {x, "HORAXIS_DELAI_X=2.5"}, 2500},
        {"espaces autour", {x, "HORAXIS_DELAI_X= 7 "}, 7000},
        {"le plus long", {x, "HORAXIS_DELAI_X=600"}, 600000},
        {"une milliseconde", {x, "HORAXIS_DELAI_X=0,001"}, 1},
        {"zéros devant", {x, "HORAXIS_DELAI_X=007"}, 7000},
        {"vide", {x, "HORAXIS_DELAI_X="}, 0, refus("La variable HORAXIS_DELAI_X est vide"), 2},
        {"blanche", {x, "HORAXIS_DELAI_X=  "}, 0, refus("La variable HORAXIS_DELAI_X est vide"), 2},
    };
    for (const char *v : {"0", "0,0", "0,0004", "-3", "+3", "abc", "1e3", "inf", "nan", "601", "600,001", "5 s",
                          "2,5,1", ",5", "5.", "99999999999999999999999999999999", "\u0665"})
        cas.push_back({v,
                       {x, QStringLiteral("HORAXIS_DELAI_X=") + QString::fromUtf8(v)},
                       0,
                       valeurRefusee(QString::fromUtf8(v)),
                       2});
    // Where no X server is tried, it is not read: the version, another platform, no display.
    cas.push_back({"version", {x, "HORAXIS_DELAI_X=abc"}, 0, {}, 0});
    cas.push_back({"offscreen", {x, "HORAXIS_DELAI_X=abc", "QT_QPA_PLATFORM=offscreen"}, 0});
    cas.push_back({"sans affichage", {"HORAXIS_DELAI_X=abc"}, 0, "il n'en trouve aucune", 1});
    for (const Cas &c : cas)
        testsupport::essaieLigne(c.nom, [&] {
            int delaiRecu = 0;
            const auto essaiX = [&delaiRecu](const QString &, int aDelaiMs) {
                delaiRecu = aDelaiMs;
                return QString();
            };
            const QStringList arguments =
                std::string_view(c.nom) == "version" ? QStringList{"Horaxis", "--version"} : QStringList{"Horaxis"};
            const auto module = [](const QString &aNom, const QString &, const QProcessEnvironment &) {
                return aNom == QLatin1String("xcb") || aNom == QLatin1String("offscreen");
            };
            const auto r = thrx::reponseSansFenetre(arguments, environnement(c.variables), essaiX, module);
            EXPECT_EQ(delaiRecu, c.delaiMs);
            ASSERT_EQ(r.has_value(), c.code.has_value()) << (r ? r->FErreurs.toStdString() : std::string());
            if (!r)
                return;
            EXPECT_EQ(r->FCode, *c.code);
            if (*c.code == 2) {
                EXPECT_EQ(r->FErreurs, c.erreurs);
                EXPECT_EQ(r->FSortie, QString());
            } else {
                EXPECT_TRUE(r->FErreurs.contains(c.erreurs)) << r->FErreurs.toStdString();
            }
        });
    // Any value is a bound the trial gets, above 0 and at most 600 s, that the number written gives,
    // or refused, status 2, its value quoted: never another bound, never the default.
    zk::TAleatoire::fixeGraine(11);
    const QString signes = QStringLiteral("0123456789,.- e");
    for (int i = 0; i < 2000; ++i) {
        QString valeur;
        for (int n = zk::TAleatoire::entreBornes(0, 6); n > 0; --n)
            valeur += signes.at(zk::TAleatoire::entier(static_cast<int>(signes.size())));
        testsupport::essaieLigne(QStringLiteral("« %1 »").arg(valeur), [&] {
            int delaiRecu = 0;
            const auto essaiX = [&delaiRecu](const QString &, int aDelaiMs) {
                delaiRecu = aDelaiMs;
                return QString();
            };
            const auto r = thrx::reponseSansFenetre(
                {"Horaxis"}, environnement({x, "HORAXIS_DELAI_X=" + valeur}), essaiX,
                [](const QString &, const QString &, const QProcessEnvironment &) { return true; });
            if (r) {
                EXPECT_EQ(r->FCode, 2);
                EXPECT_EQ(delaiRecu, 0);
                EXPECT_TRUE(r->FErreurs.contains(valeur.trimmed().isEmpty() ? QStringLiteral("est vide")
                                                                            : "«\u00A0" + valeur + "\u00A0»"))
                    << r->FErreurs.toStdString();
                return;
            }
            EXPECT_GT(delaiRecu, 0);
            EXPECT_LE(delaiRecu, 600000);
            bool lu = false;
            const double secondes = QString(valeur).replace(QLatin1Char(','), QLatin1Char('.')).trimmed().toDouble(&lu);
            EXPECT_TRUE(lu);
            EXPECT_NEAR(delaiRecu, secondes * 1000, 0.5);
        });
    }
}

// A server that answers later than the bound (a slow link) is refused, with how to give it longer;
// with the bound that HORAXIS_DELAI_X lengthens, the run goes on.
TEST(ReponseSansFenetre, ServeurXLent)
{
    const ServeurXLent serveur(800);
    ASSERT_EQ(serveur.raison(), QString());
    const QString affichage = "DISPLAY=" + serveur.affichage();
    const auto r = thrx::reponseSansFenetre({"Horaxis"}, environnement({affichage, "HORAXIS_DELAI_X=0,3"}));
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->FCode, 1);
    EXPECT_TRUE(r->FErreurs.contains(
        QStringLiteral("que nomme DISPLAY\u00A0: son serveur X n'a pas répondu en 0,3 seconde (il est peut-être "
                       "suspendu ou bloqué\u00A0; sur une liaison lente, donnez-lui plus de temps\u00A0: "
                       "HORAXIS_DELAI_X=20 Horaxis).\n")))
        << r->FErreurs.toStdString();
    const auto plusLong = thrx::reponseSansFenetre({"Horaxis"}, environnement({affichage, "HORAXIS_DELAI_X=4"}));
    EXPECT_FALSE(plusLong.has_value()) << (plusLong ? plusLong->FErreurs.toStdString() : std::string());
}

// Whether Qt finds a platform's module as its application object would, its name in any case.
TEST(ReponseSansFenetre, ModulesDesPlateformes)
{
    const QProcessEnvironment systeme = QProcessEnvironment::systemEnvironment();
    for (const char *nom : {"xcb", "XCB", "offscreen"})
        EXPECT_TRUE(thrx::modulePlateformeTrouve(QString::fromLatin1(nom), QString(), systeme)) << nom;
    EXPECT_FALSE(thrx::modulePlateformeTrouve(QStringLiteral("aucune-telle"), QString(), systeme));
    // A folder named for the modules that holds none adds nothing, nor does a module of another
    // kind found where platforms are looked for.
    const testsupport::DossierTemporaire dossier;
    QDir().mkpath(dossier.chemin(QStringLiteral("platforms")));
    const QString jpeg = QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/imageformats/libqjpeg.so");
    ASSERT_TRUE(QFile::copy(jpeg, dossier.chemin(QStringLiteral("platforms/libqjpeg.so")))) << jpeg.toStdString();
    QProcessEnvironment avecDossier = systeme;
    avecDossier.insert(QStringLiteral("QT_PLUGIN_PATH"), dossier.racine());
    EXPECT_FALSE(thrx::modulePlateformeTrouve(QStringLiteral("jpeg"), dossier.racine(), avecDossier));
    EXPECT_TRUE(thrx::modulePlateformeTrouve(QStringLiteral("xcb"), dossier.racine(), avecDossier));
}

// The version or the help that cannot be written (a full disk, an output not open for writing)
// fails, said in French on the standard error, as the system's own commands do.
TEST(ReponseSansFenetre, SortieImpossibleAEcrire)
{
    struct Cas
    {
        const char *nom;
        const char *fichier;
        const char *mode;
        thrx::TReponseSansFenetre reponse;
        int code;
        QString erreurs;
    };
    const QString echec =
        QStringLiteral("Horaxis\u00A0: la réponse n'a pas pu être écrite sur la sortie standard\u00A0: ");
    const std::vector<Cas> cas{
        {"version, disque plein", "/dev/full", "w", {0, VERSION, {}}, 1, echec + "le disque est plein.\n"},
        {"aide, disque plein",
         "/dev/full",
         "w",
         {0, thrx::texteAideLigneCommande(), {}},
         1,
         echec + "le disque est plein.\n"},
        {"sortie en lecture seule",
         "/dev/null",
         "r",
         {0, VERSION, {}},
         1,
         echec + "elle n'est pas ouverte en écriture.\n"},
        {"rien à écrire", "/dev/full", "w", {2, {}, QStringLiteral("refus\n")}, 2, "refus\n"},
        {"écrite", "/dev/null", "w", {0, VERSION, {}}, 0, {}},
    };
    for (const Cas &c : cas)
        testsupport::essaieLigne(c.nom, [&] {
            std::FILE *sortie = std::fopen(c.fichier, c.mode);
            std::FILE *erreurs = std::tmpfile();
            ASSERT_TRUE(sortie && erreurs);
            EXPECT_EQ(thrx::ecritReponseSansFenetre(c.reponse, sortie, erreurs), c.code);
            std::rewind(erreurs);
            QByteArray lues(4096, '\0');
            lues.resize(
                static_cast<qsizetype>(std::fread(lues.data(), 1, static_cast<std::size_t>(lues.size()), erreurs)));
            EXPECT_EQ(QString::fromUtf8(lues), c.erreurs);
            std::fclose(sortie);
            std::fclose(erreurs);
        });
}

// The program itself, as an administrator runs it in a console with no graphical session, or with
// a DISPLAY left from a closed one, or the variables of a closed Wayland session: it answers before
// Qt's application object, which would abort there, and writes nothing. Its answer written where it
// cannot be fails.
TEST(ReponseSansFenetre, LeProgrammeSansAffichage)
{
    const QString programme = qEnvironmentVariable("HORAXIS_PROGRAMME");
    if (programme.isEmpty())
        GTEST_SKIP() << "HORAXIS_PROGRAMME ne nomme pas le programme (CTest le donne)";
    const testsupport::DossierTemporaire maison;
    const QString donnees = maison.chemin(QStringLiteral("donnees"));
    const QString mort = affichageLibre();
    struct Cas
    {
        QStringList arguments;
        int code;
        QString sortieDebut;
        QString erreursContient;
        QStringList variables = {};
        QString sortieVers = {};
        bool sansWayland = false; // meaningful only where Qt has no Wayland module
    };
    const QString pasEcrite =
        QStringLiteral("la réponse n'a pas pu être écrite sur la sortie standard\u00A0: le disque est plein");
    const QString injoignable = QStringLiteral("il ne peut pas joindre l'affichage «\u00A0%1\u00A0»").arg(mort);
    const QString sansModuleWayland =
        QStringLiteral("Qt n'a pas ici de module pour la plateforme «\u00A0wayland\u00A0»");
    const QStringList dansDonnees{"-RepertoireRacine", donnees};
    const std::vector<Cas> cas{
        {{"--version"}, 0, VERSION, {}},
        {{"--help"}, 0, "Utilisation\u00A0: Horaxis [options]\n", {}},
        {{}, 1, {}, SANS_SESSION},
        {{"-v"}, 1, {}, SANS_SESSION},
        {{"-zz"}, 2, {}, "Option inconnue\u00A0: -zz"},
        {{"--help=x"}, 2, {}, "L'option --help ne prend pas de valeur\u00A0: --help=x"},
        {{""}, 2, {}, "Argument vide inattendu"},
        {{"-display", mort}, 1, {}, injoignable + "\nque nomme l'option -display"},
        {{}, 1, {}, injoignable + "\nque nomme DISPLAY", {"DISPLAY=" + mort}},
        {{"-zz"}, 2, {}, "Option inconnue\u00A0: -zz", {"DISPLAY=" + mort}},
        {{"--version"}, 1, {}, pasEcrite, {}, "/dev/full"},
        {{"--help"}, 1, {}, pasEcrite, {}, "/dev/full"},
        // A closed Wayland session's variables, where Qt has no Wayland module: X is tried, or none.
        {dansDonnees, 1, {}, injoignable, {"DISPLAY=" + mort, "WAYLAND_DISPLAY=wayland-0"}, {}, true},
        {dansDonnees, 1, {}, sansModuleWayland, {"DISPLAY=" + mort, "XDG_SESSION_TYPE=wayland"}, {}, true},
        {dansDonnees, 1, {}, SANS_SESSION, {"WAYLAND_DISPLAY=wayland-0", "XDG_SESSION_TYPE=wayland"}, {}, true},
        {dansDonnees, 1, {}, "QT_QPA_PLATFORM choisit la plateforme", {"QT_QPA_PLATFORM=wayland"}, {}, true},
    };
    const QString raisonWayland = raisonModuleWayland();
    // As a shell writes it.
    const auto nomLigne = [](const Cas &aCas) {
        QStringList mots = aCas.variables;
        mots << QStringLiteral("Horaxis");
        for (const QString &a : aCas.arguments)
            mots << (a.isEmpty() ? QStringLiteral("\"\"") : a);
        if (!aCas.sortieVers.isEmpty())
            mots << QLatin1Char('>') + aCas.sortieVers;
        return mots.join(QLatin1Char(' '));
    };
    for (const Cas &c : cas)
        testsupport::essaieLigne(nomLigne(c), [&] {
            if (c.sansWayland && !raisonWayland.isEmpty()) {
                testsupport::ligneSautee(nomLigne(c).toStdString(), raisonWayland.toStdString());
                return;
            }
            QProcess p;
            p.setProcessEnvironment(environnementProgramme(maison.racine(), c.variables));
            p.setWorkingDirectory(maison.racine());
            if (!c.sortieVers.isEmpty())
                p.setStandardOutputFile(c.sortieVers);
            p.start(programme, c.arguments);
            const QDeadlineTimer limite = testsupport::EcheancesTest::limite(testsupport::ProcessusEnfant::DELAI_MS);
            if (!p.waitForFinished(static_cast<int>(std::max<qint64>(0, limite.remainingTime())))) {
                testsupport::EcheancesTest::depassee();
                p.kill();
                p.waitForFinished(testsupport::ProcessusEnfant::DELAI_MS);
                FAIL() << "sa fin attendue en vain ; ses erreurs : " << p.readAllStandardError().toStdString();
            }
            const QString sortie = QString::fromUtf8(p.readAllStandardOutput());
            const QString erreurs = QString::fromUtf8(p.readAllStandardError());
            EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << erreurs.toStdString();
            EXPECT_EQ(p.exitCode(), c.code) << erreurs.toStdString();
            EXPECT_TRUE(sortie.startsWith(c.sortieDebut)) << sortie.toStdString();
            if (c.sortieDebut == VERSION) {
                EXPECT_EQ(sortie, VERSION);
            }
            EXPECT_TRUE(c.erreursContient.isEmpty() ? erreurs.isEmpty() : erreurs.contains(c.erreursContient))
                << erreurs.toStdString();
            EXPECT_FALSE(erreurs.contains(QLatin1String("Reinstalling"))) << erreurs.toStdString();
            // Nothing written: neither the data folder named nor the one of her home.
            EXPECT_EQ(QDir(maison.racine()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                      QStringList());
        });
}

// The program on a display whose X server takes the connection and never answers (frozen): it
// says so in French at its bound (HORAXIS_DELAI_X, here one second), status 1, and writes nothing;
// killed meanwhile, it leaves no process behind, even started with the alarm signal blocked and
// ignored (as a launcher may leave them: both survive exec).
TEST(ReponseSansFenetre, LeProgrammeSurUnServeurXGele)
{
    const QString programme = qEnvironmentVariable("HORAXIS_PROGRAMME");
    if (programme.isEmpty())
        GTEST_SKIP() << "HORAXIS_PROGRAMME ne nomme pas le programme (CTest le donne)";
    ServeurXvfb serveur;
    if (serveur.raison().startsWith(QLatin1String("Xvfb n'est pas installé")))
        GTEST_SKIP() << serveur.raison().toStdString();
    ASSERT_EQ(serveur.raison(), QString()) << "Xvfb " << serveur.affichage().toStdString();
    ASSERT_TRUE(serveur.gele()) << "Xvfb a fini avant d'être gelé";
    const testsupport::DossierTemporaire maison;
    const QString donnees = maison.chemin(QStringLiteral("donnees"));
    const QString affichage = "DISPLAY=" + serveur.affichage();
    QProcess p;
    p.setProcessEnvironment(environnementProgramme(maison.racine(), {affichage, "HORAXIS_DELAI_X=1"}));
    p.setWorkingDirectory(maison.racine());
    QElapsedTimer duree;
    duree.start();
    p.start(programme, {QStringLiteral("-RepertoireRacine"), donnees});
    // Its bound, and the start of a sanitized program on a loaded machine.
    const int attente = 1000 + 15000;
    if (!p.waitForFinished(attente)) {
        testsupport::EcheancesTest::depassee();
        p.kill();
        p.waitForFinished(testsupport::ProcessusEnfant::DELAI_MS);
        FAIL() << "toujours en cours après " << attente
               << " ms ; ses erreurs : " << p.readAllStandardError().toStdString();
    }
    EXPECT_GE(duree.elapsed(), 1000);
    const QString erreurs = QString::fromUtf8(p.readAllStandardError());
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << erreurs.toStdString();
    EXPECT_EQ(p.exitCode(), 1) << erreurs.toStdString();
    EXPECT_TRUE(
        erreurs.contains(QStringLiteral("il ne peut pas joindre l'affichage «\u00A0%1\u00A0»\nque nomme DISPLAY\u00A0: "
                                        "son serveur X n'a pas répondu en une seconde (")
                             .arg(serveur.affichage())))
        << erreurs.toStdString();
    EXPECT_EQ(QString::fromUtf8(p.readAllStandardOutput()), QString());
    EXPECT_FALSE(QFileInfo::exists(donnees));
    EXPECT_EQ(QDir(maison.racine()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());

    // Killed while it waits (a session that ends), it leaves nothing behind: the process that tries
    // the server ends with it. Its bound is long: it is still waiting when killed.
    const auto alarmeBloqueeEtIgnoree = [] {
        sigset_t alarme;
        sigemptyset(&alarme);
        sigaddset(&alarme, SIGALRM);
        sigprocmask(SIG_BLOCK, &alarme, nullptr);
        std::signal(SIGALRM, SIG_IGN);
    };
    const std::vector<std::pair<const char *, std::function<void()>>> lanceurs{
        {"lancé tel quel", {}}, {"SIGALRM bloqué et ignoré par son lanceur", alarmeBloqueeEtIgnoree}};
    for (const auto &lanceur : lanceurs)
        testsupport::essaieLigne(lanceur.first, [&] {
            QProcess tue;
            tue.setProcessEnvironment(environnementProgramme(maison.racine(), {affichage, "HORAXIS_DELAI_X=600"}));
            tue.setWorkingDirectory(maison.racine());
            if (lanceur.second)
                tue.setChildProcessModifier(lanceur.second);
            tue.start(programme, {QStringLiteral("-RepertoireRacine"), donnees});
            ASSERT_TRUE(tue.waitForStarted(testsupport::ProcessusEnfant::DELAI_MS));
            // The fields of /proc/<pid>/stat after the command's name in parentheses: the state, then
            // the parent's id.
            const auto etat = [](qint64 aPid) {
                QFile stat(QStringLiteral("/proc/%1/stat").arg(aPid));
                const QByteArray champs = stat.open(QIODevice::ReadOnly) ? stat.readAll() : QByteArray();
                return champs.isEmpty() ? QList<QByteArray>() : champs.mid(champs.lastIndexOf(')') + 2).split(' ');
            };
            const auto enfants = [&] {
                QList<qint64> liste;
                for (const QString &pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
                    const QList<QByteArray> champs = etat(pid.toLongLong());
                    if (champs.size() > 1 && champs.at(1).toLongLong() == tue.processId())
                        liste << pid.toLongLong();
                }
                return liste;
            };
            QList<qint64> essai;
            ASSERT_TRUE(
                QTest::qWaitFor([&] { return !(essai = enfants()).isEmpty(); }, testsupport::ProcessusEnfant::DELAI_MS))
                << "le processus qui essaie le serveur X jamais vu";
            if (lanceur.second) {
                // The mask and the disposition reached the program, as the row says.
                QFile statut(QStringLiteral("/proc/%1/status").arg(tue.processId()));
                ASSERT_TRUE(statut.open(QIODevice::ReadOnly));
                const QByteArray texte = statut.readAll();
                for (const char *champ : {"SigBlk:\t", "SigIgn:\t"}) {
                    const qsizetype debut = texte.indexOf(champ) + qsizetype(std::strlen(champ));
                    const qulonglong masque = texte.mid(debut, 16).toULongLong(nullptr, 16);
                    EXPECT_NE(masque & (1ULL << (SIGALRM - 1)), 0U) << champ;
                }
            }
            // Its own child, still running: a program that ended meanwhile has no process to kill
            // (its number reads 0, which would signal the test's own group).
            if (!testsupport::signaleEnfant(tue.processId(), SIGKILL)) {
                tue.waitForFinished(testsupport::ProcessusEnfant::DELAI_MS);
                FAIL() << "le programme a fini avant d'être tué, pendant qu'il attendait le serveur X pour 600 s "
                          "(code "
                       << tue.exitCode() << ") ; ses erreurs : " << tue.readAllStandardError().toStdString();
            }
            tue.waitForFinished(testsupport::ProcessusEnfant::DELAI_MS);
            // Gone, or a zombie that nobody here reaps.
            const auto fini = [&etat](qint64 aPid) {
                const QList<QByteArray> champs = etat(aPid);
                return champs.isEmpty() || champs.constFirst() == "Z";
            };
            for (const qint64 pid : essai)
                EXPECT_TRUE(QTest::qWaitFor([&] { return fini(pid); }, 10000))
                    << "le processus " << pid << " qui essaie le serveur X reste après son programme";
        });
}
