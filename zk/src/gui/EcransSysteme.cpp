/*
 * Takes a one-time reading of the screens Qt knows and returns it by value. A first pass lists
 * every monitor, then the sizes of the primary and current screens are filled in through the same
 * conversion to physical pixels, so that the figures agree with the list.
 */
#include "zk/src/gui/EcransSysteme.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace zk {

TEcrans releveEcrans(const QWidget *aFenetrePrincipale)
{
    TEcrans ecrans;
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()) == nullptr)
        return ecrans;
    const QScreen *principal = QGuiApplication::primaryScreen();
    const QList<QScreen *> liste = QGuiApplication::screens();
    int numero = 0;
    for (const QScreen *ecran : liste) {
        // Physical pixels, as the scaling percentage is computed from them.
        const qreal facteur = ecran->devicePixelRatio();
        // A geometry of 1536 x 864 at a ratio of 1.25 gives 1920 x 1080, and 96 logical dots per
        // inch become 120.
        const QSize taille = ecran->geometry().size() * facteur;
        const int ppi = static_cast<int>(std::lround(ecran->logicalDotsPerInch() * facteur));
        ecrans.moniteurs.emplace_back(++numero, taille.width(), taille.height(), ppi, ecran == principal);
    }
    const auto taille = [](const QScreen *aEcran) {
        return aEcran == nullptr ? QSize() : aEcran->geometry().size() * aEcran->devicePixelRatio();
    };
    const QSize taillePrincipal = taille(principal);
    ecrans.largeurEcranPrincipal = taillePrincipal.width();
    ecrans.hauteurEcranPrincipal = taillePrincipal.height();
    // A window without a screen falls back on the primary one below.
    const QScreen *actuel = aFenetrePrincipale != nullptr ? aFenetrePrincipale->screen() : principal;
    const QSize tailleActuel = taille(actuel != nullptr ? actuel : principal);
    ecrans.largeurEcranActuel = tailleActuel.width();
    ecrans.hauteurEcranActuel = tailleActuel.height();
    return ecrans;
}

} // namespace zk
