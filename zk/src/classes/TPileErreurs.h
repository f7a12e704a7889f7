#pragma once
// A stack of error objects, in the order pushed. The stack owns what it holds.
#include "zk/src/classes/TErreur.h"

#include <memory>
#include <vector>

namespace zk {

class TPileErreurs
{
public:
    TPileErreurs() = default;
    TPileErreurs(const TPileErreurs &) = delete;
    TPileErreurs &operator=(const TPileErreurs &) = delete;

    void empile(std::unique_ptr<TErreur> aErreur);
    void empile(TCodesErreur aCodeErreur, const QString &aCreateur, const QString &aMessageSupplementaire,
                const QString &aMessageException);
    // The last pushed error, handed to the caller; null when the stack is empty.
    std::unique_ptr<TErreur> depile();
    // The error at aIndex, 0 being the first pushed; the stack keeps it.
    // Throws EAssertionFailed for an index outside 0 .. count - 1.
    TErreur *renvoieErreur(int aIndex) const;
    int renvoieNombreErreurs() const { return static_cast<int>(FPile.size()); }

private:
    std::vector<std::unique_ptr<TErreur>> FPile;
};

} // namespace zk
