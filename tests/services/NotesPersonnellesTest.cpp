// Her notes: a private file of hers in her state folder, one per data file, which outlives the data
// folder, is never written through a link nor over another account's file, keeps what it cannot
// read as it is, and reads as empty notes when it is damaged, whatever its bytes.
#include "src/classes/copies/NotesPersonnelles.h"
#include "src/classes/copies/EmplacementsFichiers.h"
#include "src/classes/copies/LignesSuivi.h"
#include "tests/support/TestSupport.h"

#include "zk/src/IdentiteFichier.h"
#include "zk/src/classes/TAleatoire.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace testsupport;
using thrx::TCopieAilleurs;
using thrx::TCopieSelonNotes;
using thrx::TEmplacementsFichiers;
using thrx::TNotesPersonnelles;

namespace {

class NotesPersonnelles : public ::testing::Test
{
protected:
    QString etat() const { return FDossier.chemin(QStringLiteral("etat")); }
    QString dossierNotes() const { return etat() + QStringLiteral("/Horaxis"); }
    QString fichierNotes() const { return thrx::renvoieNomFichierNotes(FEmplacements); }
    // A folder of aNombre small copies, "<i>.hrxdonnees" from 0, for notes of many copies.
    QString copiesNumerotees(int aNombre) const
    {
        const QString dossier = FDossier.chemin(QStringLiteral("copies"));
        QDir().mkpath(dossier);
        for (int i = 0; i < aNombre; ++i)
            ecrireOctets(dossier + QStringLiteral("/%1.hrxdonnees").arg(i), QByteArray::number(i));
        return dossier;
    }

    // Notes of every kind, for a round trip.
    static void remplis(TNotesPersonnelles &aNotes)
    {
        aNotes.FCopies.push_back({QStringLiteral("2026_03_29_10_00_00_NE_SURTOUT_PAS_EFFACER.hrxdonnees"), 12, 34,
                                  56, 1'774'771'200'123, {}});
        aNotes.FCopies.push_back({QStringLiteral("secours_2026_03_29_10_00_01_NE_SURTOUT_PAS_EFFACER.hrxdonnees"), 12,
                                  35, 9, 1'774'771'201'000, zk::TEmpreinteOctets::de("ses octets")});
        aNotes.FRefus.push_back({QStringLiteral("/d/secours_2026:03 é.hrxdonnees"),
                                 QStringLiteral("2026-03-29T10:00:00.123"), 7, 8});
        TCopieAilleurs copie;
        copie.FChemin = QStringLiteral("/maison/clé/NE SURTOUT\nPAS.hrxdonnees");
        copie.FDate = QDateTime(QDate(2026, 3, 29), QTime(18, 5, 1, 250));
        copie.FPeripherique = 1;
        copie.FInode = 2;
        copie.FEmpreinte = zk::TEmpreinteOctets::de("copie");
        copie.FDonneesConnues = true;
        copie.FPeripheriqueDonnees = 3;
        copie.FInodeDonnees = 4;
        copie.FEmpreinteDonnees = zk::TEmpreinteOctets::de("donnees");
        aNotes.FCopieAilleurs = copie;
        aNotes.FDateSauvegarde = QDateTime(QDate(2026, 3, 29), QTime(17, 0, 0, 5));
        aNotes.FEmpreinteSauvegarde = zk::TEmpreinteOctets::de("sauvegarde");
    }

    DossierTemporaire FDossier;
    VariableEnvironnement FEtat{"XDG_STATE_HOME", etat()};
    const TEmplacementsFichiers FEmplacements{FDossier.chemin(QStringLiteral("donnees"))};
};

} // namespace

// Whatever the umask, the program's folder is 0700 and her notes 0600, made in a state folder that
// did not exist; what was noted reads back whole, and the file says which data file it is for.
// Another data folder has notes of its own.
TEST_F(NotesPersonnelles, PriveesQuelQueSoitLeMasqueEtRelues)
{
    for (const mode_t masque : {mode_t{0}, mode_t{022}, mode_t{077}})
        essaieLigne(QStringLiteral("umask %1").arg(masque, 3, 8, QLatin1Char('0')), [&] {
            QDir(etat()).removeRecursively();
            const MasqueCreation umask(masque);
            TNotesPersonnelles attendues;
            remplis(attendues);
            ASSERT_TRUE(thrx::modifieNotesPersonnelles(FEmplacements,
                                                       [](TNotesPersonnelles &aNotes) { remplis(aNotes); }));
            EXPECT_EQ(modeDe(dossierNotes()), 0700);
            EXPECT_EQ(modeDe(fichierNotes()), 0600);
            attendues.FLues = true;
            EXPECT_TRUE(thrx::lisNotesPersonnelles(FEmplacements) == attendues);
            EXPECT_TRUE(lireOctets(fichierNotes()).contains(
                "donnees=" + thrx::renvoieNomFichierDonnees(FEmplacements).toUtf8().toPercentEncoding() + '\n'));
        });
    // Private whatever they replace, in a folder of the program that she opened to others too.
    {
        const MasqueCreation umask(022);
        ASSERT_EQ(::chmod(QFile::encodeName(dossierNotes()).constData(), 0755), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(fichierNotes()).constData(), 0644), 0);
        ASSERT_TRUE(thrx::noteSauvegardeDonnees(FEmplacements, zk::TEmpreinteOctets::de("donnees")));
        EXPECT_EQ(modeDe(fichierNotes()), 0600);
        EXPECT_EQ(modeDe(dossierNotes()), 0700);
    }
    const TEmplacementsFichiers autre(FDossier.chemin(QStringLiteral("autre")));
    EXPECT_NE(thrx::renvoieNomFichierNotes(autre), fichierNotes());
    EXPECT_FALSE(thrx::lisNotesPersonnelles(autre).FCopieAilleurs.estNotee());
    // The same bytes put at the other's name say nothing of that data file.
    ecrireOctets(thrx::renvoieNomFichierNotes(autre), lireOctets(fichierNotes()));
    ASSERT_EQ(::chmod(QFile::encodeName(thrx::renvoieNomFichierNotes(autre)).constData(), 0600), 0);
    EXPECT_TRUE(thrx::lisNotesPersonnelles(autre) == TNotesPersonnelles{});
}

// The data folder gone (a share not mounted, her link to it leading nowhere): her notes are
// elsewhere, written and read all the same, under the same name once it is back.
TEST_F(NotesPersonnelles, SurviventAuDossierDesDonnees)
{
    const QString partage = FDossier.chemin(QStringLiteral("partage"));
    const TEmplacementsFichiers parSonLien(FDossier.chemin(QStringLiteral("lien")));
    ASSERT_TRUE(QFile::link(partage, FDossier.chemin(QStringLiteral("lien"))));
    ASSERT_FALSE(QFileInfo::exists(thrx::renvoieRepertoireDonnees(parSonLien)));
    TCopieAilleurs copie;
    copie.FChemin = FDossier.chemin(QStringLiteral("cle/NE_SURTOUT_PAS_EFFACER.hrxdonnees"));
    copie.FDate = QDateTime::currentDateTime();
    copie.FPeripherique = 1;
    copie.FInode = 2;
    copie.FEmpreinte = zk::TEmpreinteOctets::de("copie");
    ASSERT_TRUE(thrx::noteCopieAilleursPersonnelle(parSonLien, copie));
    ASSERT_TRUE(QDir().mkpath(partage));
    ecrireOctets(thrx::renvoieNomFichierDonnees(parSonLien), "donnees");
    ASSERT_TRUE(QFileInfo::exists(thrx::renvoieNomFichierDonnees(parSonLien)));
    EXPECT_EQ(thrx::lisNotesPersonnelles(parSonLien).FCopieAilleurs, copie);
    ASSERT_TRUE(thrx::noteCopieAilleursPersonnelle(parSonLien, {}));
    EXPECT_FALSE(thrx::lisNotesPersonnelles(parSonLien).FCopieAilleurs.estNotee());
}

// A copy noted is that very file: rewritten in place, replaced under its name, or another name,
// it is not hers any more. Each « Non » holds for its own file, until that file is written again.
TEST_F(NotesPersonnelles, UneCopieEtUnRefusSontCeFichierLa)
{
    const QString dossier = FDossier.chemin(QStringLiteral("copies"));
    ASSERT_TRUE(QDir().mkpath(dossier));
    const QString copie = dossier + QStringLiteral("/2026_03_29_10_00_00_NE_SURTOUT_PAS_EFFACER.hrxdonnees");
    ecrireOctets(copie, "copie");
    const auto selonNotes = [&](const QString &aNom) {
        struct stat etat
        {};
        if (::lstat(QFile::encodeName(aNom).constData(), &etat) != 0)
            return TCopieSelonNotes::aucune;
        return thrx::lisNotesPersonnelles(FEmplacements)
            .jugeCopie(QFileInfo(aNom).fileName(), etat,
                       [&](const zk::TEmpreinteOctets &aOctets) { return zk::fichierALesOctets(aNom, aOctets); });
    };
    const auto estNotee = [&](const QString &aNom) { return selonNotes(aNom) == TCopieSelonNotes::sienne; };
    thrx::noteCopieASoi(FEmplacements, copie);
    EXPECT_TRUE(estNotee(copie));
    const QString memesOctets = dossier + QStringLiteral("/secours_2026_03_29_10_00_00_NE_SURTOUT_PAS_EFFACER.hrxdonnees");
    ASSERT_TRUE(QFile::copy(copie, memesOctets));
    EXPECT_FALSE(estNotee(memesOctets));
    reecritSurPlace(copie, "COPIE", QFileInfo(copie).lastModified().addSecs(1));
    EXPECT_EQ(selonNotes(copie), TCopieSelonNotes::modifiee);
    thrx::noteCopieASoi(FEmplacements, copie);
    ASSERT_TRUE(estNotee(copie));
    // Rewritten in place by somebody, with bytes of the same size, its last write set back to the
    // millisecond: the file she wrote, written since, never hers any more.
    reecritSurPlace(copie, "cOPIE");
    EXPECT_EQ(selonNotes(copie), TCopieSelonNotes::modifiee);
    ASSERT_TRUE(QFile::remove(copie));
    ASSERT_TRUE(QFile::rename(memesOctets, copie));
    EXPECT_EQ(selonNotes(copie), TCopieSelonNotes::aucune);
    // Noted by a version that kept no digest: nothing says its bytes are hers.
    thrx::noteCopieASoi(FEmplacements, copie);
    ASSERT_TRUE(estNotee(copie));
    ASSERT_TRUE(thrx::modifieNotesPersonnelles(FEmplacements, [](TNotesPersonnelles &aNotes) {
        for (thrx::TCopieNotee &c : aNotes.FCopies)
            c.FEmpreinte = {};
    }));
    EXPECT_EQ(selonNotes(copie), TCopieSelonNotes::aucune);

    const QString a = dossier + QStringLiteral("/a.hrxdonnees");
    const QString b = dossier + QStringLiteral("/b.hrxdonnees");
    ecrireOctets(a, "a");
    ecrireOctets(b, "b");
    ASSERT_TRUE(thrx::noteRefus(FEmplacements, a));
    ASSERT_TRUE(thrx::noteRefus(FEmplacements, b));
    EXPECT_TRUE(thrx::lisNotesPersonnelles(FEmplacements).aRefuse(a));
    EXPECT_TRUE(thrx::lisNotesPersonnelles(FEmplacements).aRefuse(b));
    {
        QFile f(a);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime));
    }
    EXPECT_FALSE(thrx::lisNotesPersonnelles(FEmplacements).aRefuse(a));
    EXPECT_TRUE(thrx::lisNotesPersonnelles(FEmplacements).aRefuse(b));
}

// What stands at her notes' name and is not a file of hers (her own link, a link or a file of
// another account's) is left as it is: nothing written through it or over it, nothing read from it.
TEST_F(NotesPersonnelles, JamaisAuTraversDUnLienNiSurLeFichierDUnAutre)
{
    enum class Quoi { sonLien, lienDUnAutre, fichierDUnAutre };
    for (const auto &[nom, quoi] : {std::pair{"son propre lien", Quoi::sonLien},
                                    std::pair{"le lien d'un autre compte", Quoi::lienDUnAutre},
                                    std::pair{"le fichier d'un autre compte", Quoi::fichierDUnAutre}})
        essaieLigne(nom, [&, quoi = quoi, nom = nom] {
            QDir(etat()).removeRecursively();
            ASSERT_TRUE(QDir().mkpath(dossierNotes()));
            ASSERT_EQ(::chmod(QFile::encodeName(dossierNotes()).constData(), 0700), 0);
            const QString cible = FDossier.chemin(QStringLiteral("cible"));
            const QByteArray avant = "horaxis-notes 1\ndonnees=" +
                                     thrx::renvoieNomFichierDonnees(FEmplacements).toUtf8().toPercentEncoding() +
                                     "\nrefus=%2Fpiege:1:2:x\n";
            ecrireOctets(cible, avant);
            if (quoi == Quoi::fichierDUnAutre) {
                ecrireOctets(fichierNotes(), avant);
                ASSERT_EQ(::chmod(QFile::encodeName(fichierNotes()).constData(), 0600), 0);
                if (!donneAUnAutreUtilisateur(fichierNotes()))
                    return ligneSautee(nom, RAISON_SANS_AUTRE_COMPTE);
            } else {
                ASSERT_TRUE(QFile::link(cible, fichierNotes()));
                if (quoi == Quoi::lienDUnAutre && !donneAUnAutreUtilisateur(fichierNotes()))
                    return ligneSautee(nom, RAISON_SANS_AUTRE_COMPTE);
            }
            EXPECT_TRUE(thrx::lisNotesPersonnelles(FEmplacements) == TNotesPersonnelles{});
            EXPECT_FALSE(thrx::noteRefus(FEmplacements, cible));
            EXPECT_EQ(lireOctets(cible), avant);
            EXPECT_EQ(QFileInfo(fichierNotes()).isSymLink(), quoi != Quoi::fichierDUnAutre);
            if (quoi == Quoi::fichierDUnAutre)
                EXPECT_EQ(lireOctets(fichierNotes()), avant);
            else
                EXPECT_EQ(QFileInfo(fichierNotes()).symLinkTarget(), cible);
        });
}

// Damaged notes, whatever their bytes, read as empty notes, never a crash; the next note
// replaces them with what it keeps.
TEST_F(NotesPersonnelles, AbimeesSeLisentVides)
{
    const QByteArray debut = "horaxis-notes 1\ndonnees=" +
                             thrx::renvoieNomFichierDonnees(FEmplacements).toUtf8().toPercentEncoding() + '\n';
    const auto ecris = [&](const QByteArray &aOctets, mode_t aMode = 0600) {
        ASSERT_TRUE(QDir().mkpath(dossierNotes()));
        ASSERT_EQ(::chmod(QFile::encodeName(dossierNotes()).constData(), 0700), 0);
        QFile::remove(fichierNotes());
        ecrireOctets(fichierNotes(), aOctets);
        ASSERT_EQ(::chmod(QFile::encodeName(fichierNotes()).constData(), aMode), 0);
    };
    const struct
    {
        const char *nom;
        QByteArray octets;
        mode_t mode;
    } cas[] = {
        {"un en-tête inconnu", "horaxis-notes 2\n" + debut.mid(16), 0600},
        {"les notes d'un autre fichier", "horaxis-notes 1\ndonnees=%2Fautre\n", 0600},
        {"trop grandes", debut + QByteArray("refus=%2Fa:1:2:x\n").repeated(70000), 0600},
        {"que d'autres peuvent écrire", debut + "refus=%2Fa:1:2:x\n", 0666},
    };
    for (const auto &c : cas)
        essaieLigne(c.nom, [&] {
            ecris(c.octets, c.mode);
            EXPECT_TRUE(thrx::lisNotesPersonnelles(FEmplacements) == TNotesPersonnelles{});
        });
    // Any bytes: a good file cut short, changed or grown at random places.
    TNotesPersonnelles pleines;
    remplis(pleines);
    ASSERT_TRUE(thrx::modifieNotesPersonnelles(FEmplacements, [&](TNotesPersonnelles &aNotes) { aNotes = pleines; }));
    const QByteArray bonnes = lireOctets(fichierNotes());
    zk::TAleatoire::fixeGraine(20260329);
    for (int essai = 0; essai < 300; ++essai) {
        QByteArray octets = bonnes.left(zk::TAleatoire::entier(static_cast<int>(bonnes.size()) + 1));
        for (int n = zk::TAleatoire::entier(4); n > 0 && !octets.isEmpty(); --n)
            octets[zk::TAleatoire::entier(static_cast<int>(octets.size()))] =
                static_cast<char>(zk::TAleatoire::entier(256));
        ecris(octets);
        const TNotesPersonnelles lues = thrx::lisNotesPersonnelles(FEmplacements);
        EXPECT_TRUE(lues.FLues || lues == TNotesPersonnelles{}) << essai;
    }
    ecris("pas des notes");
    ASSERT_TRUE(thrx::noteSauvegardeDonnees(FEmplacements, zk::TEmpreinteOctets::de("donnees")));
    const TNotesPersonnelles apres = thrx::lisNotesPersonnelles(FEmplacements);
    EXPECT_TRUE(apres.FLues);
    EXPECT_EQ(apres.FEmpreinteSauvegarde, zk::TEmpreinteOctets::de("donnees"));
}

// The autosave's thread and the window's note at the same time: every note is kept.
TEST_F(NotesPersonnelles, DeuxFilsNotentChacunLeSien)
{
    constexpr int PAR_FIL = 20;
    const QString dossier = copiesNumerotees(2 * PAR_FIL);
    const auto notes = [&](int aPremier) {
        for (int i = aPremier; i < aPremier + PAR_FIL; ++i)
            thrx::noteCopieASoi(FEmplacements, dossier + QStringLiteral("/%1.hrxdonnees").arg(i));
    };
    std::thread autre(notes, PAR_FIL);
    notes(0);
    autre.join();
    EXPECT_EQ(thrx::lisNotesPersonnelles(FEmplacements).FCopies.size(), std::size_t{2 * PAR_FIL});
}

// A line it cannot read (a later version's field, a line cut, a copy noted otherwise) is skipped:
// the rest is read, and every such line is written back as it was at the next note, her copy saved
// elsewhere kept. Notes of a later version are neither read nor replaced.
TEST_F(NotesPersonnelles, UneLigneIlliseEstGardeeTelleQuelle)
{
    TNotesPersonnelles pleines;
    remplis(pleines);
    ASSERT_TRUE(thrx::modifieNotesPersonnelles(FEmplacements, [&](TNotesPersonnelles &aNotes) { aNotes = pleines; }));
    const QList<QByteArray> inconnues{"copie=a:1:2:3:4:5:6:7", "avenir=un champ d'une version plus récente",
                                      "ligne sans signe égal", "refus=:1:2:x", "copie=nom:1:2"};
    {
        QFile f(fichierNotes());
        ASSERT_TRUE(f.open(QIODevice::Append));
        for (const QByteArray &ligne : inconnues)
            f.write(ligne + '\n');
    }
    const TNotesPersonnelles lues = thrx::lisNotesPersonnelles(FEmplacements);
    ASSERT_TRUE(lues.FLues);
    EXPECT_EQ(lues.FCopies, pleines.FCopies);
    EXPECT_EQ(lues.FRefus, pleines.FRefus);
    EXPECT_EQ(lues.FCopieAilleurs, pleines.FCopieAilleurs);
    EXPECT_EQ(lues.FLignesGardees, inconnues);
    ASSERT_TRUE(thrx::noteSauvegardeDonnees(FEmplacements, zk::TEmpreinteOctets::de("encore")));
    const QByteArray apres = lireOctets(fichierNotes());
    for (const QByteArray &ligne : inconnues)
        EXPECT_TRUE(apres.contains('\n' + ligne + '\n')) << ligne.toStdString();
    EXPECT_EQ(thrx::lisNotesPersonnelles(FEmplacements).FCopieAilleurs, pleines.FCopieAilleurs);

    const QByteArray plusRecentes = "horaxis-notes 2\n" + apres.mid(apres.indexOf('\n') + 1);
    ecrireOctets(fichierNotes(), plusRecentes);
    ASSERT_EQ(::chmod(QFile::encodeName(fichierNotes()).constData(), 0600), 0);
    EXPECT_TRUE(thrx::lisNotesPersonnelles(FEmplacements) == TNotesPersonnelles{});
    QString raison;
    EXPECT_FALSE(thrx::noteCopieAilleursPersonnelle(FEmplacements, {}, &raison));
    EXPECT_TRUE(raison.contains(QStringLiteral("version plus récente"))) << raison.toStdString();
    EXPECT_EQ(lireOctets(fichierNotes()), plusRecentes);
}

// The data folder reached through her link and by its real path has one set of notes: a « Non »
// said through one holds through the other, and notes an older version named after the path she
// gave are read, then carried under the data file's own name at the next note.
TEST_F(NotesPersonnelles, UnLienEtSonCheminReelOntLesMemesNotes)
{
    const QString reel = FDossier.chemin(QStringLiteral("reel"));
    ASSERT_TRUE(QDir().mkpath(reel + QStringLiteral("/sauvegardes")));
    ASSERT_TRUE(QFile::link(reel, FDossier.chemin(QStringLiteral("lien"))));
    const TEmplacementsFichiers parLeLien(FDossier.chemin(QStringLiteral("lien")));
    const TEmplacementsFichiers parLeChemin(reel);
    EXPECT_EQ(thrx::renvoieNomFichierNotes(parLeLien), thrx::renvoieNomFichierNotes(parLeChemin));
    const QString copie = QStringLiteral("/sauvegardes/secours_2026_03_29_10_00_00_NE_SURTOUT_PAS_EFFACER.hrxdonnees");
    ecrireOctets(reel + copie, "copie");
    ASSERT_TRUE(thrx::noteRefus(parLeLien, FDossier.chemin(QStringLiteral("lien")) + copie));
    EXPECT_TRUE(thrx::lisNotesPersonnelles(parLeChemin).aRefuse(reel + copie));
    EXPECT_TRUE(thrx::lisNotesPersonnelles(parLeLien).aRefuse(reel + copie));

    // What an older version wrote for the link's path, and nothing yet under the real one.
    const QString donne = QDir::cleanPath(thrx::renvoieNomFichierDonnees(parLeLien));
    const QString ancien =
        dossierNotes() + QStringLiteral("/notes_") +
        QString::fromLatin1(QCryptographicHash::hash(donne.toUtf8(), QCryptographicHash::Sha256).toHex().left(32));
    ASSERT_TRUE(QFile::rename(thrx::renvoieNomFichierNotes(parLeLien), ancien));
    QByteArray octets = lireOctets(ancien);
    octets.replace("donnees=" + thrx::texteEnLigne(reel + QStringLiteral("/NE_SURTOUT_PAS_EFFACER.hrxdonnees")),
                   "donnees=" + thrx::texteEnLigne(donne));
    ecrireOctets(ancien, octets);
    ASSERT_EQ(::chmod(QFile::encodeName(ancien).constData(), 0600), 0);
    EXPECT_TRUE(thrx::lisNotesPersonnelles(parLeLien).aRefuse(reel + copie));
    ASSERT_TRUE(thrx::noteSauvegardeDonnees(parLeLien, zk::TEmpreinteOctets::de("donnees")));
    EXPECT_FALSE(QFileInfo::exists(ancien));
    EXPECT_TRUE(thrx::lisNotesPersonnelles(parLeChemin).aRefuse(reel + copie));
}

// Two runs of her account noting their copies at the same time: every note is kept.
TEST_F(NotesPersonnelles, DeuxSeancesNotentChacuneLaSienne)
{
    constexpr int PAR_SEANCE = 150;
    const QString dossier = copiesNumerotees(2 * PAR_SEANCE);
    std::vector<pid_t> seances;
    for (int premier : {0, PAR_SEANCE}) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            for (int i = premier; i < premier + PAR_SEANCE; ++i)
                thrx::noteCopieASoi(FEmplacements, dossier + QStringLiteral("/%1.hrxdonnees").arg(i));
            ::_exit(0);
        }
        seances.push_back(pid);
    }
    for (const pid_t pid : seances) {
        int statut = 0;
        ASSERT_EQ(::waitpid(pid, &statut, 0), pid);
        EXPECT_TRUE(WIFEXITED(statut) && WEXITSTATUS(statut) == 0);
    }
    EXPECT_EQ(thrx::lisNotesPersonnelles(FEmplacements).FCopies.size(), std::size_t{2 * PAR_SEANCE});
}

// Her notes' folder opened to others (a chmod, an archive restored): hers alone again at the next
// reading, her notes read and written all the same. Another account's folder is refused, and the
// note says why.
TEST_F(NotesPersonnelles, LeurDossierOuvertAuxAutresRedevientPrive)
{
    ASSERT_TRUE(thrx::noteSauvegardeDonnees(FEmplacements, zk::TEmpreinteOctets::de("donnees")));
    for (const mode_t mode : {mode_t{0777}, mode_t{0770}, mode_t{0755}}) {
        ASSERT_EQ(::chmod(QFile::encodeName(dossierNotes()).constData(), mode), 0);
        EXPECT_TRUE(thrx::lisNotesPersonnelles(FEmplacements).FLues) << std::oct << mode;
        EXPECT_EQ(modeDe(dossierNotes()), 0700) << std::oct << mode;
    }
    essaieLigne("le dossier d'un autre compte", [&] {
        ASSERT_EQ(::chmod(QFile::encodeName(dossierNotes()).constData(), 0777), 0);
        if (!donneAUnAutreUtilisateur(dossierNotes()))
            return ligneSautee("le dossier d'un autre compte", RAISON_SANS_AUTRE_COMPTE);
        EXPECT_EQ(modeDe(dossierNotes()), 0777);
        QString raison;
        EXPECT_FALSE(thrx::noteCopieAilleursPersonnelle(FEmplacements, {}, &raison));
        EXPECT_TRUE(raison.contains(dossierNotes())) << raison.toStdString();
        EXPECT_FALSE(thrx::lisNotesPersonnelles(FEmplacements).FLues);
    });
}
