#pragma once
// A list of 64-bit identifiers without repeats, in insertion order: the AED or the posts
// a view shows, and the like.
#include "zk/src/Interfaces.h"

namespace zk {

class TListeIdentifiantsAssistant
{
public:
    TListeIdentifiantsAssistant() = default;

    // Appends aId unless it is already there.
    void ajouteId(qint64 aId);
    // Removes aId when it is there.
    void supprimeId(qint64 aId);
    bool idExiste(qint64 aId) const { return FListeIdentifiants.contains(aId); }
    int effectif() const { return static_cast<int>(FListeIdentifiants.size()); }
    // The identifier at that position; outside 0..effectif-1 fails the assertion
    // "Index de liste hors limites".
    qint64 getId(int aIndex) const;
    void vide() { FListeIdentifiants.clear(); }
    // Empties, then takes the given identifiers as they are (repeats are not checked).
    void videEtAjoute(const TListeIdentifiants &aListeIdentifiants) { FListeIdentifiants = aListeIdentifiants; }
    void videEtAjoute(qint64 aId) { FListeIdentifiants = {aId}; }
    const TListeIdentifiants &listeIdentifiants() const { return FListeIdentifiants; }
    TListeIdentifiants copieListeIdentifiants() const { return FListeIdentifiants; }

private:
    TListeIdentifiants FListeIdentifiants;
};

} // namespace zk
