// Screen titles and the labels of absence reasons, settings categories, tabs and
// header/footer contents.
#include "src/classes/AbsenceAssistant.h"
#include "src/classes/OngletsAssistant.h"
#include "src/classes/TTypeHeaderFooterExportationPlanningAssistant.h"
#include "src/classes/TitresFenetres.h"
#include "src/classes/parametres/ParametresApplicationAssistant.h"

#include "zk/src/classes/THorloge.h"

#include <QLocale>
#include <gtest/gtest.h>

using namespace thrx;

namespace {

// Sets the two switches that the titles react to; the other members of TCommandLine keep their
// defaults.
TCommandLine options(bool aNumeros, bool aCapture)
{
    TCommandLine o;
    o.Numeros = aNumeros;
    o.Capture = aCapture;
    return o;
}

} // namespace

// Each row is asked for four times. The number is appended only with Numeros on and Capture off:
// title 80 then ends in " [#80]". A null command line gives the same title as one with both
// switches off.
TEST(TitresFenetres, TitresAvecEtSansNumero)
{
    struct Cas
    {
        int numero;
        // Texts handed to the title in this order. A title takes what it needs: 5 drops the first
        // text, 33 uses two and 50 joins all three.
        QString premier, deuxieme, troisieme;
        // The expected title without its number; the suffix is added in the loop, so a row serves
        // all four calls.
        QString titre;
    };
    const QList<Cas> cas = {
        {34, "Semaine A", "", "", QString::fromUtf8("Planning hebdomadaire \"Semaine A\"")},
        {5, "ignoré", "", "", QString::fromUtf8("Assistant de démarrage - Étape n°1\u00A0: choisir l'année scolaire")},
        {33, "barrettes", "Semaine B", "", "Ajouter des barrettes au planning hebdomadaire \"Semaine B\""},
        {50, "lundi", "02/09/24", "Sortie",
         QString::fromUtf8("Modifier l'événement exceptionnel du lundi 02/09/24 Sortie")},
        {95, "ignoré", "", "", "Créer la fiche de poste des AED pour le planning hebdomadaire \"%s\" au format Excel"},
        {76, "", "", "", "À propos de \"Horaxis\""},
        {80, "", "", "", "Horaxis"},
        {100, "", "", "", "Exporter la liste des postes \"Vie Scolaire\" au format \"Horaxis\" .hrxpostes"},
        // A text that holds a placeholder is not formatted again.
        {34, "%s %1", "", "", "Planning hebdomadaire \"%s %1\""},
        {108, "", "", "", QString::fromUtf8("Récupérer un fichier de données")},
    };
    const TCommandLine sans = options(false, false);
    const TCommandLine numeros = options(true, false);
    const TCommandLine numerosEtCapture = options(true, true);
    for (const Cas &c : cas) {
        EXPECT_EQ(titreFenetre(c.numero, &sans, c.premier, c.deuxieme, c.troisieme), c.titre) << c.numero;
        EXPECT_EQ(titreFenetre(c.numero, nullptr, c.premier, c.deuxieme, c.troisieme), c.titre) << c.numero;
        // arg() applies to the suffix alone, before the concatenation. Called on the joined string
        // it would also replace the "%1" that the row "%s %1" expects to find untouched.
        EXPECT_EQ(titreFenetre(c.numero, &numeros, c.premier, c.deuxieme, c.troisieme),
                  c.titre + QStringLiteral(" [#%1]").arg(c.numero))
            << c.numero;
        // Capture wins over Numeros: with both on, the number stays out of the title.
        EXPECT_EQ(titreFenetre(c.numero, &numerosEtCapture, c.premier, c.deuxieme, c.troisieme), c.titre) << c.numero;
    }
}

// An unknown number gives an empty title with no suffix either, so Numeros does not turn 0 into "
// [#0]".
TEST(TitresFenetres, NumeroInconnuDonneUnTitreVide)
{
    const TCommandLine numeros = options(true, false);
    // Covers negative values, gaps inside the range such as 4 and 11, and 109, just past the
    // highest number tested above.
    for (int numero : {-1, 0, 1, 2, 4, 11, 109, 1000}) {
        EXPECT_EQ(titreFenetre(numero, &numeros, "x"), QString()) << numero;
        EXPECT_EQ(titreFenetre(numero, nullptr), QString()) << numero;
    }
}

TEST(Libelles, CategoriesOngletsEtAbsences)
{
    using C = TCategoriesParametresApplication;
    const QList<QPair<C, QString>> categories = {
        {C::tcpDemarrage, QString::fromUtf8("Démarrage du programme")},
        {C::tcpSortie, "Sortie du programme"},
        {C::tcpSemainier, "Semainier de travail"},
        {C::tcpPlanningHebdomadaire, "Planning hebdomadaire"},
        {C::tcpTableauDeBordAED, "Tableau de bord des AED"},
        {C::tcpTableauDeBordPostes, "Tableau de bord des postes \"Vie Scolaire\""},
        {C::tcpAutres, "Autres"},
    };
    for (const auto &[categorie, libelle] : categories)
        EXPECT_EQ(TParametresApplicationAssistant::renvoieDescriptionCategorie(categorie), libelle);
    // 7 is none of the categories listed above; such a value still gets a visible fallback label,
    // not an empty one.
    EXPECT_EQ(TParametresApplicationAssistant::renvoieDescriptionCategorie(static_cast<C>(7)),
              QStringLiteral("CATÉGORIE NON RENSEIGNÉE"));

    // Tabs are designated by plain integers. 3 is the last known one, so -1 and 4 test both sides
    // of the range. The label of tab 3 has no quotes around Vie Scolaire, unlike the matching
    // settings category.
    EXPECT_EQ(TOngletsAssistant::renvoieDescription(2), QStringLiteral("Tableau de bord des AED"));
    EXPECT_EQ(TOngletsAssistant::renvoieDescription(3), QStringLiteral("Tableau de bord des postes Vie Scolaire"));
    EXPECT_EQ(TOngletsAssistant::renvoieDescription(-1), QStringLiteral("ONGLET INCONNU"));
    EXPECT_EQ(TOngletsAssistant::renvoieDescription(4), QStringLiteral("ONGLET INCONNU"));

    EXPECT_EQ(TAbsenceAssistant::renvoieDescription(TMotifAbsences::tmaGreve), QString::fromUtf8("Grève"));
    EXPECT_EQ(TAbsenceAssistant::renvoieDescription(TMotifAbsences::tmaExamen), QStringLiteral("Examen ou concours"));
}

TEST(Libelles, ContenusEnTeteEtPiedDePage)
{
    using A = TTypeHeaderFooterExportationPlanningAssistant;
    using T = TTypeHeaderFooterExportationPlanning;
    // With 15 labels the valid indexes run from 0 to 14. Outside them, 15 and -1 give an empty
    // string, where tabs and categories give a fallback text.
    EXPECT_EQ(A::nombreLibelles(), 15);
    EXPECT_EQ(A::renvoieLibelle(0), QStringLiteral("<Rien du tout>"));
    EXPECT_EQ(A::renvoieLibelle(T::thfepNomProgramme), QStringLiteral("Horaxis"));
    EXPECT_EQ(A::renvoieLibelle(14), QString::fromUtf8("<Contenu personnalisé>"));
    EXPECT_EQ(A::renvoieLibelle(15), QString());
    EXPECT_EQ(A::renvoieLibelle(-1), QString());

    // Fixes the current time for the calls below; the expected date 02/09/2024 comes from here, so
    // the object has to stay alive until the end of the test.
    const zk::THorlogeFixee horloge(QDateTime(QDate(2024, 9, 2), QTime(10, 0)));
    // Every value is passed on each call and aType picks the one shown. The time range is in
    // minutes since midnight: 450 is 7 x 60 + 30, so 7h30, and 1110 is 18h30.
    const auto valeur = [](T aType, int aMin = 450, int aMax = 1110) {
        return A::renvoieValeur(aType, "Collège X", "Semaine A", "2024-2025", 3, 7, 2, 5, aMin, aMax, "Libre");
    };
    EXPECT_EQ(valeur(T::thfepRien), QString());
    // French whatever the system says.
    EXPECT_EQ(valeur(T::thfepDate), QStringLiteral("02/09/2024"));
    EXPECT_EQ(valeur(T::thfepNomEtablissement), QString::fromUtf8("Collège X"));
    EXPECT_EQ(valeur(T::thfepNumeroPageTotalPages), QStringLiteral("Page 3/7"));
    // The column (2) is passed before the line (5), but the text names the line first.
    EXPECT_EQ(valeur(T::thfepNumeroLigneColonne), QStringLiteral("Ligne 5 - Colonne 2"));
    EXPECT_EQ(valeur(T::thfepPlageHoraireComplete), QStringLiteral("7h30-18h30"));
    // Under one hour the value is written in minutes alone.
    EXPECT_EQ(valeur(T::thfepDebutPlageHoraire, 45), QStringLiteral("45 mn"));
    // 480 is exactly 8 x 60, and a full hour is written without its minutes.
    EXPECT_EQ(valeur(T::thfepFinPlageHoraire, 0, 480), QStringLiteral("8h"));
    EXPECT_EQ(valeur(T::thfepAutre), QStringLiteral("Libre"));
}
