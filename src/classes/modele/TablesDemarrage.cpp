/*
 * Builds two random colour palettes and the list of usual post names on first use; every palette
 * function goes through palettes(), so whichever runs first fixes both sets for the run.
 */
#include "src/classes/modele/TablesDemarrage.h"

namespace thrx {

namespace {

struct TPalettes
{
    // Owns the list for the whole run: the accessors hand out references into it, so it must not
    // be replaced.
    std::unique_ptr<zk::TListeCouleurs> postes;
    std::unique_ptr<zk::TListeCouleurs> aed;
};

// Very light colours, saturation 70 to 90; a function-local static is drawn once,
// safely from any thread.
const TPalettes &palettes()
{
    static const TPalettes instance = [] {
        TPalettes p;
        p.postes = zk::TNuancier::couleursAleatoiresClaires(NOMBRE_COULEURS_PALETTE_POSTES,
                                                            zk::TypeClarteCouleurs::tccTresClaires, 70, 90);
        p.aed = zk::TNuancier::couleursAleatoiresClaires(NOMBRE_COULEURS_PALETTE_AED,
                                                         zk::TypeClarteCouleurs::tccTresClaires, 70, 90);
        return p;
    }();
    return instance;
}

} // namespace

const zk::TListeCouleurs &PALETTE_POSTES()
{
    return *palettes().postes;
}

const zk::TListeCouleurs &PALETTE_AED()
{
    return *palettes().aed;
}

void initialisePalettePostes()
{
    // The result is dropped, only the drawing matters. The AED palette is drawn too, so
    // initialisePaletteAED() then has nothing left to do.
    palettes();
}

void initialisePaletteAED()
{
    palettes();
}

const QStringList &POSTES_HABITUELS()
{
    static const QStringList noms = {
        QStringLiteral("Permanence"),    QStringLiteral("Portail"), QStringLiteral("Couloir rdc"),
        QStringLiteral("Couloir étage"), QStringLiteral("Self"),    QStringLiteral("Pointage self"),
        QStringLiteral("Cour"),          QStringLiteral("Bureau"),
    };
    return noms;
}

} // namespace thrx
