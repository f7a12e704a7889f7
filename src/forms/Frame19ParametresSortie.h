#pragma once
// Settings dialog page "Quand on quitte le programme": the confirmations asked when quitting.
#include "src/forms/Ecran24PageParametres.h"

#include "src/classes/parametres/ParametresApplicationSortie.h"

namespace thrx {

class TFrameParametresSortie : public TPageParametres
{
    Q_OBJECT
public:
    TFrameParametresSortie(const TParametresApplicationSortie &aParametres, const QString &aTitre,
                           const QColor &aCouleurPastilles, QWidget *aParent);

    static TTableControlesParametres table();
    TParametresApplicationSortie &parametres() { return static_cast<TParametresApplicationSortie &>(copie()); }
    bool injecte(TParametresApplication &aParametres, TSetDetailChangementParametresApplication &aDetail) override;
};

} // namespace thrx
