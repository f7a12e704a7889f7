/*
 * Builds the target of a planner menu item and moves it in and out of a QAction. Each factory
 * fills only the fields its kind of item needs and leaves the others at their defaults, so the
 * reader must know which kind it holds. attache() stores a copy in the action's data and depuis()
 * reads it back.
 */
#include "src/planner/base/MenuInfos.h"

#include <QAction>
#include <QVariant>

namespace thrx {

TMenuInfos TMenuInfos::pourCellule(const TJDate &aJDate, qint64 aAEDId, qint64 aPosteId, int aHeureDebut, int aDuree)
{
    TMenuInfos m;
    m.FJDate = aJDate;
    m.FAEDid = aAEDId;
    m.FPosteId = aPosteId;
    m.FHeureDebut = aHeureDebut;
    m.FDuree = aDuree;
    return m;
}

TMenuInfos TMenuInfos::pourAbsence(const TJDate &aJDate, qint64 aId, TMotifAbsences aMotifAbsence)
{
    TMenuInfos m;
    m.FJDate = aJDate;
    m.FID = aId;
    m.FMotifAbsence = aMotifAbsence;
    return m;
}

TMenuInfos TMenuInfos::pourBarretteAED(const TJDate &aJDate, qint64 aAEDId, qint64 aId)
{
    TMenuInfos m;
    m.FJDate = aJDate;
    m.FAEDid = aAEDId;
    m.FID = aId;
    return m;
}

TMenuInfos TMenuInfos::pourCollage(const TJDate &aJDate, QPoint aPoint, qint64 aAEDId)
{
    TMenuInfos m;
    m.FJDate = aJDate;
    m.FPoint = aPoint;
    m.FAEDid = aAEDId;
    return m;
}

TMenuInfos TMenuInfos::pourService(QPoint aPoint, qint64 aAEDId)
{
    TMenuInfos m;
    m.FPoint = aPoint;
    m.FAEDid = aAEDId;
    return m;
}

void TMenuInfos::attache(QAction &aAction) const
{
    aAction.setData(QVariant::fromValue(*this));
}

std::optional<TMenuInfos> TMenuInfos::depuis(const QAction &aAction)
{
    const QVariant donnees = aAction.data();
    // The exact type is required: value() would turn other data into a default target with zero
    // identifiers.
    if (donnees.metaType() != QMetaType::fromType<TMenuInfos>())
        return std::nullopt;
    return donnees.value<TMenuInfos>();
}

} // namespace thrx
