/*
 * Lays out a weekly planning on a timeline grid and carries out the edits made there. The rows
 * form one block per day, with a line for each shown AED or post and an optional headcount line
 * last; creerPlanning builds them, then creerItems fills them with bars, nights and headcount
 * cells. Edits go to the planning's data first and then to the items, mostly through
 * virtual_miseAJourTMSPlanner, whose flags choose the steps to run. The planning is held by id and
 * fetched at each use, so it may turn out null. A tab and its detached windows tell each other of
 * changes through the dispatcher, and FPlanningDetache and FPlanningSource decide which of them
 * speaks.
 */
#include "src/planner/planning/PlannerPlanningHebdomadaire.h"
#include "src/planner/base/AffichagePlanner.h"
#include "src/planner/base/MiseEnPagePlanner.h"

#include "src/classes/EvenementsDispatcher.h"
#include "src/classes/TTheme.h"
#include "src/classes/calculs/EffectifsAssistant.h"
#include "src/classes/calculs/RoutinesDescriptions.h"
#include "src/classes/modele/RoutinesCouleurs.h"
#include "src/classes/parametres/ParametresApplication.h"
#include "src/classes/readWrite/AnneeScolaire.h"
#include "src/classes/readWrite/ConfigurationPlanningHebdomadaire.h"
#include "src/classes/readWrite/PlageHoraireQuotidienne.h"
#include "src/classes/readWrite/PlanningHebdomadaire.h"
#include "src/classes/readWrite/listes/ListeBarrettesPlanningHebdomadaire.h"
#include "src/forms/Ecran24ParametresApplication.h"
#include "src/interface/RoutinesFormulaires.h"
#include "src/planner/base/GlyphesPlanner.h"
#include "src/planner/base/MenusPlannerRacine.h"
#include "src/planner/planning/ActionsPlanningHebdomadaire.h"
#include "src/planner/planning/DeleguePlanningHebdomadaire.h"
#include "src/planner/planning/MenusPlanningHebdomadaire.h"

#include "zk/src/Exception.h"
#include "zk/src/Routines.h"
#include "zk/src/classes/THorloge.h"
#include "zk/src/classes/TJoursAssistant.h"
#include "zk/src/classes/TMonitoring.h"
#include "zk/src/gui/Couleurs.h"

#include <QFontMetricsF>
#include <QMenu>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace thrx {

using widgets::PlannerCell;
using widgets::PlannerItem;
using widgets::PlannerTime;

namespace {

// Every item stands on the grid's day 0: its position says its weekday.
PlannerTime temps(int aMinute)
{
    return PlannerTime::fromDayTime(0, aMinute);
}

// Rounds rather than cuts, so that a position computed just below a minute, such as 479.9999,
// still reads 480.
int minuteDe(PlannerTime aTemps)
{
    return static_cast<int>(std::lround(aTemps.minutesSinceDay(0)));
}

// Called from the constructor's initialiser list, where the base needs both configurations before
// any body runs. A missing year or planning therefore has to be caught here, ahead of the
// dereference.
TPlanningHebdomadaire &planningExistant(const TContextePlanner &aContexte, qint64 aIdPlanning)
{
    zk::Assert(aContexte.anneeScolaire != nullptr, QStringLiteral("TPlannerPlanningHebdomadaire\u00A0: année requise"));
    TPlanningHebdomadaire *planning = aContexte.anneeScolaire->renvoiePlanningHebdomadaireParId(aIdPlanning);
    zk::Assert(planning != nullptr,
               QStringLiteral("TPlannerPlanningHebdomadaire\u00A0: planning %1 introuvable").arg(aIdPlanning));
    return *planning;
}

// A bar as a file may hold it: the view draws only what makes sense.
bool barretteValide(const TBarrette &aBarrette)
{
    const int debut = aBarrette.heureDebutEnMinutes(), fin = aBarrette.heureFinEnMinutes();
    // 1440 is midnight at the end of the day, so a bar may end there. A bar of 600-600 or 700-600
    // is refused because its start must come before its end.
    return debut >= 0 && fin <= 1440 && debut < fin;
}

QString jourMinuscule(zk::TJours aJour)
{
    return zk::TJoursAssistant::renvoieJour(aJour, false);
}

} // namespace

TPlannerPlanningHebdomadaire::TPlannerPlanningHebdomadaire(QWidget *aParent, const TContextePlanner &aContexte,
                                                           qint64 aIdPlanning, bool aPlanningDetache,
                                                           TCallbacksPlanner aCallbacks,
                                                           std::function<void(bool)> aCallbackRepartition)
    : TPlannerRacine(aParent, aContexte, planningExistant(aContexte, aIdPlanning).configuration(),
                     planningExistant(aContexte, aIdPlanning).configurationDetachee(), true, std::move(aCallbacks)),
      FCallbackRepartition(std::move(aCallbackRepartition))
{
    ZK_TRACE_ROUTINE("TPlannerPlanningHebdomadaire.Create");
    // Chosen before the first layout, because a window reads its planning's detached configuration
    // and the tab the ordinary one.
    activerDeuxiemeConfiguration(aPlanningDetache);
    if (aPlanningDetache) {
        // A window keeps its own shown AED and posts.
        aedPostesAffiches().remplirListeAED(renvoieParametres().afficherDiminutifs());
        aedPostesAffiches().remplirListePostes();
        restaurerAEDPostesAffiches();
    }
    // -1 marks a day that has no block of rows; positionDe and positionEffectifs test for it, so
    // the table is filled before the first layout.
    FPremierePosition.fill(-1);
    FPenseBete.FIdPlanningActif = aIdPlanning;
    FPenseBete.FPlanningDetache = aPlanningDetache;
    FPenseBete.FPlanningSource = false;
    // The view registers itself for events here and takes itself off in the destructor, so that
    // the dispatcher does not keep a view that is gone.
    if (dispatcher())
        dispatcher()->referenceObject(this);
    setDelegate(new TDeleguePlanningHebdomadaire(*this, vuePeinture()));
    // virtual_miseAJourTMSPlanner returns at once until this is set, so a refresh asked for
    // earlier cannot lay out a half-built view. The next line is then the first real layout.
    FConstruit = true;
    virtual_miseAJourTMSPlanner(TMiseAJourPlanner::premierAffichage());
    deselectionner();
}

TPlannerPlanningHebdomadaire::~TPlannerPlanningHebdomadaire()
{
    if (dispatcher())
        dispatcher()->dereferenceObject(this);
}

// ---------------------------------------------------------------- state

TPlanningHebdomadaire *TPlannerPlanningHebdomadaire::renvoiePlanningHebdomadaireActif() const
{
    return annee().renvoiePlanningHebdomadaireParId(FPenseBete.FIdPlanningActif);
}

// The tab and a detached window keep separate display choices on the same planning: setting a
// single day in one leaves the other as it was.
TConfigurationPlanningHebdomadaire &
TPlannerPlanningHebdomadaire::configurationPlanning(TPlanningHebdomadaire &aPlanning) const
{
    return FPenseBete.FPlanningDetache ? aPlanning.configurationDetachee() : aPlanning.configuration();
}

TConfigurationPlanningHebdomadaire *TPlannerPlanningHebdomadaire::configurationActive() const
{
    TPlanningHebdomadaire *planning = renvoiePlanningHebdomadaireActif();
    return planning ? &configurationPlanning(*planning) : nullptr;
}

TListeBarrettesPlanningHebdomadaire *TPlannerPlanningHebdomadaire::listeBarrettes() const
{
    TPlanningHebdomadaire *planning = renvoiePlanningHebdomadaireActif();
    return planning ? &planning->listeDesBarrettes() : nullptr;
}

const TPlageHoraireQuotidienne *TPlannerPlanningHebdomadaire::plageHoraire(zk::TJours aJour) const
{
    return anneeCourante().organisationHebdomadaire().renvoiePlageHoraire(aJour);
}

// A menu concerns either a bar or an empty cell, so remembering the bar clears the clicked cell;
// construireMenuCelluleVide sets that cell in the other case. The serial is kept rather than a
// pointer because creerItems removes and recreates the items.
void TPlannerPlanningHebdomadaire::retenirBarretteMenu(const PlannerItem &aItem)
{
    penseBeteModifiable().FColonneCliquee = -1;
    penseBeteModifiable().FLigneCliquee = -1;
    penseBeteModifiable().FItemCourant = aItem.serial();
}

// Answers the opening hours in minutes, or nothing when the day has none or when they end no later
// than they start. A caller that gets a span can rely on FDebut being less than FFin.
std::optional<TSpan> TPlannerPlanningHebdomadaire::plageJour(zk::TJours aJour) const
{
    const TPlageHoraireQuotidienne *plage = plageHoraire(aJour);
    if (plage == nullptr || plage->heureFinEnMinutes() <= plage->heureDebutEnMinutes())
        return std::nullopt;
    return TSpan{plage->heureDebutEnMinutes(), plage->heureFinEnMinutes()};
}

// Gives the days to lay out, as the configuration asks now: the single chosen day, or all the
// active days in the organisation's order. joursAffiches() differs from it: it holds one day per
// row, as of the last creerPlanning.
QList<zk::TJours> TPlannerPlanningHebdomadaire::joursMontres() const
{
    const TOrganisationSemaine &organisation = anneeCourante().organisationHebdomadaire();
    const TConfigurationPlanningHebdomadaire *c = configurationActive();
    if (c != nullptr && c->afficherUnSeulJour())
        return {c->seulJourAffiche()};
    QList<zk::TJours> jours;
    for (int i = 0; i < organisation.renvoieNombreDeJoursActifs(); ++i)
        jours.append(organisation.renvoieJourActif(i));
    return jours;
}

// Each day's block has the same lines in the same order, so a row is the block's first row plus
// the rank. With five AED and a headcount line a block has 6 rows: the second shown day starts at
// row 6 and its AED of rank 2 is on row 8. The answer is -1 when the day or the id is not shown.
int TPlannerPlanningHebdomadaire::positionDe(zk::TJours aJour, qint64 aId) const
{
    const int premiere = FPremierePosition[std::size_t(ordinal(aJour))];
    const int rang = FRang.value(aId, -1);
    return premiere < 0 || rang < 0 ? -1 : premiere + rang;
}

// The headcount line closes its block: with 6 rows per day the second shown day has it on row 6 +
// 6 - 1 = 11. Without that line the last row belongs to an AED or a post, hence the test on the
// row itself and the answer -1.
int TPlannerPlanningHebdomadaire::positionEffectifs(zk::TJours aJour) const
{
    const int premiere = FPremierePosition[std::size_t(ordinal(aJour))];
    const int p = premiere + FLignesParJour - 1;
    return premiere >= 0 && estPositionLigneEffectifs(p) ? p : -1;
}

// Answers the weekday's ordinal for a row and asserts that the row exists. Callers that may hold a
// row outside the grid use virtual_renvoieJourPosition, which answers -1 instead.
int TPlannerPlanningHebdomadaire::jourPosition(int aPosition) const
{
    const QList<zk::TJours> &jours = const_cast<TPlannerPlanningHebdomadaire *>(this)->joursAffiches();
    zk::AssertIndice(aPosition >= 0 && aPosition < jours.size(), aPosition);
    return ordinal(jours[aPosition]);
}

zk::TListeIdentifiants TPlannerPlanningHebdomadaire::renvoieIdentifiantsAEDAffiches() const
{
    return aedPostesAffiches().listeAED().listeIdentifiants();
}

zk::TListeIdentifiants TPlannerPlanningHebdomadaire::renvoieIdentifiantsPostesAffiches() const
{
    return aedPostesAffiches().listePostes().listeIdentifiants();
}

// The default post is a setting and may name a post that the current year does not have; the id
// that stands for no post is used then.
qint64 TPlannerPlanningHebdomadaire::posteParDefaut() const
{
    const qint64 id = renvoieParametres().idPosteParDefaut();
    const TListePostes &postes = anneeCourante().listeDesPostes();
    return postes.objetParId(id) != nullptr ? id : postes.renvoieIDAucunPoste();
}

// ---------------------------------------------------------------- layout

double TPlannerPlanningHebdomadaire::largeurEntetesPositions() const
{
    // The names alone: the night glyphs' room is kept for every name (fixeTailleEntetesPositions).
    const QFontMetricsF fm(font());
    double largeur = 0;
    if (modePostes()) {
        for (qint64 id : aedPostesAffiches().listePostes().listeIdentifiants())
            largeur = std::max(largeur, fm.horizontalAdvance(renvoieIntitulePoste(id)));
        return largeur;
    }
    for (qint64 id : aedPostesAffiches().listeAED().listeIdentifiants())
        if (const TSurveillant *aed = anneeCourante().equipe().objetParId(id))
            largeur = std::max(largeur, fm.horizontalAdvance(renvoieNomAED(*aed)));
    return largeur;
}

// Rebuilds the rows only. creerItems depends on what is set here (FRang, FPremierePosition,
// FLignesParJour and the lists per row), so a change of the shown days, AED, posts or headcount
// line has to come through here before the items are placed.
void TPlannerPlanningHebdomadaire::creerPlanning()
{
    ZK_TRACE_ROUTINE("TPlannerPlanningHebdomadaire.creerPlanning");
    TPlanningHebdomadaire *planning = renvoiePlanningHebdomadaireActif();
    if (planning == nullptr)
        return;
    beginUpdate();
    int debut = 0, fin = 0;
    customRenseigneHeuresAffichage(debut, fin);
    customRenseigneParametresTimeline();
    customRenseigneAutresParametres(debut, fin);
    customRenseigneParametresZoom();

    const QList<zk::TJours> jours = joursMontres();
    const bool aed = modeAED();
    const zk::TListeIdentifiantsAssistant &ids =
        aed ? aedPostesAffiches().listeAED() : aedPostesAffiches().listePostes();
    // The headcount line exists in the AED view only, whatever the configuration says in the posts
    // view.
    const bool ligneEffectifs = aed && configuration().afficherLigneEffectifs();
    // The rank of an id is the same in every day's block, so one table serves the whole week.
    FRang.clear();
    for (int i = 0; i < ids.effectif(); ++i)
        FRang.insert(ids.getId(i), i);
    FLignesParJour = ids.effectif() + (ligneEffectifs ? 1 : 0);
    FPremierePosition.fill(-1);
    videIdentifiantsPositions();
    videDatesPositions();
    joursAffiches().clear();

    const TOrganisationSemaine &organisation = anneeCourante().organisationHebdomadaire();
    const bool hintNuits = renvoieParametres().afficherHintJourOuDate() && unInternat();
    // Stand-in dates: they only tell the days apart (thick lines between days).
    const QDate premiereDate =
        jours.isEmpty() ? QDate() : zk::TJoursAssistant::renvoieProchainJourIdentique(jours.first());
    std::vector<widgets::PlannerGroup> groupes;
    for (int j = 0; j < jours.size(); ++j) {
        const zk::TJours jour = jours[j];
        const QDate date = premiereDate.addDays(j);
        const int premiere = nombreIdentifiantsPositions();
        // Recorded even if the day ends up without any row, so a first position of 0 or more does
        // not prove that the block holds a line; creerItemsNuits tests FLignesParJour for that
        // reason.
        FPremierePosition[std::size_t(ordinal(jour))] = premiere;
        // The three lists grow together, one entry per row. Row p must have its id, its date and
        // its day at the same index, or clicks and items would land on the wrong day.
        auto ajoute = [&](qint64 aId) {
            ajouteIdentifiantPosition(aId);
            ajouteDatePosition(date);
            joursAffiches().append(jour);
        };
        for (int i = 0; i < ids.effectif(); ++i)
            ajoute(ids.getId(i));
        if (ligneEffectifs)
            ajoute(ID_POSITION_LIGNE_EFFECTIFS);
        // With nothing to show and no headcount line the day has no row, and a group from premiere
        // to premiere - 1 would be inside out.
        if (nombreIdentifiantsPositions() == premiere)
            continue;
        const QString hint = hintNuits
                                 ? hintGroupeNuit(organisation.nuitInternat(jour),
                                                  planning->renvoieNombreAEDPositionnesNuit(jour), jourMinuscule(jour))
                                 : QString();
        QStringList formes = formesLibelleJour(jour, renvoieParametres().afficherJoursCourts(), QString());
        // takeFirst() also removes the caption from the list, so the group receives the first form
        // as its label and only the other forms as alternatives.
        const QString libelle = formes.takeFirst();
        groupes.push_back({premiere, nombreIdentifiantsPositions() - 1, libelle, hint, ordinal(jour), formes,
                           FORMES_JOURS_AVEC_COLONNES});
    }
    appliquePositions(std::move(groupes));
    fixeTailleEntetesPositions(largeurEntetesPositions());
    customRenseigneDerniersParametres();
    endUpdate();
}

// ---------------------------------------------------------------- items

std::optional<TSpan> TPlannerPlanningHebdomadaire::placeBarrette(TBarrette &aBarrette)
{
    const std::optional<TSpan> plage = plageJour(aBarrette.jour());
    const TListeBarrettesPlanningHebdomadaire *liste = listeBarrettes();
    if (!plage || liste == nullptr)
        return std::nullopt;
    const qint64 id = aBarrette.id();
    const zk::TJours jour = aBarrette.jour();
    const qint64 aedId = aBarrette.AEDid();
    const std::optional<TSpan> place = normaliseHoraires(
        aBarrette.heureDebutEnMinutes(), aBarrette.heureFinEnMinutes(), plage->FDebut, plage->FFin, [&](int a, int b) {
            // Two bars overlap when each starts before the other ends. With 480-540 already there,
            // 540-600 is free because the ends only touch, while 530-600 is taken. The bar being
            // placed is left out by its id, otherwise it would block its own place.
            for (const TBarrette *autre : liste->elements())
                if (autre->id() != id && autre->barretteJour() && autre->jour() == jour && autre->AEDid() == aedId &&
                    autre->heureDebutEnMinutes() < b && a < autre->heureFinEnMinutes())
                    return false;
            return true;
        });
    if (!place) {
        ZK_TRACE(
            QStringLiteral("Barrette %1 impossible à placer dans les horaires du %2").arg(id).arg(jourMinuscule(jour)));
        return std::nullopt;
    }
    if (place->FDebut != aBarrette.heureDebutEnMinutes() || place->FFin != aBarrette.heureFinEnMinutes()) {
        // In this order the bar never turns inside out.
        aBarrette.setHeureDebutEnMinutes(std::min(place->FDebut, aBarrette.heureFinEnMinutes()));
        aBarrette.setHeureFinEnMinutes(place->FFin);
        // The second write of the start serves a bar that moves later. Going from 1000-1100 to
        // 1200-1260, the start first stops at 1100, the end goes to 1260, and only now can the
        // start reach 1200 without having passed the end.
        aBarrette.setHeureDebutEnMinutes(place->FDebut);
    }
    return place;
}

// Throws away all the items and recreates them on the rows that creerPlanning left, so it may be
// run alone when only bars or nights have changed, but not when the rows have.
void TPlannerPlanningHebdomadaire::creerItems()
{
    ZK_TRACE_ROUTINE("TPlannerPlanningHebdomadaire.creerItems");
    TPlanningHebdomadaire *planning = renvoiePlanningHebdomadaireActif();
    if (planning == nullptr)
        return;
    beginUpdate();
    // Done before clearItems, while the items that the selection refers to still exist.
    deselectionner();
    clearItems();
    // clearItems has removed the headcount cells as well. Forgetting the remembered cells makes
    // virtual_miseAJourLigneEffectifs see each day that has some as changed, and draw it again.
    FCellulesEffectifs = {};
    FBarrettesNonPlacees.clear();
    const bool aed = modeAED();
    const bool verrouille = planning->verrouille();
    const TListePostes &postes = anneeCourante().listeDesPostes();
    const TEquipe &equipe = anneeCourante().equipe();
    PlannerItem::Flags drapeaux;
    if (aed) {
        // In the AED view a locked planning gives items without any of these flags. The viewer can
        // still select bars but not move or resize them, and the cutting tool takes selection
        // away.
        if (!verrouille && !visionneuse())
            drapeaux |= PlannerItem::Movable | PlannerItem::Sizeable;
        if (!verrouille && !outilDecoupeActif())
            drapeaux |= PlannerItem::Selectable;
    } else {
        // Two AED on one post at the same time share its row.
        drapeaux = PlannerItem::Selectable | PlannerItem::FixedPosition | PlannerItem::SharesPosition;
    }
    const qint64 derniere = penseBete().FIdDerniereBarretteAjoutee;
    for (TBarrette *b : planning->listeDesBarrettes().elements()) {
        if (!b->barretteJour())
            continue;
        // A bar with unusable times, or whose AED or post no longer exists, is left out of the
        // view but stays in the planning.
        if (!barretteValide(*b) || equipe.objetParId(b->AEDid()) == nullptr ||
            postes.objetParId(b->posteId()) == nullptr)
            continue;
        // Negative when the day, the AED or the post is not among those shown. The test comes
        // before placeBarrette, so bars outside the shown rows keep their times and do not enter
        // FBarrettesNonPlacees.
        const int p = positionDe(b->jour(), aed ? b->AEDid() : b->posteId());
        if (p < 0)
            continue;
        if (!placeBarrette(*b)) {
            FBarrettesNonPlacees.append(b->id());
            continue;
        }
        // The bar's id becomes the item's tag: clicks, moves and deletion find their bar again
        // through it.
        PlannerItem *item = addItem(p, temps(b->heureDebutEnMinutes()), temps(b->heureFinEnMinutes()), b->id());
        item->setFlags(drapeaux);
        virtual_renseigneItem(*b, *item);
        // Every rebuild makes new items, so the bar added last is made current again through its
        // id and the new item's serial is recorded.
        if (aed && derniere > 0 && b->id() == derniere) {
            penseBeteModifiable().FItemCourant = item->serial();
            setActiveItem(item);
        }
    }
    // The nights come first: where nights are shown, creerItemsNuits drops the AED who left the
    // team, and the headcount line then counts those who remain.
    creerItemsNuits(*planning);
    virtual_miseAJourLigneEffectifs();
    endUpdate();
}

// Draws the nights as fixed items that carry a tag of their own instead of a bar's id. For a day
// open from 480 to 1080, an AED on that night gets an item at 1080-1440, and one on the night
// before gets 0-480 when tanMontrerNuits is on. The posts view has a single item per day, on the
// block's first row, which gives the number of AED.
void TPlannerPlanningHebdomadaire::creerItemsNuits(const TPlanningHebdomadaire &aPlanning)
{
    const TOrganisationSemaine &organisation = anneeCourante().organisationHebdomadaire();
    const TAffichageNuits affichage = configuration().affichageNuits();
    if (!organisation.internat() || affichage == TAffichageNuits::tanMasquerNuits)
        return;
    const bool matins = affichage == TAffichageNuits::tanMontrerNuits;
    const bool aed = modeAED();
    const TEquipe &equipe = anneeCourante().equipe();
    const TParametresApplicationCommunPlanningHebdomadaireSemainier &page = renvoieParametres();
    // Fetched again because aPlanning is const, while the purge below has to modify the planning.
    TPlanningHebdomadaire *planning = renvoiePlanningHebdomadaireActif();
    const QList<zk::TJours> jours = joursMontres();
    // An AED who left the team leaves the nights too.
    for (zk::TJours jour : jours) {
        if (!organisation.nuitInternat(jour))
            continue;
        // Walked from the end, because removing an entry shifts the ones after it and a forward
        // walk would skip some.
        for (int i = aPlanning.renvoieNombreAEDPositionnesNuit(jour) - 1; i >= 0; --i) {
            const qint64 id = aPlanning.renvoieIdSurveillantPositionne(jour, i);
            if (equipe.objetParId(id) == nullptr)
                planning->supprimeAEDNuit(jour, id, true);
        }
    }
    auto item = [&](int aPosition, int aDebut, int aFin, qint64 aTag, const QString &aTexte, const QString &aHint,
                    zk::TColor aCouleur) {
        PlannerItem *it = addItem(aPosition, temps(aDebut), temps(aFin), aTag);
        it->setFlags(PlannerItem::FixedPosition);
        it->setText(aTexte);
        it->setHint(page.afficherHintBarrettesDeNuit() ? aHint : QString());
        coloreItem(*it, aCouleur);
    };
    for (zk::TJours jour : jours) {
        const int premiere = FPremierePosition[std::size_t(ordinal(jour))];
        if (premiere < 0)
            continue;
        const std::optional<TSpan> plage = plageJour(jour);
        const std::optional<THorairesNuit> nuit = organisation.horairesNuit(jour);
        const std::optional<THorairesNuit> nuitPrecedente =
            organisation.horairesNuit(zk::TJoursAssistant::renvoieJourPrecedent(jour));
        // A day without hours borrows its limits from the nights: the evening starts when its own
        // night does, and the morning ends when the previous night does. Failing that, 1440 and 0
        // leave no room, and the tests on fermeture and ouverture below draw nothing.
        const int fermeture = plage ? plage->FFin : (nuit ? nuit->heureDebutEnMinutes : 1440);
        const int ouverture = plage ? plage->FDebut : (nuitPrecedente ? nuitPrecedente->heureFinEnMinutes : 0);
        const zk::TJours veille = zk::TJoursAssistant::renvoieJourPrecedent(jour);
        const int nombreSoir = aPlanning.renvoieNombreAEDPositionnesNuit(jour);
        const int nombreMatin = aPlanning.renvoieNombreAEDPositionnesNuitPrecedente(jour);
        if (!aed) {
            // FLignesParJour is tested because a day without rows still has a first position, and
            // an item placed there would fall outside its block.
            if (!organisation.nuitInternat(jour) || FLignesParJour == 0 || fermeture >= 1440)
                continue;
            QStringList noms;
            for (int i = 0; i < nombreSoir; ++i)
                if (const TSurveillant *s = equipe.objetParId(aPlanning.renvoieIdSurveillantPositionne(jour, i)))
                    noms << renvoieNomAED(*s);
            item(premiere, fermeture, 1440, TAG_DEBUT_NUIT,
                 nombreSoir == 0 ? QStringLiteral("Aucun AED %1").arg(jourMinuscule(jour))
                                 : QStringLiteral("%1 AED %2").arg(nombreSoir).arg(jourMinuscule(jour)),
                 noms.isEmpty() ? QStringLiteral("Aucun AED") : noms.join(QStringLiteral(" + ")),
                 couleurBarretteNuit(theme().couleurBarretteNuit(), nombreSoir));
            continue;
        }
        for (int r = 0; r < FLignesParJour; ++r) {
            const int p = premiere + r;
            const qint64 id = renvoieIdentifiantPosition(p);
            // Rows that do not stand for an AED of the team, such as the headcount line, have no
            // night to show.
            const TSurveillant *s = id > 0 ? equipe.objetParId(id) : nullptr;
            if (s == nullptr)
                continue;
            if (organisation.nuitInternat(jour) && fermeture < 1440 && aPlanning.estPositionneSurNuit(jour, id))
                item(p, fermeture, 1440, TAG_DEBUT_NUIT, QStringLiteral("Début de nuit"),
                     QStringLiteral("%1 - Début de la nuit du %2 à %3")
                         .arg(renvoieNomAED(*s), jourMinuscule(jour), zk::formateMinutes(fermeture, false)),
                     couleurBarretteNuit(s->couleur(), nombreSoir));
            // A night is drawn on two days: the one from Monday to Tuesday has its start on
            // Monday's row and its end here, on Tuesday's. That is why the caption names the day
            // before, and the colour uses that night's count.
            if (matins && organisation.nuitPrecedenteInternat(jour) && ouverture > 0 &&
                aPlanning.estPositionneSurNuitPrecedente(jour, id))
                item(p, 0, ouverture, TAG_FIN_NUIT, QStringLiteral("Fin de la nuit du %1").arg(jourMinuscule(veille)),
                     QStringLiteral("%1 - Fin de la nuit du %2 jusqu'à %3")
                         .arg(renvoieNomAED(*s), jourMinuscule(veille), zk::formateMinutes(ouverture, false)),
                     couleurBarretteNuit(s->couleur(), nombreMatin));
        }
    }
}

// Works out the headcount cells of each shown day, compares them with those drawn last time and
// replaces only the days that differ. It can run after creerItems or on its own, since it removes
// its own outdated items.
void TPlannerPlanningHebdomadaire::virtual_miseAJourLigneEffectifs()
{
    const TPlanningHebdomadaire *planning = renvoiePlanningHebdomadaireActif();
    // When the line is off, or the view shows posts, the cells stay empty and the comparison below
    // removes whatever was drawn before.
    const bool ligne = planning != nullptr && modeAED() && configuration().afficherLigneEffectifs();
    beginUpdate();
    std::array<std::vector<TCelluleEffectif>, 7> cellules;
    if (ligne) {
        const TOrganisationSemaine &organisation = anneeCourante().organisationHebdomadaire();
        const TAffichageNuits affichage = configuration().affichageNuits();
        const bool internat = organisation.internat() && affichage != TAffichageNuits::tanMasquerNuits;
        // The bars the view can draw: readable minutes, an AED of the team.
        QSet<qint64> equipe;
        for (const TSurveillant *s : anneeCourante().equipe().elements())
            equipe.insert(s->id());
        // The bars are sorted by weekday in one pass, so that each shown day then reads only its
        // own.
        std::array<std::vector<TIntervalleEffectif>, 7> intervalles;
        // The filter looks at the team and not at the shown rows, so the bars of an AED hidden
        // from the view still count.
        for (const TBarrette *b : planning->listeDesBarrettes().elements())
            if (b->barretteJour() && barretteValide(*b) && equipe.contains(b->AEDid()))
                intervalles[std::size_t(ordinal(b->jour()))].push_back(
                    {b->heureDebutEnMinutes(), b->heureFinEnMinutes()});
        for (zk::TJours jour : joursMontres()) {
            const std::optional<TSpan> plage = plageJour(jour);
            // A day without a headcount row, not worked or without opening hours has no cell at
            // all.
            if (positionEffectifs(jour) < 0 || !organisation.jourTravaille(jour) || !plage)
                continue;
            std::vector<TCelluleEffectif> &c = cellules[std::size_t(ordinal(jour))];
            for (const TSegmentEffectif &s : TEffectifsAssistant::renvoieSegments(
                     intervalles[std::size_t(ordinal(jour))], plage->FDebut, plage->FFin))
                c.push_back({s.FDebut, s.FFin, s.FNombre, s.FDebut, s.FFin});
            // The cell is drawn up to 1439 while its hint gives 1440, midnight. The test against
            // 1439 keeps the drawn cell from being empty when the day closes that late.
            if (internat && organisation.nuitInternat(jour) && plage->FFin < 1439)
                c.push_back({plage->FFin, 1439, planning->renvoieNombreAEDPositionnesNuit(jour), plage->FFin, 1440});
            if (internat && affichage == TAffichageNuits::tanMontrerNuits &&
                organisation.nuitPrecedenteInternat(jour) && plage->FDebut > 0)
                c.push_back(
                    {0, plage->FDebut, planning->renvoieNombreAEDPositionnesNuitPrecedente(jour), 0, plage->FDebut});
        }
    }
    // Only the days whose cells changed are replaced.
    std::array<bool, 7> change{};
    for (std::size_t j = 0; j < 7; ++j)
        change[j] = cellules[j] != FCellulesEffectifs[j];
    // Walked from the end because removeItem shifts the indices of the items that follow.
    for (int i = itemCount() - 1; i >= 0; --i) {
        PlannerItem *it = item(i);
        // A cell whose row no longer belongs to any day gets -1 and is removed too, without
        // looking up a change for it.
        const int jour = it->tag() == TAG_EFFECTIF ? virtual_renvoieJourPosition(it->position()) : -1;
        if (it->tag() == TAG_EFFECTIF && (jour < 0 || change[std::size_t(jour)]))
            removeItem(it);
    }
    const bool hints = renvoieParametres().afficherHintBarretteEffectif();
    for (std::size_t j = 0; j < 7; ++j) {
        if (!change[j])
            continue;
        // p is -1 for a day without a headcount line, but such a day has no cells either, so no
        // item is added there.
        const int p = positionEffectifs(static_cast<zk::TJours>(j));
        for (const TCelluleEffectif &c : cellules[j]) {
            PlannerItem *it = addItem(p, temps(c.debut), temps(c.fin), TAG_EFFECTIF);
            it->setFlags(PlannerItem::FixedPosition);
            it->setText(QString::number(c.nombre));
            const zk::TColor couleur = couleurEffectif(c.nombre);
            it->setColor(zk::versQColor(couleur));
            it->setFontColor(zk::versQColor(renvoieCouleurFonteContrastee(couleur)));
            it->setHint(hints ? renvoieHintEffectif(c.nombre, c.hintDebut, c.hintFin) : QString());
        }
    }
    // Remembered as what is now on screen; the next call compares against it.
    FCellulesEffectifs = std::move(cellules);
    endUpdate();
}

// Fills an existing item from its bar: span, text, colours and hint. creerItems uses it for new
// items, and virtual_fixerPosteBarrette to renew a single one without rebuilding the view.
void TPlannerPlanningHebdomadaire::virtual_renseigneItem(const TBarrette &aBarrette, PlannerItem &aItem)
{
    const TSurveillant *aed = anneeCourante().equipe().objetParId(aBarrette.AEDid());
    const TPosteVieScolaire *poste = anneeCourante().listeDesPostes().objetParId(aBarrette.posteId());
    const TParametresApplicationCommunPlanningHebdomadaireSemainier &page = renvoieParametres();
    QString texte, hint;
    renvoieTextesItem(texte, hint, amplitudeBarrette(aBarrette), aBarrette.dureeFormatee(), aed, poste);
    if (!outilTamponActif() && page.utiliserBarrettesCoefficientees())
        hint += suffixeCoefficient(aBarrette.coefficient());
    aItem.setSpan(temps(aBarrette.heureDebutEnMinutes()), temps(aBarrette.heureFinEnMinutes()));
    aItem.setText(QStringLiteral(" ") + texte);
    coloreItem(aItem, couleurBarrette(aBarrette));
    // The cutting tool shows the hint even when the settings turn the day bars' hints off.
    aItem.setHint(page.afficherHintBarrettesDeJour() || outilDecoupeActif() ? hint : QString());
}

// ---------------------------------------------------------------- refresh, source and detached windows

void TPlannerPlanningHebdomadaire::virtual_miseAJourTMSPlanner(const TMiseAJourPlanner &aDrapeaux)
{
    ZK_TRACE_ROUTINE("TPlannerPlanningHebdomadaire.virtual_miseAJourTMSPlanner");
    // Nothing can be drawn before the constructor is done or once the planning has been deleted;
    // I_apresSuppressionPlanningHebdomadaire moves the view to another planning in the second
    // case.
    if (!FConstruit || renvoiePlanningHebdomadaireActif() == nullptr)
        return;
    appliqueMiseAJour(aDrapeaux, {[this] { creerPlanning(); }, [this] { creerItems(); },
                                  [this] { informerPlanningSource(); }, [this] { informerPlanningsDetaches(); }});
}

// Only a detached window speaks here, and only a source speaks in informerPlanningsDetaches. A tab
// whose planning has no window therefore sends nothing, although callers may call both one after
// the other.
void TPlannerPlanningHebdomadaire::informerPlanningSource()
{
    if (FPenseBete.FPlanningDetache && dispatcher())
        dispatcher()->miseAJourPlanningHebdomadaireSource(FPenseBete.FIdPlanningActif);
}

void TPlannerPlanningHebdomadaire::informerPlanningsDetaches()
{
    if (FPenseBete.FPlanningSource && dispatcher())
        dispatcher()->miseAJourPlanningHebdomadaireDetache(FPenseBete.FIdPlanningActif);
}

void TPlannerPlanningHebdomadaire::pourChaqueFenetre(
    const std::function<void(IFenetrePlanningHebdomadaireDetache &)> &aAction)
{
    // A copy: a window may leave the list while it is served.
    const QList<IFenetrePlanningHebdomadaireDetache *> fenetres = FListeFenetresDetachees;
    // A window that left during an earlier call is still in the copy, so it is looked for in the
    // live list before it is used.
    for (IFenetrePlanningHebdomadaireDetache *f : fenetres)
        if (f != nullptr && FListeFenetresDetachees.contains(f))
            aAction(*f);
}

// Null and already known windows are not added, but the source state is worked out again in every
// case.
void TPlannerPlanningHebdomadaire::ajouteFenetreDetachee(IFenetrePlanningHebdomadaireDetache *aFenetre)
{
    if (aFenetre != nullptr && !FListeFenetresDetachees.contains(aFenetre))
        FListeFenetresDetachees.append(aFenetre);
    planningEstUneSource();
}

void TPlannerPlanningHebdomadaire::retireFenetreDetachee(IFenetrePlanningHebdomadaireDetache *aFenetre)
{
    FListeFenetresDetachees.removeAll(aFenetre);
    planningEstUneSource();
}

// Hands an AED event on to the open detached windows; a window that answers no such interface is
// passed over. transmetPostes does the same for posts.
void TPlannerPlanningHebdomadaire::transmetAED(const std::function<void(IEvenementsAED &)> &aAppel)
{
    pourChaqueFenetre([&](IFenetrePlanningHebdomadaireDetache &f) {
        if (IEvenementsAED *e = f.I_renvoieIEvenementsAED())
            aAppel(*e);
    });
}

void TPlannerPlanningHebdomadaire::transmetPostes(const std::function<void(IEvenementsPoste &)> &aAppel)
{
    pourChaqueFenetre([&](IFenetrePlanningHebdomadaireDetache &f) {
        if (IEvenementsPoste *e = f.I_renvoieIEvenementsPostes())
            aAppel(*e);
    });
}

// Worked out afresh from the list: one window on the shown planning is enough. Windows on other
// plannings may stay open without making this view a source, so this has to be called after each
// change of the list or of the active planning.
bool TPlannerPlanningHebdomadaire::planningEstUneSource()
{
    FPenseBete.FPlanningSource = false;
    for (IFenetrePlanningHebdomadaireDetache *f : FListeFenetresDetachees)
        if (f->I_renvoieIdPlanningHebdomadaire() == FPenseBete.FIdPlanningActif)
            FPenseBete.FPlanningSource = true;
    return FPenseBete.FPlanningSource;
}

void TPlannerPlanningHebdomadaire::fermerFenetresDetachees()
{
    // A copy: each window leaves the list as it closes, one that does not is dropped all
    // the same, and the walk ends whatever a window does.
    const QList<IFenetrePlanningHebdomadaireDetache *> fenetres = FListeFenetresDetachees;
    for (IFenetrePlanningHebdomadaireDetache *f : fenetres) {
        if (FListeFenetresDetachees.contains(f))
            f->I_fermeFenetre();
        FListeFenetresDetachees.removeAll(f);
    }
    planningEstUneSource();
}

void TPlannerPlanningHebdomadaire::fermerFenetresDetachees(qint64 aIdPlanning)
{
    const QList<IFenetrePlanningHebdomadaireDetache *> fenetres = FListeFenetresDetachees;
    for (IFenetrePlanningHebdomadaireDetache *f : fenetres) {
        // Membership is tested first, because a window that left while another one was closing
        // must not be asked for its planning.
        if (!FListeFenetresDetachees.contains(f) || f->I_renvoieIdPlanningHebdomadaire() != aIdPlanning)
            continue;
        f->I_fermeFenetre();
        FListeFenetresDetachees.removeAll(f);
    }
    planningEstUneSource();
}

IFenetrePlanningHebdomadaireDetache *TPlannerPlanningHebdomadaire::fenetreDetachee(qint64 aIdPlanning) const
{
    for (IFenetrePlanningHebdomadaireDetache *f : FListeFenetresDetachees)
        if (f->I_renvoieIdPlanningHebdomadaire() == aIdPlanning)
            return f;
    return nullptr;
}

// Moves the view, and the year's active planning with it, to another planning. It redraws nothing:
// the caller still has to work out the source state and refresh, as
// I_apresSuppressionPlanningHebdomadaire does. An unknown id changes nothing.
void TPlannerPlanningHebdomadaire::choisirPlanning(qint64 aIdPlanning)
{
    TPlanningHebdomadaire *planning = annee().renvoiePlanningHebdomadaireParId(aIdPlanning);
    if (planning == nullptr)
        return;
    annee().fixePlanningHebdomadaireActif(aIdPlanning);
    FPenseBete.FIdPlanningActif = aIdPlanning;
    // The base was given the former planning's two configurations, so both have to be replaced, or
    // the display choices would still be read from and written to that planning.
    fixeConfiguration(planning->configuration());
    fixeDeuxiemeConfiguration(planning->configurationDetachee());
    // A window's view keeps laying out through the detached configuration.
    activerDeuxiemeConfiguration(FPenseBete.FPlanningDetache);
    // Windows may already be open on the new planning; the flag stays false until
    // planningEstUneSource goes through the list again.
    FPenseBete.FPlanningSource = false;
    virtual_miseAJourBarreOutils();
}

void TPlannerPlanningHebdomadaire::ouvrirFichePosteAED(qint64 aIdAED) const
{
    if (FOuvreFichePosteAED)
        FOuvreFichePosteAED(aIdAED);
}

// Locks or unlocks any planning of the year by its id, not just the shown one. The windows are
// then told one by one, and only those that show that planning.
void TPlannerPlanningHebdomadaire::verrouille(qint64 aIdPlanning, bool aVerrouiller)
{
    TPlanningHebdomadaire *planning = annee().renvoiePlanningHebdomadaireParId(aIdPlanning);
    if (planning == nullptr)
        return;
    planning->setVerrouille(aVerrouiller);
    virtual_miseAJourTMSPlanner(TMiseAJourPlanner::verrouillage());
    if (dispatcher())
        dispatcher()->miseAJourStatusBar(QString());
    pourChaqueFenetre([&](IFenetrePlanningHebdomadaireDetache &f) {
        if (f.I_renvoieIdPlanningHebdomadaire() == aIdPlanning)
            f.I_verrouillePlanningHebdomadaire(aVerrouiller);
    });
}

// ---------------------------------------------------------------- the 42 operations

void TPlannerPlanningHebdomadaire::virtual_positionnerAEDSurNuit(const TJDate &aJDate, TPlacementNuit aPlacement,
                                                                 qint64 aIdAED, TEnregistrementEdition aEnregistrement)
{
    const bool positionner = aPlacement == TPlacementNuit::placer;
    TPlanningHebdomadaire *planning = renvoiePlanningHebdomadaireActif();
    const TSurveillant *aed = anneeCourante().equipe().objetParId(aIdAED);
    if (planning == nullptr || !unInternat() || aed == nullptr)
        return;
    const zk::TJours jour = aJDate.renvoieJour();
    // Nothing to do when the AED already is where it is asked to be (or there is no night).
    if (positionner == planning->estPositionneSurNuit(jour, aIdAED) ||
        !anneeCourante().organisationHebdomadaire().nuitInternat(jour))
        return;
    if (positionner)
        planning->positionneAEDSurNuit(jour, aIdAED, aEnregistrement.instantaneUndo);
    else
        planning->supprimeAEDNuit(jour, aIdAED, true); // a removal always takes its snapshot
    // The planning may have refused the change, so its state is read back: if it is not the one
    // asked for, nobody is told.
    if (planning->estPositionneSurNuit(jour, aIdAED) != positionner)
        return;
    if (aEnregistrement.appelerDispatcher && dispatcher())
        dispatcher()->apresChangementPositionnementNuit(
            *aed, aJDate, positionner ? TPositionnementNuit::positionne : TPositionnementNuit::supprime, false,
            planning);
    virtual_miseAJourTMSPlanner(TMiseAJourPlanner::undo(true));
}

int TPlannerPlanningHebdomadaire::virtual_renvoieNombreNuitsAED(const TSurveillant &aAED) const
{
    const TPlanningHebdomadaire *planning = renvoiePlanningHebdomadaireActif();
    return unInternat() && planning ? planning->renvoieNombreNuits(aAED.id()) : 0;
}

// Only the other views of the planning are told; nothing here rebuilds this view's items. The same
// goes for a resize below.
void TPlannerPlanningHebdomadaire::virtual_apresDeplacementBarrette()
{
    informerPlanningSource();
    informerPlanningsDetaches();
}

void TPlannerPlanningHebdomadaire::virtual_apresRetaillageBarrette()
{
    informerPlanningSource();
    informerPlanningsDetaches();
}

void TPlannerPlanningHebdomadaire::virtual_miseAJourBarreOutils()
{
    // The base holds the owner's callback; its own refresh calls it.
    miseAJourBarreOutilsProprietaire();
}

// A weekly planning has weekdays and no dates, so the Monday of the current week stands for it
// wherever the base wants a date.
QDate TPlannerPlanningHebdomadaire::virtual_renvoieDateReference() const
{
    return zk::TJoursAssistant::renvoieLundiCetteSemaine();
}

bool TPlannerPlanningHebdomadaire::virtual_supprimerToutesLesNuits(TInstantaneUndo aInstantane)
{
    TPlanningHebdomadaire *planning = renvoiePlanningHebdomadaireActif();
    return unInternat() && planning && planning->supprimeNuits(aInstantane == TInstantaneUndo::avec);
}

// The day asked for is ignored: with no dates of its own, the weekly planning answers today for
// any weekday.
QDate TPlannerPlanningHebdomadaire::virtual_renvoieDateJour(zk::TJours) const
{
    return zk::THorloge::aujourdhui();
}

int TPlannerPlanningHebdomadaire::virtual_renvoieNombreAEDSurNuits() const
{
    const TPlanningHebdomadaire *planning = renvoiePlanningHebdomadaireActif();
    return unInternat() && planning ? planning->renvoieNombreAEDPositionnesSurNuits() : 0;
}

bool TPlannerPlanningHebdomadaire::virtual_autoriserClic(TModeAffichage, TBoutonClic)
{
    return true;
}

void TPlannerPlanningHebdomadaire::virtual_apresTouche(int &) {}

// The choice is written to the configuration of this view, tab or window, and takes effect because
// the refresh lays the rows out again through joursMontres. A day that is not worked is refused.
void TPlannerPlanningHebdomadaire::virtual_afficherUnSeulJour(zk::TJours aJour)
{
    TConfigurationPlanningHebdomadaire *c = configurationActive();
    if (c == nullptr || !anneeCourante().organisationHebdomadaire().jourTravaille(aJour))
        return;
    c->setAfficherUnSeulJour(true);
    c->setSeulJourAffiche(aJour);
    virtual_miseAJourTMSPlanner(TMiseAJourPlanner::parametresAffichage());
}

void TPlannerPlanningHebdomadaire::virtual_actionAfficherTouteLaSemaine()
{
    TConfigurationPlanningHebdomadaire *c = configurationActive();
    // Returning here when the whole week is already shown also keeps the key from being recorded
    // for nothing.
    if (c == nullptr || !c->afficherUnSeulJour())
        return;
    journaliseTouche(collector(), u'T', false);
    c->setAfficherUnSeulJour(false);
    virtual_miseAJourTMSPlanner(TMiseAJourPlanner::parametresAffichage());
}

bool TPlannerPlanningHebdomadaire::virtual_planningVerrouille() const
{
    const TPlanningHebdomadaire *planning = renvoiePlanningHebdomadaireActif();
    return planning && planning->verrouille();
}

int TPlannerPlanningHebdomadaire::virtual_indexGlyphVerrou() const
{
    return tgpVerrou;
}

// Changes the post of a bar, renews that bar's item alone, then tells the other views and the
// dispatcher. The user is warned when changes are not allowed.
void TPlannerPlanningHebdomadaire::virtual_fixerPosteBarrette(qint64 aIdBarrette, qint64 aIdPoste)
{
    TListeBarrettesPlanningHebdomadaire *liste = listeBarrettes();
    const TBarrette *avant = liste ? liste->objetParId(aIdBarrette) : nullptr;
    if (avant == nullptr || !modificationPossible(TMessageGarde::afficher))
        return;
    // Read before the change: avant points at the bar in the list, whose post may be the new one
    // afterwards, and the dispatcher is given both.
    const qint64 ancienPoste = avant->posteId();
    TBarrette *barrette = liste->fixePosteBarrette(aIdBarrette, aIdPoste, true);
    if (barrette == nullptr)
        return;
    if (PlannerItem *item = renvoieItemBarrette(aIdBarrette))
        virtual_renseigneItem(*barrette, *item);
    informerPlanningSource();
    informerPlanningsDetaches();
    const TSurveillant *aed = anneeCourante().equipe().objetParId(barrette->AEDid());
    const TListePostes &postes = anneeCourante().listeDesPostes();
    if (dispatcher() && aed)
        dispatcher()->modifierPosteBarrette(false, *barrette, *aed, postes.objetParId(ancienPoste),
                                            postes.objetParId(aIdPoste), renvoiePlanningHebdomadaireActif());
    virtual_miseAJourBarreOutils();
}

QString TPlannerPlanningHebdomadaire::virtual_renvoieHintPosition(int, qint64 aId) const
{
    return renvoieHintAED(aId);
}

bool TPlannerPlanningHebdomadaire::virtual_autoriserClavier() const
{
    return true;
}

void TPlannerPlanningHebdomadaire::virtual_memoriserUndo()
{
    if (TListeBarrettesPlanningHebdomadaire *liste = listeBarrettes())
        liste->forceMiseAJourListeUNDO();
}

TBarrette *TPlannerPlanningHebdomadaire::virtual_renvoieBarrette(qint64 aId) const
{
    // Asked for every item at each repaint: the index of each id is kept, and checked
    // against the list before use, so that a list changed behind the view is read again.
    TListeBarrettesPlanningHebdomadaire *liste = listeBarrettes();
    if (liste == nullptr)
        return nullptr;
    // A remembered index may be out of date: after a deletion it can lie past the end or lead to
    // another bar. It counts only if it is in range and the bar found there has the id asked for.
    auto trouve = [&]() -> TBarrette * {
        const auto it = FIndexBarrettes.constFind(aId);
        if (it == FIndexBarrettes.constEnd() || *it >= liste->effectif())
            return nullptr;
        TBarrette *b = liste->renvoieObjet(*it);
        return b->id() == aId ? b : nullptr;
    };
    if (TBarrette *b = trouve())
        return b;
    // The whole list is read again once, then the same checked search is repeated; a null answer
    // now means that the list has no such bar.
    FIndexBarrettes.clear();
    for (int i = 0; i < liste->effectif(); ++i)
        FIndexBarrettes.insert(liste->renvoieObjet(i)->id(), i);
    return trouve();
}

TPlanningHebdomadaire *TPlannerPlanningHebdomadaire::virtual_renvoiePlanningHebdomadaire() const
{
    return renvoiePlanningHebdomadaireActif();
}

TSemainier *TPlannerPlanningHebdomadaire::virtual_renvoieSemainier() const
{
    return nullptr;
}

bool TPlannerPlanningHebdomadaire::virtual_undo()
{
    TListeBarrettesPlanningHebdomadaire *liste = listeBarrettes();
    return liste != nullptr && liste->undo();
}

bool TPlannerPlanningHebdomadaire::virtual_redo()
{
    TListeBarrettesPlanningHebdomadaire *liste = listeBarrettes();
    return liste != nullptr && liste->redo();
}

// Answers -1 for a row outside the grid, where jourPosition would assert.
// virtual_miseAJourLigneEffectifs relies on this for cells left on rows that are gone.
int TPlannerPlanningHebdomadaire::virtual_renvoieJourPosition(int aPosition) const
{
    return aPosition >= 0 && aPosition < nombreIdentifiantsPositions() ? jourPosition(aPosition) : -1;
}

void TPlannerPlanningHebdomadaire::virtual_fournisseurListeAED(zk::TListeIdentifiants &aListeIdentifiants)
{
    aListeIdentifiants = renvoieIdentifiantsAEDAffiches();
}

void TPlannerPlanningHebdomadaire::virtual_callbackAfficherSemaine(const QDate &) {}

TListeBarrettes *TPlannerPlanningHebdomadaire::virtual_renvoieListeBarrettes() const
{
    return listeBarrettes();
}

void TPlannerPlanningHebdomadaire::OnClickVirtualConfiguration()
{
    ouvrirParametres(rpPlanningHebdomadaire);
}

// Deletes the current bar, the one whose item serial was stored when its menu was opened or when
// the bar was created. The order is guard, confirmation, deletion, message to the dispatcher,
// refresh; a refusal at any of the first three stops the rest.
void TPlannerPlanningHebdomadaire::actionVirtualCustomSupprimerBarrette()
{
    ZK_TRACE_ROUTINE("TPlannerPlanningHebdomadaire.actionVirtualCustomSupprimerBarrette");
    PlannerItem *item = itemBySerial(penseBete().FItemCourant);
    TListeBarrettesPlanningHebdomadaire *liste = listeBarrettes();
    // Only a positive tag is looked up as a bar id. The serial may also belong to an item that a
    // rebuild has removed, and nothing is deleted then.
    const TBarrette *barrette = item && item->tag() > 0 && liste ? liste->objetParId(item->tag()) : nullptr;
    if (barrette == nullptr || !barrette->barretteJour() || !modificationPossible(TMessageGarde::afficher))
        return;
    const TSurveillant *aed = anneeCourante().equipe().objetParId(barrette->AEDid());
    if (!confirmerSuppression(
            QStringLiteral("Voulez-vous vraiment supprimer cette %1\u00A0?").arg(renvoieLibelleBarrette(1))))
        return;
    // The id, the description and the AED's id are copied before the deletion, because the bar
    // must not be read once supprimeBarrette has removed it and the dispatcher is called after
    // that.
    const qint64 id = barrette->id();
    const QString description =
        aed ? renvoieDescriptionPlanningBarretteAED(*renvoiePlanningHebdomadaireActif(), *barrette, *aed) : QString();
    const qint64 aedId = barrette->AEDid();
    if (!liste->supprimeBarrette(id, true))
        return;
    if (dispatcher())
        dispatcher()->supprimerBarrette(false, id, aedId, description, TTypeBarrette::tbJour,
                                        FPenseBete.FIdPlanningActif);
    virtual_miseAJourTMSPlanner(TMiseAJourPlanner::barrettesModifiees(true));
}

// ---------------------------------------------------------------- moves and resizes

bool TPlannerPlanningHebdomadaire::virtual_autoriserDeplacerBarrette(PlannerItem *aItem, int aNouvellePosition,
                                                                     PlannerTime aNouveauDebut,
                                                                     PlannerTime aNouvelleFin)
{
    const TBarrette *barrette = aItem ? virtual_renvoieBarrette(aItem->tag()) : nullptr;
    if (visionneuse() || virtual_planningVerrouille() || barrette == nullptr)
        return false;
    const std::optional<TSpan> plage = plageJour(barrette->jour());
    if (!plage || aNouvellePosition < 0 || aNouvellePosition >= nombreIdentifiantsPositions())
        return false;
    return minuteDe(aNouveauDebut) >= plage->FDebut && minuteDe(aNouvelleFin) <= plage->FFin &&
           renvoieIdentifiantPosition(aNouvellePosition) == barrette->AEDid() &&
           jourPosition(aNouvellePosition) == ordinal(barrette->jour());
}

// Allows a resize when five conditions hold together: the bar keeps a positive length, stays on
// its day, stays inside the opening hours, and meets no other bar of the AED at its start or at
// its end.
bool TPlannerPlanningHebdomadaire::virtual_autoriserRetaillerBarrette(PlannerItem *aItem, int aNouvellePosition,
                                                                      PlannerTime aNouveauDebut,
                                                                      PlannerTime aNouvelleFin)
{
    const TBarrette *barrette = aItem ? virtual_renvoieBarrette(aItem->tag()) : nullptr;
    const TListeBarrettesPlanningHebdomadaire *liste = listeBarrettes();
    if (visionneuse() || virtual_planningVerrouille() || barrette == nullptr || liste == nullptr)
        return false;
    const std::optional<TSpan> plage = plageJour(barrette->jour());
    if (!plage || aNouvellePosition < 0 || aNouvellePosition >= nombreIdentifiantsPositions())
        return false;
    const int d = minuteDe(aNouveauDebut), f = minuteDe(aNouvelleFin);
    const zk::TJours jour = barrette->jour();
    const qint64 aed = barrette->AEDid();
    const bool critere0 = d < f;
    const bool critere1 = jourPosition(aNouvellePosition) == ordinal(jour);
    const bool critere2 = d >= plage->FDebut && f <= plage->FFin;
    const bool aedExiste = anneeCourante().equipe().objetParId(aed) != nullptr;
    // An end that has not moved needs no search. A bar of 540-600 stretched to 540-660 keeps its
    // start, so critere3 holds at once and only critere4 looks for a bar in the way. The bar's own
    // id is passed so that it does not stand in its own way.
    const bool critere3 = aedExiste && (d == barrette->heureDebutEnMinutes() ||
                                        !liste->intersecteBarretteHeureDeFin(jour, aed, d, f, barrette->id()));
    const bool critere4 = aedExiste && (f == barrette->heureFinEnMinutes() ||
                                        !liste->intersecteBarretteHeureDeDebut(jour, aed, d, f, barrette->id()));
    // All five are worked out before the answer, so the trace shows each of them and not only the
    // first that failed.
    ZK_TRACE(u"critere0 (max > min)", critere0);
    ZK_TRACE(u"critere1 (même jour)", critere1);
    ZK_TRACE(u"critere2 (heures dans les clous)", critere2);
    ZK_TRACE(u"critere3 (pas de barrette qui empêche de retailler plus tôt)", critere3);
    ZK_TRACE(u"critere4 (pas de barrette qui empêche de retailler plus tard)", critere4);
    return critere0 && critere1 && critere2 && critere3 && critere4;
}

// ---------------------------------------------------------------- listeners

void TPlannerPlanningHebdomadaire::I_apresAjoutAED(qint64 aId)
{
    // The listeners share one pattern: this view updates itself through the base's handler, then
    // passes the event on to its detached windows.
    racineApresAjoutAED(aId);
    transmetAED([&](IEvenementsAED &e) { e.I_apresAjoutAED(aId); });
}

void TPlannerPlanningHebdomadaire::I_apresAjoutPlusieursAED(const zk::TListeIdentifiants &aListeIdentifiants)
{
    racineApresAjoutPlusieursAED(aListeIdentifiants);
    transmetAED([&](IEvenementsAED &e) { e.I_apresAjoutPlusieursAED(aListeIdentifiants); });
}

void TPlannerPlanningHebdomadaire::I_apresModificationAED(qint64 aId)
{
    racineApresModificationAED();
    transmetAED([&](IEvenementsAED &e) { e.I_apresModificationAED(aId); });
}

void TPlannerPlanningHebdomadaire::I_apresSuppressionAED(qint64 aId)
{
    // The AED's bars and nights go from every planning of the year, not only the shown one.
    for (int i = 0; i < annee().renvoieNombrePlanningsHebdomadaires(); ++i) {
        TPlanningHebdomadaire *planning = annee().renvoiePlanningHebdomadaire(i);
        planning->listeDesBarrettes().supprimeBarrettes(
            TFiltreBarrette::aedOuPoste(aId, TCibleCritere::aed, TSensCritere::egal), false);
        planning->supprimeNuits(aId, false);
    }
    // Comes after the cleaning, so that a redraw finds none of the AED's bars or nights left in
    // the plannings.
    racineApresSuppressionAED(aId);
    transmetAED([&](IEvenementsAED &e) { e.I_apresSuppressionAED(aId); });
}

void TPlannerPlanningHebdomadaire::I_apresModificationCouleursAED()
{
    racineApresModificationCouleursAED();
    transmetAED([](IEvenementsAED &e) { e.I_apresModificationCouleursAED(); });
}

void TPlannerPlanningHebdomadaire::I_apresUndoCouleursAED()
{
    racineApresUndoCouleursAED();
    transmetAED([](IEvenementsAED &e) { e.I_apresUndoCouleursAED(); });
}

void TPlannerPlanningHebdomadaire::I_apresModificationCriteresCalculHoraire()
{
    racineApresModificationCriteresCalculHoraire();
}

// Common to the deactivation and the reactivation of an AED: the list of shown AED is filled again
// before the refresh, since the rows are made from it.
void TPlannerPlanningHebdomadaire::apresChangementActiviteAED()
{
    aedPostesAffiches().remplirListeAED(renvoieParametres().afficherDiminutifs());
    virtual_miseAJourTMSPlanner(TMiseAJourPlanner::diminutifs());
}

void TPlannerPlanningHebdomadaire::I_apresDesactivationAED(qint64 aId)
{
    apresChangementActiviteAED();
    transmetAED([&](IEvenementsAED &e) { e.I_apresDesactivationAED(aId); });
}

void TPlannerPlanningHebdomadaire::I_apresReactivationAED(qint64 aId)
{
    apresChangementActiviteAED();
    transmetAED([&](IEvenementsAED &e) { e.I_apresReactivationAED(aId); });
}

void TPlannerPlanningHebdomadaire::I_apresAjoutPoste(qint64 aId)
{
    racineApresAjoutPoste(aId);
    transmetPostes([&](IEvenementsPoste &e) { e.I_apresAjoutPoste(aId); });
}

void TPlannerPlanningHebdomadaire::I_apresAjoutPostes(const zk::TListeIdentifiants &aListeIdentifiants)
{
    racineApresAjoutPostes(aListeIdentifiants);
    transmetPostes([&](IEvenementsPoste &e) { e.I_apresAjoutPostes(aListeIdentifiants); });
}

void TPlannerPlanningHebdomadaire::I_apresModificationPoste(qint64 aId)
{
    racineApresModificationPoste();
    transmetPostes([&](IEvenementsPoste &e) { e.I_apresModificationPoste(aId); });
}

void TPlannerPlanningHebdomadaire::I_apresSuppressionPoste(qint64 aId)
{
    racineApresSuppressionPoste(aId);
    transmetPostes([&](IEvenementsPoste &e) { e.I_apresSuppressionPoste(aId); });
}

void TPlannerPlanningHebdomadaire::I_apresSuppressionPostes(const zk::TListeIdentifiants &aListeIdentifiants)
{
    racineApresSuppressionPostes(aListeIdentifiants);
    transmetPostes([&](IEvenementsPoste &e) { e.I_apresSuppressionPostes(aListeIdentifiants); });
}

void TPlannerPlanningHebdomadaire::I_apresModificationCouleursPostes()
{
    racineApresModificationCouleursPostes();
    transmetPostes([](IEvenementsPoste &e) { e.I_apresModificationCouleursPostes(); });
}

void TPlannerPlanningHebdomadaire::I_apresUndoCouleursPostes()
{
    racineApresUndoCouleursPostes();
    transmetPostes([](IEvenementsPoste &e) { e.I_apresUndoCouleursPostes(); });
}

void TPlannerPlanningHebdomadaire::I_apresAjoutPlanningHebdomadaire(qint64) {}
void TPlannerPlanningHebdomadaire::I_apresSuppressionPlanningHebdomadaire(qint64)
{
    // A view never stays on a planning deleted elsewhere: it follows the active one.
    if (renvoiePlanningHebdomadaireActif() != nullptr)
        return;
    const TPlanningHebdomadaire *actif = annee().renvoiePlanningHebdomadaireActif();
    if (actif == nullptr)
        return;
    choisirPlanning(actif->id());
    // choisirPlanning has cleared the source flag, so windows already open on the new planning are
    // looked for before the refresh, whose last steps depend on that flag.
    planningEstUneSource();
    virtual_miseAJourTMSPlanner(TMiseAJourPlanner::planningModifieAilleurs());
}

void TPlannerPlanningHebdomadaire::I_apresRenommagePlanningHebdomadaire(qint64 aId, const QString &, const QString &)
{
    // Only windows need a new caption here, and a view whose planning has none open has nothing to
    // pass on.
    if (!FPenseBete.FPlanningSource)
        return;
    pourChaqueFenetre([&](IFenetrePlanningHebdomadaireDetache &f) {
        if (f.I_renvoieIdPlanningHebdomadaire() == aId)
            f.I_miseAJourIntitulePlanningHebdomadaire();
    });
}

void TPlannerPlanningHebdomadaire::I_apresSelectionNouveauPlanningHebdomadaire(qint64) {}
void TPlannerPlanningHebdomadaire::I_miseAJourPlanningHebdomadaireSource(qint64 aId)
{
    // A change made in a detached window: the tab's view shows it, without telling back.
    if (!FPenseBete.FPlanningDetache && FPenseBete.FPlanningSource && aId == FPenseBete.FIdPlanningActif)
        virtual_miseAJourTMSPlanner(TMiseAJourPlanner::planningModifieAilleurs());
}

void TPlannerPlanningHebdomadaire::I_miseAJourPlanningHebdomadaireDetache(qint64 aId)
{
    // creerItems is called directly, because a refresh through virtual_miseAJourTMSPlanner could
    // tell the tab in return and start an exchange between the two.
    if (FPenseBete.FPlanningDetache && aId == FPenseBete.FIdPlanningActif)
        creerItems();
}

void TPlannerPlanningHebdomadaire::I_miseAJourParametres(TSetParametresApplication aSetParametres,
                                                         TSetDetailChangementParametresApplication)
{
    if (!aSetParametres.contient(TCategoriesParametresApplication::tcpPlanningHebdomadaire))
        return;
    // Names may be shown in a short form depending on the settings, which can change their order,
    // so the list is sorted again before the rows are rebuilt.
    aedPostesAffiches().trierListeAED(renvoieParametres().afficherDiminutifs());
    virtual_miseAJourTMSPlanner(TMiseAJourPlanner::diminutifs());
}

} // namespace thrx

namespace thrx {

// ---------------------------------------------------------------- clicks

void TPlannerPlanningHebdomadaire::virtual_clicGroupe(QPointF, int, TModeAffichage, TBoutonClic aBouton)
{
    if (aBouton == TBoutonClic::gauche)
        return;
    deselectionner();
    if (!unOutilActif())
        TMenusPlanningHebdomadaire::afficher(TMenusPlanningHebdomadaire(*this).construireMenuParDefaut());
}

void TPlannerPlanningHebdomadaire::virtual_clicPosition(QPointF, int aPosition, TModeAffichage aMode,
                                                        TBoutonClic aBouton)
{
    if (aBouton == TBoutonClic::gauche)
        return;
    deselectionner();
    if (unOutilActif() || aPosition < 0 || aPosition >= nombreIdentifiantsPositions())
        return;
    const TMenusPlanningHebdomadaire menus(*this);
    const qint64 id = renvoieIdentifiantPosition(aPosition);
    // The headcount row has an id of its own and is tested first. Other rows open the AED's menu
    // in the AED view and the default menu in the posts view.
    if (id == ID_POSITION_LIGNE_EFFECTIFS)
        TMenusPlanningHebdomadaire::afficher(menus.construireMenuLigneEffectifs());
    else if (id > 0)
        TMenusPlanningHebdomadaire::afficher(aMode == TModeAffichage::tmaAED
                                                 ? menus.construireMenuPositionAED(aPosition)
                                                 : menus.construireMenuParDefaut());
}

// A left click acts only with the cutting tool, in the AED view, on something other than a
// headcount cell. A right click is sorted in this order: posts view, start of a night, headcount
// cell, then day bar, where the active tool decides between a cut, the stamp's menu and the bar's
// own menu.
void TPlannerPlanningHebdomadaire::virtual_clicItem(QPointF aPoint, PlannerItem *aItem, TModeAffichage aMode,
                                                    TBoutonClic aBouton)
{
    if (aItem == nullptr)
        return;
    const bool effectif = estItemLigneEffectifs(*aItem);
    if (aBouton == TBoutonClic::gauche) {
        if (aMode == TModeAffichage::tmaAED && outilDecoupeActif() && !effectif)
            couperBarrette(aPoint, aItem);
        return;
    }
    deselectionner();
    if (aMode == TModeAffichage::tmaPostes) {
        if (!unOutilActif())
            TMenusPlanningHebdomadaire::afficher(TMenusPlanningHebdomadaire(*this).construireMenuItemVuePostes(*aItem));
        return;
    }
    // With a tool active or in the viewer a night's start does not stop here; it goes on to the
    // day-bar test below, which ends the click without a menu.
    if (estItemDebutDeNuit(*aItem) && !unOutilActif() && !visionneuse()) {
        const TSurveillant *aed = renvoieSurveillant(aItem->position());
        if (aed)
            TMenusPlanningHebdomadaire::afficher(TMenusPlanningHebdomadaire(*this).construireMenuNuit(
                aed->id(), static_cast<zk::TJours>(jourPosition(aItem->position()))));
        return;
    }
    if (effectif && !unOutilActif()) {
        TMenusPlanningHebdomadaire::afficher(TMenusPlanningHebdomadaire(*this).construireMenuLigneEffectifs());
        return;
    }
    // With boarding, night items are not day bars and stop here, the end of a night among them.
    // Headcount cells reached with a tool active stop as well.
    const bool jour = !unInternat() || itemEstUneBarretteJour(*aItem) || effectif;
    if (!jour || effectif)
        return;
    setActiveItem(aItem);
    if (outilDecoupeActif())
        couperBarrette(aPoint, aItem);
    else if (!outilTamponActif()) {
        // The serial is stored before the menu opens, because actionVirtualCustomSupprimerBarrette
        // finds its bar through it.
        penseBeteModifiable().FItemCourant = aItem->serial();
        virtual_miseAJourBarreOutils();
        TMenusPlanningHebdomadaire::afficher(TMenusPlanningHebdomadaire(*this).construireMenuBarrette(*aItem));
    } else if (menus().ajouterMenuOutilTampon(*popupMenu(), aItem->tag())) {
        // Reached only when the stamp tool had something to put in the menu; the common ending is
        // added to that same popup before it is shown.
        TMenusPlanningHebdomadaire(*this).terminerMenu(*popupMenu());
        TMenusPlanningHebdomadaire::afficher(popupMenu());
    }
}

void TPlannerPlanningHebdomadaire::virtual_clicCelluleVide(QPointF aPoint, PlannerCell aCellule, TModeAffichage aMode,
                                                           TToucheMaj aMaj, TBoutonClic aBouton)
{
    // Forgets the bar added last, so that the next creerItems does not make it current again after
    // the user has clicked elsewhere.
    penseBeteModifiable().FIdDerniereBarretteAjoutee = -1;
    deselectionner();
    // Filled by the two night tests below when they answer true; construireMenuNuit uses the
    // values left by the test that succeeded.
    qint64 aed = 0;
    zk::TJours jour = zk::TJours::tjourLundi;
    if (aBouton == TBoutonClic::droit) {
        if (unOutilActif())
            return;
        // The posts view and the morning of a night: the default menu.
        if (aMode == TModeAffichage::tmaPostes || celluleFinDeNuit(aPoint, aed, jour))
            TMenusPlanningHebdomadaire::afficher(TMenusPlanningHebdomadaire(*this).construireMenuParDefaut());
        else if (celluleDebutDeNuit(aPoint, aed, jour)) {
            // In the viewer a night cell opens nothing at all, since its menu serves to change the
            // nights.
            if (!visionneuse())
                TMenusPlanningHebdomadaire::afficher(TMenusPlanningHebdomadaire(*this).construireMenuNuit(aed, jour));
        } else if (celluleDansPlageHoraire(aCellule))
            afficherMenuCelluleVide(aCellule);
        return;
    }
    penseBeteModifiable().FResizeEnCours = false;
    // A left click adds a bar only with Shift held, in the AED view and without a tool. Night
    // cells and a locked planning are ruled out beforehand.
    if (aMaj == TToucheMaj::enfoncee && aMode == TModeAffichage::tmaAED && !unOutilActif() &&
        !celluleDebutDeNuit(aPoint, aed, jour) && !celluleFinDeNuit(aPoint, aed, jour) && !virtual_planningVerrouille())
        ajouterBarretteImmediate(aCellule);
}

// True for a cell that starts at or after closing time on a day whose night is a boarding one.
// With closing at 1080 a cell starting at 1080 qualifies and one starting at 1065 does not, even
// if it runs past closing. The two outputs are written only when the answer is true.
bool TPlannerPlanningHebdomadaire::celluleDebutDeNuit(QPointF aPoint, qint64 &aIdAED, zk::TJours &aJour) const
{
    const PlannerCell cellule = cellAt(aPoint);
    const TSurveillant *aed = cellule.isValid() && unInternat() ? renvoieSurveillant(cellule.position) : nullptr;
    if (aed == nullptr)
        return false;
    const auto jour = static_cast<zk::TJours>(jourPosition(cellule.position));
    const std::optional<TSpan> plage = plageJour(jour);
    if (!anneeCourante().organisationHebdomadaire().nuitInternat(jour) || !plage ||
        cellStartMinute(cellule.unit) < plage->FFin)
        return false;
    aIdAED = aed->id();
    aJour = jour;
    return true;
}

// Mirror of celluleDebutDeNuit for the morning: the cell must start before opening and the night
// before must be a boarding one. With opening at 480 a cell starting at 465 qualifies and one at
// 480 does not. The day answered is the clicked one, not the one on which the night began.
bool TPlannerPlanningHebdomadaire::celluleFinDeNuit(QPointF aPoint, qint64 &aIdAED, zk::TJours &aJour) const
{
    const PlannerCell cellule = cellAt(aPoint);
    const TSurveillant *aed = cellule.isValid() && unInternat() ? renvoieSurveillant(cellule.position) : nullptr;
    if (aed == nullptr)
        return false;
    const auto jour = static_cast<zk::TJours>(jourPosition(cellule.position));
    const std::optional<TSpan> plage = plageJour(jour);
    if (!anneeCourante().organisationHebdomadaire().nuitPrecedenteInternat(jour) || !plage ||
        cellStartMinute(cellule.unit) >= plage->FDebut)
        return false;
    aIdAED = aed->id();
    aJour = jour;
    return true;
}

// Judged by the start of the cell alone: opening time is inside and closing time is not, so a cell
// at 1080 is refused when the day is 480-1080.
bool TPlannerPlanningHebdomadaire::celluleDansPlageHoraire(PlannerCell aCellule) const
{
    if (!aCellule.isValid() || aCellule.position >= nombreIdentifiantsPositions())
        return false;
    const std::optional<TSpan> plage = plageJour(static_cast<zk::TJours>(jourPosition(aCellule.position)));
    const int debut = cellStartMinute(aCellule.unit);
    return plage && debut >= plage->FDebut && debut < plage->FFin;
}

// Works out which part of the clicked cell a new bar may take. The test given to bornesCellule is
// tied to one day and one AED, so the bars of other AED do not reduce the cell.
std::optional<TSpan> TPlannerPlanningHebdomadaire::renvoieBornesCellule(const TPlanningHebdomadaire &aPlanning,
                                                                        zk::TJours aJour, qint64 aIdAED,
                                                                        PlannerCell aCellule) const
{
    if (!aCellule.isValid())
        return std::nullopt;
    const TListeBarrettesPlanningHebdomadaire &liste = aPlanning.listeDesBarrettes();
    return bornesCellule(cellStartMinute(aCellule.unit), cellEndMinute(aCellule.unit),
                         [&](int a, int b) { return liste.plageHoraireDisponible(aJour, aIdAED, a, b); });
}

// Proposes a start and a length for a new bar in the clicked cell. A length of 0 means that
// nothing fits, and aHeureDebut may then be untouched, so callers must look at aDuree before using
// the start.
void TPlannerPlanningHebdomadaire::virtual_renvoieTempsLibreCellule(PlannerCell aCellule, const TJDate &aJour,
                                                                    const TSurveillant &aSurveillant, int &aHeureDebut,
                                                                    int &aDuree) const
{
    aDuree = 0;
    const TPlanningHebdomadaire *planning = renvoiePlanningHebdomadaireActif();
    const zk::TJours jour = aJour.renvoieJour();
    const TPlageHoraireQuotidienne *plage = plageHoraire(jour);
    const std::optional<TSpan> span =
        planning ? renvoieBornesCellule(*planning, jour, aSurveillant.id(), aCellule) : std::nullopt;
    if (!span || plage == nullptr)
        return;
    aHeureDebut = span->FDebut;
    const TListeBarrettesPlanningHebdomadaire &liste = planning->listeDesBarrettes();
    // The length is chosen from the cell's free part and the length set in the preferences, and a
    // candidate d is accepted only if the AED is free for at least d minutes from the start.
    aDuree = dureeNouvelleBarrette(span->FFin - span->FDebut, renvoieParametres().dureeNouvelleBarrette(), [&](int d) {
        // Not tempsSuffisantApres: a span may start at 0:00.
        return d >= 1 &&
               TActionsPlanningHebdomadaire::tempsLibreDepuis(liste, *plage, aSurveillant.id(), span->FDebut) >= d;
    });
}

// ---------------------------------------------------------------- creation

TBarrette *TPlannerPlanningHebdomadaire::ajouterBarrette(zk::TJours aJour, qint64 aIdAED, qint64 aIdContrat,
                                                         qint64 aIdPoste, int aHeureDebutEnMinutes,
                                                         int aHeureFinEnMinutes, float aCoefficient,
                                                         TOptionsAjoutBarrette aOptions)
{
    ZK_TRACE_ROUTINE("TPlannerPlanningHebdomadaire.ajouterBarrette");
    TPlanningHebdomadaire *planning = renvoiePlanningHebdomadaireActif();
    const std::optional<TSpan> plage = plageJour(aJour);
    const TSurveillant *aed = anneeCourante().equipe().objetParId(aIdAED);
    if (planning == nullptr || !plage || aed == nullptr)
        return nullptr;
    // Inside the day's hours, at least one minute, on free time: never an overlap.
    const int debut = aHeureDebutEnMinutes;
    // The end is trimmed to closing time but the start is never moved. With closing at 1080, a
    // request for 1020-1140 becomes 1020-1080, while one that starts at 1080 is refused.
    const int fin = std::min(aHeureFinEnMinutes, plage->FFin);
    TListeBarrettesPlanningHebdomadaire &liste = planning->listeDesBarrettes();
    if (debut < plage->FDebut || debut >= plage->FFin || fin <= debut ||
        !liste.plageHoraireDisponible(aJour, aIdAED, debut, fin)) {
        ZK_TRACE(u"Barrette refusée", QStringLiteral("%1-%2").arg(debut).arg(fin));
        return nullptr;
    }
    TBarrette *barrette = liste.ajouteBarrette(aJour, aIdAED, aIdContrat, aIdPoste, debut, fin, aCoefficient, QString(),
                                               aOptions.enregistrement.instantaneUndo);
    if (barrette == nullptr)
        return nullptr;
    if (aOptions.enregistrement.appelerDispatcher && dispatcher())
        dispatcher()->ajouterBarrette(
            false, barrette->id(), aIdAED,
            renvoieDescriptionPlanningBarretteAEDPoste(*planning, *barrette, *aed,
                                                       anneeCourante().listeDesPostes().objetParId(aIdPoste)),
            TTypeBarrette::tbJour, planning->id());
    // Stored before the refresh, because creerItems reads it to make the new bar the current one.
    penseBeteModifiable().FIdDerniereBarretteAjoutee = barrette->id();
    // The refresh runs other code over the list, so the bar is found again by its id afterwards
    // rather than answered through the earlier pointer.
    const qint64 id = barrette->id();
    if (aOptions.rafraichir)
        virtual_miseAJourTMSPlanner(TMiseAJourPlanner::barrettesPlanning());
    return liste.objetParId(id);
}

// Creates a bar straight from the clicked cell, with the default post and a coefficient of 1. A
// locked or read-only planning is met in silence, since no menu entry was chosen that would call
// for an explanation.
void TPlannerPlanningHebdomadaire::ajouterBarretteImmediate(PlannerCell aCellule)
{
    TPlanningHebdomadaire *planning = renvoiePlanningHebdomadaireActif();
    const TSurveillant *aed = aCellule.isValid() ? renvoieSurveillant(aCellule.position) : nullptr;
    if (planning == nullptr || aed == nullptr || !modificationPossible(TMessageGarde::silencieux))
        return;
    const auto jour = static_cast<zk::TJours>(jourPosition(aCellule.position));
    const std::optional<TSpan> span = renvoieBornesCellule(*planning, jour, aed->id(), aCellule);
    if (!span)
        return;
    // An AED without a current contract still gets the bar, with 0 as the contract's id.
    const TContrat *contrat = aed->contratActuel();
    TBarrette *barrette =
        ajouterBarrette(jour, aed->id(), contrat ? contrat->id() : 0, posteParDefaut(), span->FDebut, span->FFin, 1.0f);
    if (barrette == nullptr)
        return;
    penseBeteModifiable().FIdDerniereBarretteAjoutee = barrette->id();
    penseBeteModifiable().FBarretteJusteAjoutee = true;
}

// Carries out an entry of the menu of new bars, which holds the AED, the day, the post, the start
// and the length. A start of 600 with a length of 90 gives a bar of 600-690; a length of 0 or less
// is ignored.
void TPlannerPlanningHebdomadaire::virtual_actionMenuInfos(const TMenuInfos &aMenuInfos)
{
    if (!modificationPossible(TMessageGarde::afficher))
        return;
    const TSurveillant *aed = anneeCourante().equipe().objetParId(aMenuInfos.aedID());
    if (aed == nullptr || aMenuInfos.duree() <= 0)
        return;
    const TContrat *contrat = aed->contratActuel();
    ajouterBarrette(aMenuInfos.jDate().renvoieJour(), aed->id(), contrat ? contrat->id() : 0, aMenuInfos.posteID(),
                    aMenuInfos.heureDebut(), aMenuInfos.heureDebut() + aMenuInfos.duree(), 1.0f);
}

// Adds the submenu that creates a bar at the clicked time: the proposed length comes first, then
// the other lengths that fit, each in a submenu of its own. Nothing is added when the proposed
// length is not positive.
void TPlannerPlanningHebdomadaire::ajouterMenuAjouterIci(QMenu &aMenu, const TSurveillant &aSurveillant,
                                                         zk::TJours aJour, int aDuree, int aHeureDebut)
{
    const TPlanningHebdomadaire *planning = renvoiePlanningHebdomadaireActif();
    const TPlageHoraireQuotidienne *plage = plageHoraire(aJour);
    if (planning == nullptr || plage == nullptr || aDuree <= 0)
        return;
    const TListeBarrettesPlanningHebdomadaire &liste = planning->listeDesBarrettes();
    // A length fits when the AED is free for all of it from the start. The proposed length and the
    // list of other lengths both go through this test, so the menu offers no length that would run
    // into another bar.
    auto tient = [&](int d) {
        return d >= 1 &&
               TActionsPlanningHebdomadaire::tempsLibreDepuis(liste, *plage, aSurveillant.id(), aHeureDebut) >= d;
    };
    // Each length: without post, on a post or on a new post (the base's builder).
    const TMenusPlannerRacine &base = menus();
    auto remplit = [&](QMenu &aSousMenu, int aLongueur) {
        base.ajouterMenuDureeAvecPoste(aSousMenu, TJDate::Create(aJour), aSurveillant.id(), aHeureDebut, aLongueur,
                                       true);
    };
    QMenu *haut =
        aMenu.addMenu(imageMenu(8), libelleMenu(QStringLiteral("Ajouter ici, à %1, une barrette le %2 pour %3")
                                                    .arg(zk::formateMinutes(aHeureDebut, false), jourMinuscule(aJour),
                                                         renvoieNomAED(aSurveillant))));
    if (tient(aDuree))
        remplit(*haut, aDuree);
    haut->addSeparator();
    const std::vector<int> durees = dureesAutres(tient);
    // Leaves before the submenu of other lengths is created, so that it never appears empty.
    if (durees.empty())
        return;
    QMenu *autres = haut->addMenu(imageMenu(114), QStringLiteral("Autres durées"));
    for (int d : durees)
        remplit(*autres->addMenu(imageMenu(115), QStringLiteral("De %1 mn").arg(d)), d);
}

// Fills the view's popup for an empty cell and returns it without showing it. The menu comes back
// empty when the cell is not on an AED's row.
QMenu *TPlannerPlanningHebdomadaire::construireMenuCelluleVide(PlannerCell aCellule)
{
    QMenu *menu = popupMenu();
    menus().ajouterTitreMenu(*menu, QString(), TSeparateurTitre::sans, TViderMenu::oui);
    menu->clear();
    const TSurveillant *aed = aCellule.isValid() ? renvoieSurveillant(aCellule.position) : nullptr;
    if (aed == nullptr)
        return menu;
    // The counterpart of retenirBarretteMenu: the clicked cell is remembered for the menu's
    // actions, and the repaint lets the grid take the new values into account.
    penseBeteModifiable().FColonneCliquee = aCellule.position;
    penseBeteModifiable().FLigneCliquee = aCellule.unit;
    viewport()->update();
    const auto jour = static_cast<zk::TJours>(jourPosition(aCellule.position));
    int debut = 0, duree = 0;
    // duree stays at 0 when nothing fits. Only the creation submenu depends on it;
    // completerMenuCelluleVide is called either way, so a cell without room can still have the
    // other entries.
    virtual_renvoieTempsLibreCellule(aCellule, TJDate::Create(jour), *aed, debut, duree);
    if (!visionneuse() && duree > 0)
        ajouterMenuAjouterIci(*menu, *aed, jour, duree, debut);
    TMenusPlanningHebdomadaire(*this).completerMenuCelluleVide(*menu, aCellule, *aed, jour);
    return menu;
}

void TPlannerPlanningHebdomadaire::afficherMenuCelluleVide(PlannerCell aCellule)
{
    QMenu *menu = construireMenuCelluleVide(aCellule);
    // An empty menu is not shown, which covers a cell that belongs to no AED.
    if (!menu->isEmpty())
        menu->popup(QCursor::pos());
}

} // namespace thrx
