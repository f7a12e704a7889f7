#pragma once
// The folders of a data file and of its copies as a fresh run finds them, for the tests of what
// the start offers, restores and writes: a data file dated DATE_DONNEES, the backup folder, the
// state and temporary folders of the test's own (the temporary one shared as /tmp is).
#include "src/classes/copies/CopiesGardees.h"
#include "src/classes/copies/EmplacementsFichiers.h"
#include "src/classes/copies/LectureCopies.h"
#include "tests/support/TestSupport.h"

#include "zk/src/DossierPrive.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTime>
#include <gtest/gtest.h>

#include <optional>
#include <sys/stat.h>

namespace testsupport {

class CopiesDeSecours : public ::testing::Test
{
public:
    static bool mode(const QString &aChemin, mode_t aMode)
    {
        return ::chmod(QFile::encodeName(aChemin).constData(), aMode) == 0;
    }

    static QStringList tout(const QString &aDossier)
    {
        return QDir(aDossier).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                        QDir::Name);
    }

protected:
    CopiesDeSecours()
    {
        videLieux();
        ecrisDonnees(DATE_DONNEES);
    }

    QString donnees() const { return thrx::renvoieNomFichierDonnees(FEmplacements); }
    void ecrisDonnees(const QDateTime &aDate)
    {
        ecrireOctets(donnees(), "donnees");
        QFile f(donnees());
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(aDate, QFileDevice::FileModificationTime));
    }
    // A copy written into place aLieu (0 backups, 1 state, 2 temporary) as the program does.
    QString ecrisCopie(int aLieu, const QString &aNom)
    {
        const zk::TDossierPrive lieu = thrx::renvoieLieuxSecours(FEmplacements).at(aLieu);
        EXPECT_EQ(lieu.raison(zk::TCreationDossier::avec).toStdString(), "");
        ecrireOctets(lieu.chemin() + aNom, "copie");
        return lieu.chemin() + aNom;
    }
    // The three places as a fresh run finds them: the backup folder alone.
    void videLieux()
    {
        for (const char *d : {"tmp", "etat", "donnees/sauvegardes"})
            QDir(FDossier.chemin(QLatin1String(d))).removeRecursively();
        QDir().mkpath(FDossier.chemin(QStringLiteral("tmp")));
        mode(FDossier.chemin(QStringLiteral("tmp")), 01777);
        QDir().mkpath(thrx::renvoieRepertoireSauvegarde(FEmplacements));
    }
    std::optional<thrx::TSauvegardePlusRecente> offre() const
    {
        return thrx::renvoieSauvegardePlusRecente(donnees(), FEmplacements);
    }

    static inline const QDateTime DATE_DONNEES{QDate(2026, 3, 29), QTime(10, 0)};
    DossierTemporaire FDossier;
    // The state and temporary folders of the test's own, the temporary one shared as /tmp is.
    VariableEnvironnement FEtat{"XDG_STATE_HOME", FDossier.chemin(QStringLiteral("etat"))};
    VariableEnvironnement FTemporaire{"TMPDIR", FDossier.chemin(QStringLiteral("tmp"))};
    const thrx::TEmplacementsFichiers FEmplacements{FDossier.chemin(QStringLiteral("donnees"))};
};

} // namespace testsupport
