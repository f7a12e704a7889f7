#pragma once
// The official school calendars built into the program, so that the wizard and the
// calendar editor can offer a ready calendar without a download. They are data: one
// table row per school year and zone, unrolled by one builder. Every calendar answered
// is new, owned by the caller, of kind tcsCompile, with locked periods and special days
// that cannot be renamed. A year or zone without a built-in calendar answers nullptr:
// the caller then offers the download or entry by hand. Nothing here throws.
#include "src/classes/modele/Enumerations.h"
#include "src/classes/readWrite/CalendrierScolaire.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace thrx {

// A public holiday of France: its name as the calendars write it, and its day.
struct TJourFerieNational
{
    QString FNom;
    QDate FDate;
    // False for the three that follow Easter.
    bool FDateFixe = true;

    bool operator==(const TJourFerieNational &) const = default;
};

struct TCalendrierScolaireAssistant
{
    // Start years of the built-in school years.
    static constexpr int PREMIERE_ANNEE_SCOLAIRE = 2022;
    static constexpr int DERNIERE_ANNEE_SCOLAIRE = 2025;

    // The calendar of the school year starting in aAnneeScolaire for a zone code
    // (TGrandeZoneVacancesScolaires); nullptr when there is none.
    static std::unique_ptr<TCalendrierScolaire> renvoieCalendrierScolaireParCode(int aAnneeScolaire, int aCodeZone);
    // The same for an exact zone title ("Zone A", "Saint Pierre et Miquelon"...).
    static std::unique_ptr<TCalendrierScolaire> renvoieCalendrierScolaire(int aAnneeScolaire,
                                                                          const QString &aGrandeZone);
    // The same for an académie: the calendar of its zone title (renvoieGrandeZoneVacancesScolaires
    // without the Moselle flag).
    static std::unique_ptr<TCalendrierScolaire>
    renvoieCalendrierScolaire(int aAnneeScolaire, const QString &aNomAcademie, TTypesEtablissements aTypeEtablissement);

    // The zone title of an académie: "Zone A", "Zone B", "Zone C" by the académie's zone,
    // "Zone B (Bas-Rhin, Haut-Rhin, Moselle)" for Strasbourg or a school in Moselle, the
    // overseas titles by exact name (Polynésie française by the type of school), the
    // abroad title for "Etablissements français à l'étranger"; empty for any other name.
    static QString renvoieGrandeZoneVacancesScolaires(const QString &aNomAcademie,
                                                      TTypesEtablissements aTypeEtablissement, bool aMoselle);
    // The 17 zone titles that have calendars, in code order.
    static QStringList renvoieListeGrandesZonesVacancesScolaires();

    // Easter Sunday of a year of the Gregorian calendar (an invalid date before it); the
    // movable public holidays follow from it by day arithmetic.
    static constexpr int PREMIERE_ANNEE_GREGORIENNE = 1583;
    static QDate renvoieDimanchePaques(int aAnnee);
    // France's public holidays of the calendar year aAnnee, in date order: the eight of fixed
    // date (1 January, 1 May, 8 May, 14 July, 15 August, 1 November, 11 November, 25 December)
    // and the three that follow Easter (Easter Monday, Ascension Thursday, Whit Monday); none
    // before the Gregorian calendar.
    static std::vector<TJourFerieNational> renvoieJoursFeriesNationaux(int aAnnee);
};

} // namespace thrx
