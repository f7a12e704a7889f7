#pragma once
// The weekly plannings of a school year. The list never lets its last planning go.
#include "src/classes/readWrite/PlanningHebdomadaire.h"

#include "zk/src/classes/TListeGenerique.h"

#include <QStringList>

namespace thrx {

class TListePlanningsHebdomadaires : public zk::TListeGenerique<TPlanningHebdomadaire>
{
public:
    ZK_CLASSNAME(TListePlanningsHebdomadaires)

    TListePlanningsHebdomadaires();
    explicit TListePlanningsHebdomadaires(zk::IReadFlow &aFlux);
    ~TListePlanningsHebdomadaires() override;

    // Appends a new empty planning; answers its identifier.
    qint64 ajoutePlanningHebdomadaire(const TNuitsSemaine &aNuitsSemaine, const QString &aIntitule,
                                      const QString &aCommentaire, TGranularites aGraduation);
    // Appends a copy of the planning aIdPlanningHebdomadaire (which must exist) for the
    // marked weekdays; answers the new identifier.
    qint64 ajoutePlanningHebdomadaire(qint64 aIdPlanningHebdomadaire, const TJoursAImporter &aListeJoursAImporter,
                                      TGranularites aGraduation);
    // Deletes the planning; false while fewer than two plannings exist or when none has
    // that identifier.
    bool supprimePlanningHebdomadaire(qint64 aPlanningId);
    // The titles in list order, without those equal (exactly) to aIntituleAIgnorer
    // trimmed, when that is not empty.
    QStringList renvoieIntitules(const QString &aIntituleAIgnorer) const;
};

} // namespace thrx
