/*
 * Decides whether two special displays of the main window apply, from the program's data; a viewer
 * run, missing data or a missing wizard gives no.
 */
#include "src/application/ContexteFenetrePrincipale.h"

#include "src/classes/readWrite/AssistantDemarrage.h"

namespace thrx {

bool TContexteFenetrePrincipale::messageApresAssistantAffiche() const
{
    const TAssistantDemarrage *assistant = FDonnees ? FDonnees->assistantDemarrage() : nullptr;
    return assistant && assistant->afficherMessageInformationsApresValidation() && !visionneuse();
}

bool TContexteFenetrePrincipale::creationAnneeScolaireAffichee() const
{
    return FDonnees && FDonnees->creationAnneeScolaireEnCours() && !visionneuse();
}

} // namespace thrx
