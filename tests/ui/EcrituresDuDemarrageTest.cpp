// The writes of the start that wait for the disk run beside or after the first frame, not
// before it: the session's record, the start-up backup (once the window is on screen, or at
// once for a writer), the removal of the data folder's test file. Each still happens, a change
// made at once is still noted, and the test files of killed runs go.
#include "src/application/DemarrageFenetrePrincipale.h"
#include "src/application/DemarrageProgramme.h"
#include "src/application/FermetureFenetrePrincipale.h"
#include "src/classes/BackupFichierDonnees.h"
#include "src/classes/EmplacementsFichiers.h"
#include "src/classes/SauvegardeAutomatique.h"
#include "src/classes/SuiviSession.h"
#include "tests/support/EssaiFenetrePrincipale.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTest>
#include <gtest/gtest.h>

using namespace testsupport;

namespace {

class EcrituresDuDemarrage : public EssaiFenetrePrincipale
{
protected:
    QStringList essais() const
    {
        return QDir(dossierDonnees())
            .entryList({thrx::PREFIXE_ESSAI_ECRITURE + QLatin1Char('*')}, QDir::Files | QDir::Hidden | QDir::System,
                       QDir::Name);
    }
    // A test file as a killed run leaves it, written aAge seconds ago.
    void planteEssai(const QString &aNom, qint64 aAge) const
    {
        QFile f(dossierDonnees() + QLatin1Char('/') + thrx::PREFIXE_ESSAI_ECRITURE + aNom);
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
            EXPECT_EQ(essais(), QStringList{thrx::PREFIXE_ESSAI_ECRITURE + QStringLiteral("en_cours")});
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
