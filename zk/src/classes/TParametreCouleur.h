#pragma once
// A colour parameter: the built-in colour and the colour in use.
#include "zk/src/Configuration.h"
#include "zk/src/classes/TParametre.h"

namespace zk {

class TParametreCouleur : public TParametre
{
public:
    ZK_CLASSNAME(TParametreCouleur)

    // Colour and default colour both aCouleur.
    TParametreCouleur(TColor aCouleur, QString aIdentifiant, qint32 aCategorie);
    // Made empty, then read.
    explicit TParametreCouleur(IReadFlow &flux);

    TColor couleurParDefaut() const { return FCouleurParDefaut; }
    TColor couleur() const { return FCouleur; }
    // A different value is stored and raises modifie().
    void setCouleur(TColor aCouleur);
    // Back to the built-in colour, through the setter.
    void valeurParDefaut() { setCouleur(FCouleurParDefaut); }

    // The parameter's values, then the default colour and the colour.
    void Read(IReadFlow &flux) override;
    void Write(IWriteFlow &flux) const override;

private:
    TColor FCouleurParDefaut;
    TColor FCouleur;
};

} // namespace zk
