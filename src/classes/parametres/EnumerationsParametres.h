#pragma once
// The enumerations of the report settings that the action journal names too: kept apart
// from the settings pages so that the journal does not include them.
#include "src/classes/modele/Enumerations.h"

namespace thrx {

// Stored as their ordinals.
enum class THeaderFooterBilanInternat : int {
    thfbpRien,
    thfbpBilanInternat,
    thfbpNomEtablissement,
    thfbpAnneeScolaire,
    thfbpDate,
    thfbpNomProgramme,
    thfbpNumeroPage,
    thfbpNumeroPageTotalPages,
    thfbpAutre
};
template <>
struct TEnumInfo<THeaderFooterBilanInternat>
{
    static constexpr int nombre = 9;
};

// Stored as their ordinals.
enum class THeaderFooterFichePoste : int {
    thffpRien,
    thffpFichePoste,
    thffpNomPrenom,
    thffpNomPrenomQuotite,
    thffpNomPrenomQuotiteHeuresContrat,
    thffpNomPrenomHeuresContrat,
    thffpNomEtablissement,
    thffpAnneeScolaire,
    thffpDate,
    thffpNomPlanning,
    thffpNomProgramme,
    thffpAutre
};
template <>
struct TEnumInfo<THeaderFooterFichePoste>
{
    static constexpr int nombre = 12;
};

// Stored as their ordinals.
enum class THeaderFooterRapportActivite : int {
    thfraRien,
    thfraRapportActivite,
    thfraNomPrenom,
    thfraNomPrenomQuotite,
    thfraNomPrenomQuotiteHeuresContrat,
    thfraNomPrenomHeuresContrat,
    thfraNomEtablissement,
    thfraAnneeScolaire,
    thfraDate,
    thfraNomProgramme,
    thfraAutre
};
template <>
struct TEnumInfo<THeaderFooterRapportActivite>
{
    static constexpr int nombre = 11;
};

// Stored as their ordinals.
enum class TRapportActiviteQuoiAfficher : int {
    traqaAnneeScolaireComplete,
    traqaAnneeScolaireJusquauLundiCourant,
    traqaAnneeScolaireSemainesPersonnalisees
};
template <>
struct TEnumInfo<TRapportActiviteQuoiAfficher>
{
    static constexpr int nombre = 3;
};

} // namespace thrx
