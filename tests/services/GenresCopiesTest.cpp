// The kinds of copy of the data file, told apart by their names alone: each kind's name and its
// temporary file's classified by one function, any other name by none; and the readers of the
// table (the rotation, the restore list, the start's cleaning and its warning) each do what
// its row says.
#include "src/classes/copies/GenresCopies.h"
#include "src/classes/copies/BackupFichierDonnees.h"
#include "src/classes/copies/CopieFichierDonnees.h"
#include "src/classes/copies/CopiesGardees.h"
#include "src/classes/copies/EmplacementsFichiers.h"
#include "src/classes/copies/LectureCopies.h"
#include "src/classes/copies/NettoyageDemarrage.h"
#include "tests/support/TestSupport.h"

#include "zk/src/classes/TFichierAtomique.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <sys/stat.h>

using namespace thrx;
using testsupport::VariableEnvironnement;

namespace {

const QDateTime DATE(QDate(2026, 3, 29), QTime(10, 5, 7));
const QString BACKUP = QStringLiteral("2026_03_29_10_05_07_NE_SURTOUT_PAS_EFFACER.hrxdonnees");

std::string libelleGenre(std::optional<TGenreCopie> aGenre)
{
    return aGenre ? std::to_string(static_cast<int>(*aGenre)) : std::string("aucun");
}

} // namespace

TEST(GenresCopies, UnSeulClassementParLeNom)
{
    struct Cas
    {
        QString nom;
        std::optional<TGenreCopie> genre;
    };
    const Cas cas[] = {
        {BACKUP, TGenreCopie::sauvegarde},
        {QStringLiteral("secours_") + BACKUP, TGenreCopie::secours},
        {QStringLiteral("non_sauvegarde_") + BACKUP, TGenreCopie::nonSauvegarde},
        {QStringLiteral("remplace_") + BACKUP, TGenreCopie::remplace},
        {QStringLiteral("endommage_") + BACKUP, TGenreCopie::endommage},
        {QStringLiteral("lien_refuse_") + BACKUP, TGenreCopie::lienRefuse},
        // Set aside by a restore (and, by older versions, by a recovery too), and by a recovery.
        {QStringLiteral("avant_restauration_") + BACKUP, TGenreCopie::avantRestauration},
        {QStringLiteral("avant_recuperation_") + BACKUP, TGenreCopie::avantRecuperation},
        // Files of the data folder, and names near a copy's.
        {QStringLiteral("NE_SURTOUT_PAS_EFFACER.hrxdonnees"), std::nullopt},
        {QStringLiteral("TEMPORAIRE.hrxdonnees"), std::nullopt},
        {QStringLiteral("NE_SURTOUT_PAS_EFFACER.session"), std::nullopt},
        {QStringLiteral("secours_"), std::nullopt},
        {QStringLiteral("secours_NE_SURTOUT_PAS_EFFACER.hrxdonnees"), std::nullopt},
        {QStringLiteral("Secours_") + BACKUP, std::nullopt},
        {QStringLiteral("remplace_secours_") + BACKUP, std::nullopt},
        {QStringLiteral("autre_") + BACKUP, std::nullopt},
        {QStringLiteral("remplace_9999_99_99_99_99_99_NE_SURTOUT_PAS_EFFACER.hrxdonnees"), std::nullopt},
        {BACKUP + QStringLiteral(".bak"), std::nullopt},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom.toStdString());
        EXPECT_EQ(libelleGenre(genreCopie(c.nom)), libelleGenre(c.genre));
        EXPECT_EQ(descriptionCopie(c.nom) != nullptr, c.genre.has_value());
        // Its temporary file (a copy cut short) is known by the copy it was to become, and is no
        // copy itself.
        const QString temporaire = zk::TFichierAtomique::nomFichierTemporaire(c.nom);
        EXPECT_EQ(libelleGenre(genreCopieTemporaire(temporaire)), libelleGenre(c.genre));
        EXPECT_EQ(libelleGenre(genreCopie(temporaire)), "aucun");
        EXPECT_EQ(libelleGenre(genreCopieTemporaire(c.nom)), "aucun");
        EXPECT_EQ(dateNomCopie(c.nom), c.genre ? DATE : QDateTime());
        if (c.genre)
            EXPECT_EQ(renvoieNomCopie(*c.genre, DATE).toStdString(), c.nom.toStdString());
    }
    // Each row's name is read back as its own kind, and the names the program makes are its rows'.
    for (const TDescriptionGenreCopie &d : GENRES_COPIES)
        EXPECT_EQ(libelleGenre(genreCopie(renvoieNomCopie(d.FGenre, DATE))), libelleGenre(d.FGenre));
    EXPECT_EQ(renvoieNomFichierSecours(DATE), renvoieNomCopie(TGenreCopie::secours, DATE));
    EXPECT_EQ(renvoieNomFichierNonSauvegarde(DATE), renvoieNomCopie(TGenreCopie::nonSauvegarde, DATE));
    EXPECT_EQ(renvoieNomFichierRemplace(DATE), renvoieNomCopie(TGenreCopie::remplace, DATE));
    EXPECT_EQ(renvoieNomFichierEndommage(DATE), renvoieNomCopie(TGenreCopie::endommage, DATE));
}

// One file of each kind, dated before every backup: the rotation deletes it only when its row
// says it is a backup, the restore screen lists it as its row says, and beside the data file the
// start copies it into the backups and tells of it as its row says.
TEST(GenresCopies, ChaqueLecteurSuitSaLigne)
{
    for (const TDescriptionGenreCopie &d : GENRES_COPIES)
        testsupport::essaieLigne(renvoieNomCopie(d.FGenre, QDateTime(QDate(1999, 1, 1), QTime(8, 0))), [&] {
            const QString nom = renvoieNomCopie(d.FGenre, QDateTime(QDate(1999, 1, 1), QTime(8, 0)));
            testsupport::DossierTemporaire dossier;
            const VariableEnvironnement etat("XDG_STATE_HOME", dossier.chemin(QStringLiteral("etat")));
            const VariableEnvironnement tmp("TMPDIR", dossier.chemin(QStringLiteral("tmp")));
            const TEmplacementsFichiers emplacements(dossier.chemin(QStringLiteral("donnees")));
            const QString sauvegardes = renvoieRepertoireSauvegarde(emplacements);
            ASSERT_TRUE(QDir().mkpath(sauvegardes) && QDir().mkpath(dossier.chemin(QStringLiteral("tmp"))));
            testsupport::ecrireOctets(sauvegardes + nom, "copie");

            const std::vector<TSauvegardeRestaurable> liste = listeSauvegardesRestaurables(emplacements);
            EXPECT_EQ(
                std::any_of(liste.cbegin(), liste.cend(),
                            [&](const TSauvegardeRestaurable &s) { return QFileInfo(s.FChemin).fileName() == nom; }),
                d.FListeeParRestauration);

            for (int i = 0; i < NOMBRE_MAXIMUM_FICHIERS_SAUVEGARDE; ++i)
                testsupport::ecrireOctets(sauvegardes + renvoieNomFichierBackup(DATE.addDays(i)), "sauvegarde");
            tourneSauvegardes(emplacements);
            EXPECT_EQ(QFileInfo::exists(sauvegardes + nom), !d.FTournee);

            // Beside the data file, the backups' folder refused: kept and told, or left alone.
            const QString aCote = renvoieRepertoireDonnees(emplacements) + nom;
            testsupport::ecrireOctets(aCote, "gardé");
            ASSERT_EQ(::chmod(QFile::encodeName(sauvegardes).constData(), 0777), 0);
            nettoieFichiersTemporaires(emplacements);
            EXPECT_TRUE(QFileInfo::exists(aCote));
            const std::vector<TTravailRefuse> refuses = renvoieTravauxRefuses(emplacements);
            EXPECT_EQ(refuses.size() == 1 && refuses.front().FChemin == aCote, d.FAnnoncee);
            // The backups' folder admitted again: copied there, then removed, or left alone.
            ASSERT_EQ(::chmod(QFile::encodeName(sauvegardes).constData(), 0700), 0);
            nettoieFichiersTemporaires(emplacements);
            EXPECT_EQ(QFileInfo::exists(aCote), !d.FVersSauvegardes);
            EXPECT_TRUE(renvoieTravauxRefuses(emplacements).empty());
        });
}
