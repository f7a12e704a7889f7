#pragma once
// Screen 30: the start-up tips, one at a time, with first / previous / next / last buttons;
// at start-up it opens on the tip after the last one seen, with a box to stop showing it.
#include <QDialog>
#include <QStringList>

class QCheckBox;
class QToolButton;

namespace zk {
class TFormHelper;
class THtPanel;
} // namespace zk

namespace thrx {

class TActionsCollector;
class TParametresApplicationDemarrage;
struct TCommandLine;

// The "do not show again" box shown or not; the tip shown first: the one after the last
// shown (at start-up) or that last one again.
enum class TCaseNePlusAfficher : bool { masquee, affichee };
enum class TConseilAffiche : bool { dernier, suivant };

class TFormConseilsDeDemarrage : public QDialog
{
    Q_OBJECT
public:
    TFormConseilsDeDemarrage(QWidget *aOwner, TParametresApplicationDemarrage &aParametres,
                             TCaseNePlusAfficher aCaseNePlusAfficher, TConseilAffiche aConseil,
                             const TCommandLine *aCommandLine);

    void afficheConseil(int aNumero);
    int numeroConseilAffiche() const { return FNumeroConseilAffiche; }
    const QStringList &conseils() const { return FConseils; }

    zk::THtPanel *pnlConseils() const { return FPnlConseils; }
    QCheckBox *cbNePlusAfficher() const { return FCbNePlusAfficher; }
    QToolButton *btnPremier() const { return FBtnPremier; }
    QToolButton *btnPrecedent() const { return FBtnPrecedent; }
    QToolButton *btnSuivant() const { return FBtnSuivant; }
    QToolButton *btnDernier() const { return FBtnDernier; }
    zk::TFormHelper *helper() const { return FHelper; }

protected:
    void done(int aResultat) override;

private:
    TParametresApplicationDemarrage &FParametres;
    bool FAfficherCheckbox;
    int FNumeroConseilInitial;
    int FNumeroConseilAffiche = 0;
    QStringList FConseils;
    zk::THtPanel *FPnlConseils;
    QCheckBox *FCbNePlusAfficher;
    QToolButton *FBtnPremier;
    QToolButton *FBtnPrecedent;
    QToolButton *FBtnSuivant;
    QToolButton *FBtnDernier;
    zk::TFormHelper *FHelper;
};

// aChange: the start-up setting now differs from its answer before, or the tip recorded as
// the last seen changed. The window raises the start-up settings event then.
bool afficheEcran30ConseilsDeDemarrage(QWidget *aOwner, TActionsCollector *aCollector,
                                       TParametresApplicationDemarrage &aParametres,
                                       TCaseNePlusAfficher aCaseNePlusAfficher, TConseilAffiche aConseil,
                                       const TCommandLine *aCommandLine, bool &aChange);

} // namespace thrx
