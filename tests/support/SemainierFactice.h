#pragma once
// The inputs of a board generation for tests and benchmarks: a built-in calendar, a week
// organisation with its daily ranges and boarding nights, a team whose AED all work
// under one contract, and a weekly planning spreading its day bars over the team.
// Header-only: tests/support holds no other compiled unit than TestSupport.cpp.
//
//     auto donnees = testsupport::creeDonneesSemainier({.nombreAED = 60, .nombreBarrettesJour = 400});
//     auto semainier = donnees.genere();
#include "src/classes/calculs/CalendrierScolaireAssistant.h"
#include "src/classes/readWrite/CalendrierScolaire.h"
#include "src/classes/readWrite/Equipe.h"
#include "src/classes/readWrite/OrganisationSemaine.h"
#include "src/classes/readWrite/PlageHoraireQuotidienne.h"
#include "src/classes/readWrite/PlanningHebdomadaire.h"
#include "src/classes/readWrite/Semainier.h"

#include <QDate>
#include <QString>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vector>

namespace testsupport {

struct TOptionsSemainierFactice
{
    int anneeScolaire = 2025;
    QString zone = QStringLiteral("Zone A");
    int nombreAED = 60;
    // Spread over the worked weekdays (Monday to Friday) in turn.
    int nombreBarrettesJour = 400;
    // Boarding nights from Monday evening on, at most 7 (Friday's ends at Friday's
    // opening, Saturday having no range).
    int nombreNuits = 5;
    int nombreAEDParNuit = 2;
    // The contract of every AED.
    QDate debutContrat = QDate(2025, 9, 1);
    QDate finContrat = QDate(2026, 8, 31);
    // The generation's period; invalid means the contract's.
    QDate dateDebut{};
    QDate dateFin{};
    // Opening range of the worked days, in minutes.
    int ouverture = 7 * 60 + 30;
    int fermeture = 18 * 60 + 30;
};

struct TDonneesSemainierFactices
{
    TOptionsSemainierFactice options;
    std::unique_ptr<thrx::TCalendrierScolaire> calendrier;
    std::unique_ptr<thrx::TOrganisationSemaine> organisation;
    std::unique_ptr<thrx::TEquipe> equipe;
    std::unique_ptr<thrx::TPlanningHebdomadaire> planning;
    // The team's identifiers in order of creation.
    std::vector<qint64> aed;

    QDate dateDebut() const { return options.dateDebut.isValid() ? options.dateDebut : options.debutContrat; }
    QDate dateFin() const { return options.dateFin.isValid() ? options.dateFin : options.finContrat; }

    std::unique_ptr<thrx::TSemainier> genere(thrx::IEvenementsProgression *aProgression = nullptr) const
    {
        return std::make_unique<thrx::TSemainier>(aProgression, options.anneeScolaire, *equipe, *calendrier,
                                                  *organisation, *planning, dateDebut(), dateFin());
    }
};

// Monday to Friday worked with the same range, weekend without range; boarding on the
// first aNombreNuits evenings from Monday.
inline std::unique_ptr<thrx::TOrganisationSemaine> creeOrganisationFactice(int aOuverture, int aFermeture,
                                                                           int aNombreNuits)
{
    auto organisation = std::make_unique<thrx::TOrganisationSemaine>();
    for (int j = 0; j < zk::NOMBRE_JOURS; ++j) {
        const auto jour = static_cast<zk::TJours>(j);
        const bool travaille = j < 5;
        organisation->setTravaille(jour, travaille);
        organisation->fixePlageHoraire(
            jour, travaille ? std::make_unique<thrx::TPlageHoraireQuotidienne>(jour, aOuverture, aFermeture) : nullptr);
        organisation->setNuitInternat(jour, j < aNombreNuits);
    }
    organisation->setInternat(aNombreNuits > 0);
    organisation->calculeJoursActifs();
    return organisation;
}

inline TDonneesSemainierFactices creeDonneesSemainier(const TOptionsSemainierFactice &aOptions = {})
{
    TDonneesSemainierFactices d;
    d.options = aOptions;
    d.calendrier = thrx::TCalendrierScolaireAssistant::renvoieCalendrierScolaire(aOptions.anneeScolaire, aOptions.zone);
    if (d.calendrier == nullptr)
        throw std::runtime_error("calendrier intégré absent");
    d.organisation = creeOrganisationFactice(aOptions.ouverture, aOptions.fermeture, aOptions.nombreNuits);

    d.equipe = std::make_unique<thrx::TEquipe>();
    for (int i = 0; i < aOptions.nombreAED; ++i) {
        const thrx::TSurveillant *s = d.equipe->ajouteSurveillant(
            thrx::TDonneesSurveillant{.femme = i % 2 == 0,
                                      .nom = QStringLiteral("Nom%1").arg(i, 3, 10, QLatin1Char('0')),
                                      .prenom = QStringLiteral("Prénom%1").arg(i)},
            thrx::TDonneesContrat{.anneeScolaire = aOptions.anneeScolaire,
                                  .dateDebut = aOptions.debutContrat,
                                  .dateFin = aOptions.finContrat});
        d.aed.push_back(s->id());
    }

    thrx::TNuitsSemaine nuits;
    for (int j = 0; j < zk::NOMBRE_JOURS && j < aOptions.nombreNuits; ++j)
        nuits[static_cast<zk::TJours>(j)] = true;
    d.planning = std::make_unique<thrx::TPlanningHebdomadaire>(nuits, QStringLiteral("Semaine type"), QString(),
                                                               thrx::TGranularites::ttg30Minutes);
    auto &liste = d.planning->listeDesBarrettes();
    const int amplitude = aOptions.fermeture - aOptions.ouverture;
    for (int k = 0; k < aOptions.nombreBarrettesJour && !d.aed.empty(); ++k) {
        const auto jour = static_cast<zk::TJours>(k % 5);
        const int rang = k / 5;
        const std::size_t indiceAED = static_cast<std::size_t>(rang) % d.aed.size();
        // Successive bars of one AED on one day follow each other without overlap.
        const int passage = rang / static_cast<int>(d.aed.size());
        const int longueur = 90;
        const int debut = aOptions.ouverture + (passage * longueur) % std::max(longueur, amplitude - longueur);
        const thrx::TSurveillant *s = d.equipe->objetParId(d.aed[indiceAED]);
        liste.ajouteBarrette(jour, s->id(), s->contratActuel()->id(), 1 + k % 5, debut, debut + longueur, 1.0f,
                             QString(), false);
    }
    for (int j = 0; j < zk::NOMBRE_JOURS && j < aOptions.nombreNuits; ++j)
        for (int n = 0; n < aOptions.nombreAEDParNuit && !d.aed.empty(); ++n)
            d.planning->positionneAEDSurNuit(
                static_cast<zk::TJours>(j),
                d.aed[static_cast<std::size_t>(j * aOptions.nombreAEDParNuit + n) % d.aed.size()], false);
    return d;
}

} // namespace testsupport
