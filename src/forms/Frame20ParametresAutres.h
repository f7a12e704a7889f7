#pragma once
// Settings dialog page "Autres paramètres": autosave, messages, toolbars and tabs. The
// TLS set-up has no control: TLS 1.2 or better with verification is not a choice.
#include "src/forms/Ecran24PageParametres.h"

#include "src/classes/parametres/ParametresApplicationAutres.h"

namespace thrx {

class TFrameParametresAutres : public TPageParametres
{
    Q_OBJECT
public:
    TFrameParametresAutres(const TParametresApplicationAutres &aParametres, const QString &aTitre,
                           const QColor &aCouleurPastilles, QWidget *aParent);

    static TTableControlesParametres table();
    TParametresApplicationAutres &parametres() { return static_cast<TParametresApplicationAutres &>(copie()); }
    bool injecte(TParametresApplication &aParametres, TSetDetailChangementParametresApplication &aDetail) override;

    // The autosave's hint for a period of aMinutes.
    static QString bulleMinutes(int aMinutes);

protected:
    void rafraichitParticuliers() override;
};

} // namespace thrx
