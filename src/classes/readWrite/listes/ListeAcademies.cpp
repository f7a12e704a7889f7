/*
 * Adds académies to the set and extracts their names as sorted lists. Both additions hand a newly
 * built object to ajoute. Both name lists are gathered in set order before trie sorts them, so the
 * set keeps its own order.
 */
#include "src/classes/readWrite/listes/ListeAcademies.h"

#include "src/classes/modele/RoutinesTexte.h"

#include <algorithm>
#include <memory>

namespace thrx {

namespace {

QStringList trie(QStringList aNoms)
{
    // Stable, so names that compare as equal keep the order they have in the set.
    std::stable_sort(aNoms.begin(), aNoms.end(),
                     [](const QString &a, const QString &b) { return compareTextesSansCasse(a, b) < 0; });
    return aNoms;
}

} // namespace

TAcademie *TListeAcademies::ajouteAcademie(const QString &aNom, const QString &aNomComplet, int aCodeInterne)
{
    return ajoute(std::make_unique<TAcademie>(aNom, aNomComplet, aCodeInterne));
}

TAcademie *TListeAcademies::ajouteAcademie(const TAcademie &aAcademie)
{
    return ajoute(std::make_unique<TAcademie>(aAcademie));
}

QStringList TListeAcademies::renvoieNoms() const
{
    QStringList noms;
    for (const TAcademie *a : elements())
        noms << a->nom();
    return trie(std::move(noms));
}

QStringList TListeAcademies::renvoieNomsComplets() const
{
    QStringList noms;
    for (const TAcademie *a : elements())
        noms << a->nomComplet();
    return trie(std::move(noms));
}

} // namespace thrx
