/*
 * Adds a reserve to the planner fixture and gathers the fixture's objects into the context a
 * dashboard is built from, so windows made from one fixture share its data. A test creates the
 * fixture first, asks it for a context, then builds its window on that. The helper for the AED
 * dialog is called before the dialog opens.
 */
#pragma once
// A fixture year with everything the two dashboards (and the planner views) are given,
// for tests.
//     testsupport::TEnvironnementTableauxDeBord env({.nombreAED = 8});
//     thrx::TFrameTableauDeBordAED cadre(nullptr, env.contexteTableauDeBord());
#include "src/classes/ActionsCollector.h"
#include "src/classes/CouleursApplication.h"
#include "src/classes/EvenementsDispatcher.h"
#include "src/classes/TTheme.h"
#include "src/classes/parametres/ParametresApplication.h"
#include "src/classes/readWrite/AnneeScolaire.h"
#include "src/classes/readWrite/InfosReserve.h"
#include "src/forms/ContexteTableauDeBord.h"
#include "src/forms/Ecran12CreerModifierSurveillant.h"
#include "tests/support/AnneeScolaireFactice.h"
#include "tests/support/PlannerRacineFactice.h"
#include "tests/ui/DialoguesModaux.h"

#include "zk/src/gui/TFormHelper.h"

#include <QCheckBox>
#include <QComboBox>
#include <QTest>
#include <QToolButton>

#include <memory>

#include <gtest/gtest.h>

namespace testsupport {

struct TEnvironnementTableauxDeBord : TEnvironnementPlanner
{
    explicit TEnvironnementTableauxDeBord(const TOptionsAnneeScolaireFactice &aOptions = {})
        : TEnvironnementPlanner(aOptions)
    {
    }
    // The context holds the addresses of this fixture's objects, so neither it nor a window using
    // it may outlive the fixture. Each call returns a new context over the same objects; only the
    // two flags can differ.
    thrx::TContexteTableauDeBord contexteTableauDeBord(bool aVisionneuse = false, bool aPlusieursAnnees = false)
    {
        thrx::TContexteTableauDeBord c;
        c.dispatcher = &dispatcher;
        c.collector = &collector;
        c.anneeScolaire = annee.get();
        c.theme = &theme;
        c.parametresApplication = &parametres;
        c.informationsReserve = &reserve;
        c.visionneuse = aVisionneuse;
        c.plusieursAnneesExistantes = aPlusieursAnnees;
        return c;
    }

    thrx::TInfosReserve reserve;
};

// The next AED dialog gets its weekly hours imposed at aHeures and is validated.
inline void imposeHoraireAuProchainDialogue(int aHeures)
{
    surProchainDialogue([aHeures](QWidget *w) {
        auto *f = qobject_cast<thrx::TFormSurveillant *>(w);
        ASSERT_NE(f, nullptr);
        f->cbImposerHoraireHebdomadaire()->setChecked(true);
        // aHeures is a row of the hours list, not a value searched for: 0 takes the first row.
        f->cbbHeures()->setCurrentIndex(aHeures);
        f->cbbMinutes()->setCurrentIndex(0);
        // A simulated click does not press a disabled button, so the state is checked before
        // clicking.
        ASSERT_TRUE(f->helper()->boutonValider()->isEnabled());
        QTest::mouseClick(f->helper()->boutonValider(), Qt::LeftButton);
    });
}

} // namespace testsupport
