#include "src/classes/parametres/ParametresApplicationTableauDeBordAED.h"

#include "zk/src/classes/TMonitoring.h"

#include <array>

namespace thrx {

namespace {

using C = TParametresApplicationTableauDeBordAED::Champ;
constexpr int NOMBRE_COLONNES = nombreValeurs<TTypeColonneTableauDeBordAED>();
constexpr int PREMIERE_MOBILE = 2;

// Per column ordinal: its visibility and its position (fin_ where it has none).
constexpr std::array<C, NOMBRE_COLONNES> VISIBILITE{C::fin_,
                                                    C::fin_,
                                                    C::afficherColonneSexe,
                                                    C::afficherColonneDateAnniversaire,
                                                    C::afficherColonneQuotite,
                                                    C::afficherColonneHoraireHebdomadaire,
                                                    C::afficherColonneHeuresAuContrat,
                                                    C::afficherColonneDebutDeContrat,
                                                    C::afficherColonneFinDeContrat,
                                                    C::afficherColonneSemainesTravaillees,
                                                    C::afficherColonneAnneesExperience,
                                                    C::afficherColonneEnCDI,
                                                    C::afficherColonneEnFormation,
                                                    C::afficherColonnePriseEnCompteCreditFormation,
                                                    C::afficherColonneNumeroPortable,
                                                    C::afficherColonneEmail,
                                                    C::afficherColonneAutreInformationEventuelle,
                                                    C::fin_};
constexpr std::array<C, NOMBRE_COLONNES> POSITION{C::fin_,
                                                  C::fin_,
                                                  C::indiceColonneSexe,
                                                  C::indiceColonneDateAnniversaire,
                                                  C::indiceColonneQuotite,
                                                  C::indiceColonneHoraireHebdomadaire,
                                                  C::indiceColonneHeuresAuContrat,
                                                  C::indiceColonneDebutDeContrat,
                                                  C::indiceColonneFinDeContrat,
                                                  C::indiceColonneSemainesTravaillees,
                                                  C::indiceColonneAnneesExperience,
                                                  C::indiceColonneEnCDI,
                                                  C::indiceColonneEnFormation,
                                                  C::indiceColonnePriseEnCompteCreditFormation,
                                                  C::indiceColonneNumeroPortable,
                                                  C::indiceColonneEmail,
                                                  C::indiceColonneAutreInformationEventuelle,
                                                  C::indiceColonneCouleurPersonnalisee};

int champ(const std::array<C, NOMBRE_COLONNES> &aTable, TTypeColonneTableauDeBordAED aType)
{
    const int o = ordinal(aType);
    if (o < 0 || o >= NOMBRE_COLONNES || aTable[static_cast<std::size_t>(o)] == C::fin_)
        return -1;
    return static_cast<int>(aTable[static_cast<std::size_t>(o)]);
}

} // namespace

const TDescriptionsParametres &TParametresApplicationTableauDeBordAED::descriptionsPage()
{
    static const TDescriptionsParametres descriptions THRX_DESCRIPTIONS_PARAMETRES(THRX_PARAMETRES_TABLEAU_DE_BORD_AED);
    return descriptions;
}

TParametresApplicationTableauDeBordAED::TParametresApplicationTableauDeBordAED()
    : TParametresApplicationClasseDeBase(descriptionsPage())
{
}

TParametresApplicationTableauDeBordAED::TParametresApplicationTableauDeBordAED(zk::IReadFlow &flux)
    : TParametresApplicationTableauDeBordAED()
{
    Read(flux);
}

bool TParametresApplicationTableauDeBordAED::estAffichee(TTypeColonneTableauDeBordAED aTypeColonne) const
{
    const int i = champ(VISIBILITE, aTypeColonne);
    return i < 0 ? true : lit<bool>(i);
}

void TParametresApplicationTableauDeBordAED::fixeVisibilite(TTypeColonneTableauDeBordAED aTypeColonne, bool aVisible)
{
    const int i = champ(VISIBILITE, aTypeColonne);
    if (i >= 0)
        stocke(i, aVisible);
}

int TParametresApplicationTableauDeBordAED::renvoieIndice(TTypeColonneTableauDeBordAED aTypeColonne) const
{
    const int i = champ(POSITION, aTypeColonne);
    return i < 0 ? ordinal(aTypeColonne) : lit<int>(i);
}

void TParametresApplicationTableauDeBordAED::fixeIndice(TTypeColonneTableauDeBordAED aTypeColonne, int aIndice)
{
    const int i = champ(POSITION, aTypeColonne);
    if (i >= 0)
        fixe(i, aIndice);
}

void TParametresApplicationTableauDeBordAED::permuteIndices(TTypeColonneTableauDeBordAED aTypeColonne1,
                                                            TTypeColonneTableauDeBordAED aTypeColonne2)
{
    const int p1 = renvoieIndice(aTypeColonne1);
    fixeIndice(aTypeColonne1, renvoieIndice(aTypeColonne2));
    fixeIndice(aTypeColonne2, p1);
}

TTypeColonneTableauDeBordAED TParametresApplicationTableauDeBordAED::renvoieTypeColonne(int aIndice) const
{
    ZK_TRACE_ROUTINE("TParametresApplicationTableauDeBordAED.renvoieTypeColonne");
    ZK_TRACE(u"On cherche l'indice", aIndice);
    TTypeColonneTableauDeBordAED resultat = TTypeColonneTableauDeBordAED::tctNumero;
    for (int o = 0; o < NOMBRE_COLONNES; ++o) {
        const auto type = static_cast<TTypeColonneTableauDeBordAED>(o);
        if (renvoieIndice(type) == aIndice) {
            resultat = type;
            break;
        }
    }
    ZK_TRACE(u"On a trouvé la colonne", TTypeColonneTableauDeBordAEDAssistant::renvoieChaine(resultat));
    return resultat;
}

void TParametresApplicationTableauDeBordAED::apresLecture(zk::IReadFlow &flux)
{
    if (!estFormatAuMoins1_2(flux.formatFichier()))
        stocke(static_cast<int>(Champ::indiceColonneCouleurPersonnalisee), 17);
    // The mobile columns must occupy positions 2..17 once each.
    std::array<bool, NOMBRE_COLONNES> occupee{};
    bool valides = true;
    for (int o = PREMIERE_MOBILE; o < NOMBRE_COLONNES && valides; ++o) {
        const int p = lit<int>(champ(POSITION, static_cast<TTypeColonneTableauDeBordAED>(o)));
        valides = p >= PREMIERE_MOBILE && p < NOMBRE_COLONNES && !occupee[static_cast<std::size_t>(p)];
        if (valides)
            occupee[static_cast<std::size_t>(p)] = true;
    }
    if (valides)
        return;
    ZK_TRACE(u"Positions des colonnes incorrectes. On reprend les positions par défaut");
    for (int o = PREMIERE_MOBILE; o < NOMBRE_COLONNES; ++o) {
        const int i = champ(POSITION, static_cast<TTypeColonneTableauDeBordAED>(o));
        stocke(i, descriptions()[static_cast<std::size_t>(i)].defaut);
    }
}

} // namespace thrx
