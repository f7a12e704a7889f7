#pragma once
// The post-its of the data file, with their categories.
//
// Stream framing: the post-its (the list's framing and generator root), then the
// category list framed the same way. A read either takes everything or changes
// nothing: the post-its read join those held, the categories become those read.
#include "src/classes/readWrite/PostIt.h"
#include "src/classes/readWrite/listes/ListeCategoriesPostIt.h"

#include "zk/src/classes/TListeGenerique.h"

#include <memory>

namespace thrx {

class TListePostsIt : public zk::TListeGenerique<TPostIt>
{
public:
    ZK_CLASSNAME(TListePostsIt)

    // No post-it, the default categories.
    TListePostsIt();
    // The post-its, then the categories, as read.
    explicit TListePostsIt(zk::IReadFlow &aFlux);
    ~TListePostsIt() override;

    TListeCategoriesPostIt &listeCategories() { return *FListeCategoriesPostIt; }
    const TListeCategoriesPostIt &listeCategories() const { return *FListeCategoriesPostIt; }

    // Appends a new note dated now, with a fresh identifier, and answers it (owned by
    // the list).
    TPostIt *ajoutePostIt(const QString &aTitre, const QString &aContenu, qint64 aCategorieId, qint64 aUtilisateurId,
                          bool aCouleurAutomatique, zk::TColor aCouleur);

    void Read(zk::IReadFlow &aFlux) override;
    void Write(zk::IWriteFlow &aFlux) const override;

private:
    std::unique_ptr<TListeCategoriesPostIt> FListeCategoriesPostIt;
};

} // namespace thrx
