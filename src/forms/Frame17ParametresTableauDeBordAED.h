#pragma once
// Settings dialog page "Le tableau de bord des AED": names, colours, the fifteen
// configurable columns (shown or not, in which order) and the button bar.
#include "src/forms/Ecran24PageParametres.h"

#include "src/classes/parametres/ParametresApplicationTableauDeBordAED.h"

namespace thrx {

class TFrameParametresTableauDeBordAED : public TPageParametres
{
    Q_OBJECT
public:
    TFrameParametresTableauDeBordAED(const TParametresApplicationTableauDeBordAED &aParametres, const QString &aTitre,
                                     const QColor &aCouleurPastilles, QWidget *aParent);

    static TTableControlesParametres table();
    TParametresApplicationTableauDeBordAED &parametres()
    {
        return static_cast<TParametresApplicationTableauDeBordAED &>(copie());
    }
    bool injecte(TParametresApplication &aParametres, TSetDetailChangementParametresApplication &aDetail) override;
    TListeColonnesParametres *listeColonnes() const { return FColonnes; }
    TApercuClarteCouleurs *apercu() const { return FApercu; }

protected:
    void chargeParticuliers() override;
    void rafraichitParticuliers() override;

private:
    TListeColonnesParametres *FColonnes;
    TApercuClarteCouleurs *FApercu;
};

// The lightness list and its preview, as both dashboard pages show them.
template <typename C>
void ajouteClarteCouleurs(TTableControlesParametres &aTable, C aChamp)
{
    aTable.liste(aChamp, QStringLiteral("cbbClarteCouleurs"), QString(),
                 elementsOrdinaux(zk::TTypeClarteCouleursAssistant::renvoieChaines()));
    aTable.emplacement(QStringLiteral("pnlCouleurs"));
}

} // namespace thrx
