#include "zk/src/gui/TBoiteMessage.h"

#include "zk/src/gui/LargeurTitre.h"
#include "zk/src/gui/RoutinesGUI.h"
#include "zk/src/gui/TLabelChemins.h"

#include <QChildEvent>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLayout>
#include <QScreen>
#include <QScrollArea>
#include <QTextDocument>

#include <algorithm>

namespace zk {

namespace {

const QString LABEL_TEXTE = QStringLiteral("qt_msgbox_label");
const QString LABEL_DETAILS = QStringLiteral("qt_msgbox_informativelabel");

} // namespace

TBoiteMessage::TBoiteMessage(QWidget *aParent)
    : QMessageBox(aParent), FLabel(new TLabelChemins(QString(), this)), FDetails(new TLabelChemins(QString(), this))
{
    initialise();
}

TBoiteMessage::TBoiteMessage(Icon aIcone, const QString &aTitre, const QString &aTexte, StandardButtons aBoutons,
                             QWidget *aParent)
    : QMessageBox(aIcone, aTitre, aTexte, aBoutons, aParent), FLabel(new TLabelChemins(aTexte, this)),
      FDetails(new TLabelChemins(QString(), this))
{
    initialise();
}

void TBoiteMessage::initialise()
{
    FLabel->setObjectName(QStringLiteral("lblTexteBoite"));
    FDetails->setObjectName(QStringLiteral("lblDetailsBoite"));
    FDetails->hide();
    QMessageBox::setTextFormat(Qt::PlainText);
    // Placed and selectable as the style makes the box's own label.
    if (const QLabel *label = labelDeLaBoite(LABEL_TEXTE))
        for (TLabelChemins *l : {FLabel, FDetails}) {
            l->setAlignment(label->alignment());
            l->setTextInteractionFlags(label->textInteractionFlags());
        }
    placeLabels();
}

void TBoiteMessage::setText(const QString &aTexte)
{
    QMessageBox::setText(aTexte);
    FLabel->setText(aTexte);
}

void TBoiteMessage::setInformativeText(const QString &aTexte)
{
    QMessageBox::setInformativeText(aTexte);
    placeLabels();
}

QLabel *TBoiteMessage::labelDeLaBoite(const QString &aNom) const
{
    // The box deletes its details' label later when they are emptied: the one in the layout
    // is the live one.
    QLabel *trouve = nullptr;
    for (QLabel *label : findChildren<QLabel *>(aNom, Qt::FindDirectChildrenOnly))
        if (!trouve || (layout() && layout()->indexOf(label) >= 0))
            trouve = label;
    return trouve;
}

void TBoiteMessage::place(QLabel *aLabelBoite, TLabelChemins *aLabel, bool aRemplace)
{
    if (aLabelBoite) {
        if (aLabel->text() != aLabelBoite->text())
            aLabel->setText(aLabelBoite->text());
        if (aRemplace && layout()->indexOf(aLabelBoite) >= 0 && !dansLaBoite(aLabel)) {
            aLabel->setContentsMargins(aLabelBoite->contentsMargins());
            delete layout()->replaceWidget(aLabelBoite, aLabel);
            aLabelBoite->hide();
            aLabel->show();
        } else if (!aRemplace) {
            // Back to the box's own label (it may have been hidden by an earlier placing).
            if (layout()->indexOf(aLabel) >= 0)
                delete layout()->replaceWidget(aLabel, aLabelBoite);
            if (layout()->indexOf(aLabelBoite) >= 0)
                aLabelBoite->show();
        }
    }
    if (!dansLaBoite(aLabel))
        aLabel->hide();
}

bool TBoiteMessage::dansLaBoite(const QLabel *aLabel) const
{
    if (aLabel == FLabel && FDefilement != nullptr)
        return layout()->indexOf(FDefilement) >= 0;
    return layout()->indexOf(aLabel) >= 0;
}

void TBoiteMessage::defileTexte(int aHauteurTexte)
{
    if (FDefilement == nullptr) {
        if (layout()->indexOf(FLabel) < 0)
            return;
        FDefilement = new QScrollArea(this);
        FDefilement->setObjectName(QStringLiteral("zoneTexteBoite"));
        prepareZoneDefilante(*FDefilement);
        FDefilement->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        delete layout()->replaceWidget(FLabel, FDefilement);
        FDefilement->setWidget(FLabel);
        FDefilement->show();
        FLabel->show();
    }
    FDefilement->setFixedHeight(std::max(aHauteurTexte, 0));
}

void TBoiteMessage::placeLabels()
{
    if (!layout())
        return;
    place(labelDeLaBoite(LABEL_TEXTE), FLabel, true);
    QLabel *details = labelDeLaBoite(LABEL_DETAILS);
    const bool simples = details && (details->textFormat() == Qt::PlainText ||
                                     (details->textFormat() == Qt::AutoText && !Qt::mightBeRichText(details->text())));
    place(details, FDetails, simples);
}

bool TBoiteMessage::event(QEvent *aEvenement)
{
    // A new layout holds the box's own labels again: the labels of paths take their places
    // once the box has finished (it sizes itself right after).
    if (aEvenement->type() == QEvent::ChildAdded &&
        qobject_cast<QLayout *>(static_cast<QChildEvent *>(aEvenement)->child()))
        QMetaObject::invokeMethod(
            this,
            [this] {
                placeLabels();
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
    // Texts and formats given through QMessageBox itself.
    placeLabels();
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
    const QSize utile = tailleUtileFenetre(ecran);
    // Never wider than the room the window manager leaves (its borders lie outside the box).
    const int limiteDure =
        std::min(ecran.width() <= 1024 ? ecran.width() : std::min(ecran.width() - 480, 1000), utile.width());
    const int limiteSouple = std::min(ecran.width() / 2, 500);
    if (auto *boutons = findChild<QDialogButtonBox *>(QString(), Qt::FindDirectChildrenOnly)) {
        const QMargins marges = layout()->contentsMargins();
        empileBoutonsSiTropLarges(*boutons, limiteDure - marges.left() - marges.right());
    }
    const auto largeurMinimale = [this] {
        layout()->activate();
        return layout()->totalMinimumSize().width();
    };
    // The text first, the details left aside; then the details take the width they need.
    QLabel *details =
        layout()->indexOf(FDetails) >= 0 ? static_cast<QLabel *>(FDetails) : labelDeLaBoite(LABEL_DETAILS);
    if (details && layout()->indexOf(details) < 0)
        details = nullptr;
    if (details)
        details->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    FLabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    FLabel->setWordWrap(FDefilement != nullptr);
    int largeur = largeurMinimale();
    if (largeur > limiteSouple || FDefilement != nullptr) {
        FLabel->setWordWrap(true);
        largeur = std::max(limiteSouple, largeurMinimale());
    }
    // As QMessageBox does: beside details, the text's width is what it needs.
    QSizePolicy politique = details ? QSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred)
                                    : QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    if (details) {
        FLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        politique.setHeightForWidth(true);
        details->setSizePolicy(politique);
        largeur = std::max(largeur, largeurMinimale());
    }
    politique.setHeightForWidth(FLabel->wordWrap());
    FLabel->setSizePolicy(politique);
    largeur = std::min(std::max(largeur, largeurFenetrePourTitre(windowTitle())), limiteDure);
    const auto hauteurPour = [&](int aLargeur) {
        layout()->activate();
        const int hauteur = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(aLargeur)
                                                          : layout()->totalMinimumSize().height();
        // A grid short of room for a wrapped text beside an icon over two rows (details, a check
        // box): the box grows until each text has its height.
        int hauteurBoite = hauteur;
        for (int essai = 0; essai < 3; ++essai) {
            layout()->setGeometry(QRect(0, 0, aLargeur, hauteurBoite));
            int manque = 0;
            for (const QLabel *label : {static_cast<QLabel *>(FLabel), details})
                if (label && FDefilement == nullptr)
                    manque = std::max(manque, label->heightForWidth(label->width()) - label->height());
            if (manque <= 0)
                break;
            hauteurBoite += manque;
        }
        return hauteurBoite;
    };
    if (FDefilement != nullptr)
        largeur = limiteDure;
    int hauteurBoite = hauteurPour(largeur);
    if (hauteurBoite > utile.height() && FDefilement == nullptr) {
        largeur = limiteDure;
        hauteurBoite = hauteurPour(largeur);
    }
    if (hauteurBoite > utile.height() || FDefilement != nullptr) {
        // What the box holds beside its text keeps its room; the text scrolls in the rest.
        const int texte = FDefilement != nullptr ? FDefilement->height() : FLabel->height();
        defileTexte(utile.height() - (hauteurBoite - texte));
        hauteurBoite = std::min(hauteurPour(largeur), utile.height());
    }
    setFixedSize(largeur, hauteurBoite);
    QCoreApplication::removePostedEvents(this, QEvent::LayoutRequest);
}

} // namespace zk
