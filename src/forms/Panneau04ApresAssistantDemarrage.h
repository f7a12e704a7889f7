#pragma once
// The information panel the main window shows once, after the start-up wizard was
// validated: what to do next, and one button that hides it.
#include "zk/src/gui/THtPanel.h"

#include <QStringList>

#include <functional>

namespace thrx {

// Number of the button's image in the HTML-panel images (TListeImages::tliHtPanels).
inline constexpr int IMAGE_MASQUER_MESSAGE = 4;

// The panel's HTML lines after its icon, "<body>" to "</body>" excluded.
QStringList htmlPanneauApresAssistantDemarrage();

class TPanelApresAssistantDemarrage : public zk::THtPanel
{
    Q_OBJECT
public:
    // Wider than the 850 pixels the texts were written for: their forced line breaks need
    // it with the Debian fonts, which are wider.
    static constexpr int LARGEUR = 1000;

    // aCallbackBoutonClique: run by the button (the owner hides the panel, clears the
    // wizard's message flag and records it); it must not free the panel at once.
    TPanelApresAssistantDemarrage(QWidget *aParent, QWidget *aForm, std::function<void()> aCallbackBoutonClique,
                                  bool aVisible);

    void CallbackMasquerMessage();

private:
    std::function<void()> FCallbackBoutonClique;
};

} // namespace thrx
