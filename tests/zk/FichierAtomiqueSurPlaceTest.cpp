// Saves of another account's file in a folder whose sticky bit keeps anyone but a file's owner
// from replacing it: written in place, its new bytes kept first in a copy, by a child that runs
// as a third account (only root may make one).
#include "tests/support/TestSupport.h"
#include "zk/src/Exception.h"
#include "zk/src/IdentiteFichier.h"
#include "zk/src/classes/TFichierAtomique.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <csignal>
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

// Where the child stops to be killed: nowhere, once the copy is whole, in the middle of the write.
enum class TArret { aucun, avantEcriture, auMilieu };

// The child's end of the pipe on which it says that it stands at its hook.
int gTube = -1;

void attendsLaMort(const TFichierAtomique &)
{
    if (::write(gTube, "!", 1) != 1)
        ::_exit(echouee);
    for (;;)
        ::pause();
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

// The save of NOUVEAUX over the data file as read (aAttendue), in a child run as an account
// that owns neither the file nor the folder; aSurPlace: whether it may write in place. Its
// exit code, -1 when it was killed at its hook or lost.
int sauveCommeUnTiers(const Dossier &aDossier, const TIdentiteFichier &aAttendue, bool aSurPlace, TArret aArret)
{
    int tube[2];
    if (::pipe(tube) != 0)
        return -1;
    const pid_t enfant = ::fork();
    if (enfant == 0) {
        ::close(tube[0]);
        gTube = tube[1];
        const uid_t tiers = autreUtilisateur() - 1;
        if (::setgroups(0, nullptr) != 0 || ::setresgid(autreGroupe(), autreGroupe(), autreGroupe()) != 0 ||
            ::setresuid(tiers, tiers, tiers) != 0 ||
            ::access(QFile::encodeName(aDossier.chemin).constData(), W_OK | X_OK) != 0)
            ::_exit(injoignable);
        if (aArret == TArret::avantEcriture)
            TFichierAtomique::fixeCrochetAvantEcritureSurPlace(attendsLaMort);
        if (aArret == TArret::auMilieu)
            TFichierAtomique::fixeCrochetPendantEcritureSurPlace(attendsLaMort);
        try {
            TFichierAtomique fichier(aDossier.cible);
            fichier.exigeCible(aAttendue);
            if (aSurPlace)
                fichier.permetEcritureSurPlace({[&](const QByteArray &aOctets) {
                                                    ecrireOctets(aDossier.copie, aOctets);
                                                    return aDossier.copie;
                                                },
                                                [](const QString &aCopie) { QFile::remove(aCopie); }});
            fichier.ecrire(NOUVEAUX);
            fichier.valider();
        } catch (const ECibleChangee &) {
            ::_exit(cibleChangee);
        } catch (...) {
            ::_exit(echouee);
        }
        ::_exit(reussie);
    }
    ::close(tube[1]);
    if (aArret != TArret::aucun) {
        // Killed once it stands at the hook, or when it ended without reaching it.
        pollfd attente{tube[0], POLLIN, 0};
        if (::poll(&attente, 1, 60000) <= 0)
            ADD_FAILURE() << "the child never reached its hook";
        ::kill(enfant, SIGKILL);
    }
    ::close(tube[0]);
    const int etat = attendsFinEnfant(enfant, "la sauvegarde de l'autre compte");
    return etat >= 0 && WIFEXITED(etat) ? WEXITSTATUS(etat) : -1;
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
            const int sortie = sauveCommeUnTiers(dossier, lue, c.surPlace, c.arret);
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
