// Daily ranges, time-axis steps and the week organisation with its record, file and
// HTML summary.
#include "src/classes/readWrite/OrganisationSemaine.h"
#include "src/classes/modele/GranulariteAssistant.h"
#include "src/classes/readWrite/PlageHoraireQuotidienne.h"

#include "EnregistrementsTexte.h"
#include "tests/support/TestSupport.h"

#include "zk/src/classes/ErreursFlux.h"

#include <gtest/gtest.h>

using namespace thrx;
using namespace testmodele;
using zk::TJours;

namespace {

// Bounds are minutes since midnight. The range comes back as a unique_ptr because that is what
// fixePlageHoraire is given, so the organisation can take it over without a copy.
std::unique_ptr<TPlageHoraireQuotidienne> plage(TJours aJour, int aDebut, int aFin)
{
    return std::make_unique<TPlageHoraireQuotidienne>(aJour, aDebut, aFin);
}

// Monday to Friday worked, each with the given range.
std::unique_ptr<TOrganisationSemaine> semaine(int aDebut, int aFin)
{
    // No call to setTravaille is needed: a new organisation already has Monday to Friday worked,
    // which the flags in EnregistrementSansInternat spell out. Tests that want another week change
    // the flags afterwards.
    auto o = std::make_unique<TOrganisationSemaine>();
    // The weekday goes in twice, once as the organisation's slot and once inside the range, and
    // the two must agree.
    for (TJours j :
         {TJours::tjourLundi, TJours::tjourMardi, TJours::tjourMercredi, TJours::tjourJeudi, TJours::tjourVendredi})
        o->fixePlageHoraire(j, plage(j, aDebut, aFin));
    return o;
}

} // namespace

// The range runs from 485 (8h05) to 1050 (17h30), and the expectations below all derive from these
// two figures.
TEST(PlageHoraireQuotidienne, TextesEtTests)
{
    const TPlageHoraireQuotidienne p(TJours::tjourMardi, 8 * 60 + 5, 17 * 60 + 30);
    // Minutes are padded to two digits but hours are not, hence "8h05" and not "08h05" or "8h5".
    EXPECT_EQ(p.chaine(), QStringLiteral("8h05 à 17h30"));
    EXPECT_EQ(p.etendue(), 565);
    EXPECT_EQ(p.heuresDebut(), 8);
    EXPECT_EQ(p.minutesDebut(), 5);
    // Both ends belong to the range: 485 and 1050 are inside, and 1051 is the first minute
    // outside.
    EXPECT_TRUE(p.contient(485));
    EXPECT_TRUE(p.contient(1050));
    EXPECT_FALSE(p.contient(1051));
    // The argument is an offset from the start of the range, not a time of day: 485 + 55 = 540,
    // which is 9:00. Zero minutes are left out of the text.
    EXPECT_EQ(p.renvoieHeureFormatee(55), QStringLiteral("9h"));
    // Times convert to fractions of a day, so 720 of 1440 minutes is 0.5. An end at midnight must
    // give 1.0; wrapping round to 0.0 would put it before the start.
    EXPECT_DOUBLE_EQ(TPlageHoraireQuotidienne(TJours::tjourLundi, 720, 1440).renvoieDebutEnTDateTime(), 0.5);
    EXPECT_DOUBLE_EQ(TPlageHoraireQuotidienne(TJours::tjourLundi, 720, 1440).renvoieFinEnTDateTime(), 1.0);
}

TEST(PlageHoraireQuotidienne, EnregistrementEtLectureValidee)
{
    const TPlageHoraireQuotidienne p(TJours::tjourVendredi, 450, 1080);
    // After the signature, version and tag come the weekday as an index from Monday = 0, so Friday
    // is 4, then the start and the end in minutes.
    EXPECT_EQ(enregistrements(p), QStringList({"TPlageHoraireQuotidienne", "1", "0", "4", "450", "1080"}));
    const auto lu = relit<TPlageHoraireQuotidienne>(ecritEnMemoire(p));
    EXPECT_EQ(lu.jour(), TJours::tjourVendredi);
    EXPECT_EQ(lu.heureDebutEnMinutes(), 450);
    EXPECT_EQ(lu.heureFinEnMinutes(), 1080);

    // Each row spoils a single value of an otherwise valid record, so a refusal can only come from
    // that value: the weekday must lie in 0..6, the start cannot be negative and the end cannot
    // pass 1440.
    const QStringList mauvais[] = {
        {"TPlageHoraireQuotidienne", "1", "0", "7", "450", "1080"}, // no eighth weekday
        {"TPlageHoraireQuotidienne", "1", "0", "-1", "450", "1080"},
        {"TPlageHoraireQuotidienne", "1", "0", "0", "-10", "1080"},
        {"TPlageHoraireQuotidienne", "1", "0", "0", "450", "1441"},
    };
    for (const QStringList &textes : mauvais)
        EXPECT_THROW(relit<TPlageHoraireQuotidienne>(fluxDeTextes(textes)), zk::EErreurLectureFlux)
            << textes.join(',').toStdString();
    // The whole day is a valid range.
    EXPECT_NO_THROW(
        relit<TPlageHoraireQuotidienne>(fluxDeTextes({"TPlageHoraireQuotidienne", "1", "0", "6", "0", "1440"})));
}

TEST(Granularites, Assistant)
{
    EXPECT_EQ(TGranulariteAssistant::renvoieNombreGranularites(), 9);
    // A started division counts as a whole one: 70 minutes in steps of 15 is 4.67, so 5, while 60
    // divides exactly and stays at 4.
    EXPECT_EQ(TGranulariteAssistant::renvoieNombreDivisions(70, TGranularites::ttg15Minutes), 5);
    EXPECT_EQ(TGranulariteAssistant::renvoieNombreDivisions(60, TGranularites::ttg15Minutes), 4);
    EXPECT_EQ(TGranulariteAssistant::renvoieMinutes(TGranularites::ttg45minutes), 45);
    // A value outside the nine steps falls back to one minute instead of failing, so a caller that
    // divides by the result never meets zero here.
    EXPECT_EQ(TGranulariteAssistant::renvoieMinutes(static_cast<TGranularites>(12)), 1);
    const QStringList libelles = TGranulariteAssistant::renvoieLibelles();
    // Fatal on purpose, since the lines below index the list up to 8.
    ASSERT_EQ(libelles.size(), 9);
    EXPECT_EQ(libelles[0], QStringLiteral("Chaque minute"));
    EXPECT_EQ(libelles[8], QStringLiteral("Toutes les 60 minutes"));
    // Moving past either end of the scale stays on the end step instead of wrapping round: before
    // 1 minute is 1 minute, after 60 is 60.
    EXPECT_EQ(TGranulariteAssistant::renvoieGranularitePrecedente(TGranularites::ttg1Minute),
              TGranularites::ttg1Minute);
    EXPECT_EQ(TGranulariteAssistant::renvoieGranulariteSuivante(TGranularites::ttg60Minutes),
              TGranularites::ttg60Minutes);
    EXPECT_EQ(TGranulariteAssistant::renvoieGranulariteSuivante(TGranularites::ttg5Minutes),
              TGranularites::ttg10Minutes);
    EXPECT_TRUE(TGranulariteAssistant::estDerniereGranularite(TGranularites::ttg60Minutes));
}

// The step is chosen so that the bounds of the ranges fall on graduations, which is why the
// minutes past the hour decide the result.
TEST(OrganisationSemaine, GraduationOptimale)
{
    struct Cas
    {
        int debut;
        int minutesAttendues;
    };
    // In each row the expected step divides the minutes of the start: 12 gives 2, 25 gives 5, 7
    // leaves only 1. On the hour the answer is 15 and not the coarsest step, and 40 gives 20
    // because 15 does not divide it.
    const Cas cas[] = {
        {8 * 60, 15},      {8 * 60 + 20, 20}, {8 * 60 + 7, 1},  {8 * 60 + 30, 15}, {8 * 60 + 40, 20},
        {8 * 60 + 10, 10}, {8 * 60 + 45, 15}, {8 * 60 + 25, 5}, {8 * 60 + 12, 2},  {8 * 60 + 50, 10},
    };
    for (const Cas &c : cas) {
        // A fresh organisation per case keeps Tuesday as the only day with a range, so the other
        // days cannot influence the step.
        TOrganisationSemaine o;
        o.fixePlageHoraire(TJours::tjourMardi, plage(TJours::tjourMardi, c.debut, 17 * 60));
        EXPECT_EQ(TGranulariteAssistant::renvoieMinutes(o.renvoieGraduationOptimale()), c.minutesAttendues) << c.debut;
    }

    // Every day must suit: 8:00 and 8:20 together leave 10 minutes.
    auto o = semaine(8 * 60, 17 * 60);
    // This replaces the range that semaine() gave to Wednesday. Taken alone, a start at 8:00 gave
    // 15 and one at 8:20 gave 20 in the table above; the mixture gives neither.
    o->fixePlageHoraire(TJours::tjourMercredi, plage(TJours::tjourMercredi, 8 * 60 + 20, 12 * 60));
    EXPECT_EQ(o->renvoieGraduationOptimale(), TGranularites::ttg10Minutes);
}

TEST(OrganisationSemaine, SansPlageHoraireFenetreEntiere)
{
    // No range anywhere: the coarsest step and the whole day, never an inverted window.
    const TOrganisationSemaine o;
    EXPECT_EQ(o.renvoieGraduationOptimale(), TGranularites::ttg60Minutes);
    EXPECT_EQ(o.renvoiePlusPetiteHeureDebut(), 0);
    EXPECT_EQ(o.renvoiePlusGrandeHeureFin(), 1440);

    // The window is the widest over all the days: Thursday opens at 7:30 (450) and closes at 18:00
    // (1080), so it moves both bounds although the other four days agree on 8:00 to 17:00.
    auto s = semaine(8 * 60, 17 * 60);
    s->fixePlageHoraire(TJours::tjourJeudi, plage(TJours::tjourJeudi, 7 * 60 + 30, 18 * 60));
    EXPECT_EQ(s->renvoiePlusPetiteHeureDebut(), 450);
    EXPECT_EQ(s->renvoiePlusGrandeHeureFin(), 1080);
}

// A day is active when it is worked or, with boarding on, when a night starts on its evening. Here
// Monday loses its place and Sunday gains one through its night alone.
TEST(OrganisationSemaine, JoursActifsEtNuits)
{
    TOrganisationSemaine o;
    o.setTravaille(TJours::tjourLundi, false);
    o.setInternat(true);
    o.setNuitInternat(TJours::tjourDimanche, true);
    o.setNuitInternat(TJours::tjourMardi, true);
    // The properties do not rebuild the active days.
    EXPECT_EQ(o.renvoieNombreDeJoursActifs(), 5);
    // Needed after any change to the flags, because the list of active days is computed once and
    // then kept.
    o.calculeJoursActifs();
    // The count is 5 before and after the rebuild, so it proves nothing by itself; the indexed
    // checks below show that the contents changed.
    EXPECT_EQ(o.renvoieNombreDeJoursActifs(), 5); // Tuesday..Friday and Sunday
    EXPECT_EQ(o.renvoieJourActif(0), TJours::tjourMardi);
    EXPECT_EQ(o.renvoieJourActif(4), TJours::tjourDimanche);
    // Valid positions run from 0 to 4 here; one past the end and a negative index both throw.
    EXPECT_THROW(o.renvoieJourActif(5), zk::Exception);
    EXPECT_THROW(o.renvoieJourActif(-1), zk::Exception);
    EXPECT_EQ(o.renvoiePremierJourTravaille(), TJours::tjourMardi);
    // The previous night wraps round the week: the one before Monday is Sunday's. The one before
    // Tuesday would be Monday's, which is not set.
    EXPECT_TRUE(o.nuitPrecedenteInternat(TJours::tjourLundi));
    EXPECT_FALSE(o.nuitPrecedenteInternat(TJours::tjourMardi));
    EXPECT_EQ(o.renvoieNombreDeNuits(), 2);
    EXPECT_EQ(o.renvoieListeNomsJoursActifs(), QStringList({"Mardi", "Mercredi", "Jeudi", "Vendredi", "Dimanche"}));
    const TNuitsSemaine nuits = o.renvoieNuitsSemaine();
    EXPECT_TRUE(nuits[TJours::tjourDimanche]);
    EXPECT_FALSE(nuits[TJours::tjourLundi]);
    // Switching boarding off hides the nights, whatever the flags of the single days say.
    o.setInternat(false);
    EXPECT_EQ(o.renvoieNuitsSemaine(), TNuitsSemaine());
}

TEST(OrganisationSemaine, EnregistrementSansInternat)
{
    TOrganisationSemaine o;
    o.fixePlageHoraire(TJours::tjourLundi, plage(TJours::tjourLundi, 480, 1020));
    o.setNuitInternat(TJours::tjourLundi, true); // not written without boarding
    // After the three header values come seven worked flags from Monday to Sunday and the boarding
    // flag. Then each weekday has a presence flag, followed by the nested range record when it is
    // "-1". Only Monday has a range, so six "0" close the list.
    const QStringList attendu = {"TOrganisationSemaine",
                                 "1",
                                 "0",
                                 "-1",
                                 "-1",
                                 "-1",
                                 "-1",
                                 "-1",
                                 "0",
                                 "0", // worked days
                                 "0", // internat
                                 "-1",
                                 "TPlageHoraireQuotidienne",
                                 "1",
                                 "0",
                                 "0",
                                 "480",
                                 "1020",
                                 "0",
                                 "0",
                                 "0",
                                 "0",
                                 "0",
                                 "0"};
    EXPECT_EQ(enregistrements(o), attendu);
    const auto lu = relit<TOrganisationSemaine>(ecritEnMemoire(o));
    // The night set on Monday is lost on the way, because nothing in the record carries it.
    EXPECT_FALSE(lu.nuitInternat(TJours::tjourLundi));
    EXPECT_EQ(lu.renvoieNombreDeNuits(), 0);
    // Fatal, because the next line dereferences the pointer; a day without a range reads back as
    // null.
    ASSERT_NE(lu.renvoiePlageHoraire(TJours::tjourLundi), nullptr);
    EXPECT_EQ(lu.renvoiePlageHoraire(TJours::tjourLundi)->heureFinEnMinutes(), 1020);
    EXPECT_EQ(lu.renvoiePlageHoraire(TJours::tjourMardi), nullptr);
}

TEST(OrganisationSemaine, AllerRetourAvecInternatEtCopie)
{
    auto o = semaine(480, 1020);
    o->setTravaille(TJours::tjourSamedi, true);
    o->fixePlageHoraire(TJours::tjourSamedi, plage(TJours::tjourSamedi, 480, 720));
    o->setTravaille(TJours::tjourVendredi, false); // its range stays, but a copy drops it
    o->setInternat(true);
    o->setNuitInternat(TJours::tjourMercredi, true);
    o->setNuitInternat(TJours::tjourDimanche, true);

    const QStringList textes = enregistrements(*o);
    // The slices below reach index 17: 3 header values, 7 worked flags, the boarding flag and 7
    // night flags make 18.
    ASSERT_GE(textes.size(), 18);
    // Friday reads "0" and Saturday "-1" after the two changes above; the eighth value is the
    // boarding flag.
    EXPECT_EQ(textes.mid(3, 8), QStringList({"-1", "-1", "-1", "-1", "0", "-1", "0", "-1"}));
    // With boarding on, the night flags sit between the boarding flag and the ranges. Wednesday
    // and Sunday are the third and seventh.
    EXPECT_EQ(textes.mid(11, 7), QStringList({"0", "0", "-1", "0", "0", "0", "-1"}));

    const auto lu = relit<TOrganisationSemaine>(ecritEnMemoire(*o));
    EXPECT_EQ(enregistrements(lu), textes);
    EXPECT_TRUE(lu.nuitInternat(TJours::tjourDimanche));
    // The six are Monday to Thursday, Saturday, and Sunday through its night. Reading must rebuild
    // the active days itself, as nobody calls calculeJoursActifs on this object.
    EXPECT_EQ(lu.renvoieNombreDeJoursActifs(), 6); // Friday is neither worked nor opens a night

    // Copying differs from storing: the record keeps Friday's range, while the copy keeps ranges
    // for worked days only.
    const TOrganisationSemaine copie(*o);
    EXPECT_EQ(copie.renvoiePlageHoraire(TJours::tjourVendredi), nullptr);
    ASSERT_NE(copie.renvoiePlageHoraire(TJours::tjourSamedi), nullptr);
    EXPECT_EQ(copie.renvoiePlageHoraire(TJours::tjourSamedi)->heureFinEnMinutes(), 720);
    EXPECT_TRUE(copie.nuitInternat(TJours::tjourMercredi));

    // Without boarding the nights are not copied.
    o->setInternat(false);
    const TOrganisationSemaine sansInternat(*o);
    EXPECT_EQ(sansInternat.renvoieNombreDeNuits(), 0);
}

TEST(OrganisationSemaine, FichierOrganisation)
{
    testsupport::DossierTemporaire dossier;
    const QString fichier = dossier.chemin(QStringLiteral("semaine.hrxorganisation"));
    auto o = semaine(450, 1050);
    o->setInternat(true);
    o->setNuitInternat(TJours::tjourLundi, true);
    ASSERT_TRUE(o->sauver(fichier));

    TOrganisationSemaine lu;
    ASSERT_TRUE(lu.charger(fichier));
    EXPECT_EQ(enregistrements(lu), enregistrements(*o));
    // Monday is already worked, so its night adds no sixth day.
    EXPECT_EQ(lu.renvoieNombreDeJoursActifs(), 5);

    // A damaged file is refused and the organisation stays as it was.
    QByteArray octets = testsupport::lireOctets(fichier);
    // Half the bytes leave a file that starts correctly and then breaks off, so the failure comes
    // only once reading is under way.
    testsupport::ecrireOctets(fichier, octets.left(octets.size() / 2));
    TOrganisationSemaine intacte;
    // A damaged file is reported by the return value; charger lets no exception out here.
    EXPECT_FALSE(intacte.charger(fichier));
    EXPECT_EQ(enregistrements(intacte), enregistrements(TOrganisationSemaine()));
}

TEST(OrganisationSemaine, ResumeHTML)
{
    auto o = semaine(480, 1020);
    o->setTravaille(TJours::tjourMardi, false);
    o->setInternat(true);
    o->setNuitInternat(TJours::tjourLundi, true);
    o->setNuitInternat(TJours::tjourJeudi, true);
    // The setters above leave the active days stale, and Tuesday would still count among them.
    o->calculeJoursActifs();
    const QStringList html = o->toHTML();
    ASSERT_FALSE(html.isEmpty());
    EXPECT_EQ(html.first(), QStringLiteral("<table>"));
    // 1020 - 480 = 540 minutes, shown as 9h. Searching a string list compares whole elements, so
    // the entire row must be one entry.
    EXPECT_TRUE(html.contains(QStringLiteral("<td class=\"col1\">Lundi</td><td class=\"col2\">8h à 17h</td>"
                                             "<td class=\"col3\">soit une étendue de 9h</td>")));
    // Tuesday is not worked and has no night: no row, although its range is there.
    EXPECT_FALSE(html.join(QString()).contains(QStringLiteral("Mardi")));
    const int debut = html.indexOf(QStringLiteral("Un internat avec 2 nuits\u00A0:"));
    // At least 1 and not 0, because the next check also reads the entry before this one.
    ASSERT_GE(debut, 1);
    // The slice runs to the end of the list, so it also proves that nothing follows the nights.
    EXPECT_EQ(html.mid(debut - 1), QStringList({"<br>", "Un internat avec 2 nuits\u00A0:", "<br>", "<ul>",
                                                "<li> nuit du lundi", "<li> nuit du jeudi", "</ul>"}));

    o->setNuitInternat(TJours::tjourJeudi, false);
    // The singular wording ends with a space after the colon, and the match on whole elements
    // needs it.
    EXPECT_TRUE(o->toHTML().contains(QStringLiteral("Un internat avec 1 seule nuit\u00A0: ")));
    o->setNuitInternat(TJours::tjourLundi, false);
    // Boarding without a single night adds nothing after the table, whereas no boarding at all
    // still ends with a line break.
    EXPECT_EQ(o->toHTML().last(), QStringLiteral("</table>"));
    o->setInternat(false);
    EXPECT_EQ(o->toHTML().last(), QStringLiteral("<br>"));

    const QStringList css = TOrganisationSemaine::CSS();
    ASSERT_EQ(css.size(), 6);
    EXPECT_EQ(css[3], QStringLiteral(".col1 { width : 100px;}"));
}
