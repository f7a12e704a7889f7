#pragma once
// One monitor: its size in pixels, its density and whether it is the primary one.
// A plain value; zk/src/gui/EcransSysteme.h reads the machine's monitors.
namespace zk {

class TMoniteur
{
public:
    TMoniteur(int aNumero, int aLargeur, int aHauteur, int aPPI, bool aPrincipal)
        : FNumero(aNumero), FLargeur(aLargeur), FHauteur(aHauteur), FPPI(aPPI), FPrincipal(aPrincipal)
    {
    }

    int numero() const { return FNumero; }
    int largeur() const { return FLargeur; }
    int hauteur() const { return FHauteur; }
    int ppi() const { return FPPI; }
    bool principal() const { return FPrincipal; }

    // The display scaling percentage: 100 below 97 PPI, else 100 + 100 x (PPI - 96) / 96
    // truncated (120 PPI: 125, 144 PPI: 150).
    int agrandissementEcran() const;
    // The room, in pixels at 100 %, that a dialog may take: the size divided by the
    // scaling, truncated.
    int largeurAvecAgrandissement() const;
    int hauteurAvecAgrandissement() const;

    bool operator==(const TMoniteur &) const = default;

private:
    int FNumero;
    int FLargeur;
    int FHauteur;
    int FPPI;
    bool FPrincipal;
};

} // namespace zk
