/*
 * Owns a day's intervals and joins those that share a bound when the caller's options allow it. An
 * addition first tries to merge into an interval already held and is otherwise appended; a pass
 * over neighbours then joins those that touch, and a sort by start ends the call. Both merge steps
 * apply fusionPermise, so posts and options are judged alike.
 */
#include "src/classes/modele/ListeIntervallesHoraires.h"

#include "zk/src/Exception.h"
#include "zk/src/classes/TMonitoring.h"

#include <algorithm>

namespace thrx {

bool TListeIntervallesHoraires::tangents(const TIntervalleHoraire &a, const TIntervalleHoraire &b)
{
    // Only equal bounds count: 480-600 touches 600-720, whereas 480-660 and 600-720 overlap
    // without touching and are not merged.
    return a.finEnMinutes() == b.debutEnMinutes() || b.finEnMinutes() == a.debutEnMinutes();
}

bool TListeIntervallesHoraires::fusionPermise(const TIntervalleHoraire &a, const TIntervalleHoraire &b,
                                              bool aFusionneIntervallesTangents, bool aFusionSystematique)
{
    return aFusionneIntervallesTangents && tangents(a, b) && (aFusionSystematique || a.posteID() == b.posteID());
}

void TListeIntervallesHoraires::reunit(TIntervalleHoraire &a, const TIntervalleHoraire &b)
{
    // The two must already be known to touch, since the else branch takes for granted that b ends
    // where a starts. With a = 600-720 and b = 480-600, a becomes 480-720.
    if (b.debutEnMinutes() == a.finEnMinutes())
        a.setFinEnMinutes(b.finEnMinutes());
    else
        a.setDebutEnMinutes(b.debutEnMinutes());
}

void TListeIntervallesHoraires::ajoute(std::unique_ptr<TIntervalleHoraire> aIntervalleHoraire,
                                       TFusionIntervallesTangents aFusionneIntervallesTangents,
                                       TFusionSystematique aFusionSystematique)
{
    const bool fusionTangents = aFusionneIntervallesTangents == TFusionIntervallesTangents::avec;
    const bool fusionSystematique = aFusionSystematique == TFusionSystematique::systematique;
    ZK_TRACE_ROUTINE("TListeIntervallesHoraires.ajoute");
    // A null pointer leaves the list as it was, neither reduced nor sorted.
    if (!aIntervalleHoraire)
        return;
    ZK_TRACE(QStringLiteral("On veut ajouter l'intervalle %1").arg(aIntervalleHoraire->chaine(false)));

    bool fusionne = false;
    for (auto &intervalle : FListeIntervalles) {
        if (!tangents(*intervalle, *aIntervalleHoraire))
            continue;
        // Only the first touching interval is considered.
        ZK_TRACE(QStringLiteral("Intervalle tangent avec l'intervalle %1").arg(intervalle->chaine(false)));
        if (fusionPermise(*intervalle, *aIntervalleHoraire, fusionTangents, fusionSystematique)) {
            reunit(*intervalle, *aIntervalleHoraire);
            ZK_TRACE(QStringLiteral("Le nouvel intervalle est %1").arg(intervalle->chaine(false)));
            // The list's interval now covers this span, so the added object is freed and must not
            // be used below.
            aIntervalleHoraire.reset();
            fusionne = true;
        }
        // Reached even when the merge was refused: fusionne is then still false and the interval
        // is appended.
        break;
    }
    if (!fusionne)
        FListeIntervalles.push_back(std::move(aIntervalleHoraire));

    // A merge can close a gap: 600-840 added to 480-600 gives 480-840, which this pass joins to a
    // following 840-960.
    reduireListe(fusionTangents, fusionSystematique);
    // Being stable, the sort keeps intervals with the same start in their existing relative order.
    std::stable_sort(FListeIntervalles.begin(), FListeIntervalles.end(),
                     [](const auto &a, const auto &b) { return a->debutEnMinutes() < b->debutEnMinutes(); });
}

void TListeIntervallesHoraires::reduireListe(bool aFusionneIntervallesTangents, bool aFusionSystematique)
{
    ZK_TRACE_ROUTINE("TListeIntervallesHoraires.reduireListe");
    ZK_TRACE(u"Nombre d'objets dans la liste", FListeIntervalles.size());
    std::size_t i = 0;
    // Written with i + 1 because size() - 1 would wrap around on an empty list.
    while (i + 1 < FListeIntervalles.size()) {
        ZK_TRACE(u"i", i);
        TIntervalleHoraire &un = *FListeIntervalles[i];
        const TIntervalleHoraire &deux = *FListeIntervalles[i + 1];
        ZK_TRACE(QStringLiteral("intervalle 1 = %1").arg(un.chaine(false)));
        ZK_TRACE(QStringLiteral("intervalle 2 = %1").arg(deux.chaine(false)));
        if (fusionPermise(un, deux, aFusionneIntervallesTangents, aFusionSystematique)) {
            ZK_TRACE(u"Intervalles tangents, on les réunit");
            reunit(un, deux);
            ZK_TRACE(QStringLiteral("intervalle 1 est devenu = %1").arg(un.chaine(false)));
            ZK_TRACE(u"On fait un free sur l'intervalle 2");
            ZK_TRACE(QStringLiteral("On supprime l'objet d'indice %1").arg(i + 1));
            // This destroys the object behind deux, which must not be read afterwards. The index
            // stays put so that the enlarged interval is compared with its next neighbour.
            FListeIntervalles.erase(FListeIntervalles.begin() + static_cast<std::ptrdiff_t>(i + 1));
        } else {
            ZK_TRACE(u"On ne fait rien de spécial, on incrémente juste i");
            ++i;
        }
    }
}

TIntervalleHoraire *TListeIntervallesHoraires::renvoieIntervalle(int aIndex) const
{
    if (aIndex < 0 || aIndex >= renvoieNombreIntervalles())
        zk::echecIndiceHorsLimites(aIndex);
    // The pointer lasts only as long as the list keeps the interval: a later ajoute may merge it
    // into another and destroy it.
    return FListeIntervalles[static_cast<std::size_t>(aIndex)].get();
}

} // namespace thrx
