/*
 * Builds the context menus of the weekly planning view and links their entries to
 * TActionsPlanningHebdomadaire or to the view itself. The construction methods take the view's
 * popup menu, empty it, add the sections that suit the clicked place and return it, and afficher
 * then shows it if it holds something. Entries carry ids and weekdays, and their triggers hold a
 * guarded pointer to the view, so nothing in a menu relies on the builder or on a bar still being
 * there. Lists of the whole team are filled when their submenu opens. The conditions tested here
 * decide what is offered; the actions test again when they run.
 */
#include "src/planner/planning/MenusPlanningHebdomadaire.h"

#include "src/classes/calculs/RoutinesZX81Planning.h"
#include "src/classes/parametres/ParametresApplicationCommunPlanningHebdomadaireSemainier.h"
#include "src/classes/readWrite/AnneeScolaire.h"
#include "src/classes/readWrite/Barrette.h"
#include "src/classes/readWrite/ConfigurationPlanningHebdomadaire.h"
#include "src/classes/readWrite/FiltreBarrette.h"
#include "src/classes/readWrite/PlageHoraireQuotidienne.h"
#include "src/classes/readWrite/PlanningHebdomadaire.h"
#include "src/classes/readWrite/listes/ListeBarrettesPlanningHebdomadaire.h"
#include "src/interface/RoutinesFormulaires.h"
#include "src/planner/base/GlyphesPlanner.h"
#include "src/planner/base/MenusPlannerRacine.h"
#include "src/planner/planning/ActionsPlanningHebdomadaire.h"
#include "src/planner/planning/PlannerPlanningHebdomadaire.h"

#include "zk/src/FormatFrancais.h"
#include "zk/src/Routines.h"
#include "zk/src/classes/TJoursAssistant.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QPointer>

#include <algorithm>

namespace thrx {

using widgets::PlannerCell;
using widgets::PlannerItem;

namespace {

// A trigger that finds the view again: the menu item may outlive the builder.
template <typename F>
std::function<void(const QAction &)> rappel(TPlannerPlanningHebdomadaire &aVue, F aF)
{
    QPointer<TPlannerPlanningHebdomadaire> p(&aVue);
    // The guarded pointer and aF are captured by value. If the view has been destroyed in the
    // meantime, p is null and the click does nothing. The numbers attached to the entry are read
    // at the click, which is why the callers can attach them after creating the action.
    return [p, aF](const QAction &aAction) {
        if (p)
            aF(*p, TTagMenu::depuis(aAction), aAction);
    };
}

// Used where the day begins a caption; jourMinuscule gives the form that goes inside a sentence.
QString jourLong(zk::TJours aJour)
{
    return zk::TJoursAssistant::renvoieJour(aJour, true);
}

QString jourMinuscule(zk::TJours aJour)
{
    return zk::TJoursAssistant::renvoieJour(aJour, false);
}

// A submenu made apart: kept in its owner when it holds something other than separators.
bool garde(QMenu &aOwner, QMenu *aSous)
{
    const QList<QAction *> actions = aSous->actions();
    // all_of is true for an empty list, so a submenu without any action is dropped like one that
    // holds just separators.
    if (std::ranges::all_of(actions, [](QAction *a) { return a->isSeparator(); })) {
        // After a false answer the pointer is dead and the caller must not use it again. After a
        // true one, addMenu has not taken ownership: the parent given when the submenu was created
        // is what frees it.
        delete aSous;
        return false;
    }
    aOwner.addMenu(aSous);
    return true;
}

} // namespace

QString libelleNombreNuitsAED(int aNombre)
{
    // Zero has its own wording, without a number. From 1 upwards, zk::nombreEtNom receives both
    // the singular and the plural.
    if (aNombre <= 0)
        return QStringLiteral("aucune nuit");
    return zk::nombreEtNom(aNombre, QStringLiteral("nuit"), QStringLiteral("nuits"));
}

// Keeps nothing but references to the view, so building one is cheap. The lists filled on opening
// make a new builder from their guarded pointer instead of keeping this one alive.
TMenusPlanningHebdomadaire::TMenusPlanningHebdomadaire(TPlannerPlanningHebdomadaire &aVue) : FVue(aVue), FInterne(aVue)
{
}

void TMenusPlanningHebdomadaire::afficher(QMenu *aMenu)
{
    // An empty menu is how the construction methods say that there is nothing to offer, so it is
    // not shown. popup returns at once, without waiting for a choice.
    if (aMenu && !aMenu->isEmpty())
        aMenu->popup(QCursor::pos());
}

// Minutes of work of the AED on that day, weighted by the bars' coefficients when the setting asks
// for it, and 0 without an active planning. The menus use it both in captions and to decide which
// entries make sense.
int TMenusPlanningHebdomadaire::tempsJour(qint64 aIdAED, zk::TJours aJour) const
{
    const TPlanningHebdomadaire *planning = FVue.renvoiePlanningHebdomadaireActif();
    return planning ? tempsTravailJournalierPlanning(
                          *planning, aJour, TTempsUtilise{FVue.renvoieParametres().utiliserBarrettesCoefficientees()},
                          aIdAED)
                    : 0;
}

// The same figure for the whole week. The job sheet entry doesn't use it: it calls the variant
// that counts the nights as well.
int TMenusPlanningHebdomadaire::tempsSemaine(qint64 aIdAED) const
{
    const TPlanningHebdomadaire *planning = FVue.renvoiePlanningHebdomadaireActif();
    return planning ? tempsTravailHebdomadairePlanning(
                          *planning, TTempsUtilise{FVue.renvoieParametres().utiliserBarrettesCoefficientees()}, aIdAED)
                    : 0;
}

// Common end of the menus, called once the specific sections are in place so that the general
// commands and the choice of the day come last.
void TMenusPlanningHebdomadaire::terminerMenu(QMenu &aMenu) const
{
    FVue.menus().ajouterPartieParDefaut(aMenu);
    ajouterMenuQuelJour(aMenu);
}

// ---------------------------------------------------------------- the menus

QMenu *TMenusPlanningHebdomadaire::construireMenuParDefaut() const
{
    QMenu *menu = FVue.popupMenu();
    // The choice of the day is added only when the base answers that it has built its part;
    // otherwise the menu is returned as the base left it.
    if (FVue.menus().construireMenuParDefaut(*menu))
        ajouterMenuQuelJour(*menu);
    return menu;
}

QMenu *TMenusPlanningHebdomadaire::construireMenuLigneEffectifs() const
{
    QMenu *menu = FVue.popupMenu();
    FVue.menus().ajouterMenuLigneEffectifs(*menu);
    terminerMenu(*menu);
    return menu;
}

QMenu *TMenusPlanningHebdomadaire::construireMenuBarrette(PlannerItem &aItem) const
{
    QMenu *menu = FVue.popupMenu();
    const TMenusPlannerRacine &base = FVue.menus();
    // The item is remembered before the entries are added, because some of them, such as the
    // deletion, are created without being given the bar.
    FInterne.retenirBarretteMenu(aItem);
    const TBarrette *b = FVue.virtual_renvoieBarrette(aItem.tag());
    // This first title also empties the popup menu, which may still hold the entries of its
    // previous use.
    base.ajouterTitreMenu(*menu, QStringLiteral("<<< Actions spécifiques à cette barrette >>>"), TSeparateurTitre::avec,
                          TViderMenu::oui);
    // The title is already in the menu, so it has to be cleared for afficher to see an empty menu.
    if (b == nullptr) {
        menu->clear();
        return menu;
    }
    const TSurveillant *aed = FVue.anneeCourante().equipe().objetParId(b->AEDid());
    const TParametresApplicationCommunPlanningHebdomadaireSemainier &page = FVue.renvoieParametres();
    const TPlageHoraireQuotidienne *plage = FInterne.plageHoraire(b->jour());
    // A viewer gets none of the commands that change the bar, but keeps the sections that follow.
    if (!FVue.visionneuse()) {
        base.ajouterMenuPoste(*menu, *b);
        if (page.utiliserBarrettesCoefficientees() && page.inclureModifierCoefficientDansPopup())
            base.ajouterMenuCoefficient(*menu, *b);
        // Enlarging and reducing need the limits of the day's range, so a day without one doesn't
        // get them.
        if (plage)
            base.ajouterMenuAgrandirReduire(*menu, *b, *plage);
        base.ajouterMenuCopier(*menu, *b);
        if (page.inclureSupprimerBarretteDansPopup())
            base.ajouterMenuSupprimerBarrette(*menu);
        if (page.inclureUndoDansPopup())
            base.ajouterMenuAnnuler(*menu);
        if (plage)
            ajouterActionsComplementairesPlanning(*menu, *b);
    }
    menu->addSeparator();
    // The bar's AED id may match nobody in the team; the section about the AED and the day is then
    // left out and the rest of the menu remains.
    if (aed)
        ajouterMenusAEDJour(*menu, *aed, false, b->jour());
    terminerMenu(*menu);
    return menu;
}

void TMenusPlanningHebdomadaire::completerMenuCelluleVide(QMenu &aMenu, PlannerCell aCellule, const TSurveillant &aAED,
                                                          zk::TJours aJour) const
{
    if (!FVue.visionneuse()) {
        QPointer<TPlannerPlanningHebdomadaire> p(&FVue);
        // The paste receives the centre of the cell, not the position of the mouse. collerBarrette
        // turns this point back into a cell, and the centre can't fall on the border between two
        // cells.
        const QRectF r = FVue.plannerGeometry().cellRect(aCellule);
        FVue.menus().ajouterMenuColler(aMenu, r.center().toPoint(), TJDate::Create(aJour), aAED.id(),
                                       [p](const TMenuInfos &aInfos) {
                                           if (p)
                                               TActionsPlanningHebdomadaire(*p).collerBarrette(aInfos);
                                       });
        aMenu.addSeparator();
    }
    // The mode is not that of a header, so the commands on nights go into a submenu of their own.
    ajouterMenusAEDJour(aMenu, aAED, false, aJour);
    terminerMenu(aMenu);
}

QMenu *TMenusPlanningHebdomadaire::construireMenuNuit(qint64 aIdAED, zk::TJours aJour) const
{
    QMenu *menu = FVue.popupMenu();
    FVue.menus().ajouterTitreMenu(*menu, QString(), TSeparateurTitre::sans, TViderMenu::oui);
    menu->clear();
    const TSurveillant *aed = FVue.anneeCourante().equipe().objetParId(aIdAED);
    // Returns the emptied menu, which afficher doesn't show: a viewer can't place anyone, and an
    // unknown AED leaves nothing to place.
    if (FVue.visionneuse() || aed == nullptr)
        return menu;
    ajouterMenuPositionnerSurNuit(*menu, false, *aed, aJour);
    terminerMenu(*menu);
    return menu;
}

QMenu *TMenusPlanningHebdomadaire::construireMenuPositionAED(int aPosition) const
{
    QMenu *menu = FVue.popupMenu();
    FVue.menus().ajouterTitreMenu(*menu, QString(), TSeparateurTitre::sans, TViderMenu::oui);
    menu->clear();
    // The position is checked against the number of positions before it is used, and a position
    // outside gives a null AED, hence an empty menu.
    const TSurveillant *aed =
        aPosition >= 0 && aPosition < FVue.nombreIdentifiantsPositions() ? FVue.renvoieSurveillant(aPosition) : nullptr;
    if (aed == nullptr)
        return menu;
    // The menu was emptied above, so this title is added without clearing.
    FVue.menus().ajouterTitreMenu(*menu, QStringLiteral("<<< Actions spécifiques aux AED >>>"), TSeparateurTitre::avec,
                                  TViderMenu::non);
    ajouterMenusAEDJour(*menu, *aed, true, static_cast<zk::TJours>(FVue.jourPosition(aPosition)));
    terminerMenu(*menu);
    return menu;
}

QMenu *TMenusPlanningHebdomadaire::construireMenuItemVuePostes(PlannerItem &aItem) const
{
    QMenu *menu = FVue.popupMenu();
    FVue.menus().ajouterTitreMenu(*menu, QString(), TSeparateurTitre::sans, TViderMenu::oui);
    menu->clear();
    // The evening and the morning of a night have no entry in this menu.
    if (aItem.tag() == TPlannerRacine::TAG_DEBUT_NUIT || aItem.tag() == TPlannerRacine::TAG_FIN_NUIT)
        return menu;
    FVue.menus().ajouterTitreMenu(*menu,
                                  QStringLiteral("<<< Actions spécifiques à la vue par postes \"Vie Scolaire\" >>>"),
                                  TSeparateurTitre::avec, TViderMenu::non);
    const TBarrette *b = FVue.virtual_renvoieBarrette(aItem.tag());
    const TSurveillant *aed = b ? FVue.anneeCourante().equipe().objetParId(b->AEDid()) : nullptr;
    if (aed) {
        // The item becomes the active one only if its bar leads to a known AED, at the same time
        // as the entry about that AED is offered.
        FVue.setActiveItem(&aItem);
        QAction *a = FVue.menus().ajouterAction(
            *menu, QStringLiteral("Afficher la fiche de poste de \"%1\"").arg(FInterne.renvoieNomAED(*aed)),
            rappel(FVue,
                   [](TPlannerPlanningHebdomadaire &v, TTagMenu t, const QAction &) { v.ouvrirFichePosteAED(t.tag); }));
        TTagMenu::attache(*a, aed->id());
        a->setIcon(imageMenu(24));
    }
    terminerMenu(*menu);
    return menu;
}

// ---------------------------------------------------------------- AED and day sections

void TMenusPlanningHebdomadaire::ajouterMenusAEDJour(QMenu &aMenu, const TSurveillant &aAED, bool aModeEntete,
                                                     zk::TJours aJour) const
{
    // Serves headers as well as bars and cells. On a header, the nights come first and directly in
    // the menu; elsewhere they come after the day and service submenus, inside a submenu. In both
    // cases the separator is added only if the nights gave something.
    const TMenusPlannerRacine &base = FVue.menus();
    auto *service =
        new QMenu(libelleMenu(QStringLiteral("Actions qui concernent le %1 %2")
                                  .arg(FVue.renvoieLibellePlanning(), zk::complementDe(FInterne.renvoieNomAED(aAED)))),
                  &aMenu);
    service->setIcon(imageMenu(121));
    auto *jour = new QMenu(QStringLiteral("Actions qui concernent les %1 du %2")
                               .arg(FVue.renvoieLibelleBarrettesPlanner(), jourMinuscule(aJour)),
                           &aMenu);
    jour->setIcon(imageMenu(122));
    if (!FVue.visionneuse()) {
        if (aModeEntete && ajouterMenusNuits(aMenu, aAED, false, aJour))
            aMenu.addSeparator();
        ajouterMenuCopierBarrettesJour(*jour, aJour);
        garde(aMenu, jour);
        // garde has either attached the submenu or deleted it. Setting the pointer to null keeps
        // the delete at the end of the method from touching it again; the same goes for service.
        jour = nullptr;
        ajouterMenusServiceAED(*service, aJour, aAED);
        garde(aMenu, service);
        service = nullptr;
        if (aModeEntete)
            aMenu.addSeparator();
        if (!aModeEntete && ajouterMenusNuits(aMenu, aAED, true, aJour))
            aMenu.addSeparator();
        base.ajouterMenuCommandesSuppression(aMenu, &aAED, aJour);
        aMenu.addSeparator();
    }
    // These act in a viewer, where neither submenu was handed to garde. In the other case both
    // pointers are null and delete does nothing.
    delete jour;
    delete service;
    // Offered in a viewer too, since it changes nothing in the planning.
    ajouterMenuFichePosteAED(aMenu, aAED);
}

bool TMenusPlanningHebdomadaire::ajouterMenuCopierBarrettesJour(QMenu &aJour, zk::TJours aJourSource) const
{
    const TListeBarrettesPlanningHebdomadaire *liste = FInterne.listeBarrettes();
    if (liste == nullptr)
        return false;
    const int n = liste->renvoieNombreBarrettes(TFiltreBarrette::jour(aJourSource, TSensCritere::egal));
    // One bar alone gets no submenu here: its own menu already offers the copy to another day.
    if (n <= 1)
        return false;
    QMenu *sous = aJour.addMenu(QStringLiteral("Copier, si c'est possible, les %1 %2 du %3 vers")
                                    .arg(n)
                                    .arg(FVue.renvoieLibelleBarrette(n), jourMinuscule(aJourSource)));
    sous->setIcon(imageMenu(54));
    const TMenusPlannerRacine &base = FVue.menus();
    const TOrganisationSemaine &organisation = FVue.anneeCourante().organisationHebdomadaire();
    for (int i = 0; i < organisation.renvoieNombreDeJoursActifs(); ++i) {
        const zk::TJours cible = organisation.renvoieJourActif(i);
        // All active days are listed, in the order of the week's organisation. The source day and
        // the days without a range are greyed, so the list keeps the same shape whatever the day
        // clicked.
        QAction *a = base.ajouterAction(*sous, jourLong(cible),
                                        rappel(FVue,
                                               [](TPlannerPlanningHebdomadaire &v, TTagMenu t, const QAction &) {
                                                   TActionsPlanningHebdomadaire(v).copierBarrettesJourVersJour(
                                                       static_cast<zk::TJours>(t.aide), static_cast<zk::TJours>(t.tag));
                                               }),
                                        cible != aJourSource && FInterne.plageHoraire(cible) != nullptr);
        // The target is the tag and the source the second number; the trigger reads them back in
        // the opposite order, since copierBarrettesJourVersJour takes the source first.
        TTagMenu::attache(*a, ordinal(cible), ordinal(aJourSource));
        a->setIcon(imageMenu(27));
    }
    sous->addSeparator();
    QAction *a = base.ajouterAction(
        *sous, QStringLiteral("Tous les jours travaillés sauf %1").arg(jourMinuscule(aJourSource)),
        rappel(FVue, [](TPlannerPlanningHebdomadaire &v, TTagMenu t, const QAction &) {
            TActionsPlanningHebdomadaire(v).copierBarrettesJourVersAutresJours(static_cast<zk::TJours>(t.tag));
        }));
    // Here the tag is the source day, as there is no single target to keep.
    TTagMenu::attache(*a, ordinal(aJourSource));
    a->setIcon(imageMenu(28));
    return true;
}

bool TMenusPlanningHebdomadaire::ajouterMenusServiceAED(QMenu &aService, zk::TJours aJour,
                                                        const TSurveillant &aAED) const
{
    const TMenusPlannerRacine &base = FVue.menus();
    const TEquipe &equipe = FVue.anneeCourante().equipe();
    const QString nom = FInterne.renvoieNomAED(aAED);
    const QString planning = FVue.renvoieLibellePlanning();
    const QString jourMin = jourMinuscule(aJour);
    // The colleagues are gathered once, without the AED itself, to find out below whether a
    // replacement has any candidate.
    QList<const TSurveillant *> autres;
    for (qint64 id : equipe.renvoieListeIdentifiantsTriee(TTriAED{FVue.renvoieParametres().afficherDiminutifs()},
                                                          TSelectionAED::tous))
        if (id != aAED.id())
            if (const TSurveillant *s = equipe.objetParId(id))
                autres.append(s);
    const int jourA = tempsJour(aAED.id(), aJour), semaineA = tempsSemaine(aAED.id());
    bool ajoute = false;
    // Each list holds the whole team: filled when it opens.
    auto liste = [&](QMenu &aDans, TEchangeServices aEchange, TPorteeServices aPortee) {
        // The function given to remplirALaDemande runs when the submenu opens, perhaps after this
        // builder and the aAED reference are gone. It therefore captures the id and the guarded
        // pointer by value and builds a new builder. Capturing this or aAED would leave dangling
        // references.
        QPointer<TPlannerPlanningHebdomadaire> p(&FVue);
        const qint64 id = aAED.id();
        TMenusPlannerRacine::remplirALaDemande(aDans, [p, id, aJour, aEchange, aPortee](QMenu &aItems) {
            if (p)
                TMenusPlanningHebdomadaire(*p).ajouterItemsService(aItems, id, aJour, aEchange, aPortee);
        });
    };
    // 1. Exchange.
    if (jourA > 0 || semaineA > 0) {
        QMenu *perm = aService.addMenu(
            imageMenu(26), libelleMenu(QStringLiteral("Permuter le %1 %2").arg(planning, zk::complementDe(nom))));
        QMenu *du = perm->addMenu(imageMenu(27), QStringLiteral("Du %1 avec celui de").arg(jourMin));
        // An AED with 600 minutes in the week but none on Monday gets the exchange submenu, with
        // Monday's part greyed and the week's part enabled.
        du->setEnabled(jourA > 0);
        liste(*du, TEchangeServices::permuter, TPorteeServices::jour);
        QMenu *sem = perm->addMenu(imageMenu(28), QStringLiteral("De la semaine avec celui de"));
        sem->setEnabled(semaineA > 0);
        liste(*sem, TEchangeServices::permuter, TPorteeServices::semaine);
        ajoute = true;
    }
    // 2. Replacement: only by an AED with service.
    const bool avecJour =
        std::ranges::any_of(autres, [&](const TSurveillant *s) { return tempsJour(s->id(), aJour) > 0; });
    const bool avecSemaine =
        std::ranges::any_of(autres, [&](const TSurveillant *s) { return tempsSemaine(s->id()) > 0; });
    // A part that no colleague could fill is left out, whereas the exchange above greys it. What
    // counts is the time of the others, so the replacement is offered even to an AED who has no
    // service.
    if (avecJour || avecSemaine) {
        QMenu *remp = aService.addMenu(
            imageMenu(119), libelleMenu(QStringLiteral("Remplacer le %1 %2").arg(planning, zk::complementDe(nom))));
        if (avecJour)
            liste(*remp->addMenu(imageMenu(27), QStringLiteral("Du %1 par celui de").arg(jourMin)),
                  TEchangeServices::remplacer, TPorteeServices::jour);
        if (avecSemaine)
            liste(*remp->addMenu(imageMenu(28), QStringLiteral("De la semaine par celui de")),
                  TEchangeServices::remplacer, TPorteeServices::semaine);
        ajoute = true;
    }
    // 3. Copy of the AED's day to other days.
    if (jourA >= 1) {
        QMenu *copie = aService.addMenu(
            imageMenu(56),
            libelleMenu(
                QStringLiteral("Copier le %1 %2 du %3 vers ...").arg(planning, zk::complementDe(nom), jourMin)));
        const TOrganisationSemaine &organisation = FVue.anneeCourante().organisationHebdomadaire();
        for (int i = 0; i < organisation.renvoieNombreDeJoursActifs(); ++i) {
            const zk::TJours cible = organisation.renvoieJourActif(i);
            QAction *a = base.ajouterAction(*copie, jourLong(cible),
                                            rappel(FVue,
                                                   [](TPlannerPlanningHebdomadaire &v, TTagMenu, const QAction &a) {
                                                       if (const std::optional<TMenuInfos> i = TMenuInfos::depuis(a))
                                                           TActionsPlanningHebdomadaire(v).copierServiceAEDVersJour(
                                                               i->aedID(), static_cast<zk::TJours>(i->id()),
                                                               i->jDate().renvoieJour());
                                                   }),
                                            cible != aJour && FInterne.plageHoraire(cible) != nullptr);
            // Three values have to travel with the entry, one more than TTagMenu::attache takes
            // here. The target day is stored as the date, the AED as itself and the source day as
            // the id; the trigger must read them back the same way.
            TMenuInfos::pourBarretteAED(TJDate::Create(cible), aAED.id(), ordinal(aJour)).attache(*a);
            a->setIcon(imageMenu(27));
        }
        copie->addSeparator();
        QAction *a = base.ajouterAction(*copie, QStringLiteral("Tous les jours ci-dessus"),
                                        rappel(FVue, [](TPlannerPlanningHebdomadaire &v, TTagMenu t, const QAction &) {
                                            TActionsPlanningHebdomadaire(v).copierServiceAEDVersAutresJours(
                                                t.aide, static_cast<zk::TJours>(t.tag));
                                        }));
        // Two values are enough here: the source day as tag and the AED as second number.
        TTagMenu::attache(*a, ordinal(aJour), aAED.id());
        a->setIcon(imageMenu(28));
        ajoute = true;
    }
    // Tells whether at least one of the three sections was added.
    return ajoute;
}

void TMenusPlanningHebdomadaire::ajouterItemsService(QMenu &aDans, qint64 aIdAED, zk::TJours aJour,
                                                     TEchangeServices aEchange, TPorteeServices aPortee) const
{
    // Fills one list of colleagues for any of the four combinations of exchange or replacement,
    // and day or week. It runs when the list opens, so the times shown are those of that moment.
    const bool remplacer = aEchange == TEchangeServices::remplacer;
    const bool semaine = aPortee == TPorteeServices::semaine;
    const TMenusPlannerRacine &base = FVue.menus();
    const TEquipe &equipe = FVue.anneeCourante().equipe();
    const QString jourMin = jourMinuscule(aJour);
    for (qint64 id : equipe.renvoieListeIdentifiantsTriee(TTriAED{FVue.renvoieParametres().afficherDiminutifs()},
                                                          TSelectionAED::tous)) {
        const TSurveillant *s = equipe.objetParId(id);
        if (s == nullptr || id == aIdAED)
            continue;
        // The time belongs to the colleague listed, not to the AED whose menu is open, and covers
        // the day or the week according to the scope.
        const int t = semaine ? tempsSemaine(id) : tempsJour(id, aJour);
        const QString n = FInterne.renvoieNomAED(*s);
        const QString temps = zk::formateMinutes(t, false);
        // The exchange of a day names the day; the other captions give the time only.
        const bool avecJour = !semaine && !remplacer;
        // A colleague without service on Monday reads "(aucun service lundi)" in the day's
        // exchange, and "(aucun service)" in the other three lists. The wording for no time avoids
        // showing a duration of zero.
        const QString texte = t > 0 ? (avecJour ? QStringLiteral("%1 (%2 %3)").arg(n, temps, jourMin)
                                                : QStringLiteral("%1 (%2)").arg(n, temps))
                                    : (avecJour ? QStringLiteral("%1 (aucun service %2)").arg(n, jourMin)
                                                : QStringLiteral("%1 (aucun service)").arg(n));
        // An inactive colleague can't be chosen. One without service can still be exchanged with,
        // since they then receive the other's bars, but has nothing to offer for a replacement.
        const bool actif = s->actif() && (!remplacer || t > 0);
        if (semaine) {
            QAction *a = base.ajouterAction(
                aDans, texte,
                rappel(FVue,
                       [remplacer](TPlannerPlanningHebdomadaire &v, TTagMenu t, const QAction &) {
                           TActionsPlanningHebdomadaire(v).echangerServices(t.aide, t.tag, std::nullopt, remplacer);
                       }),
                actif);
            // For the week, two ids are enough: the colleague as tag and the AED of the menu as
            // second number, which the trigger passes first, as aA.
            TTagMenu::attache(*a, id, aIdAED);
            continue;
        }
        QAction *a =
            base.ajouterAction(aDans, texte,
                               rappel(FVue,
                                      [remplacer](TPlannerPlanningHebdomadaire &v, TTagMenu, const QAction &a) {
                                          if (const std::optional<TMenuInfos> i = TMenuInfos::depuis(a))
                                              TActionsPlanningHebdomadaire(v).echangerServices(
                                                  i->aedID(), i->id(), i->jDate().renvoieJour(), remplacer);
                                      }),
                               actif);
        // For one day, the weekday has to travel as well, so the entry carries a TMenuInfos. The
        // AED of the menu must stay in the AED field and the colleague in the id: a replacement
        // erases the first of the two.
        TMenuInfos::pourBarretteAED(TJDate::Create(aJour), aIdAED, id).attache(*a);
    }
}

void TMenusPlanningHebdomadaire::ajouterActionsComplementairesPlanning(QMenu &aMenu, const TBarrette &aBarrette) const
{
    const TMenusPlannerRacine &base = FVue.menus();
    const TListeBarrettesPlanningHebdomadaire *liste = FInterne.listeBarrettes();
    const TPlageHoraireQuotidienne *plage = FInterne.plageHoraire(aBarrette.jour());
    if (liste == nullptr || plage == nullptr)
        return;
    // The submenu comes from the base and the entries below are added to it.
    QMenu *sous = base.ajouterMenuActionsComplementaires(aMenu, aBarrette, *plage);
    const TOrganisationSemaine &organisation = FVue.anneeCourante().organisationHebdomadaire();
    const bool horizontal = FVue.affichageHorizontal();
    // The active weekdays where the bar can go; a day without a range takes nothing.
    std::vector<std::pair<zk::TJours, bool>> jours;
    int k = 0;
    for (int i = 0; i < organisation.renvoieNombreDeJoursActifs(); ++i) {
        const zk::TJours j = organisation.renvoieJourActif(i);
        const TPlageHoraireQuotidienne *p = FInterne.plageHoraire(j);
        const bool possible = j != aBarrette.jour() && p != nullptr && liste->copiePossible(aBarrette, j, *p);
        // Counts the days that accept the bar. For a bar on Monday in a week of five active days
        // where two others refuse it, k is 2: both submenus are enabled, and so is the copy to all
        // days. The refused days are kept in the list, with false, to be shown greyed.
        k += possible ? 1 : 0;
        jours.emplace_back(j, possible);
    }
    // The triggers capture this id and not aBarrette, because the bar may be gone or changed when
    // the click comes.
    const qint64 id = aBarrette.id();
    QMenu *copier = sous->addMenu(imageMenu(46), QStringLiteral("Copier cette barrette vers ..."));
    QMenu *deplacer = sous->addMenu(QStringLiteral("Déplacer cette barrette vers ..."));
    // Without a day to go to, no image.
    if (k > 0)
        deplacer->setIcon(imageMenu(horizontal ? 23 : 37));
    copier->setEnabled(k > 0);
    deplacer->setEnabled(k > 0);
    // Without a possible day, the two submenus stay empty and greyed, and there is no point in
    // listing days that all refuse.
    if (k > 0) {
        for (const auto &[j, possible] : jours) {
            QAction *a = base.ajouterAction(*copier, jourLong(j),
                                            rappel(FVue,
                                                   [id](TPlannerPlanningHebdomadaire &v, TTagMenu t, const QAction &) {
                                                       TActionsPlanningHebdomadaire(v).copierBarretteVersJour(
                                                           id, static_cast<zk::TJours>(t.tag));
                                                   }),
                                            possible);
            TTagMenu::attache(*a, ordinal(j), id);
            a->setIcon(imageMenu(27));
            QAction *d = base.ajouterAction(*deplacer, jourLong(j),
                                            rappel(FVue,
                                                   [id](TPlannerPlanningHebdomadaire &v, TTagMenu t, const QAction &) {
                                                       TActionsPlanningHebdomadaire(v).deplacerBarretteVersJour(
                                                           id, static_cast<zk::TJours>(t.tag));
                                                   }),
                                            possible);
            TTagMenu::attache(*d, ordinal(j), id);
            d->setIcon(imageMenu(27));
        }
        // Only the copy has an entry for all days, since a moved bar ends on a single one. It
        // needs at least two possible days; with one, it would do the same as that day's entry.
        copier->addSeparator();
        QAction *tous = base.ajouterAction(
            *copier, QStringLiteral("Tous les jours ci-dessus"),
            rappel(FVue, [](TPlannerPlanningHebdomadaire &v, TTagMenu t,
                            const QAction &) { TActionsPlanningHebdomadaire(v).copierBarretteVersAutresJours(t.tag); }),
            k > 1);
        TTagMenu::attache(*tous, id);
        tous->setIcon(imageMenu(28));
    }
    // A new bar next to this one.
    const TActionsPlanningHebdomadaire actions(FVue);
    const int D = actions.dureeNouvelleBarrette();
    QMenu *ajouter = sous->addMenu(imageMenu(8), QStringLiteral("Ajouter une barrette"));
    bool unActif = false;
    for (const bool apres : {true, false}) {
        // Measured now to decide what is enabled. ajouterBarretteACote measures it again at the
        // click, so a menu left open can't impose an old length.
        const int libre = apres ? actions.tempsApres(id) : actions.tempsAvant(id);
        QMenu *cote = ajouter->addMenu(apres ? QStringLiteral("Juste après celle sélectionnée")
                                             : QStringLiteral("Juste avant celle sélectionnée"));
        cote->setIcon(imageMenu(apres ? (horizontal ? 49 : 51) : (horizontal ? 50 : 52)));
        bool actif = false;
        // Without a default length of at least one minute there is no "De %d mn".
        if (D >= 1) {
            QAction *a =
                base.ajouterAction(*cote, QStringLiteral("De %1 mn").arg(D),
                                   rappel(FVue,
                                          [apres](TPlannerPlanningHebdomadaire &v, TTagMenu t, const QAction &) {
                                              TActionsPlanningHebdomadaire(v).ajouterBarretteACote(t.tag, apres, false);
                                          }),
                                   libre >= D);
            TTagMenu::attache(*a, id);
            a->setIcon(imageMenu(47));
            actif = libre >= D;
        }
        // When the free time equals the default length, the two entries would add the same bar,
        // and this one is greyed. With D = 30, 45 free minutes enable both, 30 the first alone, 20
        // this one alone and 0 neither. With D = 0, the first entry doesn't exist and one free
        // minute is enough here.
        const bool toutActif = libre > 0 && libre != D;
        QAction *a =
            base.ajouterAction(*cote, QStringLiteral("En occupant tout le temps disponible"),
                               rappel(FVue,
                                      [apres](TPlannerPlanningHebdomadaire &v, TTagMenu t, const QAction &) {
                                          TActionsPlanningHebdomadaire(v).ajouterBarretteACote(t.tag, apres, true);
                                      }),
                               toutActif);
        TTagMenu::attache(*a, id);
        a->setIcon(imageMenu(horizontal ? 48 : 53));
        actif = actif || toutActif;
        // A side is greyed when neither of its entries can be used, and the parent submenu when
        // that is the case on both sides.
        cote->setEnabled(actif);
        unActif = unActif || actif;
    }
    ajouter->setEnabled(unActif);
}

// ---------------------------------------------------------------- nights

void TMenusPlanningHebdomadaire::ajouterMenuPositionnerSurNuit(QMenu &aOwner, bool aJourSeul, const TSurveillant &aAED,
                                                               zk::TJours aJour) const
{
    const TPlanningHebdomadaire *planning = FVue.renvoiePlanningHebdomadaireActif();
    const bool place = planning && planning->estPositionneSurNuit(aJour, aAED.id());
    // The short caption is for the submenu of nights, whose title already names the AED; the full
    // sentence stands alone in a menu.
    QAction *a = FVue.menus().ajouterAction(aOwner,
                                            aJourSeul ? jourLong(aJour)
                                                      : QStringLiteral("Positionner %1 sur la nuit du %2")
                                                            .arg(FInterne.renvoieNomAED(aAED), jourMinuscule(aJour)),
                                            rappel(FVue,
                                                   [](TPlannerPlanningHebdomadaire &v, TTagMenu t, const QAction &) {
                                                       TActionsPlanningHebdomadaire(v).positionnerSurNuit(
                                                           static_cast<zk::TJours>(t.aide), t.tag);
                                                   }),
                                            aAED.actif());
    a->setCheckable(true);
    // The mark shows the present state and the tag prepares the opposite one. If AED 12 is already
    // on the night, the entry is checked and carries -12, which positionnerSurNuit reads as a
    // removal.
    a->setChecked(place);
    // The click toggles: a negative id takes the AED off.
    TTagMenu::attache(*a, place ? -aAED.id() : aAED.id(), ordinal(aJour));
}

// Adds the night commands of one AED and tells whether there were any. The caller relies on the
// answer to add what follows, or to throw away the submenu it had prepared.
bool TMenusPlanningHebdomadaire::ajouterMenusNuitsAED(QMenu &aOwner, const TSurveillant &aAED, zk::TJours aJour) const
{
    const TPlanningHebdomadaire *planning = FVue.renvoiePlanningHebdomadaireActif();
    if (!FVue.unInternat() || planning == nullptr)
        return false;
    const TMenusPlannerRacine &base = FVue.menus();
    const TOrganisationSemaine &organisation = FVue.anneeCourante().organisationHebdomadaire();
    const QString nom = FInterne.renvoieNomAED(aAED);
    bool ajoute = false;
    // The direct entry concerns the day that was clicked, and exists only if the night of that day
    // is open for boarding.
    if (organisation.nuitInternat(aJour)) {
        ajouterMenuPositionnerSurNuit(aOwner, false, aAED, aJour);
        ajoute = true;
    }
    int nombreNuits = 0;
    // Counts the open nights of the week, which then serves as the maximum for one AED.
    for (int j = 0; j < 7; ++j)
        nombreNuits += organisation.nuitInternat(static_cast<zk::TJours>(j)) ? 1 : 0;
    const int nuitsAED = planning->renvoieNombreNuits(aAED.id());
    if (nombreNuits > 1) {
        QMenu *sous =
            aOwner.addMenu(imageMenu(12), libelleMenu(QStringLiteral("Positionner %1 sur la nuit du ...").arg(nom)));
        for (int j = 0; j < 7; ++j)
            if (organisation.nuitInternat(static_cast<zk::TJours>(j)))
                ajouterMenuPositionnerSurNuit(*sous, true, aAED, static_cast<zk::TJours>(j));
        sous->addSeparator();
        // With four open nights, an AED on none of them is offered the placement on all but no
        // deletion, one on two nights gets both entries, and one on all four gets the deletion
        // alone.
        if (nuitsAED < nombreNuits) {
            QAction *a =
                base.ajouterAction(*sous, QStringLiteral("Positionner %1 sur toutes les nuits").arg(nom),
                                   rappel(FVue,
                                          [](TPlannerPlanningHebdomadaire &v, TTagMenu t, const QAction &) {
                                              TActionsPlanningHebdomadaire(v).positionnerSurToutesLesNuits(t.tag);
                                          }),
                                   aAED.actif());
            TTagMenu::attache(*a, aAED.id());
            a->setIcon(imageMenu(15));
        }
        if (nuitsAED > 0) {
            QAction *a = base.ajouterAction(
                *sous,
                QStringLiteral("Supprimer %1 de l'AED %2")
                    .arg(nuitsAED == 1 ? QStringLiteral("la seule nuit") : QStringLiteral("les %1 nuits").arg(nuitsAED),
                         nom),
                rappel(FVue, [](TPlannerPlanningHebdomadaire &v, TTagMenu t, const QAction &) {
                    TActionsPlanningHebdomadaire(v).supprimerNuitsAED(t.tag);
                }));
            TTagMenu::attache(*a, aAED.id());
            a->setIcon(imageMenu(16));
        }
        ajoute = true;
    }
    // If nobody is placed on a night, an exchange could change nothing, so the submenu isn't
    // created.
    if (planning->renvoieNombreAEDPositionnesSurNuits() > 0) {
        QMenu *perm = aOwner.addMenu(
            imageMenu(19),
            libelleMenu(QStringLiteral("Permuter le planning de nuit %1 avec celui de").arg(zk::complementDe(nom))));
        perm->setEnabled(aAED.actif());
        // The whole team: filled when it opens.
        QPointer<TPlannerPlanningHebdomadaire> p(&FVue);
        const qint64 idAED = aAED.id();
        TMenusPlannerRacine::remplirALaDemande(*perm, [p, idAED, nom](QMenu &aDans) {
            // The planning is fetched again when the list opens: the pointer tested above is
            // deliberately not captured, because the active planning may have changed since. If
            // the view or its planning is gone, the list stays empty.
            const TPlanningHebdomadaire *planning = p ? p->renvoiePlanningHebdomadaireActif() : nullptr;
            if (planning == nullptr)
                return;
            const TMenusPlannerRacine &base = p->menus();
            const TEquipe &equipe = p->anneeCourante().equipe();
            for (qint64 id : equipe.renvoieListeIdentifiantsTriee(TTriAED{p->renvoieParametres().afficherDiminutifs()},
                                                                  TSelectionAED::tous)) {
                const TSurveillant *s = equipe.objetParId(id);
                if (s == nullptr)
                    continue;
                const QString autre = static_cast<const IVuePlanningHebdomadaire &>(*p).renvoieNomAED(*s);
                QAction *a = base.ajouterAction(
                    aDans,
                    QStringLiteral("%1 (%2)").arg(autre, libelleNombreNuitsAED(planning->renvoieNombreNuits(id))),
                    rappel(*p, [](TPlannerPlanningHebdomadaire &v, TTagMenu t,
                                  const QAction &) { TActionsPlanningHebdomadaire(v).permuterNuits(t.aide, t.tag); }),
                    autre != nom && s->actif());
                // The colleague is the tag and the AED of the menu the second number, in the order
                // that the trigger turns round for permuterNuits.
                TTagMenu::attache(*a, id, idAED);
                // The image follows the number of nights, 3 giving 70. The clamp keeps the index
                // between 67 and 74 whatever the count.
                a->setIcon(imageMenu(67 + std::clamp(planning->renvoieNombreNuits(id), 0, 7)));
            }
        });
        ajoute = true;
    }
    return ajoute;
}

bool TMenusPlanningHebdomadaire::ajouterMenusNuits(QMenu &aMenu, const TSurveillant &aAED, bool aDansSousMenu,
                                                   zk::TJours aJour) const
{
    // Either a submenu created here or the caller's own menu. The rest of the method fills it in
    // the same way, but must remember which one it is before deleting or attaching it.
    QMenu *cible =
        aDansSousMenu ? new QMenu(QStringLiteral("Actions qui concernent les nuits d'internat"), &aMenu) : &aMenu;
    if (aDansSousMenu)
        cible->setIcon(imageMenu(65));
    if (!ajouterMenusNuitsAED(*cible, aAED, aJour)) {
        // Only the submenu created above may be deleted: without this test, the caller's menu
        // would be destroyed in header mode.
        if (aDansSousMenu)
            delete cible;
        return false;
    }
    cible->addSeparator();
    // Filled when it opens, and so is each AED's part: each holds a whole team of exchanges.
    QMenu *chacun = cible->addMenu(imageMenu(64), QStringLiteral("Actions sur les nuits pour chaque AED de l'équipe"));
    QPointer<TPlannerPlanningHebdomadaire> p(&FVue);
    // Captures the day and the guarded pointer, not the aAED or aMenu references, since the
    // function runs after this method has returned.
    TMenusPlannerRacine::remplirALaDemande(*chacun, [p, aJour](QMenu &aDans) {
        if (!p)
            return;
        const TEquipe &equipe = p->anneeCourante().equipe();
        for (qint64 id : equipe.renvoieListeIdentifiantsTriee(TTriAED{p->renvoieParametres().afficherDiminutifs()},
                                                              TSelectionAED::tous))
            if (const TSurveillant *s = equipe.objetParId(id)) {
                QMenu *x =
                    aDans.addMenu(libelleMenu(static_cast<const IVuePlanningHebdomadaire &>(*p).renvoieNomAED(*s)));
                TMenusPlannerRacine::remplirALaDemande(*x, [p, id, aJour](QMenu &aPartie) {
                    // The view and the AED are looked up again, because this part opens later than
                    // the list that holds it and the team may have changed in between.
                    const TSurveillant *aed = p ? p->anneeCourante().equipe().objetParId(id) : nullptr;
                    if (aed)
                        TMenusPlanningHebdomadaire(*p).ajouterMenusNuitsAED(aPartie, *aed, aJour);
                });
            }
    });
    ajouterMenuSuppressionsNuits(*cible);
    // The submenu is attached last, once it is known to hold something. In header mode the entries
    // are already in aMenu.
    if (aDansSousMenu)
        aMenu.addMenu(cible);
    return true;
}

void TMenusPlanningHebdomadaire::ajouterMenuSuppressionsNuits(QMenu &aMenu) const
{
    const TPlanningHebdomadaire *planning = FVue.renvoiePlanningHebdomadaireActif();
    if (planning == nullptr)
        return;
    const TMenusPlannerRacine &base = FVue.menus();
    const TEquipe &equipe = FVue.anneeCourante().equipe();
    const TOrganisationSemaine &organisation = FVue.anneeCourante().organisationHebdomadaire();
    const zk::TListeIdentifiants ids = equipe.renvoieListeIdentifiantsTriee(
        TTriAED{FVue.renvoieParametres().afficherDiminutifs()}, TSelectionAED::tous);
    // The submenus are created apart, with a parent but not yet shown in it, because their content
    // is not known before the loops have run. garde then attaches those that have entries and
    // deletes the others.
    auto *sous = new QMenu(QStringLiteral("Toutes les commandes de suppression des nuits"), &aMenu);
    auto *parAED = new QMenu(QStringLiteral("Supprimer toutes les nuits de l'AED ..."), sous);
    auto *saufAED =
        new QMenu(QStringLiteral("Supprimer tous les AED de toutes les nuits sauf celles de l'AED ..."), sous);
    sous->setIcon(imageMenu(16));
    parAED->setIcon(imageMenu(65));
    saufAED->setIcon(imageMenu(107));
    for (qint64 id : ids) {
        const TSurveillant *s = equipe.objetParId(id);
        // An AED without nights appears in neither list: there is nothing to delete for them, and
        // keeping just theirs would empty every night, for which there is a separate command.
        const int n = s ? planning->renvoieNombreNuits(id) : 0;
        if (n <= 0)
            continue;
        const QString nom = FInterne.renvoieNomAED(*s);
        QAction *a =
            base.ajouterAction(*parAED,
                               n == 1 ? QStringLiteral("%1 (une seule nuit à supprimer)").arg(nom)
                                      : QStringLiteral("%1 (%2 nuits à supprimer)").arg(nom, QString::number(n)),
                               rappel(FVue, [](TPlannerPlanningHebdomadaire &v, TTagMenu t, const QAction &) {
                                   TActionsPlanningHebdomadaire(v).supprimerNuitsAED(t.tag);
                               }));
        TTagMenu::attache(*a, id);
        a->setIcon(imageMenu(65));
        QAction *b =
            base.ajouterAction(*saufAED,
                               n == 1 ? QStringLiteral("%1 (qui garde sa nuit)").arg(nom)
                                      : QStringLiteral("%1 (qui garde ses %2 nuits)").arg(nom, QString::number(n)),
                               rappel(FVue, [](TPlannerPlanningHebdomadaire &v, TTagMenu t, const QAction &) {
                                   TActionsPlanningHebdomadaire(v).supprimerNuitsSaufAED(t.tag);
                               }));
        TTagMenu::attache(*b, id);
    }
    auto *parNuit = new QMenu(QStringLiteral("Supprimer tous les AED de la nuit du ..."), sous);
    auto *saufNuit = new QMenu(QStringLiteral("Supprimer tous les AED de toutes les nuits sauf la nuit du ..."), sous);
    parNuit->setIcon(imageMenu(66));
    saufNuit->setIcon(imageMenu(88));
    for (int j = 0; j < 7; ++j) {
        const auto jour = static_cast<zk::TJours>(j);
        // A night that isn't open counts as 0, whatever is recorded for it, and is left out like
        // an empty one.
        const int n = organisation.nuitInternat(jour) ? planning->renvoieNombreAEDPositionnesNuit(jour) : 0;
        if (n <= 0)
            continue;
        QAction *a =
            base.ajouterAction(*parNuit,
                               n == 1 ? QStringLiteral("%1 (1 AED à dépositionner)").arg(jourLong(jour))
                                      : QStringLiteral("%1 (%2 AED à dépositionner)").arg(jourLong(jour)).arg(n),
                               rappel(FVue, [](TPlannerPlanningHebdomadaire &v, TTagMenu t, const QAction &) {
                                   TActionsPlanningHebdomadaire(v).supprimerAEDNuit(static_cast<zk::TJours>(t.tag));
                               }));
        // The loop index is the number of the weekday itself, and the triggers cast it back to
        // zk::TJours.
        TTagMenu::attache(*a, j);
        QAction *b = base.ajouterAction(*saufNuit, QStringLiteral("%1 (%2 AED à conserver)").arg(jourLong(jour)).arg(n),
                                        rappel(FVue, [](TPlannerPlanningHebdomadaire &v, TTagMenu t, const QAction &) {
                                            TActionsPlanningHebdomadaire(v).supprimerNuitsSaufJour(
                                                static_cast<zk::TJours>(t.tag));
                                        }));
        TTagMenu::attache(*b, j);
    }
    // The order of these calls is the order on screen, whatever the order of creation. A submenu
    // without entries is deleted here, so its pointer must not be used below.
    garde(*sous, parAED);
    garde(*sous, parNuit);
    garde(*sous, saufNuit);
    garde(*sous, saufAED);
    base.ajouterMenuSupprimerToutesLesNuits(*sous);
    // Comes after the base's command has been added, so that the submenu is judged on its full
    // content.
    garde(aMenu, sous);
}

void TMenusPlanningHebdomadaire::ajouterMenuFichePosteAED(QMenu &aMenu, const TSurveillant &aAED) const
{
    const TPlanningHebdomadaire *planning = FVue.renvoiePlanningHebdomadaireActif();
    // Counts the nights when there is a boarding school, so an AED who works nights without a
    // single day bar still has an entry they can use. With a total of 0, or without a planning,
    // the entry is greyed.
    const int temps = planning
                          ? tempsTravailHebdomadaireAvecNuitsPlanning(
                                *planning, TTempsUtilise{FVue.renvoieParametres().utiliserBarrettesCoefficientees()},
                                FVue.unInternat(), aAED.id(), FVue.anneeCourante().parametresMetier())
                          : 0;
    // The job sheet itself comes with the planning's management actions.
    QAction *a = FVue.menus().ajouterAction(
        aMenu, QStringLiteral("Afficher la fiche de poste de l'AED \"%1\"").arg(FInterne.renvoieNomAED(aAED)),
        rappel(FVue,
               [](TPlannerPlanningHebdomadaire &v, TTagMenu t, const QAction &) { v.ouvrirFichePosteAED(t.tag); }),
        temps > 0);
    TTagMenu::attache(*a, aAED.id());
    a->setIcon(imageMenu(24));
}

void TMenusPlanningHebdomadaire::ajouterMenuQuelJour(QMenu &aMenu) const
{
    const TConfigurationPlanningHebdomadaire *c = FInterne.configurationActive();
    // Depends on a setting, and also on the configuration that says which day is displayed.
    if (!FVue.renvoieParametres().afficherSousMenuQuelJour() || c == nullptr)
        return;
    // Read with ordinal(j), so the seven keys must stay in the order of the zk::TJours values:
    // ordinal 2 gives "[E]". Inserting or moving one would show the wrong key beside every day
    // after it.
    static const char *const touches[] = {"[L]", "[M]", "[E]", "[J]", "[V]", "[S]", "[D]"};
    const TMenusPlannerRacine &base = FVue.menus();
    aMenu.addSeparator();
    QMenu *sous = aMenu.addMenu(imageMenu(27), QStringLiteral("Quel jour afficher\u00A0?"));
    const TOrganisationSemaine &organisation = FVue.anneeCourante().organisationHebdomadaire();
    for (int i = 0; i < organisation.renvoieNombreDeJoursActifs(); ++i) {
        const zk::TJours j = organisation.renvoieJourActif(i);
        QAction *a =
            base.ajouterAction(*sous, QStringLiteral("%1 %2").arg(jourLong(j), QLatin1String(touches[ordinal(j)])),
                               rappel(FVue, [](TPlannerPlanningHebdomadaire &v, TTagMenu t, const QAction &) {
                                   v.virtual_afficherUnSeulJour(static_cast<zk::TJours>(t.tag));
                               }));
        a->setCheckable(true);
        // The stored day counts only while the display of a single day is on. Testing it alone
        // could check a day although the whole week is shown.
        a->setChecked(c->afficherUnSeulJour() && c->seulJourAffiche() == j);
        TTagMenu::attache(*a, ordinal(j));
    }
    sous->addSeparator();
    // This entry goes through the command of the panel's button instead of a trigger of its own,
    // and its caption is completed by avecTouche for that same button.
    QAction *tous = base.ajouterCommande(
        *sous, avecTouche(QStringLiteral("Afficher tous les jours travaillés"), TBoutonPanneau::TouteLaSemaine),
        TBoutonPanneau::TouteLaSemaine);
    tous->setCheckable(true);
    // The reverse of the condition used for the days: as long as the whole week is displayed, this
    // entry is checked and none of theirs is.
    tous->setChecked(!c->afficherUnSeulJour());
}

} // namespace thrx
