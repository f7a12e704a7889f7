/*
 * Warns that a monitor is too small for the program, in a modal dialog holding a single HTML
 * panel. The free function finds the main window's monitor by its number, asks
 * alerteResolutionNecessaire whether the warning applies, and only then builds the dialog and runs
 * it. The constructor fills the panel before it measures it, because the height of the window is
 * derived from the text.
 */
#include "src/forms/AlerteResolutionEcran.h"

#include "src/interface/RoutinesFormulaires.h"

#include "zk/BuildInfo.h"
#include "zk/src/classes/TMonitoring.h"
#include "zk/src/gui/TFormHelper.h"
#include "zk/src/gui/THtPanel.h"
#include "zk/src/gui/THtPanelBuilder.h"

#include <QLayout>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>

namespace thrx {

TFormAlerteResolutionEcran::TFormAlerteResolutionEcran(QWidget *aOwner, const QString &aCaption,
                                                       const zk::TMoniteur &aMoniteur, const QString &aNomProgramme,
                                                       int aLargeurMinimale, int aHauteurMinimale)
    : QDialog(aOwner)
{
    ZK_TRACE_ROUTINE("TFormAlerteResolutionEcran.Create");
    setObjectName(QStringLiteral("AlerteResolutionEcran"));
    // The helper comes first because its main panel is the parent of the layout and of the text
    // panel created next.
    auto *helper = creeFormHelperFermer(this, aCaption, QString(),
                                        [](zk::TFormHelper &h) { h.captionValider = QStringLiteral("Compris"); });
    auto *disposition = new QVBoxLayout(helper->panneauPrincipal());
    disposition->setContentsMargins(15, 15, 15, 15);
    FPnlDescription = creePanneauHtml(helper->panneauPrincipal(), QStringLiteral("pnlDescription"));
    disposition->addWidget(FPnlDescription);
    // Takes up any spare height, so the text stays at the top when the window is taller than it
    // needs.
    disposition->addStretch(1);
    zk::THtPanelParametres p;
    p.iconeInformation = zk::TIconeHtPanel::tiaAvertissement;
    p.iconeInformationCouleur = QStringLiteral("#E74C3C");
    p.A = false;
    p.IMG = false;
    p.INFORMATION = false;
    p.bodyAfficherBordure = false;
    p.boutons = false;
    zk::THtPanelBuilder::injecte(*FPnlDescription, p,
                                 texteAlerteResolution(aMoniteur, aNomProgramme, aLargeurMinimale, aHauteurMinimale));
    helper->configurerAffichage();
    // The window takes the height of its text laid out at its width; wide enough that the
    // text's own line breaks are the only ones.
    constexpr int LARGEUR = 840;
    // The 30 is the left and right layout margins of 15 each. With a frame 1 pixel wide, the text
    // is laid out at 840 - 30 - 2 = 808 pixels. Changing the margins means changing this figure
    // too.
    FPnlDescription->document()->setTextWidth(LARGEUR - 30 - 2 * FPnlDescription->frameWidth());
    // Brings the layout up to date before its minimum height is read on the next line, since the
    // dialog has not been shown yet.
    layout()->activate();
    // 194 is the least height; a longer text makes the window taller.
    resize(LARGEUR, std::max(194, minimumSizeHint().height()));
}

bool afficheAlerteResolutionEcran(QWidget *aOwner, const std::vector<zk::TMoniteur> &aMoniteurs, int aNumeroMoniteur,
                                  int aLargeurMinimale, int aHauteurMinimale)
{
    ZK_TRACE_ROUTINE("afficheAlerteResolutionEcran");
    const QString prg = QLatin1String(zk::buildinfo::nomProgramme);
    for (const zk::TMoniteur &m : aMoniteurs) {
        if (m.numero() != aNumeroMoniteur)
            continue;
        // The first monitor with the right number settles the answer; those after it are not
        // looked at.
        if (!alerteResolutionNecessaire(m, aLargeurMinimale, aHauteurMinimale))
            return false;
        TFormAlerteResolutionEcran form(aOwner, QStringLiteral("Utilisation de \"%1\"").arg(prg), m, prg,
                                        aLargeurMinimale, aHauteurMinimale);
        // Blocks until the dialog is closed. Its result is not used: true means that the alert was
        // shown, however it was closed.
        form.exec();
        return true;
    }
    return false;
}

} // namespace thrx
