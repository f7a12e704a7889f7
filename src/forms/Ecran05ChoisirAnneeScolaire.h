#pragma once
// Screen 5: step 1 of both wizards. The user chooses the school year to create and, for a
// French school abroad only, the month in which the "Vie Scolaire" year starts.
#include <QDate>
#include <QDialog>
#include <QSpinBox>
#include <QStringList>

class QComboBox;

namespace zk {
class TFormHelper;
class THtPanel;
} // namespace zk

namespace thrx {

class TActionsCollector;
class TAssistantDemarrage;
class TTheme;
struct TCommandLine;

// A start year shown as its school year ("2025/2026"); the text is not typed, only stepped.
class TSpinBoxAnneeScolaire : public QSpinBox
{
    Q_OBJECT
public:
    explicit TSpinBoxAnneeScolaire(QWidget *aParent = nullptr);

protected:
    QString textFromValue(int aValeur) const override;
    int valueFromText(const QString &aTexte) const override;
    QValidator::State validate(QString &aTexte, int &aPosition) const override;
};

class TFormChoisirAnneeScolaire : public QDialog
{
    Q_OBJECT
public:
    static constexpr int ANNEE_MINIMALE = 2025;
    static constexpr int ANNEE_MAXIMALE = 2045;

    // aListeAnneesScolairesExistantes: the texts of the school years that exist, given in
    // the new-school-year wizard only (nullptr otherwise).
    TFormChoisirAnneeScolaire(QWidget *aOwner, const TTheme &aTheme, TAssistantDemarrage &aAssistantDemarrage,
                              const TCommandLine *aCommandLine, const QStringList *aListeAnneesScolairesExistantes);

    // The start year of the school year that holds aAujourdhui, where a school year starts on
    // the first day of aPremierMois (1..12).
    static int anneeContenant(const QDate &aAujourdhui, int aPremierMois);
    // The year the step offers: the school year that holds aAujourdhui, kept within the range; in
    // the new-school-year wizard (aListeAnneesScolairesExistantes given) the first from it whose
    // school year does not exist yet, else the first free one of the range, else its last.
    static int anneeProposee(const QDate &aAujourdhui, int aPremierMois,
                             const QStringList *aListeAnneesScolairesExistantes);

    zk::TFormHelper *helper() const { return FHelper; }
    // Hands the chosen year and first month to the wizard state.
    void appliqueResultat();
    void gererGUI();

private:
    bool lyceeFrancaisAEtranger() const;
    // The académie's first month, or the one she chose for a school abroad.
    int premierMois() const;
    // Sets the year offered for today, unless she has chosen one.
    void proposeAnnee();

    TAssistantDemarrage &FAssistantDemarrage;
    QStringList FListeAnneesScolairesExistantes;
    bool FModeNouvelleAnneeScolaire;
    // She stepped the year herself: a month chosen after it no longer moves it.
    bool FAnneeChoisie = false;
    zk::TFormHelper *FHelper;
    zk::THtPanel *pnlDescription;
    TSpinBoxAnneeScolaire *UpDownAnnee;
    QComboBox *cbbPremierMois;
};

// Shows screen 5; on "Valider" the wizard state takes the year and the month. True when
// validated.
bool afficheEcran05ChoisirAnneeScolaire(QWidget *aOwner, const TTheme &aTheme, TActionsCollector &aCollector,
                                        TAssistantDemarrage &aAssistantDemarrage, const TCommandLine *aCommandLine,
                                        const QStringList *aListeAnneesScolairesExistantes);

} // namespace thrx
