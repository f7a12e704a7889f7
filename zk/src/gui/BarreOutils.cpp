/*
 * Builds a strip of buttons, separators and lists and places them by hand, without a Qt layout
 * inside the strip. The controls are kept in FListeControls in the order they were added, and
 * nothing is taken out, so an index stays good for the bar's life. Adding a control gives it only
 * a provisional place; replace() does the real layout, after a resize of the strip, an update() or
 * a change of visibility. It asks choisitMasques which buttons must leave, and the masquePlace
 * marks left there later fill the overflow menu. The event filter ties this together by watching
 * the parent, the strip and the controls.
 */
#include "zk/src/gui/BarreOutils.h"

#include "zk/src/Exception.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QEvent>
#include <QFont>
#include <QFrame>
#include <QMenu>
#include <QMouseEvent>
#include <QToolButton>

#include <algorithm>

namespace zk {

TBarreOutils::TBarreOutils(int aTailleGlyphes, std::vector<QIcon> aListeImages, QWidget *aParent)
    : FTailleGlyphs(aTailleGlyphes), FListeImages(std::move(aListeImages))
{
    FCadre = new QFrame(aParent);
    // The same widget as FCadre, held in a QPointer that turns null if the parent deletes the
    // strip first. Test this one before using FCadre.
    FBarreOutils = FCadre;
    FCadre->setObjectName(QStringLiteral("barreOutils"));
    FCadre->setFrameShape(QFrame::NoFrame);
    // With glyphs of 24 the bar is 40 high and its buttons 32, which leaves 4 pixels above and
    // below.
    FCadre->setFixedHeight(FTailleGlyphs + 16);
    FCadre->installEventFilter(this);
    FMenuPopup = new QMenu(FCadre);
    FBoutonDebordement = new QToolButton(FCadre);
    FBoutonDebordement->setObjectName(QStringLiteral("boutonDebordement"));
    FBoutonDebordement->setAutoRaise(true);
    // A click on the bar then leaves the keyboard focus where it was.
    FBoutonDebordement->setFocusPolicy(Qt::NoFocus);
    FBoutonDebordement->setText(QStringLiteral("\u00BB"));
    QFont police = FBoutonDebordement->font();
    police.setBold(true);
    FBoutonDebordement->setFont(police);
    FBoutonDebordement->setToolTip(QStringLiteral("Autres boutons (ils ne tiennent pas dans la barre)"));
    FBoutonDebordement->hide();
    connect(FBoutonDebordement, &QToolButton::clicked, this, &TBarreOutils::ouvreMenuDebordement);
    // Without a layout in the parent, its resize events are what keeps the strip at the parent's
    // width.
    if (aParent)
        aParent->installEventFilter(this);
    dimensionneBoutonDebordement();
    // Docking comes last: it can resize the strip and so lead to replace(), which needs the
    // overflow button.
    placeBarreOutilsEnHaut(true);
}

void TBarreOutils::dimensionneBoutonDebordement()
{
    // Narrow, as desktop tool bars draw their extension button.
    FBoutonDebordement->setFixedSize(std::max(12, FTailleGlyphs / 3), FTailleGlyphs + 8);
}

TBarreOutils::~TBarreOutils()
{
    // Set before the delete, so that events sent while the strip is torn down find the filter
    // inactive.
    FDestruction = true;
    if (FBarreOutils) {
        if (QWidget *parent = FBarreOutils->parentWidget())
            parent->removeEventFilter(this);
        // Takes the buttons, the menu and the overflow button along, as they are children of the
        // strip. The pointer is null, and this is skipped, when the parent has already deleted it.
        delete FBarreOutils.data();
    }
}

const TBarreOutils::TControl &TBarreOutils::control(int aIndice) const
{
    // Tested while still signed: cast first, -1 would become a huge index.
    if (aIndice < 0 || aIndice >= nombreControls())
        throw Exception(QStringLiteral("Indice de liste hors limites (%1)").arg(aIndice));
    return FListeControls[static_cast<std::size_t>(aIndice)];
}

QWidget *TBarreOutils::renvoieControl(int aIndice) const
{
    return control(aIndice).widget;
}

// Uses the current heights, so it must be called again after the bar or the widget changes height.
void TBarreOutils::centreVerticalement(QWidget *aWidget) const
{
    aWidget->move(aWidget->x(), (FBarreOutils->height() - aWidget->height()) / 2);
}

// The place after the last visible control of the left group: with 32-pixel buttons the first
// stands at 6 and the second at 6 + 32 + 1 = 39.
int TBarreOutils::prochainXLibre() const
{
    int x = 6;
    for (const TControl &c : FListeControls)
        if (c.tag == 0 && c.visible && c.widget)
            x = c.widget->x() + c.widget->width() + 1;
    return x;
}

bool TBarreOutils::estAffiche(const TControl &aControl)
{
    // A left-group control without room still counts as shown: disposeGroupes moves it beyond the
    // strip's edge, where it is clipped.
    return aControl.visible && !(aControl.masquePlace && aControl.tag == 1);
}

void TBarreOutils::appliqueVisibilite(TControl &aControl)
{
    if (aControl.widget)
        aControl.widget->setVisible(estAffiche(aControl));
}

int TBarreOutils::ajouteBoutonDansGroupe(int aTag, int aImageIndex, const QString &aHint,
                                         std::function<void()> aOnClick, TVisibilite aVisible, TActivation aEnabled)
{
    // A child of the bar, so it is destroyed with it, unlike an action handed to ajouteAction.
    auto *a = new QAction(aHint, this);
    a->setToolTip(aHint);
    if (aImageIndex >= 0 && static_cast<std::size_t>(aImageIndex) < FListeImages.size())
        a->setIcon(FListeImages[static_cast<std::size_t>(aImageIndex)]);
    a->setEnabled(aEnabled == TActivation::actif);
    // Calling an empty std::function would throw, so a button without a handler is left
    // unconnected.
    if (aOnClick)
        connect(a, &QAction::triggered, this, [f = std::move(aOnClick)] { f(); });
    return ajouteActionDansGroupe(aTag, a, 0, aVisible);
}

int TBarreOutils::ajouteActionDansGroupe(int aTag, QAction *aAction, int aPriorite, TVisibilite aVisible)
{
    auto *b = new QToolButton(FCadre);
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::NoFocus);
    b->setDefaultAction(aAction);
    b->setIconSize(QSize(FTailleGlyphs, FTailleGlyphs));
    b->setFixedSize(FTailleGlyphs + 8, FTailleGlyphs + 8);
    // Lets the bar see the mouse enter or leave the button, and a right click on it.
    b->installEventFilter(this);

    TControl c{b, tgcBouton, aTag, aVisible == TVisibilite::visible, false, aAction, aPriorite};
    // Provisional: buttons of the right group share one spot until replace() spreads them out.
    if (aTag == 0)
        b->move(prochainXLibre(), 0);
    else
        b->move(FBarreOutils->width() - 10 - b->width(), 0);
    centreVerticalement(b);
    FListeControls.push_back(std::move(c));
    // A child added to a strip already on screen stays hidden until it is shown explicitly.
    appliqueVisibilite(FListeControls.back());
    return nombreControls() - 1;
}

int TBarreOutils::ajouteAction(QAction *aAction, int aPriorite, TVisibilite aVisible)
{
    return ajouteActionDansGroupe(0, aAction, aPriorite, aVisible);
}

int TBarreOutils::ajouteActionAuBout(QAction *aAction, int aPriorite, TVisibilite aVisible)
{
    return ajouteActionDansGroupe(1, aAction, aPriorite, aVisible);
}

int TBarreOutils::ajouteBouton(int aImageIndex, const QString &aHint, std::function<void()> aOnClick,
                               TVisibilite aVisible, TActivation aEnabled)
{
    return ajouteBoutonDansGroupe(0, aImageIndex, aHint, std::move(aOnClick), aVisible, aEnabled);
}

int TBarreOutils::ajouteBoutonAuBout(int aImageIndex, const QString &aHint, std::function<void()> aOnClick,
                                     TVisibilite aVisible, TActivation aEnabled)
{
    return ajouteBoutonDansGroupe(1, aImageIndex, aHint, std::move(aOnClick), aVisible, aEnabled);
}

int TBarreOutils::ajouteSeparation()
{
    auto *s = new QFrame(FCadre);
    s->setFrameShape(QFrame::NoFrame);
    // Filled from the palette: a style sheet per separator would make each one build and
    // polish a style of its own.
    s->setBackgroundRole(QPalette::Mid);
    // The background role is painted only when the widget fills its own background.
    s->setAutoFillBackground(true);
    s->setFixedSize(1, FTailleGlyphs);
    s->move(prochainXLibre(), 0);
    centreVerticalement(s);
    s->installEventFilter(this);
    FListeControls.push_back(TControl{s, tgcSeparation, 0, true, false, {}, 0});
    appliqueVisibilite(FListeControls.back());
    return nombreControls() - 1;
}

// Returns the list itself, not an index; right after the call its index is nombreControls() - 1.
QComboBox *TBarreOutils::ajouteComboBox(const QString &aHint, std::function<void(int)> aOnChange, int aWidth,
                                        bool aEnabled)
{
    auto *c = new QComboBox(FCadre);
    c->setEditable(false);
    c->setToolTip(aHint);
    c->setEnabled(aEnabled);
    c->setFixedWidth(aWidth);
    // No layout sizes the list, so its height is set here, before it is centred.
    c->resize(aWidth, c->sizeHint().height());
    c->installEventFilter(this);
    // Qt selects the first item added to an empty list, so filling it can already call aOnChange
    // with 0.
    if (aOnChange)
        connect(c, &QComboBox::currentIndexChanged, this, [f = std::move(aOnChange)](int i) { f(i); });
    c->move(prochainXLibre(), 0);
    centreVerticalement(c);
    FListeControls.push_back(TControl{c, tgcComboBox, 0, true, false, {}, 0});
    appliqueVisibilite(FListeControls.back());
    return c;
}

// Starts afresh at each call: marks are cleared, then buttons leave one at a time until the rest
// fits. Lists are never candidates, so the rest may still be too wide once every button has left.
// Three 32-pixel buttons need 6 + 99 - 1 = 104 pixels; with aLimite at 100 the last one leaves and
// 71 are used.
bool TBarreOutils::choisitMasques(int aLimite, int aDebutGroupeDroit)
{
    // Widths taken by the shown controls of each group, a pixel apart.
    int gauche = 0;
    int droite = 0;
    // Pointers into FListeControls, good only because nothing is added to it during this call.
    std::vector<TControl *> candidats;
    for (TControl &c : FListeControls) {
        c.masquePlace = false;
        if (!c.visible || !c.widget)
            continue;
        (c.tag == 0 ? gauche : droite) += c.widget->width() + 1;
        if (c.genre == tgcBouton)
            candidats.push_back(&c);
    }
    // The left group ends by aLimite and leaves a pixel before the right group.
    const auto tient = [&] {
        // Each sum counts a gap after its last control, hence the - 1 and the + 1. The right
        // group's left edge is therefore aDebutGroupeDroit - droite + 1.
        return 6 + gauche - 1 <= aLimite && (droite == 0 || 6 + gauche < aDebutGroupeDroit - droite + 1);
    };
    if (tient())
        return false;
    // The first to leave last: the highest priority, then the left group from its start,
    // then the right group from its outermost.
    std::vector<int> rang(candidats.size());
    // Adding the number of candidates ranks the whole right group after the left. Left A, B and
    // right X, Y get 0, 1, 6 and 7, so at equal priority they leave in the order Y, X, B, A.
    for (std::size_t i = 0; i < candidats.size(); ++i)
        rang[i] = static_cast<int>(i) + (candidats[i]->tag == 1 ? static_cast<int>(candidats.size()) : 0);
    std::vector<std::size_t> ordre(candidats.size());
    for (std::size_t i = 0; i < ordre.size(); ++i)
        ordre[i] = i;
    std::ranges::stable_sort(ordre, [&](std::size_t a, std::size_t b) {
        if (candidats[a]->priorite != candidats[b]->priorite)
            return candidats[a]->priorite < candidats[b]->priorite;
        return rang[a] > rang[b];
    });
    for (std::size_t i : ordre) {
        if (tient())
            break;
        TControl &c = *candidats[i];
        c.masquePlace = true;
        (c.tag == 0 ? gauche : droite) -= c.widget->width() + 1;
    }
    // A separator left with nothing shown on one of its sides goes too.
    TControl *separation = nullptr;
    // Becomes true at the first control shown that is not a separator, so a list counts as well as
    // a button.
    bool bouton = false;
    for (TControl &c : FListeControls) {
        if (c.tag != 0 || !c.visible || !c.widget || c.masquePlace)
            continue;
        if (c.genre == tgcSeparation) {
            // In A | B | C with B left out, the first separator is still waiting for a neighbour
            // when the second comes, so the second goes.
            c.masquePlace = !bouton || separation != nullptr;
            if (!c.masquePlace)
                separation = &c;
            continue;
        }
        bouton = true;
        separation = nullptr;
    }
    // Nothing shown followed the last separator kept.
    if (separation != nullptr)
        separation->masquePlace = true;
    return true;
}

bool TBarreOutils::disposeGroupes(int aLimite, int aDebutGroupeDroit)
{
    const bool masque = choisitMasques(aLimite, aDebutGroupeDroit);
    int x = 6;
    // Left out: moved past the bar's end, out of sight, as a control cut by the edge was.
    const int dehors = FBarreOutils->width();
    for (TControl &c : FListeControls) {
        if (c.tag != 0 || !c.visible || !c.widget)
            continue;
        if (c.masquePlace) {
            // When the controls already placed overrun the bar, x is the larger value and keeps
            // this one from covering them.
            c.widget->move(std::max(x, dehors), c.widget->y());
            continue;
        }
        c.widget->move(x, c.widget->y());
        x += c.widget->width() + 1;
    }
    // The right group is laid from its right edge leftwards, in the order of adding.
    x = aDebutGroupeDroit;
    for (TControl &c : FListeControls) {
        if (c.tag != 1 || !c.visible || !c.widget)
            continue;
        if (!c.masquePlace) {
            const int gauche = x - c.widget->width();
            c.widget->move(gauche, c.widget->y());
            x = gauche - 1;
        }
        // Hides what has just been left out and shows again what fits once more. The left group
        // needs no such call, since masquePlace does not change whether its widgets are shown.
        appliqueVisibilite(c);
    }
    return masque;
}

void TBarreOutils::replace()
{
    if (!FBarreOutils)
        return;
    const int largeur = FBarreOutils->width();
    // First tried over the whole width, so that the overflow button takes no room when everything
    // fits.
    if (!disposeGroupes(largeur, largeur - 10)) {
        FBoutonDebordement->hide();
        return;
    }
    // Something does not fit: the overflow button takes the bar's end and the groups what
    // is left before it.
    const int gaucheBouton = largeur - FBoutonDebordement->width() - 2;
    // A second pass with less room chooses again from the start, so more buttons may leave than in
    // the first. On a bar 300 wide with a 12-pixel button, the limit is 286 and the right group
    // starts from 285.
    disposeGroupes(gaucheBouton, gaucheBouton - 1);
    FBoutonDebordement->move(gaucheBouton, (FBarreOutils->height() - FBoutonDebordement->height()) / 2);
    FBoutonDebordement->show();
    FBoutonDebordement->raise();
}

void TBarreOutils::update()
{
    // Called before the layout, so that the states it sets are the ones laid out.
    if (OnUpdateEvent)
        OnUpdateEvent(this);
    replace();
}

void TBarreOutils::affiche(bool aVisible)
{
    if (FBarreOutils)
        FBarreOutils->setVisible(aVisible);
}

void TBarreOutils::placeBarreOutilsEnHaut(bool aEnHaut)
{
    // Recorded even without a parent: the overflow menu also uses it to choose its side.
    FEnHaut = aEnHaut;
    QWidget *parent = FBarreOutils ? FBarreOutils->parentWidget() : nullptr;
    if (!parent)
        return;
    if (auto *disposition = qobject_cast<QBoxLayout *>(parent->layout())) {
        // Taken out first, so that it is not listed twice; removing it from the layout does not
        // delete it.
        disposition->removeWidget(FBarreOutils);
        if (aEnHaut)
            disposition->insertWidget(0, FBarreOutils);
        else
            disposition->addWidget(FBarreOutils);
        return;
    }
    // Acts only on a parent without a layout; any other kind of layout keeps control of the strip.
    dispose();
}

void TBarreOutils::dispose()
{
    QWidget *parent = FBarreOutils ? FBarreOutils->parentWidget() : nullptr;
    if (!parent || parent->layout())
        return;
    const int h = FBarreOutils->height();
    // At the bottom of a parent 300 high, a bar of 40 is placed at y = 260.
    FBarreOutils->setGeometry(0, FEnHaut ? 0 : parent->height() - h, parent->width(), h);
}

void TBarreOutils::setEnabled(int aIndice, bool aEnabled)
{
    const TControl &c = control(aIndice);
    // Going through the action also updates its entry in the overflow menu and any other widget
    // showing it.
    if (c.action)
        c.action->setEnabled(aEnabled);
    else if (c.widget)
        c.widget->setEnabled(aEnabled);
}

// The shortcut compares with isHidden(), which tells the control's own state; isVisible() would be
// false for every control while the strip itself is hidden.
void TBarreOutils::setVisible(int aIndice, bool aVisible)
{
    // Called for its exception on a bad index, before the unchecked access below.
    control(aIndice);
    TControl &c = FListeControls[static_cast<std::size_t>(aIndice)];
    // A panel sets every control's state at each update: one already shown as asked moves nothing.
    if (c.visible == aVisible && (!c.widget || c.widget->isHidden() != estAffiche(c)))
        return;
    c.visible = aVisible;
    appliqueVisibilite(c);
    // One control more or less shifts its neighbours and can change which buttons fit.
    replace();
}

void TBarreOutils::setGlyphHeight(int aTaille)
{
    if (aTaille == FTailleGlyphs)
        return;
    FTailleGlyphs = aTaille;
    // The bar's height comes first, because the controls are centred against it below.
    FBarreOutils->setFixedHeight(FTailleGlyphs + 16);
    // A bar docked at the bottom has to move when its height changes.
    dispose();
    for (TControl &c : FListeControls) {
        if (!c.widget)
            continue;
        if (c.genre == tgcBouton) {
            c.widget->setFixedSize(FTailleGlyphs + 8, FTailleGlyphs + 8);
            // The cast holds because ajouteActionDansGroupe alone records tgcBouton, with a
            // QToolButton.
            static_cast<QToolButton *>(c.widget.data())->setIconSize(QSize(FTailleGlyphs, FTailleGlyphs));
        } else if (c.genre == tgcSeparation) {
            c.widget->setFixedSize(1, FTailleGlyphs);
        }
        centreVerticalement(c.widget);
    }
    dimensionneBoutonDebordement();
    update();
}

int TBarreOutils::prepareMenuDebordement()
{
    // Removes the actions from the menu without destroying those owned elsewhere, such as the
    // buttons' own.
    FMenuPopup->clear();
    int n = 0;
    const auto ajoute = [this, &n](const TControl &c) {
        // The QPointer is null once the action's owner has deleted it; that button gets no entry.
        if (!c.action)
            return;
        FMenuPopup->addAction(c.action);
        ++n;
    };
    for (const TControl &c : FListeControls)
        if (c.genre == tgcBouton && c.tag == 0 && c.visible && c.masquePlace)
            ajoute(c);
    const int nGauche = n;
    bool separateur = false;
    // Read backwards because the last button added on the right is the leftmost, which lists them
    // as they would stand on the bar.
    for (auto it = FListeControls.rbegin(); it != FListeControls.rend(); ++it) {
        if (it->genre != tgcBouton || it->tag != 1 || !it->visible || !it->masquePlace)
            continue;
        // Placed once, and only when left-group entries come before it.
        if (nGauche > 0 && !separateur) {
            FMenuPopup->addSeparator();
            separateur = true;
        }
        ajoute(*it);
    }
    return n;
}

void TBarreOutils::popupDebordement(const QPoint &aPositionEcran)
{
    if (prepareMenuDebordement() > 0)
        FMenuPopup->popup(aPositionEcran);
}

void TBarreOutils::ouvreMenuDebordement()
{
    // The menu is filled first because its sizeHint(), used below, depends on its entries.
    if (prepareMenuDebordement() == 0)
        return;
    // Under the button on a bar at the top, above it on a bar at the bottom.
    const QPoint coin = FEnHaut ? FBoutonDebordement->rect().bottomRight() + QPoint(1, 1)
                                : QPoint(FBoutonDebordement->width(), -FMenuPopup->sizeHint().height());
    // Subtracting the menu's width lines up its right edge with the button's. On a top bar with a
    // 12 by 32 button and a menu 200 wide, it opens at (-188, 32) from the button's corner.
    FMenuPopup->popup(FBoutonDebordement->mapToGlobal(coin - QPoint(FMenuPopup->sizeHint().width(), 0)));
}

bool TBarreOutils::eventFilter(QObject *aObjet, QEvent *aEvenement)
{
    if (FDestruction || !FBarreOutils)
        return false;
    if (aObjet == FBarreOutils->parentWidget()) {
        // The new geometry then resizes the strip, whose own Resize event calls replace().
        if (aEvenement->type() == QEvent::Resize)
            dispose();
        return false;
    }
    if (aObjet == FBarreOutils.data()) {
        switch (aEvenement->type()) {
        case QEvent::Resize:
            replace();
            break;
        case QEvent::Enter:
            if (OnEventBarreEnter)
                OnEventBarreEnter(aObjet);
            break;
        case QEvent::Leave:
            if (OnEventBarreLeave)
                OnEventBarreLeave(aObjet);
            break;
        default:
            break;
        }
    } else {
        const bool bouton = qobject_cast<QToolButton *>(aObjet) != nullptr;
        if (aEvenement->type() == QEvent::Enter && (bouton || qobject_cast<QComboBox *>(aObjet)) && OnEventBoutonEnter)
            OnEventBoutonEnter(aObjet);
        if (aEvenement->type() == QEvent::Leave && bouton && OnEventBoutonLeave)
            OnEventBoutonLeave(aObjet);
    }
    if (aEvenement->type() == QEvent::MouseButtonPress) {
        auto *souris = static_cast<QMouseEvent *>(aEvenement);
        if (souris->button() == Qt::RightButton) {
            popupDebordement(souris->globalPosition().toPoint());
            // The press ends here and does not reach the control under the mouse.
            return true;
        }
    }
    return false;
}

} // namespace zk
