#pragma once
// What the services and the model ask of the main window. The main window implements
// these interfaces; tests use tests/support/ServicesFenetrePrincipaleFactice.h.
// IEvenementsProgression belongs to the model's listener interfaces, since the model
// itself reports progress through it.
#include "src/classes/modele/Interfaces.h"

#include <QString>

namespace thrx {

// The window message number that the action journal sends when the data change
// (WM_USER + 3); kept as the name of the queued notice.
inline constexpr int MESSAGE_DONNEES_MODIFIEES = 1027;

class IServicesFenetrePrincipale : public IEvenementsProgression
{
public:
    // The data changed (MESSAGE_DONNEES_MODIFIEES), or only the view of them (aDonnees false: a
    // kill loses no work): refresh the status bar. May be called from any thread; the
    // implementation carries it to the main thread with a queued call.
    virtual void onMessageDonneesModifiees(bool aDonnees = true) = 0;
    // Outside viewer mode: stops the running autosave thread if any, then starts a new
    // one with the current settings.
    virtual void creerThreadSauvegardeAutomatique() = 0;
    // Outside viewer mode, when a thread runs: asks it to stop, waits for its end and
    // forgets it.
    virtual void tuerThreadSauvegardeAutomatique() = 0;
    // At start, right after the data file was read, outside viewer mode and when the
    // start-up settings ask for it: a backup copy of the data file.
    virtual void sauvegardeFichierDeDonneesExistant() = 0;
};

} // namespace thrx
