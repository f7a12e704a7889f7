// Screenshots of the post and AED choosers and of the keyboard-shortcuts window (the
// weekly planning's tab and the AED dashboard's, with and without a boarding school).
#include "src/classes/CouleursApplication.h"
#include "src/classes/FiltreEquipe.h"
#include "src/classes/TTheme.h"
#include "src/classes/readWrite/AnneeScolaire.h"
#include "src/forms/Ecran31RaccourcisClavier.h"
#include "src/forms/Frame08ChoisirPoste.h"
#include "src/forms/Frame09ChoisirAED.h"
#include "src/interface/ListeAEDPostesAffiches.h"
#include "tests/support/AnneeScolaireFactice.h"
#include "tests/support/Captures.h"
#include "tests/support/InterfaceTest.h"

#include "zk/src/classes/TListeIdentifiantsAssistant.h"

#include <QComboBox>

#include <gtest/gtest.h>

using namespace thrx;

namespace {

// Renders the post chooser, the AED chooser and the shortcuts window to PNG files through
// enregistre, one file per frame or case. The fixture year is built once for the suite and shared
// by its tests, while each test gets a fresh colour table and theme. What a test changes in that
// year, such as the groups added to the team, is therefore still there for the tests that run
// after it.
class CapturesChoixPlanner : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // The look is set before the first widget is built. release() then hands the year over to
        // the raw static pointer, which TearDownTestSuite must delete.
        testsupport::initialiseApparenceProgramme();
        annee = testsupport::anneeScolaireFactice({.nombrePlannings = 2, .avecEvenements = false}).release();
    }
    static void TearDownTestSuite()
    {
        delete annee;
        annee = nullptr;
    }

    static inline TAnneeScolaire *annee = nullptr;
    // Must stay declared before the theme: members are initialised in declaration order and the
    // theme is built from this table.
    TCouleursApplication couleurs;
    TTheme theme{couleurs};
};

} // namespace

TEST_F(CapturesChoixPlanner, ChoixPostes)
{
    TListeAEDPostesAffiches affiches(*annee);
    affiches.remplirListePostes();
    zk::TListeIdentifiantsAssistant &postes = affiches.listePostes();
    postes.supprimeId(postes.getId(3));
    // This index is read after the first removal, so it addresses a list already shorter by one.
    postes.supprimeId(postes.getId(7));
    TFrameChoisirPoste f(nullptr, *annee->renvoiePlanningHebdomadaireActif(), *annee, theme, postes, {}, {});
    enregistre(f, QStringLiteral("choix_postes.png"));
}

TEST_F(CapturesChoixPlanner, ChoixAEDAvecGroupes)
{
    TEquipe &equipe = annee->equipe();
    TListeGroupesAED &groupes = equipe.listeGroupesAED();
    // The team outlives this test, so the groups are added only when there are none; a repeated
    // run does not add them twice.
    if (groupes.effectif() == 0) {
        groupes.ajouteGroupeStatique(QStringLiteral("Équipe du soir"))->ajouteAED(equipe.renvoieObjet(0)->id());
        groupes.ajouteGroupeStatique(QStringLiteral("Internat"))->ajouteAED(equipe.renvoieObjet(1)->id());
    }
    TListeAEDPostesAffiches affiches(*annee);
    affiches.remplirListeAED(true);
    zk::TListeIdentifiantsAssistant &aed = affiches.listeAED();
    // Walking from the end keeps a removal from shifting the positions still to visit. With 10
    // ids, positions 9, 6, 3 and 0 go and six stay; an empty list starts at -1 and skips the loop.
    for (int i = aed.effectif() - 1; i >= 0; i -= 3)
        aed.supprimeId(aed.getId(i));
    TFrameChoisirAED f(nullptr, theme, equipe, true, {}, {}, aed, nullptr);
    f.cbbNomsGroupes()->setCurrentIndex(0);
    enregistre(f, QStringLiteral("choix_aed_groupes.png"));
}

TEST_F(CapturesChoixPlanner, ChoixAEDSemainier)
{
    // A fixed date, so that the filter does not depend on the day the test runs.
    const TFiltreEquipe filtre(annee->equipe(), false, QDate(2025, 10, 15));
    zk::TListeIdentifiantsAssistant aed;
    for (const TSurveillant *s : filtre.liste())
        aed.ajouteId(s->id());
    TFrameChoisirAED f(nullptr, theme, filtre, false, {}, {}, aed, nullptr);
    enregistre(f, QStringLiteral("choix_aed_semainier.png"));
}

TEST_F(CapturesChoixPlanner, RaccourcisClavier)
{
    struct TCas
    {
        TEcranRaccourcis ecran;
        bool internat;
        const char *nom;
    };
    const TCas cas[] = {{TEcranRaccourcis::terPlanningHebdomadaire, true, "raccourcis_onglet0_internat.png"},
                        {TEcranRaccourcis::terPlanningHebdomadaire, false, "raccourcis_onglet0.png"},
                        {TEcranRaccourcis::terTableauDeBordAED, true, "raccourcis_onglet2_internat.png"},
                        {TEcranRaccourcis::terTableauDeBordAED, false, "raccourcis_onglet2.png"}};
    for (const TCas &c : cas) {
        // The title takes the enum's numeric value, whereas the file names are written out in the
        // table above and would not follow a renumbering.
        TFormRaccourcisClavier f(nullptr, false,
                                 QStringLiteral("Raccourcis clavier (onglet %1)").arg(static_cast<int>(c.ecran)),
                                 c.ecran, c.internat, false);
        enregistre(f, QString::fromLatin1(c.nom));
    }
}
