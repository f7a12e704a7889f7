// Saves of another account's file in a folder whose sticky bit keeps anyone but a file's owner
// from replacing it: written in place, its new bytes kept first in a copy, by a child that runs
// as a third account (only root may make one).
#include "tests/support/TestSupport.h"
#include "zk/src/CopieEcrite.h"
#include "zk/src/DossierPrive.h"
#include "zk/src/Exception.h"
#include "zk/src/IdentiteFichier.h"
#include "zk/src/ProprietaireASoi.h"
#include "zk/src/classes/TFichierAtomique.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <grp.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace zk;
using namespace testsupport;

namespace {

const QByteArray ANCIENS(5000, 'a');
const QByteArray NOUVEAUX = QByteArray(3000, 'n') + QByteArray("fin");

// Exit codes of the child.
enum TSortie : int { reussie = 0, echouee = 1, cibleChangee = 2, injoignable = 3 };

// Where the child stops: nowhere, between its look at the data file and the rename, once the copy
// is whole, in the middle of the write.
enum class TArret { aucun, avantRenommage, avantEcriture, auMilieu };

// The child's ends of its pipes: the one on which it says that it stands at its hook (then, at its
// end, why its save failed), the one on which it is told to go on.
int gTube = -1;
int gReprise = -1;

void attendsLaMort(const TFichierAtomique &)
{
    if (::write(gTube, "!", 1) != 1)
        ::_exit(echouee);
    for (;;)
        ::pause();
}

void attendsLaReprise(const TFichierAtomique &)
{
    if (::write(gTube, "!", 1) != 1)
        ::_exit(echouee);
    // The test closes its end once it has done its part.
    char reprise = 0;
    while (::read(gReprise, &reprise, 1) < 0 && errno == EINTR) {
    }
}

struct Dossier
{
    DossierTemporaire racine;
    QString chemin;
    QString cible;
    QString copie;
};

// A folder 1777 held by root, its data file another account's (0666), reachable by a third one.
bool prepare(Dossier &aDossier)
{
    aDossier.chemin = aDossier.racine.chemin(QStringLiteral("partage"));
    aDossier.cible = aDossier.chemin + QStringLiteral("/donnees");
    aDossier.copie = aDossier.chemin + QStringLiteral("/copie");
    if (!QDir().mkpath(aDossier.chemin))
        return false;
    ecrireOctets(aDossier.cible, ANCIENS);
    return ::chmod(QFile::encodeName(aDossier.racine.racine()).constData(), 0755) == 0 &&
           ::chmod(QFile::encodeName(aDossier.chemin).constData(), 01777) == 0 &&
           ::chmod(QFile::encodeName(aDossier.cible).constData(), 0666) == 0 &&
           donneAUnAutreUtilisateur(aDossier.cible);
}

// How the folder's device reads to the child: as it is, as a share that shows the other account
// for every file, or as a mount where all the child sees is its own, which may force its account or not.
enum class TPartage { aucun, proprietaireUnique, montagePresume };

// How the child saves.
struct Sauvegarde
{
    bool surPlace = true;
    TArret arret = TArret::aucun;
    // What the test does while the child stands at its hook, which then goes on; empty: the child
    // is killed there.
    std::function<void()> pendantLArret;
    // The copy written as the program writes it (zk::ecrisCopie, synced), else plainly.
    bool copieDuProgramme = false;
    // The errors that the syncs of the copy and of the file written in place answer (0: none).
    int echecSynchronisationCopie = 0;
    int echecSynchronisationSurPlace = 0;
    TPartage partage = TPartage::aucun;
};

struct Issue
{
    int sortie = -1; // the child's exit code, -1 when it was killed at its hook or lost
    QString message; // why its save failed
};

// The save of NOUVEAUX over the data file as read (aAttendue), in a child run as an account
// that owns neither the file nor the folder.
Issue sauveCommeUnTiers(const Dossier &aDossier, const TIdentiteFichier &aAttendue, const Sauvegarde &aSauvegarde)
{
    int tube[2];
    int reprise[2];
    if (::pipe(tube) != 0)
        return {};
    if (::pipe(reprise) != 0) {
        ::close(tube[0]);
        ::close(tube[1]);
        return {};
    }
    const pid_t enfant = ::fork();
    if (enfant == 0) {
        ::close(tube[0]);
        ::close(reprise[1]);
        gTube = tube[1];
        gReprise = reprise[0];
        const uid_t tiers = autreUtilisateur() - 1;
        if (::setgroups(0, nullptr) != 0 || ::setresgid(autreGroupe(), autreGroupe(), autreGroupe()) != 0 ||
            ::setresuid(tiers, tiers, tiers) != 0 ||
            ::access(QFile::encodeName(aDossier.chemin).constData(), W_OK | X_OK) != 0)
            ::_exit(injoignable);
        const TFichierAtomique::TCrochetAvantValidation crochet =
            aSauvegarde.pendantLArret ? attendsLaReprise : attendsLaMort;
        if (aSauvegarde.arret == TArret::avantRenommage)
            TFichierAtomique::fixeCrochetAvantRenommage(crochet);
        if (aSauvegarde.arret == TArret::avantEcriture)
            TFichierAtomique::fixeCrochetAvantEcritureSurPlace(crochet);
        if (aSauvegarde.arret == TArret::auMilieu)
            TFichierAtomique::fixeCrochetPendantEcritureSurPlace(crochet);
        struct stat partage
        {};
        if (aSauvegarde.partage != TPartage::aucun &&
            ::stat(QFile::encodeName(aDossier.chemin).constData(), &partage) == 0) {
            const bool presume = aSauvegarde.partage == TPartage::montagePresume;
            fixeProprietaireUnique(partage.st_dev, presume ? tiers : autreUtilisateur());
            // Registered as the start registers such a mount.
            if (presume)
                inscritProprietaireASoi(partage, TProprietairesMontage::inconnus);
        }
        fixeEchecSynchronisationCopie(aSauvegarde.echecSynchronisationCopie);
        TFichierAtomique::fixeEchecSynchronisationSurPlace(aSauvegarde.echecSynchronisationSurPlace);
        const auto dis = [](const QString &aMessage) {
            const QByteArray octets = aMessage.toUtf8();
            (void)!::write(gTube, octets.constData(), static_cast<size_t>(octets.size()));
        };
        try {
            TFichierAtomique fichier(aDossier.cible);
            fichier.exigeCible(aAttendue);
            if (aSauvegarde.surPlace)
                fichier.permetEcritureSurPlace({[&](const QByteArray &aOctets) {
                                                    if (!aSauvegarde.copieDuProgramme) {
                                                        ecrireOctets(aDossier.copie, aOctets);
                                                        return aDossier.copie;
                                                    }
                                                    const TDossierOuvert dossier = ouvreDossierTel(aDossier.chemin);
                                                    return dossier.chemin(
                                                        ecrisCopie(dossier, nomSeul(QStringLiteral("copie")), aOctets, jugeParProprietaire()));
                                                },
                                                [](const QString &aCopie) { QFile::remove(aCopie); }});
            fichier.ecrire(NOUVEAUX);
            fichier.valider();
        } catch (const ECibleChangee &e) {
            dis(e.message());
            ::_exit(cibleChangee);
        } catch (const Exception &e) {
            dis(e.message());
            ::_exit(echouee);
        } catch (...) {
            ::_exit(echouee);
        }
        ::_exit(reussie);
    }
    ::close(tube[1]);
    ::close(reprise[0]);
    Issue issue;
    QByteArray message;
    if (aSauvegarde.arret != TArret::aucun) {
        // At its hook: killed there, or let go on once the test has done its part.
        pollfd attente{tube[0], POLLIN, 0};
        char lu = 0;
        const bool arrive = ::poll(&attente, 1, 60000) > 0 && ::read(tube[0], &lu, 1) == 1;
        if (!arrive || lu != '!')
            ADD_FAILURE() << "the child never reached its hook";
        if (arrive && lu != '!')
            message.append(lu);
        else if (arrive && aSauvegarde.pendantLArret)
            aSauvegarde.pendantLArret();
        if (!aSauvegarde.pendantLArret)
            ::kill(enfant, SIGKILL);
    }
    // Its end of the pipe closed: a child that waits at its hook goes on.
    ::close(reprise[1]);
    for (;;) {
        pollfd attente{tube[0], POLLIN, 0};
        char tampon[4096];
        const ssize_t n = ::poll(&attente, 1, 60000) > 0 ? ::read(tube[0], tampon, sizeof tampon) : 0;
        if (n <= 0)
            break;
        message.append(tampon, n);
    }
    ::close(tube[0]);
    const int etat = attendsFinEnfant(enfant, "la sauvegarde de l'autre compte");
    issue.sortie = etat >= 0 && WIFEXITED(etat) ? WEXITSTATUS(etat) : -1;
    issue.message = QString::fromUtf8(message);
    return issue;
}

QStringList restes(const Dossier &aDossier)
{
    return QDir(aDossier.chemin).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

} // namespace

TEST(FichierAtomiqueSurPlace, UnDossierCollantFaitEcrireLeFichierDUnAutreSurPlace)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "seul root peut faire écrire un fichier par un compte qui n'en est pas le propriétaire";
    struct Cas
    {
        const char *nom;
        bool surPlace;
        bool change;
        TArret arret;
    };
    for (const Cas &c : {Cas{"a plain save, refused by the sticky bit", false, false, TArret::aucun},
                         Cas{"written in place", true, false, TArret::aucun},
                         Cas{"a file changed since it was read", true, true, TArret::aucun},
                         Cas{"killed once the copy is whole", true, false, TArret::avantEcriture},
                         Cas{"killed in the middle of the write", true, false, TArret::auMilieu}})
        essaieLigne(c.nom, [&] {
            Dossier dossier;
            if (!prepare(dossier)) {
                preparationRefusee(c.nom);
                return;
            }
            const TIdentiteFichier lue = identiteFichier(dossier.cible);
            if (c.change)
                ecrireOctets(dossier.cible, QByteArray(5000, 'b'));
            const QByteArray avant = lireOctets(dossier.cible);
            Sauvegarde sauvegarde;
            sauvegarde.surPlace = c.surPlace;
            sauvegarde.arret = c.arret;
            const int sortie = sauveCommeUnTiers(dossier, lue, sauvegarde).sortie;
            if (sortie == injoignable) {
                ligneSautee(c.nom, "le dossier temporaire n'est pas joignable par un autre compte");
                return;
            }
            struct stat etat
            {};
            ASSERT_EQ(::stat(QFile::encodeName(dossier.cible).constData(), &etat), 0);
            EXPECT_EQ(etat.st_uid, autreUtilisateur()) << "the file stays its owner's";
            if (!c.surPlace || c.change) {
                EXPECT_EQ(sortie, c.change ? cibleChangee : echouee);
                EXPECT_TRUE(lireOctets(dossier.cible) == avant) << "the data file changed";
                EXPECT_EQ(restes(dossier), QStringList{QStringLiteral("donnees")}) << "no copy, no temporary file";
            } else if (c.arret == TArret::aucun) {
                EXPECT_EQ(sortie, reussie);
                EXPECT_TRUE(lireOctets(dossier.cible) == NOUVEAUX) << "the data file does not hold the new bytes";
                EXPECT_EQ(static_cast<quint64>(etat.st_ino), lue.FInode) << "the very file, written in place";
                EXPECT_EQ(restes(dossier), QStringList{QStringLiteral("donnees")});
            } else {
                // Killed: whatever the data file holds now, the copy holds the new bytes whole.
                EXPECT_EQ(sortie, -1);
                EXPECT_TRUE(lireOctets(dossier.copie) == NOUVEAUX) << "the copy does not hold the new bytes whole";
                EXPECT_EQ(restes(dossier), (QStringList{QStringLiteral("copie"), QStringLiteral("donnees")}));
            }
        });
}

// What stands at the data file's name changes while the third account's save is under way, or a
// sync fails: the save fails, nothing is written over another file, and once the data file has
// been touched her bytes stay whole in the copy.
TEST(FichierAtomiqueSurPlace, UnFichierChangeOuNonSynchroniseGardeLaCopie)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "seul root peut faire écrire un fichier par un compte qui n'en est pas le propriétaire";
    const QByteArray AUTRES(4000, 'r');
    struct Cas
    {
        const char *nom;
        TArret arret;
        // What the test does at the hook; the bytes then expected at the name.
        enum class Geste { aucun, fichierRemplace, lienPose, octetChange } geste;
        int echecCopie;
        int echecSurPlace;
        TPartage partage = TPartage::aucun;
    };
    using G = Cas::Geste;
    for (const Cas &c :
         {Cas{"another file put at the name before it is opened", TArret::avantRenommage, G::fichierRemplace, 0, 0},
          Cas{"another account's link put at the name before it is opened", TArret::avantRenommage, G::lienPose, 0, 0},
          Cas{"a link put at the name, on a share that shows one owner", TArret::avantRenommage, G::lienPose, 0, 0,
              TPartage::proprietaireUnique},
          Cas{"a link put at the name, on a mount where all the saver sees is its own", TArret::avantRenommage,
              G::lienPose, 0, 0, TPartage::montagePresume},
          Cas{"a byte changed by another once the first half is written", TArret::auMilieu, G::octetChange, 0, 0},
          Cas{"the copy's sync fails", TArret::aucun, G::aucun, EIO, 0},
          Cas{"the sync of the file written in place fails", TArret::aucun, G::aucun, 0, EIO}})
        essaieLigne(c.nom, [&] {
            Dossier dossier;
            const QString ailleurs = dossier.racine.chemin(QStringLiteral("ailleurs"));
            const QString remplacant = dossier.chemin + QStringLiteral("/remplacant");
            if (!prepare(dossier)) {
                preparationRefusee(c.nom);
                return;
            }
            ecrireOctets(ailleurs, AUTRES);
            if (::chmod(QFile::encodeName(ailleurs).constData(), 0666) != 0 || !donneAUnAutreUtilisateur(ailleurs))
                return preparationRefusee(c.nom);
            const TIdentiteFichier lue = identiteFichier(dossier.cible);
            Sauvegarde sauvegarde;
            sauvegarde.arret = c.arret;
            sauvegarde.copieDuProgramme = true;
            sauvegarde.echecSynchronisationCopie = c.echecCopie;
            sauvegarde.echecSynchronisationSurPlace = c.echecSurPlace;
            sauvegarde.partage = c.partage;
            bool fait = true;
            if (c.geste == G::fichierRemplace)
                // The other account's own save, renamed over the name: writable by the third one too.
                sauvegarde.pendantLArret = [&] {
                    ecrireOctets(remplacant, AUTRES);
                    fait = ::chmod(QFile::encodeName(remplacant).constData(), 0666) == 0 &&
                           donneAUnAutreUtilisateur(remplacant) && QFile::exists(remplacant) &&
                           ::rename(QFile::encodeName(remplacant).constData(),
                                    QFile::encodeName(dossier.cible).constData()) == 0;
                };
            if (c.geste == G::lienPose)
                sauvegarde.pendantLArret = [&] {
                    const QByteArray lien = QFile::encodeName(remplacant);
                    fait = ::symlink(QFile::encodeName(ailleurs).constData(), lien.constData()) == 0 &&
                           ::lchown(lien.constData(), autreUtilisateur(), autreGroupe()) == 0 &&
                           ::rename(lien.constData(), QFile::encodeName(dossier.cible).constData()) == 0;
                };
            if (c.geste == G::octetChange)
                sauvegarde.pendantLArret = [&] {
                    const int fd = ::open(QFile::encodeName(dossier.cible).constData(), O_WRONLY | O_CLOEXEC);
                    fait = fd >= 0 && ::pwrite(fd, "X", 1, 0) == 1;
                    if (fd >= 0)
                        ::close(fd);
                };
            const Issue issue = sauveCommeUnTiers(dossier, lue, sauvegarde);
            if (issue.sortie == injoignable)
                return ligneSautee(c.nom, "le dossier temporaire n'est pas joignable par un autre compte");
            ASSERT_TRUE(fait) << "the test could not change the data file";
            const std::string message = issue.message.toStdString();
            EXPECT_EQ(issue.sortie, c.geste == G::fichierRemplace ? cibleChangee : echouee) << message;
            EXPECT_TRUE(lireOctets(ailleurs) == AUTRES) << "written through the link";
            switch (c.geste) {
            case G::fichierRemplace:
            case G::lienPose:
                // Refused before anything was copied or written.
                EXPECT_TRUE(lireOctets(dossier.cible) == AUTRES) << "the file put there was written over";
                EXPECT_EQ(restes(dossier), QStringList{QStringLiteral("donnees")}) << "no copy, no temporary file";
                break;
            case G::aucun:
                if (c.echecCopie != 0) {
                    EXPECT_TRUE(lireOctets(dossier.cible) == ANCIENS) << "written with no whole copy on disk";
                    EXPECT_EQ(restes(dossier), QStringList{QStringLiteral("donnees")});
                    break;
                }
                [[fallthrough]];
            case G::octetChange:
                // The data file touched: the copy holds her bytes whole, and the failure says where.
                EXPECT_TRUE(lireOctets(dossier.copie) == NOUVEAUX) << "the copy does not hold the new bytes whole";
                EXPECT_EQ(restes(dossier), (QStringList{QStringLiteral("copie"), QStringLiteral("donnees")}));
                EXPECT_TRUE(issue.message.contains(QStringLiteral("\"%1\"").arg(dossier.copie))) << message;
                if (c.geste == G::octetChange)
                    EXPECT_EQ(lireOctets(dossier.cible).left(1), "X") << "the other's change was written over";
                break;
            }
            if (c.geste == G::lienPose) {
                EXPECT_TRUE(QFileInfo(dossier.cible).isSymLink());
                // Named as the link it is, with its target and its owner where the owner tells who made it;
                // elsewhere, word for word what the place cannot tell: a share that shows one owner, or a
                // mount that only may force its owners.
                EXPECT_EQ(issue.message.contains(nomAutreUtilisateur()), c.partage == TPartage::aucun) << message;
                if (c.partage != TPartage::aucun)
                    EXPECT_EQ(issue.message.toStdString(),
                              QStringLiteral("Impossible d'écrire le fichier \"%1\"\u00A0: c'est désormais un lien "
                                             "symbolique qui mène à \"%2\", mis à sa place pendant "
                                             "l'enregistrement\u00A0; %3, et il n'a pas été suivi")
                                  .arg(dossier.cible, ailleurs,
                                       c.partage == TPartage::montagePresume
                                           ? QStringLiteral("le programme ne peut pas savoir qui a fait ce lien sur "
                                                            "ce montage")
                                           : QStringLiteral("ce partage montre un même propriétaire pour tous ses "
                                                            "fichiers et ne peut pas dire qui a fait ce lien"))
                                  .toStdString());
                EXPECT_TRUE(issue.message.contains(QStringLiteral("\"%1\"").arg(ailleurs))) << message;
                EXPECT_FALSE(issue.message.contains(QStringLiteral("tourne en rond"))) << message;
            }
        });
}
