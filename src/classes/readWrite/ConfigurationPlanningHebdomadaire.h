#pragma once
// The display configuration of a weekly planning in a planner view: the common part, and
// whether one weekday is shown instead of the whole week, with the cell sizes of that
// one-day view.
#include "src/classes/readWrite/ConfigurationCommunePlanningHebdomaireSemainier.h"

#include "zk/src/Types.h"

#include <memory>

namespace thrx {

class TConfigurationPlanningHebdomadaire : public TConfigurationCommunePlanningHebdomadaireSemainier
{
public:
    ZK_CLASSNAME(TConfigurationPlanningHebdomadaire)

    TConfigurationPlanningHebdomadaire();
    explicit TConfigurationPlanningHebdomadaire(zk::IReadFlow &aFlux);
    ~TConfigurationPlanningHebdomadaire() override;

    // The configuration a copied planning starts with: defaults, then the one-day
    // choice and the four one-day sizes of aParametres. Nothing else is taken.
    static std::unique_ptr<TConfigurationPlanningHebdomadaire>
    copie(const TConfigurationPlanningHebdomadaire &aParametres);

    bool afficherUnSeulJour() const { return FAfficherUnSeulJour; }
    void setAfficherUnSeulJour(bool a) { FAfficherUnSeulJour = a; }
    zk::TJours seulJourAffiche() const { return FSeulJourAffiche; }
    void setSeulJourAffiche(zk::TJours a) { FSeulJourAffiche = a; }
    double hauteurAEDUnSeulJour() const { return FHauteurAEDUnSeulJour; }
    double largeurAEDUnSeulJour() const { return FLargeurAEDUnSeulJour; }
    double hauteurPostesUnSeulJour() const { return FHauteurPostesUnSeulJour; }
    double largeurPostesUnSeulJour() const { return FLargeurPostesUnSeulJour; }

    // The size of the day scope shown (one day or all days).
    double V_renvoieTailleAED() const override;
    void V_fixeTailleAED(double aValeur) override;
    double V_renvoieTaillePostes() const override;
    void V_fixeTaillePostes(double aValeur) override;
    // The current mode and day scope only.
    void V_reinitialiseTailles() override;

    // The common part, then the one-day fields (read with their defaults).
    void Write(zk::IWriteFlow &aFlux) const override;
    void Read(zk::IReadFlow &aFlux) override;

private:
    TConfigurationPlanningHebdomadaire(const TConfigurationPlanningHebdomadaire &) = delete;
    TConfigurationPlanningHebdomadaire &operator=(const TConfigurationPlanningHebdomadaire &) = delete;

    bool FAfficherUnSeulJour = false;
    zk::TJours FSeulJourAffiche = zk::TJours::tjourLundi;
    double FHauteurAEDUnSeulJour = TAILLE_DEFAUT;
    double FLargeurAEDUnSeulJour = LARGEUR_DEFAUT;
    double FHauteurPostesUnSeulJour = TAILLE_DEFAUT;
    double FLargeurPostesUnSeulJour = LARGEUR_DEFAUT;
};

} // namespace thrx
