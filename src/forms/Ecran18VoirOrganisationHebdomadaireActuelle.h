#pragma once
// Screen 18: the active year's week organisation, read only, as the wizard's step 2 fixed
// it; it can only be saved to a reusable organisation file (the same routine as step 2).
#include "src/forms/Ecran06PlagesHorairesQuotidiennes.h"

#include <QDialog>

namespace zk {
class TFormHelper;
class THtPanel;
} // namespace zk

namespace thrx {

class TActionsCollector;
class TAnneeScolaire;
class TOrganisationSemaine;
struct TCommandLine;

class TFormVoirOrganisationHebdomadaireActuelle : public QDialog
{
    Q_OBJECT
public:
    TFormVoirOrganisationHebdomadaireActuelle(QWidget *aOwner, const TAnneeScolaire &aAnneeScolaire,
                                              TActionsCollector &aCollector, const TCommandLine *aCommandLine);

    zk::TFormHelper *helper() const { return FHelper; }
    zk::THtPanel *panneau() const { return pnlDescription; }
    // The panel's button.
    void callbackHote();
    // The save dialog; replaceable (tests).
    void setChoixFichier(TChoixFichierOrganisation aChoix) { FChoixASauver = std::move(aChoix); }

private:
    const TOrganisationSemaine &FOrganisationHebdomadaire;
    TActionsCollector &FCollector;
    zk::TFormHelper *FHelper;
    zk::THtPanel *pnlDescription;
    TChoixFichierOrganisation FChoixASauver;
};

bool afficheEcran18VoirOrganisationHebdomadaireActuelle(QWidget *aOwner, const TAnneeScolaire &aAnneeScolaire,
                                                        TActionsCollector &aCollector,
                                                        const TCommandLine *aCommandLine);

} // namespace thrx
