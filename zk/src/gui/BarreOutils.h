#pragma once
// The library's tool bar: a borderless strip docked at the top or the bottom of its parent,
// holding flat image buttons, thin separators and drop-down lists in two groups, one packed
// from the left and one from the right (the first button added to it is the rightmost).
// Each button shows a QAction (QToolButton::setDefaultAction): its image, hint and enabled
// state are the action's. Buttons that do not fit stay reachable through a menu that holds
// the same actions: the overflow button (») that shows at the bar's end while something
// does not fit, or a right click anywhere on the bar. What does not fit goes by priority:
// the lowest first, and among equals the right group's innermost, then the left group
// from its end. The glyph size G sets everything: bar G + 16 high, buttons G + 8 square,
// separators G high.
//
// The bar owns its strip widget (a child of the parent given) and the actions of the
// buttons it made from an image and a hint; an action handed to it stays its caller's.
// The index returned by each ajoute... call is the handle of the control.
#include "zk/src/Types.h"

#include <QAction>
#include <QIcon>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <vector>

class QComboBox;
class QFrame;
class QMenu;
class QToolButton;

namespace zk {

class TBarreOutils : public QObject
{
    Q_OBJECT
public:
    enum TGenreControl { tgcBouton = 1, tgcSeparation = 2, tgcComboBox = 3 };

    TBarreOutils(int aTailleGlyphes, std::vector<QIcon> aListeImages, QWidget *aParent);
    ~TBarreOutils() override;
    TBarreOutils(const TBarreOutils &) = delete;
    TBarreOutils &operator=(const TBarreOutils &) = delete;

    int ajouteBouton(int aImageIndex, const QString &aHint, std::function<void()> aOnClick,
                     TVisibilite aVisible = TVisibilite::visible, TActivation aEnabled = TActivation::actif);
    int ajouteBoutonAuBout(int aImageIndex, const QString &aHint, std::function<void()> aOnClick,
                           TVisibilite aVisible = TVisibilite::visible, TActivation aEnabled = TActivation::actif);
    // A button showing aAction (which must outlive the bar's use of it). A higher aPriorite
    // keeps the button on the bar longer when room runs out.
    int ajouteAction(QAction *aAction, int aPriorite, TVisibilite aVisible = TVisibilite::visible);
    int ajouteActionAuBout(QAction *aAction, int aPriorite, TVisibilite aVisible = TVisibilite::visible);
    int ajouteSeparation();
    QComboBox *ajouteComboBox(const QString &aHint, std::function<void(int)> aOnChange, int aWidth,
                              bool aEnabled = true);

    void replace();
    void update();
    void affiche(bool aVisible);
    void placeBarreOutilsEnHaut(bool aEnHaut);

    // An index outside the list throws zk::Exception. A button's state is its action's.
    void setEnabled(int aIndice, bool aEnabled);
    void setVisible(int aIndice, bool aVisible);
    QWidget *renvoieControl(int aIndice) const;
    // The action a button shows; nullptr for a separator or a list.
    QAction *renvoieAction(int aIndice) const { return control(aIndice).action; }
    int nombreControls() const { return static_cast<int>(FListeControls.size()); }
    // The caller wants the control shown; it may still be left out for lack of room (then a
    // button is in the overflow menu).
    bool visibleDemande(int aIndice) const { return control(aIndice).visible; }
    bool masqueFauteDePlace(int aIndice) const { return control(aIndice).masquePlace; }

    int GlyphHeight() const { return FTailleGlyphs; }
    void setGlyphHeight(int aTaille);

    QFrame *barre() const { return FBarreOutils ? FCadre : nullptr; }

    // Fills the overflow menu with the actions of the buttons that do not fit; returns the
    // number of button items. popupDebordement shows it at a point of the screen when not empty.
    int prepareMenuDebordement();
    QMenu *menuDebordement() const { return FMenuPopup; }
    void popupDebordement(const QPoint &aPositionEcran);
    // The overflow button, shown at the bar's end only while a control does not fit.
    QToolButton *boutonDebordement() const { return FBoutonDebordement; }

    std::function<void(TBarreOutils *)> OnUpdateEvent;
    std::function<void(QObject *)> OnEventBoutonEnter;
    std::function<void(QObject *)> OnEventBoutonLeave;
    std::function<void(QObject *)> OnEventBarreLeave;
    std::function<void(QObject *)> OnEventBarreEnter;

protected:
    bool eventFilter(QObject *aObjet, QEvent *aEvenement) override;

private:
    struct TControl
    {
        QPointer<QWidget> widget;
        TGenreControl genre;
        int tag = 0;              // 0: left group, 1: right group
        bool visible = true;      // as the caller wants it
        bool masquePlace = false; // left out for lack of room: right group hidden, left group out of sight
        QPointer<QAction> action; // a button's
        int priorite = 0;
    };

    int ajouteBoutonDansGroupe(int aTag, int aImageIndex, const QString &aHint, std::function<void()> aOnClick,
                               TVisibilite aVisible, TActivation aEnabled);
    int ajouteActionDansGroupe(int aTag, QAction *aAction, int aPriorite, TVisibilite aVisible);
    // Marks the buttons left out for lack of room before aLimite, the right group starting
    // at aDebutGroupeDroit; true when one is.
    bool choisitMasques(int aLimite, int aDebutGroupeDroit);
    int prochainXLibre() const;
    const TControl &control(int aIndice) const;
    void centreVerticalement(QWidget *aWidget) const;
    void dispose();
    // Whether the control shows: asked visible, and not a right-group control left out for room.
    static bool estAffiche(const TControl &aControl);
    void appliqueVisibilite(TControl &aControl);
    // Lays the groups out before aLimite (the overflow button's left edge, or the bar's
    // width); true when a control is left out.
    bool disposeGroupes(int aLimite, int aDebutGroupeDroit);
    void ouvreMenuDebordement();
    void dimensionneBoutonDebordement();

    std::vector<TControl> FListeControls;
    int FTailleGlyphs;
    // Watched as a QWidget: events reach the filter while the strip is being destroyed.
    QPointer<QWidget> FBarreOutils;
    QFrame *FCadre = nullptr;
    bool FDestruction = false;
    std::vector<QIcon> FListeImages;
    QMenu *FMenuPopup = nullptr;
    QToolButton *FBoutonDebordement = nullptr;
    bool FEnHaut = true;
};

} // namespace zk
