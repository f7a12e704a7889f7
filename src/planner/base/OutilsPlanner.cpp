/*
 * Switches the cut and stamp tools of a planner view on and off, keeping a flag for each and one
 * shared current cursor. The cut tool toggles at once; the stamp tool becomes active only when a
 * post is picked in a popup menu, whose callback stores the post's id. Changes of flag are
 * followed by a toolbar refresh and a cursor request to the grid.
 */
#include "src/planner/base/OutilsPlanner.h"

#include "src/classes/readWrite/AnneeScolaire.h"
#include "src/interface/RoutinesFormulaires.h"
#include "src/planner/base/AffichagePlanner.h"
#include "src/planner/base/CurseursPlanner.h"
#include "src/widgets/planner/PlannerGrid.h"

#include <QCursor>
#include <QMenu>

namespace thrx {

void TOutilsPlanner::afficheCurseur(TCurseurOutil aCurseur)
{
    // The grid is touched only when the cursor differs from the last one requested here, so
    // callers may repeat a request freely.
    if (aCurseur == FCurseur)
        return;
    FCurseur = aCurseur;
    switch (aCurseur) {
    case TCurseurOutil::tcoAucun:
        FVue.grille().clearToolCursor();
        break;
    case TCurseurOutil::tcoDecoupeHorizontale:
    case TCurseurOutil::tcoDecoupeVerticale:
        FVue.grille().setToolCursor(curseurDecoupe(aCurseur == TCurseurOutil::tcoDecoupeHorizontale));
        break;
    case TCurseurOutil::tcoTampon:
        FVue.grille().setToolCursor(curseurTampon());
        break;
    }
}

void TOutilsPlanner::changementOnglet()
{
    // Tested here because desactiverOutilDecoupe has no test of its own and would drop the
    // selection even with the tool off.
    if (FDecoupeActif)
        desactiverOutilDecoupe();
    if (FTamponActif)
        desactiverOutilTampon();
}

// ---------------------------------------------------------------- cut tool

void TOutilsPlanner::OnClickOutilDecoupe()
{
    journaliseTouche(FVue.collector(), u':', false);
    actionActiverDesactiverOutilDecoupe();
}

void TOutilsPlanner::actionActiverDesactiverOutilDecoupe()
{
    if (!FVue.modificationPossible(TMessageGarde::afficher))
        return;
    FVue.grille().setActiveItem(nullptr);
    FDecoupeActif = !FDecoupeActif;
    // The flag is already flipped: from off in a horizontal view it is now true and gives
    // tcoDecoupeHorizontale; the next call gives tcoAucun.
    afficheCurseur(!FDecoupeActif               ? TCurseurOutil::tcoAucun
                   : FVue.affichageHorizontal() ? TCurseurOutil::tcoDecoupeHorizontale
                                                : TCurseurOutil::tcoDecoupeVerticale);
    FVue.virtual_miseAJourBarreOutils();
}

void TOutilsPlanner::desactiverOutilDecoupe()
{
    FVue.deselectionner();
    FVue.grille().setActiveItem(nullptr);
    FDecoupeActif = false;
    afficheCurseur(TCurseurOutil::tcoAucun);
    FVue.virtual_miseAJourBarreOutils();
}

// ---------------------------------------------------------------- stamp tool

void TOutilsPlanner::actionActiverTamponnerBarrettes()
{
    if (!FVue.modificationPossible(TMessageGarde::afficher))
        return;
    // A second call while stamping switches the tool off without opening the menu.
    if (FTamponActif) {
        desactiverOutilTampon();
        return;
    }
    // The post titles, sorted, under the stamp button.
    const TListePostes &postes = FVue.annee().listeDesPostes();
    QMenu *menu = FVue.popupMenu();
    // The menu is shared by the view, so entries from its previous use must go first.
    menu->clear();
    for (qint64 id : postes.renvoieListeTriee(postes.renvoieListeIdentifiants())) {
        const QString intitule = FVue.renvoieIntitulePoste(id);
        // popup() returns before a choice is made, so the title is captured by value to outlive
        // this loop.
        QObject::connect(menu->addAction(libelleMenu(intitule)), &QAction::triggered, &FVue.grille(), [this, intitule] {
            executeAvecGarde("TPlannerRacine.callbackPosteTamponChoisi", [&] { callbackPosteTamponChoisi(intitule); });
        });
    }
    // Without a stamp button the menu opens at the mouse pointer.
    QWidget *ancre = FControleTampon;
    menu->popup(ancre ? ancre->mapToGlobal(QPoint(0, ancre->height())) : QCursor::pos());
}

void TOutilsPlanner::callbackPosteTamponChoisi(const QString &aIntitule)
{
    qint64 id = -1;
    const TListePostes &postes = FVue.annee().listeDesPostes();
    // The post is found again by title; if several share it, the last one wins.
    for (const TPosteVieScolaire *p : postes.elements())
        if (p->intitule() == aIntitule)
            id = p->id();
    // No post, no stamp: the tool stays off.
    if (id < 0)
        return;
    FIdTamponActif = id;
    FTamponActif = true;
    FVue.virtual_miseAJourBarreOutils();
    afficheCurseur(TCurseurOutil::tcoAucun);
}

void TOutilsPlanner::desactiverOutilTampon()
{
    if (!FTamponActif)
        return;
    FTamponActif = false;
    FVue.virtual_miseAJourBarreOutils();
    afficheCurseur(TCurseurOutil::tcoAucun);
}

} // namespace thrx
