/*
 * Gathers the helpers that dialogs and the main window are built with: guarded execution of
 * handlers, ready-made button kits and HTML panel settings, panels kept centred in their parent,
 * and the red lines that say why a field is refused. The centring works through an event filter
 * owned by the panel, which reacts to resizes of the panel and of its parent. A refusal line
 * carries its state in dynamic properties: relieRaisonRefus makes it wait, afficheRaisonRefus
 * stores its text, and an edit or a press on the validation button reveals it.
 */
#include "src/interface/RoutinesFormulaires.h"
#include "src/interface/IconesTheme.h"
#include <QToolButton>

#include "zk/src/Exception.h"
#include "zk/src/FormatFrancais.h"
#include "zk/src/classes/TMonitoring.h"
#include "zk/src/gui/RoutinesGUI.h"
#include "zk/src/gui/TFormHelper.h"
#include "zk/src/gui/THtPanel.h"
#include "zk/src/gui/THtPanelBuilder.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QResizeEvent>
#include <QSpinBox>

#include <QFont>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace thrx {

namespace {

// Watches a panel and its parent and centres the one in the other after each resize. As a child of
// the panel it is destroyed with it, and Qt then drops its filters, so FPanneau and whatever
// FAjuste captures of the panel are not used after its end.
class TCentreur : public QObject
{
public:
    // aAjuste, when given, fits the panel to its parent's new size before it is centred.
    explicit TCentreur(QWidget *aPanneau, std::function<void()> aAjuste = {})
        : QObject(aPanneau), FPanneau(aPanneau), FAjuste(std::move(aAjuste))
    {
    }

protected:
    bool eventFilter(QObject *aObjet, QEvent *aEvenement) override
    {
        // A panel laid out by its own layout and outside its parent's takes its layout's size
        // itself (its HTML panels only know their height once laid out).
        if (aEvenement->type() == QEvent::LayoutRequest && aObjet == FPanneau && FPanneau->layout())
            FPanneau->adjustSize();
        // Fitting comes before centring, as the position depends on the new size. It follows the
        // parent's resizes only: if it also ran on the panel's, each fit could set off another.
        if (aEvenement->type() == QEvent::Resize && aObjet == FPanneau->parentWidget() && FAjuste)
            FAjuste();
        if (aEvenement->type() == QEvent::Resize && (aObjet == FPanneau || aObjet == FPanneau->parentWidget()))
            zk::centreDans(FPanneau, FPanneau->parentWidget());
        // The base class lets the event through, so both widgets still handle it themselves.
        return QObject::eventFilter(aObjet, aEvenement);
    }

private:
    QWidget *FPanneau;
    std::function<void()> FAjuste;
};

// Does nothing for a null panel or one without a parent, so the panel must have its parent before
// this call.
void installeCentreur(QWidget *aPanneau, std::function<void()> aAjuste)
{
    QWidget *parent = aPanneau ? aPanneau->parentWidget() : nullptr;
    if (!parent)
        return;
    auto *centreur = new TCentreur(aPanneau, aAjuste);
    aPanneau->installEventFilter(centreur);
    parent->installEventFilter(centreur);
    // Run once by hand, as the parent may already have its size and send no resize event.
    if (aAjuste)
        aAjuste();
    zk::centreDans(aPanneau, parent);
}

// Main thread only, as the guard.
TArretSurException &arretSurException()
{
    // Starts empty, which means that errors go to a message box until fixeArretSurException gives
    // a function.
    static TArretSurException arret;
    return arret;
}

} // namespace

// Runs aRoutine and turns whatever it throws into a traced message, so that no exception of the
// routine goes back into Qt's event loop. Returns true only when the routine ran to its end.
bool executeAvecGarde(const char *aNomRoutine, const std::function<void()> &aRoutine)
{
    QString message;
    try {
        aRoutine();
        // A return inside the routine also leads here; only an exception counts as a failure.
        return true;
    } catch (const zk::Exception &e) {
        message = e.message();
    } catch (const std::exception &e) {
        message = QString::fromUtf8(e.what());
    } catch (...) {
        message = QStringLiteral("Une erreur inattendue s'est produite.");
    }
    ZK_TRACE(QStringLiteral("%1 : exception \"%2\"").arg(QLatin1String(aNomRoutine), message));
    if (arretSurException()) {
        const QString nom = QLatin1String(aNomRoutine);
        // The part before the first dot is passed on: "TFenetre.clic" gives "TFenetre". Without a
        // dot, indexOf gives -1 and left(-1) keeps the whole name.
        arretSurException()(message, nom.left(nom.indexOf(QLatin1Char('.'))));
    } else {
        zk::afficheErreur(message);
    }
    return false;
}

void fixeArretSurException(TArretSurException aArret)
{
    // An empty function brings the message box back.
    arretSurException() = std::move(aArret);
}

QLabel *creePastille(int aNumero, const QColor &aCouleur, QWidget *aParent)
{
    auto *pastille = new QLabel(aParent);
    const qreal ratio = aParent ? aParent->devicePixelRatioF() : 1.0;
    // The image is allocated in device pixels but drawn in logical ones: at a ratio of 2 it has
    // twice the side, and the drawing below keeps the same coordinates.
    QPixmap image(QSize(TAILLE_PASTILLE, TAILLE_PASTILLE) * ratio);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(aCouleur);
        // The half pixel on each side keeps the smoothed edge inside the image.
        p.drawEllipse(QRectF(0.5, 0.5, TAILLE_PASTILLE - 1.0, TAILLE_PASTILLE - 1.0));
        QFont f = p.font();
        f.setBold(true);
        // Multiplied before it is divided: 3 / 5 alone is 0 in integers. A size of 20 gives 12.
        f.setPixelSize(TAILLE_PASTILLE * 3 / 5);
        p.setFont(f);
        // White on a dark disc, black on a light one.
        p.setPen(aCouleur.lightnessF() < 0.6 ? Qt::white : Qt::black);
        p.drawText(QRect(0, 0, TAILLE_PASTILLE, TAILLE_PASTILLE), Qt::AlignCenter, QString::number(aNumero));
    }
    pastille->setPixmap(image);
    pastille->setFixedSize(TAILLE_PASTILLE, TAILLE_PASTILLE);
    pastille->setObjectName(QStringLiteral("SVGPastille%1").arg(aNumero));
    return pastille;
}

zk::TFormHelper *creeFormHelper(QDialog *aForm, const QString &aCaption, const QString &aURL)
{
    auto *helper = new zk::TFormHelper(aForm, aCaption, aURL);
    helper->confirmerAvantAnnuler = false;
    helper->confirmerAvantValider = false;
    helper->afficherBoutonDebug = false;
    // The settings are made first, so that the display is built from them.
    helper->configurerAffichage();
    return helper;
}

// Builds a kit whose validation button is the only one and reads « Fermer ». aReglages may change
// any of these settings, as it runs after them and before the display is configured.
zk::TFormHelper *creeFormHelperFermer(QDialog *aForm, const QString &aCaption, const QString &aHint,
                                      const std::function<void(zk::TFormHelper &)> &aReglages)
{
    auto *helper = new zk::TFormHelper(aForm, aCaption, QString());
    helper->confirmerAvantAnnuler = false;
    helper->confirmerAvantValider = false;
    helper->afficherBoutonDebug = false;
    helper->afficherBoutonAnnuler = false;
    helper->afficherBoutonAide = false;
    helper->desactiverBoutonValider = false;
    helper->captionValider = QStringLiteral("Fermer");
    helper->hintValider = aHint;
    // Without a hint there is nothing to display beside the button.
    helper->afficherHintValider = !aHint.isEmpty();
    helper->positionBoutonsValiderEtAnnuler = zk::TPositionBoutonsValiderAnnuler::tpbAuCentre;
    if (aReglages)
        aReglages(*helper);
    helper->configurerAffichage();
    return helper;
}

zk::TFormHelper *creeFormHelperOutilFichier(QDialog *aForm, const QString &aCaption, const QString &aURL)
{
    // aURL is captured by reference, which holds because the function is called before
    // creeFormHelperFermer returns and is not kept.
    return creeFormHelperFermer(aForm, aCaption, QStringLiteral("Fermer la fenêtre"), [&aURL](zk::TFormHelper &h) {
        h.urlAide = aURL;
        h.afficherBoutonAide = true;
        h.positionBoutonsValiderEtAnnuler = zk::TPositionBoutonsValiderAnnuler::tpbADroite;
    });
}

zk::THtPanel *creePanneauHtml(QWidget *aParent, const QString &aNom)
{
    auto *panneau = new zk::THtPanel(aParent);
    panneau->setObjectName(aNom);
    // The bar stays off until garderHtPanelDansParent sets it to appear when needed.
    panneau->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return panneau;
}

zk::THtPanelParametres parametresPanneauBoutons(int aLargeurBoutons)
{
    // Starts from the description settings and changes only what buttons require, so an edit there
    // shows here too.
    zk::THtPanelParametres p = parametresPanneauDescription();
    p.boutons = true;
    p.hintDefault = true;
    p.largeurBoutons = aLargeurBoutons;
    return p;
}

zk::THtPanelParametres parametresPanneauDescription()
{
    zk::THtPanelParametres p;
    p.iconeInformationCouleur = QStringLiteral("#3498DB");
    p.bodyCouleurBordure = QStringLiteral("#3498DB");
    p.boutons = false;
    p.A = false;
    p.IMG = false;
    p.AVERTISSEMENT = false;
    p.INFORMATION = false;
    p.hintDefault = false;
    return p;
}

void garderCentreDansParent(QWidget *aPanneau)
{
    // No fitting function: the panel keeps its own size and is only centred.
    installeCentreur(aPanneau, {});
}

void garderFormulaireDansParent(QWidget *aPanneau, int aLargeur)
{
    // The function is kept by the centring filter, a child of the panel, so the captured pointer
    // lasts as long as it is used.
    installeCentreur(aPanneau, [aPanneau, aLargeur] {
        const QWidget *parent = aPanneau->parentWidget();
        // A margin from the window's edges, so that no field seems cut.
        constexpr int MARGE = 8;
        // With aLargeur = 500, a parent 400 wide gives min(500, 400 - 16) = 384; a parent 800 wide
        // gives 500.
        aPanneau->setFixedWidth(std::min(aLargeur, parent->width() - 2 * MARGE));
        aPanneau->setMaximumHeight(parent->height() - 2 * MARGE);
        // Comes after the width is fixed, since the height of wrapped text depends on it.
        aPanneau->adjustSize();
    });
}

void garderHtPanelDansParent(zk::THtPanel &aPanneau, int aLargeur)
{
    // Scroll bars show only when the parent is smaller than the panel: at its full size the
    // panel is as high as its text.
    aPanneau.setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    aPanneau.setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    installeCentreur(&aPanneau, [&aPanneau, aLargeur] {
        const QWidget *parent = aPanneau.parentWidget();
        // No margin here: the panel may fill its parent's whole width.
        aPanneau.setFixedWidth(std::min(aLargeur, parent->width()));
        aPanneau.setHauteurMaximale(parent->height());
    });
}

TColonneFormulaire creeColonneAvecDescription(QWidget *aPanneauPrincipal, int aEspacement)
{
    // On a low screen the column scrolls rather than the dialog running off it.
    auto *disposition = new QVBoxLayout(zk::creeContenuDefilant(aPanneauPrincipal));
    disposition->setContentsMargins(15, 15, 15, 10);
    disposition->setSpacing(aEspacement);
    auto *description = creePanneauHtml(aPanneauPrincipal, QStringLiteral("pnlDescription"));
    // Adding it to the layout also moves it under the widget that carries the layout.
    disposition->addWidget(description);
    return {disposition, description};
}

QString libelleMenu(const QString &aTexte)
{
    // Works on a copy, as replace changes the string in place. "A & B" becomes "A && B"; a single
    // & would be taken as the mark of a shortcut key and not be displayed.
    QString libelle = aTexte;
    return libelle.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

QLabel *creeLabelGras(const QString &aTexte, QWidget *aParent)
{
    auto *label = new QLabel(aTexte, aParent);
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
    return label;
}

namespace {

// Gives the label its refusal look. Plain text keeps a reason containing "<" from being read as
// HTML, and the line starts hidden since it has no reason yet.
QLabel *habilleRaisonRefus(QLabel *aLigne, const QString &aNom)
{
    aLigne->setObjectName(aNom);
    aLigne->setTextFormat(Qt::PlainText);
    aLigne->setWordWrap(true);
    QPalette p = aLigne->palette();
    p.setColor(QPalette::WindowText, QColor(0xC0, 0x00, 0x00));
    aLigne->setPalette(p);
    aLigne->hide();
    return aLigne;
}

} // namespace

QLabel *creeRaisonRefus(QWidget *aParent, const QString &aNom)
{
    return habilleRaisonRefus(new QLabel(aParent), aNom);
}

namespace {

// A line tied to fields waits for an edit of one of them, or a press on « Valider », before it
// shows; its text is kept meanwhile.
constexpr const char *RAISON_EN_ATTENTE = "raisonRefusEnAttente";
// Set by the first edit or validation press and not cleared afterwards: from then on the line
// follows its text at once.
constexpr const char *RAISON_ARMEE = "raisonRefusArmee";
// Keeps the connection to the kit from being made again at each update.
constexpr const char *RAISON_RELIEE_AU_KIT = "raisonRefusRelieeAuKit";

// Ends the wait and shows the reason stored meanwhile, if there is one.
void arme(QLabel *aLigne)
{
    aLigne->setProperty(RAISON_ARMEE, true);
    aLigne->setVisible(!aLigne->text().isEmpty());
}

// A press on « Valider » shows the reasons of every field, touched or not. The dialog kit is
// looked for at each update until found: a screen often builds it after its fields.
void relieAuKit(QLabel *aLigne)
{
    if (aLigne->property(RAISON_RELIEE_AU_KIT).toBool() || aLigne->window() == nullptr)
        return;
    // Direct children only, so the kit of a dialog nested in this window is not taken for its own.
    auto *kit = aLigne->window()->findChild<zk::TFormHelper *>(QString(), Qt::FindDirectChildrenOnly);
    if (kit == nullptr)
        return;
    aLigne->setProperty(RAISON_RELIEE_AU_KIT, true);
    // aLigne is also the context object: the connection goes when the label does, so the captured
    // pointer is not used after that.
    QObject::connect(kit, &zk::TFormHelper::validationDemandee, aLigne, [aLigne] { arme(aLigne); });
}

} // namespace

// Stores the reason and shows it unless the line is still waiting. Returns true when there is no
// reason, whether or not the line can be seen: an untouched field with a reason stays quiet yet
// gives false.
bool afficheRaisonRefus(QLabel *aLigne, const QString &aRaison)
{
    // Set even while waiting, because arme shows whatever text the label holds.
    aLigne->setText(aRaison);
    const bool enAttente = aLigne->property(RAISON_EN_ATTENTE).toBool() && !aLigne->property(RAISON_ARMEE).toBool();
    if (enAttente)
        relieAuKit(aLigne);
    aLigne->setVisible(!aRaison.isEmpty() && !enAttente);
    return aRaison.isEmpty();
}

// Makes the line wait for a change of aChamp. These signals also fire when code changes the value,
// so a field filled after this call shows its reason as if the user had edited it.
void relieRaisonRefus(QLabel *aLigne, QWidget *aChamp)
{
    aLigne->setProperty(RAISON_EN_ATTENTE, true);
    const auto armer = [aLigne] { arme(aLigne); };
    if (auto *e = qobject_cast<QLineEdit *>(aChamp))
        QObject::connect(e, &QLineEdit::textChanged, aLigne, armer);
    else if (auto *c = qobject_cast<QComboBox *>(aChamp)) {
        // Two signals, since typing in an editable list changes its text without always changing
        // the index.
        QObject::connect(c, &QComboBox::currentIndexChanged, aLigne, armer);
        QObject::connect(c, &QComboBox::editTextChanged, aLigne, armer);
    } else if (auto *b = qobject_cast<QAbstractButton *>(aChamp))
        QObject::connect(b, &QAbstractButton::toggled, aLigne, armer);
    else if (auto *s = qobject_cast<QSpinBox *>(aChamp))
        QObject::connect(s, &QSpinBox::valueChanged, aLigne, armer);
    else if (auto *t = qobject_cast<QPlainTextEdit *>(aChamp))
        QObject::connect(t, &QPlainTextEdit::textChanged, aLigne, armer);
    else // a field that does not say when it changes: its reason shows at once, as it would untied
        aLigne->setProperty(RAISON_EN_ATTENTE, false);
}

// Stacks the field and its refusal line in a new container, which the caller must place in its
// layout instead of the field. The container takes the field's parent first, then becomes the
// parent of both widgets.
QWidget *champAvecRaisonRefus(QWidget *aChamp, QLabel *aLigne)
{
    auto *conteneur = new QWidget(aChamp->parentWidget());
    auto *colonne = new QVBoxLayout(conteneur);
    colonne->setContentsMargins(0, 0, 0, 0);
    colonne->setSpacing(2);
    colonne->addWidget(aChamp);
    colonne->addWidget(aLigne);
    relieRaisonRefus(aLigne, aChamp);
    return conteneur;
}

// Aligns a grid line to the top, so that labels stay level with the field when a refusal line
// below it makes the row taller.
void aligneLigneEnHaut(QGridLayout &aGrille, int aLigne, const QWidget &aChamp)
{
    for (int colonne = 0; colonne < aGrille.columnCount(); ++colonne) {
        QLayoutItem *element = aGrille.itemAtPosition(aLigne, colonne);
        // Empty cells and cells holding a nested layout are left as they are.
        if (element == nullptr || element->widget() == nullptr)
            continue;
        // As high as the field, a label with its default vertical centring has its text level with
        // the field's.
        if (auto *texte = qobject_cast<QLabel *>(element->widget()))
            texte->setMinimumHeight(aChamp.sizeHint().height());
        // Adds to the alignment already set, so a horizontal one is kept.
        element->setAlignment(element->alignment() | Qt::AlignTop);
    }
    aGrille.invalidate();
}

// Returns the scrolling content, not the panel named "pnlPrincipal": the caller puts its layout on
// the returned widget.
QWidget *creePanneauPrincipal(QDialog &aForm)
{
    auto *principal = new QWidget(&aForm);
    principal->setObjectName(QStringLiteral("pnlPrincipal"));
    auto *disposition = new QVBoxLayout(&aForm);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->setSpacing(0);
    disposition->addWidget(principal, 1);
    // On a low screen the content scrolls rather than the dialog running off it.
    return zk::creeContenuDefilant(principal);
}

// Turns a kit that already exists into one with a single « Fermer » button. It configures the
// display itself, so other settings must be made before this call.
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
    aHelper.configurerAffichage();
}

QToolButton *creeBoutonPlat(QWidget *aParent, const char *aNom, const char *aIcone, const char *aCaption,
                            const char *aHint)
{
    auto *b = new QToolButton(aParent);
    b->setObjectName(QString::fromLatin1(aNom));
    b->setIcon(iconeDuTheme(QString::fromLatin1(aIcone)));
    // The caption is only a fallback for when the theme has no such icon; otherwise the button
    // shows its image alone.
    if (b->icon().isNull())
        b->setText(QString::fromUtf8(aCaption));
    b->setIconSize(QSize(28, 28));
    b->setAutoRaise(true);
    b->setToolTip(QString::fromUtf8(aHint));
    return b;
}

// Sets fewer fields than parametresPanneauDescription: the others keep the defaults of
// THtPanelParametres.
zk::THtPanelParametres parametresPanneauExplication()
{
    zk::THtPanelParametres p;
    p.boutons = false;
    p.iconeInformationCouleur = QStringLiteral("#3498DB");
    p.bodyCouleurBordure = QStringLiteral("#3498DB");
    return p;
}

zk::THtPanelParametres parametresPanneauFenetrePrincipale(zk::TIconeHtPanel aIcone, const QString &aCouleur,
                                                          int aLargeurBoutons)
{
    zk::THtPanelParametres p;
    p.iconeInformationAfficher = true;
    p.iconeInformation = aIcone;
    // One colour serves both the icon and the border, so the two match.
    p.iconeInformationCouleur = aCouleur;
    p.bodyCouleurBordure = aCouleur;
    p.largeurBoutons = aLargeurBoutons;
    p.A = false;
    p.IMG = false;
    return p;
}

void prepareHtPanelFenetrePrincipale(zk::THtPanel &aPanneau, const QString &aNom, int aLargeur,
                                     const zk::THtPanelParametres &aParametres, const QStringList &aHtml)
{
    aPanneau.setObjectName(aNom);
    // Given before the HTML, which addresses these images by their number in the list.
    aPanneau.setImages(imagesListe(TListeImages::tliHtPanels));
    zk::THtPanelBuilder::injecte(aPanneau, aParametres, aHtml);
    aPanneau.setMiseAEchelleAutorisee(false);
    // Last, because the panel is fitted and centred at once and its height depends on the text.
    // The panel must already have a parent, or no centring is set up.
    garderHtPanelDansParent(aPanneau, aLargeur);
}

} // namespace thrx
