#pragma once
// Reads of values that a file may hold out of range: an ordinal that names no value of
// its enumeration, minutes outside the day, an Integer outside its field's range. A
// value out of range is the stream's read failure naming aMethode, so the caller sees a
// file that could not be read instead of a wrong value later.
#include "src/classes/modele/Enumerations.h"

#include "zk/src/Interfaces.h"
#include "zk/src/classes/ErreursFlux.h"
#include "zk/src/classes/TexteEnregistrable.h"

#include <QString>
#include <QStringList>

#include <cstdint>

namespace thrx {

// An Integer record within aMinimum..aMaximum (both included).
std::int64_t lireEntierDansIntervalle(zk::IReadFlow &aFlux, std::int64_t aMinimum, std::int64_t aMaximum,
                                      const char *aMethode);

// An Integer record that fits an int (32 bits).
int lireEntier32(zk::IReadFlow &aFlux, const char *aMethode);

// Minutes from midnight, 0..1440.
int lireMinutesJournee(zk::IReadFlow &aFlux, const char *aMethode);

// A String record as its setter would accept it. A text of an older file that holds an
// invisible character the setter refuses (a line break in a name, a bidirectional
// override) is mended, never refused: the file still opens, and the trace names the field
// (aChamp).
QString lireTexte(zk::IReadFlow &aFlux, zk::TLigneUnique aLigne, const char *aChamp);
QString texteLuCorrige(const QString &aTexte, zk::TLigneUnique aLigne, const char *aChamp);
QStringList textesLusCorriges(const QStringList &aTextes, const char *aChamp);

// An enumeration stored as its ordinal.
template <typename E>
E lireEnumeration(zk::IReadFlow &aFlux, const char *aMethode)
{
    const std::optional<E> valeur = enumDepuisOrdinal<E>(aFlux.ReadInteger());
    if (!valeur)
        throw zk::EErreurLectureFlux(aMethode);
    return *valeur;
}

template <typename E>
void ecrireEnumeration(zk::IWriteFlow &aFlux, E aValeur)
{
    aFlux.WriteInteger(ordinal(aValeur));
}

} // namespace thrx
