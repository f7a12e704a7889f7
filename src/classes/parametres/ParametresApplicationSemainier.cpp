/*
 * Finds the stored visibility and position of a summary column, and goes back from a position to
 * its column. Two tables indexed by column ordinal drive this: champ turns an entry into a value
 * index, or -1 when the column has no such value, and the accessors then use lit and fixe or fall
 * back to a fixed answer. Construction installs the descriptions before reading, apresLecture
 * submits the positions for checking, and injecte works out the differences before it copies
 * another page in.
 */
#include "src/classes/parametres/ParametresApplicationSemainier.h"

#include "zk/src/classes/TMonitoring.h"

#include <array>

namespace thrx {

namespace {

using C = TParametresApplicationSemainier::Champ;
// The tables take their size from the enumeration, but their entries are placed by hand. A new
// column needs an entry at its own rank in both; a forgotten last entry would compile and become
// value 0 of Champ, not fin_.
constexpr int NOMBRE_COLONNES = nombreValeurs<TTypeColonneResumeServicesSemainier>();

// Per column ordinal: its visibility value and its position value (fin_: fixed).
constexpr std::array<C, NOMBRE_COLONNES> VISIBILITE{C::fin_,
                                                    C::afficherColonneCagnotteHoraireDisponible,
                                                    C::afficherColonneTempsTravailAnnuelCumule,
                                                    C::afficherColonnePourcentageOccupationAnnuellePrevue,
                                                    C::afficherColonneHoraireAnnuelPrevisionnel,
                                                    C::afficherColonnePourcentageOccupationCetteSemaine,
                                                    C::afficherColonneHoraireEffectueCetteSemaine,
                                                    C::afficherColonneDetail};
// The AED and detail columns have no stored position and cannot move. The detail column can still
// be hidden, which is why the tables differ at rank 7.
constexpr std::array<C, NOMBRE_COLONNES> POSITION{C::fin_,
                                                  C::indiceColonneCagnotteHoraireDisponible,
                                                  C::indiceColonneTempsTravailAnnuelCumule,
                                                  C::indiceColonnePourcentageOccupationAnnuellePrevue,
                                                  C::indiceColonneHoraireAnnuelPrevisionnel,
                                                  C::indiceColonnePourcentageOccupationCetteSemaine,
                                                  C::indiceColonneHoraireEffectueCetteSemaine,
                                                  C::fin_};

int champ(const std::array<C, NOMBRE_COLONNES> &aTable, TTypeColonneResumeServicesSemainier aType)
{
    // The bounds are tested before the table is read because a column type may come from a cast
    // integer. Ordinal 0 gives -1 with both tables; ordinal 7 gives -1 with POSITION only.
    const int o = ordinal(aType);
    if (o < 0 || o >= NOMBRE_COLONNES || aTable[static_cast<std::size_t>(o)] == C::fin_)
        return -1;
    return static_cast<int>(aTable[static_cast<std::size_t>(o)]);
}

QString libelle(TTypeColonneResumeServicesSemainier aType)
{
    return TTypeColonneResumeServicesSemainierAssistant::renvoieChaine(aType);
}

} // namespace

const TDescriptionsParametres &TParametresApplicationSemainier::descriptionsPage()
{
    // The shared descriptions come first because this page's Champ indexes start after the shared
    // values; the other order would make an index point at the wrong description.
    static const TDescriptionsParametres descriptions =
        concateneDescriptions(descriptionsCommunes(), THRX_DESCRIPTIONS_PARAMETRES(THRX_PARAMETRES_SEMAINIER));
    return descriptions;
}

TParametresApplicationSemainier::TParametresApplicationSemainier()
    : TParametresApplicationCommunPlanningHebdomadaireSemainier(false, descriptionsPage())
{
}

TParametresApplicationSemainier::TParametresApplicationSemainier(zk::IReadFlow &flux)
    : TParametresApplicationSemainier()
{
    // Reading waits for this body because virtual calls made from a base constructor would not
    // reach this class's apresLecture.
    Read(flux);
}

void TParametresApplicationSemainier::apresLecture(zk::IReadFlow &flux)
{
    TParametresApplicationCommunPlanningHebdomadaireSemainier::apresLecture(flux);
    // Passes the indexes of the six position values, not the positions themselves. The lookups
    // below count on distinct positions: if two columns held 3, renvoieTypeColonne(3) would never
    // give the second.
    verifiePositions({static_cast<int>(Champ::indiceColonneCagnotteHoraireDisponible),
                      static_cast<int>(Champ::indiceColonneTempsTravailAnnuelCumule),
                      static_cast<int>(Champ::indiceColonnePourcentageOccupationAnnuellePrevue),
                      static_cast<int>(Champ::indiceColonneHoraireAnnuelPrevisionnel),
                      static_cast<int>(Champ::indiceColonnePourcentageOccupationCetteSemaine),
                      static_cast<int>(Champ::indiceColonneHoraireEffectueCetteSemaine)});
}

bool TParametresApplicationSemainier::injecte(const TParametresApplicationSemainier &aClone,
                                              TSetDetailChangementParametresApplication &aDetailChangements)
{
    // Whatever the caller's set held before is dropped, so it ends up describing this call alone.
    aDetailChangements = {};
    if (afficherDiminutifs() != aClone.afficherDiminutifs())
        aDetailChangements.inclure(TDetailChangementParametresApplication::tdcDiminutifs);
    if (afficherJusteAEDQuiTravaillent() != aClone.afficherJusteAEDQuiTravaillent())
        aDetailChangements.inclure(TDetailChangementParametresApplication::tdcAffichageAED);
    if (afficherJustePostesUtilises() != aClone.afficherJustePostesUtilises())
        aDetailChangements.inclure(TDetailChangementParametresApplication::tdcAffichagePostes);
    // Must follow the comparisons: once the values are copied both pages agree and the set would
    // stay empty.
    const bool modifie = injecteDepuis(aClone);
    // Done even when nothing was modified, and after the copy so that the new values are in place.
    publieFacteurZoomParDefaut();
    return modifie;
}

bool TParametresApplicationSemainier::afficherColonne(T aTypeColonne) const
{
    const int i = champ(VISIBILITE, aTypeColonne);
    // A column without a visibility value, such as the AED column, counts as shown.
    return i < 0 ? true : lit<bool>(i);
}

void TParametresApplicationSemainier::fixeAfficherColonne(T aTypeColonne, bool aAfficher)
{
    const int i = champ(VISIBILITE, aTypeColonne);
    if (i >= 0)
        fixe(i, aAfficher);
}

bool TParametresApplicationSemainier::estColonneCalculee(T aTypeColonne)
{
    const int o = ordinal(aTypeColonne);
    return o >= renvoieOrdPremiereColonneCalculee() && o <= renvoieOrdDerniereColonneCalculee();
}

int TParametresApplicationSemainier::indiceSansTrace(T aTypeColonne) const
{
    const int i = champ(POSITION, aTypeColonne);
    // A fixed column's position is its ordinal, 0 for AED and 7 for detail, so they frame the
    // movable positions 1 to 6.
    return i < 0 ? ordinal(aTypeColonne) : lit<int>(i);
}

int TParametresApplicationSemainier::renvoieIndice(T aTypeColonne) const
{
    ZK_TRACE_ROUTINE("TParametresApplicationSemainier.renvoieIndice");
    ZK_TRACE(u"Colonne", libelle(aTypeColonne));
    const int resultat = indiceSansTrace(aTypeColonne);
    ZK_TRACE(u"result", resultat);
    return resultat;
}

void TParametresApplicationSemainier::fixeIndice(T aTypeColonne, int aIndice)
{
    ZK_TRACE_ROUTINE("TParametresApplicationSemainier.fixeIndice");
    ZK_TRACE(u"Colonne", libelle(aTypeColonne));
    ZK_TRACE(u"indice = ", aIndice);
    const int i = champ(POSITION, aTypeColonne);
    if (i >= 0)
        fixe(i, aIndice);
}

void TParametresApplicationSemainier::permuteIndices(T aTypeColonne1, T aTypeColonne2)
{
    ZK_TRACE_ROUTINE("TParametresApplicationSemainier.permuteIndices");
    ZK_TRACE(u"Colonne 1", libelle(aTypeColonne1));
    ZK_TRACE(u"Colonne 2", libelle(aTypeColonne2));
    // The first position is saved before it is overwritten. With columns at 2 and 5, p1 is 2, the
    // first column takes 5, then the second takes 2; without p1 both would end at 5.
    const int p1 = renvoieIndice(aTypeColonne1);
    fixeIndice(aTypeColonne1, renvoieIndice(aTypeColonne2));
    fixeIndice(aTypeColonne2, p1);
}

TTypeColonneResumeServicesSemainier TParametresApplicationSemainier::renvoieTypeColonne(int aIndice) const
{
    ZK_TRACE_ROUTINE("TParametresApplicationSemainier.renvoieTypeColonne");
    ZK_TRACE(u"On cherche l'indice", aIndice);
    T resultat = T::tcrssAED;
    // Goes through the ordinals and not the positions, stopping at the first match. If columns 1
    // and 3 were swapped, position 1 is found at ordinal 3. The untraced lookup avoids one trace
    // entry per column tried.
    for (int o = 0; o < NOMBRE_COLONNES; ++o)
        if (indiceSansTrace(static_cast<T>(o)) == aIndice) {
            resultat = static_cast<T>(o);
            break;
        }
    ZK_TRACE(u"On a trouvé la colonne", libelle(resultat));
    return resultat;
}

int TParametresApplicationSemainier::renvoieIndicePremiereColonneCalculeeVisible() const
{
    // Starts from the detail column's ordinal, 7, which is above the movable positions, so any
    // visible column replaces it. It is also the answer when all six are hidden. With default
    // positions and columns 1 and 2 hidden, the result is 3.
    int resultat = ordinal(T::tcrssDetail);
    for (int o = renvoieOrdPremiereColonneCalculee(); o <= renvoieOrdDerniereColonneCalculee(); ++o)
        if (afficherColonne(static_cast<T>(o)) && indiceSansTrace(static_cast<T>(o)) < resultat)
            resultat = indiceSansTrace(static_cast<T>(o));
    return resultat;
}

int TParametresApplicationSemainier::renvoieNombreColonnesCalculeesVisibles() const
{
    int n = 0;
    for (int o = renvoieOrdPremiereColonneCalculee(); o <= renvoieOrdDerniereColonneCalculee(); ++o)
        n += afficherColonne(static_cast<T>(o)) ? 1 : 0;
    return n;
}

} // namespace thrx
