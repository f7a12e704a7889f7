#pragma once
// Program data as a new data file holds them when the set-up wizard opens, and the
// wizard's steps validated with the objects of the large fixture year.
//
// Header-only: include it from any test or demo.
#include "src/classes/DonneesProgramme.h"
#include "src/classes/EvenementsDispatcher.h"
#include "src/classes/calculs/CalendrierScolaireAssistant.h"
#include "src/classes/readWrite/ActionBasique.h"
#include "src/classes/readWrite/ActionUtilisateur.h"
#include "tests/support/AnneeScolaireFactice.h"

#include "zk/src/DateTime.h"

#include <QDate>
#include <QTime>

#include <algorithm>
#include <memory>
#include <vector>

namespace testsupport {

inline zk::TDateTime demarrageAssistant()
{
    return zk::enTDateTime(QDate(2025, 6, 20), QTime(9, 0));
}

// A French school abroad: the month of the "Vie Scolaire" start is the user's choice.
inline std::unique_ptr<thrx::TIdentiteEtablissement> identiteEtranger()
{
    const QString nom = QStringLiteral("Etablissements français à l'étranger");
    return std::make_unique<thrx::TIdentiteEtablissement>(
        thrx::TAcademie(nom, nom, thrx::TAcademie::CODE_ETABLISSEMENTS_ETRANGER),
        thrx::TDepartement(QStringLiteral("Etranger"), 99),
        thrx::TEtablissement(QStringLiteral("Lycée français de Lisbonne"), thrx::TTypesEtablissements::tteLycee));
}

// Validates step aEtape (1 to 6) of the wizard as its dialog would, with the objects of
// the large fixture (start year aAnnee, boarding from Monday to Thursday).
inline void valideEtape(thrx::TAssistantDemarrage &aAssistant, int aEtape, int aAnnee = annee_factice::ANNEE)
{
    namespace af = annee_factice;
    switch (aEtape) {
    case 1:
        aAssistant.fixeDebutAnneeScolaire(aAnnee, -1);
        break;
    case 2:
        aAssistant.fixeOrganisationHebdomadaire(*af::organisation());
        break;
    case 3:
        aAssistant.fixeParametresMetier(thrx::TParametresMetier());
        break;
    case 4: {
        const auto calendrier = thrx::TCalendrierScolaireAssistant::renvoieCalendrierScolaire(
            aAssistant.anneeDebutAnneeScolaire(), QStringLiteral("Zone A"));
        zk::Assert(calendrier != nullptr, QStringLiteral("Pas de calendrier intégré"));
        aAssistant.fixeCalendrierScolaire(*calendrier);
        break;
    }
    case 5:
        aAssistant.fixeListePostesVieScolaire(*af::postes(3));
        break;
    case 6:
        aAssistant.fixeEquipe(*af::equipe(4));
        break;
    default:
        zk::Assert(false, QStringLiteral("Etape %1").arg(aEtape));
    }
}

inline void valideEtapes(thrx::TAssistantDemarrage &aAssistant, int aDerniere, int aAnnee = annee_factice::ANNEE)
{
    for (int n = 1; n <= aDerniere; ++n)
        valideEtape(aAssistant, n, aAnnee);
}

// The data of a new file with its school identity and an empty start-up wizard; with
// aNouvelleAnnee, a first school year 2024/2025 made by the start-up wizard and a further
// year being created (its wizard empty).
struct TProgrammeFactice
{
    explicit TProgrammeFactice(bool aNouvelleAnnee = false,
                               std::unique_ptr<thrx::TIdentiteEtablissement> aIdentite = annee_factice::identite())
        : donnees(std::make_unique<thrx::TDonneesProgramme>(demarrageAssistant())),
          dispatcher(std::make_unique<thrx::TEvenementsDispatcher>(donnees->actionsCollector()))
    {
        donnees->initialiseAssistantDemarrage(*aIdentite);
        if (!aNouvelleAnnee)
            return;
        valideEtapes(*donnees->assistantDemarrage(), 6, 2024);
        zk::Assert(donnees->appliqueAssistantDemarrage(), QStringLiteral("Première année non créée"));
        donnees->demarreCreationNouvelleAnneeScolaire();
    }

    // The action numbers the journal holds, oldest first.
    std::vector<int> actions() const
    {
        std::vector<int> l;
        for (const thrx::TActionUtilisateur *a : donnees->actionsCollector().elements())
            l.push_back(a->action().numeroUnique());
        return l;
    }

    // How many times the journal holds the action aNumero.
    long nombreActions(int aNumero) const
    {
        const std::vector<int> l = actions();
        return std::count(l.begin(), l.end(), aNumero);
    }

    std::unique_ptr<thrx::TDonneesProgramme> donnees;
    std::unique_ptr<thrx::TEvenementsDispatcher> dispatcher;
};

} // namespace testsupport
