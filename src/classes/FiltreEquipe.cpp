/*
 * Builds lists of a team's AED by walking the team's sorted identifiers and keeping those that
 * pass the test each constructor supplies, then answers index and full-time equivalent from that
 * list. The list holds bare pointers into the team, so the team must outlive the filter and keep
 * those AED meanwhile. The two free functions at the end measure the use of a post through the
 * same routine, with different bars and time units.
 */
#include "src/classes/FiltreEquipe.h"

#include "src/classes/calculs/RoutinesZX81Noyau.h"
#include "src/classes/readWrite/Contrat.h"
#include "src/classes/readWrite/Equipe.h"
#include "src/classes/readWrite/PlanningHebdomadaire.h"
#include "src/classes/readWrite/Semainier.h"
#include "src/classes/readWrite/Surveillant.h"
#include "src/classes/readWrite/listes/ListeBarrettesSemainier.h"

#include "zk/src/Exception.h"
#include "zk/src/classes/TMonitoring.h"

namespace thrx {

namespace {

bool contratCouvre(const TSurveillant &aAED, const QDate &aDate)
{
    const TContrat *contrat = aAED.contratActuel();
    return contrat != nullptr && contrat->ceJourDansContrat(aDate);
}

} // namespace

// Called from the constructor bodies, after FTrierParDiminutifs is set, because the sort reads it.
// The order of the identifiers becomes the order of FListe, hence the meaning of the index in
// getAED().
template <typename Garder>
void TFiltreEquipe::filtre(const TEquipe &aEquipe, Garder aGarder)
{
    for (const qint64 id : aEquipe.renvoieListeIdentifiantsTriee(TTriAED{FTrierParDiminutifs}, TSelectionAED::tous)) {
        const TSurveillant *aed = aEquipe.objetParId(id);
        if (aed != nullptr && aGarder(*aed))
            FListe.push_back(aed);
    }
}

TFiltreEquipe::TFiltreEquipe(const TEquipe &aEquipe, const QDate &aDate, bool aTrierParDimininutifs, qint64 aAEDidSauf)
    : FTrierParDiminutifs(aTrierParDimininutifs)
{
    filtre(aEquipe, [&](const TSurveillant &s) { return s.id() != aAEDidSauf && contratCouvre(s, aDate); });
}

TFiltreEquipe::TFiltreEquipe(const TEquipe &aEquipe, const QDate &aDate, bool aTrierParDimininutifs,
                             const zk::TListeIdentifiants *aListeIdentifiants)
    : FTrierParDiminutifs(aTrierParDimininutifs)
{
    filtre(aEquipe, [&](const TSurveillant &s) {
        // The null test must come first: it short-circuits the call through the pointer.
        return (aListeIdentifiants == nullptr || !aListeIdentifiants->contains(s.id())) && contratCouvre(s, aDate);
    });
}

TFiltreEquipe::TFiltreEquipe(const TEquipe &aEquipe, bool aTrierParDimininutifs, const QDate &aDate)
    : FTrierParDiminutifs(aTrierParDimininutifs)
{
    filtre(aEquipe, [&](const TSurveillant &s) {
        // One covered day is enough: a contract ending on Tuesday still keeps the AED when aDate
        // is the Friday of that week.
        const TContrat *contrat = s.contratActuel();
        return contrat != nullptr && contrat->unJourDuContratCetteSemaine(aDate);
    });
}

const TSurveillant &TFiltreEquipe::getAED(int aIndex) const
{
    // Checked before the cast, which would turn a negative index into a huge unsigned one.
    zk::AssertIndice(aIndex >= 0 && aIndex < effectif(), aIndex);
    return *FListe[static_cast<std::size_t>(aIndex)];
}

float TFiltreEquipe::ETP() const
{
    int quotites = 0;
    for (const TSurveillant *aed : FListe)
        if (aed->actif() && aed->contratActuel() != nullptr)
            quotites += aed->contratActuel()->quotite();
    // Summed as integers and divided once: ratios of 100, 100 and 50 give 250, then 2.5.
    return static_cast<float>(quotites) / 100.0f;
}

QString TFiltreEquipe::ETP_formate() const
{
    return formateETP(ETP());
}

int renvoieTempsUtilisationPostePlanningHebdomadaire(const TPlanningHebdomadaire &aPlanning, qint64 aPosteId,
                                                     qint64 aAEDId)
{
    // With TFiltrerSurJour::non the Monday argument does not narrow the sum to that day.
    return tempsBarrettesJourPoste(aPlanning.listeDesBarrettes(), zk::TJours::tjourLundi, TInclureHorsContrat::non,
                                   aPosteId, aAEDId, TTempsUtilise::amplitude, TFiltrerSurJour::non);
}

int renvoieTempsUtilisationPosteSemainier(const TSemainier &aSemainier, qint64 aPosteId, qint64 aAEDId)
{
    const TListeBarrettesSemainier &barrettes = aSemainier.listeBarrettes();
    return tempsBarrettesJourPoste(barrettes.listeSemaineOuVide(barrettes.lundiActif()), zk::TJours::tjourLundi,
                                   TInclureHorsContrat::non, aPosteId, aAEDId, TTempsUtilise::tempsDecompte,
                                   TFiltrerSurJour::non);
}

} // namespace thrx
