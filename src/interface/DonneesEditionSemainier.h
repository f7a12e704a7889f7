#pragma once
// What the edits of the working-week board share with the dialogs that prepare them (the
// import of a weekly planning, the exceptional events): the longest remarks and notes,
// and the parameters of an import.
#include "zk/src/Types.h"

#include <QDate>
#include <QList>

namespace thrx {

// The longest a remark and the notes of an exceptional bar may be.
inline constexpr int LONGUEUR_MAXI_REMARQUE = 60;
inline constexpr int LONGUEUR_MAXI_NOTES = 1000;

// What the import of a weekly planning does.
struct TParametresImportation
{
    qint64 idPlanning = -1;
    QList<zk::TJours> jours;
    QDate debut, fin;
    bool ignorerVacances = false; // also import during the holidays
};

} // namespace thrx
