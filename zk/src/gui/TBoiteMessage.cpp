#include "zk/src/gui/TBoiteMessage.h"

#include "zk/src/gui/LargeurTitre.h"
#include "zk/src/gui/TLabelChemins.h"

#include <QChildEvent>
#include <QCoreApplication>
#include <QLayout>
#include <QScreen>

#include <algorithm>

namespace zk {

namespace {

QLabel *labelDeLaBoite(const QMessageBox &aBoite)
{
    return aBoite.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"), Qt::FindDirectChildrenOnly);
}

} // namespace

TBoiteMessage::TBoiteMessage(QWidget *aParent) : QMessageBox(aParent), FLabel(new TLabelChemins(QString(), this))
{
    FLabel->setObjectName(QStringLiteral("lblTexteBoite"));
    QMessageBox::setTextFormat(Qt::PlainText);
    // Placed and selectable as the style makes the box's own label.
    if (const QLabel *label = labelDeLaBoite(*this)) {
        FLabel->setAlignment(label->alignment());
        FLabel->setTextInteractionFlags(label->textInteractionFlags());
    }
    placeLabel();
}

void TBoiteMessage::setText(const QString &aTexte)
{
    QMessageBox::setText(aTexte);
    FLabel->setText(aTexte);
}

void TBoiteMessage::placeLabel()
{
    QLabel *label = labelDeLaBoite(*this);
    if (!label || !layout() || layout()->indexOf(label) < 0)
        return;
    delete layout()->replaceWidget(label, FLabel);
    label->hide();
    FLabel->show();
}

bool TBoiteMessage::event(QEvent *aEvenement)
{
    // A new layout holds the box's own label again: the label of paths takes its place once
    // the box has finished (it sizes itself right after).
    if (aEvenement->type() == QEvent::ChildAdded &&
        qobject_cast<QLayout *>(static_cast<QChildEvent *>(aEvenement)->child()))
        QMetaObject::invokeMethod(
            this,
            [this] {
                placeLabel();
                ajusteTaille();
            },
            Qt::QueuedConnection);
    const bool traite = QMessageBox::event(aEvenement);
    if (aEvenement->type() == QEvent::LayoutRequest)
        ajusteTaille();
    return traite;
}

void TBoiteMessage::showEvent(QShowEvent *aEvenement)
{
    // A text given through QMessageBox itself.
    if (const QLabel *label = labelDeLaBoite(*this); label && label->text() != FLabel->text())
        FLabel->setText(label->text());
    placeLabel();
    QMessageBox::showEvent(aEvenement);
    ajusteTaille();
}

void TBoiteMessage::ajusteTaille()
{
    if (!isVisible() || !layout())
        return;
    // A widget of a new layout shows on the event loop's next turn: its room is counted now.
    for (int i = 0; i < layout()->count(); ++i)
        if (QWidget *w = layout()->itemAt(i)->widget();
            w && w->isHidden() && !w->testAttribute(Qt::WA_WState_ExplicitShowHide))
            w->show();
    const QSize ecran = screen()->availableGeometry().size();
    const int limiteDure = ecran.width() <= 1024 ? ecran.width() : std::min(ecran.width() - 480, 1000);
    const int limiteSouple = std::min(ecran.width() / 2, 500);
    const auto largeurMinimale = [this] {
        layout()->activate();
        return layout()->totalMinimumSize().width();
    };
    FLabel->setWordWrap(false);
    int largeur = largeurMinimale();
    if (largeur > limiteSouple) {
        FLabel->setWordWrap(true);
        largeur = std::max(limiteSouple, largeurMinimale());
    }
    largeur = std::min(std::max(largeur, largeurFenetrePourTitre(windowTitle())), limiteDure);
    layout()->activate();
    const int hauteur =
        layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(largeur) : layout()->totalMinimumSize().height();
    // A grid short of room for a wrapped text beside an icon over two rows (details, a check
    // box): the box grows until the text has its height.
    int hauteurBoite = hauteur;
    for (int essai = 0; essai < 3; ++essai) {
        layout()->setGeometry(QRect(0, 0, largeur, hauteurBoite));
        const int manque = FLabel->heightForWidth(FLabel->width()) - FLabel->height();
        if (manque <= 0)
            break;
        hauteurBoite += manque;
    }
    setFixedSize(largeur, hauteurBoite);
    QCoreApplication::removePostedEvents(this, QEvent::LayoutRequest);
}

} // namespace zk
