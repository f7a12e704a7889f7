#pragma once
// A span of minutes of one day, tied to a post: what the posts dashboard and the reports
// gather when they merge the bars of a day into opening intervals.
#include <QString>
#include <cstdint>

namespace thrx {

class TIntervalleHoraire
{
public:
    TIntervalleHoraire(int aDebutEnMinutes, int aFinEnMinutes, std::int64_t aPosteID)
        : FDebutEnMinutes(aDebutEnMinutes), FFinEnMinutes(aFinEnMinutes), FPosteID(aPosteID)
    {
    }

    int debutEnMinutes() const { return FDebutEnMinutes; }
    void setDebutEnMinutes(int aValeur) { FDebutEnMinutes = aValeur; }
    int finEnMinutes() const { return FFinEnMinutes; }
    void setFinEnMinutes(int aValeur) { FFinEnMinutes = aValeur; }
    std::int64_t posteID() const { return FPosteID; }
    int amplitude() const { return FFinEnMinutes - FDebutEnMinutes; }

    // "8h à 10h", or "8h à 10h (2h)" with the length.
    QString chaine(bool aAjouterAmplitude) const;

private:
    int FDebutEnMinutes;
    int FFinEnMinutes;
    std::int64_t FPosteID;
};

} // namespace thrx
