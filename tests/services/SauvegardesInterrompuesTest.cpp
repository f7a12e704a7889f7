// Saves and autosave passes killed in the middle of a write, and at random moments (kill -9
// of a process that saves in a loop): the temporary files they leave are all removed by the
// clean-up of the next start, and the data file and the backups left are whole.
#include "src/classes/DonneesProgramme.h"
#include "src/classes/copies/BackupFichierDonnees.h"
#include "src/classes/copies/EmplacementsFichiers.h"
#include "src/classes/copies/NotesPersonnelles.h"
#include "src/classes/copies/SauvegardeAutomatique.h"
#include "src/classes/readWrite/listes/ListePostsIt.h"
#include "tests/support/TestSupport.h"

#include "zk/src/CopieEcrite.h"
#include "zk/src/Exception.h"
#include "zk/src/classes/TAleatoire.h"
#include "zk/src/classes/TFichierAtomique.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <iostream>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace thrx;

namespace {

const zk::TDateTime DEMARRAGE = zk::enTDateTime(QDate(2025, 9, 1), QTime(8, 0));

// What a program killed while saving leaves: the atomic saves' temporary files and the
// autosave's temporary file.
QStringList temporairesDe(const QString &aDossier)
{
    QStringList temporaires;
    for (const QString &nom : QDir(aDossier).entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (!zk::TFichierAtomique::cibleDuFichierTemporaire(nom).isEmpty() ||
            nom == QStringLiteral("TEMPORAIRE.hrxdonnees"))
            temporaires << nom;
    return temporaires;
}

// One save of the data file (with the journal file), then one autosave pass.
void sauveEtCopie(TDonneesProgramme &aDonnees, const TEmplacementsFichiers &aEmplacements, int aNumero)
{
    aDonnees.listePostsIt().ajoutePostIt(QString::number(aNumero), QString(200, u'x'), 0, 0, true, zk::TColor{0});
    aDonnees.sauve(renvoieNomFichierDonnees(aEmplacements), DECALAGE_FICHIER_DONNEES, TActionQuitterProgramme::sans,
                   TActionSauverDonnees::avec, TFichierBinaireActions::avec, DECALAGE_FICHIER_ACTIONS, aEmplacements);
    const TDonneesSerialisees octets = aDonnees.serialise(
        renvoieNomFichierTemporaire(aEmplacements), DECALAGE_FICHIER_DONNEES, TActionQuitterProgramme::sans,
        TActionSauverDonnees::avec, TFichierBinaireActions::sans, DECALAGE_FICHIER_ACTIONS, aEmplacements);
    TSauvegardeAutomatique::sauveOctetsDansLesBackups(aEmplacements, TModesFonctionnement::tmfNormal, octets.FOctets);
}

// The child's side of the pipe and the atomic write it stops in (0: none), counted among the writes
// in the folders of its data (gNotes: her notes, out of them, which no start cleans, count not).
int gTube = -1;
int gEcrituresAvantArret = 0;
QString gNotes;

// Inside an atomic write or a backup's copy, its bytes all in the temporary file: at the chosen
// write, tells the parent which temporary file is there and waits to be killed.
void arreteDansLaCopie(const QString &aFichierTemporaire)
{
    if (QFileInfo(aFichierTemporaire).absolutePath() == gNotes || --gEcrituresAvantArret != 0)
        return;
    const QByteArray chemin = QFile::encodeName(aFichierTemporaire) + '\n';
    if (::write(gTube, chemin.constData(), static_cast<size_t>(chemin.size())) != chemin.size())
        _exit(2);
    for (;;)
        ::pause();
}

void arreteDansLEcriture(const zk::TFichierAtomique &aFichier)
{
    arreteDansLaCopie(aFichier.fichierTemporaire());
}

// The child: saves of the data file (with the journal file) and autosave passes, one
// after the other, until it is killed; stopped in its aEcriture-th atomic write when
// aEcriture > 0. Never returns.
[[noreturn]] void sauveSansFin(const TEmplacementsFichiers &aEmplacements, int aTube, int aEcriture)
{
    // Never outlives the test program.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    gTube = aTube;
    gEcrituresAvantArret = aEcriture;
    gNotes = QFileInfo(thrx::renvoieNomFichierNotes(aEmplacements)).absolutePath();
    if (aEcriture > 0) {
        zk::TFichierAtomique::fixeCrochetAvantValidation(arreteDansLEcriture);
        zk::fixeCrochetCopieAvantRenommage(arreteDansLaCopie);
    }
    try {
        // A run reads the data file that the earlier ones left: its saves replace that file.
        TEtapesLectureDonnees etapes;
        TDonneesProgramme donnees(renvoieNomFichierDonnees(aEmplacements), DEMARRAGE, etapes, TActionDemarrage::sans,
                                  TActionChargementDonnees::sans);
        for (int i = 0;; ++i)
            sauveEtCopie(donnees, aEmplacements, i);
    } catch (...) {
        _exit(1);
    }
}

// A child saving without end, its pid and the parent's end of its pipe.
struct Enfant
{
    pid_t pid = -1;
    int tube = -1;
};

Enfant lanceEnfant(const TEmplacementsFichiers &aEmplacements, int aEcriture)
{
    int tube[2];
    if (::pipe2(tube, O_CLOEXEC) != 0)
        return {};
    const pid_t pid = fork();
    if (pid == 0) {
        ::close(tube[0]);
        sauveSansFin(aEmplacements, tube[1], aEcriture);
    }
    ::close(tube[1]);
    return {pid, tube[0]};
}

// What the child wrote on its pipe up to the end of the line; empty when it closed the pipe
// (it stopped), or wrote nothing for a minute: a failure then says so.
QString lisLigne(int aTube)
{
    QByteArray ligne;
    for (;;) {
        pollfd attente{aTube, POLLIN, 0};
        if (const int pret = ::poll(&attente, 1, 60000); pret <= 0) {
            if (pret == 0)
                ADD_FAILURE() << "le nom du fichier temporaire de l'enfant attendu en vain pendant 60 s";
            return {};
        }
        char c;
        const ssize_t n = ::read(aTube, &c, 1);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return {};
        if (c == '\n')
            return QFile::decodeName(ligne);
        ligne += c;
    }
}

// Kills the child and waits for its end; false when it had stopped on its own.
bool tueEnfant(const Enfant &aEnfant)
{
    ::kill(aEnfant.pid, SIGKILL);
    const int etat = testsupport::attendsFinEnfant(aEnfant.pid, "l'enfant tué par SIGKILL");
    ::close(aEnfant.tube);
    return etat >= 0 && WIFSIGNALED(etat) && WTERMSIG(etat) == SIGKILL;
}

// The temporary files of atomic writes in aDossiers.
int nombreTemporairesAtomiques(const QStringList &aDossiers)
{
    int nombre = 0;
    for (const QString &dossier : aDossiers)
        for (const QString &nom : temporairesDe(dossier))
            nombre += zk::TFichierAtomique::cibleDuFichierTemporaire(nom).isEmpty() ? 0 : 1;
    return nombre;
}

void verifieLisible(const QString &aFichier)
{
    SCOPED_TRACE(aFichier.toStdString());
    TEtapesLectureDonnees etapes;
    EXPECT_NO_THROW(
        TDonneesProgramme(aFichier, DEMARRAGE, etapes, TActionDemarrage::sans, TActionChargementDonnees::sans));
}

} // namespace

TEST(SauvegardesInterrompues, AucunFichierTemporaireApresLeNettoyageDuDemarrage)
{
    testsupport::DossierTemporaire dossier;
    const TEmplacementsFichiers emplacements(dossier.chemin(QStringLiteral("donnees")),
                                             dossier.chemin(QStringLiteral("copies")));
    ASSERT_TRUE(creeRepertoireDonnees(emplacements));
    zk::TAleatoire::fixeGraine(18);
    // A first whole save, as a program has made before any later one is killed: on a loaded
    // machine a child may be killed before it completes its own first one.
    {
        TDonneesProgramme donnees(DEMARRAGE);
        sauveEtCopie(donnees, emplacements, -1);
    }

    const QStringList dossiers{renvoieRepertoireDonnees(emplacements), renvoieRepertoireSauvegarde(emplacements)};

    // Each child is stopped inside one of its atomic writes, its bytes written but not yet
    // renamed, and killed there: every round leaves one more temporary file. The first
    // six writes are two rounds of saves: the journal, the data file and the autosave's
    // backup, twice.
    QSet<QString> ciblesInterrompues;
    for (int ecriture = 1; ecriture <= 6; ++ecriture) {
        SCOPED_TRACE(ecriture);
        const Enfant enfant = lanceEnfant(emplacements, ecriture);
        ASSERT_GT(enfant.pid, 0);
        const QString temporaire = lisLigne(enfant.tube);
        const bool tue = tueEnfant(enfant);
        ASSERT_FALSE(temporaire.isEmpty()) << "the child stopped before its write";
        ASSERT_TRUE(tue);
        EXPECT_TRUE(QFileInfo::exists(temporaire)) << temporaire.toStdString();
        EXPECT_EQ(nombreTemporairesAtomiques(dossiers), ecriture);
        ciblesInterrompues << zk::TFichierAtomique::cibleDuFichierTemporaire(QFileInfo(temporaire).fileName());
    }
    for (const QString &cible : {renvoieNomFichierDonnees(emplacements), renvoieNomFichierActions(emplacements)})
        EXPECT_TRUE(ciblesInterrompues.contains(QFileInfo(cible).fileName())) << cible.toStdString();
    EXPECT_TRUE(std::any_of(ciblesInterrompues.cbegin(), ciblesInterrompues.cend(), estNomFichierBackup));

    // Then kills at random moments, wherever they land (in a write, between two, in the
    // autosave's removal of its file): more cover, never the verdict.
    for (int tour = 0; tour < 10; ++tour) {
        const Enfant enfant = lanceEnfant(emplacements, 0);
        ASSERT_GT(enfant.pid, 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(zk::TAleatoire::entreBornes(5, 60)));
        EXPECT_TRUE(tueEnfant(enfant)) << "the child stopped on its own";
    }
    std::cout << "[ NOTE     ] " << temporairesDe(dossiers[0]).size() + temporairesDe(dossiers[1]).size()
              << " fichiers temporaires laissés" << std::endl;

    nettoieFichiersTemporaires(emplacements);

    for (const QString &d : dossiers)
        EXPECT_EQ(temporairesDe(d).join(u' ').toStdString(), "") << d.toStdString();
    // What a kill left in place is whole: the last complete data file, whole backups.
    ASSERT_TRUE(QFileInfo::exists(renvoieNomFichierDonnees(emplacements)));
    verifieLisible(renvoieNomFichierDonnees(emplacements));
    for (const QString &nom : listeFichiersBackup(renvoieRepertoireSauvegarde(emplacements)))
        verifieLisible(renvoieRepertoireSauvegarde(emplacements) + nom);
}
