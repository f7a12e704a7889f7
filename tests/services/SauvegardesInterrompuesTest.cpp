// Saves and autosave passes killed in the middle of a write, and at random moments (kill -9
// of a process that saves in a loop): the temporary files they leave are all removed by the
// clean-up of the next start, and the data file and the backups left are whole. Killed during the
// sync of its temporary file, a save leaves its year whole there: the next start keeps it as an
// emergency copy before it removes it, and offers it.
#include "src/classes/DonneesProgramme.h"
#include "src/classes/copies/ApercuDonnees.h"
#include "src/classes/copies/BackupFichierDonnees.h"
#include "src/classes/copies/CopieFichierDonnees.h"
#include "src/classes/copies/CopiesGardees.h"
#include "src/classes/copies/EmplacementsFichiers.h"
#include "src/classes/copies/GenresCopies.h"
#include "src/classes/copies/LectureCopies.h"
#include "src/classes/copies/NettoyageDemarrage.h"
#include "src/classes/copies/NotesPersonnelles.h"
#include "src/classes/copies/SauvegardeAutomatique.h"
#include "src/classes/copies/SuiviSession.h"
#include "src/classes/readWrite/listes/ListePostsIt.h"
#include "tests/support/TestSupport.h"

#include "zk/src/CopieEcrite.h"
#include "zk/src/Exception.h"
#include "zk/src/IdentiteFichier.h"
#include "zk/src/ProprietaireASoi.h"
#include "zk/src/classes/TAleatoire.h"
#include "zk/src/classes/TFichierAtomique.h"
#include "zk/src/classes/THorloge.h"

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
#include <sys/stat.h>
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

namespace {

// What a child stops in, just before the sync of its temporary file: the save of the data file,
// or an autosave pass's backup.
enum class Synchro { donnees, sauvegardeAutomatique };

[[noreturn]] void arreteAvantSynchro(const QString &aFichierTemporaire)
{
    gEcrituresAvantArret = 1;
    arreteDansLaCopie(aFichierTemporaire);
    _exit(2);
}

// The child: her run reads the data file, notes a change in her record (a post-it titled
// aChangement), then saves it once, or makes one autosave pass, stopped just before the sync of its
// temporary file, where a kill then leaves it whole. Never returns.
[[noreturn]] void sauveJusquALaSynchro(const TEmplacementsFichiers &aEmplacements, int aTube, Synchro aSynchro,
                                       const QString &aChangement)
{
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    gTube = aTube;
    if (aSynchro == Synchro::donnees)
        zk::TFichierAtomique::fixeCrochetAvantValidation([](const zk::TFichierAtomique &aFichier) {
            if (QFileInfo(aFichier.cible()).fileName() == QStringLiteral("NE_SURTOUT_PAS_EFFACER.hrxdonnees"))
                arreteAvantSynchro(aFichier.fichierTemporaire());
        });
    else
        zk::fixeCrochetCopieAvantRenommage([](const QString &aFichierTemporaire) {
            if (estTemporaireDeCopieOfferte(QFileInfo(aFichierTemporaire).fileName()))
                arreteAvantSynchro(aFichierTemporaire);
        });
    try {
        TEtapesLectureDonnees etapes;
        TDonneesProgramme donnees(renvoieNomFichierDonnees(aEmplacements), DEMARRAGE, etapes, TActionDemarrage::sans,
                                  TActionChargementDonnees::sans);
        TSuiviSession suivi(renvoieNomFichierSession(aEmplacements));
        suivi.demarre();
        donnees.fixeSuiviSession(&suivi);
        donnees.listePostsIt().ajoutePostIt(aChangement, QString(200, u'y'), 0, 0, true, zk::TColor{0});
        suivi.noteModification();
        if (aSynchro == Synchro::donnees) {
            donnees.sauve(renvoieNomFichierDonnees(aEmplacements), DECALAGE_FICHIER_DONNEES,
                          TActionQuitterProgramme::sans, TActionSauverDonnees::avec, TFichierBinaireActions::sans,
                          DECALAGE_FICHIER_ACTIONS, aEmplacements);
        } else {
            const TDonneesSerialisees octets = donnees.serialise(
                renvoieRepertoireSauvegarde(aEmplacements), DECALAGE_FICHIER_DONNEES, TActionQuitterProgramme::sans,
                TActionSauverDonnees::avec, TFichierBinaireActions::sans, DECALAGE_FICHIER_ACTIONS, aEmplacements);
            TSauvegardeAutomatique::sauveOctetsDansLesBackups(aEmplacements, TModesFonctionnement::tmfNormal,
                                                              octets.FOctets, &suivi);
        }
    } catch (...) {
        _exit(1);
    }
    // Never stopped: the parent reads the pipe's end and fails.
    _exit(3);
}

// A child that saves (aSynchro) the data file of aEmplacements with aChangement, killed in the sync of
// its temporary file: that file's path, empty when the child stopped before (a failure says so).
QString tueDansLaSynchro(const TEmplacementsFichiers &aEmplacements, Synchro aSynchro,
                         const QString &aChangement = QStringLiteral("son changement"))
{
    int tube[2];
    if (::pipe2(tube, O_CLOEXEC) != 0) {
        ADD_FAILURE() << "pipe2";
        return QString();
    }
    const pid_t pid = fork();
    if (pid == 0) {
        ::close(tube[0]);
        sauveJusquALaSynchro(aEmplacements, tube[1], aSynchro, aChangement);
    }
    ::close(tube[1]);
    const Enfant enfant{pid, tube[0]};
    const QString temporaire = lisLigne(enfant.tube);
    EXPECT_TRUE(tueEnfant(enfant));
    EXPECT_FALSE(temporaire.isEmpty()) << "the child stopped before its sync";
    return temporaire;
}

// The emergency copies of her backup folder, by name.
QStringList copiesDeSecours(const TEmplacementsFichiers &aEmplacements)
{
    QStringList copies;
    for (const QString &nom :
         QDir(renvoieRepertoireSauvegarde(aEmplacements)).entryList(QDir::Files | QDir::Hidden, QDir::Name))
        if (estNomFichierSecours(nom))
            copies << renvoieRepertoireSauvegarde(aEmplacements) + nom;
    return copies;
}

// aFichier last written at aDate.
void dateDe(const QString &aFichier, const QDateTime &aDate)
{
    QFile f(aFichier);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(aDate, QFileDevice::FileModificationTime));
}

// Her next start: its look (with a reader of years), then its cleaning; what it removed in aSupprimes.
TReleveDemarrage demarrage(const TEmplacementsFichiers &aEmplacements, QStringList *aSupprimes = nullptr)
{
    TReleveDemarrage releve = releveDemarrage(aEmplacements);
    releve.FLisible = [](const QString &aChemin, const QByteArray &aOctets) {
        return TApercuDonnees(aChemin, aOctets).donneesLisibles();
    };
    const QStringList supprimes = nettoieFichiersTemporaires(releve);
    if (aSupprimes)
        *aSupprimes = supprimes;
    return releve;
}

} // namespace

// Her run killed in the slowest step of a save, the sync of its temporary file, in a folder of her
// own: the atomic save of the data file (through her own link to it too), then an autosave pass.
// The file holds that save's year whole: the next start keeps it among her backups as an emergency
// copy, named and dated by its write (ten minutes before that start), removes it, and offers it
// (« Oui » brings the change back; a « Non » leaves it there, listed by the restore screen), and
// tells no loss. A file cut in the middle is removed as any leftover, and nothing is offered. One
// older than the data file, written since, is kept all the same: never offered over that newer
// file, but told, with where it lies. One that no place takes stays where it is, offered there.
TEST(SauvegardesInterrompues, LeTravailEntierDUneSauvegardeTueeEstPropose)
{
    enum class Apres { rien, coupe, donneesEcritesDepuis, surUnPartage, aucunLieu };
    struct Cas
    {
        const char *nom;
        Synchro synchro;
        Apres apres;
        // The data file is her link to a file of another folder, where its saves write.
        bool parSonLien = false;
    };
    const Cas cas[] = {
        {"the data file's save, killed in its sync", Synchro::donnees, Apres::rien},
        {"an autosave pass, killed in its sync", Synchro::sauvegardeAutomatique, Apres::rien},
        {"the data file's save through her link to it, killed in its sync", Synchro::donnees, Apres::rien, true},
        {"the data file's save, its temporary file cut in the middle", Synchro::donnees, Apres::coupe},
        {"an autosave pass, its temporary file cut in the middle", Synchro::sauvegardeAutomatique, Apres::coupe},
        {"the data file's save, the data file written since", Synchro::donnees, Apres::donneesEcritesDepuis},
        {"the data file's save, on a share that shows one owner", Synchro::donnees, Apres::surUnPartage},
        {"the data file's save, no place takes a copy", Synchro::donnees, Apres::aucunLieu},
    };
    for (const Cas &c : cas)
        testsupport::essaieLigne(c.nom, [&] {
            testsupport::DossierTemporaire dossier;
            const testsupport::VariableEnvironnement etat("XDG_STATE_HOME", dossier.chemin(QStringLiteral("etat")));
            const testsupport::VariableEnvironnement tmp("TMPDIR", dossier.chemin(QStringLiteral("tmp")));
            QDir().mkpath(dossier.chemin(QStringLiteral("tmp")));
            const TEmplacementsFichiers emplacements(dossier.chemin(QStringLiteral("donnees")));
            ASSERT_TRUE(creeRepertoireDonnees(emplacements));
            ASSERT_TRUE(creeRepertoireSauvegarde(emplacements));
            const QString donnees = renvoieNomFichierDonnees(emplacements);
            const QString cible = dossier.chemin(QStringLiteral("ailleurs/NE_SURTOUT_PAS_EFFACER.hrxdonnees"));
            if (c.parSonLien) {
                ASSERT_TRUE(QDir().mkpath(QFileInfo(cible).absolutePath()));
                ASSERT_TRUE(QFile::link(cible, donnees));
            }
            {
                TDonneesProgramme premiere(DEMARRAGE);
                premiere.sauve(c.parSonLien ? cible : donnees, DECALAGE_FICHIER_DONNEES, TActionQuitterProgramme::sans,
                               TActionSauverDonnees::avec, TFichierBinaireActions::sans, DECALAGE_FICHIER_ACTIONS,
                               emplacements);
            }
            // Saved an hour ago.
            ASSERT_NO_FATAL_FAILURE(dateDe(donnees, QDateTime::currentDateTime().addSecs(-3600)));
            const QByteArray avant = testsupport::lireOctets(donnees);

            const QString temporaire = tueDansLaSynchro(emplacements, c.synchro);
            ASSERT_FALSE(temporaire.isEmpty());
            if (c.parSonLien)
                EXPECT_EQ(QFileInfo(temporaire).absolutePath(), QFileInfo(cible).absolutePath());
            QByteArray travail = testsupport::lireOctets(temporaire);
            ASSERT_NE(travail, avant);
            verifieLisible(temporaire);
            const QDateTime ecriture = QFileInfo(temporaire).lastModified();
            if (c.apres == Apres::coupe) {
                travail.truncate(travail.size() / 2);
                testsupport::ecrireOctets(temporaire, travail);
            }
            if (c.apres == Apres::donneesEcritesDepuis)
                ASSERT_NO_FATAL_FAILURE(dateDe(donnees, QDateTime::currentDateTime().addSecs(60)));
            // No place takes a copy: each of them refuses her a new file.
            std::optional<testsupport::ModesRespectes> modes;
            const QStringList lieux{renvoieRepertoireSauvegarde(emplacements), dossier.chemin(QStringLiteral("etat")),
                                    dossier.chemin(QStringLiteral("tmp"))};
            struct Retabli
            {
                const QStringList &lieux;
                ~Retabli()
                {
                    for (const QString &lieu : lieux)
                        ::chmod(QFile::encodeName(lieu).constData(), 0700);
                }
            } retabli{lieux};
            if (c.apres == Apres::aucunLieu) {
                modes.emplace();
                for (const QString &lieu : lieux) {
                    ASSERT_TRUE(QDir().mkpath(lieu));
                    ASSERT_EQ(::chmod(QFile::encodeName(lieu).constData(), 0500), 0);
                }
            }

            struct Oubli
            {
                ~Oubli() { zk::oublieProprietairesASoi(); }
            } oubli;
            if (c.apres == Apres::surUnPartage) {
                struct stat etatDossier
                {};
                ASSERT_EQ(::stat(QFile::encodeName(renvoieRepertoireDonnees(emplacements)).constData(), &etatDossier),
                          0);
                zk::fixeProprietaireUnique(etatDossier.st_dev, ::geteuid());
            }
            // Her next start, ten minutes after the kill: its look, its cleaning, its questions.
            const zk::THorlogeFixee horloge(QDateTime::currentDateTime().addSecs(600));
            QStringList supprimes;
            const TReleveDemarrage releve = demarrage(emplacements, &supprimes);
            if (c.apres == Apres::aucunLieu) {
                // Never removed without its year kept: it stays, and is offered where it lies.
                EXPECT_EQ(testsupport::lireOctets(temporaire), travail);
                EXPECT_FALSE(supprimes.contains(temporaire)) << supprimes.join(u' ').toStdString();
                const TBilanDemarrage bilan = bilanDemarrage(donnees, releve);
                ASSERT_TRUE(bilan.FOffre);
                EXPECT_EQ(bilan.FOffre->FChemin, temporaire);
                EXPECT_TRUE(bilan.FOffre->FAuteur.estSoi());
                EXPECT_EQ(bilan.FOffre->FOctets, travail);
                return;
            }
            if (c.apres == Apres::surUnPartage) {
                // No note names a temporary file there: anybody's whole year, left where it is and
                // offered as such, never kept or offered as hers.
                EXPECT_TRUE(QFileInfo::exists(temporaire));
                EXPECT_FALSE(supprimes.contains(temporaire)) << supprimes.join(u' ').toStdString();
                EXPECT_TRUE(copiesDeSecours(emplacements).isEmpty());
                const TBilanDemarrage bilan = bilanDemarrage(donnees, releve);
                ASSERT_TRUE(bilan.FOffre);
                EXPECT_EQ(bilan.FOffre->FChemin, temporaire);
                EXPECT_EQ(bilan.FOffre->FAuteur, zk::TAuteurCopie::inconnu());
                // Her « Non » to it: the loss told never says that no copy was made while that one
                // may hold her work.
                const std::optional<TTravailPerdu> perdu = renvoieTravailPerdu(donnees, releve, temporaire);
                ASSERT_TRUE(perdu);
                const QString message = messageTravailPerdu(*perdu);
                EXPECT_FALSE(message.contains(QStringLiteral("aucune copie"))) << message.toStdString();
                EXPECT_TRUE(message.contains(temporaire)) << message.toStdString();
                return;
            }
            EXPECT_FALSE(QFileInfo::exists(temporaire)) << "removed, once kept";
            EXPECT_TRUE(supprimes.contains(temporaire)) << supprimes.join(u' ').toStdString();
            const TBilanDemarrage bilan = bilanDemarrage(donnees, releve);
            const QStringList copies = copiesDeSecours(emplacements);
            if (c.apres == Apres::coupe) {
                EXPECT_TRUE(copies.isEmpty()) << copies.join(u' ').toStdString();
                EXPECT_FALSE(bilan.FOffre) << bilan.FOffre->FChemin.toStdString();
                EXPECT_EQ(testsupport::lireOctets(donnees), avant);
                return;
            }
            if (c.apres == Apres::donneesEcritesDepuis) {
                ASSERT_EQ(copies.size(), 1) << copies.join(u' ').toStdString();
                EXPECT_EQ(testsupport::lireOctets(copies.front()), travail);
                EXPECT_FALSE(bilan.FOffre) << bilan.FOffre->FChemin.toStdString();
                EXPECT_EQ(testsupport::lireOctets(donnees), avant);
                ASSERT_TRUE(bilan.FPerdu);
                const QString message = messageTravailPerdu(*bilan.FPerdu);
                EXPECT_TRUE(message.contains(copies.front())) << message.toStdString();
                EXPECT_FALSE(message.contains(QStringLiteral("aucune copie"))) << message.toStdString();
                return;
            }
            // Kept whole among her backups, as an emergency copy of hers, which the restore screen lists,
            // named and dated by its write: no newer than it is.
            ASSERT_EQ(copies.size(), 1) << copies.join(u' ').toStdString();
            EXPECT_EQ(testsupport::lireOctets(copies.front()), travail);
            EXPECT_EQ(QFileInfo(copies.front()).ownerId(), ::geteuid());
            EXPECT_EQ(QFileInfo(copies.front()).fileName(), renvoieNomFichierSecours(ecriture));
            EXPECT_EQ(QFileInfo(copies.front()).lastModified(), ecriture);
            // Noted as hers, the look's notes with it: on a share that shows one owner, her notes say whose.
            struct stat etatCopie
            {};
            ASSERT_EQ(::stat(QFile::encodeName(copies.front()).constData(), &etatCopie), 0);
            const auto sienne = [&](const TNotesPersonnelles &aNotes) {
                return aNotes.jugeCopie(QFileInfo(copies.front()).fileName(), etatCopie,
                                        [&](const zk::TEmpreinteOctets &aOctets) {
                                            return zk::fichierALesOctets(copies.front(), aOctets);
                                        }) == TCopieSelonNotes::sienne;
            };
            EXPECT_TRUE(sienne(releve.FNotes));
            EXPECT_TRUE(sienne(lisNotesPersonnelles(emplacements)));
            const std::vector<TSauvegardeRestaurable> liste = listeSauvegardesRestaurables(emplacements);
            EXPECT_TRUE(std::any_of(liste.cbegin(), liste.cend(), [&](const TSauvegardeRestaurable &r) {
                return r.FChemin == copies.front() && r.FRaisonRefus.isEmpty() && r.FAuteur.estSoi();
            }));
            // Offered as her work, and nothing said lost.
            ASSERT_TRUE(bilan.FOffre);
            EXPECT_EQ(bilan.FOffre->FChemin, copies.front());
            EXPECT_TRUE(bilan.FOffre->FSecours);
            EXPECT_TRUE(bilan.FOffre->FAuteur.estSoi());
            EXPECT_EQ(bilan.FOffre->FOctets, travail);
            EXPECT_FALSE(bilan.FPerdu) << messageTravailPerdu(*bilan.FPerdu).toStdString();
            // « Oui »: the change is in the data file again.
            EXPECT_NO_THROW(restaureFichierDonnees(bilan.FOffre->FChemin, emplacements, TModesFonctionnement::tmfNormal,
                                                   bilan.FOffre->FOctets));
            EXPECT_EQ(testsupport::lireOctets(donnees), travail);
        });
}

// Killed saves of hers, one after the other, each copy kept by her next start and declined there
// (« Non »): the emergency copies she declined stay bounded, the oldest going first, her newest
// always kept, as is the copy not offered yet. Another account's copy that she declined is not hers
// to drop: it stays, on a share that shows one owner too.
TEST(SauvegardesInterrompues, LesCopiesQuElleARefuseesRestentBornees)
{
    testsupport::DossierTemporaire dossier;
    const testsupport::VariableEnvironnement etat("XDG_STATE_HOME", dossier.chemin(QStringLiteral("etat")));
    const testsupport::VariableEnvironnement tmp("TMPDIR", dossier.chemin(QStringLiteral("tmp")));
    QDir().mkpath(dossier.chemin(QStringLiteral("tmp")));
    const TEmplacementsFichiers emplacements(dossier.chemin(QStringLiteral("donnees")));
    ASSERT_TRUE(creeRepertoireDonnees(emplacements));
    ASSERT_TRUE(creeRepertoireSauvegarde(emplacements));
    const QString donnees = renvoieNomFichierDonnees(emplacements);
    {
        TDonneesProgramme premiere(DEMARRAGE);
        premiere.sauve(donnees, DECALAGE_FICHIER_DONNEES, TActionQuitterProgramme::sans, TActionSauverDonnees::avec,
                       TFichierBinaireActions::sans, DECALAGE_FICHIER_ACTIONS, emplacements);
    }
    const QDateTime debut = QDateTime::currentDateTime().addSecs(-7200);
    ASSERT_NO_FATAL_FAILURE(dateDe(donnees, debut));
    const QByteArray avant = testsupport::lireOctets(donnees);
    // A colleague's copy in the backup folder their group shares, which she declined.
    const QString saCopie = renvoieRepertoireSauvegarde(emplacements) + renvoieNomFichierSecours(debut.addSecs(60));
    testsupport::ecrireOctets(saCopie, avant);
    ASSERT_TRUE(noteRefus(emplacements, saCopie));
    // Hers, it would be one more that she declined.
    const bool saCopieGardee = testsupport::donneAUnAutreUtilisateur(saCopie);
    if (!saCopieGardee) {
        ASSERT_TRUE(QFile::remove(saCopie));
        testsupport::ligneSautee("another account's copy she declined", testsupport::RAISON_SANS_AUTRE_COMPTE);
    }

    constexpr int BORNE = NOMBRE_MAXIMUM_COPIES_SECOURS_REFUSEES;
    QStringList refusees;
    for (int kill = 0; kill < BORNE + 5; ++kill) {
        SCOPED_TRACE(kill);
        const QString temporaire =
            tueDansLaSynchro(emplacements, Synchro::donnees, QStringLiteral("changement %1").arg(kill));
        ASSERT_FALSE(temporaire.isEmpty());
        // A kill a minute after the one before.
        ASSERT_NO_FATAL_FAILURE(dateDe(temporaire, debut.addSecs(120 + 60 * kill)));
        const QByteArray travail = testsupport::lireOctets(temporaire);
        const TReleveDemarrage releve = demarrage(emplacements);
        const TBilanDemarrage bilan = bilanDemarrage(donnees, releve);
        ASSERT_TRUE(bilan.FOffre);
        ASSERT_EQ(bilan.FOffre->FOctets, travail);
        // What is left: the newest she declined, within the bound, and the copy offered now.
        QStringList attendues = refusees.mid(std::max<qsizetype>(0, refusees.size() - BORNE));
        attendues << bilan.FOffre->FChemin;
        QStringList copies = copiesDeSecours(emplacements);
        if (saCopieGardee)
            EXPECT_TRUE(copies.removeOne(saCopie)) << "another account's copy deleted";
        EXPECT_EQ(copies.join(u'\n').toStdString(), attendues.join(u'\n').toStdString());
        // « Non ».
        ASSERT_TRUE(noteRefus(emplacements, bilan.FOffre->FChemin));
        // What she is told of the copy she declined says that the oldest go past the bound.
        const auto perdu = renvoieTravailPerdu(donnees, releve, bilan.FOffre->FChemin);
        ASSERT_TRUE(perdu);
        EXPECT_TRUE(messageTravailPerdu(*perdu).contains(
            QStringLiteral("Les %1 dernières copies de secours que vous avez refusées sont gardées").arg(BORNE)))
            << messageTravailPerdu(*perdu).toStdString();
        refusees << bilan.FOffre->FChemin;
    }
    EXPECT_EQ(testsupport::lireOctets(donnees), avant);

    // On a share that shows one owner, a colleague's copy reads as hers: she declined it, and it is
    // the oldest, but her notes do not name it, so it is not hers to drop.
    struct Oubli
    {
        ~Oubli() { zk::oublieProprietairesASoi(); }
    } oubli;
    struct stat etatDossier
    {};
    ASSERT_EQ(::stat(QFile::encodeName(renvoieRepertoireSauvegarde(emplacements)).constData(), &etatDossier), 0);
    zk::fixeProprietaireUnique(etatDossier.st_dev, ::geteuid());
    const QString duCollegue = renvoieRepertoireSauvegarde(emplacements) + renvoieNomFichierSecours(debut.addSecs(30));
    testsupport::ecrireOctets(duCollegue, avant);
    ASSERT_NO_FATAL_FAILURE(dateDe(duCollegue, debut.addSecs(30)));
    ASSERT_TRUE(noteRefus(emplacements, duCollegue));
    (void)demarrage(emplacements);
    QStringList copies = copiesDeSecours(emplacements);
    copies.removeOne(saCopie);
    EXPECT_EQ(copies.join(u'\n').toStdString(),
              (QStringList{duCollegue} + refusees.mid(refusees.size() - BORNE)).join(u'\n').toStdString());
    // Nor does a newer one of his that she declined count in her bound: none of hers goes for it.
    const QString plusRecente =
        renvoieRepertoireSauvegarde(emplacements) + renvoieNomFichierSecours(debut.addSecs(120 + 60 * (BORNE + 6)));
    testsupport::ecrireOctets(plusRecente, "son année à lui");
    ASSERT_NO_FATAL_FAILURE(dateDe(plusRecente, debut.addSecs(120 + 60 * (BORNE + 6))));
    ASSERT_TRUE(noteRefus(emplacements, plusRecente));
    (void)demarrage(emplacements);
    copies = copiesDeSecours(emplacements);
    copies.removeOne(saCopie);
    EXPECT_EQ(copies.join(u'\n').toStdString(),
              (QStringList{duCollegue} + refusees.mid(refusees.size() - BORNE) + QStringList{plusRecente})
                  .join(u'\n')
                  .toStdString());
}
