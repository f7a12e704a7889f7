// The main window's placement file and the rules that keep the window on screen.
#include "src/classes/PlacementFenetre.h"
#include "src/classes/copies/EmplacementsFichiers.h"
#include "src/classes/copies/LectureCopies.h"
#include "tests/support/TestSupport.h"
#include "zk/src/ProprietaireASoi.h"

#include <QFile>

#include <functional>
#include <string>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using thrx::TPlacementFenetre;

TEST(PlacementFenetre, FichierEtDefauts)
{
    testsupport::DossierTemporaire dossier;
    const QString ini = dossier.chemin("Horaxis.ini");
    EXPECT_FALSE(thrx::lisPlacementFenetre(ini).has_value());

    // Keys missing: the defaults 10, 10, 600, 400, false.
    testsupport::ecrireOctets(ini, "[position]\nleft=70\nwidth=abc\n");
    TPlacementFenetre attendu;
    attendu.FLeft = 70;
    EXPECT_EQ(thrx::lisPlacementFenetre(ini), attendu);
    // A file that holds other memories but no placement: never placed.
    for (const char *autre : {"[autre]\nleft=70\n", "[position]\nautre=1\n", ""}) {
        testsupport::ecrireOctets(ini, autre);
        EXPECT_FALSE(thrx::lisPlacementFenetre(ini).has_value()) << autre;
    }
    testsupport::ecrireOctets(ini, "[position]\nmax=false\n");
    EXPECT_EQ(thrx::lisPlacementFenetre(ini), TPlacementFenetre());

    const TPlacementFenetre p{-30, 45, 1200, 700, true};
    ASSERT_TRUE(thrx::ecrisPlacementFenetre(ini, p));
    EXPECT_EQ(thrx::lisPlacementFenetre(ini), p);
    EXPECT_TRUE(testsupport::lireOctets(ini).contains("[position]"));
}

// After a read of her settings that missed their keys (a file she may not read, a section left
// open), neither the placement nor a refused offer is written: it would keep only its own keys.
TEST(PlacementFenetre, UnFichierManqueALaLectureNEstPasRemplace)
{
    const QByteArray siens = "[position]\nleft=70\n[sauvegardeRefusee]\nnom=/d/copie.hrxdonnees\ndate=x\n";
    const struct
    {
        const char *nom;
        QByteArray texte;
        mode_t mode;
    } fichiers[] = {
        {"a file of hers she may not read", siens, 0},
        {"a section left open", "[autre\ncle=1\n" + siens, 0600},
    };
    const struct
    {
        const char *nom;
        std::function<bool(const QString &)> ecris;
    } ecritures[] = {
        {"the placement", [](const QString &aIni) { return thrx::ecrisPlacementFenetre(aIni, TPlacementFenetre{}); }},
        {"a refused offer",
         [](const QString &aIni) {
             return thrx::memoriseSauvegardeRefusee(aIni, QStringLiteral("/d/autre.hrxdonnees"));
         }},
    };
    for (const auto &f : fichiers)
        for (const auto &e : ecritures)
            testsupport::essaieLigne(std::string(f.nom) + ", " + e.nom, [&] {
                const testsupport::ModesRespectes modes;
                const testsupport::DossierTemporaire dossier;
                const QString ini = dossier.chemin("Horaxis.ini");
                testsupport::ecrireOctets(ini, f.texte);
                ASSERT_EQ(::chmod(QFile::encodeName(ini).constData(), f.mode), 0);
                EXPECT_FALSE(e.ecris(ini));
                EXPECT_EQ(testsupport::modeDe(ini), static_cast<int>(f.mode));
                EXPECT_EQ(testsupport::lireOctetsSousSonMode(ini), f.texte);
            });
}

TEST(PlacementFenetre, SurLEcran)
{
    // First run: 600 x 400 centred on 1366 x 768.
    EXPECT_EQ(thrx::centreSurEcran(QSize(600, 400), QRect(0, 0, 1366, 768)), QRect(383, 184, 600, 400));
    // A screen smaller than the window: the window takes the screen.
    EXPECT_EQ(thrx::centreSurEcran(QSize(1600, 900), QRect(0, 0, 1366, 768)), QRect(0, 0, 1366, 768));

    struct Cas
    {
        TPlacementFenetre sauve;
        QRect bureau;
        QRect attendu;
    };
    const Cas cas[] = {
        // Saved on a second monitor at the right that is gone.
        {{2500, 100, 800, 600, false}, QRect(0, 0, 1920, 1080), QRect(1120, 100, 800, 600)},
        // Above and left of the desktop.
        {{-400, -50, 800, 600, false}, QRect(0, 0, 1920, 1080), QRect(0, 0, 800, 600)},
        // Below, and larger than the desktop: shrunk to it.
        {{10, 5000, 3000, 2000, false}, QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1080)},
        // A desktop that does not start at 0.
        {{0, 0, 600, 400, false}, QRect(100, 30, 1280, 1000), QRect(100, 30, 600, 400)},
        // Already on screen: unchanged.
        {{10, 10, 600, 400, false}, QRect(0, 0, 1366, 768), QRect(10, 10, 600, 400)},
    };
    for (const Cas &c : cas)
        EXPECT_EQ(thrx::rameneSurBureau(c.sauve, c.bureau), c.attendu);
}

// On a share that shows one owner for every file, her settings are a file of her own
// (« Horaxis.<uid>.ini »): until she has one, the window's placement is read from the common
// settings she had there (« Horaxis.ini »), and nothing else of them (a colleague may have written
// them there: her refused offers are not taken from it). Once her own file exists, it alone counts.
TEST(PlacementFenetre, SurUnPartageAUnSeulProprietaireSaPlaceDAvantEstLue)
{
    testsupport::DossierTemporaire dossier;
    const thrx::TEmplacementsFichiers emplacements(dossier.racine());
    const QString commun = thrx::renvoieNomFichierIni(emplacements);
    const QString copie = dossier.chemin("copie.hrxdonnees");
    testsupport::ecrireOctets(copie, "copie");
    const TPlacementFenetre avant{70, 80, 900, 700, false};
    ASSERT_TRUE(thrx::ecrisPlacementFenetre(commun, avant));
    ASSERT_TRUE(thrx::memoriseSauvegardeRefusee(commun, copie));
    // Not a share: her common settings are hers, nothing to take from elsewhere.
    EXPECT_EQ(thrx::renvoieNomFichierIniAnterieur(emplacements).toStdString(), "");
    struct stat etat
    {};
    ASSERT_EQ(::stat(QFile::encodeName(dossier.racine()).constData(), &etat), 0);
    zk::fixeProprietaireUnique(etat.st_dev, ::geteuid());
    zk::inscritProprietaireASoi(etat, zk::TProprietairesMontage::imposes);
    const QString sien = thrx::renvoieNomFichierIni(emplacements);
    ASSERT_NE(sien, commun);
    const QString anterieur = thrx::renvoieNomFichierIniAnterieur(emplacements);
    EXPECT_EQ(anterieur, commun);
    EXPECT_EQ(thrx::lisPlacementFenetre(sien, anterieur), avant);
    EXPECT_FALSE(thrx::estSauvegardeRefusee(sien, copie));
    const TPlacementFenetre apres{10, 20, 800, 600, true};
    ASSERT_TRUE(thrx::ecrisPlacementFenetre(sien, apres));
    EXPECT_EQ(thrx::renvoieNomFichierIniAnterieur(emplacements).toStdString(), "");
    EXPECT_EQ(thrx::lisPlacementFenetre(sien, thrx::renvoieNomFichierIniAnterieur(emplacements)), apres);
    zk::oublieProprietairesASoi();
}

// The settings at the common name (« Horaxis.ini », a placement and a refused offer in it) that are
// another account's, in a folder accounts use in turn or on a mount where all she sees is hers:
// her settings are her own file beside them, and nothing of that file is read as hers, neither the
// window's placement nor the refused offer, before her own file exists. Only a common file that
// reads as hers is her settings of before (its placement alone on a share that shows one owner).
TEST(PlacementFenetre, LesReglagesDUnAutreCompteAuNomCommunNeSontPasLesSiens)
{
    enum class Lieu { aTourDeRole, montagePresume, partageImpose };
    const struct
    {
        const char *nom;
        Lieu lieu;
        bool dUnAutre;    // the common file another account's
        bool communSien;  // her settings are the common file itself
        bool placementLu; // its placement read as hers
        bool refusLu;     // its refused offer read as hers
    } cas[] = {
        {"à tour de rôle, les siens", Lieu::aTourDeRole, false, true, true, true},
        {"à tour de rôle, ceux d'un autre compte", Lieu::aTourDeRole, true, false, false, false},
        {"montage où tout est à elle, les siens d'avant", Lieu::montagePresume, false, false, true, false},
        {"montage où tout est à elle, ceux d'un autre compte", Lieu::montagePresume, true, false, false, false},
        // There anybody's file reads as hers: taken for hers of before, its refused offer never.
        {"partage qui la montre pour tout fichier, ceux d'un autre compte", Lieu::partageImpose, true, false, true,
         false},
    };
    const TPlacementFenetre place{70, 80, 900, 700, false};
    for (const auto &c : cas)
        testsupport::essaieLigne(c.nom, [&] {
            const testsupport::DossierTemporaire dossier;
            const thrx::TEmplacementsFichiers emplacements(dossier.racine());
            const QString commun = thrx::renvoieNomFichierIni(emplacements);
            const QString copie = dossier.chemin("copie.hrxdonnees");
            testsupport::ecrireOctets(copie, "copie");
            ASSERT_TRUE(thrx::ecrisPlacementFenetre(commun, place));
            ASSERT_TRUE(thrx::memoriseSauvegardeRefusee(commun, copie));
            // Readable by all: only its owner keeps it from being hers.
            ASSERT_EQ(::chmod(QFile::encodeName(commun).constData(), 0644), 0);
            if (c.dUnAutre && !testsupport::donneAUnAutreUtilisateur(commun))
                return testsupport::preparationRefusee(c.nom);
            struct stat etat
            {};
            ASSERT_EQ(::stat(QFile::encodeName(dossier.racine()).constData(), &etat), 0);
            if (c.lieu == Lieu::partageImpose)
                zk::fixeProprietaireUnique(etat.st_dev, ::geteuid());
            if (c.lieu != Lieu::aTourDeRole)
                zk::inscritProprietaireASoi(etat, c.lieu == Lieu::montagePresume ? zk::TProprietairesMontage::inconnus
                                                                                 : zk::TProprietairesMontage::imposes);
            const QString ini = thrx::renvoieNomFichierIni(emplacements);
            EXPECT_EQ(ini == commun, c.communSien) << ini.toStdString();
            const QString anterieur = thrx::renvoieNomFichierIniAnterieur(emplacements);
            EXPECT_EQ(anterieur.toStdString(), c.placementLu && !c.communSien ? commun.toStdString() : "");
            // What the window and the start read.
            EXPECT_EQ(thrx::lisPlacementFenetre(ini, anterieur),
                      c.placementLu ? std::optional<TPlacementFenetre>(place) : std::nullopt);
            EXPECT_EQ(thrx::lisSauvegardeRefusee(ini).has_value(), c.refusLu);
            EXPECT_EQ(thrx::estSauvegardeRefusee(ini, copie), c.refusLu);
            zk::oublieProprietairesASoi();
        });
}
