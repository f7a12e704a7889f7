#pragma once
// The panel that tab 2 shows while the active school year has no working-week board: a
// weekly planning and a period, checks and questions, then the main window builds the
// board.
#include <QDate>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <vector>

class QComboBox;
class QPushButton;

namespace zk {
class TChampDate;
class TDatesDuFormulaire;
class THtPanel;
} // namespace zk

namespace thrx {

class TAnneeScolaire;
class TPlanningHebdomadaire;

// The questions asked before the board is made from aPlanning, in order; the last is
// always the final confirmation. Each must be answered Yes.
QStringList questionsCreationSemainier(const TAnneeScolaire &aAnnee, const TPlanningHebdomadaire &aPlanning);
// The refusal when the start is not before the end (calendar days); empty otherwise.
QString erreurDatesCreationSemainier(const QDate &aDebut, const QDate &aFin);

class TFrameCreerSemainier : public QWidget
{
    Q_OBJECT
public:
    using TCallbackCreationSemainier = std::function<void(qint64 aPlanningId, QDate aDateDebut, QDate aDateFin)>;
    using TConfirmation = std::function<bool(const QString &)>;

    // Its width when the window has room; narrower, what it holds scrolls.
    static constexpr int LARGEUR = 790;

    // aAnnee must outlive the panel; the main window frees the panel before the year.
    TFrameCreerSemainier(QWidget *aParent, TAnneeScolaire &aAnnee, TCallbackCreationSemainier aCallback, bool aVisible);

    // Refills the planning list, choosing the planning of that title.
    void renseigneComboBox(const QString &aIntitulePlanningActif);
    // The button is enabled when the start is before the end.
    void majGUI();
    // The button's work: checks, questions, then the main window's callback.
    void callbackBoutonCreeSemainier();

    // Who answers the questions (the confirmation box unless replaced).
    void setConfirmation(TConfirmation aConfirmation) { FConfirmation = std::move(aConfirmation); }

    QComboBox *cbbPlannings() const { return FPlannings; }
    zk::TChampDate *dateDebutImportation() const { return FDebut; }
    zk::TChampDate *dateFinImportation() const { return FFin; }
    QPushButton *btnCreer() const { return FBouton; }

private:
    TAnneeScolaire &FAnneeScolaire;
    TCallbackCreationSemainier FCallback;
    TConfirmation FConfirmation;
    std::vector<qint64> FListeIdentifiants;
    zk::THtPanel *FDescription;
    QComboBox *FPlannings;
    zk::TChampDate *FDebut;
    zk::TChampDate *FFin;
    zk::TDatesDuFormulaire *FDates;
    QPushButton *FBouton;
};

} // namespace thrx
