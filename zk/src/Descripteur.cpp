/*
 * Keeps one owner per descriptor, so that it is closed once.
 */
#include "zk/src/Descripteur.h"

#include <utility>

#include <unistd.h>

namespace zk {

TDescripteur::TDescripteur(TDescripteur &&aAutre) noexcept : FDescripteur(aAutre.FDescripteur)
{
    aAutre.FDescripteur = -1;
}

// The swap leaves the old descriptor to aAutre, whose destructor closes it.
TDescripteur &TDescripteur::operator=(TDescripteur &&aAutre) noexcept
{
    std::swap(FDescripteur, aAutre.FDescripteur);
    return *this;
}

TDescripteur::~TDescripteur()
{
    if (FDescripteur >= 0)
        ::close(FDescripteur);
}

} // namespace zk
