// The team filter (who is under contract on a day or in a week, sorted, with the
// full-time equivalent) and the minutes of use of a post in a weekly planning and in the
// board's shown week.
#include "src/classes/FiltreEquipe.h"

#include "src/classes/readWrite/Barrette.h"
#include "src/classes/readWrite/Contrat.h"
#include "src/classes/readWrite/Equipe.h"
#include "src/classes/readWrite/PlanningHebdomadaire.h"
#include "src/classes/readWrite/Semainier.h"
#include "src/classes/readWrite/Surveillant.h"
#include "src/classes/readWrite/listes/ListeBarrettesPlanningHebdomadaire.h"
#include "src/classes/readWrite/listes/ListeBarrettesSemainier.h"

#include "zk/src/Exception.h"

#include <gtest/gtest.h>

using namespace thrx;

namespace {

// One row of a test team. The defaults stand for a full-time, active person, so a row spells out
// the rate or the inactive flag only when the case turns on it.
struct TAEDTest
{
    const char16_t *nom;
    const char16_t *diminutif;
    QDate debut, fin;
    // A percentage of full time: two rows at 50 add up to 1.0 in the equivalent checked below.
    int quotite = 100;
    bool actif = true;
};

// Turns each row into one person holding one contract and hands the team over to the caller. Rows
// go in one after the other, and tests that call renvoieObjet(i) count on index i being row i.
std::unique_ptr<TEquipe> equipe(const std::vector<TAEDTest> &aAED)
{
    auto e = std::make_unique<TEquipe>();
    for (const TAEDTest &a : aAED) {
        // The first name is the same for everybody, so the order a test sees can only come from
        // the surname or the short name.
        TDonneesSurveillant identite{.nom = QString::fromUtf16(a.nom),
                                     .prenom = QStringLiteral("P"),
                                     .diminutif = QString::fromUtf16(a.diminutif),
                                     .actif = a.actif};
        e->ajouteSurveillant(identite, TDonneesContrat{.anneeScolaire = 2025,
                                                       .dateDebut = a.debut,
                                                       .dateFin = a.fin,
                                                       .quotite = a.quotite,
                                                       .nombreHeures = 1607});
    }
    return e;
}

// Keeps the filter's own order, so a single comparison checks both who was retained and how they
// were sorted.
QStringList noms(const TFiltreEquipe &aFiltre)
{
    QStringList l;
    for (int i = 0; i < aFiltre.effectif(); ++i)
        l << aFiltre.getAED(i).nom();
    return l;
}

// Bounds of the 2025 school year given to each contract; a row using both is under contract on any
// day tested here.
const QDate SEPT(2025, 9, 1);
const QDate AOUT(2026, 8, 31);

} // namespace

TEST(FiltreEquipe, ContratSurLeJourBornesComprisesEtTri)
{
    // Wednesday 15 October 2025.
    const QDate jour(2025, 10, 15);
    auto e = equipe({{u"ZOLA", u"Alain", SEPT, jour},             // ends that day: kept
                     {u"ARNAUD", u"Zoé", jour.addDays(1), AOUT},  // starts the next day
                     {u"MOREL", u"Bruno", SEPT, AOUT},            //
                     {u"BLANC", u"Yves", SEPT, jour.addDays(-1)}, // ended the day before
                     {u"DUMAS", u"Carl", jour, AOUT, 50}});       // starts that day
    // An id of -1 excludes nobody, as the exclusion test below confirms.
    TFiltreEquipe parNom(*e, jour, false, qint64(-1));
    EXPECT_EQ(noms(parNom), (QStringList{"DUMAS", "MOREL", "ZOLA"}));
    EXPECT_FALSE(parNom.diminutifs());
    TFiltreEquipe parDiminutif(*e, jour, true, qint64(-1));
    // The short names Alain, Bruno and Carl run opposite to the surnames, so this list is the
    // exact reverse of the previous one and a sort on the wrong key would show.
    EXPECT_EQ(noms(parDiminutif), (QStringList{"ZOLA", "MOREL", "DUMAS"}));
    EXPECT_TRUE(parDiminutif.diminutifs());
    // Three people are kept, so valid indexes run from 0 to 2: 3 is the first one past the end,
    // and it must throw rather than return somebody.
    EXPECT_THROW(parDiminutif.getAED(3), zk::Exception);
    EXPECT_THROW(parDiminutif.getAED(-1), zk::Exception);
}

TEST(FiltreEquipe, Exclusions)
{
    const QDate jour(2025, 10, 15);
    auto e = equipe({{u"A", u"a", SEPT, AOUT}, {u"B", u"b", SEPT, AOUT}, {u"C", u"c", SEPT, AOUT}});
    // Ids are read back from the team instead of being assumed; rows 1 and 2 are B and C.
    const qint64 idB = e->renvoieObjet(1)->id();
    const qint64 idC = e->renvoieObjet(2)->id();
    EXPECT_EQ(noms(TFiltreEquipe(*e, jour, false, idB)), (QStringList{"A", "C"}));
    EXPECT_EQ(noms(TFiltreEquipe(*e, jour, false, qint64(-1))), (QStringList{"A", "B", "C"}));
    const zk::TListeIdentifiants sauf{idB, idC};
    EXPECT_EQ(noms(TFiltreEquipe(*e, jour, false, &sauf)), (QStringList{"A"}));
    // The cast gives the null pointer the type of the list form, where a null list means no
    // exclusion.
    EXPECT_EQ(noms(TFiltreEquipe(*e, jour, false, static_cast<const zk::TListeIdentifiants *>(nullptr))),
              (QStringList{"A", "B", "C"}));
}

TEST(FiltreEquipe, SemaineDuLundiAuDimanche)
{
    // The week of Monday 13 October 2025, asked from its Thursday.
    const QDate jeudi(2025, 10, 16);
    auto e = equipe({{u"DIMANCHE", u"d", QDate(2025, 10, 19), AOUT}, // starts on the Sunday
                     {u"LUNDI", u"l", SEPT, QDate(2025, 10, 13)},    // ends on the Monday
                     {u"APRES", u"a", QDate(2025, 10, 20), AOUT},    // the Monday after
                     {u"AVANT", u"v", SEPT, QDate(2025, 10, 12)}});  // the Sunday before
    // One shared day is enough: the week runs from the 13th to the 19th, so a contract starting on
    // the 19th and one ending on the 13th both count, while those of the 12th and the 20th miss it
    // by a day.
    EXPECT_EQ(noms(TFiltreEquipe(*e, false, jeudi)), (QStringList{"DIMANCHE", "LUNDI"}));
}

TEST(FiltreEquipe, EquivalentTempsPlein)
{
    const QDate jour(2025, 10, 15);
    struct TCas
    {
        std::vector<TAEDTest> aed;
        int effectif;
        float etp;
        const char *texte;
    };
    // The first case separates the two figures: inactive C is among the 3 people but adds nothing,
    // leaving 0.5 + 0.5 = 1. In the last, the contract ended on 30 September, before the day
    // asked, so nobody is left.
    const std::vector<TCas> cas = {
        {{{u"A", u"a", SEPT, AOUT, 50}, {u"B", u"b", SEPT, AOUT, 50}, {u"C", u"c", SEPT, AOUT, 100, false}},
         3,
         1.0f,
         "1"},
        {{{u"A", u"a", SEPT, AOUT}, {u"B", u"b", SEPT, AOUT}, {u"C", u"c", SEPT, AOUT, 50}}, 3, 2.5f, "2,5"},
        {{{u"A", u"a", SEPT, AOUT, 75}, {u"B", u"b", SEPT, AOUT}, {u"C", u"c", SEPT, AOUT}}, 3, 2.75f, "2,75"},
        {{{u"A", u"a", SEPT, QDate(2025, 9, 30)}}, 0, 0.0f, "0"},
    };
    for (const TCas &c : cas) {
        auto e = equipe(c.aed);
        const TFiltreEquipe f(*e, jour, false, qint64(-1));
        EXPECT_EQ(f.effectif(), c.effectif) << c.texte;
        EXPECT_FLOAT_EQ(f.ETP(), c.etp) << c.texte;
        // The text takes a decimal comma and drops useless zeros: 2.5 reads "2,5" and 1.0 reads
        // "1".
        EXPECT_EQ(f.ETP_formate(), QString::fromLatin1(c.texte));
    }
}

TEST(TempsUtilisationPoste, PlanningEnAmplitudeSemainierEnTempsDecompte)
{
    auto e = equipe({{u"A", u"a", SEPT, AOUT}, {u"B", u"b", SEPT, AOUT}});
    const TSurveillant &a = *e->renvoieObjet(0);
    const TSurveillant &b = *e->renvoieObjet(1);
    const qint64 poste = 7, autre = 8;
    TPlanningHebdomadaire planning;
    TListeBarrettesPlanningHebdomadaire &liste = planning.listeDesBarrettes();
    // 8:00 to 9:30 lasts 90 minutes. The 1.5 factor must not weigh on the planning's total, which
    // would otherwise be 135.
    liste.ajouteBarrette(zk::TJours::tjourLundi, a.id(), a.contratActuel()->id(), poste, 8 * 60, 9 * 60 + 30, 1.5f,
                         QString(), false);
    liste.ajouteBarrette(zk::TJours::tjourJeudi, b.id(), b.contratActuel()->id(), poste, 14 * 60, 15 * 60, 1.0f,
                         QString(), false);
    liste
        .ajouteBarrette(zk::TJours::tjourJeudi, b.id(), b.contratActuel()->id(), autre, 10 * 60, 12 * 60, 1.0f,
                        QString(), false)
        ->setHorsContrat(false);
    // Out of contract: never counted.
    liste
        .ajouteBarrette(zk::TJours::tjourMardi, a.id(), a.contratActuel()->id(), poste, 10 * 60, 12 * 60, 1.0f,
                        QString(), false)
        ->setHorsContrat(true);
    // With -1 as the person, everybody's bars on the post are added: 90 for A on Monday and 60 for
    // B on Thursday. A's 120 minutes on Tuesday stay out.
    EXPECT_EQ(renvoieTempsUtilisationPostePlanningHebdomadaire(planning, poste, -1), 90 + 60);
    EXPECT_EQ(renvoieTempsUtilisationPostePlanningHebdomadaire(planning, poste, a.id()), 90);
    // The other post has a bar, but it is B's, so A's share is zero.
    EXPECT_EQ(renvoieTempsUtilisationPostePlanningHebdomadaire(planning, autre, a.id()), 0);
    EXPECT_EQ(renvoieTempsUtilisationPostePlanningHebdomadaire(planning, 99, -1), 0);

    TSemainier semainier;
    TListeBarrettesSemainier &barrettes = semainier.listeBarrettes();
    const QDate lundi(2025, 10, 13);
    // The function under test takes no date: the week it totals is the one made active here.
    barrettes.setLundiActif(lundi);
    EXPECT_EQ(renvoieTempsUtilisationPosteSemainier(semainier, poste, -1), 0);
    // Has to be checked before the first bar is added, while the week does not exist yet.
    EXPECT_EQ(barrettes.trouveListeSemaine(lundi), nullptr) << "looking makes no week";
    barrettes.ajouteBarretteDeJour(a.id(), a.contratActuel()->id(), lundi, 8 * 60, 9 * 60 + 30, poste, 1.5f,
                                   TCadeau::non, THabituelle::non, QString(), THorsContrat::non, false);
    // 60 minutes at factor 2 count as 120.
    barrettes.ajouteBarretteDeJour(b.id(), b.contratActuel()->id(), lundi.addDays(2), 8 * 60, 9 * 60, poste, 2.0f,
                                   TCadeau::non, THabituelle::non, QString(), THorsContrat::non, false);
    barrettes.ajouteBarretteDeJour(b.id(), b.contratActuel()->id(), lundi.addDays(3), 8 * 60, 9 * 60, poste, 1.0f,
                                   TCadeau::non, THabituelle::non, QString(), THorsContrat::oui, false);
    // Another week: not counted.
    barrettes.ajouteBarretteDeJour(a.id(), a.contratActuel()->id(), lundi.addDays(7), 8 * 60, 9 * 60, poste, 1.0f,
                                   TCadeau::non, THabituelle::non, QString(), THorsContrat::non, false);
    // Here the factor does apply: 90 × 1.5 = 135. Next week's hour would have brought it to 195.
    EXPECT_EQ(renvoieTempsUtilisationPosteSemainier(semainier, poste, a.id()), 135);
    // B adds only Wednesday's 120; Thursday's out-of-contract hour would have made it 180.
    EXPECT_EQ(renvoieTempsUtilisationPosteSemainier(semainier, poste, -1), 135 + 120);
}
