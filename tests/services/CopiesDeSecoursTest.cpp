// What the start offers after a run that ended without its last save: only files that no
// other local user could have written (an emergency copy planted in the shared temporary
// folder is never offered), found through any link to the data folder, and chosen from the
// run's own record of its saves rather than from file dates against the clock.
#include "src/classes/BackupFichierDonnees.h"
#include "src/classes/CopieFichierDonnees.h"
#include "src/classes/EmplacementsFichiers.h"
#include "src/classes/SuiviSession.h"
#include "tests/support/TestSupport.h"

#include "zk/src/Exception.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>
#include <unistd.h>

using namespace thrx;
using namespace testsupport;

namespace {

bool mode(const QString &aChemin, mode_t aMode)
{
    return ::chmod(QFile::encodeName(aChemin).constData(), aMode) == 0;
}

class CopiesDeSecours : public ::testing::Test
{
protected:
    CopiesDeSecours()
    {
        videLieux();
        ecrisDonnees(DATE_DONNEES);
    }

    QString donnees() const { return renvoieNomFichierDonnees(FEmplacements); }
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
        const zk::TDossierPrive lieu = renvoieLieuxSecours(FEmplacements).at(aLieu);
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
        QDir().mkpath(renvoieRepertoireSauvegarde(FEmplacements));
    }
    std::optional<TSauvegardePlusRecente> offre() const { return renvoieSauvegardePlusRecente(donnees(), FEmplacements); }

    static inline const QDateTime DATE_DONNEES{QDate(2026, 3, 29), QTime(10, 0)};
    DossierTemporaire FDossier;
    // The state and temporary folders of the test's own, the temporary one shared as /tmp is.
    VariableEnvironnement FEtat{"XDG_STATE_HOME", FDossier.chemin(QStringLiteral("etat"))};
    VariableEnvironnement FTemporaire{"TMPDIR", FDossier.chemin(QStringLiteral("tmp"))};
    const TEmplacementsFichiers FEmplacements{FDossier.chemin(QStringLiteral("donnees"))};
};

} // namespace

// Without a record (a run of an older program): a newer emergency copy is offered only from
// a place only this user can write, and only when the file itself is this user's alone.
TEST_F(CopiesDeSecours, OfferteSeulementLaOuPersonneDAutreNePeutEcrire)
{
    const QString nom = renvoieNomFichierSecours(DATE_DONNEES.addSecs(3600));
    struct Cas
    {
        const char *nom;
        int lieu;
        std::function<bool(const QString &aCopie)> gate; // false: cannot be tried here
        bool offerte;
    };
    const auto dossierDe = [](const QString &aCopie) { return QFileInfo(aCopie).absolutePath(); };
    const Cas cas[] = {
        {"backup folder", 0, [](const QString &) { return true; }, true},
        {"state folder", 1, [](const QString &) { return true; }, true},
        {"own folder in the temporary folder", 2, [](const QString &) { return true; }, true},
        {"its folder writable by all", 2, [&](const QString &c) { return mode(dossierDe(c), 0777); }, false},
        {"the user's temporary folder writable by all", 2,
         [&](const QString &c) { return mode(QFileInfo(dossierDe(c)).absolutePath(), 0777); }, false},
        {"the user's temporary folder of another user", 2,
         [&](const QString &c) { return donneAUnAutreUtilisateur(QFileInfo(dossierDe(c)).absolutePath()); }, false},
        {"its folder a link to a private one", 2,
         [&](const QString &c) {
             const QString d = dossierDe(c);
             const QString ailleurs = d + QStringLiteral("_ailleurs");
             return QFile::rename(d, ailleurs) && QFile::link(ailleurs, d);
         },
         false},
        {"file writable by the group", 1, [](const QString &c) { return mode(c, 0664); }, false},
        {"file of another user", 1, [](const QString &c) { return donneAUnAutreUtilisateur(c); }, false},
        {"file a link", 1,
         [](const QString &c) {
             return QFile::rename(c, c + QStringLiteral(".vrai")) && QFile::link(c + QStringLiteral(".vrai"), c);
         },
         false},
        {"backup folder writable by all", 0, [&](const QString &c) { return mode(dossierDe(c), 0777); }, false},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        videLieux();
        const QString copie = ecrisCopie(c.lieu, nom);
        if (!c.gate(copie)) {
            std::printf("cas « %s » non essayé ici\n", c.nom);
            continue;
        }
        const auto recente = offre();
        ASSERT_EQ(recente.has_value(), c.offerte);
        if (recente) {
            EXPECT_EQ(recente->FChemin, copie);
            EXPECT_TRUE(recente->FSecours);
        }
    }
    // The place anyone can compute in the shared temporary folder is no place at all.
    videLieux();
    const QString partage = FDossier.chemin(QStringLiteral("tmp/Horaxis/")) +
                            QFileInfo(renvoieLieuxSecours(FEmplacements).at(2).chemin()).dir().dirName();
    ASSERT_TRUE(QDir().mkpath(partage));
    ecrireOctets(partage + QLatin1Char('/') + nom, "copie");
    EXPECT_FALSE(offre());
}

// The same data folder reached through a link files its copies under the same name.
TEST_F(CopiesDeSecours, UnLienVersLeDossierDeDonneesTrouveSaCopie)
{
    const QString lien = FDossier.chemin(QStringLiteral("lien"));
    ASSERT_TRUE(QFile::link(FEmplacements.FRepertoireDonnees, lien));
    const TEmplacementsFichiers parLeLien(lien, renvoieRepertoireSauvegarde(FEmplacements));
    const auto lieux = renvoieLieuxSecours(FEmplacements);
    const auto lieuxParLeLien = renvoieLieuxSecours(parLeLien);
    for (int i : {1, 2})
        EXPECT_EQ(lieuxParLeLien.at(i).chemin(), lieux.at(i).chemin()) << i;
    // Written by the run that opened the link, found by the one that opens the folder.
    const zk::TDossierPrive etat = lieuxParLeLien.at(1);
    ASSERT_EQ(etat.raison(zk::TCreationDossier::avec).toStdString(), "");
    ecrireOctets(etat.chemin() + renvoieNomFichierSecours(DATE_DONNEES.addSecs(60)), "copie");
    const auto recente = offre();
    ASSERT_TRUE(recente);
    EXPECT_EQ(QFileInfo(recente->FChemin).fileName(), renvoieNomFichierSecours(DATE_DONNEES.addSecs(60)));
}

// With the previous run's record, the offer follows what that run wrote: the data file may
// be dated hours ahead of the clock, a backup of the session is still offered after a crash;
// a clean end or a later save offers nothing.
TEST_F(CopiesDeSecours, LeSuiviDeLaSessionDecideQuellesQueSoientLesDates)
{
    // The data file two hours ahead of the session's backups.
    ecrisDonnees(QDateTime::currentDateTime().addSecs(7200));
    const QString autosave = renvoieRepertoireSauvegarde(FEmplacements) +
                             renvoieNomFichierBackup(QDateTime::currentDateTime().addSecs(-60));
    ecrireOctets(autosave, "autosave");
    const QString copie = ecrisCopie(1, renvoieNomFichierSecours(QDateTime::currentDateTime()));
    const QString horsDesLieux = FEmplacements.FRepertoireDonnees + renvoieNomFichierBackup(DATE_DONNEES);
    ecrireOctets(horsDesLieux, "ailleurs");
    const QString session = renvoieNomFichierSession(FEmplacements);
    using Etapes = std::function<void(TSuiviSession &)>;
    struct Cas
    {
        const char *nom;
        Etapes etapes; // none: no record at all
        QString offerte;
    };
    const Cas cas[] = {
        {"no record: the dates, which miss it", nullptr, QString()},
        {"crash after an autosave", [&](TSuiviSession &s) { s.noteSauvegarde(); s.noteSauvegardeAutomatique(autosave); },
         autosave},
        {"crash after the emergency copy",
         [&](TSuiviSession &s) {
             s.noteSauvegardeAutomatique(autosave);
             s.noteCopieSecours(copie);
         },
         copie},
        {"saved after the autosave",
         [&](TSuiviSession &s) {
             s.noteSauvegardeAutomatique(autosave);
             s.noteSauvegarde();
         },
         QString()},
        {"clean end after quitting without saving",
         [&](TSuiviSession &s) {
             s.noteSauvegardeAutomatique(autosave);
             s.noteFinPropre();
         },
         QString()},
        {"a file outside the backup places", [&](TSuiviSession &s) { s.noteSauvegardeAutomatique(horsDesLieux); },
         QString()},
        {"a backup gone since", [&](TSuiviSession &s) { s.noteSauvegardeAutomatique(autosave + QStringLiteral("x")); },
         QString()},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        QFile::remove(session);
        if (c.etapes) {
            TSuiviSession suivi(session);
            suivi.noteSauvegardeAutomatique(copie); // before the start: not kept
            suivi.demarre();
            c.etapes(suivi);
        }
        const auto recente = offre();
        EXPECT_EQ(recente ? recente->FChemin.toStdString() : std::string(), c.offerte.toStdString());
    }

    // An offer closed without an answer is carried to the next record, until a save.
    for (const bool sauve : {false, true}) {
        TSuiviSession suivi(session);
        suivi.demarre(autosave);
        if (sauve)
            suivi.noteSauvegarde();
        suivi.noteFinPropre();
        const auto recente = offre();
        EXPECT_EQ(recente ? recente->FChemin.toStdString() : std::string(), sauve ? "" : autosave.toStdString());
    }

    // An emergency copy that the record could not note (its folder took no file any more)
    // is found by the dates, unless the run ended cleanly.
    ecrisDonnees(QDateTime::currentDateTime().addSecs(-7200));
    for (const bool propre : {false, true}) {
        TSuiviSession suivi(session);
        suivi.demarre();
        if (propre)
            suivi.noteFinPropre();
        const auto recente = offre();
        EXPECT_EQ(recente ? recente->FChemin.toStdString() : std::string(), propre ? "" : copie.toStdString());
    }
}

TEST(SuiviSession, RelitCeQuIlAEcritEtIgnoreLeReste)
{
    DossierTemporaire dossier;
    const QString fichier = dossier.chemin(QStringLiteral("NE_SURTOUT_PAS_EFFACER.session"));
    EXPECT_FALSE(lisEtatSession(fichier));
    TSuiviSession suivi(fichier);
    suivi.noteSauvegarde(); // not begun: nothing written
    EXPECT_FALSE(QFileInfo::exists(fichier));
    suivi.demarre(QStringLiteral("/a/b=c\nd é.hrxdonnees"));
    suivi.noteSauvegarde();
    suivi.noteSauvegardeAutomatique(QStringLiteral("/x/y%z.hrxdonnees"));
    suivi.noteCopieSecours(QStringLiteral("/x/secours"));
    const auto relu = lisEtatSession(fichier);
    ASSERT_TRUE(relu);
    EXPECT_EQ(*relu, suivi.etat());
    EXPECT_EQ(relu->FNumero, 3u);
    EXPECT_EQ(relu->FReportee, QStringLiteral("/a/b=c\nd é.hrxdonnees"));
    EXPECT_FALSE(relu->FFinPropre);
    suivi.noteFinPropre();
    EXPECT_TRUE(lisEtatSession(fichier)->FFinPropre);

    const QByteArray bon = lireOctets(fichier);
    for (const QByteArray &mauvais :
         {QByteArray("autre chose\n"), QByteArray(bon).replace("numero=3", "numero=1"),
          QByteArray(bon).replace("fin=propre", "fin=peut-etre"), QByteArray(bon).replace("numero=3", "numero=x"),
          QByteArray(bon).replace("numero=3", "numero"), QByteArray(bon).append(QByteArray(70000, 'a'))}) {
        ecrireOctets(fichier, mauvais);
        EXPECT_FALSE(lisEtatSession(fichier)) << mauvais.left(200).toStdString();
    }
    // One that another user could have written is not read.
    ecrireOctets(fichier, bon);
    ASSERT_TRUE(lisEtatSession(fichier));
    ASSERT_TRUE(mode(fichier, 0666));
    EXPECT_FALSE(lisEtatSession(fichier));
}

// The restore takes only what the backup places hold, and a failed one says that the data
// file is unchanged.
TEST_F(CopiesDeSecours, RestaurationRefuseeDitQueLeFichierEstInchange)
{
    const QString sauvegarde = renvoieRepertoireSauvegarde(FEmplacements) + renvoieNomFichierBackup(DATE_DONNEES);
    ecrireOctets(sauvegarde, "sauvegarde");
    ASSERT_EQ(listeSauvegardesRestaurables(FEmplacements).size(), 1u);
    if (!donneAUnAutreUtilisateur(sauvegarde))
        GTEST_SKIP() << "chown impossible ici";
    EXPECT_TRUE(listeSauvegardesRestaurables(FEmplacements).empty());
    try {
        restaureFichierDonnees(sauvegarde, FEmplacements, TModesFonctionnement::tmfNormal);
        ADD_FAILURE() << "restored";
    } catch (const zk::Exception &e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("La restauration n'a pas été faite\u00A0: ")))
            << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(QStringLiteral("il appartient à un autre utilisateur")));
        EXPECT_TRUE(e.message().endsWith(QStringLiteral(". Votre fichier de données est inchangé.")));
    }
    EXPECT_EQ(lireOctets(donnees()), QByteArray("donnees"));
}
