// Screenshots of the report screens on the fixture year: screens 45, 46 and 47 in both
// formats, the large preview of one AED, and both tabs of screen 15.
#include "src/classes/ActionsCollector.h"
#include "src/classes/CouleursApplication.h"
#include "src/classes/TTheme.h"
#include "src/classes/parametres/ParametresApplicationBilanInternat.h"
#include "src/classes/parametres/ParametresApplicationDetailActiviteAED.h"
#include "src/classes/parametres/ParametresApplicationFichePoste.h"
#include "src/classes/parametres/ParametresApplicationRapportActivite.h"
#include "src/classes/readWrite/AnneeScolaire.h"
#include "src/classes/readWrite/Semainier.h"
#include "src/classes/readWrite/Surveillant.h"
#include "src/forms/Ecran15DetailActiviteSurveillant.h"
#include "src/forms/Ecran45CreerFichesDePostesAED.h"
#include "src/forms/Ecran46CreerBilanInternat.h"
#include "src/forms/Ecran47CreerRapportActivite.h"
#include "src/forms/GraphiqueDetailActivite.h"
#include "tests/support/AnneeScolaireFactice.h"
#include "tests/support/Captures.h"
#include "tests/support/InterfaceTest.h"
#include "tests/ui/DialoguesModaux.h"
#include "zk/src/gui/FormPrevisualisationXLS.h"
#include "zk/src/gui/TRenduClasseur.h"

#include <QChart>
#include <QCheckBox>
#include <QListWidget>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

using namespace thrx;

namespace {

// Opens the report screens on a small fixture year and saves them as pictures. AnneeCaptures owns
// the year, the theme and the collector that the screens work with, and lends them as plain
// pointers, so each test declares it before its screens and it outlives them. Screens 45 to 47
// take a context, a format and the address of their parameters, while screen 15 takes the year,
// one AED and a Monday directly.
struct AnneeCaptures
{
    TCouleursApplication couleurs;
    // Members are initialised in the order they are declared, so the colours must stay above the
    // theme built from them.
    const TTheme theme{couleurs};
    std::unique_ptr<TAnneeScolaire> annee = testsupport::anneeScolaireFactice(
        {.nombreAED = 12, .nombrePostes = 8, .nombrePlannings = 1, .avecEvenements = false});
    TActionsCollector journal;

    // Each call fills a new context, but its pointers lead to the members of this one object, so a
    // context must not be used after it is gone.
    TContexteRapport contexte()
    {
        TContexteRapport c;
        c.anneeScolaire = annee.get();
        c.collector = &journal;
        c.theme = &theme;
        c.nomEtablissement = QStringLiteral("Collège Jean Moulin");
        return c;
    }
};

// Gives the part of the file name that keeps a screen's two pictures apart. Whatever is not pdf
// counts as xlsx.
QString nomFormat(TFormatRapport aFormat)
{
    return aFormat == TFormatRapport::pdf ? QStringLiteral("pdf") : QStringLiteral("xlsx");
}

} // namespace

TEST(CapturesRapports, Ecran45FichesDePostes)
{
    testsupport::initialiseApparenceProgramme();
    AnneeCaptures a;
    // Declared outside the loop because both screens receive its address; it has to live longer
    // than either.
    TParametresApplicationFichePoste parametres;
    for (const auto format : {TFormatRapport::pdf, TFormatRapport::xlsx}) {
        TFormFichesDePostesAED ecran(nullptr, {a.contexte(), format, &parametres, false, QString()});
        enregistre(ecran, QStringLiteral("ecran45_fiches_de_postes_%1.png").arg(nomFormat(format)));
    }
}

TEST(CapturesRapports, Ecran46BilanInternat)
{
    testsupport::initialiseApparenceProgramme();
    AnneeCaptures a;
    TParametresApplicationBilanInternat parametres;
    for (const auto format : {TFormatRapport::pdf, TFormatRapport::xlsx}) {
        TFormCreerBilanInternat ecran(nullptr, {a.contexte(), format, &parametres});
        enregistre(ecran, QStringLiteral("ecran46_bilan_internat_%1.png").arg(nomFormat(format)));
    }
}

TEST(CapturesRapports, Ecran47RapportActiviteEtApercuEnGrand)
{
    testsupport::initialiseApparenceProgramme();
    AnneeCaptures a;
    TParametresApplicationRapportActivite parametres;
    for (const auto format : {TFormatRapport::pdf, TFormatRapport::xlsx}) {
        TFormRapportActivite ecran(nullptr, {a.contexte(), format, &parametres});
        enregistre(ecran, QStringLiteral("ecran47_rapport_activite_%1.png").arg(nomFormat(format)));
        // The large preview is pictured once, from the pdf screen, so the xlsx turn ends here.
        if (format == TFormatRapport::xlsx)
            continue;
        // The large preview the screen opens: grabbed, then closed without saving.
        bool vu = false;
        // Set up before the click, because a modal dialog keeps the click from returning until it
        // is closed. The handler therefore has to end with reject(), or the test would wait on the
        // dialog.
        testsupport::surProchainDialogue([&vu](QWidget *w) {
            w->resize(1000, 760);
            enregistre(*w, QStringLiteral("ecran47_apercu_en_grand_ecran.png"));
            vu = true;
            qobject_cast<QDialog *>(w)->reject();
        });
        // Rows count from 0, so this makes the second AED current before its preview is asked for.
        ecran.listeAED()->setCurrentRow(1);
        QTest::mouseClick(ecran.btnVoirPreviewEnGrand(), Qt::LeftButton);
        // Without this check, a click that opened no dialog would pass with no picture saved.
        EXPECT_TRUE(vu);
    }
}

TEST(CapturesRapports, Ecran15DeuxOnglets)
{
    testsupport::initialiseApparenceProgramme();
    AnneeCaptures a;
    // The first star reads the iterator, the second the pointer it holds. The AED still belongs to
    // the year, and the team must not be empty.
    const TSurveillant &aed = **a.annee->equipe().elements().begin();
    TParametresApplicationDetailActiviteAED parametres;
    // Seventy days after the first Monday, so again a Monday.
    const QDate lundi = a.annee->semainier()->premierLundi().addDays(7 * 10);
    parametres.setAfficherTravailHorsContrat(true);
    parametres.setAfficherDetailTravailHebdomadaire(true);
    TFormDetailActiviteAED ecran(nullptr, *a.annee, aed, parametres, lundi,
                                 {.theme = &a.theme, .afficherSemaine = {}, .hauteurLigne = 30});
    ecran.setWindowTitle(QStringLiteral("Détail de l'activité de %1").arg(aed.nomPrenom()));
    ecran.resize(1834, 911);
    // Tab 1 is the table and tab 0 the chart. The chart comes second so that it is still in front
    // for the mouse steps below.
    ecran.panneaux()->setCurrentIndex(1);
    enregistre(ecran, QStringLiteral("ecran15_onglet_tableau.png"));
    ecran.panneaux()->setCurrentIndex(0);
    enregistre(ecran, QStringLiteral("ecran15_onglet_graphique.png"));
    // The crosshair over one bar, in weekly mode.
    ecran.rbHebdomadaire()->setChecked(true);
    ecran.cbActiverSuiviSouris()->setChecked(true);
    // Lets the chart settle in weekly mode before its plot area is measured.
    QApplication::processEvents();
    const QRectF zone = ecran.graphique()->chart()->plotArea();
    // Aims at 30% of the plot area's width and half its height: an area 1000 wide starting at 100
    // gives x = 400. The point is then turned into viewport coordinates, which the mouse move
    // needs.
    QTest::mouseMove(ecran.graphique()->viewport(),
                     ecran.graphique()->mapFromScene(QPointF(zone.left() + zone.width() * 0.3, zone.center().y())));
    QApplication::processEvents();
    // Points count from 0, so a negative value means that the crosshair found none.
    EXPECT_GE(ecran.graphique()->pointSurvole(), 0);
    enregistre(ecran, QStringLiteral("ecran15_graphique_suivi_souris.png"));
}

// The options of the three report screens whole, scrolled or not: the header and the
// footer each in its own section.
TEST(CapturesRapports, SectionsDesEcransDeRapport)
{
    testsupport::initialiseApparenceProgramme();
    AnneeCaptures a;
    TParametresApplicationFichePoste fiches;
    TParametresApplicationBilanInternat bilan;
    TParametresApplicationRapportActivite rapport;
    // Takes the screens by their common base, so the same steps serve all three. It grabs the
    // scrolled content, not the window, so the picture also holds what does not fit in 1366 x 768.
    // A failed assertion leaves only this lambda, and the next screens are still tried.
    const auto sections = [](TEcranRapport &aEcran, const QString &aNom) {
        aEcran.resize(1366, 768);
        aEcran.show();
        // Found by its object name, which must stay the same in the screens.
        QWidget *contenu = aEcran.findChild<QWidget *>(QStringLiteral("contenuDefilant"));
        ASSERT_NE(contenu, nullptr);
        enregistre(*contenu, aNom);
    };
    TFormFichesDePostesAED e45(nullptr, {a.contexte(), TFormatRapport::pdf, &fiches, false, QString()});
    sections(e45, QStringLiteral("ecran45_sections.png"));
    TFormCreerBilanInternat e46(nullptr, {a.contexte(), TFormatRapport::pdf, &bilan});
    sections(e46, QStringLiteral("ecran46_sections.png"));
    TFormRapportActivite e47(nullptr, {a.contexte(), TFormatRapport::xlsx, &rapport});
    sections(e47, QStringLiteral("ecran47_sections.png"));
}
