#pragma once
// The set-up wizard: one HTML panel for the start-up wizard and for the new-school-year
// wizard (the latter exactly when an abandon callback is given). Six step buttons, each
// opening the dialog of its step on the wizard state, the final validation, the help and
// the reset (or abandon) image.
//
// The panel keeps no step data: what it shows is read from the wizard state at each use
// (TEtatPanneauAssistant) and turned into HTML by a pure function. Its buttons are links
// "hrx:<routine>"; a disabled button has no link and its routine refuses to run.
#include "src/classes/readWrite/AssistantDemarrage.h"

#include "zk/src/gui/THtPanel.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>

namespace thrx {

class TActionsCollector;
class TAnneeScolaire;
class TDonneesProgramme;
class TEvenementsDispatcher;
struct TCommandLine;

// What the panel shows, read from a wizard state.
struct TEtatPanneauAssistant
{
    bool FModeNouvelleAnneeScolaire = false;
    int FAnneeDebut = TAssistantDemarrage::ANNEE_NON_FIXEE;
    std::array<bool, TAssistantDemarrage::NOMBRE_ETAPES> FEtapesValidees{};
    bool FTermine = false;

    static TEtatPanneauAssistant depuis(const TAssistantDemarrage &aAssistant, bool aModeNouvelleAnneeScolaire);

    // aEtape from 1 to 6.
    bool etapeValidee(int aEtape) const;
    // Its button has a link: step 1 until it is validated; another step once it or the
    // step before is validated.
    bool etapeOuvrable(int aEtape) const;
    bool validationPossible() const { return FTermine; }
    // The bottom image has a link: always for the new school year, after step 1 otherwise.
    bool reinitialisationPossible() const;
};

// Numbers of the wizard's images (list TListeImages::tliAssistantDemarrage).
inline constexpr int IMAGE_PREMIERE_ETAPE = 0;
inline constexpr int IMAGE_PREMIERE_ETAPE_TERMINEE = 7;
inline constexpr int IMAGE_VALIDER_ASSISTANT = 14;
inline constexpr int IMAGE_REINITIALISER_ASSISTANT = 15;
inline constexpr int IMAGE_AIDE_ASSISTANT = 16;
inline constexpr int IMAGE_ANNULER_ASSISTANT = 17;

// The panel's HTML lines, "<body>" to "</body>".
QStringList htmlPanneauAssistantDemarrage(const TEtatPanneauAssistant &aEtat);
// The panel's style lines.
QStringList cssPanneauAssistantDemarrage();

class TPanelAssistantDemarrage : public zk::THtPanel
{
    Q_OBJECT
public:
    // Opens the dialog of one step on the wizard state; true when the user validated it
    // (the dialog has then handed its result to the state).
    using TOuvreurEtape = std::function<bool(TAssistantDemarrage &aAssistant)>;
    using TOuvreursEtapes = std::array<TOuvreurEtape, TAssistantDemarrage::NOMBRE_ETAPES>;

    static constexpr int LARGEUR = 950;
    static constexpr int BOUTONS_PAR_RANGEE = 2;

    // aOuvreurs: an empty opener of steps 1 to 4 is the program's own screen (5 to 8) on
    // these data; an empty opener of steps 5 and 6 leaves its step closed. aForm owns the
    // step dialogs. The new-school-year mode needs the active school year.
    TPanelAssistantDemarrage(QWidget *aParent, QWidget *aForm, TEvenementsDispatcher &aDispatcher,
                             TActionsCollector &aCollector, TDonneesProgramme &aDonnees,
                             const TCommandLine *aCommandLine, TOuvreursEtapes aOuvreurs,
                             std::function<void()> aCallbackValidationAssistant,
                             std::function<void()> aCallbackAnnulationCreationAnneeScolaire = {});

    bool modeNouvelleAnneeScolaire() const { return FModeNouvelleAnneeScolaire; }
    // The wizard state in use, looked up again each time (a reset replaces it); nullptr
    // when the data have none.
    TAssistantDemarrage *assistantCourant();
    TEtatPanneauAssistant etat();

    // Rebuilds the HTML from the wizard state.
    void miseAJourHTML();

    // The routines of the buttons.
    void CallbackEtape(int aEtape);
    void CallbackValidation();
    void CallbackReinitialisation();
    void CallbackAide();

    // Opens the help page; replaceable (tests).
    void setOuvreurAide(std::function<void(const QString &)> aOuvreur) { FOuvreurAide = std::move(aOuvreur); }

private:
    void initialiseScript();
    void initialiseCSS();
    void ouvreursParDefaut();
    const TAnneeScolaire *anneeScolaireActive() const;
    void collecteEtapeValidee(int aEtape);

    TDonneesProgramme &FDonnees;
    QWidget *FForm;
    TEvenementsDispatcher &FDispatcher;
    TActionsCollector &FCollector;
    std::function<void()> FCallbackValidationAssistant;
    std::function<void()> FCallbackAnnulationCreationAnneeScolaire;
    bool FModeNouvelleAnneeScolaire;
    // The texts of the school years that exist (new school year only).
    QStringList FListeAnneesScolairesExistantes;
    const TCommandLine *FCommandLine;
    TOuvreursEtapes FOuvreurs;
    std::function<void(const QString &)> FOuvreurAide;
};

} // namespace thrx
