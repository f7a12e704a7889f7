#pragma once
// The tools role of a planner view: the cut tool and the stamp tool (its post), switched
// on and off by their buttons, keys and menus, and the mouse cursor they show over a bar.
//
// Made once by the planner base, which it reaches through IVueOutils only.
#include <QPointer>
#include <QString>
#include <QWidget>

class QMenu;

namespace thrx {

class TActionsCollector;
class TAnneeScolaire;

namespace widgets {
class PlannerGrid;
}

// The cursor a tool shows over a bar.
enum class TCurseurOutil { tcoAucun, tcoDecoupeHorizontale, tcoDecoupeVerticale, tcoTampon };

// Whether the modification guard tells the user why it refuses.
enum class TMessageGarde : bool { silencieux, afficher };

// What the tools role reaches of its view.
class IVueOutils
{
public:
    virtual ~IVueOutils() = default;
    // The grid: its active item and its tool cursor.
    virtual widgets::PlannerGrid &grille() = 0;
    virtual bool modificationPossible(TMessageGarde aMessage) const = 0;
    virtual void deselectionner() = 0;
    virtual bool affichageHorizontal() const = 0;
    virtual void virtual_miseAJourBarreOutils() = 0;
    virtual TAnneeScolaire &annee() const = 0;
    virtual QMenu *popupMenu() const = 0;
    virtual QString renvoieIntitulePoste(qint64 aId) const = 0;
    virtual TActionsCollector *collector() const = 0;
};

class TOutilsPlanner
{
public:
    explicit TOutilsPlanner(IVueOutils &aVue) : FVue(aVue) {}

    bool decoupeActif() const { return FDecoupeActif; }
    bool tamponActif() const { return FTamponActif; }
    bool unOutilActif() const { return FDecoupeActif || FTamponActif; }
    // The post the stamp tool gives the bars it touches.
    qint64 idTampon() const { return FIdTamponActif; }
    void fixeIdTampon(qint64 aIdPoste) { FIdTamponActif = aIdPoste; }

    // The cut tool (button, key, the "Désactiver" button); the button and its key record
    // the key's entry first.
    void OnClickOutilDecoupe();
    void actionActiverDesactiverOutilDecoupe();
    void desactiverOutilDecoupe();
    // The stamp tool: the posts' menu under its button, then the post chosen by its title;
    // a title of no post leaves it off.
    void actionActiverTamponnerBarrettes();
    void callbackPosteTamponChoisi(const QString &aIntitule);
    void desactiverOutilTampon();
    // Tab change: both tools go off.
    void changementOnglet();
    // The button the posts' menu opens under.
    void fixeControleTampon(QWidget *aControle) { FControleTampon = aControle; }
    // Drawn again only when it changes, not at every mouse move.
    void afficheCurseur(TCurseurOutil aCurseur);

private:
    IVueOutils &FVue;
    bool FDecoupeActif = false;
    bool FTamponActif = false;
    qint64 FIdTamponActif = -1;
    TCurseurOutil FCurseur = TCurseurOutil::tcoAucun;
    QPointer<QWidget> FControleTampon;
};

} // namespace thrx
