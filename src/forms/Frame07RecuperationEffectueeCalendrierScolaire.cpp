/*
 * Shows a message saying that the calendar of the given school year was created from official
 * data, with a button that hides the frame. The constructor does the whole job: it builds one HTML
 * panel, fills it, sizes and centres the frame, then shows it.
 */
#include "src/forms/Frame07RecuperationEffectueeCalendrierScolaire.h"

#include "src/classes/readWrite/AnneeScolaire.h"
#include "src/interface/IconesTheme.h"
#include "src/interface/RoutinesFormulaires.h"

#include "zk/src/gui/RoutinesGUI.h"
#include "zk/src/gui/THtPanelBuilder.h"

#include <QVBoxLayout>

namespace thrx {

TFrameRecuperationEffectueeCalendrierScolaire::TFrameRecuperationEffectueeCalendrierScolaire(QWidget *aParent,
                                                                                             int aAnneeScolaire)
    : QWidget(aParent)
{
    setObjectName(QStringLiteral("FrameRecuperationEffectueeCalendrierScolaire"));
    auto *disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(0, 0, 0, 0);
    pnlDescription = creePanneauHtml(this, QStringLiteral("pnlDescription"));
    pnlDescription->setImages(imagesListe(TListeImages::tliHtPanels));
    disposition->addWidget(pnlDescription);
    setFixedWidth(471);

    const zk::THtPanelParametres p = parametresPanneauBoutons(350);
    QStringList html;
    // The year's text is escaped because it is inserted into HTML.
    html << QStringLiteral("Le calendrier scolaire de l'année %1 a été<br>automatiquement créé à partir des données "
                           "officielles<br>fournies par l'Éducation nationale.")
                .arg(zk::THtml::echappe(TAnneeScolaire::chaine(aAnneeScolaire)));
    html << QStringLiteral("<br><br>");
    html << zk::THtPanelBuilder::ajouteBouton(
        *pnlDescription, QStringLiteral("btn1"), 4, QStringLiteral("Masquer ce message et voir le calendrier"),
        QStringLiteral("Masquer ce message"), QStringLiteral("CallbackMasquerMessage"),
        [this] { CallbackMasquerMessage(); }, zk::TConteneurBoutons::avec, false);
    zk::THtPanelBuilder::injecte(*pnlDescription, p, html);
    // Comes after the content is injected, since the height depends on it, and before the
    // centring, which depends on the height.
    adjustSize();
    garderCentreDansParent(this);
    // A child widget added to a parent that is already visible stays hidden until it is shown
    // explicitly.
    show();
}

// Does nothing for a frame without a parent.
void TFrameRecuperationEffectueeCalendrierScolaire::recentrer()
{
    if (parentWidget())
        zk::centreDans(this, parentWidget());
}

} // namespace thrx
