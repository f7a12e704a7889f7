#pragma once
// The categories of the post-its. A new list holds the four default categories, in
// order "Urgent", "A faire", "En cours", "Fait"; a list read from a stream holds only
// what it read.
#include "src/classes/readWrite/CategoriePostIt.h"

#include "zk/src/classes/TListeGenerique.h"

#include <QString>
#include <QStringList>

#include <utility>

namespace thrx {

class TListeCategoriesPostIt : public zk::TListeGenerique<TCategoriePostIt>
{
public:
    ZK_CLASSNAME(TListeCategoriesPostIt)

    // The titles of the default categories, in their order.
    static QStringList intitulesParDefaut();

    // The four default categories, identifiers 1 to 4.
    TListeCategoriesPostIt();
    explicit TListeCategoriesPostIt(zk::IReadFlow &aFlux);

    // Appends a category with a fresh identifier and answers it (owned by the list).
    TCategoriePostIt *ajouteCategorie(const QString &aIntitule);
    // The first category whose title is exactly aIntitule, or nullptr.
    TCategoriePostIt *renvoieCategorie(const QString &aIntitule)
    {
        return const_cast<TCategoriePostIt *>(std::as_const(*this).renvoieCategorie(aIntitule));
    }
    const TCategoriePostIt *renvoieCategorie(const QString &aIntitule) const;
};

} // namespace thrx
