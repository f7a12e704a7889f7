/*
 * Adds, finds, lists and removes AED groups by name. Static groups are built from a name alone,
 * dynamic ones also receive a criterion object. Look-up and removal both go through
 * renvoieIndiceGroupe, so they agree on which group a name designates.
 */
#include "src/classes/readWrite/listes/ListeGroupesAED.h"

#include "src/classes/modele/RoutinesTexte.h"

#include <algorithm>

namespace thrx {

TGroupeAED *TListeGroupesAED::ajouteGroupeStatique(const QString &aNom)
{
    return ajoute(std::make_unique<TGroupeAED>(aNom), true);
}

TGroupeAED *TListeGroupesAED::ajouteGroupeDynamique(const QString &aNom, int aQuotite)
{
    return ajoute(std::make_unique<TGroupeAED>(aNom, std::make_unique<TCritereGroupeDynamique>(aQuotite)), true);
}

// The type of the second argument alone selects the overload: true comes here, whereas 1 would be
// taken as a quotité.
TGroupeAED *TListeGroupesAED::ajouteGroupeDynamique(const QString &aNom, bool aHomme)
{
    return ajoute(std::make_unique<TGroupeAED>(aNom, std::make_unique<TCritereGroupeDynamique>(aHomme)), true);
}

// Stricter than the look-ups: with a group "Nuit", the name "nuit" is refused here although
// renvoieGroupe("nuit") finds nothing.
bool TListeGroupesAED::nomGroupeDisponible(const QString &aNom) const
{
    for (const TGroupeAED *groupe : elements())
        if (groupe->nom().compare(aNom, Qt::CaseInsensitive) == 0)
            return false;
    return true;
}

QStringList TListeGroupesAED::nomsExistants(const QString &aValeurAExclure) const
{
    QStringList noms;
    for (const TGroupeAED *groupe : elements())
        if (aValeurAExclure.isEmpty() || groupe->nom() != aValeurAExclure)
            noms.append(groupe->nom());
    // The stable sort keeps names that compare as equal in list order.
    std::stable_sort(noms.begin(), noms.end(),
                     [](const QString &a, const QString &b) { return compareTextesSansCasse(a, b) < 0; });
    return noms;
}

const TGroupeAED *TListeGroupesAED::renvoieGroupe(const QString &aNom) const
{
    const int indice = renvoieIndiceGroupe(aNom);
    return indice < 0 ? nullptr : renvoieObjet(indice);
}

int TListeGroupesAED::renvoieIndiceGroupe(const QString &aNom) const
{
    for (int i = 0; i < effectif(); ++i)
        if (renvoieObjet(i)->nom() == aNom)
            return i;
    return -1;
}

void TListeGroupesAED::supprimeGroupe(const QString &aNom)
{
    // Only the first exact match goes; an unknown name gives -1 and leaves the list unchanged.
    const int indice = renvoieIndiceGroupe(aNom);
    if (indice >= 0)
        supprimeObjet(indice);
}

void TListeGroupesAED::supprimeAEDDansTousLesGroupes(qint64 aID)
{
    for (TGroupeAED *groupe : elements())
        groupe->supprimeAED(aID);
}

} // namespace thrx
