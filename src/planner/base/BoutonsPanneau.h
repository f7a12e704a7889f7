#pragma once
// The buttons of a planner tab's button bar: each one's image number, hint and the rules
// that enable and show it from the state of the planner. Plain data and functions, so that
// the rules are tested in tables without a window.
#include "src/classes/modele/Enumerations.h"

#include <QKeySequence>
#include <QList>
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
    SupprimerSemainier,
    // Not a command: their count. A command is added above it, so that every loop over the
    // commands sees it.
    NombreCommandes
};
inline constexpr int NOMBRE_COMMANDES = static_cast<int>(TBoutonPanneau::NombreCommandes);

struct TDescriptionBouton
{
    TBoutonPanneau bouton;
    int image;    // number in the button-bar image list
    QString hint; // the command's caption: its button's hint, its menu items' text
};

// The image and hint of a button; aLibelleBarrettes is the word for bars of the tab
// ("barrettes" or "barrettes d'externat").
TDescriptionBouton descriptionBouton(TBoutonPanneau aBouton, const QString &aLibelleBarrettes);
// How long a button stays on a bar short of room: the lowest goes to the overflow menu
// first. The board's week steps and undo/redo stay longest; help, shortcuts, settings and
// the reports go first.
int prioriteBouton(TBoutonPanneau aBouton);
// When a command's key acts. A key keeps the availability its command had as a key, which
// for some commands is wider than the button's (A switches view even while a tool is on).
enum class TGardeTouche {
    toujours,
    horsOutil,               // not while the cut or stamp tool is on: the key goes on
    horsTamponEtVisionneuse, // not while stamping nor in viewer mode: the key goes on
    annulationPossible,      // only with something to undo; the key is consumed anyway
    retablissementPossible   // only with something to redo; the key is consumed anyway
};

// What the journal gets from the key itself, before the command runs.
enum class TJournalTouche {
    touche,       // the key's own entry, then the command's
    parLaCommande // the command records its key, whatever its trigger
};

// A command reached by a key: its keys (the action shows them), when the key acts and what
// it records. The planner's key handler reads these rows; nothing else dispatches keys to
// commands.
struct TRaccourciCommande
{
    TBoutonPanneau commande;
    QList<QKeySequence> touches;
    TGardeTouche garde;
    TJournalTouche journal;
    QString texte; // the key as captions and menus write it: "A", "Ctrl L", ": ou /"
};

// The row of a command; nullopt for a command without a key.
std::optional<TRaccourciCommande> raccourciCommande(TBoutonPanneau aCommande);
// The row whose keys hold aTouche: a character key (no modifier, letters in capitals) or a
// key with Ctrl; nullopt when no command has that key.
std::optional<TRaccourciCommande> commandeDeTouche(QKeyCombination aTouche);

// The key of a command as captions and menus write it: its row's, else the key the key
// handler runs for it ("Suppr", "ESC", "Shift Flèche droite"); empty for a command without a key.
QString texteTouche(TBoutonPanneau aCommande);
// aTexte followed by the command's key in brackets ("Vue par AED [A]"); aTexte alone for a
// command without a key.
QString avecTouche(const QString &aTexte, TBoutonPanneau aCommande);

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

// Whether a command changes the data or the settings. Viewer mode writes nothing: such a
// command is disabled there whatever its own rule says, and the rules below leave that to
// etatSelonMode, which every state of every bar goes through.
bool commandeModifiante(TBoutonPanneau aBouton);
// aEtat, disabled for a command that changes something when aLecteur (viewer mode).
TEtatBouton etatSelonMode(TBoutonPanneau aBouton, TEtatBouton aEtat, bool aLecteur);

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
