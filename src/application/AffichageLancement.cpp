#include "src/application/AffichageLancement.h"

#include <QStringList>

#include <xcb/xcb.h>

namespace thrx {

TAffichageLancement affichageLancement(const TOptionsAffichageQt &aOptionsQt, const QProcessEnvironment &aEnvironnement)
{
    const auto variable = [&aEnvironnement](const char *aNom) {
        return aEnvironnement.value(QString::fromLatin1(aNom));
    };
    TAffichageLancement affichage;
    affichage.FParOption = !aOptionsQt.FAffichageX.isEmpty();
    affichage.FNomX = affichage.FParOption ? aOptionsQt.FAffichageX : variable("DISPLAY");
    using N = TAffichageLancement::TNature;
    QString plateforme = variable("QT_QPA_PLATFORM");
    if (aOptionsQt.FPlateforme)
        plateforme = *aOptionsQt.FPlateforme;
    if (aOptionsQt.FPlateforme || !plateforme.isEmpty()) {
        // A list of platforms tried in turn, each with its own arguments ("xcb:...;offscreen"):
        // X alone is known to fail with its server.
        const QStringList essais = plateforme.split(QLatin1Char(';'));
        for (const QString &p : essais)
            if (p.section(QLatin1Char(':'), 0, 0) != QLatin1String("xcb"))
                affichage.FNature = N::autre;
        if (affichage.FNature != N::autre)
            affichage.FNature = N::x11;
        return affichage;
    }
    if (!variable("WAYLAND_DISPLAY").isEmpty())
        affichage.FNature = N::autre;
    else if (affichage.FNomX.isEmpty())
        affichage.FNature = N::aucun;
    // A Wayland session's runs try Wayland first.
    else if (variable("XDG_SESSION_TYPE") == QLatin1String("wayland"))
        affichage.FNature = N::autre;
    else
        affichage.FNature = N::x11;
    return affichage;
}

QString raisonServeurXInjoignable(const QString &aNom)
{
    // An empty name would send the library to DISPLAY.
    if (aNom.isEmpty())
        return QStringLiteral("aucun affichage X n'est nommé");
    // With the screen asked for, as Qt asks: a screen the server lacks fails too.
    int ecran = 0;
    xcb_connection_t *connexion = xcb_connect(aNom.toLocal8Bit().constData(), &ecran);
    const int erreur = xcb_connection_has_error(connexion);
    xcb_disconnect(connexion);
    switch (erreur) {
    case 0:
        return QString();
    case XCB_CONN_ERROR:
        return QStringLiteral("aucun serveur X n'y répond, ou il refuse ce compte");
    case XCB_CONN_CLOSED_PARSE_ERR:
        return QStringLiteral("ce n'est pas un nom d'affichage X");
    case XCB_CONN_CLOSED_INVALID_SCREEN:
        return QStringLiteral("son serveur X n'a pas cet écran");
    default:
        return QStringLiteral("la connexion à son serveur X a échoué (erreur %1 de libxcb)").arg(erreur);
    }
}

} // namespace thrx
