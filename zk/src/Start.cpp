/*
 * Sets up and tears down the state that the library shares program-wide: the trace object in
 * VARIABLE_MONITORING, the sizes derived from the glyph size and the three read/write switches.
 * initialiseLibrairie builds the trace object, then calls the two setters, which can also run
 * alone to change their own globals. libereLibrairie frees the trace object only; the sizes and
 * switches keep their values.
 */
#include "zk/src/Start.h"

#include "zk/src/Configuration.h"
#include "zk/src/classes/TMonitoring.h"

namespace zk {

void initialiseLibrairie(int aTailleGlyphes, int aTailleImageBoutonHtml, const QString &aCheminFichierMonitoring,
                         TChronometrage aChronometrer, TEmplacementChronometrages aChronometragesAPart,
                         const QString &aCheminFichierChronometrages, TOptionVisionneuse aUtiliserCodeSite,
                         TOptionVisionneuse aLiveViewer, TOptionVisionneuse aUtiliserAPIEurekaLog,
                         const QString &aCheminFichierCSL, int aLimiteChronometrage, QObject *aProprietaire,
                         TSignature aSignature, TInversionChaine aInverserChaine, TDecalageChaine aDecalageChaine)
{
    // No memory-manager event log here: the system allocator is used, and memory faults are
    // the sanitizers' business in the test build.
    VARIABLE_MONITORING.reset();
    // The reset above destroys the old object before this one is built. Assignment alone would
    // construct the new one first, and both would exist for a moment.
    VARIABLE_MONITORING =
        std::make_unique<TMonitoring>(aCheminFichierMonitoring, aChronometrer, aChronometragesAPart,
                                      aLimiteChronometrage, aCheminFichierChronometrages, aUtiliserCodeSite,
                                      aLiveViewer, aUtiliserAPIEurekaLog, aCheminFichierCSL, aProprietaire);
    fixeTaillesGlyphes(aTailleGlyphes, aTailleImageBoutonHtml);
    fixeDrapeauxLectureEcriture(aSignature, aInverserChaine, aDecalageChaine);
}

void fixeTaillesGlyphes(int aTailleGlyphes, int aTailleImageBoutonHtml)
{
    TAILLE_GLYPHES = aTailleGlyphes;
    // A glyph size of 16 gives buttons 24 high, a help button 24 wide and a bottom panel 34 high.
    HAUTEUR_BOUTONS = aTailleGlyphes + 8;
    LARGEUR_BOUTON_AIDE = aTailleGlyphes + 8;
    HAUTEUR_PANNEAU_BAS = aTailleGlyphes + 18;
    TAILLE_IMAGE_BOUTON_HTML = aTailleImageBoutonHtml;
}

void fixeDrapeauxLectureEcriture(TSignature aSignature, TInversionChaine aInverserChaine,
                                 TDecalageChaine aDecalageChaine)
{
    gReadWriteSignature = aSignature == TSignature::avec;
    gReadWriteInverserChaine = aInverserChaine == TInversionChaine::avec;
    gReadWriteUtiliserDecalageChaine = aDecalageChaine == TDecalageChaine::avec;
}

void libereLibrairie()
{
    VARIABLE_MONITORING.reset();
}

} // namespace zk
