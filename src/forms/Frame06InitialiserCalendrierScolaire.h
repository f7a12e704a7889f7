#pragma once
// Over the calendar frame: the five key dates that start a calendar by hand (schools
// abroad at once, other zones when the download failed or was declined). The button is on
// exactly when the dates are strictly increasing.
#include <QDate>
#include <QWidget>

#include <array>
#include <functional>

namespace zk {
class TChampDate;
class TDatesDuFormulaire;
class THtPanel;
} // namespace zk

namespace thrx {

class TTheme;

// True when the five dates are strictly increasing.
bool cinqDatesOrdonnees(const std::array<QDate, 5> &aDates);

class TFrameInitialiserCalendrierScolaire : public QWidget
{
    Q_OBJECT
public:
    static constexpr int NOMBRE_DATES = 5;

    TFrameInitialiserCalendrierScolaire(QWidget *aParent, const TTheme &aTheme, int aPremierMois, int aAnneeScolaire,
                                        std::function<void()> aCallback);

    zk::THtPanel *panneauBouton() const { return pnlBouton; }
    zk::THtPanel *panneauDescription() const { return pnlDescription; }
    // "Vie Scolaire" start, teachers' start, pupils' start, last class day, last
    // "Vie Scolaire" day.
    zk::TChampDate *edit(int aIndice) const { return FEdits.at(size_t(aIndice)); }
    const std::array<QDate, NOMBRE_DATES> &dates() const { return FDates; }
    bool boutonActive() const { return FBoutonActive; }
    // Whether a field reads another text than the one it showed first: dates she typed.
    bool datesSaisies() const;

    void gererGUI();
    void CallbackInitialiserCalendrierScolaire();
    void recentrer();

private:
    QWidget *pnlFond;
    zk::THtPanel *pnlDescription;
    zk::THtPanel *pnlBouton;
    std::array<zk::TChampDate *, NOMBRE_DATES> FEdits{};
    std::array<QDate, NOMBRE_DATES> FDates{};
    std::array<QString, NOMBRE_DATES> FTextesInitiaux{};
    zk::TDatesDuFormulaire *FDatesFormulaire;
    bool FBoutonActive = false;
    std::function<void()> FCallbackCreationCalendrierScolaire;
};

} // namespace thrx
