// Her notes: a private file of hers in her state folder, one per data file, which outlives the data
// folder, is never written through a link nor over another account's file, keeps what it cannot
// read as it is, and reads as empty notes when it is damaged, whatever its bytes.
#include "src/classes/copies/NotesPersonnelles.h"
#include "src/classes/DonneesProgramme.h"
#include "src/classes/copies/EmplacementsFichiers.h"
#include "src/classes/copies/LectureCopies.h"
#include "src/classes/copies/LignesSuivi.h"
#include "src/classes/copies/NettoyageDemarrage.h"
#include "src/classes/copies/SuiviSession.h"
#include "tests/support/CopieNoteeSienne.h"
#include "tests/support/TestSupport.h"

#include "zk/src/IdentiteFichier.h"
#include "zk/src/classes/TAleatoire.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <optional>
#include <thread>
#include <vector>

#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/prctl.h>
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
                                  56, 1'774'771'200'123, {}, {}});
        aNotes.FCopies.push_back({QStringLiteral("secours_2026_03_29_10_00_01_NE_SURTOUT_PAS_EFFACER.hrxdonnees"), 12,
                                  35, 9, 1'774'771'201'000, zk::TEmpreinteOctets::de("ses octets"), {}});
        aNotes.FCopies.push_back({QStringLiteral("remplace_2026_03_29_10_00_02_NE_SURTOUT_PAS_EFFACER.hrxdonnees"), 12,
                                  36, 9, 1'774'771'202'000, zk::TEmpreinteOctets::de("ses octets"),
                                  QStringLiteral("/d/dossier: à %1").arg(QChar(u'\n'))});
        aNotes.FRefus.push_back({QStringLiteral("/d/secours_2026:03 é.hrxdonnees"),
                                 QStringLiteral("2026-03-29T10:00:00.123"), 7, 8, {}});
        aNotes.FRefus.push_back({QStringLiteral("/d/secours_2026_03_29_10_00_02_NE_SURTOUT_PAS_EFFACER.hrxdonnees"),
                                 QStringLiteral("2026-03-29T10:00:02.000"), 7, 9, zk::TEmpreinteOctets::de("refusée")});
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

    // When a run of the test starts its session.
    static constexpr zk::TDateTime DEMARRAGE_SEANCE = 46000.5;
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
    // Only her copies of her other data files are known from them, never as this one's own.
    TNotesPersonnelles lues = thrx::lisNotesPersonnelles(autre);
    lues.FCopiesAutresDonnees.clear();
    EXPECT_TRUE(lues == TNotesPersonnelles{});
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
    testsupport::noteCommeSienne(FEmplacements, copie);
    EXPECT_TRUE(estNotee(copie));
    const QString memesOctets = dossier + QStringLiteral("/secours_2026_03_29_10_00_00_NE_SURTOUT_PAS_EFFACER.hrxdonnees");
    ASSERT_TRUE(QFile::copy(copie, memesOctets));
    EXPECT_FALSE(estNotee(memesOctets));
    reecritSurPlace(copie, "COPIE", QFileInfo(copie).lastModified().addSecs(1));
    EXPECT_EQ(selonNotes(copie), TCopieSelonNotes::modifiee);
    testsupport::noteCommeSienne(FEmplacements, copie);
    ASSERT_TRUE(estNotee(copie));
    // Rewritten in place by somebody, with bytes of the same size, its last write set back to the
    // millisecond: the file she wrote, written since, never hers any more.
    reecritSurPlace(copie, "cOPIE");
    EXPECT_EQ(selonNotes(copie), TCopieSelonNotes::modifiee);
    ASSERT_TRUE(QFile::remove(copie));
    ASSERT_TRUE(QFile::rename(memesOctets, copie));
    EXPECT_EQ(selonNotes(copie), TCopieSelonNotes::aucune);
    // Noted by a version that kept no digest: nothing says its bytes are hers.
    testsupport::noteCommeSienne(FEmplacements, copie);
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
            testsupport::noteCommeSienne(FEmplacements, dossier + QStringLiteral("/%1.hrxdonnees").arg(i));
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

// A data file that is her own link to a file elsewhere (her year kept on a server's folder) has the
// notes of that file, whichever way it is reached, as its saves write there; another account's link
// at its name is never followed, for her notes' name either.
TEST_F(NotesPersonnelles, LeLienDuFichierDeDonneesLuiMeme)
{
    const QString reel = FDossier.chemin(QStringLiteral("serveur"));
    ASSERT_TRUE(QDir().mkpath(reel));
    const TEmplacementsFichiers parLeChemin(reel);
    ecrireOctets(thrx::renvoieNomFichierDonnees(parLeChemin), "donnees");
    for (const auto &[nom, saLien] :
         {std::pair{"son propre lien", true}, std::pair{"le lien d'un autre compte", false}})
        essaieLigne(nom, [&, nom = nom, saLien = saLien] {
            QDir(etat()).removeRecursively();
            const QString dossier = FDossier.chemin(QString::fromUtf8(nom));
            ASSERT_TRUE(QDir().mkpath(dossier));
            const TEmplacementsFichiers parSonLien(dossier);
            const QString lien = thrx::renvoieNomFichierDonnees(parSonLien);
            ASSERT_TRUE(QFile::link(thrx::renvoieNomFichierDonnees(parLeChemin), lien));
            if (!saLien && !donneAUnAutreUtilisateur(lien))
                return ligneSautee(nom, RAISON_SANS_AUTRE_COMPTE);
            EXPECT_EQ(thrx::renvoieNomFichierNotes(parSonLien) == thrx::renvoieNomFichierNotes(parLeChemin), saLien);
            // Her « Non » said through her link holds for the file itself.
            const QString copie =
                reel + QStringLiteral("/secours_2026_03_29_10_00_00_NE_SURTOUT_PAS_EFFACER.hrxdonnees");
            ecrireOctets(copie, "copie");
            ASSERT_TRUE(thrx::noteRefus(parSonLien, copie));
            EXPECT_EQ(thrx::lisNotesPersonnelles(parLeChemin).aRefuse(copie), saLien);
        });
}

// A write of her notes, or of the path they are named after, cut short by a kill leaves its
// temporary file beside them: the next start's cleaning removes it.
TEST_F(NotesPersonnelles, LeDemarrageRetireLesRestesDUneEcritureCoupee)
{
    const QString lien = FDossier.chemin(QStringLiteral("lien"));
    ASSERT_TRUE(QDir().mkpath(FDossier.chemin(QStringLiteral("reel"))));
    ASSERT_TRUE(QFile::link(FDossier.chemin(QStringLiteral("reel")), lien));
    const TEmplacementsFichiers parLeLien(lien);
    ASSERT_TRUE(thrx::noteSauvegardeDonnees(parLeLien, zk::TEmpreinteOctets::de("donnees")));
    ASSERT_TRUE(QFileInfo::exists(thrx::renvoieNomFichierCheminNotes(parLeLien)));
    QStringList restes;
    for (const QString &fichier :
         {thrx::renvoieNomFichierNotes(parLeLien), thrx::renvoieNomFichierCheminNotes(parLeLien)}) {
        const QFileInfo info(fichier);
        restes << info.absolutePath() + QStringLiteral("/.%1.0123456789abcdef.zktmp").arg(info.fileName());
        ecrireOctets(restes.constLast(), "coupé");
    }
    const QStringList supprimes = thrx::nettoieFichiersTemporaires(parLeLien);
    for (const QString &reste : std::as_const(restes)) {
        EXPECT_FALSE(QFileInfo::exists(reste)) << reste.toStdString();
        EXPECT_TRUE(supprimes.contains(reste)) << reste.toStdString();
    }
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
                testsupport::noteCommeSienne(FEmplacements, dossier + QStringLiteral("/%1.hrxdonnees").arg(i));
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

namespace {

// A child of the test that changes the notes of aEmplacements and stops there, their lock held (a
// run stopped in a debugger, or by SIGSTOP): its pid, -1 when it did not get there within a minute.
pid_t seanceArreteeDansSesNotes(const TEmplacementsFichiers &aEmplacements)
{
    int tube[2];
    if (::pipe2(tube, O_CLOEXEC) != 0)
        return -1;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        ::close(tube[0]);
        (void)thrx::modifieNotesPersonnelles(aEmplacements, [&](TNotesPersonnelles &) {
            if (::write(tube[1], "x", 1) != 1)
                ::_exit(2);
            for (;;)
                ::raise(SIGSTOP);
        });
        ::_exit(3);
    }
    ::close(tube[1]);
    pollfd attente{tube[0], POLLIN, 0};
    char c = 0;
    const bool arretee = pid > 0 && ::poll(&attente, 1, 60000) == 1 && ::read(tube[0], &c, 1) == 1;
    ::close(tube[0]);
    if (pid > 0 && !arretee) {
        ::kill(pid, SIGKILL);
        (void)attendsFinEnfant(pid, "la séance arrêtée");
        return -1;
    }
    return pid;
}

// A child of the test that holds the lock an older version took for all her notes, then stops: its
// pid, -1 when it could not.
pid_t seanceAncienneArretee(const QString &aVerrou)
{
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        const int fd = ::open(QFile::encodeName(aVerrou).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (fd < 0 || ::flock(fd, LOCK_EX) != 0)
            ::_exit(2);
        for (;;)
            ::raise(SIGSTOP);
    }
    int etat = 0;
    // Stopped, the lock held: what the run frozen by a debugger or a suspended terminal leaves.
    if (pid > 0 && (::waitpid(pid, &etat, WUNTRACED) != pid || !WIFSTOPPED(etat))) {
        ::kill(pid, SIGKILL);
        (void)attendsFinEnfant(pid, "la séance d'une version précédente");
        return -1;
    }
    return pid;
}

} // namespace

// A run of hers stopped while it holds the lock of one data file's notes holds up no save of
// another data file: that save and its note go through at once. Her notes of that very data file
// are given up within seconds, saying why, and the data file is saved all the same. The one lock an
// older version took for all her notes holds up nothing.
TEST_F(NotesPersonnelles, UneSeanceArreteeNeRetientPasLaSauvegardeDUneAutre)
{
    enum class Quoi { autreFichier, memeFichier, ancienVerrou };
    for (const auto &[nom, quoi] : {std::pair{"un autre fichier de données", Quoi::autreFichier},
                                    std::pair{"le même fichier de données", Quoi::memeFichier},
                                    std::pair{"le verrou d'une version précédente", Quoi::ancienVerrou}})
        essaieLigne(nom, [&, quoi = quoi] {
            QDir(etat()).removeRecursively();
            ASSERT_TRUE(thrx::noteSauvegardeDonnees(FEmplacements, zk::TEmpreinteOctets::de("avant")));
            const TEmplacementsFichiers autre(FDossier.chemin(QStringLiteral("autre")));
            const pid_t arretee = quoi == Quoi::ancienVerrou
                                      ? seanceAncienneArretee(dossierNotes() + QStringLiteral("/.verrou_notes"))
                                      : seanceArreteeDansSesNotes(FEmplacements);
            ASSERT_GT(arretee, 0) << "the stopped run did not take the lock";
            struct Fin
            {
                pid_t pid;
                ~Fin()
                {
                    ::kill(pid, SIGKILL);
                    (void)attendsFinEnfant(pid, "la séance arrêtée, tuée");
                }
            } fin{arretee};
            const TEmplacementsFichiers &sauve = quoi == Quoi::autreFichier ? autre : FEmplacements;
            ASSERT_TRUE(thrx::creeRepertoireDonnees(sauve));
            const QString donnees = thrx::renvoieNomFichierDonnees(sauve);
            // A first save: no data file there yet.
            QFile::remove(donnees);
            // Her other run's save, in a child of its own: one held up for ever fails the wait, and dies.
            const pid_t seance = ::fork();
            if (seance == 0) {
                ::prctl(PR_SET_PDEATHSIG, SIGKILL);
                thrx::TSuiviSession suivi(thrx::renvoieNomFichierSession(sauve));
                suivi.demarre();
                thrx::TDonneesProgramme d(DEMARRAGE_SEANCE);
                d.fixeSuiviSession(&suivi);
                try {
                    d.sauve(donnees, thrx::DECALAGE_FICHIER_DONNEES, thrx::TActionQuitterProgramme::sans,
                            thrx::TActionSauverDonnees::avec, thrx::TFichierBinaireActions::sans,
                            thrx::DECALAGE_FICHIER_ACTIONS, sauve);
                } catch (...) {
                    ::_exit(1);
                }
                // A change of her notes of that same data file says why it is not written.
                QString raison;
                const auto rienDePlus = [](TNotesPersonnelles &) {};
                if (thrx::modifieNotesPersonnelles(sauve, rienDePlus, &raison))
                    ::_exit(quoi == Quoi::memeFichier ? 2 : 0);
                ::_exit(raison.contains(QStringLiteral("vos notes personnelles sont tenues par une autre séance du "
                                                       "programme depuis plus de"))
                            ? 3
                            : 4);
            }
            ASSERT_GT(seance, 0);
            const int etatSeance = attendsFinEnfant(seance, "la sauvegarde de son autre séance", 30000);
            ASSERT_TRUE(WIFEXITED(etatSeance)) << "held up, killed";
            EXPECT_EQ(WEXITSTATUS(etatSeance), quoi == Quoi::memeFichier ? 3 : 0)
                << "1: not saved, 2: noted though held, 4: noted nowhere without saying why";
            EXPECT_TRUE(QFileInfo(donnees).isFile());
            const TNotesPersonnelles notes = thrx::lisNotesPersonnelles(sauve);
            if (quoi == Quoi::memeFichier)
                EXPECT_EQ(notes.FEmpreinteSauvegarde, zk::TEmpreinteOctets::de("avant"));
            else
                EXPECT_EQ(notes.FEmpreinteSauvegarde, zk::TEmpreinteOctets::de(lireOctets(donnees)));
        });
}

// Her notes are named after the data folder with the links inside a share followed (a share's
// "vs", a link to "vs2024"): while the share is away (unmounted, or a folder that refuses passage)
// those links cannot be read, and her notes keep the name the share gave them. A copy noted while
// it is away is what her notes say once it is back, and what the start then offers.
TEST_F(NotesPersonnelles, LeurNomNeChangePasQuandLePartageEstAbsent)
{
    const QString partage = FDossier.chemin(QStringLiteral("partage"));
    const QString reel = partage + QStringLiteral("/vs2024");
    ASSERT_TRUE(QDir().mkpath(reel));
    ASSERT_TRUE(QFile::link(QStringLiteral("vs2024"), partage + QStringLiteral("/vs")));
    const TEmplacementsFichiers parLePartage(partage + QStringLiteral("/vs"));
    const QString nom = thrx::renvoieNomFichierNotes(TEmplacementsFichiers(reel));
    TCopieAilleurs copie;
    copie.FChemin = FDossier.chemin(QStringLiteral("cle/NE_SURTOUT_PAS_EFFACER.hrxdonnees"));
    copie.FDate = QDateTime::currentDateTime();
    copie.FPeripherique = 1;
    copie.FInode = 2;
    copie.FEmpreinte = zk::TEmpreinteOctets::de("copie");
    enum class Absence { demonte, fermeParSonMode };
    for (const auto &[ligne, absence] :
         {std::pair{"démonté", Absence::demonte}, std::pair{"fermé par son mode", Absence::fermeParSonMode}})
        essaieLigne(ligne, [&, absence = absence] {
            QDir(etat()).removeRecursively();
            EXPECT_EQ(thrx::renvoieNomFichierNotes(parLePartage), nom);
            // A start while the share is there reads her notes, and notes its backup there.
            (void)thrx::lisNotesPersonnelles(parLePartage);
            ASSERT_TRUE(thrx::noteSauvegardeDonnees(parLePartage, zk::TEmpreinteOctets::de("donnees")));
            const QString ailleurs = FDossier.chemin(QStringLiteral("partage_demonte"));
            struct Retour
            {
                QString partage, ailleurs;
                ~Retour()
                {
                    ::chmod(QFile::encodeName(partage).constData(), 0700);
                    if (QFileInfo::exists(ailleurs)) {
                        QDir(partage).removeRecursively();
                        QDir().rename(ailleurs, partage);
                    }
                }
            } retour{partage, ailleurs};
            std::optional<ModesRespectes> modes;
            if (absence == Absence::demonte) {
                // Its mount point left empty.
                ASSERT_TRUE(QDir().rename(partage, ailleurs));
                ASSERT_TRUE(QDir().mkpath(partage));
            } else {
                modes.emplace();
                ASSERT_EQ(::chmod(QFile::encodeName(partage).constData(), 0), 0);
            }
            EXPECT_EQ(thrx::renvoieNomFichierNotes(parLePartage), nom);
            // Her year saved elsewhere at a close that failed with the share.
            ASSERT_TRUE(thrx::noteCopieAilleursPersonnelle(parLePartage, copie));
            modes.reset();
            ASSERT_EQ(::chmod(QFile::encodeName(partage).constData(), 0700), 0);
            if (absence == Absence::demonte) {
                ASSERT_TRUE(QDir(partage).removeRecursively());
                ASSERT_TRUE(QDir().rename(ailleurs, partage));
            }
            EXPECT_EQ(thrx::renvoieNomFichierNotes(parLePartage), nom);
            EXPECT_EQ(thrx::lisNotesPersonnelles(parLePartage).FCopieAilleurs, copie);
            EXPECT_EQ(thrx::releveDemarrage(parLePartage).FCopieAilleurs, copie);
        });
    // The link changed while the share is there (next year's folder): her notes follow it.
    ASSERT_TRUE(QDir().mkpath(partage + QStringLiteral("/vs2025")));
    ASSERT_TRUE(QFile::remove(partage + QStringLiteral("/vs")));
    ASSERT_TRUE(QFile::link(QStringLiteral("vs2025"), partage + QStringLiteral("/vs")));
    const QString nom2025 = thrx::renvoieNomFichierNotes(TEmplacementsFichiers(partage + QStringLiteral("/vs2025")));
    EXPECT_EQ(thrx::renvoieNomFichierNotes(parLePartage), nom2025);
    EXPECT_FALSE(thrx::lisNotesPersonnelles(parLePartage).FCopieAilleurs.estNotee());
    // Her start there kept the path it leads to now: with the share away, her notes keep that name.
    {
        const ModesRespectes modes;
        ASSERT_EQ(::chmod(QFile::encodeName(partage).constData(), 0), 0);
        EXPECT_EQ(thrx::renvoieNomFichierNotes(parLePartage), nom2025);
        ASSERT_EQ(::chmod(QFile::encodeName(partage).constData(), 0700), 0);
    }
}

// A share mounted again gets another device number, and some give other inode numbers: her copy is
// still hers by its name, size, last write and bytes; other bytes at its name are her file written
// since (its inode the one noted) or another file. Her « Non » holds the same way; one noted by an
// older version, without its bytes, by the device and inode it noted.
TEST_F(NotesPersonnelles, UnNouveauMontageNeChangeNiSesCopiesNiSesRefus)
{
    const QString dossier = FDossier.chemin(QStringLiteral("copies"));
    ASSERT_TRUE(QDir().mkpath(dossier));
    const QString copie = dossier + QStringLiteral("/2026_03_29_10_00_00_NE_SURTOUT_PAS_EFFACER.hrxdonnees");
    ecrireOctets(copie, "copie");
    testsupport::noteCommeSienne(FEmplacements, copie);
    struct stat etat
    {};
    ASSERT_EQ(::lstat(QFile::encodeName(copie).constData(), &etat), 0);
    const auto juge = [&](dev_t aPeripherique, ino_t aInode) {
        struct stat vu = etat;
        vu.st_dev = aPeripherique;
        vu.st_ino = aInode;
        return thrx::lisNotesPersonnelles(FEmplacements)
            .jugeCopie(QFileInfo(copie).fileName(), vu,
                       [&](const zk::TEmpreinteOctets &aOctets) { return zk::fichierALesOctets(copie, aOctets); });
    };
    const struct
    {
        const char *nom;
        dev_t peripherique;
        ino_t inode;
        const char *octets;
        TCopieSelonNotes attendu;
    } cas[] = {
        {"le même montage", etat.st_dev, etat.st_ino, "copie", TCopieSelonNotes::sienne},
        {"un autre numéro de périphérique", etat.st_dev + 7, etat.st_ino, "copie", TCopieSelonNotes::sienne},
        {"d'autres numéros d'inode aussi", etat.st_dev + 7, etat.st_ino + 3, "copie", TCopieSelonNotes::sienne},
        {"récrite depuis, même inode", etat.st_dev + 7, etat.st_ino, "cOPIE", TCopieSelonNotes::modifiee},
        {"un autre fichier à son nom", etat.st_dev + 7, etat.st_ino + 3, "cOPIE", TCopieSelonNotes::aucune},
    };
    for (const auto &c : cas)
        essaieLigne(c.nom, [&] {
            reecritSurPlace(copie, c.octets);
            EXPECT_EQ(juge(c.peripherique, c.inode), c.attendu);
        });

    const QString refusee = dossier + QStringLiteral("/secours_2026_03_29_10_00_01_NE_SURTOUT_PAS_EFFACER.hrxdonnees");
    ecrireOctets(refusee, "refusée");
    ASSERT_TRUE(thrx::noteRefus(FEmplacements, refusee));
    const auto ailleurs = [&](bool aSansOctets) {
        ASSERT_TRUE(thrx::modifieNotesPersonnelles(FEmplacements, [&](TNotesPersonnelles &aNotes) {
            for (thrx::TRefusNote &r : aNotes.FRefus) {
                r.FPeripherique += 7;
                if (aSansOctets)
                    r.FEmpreinte = {};
            }
        }));
    };
    ailleurs(false);
    EXPECT_TRUE(thrx::lisNotesPersonnelles(FEmplacements).aRefuse(refusee)) << "her « Non » lost with the mount";
    reecritSurPlace(refusee, "REFUSÉE");
    EXPECT_FALSE(thrx::lisNotesPersonnelles(FEmplacements).aRefuse(refusee)) << "other bytes, dated back";
    reecritSurPlace(refusee, "refusée");
    ailleurs(true);
    EXPECT_FALSE(thrx::lisNotesPersonnelles(FEmplacements).aRefuse(refusee));
}

// What stands at the name of her notes' lock and is not a regular file of hers (a link, a pipe,
// another account's file planted while her folder was open to others) would hold her notes: it is
// set aside, never followed, and her note is written at once. A note that cannot be written is told
// to whoever listens, with why.
TEST_F(NotesPersonnelles, LeVerrouDeSesNotesEstLeSien)
{
    ASSERT_TRUE(thrx::noteSauvegardeDonnees(FEmplacements, zk::TEmpreinteOctets::de("premiere")));
    const QString verrou = dossierNotes() + QStringLiteral("/.verrou_") + QFileInfo(fichierNotes()).fileName();
    const QString cible = FDossier.chemin(QStringLiteral("cible"));
    enum class Quoi { lien, tube, fichierDUnAutre };
    for (const auto &[nom, quoi] : {std::pair{"un lien", Quoi::lien}, std::pair{"un tube", Quoi::tube},
                                    std::pair{"le fichier d'un autre compte", Quoi::fichierDUnAutre}})
        essaieLigne(nom, [&, nom = nom, quoi = quoi] {
            QFile::remove(verrou);
            for (const QString &f : QDir(dossierNotes()).entryList({QStringLiteral(".verrou_*")}, QDir::AllEntries |
                                                                   QDir::Hidden | QDir::System))
                QFile::remove(dossierNotes() + QLatin1Char('/') + f);
            ecrireOctets(cible, "cible");
            // Held by whoever planted it: a lock of his that nobody may take from him.
            int tenu = -1;
            switch (quoi) {
            case Quoi::lien:
                ASSERT_TRUE(QFile::link(cible, verrou));
                tenu = ::open(QFile::encodeName(cible).constData(), O_RDWR | O_CLOEXEC);
                break;
            case Quoi::tube:
                ASSERT_EQ(::mkfifo(QFile::encodeName(verrou).constData(), 0666), 0);
                break;
            case Quoi::fichierDUnAutre:
                ecrireOctets(verrou, "");
                ASSERT_EQ(::chmod(QFile::encodeName(verrou).constData(), 0666), 0);
                if (!donneAUnAutreUtilisateur(verrou))
                    return ligneSautee(nom, RAISON_SANS_AUTRE_COMPTE);
                tenu = ::open(QFile::encodeName(verrou).constData(), O_RDWR | O_CLOEXEC);
                break;
            }
            if (tenu >= 0)
                ASSERT_EQ(::flock(tenu, LOCK_EX | LOCK_NB), 0);
            QElapsedTimer duree;
            duree.start();
            EXPECT_TRUE(thrx::noteSauvegardeDonnees(FEmplacements, zk::TEmpreinteOctets::de(nom)));
            EXPECT_LT(duree.elapsed(), 4000) << "her note waited for the planted lock";
            if (tenu >= 0)
                ::close(tenu);
            EXPECT_EQ(thrx::lisNotesPersonnelles(FEmplacements).FEmpreinteSauvegarde, zk::TEmpreinteOctets::de(nom));
            EXPECT_EQ(lireOctets(cible), QByteArray("cible"));
            struct stat etat
            {};
            ASSERT_EQ(::lstat(QFile::encodeName(verrou).constData(), &etat), 0);
            EXPECT_TRUE(S_ISREG(etat.st_mode) && etat.st_uid == ::geteuid());
            // What was planted is set aside, as it was.
            EXPECT_EQ(QDir(dossierNotes())
                          .entryList({QStringLiteral(".verrou_*.mis_de_cote.*")},
                                     QDir::AllEntries | QDir::Hidden | QDir::System)
                          .size(),
                      1);
        });

    QStringList dites;
    thrx::fixeQuandNotesNonEcrites([&dites](const QString &aRaison) { dites << aRaison; });
    struct Oubli
    {
        ~Oubli() { thrx::fixeQuandNotesNonEcrites({}); }
    } oubli;
    // Notes of a later version are never replaced: the note is not written, and that is said.
    ecrireOctets(fichierNotes(), "horaxis-notes 9\n");
    EXPECT_FALSE(thrx::noteSauvegardeDonnees(FEmplacements, zk::TEmpreinteOctets::de("apres")));
    ASSERT_EQ(dites.size(), 1);
    EXPECT_TRUE(dites.constFirst().contains(QStringLiteral("version plus récente"))) << dites.constFirst().toStdString();
}

// However many copies she writes after it, a copy still on disk keeps its note: those gone (a rotated
// backup, an emergency copy removed once its save went through) are forgotten first, wherever they
// were written, and an older version's note of a backup with them once the backups folder no
// longer holds it. A copy that may be elsewhere (a folder away, another mount there) is never taken
// for gone.
TEST_F(NotesPersonnelles, UneCopieSurLeDisqueGardeSaNote)
{
    const QString dossier = FDossier.chemin(QStringLiteral("copies"));
    ASSERT_TRUE(QDir().mkpath(dossier));
    const QString gardee = dossier + QStringLiteral("/secours_2026_03_29_10_00_00_NE_SURTOUT_PAS_EFFACER.hrxdonnees");
    ecrireOctets(gardee, "son travail");
    testsupport::noteCommeSienne(FEmplacements, gardee);
    struct stat vu
    {};
    ASSERT_EQ(::stat(QFile::encodeName(dossier).constData(), &vu), 0);
    const auto disparue = [&](int i, const QString &aDossier, quint64 aPeripherique) {
        return thrx::TCopieNotee{thrx::renvoieNomFichierBackup(QDateTime(QDate(2025, 1, 1), QTime(0, 0)).addSecs(i)),
                                 aPeripherique,
                                 static_cast<quint64>(1000 + i),
                                 5,
                                 1'774'771'200'000,
                                 zk::TEmpreinteOctets::de("partie"),
                                 aDossier};
    };
    // The notes of a year of backups since, each rotated away; an older version's among them, and
    // some whose folder cannot tell (away, or another mount standing there).
    const QString absent = FDossier.chemin(QStringLiteral("partage-absent"));
    ASSERT_TRUE(QDir().mkpath(thrx::renvoieRepertoireSauvegarde(FEmplacements)));
    ASSERT_TRUE(thrx::modifieNotesPersonnelles(FEmplacements, [&](TNotesPersonnelles &aNotes) {
        for (int i = 0; i < 1200; ++i)
            aNotes.FCopies.push_back(i < 10    ? disparue(i, absent, vu.st_dev)
                                     : i < 20  ? disparue(i, dossier, vu.st_dev + 1)
                                     : i < 30  ? disparue(i, QString(), vu.st_dev)
                                               : disparue(i, dossier, vu.st_dev));
    }));
    const QString derniere = dossier + QStringLiteral("/2026_03_29_11_00_00_NE_SURTOUT_PAS_EFFACER.hrxdonnees");
    ecrireOctets(derniere, "la dernière");
    testsupport::noteCommeSienne(FEmplacements, derniere);
    const TNotesPersonnelles notes = thrx::lisNotesPersonnelles(FEmplacements);
    QStringList notees;
    for (const thrx::TCopieNotee &c : notes.FCopies)
        notees << c.FNom;
    EXPECT_TRUE(notees.contains(QFileInfo(gardee).fileName())) << "her copy on disk lost its note";
    EXPECT_TRUE(notees.contains(QFileInfo(derniere).fileName()));
    // Those gone forgotten, those that may be elsewhere kept.
    EXPECT_EQ(notees.size(), 2 + 20) << notees.join(u' ').toStdString();
    struct stat etat
    {};
    ASSERT_EQ(::lstat(QFile::encodeName(gardee).constData(), &etat), 0);
    EXPECT_EQ(notes.jugeCopie(QFileInfo(gardee).fileName(), etat,
                              [&](const zk::TEmpreinteOctets &aOctets) { return zk::fichierALesOctets(gardee, aOctets); }),
              TCopieSelonNotes::sienne);
}

// Her year placed elsewhere at a failed close, at the data file's name there: hers while it holds the
// bytes she wrote, whatever its size says; that very file written since is « modifiée », another put
// at its name nobody's she can tell.
TEST_F(NotesPersonnelles, SaCopieAilleursEstSesOctets)
{
    const QString cle = FDossier.chemin(QStringLiteral("cle"));
    ASSERT_TRUE(QDir().mkpath(cle));
    const QString copie = cle + QStringLiteral("/NE_SURTOUT_PAS_EFFACER.hrxdonnees");
    ecrireOctets(copie, "son année");
    struct stat etat
    {};
    ASSERT_EQ(::stat(QFile::encodeName(copie).constData(), &etat), 0);
    TCopieAilleurs ailleurs;
    ailleurs.FChemin = copie;
    ailleurs.FDate = QDateTime::currentDateTime();
    ailleurs.FPeripherique = etat.st_dev;
    ailleurs.FInode = etat.st_ino;
    ailleurs.FEmpreinte = zk::TEmpreinteOctets::de("son année");
    ASSERT_TRUE(thrx::noteCopieAilleursPersonnelle(FEmplacements, ailleurs));
    const auto selonNotes = [&] {
        struct stat maintenant
        {};
        EXPECT_EQ(::lstat(QFile::encodeName(copie).constData(), &maintenant), 0);
        return thrx::lisNotesPersonnelles(FEmplacements)
            .jugeCopie(QFileInfo(copie).fileName(), maintenant,
                       [&](const zk::TEmpreinteOctets &aOctets) { return zk::fichierALesOctets(copie, aOctets); });
    };
    EXPECT_EQ(selonNotes(), TCopieSelonNotes::sienne);
    reecritSurPlace(copie, "SON ANNÉE");
    EXPECT_EQ(selonNotes(), TCopieSelonNotes::modifiee) << "the same size, other bytes";
    // Made while hers still stands: another inode.
    ecrireOctets(copie + QStringLiteral(".autre"), "son ANNÉE");
    ASSERT_EQ(::rename(QFile::encodeName(copie + QStringLiteral(".autre")).constData(), QFile::encodeName(copie).constData()),
              0);
    EXPECT_EQ(selonNotes(), TCopieSelonNotes::aucune) << "another file at its name";
}
