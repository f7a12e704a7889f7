// School calendars: key days, holiday periods and special days, the day tests the board
// relies on, the record and the calendar file (saved atomically, validated when read).
#include "src/classes/readWrite/CalendrierScolaire.h"
#include "src/classes/modele/EncodageDate.h"
#include "src/classes/readWrite/FichierCalendrierScolaire.h"

#include "EnregistrementsTexte.h"
#include "tests/support/TestSupport.h"

#include "zk/src/Exception.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace thrx;
using namespace testmodele;
using enum TTypesJourParticulier;

namespace {

// Writing and reading must use the same shift: records written with another one are refused, as
// FichiersEndommagesRefuses checks.
constexpr quint8 DECALAGE = TFichierCalendrierScolaire::DECALAGE_FICHIER_CALENDRIER;

// Day, month, year, in the order of the calendar's own methods and the reverse of QDate's
// constructor. An impossible date gives an invalid QDate and no error here.
QDate d(int aJour, int aMois, int aAnnee)
{
    return QDate(aAnnee, aMois, aJour);
}

// 2025-2026, zone B: supervision from Thursday 28/08, teachers Friday 29/08, pupils
// Monday 01/09, last day of classes Saturday 04/07, supervision until Friday 10/07.
std::unique_ptr<TCalendrierScolaire> calendrier2025()
{
    // Five key dates are given; the sixth key day, the last day of the school year, is worked out
    // by the calendar from the pupils' start.
    auto c =
        std::make_unique<TCalendrierScolaire>(TTypesCalendrierScolaire::tcsWeb, 2,
                                              TDatesClesCalendrierScolaire{.rentreeVieScolaire = d(28, 8, 2025),
                                                                           .rentreeEnseignants = d(29, 8, 2025),
                                                                           .rentreeEleves = d(1, 9, 2025),
                                                                           .dernierJourDeClasse = d(4, 7, 2026),
                                                                           .dernierJourVieScolaire = d(10, 7, 2026)});
    // The second date is the resume day, not the last day off: these holidays run from 18/10 to
    // 02/11 included. This period is fully locked and the next one fully open, so both values of
    // each flag go through the round trip.
    c->ajouteVacancesScolaires(QStringLiteral("Vacances de la Toussaint"), 18, 10, 2025, 3, 11, 2025,
                               TDateDebutModifiable::non, TDateFinModifiable::non, TSupprimable::non);
    c->ajouteVacancesScolaires(QStringLiteral("Vacances de Noël"), 20, 12, 2025, 5, 1, 2026, TDateDebutModifiable::oui,
                               TDateFinModifiable::oui, TSupprimable::oui);
    // The order of these additions sets the indexes used by the tests: 0 Armistice, 1 the day off,
    // 2 the day without classes, 3 the cross-country day, 4 the bridge day. It is deliberately not
    // date order, since 11/11 comes before 10/11.
    c->ajouteJourFerie(QStringLiteral("Armistice"), 11, 11, 2025, false);
    // No name is given, so the calendar supplies "Jour vaqué"; likewise "Journée banalisée" for
    // the next call.
    c->ajouteJourVaque(10, 11, 2025, true);
    c->ajouteJourneeBanalisee(14, 11, 2025, true);
    c->ajouteAutreJourParticulier(QStringLiteral("Cross du collège"), 21, 11, 2025, true);
    c->ajouteJourVaque(QStringLiteral("Pont de l'Ascension"), 15, 5, 2026, false);
    return c;
}

std::unique_ptr<TCalendrierScolaire> relitCalendrier(const QByteArray &aOctets)
{
    // Builds the calendar straight from the flow, so a record that cannot be read ends in an
    // exception and no object.
    zk::TReadFlowImpl flux(aOctets, DECALAGE);
    return std::make_unique<TCalendrierScolaire>(flux);
}

QByteArray octetsCalendrier(const TCalendrierScolaire &aCalendrier)
{
    return ecritEnMemoire(aCalendrier, DECALAGE);
}

} // namespace

TEST(CalendrierScolaire, JoursClesEtLeursNoms)
{
    const auto c = calendrier2025();
    // The first month follows the pupils' start, 01/09, and not the supervision start, which falls
    // in August.
    EXPECT_EQ(c->premierMois(), 9);
    EXPECT_EQ(c->codeZoneVacancesScolaires(), 2);
    EXPECT_EQ(c->typeCalendrierScolaire(), TTypesCalendrierScolaire::tcsWeb);

    struct Cas
    {
        const TJourParticulier *jour;
        const char *nom;
        TTypesJourParticulier type;
        QDate date;
    };
    // The last supervision day has the same kind as the last day of the school year, so the kind
    // alone does not tell these two apart.
    const Cas cas[] = {
        {c->rentreeEleves(), "Rentrée des élèves", ttjRentree, d(1, 9, 2025)},
        {c->rentreeEnseignants(), "Rentrée des enseignants", ttjRentree, d(29, 8, 2025)},
        {c->rentreeVieScolaire(), "Rentrée \"Vie Scolaire\"", ttjRentree, d(28, 8, 2025)},
        {c->dernierJourDeClasse(), "Dernier jour de classe", ttjDernierJourDeClasse, d(4, 7, 2026)},
        // A whole year from the pupils' start.
        {c->dernierJourAnneeScolaire(), "Dernier jour année scolaire", ttjDernierJourAnneeScolaire, d(31, 8, 2026)},
        {c->dernierJourVieScolaire(), "Dernier jour \"Vie Scolaire\"", ttjDernierJourAnneeScolaire, d(10, 7, 2026)},
    };
    for (const Cas &k : cas)
        testsupport::essaieLigne(k.nom, [&] {
            // A null pointer stops this case before it is dereferenced; as the assertion returns
            // from the lambda, the loop goes on to the next key day.
            ASSERT_NE(k.jour, nullptr) << k.nom;
            EXPECT_EQ(k.jour->nom(), QString::fromUtf8(k.nom));
            EXPECT_EQ(k.jour->typeJour(), k.type) << k.nom;
            EXPECT_TRUE(k.jour->renommable()) << k.nom;
            EXPECT_EQ(k.jour->date(), k.date) << k.nom;
        });
    // The key days are not special days of the set.
    EXPECT_EQ(c->renvoieNombreJoursParticuliers(), 5);
    EXPECT_EQ(c->renvoieIndiceJourFerie(d(1, 9, 2025)), -1);

    // Months are added by the calendar: from 29/02, twelve months on is 28/02 (the month
    // has no 29th), and the year ends the day before.
    const TCalendrierScolaire bissextile(
        TTypesCalendrierScolaire::tcsManuel, 1,
        {d(27, 2, 2024), d(28, 2, 2024), d(29, 2, 2024), d(1, 2, 2025), d(2, 2, 2025)});
    // The order of the two steps shows here: 29/02/2024 plus twelve months is 28/02/2025, less one
    // day is 27/02/2025. Taking the day off first would give 28/02/2025.
    EXPECT_EQ(bissextile.dernierJourAnneeScolaire()->date(), d(27, 2, 2025));
    EXPECT_EQ(bissextile.premierMois(), 2);
}

TEST(CalendrierScolaire, JoursDeVacances)
{
    const auto c = calendrier2025();
    struct Cas
    {
        QDate date;
        bool vacances;
        const char *periode;
    };
    // Each period is tested on its edges: the day before the start, the start, the last day off
    // and the resume day. An invalid date belongs to no period and raises no error.
    const Cas cas[] = {
        {d(17, 10, 2025), false, nullptr},
        {d(18, 10, 2025), true, "Vacances de la Toussaint"}, // the start day is a holiday day
        {d(2, 11, 2025), true, "Vacances de la Toussaint"},
        {d(3, 11, 2025), false, nullptr}, // the resume day is not
        {d(20, 12, 2025), true, "Vacances de Noël"},
        {d(1, 1, 2026), true, "Vacances de Noël"},
        {d(5, 1, 2026), false, nullptr},
        {QDate(), false, nullptr},
    };
    for (const Cas &k : cas) {
        EXPECT_EQ(c->estPendantLesVacances(k.date), k.vacances) << k.date.toString().toStdString();
        const TPeriodeVacances *p = c->renvoiePeriodeVacances(k.date);
        // renvoiePeriodeVacances answers null outside the holidays. Null and missing titles both
        // become an empty QString, so one comparison serves both outcomes.
        EXPECT_EQ(p ? p->intitule() : QString(), k.periode ? QString::fromUtf8(k.periode) : QString());
    }

    // A period that ends on the day it starts holds no day.
    const TPeriodeVacances vide(QStringLiteral("Vide"), 8, 4, 2026, 8, 4, 2026, TDateDebutModifiable::oui,
                                TDateFinModifiable::oui, TSupprimable::oui);
    // Tries 07/04, 08/04 and 09/04: as the end day is excluded, even the start day is not a
    // holiday here.
    for (int i = -1; i <= 1; ++i)
        EXPECT_FALSE(vide.estPendantLesVacances(d(8, 4, 2026).addDays(i)));
    // This test compares with the start date alone, so it can be true for a day that
    // estPendantLesVacances refuses.
    EXPECT_TRUE(vide.estPremierJourDesVacances(d(8, 4, 2026)));

    // The special-day variant keeps the resume day.
    EXPECT_TRUE(c->jourParticulierPendantVacancesScolaires(TJourParticulier(QString(), 3, 11, 2025, false, ttjFerie)));
    // For this variant 04/11 is the first day outside, whereas estPendantLesVacances already
    // refuses 03/11. Replacing one by the other would move the end of each period by a day.
    EXPECT_FALSE(c->jourParticulierPendantVacancesScolaires(TJourParticulier(QString(), 4, 11, 2025, false, ttjFerie)));
}

// A calendar made from its key dates has a summer up to the year's last day included; one
// stored with the summer a day short reads whole, and only that period of such a calendar.
TEST(CalendrierScolaire, EteVerrouilleJusquAuDernierJourDeLAnnee)
{
    // Supervision 24/08, teachers 31/08, pupils 01/09/2026, last classes 03/07, last supervision
    // 09/07/2027. The year therefore ends on 31/08/2027.
    const TDatesClesCalendrierScolaire cles{d(24, 8, 2026), d(31, 8, 2026), d(1, 9, 2026), d(3, 7, 2027),
                                            d(9, 7, 2027)};
    TCalendrierScolaire fait(TTypesCalendrierScolaire::tcsManuel, 1, cles);
    // The summer starts on the last day of classes. As an end date is excluded, it has to be
    // 01/09/2027 for 31/08 to count as a holiday day.
    const TPeriodeVacances *ete = fait.ajouteVacancesEteVerrouillees();
    EXPECT_EQ(ete->intitule(), QStringLiteral("Vacances"));
    EXPECT_FALSE(ete->dateDebutModifiable() || ete->dateFinModifiable() || ete->supprimable());
    for (const auto &[jour, vacances] : {std::pair{d(2, 7, 2027), false}, std::pair{d(3, 7, 2027), true},
                                         std::pair{d(31, 8, 2027), true}})
        EXPECT_EQ(fait.estPendantLesVacances(jour), vacances) << jour.toString(Qt::ISODate).toStdString();
    // A summer that already ends on 01/09 must come back unchanged: the adjustment made when
    // reading must not add a day each time the file is opened.
    EXPECT_EQ(octetsCalendrier(*relitCalendrier(octetsCalendrier(fait))), octetsCalendrier(fait));

    struct Cas
    {
        const char *quoi;
        TTypesCalendrierScolaire type;
        QDate fin;
        bool verrouillee;
        const char *finRelue;
    };
    // A day is added on reading under three conditions together: a hand-made calendar, a locked
    // period, and an end equal to the year's last day. So 31/08/2027 becomes 01/09/2027 in the
    // first row, while each other row misses one condition and keeps its date.
    const Cas cas[] = {
        {"hand-made, locked, a day short", TTypesCalendrierScolaire::tcsManuel, d(31, 8, 2027), true, "01/09/2027"},
        {"hand-made, locked, ending earlier", TTypesCalendrierScolaire::tcsManuel, d(30, 8, 2027), true, "30/08/2027"},
        {"hand-made, a period of hers", TTypesCalendrierScolaire::tcsManuel, d(31, 8, 2027), false, "31/08/2027"},
        {"downloaded", TTypesCalendrierScolaire::tcsWeb, d(31, 8, 2027), true, "31/08/2027"},
        {"built in", TTypesCalendrierScolaire::tcsCompile, d(31, 8, 2027), true, "31/08/2027"},
    };
    for (const Cas &k : cas) {
        TCalendrierScolaire c(k.type, 1, cles);
        // The start is locked in each row, so the third one shows that a locked start is not
        // enough for a period to be treated as the locked summer.
        const auto modifiable = k.verrouillee ? TDateFinModifiable::non : TDateFinModifiable::oui;
        c.ajouteVacancesScolaires(QStringLiteral("Été"), 3, 7, 2027, k.fin.day(), k.fin.month(), k.fin.year(),
                                  TDateDebutModifiable::non, modifiable,
                                  k.verrouillee ? TSupprimable::non : TSupprimable::oui);
        // The end is examined after a write and a read, because the adjustment belongs to the
        // reading.
        const QDate fin = relitCalendrier(octetsCalendrier(c))->renvoiePeriode(0)->dateFin();
        EXPECT_EQ(fin.toString(QStringLiteral("dd/MM/yyyy")).toStdString(), k.finRelue) << k.quoi;
    }
}

TEST(CalendrierScolaire, TestsDUnJour)
{
    const auto c = calendrier2025();
    struct Cas
    {
        // The five booleans are the expected answers of the five day tests, in the order of the
        // checks in the loop.
        QDate date;
        bool travaillable, ferieOuVaque, deCeCalendrier, rentree, sortie;
        const char *quoi;
    };
    // Work days run from the pupils' start to the last day of classes, both included, minus
    // holidays and special days. The calendar itself is wider, from 28/08/2025 to 31/08/2026.
    // Saturday 04/07/2026 is workable, so a weekend day is not excluded as such. The custom day is
    // not workable either, yet it does not count as a public holiday or day off.
    const Cas cas[] = {
        {d(27, 8, 2025), false, false, false, false, false, "before the supervision start"},
        {d(28, 8, 2025), false, false, true, true, false, "supervision start"},
        {d(29, 8, 2025), false, false, true, true, false, "teachers' start"},
        {d(31, 8, 2025), false, false, true, false, false, "the day before the pupils' start"},
        {d(1, 9, 2025), true, false, true, true, false, "pupils' start"},
        {d(2, 9, 2025), true, false, true, false, false, "an ordinary day"},
        {d(10, 11, 2025), false, true, true, false, false, "a day off"},
        {d(11, 11, 2025), false, true, true, false, false, "a public holiday"},
        {d(14, 11, 2025), false, true, true, false, false, "a day without classes"},
        {d(21, 11, 2025), false, false, true, false, false, "a custom day"},
        {d(20, 10, 2025), false, false, true, false, false, "holidays"},
        {d(3, 11, 2025), true, false, true, false, false, "the resume day"},
        {d(4, 7, 2026), true, false, true, false, true, "last day of classes"},
        {d(5, 7, 2026), false, false, true, false, false, "after the last day of classes"},
        {d(10, 7, 2026), false, false, true, false, true, "last supervision day"},
        {d(31, 8, 2026), false, false, true, false, true, "last day of the school year"},
        {d(1, 9, 2026), false, false, false, false, false, "after the year"},
    };
    for (const Cas &k : cas) {
        EXPECT_EQ(c->estUnJourTravaillable(k.date), k.travaillable) << k.quoi;
        EXPECT_EQ(c->estUnJourFerieOuVaque(k.date), k.ferieOuVaque) << k.quoi;
        EXPECT_EQ(c->estUnJourDeCeCalendrier(k.date), k.deCeCalendrier) << k.quoi;
        EXPECT_EQ(c->estUnJourDeRentree(k.date), k.rentree) << k.quoi;
        EXPECT_EQ(c->estUnJourDeSortie(k.date), k.sortie) << k.quoi;
    }

    // An empty calendar answers no to everything.
    const TCalendrierScolaire vide;
    // 02/09/2025 is an ordinary work day in calendrier2025. A default-built calendar has no key
    // days, so these tests must answer without relying on them.
    EXPECT_FALSE(vide.estUnJourTravaillable(d(2, 9, 2025)));
    EXPECT_FALSE(vide.estUnJourDeCeCalendrier(d(2, 9, 2025)));
    EXPECT_FALSE(vide.estUnJourDeRentree(d(2, 9, 2025)));
}

TEST(CalendrierScolaire, RechercheDesJoursParticuliers)
{
    auto c = calendrier2025();
    // The result is an index in the set, not a rank by date: Armistice was added first, although
    // 10/11 is earlier.
    EXPECT_EQ(c->renvoieIndiceJourFerie(d(11, 11, 2025)), 0);
    EXPECT_EQ(c->renvoieJourParticulierParDate(d(10, 11, 2025))->nom(), QStringLiteral("Jour vaqué"));
    EXPECT_EQ(c->renvoieJourParticulierParDate(d(14, 11, 2025))->nom(), QStringLiteral("Journée banalisée"));
    EXPECT_EQ(c->renvoieJourParticulierParDate(d(12, 11, 2025)), nullptr);

    // The first special day of that date, in set order.
    c->ajouteJourFerie(QStringLiteral("Doublon"), d(11, 11, 2025), true);
    // "Doublon" is accepted on a date already taken and goes to the end of the set, at index 5;
    // the search stops at "Armistice", index 0.
    EXPECT_EQ(c->renvoieJourParticulierParDate(d(11, 11, 2025))->nom(), QStringLiteral("Armistice"));

    QStringList noms;
    for (const TJourParticulier *j : c->renvoieJoursParticuliersClassesParDate())
        noms << j->nom();
    // Two days with the same date keep their set order, so "Armistice" stays ahead of "Doublon".
    EXPECT_EQ(noms, (QStringList{"Jour vaqué", "Armistice", "Doublon", "Journée banalisée", "Cross du collège",
                                 "Pont de l'Ascension"}));
    EXPECT_EQ(c->renvoieJour(5)->nom(), QStringLiteral("Doublon")); // the set keeps its order

    // Key days by date: supervision before pupils before teachers, then the end days.
    auto memeJour = std::make_unique<TCalendrierScolaire>(
        TTypesCalendrierScolaire::tcsManuel, 1,
        TDatesClesCalendrierScolaire{d(1, 9, 2025), d(1, 9, 2025), d(1, 9, 2025), d(3, 7, 2026), d(3, 7, 2026)});
    EXPECT_EQ(memeJour->renvoieJourRentree(d(1, 9, 2025)), memeJour->rentreeVieScolaire());
    // 03/07/2026 is both the last day of classes and the last supervision day; the former wins.
    EXPECT_EQ(memeJour->renvoieJourSortie(d(3, 7, 2026)), memeJour->dernierJourDeClasse());
    // Nobody entered this date: it is the derived end of the year, twelve months after 01/09/2025
    // less one day.
    EXPECT_EQ(memeJour->renvoieJourSortie(d(31, 8, 2026)), memeJour->dernierJourAnneeScolaire());
    EXPECT_EQ(memeJour->renvoieJourRentree(d(2, 9, 2025)), nullptr);

    // Removing "Armistice" uncovers "Doublon", which the search by date then finds.
    c->supprimeJourFerie(0);
    EXPECT_EQ(c->renvoieJourParticulierParDate(d(11, 11, 2025))->nom(), QStringLiteral("Doublon"));
    c->supprimeJoursFeries();
    EXPECT_EQ(c->renvoieNombreJoursParticuliers(), 0);
    // An index out of range is a programming error and throws, whereas a search by date that finds
    // nothing returns null.
    EXPECT_THROW(c->renvoieJour(0), zk::EAssertionFailed);
}

TEST(CalendrierScolaire, DatesImpossiblesRefusees)
{
    auto c = calendrier2025();
    // The four calls cover a day the month lacks, a zero day, a thirteenth month, and a period
    // whose start is valid but whose end, 31/04, is not.
    EXPECT_THROW(c->ajouteJourFerie(QStringLiteral("x"), 30, 2, 2026, true), EErreurConversionDate);
    EXPECT_THROW(c->ajouteJourVaque(0, 5, 2026, true), EErreurConversionDate);
    EXPECT_THROW(c->ajouteJourneeBanalisee(1, 13, 2026, true), EErreurConversionDate);
    EXPECT_THROW(c->ajouteVacancesScolaires(QStringLiteral("x"), 1, 4, 2026, 31, 4, 2026, TDateDebutModifiable::oui,
                                            TDateFinModifiable::oui, TSupprimable::oui),
                 EErreurConversionDate);
    // Dates are checked before anything is stored, so a refused call leaves no half-made day or
    // period behind.
    EXPECT_EQ(c->renvoieNombreJoursParticuliers(), 5);
    EXPECT_EQ(c->renvoieNombrePeriodesVacances(), 2);

    // The constructor accepts 29/02/2025 without complaint; the error comes when date() has to
    // build the real date.
    TJourParticulier j(QStringLiteral("x"), 29, 2, 2025, true, ttjFerie);
    EXPECT_THROW(j.date(), EErreurConversionDate);
    // estLeJour answers false here instead of throwing, and the impossible date does not roll over
    // to 01/03/2025.
    EXPECT_FALSE(j.estLeJour(d(1, 3, 2025)));
    // Empty braces leave the five key dates invalid, and a calendar cannot be built from them.
    EXPECT_THROW((TCalendrierScolaire(TTypesCalendrierScolaire::tcsManuel, 1, {})), EErreurConversionDate);
}

TEST(CalendrierScolaire, SuppressionDesPeriodesSupprimables)
{
    TCalendrierScolaire c(TTypesCalendrierScolaire::tcsManuel, 1,
                          {d(1, 9, 2025), d(1, 9, 2025), d(1, 9, 2025), d(3, 7, 2026), d(3, 7, 2026)});
    // The two deletable periods are neighbours on purpose: a deletion loop that moved forward
    // after removing P1 would skip P2, which has just taken its place.
    const bool supprimables[] = {false, true, true, false};
    // The months come out as 10, 11, 12 and 10, so P0 and P3 have the same dates and only their
    // titles tell them apart.
    for (int i = 0; i < 4; ++i)
        c.ajouteVacancesScolaires(QStringLiteral("P%1").arg(i), 1, 10 + i % 3, 2025, 8, 10 + i % 3, 2025,
                                  TDateDebutModifiable::oui, TDateFinModifiable::oui, TSupprimable{supprimables[i]});
    // All four periods have dates that can be changed, yet two are counted: for this count,
    // unlocked means deletable.
    EXPECT_EQ(c.renvoieNombrePeriodesVacancesNonVerrouillees(), 2);

    // With true, the periods that may not be deleted are spared, and they keep their relative
    // order.
    c.supprimePeriodesVacancesScolaires(true);
    ASSERT_EQ(c.renvoieNombrePeriodesVacances(), 2);
    EXPECT_EQ(c.renvoiePeriode(0)->intitule(), QStringLiteral("P0"));
    EXPECT_EQ(c.renvoiePeriode(1)->intitule(), QStringLiteral("P3"));
    EXPECT_EQ(c.renvoieNombrePeriodesVacancesNonVerrouillees(), 0);

    // Removal by index does not look at the lock: P3 is not deletable and goes all the same.
    c.supprimePeriodeVacancesScolaires(1);
    EXPECT_EQ(c.renvoiePeriode(0)->intitule(), QStringLiteral("P0"));
    // With false the lock is ignored and P0 goes too.
    c.supprimePeriodesVacancesScolaires(false);
    EXPECT_EQ(c.renvoieNombrePeriodesVacances(), 0);
}

TEST(CalendrierScolaire, AllerRetourDansLeFluxEtCopie)
{
    const auto c = calendrier2025();
    // A changed name shows whether the reader restores the stored text or rebuilds the default
    // one.
    c->rentreeEleves()->setNom(QStringLiteral("Rentrée renommée"));
    const QByteArray octets = octetsCalendrier(*c);
    const auto relu = relitCalendrier(octets);

    EXPECT_EQ(relu->typeCalendrierScolaire(), TTypesCalendrierScolaire::tcsWeb);
    EXPECT_EQ(relu->codeZoneVacancesScolaires(), 2);
    EXPECT_EQ(relu->premierMois(), 9);
    EXPECT_EQ(relu->rentreeEleves()->nom(), QStringLiteral("Rentrée renommée"));
    EXPECT_EQ(relu->dernierJourVieScolaire()->typeJour(), ttjDernierJourAnneeScolaire);
    ASSERT_EQ(relu->renvoieNombrePeriodesVacances(), 2);
    EXPECT_TRUE(relu->renvoiePeriode(1)->supprimable());
    EXPECT_FALSE(relu->renvoiePeriode(0)->dateDebutModifiable());
    EXPECT_EQ(relu->renvoiePeriode(1)->dateFin(), d(5, 1, 2026));
    ASSERT_EQ(relu->renvoieNombreJoursParticuliers(), 5);
    // Index 3 is the cross-country day, so the set order survives the round trip as well as the
    // kind.
    EXPECT_EQ(relu->renvoieJour(3)->typeJour(), ttjPersonnalise);
    // The last argument given when the day was added, false for Armistice, is what renommable()
    // returns.
    EXPECT_FALSE(relu->renvoieJour(0)->renommable());
    // Everything else too: the record written again is the same.
    EXPECT_EQ(octetsCalendrier(*relu), octets);

    // A deep copy: same record, objects of its own.
    const TCalendrierScolaire copie(*c);
    EXPECT_EQ(octetsCalendrier(copie), octets);
    // Different addresses matter because each calendar must be able to rename or remove its days
    // without touching the other's.
    EXPECT_NE(copie.rentreeEleves(), c->rentreeEleves());
    EXPECT_NE(copie.renvoieJour(0), c->renvoieJour(0));

    // The record's layout: kind, zone, first month, then the three start days.
    const QStringList r = enregistrements(octets, DECALAGE);
    // A key day takes nine records: class name, two numbers, name, day, month, year, the renaming
    // flag, kind. Three start days from position 6 therefore fill 6 to 32, which puts the period
    // list at 33.
    EXPECT_EQ(r.mid(0, 15), (QStringList{"TCalendrierScolaire", "1", "0", "1", "2", "9", "TJourParticulier", "1", "0",
                                         "Rentrée \"Vie Scolaire\"", "28", "8", "2025", "-1", "0"}));
    EXPECT_EQ(r[33], QStringLiteral("TListePeriodesVacances"));
    // Start and end dates are followed by the three flags, start and end changeable, then
    // deletable, here "0" since the period is locked.
    EXPECT_EQ(r.mid(35, 13), (QStringList{"TPeriodeVacances", "1", "0", "Vacances de la Toussaint", "18", "10", "2025",
                                          "3", "11", "2025", "0", "0", "0"}));
    // The end days come after both lists, and the last nine records are the last supervision day.
    EXPECT_EQ(r.mid(r.size() - 9, 1), QStringList{"TJourParticulier"});
    EXPECT_EQ(r.last(), QString::number(ordinal(ttjDernierJourAnneeScolaire)));

    // Writing a calendar that has no key days is a programming error.
    EXPECT_THROW(octetsCalendrier(TCalendrierScolaire()), zk::EAssertionFailed);
}

TEST(FichierCalendrierScolaire, SauveEtRelitLeFichier)
{
    testsupport::DossierTemporaire dossier;
    const QString nom = dossier.chemin(QStringLiteral("2025_2026_zone_2_calendrier.hrx"));
    const auto c = calendrier2025();
    {
        // Kept in its own block so that this object is destroyed before the file is read again.
        const TFichierCalendrierScolaire fichier(*c);
        ASSERT_NE(fichier.calendrier(), c.get()); // a copy of its own
        ASSERT_TRUE(fichier.sauve(nom));
    }
    // The file holds nothing before or after the calendar's record, so the same bytes made in
    // memory can stand for a file.
    EXPECT_EQ(testsupport::lireOctets(nom), octetsCalendrier(*c)); // the record alone, the calendar's shift

    const TFichierCalendrierScolaire relu(nom);
    ASSERT_NE(relu.calendrier(), nullptr);
    EXPECT_EQ(octetsCalendrier(*relu.calendrier()), octetsCalendrier(*c));
    const auto charge = TFichierCalendrierScolaire::chargeCalendrier(nom);
    EXPECT_EQ(octetsCalendrier(*charge), octetsCalendrier(*c));
    // lisCalendrier works on bytes already in memory; it must give the same calendar as the loader
    // that opens the file.
    EXPECT_EQ(octetsCalendrier(*TFichierCalendrierScolaire::lisCalendrier(testsupport::lireOctets(nom), nom)),
              octetsCalendrier(*c));

    // A save that cannot be done says so and leaves the previous file as it was.
    const QByteArray avant = testsupport::lireOctets(nom);
    // The target folder does not exist. The failure comes back as false, not as an exception, so
    // callers have to look at the result.
    EXPECT_FALSE(TFichierCalendrierScolaire(*c).sauve(dossier.chemin(QStringLiteral("absent/calendrier.hrx"))));
    c->ajouteJourFerie(QStringLiteral("Nouveau"), 1, 5, 2026, false);
    TFichierCalendrierScolaire nouveau(*c);
    ASSERT_TRUE(nouveau.sauve(nom));
    EXPECT_NE(testsupport::lireOctets(nom), avant);
    // One file in the folder means that neither the failed save nor the successful ones left a
    // temporary file beside the calendar.
    EXPECT_EQ(QDir(dossier.racine()).entryList(QDir::Files), QStringList{"2025_2026_zone_2_calendrier.hrx"});
}

TEST(FichierCalendrierScolaire, FichiersEndommagesRefuses)
{
    testsupport::DossierTemporaire dossier;
    // One period and one special day are enough for the damage table and keep its record positions
    // short and constant.
    auto petit = std::make_unique<TCalendrierScolaire>(
        TTypesCalendrierScolaire::tcsWeb, 3,
        TDatesClesCalendrierScolaire{d(28, 8, 2025), d(29, 8, 2025), d(1, 9, 2025), d(4, 7, 2026), d(10, 7, 2026)});
    petit->ajouteVacancesScolaires(QStringLiteral("Toussaint"), 18, 10, 2025, 3, 11, 2025, TDateDebutModifiable::non,
                                   TDateFinModifiable::non, TSupprimable::non);
    petit->ajouteJourFerie(QStringLiteral("Armistice"), 11, 11, 2025, false);
    const QStringList sain = enregistrements(octetsCalendrier(*petit), DECALAGE);
    // These two checks guard the positions used below: if the record's layout moves, the test
    // stops here instead of damaging the wrong fields. The period takes 13 records, so the next
    // list starts at 35 + 13 = 48.
    ASSERT_EQ(sain[35], QStringLiteral("TPeriodeVacances"));
    ASSERT_EQ(sain[48], QStringLiteral("TListeJoursParticuliers"));

    // Records: 3 kind, 4 zone, 5 first month, 6..14 supervision start (10 day, 11 month,
    // 12 year, 14 kind), 34 period count, 35..47 the period (39..41 its start), 49 day count.
    struct Cas
    {
        // Pairs of record position and replacement text; several are needed when no single value
        // is wrong, as for 30/02.
        QList<std::pair<int, QString>> changements;
        const char *quoi;
    };
    // For the extra special day announced, the end days that follow are records of the same class,
    // so checking class names is not enough to notice it. For the period count of 100000, the
    // announced number has to be refused against what the stream can hold.
    const Cas cas[] = {
        {{{3, "3"}}, "calendar kind out of range"},
        {{{4, "0"}}, "zone code 0"},
        {{{4, "19"}}, "zone code beyond the table"},
        {{{5, "0"}}, "first month 0"},
        {{{5, "13"}}, "first month 13"},
        {{{10, "32"}}, "day 32"},
        {{{10, "30"}, {11, "2"}}, "30/02"},
        {{{12, "0"}}, "year 0"},
        {{{14, "7"}}, "day kind out of range"},
        {{{14, "-1"}}, "negative day kind"},
        {{{39, "29"}, {40, "2"}, {41, "2025"}}, "period starting on 29/02/2025"},
        {{{40, "13"}}, "period start month 13"},
        {{{44, "2025x"}}, "year that is no number"},
        {{{34, "-1"}}, "negative period count"},
        {{{34, "100000"}}, "period count beyond the stream"},
        {{{49, "2"}}, "one special day too many announced"},
        {{{0, "TBarrette"}}, "record of another class"},
    };
    for (const Cas &k : cas) {
        // Each case starts again from the sound records, so damage from one case does not carry
        // over to the next.
        QStringList abime = sain;
        for (const auto &[indice, valeur] : k.changements)
            abime[indice] = valeur;
        const QString nom = dossier.chemin(QStringLiteral("abime.hrx"));
        testsupport::ecrireOctets(nom, fluxDeTextes(abime, DECALAGE));
        // The two ways in report differently: the file object swallows the error and holds a null
        // calendar, which callers must test, while the loader throws.
        EXPECT_EQ(TFichierCalendrierScolaire(nom).calendrier(), nullptr) << k.quoi;
        EXPECT_THROW(TFichierCalendrierScolaire::chargeCalendrier(nom), ECalendrierScolaireIllisible) << k.quoi;
    }

    struct CasFichier
    {
        QByteArray octets;
        const char *quoi;
    };
    // Here the content as a whole is wrong. The cut after 40 records falls inside the period,
    // which runs from 35 to 47. The second and third cases begin with a complete calendar, so the
    // reader also has to check that nothing follows it.
    const CasFichier fichiers[] = {
        {fluxDeTextes(sain.mid(0, 40), DECALAGE), "cut short"},
        {fluxDeTextes(sain + QStringList{"1"}, DECALAGE), "a record after the calendar"},
        {octetsCalendrier(*petit) + octetsCalendrier(*petit), "two calendars"},
        {fluxDeTextes(sain, 0), "another shift"},
        {QByteArray(), "empty file"},
        {QByteArray("<html>Erreur 500</html>"), "an error page"},
    };
    for (const CasFichier &k : fichiers) {
        const QString nom = dossier.chemin(QStringLiteral("abime.hrx"));
        testsupport::ecrireOctets(nom, k.octets);
        EXPECT_EQ(TFichierCalendrierScolaire(nom).calendrier(), nullptr) << k.quoi;
        EXPECT_THROW(TFichierCalendrierScolaire::chargeCalendrier(nom), ECalendrierScolaireIllisible) << k.quoi;
        // The in-memory reader has to refuse the same contents, since it receives bytes that did
        // not necessarily come from a file.
        EXPECT_THROW(TFichierCalendrierScolaire::lisCalendrier(k.octets, nom), ECalendrierScolaireIllisible) << k.quoi;
    }

    // A file that cannot be opened: the file object lets the failure through, the loader
    // reports the calendar unreadable.
    const QString absent = dossier.chemin(QStringLiteral("absent.hrx"));
    // The braces are needed: with parentheses, this statement would declare a variable named
    // "absent" instead of building an object from the path.
    EXPECT_THROW(TFichierCalendrierScolaire{absent}, zk::Exception);
    try {
        TFichierCalendrierScolaire::chargeCalendrier(absent);
        ADD_FAILURE() << "a missing file was read";
    } catch (const ECalendrierScolaireIllisible &e) {
        // The message carries the path exactly as it was passed in, so the user can tell which
        // file is meant.
        EXPECT_EQ(e.message(),
                  QStringLiteral("Le fichier \"%1\" ne contient pas de calendrier scolaire lisible.").arg(absent));
    }
}

TEST(CalendrierScolaire, LectureRateeLaisseLeCalendrierIntact)
{
    auto c = calendrier2025();
    // Taken before the failed Read, this is the reference for the final comparison.
    const QByteArray avant = octetsCalendrier(*c);
    QStringList abime = enregistrements(avant, DECALAGE);
    // In the nine records of the last key day, the fourth from the end is the month. Being so late
    // in the record, the error appears after the periods and special days have been read, when a
    // reader that stored values as it went would already have changed the calendar.
    abime[abime.size() - 4] = "13"; // the last supervision day in month 13
    zk::TReadFlowImpl flux(fluxDeTextes(abime, DECALAGE), DECALAGE);
    EXPECT_THROW(c->Read(flux), zk::Exception);
    // Identical bytes show that Read replaces the calendar's content as a whole or not at all, so
    // a caller may go on using the calendar after the exception.
    EXPECT_EQ(octetsCalendrier(*c), avant);
}
