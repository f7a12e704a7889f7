/*
 * Paints what the planner views add to their grid: cell backgrounds, day lines, headers, bars and
 * the glyphs laid over them. The grid calls a "before" method, which returns true when it has
 * drawn the element itself and false to leave it to the grid, then an "after" method that draws on
 * top. Data is read from the view while painting: a grid position indexes the list of painted
 * positions, and an item's positive tag leads to its bar. The table of night absences is kept
 * during a painting; beginPaint drops it, and the first header that needs it builds it again.
 */
#include "src/planner/base/DeleguePlannerRacine.h"

#include "src/classes/TTheme.h"
#include "src/classes/modele/RoutinesCouleurs.h"
#include "src/classes/parametres/ParametresApplication.h"
#include "src/classes/readWrite/AnneeScolaire.h"
#include "src/classes/readWrite/Barrette.h"
#include "src/classes/readWrite/ConfigurationCommunePlanningHebdomaireSemainier.h"
#include "src/classes/readWrite/PlanningHebdomadaire.h"
#include "src/classes/readWrite/Semainier.h"
#include "src/classes/readWrite/Surveillant.h"
#include "src/planner/base/DessinPlanner.h"
#include "src/planner/base/GlyphesPlanner.h"
#include "src/planner/base/MiseEnPagePlanner.h"
#include "src/widgets/planner/PlannerGrid.h"
#include "src/widgets/planner/PlannerItem.h"

#include "zk/src/gui/Couleurs.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace thrx {

using widgets::PlannerCellPaint;
using widgets::PlannerCorner;
using widgets::PlannerHeaderPaint;
using widgets::PlannerItemPaint;
using widgets::PlannerLinePaint;
using widgets::PlannerSide;

namespace {

QColor qc(zk::TColor aCouleur)
{
    return zk::versQColor(aCouleur);
}

// The glyphs of a bar or a night: outside contract at the start (after the remark mark),
// gift and coefficient at the end.
void dessineGlyphesBarrette(QPainter &aPainter, const QRectF &aRectangle, bool aHorizontal, bool aCadeau,
                            bool aCoefficient, bool aHorsContrat, const QString &aRemarque)
{
    // The shift is worked out from the remark's text, so callers pass the same text here as they
    // gave to dessineGlyphRemarque; with another one the glyph could cover the mark or leave a
    // gap.
    if (aHorsContrat)
        dessineImageConteneur(aPainter, TPositionGlyphe::tpgDebut, {}, tgpHorsContrat, aRectangle, aHorizontal,
                              margeRemarque(aRemarque));
    // The end has room for one image, so a gift with a coefficient uses a combined glyph instead
    // of two on the same spot. -1 stands for neither, and nothing is drawn.
    const int fin = aCadeau && aCoefficient ? tgpCadeauEtCoefficient
                    : aCadeau               ? tgpCadeau
                    : aCoefficient          ? tgpCoefficient
                                            : -1;
    if (fin >= 0)
        dessineImageConteneur(aPainter, TPositionGlyphe::tpgFin, {}, fin, aRectangle, aHorizontal, 0);
}

} // namespace

// The view is held by reference and has to outlive this delegate.
TDeleguePlannerRacine::TDeleguePlannerRacine(IVuePeinture &aPlanner)
    : PlannerDelegate(AllElements, &aPlanner.grille()), FPlanner(aPlanner)
{
    // A week shows thousands of cells: their forms only fill, or restore what they change.
    setKeepsPainterState(Cells);
}

// ---------------------------------------------------------------- cells

bool TDeleguePlannerRacine::beforePaintCell(const PlannerCellPaint &info) const
{
    // The view gets the minutes the cell spans as well as its position, since the background can
    // vary along the day. The result is true in every case, so the grid's own fill is not used.
    FPlanner.dessineFondCellule(*info.painter, info.rect, info.cell.position, info.startMinute, info.endMinute);
    return true;
}

// Fills the clicked empty cell with the colour of the person at its position. FColonneCliquee is
// compared with the position and FLigneCliquee with the time unit in both layouts, although on
// screen a position is a row in the horizontal one. A position without a person gets no mark.
void TDeleguePlannerRacine::afterPaintCell(const PlannerCellPaint &info) const
{
    const TPenseBeteRacine &pb = FPlanner.penseBete();
    if (info.cell.position != pb.FColonneCliquee || info.cell.unit != pb.FLigneCliquee)
        return;
    const TSurveillant *aed = FPlanner.renvoieSurveillant(info.cell.position);
    if (aed == nullptr)
        return;
    QPainter &p = *info.painter;
    // The constructor told the grid that the cell methods keep the painter's state, so the pen and
    // brush set below must be put back; otherwise they would carry over to the cells painted next.
    p.save();
    p.fillRect(info.rect, qc(aed->couleur()));
    p.setPen(QPen(qc(assombritCouleur(aed->couleur(), 20)), 1));
    p.setBrush(Qt::NoBrush);
    // A pen 1 pixel wide is centred on its path, so the frame is drawn half a pixel inside: for a
    // cell from 10 to 30 the path runs from 10.5 to 29.5 and the ink stays within 10 to 30.
    p.drawRect(info.rect.adjusted(0.5, 0.5, -0.5, -0.5));
    p.restore();
}

// Replaces the line between two positions only where the day changes. Other lines, and an index
// that has no painted position, return false and keep the grid's ordinary line.
bool TDeleguePlannerRacine::beforePaintCellLine(const PlannerLinePaint &info) const
{
    if (info.kind != PlannerLinePaint::Kind::BetweenPositions)
        return false;
    const auto &positions = FPlanner.positionsPeintes();
    if (info.index < 0 || std::size_t(info.index) >= positions.size() ||
        !positions[std::size_t(info.index)].changementDeJour)
        return false;
    const int epaisseur = FPlanner.renvoieParametres().epaisseurTraitSeparationEntreJours();
    info.painter->setPen(
        QPen(qc(FPlanner.theme().couleurLignesEpaissesEntreJours()), epaisseur, Qt::SolidLine, Qt::FlatCap));
    info.painter->drawLine(info.line);
    return true;
}

// Uses the same thickness, colour and cap as beforePaintCellLine, so that the day line looks the
// same across headers and cells. It makes no test of its own: callers check changementDeJour
// first.
void TDeleguePlannerRacine::dessineLigneJour(QPainter &aPainter, const QRectF &aRectangle) const
{
    // Along the header's leading edge: its top in rows, its left in columns.
    const int epaisseur = FPlanner.renvoieParametres().epaisseurTraitSeparationEntreJours();
    aPainter.setPen(
        QPen(qc(FPlanner.theme().couleurLignesEpaissesEntreJours()), epaisseur, Qt::SolidLine, Qt::FlatCap));
    // In rows the line goes one pixel past both sides, so a header from 0 to 80 is crossed from -1
    // to 81; in columns it keeps to the header's height.
    if (FPlanner.affichageHorizontal())
        aPainter.drawLine(QLineF(aRectangle.left() - 1, aRectangle.top(), aRectangle.right() + 1, aRectangle.top()));
    else
        aPainter.drawLine(QLineF(aRectangle.left(), aRectangle.top(), aRectangle.left(), aRectangle.bottom()));
}

// ---------------------------------------------------------------- headers

bool TDeleguePlannerRacine::beforePaintHeader(const PlannerHeaderPaint &info) const
{
    // Group and corner headers keep the grid's drawing and get their additions in
    // afterPaintHeader.
    if (info.kind != PlannerHeaderPaint::Kind::Position)
        return false;
    QPainter &p = *info.painter;
    const auto &positions = FPlanner.positionsPeintes();
    // A header whose index has no painted position is still drawn, in the theme's black and white
    // bar colour and without a day line, rather than read past the end of the list.
    const bool connue = info.index >= 0 && std::size_t(info.index) < positions.size();
    const zk::TColor fond =
        connue ? positions[std::size_t(info.index)].couleurEntete : FPlanner.theme().couleurBarretteModeNoirEtBlanc();
    p.fillRect(info.rect, qc(fond));
    // The text is confined to positionTextRect so that the glyphs afterPaintHeader puts at the two
    // ends do not cover the name. Its colour is chosen against the background just filled.
    info.grid->paintText(p, positionTextRect(info.index, info.rect), info.text, info.grid->positionTextAngle(),
                         Qt::AlignCenter, qc(renvoieCouleurFonteContrastee(fond)));
    // Width 0 is Qt's cosmetic pen: one pixel whatever the painter's scale.
    p.setPen(QPen(info.grid->colors().headerLine, 0));
    p.drawLine(FPlanner.affichageHorizontal() ? QLineF(info.rect.topLeft(), info.rect.topRight())
                                              : QLineF(info.rect.topLeft(), info.rect.bottomLeft()));
    // Drawn after the thin separator because both lie along the same edge and the day line has to
    // stay on top.
    if (connue && positions[std::size_t(info.index)].changementDeJour)
        dessineLigneJour(p, info.rect);
    return true;
}

void TDeleguePlannerRacine::afterPaintHeader(const PlannerHeaderPaint &info) const
{
    switch (info.kind) {
    case PlannerHeaderPaint::Kind::Position:
        dessineGlyphesPosition(info);
        break;
    case PlannerHeaderPaint::Kind::Group: {
        // A group has no day flag of its own: it takes the one of its first position, so its line
        // carries on from that position's header. An index outside the list draws no line.
        const int premiere = info.grid->group(info.index).first;
        const auto &positions = FPlanner.positionsPeintes();
        if (premiere >= 0 && std::size_t(premiere) < positions.size() &&
            positions[std::size_t(premiere)].changementDeJour)
            dessineLigneJour(*info.painter, info.rect);
        break;
    }
    case PlannerHeaderPaint::Kind::Corner:
        dessineCoin(info);
        break;
    }
}

// Adds to the two near corners what concerns the whole grid. For a corner header info.index holds
// a PlannerCorner value, not a position, so it must not be used to index the painted positions.
void TDeleguePlannerRacine::dessineCoin(const PlannerHeaderPaint &info) const
{
    if (info.side != PlannerSide::Near)
        return;
    QPainter &p = *info.painter;
    const bool horizontal = FPlanner.affichageHorizontal();
    if (info.index == int(PlannerCorner::GroupNear)) {
        // The lock and the granularity use the same rectangle, so the lock replaces the text: with
        // a granularity of 15, "15 mn" shows only while the planning is not locked.
        if (FPlanner.virtual_planningVerrouille()) {
            dessineImageConteneur(p, TPositionGlyphe::tpgCentre, {}, FPlanner.virtual_indexGlyphVerrou(), info.rect,
                                  horizontal, 0);
            return;
        }
        dessineTexteCouleurAngle(p, QStringLiteral("%1 mn").arg(FPlanner.minutesGranularite()),
                                 qc(FPlanner.theme().couleurFonteGranularite()), info.rect, 0);
    } else if (info.index == int(PlannerCorner::PositionNear) &&
               FPlanner.configuration().contrainteAffichage() == TContrainteAffichage::tcaTaillesAutomatiques) {
        dessineImageConteneur(p, TPositionGlyphe::tpgCentre, {}, tgpTaillesAutomatiques, info.rect, horizontal, 0);
    }
}

QRectF TDeleguePlannerRacine::positionTextRect(int aPosition, const QRectF &aRect) const
{
    // A name keeps both ends for its night glyphs whether it carries them yet or not.
    const auto &positions = FPlanner.positionsPeintes();
    // Only a positive id is a real person or post. Special positions have negative ids, such as -4
    // for the staffing line, and need no room for night glyphs.
    const bool nom =
        aPosition >= 0 && std::size_t(aPosition) < positions.size() && positions[std::size_t(aPosition)].id > 0;
    // The margin is taken off the ends along which the header runs. If it is 20, a header in the
    // horizontal layout loses 20 at left and right and 1 at top and bottom; in the vertical layout
    // the two are swapped.
    const double bout = margeEntetePosition(nom && FPlanner.modeAED(), FPlanner.unInternat());
    return FPlanner.affichageHorizontal() ? aRect.adjusted(bout, 1, -bout, -1) : aRect.adjusted(1, bout, -1, -bout);
}

// The table holds plain pointers to bars, so it must not outlast one painting: a bar changed or
// deleted in between would leave it out of date or dangling.
void TDeleguePlannerRacine::beginPaint() const
{
    FAbsencesDeNuit.reset();
}

// Finds a person's night absence on a date, or null. The first request of a painting collects the
// absences of the whole active week, and later headers then cost one hash lookup instead of a
// search through the bars. The key comes from TSemainier's own function, which keeps it in step
// with the way the table was filled.
const TBarrette *TDeleguePlannerRacine::absenceDeNuit(const QDate &aDate, const TSurveillant &aAED) const
{
    if (!FAbsencesDeNuit) {
        const TSemainier *semainier = FPlanner.virtual_renvoieSemainier();
        // Without a semainier an empty table is stored, not nothing: the lookup below then gives
        // null, and the table counts as built until the next painting.
        FAbsencesDeNuit =
            semainier ? semainier->absencesDeNuitSemaineActive() : QHash<QPair<qint64, qint64>, const TBarrette *>();
    }
    return FAbsencesDeNuit->value(TSemainier::cleAbsenceDeNuit(aDate, aAED.id()), nullptr);
}

// Goes through the cases from the most special to the most common and returns at the first that
// applies: staffing line, exceptional opening, a night in the weekly planning, a night in the
// semainier, then a night absence. The order matters because several of these use the same spots
// in the header.
void TDeleguePlannerRacine::dessineGlyphesPosition(const PlannerHeaderPaint &info) const
{
    const auto &positions = FPlanner.positionsPeintes();
    if (info.index < 0 || std::size_t(info.index) >= positions.size())
        return;
    const TPositionPeinte &pp = positions[std::size_t(info.index)];
    QPainter &p = *info.painter;
    const bool horizontal = FPlanner.affichageHorizontal();
    // A header runs like the items of its position: its glyphs go at its two ends.
    const bool le_long = horizontal;
    if (pp.id == TReperesPlanner::ID_POSITION_LIGNE_EFFECTIFS) {
        dessineImageConteneur(p, TPositionGlyphe::tpgCentre, {}, tgpEffectif, info.rect, le_long, 0);
        return;
    }
    // The glyph shows only if the semainier still has an exceptional opening on that date. The
    // return stands outside that test, as this position has no person to look up.
    if (pp.id == TReperesPlanner::ID_POSITION_JOUR_AVEC_OUVERTURE && !FPlanner.modePlanningHebdomadaire()) {
        const TSemainier *semainier = FPlanner.virtual_renvoieSemainier();
        if (semainier && semainier->listeBarrettesExceptionnelles().uneOuvertureExceptionnelle(pp.date))
            dessineImageConteneur(p, TPositionGlyphe::tpgCentre, {}, tgpOuvertureExceptionnelle, info.rect, le_long, 0);
        return;
    }
    // What follows concerns the nights of a person, so posts and special positions stop here. The
    // range 0 to 6 must be checked before jour is cast to a TJours below.
    if (pp.id <= 0 || !FPlanner.modeAED() || !FPlanner.unInternat() || pp.jour < 0 || pp.jour > 6)
        return;
    const TSurveillant *aed = FPlanner.aedParId(pp.id);
    if (aed == nullptr)
        return;
    const auto jour = static_cast<zk::TJours>(pp.jour);
    const TParametresApplicationCommunPlanningHebdomadaireSemainier &page = FPlanner.renvoieParametres();
    // On the near side the bed (or recoverability) comes first, on the far side last.
    const bool proche = info.side == PlannerSide::Near;
    const TPositionGlyphe premier = proche ? TPositionGlyphe::tpgDebut : TPositionGlyphe::tpgFin;
    const TPositionGlyphe second = proche ? TPositionGlyphe::tpgFin : TPositionGlyphe::tpgDebut;
    if (FPlanner.modePlanningHebdomadaire()) {
        // The weekly planning is a model week: its nights are looked up by day of the week,
        // whereas the semainier below uses the date.
        const TPlanningHebdomadaire *planning = FPlanner.planningAffiche();
        if (planning == nullptr || !planning->estPositionneSurNuit(jour, aed->id()))
            return;
        if (page.afficherGlyphLit())
            dessineImageConteneur(p, premier, {}, tgpLit, info.rect, le_long, 0);
        if (page.afficherGlyphNombreNuits())
            dessineImageConteneur(p, second, {}, nombreNuitsGlyphIndex(planning->renvoieNombreNuits(aed->id()), -1),
                                  info.rect, le_long, 0);
        return;
    }
    const TSemainier *semainier = FPlanner.virtual_renvoieSemainier();
    if (semainier == nullptr)
        return;
    const zk::TColor couleurMarque =
        page.utiliserCouleurAED() ? aed->couleur() : FPlanner.theme().couleurBarretteModeNoirEtBlanc();
    const TBarrette *nuit = FPlanner.nuitSemainier(pp.date);
    // Several people can share one night bar. The index is this person's place on it and reads
    // their own remark and outside contract mark; -1 means no night bar that date or a person who
    // is not on it.
    const int indice = nuit ? nuit->renvoieIndiceAED(*aed) : -1;
    if (indice >= 0) {
        FPlanner.dessineGlyphRemarque(p, nuit->getRemarque(indice), couleurMarque, info.rect);
        if (page.afficherGlyphLit())
            dessineImageConteneur(p, premier, {}, litGlyphIndex(nuit->getHorsContratSurveillant(indice)), info.rect,
                                  le_long, 0);
        if (page.afficherGlyphNombreNuits())
            dessineImageConteneur(
                p, second, {},
                nombreNuitsGlyphIndex(
                    semainier->renvoieNombreNuitsCetAEDCetteSemaine(*aed, page.commentCalculerNuits()), -1),
                info.rect, le_long, 0);
        // Being on the night wins over an absence. Without this return, absence glyphs could be
        // drawn over the bed and the number of nights, which sit at the same two ends.
        return;
    }
    // An absence bar is read as a whole, without an index: its remark, whether it can be made up
    // and its reason go at the same ends as the night's glyphs.
    if (const TBarrette *absence = absenceDeNuit(pp.date, *aed)) {
        FPlanner.dessineGlyphRemarque(p, absence->remarque(), couleurMarque, info.rect);
        dessineImageConteneur(p, premier, {}, rattrapableGlyphIndex(absence->rattrapable()), info.rect, le_long, 0);
        dessineImageConteneur(p, second, {}, motifAbsenceGlyphIndex(absence->motif(), -1), info.rect, le_long, 0);
    }
}

// ---------------------------------------------------------------- items

void TDeleguePlannerRacine::dessineTexteItem(const PlannerItemPaint &info, const QColor &aCouleur) const
{
    // Cut at its end to fit the item (also the end of an item too small for any text).
    const bool horizontal = FPlanner.affichageHorizontal();
    // Three pixels are kept free at the ends of the bar and one on its sides, whichever way the
    // bar runs.
    const QRectF zone = horizontal ? info.rect.adjusted(3, 1, -3, -1) : info.rect.adjusted(1, 3, -1, -3);
    const int angle = info.grid->itemTextAngle();
    if (info.item->lane().count > 1) {
        // A bar that shares its post with others has a lane as broad as a lone bar's row (the
        // row grows with its lanes): its text keeps the lone bar's font and never runs over
        // its neighbours.
        QPainter &p = *info.painter;
        // Room across the line of text: the height when the text is level, the width when it is
        // turned. With a font 14 high, a zone of 7 still shows its text (14 is not over 14) and a
        // zone of 6 shows none (14 is over 12).
        const double travers = angle == 0 ? zone.height() : zone.width();
        // A line cut by more than half reads as noise: so thin a bar shows its text as its tooltip only.
        if (QFontMetricsF(p.font()).height() > 2 * travers)
            return;
        // Intersecting keeps the clip already set by the caller, where replacing it could let text
        // out of the area being painted. The clip is left in place, as the constructor promises an
        // unchanged painter for cells only.
        p.setClipRect(info.rect, Qt::IntersectClip);
    }
    info.grid->paintText(*info.painter, zone, info.item->text(), angle, Qt::AlignCenter, aCouleur);
}

// Draws bars, and the staffing items when they have no colour of their own. Other items return
// false and keep the grid's drawing; those that need glyphs get them in afterPaintItem, which does
// not depend on what is returned here.
bool TDeleguePlannerRacine::beforePaintItem(const PlannerItemPaint &info) const
{
    QPainter &p = *info.painter;
    const TTheme &theme = FPlanner.theme();
    const TParametresApplicationCommunPlanningHebdomadaireSemainier &page = FPlanner.renvoieParametres();
    const qint64 tag = info.item->tag();
    if (tag == TReperesPlanner::TAG_EFFECTIF) {
        // With the staffing colour switched on, the grid's own drawing of the item is used; the
        // neutral background below is for the other setting.
        if (page.utiliserCouleurEffectif())
            return false;
        const zk::TColor fond = theme.couleurBarretteEffectifAucuneCouleur();
        p.fillRect(info.rect, qc(fond));
        p.setPen(QPen(qc(theme.couleurCadreBarretteModeNoirEtBlanc()), 1));
        p.drawRect(info.rect.adjusted(0.5, 0.5, -0.5, -0.5));
        dessineTexteItem(info, qc(renvoieCouleurFonteContrastee(fond)));
        return true;
    }
    // Zero and negative tags name no bar, so they must not reach virtual_renvoieBarrette. The
    // active item is also left to the grid, even when it is a bar.
    if (tag <= 0 || info.active)
        return false;
    const TBarrette *barrette = FPlanner.virtual_renvoieBarrette(tag);
    if (barrette == nullptr)
        return false;
    const zk::TColor fond = FPlanner.couleurBarrette(*barrette);
    p.fillRect(info.rect, qc(fond));
    // An absence that comes from a night gets no frame, whatever the settings below.
    if (!(barrette->barretteAbsence() && barrette->origineNuit())) {
        const TConfigurationCommunePlanningHebdomadaireSemainier &c = FPlanner.configuration();
        // The people display and the posts display have separate colouring modes, so the one in
        // use is read. In black and white a bar is framed even with frames switched off, and in
        // the black and white frame colour either way. In a colour mode the frame appears only if
        // the setting asks for it, in the theme's ordinary frame colour.
        const bool noirEtBlanc =
            (FPlanner.modeAED() ? c.modeColorationBarrettesAED() : c.modeColorationBarrettesPostes()) ==
            TModeColorationBarrettes::tmcNoirEtBlanc;
        zk::TColor cadre = fond;
        bool encadre = noirEtBlanc;
        if (page.encadrerBarrettes()) {
            encadre = true;
            cadre = noirEtBlanc ? theme.couleurCadreBarretteModeNoirEtBlanc() : theme.couleurCadreBarrette();
        } else if (noirEtBlanc) {
            cadre = theme.couleurCadreBarretteModeNoirEtBlanc();
        }
        if (encadre) {
            p.setPen(QPen(qc(cadre), 1));
            p.setBrush(Qt::NoBrush);
            p.drawRect(info.rect.adjusted(0.5, 0.5, -0.5, -0.5));
        }
    }
    // The text comes last so that neither the fill nor the frame covers it.
    dessineTexteItem(info, qc(renvoieCouleurFonteContrastee(fond)));
    return true;
}

void TDeleguePlannerRacine::afterPaintItem(const PlannerItemPaint &info) const
{
    QPainter &p = *info.painter;
    const bool horizontal = FPlanner.affichageHorizontal();
    // Where a drag stretches the bar: both ends of a sizeable bar under the mouse or active.
    if (info.item->hasFlag(widgets::PlannerItem::Sizeable) && (info.hovered || info.active)) {
        const QColor zone = qc(FPlanner.theme().couleurZoneRetaillerBarrette());
        // The strip's width is the grid's own resize constant, so what is coloured matches what
        // can be dragged. If it were 6, a bar from 100 to 200 would get strips from 100 to 106 and
        // from 194 to 200. They are painted before the glyphs, which therefore stay visible over
        // them.
        const double z = widgets::PlannerGeometry::kResizeZone;
        const QRectF &r = info.rect;
        if (horizontal) {
            p.fillRect(QRectF(r.left(), r.top(), z, r.height()), zone);
            p.fillRect(QRectF(r.right() - z, r.top(), z, r.height()), zone);
        } else {
            p.fillRect(QRectF(r.left(), r.top(), r.width(), z), zone);
            p.fillRect(QRectF(r.left(), r.bottom() - z, r.width(), z), zone);
        }
    }
    const TParametresApplicationCommunPlanningHebdomadaireSemainier &page = FPlanner.renvoieParametres();
    const qint64 tag = info.item->tag();
    // The item at the start of a night carries a special tag, not the id of a bar: the bar is
    // found through the date of its position and the person through the position itself. The item
    // at the end of the night has another negative tag and gets no glyph, as it leaves at the test
    // for tag <= 0 further down.
    if (tag == TReperesPlanner::TAG_DEBUT_NUIT && !FPlanner.modePlanningHebdomadaire()) {
        const int position = info.item->position();
        const auto &positions = FPlanner.positionsPeintes();
        if (position < 0 || std::size_t(position) >= positions.size())
            return;
        const TBarrette *nuit = FPlanner.nuitSemainier(positions[std::size_t(position)].date);
        const TSurveillant *aed = FPlanner.renvoieSurveillant(position);
        const int indice = nuit && aed ? nuit->renvoieIndiceAED(*aed) : -1;
        if (indice < 0)
            return;
        // The trimmed text serves both for the mark and for the margin of the glyph after it, so a
        // remark made only of blanks counts as empty in both places.
        const QString remarque = nuit->getRemarque(indice).trimmed();
        FPlanner.dessineGlyphRemarque(
            p, remarque, FPlanner.couleurBarretteNuit(aed->couleur(), nuit->renvoieNombreAEDSurBarrette()), info.rect);
        const TGlyphesBarrettes glyphes = glyphesBarrettes();
        dessineGlyphesBarrette(p, info.rect, horizontal, glyphes.cadeau && nuit->cadeau(), nuit->coefficient() > 1.0f,
                               glyphes.horsContrat && nuit->getHorsContratSurveillant(indice), remarque);
        return;
    }
    if (tag <= 0)
        return;
    const TBarrette *barrette = FPlanner.virtual_renvoieBarrette(tag);
    if (barrette == nullptr)
        return;
    if (FPlanner.modePlanningHebdomadaire()) {
        // In the weekly planning a coefficient is the only thing marked on a bar, and both
        // settings must allow it. The test is strictly above 1: a bar at 1 shows nothing, one at
        // 1.5 shows the glyph.
        if (barrette->barretteJour() && barrette->coefficient() > 1.0f && page.afficherGlyphBarretteCoefficientee() &&
            page.utiliserBarrettesCoefficientees())
            dessineImageConteneur(p, TPositionGlyphe::tpgFin, {}, tgpCoefficient, info.rect, horizontal, 0);
        return;
    }
    const TGlyphesBarrettes glyphes = glyphesBarrettes();
    if (barrette->barretteAbsence()) {
        // The remark mark is drawn before the setting is tested, so it stays when the absence
        // glyphs are switched off.
        FPlanner.dessineGlyphRemarque(p, barrette->remarque(), FPlanner.couleurBarrette(*barrette), info.rect);
        if (!glyphes.absence)
            return;
        // Shifted by the remark's margin, since the mark just drawn sits at the same end; the
        // reason at the other end needs no shift.
        dessineImageConteneur(p, TPositionGlyphe::tpgDebut, {}, rattrapableGlyphIndex(barrette->rattrapable()),
                              info.rect, horizontal, margeRemarque(barrette->remarque()));
        dessineImageConteneur(p, TPositionGlyphe::tpgFin, {}, motifAbsenceGlyphIndex(barrette->motif(), -1), info.rect,
                              horizontal, 0);
    } else if (barrette->barretteJour()) {
        // Only day bars reach this branch. A bar that is neither an absence nor a day bar gets no
        // remark mark and no glyph.
        FPlanner.dessineGlyphRemarque(p, barrette->remarque(), FPlanner.couleurBarrette(*barrette), info.rect);
        dessineGlyphesBarrette(p, info.rect, horizontal, glyphes.cadeau && barrette->cadeau(),
                               barrette->coefficient() > 1.0f && page.afficherGlyphBarretteCoefficientee(),
                               glyphes.horsContrat && barrette->horsContrat(), barrette->remarque());
    }
}

} // namespace thrx
