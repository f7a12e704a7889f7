/*
 * Shows the start-up tips in a modal dialog that steps through them one at a time. The entry
 * function notes the current settings, builds the form and runs it; the constructor works out the
 * opening tip and displays it once the widgets exist. Every navigation button goes through the
 * same display method, which keeps the current number, fills the panel and refreshes the buttons.
 * On closing, that number and, when the box was offered, its answer go into the caller's settings
 * object, which is held by reference, so the entry function can then report a change.
 */
#include "src/forms/Ecran30ConseilsDeDemarrage.h"

#include "src/classes/ActionsCollector.h"
#include "src/classes/ConseilsDemarrage.h"
#include "src/classes/TitresFenetres.h"
#include "src/classes/parametres/ParametresApplicationDemarrage.h"
#include "src/interface/IconesTheme.h"
#include "src/interface/RoutinesFormulaires.h"

#include "zk/src/classes/TMonitoring.h"
#include "zk/src/gui/TFormHelper.h"
#include "zk/src/gui/THtPanel.h"
#include "zk/src/gui/THtPanelBuilder.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

namespace thrx {

// aParametres must outlive the form: the opening tip is worked out from its stored number here,
// and done() writes back to it.
TFormConseilsDeDemarrage::TFormConseilsDeDemarrage(QWidget *aOwner, TParametresApplicationDemarrage &aParametres,
                                                   TCaseNePlusAfficher aCaseNePlusAfficher, TConseilAffiche aConseil,
                                                   const TCommandLine *aCommandLine)
    : QDialog(aOwner), FParametres(aParametres),
      FAfficherCheckbox(aCaseNePlusAfficher == TCaseNePlusAfficher::affichee),
      FNumeroConseilInitial(premierConseilAffiche(aParametres.numeroDernierConseilAffiche(),
                                                  aConseil == TConseilAffiche::suivant)),
      FConseils(textesConseils([](TImageConseil aImage) { return zk::THtml::IMG(static_cast<int>(aImage), 32, 32); }))
{
    ZK_TRACE_ROUTINE("TFormConseilsDeDemarrage.Create");
    setObjectName(QStringLiteral("Ecran30ConseilsDeDemarrage"));
    FHelper =
        creeFormHelperFermer(this, titreFenetre(65, aCommandLine), QString(), [this](zk::TFormHelper &h) {
            // The check box takes the left of the bottom panel, so the buttons go right when it is
            // shown and to the centre otherwise. FAfficherCheckbox can be read here because the
            // initialiser list has already set it.
            h.positionBoutonsValiderEtAnnuler = FAfficherCheckbox ? zk::TPositionBoutonsValiderAnnuler::tpbADroite
                                                                  : zk::TPositionBoutonsValiderAnnuler::tpbAuCentre;
        });
    auto *disposition = new QHBoxLayout(FHelper->panneauPrincipal());
    disposition->setContentsMargins(10, 10, 10, 10);
    FPnlConseils = creePanneauHtml(FHelper->panneauPrincipal(), QStringLiteral("pnlConseils"));
    FPnlConseils->setImages(imagesListe(TListeImages::tliConseils));
    disposition->addWidget(FPnlConseils, 1);
    auto *boutons = new QVBoxLayout;
    disposition->addLayout(boutons);
    FBtnPremier = creeBoutonPlat(FHelper->panneauPrincipal(), "btnPremier", "go-first", "|<", "Premier");
    FBtnPrecedent = creeBoutonPlat(FHelper->panneauPrincipal(), "btnPrecedent", "go-previous", "<", "Précédent");
    FBtnSuivant = creeBoutonPlat(FHelper->panneauPrincipal(), "btnSuivant", "go-next", ">", "Suivant");
    FBtnDernier = creeBoutonPlat(FHelper->panneauPrincipal(), "btnDernier", "go-last", ">|", "Dernier");
    for (QToolButton *b : {FBtnPremier, FBtnPrecedent, FBtnSuivant, FBtnDernier}) {
        b->setFixedSize(46, 46);
        boutons->addWidget(b);
    }
    boutons->addStretch(1);
    // The handlers read FNumeroConseilAffiche at click time, so each step starts from the tip then
    // on screen.
    connect(FBtnPremier, &QToolButton::clicked, this, [this] { afficheConseil(0); });
    connect(FBtnPrecedent, &QToolButton::clicked, this, [this] { afficheConseil(FNumeroConseilAffiche - 1); });
    connect(FBtnSuivant, &QToolButton::clicked, this, [this] { afficheConseil(FNumeroConseilAffiche + 1); });
    connect(FBtnDernier, &QToolButton::clicked, this,
            [this] { afficheConseil(static_cast<int>(FConseils.size()) - 1); });

    // Built even when it stays hidden, so cbNePlusAfficher() returns a real widget in both modes.
    FCbNePlusAfficher = new QCheckBox(QStringLiteral(" Ne pas afficher au démarrage"), FHelper->panneauDuBas());
    FCbNePlusAfficher->setObjectName(QStringLiteral("cbNePlusAfficherConseilsAuDemarrage"));
    FCbNePlusAfficher->setToolTip(
        QStringLiteral("Vous pourrez modifier ce choix plus tard dans les paramètres de l'application"));
    FCbNePlusAfficher->move(15, 12);
    FCbNePlusAfficher->adjustSize();
    FCbNePlusAfficher->setVisible(FAfficherCheckbox);
    // Must follow the creation of the panel and the four buttons, because afficheConseil uses them
    // all.
    afficheConseil(FNumeroConseilInitial);
    FHelper->configurerAffichage();
    resize(709, 393);
}

void TFormConseilsDeDemarrage::afficheConseil(int aNumero)
{
    // What is kept is the number conseilValide returns, not the one asked for; the lookup, the
    // buttons and done() all rely on it.
    FNumeroConseilAffiche = conseilValide(aNumero);
    zk::THtPanelParametres p;
    p.iconeInformation = zk::TIconeHtPanel::tiaAmpoule;
    p.iconeInformationCouleur = QStringLiteral("#3498DB");
    p.bodyAfficherBordure = false;
    p.boutons = false;
    p.A = false;
    p.AVERTISSEMENT = false;
    p.IMG = true;
    zk::THtPanelBuilder::injecte(*FPnlConseils, p, FConseils.at(FNumeroConseilAffiche), zk::THtmlPrecedent::efface);
    // With 10 tips dernier is 9: tip 0 disables first and previous, tip 9 disables next and last.
    // With a single tip dernier is 0 and all four are disabled.
    const int dernier = static_cast<int>(FConseils.size()) - 1;
    FBtnPremier->setEnabled(FNumeroConseilAffiche > 0);
    FBtnPrecedent->setEnabled(FNumeroConseilAffiche > 0);
    FBtnSuivant->setEnabled(FNumeroConseilAffiche < dernier);
    FBtnDernier->setEnabled(FNumeroConseilAffiche < dernier);
}

// In Qt, accept(), reject() and closing the window all end here, so the last tip seen is recorded
// however the user leaves.
void TFormConseilsDeDemarrage::done(int aResultat)
{
    // A hidden box is unchecked; reading it would switch the tips back on without the user having
    // been asked.
    if (FAfficherCheckbox)
        FParametres.setAfficherConseils(!FCbNePlusAfficher->isChecked());
    FParametres.setNumeroDernierConseilAffiche(FNumeroConseilAffiche);
    QDialog::done(aResultat);
}

bool afficheEcran30ConseilsDeDemarrage(QWidget *aOwner, TActionsCollector *aCollector,
                                       TParametresApplicationDemarrage &aParametres,
                                       TCaseNePlusAfficher aCaseNePlusAfficher, TConseilAffiche aConseil,
                                       const TCommandLine *aCommandLine, bool &aChange)
{
    ZK_TRACE_ROUTINE("afficheEcran30ConseilsDeDemarrage");
    // Both values are read before the form runs, since done() modifies this same object during
    // exec().
    const bool avant = aParametres.afficherBoiteDeDialogueConseilsUtilisation();
    const int dernierAvant = aParametres.numeroDernierConseilAffiche();
    TFormConseilsDeDemarrage form(aOwner, aParametres, aCaseNePlusAfficher, aConseil, aCommandLine);
    if (aCollector)
        aCollector->actionOuvrirEcran30ConseilsDemarrage();
    const bool ok = form.exec() == QDialog::Accepted;
    // Compared with the tip recorded before, not with the first one shown: at start-up that is
    // already the next one, and the next start must show the one after.
    aChange =
        aParametres.afficherConseils() != avant || aParametres.numeroDernierConseilAffiche() != dernierAvant;
    return ok;
}

} // namespace thrx
