/*
 * Builds the about box and runs it modally. The constructor first creates the form helper, whose
 * panels receive the rest, then an HTML panel filled with a list of fragments: name and version,
 * logo, slogan and credits. The opener keeps the dialog on the stack, records the opening, then
 * waits for it to close.
 */
#include "src/forms/Ecran36APropos.h"

#include "src/classes/ActionsCollector.h"
#include "src/classes/RoutinesWeb.h"
#include "src/classes/TitresFenetres.h"
#include "src/interface/IconesTheme.h"
#include "src/interface/RoutinesFormulaires.h"

#include "zk/BuildInfo.h"
#include "zk/src/FormatFrancais.h"
#include "zk/src/classes/TMonitoring.h"
#include "zk/src/gui/RoutinesShell.h"
#include "zk/src/gui/TFormHelper.h"
#include "zk/src/gui/THtPanel.h"
#include "zk/src/gui/THtPanelBuilder.h"

#include <QLabel>
#include <QVBoxLayout>

namespace thrx {

namespace {
// Lines of code of the program, as counted for the about box.
constexpr int NOMBRE_LIGNES_CODE = 963143;
} // namespace

TFormAProposDe::TFormAProposDe(QWidget *aOwner, const TCommandLine *aCommandLine) : QDialog(aOwner)
{
    ZK_TRACE_ROUTINE("TFormAProposDe.Create");
    setObjectName(QStringLiteral("Ecran36AProposDe"));
    const QString prg = QLatin1String(zk::buildinfo::nomProgramme);
    const QString site = renvoieRacineServiceWeb() + u'/';
    // The lambda captures prg and site by reference, so it must run before the constructor
    // returns.
    FHelper = creeFormHelperFermer(this, titreFenetre(76, aCommandLine, prg), QString(), [&](zk::TFormHelper &h) {
        h.widthValider = 150;
        h.urlAide = site;
        h.afficherURL = true;
        h.libelleURL = QStringLiteral("Visitez notre site");
        h.hintLabelURL = QStringLiteral("Tout savoir sur \"%1\"").arg(prg);
    });
    // The kit shows the site's link in a label of that name, when the dialog has one.
    auto *lien = new QLabel(FHelper->panneauDuBas());
    lien->setObjectName(FHelper->nameLabelURL);
    auto *disposition = new QVBoxLayout(FHelper->panneauPrincipal());
    disposition->setContentsMargins(15, 15, 15, 15);
    FPnlDescription = creePanneauHtml(FHelper->panneauPrincipal(), QStringLiteral("pnlDescription"));
    // Position 0 of this list is the image that IMG(0, 128, 128) asks for below; an image inserted
    // before it would change the logo.
    std::vector<QIcon> images{iconeProgramme(QStringLiteral("LOGO_PROGRAMME"))};
    FPnlDescription->setImages(std::move(images));
    FPnlDescription->setOuvreurLiens([](const QUrl &aLien) { zk::ouvreURL(aLien.toString()); });
    disposition->addWidget(FPnlDescription);
    // The stretch takes the spare height, so the panel stays at the top.
    disposition->addStretch(1);
    zk::THtPanelParametres p;
    p.AVERTISSEMENT = false;
    p.INFORMATION = false;
    p.iconeInformationAfficher = false;
    p.bodyAfficherBordure = false;
    p.largeurBoutons = 355;
    const auto centre = [](const QString &aContenu) { return zk::THtPanelBuilder::ENCADRE_CENTER(aContenu); };
    QStringList html;
    // Name and version are escaped because they are inserted into markup. Passing both to one arg
    // call also keeps a %2 inside the name from being replaced.
    html << centre(QStringLiteral("<b>%1 version %2</b>")
                       .arg(zk::THtml::echappe(prg), zk::THtml::echappe(QLatin1String(zk::buildinfo::versionTexte))));
    html << centre(zk::THtml::IMG(0, 128, 128));
    html << centre(zk::THtml::echappe(QStringLiteral("LE logiciel développé spécialement pour les CPE")));
    html << zk::THtml::hr();
    // The link is ready-made markup, so it is inserted without escaping; a click on it goes to the
    // handler set above.
    html << centre(QStringLiteral("Quasiment 4 ans de développement et %1 lignes de code écrites avec le merveilleux "
                                  "langage de programmation %2")
                       .arg(zk::formateEntier(NOMBRE_LIGNES_CODE),
                            zk::THtml::A(QStringLiteral("https://isocpp.org/"), QStringLiteral("C++"))));
    html << zk::THtml::hr();
    html << centre(QStringLiteral("Écrit en France avec <span style=\"color:#E74C3C\">&#9829;</span>"));
    zk::THtPanelBuilder::injecte(*FPnlDescription, p, html);
    FHelper->configurerAffichage();
    // Comes after configurerAffichage, so this size is the last one the constructor sets.
    resize(575, 466);
}

bool afficheEcran36AProposDe(QWidget *aOwner, TActionsCollector *aCollector, const TCommandLine *aCommandLine)
{
    ZK_TRACE_ROUTINE("afficheEcran36AProposDe");
    TFormAProposDe form(aOwner, aCommandLine);
    // The collector may be null: the box then opens without being recorded.
    if (aCollector)
        aCollector->actionOuvrirEcran36AProposDe();
    return form.exec() == QDialog::Accepted;
}

} // namespace thrx
