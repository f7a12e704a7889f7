#pragma once
// A fixture year with everything the two dashboards are given, for tests.
//     testsupport::TEnvironnementTableauxDeBord env({.nombreAED = 8});
//     thrx::TFrameTableauDeBordAED cadre(nullptr, env.contexte());
#include "src/classes/ActionsCollector.h"
#include "src/classes/CouleursApplication.h"
#include "src/classes/EvenementsDispatcher.h"
#include "src/classes/TTheme.h"
#include "src/classes/parametres/ParametresApplication.h"
#include "src/classes/readWrite/AnneeScolaire.h"
#include "src/classes/readWrite/InfosReserve.h"
#include "src/forms/ContexteTableauDeBord.h"
#include "tests/support/AnneeScolaireFactice.h"

#include <memory>

namespace testsupport {

struct TEnvironnementTableauxDeBord
{
    explicit TEnvironnementTableauxDeBord(const TOptionsAnneeScolaireFactice &aOptions = {})
        : annee(anneeScolaireFactice(aOptions)), theme(couleurs), dispatcher(collector)
    {
    }
    thrx::TContexteTableauDeBord contexte(bool aVisionneuse = false, bool aPlusieursAnnees = false)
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

    std::unique_ptr<thrx::TAnneeScolaire> annee;
    thrx::TCouleursApplication couleurs;
    thrx::TTheme theme;
    thrx::TParametresApplication parametres;
    thrx::TActionsCollector collector;
    thrx::TEvenementsDispatcher dispatcher;
    thrx::TInfosReserve reserve;
};

} // namespace testsupport
