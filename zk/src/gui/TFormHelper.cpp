/*
 * Gives a dialog a main panel and a bottom panel with its buttons, reusing the widgets that
 * already bear the expected object names and creating the others. The constructor makes the
 * widgets, then applies the settings; a display setting changed later (colours, visibility,
 * border) needs another call of configurerAffichage, while confirmations and key settings are read
 * when the event comes. The button, Return and, without « Annuler », Escape all end in valider(),
 * which announces the request, checks the dates, asks for confirmation and closes. One event
 * filter handles keys, closing, resizing, showing, the greyed button and the link.
 */
#include "zk/src/gui/TFormHelper.h"

#include "zk/src/Configuration.h"
#include "zk/src/gui/ChampDate.h"
#include "zk/src/gui/Couleurs.h"
#include "zk/src/gui/DatesDuFormulaire.h"
#include "zk/src/gui/GardeMolette.h"
#include "zk/src/gui/RoutinesGUI.h"
#include "zk/src/gui/RoutinesShell.h"
#include "zk/src/gui/TGlyphes.h"

#include <QBoxLayout>
#include <QDialog>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace zk {

namespace {

// Set on a button once its click is connected, so that another pass of creeElementsManquants does
// not connect it twice and run its action twice per click.
constexpr const char *PROPRIETE_RELIE = "zkFormHelperRelie";

void colorie(QWidget *aPanneau, const QColor &aCouleur)
{
    if (!aPanneau)
        return;
    QPalette p = aPanneau->palette();
    p.setColor(QPalette::Window, aCouleur);
    aPanneau->setPalette(p);
    // A plain child widget does not paint its palette's Window colour unless it fills its
    // background.
    aPanneau->setAutoFillBackground(true);
}

bool estAffiche(const QWidget *aWidget, const QWidget *aForm)
{
    // isVisibleTo, not isVisible: before the dialog is shown isVisible is false for everything in
    // it, and the constructor already places the buttons according to which ones will show.
    return aWidget && aWidget->isVisibleTo(aForm);
}

constexpr int MARGE_PANNEAU_BAS = 10;
constexpr int ESPACE_BOUTONS = 5;

struct TLargeursBoutons
{
    int valider;
    int annuler;
};

// The widths of "Valider" and "Annuler" in a room of aPlace pixels: as set while they fit,
// else the room shared in proportion to them (a dialog scaled down to a small screen keeps
// both buttons inside its panel).
TLargeursBoutons largeursQuiTiennent(int aValider, int aAnnuler, bool aAvecAnnuler, int aPlace)
{
    const int espace = aAvecAnnuler ? ESPACE_BOUTONS : 0;
    const int total = aValider + (aAvecAnnuler ? aAnnuler : 0);
    // The total is also tested against zero because it divides below.
    if (total + espace <= aPlace || total <= 0)
        return {aValider, aAnnuler};
    const int disponible = std::max(0, aPlace - espace);
    // With widths 100 and 80 in a room of 95, 90 pixels remain after the space of 5: « Valider »
    // gets 90 * 100 / 180 = 50 and « Annuler » the remaining 40. Giving the second the remainder
    // loses no pixel to rounding; the 64-bit product cannot overflow.
    const int valider = static_cast<int>(static_cast<qint64>(disponible) * aValider / total);
    return {valider, aAvecAnnuler ? disponible - valider : aAnnuler};
}

// A button too narrow for its text beside the icon shows the icon alone rather than a cut text.
void montreLeTexteSIlTient(QToolButton *aBouton)
{
    // Put back before measuring: sizeHint() follows the style, so a button left with its icon
    // alone would seem to fit and never be judged on its text again.
    aBouton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    if (aBouton->width() < aBouton->sizeHint().width())
        aBouton->setToolButtonStyle(Qt::ToolButtonIconOnly);
}

} // namespace

// The helper is a child of the dialog and goes with it; aForm must not be null. The widgets have
// to exist before configurerAffichage, which uses three of the buttons without testing them.
TFormHelper::TFormHelper(QDialog *aForm, const QString &aCaption, const QString &aURL)
    : QObject(aForm), colorPanneauPrincipal(versQColor(COULEUR_PANNEAU_PRINCIPAL)),
      colorPanneauDuBas(versQColor(COULEUR_PANNEAU_BAS)), urlAide(aURL), libelleURL(aURL), FForm(aForm),
      FDates(new TDatesDuFormulaire(this)), FDemande([](const QString &t) { return demandeConfirmation(t); }),
      FOuvreurURL([](const QString &u) { ouvreURL(u); })
{
    installeGardeMolette();
    FForm->setWindowTitle(aCaption);
    FForm->installEventFilter(this);
    creeElementsManquants();
    configurerAffichage();
}

QWidget *TFormHelper::panneauPrincipal() const
{
    // Looked up by object name at each call, here and in the accessors below, so no pointer is
    // left dangling if a form replaces a widget. The result is null when no child has that name
    // and type.
    return FForm->findChild<QWidget *>(namePanneauPrincipal);
}
QWidget *TFormHelper::panneauDuBas() const
{
    return FForm->findChild<QWidget *>(namePanneauDuBas);
}
QToolButton *TFormHelper::boutonValider() const
{
    return FForm->findChild<QToolButton *>(nameValider);
}
QToolButton *TFormHelper::boutonAnnuler() const
{
    return FForm->findChild<QToolButton *>(nameAnnuler);
}
QToolButton *TFormHelper::boutonAide() const
{
    return FForm->findChild<QToolButton *>(nameAide);
}
QToolButton *TFormHelper::boutonDebug() const
{
    return FForm->findChild<QToolButton *>(nameDebug);
}
QLabel *TFormHelper::labelURL() const
{
    return FForm->findChild<QLabel *>(nameLabelURL);
}

void TFormHelper::creeElementsManquants()
{
    QWidget *principal = panneauPrincipal();
    QWidget *bas = panneauDuBas();
    if (!principal || !bas) {
        auto *disposition = qobject_cast<QBoxLayout *>(FForm->layout());
        // A layout is made only for a form that has none. In an existing box layout the new panels
        // go at the end; with another kind of layout they are created but not placed.
        if (!disposition && !FForm->layout()) {
            disposition = new QVBoxLayout(FForm);
            disposition->setContentsMargins(0, 0, 0, 0);
            disposition->setSpacing(0);
        }
        if (!principal) {
            principal = new QWidget(FForm);
            principal->setObjectName(namePanneauPrincipal);
            if (disposition)
                disposition->addWidget(principal, 1);
        }
        if (!bas) {
            bas = new QWidget(FForm);
            bas->setObjectName(namePanneauDuBas);
            if (disposition)
                disposition->addWidget(bas, 0);
        }
    }
    // The search covers the whole form, so a button drawn outside the bottom panel is reused too.
    // A new one is in no layout: disposePanneauBas sets its position.
    const auto bouton = [&](const QString &nom) {
        QToolButton *b = FForm->findChild<QToolButton *>(nom);
        if (!b) {
            b = new QToolButton(bas);
            b->setObjectName(nom);
        }
        return b;
    };
    QToolButton *valider = bouton(nameValider);
    QToolButton *annuler = bouton(nameAnnuler);
    QToolButton *aide = bouton(nameAide);
    // Has no action and is kept hidden, but disposePanneauBas does nothing unless all the buttons
    // exist.
    bouton(nameDebug);
    if (!valider->property(PROPRIETE_RELIE).toBool()) {
        valider->setProperty(PROPRIETE_RELIE, true);
        marqueConfirmation(valider);
        // A press on the greyed button says why, under each field.
        connect(this, &TFormHelper::validationDemandee, FDates, &TDatesDuFormulaire::confirme);
        connect(valider, &QToolButton::clicked, this, &TFormHelper::valider);
        // A press on the greyed button reaches only a filter.
        valider->installEventFilter(this);
    }
    if (!annuler->property(PROPRIETE_RELIE).toBool()) {
        annuler->setProperty(PROPRIETE_RELIE, true);
        connect(annuler, &QToolButton::clicked, this, &TFormHelper::annuler);
    }
    if (!aide->property(PROPRIETE_RELIE).toBool()) {
        aide->setProperty(PROPRIETE_RELIE, true);
        // urlAide is read at the click, so an address changed after construction is the one
        // opened.
        connect(aide, &QToolButton::clicked, this, [this] {
            if (FOuvreurURL)
                FOuvreurURL(urlAide);
        });
    }
    if (QLabel *lien = labelURL())
        lien->installEventFilter(this);
    // Installing the same filter again only moves it to the front, so this needs no mark as the
    // connections do.
    bas->installEventFilter(this);
}

// Places the bottom panel's widgets by hand, and runs again on each resize, so it must give the
// same result however often it is called. It uses the current visibility of the widgets: call it
// after changing that.
void TFormHelper::disposePanneauBas()
{
    QWidget *bas = panneauDuBas();
    QToolButton *valider = boutonValider();
    QToolButton *annuler = boutonAnnuler();
    QToolButton *aide = boutonAide();
    QToolButton *debug = boutonDebug();
    if (!bas || !valider || !annuler || !aide || !debug)
        return;

    const int g = TAILLE_GLYPHES;
    const struct
    {
        QToolButton *bouton;
        int glyphe;
        int largeur;
    } boutons[] = {{debug, glDebug, widthDebug},
                   {valider, glValider, widthValider},
                   {annuler, glAnnuler, widthAnnuler},
                   {aide, glAide, LARGEUR_BOUTON_AIDE}};

    bas->setFixedHeight(HAUTEUR_PANNEAU_BAS);
    const int y = (HAUTEUR_PANNEAU_BAS - HAUTEUR_BOUTONS) / 2;
    for (const auto &b : boutons) {
        b.bouton->setIcon(glypheLibrairie(b.glyphe));
        b.bouton->setIconSize(QSize(g, g));
        b.bouton->setAutoRaise(true);
        // Restores the text that montreLeTexteSIlTient may have removed in an earlier pass, so
        // that the size hints read below include it.
        b.bouton->setToolButtonStyle(b.bouton == aide ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextBesideIcon);
        b.bouton->setGeometry(b.bouton->x(), y, b.largeur, HAUTEUR_BOUTONS);
    }

    valider->setText(captionValider);
    annuler->setText(captionAnnuler);
    debug->setText(QStringLiteral("Debug"));
    aide->setText(QString());
    valider->setToolTip(afficherHintValider ? hintValider : QString());
    annuler->setToolTip(afficherHintAnnuler ? hintAnnuler : QString());
    aide->setToolTip(afficherHintAide ? hintAide : QString());

    aide->move(10, y);
    debug->move(estAffiche(aide, FForm) ? aide->x() + aide->width() + 5 : 10, y);

    // A dialog without "Annuler" must stay closable.
    if (!afficherBoutonAnnuler)
        valider->setEnabled(true);

    if (QLabel *lien = labelURL(); lien && afficherURL) {
        lien->setCursor(Qt::PointingHandCursor);
        lien->setText(libelleURL);
        QFont f = lien->font();
        f.setUnderline(true);
        lien->setFont(f);
        lien->setStyleSheet(QStringLiteral("color: %1;").arg(COULEUR_LIENS));
        // After the text and font are set: the link's width decides below where the buttons may
        // start.
        lien->adjustSize();
        lien->move(10, (HAUTEUR_PANNEAU_BAS - lien->height()) / 2);
        lien->setToolTip(hintLabelURL.trimmed());
    }

    // "Valider" and "Annuler" stand right of the help button or link, within the panel.
    int gauche = MARGE_PANNEAU_BAS;
    if (estAffiche(aide, FForm))
        gauche = aide->x() + aide->width() + ESPACE_BOUTONS;
    if (QLabel *lien = labelURL(); lien && afficherURL)
        gauche = std::max(gauche, lien->x() + lien->width() + ESPACE_BOUTONS);
    const int w = bas->width();
    // A caption longer than the set width widens its button while the panel has room for it.
    const int voulueValider = std::max(widthValider, valider->sizeHint().width());
    const int voulueAnnuler = std::max(widthAnnuler, annuler->sizeHint().width());
    const TLargeursBoutons largeurs =
        largeursQuiTiennent(voulueValider, voulueAnnuler, afficherBoutonAnnuler, w - MARGE_PANNEAU_BAS - gauche);
    // The widths must be final before the positions are computed and before montreLeTexteSIlTient
    // compares them with the text.
    valider->resize(largeurs.valider, HAUTEUR_BOUTONS);
    annuler->resize(largeurs.annuler, HAUTEUR_BOUTONS);
    // Centred, the space after "Valider" counts even without "Annuler".
    const int groupe = largeurs.valider + ESPACE_BOUTONS + (afficherBoutonAnnuler ? largeurs.annuler : 0);
    // With a panel of 400, both buttons 100 wide and nothing at the left, the group is 205:
    // centred, it starts at (400 - 205) / 2 = 97. On the right it starts at 400 - 10 - 205 = 185
    // and ends at 390. Without « Annuler » the group is 105, and the 5 given back puts « Valider »
    // at 290, ending at 390 too.
    int x = std::max(gauche, (w - groupe) / 2);
    if (positionBoutonsValiderEtAnnuler == TPositionBoutonsValiderAnnuler::tpbADroite)
        x = w - MARGE_PANNEAU_BAS - groupe + (afficherBoutonAnnuler ? 0 : ESPACE_BOUTONS);
    valider->move(x, y);
    annuler->move(x + largeurs.valider + ESPACE_BOUTONS, y);
    for (QToolButton *b : {valider, annuler})
        montreLeTexteSIlTient(b);
}

void TFormHelper::configurerAffichage()
{
    disposePanneauBas();
    // Opacity runs from 0 to 255 in the setting: 128 gives about 0.5. The divisor is a double, as
    // an integer division would give 0 below 255.
    FForm->setWindowOpacity(alphaBlend ? valeurAlphaBlend / 255.0 : 1.0);

    Qt::WindowFlags drapeaux = Qt::Dialog;
    if (!afficherBordure)
        drapeaux |= Qt::FramelessWindowHint;
    else if (retaillable)
        drapeaux |=
            Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint;
    else
        drapeaux |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint;
    // setWindowFlags hides the window, so it is called only for a real change, and a dialog that
    // was on screen is shown again.
    if (FForm->windowFlags() != drapeaux) {
        const bool visible = FForm->isVisible();
        FForm->setWindowFlags(drapeaux);
        if (visible)
            FForm->show();
    }
    if (retaillable) {
        // Both bounds are reset, which also releases a size fixed by an earlier showing. In the
        // other case the minimum is only ever raised, and the size is fixed when the dialog is
        // shown.
        FForm->setMinimumSize(largeurMinimale, hauteurMinimale);
        FForm->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    } else {
        FForm->setMinimumSize(std::max(largeurMinimale, FForm->minimumWidth()),
                              std::max(hauteurMinimale, FForm->minimumHeight()));
    }

    if (QWidget *bas = panneauDuBas())
        bas->setVisible(afficherPanneauBas);
    boutonAnnuler()->setVisible(afficherBoutonAnnuler);
    boutonValider()->setVisible(afficherBoutonValider);
    boutonDebug()->setVisible(false);
    // The help button and the link share the left end of the panel, so the link excludes the
    // button; a blank address hides it as well.
    boutonAide()->setVisible(afficherBoutonAide && !urlAide.trimmed().isEmpty() && !afficherURL);
    if (QLabel *lien = labelURL())
        lien->setVisible(afficherURL);
    // Greying is ignored when there is no « Annuler », the same rule as in disposePanneauBas;
    // otherwise the dialog would have no usable button.
    boutonValider()->setEnabled(!desactiverBoutonValider || !afficherBoutonAnnuler);
    colorie(panneauPrincipal(), colorPanneauPrincipal);
    colorie(panneauDuBas(), colorPanneauDuBas);
    // Second pass, now that the visibility is settled: the place of the group depends on whether
    // the help button, the link and « Annuler » show.
    disposePanneauBas();
}

bool TFormHelper::demande(const QString &aTexte)
{
    // Without a function to ask with, the answer is yes.
    return FDemande ? FDemande(aTexte) : true;
}

bool TFormHelper::validationAcceptee()
{
    // A custom message is asked even when confirmerAvantValider is false, and replaces the
    // standard question when it is true.
    const QString personnalise = messageConfirmationValiderPersonnalise.trimmed();
    if (!personnalise.isEmpty())
        return demande(personnalise);
    if (confirmerAvantValider)
        return demande(MESSAGE_CONFIRMER_VALIDER);
    return true;
}

bool TFormHelper::annulationAcceptee()
{
    // Without a visible « Annuler », cancelling is refused and annuler() leaves the dialog open.
    if (!estAffiche(boutonAnnuler(), FForm))
        return false;
    if (questionAvantAnnulation) {
        const QString question = questionAvantAnnulation();
        // An empty question means there is nothing to confirm. When this function is set,
        // confirmerAvantAnnuler is not consulted.
        return question.isEmpty() || demande(question);
    }
    return !confirmerAvantAnnuler || demande(MESSAGE_CONFIRMER_ANNULER);
}

void TFormHelper::ferme(int aResultat)
{
    // The dialog's owner frees it (liberationAutomatique only matters to a frame that
    // frees its own dialogs); a modal run ends with the result, a modeless dialog closes.
    FForm->done(aResultat);
}

void TFormHelper::valider()
{
    // Heard by the dates too (confirme): their reasons show, whatever the answer.
    emit validationDemandee();
    // Tested after the signal, so the reasons are already on screen when a refused date stops
    // here, and no confirmation is asked for a form that cannot close.
    if (!FDates->acceptees())
        return;
    if (validationAcceptee())
        ferme(QDialog::Accepted);
}

void TFormHelper::annuler()
{
    if (annulationAcceptee())
        ferme(QDialog::Rejected);
}

// Returning true keeps the event from its target; false lets normal handling go on.
bool TFormHelper::eventFilter(QObject *aObjet, QEvent *aEvenement)
{
    if (aObjet == FForm && aEvenement->type() == QEvent::KeyPress) {
        auto *touche = static_cast<QKeyEvent *>(aEvenement);
        const bool escape = touche->key() == Qt::Key_Escape;
        const bool retour = touche->key() == Qt::Key_Return || touche->key() == Qt::Key_Enter;
        QToolButton *valider = boutonValider();
        QToolButton *annuler = boutonAnnuler();
        const bool validerActif = estAffiche(valider, FForm) && valider->isEnabled();
        if (escape) {
            // Escape never closes the dialog behind the frame's back.
            if (escapeActive) {
                if (estAffiche(annuler, FForm) && annuler->isEnabled())
                    this->annuler();
                else if (!estAffiche(annuler, FForm) && validerActif)
                    this->valider();
            }
            // Consumed even when escapeActive is false, because QDialog would otherwise reject
            // itself on Escape.
            return true;
        }
        if (retour && returnActive && validerActif) {
            this->valider();
            // Consumed so that QDialog does not also press its default button for the same key.
            return true;
        }
        // « Valider » is shown but greyed here: Return has the same effect as a press on it,
        // showing the reasons without closing.
        if (retour && returnActive && estAffiche(valider, FForm))
            emit validationDemandee();
        return false;
    }
    // The close box drops what the dialog holds as « Annuler » does: asked the same. A dialog closed
    // by the program (reject, done) is not asked.
    if (aObjet == FForm && aEvenement->type() == QEvent::Close && questionAvantAnnulation && FForm->isVisible()) {
        const QString question = questionAvantAnnulation();
        if (question.isEmpty() || demande(question))
            return false;
        // Both steps are needed: a close event starts out accepted, so it must be ignored for the
        // window to stay, and returning true keeps QDialog's own handler from rejecting the
        // dialog.
        aEvenement->ignore();
        return true;
    }
    if (aObjet == FForm && aEvenement->type() == QEvent::Resize) {
        disposePanneauBas();
        if (onEvenementResize)
            onEvenementResize();
        return false;
    }
    if (aObjet == FForm && aEvenement->type() == QEvent::Show) {
        // Before the dialog centres itself: a dialog drawn for a large screen fits a small one,
        // its long content scrolling, rather than running off it; one of a fixed size too,
        // when its screen is smaller than it.
        if (FForm->minimumSize() != FForm->maximumSize() || !tientSurSonEcran(*FForm))
            ajusteALEcran(FForm);
        // After ajusteALEcran, so that the size fixed is the one adapted to the screen.
        if (!retaillable && afficherBordure)
            FForm->setFixedSize(FForm->size());
        return false;
    }
    // Compared by name: a lookup here could run while the dialog deletes its children.
    if (aObjet != FForm && aEvenement->type() == QEvent::Resize && aObjet->objectName() == namePanneauDuBas) {
        // The buttons follow the panel's width, and no layout moves them when it changes.
        disposePanneauBas();
        return false;
    }
    if (aObjet != FForm && aEvenement->type() == QEvent::MouseButtonPress && aObjet->objectName() == nameValider &&
        !static_cast<QWidget *>(aObjet)->isEnabled()) {
        emit validationDemandee();
        return false;
    }
    if (aObjet != FForm && aEvenement->type() == QEvent::MouseButtonRelease && afficherURL &&
        aObjet->objectName() == nameLabelURL) {
        // Opens urlAide; libelleURL is only the text shown.
        if (FOuvreurURL)
            FOuvreurURL(urlAide);
        return true;
    }
    return QObject::eventFilter(aObjet, aEvenement);
}

} // namespace zk
