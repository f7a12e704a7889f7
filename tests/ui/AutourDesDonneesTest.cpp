// The screens around the data file, driven as a user would: restore, recover, the action
// history, the tips, the start-up password and its change, the resolution alert, the
// update offer.
#include "src/application/FenetrePrincipale.h"
#include "src/application/MiseAJourProgramme.h"
#include "src/classes/ActionsCollector.h"
#include "src/classes/ConseilsDemarrage.h"
#include "src/classes/DonneesProgramme.h"
#include "src/classes/copies/ApercuDonnees.h"
#include "src/classes/copies/BackupFichierDonnees.h"
#include "src/classes/copies/CopieFichierDonnees.h"
#include "src/classes/copies/CopiesGardees.h"
#include "src/classes/modele/EmpreinteMotDePasse.h"
#include "src/classes/parametres/ParametresApplication.h"
#include "src/classes/parametres/ParametresApplicationAutres.h"
#include "src/classes/parametres/ParametresApplicationDemarrage.h"
#include "src/classes/readWrite/Utilisateur.h"
#include "src/classes/readWrite/listes/ListeUtilisateurs.h"
#include "src/forms/AlerteResolutionEcran.h"
#include "src/forms/Ecran04RestaurerFichierDonnees.h"
#include "src/forms/Ecran13HistoriqueActions.h"
#include "src/forms/Ecran14CopierFichierDeDonnees.h"
#include "src/forms/Ecran21RecupererFichierDeDonnees.h"
#include "src/forms/Ecran26SaisirMotDePasseDemarrage.h"
#include "src/forms/Ecran30ConseilsDeDemarrage.h"
#include "src/forms/Ecran32ModifierMotDePasseDemarrage.h"
#include "src/forms/Ecran43InformationsTechniques.h"
#include "src/forms/Frame07RecuperationEffectueeCalendrierScolaire.h"
#include "src/interface/FichiersExportes.h"
#include "src/widgets/DelegueTexteCoupe.h"
#include "tests/support/Captures.h"
#include "tests/support/FenetrePrincipaleFactice.h"
#include "tests/support/InterfaceTest.h"
#include "tests/support/TestSupport.h"

#include "zk/src/Exception.h"
#include "zk/src/MessagesSysteme.h"
#include "zk/src/RoutinesInternet.h"
#include "zk/src/classes/TErreur.h"
#include "zk/src/gui/FormVoirFichierINF.h"
#include "zk/src/gui/TFormHelper.h"
#include "zk/src/gui/THtPanel.h"
#include "zk/src/gui/TLabelChemins.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>
#include <QToolTip>

#include <gtest/gtest.h>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

using namespace thrx;
using testsupport::ReponseMessage;

namespace {

// A fixed start keeps the data the same at each run. The tests add to it to get other data, whose
// bytes then differ from those of the fixture.
const zk::TDateTime DEMARRAGE = zk::enTDateTime(QDate(2025, 9, 1), QTime(8, 0));

// aFichier the data file of aEmplacements is then the one these data last wrote.
void sauveDans(TDonneesProgramme &aDonnees, const QString &aFichier,
               const TEmplacementsFichiers &aEmplacements = TEmplacementsFichiers())
{
    // The target's folder may not exist yet, as with the backups or the "cle" folder of several
    // tests, so it is made before the save.
    QDir().mkpath(QFileInfo(aFichier).absolutePath());
    aDonnees.sauve(aFichier, DECALAGE_FICHIER_DONNEES, TActionQuitterProgramme::sans, TActionSauverDonnees::sans,
                   TFichierBinaireActions::sans, DECALAGE_FICHIER_ACTIONS, aEmplacements);
}

// Each test starts with a data file written by FDonnees in a temporary folder and a copy of its
// bytes. A test that expects a refusal compares the file with these bytes at its end.
class EcransDonnees : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testsupport::initialiseApparenceProgramme();
        // The locations are passed to the save too, so that FDonnees counts as the last writer of
        // this file.
        sauveDans(FDonnees, renvoieNomFichierDonnees(FEmplacements), FEmplacements);
        FOctetsInitiaux = testsupport::lireOctets(renvoieNomFichierDonnees(FEmplacements));
    }
    // Gives only a path and writes nothing. The day goes into the file name: sauvegarde(0) is 1
    // January 2024 at 8:00 and sauvegarde(99) is 9 April 2024, so a higher number is a more recent
    // backup.
    QString sauvegarde(int aJour) const
    {
        return QDir(renvoieRepertoireSauvegarde(FEmplacements))
            .filePath(renvoieNomFichierBackup(QDateTime(QDate(2024, 1, 1), QTime(8, 0)).addDays(aJour)));
    }
    // The menu's restore with the newest backup chosen in its screen: the question asked before
    // restoring, answered « Non » (aNonParDefaut: whether it was its default button); empty when none
    // was asked.
    QString questionRestaurationRefusee(TModificationsNonEnregistrees aModifications,
                                        bool *aNonParDefaut = nullptr) const
    {
        QString question;
        // Three boxes may come up in a single call, so their handlers are all in place before it
        // starts. This one picks row 0, the newest backup, and presses the screen's button.
        testsupport::DialogueAttendu ecran(QStringLiteral("Ecran04RestaurerFichierDonnees"), [](QWidget *w) {
            w->findChild<QTableWidget *>(QStringLiteral("grille"))->setCurrentCell(0, 1);
            w->findChild<QPushButton *>(QStringLiteral("idbtn"))->click();
        });
        // Tells the notice about a resized screen from the real question by its text. Both are
        // message boxes, and answering one for the other would record the wrong text.
        const auto estAvisRetaille = [](QWidget *w) {
            auto *boite = qobject_cast<QMessageBox *>(w);
            return boite && boite->text() == QString::fromUtf8(zk::MESSAGE_RETAILLE);
        };
        // The notice is accepted if it comes up. Whether it was seen is not checked, since it may
        // not appear.
        testsupport::ModaleAttendue avis(estAvisRetaille, [](QWidget *w) { qobject_cast<QMessageBox *>(w)->accept(); });
        testsupport::ModaleAttendue non(
            [&](QWidget *w) { return qobject_cast<QMessageBox *>(w) && !estAvisRetaille(w); },
            [&](QWidget *w) {
                auto *boite = qobject_cast<QMessageBox *>(w);
                question = boite->text();
                // Read before the click, while the box still exists; the pointer is null when the
                // caller does not ask for the default button.
                if (aNonParDefaut)
                    *aNonParDefaut = boite->defaultButton() == boite->button(QMessageBox::No);
                boite->button(QMessageBox::No)->click();
            });
        // A refused question must make the whole command return false, so this helper checks that
        // in passing for each test that uses it.
        EXPECT_FALSE(restaureFichierDonneesDepuisMenu(nullptr, nullptr, FEmplacements, TModesFonctionnement::tmfNormal,
                                                      aModifications, nullptr));
        return question;
    }

    // The order of these members matters: the locations are built from the folder, and members are
    // initialised in the order of their declaration. The folder is also destroyed after the data
    // that were saved in it.
    testsupport::DossierTemporaire FDossier;
    TEmplacementsFichiers FEmplacements{FDossier.chemin(QStringLiteral("donnees")),
                                        FDossier.chemin(QStringLiteral("sauvegardes"))};
    TDonneesProgramme FDonnees{DEMARRAGE};
    QByteArray FOctetsInitiaux;
};

} // namespace

TEST_F(EcransDonnees, RestaurerCentSauvegardesLaPlusRecenteEnTeteEtApercu)
{
    TDonneesProgramme autre(DEMARRAGE + 3);
    // Ninety-nine readable backups, numbered 0 to 98; the hundredth, 99, is written as plain text
    // just after, so that the newest in the list is the one that cannot be read.
    for (int i = 0; i < 99; ++i)
        sauveDans(autre, sauvegarde(i));
    testsupport::ecrireOctets(sauvegarde(99), "illisible");

    TFormRestaurerFichierDonneesSauvegarde form(nullptr, FEmplacements, nullptr);
    QTableWidget &g = *form.grille();
    ASSERT_EQ(g.rowCount(), 100);
    // The newest is on top, but the numbers count from the oldest: with 100 files, row 0 is n°100
    // and row 99 is n°1.
    EXPECT_EQ(g.item(0, 1)->text(), QStringLiteral("n°100"));
    EXPECT_EQ(QFileInfo(g.item(0, 0)->text()).fileName(), QFileInfo(sauvegarde(99)).fileName());
    EXPECT_EQ(g.item(99, 1)->text(), QStringLiteral("n°1"));
    EXPECT_EQ(form.lblNombreFichiers()->text(), QStringLiteral("100 fichiers de sauvegarde trouvés dans le dossier "
                                                               "«\u00A0%1\u00A0»")
                                                    .arg(renvoieRepertoireSauvegarde(FEmplacements)));
    // Nothing is selected when the screen opens, so there is nothing to restore yet.
    EXPECT_FALSE(form.btnRestaurer()->isEnabled());

    // The newest is unreadable: no restore, the reading steps shown.
    g.setCurrentCell(0, 1);
    EXPECT_FALSE(form.btnRestaurer()->isEnabled());
    // The preview grid also serves to tell why a file cannot be read: its first row carries the
    // reason in place of data.
    EXPECT_EQ(form.grilleActions()->item(0, 2)->text(), QStringLiteral("Ce fichier de données est illisible"));
    g.setCurrentCell(1, 1);
    EXPECT_TRUE(form.btnRestaurer()->isEnabled());
    // Row 1 is the second newest, hence backup 98 and not 99.
    EXPECT_EQ(form.fichierSelectionne(), sauvegarde(98));
    EXPECT_EQ(form.grilleActions()->item(0, 0)->text(), QStringLiteral("1"));
    // The rows of the preview are there to be read; they cannot be selected as those of the list
    // can.
    EXPECT_FALSE(form.grilleActions()->item(0, 2)->flags() & Qt::ItemIsSelectable);
    form.btnRestaurer()->click();
    EXPECT_TRUE(form.restaurerFichier());
}

// Every copy of the backup folder by when it was taken, whatever the prefix of its kind, each saying
// what it is: a backup, an emergency copy of her work, the file that was there before she put her
// year in its place (taken after weeks elsewhere: its own write is older than every backup).
TEST_F(EcransDonnees, RestaurerRangeChaqueCopieParSaPriseEtDitCeQuElleEst)
{
    TDonneesProgramme autre(DEMARRAGE + 3);
    const QString dossier = QDir(renvoieRepertoireSauvegarde(FEmplacements)).absolutePath() + QLatin1Char('/');
    const QDateTime debut(QDate(2024, 1, 1), QTime(8, 0));
    // The four copies are taken one day apart, on days 0 to 3, each kind with its own file name.
    // Sorting by name would group them by prefix, whereas the list must follow the dates.
    const QString remplace = dossier + renvoieNomFichierRemplace(debut.addDays(1));
    const QString secours = dossier + renvoieNomFichierSecours(debut.addDays(2));
    for (const QString &chemin : {sauvegarde(0), remplace, secours, sauvegarde(3)})
        sauveDans(autre, chemin);
    {
        QFile f(remplace);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        // The replaced file's own write is moved to 22 November 2023, 40 days before the first
        // backup. A list sorted on modification times would put it last, whereas its place is
        // third. The file is opened for reading and writing because its time can be set only on an
        // open file, and this mode does not empty it.
        ASSERT_TRUE(f.setFileTime(debut.addDays(-40), QFileDevice::FileModificationTime));
    }
    TFormRestaurerFichierDonneesSauvegarde form(nullptr, FEmplacements, nullptr);
    QTableWidget &g = *form.grille();
    ASSERT_EQ(g.rowCount(), 4);
    EXPECT_EQ(g.horizontalHeaderItem(4)->text(), QStringLiteral("Nature"));
    // The expected order, newest first: days 3, 2, 1 and 0.
    const std::pair<QString, QString> attendus[] = {{sauvegarde(3), QStringLiteral("Sauvegarde")},
                                                    {secours, QStringLiteral("Copie de secours")},
                                                    {remplace, QStringLiteral("Fichier remplacé")},
                                                    {sauvegarde(0), QStringLiteral("Sauvegarde")}};
    for (int r = 0; r < 4; ++r) {
        const auto &[chemin, nature] = attendus[r];
        EXPECT_EQ(QFileInfo(g.item(r, 0)->text()).fileName(), QFileInfo(chemin).fileName()) << "row " << r;
        EXPECT_EQ(g.item(r, 4)->text(), nature) << "row " << r;
        // Numbers count up from the oldest whatever the kind of copy: row 0 of the four is n°4 and
        // row 3 is n°1.
        EXPECT_EQ(g.item(r, 1)->text(), QStringLiteral("n°%1").arg(4 - r));
    }
    // When it was kept, and when it had been written.
    EXPECT_EQ(g.item(2, 2)->text(), formateDateHeureApercu(debut.addDays(1)));
    // The tooltip gives the second date, that of the file's own write, while the column keeps the
    // date at which it was set aside.
    EXPECT_TRUE(g.item(2, 4)->toolTip().contains(
        QStringLiteral("il avait été écrit le %1").arg(formateDateHeureApercu(debut.addDays(-40)))))
        << g.item(2, 4)->toolTip().toStdString();
    EXPECT_TRUE(g.item(1, 4)->toolTip().contains(QStringLiteral("Copie de secours de votre travail")));
    form.show();
    g.setCurrentCell(2, 1);
    EXPECT_TRUE(form.btnRestaurer()->isEnabled());
    enregistre(form, QStringLiteral("restaurer_genres_de_copies.png"));
}

// After a restore, the data file it replaced is kept among the backups and listed as what it is,
// never as one more backup; the restore's own copy is the year she had.
TEST_F(EcransDonnees, RestaurerListeLeFichierRemplaceParUneRestauration)
{
    TDonneesProgramme autre(DEMARRAGE + 3);
    sauveDans(autre, sauvegarde(0));
    // This restore replaces the fixture's data file, which is set aside among the backups: the
    // list then holds two files although a single backup was written.
    restaureFichierDonnees(sauvegarde(0), FEmplacements, TModesFonctionnement::tmfNormal);
    TFormRestaurerFichierDonneesSauvegarde form(nullptr, FEmplacements, nullptr);
    QTableWidget &g = *form.grille();
    ASSERT_EQ(g.rowCount(), 2);
    QStringList natures;
    for (int r = 0; r < g.rowCount(); ++r) {
        natures << g.item(r, 4)->text();
        if (g.item(r, 4)->text() == QStringLiteral("Fichier remplacé par une restauration")) {
            // The file set aside must be the initial data file byte for byte, not a new save of
            // the same data.
            EXPECT_EQ(testsupport::lireOctets(g.item(r, 0)->text()), FOctetsInitiaux);
            EXPECT_TRUE(g.item(r, 4)->toolTip().contains(QStringLiteral("avant qu'une restauration")))
                << g.item(r, 4)->toolTip().toStdString();
        }
    }
    // Sorted so that the check bears on the two kinds alone and not on their rows.
    natures.sort();
    EXPECT_EQ(natures,
              (QStringList{QStringLiteral("Fichier remplacé par une restauration"), QStringLiteral("Sauvegarde")}));
    // Its kind shows whole, never cut with « … »: its column is as wide as its longest word asks, and
    // the list as wide as its columns.
    form.show();
    QApplication::processEvents();
    // QTableWidget inherits sizeHintForColumn as a protected member from QTableView, while it is
    // public in QAbstractItemView, hence the cast. The call is virtual and still measures this
    // table.
    EXPECT_GE(g.columnWidth(4), static_cast<const QAbstractItemView &>(g).sizeHintForColumn(4));
    // The right edge of the last column stays within the viewport, so its text can be read without
    // scrolling sideways.
    EXPECT_LE(g.columnViewportPosition(4) + g.columnWidth(4), g.viewport()->width());
    enregistre(form, QStringLiteral("restaurer_fichier_remplace.png"));
}

// A colleague's file among her backups, in the data folder her group shares: whose it is shows in
// the list, under it once selected, and in the question before restoring, as the start's offer
// names it; her own backups say « vous ».
TEST_F(EcransDonnees, RestaurerNommeLeCompteDUneSauvegardeQuiNEstPasLaSienne)
{
    TDonneesProgramme autre(DEMARRAGE + 3);
    sauveDans(autre, sauvegarde(0));
    sauveDans(autre, sauvegarde(1));
    // Mode 02775 opens the data folder to its group, and the set-group-ID bit gives new files the
    // folder's group. This is the shared folder that the test needs.
    ASSERT_EQ(::chmod(QFile::encodeName(FEmplacements.FRepertoireDonnees).constData(), 02775), 0);
    // Giving a file to another account needs rights that the machine running the test may not
    // grant; the test is then skipped with its reason and does not fail.
    if (!testsupport::donneAUnCollegue(sauvegarde(1)))
        GTEST_SKIP() << testsupport::RAISON_SANS_AUTRE_COMPTE;
    // Her group lists him: his file is one that the program may read back and restore.
    const testsupport::AnnuaireGroupesFactice annuaire({{::getegid(), {::geteuid(), testsupport::autreUtilisateur()}}});
    const QString lui = testsupport::nomAutreUtilisateur();
    {
        // The scope closes this screen before questionRestaurationRefusee opens another one of the
        // same name further down.
        TFormRestaurerFichierDonneesSauvegarde form(nullptr, FEmplacements, nullptr);
        QTableWidget &g = *form.grille();
        ASSERT_EQ(g.rowCount(), 2);
        EXPECT_EQ(g.horizontalHeaderItem(3)->text(), QStringLiteral("Écrite par"));
        // Row 0 is the newer backup, number 1, the one given to the colleague; row 1 is her own.
        EXPECT_EQ(g.item(0, 3)->text(), lui);
        EXPECT_TRUE(g.item(0, 3)->toolTip().contains(
            QStringLiteral("Sauvegarde écrite par un autre compte que le vôtre (%1)").arg(lui)))
            << g.item(0, 3)->toolTip().toStdString();
        EXPECT_EQ(g.item(1, 3)->text(), QStringLiteral("vous"));
        // Another author is not a reason for refusal: the row does not carry the mark of a refused
        // backup, and the button is enabled below.
        EXPECT_FALSE(g.item(0, 2)->text().endsWith(QStringLiteral(" (refusée)")));
        form.show();
        g.setCurrentCell(0, 1);
        EXPECT_TRUE(form.btnRestaurer()->isEnabled());
        EXPECT_EQ(form.auteurSelectionne(), zk::TAuteurCopie::autreCompte(testsupport::autreUtilisateur()));
        // isVisible is true only for a widget whose window is shown, which is why the form is
        // shown before the selection is made.
        EXPECT_TRUE(form.lblAutreCompte()->isVisible());
        EXPECT_EQ(form.lblAutreCompte()->text(),
                  QStringLiteral("Cette sauvegarde n'est pas l'une des vôtres\u00A0: elle a été écrite par un autre "
                                 "compte que le vôtre (%1).")
                      .arg(lui));
        enregistre(form, QStringLiteral("restaurer_sauvegarde_autre_compte.png"));
        // Going back to her own backup must hide the sentence about the other account, not leave
        // it under the wrong file.
        g.setCurrentCell(1, 1);
        EXPECT_EQ(form.auteurSelectionne(), zk::TAuteurCopie::soi());
        EXPECT_FALSE(form.lblAutreCompte()->isVisible());
    }
    // The question before restoring says whose it is.
    const QString question = questionRestaurationRefusee(TModificationsNonEnregistrees::sans);
    // An empty text means that no question came up; stopping here gives a clearer failure than the
    // comparison below.
    ASSERT_FALSE(question.isEmpty());
    EXPECT_TRUE(question.startsWith(
        QStringLiteral("Voulez-vous vraiment remplacer le fichier de données actuel par le fichier de sauvegarde du "
                       "%1, écrit par un autre compte que le vôtre (%2)\u00A0? Le programme va se fermer et "
                       "redémarrer.")
            .arg(formateDateHeureApercu(QFileInfo(sauvegarde(1)).lastModified()), lui)))
        << question.toStdString();
    // The question was answered « Non », so the data file still has its initial bytes.
    EXPECT_EQ(testsupport::lireOctets(renvoieNomFichierDonnees(FEmplacements)), FOctetsInitiaux);
}

// A backup that somebody who may not write the data file could have written is listed, greyed,
// with its reason under the list; it is neither previewed nor restored.
TEST_F(EcransDonnees, RestaurerListeLaSauvegardeRefuseeAvecSaRaison)
{
    TDonneesProgramme autre(DEMARRAGE + 3);
    sauveDans(autre, sauvegarde(0));
    sauveDans(autre, sauvegarde(1));
    const testsupport::AnnuaireGroupesFactice annuaire({{::getegid(), {::geteuid(), 4242}}});
    // Mode 0664 adds writing for the group on the newer backup only; the other one keeps its mode
    // and serves as the accepted case at the end.
    ASSERT_EQ(::chmod(QFile::encodeName(sauvegarde(1)).constData(), 0664), 0);
    // The user's group, named after the login but listing another member.
    const QString ecritureGroupe =
        QStringLiteral("le groupe %1 peut y écrire").arg(QString::fromLocal8Bit(::getpwuid(::geteuid())->pw_name));

    TFormRestaurerFichierDonneesSauvegarde form(nullptr, FEmplacements, nullptr);
    QTableWidget &g = *form.grille();
    ASSERT_EQ(g.rowCount(), 2);
    EXPECT_EQ(form.lblNombreFichiers()->text(), QStringLiteral("2 fichiers de sauvegarde trouvés dans le dossier "
                                                               "«\u00A0%1\u00A0»")
                                                    .arg(renvoieRepertoireSauvegarde(FEmplacements)));
    // The refused backup stays in the list and is counted in the total above; only its date
    // carries the mark, and its tooltip the reason.
    EXPECT_TRUE(g.item(0, 2)->text().endsWith(QStringLiteral(" (refusée)")));
    EXPECT_TRUE(g.item(0, 2)->toolTip().contains(ecritureGroupe));
    form.show();
    g.setCurrentCell(0, 1);
    EXPECT_FALSE(form.btnRestaurer()->isEnabled());
    // The row is current in the grid, yet the screen reports no file: a caller that reads the
    // selection cannot get the path of a refused backup.
    EXPECT_TRUE(form.fichierSelectionne().isEmpty());
    EXPECT_EQ(form.grilleActions()->rowCount(), 0);
    EXPECT_TRUE(form.lblRaisonRefus()->isVisible());
    // The sentence as it is, laid out by a label that keeps the path whole.
    EXPECT_EQ(form.lblRaisonRefus()->text(),
              QStringLiteral("Cette sauvegarde ne peut pas être restaurée\u00A0: \"%1\"\u00A0: %2")
                  .arg(QDir::toNativeSeparators(sauvegarde(1)), ecritureGroupe));
    // The type of the label is checked as well as its text, because it is this class that lays out
    // a path whole.
    EXPECT_NE(qobject_cast<zk::TLabelChemins *>(form.lblRaisonRefus()), nullptr);
    enregistre(form, QStringLiteral("restaurer_sauvegarde_refusee.png"));
    g.setCurrentCell(1, 1);
    EXPECT_TRUE(form.btnRestaurer()->isEnabled());
    // The reason belongs to the selected row: it goes away when an accepted backup is chosen.
    EXPECT_FALSE(form.lblRaisonRefus()->isVisible());
}

// What the preview shows is what the restore writes: a backup rewritten between its preview and
// the restore is not restored, the reason says so and the data file is unchanged.
TEST_F(EcransDonnees, RestaurerRefuseUneSauvegardeChangeeDepuisSonApercu)
{
    TDonneesProgramme montree(DEMARRAGE + 3);
    sauveDans(montree, sauvegarde(0));
    TFormRestaurerFichierDonneesSauvegarde form(nullptr, FEmplacements, nullptr);
    form.grille()->setCurrentCell(0, 1);
    ASSERT_TRUE(form.btnRestaurer()->isEnabled());
    // The screen keeps the bytes it read for the preview. They are what the restore is later
    // compared with.
    EXPECT_EQ(form.octetsSelectionnes(), testsupport::lireOctets(sauvegarde(0)));
    // Rewritten by somebody allowed to, after the preview was read.
    TDonneesProgramme autre(DEMARRAGE + 5);
    sauveDans(autre, sauvegarde(0));
    // Makes sure that the rewrite really changed the file: with equal bytes the restore would have
    // nothing to refuse and the test would prove nothing.
    ASSERT_NE(form.octetsSelectionnes(), testsupport::lireOctets(sauvegarde(0)));
    form.btnRestaurer()->click();
    // The screen itself still accepts: it does not read the file again on the click. The
    // comparison is made by restaureFichierDonnees.
    ASSERT_TRUE(form.restaurerFichier());
    QString erreur;
    try {
        // The bytes of the preview go with the path, so the restore can see that the file on disk
        // is no longer the one shown.
        restaureFichierDonnees(form.fichierSelectionne(), FEmplacements, TModesFonctionnement::tmfNormal,
                               form.octetsSelectionnes());
    } catch (const zk::Exception &e) {
        erreur = e.message();
    }
    EXPECT_TRUE(erreur.contains(raisonSauvegardeModifieeDepuisApercu())) << erreur.toStdString();
    // The message must also reassure her about her own file, and the next check confirms what it
    // says.
    EXPECT_TRUE(erreur.endsWith(QStringLiteral("Votre fichier de données est inchangé."))) << erreur.toStdString();
    EXPECT_EQ(testsupport::lireOctets(renvoieNomFichierDonnees(FEmplacements)), FOctetsInitiaux);
}

// A backup folder that is a link into a folder other users may write is not followed: its
// backups are listed greyed, each with the reason, and none is previewed.
TEST_F(EcransDonnees, RestaurerRefuseUnDossierDeSauvegardeMeneParUnLienPeuSur)
{
    const QString partage = FDossier.chemin(QStringLiteral("partage"));
    const QString cible = partage + QStringLiteral("/a_moi");
    ASSERT_TRUE(QDir().mkpath(cible));
    // Only the parent folder is open to all; the target itself is 0700. The refusal must therefore
    // come from the way to the folder, not from the folder's own mode.
    ASSERT_EQ(::chmod(QFile::encodeName(partage).constData(), 0777), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(cible).constData(), 0700), 0);
    // QFile::link takes the target first and the link's name second. The path returned ends with a
    // separator, which chopped(1) removes, since the link must be created under the bare name.
    ASSERT_TRUE(QFile::link(cible, renvoieRepertoireSauvegarde(FEmplacements).chopped(1)));
    TDonneesProgramme autre(DEMARRAGE + 3);
    // These two files are written through the link, so they really lie in the target folder and
    // are still found by the list.
    sauveDans(autre, sauvegarde(0));
    sauveDans(autre, sauvegarde(1));

    TFormRestaurerFichierDonneesSauvegarde form(nullptr, FEmplacements, nullptr);
    QTableWidget &g = *form.grille();
    ASSERT_EQ(g.rowCount(), 2);
    for (int ligne = 0; ligne < 2; ++ligne)
        EXPECT_TRUE(g.item(ligne, 2)->text().endsWith(QStringLiteral(" (refusée)")));
    form.show();
    g.setCurrentCell(0, 1);
    EXPECT_FALSE(form.btnRestaurer()->isEnabled());
    EXPECT_EQ(form.grilleActions()->rowCount(), 0);
    const QString raison = form.lblRaisonRefus()->text();
    // Two wordings are accepted: the refusal may speak of the link itself or name the shared
    // folder it passes through. The cause checked below must be there in both cases.
    EXPECT_TRUE(raison.contains(QStringLiteral("le lien mène à un dossier refusé")) ||
                raison.contains(QDir::toNativeSeparators(partage)))
        << raison.toStdString();
    EXPECT_TRUE(raison.contains(QStringLiteral("d'autres utilisateurs peuvent y écrire"))) << raison.toStdString();
    enregistre(form, QStringLiteral("restaurer_lien_peu_sur.png"));
}

TEST_F(EcransDonnees, RestaurerSansSauvegardeInformeSeulement)
{
    // The box is answered with OK, and the command returns false without opening the restore
    // screen, which would have no row to show.
    ReponseMessage ok(QMessageBox::Ok);
    EXPECT_FALSE(
        restaureFichierDonneesDepuisMenu(nullptr, nullptr, FEmplacements, TModesFonctionnement::tmfNormal,
                                         TModificationsNonEnregistrees::sans, nullptr));
    EXPECT_TRUE(ok.vue());
    EXPECT_EQ(ok.texte(), QStringLiteral("Il n'y a pour le moment aucun fichier de sauvegarde dans le répertoire de "
                                         "sauvegarde automatique."));
}

TEST_F(EcransDonnees, RecupererAutreNomRefuseSansRienChanger)
{
    // The content is a genuine data file saved by the program; only the name differs from the
    // expected one, so the refusal comes from the name.
    const QString autre = FDossier.chemin(QStringLiteral("cle/autre.hrxdonnees"));
    TDonneesProgramme donneesCle(DEMARRAGE + 1);
    sauveDans(donneesCle, autre);
    TFormRecupererFichierDeDonnees form(nullptr, FDonnees, FEmplacements, TModesFonctionnement::tmfNormal, nullptr);
    // Replaces the file dialog: the path is returned at once, so the test bears on what happens
    // after the choice.
    form.choisitFichier = [&](const QString &) { return autre; };
    {
        ReponseMessage erreur(QMessageBox::Ok);
        EXPECT_FALSE(form.callbackHote());
        EXPECT_EQ(erreur.texte(), QStringLiteral("Le fichier \"%1\" n'est pas un fichier de données correct")
                                      .arg(QDir::toNativeSeparators(autre)));
    }
    EXPECT_FALSE(form.recuperation());
    EXPECT_EQ(testsupport::lireOctets(renvoieNomFichierDonnees(FEmplacements)), FOctetsInitiaux);
    // Nothing was set aside either: the refusal comes before the current file is copied among the
    // backups.
    EXPECT_FALSE(existeFichierSauvegarde(FEmplacements));
}

// The file dialog opens on a folder, with no name written in it: the desktop, else the home when
// it has none; opened again in the run, it starts in the folder of the file just tried, even
// one that was refused.
TEST_F(EcransDonnees, RecupererSOuvreSurUnDossierPuisSurCeluiDuFichierEssaye)
{
    // The home and the settings folder are moved into the temporary folder while the test runs.
    // The home made below is empty and so has no desktop, which leads to the second choice, the
    // home itself.
    const testsupport::VariableEnvironnement maison("HOME", FDossier.chemin(QStringLiteral("maison")));
    const testsupport::VariableEnvironnement reglages("XDG_CONFIG_HOME", FDossier.chemin(QStringLiteral("reglages")));
    QDir().mkpath(FDossier.chemin(QStringLiteral("maison")));
    // Folders remembered from an earlier test would change where the first dialog opens, so they
    // are forgotten here, and again at the end for the tests that follow.
    oublieDossiersExport();
    const QString autre = FDossier.chemin(QStringLiteral("cle/autre.hrxdonnees"));
    TDonneesProgramme donneesCle(DEMARRAGE + 1);
    sauveDans(donneesCle, autre);
    TFormRecupererFichierDeDonnees form(nullptr, FDonnees, FEmplacements, TModesFonctionnement::tmfNormal, nullptr);
    struct TOuverture
    {
        QString dossier, nom, libelleNom;
    };
    // Opens the screen's file dialog once, notes what it shows before touching it, then chooses
    // aFichier or, when this is empty, cancels. What was seen is returned for comparison.
    const auto ouvre = [&](const QString &aFichier) {
        TOuverture vue;
        testsupport::ModaleAttendue dialogue(
            [](QWidget *w) { return qobject_cast<QFileDialog *>(w) != nullptr; },
            [&](QWidget *w) {
                auto *d = qobject_cast<QFileDialog *>(w);
                vue.dossier = d->directory().absolutePath();
                // The name field and its label are children of Qt's own dialog and are found by
                // their object names; if one is missing, its text stays empty.
                if (const auto *nom = d->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
                    vue.nom = nom->text();
                if (const auto *libelle = d->findChild<QLabel *>(QStringLiteral("fileNameLabel")))
                    vue.libelleNom = libelle->text();
                enregistre(*d, QStringLiteral("recuperer_dialogue_fichier.png"));
                if (aFichier.isEmpty()) {
                    d->reject();
                    return;
                }
                testsupport::choisisFichierDansDialogue(*d, aFichier);
            });
        ReponseMessage erreur(QMessageBox::Ok);
        EXPECT_FALSE(form.callbackHote());
        EXPECT_TRUE(dialogue.vue());
        // Both sides must agree: a cancelled dialog shows no message, while a chosen file, refused
        // here for its name, shows one.
        EXPECT_EQ(erreur.texte().isEmpty(), aFichier.isEmpty()) << erreur.texte().toStdString();
        return vue;
    };
    const TOuverture premiere = ouvre(autre);
    EXPECT_EQ(premiere.dossier.toStdString(),
              QDir(FDossier.chemin(QStringLiteral("maison"))).absolutePath().toStdString());
    EXPECT_EQ(premiere.nom.toStdString(), "");
    EXPECT_TRUE(premiere.libelleNom.startsWith(QStringLiteral("&Nom de fichier"))) << premiere.libelleNom.toStdString();
    // Only the folder is remembered: the name stays empty even though the file tried before had
    // one.
    const TOuverture seconde = ouvre(QString());
    EXPECT_EQ(seconde.dossier.toStdString(), QDir(FDossier.chemin(QStringLiteral("cle"))).absolutePath().toStdString());
    EXPECT_EQ(seconde.nom.toStdString(), "");
    oublieDossiersExport();
}

// Before a file brought back replaces the data file, the question says when the data file is
// newer than that file, and in which folder the data file is kept.
TEST_F(EcransDonnees, RecupererDitQuandLeFichierDeDonneesEstPlusRecent)
{
    struct Cas
    {
        const char *nom;
        int ecritureChoisie; // seconds from the data file's last write
        bool plusRecent;
    };
    // Two offsets of one hour around the data file's last write, 3600 seconds before and after it,
    // so that the clock's precision plays no part.
    const Cas cas[] = {
        {"a file an hour older than the data file", -3600, true},
        {"a file written after the data file", 3600, false},
    };
    const QString donnees = renvoieNomFichierDonnees(FEmplacements);
    // This name is the one the screen accepts, as opposed to the "autre" of the tests above, so
    // the question is reached.
    const QString source = FDossier.chemin(QStringLiteral("cle/NE_SURTOUT_PAS_EFFACER.hrxdonnees"));
    TDonneesProgramme donneesCle(DEMARRAGE + 1);
    sauveDans(donneesCle, source);
    for (const Cas &c : cas)
        testsupport::essaieLigne(c.nom, [&] {
            {
                QFile f(source);
                ASSERT_TRUE(f.open(QIODevice::ReadWrite));
                // The time is counted from the data file's own write and set just before the
                // screen is used, so the gap does not depend on how long the test takes.
                ASSERT_TRUE(f.setFileTime(QFileInfo(donnees).lastModified().addSecs(c.ecritureChoisie),
                                          QFileDevice::FileModificationTime));
            }
            TFormRecupererFichierDeDonnees form(nullptr, FDonnees, FEmplacements, TModesFonctionnement::tmfNormal,
                                                nullptr);
            form.choisitFichier = [&](const QString &) { return source; };
            ReponseMessage non(QMessageBox::No);
            EXPECT_FALSE(form.callbackHote());
            const QString question = non.texte();
            // The sentence must be there in the first case and absent in the second, so a warning
            // shown every time would fail too.
            EXPECT_EQ(question.contains(QStringLiteral("est plus récent que ce fichier")), c.plusRecent)
                << question.toStdString();
            EXPECT_TRUE(question.contains(
                QStringLiteral("conservé, tel quel, dans le dossier \"%1\"")
                    .arg(QDir::toNativeSeparators(QDir(renvoieRepertoireSauvegarde(FEmplacements)).absolutePath()))))
                << question.toStdString();
            EXPECT_EQ(testsupport::lireOctets(donnees), FOctetsInitiaux);
        });
}

TEST_F(EcransDonnees, RecupererLeFichierDUneCle)
{
    const QString source = FDossier.chemin(QStringLiteral("cle/NE_SURTOUT_PAS_EFFACER.hrxdonnees"));
    TDonneesProgramme donneesCle(DEMARRAGE + 1);
    sauveDans(donneesCle, source);
    // The bytes are read before the recovery, so the final comparison is with the file as it was
    // on the key.
    const QByteArray octets = testsupport::lireOctets(source);
    TFormRecupererFichierDeDonnees form(nullptr, FDonnees, FEmplacements, TModesFonctionnement::tmfNormal, nullptr);
    form.choisitFichier = [&](const QString &) { return source; };
    {
        // Refusing the confirmation changes nothing.
        ReponseMessage non(QMessageBox::No);
        EXPECT_FALSE(form.callbackHote());
    }
    EXPECT_EQ(testsupport::lireOctets(renvoieNomFichierDonnees(FEmplacements)), FOctetsInitiaux);
    {
        ReponseMessage oui(QMessageBox::Yes);
        // The closing message alone, whichever timer runs first.
        testsupport::ModaleAttendue ok(
            [](QWidget *w) {
                // The box is recognised by the start of its text, so that this handler leaves the
                // confirmation question to the other one.
                auto *boite = qobject_cast<QMessageBox *>(w);
                return boite && boite->text().startsWith(QStringLiteral("Votre fichier de données a été remplacé"));
            },
            [](QWidget *w) { qobject_cast<QMessageBox *>(w)->accept(); });
        EXPECT_TRUE(form.callbackHote());
        EXPECT_TRUE(ok.vue());
    }
    EXPECT_TRUE(form.recuperation());
    // The data file is now a byte for byte copy of the chosen one, not the same data saved again.
    EXPECT_EQ(testsupport::lireOctets(renvoieNomFichierDonnees(FEmplacements)), octets);
    EXPECT_TRUE(existeFichierSauvegarde(FEmplacements));
    // The folder is kept in the settings of the open session.
    EXPECT_EQ(FDonnees.parametresApplication().autres()->dernierRepertoireFichierRecuperation(),
              QFileInfo(source).absolutePath());
    // The restore screen lists the data file it set aside (her session's year, saved first) as
    // replaced by a recovery, never by a restore.
    TFormRestaurerFichierDonneesSauvegarde liste(nullptr, FEmplacements, nullptr);
    const QTableWidget &g = *liste.grille();
    // A single row: only the file set aside by the accepted recovery is listed, and the refused
    // attempt before it left none.
    ASSERT_EQ(g.rowCount(), 1);
    EXPECT_EQ(g.item(0, 4)->text(), QStringLiteral("Fichier remplacé par une récupération"));
    EXPECT_TRUE(g.item(0, 4)->toolTip().contains(QStringLiteral("«\u00A0Récupérer un fichier de données\u00A0»")))
        << g.item(0, 4)->toolTip().toStdString();
}

TEST_F(EcransDonnees, CopierSurUneCleQuiEnContientDeja)
{
    const QString cle = FDossier.chemin(QStringLiteral("cle"));
    const QString cible = QDir(cle).filePath(QStringLiteral("NE_SURTOUT_PAS_EFFACER.hrxdonnees"));
    QDir().mkpath(cle);
    // Plain text that no save could produce, so it is easy to see whether the file on the key has
    // been replaced.
    testsupport::ecrireOctets(cible, "ancienne copie");
    // The session's data as read from the data file, which its save may then replace.
    TEtapesLectureDonnees etapes;
    // FDonnees wrote the file, but here the session must be one that read it at start-up, as in
    // the real program, because the copy saves the open data first.
    TDonneesProgramme lues(renvoieNomFichierDonnees(FEmplacements), DEMARRAGE, etapes, TActionDemarrage::sans,
                           TActionChargementDonnees::sans);
    TFormCopierFichierDeDonnees form(nullptr, lues, FEmplacements, nullptr);
    form.choisitRepertoire = [&](const QString &) { return cle; };
    QStringList ouverts;
    // Replaces the opening of the folder by a record of the request, so no file manager starts and
    // the list can be checked.
    form.ouvreDossier = [&](const QString &d) { ouverts << d; };
    {
        // Yes to the copy, No to the replacement: nothing copied, the dialog stays open.
        ReponseMessage oui(QMessageBox::Yes);
        testsupport::ModaleAttendue non(
            [&cle](QWidget *w) {
                auto *b = qobject_cast<QMessageBox *>(w);
                // The whole text is compared, not a part of it: the question must name the file,
                // its folder and its owner before she agrees to lose it.
                return b &&
                       b->text() ==
                           QStringLiteral("Le nom «\u00A0NE_SURTOUT_PAS_EFFACER.hrxdonnees\u00A0» existe déjà dans le "
                                          "dossier «\u00A0%1\u00A0»\u00A0: c'est un de vos fichiers.\n\nVoulez-vous le "
                                          "remplacer par votre fichier de données actuel\u00A0?")
                               .arg(QDir::toNativeSeparators(cle));
            },
            [](QWidget *w) { qobject_cast<QMessageBox *>(w)->button(QMessageBox::No)->click(); });
        EXPECT_FALSE(form.callbackHote());
        EXPECT_TRUE(non.vue());
    }
    EXPECT_EQ(testsupport::lireOctets(cible), QByteArray("ancienne copie"));
    // The result is checked on top of the returned false: the dialog has not been accepted, so she
    // can choose another folder and try again.
    EXPECT_NE(form.result(), QDialog::Accepted);
    {
        ReponseMessage oui(QMessageBox::Yes);
        // Two questions are answered « Oui » in this run. The second one is recognised by its
        // text, as is the closing message below.
        testsupport::ModaleAttendue remplacer(
            [](QWidget *w) {
                auto *b = qobject_cast<QMessageBox *>(w);
                return b && b->text().contains(QStringLiteral("existe déjà"));
            },
            [](QWidget *w) { qobject_cast<QMessageBox *>(w)->button(QMessageBox::Yes)->click(); });
        testsupport::ModaleAttendue fini(
            [](QWidget *w) {
                auto *b = qobject_cast<QMessageBox *>(w);
                return b && b->text().startsWith(QStringLiteral("Votre fichier de données a été copié"));
            },
            [](QWidget *w) { qobject_cast<QMessageBox *>(w)->accept(); });
        EXPECT_TRUE(form.callbackHote());
        EXPECT_TRUE(fini.vue());
    }
    // The open data were saved first, then copied.
    EXPECT_EQ(testsupport::lireOctets(cible), testsupport::lireOctets(renvoieNomFichierDonnees(FEmplacements)));
    // One folder in all: the refused attempt before must not have opened it.
    EXPECT_EQ(ouverts, QStringList{cle});
    EXPECT_EQ(lues.parametresApplication().autres()->repertoireDestinationCopie(), cle);
}

// A link to nothing at the copy's name, a colleague's in a folder her group shares: the question
// names the link and its owner, and the copy never lands at its target, whatever she answers;
// « Oui » replaces the link itself.
TEST_F(EcransDonnees, CopierSurUnLienVersRien)
{
    const QString cle = FDossier.chemin(QStringLiteral("cle"));
    const QString siens = FDossier.chemin(QStringLiteral("siens"));
    ASSERT_TRUE(QDir().mkpath(cle) && QDir().mkpath(siens));
    const QString lien = QDir(cle).filePath(QStringLiteral("NE_SURTOUT_PAS_EFFACER.hrxdonnees"));
    const QString cible = QDir(siens).filePath(QStringLiteral("recupere.hrxdonnees"));
    // The target is never created, so the link points to nothing. A test for existence that
    // follows links would see no file here, although the name is taken.
    ASSERT_TRUE(QFile::link(cible, lien));
    // The test goes on even if the link cannot be given away: the expected wording is then the one
    // for her own link, chosen below.
    const bool collegue = testsupport::donneAUnCollegue(lien);
    if (!collegue)
        testsupport::preparationRefusee("the link given to a colleague");
    const QString question =
        QStringLiteral(
            "Le nom «\u00A0NE_SURTOUT_PAS_EFFACER.hrxdonnees\u00A0» existe déjà dans le dossier "
            "«\u00A0%1\u00A0»\u00A0: c'est %2, vers «\u00A0%3\u00A0», qui n'existe pas.\n\nVoulez-vous le remplacer "
            "par votre fichier de données actuel\u00A0? Le lien lui-même sera remplacé, jamais ce vers quoi il pointe.")
            .arg(QDir::toNativeSeparators(cle),
                 collegue ? QStringLiteral("un lien symbolique d'un autre compte que le vôtre (%1)")
                                .arg(testsupport::nomAutreUtilisateur())
                          : QStringLiteral("un de vos liens symboliques"),
                 QDir::toNativeSeparators(cible));
    TEtapesLectureDonnees etapes;
    TDonneesProgramme lues(renvoieNomFichierDonnees(FEmplacements), DEMARRAGE, etapes, TActionDemarrage::sans,
                           TActionChargementDonnees::sans);
    TFormCopierFichierDeDonnees form(nullptr, lues, FEmplacements, nullptr);
    form.choisitRepertoire = [&](const QString &) { return cle; };
    form.ouvreDossier = [](const QString &) {};
    // « Non » comes first, because « Oui » replaces the link and there would be nothing left to
    // ask about.
    for (const auto reponse : {QMessageBox::No, QMessageBox::Yes})
        testsupport::essaieLigne(reponse == QMessageBox::Yes ? "Oui" : "Non", [&] {
            // Yes to the copy, then the answer to the name taken; the closing message.
            ReponseMessage copier(QMessageBox::Yes);
            QString vue;
            testsupport::ModaleAttendue remplacer(
                [](QWidget *w) {
                    auto *b = qobject_cast<QMessageBox *>(w);
                    return b && b->text().startsWith(QStringLiteral("Le nom "));
                },
                [&](QWidget *w) {
                    auto *b = qobject_cast<QMessageBox *>(w);
                    vue = b->text();
                    // The text is noted before the click, while the box still exists, and compared
                    // with the expected question after the call.
                    b->button(reponse)->click();
                });
            testsupport::ModaleAttendue fini(
                [](QWidget *w) {
                    auto *b = qobject_cast<QMessageBox *>(w);
                    return b && b->text().startsWith(QStringLiteral("Votre fichier de données a été copié"));
                },
                [](QWidget *w) { qobject_cast<QMessageBox *>(w)->accept(); });
            EXPECT_EQ(form.callbackHote(), reponse == QMessageBox::Yes);
            EXPECT_EQ(vue, question);
            EXPECT_EQ(fini.vue(), reponse == QMessageBox::Yes);
            // Writing through the link would create its target, so the absence of this file shows
            // that neither answer let the copy follow the link.
            EXPECT_FALSE(QFileInfo::exists(cible)) << "copied to the link's target";
            // After « Non » the link is still there; after « Oui » an ordinary file has taken its
            // name.
            EXPECT_EQ(QFileInfo(lien).isSymLink(), reponse == QMessageBox::No);
        });
    EXPECT_EQ(testsupport::lireOctets(lien), testsupport::lireOctets(renvoieNomFichierDonnees(FEmplacements)));
}

// The copy and recover screens read as paragraphs: no sentence is broken by a forced line
// break, which left a word alone on its line.
TEST_F(EcransDonnees, CopierEtRecupererEnParagraphes)
{
    TFormCopierFichierDeDonnees copier(nullptr, FDonnees, FEmplacements, nullptr);
    TFormRecupererFichierDeDonnees recuperer(nullptr, FDonnees, FEmplacements, TModesFonctionnement::tmfNormal, nullptr);
    // Each sentence is searched in the plain text, where a forced break would stand as a line end
    // inside it and make the search fail.
    const std::vector<std::pair<QWidget *, QStringList>> cas{
        {&copier,
         {QStringLiteral("copier votre fichier de données vers un autre répertoire ou vers un autre support."),
          QStringLiteral("actuellement utilisé mais d'en faire juste une copie ailleurs.")}},
        {&recuperer, {QStringLiteral("un fichier de données pour remplacer celui actuellement utilisé.")}},
    };
    for (const auto &[dialogue, phrases] : cas) {
        const QString texte = dialogue->findChild<QTextEdit *>(QStringLiteral("pnlDescription"))->toPlainText();
        for (const QString &phrase : phrases)
            EXPECT_TRUE(texte.contains(phrase)) << texte.toStdString();
    }
}

TEST_F(EcransDonnees, HistoriqueStatutFiltreEtTeinte)
{
    TParametresApplicationAutres &autres = *FDonnees.parametresApplication().autres();
    autres.setNombreMaximumActionsCollectees(10);
    autres.setCollecterActions(false);
    // The collector itself is switched on with room for 100 actions, while the settings say 10 and
    // suspended. All 25 actions are therefore kept, and the limit seen in the screen comes from
    // the settings.
    FDonnees.actionsCollector().miseAJourParametresCollecte(true, 100);
    // Twenty-five actions, r1 to r24 and then "Été" as the newest, so that the filter has one
    // accented text to find.
    for (int i = 1; i <= 25; ++i)
        FDonnees.actionsCollector().collectActionPublique(
            TActionDisponible::taModeColorationBarrettes,
            i == 25 ? QStringLiteral("Été") : QStringLiteral("r%1").arg(i), true);
    TFormHistoriqueActions form(nullptr, FDonnees, nullptr);
    EXPECT_EQ(form.lblStatus()->text(), QStringLiteral("10 actions sont collectées au maximum (collecte suspendue)"));
    // Only the ten newest are shown, r16 to r24 and "Été", numbered from the oldest shown: the
    // first row is n° 10 and the last n° 1.
    ASSERT_EQ(form.grille()->rowCount(), 10);
    EXPECT_EQ(form.grille()->item(0, 0)->text(), QStringLiteral("n° 10"));
    EXPECT_EQ(form.grille()->item(9, 0)->text(), QStringLiteral("n° 1"));
    EXPECT_EQ(form.grille()->item(0, 6)->text(), QStringLiteral("Été"));
    // The filter drops the blanks around the text and ignores capitals and accents: "  ete " finds
    // "Été".
    form.edtFiltre()->setText(QStringLiteral("  ete "));
    ASSERT_EQ(form.grille()->rowCount(), 1);
    // The numbers follow the rows on display: the action that was n° 10 becomes n° 1 when it is
    // alone.
    EXPECT_EQ(form.grille()->item(0, 0)->text(), QStringLiteral("n° 1"));
    // Blanks alone count as no filter, so the ten rows come back.
    form.edtFiltre()->setText(QStringLiteral("   "));
    EXPECT_EQ(form.grille()->rowCount(), 10);
}

TEST(EcranConseils, ApresLeDernierLePremierEtLaCaseCoupeLeReglage)
{
    testsupport::initialiseApparenceProgramme();
    TParametresApplicationDemarrage p;
    // Tips are numbered from 0 here, so 21 is the last of the 22. Asking for the next one goes
    // round to 0, shown to the user as n°1.
    p.setNumeroDernierConseilAffiche(21);
    {
        TFormConseilsDeDemarrage form(nullptr, p, TCaseNePlusAfficher::affichee, TConseilAffiche::suivant, nullptr);
        EXPECT_EQ(form.numeroConseilAffiche(), 0);
        EXPECT_TRUE(form.pnlConseils()->toPlainText().contains(QStringLiteral("Conseil ou astuce n°1 sur 22")));
        EXPECT_FALSE(form.btnPremier()->isEnabled());
        EXPECT_FALSE(form.btnPrecedent()->isEnabled());
        EXPECT_TRUE(form.btnSuivant()->isEnabled());
        form.btnDernier()->click();
        EXPECT_EQ(form.numeroConseilAffiche(), 21);
        EXPECT_FALSE(form.btnSuivant()->isEnabled());
        // One step back from tip 21 leaves tip 20 on display, the number that is expected in the
        // settings after closing.
        form.btnPrecedent()->click();
        form.cbNePlusAfficher()->setChecked(true);
        // Closing by reject still records both the box and the tip: this screen has nothing to
        // cancel.
        form.reject();
    }
    EXPECT_FALSE(p.afficherConseils());
    EXPECT_EQ(p.numeroDernierConseilAffiche(), 20);
    {
        // From the menu: the same tip, no box, the setting left alone.
        TFormConseilsDeDemarrage form(nullptr, p, TCaseNePlusAfficher::masquee, TConseilAffiche::dernier, nullptr);
        EXPECT_EQ(form.numeroConseilAffiche(), 20);
        // isHidden and not isVisible: the form is never shown in this test, so isVisible would be
        // false for the box even without being hidden.
        EXPECT_TRUE(form.cbNePlusAfficher()->isHidden());
        form.reject();
    }
    EXPECT_FALSE(p.afficherConseils());
}

TEST(EcranMotDePasse, SeulLeMotDePasseExactValide)
{
    testsupport::initialiseApparenceProgramme();
    // The hash runs a single iteration while this object lives; the test checks many entries and
    // does not need the usual cost.
    const TIterationsEmpreinteFixees rapide(1);
    const TUtilisateur u(QStringLiteral("Camille Martin"), QStringLiteral("Secret"), true);
    TFormSaisieMotDePasseDemarrage form(
        nullptr, [&u](const QString &s) { return u.verifieMotDePasse(s); }, nullptr);
    EXPECT_EQ(form.edtMotDePasse()->echoMode(), QLineEdit::Password);
    EXPECT_EQ(form.edtMotDePasse()->maxLength(), 20);
    // The wrong entries are close to the right one: a blank before or after, another case. The
    // entry is compared as typed, neither trimmed nor folded.
    const std::pair<const char *, bool> cas[] = {{"", false},        {"Secret ", false}, {"secret", false},
                                                 {" Secret", false}, {"SECRET", false},  {"Secret", true}};
    for (const auto &[saisie, valide] : cas) {
        form.edtMotDePasse()->setText(QString::fromUtf8(saisie));
        // Nothing enabled before the check has run.
        EXPECT_FALSE(form.helper()->boutonValider()->isEnabled());
        // The check is started by hand, so the test does not wait for the screen to run it.
        form.gererGUI();
        EXPECT_EQ(form.helper()->boutonValider()->isEnabled(), valide) << saisie;
    }
}

TEST(EcranMotDePasse, SansMotDePasseValideAussitot)
{
    testsupport::initialiseApparenceProgramme();
    const TUtilisateur u(QStringLiteral("Camille Martin"), QString(), true);
    // The check given to the screen accepts an empty entry only when the user has no password;
    // otherwise it asks the stored one.
    TFormSaisieMotDePasseDemarrage form(
        nullptr, [&u](const QString &s) { return u.motDePasseDefini() ? u.verifieMotDePasse(s) : s.isEmpty(); },
        nullptr);
    // Enabled without a call to gererGUI: the screen makes a first check of the empty entry when
    // it is built.
    EXPECT_TRUE(form.helper()->boutonValider()->isEnabled());
}

TEST(EcranMotDePasse, NouveauMotDePasseSansBlancsEtJamaisAffiche)
{
    testsupport::initialiseApparenceProgramme();
    const TIterationsEmpreinteFixees rapide(1);
    TUtilisateur u(QStringLiteral("Camille Martin"), QStringLiteral("ancien"), true);
    TFormCreerModifierMotDePasse form(nullptr, u, nullptr);
    EXPECT_TRUE(form.edtMotDePasseActuel()->text().isEmpty());
    EXPECT_EQ(form.edtMotDePasseActuel()->echoMode(), QLineEdit::Password);
    EXPECT_FALSE(form.helper()->boutonValider()->isEnabled());
    form.edtMotDePasseActuel()->setText(QStringLiteral("ancien"));
    // The current password is right, but four blanks are no new password, so the button stays
    // disabled.
    form.edtNouveauMotDePasse()->setText(QStringLiteral("    "));
    EXPECT_FALSE(form.helper()->boutonValider()->isEnabled());
    form.edtNouveauMotDePasse()->setText(QStringLiteral("  abc  "));
    EXPECT_TRUE(form.helper()->boutonValider()->isEnabled());
    form.applique();
    // The blanks around the new password are removed before it is stored: "  abc  " becomes "abc",
    // and the entry with its blanks no longer matches.
    EXPECT_TRUE(u.verifieMotDePasse(QStringLiteral("abc")));
    EXPECT_FALSE(u.verifieMotDePasse(QStringLiteral("  abc  ")));
    // What is stored must not contain the password in clear.
    EXPECT_FALSE(u.motDePasseEnregistre().contains(QStringLiteral("abc")));
}

TEST(AlerteResolution, EcranTropPetitUneFoisMisALEchelle)
{
    testsupport::initialiseApparenceProgramme();
    // A laptop at 125 % (1280 x 720 in reality) is below the smallest screen the program fits;
    // a 1366 x 768 screen and a 2560 x 1440 one at 150 % (1706 x 960) are not.
    const std::vector<zk::TMoniteur> moniteurs{zk::TMoniteur(1, 1600, 900, 120, true),
                                               zk::TMoniteur(2, 1366, 768, 96, false),
                                               zk::TMoniteur(3, 2560, 1440, 144, false)};
    {
        testsupport::DialogueAttendu alerte(QStringLiteral("AlerteResolutionEcran"), [](QWidget *w) {
            auto *d = qobject_cast<QDialog *>(w);
            EXPECT_TRUE(d->windowTitle().contains(QStringLiteral("Utilisation de \"Horaxis\"")));
            const QString texte = d->findChild<QTextEdit *>(QStringLiteral("pnlDescription"))->toPlainText();
            EXPECT_TRUE(texte.contains(QStringLiteral("de 1366 x 768 pixels."))) << texte.toStdString();
            EXPECT_TRUE(texte.contains(QStringLiteral("1280 x 720 pixels (1600 x 900 avec une mise à l'échelle de 125%)")))
                << texte.toStdString();
            enregistre(*d, QStringLiteral("alerte_resolution_demarrage.png"));
            d->accept();
        });
        // The last argument is the number of the screen to judge. Screen 1 has 120 dots per inch
        // against the usual 96, a factor of 1.25: 1600 x 900 becomes 1280 x 720, below 1366 x 768.
        EXPECT_TRUE(afficheAlerteResolutionEcran(nullptr, moniteurs, 1));
        EXPECT_TRUE(alerte.vue());
    }
    // Screen 2 is exactly at the limit and passes: the alert is for screens below it. Screen 3 has
    // a factor of 1.5 and keeps 1706 x 960.
    EXPECT_FALSE(afficheAlerteResolutionEcran(nullptr, moniteurs, 2));
    EXPECT_FALSE(afficheAlerteResolutionEcran(nullptr, moniteurs, 3));
    // No screen has the number 4; an unknown number gives no alert.
    EXPECT_FALSE(afficheAlerteResolutionEcran(nullptr, moniteurs, 4));
}

TEST(MiseAJourProgramme, UneVersionDouteuseNEstJamaisProposee)
{
    testsupport::initialiseApparenceProgramme();
    TParametresApplicationDemarrage p;
    QWidget fenetre;
    TMiseAJourProgramme maj(&fenetre, &p, nullptr);
    // Says that no modal box is open, so the offer is not held back for that reason.
    maj.boiteModaleOuverte = [] { return false; };
    int offres = 0;
    int telechargements = 0;
    // Replaces the box that offers the download: it accepts the offer and unticks the check at
    // start-up through the reference, the value that must end up in the settings.
    maj.demandeTelechargement = [&](const zk::TVersionINF &, bool &aVerifier) {
        ++offres;
        aVerifier = false;
        return true;
    };
    maj.telecharge = [&](const zk::TVersionINF &, const QString &) {
        ++telechargements;
        return true;
    };
    zk::TVersionINF v;
    v.majeure = 2;
    // The first version has a path in its file name. It is dropped before the offer, so the user
    // is not even asked.
    v.fichier = QStringLiteral("../Horaxis.deb");
    v.url = QStringLiteral("https://www.horaxis.fr/download/Horaxis.deb");
    maj.proposerTelechargementNouvelleVersion(v);
    EXPECT_EQ(offres, 0);
    v.fichier = QStringLiteral("Horaxis.deb");
    maj.proposerTelechargementNouvelleVersion(v);
    // The same version with a plain file name is offered once and then downloaded once, which
    // shows that the name alone made the difference.
    EXPECT_EQ(offres, 1);
    EXPECT_EQ(telechargements, 1);
    // The offer's box wrote the start-up setting back.
    EXPECT_FALSE(p.verifierNouvelleVersion());
}

// Offline, the check from the menu says so calmly in French: no error box naming a routine.
TEST(MiseAJourProgramme, HorsLigneUnMessageCalme)
{
    testsupport::initialiseApparenceProgramme();
    TParametresApplicationDemarrage p;
    QWidget fenetre;
    TMiseAJourProgramme maj(&fenetre, &p, nullptr);
    maj.boiteModaleOuverte = [] { return false; };
    // Replaces the network request by a failure, with an error that carries a routine's name. The
    // test then looks for what the user is shown of it.
    maj.verificateur().setRequete([](const QString &, zk::TVersionINF &, zk::TErreur &aErreur) {
        aErreur.fixe(zk::TCodesErreur::tceTimeoutServeur, QStringLiteral("__envoieRequeteReseau"),
                     QString::fromUtf8(zk::MESSAGE_SERVEUR_MUET), zk::messageEchecReseau(6, 0));
        return false;
    });
    QStringList informations;
    int erreurs = 0;
    maj.afficheInformation = [&](const QString &aTexte) { informations << aTexte; };
    maj.afficheErreur = [&](const zk::TErreur &) { ++erreurs; };
    ASSERT_TRUE(maj.verifierDepuisMenu());
    // The check ends later than the call that starts it, so events are run by steps of 10 ms until
    // it is over, for 10 seconds at the least before giving up.
    for (int i = 0; i < 1000 && maj.verificationEnCours(); ++i)
        QTest::qWait(10);
    ASSERT_FALSE(maj.verificationEnCours());
    EXPECT_EQ(erreurs, 0);
    // The size is asserted first because front needs a non-empty list. The failure goes to the
    // information box and not to the error one, whose count stays at 0.
    ASSERT_EQ(informations.size(), 1);
    EXPECT_EQ(informations.front(),
              QString::fromUtf8("Impossible de joindre le service de mise à jour.\n\nLe serveur est "
                                "introuvable\u00A0: vérifiez votre connexion à Internet."));
    // The routine's name given with the failure starts with two underscores, so finding none shows
    // that it did not reach the text.
    EXPECT_FALSE(informations.front().contains(QStringLiteral("__"))) << informations.front().toStdString();
}

TEST(VoirFichierINF, LesNotesRemplacentLeTexteSeulementPourUnFichierDeVersion)
{
    testsupport::initialiseApparenceProgramme();
    const QString inf = QStringLiteral("majeure=1\nmineure=1\npatch=0\nfichier=Horaxis-1.1.0.deb\n"
                                       "url=https://www.horaxis.fr/download/Horaxis-1.1.0.deb\n"
                                       "releasenotes=https://www.horaxis.fr/download/notes.txt\n");
    zk::TFormVoirFichierINF form(nullptr, QStringLiteral("Horaxis"), inf,
                                 QStringLiteral("https://www.horaxis.fr/download/version.release.inf"));
    QStringList demandes;
    QString reponse = QStringLiteral("- <b>Nouveautés</b>");
    // Replaces the download: it notes the address asked for and hands over reponse, an empty one
    // standing for a failure. As reponse is captured by reference, the test can switch to the
    // failing case later.
    form.recuperation = [&](const QString &aURL, zk::TErreur &, QString &aTexte) {
        demandes << aURL;
        aTexte = reponse;
        return !reponse.isEmpty();
    };
    int erreurs = 0;
    form.afficheErreur = [&](const zk::TErreur &) { ++erreurs; };
    EXPECT_TRUE(form.fichierINF()->isReadOnly());
    form.voirReleaseNotes();
    EXPECT_EQ(demandes, QStringList{QStringLiteral("https://www.horaxis.fr/download/notes.txt")});
    // Shown as plain text, never as HTML.
    EXPECT_EQ(form.fichierINF()->toPlainText(), QStringLiteral("- <b>Nouveautés</b>"));
    // The notes are no version file: nothing happens.
    form.voirReleaseNotes();
    // Still one request: the window now holds the notes, which have no address to follow, and the
    // second call stops there.
    EXPECT_EQ(demandes.size(), 1);
    // The version file is put back in the window so that the notes can be asked for again, this
    // time with a download that fails.
    form.fichierINF()->setPlainText(inf);
    reponse.clear();
    form.voirReleaseNotes();
    EXPECT_EQ(erreurs, 1);
    // After a failure the window keeps the version file: the text is replaced only once the notes
    // have arrived.
    EXPECT_EQ(form.fichierINF()->toPlainText(), inf);
}

// Texts the user reads as the program writes them: the name of the ministry with its capital
// accent, the Aide menu's about item whole, the technical information's screen resolution.
TEST(LibellesAffiches, EducationNationaleAvecSonAccent)
{
    testsupport::initialiseApparenceProgramme();
    TFrameRecuperationEffectueeCalendrierScolaire cadre(nullptr, 2025);
    const auto *panneau = cadre.findChild<zk::THtPanel *>(QStringLiteral("pnlDescription"));
    ASSERT_NE(panneau, nullptr);
    const QString texte = panneau->toPlainText();
    EXPECT_TRUE(texte.contains(QStringLiteral("l'Éducation nationale"))) << texte.toStdString();
    // The tips are taken as text from the function that makes them, with no image for any of them,
    // and joined so that one search covers them all.
    const QString conseils = textesConseils([](TImageConseil) { return QString(); }).join(u' ');
    EXPECT_TRUE(conseils.contains(QStringLiteral("l'Éducation nationale")));
    // Looks for the word without its accent anywhere in the tips, which the check before would not
    // notice if both spellings were present.
    EXPECT_FALSE(conseils.contains(QStringLiteral("Education")));
}

TEST(LibellesAffiches, MenuAideAProposDeHoraxis)
{
    testsupport::initialiseApparenceProgramme();
    const testsupport::DossierTemporaire dossier;
    const QString donnees = testsupport::dossierDonneesFactice(dossier.racine());
    auto f = testsupport::lanceFenetrePrincipale(testsupport::argumentsProgramme(donnees));
    // The start-up save is waited for, so that it is finished before the window and the temporary
    // folder go away.
    f->fermeture().attendSauvegardeDemarrage();
    const auto *item = f->findChild<QAction *>(QStringLiteral("menuItemAPropos"));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), QStringLiteral("À propos de Horaxis"));
}

// The technical information as its opener shows it on this machine: every resolution row has
// its value.
TEST(LibellesAffiches, ResolutionDansLesInformationsTechniques)
{
    testsupport::initialiseApparenceProgramme();
    const testsupport::DossierTemporaire dossier;
    const TEmplacementsFichiers emplacements(dossier.racine());
    QStringList resolutions;
    {
        testsupport::DialogueAttendu dialogue(QStringLiteral("Ecran43InformationsTechniques"), [&](QWidget *w) {
            const auto *grille = w->findChild<QTableWidget *>(QStringLiteral("grille"));
            // The null test is part of the loop's condition: without the grid nothing is
            // collected, the dialog is still closed, and the failure shows in the check on the
            // empty list below.
            for (int r = 0; grille != nullptr && r < grille->rowCount(); ++r)
                if (grille->item(r, 1)->text().startsWith(QStringLiteral("Résolution de l'écran")))
                    resolutions << grille->item(r, 2)->text();
            qobject_cast<QDialog *>(w)->accept();
        });
        afficheEcran43InformationsTechniques(nullptr, nullptr, emplacements, nullptr);
        ASSERT_TRUE(dialogue.vue());
    }
    // Without this check, a grid that had lost its resolution rows would pass, since the loop
    // below would have nothing to test.
    ASSERT_FALSE(resolutions.isEmpty());
    // The pattern is tied to the start of the text only: what follows the percentage is free.
    const QRegularExpression valeur(QStringLiteral("^\\d+ x \\d+ \\(à \\d+ PPI, soit une mise à l'échelle de \\d+%"));
    for (const QString &r : std::as_const(resolutions))
        EXPECT_TRUE(valeur.match(r).hasMatch()) << r.toStdString();
}

// The confirmation says where the current file is kept and, only when the session holds changes
// not saved yet, that they will be lost: the kept copy is the file on disk, not the session.
TEST_F(EcransDonnees, RestaurerConfirmeAvecEtSansModificationsNonEnregistrees)
{
    TDonneesProgramme autre(DEMARRAGE + 3);
    sauveDans(autre, sauvegarde(0));
    const QString perte = QStringLiteral("Les modifications faites depuis le dernier enregistrement seront perdues.");
    const QString conserve = QStringLiteral("Votre fichier de données actuel sera d'abord conservé, tel quel, dans le "
                                            "fichier \"");
    // The same backup is proposed twice, and only the flag for unsaved changes differs, so a
    // difference between the two questions comes from it.
    for (const auto modifications : {TModificationsNonEnregistrees::sans, TModificationsNonEnregistrees::avec})
        testsupport::essaieLigne(
            modifications == TModificationsNonEnregistrees::avec ? "unsaved changes" : "no unsaved change", [&] {
                const bool avec = modifications == TModificationsNonEnregistrees::avec;
                const QString question = questionRestaurationRefusee(modifications);
                ASSERT_FALSE(question.isEmpty());
                EXPECT_TRUE(
                    question.startsWith(QStringLiteral("Voulez-vous vraiment remplacer le fichier de données actuel")))
                    << question.toStdString();
                EXPECT_TRUE(question.contains(conserve)) << question.toStdString();
                // The warning must close the question right after the kept file's path, whose
                // closing quote, full stop and blank are part of the text compared.
                EXPECT_EQ(question.endsWith(QStringLiteral("\". ") + perte), avec) << question.toStdString();
                EXPECT_EQ(question.contains(perte), avec) << question.toStdString();
                // Refused: nothing replaced.
                EXPECT_EQ(testsupport::lireOctets(renvoieNomFichierDonnees(FEmplacements)), FOctetsInitiaux);
            });
    // Without a kept copy, the warning is a paragraph of its own.
    const QDateTime date(QDate(2024, 1, 1), QTime(8, 0));
    // Called directly with an empty path for the kept copy. There is then no sentence about it to
    // follow, and the warning comes after an empty line.
    EXPECT_TRUE(questionRestauration(date, QString(), TModificationsNonEnregistrees::avec).endsWith(QStringLiteral("redémarrer.\n\n") + perte));
    EXPECT_TRUE(questionRestauration(date, QString(), TModificationsNonEnregistrees::sans).endsWith(QStringLiteral("redémarrer.")));
}

// A data file written after the backup chosen: the question says that it is newer, when it was
// written and where it is kept first; « Non » is its default. An older data file gets no such word.
TEST_F(EcransDonnees, RestaurerDitQuandLeFichierDeDonneesEstPlusRecent)
{
    TDonneesProgramme autre(DEMARRAGE + 3);
    sauveDans(autre, sauvegarde(0));
    const QString donnees = renvoieNomFichierDonnees(FEmplacements);
    // The backup's time is read from the disk and serves as the reference; the data file is then
    // dated one hour after it, or one hour before.
    const QDateTime ecritureSauvegarde = QFileInfo(sauvegarde(0)).lastModified();
    for (const int decalage : {3600, -3600})
        testsupport::essaieLigne(decalage > 0 ? "plus récent" : "plus ancien", [&] {
            const QDateTime ecriture = ecritureSauvegarde.addSecs(decalage);
            {
                QFile f(donnees);
                ASSERT_TRUE(f.open(QIODevice::ReadWrite));
                ASSERT_TRUE(f.setFileTime(ecriture, QFileDevice::FileModificationTime));
            }
            // Starts as false, so the check below fails if the question never came up.
            bool nonParDefaut = false;
            const QString question = questionRestaurationRefusee(TModificationsNonEnregistrees::sans, &nonParDefaut);
            ASSERT_FALSE(question.isEmpty());
            const QString plusRecent =
                QStringLiteral("Votre fichier de données actuel, enregistré le %1, est plus récent que cette sauvegarde.")
                    .arg(formateDateHeureApercu(ecriture));
            // The sentence carries the date given to the data file just above, so a question
            // showing the backup's date instead would fail.
            EXPECT_EQ(question.contains(plusRecent), decalage > 0) << question.toStdString();
            EXPECT_TRUE(question.contains(QStringLiteral("sera d'abord conservé, tel quel, dans le fichier \"%1")
                                              .arg(renvoieRepertoireSauvegarde(FEmplacements))))
                << question.toStdString();
            // Checked in both turns: « Non » is the default even when the data file is the older
            // of the two.
            EXPECT_TRUE(nonParDefaut);
            EXPECT_EQ(testsupport::lireOctets(donnees), FOctetsInitiaux);
        });
}

// A preview value cut by its column (a long planning title, the backup's file name) shows
// whole in its tooltip; a value shown whole has none.
TEST_F(EcransDonnees, RestaurerApercuDonneLaValeurCoupeeEnInfobulle)
{
    TDonneesProgramme autre(DEMARRAGE + 3);
    sauveDans(autre, sauvegarde(0));
    TFormRestaurerFichierDonneesSauvegarde form(nullptr, FEmplacements, nullptr);
    form.resize(1291, 700);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.grille()->setCurrentCell(0, 1);
    QTableWidget &apercu = *form.grilleActions();
    ASSERT_GT(apercu.rowCount(), 5);
    enregistre(form, QStringLiteral("restaurer_apercu.png"));
    // The value column made narrow enough to cut the longest values, not the short ones.
    apercu.horizontalHeader()->setStretchLastSection(false);
    // The last column is no longer stretched, or it would take up the free width again and this
    // setting would have no effect.
    apercu.setColumnWidth(3, 120);
    auto *delegue = qobject_cast<widgets::TDelegueTexteCoupe *>(apercu.itemDelegate());
    ASSERT_NE(delegue, nullptr);
    const QTableWidgetItem *premiereCoupee = nullptr;
    int entieres = 0;
    for (int ligne = 0; ligne < apercu.rowCount(); ++ligne) {
        const QTableWidgetItem *valeur = apercu.item(ligne, 3);
        // Rows without a value are passed over, and so are those whose cell covers several
        // columns, for which the width of the column says nothing.
        if (!valeur || valeur->text().isEmpty() || apercu.columnSpan(ligne, 2) > 1)
            continue;
        // The delegate is asked as the view would ask it: the option carries the widget, its font
        // and the cell's rectangle, from which it can tell whether the text fits.
        QStyleOptionViewItem option;
        option.initFrom(apercu.viewport());
        option.widget = &apercu;
        option.rect = apercu.visualItemRect(valeur);
        const int largeur = apercu.fontMetrics().horizontalAdvance(valeur->text());
        const QString infobulle = delegue->infobulle(option, apercu.indexFromItem(valeur));
        // Clear of the cell's margins either way.
        if (largeur > option.rect.width()) {
            EXPECT_EQ(infobulle, valeur->text()) << ligne;
            // Keeps the first cut value only; it is the one used below for the real tooltip event.
            premiereCoupee = premiereCoupee ? premiereCoupee : valeur;
        } else if (largeur < option.rect.width() - 12) {
            // Counts only the texts at least 12 pixels narrower than their cell. Those in between
            // are neither cut nor whole for certain and are not judged.
            ++entieres;
            EXPECT_TRUE(infobulle.isEmpty()) << ligne << ": " << infobulle.toStdString();
        }
    }
    // With the check that follows, makes sure that the width chosen gave both kinds: a loop that
    // met only one of them would prove half of the rule.
    EXPECT_GT(entieres, 0);
    ASSERT_NE(premiereCoupee, nullptr);
    // The view's own tooltip event, on the cut cell.
    apercu.scrollToItem(premiereCoupee);
    // The cell is first scrolled into view, since its rectangle must lie within the viewport for
    // the event to fall on it.
    const QPoint centre = apercu.visualItemRect(premiereCoupee).center();
    QHelpEvent aide(QEvent::ToolTip, centre, apercu.viewport()->mapToGlobal(centre));
    // The event is sent to the viewport, which receives the mouse's events for the table, so the
    // tooltip goes through the view and its delegate as it does for a user.
    QApplication::sendEvent(apercu.viewport(), &aide);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), premiereCoupee->text());
    // The tooltip belongs to the application and not to the form, so it is hidden before the next
    // test.
    QToolTip::hideText();
}
