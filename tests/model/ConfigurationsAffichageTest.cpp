// Display configurations of the planner views, the default zoom factors and the texts of
// the bar information modes.
#include "src/classes/modele/FacteurZoom.h"
#include "src/classes/modele/TModeAffichageInfosBarrettesAssistant.h"
#include "src/classes/readWrite/ConfigurationPlanningHebdomadaire.h"
#include "src/classes/readWrite/ConfigurationSemainier.h"

#include "EnregistrementsTexte.h"

#include "zk/src/classes/ErreursFlux.h"

#include <gtest/gtest.h>

using namespace thrx;
using namespace testmodele;
using M = TModeAffichageInfosBarrettes;

namespace {

// Zoom factors are process-wide: each test leaves them at 1.
class Configurations : public ::testing::Test
{
protected:
    // Runs after each test, even one cut short by a failed ASSERT, because gtest builds a new
    // fixture for every test. Both factors are put back: true selects the planning's, false the
    // semainier's.
    ~Configurations() override
    {
        fixeFacteurZoomParDefaut(true, 1.0f);
        fixeFacteurZoomParDefaut(false, 1.0f);
    }
};

// Writes the object into memory as a file of format aFormat would hold it. The format is set
// before Write because the object chooses its blocks from it. The 7 must match the one in lit()
// and the default of the text helpers, or the bytes could not be read back.
QByteArray ecrit(const zk::IReadWrite &aObjet, const QString &aFormat)
{
    QByteArray octets;
    zk::TWriteFlowImpl flux(octets, 7);
    flux.setFormatFichier(aFormat);
    aObjet.Write(flux);
    flux.valider();
    return octets;
}

// Rebuilds a T through its reading constructor under the given format. The format has to be the
// one the bytes were written in, since nothing here takes it from the bytes themselves.
template <typename T>
std::unique_ptr<T> lit(const QByteArray &aOctets, const QString &aFormat)
{
    zk::TReadFlowImpl flux(aOctets, 7);
    flux.setFormatFichier(aFormat);
    auto objet = std::make_unique<T>(flux);
    // A reading constructor that takes fewer records than Write produced leaves bytes behind and
    // is caught here. EXPECT is used because ASSERT needs a function returning void.
    EXPECT_EQ(flux.octetsRestants(), 0);
    return objet;
}

} // namespace

// The generic size accessors pick one field from the current mode, orientation and day scope. The
// test moves through those settings and checks the named fields to see which one was really read
// or written.
TEST_F(Configurations, TaillesDuModeCourant)
{
    TConfigurationPlanningHebdomadaire c;
    EXPECT_TRUE(c.modePlanningHebdomadaire());
    EXPECT_DOUBLE_EQ(c.renvoieTailleCellules(), 30);
    EXPECT_DOUBLE_EQ(c.renvoieTailleGraduation(), 30);
    // Horizontal display uses the cell height, 30 by default; vertical display uses the cell
    // width, 35. The graduation is 30 in both.
    c.setAffichageHorizontal(false);
    EXPECT_DOUBLE_EQ(c.renvoieTailleCellules(), 35);
    EXPECT_DOUBLE_EQ(c.renvoieTailleGraduation(), 30);

    // Each size goes to its own field: mode, orientation and day scope.
    c.setModeAffichage(TModeAffichage::tmaPostes);
    // In poste mode, vertical and with all days shown, the cell size is the all-days poste width
    // and the graduation size is the poste graduation height. The AED width therefore stays at 35.
    c.fixeTailleCellules(41);
    c.fixeTailleGraduation(22);
    EXPECT_DOUBLE_EQ(c.largeurPostesTousLesJours(), 41);
    EXPECT_DOUBLE_EQ(c.hauteurGraduationModePostes(), 22);
    EXPECT_DOUBLE_EQ(c.largeurAEDTousLesJours(), 35);
    // Switching to a single day selects another field, still at its default of 35, so the 41 set
    // for all days must survive the 50 set next.
    c.setAfficherUnSeulJour(true);
    EXPECT_DOUBLE_EQ(c.renvoieTailleCellules(), 35);
    c.fixeTailleCellules(50);
    EXPECT_DOUBLE_EQ(c.largeurPostesUnSeulJour(), 50);
    EXPECT_DOUBLE_EQ(c.largeurPostesTousLesJours(), 41);

    // Planning zoom 2: only the current mode and day scope go back to the defaults.
    fixeFacteurZoomParDefaut(true, 2.0f);
    // The reset multiplies the defaults by the planning's factor: 35 x 2 = 70 for the one-day
    // poste width and 30 x 2 = 60 for the poste graduation. The 41 and the AED graduation of 30
    // belong to other settings and stay as they were.
    c.V_reinitialiseTailles();
    EXPECT_DOUBLE_EQ(c.largeurPostesUnSeulJour(), 70);
    EXPECT_DOUBLE_EQ(c.hauteurGraduationModePostes(), 60);
    EXPECT_DOUBLE_EQ(c.largeurPostesTousLesJours(), 41);
    EXPECT_DOUBLE_EQ(c.hauteurGraduationModeAED(), 30);
}

// The two views have separate factors, and the wrong one would show at once: with 3 the poste
// width would be 105 instead of 52.5.
TEST_F(Configurations, ReinitialisationDuSemainierAvecSonZoom)
{
    fixeFacteurZoomParDefaut(false, 1.5f);
    fixeFacteurZoomParDefaut(true, 3.0f); // the planning's factor does not apply
    TConfigurationSemainier c;
    EXPECT_FALSE(c.modePlanningHebdomadaire());
    c.setAffichageHorizontal(false);
    c.setModeAffichage(TModeAffichage::tmaPostes);
    // The factor was already 1.5 when c was built, yet the AED sizes are still 35 and 30
    // afterwards: construction uses the plain defaults and only the reset applies the zoom. It
    // gives 35 x 1.5 = 52.5 and 30 x 1.5 = 45 for the vertical poste sizes, and leaves the poste
    // height, used in horizontal display, at 30.
    c.V_reinitialiseTailles();
    EXPECT_DOUBLE_EQ(c.largeurPostesTousLesJours(), 52.5);
    EXPECT_DOUBLE_EQ(c.hauteurGraduationModePostes(), 45);
    EXPECT_DOUBLE_EQ(c.largeurAEDTousLesJours(), 35);
    EXPECT_DOUBLE_EQ(c.hauteurGraduationModeAED(), 30);
    EXPECT_DOUBLE_EQ(c.hauteurPostesTousLesJours(), 30);
}

// The setters return whether the set of identifiers changed, so a caller can tell a real change
// from a mere reordering.
TEST_F(Configurations, DerniersIdentifiantsAffiches)
{
    TConfigurationPlanningHebdomadaire c;
    EXPECT_TRUE(c.setIdentifiantsDerniersAED({3, 1, 2}));
    // The same three identifiers in another order count as no change, and the stored list keeps
    // its first order, 3, 1, 2. Dropping one of them is a change.
    EXPECT_FALSE(c.setIdentifiantsDerniersAED({1, 2, 3}));
    EXPECT_EQ(c.identifiantsDerniersAED(), zk::TListeIdentifiants({3, 1, 2}));
    EXPECT_TRUE(c.setIdentifiantsDerniersAED({1, 2}));
    EXPECT_EQ(c.identifiantsDerniersAED(), zk::TListeIdentifiants({1, 2}));
    EXPECT_FALSE(c.setIdentifiantsDerniersPostes({}));
    EXPECT_TRUE(c.setIdentifiantsDerniersPostes({9}));
}

// Pins the exact sequence of records for each format, then reads the bytes back. Values away from
// the defaults are used so that a swapped or missing field shows up.
TEST_F(Configurations, EnregistrementParFormat)
{
    TConfigurationPlanningHebdomadaire c;
    c.setGranularite(TGranularites::ttg30Minutes);
    c.setModeAffichageInfosBarrettesPostes(M::tmiVide);
    c.setHauteurAEDTousLesJours(33.3);
    c.setIdentifiantsDerniersAED({7, 5});
    c.setAfficherPanneauResumeServices(false);
    c.setLargeurPanneauResumeServices(240);
    c.setAfficherUnSeulJour(true);
    c.setSeulJourAffiche(zk::TJours::tjourJeudi);

    // These 25 records open the file in every format tested. The granularity is the sixth, with
    // ordinal 6. Each identifier list is preceded by its count: "2", "7", "5" for the AED, then
    // "0" for the empty poste list. The decimal separator is a comma, and 33.3 appears with the
    // rounding of single precision.
    const QStringList commun = {"TConfigurationPlanningHebdomadaire",
                                "1",
                                "0",
                                "1",
                                "-1",
                                "6",
                                "2",
                                "0",
                                "0",
                                "8",
                                "0",
                                "0",
                                "0",
                                "30",
                                "30",
                                "30",
                                "30",
                                "33,2999992370605",
                                "35",
                                "30",
                                "35",
                                "2",
                                "7",
                                "5",
                                "0"};
    // The single-day block comes last: the flag, with true stored as -1, the day as an ordinal
    // counted from Monday, so 3 for Thursday, then the four one-day sizes.
    const QStringList unJour = {"-1", "3", "30", "35", "30", "35"};
    const QStringList complet = commun + QStringList({"0", "240"}) + unJour;
    EXPECT_EQ(enregistrements(ecrit(c, "1.1")), complet);
    EXPECT_EQ(enregistrements(ecrit(c, "1.7")), complet);
    // A flow without header is current.
    EXPECT_EQ(enregistrements(ecrit(c, QString())), complet);
    // "1.0" has no summary-panel block, and reads back its defaults.
    const QByteArray format10 = ecrit(c, "1.0");
    // The reader must skip the panel block for this format as well. If it did not, it would take
    // the one-day flag -1 and the day 3 for the panel's flag and width, and the width would come
    // out as 3 instead of -1.
    EXPECT_EQ(enregistrements(format10), commun + unJour);
    const auto lu10 = lit<TConfigurationPlanningHebdomadaire>(format10, "1.0");
    EXPECT_TRUE(lu10->afficherPanneauResumeServices());
    EXPECT_EQ(lu10->largeurPanneauResumeServices(), -1);

    const auto lu = lit<TConfigurationPlanningHebdomadaire>(ecrit(c, "1.7"), "1.7");
    EXPECT_EQ(lu->granularite(), TGranularites::ttg30Minutes);
    EXPECT_EQ(lu->modeAffichageInfosBarrettesPostes(), M::tmiVide);
    // Stored in single precision.
    EXPECT_EQ(lu->hauteurAEDTousLesJours(), static_cast<double>(33.3f));
    // The order of the identifiers is kept, not only their set.
    EXPECT_EQ(lu->identifiantsDerniersAED(), zk::TListeIdentifiants({7, 5}));
    EXPECT_FALSE(lu->afficherPanneauResumeServices());
    EXPECT_EQ(lu->largeurPanneauResumeServices(), 240);
    EXPECT_TRUE(lu->afficherUnSeulJour());
    EXPECT_EQ(lu->seulJourAffiche(), zk::TJours::tjourJeudi);
}

// Reads a stream full of unusable texts to show that each field falls back by itself, without
// stopping the load or shifting the fields after it.
TEST_F(Configurations, LectureAvecValeursParDefaut)
{
    fixeFacteurZoomParDefaut(true, 2.0f);
    // Unreadable values (and sizes that are no size) take their defaults; the graduation
    // and all-days sizes scale with the zoom, the one-day sizes do not.
    const QStringList textes = {"TConfigurationPlanningHebdomadaire",
                                "1",
                                "0",
                                "x",
                                "?",
                                "x",
                                "x",
                                "x",
                                "x",
                                "x",
                                "x",
                                "x",
                                "x",
                                "x",
                                "NAN",
                                "-3",
                                "0",
                                "x",
                                "x",
                                "x",
                                "INF",
                                "0",
                                "0",
                                "-1",
                                "200",
                                "x",
                                "x",
                                "x",
                                "x",
                                "x",
                                "x"};
    // No format is set, so the current layout applies and the panel block is expected: 21 leading
    // records, two list counts of 0, the panel's two records and the six one-day records, 31 in
    // all.
    zk::TReadFlowImpl flux(fluxDeTextes(textes), 7);
    TConfigurationPlanningHebdomadaire c(flux);
    EXPECT_EQ(c.contrainteAffichage(), TContrainteAffichage::tcaTaillesAutomatiques);
    EXPECT_TRUE(c.affichageHorizontal());
    EXPECT_EQ(c.granularite(), TGranularites::ttg15Minutes);
    EXPECT_EQ(c.affichageNuits(), TAffichageNuits::tanMontrerNuits);
    EXPECT_DOUBLE_EQ(c.hauteurGraduationModeAED(), 60);
    EXPECT_DOUBLE_EQ(c.hauteurGraduationModePostes(), 60);
    EXPECT_DOUBLE_EQ(c.largeurGraduationModeAED(), 60);
    EXPECT_DOUBLE_EQ(c.largeurAEDTousLesJours(), 70);
    EXPECT_DOUBLE_EQ(c.largeurPostesTousLesJours(), 70);
    // A readable record among damaged ones is still used: the 200 is kept although the records
    // after it fall back.
    EXPECT_EQ(c.largeurPanneauResumeServices(), 200);
    EXPECT_FALSE(c.afficherUnSeulJour());
    EXPECT_EQ(c.seulJourAffiche(), zk::TJours::tjourLundi);
    EXPECT_DOUBLE_EQ(c.largeurAEDUnSeulJour(), 35);
    EXPECT_DOUBLE_EQ(c.hauteurAEDUnSeulJour(), 30);

    // An ordinal out of range is a damaged file, not a default.
    QStringList horsLimites = textes;
    // The granularity has nine values, 0 to 8, so 9 is the first ordinal out of range. Unlike the
    // "x" it replaces, it is a readable number.
    horsLimites[5] = "9"; // granularity
    zk::TReadFlowImpl mauvais(fluxDeTextes(horsLimites), 7);
    // The braces matter: with parentheses the statement would declare a new variable called
    // mauvais and read nothing.
    EXPECT_THROW(TConfigurationPlanningHebdomadaire{mauvais}, zk::EErreurLectureFlux);
}

// Checks the semainier's own records, which follow the part shared with the planning, and the
// reading of its list of days.
TEST_F(Configurations, SemainierEnregistre)
{
    TConfigurationSemainier c;
    c.fixeListeJoursAffiches({zk::TJours::tjourMardi, zk::TJours::tjourLundi});
    c.setLundiCourant(zk::enTDateTime(QDate(2026, 12, 7)));
    c.setPremierLundi(zk::enTDateTime(QDate(2026, 8, 31)));
    c.setDernierLundi(zk::enTDateTime(QDate(2027, 7, 5)));
    const QByteArray octets = ecrit(c, "1.7");
    const QStringList r = enregistrements(octets);
    EXPECT_EQ(r.front(), "TConfigurationSemainier");
    // The common part (25 records), then the board's own fields: no one-day fields.
    EXPECT_EQ(r.mid(25), QStringList({"2", "1", "0", "07/12/2026", "31/08/2026", "05/07/2027"}));
    // The days come back in the order they were given, Tuesday before Monday; they are not sorted
    // by weekday.
    const auto lu = lit<TConfigurationSemainier>(octets, "1.7");
    EXPECT_EQ(lu->joursAffichesEnSortant(), QList<zk::TJours>({zk::TJours::tjourMardi, zk::TJours::tjourLundi}));
    EXPECT_EQ(zk::enQDate(lu->dernierLundi()), QDate(2027, 7, 5));

    QStringList huitiemeJour = r;
    // Record 25 is the count of days and record 26 the first day. Weekdays run from 0 to 6, so 7
    // must be refused.
    huitiemeJour[26] = "7";
    zk::TReadFlowImpl mauvais(fluxDeTextes(huitiemeJour), 7);
    EXPECT_THROW(TConfigurationSemainier{mauvais}, zk::EErreurLectureFlux);
}

// Covers the labels offered for each mode and the text built for a bar. It needs no fixture, as no
// zoom factor is touched.
TEST(ModeAffichageInfosBarrettes, LibellesEtTextes)
{
    using A = TModeAffichageInfosBarrettesAssistant;
    EXPECT_EQ(A::nombreLibelles(), 9);
    // The succession is circular: after the empty mode, the last one, comes the standard mode
    // again.
    EXPECT_EQ(A::renvoieModeAffichageSuivant(M::tmiVide), M::tmiStandard);
    EXPECT_EQ(A::renvoieModeAffichageSuivant(M::tmiStandard), M::tmiAmplitudeAED);
    EXPECT_EQ(A::renvoieLibelle(0, false), "Amplitude horaire (durée) - AED");
    // An index beyond the nine labels gives an empty text instead of an access outside the list.
    EXPECT_EQ(A::renvoieLibelle(99, true), QString());

    struct Cas
    {
        M mode;
        const char *libelleAED, *libellePoste, *texteAED, *textePoste;
    };
    // In the standard mode a bar names the other party: the poste "CDI" in AED display, the person
    // "Marie" in poste display. The modes tied to one party, such as tmiAmplitudeAED, name the
    // same one in both displays, and the reduced ones name nobody. Each label has to agree with
    // the text built for its mode.
    const Cas cas[] = {
        {M::tmiStandard, "Amplitude horaire (durée) - Poste", "Amplitude horaire (durée) - AED", "8h à 10h (2h) - CDI",
         "8h à 10h (2h) - Marie"},
        {M::tmiAmplitudeAED, "Amplitude horaire - AED", "Amplitude horaire - AED", "8h à 10h - Marie",
         "8h à 10h - Marie"},
        {M::tmiAmplitudePoste, "Amplitude horaire - Poste", "Amplitude horaire - Poste", "8h à 10h - CDI",
         "8h à 10h - CDI"},
        {M::tmiReduit, "Amplitude horaire (durée)", "Amplitude horaire (durée)", "8h à 10h (2h)", "8h à 10h (2h)"},
        {M::tmiMinimal, "Amplitude horaire", "Amplitude horaire", "8h à 10h", "8h à 10h"},
        {M::tmiJusteDuree, "Durée", "Durée", "2h", "2h"},
        {M::tmiDureePosteOuAED, "Durée - Poste", "Durée - AED", "2h - CDI", "2h - Marie"},
        {M::tmiAEDouPoste, "Poste", "AED", "CDI", "Marie"},
        {M::tmiVide, "<Aucune information>", "<Aucune information>", "", ""},
    };
    for (const Cas &c : cas) {
        EXPECT_EQ(A::renvoieLibelle(c.mode, true), QString::fromUtf8(c.libelleAED));
        EXPECT_EQ(A::renvoieLibelle(c.mode, false), QString::fromUtf8(c.libellePoste));
        EXPECT_EQ(A::renvoieChaineModeAED(c.mode, "8h à 10h", "2h", "Marie", "CDI"), QString::fromUtf8(c.texteAED));
        EXPECT_EQ(A::renvoieChaineModePoste(c.mode, "8h à 10h", "2h", "Marie", "CDI"), QString::fromUtf8(c.textePoste));
    }
    // A name holding "%1" is data, not a placeholder.
    EXPECT_EQ(A::renvoieChaineModeAED(M::tmiStandard, "a", "b", "x", "%1 poste"), "a (b) - %1 poste");
}

// Guards against a reader that would clamp or replace sizes the application itself can produce.
TEST_F(Configurations, TaillesLuesCommeEcrites)
{
    // A zoom leaves cells up to 110 or down to 18, its graduation and a fill any size: read
    // back, each is the size saved; only a size no window gives comes down to the ceiling.
    struct TCas
    {
        double ecrite, lue;
    };
    constexpr double plafond = TConfigurationCommunePlanningHebdomadaireSemainier::TAILLE_MAXIMALE_LUE;
    // Sizes such as 100.5 or 0.5 are exact in single precision, so they come back without
    // rounding. 1e30 still fits that precision: it is read as a finite number and lowered to the
    // ceiling, whereas "INF" in the test above takes the default.
    const TCas cas[] = {{110, 110}, {100.5, 100.5}, {100, 100},         {55.5, 55.5},     {20, 20},       {18, 18},
                        {0.5, 0.5}, {150, 150},     {plafond, plafond}, {20000, plafond}, {1e30, plafond}};
    for (const TCas &t : cas) {
        // A new object for each case keeps the fields not set below at their defaults, which the
        // last check relies on.
        TConfigurationPlanningHebdomadaire c;
        c.setHauteurGraduationModeAED(t.ecrite);
        c.setLargeurGraduationModePostes(t.ecrite);
        c.setHauteurAEDTousLesJours(t.ecrite);
        c.setLargeurPostesTousLesJours(t.ecrite);
        const auto lu = lit<TConfigurationPlanningHebdomadaire>(ecrit(c, "1.7"), "1.7");
        EXPECT_DOUBLE_EQ(lu->hauteurGraduationModeAED(), t.lue) << t.ecrite;
        EXPECT_DOUBLE_EQ(lu->largeurGraduationModePostes(), t.lue) << t.ecrite;
        EXPECT_DOUBLE_EQ(lu->hauteurAEDTousLesJours(), t.lue) << t.ecrite;
        EXPECT_DOUBLE_EQ(lu->largeurPostesTousLesJours(), t.lue) << t.ecrite;
        EXPECT_DOUBLE_EQ(lu->largeurGraduationModeAED(), 30) << "untouched default";
    }
}
