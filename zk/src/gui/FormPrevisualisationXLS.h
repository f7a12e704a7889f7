#pragma once
// The large preview of a workbook's rendering, with its zoom buttons (0.5 to 1.5 by
// steps of 0.1, 100 %, fit to width, fit to height), in the standard frame.
#include "zk/src/gui/TFormHelper.h"

#include <QDialog>

class QToolButton;

namespace zk {

class TPrevisualiseurClasseur;
class TRenduClasseur;

class TFormBoiteDeDialoguePreviewXLS : public QDialog
{
    Q_OBJECT
public:
    static constexpr double ZOOM_MIN = 0.5;
    static constexpr double ZOOM_MAX = 1.5;
    static constexpr double PAS_ZOOM = 0.1;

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

    const TRenduClasseur &FImgExport;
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
