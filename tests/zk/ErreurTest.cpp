// Error objects, their descriptions, the error stack and the error simulator.
#include "zk/src/Exception.h"
#include "zk/src/RoutinesDebug.h"
#include "zk/src/classes/TErreur.h"
#include "zk/src/classes/TPileErreurs.h"

#include <gtest/gtest.h>

using namespace zk;

// With no creator, message or exception, the complete description is the plain description,
// without brackets.
TEST(Erreur, UneErreurNeuveNeDitRien)
{
    const TErreur erreur;
    EXPECT_EQ(erreur.code(), TCodesErreur::tceAucuneErreur);
    EXPECT_FALSE(erreur.estErreur());
    EXPECT_EQ(TErreurAssistant::renvoieDescription(erreur), QStringLiteral("Aucune erreur"));
    EXPECT_EQ(TErreurAssistant::renvoieDescriptionComplete(erreur), QStringLiteral("Aucune erreur"));
}

TEST(Erreur, ChaqueCodeASaDescription)
{
    const struct
    {
        TCodesErreur code;
        const char *description;
    } cas[] = {
        {TCodesErreur::tceAucuneErreur, "Aucune erreur"},
        {TCodesErreur::tceErreurGenerique, "Erreur générique"},
        {TCodesErreur::tceFichierInexistant, "Fichier inexistant"},
        {TCodesErreur::tceErreurSSL, "Erreur SSL"},
        {TCodesErreur::tceObjetNil, "Objet nil"},
        {TCodesErreur::tceErreurLectureFlux, "Erreur de lecture"},
        {TCodesErreur::tceErreurEcritureFlux, "Erreur d'écriture"},
        {TCodesErreur::tceCodeErreurNonNul, "Code erreur non nul"},
        {TCodesErreur::tceCodeErreurInconnu, "Code erreur inconnu"},
        {TCodesErreur::tceTimeoutServeur, "Serveur injoignable"},
        {TCodesErreur::tceReponseReseauErronee, "Réponse inconnue du serveur"},
        {static_cast<TCodesErreur>(11), "Code non renseigné"},
        {static_cast<TCodesErreur>(255), "Code non renseigné"},
    };
    for (const auto &c : cas)
        EXPECT_EQ(TErreurAssistant::renvoieDescription(c.code), QString::fromUtf8(c.description))
            << static_cast<int>(c.code);
    // These two lines hold up the table's cast rows: with tceReponseReseauErronee at 10, 11 is the
    // value just after it, and a one-byte code makes 255 the pattern with every bit set. Both must
    // still get a text.
    EXPECT_EQ(static_cast<int>(TCodesErreur::tceReponseReseauErronee), 10);
    EXPECT_EQ(sizeof(TCodesErreur), 1u);
}

TEST(Erreur, DescriptionCompleteSansLesPartiesVides)
{
    // Creator, supplementary message, exception message; blanks count as empty.
    const struct
    {
        // The message comes before the exception among the arguments but is written last, and
        // without brackets: C, S and E give "[C] [Serveur injoignable] [E] S". The description
        // loses its own brackets when no other part is left. Parts are trimmed before use, so "
        // S\n" ends as "S".
        const char *createur, *message, *exception, *attendu;
    } cas[] = {
        {"C", "S", "E", "[C] [Serveur injoignable] [E] S"},
        {"C", "S", "", "[C] [Serveur injoignable] S"},
        {"C", "S", " \t ", "[C] [Serveur injoignable] S"},
        {"", "S", "E", "[Serveur injoignable] [E] S"},
        {"", "S", "", "[Serveur injoignable] S"},
        {"C", "", "E", "[C] [Serveur injoignable] [E]"},
        {"C", "", "", "[C] [Serveur injoignable]"},
        {"", "", "E", "[Serveur injoignable] [E]"},
        {"", "  ", "", "Serveur injoignable"},
        {"  C ", " S\n", " E ", "[C] [Serveur injoignable] [E] S"},
        {"100%1", "%2", "%1", "[100%1] [Serveur injoignable] [%1] %2"},
    };
    // The last row holds "%1" and "%2" as plain data. Chained QString::arg calls would replace
    // such markers inside text already inserted, so the parts must come out unchanged.
    for (const auto &c : cas) {
        const TErreur erreur(TCodesErreur::tceTimeoutServeur, QString::fromUtf8(c.createur),
                             QString::fromUtf8(c.message), QString::fromUtf8(c.exception));
        EXPECT_EQ(TErreurAssistant::renvoieDescriptionComplete(erreur), QString::fromUtf8(c.attendu))
            << c.createur << "|" << c.message << "|" << c.exception;
    }
}

TEST(Erreur, UneRoutineQuiEchoueDeuxFoisGardeLaDerniere)
{
    // The two calls share no value, so a field left over from the first one would show in the
    // checks below.
    TErreur erreur;
    erreur.fixe(TCodesErreur::tceErreurSSL, QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"));
    erreur.fixe(TCodesErreur::tceErreurEcritureFlux, QStringLiteral("d"), QStringLiteral("e"), QStringLiteral("f"));
    EXPECT_EQ(erreur.code(), TCodesErreur::tceErreurEcritureFlux);
    EXPECT_EQ(erreur.createur(), QStringLiteral("d"));
    EXPECT_EQ(erreur.msg(), QStringLiteral("e"));
    EXPECT_EQ(erreur.exception(), QStringLiteral("f"));
}

TEST(PileErreurs, EmpileDepileDansLOrdre)
{
    TPileErreurs pile;
    // Taking from an empty stack answers a null pointer and leaves the count at 0; it does not
    // throw, unlike an index out of range.
    EXPECT_EQ(pile.depile(), nullptr);
    EXPECT_EQ(pile.renvoieNombreErreurs(), 0);

    // An error can be handed over ready-made, its ownership moving to the stack, or be built by
    // the stack from its four parts. Both ways must land in the same order.
    pile.empile(std::make_unique<TErreur>(TCodesErreur::tceErreurSSL, QStringLiteral("premier"), QString(), QString()));
    pile.empile(TCodesErreur::tceTimeoutServeur, QStringLiteral("second"), QStringLiteral("msg"), QString());
    ASSERT_EQ(pile.renvoieNombreErreurs(), 2);
    // Index 0 is the oldest error, and depile takes from the other end: "second" leaves first,
    // then "premier".
    EXPECT_EQ(pile.renvoieErreur(0)->createur(), QStringLiteral("premier"));
    EXPECT_EQ(pile.renvoieErreur(1)->createur(), QStringLiteral("second"));

    // The caller owns what depile returns, so the error can still be read after the stack has
    // dropped it.
    const std::unique_ptr<TErreur> derniere = pile.depile();
    ASSERT_NE(derniere, nullptr);
    EXPECT_EQ(derniere->code(), TCodesErreur::tceTimeoutServeur);
    EXPECT_EQ(pile.renvoieNombreErreurs(), 1);
    EXPECT_EQ(pile.depile()->createur(), QStringLiteral("premier"));
    EXPECT_EQ(pile.depile(), nullptr);
    EXPECT_EQ(pile.renvoieNombreErreurs(), 0);
}

TEST(PileErreurs, IndexHorsLimitesLeve)
{
    TPileErreurs pile;
    // With a single error, 0 is the one valid index: 1 equals the count and tests the upper bound
    // exactly, -1 the lower one.
    pile.empile(TCodesErreur::tceErreurGenerique, QString(), QString(), QString());
    for (const int index : {-1, 1, 1000})
        EXPECT_THROW(pile.renvoieErreur(index), EAssertionFailed) << index;
}

TEST(SimulateurErreurs, ToutEstEteintParDefaut)
{
    // This reads the global simulator itself, so a test that switched a flag on in the same
    // process and did not restore it would make this one fail.
    EXPECT_EQ(VARIABLE_SIMULATEUR_ERREURS, (TSimulateurErreurs{.simulerErreurFichiersSSL = false,
                                                               .simulerErreurTelechargementFichier = false,
                                                               .simulerErreurRequeteReseau = false,
                                                               .simulerErreurEcritureFichierTelecharge = false}));
    // The second and fourth flags are left out of the initialiser and must take their default,
    // false. Designated initialisers have to follow the order in which the members are declared.
    const TSimulateurErreurs simulateur{.simulerErreurFichiersSSL = true, .simulerErreurRequeteReseau = true};
    EXPECT_TRUE(simulateur.simulerErreurFichiersSSL);
    EXPECT_FALSE(simulateur.simulerErreurTelechargementFichier);
    EXPECT_TRUE(simulateur.simulerErreurRequeteReseau);
    EXPECT_FALSE(simulateur.simulerErreurEcritureFichierTelecharge);
    EXPECT_EQ(texteDrapeauSimulateur(true), QStringLiteral("TRUE"));
    EXPECT_EQ(texteDrapeauSimulateur(false), QStringLiteral("FALSE"));
}
