// The day headers of both planner views, read from what they paint: in the weekly planning
// and on the board, in both layouts and both views, for a team of one AED (one row a day)
// and of six, every day's label shows whole on each side that shows the days; and at any
// width the days of a week keep one kind of label, and every day names its weekday.
#include "src/classes/parametres/ParametresApplication.h"
#include "src/classes/parametres/ParametresApplicationPlanningHebdomadaire.h"
#include "src/classes/parametres/ParametresApplicationSemainier.h"
#include "src/classes/readWrite/AnneeScolaire.h"
#include "src/classes/readWrite/CalendrierScolaire.h"
#include "src/planner/base/MiseEnPagePlanner.h"
#include "src/planner/planning/PlannerPlanningHebdomadaire.h"
#include "src/planner/semainier/PlannerSemainier.h"
#include "tests/support/Captures.h"
#include "tests/support/PlannerRacineFactice.h"
#include "tests/support/TestSupport.h"
#include "tests/ui/PeintreEnregistreur.h"

#include "zk/src/classes/TJoursAssistant.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <vector>

using namespace thrx;
using widgets::PlannerGeometry;
using widgets::PlannerSide;

namespace {

struct TCas
{
    bool semainier;
    bool horizontal;
    TModeAffichage mode;
    int nombreAED;
};

std::string nom(const TCas &c)
{
    return std::string(c.semainier ? "semainier" : "planning") + (c.horizontal ? " horizontal" : " vertical") +
           (c.mode == TModeAffichage::tmaAED ? " AED " : " postes ") + std::to_string(c.nombreAED);
}

// One small year per team size, with its board: built once for the suite.
testsupport::TEnvironnementPlanner &environnement(int aNombreAED)
{
    static std::map<int, std::unique_ptr<testsupport::TEnvironnementPlanner>> envs;
    auto &env = envs[aNombreAED];
    if (!env)
        env = std::make_unique<testsupport::TEnvironnementPlanner>(
            testsupport::TOptionsAnneeScolaireFactice{.nombreAED = aNombreAED,
                                                      .nombrePostes = aNombreAED,
                                                      .nombrePlannings = 1,
                                                      .avecSemainier = true,
                                                      .avecEvenements = false});
    return *env;
}

// The lines each day header paints, by group and side, top to bottom: the grid painted
// whole at the screen's dpi, so that texts are measured and drawn as on the screen.
std::map<std::pair<int, PlannerSide>, QStringList> lignesDesEntetes(const TPlannerRacine &aVue)
{
    const QSizeF taille = aVue.wholeGridSize();
    testsupport::TPeintreEnregistreur device(taille.toSize() + QSize(1, 1),
                                             qRound(QGuiApplication::primaryScreen()->logicalDotsPerInch()));
    QPainter painter(&device);
    aVue.renderGrid(painter, QRectF(QPointF(0, 0), taille));
    painter.end();
    // The geometry renderGrid paints with: the sizes shown, frozen, everything laid out, the
    // posts whose bars share them as broad as on screen.
    const PlannerGeometry &montree = aVue.plannerGeometry();
    widgets::PlannerLayoutOptions options = aVue.layoutOptions();
    options.positionSize = montree.positionSize();
    options.unitSize = montree.unitSize();
    options.stretchPositions = options.stretchTime = false;
    std::vector<widgets::PlannerSpan> spans;
    for (int g = 0; g < aVue.groupCount(); ++g)
        spans.push_back({aVue.group(g).first, aVue.group(g).last});
    std::vector<int> largeurs;
    for (int p = 0; p < aVue.positionCount(); ++p)
        largeurs.push_back(montree.rowBreadth(p));
    const PlannerGeometry geometrie(options, spans, taille, largeurs);
    std::map<std::pair<int, PlannerSide>, QStringList> lignes;
    for (const testsupport::TTraceDessin &t : device.traces(testsupport::TTraceDessin::texte))
        for (int g = 0; g < aVue.groupCount(); ++g)
            for (PlannerSide cote : {PlannerSide::Near, PlannerSide::Far})
                if (geometrie.hasGroupHeader(cote) &&
                    geometrie.groupHeaderRect(spans[std::size_t(g)], cote).contains(t.point))
                    lignes[{g, cote}] << t.chaine;
    return lignes;
}

// The board on the week of 17 November 2025, its seven days shown, or the weekly planning.
std::unique_ptr<TPlannerRacine> vueDeLaSemaine(testsupport::TEnvironnementPlanner &aEnv, bool aSemainier)
{
    if (!aSemainier)
        return std::make_unique<TPlannerPlanningHebdomadaire>(nullptr, aEnv.contexte(), aEnv.planning().id(), false);
    TSemainier &s = *aEnv.annee->semainier();
    s.configuration().fixeListeJoursAffiches({});
    s.setLundiCourant(QDate(2025, 11, 17));
    return std::make_unique<TPlannerSemainier>(nullptr, aEnv.contexte(), s);
}

// The view shown as on a 1366 x 768 screen.
void montre(TPlannerRacine &aVue)
{
    aVue.resize(1300, 560);
    aVue.show();
    aVue.miseAJourAffichage();
    QApplication::processEvents();
}

class EntetesDesJours : public testing::TestWithParam<TCas>
{
protected:
    // The view of the case, sized as on a 1366 x 768 screen, with the sizes asked.
    std::unique_ptr<TPlannerRacine> vue(TContrainteAffichage aContrainte)
    {
        const TCas &c = GetParam();
        testsupport::TEnvironnementPlanner &env = environnement(c.nombreAED);
        TConfigurationCommunePlanningHebdomadaireSemainier &conf = env.configuration(c.semainier);
        conf.setAffichageHorizontal(c.horizontal);
        conf.setModeAffichage(c.mode);
        conf.setAfficherLigneEffectifs(false);
        conf.setContrainteAffichage(aContrainte);
        // A fill reads its sizes back: the free sizes start from the defaults again.
        conf.fixeTailleCellules(c.horizontal ? 30 : 35);
        conf.fixeTailleGraduation(30);
        std::unique_ptr<TPlannerRacine> v = vueDeLaSemaine(env, c.semainier);
        // The team's first AED and posts: one row a day for a team of one.
        for (zk::TListeIdentifiantsAssistant *liste :
             {&v->aedPostesAffiches().listeAED(), &v->aedPostesAffiches().listePostes()})
            liste->videEtAjoute(liste->listeIdentifiants().mid(0, c.nombreAED));
        montre(*v);
        return v;
    }
};

// Wide enough, every header shows its whole label on one line, on both sides: in the
// horizontal layout the band is as wide as the widest label and 20 pixels.
TEST_P(EntetesDesJours, ChaqueJourPorteSonLibelleEntier)
{
    const TCas &c = GetParam();
    for (TContrainteAffichage contrainte :
         {TContrainteAffichage::tcaTaillesAutomatiques, TContrainteAffichage::tcaTaillesLibres})
        testsupport::essaieLigne(
            contrainte == TContrainteAffichage::tcaTaillesAutomatiques ? "automatic sizes" : "free sizes", [&] {
                const std::unique_ptr<TPlannerRacine> v = vue(contrainte);
                const bool libres = contrainte == TContrainteAffichage::tcaTaillesLibres;
                ASSERT_GT(v->groupCount(), 4) << nom(c);
                EXPECT_EQ(v->groupTextAngle(), 0);
                ASSERT_EQ(v->layoutOptions().groupHeaderSides, widgets::PlannerSides::NearAndFar);
                const QFontMetricsF metriques(v->groupFont());
                if (c.horizontal)
                    EXPECT_GE(v->layoutOptions().groupHeaderSize, metriques.horizontalAdvance(v->group(0).text) + 20);
                else
                    EXPECT_EQ(v->layoutOptions().groupHeaderSize, 35);
                const auto lignes = lignesDesEntetes(*v);
                int entiers = 0;
                for (int g = 0; g < v->groupCount(); ++g) {
                    const widgets::PlannerGroup &groupe = v->group(g);
                    for (PlannerSide cote : {PlannerSide::Near, PlannerSide::Far}) {
                        const auto it = lignes.find({g, cote});
                        ASSERT_NE(it, lignes.end())
                            << nom(c) << " libres " << libres << ": " << groupe.text.toStdString();
                        const QString montre = it->second.join(QLatin1Char('\n'));
                        // Across the horizontal layout's band the label always has room. Along the
                        // vertical layout's, a day narrower than its label (a one-row day at the
                        // narrow free sizes, a weekend without anyone) shows a shorter form whole.
                        const PlannerGeometry &geo = v->plannerGeometry();
                        const double longueur = geo.positionToP(groupe.last + 1) - geo.positionToP(groupe.first) - 4;
                        if (!c.horizontal && longueur < metriques.horizontalAdvance(groupe.text))
                            EXPECT_TRUE(groupe.shorterTexts.contains(montre)) << nom(c) << ": " << montre.toStdString();
                        else
                            EXPECT_EQ(montre, groupe.text) << nom(c) << " libres " << libres;
                        entiers += montre == groupe.text;
                    }
                }
                // Stretched into the window, at least every weekday shows its label on both sides.
                if (!libres)
                    EXPECT_GE(entiers, 10) << nom(c);
            });
}

std::vector<TCas> tousLesCas()
{
    std::vector<TCas> cas;
    for (bool semainier : {false, true})
        for (bool horizontal : {true, false})
            for (TModeAffichage mode : {TModeAffichage::tmaAED, TModeAffichage::tmaPostes})
                for (int n : {1, 6})
                    cas.push_back({semainier, horizontal, mode, n});
    return cas;
}

INSTANTIATE_TEST_SUITE_P(VuesSensModesEquipes, EntetesDesJours, testing::ValuesIn(tousLesCas()),
                         [](const testing::TestParamInfo<TCas> &info) {
                             QString n = QString::fromStdString(nom(info.param));
                             n.replace(QLatin1Char(' '), QLatin1Char('_'));
                             return n.toStdString();
                         });

} // namespace

namespace {

// Whatever the view's width, the days of the week show the same kind of label: the five
// weekdays the form of one rank (« Lundi 17/11/25 », « Mardi 18/11/25 »... or « L. », « M. »...),
// never « Lundi » beside « Me. »; the days without a column of their own likewise among
// themselves. Both views in the vertical layout (the days across, each as wide as its rows),
// a team whose days have unequal rows, at widths drawn from a fixed seed.
TEST(EntetesDesJoursLargeurs, UneSeuleFormeParLargeur)
{
    std::mt19937 aleatoire(2027);
    std::uniform_int_distribution<int> tirage(260, 1400);
    std::vector<int> largeurs = {260, 300, 400, 600, 1300};
    for (int i = 0; i < 14; ++i)
        largeurs.push_back(tirage(aleatoire));
    for (const bool semainier : {true, false})
        testsupport::essaieLigne(semainier ? "board" : "weekly planning", [&] {
            testsupport::TEnvironnementPlanner &env = environnement(12);
            TConfigurationCommunePlanningHebdomadaireSemainier &conf = env.configuration(semainier);
            conf.setAffichageHorizontal(false);
            conf.setModeAffichage(TModeAffichage::tmaAED);
            conf.setContrainteAffichage(TContrainteAffichage::tcaTaillesAutomatiques);
            std::unique_ptr<TPlannerRacine> v = vueDeLaSemaine(env, semainier);
            montre(*v);
            ASSERT_GE(v->groupCount(), 5);
            // On the board, days of unequal breadth: a day's own choice would differ from another's
            // by its room as well as by its name's length.
            std::set<int> rangees;
            for (int g = 0; g < 5; ++g)
                rangees.insert(v->group(g).last - v->group(g).first);
            EXPECT_EQ(rangees.size() > 1, semainier);
            int courtes = 0;
            for (const int largeur : largeurs) {
                v->resize(largeur, 560);
                QApplication::processEvents();
                const auto lignes = lignesDesEntetes(*v);
                std::map<std::pair<int, PlannerSide>, std::set<qsizetype>> rangs; // by set and side
                for (const auto &[groupeCote, texte] : lignes) {
                    const widgets::PlannerGroup &groupe = v->group(groupeCote.first);
                    QStringList formes = groupe.shorterTexts;
                    formes.prepend(groupe.text);
                    const qsizetype rang = formes.indexOf(texte.join(QLatin1Char('\n')));
                    EXPECT_GE(rang, 0) << largeur << ": " << texte.join(QLatin1Char('|')).toStdString();
                    ASSERT_NE(groupe.formSet, 0);
                    rangs[{groupe.formSet, groupeCote.second}].insert(rang);
                    courtes += rang > 0;
                }
                if (largeur == 400)
                    enregistre(*v, QStringLiteral("entetes_jours_%1_400px.png")
                                       .arg(semainier ? QStringLiteral("semainier") : QStringLiteral("planning")));
                const std::pair<int, PlannerSide> semaine{FORMES_JOURS_AVEC_COLONNES, PlannerSide::Near};
                ASSERT_TRUE(rangs.contains(semaine)) << largeur;
                for (const auto &[ensemble, r] : rangs) {
                    std::string montres;
                    for (const auto &[groupeCote, texte] : lignes)
                        if (v->group(groupeCote.first).formSet == ensemble.first && groupeCote.second == ensemble.second)
                            montres += " [" + texte.join(QLatin1Char('|')).toStdString() + "]";
                    EXPECT_EQ(r.size(), 1u) << (semainier ? "semainier " : "planning ") << largeur << " px:" << montres;
                }
            }
            EXPECT_GT(courtes, 0) << "the narrow widths took shorter forms";
        });
}

} // namespace

namespace {

// The weekday of the day whose header reads aTexte: its first word is the day's name, long,
// short or very short (« Lundi », « L. », « L »), or nothing when it names no weekday.
std::optional<zk::TJours> jourNomme(const QString &aTexte, zk::TJours aJour)
{
    const QString mot = aTexte.section(QRegularExpression(QStringLiteral("[ \n]")), 0, 0);
    for (const QString &nom : {zk::TJoursAssistant::renvoieJour(aJour, true), zk::TJoursAssistant::renvoieJourCourt(aJour),
                               zk::TJoursAssistant::renvoieJourTresCourt(aJour)})
        if (mot == nom)
            return aJour;
    return std::nullopt;
}

// What the view paints in each day's near header, on screen, while the header is wholly in
// view: the view scrolled along the days from one end to the other, each paint of the
// viewport recorded.
std::map<int, std::set<QString>> entetesALEcran(TPlannerRacine &aVue)
{
    QScrollBar *barre = aVue.affichageHorizontal() ? aVue.verticalScrollBar() : aVue.horizontalScrollBar();
    std::map<int, std::set<QString>> textes;
    for (int valeur = 0;; valeur = std::min(valeur + std::max(1, barre->pageStep() / 2), barre->maximum())) {
        barre->setValue(valeur);
        QApplication::processEvents();
        testsupport::TPeintreEnregistreur device(aVue.viewport()->size(),
                                                 qRound(QGuiApplication::primaryScreen()->logicalDotsPerInch()));
        aVue.viewport()->render(&device);
        const PlannerGeometry &geometrie = aVue.plannerGeometry();
        const QRectF bande = geometrie.groupHeaderBand(PlannerSide::Near);
        for (int g = 0; g < aVue.groupCount(); ++g) {
            const QRectF entete = geometrie.groupHeaderRect({aVue.group(g).first, aVue.group(g).last}, PlannerSide::Near);
            if (!bande.contains(entete))
                continue;
            // Its texts start 2 pixels in; where the days run across, the next one's, centred in
            // the part of it in view, may start a little before it.
            const QRectF dedans = aVue.affichageHorizontal() ? entete : entete.adjusted(0, 0, -1.5, 0);
            QStringList lignes;
            for (const testsupport::TTraceDessin &t : device.traces(testsupport::TTraceDessin::texte))
                if (dedans.contains(t.point))
                    lignes << t.chaine;
            textes[g].insert(lignes.join(QLatin1Char('\n')));
        }
        if (valeur == barre->maximum())
            break;
    }
    barre->setValue(0);
    return textes;
}

// At any width, every day of the board names its weekday, whole, in the shortest form that
// fits it (« L. 17/11/25 », « L. », « L »...): the days with rows of AED and the days without
// (the weekend), never the date alone; a day without rows keeps the room of its weekday where
// the days run across, the view scrolling rather than narrowing it further. Both layouts,
// teams of one to twelve AED, at widths drawn from a fixed seed and at the board's width in a
// window at its least size, as painted on screen, the view scrolled along the days.
TEST(EntetesDesJoursLargeurs, ChaqueJourNommeSonJourDeSemaine)
{
    // From below the board's width in a window at its least size (about 470 pixels).
    std::mt19937 aleatoire(3609);
    std::uniform_int_distribution<int> tirage(420, 1400);
    std::vector<int> largeurs = {420, 480, 600, 1300};
    for (int i = 0; i < 14; ++i)
        largeurs.push_back(tirage(aleatoire));
    const struct
    {
        bool horizontal;
        int equipe;
        int points; // the font's size: a desktop's larger font holds no two lines in the band
    } cas[] = {{false, 1, 0}, {false, 3, 0}, {false, 12, 0}, {false, 3, 12}, {true, 1, 0}, {true, 12, 0}};
    for (const auto &c : cas)
        testsupport::essaieLigne(
            ::testing::Message() << (c.horizontal ? "horizontal, " : "vertical, ") << c.equipe << " AED, police "
                                 << c.points,
            [&] {
                const auto &[horizontal, equipe, points] = c;
                testsupport::TEnvironnementPlanner &env = environnement(equipe);
                TConfigurationCommunePlanningHebdomadaireSemainier &conf = env.configuration(true);
                conf.setAffichageHorizontal(horizontal);
                conf.setModeAffichage(TModeAffichage::tmaAED);
                conf.setContrainteAffichage(TContrainteAffichage::tcaTaillesAutomatiques);
                std::unique_ptr<TPlannerRacine> v = vueDeLaSemaine(env, true);
                if (points > 0) {
                    QFont police = v->font();
                    police.setPointSize(points);
                    v->setFont(police);
                }
                montre(*v);
                ASSERT_EQ(v->groupCount(), 7);
                std::set<int> ensembles;
                for (int g = 0; g < v->groupCount(); ++g)
                    ensembles.insert(v->group(g).formSet);
                ASSERT_EQ(ensembles, (std::set<int>{FORMES_JOURS_AVEC_COLONNES, FORMES_JOURS_SANS_COLONNE}))
                    << "days with rows and days without";
                int courtes = 0;
                for (const int largeur : largeurs) {
                    SCOPED_TRACE(largeur);
                    v->resize(largeur, 560);
                    QApplication::processEvents();
                    const auto textes = entetesALEcran(*v);
                    for (int g = 0; g < v->groupCount(); ++g) {
                        const widgets::PlannerGroup &groupe = v->group(g);
                        const auto jour = static_cast<zk::TJours>(groupe.tag);
                        const auto it = textes.find(g);
                        ASSERT_NE(it, textes.end()) << groupe.text.toStdString() << " jamais entier à l'écran";
                        for (const QString &montre : it->second) {
                            EXPECT_EQ(jourNomme(montre, jour), jour) << "« " << montre.toStdString() << " »";
                            QStringList formes = groupe.shorterTexts;
                            formes.prepend(groupe.text);
                            EXPECT_TRUE(formes.contains(montre)) << "« " << montre.toStdString() << " » coupé";
                            courtes += montre != groupe.text;
                        }
                    }
                    if (largeur == 480)
                        enregistre(*v, QStringLiteral("entetes_jours_semainier_%1_%2_aed_%3_points_480px.png")
                                           .arg(horizontal ? QStringLiteral("horizontal") : QStringLiteral("vertical"),
                                                QString::number(equipe), QString::number(points)));
                }
                EXPECT_GT(courtes, 0) << "the narrow widths took shorter forms";
            });
}

} // namespace

// A public holiday of the calendar is named on the board in the tooltip of its date, never in the
// header painted for it: the calendar's notice says so.
TEST(EntetesDesJoursLargeurs, UnJourFerieNommeDansLaBulleDeSaDate)
{
    testsupport::TEnvironnementPlanner &env = environnement(1);
    const TCalendrierScolaire &calendrier = env.annee->calendrierScolaire();
    QDate ferie;
    for (QDate d = calendrier.rentreeEleves()->date(); d < calendrier.dernierJourDeClasse()->date() && !ferie.isValid();
         d = d.addDays(1))
        if (d.dayOfWeek() < 6 && calendrier.estUnJourFerieOuVaque(d) && !calendrier.estPendantLesVacances(d) &&
            calendrier.renvoieJourParticulierParDate(d) != nullptr)
            ferie = d;
    ASSERT_TRUE(ferie.isValid()) << "aucun jour férié hors des vacances dans le calendrier";
    const QString nomFerie = calendrier.renvoieJourParticulierParDate(ferie)->nom();
    TConfigurationCommunePlanningHebdomadaireSemainier &conf = env.configuration(true);
    conf.setAffichageHorizontal(false);
    conf.setModeAffichage(TModeAffichage::tmaAED);
    TSemainier &s = *env.annee->semainier();
    s.configuration().fixeListeJoursAffiches({});
    s.setLundiCourant(ferie.addDays(1 - ferie.dayOfWeek()));
    TPlannerSemainier v(nullptr, env.contexte(), s);
    montre(v);
    ASSERT_EQ(v.groupCount(), 7);
    const int g = ferie.dayOfWeek() - 1;
    // With its night's team where there is a boarding school.
    EXPECT_TRUE(v.group(g).hint.startsWith(nomFerie)) << v.group(g).hint.toStdString();
    const auto lignes = lignesDesEntetes(v);
    for (PlannerSide cote : {PlannerSide::Near, PlannerSide::Far})
        if (const auto it = lignes.find({g, cote}); it != lignes.end())
            EXPECT_FALSE(it->second.join(u' ').contains(nomFerie)) << it->second.join(u'|').toStdString();
    enregistre(v, QStringLiteral("semainier_semaine_d_un_jour_ferie.png"));
}
