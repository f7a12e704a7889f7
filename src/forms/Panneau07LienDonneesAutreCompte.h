#pragma once
// What the main window shows alone when a symbolic link of another account stands on the data
// file's way (a colleague's, in a folder her group shares): whose it is and where it leads. Nothing
// was read through it. She may restore a backup or begin a new year at the name itself, in place
// of the link, never at the file it leads to; try again once the link is hers (a data file of hers
// kept elsewhere); or quit.
#include "zk/src/FichierASoi.h"
#include "zk/src/gui/THtPanel.h"

#include <QStringList>

#include <functional>

namespace thrx {

// The panel's HTML lines after its icon: aFichier is the data file, aLien the link refused on its
// way; aEcriture offers the restore and the new year (never in a viewer).
QStringList htmlPanneauLienDonneesAutreCompte(const QString &aFichier, const zk::TLiensASoi &aLien, bool aEcriture);

class TPanelLienDonneesAutreCompte : public zk::THtPanel
{
    Q_OBJECT
public:
    static constexpr int LARGEUR = 600;

    struct TActions
    {
        std::function<void()> reessayer;
        std::function<void()> quitter;
        // None: neither offered (a viewer).
        std::function<void()> restaurer;
        std::function<void()> nouvelleAnnee;
    };

    // The actions are run by the buttons; none may free the panel at once.
    TPanelLienDonneesAutreCompte(QWidget *aParent, const QString &aFichier, const zk::TLiensASoi &aLien,
                                 TActions aActions);

private:
    TActions FActions;
};

} // namespace thrx
