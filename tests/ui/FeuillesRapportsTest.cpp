// The report sheets built from a small school year, saved as .xlsx and read back by an
// independent reader (openpyxl).
#include "src/exports/FeuilleFichePoste.h"

#include "src/classes/readWrite/AnneeScolaire.h"
#include "src/classes/readWrite/Contrat.h"
#include "src/classes/readWrite/ParametresMetier.h"
#include "src/classes/readWrite/PlanningHebdomadaire.h"
#include "src/classes/readWrite/Surveillant.h"
#include "src/classes/readWrite/listes/ListeBarrettesPlanningHebdomadaire.h"
#include "support/AnneeScolaireFactice.h"
#include "support/LecteurXlsx.h"
#include "support/TestSupport.h"
#include "zk/src/classes/TClasseurXlsx.h"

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
    TPlanningHebdomadaire *planning = nullptr;
    TSurveillant *aed = nullptr;

    AnneeFichePoste()
    {
        annee->parametresMetier().setTempsEnMinutesForfaitNuit(180);
        const qint64 id = annee->ajouteNouveauPlanningHebdomadaireVide(
            QStringLiteral("Vide"), QString(), annee->organisationHebdomadaire().renvoieGraduationOptimale());
        planning = annee->renvoiePlanningHebdomadaireParId(id);
        aed = *annee->equipe().elements().begin();
        aed->contratActuel()->setHoraireHebdomadaireAutomatique(false);
        aed->contratActuel()->setHoraireHebdomadaireImpose(2100);
    }
    // 7h30 on Monday, Tuesday, Thursday and Friday: 30h.
    void ajouteJournees()
    {
        for (TJours j : {TJours::tjourLundi, TJours::tjourMardi, TJours::tjourJeudi, TJours::tjourVendredi})
            planning->listeDesBarrettes().ajouteBarrette(j, aed->id(), aed->contratActuel()->id(),
                                                         annee->listeDesPostes().renvoieIDAucunPoste(), 8 * 60,
                                                         15 * 60 + 30, 1.0f, QString(), false);
    }
    void ajouteNuits()
    {
        planning->positionneAEDSurNuit(TJours::tjourLundi, aed->id(), false);
        planning->positionneAEDSurNuit(TJours::tjourMardi, aed->id(), false);
    }
    QJsonObject feuille(const TOptionsFichePoste &aOptions, const testsupport::DossierTemporaire &aDossier)
    {
        zk::TClasseur classeur(1);
        construitFeuilleFichePoste(classeur, 1, *annee, *planning, *aed, aOptions);
        const QString fichier = aDossier.chemin(QStringLiteral("fiche.xlsx"));
        zk::TClasseurXlsx::sauve(classeur, fichier);
        const QJsonArray feuilles = litAvecOpenpyxl(fichier);
        return feuilles.isEmpty() ? QJsonObject() : feuilles.at(0).toObject();
    }
};

QString valeur(const QJsonObject &aFeuille, const char *aCellule)
{
    return aFeuille[QStringLiteral("cells")]
        .toObject()[QLatin1String(aCellule)]
        .toObject()[QStringLiteral("v")]
        .toString();
}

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
    EXPECT_EQ(s[QStringLiteral("titre")].toString(), f.aed->nomPrenom().left(31));
    EXPECT_EQ(valeur(s, "A1"), QStringLiteral("Total hebdomadaire prévu"));
    EXPECT_EQ(valeur(s, "A2"), QStringLiteral("30h + 6h (2 nuits) = 36h"));
    EXPECT_EQ(valeur(s, "B1"), QStringLiteral("Horaire hebdomadaire théorique"));
    EXPECT_EQ(valeur(s, "B2"), QStringLiteral("35h"));
    EXPECT_EQ(valeur(s, "C1"), QStringLiteral("Temps attribué en trop"));
    EXPECT_EQ(valeur(s, "C2"), QStringLiteral("+ 1h"));
    EXPECT_EQ(cellule(s, "C2")[QStringLiteral("fill")].toString(), QStringLiteral("solid"));
    EXPECT_EQ(cellule(s, "C2")[QStringLiteral("fg")].toString(), QStringLiteral("FF0000"));
    // Day columns: the four worked days, nights on Monday and Tuesday.
    EXPECT_EQ(valeur(s, "A4"), QStringLiteral("Lundi"));
    EXPECT_EQ(valeur(s, "A5"), QStringLiteral("7h30 + nuit (3h)"));
    EXPECT_EQ(valeur(s, "C4"), QStringLiteral("Jeudi"));
    EXPECT_EQ(valeur(s, "C5"), QStringLiteral("7h30"));
    EXPECT_EQ(valeur(s, "D4"), QStringLiteral("Vendredi"));
    EXPECT_FALSE(valeur(s, "A7").isEmpty()) << "the interval of Monday";
    // Used columns end equal.
    const QJsonObject cols = s[QStringLiteral("cols")].toObject();
    ASSERT_EQ(cols.size(), 4);
    for (const char *c : {"B", "C", "D"})
        EXPECT_DOUBLE_EQ(cols[QLatin1String(c)].toDouble(), cols[QStringLiteral("A")].toDouble()) << c;
    // A4, landscape, 2 cm and 1 cm margins.
    EXPECT_EQ(s[QStringLiteral("papier")].toInt(), 9);
    EXPECT_EQ(s[QStringLiteral("orientation")].toString(), QStringLiteral("landscape"));
    const QJsonArray m = s[QStringLiteral("marges")].toArray();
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
        AnneeFichePoste f;
        f.ajouteNuits();
        const QJsonObject s = f.feuille({}, dossier);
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
        f.aed->contratActuel()->setHoraireHebdomadaireImpose(0);
        const QJsonObject s = f.feuille({}, dossier);
        EXPECT_TRUE(valeur(s, "B2").isEmpty());
        EXPECT_TRUE(valeur(s, "C1").isEmpty());
    }
}
