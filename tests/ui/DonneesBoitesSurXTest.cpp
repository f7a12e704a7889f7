// The data folders that scripts/check-boites starts the program on, on a real X server: a school
// year (the save and the quit ask their questions there), and a wizard whose steps 1 to 3 are
// done (its step 4 asks the calendar's questions). Written by a child run of this program, as
// the script asks: never run on its own.
#include "src/classes/DonneesProgramme.h"
#include "src/classes/copies/EmplacementsFichiers.h"
#include "src/classes/parametres/ParametresApplication.h"
#include "src/classes/parametres/ParametresApplicationDemarrage.h"
#include "src/classes/readWrite/AssistantDemarrage.h"
#include "tests/support/AssistantFactice.h"
#include "tests/support/FenetrePrincipaleFactice.h"

#include <QDir>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

namespace {

// The folder aDossier, made, holding aDonnees as its data file.
void ecritDossierDonnees(const QString &aDossier, thrx::TDonneesProgramme &aDonnees)
{
    ASSERT_TRUE(QDir().mkpath(aDossier)) << aDossier.toStdString();
    // Nothing of the start stops the script but the boxes it looks at: no tips, no request
    // to the Internet from the tests' machine.
    thrx::TParametresApplicationDemarrage &demarrage = *aDonnees.parametresApplication().demarrage();
    demarrage.setAfficherConseils(false);
    demarrage.setVerifierNouvelleVersion(false);
    const QString fichier = aDossier + QStringLiteral("/NE_SURTOUT_PAS_EFFACER.hrxdonnees");
    aDonnees.sauve(fichier, thrx::DECALAGE_FICHIER_DONNEES, thrx::TActionQuitterProgramme::sans,
                   thrx::TActionSauverDonnees::sans, thrx::TFichierBinaireActions::sans, thrx::DECALAGE_FICHIER_ACTIONS,
                   thrx::TEmplacementsFichiers(aDossier));
    ASSERT_TRUE(QFile::exists(fichier)) << fichier.toStdString();
}

} // namespace

// HORAXIS_DOSSIER_BOITES_X names the folder that receives « annee », « etape4 » and « etranger ».
TEST(DonneesBoitesSurX, DISABLED_Ecrit)
{
    const QString racine = qEnvironmentVariable("HORAXIS_DOSSIER_BOITES_X");
    ASSERT_FALSE(racine.isEmpty()) << "HORAXIS_DOSSIER_BOITES_X not set";
    testsupport::dossierDonneesFacticeLeger(racine, QStringLiteral("annee"));

    // A year the program has no calendar of: its step 4 offers the download. A school abroad: its
    // step 4 asks the five dates at once.
    testsupport::TProgrammeFactice assistant;
    testsupport::valideEtapes(*assistant.donnees->assistantDemarrage(), 3, testsupport::annee_factice::ANNEE + 1);
    ecritDossierDonnees(racine + QStringLiteral("/etape4"), *assistant.donnees);
    testsupport::TProgrammeFactice etranger(false, testsupport::identiteEtranger());
    testsupport::valideEtapes(*etranger.donnees->assistantDemarrage(), 3);
    ecritDossierDonnees(racine + QStringLiteral("/etranger"), *etranger.donnees);
}
