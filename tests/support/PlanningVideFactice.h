#pragma once
// A small fixture year whose start-of-year planning starts empty (no day bar, no AED on a
// night) and is shown by AED: each test puts the bars and nights it needs. aed holds the
// team's ids in team order.
//     class MonTest : public ::testing::Test, protected testsupport::TPlanningVide { ... };
#include "src/classes/readWrite/AnneeScolaire.h"
#include "src/classes/readWrite/FiltreBarrette.h"
#include "src/classes/readWrite/PlanningHebdomadaire.h"
#include "src/classes/readWrite/listes/ListeBarrettesPlanningHebdomadaire.h"
#include "tests/support/PlannerRacineFactice.h"

#include <QList>

namespace testsupport {

struct TPlanningVide
{
    explicit TPlanningVide(int aNombreAED = 4, int aNombrePostes = 3)
        : env({.nombreAED = aNombreAED,
               .nombrePostes = aNombrePostes,
               .nombrePlannings = 1,
               .avecSemainier = false,
               .avecEvenements = false})
    {
        thrx::TPlanningHebdomadaire &p = env.planning();
        p.listeDesBarrettes().supprimeBarrettes(thrx::TFiltreBarrette(), false);
        p.supprimeNuits(false);
        p.configuration().setModeAffichage(thrx::TModeAffichage::tmaAED);
        for (int i = 0; i < env.annee->equipe().effectif(); ++i)
            aed.append(env.annee->equipe().renvoieObjet(i)->id());
    }

    TEnvironnementPlanner env;
    QList<qint64> aed;
};

} // namespace testsupport
