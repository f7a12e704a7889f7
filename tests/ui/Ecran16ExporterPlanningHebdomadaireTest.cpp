// Screen 16 driven as a user would, on the large fixture year, under the offscreen platform.
#include "src/forms/Ecran16ExporterPlanningHebdomadaire.h"

#include "src/classes/ActionsCollector.h"
#include "src/classes/CouleursApplication.h"
#include "src/classes/TTheme.h"
#include "src/classes/readWrite/ActionBasique.h"
#include "src/classes/readWrite/ActionUtilisateur.h"
#include "src/classes/readWrite/AnneeScolaire.h"
#include "src/classes/readWrite/Equipe.h"
#include "src/classes/readWrite/PlanningHebdomadaire.h"
#include "src/classes/readWrite/Surveillant.h"
#include "src/interface/FichiersExportes.h"
#include "tests/support/AnneeScolaireFactice.h"
#include "tests/support/Captures.h"
#include "tests/support/OutilsPdf.h"
#include "tests/support/TestSupport.h"
#include "tests/ui/AdressesOuvertes.h"
#include "tests/ui/DialoguesModaux.h"
#include "tests/ui/PlanningDeRentree.h"

#include "zk/src/gui/TFormHelper.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QSet>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

#include <algorithm>

#include <gtest/gtest.h>

using namespace thrx;

namespace {

// Exercises the weekly planning export dialog through its widgets, then checks the parameters, the
// labels and the PDF files that result. The tests mostly go through a small harness that owns a
// shown dialog and replaces its file chooser, message boxes and openers with functions that answer
// from, or record into, plain fields. Parameters and action collector are new for each harness, so
// options set in one test do not reach the next. The school year below is built on the first call
// and then shared, so a test that changed it would affect those that run after it. The closing
// test instead goes through the blocking entry function, and installs its replacements from inside
// the running dialog.
TAnneeScolaire &annee()
{
    // The const applies to the handle, not to the year it points to, so callers still receive a
    // modifiable reference.
    static const auto a = testsupport::anneeScolaireFactice({.avecSemainier = false, .avecEvenements = false});
    return *a;
}

// Holds one dialog with all that it works on. Member order matters: the theme is built from the
// table, and the form comes last so that it is destroyed before the objects it was given. The
// installed functions capture this, so an instance must stay where it was built.
struct Ecran
{
    TCouleursApplication table;
    TTheme theme{table};
    TActionsCollector collector;
    TParametresApplicationExportationPlanning parametres;
    // What the dialog said or opened, in call order. Files and folders share the list ouverts,
    // which lets a test check that the file comes before its folder.
    QStringList informations, erreurs, ouverts;
    // The answer of the replaced file chooser, read at the moment of each export, so a test can
    // change it between two exports. Empty stands for a cancelled choice.
    QString fichier;
    bool programmePourOuvrir = true; // whether the desktop has a program to open the file
    std::unique_ptr<TFormBoiteDeDialogueExporterPlanningHebdomadaire> form;

    explicit Ecran(TAnneeScolaire &aAnnee = annee())
    {
        form = std::make_unique<TFormBoiteDeDialogueExporterPlanningHebdomadaire>(
            nullptr, aAnnee, theme, collector, parametres, QStringLiteral("Collège Jean Moulin"), false);
        form->choisitFichier = [this](const QString &, const QString &filtre) {
            EXPECT_EQ(filtre, QStringLiteral("Fichier PDF (*.pdf)"));
            return fichier;
        };
        form->afficheInformation = [this](const QString &t) { informations << t; };
        form->afficheErreur = [this](const QString &t) { erreurs << t; };
        // Without a program, the desktop's refusal as the screen's own opener meets it.
        form->ouvreFichier = [this](const QString &f) {
            ouverts << f;
            // With programmePourOuvrir true the expression stops there and no real program is
            // started; with false the real opener runs and meets the refusal. The request is
            // recorded beforehand in both cases.
            return programmePourOuvrir || zk::ouvreFichier(f, messageOuvertureImpossible(f));
        };
        form->ouvreDossier = [this](const QString &d) { ouverts << d; };
        // Child widgets report isVisible() as false until their window is shown, so the visibility
        // checks depend on this. show() does not block, which leaves the test free to drive the
        // dialog.
        form->show();
        QApplication::processEvents();
    }
    // Clicks near the left edge, at mid height, where a check box or radio button has its
    // indicator: one stretched wider than its text may ignore a click at its centre.
    void clique(QAbstractButton *b)
    {
        QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, QPoint(8, b->height() / 2));
        QApplication::processEvents();
    }
    // Looks at the total alone, as a sign for the group of page counts.
    bool comptesVisibles() const { return form->lblNombrePagesTotal->isVisible(); }
};

} // namespace

TEST(Ecran16, ChoisirLesJoursSansJourCocheDesactiveLaCreation)
{
    Ecran e;
    QToolButton *valider = e.form->helper()->boutonValider();
    EXPECT_EQ(valider->text(), QStringLiteral("Créer le fichier .pdf"));
    EXPECT_EQ(e.form->helper()->boutonAnnuler()->text(), QStringLiteral("Fermer sans créer le fichier"));
    EXPECT_TRUE(valider->isEnabled());
    EXPECT_TRUE(e.comptesVisibles());
    // The list of days can be used only while the days are chosen one by one.
    EXPECT_FALSE(e.form->cbListeJours->isEnabled());

    e.clique(e.form->rbChoisirJours);
    EXPECT_TRUE(e.form->cbListeJours->isEnabled());
    EXPECT_FALSE(valider->isEnabled());
    EXPECT_FALSE(e.comptesVisibles());
    // Saturday and Sunday are neither worked nor boarding evenings: greyed.
    EXPECT_TRUE(e.form->cbListeJours->item(0)->flags() & Qt::ItemIsEnabled);
    EXPECT_FALSE(e.form->cbListeJours->item(5)->flags() & Qt::ItemIsEnabled);
    EXPECT_FALSE(e.form->cbListeJours->item(6)->flags() & Qt::ItemIsEnabled);

    // Rows start with Monday at 0, so row 1 is Tuesday, the single day expected in the parameters
    // below. Rows 5 and 6 above are the weekend.
    e.form->cbListeJours->item(1)->setCheckState(Qt::Checked);
    QApplication::processEvents();
    EXPECT_TRUE(valider->isEnabled());
    EXPECT_TRUE(e.comptesVisibles());
    EXPECT_EQ(e.parametres.joursAffiches(), TListeJours{zk::TJours::tjourMardi});

    e.clique(e.form->rbTousLesJours);
    // All days are stored as an empty list, not as seven entries, so the Tuesday ticked earlier
    // must be gone from the parameters.
    EXPECT_TRUE(e.parametres.joursAffiches().isEmpty());
}

// The defaults put every day back: the dialog then allows the file and shows its pages.
TEST(Ecran16, LesValeursParDefautRendentLaCreationEtLesComptes)
{
    Ecran e;
    QToolButton *valider = e.form->helper()->boutonValider();
    // Read before anything is changed, as the reference for the comparison after the reset.
    const QString pagesParDefaut = e.form->lblNombrePagesTotal->text();
    e.clique(e.form->rbChoisirJours);
    // Stops the test if the dialog is not blocked at this point: the checks after the reset would
    // otherwise pass without the reset having done anything.
    ASSERT_FALSE(valider->isEnabled());
    ASSERT_FALSE(e.comptesVisibles());
    // A second setting moved away from its default, since the row height can also change the page
    // count.
    e.form->edtHauteurLigne->setValue(12);

    QStringList questions;
    e.form->demandeConfirmation = [&questions](const QString &q) {
        questions << q;
        return true;
    };
    e.clique(e.form->btnValeursParDefaut);
    // Comparing the whole list also proves that the question was asked exactly once.
    EXPECT_EQ(questions, QStringList{QStringLiteral("Voulez-vous revenir aux valeurs par défaut\u00A0?")});
    EXPECT_TRUE(e.form->rbTousLesJours->isChecked());
    EXPECT_FALSE(e.form->cbListeJours->isEnabled());
    EXPECT_TRUE(e.parametres.joursAffiches().isEmpty());
    EXPECT_TRUE(valider->isEnabled());
    for (QLabel *l : {e.form->lblNombrePagesTotal, e.form->lblNombrePagesEnLargeur, e.form->lblNombrePagesEnHauteur})
        EXPECT_TRUE(l->isVisible()) << l->text().toStdString();
    EXPECT_EQ(e.form->lblNombrePagesTotal->text(), pagesParDefaut);
    // The file is the defaults' file.
    testsupport::DossierTemporaire dossier;
    e.fichier = dossier.chemin(QStringLiteral("defauts.pdf"));
    EXPECT_TRUE(e.form->exporte());
    EXPECT_TRUE(QFileInfo::exists(e.fichier));
}

TEST(Ecran16, AucunDecoupageGriseLOrientationEtUneSeulePage)
{
    Ecran e;
    EXPECT_TRUE(e.form->rbPortrait->isEnabled());
    // Makes sure the default cut needs more than one page; otherwise the text expected after the
    // click would prove nothing.
    EXPECT_NE(e.form->lblNombrePagesTotal->text(), QStringLiteral("1 seule page A4 au total"));
    e.clique(e.form->cbToutSurUnePage);
    EXPECT_TRUE(e.parametres.toutSurUnePage());
    EXPECT_FALSE(e.form->rbPortrait->isEnabled());
    EXPECT_FALSE(e.form->rbPaysage->isEnabled());
    EXPECT_EQ(e.form->lblNombrePagesTotal->text(), QStringLiteral("1 seule page A4 au total"));
    EXPECT_EQ(e.form->lblNombrePagesEnLargeur->text(), QStringLiteral("1 seule page A4 en largeur"));
    // The height label carries the "x" itself, so that the two labels read as a product, width by
    // height.
    EXPECT_EQ(e.form->lblNombrePagesEnHauteur->text(), QStringLiteral("x 1 seule page A4 en hauteur"));
}

TEST(Ecran16, ContenuPersonnaliseGardeSonTexte)
{
    Ecran e;
    // The text is handed over by reference and returning true accepts it. The spaces around the
    // value are deliberate: the parameters must hold it trimmed.
    e.form->saisitTexte = [](QString &v, const QString &caption, const QString &libelle) {
        EXPECT_EQ(caption, QStringLiteral("Saisir la valeur personnalisée de l'en-tête au centre"));
        EXPECT_EQ(libelle, QStringLiteral("En-tête personnalisé (au centre)"));
        v = QStringLiteral("  Affiché en salle des AED ");
        return true;
    };
    // Index 1 is the centre of the header, in the combo boxes as in their buttons.
    QComboBox *centre = e.form->cbbHeaderFooter[1];
    QToolButton *bouton = e.form->btnHeaderFooter[1];
    EXPECT_FALSE(bouton->isEnabled());
    // Position 14 is the custom entry; the check of the text just below fails if the order of the
    // list changes.
    centre->setCurrentIndex(14);
    EXPECT_EQ(centre->currentText(), QStringLiteral("<Contenu personnalisé>"));
    EXPECT_TRUE(bouton->isEnabled());
    EXPECT_EQ(e.parametres.enTeteCentre(), TTypeHeaderFooterExportationPlanning::thfepAutre);
    // Counted after the choice in the combo box, so that the difference of one measures the text
    // entry alone.
    const int avant = e.collector.effectif();
    QTest::mouseClick(bouton, Qt::LeftButton);
    EXPECT_EQ(e.parametres.enTeteCentreAutre(), QStringLiteral("Affiché en salle des AED"));
    EXPECT_EQ(e.collector.effectif(), avant + 1);

    // Another content greys the button but must not erase the text already entered.
    centre->setCurrentIndex(2);
    EXPECT_FALSE(bouton->isEnabled());
    EXPECT_EQ(e.parametres.enTeteCentreAutre(), QStringLiteral("Affiché en salle des AED"));
}

TEST(Ecran16, FermerSansCreerGardeLesOptionsEtDefautsSurConfirmation)
{
    Ecran e;
    e.form->edtHauteurLigne->setValue(20);
    e.clique(e.form->cbAfficherDiminutif);
    // Edits reach the parameters as they are made, so closing without a file cancels the export
    // and not the options.
    e.clique(e.form->helper()->boutonAnnuler());
    EXPECT_FALSE(e.form->isVisible());
    EXPECT_EQ(e.parametres.hauteurLigne(), 20);
    EXPECT_TRUE(e.parametres.afficherDiminutifs());

    // A second harness with its own parameters, so the height of 20 set above plays no part in the
    // reset to 24.
    Ecran f;
    f.form->edtHauteurLigne->setValue(12);
    f.form->demandeConfirmation = [](const QString &q) {
        EXPECT_EQ(q, QStringLiteral("Voulez-vous revenir aux valeurs par défaut\u00A0?"));
        return true;
    };
    QTest::mouseClick(f.form->btnValeursParDefaut, Qt::LeftButton);
    EXPECT_EQ(f.parametres.hauteurLigne(), 24);
    EXPECT_EQ(f.form->edtHauteurLigne->value(), 24);
}

TEST(Ecran16, ExportReussiPuisEchecSansFichierNiJournal)
{
    testsupport::DossierTemporaire dossier;
    Ecran e;
    // Both options are off at the start, so a click turns them on; opening the file is already on.
    e.clique(e.form->cbAfficherMessageSucces);
    e.clique(e.form->cbOuvrirRepertoire);
    e.fichier = dossier.chemin(QStringLiteral("planning.pdf"));
    // Taken after the option clicks, so that only what the export itself adds to the collector is
    // counted.
    const int avant = e.collector.effectif();
    EXPECT_TRUE(e.form->exporte());
    EXPECT_TRUE(QFileInfo::exists(e.fichier));
    EXPECT_EQ(e.collector.effectif(), avant + 1);
    // A hard stop, because front() on an empty list is undefined.
    ASSERT_EQ(e.informations.size(), 1);
    EXPECT_EQ(
        e.informations.front(),
        QStringLiteral("Le planning hebdomadaire \"%1\" a été exporté avec succès dans le fichier \"planning.pdf\"")
            .arg(annee().renvoiePlanningHebdomadaireActif()->intitule()));
    EXPECT_EQ(e.ouverts, (QStringList{e.fichier, QFileInfo(e.fichier).absolutePath()}));
    EXPECT_TRUE(e.erreurs.isEmpty());

    // A folder that cannot be written: the error names the file, nothing else happens.
    e.informations.clear();
    e.ouverts.clear();
    // The folder "absent" is never created, so the file cannot be opened for writing.
    e.fichier = dossier.chemin(QStringLiteral("absent/planning.pdf"));
    EXPECT_FALSE(e.form->exporte());
    ASSERT_EQ(e.erreurs.size(), 1);
    EXPECT_TRUE(e.erreurs.front().contains(e.fichier)) << e.erreurs.front().toStdString();
    EXPECT_TRUE(e.informations.isEmpty());
    EXPECT_TRUE(e.ouverts.isEmpty());
    // Still the single entry of the successful export: a failure adds none.
    EXPECT_EQ(e.collector.effectif(), avant + 1);
    // Hidden entries are listed too, so a partial or temporary file left by the failed export
    // would show up here.
    EXPECT_EQ(QDir(dossier.racine()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{QStringLiteral("planning.pdf")});

    // Cancelled file dialog: nothing.
    e.fichier.clear();
    EXPECT_FALSE(e.form->exporte());
    EXPECT_EQ(e.collector.effectif(), avant + 1);
}

TEST(Ecran16, SansProgrammePourLOuvrirLeFichierEstNommeAvecSonDossier)
{
    testsupport::DossierTemporaire dossier;
    Ecran e;
    e.programmePourOuvrir = false;
    e.fichier = dossier.chemin(QStringLiteral("planning.pdf"));
    // The rest depends on the option to open the file being on by default.
    ASSERT_TRUE(e.parametres.ouvrirFichier());
    // Kept in a named variable so that it lives through the export; a temporary would be destroyed
    // at the end of this statement.
    const testsupport::BureauSansProgramme sansProgramme;
    bool exporte = false;
    // The export runs inside the helper, which returns what it saw of the refusal box; the
    // export's own result comes out through the captured variable.
    const testsupport::BoiteRefusVue boite = testsupport::boiteRefusDe([&] { exporte = e.form->exporte(); });
    // A refusal to open does not make the export a failure: the file has been written.
    EXPECT_TRUE(exporte);
    EXPECT_TRUE(QFileInfo::exists(e.fichier));
    // value(0) gives an empty string on an empty list, so a missing call fails the comparison
    // instead of crashing.
    EXPECT_EQ(e.ouverts.value(0), e.fichier);
    // Written, and said so (nothing failed: no error), in French, naming it and its folder, its
    // path ready to copy.
    EXPECT_TRUE(e.erreurs.isEmpty()) << e.erreurs.join(u'|').toStdString();
    ASSERT_TRUE(boite.vue);
    EXPECT_EQ(boite.adresse, QDir::toNativeSeparators(e.fichier));
    EXPECT_EQ(boite.presseParpiers, boite.adresse);
    const QString &message = boite.message;
    EXPECT_TRUE(message.contains(QStringLiteral("«\u00a0planning.pdf\u00a0»"))) << message.toStdString();
    EXPECT_TRUE(message.contains(QDir::toNativeSeparators(dossier.racine()))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("aucun programme"))) << message.toStdString();
}

// « Quelle taille pour la fonte ? » acts on the file: the AED's names are written small or
// large as asked, and on rows too low for the size asked they still fit their row.
TEST(Ecran16, LaTailleDeLaFonteDansLeFichier)
{
    testsupport::DossierTemporaire dossier;
    Ecran e;
    // Set explicitly instead of clicked, so the state does not depend on the defaults: the three
    // exports below show no message and open nothing.
    e.form->cbAfficherMessageSucces->setChecked(false);
    e.form->cbOuvrirFichierExport->setChecked(false);
    e.form->cbOuvrirRepertoire->setChecked(false);
    // One page for the whole planning, so that reading page 0 is enough to find the names.
    e.clique(e.form->cbToutSurUnePage);
    // Poppler reads a name word by word.
    QSet<QString> noms;
    for (const TSurveillant *a : annee().equipe().elements())
        for (const QString &mot : a->renvoieNomAAfficher(false).split(QLatin1Char(' '), Qt::SkipEmptyParts))
            noms.insert(mot);
    // The tallest name's box on the page, as poppler reads it.
    const auto hauteurNoms = [&](int aTaille, int aLigne, const QString &aNom) {
        e.form->edTtaillePolice->setValue(aTaille);
        e.form->edtHauteurLigne->setValue(aLigne);
        // Catches a size that the spin box would have limited to its own range.
        EXPECT_EQ(e.parametres.taillePolice(), aTaille);
        e.fichier = dossier.chemin(aNom);
        EXPECT_TRUE(e.form->exporte());
        const std::vector<testsupport::PagePdf> pages = testsupport::pagesPdf(e.fichier);
        double h = 0;
        int n = 0;
        for (const testsupport::MotPdf &m : pages.at(0).mots)
            if (noms.contains(m.texte)) {
                h = std::max(h, m.boite.height());
                ++n;
            }
        // Without a single name found the height would stay 0 and the upper bounds below would
        // pass for nothing.
        EXPECT_GT(n, 0) << aNom.toStdString();
        return h;
    };
    const double petite = hauteurNoms(6, 24, QStringLiteral("petite.pdf"));
    const double grande = hauteurNoms(16, 24, QStringLiteral("grande.pdf"));
    // The ratio is compared, not the heights, because a word's box depends on the font's metrics
    // as well as on its size. 16 / 6 is about 2.67, so anything from about 2.52 to 2.82 is
    // accepted.
    EXPECT_NEAR(grande / petite, 16.0 / 6.0, 0.15) << petite << " " << grande;
    // In a row of 24 the box may take at most 21, which leaves 3 for the rest of the row.
    EXPECT_LE(grande, 24.0 - 3.0);
    // Rows of 10 points: the size asked shrinks to what they hold.
    const double serree = hauteurNoms(16, 10, QStringLiteral("serree.pdf"));
    // Same margin of 3 in a row of 10, plus 0.1 of tolerance: at most 7.1.
    EXPECT_LE(serree, 10.0 - 3.0 + 0.1) << serree;
    // Shrinking has a floor too: at 0.7 of the height measured for size 6, the names stay above
    // roughly size 4.2.
    EXPECT_GT(serree, petite * 0.7);

    // The images are not checked. At 100 dots per inch, 1100 by 450 pixels cover 11 by 4.5 inches,
    // and -singlefile keeps page numbers out of the file names.
    const QString captures = dossierCaptures();
    // The top left corner of each page, for the eye.
    for (const QString &nom : {QStringLiteral("petite"), QStringLiteral("grande"), QStringLiteral("serree")})
        testsupport::lance(QStringLiteral("pdftoppm"),
                           {QStringLiteral("-png"), QStringLiteral("-singlefile"), QStringLiteral("-r"),
                            QStringLiteral("100"), QStringLiteral("-W"), QStringLiteral("1100"), QStringLiteral("-H"),
                            QStringLiteral("450"), dossier.chemin(nom + ".pdf"),
                            captures + QStringLiteral("/ecran16_fonte_") + nom});
}

// The count the dialog shows is the file's: on a first morning's planning, the page of the cut
// where no bar falls is not written, and the total says so beside the cut's columns and bands;
// without a cut, one page and nothing left out.
TEST(Ecran16, LeCompteDesPagesEstCeluiDuFichier)
{
    // Declared before the harness, so the year outlives the dialog that works on it.
    const auto rentree = testsupport::anneeDeRentree(false);
    testsupport::DossierTemporaire dossier;
    Ecran e(*rentree);
    e.form->cbOuvrirFichierExport->setChecked(false);
    const auto pagesDuFichier = [&](const QString &aNom) {
        // Exports under the given name and returns the page count that pdfinfo reads in the file.
        // Text that is not a number becomes 0, which matches none of the expected counts.
        e.fichier = dossier.chemin(aNom);
        EXPECT_TRUE(e.form->exporte());
        return testsupport::champ(testsupport::lance(QStringLiteral("pdfinfo"), {e.fichier}), QStringLiteral("Pages"))
            .toInt();
    };
    // The cut is 4 columns by 1 band, so 4 pages; one holds no bar and is dropped, which leaves 3
    // in the total and in the file.
    EXPECT_EQ(e.form->lblNombrePagesTotal->text(), QStringLiteral("3 pages A4 au total (1 page vide laissée de côté)"));
    EXPECT_EQ(e.form->lblNombrePagesEnLargeur->text(), QStringLiteral("4 pages A4 en largeur"));
    EXPECT_EQ(e.form->lblNombrePagesEnHauteur->text(), QStringLiteral("x 1 seule page A4 en hauteur"));
    EXPECT_EQ(pagesDuFichier(QStringLiteral("decoupe.pdf")), 3);
    enregistre(*e.form, QStringLiteral("ecran16_pages_rentree.png"));

    e.clique(e.form->cbToutSurUnePage);
    EXPECT_EQ(e.form->lblNombrePagesTotal->text(), QStringLiteral("1 seule page A4 au total"));
    EXPECT_EQ(pagesDuFichier(QStringLiteral("une-page.pdf")), 1);
}

TEST(Ecran16, LeNomProposeEstLeTitreDuPlanning)
{
    Ecran e;
    const TPlanningHebdomadaire *planning = annee().renvoiePlanningHebdomadaireActif();
    ASSERT_NE(planning, nullptr);
    EXPECT_EQ(e.form->nomFichierPropose(), planning->intitule() + QStringLiteral(".pdf"));
}

// « Créer le fichier .pdf » with the file dialog cancelled leaves the options open as she set
// them; a file chosen then is written and the dialog closes.
TEST(Ecran16, UnChoixDeFichierAnnuleLaisseLesOptionsOuvertes)
{
    // The harness is not used here: the entry function creates its own dialog, and only the
    // objects passed to it can be prepared in advance.
    TCouleursApplication table;
    TTheme theme{table};
    TActionsCollector collector;
    TParametresApplicationExportationPlanning parametres;
    const testsupport::DossierTemporaire dossier;
    const QString fichier = dossier.chemin(QStringLiteral("planning.pdf"));
    QString choisi; // the file dialog's answer: cancelled first
    int choix = 0;
    bool ouvertApresAnnulation = false;
    bool optionGardee = false;
    // Must be registered before the dialog is opened, since the call that opens it blocks until it
    // closes.
    testsupport::surProchainDialogue([&](QWidget *w) {
        auto *d = qobject_cast<TFormBoiteDeDialogueExporterPlanningHebdomadaire *>(w);
        // An unexpected dialog is reported and closed, so that the blocking call can return
        // instead of hanging the test.
        if (d == nullptr) {
            ADD_FAILURE() << w->metaObject()->className();
            w->close();
            return;
        }
        // Captures choisi by reference: the same function answers with a cancelled choice first,
        // then with the path assigned between the two clicks.
        d->choisitFichier = [&](const QString &, const QString &) {
            ++choix;
            return choisi;
        };
        d->afficheInformation = [](const QString &) {};
        d->ouvreFichier = [](const QString &) { return true; };
        d->ouvreDossier = [](const QString &) {};
        // Inverts the option whatever its default, so that keeping it can be told apart from a
        // return to the initial state.
        d->cbAfficherMarqueMarges->setChecked(!d->cbAfficherMarqueMarges->isChecked());
        const bool voulu = d->cbAfficherMarqueMarges->isChecked();
        // click() is synchronous: the file choice and its cancellation are over when it returns,
        // so the state can be read right after.
        d->helper()->boutonValider()->click();
        QApplication::processEvents();
        // Kept in outer variables, because the dialog is closed by the time the checks at the end
        // run.
        ouvertApresAnnulation = d->isVisible();
        optionGardee = d->cbAfficherMarqueMarges->isChecked() == voulu && parametres.afficherMarquesMarges() == voulu;
        choisi = fichier;
        // This time the file is written and the dialog closes, which lets the blocking call below
        // return.
        d->helper()->boutonValider()->click();
    });
    afficheEcran16ExporterPlanningHebdomadaire(nullptr, annee(), theme, collector, parametres, nullptr,
                                               QStringLiteral("Collège Jean Moulin"), false);
    // One file choice for each of the two clicks.
    EXPECT_EQ(choix, 2);
    EXPECT_TRUE(ouvertApresAnnulation);
    EXPECT_TRUE(optionGardee);
    EXPECT_TRUE(QFileInfo::exists(fichier));
}
