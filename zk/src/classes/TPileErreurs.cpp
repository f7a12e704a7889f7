/*
 * Keeps owned errors in a vector whose end is the top of the stack.
 */
#include "zk/src/classes/TPileErreurs.h"

#include "zk/src/Exception.h"

namespace zk {

void TPileErreurs::empile(std::unique_ptr<TErreur> aErreur)
{
    // A stored null would be confused with depile's answer for an empty stack.
    Assert(aErreur != nullptr);
    FPile.push_back(std::move(aErreur));
}

void TPileErreurs::empile(TCodesErreur aCodeErreur, const QString &aCreateur, const QString &aMessageSupplementaire,
                          const QString &aMessageException)
{
    FPile.push_back(std::make_unique<TErreur>(aCodeErreur, aCreateur, aMessageSupplementaire, aMessageException));
}

std::unique_ptr<TErreur> TPileErreurs::depile()
{
    if (FPile.empty())
        return nullptr;
    // Moved out first, because pop_back destroys the slot.
    std::unique_ptr<TErreur> erreur = std::move(FPile.back());
    FPile.pop_back();
    return erreur;
}

TErreur *TPileErreurs::renvoieErreur(int aIndex) const
{
    AssertIndice(aIndex >= 0 && aIndex < renvoieNombreErreurs(), aIndex);
    // Only lent: the pointer outlives further pushes, which move the owners and not the errors,
    // but not the error's own release.
    return FPile[static_cast<std::size_t>(aIndex)].get();
}

} // namespace zk
