#pragma once
// What the nine panels of the main window's status bar show, worked out from the data,
// the active tab and what the tab's view tells; the window only copies it into its
// labels.
#include <QString>

#include <array>
#include <optional>

namespace thrx {

class TDonneesProgramme;

struct TPanneauBarreStatut
{
    bool FVisible = false;
    QString FTexte;
    // The first words of the text, shown in its place when it does not fit (none: the text
    // shortened with « … »).
    QString FTexteCourt;
    QString FHint;

    bool operator==(const TPanneauBarreStatut &) const = default;
};

inline constexpr int NOMBRE_PANNEAUX_BARRE_STATUT = 9;
using TContenuBarreStatut = std::array<TPanneauBarreStatut, NOMBRE_PANNEAUX_BARRE_STATUT>;

// What the views of the tabs tell the status bar.
struct TInfosVuesBarreStatut
{
    // The weekly-planning panel exists; its view and time step ("Vue "AED" (15 mn -
    // affichage horizontal)").
    bool FPanneauPlanningHebdomadaire = false;
    QString FVuePlanningHebdomadaire;
    // The board panel exists and is visible; the week it shows and the AED working then.
    bool FSemainierVisible = false;
    QString FDescriptionSemaine;
    int FNombreAEDSemaine = 0;
    QString FETPSemaine;
};

// The red marks of what could not be written. A save of the data file that failed says what she
// can do (where it does not fit, that her data are not saved), its reason on hover; when nothing is
// left to save (aResteAEnregistrer false: nothing changed since, as the close's question says), it
// says only that the save failed and that her data file stays as it is. While it shows, the mark
// of a session record that can no longer be written (whose changes are the same unsaved ones)
// gives way to it and its reason joins the save's hover. Empty reasons: nothing failed.
struct TMarquesEchecEcriture
{
    TPanneauBarreStatut FSauvegarde;
    TPanneauBarreStatut FSuiviSession;

    bool operator==(const TMarquesEchecEcriture &) const = default;
};
TMarquesEchecEcriture marquesEchecEcriture(const QString &aRaisonSauvegarde, const QString &aRaisonSuiviSession,
                                           bool aResteAEnregistrer);

// Nothing without data: the bar is hidden. A viewer never saves: it never shows the mark
// of unsaved changes.
std::optional<TContenuBarreStatut> contenuBarreStatut(const TDonneesProgramme *aDonnees, bool aVisionneuse, int aOnglet,
                                                      const TInfosVuesBarreStatut &aVues,
                                                      const QString &aAutreInformation);

} // namespace thrx
