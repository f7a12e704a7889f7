#pragma once
// The holiday zones: the titles shown to the user and the codes a school calendar stores
// (codeZoneVacancesScolaires). The titles are written as the zone lists show them, which
// is not always how the académies are written ("Saint Pierre et Miquelon" against the
// académie "Saint-Pierre et Miquelon").
#include <QString>
#include <QStringList>

namespace thrx {

// Codes as stored in a calendar (not ordinals: they start at 1).
enum class TGrandeZoneVacancesScolaires : int {
    tgzZoneA = 1,
    tgzZoneB,
    tgzZoneBAlsaceMoselle,
    tgzZoneC,
    tgzCorse,
    tgzGuadeloupe,
    tgzMartinique,
    tgzGuyane,
    tgzLaReunion,
    tgzSaintPierreEtMiquelon,
    tgzMayotte,
    tgzSaintBarthelemy,
    tgzSaintMartin,
    tgzPolynesieFrancaiseColleges,
    tgzPolynesieFrancaiseLycees,
    tgzWallisEtFutuna,
    tgzNouvelleCaledonie,
    // French schools abroad: no built-in calendar, the dates are entered by hand.
    tgzEtablissementFrancaisEtranger
};

constexpr int codeZone(TGrandeZoneVacancesScolaires aZone) noexcept
{
    return static_cast<int>(aZone);
}

struct TGrandesZonesVacancesScolairesAssistant
{
    // Every zone, abroad included.
    static constexpr int NOMBRE_ZONES = 18;
    // The zones that have an official calendar (codes 1 to 17).
    static constexpr int NOMBRE_ZONES_AVEC_CALENDRIER = 17;

    // The code of an exact title of the table (abroad included); 0 for any other text.
    static int renvoieCode(const QString &aIntitule);
    // The title of codes 1 to 17; aDefaut for any other code.
    static QString renvoieIntitule(int aCode, const QString &aDefaut = QString());
    // The title of any zone, abroad included.
    static QString renvoieIntitule(TGrandeZoneVacancesScolaires aZone);
    // The 17 titles of codes 1 to 17 in code order, without the abroad title.
    static QStringList renvoieIntitules();
};

} // namespace thrx
