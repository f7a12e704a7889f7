// The working-time figures: the contract formulas (exact to the minute, 32-bit floats and
// truncation), the weekly kernel's categories, the planning sums and the AED comparers.
#include "src/classes/calculs/CalculateurAssistant.h"
#include "src/classes/calculs/RoutinesZX81Noyau.h"
#include "src/classes/calculs/RoutinesZX81Planning.h"
#include "src/classes/calculs/TriAssistant.h"
#include "src/classes/modele/ObjetMetier.h"
#include "src/classes/readWrite/Barrette.h"
#include "src/classes/readWrite/BarretteExceptionnelle.h"
#include "src/classes/readWrite/Equipe.h"
#include "src/classes/readWrite/ParametresMetier.h"
#include "src/classes/readWrite/PlanningHebdomadaire.h"
#include "src/classes/readWrite/Surveillant.h"
#include "src/classes/readWrite/SurveillantInfosMininum.h"
#include "src/classes/readWrite/listes/ListeBarrettes.h"
#include "src/classes/readWrite/listes/ListeBarrettesExceptionnelles.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace thrx;
using zk::TJours;

// ---------------------------------------------------------------------------------------
// Contract formulas

namespace {

// Each row is one contract followed by the two figures expected from it, the weekly minutes and
// then the yearly ones. Rows are filled by position, so a new field or a swap between two integers
// still compiles and silently shifts the values. The first seven inputs, weeks apart, go to both
// contract functions; the number of weeks goes to the weekly one alone.
struct CasContrat
{
    // Becomes the last part of the generated test's name. GoogleTest accepts only letters, digits
    // and underscores there and requires the names to be unique, hence mi_tempsAuProrata with no
    // space or hyphen.
    const char *nom;
    int heures;
    int credit;
    int fractionnement;
    // A percentage of full time. At 50 the 200 h credit shrinks to 100 h, and with pro rata the 14
    // h of splitting shrink to 7 h.
    int quotite;
    // Used only as the divisor of the weekly figure. At 0 the expected weekly time is 0 while the
    // yearly 83580 stays as it was with 41 weeks.
    int semaines;
    // The credit is deducted only when this flag and the next one are both true. With either of
    // them false, 1607 h at full time gives 95580 minutes instead of 83580.
    bool enFormation;
    bool creditCompte;
    // Acts on the splitting hours alone. In the half-time row without it, f goes back to 840 but c
    // stays at 6000, so the year is 48180 - 840 - 6000 = 41340.
    bool auProrata;
    // Whole minutes, with the fraction dropped and not rounded: 83580 / 41 = 2038.5 gives 2038,
    // and 47760 / 39 = 1224.6 gives 1224.
    int hebdomadaire;
    int annuel;
};

// Worked by hand from the formulas, every step in 32-bit floats:
// a = hours x 60; f = splitting x 60, or splitting / 100 x share x 60 with pro rata;
// c = credit likewise (always prorated), only in training with the credit counted;
// year = Trunc((a - f) - c); week = Trunc(((a - f) - c) / weeks).
const CasContrat CAS_CONTRAT[] = {
    // 96420 - 840 - 12000 = 83580; / 41 = 2038.5
    {"defautEnFormation", 1607, 200, 14, 100, 41, true, true, true, 2038, 83580},
    // 96420 - 840 = 95580; / 41 = 2331.2
    {"defautHorsFormation", 1607, 200, 14, 100, 41, false, true, true, 2331, 95580},
    // the credit is deducted only when the contract counts it
    {"enFormationCreditNonCompte", 1607, 200, 14, 100, 41, true, false, true, 2331, 95580},
    // a = 48180, f = 0.14 x 50 x 60 = 420, c = 2 x 50 x 60 = 6000: 41760 / 39 = 1070.77
    {"mi_tempsAuProrata", 803, 200, 14, 50, 39, true, true, true, 1070, 41760},
    // f = 840 at full rate: 41340 / 39 = 1060 exactly
    {"mi_tempsSansProrata", 803, 200, 14, 50, 39, true, true, false, 1060, 41340},
    // 48180 - 420 = 47760; / 39 = 1224.6
    {"mi_tempsHorsFormation", 803, 200, 14, 50, 39, false, false, true, 1224, 47760},
    // a = 72300, f = 0.14 x 75 x 60 = 630, c = 2 x 75 x 60 = 9000: 62670 / 41 = 1528.5
    {"troisQuartsAuProrata", 1205, 200, 14, 75, 41, true, true, true, 1528, 62670},
    // 0.07f x 30 x 60 = 125.99999f: the year's 1200 - 125.99999 truncates to 1074, not 1073
    {"fractionnementInexact", 20, 0, 7, 30, 2, false, false, true, 537, 1074},
    // no worked week: no division, no weekly figure
    {"aucuneSemaine", 1607, 200, 14, 100, 0, true, true, true, 0, 83580},
};

// An empty fixture whose only job is to hand the rows to the parameterised test. Its instances are
// registered under the prefix Cas/, so the plain test further down can reuse the same suite name
// without the two kinds of test clashing.
class FormulesContrat : public ::testing::TestWithParam<CasContrat>
{};

} // namespace

TEST_P(FormulesContrat, MinutesDuesEtHebdomadaires)
{
    // A reference is enough, since GoogleTest keeps the parameter alive for the whole test.
    const CasContrat &c = GetParam();
    // The table stores plain flags while the functions take a separate type for each switch.
    // Converting them here, one by one, keeps the calls below readable and stops two neighbouring
    // switches from being exchanged unnoticed.
    const TFormation formation{c.enFormation};
    const TCreditFormation credit{c.creditCompte};
    const TProrata prorata{c.auProrata};
    // The yearly total is the difference before any division, so the number of weeks is not
    // passed. For defautHorsFormation it is 96420 - 840 = 95580.
    EXPECT_EQ(TObjetMetier::renvoieTotalHeuresContrat(c.heures, c.credit, c.fractionnement, c.quotite, formation,
                                                      credit, prorata),
              c.annuel);
    // The weeks sit between the share and the switches here, unlike in the yearly call. The two
    // results are checked separately because the weekly one divides the float difference, not the
    // truncated year.
    EXPECT_EQ(TObjetMetier::calculeHoraireHebdomadaireEnMinutes(c.heures, c.credit, c.fractionnement, c.quotite,
                                                                c.semaines, formation, credit, prorata),
              c.hebdomadaire);
}

// Produces one test per row, named like
// Cas/FormulesContrat.MinutesDuesEtHebdomadaires/aucuneSemaine. A failure therefore names the
// contract at fault instead of its index, and adding a row to the table is enough to add a test.
INSTANTIATE_TEST_SUITE_P(Cas, FormulesContrat, ::testing::ValuesIn(CAS_CONTRAT),
                         [](const auto &info) { return std::string(info.param.nom); });

// Takes each term of the contract formula alone, so that an error in the table above can be traced
// to hours, splitting, credit or nights. The float results are compared exactly and not with a
// tolerance, because a neighbouring float can fall on the other side of a whole minute once
// truncated.
TEST(FormulesContrat, ComposantesEnFlottants32Bits)
{
    // Hours become minutes and nothing else is applied: 1607 x 60 = 96420.
    EXPECT_EQ(TObjetMetier::renvoieTempsContratAnnuelEnMinutes(1607), 96420);
    // 7 h at 30 %: 0.07f x 30 = 2.0999999f, x 60 = 125.99999f; in double it would be 126.
    const float f = TObjetMetier::renvoieTempsFractionnementCongesEnMinutes(7, 30, true);
    // This literal is the largest 32-bit float below 126. A calculation done in double and
    // converted at the end would give 126 and fail here.
    EXPECT_EQ(f, 125.99999237060547f);
    // Shows why truncation has to wait for the end of the formula. Truncating this term first
    // would leave 125, and the 1200 minute contract would come to 1075 instead of the 1074
    // expected in the table.
    EXPECT_EQ(static_cast<int>(std::trunc(f)), 125);
    // Without pro rata the share of 30 has no effect: 7 x 60 = 420.
    EXPECT_EQ(TObjetMetier::renvoieTempsFractionnementCongesEnMinutes(7, 30, false), 420.0f);
    // At a full share, pro rata changes nothing: 14 / 100 x 100 x 60 = 840, the same as 14 x 60.
    EXPECT_EQ(TObjetMetier::renvoieTempsFractionnementCongesEnMinutes(14, 100, true), 840.0f);
    // The credit has no pro rata switch and follows the share: 200 / 100 x 50 x 60 = 6000.
    EXPECT_EQ(
        TObjetMetier::renvoieTempsCreditFormationEnMinutes(200, 50, TFormation::enFormation, TCreditFormation::compte),
        6000.0f);
    // Out of training the term is 0 even though the contract counts the credit.
    EXPECT_EQ(TObjetMetier::renvoieTempsCreditFormationEnMinutes(200, 50, TFormation::horsFormation,
                                                                 TCreditFormation::compte),
              0.0f);
    // The reverse case: in training, but with a contract that does not count the credit, the term
    // is 0 as well.
    EXPECT_EQ(TObjetMetier::renvoieTempsCreditFormationEnMinutes(200, 50, TFormation::enFormation,
                                                                 TCreditFormation::nonCompte),
              0.0f);
    // The three numbers are multiplied: 3 x 180 x 2 = 1080. The two checks that follow show that a
    // false last argument, or a zero first one, brings the result to 0.
    EXPECT_EQ(TObjetMetier::renvoieTempsPourNuitsEnMinutes(3, 180, 2, true), 1080);
    EXPECT_EQ(TObjetMetier::renvoieTempsPourNuitsEnMinutes(3, 180, 2, false), 0);
    EXPECT_EQ(TObjetMetier::renvoieTempsPourNuitsEnMinutes(0, 180, 2, true), 0);
    // Absurd hours from a damaged file saturate instead of overflowing.
    EXPECT_EQ(TObjetMetier::renvoieTempsContratAnnuelEnMinutes(std::numeric_limits<int>::max()),
              std::numeric_limits<int>::max());
    // The full yearly formula has to saturate too. As a 32-bit float the largest int becomes
    // 2147483648, one more than an int can hold, so converting it back without a limit would be
    // undefined behaviour. Credit and splitting are 0 here, so that no deduction brings the value
    // back into range.
    EXPECT_EQ(TObjetMetier::renvoieTotalHeuresContrat(std::numeric_limits<int>::max(), 0, 0, 100,
                                                      TFormation::horsFormation, TCreditFormation::nonCompte,
                                                      TProrata::auProrata),
              std::numeric_limits<int>::max());
}

namespace {

// Supplies the contract for the calculator, planning and comparer tests, over the 2025-2026 school
// year. Only the hours, share, weeks and training flag vary.
TDonneesContrat contrat(int heures, int quotite, int semaines, bool enFormation)
{
    // The credit is counted in each contract built here, so enFormation alone decides whether it
    // is deducted. Fields left out of the list keep the defaults of TDonneesContrat.
    return TDonneesContrat{.anneeScolaire = 2025,
                           .dateDebut = QDate(2025, 9, 1),
                           .dateFin = QDate(2026, 8, 31),
                           .quotite = quotite,
                           .nombreHeures = heures,
                           .nombreSemainesTravaillees = semaines,
                           .enFormation = enFormation,
                           .prendreEnCompteCreditFormation = true};
}

} // namespace

// Checks the layer above the formulas: hours, share, weeks and training come from the AED's
// current contract, while credit hours, splitting hours and the pro rata switch come from the
// business parameters. The figures match the rows of the contract table built from the same
// numbers. The order of the steps matters, since the contracts are modified in place towards the
// end.
TEST(CalculateurAssistant, ContratActuelEtParametresMetier)
{
    const TParametresMetier parametres; // 1607 h, 200 h credit, 14 h splitting, pro rata
    // Same inputs as the defautEnFormation row, hence 2038 minutes a week and 83580 a year.
    TSurveillant aed(TDonneesSurveillant{.nom = "Martin", .prenom = "Léa"}, contrat(1607, 100, 41, true));
    EXPECT_EQ(TCalculateurAssistant::renvoieHoraireHebdomadaireTheoriqueEnMinutes(aed, parametres), 2038);
    EXPECT_EQ(TCalculateurAssistant::renvoieNombreHeuresTotal(aed, parametres), 83580);

    // A copy, so that the original keeps its pro rata and the same half-time AED can be calculated
    // both ways.
    TParametresMetier sansProrata(parametres);
    sansProrata.setCalculerFractionnementDeCongesAuProrata(false);
    TSurveillant miTemps(TDonneesSurveillant{.nom = "Petit"}, contrat(803, 50, 39, true));
    // With pro rata the splitting is 420 minutes and 41760 / 39 gives 1070. Without it, on the
    // next line, the splitting is 840 minutes and 41340 / 39 gives 1060.
    EXPECT_EQ(TCalculateurAssistant::renvoieHoraireHebdomadaireTheoriqueEnMinutes(miTemps, parametres), 1070);
    EXPECT_EQ(TCalculateurAssistant::renvoieHoraireHebdomadaireTheoriqueEnMinutes(miTemps, sansProrata), 1060);

    // The business parameters' own credit switch is not an input.
    TParametresMetier sansCredit(parametres);
    // If this switch were read, the credit would no longer be deducted and the weekly time would
    // rise from 2038 to 2331. The contract's own flag is the one that decides.
    sansCredit.setTenirCompteCreditFormationCalculHoraires(false);
    EXPECT_EQ(TCalculateurAssistant::renvoieHoraireHebdomadaireTheoriqueEnMinutes(aed, sansCredit), 2038);

    // An imposed weekly time wins whatever the hours.
    aed.contratActuel()->setHoraireHebdomadaireAutomatique(false);
    // The imposed time is set together with the switch that turns the automatic calculation off.
    // Both go through the pointer to the AED's own contract, so later reads of aed see 1234 and
    // checks on the calculated time must come before this point.
    aed.contratActuel()->setHoraireHebdomadaireImpose(1234);
    EXPECT_EQ(TCalculateurAssistant::renvoieHoraireHebdomadaireTheoriqueEnMinutes(aed, parametres), 1234);
    // The imposed time replaces the weekly figure only. The yearly total still follows from the
    // hours of the contract.
    EXPECT_EQ(TCalculateurAssistant::renvoieNombreHeuresTotal(aed, parametres), 83580);

    // A contract without worked weeks gets no weekly figure.
    miTemps.contratActuel()->setNombreSemainesTravaillees(0);
    EXPECT_EQ(TCalculateurAssistant::renvoieHoraireHebdomadaireTheoriqueEnMinutes(miTemps, parametres), 0);
}

// ---------------------------------------------------------------------------------------
// The kernel

namespace {

// Two AEDs and two contracts are enough to show each filter at work: one pair is audited and the
// other must be left out. The identifiers are fixed by hand, as the kernel is given lists of bars
// and events and no team.
constexpr qint64 AED = 5;
constexpr qint64 AUTRE_AED = 6;
constexpr qint64 CONTRAT = 2;
constexpr qint64 AUTRE_CONTRAT = 3;
// A Monday, and the origin of the dates used below. Offsets 0 to 6 stay in the audited week, and 7
// is the first day of the next one.
const QDate LUNDI(2025, 9, 8);

// One week of the board: AED 5 under contract 2 in every category, plus bars and events
// that must not count (another AED, another contract, another week).
class NoyauAudit : public ::testing::Test
{
protected:
    // The two lists are the kernel's whole input besides the criteria. GoogleTest builds a new
    // fixture for each test, so a test may add bars without disturbing the others.
    TListeBarrettes barrettes;
    TListeBarrettesExceptionnelles evenements;

    // Adds a day bar on post 1. The defaults describe the audited case, a bar in contract for AED
    // 5 under contract 2 with coefficient 1, so a call spells out only what makes its bar
    // different.
    void jour(int decalage, int debut, int fin, float coefficient = 1.0f, bool horsContrat = false, qint64 aed = AED,
              qint64 contratId = CONTRAT)
    {
        barrettes.ajoute(std::make_unique<TBarrette>(TBarretteJourSemainier{.date = LUNDI.addDays(decalage),
                                                                            .aedId = aed,
                                                                            .contratId = contratId,
                                                                            .heureDebutEnMinutes = debut,
                                                                            .heureFinEnMinutes = fin,
                                                                            .posteId = 1,
                                                                            .coefficient = coefficient,
                                                                            .horsContrat = horsContrat}),
                         false);
    }
    // Adds an absence under the audited contract and returns the stored bar, so that a caller can
    // still change what the parameters do not cover, such as the out-of-contract flag.
    TBarrette *absence(int decalage, int debut, int fin, bool rattrapable,
                       TMotifAbsences motif = TMotifAbsences::tmaAutre, qint64 aed = AED)
    {
        // The list takes ownership of the bar, so the bar is fetched again by its identifier. The
        // pointer returned is borrowed and must not be deleted by the caller.
        const qint64 id = barrettes.ajoute(std::make_unique<TBarrette>(TBarretteAbsence{.date = LUNDI.addDays(decalage),
                                                                                        .aedId = aed,
                                                                                        .contratId = CONTRAT,
                                                                                        .heureDebutEnMinutes = debut,
                                                                                        .heureFinEnMinutes = fin,
                                                                                        .motif = motif,
                                                                                        .rattrapable = rattrapable}),
                                           false);
        return barrettes.objetParId(id);
    }
    // Adds either an exceptional opening or an exceptional event with its participants. The kernel
    // keeps these two kinds in separate fields, which is why the choice is a parameter.
    void evenement(bool ouverture, const QDate &date, int debut, int fin,
                   TListeInformationsAEDBarretteExceptionnelle participants, bool forfaitaire = false, int forfait = 0)
    {
        // The participants are moved into the data and must not be read from the parameter after
        // this.
        TDonneesBarretteExceptionnelle d{.date = date,
                                         .description = "Réunion",
                                         .heureDebut = debut,
                                         .heureFin = fin,
                                         .listeInformations = std::move(participants),
                                         .forfaitaire = forfaitaire,
                                         .valeurForfait = forfait};
        // The kind is settled by the factory called and not by a field of the data, so both kinds
        // share the same description.
        evenements.ajoute(ouverture ? TBarretteExceptionnelle::creeOuverture(d)
                                    : TBarretteExceptionnelle::creeEvenement(d, false),
                          true);
    }

    // Runs before each test of the fixture and rebuilds the same week. The durations are mostly
    // different from one another, so a bar placed in the wrong category changes a total in a
    // recognisable way. Changing one bar here means reworking the expected sums of the kernel
    // tests and of the sums by post.
    void SetUp() override
    {
        using I = TInformationAEDBarretteExceptionnelle;
        jour(0, 480, 600);                                                // 120 in contract
        jour(1, 480, 570, 1.5f);                                          // 90, counted 135
        jour(2, 600, 660, 1.0f, true);                                    // 60 out of contract
        // Left out while the contract filter is on. Once it is off, the day bars go from 255 to
        // 315.
        jour(3, 480, 540, 1.0f, false, AED, AUTRE_CONTRAT);               // another contract: 60
        jour(0, 480, 1000, 1.0f, false, AUTRE_AED);                       // another AED
        absence(3, 600, 630, false);                                      // 30 not recoverable
        absence(4, 600, 645, true);                                       // 45 recoverable
        // The recoverable flag is passed as true on purpose: the reason takes precedence, and the
        // 20 minutes join the 30 of the previous non-recoverable absence to make 50.
        absence(4, 700, 720, true, TMotifAbsences::tmaGreve);             // a strike is never recoverable: 20
        // The flag is set through the returned pointer, after the bar has entered the list. The
        // kernel reads it during the audit, so the 10 minutes land in the out-of-contract field.
        absence(4, 800, 810, false)->setHorsContrat(true);                // 10 out of contract
        absence(1, 600, 700, false, TMotifAbsences::tmaAutre, AUTRE_AED); // another AED's absence
        // The end is a smaller number than the start because the night runs past midnight, from
        // 1200 to 420 the next morning. The bar is created without an AED, who is placed on it
        // afterwards.
        const qint64 nuit = barrettes.ajoute(std::make_unique<TBarrette>(TBarretteNuitSemainier{
                                                 .date = LUNDI, .heureDebutEnMinutes = 1200, .heureFinEnMinutes = 420}),
                                             false);
        // Nights are not the kernel's: their time comes from the criteria.
        barrettes.objetParId(nuit)->positionneAED(TSurveillantInfosMinimum(AED, CONTRAT));

        // TTempsPresence::evenement makes the participant count for the duration of the opening
        // itself, 720 - 480 = 240, and the 0 that follows is not used as a time.
        evenement(true, LUNDI.addDays(2), 480, 720,
                  {I::Create(AED, CONTRAT, THorsContrat::non, TTempsPresence::evenement, 0)}); // opening 240
        // The event lasts 120 minutes but is a lump sum, so 90 are counted whatever its hours.
        evenement(false, LUNDI.addDays(4), 1000, 1120,
                  {I::Create(AED, CONTRAT, THorsContrat::non, TTempsPresence::evenement, 0)}, true, 90); // lump 90
        // TTempsPresence::particulier gives this participant a time of their own: 45 minutes
        // instead of the event's 120. The out-of-contract mark belongs to the participant, not to
        // the event.
        evenement(false, LUNDI.addDays(3), 1000, 1120,
                  {I::Create(AED, CONTRAT, THorsContrat::oui, TTempsPresence::particulier, 45)}); // own 45, out
        // Seven days after the Monday is just past the end of the week, which checks the upper
        // bound of the date filter.
        evenement(false, LUNDI.addDays(7), 1000, 1120,
                  {I::Create(AED, CONTRAT, THorsContrat::non, TTempsPresence::evenement, 0)}); // next week
        evenement(false, LUNDI.addDays(1), 1000, 1120,
                  {I::Create(AUTRE_AED, CONTRAT, THorsContrat::non, TTempsPresence::evenement, 0)});
    }

    // Criteria with each category on and both the AED and contract filters active. Tests start
    // from this and switch off what they study, so each difference in the results comes from the
    // lines they change.
    static TCriteresAuditTempsDeTravail toutCompter()
    {
        // The week is given by its Thursday, so the kernel has to work out the whole week from any
        // day inside it. The nights are given as counts with a price of 180 minutes: 2 in contract
        // make 360 and 1 out of contract makes 180.
        return TCriteresAuditTempsDeTravail{.aedID = AED,
                                            .contratID = CONTRAT,
                                            .filtrerSurContrat = true,
                                            .utiliserTempsDecompte = true,
                                            .internat = true,
                                            .forfaitNuitEnMinutes = 180,
                                            .nombreNuitsContrat = 2,
                                            .nombreNuitsHorsContrat = 1,
                                            .dateSemaine = LUNDI.addDays(3),
                                            .compterHorsContrat = true,
                                            .compterAbsencesNonRattrapables = true,
                                            .compterAbsencesRattrapables = true,
                                            .compterOuverturesExceptionnelles = true,
                                            .compterEvenementsExceptionnels = true,
                                            .compterNuits = true};
    }
};

} // namespace

// Runs the week with everything counted and compares the whole result in one go. A field left out
// of the expected value is still compared, with its default, so a category that spills into
// another one is caught.
TEST_F(NoyauAudit, ChaqueCategorieDansSonTotal)
{
    TResultatAuditTempsDeTravail r;
    // The events are passed by address because they are optional; another test passes a null
    // pointer.
    auditTempsDeTravail(barrettes, &evenements, toutCompter(), r);

    TResultatAuditTempsDeTravail attendu;
    // Recoverable absences are reported here but enter no total: the day's 305 below is 255 + 50,
    // without these 45 minutes.
    attendu.tempsBarrettesAbsencesRattrapables = 45;
    attendu.tempsBarrettesJour = 120 + 135;
    attendu.tempsBarrettesAbsencesNonRattrapables = 30 + 20;
    // Day bars and non-recoverable absences together: 255 + 50.
    attendu.tempsTotalEnJournee = 305;
    attendu.tempsBarrettesJourHorsContrat = 60;
    attendu.tempsBarrettesAbsencesNonRattrapablesHorsContrat = 10;
    // The same sum for the out-of-contract side: 60 + 10.
    attendu.tempsTotalEnJourneeHorsContrat = 70;
    attendu.tempsEvenementsExceptionnels = 90;
    attendu.tempsEvenementsExceptionnelsHorsContrat = 45;
    attendu.tempsOuverturesExceptionnelles = 240;
    attendu.tempsOuverturesExceptionnellesHorsContrat = 0;
    attendu.tempsNuits = 360;
    attendu.tempsNuitsHorsContrat = 180;
    // The grand total in contract is 995. It adds the day total and not its parts again, then
    // events, openings and nights.
    attendu.tempsTotal = 305 + 90 + 240 + 360;
    // Comes to 295. There was no out-of-contract opening, so only the day, the event and the night
    // contribute.
    attendu.tempsTotalHorsContrat = 70 + 45 + 180;
    attendu.nombreNuitsContrat = 2;
    attendu.nombreNuitsHorsContrat = 1;
    // The number of nights adds both sides, 2 + 1, whereas the times stay apart.
    attendu.nombreNuitsTotal = 3;
    attendu.forfaitNuitEnMinutes = 180;
    EXPECT_EQ(r, attendu);
}

// Removes criteria from the full set and checks what disappears and what must remain. The same
// result object is filled several times, so the kernel also has to start from zero on each call:
// added to the 210 of the first call, the 315 of the second would not match.
TEST_F(NoyauAudit, CriteresRestrictifs)
{
    // Amplitudes, nothing out of contract, no boarding: every out-of-contract field is 0
    // and the night counts are still copied.
    TCriteresAuditTempsDeTravail c = toutCompter();
    // With amplitudes the coefficient is ignored, so the bar at 1.5 is worth its 90 minutes and
    // not 135.
    c.utiliserTempsDecompte = false;
    c.compterHorsContrat = false;
    // Boarding off overrides compterNuits, which is still on in this copy: the nights' time falls
    // to 0 although their number is reported.
    c.internat = false;
    TResultatAuditTempsDeTravail r;
    auditTempsDeTravail(barrettes, &evenements, c, r);
    EXPECT_EQ(r.tempsBarrettesJour, 120 + 90);
    EXPECT_EQ(r.tempsBarrettesJourHorsContrat + r.tempsBarrettesAbsencesNonRattrapablesHorsContrat +
                  r.tempsTotalEnJourneeHorsContrat + r.tempsEvenementsExceptionnelsHorsContrat +
                  r.tempsOuverturesExceptionnellesHorsContrat + r.tempsNuitsHorsContrat + r.tempsTotalHorsContrat,
              0);
    EXPECT_EQ(r.tempsNuits, 0);
    EXPECT_EQ(r.nombreNuitsTotal, 3);
    // Makes 590. The out-of-contract time is dropped altogether and not moved into this total.
    EXPECT_EQ(r.tempsTotal, 210 + 50 + 90 + 240);

    // Without the contract filter the other contract's bar counts; with the day filter
    // only Tuesday's bar; without events only the bars.
    c = toutCompter();
    c.filtrerSurContrat = false;
    auditTempsDeTravail(barrettes, &evenements, c, r);
    // The bar under contract 3 joins the total with its 60 minutes. The other AED's bar stays out,
    // as that filter does not depend on the contract.
    EXPECT_EQ(r.tempsBarrettesJour, 255 + 60);
    c = toutCompter();
    c.filtrerSurJour = true;
    c.jour = TJours::tjourMardi;
    // A null list of events is accepted and means that there are none.
    auditTempsDeTravail(barrettes, nullptr, c, r);
    EXPECT_EQ(r.tempsBarrettesJour, 135);
    // The only absence on that Tuesday belongs to the other AED, so nothing is left of the 50
    // minutes of the week.
    EXPECT_EQ(r.tempsBarrettesAbsencesNonRattrapables, 0);
    EXPECT_EQ(r.tempsEvenementsExceptionnels + r.tempsOuverturesExceptionnelles, 0);

    // Categories switched off stay at 0 and leave the totals.
    c = toutCompter();
    // Day bars and exceptional events are the only categories left on, together with their
    // out-of-contract side.
    c.compterAbsencesNonRattrapables = false;
    c.compterAbsencesRattrapables = false;
    c.compterOuverturesExceptionnelles = false;
    c.compterNuits = false;
    auditTempsDeTravail(barrettes, &evenements, c, r);
    EXPECT_EQ(r.tempsBarrettesAbsencesRattrapables + r.tempsBarrettesAbsencesNonRattrapables, 0);
    EXPECT_EQ(r.tempsOuverturesExceptionnelles, 0);
    // Without absences, openings and nights, the total is 255 + 90 = 345. Out of contract the same
    // cut leaves 60 + 45 = 105, without the 10 minutes of absence and the 180 of the night.
    EXPECT_EQ(r.tempsTotal, 255 + 90);
    EXPECT_EQ(r.tempsTotalHorsContrat, 60 + 45);
}

// Audits the same week before and after adding absences for the other AED, one of each kind, and
// requires identical results. Comparing two audits instead of fixed figures keeps this test valid
// if the fixture's week changes.
TEST_F(NoyauAudit, AbsencesDUnAutreAEDSansEffet)
{
    TResultatAuditTempsDeTravail avant;
    auditTempsDeTravail(barrettes, &evenements, toutCompter(), avant);
    absence(2, 300, 400, false, TMotifAbsences::tmaAutre, AUTRE_AED);
    absence(2, 300, 400, true, TMotifAbsences::tmaAutre, AUTRE_AED);
    TResultatAuditTempsDeTravail apres;
    auditTempsDeTravail(barrettes, &evenements, toutCompter(), apres);
    EXPECT_EQ(avant, apres);
}

// A week counts as worked when its total is not 0. Four consecutive weeks are built, the second of
// them empty.
TEST(CompteursSemaines, SemainesTravailleesJusquA)
{
    TListeInfosHebdomadairesAuditSemainier semaines;
    for (int i = 0; i < 4; ++i) {
        TInfosHebdomadaireAuditSemainier s;
        s.dateSemaine = LUNDI.addDays(7 * i);
        // Only tempsTotal is filled in, as it is enough for the counters to recognise a worked
        // week.
        s.resultatAudit.tempsTotal = i == 1 ? 0 : 100;
        semaines.push_back(s);
    }
    EXPECT_EQ(renvoieNombreSemainesTravaillees(semaines), 3);
    // The limit falls on the empty second week, so only the first one counts.
    EXPECT_EQ(renvoieNombreSemainesTravailleesJusquA(semaines, LUNDI.addDays(7)), 1);
    // The limit is inclusive: the week that starts on the very day given is counted, which makes
    // the first and the third.
    EXPECT_EQ(renvoieNombreSemainesTravailleesJusquA(semaines, LUNDI.addDays(14)), 2);
    // The day before the first week leaves nothing to count.
    EXPECT_EQ(renvoieNombreSemainesTravailleesJusquA(semaines, LUNDI.addDays(-1)), 0);
}

// Adds the same audit three times to each accumulator. The four times 1, 2, 3 and 4 all differ, so
// two fields exchanged in the sum would show up as 3, 6, 9 and 12 in the wrong order.
TEST(TotauxAudit, AjouteEtNuits)
{
    TResultatAuditTempsDeTravail r;
    r.tempsBarrettesAbsencesRattrapables = 1;
    r.tempsBarrettesAbsencesNonRattrapables = 2;
    r.tempsEvenementsExceptionnels = 3;
    r.tempsOuverturesExceptionnelles = 4;
    // Deliberately not the sum of the fields above. The accumulator must take the audit's total as
    // it is: 3 x 100 = 300, and 3 x 50 = 150 out of contract.
    r.tempsTotal = 100;
    r.tempsBarrettesJourHorsContrat = 5;
    r.tempsTotalHorsContrat = 50;
    r.nombreNuitsContrat = 2;
    r.nombreNuitsHorsContrat = 1;
    TAuditTotaux t;
    TAuditTotauxHorsContrat h;
    for (int i = 0; i < 3; ++i) {
        // The nights' time is calculated here from the count and the price given, as the audit's
        // own tempsNuits was not filled in: 3 x 2 x 180 = 1080 in contract and 3 x 1 x 180 = 540
        // out of contract.
        t.ajoute(r, true, 180);
        h.ajoute(r, true, 180);
    }
    EXPECT_EQ(t, (TAuditTotaux{3, 6, 9, 12, 6, 1080, 300}));
    EXPECT_EQ(h, (TAuditTotauxHorsContrat{15, 0, 0, 0, 3, 540, 150}));
    TAuditTotaux sansInternat;
    // Without boarding neither the nights nor their time are added, even though the audit holds 2
    // nights.
    sansInternat.ajoute(r, false, 180);
    EXPECT_EQ(sansInternat.nombreTotalNuits + sansInternat.tempsTotalNuits, 0);
}

// Sums the day bars of one post, with or without a filter on the day and the AED. This function
// receives no contract, so the bar under contract 3 counts from the first check on. The fixture's
// absences and its night bar have no part in these sums.
TEST_F(NoyauAudit, TempsBarrettesJourPoste)
{
    jour(0, 700, 760, 2.0f, false, AED, CONTRAT); // same post, 60 counted 120
    // The day is passed but ignored when its filter is off: the AED's whole week adds up to 330,
    // without the 60 minutes out of contract.
    EXPECT_EQ(tempsBarrettesJourPoste(barrettes, TJours::tjourLundi, TInclureHorsContrat::non, 1, AED,
                                      TTempsUtilise::amplitude, TFiltrerSurJour::non),
              120 + 90 + 60 + 60);
    // Counted time applies the coefficients, 90 giving 135 and 60 giving 120, and the
    // out-of-contract bar is now included: 495.
    EXPECT_EQ(tempsBarrettesJourPoste(barrettes, TJours::tjourLundi, TInclureHorsContrat::oui, 1, AED,
                                      TTempsUtilise::tempsDecompte, TFiltrerSurJour::non),
              120 + 135 + 60 + 60 + 120);
    // Monday alone has the first bar and the one added by this test, for 240 counted minutes.
    EXPECT_EQ(tempsBarrettesJourPoste(barrettes, TJours::tjourLundi, TInclureHorsContrat::non, 1, AED,
                                      TTempsUtilise::tempsDecompte, TFiltrerSurJour::oui),
              120 + 120);
    // An AED of -1 means any AED, so the other one's bar of 1000 - 480 = 520 minutes is added to
    // Monday's 120 + 60.
    EXPECT_EQ(tempsBarrettesJourPoste(barrettes, TJours::tjourLundi, TInclureHorsContrat::non, 1, -1,
                                      TTempsUtilise::amplitude, TFiltrerSurJour::oui),
              120 + 60 + 520);
    // No bar of the week is on post 2, so the sum is 0 even with no filter on the day or the AED.
    EXPECT_EQ(tempsBarrettesJourPoste(barrettes, TJours::tjourLundi, TInclureHorsContrat::non, 2, -1,
                                      TTempsUtilise::amplitude, TFiltrerSurJour::non),
              0);
}

// ---------------------------------------------------------------------------------------
// Planning sums

TEST(SommesPlanning, JourSemaineNuitsEtEquipe)
{
    // Only Monday and Tuesday nights are opened, and they are the two nights on which AEDs are
    // placed further down.
    TNuitsSemaine nuits;
    nuits[TJours::tjourLundi] = true;
    nuits[TJours::tjourMardi] = true;
    TPlanningHebdomadaire planning(nuits, "Rentrée", "", TGranularites::ttg5Minutes);
    TEquipe equipe;
    // The team owns its members and returns a pointer to each. Their identifiers are what links
    // them to the bars and nights of the planning.
    TSurveillant *a = equipe.ajouteSurveillant(TDonneesSurveillant{.nom = "A"}, contrat(1607, 100, 41, false));
    TSurveillant *b = equipe.ajouteSurveillant(TDonneesSurveillant{.nom = "B"}, contrat(1607, 100, 41, false));
    TSurveillant *inactif = equipe.ajouteSurveillant(TDonneesSurveillant{.nom = "C"}, contrat(1607, 100, 41, false));
    // The third AED stays in the team but is inactive. The bar and the night given to them below
    // must be missing from the team's total.
    equipe.desactive(inactif->id());
    // Adds a day bar on post 1 to the planning. Inside this function b is the bar and hides the
    // AED of the same name outside.
    auto ajoute = [&](TJours j, qint64 aed, qint64 contratId, int debut, int fin, float coef) {
        TBarretteJourPlanning b{.jour = j, .aedId = aed, .contratId = contratId, .posteId = 1};
        b.heureDebutEnMinutes = debut;
        b.heureFinEnMinutes = fin;
        b.coefficient = coef;
        planning.listeDesBarrettes().ajoute(std::make_unique<TBarrette>(b), false);
    };
    ajoute(TJours::tjourLundi, a->id(), 1, 480, 600, 1.0f);
    // 45 x 1.5 is 67.5, and the half minute is dropped.
    ajoute(TJours::tjourMardi, a->id(), 99, 480, 525, 1.5f); // any contract counts: 45, counted 67
    ajoute(TJours::tjourMardi, b->id(), 1, 600, 660, 1.0f);
    ajoute(TJours::tjourMardi, inactif->id(), 1, 600, 660, 1.0f);
    planning.positionneAEDSurNuit(TJours::tjourLundi, a->id(), false);
    planning.positionneAEDSurNuit(TJours::tjourMardi, a->id(), false);
    // A second person on the same Tuesday night. Each of them is placed separately, so the first
    // AED's two nights are not affected.
    planning.positionneAEDSurNuit(TJours::tjourMardi, inactif->id(), false);
    const TParametresMetier parametres; // 180 min a night

    // Both bars at their real length: 120 + 45. With the coefficient, on the next line, this
    // becomes 120 + 67 = 187.
    EXPECT_EQ(tempsTravailHebdomadairePlanning(planning, TTempsUtilise::amplitude, a->id()), 165);
    EXPECT_EQ(tempsTravailHebdomadairePlanning(planning, TTempsUtilise::tempsDecompte, a->id()), 187);
    EXPECT_EQ(tempsTravailJournalierPlanning(planning, TJours::tjourMardi, TTempsUtilise::tempsDecompte, a->id()), 67);
    // Adds the AED's two nights at 180 minutes each. With the flag set to false, the next check
    // finds the 187 minutes of the days alone.
    EXPECT_EQ(
        tempsTravailHebdomadaireAvecNuitsPlanning(planning, TTempsUtilise::tempsDecompte, true, a->id(), parametres),
        187 + 360);
    EXPECT_EQ(
        tempsTravailHebdomadaireAvecNuitsPlanning(planning, TTempsUtilise::tempsDecompte, false, a->id(), parametres),
        187);
    // The whole team comes to 607: the first AED's days and nights, then 60 minutes for the
    // second, who has no night. The inactive AED's 60 minutes and night are left out.
    EXPECT_EQ(tempsTravailHebdomadaireEquipePlanning(planning, equipe, TTempsUtilise::tempsDecompte, true, parametres),
              187 + 360 + 60);
}

// ---------------------------------------------------------------------------------------
// Comparers

TEST(TriAssistant, ComparateursCroissants)
{
    // The comparers return -1, 0 or 1 in ascending order. The two AEDs are chosen so that the
    // criteria disagree: she comes first by name, share and hours but last by short name and
    // experience, so a comparer that read the wrong field would often give the wrong sign.
    const TParametresMetier parametres;
    // The name starts with a lower-case accented letter on purpose. A comparison by character code
    // would put it after the F of Fabre.
    TSurveillant femme(
        TDonneesSurveillant{
            .femme = true, .nom = "élodie", .prenom = "Zoé", .diminutif = "Zed", .anneesExperience = 3, .cdi = false},
        contrat(803, 50, 39, false));
    TSurveillant homme(
        TDonneesSurveillant{
            .femme = false, .nom = "Fabre", .prenom = "Alain", .diminutif = "Al", .anneesExperience = 1, .cdi = true},
        contrat(1607, 100, 41, true));
    // "ÉLODIE ZOÉ" before "FABRE ALAIN" in French order; by short names "AL" before "ZED".
    EXPECT_EQ(TTriAssistant::compareNomPrenom(femme, homme, false), -1);
    EXPECT_EQ(TTriAssistant::compareNomPrenom(femme, homme, true), 1);
    // An AED compared with themselves gives 0, which a sort needs to treat equals consistently.
    EXPECT_EQ(TTriAssistant::compareNomPrenom(femme, femme, true), 0);
    // Women come before men, and the next line checks that exchanging the arguments reverses the
    // sign.
    EXPECT_EQ(TTriAssistant::compareSexe(femme, homme), -1);
    EXPECT_EQ(TTriAssistant::compareSexe(homme, femme), 1);
    EXPECT_EQ(TTriAssistant::compareQuotites(femme, homme), -1);
    EXPECT_EQ(TTriAssistant::compareHeuresDeContrat(homme, femme), 1);
    // 1224 min against 2038 min
    EXPECT_EQ(TTriAssistant::compareHoraireHebdomadaire(femme, homme, parametres), -1);
    EXPECT_EQ(TTriAssistant::compareAnneesExperience(femme, homme), 1);
    // For yes-or-no criteria false sorts before true. The same rule puts the AED in training after
    // the other one in the last check.
    EXPECT_EQ(TTriAssistant::compareEnCDI(femme, homme), -1);
    EXPECT_EQ(TTriAssistant::compareEnCDI(homme, homme), 0);
    EXPECT_EQ(TTriAssistant::compareEnFormation(homme, femme), 1);
}
