#pragma once
// Screen 40: the "réserve horaire" of an AED who works fewer usual weeks at the usual
// weekly time and up to six exceptional weeks at a lighter time. The usual weeks and the
// six exceptional times are kept in the program data's reserve inputs.
#include <QDialog>

#include <array>

class QComboBox;
class QLabel;
class QSpinBox;
class QToolButton;

namespace zk {
class TFormHelper;
class THtPanel;
} // namespace zk

namespace thrx {

class TActionsCollector;
class TInfosReserve;
class TTheme;
struct TCommandLine;

struct TEntreesReserve
{
    int total = 0;                        // T, minutes to work in the year
    int quotite = 100;                    // q
    int habituel = 0;                     // o, usual weekly minutes
    int semaines = 39;                    // U, usual weeks
    std::array<int, 6> exceptionnelles{}; // w1..w6, full-time minutes
};
struct TReserve
{
    int semainesExceptionnelles = 0; // E
    QString texteSemaines;           // empty when E = 0
    int solde = 0;                   // D
    QString html;                    // the result panel's body
};
TReserve calculeReserve(const TEntreesReserve &aEntrees);

class TFormCalculateurReserve : public QDialog
{
    Q_OBJECT
public:
    TFormCalculateurReserve(QWidget *aOwner, const TTheme *aTheme, const TInfosReserve &aInfos, int aSemaines,
                            int aHoraire, int aTotal, int aQuotite, const QString &aCaption);

    TEntreesReserve entrees() const;
    // Writes the usual weeks and the six exceptional times into aInfos.
    void ecritDans(TInfosReserve &aInfos) const;

    zk::TFormHelper *helper() const { return FHelper; }
    QSpinBox *edtNombreHeuresTotal() const { return FHeuresTotal; }
    QComboBox *cbbNombreHeuresMinutes() const { return FMinutesTotal; }
    QComboBox *cbbQuotites() const { return FQuotites; }
    QComboBox *cbbHeures(int aSemaine) const { return FHeures[static_cast<std::size_t>(aSemaine - 1)]; }
    QComboBox *cbbMinutes(int aSemaine) const { return FMinutes[static_cast<std::size_t>(aSemaine - 1)]; }
    QSpinBox *edtNombreSemaines() const { return FSemaines; }
    QLabel *lblNombreSemaines() const { return FLblSemaines; }
    zk::THtPanel *pnlResultat() const { return FResultat; }
    QToolButton *btnReinitialiserSemaine(int aSemaine) const
    {
        return FReinitialiser[static_cast<std::size_t>(aSemaine - 1)];
    }

protected:
    bool eventFilter(QObject *aObjet, QEvent *aEvenement) override;

private:
    void calcule();

    bool FInitialisation = true;
    zk::TFormHelper *FHelper;
    QSpinBox *FHeuresTotal, *FSemaines;
    QComboBox *FMinutesTotal, *FQuotites, *FHeuresHabituel, *FMinutesHabituel;
    std::array<QComboBox *, 6> FHeures{}, FMinutes{};
    std::array<QToolButton *, 6> FReinitialiser{};
    QLabel *FLblSemaines;
    zk::THtPanel *FResultat;
};

// "Fermer" stores the inputs in aInfos and answers true; any other closing stores nothing.
bool afficheEcran40CalculateurReserveHoraire(QWidget *aOwner, const TTheme *aTheme, TActionsCollector &aCollector,
                                             int aSemaines, int aHoraire, int aTotal, int aQuotite,
                                             TInfosReserve &aInfos, const TCommandLine *aCommandLine);

} // namespace thrx
