#pragma once
// An AED service summary over the first AED of a test year, in a host widget that takes
// the widths the summary asks for; for tests, screenshots and benchmarks.
//     testsupport::TEnvironnementPlanner env;
//     testsupport::TResumeFactice r(env, /*planning*/ true, 6);
#include "src/classes/readWrite/AnneeScolaire.h"
#include "src/planner/base/FrameResumeServicesAED.h"
#include "tests/support/PlannerRacineFactice.h"

#include <QWidget>

#include <vector>

namespace testsupport {

struct TResumeFactice
{
    // aNombre: how many AED of the team, from the first; -1 for all.
    TResumeFactice(TEnvironnementPlanner &aEnv, bool aPlanning, int aNombre = 6)
    {
        for (int i = 0; i < aEnv.annee->equipe().effectif() && (aNombre < 0 || i < aNombre); ++i)
            ids << aEnv.annee->equipe().renvoieObjet(i)->id();
        thrx::TContexteResumeServices c;
        c.dispatcher = &aEnv.dispatcher;
        c.collector = &aEnv.collector;
        c.anneeScolaire = aEnv.annee.get();
        c.theme = &aEnv.theme;
        c.configuration = &aEnv.configuration(!aPlanning);
        c.parametresApplication = &aEnv.parametres;
        c.fournisseurListeAED = [this](zk::TListeIdentifiants &aListe) { aListe = ids; };
        c.modePlanningHebdomadaire = aPlanning;
        c.callbackModifierTaille = [this](int aLargeur) {
            largeurs.push_back(aLargeur);
            hote.setFixedWidth(aLargeur);
        };
        c.callbackAfficherMasquer = [this] { ++masquages; };
        frame = new thrx::TFrameResumeServicesAED(&hote, std::move(c));
    }
    QWidget hote;
    zk::TListeIdentifiants ids;
    std::vector<int> largeurs; // every width asked, in order
    int masquages = 0;
    thrx::TFrameResumeServicesAED *frame = nullptr; // owned by the host
};

} // namespace testsupport
