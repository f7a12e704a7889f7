#include "src/planner/semainier/DelegueSemainier.h"

#include "src/classes/TTheme.h"
#include "src/classes/modele/RoutinesCouleurs.h"
#include "src/planner/base/DessinPlanner.h"
#include "src/planner/semainier/PlannerSemainier.h"

#include "zk/src/gui/Couleurs.h"

#include <QPainter>

namespace thrx {

TDelegueSemainier::TDelegueSemainier(TPlannerSemainier &aPlanner, IVuePeinture &aBase)
    : TDeleguePlannerRacine(aBase), FSemainier(aPlanner)
{
}

QRectF TDelegueSemainier::customizeItemRect(const widgets::PlannerItem &item, const QRectF &rect) const
{
    QRectF r = rect.adjusted(1, 1, -1, -1);
    if (item.tag() != TPlannerRacine::TAG_DEBUT_NUIT || FSemainier.modeAED())
        return r;
    // The night of the posts view covers every post of its day.
    const TPlannerSemainier::TEtatDate *etat = FSemainier.etatPeint(FSemainier.datePosition(item.position()));
    const int n = etat ? std::max(1, etat->nombrePostes) : 1;
    if (FSemainier.affichageHorizontal())
        r.setHeight(rect.height() * n - 2);
    else
        r.setWidth(rect.width() * n - 2);
    return r;
}

bool TDelegueSemainier::beforePaintCell(const widgets::PlannerCellPaint &info) const
{
    const TPlannerSemainier::TEtatDate *etat = FSemainier.etatPeint(FSemainier.datePosition(info.cell.position));
    if (etat != nullptr && !etat->dansCalendrier) {
        info.painter->fillRect(info.rect,
                               zk::versQColor(FSemainier.theme().couleurCelluleEnDehorsCalendrierScolaire()));
        return true;
    }
    return TDeleguePlannerRacine::beforePaintCell(info);
}

bool TDelegueSemainier::beforePaintHeader(const widgets::PlannerHeaderPaint &info) const
{
    if (info.kind != widgets::PlannerHeaderPaint::Kind::Group)
        return TDeleguePlannerRacine::beforePaintHeader(info);
    const int premiere = info.grid->group(info.index).first;
    const TPlannerSemainier::TEtatDate *etat = FSemainier.etatPeint(FSemainier.datePosition(premiere));
    if (etat == nullptr)
        return false;
    QPainter &p = *info.painter;
    const QColor fond = zk::versQColor(etat->couleurGroupe);
    p.fillRect(info.rect, fond);
    p.setPen(QPen(info.grid->colors().headerLine, 0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(info.rect.adjusted(0, 0, -1, -1));
    if (etat->aujourdhui) {
        QFont police = p.font();
        police.setBold(true);
        p.setFont(police);
    }
    const QRectF zone = info.visibleRect.isValid() ? info.visibleRect : info.rect;
    info.grid->paintText(p, zone.adjusted(2, 2, -2, -2), info.text, info.grid->groupTextAngle(), Qt::AlignCenter,
                         zk::versQColor(renvoieCouleurFonteContrastee(etat->couleurGroupe)));
    return true;
}

void TDelegueSemainier::afterPaintHeader(const widgets::PlannerHeaderPaint &info) const
{
    TDeleguePlannerRacine::afterPaintHeader(info);
    if (info.kind != widgets::PlannerHeaderPaint::Kind::Group)
        return;
    const TPlannerSemainier::TEtatDate *etat =
        FSemainier.etatPeint(FSemainier.datePosition(info.grid->group(info.index).first));
    if (etat != nullptr && etat->glypheEvenements >= 0)
        dessineImageConteneur(*info.painter, TPositionGlyphe::tpgCoinHautDroit, {}, etat->glypheEvenements, info.rect,
                              FSemainier.affichageHorizontal(), 5);
}

} // namespace thrx
