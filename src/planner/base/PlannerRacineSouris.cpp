// The mouse part of the planner base (TPlannerRacine), shared by both views: the dispatch
// of a press to the views' click operations, the feedback while the mouse moves (status
// bar, tool cursors and hints), the item click, the Delete key, a gesture given up, and
// the cut and stamp tools.
#include "src/classes/EvenementsDispatcher.h"
#include "src/classes/calculs/RoutinesDescriptions.h"
#include "src/classes/readWrite/AnneeScolaire.h"
#include "src/classes/readWrite/Semainier.h"
#include "src/interface/RoutinesFormulaires.h"
#include "src/planner/base/CurseursPlanner.h"
#include "src/planner/base/PlannerRacine.h"
#include "src/planner/base/SourisPlanner.h"

#include "zk/src/FormatFrancais.h"
#include "zk/src/Routines.h"
#include "zk/src/classes/TMonitoring.h"

#include <QCursor>
#include <QMenu>

namespace thrx {

using widgets::PlannerCell;
using widgets::PlannerHit;
using widgets::PlannerItem;
using widgets::PlannerMouseEvent;

// Connects the grid's press, move, item click and before-delete hooks to the onRacine handlers
// below. Each handler runs through executeAvecGarde under its own name, so that name has to follow
// the handler if it is renamed.
void TPlannerRacine::initialiserEvenementsSouris()
{
    connect(this, &PlannerGrid::mousePressed, this, [this](const PlannerMouseEvent &e) {
        executeAvecGarde("TPlannerRacine.onRacineMouseDown", [&] { onRacineMouseDown(e); });
    });
    connect(this, &PlannerGrid::mouseMoved, this, [this](const PlannerMouseEvent &e) {
        executeAvecGarde("TPlannerRacine.onRacineMouseMove", [&] { onRacineMouseMove(e); });
    });
    connect(this, &PlannerGrid::itemClicked, this, [this](PlannerItem *item) {
        executeAvecGarde("TPlannerRacine.onRacineItemClick", [&] { onRacineItemClick(item); });
    });
    // The handler's own result is dropped here: whatever onRacineBeforeDeleteItem returns, the
    // grid is told false.
    setBeforeDelete([this](PlannerItem *item) {
        executeAvecGarde("TPlannerRacine.onRacineBeforeDeleteItem", [&] { onRacineBeforeDeleteItem(item); });
        return false; // the grid never deletes: the view does, through its bar list
    });
}

// ---------------------------------------------------------------- press

void TPlannerRacine::onRacineMouseDown(const PlannerMouseEvent &aEvenement)
{
    // The mode and the button are read once and handed to virtual_autoriserClic first, so a view
    // can refuse a press before any hit is looked at. Every button other than the right one counts
    // as a plain click.
    const TModeAffichage mode = configuration().modeAffichage();
    const TBoutonClic bouton{aEvenement.button == Qt::RightButton};
    if (!virtual_autoriserClic(mode, bouton))
        return;
    const PlannerHit &hit = aEvenement.hit;
    switch (hit.kind) {
    case PlannerHit::Kind::GroupHeader:
        virtual_clicGroupe(aEvenement.point, hit.group, mode, bouton);
        return;
    case PlannerHit::Kind::PositionHeader:
        virtual_clicPosition(aEvenement.point, hit.position, mode, bouton);
        return;
    case PlannerHit::Kind::Item:
        // An Item hit without an item is not passed on: it leaves the switch, gets no cell below
        // and ends as an ignored press.
        if (hit.item != nullptr) {
            virtual_clicItem(aEvenement.point, hit.item, mode, bouton);
            return;
        }
        break;
    default:
        break;
    }
    // Only a Cell hit brings its own cell. Any other kind gets a default one, which isValid() has
    // to reject for the press to stop here.
    const PlannerCell cellule = hit.kind == PlannerHit::Kind::Cell ? hit.cell : PlannerCell{};
    if (!cellule.isValid()) {
        ZK_TRACE(u"cellule.Col", cellule.position);
        ZK_TRACE(u"cellule.Row", cellule.unit);
        return;
    }
    // A cell already covered by a bar of the same AED is left alone, so the views' empty-cell
    // operation doesn't have to check this again. Shift is passed on as a typed flag.
    if (celluleLibre(cellule))
        virtual_clicCelluleVide(aEvenement.point, cellule, mode,
                                TToucheMaj{aEvenement.modifiers.testFlag(Qt::ShiftModifier)}, bouton);
}

// Tells whether an empty-cell click may go ahead. A cell that is invalid or past the last known
// position is refused. The list is then asked for a bar of this AED, on this day, between the
// cell's first and last minute.
bool TPlannerRacine::celluleLibre(PlannerCell aCellule) const
{
    if (!aCellule.isValid() || aCellule.position >= FIdentifiantsPositions.size())
        return false;
    const TSurveillant *aed = renvoieSurveillant(aCellule.position);
    const int jour = virtual_renvoieJourPosition(aCellule.position);
    const TListeBarrettes *liste = virtual_renvoieListeBarrettes();
    // Without an AED, a list or a day from 0 to 6 there is nothing to compare with, so the cell
    // counts as free and the view decides. The range test also protects the cast to TJours below.
    if (aed == nullptr || liste == nullptr || jour < 0 || jour > 6)
        return true;
    return !liste->uneBarretteSurHoraire(aed->id(), static_cast<zk::TJours>(jour), cellStartMinute(aCellule.unit),
                                         cellEndMinute(aCellule.unit));
}

// ---------------------------------------------------------------- move feedback

void TPlannerRacine::afficheStatusBar(const QString &aTexte)
{
    // Mouse moves come in quick succession: the dispatcher is called only when the text differs
    // from the last one kept in FTexteStatusBar.
    if (aTexte == FTexteStatusBar)
        return;
    FTexteStatusBar = aTexte;
    if (FDispatcher != nullptr)
        FDispatcher->miseAJourStatusBar(aTexte);
}

// Finds the night remark to show for a column header. A remark on the AED's entry in that date's
// night bar wins; failing that, the remark of a night absence recorded in the semainier is used.
// An empty string means nothing to show, and it clears the status bar in onRacineMouseMove.
QString TPlannerRacine::remarqueNuitSemainier(int aPosition) const
{
    const TSurveillant *aed = renvoieSurveillant(aPosition);
    const TSemainier *semainier = virtual_renvoieSemainier();
    const int jour = virtual_renvoieJourPosition(aPosition);
    // Night remarks belong to dated weeks of a boarding school, hence the exit in weekly planning
    // mode or without unInternat(). The day must be within 0 to 6 before it is cast.
    if (FModePlanningHebdomadaire || !unInternat() || aed == nullptr || semainier == nullptr || jour < 0 || jour > 6)
        return QString();
    const QDate date = virtual_renvoieDateJour(static_cast<zk::TJours>(jour));
    if (const TBarrette *nuit = nuitSemainier(date)) {
        const int indice = nuit->renvoieIndiceAED(*aed);
        if (indice >= 0 && !nuit->getRemarque(indice).isEmpty())
            return nuit->getRemarque(indice);
    }
    // uneAbsenceDeNuit fills all three variables, but only the remark is used here.
    bool rattrapable = false;
    TMotifAbsences motif = TMotifAbsences::tmaAutre;
    QString remarque;
    if (semainier->uneAbsenceDeNuit(date, *aed, rattrapable, motif, remarque) && !remarque.trimmed().isEmpty())
        return remarque;
    return QString();
}

// Runs on every move, in a fixed order: drop a stale tool cursor, update the status bar, then set
// the tool's cursor and hint. The early returns matter: some clear the status text, while those
// for a group header and the staffing line leave it as it was.
void TPlannerRacine::onRacineMouseMove(const PlannerMouseEvent &aEvenement)
{
    // During a resize the grid's own cursor stays.
    if (FPenseBeteRacine.FResizeEnCours)
        return;
    const PlannerHit &hit = aEvenement.hit;
    PlannerItem *item = hit.kind == PlannerHit::Kind::Item ? hit.item : nullptr;
    // An item's tag is the id of its bar; zero or less means that no bar is behind it, so it is
    // never looked up.
    const TBarrette *barrette = item && item->tag() > 0 ? virtual_renvoieBarrette(item->tag()) : nullptr;
    const bool surBarre = barrette != nullptr && barrette->barretteJour() && modeAED();
    // Done before any return below, so the tool cursor goes away as soon as the pointer leaves a
    // day bar. Over such a bar with a tool active it is kept, which avoids resetting it only to
    // set it again.
    if (!(surBarre && unOutilActif()))
        FOutils->afficheCurseur(TCurseurOutil::tcoAucun);
    if (modePostes()) {
        afficheStatusBar(QString());
        return;
    }
    if (hit.kind == PlannerHit::Kind::GroupHeader)
        return;
    if (hit.kind == PlannerHit::Kind::PositionHeader) {
        afficheStatusBar(remarqueNuitSemainier(hit.position));
        return;
    }
    if (item == nullptr) {
        afficheStatusBar(QString());
        return;
    }
    if (estItemLigneEffectifs(*item))
        return;
    if (surBarre && FOutils->decoupeActif()) {
        FOutils->afficheCurseur(affichageHorizontal() ? TCurseurOutil::tcoDecoupeHorizontale
                                                      : TCurseurOutil::tcoDecoupeVerticale);
        // While a tool is over the bar no item stays active. The hint is rebuilt on each move
        // because the minute it announces follows the pointer.
        setActiveItem(nullptr);
        const TSurveillant *aed = barrette->attribuee() ? aedParId(barrette->AEDid()) : nullptr;
        item->setHint(QStringLiteral("Couper à %1 la barrette %2")
                          .arg(zk::formateMinutes(renvoieMinuteSouris(aEvenement.point, *item), false),
                               aed ? zk::complementDe(renvoieNomAED(*aed)) : QString()));
    } else if (surBarre && FOutils->tamponActif()) {
        FOutils->afficheCurseur(TCurseurOutil::tcoTampon);
        setActiveItem(nullptr);
        item->setHint(
            QStringLiteral("Fixer le poste de cette barrette à \"%1\"").arg(renvoieIntitulePoste(FOutils->idTampon())));
    }
    // The first move over an item after a bar was added makes that item active, once: the flag is
    // cleared at once so that later moves don't change the selection.
    if (FPenseBeteRacine.FBarretteJusteAjoutee) {
        setActiveItem(item);
        FPenseBeteRacine.FBarretteJusteAjoutee = false;
    }
}

// ---------------------------------------------------------------- click, Delete, a gesture given up

void TPlannerRacine::onRacineItemClick(PlannerItem *aItem)
{
    if (aItem == nullptr || modePostes() || aItem->tag() <= 0)
        return;
    const TBarrette *barrette = virtual_renvoieBarrette(aItem->tag());
    // Selection and stamping need a bar assigned to an AED that can still be found. With the cut
    // tool on, the click ends here too, without touching the selection.
    if (barrette == nullptr || !barrette->attribuee() || aedParId(barrette->AEDid()) == nullptr ||
        FOutils->decoupeActif())
        return;
    // The stamp comes before the selection: the bar gets the stamped post, and FItemCourant and
    // the toolbar stay as they were.
    if (FOutils->tamponActif()) {
        virtual_fixerPosteBarrette(barrette->id(), FOutils->idTampon());
        return;
    }
    // The serial is kept even when the planning is locked; the lock only stops the item from
    // becoming active. The toolbar is refreshed last, once both are settled.
    FPenseBeteRacine.FItemCourant = aItem->serial();
    const TPlanningHebdomadaire *planning = FModePlanningHebdomadaire ? planningAffiche() : nullptr;
    if (planning == nullptr || !planning->verrouille())
        setActiveItem(aItem);
    virtual_miseAJourBarreOutils();
}

bool TPlannerRacine::onRacineBeforeDeleteItem(PlannerItem *aItem)
{
    const TBarrette *barrette = aItem && aItem->tag() > 0 ? virtual_renvoieBarrette(aItem->tag()) : nullptr;
    // A night's items stand for no bar of their own: Delete leaves them.
    if (barrette == nullptr || (unInternat() && !barrette->barretteJour()))
        return false;
    // The delete action takes no argument, so the item has to be made the current one before the
    // call.
    FPenseBeteRacine.FItemCourant = aItem->serial();
    actionVirtualCustomSupprimerBarrette();
    return false;
}

void TPlannerRacine::gesteAnnule()
{
    // Read before the flags are cleared. Without a move or resize under way no snapshot is
    // dropped, as that would throw away the undo step of an earlier, real change.
    const bool instantane = FPenseBeteRacine.FDeplacementEnCours || FPenseBeteRacine.FResizeEnCours;
    FPenseBeteRacine.FDeplacementEnCours = false;
    FPenseBeteRacine.FResizeEnCours = false;
    // The grid has put the bar back; the snapshot taken for the gesture goes too, so that
    // no undo step is left that changes nothing.
    if (TListeBarrettes *liste = instantane ? virtual_renvoieListeBarrettes() : nullptr) {
        liste->abandonneDerniereEtape();
        virtual_miseAJourLigneEffectifs();
    }
}

// ---------------------------------------------------------------- cut tool

int TPlannerRacine::renvoieMinuteSouris(QPointF aPoint, const PlannerItem &aItem) const
{
    const TBarrette *barrette = aItem.tag() > 0 ? virtual_renvoieBarrette(aItem.tag()) : nullptr;
    if (barrette == nullptr)
        return 0;
    const QRectF r = itemDrawnRect(aItem);
    const int debut = barrette->heureDebutEnMinutes();
    const int amplitude = barrette->amplitudeEnMinutes();
    return affichageHorizontal() ? minuteSouris(debut, amplitude, r.left(), r.width(), aPoint.x())
                                 : minuteSouris(debut, amplitude, r.top(), r.height(), aPoint.y());
}

// Cuts a day bar in two at the pointer. The minute comes from renvoieMinuteSouris, as in the hint,
// so the cut falls where the hint announced it.
void TPlannerRacine::couperBarrette(QPointF aPoint, PlannerItem *aItem)
{
    ZK_TRACE_ROUTINE("TPlannerRacine.couperBarrette");
    TListeBarrettes *liste = virtual_renvoieListeBarrettes();
    TBarrette *barrette = aItem && aItem->tag() > 0 && liste ? liste->objetParId(aItem->tag()) : nullptr;
    // modificationPossible comes last because it may show a message: a press on something that
    // can't be cut stays silent.
    if (barrette == nullptr || !barrette->barretteJour() || !modificationPossible(TMessageGarde::afficher))
        return;
    const int minute = renvoieMinuteSouris(aPoint, *aItem);
    if (!coupePossible(barrette->heureDebutEnMinutes(), barrette->heureFinEnMinutes(), minute))
        return;
    // coupeBarrette returns the part before the cut; null means that nothing was cut, so neither
    // the journal nor the display is touched.
    TBarrette *avant = liste->coupeBarrette(barrette, minute);
    if (avant == nullptr)
        return;
    // The part before the cut is a new bar: the journal records it, so the change is saved.
    const TSurveillant *aed = avant->attribuee() ? aedParId(avant->AEDid()) : nullptr;
    if (FDispatcher != nullptr && aed != nullptr) {
        const TPosteVieScolaire *poste = FAnneeCourante->listeDesPostes().objetParId(avant->posteId());
        const TPlanningHebdomadaire *planning = FModePlanningHebdomadaire ? planningAffiche() : nullptr;
        const QString description = planning
                                        ? renvoieDescriptionPlanningBarretteAEDPoste(*planning, *avant, *aed, poste)
                                        : renvoieDescriptionBarretteAEDPoste(*avant, *aed, poste);
        // The first argument tells a dated week from a weekly planning; the planning's id goes
        // last, with -1 when there is none.
        FDispatcher->ajouterBarrette(!FModePlanningHebdomadaire, avant->id(), aed->id(), description,
                                     TTypeBarrette::tbJour, planning ? planning->id() : -1);
    }
    virtual_miseAJourTMSPlanner(TMiseAJourPlanner::barretteRemaniee(FModePlanningHebdomadaire));
}

} // namespace thrx
