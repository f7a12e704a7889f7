#pragma once
// The values of one bar, detached from any bar list: what the clipboard of a planner view
// holds, so that the bar itself may change, go or be undone after the copy. Neither the
// AED, the day nor the kind is kept: a paste takes them from its target cell.
#include <QString>
#include <QtGlobal>

namespace thrx {

class TBarrette;

class TBarretteInfo
{
public:
    TBarretteInfo(qint64 aId, int aHeureDebutEnMinutes, int aHeureFinEnMinutes, qint64 aPosteId, float aCoefficient,
                  const QString &aRemarque, bool aHorsContrat);
    explicit TBarretteInfo(const TBarrette &aBarrette);

    qint64 idBarretteOrigine() const { return FIdBarretteOrigine; }
    int heureDebutEnMinutes() const { return FHeureDebutEnMinutes; }
    int heureFinEnMinutes() const { return FHeureFinEnMinutes; }
    qint64 posteId() const { return FPosteId; }
    float coefficient() const { return FCoefficient; }
    const QString &remarque() const { return FRemarque; }
    bool horsContrat() const { return FHorsContrat; }

private:
    qint64 FIdBarretteOrigine;
    int FHeureDebutEnMinutes;
    int FHeureFinEnMinutes;
    qint64 FPosteId;
    float FCoefficient;
    QString FRemarque;
    bool FHorsContrat;
};

} // namespace thrx
