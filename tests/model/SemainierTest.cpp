// The working-week board: generation from a weekly planning over a school year, nights
// made on demand, undo per week, stored form and damaged files.
#include "src/classes/readWrite/Semainier.h"
#include "src/classes/modele/Interfaces.h"
#include "src/classes/readWrite/SurveillantInfosMininum.h"
#include "src/classes/readWrite/listes/ListeBarrettesSemainier.h"

#include "EnregistrementsTexte.h"
#include "tests/support/SemainierFactice.h"
#include "tests/support/TestSupport.h"

#include "zk/src/DateTime.h"
#include "zk/src/Exception.h"
#include "zk/src/classes/ErreursFlux.h"
#include "zk/src/classes/THorloge.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace thrx;
using namespace testmodele;
using testsupport::creeDonneesSemainier;
using testsupport::TOptionsSemainierFactice;
using zk::TJours;

namespace {

// Converts the bar's own date type to QDate, so that the tests can compare days and ask for the
// weekday.
QDate dateDe(const TBarrette &b)
{
    return zk::enQDate(b.date());
}

// Every bar of the board of one kind, in week then list order.
std::vector<const TBarrette *> barrettes(const TSemainier &s, TTypeBarrette aType)
{
    // The pointers belong to the board and are valid only while it keeps those bars. The order of
    // the weeks matters: the generation test takes front() and back() as the earliest and latest
    // bars.
    std::vector<const TBarrette *> r;
    for (const auto &[lundi, liste] : s.listeBarrettes().semaines())
        for (const TBarrette *b : liste->elements())
            if (b->typeBarrette() == aType)
                r.push_back(b);
    return r;
}

// Records the progress calls instead of showing them, so a test can compare the steps announced
// with the steps made and check that the end is signalled once.
class Progression : public IEvenementsProgression
{
public:
    void I_initialiseProgression(int aNombreEtapes, const QString &aMessage) override
    {
        etapes = aNombreEtapes;
        message = aMessage;
    }
    void I_avancementProgression() override { ++avancements; }
    void I_termineProgression() override { ++terminaisons; }
    int etapes = 0;
    QString message;
    int avancements = 0;
    int terminaisons = 0;
};

// Gives the stored bytes of a list. Comparing them before and after an operation shows whether
// anything that is stored has changed.
QByteArray ecrit(const TListeBarrettesSemainier &aListe)
{
    QByteArray octets;
    // The value 7 is the same in all writing and reading flows of these tests, so bytes written by
    // one can be read by another.
    zk::TWriteFlowImpl flux(octets, 7);
    aListe.Write(flux);
    flux.valider();
    return octets;
}

// Lets the reading error through to the caller, since the refusal tests expect the exception
// itself.
void lit(TListeBarrettesSemainier &aListe, const QByteArray &aOctets)
{
    zk::TReadFlowImpl flux(aOctets, 7);
    aListe.Read(flux);
}

// A week's list as a file holds it, with the given bars.
void ecritSemaine(zk::IWriteFlow &aFlux, const QDate &aLundi, const std::vector<QDate> &aDatesBarrettes)
{
    // The key is written as given, without being moved to a Monday, and the bars may have dates
    // outside that week. This is what allows the damaged cases below to be produced with the
    // normal list format.
    aFlux.WriteDate(zk::enTDateTime(aLundi));
    TListeBarrettes liste(10);
    for (const QDate &d : aDatesBarrettes)
        liste.ajoute(std::make_unique<TBarrette>(TBarretteJourSemainier{
                         .date = d, .aedId = 1, .contratId = 2, .heureDebutEnMinutes = 480, .heureFinEnMinutes = 540}),
                     false);
    liste.Write(aFlux);
}

// 6 October 2025 is a Monday. The tests reach the other days by adding to it: 1 for Tuesday, 6 for
// the Sunday that ends the week, 7 for the next week.
const QDate LUNDI(2025, 10, 6);

} // namespace

// ---------------------------------------------------------------------------------------
// Generation

TEST(Semainier, GenerationZoneA20252026)
{
    // The fixed clock must exist before the board is generated, since today's date chooses the
    // opening week. January 2027 lies after the whole 2025 school year.
    zk::THorlogeFixee horloge{QDateTime(QDate(2027, 1, 4), QTime(9, 0))};
    // One AED on Tuesdays from 1 October, one on Monday nights for the whole year.
    auto d = creeDonneesSemainier({.nombreAED = 0, .nombreBarrettesJour = 0, .nombreNuits = 1});
    // 1 October 2025 is a Wednesday, so the first Tuesday under contract is the 7th. 30 June 2026
    // is itself a Tuesday and must get a bar: the contract's last day is included.
    TSurveillant *mardi = d.equipe->ajouteSurveillant(
        TDonneesSurveillant{.nom = "Martin", .prenom = "Alice"},
        TDonneesContrat{.anneeScolaire = 2025, .dateDebut = QDate(2025, 10, 1), .dateFin = QDate(2026, 6, 30)});
    TSurveillant *nuit = d.equipe->ajouteSurveillant(
        TDonneesSurveillant{.nom = "Petit", .prenom = "Bruno"},
        TDonneesContrat{.anneeScolaire = 2025, .dateDebut = QDate(2025, 9, 1), .dateFin = QDate(2026, 8, 31)});
    // This is a reference to the planning's own list, so the additions change the planning
    // directly. They must all be made before the TSemainier constructor reads it.
    auto &liste = d.planning->listeDesBarrettes();
    // The planning's own contract identifier is not what the board uses.
    liste.ajouteBarrette(TJours::tjourMardi, mardi->id(), 999, 3, 600, 720, 1.5f, QString(), false);
    // An AED missing from the team: skipped.
    liste.ajouteBarrette(TJours::tjourMardi, 4242, 1, 3, 480, 540, 1.0f, QString(), false);
    d.planning->positionneAEDSurNuit(TJours::tjourLundi, nuit->id(), false);
    // This unknown AED shares Monday night with a known one. The night must still be generated,
    // with the known AED alone in it.
    d.planning->positionneAEDSurNuit(TJours::tjourLundi, 4243, false);

    Progression progression;
    auto s = std::make_unique<TSemainier>(&progression, 2025, *d.equipe, *d.calendrier, *d.organisation, *d.planning,
                                          QDate(2025, 9, 1), QDate(2026, 8, 31));
    // The number of steps announced must equal the number of advances, and the end must be
    // signalled exactly once.
    EXPECT_EQ(progression.etapes, 12);
    EXPECT_EQ(progression.message, "Création de votre semainier de travail en cours .... Merci de patienter");
    EXPECT_EQ(progression.avancements, 12);
    EXPECT_EQ(progression.terminaisons, 1);

    EXPECT_EQ(s->premierLundi(), QDate(2025, 9, 1));
    // The last week is derived from the calendar's last day of the school year, brought back to
    // its Monday.
    EXPECT_EQ(s->dernierLundi(), TListeBarrettesSemainier::lundiDe(d.calendrier->dernierJourAnneeScolaire()->date()));
    // Today outside the board: it opens on its first week.
    EXPECT_EQ(s->lundiCourant(), QDate(2025, 9, 1));
    EXPECT_EQ(s->listeBarrettes().lundiActif(), QDate(2025, 9, 1));

    const auto jours = barrettes(*s, TTypeBarrette::tbJour);
    // From 7 October to 30 June there are 39 Tuesdays; the eight without a bar fall in the school
    // holidays. ASSERT is needed here because front() and back() below are undefined on an empty
    // vector.
    ASSERT_EQ(jours.size(), 31u);
    EXPECT_EQ(dateDe(*jours.front()), QDate(2025, 10, 7));
    EXPECT_EQ(dateDe(*jours.back()), QDate(2026, 6, 30));
    std::vector<QDate> cadeaux;
    for (const TBarrette *b : jours) {
        const QDate jour = dateDe(*b);
        EXPECT_EQ(jour.dayOfWeek(), Qt::Tuesday);
        EXPECT_FALSE(d.calendrier->estPendantLesVacances(jour)) << jour.toString().toStdString();
        EXPECT_EQ(b->AEDid(), mardi->id());
        // The contract comes from the AED in the team and not from the 999 stored in the planning.
        // The post, hours and coefficient are taken over from the planning unchanged.
        EXPECT_EQ(b->contratAEDId(), mardi->contratActuel()->id());
        EXPECT_EQ(b->posteId(), 3);
        EXPECT_EQ(b->heureDebutEnMinutes(), 600);
        EXPECT_EQ(b->heureFinEnMinutes(), 720);
        EXPECT_FLOAT_EQ(b->coefficient(), 1.5f);
        EXPECT_TRUE(b->habituelle());
        EXPECT_FALSE(b->horsContrat());
        if (b->cadeau())
            cadeaux.push_back(jour);
    }
    // 11 November 2025 is a Tuesday and a public holiday outside the school holidays: its bar is
    // kept but flagged as cadeau, and it is the only one.
    EXPECT_EQ(cadeaux, std::vector<QDate>{QDate(2025, 11, 11)});

    // Each kept Monday from the pupils' first day has its night, Monday's end to Tuesday's
    // start, with the AED present in the team.
    const auto nuits = barrettes(*s, TTypeBarrette::tbNuit);
    // The expected number is counted straight from the calendar, without using the board. Only
    // school holidays are left out, so a Monday that is a public holiday in term time counts as
    // well.
    int lundisGardes = 0;
    for (QDate j = d.calendrier->rentreeEleves()->date(); j <= QDate(2026, 8, 31); j = j.addDays(1))
        if (j.dayOfWeek() == Qt::Monday && !d.calendrier->estPendantLesVacances(j))
            ++lundisGardes;
    // Without this lower bound, a calendar that excluded every day would let the next check pass
    // as 0 == 0.
    EXPECT_GT(lundisGardes, 30);
    ASSERT_EQ(static_cast<int>(nuits.size()), lundisGardes);
    for (const TBarrette *n : nuits) {
        EXPECT_EQ(dateDe(*n).dayOfWeek(), Qt::Monday);
        // The night starts at 1110 minutes and ends at 450. The end is smaller than the start
        // because it belongs to the next morning.
        EXPECT_EQ(n->heureDebutEnMinutes(), 18 * 60 + 30);
        EXPECT_EQ(n->heureFinEnMinutes(), 7 * 60 + 30);
        EXPECT_EQ(n->renvoieListeIdentifiantsPositionnes(), zk::TListeIdentifiants{nuit->id()});
        // Index 0 is the first AED placed on the night. As for day bars, the contract is the one
        // the team gives.
        EXPECT_EQ(n->getContratIdSurveillant(0), nuit->contratActuel()->id());
        EXPECT_TRUE(n->habituelle());
    }
    // Nothing of the generation is undoable.
    for (const auto &[lundi, l] : s->listeBarrettes().semaines())
        EXPECT_FALSE(l->undoDisponible()) << lundi.toString().toStdString();
}

TEST(Semainier, GenerationBornesEtSemaineCourante)
{
    // Today inside the board: it opens on today's week.
    zk::THorlogeFixee horloge{QDateTime(QDate(2026, 1, 15), QTime(9, 0))};
    // The planning covers Monday 17 to Friday 21 November only, while the board covers more weeks.
    // That is why it can open in January, on a week without any generated bar.
    auto d = creeDonneesSemainier({.nombreAED = 3,
                                   .nombreBarrettesJour = 5,
                                   .nombreNuits = 0,
                                   .dateDebut = QDate(2025, 11, 17),
                                   .dateFin = QDate(2025, 11, 21)});
    auto s = d.genere();
    EXPECT_EQ(s->lundiCourant(), QDate(2026, 1, 12));
    EXPECT_EQ(s->listeBarrettes().lundiActif(), QDate(2026, 1, 12));
    // The difference between the two Mondays divided by 7 counts the steps from one week to the
    // next, which is one less than the number of Mondays.
    EXPECT_EQ(s->nombreSemainesEffectives(), s->premierLundi().daysTo(s->dernierLundi()) / 7);
    // Only the days of the period get bars, one per weekday here.
    const auto jours = barrettes(*s, TTypeBarrette::tbJour);
    // Five bars, all in the week of 17 November, show that the planning's other weeks add nothing.
    ASSERT_EQ(jours.size(), 5u);
    for (const TBarrette *b : jours)
        EXPECT_EQ(TListeBarrettesSemainier::lundiDe(dateDe(*b)), QDate(2025, 11, 17));
    EXPECT_TRUE(barrettes(*s, TTypeBarrette::tbNuit).empty());
}

// ---------------------------------------------------------------------------------------
// Nights

TEST(Semainier, HorairesNuitSansPlageQuotidienne)
{
    // One row for each combination of a daily range present or absent on the evening's day and on
    // the next day. An empty optional means that no hours can be found, so no night either.
    struct Cas
    {
        const char *nom;
        bool plageJour;
        bool plageLendemain;
        // Normally the night starts at the end of the day's range and ends at the start of the
        // next day's. When one range is missing, the other supplies both: Monday alone gives 19:00
        // to 7:00, and Tuesday alone gives 18:00 to 8:00.
        std::optional<THorairesNuit> attendu;
    };
    // Monday's range 07:00-19:00, Tuesday's 08:00-18:00.
    const Cas cas[] = {
        {"les deux", true, true, THorairesNuit{19 * 60, 8 * 60}},
        {"sans lendemain", true, false, THorairesNuit{19 * 60, 7 * 60}},
        {"sans le jour", false, true, THorairesNuit{18 * 60, 8 * 60}},
        {"aucune", false, false, std::nullopt},
    };
    // Each row runs in its own lambda, so a failed ASSERT leaves only that lambda and does not by
    // itself skip the remaining rows.
    for (const Cas &c : cas)
        testsupport::essaieLigne(c.nom, [&] {
            // The data is built anew for each row because the two calls below change the
            // organisation's ranges.
            auto d = creeDonneesSemainier({.nombreAED = 0, .nombreBarrettesJour = 0, .nombreNuits = 1});
            // A null pointer removes the range of that day, which is how the missing cases are
            // made.
            d.organisation->fixePlageHoraire(
                TJours::tjourLundi,
                c.plageJour ? std::make_unique<TPlageHoraireQuotidienne>(TJours::tjourLundi, 7 * 60, 19 * 60)
                            : nullptr);
            d.organisation->fixePlageHoraire(
                TJours::tjourMardi,
                c.plageLendemain ? std::make_unique<TPlageHoraireQuotidienne>(TJours::tjourMardi, 8 * 60, 18 * 60)
                                 : nullptr);
            TSemainier s;
            // A default-constructed board has no calendar or organisation of its own, so it is
            // attached before being asked for hours or nights. Both stay owned by d, which is
            // declared first and so is destroyed last.
            s.attache(d.calendrier.get(), d.organisation.get());
            EXPECT_EQ(s.horairesNuit(TJours::tjourLundi), c.attendu) << c.nom;
            // Asking for the night creates it when the day has one and hours can be found;
            // otherwise the result is null.
            const TBarrette *nuit = s.renvoieBarretteDeNuit(LUNDI);
            ASSERT_EQ(nuit != nullptr, c.attendu.has_value()) << c.nom;
            if (nuit != nullptr) {
                EXPECT_EQ(nuit->heureDebutEnMinutes(), c.attendu->heureDebutEnMinutes) << c.nom;
                EXPECT_EQ(nuit->heureFinEnMinutes(), c.attendu->heureFinEnMinutes) << c.nom;
                // A night made on demand is not habituelle, unlike those generated from the
                // planning.
                EXPECT_FALSE(nuit->habituelle());
                // Asked twice, the same night.
                EXPECT_EQ(s.renvoieBarretteDeNuit(LUNDI), nuit) << c.nom;
            }
            // No boarding night on Tuesday.
            EXPECT_EQ(s.renvoieBarretteDeNuit(LUNDI.addDays(1)), nullptr) << c.nom;
        });
}

// Looking at nights must not cost the user any undo step. The history is filled to its limit
// first, because that is where a hidden step would do harm, by pushing out the oldest edit.
TEST(Semainier, NuitsALaDemandeSansEtapeAnnulation)
{
    auto d = creeDonneesSemainier({.nombreAED = 2, .nombreBarrettesJour = 0, .nombreNuits = 5});
    TSemainier s;
    s.attache(d.calendrier.get(), d.organisation.get());
    s.setLundiCourant(LUNDI);
    TListeBarrettesSemainier &l = s.listeBarrettes();
    // The user's edits fill the whole undo history.
    std::vector<qint64> ids;
    // The bars are spread from Monday to Friday by i % 5 and last ten minutes each, with a start
    // that differs every time. The final true records each addition as an undo step.
    for (int i = 0; i < TListeBarrettesSemainier::TAILLE_MAXI_PILE_UNDO; ++i)
        ids.push_back(l.ajouteBarretteDeJour(d.aed[0], 1, LUNDI.addDays(i % 5), 480 + i, 490 + i, 1, 1.0f, TCadeau::non,
                                             THabituelle::non, QString(), THorsContrat::non, true)
                          ->id());
    const TSurveillant &aed = *d.equipe->objetParId(d.aed[0]);
    // Read-only questions make no night, and no undo step.
    EXPECT_EQ(s.renvoieNombreAEDPositionnesSurNuitsSemaine(), 0);
    EXPECT_EQ(s.renvoieNombreNuitsCetAEDCetteSemaine(aed, TTypeDecompte::ttdContratEtHorsContrat), 0);
    EXPECT_EQ(l.renvoieNombreBarrettesNuit(), 0);
    // This count alone proves little: in a full history, one step in and one step out would leave
    // it the same. The undo loop below settles the question.
    EXPECT_EQ(l.renvoieListeBarrettesSemaineActive().nombreEtapesUndo(),
              TListeBarrettesSemainier::TAILLE_MAXI_PILE_UNDO);
    // All ten user steps are still there: undoing them all removes every day bar.
    int annulations = 0;
    // undo() returns false once the history is empty, which ends the loop.
    while (l.undo())
        ++annulations;
    EXPECT_EQ(annulations, TListeBarrettesSemainier::TAILLE_MAXI_PILE_UNDO);
    // Had a night step replaced the oldest addition, that first bar could no longer be undone and
    // would still be here.
    EXPECT_EQ(l.renvoieNombreBarrettesJour(), 0);
}

// Places one AED on three nights, one of them outside the contract, and a second AED on one of the
// same nights, then checks each way of counting.
TEST(Semainier, DecomptesDesNuits)
{
    auto d = creeDonneesSemainier({.nombreAED = 2, .nombreBarrettesJour = 0, .nombreNuits = 4});
    TSemainier s;
    s.attache(d.calendrier.get(), d.organisation.get());
    s.setLundiCourant(LUNDI);
    TSurveillant &a = *d.equipe->objetParId(d.aed[0]);
    TSurveillant &b = *d.equipe->objetParId(d.aed[1]);
    const TSurveillantInfosMinimum infosA(a.id(), a.contratActuel()->id());
    const TSurveillantInfosMinimum infosB(b.id(), b.contratActuel()->id());
    // The result is dereferenced without a check, which relies on Monday, Tuesday and Wednesday
    // being among the four boarding nights requested above.
    for (int j = 0; j < 3; ++j)
        s.renvoieBarretteDeNuit(LUNDI.addDays(j))->positionneAED(infosA);
    // The same bar is returned for a date already asked for, so changes made through this pointer
    // remain in the board.
    TBarrette *mercredi = s.renvoieBarretteDeNuit(LUNDI.addDays(2));
    // Index 0 is the first AED because no other has been placed on Wednesday. The flag and the
    // remark belong to that AED's place on the night, not to the night as a whole.
    mercredi->setHorsContratSurveillant(0, true);
    mercredi->setRemarqueSurveillant(0, "  remplace  ");
    s.renvoieBarretteDeNuit(LUNDI)->positionneAED(infosB);

    // Three nights split into two under contract and one outside it, and the combined count must
    // be their sum.
    EXPECT_EQ(s.renvoieNombreNuitsCetAEDCetteSemaine(a, TTypeDecompte::ttdContrat), 2);
    EXPECT_EQ(s.renvoieNombreNuitsCetAEDCetteSemaine(a, TTypeDecompte::ttdHorsContrat), 1);
    EXPECT_EQ(s.renvoieNombreNuitsCetAEDCetteSemaine(a, TTypeDecompte::ttdContratEtHorsContrat), 3);
    // Any day designates its whole week: the Sunday passed here finds the night of the preceding
    // Monday.
    EXPECT_EQ(s.renvoieNombreNuitsCetAEDCetteSemaine(LUNDI.addDays(6), b, TTypeDecompte::ttdContratEtHorsContrat), 1);
    // Places are counted, not persons: three for the first AED and one for the second make 4,
    // although only two people are involved.
    EXPECT_EQ(s.renvoieNombreAEDPositionnesSurNuitsSemaine(), 4);
    QString remarque;
    // The remark is returned through the last argument, trimmed of the spaces it was entered with.
    EXPECT_TRUE(s.estUneNuitAvecRemarque(LUNDI.addDays(2), &a, remarque));
    EXPECT_EQ(remarque, "remplace");
    // The AED does work on Monday but without a remark, so the answer is false; a null AED is
    // accepted and also gives false.
    EXPECT_FALSE(s.estUneNuitAvecRemarque(LUNDI, &a, remarque));
    EXPECT_FALSE(s.estUneNuitAvecRemarque(LUNDI, nullptr, remarque));
    EXPECT_TRUE(s.estUneNuitHorsContrat(LUNDI.addDays(2), a));
    // The AED is not placed on Thursday at all, which gives false and not an error.
    EXPECT_FALSE(s.estUneNuitHorsContrat(LUNDI.addDays(3), a));
}

// ---------------------------------------------------------------------------------------
// The bar store

TEST(ListeBarrettesSemainier, ListesParTypeEtAEDDuJour)
{
    TListeBarrettesSemainier l;
    // A Thursday is given and the list moves it back to the Monday of its week.
    l.setLundiActif(LUNDI.addDays(3));
    EXPECT_EQ(l.lundiActif(), LUNDI);
    const qint64 jour = l.ajouteBarretteDeJour(1, 11, LUNDI.addDays(1), 480, 600, 7, 1.0f, TCadeau::non,
                                               THabituelle::non, "", THorsContrat::non, false)
                            ->id();
    l.ajouteBarretteAbsence(LUNDI.addDays(1), 2, 12, 480, 600, TMotifAbsences::tmaAutre, TRattrapable::oui,
                            TOrigineAbsence::nuit, 7, THorsContrat::non, "", false);
    // The night runs from 18:30 on Monday to 7:30 on Tuesday, so it also concerns Tuesday morning.
    // AED 3 is placed before AED 1, an order that the expected list for Monday relies on.
    TBarrette *nuitLundi = l.ajouteBarretteDeNuit(LUNDI, 1110, 450, 1.0f, TCadeau::non, THabituelle::non, "", false);
    nuitLundi->positionneAED(TSurveillantInfosMinimum(3, 13));
    nuitLundi->positionneAED(TSurveillantInfosMinimum(1, 11));
    // Another week: the active week's counts do not move.
    l.ajouteBarretteDeJour(1, 11, LUNDI.addDays(7), 480, 600, 7, 1.0f, TCadeau::non, THabituelle::non, "",
                           THorsContrat::non, false);
    EXPECT_EQ(l.renvoieNombreBarrettesJour(), 1);
    EXPECT_EQ(l.renvoieNombreBarrettesAbsences(), 1);
    EXPECT_EQ(l.renvoieNombreBarrettesNuit(), 1);
    EXPECT_EQ(l.renvoieBarretteJour(0)->id(), jour);
    // With a single day bar, index 0 is the only valid one; index 1 raises an assertion error
    // instead of returning null.
    EXPECT_THROW(l.renvoieBarretteJour(1), zk::EAssertionFailed);

    const QDate mardi = LUNDI.addDays(1);
    // On Tuesday, AED 1 comes from the day bar and AED 2 from the absence. Adding the morning of
    // the previous night brings in AED 3; AED 1 is on that night too but is listed only once.
    EXPECT_EQ(l.renvoieIdentifiantsAEDBarrettes(mardi, TNuitsAussi::oui, TMatineesNuitVeille::sans),
              (zk::TListeIdentifiants{1, 2}));
    EXPECT_EQ(l.renvoieIdentifiantsAEDBarrettes(mardi, TNuitsAussi::oui, TMatineesNuitVeille::avec),
              (zk::TListeIdentifiants{1, 2, 3}));
    // Monday has nothing but its night, so leaving nights out gives an empty list, and including
    // them gives the two AEDs in the order they were placed.
    EXPECT_EQ(l.renvoieIdentifiantsAEDBarrettes(LUNDI, TNuitsAussi::non, TMatineesNuitVeille::sans),
              zk::TListeIdentifiants{});
    EXPECT_EQ(l.renvoieIdentifiantsAEDBarrettes(LUNDI, TNuitsAussi::oui, TMatineesNuitVeille::sans),
              (zk::TListeIdentifiants{3, 1}));
    EXPECT_TRUE(l.barretteAujourdhui(3, LUNDI, TNuitsAussi::oui));
    EXPECT_FALSE(l.barretteAujourdhui(3, LUNDI, TNuitsAussi::non));
    // Post 7 is used by the day bars of both weeks but must appear once.
    EXPECT_EQ(l.renvoieListeIdentifiantsPostesUtilises(), zk::TListeIdentifiants{7});

    // Removing AED 1 everywhere: its day bars go, the night keeps AED 3.
    EXPECT_EQ(l.supprimeToutesLesBarrettes(1, true), 2);
    // The 2 returned above stands for the day bars of both weeks. The night that only lost one of
    // its two AEDs is not deleted and does not add to the count.
    EXPECT_EQ(l.renvoieNombreBarrettesJour(), 0);
    ASSERT_EQ(l.renvoieNombreBarrettesNuit(), 1);
    EXPECT_EQ(l.renvoieBarretteNuit(0)->renvoieListeIdentifiantsPositionnes(), zk::TListeIdentifiants{3});
    // Then AED 3, the night's only one: the night goes too.
    EXPECT_EQ(l.supprimeToutesLesBarrettes(3, true), 1);
    EXPECT_EQ(l.renvoieNombreBarrettesNuit(), 0);
    // The remaining absence belongs to AED 2, whom neither removal concerned.
    EXPECT_EQ(l.renvoieNombreBarrettesAbsences(), 1);
}

// Each week has its own undo history, and undo and redo act on the active week. The test makes
// edits in two weeks, then checks that moving through one history leaves the other alone.
TEST(ListeBarrettesSemainier, UndoRedoParSemaine)
{
    TListeBarrettesSemainier l;
    l.setLundiActif(LUNDI);
    const QDate autreSemaine = LUNDI.addDays(14);
    const qint64 a = l.ajouteBarretteDeJour(1, 11, LUNDI, 480, 600, 7, 1.0f, TCadeau::non, THabituelle::non, "",
                                            THorsContrat::non, true)
                         ->id();
    // The bar goes to the week of its date, although the active week is another one, and its undo
    // step is recorded there.
    l.ajouteBarretteDeJour(1, 11, autreSemaine, 480, 600, 7, 1.0f, TCadeau::non, THabituelle::non, "",
                           THorsContrat::non, true);
    EXPECT_TRUE(l.supprimeBarrette(a, LUNDI, true));
    // Removing a bar that is already gone returns false and leaves no undo step; otherwise the
    // first undo below would cancel nothing and the bar would not come back.
    EXPECT_FALSE(l.supprimeBarrette(a, LUNDI, true));
    EXPECT_EQ(l.renvoieNombreBarrettesJour(), 0);

    // Undo brings the bar and its identifier back, in this week only.
    ASSERT_TRUE(l.undo());
    // The same identifier must return with the bar, so that anything still holding it can find the
    // bar again.
    EXPECT_EQ(l.listeIdentifiantsBarrettesJour(), zk::TListeIdentifiants{a});
    EXPECT_NE(l.renvoieBarretteParId(a), nullptr);
    EXPECT_EQ(l.renvoieListeBarrettes(autreSemaine).effectif(), 1);
    // The second undo cancels the addition itself. The third then finds nothing, even though the
    // other week still has a step to undo.
    ASSERT_TRUE(l.undo());
    EXPECT_EQ(l.renvoieNombreBarrettesJour(), 0);
    EXPECT_FALSE(l.undo());
    // Redo replays the addition only; the removal that followed it stays available, which the last
    // check of this test relies on.
    ASSERT_TRUE(l.redo());
    EXPECT_EQ(l.renvoieNombreBarrettesJour(), 1);

    // The other week keeps its own history.
    l.setLundiActif(autreSemaine.addDays(4));
    // A Friday is enough to select the other week. Its bar is intact, with one step to undo and
    // none to redo.
    EXPECT_EQ(l.renvoieNombreBarrettesJour(), 1);
    EXPECT_TRUE(l.undoDisponible());
    EXPECT_FALSE(l.redoDisponible());
    ASSERT_TRUE(l.undo());
    EXPECT_EQ(l.renvoieNombreBarrettesJour(), 0);
    l.setLundiActif(LUNDI);
    // Back on the first week, both the bar and the pending redo are as they were left: changing
    // week does not clear a history.
    EXPECT_EQ(l.renvoieNombreBarrettesJour(), 1);
    EXPECT_TRUE(l.redoDisponible());
}

// ---------------------------------------------------------------------------------------
// Stored form

TEST(Semainier, AllerRetourParLeFlux)
{
    // 3 December 2025 is a Wednesday, so the board opens on Monday 1 December. That is the opening
    // week expected after reading as well.
    zk::THorlogeFixee horloge{QDateTime(QDate(2025, 12, 3), QTime(9, 0))};
    auto d = creeDonneesSemainier({.nombreAED = 6, .nombreBarrettesJour = 20, .nombreNuits = 2});
    auto s = d.genere();
    // Weeks created out of order are written in Monday order.
    s->listeBarrettes().renvoieListeBarrettes(QDate(2027, 3, 3));
    // The date falls in the active week, which is why the count of absences after reading must be
    // 1.
    s->listeBarrettes().ajouteBarretteAbsence(QDate(2025, 12, 4), d.aed[1], 1, 600, 660, TMotifAbsences::tmaAutre,
                                              TRattrapable::non, TOrigineAbsence::jour, -1, THorsContrat::non, "rdv",
                                              true);
    const QByteArray octets = ecritEnMemoire(*s);

    zk::TReadFlowImpl flux(octets, 7);
    // This constructor reads the stream at once. The calendar and the organisation are supplied by
    // the caller, as they are for a board that is attached by hand.
    TSemainier relu(flux, d.calendrier.get(), d.organisation.get());
    // Writing the board that was read must give the same bytes. The checks that follow look at the
    // content itself, since a field left out by both Write and Read would not show here.
    EXPECT_EQ(ecritEnMemoire(relu), octets);
    EXPECT_EQ(relu.lundiCourant(), QDate(2025, 12, 1));
    EXPECT_EQ(relu.listeBarrettes().lundiActif(), QDate(2025, 12, 1));
    EXPECT_EQ(relu.listeBarrettes().renvoieNombreBarrettesAbsences(), 1);
    EXPECT_EQ(relu.listeBarrettes().renvoieNombreBarrettesJour(), s->listeBarrettes().renvoieNombreBarrettesJour());
    EXPECT_EQ(relu.listeBarrettes().nombreSemaines(), s->listeBarrettes().nombreSemaines());
    // An invalid date marks the first turn, when there is no earlier Monday to compare with.
    QDate precedent;
    for (const auto &[lundi, liste] : relu.listeBarrettes().semaines()) {
        EXPECT_TRUE(!precedent.isValid() || precedent < lundi);
        precedent = lundi;
    }
    // 3 March 2027 is brought back to Monday the 1st. The week was created merely by asking for
    // its list and has no bar, yet it is stored and read again.
    EXPECT_EQ(precedent, QDate(2027, 3, 1));
}

// Each damaged file breaks one rule of the stored form. Reading must refuse it with a stream error
// and leave the list that was being filled exactly as it was.
TEST(ListeBarrettesSemainier, LectureRefuseeFichierAbime)
{
    struct Cas
    {
        const char *nom;
        // Writes the whole content in the order Read expects: the number of weeks, each week with
        // its Monday and its bars, then the active Monday.
        std::function<void(zk::IWriteFlow &)> ecrire;
    };
    const Cas cas[] = {
        {"clé qui n'est pas un lundi",
         [](zk::IWriteFlow &f) {
             f.WriteInteger(1);
             // The only fault is the key, a Tuesday. The week has no bars, so none can be the
             // cause of the refusal.
             ecritSemaine(f, LUNDI.addDays(1), {});
             f.WriteDate(zk::enTDateTime(LUNDI));
         }},
        {"deux listes pour un lundi",
         [](zk::IWriteFlow &f) {
             // Both lists are well formed on their own. The error is the repeated Monday, which
             // must be refused and not merged or overwritten.
             f.WriteInteger(2);
             ecritSemaine(f, LUNDI, {LUNDI});
             ecritSemaine(f, LUNDI, {});
             f.WriteDate(zk::enTDateTime(LUNDI));
         }},
        {"barrette hors de sa semaine",
         [](zk::IWriteFlow &f) {
             f.WriteInteger(1);
             // The bar is dated the following Monday, the first day past the end of the week that
             // holds it.
             ecritSemaine(f, LUNDI, {LUNDI.addDays(7)});
             f.WriteDate(zk::enTDateTime(LUNDI));
         }},
        {"lundi actif qui n'est pas un lundi",
         [](zk::IWriteFlow &f) {
             f.WriteInteger(1);
             ecritSemaine(f, LUNDI, {LUNDI});
             // The weeks are correct here, but the active day is a Wednesday. In a file it is
             // refused, whereas setLundiActif would move it back to its Monday.
             f.WriteDate(zk::enTDateTime(LUNDI.addDays(2)));
         }},
        {"effectif négatif",
         [](zk::IWriteFlow &f) {
             // No week follows the count of -1. It has to be rejected as such and not taken for an
             // empty board.
             f.WriteInteger(-1);
             f.WriteDate(zk::enTDateTime(LUNDI));
         }},
    };
    // The control case is read.
    {
        // This file is built in the same way without a fault, which shows that the refusals below
        // come from the faults and not from the way the tests write. Its bars are on the Monday
        // and the Sunday, the two limits of a week.
        QByteArray octets;
        zk::TWriteFlowImpl f(octets, 7);
        f.WriteInteger(1);
        ecritSemaine(f, LUNDI, {LUNDI, LUNDI.addDays(6)});
        f.WriteDate(zk::enTDateTime(LUNDI));
        f.valider();
        TListeBarrettesSemainier l;
        lit(l, octets);
        EXPECT_EQ(l.renvoieNombreBarrettesJour(), 2);
    }
    for (const Cas &c : cas) {
        QByteArray octets;
        zk::TWriteFlowImpl f(octets, 7);
        c.ecrire(f);
        f.valider();
        TListeBarrettesSemainier l;
        // The list gets a week and a bar of its own before the failed reading; with an empty list,
        // lost content would go unnoticed.
        l.setLundiActif(QDate(2030, 1, 7));
        l.ajouteBarretteDeJour(1, 1, QDate(2030, 1, 8), 480, 500, 1, 1.0f, TCadeau::non, THabituelle::non, "",
                               THorsContrat::non, false);
        const QByteArray avant = ecrit(l);
        EXPECT_THROW(lit(l, octets), zk::EErreurLectureFlux) << c.nom;
        // Equal bytes mean that the weeks, the bars and the active Monday all survived, even when
        // the fault comes after weeks that could already be read.
        EXPECT_EQ(ecrit(l), avant) << c.nom;
    }
}

TEST(Semainier, LectureRefuseeLundiActifHorsDuSemainier)
{
    zk::THorlogeFixee horloge{QDateTime(QDate(2025, 12, 3), QTime(9, 0))};
    auto d = creeDonneesSemainier({.nombreAED = 2, .nombreBarrettesJour = 4, .nombreNuits = 0});
    auto s = d.genere();
    // The board keeps the view on its own weeks.
    s->setLundiCourant(QDate(2031, 5, 5));
    // A date past the end is brought back to the last week, and the list's active Monday follows
    // the board's.
    EXPECT_EQ(s->lundiCourant(), s->dernierLundi());
    EXPECT_EQ(s->listeBarrettes().lundiActif(), s->dernierLundi());
    // A file whose active Monday lies outside the board is refused.
    s->listeBarrettes().setLundiActif(QDate(2031, 5, 5));
    // The list was moved directly, without going through the board's limit. 5 May 2031 is a real
    // Monday, so the list's own rules accept it, and only the position outside the board makes the
    // file invalid.
    const QByteArray octets = ecritEnMemoire(*s);
    TSemainier autre;
    const QByteArray avant = ecritEnMemoire(autre);
    zk::TReadFlowImpl flux(octets, 7);
    EXPECT_THROW(autre.Read(flux), zk::EErreurLectureFlux);
    // The refusal comes from a check on the board as a whole, once its list is known, and still
    // nothing of the file may remain in the board that was reading it.
    EXPECT_EQ(ecritEnMemoire(autre), avant);
}
