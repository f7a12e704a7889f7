#pragma once
// Screen 7: the business parameters of a school year (yearly hours of a full-time
// contract, training credit and whether it is deducted from the start, hours for leave
// splitting and whether they are prorated, the time counted for a boarding night). Step 3
// of both wizards builds a new parameters object; the AED dashboard edits the active
// year's in place.
#include <QDialog>

class QButtonGroup;
class QComboBox;
class QSpinBox;

namespace zk {
class TFormHelper;
class THtPanel;
} // namespace zk

namespace thrx {

class TActionsCollector;
class TAssistantDemarrage;
class TParametresMetier;
class TTheme;
struct TCommandLine;

class TFormParametresMetier : public QDialog
{
    Q_OBJECT
public:
    // The official figures the description quotes.
    static constexpr int HEURES_CONTRAT_OFFICIELLES = 1607;
    static constexpr int HEURES_FRACTIONNEMENT_OFFICIELLES = 14;
    static constexpr int HEURES_CREDIT_FORMATION_OFFICIELLES = 200;

    // Wizard: aAssistantDemarrage given, aParametresMetierActuels the active year's in the
    // new-school-year wizard (else nullptr). Dashboard: aAssistantDemarrage nullptr,
    // aParametresMetier the parameters edited and aInternat the school's boarding flag.
    TFormParametresMetier(QWidget *aOwner, const TTheme &aTheme, TAssistantDemarrage *aAssistantDemarrage,
                          const TParametresMetier *aParametresMetierActuels, const TParametresMetier *aParametresMetier,
                          bool aInternat, const TCommandLine *aCommandLine);

    zk::TFormHelper *helper() const { return FHelper; }
    void appliqueEchelle(int aPourcentage);
    void gererGUI();
    // Writes the six values of the controls into aParametres. Without boarding the night
    // flat rate keeps the value it had before (that of a new object when there was none).
    void ecritDans(TParametresMetier &aParametres) const;

private:
    void creeControles(const TTheme &aTheme);
    void remplitDescription();
    void remplitDepuis(const TParametresMetier &aSource);

    bool FModeAssistantDemarrage;
    bool FModeNouvelleAnneeScolaire;
    bool FInternat;
    int FForfaitNuitPrecedent;
    zk::TFormHelper *FHelper;
    zk::THtPanel *pnlDescription = nullptr;
    QSpinBox *edtNombreHeuresContrat = nullptr;
    QSpinBox *edtNombreHeuresCreditFormation = nullptr;
    QSpinBox *edtNombreHeuresFractionnementConges = nullptr;
    QButtonGroup *rgPrendreEnCompteCreditFormation = nullptr;
    QButtonGroup *rgFractionnementConges = nullptr;
    QComboBox *cbbHeuresForfaitNuit = nullptr;
    QComboBox *cbbMinutesForfaitNuit = nullptr;
};

// Step 3 of the wizards: on "Valider" the wizard state takes a copy of new parameters
// holding the six values. True when validated.
bool afficheEcran07ParametresMetierAssistant(QWidget *aOwner, const TTheme &aTheme, TActionsCollector &aCollector,
                                             TAssistantDemarrage &aAssistantDemarrage,
                                             const TParametresMetier *aParametresMetierActuels,
                                             const TCommandLine *aCommandLine, bool aAfficherMessageMiseEchelle);
// From the AED dashboard: on "Valider" the six values are written into aParametresMetier
// itself (the caller then raises the dispatcher's event). True when validated.
bool afficheEcran07ModifierParametresMetier(QWidget *aOwner, const TTheme &aTheme, TActionsCollector &aCollector,
                                            TParametresMetier &aParametresMetier, bool aInternat,
                                            const TCommandLine *aCommandLine, bool aAfficherMessageMiseEchelle);

} // namespace thrx
