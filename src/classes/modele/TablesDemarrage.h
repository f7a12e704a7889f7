#pragma once
// Tables filled once per run: the colours offered to new posts and new AED (drawn at
// random, so different at each start and never stored) and the usual post names.
#include "zk/src/classes/TNuancier.h"

#include <QStringList>

namespace thrx {

inline constexpr int NOMBRE_COULEURS_PALETTE_POSTES = 25;
inline constexpr int NOMBRE_COULEURS_PALETTE_AED = 40;

// Both palettes are drawn together at the first call of either, posts first.
const zk::TListeCouleurs &PALETTE_POSTES();
const zk::TListeCouleurs &PALETTE_AED();
// Draw the palettes now (at start), rather than at their first use.
void initialisePalettePostes();
void initialisePaletteAED();

// "Permanence", "Portail", "Couloir rdc", "Couloir étage", "Self", "Pointage self",
// "Cour", "Bureau".
const QStringList &POSTES_HABITUELS();

} // namespace thrx
