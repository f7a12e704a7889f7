/*
 * Stores the notes and the categories they refer to by identifier as one unit, written and read
 * back in the same order.
 */
#include "src/classes/readWrite/listes/ListePostsIt.h"

namespace thrx {

TListePostsIt::TListePostsIt() : FListeCategoriesPostIt(std::make_unique<TListeCategoriesPostIt>()) {}

// Delegating first gives the category pointer a list before Read runs, as listeCategories
// dereferences it without a check.
TListePostsIt::TListePostsIt(zk::IReadFlow &aFlux) : TListePostsIt()
{
    Read(aFlux);
}

TListePostsIt::~TListePostsIt() = default;

TPostIt *TListePostsIt::ajoutePostIt(const QString &aTitre, const QString &aContenu, qint64 aCategorieId,
                                     qint64 aUtilisateurId, bool aCouleurAutomatique, zk::TColor aCouleur)
{
    return ajoute(
        std::make_unique<TPostIt>(aTitre, aCategorieId, aUtilisateurId, aContenu, aCouleurAutomatique, aCouleur), true);
}

void TListePostsIt::Read(zk::IReadFlow &aFlux)
{
    // All three parts are read into locals in the order Write lays them down; the members change
    // only after the last read succeeds.
    TElements lus = lireElements(aFlux);
    const qint64 racine = lireRacine(aFlux);
    auto categories = std::make_unique<TListeCategoriesPostIt>(aFlux);

    integreElementsLus(std::move(lus));
    fixeRacineLue(racine);
    FListeCategoriesPostIt = std::move(categories);
}

void TListePostsIt::Write(zk::IWriteFlow &aFlux) const
{
    zk::TListeGenerique<TPostIt>::Write(aFlux);
    FListeCategoriesPostIt->Write(aFlux);
}

} // namespace thrx
