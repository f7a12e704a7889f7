/*
 * Decides whether the tips and new-version dialogs may be shown, combining a user setting with the
 * number of starts. That number lives in the page and goes up by one after each reading, so a page
 * built without a flow keeps it at 0.
 */
#include "src/classes/parametres/ParametresApplicationDemarrage.h"
#include "src/classes/parametres/NombresDemarrages.h"

#include "zk/src/classes/ErreursFlux.h"

#include <limits>

namespace thrx {

const TDescriptionsParametres &TParametresApplicationDemarrage::descriptionsPage()
{
    static const TDescriptionsParametres descriptions THRX_DESCRIPTIONS_PARAMETRES(THRX_PARAMETRES_DEMARRAGE);
    return descriptions;
}

TParametresApplicationDemarrage::TParametresApplicationDemarrage()
    : TParametresApplicationClasseDeBase(descriptionsPage())
{
}

TParametresApplicationDemarrage::TParametresApplicationDemarrage(zk::IReadFlow &flux)
    : TParametresApplicationDemarrage()
{
    Read(flux);
}

bool TParametresApplicationDemarrage::afficherBoiteDeDialogueConseilsUtilisation() const
{
    return afficherConseils() && nombreDemarrages() >= NOMBRE_DEMARRAGES_POUR_AFFICHER_CONSEILS;
}

bool TParametresApplicationDemarrage::afficherBoiteDeDialogueNouvelleVersionDisponible() const
{
    return verifierNouvelleVersion() && nombreDemarrages() >= NOMBRE_DEMARRAGES_POUR_VERIFIER_NOUVELLE_VERSION;
}

void TParametresApplicationDemarrage::apresLecture(zk::IReadFlow &)
{
    const int lu = nombreDemarrages();
    // Adding 1 to the largest int would overflow, which is undefined, so such a counter is refused
    // as a reading error.
    if (lu == std::numeric_limits<int>::max())
        throw zk::EErreurLectureFlux("ReadInteger");
    // Stored directly, so counting a start does not mark the settings as changed: 2 in the file
    // becomes 3 here.
    stocke(static_cast<int>(Champ::nombreDemarrages), lu + 1);
}

} // namespace thrx
