#pragma once
// The context menus both planner views share: the builders of the bar items (post,
// coefficient, grow or shrink, copy, paste, delete, undo, complementary actions), the
// mass-deletion submenu, and the bar actions the base carries out itself. Each action
// passes the modification guard, takes one undo snapshot when it changes something and
// records one journal entry through the dispatcher; an action that changes nothing
// records nothing.
//
// TMenusPlannerRacine holds nothing but its view, which it reaches through IVueMenus: the
// view makes one and owns it (TPlannerRacine::menus()); the menu items carry their
// arguments (TTagMenu or TMenuInfos in QAction::setData) and build a new one when
// triggered, so a menu may outlive the moment it was built in.
#include "src/classes/modele/Enumerations.h"
#include "src/planner/base/BoutonsPanneau.h"
#include "src/planner/base/MenuInfos.h"
#include "zk/src/Interfaces.h"

#include <QDate>
#include <QHash>
#include <QMetaType>
#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <vector>

class QAction;
class QMenu;

namespace thrx {

// A menu's title: followed by a separator or not; the menu emptied first or not.
enum class TSeparateurTitre : bool { sans, avec };
enum class TViderMenu : bool { non, oui };
// Whether a change takes its own undo snapshot, or shares one its caller took.
enum class TInstantaneUndo : bool { sans, avec };

// The confirmation of the deletion of an AED's nights of the week, in both views.
QString questionSupprimerNuitsAED(int aNombreNuits, const QString &aNom);

class TActionsCollector;
class TAffichagePlanner;
class TAnneeScolaire;
class TBarrette;
class TConfigurationCommunePlanningHebdomadaireSemainier;
class TEvenementsDispatcher;
class TFiltreBarrette;
class TListeAEDPostesAffiches;
class TListeBarrettes;
class TListePostes;
class TMiseAJourPlanner;
class TOutilsPlanner;
class TParametresApplication;
class TParametresApplicationCommunPlanningHebdomadaireSemainier;
class TPlageHoraireQuotidienne;
class TPlanningHebdomadaire;
class TPressePapiers;
class TSurveillant;
enum class TMessageGarde : bool;

namespace widgets {
class PlannerGrid;
}

// What the shared menus reach of their view.
class IVueMenus
{
public:
    virtual ~IVueMenus() = default;
    // The grid: a menu item's trigger does nothing once it is gone.
    virtual widgets::PlannerGrid &grille() = 0;
    virtual QAction *actionCommande(TBoutonPanneau aCommande) const = 0;
    virtual void executeCommande(TBoutonPanneau aCommande) = 0;
    virtual TAffichagePlanner &affichage() = 0;
    virtual TOutilsPlanner &outils() = 0;
    virtual TListeAEDPostesAffiches &aedPostesAffiches() = 0;
    virtual TPressePapiers &pressePapiers() = 0;
    virtual TAnneeScolaire &annee() const = 0;
    virtual const TAnneeScolaire &anneeCourante() const = 0;
    virtual TActionsCollector *collector() const = 0;
    virtual TEvenementsDispatcher *dispatcher() const = 0;
    virtual TConfigurationCommunePlanningHebdomadaireSemainier &configuration() const = 0;
    virtual TParametresApplicationCommunPlanningHebdomadaireSemainier &renvoieParametres() const = 0;
    virtual TParametresApplication &parametresApplication() const = 0;
    virtual bool modificationPossible(TMessageGarde aMessage) const = 0;
    virtual bool confirmerSuppression(const QString &aTexte) const = 0;
    virtual bool modeAED() const = 0;
    virtual bool modePostes() const = 0;
    virtual bool modePlanningHebdomadaire() const = 0;
    virtual bool affichageHorizontal() const = 0;
    virtual bool unInternat() const = 0;
    virtual int minutesGranularite() const = 0;
    virtual QString renvoieIntitulePoste(qint64 aId) const = 0;
    virtual QString renvoieLibelleBarrette(int aNombre) const = 0;
    virtual QString renvoieLibelleBarrettesPlanner() const = 0;
    virtual QString renvoieNomAED(const TSurveillant &aAED) const = 0;
    virtual void virtual_actionMenuInfos(const TMenuInfos &aMenuInfos) = 0;
    virtual void virtual_fixerPosteBarrette(qint64 aIdBarrette, qint64 aIdPoste) = 0;
    virtual void virtual_memoriserUndo() = 0;
    virtual void virtual_miseAJourTMSPlanner(const TMiseAJourPlanner &aDrapeaux) = 0;
    virtual void virtual_miseAJourBarreOutils() = 0;
    virtual TBarrette *virtual_renvoieBarrette(qint64 aId) const = 0;
    virtual QDate virtual_renvoieDateJour(zk::TJours aJour) const = 0;
    virtual QDate virtual_renvoieDateReference() const = 0;
    virtual TListeBarrettes *virtual_renvoieListeBarrettes() const = 0;
    virtual int virtual_renvoieNombreAEDSurNuits() const = 0;
    virtual TPlanningHebdomadaire *virtual_renvoiePlanningHebdomadaire() const = 0;
    virtual bool virtual_supprimerToutesLesNuits(TInstantaneUndo aInstantane) = 0;
};

// The two numbers a menu item carries: its tag and its second number (a bar, AED or post
// id, a day, a signed count of minutes; a negative value selects "all but").
struct TTagMenu
{
    qint64 tag = 0;
    qint64 aide = 0;
    static void attache(QAction &aAction, qint64 aTag, qint64 aAide = 0);
    static TTagMenu depuis(const QAction &aAction);
};

// The minutes a bar may grow or shrink by under a granularity (none at 1 minute or less).
std::vector<int> pasAgrandirReduire(int aGranulariteMinutes);
// "1", "1,5", "2", "2,5", "3".
QString libelleCoefficient(TTypesCoefficients aType);
// "De %d mn" with, when the item is enabled, the bar's new start or end.
QString libelleAgrandirReduire(int aMinutes, TBoutBarrette aBout, int aNouvelleHeure, bool aActif);
// A new post's title refused, with the reason; empty when accepted (trimmed, 1 to 20
// characters, unique ignoring case, never the no-post title).
QString refusIntitulePoste(const QString &aIntitule, const TListePostes &aPostes);

// The day bars of a list counted once, grouped by AED, day, post and by pairs of them:
// each entry of the deletion submenu reads its count here.
class TComptesBarrettes
{
public:
    explicit TComptesBarrettes(const TListeBarrettes &aListe);

    int total() const { return FTotal; }
    int aed(qint64 aAED) const { return FAED.value(aAED); }
    int jour(int aJour) const { return aJour >= 0 && aJour < 7 ? FJour[aJour] : 0; }
    int poste(qint64 aPoste) const { return FPoste.value(aPoste); }
    int aedJour(qint64 aAED, int aJour) const { return FAEDJour.value({aAED, aJour}); }
    int aedPoste(qint64 aAED, qint64 aPoste) const { return FAEDPoste.value({aAED, aPoste}); }
    int jourPoste(int aJour, qint64 aPoste) const { return FJourPoste.value({aJour, aPoste}); }

private:
    int FTotal = 0;
    QHash<qint64, int> FAED, FPoste;
    std::array<int, 7> FJour{};
    QHash<std::pair<qint64, qint64>, int> FAEDJour, FAEDPoste, FJourPoste;
};

// The kinds of mass deletion; the payload of each follows the table of the commands.
enum class TSuppressionMasse {
    tsmToutes,      // tag 0: day bars, 1: with the nights
    tsmAED,         // tag AED id, negative for every other AED
    tsmAEDSaufJour, // tag AED id, aide day
    tsmAEDPoste,    // tag AED id (negative: the other posts), aide post id
    tsmJour,        // tag day + 1, negative for every other day
    tsmJourAED,     // tag day, aide AED id (negative: every other AED)
    tsmJourPoste,   // tag post id, aide day + 1 (negative: the other posts)
    tsmPoste        // tag post id, aide 1 or -1 (the other posts)
};

class TMenusPlannerRacine
{
public:
    explicit TMenusPlannerRacine(IVueMenus &aPlanner) : FPlanner(aPlanner) {}

    // Builders ------------------------------------------------------------------------
    // A submenu filled the first time it is about to show (one per AED of a team would
    // make every opening slow); tests emit aboutToShow to walk it.
    static void remplirALaDemande(QMenu &aMenu, std::function<void(QMenu &)> aRemplir);
    QAction *ajouterTitreMenu(QMenu &aMenu, const QString &aTitre, TSeparateurTitre aSeparateur,
                              TViderMenu aVider) const;
    // A sub-item whose trigger calls aAction with the item (kept by the item).
    QAction *ajouterAction(QMenu &aMenu, const QString &aTexte, std::function<void(const QAction &)> aAction,
                           bool aActif = true) const;
    // An item of its own text that runs a command of the bar, the tab's routine (the text
    // and image the menu gives it differ from the button's, so it is not the action).
    QAction *ajouterCommande(QMenu &aMenu, const QString &aTexte, TBoutonPanneau aCommande, bool aActif = true) const;
    // The command an item made by ajouterCommande runs; nullopt for any other item.
    static std::optional<TBoutonPanneau> commandeItem(const QAction &aItem);
    void ajouterMenuPoste(QMenu &aMenu, const TBarrette &aBarrette) const;
    void ajouterMenuCoefficient(QMenu &aMenu, const TBarrette &aBarrette) const;
    void ajouterMenuAgrandirReduire(QMenu &aMenu, const TBarrette &aBarrette,
                                    const TPlageHoraireQuotidienne &aPlage) const;
    void ajouterMenuCopier(QMenu &aMenu, const TBarrette &aBarrette) const;
    void ajouterMenuColler(QMenu &aMenu, QPoint aPoint, const TJDate &aJDate, qint64 aIdAED,
                           std::function<void(const TMenuInfos &)> aAction) const;
    void ajouterMenuSupprimerBarrette(QMenu &aMenu) const;
    void ajouterMenuAnnuler(QMenu &aMenu) const;
    // Duplicate, extend, merge, swap and the outside-contract item, in a submenu answered.
    QMenu *ajouterMenuActionsComplementaires(QMenu &aMenu, const TBarrette &aBarrette,
                                             const TPlageHoraireQuotidienne &aPlage) const;
    bool ajouterMenuSupprimerToutesLesNuits(QMenu &aMenu) const;
    // "De %d mn avec <Aucun poste>", then on a post, then on a new post: new bars of a
    // length at a start (nothing below one minute).
    void ajouterMenuDureeAvecPoste(QMenu &aMenu, const TJDate &aJDate, qint64 aIdAED, int aHeureDebut, int aDuree,
                                   bool aActif) const;
    // The headcount line's menu (cleared first).
    void ajouterMenuLigneEffectifs(QMenu &aMenu) const;
    // "Toutes les commandes de suppression" for an AED (or none) and a day (or none).
    void ajouterMenuCommandesSuppression(QMenu &aMenu, const TSurveillant *aAED, std::optional<zk::TJours> aJour) const;
    // The default part every menu ends with: the AED (or posts) shown, with the display
    // groups, the view, the display settings and the zoom, each behind its setting.
    void ajouterPartieParDefaut(QMenu &aMenu) const;
    // The default menu (cleared first): its title, then the default part, to which the view
    // adds its own items; false, the menu left empty, when no part of it is on.
    bool construireMenuParDefaut(QMenu &aMenu) const;
    // The stamp tool's menu on a bar (cleared first): the posts, the stamp post checked,
    // and the way out of the tool; false (nothing added) without the bar or without posts.
    bool ajouterMenuOutilTampon(QMenu &aMenu, qint64 aIdBarrette) const;
    bool menuParDefautDisponible() const;
    void ajouterMenuQuelsAED(QMenu &aMenu) const;
    void ajouterMenuQuelsPostes(QMenu &aMenu) const;
    // "Uniquement ..." and "Seulement certains ..." items of one AED (aAED) or post.
    void ajouterChoixAffiches(QMenu &aUniquement, QMenu &aCertains, const QString &aTexte, qint64 aId, bool aAED) const;
    void ajouterMenusParametresAffichage(QMenu &aMenu) const;
    // "Afficher aussi ...", the short names, the short days and the button bar: toggles of
    // the view's page, each with its refresh.
    void ajouterBasculesAffichage(QMenu &aMenu) const;

    // Texts of the mass deletion: the question and the journal description (without the
    // planning's prefix), for a payload; empty question when the payload names nothing.
    QString questionSuppression(TSuppressionMasse aType, TTagMenu aPayload) const;

    // Bar actions ---------------------------------------------------------------------
    void copierDansPressePapiers(qint64 aIdBarrette) const;
    void basculerHorsContrat(qint64 aIdBarrette) const;
    void changerCoefficient(qint64 aIdBarrette, TTypesCoefficients aType) const;
    void dupliquer(qint64 aIdBarrette, TTypeDirection aDirection) const;
    void etendre(qint64 aIdBarrette, TTypeDirection aDirection) const;
    void fusionner(qint64 aIdBarrette, bool aDerriere) const;
    void permuter(qint64 aIdBarrette, bool aDerriere) const;
    // aMinutes > 0 at the start, < 0 at the end.
    void agrandirReduireBarrette(qint64 aIdBarrette, int aMinutes, TSensRedimensionnement aSens) const;
    // A new post from a menu; nullopt when refused or abandoned. aTitre asked by aDemande.
    std::optional<qint64> creerPoste(const std::function<std::optional<QString>(const QString &)> &aDemande) const;
    void modifierAvecNouveauPoste(qint64 aIdBarrette) const;
    void creerAvecNouveauPoste(const TMenuInfos &aInfos) const;
    // A mass deletion; answers the number of bars deleted.
    int supprimerMasse(TSuppressionMasse aType, TTagMenu aPayload) const;
    void supprimerToutesLesNuits() const;

private:
    const TPlageHoraireQuotidienne *plage(const TBarrette &aBarrette) const;
    // The board's settings that hide the choosers (off without a board page).
    bool justeAEDQuiTravaillent() const;
    bool justePostesUtilises() const;
    QString nomAED(qint64 aId) const;
    QString jourTexte(int aJour, bool aMajuscule) const;
    QString motBarrettes() const;
    bool filtre(TSuppressionMasse aType, TTagMenu aPayload, TFiltreBarrette &aFiltre) const;
    QString descriptionSuppression(TSuppressionMasse aType, TTagMenu aPayload, int aNombre) const;
    // One entry per AED of a deletion list: the count's text and the payload.
    struct TEntreeAED
    {
        QString compte;
        TTagMenu payload;
    };
    // A team-long list, filled when it opens; added only when one AED has an entry.
    void ajouterListeAEDDifferee(QMenu &aOwner, const QString &aTitre, const zk::TListeIdentifiants &aIds,
                                 TSuppressionMasse aType,
                                 std::function<std::optional<TEntreeAED>(qint64)> aEntree) const;
    void partieAED(QMenu &aMenu, const TSurveillant &aAED, const TComptesBarrettes &aComptes) const;
    QAction *ajouterSuppression(QMenu &aMenu, const QString &aTexte, TSuppressionMasse aType, qint64 aTag,
                                qint64 aAide = 0) const;

    IVueMenus &FPlanner;
};

} // namespace thrx

Q_DECLARE_METATYPE(thrx::TTagMenu)
