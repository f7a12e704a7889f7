/*
 * Shows a rendered workbook in a dialog with a column of zoom buttons, and returns whether the
 * user accepted. The buttons act on the viewer, which holds the zoom; the dialog keeps no copy and
 * asks the viewer again after each change to enable or disable the plus and minus buttons.
 * previsualiseXLS creates the dialog, adjusts its helper's captions and buttons, then runs it
 * modally.
 */
#include "zk/src/gui/FormPrevisualisationXLS.h"

#include "zk/src/gui/RoutinesGUI.h"
#include "zk/src/gui/TGlyphes.h"
#include "zk/src/gui/TPrevisualiseurClasseur.h"
#include "zk/src/gui/TRenduClasseur.h"

#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

namespace zk {

namespace {
constexpr int TAILLE_GLYPHES_ZOOM = 40;
} // namespace

TFormBoiteDeDialoguePreviewXLS::TFormBoiteDeDialoguePreviewXLS(QWidget *aOwner, const TRenduClasseur &aImgExport,
                                                               const QString &aCaption)
    : QDialog(aOwner), FImgExport(aImgExport)
{
    auto *principal = new QWidget(this);
    principal->setObjectName(QStringLiteral("pnlPrincipal"));
    auto *disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->setSpacing(0);
    disposition->addWidget(principal, 1);
    auto *contenu = new QHBoxLayout(principal);
    contenu->setContentsMargins(8, 8, 8, 8);
    auto *colonne = new QVBoxLayout;
    // Makes one zoom button and adds it to the column, so the order of the calls below is the
    // order on screen. The buttons belong to principal from the start, because the column layout
    // has no parent until contenu takes it in.
    const auto bouton = [&](const char *aNom, int aGlyphe) {
        auto *b = new QToolButton(principal);
        b->setObjectName(QString::fromLatin1(aNom));
        b->setAutoRaise(true);
        b->setIcon(glypheLibrairie(aGlyphe));
        b->setIconSize(QSize(TAILLE_GLYPHES_ZOOM, TAILLE_GLYPHES_ZOOM));
        colonne->addWidget(b);
        return b;
    };
    FZoomIn = bouton("btnZoomIn", glZoomIn);
    FZoomOut = bouton("btnZoomOut", glZoomOut);
    F100 = bouton("btn100", glZoomReset);
    FLargeur = bouton("btnLargeur", glZoomLargeur);
    FHauteur = bouton("btnHauteur", glZoomHauteur);
    // The stretch takes the height left over and keeps the buttons grouped at the top.
    colonne->addStretch(1);
    contenu->addLayout(colonne);
    FPreview = new TPrevisualiseurClasseur(principal);
    FPreview->setObjectName(QStringLiteral("preview"));
    // The viewer is given a pointer, so the rendering must stay alive as long as the viewer may
    // draw it.
    FPreview->setRendu(&FImgExport);
    contenu->addWidget(FPreview, 1);

    connect(FZoomIn, &QToolButton::clicked, this, &TFormBoiteDeDialoguePreviewXLS::zoomPlus);
    connect(FZoomOut, &QToolButton::clicked, this, &TFormBoiteDeDialoguePreviewXLS::zoomMoins);
    // Going to 100% can move the zoom away from a limit or onto one, so the plus and minus buttons
    // are checked again, as after the two fitting commands below.
    connect(F100, &QToolButton::clicked, this, [this] {
        FPreview->setZoom(1.0);
        activeBoutonsZoom();
    });
    connect(FLargeur, &QToolButton::clicked, this, [this] {
        FPreview->zoomLargeur();
        activeBoutonsZoom();
    });
    connect(FHauteur, &QToolButton::clicked, this, [this] {
        FPreview->zoomHauteur();
        activeBoutonsZoom();
    });

    FHelper = new TFormHelper(this, aCaption, QString());
    FHelper->afficherBoutonDebug = false;
    FHelper->confirmerAvantValider = false;
    FHelper->confirmerAvantAnnuler = false;
    FHelper->desactiverBoutonValider = false;
    FHelper->afficherHintValider = false;
    FHelper->afficherHintAnnuler = false;
    FHelper->retaillable = true;
    resize(1100, 820);
    // The helper's options above are set before this call, which lays the dialog out from them.
    FHelper->configurerAffichage();
    retaille(this, false);
}

void TFormBoiteDeDialoguePreviewXLS::zoomPlus()
{
    FPreview->zoomPlus();
    activeBoutonsZoom();
}

void TFormBoiteDeDialoguePreviewXLS::zoomMoins()
{
    FPreview->zoomMoins();
    activeBoutonsZoom();
}

// Must follow every zoom change made by this dialog. The viewer alone knows its limits: at the
// largest zoom the plus button goes grey, at the smallest the minus button does.
void TFormBoiteDeDialoguePreviewXLS::activeBoutonsZoom()
{
    FZoomIn->setEnabled(FPreview->zoomPlusPossible());
    FZoomOut->setEnabled(FPreview->zoomMoinsPossible());
}

void TFormBoiteDeDialoguePreviewXLS::showEvent(QShowEvent *aEvenement)
{
    QDialog::showEvent(aEvenement);
    F100->setToolTip(QString::fromUtf8("Zoomer à 100%"));
    FZoomIn->setToolTip(QStringLiteral("Zoomer plus"));
    FZoomOut->setToolTip(QStringLiteral("Zoomer moins"));
    FHauteur->setToolTip(QStringLiteral("Zoomer pour occuper toute la hauteur"));
    FLargeur->setToolTip(QStringLiteral("Zoomer pour occuper toute la largeur"));
    // The fit to height waits for the first show instead of running in the constructor. Later
    // shows skip it, so a dialog hidden and shown again keeps the zoom the user had chosen.
    if (FPremiereFois) {
        FPremiereFois = false;
        FPreview->zoomHauteur();
        activeBoutonsZoom();
    }
}

// Blocks until the dialog closes, and gives true only for an accepted result. The form lives on
// the stack, so the viewer and the helper are gone when this returns.
bool previsualiseXLS(QWidget *aOwner, const TRenduClasseur &aImgExport, const QString &aCaption,
                     const QString &aCaptionValider, bool aAfficherAnnuler, const QString &aCaptionAnnuler,
                     TPositionBoutonsValiderAnnuler aPosition, int aLargeurValider, int aLargeurAnnuler)
{
    TFormBoiteDeDialoguePreviewXLS form(aOwner, aImgExport, aCaption);
    TFormHelper *h = form.helper();
    h->captionValider = aCaptionValider;
    h->afficherBoutonAnnuler = aAfficherAnnuler;
    h->captionAnnuler = aCaptionAnnuler;
    h->positionBoutonsValiderEtAnnuler = aPosition;
    h->widthValider = aLargeurValider;
    h->widthAnnuler = aLargeurAnnuler;
    // The constructor has already configured the display with the helper's earlier values; this
    // second call is what applies the captions, widths and position just set.
    h->configurerAffichage();
    return form.exec() == QDialog::Accepted;
}

} // namespace zk
