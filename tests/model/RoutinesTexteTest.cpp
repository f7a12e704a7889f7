// Percentages, short dates, list membership, version and title texts, and the
// validators' messages.
#include "src/classes/modele/RoutinesTexte.h"
#include "src/classes/modele/Maxlength.h"

#include "zk/src/Exception.h"

#include <QLocale>

#include <functional>

#include <gtest/gtest.h>

using namespace thrx;

namespace {

// Percent texts depend on the user's locale: fix it to French for the test.
class LocaleFrancaise
{
public:
    // The member is initialised before the body runs, so FAvant holds the previous default by the
    // time setDefault replaces it.
    LocaleFrancaise() : FAvant(QLocale()) { QLocale::setDefault(QLocale(QLocale::French, QLocale::France)); }
    // The default locale is shared by the whole process. Restoring it here, on whatever path the
    // test ends, keeps the French setting from reaching the tests that follow.
    ~LocaleFrancaise() { QLocale::setDefault(FAvant); }

private:
    QLocale FAvant;
};

} // namespace

TEST(RoutinesTexte, Pourcentage)
{
    const LocaleFrancaise locale;
    struct Cas
    {
        TTypeArrondiPourcentage arrondi;
        float valeur;
        float total;
        const char *attendu;
    };
    // Exact halves go to the even neighbour in whole percents, so 12.5 gives 12 but 37.5 gives 38.
    // A part larger than the total is not capped: 15 out of 10 is 150%. Whole percents have no
    // space before the sign, while tenths have one.
    const Cas cas[] = {
        {TTypeArrondiPourcentage::tapUnite, 1, 8, "12%"}, // 12.5: the even neighbour
        {TTypeArrondiPourcentage::tapUnite, 3, 8, "38%"}, // 37.5: the even neighbour
        {TTypeArrondiPourcentage::tapUnite, 5, 8, "62%"}, // 62.5
        {TTypeArrondiPourcentage::tapUnite, 21, 50, "42%"},
        {TTypeArrondiPourcentage::tapUnite, 0, 7, "0%"},
        {TTypeArrondiPourcentage::tapUnite, 15, 10, "150%"},
        {TTypeArrondiPourcentage::tapUnite, -1, 300, "0%"}, // never "-0%"
        {TTypeArrondiPourcentage::tapDixieme, 1, 8, "12,5 %"},
        {TTypeArrondiPourcentage::tapDixieme, 1, 3, "33,3 %"},
        {TTypeArrondiPourcentage::tapDixieme, 1, 4, "25 %"},     // no ",0"
        {TTypeArrondiPourcentage::tapDixieme, 1, 1600, "0,1 %"}, // 0.0625 -> 0.1
        {TTypeArrondiPourcentage::tapDixieme, 25, 1, "2500 %"},  // no group separator
        {TTypeArrondiPourcentage::tapUnite, 1, 0, "-"},          // no total: no figure
        {TTypeArrondiPourcentage::tapDixieme, 0, 0, "-"},
    };
    for (const Cas &c : cas)
        EXPECT_EQ(renvoieTextePourcentage(c.arrondi, TValeurPartielle(c.valeur), TValeurTotale(c.total)),
                  QString::fromUtf8(c.attendu))
            << c.valeur << "/" << c.total;
}

// The tenth form keeps its French comma whatever the default locale. LocaleFrancaise is left out
// here because it would hide a dependence on that default.
TEST(RoutinesTexte, PourcentageAuDixiemeEnFrancaisQuelleQueSoitLaLangue)
{
    // A default-constructed QLocale is the current default, saved here for the last line. The
    // checks in between are EXPECT and not ASSERT, so a failed one still lets the restoration run.
    const QLocale avant;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(renvoieTextePourcentage(TTypeArrondiPourcentage::tapDixieme, TValeurPartielle(7), TValeurTotale(8)),
              QStringLiteral("87,5 %"));
    // 123456 / 100 * 100 gives 123456 percent; a number formatted by the English locale would read
    // "123,456".
    EXPECT_EQ(
        renvoieTextePourcentage(TTypeArrondiPourcentage::tapDixieme, TValeurPartielle(123456), TValeurTotale(100)),
        QStringLiteral("123456 %"));
    QLocale::setDefault(avant);
}

TEST(RoutinesTexte, AngleDateListe)
{
    // The second argument is the value returned for an angle outside the enumeration: it is
    // ignored for the two known angles, and the forced value 5 returns 17.
    EXPECT_EQ(renvoieAngleDroit(TAnglesDroits::tadPlus90, 0), 90);
    EXPECT_EQ(renvoieAngleDroit(TAnglesDroits::tadMoins90, 0), -90);
    EXPECT_EQ(renvoieAngleDroit(static_cast<TAnglesDroits>(5), 17), 17);

    EXPECT_EQ(renvoieDateCourte(QDate(2026, 9, 1)), QStringLiteral("01/09/26"));

    // Both sides are trimmed before comparison: the stored "\tcour\n" matches "cour". The last
    // argument set to true ignores case, so "  Cour " is found with it and missed without it.
    const QStringList liste = {QStringLiteral("Portail"), QStringLiteral("\tcour\n")};
    EXPECT_TRUE(chaineDansListe(liste, QStringLiteral("  Cour "), true));
    EXPECT_FALSE(chaineDansListe(liste, QStringLiteral("  Cour "), false));
    EXPECT_TRUE(chaineDansListe(liste, QStringLiteral("cour"), false));
    EXPECT_FALSE(chaineDansListe(liste, QStringLiteral("Self"), true));
}

TEST(RoutinesTexte, VersionEtTitre)
{
    EXPECT_EQ(renvoieVersionProgramme(false), QStringLiteral("1.0.0"));
    // The number of bits is computed from the pointer size, 8 * 8 = 64 on a 64-bit build, so the
    // test holds on other builds too.
    EXPECT_EQ(renvoieVersionProgramme(true), QStringLiteral("1.0.0 (%1 bits)").arg(sizeof(void *) * 8));
    EXPECT_EQ(renvoieTitreFenetrePrincipale(false), QStringLiteral("Horaxis"));
    EXPECT_EQ(renvoieTitreFenetrePrincipale(true), QStringLiteral("Horaxis [Mode consultation des données]"));
}

namespace {

// The message of the exception the call throws, or a null text when it returns.
template <typename F>
QString messageDe(F aAppel)
{
    // Only zk::Exception and its derived types become a message; any other exception escapes and
    // fails the test. The null QString returned at the end is what marks a call that passed.
    try {
        aAppel();
    } catch (const zk::Exception &e) {
        return e.message();
    }
    return QString();
}

} // namespace

// Checks the exact wording of each validator and the limits at which it starts to refuse.
TEST(Validateurs, MessagesExacts)
{
    const QString ctx = QStringLiteral("TUtilisateur.Create");
    struct Cas
    {
        // std::function lets lambdas that call different validators share one table. They capture
        // ctx by reference, so they must run before this test returns.
        std::function<void()> appel;
        const char *attendu; // nullptr: passes
    };
    const Cas cas[] = {
        {[&] { verifieChaineNonVide(ctx, QStringLiteral(" \t\n"), QStringLiteral("nom")); },
         "Erreur dans TUtilisateur.Create\u00A0: la chaîne du champ <nom> ne devrait pas être vide"},
        {[&] { verifieChaineNonVide(ctx, QStringLiteral(" a "), QStringLiteral("nom")); }, nullptr},
        {[&] { verifieLongueurMaximale(ctx, QStringLiteral("abcd"), 3); },
         "Erreur dans TUtilisateur.Create\u00A0: la chaîne \"abcd\" dépasse la longueur 3"},
        {[&] { verifieLongueurMaximale(ctx, QStringLiteral("abc"), 3); }, nullptr},
        // A value holding a place holder stays as typed.
        {[&] { verifieLongueurMaximale(ctx, QStringLiteral("a%3b"), 3); },
         "Erreur dans TUtilisateur.Create\u00A0: la chaîne \"a%3b\" dépasse la longueur 3"},
        {[&] { verifieInferieurOuEgal(ctx, 5, 4); },
         "Erreur dans TUtilisateur.Create\u00A0: la valeur 5 n'est pas inférieure ou égale à 4"},
        {[&] { verifieInferieurOuEgal(ctx, 4, 4); }, nullptr},
        {[&] { verifiePositifOuNul(ctx, -2); },
         "Erreur dans TUtilisateur.Create\u00A0: la valeur 0 n'est pas inférieure ou égale à -2"},
        {[&] { verifiePositifOuNul(ctx, 0); }, nullptr},
        {[&] { verifieDansIntervalle(ctx, 11, 1, 10); },
         "Erreur dans TUtilisateur.Create\u00A0: la valeur 11 n'est pas dans l'intervalle [1, 10]"},
        {[&] { verifieDansIntervalle(ctx, 0, 1, 10); },
         "Erreur dans TUtilisateur.Create\u00A0: la valeur 0 n'est pas dans l'intervalle [1, 10]"},
        {[&] { verifieDansIntervalle(ctx, 1, 1, 10); }, nullptr},
        // Bounds the wrong way round: the bound check speaks first, even for a value between them.
        {[&] { verifieDansIntervalle(ctx, 5, 10, 1); },
         "Erreur dans TUtilisateur.Create\u00A0: la valeur 10 n'est pas inférieure ou égale à 1"},
    };
    // A null expected text means the call must not throw, which is checked with isNull and not by
    // comparing with an empty string. For verifiePositifOuNul the message reads "la valeur 0 ... à
    // -2" because the check is worded as 0 <= value.
    for (const Cas &c : cas) {
        const QString message = messageDe(c.appel);
        if (c.attendu)
            EXPECT_EQ(message, QString::fromUtf8(c.attendu));
        else
            EXPECT_TRUE(message.isNull()) << message.toStdString();
    }
    // These limits are pinned so that a change to either is a deliberate one.
    EXPECT_EQ(TMaxlengthHelper::NOM_ETABLISSEMENT(), 50);
    EXPECT_EQ(TMaxlengthHelper::COMMENTAIRE_PLANNING_HEBDOMADAIRE(), 100);
}
