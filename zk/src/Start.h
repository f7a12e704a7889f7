#pragma once
// Start-up and release of the foundation library, run once by the main window.
#include "zk/src/Types.h"

#include <QString>

class QObject;

namespace zk {

// In this order: creates the trace log (replacing an existing one), sets the glyph sizes
// and the three persistence switches (signature, reverse, shift). The viewer options
// (aUtiliserCodeSite, aLiveViewer, aUtiliserAPIEurekaLog, aCheminFichierCSL, aProprietaire)
// are accepted and do nothing more: no external viewer nor crash reporter's log interface
// exists on Linux. The standard glyphs need no creation: zk::glypheLibrairie gives them.
void initialiseLibrairie(int aTailleGlyphes, int aTailleImageBoutonHtml, const QString &aCheminFichierMonitoring,
                         TChronometrage aChronometrer, TEmplacementChronometrages aChronometragesAPart,
                         const QString &aCheminFichierChronometrages, TOptionVisionneuse aUtiliserCodeSite,
                         TOptionVisionneuse aLiveViewer, TOptionVisionneuse aUtiliserAPIEurekaLog,
                         const QString &aCheminFichierCSL, int aLimiteChronometrage, QObject *aProprietaire,
                         TSignature aSignature, TInversionChaine aInverserChaine, TDecalageChaine aDecalageChaine);

// G -> TAILLE_GLYPHES = G, HAUTEUR_BOUTONS = G + 8, LARGEUR_BOUTON_AIDE = G + 8,
// HAUTEUR_PANNEAU_BAS = G + 18; and TAILLE_IMAGE_BOUTON_HTML.
void fixeTaillesGlyphes(int aTailleGlyphes, int aTailleImageBoutonHtml);

// The persistence switches, in the order signature, reverse, shift.
void fixeDrapeauxLectureEcriture(TSignature aSignature, TInversionChaine aInverserChaine,
                                 TDecalageChaine aDecalageChaine);

// Frees the trace log. Run at shutdown, once no other thread traces.
void libereLibrairie();

} // namespace zk
