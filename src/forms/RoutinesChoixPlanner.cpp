/*
 * Builds the pieces of a chooser, then shows the finished content in a popup frame and waits in a
 * local event loop until that frame is destroyed. Showing the content marks it with a property;
 * the closing function and the guard class look for that mark, and do nothing for content placed
 * in an ordinary window. The guard changes the frame's window type without closing it, so the
 * waiting loop goes on.
 */
#include "src/forms/RoutinesChoixPlanner.h"

#include "src/classes/TTheme.h"
#include "src/interface/IconesTheme.h"

#include "zk/src/gui/Couleurs.h"

#include <QApplication>
#include <QCursor>
#include <QEventLoop>
#include <QFrame>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

namespace thrx {

namespace {

// Used both for the grid cells and for the height computed from the number of rows; the two must
// agree or the last row is cut.
constexpr int HAUTEUR_ELEMENT = 19;
const char *const PROPRIETE_POPUP = "horaxisPopupChoix";

} // namespace

TPanneauxChoix creePanneauxChoix(QWidget &aFrame, const TTheme &aTheme, int aLargeur, int aHauteurHaut)
{
    auto *disposition = new QVBoxLayout(&aFrame);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->setSpacing(0);
    TPanneauxChoix p{};
    p.haut = new QWidget(&aFrame);
    p.haut->setObjectName(QStringLiteral("pnlHaut"));
    p.haut->setFixedHeight(aHauteurHaut);
    p.rangeeHaut = new QHBoxLayout(p.haut);
    p.rangeeHaut->setContentsMargins(3, 3, 15, 3);
    p.rangeeHaut->setSpacing(6);
    disposition->addWidget(p.haut);

    auto *principal = new QWidget(&aFrame);
    principal->setObjectName(QStringLiteral("pnlPrincipal"));
    auto *dispositionPrincipale = new QVBoxLayout(principal);
    dispositionPrincipale->setContentsMargins(6, 6, 6, 6);
    p.liste = creeListeDeuxColonnes(principal, QStringLiteral("clstboxAED"), aLargeur);
    dispositionPrincipale->addWidget(p.liste);
    // The stretch gives this middle panel all the height left over, the panels above and below
    // being fixed.
    disposition->addWidget(principal, 1);

    p.bas = new QWidget(&aFrame);
    p.bas->setObjectName(QStringLiteral("pnlBas"));
    p.bas->setFixedHeight(50);
    p.rangeeBas = new QHBoxLayout(p.bas);
    p.rangeeBas->setContentsMargins(3, 2, 6, 2);
    p.rangeeBas->setSpacing(6);
    disposition->addWidget(p.bas);

    colorePanneau(*principal, aTheme.couleurFondPanneauPrincipalBoiteDeDialogue());
    colorePanneau(*p.haut, aTheme.couleurFondPanneauDuBasBoiteDeDialogue());
    colorePanneau(*p.bas, aTheme.couleurFondPanneauDuBasBoiteDeDialogue());
    return p;
}

QListWidget *creeListeDeuxColonnes(QWidget *aParent, const QString &aNom, int aLargeur)
{
    auto *liste = new QListWidget(aParent);
    liste->setObjectName(aNom);
    // Items run down the first column, then the second: the check list of the choosers.
    liste->setFlow(QListView::TopToBottom);
    liste->setWrapping(true);
    liste->setResizeMode(QListView::Adjust);
    liste->setUniformItemSizes(true);
    // Two cells leave 24 pixels of the width for the margins and the frame: for 400, each cell is
    // 188 wide and the pair takes 376.
    liste->setGridSize(QSize(aLargeur / 2 - 12, HAUTEUR_ELEMENT));
    liste->setSelectionMode(QAbstractItemView::NoSelection);
    return liste;
}

void ajusteHauteurListe(QListWidget &aListe, QWidget &aFrame, int aLargeur, int aHauteurMinimale)
{
    // Rounded up, so an odd item still gets its row: 7 items make 4 rows, 76 pixels before the
    // frame and spacing are added. Call this after the list is filled, as the height comes from
    // the count.
    const int rangees = (aListe.count() + 1) / 2;
    aListe.setMinimumHeight(rangees * HAUTEUR_ELEMENT + 2 * aListe.frameWidth() + 2 * aListe.spacing() + 4);
    aListe.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    aFrame.setMinimumWidth(aLargeur);
    aFrame.adjustSize();
    aFrame.resize(aLargeur, std::max(aHauteurMinimale, aFrame.sizeHint().height()));
}

void ajouteElementACocher(QListWidget &aListe, const QString &aTexte, bool aCoche)
{
    // Giving the list to the constructor inserts the item and hands over its ownership. The flags
    // and the state are set after that, so a slot already connected to itemChanged runs during the
    // filling.
    auto *item = new QListWidgetItem(aTexte, &aListe);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    item->setCheckState(aCoche ? Qt::Checked : Qt::Unchecked);
}

int nombreCoches(const QListWidget &aListe)
{
    int n = 0;
    for (int i = 0; i < aListe.count(); ++i)
        n += estCoche(aListe, i) ? 1 : 0;
    return n;
}

// aIndex must lie between 0 and count() - 1: item() returns null outside that range.
bool estCoche(const QListWidget &aListe, int aIndex)
{
    return aListe.item(aIndex)->checkState() == Qt::Checked;
}

void cocheSelon(QListWidget &aListe, const std::function<bool(int)> &aCocher)
{
    // The list's own signals are held back, so itemChanged isn't sent for each item and the caller
    // has to refresh whatever it derives from the ticks. The view still repaints, as it listens to
    // the model. Item i is read by aCocher before it changes, so a toggle based on estCoche works.
    const QSignalBlocker bloque(&aListe);
    for (int i = 0; i < aListe.count(); ++i)
        aListe.item(i)->setCheckState(aCocher(i) ? Qt::Checked : Qt::Unchecked);
}

QToolButton *creeBoutonGlyphe(QWidget *aParent, const QString &aNom, const QString &aIcone, const QString &aHint,
                              int aCote)
{
    auto *bouton = new QToolButton(aParent);
    bouton->setObjectName(aNom);
    bouton->setAutoRaise(true);
    if (!aIcone.isEmpty())
        bouton->setIcon(iconeDuTheme(aIcone));
    // Leaves 6 pixels around the icon: a button of 32 gets an icon of 20.
    bouton->setIconSize(QSize(aCote - 12, aCote - 12));
    bouton->setFixedSize(aCote, aCote);
    bouton->setToolTip(aHint);
    return bouton;
}

QPushButton *creeBoutonValiderAnnuler(QWidget *aParent, bool aValider)
{
    auto *bouton = new QPushButton(aValider ? QStringLiteral("Valider") : QStringLiteral("Annuler"), aParent);
    bouton->setObjectName(aValider ? QStringLiteral("btnValider") : QStringLiteral("btnAnnuler"));
    bouton->setIcon(iconeDuTheme(aValider ? QStringLiteral("dialog-ok-apply") : QStringLiteral("dialog-cancel")));
    bouton->setToolTip(aValider ? QStringLiteral("Valider et fermer") : QStringLiteral("Annuler et fermer"));
    bouton->setFixedSize(140, 40);
    bouton->setFlat(true);
    return bouton;
}

void colorePanneau(QWidget &aPanneau, zk::TColor aCouleur)
{
    // Without this, a plain child widget doesn't paint the Window colour set below.
    aPanneau.setAutoFillBackground(true);
    QPalette p = aPanneau.palette();
    p.setColor(QPalette::Window, zk::versQColor(aCouleur));
    aPanneau.setPalette(p);
}

void affichePopupSousControle(QWidget *aContenu, QWidget *aAncre)
{
    // The frame has no parent and frees itself on closing; the QPointer turns null at that moment,
    // which the test after show() relies on.
    QPointer<QFrame> cadre = new QFrame(nullptr, Qt::Popup);
    cadre->setObjectName(QStringLiteral("popupChoix"));
    cadre->setAttribute(Qt::WA_DeleteOnClose);
    cadre->setFrameShape(QFrame::StyledPanel);
    auto *disposition = new QVBoxLayout(cadre);
    disposition->setContentsMargins(1, 1, 1, 1);
    // The content now belongs to the frame and dies with it: the caller can't use aContenu once
    // this function has returned, and must have saved its choices before.
    aContenu->setParent(cadre);
    aContenu->setProperty(PROPRIETE_POPUP, true);
    disposition->addWidget(aContenu);
    cadre->adjustSize();
    QPoint point = aAncre ? aAncre->mapToGlobal(QPoint(aAncre->width() / 2, aAncre->height())) : QCursor::pos();
    // From the anchor's middle back by half the frame: an anchor 40 wide at x = 500 gives 520, and
    // a frame 300 wide then starts at 370.
    point.rx() -= cadre->width() / 2;
    if (const QScreen *ecran = aAncre ? aAncre->screen() : QGuiApplication::primaryScreen()) {
        const QRect zone = ecran->availableGeometry();
        // The inner max keeps the upper bound from falling below the lower one, which std::clamp
        // forbids. A frame wider than the screen is thus aligned on the left edge.
        point.setX(std::clamp(point.x(), zone.left(), std::max(zone.left(), zone.right() - cadre->width())));
        point.setY(std::clamp(point.y(), zone.top(), std::max(zone.top(), zone.bottom() - cadre->height())));
    }
    cadre->move(point);
    QEventLoop boucle;
    // The loop waits for destruction, not for hiding: TPopupGardeOuvert hides the frame for a
    // moment when it changes the window type, and that must not end the wait.
    QObject::connect(cadre, &QObject::destroyed, &boucle, &QEventLoop::quit);
    cadre->show();
    // The frame goes when it closes (WA_DeleteOnClose), its content with it.
    if (cadre)
        boucle.exec();
}

void fermePopup(QWidget *aContenu)
{
    if (aContenu == nullptr || !aContenu->property(PROPRIETE_POPUP).toBool())
        return;
    // Closing only schedules the deletion, so a button inside the content may call this from its
    // own click handler.
    if (QWidget *cadre = aContenu->window())
        cadre->close();
}

namespace {

// Shown again where it was: a change of window type hides the window.
void changeTypeFenetre(QWidget &aCadre, Qt::WindowFlags aType)
{
    const QPoint place = aCadre.pos();
    aCadre.setWindowFlags(aType);
    aCadre.move(place);
    aCadre.show();
}

} // namespace

// Acts only on a visible popup. A second guard on the same content finds a tool window, keeps
// FCadre null and changes nothing at its end, so the outermost guard alone restores the popup.
TPopupGardeOuvert::TPopupGardeOuvert(QWidget *aContenu)
{
    if (aContenu == nullptr || !aContenu->property(PROPRIETE_POPUP).toBool())
        return;
    QWidget *cadre = aContenu->window();
    if (cadre == nullptr || cadre->windowType() != Qt::Popup || !cadre->isVisible())
        return;
    FCadre = cadre;
    changeTypeFenetre(*cadre, Qt::Tool | Qt::FramelessWindowHint);
}

TPopupGardeOuvert::~TPopupGardeOuvert()
{
    // FCadre is null when the guard had nothing to change, or when the frame was destroyed in the
    // meantime.
    if (FCadre)
        changeTypeFenetre(*FCadre, Qt::Popup);
}

} // namespace thrx
