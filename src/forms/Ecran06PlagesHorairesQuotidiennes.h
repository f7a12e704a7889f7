#pragma once
// Screen 6: step 2 of both wizards. The worked weekdays with their daily ranges, the
// boarding school and its nights: the week organisation every planning stands on, which
// can never be changed once the wizard is validated, so "Valider" stays off while the week
// is inconsistent. Also the two routines that load and save a week organisation as a file
// of its own (the read-only view of the week organisation saves with the same routine).
#include <QDialog>
#include <QString>

#include <array>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QToolButton;

namespace zk {
class TFormHelper;
class THtPanel;
} // namespace zk

namespace thrx {

class TActionsCollector;
class TAssistantDemarrage;
class TOrganisationSemaine;
class TTheme;
struct TCommandLine;

inline constexpr const char *EXTENSION_FICHIER_ORGANISATION = "hrxorganisation";

// Chooses a file: its full name, empty when the user cancelled.
using TChoixFichierOrganisation = std::function<QString()>;

// The open and save dialogs of the week-organisation files.
QString choisitFichierOrganisationACharger(QWidget *aParent);
QString choisitFichierOrganisationASauver(QWidget *aParent);

// True when every worked day has a range that the screen can show: start before end,
// both within 0h00..23h59.
bool organisationAffichable(const TOrganisationSemaine &aOrganisation);

// Reads the organisation of the chosen file; nullptr when cancelled, or after the error
// box when the file cannot be read or holds a week the screen cannot show.
std::unique_ptr<TOrganisationSemaine> chargeOrganisationHebdomadaireDepuisFichier(TActionsCollector &aCollector,
                                                                                  const TChoixFichierOrganisation &aChoix);
// Saves the organisation into the chosen file (atomically: a failure leaves a previous
// file whole) and tells the user how it went.
void sauveOrganisationHebdomadaireDansFichier(TActionsCollector &aCollector, const TChoixFichierOrganisation &aChoix,
                                              const TOrganisationSemaine &aOrganisation);

class TFormPlagesHoraires : public QDialog
{
    Q_OBJECT
public:
    // aOrganisationHebdomadaireActuelle: the active year's, given in the new-school-year
    // wizard only (nullptr otherwise).
    TFormPlagesHoraires(QWidget *aOwner, const TTheme &aTheme, TActionsCollector &aCollector,
                        TAssistantDemarrage &aAssistantDemarrage,
                        const TOrganisationSemaine *aOrganisationHebdomadaireActuelle,
                        const TCommandLine *aCommandLine);

    zk::TFormHelper *helper() const { return FHelper; }
    // The dialog was scaled to aPourcentage (retaille): the description follows.
    void appliqueEchelle(int aPourcentage);

    void gererGUI();
    // The organisation the controls describe.
    std::unique_ptr<TOrganisationSemaine> construitOrganisation() const;
    void remplitDepuisOrganisation(const TOrganisationSemaine &aOrganisation);

    // The file choosers of the two file buttons; replaceable (tests).
    void setChoixFichiers(TChoixFichierOrganisation aACharger, TChoixFichierOrganisation aASauver);

    // Minutes from an hour and a minute combo; an unselected minute counts 0.
    static int minutesDepuisCombos(const QComboBox *aHeures, const QComboBox *aMinutes);

private:
    struct TJourControles
    {
        QCheckBox *travaille = nullptr;
        QComboBox *heuresDebut = nullptr;
        QComboBox *minutesDebut = nullptr;
        QComboBox *heuresFin = nullptr;
        QComboBox *minutesFin = nullptr;
        QLabel *amplitude = nullptr;
        QLabel *info = nullptr;
        QToolButton *copierPartout = nullptr;
        QToolButton *recopierAvant = nullptr; // none on Monday
        QToolButton *recopierApres = nullptr; // none on Sunday
    };

    void creeControles(const TTheme &aTheme);
    void remplitDescription();
    bool plageComplete(int aJour) const;
    int etendue(int aJour) const;
    bool plageValide(int aJour) const;
    void mettreAJourHintBoutonsAide();
    void copiePlage(int aSource, int aCible);
    void copierPartout(int aJour);
    void recopierAvant(int aJour);
    void recopierApres(int aJour);
    void btnChargerOrganisationClick();
    void btnSauverOrganisationClick();
    void surChangement(const char *aNomRoutine);

    TAssistantDemarrage &FAssistantDemarrage;
    const TOrganisationSemaine *FOrganisationHebdomadaireActuelle;
    bool FModeNouvelleAnneeScolaire;
    TActionsCollector &FCollector;
    bool FDansGererGUI = false;
    zk::TFormHelper *FHelper;
    zk::THtPanel *pnlDescription = nullptr;
    std::array<TJourControles, 7> FJours;
    QCheckBox *cbInternat = nullptr;
    std::array<QCheckBox *, 7> FNuits{};
    QLabel *lblSelectionnerNuits = nullptr;
    QLabel *lblNombreNuits = nullptr;
    QLabel *lblBilanPlagesHoraires = nullptr;
    QToolButton *btnChargerOrganisation = nullptr;
    QToolButton *btnSauverOrganisation = nullptr;
    TChoixFichierOrganisation FChoixACharger;
    TChoixFichierOrganisation FChoixASauver;
};

// Shows screen 6; on "Valider" the wizard state takes a copy of the organisation built.
// True when validated.
bool afficheEcran06PlagesHorairesQuotidiennes(QWidget *aOwner, const TTheme &aTheme, TActionsCollector &aCollector,
                                              TAssistantDemarrage &aAssistantDemarrage,
                                              const TOrganisationSemaine *aOrganisationHebdomadaireActuelle,
                                              const TCommandLine *aCommandLine, bool aAfficherMessageMiseEchelle);

} // namespace thrx
