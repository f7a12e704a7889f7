// The writes of the start that wait for the disk run beside or after the first frame, not
// before it: the session's record, the start-up backup (once the window is on screen, or at
// once for a writer), the removal of the data folder's test file. Each still happens, a change
// made at once is still noted, and the test files of killed runs go.
#include "src/application/DemarrageFenetrePrincipale.h"
#include "src/application/DemarrageProgramme.h"
#include "src/application/FermetureFenetrePrincipale.h"
#include "src/classes/copies/BackupFichierDonnees.h"
#include "src/classes/copies/EmplacementsFichiers.h"
#include "src/classes/copies/SauvegardeAutomatique.h"
#include "src/classes/copies/SuiviSession.h"
#include "tests/support/EssaiFenetrePrincipale.h"

#include "zk/src/ProprietaireASoi.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTest>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <future>

using namespace testsupport;

namespace {

class EcrituresDuDemarrage : public EssaiFenetrePrincipale
{
protected:
    QStringList essais() const
    {
        return QDir(dossierDonnees())
            .entryList({zk::PREFIXE_ESSAI_ECRITURE + QLatin1Char('*')}, QDir::Files | QDir::Hidden | QDir::System,
                       QDir::Name);
    }
    // A test file as a killed run leaves it, written aAge seconds ago.
    void planteEssai(const QString &aNom, qint64 aAge) const
    {
        QFile f(dossierDonnees() + QLatin1Char('/') + zk::PREFIXE_ESSAI_ECRITURE + aNom);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write("x", 1), 1);
        ASSERT_TRUE(f.flush());
        ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-aAge), QFileDevice::FileModificationTime));
    }
};

// A run with a change made before the start's writes are done, and one without: the record
// says which, the start-up backup holds the data file, and only this user's old test files go.
TEST_F(EcrituresDuDemarrage, ChaqueEcritureSeFaitEtUnChangementImmediatEstNote)
{
    for (const bool change : {true, false})
        essaieLigne(change, [&] {
            QDir(dossierDonnees()).removeRecursively();
            ASSERT_EQ(dossierDonneesFactice(FDossier.racine()), dossierDonnees());
            const QByteArray donnees = lireOctets(fichierDonnees());
            planteEssai(QStringLiteral("tue"), 3600);
            // Another run may be testing the folder now: its file stays.
            planteEssai(QStringLiteral("en_cours"), 0);
            const thrx::TEmplacementsFichiers lieux(dossierDonnees());
            {
                auto f = lance();
                if (change)
                    modifieTitrePlanningActif(*f, QStringLiteral("Changé dès le démarrage"));
                f->fermeture().attendSauvegardeDemarrage();
                const std::optional<thrx::TEtatSession> etat =
                    thrx::lisEtatSession(thrx::renvoieNomFichierSession(lieux), thrx::renvoieEcrivainsDonnees(lieux));
                ASSERT_TRUE(etat);
                EXPECT_FALSE(etat->FFinPropre);
                EXPECT_TRUE(etat->FDebut.isValid());
                EXPECT_EQ(thrx::modifieDepuisSauvegarde(*etat), change);
                const QString sauvegardes = thrx::renvoieRepertoireSauvegarde(lieux);
                const QStringList backups = thrx::listeFichiersBackup(sauvegardes);
                ASSERT_EQ(backups.size(), 1);
                EXPECT_EQ(lireOctets(sauvegardes + backups.first()), donnees);
                f->fermeture().quitterSansSauver();
            }
            EXPECT_EQ(essais(), QStringList{zk::PREFIXE_ESSAI_ECRITURE + QStringLiteral("en_cours")});
        });
}

// The test files of killed runs go only when they are files of hers: a link at such a name
// stays, and so does what it leads to, however old; another account's file stays.
TEST_F(EcrituresDuDemarrage, SeulsSesAnciensEssaisPartent)
{
    ASSERT_TRUE(QDir().mkpath(dossierDonnees()));
    const QString notes = FDossier.chemin(QStringLiteral("notes.txt"));
    const QString essai = dossierDonnees() + QLatin1Char('/') + zk::PREFIXE_ESSAI_ECRITURE + QStringLiteral("tue");
    struct Cas
    {
        const char *nom;
        // Plants the entry at aChemin; false when this run cannot (another account needed).
        std::function<bool(const QString &aChemin)> plante;
        bool part;
    };
    const auto ancien = [](const QString &aChemin) {
        QFile f(aChemin);
        return f.open(QIODevice::ReadWrite) &&
               f.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime);
    };
    const Cas cas[] = {
        {"her old file",
         [&](const QString &aChemin) {
             ecrireOctets(aChemin, "x");
             return ancien(aChemin);
         },
         true},
        {"a link to an old file of hers", [&](const QString &aChemin) { return QFile::link(notes, aChemin); }, false},
        {"a link that leads nowhere",
         [&](const QString &aChemin) { return QFile::link(FDossier.chemin(QStringLiteral("rien")), aChemin); }, false},
        {"another account's old file",
         [&](const QString &aChemin) {
             ecrireOctets(aChemin, "x");
             return ancien(aChemin) && donneAUnCollegue(aChemin);
         },
         false},
    };
    for (const Cas &c : cas)
        essaieLigne(c.nom, [&] {
            ecrireOctets(notes, "mes notes");
            ASSERT_TRUE(ancien(notes));
            if (!c.plante(essai)) {
                QFile::remove(essai);
                return preparationRefusee(c.nom);
            }
            std::future<void> suppression;
            EXPECT_EQ(thrx::raisonDossierNonInscriptible(dossierDonnees(), &suppression).toStdString(), "");
            ASSERT_TRUE(suppression.valid());
            ASSERT_EQ(suppression.wait_for(std::chrono::minutes(1)), std::future_status::ready)
                << "the removal of the old test files";
            const QFileInfo apres(essai);
            EXPECT_EQ(apres.exists() || apres.isSymLink(), !c.part);
            EXPECT_EQ(lireOctets(notes), QByteArray("mes notes"));
            QFile::remove(essai);
        });
}

// Nothing writes the data file: the start-up backup waits for the window on screen, then is
// made with no writer asking, and the autosave starts after it.
TEST_F(EcrituresDuDemarrage, LaSauvegardeDeDemarrageSuitLePremierAffichage)
{
    ASSERT_EQ(dossierDonneesFactice(FDossier.racine()), dossierDonnees());
    const QByteArray donnees = lireOctets(fichierDonnees());
    const thrx::TEmplacementsFichiers lieux(dossierDonnees());
    const QString sauvegardes = thrx::renvoieRepertoireSauvegarde(lieux);
    auto f = lance();
    EXPECT_TRUE(thrx::listeFichiersBackup(sauvegardes).isEmpty());
    EXPECT_EQ(f->fermeture().threadSauvegardeAutomatique(), nullptr);
    f->show();
    ASSERT_TRUE(QTest::qWaitFor([&f] { return f->demarrage().premierAffichageFait(); }, 30000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return thrx::listeFichiersBackup(sauvegardes).size() == 1; }, 30000));
    ASSERT_TRUE(QTest::qWaitFor([&f] { return f->fermeture().threadSauvegardeAutomatique() != nullptr; }, 30000));
    EXPECT_EQ(lireOctets(sauvegardes + thrx::listeFichiersBackup(sauvegardes).first()), donnees);
    f->fermeture().quitterSansSauver();
}

} // namespace
