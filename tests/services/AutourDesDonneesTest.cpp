// The services around the data file: its preview, restore / copy / recover, the action
// history's rows, the tips, the information rows.
#include "src/classes/ActionsCollector.h"
#include "src/classes/ConseilsDemarrage.h"
#include "src/classes/DonneesProgramme.h"
#include "src/classes/HistoriqueActions.h"
#include "src/classes/InformationsProgramme.h"
#include "src/classes/copies/ApercuDonnees.h"
#include "src/classes/copies/BackupFichierDonnees.h"
#include "src/classes/copies/CopieFichierDonnees.h"
#include "src/classes/copies/CopiesGardees.h"
#include "src/classes/modele/ActionAssistant.h"
#include "src/classes/modele/EmpreinteMotDePasse.h"
#include "src/classes/modele/VersionFormat.h"
#include "src/classes/parametres/ParametresApplication.h"
#include "src/classes/parametres/ParametresApplicationAutres.h"
#include "src/classes/readWrite/Utilisateur.h"
#include "src/classes/readWrite/listes/ListeUtilisateurs.h"
#include "tests/support/CopieNoteeSienne.h"
#include "tests/support/PannesFichiers.h"
#include "tests/support/TestSupport.h"

#include "zk/src/Exception.h"
#include "zk/src/ProprietaireASoi.h"
#include "zk/src/classes/TWriteFlowImpl.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>

using namespace thrx;

namespace {

// One fixed start time for the documents built here, so two runs do not differ by the clock. Where
// a test needs a file that is not the usual one, it adds a small number to this value (1, 2, 3 or
// 7) and tells the files apart by their bytes.
const zk::TDateTime DEMARRAGE = zk::enTDateTime(QDate(2025, 9, 1), QTime(8, 0));

// Hidden files are listed too, so a temporary file left behind under a dotted name makes a
// comparison with the expected list fail. Subfolders do not count, the order is by name, and a
// folder that does not exist gives an empty list, the same as an empty one.
QStringList fichiersDe(const QString &aDossier)
{
    return QDir(aDossier).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// Saves with no quit action, no save action and no separate actions file. The preview tests need
// that: with a journal limited to three entries, a save noted in it would push "r1" out, and with
// a limit of one it would replace the private entry under test.
void sauveDans(TDonneesProgramme &aDonnees, const QString &aFichier)
{
    aDonnees.sauve(aFichier, DECALAGE_FICHIER_DONNEES, TActionQuitterProgramme::sans, TActionSauverDonnees::sans,
                   TFichierBinaireActions::sans, DECALAGE_FICHIER_ACTIONS, TEmplacementsFichiers());
}

// The first aNombre top-level items of aDonnees, as the data file starts.
QByteArray premiersElements(const TDonneesProgramme &aDonnees, int aNombre)
{
    // The flow writes into this array, so it is declared first and outlives the flow.
    QByteArray octets;
    // The same offset as in sauveDans(), so that these bytes read like the start of a file really
    // saved. With another offset even the header would be unreadable, and the damaged-file test
    // could no longer tell which step failed.
    zk::TWriteFlowImpl flux(octets, static_cast<quint8>(DECALAGE_FICHIER_DONNEES));
    for (int i = 0; i < aNombre; ++i)
        aDonnees.ecrisElement(i, flux);
    flux.valider();
    return octets;
}

// Returns the value of each row with that label, in row order, and an empty vector when there is
// none. Comparing the whole vector therefore checks how many rows there are as well as what they
// say.
std::vector<QString> valeursDe(const std::vector<TLigneApercu> &aLignes, const QString &aLibelle)
{
    std::vector<QString> v;
    for (const TLigneApercu &l : aLignes)
        if (l.FLibelle == aLibelle)
            v.push_back(l.FValeur);
    return v;
}

// The pointer leads into the caller's vector: it holds only while that vector lives unchanged, so
// call this on a named variable, not on a temporary. Null when no section title contains the text;
// rows of other types are passed over even if their label matches.
const TLigneApercu *sectionContenant(const std::vector<TLigneApercu> &aLignes, const QString &aTexte)
{
    for (const TLigneApercu &l : aLignes)
        if (l.FType == TTypeLigneApercu::tlaSection && l.FLibelle.contains(aTexte))
            return &l;
    return nullptr;
}

// The fuzz seeds of the data file: in the tests' source folder, which the test data's names
// (a folder that need not exist, so its parent is taken by name, not asked of the system);
// run without that environment, in the source tree that holds the build folder.
QString dossierGrainesDonnees()
{
    const QString relatif = QStringLiteral("fuzz/seeds/DonneesProgrammeFuzz");
    const QString donnees = qEnvironmentVariable("HORAXIS_TEST_DATA");
    // The ".." is resolved on the text alone, before the disk is asked. An unset variable would
    // give "/fuzz/seeds/DonneesProgrammeFuzz" here, a folder at the root, which is why the value
    // itself must be non-empty as well.
    if (const QString graines = QDir::cleanPath(donnees + QStringLiteral("/../") + relatif);
        !donnees.isEmpty() && QDir(graines).exists())
        return graines;
    // Climbs from the test program's folder one parent at a time and takes the first that holds
    // the seeds. The root ends the loop and is not looked into.
    for (QDir d(QCoreApplication::applicationDirPath()); !d.isRoot(); d.cdUp())
        if (d.exists(QStringLiteral("tests/") + relatif))
            return d.filePath(QStringLiteral("tests/") + relatif);
    // An empty name means the seeds were not found; the caller asserts on it, so that a missing
    // folder is a failure and not a test that ran on nothing.
    return {};
}

} // namespace

// ------------------------------------------------------------------------------ preview

TEST(ApercuDonnees, TailleEnKilooctets)
{
    // The size is the whole kilobytes plus one, not a rounding to the nearest: 1023 / 1024 is 0,
    // shown as 1, while 1024 / 1024 is 1, shown as 2, and 10245 / 1024 is 10, shown as 11. An
    // empty file thus reads "1 Ko", not zero.
    const std::pair<qint64, const char *> cas[] = {
        {0, "1 Ko"}, {1023, "1 Ko"}, {1024, "2 Ko"}, {10 * 1024 + 5, "11 Ko"}};
    for (const auto &[octets, attendu] : cas)
        EXPECT_EQ(TApercuDonnees::tailleFormatee(octets), QString::fromUtf8(attendu)) << octets;
}

// Saves a user with a known password, then searches the rows of both audiences for it, in clear
// and as its stored hash. The file has to be readable first, since the rows of an unreadable one
// would hold no password whatever the preview did.
TEST(ApercuDonnees, FichierLisibleSansMontrerLeMotDePasse)
{
    testsupport::DossierTemporaire dossier;
    // Stands before setMotDePasse(), which makes the hash: a single iteration keeps the test
    // quick, and one declared later would come too late for it.
    const TIterationsEmpreinteFixees rapide(1);
    TDonneesProgramme d(DEMARRAGE);
    d.listeUtilisateurs().renvoieUtilisateurActif()->setMotDePasse(QStringLiteral("Secret123"));
    const QString fichier = dossier.chemin(QStringLiteral("NE_SURTOUT_PAS_EFFACER.hrxdonnees"));
    sauveDans(d, fichier);

    const TApercuDonnees apercu(fichier);
    ASSERT_TRUE(apercu.donneesLisibles());
    EXPECT_EQ(apercu.renvoieNomFichier(), QStringLiteral("NE_SURTOUT_PAS_EFFACER.hrxdonnees"));
    EXPECT_EQ(apercu.renvoieTailleFichierFormatee(), TApercuDonnees::tailleFormatee(QFileInfo(fichier).size()));
    for (const bool developpeur : {false, true})
        testsupport::essaieLigne(developpeur ? "for a developer" : "for her", [&] {
            const auto lignes = apercu.lignes(developpeur);
            ASSERT_FALSE(lignes.empty());
            EXPECT_EQ(lignes.front().FLibelle, QStringLiteral("Les informations générales sur cette sauvegarde"));
            for (const TLigneApercu &l : lignes) {
                EXPECT_FALSE(l.FValeur.contains(QStringLiteral("Secret123"))) << l.FLibelle.toStdString();
                EXPECT_FALSE(l.FValeur.contains(TEmpreinteMotDePasse::PREFIXE)) << l.FLibelle.toStdString();
            }
            // A developer gets exactly one such row, which says only that a password is set. The
            // ordinary user gets no row at all, so even the existence of a password is not told to
            // her.
            EXPECT_EQ(valeursDe(lignes, QStringLiteral("Mot de passe")),
                      developpeur ? std::vector<QString>{QStringLiteral("défini")} : std::vector<QString>{});
        });
}

// A file cut off by damage after its second item: the preview must have no document to give,
// answer its other calls all the same, and say how far the reading got.
TEST(ApercuDonnees, BlocDesParametresEndommage)
{
    testsupport::DossierTemporaire dossier;
    TDonneesProgramme d(DEMARRAGE);
    const QString fichier = dossier.chemin(QStringLiteral("abime.hrxdonnees"));
    // Header and users, then bytes that are no settings block.
    testsupport::ecrireOctets(fichier, premiersElements(d, 2) + QByteArray(300, 'x'));

    const TApercuDonnees apercu(fichier);
    EXPECT_FALSE(apercu.donneesLisibles());
    // There is no document behind an unreadable file, so callers check donneesLisibles() or this
    // pointer before using it. renvoieDernieresActions() can still be called and gives an empty
    // list.
    EXPECT_EQ(apercu.donnees(), nullptr);
    EXPECT_TRUE(apercu.renvoieDernieresActions(10).empty());
    const auto lignes = apercu.lignes(false);
    // One title row, then one row for each of the ten reading steps, which is why the loop below
    // runs from 1 to 10 and uses its index as the step number.
    ASSERT_EQ(lignes.size(), 11u);
    EXPECT_EQ(lignes[0].FLibelle, QStringLiteral("Ce fichier de données est illisible"));
    for (size_t i = 1; i <= 10; ++i) {
        EXPECT_EQ(lignes[i].FType, TTypeLigneApercu::tlaOuiNon);
        EXPECT_TRUE(lignes[i].FLibelle.startsWith(QStringLiteral("Étape n°%1 - ").arg(i)));
        // Two items were written whole, so steps 1 and 2 say "Oui". The third meets the 'x' bytes
        // and fails, and the steps after it are not reached: 3 to 10 say "Non".
        EXPECT_EQ(lignes[i].FValeur, i <= 2 ? QStringLiteral("Oui") : QStringLiteral("Non")) << i;
    }
}

// A journal holding nothing but a private action must look empty in the preview: no row for it,
// and a title that counts 0, not 1.
TEST(ApercuDonnees, ActionsPriveesSeulement)
{
    testsupport::DossierTemporaire dossier;
    TDonneesProgramme d(DEMARRAGE);
    // A journal of one entry: the private one pushes the others out.
    d.actionsCollector().miseAJourParametresCollecte(true, 1);
    d.actionsCollector().ajouteAction(nullptr, -63, TStatusActionUtilisateur::tsaPrivate, false, QStringLiteral("x"));
    const QString fichier = dossier.chemin(QStringLiteral("prive.hrxdonnees"));
    sauveDans(d, fichier);

    const TApercuDonnees apercu(fichier);
    ASSERT_TRUE(apercu.donneesLisibles());
    EXPECT_TRUE(apercu.renvoieDernieresActions(5000).empty());
    const auto lignes = apercu.lignes(false);
    const TLigneApercu *section = sectionContenant(lignes, QStringLiteral("dernières actions"));
    // Fatal on purpose: the lines below dereference the pointer and compute an index from it.
    ASSERT_NE(section, nullptr);
    EXPECT_EQ(section->FLibelle, QStringLiteral("Les 0 dernières actions effectuées par l'utilisateur"));
    // The pointer minus the start of the vector is the title's index, and one more is the row
    // after it: a title at index 4 gives row 5. The title may be the last row, so the end is
    // tested before the iterator is read.
    const auto suivante = std::next(lignes.begin(), section - lignes.data() + 1);
    EXPECT_TRUE(suivante == lignes.end() || suivante->FType != TTypeLigneApercu::tlaNumerotee);
}

TEST(ApercuDonnees, ActionsLesPlusRecentesDAbordNumeroteesDecroissant)
{
    testsupport::DossierTemporaire dossier;
    TDonneesProgramme d(DEMARRAGE);
    // A limit equal to the number of actions collected below: whatever the journal held before
    // them is pushed out, and the preview can be compared with exactly three rows.
    d.actionsCollector().miseAJourParametresCollecte(true, 3);
    for (int i = 1; i <= 3; ++i)
        d.actionsCollector().collectActionPublique(TActionDisponible::taModeColorationBarrettes,
                                                   QStringLiteral("r%1").arg(i), true);
    const QString fichier = dossier.chemin(QStringLiteral("actions.hrxdonnees"));
    sauveDans(d, fichier);
    const auto lignes = TApercuDonnees(fichier).lignes(false);
    std::vector<std::pair<QString, QString>> numerotees;
    for (const TLigneApercu &l : lignes)
        if (l.FType == TTypeLigneApercu::tlaNumerotee)
            numerotees.emplace_back(l.FNumero, l.FValeur);
    // The newest action comes first and bears the highest number, so the numbers go down to 1 as
    // the rows go back in time.
    const std::vector<std::pair<QString, QString>> attendu{{QStringLiteral("n°3"), QStringLiteral("r3")},
                                                           {QStringLiteral("n°2"), QStringLiteral("r2")},
                                                           {QStringLiteral("n°1"), QStringLiteral("r1")}};
    EXPECT_EQ(numerotees, attendu);
}

TEST(ApercuDonnees, LirePourApercuNeChangePasLeFormatDEcriture)
{
    testsupport::DossierTemporaire dossier;
    TDonneesProgramme d(DEMARRAGE);
    const QString fichier = dossier.chemin(QStringLiteral("courant.hrxdonnees"));
    sauveDans(d, fichier);
    // This setting belongs to the whole process, not to a document, so its value is put back at
    // the end for the tests that follow. The checks in between are EXPECT and not ASSERT: a failed
    // one still lets the last line restore it.
    const bool avant = renvoieMiseAJourSystematiqueDernierFormat();
    fixeMiseAJourSystematiqueDernierFormat(false);
    EXPECT_TRUE(TApercuDonnees(fichier).donneesLisibles());
    EXPECT_FALSE(renvoieMiseAJourSystematiqueDernierFormat());
    fixeMiseAJourSystematiqueDernierFormat(avant);
}

// Bad input of several kinds: no file, a folder in place of a file, no bytes, then the fuzz seeds.
// The first three must be called unreadable; for a seed only the absence of a crash and some rows
// to show are required, since a seed may well be a readable file.
TEST(ApercuDonnees, FichiersAbsentsDossiersEtGrainesDeFuzzJamaisDePlantage)
{
    testsupport::DossierTemporaire dossier;
    EXPECT_FALSE(TApercuDonnees(dossier.chemin(QStringLiteral("absent.hrxdonnees"))).donneesLisibles());
    EXPECT_FALSE(TApercuDonnees(dossier.racine()).donneesLisibles());
    testsupport::ecrireOctets(dossier.chemin(QStringLiteral("vide.hrxdonnees")), QByteArray());
    EXPECT_FALSE(TApercuDonnees(dossier.chemin(QStringLiteral("vide.hrxdonnees"))).donneesLisibles());

    // An empty name would make the iterator below walk the current folder, so the test stops here
    // when the seeds are not found.
    const QString graines = dossierGrainesDonnees();
    ASSERT_FALSE(graines.isEmpty()) << "graines de DonneesProgrammeFuzz introuvables";
    QDirIterator it(graines, QDir::Files);
    int nombre = 0;
    while (it.hasNext()) {
        const QByteArray octets = testsupport::lireOctets(it.next());
        // The seed as a file, and without its first byte (the fuzzer's mode), whole files then.
        for (const QByteArray &contenu : {octets, octets.mid(1)}) {
            const QString fichier = dossier.chemin(QStringLiteral("graine.hrxdonnees"));
            testsupport::ecrireOctets(fichier, contenu);
            const TApercuDonnees apercu(fichier);
            EXPECT_FALSE(apercu.lignes(true).empty());
            EXPECT_FALSE(apercu.lignes(false).empty());
        }
        ++nombre;
    }
    // Without this count, a seeds folder that exists but is empty would pass with nothing tried.
    EXPECT_GT(nombre, 0) << graines.toStdString();
}

// ------------------------------------------------------------------ restore, copy, recover

class CopieDonnees : public ::testing::Test
{
protected:
    // Prepares the folders and saves the open document as the data file. The backups folder is not
    // made here: a test that writes into it directly makes it first, and the others leave that to
    // the code they call.
    void SetUp() override
    {
        ASSERT_TRUE(QDir().mkpath(FDossier.chemin(QStringLiteral("tmp"))));
        // The usual mode of a shared temporary folder, writable by everyone with the sticky bit.
        // It is set by chmod because the mode mkpath() gives depends on the process's umask.
        ASSERT_EQ(::chmod(QFile::encodeName(FDossier.chemin(QStringLiteral("tmp"))).constData(), 01777), 0);
        ASSERT_TRUE(QDir().mkpath(FEmplacements.FRepertoireDonnees));
        sauveDans(FDonnees, donnees());
        // Read back from the disk after the save. It is the reference for two kinds of check: that
        // a refused operation left the data file alone, and that a kept copy holds the file that
        // was replaced.
        FOctetsInitiaux = testsupport::lireOctets(donnees());
    }
    QString donnees() const { return renvoieNomFichierDonnees(FEmplacements); }
    QString sauvegardes() const { return renvoieRepertoireSauvegarde(FEmplacements); }
    // A readable data file, other than the open one, at aChemin.
    QByteArray autreFichierLisible(const QString &aChemin)
    {
        // Another start and an extra action make its bytes differ from those of the open document,
        // so a comparison tells which of the two files is at a name. The parent folder is made if
        // needed, and the bytes returned are those read from the disk.
        TDonneesProgramme autre(DEMARRAGE + 1);
        autre.actionsCollector().collectActionPublique(TActionDisponible::taModeColorationBarrettes,
                                                       QStringLiteral("autre"), true);
        QDir().mkpath(QFileInfo(aChemin).absolutePath());
        sauveDans(autre, aChemin);
        return testsupport::lireOctets(aChemin);
    }

    // Declared first because the members below take their paths from it. Members are destroyed in
    // the reverse order, so the environment variables are put back before the folder they point
    // into goes away.
    testsupport::DossierTemporaire FDossier;
    // The places a copy kept before a restore tries when the data folder refuses it: the test's own.
    testsupport::VariableEnvironnement FEtat{"XDG_STATE_HOME", FDossier.chemin(QStringLiteral("etat"))};
    testsupport::VariableEnvironnement FTemporaire{"TMPDIR", FDossier.chemin(QStringLiteral("tmp"))};
    TEmplacementsFichiers FEmplacements{FDossier.chemin(QStringLiteral("donnees")),
                                        FDossier.chemin(QStringLiteral("sauvegardes"))};
    TDonneesProgramme FDonnees{DEMARRAGE};
    QByteArray FOctetsInitiaux;
};

// Checks which names are listed and in what order. The files hold a single "x", which is no data
// file, and are listed all the same: the list goes by name and leaves their content to the
// restore.
TEST_F(CopieDonnees, CentSauvegardesLaPlusRecenteDAbord)
{
    ASSERT_TRUE(QDir().mkpath(sauvegardes()));
    const QDateTime debut(QDate(2024, 1, 1), QTime(8, 0));
    // Written in a shuffled order: the listing never follows the folder's order.
    std::vector<int> ordre(100);
    // 37 and 100 have no common factor, so i * 37 % 100 takes each value from 0 to 99 once: 0, 37,
    // 74, 11, 48 and so on. Each day is written exactly once, far from date order.
    for (int i = 0; i < 100; ++i)
        ordre[static_cast<size_t>(i)] = (i * 37) % 100;
    for (int i : ordre)
        testsupport::ecrireOctets(QDir(sauvegardes()).filePath(renvoieNomFichierBackup(debut.addDays(i))), "x");
    // Neither another case of the extension nor another file is listed.
    testsupport::ecrireOctets(QDir(sauvegardes()).filePath(QStringLiteral("2099_01_01_autre.HRXDONNEES")), "x");
    // Both strays are dated 2099, later than all the backups: if one were accepted, it would come
    // first and spoil the check of the front as well as the count.
    testsupport::ecrireOctets(QDir(sauvegardes()).filePath(QStringLiteral("2099_01_01.hrxdonnees~")), "x");

    const auto liste = listeSauvegardesRestaurables(FEmplacements);
    ASSERT_EQ(liste.size(), 100u);
    EXPECT_EQ(QFileInfo(liste.front().FChemin).fileName(), renvoieNomFichierBackup(debut.addDays(99)));
    EXPECT_EQ(QFileInfo(liste.back().FChemin).fileName(), renvoieNomFichierBackup(debut));
}

// A restore does two things, and both are checked: the chosen backup's bytes take the data file's
// place, and the file that was there is kept among the backups.
TEST_F(CopieDonnees, RestaurerSauvegardeLeFichierActuelPuisLeRemplace)
{
    const QString sauvegarde =
        QDir(sauvegardes()).filePath(QStringLiteral("2024_01_01_08_00_00_NE_SURTOUT_PAS_EFFACER.hrxdonnees"));
    const QByteArray octets = autreFichierLisible(sauvegarde);
    restaureFichierDonnees(sauvegarde, FEmplacements, TModesFonctionnement::tmfNormal);
    EXPECT_EQ(testsupport::lireOctets(donnees()), octets);
    // The former data file is among the backups now, named as kept before a restore.
    bool trouve = false;
    // The kind read from the name and the bytes must match in the same file. The chosen backup is
    // in this folder too, but its name is that of an ordinary backup, so it cannot satisfy the
    // test.
    for (const QString &nom : QDir(sauvegardes()).entryList(QDir::Files))
        trouve = trouve || (genreCopie(nom) == TGenreCopie::avantRestauration &&
                            testsupport::lireOctets(QDir(sauvegardes()).filePath(nom)) == FOctetsInitiaux);
    EXPECT_TRUE(trouve);
    // Nothing else may remain in the data folder, neither a temporary file nor a second copy,
    // hidden ones included.
    EXPECT_EQ(fichiersDe(FEmplacements.FRepertoireDonnees),
              QStringList{QStringLiteral("NE_SURTOUT_PAS_EFFACER.hrxdonnees")});
}

TEST_F(CopieDonnees, RestaurerLaPlusAncienneDeCentSauvegardes)
{
    // Backing the current file up deletes the oldest backup: the one chosen.
    ASSERT_TRUE(QDir().mkpath(sauvegardes()));
    const QDateTime debut(QDate(2020, 1, 1), QTime(8, 0));
    const QString plusAncienne = QDir(sauvegardes()).filePath(renvoieNomFichierBackup(debut));
    const QByteArray octets = autreFichierLisible(plusAncienne);
    // Starts at 1 because the chosen backup is day 0: with it the folder holds exactly the
    // maximum, and one more backup is enough to start the deletion. The restore passes only if the
    // chosen bytes are still at hand after that.
    for (int i = 1; i < NOMBRE_MAXIMUM_FICHIERS_SAUVEGARDE; ++i)
        testsupport::ecrireOctets(QDir(sauvegardes()).filePath(renvoieNomFichierBackup(debut.addDays(i))), "x");
    restaureFichierDonnees(plusAncienne, FEmplacements, TModesFonctionnement::tmfNormal);
    EXPECT_EQ(testsupport::lireOctets(donnees()), octets);
}

// The data file cannot be its own source or its own destination. The copy is refused even with
// nomRemplace, the answer that allows replacing a file, since here the file to replace is the one
// being copied.
TEST_F(CopieDonnees, LeFichierDeDonneesActuelEstRefuseCommeSource)
{
    EXPECT_THROW(restaureFichierDonnees(donnees(), FEmplacements, TModesFonctionnement::tmfNormal), zk::Exception);
    EXPECT_FALSE(estFichierDonneesRecuperable(donnees(), FEmplacements));
    EXPECT_THROW(copieFichierDonneesVers(FEmplacements, FEmplacements.FRepertoireDonnees, zk::TPlacement::nomRemplace),
                 zk::Exception);
    EXPECT_EQ(testsupport::lireOctets(donnees()), FOctetsInitiaux);
}

// Two failures at different moments: first the backup of the current file cannot be written, then
// the data folder itself refuses the change. After each, the data file must hold its first bytes.
TEST_F(CopieDonnees, RestaurerVersUnDossierEnLectureSeuleOuPleinEchoueSansRienChanger)
{
    const QString sauvegarde =
        QDir(sauvegardes()).filePath(QStringLiteral("2024_01_01_08_00_00_NE_SURTOUT_PAS_EFFACER.hrxdonnees"));
    // Written before the size limit below is in force, which would otherwise cut this file short
    // too.
    autreFichierLisible(sauvegarde);
    {
        // The backup of the current file is what the full disk refuses: the box says that
        // the restore did not happen, and why.
        testsupport::LimiteTailleFichier plein(64);
        try {
            restaureFichierDonnees(sauvegarde, FEmplacements, TModesFonctionnement::tmfNormal);
            // Reached only when no exception was thrown. A try block is used here in place of
            // EXPECT_THROW because the wording of the message is checked too.
            ADD_FAILURE() << "restored";
        } catch (const zk::Exception &e) {
            EXPECT_TRUE(e.message().startsWith(QStringLiteral("La restauration n'a pas été faite\u00A0: impossible")))
                << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(QStringLiteral("le fichier dépasse la taille maximale autorisée. Votre "
                                                            "fichier de données est inchangé.")))
                << e.message().toStdString();
        }
    }
    EXPECT_EQ(testsupport::lireOctets(donnees()), FOctetsInitiaux);
    {
        testsupport::DossierImmuable immuable(FEmplacements.FRepertoireDonnees);
        // Skipping leaves the test at once. It is asked only now so that the full-disk half above
        // has already been checked on systems where a folder cannot be made immutable.
        if (!immuable.pose())
            GTEST_SKIP() << testsupport::DossierImmuable::RAISON_IMPOSSIBLE;
        EXPECT_THROW(restaureFichierDonnees(sauvegarde, FEmplacements, TModesFonctionnement::tmfNormal), zk::Exception);
    }
    EXPECT_EQ(testsupport::lireOctets(donnees()), FOctetsInitiaux);
    EXPECT_EQ(fichiersDe(FEmplacements.FRepertoireDonnees),
              QStringList{QStringLiteral("NE_SURTOUT_PAS_EFFACER.hrxdonnees")});
}

// The same destination is tried under both answers: nouveau refuses a name already taken and
// leaves the old file whole, nomRemplace writes over it and returns the path written. A
// destination folder that does not exist is an error.
TEST_F(CopieDonnees, CopierVersUnAutreDossier)
{
    const QString cle = FDossier.chemin(QStringLiteral("cle"));
    ASSERT_TRUE(QDir().mkpath(cle));
    const QString nom = QDir(cle).filePath(QStringLiteral("NE_SURTOUT_PAS_EFFACER.hrxdonnees"));
    testsupport::ecrireOctets(nom, "ancien");
    // Not told to replace it: her file stays.
    EXPECT_THROW(copieFichierDonneesVers(FEmplacements, cle, zk::TPlacement::nouveau), zk::Exception);
    EXPECT_EQ(testsupport::lireOctets(nom), "ancien");
    const QString ecrit = copieFichierDonneesVers(FEmplacements, cle, zk::TPlacement::nomRemplace);
    EXPECT_EQ(ecrit, nom);
    EXPECT_EQ(testsupport::lireOctets(ecrit), FOctetsInitiaux);
    EXPECT_EQ(fichiersDe(cle), QStringList{QStringLiteral("NE_SURTOUT_PAS_EFFACER.hrxdonnees")});
    EXPECT_THROW(
        copieFichierDonneesVers(FEmplacements, FDossier.chemin(QStringLiteral("absent")), zk::TPlacement::nouveau),
        zk::Exception);
}

// A link at the copy's name, to nothing (a colleague's, in a folder her group shares): the copy
// never lands at its target, whatever she answered; replaced, the link itself becomes the copy.
TEST_F(CopieDonnees, UnLienAuNomDeLaCopieNEstJamaisSuivi)
{
    const QString cle = FDossier.chemin(QStringLiteral("cle"));
    const QString siens = FDossier.chemin(QStringLiteral("siens"));
    // The target's folder exists but the target file does not. A copy that followed the link could
    // therefore create the file there without any error, and the check at the end would find it.
    ASSERT_TRUE(QDir().mkpath(cle) && QDir().mkpath(siens));
    const QString nom = QDir(cle).filePath(QStringLiteral("NE_SURTOUT_PAS_EFFACER.hrxdonnees"));
    const QString cible = QDir(siens).filePath(QStringLiteral("recupere.hrxdonnees"));
    ASSERT_TRUE(QFile::link(cible, nom));
    EXPECT_THROW(copieFichierDonneesVers(FEmplacements, cle, zk::TPlacement::nouveau), zk::Exception);
    // isSymLink() looks at the link itself. QFileInfo::exists() would follow it to the missing
    // target and answer false, as if nothing stood at the name.
    EXPECT_TRUE(QFileInfo(nom).isSymLink());
    EXPECT_EQ(copieFichierDonneesVers(FEmplacements, cle, zk::TPlacement::nomRemplace), nom);
    EXPECT_FALSE(QFileInfo(nom).isSymLink());
    EXPECT_EQ(testsupport::lireOctets(nom), FOctetsInitiaux);
    EXPECT_TRUE(fichiersDe(siens).isEmpty()) << "written at the link's target";
}

// In the data folder her group shares, a colleague's link stands on the data file's way (at its
// name, or further on, behind a link of hers) and leads to her private year elsewhere. Each path
// that reads or writes the data file neither reads nor writes through it: a restore and a recovery
// put the file at the name itself, the link set aside is the link itself, and what refuses says
// whose link it is and where it leads. Her year is never written, nor copied anywhere.
TEST_F(CopieDonnees, UnLienDUnAutreCompteNEstNiLuNiEcrit)
{
    // Open to the group, with the setgid bit so that new files take the folder's group: the kind
    // of folder in which a colleague can put a link.
    ASSERT_EQ(::chmod(QFile::encodeName(FEmplacements.FRepertoireDonnees).constData(), 02770), 0);
    // Three years told apart by their start.
    const auto lisible = [](const QString &aChemin, zk::TDateTime aDemarrage) {
        TDonneesProgramme annee(aDemarrage);
        QDir().mkpath(QFileInfo(aChemin).absolutePath());
        sauveDans(annee, aChemin);
        return testsupport::lireOctets(aChemin);
    };
    const QString privee = FDossier.chemin(QStringLiteral("ailleurs/annee-privee.hrxdonnees"));
    const QString sauvegarde =
        QDir(sauvegardes()).filePath(renvoieNomFichierBackup(QDateTime(QDate(2024, 1, 1), QTime(8, 0))));
    // The recovery's source lies in the data folder under one of the program's own dated names,
    // which recupereFichierDonnees() accepts beside the usual name of the data file.
    const QString remplace =
        renvoieRepertoireDonnees(FEmplacements) + renvoieNomFichierRemplace(QDateTime(QDate(2024, 2, 1), QTime(8, 0)));
    const QString relais = QDir(FEmplacements.FRepertoireDonnees).filePath(QStringLiteral("relais"));
    const QString cle = FDossier.chemin(QStringLiteral("cle"));
    ASSERT_TRUE(QDir().mkpath(cle));
    enum class Chemin { restaurer, recuperer, copier, mettreDeCote, sauvegardeDemarrage, enregistrer, lire };
    struct Cas
    {
        const char *nom;
        Chemin chemin;
        // "sauvegarde" and "remplace" say whose bytes must be in a plain file at the name, "rien"
        // that the name is free, and "lien" that the link still stands. The checks after the
        // switch go by this field alone.
        const char *fait; // what is at the name afterwards: "sauvegarde", "remplace", "rien" or "lien"
    };
    const Cas cas[] = {
        {"restaurer", Chemin::restaurer, "sauvegarde"},
        {"récupérer", Chemin::recuperer, "remplace"},
        {"copier", Chemin::copier, "lien"},
        {"mettre de côté", Chemin::mettreDeCote, "rien"},
        {"la sauvegarde du démarrage", Chemin::sauvegardeDemarrage, "lien"},
        {"enregistrer", Chemin::enregistrer, "lien"},
        {"lire", Chemin::lire, "lien"},
    };
    for (const Cas &c : cas)
        for (const bool plusLoin : {false, true}) {
            const std::string ligne = std::string(c.nom) + (plusLoin ? ", derrière son lien" : ", à son nom");
            testsupport::essaieLigne(ligne, [&] {
                QDir(sauvegardes()).removeRecursively();
                // Each row starts from empty folders, links included. QDir::System is needed for
                // links that lead nowhere, which QDir::Files alone leaves out, and QFile::remove()
                // removes a link, not its target.
                for (const QString &d : {FEmplacements.FRepertoireDonnees, cle})
                    for (const QString &n : QDir(d).entryList(QDir::Files | QDir::System | QDir::Hidden))
                        QFile::remove(QDir(d).filePath(n));
                const QByteArray octetsPrivee = lisible(privee, DEMARRAGE + 7);
                const QByteArray octetsSauvegarde = lisible(sauvegarde, DEMARRAGE + 2);
                // When the link is further on, the path is the data file's name, then her own link
                // to "relais", then his link to the private year. Looking only at the first link
                // would find hers and see nothing wrong.
                const QByteArray octetsRemplace = lisible(remplace, DEMARRAGE + 3);
                // His link to her private year, then what leads to it from the name.
                const QString sien = plusLoin ? relais : donnees();
                ASSERT_TRUE(QFile::link(privee, sien));
                // Without the right to give a file to another account, the link would remain her
                // own and the row would test something else, so the row ends here.
                if (!testsupport::donneAUnCollegue(sien))
                    return testsupport::preparationRefusee(ligne);
                if (plusLoin)
                    ASSERT_TRUE(QFile::link(relais, donnees()));
                const auto ditLeLien = [&](const QString &aMessage) {
                    EXPECT_TRUE(aMessage.contains(testsupport::nomAutreUtilisateur())) << aMessage.toStdString();
                    EXPECT_TRUE(aMessage.contains(privee)) << aMessage.toStdString();
                };
                // Runs a path that must throw, and checks that its message names the link's owner
                // and its target. A call that returns normally is reported as a failure.
                const auto refuse = [&](const std::function<void()> &aChemin) {
                    try {
                        aChemin();
                        ADD_FAILURE() << "through his link";
                    } catch (const zk::Exception &e) {
                        ditLeLien(e.message());
                    }
                };
                const TModesFonctionnement normal = TModesFonctionnement::tmfNormal;
                switch (c.chemin) {
                case Chemin::restaurer:
                    // The empty return value says that no former data file was kept. What stood at
                    // the name was only a way to his target, and keeping a copy would have meant
                    // reading through the link.
                    EXPECT_EQ(restaureFichierDonnees(sauvegarde, FEmplacements, normal), QString()) << "nothing kept";
                    break;
                case Chemin::recuperer:
                    EXPECT_EQ(recupereFichierDonnees(remplace, FEmplacements, normal), QString()) << "nothing kept";
                    break;
                case Chemin::copier:
                    refuse([&] { copieFichierDonneesVers(FEmplacements, cle, zk::TPlacement::nouveau); });
                    EXPECT_TRUE(QDir(cle).isEmpty());
                    break;
                case Chemin::mettreDeCote: {
                    // The file set aside must still be a link with the same target. For a link at
                    // the name that is the private year; for the longer path it is "relais", since
                    // the link moved is her own.
                    const QString garde = metDeCoteFichierDonnees(donnees(), normal, FEmplacements);
                    EXPECT_EQ(QFile::symLinkTarget(garde), plusLoin ? relais : privee) << "the link itself moved";
                    break;
                }
                case Chemin::sauvegardeDemarrage:
                    refuse([&] { backupFichierDonnees(donnees(), normal, FEmplacements); });
                    break;
                case Chemin::enregistrer:
                    refuse([&] {
                        // The only save in this test that notes an action and is given the real
                        // folders, as opposed to sauveDans(), which passes empty ones.
                        FDonnees.sauve(donnees(), DECALAGE_FICHIER_DONNEES, TActionQuitterProgramme::sans,
                                       TActionSauverDonnees::avec, TFichierBinaireActions::sans,
                                       DECALAGE_FICHIER_ACTIONS, FEmplacements);
                    });
                    break;
                case Chemin::lire:
                    refuse([&] {
                        TEtapesLectureDonnees etapes;
                        TDonneesProgramme lu(donnees(), DEMARRAGE, etapes, TActionDemarrage::sans,
                                             TActionChargementDonnees::sans);
                    });
                    break;
                }
                // Exactly one of three states is expected at the name. For "rien" both questions
                // are asked, because exists() follows links and would also answer false for a link
                // that leads nowhere.
                const QString fait = QString::fromLatin1(c.fait);
                if (fait == QStringLiteral("lien"))
                    EXPECT_TRUE(QFileInfo(donnees()).isSymLink());
                else if (fait == QStringLiteral("rien"))
                    EXPECT_FALSE(QFileInfo(donnees()).isSymLink() || QFileInfo::exists(donnees()));
                else
                    EXPECT_TRUE(testsupport::lireOctets(donnees()) ==
                                (fait == QStringLiteral("sauvegarde") ? octetsSauvegarde : octetsRemplace))
                        << "not at the name itself";
                // Her private year as it was, and nowhere else: never read through his link.
                EXPECT_TRUE(testsupport::lireOctets(privee) == octetsPrivee) << "her private year written";
                // Walks the whole test folder, backups, state and temporary folders included,
                // because a copy kept for safety could land in any of them.
                for (QDirIterator it(FDossier.racine(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
                     it.hasNext();) {
                    const QFileInfo f(it.next());
                    // Links are passed over since reading one would give the private bytes through
                    // it, and the private file itself naturally holds them. Any other file with
                    // those bytes is a copy that should not exist.
                    if (!f.isSymLink() && f.absoluteFilePath() != privee)
                        EXPECT_FALSE(testsupport::lireOctets(f.absoluteFilePath()) == octetsPrivee)
                            << f.filePath().toStdString() << " holds her private year";
                }
                // His link where he put it, unless the name itself was replaced or set aside.
                if (plusLoin || fait == QStringLiteral("lien"))
                    EXPECT_EQ(QFile::symLinkTarget(sien), privee);
            });
        }
}

TEST_F(CopieDonnees, RecupererUnFichierAutrementNommeOuIllisibleEstRefuse)
{
    const QString cle = FDossier.chemin(QStringLiteral("cle"));
    const QString autre = QDir(cle).filePath(QStringLiteral("autre.hrxdonnees"));
    autreFichierLisible(autre);
    const QString illisible = QDir(cle).filePath(QStringLiteral("abime/NE_SURTOUT_PAS_EFFACER.hrxdonnees"));
    QDir().mkpath(QFileInfo(illisible).absolutePath());
    testsupport::ecrireOctets(illisible, "pas un fichier de données");
    // Each source fails on one point only: the first is readable under a wrong name, the second
    // has the right name and unreadable content. Both conditions are thus needed, and the message
    // is the same for either.
    for (const QString &source : {autre, illisible}) {
        EXPECT_FALSE(estFichierDonneesRecuperable(source, FEmplacements));
        try {
            recupereFichierDonnees(source, FEmplacements, TModesFonctionnement::tmfNormal);
            ADD_FAILURE() << "accepté : " << source.toStdString();
        } catch (const zk::Exception &e) {
            EXPECT_EQ(e.message(),
                      QStringLiteral("Le fichier \"%1\" n'est pas un fichier de données correct").arg(source));
        }
    }
    EXPECT_EQ(testsupport::lireOctets(donnees()), FOctetsInitiaux);
    // A refusal comes before anything is set aside: either the backups folder was not even made,
    // or it is empty.
    EXPECT_FALSE(QFileInfo::exists(sauvegardes()) && !fichiersDe(sauvegardes()).isEmpty());
}

// The whole data files that the program keeps under names of its own beside the data file (the
// autosave's file kept aside, a replaced data file) are taken back too; no other dated name is. The
// one it then removes, it removes only when it is hers: on a share that shows one owner, as her
// notes say.
TEST_F(CopieDonnees, RecupererPrendLesFichiersGardesDeCote)
{
    const QDateTime date(QDate(2026, 3, 29), QTime(10, 0));
    // The three situations of the source: a folder with ordinary owners, a share showing one owner
    // where her notes do not name the file, and the same share where they do.
    enum class Partage { non, sansNote, note };
    struct Cas
    {
        QString nom;
        bool accepte;
        // Each start tells of it until it is taken back: the data file holds it then.
        bool retire = false;
        Partage partage = Partage::non;
    };
    // The dates of the last two rows are one and two seconds later, so their names differ from the
    // first row's and from each other; the file that the row without a note leaves in place cannot
    // be mistaken for the next source. That row is accepted yet not removed: reading a file does
    // not require it to be hers, deleting it does.
    const Cas cas[] = {
        {renvoieNomFichierNonSauvegarde(date), true, true},
        {renvoieNomFichierRemplace(date), true},
        {renvoieNomFichierSecours(date), false},
        {renvoieNomFichierEndommage(date), false},
        {QStringLiteral("non_sauvegarde_NE_SURTOUT_PAS_EFFACER.hrxdonnees"), false},
        {renvoieNomFichierNonSauvegarde(date.addSecs(1)), true, false, Partage::sansNote},
        {renvoieNomFichierNonSauvegarde(date.addSecs(2)), true, true, Partage::note},
    };
    struct stat dossier
    {};
    // The single-owner setting is made per device, so the device number is taken from the data
    // folder, where the sources lie.
    ASSERT_EQ(::stat(QFile::encodeName(renvoieRepertoireDonnees(FEmplacements)).constData(), &dossier), 0);
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom.toStdString());
        const QByteArray avant = testsupport::lireOctets(donnees());
        const QString source = renvoieRepertoireDonnees(FEmplacements) + c.nom;
        const QByteArray octets = autreFichierLisible(source);
        if (c.partage == Partage::note)
            testsupport::noteCommeSienne(FEmplacements, source);
        // Its destructor runs at the end of each turn of the loop, also on the early continue, so
        // one row's single-owner setting does not reach the next.
        struct Oubli
        {
            ~Oubli() { zk::oublieProprietairesASoi(); }
        } oubli;
        // From here on each file of that device reads as owned by the current user, which proves
        // nothing about its author: only the notes can tell.
        if (c.partage != Partage::non)
            zk::fixeProprietaireUnique(dossier.st_dev, ::geteuid());
        EXPECT_EQ(estFichierDonneesRecuperable(source, FEmplacements), c.accepte);
        if (!c.accepte) {
            EXPECT_THROW(recupereFichierDonnees(source, FEmplacements, TModesFonctionnement::tmfNormal), zk::Exception);
            EXPECT_EQ(testsupport::lireOctets(donnees()), avant);
            // A refused source left the data file as it was, so there is nothing to put back.
            continue;
        }
        const QString conserve = recupereFichierDonnees(source, FEmplacements, TModesFonctionnement::tmfNormal);
        EXPECT_EQ(testsupport::lireOctets(donnees()), octets);
        EXPECT_EQ(testsupport::lireOctets(conserve), avant);
        if (c.retire)
            EXPECT_FALSE(QFileInfo::exists(source));
        else
            EXPECT_EQ(testsupport::lireOctets(source), octets) << "left where it was";
        // Puts the first document back. Otherwise the next row would recover a file whose bytes
        // are already those of the data file, and the checks on the new and the kept file could
        // not tell them apart.
        sauveDans(FDonnees, donnees());
    }
}

TEST_F(CopieDonnees, RecupererLeFichierCopieSurUneCle)
{
    const QString source = FDossier.chemin(QStringLiteral("cle/NE_SURTOUT_PAS_EFFACER.hrxdonnees"));
    const QByteArray octets = autreFichierLisible(source);
    ASSERT_TRUE(estFichierDonneesRecuperable(source, FEmplacements));
    recupereFichierDonnees(source, FEmplacements, TModesFonctionnement::tmfNormal);
    EXPECT_EQ(testsupport::lireOctets(donnees()), octets);
    // The data file it replaced, kept among the backups as what it is: set aside by a recovery.
    const QStringList gardes = QDir(sauvegardes()).entryList(QDir::Files);
    // Fatal because front() is read next. The count also shows that the backups folder, which the
    // test did not make, was made by the recovery and got one file only.
    ASSERT_EQ(gardes.size(), 1);
    EXPECT_EQ(genreCopie(gardes.front()), TGenreCopie::avantRecuperation);
    EXPECT_EQ(testsupport::lireOctets(QDir(sauvegardes()).filePath(gardes.front())), FOctetsInitiaux);
}

// -------------------------------------------------------------------------- action history

TEST(HistoriqueActions, LignesDeStatut)
{
    // The number is the journal's limit, and a limit of 1 has a sentence of its own in the
    // singular. The second argument says whether collecting is on; when it is off, the same ending
    // is added to either sentence.
    EXPECT_EQ(statutHistoriqueActions(1, true), QStringLiteral("1 seule action est collectée"));
    EXPECT_EQ(statutHistoriqueActions(5000, true), QStringLiteral("5000 actions sont collectées au maximum"));
    EXPECT_EQ(statutHistoriqueActions(5000, false),
              QStringLiteral("5000 actions sont collectées au maximum (collecte suspendue)"));
    EXPECT_EQ(statutHistoriqueActions(1, false), QStringLiteral("1 seule action est collectée (collecte suspendue)"));
}

TEST(HistoriqueActions, LesPlusRecentesDansLaLimiteNumeroteesDecroissant)
{
    TDonneesProgramme d(DEMARRAGE);
    TActionsCollector &journal = d.actionsCollector();
    journal.miseAJourParametresCollecte(true, 100);
    for (int i = 1; i <= 25; ++i)
        journal.collectActionPublique(TActionDisponible::taModeColorationBarrettes, QStringLiteral("r%1").arg(i), true);
    // The limit of 10 applies to the rows returned, while the journal, which may hold 100, keeps
    // all 25 actions.
    const auto lignes = lignesHistoriqueActions(d, QString(), TCategoriesActions::tcaToutes, 10);
    ASSERT_EQ(lignes.size(), 10u);
    for (int i = 0; i < 10; ++i) {
        // Numbers count the rows returned, not places in the journal: row 0 is "n° 10" with remark
        // r25, and row 9 is "n° 1" with remark r16.
        EXPECT_EQ(lignes[static_cast<size_t>(i)].FNumero, QStringLiteral("n° %1").arg(10 - i));
        EXPECT_EQ(lignes[static_cast<size_t>(i)].FRemarque, QStringLiteral("r%1").arg(25 - i));
    }
    EXPECT_TRUE(lignes.front().FSessionCourante);
    EXPECT_EQ(lignes.front().FUtilisateur, d.listeUtilisateurs().renvoieUtilisateurActif()->nomPrenom());
}

TEST(HistoriqueActions, CodePriveEtSansUtilisateur)
{
    TDonneesProgramme d(DEMARRAGE);
    // No user and a negative private code. The history shows the code without its sign, -63 as
    // "#63", and leaves the user's name blank. Unlike the preview, it does list private actions.
    d.actionsCollector().ajouteAction(nullptr, -63, TStatusActionUtilisateur::tsaPrivate, true, QString());
    const auto lignes = lignesHistoriqueActions(d, QString(), TCategoriesActions::tcaToutes, 100);
    ASSERT_FALSE(lignes.empty());
    EXPECT_EQ(lignes.front().FIdentifiant, QStringLiteral("#63"));
    EXPECT_TRUE(lignes.front().FUtilisateur.isEmpty());
}

TEST(HistoriqueActions, LeFiltreIgnoreCasseEtAccents)
{
    TDonneesProgramme d(DEMARRAGE);
    TActionsCollector &journal = d.actionsCollector();
    journal.collectActionPublique(TActionDisponible::taModeColorationBarrettes, QStringLiteral("Réunion d'été"), true);
    journal.collectActionPublique(TActionDisponible::taModeColorationBarrettes, QStringLiteral("autre"), true);
    const struct
    {
        // The search text is trimmed and compared without case or accents, so "ete" and "ÉTÉ" both
        // find "Réunion d'été". An expected count of -1 stands for all the rows, as with blank
        // text, which filters nothing.
        const char *filtre;
        int attendu;
    } cas[] = {{"ete", 1}, {"ÉTÉ", 1}, {"  reunion  ", 1}, {"Réunion d'été", 1}, {"   ", -1}, {"introuvable", 0}};
    // Counted with no filter, not written as 2, because the journal may hold entries other than
    // the two collected here.
    const int toutes =
        static_cast<int>(lignesHistoriqueActions(d, QString(), TCategoriesActions::tcaToutes, 100).size());
    for (const auto &c : cas) {
        const auto lignes = lignesHistoriqueActions(d, QString::fromUtf8(c.filtre), TCategoriesActions::tcaToutes, 100);
        EXPECT_EQ(static_cast<int>(lignes.size()), c.attendu < 0 ? toutes : c.attendu) << c.filtre;
    }
    // A category never shows another's actions.
    for (const auto categorie :
         {TCategoriesActions::tcaNeutre, TCategoriesActions::tcaGUI, TCategoriesActions::tcaDonnees})
        for (const TLigneHistoriqueActions &l : lignesHistoriqueActions(d, QString(), categorie, 100))
            EXPECT_EQ(l.FCategorie, TActionAssistant::renvoieDescription(categorie));
}

// ---------------------------------------------------------------------------------- tips

TEST(ConseilsDemarrage, VingtDeuxConseilsEtLeSuivantDuDernierEstLePremier)
{
    const QStringList conseils = textesConseils({});
    // Fatal, so that the fixed indexes below are not used on a shorter list. The texts also quote
    // the total, 22, so a tip added or removed changes these expectations too.
    ASSERT_EQ(conseils.size(), NOMBRE_CONSEILS);
    EXPECT_TRUE(conseils.front().startsWith(QStringLiteral("<br>Conseil ou astuce n°1 sur 22<br><br><br><br>")));
    EXPECT_TRUE(conseils.back().startsWith(QStringLiteral("<br>Conseil ou astuce n°22 sur 22")));
    EXPECT_TRUE(conseils.at(3).contains(QStringLiteral("Vos 100 derniers")));
    const struct
    {
        // Indexes start at 0, so 21 is the 22nd and last tip. Advancing from it wraps to 0, and
        // not advancing stays at 21. A stored value out of range, such as -4 or 99, gives the
        // first tip.
        int dernier;
        bool avancer;
        int attendu;
    } cas[] = {{21, true, 0}, {21, false, 21}, {0, true, 1}, {5, false, 5}, {-4, false, 0}, {99, true, 0}};
    for (const auto &c : cas)
        EXPECT_EQ(premierConseilAffiche(c.dernier, c.avancer), c.attendu) << c.dernier << ' ' << c.avancer;
}

// -------------------------------------------------------------------------- information

TEST(InformationsProgramme, ResolutionEtAlerte)
{
    const zk::TMoniteur grand(1, 2560, 1440, 144, true);
    // The scale is 144 / 96, or 150%. The real size is 2560 / 1.5 by 1440 / 1.5, that is 1706.67
    // by 960, with the fraction dropped.
    EXPECT_EQ(valeurResolutionMoniteur(grand),
              QStringLiteral("2560 x 1440 (à 144 PPI, soit une mise à l'échelle de 150% donc 1706 x 960 en réalité)"));
    // The comparison uses the size after scaling: 2560 pixels would be wide enough for 1920, but
    // 1706 are not. The 96 PPI screen below is exactly the size asked for, and that raises no
    // alert.
    EXPECT_TRUE(alerteResolutionNecessaire(grand, 1920, 1080));
    EXPECT_TRUE(texteAlerteResolution(grand, QStringLiteral("Horaxis"), 1920, 1080)
                    .contains(QStringLiteral("Votre écran a une résolution de 1706 x 960 pixels (2560 x 1440 avec une "
                                             "mise à l'échelle de 150%).")));
    const zk::TMoniteur standard(1, 1920, 1080, 96, true);
    EXPECT_FALSE(alerteResolutionNecessaire(standard, 1920, 1080));
    EXPECT_EQ(valeurResolutionMoniteur(standard),
              QStringLiteral("1920 x 1080 (à 96 PPI, soit une mise à l'échelle de 100%)"));
    EXPECT_TRUE(texteAlerteResolution(zk::TMoniteur(1, 1024, 600, 96, true), QStringLiteral("Horaxis"), 1920, 1080)
                    .contains(QStringLiteral(" Votre écran a une résolution de 1024 x 600 pixels.<br><br>")));
    // The closing sentence about dialogs whose content scrolls only on a screen where some
    // dialog cannot show whole.
    const QString defilement = QStringLiteral("Le contenu de certaines boîtes de dialogue devra donc défiler pour "
                                              "tenir dans l'écran,<br>leurs boutons restant toujours visibles.");
    // The sentence depends on the size after scaling. 1600 x 900 shows both sides: at 120 PPI it
    // is really 1280 x 720 and has the sentence, at 96 PPI it is not reduced and has none. At the
    // same width of 1280, a height of 720 has it and 800 does not.
    const struct
    {
        zk::TMoniteur moniteur;
        bool phrase;
    } ecrans[] = {
        {zk::TMoniteur(1, 1024, 600, 96, true), true},
        {zk::TMoniteur(1, 1440, 900, 120, true), true}, // 1152 x 720 in reality
        {zk::TMoniteur(1, 1280, 720, 96, true), true},
        {zk::TMoniteur(1, 1600, 900, 120, true), true}, // 1280 x 720 in reality
        {zk::TMoniteur(1, 1280, 800, 96, true), false},
        {zk::TMoniteur(1, 1600, 900, 96, true), false},
        {zk::TMoniteur(1, 2560, 1440, 144, true), false},
    };
    for (const auto &e : ecrans) {
        const QString texte = texteAlerteResolution(e.moniteur, QStringLiteral("Horaxis"), 1920, 1080);
        EXPECT_EQ(texte.contains(defilement), e.phrase) << e.moniteur.largeur() << " x " << e.moniteur.hauteur();
        EXPECT_FALSE(texte.contains(QStringLiteral("échelle pour"))) << texte.toStdString();
    }
    // The percentage is the PPI over 96 with the fraction dropped: 120 gives 125, and 97 gives
    // 101.04, so 101. It does not go below 100: 72 would be 75% and is given as 100.
    const std::pair<int, int> echelles[] = {{120, 125}, {97, 101}, {96, 100}, {72, 100}};
    for (const auto &[ppi, pourcent] : echelles)
        EXPECT_EQ(zk::TMoniteur(1, 1920, 1080, ppi, true).agrandissementEcran(), pourcent) << ppi;
}

TEST(InformationsProgramme, VersionsDesLibrairies)
{
    // The second argument is the number given to the first row, so that these rows can follow
    // others in a longer list.
    const auto lignes = lignesInformationsProgramme(TEmplacementsFichiers(QStringLiteral("/tmp/x")), 15);
    QStringList noms;
    for (const TLigneInformation &l : lignes)
        noms << l.FDescription;
    // Only the presence of these rows is checked, not their place, so rows can be added or moved
    // without changing this test. The last loop requires some text in each row, including any
    // added later.
    for (const char *ligne :
         {"Version de Qt", "Version d'OpenSSL", "Version de curl", "Version de libxlsxwriter", "Version de spdlog"})
        EXPECT_TRUE(noms.contains(QString::fromUtf8(ligne))) << ligne;
    EXPECT_EQ(lignes.front().FNumero, 15);
    for (const TLigneInformation &l : lignes)
        EXPECT_FALSE(l.FValeur.isEmpty()) << l.FDescription.toStdString();
}
