/*
 * Declares a dialog built round one TPrevisualiseurClasseur, and a function that opens such a
 * preview and reports how it was closed. The widget supplies the zoom limits and the rendering
 * comes from the caller.
 */
#pragma once
// The large preview of a workbook's rendering, with its zoom buttons (0.5 to 1.5 by
// steps of 0.1, 100 %, fit to width, fit to height), in the standard frame.
#include "zk/src/gui/TFormHelper.h"
#include "zk/src/gui/TPrevisualiseurClasseur.h"

#include <QDialog>

class QToolButton;

namespace zk {

class TRenduClasseur;

class TFormBoiteDeDialoguePreviewXLS : public QDialog
{
    Q_OBJECT
public:
    // Aliases of the widget's own limits: a limit changed in TPrevisualiseurClasseur reaches the
    // dialog with no second edit.
    static constexpr double ZOOM_MIN = TPrevisualiseurClasseur::ZOOM_MIN;
    static constexpr double ZOOM_MAX = TPrevisualiseurClasseur::ZOOM_MAX;
    static constexpr double PAS_ZOOM = TPrevisualiseurClasseur::PAS_ZOOM;

    TFormBoiteDeDialoguePreviewXLS(QWidget *aOwner, const TRenduClasseur &aImgExport, const QString &aCaption);

    TPrevisualiseurClasseur *preview() const { return FPreview; }
    TFormHelper *helper() const { return FHelper; }
    QToolButton *btnZoomIn() const { return FZoomIn; }
    QToolButton *btnZoomOut() const { return FZoomOut; }
    QToolButton *btn100() const { return F100; }
    QToolButton *btnLargeur() const { return FLargeur; }
    QToolButton *btnHauteur() const { return FHauteur; }

    void zoomPlus();
    void zoomMoins();

protected:
    void showEvent(QShowEvent *aEvenement) override;

private:
    void activeBoutonsZoom();

    // A reference, not a copy: the rendering given to the constructor has to outlive the dialog.
    const TRenduClasseur &FImgExport;
    // The widget pointers have no initialiser, so the constructor must set them before an accessor
    // is used; the accessors return them unchecked.
    TPrevisualiseurClasseur *FPreview;
    TFormHelper *FHelper;
    QToolButton *FZoomIn;
    QToolButton *FZoomOut;
    QToolButton *F100;
    QToolButton *FLargeur;
    QToolButton *FHauteur;
    bool FPremiereFois = true;
};

// True when closed with "Valider".
bool previsualiseXLS(QWidget *aOwner, const TRenduClasseur &aImgExport, const QString &aCaption,
                     const QString &aCaptionValider, bool aAfficherAnnuler, const QString &aCaptionAnnuler,
                     TPositionBoutonsValiderAnnuler aPosition, int aLargeurValider, int aLargeurAnnuler);

} // namespace zk
