// Whose a copy is, and what removing one removes: the very file judged, never one put at its name
// since; a share mounted on her folder after it was probed, or reached by her data folder's link,
// is judged as the share it is; what she is told of a copy she declined speaks of the bound of hers
// only when it is hers.
#include "src/classes/copies/AuteurCopie.h"
#include "src/classes/ModesFonctionnement.h"
#include "src/classes/copies/BackupFichierDonnees.h"
#include "src/classes/copies/CopieFichierDonnees.h"
#include "src/classes/copies/CopiesGardees.h"
#include "src/classes/copies/EmplacementsFichiers.h"
#include "src/classes/copies/GenresCopies.h"
#include "src/classes/copies/LectureCopies.h"
#include "src/classes/copies/NotesPersonnelles.h"
#include "tests/support/CopieNoteeSienne.h"
#include "tests/support/MontageUnSeulProprietaire.h"
#include "tests/support/TestSupport.h"

#include "zk/src/CopieEcrite.h"
#include "zk/src/CopieRelue.h"
#include "zk/src/DossierPrive.h"
#include "zk/src/ProprietaireASoi.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include <sys/stat.h>
#include <unistd.h>

using namespace testsupport;

namespace {

const QString COPIE = QStringLiteral("secours_2026_03_29_10_00_00_NE_SURTOUT_PAS_EFFACER.hrxdonnees");

} // namespace

// Each removal judges a file, then removes it: a file put at its name in between (renamed onto it,
// or written anew) is not the file judged, and stays, with why. Gone meanwhile, it is no failure.
TEST(AuteurCopie, CeQuiEstEffaceEstLeFichierJuge)
{
    const DossierTemporaire dossier;
    const QString copie = dossier.chemin(COPIE);
    const QString autre = dossier.chemin(QStringLiteral("autre"));
    const zk::TDossierOuvert ouvert = zk::ouvreDossierTel(dossier.racine());
    const thrx::TNotesPersonnelles aucune;
    enum class Entre { rien, renommage, recree, disparu };
    for (const auto &[nom, entre] : {std::pair{"rien entre les deux", Entre::rien},
                                     std::pair{"un autre fichier renommé à son nom", Entre::renommage},
                                     std::pair{"un fichier écrit de nouveau à son nom", Entre::recree},
                                     std::pair{"disparu entre les deux", Entre::disparu}})
        essaieLigne(nom, [&, entre = entre] {
            ecrireOctets(copie, "la sienne");
            const thrx::TCopieJugee jugee = thrx::jugeCopie(ouvert, COPIE, aucune);
            ASSERT_TRUE(jugee.estASoi());
            const zk::TCopieRelue relue = zk::relisCopie(ouvert, COPIE, zk::TEcrivains::utilisateurCourant(),
                                                         zk::TLectureOctets::avec, 100, zk::jugeParProprietaire());
            ASSERT_TRUE(relue.estASoi());
            switch (entre) {
            case Entre::rien:
                break;
            case Entre::renommage:
                ecrireOctets(autre, "la sienne");
                ASSERT_EQ(::rename(QFile::encodeName(autre).constData(), QFile::encodeName(copie).constData()), 0);
                break;
            case Entre::recree:
                ASSERT_TRUE(QFile::remove(copie));
                ecrireOctets(copie, "la sienne");
                break;
            case Entre::disparu:
                ASSERT_TRUE(QFile::remove(copie));
                break;
            }
            const bool meme = entre == Entre::rien || entre == Entre::disparu;
            using TEfface = std::function<QString()>;
            for (const auto &[par, efface] :
                 {std::pair{"jugée", TEfface([&] { return thrx::effaceCopieJugee(ouvert, COPIE, jugee); })},
                  std::pair{"relue", TEfface([&] { return zk::effaceCopieRelue(ouvert, COPIE, relue); })}}) {
                SCOPED_TRACE(par);
                const QString dit = efface();
                EXPECT_EQ(dit.isEmpty(), meme) << dit.toStdString();
                EXPECT_EQ(QFileInfo::exists(copie), !meme);
                if (!meme)
                    EXPECT_EQ(lireOctets(copie), QByteArray("la sienne"));
            }
            QFile::remove(copie);
        });
}

// Her backups folder probed at the start, then a share that shows one owner for every file, hers,
// mounted there during the run (on demand, or back after it was away): the files there are judged
// as that share's, never hers by their owner. His backup is nobody's she can name, so the restore
// list says so; hers, which her notes name, is still hers.
TEST(AuteurCopie, UnPartageMonteApresLeSondageEstJugeCommeTel)
{
    const DossierTemporaire racine;
    const VariableEnvironnement etat("XDG_STATE_HOME", racine.chemin(QStringLiteral("etat")));
    const thrx::TEmplacementsFichiers emplacements(racine.chemin(QStringLiteral("donnees")));
    ASSERT_TRUE(thrx::creeRepertoireDonnees(emplacements));
    ASSERT_TRUE(thrx::creeRepertoireSauvegarde(emplacements));
    ecrireOctets(thrx::renvoieNomFichierDonnees(emplacements), "donnees");
    struct Oubli
    {
        ~Oubli() { zk::oublieProprietairesASoi(); }
    } oubli;
    const QString sauvegardes = thrx::renvoieRepertoireSauvegarde(emplacements);
    ASSERT_EQ(zk::sondeProprietaires(sauvegardes), 0);
    const QString serveur = racine.chemin(QStringLiteral("serveur"));
    ASSERT_TRUE(QDir().mkpath(serveur));
    const QString sienne = thrx::renvoieNomFichierBackup(QDateTime::currentDateTime().addDays(-3));
    ecrireOctets(serveur + QLatin1Char('/') + sienne, "sa sauvegarde à lui");
    const MontageUnSeulProprietaire montage(serveur, sauvegardes, ::geteuid(), ::getegid());
    if (!montage.raison().isEmpty())
        GTEST_SKIP() << montage.raison().toStdString();
    const QString saSauvegarde = thrx::backupFichierDonnees(thrx::renvoieNomFichierDonnees(emplacements),
                                                            thrx::TModesFonctionnement::tmfNormal, emplacements);
    std::map<QString, QString> auteurs;
    for (const thrx::TSauvegardeRestaurable &s : thrx::listeSauvegardesRestaurables(emplacements))
        auteurs[QFileInfo(s.FChemin).fileName()] = thrx::libelleAuteurCopie(s.FAuteur);
    EXPECT_EQ(auteurs[sienne].toStdString(), "compte inconnu");
    EXPECT_EQ(auteurs[QFileInfo(saSauvegarde).fileName()].toStdString(), "vous");
    struct stat vu
    {};
    ASSERT_EQ(::lstat(QFile::encodeName(sauvegardes + sienne).constData(), &vu), 0);
    EXPECT_TRUE(zk::estPartageProprietaireUnique(vu.st_dev));
}

// Her data folder a link into a year kept on a share that shows one owner, hers, mounted elsewhere
// and that no probe has seen (her backups folder on her own disk was probed, as the start probes
// it): judging a copy beside her data file probes that share first, through the link. A
// colleague's copy there, which her notes do not name, is nobody's she can name, and removing her
// own copies leaves it.
TEST(AuteurCopie, UnDossierDeDonneesLieAUnPartageEstSondeAvantSesJugements)
{
    const DossierTemporaire racine;
    const VariableEnvironnement etat("XDG_STATE_HOME", racine.chemin(QStringLiteral("etat")));
    const QString sauvegardes = racine.chemin(QStringLiteral("sauvegardes"));
    ASSERT_TRUE(QDir().mkpath(sauvegardes));
    struct Oubli
    {
        ~Oubli() { zk::oublieProprietairesASoi(); }
    } oubli;
    ASSERT_EQ(zk::sondeProprietaires(sauvegardes), 0);
    const QString serveur = racine.chemin(QStringLiteral("serveur"));
    ASSERT_TRUE(QDir().mkpath(serveur + QStringLiteral("/annee")));
    ecrireOctets(serveur + QStringLiteral("/annee/") + COPIE, "sa copie à lui");
    const QString point = racine.chemin(QStringLiteral("partage"));
    const MontageUnSeulProprietaire montage(serveur, point, ::geteuid(), ::getegid());
    if (!montage.raison().isEmpty())
        GTEST_SKIP() << montage.raison().toStdString();
    const QString donnees = racine.chemin(QStringLiteral("donnees"));
    ASSERT_TRUE(QFile::link(point + QStringLiteral("/annee"), donnees));
    const thrx::TEmplacementsFichiers emplacements(donnees, sauvegardes);
    ecrireOctets(thrx::renvoieNomFichierDonnees(emplacements), "donnees");
    const zk::TDossierOuvert ouvert = zk::ouvreDossierTel(thrx::renvoieRepertoireDonnees(emplacements));
    const thrx::TCopieJugee jugee = thrx::jugeCopie(ouvert, COPIE, thrx::TNotesAuBesoin(emplacements));
    ASSERT_TRUE(jugee.FTrouvee);
    EXPECT_EQ(thrx::libelleAuteurCopie(jugee.FAuteur).toStdString(), "compte inconnu");
    EXPECT_FALSE(thrx::effaceCopieASoi(ouvert, COPIE, thrx::TNotesAuBesoin(emplacements)).isEmpty());
    EXPECT_EQ(lireOctets(serveur + QStringLiteral("/annee/") + COPIE), QByteArray("sa copie à lui"));
    struct stat partage
    {};
    ASSERT_EQ(::stat(QFile::encodeName(point).constData(), &partage), 0);
    EXPECT_TRUE(zk::estPartageProprietaireUnique(partage.st_dev));
}

// What she is told of a copy she declined that stays: the bound of the emergency copies she
// declined only of one of hers, the only ones it deletes.
TEST(AuteurCopie, LaBorneDesCopiesRefuseesNeParleQueDesSiennes)
{
    const QString borne = QStringLiteral("Les %1 dernières copies de secours que vous avez refusées sont gardées")
                              .arg(thrx::NOMBRE_MAXIMUM_COPIES_SECOURS_REFUSEES);
    for (const auto &[nom, auteur, dite] :
         {std::tuple{"la sienne", zk::TAuteurCopie::soi(), true},
          std::tuple{"celle d'un collègue", zk::TAuteurCopie::autreCompte(4242), false},
          std::tuple{"celle que rien ne nomme", zk::TAuteurCopie::inconnu(), false},
          std::tuple{"la sienne récrite depuis", zk::TAuteurCopie::modifiee(), false}})
        essaieLigne(nom, [&, auteur = auteur, dite = dite] {
            thrx::TTravailPerdu perdu;
            perdu.FDepuis = QDateTime(QDate(2026, 3, 29), QTime(10, 0));
            perdu.FDepuisEnregistrement = true;
            perdu.FCopieRefusee = QStringLiteral("/sauvegardes/") + COPIE;
            perdu.FAuteurCopieRefusee = auteur;
            const QString message = thrx::messageTravailPerdu(perdu);
            EXPECT_EQ(message.contains(borne), dite) << message.toStdString();
        });
}

// Her backups folder given as the data folder itself: the data file is no copy to restore, and
// the list does not name it.
TEST(AuteurCopie, LeFichierDeDonneesNEstPasUneSauvegarde)
{
    const DossierTemporaire racine;
    const VariableEnvironnement etat("XDG_STATE_HOME", racine.chemin(QStringLiteral("etat")));
    const QString dossier = racine.chemin(QStringLiteral("donnees"));
    const thrx::TEmplacementsFichiers emplacements(dossier, dossier);
    ASSERT_TRUE(thrx::creeRepertoireDonnees(emplacements));
    ecrireOctets(thrx::renvoieNomFichierDonnees(emplacements), "donnees");
    const QString sauvegarde = thrx::backupFichierDonnees(thrx::renvoieNomFichierDonnees(emplacements),
                                                          thrx::TModesFonctionnement::tmfNormal, emplacements);
    QStringList listees;
    for (const thrx::TSauvegardeRestaurable &s : thrx::listeSauvegardesRestaurables(emplacements))
        listees << s.FChemin;
    EXPECT_EQ(listees, QStringList{sauvegarde});
}

namespace {

// Her data folder, its backups beside it and her state folder, on a share that shows her as the one
// owner of every file (a colleague's files read as hers there), until the end.
class PartagePourChacun : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(thrx::creeRepertoireDonnees(FEmplacements));
        ASSERT_TRUE(thrx::creeRepertoireSauvegarde(FEmplacements));
        ASSERT_TRUE(QDir().mkpath(FRacine.chemin(QStringLiteral("etat"))));
        struct stat dossier
        {};
        ASSERT_EQ(::stat(QFile::encodeName(FRacine.racine()).constData(), &dossier), 0);
        zk::fixeProprietaireUnique(dossier.st_dev, ::geteuid());
    }
    void TearDown() override { zk::oublieProprietairesASoi(); }

    QString donnees() const { return thrx::renvoieNomFichierDonnees(FEmplacements); }
    QString sauvegardes() const { return thrx::renvoieRepertoireSauvegarde(FEmplacements); }
    // Who the restore list says wrote each copy, by name.
    std::map<QString, QString> ecrivains() const
    {
        std::map<QString, QString> auteurs;
        for (const thrx::TSauvegardeRestaurable &s : thrx::listeSauvegardesRestaurables(FEmplacements))
            auteurs[QFileInfo(s.FChemin).fileName()] = thrx::libelleAuteurCopie(s.FAuteur);
        return auteurs;
    }

    const DossierTemporaire FRacine;
    const VariableEnvironnement FEtat{"XDG_STATE_HOME", FRacine.chemin(QStringLiteral("etat"))};
    const thrx::TEmplacementsFichiers FEmplacements{FRacine.chemin(QStringLiteral("donnees"))};
};

} // namespace

// Their common data file, his start and hers with no save between: his start-up backup already
// holds her backup's name and bytes. Hers is a file of her own beside it, and his stays his: never
// « vous », never counted by her rotation. Her own backup of those bytes at that name stands for hers.
TEST_F(PartagePourChacun, SaSauvegardeDeDemarrageNEstJamaisLaSienne)
{
    const QDateTime ecriture = QDateTime::currentDateTime().addDays(-1);
    ecrireOctets(donnees(), "leur année commune");
    ASSERT_TRUE(fixeDateEcriture(donnees(), ecriture));
    const QString sienne = sauvegardes() + thrx::renvoieNomFichierBackup(ecriture);
    ASSERT_TRUE(QFile::copy(donnees(), sienne));
    ASSERT_TRUE(fixeDateEcriture(sienne, ecriture));
    const QString saSauvegarde = thrx::backupFichierDonnees(donnees(), thrx::TModesFonctionnement::tmfNormal,
                                                            FEmplacements);
    EXPECT_NE(saSauvegarde, sienne);
    EXPECT_EQ(lireOctets(saSauvegarde), QByteArray("leur année commune"));
    std::map<QString, QString> auteurs = ecrivains();
    EXPECT_EQ(auteurs[QFileInfo(sienne).fileName()].toStdString(), "compte inconnu");
    EXPECT_EQ(auteurs[QFileInfo(saSauvegarde).fileName()].toStdString(), "vous");
    // Her next start, still no save between: her own backup stands for it, nothing new is written.
    const QStringList avant = QDir(sauvegardes()).entryList(QDir::Files);
    EXPECT_EQ(thrx::backupFichierDonnees(donnees(), thrx::TModesFonctionnement::tmfNormal, FEmplacements),
              saSauvegarde);
    EXPECT_EQ(QDir(sauvegardes()).entryList(QDir::Files), avant);
}

// Her « Effacer » of the data file: set aside, it is noted hers only when it holds the bytes of her
// last save; a colleague's later save stays his, read or unreadable, as on a folder with real owners.
TEST_F(PartagePourChacun, SonFichierDeDonneesMisDeCoteResteLeSien)
{
    using M = thrx::TModesFonctionnement;
    struct Cas
    {
        const char *nom;
        const char *derniereSienne; // the bytes of her last save, as her notes know them
        M mode;
        const char *auteur;
    };
    const Cas cas[] = {
        {"enregistré en dernier par elle", "l'année", M::tmfNormal, "vous"},
        {"enregistré depuis par un collègue", "son année à elle", M::tmfNormal, "compte inconnu"},
        {"illisible, écrit depuis par un collègue", "son année à elle", M::tmfErreurFichierDeDonneesIncorrect,
         "compte inconnu"},
    };
    for (const Cas &c : cas)
        essaieLigne(c.nom, [&] {
            QFile::remove(thrx::renvoieNomFichierNotes(FEmplacements));
            ASSERT_TRUE(thrx::noteSauvegardeDonnees(FEmplacements, zk::TEmpreinteOctets::de(c.derniereSienne)));
            ecrireOctets(donnees(), "l'année");
            const QString misDeCote = thrx::metDeCoteFichierDonnees(donnees(), c.mode, FEmplacements);
            ASSERT_TRUE(QFileInfo::exists(misDeCote));
            const thrx::TCopieJugee jugee = thrx::jugeCopie(misDeCote, thrx::TNotesAuBesoin(FEmplacements));
            EXPECT_EQ(thrx::libelleAuteurCopie(jugee.FAuteur).toStdString(), c.auteur);
            QFile::remove(misDeCote);
        });
}

// One backups folder for two of her years (last year's data folder and this year's): the backups of
// either are hers, from either, as on her own disk.
TEST_F(PartagePourChacun, UnDossierDeSauvegardesPourDeuxDeSesAnnees)
{
    const thrx::TEmplacementsFichiers anneePassee(FRacine.chemin(QStringLiteral("annee-passee")), sauvegardes());
    const thrx::TEmplacementsFichiers cetteAnnee(FEmplacements.FRepertoireDonnees, sauvegardes());
    ASSERT_TRUE(thrx::creeRepertoireDonnees(anneePassee));
    QStringList siennes;
    for (const thrx::TEmplacementsFichiers &annee : {anneePassee, cetteAnnee}) {
        const QString fichier = thrx::renvoieNomFichierDonnees(annee);
        ecrireOctets(fichier, QFile::encodeName(fichier));
        ASSERT_TRUE(fixeDateEcriture(fichier, QDateTime::currentDateTime().addDays(-1 - siennes.size())));
        siennes << QFileInfo(thrx::backupFichierDonnees(fichier, thrx::TModesFonctionnement::tmfNormal, annee))
                       .fileName();
    }
    for (const thrx::TEmplacementsFichiers &annee : {anneePassee, cetteAnnee}) {
        SCOPED_TRACE(annee.FRepertoireDonnees.toStdString());
        QStringList listees;
        for (const thrx::TSauvegardeRestaurable &s : thrx::listeSauvegardesRestaurables(annee)) {
            listees << QFileInfo(s.FChemin).fileName();
            EXPECT_EQ(thrx::libelleAuteurCopie(s.FAuteur).toStdString(), "vous") << s.FChemin.toStdString();
        }
        listees.sort();
        QStringList attendues = siennes;
        attendues.sort();
        EXPECT_EQ(listees, attendues);
    }
}

// What her copy's bytes said is kept for the very file only: written over in place since, its size
// and last write set back, it is another file by its last change, and its bytes are read again.
TEST_F(PartagePourChacun, SesOctetsSontRelusQuandLeFichierAChange)
{
    const QDateTime date = QDateTime::currentDateTime().addDays(-2);
    const QString copie = sauvegardes() + thrx::renvoieNomFichierBackup(date);
    ecrireOctets(copie, "son année");
    // Dated to the millisecond, as the rewrite dates it back.
    ASSERT_TRUE(fixeDateEcriture(copie, date));
    testsupport::noteCommeSienne(FEmplacements, copie);
    const thrx::TNotesPersonnelles notes = thrx::lisNotesPersonnelles(FEmplacements);
    EXPECT_TRUE(thrx::jugeCopie(copie, notes).estASoi());
    struct stat avant
    {};
    ASSERT_EQ(::stat(QFile::encodeName(copie).constData(), &avant), 0);
    // Written over until its last change reads otherwise: the system dates changes by its clock's ticks.
    struct stat apres = avant;
    for (int essai = 0; essai < 10000 && apres.st_ctim.tv_sec == avant.st_ctim.tv_sec &&
                        apres.st_ctim.tv_nsec == avant.st_ctim.tv_nsec;
         ++essai) {
        reecritSurPlace(copie, "SON ANNÉE", date);
        ASSERT_EQ(::stat(QFile::encodeName(copie).constData(), &apres), 0);
    }
    ASSERT_EQ(apres.st_mtim.tv_sec, avant.st_mtim.tv_sec);
    ASSERT_EQ(apres.st_mtim.tv_nsec, avant.st_mtim.tv_nsec);
    ASSERT_EQ(apres.st_size, avant.st_size);
    EXPECT_EQ(thrx::jugeCopie(copie, notes).FAuteur, zk::TAuteurCopie::modifiee());
}
