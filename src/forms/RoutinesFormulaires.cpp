/*
 * Gives dialogs their common pieces: the main panel with the dialog's layout, a bottom bar reduced
 * to one closing button, flat icon buttons and the settings of a blue information panel. Each
 * function stands alone and keeps no state.
 */
#include "src/forms/RoutinesFormulaires.h"

#include "src/forms/RoutinesListePostes.h"
#include "zk/src/gui/TFormHelper.h"

#include <QDialog>
#include <QToolButton>
#include <QVBoxLayout>

namespace thrx {

QWidget *creePanneauPrincipal(QDialog &aForm)
{
    auto *principal = new QWidget(&aForm);
    principal->setObjectName(QStringLiteral("pnlPrincipal"));
    // The layout is installed on the dialog itself, and Qt refuses a second one: the dialog must
    // not have a layout yet.
    auto *disposition = new QVBoxLayout(&aForm);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->setSpacing(0);
    disposition->addWidget(principal, 1);
    return principal;
}

void configureBoutonFermer(zk::TFormHelper &aHelper)
{
    aHelper.afficherBoutonAnnuler = false;
    aHelper.afficherBoutonDebug = false;
    aHelper.desactiverBoutonValider = false;
    aHelper.captionValider = QStringLiteral("Fermer");
    aHelper.widthValider = 150;
    aHelper.afficherHintValider = false;
    aHelper.confirmerAvantAnnuler = false;
    aHelper.confirmerAvantValider = false;
    aHelper.positionBoutonsValiderEtAnnuler = zk::TPositionBoutonsValiderAnnuler::tpbAuCentre;
    // Called after all the fields are set, so that the display is configured from the complete
    // set.
    aHelper.configurerAffichage();
}

QToolButton *creeBoutonPlat(QWidget *aParent, const char *aNom, const char *aIcone, const char *aCaption,
                            const char *aHint)
{
    auto *b = new QToolButton(aParent);
    b->setObjectName(QString::fromLatin1(aNom));
    b->setIcon(iconeDuTheme(QString::fromLatin1(aIcone)));
    // The test is on the icon really obtained, not on its name. The caption and the hint are read
    // as UTF-8 since they may hold accents; the object and icon names are Latin-1.
    if (b->icon().isNull())
        b->setText(QString::fromUtf8(aCaption));
    b->setIconSize(QSize(28, 28));
    b->setAutoRaise(true);
    b->setToolTip(QString::fromUtf8(aHint));
    return b;
}

zk::THtPanelParametres parametresPanneauExplication()
{
    // Fields not set here keep the defaults of the structure, and the caller may still change its
    // copy.
    zk::THtPanelParametres p;
    p.boutons = false;
    p.iconeInformationCouleur = QStringLiteral("#3498DB");
    p.bodyCouleurBordure = QStringLiteral("#3498DB");
    return p;
}

} // namespace thrx
