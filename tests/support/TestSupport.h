#pragma once
// Small helpers shared by the test suites.
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <sys/types.h>
#include <type_traits>

namespace testsupport {

// A fresh folder removed at the end of the test, unless the test has failed by then: the
// folder is then kept and its path printed, so that the files behind the failure can be read.
// A folder that cannot be removed fails the test.
class DossierTemporaire
{
public:
    DossierTemporaire();
    ~DossierTemporaire();
    DossierTemporaire(const DossierTemporaire &) = delete;
    DossierTemporaire &operator=(const DossierTemporaire &) = delete;
    QString chemin(const QString &nomFichier) const;
    QString racine() const;

private:
    QTemporaryDir FDir;
};

// A temporary folder on another file system than aReference's (a share's device apart from the
// user's own files): /dev/shm, the user's runtime folder, /var/tmp, her home or the temporary
// folder, the first that differs and takes a folder. None where every one shares that device: the
// row skips with RAISON_SANS_AUTRE_PERIPHERIQUE.
std::unique_ptr<QTemporaryDir> dossierSurUnAutrePeripherique(const QString &aReference);
inline constexpr const char *RAISON_SANS_AUTRE_PERIPHERIQUE =
    "aucun dossier d'un autre système de fichiers où écrire (/dev/shm, /var/tmp, le dossier personnel)";

QByteArray lireOctets(const QString &chemin);
void ecrireOctets(const QString &chemin, const QByteArray &octets);
// aOctets written over the start of the file chemin, in place (its inode kept), then its last write
// set to aDerniereEcriture (its own, as it was, when invalid): what a colleague who may write it does
// to pass his bytes for the file's own.
void reecritSurPlace(const QString &chemin, const QByteArray &aOctets, QDateTime aDerniereEcriture = QDateTime());
// The last write of aChemin set to aDate; false when it cannot be.
bool fixeDateEcriture(const QString &aChemin, const QDateTime &aDate);

// An environment variable set for the lifetime of the object, then put back as it was.
class VariableEnvironnement
{
public:
    VariableEnvironnement(const char *aNom, const QString &aValeur);
    ~VariableEnvironnement();
    VariableEnvironnement(const VariableEnvironnement &) = delete;
    VariableEnvironnement &operator=(const VariableEnvironnement &) = delete;

private:
    const char *FNom;
    QByteArray FAvant;
    bool FPresente;
};

// The state folder of a test program ($XDG_STATE_HOME): a private temporary folder of its own for
// its whole run, so that her notes and emergency copies never go into the real home. A test that
// needs its own sets the variable for its time; a child that a test starts (the same program,
// told so by HORAXIS_TEST_ETAT, which it inherits) keeps the one its test gave it.
class EtatDuProgramme
{
public:
    EtatDuProgramme()
    {
        if (qEnvironmentVariableIsSet("HORAXIS_TEST_ETAT"))
            return;
        FDossier = std::make_unique<DossierTemporaire>();
        FVariable = std::make_unique<VariableEnvironnement>("XDG_STATE_HOME", FDossier->racine());
        qputenv("HORAXIS_TEST_ETAT", "1");
    }

private:
    std::unique_ptr<DossierTemporaire> FDossier;
    std::unique_ptr<VariableEnvironnement> FVariable;
};

// Another local account than the one that runs the tests: "nobody" (65534), or the id below it
// when the tests run as nobody. Its group likewise: never the run's own.
uid_t autreUtilisateur();
gid_t autreGroupe();
// An account with an entry in the system's accounts, neither root, the running account nor
// autreUtilisateur(): the first one listed; none when there is none.
std::optional<uid_t> secondAutreCompte();
// How the program names that account in a reason: "nobody, 65534", or the id alone.
QString nomAutreUtilisateur();

// Gives the file or folder to that account (owner and group, a link itself, not its target);
// false when this process may not (only root may). The row that needs it then skips
// (ligneSautee) with RAISON_SANS_AUTRE_COMPTE.
bool donneAUnAutreUtilisateur(const QString &chemin);
inline constexpr const char *RAISON_SANS_AUTRE_COMPTE =
    "ce compte ne peut pas donner un fichier à un autre compte (seul root le peut)";
// Gives the file or folder to that account as a colleague: its group the run's own, as when he
// writes in a folder her group shares. False when this process may not.
bool donneAUnCollegue(const QString &chemin);
// Whether this process may (a file it makes given to that account, then removed): a test whose
// every row needs it skips at once, with RAISON_SANS_AUTRE_COMPTE.
bool peutDonnerAUnAutreCompte();
// Gives the file or folder to group aGroupe, its owner kept; false when this process may not
// (a plain account may give only a group it belongs to). Then skip with raisonSansGroupe.
bool donneAuGroupe(const QString &chemin, gid_t aGroupe);
std::string raisonSansGroupe(gid_t aGroupe);

// What did not run is said where the test command ends: a whole test skipped with GTEST_SKIP()
// is noted by the listener of the test programs' entry (noteLesSauts); a row of a table that
// cannot run here calls ligneSautee with its name and why, then leaves its row. Both go to the
// file that HORAXIS_TEST_SAUTS names (one line each), which scripts/test prints at its end.
void ligneSautee(const std::string &aLigne, const std::string &aRaison);
// Installed by the entries (CoreMain, GuiMain) once GoogleTest is initialised.
void noteLesSauts();

// One row of a table, run in a function of its own under SCOPED_TRACE(aNom): its failures carry
// its name, and an ASSERT_* or an exception (of any type) ends this row only, so that the rows
// after it still run. A row that cannot run here calls ligneSautee(aNom, why) and returns.
void essaieLigne(const std::string &aNom, const std::function<void()> &aCorps);
void essaieLigne(const QString &aNom, const std::function<void()> &aCorps);
void essaieLigne(const char *aNom, const std::function<void()> &aCorps);
// A row named by a value (a number, a Boolean, a mode), as SCOPED_TRACE prints it.
template <class T, class = std::enable_if_t<!std::is_convertible_v<const T &, std::string> &&
                                            !std::is_convertible_v<const T &, QString>>>
void essaieLigne(const T &aNom, const std::function<void()> &aCorps)
{
    essaieLigne((::testing::Message() << aNom).GetString(), aCorps);
}
// A row whose preparation was refused (a file given to another account, a group, a mode):
// skipped with aRaison for a plain account, a failure for root, who may do all of it.
void preparationRefusee(const std::string &aLigne, const std::string &aRaison = RAISON_SANS_AUTRE_COMPTE);

// Waits for the end of the child process aPid (made by fork) for at most aDelaiMs (less once a
// wait of the test ran out: EcheancesTest). Past it the test fails, saying what it waited for
// (aQuoi), and the child is killed. Answers its wait status, -1 when it had to be killed for it.
int attendsFinEnfant(pid_t aPid, const std::string &aQuoi, int aDelaiMs = 60000);

// Sends aSignal to aPid only when it is a child of this process that still runs (neither ended nor
// reaped), judged on a descriptor of that very process: never to 0 or -1 (the test's own group,
// every process), nor to a number that the child's end gave back to the system. A QProcess's
// processId() is 0 once it ended. Answers whether it was sent.
bool signaleEnfant(qint64 aPid, int aSignal);

// While it lives, the calling thread no longer passes over file modes as root does (its
// CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH and CAP_FOWNER set aside, then taken back), so that a
// mode refuses it a read, and a folder's sticky bit a rename, as they refuse any user. A user
// without them has nothing to set aside.
class ModesRespectes
{
public:
    ModesRespectes();
    ~ModesRespectes();
    ModesRespectes(const ModesRespectes &) = delete;
    ModesRespectes &operator=(const ModesRespectes &) = delete;

private:
    unsigned FEffectifs = 0;
    bool FMisDeCote = false;
};

// The process's umask for the lifetime of the object (child processes inherit it), then put back.
class MasqueCreation
{
public:
    explicit MasqueCreation(mode_t aMasque);
    ~MasqueCreation();
    MasqueCreation(const MasqueCreation &) = delete;
    MasqueCreation &operator=(const MasqueCreation &) = delete;

private:
    mode_t FAvant;
};

// A group's entry as the group database gives it.
struct GroupeFactice
{
    std::string nom;
    std::set<std::string> membres;
};

// The group database as the test says, in place of the system's, for the lifetime of the
// object: the program's own matching of names and members reads it. A group it does not hold
// has no entry.
class BaseGroupesFactice
{
public:
    explicit BaseGroupesFactice(std::map<gid_t, GroupeFactice> aGroupes);
    ~BaseGroupesFactice();
    BaseGroupesFactice(const BaseGroupesFactice &) = delete;
    BaseGroupesFactice &operator=(const BaseGroupesFactice &) = delete;
};

// The members of each group as the test says, given as users, in place of the system's group
// database: the user's primary group is named after the user's login (its private group when
// it lists nobody else), another "groupe<gid>"; a user the system does not name is listed as
// "utilisateur<uid>". A group it does not name cannot be read (a look-up that failed).
class AnnuaireGroupesFactice
{
public:
    explicit AnnuaireGroupesFactice(std::map<gid_t, std::set<uid_t>> aGroupes);
    ~AnnuaireGroupesFactice();
    AnnuaireGroupesFactice(const AnnuaireGroupesFactice &) = delete;
    AnnuaireGroupesFactice &operator=(const AnnuaireGroupesFactice &) = delete;
};

// The permission bits of a file or folder (not following a link), -1 when it cannot be read.
int modeDe(const QString &chemin);
// Its inode (not following a link), 0 when it cannot be read: a file moved, not copied, keeps it.
ino_t inodeDe(const QString &chemin);
// The bytes of a file of the account's own whose mode may refuse it a read (a mode 000 kept as it
// was): read under its owner's read permission, its mode then put back as it was. Throws when it
// cannot be read even so.
QByteArray lireOctetsSousSonMode(const QString &chemin);

// The first sentence of aTexte that reads as English (only ASCII letters and one of the words a
// library's English failure uses: "could", "not", "host", "failed", "the"...); empty when none.
QString premierePhraseAnglaise(const QString &aTexte);

} // namespace testsupport
