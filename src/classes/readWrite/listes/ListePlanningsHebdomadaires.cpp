/*
 * Creates weekly plannings, either from night settings or by importing days from a planning
 * already held, and answers the new identifier rather than a pointer. Removal goes from identifier
 * to index and refuses to empty the list. The titles can be listed with one of them left out.
 */
#include "src/classes/readWrite/listes/ListePlanningsHebdomadaires.h"

#include "zk/src/Exception.h"
#include "zk/src/Routines.h"
#include "zk/src/classes/TMonitoring.h"

namespace thrx {

TListePlanningsHebdomadaires::TListePlanningsHebdomadaires() = default;

TListePlanningsHebdomadaires::TListePlanningsHebdomadaires(zk::IReadFlow &aFlux)
{
    Read(aFlux);
}

TListePlanningsHebdomadaires::~TListePlanningsHebdomadaires() = default;

qint64 TListePlanningsHebdomadaires::ajoutePlanningHebdomadaire(const TNuitsSemaine &aNuitsSemaine,
                                                                const QString &aIntitule, const QString &aCommentaire,
                                                                TGranularites aGraduation)
{
    return ajoute(std::make_unique<TPlanningHebdomadaire>(aNuitsSemaine, aIntitule, aCommentaire, aGraduation), true)
        ->id();
}

qint64 TListePlanningsHebdomadaires::ajoutePlanningHebdomadaire(qint64 aIdPlanningHebdomadaire,
                                                                const TJoursAImporter &aListeJoursAImporter,
                                                                TGranularites aGraduation)
{
    // The source is looked up in this same list and must exist, because the new planning is built
    // from the dereferenced pointer.
    const TPlanningHebdomadaire *source = objetParId(aIdPlanningHebdomadaire);
    zk::Assert(source != nullptr);
    return ajoute(std::make_unique<TPlanningHebdomadaire>(*source, aListeJoursAImporter, aGraduation), true)->id();
}

bool TListePlanningsHebdomadaires::supprimePlanningHebdomadaire(qint64 aPlanningId)
{
    ZK_TRACE_ROUTINE("TListePlanningsHebdomadaires.supprimePlanningHebdomadaire");
    ZK_TRACE(u"aPlanningId", aPlanningId);
    // The last planning cannot be removed: with a single one the answer is false whatever the
    // identifier, and the list stays as it is.
    if (effectif() < 2)
        return false;
    const int indice = renvoieIndice(aPlanningId);
    ZK_TRACE(u"indice", indice);
    if (indice < 0)
        return false;
    supprimeObjet(indice);
    ZK_TRACE(u"Planning supprimé");
    return true;
}

QStringList TListePlanningsHebdomadaires::renvoieIntitules(const QString &aIntituleAIgnorer) const
{
    // Only the title to ignore is trimmed, the stored ones are compared as they are. If nothing
    // remains after trimming, no title is left out; otherwise every planning bearing exactly that
    // title is skipped, duplicates included.
    const QString aIgnorer = zk::trimTexte(aIntituleAIgnorer);
    QStringList intitules;
    for (const TPlanningHebdomadaire *p : elements())
        if (aIgnorer.isEmpty() || p->intitule() != aIgnorer)
            intitules.append(p->intitule());
    return intitules;
}

} // namespace thrx
