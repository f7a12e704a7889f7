/*
 * Manages which columns of the services summary are shown and where each one stands. Two tables
 * indexed by column ordinal lead to the number of the stored value, and champ answers -1 when a
 * column has none. Reads then fall back on a fixed answer and writes do nothing. The searches and
 * counts go through afficherColonne and renvoieIndice, so they follow the same fallbacks.
 * Positions are checked after a read, and injecte also publishes the default zoom factor.
 */
#include "src/classes/parametres/ParametresApplicationPlanningHebdomadaire.h"

#include "zk/src/classes/TMonitoring.h"

#include <array>

namespace thrx {

namespace {

using C = TParametresApplicationPlanningHebdomadaire::Champ;
constexpr int NOMBRE_COLONNES = nombreValeurs<TTypeColonneResumeServicesPlanning>();

// Per column ordinal: its visibility value and its position value (fin_: fixed).
constexpr std::array<C, NOMBRE_COLONNES> VISIBILITE{C::fin_,
                                                    C::afficherColonnePourcentageOccupation,
                                                    C::afficherColonneHoraireAttribue,
                                                    C::afficherColonneEncoreAAttribuer,
                                                    C::afficherColonneNuits,
                                                    C::afficherColonneQuotite,
                                                    C::afficherColonneDetail};
// Only three columns can move; the others keep their ordinal as position. Entries must follow the
// enum's order, as in VISIBILITE.
constexpr std::array<C, NOMBRE_COLONNES> POSITION{C::fin_,
                                                  C::indiceColonnePourcentageOccupation,
                                                  C::indiceColonneHoraireAttribue,
                                                  C::indiceColonneEncoreAAttribuer,
                                                  C::fin_,
                                                  C::fin_,
                                                  C::fin_};

int champ(const std::array<C, NOMBRE_COLONNES> &aTable, TTypeColonneResumeServicesPlanning aType)
{
    // The range is tested first, so the table is never indexed with a bad ordinal.
    const int o = ordinal(aType);
    if (o < 0 || o >= NOMBRE_COLONNES || aTable[static_cast<std::size_t>(o)] == C::fin_)
        return -1;
    return static_cast<int>(aTable[static_cast<std::size_t>(o)]);
}

} // namespace

const TDescriptionsParametres &TParametresApplicationPlanningHebdomadaire::descriptionsPage()
{
    static const TDescriptionsParametres descriptions = concateneDescriptions(
        descriptionsCommunes(), THRX_DESCRIPTIONS_PARAMETRES(THRX_PARAMETRES_PLANNING_HEBDOMADAIRE));
    return descriptions;
}

TParametresApplicationPlanningHebdomadaire::TParametresApplicationPlanningHebdomadaire()
    : TParametresApplicationCommunPlanningHebdomadaireSemainier(true, descriptionsPage())
{
}

TParametresApplicationPlanningHebdomadaire::TParametresApplicationPlanningHebdomadaire(zk::IReadFlow &flux)
    : TParametresApplicationPlanningHebdomadaire()
{
    Read(flux);
}

void TParametresApplicationPlanningHebdomadaire::apresLecture(zk::IReadFlow &flux)
{
    TParametresApplicationCommunPlanningHebdomadaireSemainier::apresLecture(flux);
    // Runs after the base class's step, on the three movable columns together, since
    // renvoieTypeColonne needs distinct positions to find each of them.
    verifiePositions({static_cast<int>(Champ::indiceColonneEncoreAAttribuer),
                      static_cast<int>(Champ::indiceColonneHoraireAttribue),
                      static_cast<int>(Champ::indiceColonnePourcentageOccupation)});
}

bool TParametresApplicationPlanningHebdomadaire::injecte(const TParametresApplicationPlanningHebdomadaire &aClone)
{
    const bool modifie = injecteDepuis(aClone);
    // Comes after the copy so that the new values are in place, and runs even when nothing
    // changed.
    publieFacteurZoomParDefaut();
    return modifie;
}

bool TParametresApplicationPlanningHebdomadaire::afficherColonne(T aTypeColonne) const
{
    const int i = champ(VISIBILITE, aTypeColonne);
    // A column without a visibility value counts as shown.
    return i < 0 ? true : lit<bool>(i);
}

void TParametresApplicationPlanningHebdomadaire::fixeAfficherColonne(T aTypeColonne, bool aAfficher)
{
    const int i = champ(VISIBILITE, aTypeColonne);
    if (i >= 0)
        fixe(i, aAfficher);
}

bool TParametresApplicationPlanningHebdomadaire::estColonneCalculee(T aTypeColonne)
{
    const int o = ordinal(aTypeColonne);
    return o >= renvoieOrdPremiereColonneCalculee() && o <= renvoieOrdDerniereColonneCalculee();
}

int TParametresApplicationPlanningHebdomadaire::renvoieIndice(T aTypeColonne) const
{
    const int i = champ(POSITION, aTypeColonne);
    return i < 0 ? ordinal(aTypeColonne) : lit<int>(i);
}

void TParametresApplicationPlanningHebdomadaire::fixeIndice(T aTypeColonne, int aIndice)
{
    const int i = champ(POSITION, aTypeColonne);
    if (i >= 0)
        fixe(i, aIndice);
}

void TParametresApplicationPlanningHebdomadaire::permuteIndices(T aTypeColonne1, T aTypeColonne2)
{
    // The first position is saved before it is overwritten: with 1 and 3, the first column takes 3
    // and the second gets the saved 1. Both columns must be movable, because fixeIndice ignores a
    // fixed one.
    const int p1 = renvoieIndice(aTypeColonne1);
    fixeIndice(aTypeColonne1, renvoieIndice(aTypeColonne2));
    fixeIndice(aTypeColonne2, p1);
}

TTypeColonneResumeServicesPlanning TParametresApplicationPlanningHebdomadaire::renvoieTypeColonne(int aIndice) const
{
    ZK_TRACE_ROUTINE("TParametresApplicationPlanningHebdomadaire.renvoieTypeColonne");
    ZK_TRACE(u"On cherche l'indice", aIndice);
    // Stays the answer when no column holds aIndice. If two columns shared a position, the lower
    // ordinal would win.
    T resultat = T::tcrspAED;
    for (int o = 0; o < NOMBRE_COLONNES; ++o)
        if (renvoieIndice(static_cast<T>(o)) == aIndice) {
            resultat = static_cast<T>(o);
            break;
        }
    ZK_TRACE(u"On a trouvé la colonne", TTypeColonneResumeServicesPlanningAssistant::renvoieChaine(resultat));
    return resultat;
}

int TParametresApplicationPlanningHebdomadaire::renvoieIndicePremiereColonneCalculeeVisible() const
{
    // Starting from the detail column's ordinal gives that value when no calculated column is
    // visible. With visible ones at 3 and 2, the result goes down to 2.
    int resultat = ordinal(T::tcrspDetail);
    for (int o = renvoieOrdPremiereColonneCalculee(); o <= renvoieOrdDerniereColonneCalculee(); ++o)
        if (afficherColonne(static_cast<T>(o)) && renvoieIndice(static_cast<T>(o)) < resultat)
            resultat = renvoieIndice(static_cast<T>(o));
    return resultat;
}

int TParametresApplicationPlanningHebdomadaire::renvoieNombreColonnesCalculeesVisibles() const
{
    int n = 0;
    for (int o = renvoieOrdPremiereColonneCalculee(); o <= renvoieOrdDerniereColonneCalculee(); ++o)
        n += afficherColonne(static_cast<T>(o)) ? 1 : 0;
    return n;
}

} // namespace thrx
