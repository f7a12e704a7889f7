/*
 * Keeps two identifier lists, the AED and the posts a planner view shows, and answers questions
 * about them against a school year held by pointer. Filling, sorting and filtering all end in a
 * sorted list that either replaces a stored one or goes back to the caller. Only identifiers are
 * stored, so an AED or post deleted from the year stays listed until oublieInconnus runs, and the
 * lookups by index return null for it meanwhile. Sorting uses the filter on the stored list
 * itself, which keeps its members and changes their order.
 */
#include "src/interface/ListeAEDPostesAffiches.h"

#include "src/classes/readWrite/AnneeScolaire.h"

namespace thrx {

namespace {

// The identifiers of aListe found in aAffiches, in the order of aListe.
zk::TListeIdentifiants retenus(const zk::TListeIdentifiants &aListe, const zk::TListeIdentifiantsAssistant &aAffiches)
{
    // The outer loop runs over the given list, so its order and any duplicates carry over; the
    // shown list only answers yes or no.
    zk::TListeIdentifiants resultat;
    for (qint64 id : aListe)
        if (aAffiches.idExiste(id))
            resultat.append(id);
    return resultat;
}

} // namespace

TListeAEDPostesAffiches::TListeAEDPostesAffiches(const TAnneeScolaire &aAnneeScolaire) : FAnneeScolaire(&aAnneeScolaire)
{
}

void TListeAEDPostesAffiches::remplirListeAED(bool aAfficherDiminutifs)
{
    FListeAED.videEtAjoute(
        FAnneeScolaire->equipe().renvoieListeIdentifiantsTriee(TTriAED{aAfficherDiminutifs}, TSelectionAED::tous));
}

void TListeAEDPostesAffiches::remplirListePostes()
{
    zk::TListeIdentifiants tous;
    for (const TPosteVieScolaire *poste : FAnneeScolaire->listeDesPostes().elements())
        tous.append(poste->id());
    // postesTries also puts the "no post" entry first, so the order of the loop above does not
    // matter.
    FListePostes.videEtAjoute(postesTries(tous));
}

void TListeAEDPostesAffiches::trierListeAED(bool aAfficherDiminutifs)
{
    // Filtering the list against itself keeps every known AED. The sorted result is complete
    // before videEtAjoute empties the stored list.
    FListeAED.videEtAjoute(renvoieListeIdentifiantsAEDFiltree(FListeAED.listeIdentifiants(), aAfficherDiminutifs));
}

void TListeAEDPostesAffiches::trierListePostes()
{
    FListePostes.videEtAjoute(renvoieListeIdentifiantsPostesFiltree(FListePostes.listeIdentifiants()));
}

void TListeAEDPostesAffiches::oublieInconnus()
{
    // The loop runs over a copy because supprimeId changes the list being cleaned.
    for (qint64 id : FListeAED.copieListeIdentifiants())
        if (FAnneeScolaire->equipe().objetParId(id) == nullptr)
            FListeAED.supprimeId(id);
    for (qint64 id : FListePostes.copieListeIdentifiants())
        if (FAnneeScolaire->listeDesPostes().objetParId(id) == nullptr)
            FListePostes.supprimeId(id);
}

bool TListeAEDPostesAffiches::AEDAffiche(const TSurveillant &aAED) const
{
    return FListeAED.idExiste(aAED.id());
}

bool TListeAEDPostesAffiches::AEDAffiche(const TSurveillant &aAED, const QDate &aDate) const
{
    // The order of the tests matters: the contract pointer is checked before it is used, so an AED
    // with no current contract is not shown on any date.
    return AEDAffiche(aAED) && aAED.contratActuel() != nullptr && aAED.contratActuel()->ceJourDansContrat(aDate);
}

bool TListeAEDPostesAffiches::posteAffiche(const TPosteVieScolaire &aPoste) const
{
    return FListePostes.idExiste(aPoste.id());
}

const TSurveillant *TListeAEDPostesAffiches::renvoieAED(int aIndex) const
{
    return FAnneeScolaire->equipe().objetParId(FListeAED.getId(aIndex));
}

const TPosteVieScolaire *TListeAEDPostesAffiches::renvoiePoste(int aIndex) const
{
    return FAnneeScolaire->listeDesPostes().objetParId(FListePostes.getId(aIndex));
}

zk::TListeIdentifiants TListeAEDPostesAffiches::renvoieListeIdentiantsAEDAffichables(const QDate &aDate,
                                                                                     bool aAfficherDiminutifs) const
{
    zk::TListeIdentifiants resultat;
    const TEquipe &equipe = FAnneeScolaire->equipe();
    // Walking the whole sorted team and keeping the shown AED gives display order whatever the
    // order of FListeAED.
    for (qint64 id : equipe.renvoieListeIdentifiantsTriee(TTriAED{aAfficherDiminutifs}, TSelectionAED::tous)) {
        const TSurveillant *aed = equipe.objetParId(id);
        if (aed != nullptr && AEDAffiche(*aed, aDate))
            resultat.append(id);
    }
    return resultat;
}

zk::TListeIdentifiants
TListeAEDPostesAffiches::renvoieListeIdentifiantsAEDFiltree(const zk::TListeIdentifiants &aListeIdentifiants,
                                                            bool aAfficherDiminutifs) const
{
    // The team leaves out the identifiers that name none of its AED.
    return FAnneeScolaire->equipe().renvoieListeTriee(retenus(aListeIdentifiants, FListeAED), aAfficherDiminutifs);
}

zk::TListeIdentifiants
TListeAEDPostesAffiches::renvoieListeIdentifiantsPostesFiltree(const zk::TListeIdentifiants &aListeIdentifiants) const
{
    return postesTries(retenus(aListeIdentifiants, FListePostes));
}

zk::TListeIdentifiants TListeAEDPostesAffiches::postesTries(const zk::TListeIdentifiants &aListeIdentifiants) const
{
    const TListePostes &postes = FAnneeScolaire->listeDesPostes();
    zk::TListeIdentifiants connus;
    // Identifiers that name no post are dropped before the sort.
    for (qint64 id : aListeIdentifiants)
        if (postes.objetParId(id) != nullptr)
            connus.append(id);
    zk::TListeIdentifiants resultat = postes.renvoieListeTriee(connus);
    const qint64 aucun = postes.renvoieIDAucunPoste();
    // i > 0 leaves out both an absent entry (-1) and one already first (0). With sorted
    // identifiers 4, 7, 1 and aucun = 1, i is 2 and the result is 1, 4, 7. A negative aucun moves
    // nothing.
    if (const qsizetype i = resultat.indexOf(aucun); aucun >= 0 && i > 0)
        resultat.move(i, 0);
    return resultat;
}

} // namespace thrx
