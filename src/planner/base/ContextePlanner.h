#pragma once
// What a planner view is given at construction, what it tells its owner and its transient
// state: the roles and the panels read these without the planner base.
#include "src/forms/Frame14ParametresDemarrage.h"

#include <QString>

#include <functional>

class QAction;
class QWidget;

namespace thrx {

enum class TBoutonPanneau;

class TActionsCollector;
class TAnneeScolaire;
class TEvenementsDispatcher;
class TParametresApplication;
class TTheme;
class TUtilisateur;
class IFenetrePlanningHebdomadaireDetache;
struct TCommandLine;

// Special positions (negative ids) and special items (negative tags) of a view's grid
// (TPlannerRacine::TAG_EFFECTIF, ...).
struct TReperesPlanner
{
    static constexpr qint64 ID_POSITION_LIGNE_EFFECTIFS = -4;
    static constexpr qint64 ID_POSITION_JOUR_SANS_COLONNE = -5;
    static constexpr qint64 ID_POSITION_JOUR_AVEC_OUVERTURE = -6;
    static constexpr qint64 TAG_DEBUT_NUIT = -2;
    static constexpr qint64 TAG_FIN_NUIT = -3;
    static constexpr qint64 TAG_EFFECTIF = -4;
    static constexpr qint64 TAG_OUVERTURE_EXCEPTIONNELLE = -7;
    static constexpr qint64 TAG_EVENEMENT_AVANT_OUVERTURE = -8;
    static constexpr qint64 TAG_EVENEMENT_APRES_FERMETURE = -9;
};

// What a view is given at construction; nothing of it is owned.
struct TContextePlanner
{
    QWidget *formParent = nullptr; // owner of the dialogs and menus
    TEvenementsDispatcher *dispatcher = nullptr;
    TActionsCollector *collector = nullptr;
    const TUtilisateur *utilisateurCourant = nullptr;
    TAnneeScolaire *anneeScolaire = nullptr;
    const TTheme *theme = nullptr;
    TParametresApplication *parametresApplication = nullptr;
    const TCommandLine *commandLine = nullptr;
    bool visionneuse = false; // viewer mode: nothing that changes data is done
    bool initialiserTousLesEvenements = false;
    // The establishment's name as it is now, for the exports and reports (the main
    // window's menus print it too); empty when not given.
    std::function<QString()> nomEtablissement;
    // Opens a weekly planning in a window of its own, which calls aFermeture when it closes;
    // given by the application, which composes the views (empty: no detached window).
    std::function<IFenetrePlanningHebdomadaireDetache *(
        const TContextePlanner &aContexte, qint64 aIdPlanning,
        std::function<void(IFenetrePlanningHebdomadaireDetache *)> aFermeture,
        std::function<void(bool)> aCallbackRepartition)>
        ouvreFenetreDetachee;
    // The settings' start-up page opens these (the password, the tips); given by the
    // application, empty: their buttons are hidden.
    TOuvreurMotDePasse ouvreMotDePasse;
    TOuvreurConseils ouvreConseils;
};

// What the view tells its owner; each may be empty.
struct TCallbacksPlanner
{
    std::function<void()> changementAffichage;            // after a switch of view
    std::function<void(bool)> afficherMasquerBarreOutils; // key B
    std::function<void()> afficherMasquerResume;          // key R
    std::function<void()> minimumMaximumPanneauResume;    // key "<"
    std::function<void()> tailleModifiee;                 // the sizes changed
    std::function<void()> miseAJourPanneauResumeServices; // the service summary
    std::function<QAction *(TBoutonPanneau)> commande;    // the tab's action of a command
    std::function<void(TBoutonPanneau)> executeCommande;  // the tab's routine of a command
    std::function<bool(TBoutonPanneau)> porteCommande;    // whether the tab has that routine
};

// The transient state of a view.
struct TPenseBeteRacine
{
    quint64 FItemCourant = 0; // serial of the item of the current bar, 0 = none
    int FColonneCliquee = -1; // the clicked empty cell: position and time unit
    int FLigneCliquee = -1;
    bool FDeplacementEnCours = false; // a move started and took its undo snapshot
    bool FResizeEnCours = false;
    qint64 FIdDerniereBarretteAjoutee = 0;
    bool FBarretteJusteAjoutee = false;
    bool FActiverDeuxiemeConfiguration = false;
};

} // namespace thrx
