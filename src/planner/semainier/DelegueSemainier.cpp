/*
 * Each paint hook turns a grid position into the state the view stored for its date, so no
 * calendar or event lookup happens while painting. A header knows only its group index, so it goes
 * through the group's first position. A null state means no date, and each hook has its own
 * fallback for it. Whatever is not specific to this board goes on to the base delegate.
 */
#include "src/planner/semainier/DelegueSemainier.h"

#include "src/classes/TTheme.h"
#include "src/classes/modele/RoutinesCouleurs.h"
#include "src/planner/base/ContextePlanner.h"
#include "src/planner/base/DessinPlanner.h"
#include "src/widgets/planner/PlannerGrid.h"
#include "src/widgets/planner/PlannerItem.h"

#include "zk/src/gui/Couleurs.h"

#include <QPainter>

namespace thrx {

TDelegueSemainier::TDelegueSemainier(const IVuePeintureSemainier &aSemainier, IVuePeinture &aBase)
    : TDeleguePlannerRacine(aBase), FSemainier(aSemainier)
{
}

QRectF TDelegueSemainier::customizeItemRect(const widgets::PlannerItem &item, const QRectF &rect) const
{
    QRectF r = rect.adjusted(1, 1, -1, -1);
    if (item.tag() != TReperesPlanner::TAG_DEBUT_NUIT || vue().modeAED())
        return r;
    // The night of the posts view covers every post of its day.
    const TEtatDateSemainier *etat = FSemainier.etatPosition(item.position());
    // The floor of 1 also covers a missing state; a count of 0 would give a size of -2.
    const int n = etat ? std::max(1, etat->nombrePostes) : 1;
    // Only the axis that carries the posts is stretched, and the 2 keeps the one-pixel inset at
    // both ends: 3 posts of 20 pixels give 3 * 20 - 2 = 58.
    if (vue().affichageHorizontal())
        r.setHeight(rect.height() * n - 2);
    else
        r.setWidth(rect.width() * n - 2);
    return r;
}

bool TDelegueSemainier::beforePaintCell(const widgets::PlannerCellPaint &info) const
{
    const TEtatDateSemainier *etat = FSemainier.etatPosition(info.cell.position);
    if (etat != nullptr && !etat->dansCalendrier) {
        info.painter->fillRect(info.rect, zk::versQColor(vue().theme().couleurCelluleEnDehorsCalendrierScolaire()));
        return true;
    }
    return TDeleguePlannerRacine::beforePaintCell(info);
}

bool TDelegueSemainier::beforePaintHeader(const widgets::PlannerHeaderPaint &info) const
{
    if (info.kind != widgets::PlannerHeaderPaint::Kind::Group)
        return TDeleguePlannerRacine::beforePaintHeader(info);
    const int premiere = info.grid->group(info.index).first;
    const TEtatDateSemainier *etat = FSemainier.etatPosition(premiere);
    if (etat == nullptr)
        return false;
    QPainter &p = *info.painter;
    const QColor fond = zk::versQColor(etat->couleurGroupe);
    p.fillRect(info.rect, fond);
    // Width 0 is Qt's cosmetic pen, one pixel wide at any scale.
    p.setPen(QPen(info.grid->colors().headerLine, 0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(info.rect.adjusted(0, 0, -1, -1));
    if (etat->aujourdhui) {
        QFont police = p.font();
        police.setBold(true);
        p.setFont(police);
    }
    // The caption is centred in the part on screen, so a partly scrolled day keeps its title in
    // view, while the background fills the whole header.
    const QRectF zone = info.visibleRect.isValid() ? info.visibleRect : info.rect;
    info.grid->paintText(p, zone.adjusted(2, 2, -2, -2), info.text, info.grid->groupTextAngle(), Qt::AlignCenter,
                         zk::versQColor(renvoieCouleurFonteContrastee(etat->couleurGroupe)));
    return true;
}

void TDelegueSemainier::afterPaintHeader(const widgets::PlannerHeaderPaint &info) const
{
    // The base paints first so that the glyph lands on top.
    TDeleguePlannerRacine::afterPaintHeader(info);
    if (info.kind != widgets::PlannerHeaderPaint::Kind::Group)
        return;
    const TEtatDateSemainier *etat = FSemainier.etatPosition(info.grid->group(info.index).first);
    if (etat != nullptr && etat->glypheEvenements >= 0)
        dessineImageConteneur(*info.painter, TPositionGlyphe::tpgCoinHautDroit, {}, etat->glypheEvenements, info.rect,
                              vue().affichageHorizontal(), 5);
}

} // namespace thrx
