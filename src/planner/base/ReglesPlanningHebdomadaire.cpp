/*
 * Works out where a bar may go and how long it may be, and builds the short texts shown with it.
 * The functions keep no state and know no bar list: callers pass a predicate that says whether a
 * span or a duration fits. Times are whole minutes, and a span's end is the start of what may
 * follow it. An empty optional means that no usable span was found.
 */
#include "src/planner/base/ReglesPlanningHebdomadaire.h"

#include "zk/src/Routines.h"
#include "zk/src/classes/TMonitoring.h"

#include <algorithm>
#include <cmath>

namespace thrx {

// Brings a span inside the opening hours, by shifting it with its length kept, else by cutting it.
// With hours 480 to 1080, 450 to 510 becomes 480 to 540; if that is taken, 480 to 510 is tried.
std::optional<TSpan> normaliseHoraires(int aDebut, int aFin, int aOuverture, int aFermeture, const TTestLibre &aLibre)
{
    if (aFin <= aDebut || aFermeture <= aOuverture)
        return std::nullopt;
    TSpan decale{aDebut, aFin};
    const int longueur = aFin - aDebut;
    if (decale.FDebut < aOuverture)
        decale = {aOuverture, aOuverture + longueur};
    else if (decale.FFin > aFermeture)
        decale = {aFermeture - longueur, aFermeture};
    // A span longer than the opening hours still sticks out after the shift, so it takes the whole
    // of them: 420 to 1140 becomes 480 to 1080.
    if (decale.FFin - decale.FDebut > aFermeture - aOuverture)
        decale = {aOuverture, aFermeture};
    // A span that needed no change is returned without asking aLibre, so the result says nothing
    // about overlaps in that case.
    if (decale == TSpan{aDebut, aFin})
        return decale;
    if (aLibre(decale.FDebut, decale.FFin))
        return decale;
    // Shifted, it would land on a neighbour: only what lies inside the hours is kept.
    const TSpan coupe{std::max(aDebut, aOuverture), std::min(aFin, aFermeture)};
    // A span wholly outside the hours gives an empty or reversed cut, refused here before aLibre
    // sees it.
    if (coupe.FFin > coupe.FDebut && aLibre(coupe.FDebut, coupe.FFin))
        return coupe;
    return std::nullopt;
}

// Finds the free part of a cell. The whole cell is tried first; otherwise its first and last
// minutes tell which side is taken.
std::optional<TSpan> bornesCellule(int aDebut, int aFin, const TTestLibre &aLibre)
{
    ZK_TRACE_ROUTINE("TPlannerPlanningHebdomadaire.renvoieBornesCellule");
    if (aFin <= aDebut)
        return std::nullopt;
    ZK_TRACE(u"Test n°1");
    if (aLibre(aDebut, aFin))
        return TSpan{aDebut, aFin};
    ZK_TRACE(u"Test n°2");
    const bool gauche = !aLibre(aDebut, aDebut + 1);
    const bool droite = !aLibre(aFin - 1, aFin);
    std::optional<TSpan> span;
    if (!gauche && droite) {
        ZK_TRACE(u"Cas n°1 : rien à gauche et une barrette à droite");
        for (int t = aDebut + 1; t <= aFin; ++t)
            if (!aLibre(aDebut, t)) {
                // The first span that fails is one minute too long. In a cell 480 to 540 with a
                // bar from 510, 480 to 511 fails, so 480 to 510 is kept.
                span = TSpan{aDebut, t - 1};
                break;
            }
    } else if (gauche && !droite) {
        ZK_TRACE(u"Cas n°2 : barrette à gauche et rien à droite");
        for (int t = aFin - 1; t >= aDebut; --t)
            if (!aLibre(t, aFin)) {
                // The same search from the right: with a bar ending at 500, 499 to 540 fails and
                // 500 to 540 is kept.
                span = TSpan{t + 1, aFin};
                break;
            }
    } else if (gauche && droite) {
        ZK_TRACE(u"Cas n°3 : barrette à gauche et barrette à droite");
        // Kept inside the cell: two bars that touch leave nothing between them.
        int inf = aDebut;
        while (inf < aFin && !aLibre(inf, inf + 1))
            ++inf;
        int sup = aFin;
        // Stopping at inf keeps the bounds from crossing; a full cell gives an empty span, refused
        // below.
        while (sup > inf && !aLibre(sup - 1, sup))
            --sup;
        span = TSpan{inf, sup};
    }
    // A bar strictly inside the cell, or two bars with another between them: no span.
    if (!span || span->FFin <= span->FDebut || !aLibre(span->FDebut, span->FFin))
        return std::nullopt;
    ZK_TRACE(u"aBorneInf", zk::formateMinutes(span->FDebut, false));
    ZK_TRACE(u"aBorneSup", zk::formateMinutes(span->FFin, true));
    return span;
}

// The default duration wins if it is shorter than the free span or if aTient accepts it, even
// beyond the cell. Otherwise the free length is used, as it is when no default is set.
int dureeNouvelleBarrette(int aDureeLibre, int aDureeParDefaut, const std::function<bool(int)> &aTient)
{
    if (aDureeParDefaut <= 0)
        return aDureeLibre;
    if (aDureeParDefaut < aDureeLibre || aTient(aDureeParDefaut))
        return aDureeParDefaut;
    return aDureeLibre;
}

std::vector<int> dureesAutres(const std::function<bool(int)> &aTient)
{
    std::vector<int> durees;
    // Each step from 5 to 60 minutes is tested on its own; a refusal doesn't end the search.
    for (int d = 5; d <= 60; d += 5)
        if (aTient(d))
            durees.push_back(d);
    return durees;
}

// A coefficient of 1 or less adds nothing; 2 gives "2" and 1.5 gives "1,5".
QString suffixeCoefficient(float aCoefficient)
{
    if (aCoefficient <= 1.0f)
        return QString();
    if (aCoefficient == std::floor(aCoefficient))
        return QStringLiteral(" (coefficient %1)").arg(static_cast<int>(aCoefficient));
    // French decimal comma, whatever the system's locale.
    return QStringLiteral(" (coefficient %1)").arg(QString::number(double(aCoefficient), 'f', 1).replace(u'.', u','));
}

QString suffixeCadeau(bool aCadeau)
{
    return aCadeau ? QStringLiteral(" - barrette «\u00A0cadeau\u00A0»") : QString();
}

// The day's name is used only when there is no night; a negative count reads as none.
QString hintGroupeNuit(bool aNuit, int aNombreAED, const QString &aJourMinuscule)
{
    if (!aNuit)
        return QStringLiteral("Pas de nuit le %1").arg(aJourMinuscule);
    if (aNombreAED <= 0)
        return QStringLiteral("Aucun AED sur cette nuit");
    if (aNombreAED == 1)
        return QStringLiteral("1 AED sur cette nuit");
    return QStringLiteral("%1 AED sur cette nuit").arg(aNombreAED);
}

} // namespace thrx
