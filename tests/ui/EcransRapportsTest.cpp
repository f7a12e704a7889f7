// Screens 45, 46 and 47 driven offscreen on a small fixture year: options bound to the
// settings of their format, the journal entries, the custom texts, the saves and their
// error box, the individual files and the enabling rules.
#include "src/forms/Ecran45CreerFichesDePostesAED.h"
#include "src/forms/Ecran46CreerBilanInternat.h"
#include "src/forms/Ecran47CreerRapportActivite.h"

#include "src/classes/ActionsCollector.h"
#include "src/classes/parametres/ParametresApplicationBilanInternat.h"
#include "src/classes/parametres/ParametresApplicationFichePoste.h"
#include "src/classes/parametres/ParametresApplicationRapportActivite.h"
#include "src/classes/readWrite/AnneeScolaire.h"
#include "src/classes/readWrite/Equipe.h"
#include "src/classes/readWrite/Semainier.h"
#include "src/classes/readWrite/Surveillant.h"
#include "src/interface/FichiersExportes.h"
#include "tests/support/AnneeScolaireFactice.h"
#include "tests/support/Captures.h"
#include "tests/support/InterfaceTest.h"
#include "tests/support/OutilsPdf.h"
#include "tests/support/TestSupport.h"
#include "tests/ui/AdressesOuvertes.h"
#include "tests/ui/DialoguesModaux.h"
#include "zk/src/FormatFrancais.h"
#include "zk/src/gui/ChampDate.h"
#include "zk/src/gui/TPrevisualiseurClasseur.h"
#include "zk/src/gui/TRenduClasseur.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <string_view>

using namespace thrx;
using testsupport::champ;
using testsupport::lance;

namespace {

// What the dialog asked of the user and the desktop.
struct Bureau
{
    // Left empty, this stands for a cancelled save dialog: enregistre() then returns false, writes
    // no file and adds no journal entry.
    QString fichier; // answer of the save dialog
    QString dossier; // answer of the folder dialog
    QString nomInitial;
    QString titre;
    // The four lists below only grow during a run, so their sizes tell how many boxes or openings
    // there were and not just whether one happened. Assigning a fresh Bureau empties them between
    // two steps of the same test.
    QStringList informations;
    QStringList erreurs;
    QStringList fichiersOuverts;
    QStringList dossiersOuverts;
    // True lets the large preview go on to the save dialog; false stops there, as if the user had
    // closed the preview without validating it.
    bool validerApercu = true;
    bool programmePourOuvrir = true; // whether the desktop has a program to open the file
    QString titreApercu;
    QStringList questions;
    // The default refuses, so a confirmation that a test did not foresee replaces nothing on the
    // disk and still leaves its text in questions.
    bool reponseQuestion = false;

    // Replaces the screen's callbacks with lambdas that record the call and give the prepared
    // answer, so no real dialog blocks the run. They capture this, hence the Bureau must stay at
    // the same address for as long as the screen may call them. Writing "bureau = {}" keeps that
    // address and resets the answers and records in place.
    void branche(TEcranRapport &aEcran)
    {
        aEcran.choisitFichier = [this](const QString &aTitre, const QString &aNom) {
            titre = aTitre;
            nomInitial = aNom;
            return fichier;
        };
        aEcran.choisitDossier = [this](const QString &aTitre) {
            titre = aTitre;
            return dossier;
        };
        aEcran.afficheInformation = [this](const QString &t) { informations << t; };
        aEcran.afficheErreur = [this](const QString &t) { erreurs << t; };
        // The question is recorded before it is answered, so a test can check its wording even
        // when the answer is no.
        aEcran.demandeConfirmation = [this](const QString &t) {
            questions << t;
            return reponseQuestion;
        };
        // Without a program, the desktop's refusal as the screen's own opener meets it.
        aEcran.ouvreFichier = [this](const QString &f) {
            // The path is recorded whatever follows. With programmePourOuvrir true the || stops at
            // once and no program is started; with false the real zk::ouvreFichier runs with the
            // refusal message and its result is returned to the screen.
            fichiersOuverts << f;
            return programmePourOuvrir || zk::ouvreFichier(f, messageOuvertureImpossible(f));
        };
        aEcran.ouvreDossier = [this](const QString &d) { dossiersOuverts << d; };
        // The workbook and the last text are ignored: only the title is kept, and the returned
        // value decides whether the screen goes on to save what was previewed.
        aEcran.previsualiseEnGrand = [this](const zk::TRenduClasseur &, const QString &aTitre, const QString &) {
            titreApercu = aTitre;
            return validerApercu;
        };
    }
};

// Owns the school year and the journal that the screens only point to. The tests declare it before
// their screens, so it is destroyed after them and those pointers stay valid to the end.
struct Fixture
{
    std::unique_ptr<TAnneeScolaire> annee;
    TActionsCollector journal;

    // Builds a year of five AED, four posts and one schedule, without events. The weekly calendar
    // is added on request: the tests of screen 47 pass true, those of screens 45 and 46 alone pass
    // false.
    explicit Fixture(bool aSemainier)
        : annee(testsupport::anneeScolaireFactice({.nombreAED = 5,
                                                   .nombrePostes = 4,
                                                   .nombrePlannings = 1,
                                                   .avecSemainier = aSemainier,
                                                   .avecEvenements = false}))
    {
    }
    // Gives out raw pointers to the year and to the journal of this fixture, so several screens
    // built from it share both and add their entries to the same count.
    TContexteRapport contexte()
    {
        TContexteRapport c;
        c.anneeScolaire = annee.get();
        c.collector = &journal;
        // Also searched for later in the text of an exported PDF, so changing the name here means
        // changing it there.
        c.nomEtablissement = QStringLiteral("Collège Jean Moulin");
        return c;
    }
    // A running total since the fixture was built. The tests mostly take its value before an
    // action and compare the difference, which keeps them independent of what building the screen
    // may have recorded.
    quint64 entrees() const { return journal.nombreEntreesAjoutees(); }
};

} // namespace

TEST(Ecran45FichesDePostes, OptionsDuFormatJournalEtTextesPersonnalises)
{
    Fixture f(false);
    TParametresApplicationFichePoste parametres;
    // The two formats start with opposite values, so a box bound to the wrong format would show
    // the wrong state from the start.
    parametres.setPDFAfficherDeltaTemps(false);
    parametres.setXLSAfficherDeltaTemps(true);
    TFormFichesDePostesAED ecran(nullptr, {f.contexte(), TFormatRapport::pdf, &parametres, false, QString()});
    Bureau bureau;
    bureau.branche(ecran);

    // Options read from the PDF values; a change writes the PDF value only.
    EXPECT_FALSE(ecran.cbAfficherDeltaTemps->isChecked());
    EXPECT_FALSE(ecran.cbUtiliserCouleurs->isEnabled());
    // This one change is followed in two places: the PDF setting takes the new value, and the
    // colours box, which depends on this option, becomes available.
    ecran.cbAfficherDeltaTemps->setChecked(true);
    EXPECT_TRUE(parametres.PDFAfficherDeltaTemps());
    EXPECT_TRUE(ecran.cbUtiliserCouleurs->isEnabled());
    // Two boxes depend on the detail per day. They are disabled with it but not unchecked, so
    // checking it again would find the earlier choice.
    ecran.cbAfficherDetailParJour->setChecked(false);
    EXPECT_FALSE(ecran.cbDetaillerTempsDeTravail->isEnabled());
    EXPECT_FALSE(ecran.cbAfficherPoste->isEnabled());
    EXPECT_TRUE(ecran.cbDetaillerTempsDeTravail->isChecked()); // a disabled box keeps its mark
    ecran.cbCentrerVerticalement()->setChecked(true);
    EXPECT_TRUE(parametres.PDFCentrerVerticalement());
    EXPECT_FALSE(parametres.XLSCentrerVerticalement());
    // The check goes from true to false here, the reverse of the centring box above, so both
    // directions of the binding are covered while the workbook values stay put.
    ecran.cbForcerToutSurUnePage()->setChecked(false);
    EXPECT_FALSE(parametres.PDFToutImprimerSurUnePage());
    EXPECT_TRUE(parametres.XLSToutImprimerSurUnePage());

    // Re-choosing the stored kind records nothing; another kind one entry.
    const quint64 avant = f.entrees();
    // The header and footer lists are numbered 0 to 5: 0, 1 and 2 are the left, centre and right
    // of the header, 3, 4 and 5 those of the footer.
    QComboBox *gauche = ecran.listeEnteteOuPied(0);
    gauche->setCurrentIndex(0);
    // The argument is read after the line above has stored 0 in the PDF setting, so this chooses 0
    // again and must not count as a change. The expected total of one more entry also relies on
    // the stored kind not being 0 at the start.
    gauche->setCurrentIndex(static_cast<int>(parametres.PDFContenuHeaderGauche()));
    EXPECT_EQ(f.entrees(), avant + 1) << "the move to 0 only";
    gauche->setCurrentIndex(static_cast<int>(parametres.PDFContenuHeaderGauche()));
    EXPECT_EQ(f.entrees(), avant + 1);
    // The workbook header still has its initial kind, although the list has moved for the PDF.
    EXPECT_EQ(parametres.XLSContenuHeaderGauche(), THeaderFooterFichePoste::thffpNomPrenomHeuresContrat);

    // The custom text: shown in the sheet, stored, recorded once; unchanged records nothing.
    QComboBox *centre = ecran.listeEnteteOuPied(1);
    // The button for a custom text is usable once the list stands on this kind, so the kind has to
    // be chosen before the button is clicked.
    centre->setCurrentIndex(static_cast<int>(THeaderFooterFichePoste::thffpAutre));
    ASSERT_TRUE(ecran.boutonPersonnalise(1)->isEnabled());
    // Taken after the kind has changed, because that change may itself be recorded. The
    // differences below then count the text alone.
    const quint64 apresType = f.entrees();
    // Stands in for the text dialog: the first parameter is both the current text and the place
    // for the new one, and the returned value tells whether the user validated. The label is
    // checked in passing, since it must name the place of the button that was clicked.
    ecran.saisitTexte = [](QString &v, const QString &, const QString &aLibelle) {
        EXPECT_EQ(aLibelle, QStringLiteral("En-tête personnalisé (au centre)"));
        v = QStringLiteral("Service de vie scolaire");
        return true;
    };
    QTest::mouseClick(ecran.boutonPersonnalise(1), Qt::LeftButton);
    EXPECT_EQ(parametres.PDFContenuHeaderCentreAutre(), QStringLiteral("Service de vie scolaire"));
    EXPECT_TRUE(parametres.XLSContenuHeaderCentreAutre().isEmpty());
    EXPECT_EQ(f.entrees(), apresType + 1);
    // The same text is given a second time. The dialog is validated, yet the stored value does not
    // change, so the count must stay at one entry.
    QTest::mouseClick(ecran.boutonPersonnalise(1), Qt::LeftButton);
    EXPECT_EQ(f.entrees(), apresType + 1);
    ASSERT_NE(ecran.apercu(), nullptr);
    // Sheets are numbered from 1. Reading the page setup of the preview shows that the new text
    // reached the workbook on display and not just the settings.
    EXPECT_EQ(ecran.apercu()->feuille(1).miseEnPage().entete.centre, QStringLiteral("Service de vie scolaire"));
    // Cancelled: nothing changes.
    ecran.saisitTexte = [](QString &v, const QString &, const QString &) {
        v = QStringLiteral("ignoré");
        return false;
    };
    QTest::mouseClick(ecran.boutonPersonnalise(1), Qt::LeftButton);
    EXPECT_EQ(parametres.PDFContenuHeaderCentreAutre(), QStringLiteral("Service de vie scolaire"));
}

TEST(Ecran45FichesDePostes, EnregistrementsErreurEtFichiersIndividuels)
{
    Fixture f(false);
    TParametresApplicationFichePoste parametres;
    parametres.setPDFAfficherMessageInformation(true);
    // The file is to be opened and the folder is not. The two differ, so a mix-up between these
    // options would show in the lists of the Bureau.
    parametres.setPDFOuvrirRepertoire(false);
    parametres.setPDFOuvrirFichier(true);
    // The third AED listed gets a name no file may carry.
    const QStringList listes = aedFichesDePostes(*f.annee, false);
    ASSERT_GE(listes.size(), 4);
    // The AED is looked up by the listed name first and renamed after. The other way round, the
    // name taken from the list would no longer match. The renaming also comes before the screen is
    // built, so its list shows the new name.
    TSurveillant *troisieme = f.annee->equipe().renvoieAED(listes.at(2));
    troisieme->setPrenom(troisieme->prenom() + QStringLiteral("*"));

    TFormFichesDePostesAED ecran(nullptr, {f.contexte(), TFormatRapport::pdf, &parametres, false, QString()});
    Bureau bureau;
    bureau.branche(ecran);
    // The screen lists the same people in the same order as aedFichesDePostes(), which lets the
    // rest of the test use one index for both.
    ASSERT_EQ(ecran.listeAED()->count(), listes.size());
    EXPECT_EQ(ecran.listeAED()->item(2)->text(), troisieme->nomPrenom());
    EXPECT_EQ(ecran.listeAED()->currentRow(), 0);
    ASSERT_NE(ecran.apercu(), nullptr);
    // A sheet takes the name of its AED cut to 31 characters, the longest name that Excel accepts
    // for a sheet.
    EXPECT_EQ(ecran.apercu()->feuille(1).nom(), listes.at(0).left(31));

    // Every checked AED in one PDF with one sheet each.
    const testsupport::DossierTemporaire dossier;
    bureau.fichier = dossier.chemin(QStringLiteral("Fiches.pdf"));
    // Row 1 is left out of the export. With five AED listed, for instance, four sheets and so four
    // pages are expected in the PDF.
    ecran.listeAED()->item(1)->setCheckState(Qt::Unchecked);
    const quint64 avant = f.entrees();
    // Goes through the whole save: the dialog, the writing, the journal entry, the message, then
    // the opening of the file. The checks below take these effects one by one from the Bureau, the
    // journal and the file itself.
    ASSERT_TRUE(ecran.enregistre());
    EXPECT_EQ(bureau.titre, QStringLiteral("Créer la fiche de poste des AED au format PDF"));
    EXPECT_EQ(bureau.nomInitial, QStringLiteral("Fiche de poste")); // the report's kind
    EXPECT_EQ(f.entrees(), avant + 1);
    // The file is read back with the Poppler command line tools and not with the code that wrote
    // it. One page per checked AED also shows that no sheet spilled over onto a second page.
    EXPECT_EQ(champ(lance(QStringLiteral("pdfinfo"), {bureau.fichier}), QStringLiteral("Pages")),
              QString::number(listes.size() - 1));
    // The "-" makes pdftotext write to its standard output, from which the text is collected,
    // instead of creating a file beside the PDF.
    const QString texte = lance(QStringLiteral("pdftotext"), {bureau.fichier, QStringLiteral("-")});
    EXPECT_TRUE(texte.contains(QStringLiteral("Total hebdomadaire prévu")));
    EXPECT_TRUE(texte.contains(listes.at(0))) << "the header names the AED";
    EXPECT_FALSE(texte.contains(listes.at(1))) << "unchecked";
    EXPECT_TRUE(texte.contains(QStringLiteral("Collège Jean Moulin")));
    EXPECT_EQ(bureau.informations,
              QStringList{QStringLiteral(
                  "La fiche de poste des AED sélectionnés a été sauvée avec succès dans le fichier \"Fiches.pdf\"")});
    // The comparison is with a list of one path, so opening the file twice would fail just as not
    // opening it would.
    EXPECT_EQ(bureau.fichiersOuverts, QStringList{bureau.fichier});
    EXPECT_TRUE(bureau.dossiersOuverts.isEmpty());

    // A file that cannot be written: the error box names it, nothing else happens.
    bureau = {};
    bureau.branche(ecran);
    // A folder is created under the very name of the PDF. A folder cannot be opened as a file to
    // write, so the save fails without any change of permissions.
    QDir().mkpath(dossier.chemin(QStringLiteral("Occupé.pdf")));
    bureau.fichier = dossier.chemin(QStringLiteral("Occupé.pdf"));
    EXPECT_FALSE(ecran.enregistre());
    ASSERT_EQ(bureau.erreurs.size(), 1);
    EXPECT_TRUE(bureau.erreurs.front().contains(QStringLiteral("Occupé.pdf"))) << bureau.erreurs.front().toStdString();
    EXPECT_TRUE(bureau.informations.isEmpty());
    EXPECT_TRUE(bureau.fichiersOuverts.isEmpty());
    // The count is still that of the first save: a failed export leaves no journal entry.
    EXPECT_EQ(f.entrees(), avant + 1);
    // The save dialog cancelled: nothing.
    bureau.fichier.clear();
    EXPECT_FALSE(ecran.enregistre());
    EXPECT_EQ(f.entrees(), avant + 1);

    // The large preview validated saves the AED of the selected line under its name.
    bureau = {};
    bureau.branche(ecran);
    bureau.fichier = dossier.chemin(QStringLiteral("Une fiche.pdf"));
    // The current row and the checked rows are two separate choices. The preview and the save that
    // follows it go by the current row, here the AED whose name was altered.
    ecran.listeAED()->setCurrentRow(2);
    // validerApercu is true again since the Bureau was reset, so this click goes through the
    // preview and then through the save dialog without stopping.
    QTest::mouseClick(ecran.btnVoirPreviewEnGrand(), Qt::LeftButton);
    EXPECT_TRUE(bureau.titreApercu.startsWith(
        QStringLiteral("Fiche de poste de l'AED \"%1\" d'après le planning hebdomadaire \"")
            .arg(troisieme->nomPrenom())));
    // For a single AED the proposed name falls back to the generic one, because the "*" has no
    // place in a file name. The titles, which are mere text, keep the name as it is.
    EXPECT_EQ(bureau.nomInitial, QStringLiteral("Fiche de poste")); // the name holds a "*"
    EXPECT_EQ(bureau.titre,
              QStringLiteral("Créer la fiche de poste de l'AED \"%1\" au format PDF").arg(troisieme->nomPrenom()));
    // One page, although several other AED are still checked: the boxes play no part in this way
    // of saving.
    EXPECT_EQ(champ(lance(QStringLiteral("pdfinfo"), {bureau.fichier}), QStringLiteral("Pages")), QStringLiteral("1"));
    // The validated preview counts as a save of its own, the second one recorded since avant was
    // taken.
    EXPECT_EQ(f.entrees(), avant + 2);

    // One file per checked AED: "Fiche 3.pdf", no journal entry, the folder opened anyway.
    bureau = {};
    bureau.branche(ecran);
    // A second temporary folder, because the first already holds PDF files that would distort the
    // count below.
    const testsupport::DossierTemporaire individuels;
    bureau.dossier = individuels.racine();
    // Row 1 is checked again, so the number of files must equal the whole length of the list.
    ecran.listeAED()->item(1)->setCheckState(Qt::Checked);
    QTest::mouseClick(ecran.btnTousLesFichiers(), Qt::LeftButton);
    EXPECT_EQ(bureau.titre, QStringLiteral("Sélectionner le répertoire dans lequel sauvegarder les fichiers .pdf"));
    // The name that no file may carry is replaced by the rank in the list, counted from 1: row 2
    // gives "Fiche 3.pdf". The other AED are still exported.
    EXPECT_TRUE(QFile::exists(individuels.chemin(QStringLiteral("Fiche 3.pdf"))));
    // As many files as AED means that no two of them received the same name, in which case one
    // would have overwritten the other.
    EXPECT_EQ(QDir(individuels.racine()).entryList(QDir::Files).size(), listes.size());
    EXPECT_EQ(f.entrees(), avant + 2);
    // The folder is opened although PDFOuvrirRepertoire is false in these settings: that option
    // rules the save of a single file, not this one.
    EXPECT_EQ(bureau.dossiersOuverts, QStringList{individuels.racine()});
    // PDFOuvrirFichier is true, yet none of the individual files is opened.
    EXPECT_TRUE(bureau.fichiersOuverts.isEmpty());
    EXPECT_EQ(
        bureau.informations,
        QStringList{QStringLiteral("%1 fichiers de fiche de poste ont été créés avec succès dans le répertoire \"%2\"")
                        .arg(listes.size())
                        .arg(QDir::toNativeSeparators(individuels.racine()))});
}

// The individual files into a folder that holds some of their names: one question lists every
// name taken, with what it is and whose; « Non » leaves the folder as it was and writes nothing,
// « Oui » replaces the names themselves (a link too, never its target), and the closing message
// says which files replaced others.
TEST(Ecran45FichesDePostes, FichiersIndividuelsDansUnDossierQuiEnContientDeja)
{
    // Each row gives the answer to the single question and whether the link belongs to another
    // account. The files found beforehand are the same in the three cases.
    const struct
    {
        const char *nom;
        bool oui;
        bool lienDUnCollegue;
    } cas[] = {
        {"Non: nothing written", false, false},
        {"Oui: the names replaced themselves", true, false},
        {"a colleague's link to nothing, Oui", true, true},
    };
    // The body of each case is a lambda, so a failed ASSERT or a plain return leaves that case
    // alone and the loop goes on to the next one.
    for (const auto &c : cas)
        testsupport::essaieLigne(c.nom, [&] {
            Fixture f(false);
            TParametresApplicationFichePoste parametres;
            TFormFichesDePostesAED ecran(nullptr, {f.contexte(), TFormatRapport::pdf, &parametres, false, QString()});
            Bureau bureau;
            bureau.branche(ecran);
            const int nombre = ecran.listeAED()->count();
            ASSERT_GE(nombre, 3);
            // Works out in advance the name the export will give to a row, with the same function
            // and the same rank from 1, so row 0 is passed as 1. This is how the test can occupy
            // names before the click.
            const auto nomFichier = [&](int aLigne) {
                return nomFichierIndividuel(ecran.listeAED()->item(aLigne)->text(), aLigne + 1) +
                       QStringLiteral(".pdf");
            };
            const testsupport::DossierTemporaire racine;
            // The export folder and the folder the link points into are kept apart, so a write
            // that followed the link would land in the second one, where it can be told from a
            // normal export.
            const QString dossier = racine.chemin(QStringLiteral("fiches"));
            const QString siens = racine.chemin(QStringLiteral("siens"));
            ASSERT_TRUE(QDir().mkpath(dossier) && QDir().mkpath(siens));
            // Her own file under the first AED's name; a link to nothing under the second's.
            const QString sienne = dossier + QLatin1Char('/') + nomFichier(0);
            // Content that cannot be taken for a PDF: later reads tell from it whether the file
            // was kept or replaced.
            testsupport::ecrireOctets(sienne, "mes notes");
            const QString lien = dossier + QLatin1Char('/') + nomFichier(1);
            const QString cible = siens + QStringLiteral("/notes_e.txt");
            // QFile::link() takes the target first and the link's name second. The target is not
            // created, so the link leads nowhere and a plain existence test, which follows links,
            // would report the name as free.
            ASSERT_TRUE(QFile::link(cible, lien));
            // Giving the link to another account may be refused by the system the tests run on.
            // The case is then reported as not prepared and ends there, since the wording it
            // expects could not appear.
            if (c.lienDUnCollegue && !testsupport::donneAUnCollegue(lien)) {
                testsupport::preparationRefusee(c.nom);
                return;
            }
            // QDir::System matters here: without it Qt leaves out links whose target is missing,
            // and the comparison made after a no would overlook the loss of the link.
            const QStringList avant = QDir(dossier).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
            bureau.dossier = dossier;
            bureau.reponseQuestion = c.oui;
            QTest::mouseClick(ecran.btnTousLesFichiers(), Qt::LeftButton);

            // Two names are taken and one question is asked: they are listed together, not put to
            // the user one after the other.
            ASSERT_EQ(bureau.questions.size(), 1);
            const QString question = bureau.questions.front();
            EXPECT_TRUE(
                question.startsWith(QStringLiteral("Ces 2 noms existent déjà dans le dossier «\u00A0%1\u00A0»\u00A0:")
                                        .arg(QDir::toNativeSeparators(dossier))))
                << question.toStdString();
            EXPECT_TRUE(
                question.contains(QStringLiteral("«\u00A0%1\u00A0»\u00A0: un de vos fichiers").arg(nomFichier(0))))
                << question.toStdString();
            // The phrase depends on the owner of the link: another account is mentioned with its
            // name, the user's own link without one.
            const QString proprietaire = c.lienDUnCollegue
                                             ? QStringLiteral("un lien symbolique d'un autre compte que le vôtre (%1)")
                                                   .arg(testsupport::nomAutreUtilisateur())
                                             : QStringLiteral("un de vos liens symboliques");
            EXPECT_TRUE(
                question.contains(QStringLiteral("«\u00A0%1\u00A0»\u00A0: %2, vers «\u00A0%3\u00A0», qui n'existe pas")
                                      .arg(nomFichier(1), proprietaire, QDir::toNativeSeparators(cible))))
                << question.toStdString();
            EXPECT_TRUE(question.contains(QStringLiteral("Si vous répondez Non, aucun fichier n'est créé.")))
                << question.toStdString();
            // Checked before the two answers part, because the target must stay absent in both: a
            // no writes nothing and a yes replaces the link itself.
            EXPECT_FALSE(QFileInfo::exists(cible)) << "written at the link's target";
            EXPECT_TRUE(bureau.erreurs.isEmpty()) << bureau.erreurs.join(u'\n').toStdString();
            // After a no, the listing, the content of the first file and the nature of the link
            // are compared separately, since a listing alone would not show a file rewritten under
            // its own name.
            if (!c.oui) {
                EXPECT_EQ(QDir(dossier).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot), avant);
                EXPECT_EQ(testsupport::lireOctets(sienne), QByteArray("mes notes"));
                EXPECT_TRUE(QFileInfo(lien).isSymLink());
                EXPECT_TRUE(bureau.informations.isEmpty());
                EXPECT_TRUE(bureau.dossiersOuverts.isEmpty());
                return;
            }
            // The two names taken are reused and not doubled. With five AED, for instance, three
            // new files and two replaced ones make five.
            EXPECT_EQ(QDir(dossier).entryList(QDir::Files).size(), nombre);
            // For the second row, whose name was held by the link, both checks count: the name
            // must now be a plain file, and that file must hold the PDF. Content alone would also
            // be right if the link had been followed.
            for (int ligne = 0; ligne < nombre; ++ligne) {
                const QString fichier = dossier + QLatin1Char('/') + nomFichier(ligne);
                EXPECT_FALSE(QFileInfo(fichier).isSymLink()) << fichier.toStdString();
                EXPECT_TRUE(testsupport::lireOctets(fichier).startsWith("%PDF")) << fichier.toStdString();
            }
            // Both values are given to one arg() call, which fills the places in a single pass, so
            // a percent sign in the folder's path could not be taken for a place to fill. This
            // form takes strings, hence QString::number().
            EXPECT_EQ(bureau.informations,
                      QStringList{QStringLiteral("%1 fichiers de fiche de poste ont été créés avec succès dans le "
                                                 "répertoire \"%2\".\n\n2 d'entre eux remplacent les fichiers du même "
                                                 "nom qui s'y trouvaient.")
                                      .arg(QString::number(nombre), QDir::toNativeSeparators(dossier))});
            EXPECT_EQ(bureau.dossiersOuverts, QStringList{dossier});
        });
}

// The save dialog of one file, as she meets it: a link to nothing at the name she chose, which
// the dialog takes for a free name, gets the program's question naming the link and its owner,
// and nothing lands at its target whatever she answers; a link she chose that leads to a file
// gets the dialog's own question, and her « Oui » writes through it, as a save dialog does.
TEST(Ecran45FichesDePostes, UnLienAuNomChoisiDansLeDialogue)
{
    // The three kinds of link differ in whether the target exists and in who owns the link. That
    // decides which question is asked: the dialog's own for an existing target, the program's for
    // a missing one.
    enum class Lien { versRien, versRienDUnCollegue, versUnFichier };
    const struct
    {
        const char *nom;
        Lien lien;
        QMessageBox::StandardButton reponse;
    } cas[] = {
        {"a link to nothing, Non", Lien::versRien, QMessageBox::No},
        {"a link to nothing, Oui: the link replaced", Lien::versRien, QMessageBox::Yes},
        {"a colleague's link to nothing, Non", Lien::versRienDUnCollegue, QMessageBox::No},
        {"a link she chose to a file of hers, Oui: followed", Lien::versUnFichier, QMessageBox::Yes},
    };
    for (const auto &c : cas)
        testsupport::essaieLigne(c.nom, [&] {
            Fixture f(false);
            TParametresApplicationFichePoste parametres;
            // With the message and both openings off, the save ends once the file is written, and
            // what remains to observe is the question.
            parametres.setPDFAfficherMessageInformation(false);
            parametres.setPDFOuvrirFichier(false);
            parametres.setPDFOuvrirRepertoire(false);
            TFormFichesDePostesAED ecran(nullptr, {f.contexte(), TFormatRapport::pdf, &parametres, false, QString()});
            // The real save dialog and boxes; the rest answered by the test.
            const auto choisitFichier = ecran.choisitFichier;
            const auto demandeConfirmation = ecran.demandeConfirmation;
            Bureau bureau;
            bureau.branche(ecran);
            ecran.choisitFichier = choisitFichier;
            ecran.demandeConfirmation = demandeConfirmation;

            const testsupport::DossierTemporaire racine;
            const QString dossier = racine.chemin(QStringLiteral("choisi"));
            const QString siens = racine.chemin(QStringLiteral("siens"));
            ASSERT_TRUE(QDir().mkpath(dossier) && QDir().mkpath(siens));
            // The name typed in the dialog is that of the link, which already ends in .pdf.
            const QString lien = dossier + QStringLiteral("/fiche.pdf");
            const QString cible = siens + QStringLiteral("/notes_e.txt");
            if (c.lien == Lien::versUnFichier)
                testsupport::ecrireOctets(cible, "ses notes");
            // The link is made in all the cases. Its target exists in the last one alone, thanks
            // to the line just above; in the others it points to a missing file.
            ASSERT_TRUE(QFile::link(cible, lien));
            if (c.lien == Lien::versRienDUnCollegue && !testsupport::donneAUnCollegue(lien)) {
                testsupport::preparationRefusee(c.nom);
                return;
            }
            // Set up before the save starts, because the file dialog blocks enregistre() until it
            // is closed. The first function recognises the dialog by its type, the second chooses
            // the link in it.
            testsupport::ModaleAttendue dialogue([](QWidget *w) { return qobject_cast<QFileDialog *>(w) != nullptr; },
                                                 [&](QWidget *w) {
                                                     testsupport::choisisFichierDansDialogue(
                                                         *qobject_cast<QFileDialog *>(w), lien);
                                                 });
            // Every box that opens, answered alike: one question, whichever asks it.
            QStringList boites;
            // A modal box runs its own event loop inside enregistre(), and the timer keeps firing
            // in that loop. This is what allows a box to be answered while the call that opened it
            // has not returned.
            QTimer reponses;
            QObject::connect(&reponses, &QTimer::timeout, [&] {
                auto *boite = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
                // Ticks that find no message box, a box not yet visible or one already answered
                // are ignored. The "vue" property marks the box, so one that takes longer than a
                // tick to close is not counted twice; on a box that never had it, it reads as
                // false.
                if (!boite || !boite->isVisible() || boite->property("vue").toBool())
                    return;
                boite->setProperty("vue", true);
                boites << boite->text();
                // The picture has to be taken before the click below, which closes the box.
                if (c.lien == Lien::versRienDUnCollegue)
                    enregistre(*boite, QStringLiteral("export_lien_vers_rien_question.png"));
                boite->button(c.reponse)->click();
            });
            // Started just before the save and fired every 10 milliseconds, so the box is answered
            // soon after it shows.
            reponses.start(10);
            const bool ecrit = ecran.enregistre();
            EXPECT_TRUE(dialogue.vue());
            // Exactly one question: none would mean a silent replacement, and two that the dialog
            // and the program had both asked about the same name.
            ASSERT_EQ(boites.size(), 1) << boites.join(u'\n').toStdString();
            EXPECT_TRUE(bureau.erreurs.isEmpty()) << bureau.erreurs.join(u'\n').toStdString();
            // The result of the save follows the answer: refusing the replacement counts as not
            // saved, without an error box.
            EXPECT_EQ(ecrit, c.reponse == QMessageBox::Yes);
            if (c.lien == Lien::versUnFichier) {
                // The dialog's own question, then through the link, as today.
                EXPECT_TRUE(QFileInfo(lien).isSymLink());
                EXPECT_TRUE(testsupport::lireOctets(cible).startsWith("%PDF"));
                return;
            }
            // From here on, the cases are those of a link to nothing, and the wording differs with
            // its owner.
            const QString proprietaire = c.lien == Lien::versRienDUnCollegue
                                             ? QStringLiteral("un lien symbolique d'un autre compte que le vôtre (%1)")
                                                   .arg(testsupport::nomAutreUtilisateur())
                                             : QStringLiteral("un de vos liens symboliques");
            EXPECT_EQ(
                boites.front(),
                QStringLiteral(
                    "Le nom «\u00A0fiche.pdf\u00A0» existe déjà dans le dossier «\u00A0%1\u00A0»\u00A0: c'est %2, vers "
                    "«\u00A0%3\u00A0», qui n'existe pas.\n\nVoulez-vous le remplacer par le fichier "
                    "exporté\u00A0? Le lien lui-même sera remplacé, jamais ce vers quoi il pointe.")
                    .arg(QDir::toNativeSeparators(dossier), proprietaire, QDir::toNativeSeparators(cible)));
            EXPECT_FALSE(QFileInfo::exists(cible)) << "written at the link's target";
            // After a no the name is still a link; after a yes it is an ordinary file. The PDF is
            // then read under the link's name, since its former target must not exist.
            EXPECT_EQ(QFileInfo(lien).isSymLink(), c.reponse == QMessageBox::No);
            if (c.reponse == QMessageBox::Yes)
                EXPECT_TRUE(testsupport::lireOctets(lien).startsWith("%PDF"));
        });
    oublieDossiersExport();
}

TEST(Ecran46BilanInternat, TablesEtBoutonValider)
{
    Fixture f(false);
    TParametresApplicationBilanInternat parametres;
    TFormCreerBilanInternat ecran(nullptr, {f.contexte(), TFormatRapport::xlsx, &parametres});
    Bureau bureau;
    bureau.branche(ecran);
    ecran.show();
    ASSERT_NE(ecran.apercu(), nullptr);
    // The last two tables share a sheet by default, hence two sheets for three tables.
    EXPECT_EQ(ecran.apercu()->nombreFeuilles(), 2);
    EXPECT_EQ(ecran.apercu()->feuille(1).nom(), QStringLiteral("Nombre d'AED chaque nuit"));
    EXPECT_EQ(ecran.apercu()->feuille(2).nom(), QStringLiteral("Tableaux de synthèse"));
    EXPECT_TRUE(ecran.btnValider()->isEnabled());

    ecran.cbGrouperTableaux->setChecked(false);
    // Once ungrouped, the same tables take a sheet each, so three. The preview is rebuilt at once,
    // without any save.
    EXPECT_EQ(ecran.apercu()->nombreFeuilles(), 3);
    EXPECT_FALSE(parametres.XLSGrouperDeuxDerniersTableaux());
    EXPECT_TRUE(parametres.PDFGrouperDeuxDerniersTableaux());
    ecran.cbAfficherNombreAEDChaqueNuit->setChecked(false);
    // The names can only be detailed in the table of each night, so this box goes with that table.
    EXPECT_FALSE(ecran.cbPreciserDetailNomsAED->isEnabled());
    ecran.cbAfficherNombreNuitsParAED->setChecked(false);
    // The option about zero nights serves two tables. One of them has just been removed and the
    // other remains, so the box stays enabled; it is disabled two lines further on, when the
    // second one goes too.
    EXPECT_TRUE(ecran.cbAfficherZeroNuit->isEnabled());
    ecran.cbAfficherListeAEDParNombreNuits->setChecked(false);
    EXPECT_FALSE(ecran.cbAfficherZeroNuit->isEnabled());
    // No table: no workbook, no preview, no Valider.
    EXPECT_EQ(ecran.apercu(), nullptr);
    // isHidden() tells the state of the preview itself, whereas isVisible() would also depend on
    // the window around it.
    EXPECT_TRUE(ecran.preview()->isHidden());
    EXPECT_FALSE(ecran.btnValider()->isEnabled());
    // A single table is enough to bring back the preview and the button, so the empty state is not
    // final.
    ecran.cbAfficherListeAEDParNombreNuits->setChecked(true);
    EXPECT_FALSE(ecran.preview()->isHidden());
    EXPECT_TRUE(ecran.btnValider()->isEnabled());

    const testsupport::DossierTemporaire dossier;
    bureau.fichier = dossier.chemin(QStringLiteral("Bilan.xlsx"));
    const quint64 avant = f.entrees();
    ASSERT_TRUE(ecran.enregistre());
    EXPECT_EQ(bureau.titre, QStringLiteral("Créer le bilan de l'internat au format Excel"));
    EXPECT_TRUE(QFile::exists(bureau.fichier));
    EXPECT_EQ(f.entrees(), avant + 1);
    EXPECT_TRUE(bureau.informations.isEmpty()); // message unchecked by default
    // The file is opened with the default settings, contrary to the message, which has to be asked
    // for.
    EXPECT_EQ(bureau.fichiersOuverts, QStringList{bureau.fichier});
    EXPECT_EQ(bureau.nomInitial, QStringLiteral("Bilan de l'internat"));
    EXPECT_TRUE(bureau.erreurs.isEmpty());

    // No program opens it: written all the same, and said so with its name and folder, in the
    // box that shows its path to copy (nothing failed: no error).
    bureau.programmePourOuvrir = false;
    // Put in place before the save and kept until the end of the test. With programmePourOuvrir
    // false, the Bureau now passes the request to the real opener, which must find no program on
    // this desktop.
    const testsupport::BureauSansProgramme sansProgramme;
    bool enregistre = false;
    // The save runs inside the helper, which brings back what the refusal box displayed. The
    // result of the save itself comes out through the captured variable.
    const testsupport::BoiteRefusVue boite = testsupport::boiteRefusDe([&] { enregistre = ecran.enregistre(); });
    ASSERT_TRUE(enregistre);
    EXPECT_TRUE(bureau.erreurs.isEmpty()) << bureau.erreurs.join(u'|').toStdString();
    EXPECT_TRUE(bureau.informations.isEmpty());
    ASSERT_TRUE(boite.vue);
    EXPECT_EQ(boite.message, messageOuvertureImpossible(bureau.fichier));
    EXPECT_TRUE(boite.message.contains(QStringLiteral("«\u00a0Bilan.xlsx\u00a0»"))) << boite.message.toStdString();
    EXPECT_TRUE(boite.message.contains(QDir::toNativeSeparators(dossier.racine()))) << boite.message.toStdString();
    // The box gives the full path in the form of the system, separate from the message, which is
    // checked for the name and the folder.
    EXPECT_EQ(boite.adresse, QDir::toNativeSeparators(bureau.fichier));
}

TEST(Ecran47RapportActivite, DatesPeriodeParFormatEtBoutons)
{
    Fixture f(true);
    TParametresApplicationRapportActivite parametres;
    TFormRapportActivite ecran(nullptr, {f.contexte(), TFormatRapport::xlsx, &parametres});
    Bureau bureau;
    bureau.branche(ecran);
    // One line for each of the five AED of the fixture.
    EXPECT_EQ(ecran.listeAED()->count(), 5);
    // The stored dates (2008, 2010) lie before the year: the first and last school Mondays.
    const QDate lundi = ecran.edtDatePremierLundiPersonnalise->date();
    // Qt numbers the days from 1 for Monday, so this says that the first date offered is a Monday.
    EXPECT_EQ(lundi.dayOfWeek(), 1);
    EXPECT_GT(ecran.edtDateDernierLundiPersonnalise->date(), lundi);
    EXPECT_FALSE(ecran.edtDatePremierLundiPersonnalise->isEnabled());

    // Period changed in workbook mode: the PDF value stays.
    const auto pdfAvant = parametres.PDFQuoiAfficher();
    // The third choice is the period with chosen weeks. It stores its value for the workbook
    // format and makes the two date fields available.
    QTest::mouseClick(ecran.rgQuoiAfficher[2], Qt::LeftButton);
    EXPECT_EQ(parametres.XLSQuoiAfficher(), TRapportActiviteQuoiAfficher::traqaAnneeScolaireSemainesPersonnalisees);
    EXPECT_EQ(parametres.PDFQuoiAfficher(), pdfAvant);
    EXPECT_TRUE(ecran.edtDatePremierLundiPersonnalise->isEnabled());

    // One week as first and last: one row.
    const QDate semaine = lundi.addDays(14);
    // Without the summary table the sheet starts straight with the weeks, so the cell in row 1,
    // column 1 can be compared with a week's title.
    ecran.cbAfficherTableauSynthese->setChecked(false);
    ecran.edtDateDernierLundiPersonnalise->setDate(semaine.addDays(3)); // a Thursday: its Monday counts
    ecran.edtDatePremierLundiPersonnalise->setDate(semaine);
    // The setting keeps the Thursday as it was entered. The return to the Monday of that week
    // happens when the report is built, not when the date is stored.
    EXPECT_EQ(parametres.XLSDernierLundiPersonnalise(), semaine.addDays(3));
    ASSERT_NE(ecran.apercu(), nullptr);
    EXPECT_EQ(ecran.apercu()->feuille(1).texte(1, 1),
              QStringLiteral("Semaine du %1").arg(dateRapportActivite(semaine)));
    // The second row is empty: the Thursday counts as the Monday three days before, which is the
    // first week itself, so the period is one week long.
    EXPECT_TRUE(ecran.apercu()->feuille(1).texte(2, 1).isEmpty());
    EXPECT_TRUE(ecran.btnValider()->isEnabled());

    // First week after the last: the two messages, the second the one under the last week's
    // field, every way out off.
    ecran.edtDatePremierLundiPersonnalise->setDate(semaine.addDays(7));
    // The first week is now lundi + 21 days, while the last, lundi + 17, counts as lundi + 14. The
    // preview stays in place and shows the refusal in its cells, where the report stood.
    EXPECT_EQ(ecran.apercu()->feuille(1).texte(1, 1),
              QStringLiteral("On ne peut pas créer ce rapport d'activité avec les dates des semaines que vous avez "
                             "choisies"));
    EXPECT_EQ(ecran.apercu()->feuille(1).texte(2, 1),
              QStringLiteral("La dernière semaine à afficher ne peut pas être antérieure à la première semaine à "
                             "afficher (semaine du %1).")
                  .arg(zk::formateDate(semaine.addDays(7))));
    // The three ways of leaving with a file are closed together: saving one file, saving one per
    // AED, and the large preview, which can itself lead to a save.
    EXPECT_FALSE(ecran.btnValider()->isEnabled());
    EXPECT_FALSE(ecran.btnTousLesFichiers()->isEnabled());
    EXPECT_FALSE(ecran.btnVoirPreviewEnGrand()->isEnabled());
    // Another period makes no use of the chosen weeks, so the report is possible again although
    // the two dates are still in the wrong order.
    QTest::mouseClick(ecran.rgQuoiAfficher[0], Qt::LeftButton);
    EXPECT_TRUE(ecran.btnValider()->isEnabled());

    // One file per AED: the count sentence of the activity reports.
    const testsupport::DossierTemporaire dossier;
    bureau.dossier = dossier.racine();
    // Rows 1 to 4 are unchecked and row 0 is kept. One file is therefore expected, and the
    // sentence has to be in the singular.
    for (int i = 1; i < 5; ++i)
        ecran.listeAED()->item(i)->setCheckState(Qt::Unchecked);
    QTest::mouseClick(ecran.btnTousLesFichiers(), Qt::LeftButton);
    EXPECT_EQ(bureau.titre, QStringLiteral("Sélectionner le répertoire dans lequel sauvegarder les fichiers .xlsx"));
    ASSERT_EQ(bureau.informations.size(), 1);
    EXPECT_TRUE(bureau.informations.front().startsWith(
        QStringLiteral("Un fichier de rapport d'activité a été créé avec succès dans le répertoire")));
    EXPECT_EQ(QDir(dossier.racine()).entryList(QDir::Files).size(), 1);
}

// The chosen weeks typed as she types them, each pair with what the preview shows: the report,
// or why not in the words of the field at fault (its label and its reason, or the order that the
// last field states), never another fault. Each reason under a field stands in the preview.
TEST(Ecran47RapportActivite, ApercuDitLaFauteQueMontrentLesSemaines)
{
    // The year is shared by the cases, while each one gets its own settings and its own screen, so
    // the dates typed in one do not carry over to the next.
    Fixture f(true);
    const auto date = [](const QDate &aDate) { return aDate.toString(QStringLiteral("dd/MM/yyyy")); };
    QDate minimum, maximum;
    {
        TParametresApplicationRapportActivite parametres;
        // This screen serves only to read the limits of the first date field. They come from the
        // year, so they hold for the screens built later on the same fixture.
        const TFormRapportActivite ecran(nullptr, {f.contexte(), TFormatRapport::xlsx, &parametres});
        minimum = ecran.edtDatePremierLundiPersonnalise->minimumDate();
        maximum = ecran.edtDatePremierLundiPersonnalise->maximumDate();
    }
    // Begins in lower case because the preview puts it after the label of the field and a colon.
    const QString plage =
        QStringLiteral("la date doit être comprise entre le %1 et le %2.").arg(date(minimum), date(maximum));
    const QString premiere = QStringLiteral("Première semaine à afficher\u00A0: "),
                  derniere = QStringLiteral("Dernière semaine à afficher\u00A0: ");
    // Shifts of 14 and 28 days keep the weekday of the lower limit and leave room for dates before
    // and between. With these two, the case typed in mid-week gives debut + 2 and debut + 4, which
    // both fall in the week of debut.
    const QDate debut = minimum.addDays(14), fin = minimum.addDays(28);
    // An empty list of reasons means that the report is expected; the first week then says which
    // one must head it. In the refused cases that date is left null and not read.
    const struct
    {
        const char *nom;
        QString premiere, derniere; // typed over each field's text
        QStringList raisons;        // after the first line of the refusal; none: the report
        QDate premiereListee;       // the report's first week
    } cas[] = {
        {"in order", date(debut), date(fin), {}, debut},
        {"one week, mid-week", date(debut.addDays(2)), date(debut.addDays(4)), {}, debut},
        {"the first before the board", date(minimum.addDays(-7)), date(fin), {premiere + plage}, {}},
        {"the last past the board, a year of two digits",
         date(debut),
         maximum.addDays(56).toString(QStringLiteral("dd/MM/yy")),
         {derniere + plage},
         {}},
        {"both outside", date(minimum.addDays(-1)), date(maximum.addDays(7)), {premiere + plage, derniere + plage}, {}},
        {"reversed",
         date(fin),
         date(debut),
         {QStringLiteral("La dernière semaine à afficher ne peut pas être antérieure à la première semaine à afficher "
                         "(semaine du %1).")
              .arg(date(fin))},
         {}},
        {"a day that does not exist",
         QStringLiteral("31/02/%1").arg(maximum.year()),
         date(fin),
         {premiere + QStringLiteral("cette date n'existe pas.")},
         {}},
    };
    for (const auto &c : cas)
        testsupport::essaieLigne(c.nom, [&] {
            TParametresApplicationRapportActivite parametres;
            TFormRapportActivite ecran(nullptr, {f.contexte(), TFormatRapport::xlsx, &parametres});
            ecran.cbAfficherTableauSynthese->setChecked(false);
            // The date fields are disabled until this period is chosen, and a disabled field would
            // ignore the keys typed below.
            QTest::mouseClick(ecran.rgQuoiAfficher[2], Qt::LeftButton);
            // The first week is typed before the last, so the pair may be inconsistent for a
            // moment. Nothing is checked about the preview until both fields hold their text.
            for (const auto &[champ, texte] : {std::pair{ecran.edtDatePremierLundiPersonnalise, c.premiere},
                                               std::pair{ecran.edtDateDernierLundiPersonnalise, c.derniere}}) {
                // Ctrl+A selects the old date, so the text typed next replaces it instead of being
                // inserted into it.
                QTest::keyClick(champ->ligne(), Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(champ->ligne(), texte);
                // The field must keep the text as typed, even for 31 February or a year of two
                // digits. A field that corrected it would make the case test another input than
                // its own. Comparing standard strings gives readable failure messages.
                ASSERT_EQ(champ->text().toStdString(), texte.toStdString());
            }
            ASSERT_NE(ecran.apercu(), nullptr);
            const auto &feuille = ecran.apercu()->feuille(1);
            QStringList lignes;
            // Reads the first column down to the first empty cell. A refusal takes at most three
            // rows here, its heading and one reason per field, so reading up to four would reveal
            // one reason too many.
            for (int l = 1; l <= 4 && !feuille.texte(l, 1).isEmpty(); ++l)
                lignes << feuille.texte(l, 1);
            if (c.raisons.isEmpty()) {
                ASSERT_FALSE(lignes.isEmpty());
                EXPECT_EQ(lignes.front().toStdString(),
                          QStringLiteral("Semaine du %1").arg(dateRapportActivite(c.premiereListee)).toStdString());
                EXPECT_TRUE(ecran.btnValider()->isEnabled());
            } else {
                // The whole text is compared, heading first and reasons in order, so a missing
                // reason, an extra one or two in the wrong order all fail.
                EXPECT_EQ(lignes.join(QLatin1Char('\n')).toStdString(),
                          (QStringList{QStringLiteral("On ne peut pas créer ce rapport d'activité avec les dates des "
                                                      "semaines que vous avez choisies")} +
                           c.raisons)
                              .join(QLatin1Char('\n'))
                              .toStdString());
                EXPECT_FALSE(ecran.btnValider()->isEnabled());
            }
            // Picks a single case by the start of its name and keeps a picture of the screen;
            // changing that name would stop the picture without failing the test.
            if (std::string_view(c.nom).starts_with("the last past the board"))
                enregistre(ecran, QStringLiteral("ecran47_derniere_semaine_hors_semainier.png"));
            // Holds for the accepted cases too: a reason shown under a field must also end one of
            // the lines of the preview. mid(1) skips its first letter, so a capital under the
            // field does not matter, and endsWith() allows for the label in front.
            for (const zk::TChampDate *champ :
                 {ecran.edtDatePremierLundiPersonnalise, ecran.edtDateDernierLundiPersonnalise})
                if (const QString sous = champ->raisonAffichee(); !sous.isEmpty())
                    EXPECT_TRUE(std::any_of(lignes.begin(), lignes.end(),
                                            [&](const QString &l) { return l.endsWith(sous.mid(1)); }))
                        << champ->objectName().toStdString() << " says " << sous.toStdString();
        });
}

TEST(Ecran47RapportActivite, DatesALOuverture)
{
    const QDate rentree(2025, 9, 1); // a Monday
    const QDate dernier(2026, 7, 3); // a Friday
    // The Monday of the week that holds the last day: Friday 3 July less four days gives 29 June.
    const QDate dernierLundi(2026, 6, 29);
    // The dates stored on the left, the dates expected on the right. Old or null dates give way to
    // the limits of the year. In the last row only the last date, 25 August, lies before the year,
    // so it is replaced by 29 June while the first one is kept.
    const struct
    {
        QDate premiere, derniere, attenduePremiere, attendueDerniere;
    } cas[] = {
        {QDate(2008, 3, 15), QDate(2010, 12, 10), rentree, dernierLundi},
        {QDate(), QDate(), rentree, dernierLundi},
        {QDate(2025, 10, 8), QDate(2026, 1, 7), QDate(2025, 10, 8), QDate(2026, 1, 7)}, // kept as picked
        {QDate(2025, 10, 8), QDate(2025, 8, 25), QDate(2025, 10, 8), dernierLundi},
    };
    for (const auto &c : cas) {
        // The end is passed as the Friday, so the function has to find the Monday of that week by
        // itself.
        const TDatesRapportActivite d = datesInitialesRapportActivite(c.premiere, c.derniere, rentree, dernier);
        EXPECT_EQ(d.premiere, c.attenduePremiere) << c.premiere.toString().toStdString();
        EXPECT_EQ(d.derniere, c.attendueDerniere) << c.derniere.toString().toStdString();
    }
}

TEST(EcransRapports, OuvreursJournalEtDoubleClic)
{
    Fixture f(true);
    TParametresApplicationFichePoste fiches;
    TParametresApplicationBilanInternat bilan;
    TParametresApplicationRapportActivite rapport;
    // Closes the dialog by its cancel button after checking that it is one of the report screens
    // and has a title. The ASSERT leaves this lambda only, not the test.
    const auto fermeSansCreer = [](QWidget *w) {
        auto *d = qobject_cast<TEcranRapport *>(w);
        ASSERT_NE(d, nullptr);
        EXPECT_FALSE(d->windowTitle().isEmpty());
        QTest::mouseClick(d->btnAnnuler(), Qt::LeftButton);
    };
    // The reaction must be ready before the dialog opens, since the opening function does not
    // return until it is closed. It serves once, which is why it is set again before each of the
    // three calls.
    testsupport::surProchainDialogue(fermeSansCreer);
    afficheEcran45CreerFichesDePostesAED(nullptr, {f.contexte(), TFormatRapport::pdf, &fiches, false, QString()});
    testsupport::surProchainDialogue(fermeSansCreer);
    afficheEcran46CreerBilanInternat(nullptr, {f.contexte(), TFormatRapport::xlsx, &bilan});
    testsupport::surProchainDialogue(fermeSansCreer);
    afficheEcran47CreerRapportActivite(nullptr, {f.contexte(), TFormatRapport::pdf, &rapport});
    // One opening entry each, nothing else.
    EXPECT_EQ(f.entrees(), 3u);

    // The AED to show first is selected and previewed; a double click on the preview or
    // on the list shows it large.
    const QStringList noms = aedFichesDePostes(*f.annee, false);
    ASSERT_GE(noms.size(), 3);
    // The last value names the AED to show first, here the third of the list, so the expected row
    // is 2 and not the default 0.
    TFormFichesDePostesAED ecran(nullptr, {f.contexte(), TFormatRapport::pdf, &fiches, false, noms.at(2)});
    Bureau bureau;
    bureau.branche(ecran);
    // The preview is refused this time, so the double clicks below stop there and do not go on to
    // a save.
    bureau.validerApercu = false;
    ecran.show();
    EXPECT_EQ(ecran.listeAED()->currentRow(), 2);
    ASSERT_NE(ecran.apercu(), nullptr);
    EXPECT_EQ(ecran.apercu()->feuille(1).nom(), noms.at(2).left(31));
    // The click is sent to the viewport, because in Qt the scrolling widgets receive their mouse
    // events there and not on their frame.
    QTest::mouseDClick(ecran.preview()->viewport(), Qt::LeftButton);
    EXPECT_TRUE(bureau.titreApercu.contains(noms.at(2)));
    // Emptied so that the next check cannot succeed thanks to the title left by the first double
    // click.
    bureau.titreApercu.clear();
    // The point lies near the top left corner of the list. The check asks for a title and not for
    // a given name, since the row under that point need not be the one selected above.
    QTest::mouseDClick(ecran.listeAED()->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(bureau.titreApercu.isEmpty());
    EXPECT_TRUE(bureau.fichier.isEmpty()) << "not validated: nothing asked";
}

namespace {

// The title of each section in badge order, and the section each list of the header and
// footer stands in: the one whose title is the nearest above it.
struct Sections
{
    QStringList titres;
    // Indexed like the lists, 0 to 5, with sections counted from 1. A 0 left in place means that
    // no title stands above the list.
    std::array<int, 6> sectionDeLaListe{};
};

Sections sections(TEcranRapport &aEcran)
{
    Sections s;
    // The size is fixed, the window shown and the pending events handled before any position is
    // read. Until the layout has been applied, the coordinates would not be those the user sees.
    aEcran.resize(1366, 768);
    aEcran.show();
    QApplication::processEvents();
    std::vector<int> hauts;
    for (int n = 1; n <= aEcran.nombreSections(); ++n) {
        QLabel *titre = aEcran.titreSection(n);
        s.titres << titre->text();
        // Positions are converted to the coordinates of the whole screen, since those relative to
        // different parents could not be compared with one another.
        hauts.push_back(titre->mapTo(&aEcran, QPoint(0, 0)).y());
        // Badges numbered in order, titles going down.
        EXPECT_NE(aEcran.findChild<QLabel *>(QStringLiteral("pastille%1").arg(n)), nullptr);
        // The first title has nothing above it to be compared with. This descending order is also
        // what the search below relies on.
        if (n > 1) {
            EXPECT_GT(hauts.back(), hauts[hauts.size() - 2]) << titre->text().toStdString();
        }
    }
    for (int i = 0; i < 6; ++i) {
        const int y = aEcran.listeEnteteOuPied(i)->mapTo(&aEcran, QPoint(0, 0)).y();
        // There is no early exit: each title above the list replaces the one before, and the last
        // to do so is the nearest. With titles at 10, 200 and 300 and a list at 250, the result
        // goes from 1 to 2 and stays there.
        for (std::size_t n = 0; n < hauts.size(); ++n)
            if (hauts[n] < y)
                s.sectionDeLaListe[size_t(i)] = int(n) + 1;
    }
    return s;
}

// The labels of the first aNombre lists of the header and footer.
QStringList libelles(const TEcranRapport &aEcran, int aNombre)
{
    QStringList l;
    for (int i = 0; i < aNombre; ++i)
        l << aEcran.libelleEnteteOuPied(i)->text();
    return l;
}

} // namespace

// The header and the footer each have their section, badge and title, the report's own
// options between them, as each report lays them out.
TEST(EcransRapports, EnTeteEtPiedDePageChacunSaSection)
{
    Fixture f(true);
    TParametresApplicationFichePoste fiches;
    TParametresApplicationBilanInternat bilan;
    TParametresApplicationRapportActivite rapport;
    // UTF-16 literals carry the accents and the non-breaking spaces unchanged, whatever encoding
    // is in use for ordinary strings.
    const auto titres = [](std::initializer_list<const char16_t *> aTextes) {
        QStringList l;
        for (const char16_t *t : aTextes)
            l << QString::fromUtf16(t);
        return l;
    };
    const QStringList places = titres({u"À gauche", u"Au centre", u"À droite"});
    struct Cas
    {
        // Returns the screen through its base class, so one loop can treat the three reports
        // alike. The screens are built in turn when the loop reaches them, not while the table is
        // filled.
        std::function<std::unique_ptr<TEcranRapport>()> cree;
        QStringList titres;
        // For instance {3, 3, 3, 5, 5, 5}: the three header lists stand in section 3, the three
        // footer lists in section 5, and section 4 between them holds the report's own options.
        std::array<int, 6> sectionDeLaListe;
        QStringList libelles; // of the six lists, or of the three first ones
    } cas[] = {
        {[&] {
             // The type of the context is written out because std::make_unique forwards its
             // arguments and cannot deduce a type from a bare braced list.
             return std::make_unique<TFormFichesDePostesAED>(
                 nullptr, TContexteEcran45{f.contexte(), TFormatRapport::pdf, &fiches, false, QString()});
         },
         titres({u"Pour quel(s) AED créer une fiche de poste\u00A0?",
                 u"Quelle mise en page pour chaque fiche de poste\u00A0?",
                 u"Quelle(s) information(s) afficher dans l'en-tête\u00A0?",
                 u"Quelle(s) information(s) inclure ou pas dans chaque fiche de poste\u00A0?",
                 u"Quelle(s) information(s) afficher dans le pied de page\u00A0?",
                 u"Que faire quand le fichier a été créé\u00A0?"}),
         {3, 3, 3, 5, 5, 5},
         places},
        {[&] {
             return std::make_unique<TFormCreerBilanInternat>(
                 nullptr, TContexteEcran46{f.contexte(), TFormatRapport::pdf, &bilan});
         },
         titres({u"Quelle mise en page pour le bilan de l'internat\u00A0?",
                 u"Quelle(s) information(s) afficher dans l'en-tête\u00A0?",
                 u"Quelle(s) information(s) inclure ou pas dans le bilan de l'internat\u00A0?",
                 u"Quelle(s) information(s) afficher dans le pied de page\u00A0?",
                 u"Que faire quand le fichier a été créé\u00A0?"}),
         {2, 2, 2, 4, 4, 4},
         titres({u"En-tête à gauche", u"En-tête au centre", u"En-tête à droite", u"Pied de page à gauche",
                 u"Pied de page au centre", u"Pied de page à droite"})},
        {[&] {
             return std::make_unique<TFormRapportActivite>(
                 nullptr, TContexteEcran47{f.contexte(), TFormatRapport::xlsx, &rapport});
         },
         titres({u"Pour quel(s) AED créer un rapport d'activité\u00A0?",
                 u"Quelle mise en page pour chaque rapport d'activité\u00A0?",
                 u"Quelle(s) information(s) afficher dans l'en-tête de chaque page\u00A0?",
                 u"Quelle(s) information(s) inclure ou pas dans chaque rapport d'activité\u00A0?",
                 u"Quelle(s) information(s) afficher dans le pied de page de chaque page\u00A0?",
                 u"Que faire quand le fichier a été créé\u00A0?"}),
         {3, 3, 3, 5, 5, 5},
         places},
    };
    for (const Cas &c : cas) {
        const std::unique_ptr<TEcranRapport> ecran = c.cree();
        // Adds the name of the screen to the failures reported below, including those that come
        // from sections().
        SCOPED_TRACE(ecran->objectName().toStdString());
        const Sections s = sections(*ecran);
        EXPECT_EQ(s.titres, c.titres);
        EXPECT_EQ(s.sectionDeLaListe, c.sectionDeLaListe);
        // The number of labels compared is that of the expected list: three for screens 45 and 47,
        // six for screen 46, whose labels say in full whether they belong to the header or the
        // footer.
        EXPECT_EQ(libelles(*ecran, static_cast<int>(c.libelles.size())), c.libelles);
    }
}

// « Valider » with the file dialog cancelled leaves each report's options open as she set them;
// a file chosen then is written and the dialog closes.
TEST(EcransRapports, UnChoixDeFichierAnnuleLaisseLesOptionsOuvertes)
{
    Fixture f(true);
    TParametresApplicationFichePoste fiches;
    TParametresApplicationBilanInternat bilan;
    TParametresApplicationRapportActivite rapport;
    const testsupport::DossierTemporaire dossier;
    // Each row opens its screen through the function that runs it as a modal dialog, as opposed to
    // building the form directly, because the closing of the dialog is part of what is tested.
    const struct
    {
        const char *nom;
        const char *fichier;
        std::function<void()> ouvre;
    } ecrans[] = {
        {"fiches de poste", "fiches.pdf",
         [&] {
             afficheEcran45CreerFichesDePostesAED(nullptr,
                                                  {f.contexte(), TFormatRapport::pdf, &fiches, false, QString()});
         }},
        {"bilan de l'internat", "bilan.xlsx",
         [&] { afficheEcran46CreerBilanInternat(nullptr, {f.contexte(), TFormatRapport::xlsx, &bilan}); }},
        {"rapport d'activité", "rapport.pdf",
         [&] { afficheEcran47CreerRapportActivite(nullptr, {f.contexte(), TFormatRapport::pdf, &rapport}); }},
    };
    for (const auto &e : ecrans)
        testsupport::essaieLigne(e.nom, [&] {
            Bureau bureau;
            bureau.fichier.clear(); // the file dialog cancelled
            // These three values are filled while the dialog is open and checked once ouvre() has
            // returned. The Bureau is declared outside the lambda for the same reason.
            bool ouvertApresAnnulation = false;
            bool optionGardee = false;
            bool voulu = false;
            // Prepared before ouvre(), which blocks until the dialog closes: what happens between
            // the two clicks has to be driven from inside the dialog.
            testsupport::surProchainDialogue([&](QWidget *w) {
                auto *d = qobject_cast<TEcranRapport *>(w);
                // An unexpected window is reported, then closed. Left open, it would keep ouvre()
                // from returning and the run would hang instead of failing.
                if (d == nullptr) {
                    ADD_FAILURE() << w->metaObject()->className();
                    w->close();
                    return;
                }
                bureau.branche(*d);
                // The option is set to the opposite of its initial value, so finding it again
                // after the cancelled choice shows that the change was kept and not merely that
                // the default came back.
                voulu = !d->cbOuvrirRepertoire()->isChecked();
                d->cbOuvrirRepertoire()->setChecked(voulu);
                d->btnValider()->click();
                // Lets pending events run before the state is read, so a closing that had been put
                // off would be noticed.
                QApplication::processEvents();
                ouvertApresAnnulation = d->isVisible();
                optionGardee = d->cbOuvrirRepertoire()->isChecked() == voulu;
                // The same dialog now receives a file name, and the second click writes the file
                // and closes the dialog, which lets ouvre() return.
                bureau.fichier = dossier.chemin(QString::fromLatin1(e.fichier));
                d->btnValider()->click();
            });
            e.ouvre();
            EXPECT_TRUE(ouvertApresAnnulation);
            EXPECT_TRUE(optionGardee);
            EXPECT_TRUE(QFileInfo::exists(dossier.chemin(QString::fromLatin1(e.fichier))));
            // One opening at most, although « Valider » was clicked twice: the cancelled attempt
            // must not open the folder, and the successful one does so only if the option was
            // checked.
            EXPECT_EQ(bureau.dossiersOuverts.size(), voulu ? 1 : 0);
            EXPECT_TRUE(bureau.erreurs.isEmpty()) << bureau.erreurs.join(u'|').toStdString();
        });
}
