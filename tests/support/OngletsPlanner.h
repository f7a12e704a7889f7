#pragma once
// The planner tabs as the tests drive them: the main window on the fixture year at a size,
// a tab's first day bar, and that bar's context menu as a right click builds it.
#include "src/classes/readWrite/Barrette.h"
#include "src/planner/base/PanneauRacine.h"
#include "src/planner/planning/MenusPlanningHebdomadaire.h"
#include "src/planner/planning/PlannerPlanningHebdomadaire.h"
#include "src/planner/semainier/PlannerSemainier.h"
#include "tests/support/FenetrePrincipaleFactice.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QTest>

namespace testsupport {

// The window shown at aTaille on the fixture year written in aDossier, every question
// answered yes.
inline std::unique_ptr<thrx::TFormPrincipale> fenetreSurAnneeFactice(const DossierTemporaire &aDossier, QSize aTaille)
{
    const QString donnees = dossierDonneesFactice(aDossier.racine());
    auto f = lanceFenetrePrincipale(argumentsProgramme(donnees));
    f->setConfirmation([](const QString &) { return true; });
    f->move(0, 0);
    f->show();
    f->resize(aTaille);
    QApplication::processEvents();
    return f;
}

// The panel of a planner tab, made current by its key (1 or 2); nullptr when the tab has none.
inline thrx::TPanneauRacine *panneauPlanner(thrx::TFormPrincipale &aFenetre, bool aSemainier)
{
    QTest::keyClick(&aFenetre, aSemainier ? Qt::Key_2 : Qt::Key_1);
    QApplication::processEvents();
    const thrx::TPanneauOnglet &onglet =
        aSemainier ? aFenetre.panneauSemainier() : aFenetre.panneauPlanningHebdomadaire();
    return qobject_cast<thrx::TPanneauRacine *>(onglet.FWidget.data());
}

// The day bar of the smallest tag; nullptr when the grid shows none.
inline thrx::widgets::PlannerItem *premiereBarretteJour(thrx::TPlannerRacine &aVue)
{
    thrx::widgets::PlannerItem *premier = nullptr;
    for (int i = 0; i < aVue.itemCount(); ++i) {
        thrx::widgets::PlannerItem *item = aVue.item(i);
        const thrx::TBarrette *b = item->tag() > 0 ? aVue.virtual_renvoieBarrette(item->tag()) : nullptr;
        if (b != nullptr && b->barretteJour() && (premier == nullptr || item->tag() < premier->tag()))
            premier = item;
    }
    return premier;
}

// The context menu of the first day bar (the caller owns it); nullptr without a bar.
inline QMenu *menuPremiereBarrette(thrx::TPlannerRacine &aVue)
{
    thrx::widgets::PlannerItem *item = premiereBarretteJour(aVue);
    if (item == nullptr)
        return nullptr;
    if (auto *s = qobject_cast<thrx::TPlannerSemainier *>(&aVue))
        return s->construireMenuItem(item);
    return thrx::TMenusPlanningHebdomadaire(*qobject_cast<thrx::TPlannerPlanningHebdomadaire *>(&aVue))
        .construireMenuBarrette(*item);
}

} // namespace testsupport
