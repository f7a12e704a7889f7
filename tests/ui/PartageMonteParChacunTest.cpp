// Her backups on a school server's share that each account mounts as its own (bindfs forced to the
// account that looks, every file 0700, as a share mounted at each login shows every file as its
// viewer's): what she does there never takes his files for hers. Each act of hers runs as her own
// account in a child process, on her mount; his files come through his mount, or his own acts as
// his account on his mount. Then the share is mounted again under another device number: her copies
// and her « Non » are still hers. Then their common data folder on that share: his start and hers,
// and her « Effacer » of the year he saved last, leave his files his.
#include "src/classes/ModesFonctionnement.h"
#include "src/classes/copies/AuteurCopie.h"
#include "src/classes/copies/BackupFichierDonnees.h"
#include "src/classes/copies/CopiesGardees.h"
#include "src/classes/copies/CopieFichierDonnees.h"
#include "src/classes/copies/EmplacementsFichiers.h"
#include "src/classes/copies/NettoyageDemarrage.h"
#include "src/classes/copies/NotesPersonnelles.h"
#include "src/interface/NomsPris.h"
#include "tests/support/FenetrePrincipaleFactice.h"
#include "tests/support/MontageUnSeulProprietaire.h"
#include "tests/support/ProcessusEnfant.h"
#include "tests/support/TestSupport.h"

#include "zk/src/Exception.h"
#include "zk/src/FichierPlace.h"
#include "zk/src/IdentiteFichier.h"
#include "zk/src/ProprietaireASoi.h"
#include "zk/src/classes/TFichierAtomique.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

using namespace testsupport;

namespace {

const char *const VARIABLE_DONNEES = "HORAXIS_TEST_MONTE_DONNEES";
const char *const VARIABLE_SAUVEGARDES = "HORAXIS_TEST_MONTE_SAUVEGARDES";
// Her acts, one a line, their arguments after tabs.
const char *const VARIABLE_ACTES = "HORAXIS_TEST_MONTE_ACTES";

void dit(const QString &aLigne)
{
    std::printf("%s\n", aLigne.toUtf8().constData());
    std::fflush(stdout);
}

} // namespace

// The child's side: the acts of one account, in order, each told ("SAUVEGARDE name", "LIGNE
// name<TAB>writer", "NETTOYE path", "PRIS description", "REFUS 0|1", "REFUSEE 0|1", "AILLEURS path",
// "ENREGISTRE", "MISDECOTE path"), then "FIN"; an act that fails says "ERREUR" and why. Its data
// folder and its backups folder are probed first, as the program's start probes them.
TEST(PartageMonteParChacunEnfant, DISABLED_Actes)
{
    const QString donnees = qEnvironmentVariable(VARIABLE_DONNEES);
    ASSERT_FALSE(donnees.isEmpty()) << "lancé par les tests PartageMonteParChacun";
    const thrx::TEmplacementsFichiers emplacements(donnees, qEnvironmentVariable(VARIABLE_SAUVEGARDES));
    (void)zk::sondeProprietaires(thrx::renvoieRepertoireDonnees(emplacements));
    (void)zk::sondeProprietaires(thrx::renvoieRepertoireSauvegarde(emplacements));
    for (const QString &acte : qEnvironmentVariable(VARIABLE_ACTES).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList a = acte.split(QLatin1Char('\t'));
        try {
            if (a.at(0) == QStringLiteral("sauvegarde")) {
                dit(QStringLiteral("SAUVEGARDE ") +
                    QFileInfo(thrx::backupFichierDonnees(thrx::renvoieNomFichierDonnees(emplacements),
                                                         thrx::TModesFonctionnement::tmfNormal, emplacements))
                        .fileName());
            } else if (a.at(0) == QStringLiteral("liste")) {
                for (const thrx::TSauvegardeRestaurable &s : thrx::listeSauvegardesRestaurables(emplacements))
                    dit(QStringLiteral("LIGNE %1\t%2")
                            .arg(QFileInfo(s.FChemin).fileName(), thrx::libelleAuteurCopie(s.FAuteur)));
            } else if (a.at(0) == QStringLiteral("nettoie")) {
                for (const QString &supprime : thrx::nettoieFichiersTemporaires(emplacements))
                    dit(QStringLiteral("NETTOYE ") + supprime);
            } else if (a.at(0) == QStringLiteral("nompris")) {
                const std::optional<thrx::TNomPris> pris =
                    thrx::nomPris(a.at(1), a.at(2), thrx::TNotesAuBesoin(emplacements));
                dit(QStringLiteral("PRIS ") + (pris ? thrx::descriptionNomPris(*pris) : QStringLiteral("libre")));
            } else if (a.at(0) == QStringLiteral("refuse")) {
                dit(QStringLiteral("REFUS %1").arg(thrx::noteRefus(emplacements, a.at(1)) ? 1 : 0));
            } else if (a.at(0) == QStringLiteral("refusee")) {
                dit(QStringLiteral("REFUSEE %1").arg(thrx::lisNotesPersonnelles(emplacements).aRefuse(a.at(1)) ? 1 : 0));
            } else if (a.at(0) == QStringLiteral("ailleurs")) {
                // Her year placed elsewhere at a failed close, noted as the close notes it.
                const QString cible = QDir(a.at(1)).filePath(
                    QFileInfo(thrx::renvoieNomFichierDonnees(emplacements)).fileName());
                const QByteArray octets = lireOctets(thrx::renvoieNomFichierDonnees(emplacements));
                (void)zk::sondeProprietaires(a.at(1));
                zk::ecrisFichierPlace(cible, octets, zk::TPlacement::nouveau, zk::TModeCopie::prive, std::nullopt);
                const zk::TIdentiteFichier identite = zk::identiteFichier(cible);
                thrx::TCopieAilleurs copie;
                copie.FChemin = cible;
                copie.FDate = QDateTime::currentDateTime();
                copie.FPeripherique = identite.FPeripherique;
                copie.FInode = identite.FInode;
                copie.FEmpreinte = zk::TEmpreinteOctets::de(octets);
                if (!thrx::noteCopieAilleursPersonnelle(emplacements, copie))
                    throw zk::Exception(QStringLiteral("copie ailleurs non notée"));
                dit(QStringLiteral("AILLEURS ") + cible);
            } else if (a.at(0) == QStringLiteral("enregistre")) {
                // Her save of the data file: a new file renamed into place, noted as hers.
                const QByteArray octets = anneeIntitulee(a.at(1), fichierDonneesFacticeLeger());
                zk::TFichierAtomique::ecrireFichier(thrx::renvoieNomFichierDonnees(emplacements), octets);
                if (!thrx::noteSauvegardeDonnees(emplacements, zk::TEmpreinteOctets::de(octets)))
                    throw zk::Exception(QStringLiteral("enregistrement non noté"));
                dit(QStringLiteral("ENREGISTRE"));
            } else if (a.at(0) == QStringLiteral("efface")) {
                // « Effacer votre fichier de données »: set aside, never deleted.
                dit(QStringLiteral("MISDECOTE ") +
                    thrx::metDeCoteFichierDonnees(thrx::renvoieNomFichierDonnees(emplacements),
                                                  thrx::TModesFonctionnement::tmfNormal, emplacements));
            }
        } catch (const std::exception &e) {
            dit(QStringLiteral("ERREUR ") + QString::fromUtf8(e.what()));
        }
    }
    dit(QStringLiteral("FIN"));
}

namespace {

// Her data folder (hers alone), her state folder, and the server's folder that she and he mount,
// each as his own, beside it.
class PartageMonteParChacun : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (::geteuid() != 0)
            GTEST_SKIP() << "seul root peut monter un partage au nom de deux comptes et agir sous l'un d'eux";
        if (const ProgrammePourTous &programme = ProgrammePourTous::instance(); programme.chemin().isEmpty())
            GTEST_SKIP() << programme.raison();
        const std::optional<uid_t> second = secondAutreCompte();
        if (!second)
            GTEST_SKIP() << "le système ne connaît pas de second compte";
        FElle = {autreUtilisateur(), autreGroupe()};
        FLui = {*second, autreGroupe()};
        ASSERT_EQ(::chmod(QFile::encodeName(FRacine.racine()).constData(), 0755), 0);
        const QString maison = FRacine.chemin(QStringLiteral("elle"));
        ASSERT_TRUE(QDir().mkpath(maison));
        FDonnees = dossierDonneesFacticeLeger(maison);
        FEtat = FRacine.chemin(QStringLiteral("etat-elle"));
        ASSERT_TRUE(QDir().mkpath(FEtat));
        for (const QString &chemin : {maison, FDonnees, donnees(), FEtat}) {
            ASSERT_EQ(::chown(QFile::encodeName(chemin).constData(), FElle.uid, FElle.groupe), 0);
            ASSERT_EQ(::chmod(QFile::encodeName(chemin).constData(), chemin == donnees() ? 0600 : 0700), 0);
        }
        FServeur = FRacine.chemin(QStringLiteral("serveur"));
        ASSERT_TRUE(QDir().mkpath(FServeur + QStringLiteral("/sauvegardes")));
        ASSERT_TRUE(QDir().mkpath(FServeur + QStringLiteral("/ailleurs")));
        for (const QString &chemin : {FServeur, FServeur + QStringLiteral("/sauvegardes"),
                                      FServeur + QStringLiteral("/ailleurs")})
            ASSERT_EQ(::chmod(QFile::encodeName(chemin).constData(), 0777), 0);
        FMontageElle = monte(FElle, pointElle());
        if (!FMontageElle->raison().isEmpty())
            GTEST_SKIP() << FMontageElle->raison().toStdString();
        FMontageLui = monte(FLui, pointLui());
        ASSERT_EQ(FMontageLui->raison().toStdString(), "");
    }

    QString donnees() const { return thrx::renvoieNomFichierDonnees(thrx::TEmplacementsFichiers(FDonnees)); }
    QString pointElle() const { return FRacine.chemin(QStringLiteral("montage-elle")); }
    QString pointLui() const { return FRacine.chemin(QStringLiteral("montage-lui")); }
    // Her backups folder as she names it, and the same folder as he sees it.
    QString sesSauvegardes() const { return pointElle() + QStringLiteral("/sauvegardes/"); }
    QString sauvegardesVuesParLui() const { return pointLui() + QStringLiteral("/sauvegardes/"); }

    std::unique_ptr<MontageBindfs> monte(const CompteEnfant &aCompte, const QString &aPoint) const
    {
        return std::make_unique<MontageBindfs>(FServeur, aPoint,
                                               QStringList{QStringLiteral("--force-user=%1").arg(aCompte.uid),
                                                           QStringLiteral("--force-group=%1").arg(aCompte.groupe),
                                                           QStringLiteral("--perms=0700")});
    }

    // Her acts in one run of hers: what it said, "FIN" excluded. Every act must succeed.
    QStringList actes(const QStringList &aActes) { return actesDe(FElle, FDonnees, sesSauvegardes(), FEtat, aActes); }
    // The acts of aCompte in one run of its own, its data folder aDonnees, its backups aSauvegardes (empty:
    // beside its data file), its state folder aEtat.
    QStringList actesDe(const CompteEnfant &aCompte, const QString &aDonnees, const QString &aSauvegardes,
                        const QString &aEtat, const QStringList &aActes)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(VARIABLE_DONNEES), aDonnees);
        env.insert(QString::fromLatin1(VARIABLE_SAUVEGARDES), aSauvegardes);
        env.insert(QString::fromLatin1(VARIABLE_ACTES), aActes.join(QLatin1Char('\n')));
        env.insert(QStringLiteral("HOME"), aEtat);
        env.insert(QStringLiteral("XDG_STATE_HOME"), aEtat);
        env.insert(QStringLiteral("TMPDIR"), aEtat);
        env.insert(QStringLiteral("ASAN_OPTIONS"),
                   env.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":detect_leaks=0"));
        ProcessusEnfant enfant(QStringLiteral("PartageMonteParChacunEnfant.DISABLED_Actes"), env, aCompte);
        QStringList lignes;
        for (QString ligne = enfant.attends(QString()); !ligne.isEmpty() && ligne != QStringLiteral("FIN");
             ligne = enfant.attends(QString()))
            lignes << ligne;
        EXPECT_TRUE(enfant.attendsFin());
        EXPECT_EQ(enfant.processus().exitCode(), 0) << enfant.sortie().toStdString();
        EXPECT_TRUE(apres(lignes, QStringLiteral("ERREUR ")).isEmpty()) << lignes.join(u'\n').toStdString();
        return lignes;
    }
    // What a run of hers said after aDebut, in its lines.
    static QStringList apres(const QStringList &aLignes, const QString &aDebut)
    {
        QStringList dites;
        for (const QString &l : aLignes)
            if (l.startsWith(aDebut))
                dites << l.mid(aDebut.size());
        return dites;
    }
    // His aNombre backups, through his mount, dated a day apart from aPremiere, holding a year of his.
    QStringList sesSauvegardesALui(int aNombre, const QDateTime &aPremiere) const
    {
        QStringList noms;
        const QByteArray sienne = anneeIntitulee(QStringLiteral("L'année de lui"), fichierDonneesFacticeLeger());
        for (int i = 0; i < aNombre; ++i) {
            const QString nom = thrx::renvoieNomFichierBackup(aPremiere.addDays(i));
            ecrireOctets(sauvegardesVuesParLui() + nom, sienne);
            noms << nom;
        }
        return noms;
    }
    QStringList presentes(const QStringList &aNoms) const
    {
        QStringList la;
        for (const QString &nom : aNoms)
            if (QFileInfo::exists(FServeur + QStringLiteral("/sauvegardes/") + nom))
                la << nom;
        return la;
    }
    void dateDonnees(const QDateTime &aDate) const
    {
        QFile f(donnees());
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(aDate, QFileDevice::FileModificationTime));
    }

    DossierTemporaire FRacine;
    CompteEnfant FElle;
    CompteEnfant FLui;
    QString FDonnees;
    QString FEtat;
    QString FServeur;
    std::unique_ptr<MontageBindfs> FMontageElle;
    std::unique_ptr<MontageBindfs> FMontageLui;
};

} // namespace

// Each act of hers on that share, his files beside hers: the rotation deletes none of his, and his
// newer backups never push hers out; the restore list names his as nobody's and hers « vous »; the
// start's cleaning leaves his temporary file; « Enregistrer une copie ailleurs… » never calls his
// file at the data file's name hers, her own copy placed there before being hers.
TEST_F(PartageMonteParChacun, AucunDeSesActesNePrendSesFichiersPourLesSiens)
{
    const QDateTime hier = QDateTime::currentDateTime().addDays(-1);
    essaieLigne("la rotation, ses 101 sauvegardes plus anciennes", [&] {
        const QStringList siennes = sesSauvegardesALui(101, hier.addYears(-1));
        dateDonnees(hier);
        const QStringList dit = apres(actes({QStringLiteral("sauvegarde")}), QStringLiteral("SAUVEGARDE "));
        ASSERT_EQ(dit.size(), 1);
        EXPECT_EQ(presentes(siennes), siennes) << "her run deleted his backups";
        EXPECT_EQ(presentes(dit), dit);
        for (const QString &nom : siennes)
            ASSERT_TRUE(QFile::remove(sauvegardesVuesParLui() + nom));
        ASSERT_TRUE(QFile::remove(sesSauvegardes() + dit.constFirst()));
    });
    essaieLigne("la rotation, ses 101 sauvegardes plus récentes", [&] {
        dateDonnees(hier.addYears(-2));
        const QStringList premiere = apres(actes({QStringLiteral("sauvegarde")}), QStringLiteral("SAUVEGARDE "));
        ASSERT_EQ(premiere.size(), 1);
        const QStringList siennes = sesSauvegardesALui(101, hier.addYears(-1));
        // Her next backups: each rotation counts hers alone.
        dateDonnees(hier.addYears(-2).addSecs(60));
        const QStringList suivante = apres(actes({QStringLiteral("sauvegarde")}), QStringLiteral("SAUVEGARDE "));
        EXPECT_EQ(presentes(premiere), premiere) << "his newer backups pushed hers out";
        EXPECT_EQ(presentes(suivante), suivante);
        EXPECT_EQ(presentes(siennes), siennes);
        for (const QString &nom : siennes + premiere + suivante)
            QFile::remove(FServeur + QStringLiteral("/sauvegardes/") + nom);
    });
    essaieLigne("la liste à restaurer", [&] {
        dateDonnees(hier);
        const QStringList sienne = sesSauvegardesALui(1, hier.addDays(-3));
        const QStringList lignes = actes({QStringLiteral("sauvegarde"), QStringLiteral("liste")});
        const QStringList dit = apres(lignes, QStringLiteral("SAUVEGARDE "));
        ASSERT_EQ(dit.size(), 1);
        std::map<QString, QString> ecrivains;
        for (const QString &l : apres(lignes, QStringLiteral("LIGNE ")))
            ecrivains[l.section(QLatin1Char('\t'), 0, 0)] = l.section(QLatin1Char('\t'), 1);
        EXPECT_EQ(ecrivains[dit.constFirst()].toStdString(), "vous");
        EXPECT_EQ(ecrivains[sienne.constFirst()].toStdString(), "compte inconnu");
        for (const QString &nom : sienne + dit)
            QFile::remove(FServeur + QStringLiteral("/sauvegardes/") + nom);
    });
    essaieLigne("le nettoyage du démarrage", [&] {
        const QString temporaire = QStringLiteral(".%1.0123456789abcdef.zktmp")
                                       .arg(thrx::renvoieNomFichierBackup(hier.addDays(-2)));
        ecrireOctets(sauvegardesVuesParLui() + temporaire, "sa copie en cours");
        const QStringList nettoyes = apres(actes({QStringLiteral("nettoie")}), QStringLiteral("NETTOYE "));
        EXPECT_TRUE(nettoyes.isEmpty()) << nettoyes.join(u'\n').toStdString();
        EXPECT_EQ(lireOctets(sauvegardesVuesParLui() + temporaire), QByteArray("sa copie en cours"));
        QFile::remove(sauvegardesVuesParLui() + temporaire);
    });
    essaieLigne("le nom pris par sa copie enregistrée ailleurs", [&] {
        const QString nom = QFileInfo(donnees()).fileName();
        const QString chezElle = pointElle() + QStringLiteral("/ailleurs");
        const QString nomPris = QStringLiteral("nompris\t%1\t%2").arg(chezElle, nom);
        // Her own copy placed there first: hers.
        const QStringList siennes = actes({QStringLiteral("ailleurs\t") + chezElle, nomPris});
        ASSERT_EQ(apres(siennes, QStringLiteral("AILLEURS ")).size(), 1);
        EXPECT_EQ(apres(siennes, QStringLiteral("PRIS ")), QStringList{QStringLiteral("un de vos fichiers")});
        // Written over by him since: her file, not her bytes.
        reecritSurPlace(pointLui() + QStringLiteral("/ailleurs/") + nom,
                        anneeIntitulee(QStringLiteral("L'année de lui"), fichierDonneesFacticeLeger()));
        EXPECT_EQ(apres(actes({nomPris}), QStringLiteral("PRIS ")),
                  QStringList{QStringLiteral("un fichier modifié depuis que vous l'avez écrit")});
        // His own file put at that name (made while hers still stands: another inode): nobody's she
        // can tell.
        const QString saNouvelle = pointLui() + QStringLiteral("/ailleurs/sa_nouvelle");
        ecrireOctets(saNouvelle, anneeIntitulee(QStringLiteral("L'année de lui"), fichierDonneesFacticeLeger()));
        ASSERT_EQ(::rename(QFile::encodeName(saNouvelle).constData(),
                           QFile::encodeName(pointLui() + QStringLiteral("/ailleurs/") + nom).constData()),
                  0);
        const QStringList pris = apres(actes({nomPris}), QStringLiteral("PRIS "));
        ASSERT_EQ(pris.size(), 1);
        EXPECT_FALSE(pris.constFirst().contains(QStringLiteral("vos fichiers"))) << pris.constFirst().toStdString();
        EXPECT_TRUE(pris.constFirst().contains(QStringLiteral("rien ne dit qui l'a écrit")))
            << pris.constFirst().toStdString();
        QFile::remove(pointLui() + QStringLiteral("/ailleurs/") + nom);
    });
}

// The share mounted again, as at her next login, under another device number (another mount made
// first), its files and inodes unchanged: her backup is still hers in her restore list, and her
// « Non » to it still holds.
TEST_F(PartageMonteParChacun, UnNouveauMontageLaisseSesCopiesEtSesRefus)
{
    dateDonnees(QDateTime::currentDateTime().addDays(-1));
    const QStringList avant =
        apres(actes({QStringLiteral("sauvegarde")}), QStringLiteral("SAUVEGARDE "));
    ASSERT_EQ(avant.size(), 1);
    const QString sienne = sesSauvegardes() + avant.constFirst();
    ASSERT_EQ(apres(actes({QStringLiteral("refuse\t") + sienne}), QStringLiteral("REFUS ")), QStringList{"1"});
    struct stat etatAvant
    {};
    ASSERT_EQ(::stat(QFile::encodeName(sienne).constData(), &etatAvant), 0);

    FMontageElle.reset();
    const QString ailleurs = FRacine.chemin(QStringLiteral("autre-montage"));
    const std::unique_ptr<MontageBindfs> autre = monte(FLui, ailleurs);
    ASSERT_EQ(autre->raison().toStdString(), "");
    FMontageElle = monte(FElle, pointElle());
    ASSERT_EQ(FMontageElle->raison().toStdString(), "");
    struct stat etatApres
    {};
    ASSERT_EQ(::stat(QFile::encodeName(sienne).constData(), &etatApres), 0);
    if (etatApres.st_dev == etatAvant.st_dev)
        GTEST_SKIP() << "le nouveau montage a repris le même numéro de périphérique";

    const QStringList lignes =
        actes({QStringLiteral("liste"), QStringLiteral("refusee\t") + sienne});
    EXPECT_EQ(apres(lignes, QStringLiteral("LIGNE ")),
              QStringList{avant.constFirst() + QStringLiteral("\tvous")})
        << lignes.join(u'\n').toStdString();
    EXPECT_EQ(apres(lignes, QStringLiteral("REFUSEE ")), QStringList{"1"}) << lignes.join(u'\n').toStdString();
}

// Their common data folder on that share, each account on its own mount with notes of its own: his
// start, then hers with no save between. Her start-up backup is a file of her own beside his, which
// holds the same name and bytes; his is never « vous ». Then he saves, and her « Effacer » sets his
// year aside: it stays his, never noted nor listed as hers, and her next start leaves it where it is.
TEST_F(PartageMonteParChacun, LeurDossierCommunLaisseSesFichiersALui)
{
    const QString commun = FServeur + QStringLiteral("/commun");
    ASSERT_TRUE(QDir().mkpath(commun));
    ASSERT_EQ(::chmod(QFile::encodeName(commun).constData(), 0777), 0);
    ecrireOctets(commun + QLatin1Char('/') + QFileInfo(donnees()).fileName(),
                 anneeIntitulee(QStringLiteral("Leur année"), fichierDonneesFacticeLeger()));
    const QString etatLui = FRacine.chemin(QStringLiteral("etat-lui"));
    ASSERT_TRUE(QDir().mkpath(etatLui));
    ASSERT_EQ(::chown(QFile::encodeName(etatLui).constData(), FLui.uid, FLui.groupe), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(etatLui).constData(), 0700), 0);
    const QString chezElle = pointElle() + QStringLiteral("/commun");
    const QString chezLui = pointLui() + QStringLiteral("/commun");
    const auto elle = [&](const QStringList &aActes) { return actesDe(FElle, chezElle, QString(), FEtat, aActes); };
    const auto lui = [&](const QStringList &aActes) { return actesDe(FLui, chezLui, QString(), etatLui, aActes); };
    const auto ecrivains = [](const QStringList &aLignes) {
        std::map<QString, QString> par;
        for (const QString &l : apres(aLignes, QStringLiteral("LIGNE ")))
            par[l.section(QLatin1Char('\t'), 0, 0)] = l.section(QLatin1Char('\t'), 1);
        return par;
    };
    const QStringList sienne = apres(lui({QStringLiteral("sauvegarde")}), QStringLiteral("SAUVEGARDE "));
    ASSERT_EQ(sienne.size(), 1);
    const QStringList lignes = elle({QStringLiteral("sauvegarde"), QStringLiteral("liste")});
    const QStringList saSauvegarde = apres(lignes, QStringLiteral("SAUVEGARDE "));
    ASSERT_EQ(saSauvegarde.size(), 1);
    EXPECT_NE(saSauvegarde, sienne) << "her start took his backup for hers";
    std::map<QString, QString> par = ecrivains(lignes);
    EXPECT_EQ(par[saSauvegarde.constFirst()].toStdString(), "vous");
    EXPECT_EQ(par[sienne.constFirst()].toStdString(), "compte inconnu");
    EXPECT_EQ(ecrivains(lui({QStringLiteral("liste")}))[sienne.constFirst()].toStdString(), "vous");

    // He saves; she sets the data file aside.
    lui({QStringLiteral("enregistre\tL'année qu'il a enregistrée")});
    const QStringList misDeCote = apres(elle({QStringLiteral("efface")}), QStringLiteral("MISDECOTE "));
    ASSERT_EQ(misDeCote.size(), 1);
    const QString nom = QFileInfo(misDeCote.constFirst()).fileName();
    // Her next start: his year stays beside the data file, never copied into her backups as hers.
    ecrireOctets(commun + QLatin1Char('/') + QFileInfo(donnees()).fileName(),
                 anneeIntitulee(QStringLiteral("Son année vide"), fichierDonneesFacticeLeger()));
    const QStringList suivante = elle({QStringLiteral("nettoie"), QStringLiteral("liste")});
    EXPECT_TRUE(apres(suivante, QStringLiteral("NETTOYE ")).isEmpty()) << suivante.join(u'\n').toStdString();
    EXPECT_TRUE(QFileInfo::exists(commun + QLatin1Char('/') + nom));
    for (const auto &[copie, ecrivain] : ecrivains(suivante))
        if (ecrivain == QStringLiteral("vous"))
            EXPECT_EQ(lireOctets(commun + QStringLiteral("/sauvegardes/") + copie),
                      lireOctets(commun + QStringLiteral("/sauvegardes/") + saSauvegarde.constFirst()))
                << copie.toStdString() << " holds his year and is listed as hers";
}
