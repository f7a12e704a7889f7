#include "zk/src/gui/RoutinesGUI.h"

#include "zk/src/FormatFrancais.h"
#include "zk/src/classes/TMonitoring.h"
#include "zk/src/gui/DialoguesFichiersFrancais.h"
#include "zk/src/gui/GardeMolette.h"
#include "zk/src/gui/LargeurTitre.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBoxLayout>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLayout>
#include <QLibraryInfo>
#include <QLocale>
#include <QMainWindow>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTranslator>
#include <QVBoxLayout>
#include <QWidget>
#include <cmath>

namespace zk {

namespace {

// The screen of the main window (the first top-level main window), else the primary screen.
QScreen *ecranFenetrePrincipale()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow *>(w) && w->screen())
            return w->screen();
    return QGuiApplication::primaryScreen();
}

// Scrolls only vertically: as wide as its content asks, as low as anything.
class TZoneDefilanteVerticale : public QScrollArea
{
public:
    explicit TZoneDefilanteVerticale(QWidget *aParent) : QScrollArea(aParent)
    {
        prepareZoneDefilante(*this);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }

    // On a screen narrower than its content, it scrolls across too: no longer as wide as it.
    bool defileEnLargeur() const { return FEnLargeur; }
    void defileAussiEnLargeur()
    {
        FEnLargeur = true;
        setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        updateGeometry();
    }

    QSize minimumSizeHint() const override
    {
        const QSize contenu = widget() ? widget()->minimumSizeHint() : QSize();
        const int barre = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
        const int largeur = std::max(contenu.width(), 0) + barre + 2 * frameWidth();
        return QSize(FEnLargeur ? std::min(largeur, 120) : largeur, std::min(std::max(contenu.height(), 0), 120));
    }

    QSize sizeHint() const override
    {
        const QSize contenu = widget() ? widget()->sizeHint() : QSize();
        return contenu.expandedTo(QSize(0, 0)) + QSize(2 * frameWidth(), 2 * frameWidth());
    }

protected:
    // The content's hint changed (an HTML panel that takes its text's height once laid out at
    // its width): the panel that holds the area sizes itself again from it.
    bool eventFilter(QObject *aObjet, QEvent *aEvenement) override
    {
        if (aObjet == widget() && aEvenement->type() == QEvent::LayoutRequest)
            updateGeometry();
        return QScrollArea::eventFilter(aObjet, aEvenement);
    }

private:
    bool FEnLargeur = false;
};

// The active window, else the main window on screen: a box with no parent is a window of its own,
// which a window manager may place anywhere, its title bar off the screen included.
QWidget *parentDialogues()
{
    if (QWidget *active = QApplication::activeWindow())
        return active;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow *>(w) && w->isVisible() && !w->isMinimized())
            return w;
    return nullptr;
}

// Qt texts that Debian's French catalogues leave in English (the file dialog's type
// column reads "Folder").
class TTraductionsComplementaires : public QTranslator
{
public:
    using QTranslator::QTranslator;
    bool isEmpty() const override { return false; }
    QString translate(const char *aContexte, const char *aTexte, const char *, int) const override
    {
        if (qstrcmp(aContexte, "QAbstractFileIconProvider") != 0)
            return QString();
        if (qstrcmp(aTexte, "Folder") == 0)
            return QStringLiteral("Dossier");
        if (qstrcmp(aTexte, "Drive") == 0)
            return QStringLiteral("Lecteur");
        if (qstrcmp(aTexte, "File") == 0)
            return QStringLiteral("Fichier");
        return QString();
    }
};

} // namespace

bool chargeTraductionsQt(QCoreApplication &aApplication)
{
    // Qt's own dates, sizes and MIME descriptions follow the default locale.
    QLocale::setDefault(localeFrancaise());
    // The file dialog's sizes and dates follow the system's locale: its views get French ones.
    installeDialoguesFichiersFrancais(aApplication);
    aApplication.installTranslator(new TTraductionsComplementaires(&aApplication));
    const QString dossier = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    bool ok = false;
    for (const char *nom : {"qtbase_fr", "qt_fr"}) {
        auto traducteur = std::make_unique<QTranslator>(&aApplication);
        if (traducteur->load(QLatin1String(nom), dossier)) {
            aApplication.installTranslator(traducteur.release());
            ok = true;
            break;
        }
    }
    if (!ok)
        ZK_TRACE(QStringLiteral("Traductions de Qt introuvables dans %1").arg(dossier));
    return ok;
}

int pourcentageRetaille(QSize aFenetre, QSize aEcran)
{
    const int w = aEcran.width();
    const int h = aEcran.height() - 50;
    if (w >= aFenetre.width() && h >= aFenetre.height())
        return 100;
    if (aFenetre.width() <= 0 || aFenetre.height() <= 0)
        return 100;
    const float coefL = w < aFenetre.width() ? static_cast<float>(w) / static_cast<float>(aFenetre.width()) : 1.0f;
    const float coefH = h < aFenetre.height() ? static_cast<float>(h) / static_cast<float>(aFenetre.height()) : 1.0f;
    const float coef = std::min(coefL, coefH);
    ZK_TRACE(u"coefL", static_cast<double>(coefL));
    ZK_TRACE(u"coefH", static_cast<double>(coefH));
    ZK_TRACE(u"coef", static_cast<double>(coef));
    // A screen too small to hold anything would give 0 or less: keep something visible.
    return std::max(1, static_cast<int>(std::trunc(coef * 100.0f)));
}

void prepareZoneDefilante(QScrollArea &aZone)
{
    aZone.setFrameShape(QFrame::NoFrame);
    aZone.setWidgetResizable(true);
    aZone.viewport()->setAutoFillBackground(false);
}

QWidget *creeContenuDefilant(QWidget *aPanneau)
{
    // What scrolls takes the wheel from the inputs without focus that it holds.
    installeGardeMolette();
    auto *zone = new TZoneDefilanteVerticale(aPanneau);
    zone->setObjectName(QStringLiteral("zoneDefilante"));
    auto *contenu = new QWidget(zone);
    contenu->setObjectName(QStringLiteral("contenuDefilant"));
    contenu->setAutoFillBackground(false);
    zone->setWidget(contenu);
    auto *disposition = new QVBoxLayout(aPanneau);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->addWidget(zone);
    return contenu;
}

QSize tailleUtileFenetre(QSize aEcran)
{
    return QSize(std::max(1, aEcran.width() - 16), std::max(1, aEcran.height() - 50));
}

namespace {

// The width the buttons of aBoutons take side by side, each at its natural width.
int largeurBoutonsEnLigne(const QDialogButtonBox &aBoutons)
{
    int largeur = 0;
    int nombre = 0;
    for (const QAbstractButton *b : aBoutons.buttons())
        if (b->isVisibleTo(&aBoutons)) {
            largeur += b->sizeHint().width();
            ++nombre;
        }
    const int espace =
        std::max(0, aBoutons.style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing, nullptr, &aBoutons));
    const QMargins marges = aBoutons.contentsMargins();
    return largeur + espace * std::max(0, nombre - 1) + marges.left() + marges.right();
}

} // namespace

bool empileBoutonsSiTropLarges(QDialogButtonBox &aBoutons, int aLargeur)
{
    const Qt::Orientation sens = largeurBoutonsEnLigne(aBoutons) > aLargeur ? Qt::Vertical : Qt::Horizontal;
    // Set again, the box would lay its buttons out anew at each call.
    if (aBoutons.orientation() != sens)
        aBoutons.setOrientation(sens);
    return sens == Qt::Vertical;
}

QSize tailleMinimaleFenetre(const QWidget *aForm)
{
    const QSize indication = aForm->layout() ? aForm->layout()->totalMinimumSize() : aForm->minimumSizeHint();
    return indication.expandedTo(aForm->minimumSize()).expandedTo(QSize(0, 0));
}

namespace {

// A window whose least size is wider than the screen: the areas of its content that scroll
// down scroll across too (one area, both scroll bars at its edges). False when it has none
// left to change.
bool defileEnLargeur(QWidget &aForm)
{
    bool change = false;
    for (QScrollArea *zone : aForm.findChildren<QScrollArea *>(QStringLiteral("zoneDefilante")))
        if (auto *verticale = dynamic_cast<TZoneDefilanteVerticale *>(zone);
            verticale != nullptr && !verticale->defileEnLargeur()) {
            verticale->defileAussiEnLargeur();
            // The layouts between it and the window keep its old least size until told.
            for (QWidget *w = verticale; w != nullptr && w != &aForm; w = w->parentWidget())
                w->updateGeometry();
            change = true;
        }
    if (change && aForm.layout() != nullptr)
        aForm.layout()->invalidate();
    return change;
}

// A window whose least size is still larger than the screen: its content goes into an area
// that scrolls both ways, so that the window fits and every part of it can be reached. In a
// dialog with a main panel (« pnlPrincipal »: the kit's, a report's) only that panel scrolls:
// the buttons below it stay in view. Elsewhere the window's whole layout scrolls. False when
// nothing could be put to scroll (no layout, or done already).
bool metContenuEnDefilement(QWidget &aForm)
{
    constexpr const char *NOM_ZONE = "zoneDefilanteEcran";
    QLayout *disposition = aForm.layout();
    if (disposition == nullptr || aForm.findChild<QScrollArea *>(QLatin1String(NOM_ZONE), Qt::FindDirectChildrenOnly))
        return false;
    auto *zone = new QScrollArea(&aForm);
    zone->setObjectName(QLatin1String(NOM_ZONE));
    prepareZoneDefilante(*zone);
    auto *principal = aForm.findChild<QWidget *>(QStringLiteral("pnlPrincipal"), Qt::FindDirectChildrenOnly);
    auto *boite = qobject_cast<QBoxLayout *>(disposition);
    const int index = principal != nullptr && boite != nullptr ? boite->indexOf(principal) : -1;
    if (index >= 0) {
        const int etirement = boite->stretch(index);
        boite->removeWidget(principal);
        boite->insertWidget(index, zone, etirement);
        zone->setWidget(principal);
    } else {
        // The layout moves into the area's content, and the widgets it holds with it.
        auto *contenu = new QWidget;
        contenu->setLayout(disposition);
        zone->setWidget(contenu);
        auto *seule = new QVBoxLayout(&aForm);
        seule->setContentsMargins(0, 0, 0, 0);
        seule->addWidget(zone);
    }
    // Made while the window shows (the kit fits it then): it shows with it.
    zone->show();
    return true;
}

bool tientDans(QSize aTaille, QSize aUtile)
{
    return aTaille.width() <= aUtile.width() && aTaille.height() <= aUtile.height();
}

// The height the window lacks for the content of its areas that scroll down to show whole, at
// the width they have (0 when nothing lacks).
int hauteurManquante(const QWidget &aForm)
{
    int manque = 0;
    for (QScrollArea *zone : aForm.findChildren<QScrollArea *>(QStringLiteral("zoneDefilante"))) {
        const QWidget *contenu = zone->widget();
        if (contenu == nullptr || !zone->isVisibleTo(&aForm))
            continue;
        // From the area's own size: a window not shown yet has not laid out its view.
        const QSize vue = zone->maximumViewportSize();
        const int voulue =
            contenu->hasHeightForWidth() ? contenu->heightForWidth(vue.width()) : contenu->sizeHint().height();
        manque = std::max(manque, voulue - vue.height());
    }
    return manque;
}

} // namespace

bool ajusteALEcran(QWidget *aForm, QSize aEcran)
{
    if (!aForm)
        return true;
    const QSize utile = tailleUtileFenetre(aEcran);
    // Wide enough for its title too, which the window manager cuts otherwise.
    elargitPourTitre(*aForm, utile.width());
    QSize minimum = tailleMinimaleFenetre(aForm);
    // Narrowed, a text laid out at its width (an HTML panel as high as its text) takes more
    // lines: the window is fitted a second time with the height they need.
    for (int passe = 0; passe < 2; ++passe) {
        const QSize fenetre = aForm->size();
        // First what already scrolls scrolls across too, then, when that is not enough, the whole
        // content scrolls.
        for (bool (*defile)(QWidget &) : {&defileEnLargeur, &metContenuEnDefilement}) {
            if (tientDans(minimum, utile) || !defile(*aForm))
                continue;
            // A window set to its own size gives way to the screen now that its content scrolls.
            aForm->setMinimumSize(aForm->minimumSize().boundedTo(utile));
            aForm->setMaximumSize(aForm->maximumSize().expandedTo(
                QSize(std::min(fenetre.width(), utile.width()), std::min(fenetre.height(), utile.height()))));
            if (aForm->layout())
                aForm->layout()->activate();
            minimum = tailleMinimaleFenetre(aForm);
        }
        const QSize taille = fenetre.boundedTo(utile).expandedTo(minimum);
        if (taille != fenetre) {
            ZK_TRACE(QStringLiteral("Fenêtre de %1 x %2 ajustée à %3 x %4")
                         .arg(fenetre.width())
                         .arg(fenetre.height())
                         .arg(taille.width())
                         .arg(taille.height()));
            aForm->resize(taille);
        }
        if (aForm->layout() == nullptr)
            break;
        aForm->layout()->activate();
        const QSize apres = tailleMinimaleFenetre(aForm);
        if (apres == minimum)
            break;
        minimum = apres;
    }
    // A window lower than its content asks (drawn for shorter texts than this desktop's) takes
    // the height it lacks, within the work area: its content scrolls only where the screen is
    // too low for it.
    if (const int manque = hauteurManquante(*aForm); manque > 0 && aForm->height() < utile.height()) {
        aForm->resize(aForm->width(), std::min(aForm->height() + manque, utile.height()));
        if (aForm->layout())
            aForm->layout()->activate();
    }
    return tientDans(minimum, utile);
}

bool tientSurSonEcran(const QWidget &aForm)
{
    const QScreen *ecran = aForm.screen() ? aForm.screen() : ecranFenetrePrincipale();
    return !ecran || tientDans(aForm.size(), tailleUtileFenetre(ecran->availableGeometry().size()));
}

bool ajusteALEcran(QWidget *aForm)
{
    if (!aForm)
        return true;
    QScreen *ecran = aForm->screen() ? aForm->screen() : ecranFenetrePrincipale();
    if (!ecran)
        return true;
    const QRect zone = ecran->availableGeometry();
    const bool tient = ajusteALEcran(aForm, zone.size());
    // A place chosen for the old size (centred before the fit) may now run off the work area.
    QRect cadre = aForm->frameGeometry();
    if (!zone.contains(cadre)) {
        cadre.moveCenter(zone.center());
        cadre.moveTopLeft(QPoint(std::max(cadre.left(), zone.left()), std::max(cadre.top(), zone.top())));
        aForm->move(cadre.topLeft());
    }
    return tient;
}

int retaille(QWidget *aForm, bool aAvertir, QScreen *aEcran)
{
    QScreen *ecran = aEcran ? aEcran : ecranFenetrePrincipale();
    if (!ecran)
        return 100;
    return retaille(aForm, aAvertir, ecran->availableGeometry().size());
}

int retaille(QWidget *aForm, bool aAvertir, QSize aEcran)
{
    ZK_TRACE_ROUTINE("retaille");
    if (!aForm)
        return 100;
    // Most windows fit once their long content scrolls: scaling is the last resort.
    if (ajusteALEcran(aForm, aEcran))
        return 100;
    const QSize fenetre = aForm->size();
    const QSize taille = aEcran;
    ZK_TRACE(QStringLiteral("Taille de la fenêtre %1 x %2").arg(fenetre.width()).arg(fenetre.height()));
    ZK_TRACE(QStringLiteral("Taille de l'écran %1 x %2").arg(taille.width()).arg(taille.height()));
    const int pourcentage = pourcentageRetaille(fenetre, taille);
    if (pourcentage == 100)
        return 100;
    ZK_TRACE(QStringLiteral("M = %1 et D = 100").arg(pourcentage));
    QFont f = aForm->font();
    if (f.pointSizeF() > 0)
        f.setPointSizeF(f.pointSizeF() * pourcentage / 100.0);
    else if (f.pixelSize() > 0)
        f.setPixelSize(std::max(1, f.pixelSize() * pourcentage / 100));
    aForm->setFont(f);
    aForm->setMinimumSize(0, 0);
    aForm->resize(fenetre.width() * pourcentage / 100, fenetre.height() * pourcentage / 100);
    if (aAvertir)
        afficheInformation(QString::fromUtf8(MESSAGE_RETAILLE));
    return pourcentage;
}

int renvoieLargeurTexte(const QString &aTexte, const QFont &aFont)
{
    return QFontMetrics(aFont).horizontalAdvance(aTexte);
}

std::unique_ptr<TBoiteMessage> creeMessage(TTypeMessage aType, const QString &aTexte, QWidget *aParent)
{
    auto m = std::make_unique<TBoiteMessage>(aParent);
    m->setText(aTexte);
    switch (aType) {
    case TTypeMessage::tmInformation:
        m->setWindowTitle(QStringLiteral("Information"));
        m->setIcon(QMessageBox::Information);
        m->setStandardButtons(QMessageBox::Ok);
        break;
    case TTypeMessage::tmErreur:
        m->setWindowTitle(QStringLiteral("Erreur"));
        m->setIcon(QMessageBox::Warning);
        m->setStandardButtons(QMessageBox::Ok);
        break;
    case TTypeMessage::tmConfirmation:
        m->setWindowTitle(QStringLiteral("Confirmation"));
        m->setIcon(QMessageBox::Question);
        m->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        m->setDefaultButton(QMessageBox::No);
        m->setEscapeButton(QMessageBox::No);
        break;
    }
    return m;
}

void afficheInformation(const QString &aTexte)
{
    creeMessage(TTypeMessage::tmInformation, aTexte, parentDialogues())->exec();
}

void afficheErreur(const QString &aTexte)
{
    creeMessage(TTypeMessage::tmErreur, aTexte, parentDialogues())->exec();
}

bool demandeConfirmation(const QString &aTexte, bool aDefautNon)
{
    const std::unique_ptr<TBoiteMessage> boite = creeMessage(TTypeMessage::tmConfirmation, aTexte, parentDialogues());
    if (!aDefautNon)
        boite->setDefaultButton(QMessageBox::Yes);
    return boite->exec() == QMessageBox::Yes;
}

std::unique_ptr<TDialogueTache> creeConfirmationAvecCaseACocher(const QString &aCaption, const QString &aTitre,
                                                                const QString &aTexte, const QString &aTexteCaseACocher,
                                                                std::function<void(bool)> aSurClicCase, bool aDefautNon,
                                                                QWidget *aParent)
{
    auto d = std::make_unique<TDialogueTache>(aCaption, aTitre, aTexte, QMessageBox::Information, aParent);
    d->ajouteCaseACocher(aTexteCaseACocher, std::move(aSurClicCase));
    d->ajouteBouton(QStringLiteral("Oui"), mrYes, !aDefautNon);
    d->ajouteBouton(QStringLiteral("Non"), mrNo, aDefautNon);
    return d;
}

std::unique_ptr<TDialogueTache> creeConfirmationAvecBouton(const QString &aCaption, const QString &aTitre,
                                                           const QString &aTexte, const QString &aCaptionBouton,
                                                           std::function<void(int)> aSurClicBouton, bool aDefautNon,
                                                           QWidget *aParent)
{
    auto d = std::make_unique<TDialogueTache>(aCaption, aTitre, aTexte, QMessageBox::Information, aParent);
    d->setSurClicBouton(std::move(aSurClicBouton));
    d->ajouteBouton(aCaptionBouton, mrNone);
    d->ajouteBouton(QStringLiteral("Oui"), mrYes, !aDefautNon);
    d->ajouteBouton(QStringLiteral("Non"), mrNo, aDefautNon);
    return d;
}

std::unique_ptr<TDialogueTache> creeDialogueTache(const QString &aCaption, const QString &aTitre, const QString &aTexte,
                                                  const QString &aCaptionBouton1, const QString &aCaptionBouton2,
                                                  std::function<void(int)> aSurClicBouton, QMessageBox::Icon aIcone,
                                                  QWidget *aParent)
{
    auto d = std::make_unique<TDialogueTache>(aCaption, aTitre, aTexte, aIcone, aParent);
    d->setSurClicBouton(std::move(aSurClicBouton));
    if (!aCaptionBouton1.trimmed().isEmpty())
        d->ajouteBouton(aCaptionBouton1, mrNone);
    if (!aCaptionBouton2.trimmed().isEmpty())
        d->ajouteBouton(aCaptionBouton2, mrIgnore);
    d->ajouteBouton(QStringLiteral("OK"), mrOk, true);
    return d;
}

bool demandeConfirmationAvecCaseACocher(const QString &aCaption, const QString &aTitre, const QString &aTexte,
                                        const QString &aTexteCaseACocher, std::function<void(bool)> aSurClicCase,
                                        bool aDefautNon)
{
    auto d = creeConfirmationAvecCaseACocher(aCaption, aTitre, aTexte, aTexteCaseACocher, std::move(aSurClicCase),
                                             aDefautNon, parentDialogues());
    d->exec();
    return d->resultatModal() == mrYes;
}

bool demandeConfirmationAvecBouton(const QString &aCaption, const QString &aTitre, const QString &aTexte,
                                   const QString &aCaptionBouton, std::function<void(int)> aSurClicBouton,
                                   bool aDefautNon)
{
    auto d = creeConfirmationAvecBouton(aCaption, aTitre, aTexte, aCaptionBouton, std::move(aSurClicBouton), aDefautNon,
                                        parentDialogues());
    d->exec();
    return d->resultatModal() == mrYes;
}

int afficheDialogueTache(const QString &aCaption, const QString &aTitre, const QString &aTexte,
                         const QString &aCaptionBouton1, const QString &aCaptionBouton2,
                         std::function<void(int)> aSurClicBouton, QMessageBox::Icon aIcone)
{
    auto d = creeDialogueTache(aCaption, aTitre, aTexte, aCaptionBouton1, aCaptionBouton2, std::move(aSurClicBouton),
                               aIcone, parentDialogues());
    d->exec();
    return d->resultatModal();
}

QRect moitieHauteOuBasse(const QRect &aZone, bool aBasse)
{
    const int h = aZone.height() / 2;
    return QRect(aZone.left(), aBasse ? aZone.top() + aZone.height() - h : aZone.top(), aZone.width(), h);
}

QRect moitieGaucheOuDroite(const QRect &aZone, bool aDroite)
{
    const int w = aZone.width() / 2;
    return QRect(aDroite ? aZone.left() + aZone.width() - w : aZone.left(), aZone.top(), w, aZone.height());
}

void placeDansMoitieHauteOuBasse(QWidget *aForm, bool aBasse)
{
    QScreen *ecran = ecranFenetrePrincipale();
    if (!aForm || !ecran)
        return;
    aForm->setWindowState(aForm->windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized));
    aForm->setGeometry(moitieHauteOuBasse(ecran->availableGeometry(), aBasse));
}

void placeDansMoitieGaucheOuDroite(QWidget *aForm, bool aDroite)
{
    QScreen *ecran = ecranFenetrePrincipale();
    if (!aForm || !ecran)
        return;
    aForm->setWindowState(aForm->windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized));
    aForm->setGeometry(moitieGaucheOuDroite(ecran->availableGeometry(), aDroite));
}

void centreVerticalementDans(QWidget *aControl, const QWidget *aAutre)
{
    if (aControl && aAutre)
        aControl->move(aControl->x(), (aAutre->contentsRect().height() - aControl->height()) / 2);
}

void centreVerticalement(QWidget *aControl)
{
    if (aControl)
        centreVerticalementDans(aControl, aControl->parentWidget());
}

void centreHorizontalementDans(QWidget *aControl, const QWidget *aAutre)
{
    if (aControl && aAutre)
        aControl->move((aAutre->width() - aControl->width()) / 2, aControl->y());
}

void centreDans(QWidget *aControl, const QWidget *aAutre)
{
    centreVerticalementDans(aControl, aAutre);
    centreHorizontalementDans(aControl, aAutre);
}

void centre(QWidget *aControl)
{
    if (aControl)
        centreDans(aControl, aControl->parentWidget());
}

namespace {

void remplitCombo(QComboBox *aCombo, const QStringList &aItems, int aIndexSelectionne, int aNombreVisibles)
{
    if (!aCombo)
        return;
    aCombo->clear();
    aCombo->setEditable(false);
    aCombo->addItems(aItems);
    aCombo->setMaxVisibleItems(std::max(1, aNombreVisibles));
    aCombo->setCurrentIndex(aIndexSelectionne >= 0 && aIndexSelectionne < aCombo->count() ? aIndexSelectionne : -1);
}

} // namespace

void remplitComboHeures(QComboBox *aCombo, int aIndexSelectionne, int aNombreVisibles)
{
    QStringList l;
    for (int h = 0; h < 24; ++h)
        l << QStringLiteral("%1h").arg(h);
    remplitCombo(aCombo, l, aIndexSelectionne, aNombreVisibles);
}

void remplitComboMinutes(QComboBox *aCombo, int aIndexSelectionne, int aNombreVisibles)
{
    QStringList l;
    for (int m = 0; m < 60; ++m)
        l << QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0'));
    remplitCombo(aCombo, l, aIndexSelectionne, aNombreVisibles);
}

void remplitComboMois(QComboBox *aCombo, int aPremierMois, int aIndexSelectionne, int aNombreVisibles)
{
    static const char *const MOIS[12] = {"Janvier", "Février", "Mars",      "Avril",   "Mai",      "Juin",
                                         "Juillet", "Août",    "Septembre", "Octobre", "Novembre", "Décembre"};
    const int premier = (aPremierMois >= 1 && aPremierMois <= 12) ? aPremierMois : 1;
    QStringList l;
    for (int i = 0; i < 12; ++i)
        l << QString::fromUtf8(MOIS[(premier - 1 + i) % 12]);
    remplitCombo(aCombo, l, aIndexSelectionne, aNombreVisibles);
}

} // namespace zk
