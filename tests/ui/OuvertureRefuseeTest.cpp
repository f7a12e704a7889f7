// A desktop that opens nothing (no browser, no viewer): every opener of the program says so in
// one French box that shows the address, selectable, and copies it.
#include "src/classes/ActionsCollector.h"
#include "src/classes/CouleursApplication.h"
#include "src/classes/RoutinesWeb.h"
#include "src/classes/TTheme.h"
#include "src/exports/DialogueRapport.h"
#include "src/forms/Ecran11CreerModifierPoste.h"
#include "tests/support/InterfaceTest.h"
#include "tests/support/TestSupport.h"
#include "tests/ui/AdressesOuvertes.h"
#include "zk/src/gui/FormOuvertureRefusee.h"
#include "zk/src/gui/RoutinesShell.h"
#include "zk/src/gui/TFormHelper.h"
#include "zk/src/gui/THtPanel.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QUrl>

#include <gtest/gtest.h>

using namespace thrx;

using testsupport::boiteRefusDe;
using testsupport::BureauSansProgramme;

// Each row of the table is one opener with what its box must hold. The row runs on a desktop that
// refuses, and the opener must return false after exactly one request. The end of the test covers
// the cases where no box is wanted.
TEST(OuvertureRefusee, ChaqueOuvreurMontreEtCopieLAdresse)
{
    // The folder and the file are really created, so a refusal in the table comes from the desktop
    // and not from a missing path.
    const testsupport::DossierTemporaire dossier;
    const QString fichier = dossier.chemin(QStringLiteral("Planning S1.pdf"));
    testsupport::ecrireOctets(fichier, QByteArrayLiteral("%PDF-1.4\n"));
    const QString aide = renvoieURLPageAide(QStringLiteral("11_02_creer_poste.php"));
    const struct
    {
        const char *cas;
        // Kept as a function so that the opening happens later, inside boiteRefusDe, which has to
        // be watching when the box appears.
        std::function<bool()> ouvre;
        // Expected both in the box's field and in the clipboard. Paths are compared with the
        // platform's own separators, web and mail addresses as they were given.
        QString adresse;
        const char *bouton;
        const char *message; // a part of what the box says
    } cas[] = {
        {"page d'aide", [&] { return zk::ouvreURL(aide); }, aide, "Copier l'adresse", "Aucun navigateur"},
        {"courriel", [] { return zk::ouvreURL(QStringLiteral("mailto:cpe@college.fr")); },
         QStringLiteral("mailto:cpe@college.fr"), "Copier l'adresse", "messagerie"},
        {"fichier", [&] { return zk::ouvreFichier(fichier); }, QDir::toNativeSeparators(fichier), "Copier le chemin",
         "«\u00a0Planning S1.pdf\u00a0»"},
        {"fichier exporté", [&] { return zk::ouvreFichier(fichier, QStringLiteral("Créé, mais pas ouvert.")); },
         QDir::toNativeSeparators(fichier), "Copier le chemin", "Créé, mais pas ouvert."},
        {"dossier", [&] { return zk::ouvreDossier(dossier.racine()); }, QDir::toNativeSeparators(dossier.racine()),
         "Copier le chemin", "gestionnaire de fichiers"},
    };
    for (const auto &c : cas)
        testsupport::essaieLigne(c.cas, [&] {
            // A new desktop for each row, so that the count of one request below belongs to this
            // row alone.
            const BureauSansProgramme bureau;
            // Starts at true so that an opener that was never called fails the next check too.
            bool ouvert = true;
            const testsupport::BoiteRefusVue b = boiteRefusDe([&] { ouvert = c.ouvre(); });
            EXPECT_FALSE(ouvert);
            EXPECT_EQ(bureau.demandes().size(), 1);
            // A missing box leaves only this lambda: the fields read below would mean nothing
            // without it.
            ASSERT_TRUE(b.vue);
            EXPECT_TRUE(b.message.contains(QString::fromUtf8(c.message))) << b.message.toStdString();
            EXPECT_EQ(b.adresse, c.adresse);
            EXPECT_TRUE(b.lectureSeule);
            EXPECT_EQ(b.bouton, QString::fromUtf8(c.bouton));
            // The clipboard must hold the whole address, exactly as the field shows it.
            EXPECT_EQ(b.presseParpiers, c.adresse);
            EXPECT_TRUE(b.copieeDite);
        });

    // A desktop that opens it shows nothing; an empty address and a missing folder ask nothing.
    const zk::TOuvreurBureau ancien = zk::fixeOuvreurBureau([](const QUrl &) { return true; });
    // Should a box come up all the same, it is rejected at once, so the test fails on vue()
    // instead of waiting for someone to close it.
    const testsupport::DialogueAttendu aucune(QStringLiteral("FormOuvertureRefusee"),
                                              [](QWidget *w) { static_cast<QDialog *>(w)->reject(); });
    EXPECT_TRUE(zk::ouvreURL(aide));
    EXPECT_TRUE(zk::ouvreFichier(fichier));
    // Lets a box queued for later appear before the check that none was seen.
    QApplication::processEvents();
    EXPECT_FALSE(aucune.vue());
    // The accepting opener is replaced by the earlier one before the refusing desktop is set up
    // for the last cases.
    zk::fixeOuvreurBureau(ancien);
    const BureauSansProgramme bureau;
    // Spaces alone count as an empty address: the answer is false, yet the desktop receives no
    // request.
    EXPECT_FALSE(zk::ouvreURL(QStringLiteral("   ")));
    EXPECT_FALSE(zk::ouvreDossier(dossier.chemin(QStringLiteral("absent"))));
    EXPECT_TRUE(bureau.demandes().isEmpty());
}

// The help buttons and links as a user presses them, with their own default openers.
TEST(OuvertureRefusee, BoutonsEtLiensDAide)
{
    testsupport::initialiseApparenceProgramme();
    TCouleursApplication couleurs;
    const TTheme theme(couleurs);
    // One desktop serves the three clicks, and its count is read at the very end.
    const BureauSansProgramme bureau;

    TFormPoste poste(nullptr, &theme, {}, nullptr, QStringLiteral("Créer un poste"));
    poste.show();
    const testsupport::BoiteRefusVue kit =
        boiteRefusDe([&] { QTest::mouseClick(poste.helper()->boutonAide(), Qt::LeftButton); });
    ASSERT_TRUE(kit.vue);
    EXPECT_EQ(kit.adresse, renvoieURLPageAide(QStringLiteral("11_02_creer_poste.php")));
    EXPECT_EQ(kit.presseParpiers, kit.adresse);

    // Here the caller gives the help page through fixeURLAide, whereas the form above brings its
    // own.
    TDialogueRapport rapport(nullptr, TFormatRapport::pdf, TRapportParAED::non, {QStringLiteral("<Rien du tout>")}, 0);
    const QString page = renvoieURLPageAide(QStringLiteral("05_06_exporter_bilan_internat_pdf.php"));
    rapport.fixeURLAide(page);
    rapport.show();
    const testsupport::BoiteRefusVue bouton =
        boiteRefusDe([&] { QTest::mouseClick(rapport.btnAide(), Qt::LeftButton); });
    ASSERT_TRUE(bouton.vue);
    EXPECT_EQ(bouton.adresse, page);

    zk::THtPanel panneau;
    panneau.setHtml(QStringLiteral("<a href=\"https://exemple.fr/aide.php\">Afficher la page d'aide…</a>"));
    panneau.resize(400, 100);
    panneau.show();
    const testsupport::BoiteRefusVue lien =
        boiteRefusDe([&] { testsupport::cliqueLien(panneau, QStringLiteral("https://exemple.fr/aide.php")); });
    ASSERT_TRUE(lien.vue);
    EXPECT_EQ(lien.adresse, QStringLiteral("https://exemple.fr/aide.php"));
    // Three clicks, three requests: none of the openers tries a second time after a refusal.
    EXPECT_EQ(bureau.demandes().size(), 3);
}
