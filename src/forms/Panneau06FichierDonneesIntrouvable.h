#pragma once
// What the main window shows alone when the data file is a symbolic link to a file that does not
// exist (a shared folder not mounted, a key not plugged in): her year is not lost, it cannot be
// reached. The panel says where the link leads and offers to try again or to quit; a new year
// is begun there only when she asks for it in so many words (a question follows). Nothing is
// written at the link's target before that.
#include "zk/src/gui/THtPanel.h"

#include <QStringList>

#include <functional>

namespace thrx {

// Numbers of the buttons' images in the HTML-panel images (TListeImages::tliHtPanels).
inline constexpr int IMAGE_REESSAYER_LECTURE = 7;
inline constexpr int IMAGE_QUITTER_PROGRAMME = 14;
inline constexpr int IMAGE_NOUVEAU_FICHIER_DONNEES = 15;

// The panel's HTML lines after its icon: aCible is where the link leads; aNouvelleAnnee offers to
// begin a new year there (never in a viewer).
QStringList htmlPanneauFichierDonneesIntrouvable(const QString &aCible, bool aNouvelleAnnee);

class TPanelFichierDonneesIntrouvable : public zk::THtPanel
{
    Q_OBJECT
public:
    static constexpr int LARGEUR = 600;

    struct TActions
    {
        std::function<void()> reessayer;
        std::function<void()> quitter;
        // None: not offered.
        std::function<void()> nouvelleAnnee;
    };

    // The actions are run by the buttons; none may free the panel at once.
    TPanelFichierDonneesIntrouvable(QWidget *aParent, const QString &aCible, TActions aActions);

private:
    void execute(const char *aRoutine, const std::function<void()> &aAction);

    TActions FActions;
};

} // namespace thrx
