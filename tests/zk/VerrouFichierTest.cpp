// The lock of a data folder that several accounts use in turn: a run that ends cleanly removes
// its lock file, only while the name is still the file it holds; a start takes the lock again when
// the name changed under it; any account that may open a lock file that no live run holds takes
// it, whoever's it is; a link, a file with other names or anything but a regular file is refused
// and left as it is.
#include "zk/src/RoutinesWindows.h"

#include "tests/support/TestSupport.h"
#include "zk/src/Ecrivains.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>
#include <unistd.h>

using namespace testsupport;
using zk::TEtatVerrou;
using zk::TRefusVerrou;
using zk::TVerrouFichier;

namespace {

const QString NOM = QStringLiteral("NE_SURTOUT_PAS_EFFACER.lock");

// What the hook does between the opening and the lock, once.
std::function<void(const QString &)> gAvantVerrou;

void avantVerrou(const QString &aChemin)
{
    if (const auto faire = std::exchange(gAvantVerrou, {}))
        faire(aChemin);
}

struct CrochetAvantVerrou
{
    explicit CrochetAvantVerrou(std::function<void(const QString &)> aFaire)
    {
        gAvantVerrou = std::move(aFaire);
        TVerrouFichier::fixeCrochetAvantVerrou(&avantVerrou);
    }
    ~CrochetAvantVerrou()
    {
        TVerrouFichier::fixeCrochetAvantVerrou(nullptr);
        gAvantVerrou = {};
    }
    CrochetAvantVerrou(const CrochetAvantVerrou &) = delete;
    CrochetAvantVerrou &operator=(const CrochetAvantVerrou &) = delete;
};

// Another file put at aChemin in one rename, as a run that took the name anew would leave it.
void remplace(const QString &aChemin, const QByteArray &aOctets)
{
    const QString autre = aChemin + QStringLiteral(".autre");
    ecrireOctets(autre, aOctets);
    ASSERT_EQ(::rename(QFile::encodeName(autre).constData(), QFile::encodeName(aChemin).constData()), 0);
}

} // namespace

// At a clean end the file held goes with the lock; a name that leads to another file by then (a
// run that took it anew) keeps that file; without the ask, the file stays.
TEST(VerrouFichier, RetireALaFinSeulementSiLeNomEstLeFichierTenu)
{
    struct Cas
    {
        const char *nom;
        bool retrait;
        std::function<void(const QString &)> pendant;
        QByteArray reste; // empty: no file at the name
    };
    const Cas cas[] = {
        {"fin propre", true, [](const QString &) {}, QByteArray()},
        {"sans fin propre", false, [](const QString &) {}, QByteArrayLiteral("tenu")},
        {"nom remplacé pendant la séance", true, [](const QString &c) { remplace(c, "autre"); },
         QByteArrayLiteral("autre")},
        {"nom retiré puis repris", true,
         [](const QString &c) {
             QFile::remove(c);
             ecrireOctets(c, "repris");
         },
         QByteArrayLiteral("repris")},
    };
    for (const Cas &c : cas)
        essaieLigne(c.nom, [&] {
            const DossierTemporaire dossier;
            const QString chemin = dossier.chemin(NOM);
            {
                TVerrouFichier verrou(chemin);
                ASSERT_TRUE(verrou.estAcquis()) << verrou.raison().toStdString();
                ASSERT_TRUE(verrou.ecrisContenu("tenu"));
                c.pendant(chemin);
                if (c.retrait)
                    verrou.retireALaLiberation();
            }
            EXPECT_EQ(QFileInfo::exists(chemin), !c.reste.isEmpty());
            if (!c.reste.isEmpty())
                EXPECT_EQ(lireOctets(chemin), c.reste);
        });
}

// A name that led to another file once the lock was taken (its holder ended and removed it, a
// run took it anew) is taken again: the lock held is the one at the name, which a second start
// then finds held.
TEST(VerrouFichier, RepriseQuandLeNomChangeAvantLeVerrou)
{
    for (const bool recree : {false, true})
        essaieLigne(recree ? "remplacé" : "retiré", [&] {
            const DossierTemporaire dossier;
            const QString chemin = dossier.chemin(NOM);
            ecrireOctets(chemin, "laissé");
            const CrochetAvantVerrou crochet([recree](const QString &aChemin) {
                if (recree)
                    remplace(aChemin, "nouveau");
                else
                    QFile::remove(aChemin);
            });
            const TVerrouFichier verrou(chemin);
            ASSERT_TRUE(verrou.estAcquis()) << verrou.raison().toStdString();
            EXPECT_EQ(verrou.contenuPrecedent(), recree ? QByteArray("nouveau") : QByteArray());
            EXPECT_EQ(verrou.estNouveau(), !recree);
            ASSERT_TRUE(verrou.ecrisContenu("le sien"));
            EXPECT_EQ(lireOctets(chemin), "le sien");
            const TVerrouFichier second(chemin);
            EXPECT_TRUE(second.estTenuAilleurs()) << second.raison().toStdString();
            EXPECT_EQ(second.contenuPrecedent(), "le sien");
        });
}

// A link (hers or not), a hard link to a file of hers, a pipe: never locked nor written, left as
// they are, and why is said.
TEST(VerrouFichier, LiensEtFichiersAPlusieursNomsRefuses)
{
    struct Cas
    {
        const char *nom;
        TRefusVerrou refus;
        const char *raison;
    };
    const Cas cas[] = {
        {"lien symbolique", TRefusVerrou::lien, "c'est un lien symbolique"},
        {"lien physique", TRefusVerrou::plusieursNoms, "il porte aussi d'autres noms (liens physiques)"},
        {"tube nommé", TRefusVerrou::pasOrdinaire, "ce n'est pas un fichier ordinaire"},
    };
    for (const Cas &c : cas)
        essaieLigne(c.nom, [&] {
            const DossierTemporaire dossier;
            const QString chemin = dossier.chemin(NOM);
            const QString sien = dossier.chemin(QStringLiteral("ses_notes.txt"));
            ecrireOctets(sien, "ses notes");
            const QByteArray nom = QFile::encodeName(chemin);
            switch (c.refus) {
            case TRefusVerrou::lien:
                ASSERT_TRUE(QFile::link(sien, chemin));
                break;
            case TRefusVerrou::plusieursNoms:
                ASSERT_EQ(::link(QFile::encodeName(sien).constData(), nom.constData()), 0);
                break;
            default:
                ASSERT_EQ(::mkfifo(nom.constData(), 0600), 0);
                break;
            }
            {
                const TVerrouFichier verrou(chemin);
                EXPECT_EQ(verrou.etat(), TEtatVerrou::tevRefuse);
                EXPECT_EQ(verrou.refus(), c.refus);
                EXPECT_FALSE(verrou.ecrisContenu("horaxis-temoin 1\n"));
                EXPECT_TRUE(verrou.raison().contains(QString::fromUtf8(c.raison))) << verrou.raison().toStdString();
            }
            EXPECT_EQ(lireOctets(sien), "ses notes");
            struct stat etat
            {};
            ASSERT_EQ(::lstat(nom.constData(), &etat), 0) << "what stood at the name was removed";
        });
}

// A lock file made in a folder whose group may write is the folder group's, read and write,
// whatever the umask, so that every account of the group may test it; in a private folder it is
// hers alone. A file of hers left there by an older version gets the group's bits.
TEST(VerrouFichier, FichierAuxDroitsDuGroupeDuDossier)
{
    struct Cas
    {
        const char *nom;
        mode_t dossier;
        int avant; // -1: no file there
        int attendu;
    };
    const Cas cas[] = {
        {"dossier privé", 0700, -1, 0600},
        {"dossier du groupe", 02770, -1, 0660},
        {"dossier du groupe, son ancien fichier", 02770, 0600, 0660},
        {"dossier privé, son ancien fichier", 0700, 0600, 0600},
    };
    const MasqueCreation umask(077);
    for (const Cas &c : cas)
        essaieLigne(c.nom, [&] {
            const DossierTemporaire racine;
            const QString dossier = racine.chemin(QStringLiteral("donnees"));
            ASSERT_TRUE(QDir().mkpath(dossier));
            ASSERT_EQ(::chmod(QFile::encodeName(dossier).constData(), c.dossier), 0);
            const QString chemin = dossier + QLatin1Char('/') + NOM;
            if (c.avant >= 0) {
                ecrireOctets(chemin, "ancien");
                ASSERT_EQ(::chmod(QFile::encodeName(chemin).constData(), static_cast<mode_t>(c.avant)), 0);
            }
            const TVerrouFichier verrou(chemin);
            ASSERT_TRUE(verrou.estAcquis()) << verrou.raison().toStdString();
            EXPECT_EQ(modeDe(chemin), c.attendu);
        });
}

// Another account's lock file that no live run holds is taken, its witness read, hers written;
// one that she may not open (an older version's, his alone) or that has another name is refused,
// naming him, and left as it is; one that a live run holds is held, and what that run wrote is read.
TEST(VerrouFichier, LeVerrouDUnAutreComptePrisQuandPersonneNeLeTient)
{
    if (!peutDonnerAUnAutreCompte())
        GTEST_SKIP() << RAISON_SANS_AUTRE_COMPTE;
    const DossierTemporaire racine;
    const QString dossier = racine.chemin(QStringLiteral("donnees"));
    ASSERT_TRUE(QDir().mkpath(dossier));
    ASSERT_EQ(::chmod(QFile::encodeName(dossier).constData(), 02770), 0);
    const QString chemin = dossier + QLatin1Char('/') + NOM;
    const auto sien = [&](mode_t aMode) {
        QFile::remove(chemin);
        ecrireOctets(chemin, "son témoin");
        EXPECT_EQ(::chmod(QFile::encodeName(chemin).constData(), aMode), 0);
        EXPECT_TRUE(donneAUnCollegue(chemin));
    };
    const ModesRespectes modes;
    essaieLigne("le sien, que personne ne tient", [&] {
        sien(0660);
        {
            TVerrouFichier verrou(chemin);
            ASSERT_TRUE(verrou.estAcquis()) << verrou.raison().toStdString();
            EXPECT_EQ(verrou.contenuPrecedent(), "son témoin");
            EXPECT_TRUE(verrou.ecrisContenu("le mien"));
            verrou.retireALaLiberation();
        }
        EXPECT_FALSE(QFileInfo::exists(chemin));
    });
    essaieLigne("le sien, tenu par une séance en cours", [&] {
        sien(0660);
        const TVerrouFichier tenu(chemin);
        ASSERT_TRUE(tenu.estAcquis());
        const TVerrouFichier verrou(chemin);
        EXPECT_TRUE(verrou.estTenuAilleurs()) << verrou.raison().toStdString();
        EXPECT_EQ(verrou.contenuPrecedent(), "son témoin");
    });
    essaieLigne("le sien, à lui seul", [&] {
        sien(0600);
        {
            const TVerrouFichier verrou(chemin);
            EXPECT_EQ(verrou.refus(), TRefusVerrou::illisible) << verrou.raison().toStdString();
            EXPECT_EQ(verrou.proprietaire(), qint64{autreUtilisateur()});
            EXPECT_TRUE(verrou.raison().contains(
                QStringLiteral("il appartient à un autre utilisateur (%1)").arg(nomAutreUtilisateur())))
                << verrou.raison().toStdString();
        }
        EXPECT_EQ(QFileInfo(chemin).ownerId(), autreUtilisateur());
        EXPECT_EQ(modeDe(chemin), 0600);
    });
    essaieLigne("un autre nom d'un fichier de lui", [&] {
        sien(0660);
        const QString autreNom = dossier + QStringLiteral("/ses_notes.txt");
        ASSERT_EQ(::link(QFile::encodeName(chemin).constData(), QFile::encodeName(autreNom).constData()), 0);
        {
            const TVerrouFichier verrou(chemin);
            EXPECT_EQ(verrou.refus(), TRefusVerrou::plusieursNoms) << verrou.raison().toStdString();
            EXPECT_TRUE(verrou.raison().contains(nomAutreUtilisateur())) << verrou.raison().toStdString();
        }
        EXPECT_EQ(lireOctets(autreNom), "son témoin");
        QFile::remove(autreNom);
    });
}
