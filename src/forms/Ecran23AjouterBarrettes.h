#pragma once
// Screen 23: adds day bars to a weekly planning one at a time (weekday, active AED, time
// span, post), telling under the span why a choice cannot be added. It stays open after
// each bar; the view refreshes through the callback.
#include <QDialog>
#include <QList>
#include <QString>

#include <functional>

class QCloseEvent;
class QComboBox;
class QLabel;
class QToolButton;

namespace zk {
class TFormHelper;
class THtPanel;
enum class TJours : std::uint8_t;
} // namespace zk

namespace thrx {

class TActionsCollector;
class TAnneeScolaire;
class TEvenementsDispatcher;
class TPlanningHebdomadaire;
class TTheme;
struct TCommandLine;

// The reason a span cannot be added, empty when it can (c3 to c5 of the dialog). aDebut and
// aFin are -1 when a list has no choice; aOuverture and aFermeture are the day's hours.
QString erreurAmplitudeBarrette(bool aJourChoisi, bool aAEDChoisi, int aDebut, int aFin, int aOuverture, int aFermeture,
                                bool aDisponible);

class TFormAjouterBarrettePlanningHebdomadaire : public QDialog
{
    Q_OBJECT
public:
    TFormAjouterBarrettePlanningHebdomadaire(QWidget *aOwner, TAnneeScolaire &aAnneeScolaire, const TTheme &aTheme,
                                             TPlanningHebdomadaire &aPlanning, TEvenementsDispatcher *aDispatcher,
                                             bool aAfficherDiminutifs, std::function<void()> aCallback,
                                             bool aAfficherMessageMiseEchelle);

    void miseAJourGUI();
    void btnAjouterClick();
    bool barretteCreee() const { return FBarretteCreee; }
    // The question asked before closing, by "Fermer" or by the window's close box;
    // replaceable so that tests answer it.
    void fixeDemandeConfirmation(std::function<bool(const QString &)> aDemande);
    zk::TFormHelper *helper() const { return FHelper; }

    zk::THtPanel *pnlDescription;
    QComboBox *cbbJours;
    QComboBox *cbbSurveillants;
    QComboBox *cbbHeuresDebut;
    QComboBox *cbbMinutesDebut;
    QComboBox *cbbHeuresFin;
    QComboBox *cbbMinutesFin;
    QComboBox *cbbPostes;
    QLabel *lblErreurAmplitude;
    QToolButton *btnAjouter;

protected:
    void closeEvent(QCloseEvent *aEvenement) override;

private:
    int debut() const;
    int fin() const;

    TAnneeScolaire &FAnneeScolaire;
    TPlanningHebdomadaire &FPlanningHebdomadaire;
    TEvenementsDispatcher *FDispatcher;
    std::function<void()> FCallback;
    QList<qint64> FListeIdentifiantsAED;
    QList<qint64> FListeContratsIdAED;
    QList<qint64> FListeIdentifiantsPostes;
    QList<zk::TJours> FJours;
    bool FBarretteCreee = false;
    std::function<bool(const QString &)> FDemandeConfirmation;
    int M = 100;
    zk::TFormHelper *FHelper = nullptr;
};

// Opens screen 23 on aPlanning; true when at least one bar was added. The opening is
// journaled.
bool afficheEcran23AjouterBarrettePlanningHebdomadaire(QWidget *aOwner, TEvenementsDispatcher *aDispatcher,
                                                       TActionsCollector &aCollector, TAnneeScolaire &aAnneeScolaire,
                                                       const TTheme &aTheme, TPlanningHebdomadaire &aPlanning,
                                                       std::function<void()> aCallback, bool aAfficherDiminutifs,
                                                       const TCommandLine *aCommandLine,
                                                       bool aAfficherMessageMiseEchelle);

} // namespace thrx
