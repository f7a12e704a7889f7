// Saves and autosave passes killed at any moment (kill -9 of a process that saves in a
// loop): the temporary files they leave are all removed by the clean-up of the next
// start, and the data file and the backups left are whole.
#include "src/classes/BackupFichierDonnees.h"
#include "src/classes/DonneesProgramme.h"
#include "src/classes/EmplacementsFichiers.h"
#include "src/classes/SauvegardeAutomatique.h"
#include "src/classes/readWrite/listes/ListePostsIt.h"
#include "tests/support/TestSupport.h"

#include "zk/src/Exception.h"
#include "zk/src/classes/TAleatoire.h"
#include "zk/src/classes/TFichierAtomique.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <iostream>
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

// The child: saves of the data file (with the journal file) and autosave passes, one
// after the other, until it is killed (or after ten seconds). Never returns.
[[noreturn]] void sauveSansFin(const TEmplacementsFichiers &aEmplacements)
{
    try {
        TDonneesProgramme donnees(DEMARRAGE);
        QElapsedTimer chrono;
        chrono.start();
        for (int i = 0; chrono.elapsed() < 10000; ++i)
            sauveEtCopie(donnees, aEmplacements, i);
    } catch (...) {
        _exit(1);
    }
    _exit(0);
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

    // Rounds until some were killed mid-write (ten at least, sixty at most).
    int laisses = 0;
    int tours = 0;
    for (; tours < 60 && (tours < 10 || laisses == 0); ++tours) {
        const pid_t enfant = fork();
        ASSERT_GE(enfant, 0);
        if (enfant == 0)
            sauveSansFin(emplacements);
        std::this_thread::sleep_for(std::chrono::milliseconds(zk::TAleatoire::entreBornes(5, 60)));
        ASSERT_EQ(kill(enfant, SIGKILL), 0);
        int etat = 0;
        ASSERT_EQ(waitpid(enfant, &etat, 0), enfant);
        EXPECT_TRUE(WIFSIGNALED(etat)) << "the child stopped on its own: " << WEXITSTATUS(etat);
        // They stay until the clean-up: the count only grows (but for the autosave's file).
        laisses = static_cast<int>(temporairesDe(renvoieRepertoireDonnees(emplacements)).size() +
                                   temporairesDe(renvoieRepertoireSauvegarde(emplacements)).size());
    }
    std::cout << "[ NOTE     ] " << tours << " tours, " << laisses << " fichiers temporaires laissés" << std::endl;
    EXPECT_GT(laisses, 0) << "no save was ever killed mid-write: the test shows nothing";

    nettoieFichiersTemporaires(emplacements);

    EXPECT_EQ(temporairesDe(renvoieRepertoireDonnees(emplacements)), QStringList());
    EXPECT_EQ(temporairesDe(renvoieRepertoireSauvegarde(emplacements)), QStringList());
    // What a kill left in place is whole: the last complete data file, whole backups.
    ASSERT_TRUE(QFileInfo::exists(renvoieNomFichierDonnees(emplacements)));
    verifieLisible(renvoieNomFichierDonnees(emplacements));
    for (const QString &nom : listeFichiersBackup(renvoieRepertoireSauvegarde(emplacements)))
        verifieLisible(renvoieRepertoireSauvegarde(emplacements) + nom);
}
