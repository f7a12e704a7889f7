#pragma once
// The rules of the weekly-planning view as plain functions, so that tables can test them:
// where a bar read from a file is drawn inside its day's opening hours, the free span
// around a clicked cell, the lengths offered under "Autres durées", and the texts of the
// hints. Minutes are minutes since that day's midnight (0..1440).
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace thrx {

// free(a, b): no bar of the AED on that weekday overlaps [a, b] (touching is allowed).
using TTestLibre = std::function<bool(int aDebut, int aFin)>;

struct TSpan
{
    int FDebut = 0;
    int FFin = 0;
    bool operator==(const TSpan &) const = default;
};

// Where a bar [aDebut, aFin) goes inside the opening hours [aOuverture, aFermeture): a bar
// that starts early is shifted to the opening keeping its length, one that ends late is
// shifted to the closing, one longer than the hours becomes the hours. When the shifted
// bar would overlap another bar of its AED (aLibre answers for the other bars), the bar is
// only clipped to the hours. Nothing when even that cannot be done: nothing is left of it
// inside the hours, or the clipped part overlaps another bar.
std::optional<TSpan> normaliseHoraires(int aDebut, int aFin, int aOuverture, int aFermeture, const TTestLibre &aLibre);

// The free span of a cell [aDebut, aFin) for an AED: the whole cell when it is free, else
// the free part at one of its ends, or between a bar holding its first minute and one
// holding its last. Never outside the cell and never empty: nothing when no such span exists.
std::optional<TSpan> bornesCellule(int aDebut, int aFin, const TTestLibre &aLibre);

// The default length of a new bar: the setting aDureeParDefaut (-1: the free length) when
// it is shorter than the free length, or when it fits before the AED's next bar and the
// closing (aTient answers for a length); else the free length.
int dureeNouvelleBarrette(int aDureeLibre, int aDureeParDefaut, const std::function<bool(int)> &aTient);

// The lengths 5, 10, ..., 60 minutes that fit (aTient answers for a length).
std::vector<int> dureesAutres(const std::function<bool(int)> &aTient);

// " (coefficient 2)" or " (coefficient 1.5)" for a coefficient above 1, else empty.
QString suffixeCoefficient(float aCoefficient);

// " - barrette « cadeau »" for a gift bar, else empty: its hint names what its star (or its « C× »)
// marks on the board, in the word the calendar's notice uses.
QString suffixeCadeau(bool aCadeau);

// The hint of a day's group: how many AED are on its night, or that it has none.
QString hintGroupeNuit(bool aNuit, int aNombreAED, const QString &aJourMinuscule);

} // namespace thrx
