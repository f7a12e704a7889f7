/*
 * Asks for the start-up password and lets the user validate once a supplied check accepts what was
 * typed. A change of the text disables Valider and restarts a short timer; when the timer fires,
 * gererGUI() runs the check and sets the button from its answer. The dialog knows nothing of the
 * user's record: the opener passes the check as a function and turns the dialog's result into true
 * or false.
 */
#include "src/forms/Ecran26SaisirMotDePasseDemarrage.h"

#include "src/classes/ActionsCollector.h"
#include "src/classes/RoutinesWeb.h"
#include "src/classes/TitresFenetres.h"
#include "src/classes/readWrite/Utilisateur.h"
#include "src/interface/RoutinesFormulaires.h"

#include "zk/BuildInfo.h"
#include "zk/src/classes/TMonitoring.h"
#include "zk/src/gui/RoutinesShell.h"
#include "zk/src/gui/TFormHelper.h"
#include "zk/src/gui/THtPanel.h"
#include "zk/src/gui/THtPanelBuilder.h"

#include <QLineEdit>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace thrx {

namespace {
// Hashing a try takes a moment: only once typing pauses.
constexpr int ATTENTE_VERIFICATION_MS = 150;
const QString PAGE_MOT_DE_PASSE_OUBLIE = QStringLiteral("15_02_mot_de_passe_demarrage_oublie.php");
} // namespace

// aVerifie is kept and called again after each pause in typing, as well as once during
// construction, so whatever it captures by reference must outlive the dialog.
TFormSaisieMotDePasseDemarrage::TFormSaisieMotDePasseDemarrage(QWidget *aOwner,
                                                               std::function<bool(const QString &)> aVerifie,
                                                               const TCommandLine *aCommandLine)
    : QDialog(aOwner), FVerifie(std::move(aVerifie))
{
    ZK_TRACE_ROUTINE("TFormSaisieMotDePasseDemarrage.Create");
    setObjectName(QStringLiteral("Ecran26SaisirMotDePasseDemarrage"));
    // The namespace is needed inside the lambda: a bare ouvreURL would name the member being
    // assigned here.
    ouvreURL = [](const QString &aURL) { zk::ouvreURL(aURL); };
    const QString prg = QLatin1String(zk::buildinfo::nomProgramme);
    FHelper = creeFormHelper(this, titreFenetre(64, aCommandLine), QString());
    FHelper->afficherBoutonAide = false;
    FHelper->hintValider = QStringLiteral("Valider la saisie du mot de passe et démarrer \"%1\"").arg(prg);
    FHelper->hintAnnuler =
        QStringLiteral("Annuler la saisie du mot de passe et stopper le démarrage de \"%1\"").arg(prg);
    FHelper->positionBoutonsValiderEtAnnuler = zk::TPositionBoutonsValiderAnnuler::tpbAuCentre;

    auto *disposition = new QVBoxLayout(FHelper->panneauPrincipal());
    disposition->setContentsMargins(15, 15, 15, 15);
    FPnlDescription = creePanneauHtml(FHelper->panneauPrincipal(), QStringLiteral("pnlDescription"));
    disposition->addWidget(FPnlDescription);
    zk::THtPanelParametres p = parametresPanneauDescription();
    // The open padlock has no glyph in the fonts installed here: the information icon.
    p.bodyAfficherBordure = false;
    p.A = true;
    const QString url = renvoieURLPageAide(PAGE_MOT_DE_PASSE_OUBLIE);
    // Each arg() applies to the literal just before it, not to the whole sum: %1 is the program's
    // name in the first sentence and the link in the last. The name is escaped because it is
    // inserted into HTML.
    const QString html =
        QStringLiteral("L'accès à &quot;%1&quot; est protégé par un mot de passe que<br>vous devez saisir ci-dessous.")
            .arg(zk::THtml::echappe(prg)) +
        QStringLiteral("<br><br><br><br>") +
        zk::THtml::echappe(
            QStringLiteral("Le bouton \"Valider\" sera réactivé uniquement si le mot de passe saisi est correct.")) +
        QStringLiteral("<br><br>") + zk::THtml::hr() + QStringLiteral("<br>") +
        QStringLiteral("Si vous avez oublié votre mot de passe, vous pouvez consulter %1 afin de suivre les "
                       "instructions pour réinitialiser votre mot de passe.")
            .arg(zk::THtml::A(url, QStringLiteral("cette page"),
                              QStringLiteral("Une connexion à Internet est nécessaire")));
    zk::THtPanelBuilder::injecte(*FPnlDescription, p, html);
    // The member is read at the moment of the click, so an opener assigned after construction is
    // used, and an empty one makes the link do nothing.
    FPnlDescription->setOuvreurLiens([this](const QUrl &aLien) {
        if (ouvreURL)
            ouvreURL(aLien.toString());
    });

    // Created without a parent; adding it to the layout below hands it to the main panel, which
    // then owns it.
    FEdtMotDePasse = new QLineEdit;
    FEdtMotDePasse->setObjectName(QStringLiteral("edtMotDePasse"));
    FEdtMotDePasse->setMaxLength(LONGUEUR_MAXIMALE_MOT_DE_PASSE);
    FEdtMotDePasse->setEchoMode(QLineEdit::Password);
    FEdtMotDePasse->setPlaceholderText(QStringLiteral("%1 caractères maximum").arg(LONGUEUR_MAXIMALE_MOT_DE_PASSE));
    disposition->addSpacing(10);
    disposition->addWidget(FEdtMotDePasse);
    disposition->addStretch(1);

    FAttente = new QTimer(this);
    // Starting a running timer again restarts its delay. Keys typed at 0, 100 and 200 ms thus
    // cause one check, at about 350 ms.
    FAttente->setSingleShot(true);
    FAttente->setInterval(ATTENTE_VERIFICATION_MS);
    connect(FAttente, &QTimer::timeout, this, &TFormSaisieMotDePasseDemarrage::gererGUI);
    connect(FEdtMotDePasse, &QLineEdit::textChanged, this, [this] {
        // The last verdict was for the previous text. Without this line Valider could stay enabled
        // during the wait for a password not yet checked.
        FHelper->boutonValider()->setEnabled(false);
        FAttente->start();
    });
    FHelper->configurerAffichage();
    // Sets the first state without waiting for the timer. When no password is defined, the
    // opener's check accepts the empty field and Valider is enabled at once.
    gererGUI();
    constexpr int LARGEUR = 600;
    // Wraps the text at the width the panel will really have before the height is read below: 600
    // less the two side margins of 15, less the frame on both sides. A frame of 1 gives 568.
    FPnlDescription->document()->setTextWidth(LARGEUR - 30 - 2 * FPnlDescription->frameWidth());
    layout()->activate();
    resize(LARGEUR, std::max(minimumSizeHint().height(), 420));
    FEdtMotDePasse->setFocus();
}

// Stopping the timer first keeps a direct call from being followed by a second check of the same
// text. With no check supplied, Valider stays disabled.
void TFormSaisieMotDePasseDemarrage::gererGUI()
{
    FAttente->stop();
    FHelper->boutonValider()->setEnabled(FVerifie && FVerifie(FEdtMotDePasse->text()));
}

bool afficheEcran26SaisirMotDePasseDemarrage(QWidget *aOwner, TActionsCollector *aCollector,
                                             const TUtilisateur &aUtilisateur, const TCommandLine *aCommandLine)
{
    ZK_TRACE_ROUTINE("afficheEcran26SaisirMotDePasseDemarrage");
    // Character for character: nothing trimmed, case counts (an empty password takes only "").
    TFormSaisieMotDePasseDemarrage form(
        aOwner,
        [&aUtilisateur](const QString &aSaisie) {
            // verifieMotDePasse() is consulted when a password exists; otherwise the comparison is
            // made here, without it.
            return aUtilisateur.motDePasseDefini() ? aUtilisateur.verifieMotDePasse(aSaisie) : aSaisie.isEmpty();
        },
        aCommandLine);
    constexpr int ACTION_AFFICHER_ECRAN26 = 207;
    if (aCollector)
        aCollector->collectActionPublique(ACTION_AFFICHER_ECRAN26, QString());
    // Any result other than acceptance gives false, and it is up to the caller to act on it.
    return form.exec() == QDialog::Accepted;
}

} // namespace thrx
