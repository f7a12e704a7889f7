#pragma once
// What a context-menu item of a planner view acts on: a day, an AED, a post, a start and a
// duration, a bar, an absence reason or the point where the menu was opened. It is a value
// carried by the item itself (QAction::setData), so that it goes with the menu and needs
// no owner; identifiers keep their 64 bits.
#include "src/classes/modele/Enumerations.h"

#include <QMetaType>
#include <QPoint>

#include <optional>

class QAction;

namespace thrx {

class TMenuInfos
{
public:
    TMenuInfos() = default;

    // A free cell: add a bar there.
    static TMenuInfos pourCellule(const TJDate &aJDate, qint64 aAEDId, qint64 aPosteId, int aHeureDebut, int aDuree);
    // A bar of the board turned into an absence of that reason.
    static TMenuInfos pourAbsence(const TJDate &aJDate, qint64 aId, TMotifAbsences aMotifAbsence);
    // One bar or night of an AED on a day.
    static TMenuInfos pourBarretteAED(const TJDate &aJDate, qint64 aAEDId, qint64 aId);
    // A paste: the point gives the start minute.
    static TMenuInfos pourCollage(const TJDate &aJDate, QPoint aPoint, qint64 aAEDId);
    // A whole service of an AED.
    static TMenuInfos pourService(QPoint aPoint, qint64 aAEDId);

    const TJDate &jDate() const { return FJDate; }
    qint64 aedID() const { return FAEDid; }
    qint64 posteID() const { return FPosteId; }
    qint64 id() const { return FID; }
    TMotifAbsences motifAbsence() const { return FMotifAbsence; }
    int heureDebut() const { return FHeureDebut; }
    int duree() const { return FDuree; }
    // Where the menu was opened, in the planner's coordinates.
    QPoint point() const { return FPoint; }

    // Carried by a menu item, and read back from one (nothing when it carries none).
    void attache(QAction &aAction) const;
    static std::optional<TMenuInfos> depuis(const QAction &aAction);

private:
    TJDate FJDate;
    qint64 FAEDid = 0;
    qint64 FPosteId = 0;
    int FHeureDebut = 0;
    int FDuree = 0;
    TMotifAbsences FMotifAbsence = TMotifAbsences::tmaMaladie;
    qint64 FID = 0;
    QPoint FPoint;
};

} // namespace thrx

Q_DECLARE_METATYPE(thrx::TMenuInfos)
