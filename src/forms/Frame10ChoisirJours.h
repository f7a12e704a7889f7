#pragma once
// The day chooser of the working-week board: the seven weekdays to tick, with "Tous",
// "Travaillés" and "Aucun", then "Valider" or "Annuler". It edits the view's list of shown
// days in place (on "Valider" only, in weekday order) and tells its owner through two
// callbacks.
#include "zk/src/Types.h"

#include <QList>
#include <QWidget>

#include <functional>

class QListWidget;
class QPushButton;
class QToolButton;

namespace thrx {

class TAnneeScolaire;
class TTheme;

class TFrameChoisirJours : public QWidget
{
    Q_OBJECT
public:
    using TCallback = std::function<void(TFrameChoisirJours &aFrame)>;

    // aListeJoursAffiches is not owned and must outlive the frame.
    TFrameChoisirJours(const TAnneeScolaire &aAnneeScolaire, const TTheme &aTheme,
                       QList<zk::TJours> &aListeJoursAffiches, TCallback aCallbackValider, TCallback aCallbackAnnuler,
                       QWidget *aParent = nullptr);

    void btnTousClick();
    void btnTousTravaillesClick();
    void btnAucunClick();
    void btnValiderClick();
    void btnAnnulerClick();
    void miseAJourBoutonValider();

    QListWidget *clstboxJours() const { return FJours; }
    QToolButton *btnTous() const { return FTous; }
    QToolButton *btnTousTravailles() const { return FTousTravailles; }
    QToolButton *btnAucun() const { return FAucun; }
    QPushButton *btnValider() const { return FValider; }
    QPushButton *btnAnnuler() const { return FAnnuler; }
    bool jourCoche(zk::TJours aJour) const;
    void cocheJour(zk::TJours aJour, bool aCoche);

private:
    const TAnneeScolaire &FAnneeScolaire;
    TCallback FCallbackValider;
    TCallback FCallbackAnnuler;
    QList<zk::TJours> &FListeJoursAffiches;
    QListWidget *FJours;
    QToolButton *FTous;
    QToolButton *FTousTravailles;
    QToolButton *FAucun;
    QPushButton *FValider;
    QPushButton *FAnnuler;
};

} // namespace thrx
