#pragma once
// Over the calendar frame: the calendar was found among the built-in official ones; a
// message and a button that hides it.
#include <QWidget>

namespace zk {
class THtPanel;
}

namespace thrx {

class TFrameRecuperationEffectueeCalendrierScolaire : public QWidget
{
    Q_OBJECT
public:
    TFrameRecuperationEffectueeCalendrierScolaire(QWidget *aParent, int aAnneeScolaire);

    zk::THtPanel *panneau() const { return pnlDescription; }
    void CallbackMasquerMessage() { hide(); }
    void recentrer();

private:
    zk::THtPanel *pnlDescription;
};

} // namespace thrx
