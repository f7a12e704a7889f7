/*
 * Helpers for tests that touch the real system: temporary folders, file bytes, dates, owners and
 * modes, child processes, and fake group lookups. Objects that change the state of the process
 * (environment, umask, capabilities, group reader) undo it in their destructor, so their lifetime
 * bounds the change. The two group fakes set the same reader in zk and clear it on leaving, so
 * only one may be in force at a time. What the account may not do ends as a skip: ligneSautee for
 * one row and the listener for a whole test both write it through noteSaut.
 */
#include "tests/support/TestSupport.h"
#include "tests/support/EcheancesTest.h"

#include "zk/src/Ecrivains.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <linux/capability.h>
#include <pwd.h>
#include <signal.h>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

DossierTemporaire::DossierTemporaire()
{
    if (!FDir.isValid())
        throw std::runtime_error("dossier temporaire impossible à créer");
}

// Tries likely mount points until one has another device number than aReference and accepts a
// folder. The answer is null when aReference cannot be read or no candidate fits, so the caller
// has to be ready to do without. The folder goes away with the pointer returned.
std::unique_ptr<QTemporaryDir> dossierSurUnAutrePeripherique(const QString &aReference)
{
    struct stat reference
    {};
    if (::stat(QFile::encodeName(aReference).constData(), &reference) != 0)
        return nullptr;
    for (const QString &candidat :
         {QStringLiteral("/dev/shm"), QStringLiteral("/run/user/%1").arg(::geteuid()), QStringLiteral("/var/tmp"),
          QDir::homePath(), QDir::tempPath()}) {
        struct stat etat
        {};
        if (::stat(QFile::encodeName(candidat).constData(), &etat) != 0 || etat.st_dev == reference.st_dev)
            continue;
        auto dossier = std::make_unique<QTemporaryDir>(candidat + QStringLiteral("/horaxis-test-XXXXXX"));
        if (dossier->isValid())
            return dossier;
    }
    return nullptr;
}

DossierTemporaire::~DossierTemporaire()
{
    // Automatic removal is turned off first: a failed test's folder then outlives FDir, and the
    // removal of the other case is made by hand, where its result can be seen.
    FDir.setAutoRemove(false);
    if (::testing::Test::HasFailure()) {
        std::fprintf(stderr, "Dossier temporaire du test en échec conservé : %s\n", qPrintable(FDir.path()));
        return;
    }
    // A test leaves nothing behind: a folder it made that cannot go (a right it took away and
    // did not give back) fails it.
    if (!FDir.remove())
        ADD_FAILURE() << "dossier temporaire du test impossible à effacer : " << qPrintable(FDir.path());
}

QString DossierTemporaire::chemin(const QString &nomFichier) const
{
    return QDir(FDir.path()).filePath(nomFichier);
}

QString DossierTemporaire::racine() const
{
    return FDir.path();
}

QByteArray lireOctets(const QString &chemin)
{
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error("lecture impossible: " + chemin.toStdString());
    return f.readAll();
}

void ecrireOctets(const QString &chemin, const QByteArray &octets)
{
    QFile f(chemin);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(octets) != octets.size())
        throw std::runtime_error("écriture impossible: " + chemin.toStdString());
}

void reecritSurPlace(const QString &chemin, const QByteArray &aOctets, QDateTime aDerniereEcriture)
{
    // The date is read before the write, which would change it; an invalid argument thus means
    // that the file keeps its date.
    if (!aDerniereEcriture.isValid())
        aDerniereEcriture = QFileInfo(chemin).lastModified();
    // ReadWrite does not truncate: the bytes replace the start of the same file, and a longer file
    // keeps its tail. Three bytes written over ten leave the last seven as they were.
    QFile f(chemin);
    // Synced before it is dated: a mount that writes its cached pages back later (FUSE) would date it then.
    if (!f.open(QIODevice::ReadWrite) || f.write(aOctets) != aOctets.size() || !f.flush() || ::fsync(f.handle()) != 0)
        throw std::runtime_error("réécriture impossible: " + chemin.toStdString());
    f.close();
    // The date is set through a new opening that writes nothing, so closing it cannot date the
    // file again.
    if (!f.open(QIODevice::ReadWrite) || !f.setFileTime(aDerniereEcriture, QFileDevice::FileModificationTime))
        throw std::runtime_error("date impossible à fixer: " + chemin.toStdString());
}

bool fixeDateEcriture(const QString &aChemin, const QDateTime &aDate)
{
    QFile f(aChemin);
    return f.open(QIODevice::ReadWrite) && f.setFileTime(aDate, QFileDevice::FileModificationTime);
}

// Presence is noted apart from the value, since a variable set to nothing and one not set both
// read as empty bytes; the destructor needs to know which of the two to put back.
VariableEnvironnement::VariableEnvironnement(const char *aNom, const QString &aValeur)
    : FNom(aNom), FAvant(qgetenv(aNom)), FPresente(qEnvironmentVariableIsSet(aNom))
{
    qputenv(aNom, QFile::encodeName(aValeur));
}

VariableEnvironnement::~VariableEnvironnement()
{
    if (FPresente)
        qputenv(FNom, FAvant);
    else
        qunsetenv(FNom);
}

namespace {

constexpr uid_t NOBODY = 65534;

// nobody's id, or the one below it when aSoi is nobody.
unsigned autreQue(unsigned aSoi)
{
    return aSoi == NOBODY ? NOBODY - 1 : NOBODY;
}

// One line appended to the file of the skips, in one write so that suites run side by side
// never mix their lines.
void noteSaut(const std::string &aLigne)
{
    const QByteArray fichier = qgetenv("HORAXIS_TEST_SAUTS");
    std::printf("skipped: %s\n", aLigne.c_str());
    std::fflush(stdout);
    // Without a file named in the environment, the line printed above is the only record.
    if (fichier.isEmpty())
        return;
    const std::string texte = aLigne + '\n';
    const int fd = ::open(fichier.constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0)
        return;
    (void)!::write(fd, texte.data(), texte.size());
    ::close(fd);
}

// "test_ui Suite.Test" for the test running now.
std::string testEnCours()
{
    const ::testing::TestInfo *info = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string programme = QFileInfo(QCoreApplication::applicationFilePath()).fileName().toStdString();
    // Outside a running test googletest has no current test, and the program's name stands alone.
    if (!info)
        return programme;
    return programme + ' ' + info->test_suite_name() + '.' + info->name();
}

// A skip's message on one line: its reason, after the names of the rows (SCOPED_TRACE) it was
// given in, « row »: reason, as ligneSautee writes it.
std::string raisonSurUneLigne(const std::string &aMessage)
{
    // A message "raison", then the trace header, then "a.cpp:12: interne" and "a.cpp:9: externe"
    // becomes " « externe / interne »: raison".
    const std::string TRACE = "\nGoogle Test trace:\n";
    const size_t debutTrace = aMessage.find(TRACE);
    // Without a trace debutTrace is npos, and substr then takes the whole message.
    std::string raison = aMessage.substr(0, debutTrace);
    std::string lignes;
    if (debutTrace != std::string::npos) {
        // "file:line: name" each, the innermost first: said outermost first.
        const QStringList traces = QString::fromStdString(aMessage.substr(debutTrace + TRACE.size()))
                                       .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        for (qsizetype i = traces.size() - 1; i >= 0; --i) {
            // The lazy match stops at the first ":number: ", so a row name holding such a sequence
            // stays whole: "a.cpp:9: cas:3: x" gives "cas:3: x". A line of another form, such as
            // the second line of a name, is kept as it is.
            const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("^.*?:\\d+: (.*)$")).match(traces[i]);
            lignes += (lignes.empty() ? "" : " / ") + (m.hasMatch() ? m.captured(1) : traces[i]).toStdString();
        }
    }
    for (char &c : raison)
        if (c == '\n')
            c = ' ';
    if (raison.empty())
        raison = "(sans raison)";
    // The text starts with its own separator, so that OnTestEnd can join it straight to the test's
    // name.
    return lignes.empty() ? ": " + raison : " « " + lignes + " »: " + raison;
}

// Carries the reason from the moment of the skip to the end of the test, where one line is
// written. It is cleared at each start, so that no reason passes to the next test; of several
// skips in one test, the last gives the reason.
class TNoteurSauts : public ::testing::EmptyTestEventListener
{
    void OnTestPartResult(const ::testing::TestPartResult &aResultat) override
    {
        if (aResultat.skipped())
            FRaison = raisonSurUneLigne(aResultat.message());
    }
    void OnTestStart(const ::testing::TestInfo &) override { FRaison.clear(); }
    void OnTestEnd(const ::testing::TestInfo &aInfo) override
    {
        // Skipped() is false for a test that also failed, so a failure is not listed among the
        // skips.
        if (aInfo.result()->Skipped())
            noteSaut(testEnCours() + (FRaison.empty() ? std::string(": (sans raison)") : FRaison));
    }
    std::string FRaison;
};

} // namespace

uid_t autreUtilisateur()
{
    return autreQue(::geteuid());
}

// Looks through the account database for an id that is neither root, nor this process, nor
// autreUtilisateur(), for tests that need two distinct strangers. It is empty when the machine has
// no such account. The walk uses a position shared by the whole process, so no other thread may
// walk the accounts meanwhile.
std::optional<uid_t> secondAutreCompte()
{
    std::optional<uid_t> trouve;
    ::setpwent();
    while (const passwd *p = ::getpwent())
        if (p->pw_uid != 0 && p->pw_uid != ::geteuid() && p->pw_uid != autreUtilisateur()) {
            trouve = p->pw_uid;
            break;
        }
    ::endpwent();
    return trouve;
}

gid_t autreGroupe()
{
    return autreQue(::getegid());
}

QString nomAutreUtilisateur()
{
    return zk::nommeUtilisateur(autreUtilisateur());
}

bool donneAUnAutreUtilisateur(const QString &chemin)
{
    // lchown changes a symbolic link itself and not its target. It fails for an account without
    // the right to give files away, which callers see as false.
    return ::lchown(QFile::encodeName(chemin).constData(), autreUtilisateur(), autreGroupe()) == 0;
}

// The group stays that of this process, so that the group bits of the mode, and not those for
// others, govern its access.
bool donneAUnCollegue(const QString &chemin)
{
    return ::lchown(QFile::encodeName(chemin).constData(), autreUtilisateur(), ::getegid()) == 0;
}

// The right is tried on a throwaway file and not deduced from the user id, because root in a
// container may lack it. The file can still be erased afterwards, since its folder belongs to this
// process.
bool peutDonnerAUnAutreCompte()
{
    const DossierTemporaire dossier;
    const QString essai = dossier.chemin(QStringLiteral("essai"));
    ecrireOctets(essai, QByteArray());
    return donneAUnAutreUtilisateur(essai);
}

// An ordinary owner may do this for a group it belongs to; raisonSansGroupe words the refusal for
// the others.
bool donneAuGroupe(const QString &chemin, gid_t aGroupe)
{
    return ::lchown(QFile::encodeName(chemin).constData(), ::geteuid(), aGroupe) == 0;
}

std::string raisonSansGroupe(gid_t aGroupe)
{
    return "ce compte ne peut pas donner un fichier au groupe " + std::to_string(aGroupe) +
           ", dont il n'est pas membre (seul root le peut)";
}

void ligneSautee(const std::string &aLigne, const std::string &aRaison)
{
    noteSaut(testEnCours() + " « " + aLigne + " »: " + aRaison);
}

// To be called once, before the tests run: a second listener would write each skipped test twice.
// googletest owns the listener once it is appended and deletes it.
void noteLesSauts()
{
    ::testing::UnitTest::GetInstance()->listeners().Append(new TNoteurSauts);
}

// Runs one row of a table. An exception becomes a failure of that row, and the rows after it still
// run. The trace puts the row's name in each failure or skip given by the body, where
// raisonSurUneLigne finds it again.
void essaieLigne(const std::string &aNom, const std::function<void()> &aCorps)
{
    SCOPED_TRACE(aNom);
    try {
        aCorps();
    } catch (const std::exception &e) {
        ADD_FAILURE() << "« " << aNom << " » : " << e.what();
    } catch (...) {
        ADD_FAILURE() << "« " << aNom << " » : une exception d'un autre type";
    }
}

void essaieLigne(const QString &aNom, const std::function<void()> &aCorps)
{
    essaieLigne(aNom.toStdString(), aCorps);
}

// A literal can convert to std::string as well as to QString; this exact match settles the choice.
void essaieLigne(const char *aNom, const std::function<void()> &aCorps)
{
    essaieLigne(std::string(aNom), aCorps);
}

void preparationRefusee(const std::string &aLigne, const std::string &aRaison)
{
    // An ordinary account may lack the right to prepare the row, which is then noted as skipped.
    // For root a refusal is a failure, or the row would go untested everywhere without a word.
    if (::geteuid() == 0)
        ADD_FAILURE() << "« " << aLigne << " » : préparation impossible, même pour root";
    else
        ligneSautee(aLigne, aRaison);
}

// Looks every 2 ms without blocking, so that a child that hangs cannot hang the suite. It answers
// the raw wait status, to be read with WIFEXITED and its kin, or -1 once a failure is recorded.
int attendsFinEnfant(pid_t aPid, const std::string &aQuoi, int aDelaiMs)
{
    const QDeadlineTimer limite = EcheancesTest::limite(aDelaiMs);
    int etat = 0;
    for (;;) {
        const pid_t fini = ::waitpid(aPid, &etat, WNOHANG);
        if (fini == aPid)
            return etat;
        // A signal that interrupts the call only leads to another turn. Other errors, such as
        // ECHILD for a child already reaped, would not mend by waiting.
        if (fini < 0 && errno != EINTR) {
            ADD_FAILURE() << aQuoi << " : " << std::strerror(errno);
            return -1;
        }
        if (limite.hasExpired())
            break;
        ::usleep(2000);
    }
    ADD_FAILURE() << aQuoi << " : sa fin attendue en vain "
                  << (EcheancesTest::enRetard() ? std::string("après une échéance que ce test avait déjà dépassée")
                                                : "pendant " + std::to_string(aDelaiMs / 1000) + " s");
    // The child is then killed and waited for without WNOHANG: SIGKILL cannot be caught, and the
    // wait leaves no zombie behind.
    EcheancesTest::depassee();
    ::kill(aPid, SIGKILL);
    (void)::waitpid(aPid, &etat, 0);
    return -1;
}

bool signaleEnfant(qint64 aPid, int aSignal)
{
    // Zero and negative numbers name process groups in the kill family, and a number too wide for
    // pid_t would be cut to another one: 4294967297 would become 1.
    if (aPid <= 0 || aPid != static_cast<pid_t>(aPid))
        return false;
    // The descriptor names that process itself, whatever becomes of its number. Through syscall:
    // Debian 12's <sys/pidfd.h> declares its wrappers without C linkage.
    const auto processus = static_cast<int>(::syscall(SYS_pidfd_open, static_cast<pid_t>(aPid), 0U));
    if (processus < 0)
        return false;
    // A look that reaps nothing (WNOWAIT): waitid answers only for a child of ours, and names it
    // (si_pid) once it has ended.
    siginfo_t fin{};
    // With WNOHANG, waitid also succeeds when the child has not ended; si_pid left at 0 is what
    // tells that case.
    const bool enCours =
        ::waitid(P_PIDFD, static_cast<id_t>(processus), &fin, WEXITED | WNOHANG | WNOWAIT) == 0 && fin.si_pid == 0;
    const bool envoye =
        enCours && ::syscall(SYS_pidfd_send_signal, processus, aSignal, static_cast<siginfo_t *>(nullptr), 0U) == 0;
    ::close(processus);
    return envoye;
}

// umask sets the new mask and answers the former in one call. The mask belongs to the whole
// process, so files made by other threads are affected too.
MasqueCreation::MasqueCreation(mode_t aMasque) : FAvant(::umask(aMasque)) {}

MasqueCreation::~MasqueCreation()
{
    ::umask(FAvant);
}

namespace {

// Fills the entry aGroupe as getgrgid_r does: its strings and member list in aTampon, ERANGE
// when they do not fit.
int remplisGroupe(gid_t aId, const GroupeFactice &aGroupe, group *aLu, char *aTampon, size_t aTaille,
                  group **aResultat)
{
    *aResultat = nullptr;
    // Room for the member pointers and their closing null, then each string with its final zero.
    // With 8-byte pointers, a group "g1" of members "ab" and "c" needs 24 + 3 + 3 + 2 = 32 bytes.
    size_t requis = sizeof(char *) * (aGroupe.membres.size() + 1) + aGroupe.nom.size() + 1;
    for (const std::string &m : aGroupe.membres)
        requis += m.size() + 1;
    if (aTaille < requis)
        return ERANGE;
    // The pointers come first and the strings behind them, so the caller's buffer must be aligned
    // for pointers and outlive the entry.
    auto **membres = reinterpret_cast<char **>(aTampon);
    char *texte = aTampon + sizeof(char *) * (aGroupe.membres.size() + 1);
    const auto copie = [&texte](const std::string &aTexte) {
        char *debut = texte;
        std::memcpy(texte, aTexte.c_str(), aTexte.size() + 1);
        texte += aTexte.size() + 1;
        return debut;
    };
    size_t i = 0;
    for (const std::string &m : aGroupe.membres)
        membres[i++] = copie(m);
    membres[i] = nullptr;
    aLu->gr_name = copie(aGroupe.nom);
    aLu->gr_passwd = nullptr;
    aLu->gr_gid = aId;
    aLu->gr_mem = membres;
    *aResultat = aLu;
    return 0;
}

std::string nomUtilisateur(uid_t aUtilisateur)
{
    const passwd *p = ::getpwuid(aUtilisateur);
    // An id without an account gets a made-up name, such as "utilisateur4242", so that it can
    // still be listed as a member.
    return p && p->pw_name ? std::string(p->pw_name) : "utilisateur" + std::to_string(aUtilisateur);
}

} // namespace

BaseGroupesFactice::BaseGroupesFactice(std::map<gid_t, GroupeFactice> aGroupes)
{
    zk::fixeLectureGroupes([groupes = std::move(aGroupes)](gid_t aId, group *aLu, char *aTampon, size_t aTaille,
                                                           group **aResultat) {
        const auto trouve = groupes.find(aId);
        if (trouve == groupes.end()) {
            *aResultat = nullptr;
            // Success with a null result is how getgrgid_r says that the group does not exist.
            return 0;
        }
        return remplisGroupe(aId, trouve->second, aLu, aTampon, aTaille, aResultat);
    });
}

BaseGroupesFactice::~BaseGroupesFactice()
{
    zk::fixeLectureGroupes({});
}

AnnuaireGroupesFactice::AnnuaireGroupesFactice(std::map<gid_t, std::set<uid_t>> aGroupes)
{
    std::map<gid_t, GroupeFactice> base;
    for (const auto &[id, utilisateurs] : aGroupes) {
        // This process's own group takes its user's name, like a user's private group; another,
        // say 2000, becomes "groupe2000".
        GroupeFactice groupe{id == ::getegid() ? nomUtilisateur(::geteuid()) : "groupe" + std::to_string(id), {}};
        for (const uid_t u : utilisateurs)
            groupe.membres.insert(nomUtilisateur(u));
        base.emplace(id, groupe);
    }
    zk::fixeLectureGroupes([groupes = std::move(base)](gid_t aId, group *aLu, char *aTampon, size_t aTaille,
                                                       group **aResultat) {
        const auto trouve = groupes.find(aId);
        if (trouve == groupes.end()) {
            *aResultat = nullptr;
            // Here an id left out of the map is a lookup that fails, not a group that does not
            // exist as in BaseGroupesFactice.
            return EIO;
        }
        return remplisGroupe(aId, trouve->second, aLu, aTampon, aTaille, aResultat);
    });
}

AnnuaireGroupesFactice::~AnnuaireGroupesFactice()
{
    zk::fixeLectureGroupes({});
}

namespace {

// The capabilities that let a process pass over file modes or act as a file's owner. Their numbers
// are 1, 2 and 3, so the mask is 14 and lies in the first of the two 32-bit words.
constexpr unsigned DROITS_SUR_LES_MODES =
    (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER);

// Version 3 of the interface takes two structures, a size the array reference enforces. The 0 in
// the header means the calling thread, so the other threads keep their rights.
bool capacites(bool aEcrire, __user_cap_data_struct (&aDonnees)[2])
{
    __user_cap_header_struct entete{_LINUX_CAPABILITY_VERSION_3, 0};
    return ::syscall(aEcrire ? SYS_capset : SYS_capget, &entete, aDonnees) == 0;
}

} // namespace

ModesRespectes::ModesRespectes()
{
    __user_cap_data_struct donnees[2]{};
    if (!capacites(false, donnees))
        return;
    FEffectifs = donnees[0].effective & DROITS_SUR_LES_MODES;
    if (FEffectifs == 0)
        return;
    // The effective set alone is lowered. The permitted set keeps the rights, without which the
    // destructor could not raise them again.
    donnees[0].effective &= ~DROITS_SUR_LES_MODES;
    FMisDeCote = capacites(true, donnees);
}

ModesRespectes::~ModesRespectes()
{
    __user_cap_data_struct donnees[2]{};
    if (!FMisDeCote || !capacites(false, donnees))
        return;
    // The state was read afresh, so other changes made meanwhile stay, and only the rights that
    // were there at the start are added.
    donnees[0].effective |= FEffectifs;
    (void)capacites(true, donnees);
}

int modeDe(const QString &chemin)
{
    struct stat etat
    {};
    if (::lstat(QFile::encodeName(chemin).constData(), &etat) != 0)
        return -1;
    // Drops the file type and keeps the permissions with the setuid, setgid and sticky bits:
    // 0100644 gives 0644.
    return static_cast<int>(etat.st_mode & 07777);
}

ino_t inodeDe(const QString &chemin)
{
    struct stat etat
    {};
    // 0 means that the path could not be read; two such paths compare equal, so a test comparing
    // inodes should rule out 0 first.
    return ::lstat(QFile::encodeName(chemin).constData(), &etat) == 0 ? etat.st_ino : 0;
}

// Reads a file whose mode denies it to its owner: 0200 becomes 0600 for the reading, then 0200
// again. The mode is also put back when the reading throws, before the exception goes on.
QByteArray lireOctetsSousSonMode(const QString &chemin)
{
    const int mode = modeDe(chemin);
    const QByteArray nom = QFile::encodeName(chemin);
    if (mode < 0 || ::chmod(nom.constData(), static_cast<mode_t>(mode) | S_IRUSR) != 0)
        throw std::runtime_error("lecture impossible: " + chemin.toStdString());
    QByteArray octets;
    try {
        octets = lireOctets(chemin);
    } catch (...) {
        (void)::chmod(nom.constData(), static_cast<mode_t>(mode));
        throw;
    }
    if (::chmod(nom.constData(), static_cast<mode_t>(mode)) != 0)
        throw std::runtime_error("mode impossible à remettre: " + chemin.toStdString());
    return octets;
}

QString premierePhraseAnglaise(const QString &aTexte)
{
    // Whole words, in lower case, that give an English message away. "couldn" is there because MOT
    // cuts at the apostrophe of "couldn't".
    static const QSet<QString> MOTS = {
        QStringLiteral("could"),  QStringLiteral("couldn"),      QStringLiteral("not"),       QStringLiteral("resolve"),
        QStringLiteral("host"),   QStringLiteral("failed"),      QStringLiteral("failure"),   QStringLiteral("connect"),
        QStringLiteral("timed"),  QStringLiteral("timeout"),     QStringLiteral("out"),       QStringLiteral("error"),
        QStringLiteral("the"),    QStringLiteral("to"),          QStringLiteral("of"),        QStringLiteral("with"),
        QStringLiteral("peer"),   QStringLiteral("certificate"), QStringLiteral("unable"),    QStringLiteral("refused"),
        QStringLiteral("reset"),  QStringLiteral("received"),    QStringLiteral("after"),     QStringLiteral("bytes"),
        QStringLiteral("no"),     QStringLiteral("route"),       QStringLiteral("operation"), QStringLiteral("problem"),
        QStringLiteral("verify"), QStringLiteral("handshake"),   QStringLiteral("unknown"),   QStringLiteral("while"),
        QStringLiteral("server"), QStringLiteral("response"),    QStringLiteral("returned"),  QStringLiteral("found"),
    };
    static const QRegularExpression FINS(QStringLiteral("[.!?:;\\n]"));
    static const QRegularExpression MOT(QStringLiteral("[A-Za-z]+"));
    for (const QString &phrase : aTexte.split(FINS, Qt::SkipEmptyParts)) {
        bool ascii = true;
        for (const QChar c : phrase)
            ascii = ascii && c.unicode() < 128;
        // A letter outside ASCII, such as an accent, exempts the sentence even if it holds a
        // listed word. In "Échec réseau : Could not connect" the first part is passed over and
        // "Could not connect" is the answer.
        if (!ascii)
            continue;
        for (auto it = MOT.globalMatch(phrase); it.hasNext();)
            if (MOTS.contains(it.next().captured().toLower()))
                return phrase.trimmed();
    }
    return QString();
}

} // namespace testsupport
