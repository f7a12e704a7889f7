// The report sheets built from a small school year, saved as .xlsx and read back by an
// independent reader (openpyxl).
#include "src/exports/BilanInternat.h"
#include "src/exports/EcritureRapport.h"
#include "src/exports/FeuilleFichePoste.h"
#include "src/exports/RapportActivite.h"

#include "src/classes/parametres/ParametresApplicationBilanInternat.h"
#include "src/classes/readWrite/AnneeScolaire.h"
#include "src/classes/readWrite/Contrat.h"
#include "src/classes/readWrite/OrganisationSemaine.h"
#include "src/classes/readWrite/ParametresMetier.h"
#include "src/classes/readWrite/PlanningHebdomadaire.h"
#include "src/classes/readWrite/Semainier.h"
#include "src/classes/readWrite/Surveillant.h"
#include "src/classes/readWrite/listes/ListeBarrettesPlanningHebdomadaire.h"
#include "tests/support/AnneeScolaireFactice.h"
#include "tests/support/Captures.h"
#include "tests/support/LecteurXlsx.h"
#include "tests/support/OutilsPdf.h"
#include "tests/support/TestSupport.h"
#include "zk/src/classes/TClasseurXlsx.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonObject>
#include <gtest/gtest.h>

using namespace thrx;
using testsupport::litAvecOpenpyxl;
using zk::TJours;

namespace {

// A small year (boarding nights Monday to Thursday), night lump 3h, the first AED with an
// imposed 35h a week and an empty planning of its own.
struct AnneeFichePoste
{
    std::unique_ptr<TAnneeScolaire> annee = testsupport::anneeScolaireFactice(
        {.nombreAED = 3, .nombrePostes = 3, .nombrePlannings = 1, .avecSemainier = false});
    // Both raw pointers point into annee, which owns the objects behind them. The fixture never
    // frees them, and they must not be used once annee is gone.
    TPlanningHebdomadaire *planning = nullptr;
    TSurveillant *aed = nullptr;

    AnneeFichePoste()
    {
        // The setting is in minutes. Two nights count 2 x 180 = 360 minutes, the 6h that the tests
        // expect in A2.
        annee->parametresMetier().setTempsEnMinutesForfaitNuit(180);
        // The tests work on a new planning so that nothing the factory put in its own one enters
        // the totals. The call gives back an id, which the next line turns into the object.
        const qint64 id = annee->ajouteNouveauPlanningHebdomadaireVide(
            QStringLiteral("Vide"), QString(), annee->organisationHebdomadaire().renvoieGraduationOptimale());
        planning = annee->renvoiePlanningHebdomadaireParId(id);
        // Dereferencing begin() needs a team that is not empty, which nombreAED = 3 provides.
        aed = *annee->equipe().elements().begin();
        // The automatic schedule is switched off before a time is imposed. The 2100 minutes are 35
        // x 60, shown as 35h in B2.
        aed->contratActuel()->setHoraireHebdomadaireAutomatique(false);
        aed->contratActuel()->setHoraireHebdomadaireImpose(2100);
    }
    // 7h30 on Monday, Tuesday, Thursday and Friday: 30h.
    void ajouteJournees()
    {
        // Each bar runs from minute 480 to minute 930, that is 450 minutes or 7h30, and four of
        // them make 30h. Wednesday is left out, so Thursday lands in the third day column.
        for (TJours j : {TJours::tjourLundi, TJours::tjourMardi, TJours::tjourJeudi, TJours::tjourVendredi})
            planning->listeDesBarrettes().ajouteBarrette(j, aed->id(), aed->contratActuel()->id(),
                                                         annee->listeDesPostes().renvoieIDAucunPoste(), 8 * 60,
                                                         15 * 60 + 30, 1.0f, QString(), false);
    }
    void ajouteNuits()
    {
        // These nights fall on two of the days of ajouteJournees(). With both calls, Monday and
        // Tuesday show hours and a night together; with this call alone they show just the night.
        planning->positionneAEDSurNuit(TJours::tjourLundi, aed->id(), false);
        planning->positionneAEDSurNuit(TJours::tjourMardi, aed->id(), false);
    }
    // Builds the sheet in memory, saves it and returns what openpyxl read back, so the tests check
    // the saved file and not the workbook object. The caller keeps the folder alive during the
    // call.
    QJsonObject feuille(const TOptionsFichePoste &aOptions, const testsupport::DossierTemporaire &aDossier)
    {
        zk::TClasseur classeur(1);
        construitFeuilleFichePoste(classeur, 1, *annee, *planning, *aed, aOptions);
        // The name is the same at each call, so a later sheet in the same folder takes the place
        // of the earlier one. The JSON already returned is in memory and does not change.
        const QString fichier = aDossier.chemin(QStringLiteral("fiche.xlsx"));
        zk::TClasseurXlsx::sauve(classeur, fichier);
        const QJsonArray feuilles = litAvecOpenpyxl(fichier);
        // at(0) on an empty array is out of range, so a reading without sheets becomes an empty
        // object, in which each cell then reads as empty.
        return feuilles.isEmpty() ? QJsonObject() : feuilles.at(0).toObject();
    }
};

// Text of a cell given by its address, such as "A2". A missing cell, a missing key or a value that
// is not a JSON string all come out as an empty string, so an empty result does not tell these
// cases apart.
QString valeur(const QJsonObject &aFeuille, const char *aCellule)
{
    return aFeuille[QStringLiteral("cells")]
        .toObject()[QLatin1String(aCellule)]
        .toObject()[QStringLiteral("v")]
        .toString();
}

// The whole record of a cell, for its formatting keys such as "fill" and "fg". It is an empty
// object when the cell is absent.
QJsonObject cellule(const QJsonObject &aFeuille, const char *aCellule)
{
    return aFeuille[QStringLiteral("cells")].toObject()[QLatin1String(aCellule)].toObject();
}

} // namespace

TEST(FeuilleFichePoste, InternatTempsEnTropLargeursEtMiseEnPage)
{
    const testsupport::DossierTemporaire dossier;
    AnneeFichePoste f;
    f.ajouteJournees();
    f.ajouteNuits();
    const QJsonObject s = f.feuille({}, dossier);
    // Excel allows at most 31 characters in a sheet name, so a longer name of an AED is expected
    // cut there.
    EXPECT_EQ(s[QStringLiteral("titre")].toString(), f.aed->nomPrenom().left(31));
    EXPECT_EQ(valeur(s, "A1"), QStringLiteral("Total hebdomadaire prévu"));
    // Four days of 7h30 give 30h and two nights of 3h give 6h. Against the 35h of B2, the total of
    // 36h leaves the 1h too much checked in C2.
    EXPECT_EQ(valeur(s, "A2"), QStringLiteral("30h + 6h (2 nuits) = 36h"));
    EXPECT_EQ(valeur(s, "B1"), QStringLiteral("Horaire hebdomadaire théorique"));
    EXPECT_EQ(valeur(s, "B2"), QStringLiteral("35h"));
    EXPECT_EQ(valeur(s, "C1"), QStringLiteral("Temps attribué en trop"));
    EXPECT_EQ(valeur(s, "C2"), QStringLiteral("+ 1h"));
    EXPECT_EQ(cellule(s, "C2")[QStringLiteral("fill")].toString(), QStringLiteral("solid"));
    // Time given in excess has a red background; the next test expects green when time is still to
    // be assigned.
    EXPECT_EQ(cellule(s, "C2")[QStringLiteral("fg")].toString(), QStringLiteral("FF0000"));
    // Day columns: the four worked days, nights on Monday and Tuesday.
    EXPECT_EQ(valeur(s, "A4"), QStringLiteral("Lundi"));
    EXPECT_EQ(valeur(s, "A5"), QStringLiteral("7h30 + nuit (3h)"));
    // Columns follow the days that have work, not the calendar: Wednesday has none, so C is
    // Thursday.
    EXPECT_EQ(valeur(s, "C4"), QStringLiteral("Jeudi"));
    EXPECT_EQ(valeur(s, "C5"), QStringLiteral("7h30"));
    EXPECT_EQ(valeur(s, "D4"), QStringLiteral("Vendredi"));
    EXPECT_FALSE(valeur(s, "A7").isEmpty()) << "the interval of Monday";
    // Used columns end equal.
    const QJsonObject cols = s[QStringLiteral("cols")].toObject();
    // The count must be exact before the widths are compared: a column missing from the object
    // would read as 0.
    ASSERT_EQ(cols.size(), 4);
    for (const char *c : {"B", "C", "D"})
        EXPECT_DOUBLE_EQ(cols[QLatin1String(c)].toDouble(), cols[QStringLiteral("A")].toDouble()) << c;
    // A4, landscape, 2 cm and 1 cm margins.
    EXPECT_EQ(s[QStringLiteral("papier")].toInt(), 9);
    EXPECT_EQ(s[QStringLiteral("orientation")].toString(), QStringLiteral("landscape"));
    const QJsonArray m = s[QStringLiteral("marges")].toArray();
    // Margins are read in inches: 2 cm / 2.54 = 0.7874 for the first four and 1 cm / 2.54 = 0.3937
    // for the last two. The size is asserted first because the indexes below go up to 5.
    ASSERT_EQ(m.size(), 6);
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(m[i].toDouble(), 0.7874, 1e-4) << i;
    EXPECT_NEAR(m[4].toDouble(), 0.3937, 1e-4);
    EXPECT_NEAR(m[5].toDouble(), 0.3937, 1e-4);
}

TEST(FeuilleFichePoste, NuitsSeulementEquilibreEtColonneDuDelta)
{
    const testsupport::DossierTemporaire dossier;
    {
        // Each block builds its own fixture, so bars, nights and contract changes do not pass from
        // one case to the next. The folder is shared.
        AnneeFichePoste f;
        f.ajouteNuits();
        const QJsonObject s = f.feuille({}, dossier);
        // Without day hours there is no sum to spell out: the number of nights comes first and
        // their duration goes in brackets.
        EXPECT_EQ(valeur(s, "A2"), QStringLiteral("2 nuits (6h)"));
        EXPECT_EQ(valeur(s, "A5"), QStringLiteral("nuit (3h)"));
        EXPECT_EQ(valeur(s, "B5"), QStringLiteral("nuit (3h)"));
        EXPECT_EQ(valeur(s, "C2"), QStringLiteral("29h")) << "35h - 6h still to assign";
        EXPECT_EQ(cellule(s, "C2")[QStringLiteral("fg")].toString(), QStringLiteral("00B050"));
    }
    {
        // Total equal to the theoretical time: balanced, empty and uncoloured value.
        AnneeFichePoste f;
        f.ajouteJournees();
        f.ajouteNuits();
        // Replaces the 2100 minutes set by the constructor with 2160, exactly the 30h of days plus
        // the 6h of nights, so the difference is zero.
        f.aed->contratActuel()->setHoraireHebdomadaireImpose(36 * 60);
        const QJsonObject s = f.feuille({}, dossier);
        EXPECT_EQ(valeur(s, "C1"), QStringLiteral("Temps de travail à l'équilibre"));
        EXPECT_TRUE(valeur(s, "C2").isEmpty());
        EXPECT_NE(cellule(s, "C2")[QStringLiteral("fill")].toString(), QStringLiteral("solid"));
    }
    {
        // Without the theoretical column the delta moves to column 2.
        AnneeFichePoste f;
        f.ajouteJournees();
        TOptionsFichePoste o;
        // Hiding the column does not drop the theoretical time from the calculation: B2 still
        // expects 35h - 30h = 5h.
        o.afficherHoraireTheorique = false;
        o.afficherDetailParJour = false;
        const QJsonObject s = f.feuille(o, dossier);
        EXPECT_EQ(valeur(s, "B1"), QStringLiteral("Temps encore à attribuer"));
        EXPECT_EQ(valeur(s, "B2"), QStringLiteral("5h"));
        EXPECT_TRUE(valeur(s, "A4").isEmpty()) << "no day detail";
    }
    {
        // No current contract: no theoretical time, no delta against a made-up figure.
        AnneeFichePoste f;
        f.ajouteJournees();
        // The contract object stays in place; an imposed time of 0 is what must leave B2 and the
        // heading C1 empty. Taken as a real figure, it would show the 30h of days as excess.
        f.aed->contratActuel()->setHoraireHebdomadaireImpose(0);
        const QJsonObject s = f.feuille({}, dossier);
        EXPECT_TRUE(valeur(s, "B2").isEmpty());
        EXPECT_TRUE(valeur(s, "C1").isEmpty());
    }
}

namespace {

struct AnneeBilan : AnneeFichePoste
{
    // Three AED on Monday night, the first one also on Tuesday.
    AnneeBilan()
    {
        // The base constructor has already run, so planning and aed are set. The two loops of
        // nights give Monday three AED and Tuesday one, hence two nights for aed and one for each
        // of the others.
        for (const TSurveillant *a : annee->equipe().elements())
            planning->positionneAEDSurNuit(TJours::tjourLundi, a->id(), false);
        planning->positionneAEDSurNuit(TJours::tjourMardi, aed->id(), false);
    }
    QJsonArray feuilles(const TOptionsBilanInternat &aOptions, const testsupport::DossierTemporaire &aDossier) const
    {
        const auto classeur =
            construitBilanInternat(annee->organisationHebdomadaire(), annee->equipe(), *planning, aOptions);
        // The builder returns null when the options leave no table to draw; an empty array then
        // stands for "no sheet" and nothing is saved.
        if (classeur == nullptr)
            return {};
        const QString fichier = aDossier.chemin(QStringLiteral("bilan.xlsx"));
        zk::TClasseurXlsx::sauve(*classeur, fichier);
        return litAvecOpenpyxl(fichier);
    }
};

} // namespace

TEST(BilanInternat, TroisTableauxGroupesSurDeuxFeuilles)
{
    const testsupport::DossierTemporaire dossier;
    const AnneeBilan f;
    TOptionsBilanInternat o;
    // The callback receives the sheet number and the total and fills the right part of the header.
    // On the second of two sheets it must give "2/2", checked below.
    o.entetesPieds = [](int aNumero, int aTotal, zk::TEnteteOuPied &aEntete, zk::TEnteteOuPied &) {
        aEntete.droite = THeaderFooterBilanInternatAssistant::renvoieValeur(
            THeaderFooterBilanInternat::thfbpNumeroPageTotalPages, QString(), QString(), aNumero, aTotal, QString());
    };
    const QJsonArray s = f.feuilles(o, dossier);
    // Two sheets for three tables: the options as they are by default put tables 2 and 3 together
    // on the second. The test stops here on another count, since s[1] is read next.
    ASSERT_EQ(s.size(), 2);
    const QJsonObject s1 = s[0].toObject();
    const QJsonObject s2 = s[1].toObject();
    EXPECT_EQ(s1[QStringLiteral("titre")].toString(), QStringLiteral("Nombre d'AED chaque nuit"));
    EXPECT_EQ(s2[QStringLiteral("titre")].toString(), QStringLiteral("Tableaux de synthèse"));
    EXPECT_TRUE(s2[QStringLiteral("entete")].toString().contains(QStringLiteral("2/2")))
        << s2[QStringLiteral("entete")].toString().toStdString();
    EXPECT_EQ(s1[QStringLiteral("orientation")].toString(), QStringLiteral("portrait"));
    // Table 1: Monday's three names fill three rows, Tuesday starts 4 rows lower.
    EXPECT_EQ(valeur(s1, "A2"), QStringLiteral(" Nuit du lundi"));
    EXPECT_EQ(valeur(s1, "B2"), QStringLiteral(" 3 AED"));
    EXPECT_TRUE(valeur(s1, "C2").startsWith(QLatin1Char(' ')));
    EXPECT_FALSE(valeur(s1, "C4").isEmpty());
    EXPECT_TRUE(valeur(s1, "A5").isEmpty());
    // Monday's names take rows 2 to 4 and row 5 stays empty, so Tuesday begins on row 6. With its
    // single name on row 6 and one empty row after it, Wednesday begins on row 8.
    EXPECT_EQ(valeur(s1, "A6"), QStringLiteral(" Nuit du mardi"));
    EXPECT_EQ(valeur(s1, "B6"), QStringLiteral(" 1 AED"));
    EXPECT_EQ(valeur(s1, "A8"), QStringLiteral(" Nuit du mercredi"));
    // A boarding night with nobody on it still keeps its line.
    EXPECT_EQ(valeur(s1, "B8"), QStringLiteral(" Aucun AED"));
    // Tables 2 and 3 side by side, columns 1-2 and 4-5.
    const auto tries = aedActifsTries(f.annee->equipe());
    ASSERT_EQ(tries.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        // Data starts on row 2, so i = 0 reads A2 and B2, and i = 2 reads A4 and B4.
        const QByteArray a = QByteArray("A") + QByteArray::number(i + 2);
        const QByteArray b = QByteArray("B") + QByteArray::number(i + 2);
        EXPECT_EQ(valeur(s2, a.constData()), QStringLiteral(" ") + tries[size_t(i)]->nomPrenom());
        EXPECT_EQ(valeur(s2, b.constData()),
                  tries[size_t(i)] == f.aed ? QStringLiteral(" 2 nuits") : QStringLiteral(" 1 nuit"));
    }
    // Groups go up by number of nights: the two AED with one night take rows 2 and 3, then aed
    // with two nights takes row 4.
    EXPECT_EQ(valeur(s2, "D2"), QStringLiteral(" 1 nuit"));
    EXPECT_TRUE(valeur(s2, "D3").isEmpty()) << "one label per group";
    EXPECT_EQ(valeur(s2, "D4"), QStringLiteral(" 2 nuits"));
    EXPECT_EQ(valeur(s2, "E4"), QStringLiteral(" ") + f.aed->nomPrenom());
    EXPECT_EQ(cellule(s2, "E4")[QStringLiteral("fill")].toString(), QStringLiteral("solid")) << "AED colours";
}

TEST(BilanInternat, TableauTroisSeulEtAucunTableau)
{
    const testsupport::DossierTemporaire dossier;
    AnneeBilan f;
    // A third AED without night, shown with "0 nuit" when asked.
    TSurveillant *sansNuit = nullptr;
    // The loop runs to its end to keep the last AED of the team. With three AED it differs from
    // aed, the first one, which has two nights.
    for (TSurveillant *a : f.annee->equipe().elements())
        sansNuit = a;
    // Monday was this AED's single night, so the team now has one AED at 0, one at 1 and one at 2
    // nights.
    f.planning->supprimeAEDNuit(TJours::tjourLundi, sansNuit->id(), false);
    TOptionsBilanInternat o;
    o.tableauNombreAEDChaqueNuit = false;
    o.tableauNombreNuitsParAED = false;
    o.afficherZeroNuit = true;
    const QJsonArray s = f.feuilles(o, dossier);
    ASSERT_EQ(s.size(), 1) << "grouping needs both tables";
    const QJsonObject s1 = s[0].toObject();
    EXPECT_EQ(s1[QStringLiteral("titre")].toString(), QStringLiteral("AED par nombre de nuits"))
        << "a name of its own that fits, never a cut one";
    EXPECT_EQ(valeur(s1, "A2"), QStringLiteral(" 0 nuit"));
    EXPECT_EQ(valeur(s1, "B2"), QStringLiteral(" ") + sansNuit->nomPrenom());
    EXPECT_EQ(valeur(s1, "A3"), QStringLiteral(" 1 nuit"));

    // With the last table switched off as well, no sheet remains: the count is 0 and the builder
    // returns null, not an empty workbook.
    o.tableauListeAEDParNombreNuits = false;
    EXPECT_EQ(o.nombreFeuilles(), 0);
    EXPECT_EQ(construitBilanInternat(f.annee->organisationHebdomadaire(), f.annee->equipe(), *f.planning, o), nullptr);
}

// The PDF of every choice of tables, on a year with nights, one where nobody is placed on a
// night and one without boarding nights: headers and footers left empty, every printed page
// shows something, the last one too.
TEST(BilanInternat, AucunePageImprimeeSansContenu)
{
    const testsupport::DossierTemporaire dossier;
    enum class Annee { nuits, personneLaNuit, sansNuitDInternat };
    // Counts the PDF files whose pages were examined. The check after the loops fails if no
    // combination got that far, which would otherwise pass unnoticed.
    int pdfs = 0;
    for (const Annee genre : {Annee::nuits, Annee::personneLaNuit, Annee::sansNuitDInternat})
        testsupport::essaieLigne(
            genre == Annee::nuits            ? "nights"
            : genre == Annee::personneLaNuit ? "nobody placed on a night"
                                             : "no boarding night",
            [&] {
                // A new fixture for each kind of year, because the loop below changes its planning
                // and its boarding nights for good.
                AnneeBilan f;
                for (const TJours j :
                     {TJours::tjourLundi, TJours::tjourMardi, TJours::tjourMercredi, TJours::tjourJeudi,
                      TJours::tjourVendredi, TJours::tjourSamedi, TJours::tjourDimanche}) {
                    // The year with nights is kept as the fixture built it: the loop stops on its
                    // first day.
                    if (genre == Annee::nuits)
                        break;
                    // The removal covers all pairs of day and AED, including those never placed,
                    // so the test need not know which nights the fixture filled. Where there is no
                    // boarding, the night is emptied before it is switched off.
                    for (const TSurveillant *a : f.annee->equipe().elements())
                        f.planning->supprimeAEDNuit(j, a->id(), false);
                    if (genre == Annee::sansNuitDInternat)
                        f.annee->organisationHebdomadaire().setNuitInternat(j, false);
                }
                // Each value is a set of five yes/no options, one per bit. For example 13 = 8 + 4
                // + 1 asks for tables 1 and 3 with grouping, and without the "0 nuit" lines.
                for (int choix = 1; choix < 32; ++choix)
                    testsupport::essaieLigne(choix, [&] {
                        TOptionsBilanInternat o;
                        o.tableauNombreAEDChaqueNuit = (choix & 1) != 0;
                        o.tableauNombreNuitsParAED = (choix & 2) != 0;
                        o.tableauListeAEDParNombreNuits = (choix & 4) != 0;
                        o.grouperDeuxDerniersTableaux = (choix & 8) != 0;
                        o.afficherZeroNuit = (choix & 16) != 0;
                        const auto classeur = construitBilanInternat(f.annee->organisationHebdomadaire(),
                                                                     f.annee->equipe(), *f.planning, o);
                        // Choices 8, 16 and 24 have none of the three table bits, so no sheet is
                        // due and null is the right answer. The return leaves this choice alone;
                        // the loop goes on.
                        if (o.nombreFeuilles() == 0) {
                            EXPECT_EQ(classeur, nullptr);
                            return;
                        }
                        SCOPED_TRACE("année " + std::to_string(int(genre)) + ", choix " + std::to_string(choix));
                        ASSERT_NE(classeur, nullptr);
                        const QString fichier = dossier.chemin(QStringLiteral("bilan.pdf"));
                        // All choices write to the same name, so the placement must be the one
                        // that replaces the file already there.
                        ecritRapport(*classeur, fichier, TFormatRapport::pdf, QString(), zk::TPlacement::nomRemplace);
                        const int pages = testsupport::champ(testsupport::lance(QStringLiteral("pdfinfo"), {fichier}),
                                                             QStringLiteral("Pages"))
                                              .toInt();
                        // A sheet may run over several pages, so the number of sheets is a lower
                        // bound for the pages.
                        ASSERT_GE(pages, o.nombreFeuilles());
                        // Form feeds part the pages of pdftotext's text.
                        const QStringList textes =
                            testsupport::lance(QStringLiteral("pdftotext"),
                                               {QStringLiteral("-layout"), fichier, QStringLiteral("-")})
                                .split(QLatin1Char('\f'));
                        int pleines = 0;
                        // A form feed after the last page leaves an empty piece at the end of the
                        // split, so the loop stops at the page count. Should there be fewer pieces
                        // than pages, the size test avoids reading past the list and the
                        // comparison below fails.
                        for (int i = 0; i < pages && i < textes.size(); ++i)
                            if (!textes[i].trimmed().isEmpty())
                                ++pleines;
                        EXPECT_EQ(pleines, pages);
                        ++pdfs;
                        // The three tables of a year where nobody is placed on a night, for the eye.
                        if (genre == Annee::personneLaNuit && choix == 7) {
                            const QString captures = dossierCaptures();
                            testsupport::lance(QStringLiteral("pdftoppm"),
                                               {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("50"),
                                                fichier, captures + QStringLiteral("/bilan_internat_sans_nuit")});
                        }
                    });
            });
    EXPECT_GT(pdfs, 0);
}

TEST(RapportActivite, DispositionSelonLaPeriodeEtLeTableauDeSynthese)
{
    const testsupport::DossierTemporaire dossier;
    const auto annee = testsupport::anneeScolaireFactice(
        {.nombreAED = 2, .nombrePostes = 3, .nombrePlannings = 1, .avecEvenements = false});
    const TSurveillant &aed = **annee->equipe().elements().begin();
    const QDate premier = annee->semainier()->premierLundi();
    // All the dates and labels below are counted from this Monday, so another first week would
    // make them meaningless: the test stops here.
    ASSERT_EQ(premier, QDate(2025, 9, 1));

    TOptionsRapportActivite fin;
    fin.quoiAfficher = TRapportActiviteQuoiAfficher::traqaAnneeScolaireSemainesPersonnalisees;
    fin.premiereSemaine = premier.addDays(2); // a Wednesday: its Monday counts
    // 63 + 4 = 67 days after 1 September is Friday 7 November, in the week of Monday 3 November.
    // From 1 September that makes ten weeks, both ends included.
    fin.derniereSemaine = premier.addDays(7 * 9 + 4);
    fin.tableauSyntheseAuDebut = false;
    // Each set of options is a copy of one before it, taken at that point: debut starts from fin,
    // and the next two start from debut with its summary and theoretical time.
    TOptionsRapportActivite debut = fin;
    debut.tableauSyntheseAuDebut = true;
    debut.preciserHoraireTheorique = true;
    TOptionsRapportActivite uneSemaine = debut;
    // Sunday 7 September belongs to the week of 1 September, as does the Wednesday kept as first
    // week, so a single week is left.
    uneSemaine.derniereSemaine = premier.addDays(6);
    TOptionsRapportActivite inversees = debut;
    // From 8 September back to 7 September: one day apart, but in two different weeks and in the
    // wrong order.
    inversees.premiereSemaine = premier.addDays(7);
    inversees.derniereSemaine = premier.addDays(6);
    EXPECT_TRUE(uneSemaine.datesValides());
    EXPECT_TRUE(TOptionsRapportActivite{}.datesValides()) << "unset weeks outside the chosen period";
    EXPECT_FALSE(inversees.datesValides());

    // The whole year, with the weeks left unset.
    TOptionsRapportActivite annuel;
    zk::TClasseur annuelle(1);
    construitFeuilleRapportActivite(annuelle, 1, *annee, aed, annuel);
    // This one is read from the workbook in memory, by row then column, so (4, 1) is A4. The list
    // starting there shows that the summary comes first by default.
    EXPECT_EQ(annuelle.feuille(1).texte(4, 1), QStringLiteral("Semaine du 1 sept. 2025"));

    zk::TClasseur classeur(4);
    int n = 1;
    // Sheets are numbered from 1 and the JSON array from 0, so the order of this list decides
    // which options s[0] to s[3] show.
    for (const TOptionsRapportActivite *o : {&fin, &debut, &uneSemaine, &inversees}) {
        construitFeuilleRapportActivite(classeur, n++, *annee, aed, *o);
    }
    const QString fichier = dossier.chemin(QStringLiteral("rapport.xlsx"));
    zk::TClasseurXlsx::sauve(classeur, fichier);
    const QJsonArray s = litAvecOpenpyxl(fichier);
    ASSERT_EQ(s.size(), 4);

    // Summary after 10 weeks: weeks on rows 1-10, row 11 empty, labels 12, values 13.
    const QJsonObject f1 = s[0].toObject();
    EXPECT_EQ(valeur(f1, "A1"), QStringLiteral("Semaine du 1 sept. 2025"));
    EXPECT_FALSE(valeur(f1, "A10").isEmpty());
    EXPECT_TRUE(valeur(f1, "A11").isEmpty());
    EXPECT_EQ(valeur(f1, "A12"), QStringLiteral("Temps total annuel"));
    EXPECT_EQ(valeur(f1, "B12"), QStringLiteral("Temps total courant"));
    EXPECT_FALSE(valeur(f1, "A13").isEmpty());
    // No slash, because fin leaves out the theoretical time; the second sheet, which asks for it,
    // must have " / " in its week rows.
    EXPECT_FALSE(valeur(f1, "B2").contains(QLatin1Char('/')));

    // At the start: rows 1-2, the list from row 4, with the theoretical time.
    const QJsonObject f2 = s[1].toObject();
    EXPECT_EQ(valeur(f2, "A1"), QStringLiteral("Temps total annuel"));
    EXPECT_TRUE(valeur(f2, "A3").isEmpty());
    EXPECT_EQ(valeur(f2, "A4"), QStringLiteral("Semaine du 1 sept. 2025"));
    // Ten weeks from row 4 end on row 13, and the tenth Monday is 1 September plus 63 days, 3
    // November.
    EXPECT_EQ(valeur(f2, "A13"), QStringLiteral("Semaine du 3 nov. 2025"));
    EXPECT_TRUE(valeur(f2, "A14").isEmpty());
    EXPECT_TRUE(valeur(f2, "B4").contains(QStringLiteral(" / "))) << valeur(f2, "B4").toStdString();
    EXPECT_EQ(valeur(f2, "A1"), valeur(f1, "A12"));
    EXPECT_EQ(valeur(f2, "A2"), valeur(f1, "A13")) << "the period does not narrow the totals";

    // One week as first and last: one row.
    const QJsonObject f3 = s[2].toObject();
    EXPECT_EQ(valeur(f3, "A4"), QStringLiteral("Semaine du 1 sept. 2025"));
    EXPECT_TRUE(valeur(f3, "A5").isEmpty());

    // First week after the last: the two red messages and nothing else.
    const QJsonObject f4 = s[3].toObject();
    EXPECT_EQ(valeur(f4, "A1"), QStringLiteral("On ne peut pas créer ce rapport d'activité avec les dates des semaines "
                                               "que vous avez choisies"));
    EXPECT_EQ(valeur(f4, "A2"),
              QStringLiteral("La première semaine à afficher doit être antérieure à la dernière semaine à afficher"));
    EXPECT_EQ(cellule(f4, "A1")[QStringLiteral("bc")].toString(), QStringLiteral("FF0000"));
    // Counting the cells shows that neither the summary nor any week was written under the
    // messages. Invalid dates still give a sheet, one that explains the refusal.
    EXPECT_EQ(f4[QStringLiteral("cells")].toObject().size(), 2);
}

TEST(RapportActivite, DatesEnFrancaisQuelleQueSoitLaLangue)
{
    // A default-built QLocale holds the current default. That setting is shared by the whole
    // process, so it is put back at the end for the tests that follow.
    const QLocale avant;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // The checks between the change and the restoration are EXPECT, which carry on after a
    // failure; an ASSERT would return early and leave the English locale in place.
    EXPECT_EQ(dateRapportActivite(QDate(2024, 9, 2)), QStringLiteral("2 sept. 2024"));
    EXPECT_EQ(dateRapportActivite(QDate(2025, 2, 10)), QStringLiteral("10 févr. 2025"));
    QLocale::setDefault(avant);
}
