#include "zk/src/gui/LargeurTitre.h"

#include "zk/src/gui/RoutinesGUI.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace zk {

namespace {

// The window's icon, three frame buttons and the bar's paddings, as the usual desktops draw
// them at 96 dpi.
constexpr int MARGE_BOUTONS_CADRE = 140;

QFontMetrics metriquesTitre()
{
    QFont police = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    police.setBold(true);
    return QFontMetrics(police);
}

} // namespace

int largeurFenetrePourTitre(const QString &aTitre)
{
    return metriquesTitre().horizontalAdvance(aTitre) + MARGE_BOUTONS_CADRE;
}

QString titreRaccourci(const QString &aTitre, int aLargeurFenetre)
{
    return metriquesTitre().elidedText(aTitre, Qt::ElideMiddle, std::max(0, aLargeurFenetre - MARGE_BOUTONS_CADRE));
}

bool elargitPourTitre(QWidget &aFenetre, int aLargeurMaxi)
{
    // A minimum width: a window not yet shown keeps its natural size otherwise, and one too
    // narrow is widened at once.
    const int voulue = largeurFenetrePourTitre(aFenetre.windowTitle());
    aFenetre.setMinimumWidth(std::max(aFenetre.minimumWidth(), std::min(voulue, aLargeurMaxi)));
    return voulue <= aLargeurMaxi;
}

int largeurTitreDansEcran(QWidget &aFenetre)
{
    const QWidget *parent = aFenetre.parentWidget();
    const QScreen *ecran = parent != nullptr ? parent->screen() : QGuiApplication::primaryScreen();
    if (ecran == nullptr)
        return 0;
    const int largeurMaxi = tailleUtileFenetre(ecran->availableGeometry().size()).width();
    if (largeurFenetrePourTitre(aFenetre.windowTitle()) > largeurMaxi)
        aFenetre.setWindowTitle(titreRaccourci(aFenetre.windowTitle(), largeurMaxi));
    return std::min(largeurFenetrePourTitre(aFenetre.windowTitle()), largeurMaxi);
}

void elargitPourTitreDansEcran(QWidget &aFenetre)
{
    aFenetre.setMinimumWidth(std::max(aFenetre.minimumWidth(), largeurTitreDansEcran(aFenetre)));
}

} // namespace zk
