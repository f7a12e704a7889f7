// The working-week board's editing: clicks on empty cells and items, the context menus of
// cells, day bars, absences and nights, bar creation, absences and the import of a weekly
// planning. The edits themselves are in TActionsSemainier; the view refreshes after each.
#include "src/planner/semainier/PlannerSemainier.h"

#include "src/classes/AbsenceAssistant.h"
#include "src/classes/ActionsCollector.h"
#include "src/classes/EvenementsDispatcher.h"
#include "src/classes/parametres/ParametresApplication.h"
#include "src/classes/parametres/ParametresApplicationCommunPlanningHebdomadaireSemainier.h"
#include "src/classes/readWrite/AnneeScolaire.h"
#include "src/classes/readWrite/BarretteExceptionnelle.h"
#include "src/classes/readWrite/Contrat.h"
#include "src/classes/readWrite/Equipe.h"
#include "src/classes/readWrite/PlageHoraireQuotidienne.h"
#include "src/classes/readWrite/Semainier.h"
#include "src/classes/readWrite/listes/ListeBarrettesExceptionnelles.h"
#include "src/forms/Ecran25ImporterBarrettesDansSemainier.h"
#include "src/forms/Ecran27AjouterModifierOuvertureExceptionnelle.h"
#include "src/interface/RoutinesFormulaires.h"
#include "src/planner/base/BarretteInfo.h"
#include "src/planner/base/GlyphesPlanner.h"
#include "src/planner/base/MenusPlannerRacine.h"

#include "zk/src/DateTime.h"
#include "zk/src/FormatFrancais.h"
#include "zk/src/Routines.h"
#include "zk/src/classes/TMonitoring.h"
#include "zk/src/gui/RoutinesGUI.h"
#include "zk/src/gui/SaisieEnregistrable.h"

#include <QInputDialog>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>

#include <algorithm>
#include <iterator>

namespace thrx {

using widgets::PlannerCell;
using widgets::PlannerItem;

namespace {

// Qt numbers the days from 1 for Monday to 7 for Sunday and zk::TJours starts at 0, so a Tuesday
// gives 2 - 1 = 1. An invalid QDate has day 0 and would give -1, which is why
// construireMenuCelluleVide and ajouterMenuActionsNuits test isValid() before they convert.
zk::TJours jourDeDate(const QDate &aDate)
{
    return static_cast<zk::TJours>(aDate.dayOfWeek() - 1);
}

QString texteDateCourte(const QDate &aDate)
{
    return aDate.toString(QStringLiteral("dd/MM/yy"));
}

// "mardi 18/11/25".
QString jourEtDate(const QDate &aDate)
{
    // The French locale is named outright, so the day name stays French whatever the language of
    // the machine. Both parts go through one arg() call.
    return QStringLiteral("%1 %2").arg(QLocale(QLocale::French).dayName(aDate.dayOfWeek()).toLower(),
                                       aDate.toString(QStringLiteral("dd/MM/yy")));
}

// The motives in their order, and the image of each in the menus.
constexpr TMotifAbsences MOTIFS[] = {TMotifAbsences::tmaMaladie, TMotifAbsences::tmaFormation,
                                     TMotifAbsences::tmaExamen,  TMotifAbsences::tmaGardeEnfantMalade,
                                     TMotifAbsences::tmaGreve,   TMotifAbsences::tmaAutre};

// Read with the same index as MOTIFS: tmaMaladie has image 90, tmaGreve 116, tmaAutre 94.
// ajouterMenuMotifsAbsence loops over the size of MOTIFS, so a motive added there needs its image
// at the same place here, or the loop reads past the end of this table.
constexpr int IMAGES_MOTIFS[] = {90, 91, 92, 93, 116, 94};

// A menu command run under the guard, with the menus' image of that number (-1: none).
template <typename F>
QAction *ajouteCommande(QMenu &aMenu, const QString &aTexte, QObject *aContexte, F aAction, int aImage = -1)
{
    // The action is copied into the connection and runs long after the menu was built. Callers
    // therefore capture ids, dates and texts, and look bars and AED up again when the command
    // fires. With aContexte as the receiver, Qt drops the connection when that object is
    // destroyed.
    QAction *a = aMenu.addAction(imageMenu(aImage), libelleMenu(aTexte));
    QObject::connect(a, &QAction::triggered, aContexte,
                     [aAction] { executeAvecGarde("TPlannerSemainier.menu", [&] { aAction(); }); });
    return a;
}

} // namespace

TActionsSemainier TPlannerSemainier::actions() const
{
    // Built afresh at each call from the current year, week, dispatcher and collector. Menu
    // commands call actions() again when they fire instead of keeping the object that served to
    // build the menu, so they work on the state of that moment.
    return TActionsSemainier(annee(), FSemainier, dispatcher(), collector());
}

void TPlannerSemainier::apresEdition()
{
    // The week's bars are refreshed before the view is updated, so that the update starts from the
    // edited list. Callers come here once an edit has reported success; the exceptional openings
    // and events do not, as they ask for their own kind of update.
    FSemainier.listeBarrettes().rafraichirListeBarrettesSemaineCourante();
    virtual_miseAJourTMSPlanner(TMiseAJourPlanner::semainier());
}

// ---------------------------------------------------------------- free time and creation

void TPlannerSemainier::virtual_renvoieTempsLibreCellule(PlannerCell aCellule, const TJDate &aJour,
                                                         const TSurveillant &aSurveillant, int &aHeureDebut,
                                                         int &aDuree) const
{
    // A duration of 0 is the answer "no free time", and aHeureDebut then keeps the caller's value.
    // Callers must test the duration before they use the start. A free span from 480 to 540 gives
    // start 480 and duration 60.
    aDuree = 0;
    if (!aCellule.isValid())
        return;
    const std::optional<TSpan> span =
        actions().tempsLibreCellule(aSurveillant, aJour.FDate, cellStartMinute(aCellule.unit),
                                    cellEndMinute(aCellule.unit), renvoieParametres().dureeNouvelleBarrette());
    if (!span)
        return;
    aHeureDebut = span->FDebut;
    aDuree = span->FFin - span->FDebut;
}

void TPlannerSemainier::ajouterBarrettePlageLibre(PlannerCell aCellule)
{
    // An invalid cell gives no AED and an invalid date, so the single test below covers it. The
    // contract is required because its id goes into the new bar. The guard comes last and is
    // silent: a Shift-click that can do nothing shows no message, unlike the menu commands.
    const TSurveillant *aed = aCellule.isValid() ? renvoieSurveillant(aCellule.position) : nullptr;
    const QDate date = aCellule.isValid() ? datePosition(aCellule.position) : QDate();
    if (aed == nullptr || aed->contratActuel() == nullptr || !date.isValid() ||
        !modificationPossible(TMessageGarde::silencieux))
        return;
    const TActionsSemainier a = actions();
    // The whole free interval around the cell becomes the bar. No default length is passed here,
    // whereas virtual_renvoieTempsLibreCellule passes dureeNouvelleBarrette() to its own search.
    const std::optional<TSpan> span =
        a.intervalleLibre(*aed, date, cellStartMinute(aCellule.unit), cellEndMinute(aCellule.unit));
    const TPlageHoraireQuotidienne *plage =
        anneeCourante().organisationHebdomadaire().renvoiePlageHoraire(jourDeDate(date));
    // A day without an hour range gets no bar, nor does a span whose start is outside that range.
    if (!span || plage == nullptr || !plage->contient(span->FDebut))
        return;
    const std::optional<qint64> id = actions().ajouterBarretteJour(
        date, aed->id(), aed->contratActuel()->id(), a.posteParDefaut(renvoieParametres().idPosteParDefaut()),
        span->FDebut, span->FFin, 1.0f, TCadeau{a.cadeauHorsVacances(date)}, QString(), THorsContrat::non,
        TEnregistrementEdition::complet());
    if (!id)
        return;
    // Both notes are set before apresEdition(), so they are in place when the view updates. Bars
    // added from the menus set the id but leave FBarretteJusteAjoutee alone.
    penseBeteModifiable().FIdDerniereBarretteAjoutee = *id;
    penseBeteModifiable().FBarretteJusteAjoutee = true;
    apresEdition();
}

void TPlannerSemainier::virtual_actionMenuInfos(const TMenuInfos &aMenuInfos)
{
    if (!modificationPossible(TMessageGarde::afficher))
        return;
    // The menu entry carries an AED id and not a pointer, so the AED and the contract are looked
    // up again here. The bar ends at start plus duration: 480 and 90 give 480 to 570.
    const TSurveillant *aed = anneeCourante().equipe().objetParId(aMenuInfos.aedID());
    if (aed == nullptr || aed->contratActuel() == nullptr || aMenuInfos.duree() <= 0)
        return;
    const QDate date = aMenuInfos.jDate().FDate;
    const std::optional<qint64> id = actions().ajouterBarretteJour(
        date, aed->id(), aed->contratActuel()->id(), aMenuInfos.posteID(), aMenuInfos.heureDebut(),
        aMenuInfos.heureDebut() + aMenuInfos.duree(), 1.0f, TCadeau{actions().cadeau(date)}, QString(),
        THorsContrat::non, TEnregistrementEdition::complet());
    if (!id)
        return;
    penseBeteModifiable().FIdDerniereBarretteAjoutee = *id;
    apresEdition();
}

void TPlannerSemainier::ajouterMenuAjouterBarretteIci(QMenu &aMenu, const TSurveillant &aAED, bool aLong,
                                                      const QDate &aDate, int aDuree, int aHeureDebut)
{
    // The submenu first offers the asked length, if it still fits after the start, then a submenu
    // for each other possible length. With aLong the caption is the full sentence with hour and
    // date. Without it the name is enough, because the parent menu already carries the sentence.
    const TActionsSemainier a = actions();
    // Each length: without post, on a post or on a new post (the base's builder).
    const TMenusPlannerRacine &base = this->menus();
    auto remplit = [&](QMenu &aSousMenu, int aLongueur) {
        base.ajouterMenuDureeAvecPoste(aSousMenu, TJDate::Create(aDate), aAED.id(), aHeureDebut, aLongueur, true);
    };
    QMenu *haut = aMenu.addMenu(libelleMenu(
        aLong ? QStringLiteral("Ajouter ici, à %1, une barrette le %2 pour %3")
                    .arg(zk::formateMinutes(aHeureDebut, false), texteDateCourte(aDate), renvoieNomAED(aAED))
              : renvoieNomAED(aAED)));
    if (aLong)
        haut->setIcon(imageMenu(8));
    // The duration was worked out for the clicked cell, or for another AED, so it is checked again
    // for this one before its entries are offered.
    if (a.tempsSuffisantApres(aAED, aDate, aHeureDebut, aDuree))
        remplit(*haut, aDuree);
    haut->addSeparator();
    const std::vector<int> durees = a.dureesPossibles(aAED, aDate, aHeureDebut);
    if (durees.empty())
        return;
    QMenu *autres = haut->addMenu(imageMenu(114), QStringLiteral("Autres durées"));
    for (int d : durees)
        remplit(*autres->addMenu(imageMenu(115), QStringLiteral("De %1 mn").arg(d)), d);
}

void TPlannerSemainier::ajouterMenuMotifsAbsence(QMenu &aMenu, const QString &aCaption,
                                                 std::optional<TMotifAbsences> aSauf,
                                                 const std::function<void(TMotifAbsences)> &aAction)
{
    QMenu *sous = aMenu.addMenu(imageMenu(89), libelleMenu(aCaption));
    // Captures the motive by value in each entry, since the loop variable is gone when the entry
    // is chosen.
    for (std::size_t i = 0; i < std::size(MOTIFS); ++i) {
        const TMotifAbsences motif = MOTIFS[i];
        QAction *item = ajouteCommande(
            *sous, TAbsenceAssistant::renvoieDescription(motif), this, [aAction, motif] { aAction(motif); },
            IMAGES_MOTIFS[i]);
        // The motive the absence already has is greyed: with tmaExamen in aSauf the other five
        // stay enabled. std::nullopt, passed when a bar, a night or a service becomes an absence,
        // leaves the six enabled.
        item->setEnabled(!aSauf || *aSauf != motif);
    }
}

// ---------------------------------------------------------------- clicks

bool TPlannerSemainier::estZoneNuit(PlannerCell aCellule) const
{
    // Night zones exist for an AED's column in the AED view of a boarding school. Elsewhere the
    // answer is false, and the click is handled as one on an ordinary cell.
    if (!aCellule.isValid() || !unInternat() || !modeAED() || renvoieSurveillant(aCellule.position) == nullptr)
        return false;
    const QDate date = datePosition(aCellule.position);
    const TOrganisationSemaine &organisation = anneeCourante().organisationHebdomadaire();
    const TPlageHoraireQuotidienne *plage = organisation.renvoiePlageHoraire(jourDeDate(date));
    if (plage == nullptr)
        return false;
    // The cell's start minute decides. With hours from 420 to 1080, a cell starting at 1080 is in
    // the zone if this day's night is a boarding night, and one starting at 405 if the night
    // before was. A cell starting at 420 is in neither.
    const int minute = cellStartMinute(aCellule.unit);
    return (organisation.nuitInternat(jourDeDate(date)) && minute >= plage->heureFinEnMinutes()) ||
           (organisation.nuitPrecedenteInternat(jourDeDate(date)) && minute < plage->heureDebutEnMinutes());
}

void TPlannerSemainier::virtual_clicCelluleVide(QPointF aPoint, PlannerCell aCellule, TModeAffichage aMode,
                                                TToucheMaj aMaj, TBoutonClic aBouton)
{
    if (aBouton == TBoutonClic::droit) {
        // With a tool active the right click opens nothing and leaves the selection as it is.
        if (unOutilActif() || !aCellule.isValid())
            return;
        deselectionner();
        QMenu *menu = construireMenuCelluleVide(aCellule);
        // The builders return an empty menu when they have nothing to offer. QMenu::isEmpty()
        // ignores separators, so a menu left with separators alone does not open either. popup()
        // returns at once, and the chosen command runs later from the event loop.
        if (!menu->isEmpty())
            menu->popup(mapToGlobal(aPoint.toPoint()));
        return;
    }
    // Any click other than a right one on an empty cell ends the resize state, even when no bar is
    // created. Only then is the Shift shortcut considered: AED view, no tool, no viewer, and no
    // night zone, since ajouterBarrettePlageLibre makes day bars.
    penseBeteModifiable().FResizeEnCours = false;
    if (aMaj == TToucheMaj::enfoncee && aMode == TModeAffichage::tmaAED && !unOutilActif() && !visionneuse() &&
        !estZoneNuit(aCellule)) {
        deselectionner();
        ajouterBarrettePlageLibre(aCellule);
    }
}

QMenu *TPlannerSemainier::construireMenuCelluleVide(PlannerCell aCellule)
{
    // The popup menu is cleared before the tests, so that a bad cell, a bad date or a day without
    // contracts gives back an empty menu and no entries left from an earlier click.
    QMenu *menu = popupMenu();
    menu->clear();
    if (!aCellule.isValid() || aCellule.position >= nombreIdentifiantsPositions())
        return menu;
    const QDate date = datePosition(aCellule.position);
    const TOrganisationSemaine &organisation = anneeCourante().organisationHebdomadaire();
    if (!date.isValid())
        return menu;
    // On a day that is not worked the hour clicked does not matter: std::nullopt asks for the
    // commands of the exceptional opening of the whole date.
    if (!organisation.jourTravaille(jourDeDate(date)))
        return construireMenuExceptionnels(date, std::nullopt);
    // Nobody under contract that day: nothing to offer.
    if (!anneeCourante().equipe().auMoinsUnContratActif(date))
        return menu;
    // The posts view and the night zones: the default menu.
    if (!modeAED() || estZoneNuit(aCellule)) {
        ajouterMenuParDefautAvecTitre(*menu);
        return menu;
    }
    const TPlageHoraireQuotidienne *plage = organisation.renvoiePlageHoraire(jourDeDate(date));
    // Compared with the day's hours to pick the side of the events. With hours from 480 to 1080, a
    // cell at 450 passes false (start of day), one at 1080 passes true (end of day), and one at
    // 1065 goes on to the creation commands. The night zones have already been dealt with.
    const int minute = cellStartMinute(aCellule.unit);
    if (plage == nullptr)
        return menu;
    // Outside the hours: the events of the side of the click.
    if (minute < plage->heureDebutEnMinutes() || minute >= plage->heureFinEnMinutes())
        return construireMenuExceptionnels(date, minute >= plage->heureFinEnMinutes());
    // A viewer creates nothing: the default part alone.
    if (visionneuse()) {
        ajouterMenuParDefaut(*menu);
        return menu;
    }
    // An AED's column, or the empty column of a day no shown AED works.
    const TSurveillant *aed = renvoieSurveillant(aCellule.position);
    penseBeteModifiable().FColonneCliquee = aCellule.position;
    penseBeteModifiable().FLigneCliquee = aCellule.unit;
    // The cell's own extent is the starting value. For an AED it is replaced by the free time, or
    // by 0 if there is none. In an empty column the default length is taken if it is shorter than
    // the cell or ends by closing time: a cell 600-615 with a default of 60 gives 600-660, but a
    // cell 1065-1080 with closing at 1080 stays at 15 minutes. A default of -1 keeps the cell.
    int debut = minute, duree = cellEndMinute(aCellule.unit) - minute;
    if (aed != nullptr)
        virtual_renvoieTempsLibreCellule(aCellule, TJDate::Create(date), *aed, debut, duree);
    else if (const int d = renvoieParametres().dureeNouvelleBarrette();
             d != -1 && (d < duree || debut + d <= plage->heureFinEnMinutes()))
        duree = d;
    // A duration of 0 removes the creation commands both for the clicked AED and, below, for the
    // others.
    if (aed != nullptr && duree > 0)
        ajouterMenuAjouterBarretteIci(*menu, *aed, true, date, duree, debut);
    // The same start for the AED of the team who do not work that day: under an AED's
    // column each with the whole caption, under the empty column by their names.
    const zk::TListeIdentifiants autres = actions().aedQuiNeTravaillentPas(aed ? aed->id() : -1, date);
    if (duree > 0 && !autres.isEmpty()) {
        QMenu *haut = menu->addMenu(imageMenu(aed ? 11 : 8),
                                    aed ? QStringLiteral("Autres AED de l'équipe qui ne travaillent pas aujourd'hui")
                                        : QStringLiteral("Ajouter ici, à %1, une barrette le %2 pour")
                                              .arg(zk::formateMinutes(debut, false), texteDateCourte(date)));
        for (qint64 id : anneeCourante().equipe().renvoieListeTriee(autres, renvoieParametres().afficherDiminutifs()))
            if (const TSurveillant *autre = anneeCourante().equipe().objetParId(id))
                ajouterMenuAjouterBarretteIci(*haut, *autre, aed != nullptr, date, duree, debut);
    }
    // Pasting needs an AED to receive the bar, so the empty column does not offer it.
    if (aed != nullptr) {
        // The callback may still be held once the planner is gone. The QPointer then reads as null
        // and the paste does nothing.
        QPointer<TPlannerSemainier> moi(this);
        // The centre of the cell is passed rather than the point clicked. collerBarrette finds the
        // cell again from this point with cellAt(), so it must fall well inside the cell.
        const QRectF r = plannerGeometry().cellRect(aCellule);
        menus().ajouterMenuColler(*menu, r.center().toPoint(), TJDate::Create(date), aed->id(),
                                  [moi](const TMenuInfos &aInfos) {
                                      if (moi)
                                          moi->collerBarrette(aInfos);
                                  });
    }
    ajouterMenusNuitsEtSuppression(*menu, aed, date);
    ajouterMenuParDefaut(*menu);
    return menu;
}

void TPlannerSemainier::virtual_clicItem(QPointF aPoint, PlannerItem *aItem, TModeAffichage aMode, TBoutonClic aBouton)
{
    if (aItem == nullptr)
        return;
    // A left click acts here for the cutting tool alone, in the AED view, and on anything but a
    // headcount item.
    if (aBouton == TBoutonClic::gauche) {
        if (aMode == TModeAffichage::tmaAED && outilDecoupeActif() && aItem->tag() != TAG_EFFECTIF)
            couperBarrette(aPoint, aItem);
        return;
    }
    if (aMode == TModeAffichage::tmaPostes) {
        deselectionner();
        return;
    }
    // The current bar is its id: items without a bar leave none.
    penseBeteModifiable().FItemCourant = aItem->tag() > 0 ? aItem->serial() : 0;
    // A tag above 0 is the id of a bar, the value virtual_renvoieBarrette looks up. FItemCourant
    // holds something else, the item's serial, which actionVirtualCustomSupprimerBarrette gives to
    // itemBySerial. The two numbers must not be swapped.
    if (aItem->tag() > 0)
        setActiveItem(aItem);
    if (aItem->tag() > 0 && outilDecoupeActif()) {
        couperBarrette(aPoint, aItem);
        return;
    }
    // The stamp tool has its own menu in place of the item's. It opens only if the base found
    // something to put in it.
    if (aItem->tag() > 0 && outilTamponActif()) {
        QMenu *menu = popupMenu();
        const TMenusPlannerRacine &base = this->menus();
        if (base.ajouterMenuOutilTampon(*menu, aItem->tag())) {
            base.ajouterPartieParDefaut(*menu);
            ajouterMenuQuelJour(*menu);
            menu->popup(mapToGlobal(aPoint.toPoint()));
        }
        return;
    }
    // Any tool still active at this point swallows the right click. The cutting and stamp tools on
    // a bar have already returned.
    if (unOutilActif())
        return;
    QMenu *menu = construireMenuItem(aItem);
    if (!menu->isEmpty())
        menu->popup(mapToGlobal(aPoint.toPoint()));
}

QMenu *TPlannerSemainier::construireMenuItem(PlannerItem *aItem)
{
    QMenu *menu = popupMenu();
    menu->clear();
    if (aItem == nullptr)
        return menu;
    // The item's tag then chooses the menu: the special tags each have their branch, and what is
    // left must be the id of a day bar or an absence.
    const QDate date = datePosition(aItem->position());
    // A viewer changes nothing: a bar, an absence or a night gives the default part alone.
    if (visionneuse() && aItem->tag() != TAG_EFFECTIF && aItem->tag() != TAG_OUVERTURE_EXCEPTIONNELLE &&
        aItem->tag() != TAG_EVENEMENT_AVANT_OUVERTURE && aItem->tag() != TAG_EVENEMENT_APRES_FERMETURE) {
        // Headcount items are let past this test because their menu changes no bar. The
        // exceptional ones are too, but construireMenuExceptionnels gives a viewer an empty menu,
        // so nothing opens for them.
        ajouterMenuParDefaut(*menu);
        return menu;
    }
    if (aItem->tag() == TAG_DEBUT_NUIT) {
        const TSurveillant *aed = renvoieSurveillant(aItem->position());
        if (aed == nullptr)
            return menu;
        menus().ajouterTitreMenu(*menu, QStringLiteral("<<< Actions spécifiques aux barrettes de nuit >>>"),
                                 TSeparateurTitre::avec, TViderMenu::non);
        const qint64 id = aed->id();
        // The AED is on this night, since the item stands for it, so the entry is shown checked
        // and choosing it takes the AED off the night.
        QAction *place = ajouteCommande(
            *menu, QStringLiteral("Positionner %1 sur la nuit du %2").arg(renvoieNomAED(*aed), jourEtDate(date)), this,
            [this, id, date] {
                if (actions().positionnerAEDSurNuit(date, TPlacementNuit::retirer, id,
                                                    TEnregistrementEdition::complet()))
                    apresEdition();
            });
        place->setCheckable(true);
        place->setChecked(true);
        // Filled by the call below. Only the text is used: if it is blank, ajouterMenuRemarques
        // offers to add a remark, otherwise to change or delete it.
        QString remarque;
        FSemainier.estUneNuitAvecRemarque(date, aed, remarque);
        ajouterMenuRemarques(
            *menu, remarque, [this, id, date] { modifierRemarqueNuit(date, id); },
            [this, id, date] { return actions().modifierRemarqueNuit(date, id, QString()); });
        ajouterMenuNuitEnAbsence(*menu, *aed, date);
        ajouterMenuNuitHorsContrat(*menu, *aed, date);
        ajouterMenuParDefaut(*menu);
        return menu;
    }
    if (aItem->tag() == TAG_EFFECTIF) {
        menus().ajouterMenuLigneEffectifs(*menu);
        ajouterMenuParDefaut(*menu);
        return menu;
    }
    if (aItem->tag() == TAG_OUVERTURE_EXCEPTIONNELLE)
        return construireMenuExceptionnels(date, std::nullopt);
    if (aItem->tag() == TAG_EVENEMENT_AVANT_OUVERTURE || aItem->tag() == TAG_EVENEMENT_APRES_FERMETURE)
        return construireMenuExceptionnels(date, aItem->tag() == TAG_EVENEMENT_APRES_FERMETURE);
    const TBarrette *b = aItem->tag() > 0 ? virtual_renvoieBarrette(aItem->tag()) : nullptr;
    if (b == nullptr || !(b->barretteAbsence() || b->barretteJour()))
        return menu;
    // The commands keep this id and not the pointer b, because the bar may have been replaced or
    // deleted by the time an entry is chosen. b itself serves only while the menu is being built.
    const qint64 id = b->id();
    const TMenusPlannerRacine &base = this->menus();
    const TParametresApplicationCommunPlanningHebdomadaireSemainier &page = renvoieParametres();
    const TSurveillant *aed = anneeCourante().equipe().objetParId(b->AEDid());
    // Shared by the two branches below, which put the remarks at different places in the menu. The
    // lambda's references are used at once; the commands it creates copy the id.
    auto remarques = [&] {
        ajouterMenuRemarques(
            *menu, b->remarque(), [this, id] { modifierRemarqueBarrette(id); },
            [this, id] { return actions().modifierRemarqueBarrette(id, QString()); });
    };
    if (b->barretteAbsence()) {
        menus().ajouterTitreMenu(*menu, QStringLiteral("<<< Actions spécifiques aux barrettes d'absence >>>"),
                                 TSeparateurTitre::avec, TViderMenu::non);
        remarques();
        ajouterMenuMotifsAbsence(*menu, QStringLiteral("Modifier le motif de cette absence"), b->motif(),
                                 [this, id](TMotifAbsences m) { modifierMotifAbsence(id, m); });
        // A strike gets no choice here. For the other motives both entries call the same toggle,
        // and the one that matches the present state is greyed. With rattrapable() true, only
        // "Absence non rattrapable" can be chosen, so the toggle always does what the entry says.
        if (b->motif() != TMotifAbsences::tmaGreve) {
            QMenu *rattrapable = menu->addMenu(imageMenu(124), QStringLiteral("Absence rattrapable ou pas"));
            ajouteCommande(
                *rattrapable, QStringLiteral("Absence rattrapable"), this, [this, id] { basculerRattrapable(id); }, 126)
                ->setEnabled(!b->rattrapable());
            ajouteCommande(
                *rattrapable, QStringLiteral("Absence non rattrapable"), this, [this, id] { basculerRattrapable(id); },
                125)
                ->setEnabled(b->rattrapable());
        }
        ajouteCommande(
            *menu, QStringLiteral("Annuler cette absence et revenir à la barrette d'origine"), this,
            [this, id] { annulerAbsence(id); }, 95);
        menu->addSeparator();
        if (page.inclureSupprimerBarretteDansPopup())
            base.ajouterMenuSupprimerBarrette(*menu);
        if (page.inclureUndoDansPopup())
            base.ajouterMenuAnnuler(*menu);
        // The nights and deletions of its AED, unless it stands for a night.
        if (!b->origineNuit())
            ajouterMenusNuitsEtSuppression(*menu, aed, date);
    } else {
        menus().ajouterTitreMenu(*menu, QStringLiteral("<<< Actions spécifiques à cette barrette >>>"),
                                 TSeparateurTitre::avec, TViderMenu::non);
        // The base's bar items, in their order.
        const TPlageHoraireQuotidienne *plage =
            anneeCourante().organisationHebdomadaire().renvoiePlageHoraire(jourDeDate(date));
        // The order of these calls is the order shown in the menu. The entries that need the day's
        // opening and closing hours are left out when the day has no hour range.
        base.ajouterMenuPoste(*menu, *b);
        if (page.inclureModifierCoefficientDansPopup())
            base.ajouterMenuCoefficient(*menu, *b);
        if (plage != nullptr)
            base.ajouterMenuAgrandirReduire(*menu, *b, *plage);
        base.ajouterMenuCopier(*menu, *b);
        if (page.inclureSupprimerBarretteDansPopup())
            base.ajouterMenuSupprimerBarrette(*menu);
        if (page.inclureUndoDansPopup())
            base.ajouterMenuAnnuler(*menu);
        if (plage != nullptr)
            base.ajouterMenuActionsComplementaires(*menu, *b, *plage);
        remarques();
        menu->addSeparator();
        ajouterMenuMotifsAbsence(*menu,
                                 QStringLiteral("Transformer cette barrette en absence (rattrapable par défaut)"),
                                 std::nullopt, [this, id](TMotifAbsences m) { transformerBarretteEnAbsence(m, id); });
        ajouterMenusNuitsEtSuppression(*menu, aed, date);
    }
    ajouterMenuParDefaut(*menu);
    return menu;
}

void TPlannerSemainier::ajouterMenuRemarques(QMenu &aMenu, const QString &aRemarque, std::function<void()> aModifier,
                                             std::function<bool()> aSupprimer)
{
    QMenu *remarques = aMenu.addMenu(imageMenu(131), QStringLiteral("Actions sur les remarques"));
    // A remark made of blanks counts as none, so the menu offers to add one and has nothing to
    // delete.
    if (aRemarque.trimmed().isEmpty()) {
        ajouteCommande(*remarques, QStringLiteral("Ajouter une remarque à cette barrette"), this, aModifier, 132);
        return;
    }
    ajouteCommande(*remarques, QStringLiteral("Modifier la remarque de cette barrette"), this, aModifier, 133);
    ajouteCommande(
        *remarques, QStringLiteral("Supprimer la remarque de cette barrette"), this,
        [this, aSupprimer] {
            // The guard is asked here because aSupprimer is the bare edit. aModifier needs no such
            // test: modifierRemarqueBarrette and modifierRemarqueNuit ask the guard themselves
            // before they open the dialog.
            if (modificationPossible(TMessageGarde::afficher) && aSupprimer())
                apresEdition();
        },
        134);
}

void TPlannerSemainier::actionVirtualCustomSupprimerBarrette()
{
    if (visionneuse() || !modificationPossible(TMessageGarde::afficher))
        return;
    // The command has no argument: it works on the item whose serial the last right click on a bar
    // stored. The tag and the bar are checked again, as the item may have changed since the menu
    // was opened.
    PlannerItem *item = itemBySerial(penseBete().FItemCourant);
    if (item == nullptr || item->tag() <= 0 || virtual_renvoieBarrette(item->tag()) == nullptr)
        return;
    if (!confirmerSuppression(
            QStringLiteral("Voulez-vous vraiment supprimer cette %1\u00A0?").arg(renvoieLibelleBarrette(1))))
        return;
    // The id is read from the item before the edit, because the refresh may replace the items. The
    // current item is forgotten first, and it stays forgotten if the deletion fails.
    const qint64 id = item->tag();
    penseBeteModifiable().FItemCourant = 0;
    if (actions().supprimerBarrette(id))
        apresEdition();
}

// ---------------------------------------------------------------- absences and nights

void TPlannerSemainier::transformerBarretteEnAbsence(TMotifAbsences aMotif, qint64 aIdBarrette)
{
    // The edits of TActionsSemainier return whether they were carried out. The view is refreshed
    // on true, and nothing happens on false. The short methods that follow keep to the same rule.
    if (actions().transformerBarretteEnAbsence(aMotif, aIdBarrette))
        apresEdition();
}

void TPlannerSemainier::transformerNuitEnAbsence(TMotifAbsences aMotif, qint64 aIdAED, const QDate &aDate)
{
    if (actions().transformerNuitEnAbsence(aMotif, aIdAED, aDate))
        apresEdition();
}

void TPlannerSemainier::transformerServiceEnAbsence(TMotifAbsences aMotif, qint64 aIdAED, const QDate &aDate)
{
    if (actions().transformerServiceEnAbsence(aMotif, aIdAED, aDate))
        apresEdition();
}

void TPlannerSemainier::annulerAbsence(qint64 aIdAbsence)
{
    // Filled by the edit when it has a reason to give. There are three outcomes: success refreshes
    // the view, a failure with a message shows it, and a failure without one is silent.
    QString message;
    if (actions().annulerAbsence(aIdAbsence, message))
        apresEdition();
    else if (!message.isEmpty()) {
        // The message names the AED: plain text.
        const auto boite = zk::creeMessage(zk::TTypeMessage::tmInformation, message, formParent());
        boite->setWindowTitle(QStringLiteral("Annuler une absence"));
        boite->exec();
    }
}

void TPlannerSemainier::modifierMotifAbsence(qint64 aIdAbsence, TMotifAbsences aMotif)
{
    if (actions().modifierMotifAbsence(aIdAbsence, aMotif))
        apresEdition();
}

void TPlannerSemainier::basculerRattrapable(qint64 aIdAbsence)
{
    if (actions().basculerRattrapable(aIdAbsence))
        apresEdition();
}

void TPlannerSemainier::basculerNuitHorsContrat(qint64 aIdAED, const QDate &aDate)
{
    if (actions().basculerNuitHorsContrat(aIdAED, aDate))
        apresEdition();
}

// ---------------------------------------------------------------- import

bool TPlannerSemainier::importerBarrettes(const TParametresImportation &aParametres)
{
    // Kept apart from the dialog, so that an import can also be run from ready-made parameters,
    // with its success returned.
    if (!actions().importationBarrettes(aParametres))
        return false;
    apresEdition();
    return true;
}

void TPlannerSemainier::OnClickSemainierImporterBarrettesDepuisPlanning()
{
    if (!modificationPossible(TMessageGarde::afficher))
        return;
    // The dialog opens on the week now displayed. No value comes back when it gives no import to
    // run, and the planning is then left as it is.
    std::optional<TParametresImportation> parametres = afficheEcran25ImporterBarrettesDansSemainier(
        formParent(), collector(), annee(), theme(), FSemainier.lundiCourant());
    if (parametres)
        importerBarrettes(*parametres);
}

} // namespace thrx

namespace thrx {

// ---------------------------------------------------------------- exceptional openings and events

namespace {

} // namespace

void TPlannerSemainier::virtual_clicGroupe(QPointF aPoint, int aGroupe, TModeAffichage, TBoutonClic aBouton)
{
    // aGroupe is an index into FDatesReelles, so both bounds are tested before at(), which does
    // not accept an index out of range.
    if (aBouton == TBoutonClic::gauche || unOutilActif() || visionneuse() || aGroupe < 0 ||
        aGroupe >= FDatesReelles.size())
        return;
    deselectionner();
    QMenu *menu = construireMenuExceptionnels(FDatesReelles.at(aGroupe), std::nullopt);
    if (!menu->isEmpty())
        menu->popup(mapToGlobal(aPoint.toPoint()));
}

QMenu *TPlannerSemainier::construireMenuExceptionnels(const QDate &aDate, std::optional<bool> aCote)
{
    // aCote chooses the side of the day for events: false for the start, true for the end,
    // std::nullopt for both. It has no effect on a day that is not worked, where the commands
    // concern the opening of the whole date. A viewer or an invalid date gets an empty menu.
    QMenu *menu = popupMenu();
    menu->clear();
    if (visionneuse() || !aDate.isValid())
        return menu;
    const TOrganisationSemaine &organisation = anneeCourante().organisationHebdomadaire();
    const TListeBarrettesExceptionnelles &liste = FSemainier.listeBarrettesExceptionnelles();
    const QString jour = jourEtDate(aDate);
    if (!organisation.jourTravaille(jourDeDate(aDate))) {
        menus().ajouterTitreMenu(*menu, QStringLiteral("<<< Actions spécifiques aux ouvertures exceptionnelles >>>"),
                                 TSeparateurTitre::avec, TViderMenu::non);
        // The menu offers one opening per date: change and delete when there is one, add when
        // there is none.
        if (liste.uneOuvertureExceptionnelle(aDate)) {
            ajouteCommande(
                *menu, QStringLiteral("Modifier l'ouverture exceptionnelle du %1").arg(jour), this,
                [this, aDate] { modifierOuvertureEvenement(aDate, TPlaceExceptionnelle::ouverture()); }, 129);
            ajouteCommande(
                *menu, QStringLiteral("Supprimer l'ouverture exceptionnelle du %1").arg(jour), this,
                [this, aDate] { supprimerOuvertureEvenement(aDate, TPlaceExceptionnelle::ouverture()); }, 130);
        } else
            ajouteCommande(
                *menu, QStringLiteral("Ajouter une ouverture exceptionnelle le %1").arg(jour), this,
                [this, aDate] { ajouterOuvertureEvenement(aDate, TPlaceExceptionnelle::ouverture()); }, 128);
        ajouterMenuParDefaut(*menu);
        return menu;
    }
    // Tells whether a side has already written its commands. The title is written once, before the
    // first side kept, and a separator stands between the two. If neither side allows an event the
    // flag stays false, the default part is not added, and the empty menu does not open.
    bool titre = false;
    for (bool fin : {false, true}) {
        // With aCote at true, the turn for the start of the day is skipped and the one for the end
        // goes on if evenementPossible accepts it.
        if ((aCote && *aCote != fin) || !evenementPossible(organisation, jourDeDate(aDate), fin))
            continue;
        if (!titre)
            menus().ajouterTitreMenu(*menu, QStringLiteral("<<< Actions spécifiques aux événements exceptionnels >>>"),
                                     TSeparateurTitre::avec, TViderMenu::non);
        else
            menu->addSeparator();
        titre = true;
        const QString cote = fin ? QStringLiteral("en fin de journée") : QStringLiteral("en début de journée");
        if (liste.renvoieEvenementExceptionnel(aDate, fin) == nullptr)
            ajouteCommande(
                *menu, QStringLiteral("Ajouter un événement exceptionnel le %1 %2").arg(jour, cote), this,
                [this, aDate, fin] { ajouterOuvertureEvenement(aDate, TPlaceExceptionnelle::evenementDe(fin)); }, 135);
        else {
            ajouteCommande(
                *menu, QStringLiteral("Modifier l'événement exceptionnel du %1 %2").arg(jour, cote), this,
                [this, aDate, fin] { modifierOuvertureEvenement(aDate, TPlaceExceptionnelle::evenementDe(fin)); }, 136);
            ajouteCommande(
                *menu, QStringLiteral("Supprimer l'événement exceptionnel du %1 %2").arg(jour, cote), this,
                [this, aDate, fin] { supprimerOuvertureEvenement(aDate, TPlaceExceptionnelle::evenementDe(fin)); },
                137);
        }
    }
    if (titre)
        ajouterMenuParDefaut(*menu);
    return menu;
}

namespace {

// The AED offered by the dialog: those of the previous night before opening when it has
// one, else every AED under contract that day.
std::vector<const TSurveillant *> aedProposes(const TAnneeScolaire &aAnnee, const TActionsSemainier &aActions,
                                              const QDate &aDate, bool aEvenement, bool aFinDeJournee)
{
    std::optional<zk::TListeIdentifiants> ids;
    if (aEvenement && !aFinDeJournee)
        ids = aActions.renvoieAEDNuitPrecedente(aDate);
    // A missing value is what falls back to the AED under contract that day. A list that is
    // present but empty is kept, and the dialog then has nobody to offer.
    if (!ids)
        ids = aActions.aedActifs(aDate);
    std::vector<const TSurveillant *> aed;
    for (qint64 id : *ids)
        if (const TSurveillant *a = aAnnee.equipe().objetParId(id))
            aed.push_back(a);
    return aed;
}

int heureLimite(const TAnneeScolaire &aAnnee, const QDate &aDate, bool aFinDeJournee)
{
    // This is the bound handed to the dialog. With hours from 480 to 1080, an event at the start
    // of the day gets 480 and one at the end gets 1080. A day without hours takes the edges of the
    // day, 0 and 1440.
    const TPlageHoraireQuotidienne *plage =
        aAnnee.organisationHebdomadaire().renvoiePlageHoraire(static_cast<zk::TJours>(aDate.dayOfWeek() - 1));
    if (plage == nullptr)
        return aFinDeJournee ? 1440 : 0;
    return aFinDeJournee ? plage->heureFinEnMinutes() : plage->heureDebutEnMinutes();
}

} // namespace

void TPlannerSemainier::ajouterOuvertureEvenement(const QDate &aDate, TPlaceExceptionnelle aPlace)
{
    const bool evenement = aPlace.evenement;
    const bool finDeJournee = aPlace.finDeJournee;
    if (!modificationPossible(TMessageGarde::afficher))
        return;
    // A null pointer means that the dialog created nothing. No change has been made to the week by
    // then.
    std::unique_ptr<TBarretteExceptionnelle> b = afficheEcran27AjouterOuvertureEvenement(
        formParent(), collector(), theme(), aedProposes(anneeCourante(), actions(), aDate, evenement, finDeJournee),
        evenement, finDeJournee, heureLimite(anneeCourante(), aDate, finDeJournee), aDate);
    if (b == nullptr)
        return;
    // The list takes ownership and b is empty after the move. The pointer returned is the object
    // held by the list, and it is what the collector receives below.
    TBarretteExceptionnelle *ajoutee = FSemainier.listeBarrettesExceptionnelles().ajoute(std::move(b), true);
    if (collector() != nullptr)
        evenement ? collector()->actionAjouterEvenementExceptionnel(*ajoutee)
                  : collector()->actionAjouterOuvertureExceptionnelle(*ajoutee);
    // The update is the one for exceptional openings and not apresEdition(), since the week's
    // ordinary bars have not changed.
    virtual_miseAJourTMSPlanner(TMiseAJourPlanner::ouvertureExceptionnelle());
}

void TPlannerSemainier::modifierOuvertureEvenement(const QDate &aDate, TPlaceExceptionnelle aPlace)
{
    const bool evenement = aPlace.evenement;
    const bool finDeJournee = aPlace.finDeJournee;
    if (!modificationPossible(TMessageGarde::afficher))
        return;
    TListeBarrettesExceptionnelles &liste = FSemainier.listeBarrettesExceptionnelles();
    // The object stays in the list's ownership. The dialog edits it in place and returns whether
    // it was accepted, so there is nothing to put back into the list. The null test comes first in
    // the condition below because the dialog receives *b.
    TBarretteExceptionnelle *b = evenement ? liste.renvoieEvenementExceptionnel(aDate, finDeJournee)
                                           : liste.renvoieOuvertureExceptionnelle(aDate);
    if (b == nullptr ||
        !afficheEcran27ModifierOuvertureEvenement(
            formParent(), collector(), theme(), aedProposes(anneeCourante(), actions(), aDate, evenement, finDeJournee),
            *b, heureLimite(anneeCourante(), aDate, finDeJournee)))
        return;
    if (collector() != nullptr)
        evenement ? collector()->actionModifierEvenementExceptionnel(*b)
                  : collector()->actionModifierOuvertureExceptionnelle(*b);
    virtual_miseAJourTMSPlanner(TMiseAJourPlanner::ouvertureExceptionnelle());
}

void TPlannerSemainier::supprimerOuvertureEvenement(const QDate &aDate, TPlaceExceptionnelle aPlace)
{
    const bool evenement = aPlace.evenement;
    const bool finDeJournee = aPlace.finDeJournee;
    if (!modificationPossible(TMessageGarde::afficher))
        return;
    TListeBarrettesExceptionnelles &liste = FSemainier.listeBarrettesExceptionnelles();
    const TBarretteExceptionnelle *b = evenement ? liste.renvoieEvenementExceptionnel(aDate, finDeJournee)
                                                 : liste.renvoieOuvertureExceptionnelle(aDate);
    // Nothing is asked when the opening or event no longer exists, for instance if it was removed
    // after the menu was built.
    if (b == nullptr)
        return;
    // Description and date go through one arg() call, so a description that itself contains "%2"
    // is not taken for a marker. The answer comes from questionSuppressionExceptionnelle when that
    // function is set, and from a message box otherwise.
    const QString question =
        (evenement ? QStringLiteral("Voulez-vous vraiment supprimer l'événement exceptionnel \"%1\" du %2\u00A0?")
                   : QStringLiteral("Voulez-vous vraiment supprimer l'ouverture exceptionnelle \"%1\" du %2\u00A0?"))
            .arg(b->description(), jourEtDate(aDate));
    // Always asked, whatever the page says about confirmations.
    const bool oui =
        questionSuppressionExceptionnelle
            ? questionSuppressionExceptionnelle(question)
            : zk::creeMessage(zk::TTypeMessage::tmConfirmation, question, formParent())->exec() == QMessageBox::Yes;
    if (!oui)
        return;
    // The text is taken before the deletion, because b points into the list and must not be read
    // once its object has been removed. The collector therefore receives a description and not the
    // object.
    const QString description = b->descriptionComplete(true);
    liste.supprimeObjetParId(b->id());
    if (collector() != nullptr)
        evenement ? collector()->actionSupprimerEvenementExceptionnel(description)
                  : collector()->actionSupprimerOuvertureExceptionnelle(description);
    virtual_miseAJourTMSPlanner(TMiseAJourPlanner::ouvertureExceptionnelle());
}

} // namespace thrx

namespace thrx {

// ---------------------------------------------------------------- double clicks and remarks

void TPlannerSemainier::initialiserEvenementsEdition()
{
    // Any earlier connection of these two signals to this object is removed first. A second call
    // would otherwise run each double click twice.
    disconnect(this, &PlannerGrid::itemDoubleClicked, this, nullptr);
    disconnect(this, &PlannerGrid::positionDoubleClicked, this, nullptr);
    connect(this, &PlannerGrid::itemDoubleClicked, this, [this](PlannerItem *aItem) {
        executeAvecGarde("TPlannerSemainier.onSemainierItemDblClick", [&] { onSemainierItemDblClick(aItem); });
    });
    connect(this, &PlannerGrid::positionDoubleClicked, this, [this](int aPosition) {
        executeAvecGarde("TPlannerSemainier.onSemainierPositionDblClick",
                         [&] { onSemainierPositionDblClick(aPosition); });
    });
    // A function already set is kept, so the input can be replaced before this call. It must
    // return std::nullopt for "leave the remark as it is". An empty string is a real answer and
    // clears the remark.
    if (!saisirRemarque)
        saisirRemarque = [this](const QString &aAncienne) -> std::optional<QString> {
            QInputDialog dialogue(formParent());
            dialogue.setWindowTitle(QStringLiteral("Remarque associée à cette barrette"));
            dialogue.setLabelText(QStringLiteral("Remarque"));
            dialogue.setTextValue(aAncienne);
            // QInputDialog has no setting for a maximum length, so its line edit is found among
            // its children. A longer text already in the field is cut to the limit by
            // setMaxLength.
            if (QLineEdit *ligne = dialogue.findChild<QLineEdit *>()) {
                ligne->setMaxLength(LONGUEUR_MAXI_REMARQUE);
                ligne->setToolTip(QStringLiteral("%1 caractères maximum").arg(LONGUEUR_MAXI_REMARQUE));
            }
            zk::protegeSaisie(dialogue);
            // The entry is trimmed, then compared with the old remark. Typing " retard " over
            // "retard" therefore changes nothing and saves nothing.
            if (dialogue.exec() != QDialog::Accepted || dialogue.textValue().trimmed() == aAncienne)
                return std::nullopt;
            return dialogue.textValue().trimmed();
        };
}

void TPlannerSemainier::onSemainierItemDblClick(PlannerItem *aItem)
{
    if (aItem == nullptr || visionneuse())
        return;
    const QDate date = datePosition(aItem->position());
    // The double click takes the change command of the matching menu. Opening and event tags lead
    // to the exceptional dialog, a night or a bar leads to its remark, and the remaining items
    // with a tag of 0 or below do nothing.
    switch (aItem->tag()) {
    case TAG_OUVERTURE_EXCEPTIONNELLE:
        modifierOuvertureEvenement(date, TPlaceExceptionnelle::ouverture());
        return;
    case TAG_EVENEMENT_AVANT_OUVERTURE:
    case TAG_EVENEMENT_APRES_FERMETURE:
        modifierOuvertureEvenement(date,
                                   TPlaceExceptionnelle::evenementDe(aItem->tag() == TAG_EVENEMENT_APRES_FERMETURE));
        return;
    case TAG_DEBUT_NUIT:
        if (const TSurveillant *aed = renvoieSurveillant(aItem->position()))
            modifierRemarqueNuit(date, aed->id());
        return;
    default:
        if (aItem->tag() > 0)
            modifierRemarqueBarrette(aItem->tag());
    }
}

void TPlannerSemainier::onSemainierPositionDblClick(int aPosition)
{
    // The conditions are folded into the pointer: outside a boarding school, outside the AED view
    // or for a viewer it is null, and the double click is ignored.
    const TSurveillant *aed = unInternat() && modeAED() && !visionneuse() ? renvoieSurveillant(aPosition) : nullptr;
    if (aed == nullptr)
        return;
    const QDate date = datePosition(aPosition);
    const TBarrette *nuit = FSemainier.renvoieBarretteNuitSiExiste(date);
    // renvoieIndiceAED gives a negative index for an AED who is not on the night, and such an AED
    // has no remark to edit.
    if (nuit != nullptr && nuit->renvoieIndiceAED(*aed) >= 0)
        modifierRemarqueNuit(date, aed->id());
}

void TPlannerSemainier::modifierRemarqueBarrette(qint64 aIdBarrette)
{
    // The bar is checked before the guard, so that no message appears for an id without a bar. The
    // test on saisirRemarque matters because calling an empty std::function throws, and
    // initialiserEvenementsEdition must have run for the function to be set.
    const TBarrette *b = virtual_renvoieBarrette(aIdBarrette);
    if (b == nullptr || !(b->barretteJour() || b->barretteAbsence()) ||
        !modificationPossible(TMessageGarde::afficher) || !saisirRemarque)
        return;
    const std::optional<QString> remarque = saisirRemarque(b->remarque());
    // The optional is tested, not the text: an empty remark goes through and erases the old one.
    // The bar is named by its id again after the dialog and b is no longer used.
    if (remarque && actions().modifierRemarqueBarrette(aIdBarrette, *remarque)) {
        apresEdition();
        deselectionner();
    }
}

void TPlannerSemainier::modifierRemarqueNuit(const QDate &aDate, qint64 aIdAED)
{
    const TSurveillant *aed = anneeCourante().equipe().objetParId(aIdAED);
    QString ancienne;
    // The checks made by onSemainierPositionDblClick are repeated here because the night menu and
    // the double click on an item also come this way, without having made them.
    const TBarrette *nuit = FSemainier.renvoieBarretteNuitSiExiste(aDate);
    if (aed == nullptr || nuit == nullptr || nuit->renvoieIndiceAED(*aed) < 0 ||
        !modificationPossible(TMessageGarde::afficher) || !saisirRemarque)
        return;
    FSemainier.estUneNuitAvecRemarque(aDate, aed, ancienne);
    const std::optional<QString> remarque = saisirRemarque(ancienne);
    if (remarque && actions().modifierRemarqueNuit(aDate, aIdAED, *remarque)) {
        apresEdition();
        deselectionner();
    }
}

} // namespace thrx

namespace thrx {

// ---------------------------------------------------------------- column headers and nights

void TPlannerSemainier::virtual_clicPosition(QPointF aPoint, int aPosition, TModeAffichage aMode, TBoutonClic aBouton)
{
    if (aBouton == TBoutonClic::gauche || unOutilActif())
        return;
    // The result is null for a position out of range and may be empty for a day with nothing to
    // offer. The selection is dropped only once a menu is sure to open, whereas a right click on
    // an empty cell drops it first.
    QMenu *menu = construireMenuPosition(aPosition, aMode);
    if (menu != nullptr && !menu->isEmpty()) {
        deselectionner();
        menu->popup(mapToGlobal(aPoint.toPoint()));
    }
}

QMenu *TPlannerSemainier::construireMenuPosition(int aPosition, TModeAffichage aMode)
{
    if (aPosition < 0 || aPosition >= nombreIdentifiantsPositions())
        return nullptr;
    const QDate date = datePosition(aPosition);
    // An id above 0 is an AED in the AED view and a post in the posts view. The headcount line and
    // the day without columns have special ids of their own, tested by name below.
    const qint64 id = renvoieIdentifiantPosition(aPosition);
    // Tested before the kind of column, so that any header of a day that is not worked leads to
    // the exceptional opening.
    if (!anneeCourante().organisationHebdomadaire().jourTravaille(jourDeDate(date)))
        return construireMenuExceptionnels(date, std::nullopt);
    if (aMode == TModeAffichage::tmaAED && id > 0)
        return construireMenuJourAED(date, id);
    QMenu *menu = popupMenu();
    menu->clear();
    if (id == ID_POSITION_LIGNE_EFFECTIFS)
        menus().ajouterMenuLigneEffectifs(*menu);
    // The headcount line's menu ends with the default part, a day without any column shows
    // it alone; a post's header gives the default menu.
    if (id > 0)
        ajouterMenuParDefautAvecTitre(*menu);
    else if (id == ID_POSITION_LIGNE_EFFECTIFS || id == ID_POSITION_JOUR_SANS_COLONNE)
        ajouterMenuParDefaut(*menu);
    return menu;
}

QMenu *TPlannerSemainier::construireMenuJourAED(const QDate &aDate, qint64 aIdAED)
{
    QMenu *menu = popupMenu();
    menu->clear();
    const TSurveillant *aed = anneeCourante().equipe().objetParId(aIdAED);
    // A viewer, or no such AED: the default part alone.
    if (aed == nullptr || visionneuse()) {
        ajouterMenuParDefaut(*menu);
        return menu;
    }
    // The AED works that day if the contract covers the date and there is a bar; nights count as
    // bars in a boarding school. Both the cloning of the service and its change into an absence
    // depend on this.
    const bool travaille = aed->contratActuel() != nullptr && aed->contratActuel()->ceJourDansContrat(aDate) &&
                           FSemainier.listeBarrettes().barretteAujourdhui(aIdAED, aDate, TNuitsAussi{unInternat()});
    // An AED without service has nothing to clone, and the empty list then leaves out the whole
    // submenu.
    const zk::TListeIdentifiants autres =
        travaille ? actions().aedQuiNeTravaillentPas(aIdAED, aDate) : zk::TListeIdentifiants();
    if (!autres.isEmpty()) {
        QMenu *cloner = menu->addMenu(
            imageMenu(98), libelleMenu(QStringLiteral("Cloner le service %1 du %2 et l'attribuer à ...")
                                           .arg(zk::complementDe(renvoieNomAED(*aed)), texteDateCourte(aDate))));
        for (qint64 id : anneeCourante().equipe().renvoieListeTriee(autres, renvoieParametres().afficherDiminutifs()))
            if (const TSurveillant *autre = anneeCourante().equipe().objetParId(id))
                ajouteCommande(*cloner, renvoieNomAED(*autre), this, [this, aDate, aIdAED, id] {
                    if (modificationPossible(TMessageGarde::afficher) && actions().clonerService(aDate, aIdAED, id))
                        apresEdition();
                });
    }
    if (travaille)
        ajouterMenuMotifsAbsence(
            *menu,
            QStringLiteral("Transformer en absence tout le service %1 du %2")
                .arg(zk::complementDe(renvoieNomAED(*aed)), texteDateCourte(aDate)),
            std::nullopt, [this, aIdAED, aDate](TMotifAbsences m) { transformerServiceEnAbsence(m, aIdAED, aDate); });
    // The result is not needed here: without a heading the night commands go straight into this
    // menu, after their own separator.
    ajouterMenuActionsNuits(*menu, aed, TEnteteNuits::sans, TSeparateurNuits::avec, aDate);
    ajouterMenuParDefaut(*menu);
    return menu;
}

bool TPlannerSemainier::ajouterMenuActionsNuits(QMenu &aMenu, const TSurveillant *aAED, TEnteteNuits aEntete,
                                                TSeparateurNuits aSeparateur, const QDate &aDate)
{
    const TOrganisationSemaine &organisation = anneeCourante().organisationHebdomadaire();
    // The night commands need a boarding school, a valid date and a boarding night on that day.
    // The validity is tested before the date is turned into a day.
    if (!unInternat() || visionneuse() || !aDate.isValid() || !organisation.nuitInternat(jourDeDate(aDate)))
        return false;
    const TEquipe &equipe = anneeCourante().equipe();
    const zk::TListeIdentifiants equipeActive =
        equipe.renvoieListeTriee(actions().aedActifs(aDate), renvoieParametres().afficherDiminutifs());
    if (aSeparateur == TSeparateurNuits::avec)
        aMenu.addSeparator();
    // The commands go straight into aMenu or, with a heading, into a submenu that belongs to aMenu
    // but is not attached yet. It is attached at the end, once it is known to be wanted.
    QMenu *cible = &aMenu;
    if (aEntete == TEnteteNuits::avec) {
        cible = new QMenu(QStringLiteral("Actions qui concernent les nuits d'internat"), &aMenu);
        cible->setIcon(imageMenu(65));
    }
    if (aAED != nullptr) {
        ajouterMenuNuitsAED(*cible, *aAED, true, aDate);
        cible->addSeparator();
    }
    if (!equipeActive.isEmpty()) {
        QMenu *chacun =
            cible->addMenu(imageMenu(64), QStringLiteral("Actions sur les nuits pour chaque AED de l'équipe"));
        // One submenu per AED, filled when it opens.
        QPointer<TPlannerSemainier> moi(this);
        // Filling each submenu on opening avoids building the nights of the whole team at every
        // right click. The filler keeps the AED's id and a QPointer, because the planner may be
        // gone or the AED removed by then.
        for (qint64 id : equipeActive)
            if (const TSurveillant *aed = equipe.objetParId(id))
                TMenusPlannerRacine::remplirALaDemande(
                    *chacun->addMenu(libelleMenu(renvoieNomAED(*aed))), [moi, id, aDate](QMenu &aDans) {
                        const TSurveillant *s = moi ? moi->anneeCourante().equipe().objetParId(id) : nullptr;
                        if (s != nullptr)
                            moi->ajouterMenuNuitsAED(aDans, *s, false, aDate);
                    });
    }
    ajouterMenuSuppressionNuits(*cible);
    if (aEntete == TEnteteNuits::avec) {
        // With nobody under contract that day the detached submenu is deleted with its contents.
        // The false returned then tells ajouterMenusNuitsEtSuppression not to add a separator
        // after it.
        if (equipeActive.isEmpty())
            delete cible;
        else
            aMenu.addMenu(cible);
    }
    return !equipeActive.isEmpty();
}

void TPlannerSemainier::ajouterMenusNuitsEtSuppression(QMenu &aMenu, const TSurveillant *aAED, const QDate &aDate)
{
    if (visionneuse())
        return;
    aMenu.addSeparator();
    if (ajouterMenuActionsNuits(aMenu, aAED, TEnteteNuits::avec, TSeparateurNuits::sans, aDate))
        aMenu.addSeparator();
    // aAED may be null here, as for a click in an empty column, and it is passed on as it is.
    menus().ajouterMenuCommandesSuppression(aMenu, aAED, jourDeDate(aDate));
}

void TPlannerSemainier::ajouterMenuNuitHorsContrat(QMenu &aMenu, const TSurveillant &aAED, const QDate &aDate)
{
    const qint64 id = aAED.id();
    // The caption tells which way the toggle will go, from the state of the night when the menu is
    // built.
    ajouteCommande(
        aMenu,
        (FSemainier.estUneNuitHorsContrat(aDate, aAED)
             ? QStringLiteral("Ne plus considérer cette nuit %1 du %2 comme \"hors contrat\"")
             : QStringLiteral("Considérer cette nuit %1 du %2 comme \"hors contrat\""))
            .arg(zk::complementDe(renvoieNomAED(aAED)), texteDateCourte(aDate)),
        this, [this, id, aDate] { basculerNuitHorsContrat(id, aDate); }, 123);
}

void TPlannerSemainier::ajouterMenuNuitEnAbsence(QMenu &aMenu, const TSurveillant &aAED, const QDate &aDate)
{
    const qint64 id = aAED.id();
    ajouterMenuMotifsAbsence(aMenu,
                             QStringLiteral("Transformer en absence la nuit %1 du %2")
                                 .arg(zk::complementDe(renvoieNomAED(aAED)), texteDateCourte(aDate)),
                             std::nullopt,
                             [this, id, aDate](TMotifAbsences m) { transformerNuitEnAbsence(m, id, aDate); });
}

void TPlannerSemainier::ajouterMenuNuitsAED(QMenu &aParent, const TSurveillant &aAED, bool aPrincipal,
                                            const QDate &aDate)
{
    const TActionsSemainier a = actions();
    // The boarding nights of the week displayed. If aDate is not one of them, nothing is added.
    // With aPrincipal the menu also ends with the other AED who could take the night; the submenus
    // made for each AED of the team leave that part out.
    const QList<QDate> nuits = a.datesNuits(FSemainier.lundiCourant());
    if (visionneuse() || !nuits.contains(aDate))
        return;
    const qint64 id = aAED.id();
    const QString nom = renvoieNomAED(aAED);
    // The item that places the AED on a night, or takes it off.
    auto item = [&](QMenu &aDans, const QDate &aNuit, bool aCourt) {
        const TActionsSemainier::TItemNuit i = a.itemNuit(aAED, nom, aNuit, aCourt);
        // The wanted state is fixed when the menu is built. Qt flips a checkable action before it
        // sends triggered, so reading the check mark in the command would give the new state and
        // not the old one.
        const bool placer = !i.coche;
        QAction *x = ajouteCommande(aDans, i.texte, this, [this, id, aNuit, placer] {
            if (actions().positionnerAEDSurNuit(aNuit, TPlacementNuit{placer}, id, TEnregistrementEdition::complet()))
                apresEdition();
        });
        x->setCheckable(true);
        x->setChecked(i.coche);
        // A checked night stays enabled even when itemNuit says it is not active, otherwise the
        // AED could not be taken off it.
        x->setEnabled(i.actif || i.coche);
        return x;
    };
    // The night of the day, and what can be done with it when the AED is on it.
    if (item(aParent, aDate, false)->isChecked()) {
        ajouterMenuNuitHorsContrat(aParent, aAED, aDate);
        ajouterMenuNuitEnAbsence(aParent, aAED, aDate);
        aParent.addSeparator();
    }
    // Owned by aParent but attached only below, once at least one of its nights can be chosen.
    auto *semaine = new QMenu(libelleMenu(QStringLiteral("Positionner %1 sur la nuit du ...").arg(nom)), &aParent);
    bool unActif = false;
    // item() must stand before the || operator. With unActif first, the evaluation would stop at
    // the first enabled night and the entries of the following nights would not be created.
    for (const QDate &d : nuits)
        unActif = item(*semaine, d, true)->isEnabled() || unActif;
    // When no night can be chosen, the two commands for the whole week go with the submenu.
    if (!unActif)
        delete semaine;
    else {
        semaine->addSeparator();
        const int n = FSemainier.renvoieNombreNuitsCetAEDCetteSemaine(aAED, TTypeDecompte::ttdContratEtHorsContrat);
        // n counts nights in and out of contract. With 4 boarding nights in the week, an AED on 4
        // is not offered the rest, while one on 3 is.
        if (n != anneeCourante().organisationHebdomadaire().renvoieNombreDeNuits())
            ajouteCommande(
                *semaine, QStringLiteral("Positionner %1 sur toutes les nuits de cette semaine").arg(nom), this,
                [this, id, nuits] {
                    // One snapshot and one action for the whole week.
                    const TSurveillant *aed = anneeCourante().equipe().objetParId(id);
                    // True until a placement succeeds, and that first one takes the undo snapshot.
                    // If Monday is refused and Tuesday accepted, Tuesday takes the snapshot and
                    // the later nights take none, so one undo covers the week. If it is still true
                    // after the loop, nothing was placed and nothing is refreshed.
                    bool premier = true;
                    for (const QDate &d : nuits)
                        if (aed != nullptr && actions().itemNuit(*aed, QString(), d, true).actif &&
                            actions().positionnerAEDSurNuit(d, TPlacementNuit::placer, id,
                                                            {.instantaneUndo = premier, .appelerDispatcher = false}))
                            premier = false;
                    if (premier)
                        return;
                    // The placements were made with appelerDispatcher at false, so the dispatcher
                    // hears of the change once here and not once per night.
                    if (dispatcher() != nullptr)
                        dispatcher()->apresChangementPositionnementNuits(*aed, TPositionnementNuit::positionne, true,
                                                                         nullptr);
                    apresEdition();
                },
                15);
        // From two nights up. A single night is taken off with its own checked entry.
        if (n > 1) {
            const QString question = questionSupprimerNuitsAED(n, nom);
            ajouteCommande(
                *semaine,
                QStringLiteral("Supprimer %1 de cette semaine de l'AED %2")
                    .arg(QStringLiteral("les %1 nuits").arg(n), nom),
                this,
                [this, id, question] {
                    // The tests run in order and stop at the first false: the guard, then the
                    // confirmation, then the deletion. No question is asked when changes are not
                    // allowed.
                    TActionsSemainier edition = actions();
                    if (modificationPossible(TMessageGarde::afficher) && confirmerSuppression(question) &&
                        edition.supprimerNuitsAED(id))
                        apresEdition();
                },
                16);
        }
        aParent.addMenu(semaine);
    }
    if (aPrincipal)
        ajouterMenuAutresAEDSurNuit(aParent, aAED, aDate);
}

void TPlannerSemainier::ajouterMenuAutresAEDSurNuit(QMenu &aMenu, const TSurveillant &aAED, const QDate &aDate)
{
    const TEquipe &equipe = anneeCourante().equipe();
    // Null when nobody is on that night yet. In that case no AED is left out for being already
    // placed.
    const TBarrette *nuit = FSemainier.renvoieBarretteNuitSiExiste(aDate);
    QMenu *autres =
        aMenu.addMenu(QStringLiteral("Positionner un autre AED de l'équipe sur la nuit du %1").arg(jourEtDate(aDate)));
    for (qint64 id : equipe.renvoieListeTriee(actions().aedActifs(aDate), renvoieParametres().afficherDiminutifs())) {
        const TSurveillant *aed = equipe.objetParId(id);
        // Leaves out ids the team does not know, the AED whose menu this is, and those already on
        // the night.
        if (aed == nullptr || id == aAED.id() || (nuit != nullptr && nuit->renvoieIndiceAED(*aed) >= 0))
            continue;
        // Shown in the caption and used to pick the image, from 67 to 74: no night gives 67, three
        // nights 70, and seven or more 74. The entry is greyed when disponibleDemainMatin refuses
        // the AED for the day after the night.
        const int n = FSemainier.renvoieNombreNuitsCetAEDCetteSemaine(*aed, TTypeDecompte::ttdContratEtHorsContrat);
        const QString nuits =
            n == 0 ? QStringLiteral("aucune nuit cette semaine")
                   : zk::nombreEtNom(n, QStringLiteral("nuit cette semaine"), QStringLiteral("nuits cette semaine"));
        ajouteCommande(
            *autres, QStringLiteral("%1 (%2)").arg(renvoieNomAED(*aed), nuits), this,
            [this, id, aDate] {
                if (modificationPossible(TMessageGarde::afficher) &&
                    actions().positionnerAEDSurNuit(aDate, TPlacementNuit::placer, id,
                                                    TEnregistrementEdition::complet()))
                    apresEdition();
            },
            67 + std::clamp(n, 0, 7))
            ->setEnabled(FSemainier.disponibleDemainMatin(aDate, *aed));
    }
    // Deleting a QMenu also removes its entry from the parent, so no empty submenu is left behind.
    if (autres->isEmpty())
        delete autres;
}

void TPlannerSemainier::ajouterMenuSuppressionNuits(QMenu &aMenu)
{
    const TActionsSemainier a = actions();
    const TEquipe &equipe = anneeCourante().equipe();
    const QList<QDate> dates = a.datesNuits(FSemainier.lundiCourant());
    QMenu *sous =
        aMenu.addMenu(imageMenu(16), QStringLiteral("Toutes les commandes de suppression des nuits de cette semaine"));
    // The parts in their order; those left empty go at the end.
    QMenu *parAED = sous->addMenu(imageMenu(65), QStringLiteral("Supprimer toutes les nuits de l'AED ..."));
    // The four submenus are created before any is filled because their order on screen is not the
    // order of the work: the loop over the AED fills the first and the last, and the loop over the
    // nights the two in between.
    QMenu *parNuit = sous->addMenu(imageMenu(66), QStringLiteral("Supprimer tous les AED de la nuit du ..."));
    QMenu *saufNuit =
        sous->addMenu(imageMenu(88), QStringLiteral("Supprimer tous les AED de toutes les nuits sauf la nuit du ..."));
    QMenu *saufAED = sous->addMenu(
        imageMenu(107), QStringLiteral("Supprimer tous les AED de toutes les nuits sauf celles de l'AED ..."));
    // Each command: the question asked (when the page asks), then the edit and the refresh.
    auto commande = [this](QMenu &aDans, const QString &aTexte, const QString &aQuestion,
                           std::function<bool(TActionsSemainier &)> aEdition) {
        // Text and edit are copied into the command. The edit receives a TActionsSemainier made
        // when the command fires, and its result decides on the refresh.
        ajouteCommande(aDans, aTexte, this, [this, aQuestion, aEdition] {
            TActionsSemainier edition = actions();
            if (modificationPossible(TMessageGarde::afficher) && confirmerSuppression(aQuestion) && aEdition(edition))
                apresEdition();
        });
    };
    for (qint64 id :
         equipe.renvoieListeIdentifiantsTriee(TTriAED{renvoieParametres().afficherDiminutifs()}, TSelectionAED::tous)) {
        const TSurveillant *aed = equipe.objetParId(id);
        // An id the team does not know counts as no night and is skipped below with the AED who
        // have none.
        const int n =
            aed ? FSemainier.renvoieNombreNuitsCetAEDCetteSemaine(*aed, TTypeDecompte::ttdContratEtHorsContrat) : 0;
        if (n <= 0)
            continue;
        const QString nom = renvoieNomAED(*aed);
        commande(*parAED,
                 QStringLiteral("%1 (%2)").arg(nom, zk::nombreEtNom(n, QStringLiteral("nuit cette semaine"),
                                                                    QStringLiteral("nuits cette semaine"))),
                 questionSupprimerNuitsAED(n, nom), [id](TActionsSemainier &e) { return e.supprimerNuitsAED(id); });
        // Keeping one AED's nights makes sense only if others would go. A total of 5 for the week
        // against 3 for this AED offers the command; 3 against 3 does not.
        if (FSemainier.renvoieNombreAEDPositionnesSurNuitsSemaine() > n)
            commande(*saufAED,
                     QStringLiteral("%1 (%2)").arg(nom, n == 1 ? QStringLiteral("une seule nuit à conserver")
                                                               : QStringLiteral("%1 nuits à conserver").arg(n)),
                     QStringLiteral("Voulez-vous vraiment supprimer toutes les nuits de la semaine pour tous les AED "
                                    "sauf %1\u00A0?")
                         .arg(nom),
                     [id](TActionsSemainier &e) { return e.conserverNuitsAED(id); });
    }
    for (const QDate &d : dates) {
        // The entry starts with a capital, "Mardi 18/11/25". The questions use jourEtDate again,
        // because there the day stands in the middle of a sentence and stays in lower case.
        QString jour = jourEtDate(d);
        jour[0] = jour[0].toUpper();
        const TBarrette *nuit = FSemainier.renvoieBarretteNuitSiExiste(d);
        const int n = nuit ? static_cast<int>(nuit->renvoieListeIdentifiantsPositionnes().size()) : 0;
        if (n > 0)
            commande(*parNuit,
                     QStringLiteral("%1 (%2)").arg(jour, n == 1 ? QStringLiteral("1 AED à supprimer")
                                                                : QStringLiteral("%1 AED à supprimer").arg(n)),
                     QStringLiteral("Voulez-vous supprimer %1 de la nuit du %2\u00A0?")
                         .arg(n == 1 ? QStringLiteral("l'AED") : QStringLiteral("les %1 AED").arg(n), jourEtDate(d)),
                     [d](TActionsSemainier &e) { return e.supprimerAEDNuit(d); });
        // Offered when other nights have AED to remove, even if this night itself has nobody.
        if (a.nombreAEDAutresNuits(d) > 0)
            commande(*saufNuit, jour,
                     QStringLiteral("Voulez-vous vraiment supprimer toutes les nuits de la semaine sauf celles du %1 "
                                    "pour tous les AED\u00A0?")
                         .arg(jourEtDate(d)),
                     [d](TActionsSemainier &e) { return e.conserverUneNuit(d); });
    }
    // Done after both loops, when it is known which submenus received a command. The parent is
    // tested last, as ajouterMenuSupprimerToutesLesNuits may still add an entry to it.
    for (QMenu *partie : {parAED, parNuit, saufNuit, saufAED})
        if (partie->isEmpty())
            delete partie;
    menus().ajouterMenuSupprimerToutesLesNuits(*sous);
    if (sous->isEmpty())
        delete sous;
}

} // namespace thrx

namespace thrx {

// ---------------------------------------------------------------- paste and the end of the menus

bool TPlannerSemainier::collerBarrette(const TMenuInfos &aInfos)
{
    // Null when there is no copied bar. Each false returned below means that nothing was pasted or
    // that the new bar could not be found.
    const TBarretteInfo *copie = pressePapiers().barretteInfo();
    const TSurveillant *aed = anneeCourante().equipe().objetParId(aInfos.aedID());
    const QDate date = aInfos.jDate().FDate;
    if (copie == nullptr || aed == nullptr || aed->contratActuel() == nullptr ||
        !modificationPossible(TMessageGarde::afficher))
        return false;
    int debut = 0, duree = 0;
    // The cell is found again from the point given by the menu. The start is taken from its free
    // time, but the duration only tells whether there is room: the length comes from the copied
    // bar. A point outside the cells gives 0 and stops here.
    virtual_renvoieTempsLibreCellule(cellAt(QPointF(aInfos.point())), aInfos.jDate(), *aed, debut, duree);
    if (duree <= 0)
        return false;
    // The copied length, as far as the free time after the start allows.
    TActionsSemainier a = actions();
    // Shortened one minute at a time until it fits. A bar copied from 480 to 600 asks for 120
    // minutes; if 45 are free after the start, it is pasted with 45. A length that falls to 0
    // pastes nothing.
    int longueur = copie->heureFinEnMinutes() - copie->heureDebutEnMinutes();
    while (longueur > 0 && !a.tempsSuffisantApres(*aed, date, debut, longueur))
        --longueur;
    if (longueur < 1)
        return false;
    // The post, coefficient, remark and contract state come from the copy, while the AED,
    // contract, date and cadeau are those of the target. The dispatcher is left out because it
    // receives the paste below under its own call.
    const std::optional<qint64> id =
        a.ajouterBarretteJour(date, aed->id(), aed->contratActuel()->id(), copie->posteId(), debut, debut + longueur,
                              copie->coefficient(), TCadeau{a.cadeau(date)}, copie->remarque(),
                              THorsContrat{copie->horsContrat()}, TEnregistrementEdition::sansDispatcher());
    // The bar is read back by its id, as the dispatcher needs the object and the edit returns just
    // the id.
    const TBarrette *b = id ? virtual_renvoieBarrette(*id) : nullptr;
    if (b == nullptr)
        return false;
    if (dispatcher() != nullptr)
        dispatcher()->collerDepuisPPBarretteSemainier(*b, *aed,
                                                      anneeCourante().listeDesPostes().objetParId(b->posteId()));
    penseBeteModifiable().FIdDerniereBarretteAjoutee = *id;
    apresEdition();
    return true;
}

void TPlannerSemainier::ajouterMenuParDefaut(QMenu &aMenu)
{
    aMenu.addSeparator();
    menus().ajouterPartieParDefaut(aMenu);
    ajouterMenuQuelJour(aMenu);
}

void TPlannerSemainier::ajouterMenuParDefautAvecTitre(QMenu &aMenu)
{
    // The day entry is added only when the base reports that it built the default menu.
    if (menus().construireMenuParDefaut(aMenu))
        ajouterMenuQuelJour(aMenu);
}

} // namespace thrx
