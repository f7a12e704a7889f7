// The colour table and the theme: built-in order and values, the block in the data
// file with the look of dialogs and HTML panels, colours restored from the built-ins,
// HTML colour texts from a file, and the roles that combine colours.
#include "src/classes/CouleursApplication.h"
#include "model/EnregistrementsTexte.h"
#include "src/classes/TTheme.h"

#include "zk/src/Configuration.h"
#include "zk/src/Exception.h"

#include <gtest/gtest.h>

using namespace thrx;
using testmodele::ecritEnMemoire;
using testmodele::enregistrements;
using testmodele::fluxDeTextes;

namespace {

// Stride for indexing the flat list of texts. Entry i begins at 1 + i * 8, the 1 being the leading
// count, so its identifier sits at offset 4 and its current colour at offset 7. A field added to
// the written record moves the indexes used below.
constexpr int RECORDS_PAR_COULEUR = 8; // signature, version, tag, own tag, id, category, default, colour
// Three integer colours, then eight HTML colour texts, in the order of the file. The integers are
// decimal: 16775416 is 0xFFF8F8, 16448255 is 0xFAFAFF and 15794175 is 0xF0FFFF.
const QStringList LOOK_PAR_DEFAUT = {"16775416", "16448255", "15794175", "#0091EA", "#FFFFFF",  "#0091EA",
                                     "#E1F5FE",  "#E1F5FE",  "#CC5566",  "#2E86C1", "lightgray"};

// One colour entry as the stream holds it. The default comes before the current colour; swapping
// the two would go unnoticed on a new table, where they are equal.
QStringList parametre(int aId, int aCategorie, zk::TColor aDefaut, zk::TColor aCouleur)
{
    return {QStringLiteral("TParametreCouleur"),
            QStringLiteral("0"),
            QStringLiteral("0"),
            QStringLiteral("0"),
            QString::number(aId),
            QString::number(aCategorie),
            QString::number(aDefaut),
            QString::number(aCouleur)};
}

// A block whose list holds the built-ins except aSauf, each colour replaced by
// aCouleur when given, followed by the look values.
QStringList bloc(const QList<int> &aSauf, std::optional<zk::TColor> aCouleur, const QStringList &aLook)
{
    QStringList liste;
    int n = 0;
    for (const TCouleurIntegree &c : couleursIntegrees()) {
        if (aSauf.contains(c.identifiant))
            continue;
        // Only the current colour takes the replacement. The default field keeps the built-in
        // value, so a table read from the block can tell the two apart.
        liste << parametre(c.identifiant, c.categorie, c.couleur, aCouleur.value_or(c.couleur));
        ++n;
    }
    // The count goes first and covers the entries kept: without 720 it is "129". A count that
    // disagreed with the list would make the reader take look values for colours.
    return QStringList{QString::number(n)} + liste + aLook;
}

// An exception from Read passes through to the caller, which the test of failed reads depends on.
void lit(TCouleursApplication &aTable, const QStringList &aTextes)
{
    const QByteArray octets = fluxDeTextes(aTextes);
    zk::TReadFlowImpl flux(octets, 7);
    aTable.Read(flux);
}

// The look values are the process's: every test starts and ends with the defaults.
class CouleursApplication : public ::testing::Test
{
protected:
    void SetUp() override { zk::initialiseApparenceParDefaut(); }
    // Google Test also runs this after a failed ASSERT, so changed look values do not reach the
    // next test.
    void TearDown() override { zk::initialiseApparenceParDefaut(); }
};

} // namespace

TEST_F(CouleursApplication, UneTableNeuveEcritLes130IntegreesDansLOrdre)
{
    TCouleursApplication table;
    const QStringList ecrits = enregistrements(table);
    // One count, 130 * 8 = 1040 field texts and 11 look values make 1052. A shorter list stops the
    // test here, before the indexing below could run past its end.
    ASSERT_EQ(ecrits.size(), 1 + 130 * RECORDS_PAR_COULEUR + 11);
    EXPECT_EQ(ecrits.first(), QStringLiteral("130"));
    for (int i = 0; i < 130; ++i) {
        const TCouleurIntegree &c = couleursIntegrees()[static_cast<std::size_t>(i)];
        EXPECT_EQ(ecrits.mid(1 + i * RECORDS_PAR_COULEUR, RECORDS_PAR_COULEUR),
                  parametre(c.identifiant, c.categorie, c.couleur, c.couleur))
            << i;
    }
    // 114 before 113; the thick lines of the PDF export are the system colour 1.
    EXPECT_EQ(ecrits[1 + 12 * RECORDS_PAR_COULEUR + 4], QStringLiteral("114"));
    EXPECT_EQ(ecrits[1 + 13 * RECORDS_PAR_COULEUR + 4], QStringLiteral("113"));
    EXPECT_EQ(ecrits[1 + 22 * RECORDS_PAR_COULEUR + 4], QStringLiteral("205"));
    // Colours are written as signed decimals: 0xFF000001 read as a signed 32-bit number is
    // -16777215.
    EXPECT_EQ(ecrits[1 + 22 * RECORDS_PAR_COULEUR + 7], QStringLiteral("-16777215"));
    EXPECT_EQ(ecrits.mid(1 + 130 * RECORDS_PAR_COULEUR), LOOK_PAR_DEFAUT);
}

TEST_F(CouleursApplication, AllerRetourParLeFluxAvecLesValeursDuFichier)
{
    const QStringList look = {"1",       "2",    "-16777211", "#010203", "white", "#A0B0C0",
                              "#abcdef", "Navy", "#CC5566",   "#2E86C1", "silver"};
    const QStringList textes = bloc({}, 0x0A0B0C, look);
    TCouleursApplication table;
    lit(table, textes);
    EXPECT_EQ(table.couleur(101), 0x0A0B0C);
    EXPECT_EQ(zk::COULEUR_PANNEAU_PRINCIPAL, 1);
    // The text "-16777211" is the signed form of 0xFF000005, so a system colour must survive the
    // sign on its way in.
    EXPECT_EQ(zk::COULEUR_BODY, static_cast<zk::TColor>(0xFF000005u));
    EXPECT_EQ(zk::COULEUR_LIENS, QStringLiteral("#A0B0C0"));
    EXPECT_EQ(zk::COULEUR_BORDURE_BODY, QStringLiteral("silver"));
    // The texts come back exactly as read, including the case of "Navy" and "#abcdef".
    EXPECT_EQ(enregistrements(table), textes);
}

TEST_F(CouleursApplication, UneCouleurHTMLRefuseePrendSaValeurParDefaut)
{
    // Wrong lengths, digits that are not hexadecimal, and texts that go on after a colour. The
    // last one starts with a complete #0091EA and is still refused, so the whole text has to
    // match.
    const QStringList mauvaises = {
        "red; } body { background: url(http://x) }", "#12345", "", "#GGGGGG", "<script>", "#0091EA;x"};
    for (int rang = 0; rang < 8; ++rang) {
        for (const QString &mauvaise : mauvaises) {
            QStringList look = LOOK_PAR_DEFAUT;
            // The other seven HTML values differ from their defaults, so a refusal that reset its
            // neighbours as well would show.
            for (int i = 3; i < 11; ++i)
                look[i] = QStringLiteral("#111111");
            look[3 + rang] = mauvaise;
            TCouleursApplication table;
            lit(table, bloc({}, std::nullopt, look));
            QStringList attendu = look;
            // The first three look values are integers, hence the 3 + rang: rank 0 is look value 3
            // and rank 7 is value 10, the last.
            attendu[3 + rang] = LOOK_PAR_DEFAUT[3 + rang];
            EXPECT_EQ(enregistrements(table).mid(1 + 130 * RECORDS_PAR_COULEUR), attendu)
                << rang << " " << mauvaise.toStdString();
        }
    }
}

TEST_F(CouleursApplication, UneCouleurAbsenteDuFichierRevientDesIntegreesEnFin)
{
    TCouleursApplication table;
    TTheme theme(table);
    lit(table, bloc({720}, std::nullopt, LOOK_PAR_DEFAUT));
    // Reading takes the list as the file gives it; the missing colour is not added until somebody
    // asks for it.
    ASSERT_EQ(table.listeCouleurs().effectif(), 129);
    EXPECT_EQ(theme.couleurContourEtiquetteCrossHairYTravailHebdomadaire(), 0xF5C057);
    ASSERT_EQ(table.listeCouleurs().effectif(), 130);
    // Index 129 is the end of the list: the restored entry is appended, not put back at its
    // built-in position.
    const zk::TParametreCouleur *ajoutee = table.listeCouleurs().element(129);
    EXPECT_EQ(ajoutee->identifiant(), QStringLiteral("720"));
    EXPECT_EQ(ajoutee->categorie(), 7);
    EXPECT_EQ(ajoutee->couleurParDefaut(), 0xF5C057);
    EXPECT_EQ(enregistrements(table).first(), QStringLiteral("130"));
    // Asked again: no second entry.
    theme.couleurContourEtiquetteCrossHairYTravailHebdomadaire();
    EXPECT_EQ(table.listeCouleurs().effectif(), 130);
    // An identifier found neither in the table nor among the built-ins has nothing to be restored
    // from.
    EXPECT_THROW(table.couleur(4242), zk::EAssertionFailed);
}

TEST_F(CouleursApplication, UneLectureQuiEchoueNeChangeRien)
{
    QStringList coupe = bloc({}, 0x0A0B0C, {"1", "2", "3", "#010203"}); // look values cut short
    TCouleursApplication table;
    const QByteArray avant = ecritEnMemoire(table);
    EXPECT_THROW(lit(table, coupe), zk::Exception);
    // The whole colour list had been read with other values when the stream ran out, so equal
    // bytes show that nothing is installed before the last look value is in.
    EXPECT_EQ(ecritEnMemoire(table), avant);
    EXPECT_EQ(zk::COULEUR_PANNEAU_PRINCIPAL, 0xFFF8F8);

    QStringList horsLimites = bloc({}, std::nullopt, LOOK_PAR_DEFAUT);
    // 2 to the power 32, one more than 32 bits can hold, put in the place of the first look value.
    horsLimites[1 + 130 * RECORDS_PAR_COULEUR] = QStringLiteral("4294967296");
    EXPECT_THROW(lit(table, horsLimites), zk::Exception);
    EXPECT_EQ(ecritEnMemoire(table), avant);
}

TEST_F(CouleursApplication, LeThemeSuitLaTableRelue)
{
    TCouleursApplication table;
    // Made before the read on purpose: the theme has to look colours up in the table at each call
    // and not keep copies from its construction.
    TTheme theme(table);
    lit(table, bloc({}, 0x0A0B0C, LOOK_PAR_DEFAUT));
    EXPECT_EQ(theme.couleurBarretteNonPostee(), 0x0A0B0C);
    EXPECT_EQ(theme.couleurSousPastilles(), 0x0A0B0C);
}

TEST_F(CouleursApplication, RolesQuiCombinentDesCouleurs)
{
    TCouleursApplication table;
    TTheme theme(table);
    EXPECT_EQ(theme.couleurLigneTableauDeBordAED(0), theme.couleurTableauDeBordAEDFondLignePaire());
    EXPECT_EQ(theme.couleurLigneTableauDeBordAED(2), theme.couleurTableauDeBordAEDFondLignePaire());
    EXPECT_EQ(theme.couleurLigneTableauDeBordAED(1), theme.couleurTableauDeBordAEDFondLigneImpaire());
    // In C++ -1 % 2 is -1, so a parity test written as "== 1" would give row -1 the even colour.
    EXPECT_EQ(theme.couleurLigneTableauDeBordAED(-1), theme.couleurTableauDeBordAEDFondLigneImpaire());
    EXPECT_NE(theme.couleurTableauDeBordAEDFondLignePaire(), theme.couleurTableauDeBordAEDFondLigneImpaire());

    // With true, zero gives 107 and three gives 106; with false the number has no effect and both
    // give 108.
    EXPECT_EQ(theme.couleurBarretteEffectif(0, true), table.couleur(107));
    EXPECT_EQ(theme.couleurBarretteEffectif(3, true), table.couleur(106));
    EXPECT_EQ(theme.couleurBarretteEffectif(0, false), table.couleur(108));
    EXPECT_EQ(theme.couleurBarretteEffectif(3, false), table.couleur(108));
    EXPECT_EQ(theme.couleurBarretteCompleteIncomplete(true), 0x008000);
    EXPECT_EQ(theme.couleurBarretteCompleteIncomplete(false), 0x0000FF);

    // Lightened by 20 % towards white: $00A5FF gives $CCEDFF.
    EXPECT_EQ(theme.couleurGroupeAujourdhui(), 0xCCEDFF);
    EXPECT_EQ(theme.couleurCelluleEtablissementFerme(), 0xF2F2F2);
    EXPECT_EQ(theme.couleurCelluleInternat(), 0xFEF5E7);
}

TEST_F(CouleursApplication, ValeursParDefautDuThemeRestaureTableEtApparence)
{
    TCouleursApplication table;
    TTheme theme(table);
    lit(table, bloc({}, 0x0A0B0C,
                    {"1", "2", "3", "#010203", "white", "#A0B0C0", "#abcdef", "Navy", "#CC5566", "#2E86C1", "silver"}));
    theme.fixeCouleurFondBodyHtPanel(0x445566);
    EXPECT_EQ(zk::COULEUR_BODY, 0x445566);
    // The font is not among the look values of the block, yet the reset has to restore it too.
    zk::POLICE_BODY = QStringLiteral("Autre");

    theme.valeursParDefaut();
    EXPECT_EQ(theme.couleurBarretteNonPostee(), 0x000000);
    EXPECT_EQ(theme.couleurFondBodyHtPanel(), 0xF0FFFF);
    EXPECT_EQ(theme.couleurFondPanneauPrincipalBoiteDeDialogue(), 0xFFF8F8);
    EXPECT_EQ(theme.couleurFondPanneauDuBasBoiteDeDialogue(), 0xFAFAFF);
    EXPECT_EQ(zk::POLICE_BODY, QStringLiteral("Segoe UI"));
    // Both tables write the same process-wide look values, so this line compares the colour lists;
    // the look is checked by the lines above.
    EXPECT_EQ(ecritEnMemoire(table), ecritEnMemoire(TCouleursApplication()));
}

TEST_F(CouleursApplication, ValeursParDefautDUneCategorie)
{
    TCouleursApplication table;
    lit(table, bloc({}, 0x0A0B0C, LOOK_PAR_DEFAUT));
    // Colour 720 belongs to category 7 and goes back to its built-in value, while 101 keeps what
    // the file gave it.
    table.valeursParDefaut(7);
    EXPECT_EQ(table.couleur(720), 0xF5C057);
    EXPECT_EQ(table.couleur(101), 0x0A0B0C);
}
