// Screenshots of the screens around the data file: restore with its preview, copy,
// recover, the action history, the tips, the start-up password and its change, the about
// box, the technical and developer information, the resolution alert, the new-version offer.
#include "src/classes/ActionsCollector.h"
#include "src/classes/DonneesProgramme.h"
#include "src/classes/copies/AuteurCopie.h"
#include "src/classes/copies/BackupFichierDonnees.h"
#include "src/classes/copies/NotesPersonnelles.h"
#include "src/classes/modele/EmpreinteMotDePasse.h"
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
#include "src/forms/Ecran35InformationsDeveloppement.h"
#include "src/forms/Ecran36APropos.h"
#include "tests/support/CopieNoteeSienne.h"
#include "tests/support/Captures.h"
#include "tests/support/InterfaceTest.h"
#include "tests/support/ReleveSystemeFactice.h"
#include "tests/support/TestSupport.h"

#include "zk/src/ProprietaireASoi.h"
#include "zk/src/classes/TInformationsSysteme.h"
#include "zk/src/gui/FormNouvelleVersionDisponible.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <utility>

#include <sys/stat.h>
#include <unistd.h>

using namespace thrx;

namespace {

// A fixed start time, so that the fixture's data does not follow the day the tests run; two tests
// build a second set from 2 September to get other bytes.
const zk::TDateTime DEMARRAGE = zk::enTDateTime(QDate(2025, 9, 1), QTime(8, 0));

// The device aPeripherique read as a share that shows this account as every file's owner, while it lives.
struct PartageASonCompte
{
    // geteuid() is the account running the tests, hence the one that creates their files. The
    // setting is global, not held by this object, so the guard must outlive each form that judges
    // an owner.
    explicit PartageASonCompte(dev_t aPeripherique) { zk::fixeProprietaireUnique(aPeripherique, ::geteuid()); }
    // Undone without naming a device: count on one guard at a time, not on nested ones.
    ~PartageASonCompte() { zk::oublieProprietairesASoi(); }
    // A copy's destructor would drop the setting while the first guard still needs it.
    PartageASonCompte(const PartageASonCompte &) = delete;
    PartageASonCompte &operator=(const PartageASonCompte &) = delete;
};

// Fixture of the captures: gtest builds a fresh one for each test, so the temporary folder, the
// locations and the journal filled in SetUp are never shared between tests. A test writes the
// files it needs with sauve, builds its form afterwards, brings it to the state wanted, then hands
// it to enregistre with the picture's name.
class CapturesAutourDesDonnees : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Done before the test body, so before any form exists to take its looks.
        testsupport::initialiseApparenceProgramme();
        auto &journal = FDonnees.actionsCollector();
        // Collecting is set up before the three actions below are handed to the journal; they give
        // the history screen its rows.
        journal.miseAJourParametresCollecte(true, 100);
        journal.collectActionPublique(TActionDisponible::taModeColorationBarrettes, QStringLiteral("Mode couleur"),
                                      true);
        // Only a text for the journal: no copy is made to this path here.
        journal.actionCopierFichierDonnees(QStringLiteral("/media/cle"));
        journal.actionOuvrirEcran36AProposDe();
    }
    void sauve(TDonneesProgramme &aDonnees, const QString &aFichier)
    {
        // mkpath also succeeds when the folder is already there, so several files can be saved
        // side by side.
        QDir().mkpath(QFileInfo(aFichier).absolutePath());
        // The options are the same for every file; a caller varies only the data and the path.
        aDonnees.sauve(aFichier, DECALAGE_FICHIER_DONNEES, TActionQuitterProgramme::sans, TActionSauverDonnees::sans,
                       TFichierBinaireActions::sans, DECALAGE_FICHIER_ACTIONS, TEmplacementsFichiers());
    }

    // Her data file written, her backups' folder made; the device of that folder.
    void prepareSauvegardes(const TEmplacementsFichiers &aEmplacements, dev_t &aPeripherique)
    {
        sauve(FDonnees, renvoieNomFichierDonnees(aEmplacements));
        const QString dossier = renvoieRepertoireSauvegarde(aEmplacements);
        // On failure ASSERT_* leaves by a bare return, so this method must return void and gives
        // the device through its last parameter. That return ends this method alone, which is why
        // callers wrap the call in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(QDir().mkpath(dossier));
        struct stat etat
        {};
        // stat needs an existing folder, so it comes after mkpath. encodeName gives the path in
        // the file system's own encoding, and its temporary lives until the call ends.
        ASSERT_EQ(::stat(QFile::encodeName(dossier).constData(), &etat), 0);
        aPeripherique = etat.st_dev;
    }

    // Declared before FEmplacements, whose initialiser asks it for paths: members are built in the
    // order of declaration and destroyed in reverse.
    testsupport::DossierTemporaire FDossier;
    TEmplacementsFichiers FEmplacements{FDossier.chemin(QStringLiteral("donnees")),
                                        FDossier.chemin(QStringLiteral("sauvegardes"))};
    TDonneesProgramme FDonnees{DEMARRAGE};
};

} // namespace

TEST_F(CapturesAutourDesDonnees, RestaurerAvecApercu)
{
    // i from 0 to 4 gives 1 to 5 September at 17:30, five different names; with a repeated stamp
    // one file would replace another.
    for (int i = 0; i < 5; ++i)
        sauve(FDonnees, QDir(renvoieRepertoireSauvegarde(FEmplacements))
                            .filePath(renvoieNomFichierBackup(QDateTime(QDate(2025, 9, 1 + i), QTime(17, 30)))));
    TFormRestaurerFichierDonneesSauvegarde form(nullptr, FEmplacements, nullptr);
    // The preview needs a selected row; the top one is expected to be the latest backup, here 5
    // September.
    form.grille()->setCurrentCell(0, 1);
    enregistre(form, QStringLiteral("ecran04_restaurer.png"));
    const QString illisible = QDir(renvoieRepertoireSauvegarde(FEmplacements))
                                  .filePath(renvoieNomFichierBackup(QDateTime(QDate(2025, 9, 10), QTime(8, 0))));
    // A few bytes of text under a valid backup name, dated 10 September so that it comes above the
    // five good ones.
    testsupport::ecrireOctets(illisible, "abîmé");
    // A new form, since the first was built before this file existed.
    TFormRestaurerFichierDonneesSauvegarde form2(nullptr, FEmplacements, nullptr);
    form2.grille()->setCurrentCell(0, 1);
    enregistre(form2, QStringLiteral("ecran04_restaurer_illisible.png"));
}

// On a share that shows her as every file's owner, her backup rewritten in place by somebody else
// since she wrote it: listed as such, never as hers, its words whole in the list, said again under
// it once selected and in the question before restoring; the backup her notes do not name is
// another account's.
TEST_F(CapturesAutourDesDonnees, RestaurerUneCopieModifiee)
{
    const QString dossier = renvoieRepertoireSauvegarde(FEmplacements);
    dev_t peripherique = 0;
    ASSERT_NO_FATAL_FAILURE(prepareSauvegardes(FEmplacements, peripherique));
    // Needs the device found just above, and is declared before the form so that it is destroyed
    // after it.
    const PartageASonCompte partage(peripherique);
    const QString sienne = QDir(dossier).filePath(renvoieNomFichierBackup(QDateTime(QDate(2025, 9, 2), QTime(17, 30))));
    const QString autre = QDir(dossier).filePath(renvoieNomFichierBackup(QDateTime(QDate(2025, 9, 1), QTime(17, 30))));
    // Her year, made a day later than the fixture's: bytes of their own, fewer.
    TDonneesProgramme siennes{zk::enTDateTime(QDate(2025, 9, 2), QTime(8, 0))};
    sauve(siennes, sienne);
    // Noted while the file still holds what she saved; the rewrite must come later to count as a
    // change. The other backup gets no note, hence its « compte inconnu ».
    testsupport::noteCommeSienne(FEmplacements, sienne);
    sauve(FDonnees, autre);
    const QByteArray octets = testsupport::lireOctets(autre);
    // At least as long, the other backup's bytes cover the whole of hers.
    ASSERT_GE(octets.size(), QFileInfo(sienne).size());
    // What lands in her file is itself a complete backup, so its authorship is in question, not
    // its reading.
    testsupport::reecritSurPlace(sienne, octets);
    TFormRestaurerFichierDonneesSauvegarde form(nullptr, FEmplacements, nullptr);
    // A child of a window not shown answers false to isVisible(), and the widths measured below
    // need a real layout.
    form.show();
    QTableWidget &g = *form.grille();
    form.grille()->setCurrentCell(0, 1);
    QApplication::processEvents();
    // Fatal, because item() returns null for a missing row and the checks below dereference it.
    ASSERT_EQ(g.rowCount(), 2);
    EXPECT_EQ(g.item(0, 0)->text(), sienne);
    // Row, then the words expected in column 3: her rewritten backup is on top, the one without a
    // note below.
    const std::pair<int, QString> comptes[] = {
        {0, QStringLiteral("inconnu (modifiée)")},
        {1, QStringLiteral("compte inconnu")},
    };
    for (const auto &[ligne, mots] : comptes) {
        SCOPED_TRACE(ligne);
        EXPECT_EQ(g.item(ligne, 3)->text(), mots);
        EXPECT_TRUE(g.item(ligne, 3)->font().bold());
    }
    EXPECT_TRUE(g.item(0, 3)->toolTip().contains(QStringLiteral("Sauvegarde modifiée depuis que vous l'avez écrite")))
        << g.item(0, 3)->toolTip().toStdString();
    // Whole in the picture: the column as wide as its words, within the list.
    EXPECT_GE(g.columnWidth(3), static_cast<const QAbstractItemView &>(g).sizeHintForColumn(3));
    // The column's right edge against the visible width: starting at 500 and 200 wide, it would
    // need a viewport of at least 700.
    EXPECT_LE(g.columnViewportPosition(3) + g.columnWidth(3), g.viewport()->width());
    EXPECT_TRUE(form.lblAutreCompte()->isVisible());
    EXPECT_EQ(form.lblAutreCompte()->text(), QStringLiteral("Cette sauvegarde n'est pas l'une des vôtres\u00A0: elle a "
                                                            "été modifiée depuis que vous l'avez écrite."));
    // A changed backup is announced, not refused: restoring it stays possible.
    EXPECT_TRUE(form.btnRestaurer()->isEnabled());
    enregistre(form, QStringLiteral("ecran04_restaurer_modifiee.png"));
    // The question before restoring it says so too.
    const QString question = questionRestauration(QFileInfo(sienne).lastModified(), QString(),
                                                  TModificationsNonEnregistrees::sans, form.auteurSelectionne());
    // The question says « modifié », in the masculine, where the list and the label say « modifiée
    // »: the wordings are distinct and must not be aligned.
    EXPECT_TRUE(question.contains(QStringLiteral(", modifié depuis que vous l'avez écrit\u00A0?")))
        << question.toStdString();
}

// Her backup, in the folder she chose for them, rewritten in place by somebody while her list is
// open: the list named the folder as she named it; once the row is selected, its cell says what the
// text under the list says, never « vous ».
TEST_F(CapturesAutourDesDonnees, RestaurerRejugeLaLigneChoisie)
{
    // This test has its own locations, with spaces in the backups' folder; pass these, not
    // FEmplacements, to every call here.
    const TEmplacementsFichiers emplacements(FDossier.chemin(QStringLiteral("donnees")),
                                             FDossier.chemin(QStringLiteral("Copies du CPE")));
    const QString dossier = renvoieRepertoireSauvegarde(emplacements);
    dev_t peripherique = 0;
    ASSERT_NO_FATAL_FAILURE(prepareSauvegardes(emplacements, peripherique));
    const PartageASonCompte partage(peripherique);
    const QString sienne = QDir(dossier).filePath(renvoieNomFichierBackup(QDateTime(QDate(2025, 9, 2), QTime(17, 30))));
    TDonneesProgramme siennes{zk::enTDateTime(QDate(2025, 9, 2), QTime(8, 0))};
    sauve(siennes, sienne);
    testsupport::noteCommeSienne(emplacements, sienne);
    // Built before the rewrite, unlike in the test above, so that the list first judges the file
    // as hers.
    TFormRestaurerFichierDonneesSauvegarde form(nullptr, emplacements, nullptr);
    form.show();
    QTableWidget &g = *form.grille();
    ASSERT_EQ(g.rowCount(), 1);
    EXPECT_EQ(form.lblNombreFichiers()->text(),
              QStringLiteral("1 seul fichier de sauvegarde trouvé dans le dossier «\u00A0%1\u00A0»").arg(dossier));
    EXPECT_EQ(g.item(0, 3)->text(), QStringLiteral("vous"));
    // Other bytes, as long, in the very file.
    QByteArray octets = testsupport::lireOctets(sienne);
    // Flipping the lowest bit changes the byte whatever it was, 0x41 to 0x40 or 0x40 to 0x41. The
    // length stays the same, so size alone cannot reveal the change.
    octets.back() = static_cast<char>(octets.back() ^ 0x01);
    testsupport::reecritSurPlace(sienne, octets);
    // Selecting the row is what makes the form judge the file again; until then the cell keeps its
    // « vous ».
    g.setCurrentCell(0, 1);
    QApplication::processEvents();
    EXPECT_EQ(form.lblAutreCompte()->text(), QStringLiteral("Cette sauvegarde n'est pas l'une des vôtres\u00A0: elle a "
                                                            "été modifiée depuis que vous l'avez écrite."));
    // Ties the cell to the author the form now holds; the next check pins the exact words.
    EXPECT_EQ(g.item(0, 3)->text(), libelleAuteurCopie(form.auteurSelectionne()));
    EXPECT_EQ(g.item(0, 3)->text(), QStringLiteral("inconnu (modifiée)"));
    EXPECT_TRUE(g.item(0, 3)->font().bold());
    EXPECT_TRUE(g.item(0, 3)->toolTip().contains(QStringLiteral("Sauvegarde modifiée depuis que vous l'avez écrite")))
        << g.item(0, 3)->toolTip().toStdString();
    // Whole in its column, which was made for « vous ».
    EXPECT_GE(g.columnWidth(3), static_cast<const QAbstractItemView &>(g).sizeHintForColumn(3));
    enregistre(form, QStringLiteral("ecran04_restaurer_rejugee.png"));
}

TEST_F(CapturesAutourDesDonnees, CopierEtRecuperer)
{
    // Nothing is saved beforehand in this test: both forms work from the data in memory and the
    // locations.
    TFormCopierFichierDeDonnees copie(nullptr, FDonnees, FEmplacements, nullptr);
    enregistre(copie, QStringLiteral("ecran14_copier.png"));
    TFormRecupererFichierDeDonnees recupere(nullptr, FDonnees, FEmplacements, TModesFonctionnement::tmfNormal, nullptr);
    enregistre(recupere, QStringLiteral("ecran21_recuperer.png"));
}

TEST_F(CapturesAutourDesDonnees, HistoriqueDesActions)
{
    TFormHistoriqueActions form(nullptr, FDonnees, nullptr);
    // Sized before the capture, wide enough for the history's columns.
    form.resize(1400, 500);
    enregistre(form, QStringLiteral("ecran13_historique.png"));
}

TEST_F(CapturesAutourDesDonnees, ConseilsEtMotsDePasse)
{
    TParametresApplicationDemarrage p;
    // Setting the last tip shown makes « suivant » start from a known place, not from an earlier
    // run.
    p.setNumeroDernierConseilAffiche(1);
    TFormConseilsDeDemarrage conseils(nullptr, p, TCaseNePlusAfficher::affichee, TConseilAffiche::suivant, nullptr);
    enregistre(conseils, QStringLiteral("ecran30_conseils.png"));

    // Keep it named and ahead of the user: an unnamed temporary would end at its semicolon, before
    // the password is handled.
    const TIterationsEmpreinteFixees rapide(1);
    TUtilisateur u(QStringLiteral("Camille Martin"), QStringLiteral("Secret"), true);
    // The lambda holds u by reference, so u must outlive the form; declared first, it does.
    TFormSaisieMotDePasseDemarrage saisie(
        nullptr, [&u](const QString &s) { return u.verifieMotDePasse(s); }, nullptr);
    // One letter short of « Secret », so the check refuses it and the picture shows an entry in
    // progress.
    saisie.edtMotDePasse()->setText(QStringLiteral("Secre"));
    // Called by hand so that the controls match the text just set.
    saisie.gererGUI();
    enregistre(saisie, QStringLiteral("ecran26_mot_de_passe.png"));

    TFormCreerModifierMotDePasse change(nullptr, u, nullptr);
    change.edtMotDePasseActuel()->setText(QStringLiteral("Secret"));
    change.edtNouveauMotDePasse()->setText(QStringLiteral("Nouveau"));
    enregistre(change, QStringLiteral("ecran32_modifier_mot_de_passe.png"));
}

TEST_F(CapturesAutourDesDonnees, InformationsEtAlerte)
{
    TFormAProposDe apropos(nullptr, nullptr);
    enregistre(apropos, QStringLiteral("ecran36_a_propos.png"));

    // Invented readings of two screens, so that the picture does not depend on the machine running
    // the tests.
    const zk::TInformationsSysteme systeme(
        1024, testsupport::releveSystemeFactice(
                  {zk::TMoniteur(1, 2560, 1440, 144, true), zk::TMoniteur(2, 1920, 1080, 96, false)}));
    TFormInformationsGrille techniques(nullptr, QStringLiteral("Ecran43InformationsTechniques"),
                                       QStringLiteral("Informations techniques"), QString(),
                                       lignesInformationsTechniques(systeme, FEmplacements), 400);
    enregistre(techniques, QStringLiteral("ecran43_informations_techniques.png"));

    // The factory hands over ownership; the form goes away with this pointer at the end of the
    // test.
    const std::unique_ptr<TFormInformationsGrille> developpement =
        creeFormInformationsDeveloppement(nullptr, FDonnees, FEmplacements, nullptr);
    enregistre(*developpement, QStringLiteral("ecran35_informations_developpement.png"));

    // The start-up's minimum, on a laptop screen scaled to 125 %.
    TFormAlerteResolutionEcran alerte(nullptr, QStringLiteral("Utilisation de \"Horaxis\""),
                                      zk::TMoniteur(1, 1600, 900, 120, true), QStringLiteral("Horaxis"),
                                      LARGEUR_MINIMALE_ECRAN, HAUTEUR_MINIMALE_ECRAN);
    // The 120 given above is 125 % of 96, so 1600 x 900 pixels leave 1280 x 720 once scaled.
    enregistre(alerte, QStringLiteral("alerte_resolution.png"));
}

TEST_F(CapturesAutourDesDonnees, NouvelleVersionProposee)
{
    // Filled by hand, so the offer needs no network; 1.1 is set against the 1.0.0 passed to the
    // form below.
    zk::TVersionINF v;
    v.majeure = 1;
    v.mineure = 1;
    v.fichier = QStringLiteral("Horaxis-1.1.0.deb");
    v.url = QStringLiteral("https://www.horaxis.fr/download/Horaxis-1.1.0.deb");
    // The notes' lines end in \r\n, the last one included, so the form is shown with that kind of
    // text.
    v.releaseNotes = QStringLiteral("- Restauration plus sûre\r\n- Historique filtrable sans accents\r\n");
    zk::TFormNouvelleVersionDisponible form(nullptr,
                                            QStringLiteral("Une nouvelle version de \"Horaxis\" est disponible"), v,
                                            QStringLiteral("1.0.0"), true);
    enregistre(form, QStringLiteral("nouvelle_version.png"));
}
