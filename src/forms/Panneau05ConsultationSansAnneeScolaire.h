#pragma once
// What a viewer shows on a data file that holds no school year yet (the school's identity or
// the start-up wizard is still being filled in by the run that holds the file, or was left so):
// a viewer can neither fill them in nor save anything, so it says so, where it can be done, and
// offers to read the file again.
#include "zk/src/gui/THtPanel.h"

#include <QStringList>

#include <functional>

namespace thrx {

// Number of the button's image in the HTML-panel images (TListeImages::tliHtPanels).
inline constexpr int IMAGE_RECHARGER_FICHIER = 7;

// The panel's HTML lines after its icon, "<body>" to "</body>" excluded. aTenant: who holds the
// data in a live run (« bob (1001) »), empty when no run does.
QStringList htmlPanneauConsultationSansAnneeScolaire(const QString &aTenant);

class TPanelConsultationSansAnneeScolaire : public zk::THtPanel
{
    Q_OBJECT
public:
    static constexpr int LARGEUR = 700;

    // aCallbackRecharger: run by the button (the owner reads the data file again); it must
    // not free the panel at once.
    TPanelConsultationSansAnneeScolaire(QWidget *aParent, const QString &aTenant,
                                        std::function<void()> aCallbackRecharger);

    void callbackRecharger();

private:
    std::function<void()> FCallbackRecharger;
};

} // namespace thrx
