/*
 * Builds and runs the frame of a report dialog: numbered option sections on the left, the workbook
 * preview and its zoom on the right, a row of buttons below. The constructor creates the controls
 * in screen order and ties the option controls to the one signal optionsChangees, which tells a
 * report to act. A report hands its workbook to fixeApercu, which keeps it with its rendering and
 * lets the preview borrow both, so the three must be replaced and released in a fixed order. Zoom
 * changes pass through apresZoom, which keeps the value for the next workbook. In the dialogs with
 * an AED list, the check marks decide which buttons can be used.
 */
#include "src/exports/DialogueRapport.h"

#include "src/interface/IconesTheme.h"
#include "src/interface/RoutinesFormulaires.h"
#include "zk/src/gui/RoutinesGUI.h"
#include "zk/src/gui/RoutinesShell.h"
#include "zk/src/gui/TGlyphes.h"
#include "zk/src/gui/TPrevisualiseurClasseur.h"
#include "zk/src/gui/TRenduClasseur.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace thrx {

namespace {
// In pixels; the help button takes the same size as the zoom buttons.
constexpr int TAILLE_ICONES_ZOOM = 32;

// The help button and the two closing buttons under the dialog's options and preview: in one
// row where the dialog is wide enough, the two centred; else the two stacked, so that on a
// narrow screen they stay whole and in view under the content that scrolls.
class TRangeeBoutons final : public QWidget
{
public:
    // Takes the three buttons over as children, so they must exist before the row. It has no
    // layout of its own: dispose() places them by hand.
    TRangeeBoutons(QWidget *aParent, QWidget *aAide, QWidget *aValider, QWidget *aAnnuler)
        : QWidget(aParent), FAide(aAide), FValider(aValider), FAnnuler(aAnnuler)
    {
        setObjectName(QStringLiteral("pnlBoutons"));
        for (QWidget *w : {aAide, aValider, aAnnuler})
            w->setParent(this);
        // The flag and hasHeightForWidth() both announce that the height depends on the width, so
        // the layout around the row asks heightForWidth() instead of keeping to one line's height.
        QSizePolicy politique(QSizePolicy::Preferred, QSizePolicy::Preferred);
        politique.setHeightForWidth(true);
        setSizePolicy(politique);
    }

    QSize sizeHint() const override { return {largeurEnLigne(), hauteurBouton()}; }
    // Wide enough for the stacked arrangement only, that is the wider of the two buttons between
    // the two margins. The second line's height comes from heightForWidth().
    QSize minimumSizeHint() const override
    {
        return {2 * marge() + std::max(FValider->sizeHint().width(), FAnnuler->sizeHint().width()), hauteurBouton()};
    }
    bool hasHeightForWidth() const override { return true; }
    // With buttons 30 high, a wide row asks for 30 and a narrow one for 2 * 30 + 6 = 66. The
    // threshold must stay the one dispose() uses, or the second button would fall outside the row.
    int heightForWidth(int aLargeur) const override
    {
        return aLargeur >= largeurEnLigne() ? hauteurBouton() : 2 * hauteurBouton() + ESPACE;
    }

protected:
    bool event(QEvent *aEvenement) override
    {
        // A caption set after the row was laid out (each report names its file).
        if (aEvenement->type() == QEvent::LayoutRequest) {
            // The new caption changes the size hints: the layout around must ask for them again,
            // and the buttons are placed at once since the row's own size may not change and bring
            // a resizeEvent.
            updateGeometry();
            dispose();
        }
        return QWidget::event(aEvenement);
    }
    void resizeEvent(QResizeEvent *aEvenement) override
    {
        QWidget::resizeEvent(aEvenement);
        dispose();
    }

private:
    static constexpr int ESPACE = 6;

    // Kept on both sides, as wide as the help button and a space: the pair stays centred.
    int marge() const { return FAide->sizeHint().width() + ESPACE; }
    // The tallest of the three, so that each can be centred vertically on a common line.
    int hauteurBouton() const
    {
        return std::max({FAide->sizeHint().height(), FValider->sizeHint().height(), FAnnuler->sizeHint().height()});
    }
    // The size hint of the help button counts even while it is hidden, so showing it later does
    // not move the pair. With hints of 40, 120 and 200 wide, the margin is 46 and the row needs 2
    // * 46 + 120 + 6 + 200 = 418.
    int largeurEnLigne() const
    {
        return 2 * marge() + FValider->sizeHint().width() + ESPACE + FAnnuler->sizeHint().width();
    }

    // Places the buttons for the present width, in one line or stacked. Called on each resize and
    // each caption change, it computes everything anew from the size hints and keeps no state.
    void dispose()
    {
        const int h = hauteurBouton();
        FAide->setGeometry(QRect(QPoint(0, (h - FAide->sizeHint().height()) / 2), FAide->sizeHint()));
        // Width left between the two margins, never negative on a very narrow row.
        const int place = std::max(0, width() - 2 * marge());
        // Places one button in the line that starts at aY, centred in its height and cut to the
        // width between the margins.
        const auto pose = [&](QWidget *aBouton, int aX, int aY) {
            const QSize t(std::min(aBouton->sizeHint().width(), place), aBouton->sizeHint().height());
            aBouton->setGeometry(QRect(QPoint(aX, aY + (h - t.height()) / 2), t));
        };
        if (width() >= largeurEnLigne()) {
            const int paire = FValider->sizeHint().width() + ESPACE + FAnnuler->sizeHint().width();
            // Never less than the margin here: at the limit width of 418 the pair takes 326 and
            // starts at 46, just clear of the help button.
            const int x = (width() - paire) / 2;
            pose(FValider, x, 0);
            pose(FAnnuler, x + FValider->sizeHint().width() + ESPACE, 0);
            return;
        }
        // Each button is centred on its own, but never starts over the help button. In a row 300
        // wide, one of 200 starts at 50; one of 250 starts at the margin of 46 and is cut to 208,
        // ending 46 before the right edge.
        for (auto [bouton, y] : {std::pair{FValider, 0}, std::pair{FAnnuler, h + ESPACE}})
            pose(bouton, std::max(marge(), (width() - bouton->sizeHint().width()) / 2), y);
    }

    // Children of the row since its constructor, and so destroyed with it; the dialog keeps its
    // own pointers to the same buttons.
    QWidget *FAide;
    QWidget *FValider;
    QWidget *FAnnuler;
};

// A flat icon button with no caption, its tooltip being the only text. The parent owns it and the
// caller puts it in a layout.
QToolButton *boutonPlat(QWidget *aParent, const char *aNom, const char *aImage, const QString &aBulle)
{
    auto *b = new QToolButton(aParent);
    b->setObjectName(QString::fromLatin1(aNom));
    b->setAutoRaise(true);
    b->setIcon(iconeProgramme(QString::fromLatin1(aImage)));
    b->setToolTip(aBulle);
    return b;
}
} // namespace

// Section numbers follow the order of the section() calls, so moving one renumbers the badges.
// With the AED list the header is section 3, without it section 2; reports should ask
// sectionEntete(), sectionOptions() and sectionPied() rather than count. The confirming button
// gets neither caption nor action here.
TDialogueRapport::TDialogueRapport(QWidget *aParent, TFormatRapport aFormat, TRapportParAED aParAED,
                                   const QStringList &aLibellesEnteteOuPied, int aTypePersonnalise)
    : QDialog(aParent), FFormat(aFormat), FParAED(aParAED), FTypePersonnalise(aTypePersonnalise)
{
    const bool pdf = aFormat == TFormatRapport::pdf;
    auto *principal = new QHBoxLayout;
    // The options scroll on a low screen; the preview keeps its place beside them.
    auto *cadreOptions = new QWidget(this);
    cadreOptions->setObjectName(QStringLiteral("pnlOptions"));
    // This layout belongs to the scrolling content, not to the dialog: whatever is added to it
    // scrolls with the options.
    auto *gauche = new QVBoxLayout(zk::creeContenuDefilant(cadreOptions));
    gauche->setContentsMargins(0, 0, 0, 0);
    principal->addWidget(cadreOptions, 2);
    // Each section under its numbered badge; the reports name the sections they fill.
    const auto section = [this, gauche](const QString &aTitre) {
        auto *ligne = new QHBoxLayout;
        // Counted from the sections already made, so the first is 1 whether or not there is an AED
        // list.
        const int numero = static_cast<int>(FSections.size()) + 1;
        QLabel *pastille = creePastille(numero, FCouleurPastilles, this);
        QLabel *titre = creeLabelGras(aTitre, this);
        pastille->setObjectName(QStringLiteral("pastille%1").arg(numero));
        ligne->addWidget(pastille);
        ligne->addWidget(titre, 1);
        gauche->addLayout(ligne);
        // The badge is kept for fixeCouleurPastilles(), the title for titreSection().
        FSections.push_back({pastille, titre});
    };

    // AED list.
    if (aParAED == TRapportParAED::oui) {
        // Without this block the list, its buttons and its count stay nullptr, and FListeAED is
        // what the other methods test.
        section(QStringLiteral("Pour quel(s) AED\u00A0?"));
        auto *groupe = new QGroupBox(this);
        groupe->setObjectName(QStringLiteral("grpAED"));
        auto *g = new QVBoxLayout(groupe);
        FListeAED = new QListWidget(groupe);
        FListeAED->setObjectName(QStringLiteral("listeAED"));
        g->addWidget(FListeAED, 1);
        auto *boutons = new QHBoxLayout;
        FTous = boutonPlat(groupe, "btnTous", "TOUS_LES_AED", QStringLiteral("Sélectionner tous les AED de la liste"));
        FAucun = boutonPlat(groupe, "btnAucun", "AUCUN_AED", QStringLiteral("Désélectionner tous les AED de la liste"));
        FInverser = boutonPlat(groupe, "btnInverserSelection", "INVERSER_SELECTION_AED",
                               QStringLiteral("Inverser la sélection des AED actuellement cochés"));
        FNombre = new QLabel(groupe);
        FNombre->setObjectName(QStringLiteral("lblNombre"));
        FTousLesFichiers = boutonPlat(groupe, "btnTousLesFichiers", pdf ? "23_FICHIERS_PDF" : "24_FICHIERS_XLS",
                                      QStringLiteral("Créer des fichiers individuels pour tous les AED sélectionnés"));
        FVoirEnGrand = boutonPlat(groupe, "btnVoirPreviewEnGrand", "22_VOIR_PREVIEW_EN_GRAND", QString());
        // The casts give the braced list a single element type, which the compiler could not
        // deduce from QToolButton and QLabel pointers together.
        for (QWidget *w : {static_cast<QWidget *>(FTous), static_cast<QWidget *>(FAucun),
                           static_cast<QWidget *>(FInverser), static_cast<QWidget *>(FNombre)})
            boutons->addWidget(w);
        boutons->addStretch(1);
        boutons->addWidget(FTousLesFichiers);
        boutons->addWidget(FVoirEnGrand);
        g->addLayout(boutons);
        gauche->addWidget(groupe, 1);
        // Each line whose mark really changes sends its own itemChanged, so the count and
        // optionsChangees follow line by line; lines already checked send nothing.
        connect(FTous, &QToolButton::clicked, this, [this] {
            for (int i = 0; i < FListeAED->count(); ++i)
                FListeAED->item(i)->setCheckState(Qt::Checked);
        });
        connect(FAucun, &QToolButton::clicked, this, [this] {
            for (int i = 0; i < FListeAED->count(); ++i)
                FListeAED->item(i)->setCheckState(Qt::Unchecked);
        });
        connect(FInverser, &QToolButton::clicked, this, [this] {
            for (int i = 0; i < FListeAED->count(); ++i) {
                QListWidgetItem *item = FListeAED->item(i);
                item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
            }
        });
        connect(FListeAED, &QListWidget::itemChanged, this, [this] {
            // The count and the buttons are brought up to date before the signal, so whoever
            // receives it finds them right.
            metAJourListeAED();
            emit optionsChangees();
        });
    }

    // Page layout.
    section(QStringLiteral("Quelle mise en page\u00A0?"));
    FToutSurUnePage = new QCheckBox(this);
    FToutSurUnePage->setObjectName(QStringLiteral("cbForcerToutSurUnePage"));
    // Only the reports that offer it give it its caption and show it.
    FToutSurUnePage->hide();
    FCentrerH = new QCheckBox(QStringLiteral("Centrer le contenu horizontalement dans la page"), this);
    FCentrerH->setObjectName(QStringLiteral("cbCentrerHorizontalement"));
    FCentrerV = new QCheckBox(QStringLiteral("Centrer le contenu verticalement dans la page"), this);
    FCentrerV->setObjectName(QStringLiteral("cbCentrerVerticalement"));
    for (QCheckBox *c : {FToutSurUnePage, FCentrerH, FCentrerV}) {
        gauche->addWidget(c);
        // The signal is passed straight on and the checked state dropped: the receiver reads the
        // boxes itself.
        connect(c, &QCheckBox::toggled, this, &TDialogueRapport::optionsChangees);
    }

    // Header, then the report's own options, then footer: each its own section.
    static const char *const noms[6] = {"cbHeaderGauche", "cbHeaderCentre", "cbHeaderDroite",
                                        "cbFooterGauche", "cbFooterCentre", "cbFooterDroite"};
    // The index is shared by the names, the tooltips and the three member arrays: 0 to 2 for the
    // header, 3 to 5 for the footer, left to right each time. i % 3 gives the place, so 4 is the
    // centre of the footer.
    static const char *const nomsBoutons[6] = {"btnHeaderGauche", "btnHeaderCentre", "btnHeaderDroite",
                                               "btnFooterGauche", "btnFooterCentre", "btnFooterDroite"};
    static const char16_t *const bulles[6] = {u"Éditer l'en-tête de gauche",       u"Éditer l'en-tête du centre",
                                              u"Éditer l'en-tête de droite",       u"Éditer le pied de page de gauche",
                                              u"Éditer le pied de page du centre", u"Éditer le pied de page de droite"};
    static const char16_t *const places[3] = {u"À gauche", u"Au centre", u"À droite"};
    // One row per place on the page: each list as wide as its longest kind, a cut
    // « <Nom de votre établisse » reads as a fault.
    const auto listes = [&](int aPremiere) {
        // aPremiere is 0 for the header and 3 for the footer; the remainder by 3 brings both back
        // to rows 0 to 2 of their own grid.
        auto *grille = new QGridLayout;
        for (int i = aPremiere; i < aPremiere + 3; ++i) {
            auto *libelle = new QLabel(QString::fromUtf16(places[i % 3]), this);
            auto *liste = new QComboBox(this);
            liste->setObjectName(QString::fromLatin1(noms[i]));
            // Filling an empty list selects its first entry and sends currentIndexChanged; as the
            // connection comes later, building the dialog emits no optionsChangees.
            liste->addItems(aLibellesEnteteOuPied);
            liste->setSizeAdjustPolicy(QComboBox::AdjustToContents);
            libelle->setBuddy(liste);
            auto *bouton = boutonPlat(this, nomsBoutons[i], "12_RECOPIER_LISTE", QString::fromUtf16(bulles[i]));
            FLibelles[size_t(i)] = libelle;
            FListes[size_t(i)] = liste;
            FBoutonsPersonnalises[size_t(i)] = bouton;
            grille->addWidget(libelle, i % 3, 0);
            grille->addWidget(liste, i % 3, 1);
            grille->addWidget(bouton, i % 3, 2);
            // The custom-text button can be used only while its list stands on the custom kind. i
            // is captured by value since the loop is long over when this runs.
            connect(liste, &QComboBox::currentIndexChanged, this, [this, i](int aIndex) {
                FBoutonsPersonnalises[size_t(i)]->setEnabled(aIndex == FTypePersonnalise);
                emit optionsChangees();
            });
            // Done by hand for the entry selected before the connection existed.
            bouton->setEnabled(liste->currentIndex() == FTypePersonnalise);
        }
        // Column 3 holds nothing: it takes the spare width, so the lists stay next to their labels
        // and buttons.
        grille->setColumnStretch(3, 1);
        gauche->addLayout(grille);
    };
    section(QStringLiteral("Quelle(s) information(s) afficher dans l'en-tête\u00A0?"));
    // Read just after section(), the size is the number of the section just added.
    FSectionEntete = static_cast<int>(FSections.size());
    listes(0);

    section(QStringLiteral("Quelle(s) information(s) inclure\u00A0?"));
    FSectionOptions = static_cast<int>(FSections.size());
    // Left empty, but already in its place between header and footer, so that what a report adds
    // later appears there.
    FZoneOptions = new QVBoxLayout;
    gauche->addLayout(FZoneOptions);

    section(QStringLiteral("Quelle(s) information(s) afficher dans le pied de page\u00A0?"));
    FSectionPied = static_cast<int>(FSections.size());
    listes(3);

    // After saving.
    section(QStringLiteral("Que faire quand le fichier a été créé\u00A0?"));
    FMessageSucces = new QCheckBox(QStringLiteral("Afficher un message d'information"), this);
    FMessageSucces->setObjectName(QStringLiteral("cbAfficherMessageSucces"));
    FOuvrirRepertoire = new QCheckBox(
        QStringLiteral("Ouvrir le répertoire de sauvegarde du fichier dans le gestionnaire de fichiers"), this);
    FOuvrirRepertoire->setObjectName(QStringLiteral("cbOuvrirRepertoire"));
    FOuvrirFichier = new QCheckBox(pdf ? QStringLiteral("Ouvrir le fichier .pdf")
                                       : QStringLiteral("Ouvrir le fichier .xlsx (nécessite un tableur)"),
                                   this);
    FOuvrirFichier->setObjectName(QStringLiteral("cbOuvrirFichierExport"));
    for (QCheckBox *c : {FMessageSucces, FOuvrirRepertoire, FOuvrirFichier}) {
        gauche->addWidget(c);
        connect(c, &QCheckBox::toggled, this, &TDialogueRapport::optionsChangees);
    }
    gauche->addStretch(1);

    // Preview and zoom.
    auto *droite = new QHBoxLayout;
    auto *zooms = new QVBoxLayout;
    FZoomIn = boutonPlat(this, "btnZoomIn", "17_ZOOM_IN", QStringLiteral("Zoomer plus"));
    FZoomOut = boutonPlat(this, "btnZoomOut", "18_ZOOM_OUT", QStringLiteral("Zoomer moins"));
    F100 = boutonPlat(this, "btn100", "19_ZOOM_RESET", QStringLiteral("Zoomer à 100%"));
    FHauteur =
        boutonPlat(this, "btnHauteur", "21_ZOOM_HAUTEUR", QStringLiteral("Zoomer pour occuper toute la hauteur"));
    FLargeur =
        boutonPlat(this, "btnLargeur", "20_ZOOM_LARGEUR", QStringLiteral("Zoomer pour occuper toute la largeur"));
    for (QToolButton *b : {FZoomIn, FZoomOut, F100, FHauteur, FLargeur}) {
        // Set here because boutonPlat() leaves the default icon size.
        b->setIconSize(QSize(TAILLE_ICONES_ZOOM, TAILLE_ICONES_ZOOM));
        zooms->addWidget(b);
    }
    zooms->addStretch(1);
    droite->addLayout(zooms);
    FPreview = new zk::TPrevisualiseurClasseur(this);
    FPreview->setObjectName(QStringLiteral("preview"));
    // Narrow enough to leave the options whole on a 1366-pixel screen; it zooms to its width. No
    // higher than the zoom buttons beside it asks: on a low screen the options then scroll in
    // view, their scroll bars with them, the dialog's content never in a second scrolling area.
    FPreview->setMinimumWidth(360);
    droite->addWidget(FPreview, 1);
    principal->addLayout(droite, 3);
    connect(FZoomIn, &QToolButton::clicked, this, &TDialogueRapport::zoomPlus);
    connect(FZoomOut, &QToolButton::clicked, this, &TDialogueRapport::zoomMoins);
    connect(F100, &QToolButton::clicked, this, [this] { fixeZoom(1.0); });
    // The preview works out the factor itself; apresZoom() then reads it back, as it does for the
    // step buttons.
    connect(FLargeur, &QToolButton::clicked, this, [this] {
        FPreview->zoomLargeur();
        apresZoom();
    });
    connect(FHauteur, &QToolButton::clicked, this, [this] {
        FPreview->zoomHauteur();
        apresZoom();
    });

    // Bottom buttons.
    FValider = new QPushButton(this);
    // The report gives the caption; TRangeeBoutons lays itself out again when it changes.
    FValider->setObjectName(QStringLiteral("btnValider"));
    FAnnuler = new QPushButton(QStringLiteral("Fermer sans créer le fichier"), this);
    FAnnuler->setObjectName(QStringLiteral("btnAnnuler"));
    FAide = new QToolButton(this);
    FAide->setObjectName(QStringLiteral("btnAide"));
    FAide->setAutoRaise(true);
    FAide->setIcon(zk::glypheLibrairie(zk::glAide));
    FAide->setIconSize(QSize(TAILLE_ICONES_ZOOM, TAILLE_ICONES_ZOOM));
    FAide->setToolTip(QStringLiteral("Afficher la page d'aide (connexion à Internet nécessaire)"));
    // Stays hidden until fixeURLAide() receives an address that is not blank.
    FAide->hide();
    ouvreAide = [](const QString &aURL) { zk::ouvreURL(aURL); };
    connect(FAnnuler, &QPushButton::clicked, this, &QDialog::reject);
    // Both tests are needed: calling an empty std::function would throw, and a blank address leads
    // nowhere.
    connect(FAide, &QToolButton::clicked, this, [this] {
        if (ouvreAide && !FURLAide.trimmed().isEmpty())
            ouvreAide(FURLAide);
    });

    // The options and the preview are the main panel: on a screen too small for them they
    // scroll, the buttons below staying in view.
    auto *pnlPrincipal = new QWidget(this);
    pnlPrincipal->setObjectName(QStringLiteral("pnlPrincipal"));
    principal->setContentsMargins(0, 0, 0, 0);
    // Setting the layout gives the widgets it manages, created as children of the dialog, to this
    // panel.
    pnlPrincipal->setLayout(principal);
    auto *tout = new QVBoxLayout(this);
    tout->addWidget(pnlPrincipal, 1);
    // Must come after the three buttons are created, since the row takes them as its children and
    // measures them.
    tout->addWidget(new TRangeeBoutons(this, FAide, FValider, FAnnuler));
    // First state of the zoom buttons; with an AED list, the call below also disables the
    // confirming button until remplitListeAED() has filled the list.
    activeBoutonsZoom();
    if (FListeAED != nullptr)
        metAJourListeAED();
}

// An address made only of spaces counts as none. Giving a blank one later hides the button again.
void TDialogueRapport::fixeURLAide(const QString &aURL)
{
    FURLAide = aURL;
    FAide->setVisible(!aURL.trimmed().isEmpty());
}

QLabel *TDialogueRapport::titreSection(int aNumero) const
{
    // Numbers start at 1. at() throws std::out_of_range for 0, which wraps to a huge index, as for
    // a number past the last section.
    return FSections.at(size_t(aNumero - 1)).second;
}

// Draws each badge anew as a temporary label and copies only its picture, so the labels already in
// the layout, and the pointers to them, remain valid.
void TDialogueRapport::fixeCouleurPastilles(const QColor &aCouleur)
{
    FCouleurPastilles = aCouleur;
    for (size_t i = 0; i < FSections.size(); ++i) {
        const std::unique_ptr<QLabel> modele(creePastille(int(i) + 1, aCouleur, nullptr));
        FSections[i].first->setPixmap(modele->pixmap());
    }
}

// The members are destroyed before the base class deletes the child widgets, so the preview
// outlives the rendering it points to.
TDialogueRapport::~TDialogueRapport()
{
    // The preview forgets the rendering before the rendering and its workbook go.
    FPreview->setRendu(nullptr);
}

// Takes ownership. The old objects go from the borrower to the lender: first the preview lets go
// of the rendering, then the rendering goes, and last the workbook it was made from is replaced.
void TDialogueRapport::fixeApercu(std::unique_ptr<zk::TClasseur> aClasseur)
{
    FPreview->setRendu(nullptr);
    FRendu.reset();
    FApercu = std::move(aClasseur);
    // Done before the early return, so that nullptr hides the preview and a later workbook shows
    // it again.
    FPreview->setVisible(FApercu != nullptr);
    if (FApercu == nullptr)
        return;
    FRendu = std::make_unique<zk::TRenduClasseur>(*FApercu);
    FPreview->setRendu(FRendu.get());
    // The first fit to the width waits for a visible dialog, whose preview has its real size; if
    // it is not shown yet, showEvent() does it. Later workbooks keep the zoom in use, so changing
    // an option does not lose it.
    if (FPremiereFois && isVisible()) {
        FPremiereFois = false;
        FPreview->zoomLargeur();
        apresZoom();
    } else {
        FPreview->setZoom(FZoom);
    }
}

// Fits the zoom only once, and only if a workbook is there. Otherwise FPremiereFois stays true and
// the next fixeApercu() on the visible dialog does the fitting.
void TDialogueRapport::showEvent(QShowEvent *aEvenement)
{
    QDialog::showEvent(aEvenement);
    if (FPremiereFois && FRendu != nullptr) {
        FPremiereFois = false;
        FPreview->zoomLargeur();
        apresZoom();
    }
}

void TDialogueRapport::fixeZoom(double aZoom)
{
    FPreview->setZoom(aZoom);
    apresZoom();
}

void TDialogueRapport::zoomPlus()
{
    FPreview->zoomPlus();
    apresZoom();
}

void TDialogueRapport::zoomMoins()
{
    FPreview->zoomMoins();
    apresZoom();
}

// To be called after each change of zoom. The value is read back from the preview rather than
// taken from the request, so FZoom holds what is really applied.
void TDialogueRapport::apresZoom()
{
    FZoom = FPreview->zoom();
    activeBoutonsZoom();
}

// Greys out the button of a direction in which the preview can go no further.
void TDialogueRapport::activeBoutonsZoom()
{
    FZoomIn->setEnabled(FPreview->zoomPlusPossible());
    FZoomOut->setEnabled(FPreview->zoomMoinsPossible());
}

// Zero or less gives the sentence for none, 1 has its own singular, and 5 gives « 5 AED
// sélectionnés ».
QString TDialogueRapport::texteNombreAED(int aNombre)
{
    if (aNombre <= 0)
        return QStringLiteral("Aucun AED sélectionné");
    if (aNombre == 1)
        return QStringLiteral("Un AED sélectionné");
    return QStringLiteral("%1 AED sélectionnés").arg(aNombre);
}

// Only for a dialog made with its AED list. The list is silent while it is filled, so no
// optionsChangees leaves and the count is brought up to date once, at the end.
void TDialogueRapport::remplitListeAED(const QStringList &aNoms)
{
    const QSignalBlocker bloqueur(FListeAED);
    FListeAED->clear();
    for (const QString &nom : aNoms) {
        // Giving the list as parent adds the line at its end and makes the list its owner.
        auto *item = new QListWidgetItem(nom, FListeAED);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
    }
    metAJourListeAED();
}

// In list order and counted from 1: with the first and third lines checked, the result is 1 and 3.
// Empty when the dialog has no AED list.
std::vector<int> TDialogueRapport::positionsCochees() const
{
    std::vector<int> positions;
    if (FListeAED == nullptr)
        return positions;
    for (int i = 0; i < FListeAED->count(); ++i)
        if (FListeAED->item(i)->checkState() == Qt::Checked)
            positions.push_back(i + 1);
    return positions;
}

QStringList TDialogueRapport::aedCoches() const
{
    QStringList noms;
    // Back from positions to rows, hence the - 1. Without a list there are no positions, so the
    // null pointer is never used.
    for (const int p : positionsCochees())
        noms << FListeAED->item(p - 1)->text();
    return noms;
}

// Needs the AED list. It only reads the check marks, so calling it from itemChanged cannot loop.
void TDialogueRapport::metAJourListeAED()
{
    const int coches = static_cast<int>(positionsCochees().size());
    FNombre->setText(texteNombreAED(coches));
    // With 3 lines out of 3 checked there is nothing left to select; an empty list, 0 out of 0,
    // disables this button as well as the three below.
    FTous->setEnabled(coches < FListeAED->count());
    FAucun->setEnabled(coches > 0);
    FValider->setEnabled(coches > 0);
    FTousLesFichiers->setEnabled(coches > 0);
}

} // namespace thrx
