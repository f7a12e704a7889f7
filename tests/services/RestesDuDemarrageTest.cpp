// What the start takes as her own leftovers in a data folder her group shares with a colleague:
// only regular files of hers. His file, or any link, at a name that the start copies into her
// backups (a replaced data file kept aside, the autosave's file) stays where it is, as it was;
// none of her files ends up holding his bytes, and nothing of his is offered as her work. A
// copy of his that she refused is never called a copy of hers.
#include "src/classes/copies/BackupFichierDonnees.h"
#include "src/classes/copies/CopieFichierDonnees.h"
#include "src/classes/copies/CopiesGardees.h"
#include "src/classes/copies/EmplacementsFichiers.h"
#include "src/classes/copies/LectureCopies.h"
#include "src/classes/copies/NettoyageDemarrage.h"
#include "src/classes/copies/SuiviSession.h"
#include "tests/support/TestSupport.h"

#include "zk/src/ProprietaireASoi.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

using namespace thrx;
using namespace testsupport;

namespace {

// What a look without following a link sees of an entry.
struct EtatEntree
{
    bool existe = false;
    mode_t mode = 0;
    uid_t proprietaire = 0;
    ino_t inode = 0;
    QString lien;

    bool operator==(const EtatEntree &) const = default;
};

EtatEntree etatEntree(const QString &aChemin)
{
    struct stat etat{};
    if (::lstat(QFile::encodeName(aChemin).constData(), &etat) != 0)
        return {};
    return {true, etat.st_mode, etat.st_uid, etat.st_ino, QFileInfo(aChemin).symLinkTarget()};
}

bool dateEcritureFixee(const QString &aChemin, const QDateTime &aDate)
{
    QFile f(aChemin);
    return f.open(QIODevice::ReadWrite) && f.setFileTime(aDate, QFileDevice::FileModificationTime);
}

class RestesDuDemarrage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QDir().mkpath(FDossier.chemin(QStringLiteral("tmp")));
        QDir().mkpath(renvoieRepertoireSauvegarde(FEmplacements));
        // The data folder of her group, which lists the colleague.
        ASSERT_TRUE(::chmod(QFile::encodeName(renvoieRepertoireDonnees(FEmplacements)).constData(), 02775) == 0);
        ecrireOctets(donnees(), "ses donnees");
        ASSERT_TRUE(dateEcritureFixee(donnees(), DATE_DONNEES));
    }

    QString donnees() const { return renvoieNomFichierDonnees(FEmplacements); }
    // Whether a file of the backup folder holds aOctets.
    bool unFichierDesSauvegardesTient(const QByteArray &aOctets) const
    {
        const QString sauvegardes = renvoieRepertoireSauvegarde(FEmplacements);
        for (const QString &nom : QDir(sauvegardes).entryList(QDir::Files | QDir::Hidden))
            if (lireOctets(sauvegardes + nom) == aOctets)
                return true;
        return false;
    }

    static inline const QDateTime DATE_DONNEES{QDate(2027, 3, 1), QTime(10, 0)};
    DossierTemporaire FDossier;
    VariableEnvironnement FEtat{"XDG_STATE_HOME", FDossier.chemin(QStringLiteral("etat"))};
    VariableEnvironnement FTemporaire{"TMPDIR", FDossier.chemin(QStringLiteral("tmp"))};
    const TEmplacementsFichiers FEmplacements{FDossier.chemin(QStringLiteral("donnees"))};
    const AnnuaireGroupesFactice FAnnuaire{{{::getegid(), {::geteuid(), autreUtilisateur()}}}};
};

} // namespace

// Each entry planted at a name that the start's cleaning copies into her backups, then her start
// with no record of a previous run (her first in that folder): what is not hers stays as it was,
// its bytes nowhere among hers, nothing offered; a file of hers is taken as before.
TEST_F(RestesDuDemarrage, SeulementSesPropresRestes)
{
    const QString aCote = renvoieRepertoireDonnees(FEmplacements);
    const QString ailleurs = FDossier.chemin(QStringLiteral("ailleurs"));
    ASSERT_TRUE(QDir().mkpath(ailleurs));
    const QByteArray autreAnnee("l'année d'un autre établissement");
    const QDateTime apres = DATE_DONNEES.addSecs(3600);
    struct Cas
    {
        const char *nom;
        QString nomFichier;
        // Plants the entry at aChemin; false when this run cannot (another account needed).
        std::function<bool(const QString &aChemin)> plante;
        bool sien;
    };
    const auto fichierAutre = [&](const QString &aChemin) {
        ecrireOctets(aChemin, autreAnnee);
        return dateEcritureFixee(aChemin, apres) && donneAUnCollegue(aChemin);
    };
    const auto lienVers = [&](const QString &aCible, bool aAutre) {
        return [&, aCible, aAutre](const QString &aChemin) {
            return QFile::link(aCible, aChemin) && (!aAutre || donneAUnCollegue(aChemin));
        };
    };
    const QString cibleAutre = ailleurs + QStringLiteral("/sa_copie");
    const QString nomRemplace = renvoieNomFichierRemplace(apres);
    const QString nomTemporaire = QFileInfo(renvoieNomFichierTemporaire(FEmplacements)).fileName();
    const Cas cas[] = {
        {"his replaced data file", nomRemplace, fichierAutre, false},
        {"his autosave's file", nomTemporaire, fichierAutre, false},
        {"his link to his file", nomRemplace,
         [&](const QString &aChemin) { return fichierAutre(cibleAutre) && lienVers(cibleAutre, true)(aChemin); }, false},
        {"a link of hers to a file", nomRemplace,
         [&](const QString &aChemin) {
             ecrireOctets(cibleAutre, autreAnnee);
             return lienVers(cibleAutre, false)(aChemin);
         },
         false},
        {"a link that leads nowhere", nomRemplace, lienVers(ailleurs + QStringLiteral("/rien"), false), false},
        {"her own replaced data file", nomRemplace,
         [&](const QString &aChemin) {
             ecrireOctets(aChemin, autreAnnee);
             return dateEcritureFixee(aChemin, apres);
         },
         true},
    };
    const auto ligne = [&](const Cas &c) {
        const QString chemin = aCote + c.nomFichier;
        for (const QString &nom : QDir(renvoieRepertoireSauvegarde(FEmplacements)).entryList(QDir::Files))
            QFile::remove(renvoieRepertoireSauvegarde(FEmplacements) + nom);
        QFile::remove(cibleAutre);
        if (!c.plante(chemin)) {
            QFile::remove(chemin);
            QFile::remove(cibleAutre);
            return preparationRefusee(c.nom);
        }
        const EtatEntree avant = etatEntree(chemin);
        const QByteArray cible = QFileInfo(cibleAutre).isFile() ? lireOctets(cibleAutre) : QByteArray();
        TReleveDemarrage releve = releveDemarrage(FEmplacements);
        (void)nettoieFichiersTemporaires(releve);
        const std::optional<TSauvegardePlusRecente> offre = renvoieSauvegardePlusRecente(donnees(), releve);
        if (c.sien) {
            EXPECT_FALSE(etatEntree(chemin).existe) << "copied into her backups, then removed";
            EXPECT_TRUE(unFichierDesSauvegardesTient(autreAnnee));
            ASSERT_TRUE(offre);
            EXPECT_TRUE(offre->FAuteur.estSoi());
        } else {
            EXPECT_TRUE(etatEntree(chemin) == avant) << "left as it was";
            if (avant.lien.isEmpty())
                EXPECT_EQ(lireOctets(chemin), autreAnnee);
            EXPECT_EQ(QFileInfo(cibleAutre).isFile() ? lireOctets(cibleAutre) : QByteArray(), cible);
            EXPECT_FALSE(unFichierDesSauvegardesTient(autreAnnee)) << "none of her files holds those bytes";
            EXPECT_FALSE(offre) << (offre ? offre->FChemin.toStdString() : std::string());
        }
        EXPECT_EQ(lireOctets(donnees()), QByteArray("ses donnees"));
        QFile::remove(chemin);
    };
    for (const Cas &c : cas)
        essaieLigne(c.nom, [&] { ligne(c); });
}

// She said « Non » to the colleague's emergency copy (offered as his); her next run is killed
// after a change with no copy of hers: the box names his copy as his, never as a copy of hers.
TEST_F(RestesDuDemarrage, SaCopieRefuseeEstDiteCommeLaSienne)
{
    const QString secours = renvoieRepertoireSauvegarde(FEmplacements) + renvoieNomFichierSecours(DATE_DONNEES.addSecs(60));
    ecrireOctets(secours, "sa copie");
    ASSERT_TRUE(dateEcritureFixee(secours, DATE_DONNEES.addSecs(60)));
    if (!peutDonnerAUnAutreCompte())
        GTEST_SKIP() << RAISON_SANS_AUTRE_COMPTE;
    ASSERT_TRUE(donneAUnCollegue(secours));
    const QString session = renvoieNomFichierSession(FEmplacements);
    const auto seanceTuee = [&session] {
        QFile::remove(session);
        TSuiviSession suivi(session);
        suivi.demarre();
        suivi.noteSauvegarde();
        suivi.noteModification();
    };
    seanceTuee();
    const std::optional<TSauvegardePlusRecente> offre = renvoieSauvegardePlusRecente(donnees(), FEmplacements);
    ASSERT_TRUE(offre);
    ASSERT_EQ(offre->FChemin, secours);
    ASSERT_FALSE(offre->FAuteur.estSoi());
    ASSERT_TRUE(memoriseSauvegardeRefusee(renvoieNomFichierIni(FEmplacements), secours));

    seanceTuee();
    const std::optional<TTravailPerdu> perdu = renvoieTravailPerdu(donnees(), FEmplacements);
    ASSERT_TRUE(perdu);
    EXPECT_EQ(perdu->FCopieRefusee, secours);
    EXPECT_EQ(perdu->FAuteurCopieRefusee, zk::TAuteurCopie::autreCompte(autreUtilisateur()));
    const QString texte = messageTravailPerdu(*perdu);
    EXPECT_FALSE(texte.contains(QStringLiteral("Une copie de vos données"))) << texte.toStdString();
    EXPECT_TRUE(texte.contains(QStringLiteral("Une copie de ce fichier de données, écrite par un autre compte que le "
                                              "vôtre (%1), que vous avez refusée à un démarrage précédent, reste dans "
                                              "le fichier «\u00A0%2\u00A0».")
                                   .arg(nomAutreUtilisateur(), QDir::toNativeSeparators(secours))))
        << texte.toStdString();
}

// What a copy or a save cut short left at a temporary name (« .<name>.<16 hex>.zktmp »), beside
// the data file and among the backups: the start removes it only when it is a file of hers;
// another account's file or a link, at such a name, stays as it was, and so does what a link
// leads to.
TEST_F(RestesDuDemarrage, SeulementSesPropresFichiersTemporaires)
{
    const QString ailleurs = FDossier.chemin(QStringLiteral("ailleurs"));
    ASSERT_TRUE(QDir().mkpath(ailleurs));
    const QString cible = ailleurs + QStringLiteral("/ses_notes");
    const QString hexa = QStringLiteral(".0123456789abcdef.zktmp");
    const QDateTime apres = DATE_DONNEES.addSecs(60);
    struct Lieu
    {
        const char *nom;
        QString chemin;
    };
    const Lieu lieux[] = {
        {"beside the data file, of a save of the data file",
         renvoieRepertoireDonnees(FEmplacements) + QStringLiteral(".NE_SURTOUT_PAS_EFFACER.hrxdonnees") + hexa},
        {"beside the data file, of a file kept aside",
         renvoieRepertoireDonnees(FEmplacements) + QLatin1Char('.') + renvoieNomFichierRemplace(apres) + hexa},
        {"among the backups, of a backup",
         renvoieRepertoireSauvegarde(FEmplacements) + QLatin1Char('.') + renvoieNomFichierBackup(apres) + hexa},
    };
    struct Entree
    {
        const char *nom;
        // Plants the entry at aChemin; false when this run cannot (another account needed).
        std::function<bool(const QString &aChemin)> plante;
        bool sienne;
    };
    const Entree entrees[] = {
        {"his file",
         [](const QString &aChemin) {
             ecrireOctets(aChemin, "coupé");
             return donneAUnCollegue(aChemin);
         },
         false},
        {"a link of hers to a file of hers", [&](const QString &aChemin) { return QFile::link(cible, aChemin); },
         false},
        {"a link that leads nowhere",
         [&](const QString &aChemin) { return QFile::link(ailleurs + QStringLiteral("/rien"), aChemin); }, false},
        {"her own file",
         [](const QString &aChemin) {
             ecrireOctets(aChemin, "coupé");
             return true;
         },
         true},
    };
    for (const Lieu &l : lieux)
        for (const Entree &e : entrees) {
            const std::string ligne = std::string(e.nom) + ", " + l.nom;
            essaieLigne(ligne, [&] {
                ecrireOctets(cible, "ses notes");
                if (!e.plante(l.chemin)) {
                    QFile::remove(l.chemin);
                    return preparationRefusee(ligne);
                }
                const EtatEntree avant = etatEntree(l.chemin);
                TReleveDemarrage releve = releveDemarrage(FEmplacements);
                const QStringList supprimes = nettoieFichiersTemporaires(releve);
                if (e.sienne) {
                    EXPECT_FALSE(etatEntree(l.chemin).existe);
                    EXPECT_TRUE(supprimes.contains(l.chemin)) << supprimes.join(u' ').toStdString();
                } else {
                    EXPECT_TRUE(etatEntree(l.chemin) == avant) << "left as it was";
                    EXPECT_FALSE(supprimes.contains(l.chemin));
                }
                EXPECT_EQ(lireOctets(cible), QByteArray("ses notes"));
                EXPECT_EQ(lireOctets(donnees()), QByteArray("ses donnees"));
                QFile::remove(l.chemin);
            });
        }
}

// The backups refused, a file at a name that the start tells as her work kept beside the data
// file (the autosave's file, a file kept aside) is told only when it is a file of hers: another
// account's file, or a link, is no work of hers.
TEST_F(RestesDuDemarrage, SeulsSesPropresRestesSontDitsCommeSonTravail)
{
    // Anybody may write the backup folder: the start copies nothing there.
    ASSERT_EQ(::chmod(QFile::encodeName(renvoieRepertoireSauvegarde(FEmplacements)).constData(), 0777), 0);
    const QString ailleurs = FDossier.chemin(QStringLiteral("ailleurs"));
    ASSERT_TRUE(QDir().mkpath(ailleurs));
    const QDateTime apres = DATE_DONNEES.addSecs(3600);
    const QString cible = ailleurs + QStringLiteral("/sa_copie");
    const QString temporaire = renvoieNomFichierTemporaire(FEmplacements);
    const QString aPart = renvoieRepertoireDonnees(FEmplacements) + renvoieNomFichierNonSauvegarde(apres);
    const auto fichier = [&](const QString &aChemin) {
        ecrireOctets(aChemin, "une année");
        return dateEcritureFixee(aChemin, apres);
    };
    struct Cas
    {
        const char *nom;
        QString chemin;
        // Plants the entry at aChemin; false when this run cannot (another account needed).
        std::function<bool(const QString &aChemin)> plante;
        bool sien;
    };
    const Cas cas[] = {
        {"his autosave's file", temporaire,
         [&](const QString &aChemin) { return fichier(aChemin) && donneAUnCollegue(aChemin); }, false},
        {"a link of hers at the autosave's file, to a newer file", temporaire,
         [&](const QString &aChemin) { return fichier(cible) && QFile::link(cible, aChemin); }, false},
        {"a link of hers at a kept-aside name, to a newer file", aPart,
         [&](const QString &aChemin) { return fichier(cible) && QFile::link(cible, aChemin); }, false},
        {"her own autosave's file", temporaire, fichier, true},
        {"her own file kept aside", aPart, fichier, true},
    };
    for (const Cas &c : cas)
        essaieLigne(c.nom, [&] {
            if (!c.plante(c.chemin)) {
                QFile::remove(c.chemin);
                return preparationRefusee(c.nom);
            }
            TReleveDemarrage releve = releveDemarrage(FEmplacements);
            (void)nettoieFichiersTemporaires(releve);
            const std::vector<TTravailRefuse> refuses = renvoieTravauxRefuses(donnees(), releve);
            if (c.sien) {
                // Told where it lies: kept aside when it was the autosave's file.
                ASSERT_EQ(refuses.size(), 1u);
                EXPECT_EQ(lireOctets(refuses.front().FChemin), QByteArray("une année"));
                EXPECT_TRUE(refuses.front().FObstacle == TTravailRefuse::TObstacle::sauvegardesNonSures);
            } else {
                EXPECT_TRUE(refuses.empty()) << messageTravailRefuse(refuses.front()).toStdString();
            }
            for (const QString &nom : QDir(renvoieRepertoireDonnees(FEmplacements))
                                          .entryList({QStringLiteral("*non_sauvegarde_*")}, QDir::Files | QDir::System))
                QFile::remove(renvoieRepertoireDonnees(FEmplacements) + nom);
            QFile::remove(c.chemin);
        });
}

// On a share that shows her as every file's owner, a colleague's leftovers beside the data file
// read as hers: her notes do not name them, so the start takes none as hers. Each stays where it
// is with its bytes, is copied into none of her backups, is offered only as another account's
// copy, is never told as her work kept aside (her backups admitted or refused), and the restore
// list names none of his bytes as hers.
TEST_F(RestesDuDemarrage, SurUnPartageAUnSeulProprietaireSesRestesNeSontPasLesSiens)
{
    const QString aCote = renvoieRepertoireDonnees(FEmplacements);
    const QString sauvegardes = renvoieRepertoireSauvegarde(FEmplacements);
    const QDateTime apres = DATE_DONNEES.addSecs(3600);
    const QByteArray sienne("année de lui");
    const QString temporaire = renvoieNomFichierTemporaire(FEmplacements);
    struct Cas
    {
        const char *nom;
        QString chemin;
        // His record at her record's name, naming that file as the work of a run of hers.
        bool suivi = false;
    };
    const Cas cas[] = {
        {"his replaced data file", aCote + renvoieNomFichierRemplace(apres)},
        {"his autosave's file", temporaire},
        {"his copy kept aside", aCote + renvoieNomFichierNonSauvegarde(apres)},
        {"his save of the data file cut short, whole",
         aCote + QStringLiteral(".NE_SURTOUT_PAS_EFFACER.hrxdonnees.0123456789abcdef.zktmp")},
        {"his autosave's file, named by his record at her record's name", temporaire, true},
    };
    struct stat dossier
    {};
    ASSERT_EQ(::stat(QFile::encodeName(aCote).constData(), &dossier), 0);
    struct Oubli
    {
        ~Oubli() { zk::oublieProprietairesASoi(); }
    } oubli;
    zk::fixeProprietaireUnique(dossier.st_dev, ::geteuid());
    for (const bool refusees : {false, true})
        for (const Cas &c : cas) {
            const std::string ligne = std::string(c.nom) + (refusees ? ", her backups refused" : "");
            essaieLigne(ligne, [&] {
                // Anybody may write the backup folder: the start copies nothing there.
                ASSERT_EQ(::chmod(QFile::encodeName(sauvegardes).constData(), refusees ? 0777 : 0700), 0);
                ecrireOctets(c.chemin, sienne);
                ASSERT_TRUE(dateEcritureFixee(c.chemin, apres));
                const QString session = renvoieNomFichierSession(FEmplacements);
                if (c.suivi) {
                    TSuiviSession suivi(session);
                    suivi.demarre();
                    suivi.noteModification();
                    suivi.noteSauvegardeAutomatique(c.chemin);
                }
                TReleveDemarrage releve = releveDemarrage(FEmplacements);
                releve.FLisible = [](const QString &, const QByteArray &aOctets) {
                    return aOctets.startsWith("année");
                };
                const QStringList supprimes = nettoieFichiersTemporaires(releve);
                EXPECT_EQ(lireOctets(c.chemin), sienne) << "left where it is, as it was";
                EXPECT_FALSE(supprimes.contains(c.chemin)) << supprimes.join(u' ').toStdString();
                EXPECT_FALSE(unFichierDesSauvegardesTient(sienne)) << "none of her backups holds his bytes";
                const TBilanDemarrage bilan = bilanDemarrage(donnees(), releve);
                if (bilan.FOffre)
                    EXPECT_FALSE(bilan.FOffre->FAuteur.estSoi()) << bilan.FOffre->FChemin.toStdString();
                for (const TTravailRefuse &t : bilan.FRefuses)
                    EXPECT_NE(t.FChemin, c.chemin) << messageTravailRefuse(t).toStdString();
                for (const TSauvegardeRestaurable &s : listeSauvegardesRestaurables(FEmplacements))
                    EXPECT_FALSE(s.FAuteur.estSoi() && lireOctets(s.FChemin) == sienne) << s.FChemin.toStdString();
                QFile::remove(c.chemin);
                QFile::remove(session);
                for (const QString &nom : QDir(sauvegardes).entryList(QDir::Files | QDir::Hidden))
                    QFile::remove(sauvegardes + nom);
            });
        }
    ASSERT_EQ(::chmod(QFile::encodeName(sauvegardes).constData(), 0700), 0);
}
