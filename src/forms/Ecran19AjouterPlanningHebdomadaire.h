#pragma once
// Screen 19: the title, comment and initial bars of a new weekly planning (none, a copy of
// some weekdays of a planning, or a week of the working-week board). The dialog changes
// nothing: the caller creates the planning from what it returns.
#include <QDate>
#include <QDialog>
#include <QString>
#include <QStringList>

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace zk {
class TChampDate;
class TFormHelper;
} // namespace zk

namespace thrx {

class TActionsCollector;
class TAnneeScolaire;
class TTheme;
struct TCommandLine;

// Why a title may not be used, empty when it may: trimmed, it must not be empty and no
// forbidden title may equal it whatever the letter case.
QString refusIntitulePlanning(const QString &aIntitule, const QStringList &aIntitulesInterdits);
inline bool intitulePlanningAcceptable(const QString &aIntitule, const QStringList &aIntitulesInterdits)
{
    return refusIntitulePlanning(aIntitule, aIntitulesInterdits).isEmpty();
}

// What screen 19 returns. aType: 0 empty, 1 copy of a planning, 2 a week of the board.
struct TSaisieNouveauPlanning
{
    QString intitule;
    QString commentaire;
    int type = 0;
    QDate date;
    std::array<bool, 7> jours{};
    qint64 idPlanningSource = -1;
};

class TFormAjouterPlanningHebdomadaire : public QDialog
{
    Q_OBJECT
public:
    TFormAjouterPlanningHebdomadaire(QWidget *aOwner, const TAnneeScolaire &aAnneeScolaire, const TTheme &aTheme,
                                     const QStringList &aIntitulesInterdits);

    void verifierSaisie();
    // The entries as validated (titles trimmed).
    TSaisieNouveauPlanning saisie() const;
    zk::TFormHelper *helper() const { return FHelper; }
    bool validationPossible() const;
    // Why the days to copy are refused, empty when they are not.
    QString refusJours() const;

    QLineEdit *edtNom;
    QLineEdit *edtCommentaire;
    QRadioButton *rbAucuneBarrette;
    QRadioButton *rbBarrettesPlanning;
    QComboBox *cbbPlannings;
    std::array<QCheckBox *, 7> cbJours{};
    QRadioButton *rbBarrettesSemainier;
    zk::TChampDate *semainePicker;
    // Why « Valider » is greyed: under the title, under the days to copy.
    QLabel *lblRaisonNom = nullptr;
    QLabel *lblRaisonJours = nullptr;

private:
    const TAnneeScolaire &FAnneeScolaire;
    QStringList FLibellesInterdits;
    zk::TFormHelper *FHelper = nullptr;
};

// Opens screen 19; true when validated, aSaisie then filled. The opening is journaled.
bool afficheEcran19AjouterPlanningHebdomadaire(QWidget *aOwner, TActionsCollector &aCollector,
                                               const TAnneeScolaire &aAnneeScolaire, const TTheme &aTheme,
                                               const QStringList &aIntitulesInterdits, const TCommandLine *aCommandLine,
                                               TSaisieNouveauPlanning &aSaisie);

} // namespace thrx
