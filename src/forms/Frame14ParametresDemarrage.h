#pragma once
// Settings dialog page "Au démarrage du programme": tips, password, update check, backup
// at start. The password and tips buttons open the screens the main window gives; a
// button whose screen is not given is hidden.
#include "src/forms/Ecran24PageParametres.h"

#include "src/classes/parametres/ParametresApplicationDemarrage.h"

#include <functional>

class QToolButton;

namespace thrx {

// Openers of the start-up password dialog and of the tips window (the latter with the
// page's copy of the start-up settings).
using TOuvreurMotDePasse = std::function<void(QWidget *aOwner)>;
using TOuvreurConseils = std::function<void(QWidget *aOwner, TParametresApplicationDemarrage &aCopie)>;

class TFrameParametresDemarrage : public TPageParametres
{
    Q_OBJECT
public:
    TFrameParametresDemarrage(const TParametresApplicationDemarrage &aParametres, const QString &aTitre,
                              const QColor &aCouleurPastilles, TOuvreurMotDePasse aOuvreMotDePasse,
                              TOuvreurConseils aOuvreConseils, QWidget *aParent);

    static TTableControlesParametres table();
    TParametresApplicationDemarrage &parametres() { return static_cast<TParametresApplicationDemarrage &>(copie()); }
    bool injecte(TParametresApplication &aParametres, TSetDetailChangementParametresApplication &aDetail) override;

    QToolButton *btnMotDePasse() const { return FMotDePasse; }
    QToolButton *btnConseils() const { return FConseils; }

private:
    QToolButton *FMotDePasse;
    QToolButton *FConseils;
};

} // namespace thrx
