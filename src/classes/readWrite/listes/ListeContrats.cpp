/*
 * Wraps the contract data in a new element owned by the list.
 */
#include "src/classes/readWrite/listes/ListeContrats.h"

namespace thrx {

TContrat *TListeContrats::ajouteContrat(const TDonneesContrat &aContrat)
{
    return ajoute(std::make_unique<TContrat>(aContrat), true);
}

} // namespace thrx
