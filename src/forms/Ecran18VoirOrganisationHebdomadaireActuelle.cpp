/*
 * Builds a small read-only dialog that renders a school year's week organisation as HTML, followed
 * by a notice and one button that writes the organisation to a file. The constructor does nearly
 * everything: it assembles a list of HTML fragments, injects them into the panel, then derives the
 * window's height from the laid-out text. A click on the button reaches callbackHote, which hands
 * the organisation and the file chooser to the shared save routine. The organisation is held by
 * reference, so the school year must outlive the dialog.
 */
#include "src/forms/Ecran18VoirOrganisationHebdomadaireActuelle.h"

#include "src/classes/ActionsCollector.h"
#include "src/classes/TitresFenetres.h"
#include "src/classes/readWrite/AnneeScolaire.h"
#include "src/classes/readWrite/OrganisationSemaine.h"
#include "src/interface/IconesTheme.h"
#include "src/interface/RoutinesFormulaires.h"

#include "zk/BuildInfo.h"
#include "zk/src/classes/TMonitoring.h"
#include "zk/src/gui/TFormHelper.h"
#include "zk/src/gui/THtPanelBuilder.h"

#include <QToolButton>
#include <QVBoxLayout>

namespace thrx {

// FChoixASauver is given a default chooser here, but it is not called before the button is
// clicked, so setChoixFichier can still replace it after construction.
TFormVoirOrganisationHebdomadaireActuelle::TFormVoirOrganisationHebdomadaireActuelle(
    QWidget *aOwner, const TAnneeScolaire &aAnneeScolaire, TActionsCollector &aCollector,
    const TCommandLine *aCommandLine)
    : QDialog(aOwner), FOrganisationHebdomadaire(aAnneeScolaire.organisationHebdomadaire()), FCollector(aCollector),
      FChoixASauver([this] { return choisitFichierOrganisationASauver(this); })
{
    ZK_TRACE_ROUTINE("TFormVoirOrganisationHebdomadaireActuelle.Create");
    setObjectName(QStringLiteral("Ecran18VoirOrganisationHebdomadaireActuelle"));
    FHelper = creeFormHelperFermer(this, titreFenetre(27, aCommandLine, aAnneeScolaire.chaine()),
                                   QStringLiteral("Fermer cette fenêtre"));

    auto *disposition = new QVBoxLayout(FHelper->panneauPrincipal());
    disposition->setContentsMargins(15, 15, 15, 15); // MARGE
    pnlDescription = creePanneauHtml(FHelper->panneauPrincipal(), QStringLiteral("pnlDescription"));
    pnlDescription->setImages(imagesListe(TListeImages::tliFormulaires));
    disposition->addWidget(pnlDescription);
    disposition->addStretch(1);

    zk::THtPanelParametres p = parametresPanneauBoutons(350);
    p.IMG = true;
    p.INFORMATION = true;
    p.alerteDanger = true;
    // The fragments are shown in the order in which they are added: organisation, blank line,
    // notice, button. They must all be in the list before injecte is called.
    QStringList html = FOrganisationHebdomadaire.toHTML();
    html << QStringLiteral("<br>");
    // The two sentences are escaped separately so that the line break between them stays a tag.
    // The program's name is inserted before escaping, so it is escaped too.
    html << zk::THtPanelBuilder::ENCADRE_DIV(
        zk::THtml::echappe(QStringLiteral("Vous avez défini cette organisation hebdomadaire à l'étape n°2 de "
                                          "l'Assistant de démarrage.")) +
            QStringLiteral("<br>") +
            zk::THtml::echappe(QStringLiteral("Dans la version actuelle de \"%1\", il n'est pas possible de la "
                                              "modifier une fois l'année scolaire commencée.")
                                   .arg(QLatin1String(zk::buildinfo::nomProgramme))),
        QStringLiteral("a--") + zk::nomClasseAlerte(zk::TAlertes::taDanger));
    html << zk::THtPanelBuilder::ajouteBouton(
        *pnlDescription, QStringLiteral("btn1"), 5, QStringLiteral("Sauver cette organisation hebdomadaire"),
        QStringLiteral("Pour la conserver dans un fichier réutilisable"), QStringLiteral("callbackHote"),
        [this] {
            executeAvecGarde("TFormVoirOrganisationHebdomadaireActuelle.callbackHote", [this] { callbackHote(); });
        },
        zk::TConteneurBoutons::avec, false);
    zk::THtPanelBuilder::injecte(*pnlDescription, p, html, TOrganisationSemaine::CSS());
    // The panel takes the height of its text laid out at the window's width, the window
    // the height of the panel and the bottom panel.
    constexpr int LARGEUR = 626;
    constexpr int MARGE = 15;
    // The margin is counted on both sides, as in setContentsMargins(15, 15, 15, 15) above: 626 - 2
    // * 15 leaves 596 pixels, less the two frame borders. MARGE and those margins must change
    // together, or the text wraps at another width than the one measured.
    pnlDescription->document()->setTextWidth(LARGEUR - 2 * MARGE - 2 * pnlDescription->frameWidth());
    // The layout is recomputed before minimumSizeHint is read; otherwise the height could be that
    // of the panel before its text was laid out.
    layout()->activate();
    resize(LARGEUR, minimumSizeHint().height());
}

void TFormVoirOrganisationHebdomadaireActuelle::callbackHote()
{
    sauveOrganisationHebdomadaireDansFichier(FCollector, FChoixASauver, FOrganisationHebdomadaire);
}

bool afficheEcran18VoirOrganisationHebdomadaireActuelle(QWidget *aOwner, const TAnneeScolaire &aAnneeScolaire,
                                                        TActionsCollector &aCollector, const TCommandLine *aCommandLine)
{
    ZK_TRACE_ROUTINE("afficheEcran18VoirOrganisationHebdomadaireActuelle");
    TFormVoirOrganisationHebdomadaireActuelle form(aOwner, aAnneeScolaire, aCollector, aCommandLine);
    aCollector.actionOuvrirEcran18VoirOrganisationHebdomadaireActuelle();
    return form.exec() == QDialog::Accepted;
}

} // namespace thrx
