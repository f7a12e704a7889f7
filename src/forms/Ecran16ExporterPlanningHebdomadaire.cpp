/*
 * Shows a modal dialog that edits the settings of the weekly planning's PDF export, counts the
 * pages they give and writes the file. The constructor builds the controls, loads them from the
 * shared settings object, then lets changes through. From then on a change in a control goes to
 * changement, which writes the controls back to the settings at once, so closing without exporting
 * keeps them. The page count and the export both build their PDF object from those same settings.
 * The flag FAucuneMiseAJour must be up while controls are filled by code, or half-loaded controls
 * would overwrite the settings. Accepting goes through done, which leaves the dialog open when no
 * file was written.
 */
#include "src/forms/Ecran16ExporterPlanningHebdomadaire.h"
#include "src/interface/FichiersExportes.h"
#include "src/interface/NomsPris.h"
#include "src/interface/PastilleNumerotee.h"

#include "src/classes/ActionsCollector.h"
#include "src/classes/CommandLine.h"
#include "src/classes/RoutinesWeb.h"
#include "src/classes/TGraduationsPossiblesAssistant.h"
#include "src/classes/TModeColorationBarrettesAssistant.h"
#include "src/classes/TTheme.h"
#include "src/classes/TTypeHeaderFooterExportationPlanningAssistant.h"
#include "src/classes/TitresFenetres.h"
#include "src/classes/modele/TModeAffichageInfosBarrettesAssistant.h"
#include "src/classes/readWrite/AnneeScolaire.h"
#include "src/classes/readWrite/OrganisationSemaine.h"
#include "src/classes/readWrite/PlanningHebdomadaire.h"

#include "zk/src/Exception.h"
#include "zk/src/FormatFrancais.h"
#include "zk/src/classes/TJoursAssistant.h"
#include "zk/src/classes/TMonitoring.h"
#include "zk/src/gui/Couleurs.h"
#include "zk/src/gui/FormSaisirUneDonnee.h"
#include "zk/src/gui/RoutinesGUI.h"
#include "zk/src/gui/RoutinesIcones.h"
#include "zk/src/gui/RoutinesShell.h"
#include "zk/src/gui/TFormHelper.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace thrx {

namespace {

using THF = TTypeHeaderFooterExportationPlanning;
// Compared with the current index of the header and footer lists: there, as in the other lists of
// this dialog, the index is the enum value itself. The labels must therefore stay in the order of
// the enum.
constexpr int INDICE_PERSONNALISE = static_cast<int>(THF::thfepAutre);

// Indexed by k % 3, where k is the position 0 to 5 used throughout: 0 to 2 for the header, 3 to 5
// for the footer. Position 4 gives "au centre".
const char *const INDICES_HEADER_FOOTER[] = {"à gauche", "au centre", "à droite"};

// The singular text is used as it stands, the plural one has its %1 filled in. A count of 0 takes
// the plural: 1 gives "1 seule page A4 au total", 0 gives "0 pages A4 au total".
QString libellePages(int n, const QString &aUne, const QString &aPlusieurs)
{
    return n == 1 ? aUne : aPlusieurs.arg(n);
}

// Runs a slot's body; a failure is shown, never let out of the event loop.
template <typename F>
void protege(QWidget *aForm, const std::function<void(const QString &)> &aErreur, F &&aCorps)
{
    // The body runs synchronously, so callers may capture their locals by reference. An exception
    // of another type than the two caught here still goes through.
    try {
        aCorps();
    } catch (const zk::Exception &e) {
        // Traced before it is shown, so the message is kept even when no error function is set.
        ZK_TRACE(QStringLiteral("Ecran16 : %1").arg(e.message()));
        if (aErreur)
            aErreur(e.message());
    } catch (const std::exception &e) {
        ZK_TRACE(QStringLiteral("Ecran16 : %1").arg(QString::fromUtf8(e.what())));
        if (aErreur)
            aErreur(QString::fromUtf8(e.what()));
    }
    (void)aForm;
}

} // namespace

// The order matters: the function objects first, then the controls, then the helper that dresses
// the finished window, and last the values. The references received are kept, not copied, so the
// year, theme, collector and settings must outlive the dialog.
TFormBoiteDeDialogueExporterPlanningHebdomadaire::TFormBoiteDeDialogueExporterPlanningHebdomadaire(
    QWidget *aOwner, TAnneeScolaire &aAnneeScolaire, const TTheme &aTheme, TActionsCollector &aCollector,
    TParametresApplicationExportationPlanning &aParametres, const QString &aNomEtablissement,
    bool aAfficherMessageMiseEchelle)
    : QDialog(aOwner), FAnneeScolaire(aAnneeScolaire), FTheme(aTheme), FCollector(aCollector), FParametres(aParametres),
      FNomEtablissement(aNomEtablissement)
{
    setObjectName(QStringLiteral("Ecran16ExporterPlanningHebdomadaire"));
    // Questions, messages and file openings go through these function objects; the methods below
    // call them rather than the routines behind them. Replacing one changes what the user meets
    // without touching the export logic.
    choisitFichier = [this](const QString &aTitre, const QString &aFiltre) {
        return choisitFichierExport(this, aTitre, aFiltre, QStringLiteral("pdf"), nomFichierPropose());
    };
    afficheInformation = [](const QString &t) { zk::afficheInformation(t); };
    afficheErreur = [](const QString &t) { zk::afficheErreur(t); };
    demandeConfirmation = [](const QString &t) { return zk::demandeConfirmation(t); };
    saisitTexte = [this](QString &aValeur, const QString &aCaption, const QString &aLibelle) {
        // The limit of 50 characters is given twice, once as the bound and once in the hint;
        // change both together. The value comes in as the current text and goes out as the typed
        // one.
        return zk::saisirUneDonnee(aValeur, this, aCaption, aLibelle, 50,
                                   QStringLiteral("%1 caractères maximum").arg(50), nullptr, QString(), aValeur, true);
    };
    ouvreFichier = [](const QString &f) { return zk::ouvreFichier(f, messageOuvertureImpossible(f)); };
    ouvreDossier = [](const QString &d) { zk::ouvreDossier(d); };

    // Must come before the helper and the loading: chargeControles and changement use the control
    // pointers set here without testing them.
    construit();
    resize(1060, 810);

    FHelper = new zk::TFormHelper(this, windowTitle(),
                                  renvoieURLPageAide(QStringLiteral("08_17_exporter_planning_hebdomadaire_pdf.php")));
    FHelper->afficherBoutonDebug = false;
    FHelper->confirmerAvantValider = false;
    FHelper->confirmerAvantAnnuler = false;
    FHelper->desactiverBoutonValider = false;
    FHelper->afficherHintValider = false;
    FHelper->captionValider = QStringLiteral("Créer le fichier .pdf");
    FHelper->captionAnnuler = QStringLiteral("Fermer sans créer le fichier");
    FHelper->colorPanneauPrincipal = zk::versQColor(FTheme.couleurFondPanneauPrincipalBoiteDeDialogue());
    FHelper->colorPanneauDuBas = zk::versQColor(FTheme.couleurFondPanneauDuBasBoiteDeDialogue());
    FHelper->configurerAffichage();
    // Fitted once the kit's bottom panel is in: it counts in the height.
    zk::retaille(this, aAfficherMessageMiseEchelle);

    // The loading leaves the flag as it found it, so it is lowered by hand just after. The first
    // changement then writes back what the controls could hold: a stored value rounded or clamped
    // by its control is saved in that form.
    chargeControles();
    FAucuneMiseAJour = false;
    changement();
    // Called explicitly because changement recounts only when a setting differed, which is not the
    // case when the stored values load unchanged. Without it the labels would stay empty at
    // opening.
    afficheNombrePages();
}

// Creates the controls, lays them out in two columns of numbered sections and connects them at the
// very end. Values are not read here: chargeControles does that. The widgets have a Qt parent,
// which deletes them.
void TFormBoiteDeDialogueExporterPlanningHebdomadaire::construit()
{
    auto *panneau = new QWidget(this);
    panneau->setObjectName(QStringLiteral("pnlPrincipal"));
    auto *disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->setSpacing(0);
    disposition->addWidget(panneau, 1);
    // On a low screen the sections scroll rather than overlap; both columns always show whole.
    QWidget *principal = zk::creeContenuDefilant(panneau);

    // Two columns of sections, each packed from the top.
    auto *colonnes = new QHBoxLayout(principal);
    colonnes->setContentsMargins(16, 12, 16, 12);
    colonnes->setSpacing(24);
    // Column 0 is the left one and column 1 the right one; section receives this index as its last
    // argument, unchecked.
    std::array<QVBoxLayout *, 2> colonne{new QVBoxLayout, new QVBoxLayout};
    for (QVBoxLayout *c : colonne) {
        c->setSpacing(12);
        colonnes->addLayout(c, 1);
    }
    const QColor couleurPastille = zk::versQColor(FTheme.couleurPastilles());

    // A numbered section: its badge and title, then its controls indented.
    const auto section = [&](int aNumero, const QString &aTitre, int aColonne) {
        // Each section is a widget of its own, added to its column in the order of the calls. What
        // is returned is the inner layout, indented by 32 pixels under the title, to which the
        // caller adds its controls.
        auto *bloc = new QWidget(principal);
        auto *v = new QVBoxLayout(bloc);
        v->setContentsMargins(0, 0, 0, 0);
        v->setSpacing(4);
        auto *tete = new QHBoxLayout;
        auto *badge = new QLabel(bloc);
        badge->setPixmap(pastilleNumerotee(aNumero, couleurPastille));
        // The number is padded to two digits, so section 3 is named "PASTILLE_03".
        badge->setObjectName(QStringLiteral("PASTILLE_%1").arg(aNumero, 2, 10, QLatin1Char('0')));
        auto *titre = new QLabel(aTitre, bloc);
        QFont f = titre->font();
        f.setBold(true);
        titre->setFont(f);
        tete->addWidget(badge);
        tete->addWidget(titre, 1);
        v->addLayout(tete);
        auto *contenu = new QVBoxLayout;
        contenu->setContentsMargins(32, 0, 0, 0);
        contenu->setSpacing(3);
        v->addLayout(contenu);
        colonne[static_cast<std::size_t>(aColonne)]->addWidget(bloc);
        return contenu;
    };
    // The box gets principal as its parent, not the section's block; the layout only places it.
    // The searches by findChildren below still reach it.
    const auto caseACocher = [&](QVBoxLayout *aContenu, const QString &aTexte) {
        auto *c = new QCheckBox(aTexte, principal);
        aContenu->addWidget(c);
        return c;
    };
    const auto ligne = [&](QVBoxLayout *aContenu, const QString &aTexte, QWidget *aControle) {
        auto *h = new QHBoxLayout;
        h->addWidget(new QLabel(aTexte, principal), 1);
        h->addWidget(aControle);
        aContenu->addLayout(h);
    };

    // 1.
    QVBoxLayout *s1 = section(1, QStringLiteral("Comment découper le planning hebdomadaire\u00A0?"), 0);
    cbToutSurUnePage = caseACocher(s1, QStringLiteral("Aucun découpage (une seule grande page au format paysage)"));
    s1->addWidget(new QLabel(QStringLiteral("Découpage du planning avec des pages A4 au format\u00A0:"), principal));
    auto *orientation = new QHBoxLayout;
    rbPaysage = new QRadioButton(QStringLiteral("paysage"), principal);
    rbPortrait = new QRadioButton(QStringLiteral("portrait"), principal);
    // The four radio buttons of sections 1 and 2 share the same parent, and Qt makes such siblings
    // exclusive by default. Without a group for each pair, choosing "portrait" would untick the
    // choice of days.
    auto *groupeOrientation = new QButtonGroup(this);
    groupeOrientation->addButton(rbPaysage, 0);
    groupeOrientation->addButton(rbPortrait, 1);
    orientation->addWidget(rbPaysage);
    orientation->addWidget(rbPortrait);
    orientation->addStretch(1);
    s1->addLayout(orientation);

    // 2.
    QVBoxLayout *s2 = section(2, QStringLiteral("Quel(s) jour(s) afficher dans le planning\u00A0?"), 0);
    rbTousLesJours = new QRadioButton(QStringLiteral("Tous les jours où au moins un AED travaille"), principal);
    rbChoisirJours = new QRadioButton(QStringLiteral("Choisir les jours travaillés à afficher"), principal);
    auto *groupeJours = new QButtonGroup(this);
    groupeJours->addButton(rbTousLesJours, 0);
    groupeJours->addButton(rbChoisirJours, 1);
    s2->addWidget(rbTousLesJours);
    s2->addWidget(rbChoisirJours);
    cbListeJours = new QListWidget(principal);
    // Row j is the day whose enum value is j. The loading, the writing and the count of ticked
    // days all rely on this, so the list must not be sorted or filtered.
    for (int j = 0; j < zk::NOMBRE_JOURS; ++j) {
        auto *item = new QListWidgetItem(zk::TJoursAssistant::renvoieJour(static_cast<zk::TJours>(j), true));
        item->setCheckState(Qt::Unchecked);
        cbListeJours->addItem(item);
    }
    // Room for seven rows plus 6 pixels for the frame, so that the list does not scroll: with rows
    // of 20 pixels the height is 146. The rows must already be there, as the hint is read from the
    // first one.
    cbListeJours->setFixedHeight(cbListeJours->sizeHintForRow(0) * 7 + 6);
    s2->addWidget(cbListeJours);

    // 3.
    QVBoxLayout *s3 = section(3, QStringLiteral("Que doit-on inclure\u00A0?"), 0);
    cbAfficherDeuxGraduations = caseACocher(
        s3, QStringLiteral("Deux lignes de graduation avec les heures (une affichée en bas en plus de celle du haut)"));
    cbAfficherDeuxColonnesAED =
        caseACocher(s3, QStringLiteral("Deux colonnes d'AED (une affichée à droite en plus de celle de gauche)"));
    cbAfficherDeuxColonnesJours = caseACocher(
        s3, QStringLiteral("Deux colonnes avec les jours (une affichée à droite en plus de celle de gauche)"));
    cbAfficherTousLesAED = caseACocher(
        s3,
        QStringLiteral("Pour chaque jour travaillé affiché, afficher tous les AED (même ceux qui ne travaillent pas)"));
    for (QCheckBox *c :
         {cbAfficherDeuxGraduations, cbAfficherDeuxColonnesAED, cbAfficherDeuxColonnesJours, cbAfficherTousLesAED}) {
        c->setToolTip(c->text());
    }

    // 4.
    QVBoxLayout *s4 = section(4, QStringLiteral("Quels paramètres d'affichage\u00A0?"), 0);
    cbColorerBlancFondBarretteAED = caseACocher(s4, QStringLiteral("Colorer en blanc le fond de cases avec les AED"));
    cbAfficherDiminutif = caseACocher(s4, QStringLiteral("Afficher les diminutifs des AED"));
    cbAfficherJoursCourts = caseACocher(s4, QStringLiteral("Afficher les jours courts (L., M., Me., ...)"));
    cbAfficherMarqueMarges = caseACocher(s4, QStringLiteral("Afficher les traits de découpe des marges"));
    cbbMinutesParGraduation = new QComboBox(principal);
    // Labels are added in index order, since the index is cast to and from TGraduationsPossibles
    // when loading and saving.
    for (int i = 0; i < TGraduationsPossiblesAssistant::nombreLibelles(); ++i)
        cbbMinutesParGraduation->addItem(TGraduationsPossiblesAssistant::renvoieLibelle(i));
    ligne(s4, QStringLiteral("Combien de minute(s) entre chaque graduation\u00A0?"), cbbMinutesParGraduation);
    // QSpinBox clamps what it is given to its range. A stored row height of 40 would thus show as
    // 30 and be saved as 30 by the next changement.
    const auto numerique = [&](int aMin, int aMax) {
        auto *s = new QSpinBox(principal);
        s->setRange(aMin, aMax);
        s->setMinimumWidth(70);
        return s;
    };
    edtPixelsParMinutes = numerique(1, 100);
    edtHauteurLigne = numerique(10, 30);
    edTtaillePolice = numerique(4, 16);
    edTtaillePolice->setToolTip(QStringLiteral("La taille des textes des barrettes, des AED et des jours, réduite "
                                               "quand la hauteur des lignes ne la permet pas"));
    ligne(s4, QStringLiteral("Combien de pixels par minute\u00A0?"), edtPixelsParMinutes);
    ligne(s4, QStringLiteral("Quelle hauteur pour chaque ligne en pixels\u00A0?"), edtHauteurLigne);
    ligne(s4, QStringLiteral("Quelle taille pour la fonte\u00A0?"), edTtaillePolice);

    // 5.
    QVBoxLayout *s5 = section(5, QStringLiteral("Comment afficher les barrettes\u00A0?"), 1);
    cbbModeAffichageInformationsBarrettes = new QComboBox(principal);
    for (int i = 0; i < TModeAffichageInfosBarrettesAssistant::nombreLibelles(); ++i)
        cbbModeAffichageInformationsBarrettes->addItem(TModeAffichageInfosBarrettesAssistant::renvoieLibelle(i, true));
    cbbModeAffichageCouleursBarrettes = new QComboBox(principal);
    for (int i = 0; i < TModeColorationBarrettesAssistant::nombreLibelles(); ++i)
        cbbModeAffichageCouleursBarrettes->addItem(
            TModeColorationBarrettesAssistant::renvoieLibelle(i, TVueBarrettes::aed));
    s5->addWidget(new QLabel(QStringLiteral("Quelle information afficher\u00A0?"), principal));
    s5->addWidget(cbbModeAffichageInformationsBarrettes);
    s5->addWidget(new QLabel(QStringLiteral("Quelle couleur utiliser\u00A0?"), principal));
    s5->addWidget(cbbModeAffichageCouleursBarrettes);

    // 6 and 7.
    const QString positions[] = {QStringLiteral("À gauche"), QStringLiteral("Au centre"), QStringLiteral("À droite")};
    QVBoxLayout *courant = nullptr;
    // One loop builds both sections: k from 0 to 2 is the header and from 3 to 5 the footer, each
    // from left to right. The section changes at 0 and at 3, so courant is set before its first
    // use.
    for (int k = 0; k < 6; ++k) {
        if (k == 0)
            courant = section(6, QStringLiteral("Quoi afficher dans l'en-tête\u00A0?"), 1);
        if (k == 3)
            courant = section(7, QStringLiteral("Quoi afficher dans le pied de page\u00A0?"), 1);
        auto *combo = new QComboBox(principal);
        for (int i = 0; i < TTypeHeaderFooterExportationPlanningAssistant::nombreLibelles(); ++i)
            combo->addItem(TTypeHeaderFooterExportationPlanningAssistant::renvoieLibelle(i));
        auto *bouton = new QToolButton(principal);
        bouton->setIcon(zk::iconeTheme(QStringLiteral("document-edit")));
        bouton->setAutoRaise(true);
        bouton->setToolTip(QStringLiteral("Saisir la valeur personnalisée %1 %2")
                               .arg(k < 3 ? QStringLiteral("de l'en-tête") : QStringLiteral("du pied de page"),
                                    QString::fromUtf8(INDICES_HEADER_FOOTER[k % 3])));
        auto *h = new QHBoxLayout;
        auto *libelle = new QLabel(positions[k % 3], principal);
        libelle->setMinimumWidth(70);
        h->addWidget(libelle);
        h->addWidget(combo, 1);
        h->addWidget(bouton);
        courant->addLayout(h);
        // Stored at k, the same position as in the arrays of chargeControles, ecritControles and
        // saisitTextePersonnalise. The four orders must stay aligned or a choice would land in
        // another zone of the page.
        cbbHeaderFooter[static_cast<std::size_t>(k)] = combo;
        btnHeaderFooter[static_cast<std::size_t>(k)] = bouton;
        // k is captured by value because the click comes long after the loop has ended; by
        // reference it would no longer exist. The inner lambda can use references, as it runs
        // inside protege.
        connect(bouton, &QToolButton::clicked, this,
                [this, k] { protege(this, afficheErreur, [&] { saisitTextePersonnalise(k); }); });
    }

    // 8.
    QVBoxLayout *s8 = section(8, QStringLiteral("S'il y a un internat\u00A0?"), 1);
    cbAfficherGlyphNuit = caseACocher(s8, QStringLiteral("Afficher la petite image du lit symbolisant la nuit"));
    cbAfficherNombreNuits = caseACocher(s8, QStringLiteral("Afficher le nombre de nuits"));

    // 9.
    QVBoxLayout *s9 = section(9, QStringLiteral("Que faire après la création du fichier .pdf\u00A0?"), 1);
    cbAfficherMessageSucces = caseACocher(s9, QStringLiteral("Afficher un message d'information"));
    cbOuvrirRepertoire = caseACocher(
        s9, QStringLiteral("Ouvrir le répertoire de sauvegarde du fichier dans le gestionnaire de fichiers"));
    cbOuvrirFichierExport = caseACocher(s9, QStringLiteral("Ouvrir le fichier .pdf"));

    // The page counts, and the reset button.
    auto *comptes = new QWidget(principal);
    comptes->setObjectName(QStringLiteral("pnlNombrePages"));
    auto *vc = new QVBoxLayout(comptes);
    vc->setContentsMargins(0, 0, 0, 0);
    lblNombrePagesTotal = new QLabel(comptes);
    QFont gras = lblNombrePagesTotal->font();
    gras.setBold(true);
    lblNombrePagesTotal->setFont(gras);
    lblNombrePagesEnLargeur = new QLabel(comptes);
    lblNombrePagesEnHauteur = new QLabel(comptes);
    lblColonnesTropLarges = new QLabel(comptes);
    lblColonnesTropLarges->setWordWrap(true);
    lblColonnesTropLarges->setStyleSheet(QStringLiteral("color: #B00020;"));
    for (QLabel *l : {lblNombrePagesTotal, lblNombrePagesEnLargeur, lblNombrePagesEnHauteur, lblColonnesTropLarges})
        vc->addWidget(l);
    auto *hc = new QHBoxLayout;
    hc->addWidget(comptes, 1);
    btnValeursParDefaut = new QToolButton(principal);
    btnValeursParDefaut->setIcon(zk::iconeTheme(QStringLiteral("edit-undo")));
    btnValeursParDefaut->setIconSize(QSize(32, 32));
    btnValeursParDefaut->setAutoRaise(true);
    btnValeursParDefaut->setToolTip(QStringLiteral("Rétablir les valeurs par défaut (confirmation demandée)"));
    hc->addWidget(btnValeursParDefaut, 0, Qt::AlignTop);
    colonne[1]->addLayout(hc);
    // The stretches come after the last section and the page counts, so they take the spare height
    // at the bottom and keep the sections packed at the top.
    for (QVBoxLayout *c : colonne)
        c->addStretch(1);
    // Long labels in the lists must not widen the dialog.
    for (QComboBox *c : principal->findChildren<QComboBox *>()) {
        c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        c->setMinimumContentsLength(16);
    }

    // One handler serves the controls and rereads them all, so it needs no argument and can run
    // several times for one gesture. Choosing "portrait" toggles both buttons and calls it twice:
    // the second call finds the orientation already written.
    const auto relie = [this] { protege(this, afficheErreur, [&] { changement(); }); };
    // Searching by type means a new box is connected without another line here, but it also needs
    // its line in chargeControles and ecritControles. The connections come after the controls are
    // created, so filling the lists above does not reach the handler, and before the helper, whose
    // own controls stay out.
    for (QCheckBox *c : findChildren<QCheckBox *>())
        connect(c, &QCheckBox::toggled, this, relie);
    for (QRadioButton *r : findChildren<QRadioButton *>())
        connect(r, &QRadioButton::toggled, this, relie);
    for (QComboBox *c : findChildren<QComboBox *>())
        connect(c, &QComboBox::currentIndexChanged, this, relie);
    for (QSpinBox *s : findChildren<QSpinBox *>())
        connect(s, &QSpinBox::valueChanged, this, relie);
    // Besides a tick, this signal also follows a change of an item's flags, which the loading
    // makes for each day. The flag raised there keeps these from being saved.
    connect(cbListeJours, &QListWidget::itemChanged, this, relie);
    connect(btnValeursParDefaut, &QToolButton::clicked, this,
            [this] { protege(this, afficheErreur, [&] { valeursParDefaut(); }); });
}

// Copies the settings into the controls without writing anything back, although each change of a
// control still calls changement. Used at opening and after a reset.
void TFormBoiteDeDialogueExporterPlanningHebdomadaire::chargeControles()
{
    // The former state is restored at the end rather than lowered, because valeursParDefaut calls
    // this with the flag already up and needs it to stay up afterwards.
    const bool avant = FAucuneMiseAJour;
    // The settings are read one at a time through a reference. Without the flag, the first box to
    // change would save the controls not yet loaded over settings not yet read.
    FAucuneMiseAJour = true;
    const auto &p = FParametres;
    const TOrganisationSemaine &organisation = FAnneeScolaire.organisationHebdomadaire();
    cbToutSurUnePage->setChecked(p.toutSurUnePage());
    (p.paysage() ? rbPaysage : rbPortrait)->setChecked(true);
    // An empty list means every worked day, not none: it selects the first radio button and leaves
    // the days unticked and disabled.
    const TListeJours jours = p.joursAffiches();
    (jours.isEmpty() ? rbTousLesJours : rbChoisirJours)->setChecked(true);
    cbListeJours->setEnabled(!jours.isEmpty());
    for (int j = 0; j < zk::NOMBRE_JOURS; ++j) {
        QListWidgetItem *item = cbListeJours->item(j);
        const auto jour = static_cast<zk::TJours>(j);
        // A day that the organisation does not work can be neither ticked nor enabled, even when
        // it is in the stored list. If Saturday was stored and is no longer worked, it shows
        // unticked and the next save drops it.
        const bool travaille = organisation.jourTravaille(jour);
        item->setFlags(travaille ? (Qt::ItemIsEnabled | Qt::ItemIsUserCheckable) : Qt::NoItemFlags);
        item->setCheckState(travaille && !jours.isEmpty() && jours.contains(jour) ? Qt::Checked : Qt::Unchecked);
    }
    cbAfficherDeuxGraduations->setChecked(p.afficherDeuxGraduations());
    cbAfficherDeuxColonnesAED->setChecked(p.afficherDeuxColonnesAED());
    cbAfficherDeuxColonnesJours->setChecked(p.afficherDeuxColonnesJour());
    cbAfficherTousLesAED->setChecked(p.afficherTousLesAED());
    // The box asks for a white background while the setting says whether to colour it, so the
    // value is inverted here and again when saved.
    cbColorerBlancFondBarretteAED->setChecked(!p.colorerFondCelluleAED());
    cbAfficherDiminutif->setChecked(p.afficherDiminutifs());
    cbAfficherJoursCourts->setChecked(p.afficherJoursCourts());
    cbAfficherMarqueMarges->setChecked(p.afficherMarquesMarges());
    cbbMinutesParGraduation->setCurrentIndex(static_cast<int>(p.minutesParGraduation()));
    // The setting is a float and the box holds whole numbers: 2.6 loads as 3, and since 3 differs
    // from 2.6 the next save stores 3.
    edtPixelsParMinutes->setValue(static_cast<int>(std::lround(p.pixelsParMinute())));
    edtHauteurLigne->setValue(p.hauteurLigne());
    edTtaillePolice->setValue(p.taillePolice());
    cbbModeAffichageInformationsBarrettes->setCurrentIndex(static_cast<int>(p.modeAffichageInfosBarrettes()));
    cbbModeAffichageCouleursBarrettes->setCurrentIndex(static_cast<int>(p.modeColorationBarrettes()));
    // Listed in the order of k: header left, centre, right, then footer left, centre, right.
    const THF types[] = {p.enTeteGauche(),     p.enTeteCentre(),     p.enTeteDroite(),
                         p.piedDePageGauche(), p.piedDePageCentre(), p.piedDePageDroite()};
    for (std::size_t k = 0; k < 6; ++k)
        cbbHeaderFooter[k]->setCurrentIndex(static_cast<int>(types[k]));
    cbAfficherGlyphNuit->setChecked(p.afficherGlyphNuit());
    cbAfficherNombreNuits->setChecked(p.afficherNombreNuits());
    cbAfficherMessageSucces->setChecked(p.afficherMessageInformation());
    cbOuvrirRepertoire->setChecked(p.ouvrirRepertoire());
    cbOuvrirFichierExport->setChecked(p.ouvrirFichier());
    FAucuneMiseAJour = avant;
}

// Brings everything in line with the controls: first what is enabled, then the settings, then the
// button and the page counts. It must stay repeatable, as a single gesture or a loading can call
// it many times.
void TFormBoiteDeDialogueExporterPlanningHebdomadaire::changement()
{
    // Without a boarding house the two night options are greyed but keep their ticks, and are
    // still saved as they stand.
    const bool internat = FAnneeScolaire.organisationHebdomadaire().internat();
    cbAfficherNombreNuits->setEnabled(internat);
    cbAfficherGlyphNuit->setEnabled(internat);
    rbPaysage->setEnabled(!cbToutSurUnePage->isChecked());
    rbPortrait->setEnabled(!cbToutSurUnePage->isChecked());
    cbListeJours->setEnabled(rbChoisirJours->isChecked());
    // The button that edits a text is usable only for the entry meaning a custom text.
    for (std::size_t k = 0; k < 6; ++k)
        btnHeaderFooter[k]->setEnabled(cbbHeaderFooter[k]->currentIndex() == INDICE_PERSONNALISE);
    // While the controls are being loaded nothing is written back; what they allow is
    // still shown, so that a reset leaves the button and the counts as its values say.
    bool perime = false;
    if (!FAucuneMiseAJour)
        ecritControles(perime);
    // Each ticked row adds 1, so a list with two ticked days gives 2. Rows of days not worked are
    // never ticked and count for nothing.
    int coches = 0;
    for (int j = 0; j < zk::NOMBRE_JOURS; ++j)
        coches += cbListeJours->item(j)->checkState() == Qt::Checked;
    // Choosing the days with none ticked makes the export impossible. This matters because the
    // list saved in that state is empty, which the settings read as all days.
    const bool possible = rbTousLesJours->isChecked() || coches > 0;
    // The helper is created after the controls are connected, hence the test.
    if (FHelper != nullptr)
        FHelper->boutonValider()->setEnabled(possible);
    // Must follow the writing, since the count reads the settings and not the controls. It is
    // skipped when no compared setting changed, so ticking "Ouvrir le fichier .pdf" does not build
    // a PDF object for nothing.
    if (perime)
        afficheNombrePages();
    // Shown only when there is something to count.
    for (QLabel *l : {lblNombrePagesTotal, lblNombrePagesEnLargeur, lblNombrePagesEnHauteur})
        l->setVisible(possible);
    // Placed after the recount, which sets this label's visibility from the column widths alone;
    // here the warning is also hidden when no day is chosen. Its text, left by the last count,
    // tells whether there is a warning.
    lblColonnesTropLarges->setVisible(possible && !lblColonnesTropLarges->text().isEmpty());
}

// Saves the controls into the settings and sets aPerime when a change calls for a new page count.
// It never clears it, so the caller must start from false.
void TFormBoiteDeDialogueExporterPlanningHebdomadaire::ecritControles(bool &aPerime)
{
    auto &p = FParametres;
    // Writes only a value that differs and marks the counts as out of date at the same time. Use
    // it for a setting that bears on the pages, and a plain setter for the others.
    const auto fixe = [&aPerime](auto &&aLecture, auto &&aEcriture, auto aValeur) {
        if (aLecture() != aValeur) {
            aEcriture(aValeur);
            aPerime = true;
        }
    };
    // Portrait needs no line of its own: in an exclusive pair it is simply the other case.
    fixe([&] { return p.paysage(); }, [&](bool v) { p.setPaysage(v); }, rbPaysage->isChecked());
    fixe([&] { return p.toutSurUnePage(); }, [&](bool v) { p.setToutSurUnePage(v); }, cbToutSurUnePage->isChecked());
    fixe([&] { return p.afficherDeuxGraduations(); }, [&](bool v) { p.setAfficherDeuxGraduations(v); },
         cbAfficherDeuxGraduations->isChecked());
    fixe([&] { return p.afficherDeuxColonnesAED(); }, [&](bool v) { p.setAfficherDeuxColonnesAED(v); },
         cbAfficherDeuxColonnesAED->isChecked());
    fixe([&] { return p.afficherDeuxColonnesJour(); }, [&](bool v) { p.setAfficherDeuxColonnesJour(v); },
         cbAfficherDeuxColonnesJours->isChecked());
    fixe([&] { return p.afficherTousLesAED(); }, [&](bool v) { p.setAfficherTousLesAED(v); },
         cbAfficherTousLesAED->isChecked());
    fixe([&] { return p.afficherDiminutifs(); }, [&](bool v) { p.setAfficherDiminutifs(v); },
         cbAfficherDiminutif->isChecked());
    fixe([&] { return p.afficherJoursCourts(); }, [&](bool v) { p.setAfficherJoursCourts(v); },
         cbAfficherJoursCourts->isChecked());
    // currentIndex is -1 when a list has no selection; the maximum turns this into the first value
    // instead of an invalid enum. The other lists are read in the same way.
    fixe([&] { return p.minutesParGraduation(); }, [&](TGraduationsPossibles v) { p.setMinutesParGraduation(v); },
         static_cast<TGraduationsPossibles>(std::max(0, cbbMinutesParGraduation->currentIndex())));
    // Comparing floats for equality is exact here, because the box gives whole numbers from 1 to
    // 100, which a float holds without rounding.
    fixe([&] { return p.pixelsParMinute(); }, [&](float v) { p.setPixelsParMinute(v); },
         static_cast<float>(edtPixelsParMinutes->value()));
    fixe([&] { return p.hauteurLigne(); }, [&](int v) { p.setHauteurLigne(v); }, edtHauteurLigne->value());
    fixe([&] { return p.taillePolice(); }, [&](int v) { p.setTaillePolice(v); }, edTtaillePolice->value());

    // From here to the lists of days, the settings are written without comparison and do not
    // trigger a recount.
    p.setColorerFondCelluleAED(!cbColorerBlancFondBarretteAED->isChecked());
    p.setAfficherNombreNuits(cbAfficherNombreNuits->isChecked());
    p.setAfficherGlyphNuit(cbAfficherGlyphNuit->isChecked());
    p.setAfficherMarquesMarges(cbAfficherMarqueMarges->isChecked());
    p.setAfficherMessageInformation(cbAfficherMessageSucces->isChecked());
    p.setOuvrirRepertoire(cbOuvrirRepertoire->isChecked());
    p.setOuvrirFichier(cbOuvrirFichierExport->isChecked());
    p.setModeAffichageInfosBarrettes(
        static_cast<TModeAffichageInfosBarrettes>(std::max(0, cbbModeAffichageInformationsBarrettes->currentIndex())));
    p.setModeColorationBarrettes(
        static_cast<TModeColorationBarrettes>(std::max(0, cbbModeAffichageCouleursBarrettes->currentIndex())));

    // Stays empty when all days are wanted, which is how the settings store that choice. Otherwise
    // the days are added in enum order, so the comparison below does not depend on the order in
    // which they were ticked.
    TListeJours jours;
    if (rbChoisirJours->isChecked()) {
        for (int j = 0; j < zk::NOMBRE_JOURS; ++j)
            if (cbListeJours->item(j)->checkState() == Qt::Checked)
                jours << static_cast<zk::TJours>(j);
    }
    if (jours != p.joursAffiches()) {
        p.setJoursAffiches(jours);
        aPerime = true;
    }

    using Lecture = THF (TParametresApplicationExportationPlanning::*)() const;
    using Ecriture = void (TParametresApplicationExportationPlanning::*)(const THF &);
    // Pairs each reader with its writer, in the order of k, so that one loop handles the six
    // zones. A pair out of place would save a choice in the wrong zone without any compilation
    // error.
    const std::array<std::pair<Lecture, Ecriture>, 6> champs = {{
        {&TParametresApplicationExportationPlanning::enTeteGauche,
         &TParametresApplicationExportationPlanning::setEnTeteGauche},
        {&TParametresApplicationExportationPlanning::enTeteCentre,
         &TParametresApplicationExportationPlanning::setEnTeteCentre},
        {&TParametresApplicationExportationPlanning::enTeteDroite,
         &TParametresApplicationExportationPlanning::setEnTeteDroite},
        {&TParametresApplicationExportationPlanning::piedDePageGauche,
         &TParametresApplicationExportationPlanning::setPiedDePageGauche},
        {&TParametresApplicationExportationPlanning::piedDePageCentre,
         &TParametresApplicationExportationPlanning::setPiedDePageCentre},
        {&TParametresApplicationExportationPlanning::piedDePageDroite,
         &TParametresApplicationExportationPlanning::setPiedDePageDroite},
    }};
    for (std::size_t k = 0; k < 6; ++k) {
        const THF type = static_cast<THF>(std::max(0, cbbHeaderFooter[k]->currentIndex()));
        // The comparison also keeps the collector from receiving an action at each change of an
        // unrelated control.
        if ((p.*champs[k].first)() != type) {
            (p.*champs[k].second)(type);
            // k is split into the part of the page and the position: 5 gives false for the header
            // and position 2, the right of the footer.
            FCollector.actionModifierHeaderFooterExportationPlanning(k < 3, static_cast<TPositionHeaderFooter>(k % 3),
                                                                     type);
            aPerime = true; // the texts of the pages change
        }
    }
}

void TFormBoiteDeDialogueExporterPlanningHebdomadaire::afficheNombrePages()
{
    // Built with the same arguments as in exporte, so the labels announce what the export will
    // make. It is a temporary object, rebuilt for each count, and no file is created here.
    const TPlanningHebdomadairePDF pdf(FAnneeScolaire, FParametres, FNomEtablissement, largeurTextePDF());
    // The pages of the cut with nothing to read are not written: the total counts the pages of the
    // file and says why it is less than the cut's.
    QString total = libellePages(pdf.nombrePagesTotal(), QStringLiteral("1 seule page A4 au total"),
                                 QStringLiteral("%1 pages A4 au total"));
    // With a cut of 3 pages by 2 and one of them empty, the total reads "5 pages A4 au total"
    // followed by "(1 page vide laissée de côté)".
    if (pdf.nombrePagesVidesLaissees() > 0)
        total += QStringLiteral(" (%1)").arg(zk::nombreEtNom(pdf.nombrePagesVidesLaissees(),
                                                             QStringLiteral("page vide laissée de côté"),
                                                             QStringLiteral("pages vides laissées de côté")));
    lblNombrePagesTotal->setText(total);
    // These two labels describe the cut and read as a product, "3 pages A4 en largeur" then "x 2
    // pages A4 en hauteur". They can therefore exceed the total above, which leaves out the empty
    // pages.
    lblNombrePagesEnLargeur->setText(libellePages(pdf.nombrePagesLargeur(),
                                                  QStringLiteral("1 seule page A4 en largeur"),
                                                  QStringLiteral("%1 pages A4 en largeur")));
    lblNombrePagesEnHauteur->setText(libellePages(pdf.nombrePagesHauteur(),
                                                  QStringLiteral("x 1 seule page A4 en hauteur"),
                                                  QStringLiteral("x %1 pages A4 en hauteur")));
    lblColonnesTropLarges->setText(
        pdf.colonnesTropLarges()
            ? QStringLiteral("Les colonnes des jours et des AED sont plus larges que la page\u00A0: les heures n'y ont "
                             "plus de place (choisir le format paysage ou les diminutifs).")
            : QString());
    lblColonnesTropLarges->setVisible(pdf.colonnesTropLarges());
}

// Edits the custom text of zone k. It is reached from a button that changement enables only when
// the zone's list stands on the custom entry.
void TFormBoiteDeDialogueExporterPlanningHebdomadaire::saisitTextePersonnalise(int k)
{
    auto &p = FParametres;
    const bool entete = k < 3;
    // The texts are copied into a local array, so courant still holds the former text once a
    // setter has been called.
    const QString valeurs[] = {p.enTeteGaucheAutre(),     p.enTeteCentreAutre(),     p.enTeteDroiteAutre(),
                               p.piedDePageGaucheAutre(), p.piedDePageCentreAutre(), p.piedDePageDroiteAutre()};
    const QString &courant = valeurs[k];
    QString valeur = courant;
    const QString libelle = QStringLiteral("%1 personnalisé (%2)")
                                .arg(entete ? QStringLiteral("En-tête") : QStringLiteral("Pied de page"),
                                     QString::fromUtf8(INDICES_HEADER_FOOTER[k % 3]));
    // A refusal leaves the setting and the controls untouched. The tooltip of the button serves as
    // the title of the input box, so changing one changes the other.
    if (!saisitTexte(valeur, btnHeaderFooter[static_cast<std::size_t>(k)]->toolTip(), libelle))
        return;
    // Trimmed before the comparison: adding a space at the end is not a change, and an entry made
    // of spaces becomes an empty text.
    valeur = valeur.trimmed();
    if (valeur != courant) {
        switch (k) {
        case 0:
            p.setEnTeteGaucheAutre(valeur);
            break;
        case 1:
            p.setEnTeteCentreAutre(valeur);
            break;
        case 2:
            p.setEnTeteDroiteAutre(valeur);
            break;
        case 3:
            p.setPiedDePageGaucheAutre(valeur);
            break;
        case 4:
            p.setPiedDePageCentreAutre(valeur);
            break;
        default:
            p.setPiedDePageDroiteAutre(valeur);
            break;
        }
        // This call passes the text, whereas ecritControles passes the type of content under the
        // same name: the overload is chosen by the last argument.
        FCollector.actionModifierHeaderFooterExportationPlanning(entete, static_cast<TPositionHeaderFooter>(k % 3),
                                                                 valeur);
    }
    changement();
}

// Resets the settings themselves, at once and after confirmation; closing the dialog afterwards
// does not bring the former values back.
void TFormBoiteDeDialogueExporterPlanningHebdomadaire::valeursParDefaut()
{
    if (!demandeConfirmation(QStringLiteral("Voulez-vous revenir aux valeurs par défaut\u00A0?")))
        return;
    // Kept up until the end, so that neither the loading nor changement writes the controls back.
    // As changement then finds nothing to recount, the page count is asked for explicitly.
    FAucuneMiseAJour = true;
    FParametres.valeursParDefaut();
    chargeControles();
    changement();
    afficheNombrePages();
    FAucuneMiseAJour = false;
}

QString TFormBoiteDeDialogueExporterPlanningHebdomadaire::nomFichierPropose() const
{
    const TPlanningHebdomadaire *planning = FAnneeScolaire.renvoiePlanningHebdomadaireActif();
    // The namespace is needed: inside the class the method of the same name hides the free
    // function, and the call would not compile without it.
    return thrx::nomFichierPropose(planning != nullptr ? planning->intitule() : QString(), QStringLiteral("pdf"),
                                   QStringLiteral("Planning hebdomadaire"));
}

QString titreSauvegardePlanningPDF(const QString &aIntitule)
{
    return QStringLiteral("Exporter le planning hebdomadaire \"%1\" au format PDF").arg(aIntitule);
}

QString TFormBoiteDeDialogueExporterPlanningHebdomadaire::nomFichierChoisi()
{
    // Without an active planning the title shows an empty name between the quotes. exporte tests
    // this case before calling.
    const TPlanningHebdomadaire *planning = FAnneeScolaire.renvoiePlanningHebdomadaireActif();
    return choisitFichier(titreSauvegardePlanningPDF(planning != nullptr ? planning->intitule() : QString()),
                          QStringLiteral("Fichier PDF (*.pdf)"));
}

// Returns true once the file is written and false when there is no planning, no file name or an
// error before that point. done uses the answer to decide whether the dialog may close.
bool TFormBoiteDeDialogueExporterPlanningHebdomadaire::exporte()
{
    ZK_TRACE_ROUTINE("TFormBoiteDeDialogueExporterPlanningHebdomadaire.exporte");
    bool ecrit = false;
    protege(this, afficheErreur, [&] {
        const TPlanningHebdomadaire *planning = FAnneeScolaire.renvoiePlanningHebdomadaireActif();
        if (planning == nullptr)
            return;
        // An empty name means that the choice was given up. The return leaves only the lambda,
        // with ecrit still false, so the user comes back to the dialog with her settings.
        const QString fichier = nomFichierChoisi();
        if (fichier.isEmpty())
            return;
        // What stood at the name when she chose it: what the dialog asked her about.
        const zk::TPlacement placement = placementFichierChoisi(fichier);
        const TPlanningHebdomadairePDF pdf(FAnneeScolaire, FParametres, FNomEtablissement, largeurTextePDF());
        pdf.creerFichierPDF(fichier, FTheme, placement);
        // Set right after the writing and before the follow-up steps. If opening the file or
        // showing the message then throws, the error is shown but the export still counts as done,
        // and the dialog closes.
        ecrit = true;
        FCollector.actionExporterPlanningHebdomadaire(fichier);
        if (FParametres.afficherMessageInformation())
            afficheInformation(
                QStringLiteral("Le planning hebdomadaire \"%1\" a été exporté avec succès dans le fichier \"%2\"")
                    .arg(planning->intitule(), QFileInfo(fichier).fileName()));
        // The file is opened first and the folder second; both are independent and can follow one
        // another for the same export.
        if (FParametres.ouvrirFichier())
            ouvreFichier(fichier);
        if (FParametres.ouvrirRepertoire())
            ouvreDossier(QFileInfo(fichier).absolutePath());
    });
    return ecrit;
}

// Accepting tries the export before closing, and a cancelled or failed one returns without calling
// the base class, so the dialog stays open. The tests run from left to right: a plain closing
// never starts an export, and neither does a year without an active planning.
void TFormBoiteDeDialogueExporterPlanningHebdomadaire::done(int aResultat)
{
    // Without a planning there is nothing to export: the dialog closes.
    if (aResultat == QDialog::Accepted && FAnneeScolaire.renvoiePlanningHebdomadaireActif() != nullptr && !exporte())
        return;
    QDialog::done(aResultat);
}

void afficheEcran16ExporterPlanningHebdomadaire(QWidget *aOwner, TAnneeScolaire &aAnneeScolaire, const TTheme &aTheme,
                                                TActionsCollector &aCollector,
                                                TParametresApplicationExportationPlanning &aParametres,
                                                const TCommandLine *aCommandLine, const QString &aNomEtablissement,
                                                bool aAfficherMessageMiseEchelle)
{
    ZK_TRACE_ROUTINE("afficheEcran16ExporterPlanningHebdomadaire");
    // The dialog lives on the stack for the length of this call, which covers the references it
    // keeps. It reports nothing back: the changed settings are already in aParametres.
    TFormBoiteDeDialogueExporterPlanningHebdomadaire form(aOwner, aAnneeScolaire, aTheme, aCollector, aParametres,
                                                          aNomEtablissement, aAfficherMessageMiseEchelle);
    form.setWindowTitle(titreFenetre(103, aCommandLine));
    // Run a second time because the title is set after the constructor, where the helper had
    // already laid out the window.
    form.helper()->configurerAffichage();
    // Recorded before exec, which returns only when the dialog is closed, so the opening precedes
    // the actions made inside it.
    aCollector.actionOuvrirEcran16ExportationPlanningHebdomadaire();
    // « Créer le fichier .pdf » writes the file before the dialog closes.
    form.exec();
}

} // namespace thrx
