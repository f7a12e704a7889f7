/*
 * Connects a report dialog to its stored settings and to the writing of files. After construction
 * demarre() loads the settings into the controls; from then on each change goes through
 * rafraichit(), which writes the controls back to the settings before it rebuilds the preview.
 * FChargement keeps the loading itself from being taken for a change. Accepting the dialog goes
 * through done(), which closes it only if enregistre() succeeds, while the per-AED savings share
 * ecritAvecDialogue() or write one file per AED into a folder. Dialogs, messages and file opening
 * go through function members set in the constructor, which can be replaced.
 */
#include "src/exports/EcranRapport.h"
#include "src/interface/FichiersExportes.h"
#include "src/interface/NomsPris.h"

#include "src/classes/TTheme.h"
#include "src/classes/readWrite/AnneeScolaire.h"
#include "src/classes/readWrite/Equipe.h"
#include "src/classes/readWrite/Surveillant.h"
#include "src/interface/RoutinesFormulaires.h"
#include "zk/src/Exception.h"
#include "zk/src/classes/TMonitoring.h"
#include "zk/src/gui/Couleurs.h"
#include "zk/src/gui/FormPrevisualisationXLS.h"
#include "zk/src/gui/FormSaisirUneDonnee.h"
#include "zk/src/gui/RoutinesGUI.h"
#include "zk/src/gui/RoutinesShell.h"
#include "zk/src/gui/TPrevisualiseurClasseur.h"
#include "zk/src/gui/TRenduClasseur.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace thrx {

namespace {

// Setting names of the six positions, header then footer, left to right.
const char *const KINDS[6] = {"ContenuHeaderGauche", "ContenuHeaderCentre", "ContenuHeaderDroite",
                              "ContenuFooterGauche", "ContenuFooterCentre", "ContenuFooterDroite"};
// Names of the custom texts, in the same order as the kinds above: one index from 0 to 5 serves
// the four tables and the dialog's lists.
const char *const AUTRES[6] = {"ContenuHeaderGaucheAutre", "ContenuHeaderCentreAutre", "ContenuHeaderDroiteAutre",
                               "ContenuFooterGaucheAutre", "ContenuFooterCentreAutre", "ContenuFooterDroiteAutre"};
// Window titles of the custom-text entry; the next table holds the label of its field.
const char16_t *const CAPTIONS[6] = {u"Saisir la valeur personnalisée de l'en-tête à gauche",
                                     u"Saisir la valeur personnalisée de l'en-tête au centre",
                                     u"Saisir la valeur personnalisée de l'en-tête à droite",
                                     u"Saisir la valeur personnalisée du pied de page à gauche",
                                     u"Saisir la valeur personnalisée du pied de page au centre",
                                     u"Saisir la valeur personnalisée du pied de page à droite"};
const char16_t *const LIBELLES[6] = {u"En-tête personnalisé (à gauche)",       u"En-tête personnalisé (au centre)",
                                     u"En-tête personnalisé (à droite)",       u"Pied de page personnalisé (à gauche)",
                                     u"Pied de page personnalisé (au centre)", u"Pied de page personnalisé (à droite)"};
// In characters; used for the entry dialog and again when its result is cut.
constexpr int LONGUEUR_TEXTE_PERSONNALISE = 50;

// One empty set made on first use and kept until the program ends, so that textesParAED() can
// return a reference to it.
const TTextesRapportParAED &textesVides()
{
    static const TTextesRapportParAED t;
    return t;
}

} // namespace

// Sets the default actions and the connections, but loads no setting: demarre() must be called
// afterwards, once the report has added its own options.
TEcranRapport::TEcranRapport(QWidget *aParent, const TContexteRapport &aContexte, TFormatRapport aFormat,
                             TRapportParAED aParAED, TParametresApplicationClasseDeBase &aParametres,
                             const QStringList &aLibellesEnteteOuPied, int aTypePersonnalise,
                             TJournalEnteteOuPied aJournal)
    : TDialogueRapport(aParent, aFormat, aParAED, aLibellesEnteteOuPied, aTypePersonnalise), FContexte(aContexte),
      FParametres(aParametres), FJournal(std::move(aJournal)), FTypePersonnalise(aTypePersonnalise)
{
    const QString extension = extensionRapport(aFormat);
    // The extension is copied into the function, which outlives the constructor. An initial name «
    // bilan » becomes « bilan.pdf » when the extension is pdf; an empty one stays empty rather
    // than becoming a lone extension.
    choisitFichier = [this, extension](const QString &aTitre, const QString &aNomInitial) {
        return choisitFichierExport(this, aTitre, filtreRapport(format()), extension,
                                    aNomInitial.isEmpty() ? QString() : aNomInitial + QLatin1Char('.') + extension);
    };
    choisitDossier = [this](const QString &aTitre) {
        QFileDialog dlg(this, aTitre);
        dlg.setFileMode(QFileDialog::Directory);
        dlg.setOption(QFileDialog::ShowDirsOnly);
        dlg.resize(800, 550);
        // An empty string means that she cancelled or that nothing was selected.
        return dlg.exec() == QDialog::Accepted && !dlg.selectedFiles().isEmpty() ? dlg.selectedFiles().front()
                                                                                 : QString();
    };
    afficheInformation = [](const QString &t) { zk::afficheInformation(t); };
    afficheErreur = [](const QString &t) { zk::afficheErreur(t); };
    demandeConfirmation = [](const QString &t) { return zk::demandeConfirmation(t); };
    // aValeur comes in with the present text and goes out with the new one; the result is false
    // when the entry is cancelled.
    saisitTexte = [this](QString &aValeur, const QString &aCaption, const QString &aLibelle) {
        return zk::saisirUneDonnee(aValeur, this, aCaption, aLibelle, LONGUEUR_TEXTE_PERSONNALISE,
                                   QStringLiteral("%1 caractères maximum").arg(LONGUEUR_TEXTE_PERSONNALISE), nullptr,
                                   QString(), aValeur, true);
    };
    ouvreFichier = [](const QString &f) { return zk::ouvreFichier(f, messageOuvertureImpossible(f)); };
    ouvreDossier = [](const QString &d) { zk::ouvreDossier(d); };
    // True when she confirms from the large preview, which voirApercuEnGrand() takes as an order
    // to save.
    previsualiseEnGrand = [this](const zk::TRenduClasseur &aRendu, const QString &aTitre,
                                 const QString &aCaptionValider) {
        return zk::previsualiseXLS(this, aRendu, aTitre, aCaptionValider, true,
                                   QStringLiteral("Fermer sans créer le fichier"),
                                   zk::TPositionBoutonsValiderAnnuler::tpbAuCentre, 650, 250);
    };

    // Without a theme the badges keep the colour they were created with.
    if (aContexte.theme != nullptr)
        fixeCouleurPastilles(zk::versQColor(aContexte.theme->couleurPastilles()));
    connect(this, &TDialogueRapport::optionsChangees, this, [this] {
        // While demarre() fills the controls the settings are not all read yet: refreshing then
        // would write half-loaded controls over them.
        if (!FChargement)
            executeAvecGarde("TEcranRapport.rafraichit", [this] { rafraichit(); });
    });
    for (int i = 0; i < 6; ++i)
        connect(boutonPersonnalise(i), &QToolButton::clicked, this, [this, i] {
            executeAvecGarde("TEcranRapport.saisitTextePersonnalise", [this, i] { saisitTextePersonnalise(i); });
        });
    // accept() leads to done(), where the saving takes place.
    connect(btnValider(), &QPushButton::clicked, this, &QDialog::accept);
    if (listeAED() != nullptr) {
        listeAED()->setMinimumHeight(150);
        // Changing the current line only redraws the preview for that AED; no setting is touched,
        // and the check marks, a separate matter, stay as they are.
        connect(listeAED(), &QListWidget::currentRowChanged, this, [this] {
            if (!FChargement)
                executeAvecGarde("TEcranRapport.apercuAEDSelectionne", [this] { apercuAEDSelectionne(); });
        });
        connect(btnTousLesFichiers(), &QToolButton::clicked, this, [this] {
            executeAvecGarde("TEcranRapport.enregistreFichiersIndividuels",
                             [this] { enregistreFichiersIndividuels(); });
        });
        connect(btnVoirPreviewEnGrand(), &QToolButton::clicked, this,
                [this] { executeAvecGarde("TEcranRapport.voirApercuEnGrand", [this] { voirApercuEnGrand(); }); });
        // A double click on the preview shows it large.
        preview()->viewport()->installEventFilter(this);
        // A double click reaches either the viewport or the widget shown inside it, so both are
        // watched when there is one.
        if (preview()->widget() != nullptr)
            preview()->widget()->installEventFilter(this);
    }
}

// A saving that is cancelled or fails leaves the dialog open with its options, so she can try
// again. Closing without accepting saves no file.
void TEcranRapport::done(int aResultat)
{
    if (aResultat == QDialog::Accepted && !enregistre())
        return;
    TDialogueRapport::done(aResultat);
}

// Turns a double click on one of the watched surfaces into the large preview and stops it there;
// everything else goes on to the base class.
bool TEcranRapport::eventFilter(QObject *aObjet, QEvent *aEvenement)
{
    if (aEvenement->type() == QEvent::MouseButtonDblClick &&
        (aObjet == preview()->viewport() || aObjet == preview()->widget() ||
         (listeAED() != nullptr && aObjet == listeAED()->viewport()))) {
        executeAvecGarde("TEcranRapport.voirApercuEnGrand", [this] { voirApercuEnGrand(); });
        return true;
    }
    return TDialogueRapport::eventFilter(aObjet, aEvenement);
}

// Each format has its own settings: « CentrerVerticalement » is looked up as «
// PDFCentrerVerticalement » or « XLSCentrerVerticalement ». The names used in this class are
// therefore given without prefix, and one that does not exist stops at the assertion.
int TEcranRapport::indice(const char *aNom) const
{
    const QByteArray nom =
        (format() == TFormatRapport::pdf ? QByteArrayLiteral("PDF") : QByteArrayLiteral("XLS")) + QByteArray(aNom);
    const int i = FParametres.indiceDe(nom.constData());
    zk::Assert(i >= 0, QStringLiteral("Réglage inconnu\u00A0: %1").arg(QString::fromLatin1(nom)));
    return i;
}

QString TEcranRapport::motFormat() const
{
    return format() == TFormatRapport::pdf ? QStringLiteral("au format PDF") : QStringLiteral("au format Excel");
}

int TEcranRapport::typeEnteteOuPied(int aIndice) const
{
    // A list with nothing selected has index -1, which is read as kind 0.
    return std::max(0, listeEnteteOuPied(aIndice)->currentIndex());
}

// Read from the settings, for no control of the dialog holds the custom texts. aIndice runs from 0
// to 5.
QString TEcranRapport::texteAutre(int aIndice) const
{
    return valeur<QString>(AUTRES[aIndice]);
}

// Fills the controls from the settings, then refreshes once. Call it after the report has added
// its boxes and decided whether to show the single-page box, since both are looked at here.
void TEcranRapport::demarre()
{
    FChargement = true;
    {
        // The controls are silent until the end of this block, the report's own included;
        // FChargement covers in addition the signals of the dialog itself, which findChildren()
        // does not return.
        std::vector<std::unique_ptr<QSignalBlocker>> bloqueurs;
        for (QWidget *w : findChildren<QWidget *>())
            bloqueurs.push_back(std::make_unique<QSignalBlocker>(w));
        for (int i = 0; i < 6; ++i) {
            // As the list is silent, its custom-text button does not follow here: rafraichit()
            // sets it below.
            listeEnteteOuPied(i)->setCurrentIndex(valeur<int>(KINDS[i]));
        }
        // isHidden() rather than isVisible(): before the dialog is shown no control is visible,
        // but only one hidden on purpose is hidden.
        if (!cbForcerToutSurUnePage()->isHidden())
            cbForcerToutSurUnePage()->setChecked(valeur<bool>("ToutImprimerSurUnePage"));
        cbCentrerHorizontalement()->setChecked(valeur<bool>("CentrerHorizontalement"));
        cbCentrerVerticalement()->setChecked(valeur<bool>("CentrerVerticalement"));
        cbAfficherMessageSucces()->setChecked(valeur<bool>("AfficherMessageInformation"));
        cbOuvrirRepertoire()->setChecked(valeur<bool>("OuvrirRepertoire"));
        cbOuvrirFichierExport()->setChecked(valeur<bool>("OuvrirFichier"));
        for (const auto &[c, nom] : FCases)
            c->setChecked(valeur<bool>(nom));
        // Inside the block, so that the report's own controls are loaded without sending signals.
        chargeOptions();
    }
    // Cleared before the refresh, so that changes made from now on are taken into account.
    FChargement = false;
    // A preview that cannot be built is said, the dialog still opens.
    executeAvecGarde("TEcranRapport.rafraichit", [this] { rafraichit(); });
}

// Goes from the controls to the settings and then to the preview. The order matters: a builder
// that reads a setting, as texteAutre() does, must find the value just chosen.
void TEcranRapport::rafraichit()
{
    ZK_TRACE_ROUTINE("TEcranRapport.rafraichit");
    // A report that does not offer this box leaves its setting as it was.
    if (!cbForcerToutSurUnePage()->isHidden())
        fixe("ToutImprimerSurUnePage", cbForcerToutSurUnePage()->isChecked());
    fixe("CentrerHorizontalement", cbCentrerHorizontalement()->isChecked());
    fixe("CentrerVerticalement", cbCentrerVerticalement()->isChecked());
    fixe("AfficherMessageInformation", cbAfficherMessageSucces()->isChecked());
    fixe("OuvrirRepertoire", cbOuvrirRepertoire()->isChecked());
    fixe("OuvrirFichier", cbOuvrirFichierExport()->isChecked());
    for (int i = 0; i < 6; ++i) {
        const int type = typeEnteteOuPied(i);
        // Re-choosing the stored kind records nothing.
        if (type != valeur<int>(KINDS[i])) {
            // The journal is optional. For i = 4 it receives false, for the footer, and position
            // 1; the cast relies on the positions being numbered from left to right.
            if (FJournal.type)
                FJournal.type(i < 3, static_cast<TPositionHeaderFooter>(i % 3), type);
            fixe(KINDS[i], type);
        }
        // Set again for all six, because the lists were silent during demarre().
        boutonPersonnalise(i)->setEnabled(type == FTypePersonnalise);
    }
    for (const auto &[c, nom] : FCases)
        fixe(nom, c->isChecked());
    ecritOptions();
    if (listeAED() != nullptr)
        metAJourListeAED();
    // After the settings are written and before the preview is built, so that both see the final
    // choice.
    activeOptions();
    reconstruitApercu();
}

// Being listed in FCases is enough for demarre() to load the box and rafraichit() to store it, so
// it must be added before demarre(). Without a layout it goes to the report's own zone.
QCheckBox *TEcranRapport::ajouteCase(const char *aObjet, const QString &aTexte, const char *aReglage,
                                     QBoxLayout *aDisposition)
{
    auto *c = new QCheckBox(aTexte, this);
    c->setObjectName(QString::fromLatin1(aObjet));
    (aDisposition != nullptr ? aDisposition : zoneOptions())->addWidget(c);
    connect(c, &QCheckBox::toggled, this, &TDialogueRapport::optionsChangees);
    FCases.emplace_back(c, aReglage);
    return c;
}

void TEcranRapport::saisitTextePersonnalise(int aIndice)
{
    const QString courant = texteAutre(aIndice);
    // The entry works on a copy, so that the old text remains for the comparison below and a
    // cancelled entry changes nothing.
    QString texte = courant;
    if (!saisitTexte(texte, QString::fromUtf16(CAPTIONS[aIndice]), QString::fromUtf16(LIBELLES[aIndice])))
        return;
    // Keeps the limit whatever saisitTexte returns: of a text of 53 characters the first 50 are
    // kept.
    texte = texte.left(LONGUEUR_TEXTE_PERSONNALISE);
    // Confirming the same text neither journals nor stores anything.
    if (texte != courant) {
        if (FJournal.texte)
            FJournal.texte(aIndice < 3, static_cast<TPositionHeaderFooter>(aIndice % 3), texte);
        fixe(AUTRES[aIndice], texte);
    }
    rafraichit();
}

// The page options common to the reports. aTexte turns a kind and its custom text into the words
// to print; without it the header and footer stay as the structure creates them.
TMiseEnPageRapport TEcranRapport::miseEnPageBase(zk::TOrientationPage aOrientation,
                                                 const std::function<QString(int, const QString &)> &aTexte) const
{
    TMiseEnPageRapport m;
    m.orientation = aOrientation;
    // A box the report does not show counts as unchecked, whatever its state.
    m.ajusterSurUnePage = !cbForcerToutSurUnePage()->isHidden() && cbForcerToutSurUnePage()->isChecked();
    m.centrerHorizontalement = cbCentrerHorizontalement()->isChecked();
    m.centrerVerticalement = cbCentrerVerticalement()->isChecked();
    if (aTexte) {
        QString t[6];
        // Same order as the settings tables: 0 to 2 make the header, 3 to 5 the footer.
        for (int i = 0; i < 6; ++i)
            t[i] = aTexte(typeEnteteOuPied(i), texteAutre(i));
        m.entete = {t[0], t[1], t[2]};
        m.pied = {t[3], t[4], t[5]};
    }
    return m;
}

void TEcranRapport::remplitAED(const QStringList &aNoms)
{
    // remplitListeAED() has its own blocker, but that one gives back the state it found, which is
    // blocked: this one keeps setCurrentRow() from building a preview too early.
    const QSignalBlocker bloqueur(listeAED());
    remplitListeAED(aNoms);
    if (!aNoms.isEmpty())
        listeAED()->setCurrentRow(0);
}

// The AED of the current line, checked or not. The link is the displayed name; the result is
// nullptr without a list, without a current line or when the team finds nobody by that name.
const TSurveillant *TEcranRapport::aedSelectionne() const
{
    const QListWidgetItem *item = listeAED() != nullptr ? listeAED()->currentItem() : nullptr;
    return item != nullptr ? FContexte.anneeScolaire->equipe().renvoieAED(item->text()) : nullptr;
}

// Builds a workbook of one sheet for the current line and hands it to the dialog. Without an AED
// the present preview stays.
void TEcranRapport::apercuAEDSelectionne()
{
    const TSurveillant *aed = aedSelectionne();
    if (aed == nullptr)
        return;
    auto classeur = std::make_unique<zk::TClasseur>(1);
    construitFeuilleAED(*classeur, 1, *aed);
    fixeApercu(std::move(classeur));
}

// Draws nothing here and leaves the sheet as it is.
void TEcranRapport::construitFeuilleAED(zk::TClasseur &, int, const TSurveillant &) const {}

const TTextesRapportParAED &TEcranRapport::textesParAED() const
{
    return textesVides();
}

// The path shared by the savings to a single file: choose, build, write, then journal, tell and
// open. True only once the file is written; a cancelled choice or a nullptr workbook gives false
// without a message, a failure gives false after one.
bool TEcranRapport::ecritAvecDialogue(const QString &aTitre, const QString &aNomInitial,
                                      const std::function<std::unique_ptr<zk::TClasseur>()> &aConstruit,
                                      const QString &aSignetRacine,
                                      const std::function<void(const QString &)> &aJournalise,
                                      const std::function<QString(const QString &)> &aMessage)
{
    ZK_TRACE_ROUTINE("TEcranRapport.ecritAvecDialogue");
    const QString fichier = choisitFichier(aTitre, aNomInitial);
    if (fichier.isEmpty())
        return false;
    // What stood at the name when she chose it: what the dialog asked her about.
    const zk::TPlacement placement = placementFichierChoisi(fichier);
    // Building is covered as well as writing, so an error in either is reported with the name of
    // the chosen file.
    try {
        const std::unique_ptr<zk::TClasseur> classeur = aConstruit();
        if (classeur == nullptr)
            return false;
        ecritRapport(*classeur, fichier, format(), aSignetRacine, placement);
    } catch (const zk::Exception &e) {
        afficheErreur(messageEchecEcriture(fichier, e.message()));
        return false;
    } catch (const std::exception &e) {
        afficheErreur(messageEchecEcriture(fichier, QString::fromUtf8(e.what())));
        return false;
    }
    // Outside the try block: the file exists by now, and a trouble in what follows must not be
    // announced as a failed writing.
    aJournalise(fichier);
    // The message receives the bare file name, whereas the opening below uses the full path.
    if (cbAfficherMessageSucces()->isChecked())
        afficheInformation(aMessage(QFileInfo(fichier).fileName()));
    if (cbOuvrirFichierExport()->isChecked())
        ouvreFichier(fichier);
    if (cbOuvrirRepertoire()->isChecked())
        ouvreDossier(QFileInfo(fichier).absolutePath());
    return true;
}

// One workbook with a sheet for each checked AED, in list order. Names the team does not find are
// left out.
bool TEcranRapport::enregistreTousLesAED()
{
    const TTextesRapportParAED &t = textesParAED();
    std::vector<const TSurveillant *> aeds;
    for (const QString &nom : aedCoches())
        if (const TSurveillant *a = FContexte.anneeScolaire->equipe().renvoieAED(nom))
            aeds.push_back(a);
    // Counts the sheets while they are drawn, and the journal reads it afterwards. The functions
    // may hold it by reference because ecritAvecDialogue() calls them before it returns.
    int nombre = 0;
    return ecritAvecDialogue(
        t.titreTous, t.nomInitialUn,
        [&] {
            // At least one sheet, even with no AED. With three AED there are three sheets,
            // numbered from 1 as ++nombre gives them.
            auto classeur = std::make_unique<zk::TClasseur>(std::max<int>(1, static_cast<int>(aeds.size())));
            for (const TSurveillant *a : aeds)
                construitFeuilleAED(*classeur, ++nombre, *a);
            return classeur;
        },
        QStringLiteral("Liste des AED"),
        [&](const QString &aFichier) {
            if (t.journalise)
                t.journalise(aFichier, nombre);
        },
        [&](const QString &aNom) { return t.messageTous.arg(aNom); });
}

bool TEcranRapport::enregistreUnAED(const TSurveillant &aAED)
{
    const TTextesRapportParAED &t = textesParAED();
    const QString nom = aAED.nomPrenom();
    // The AED's name is proposed as file name only if it passes estNomFichierSur(), else the
    // report's general name is. In the final message both values go into a single arg() call, so a
    // percent sign in a name is not taken for a place to fill.
    return ecritAvecDialogue(
        t.titreUn.arg(nom), estNomFichierSur(nom) ? nom : t.nomInitialUn,
        [&] {
            auto classeur = std::make_unique<zk::TClasseur>(1);
            construitFeuilleAED(*classeur, 1, aAED);
            return classeur;
        },
        QString(),
        [&](const QString &aFichier) {
            if (t.journalise)
                t.journalise(aFichier, 1);
        },
        [&](const QString &aNomFichier) { return t.messageUn.arg(nom, aNomFichier); });
}

// Shows the current preview large and, if she confirms, saves that one AED, whatever lines are
// checked. The dialog stays open afterwards.
void TEcranRapport::voirApercuEnGrand()
{
    const TSurveillant *aed = aedSelectionne();
    // A double click arrives here without passing by the button, so the button's state is tested
    // again.
    if (aed == nullptr || apercu() == nullptr || !btnVoirPreviewEnGrand()->isEnabled())
        return;
    const TTextesRapportParAED &t = textesParAED();
    // A separate rendering of the same workbook; the one the small preview uses is left alone.
    const zk::TRenduClasseur rendu(*apercu());
    if (previsualiseEnGrand(rendu, t.titreApercuEnGrand.arg(aed->nomPrenom()),
                            t.captionValiderApercuEnGrand.arg(aed->nomPrenom())))
        enregistreUnAED(*aed);
}

void TEcranRapport::enregistreFichiersIndividuels()
{
    ZK_TRACE_ROUTINE("TEcranRapport.enregistreFichiersIndividuels");
    const TTextesRapportParAED &t = textesParAED();
    // The folder dialog may change the current folder: it is given back at once.
    const QString dossierCourant = QDir::currentPath();
    const QString choisi =
        choisitDossier(QStringLiteral("Sélectionner le répertoire dans lequel sauvegarder les fichiers .%1")
                           .arg(extensionRapport(format())));
    // Made absolute before the current folder is restored: a relative answer has its meaning only
    // in the folder that was current when the dialog closed.
    const QString dossier = choisi.isEmpty() ? QString() : QFileInfo(choisi).absoluteFilePath();
    QDir::setCurrent(dossierCourant);
    if (dossier.isEmpty())
        return;
    std::vector<TAEDAExporter> aeds;
    for (const int p : positionsCochees())
        aeds.push_back({FContexte.anneeScolaire->equipe().renvoieAED(listeAED()->item(p - 1)->text()), p});
    // Nothing she placed there is replaced without her word: the names taken, all in one question.
    QSet<QString> remplacables;
    // The names are worked out before anything is written, so one question covers them all; when
    // none is taken she is asked nothing.
    if (const std::vector<TNomPris> pris = nomsPris(dossier, nomsFichiersAED(aeds, format())); !pris.empty()) {
        if (!demandeConfirmation(questionNomsPris(dossier, pris, QStringLiteral("par les nouveaux fichiers"),
                                                  QStringLiteral("Si vous répondez Non, aucun fichier n'est créé."))))
            return;
        // Only the names shown in the question are added, so her agreement covers no other file.
        for (const TNomPris &p : pris)
            remplacables.insert(p.FNom);
    }
    // Each sheet is drawn by the same construitFeuilleAED() as the preview.
    const TResultatFichiersIndividuels r =
        ecritFichiersIndividuels(aeds, dossier, format(), remplacables,
                                 [this](zk::TClasseur &aClasseur, int aFeuille, const TSurveillant &aAED) {
                                     construitFeuilleAED(aClasseur, aFeuille, aAED);
                                 });
    // A file name in this field marks a failure: the error replaces the success message and the
    // folder is not opened.
    if (!r.fichierEnEchec.isEmpty()) {
        afficheErreur(messageEchecFichiersIndividuels(r));
        return;
    }
    // Only exactly 1 takes the singular; any other number, 0 included, is put into the plural
    // text.
    const QString compte = r.nombreEcrits == 1 ? t.unFichier : t.plusieursFichiers.arg(r.nombreEcrits);
    afficheInformation(messageFichiersIndividuels(compte, dossier, r));
    // Opened whatever the box about the folder says: that box is read only for the savings to a
    // single file.
    ouvreDossier(dossier);
}

} // namespace thrx
