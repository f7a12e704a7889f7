// Time bars: kinds, participants, time tests, copy and clone, the stored record.
#include "EnregistrementsTexte.h"

#include "src/classes/readWrite/Barrette.h"
#include "src/classes/readWrite/BarretteAssistant.h"
#include "src/classes/readWrite/Surveillant.h"
#include "src/classes/readWrite/SurveillantInfosMininum.h"
#include "zk/src/Exception.h"
#include "zk/src/classes/ErreursFlux.h"

#include <gtest/gtest.h>

using namespace thrx;
using zk::TJours;

namespace {

// This date must stay a Saturday, because tests below expect the weekday derived from it.
const QDate SAMEDI(2024, 9, 7);

// Builds a day bar of the weekly planning: it has a weekday instead of a date, and one
// participant, AED 5 under contract 9. Tests below rely on these values, so changing them here
// breaks expectations written elsewhere.
TBarrette jourPlanning(int debut, int fin, float coefficient = 1.0f)
{
    return TBarrette(TBarretteJourPlanning{.jour = TJours::tjourMardi,
                                           .aedId = 5,
                                           .contratId = 9,
                                           .posteId = 3,
                                           .heureDebutEnMinutes = debut,
                                           .heureFinEnMinutes = fin,
                                           .coefficient = coefficient,
                                           .remarque = QStringLiteral("r")});
}

// Reads one bar back from its bytes and lets an exception of the reading constructor reach the
// caller.
std::unique_ptr<TBarrette> relitBarrette(const QByteArray &octets)
{
    zk::TReadFlowImpl flux(octets, 7);
    return std::make_unique<TBarrette>(flux);
}

// Every field and participant of two bars, compared one by one.
void attendEgales(const TBarrette &a, const TBarrette &b)
{
    EXPECT_EQ(a.id(), b.id());
    EXPECT_EQ(a.tag(), b.tag());
    EXPECT_EQ(a.barretteSemainier(), b.barretteSemainier());
    EXPECT_EQ(a.typeBarrette(), b.typeBarrette());
    EXPECT_EQ(a.motif(), b.motif());
    EXPECT_EQ(a.rattrapable(), b.rattrapable());
    EXPECT_EQ(a.posteId(), b.posteId());
    EXPECT_EQ(a.origineNuit(), b.origineNuit());
    EXPECT_EQ(a.originePosteId(), b.originePosteId());
    EXPECT_EQ(a.origineHorsContrat(), b.origineHorsContrat());
    // Dates are floating-point day numbers, so they are compared to within one second, 1/86400 of
    // a day, and not bit for bit.
    EXPECT_NEAR(a.date(), b.date(), 1.0 / 86400.0);
    EXPECT_EQ(a.jour(), b.jour());
    EXPECT_EQ(a.horsContrat(), b.horsContrat());
    EXPECT_EQ(a.heureDebutEnMinutes(), b.heureDebutEnMinutes());
    EXPECT_EQ(a.heureFinEnMinutes(), b.heureFinEnMinutes());
    EXPECT_EQ(a.descriptionEvenement(), b.descriptionEvenement());
    EXPECT_EQ(a.remarque(), b.remarque());
    // The coefficient is compared exactly, so a record that rounded it while writing would be
    // noticed.
    EXPECT_EQ(a.coefficient(), b.coefficient());
    EXPECT_EQ(a.cadeau(), b.cadeau());
    EXPECT_EQ(a.habituelle(), b.habituelle());
    // The loop below indexes both bars with the count of the first, so it must not start when the
    // counts differ. This assertion leaves the helper alone; the calling test goes on.
    ASSERT_EQ(a.renvoieNombreAEDSurBarrette(), b.renvoieNombreAEDSurBarrette());
    for (int i = 0; i < a.renvoieNombreAEDSurBarrette(); ++i) {
        EXPECT_EQ(a.getIdSurveillant(i), b.getIdSurveillant(i));
        EXPECT_EQ(a.getContratIdSurveillant(i), b.getContratIdSurveillant(i));
        EXPECT_EQ(a.getHorsContratSurveillant(i), b.getHorsContratSurveillant(i));
        EXPECT_EQ(a.getRemarque(i), b.getRemarque(i));
    }
}

} // namespace

// The counted time is the span times the coefficient, with the fraction cut off and not rounded.
TEST(Barrette, TempsDecompteEnFlottant32TronqueVersZero)
{
    struct Cas
    {
        int amplitude;
        float coefficient;
        int attendu;
    };
    // 45 x 1.5 = 67.5 gives 67 and 59 x 2.5 = 147.5 gives 147, where rounding up would give 68 and
    // 148. One minute at 0.5 falls to 0.
    const Cas cas[] = {{50, 1.5f, 75}, {45, 1.5f, 67}, {60, 1.0f, 60}, {59, 2.5f, 147}, {1, 0.5f, 0}, {0, 3.0f, 0}};
    for (const Cas &c : cas) {
        // The end is derived from the start, so an amplitude of 0 makes a bar whose start equals
        // its end.
        TBarrette b = jourPlanning(480, 480 + c.amplitude, c.coefficient);
        EXPECT_EQ(b.amplitudeEnMinutes(), c.amplitude);
        EXPECT_EQ(b.tempsDecompteEnMinutes(), c.attendu) << c.amplitude << " x " << c.coefficient;
    }
}

TEST(Barrette, TestsHorairesAuxBornes)
{
    TBarrette b = jourPlanning(480, 600);
    // Both limits are excluded: a start exactly at 480 is not inside 480..600, while 481 is.
    EXPECT_FALSE(b.debutIntersecte(480, 600));
    EXPECT_TRUE(jourPlanning(481, 600).debutIntersecte(480, 600));
    EXPECT_FALSE(b.finIntersecte(480, 600));
    // The end at 600 lies strictly between 599 and 601; against 480..600 it sits on the limit and
    // does not count.
    EXPECT_TRUE(b.finIntersecte(599, 601));

    // Here the limits are included: the bar must cover the whole span, for the same AED and the
    // same weekday. One minute more, 601, is enough to fail.
    EXPECT_TRUE(b.contientHoraire(5, TJours::tjourMardi, 480, 600));
    EXPECT_FALSE(b.contientHoraire(5, TJours::tjourMardi, 480, 601));
    EXPECT_FALSE(b.contientHoraire(6, TJours::tjourMardi, 480, 600));
    EXPECT_FALSE(b.contientHoraire(5, TJours::tjourMercredi, 480, 600));

    struct Cas
    {
        int debut;
        int fin;
        bool attendu;
    };
    // Two spans overlap when they share at least some time, so merely touching is not enough.
    // 599..700 shares the last minute of 480..600, whereas 600..700 shares none.
    const Cas cas[] = {
        {600, 700, false},                                     // touches the end
        {300, 480, false},                                     // touches the start
        {599, 700, true},  {400, 481, true}, {500, 550, true}, // inside the bar
        {400, 700, true},                                      // covers the bar
        {480, 600, true},                                      // the same span
    };
    for (const Cas &c : cas)
        EXPECT_EQ(TBarretteAssistant::intersectePlageHoraire(b, c.debut, c.fin), c.attendu) << c.debut << ".." << c.fin;
}

TEST(Barrette, ProprietesVerifiees)
{
    TBarrette b = jourPlanning(480, 600);
    // A start may be 0 to 1439 and an end 1 to 1440, so the start refuses midnight at the end of
    // the day and the end refuses midnight at its beginning.
    EXPECT_THROW(b.setHeureDebutEnMinutes(1440), zk::EAssertionFailed);
    EXPECT_THROW(b.setHeureDebutEnMinutes(-1), zk::EAssertionFailed);
    EXPECT_THROW(b.setHeureFinEnMinutes(0), zk::EAssertionFailed);
    EXPECT_THROW(b.setHeureFinEnMinutes(1441), zk::EAssertionFailed);
    EXPECT_THROW(b.setCoefficient(0.0f), zk::EAssertionFailed);
    // 1440 is the highest end accepted; with a start of 0 it gives a bar covering the full 1440
    // minutes.
    b.setHeureFinEnMinutes(1440);
    b.setHeureDebutEnMinutes(0);
    EXPECT_EQ(b.amplitudeEnMinutes(), 1440);

    // EXPECT_THROW would check the type of the exception alone, so the exception is caught by hand
    // to compare its message. FAIL marks the case where nothing is thrown.
    try {
        b.setCoefficient(-1.0f);
        FAIL();
    } catch (const zk::EAssertionFailed &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Échec de l'assertion"));
    }

    TBarrette vide;
    // A default-constructed bar has no single AED to return or to set, so both calls throw instead
    // of giving an empty value.
    EXPECT_THROW((void)vide.AEDid(), zk::EAssertionFailed);
    EXPECT_THROW(vide.fixeAED(TSurveillantInfosMinimum(1, 2)), zk::EAssertionFailed);
    // This bar has one participant, at index 0, which makes 1 the first index out of range.
    EXPECT_THROW((void)b.getIdSurveillant(1), zk::EAssertionFailed);
}

TEST(Barrette, TextesEtHeures)
{
    // 605 is 10h05 and 605 - 480 = 125 minutes is 2h05. Minutes are padded to two digits and
    // dropped when they are zero, as in 8h.
    TBarrette b = jourPlanning(480, 605);
    EXPECT_EQ(b.amplitudeFormatee(), QStringLiteral("8h-10h05"));
    EXPECT_EQ(b.dureeFormatee(), QStringLiteral("2h05"));
    EXPECT_DOUBLE_EQ(b.renvoieDebutEnTDateTime(), 480.0 / 1440.0);
    // Times are fractions of a day, so an end at 1440 gives 1.0 and not 0.0.
    EXPECT_DOUBLE_EQ(jourPlanning(0, 1440).renvoieFinEnTDateTime(), 1.0);
    TBarrette c = jourPlanning(480, 600);
    // Enlarging at the start moves the start back: 480 - 30 = 450, which is 7h30. Reducing at the
    // end moves the end back as well: 600 - 15 = 585, which is 9h45.
    c.agrandirReduireBarrette(30, TBoutBarrette::debut, TSensRedimensionnement::agrandir);
    c.agrandirReduireBarrette(15, TBoutBarrette::fin, TSensRedimensionnement::reduire);
    EXPECT_EQ(c.amplitudeFormatee(), QStringLiteral("7h30-9h45"));
}

TEST(Barrette, ParticipantsDesNuitsEtEvenements)
{
    // The night runs from 22h to 7h, so its end, 420, is smaller than its start, 1320. It begins
    // without participants, unlike a day bar.
    TBarrette nuit(TBarretteNuitSemainier{.date = SAMEDI, .heureDebutEnMinutes = 1320, .heureFinEnMinutes = 420});
    EXPECT_TRUE(nuit.nonAttribuee());
    // The result tells whether the AED was added. The second call finds the same AED and changes
    // nothing, so the count stays at 1.
    EXPECT_TRUE(nuit.positionneAED(12));
    EXPECT_FALSE(nuit.positionneAED(12));
    EXPECT_EQ(nuit.renvoieNombreAEDSurBarrette(), 1);
    // Placing somebody by identifier alone records -1 as the contract.
    EXPECT_EQ(nuit.getContratIdSurveillant(0), -1);

    TSurveillantInfosMinimum info(13, 4);
    EXPECT_TRUE(nuit.positionneAED(info));
    EXPECT_FALSE(nuit.positionneAED(info));
    EXPECT_TRUE(nuit.positionneAED(TSurveillantInfosMinimum(13, 5))); // another contract
    // With a contract given, the pair is compared; with an identifier alone, as further down, a
    // participant under another contract also matches.
    EXPECT_TRUE(nuit.estPositionneAED(info));
    // The list follows the order of placing and keeps one entry for each participant, so 13
    // appears twice, once per contract.
    EXPECT_EQ(nuit.renvoieListeIdentifiantsPositionnes(), (QList<qint64>{12, 13, 13}));
    // Removing goes by the pair: contract 4 leaves and contract 5 stays, which is why AED 13 is
    // still found by its identifier two lines below.
    EXPECT_TRUE(nuit.depositionneAED(info));
    EXPECT_FALSE(nuit.estPositionneAED(info));
    EXPECT_TRUE(nuit.estPositionneAED(13));
    EXPECT_TRUE(nuit.depositionneAED(12));
    // Removing somebody who is not there returns false and does not throw.
    EXPECT_FALSE(nuit.depositionneAED(12));
    nuit.positionneAucunAED();
    EXPECT_TRUE(nuit.nonAttribuee());

    // Placing people is for nights and events only.
    TBarrette jour = jourPlanning(480, 600);
    // On a day bar the call is refused with an exception, not with the false that stands for an
    // AED already placed.
    EXPECT_THROW(jour.positionneAED(1), zk::EAssertionFailed);
    EXPECT_THROW((void)jour.estPositionneAED(info), zk::EAssertionFailed);
}

TEST(Barrette, IndiceDUnAEDSousSonContratActuel)
{
    TSurveillant aed(TDonneesSurveillant{.nom = QStringLiteral("Martin"), .prenom = QStringLiteral("Léa")},
                     TDonneesContrat{.dateDebut = QDate(2024, 9, 1), .dateFin = QDate(2025, 8, 31)}, 0xFFFFFF);
    aed.setId(7);
    const qint64 contrat = aed.contratActuel()->id();
    TBarrette evenement(TBarretteEvenement{.date = SAMEDI, .heureDebutEnMinutes = 600, .heureFinEnMinutes = 660});
    // Same AED, but a contract other than the current one, so the look-up must miss it and return
    // -1.
    evenement.positionneAED(TSurveillantInfosMinimum(7, contrat + 1));
    EXPECT_EQ(evenement.renvoieIndiceAED(aed), -1);
    // The entry with the current contract is added second, hence index 1, counted from 0. An index
    // of 0 would mean that the contract had been left out of the comparison.
    evenement.positionneAED(*aed.renvoieInfosMininum());
    EXPECT_EQ(evenement.renvoieIndiceAED(aed), 1);
}

TEST(Barrette, JourDUneBarretteDuSemainierSuitSaDate)
{
    TBarrette b(TBarretteJourSemainier{.date = SAMEDI,
                                       .aedId = 1,
                                       .contratId = 2,
                                       .heureDebutEnMinutes = 480,
                                       .heureFinEnMinutes = 600,
                                       .posteId = 4});
    b.setJour(TJours::tjourLundi); // ignored for a dated bar
    // The weekday comes from the date for such a bar, so the Monday set above has no effect.
    EXPECT_EQ(b.jour(), TJours::tjourSamedi);
    EXPECT_EQ(b.jourSemaine(), TJours::tjourSamedi);
    // Adding 0.5 means noon of the same day: the time of day is ignored and the date alone
    // compared. Adding 1.0 reaches Sunday and no longer matches.
    EXPECT_TRUE(b.barretteDeJourRemplitCriteres(zk::enTDateTime(SAMEDI) + 0.5, TSurveillantInfosMinimum(1, 2)));
    EXPECT_FALSE(b.barretteDeJourRemplitCriteres(zk::enTDateTime(SAMEDI) + 1.0, TSurveillantInfosMinimum(1, 2)));
    // The day and the AED agree, but contract 3 is not the contract 2 of the bar.
    EXPECT_FALSE(b.barretteDeJourRemplitCriteres(zk::enTDateTime(SAMEDI), TSurveillantInfosMinimum(1, 3)));
    // The explicit types select the overload taking two identifiers, here post 4 and AED 1, as
    // opposed to the one taking a weekday.
    EXPECT_TRUE(b.barretteDeJourRemplitCriteres(qint64{4}, qint64{1}));
    EXPECT_TRUE(b.barretteDeJourRemplitCriteres(TJours::tjourSamedi, 1));
}

TEST(Barrette, GreveJamaisRattrapable)
{
    // The bar is created as recoverable although its reason is a strike, so the stored flag and
    // the value returned by the getter differ.
    TBarrette absence(TBarretteAbsence{.date = SAMEDI,
                                       .aedId = 1,
                                       .contratId = 2,
                                       .heureDebutEnMinutes = 480,
                                       .heureFinEnMinutes = 600,
                                       .motif = TMotifAbsences::tmaGreve,
                                       .rattrapable = true});
    // The getter answers false for a strike whatever was stored.
    EXPECT_FALSE(absence.rattrapable());
    // Written as stored...
    const QStringList r = testmodele::enregistrements(absence);
    // Entry 7 is the recoverable flag. It is written as "-1", true, so saving does not go through
    // the getter.
    EXPECT_EQ(r[7], QStringLiteral("-1"));
    // ...but a clone keeps what it reads.
    TBarrette clone;
    clone.clone(absence);
    // Changing the reason lifts the rule about strikes and reveals what the clone holds: false,
    // since it took the value as the getter gave it and not the stored true.
    clone.setMotif(TMotifAbsences::tmaMaladie);
    EXPECT_FALSE(clone.rattrapable());
}

TEST(Barrette, CopieSelonLaNature)
{
    TBarrette nuit(TBarretteNuitSemainier{.date = SAMEDI,
                                          .heureDebutEnMinutes = 1320,
                                          .heureFinEnMinutes = 1440,
                                          .coefficient = 2.0f,
                                          .cadeau = true,
                                          .habituelle = true,
                                          .remarque = QStringLiteral("internat")});
    nuit.setId(8);
    // The identifier and the participant are set so that the copy has something to lose.
    nuit.positionneAED(3);
    const auto copie = TBarrette::copie(nuit);
    // A copy of a night is a new bar: identifier, participants, remark and the habituelle flag are
    // dropped, while cadeau and the coefficient are kept.
    EXPECT_EQ(copie->id(), 0);
    EXPECT_TRUE(copie->nonAttribuee());
    EXPECT_TRUE(copie->remarque().isEmpty());
    EXPECT_FALSE(copie->habituelle());
    EXPECT_TRUE(copie->cadeau());
    EXPECT_EQ(copie->coefficient(), 2.0f);

    TBarrette clone;
    // In contrast to copie, clone carries everything over, including the identifier 8 and the
    // participant.
    clone.clone(nuit);
    attendEgales(nuit, clone);

    TBarrette jourS(TBarretteJourSemainier{.date = SAMEDI,
                                           .aedId = 1,
                                           .contratId = 2,
                                           .heureDebutEnMinutes = 480,
                                           .heureFinEnMinutes = 600,
                                           .posteId = 4,
                                           .coefficient = 1.5f,
                                           .habituelle = true,
                                           .remarque = QStringLiteral("x"),
                                           .horsContrat = true});
    // A day bar keeps its AED, contract, post and date when copied, because it cannot exist
    // without a participant. The habituelle flag is still reset.
    const auto copieJour = TBarrette::copie(jourS);
    EXPECT_EQ(copieJour->AEDid(), 1);
    EXPECT_EQ(copieJour->contratAEDId(), 2);
    EXPECT_EQ(copieJour->posteId(), 4);
    EXPECT_TRUE(copieJour->horsContrat());
    EXPECT_FALSE(copieJour->habituelle());
    EXPECT_EQ(copieJour->date(), jourS.date());

    // In a weekly planning anything but a day bar becomes a fresh night of that weekday.
    TBarrette nuitPlanning(TJours::tjourJeudi);
    // The end is moved to 90 so that the 60 found in the copy can be recognised as the value of a
    // fresh night and not a carried-over one.
    nuitPlanning.setHeureFinEnMinutes(90);
    const auto copieNuit = TBarrette::copie(nuitPlanning);
    EXPECT_TRUE(copieNuit->barretteNuit());
    EXPECT_EQ(copieNuit->jour(), TJours::tjourJeudi);
    EXPECT_EQ(copieNuit->heureFinEnMinutes(), 60);
}

TEST(Barrette, EnregistrementDansLOrdreDuFormat)
{
    TBarrette b(TBarretteJourSemainier{.date = SAMEDI,
                                       .aedId = 21,
                                       .contratId = 22,
                                       .heureDebutEnMinutes = 480,
                                       .heureFinEnMinutes = 600,
                                       .posteId = 4,
                                       .coefficient = 1.5f,
                                       .cadeau = true,
                                       .habituelle = false,
                                       .remarque = QStringLiteral("rem"),
                                       .horsContrat = true});
    // The identifier is set by hand because it is part of the record header, as its fourth entry.
    b.setId(12);
    // The participant has a remark of its own, stored in its sub-record at the very end and
    // separate from the remark of the bar.
    b.setRemarqueSurveillant(0, QStringLiteral("p"));
    // Booleans are "-1" or "0" and the coefficient has a decimal comma. The weekday is stored as
    // "0" even though the date is a Saturday, since the date decides for this kind. The damage
    // test below relies on these positions, counted from 0.
    const QStringList attendu = {
        "TBarrette",
        "1",
        "0",
        "12", // header with identifier
        "-1",
        "0",
        "5",
        "0",
        "4",
        "0",
        "-1",
        "0", // board, day bar, reason "autre", not recoverable, post, origins
        "07/09/2024",
        "0",
        "480",
        "600",
        "",
        "rem", // date, weekday as stored, minutes, description, remark
        "1,5",
        "-1",
        "0",
        "-1", // coefficient, cadeau, habituelle, out of contract
        "1",  // one participant
        "TInfosMinimalesBarretteNuit",
        "1",
        "0",
        "21",
        "22",
        "0",
        "p",
    };
    EXPECT_EQ(testmodele::enregistrements(b), attendu);
}

TEST(Barrette, AllerRetourDansLeFlux)
{
    // This absence takes the widest span, 0 to 1440, fills the three origin fields and has a
    // remark with an accent, a line break and quotes, so that a field lost or swapped in the
    // record shows up.
    TBarrette absence(TBarretteAbsence{.date = SAMEDI,
                                       .aedId = 1,
                                       .contratId = 2,
                                       .heureDebutEnMinutes = 0,
                                       .heureFinEnMinutes = 1440,
                                       .motif = TMotifAbsences::tmaExamen,
                                       .rattrapable = true,
                                       .origineNuit = true,
                                       .originePosteId = 6,
                                       .origineHorsContrat = true,
                                       .remarque = QStringLiteral("é\n\"x\"")});
    absence.setId(3);
    // A negative tag checks that the sign survives the record.
    absence.setTag(-4);
    // 0.1 has no exact binary form, so the text written must be precise enough to give back the
    // very same float.
    TBarrette evenement(TBarretteEvenement{.date = SAMEDI,
                                           .heureDebutEnMinutes = 600,
                                           .heureFinEnMinutes = 700,
                                           .coefficient = 0.1f,
                                           .descriptionEvenement = QStringLiteral("Sortie"),
                                           .remarque = QStringLiteral("bus")});
    evenement.positionneAED(4);
    // One participant without a contract and one with a contract; the flag set next goes to index
    // 1, so mixing up the two entries would be noticed.
    evenement.positionneAED(TSurveillantInfosMinimum(5, 6));
    evenement.setHorsContratSurveillant(1, true);
    // A planning night without participants covers a count of zero and a bar placed by weekday
    // instead of by date.
    TBarrette nuitPlanning(TJours::tjourDimanche);
    // Here the end, 420, comes before the start, 1320, and the reader must accept it.
    TBarrette nuitDuSemainier(
        TBarretteNuitSemainier{.date = SAMEDI, .heureDebutEnMinutes = 1320, .heureFinEnMinutes = 420});

    // The list holds pointers, so the bars written are the ones built above and not copies of
    // them.
    for (const TBarrette *b : {&absence, &evenement, &nuitPlanning, &nuitDuSemainier}) {
        const auto relue = relitBarrette(testmodele::ecritEnMemoire(*b));
        attendEgales(*b, *relue);
    }
}

TEST(Barrette, EnregistrementsEndommagesRefuses)
{
    TBarrette b = jourPlanning(480, 600);
    const QStringList sain = testmodele::enregistrements(b);
    // Proves that the undamaged record is readable, so each refusal below comes from the altered
    // entry.
    ASSERT_NO_THROW(relitBarrette(testmodele::fluxDeTextes(sain)));

    struct Cas
    {
        int indice;
        QString valeur;
        const char *quoi;
    };
    // The indices follow the record order: 4 board flag, 5 kind, 6 reason, 13 weekday, 14 start,
    // 15 end, 18 coefficient, 22 number of participants. A day bar must have exactly one
    // participant, so both 0 and 2 are refused.
    const Cas cas[] = {
        {5, "4", "kind out of range"},
        {6, "6", "reason out of range"},
        {6, "-1", "negative reason"},
        {13, "7", "weekday out of range"},
        {14, "-1", "start before midnight"},
        {15, "1441", "end past midnight"},
        {18, "0", "coefficient zero"},
        {18, "-1,5", "negative coefficient"},
        {22, "0", "a day bar without participant"},
        {22, "2", "a day bar with two participants"},
        {22, "100000", "a count beyond the stream"},
        {4, "x", "Boolean that is no Boolean"},
    };
    for (const Cas &c : cas) {
        // A fresh copy for each case keeps the damage to a single entry.
        QStringList abime = sain;
        abime[c.indice] = c.valeur;
        // The participant's sub-record starts at index 23. Appending it again gives the announced
        // count of 2 real data; without it the reader could fail for lack of data and the rule of
        // one participant would go untested.
        if (c.valeur == "2") // a genuine second participant, so only the count is wrong
            abime << sain.mid(23);
        EXPECT_THROW(relitBarrette(testmodele::fluxDeTextes(abime)), zk::Exception) << c.quoi;
    }
    // Cut short.
    EXPECT_THROW(relitBarrette(testmodele::fluxDeTextes(sain.mid(0, 20))), zk::Exception);

    // A night of the board that runs from the evening to the morning is no damage.
    TBarrette nuit(TBarretteNuitSemainier{.date = SAMEDI, .heureDebutEnMinutes = 1320, .heureFinEnMinutes = 420});
    // The end, 420, is smaller than the start, 1320, so a reader that demanded start before end
    // for every kind of bar would lose valid nights.
    EXPECT_NO_THROW(relitBarrette(testmodele::ecritEnMemoire(nuit)));
}
