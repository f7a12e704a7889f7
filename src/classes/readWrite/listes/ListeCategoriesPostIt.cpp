/*
 * Builds the post-it categories by two separate paths: the default constructor appends the default
 * titles one by one, while the stream constructor adds none of them and relies on Read alone.
 */
#include "src/classes/readWrite/listes/ListeCategoriesPostIt.h"

#include <memory>

namespace thrx {

QStringList TListeCategoriesPostIt::intitulesParDefaut()
{
    return {QStringLiteral("Urgent"), QStringLiteral("À faire"), QStringLiteral("En cours"), QStringLiteral("Fait")};
}

TListeCategoriesPostIt::TListeCategoriesPostIt()
{
    // The loop order fixes the identifiers: "Urgent" gets 1 and "Fait" gets 4.
    for (const QString &intitule : intitulesParDefaut())
        ajouteCategorie(intitule);
}

TListeCategoriesPostIt::TListeCategoriesPostIt(zk::IReadFlow &aFlux)
{
    Read(aFlux);
}

TCategoriePostIt *TListeCategoriesPostIt::ajouteCategorie(const QString &aIntitule)
{
    return ajoute(std::make_unique<TCategoriePostIt>(aIntitule), true);
}

const TCategoriePostIt *TListeCategoriesPostIt::renvoieCategorie(const QString &aIntitule) const
{
    for (const TCategoriePostIt *categorie : elements())
        if (categorie->intitule() == aIntitule)
            return categorie;
    return nullptr;
}

} // namespace thrx
