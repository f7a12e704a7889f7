/*
 * Declares a settings page whose controls come from a static table and whose values live in the
 * copy held by the base page; it adds only a colour preview.
 */
#pragma once
// Settings dialog page "Le tableau de bord des postes "Vie Scolaire"".
#include "src/forms/Ecran24PageParametres.h"

#include "src/classes/parametres/ParametresApplicationTableauDeBordPostes.h"

namespace thrx {

class TFrameParametresTableauDeBordPostes : public TPageParametres
{
    Q_OBJECT
public:
    TFrameParametresTableauDeBordPostes(const TParametresApplicationTableauDeBordPostes &aParametres,
                                        const QString &aTitre, const QColor &aCouleurPastilles, QWidget *aParent);

    static TTableControlesParametres table();
    TParametresApplicationTableauDeBordPostes &parametres()
    {
        // The unchecked cast holds because the constructor gives the base page a clone of this
        // very type.
        return static_cast<TParametresApplicationTableauDeBordPostes &>(copie());
    }
    bool injecte(TParametresApplication &aParametres, TSetDetailChangementParametresApplication &aDetail) override;
    TApercuClarteCouleurs *apercu() const { return FApercu; }

protected:
    void rafraichitParticuliers() override;

private:
    TApercuClarteCouleurs *FApercu;
};

} // namespace thrx
