// A share that shows one owner for every file (an export that squashes every account, a mount
// with a forced owner): once a file she made there reads with that owner, it is hers on that
// device, for every test of "hers" alike; never on another device.
#include "zk/src/ProprietaireASoi.h"

#include "tests/support/MontageUnSeulProprietaire.h"
#include "tests/support/TestSupport.h"
#include "zk/src/CopieRelue.h"
#include "zk/src/DossierPrive.h"
#include "zk/src/Ecrivains.h"
#include "zk/src/FichierASoi.h"
#include "zk/src/FichierIni.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <future>
#include <optional>

#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using namespace testsupport;

namespace {

struct ProprietaireUnique
{
    ProprietaireUnique(dev_t aPeripherique, uid_t aProprietaire)
    {
        zk::fixeProprietaireUnique(aPeripherique, aProprietaire);
    }
    ~ProprietaireUnique() { zk::oublieProprietairesASoi(); }
    ProprietaireUnique(const ProprietaireUnique &) = delete;
    ProprietaireUnique &operator=(const ProprietaireUnique &) = delete;
};

// What a row registered, forgotten at its end.
struct Oubli
{
    Oubli() = default;
    ~Oubli() { zk::oublieProprietairesASoi(); }
    Oubli(const Oubli &) = delete;
    Oubli &operator=(const Oubli &) = delete;
};

struct stat etatDe(const QString &aChemin)
{
    struct stat etat
    {};
    EXPECT_EQ(::lstat(QFile::encodeName(aChemin).constData(), &etat), 0) << aChemin.toStdString();
    return etat;
}

// The probe files made in some folders (of a local disk, under the mounts), counted as they come.
class EssaisVus
{
public:
    explicit EssaisVus(const QStringList &aDossiers) : FVeilles(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        EXPECT_GE(FVeilles, 0) << "inotify";
        for (const QString &dossier : aDossiers)
            EXPECT_GE(::inotify_add_watch(FVeilles, QFile::encodeName(dossier).constData(), IN_CREATE), 0)
                << dossier.toStdString();
    }
    ~EssaisVus() { ::close(FVeilles); }
    EssaisVus(const EssaisVus &) = delete;
    EssaisVus &operator=(const EssaisVus &) = delete;
    // How many were made since the last call.
    int nouveaux() const
    {
        int nombre = 0;
        alignas(inotify_event) char tampon[4096];
        for (ssize_t lus = 0; (lus = ::read(FVeilles, tampon, sizeof tampon)) > 0;)
            for (ssize_t i = 0; i < lus;) {
                const auto *evenement = reinterpret_cast<const inotify_event *>(tampon + i);
                if (evenement->len > 0 && QFile::decodeName(evenement->name).startsWith(zk::PREFIXE_ESSAI_ECRITURE))
                    ++nombre;
                i += static_cast<ssize_t>(sizeof(inotify_event) + evenement->len);
            }
        return nombre;
    }

private:
    int FVeilles;
};

QStringList forceA(uid_t aProprietaire)
{
    return {QStringLiteral("--force-user=%1").arg(aProprietaire), QStringLiteral("--force-group=%1").arg(::getegid())};
}

} // namespace

TEST(ProprietaireASoi, LeSeulProprietaireDUnPartageEstLeSienApresSonEssai)
{
    for (const bool inscrit : {false, true})
        essaieLigne(inscrit ? "son essai lu" : "sans essai", [&] {
            const DossierTemporaire dossier;
            const QString fichier = dossier.chemin(QStringLiteral("Horaxis.ini"));
            ecrireOctets(fichier, "[position]\n");
            struct stat etat = etatDe(fichier);
            const ProprietaireUnique partage(etat.st_dev, autreUtilisateur());
            if (inscrit) {
                const QString essai = dossier.chemin(QStringLiteral(".essai"));
                ecrireOctets(essai, "x");
                zk::inscritProprietaireASoi(etatDe(essai));
            }
            EXPECT_EQ(zk::proprietaireDe(etat), autreUtilisateur());
            EXPECT_EQ(zk::estFichierASoi(etat), inscrit);
            EXPECT_EQ(zk::raisonPasASoi(etat).toStdString(),
                      inscrit ? std::string() : zk::raisonAutreProprietaire(autreUtilisateur()).toStdString());
            EXPECT_EQ(zk::ouvreFichierASoi(fichier, O_RDWR).estOuvert(), inscrit);
            const zk::TCopieRelue relue = zk::relisCopieDansDossier(
                dossier.racine(), QStringLiteral("Horaxis.ini"), zk::TEcrivains::utilisateurCourant(),
                zk::TLectureOctets::avec, 1024, zk::jugeParProprietaire());
            EXPECT_EQ(relue.estSure(), inscrit) << relue.FRaison.toStdString();
            EXPECT_EQ(relue.estASoi(), inscrit);
            // Another device keeps its owners.
            etat.st_dev += 1;
            etat.st_uid = autreUtilisateur();
            EXPECT_FALSE(zk::estProprietaireASoi(etat));
        });
}

// What a FUSE mount shows of its owners decides whether it is a share that shows one owner: her
// own file reading with another owner, or an entry named after another account (his settings, his
// session record) reading as hers, shows one forced; another account's entry with its own owner
// shows real ones, and that mount is her folder as any other, her link leading out of it followed;
// where all she sees is hers, her own settings named after her account included, the mount may
// force her account or not: the careful rule stays (a link leading out is not followed), its reason
// says that the program cannot know, and her settings are read from her file. Elsewhere,
// owners are real. Real mounts (bindfs), each row skipped where FUSE is not available.
TEST(ProprietaireASoi, CeQuUnMontageMontreDeSesProprietaires)
{
    enum class Montage { force, reel, aucun };
    struct Cas
    {
        const char *nom;
        Montage montage;
        bool forceAUnAutre;
        bool fichierDUnAutre; // an entry of another account, with its own owner
        bool nomDUnAutre;     // his settings file, named after his account
        zk::TProprietairesMontage attendu;
        bool sesReglages = false; // her own settings file, named after her account, read there
    };
    const Cas cas[] = {
        {"forcé à son compte, rien d'autre", Montage::force, false, false, false, zk::TProprietairesMontage::inconnus},
        {"forcé à son compte, ses propres réglages", Montage::force, false, false, false,
         zk::TProprietairesMontage::inconnus, true},
        {"forcé à son compte, les réglages d'un autre", Montage::force, false, false, true,
         zk::TProprietairesMontage::imposes},
        {"forcé à un autre compte", Montage::force, true, false, false, zk::TProprietairesMontage::imposes},
        {"propriétaires réels, le fichier d'un autre", Montage::reel, false, true, false,
         zk::TProprietairesMontage::reels},
        {"pas de montage", Montage::aucun, false, false, true, zk::TProprietairesMontage::reels},
    };
    for (const Cas &c : cas)
        essaieLigne(c.nom, [&] {
            const DossierTemporaire dossier;
            const QString source = dossier.chemin(QStringLiteral("source"));
            const QString notes = dossier.chemin(QStringLiteral("notes.txt"));
            ecrireOctets(notes, "ses notes");
            ASSERT_TRUE(QDir().mkpath(source));
            ecrireOctets(source + QStringLiteral("/annee"), "son annee");
            ASSERT_TRUE(QFile::link(notes, source + QStringLiteral("/dehors")));
            ASSERT_TRUE(QFile::link(QStringLiteral("annee"), source + QStringLiteral("/dedans")));
            if (c.fichierDUnAutre) {
                ecrireOctets(source + QStringLiteral("/sien"), "à lui");
                if (!donneAUnAutreUtilisateur(source + QStringLiteral("/sien")))
                    return preparationRefusee(c.nom);
            }
            if (c.nomDUnAutre)
                ecrireOctets(source + QStringLiteral("/Horaxis.%1.ini").arg(autreUtilisateur()), "[position]\n");
            const QString sesReglages = QStringLiteral("/Horaxis.%1.ini").arg(::geteuid());
            if (c.sesReglages)
                ecrireOctets(source + sesReglages, "[position]\nleft=33\n");
            std::optional<MontageBindfs> montage;
            QString point = source;
            if (c.montage != Montage::aucun) {
                point = dossier.chemin(QStringLiteral("partage"));
                if (c.montage == Montage::force)
                    montage.emplace(
                        source, point,
                        QStringList{
                            QStringLiteral("--force-user=%1").arg(c.forceAUnAutre ? autreUtilisateur() : ::geteuid()),
                            QStringLiteral("--force-group=%1").arg(::getegid())});
                else
                    montage.emplace(source, point, QStringList{});
                if (!montage->raison().isEmpty())
                    return ligneSautee(c.nom, montage->raison().toStdString());
            }
            const QByteArray essai = QFile::encodeName(point + QStringLiteral("/.essai"));
            const int fd = ::open(essai.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
            ASSERT_GE(fd, 0);
            struct stat etat
            {};
            ASSERT_EQ(::fstat(fd, &etat), 0);
            EXPECT_EQ(zk::proprietaireImposable(fd), c.montage != Montage::aucun);
            const zk::TProprietairesMontage vu = zk::proprietairesMontage(fd, point);
            EXPECT_EQ(static_cast<int>(vu), static_cast<int>(c.attendu));
            zk::inscritProprietaireASoi(etat, vu);
            ::close(fd);
            ::unlink(essai.constData());
            const bool unique = c.attendu != zk::TProprietairesMontage::reels;
            EXPECT_EQ(zk::estPartageProprietaireUnique(etat.st_dev), unique);
            if (c.sesReglages) {
                // Her own file there: her settings, read as hers.
                const zk::TFichierIni reglages(point + sesReglages);
                EXPECT_EQ(reglages.raisonLecture().toStdString(), "");
                EXPECT_EQ(reglages.valeur(QStringLiteral("position/left")).toInt(), 33);
            }
            const QString nomDehors = point + QStringLiteral("/dehors");
            const zk::TLiensASoi dehors = zk::suisLiensASoi(nomDehors);
            EXPECT_EQ(dehors.FRefuse, unique) << dehors.raison(nomDehors).toStdString();
            EXPECT_EQ(dehors.FAuteurInconnu, unique);
            EXPECT_EQ(dehors.FMontagePresume, c.attendu == zk::TProprietairesMontage::inconnus);
            if (unique)
                EXPECT_TRUE(dehors.raison(nomDehors).contains(
                    c.attendu == zk::TProprietairesMontage::inconnus
                        ? QStringLiteral("le programme ne peut pas savoir qui a fait ce lien sur ce montage")
                        : QStringLiteral("ce partage montre un même propriétaire pour tous ses fichiers")))
                    << dehors.raison(nomDehors).toStdString();
            if (!c.forceAUnAutre) {
                const zk::TLiensASoi dedans = zk::suisLiensASoi(point + QStringLiteral("/dedans"));
                EXPECT_FALSE(dedans.FRefuse) << dedans.raison(point + QStringLiteral("/dedans")).toStdString();
            }
            zk::oublieProprietairesASoi();
        });
}

// An SMB mount where her new file reads as hers shows real owners only with its Unix or POSIX
// extensions and no forced owner: its options as /proc/self/mountinfo shows them for its device
// (after the type and the source; the client writes « nounix », « noforceuid », « mapposix » too),
// another mount's options telling nothing of it. Forced or not listed, it is a share that shows one
// owner, never a presumed one.
TEST(ProprietaireASoi, LesOptionsDUnMontageSmbDisentSesProprietaires)
{
    const dev_t peripherique = makedev(0, 4242);
    const QByteArray autres = "22 28 0:21 / /proc rw,relatime - proc proc rw\n"
                              "28 1 259:2 / / rw,relatime shared:1 - ext4 /dev/nvme0n1p2 rw,errors=remount-ro\n"
                              "61 28 0:4243 / /mnt/autre rw,relatime - cifs //serveur/autre rw,vers=1.0,unix\n";
    const auto montage = [&](const char *aOptions) {
        return autres +
               "60 28 0:4242 / /mnt/salle\\040des\\040profs rw,relatime shared:30 - cifs //serveur/vie "
               "rw,vers=3.1.1,cache=strict,username=elle," +
               QByteArray(aOptions) + ",serverino,rsize=4194304,wsize=4194304,actimeo=1\n";
    };
    const struct
    {
        const char *nom;
        QByteArray montages;
        zk::TProprietairesMontage attendu;
    } cas[] = {
        {"unix", montage("uid=1000,noforceuid,gid=1000,noforcegid,unix,posixpaths,mapposix"),
         zk::TProprietairesMontage::reels},
        {"posix", montage("uid=1000,noforceuid,gid=1000,noforcegid,posix"), zk::TProprietairesMontage::reels},
        {"unix,forceuid", montage("uid=1000,forceuid,gid=1000,noforcegid,unix,posixpaths"),
         zk::TProprietairesMontage::imposes},
        {"posix,forceuid", montage("uid=1000,forceuid,gid=1000,forcegid,posix"), zk::TProprietairesMontage::imposes},
        {"aucune extension", montage("uid=1000,noforceuid,gid=1000,noforcegid,nounix,mapposix"),
         zk::TProprietairesMontage::imposes},
        {"pas dans la liste", autres, zk::TProprietairesMontage::imposes},
    };
    for (const auto &c : cas)
        essaieLigne(c.nom, [&] {
            const zk::TProprietairesMontage vu = zk::proprietairesMontageSmb(c.montages, peripherique);
            EXPECT_EQ(static_cast<int>(vu), static_cast<int>(c.attendu));
            // Her file made there, registered as the start registers it.
            struct stat sien
            {};
            sien.st_dev = peripherique;
            sien.st_uid = ::geteuid();
            zk::inscritProprietaireASoi(sien, vu);
            EXPECT_EQ(zk::estPartageProprietaireUnique(peripherique), c.attendu != zk::TProprietairesMontage::reels);
            EXPECT_FALSE(zk::estProprietaireUniquePresume(peripherique));
            zk::oublieProprietairesASoi();
        });
}

// The probe of a folder that holds her copies: a file of hers made there, what it reads with
// registered, then removed, nothing of it left. On a share forced to another account (bindfs), that
// account is hers there from then on. A folder on a device probed already in this run is not
// written again (the backup folder beside the data folder costs the start nothing); one that takes
// no file, or is not there, says why and registers nothing.
TEST(ProprietaireASoi, LeSondageDUnDossierDeSesCopies)
{
    const auto essais = [](const QString &aDossier) {
        return QDir(aDossier).entryList({zk::PREFIXE_ESSAI_ECRITURE + QLatin1Char('*')},
                                        QDir::Files | QDir::Hidden | QDir::System);
    };
    essaieLigne("un partage forcé à un autre compte", [&] {
        const Oubli oubli;
        const DossierTemporaire dossier;
        const QString source = dossier.chemin(QStringLiteral("source"));
        ASSERT_TRUE(QDir().mkpath(source));
        ecrireOctets(source + QStringLiteral("/copie"), "sa copie");
        const QString point = dossier.chemin(QStringLiteral("partage"));
        const MontageBindfs montage(source, point,
                                    {QStringLiteral("--force-user=%1").arg(autreUtilisateur()),
                                     QStringLiteral("--force-group=%1").arg(::getegid())});
        if (!montage.raison().isEmpty())
            return ligneSautee("un partage forcé à un autre compte", montage.raison().toStdString());
        const struct stat copie = etatDe(point + QStringLiteral("/copie"));
        ASSERT_FALSE(zk::estProprietaireASoi(copie));
        EXPECT_EQ(zk::sondeProprietaires(point), 0);
        EXPECT_TRUE(zk::estPartageProprietaireUnique(copie.st_dev));
        EXPECT_TRUE(zk::estProprietaireASoi(copie));
        EXPECT_TRUE(zk::estSurPartageProprietaireUnique(point + QStringLiteral("/copie")));
        EXPECT_TRUE(essais(source).isEmpty()) << essais(source).join(u' ').toStdString();
    });
    essaieLigne("un dossier d'un périphérique déjà sondé", [&] {
        const Oubli oubli;
        const DossierTemporaire dossier;
        const QString donnees = dossier.chemin(QStringLiteral("donnees"));
        const QString sauvegardes = dossier.chemin(QStringLiteral("sauvegardes"));
        ASSERT_TRUE(QDir().mkpath(donnees) && QDir().mkpath(sauvegardes));
        std::future<void> suppression;
        EXPECT_EQ(zk::sondeProprietaires(donnees, &suppression), 0);
        ASSERT_TRUE(suppression.valid());
        ASSERT_EQ(suppression.wait_for(std::chrono::minutes(1)), std::future_status::ready);
        EXPECT_TRUE(essais(donnees).isEmpty()) << essais(donnees).join(u' ').toStdString();
        // A folder that would take no file: nothing is written there, so nothing fails.
        const ModesRespectes modes;
        ASSERT_EQ(::chmod(QFile::encodeName(sauvegardes).constData(), 0500), 0);
        EXPECT_EQ(zk::sondeProprietaires(sauvegardes), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(sauvegardes).constData(), 0700), 0);
    });
    essaieLigne("un dossier qui ne prend aucun fichier, un dossier absent", [&] {
        const Oubli oubli;
        const DossierTemporaire dossier;
        const QString ferme = dossier.chemin(QStringLiteral("ferme"));
        ASSERT_TRUE(QDir().mkpath(ferme));
        const EssaisVus vus({ferme});
        {
            const ModesRespectes modes;
            ASSERT_EQ(::chmod(QFile::encodeName(ferme).constData(), 0500), 0);
            EXPECT_EQ(zk::sondeProprietaires(ferme), EACCES);
            ASSERT_EQ(::chmod(QFile::encodeName(ferme).constData(), 0700), 0);
        }
        EXPECT_EQ(zk::sondeProprietaires(dossier.chemin(QStringLiteral("absent"))), ENOENT);
        // Neither counts as probed, nor says anything of a local disk's owners: the folder that
        // takes a file now is probed.
        EXPECT_FALSE(zk::estPartageProprietaireUnique(etatDe(ferme).st_dev));
        EXPECT_EQ(zk::sondeProprietaires(ferme), 0);
        EXPECT_EQ(vus.nouveaux(), 1);
        EXPECT_TRUE(essais(ferme).isEmpty());
    });
    // A FUSE mount that takes no file of hers (read-only here, its owners real): nothing tells
    // whose its files are, so it is presumed to show one owner, and a link there that leads out of
    // it is not followed.
    essaieLigne("un montage FUSE qui ne prend aucun fichier", [&] {
        const Oubli oubli;
        const DossierTemporaire dossier;
        const QString source = dossier.chemin(QStringLiteral("source"));
        ASSERT_TRUE(QDir().mkpath(source));
        ecrireOctets(dossier.chemin(QStringLiteral("notes.txt")), "ses notes");
        ASSERT_TRUE(QFile::link(dossier.chemin(QStringLiteral("notes.txt")), source + QStringLiteral("/dehors")));
        const QString point = dossier.chemin(QStringLiteral("partage"));
        const MontageBindfs montage(source, point, {QStringLiteral("-o"), QStringLiteral("ro")});
        if (!montage.raison().isEmpty())
            return ligneSautee("un montage FUSE qui ne prend aucun fichier", montage.raison().toStdString());
        EXPECT_EQ(zk::sondeProprietaires(point), EROFS);
        const dev_t peripherique = etatDe(point).st_dev;
        EXPECT_TRUE(zk::estPartageProprietaireUnique(peripherique));
        EXPECT_TRUE(zk::estProprietaireUniquePresume(peripherique));
        const QString nomDehors = point + QStringLiteral("/dehors");
        const zk::TLiensASoi dehors = zk::suisLiensASoi(nomDehors);
        EXPECT_TRUE(dehors.FRefuse) << dehors.raison(nomDehors).toStdString();
        EXPECT_TRUE(dehors.FMontagePresume);
    });
}

// One file system is probed once per mount, whatever folder of it is judged: folders of one
// share one after the other, or a share mounted at two places (a bind mount, root only) reached
// through each in turn. Her file made there, its forced owner is hers through every mount.
TEST(ProprietaireASoi, UnMontageEstSondeUneFoisQuelQueSoitLeDossier)
{
    for (const bool deuxMontages : {false, true}) {
        const char *nom = deuxMontages ? "un partage monté à deux endroits" : "les dossiers d'un partage";
        essaieLigne(nom, [&] {
            const DossierTemporaire dossier;
            const QString source = dossier.chemin(QStringLiteral("source"));
            for (const QString &sous : {QStringLiteral("/a"), QStringLiteral("/b")}) {
                ASSERT_TRUE(QDir().mkpath(source + sous));
                ecrireOctets(source + sous + QStringLiteral("/copie"), "sa copie");
            }
            const QString point = dossier.chemin(QStringLiteral("partage"));
            const MontageBindfs montage(source, point, forceA(autreUtilisateur()));
            if (!montage.raison().isEmpty())
                return ligneSautee(nom, montage.raison().toStdString());
            QString second = point;
            std::optional<MontageLie> lie;
            if (deuxMontages) {
                if (::geteuid() != 0)
                    return ligneSautee(nom, "seul root peut monter un système de fichiers à un second endroit");
                second = dossier.chemin(QStringLiteral("second"));
                lie.emplace(point, second);
                if (!lie->raison().isEmpty())
                    return ligneSautee(nom, lie->raison().toStdString());
            }
            const EssaisVus vus({source, source + QStringLiteral("/a"), source + QStringLiteral("/b")});
            const Oubli oubli;
            const QStringList dossiers{point + QStringLiteral("/a"), second + QStringLiteral("/b"),
                                       point + QStringLiteral("/b"), second + QStringLiteral("/a"), second};
            for (int i = 0; i < 10; ++i)
                EXPECT_EQ(zk::sondeProprietaires(dossiers.at(i % dossiers.size())), 0);
            const int sondages = vus.nouveaux();
            EXPECT_GE(sondages, 1);
            EXPECT_LE(sondages, deuxMontages ? 2 : 1) << "probes for 10 judgments";
            for (const QString &copie : {point + QStringLiteral("/a/copie"), second + QStringLiteral("/b/copie")})
                EXPECT_TRUE(zk::estProprietaireASoi(etatDe(copie))) << copie.toStdString();
        });
    }
}

// A share mounted again during a run under the device number it had (as the system gives the
// lowest one free): nothing known of the earlier mount holds for it, and it is probed anew. Forced
// to her then to another account, that account is hers; forced to another account then mounted
// read-only, it takes no probe and nothing is hers there by its owner; showing its real owners
// after it was forced to another account (root: a file of that account), his file is his.
TEST(ProprietaireASoi, UnPartageMonteDeNouveauEstSondeDeNouveau)
{
    struct Cas
    {
        const char *nom;
        QStringList avant;
        QStringList apres;
        int erreur;
        bool unique;
        bool presume;
        bool copieASoi; // her file there, as the new mount shows it
        bool fichierDUnAutre = false;
    };
    const Cas cas[] = {
        {"forcé à son compte, puis à un autre compte", forceA(::geteuid()), forceA(autreUtilisateur()), 0, true, false,
         true},
        {"forcé à un autre compte, puis en lecture seule", forceA(autreUtilisateur()),
         forceA(autreUtilisateur()) << QStringLiteral("-o") << QStringLiteral("ro"), EROFS, true, true, false},
        {"forcé à un autre compte, puis ses vrais propriétaires", forceA(autreUtilisateur()), QStringList(), 0, false,
         false, false, true},
    };
    for (const Cas &c : cas)
        essaieLigne(c.nom, [&] {
            const DossierTemporaire dossier;
            const QString source = dossier.chemin(QStringLiteral("source"));
            ASSERT_TRUE(QDir().mkpath(source));
            // Her file, or one of another account's where the new mount shows real owners.
            const QString copie = QStringLiteral("/copie");
            ecrireOctets(source + copie, "une copie");
            if (c.fichierDUnAutre && !donneAUnAutreUtilisateur(source + copie))
                return preparationRefusee(c.nom);
            const QString point = dossier.chemin(QStringLiteral("partage"));
            std::optional<MontageBindfs> montage;
            montage.emplace(source, point, c.avant);
            if (!montage->raison().isEmpty())
                return ligneSautee(c.nom, montage->raison().toStdString());
            const Oubli oubli;
            ASSERT_EQ(zk::sondeProprietaires(point), 0);
            const dev_t peripherique = etatDe(point).st_dev;
            ASSERT_TRUE(zk::estPartageProprietaireUnique(peripherique));
            // Another mount may take that number first (tests side by side): mounted again, a few times.
            for (int essai = 0; essai < 20; ++essai) {
                montage.reset();
                montage.emplace(source, point, c.apres);
                ASSERT_EQ(montage->raison().toStdString(), "");
                if (etatDe(point).st_dev == peripherique)
                    break;
            }
            if (etatDe(point).st_dev != peripherique)
                return ligneSautee(c.nom, "un autre montage a pris le numéro de périphérique du partage");
            EXPECT_FALSE(zk::estPartageProprietaireUnique(peripherique)) << "the earlier mount still known";
            const EssaisVus vus({source});
            EXPECT_EQ(zk::sondeProprietaires(point), c.erreur);
            EXPECT_EQ(vus.nouveaux(), c.erreur == 0 ? 1 : 0);
            EXPECT_EQ(zk::estPartageProprietaireUnique(peripherique), c.unique);
            EXPECT_EQ(zk::estProprietaireUniquePresume(peripherique), c.presume);
            EXPECT_EQ(zk::estProprietaireASoi(etatDe(point + copie)), c.copieASoi);
        });
}
