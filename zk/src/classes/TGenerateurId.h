#pragma once
// Hands out the identifiers of one list: 1, 2, 3... never the same twice.
#include <QtGlobal>

namespace zk {

class TGenerateurId
{
public:
    TGenerateurId() = default;

    qint64 racine() const { return FRacine; }
    void setRacine(qint64 aRacine) { FRacine = aRacine; }

    // Adds 1 to the root and answers it.
    qint64 genereId();

    // Raises the root to aId when it is below, so that no later id repeats aId
    // (after a list has been read or filled with ids of its own).
    void reserve(qint64 aId);

private:
    qint64 FRacine = 0;
};

} // namespace zk
