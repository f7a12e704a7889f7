// The texts that describe model objects in the journal, the trace log and the dialogs.
#include "src/classes/calculs/RoutinesDescriptions.h"
#include "src/classes/readWrite/Barrette.h"
#include "src/classes/readWrite/GroupeAED.h"
#include "src/classes/readWrite/PlanningHebdomadaire.h"
#include "src/classes/readWrite/PosteVieScolaire.h"
#include "src/classes/readWrite/Surveillant.h"
#include "src/classes/readWrite/Utilisateur.h"
#include "src/classes/readWrite/listes/ListePostes.h"

#include <gtest/gtest.h>

#include <memory>

using namespace thrx;

namespace {

// Builds an AED whose contract is the same in every test, so only the id, the CDI flag, the quota
// and the name differ between cases. The default name has a space on each side on purpose: the
// expected texts show "DURAND Marie", so they also check that the name is trimmed.
std::unique_ptr<TSurveillant> aed(qint64 aId, bool aCdi, int aQuotite, const QString &aNom = QStringLiteral(" DURAND "))
{
    auto s = std::make_unique<TSurveillant>(
        TDonneesSurveillant{
            .nom = aNom, .prenom = QStringLiteral("Marie"), .diminutif = QStringLiteral("Marie D."), .cdi = aCdi},
        TDonneesContrat{.anneeScolaire = 2025,
                        .dateDebut = QDate(2025, 9, 1),
                        .dateFin = QDate(2026, 8, 31),
                        .quotite = aQuotite,
                        .nombreHeures = 1607,
                        .nombreSemainesTravaillees = 41},
        0);
    // The identifier is not among the constructor's data, so it is set afterwards; the
    // descriptions end with it, as in "(id 3)".
    s->setId(aId);
    return s;
}

// One helper serves every kind of bar: the type of the data structure selects the TBarrette
// constructor, and so the kind. The caller owns the result and must keep it alive while raw
// pointers to it sit in a case table.
template <typename T>
std::unique_ptr<TBarrette> barrette(const T &aDonnees, qint64 aId)
{
    auto b = std::make_unique<TBarrette>(aDonnees);
    b->setId(aId);
    return b;
}

} // namespace

// Covers the descriptions that need a single object. The comparisons are exact, so quotes, spaces
// and brackets are part of what is checked.
TEST(RoutinesDescriptions, ObjetsSimples)
{
    // A user's name is shown without quotes, unlike the titles of posts, plannings and groups
    // below.
    TUtilisateur utilisateur(QStringLiteral("Martin Paul"), QString(), false);
    utilisateur.setId(2);
    EXPECT_EQ(renvoieDescriptionUtilisateur(utilisateur), QStringLiteral("Martin Paul (id 2)"));

    // The title holds "%2", which QString::arg takes for a place holder. If the text were built by
    // inserting the title first and the id in a second arg call, the result would be "4 Portail"
    // instead of "%2 Portail".
    TPosteVieScolaire portail(QStringLiteral("%2 Portail"), 0x102030);
    portail.setId(4);
    // This post carries the reserved title and is never given an id. Its text is that title in
    // quotes with no id part, while a null pointer gives the same words without quotes, so the two
    // cases can be told apart in a log.
    const TPosteVieScolaire aucun(TListePostes::INTITULE_AUCUN_POSTE, false);
    EXPECT_EQ(renvoieDescriptionPoste(nullptr), QStringLiteral("<Aucun poste>"));
    EXPECT_EQ(renvoieDescriptionPoste(&portail), QStringLiteral("\"%2 Portail\" (id 4)"));
    EXPECT_EQ(renvoieDescriptionPoste(&aucun), QStringLiteral("\"<Aucun poste>\""));

    // The same planning is described twice: the flag alone decides whether " - semaine A" follows
    // the id.
    TPlanningHebdomadaire planning;
    planning.setId(3);
    planning.setIntitule(QStringLiteral("Rentrée"));
    planning.setCommentaire(QStringLiteral("semaine A"));
    EXPECT_EQ(renvoieDescriptionPlanningHebdomadaire(planning, false), QStringLiteral("\"Rentrée\" (id 3)"));
    EXPECT_EQ(renvoieDescriptionPlanningHebdomadaire(planning, true), QStringLiteral("\"Rentrée\" (id 3) - semaine A"));

    // An empty group has its own wording instead of "0 AED". From one member on, the number is
    // written and the word AED stays the same, as the results for 1 and 3 show.
    TGroupeAED groupe(QStringLiteral("Externat"));
    EXPECT_EQ(renvoieDescriptionGroupeAED(groupe), QStringLiteral("\"Externat\" (aucun AED dans le groupe)"));
    groupe.ajouteAED(5);
    EXPECT_EQ(renvoieDescriptionGroupeAED(groupe), QStringLiteral("\"Externat\" (1 AED dans le groupe)"));
    groupe.ajouteAED(6);
    groupe.ajouteAED(7);
    EXPECT_EQ(renvoieDescriptionGroupeAED(groupe), QStringLiteral("\"Externat\" (3 AED dans le groupe)"));
}

// Fixes the order of the parts: name, short name, CDI status, former name if there is one, quota,
// then id. Moving the former name after the quota would break the third case.
TEST(RoutinesDescriptions, AED)
{
    const auto cdi = aed(3, true, 50);
    // A name that is itself a place holder must come out unchanged, whatever values are inserted
    // after it.
    const auto precaire = aed(8, false, 100, QStringLiteral("%1"));
    // The case only points to the AED; the unique_ptr objects above keep ownership and must
    // outlive the table.
    struct Cas
    {
        const TSurveillant *aed;
        QString ancienNom;
        QString attendu;
    };
    const Cas cas[] = {
        {cdi.get(), QString(), QStringLiteral("\"DURAND Marie\" [Marie D.] [CDI] [50%] (id 3)")},
        {precaire.get(), QString(), QStringLiteral("\"%1 Marie\" [Marie D.] [pas en CDI] [100%] (id 8)")},
        // The former name is given untrimmed; blank or equal to the full name, it is left out.
        {cdi.get(), QStringLiteral(" Dupont Marie "),
         QStringLiteral("\"DURAND Marie\" [Marie D.] [CDI] (avant \" Dupont Marie \") [50%] (id 3)")},
        {cdi.get(), QStringLiteral("  "), QStringLiteral("\"DURAND Marie\" [Marie D.] [CDI] [50%] (id 3)")},
        {cdi.get(), QStringLiteral(" DURAND Marie"), QStringLiteral("\"DURAND Marie\" [Marie D.] [CDI] [50%] (id 3)")},
    };
    for (const Cas &k : cas)
        EXPECT_EQ(renvoieDescriptionAED(*k.aed, k.ancienNom), k.attendu);
}

// Describes each kind of bar alone, then joined to an AED, a post and a planning. Only day bars
// show their hours, day and id; the other kinds have a fixed text.
TEST(RoutinesDescriptions, BarrettesEtCombinaisons)
{
    // Hours are minutes since midnight: 480 is 8h and 605 is 10 * 60 + 5, hence "10h05". Full
    // hours are written without minutes.
    const auto jourPlanning = barrette(TBarretteJourPlanning{.jour = zk::TJours::tjourMardi,
                                                             .aedId = 3,
                                                             .contratId = 1,
                                                             .posteId = 4,
                                                             .heureDebutEnMinutes = 480,
                                                             .heureFinEnMinutes = 605},
                                       12);
    // A board bar holds a date, not a weekday, so the text derives "lundi" from 1 September 2025
    // and adds the short date. 450 gives "7h30" and 720 gives "12h".
    const auto jourSemainier = barrette(TBarretteJourSemainier{.date = QDate(2025, 9, 1),
                                                               .aedId = 3,
                                                               .contratId = 1,
                                                               .heureDebutEnMinutes = 450,
                                                               .heureFinEnMinutes = 720,
                                                               .posteId = 4},
                                        13);
    const auto nuit = barrette(
        TBarretteNuitSemainier{.date = QDate(2025, 9, 2), .heureDebutEnMinutes = 1320, .heureFinEnMinutes = 1440}, 14);
    const auto absence = barrette(TBarretteAbsence{.date = QDate(2025, 9, 3),
                                                   .aedId = 3,
                                                   .contratId = 1,
                                                   .heureDebutEnMinutes = 480,
                                                   .heureFinEnMinutes = 600},
                                  15);
    const auto evenement = barrette(
        TBarretteEvenement{.date = QDate(2025, 9, 4), .heureDebutEnMinutes = 480, .heureFinEnMinutes = 600}, 16);
    // A planning night is built from its weekday only and gets no id. It must read the same as the
    // dated night above, whose id 14 is not shown either.
    TBarrette nuitPlanning(zk::TJours::tjourJeudi);

    struct Cas
    {
        const TBarrette *barrette;
        QString attendu;
    };
    const Cas cas[] = {
        {jourPlanning.get(), QStringLiteral("Barrette 8h-10h05 le mardi (id 12)")},
        {jourSemainier.get(), QStringLiteral("Barrette 7h30-12h le lundi 01/09/25 (id 13)")},
        {nuit.get(), QStringLiteral("barrette de nuit")},
        {&nuitPlanning, QStringLiteral("barrette de nuit")},
        {absence.get(), QStringLiteral("barrette d'absence")},
        {evenement.get(), QStringLiteral("barrette d'évènement exceptionnel")},
    };
    for (const Cas &k : cas)
        EXPECT_EQ(renvoieDescriptionBarrette(*k.barrette), k.attendu);

    // The bar holds identifiers only, so the combined descriptions receive the AED and the post as
    // separate arguments.
    const auto marie = aed(3, true, 50);
    TPosteVieScolaire portail(QStringLiteral("Portail"), 0x102030);
    portail.setId(4);
    // The comment is filled in so that its absence from the results means something: the combined
    // texts use the short form of the planning.
    TPlanningHebdomadaire planning;
    planning.setId(2);
    planning.setIntitule(QStringLiteral("Rentrée"));
    planning.setCommentaire(QStringLiteral("jamais montré"));
    // The expected texts are assembled from these three pieces, so the checks below concern their
    // order and the " - " between them.
    const QString b = QStringLiteral("Barrette 8h-10h05 le mardi (id 12)");
    const QString a = QStringLiteral("\"DURAND Marie\" [Marie D.] [CDI] [50%] (id 3)");
    const QString p = QStringLiteral("\"Rentrée\" (id 2)");

    EXPECT_EQ(renvoieDescriptionBarretteAED(*jourPlanning, *marie), b + " - AED " + a);
    EXPECT_EQ(renvoieDescriptionBarretteAEDPoste(*jourPlanning, *marie, &portail),
              b + " - AED " + a + " - Poste \"Portail\" (id 4)");
    // The bar itself has posteId 4, yet the text says there is no post: the argument decides, not
    // the identifier stored in the bar.
    EXPECT_EQ(renvoieDescriptionBarretteAEDPoste(*jourPlanning, *marie, nullptr),
              b + " - AED " + a + " - Poste <Aucun poste>");
    EXPECT_EQ(renvoieDescriptionPlanningBarretteAED(planning, *jourPlanning, *marie), p + " - " + b + " - AED " + a);
    EXPECT_EQ(renvoieDescriptionPlanningBarretteAEDPoste(planning, *jourPlanning, *marie, &portail),
              p + " - " + b + " - AED " + a + " - Poste \"Portail\" (id 4)");
    // The grouped form must give the same text as the three separate arguments. The post is not
    // part of the group and is still passed apart.
    const auto infos = TInformationsBarrettePlanning::Create(&planning, jourPlanning.get(), marie.get());
    EXPECT_EQ(renvoieDescriptionInformationsBarrette(infos), p + " - " + b + " - AED " + a);
    EXPECT_EQ(renvoieDescriptionInformationsBarrettePoste(infos, &portail),
              p + " - " + b + " - AED " + a + " - Poste \"Portail\" (id 4)");
}

// Checks the agreement in number of the bar labels, which is not the same from one function to
// another.
TEST(RoutinesDescriptions, LibellesDesBarrettes)
{
    struct Cas
    {
        bool externat;
        int nombre;
        const char *attendu;
    };
    // Here 0 and 1 take the singular while -1 takes the plural, so a simple "less than 2" test in
    // the function would fail the last case.
    const Cas libelles[] = {{false, 0, "barrette"},
                            {false, 1, "barrette"},
                            {false, 2, "barrettes"},
                            {true, 1, "barrette d'externat"},
                            {true, 2, "barrettes d'externat"},
                            {false, -1, "barrettes"}};
    // The count is added to the failure message to help find the row; 1 and 2 each occur twice,
    // once with and once without the externat form.
    for (const Cas &k : libelles)
        EXPECT_EQ(renvoieLibelleBarrettes(k.externat, k.nombre), QString::fromUtf8(k.attendu)) << k.nombre;

    // With the number written out, zero takes the plural, unlike the bare label above. Sharing one
    // rule between the two functions would break one of these expectations.
    EXPECT_EQ(renvoieLibelleBarrettesASupprimer(0), QStringLiteral("0 barrettes à supprimer"));
    EXPECT_EQ(renvoieLibelleBarrettesASupprimer(1), QStringLiteral("1 barrette à supprimer"));
    EXPECT_EQ(renvoieLibelleBarrettesASupprimer(12), QStringLiteral("12 barrettes à supprimer"));
    // The agreement follows the first number, the bars kept, and not the total: 1 out of 9 stays
    // singular.
    EXPECT_EQ(renvoieLibelleBarrettesAConserver(1, 9), QStringLiteral("1 barrette à conserver sur 9"));
    EXPECT_EQ(renvoieLibelleBarrettesAConserver(4, 9), QStringLiteral("4 barrettes à conserver sur 9"));
    // Titles receive no count and are always plural; the second argument changes only the first
    // letter.
    EXPECT_EQ(renvoieTitreBarrettes(TExternat::oui, TCasse::majuscule), QStringLiteral("Barrettes d'externat"));
    EXPECT_EQ(renvoieTitreBarrettes(TExternat::non, TCasse::majuscule), QStringLiteral("Barrettes"));
    EXPECT_EQ(renvoieTitreBarrettes(TExternat::oui, TCasse::minuscule), QStringLiteral("barrettes d'externat"));
    EXPECT_EQ(renvoieTitreBarrettes(TExternat::non, TCasse::minuscule), QStringLiteral("barrettes"));
}
