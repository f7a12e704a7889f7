// Screenshots of the two dashboards on the large fixture year: the AED dashboard once in
// each colouring mode of its grid, the posts dashboard with a planning chosen.
#include "src/classes/ActionsCollector.h"
#include "src/classes/CouleursApplication.h"
#include "src/classes/EvenementsDispatcher.h"
#include "src/classes/TTheme.h"
#include "src/classes/parametres/ParametresApplication.h"
#include "src/classes/readWrite/AnneeScolaire.h"
#include "src/classes/readWrite/InfosReserve.h"
#include "src/forms/Frame04TableauDeBordAED.h"
#include "src/forms/Frame05TableauDeBordPostes.h"
#include "tests/support/AnneeScolaireFactice.h"
#include "tests/support/Captures.h"
#include "tests/support/EnvironnementTableauxDeBord.h"
#include "tests/support/InterfaceTest.h"

#include <QListWidget>
#include <QScrollBar>
#include <QTableView>

#include <gtest/gtest.h>

using namespace thrx;

namespace {

// Screenshots set the program's look first.
struct TEnvironnementCaptures : testsupport::TEnvironnementTableauxDeBord
{
    // The base builds the year first, then the body sets the look, so both are ready before a test
    // creates its dashboard. Without an argument the fixture keeps its default options.
    explicit TEnvironnementCaptures(const testsupport::TOptionsAnneeScolaireFactice &aOptions = {})
        : TEnvironnementTableauxDeBord(aOptions)
    {
        testsupport::initialiseApparenceProgramme();
    }
};

} // namespace

TEST(CapturesTableauxDeBord, tableauDeBordAEDDansChaqueModeDeColoration)
{
    TEnvironnementCaptures env;
    struct Mode
    {
        TModeColorationTableauDeBordAED mode;
        const char *nom;
    };
    // Each row pairs a mode with the end of its file name. The names must differ, or one picture
    // would replace another.
    const Mode modes[] = {{TModeColorationTableauDeBordAED::tmcAucuneCouleur, "aucune_couleur"},
                          {TModeColorationTableauDeBordAED::tmcCouleurAED, "couleur_aed"},
                          {TModeColorationTableauDeBordAED::tmcCouleurSexe, "couleur_sexe"},
                          {TModeColorationTableauDeBordAED::tmcCouleursAlternees, "couleurs_alternees"}};
    for (const Mode &m : modes) {
        env.parametres.tableauDeBordAED()->setModeColoration(m.mode);
        // Built again for each mode, after the mode is written to the parameters, so that the grid
        // is coloured by it from the start.
        TFrameTableauDeBordAED cadre(nullptr, env.contexteTableauDeBord(false, true));
        cadre.resize(1400, 720);
        // A selected row shows its own colours.
        const QAbstractItemModel &lignes = *cadre.grilleAssistant().grille().model();
        // The grid selects by AED id, not by row, so the id is read from the third row through the
        // model's own role. The grid needs at least three rows.
        cadre.grilleAssistant().selectionneAED(
            lignes.data(lignes.index(2, 0), TModeleGrilleAED::ROLE_ID_AED).value<qint64>());
        enregistre(cadre, QStringLiteral("tableau_de_bord_aed_%1.png").arg(QLatin1String(m.nom)));
        EXPECT_GT(cadre.grilleAssistant().grille().model()->rowCount(), 0);
        // One mode is enough for the right-hand columns, which makes five pictures in all.
        if (m.mode == TModeColorationTableauDeBordAED::tmcCouleurAED) {
            // The right-hand columns: the images of the permanent contracts, training and custom colours.
            QScrollBar *barre = cadre.grilleAssistant().grille().horizontalScrollBar();
            barre->setValue(barre->maximum());
            enregistre(cadre, QStringLiteral("tableau_de_bord_aed_couleur_aed_droite.png"));
        }
    }
}

TEST(CapturesTableauxDeBord, tableauDeBordPostes)
{
    // One post short of the most, so that one can stay unused.
    TEnvironnementCaptures env({.nombrePostes = 24});
    env.parametres.tableauDeBordPostes()->setAfficherTempsUtilisationPoste(true);
    // Added once the fixture's plannings exist, so none of their bars is on it: this is the post
    // that stays unused, the twenty-fifth.
    env.annee->listeDesPostes().ajoutePoste(QStringLiteral("Étude du soir"));
    int n = 0;
    // Turns the automatic colour off for posts 0, 3, 6 and so on, and on for the others: of 25
    // posts, 9 have it off and 16 on. The picture thus shows both kinds.
    for (TPosteVieScolaire *p : env.annee->listeDesPostes().elements())
        p->setCouleurAutomatique(n++ % 3 != 0);
    TFrameTableauDeBordPostes cadre(nullptr, env.contexteTableauDeBord(false, true));
    cadre.resize(1400, 900);
    // The dashboard chooses a planning by its title, so the title is read from the year and not
    // written out here.
    cadre.choisitPlanning(env.annee->renvoiePlanningHebdomadaire(1)->intitule());
    cadre.show();
    QApplication::processEvents();
    // Takes the third post of the full list. Its id is kept in the item under Qt::UserRole + 1,
    // which must match the role the dashboard writes.
    cadre.selectionne(TFrameTableauDeBordPostes::tcTous,
                      cadre.liste(TFrameTableauDeBordPostes::tcTous)->item(2)->data(Qt::UserRole + 1).value<qint64>());
    enregistre(cadre, QStringLiteral("tableau_de_bord_postes.png"));
    // Choosing the planning must have filled its own list.
    EXPECT_GT(cadre.liste(TFrameTableauDeBordPostes::tcPlanning)->count(), 0);
}
