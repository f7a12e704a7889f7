/*
 * Holds the settings objects of the application under one owner and hands them out by plain
 * pointer. The owner is itself a readable and writable object: reading or writing it runs through
 * its members in a fixed order, with the later ones depending on the format of the flow. Callers
 * edit the pages in place through the accessors, and the next Write takes the values as they then
 * stand. A Read may replace some of the pages by new objects, so pointers to them should not be
 * kept across it.
 */
#pragma once
// The settings root: every settings page and the colour table, one block of the data
// file. Objects 1 to 9 are in every format; the later pages are read and written only in
// the formats that hold them (1.3: job sheets, boarding report, post-list export;
// 1.4: planning export; 1.7: activity report) and keep their defaults otherwise.
#include "src/classes/CouleursApplication.h"
#include "src/classes/parametres/ParametresApplicationAutres.h"
#include "src/classes/parametres/ParametresApplicationBilanInternat.h"
#include "src/classes/parametres/ParametresApplicationDemarrage.h"
#include "src/classes/parametres/ParametresApplicationDetailActiviteAED.h"
#include "src/classes/parametres/ParametresApplicationExportationListePostes.h"
#include "src/classes/parametres/ParametresApplicationExportationPlanning.h"
#include "src/classes/parametres/ParametresApplicationFichePoste.h"
#include "src/classes/parametres/ParametresApplicationPlanningHebdomadaire.h"
#include "src/classes/parametres/ParametresApplicationRapportActivite.h"
#include "src/classes/parametres/ParametresApplicationSemainier.h"
#include "src/classes/parametres/ParametresApplicationSortie.h"
#include "src/classes/parametres/ParametresApplicationTableauDeBordAED.h"
#include "src/classes/parametres/ParametresApplicationTableauDeBordPostes.h"

#include "zk/src/classes/TReadWriteObject.h"

#include <memory>

namespace thrx {

// Each member is set by every constructor and is replaced only by another object, so the accessors
// do not return null.
class TParametresApplication : public zk::TReadWriteObject
{
public:
    ZK_CLASSNAME(TParametresApplication)

    // The fourteen objects with their defaults.
    TParametresApplication();
    // Builds the defaults first, apart from the colour table, then calls Read. An exception from
    // the flow leaves the constructor, and the caller gets no object.
    explicit TParametresApplication(zk::IReadFlow &flux);
    ~TParametresApplication() override;
    // The pages are held by unique_ptr, so a copy would need a deep copy of each; a page is copied
    // on its own instead, through its clone and injecte where it has them.
    TParametresApplication(const TParametresApplication &) = delete;
    TParametresApplication &operator=(const TParametresApplication &) = delete;

    // Works on an object already in use as well as on a new one. If the flow throws halfway, the
    // pages read before the failure already hold the new values, as nothing is rolled back.
    void Read(zk::IReadFlow &flux) override;
    // Leaves out the pages that the format on the flow does not hold, so that format must be set
    // before the call.
    void Write(zk::IWriteFlow &flux) const override;

    // Each page: const through const settings, editable through the others.
    TParametresApplicationPlanningHebdomadaire *planningHebdomadaire() { return FPlanningHebdomadaire.get(); }
    // The separate const overload is needed because a const unique_ptr still gives an editable
    // object: without the const return type, const settings could be changed through it.
    const TParametresApplicationPlanningHebdomadaire *planningHebdomadaire() const
    {
        return FPlanningHebdomadaire.get();
    }
    TParametresApplicationSemainier *semainier() { return FSemainier.get(); }
    const TParametresApplicationSemainier *semainier() const { return FSemainier.get(); }
    TParametresApplicationDemarrage *demarrage() { return FDemarrage.get(); }
    const TParametresApplicationDemarrage *demarrage() const { return FDemarrage.get(); }
    TParametresApplicationSortie *sortie() { return FSortie.get(); }
    const TParametresApplicationSortie *sortie() const { return FSortie.get(); }
    TParametresApplicationTableauDeBordAED *tableauDeBordAED() { return FTableauDeBordAED.get(); }
    const TParametresApplicationTableauDeBordAED *tableauDeBordAED() const { return FTableauDeBordAED.get(); }
    TParametresApplicationTableauDeBordPostes *tableauDeBordPostes() { return FTableauDeBordPostes.get(); }
    const TParametresApplicationTableauDeBordPostes *tableauDeBordPostes() const { return FTableauDeBordPostes.get(); }
    TParametresApplicationAutres *autres() { return FAutres.get(); }
    const TParametresApplicationAutres *autres() const { return FAutres.get(); }
    TParametresApplicationDetailActiviteAED *detailActiviteAED() { return FDetailActiviteAED.get(); }
    const TParametresApplicationDetailActiviteAED *detailActiviteAED() const { return FDetailActiviteAED.get(); }
    // The colour table is reached like a page, but it is a class of its own, declared with the
    // colours.
    TCouleursApplication *couleursApplication() { return FCouleursApplication.get(); }
    const TCouleursApplication *couleursApplication() const { return FCouleursApplication.get(); }
    TParametresApplicationFichePoste *fichePoste() { return FFichePoste.get(); }
    const TParametresApplicationFichePoste *fichePoste() const { return FFichePoste.get(); }
    TParametresApplicationBilanInternat *bilanInternat() { return FBilanInternat.get(); }
    const TParametresApplicationBilanInternat *bilanInternat() const { return FBilanInternat.get(); }
    TParametresApplicationExportationListePostes *exportationListePostes() { return FExportationListePostes.get(); }
    const TParametresApplicationExportationListePostes *exportationListePostes() const
    {
        return FExportationListePostes.get();
    }
    TParametresApplicationExportationPlanning *exportationPlanning() { return FExportationPlanning.get(); }
    const TParametresApplicationExportationPlanning *exportationPlanning() const { return FExportationPlanning.get(); }
    TParametresApplicationRapportActivite *rapportActivite() { return FRapportActivite.get(); }
    const TParametresApplicationRapportActivite *rapportActivite() const { return FRapportActivite.get(); }

private:
    // Shared by the two public constructors, which differ only in the state of the colour table
    // they pass: built-in colours, or empty before a reading. Takes ownership of the table.
    explicit TParametresApplication(std::unique_ptr<TCouleursApplication> aCouleursApplication);

    // The members are initialised in this order, whatever the order of the initialiser list, so a
    // new page belongs at the same place in both.
    std::unique_ptr<TParametresApplicationPlanningHebdomadaire> FPlanningHebdomadaire;
    std::unique_ptr<TParametresApplicationSemainier> FSemainier;
    std::unique_ptr<TParametresApplicationDemarrage> FDemarrage;
    std::unique_ptr<TParametresApplicationSortie> FSortie;
    std::unique_ptr<TParametresApplicationTableauDeBordAED> FTableauDeBordAED;
    std::unique_ptr<TParametresApplicationTableauDeBordPostes> FTableauDeBordPostes;
    std::unique_ptr<TParametresApplicationAutres> FAutres;
    std::unique_ptr<TParametresApplicationDetailActiviteAED> FDetailActiviteAED;
    std::unique_ptr<TCouleursApplication> FCouleursApplication;
    // From here on the members depend on the format: this one and the next two go together from
    // "1.3".
    std::unique_ptr<TParametresApplicationFichePoste> FFichePoste;
    std::unique_ptr<TParametresApplicationBilanInternat> FBilanInternat;
    std::unique_ptr<TParametresApplicationExportationListePostes> FExportationListePostes;
    std::unique_ptr<TParametresApplicationExportationPlanning> FExportationPlanning;
    // Present only from "1.7", the latest format, so saving in any older known format leaves this
    // page out.
    std::unique_ptr<TParametresApplicationRapportActivite> FRapportActivite;
};

} // namespace thrx
