#pragma once
// A counsellor's first morning: a small year made through the wizard, whose weekly planning
// has bars only at the start of the day and at its end, the hours between still to plan.
#include "src/classes/readWrite/AnneeScolaire.h"
#include "src/classes/readWrite/Equipe.h"
#include "src/classes/readWrite/OrganisationSemaine.h"
#include "src/classes/readWrite/PlageHoraireQuotidienne.h"
#include "src/classes/readWrite/PlanningHebdomadaire.h"
#include "src/classes/readWrite/Surveillant.h"
#include "src/classes/readWrite/listes/ListeBarrettesPlanningHebdomadaire.h"
#include "src/classes/readWrite/listes/ListePostes.h"
#include "tests/support/AnneeScolaireFactice.h"

#include <memory>

namespace testsupport {

// Three AED; Monday to Friday open from 8:00 to 18:00, with boarding nights from Monday to
// Thursday when aInternat. Its active planning, « Rentrée », has each AED from 8:00 to 12:00
// every day and from 16:30 to 18:00 but on Wednesday.
inline std::unique_ptr<thrx::TAnneeScolaire> anneeDeRentree(bool aInternat)
{
    auto annee =
        anneeScolaireFactice({.nombreAED = 3, .nombrePlannings = 1, .avecSemainier = false, .avecEvenements = false});
    thrx::TOrganisationSemaine &organisation = annee->organisationHebdomadaire();
    for (int j = 0; j < 5; ++j) {
        const auto jour = static_cast<zk::TJours>(j);
        organisation.fixePlageHoraire(jour, std::make_unique<thrx::TPlageHoraireQuotidienne>(jour, 8 * 60, 18 * 60));
        organisation.setNuitInternat(jour, aInternat && j < 4);
    }
    organisation.setInternat(aInternat);
    organisation.calculeJoursActifs();
    const qint64 id = annee->ajouteNouveauPlanningHebdomadaireVide(QStringLiteral("Rentrée"), QString(),
                                                                   organisation.renvoieGraduationOptimale());
    annee->fixePlanningHebdomadaireActif(id);
    thrx::TListeBarrettesPlanningHebdomadaire &barrettes =
        annee->renvoiePlanningHebdomadaireActif()->listeDesBarrettes();
    const qint64 aucunPoste = annee->listeDesPostes().renvoieIDAucunPoste();
    for (const thrx::TSurveillant *aed : annee->equipe().elements())
        for (int j = 0; j < 5; ++j) {
            const auto jour = static_cast<zk::TJours>(j);
            const qint64 contrat = aed->contratActuel()->id();
            barrettes.ajouteBarrette(jour, aed->id(), contrat, aucunPoste, 8 * 60, 12 * 60, 1.0f, QString(), false);
            if (jour != zk::TJours::tjourMercredi)
                barrettes.ajouteBarrette(jour, aed->id(), contrat, aucunPoste, 16 * 60 + 30, 18 * 60, 1.0f, QString(),
                                         false);
        }
    return annee;
}

} // namespace testsupport
