#pragma once
// The display configuration of the working-week board: the common part (all days are
// shown, so its all-days sizes are the board's sizes), the weekdays shown when the board
// was last left, and the Mondays of the week shown and of the board's first and last
// weeks (set by the board).
#include "src/classes/readWrite/ConfigurationCommunePlanningHebdomaireSemainier.h"

#include "zk/src/DateTime.h"
#include "zk/src/Types.h"

#include <QList>

namespace thrx {

class TConfigurationSemainier : public TConfigurationCommunePlanningHebdomadaireSemainier
{
public:
    ZK_CLASSNAME(TConfigurationSemainier)

    TConfigurationSemainier();
    explicit TConfigurationSemainier(zk::IReadFlow &aFlux);
    ~TConfigurationSemainier() override;

    const QList<zk::TJours> &joursAffichesEnSortant() const { return FJoursAffichesEnSortant; }
    // The stored weekdays become a copy of aListeJours, in its order.
    void fixeListeJoursAffiches(const QList<zk::TJours> &aListeJours) { FJoursAffichesEnSortant = aListeJours; }

    zk::TDateTime lundiCourant() const { return FLundiCourant; }
    void setLundiCourant(zk::TDateTime a) { FLundiCourant = a; }
    zk::TDateTime premierLundi() const { return FPremierLundi; }
    void setPremierLundi(zk::TDateTime a) { FPremierLundi = a; }
    zk::TDateTime dernierLundi() const { return FDernierLundi; }
    void setDernierLundi(zk::TDateTime a) { FDernierLundi = a; }

    // The all-days sizes: row height in horizontal layout, column width in vertical.
    double V_renvoieTailleAED() const override;
    void V_fixeTailleAED(double aValeur) override;
    double V_renvoieTaillePostes() const override;
    void V_fixeTaillePostes(double aValeur) override;
    // The current mode only.
    void V_reinitialiseTailles() override;

    // The common part, then the count and the weekdays shown, then the three Mondays.
    // A weekday out of range fails the read.
    void Write(zk::IWriteFlow &aFlux) const override;
    void Read(zk::IReadFlow &aFlux) override;

private:
    TConfigurationSemainier(const TConfigurationSemainier &) = delete;
    TConfigurationSemainier &operator=(const TConfigurationSemainier &) = delete;

    QList<zk::TJours> FJoursAffichesEnSortant;
    zk::TDateTime FLundiCourant = 0.0;
    zk::TDateTime FPremierLundi = 0.0;
    zk::TDateTime FDernierLundi = 0.0;
};

} // namespace thrx
