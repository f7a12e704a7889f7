// The help of every dialog as its opener builds it, of the post and AED dialogs (opened
// through each of their openers) and of the three report screens in both formats: the help
// button shows and opens the screen's own page on the program's web site, not a bare page
// name.
#include "src/classes/ActionsCollector.h"
#include "src/classes/CouleursApplication.h"
#include "src/classes/RoutinesWeb.h"
#include "src/classes/TTheme.h"
#include "src/classes/parametres/ParametresApplicationBilanInternat.h"
#include "src/classes/parametres/ParametresApplicationFichePoste.h"
#include "src/classes/parametres/ParametresApplicationRapportActivite.h"
#include "src/classes/readWrite/AnneeScolaire.h"
#include "src/classes/readWrite/Equipe.h"
#include "src/classes/readWrite/PosteVieScolaire.h"
#include "src/classes/readWrite/Surveillant.h"
#include "src/forms/Ecran11CreerModifierPoste.h"
#include "src/forms/Ecran12CreerModifierSurveillant.h"
#include "src/forms/Ecran45CreerFichesDePostesAED.h"
#include "src/forms/Ecran46CreerBilanInternat.h"
#include "src/forms/Ecran47CreerRapportActivite.h"
#include "tests/support/AnneeScolaireFactice.h"
#include "tests/support/InterfaceTest.h"
#include "tests/support/ListeDialogues.h"
#include "tests/support/TestSupport.h"
#include "tests/ui/AdressesOuvertes.h"
#include "zk/src/gui/TFormHelper.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace thrx;

namespace {

// What the helper of a kit dialog showed when it opened.
struct AideVue
{
    // Stays false when the awaited dialog never came up; the two other fields then still hold
    // their defaults and say nothing about the help.
    bool vue = false;
    QString url;
    // True only when the helper has a button and that button was visible while the dialog was
    // still open.
    bool bouton = false;
};

// Runs aOuvre, answers the dialog named aNom by cancelling it, and says what its help was.
AideVue aideDuDialogue(const QString &aNom, const std::function<void()> &aOuvre)
{
    AideVue a;
    // Set up before aOuvre runs, so that it is already waiting when the opener shows its dialog.
    // The callback fills a through the reference while the dialog is open.
    const testsupport::DialogueAttendu dialogue(aNom, [&a](QWidget *w) {
        // A dialog without a helper leaves the address empty and bouton false, which the caller's
        // checks then report.
        const zk::TFormHelper *h = w->findChild<zk::TFormHelper *>();
        if (h != nullptr) {
            a.url = h->urlAide;
            // Read before the dialog is closed: isVisible() also depends on the parents being
            // shown, so after reject() it would be false for any button.
            a.bouton = h->boutonAide() != nullptr && h->boutonAide()->isVisible();
        }
        // Closes the dialog with nothing accepted, so that the opener can return. The cast is
        // unchecked: aNom has to name a QDialog.
        static_cast<QDialog *>(w)->reject();
    });
    aOuvre();
    a.vue = dialogue.vue();
    return a;
}

} // namespace

// Creation and modification share a dialog name but not a help page, so each opener has its own
// row: FormPoste must lead to 11_02 when creating and to 11_03 when modifying.
TEST(AidesEcrans, PosteEtAEDParChacunDeLeursOuvreurs)
{
    const auto annee = testsupport::anneeScolaireFactice({.nombreAED = 3, .nombrePostes = 2, .nombrePlannings = 1});
    TCouleursApplication couleurs;
    const TTheme theme(couleurs);
    TActionsCollector journal;
    TPosteVieScolaire poste(QStringLiteral("Cour"), true);
    // A reference to the first AED of the year, not a copy: annee has to outlive it, and the team
    // must not be empty for begin() to be dereferenced.
    TSurveillant &aed = **annee->equipe().elements().begin();
    const TContexteSurveillant contexte = contexteSurveillant(*annee, nullptr);

    const struct
    {
        const char *dialogue;
        const char *page;
        // These lambdas capture the test's locals by reference, so they may run only while the
        // test's body does.
        std::function<void()> ouvre;
    } cas[] = {
        {"FormPoste", "11_02_creer_poste.php",
         [&] { afficheEcran11CreerPoste(nullptr, &theme, journal, {}, nullptr); }},
        {"FormPoste", "11_03_modifier_poste.php",
         [&] { afficheEcran11ModifierPoste(nullptr, &theme, journal, {}, nullptr, poste); }},
        {"FormSurveillant", "19_06_creer_aed.php",
         [&] { afficheEcran12CreerSurveillant(nullptr, &theme, journal, {}, {}, contexte, nullptr); }},
        {"FormSurveillant", "19_08_modifier_aed.php",
         [&] { afficheEcran12ModifierSurveillant(nullptr, &theme, journal, {}, {}, contexte, aed, nullptr); }},
    };
    for (const auto &c : cas)
        testsupport::essaieLigne(c.page, [&] {
            const AideVue a = aideDuDialogue(QString::fromLatin1(c.dialogue), c.ouvre);
            // A failed ASSERT leaves this row's lambda only. Without the dialog, the checks below
            // would compare mere defaults.
            ASSERT_TRUE(a.vue) << c.page;
            EXPECT_EQ(a.url, renvoieURLPageAide(QString::fromLatin1(c.page))) << c.page;
            // The expected address above comes from renvoieURLPageAide itself. Should that
            // function return the bare page name, both sides could still agree, and this check is
            // the one that fails.
            EXPECT_TRUE(a.url.startsWith(QStringLiteral("https://"))) << a.url.toStdString();
            EXPECT_TRUE(a.bouton) << c.page;
        });
}

TEST(AidesEcrans, EcransDeRapportDansLesDeuxFormats)
{
    const auto annee = testsupport::anneeScolaireFactice(
        {.nombreAED = 3, .nombrePostes = 2, .nombrePlannings = 1, .avecSemainier = true, .avecEvenements = false});
    TActionsCollector journal;
    TParametresApplicationFichePoste fiches;
    TParametresApplicationBilanInternat bilan;
    TParametresApplicationRapportActivite activite;
    TContexteRapport rapport;
    // A plain pointer: annee keeps the ownership and has to live as long as the screens built from
    // this context.
    rapport.anneeScolaire = annee.get();
    rapport.collector = &journal;

    using Fabrique = std::function<std::unique_ptr<TEcranRapport>(TFormatRapport)>;
    const struct
    {
        const char *pdf;
        const char *xls;
        // One factory serves both formats; the format it receives has to match the page picked
        // from the same row.
        Fabrique cree;
    } cas[] = {
        {"08_15_exporter_fiches_de_postes_AED_pdf.php", "08_16_exporter_fiches_de_postes_AED_xls.php",
         [&](TFormatRapport f) {
             return std::make_unique<TFormFichesDePostesAED>(nullptr,
                                                             TContexteEcran45{rapport, f, &fiches, false, QString()});
         }},
        {"05_06_exporter_bilan_internat_pdf.php", "05_07_exporter_bilan_internat_xls.php",
         [&](TFormatRapport f) {
             return std::make_unique<TFormCreerBilanInternat>(nullptr, TContexteEcran46{rapport, f, &bilan});
         }},
        {"09_12_exporter_rapport_activite_pdf.php", "09_13_exporter_rapport_activite_xls.php",
         [&](TFormatRapport f) {
             return std::make_unique<TFormRapportActivite>(nullptr, TContexteEcran47{rapport, f, &activite});
         }},
    };
    // Three screens in two formats make six runs. The first row with xlsx, for instance, expects
    // the 08_16 page and builds its screen with that same format.
    for (const auto &c : cas)
        for (const TFormatRapport f : {TFormatRapport::pdf, TFormatRapport::xlsx})
            testsupport::essaieLigne(std::string(f == TFormatRapport::pdf ? c.pdf : c.xls), [&] {
                const QString page = QString::fromLatin1(f == TFormatRapport::pdf ? c.pdf : c.xls);
                const std::unique_ptr<TEcranRapport> ecran = c.cree(f);
                QStringList ouvertes;
                // Replaced before the click, so that the address lands in the list.
                ecran->ouvreAide = [&ouvertes](const QString &aURL) { ouvertes << aURL; };
                ecran->show();
                // Visibility and positions are read below, and they mean something only once the
                // window is really on screen.
                ASSERT_TRUE(QTest::qWaitForWindowExposed(ecran.get()));
                ASSERT_NE(ecran->btnAide(), nullptr);
                EXPECT_TRUE(ecran->btnAide()->isVisible()) << page.toStdString();
                EXPECT_EQ(ecran->urlAide(), renvoieURLPageAide(page));
                QTest::mouseClick(ecran->btnAide(), Qt::LeftButton);
                // The whole list is compared, so no opening, a second one or another address all
                // fail.
                EXPECT_EQ(ouvertes, QStringList{renvoieURLPageAide(page)}) << page.toStdString();
                // It sits on the bottom line, left of the buttons that close the dialog.
                const QPoint aide = ecran->btnAide()->mapTo(ecran.get(), QPoint());
                // Both corners are mapped to the dialog's own coordinates, which makes them
                // comparable even if the buttons have different parents.
                const QPoint valider = ecran->btnValider()->mapTo(ecran.get(), QPoint());
                EXPECT_LT(aide.x(), valider.x());
                // The y axis goes down: in a dialog 600 pixels high, the button's top has to lie
                // below 300.
                EXPECT_GT(aide.y(), ecran->height() / 2);
            });
}

// Every dialog of the program with its help button: the button opens one page of the help
// site. The dialogs without help are named, so that a button lost is seen too.
TEST(AidesEcrans, ChaqueBoutonAideOuvreUnePageDuSite)
{
    testsupport::initialiseApparenceProgramme();
    const QSet<QString> sansAide = {
        QStringLiteral("ecran13_historique"),
        QStringLiteral("ecran18_organisation_hebdomadaire"),
        QStringLiteral("ecran22_planning_detache"),
        // Its help is the link « mot de passe oublié », tested with the screen.
        QStringLiteral("ecran26_mot_de_passe"),
        QStringLiteral("ecran30_conseils"),
        QStringLiteral("ecran31_raccourcis_planning"),
        QStringLiteral("ecran31_raccourcis_semainier"),
        QStringLiteral("ecran34_presse_papiers"),
        QStringLiteral("ecran35_informations_developpement"),
        QStringLiteral("ecran36_a_propos"),
        QStringLiteral("ecran39_calendrier_annuel"),
        QStringLiteral("ecran42_choisir_duree"),
        QStringLiteral("alerte_resolution"),
        QStringLiteral("saisir_une_donnee"),
        QStringLiteral("voir_erreur"),
        QStringLiteral("ouverture_refusee"),
        QStringLiteral("voir_fichier_inf"),
        QStringLiteral("nouvelle_version"),
        QStringLiteral("telecharger_nouvelle_version"),
        QStringLiteral("apercu_classeur"),
    };
    const QString site = renvoieURLPageAide(QString());
    // Every string starts with an empty one, so an empty prefix would let the address check in the
    // loop pass for anything.
    ASSERT_TRUE(site.startsWith(QStringLiteral("https://"))) << site.toStdString();
    testsupport::MondeDialogues monde;
    // Has to exist before the first click, as its handlers receive the addresses. Being const does
    // not stop the recording: Qt calls the slot through the pointer registered in the constructor.
    const testsupport::AdressesOuvertes ouvertes;
    testsupport::pourChaqueDialogue(monde, [&](const testsupport::TDialogue &d, QWidget &w) {
        const QString nom = QString::fromLatin1(d.nom);
        SCOPED_TRACE(d.nom);
        QAbstractButton *aide = nullptr;
        // The search goes through the whole widget tree. Hidden buttons are passed over, and
        // isVisibleTo() answers relative to w, whether or not w itself is on screen.
        for (QAbstractButton *b : w.findChildren<QAbstractButton *>(QStringLiteral("btnAide")))
            if (b->isVisibleTo(&w))
                aide = b;
        // Checked both ways: a dialog in the list that shows a help button fails just like one
        // outside it that shows none.
        EXPECT_EQ(aide != nullptr, !sansAide.contains(nom));
        if (aide != nullptr) {
            // The record grows from dialog to dialog. With 7 addresses before the click, mid(7)
            // gives only what this click added.
            const qsizetype avant = ouvertes.adresses().size();
            QTest::mouseClick(aide, Qt::LeftButton);
            // Lets an opening that the click left in the event queue happen before the record is
            // read.
            QApplication::processEvents();
            const QStringList nouvelles = ouvertes.adresses().mid(avant);
            // Also guards first() below, which needs a list that is not empty.
            ASSERT_EQ(nouvelles.size(), 1) << nouvelles.join(u' ').toStdString();
            const QString &url = nouvelles.first();
            EXPECT_TRUE(url.startsWith(site)) << url.toStdString();
            // The 4 is the length of ".php": with a prefix of 30 characters, the prefix and ".php"
            // alone make 34 and fail, so at least one character of page name is required.
            EXPECT_TRUE(url.endsWith(QStringLiteral(".php")) && url.size() > site.size() + 4) << url.toStdString();
        }
    });
}
