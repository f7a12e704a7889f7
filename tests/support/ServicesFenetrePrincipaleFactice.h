/*
 * Calls become public counters, flags and a message list that a test reads back directly. The flag
 * progressionAffichee decides which progress calls count, and visionneuse which autosave and
 * start-up save calls do; an ignored call changes nothing. The totals only grow, while the step
 * count starts again with each panel.
 */
#pragma once
// A stand-in for the main window's services: records what was asked, following the
// window's rules (one progress panel at a time, no autosave in viewer mode).
#include "src/classes/ServicesFenetrePrincipale.h"

#include <QStringList>
#include <atomic>

namespace testsupport {

class ServicesFenetrePrincipaleFactice : public thrx::IServicesFenetrePrincipale
{
public:
    explicit ServicesFenetrePrincipaleFactice(bool aVisionneuse = false) : visionneuse(aVisionneuse) {}

    void I_initialiseProgression(int aNombreEtapes, const QString &aMessageInformations) override
    {
        // A second opening is dropped whole: after calls with 5 then 3 steps, nombreEtapes stays 5
        // and one message is kept.
        if (progressionAffichee)
            return;
        progressionAffichee = true;
        nombreEtapes = aNombreEtapes;
        etapesFaites = 0;
        messagesProgression << aMessageInformations;
    }
    void I_avancementProgression() override
    {
        if (progressionAffichee)
            ++etapesFaites;
    }
    void I_termineProgression() override
    {
        if (progressionAffichee)
            ++progressionsTerminees;
        progressionAffichee = false;
    }
    void onMessageDonneesModifiees(bool = true) override { ++noticesDonneesModifiees; }
    void creerThreadSauvegardeAutomatique() override
    {
        if (visionneuse)
            return;
        sauvegardeAutomatiqueActive = true;
        ++creationsSauvegardeAutomatique;
    }
    void tuerThreadSauvegardeAutomatique() override
    {
        // A stop counts only after a start, whereas each start outside viewer mode counts, even a
        // repeated one.
        if (visionneuse || !sauvegardeAutomatiqueActive)
            return;
        sauvegardeAutomatiqueActive = false;
        ++arretsSauvegardeAutomatique;
    }
    void sauvegardeFichierDeDonneesExistant() override
    {
        if (!visionneuse)
            ++sauvegardesDemarrage;
    }

    bool visionneuse;
    bool progressionAffichee = false;
    int nombreEtapes = 0;
    int etapesFaites = 0;
    int progressionsTerminees = 0;
    QStringList messagesProgression;
    // Atomic, so that a notice from another thread can be counted; the other counters are plain.
    std::atomic<int> noticesDonneesModifiees{0};
    bool sauvegardeAutomatiqueActive = false;
    int creationsSauvegardeAutomatique = 0;
    int arretsSauvegardeAutomatique = 0;
    int sauvegardesDemarrage = 0;
};

} // namespace testsupport
