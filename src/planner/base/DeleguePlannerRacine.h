#pragma once
// How the planner base paints its grid: cell backgrounds by opening hours, boarding
// nights and contracts, the clicked cell, the thick lines between days, the headers in
// the colours of their AED or post with their glyphs, the corner with the granularity or
// the lock, the bars filled and framed by the colouring mode with their texts and glyphs.
// A child of its view; it only reads, through IVuePeinture.
#include "src/planner/base/ContextePlanner.h"
#include "src/planner/base/PeinturePlanner.h"
#include "src/widgets/planner/PlannerDelegate.h"

#include <QDate>
#include <QHash>
#include <QPair>

#include <optional>
#include <vector>

namespace thrx {

class TBarrette;
class TConfigurationCommunePlanningHebdomadaireSemainier;
class TParametresApplicationCommunPlanningHebdomadaireSemainier;
class TPlanningHebdomadaire;
class TSemainier;
class TSurveillant;

namespace widgets {
class PlannerGrid;
}

// What the painting delegate reads of its view.
class IVuePeinture
{
public:
    virtual ~IVuePeinture() = default;
    // The grid: the delegate's parent.
    virtual widgets::PlannerGrid &grille() = 0;
    virtual const std::vector<TPositionPeinte> &positionsPeintes() const = 0;
    virtual const TPenseBeteRacine &penseBete() const = 0;
    virtual TConfigurationCommunePlanningHebdomadaireSemainier &configuration() const = 0;
    virtual TParametresApplicationCommunPlanningHebdomadaireSemainier &renvoieParametres() const = 0;
    virtual const TTheme &theme() const = 0;
    virtual bool modeAED() const = 0;
    virtual bool affichageHorizontal() const = 0;
    virtual bool modePlanningHebdomadaire() const = 0;
    virtual bool unInternat() const = 0;
    virtual int minutesGranularite() const = 0;
    virtual const TSurveillant *aedParId(qint64 aId) const = 0;
    virtual const TSurveillant *renvoieSurveillant(int aPosition) const = 0;
    virtual TBarrette *virtual_renvoieBarrette(qint64 aId) const = 0;
    virtual const TPlanningHebdomadaire *planningAffiche() const = 0;
    virtual TSemainier *virtual_renvoieSemainier() const = 0;
    // The night bar of a date of the board, without making it.
    virtual const TBarrette *nuitSemainier(const QDate &aDate) const = 0;
    virtual bool virtual_planningVerrouille() const = 0;
    virtual int virtual_indexGlyphVerrou() const = 0;
    virtual zk::TColor couleurBarrette(const TBarrette &aBarrette) const = 0;
    virtual zk::TColor couleurBarretteNuit(zk::TColor aCouleur, int aNombreAED) const = 0;
    virtual void dessineFondCellule(QPainter &aPainter, const QRectF &aRectangle, int aPosition, int aDebut,
                                    int aFin) const = 0;
    virtual void dessineGlyphRemarque(QPainter &aPainter, const QString &aRemarque, zk::TColor aCouleur,
                                      const QRectF &aRectangle) const = 0;
};

// Which glyphs the board's bars show, by the board page's boxes (all of them by default).
struct TGlyphesBarrettes
{
    bool cadeau = true;
    bool absence = true;     // the recoverability and the motive of an absence
    bool horsContrat = true; // a day bar or a night placement outside contract
};

class TDeleguePlannerRacine : public widgets::PlannerDelegate
{
    Q_OBJECT

public:
    explicit TDeleguePlannerRacine(IVuePeinture &aPlanner);

    void beginPaint() const override;
    bool beforePaintCell(const widgets::PlannerCellPaint &info) const override;
    void afterPaintCell(const widgets::PlannerCellPaint &info) const override;
    bool beforePaintCellLine(const widgets::PlannerLinePaint &info) const override;
    bool beforePaintHeader(const widgets::PlannerHeaderPaint &info) const override;
    QRectF positionTextRect(int aPosition, const QRectF &aRect) const override;
    void afterPaintHeader(const widgets::PlannerHeaderPaint &info) const override;
    bool beforePaintItem(const widgets::PlannerItemPaint &info) const override;
    void afterPaintItem(const widgets::PlannerItemPaint &info) const override;

protected:
    const IVuePeinture &vue() const { return FPlanner; }
    // The glyphs drawn on the board's bars; the board's own delegate reads its page.
    virtual TGlyphesBarrettes glyphesBarrettes() const { return {}; }

private:
    void dessineLigneJour(QPainter &aPainter, const QRectF &aRectangle) const;
    void dessineTexteItem(const widgets::PlannerItemPaint &info, const QColor &aCouleur) const;
    void dessineGlyphesPosition(const widgets::PlannerHeaderPaint &info) const;
    void dessineCoin(const widgets::PlannerHeaderPaint &info) const;
    // The board's absence from a night of that AED that date, nullptr without one.
    const TBarrette *absenceDeNuit(const QDate &aDate, const TSurveillant &aAED) const;

    IVuePeinture &FPlanner;
    // The board's night absences, read once per paint: every header of a week asks.
    mutable std::optional<QHash<QPair<qint64, qint64>, const TBarrette *>> FAbsencesDeNuit;
};

} // namespace thrx
