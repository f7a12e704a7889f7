// The school's name printed by every export, whichever button opens it: the weekly-planning
// tab's buttons (planning PDF, job sheets, boarding report), the service summary's job-sheet
// cell, the board's activity report and the main menu's planning export. Each export is written through its real dialog
// and read back from the PDF.
#include "src/classes/parametres/ParametresApplication.h"
#include "src/classes/parametres/ParametresApplicationAutres.h"
#include "src/classes/readWrite/AnneeScolaire.h"
#include "src/exports/EcranRapport.h"
#include "src/forms/Ecran16ExporterPlanningHebdomadaire.h"
#include "src/planner/base/FrameResumeServicesAED.h"
#include "src/planner/base/ModeleResumeServicesAED.h"
#include "src/planner/planning/PanneauPlanningHebdomadaire.h"
#include "src/planner/semainier/PanneauSemainier.h"
#include "tests/support/FenetrePrincipaleFactice.h"
#include "tests/support/InterfaceTest.h"
#include "tests/support/OutilsPdf.h"
#include "tests/support/PlannerRacineFactice.h"
#include "tests/support/TestSupport.h"
#include "tests/ui/DialoguesModaux.h"

#include "zk/src/gui/TFormHelper.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace thrx;
using testsupport::lance;
using B = TBoutonPanneau;

namespace {

// Stands as the school's name in every test built on Annee: contexte() hands it to the panels and
// verifieNom looks for it by default. The main menu's test passes another name, since its window
// reads a data file.
const QString ETABLISSEMENT = QStringLiteral("Lycée Marie Curie");

// Each test that uses it declares it before its panels, so the panels are destroyed first, while
// the planner environment and the temporary folder still exist.
struct Annee
{
    std::unique_ptr<testsupport::TEnvironnementPlanner> env = std::make_unique<testsupport::TEnvironnementPlanner>(
        testsupport::TOptionsAnneeScolaireFactice{.nombreAED = 6, .nombrePostes = 3, .nombrePlannings = 1});
    testsupport::DossierTemporaire dossier;

    Annee()
    {
        // No notice of a dialog scaled down to the small offscreen screen.
        env->parametres.autres()->setAfficherMessageAvantOuvrirEcranMisAEchelle(false);
    }
    TContextePlanner contexte()
    {
        // A copy is changed, so each call gives a context of its own whose nomEtablissement
        // answers with the constant.
        TContextePlanner c = env->contexte();
        c.nomEtablissement = [] { return ETABLISSEMENT; };
        return c;
    }
    // The weekly-planning tab over the real view, shown.
    std::unique_ptr<TPanneauPlanningHebdomadaire> panneauPlanning()
    {
        auto p = std::make_unique<TPanneauPlanningHebdomadaire>(nullptr, contexte(), 32, env->planning().id(), false);
        p->resize(1600, 800);
        p->affiche(true);
        QApplication::processEvents();
        return p;
    }
};

// Answers the next export dialog as a user who validates it and picks aFichier; nothing
// else of the desktop is opened. Returns the dialog's class name once it was seen.
void valideProchainExport(const QString &aFichier, QString &aVu)
{
    // Callers arm this before the click and read aVu right after it. The file name is captured by
    // value but aVu by reference, so the caller's string must outlive the answer.
    testsupport::surProchainDialogue([aFichier, &aVu](QWidget *w) {
        // A notice first (the dialog scaled down to the screen): dismissed, the export follows.
        if (auto *m = qobject_cast<QMessageBox *>(w)) {
            m->done(QMessageBox::Ok);
            // Armed again for the dialog that follows the notice, with the same aVu. The notice
            // itself is not recorded: if no export dialog comes after it, aVu stays empty and the
            // caller's comparison fails.
            valideProchainExport(aFichier, aVu);
            return;
        }
        // Recorded before the type is tested, so an unexpected dialog is named in the failure too.
        // The meta-object gives the actual class, such as "thrx::TFormRapportActivite", even where
        // the cast below goes through a base class.
        aVu = QString::fromLatin1(w->metaObject()->className());
        if (auto *r = qobject_cast<TEcranRapport *>(w)) {
            // The hooks are replaced before the click on the validation button, so that the export
            // it starts finds them in place and waits for no one.
            r->choisitFichier = [aFichier](const QString &, const QString &) { return aFichier; };
            r->afficheInformation = [](const QString &) {};
            // An error is appended to the class name, so the caller's exact comparison fails and
            // prints the message, as in "thrx::TFormRapportActivite erreur : ...".
            r->afficheErreur = [&aVu](const QString &t) { aVu += QStringLiteral(" erreur : ") + t; };
            r->ouvreFichier = [](const QString &) { return true; };
            r->ouvreDossier = [](const QString &) {};
            r->btnValider()->click();
            return;
        }
        if (auto *p = qobject_cast<TFormBoiteDeDialogueExporterPlanningHebdomadaire *>(w)) {
            p->choisitFichier = [aFichier](const QString &, const QString &) { return aFichier; };
            p->afficheInformation = [](const QString &) {};
            p->afficheErreur = [&aVu](const QString &t) { aVu += QStringLiteral(" erreur : ") + t; };
            p->ouvreFichier = [](const QString &) { return true; };
            p->ouvreDossier = [](const QString &) {};
            p->helper()->boutonValider()->click();
            return;
        }
        // Any other window is closed so the test can go on; no PDF is written, and its class name
        // in aVu tells what came up.
        w->close();
    });
}

// The text of the PDF, empty when no file was written.
QString texte(const QString &aFichier)
{
    // Tested before pdftotext is run, so that a missing file is reported by verifieNom, with the
    // path and the dialog seen, rather than as a failure of the tool.
    if (!QFileInfo::exists(aFichier))
        return {};
    // The "-" makes pdftotext write to its standard output instead of to a file.
    return lance(QStringLiteral("pdftotext"), {aFichier, QStringLiteral("-")});
}

void verifieNom(const QString &aFichier, const QString &aVu, const char *aChemin, const QString &aNom = ETABLISSEMENT)
{
    const QString t = texte(aFichier);
    // A fatal failure here leaves only this helper; the calling test carries on.
    ASSERT_FALSE(t.isEmpty()) << aChemin << " : " << aVu.toStdString();
    EXPECT_TRUE(t.contains(aNom)) << aChemin << "\n" << t.toStdString();
    EXPECT_FALSE(t.contains(QStringLiteral("Nom de votre"))) << aChemin;
}

} // namespace

TEST(NomEtablissementExports, BoutonsDuPlanningHebdomadaire)
{
    Annee a;
    const std::unique_ptr<TPanneauPlanningHebdomadaire> panneau = a.panneauPlanning();
    TPanneauPlanningHebdomadaire &p = *panneau;
    const struct
    {
        B bouton;
        const char *fichier;
        const char *dialogue;
    } cas[] = {{B::ExporterPlanningPdf, "planning.pdf", "thrx::TFormBoiteDeDialogueExporterPlanningHebdomadaire"},
               {B::FeuillePosteAEDPDF, "fiches.pdf", "thrx::TFormFichesDePostesAED"},
               {B::BilanInternatPDF, "internat.pdf", "thrx::TFormCreerBilanInternat"}};
    for (const auto &c : cas)
        testsupport::essaieLigne(c.fichier, [&] {
            ASSERT_NE(p.bouton(c.bouton), nullptr) << c.fichier;
            // One file name per case: the folder is shared, and a PDF left by the case before
            // could otherwise pass for this one's.
            const QString fichier = a.dossier.chemin(QString::fromLatin1(c.fichier));
            QString vu;
            valideProchainExport(fichier, vu);
            static_cast<QAbstractButton *>(p.bouton(c.bouton))->click();
            EXPECT_EQ(vu, QString::fromLatin1(c.dialogue));
            verifieNom(fichier, vu, c.fichier);
        });
}

TEST(NomEtablissementExports, CelluleDeDetailDuResumeDesServices)
{
    Annee a;
    const std::unique_ptr<TPanneauPlanningHebdomadaire> panneau = a.panneauPlanning();
    TPanneauPlanningHebdomadaire &p = *panneau;
    TFrameResumeServicesAED *resume = p.resumeServices();
    ASSERT_NE(resume, nullptr);
    // The cell is clicked below at its place on screen, so the summary has to be showing first.
    if (!p.panneauResume()->isVisible())
        p.basculerResume();
    QApplication::processEvents();
    const TModeleResumeServicesAED &m = resume->modele();
    // The column is found by its type, so moving columns does not break the test; -1 means none
    // was found and stops the test at the assertion.
    int colonne = -1;
    for (int c = 0; c < resume->table()->model()->columnCount(); ++c)
        if (m.typeColonne(c) == ordinal(TTypeColonneResumeServicesPlanning::tcrspDetail))
            colonne = c;
    ASSERT_GE(colonne, 0);
    int ligne = -1;
    // Stops at the first row whose detail is active, because the loop also tests that ligne is
    // still negative.
    for (int r = 0; r < resume->table()->model()->rowCount() && ligne < 0; ++r)
        if (m.detailActif(r))
            ligne = r;
    ASSERT_GE(ligne, 0);
    const QString fichier = a.dossier.chemin(QStringLiteral("fiche.pdf"));
    QString vu;
    valideProchainExport(fichier, vu);
    QTableView *table = resume->table();
    // Scrolled into view before its rectangle is taken: visualRect answers in viewport
    // coordinates, which is also why the click goes to the viewport and not to the table.
    table->scrollTo(table->model()->index(ligne, colonne));
    const QRect cellule = table->visualRect(table->model()->index(ligne, colonne));
    ASSERT_TRUE(cellule.isValid());
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cellule.center());
    EXPECT_EQ(vu, QStringLiteral("thrx::TFormFichesDePostesAED"));
    verifieNom(fichier, vu, "fiche.pdf");
}

TEST(NomEtablissementExports, RapportDActiviteDuSemainier)
{
    Annee a;
    TPanneauSemainier p(nullptr, a.contexte(), 24, *a.env->annee->semainier());
    const QString fichier = a.dossier.chemin(QStringLiteral("activite.pdf"));
    QString vu;
    valideProchainExport(fichier, vu);
    static_cast<QAbstractButton *>(p.bouton(B::RapportActivitePDF))->click();
    EXPECT_EQ(vu, QStringLiteral("thrx::TFormRapportActivite"));
    verifieNom(fichier, vu, "activite.pdf");
}

TEST(NomEtablissementExports, MenuPrincipal)
{
    testsupport::initialiseApparenceProgramme();
    // Declared before the window, so the folder that holds its data is removed only after the
    // window is destroyed.
    testsupport::DossierTemporaire dossier;
    const QString donnees = testsupport::dossierDonneesFactice(dossier.racine());
    auto f = testsupport::lanceFenetrePrincipale(testsupport::argumentsProgramme(donnees));
    f->setConfirmation([](const QString &) { return true; });
    f->show();
    QApplication::processEvents();
    auto *menu = f->findChild<QAction *>(QStringLiteral("menuItemExporterPlanningHebdomadaire"));
    ASSERT_NE(menu, nullptr);
    const QString fichier = dossier.chemin(QStringLiteral("menu.pdf"));
    QString vu;
    valideProchainExport(fichier, vu);
    // Runs the action without opening the menu. A disabled action would do nothing, leaving vu
    // empty and failing the next check.
    menu->trigger();
    EXPECT_EQ(vu, QStringLiteral("thrx::TFormBoiteDeDialogueExporterPlanningHebdomadaire"));
    // The school of the data file.
    verifieNom(fichier, vu, "menu.pdf", QStringLiteral("Lycée Ampère"));
}
