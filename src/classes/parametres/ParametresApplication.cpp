/*
 * Builds the set of settings objects and carries it between memory and the data file. Read and
 * Write each call the objects one after the other on the same flow, so both must keep the same
 * order and the same format tests; otherwise an object would take its values from the bytes of
 * another. The first nine objects are handled in every format, the other five according to the
 * format text on the flow.
 */
#include "src/classes/parametres/ParametresApplication.h"

#include "src/classes/modele/VersionFormat.h"

namespace thrx {

// Delegates to the private constructor, which makes the other thirteen objects, and gives it a
// colour table built by its own default constructor.
TParametresApplication::TParametresApplication() : TParametresApplication(std::make_unique<TCouleursApplication>()) {}

// Read replaces the colour table whole: it starts empty, not with the built-ins.
TParametresApplication::TParametresApplication(zk::IReadFlow &flux)
    : TParametresApplication(std::make_unique<TCouleursApplication>(TCouleursApplication::TAvantLecture{}))
{
    // The delegated constructor has finished here, so each pointer that Read follows is set.
    Read(flux);
}

// The pointer must not be null: Read and Write follow it without a test.
TParametresApplication::TParametresApplication(std::unique_ptr<TCouleursApplication> aCouleursApplication)
    : zk::TReadWriteObject(1), FPlanningHebdomadaire(std::make_unique<TParametresApplicationPlanningHebdomadaire>()),
      FSemainier(std::make_unique<TParametresApplicationSemainier>()),
      FDemarrage(std::make_unique<TParametresApplicationDemarrage>()),
      FSortie(std::make_unique<TParametresApplicationSortie>()),
      FTableauDeBordAED(std::make_unique<TParametresApplicationTableauDeBordAED>()),
      FTableauDeBordPostes(std::make_unique<TParametresApplicationTableauDeBordPostes>()),
      FAutres(std::make_unique<TParametresApplicationAutres>()),
      FDetailActiviteAED(std::make_unique<TParametresApplicationDetailActiviteAED>()),
      FCouleursApplication(std::move(aCouleursApplication)),
      FFichePoste(std::make_unique<TParametresApplicationFichePoste>()),
      FBilanInternat(std::make_unique<TParametresApplicationBilanInternat>()),
      FExportationListePostes(std::make_unique<TParametresApplicationExportationListePostes>()),
      FExportationPlanning(std::make_unique<TParametresApplicationExportationPlanning>()),
      FRapportActivite(std::make_unique<TParametresApplicationRapportActivite>())
{
}

TParametresApplication::~TParametresApplication() = default;

void TParametresApplication::Read(zk::IReadFlow &flux)
{
    StartRead(flux);
    FPlanningHebdomadaire->Read(flux);
    FSemainier->Read(flux);
    FDemarrage->Read(flux);
    FSortie->Read(flux);
    FTableauDeBordAED->Read(flux);
    FTableauDeBordPostes->Read(flux);
    FAutres->Read(flux);
    FDetailActiviteAED->Read(flux);
    FCouleursApplication->Read(flux);

    // A page that the file's format does not hold is a new page with its defaults.
    const QString &format = flux.formatFichier();
    // With "1.5", for instance, the job sheets, boarding report, post list and planning export are
    // read, and the activity report restarts from its defaults.
    if (estFormatAuMoins1_3(format)) {
        FFichePoste->Read(flux);
        FBilanInternat->Read(flux);
        FExportationListePostes->Read(flux);
    } else {
        // A new object, rather than the old one kept, drops values left by an earlier Read. It
        // also destroys the old page, so a pointer taken from an accessor before Read must be
        // fetched again.
        FFichePoste = std::make_unique<TParametresApplicationFichePoste>();
        FBilanInternat = std::make_unique<TParametresApplicationBilanInternat>();
        FExportationListePostes = std::make_unique<TParametresApplicationExportationListePostes>();
    }
    if (estFormatAuMoins1_4(format))
        FExportationPlanning->Read(flux);
    else
        FExportationPlanning = std::make_unique<TParametresApplicationExportationPlanning>();
    if (estFormatAuMoins1_7(format))
        FRapportActivite->Read(flux);
    else
        FRapportActivite = std::make_unique<TParametresApplicationRapportActivite>();
}

void TParametresApplication::Write(zk::IWriteFlow &flux) const
{
    StartWrite(flux);
    FPlanningHebdomadaire->Write(flux);
    FSemainier->Write(flux);
    FDemarrage->Write(flux);
    FSortie->Write(flux);
    FTableauDeBordAED->Write(flux);
    FTableauDeBordPostes->Write(flux);
    FAutres->Write(flux);
    FDetailActiviteAED->Write(flux);
    FCouleursApplication->Write(flux);

    // The format on the flow is the one the header wrote: the latest when the file is
    // brought up to date.
    const QString &format = flux.formatFichier();
    // These tests mirror those of Read. Under "1.2" none passes and the file ends this block after
    // the colour table; the five later pages keep their values in memory but not in that file.
    if (estFormatAuMoins1_3(format)) {
        FFichePoste->Write(flux);
        FBilanInternat->Write(flux);
        FExportationListePostes->Write(flux);
    }
    if (estFormatAuMoins1_4(format))
        FExportationPlanning->Write(flux);
    if (estFormatAuMoins1_7(format))
        FRapportActivite->Write(flux);
}

} // namespace thrx
