#pragma once
// The buttons of a planner tab's button bar: each one's image number, hint and the rules
// that enable and show it from the state of the planner. Plain data and functions, so that
// the rules are tested in tables without a window.
#include "src/classes/modele/Enumerations.h"

#include <QString>

#include <optional>
#include <vector>

namespace thrx {

enum class TBoutonPanneau {
    // The planner base's groups.
    ModeAED,
    ModePostes,
    AffichageHorizontalVertical,
    Graduation,
    Aide,
    RaccourcisClavier,
    Configuration,
    SupprimerBarrette,
    UndoBarrette,
    RedoBarrette,
    ActiverOutilDecoupe,
    DesactiverOutilDecoupe,
    ActiverOutilTampon,
    DesactiverOutilTampon,
    QuelsAEDAfficher,
    QuelsPostesAfficher,
    LigneEffectifs,
    MontrerLesNuits,
    MontrerUniquementLesSoirees,
    MasquerLesNuits,
    ZoomIn,
    ZoomOut,
    ZoomOccuperLargeur,
    ZoomOccuperHauteur,
    ZoomAgrandirColonnes,
    ZoomReduireColonnes,
    ZoomAgrandirLignes,
    ZoomReduireLignes,
    ZoomReinitialiser,
    ZoomVerrouiller,
    ModeColorationBarrettes,
    ModeAffichageInfosBarrettes,
    AfficherPanneauResumeServices,
    // The weekly-planning tab's own.
    RepartitionHorizontale,
    RepartitionVerticale,
    TouteLaSemaine,
    QuelJourAfficher,
    AjouterBarrette,
    BaguetteMagique,
    AjouterPlanning,
    ModifierPlanning,
    VerrouillerPlanning,
    DeverrouillerPlanning,
    SupprimerPlanning,
    QuelPlanningAfficher,
    ExporterPlanningPdf,
    FeuillePosteAEDPDF,
    BilanInternatPDF,
    AfficherPlanningDetache,
    // The working-week tab's own.
    QuelsJoursAfficherSemainier,
    ImporterBarrettes,
    ChoisirSemaine,
    PremiereSemaine,
    SemainePrecedente,
    SemaineCourante,
    SemaineSuivante,
    DerniereSemaine,
    RapportActivitePDF,
    SupprimerSemainier
};

struct TDescriptionBouton
{
    TBoutonPanneau bouton;
    int image; // number in the button-bar image list
    QString hint; // the command's caption: its button's hint, its menu items' text
};

// The image and hint of a button; aLibelleBarrettes is the word for bars of the tab
// ("barrettes" or "barrettes d'externat").
TDescriptionBouton descriptionBouton(TBoutonPanneau aBouton, const QString &aLibelleBarrettes);
// How long a button stays on a bar short of room: the lowest goes to the overflow menu
// first. The board's week steps and undo/redo stay longest; help, shortcuts, settings and
// the reports go first.
int prioriteBouton(TBoutonPanneau aBouton);
// "barrettes d'externat" with a boarding school, else "barrettes".
QString libelleBarrettesPanneau(bool aInternat);

// What the base's rules read of the planner and the settings.
struct TEtatBarreOutils
{
    bool modeAED = true;
    bool outilDecoupe = false;
    bool outilTampon = false;
    bool lecteur = false; // viewer mode
    bool masquer = false; // hide the buttons that have a shortcut
    bool barretteSelectionnee = false;
    TAffichageNuits affichageNuits = TAffichageNuits::tanMontrerNuitsSaufMatinees;
    bool undo = false; // the bar list has an undo, a redo
    bool redo = false;
    bool uneBarretteJour = false;
    bool afficherAide = true;
    bool afficherConfiguration = true;
    bool afficherRaccourcis = true;
    bool outil() const { return outilDecoupe || outilTampon; }
};

struct TEtatBouton
{
    bool visible = true;
    bool enabled = true;
    bool operator==(const TEtatBouton &) const = default;
};

// The state the base gives a button; nullopt for a button the base leaves alone.
std::optional<TEtatBouton> etatBoutonRacine(TBoutonPanneau aBouton, const TEtatBarreOutils &aEtat);
// Separators 1 to 7 show unless the shortcut buttons are hidden.
inline bool separationRacineVisible(const TEtatBarreOutils &aEtat)
{
    return !aEtat.masquer;
}

// What the weekly-planning tab's rules read besides the base's.
struct TEtatBarreOutilsPlanning
{
    TEtatBarreOutils racine;
    bool detache = false; // the view is a detached window's
    bool fenetre = false; // detached, or the source of an open detached window
    bool planningVerrouille = false;
    int nombrePlannings = 1;
};

// The weekly-planning tab's state of a button, after the base's rules; nullopt for a
// button it leaves as the base set it. aVisibleActuel is the button's visibility so far.
std::optional<TEtatBouton> etatBoutonPlanning(TBoutonPanneau aBouton, const TEtatBarreOutilsPlanning &aEtat,
                                              bool aVisibleActuel);

} // namespace thrx
