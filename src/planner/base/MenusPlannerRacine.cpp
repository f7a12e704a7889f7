/*
 * Builds the context menus of the planner views and carries out what their items ask. The builders
 * read the model to decide captions, check marks and enabled states, and store in the action what
 * it acts on, as a TTagMenu or a TMenuInfos. When an item is triggered, its callback receives a
 * TMenusPlannerRacine and the action, reads that payload back and looks the bar or post up again
 * by its identifier. The methods that change a bar here first find it, then ask
 * modificationPossible(), then change the list, and only after that notify the dispatcher and
 * refresh the view.
 */
#include "src/planner/base/MenusPlannerRacine.h"

#include "src/classes/ActionsCollector.h"
#include "src/classes/EvenementsDispatcher.h"
#include "src/classes/calculs/RoutinesDescriptions.h"
#include "src/classes/modele/GranulariteAssistant.h"
#include "src/classes/parametres/ParametresApplication.h"
#include "src/classes/parametres/ParametresApplicationCommunPlanningHebdomadaireSemainier.h"
#include "src/classes/parametres/ParametresApplicationSemainier.h"
#include "src/classes/readWrite/AnneeScolaire.h"
#include "src/classes/readWrite/Barrette.h"
#include "src/classes/readWrite/FiltreBarrette.h"
#include "src/classes/readWrite/GroupeAED.h"
#include "src/classes/readWrite/PlageHoraireQuotidienne.h"
#include "src/classes/readWrite/PlanningHebdomadaire.h"
#include "src/classes/readWrite/listes/ListeBarrettes.h"
#include "src/classes/readWrite/listes/ListeGroupesAED.h"
#include "src/interface/ListeAEDPostesAffiches.h"
#include "src/interface/RoutinesFormulaires.h"
#include "src/planner/base/AffichagePlanner.h"
#include "src/planner/base/BoutonsPanneau.h"
#include "src/planner/base/ClavierPlanner.h"
#include "src/planner/base/ContextePlanner.h"
#include "src/planner/base/GlyphesPlanner.h"
#include "src/planner/base/MenusPlannerRacineInterne.h"
#include "src/planner/base/MiseAJourPlanner.h"
#include "src/planner/base/OutilsPlanner.h"
#include "src/planner/base/PressePapiers.h"
#include "src/widgets/planner/PlannerGrid.h"

#include "zk/src/Routines.h"
#include "zk/src/classes/TJoursAssistant.h"
#include "zk/src/classes/TMonitoring.h"
#include "zk/src/gui/RoutinesGUI.h"
#include "zk/src/gui/SaisieEnregistrable.h"

#include <QAction>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>

#include <algorithm>
#include <memory>

namespace thrx {

using namespace menus;

namespace {

// refusIntitulePoste() applies this limit to the trimmed text, and creerPoste() quotes it in the
// question, so the rule and the hint stay in step.
constexpr int LONGUEUR_MAXI_INTITULE_POSTE = 20;

} // namespace

// ---------------------------------------------------------------- payloads and rules

void TTagMenu::attache(QAction &aAction, qint64 aTag, qint64 aAide)
{
    // An action has a single data slot, so this replaces a TMenuInfos attached before: an item
    // carries one kind of payload or the other.
    aAction.setData(QVariant::fromValue(TTagMenu{aTag, aAide}));
}

// Falls back to a default-built TTagMenu when the action holds nothing convertible. The caller
// gets no sign of a missing payload, so it has to check the identifiers it reads, usually by
// looking the object up and testing for null.
TTagMenu TTagMenu::depuis(const QAction &aAction)
{
    return aAction.data().canConvert<TTagMenu>() ? aAction.data().value<TTagMenu>() : TTagMenu{};
}

// Gives the minute steps offered for small changes to a bar. A granularity of 1 gives none, 5
// gives 1 to 4, 20 gives 1 to 19, 30 gives 1 to 9 then 10, 15, 20 and 25, and 60 adds 30 to those.
// An empty result makes ajouterMenuAgrandirReduire() leave its submenu out.
std::vector<int> pasAgrandirReduire(int aGranulariteMinutes)
{
    std::vector<int> pas;
    if (aGranulariteMinutes <= 1)
        return pas;
    // Every minute below a fine granularity; beyond 20, the minutes then the round steps.
    const int fin = aGranulariteMinutes <= 20 ? aGranulariteMinutes - 1 : 9;
    for (int n = 1; n <= fin; ++n)
        pas.push_back(n);
    if (aGranulariteMinutes > 20) {
        for (int n : {10, 15, 20, 25})
            pas.push_back(n);
        if (aGranulariteMinutes > 30)
            pas.push_back(30);
    }
    return pas;
}

// The table is indexed by the ordinal of the type, so ordinal 1 reads "1,5". A type added to the
// enumeration needs its text here and a higher bound than 5, otherwise its caption is empty.
QString libelleCoefficient(TTypesCoefficients aType)
{
    static const char *const libelles[] = {"1", "1,5", "2", "2,5", "3"};
    const int i = ordinal(aType);
    return i >= 0 && i < 5 ? QString::fromLatin1(libelles[i]) : QString();
}

// The resulting time is quoted only on an enabled item, since a disabled one would announce an
// hour the bar cannot reach. aNouvelleHeure is in minutes: growing the start of a bar at 480 by 5
// passes 475.
QString libelleAgrandirReduire(int aMinutes, TBoutBarrette aBout, int aNouvelleHeure, bool aActif)
{
    const QString texte = QStringLiteral("De %1 mn").arg(aMinutes);
    if (!aActif)
        return texte;
    return QStringLiteral("%1 (%2 à %3)")
        .arg(texte, aBout == TBoutBarrette::debut ? QStringLiteral("début") : QStringLiteral("fin"),
             zk::formateMinutes(aNouvelleHeure, false));
}

// Returns the reason for refusing a post name, or an empty string when it is accepted. The checks
// work on the trimmed text and ignore case, so "  Hall " clashes with an existing "hall". The
// message quotes the existing post's own spelling, not what was typed.
QString refusIntitulePoste(const QString &aIntitule, const TListePostes &aPostes)
{
    const QString intitule = aIntitule.trimmed();
    if (intitule.isEmpty())
        return QStringLiteral("L'intitulé du poste ne peut pas être vide.");
    // The limit is inclusive: 20 characters pass and 21 are refused.
    if (intitule.size() > LONGUEUR_MAXI_INTITULE_POSTE)
        return QStringLiteral("L'intitulé du poste ne peut pas dépasser %1 caractères.")
            .arg(LONGUEUR_MAXI_INTITULE_POSTE);
    if (intitule.compare(TListePostes::INTITULE_AUCUN_POSTE, Qt::CaseInsensitive) == 0)
        return QStringLiteral("Cet intitulé est réservé.");
    for (int i = 0; i < aPostes.effectif(); ++i)
        if (aPostes.renvoieObjet(i)->intitule().compare(intitule, Qt::CaseInsensitive) == 0)
            return QStringLiteral("Le poste \"%1\" existe déjà.").arg(aPostes.renvoieObjet(i)->intitule());
    return {};
}

// A single pass fills the counters by day, by post, by AED and by pair, so they all describe the
// same state of the list. Bars for which barretteJour() is false are counted nowhere.
TComptesBarrettes::TComptesBarrettes(const TListeBarrettes &aListe)
{
    for (int i = 0; i < aListe.effectif(); ++i) {
        const TBarrette &b = *aListe.renvoieObjet(i);
        if (!b.barretteJour())
            continue;
        const int j = ordinal(b.jour());
        const qint64 poste = b.posteId();
        ++FTotal;
        // The bounds protect the indexed counter. A bar whose day falls outside 0 to 6 still
        // counts in the total and in the maps.
        if (j >= 0 && j < 7)
            ++FJour[j];
        ++FPoste[poste];
        // The order inside the pair keys matters to whoever reads them: day then post here, AED
        // then day and AED then post below.
        ++FJourPoste[{j, poste}];
        // The filters on an AED never take a bar without one.
        if (b.nonAttribuee())
            continue;
        const qint64 aed = b.AEDid();
        ++FAED[aed];
        ++FAEDJour[{aed, j}];
        ++FAEDPoste[{aed, poste}];
    }
}

// ---------------------------------------------------------------- small helpers

void TMenusPlannerRacine::remplirALaDemande(QMenu &aMenu, std::function<void(QMenu &)> aRemplir)
{
    // The menu is both sender and context object, so the connection and its copy of aRemplir go
    // away with it. The function runs only while the menu is empty, so a second opening does not
    // add the items twice; if it added nothing, it runs again at the next opening.
    QObject::connect(&aMenu, &QMenu::aboutToShow, &aMenu, [m = &aMenu, aRemplir] {
        if (m->isEmpty())
            executeAvecGarde("TMenusPlannerRacine.remplirALaDemande", [&] { aRemplir(*m); });
    });
}

// Finds the time range by the bar's day in the weekly organisation of the current year. The
// actions that resize or duplicate test the result for null before they use it.
const TPlageHoraireQuotidienne *TMenusPlannerRacine::plage(const TBarrette &aBarrette) const
{
    return FPlanner.anneeCourante().organisationHebdomadaire().renvoiePlageHoraire(aBarrette.jour());
}

// An identifier that the team does not hold gives an empty name, not an error.
QString TMenusPlannerRacine::nomAED(qint64 aId) const
{
    const TSurveillant *aed = FPlanner.anneeCourante().equipe().objetParId(aId);
    return aed ? FPlanner.renvoieNomAED(*aed) : QString();
}

// The weekly planning shows the day's name alone; otherwise the short date of that day is
// appended. aJour is cast to zk::TJours unchecked, so the caller must pass a valid ordinal.
QString TMenusPlannerRacine::jourTexte(int aJour, bool aMajuscule) const
{
    const auto jour = static_cast<zk::TJours>(aJour);
    QString texte = zk::TJoursAssistant::renvoieJour(jour, aMajuscule);
    if (!FPlanner.modePlanningHebdomadaire())
        texte += QLatin1Char(' ') + dateCourte(FPlanner.virtual_renvoieDateJour(jour));
    return texte;
}

QString TMenusPlannerRacine::motBarrettes() const
{
    return FPlanner.renvoieLibelleBarrettesPlanner();
}

// The title is an ordinary action that is disabled, so it can be read but not chosen. With
// TViderMenu::oui the menu is emptied first, which lets a builder run again on the same menu
// without piling up items.
QAction *TMenusPlannerRacine::ajouterTitreMenu(QMenu &aMenu, const QString &aTitre, TSeparateurTitre aSeparateur,
                                               TViderMenu aVider) const
{
    if (aVider == TViderMenu::oui) {
        aMenu.clear();
        // clear() keeps the submenus made by addMenu: they go with the next event loop.
        for (QMenu *sous : aMenu.findChildren<QMenu *>(Qt::FindDirectChildrenOnly))
            sous->deleteLater();
    }
    QAction *titre = aMenu.addAction(libelleMenu(aTitre));
    titre->setEnabled(false);
    if (aSeparateur == TSeparateurTitre::avec)
        aMenu.addSeparator();
    return titre;
}

// Common base of the items made here: caption, state and callback. The action is its own context
// object, so the connection ends with it and the lambda never outlives the pointer it captures.
// The callback runs inside executeAvecGarde(). With an empty aAction nothing is connected, and
// choosing the item has no effect.
QAction *TMenusPlannerRacine::ajouterAction(QMenu &aMenu, const QString &aTexte,
                                            std::function<void(const QAction &)> aAction, bool aActif) const
{
    QAction *a = aMenu.addAction(libelleMenu(aTexte));
    a->setEnabled(aActif);
    if (aAction)
        QObject::connect(a, &QAction::triggered, a,
                         [a, aAction] { executeAvecGarde("TMenusPlannerRacine.action", [&] { aAction(*a); }); });
    return a;
}

namespace {
// Name of the dynamic property that ajouterCommande() writes and commandeItem() reads. Using a
// property leaves the action's data free for a payload.
const char *const PROPRIETE_COMMANDE = "commandeBarreOutils";
} // namespace

// The callback only hands the command to executeCommande(), so the planner does the work. The
// command is also recorded on the item, which lets commandeItem() tell later what the item stands
// for.
QAction *TMenusPlannerRacine::ajouterCommande(QMenu &aMenu, const QString &aTexte, TBoutonPanneau aCommande,
                                              bool aActif) const
{
    QAction *a =
        ajouterAction(aMenu, aTexte,
                      rappel(FPlanner, [aCommande](TMenusPlannerRacine m,
                                                   const QAction &) { m.FPlanner.executeCommande(aCommande); }),
                      aActif);
    a->setProperty(PROPRIETE_COMMANDE, static_cast<int>(aCommande));
    return a;
}

std::optional<TBoutonPanneau> TMenusPlannerRacine::commandeItem(const QAction &aItem)
{
    const QVariant v = aItem.property(PROPRIETE_COMMANDE);
    // An item without the property must be told apart here: toInt() on an invalid value gives 0,
    // which would pass for the command numbered 0.
    if (!v.isValid())
        return std::nullopt;
    return static_cast<TBoutonPanneau>(v.toInt());
}

// ---------------------------------------------------------------- bar items

void TMenusPlannerRacine::ajouterMenuPoste(QMenu &aMenu, const TBarrette &aBarrette) const
{
    // With no post there is nothing to choose, so the submenu is not even created.
    const TListePostes &postes = FPlanner.anneeCourante().listeDesPostes();
    if (postes.effectif() == 0)
        return;
    QMenu *sous = aMenu.addMenu(QStringLiteral("Modifier le poste \"Vie Scolaire\" attribué à cette barrette"));
    sous->setIcon(imageMenu(7));
    // One callback serves all the posts, because each item brings its own pair: the post in tag
    // and the bar in aide. No reference to aBarrette is captured, so the callback does not depend
    // on the bar object outliving the menu.
    const auto fixer = rappel(FPlanner, [](TMenusPlannerRacine m, const QAction &a) {
        const TTagMenu t = TTagMenu::depuis(a);
        m.FPlanner.virtual_fixerPosteBarrette(t.aide, t.tag);
    });
    for (qint64 id : postes.renvoieListeTriee(postes.renvoieListeIdentifiants())) {
        // The post the bar already has is checked and disabled, so it cannot be chosen again for a
        // change that changes nothing.
        const bool coche = aBarrette.posteId() == id;
        QAction *a = ajouterAction(*sous, FPlanner.renvoieIntitulePoste(id), fixer, !coche);
        a->setCheckable(true);
        a->setChecked(coche);
        TTagMenu::attache(*a, id, aBarrette.id());
        // The entry for no post has its own image, and the separator sets it apart from the posts
        // that come after it.
        if (postes.aucunPoste(id)) {
            a->setIcon(imageMenu(30));
            sous->addSeparator();
        }
    }
    // A full list accepts no further post, so the item is left out. creerPoste() tests this again
    // when the item is chosen.
    if (!postes.pleine()) {
        sous->addSeparator();
        QAction *a = ajouterAction(*sous, QStringLiteral("Ajouter un nouveau poste"),
                                   rappel(FPlanner, [](TMenusPlannerRacine m, const QAction &a) {
                                       m.modifierAvecNouveauPoste(TTagMenu::depuis(a).aide);
                                   }));
        // The post does not exist yet, so tag is a mere 0; modifierAvecNouveauPoste() needs only
        // the bar, which travels in aide as it does for the other items of this submenu.
        TTagMenu::attache(*a, 0, aBarrette.id());
        a->setIcon(imageMenu(108));
    }
}

// Offers one checkable item for each type from ordinal 0 to ttcTrois. The ordinal travels in tag
// and the bar in aide, and changerCoefficient() makes the change.
void TMenusPlannerRacine::ajouterMenuCoefficient(QMenu &aMenu, const TBarrette &aBarrette) const
{
    QMenu *sous = aMenu.addMenu(QStringLiteral("Modifier le coefficient de cette barrette"));
    sous->setIcon(imageMenu(25));
    const auto changer = rappel(FPlanner, [](TMenusPlannerRacine m, const QAction &a) {
        const TTagMenu t = TTagMenu::depuis(a);
        // The tag is a 64-bit number about to be cast to the enumeration, so a value outside its
        // range is dropped first.
        if (t.tag >= 0 && t.tag <= ordinal(TTypesCoefficients::ttcTrois))
            m.changerCoefficient(t.aide, static_cast<TTypesCoefficients>(t.tag));
    });
    for (int i = 0; i <= ordinal(TTypesCoefficients::ttcTrois); ++i) {
        const auto type = static_cast<TTypesCoefficients>(i);
        // Coefficients are floating-point values, hence the tolerant comparison.
        // changerCoefficient() uses the same one, so the item disabled here is exactly the one it
        // would ignore.
        const bool coche = qFuzzyCompare(TTypeCoefficientAssistant::renvoieCoefficient(type), aBarrette.coefficient());
        QAction *a = ajouterAction(*sous, libelleCoefficient(type), changer, !coche);
        a->setCheckable(true);
        a->setChecked(coche);
        TTagMenu::attache(*a, i, aBarrette.id());
    }
}

// Builds a submenu with two senses, growing and shrinking, each holding one submenu for the start
// of the bar and one for its end. The steps come from pasAgrandirReduire(); the free time around
// the bar and its own length decide which of them are enabled. Without steps or without a list,
// nothing is added.
void TMenusPlannerRacine::ajouterMenuAgrandirReduire(QMenu &aMenu, const TBarrette &aBarrette,
                                                     const TPlageHoraireQuotidienne &aPlage) const
{
    const std::vector<int> pas = pasAgrandirReduire(FPlanner.minutesGranularite());
    const TListeBarrettes *liste = FPlanner.virtual_renvoieListeBarrettes();
    if (pas.empty() || liste == nullptr)
        return;
    // Free minutes on either side, read once for all the items of the menu. They limit growing
    // only; shrinking depends on amplitude.
    const int avant = liste->tempsDisponibleAvant(aBarrette, aPlage);
    const int apres = liste->tempsDisponibleApres(aBarrette, aPlage);
    const int debut = aBarrette.heureDebutEnMinutes(), fin = aBarrette.heureFinEnMinutes();
    const int amplitude = fin - debut;
    QMenu *sous = aMenu.addMenu(QStringLiteral("Agrandir ou réduire un peu cette barrette"));
    sous->setIcon(imageMenu(113));
    const bool horizontal = FPlanner.affichageHorizontal();
    // Fills one of the four innermost menus, for one sense and one end of the bar, and returns
    // whether at least one step can be chosen. The caller uses that to disable a sense with
    // nothing to offer.
    auto remplit = [&](QMenu &aDans, TSensRedimensionnement aSens, TBoutBarrette aBout) {
        const bool agrandir = aSens == TSensRedimensionnement::agrandir;
        const bool auDebut = aBout == TBoutBarrette::debut;
        const auto action = rappel(FPlanner, [aSens](TMenusPlannerRacine m, const QAction &a) {
            const TTagMenu t = TTagMenu::depuis(a);
            m.agrandirReduireBarrette(t.aide, static_cast<int>(t.tag), aSens);
        });
        bool unActif = false;
        for (int n : pas) {
            // Growing needs n free minutes on the side concerned, and shrinking must leave at
            // least one minute. With 10 free minutes before a bar of 15, the start can grow by up
            // to 10 and shrink by up to 14.
            const bool actif = agrandir ? (auDebut ? avant : apres) >= n : n < amplitude;
            // The hour that the moved end would take. For a bar from 480 to 540 and n = 5, growing
            // gives 475 at the start or 545 at the end, and shrinking gives 485 or 535.
            const int heure = auDebut ? (agrandir ? debut - n : debut + n) : (agrandir ? fin + n : fin - n);
            QAction *a = ajouterAction(aDans, libelleAgrandirReduire(n, aBout, heure, actif), action, actif);
            // The sign of the tag names the end that moves, positive for the start and negative
            // for the end. It is not a direction in time: aSens, captured by the callback, says
            // whether the bar grows or shrinks. agrandirReduireBarrette() relies on this same
            // convention.
            TTagMenu::attache(*a, auDebut ? n : -n, aBarrette.id());
            unActif = unActif || actif;
        }
        return unActif;
    };
    for (const auto sens : {TSensRedimensionnement::agrandir, TSensRedimensionnement::reduire}) {
        QMenu *m = sous->addMenu(sens == TSensRedimensionnement::agrandir ? QStringLiteral("Agrandir")
                                                                          : QStringLiteral("Réduire"));
        const bool agrandir = sens == TSensRedimensionnement::agrandir;
        // The images depend on the layout, as a bar grows sideways when the hours run horizontally
        // and up or down otherwise.
        m->setIcon(imageMenu(horizontal ? (agrandir ? 109 : 110) : (agrandir ? 111 : 112)));
        // The two ends are filled in separate statements on purpose: in a single expression joined
        // by ||, the second menu would stay empty whenever the first had an enabled item.
        const bool a = remplit(*avecImage(m->addMenu(QStringLiteral("Au début")), horizontal ? 21 : 35), sens,
                               TBoutBarrette::debut);
        const bool b =
            remplit(*avecImage(m->addMenu(QStringLiteral("À la fin")), horizontal ? 20 : 34), sens, TBoutBarrette::fin);
        m->setEnabled(a || b);
    }
}

void TMenusPlannerRacine::ajouterMenuCopier(QMenu &aMenu, const TBarrette &aBarrette) const
{
    QAction *a = ajouterAction(aMenu, QStringLiteral("Copier cette barrette dans le Presse-Papiers"),
                               rappel(FPlanner, [](TMenusPlannerRacine m, const QAction &a) {
                                   m.copierDansPressePapiers(TTagMenu::depuis(a).tag);
                               }));
    // The bar is in tag here, not in aide as for the posts and coefficients, since there is no
    // second value to carry. The callback reads the same field.
    TTagMenu::attache(*a, aBarrette.id());
    a->setIcon(imageMenu(96));
}

// The item supplies only the place: the day, the AED and the point where the menu was opened. What
// to do with them is left to aAction, given by the caller. The item is disabled if the clipboard
// is empty when the menu is built.
void TMenusPlannerRacine::ajouterMenuColler(QMenu &aMenu, QPoint aPoint, const TJDate &aJDate, qint64 aIdAED,
                                            std::function<void(const TMenuInfos &)> aAction) const
{
    QAction *a = ajouterAction(
        aMenu, QStringLiteral("Coller une barrette depuis le Presse-Papiers"),
        [aAction](const QAction &a) {
            // Both are tested, as the payload may be absent and aAction may be empty; calling an
            // empty std::function throws.
            if (const std::optional<TMenuInfos> infos = TMenuInfos::depuis(a); infos && aAction)
                aAction(*infos);
        },
        !FPlanner.pressePapiers().estVide());
    TMenuInfos::pourCollage(aJDate, aPoint, aIdAED).attache(*a);
    a->setIcon(imageMenu(97));
}

// No bar is attached to the item: executeCommande() receives the command alone, so the planner
// itself decides which bar is meant.
void TMenusPlannerRacine::ajouterMenuSupprimerBarrette(QMenu &aMenu) const
{
    ajouterCommande(aMenu, QStringLiteral("Supprimer cette barrette"), TBoutonPanneau::SupprimerBarrette)
        ->setIcon(imageMenu(9));
}

void TMenusPlannerRacine::ajouterMenuAnnuler(QMenu &aMenu) const
{
    // The tab's undo: its caption, image and state are the button's.
    if (QAction *a = FPlanner.actionCommande(TBoutonPanneau::UndoBarrette)) {
        // QMenu::addAction() does not take ownership of an existing action. The tab and the menu
        // share the same object, so a change of its state shows in both and clearing the menu does
        // not delete it.
        aMenu.addAction(a);
        return;
    }
    // A view without a tab: an item of its own, with the command's caption.
    const TListeBarrettes *liste = FPlanner.virtual_renvoieListeBarrettes();
    // Here the state is worked out from the list when the menu is built, and a missing list
    // disables the item.
    ajouterCommande(aMenu, descriptionBouton(TBoutonPanneau::UndoBarrette, motBarrettes()).hint,
                    TBoutonPanneau::UndoBarrette, liste && liste->undoDisponible())
        ->setIcon(imageMenu(10));
}

// Gathers duplicating, extending, merging, swapping and the out-of-contract mark in one submenu,
// and returns it to the caller. The free time on each side governs the first two, a bar touching
// this one the next two, and the last is always enabled. Without a list, the submenu is returned
// empty.
QMenu *TMenusPlannerRacine::ajouterMenuActionsComplementaires(QMenu &aMenu, const TBarrette &aBarrette,
                                                              const TPlageHoraireQuotidienne &aPlage) const
{
    const TListeBarrettes *liste = FPlanner.virtual_renvoieListeBarrettes();
    QMenu *sous = aMenu.addMenu(QStringLiteral("Actions complémentaires qui concernent cette barrette"));
    sous->setIcon(imageMenu(120));
    if (liste == nullptr)
        return sous;
    const int avant = liste->tempsDisponibleAvant(aBarrette, aPlage);
    const int apres = liste->tempsDisponibleApres(aBarrette, aPlage);
    const int amplitude = aBarrette.heureFinEnMinutes() - aBarrette.heureDebutEnMinutes();
    const qint64 id = aBarrette.id();
    // Before, after, both: the images follow the layout.
    const bool h = FPlanner.affichageHorizontal();
    // Same order as the directions in the lambda below: before, after, both.
    const std::array<int, 3> imagesCotes = {h ? 21 : 35, h ? 20 : 34, h ? 22 : 36};
    auto trois = [&](const QString &aTitre, int aImage, const std::array<QString, 3> &aTextes,
                     const std::array<bool, 3> &aActifs, auto aFaire) {
        QMenu *m = avecImage(sous->addMenu(libelleMenu(aTitre)), aImage);
        // The directions, texts, states and images are parallel arrays read with one index, so an
        // entry moved in one of them must move in the others too.
        static constexpr TTypeDirection directions[] = {TTypeDirection::tdAvant, TTypeDirection::tdApres,
                                                        TTypeDirection::tdAvantApres};
        for (int i = 0; i < 3; ++i) {
            const TTypeDirection d = directions[i];
            QAction *a = ajouterAction(
                *m, aTextes[i],
                rappel(FPlanner, [aFaire, d](TMenusPlannerRacine mr,
                                             const QAction &a) { aFaire(mr, TTagMenu::depuis(a).tag, d); }),
                aActifs[i]);
            TTagMenu::attache(*a, id);
            a->setIcon(imageMenu(imagesCotes[std::size_t(i)]));
        }
        // The third state needs no test, because both calls below make it the conjunction of the
        // first two.
        m->setEnabled(aActifs[0] || aActifs[1]);
    };
    // A copy is as long as the bar itself, so a side needs that much free time. A bar of 60
    // minutes with 75 free before and 30 after can be duplicated before, but neither after nor on
    // both sides.
    trois(QStringLiteral("Dupliquer cette barrette"), 86,
          {QStringLiteral("Juste avant celle sélectionnée"), QStringLiteral("Juste après celle sélectionnée"),
           QStringLiteral("Juste avant et juste après celle sélectionnée")},
          {avant >= amplitude, apres >= amplitude, avant >= amplitude && apres >= amplitude},
          [](TMenusPlannerRacine m, qint64 aId, TTypeDirection d) { m.dupliquer(aId, d); });
    // One free minute on a side is enough to extend towards it, whereas a copy needs the bar's
    // full length.
    trois(QStringLiteral("Étendre cette barrette"), h ? 17 : 38,
          {QStringLiteral("Sur tout le temps disponible avant"), QStringLiteral("Sur tout le temps disponible après"),
           QStringLiteral("Sur tout le temps disponible avant et après")},
          {avant > 0, apres > 0, avant > 0 && apres > 0},
          [](TMenusPlannerRacine m, qint64 aId, TTypeDirection d) { m.etendre(aId, d); });
    // Merging and swapping both need a neighbour that touches the bar, so the two answers are
    // worked out once and shared by the two submenus.
    const bool devant = liste->renvoieBarretteColleeDevant(&aBarrette) != nullptr;
    const bool derriere = liste->renvoieBarretteColleeDerriere(&aBarrette) != nullptr;
    // aImages: the images of the item with the bar behind, then in front.
    auto deux = [&](const QString &aTitre, int aImage, bool aDerriereDabord, std::array<int, 2> aImages, auto aFaire) {
        QMenu *m = avecImage(sous->addMenu(libelleMenu(aTitre)), aImage);
        // The loop visits the flag and its opposite, so aDerriereDabord changes only the order of
        // the items: in front first for merging, behind first for swapping. arriere then selects
        // the caption, the state, the image and the argument given to aFaire.
        for (const bool arriere : {aDerriereDabord, !aDerriereDabord}) {
            QAction *a = ajouterAction(
                *m,
                arriere ? QStringLiteral("Avec la barrette collée derrière")
                        : QStringLiteral("Avec la barrette collée devant"),
                rappel(FPlanner, [aFaire, arriere](TMenusPlannerRacine mr,
                                                   const QAction &a) { aFaire(mr, TTagMenu::depuis(a).tag, arriere); }),
                arriere ? derriere : devant);
            TTagMenu::attache(*a, id);
            a->setIcon(imageMenu(aImages[arriere ? 0 : 1]));
        }
        // One neighbour is enough to keep the submenu open; the item for the missing one stays
        // disabled inside it.
        m->setEnabled(devant || derriere);
    };
    deux(QStringLiteral("Fusionner cette barrette"), 29, false, {h ? 42 : 44, h ? 43 : 45},
         [](TMenusPlannerRacine m, qint64 aId, bool aDerriere) { m.fusionner(aId, aDerriere); });
    deux(QStringLiteral("Permuter cette barrette"), 55, true, {h ? 20 : 34, h ? 21 : 35},
         [](TMenusPlannerRacine m, qint64 aId, bool aDerriere) { m.permuter(aId, aDerriere); });
    // The caption depends on the bar's mark when the menu is built. The callback carries no target
    // state: basculerHorsContrat() inverts the mark it finds at that moment.
    QAction *a = ajouterAction(*sous,
                               aBarrette.horsContrat()
                                   ? QStringLiteral("Ne plus considérer cette barrette comme \"hors contrat\"")
                                   : QStringLiteral("Considérer cette barrette comme \"hors contrat\""),
                               rappel(FPlanner, [](TMenusPlannerRacine m, const QAction &a) {
                                   m.basculerHorsContrat(TTagMenu::depuis(a).tag);
                               }));
    TTagMenu::attache(*a, id);
    a->setIcon(imageMenu(123));
    return sous;
}

// Returns whether the item was added. When no AED is placed on a night the menu is left as it was.
// The caption mentions the week only outside the weekly planning.
bool TMenusPlannerRacine::ajouterMenuSupprimerToutesLesNuits(QMenu &aMenu) const
{
    if (FPlanner.virtual_renvoieNombreAEDSurNuits() < 1)
        return false;
    ajouterAction(aMenu,
                  FPlanner.modePlanningHebdomadaire()
                      ? QStringLiteral("Supprimer tous les AED de toutes les nuits")
                      : QStringLiteral("Supprimer tous les AED de toutes les nuits de cette semaine"),
                  rappel(FPlanner, [](TMenusPlannerRacine m, const QAction &) { m.supprimerToutesLesNuits(); }))
        ->setIcon(imageMenu(64));
    return true;
}

// Offers up to three ways to create a bar of one given start and length: without a post, on an
// existing post, or on a post still to be created. The items carry a pourCellule() payload that
// differs only by its post, and aActif applies to all of them.
void TMenusPlannerRacine::ajouterMenuDureeAvecPoste(QMenu &aMenu, const TJDate &aJDate, qint64 aIdAED, int aHeureDebut,
                                                    int aDuree, bool aActif) const
{
    // A bar ending before it starts is never offered.
    if (aDuree < 1)
        return;
    const TListePostes &postes = FPlanner.anneeCourante().listeDesPostes();
    // The payload holds the whole cell, so the callback captures nothing of it. The right to
    // modify is asked when the item is chosen, since it may differ from what it was when the menu
    // was built.
    const auto creer = rappel(FPlanner, [](TMenusPlannerRacine m, const QAction &a) {
        if (const std::optional<TMenuInfos> infos = TMenuInfos::depuis(a))
            if (m.FPlanner.modificationPossible(TMessageGarde::afficher))
                m.FPlanner.virtual_actionMenuInfos(*infos);
    });
    auto item = [&](QMenu &aDans, const QString &aTexte, qint64 aPoste, const std::function<void(const QAction &)> &aF,
                    int aImage = -1) {
        QAction *a = ajouterAction(aDans, aTexte, aF, aActif);
        // The default of -1 lies outside the image list, so imageMenu() returns a null icon and
        // the item shows none.
        a->setIcon(imageMenu(aImage));
        TMenuInfos::pourCellule(aJDate, aIdAED, aPoste, aHeureDebut, aDuree).attache(*a);
    };
    item(aMenu, QStringLiteral("De %1 mn avec %2").arg(aDuree).arg(TListePostes::INTITULE_AUCUN_POSTE),
         postes.renvoieIDAucunPoste(), creer, 47);
    // The loop skips the entry for no post, already offered above, so the list needs at least two
    // entries for the submenu to have something to show.
    if (postes.effectif() > 1) {
        QMenu *sous = aMenu.addMenu(QStringLiteral("De %1 mn sur le poste \"Vie Scolaire\" ...").arg(aDuree));
        sous->setIcon(imageMenu(7));
        sous->setEnabled(aActif);
        for (qint64 id : postes.renvoieListeTriee(postes.renvoieListeIdentifiants()))
            if (!postes.aucunPoste(id))
                item(*sous, FPlanner.renvoieIntitulePoste(id), id, creer);
    }
    // -1 stands for a post that does not exist yet. creerAvecNouveauPoste() never reads it: it
    // puts the identifier of the post it creates in its place.
    if (!postes.pleine())
        item(aMenu, QStringLiteral("De %1 mn sur un nouveau poste \"Vie Scolaire\"").arg(aDuree), -1,
             rappel(FPlanner,
                    [](TMenusPlannerRacine m, const QAction &a) {
                        if (const std::optional<TMenuInfos> infos = TMenuInfos::depuis(a))
                            m.creerAvecNouveauPoste(*infos);
                    }),
             108);
}

// Empties the menu, then adds a title and the one action of its own. The final separator sets
// apart whatever the caller appends next.
void TMenusPlannerRacine::ajouterMenuLigneEffectifs(QMenu &aMenu) const
{
    ajouterTitreMenu(aMenu, QStringLiteral("<<< Actions spécifiques à la ligne des effectifs >>>"),
                     TSeparateurTitre::avec, TViderMenu::oui);
    ajouterAction(
        aMenu, QStringLiteral("Ne plus afficher la ligne des effectifs"),
        rappel(FPlanner, [](TMenusPlannerRacine m,
                            const QAction &) { m.FPlanner.affichage()._0_actionCustomMasquerLigneEffectifs(); }))
        ->setIcon(imageMenu(117));
    aMenu.addSeparator();
}

// Lists the posts that the stamping tool can apply. A choice changes the tool's post, not the bar
// aIdBarrette, which merely has to exist. Returns false, with the menu untouched, when there is no
// such bar or no post.
bool TMenusPlannerRacine::ajouterMenuOutilTampon(QMenu &aMenu, qint64 aIdBarrette) const
{
    const TListePostes &postes = FPlanner.anneeCourante().listeDesPostes();
    if (FPlanner.virtual_renvoieBarrette(aIdBarrette) == nullptr || postes.effectif() == 0)
        return false;
    ajouterTitreMenu(aMenu, QStringLiteral("Liste des postes \"Vie Scolaire\""), TSeparateurTitre::avec,
                     TViderMenu::oui);
    const qint64 tampon = FPlanner.outils().idTampon();
    for (qint64 id : postes.renvoieListeTriee(postes.renvoieListeIdentifiants())) {
        QAction *a = ajouterAction(aMenu, FPlanner.renvoieIntitulePoste(id),
                                   rappel(FPlanner, [](TMenusPlannerRacine m, const QAction &a) {
                                       const qint64 poste = TTagMenu::depuis(a).tag;
                                       // The post is looked up again when the item is chosen, so
                                       // the tool never receives an identifier that has left the
                                       // list in the meantime. The refresh follows only if the
                                       // tool was really changed.
                                       if (!m.FPlanner.modificationPossible(TMessageGarde::afficher) ||
                                           m.FPlanner.anneeCourante().listeDesPostes().objetParId(poste) == nullptr)
                                           return;
                                       m.FPlanner.outils().fixeIdTampon(poste);
                                       m.FPlanner.virtual_miseAJourTMSPlanner(TMiseAJourPlanner::posteTampon());
                                   }));
        a->setCheckable(true);
        // The mark shows the tool's present post. That item stays enabled, unlike the current post
        // in ajouterMenuPoste().
        a->setChecked(id == tampon);
        TTagMenu::attache(*a, id);
    }
    aMenu.addSeparator();
    ajouterAction(
        aMenu, QStringLiteral("Désactiver le mode \"Tamponner les barrettes\""),
        rappel(FPlanner, [](TMenusPlannerRacine m, const QAction &) { m.FPlanner.outils().desactiverOutilTampon(); }))
        ->setIcon(imageMenu(87));
    return true;
}

// Tells whether the settings allow part of the default menu. Outside the weekly planning, the AED
// and post choosers also need a view that is not already restricted to the AED at work or the
// posts in use, as choosing by hand would conflict with that filter. ajouterMenuQuelsAED() and
// ajouterMenuQuelsPostes() repeat these tests, so a change to one belongs in the other too.
bool TMenusPlannerRacine::menuParDefautDisponible() const
{
    const TParametresApplicationCommunPlanningHebdomadaireSemainier &page = FPlanner.renvoieParametres();
    const bool ph = FPlanner.modePlanningHebdomadaire();
    return (page.afficherSousMenuQuelAEDAfficher() && (ph || !justeAEDQuiTravaillent())) ||
           (page.afficherSousMenuQuelPosteAfficher() && (ph || !justePostesUtilises())) ||
           page.afficherSousMenuQuelleVue() || page.afficherSousMenuQuelsParametresAffichage() ||
           page.afficherSousMenuQuelZoom() || page.afficherSousMenuQuelJour();
}

// The settings page may be null, which counts as no restriction; the same holds for the posts
// below.
bool TMenusPlannerRacine::justeAEDQuiTravaillent() const
{
    const TParametresApplicationSemainier *page = FPlanner.parametresApplication().semainier();
    return page && page->afficherJusteAEDQuiTravaillent();
}

bool TMenusPlannerRacine::justePostesUtilises() const
{
    const TParametresApplicationSemainier *page = FPlanner.parametresApplication().semainier();
    return page && page->afficherJustePostesUtilises();
}

// Replaces the menu's content with the default entries. A false result means that the settings
// allow none of them, and the menu is then empty.
bool TMenusPlannerRacine::construireMenuParDefaut(QMenu &aMenu) const
{
    if (!menuParDefautDisponible()) {
        // This call is made for its emptying, which also disposes of the old submenus. The blank
        // title it adds is removed again by the clear() that follows.
        ajouterTitreMenu(aMenu, QString(), TSeparateurTitre::sans, TViderMenu::oui);
        aMenu.clear();
        return false;
    }
    ajouterTitreMenu(aMenu, QStringLiteral("<<< Menu par défaut >>>"), TSeparateurTitre::avec, TViderMenu::oui);
    ajouterPartieParDefaut(aMenu);
    return true;
}

// Appends to a menu that may already hold items, without emptying it. The availability is tested
// here too, so the method can be called without going through construireMenuParDefaut().
void TMenusPlannerRacine::ajouterPartieParDefaut(QMenu &aMenu) const
{
    if (!menuParDefautDisponible())
        return;
    // construireMenuParDefaut() has already put a separator after its title; QMenu shows
    // consecutive separators as one unless told otherwise.
    aMenu.addSeparator();
    // Only the chooser that suits the present view is offered: the AED in the view by AED, the
    // posts in the other.
    if (FPlanner.modeAED())
        ajouterMenuQuelsAED(aMenu);
    else
        ajouterMenuQuelsPostes(aMenu);
    ajouterMenusParametresAffichage(aMenu);
}

// Builds the chooser in full and adds it to aMenu only at the end, once it holds more than "Tous
// les AED". The choices change the planner's list of displayed AED and then ask for the refresh,
// in that order, since the view is redrawn from the list.
void TMenusPlannerRacine::ajouterMenuQuelsAED(QMenu &aMenu) const
{
    const TParametresApplicationCommunPlanningHebdomadaireSemainier &page = FPlanner.renvoieParametres();
    const bool ph = FPlanner.modePlanningHebdomadaire();
    if (!page.afficherSousMenuQuelAEDAfficher() || (!ph && justeAEDQuiTravaillent()))
        return;
    const TEquipe &equipe = FPlanner.anneeCourante().equipe();
    // The submenu is a child of aMenu from the start, so it is freed with it, but it is not
    // visible there until addMenu() inserts it at the end.
    auto *quels = new QMenu(QStringLiteral("Quel(s) AED afficher\u00A0?"), &aMenu);
    quels->setIcon(imageMenu(13));
    bool utile = false;
    const auto rafraichir = [](IVueMenus &p) {
        p.virtual_miseAJourTMSPlanner(TMiseAJourPlanner::changementAEDAffiches());
    };
    // 1. The display groups (weekly planning).
    if (ph && equipe.listeGroupesAED().effectif() > 0) {
        QMenu *groupes = quels->addMenu(QStringLiteral("Choisir un de vos groupes d'AED"));
        groupes->setIcon(imageMenu(138));
        for (int i = 0; i < equipe.listeGroupesAED().effectif(); ++i) {
            QAction *a = ajouterAction(*groupes, equipe.listeGroupesAED().renvoieObjet(i)->nom(),
                                       rappel(FPlanner, [rafraichir](TMenusPlannerRacine m, const QAction &a) {
                                           const TListeGroupesAED &g =
                                               m.FPlanner.anneeCourante().equipe().listeGroupesAED();
                                           const int i = static_cast<int>(TTagMenu::depuis(a).tag);
                                           // The item carries the group's position, not an
                                           // identifier. The groups are read again when it is
                                           // chosen, so the position is checked against the list
                                           // as it then stands.
                                           if (i < 0 || i >= g.effectif())
                                               return;
                                           TListeAEDPostesAffiches &l = m.FPlanner.aedPostesAffiches();
                                           // The group replaces the whole list first, because
                                           // oublieInconnus() and the sort both work on what has
                                           // just been put there.
                                           l.listeAED().videEtAjoute(g.renvoieObjet(i)->listeIdentifiants());
                                           l.oublieInconnus();
                                           l.trierListeAED(m.FPlanner.renvoieParametres().afficherDiminutifs());
                                           rafraichir(m.FPlanner);
                                       }));
            TTagMenu::attache(*a, i);
        }
        quels->addSeparator();
        utile = true;
    }
    // 2. The whole team.
    ajouterAction(*quels, QStringLiteral("Tous les AED"),
                  rappel(FPlanner,
                         [rafraichir](TMenusPlannerRacine m, const QAction &) {
                             m.FPlanner.aedPostesAffiches().remplirListeAED(
                                 m.FPlanner.renvoieParametres().afficherDiminutifs());
                             rafraichir(m.FPlanner);
                         }))
        ->setIcon(imageMenu(31));
    // 3 and 4. One AED only, or some of them.
    QList<qint64> ids;
    for (qint64 id : equipe.renvoieListeIdentifiantsTriee(TTriAED{page.afficherDiminutifs()}, TSelectionAED::tous)) {
        const TSurveillant *s = equipe.objetParId(id);
        // The weekly planning offers the whole team; otherwise an AED appears only if AEDAffiche()
        // accepts it for the reference date. An identifier without an object is skipped in both
        // cases.
        if (s && (ph || FPlanner.aedPostesAffiches().AEDAffiche(*s, FPlanner.virtual_renvoieDateReference())))
            ids.append(id);
    }
    // The two submenus are created only when there is somebody to list, so neither can open empty.
    if (!ids.isEmpty()) {
        QMenu *uniquement = quels->addMenu(QStringLiteral("Uniquement l'AED"));
        QMenu *certains = quels->addMenu(QStringLiteral("Seulement certains AED"));
        uniquement->setIcon(imageMenu(32));
        certains->setIcon(imageMenu(33));
        for (qint64 id : ids)
            ajouterChoixAffiches(*uniquement, *certains, nomAED(id), id, true);
        utile = true;
    }
    // "Tous les AED" alone is no chooser.
    if (!utile) {
        // It was never inserted in aMenu, so deleting it leaves no visible trace. Left alive, it
        // would stay an unused child of aMenu.
        delete quels;
        return;
    }
    aMenu.addSeparator();
    aMenu.addMenu(quels);
}

// Adds one AED or post to two submenus at once. In aUniquement, choosing it makes it the only one
// shown; in aCertains, it is switched on or off beside the others. aAED selects which of the two
// displayed lists is read, changed and refreshed.
void TMenusPlannerRacine::ajouterChoixAffiches(QMenu &aUniquement, QMenu &aCertains, const QString &aTexte, qint64 aId,
                                               bool aAED) const
{
    // The AED or the posts shown, and the refresh each asks for.
    static constexpr auto liste = [](IVueMenus &p, bool aAED) -> zk::TListeIdentifiantsAssistant & {
        return aAED ? p.aedPostesAffiches().listeAED() : p.aedPostesAffiches().listePostes();
    };
    // A sort is asked for only after an addition: removing an entry or keeping a single one cannot
    // disturb the order. Being static, both helpers can be used in the callbacks below without a
    // capture.
    static constexpr auto rafraichir = [](IVueMenus &p, bool aAED, bool aTrier) {
        if (aTrier && aAED)
            p.aedPostesAffiches().trierListeAED(p.renvoieParametres().afficherDiminutifs());
        else if (aTrier)
            p.aedPostesAffiches().trierListePostes();
        p.virtual_miseAJourTMSPlanner(aAED ? TMiseAJourPlanner::changementAEDAffiches()
                                           : TMiseAJourPlanner::changementPostesAffiches());
    };
    const zk::TListeIdentifiantsAssistant &affiches = liste(FPlanner, aAED);
    // True when this entry is already the only one shown. Its item is then checked and disabled,
    // as choosing it would change nothing.
    const bool seul = affiches.effectif() == 1 && affiches.idExiste(aId);
    QAction *u = ajouterAction(aUniquement, aTexte,
                               rappel(FPlanner,
                                      [aAED](TMenusPlannerRacine m, const QAction &a) {
                                          liste(m.FPlanner, aAED).videEtAjoute(TTagMenu::depuis(a).tag);
                                          rafraichir(m.FPlanner, aAED, false);
                                      }),
                               !seul);
    u->setCheckable(true);
    u->setChecked(seul);
    TTagMenu::attache(*u, aId);
    // Captured by the callback below, so the item does what its check mark announced: it removes
    // an entry that was checked and adds one that was not, whatever the list has become since.
    const bool affiche = affiches.idExiste(aId);
    QAction *c = ajouterAction(aCertains, aTexte,
                               rappel(FPlanner,
                                      [aAED, affiche](TMenusPlannerRacine m, const QAction &a) {
                                          zk::TListeIdentifiantsAssistant &l = liste(m.FPlanner, aAED);
                                          const qint64 id = TTagMenu::depuis(a).tag;
                                          // Never the last one shown.
                                          if (affiche && l.effectif() <= 1)
                                              return;
                                          if (affiche)
                                              l.supprimeId(id);
                                          else
                                              l.ajouteId(id);
                                          rafraichir(m.FPlanner, aAED, !affiche);
                                      }),
                               !affiche || affiches.effectif() > 1);
    c->setCheckable(true);
    c->setChecked(affiche);
    TTagMenu::attache(*c, aId);
}

// Counterpart of ajouterMenuQuelsAED() for the posts. It has no groups and no filter by date, so
// the submenu goes into aMenu at once instead of waiting to prove useful.
void TMenusPlannerRacine::ajouterMenuQuelsPostes(QMenu &aMenu) const
{
    const TParametresApplicationCommunPlanningHebdomadaireSemainier &page = FPlanner.renvoieParametres();
    if (!page.afficherSousMenuQuelPosteAfficher() || (!FPlanner.modePlanningHebdomadaire() && justePostesUtilises()))
        return;
    const TListePostes &postes = FPlanner.anneeCourante().listeDesPostes();
    const auto rafraichir = [](IVueMenus &p) {
        p.virtual_miseAJourTMSPlanner(TMiseAJourPlanner::changementPostesAffiches());
    };
    aMenu.addSeparator();
    QMenu *quels = aMenu.addMenu(QStringLiteral("Quel(s) postes afficher\u00A0?"));
    quels->setIcon(imageMenu(13));
    ajouterAction(*quels, QStringLiteral("Tous les postes \"Vie Scolaire\""),
                  rappel(FPlanner,
                         [rafraichir](TMenusPlannerRacine m, const QAction &) {
                             m.FPlanner.aedPostesAffiches().remplirListePostes();
                             rafraichir(m.FPlanner);
                         }))
        ->setIcon(imageMenu(75));
    QMenu *uniquement = quels->addMenu(QStringLiteral("Uniquement le poste \"Vie Scolaire\""));
    QMenu *certains = quels->addMenu(QStringLiteral("Seulement certains postes \"Vie Scolaire\""));
    uniquement->setIcon(imageMenu(76));
    certains->setIcon(imageMenu(77));
    for (qint64 id : postes.renvoieListeTriee(postes.renvoieListeIdentifiants())) {
        ajouterChoixAffiches(*uniquement, *certains, FPlanner.renvoieIntitulePoste(id), id, false);
        // The entry for no post is followed by a separator in both submenus, which sets it apart
        // from the real posts.
        if (postes.aucunPoste(id)) {
            uniquement->addSeparator();
            certains->addSeparator();
        }
    }
}

// Adds up to three submenus, for the view, the display settings and the zoom, each under its own
// setting of the page. Entries made by ajouterCommande() go through executeCommande(), while the
// granularities and the toggles act on the planner's settings from their own callbacks.
void TMenusPlannerRacine::ajouterMenusParametresAffichage(QMenu &aMenu) const
{
    const TParametresApplicationCommunPlanningHebdomadaireSemainier &page = FPlanner.renvoieParametres();
    using B = TBoutonPanneau;
    if (page.afficherSousMenuQuelleVue()) {
        QMenu *vue = avecImage(aMenu.addMenu(QStringLiteral("Quelle vue afficher\u00A0?")), 41);
        // Each view's command is enabled only from the other view, so the view on screen cannot be
        // asked for again.
        ajouterCommande(*vue, avecTouche(QStringLiteral("Vue par AED"), B::ModeAED), B::ModeAED, FPlanner.modePostes())
            ->setIcon(imageMenu(11));
        ajouterCommande(*vue, avecTouche(QStringLiteral("Vue par postes \"Vie Scolaire\""), B::ModePostes),
                        B::ModePostes, FPlanner.modeAED())
            ->setIcon(imageMenu(7));
    }
    if (page.afficherSousMenuQuelsParametresAffichage()) {
        QMenu *params = avecImage(aMenu.addMenu(QStringLiteral("Quels paramètres d'affichage\u00A0?")), 6);
        QAction *h = ajouterCommande(
            *params,
            avecTouche(QStringLiteral("Afficher les horaires horizontalement"), B::AffichageHorizontalVertical),
            B::AffichageHorizontalVertical);
        h->setCheckable(true);
        h->setChecked(FPlanner.affichageHorizontal());
        QMenu *graduations =
            params->addMenu(QStringLiteral("Quelle graduation utiliser pour les horaires\u00A0? [+/-]"));
        graduations->setIcon(imageMenu(14));
        // Positions in the list of labels are used as ordinals of TGranularites. The same index
        // marks the current entry, travels in the tag and is cast back in the callback, so
        // renvoieLibelles() must keep the order of the enumeration.
        const int courante = ordinal(FPlanner.configuration().granularite());
        const QStringList libelles = TGranulariteAssistant::renvoieLibelles();
        for (int i = 0; i < libelles.size(); ++i) {
            QAction *g =
                ajouterAction(*graduations, libelles[i],
                              rappel(FPlanner,
                                     [](TMenusPlannerRacine m, const QAction &a) {
                                         const qint64 t = TTagMenu::depuis(a).tag;
                                         // The tag is checked against the number of granularities
                                         // before the cast, so a value outside the enumeration
                                         // never reaches changerGranularite().
                                         if (t >= 0 && t < TGranulariteAssistant::renvoieNombreGranularites())
                                             m.FPlanner.affichage().changerGranularite(static_cast<TGranularites>(t));
                                     }),
                              i != courante);
            g->setCheckable(true);
            g->setChecked(i == courante);
            TTagMenu::attache(*g, i);
        }
        if (FPlanner.unInternat()) {
            QMenu *nuits = avecImage(params->addMenu(QStringLiteral("Affichage des nuits [N]")), 12);
            const TAffichageNuits n = FPlanner.configuration().affichageNuits();
            // Each row ties a caption to the setting that checks it and to the command that
            // applies it, so the three have to be changed together. No action group links the
            // items: the check mark comes from the comparison with the configured value.
            const std::array<std::tuple<QString, TAffichageNuits, B>, 3> choix = {{
                {QStringLiteral("Afficher les nuits"), TAffichageNuits::tanMontrerNuits, B::MontrerLesNuits},
                {QStringLiteral("Afficher seulement les soirées des nuits"),
                 TAffichageNuits::tanMontrerNuitsSaufMatinees, B::MontrerUniquementLesSoirees},
                {QStringLiteral("Masquer les nuits"), TAffichageNuits::tanMasquerNuits, B::MasquerLesNuits},
            }};
            for (const auto &[texte, valeur, c] : choix) {
                QAction *a = ajouterCommande(*nuits, texte, c);
                a->setCheckable(true);
                a->setChecked(n == valeur);
            }
        }
        ajouterBasculesAffichage(*params);
    }
    if (page.afficherSousMenuQuelZoom()) {
        QMenu *zoom = avecImage(aMenu.addMenu(QStringLiteral("Quel zoom\u00A0?")), 0);
        ajouterCommande(*zoom, avecTouche(QStringLiteral("Agrandir la taille des cellules"), B::ZoomIn), B::ZoomIn)
            ->setIcon(imageMenu(2));
        ajouterCommande(*zoom, avecTouche(QStringLiteral("Diminuer la taille des cellules"), B::ZoomOut), B::ZoomOut)
            ->setIcon(imageMenu(1));
        ajouterCommande(*zoom, avecTouche(QStringLiteral("Occuper toute la largeur"), B::ZoomOccuperLargeur),
                        B::ZoomOccuperLargeur)
            ->setIcon(imageMenu(82));
        ajouterCommande(*zoom, avecTouche(QStringLiteral("Occuper toute la hauteur"), B::ZoomOccuperHauteur),
                        B::ZoomOccuperHauteur)
            ->setIcon(imageMenu(83));
        QMenu *colonnes = avecImage(zoom->addMenu(QStringLiteral("Colonnes")), 3);
        ajouterCommande(*colonnes, avecTouche(QStringLiteral("Agrandir la largeur"), B::ZoomAgrandirColonnes),
                        B::ZoomAgrandirColonnes)
            ->setIcon(imageMenu(57));
        ajouterCommande(*colonnes, avecTouche(QStringLiteral("Diminuer la largeur"), B::ZoomReduireColonnes),
                        B::ZoomReduireColonnes)
            ->setIcon(imageMenu(58));
        QMenu *lignes = avecImage(zoom->addMenu(QStringLiteral("Lignes")), 4);
        ajouterCommande(*lignes, avecTouche(QStringLiteral("Agrandir la hauteur"), B::ZoomAgrandirLignes),
                        B::ZoomAgrandirLignes)
            ->setIcon(imageMenu(59));
        ajouterCommande(*lignes, avecTouche(QStringLiteral("Diminuer la hauteur"), B::ZoomReduireLignes),
                        B::ZoomReduireLignes)
            ->setIcon(imageMenu(60));
        // The tab's command when there is one: caption, image and state written once.
        if (QAction *a = FPlanner.actionCommande(B::ZoomReinitialiser))
            zoom->addAction(a);
        else
            ajouterCommande(*zoom, descriptionBouton(B::ZoomReinitialiser, motBarrettes()).hint, B::ZoomReinitialiser)
                ->setIcon(imageMenu(5));
        ajouterCommande(*zoom, avecTouche(QStringLiteral("Tout afficher dans la fenêtre"), B::ZoomVerrouiller),
                        B::ZoomVerrouiller)
            ->setIcon(imageMenu(62));
    }
}

// Adds the checkable settings of the page. They share the lambda bascule, which receives the
// getter and the setter as member pointers, so another toggle takes one more call and no callback
// of its own.
void TMenusPlannerRacine::ajouterBasculesAffichage(QMenu &aMenu) const
{
    using Page = TParametresApplicationCommunPlanningHebdomadaireSemainier;
    const Page &page = FPlanner.renvoieParametres();
    const bool ph = FPlanner.modePlanningHebdomadaire();
    const bool horizontal = FPlanner.affichageHorizontal();
    // A checked toggle of one setting of the page; aInverse: checked while the setting is off.
    const auto bascule = [this, &page](QMenu &aOwner, const QString &aTexte, bool (Page::*aLire)() const,
                                       void (Page::*aEcrire)(const bool &), std::function<void(IVueMenus &)> aApres,
                                       bool aInverse = false) {
        QAction *a = ajouterAction(aOwner, aTexte,
                                   rappel(FPlanner, [aLire, aEcrire, aApres](TMenusPlannerRacine m, const QAction &) {
                                       // The page is asked from the planner again when the item is
                                       // chosen, and the value found then is inverted; the
                                       // reference held by the builder serves only for the check
                                       // mark. The refresh comes last, once the new value can be
                                       // read.
                                       Page &p = m.FPlanner.renvoieParametres();
                                       (p.*aEcrire)(!(p.*aLire)());
                                       aApres(m.FPlanner);
                                   }));
        a->setCheckable(true);
        // The != works as an exclusive or: a setting that is on gives a checked item normally and
        // an unchecked one with aInverse.
        a->setChecked((page.*aLire)() != aInverse);
    };
    const auto affichage = [](IVueMenus &p) {
        p.virtual_miseAJourTMSPlanner(TMiseAJourPlanner::parametresAffichage());
    };
    // The edge for repeated post names, AED names and days: the right one when the hours run
    // horizontally, the bottom one otherwise. The time scale runs along the other axis, so its
    // caption below uses the opposite edges.
    const QString cote = horizontal ? QStringLiteral("à droite de") : QStringLiteral("en bas de");
    QMenu *aussi = aMenu.addMenu(QStringLiteral("Afficher aussi ..."));
    aussi->setIcon(imageMenu(85));
    bascule(*aussi,
            horizontal ? QStringLiteral("Les graduations de temps en bas de la fenêtre")
                       : QStringLiteral("Les graduations de temps à droite de la fenêtre"),
            &Page::afficherGraduationTempsAussiEnBas, &Page::setAfficherGraduationTempsAussiEnBas, affichage);
    bascule(*aussi, QStringLiteral("Les intitulés des postes %1 la fenêtre dans la vue par postes").arg(cote),
            &Page::afficherNomsPostesAussiADroite, &Page::setAfficherNomsPostesAussiADroite, affichage);
    bascule(*aussi, QStringLiteral("Les noms des AED %1 la fenêtre dans la vue par AED").arg(cote),
            &Page::afficherNomsAEDAussiADroite, &Page::setAfficherNomsAEDAussiADroite, affichage);
    bascule(*aussi,
            QStringLiteral("Les %1 %2 la fenêtre").arg(ph ? QStringLiteral("jours") : QStringLiteral("dates"), cote),
            &Page::afficherJoursAussiADroite, &Page::setAfficherJoursAussiADroite, affichage);
    bascule(aMenu, QStringLiteral("Utiliser plutôt les diminutifs des AED au lieu des noms et prénoms complets"),
            &Page::afficherDiminutifs, &Page::setAfficherDiminutifs,
            [](IVueMenus &p) { p.virtual_miseAJourTMSPlanner(TMiseAJourPlanner::diminutifs()); });
    bascule(aMenu,
            ph ? QStringLiteral("Afficher les jours courts")
               : QStringLiteral("Afficher les jours courts dans les dates"),
            &Page::afficherJoursCourts, &Page::setAfficherJoursCourts, affichage);
    // The setting records the bar of buttons at the top while the caption offers the bottom, hence
    // the inverted mark. The refresh concerns that bar alone, not the grid.
    bascule(
        aMenu,
        ph ? QStringLiteral("Afficher la barre des boutons de ce planning hebdomadaire en bas de la fenêtre")
           : QStringLiteral("Afficher la barre des boutons du semainier de travail en bas de la fenêtre"),
        &Page::afficherBarreOutilsEnHaut, &Page::setAfficherBarreOutilsEnHaut,
        [](IVueMenus &p) { p.virtual_miseAJourBarreOutils(); }, true);
}

// ---------------------------------------------------------------- bar actions

void TMenusPlannerRacine::copierDansPressePapiers(qint64 aIdBarrette) const
{
    // No guard: copying changes nothing, even on a locked planning.
    const TBarrette *b = FPlanner.virtual_renvoieBarrette(aIdBarrette);
    // Only bars whose barretteJour() is true go to the clipboard; an identifier that matches no
    // bar is ignored without a message.
    if (b == nullptr || !b->barretteJour())
        return;
    FPlanner.pressePapiers().ajoute(*b);
    const TSurveillant *aed = FPlanner.anneeCourante().equipe().objetParId(b->AEDid());
    const TPosteVieScolaire *poste = FPlanner.anneeCourante().listeDesPostes().objetParId(b->posteId());
    TActionsCollector *c = FPlanner.collector();
    // The copy is already made at this point. What follows only reports it to the collector, so a
    // bar without a known AED is copied but not reported. The post may be null, as it is passed by
    // pointer.
    if (c == nullptr || aed == nullptr)
        return;
    if (const TPlanningHebdomadaire *planning = FPlanner.virtual_renvoiePlanningHebdomadaire();
        FPlanner.modePlanningHebdomadaire() && planning)
        c->copierDansPPBarrettePlanningHebdomadaire(*planning, *b, *aed, poste);
    else if (!FPlanner.modePlanningHebdomadaire())
        c->copierDansPPBarretteSemainier(*b, *aed, poste);
}

// Shows the order that changes of a single field follow here: find the bar, ask for the right to
// modify, take the undo snapshot, fetch the bar again, change it, notify, refresh.
void TMenusPlannerRacine::basculerHorsContrat(qint64 aIdBarrette) const
{
    TBarrette *b = FPlanner.virtual_renvoieBarrette(aIdBarrette);
    // The bar is tested before the guard, so an identifier that no longer matches ends silently
    // instead of bringing up the guard's message.
    if (b == nullptr || !FPlanner.modificationPossible(TMessageGarde::afficher))
        return;
    const qint64 id = b->id();
    // The snapshot has to precede the change, or undoing would bring back the new state instead of
    // the old one.
    FPlanner.virtual_memoriserUndo();
    b = FPlanner.virtual_renvoieBarrette(id); // the snapshot may have copied the list
    b->setHorsContrat(!b->horsContrat());
    const TSurveillant *aed = FPlanner.anneeCourante().equipe().objetParId(b->AEDid());
    // Without a dispatcher, or for a bar whose AED is unknown, only the notification is skipped;
    // the change and the refresh still take place.
    if (TEvenementsDispatcher *d = FPlanner.dispatcher(); d && aed)
        d->apresChangementBarretteHorsContrat(*b, *aed,
                                              FPlanner.anneeCourante().listeDesPostes().objetParId(b->posteId()));
    // The mark uses the same refresh as a coefficient: the bar keeps its hours and its place, and
    // only its own look changes.
    FPlanner.virtual_miseAJourTMSPlanner(TMiseAJourPlanner::coefficient());
}

// Gives a bar another coefficient. When it already has that value the method returns before the
// guard, so no message, undo step, event or refresh is produced for nothing.
void TMenusPlannerRacine::changerCoefficient(qint64 aIdBarrette, TTypesCoefficients aType) const
{
    TBarrette *b = FPlanner.virtual_renvoieBarrette(aIdBarrette);
    const float nouveau = TTypeCoefficientAssistant::renvoieCoefficient(aType);
    if (b == nullptr || qFuzzyCompare(b->coefficient(), nouveau) ||
        !FPlanner.modificationPossible(TMessageGarde::afficher))
        return;
    // Kept before the change because the event reports both the former and the new value.
    const float ancien = b->coefficient();
    FPlanner.virtual_memoriserUndo();
    // As in basculerHorsContrat(), the pointer obtained before the snapshot is not used after it.
    b = FPlanner.virtual_renvoieBarrette(aIdBarrette);
    b->setCoefficient(nouveau);
    const TSurveillant *aed = FPlanner.anneeCourante().equipe().objetParId(b->AEDid());
    if (TEvenementsDispatcher *d = FPlanner.dispatcher(); d && aed) {
        const TPlanningHebdomadaire *planning = FPlanner.virtual_renvoiePlanningHebdomadaire();
        if (FPlanner.modePlanningHebdomadaire() && planning)
            d->modifierCoefficientBarrettePlanningHebdomadaire(*planning, *b, *aed, ancien, nouveau);
        else
            d->modifierCoefficientBarretteSemainier(b->id(), aed->id(), ancien, nouveau);
    }
    FPlanner.virtual_miseAJourTMSPlanner(TMiseAJourPlanner::coefficient());
}

// Places a copy of the bar just before it, just after it, or on both sides. The list makes the
// copies within the time range of the bar's day; when it returns false or null, nothing is
// refreshed or notified.
void TMenusPlannerRacine::dupliquer(qint64 aIdBarrette, TTypeDirection aDirection) const
{
    TListeBarrettes *liste = FPlanner.virtual_renvoieListeBarrettes();
    const TBarrette *b = FPlanner.virtual_renvoieBarrette(aIdBarrette);
    const TPlageHoraireQuotidienne *p = b ? plage(*b) : nullptr;
    if (liste == nullptr || p == nullptr || !FPlanner.modificationPossible(TMessageGarde::afficher))
        return;
    const bool ph = FPlanner.modePlanningHebdomadaire();
    // What the events need from the bar is read before the list changes, so b is not used once the
    // copies are made.
    const qint64 aed = b->AEDid();
    const TPlanningHebdomadaire *planning = FPlanner.virtual_renvoiePlanningHebdomadaire();
    // -1 stands for no planning; only the events of the weekly planning receive this value.
    const qint64 idPlanning = planning ? planning->id() : -1;
    TEvenementsDispatcher *d = FPlanner.dispatcher();
    if (aDirection == TTypeDirection::tdAvantApres) {
        TBarrette *avant = nullptr, *apres = nullptr;
        if (!liste->dupliqueBarretteAvantApres(b, *p, avant, apres))
            return;
        // The copies are reduced to their identifiers before the refresh, so their pointers are
        // not needed after it.
        const qint64 idAvant = avant->id(), idApres = apres->id();
        FPlanner.virtual_miseAJourTMSPlanner(TMiseAJourPlanner::barrettesModifiees(ph));
        if (d && ph)
            d->dupliquerAvantApresBarrettePlanningHebdomadaire(aIdBarrette, idAvant, idApres, idPlanning, aed);
        else if (d)
            d->dupliquerAvantApresBarretteSemainier(aIdBarrette, idAvant, idApres, aed);
        return;
    }
    // tdAvantApres has returned above, so a single flag is enough to tell the two remaining
    // directions apart.
    const bool auDebut = aDirection == TTypeDirection::tdAvant;
    TBarrette *copie = auDebut ? liste->dupliqueBarretteAvant(b, *p, true) : liste->dupliqueBarretteApres(b, *p, true);
    if (copie == nullptr)
        return;
    const qint64 idCopie = copie->id();
    // The refresh comes before the event here, the reverse of etendre(). The event receives
    // identifiers only, so it does not depend on bar objects obtained before the refresh.
    FPlanner.virtual_miseAJourTMSPlanner(TMiseAJourPlanner::barrettesModifiees(ph));
    if (d == nullptr)
        return;
    if (ph && auDebut)
        d->dupliquerAvantBarrettePlanningHebdomadaire(aIdBarrette, idCopie, idPlanning, aed);
    else if (ph)
        d->dupliquerApresBarrettePlanningHebdomadaire(aIdBarrette, idCopie, idPlanning, aed);
    else if (auDebut)
        d->dupliquerAvantBarretteSemainier(aIdBarrette, idCopie, aed);
    else
        d->dupliquerApresBarretteSemainier(aIdBarrette, idCopie, aed);
}

// Stretches a bar over the free time on the chosen side or sides. The list reports whether it did
// so, and on false the method ends without event or refresh.
void TMenusPlannerRacine::etendre(qint64 aIdBarrette, TTypeDirection aDirection) const
{
    TListeBarrettes *liste = FPlanner.virtual_renvoieListeBarrettes();
    TBarrette *b = FPlanner.virtual_renvoieBarrette(aIdBarrette);
    const TPlageHoraireQuotidienne *p = b ? plage(*b) : nullptr;
    if (liste == nullptr || p == nullptr || !FPlanner.modificationPossible(TMessageGarde::afficher))
        return;
    bool fait = false;
    switch (aDirection) {
    case TTypeDirection::tdAvant:
        fait = liste->etendreBarretteAvant(b, *p, true);
        break;
    case TTypeDirection::tdApres:
        fait = liste->etendreBarretteApres(b, *p, true);
        break;
    case TTypeDirection::tdAvantApres:
        fait = liste->etendreBarretteAvantApres(b, *p);
        break;
    }
    if (!fait)
        return;
    // Looked up again by its identifier after the list has worked, so the event below reads the
    // new hours from the current object.
    b = FPlanner.virtual_renvoieBarrette(aIdBarrette);
    const bool ph = FPlanner.modePlanningHebdomadaire();
    const TSurveillant *aed = FPlanner.anneeCourante().equipe().objetParId(b->AEDid());
    if (TEvenementsDispatcher *d = FPlanner.dispatcher(); d && aed) {
        const TPlanningHebdomadaire *planning = FPlanner.virtual_renvoiePlanningHebdomadaire();
        // In the weekly planning one event covers the three directions and receives the new hours;
        // the other mode has a separate event for each direction, with identifiers only.
        if (ph && planning)
            d->modifierEtendueBarrette(*planning, *b, *aed, b->heureDebutEnMinutes(), b->heureFinEnMinutes(),
                                       aDirection);
        else if (aDirection == TTypeDirection::tdAvant)
            d->etendreDevantBarretteSemainier(b->id(), aed->id());
        else if (aDirection == TTypeDirection::tdApres)
            d->etendreDerriereBarretteSemainier(b->id(), aed->id());
        else
            d->etendreDevantDerriereBarretteSemainier(b->id(), aed->id());
    }
    FPlanner.virtual_miseAJourTMSPlanner(TMiseAJourPlanner::barrettesModifiees(ph));
}

// Merges a bar with the one touching it, behind or in front according to aDerriere. The list
// returns the resulting bar, or null when it could not merge, and then nothing is notified or
// refreshed.
void TMenusPlannerRacine::fusionner(qint64 aIdBarrette, bool aDerriere) const
{
    TListeBarrettes *liste = FPlanner.virtual_renvoieListeBarrettes();
    const TBarrette *b = FPlanner.virtual_renvoieBarrette(aIdBarrette);
    if (liste == nullptr || b == nullptr || !FPlanner.modificationPossible(TMessageGarde::afficher))
        return;
    // Read before the merge, which leaves one bar where there were two: b may be the one that
    // goes, and it is not used afterwards.
    const qint64 aed = b->AEDid();
    TBarrette *fusion =
        aDerriere ? liste->fusionneAvecBarretteDerriere(aIdBarrette) : liste->fusionneAvecBarretteDevant(aIdBarrette);
    if (fusion == nullptr)
        return;
    const qint64 idFusion = fusion->id();
    const bool ph = FPlanner.modePlanningHebdomadaire();
    const TPlanningHebdomadaire *planning = FPlanner.virtual_renvoiePlanningHebdomadaire();
    const qint64 idPlanning = planning ? planning->id() : -1;
    if (TEvenementsDispatcher *d = FPlanner.dispatcher()) {
        if (ph && aDerriere)
            d->fusionnerBarretteApres(aIdBarrette, idFusion, idPlanning, aed);
        else if (ph)
            d->fusionnerBarretteAvant(aIdBarrette, idFusion, idPlanning, aed);
        else if (aDerriere)
            d->fusionnerBarretteApresSemainier(aIdBarrette, idFusion, aed);
        else
            d->fusionnerBarretteAvantSemainier(aIdBarrette, idFusion, aed);
    }
    // Merging and swapping ask for barretteRemaniee(), whereas duplicating, extending and resizing
    // ask for barrettesModifiees().
    FPlanner.virtual_miseAJourTMSPlanner(TMiseAJourPlanner::barretteRemaniee(ph));
}

// Exchanges a bar with its neighbour behind or in front. The list returns that neighbour, or null
// when the swap did not take place, which ends the method. The events receive only the two
// identifiers and, in the weekly planning, that of the planning or -1.
void TMenusPlannerRacine::permuter(qint64 aIdBarrette, bool aDerriere) const
{
    TListeBarrettes *liste = FPlanner.virtual_renvoieListeBarrettes();
    TBarrette *b = FPlanner.virtual_renvoieBarrette(aIdBarrette);
    if (liste == nullptr || b == nullptr || !FPlanner.modificationPossible(TMessageGarde::afficher))
        return;
    TBarrette *autre = aDerriere ? liste->permuteAvecBarretteDerriere(b) : liste->permuteAvecBarretteDevant(b);
    if (autre == nullptr)
        return;
    const qint64 idAutre = autre->id();
    const bool ph = FPlanner.modePlanningHebdomadaire();
    const TPlanningHebdomadaire *planning = FPlanner.virtual_renvoiePlanningHebdomadaire();
    if (TEvenementsDispatcher *d = FPlanner.dispatcher()) {
        if (ph && aDerriere)
            d->permuterAvecBarretteDerriere(aIdBarrette, idAutre, planning ? planning->id() : -1);
        else if (ph)
            d->permuterAvecBarretteDevant(aIdBarrette, idAutre, planning ? planning->id() : -1);
        else if (aDerriere)
            d->permuterAvecBarretteDerriereSemainier(aIdBarrette, idAutre);
        else
            d->permuterAvecBarretteDevantSemainier(aIdBarrette, idAutre);
    }
    FPlanner.virtual_miseAJourTMSPlanner(TMiseAJourPlanner::barretteRemaniee(ph));
}

// Moves one end of a bar by the absolute value of aMinutes. The sign picks the end, positive for
// the start and negative for the end, and aSens says whether the bar grows or shrinks; zero is
// refused. For a bar from 480 to 540, 5 with agrandir gives 475 to 540, and -5 with reduire gives
// 480 to 535.
void TMenusPlannerRacine::agrandirReduireBarrette(qint64 aIdBarrette, int aMinutes, TSensRedimensionnement aSens) const
{
    TListeBarrettes *liste = FPlanner.virtual_renvoieListeBarrettes();
    const TBarrette *b = FPlanner.virtual_renvoieBarrette(aIdBarrette);
    const TPlageHoraireQuotidienne *p = b ? plage(*b) : nullptr;
    if (liste == nullptr || p == nullptr || aMinutes == 0 || !FPlanner.modificationPossible(TMessageGarde::afficher))
        return;
    const bool auDebut = aMinutes > 0;
    const int n = qAbs(aMinutes);
    const bool agrandir = aSens == TSensRedimensionnement::agrandir;
    int debut = b->heureDebutEnMinutes(), fin = b->heureFinEnMinutes();
    // The menu offered only what fits; the model is checked again, never trusted.
    if (agrandir && (auDebut ? liste->tempsDisponibleAvant(*b, *p) : liste->tempsDisponibleApres(*b, *p)) < n)
        return;
    // Shrinking by the whole length or more is refused, so at least one minute remains: a bar of
    // 15 minutes accepts 14 but not 15.
    if (!agrandir && n >= fin - debut)
        return;
    if (auDebut)
        debut += agrandir ? -n : n;
    else
        fin += agrandir ? n : -n;
    // The new hours are already worked out, so the snapshot is taken only for a change that will
    // happen, and b is not needed after it. The bar to modify is fetched again below.
    FPlanner.virtual_memoriserUndo();
    TBarrette *m = FPlanner.virtual_renvoieBarrette(aIdBarrette);
    m->setHeureDebutEnMinutes(debut);
    m->setHeureFinEnMinutes(fin);
    const bool ph = FPlanner.modePlanningHebdomadaire();
    const TSurveillant *aed = FPlanner.anneeCourante().equipe().objetParId(m->AEDid());
    // The event receives the unsigned number of minutes, with the end and the sense as separate
    // arguments, so listeners need not know the sign convention of the menu. The planning is
    // passed in weekly mode only.
    if (TEvenementsDispatcher *d = FPlanner.dispatcher(); d && aed)
        d->agrandirReduireBarrette(!ph, *m, *aed, FPlanner.anneeCourante().listeDesPostes().objetParId(m->posteId()), n,
                                   auDebut ? TBoutBarrette::debut : TBoutBarrette::fin, aSens,
                                   ph ? FPlanner.virtual_renvoiePlanningHebdomadaire() : nullptr);
    FPlanner.virtual_miseAJourTMSPlanner(TMiseAJourPlanner::barrettesModifiees(ph));
}

// ---------------------------------------------------------------- a new post from a menu

std::optional<qint64>
TMenusPlannerRacine::creerPoste(const std::function<std::optional<QString>(const QString &)> &aDemande) const
{
    // aDemande receives the hint about the length and returns the text typed, or nothing on a
    // cancel, so the rules stay here and the dialog elsewhere. The full list and the guard are
    // tested before the question, which spares the user typing a name that could not be kept. The
    // result is the new post's identifier, or nothing if a step fails.
    TListePostes &postes = FPlanner.annee().listeDesPostes();
    if (postes.pleine() || !FPlanner.modificationPossible(TMessageGarde::afficher))
        return std::nullopt;
    const std::optional<QString> saisie =
        aDemande(QStringLiteral("%1 caractères maximum").arg(LONGUEUR_MAXI_INTITULE_POSTE));
    if (!saisie)
        return std::nullopt;
    // A refused name is explained and ends the attempt; the question is not asked again.
    if (const QString refus = refusIntitulePoste(*saisie, postes); !refus.isEmpty()) {
        zk::afficheErreur(refus);
        return std::nullopt;
    }
    // The text is trimmed as in refusIntitulePoste(), so the name stored is the very one that was
    // checked.
    const TPosteVieScolaire *poste = postes.ajoutePoste(saisie->trimmed());
    if (poste == nullptr)
        return std::nullopt;
    // The post is announced before the callers put it on a bar, so the event about the post comes
    // ahead of those about its use.
    if (TEvenementsDispatcher *d = FPlanner.dispatcher())
        d->ajouterPoste(*poste);
    return poste->id();
}

namespace {

// Builds the question that creerPoste() asks, bound to a parent window and a title. The parent is
// captured as a plain pointer, so the function must be called while that widget exists; both
// callers use it at once.
std::function<std::optional<QString>(const QString &)> demandeIntitule(QWidget *aParent, const QString &aTitre)
{
    return [aParent, aTitre](const QString &aAide) -> std::optional<QString> {
        QInputDialog dialogue(aParent);
        dialogue.setWindowTitle(aTitre);
        dialogue.setLabelText(QStringLiteral("Intitulé du nouveau poste (%1)").arg(aAide));
        zk::protegeSaisie(dialogue);
        // Closing or cancelling the dialog gives nothing, which creerPoste() takes as a silent
        // end. An accepted but empty text is different: it goes on to the checks and gets a
        // message.
        if (dialogue.exec() != QDialog::Accepted)
            return std::nullopt;
        return dialogue.textValue();
    };
}

} // namespace

void TMenusPlannerRacine::modifierAvecNouveauPoste(qint64 aIdBarrette) const
{
    // The bar is checked before the question, so no post is created for a bar that is gone. Its
    // pointer is not kept, because the dialog runs an event loop in which the list may change;
    // only the identifier is passed on afterwards.
    if (FPlanner.virtual_renvoieBarrette(aIdBarrette) == nullptr)
        return;
    const std::optional<qint64> poste = creerPoste(
        demandeIntitule(&FPlanner.grille(), QStringLiteral("Modifier une %1 avec un nouveau poste \"Vie Scolaire\"")
                                                .arg(FPlanner.renvoieLibelleBarrette(1))));
    if (poste)
        FPlanner.virtual_fixerPosteBarrette(aIdBarrette, *poste);
}

// Creates the post, then sends the cell's payload again with the new identifier in place of -1,
// through the same virtual_actionMenuInfos() as the items for existing posts. creerPoste() has
// already asked for the right to modify, so it is not asked here.
void TMenusPlannerRacine::creerAvecNouveauPoste(const TMenuInfos &aInfos) const
{
    const std::optional<qint64> poste = creerPoste(demandeIntitule(
        &FPlanner.grille(),
        QStringLiteral("Créer une %1 avec un nouveau poste \"Vie Scolaire\"").arg(FPlanner.renvoieLibelleBarrette(1))));
    if (poste)
        FPlanner.virtual_actionMenuInfos(
            TMenuInfos::pourCellule(aInfos.jDate(), aInfos.aedID(), *poste, aInfos.heureDebut(), aInfos.duree()));
}

} // namespace thrx
