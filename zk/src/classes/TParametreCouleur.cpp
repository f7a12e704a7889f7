/*
 * Adds two colours after the base parameter's fields and raises the modified flag only when the
 * colour in use really changes.
 */
#include "zk/src/classes/TParametreCouleur.h"

#include <utility>

namespace zk {

TParametreCouleur::TParametreCouleur(TColor aCouleur, QString aIdentifiant, qint32 aCategorie)
    : TParametre(std::move(aIdentifiant), aCategorie), FCouleurParDefaut(aCouleur), FCouleur(aCouleur)
{
}

// The delegated constructor gives both colours a value before Read runs.
TParametreCouleur::TParametreCouleur(IReadFlow &flux) : TParametreCouleur(0, QString(), 0)
{
    Read(flux);
}

void TParametreCouleur::setCouleur(TColor aCouleur)
{
    // Setting the present colour again leaves the flag alone, but changing to another colour and
    // back leaves it raised.
    if (aCouleur == FCouleur)
        return;
    FCouleur = aCouleur;
    setModifie(true);
}

void TParametreCouleur::Read(IReadFlow &flux)
{
    TParametre::Read(flux);
    // Both read before either is stored: a failure leaves the colours as they were.
    const TColor parDefaut = lireEntier32Parametre(flux, "ReadInteger");
    const TColor couleur = lireEntier32Parametre(flux, "ReadInteger");
    // Stored directly, not through setCouleur, so the flag the base read has just lowered stays
    // down.
    FCouleurParDefaut = parDefaut;
    FCouleur = couleur;
}

void TParametreCouleur::Write(IWriteFlow &flux) const
{
    TParametre::Write(flux);
    flux.WriteInteger(FCouleurParDefaut);
    flux.WriteInteger(FCouleur);
}

} // namespace zk
