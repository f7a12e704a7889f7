// A copy is written only where it may be read back, from the folder that was checked: a place
// that reading refuses is refused with the same reason and nothing lands there; the file is
// 0600 whatever the umask and a default access-control list; a file or a link at its name is
// never replaced nor followed; a failure leaves no temporary file. In a sticky folder that others may write,
// a link is followed only when the user owns it.
#include "zk/src/CopieEcrite.h"

#include "zk/src/CopieRelue.h"
#include "zk/src/DossierPrive.h"
#include "zk/src/Exception.h"

#include "tests/support/TestSupport.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

using namespace testsupport;

namespace {

bool modeDuChemin(const QString &aChemin, mode_t aMode)
{
    return ::chmod(QFile::encodeName(aChemin).constData(), aMode) == 0;
}

// The access-control list "u::rwx, u:<aUtilisateur>:rwx, g::rwx, m::rwx, o::---" as setfacl
// writes it, into the attribute aAttribut; the errno of the refusal when the file system takes
// none.
int donneAclParDefaut(const QString &aChemin, const char *aAttribut, uid_t aUtilisateur)
{
    std::vector<unsigned char> octets;
    const auto ajoute = [&octets](uint32_t aValeur, int aTaille) {
        for (int i = 0; i < aTaille; ++i)
            octets.push_back(static_cast<unsigned char>(aValeur >> (8 * i)));
    };
    ajoute(2, 4);
    const uint32_t entrees[][3] = {{0x01, 7, 0xFFFFFFFF}, {0x02, 7, aUtilisateur}, {0x04, 7, 0xFFFFFFFF},
                                   {0x10, 7, 0xFFFFFFFF}, {0x20, 0, 0xFFFFFFFF}};
    for (const auto &e : entrees) {
        ajoute(e[0], 2);
        ajoute(e[1], 2);
        ajoute(e[2], 4);
    }
    return ::setxattr(QFile::encodeName(aChemin).constData(), aAttribut, octets.data(), octets.size(), 0) == 0
               ? 0
               : errno;
}

// The rights (rwx bits) that the access-control list of aChemin gives the user aUtilisateur
// once bounded by its mask; -1 without such an entry.
int droitsAclEffectifs(const QString &aChemin, uid_t aUtilisateur)
{
    std::vector<unsigned char> octets(1024);
    const ssize_t n = ::getxattr(QFile::encodeName(aChemin).constData(), "system.posix_acl_access", octets.data(),
                                 octets.size());
    if (n < 4)
        return -1;
    const auto lit = [&octets](size_t i, int aTaille) {
        uint32_t v = 0;
        for (int k = aTaille - 1; k >= 0; --k)
            v = (v << 8) | octets[i + static_cast<size_t>(k)];
        return v;
    };
    int droits = -1;
    uint32_t masque = 7;
    for (size_t i = 4; i + 8 <= static_cast<size_t>(n); i += 8) {
        if (lit(i, 2) == 0x10)
            masque = lit(i + 2, 2);
        if (lit(i, 2) == 0x02 && lit(i + 4, 4) == aUtilisateur)
            droits = static_cast<int>(lit(i + 2, 2));
    }
    return droits < 0 ? -1 : static_cast<int>(static_cast<uint32_t>(droits) & masque);
}

QStringList contenuDossier(const QString &aDossier)
{
    return QDir(aDossier).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// Writes aOctets as aNom into the place; the reason of a refusal, empty when written.
QString ecrisDansLieu(const zk::TDossierPrive &aLieu, const QString &aNom, const QByteArray &aOctets,
              const QDateTime &aDate = QDateTime())
{
    zk::TDossierOuvert dossier;
    if (QString raison = aLieu.ouvre(zk::TCreationDossier::avec, dossier); !raison.isEmpty())
        return raison;
    zk::ecrisCopie(dossier, zk::nomSeul(aNom), aOctets, zk::jugeParProprietaire(), aDate);
    return QString();
}

zk::TDossierPrive lieuLie(const QString &aLien)
{
    return {aLien, QString(), zk::TEcrivains::utilisateurCourant(), zk::TLiensBase::suivis};
}

// The backup folder a link to « tmp/bk », a link in a sticky folder that others may write, to
// another folder of the user's; « bk » put there by another user when aAutre (he chooses which
// of her folders is used).
bool lienDansDossierCollant(const QString &aRacine, QString &aDossier, zk::TDossierPrive &aLieu, bool aAutre)
{
    aDossier = aRacine + QStringLiteral("/autre_a_moi");
    aLieu = lieuLie(aRacine + QStringLiteral("/sauvegardes"));
    const QString collant = aRacine + QStringLiteral("/tmp");
    return QDir().mkdir(aDossier) && modeDuChemin(aDossier, 0700) && QDir().mkdir(collant) &&
           modeDuChemin(collant, 01777) && QFile::link(aDossier, collant + QStringLiteral("/bk")) &&
           (!aAutre || donneAUnAutreUtilisateur(collant + QStringLiteral("/bk"))) &&
           QFile::link(collant + QStringLiteral("/bk"), aRacine + QStringLiteral("/sauvegardes"));
}

} // namespace

TEST(CopieEcrite, SeulementOuLaLectureLAdmet)
{
    const MasqueCreation masque(0);
    const QDateTime date = QDateTime::fromMSecsSinceEpoch(1700000000123);
    struct Cas
    {
        const char *nom;
        // Prepares the place under aRacine; answers the folder where the copy must land, or
        // must not, and the place.
        std::function<bool(const QString &aRacine, QString &aDossier, zk::TDossierPrive &aLieu)> prepare;
        QString raison; // part of the refusal, empty when written
    };
    const Cas cas[] = {
        {"the user's own 0700 folder",
         [](const QString &r, QString &d, zk::TDossierPrive &l) {
             d = r + QStringLiteral("/sauvegardes");
             l = zk::TDossierPrive{d, QString()};
             return QDir().mkdir(d) && modeDuChemin(d, 0700);
         },
         QString()},
        {"a missing folder, made private",
         [](const QString &r, QString &d, zk::TDossierPrive &l) {
             d = r + QStringLiteral("/donnees/sauvegardes");
             l = zk::TDossierPrive{d, QString()};
             return true;
         },
         QString()},
        {"a link to a folder inside a folder others may write",
         [](const QString &r, QString &d, zk::TDossierPrive &l) {
             d = r + QStringLiteral("/partage/a_moi");
             l = lieuLie(r + QStringLiteral("/sauvegardes"));
             return QDir().mkpath(d) && modeDuChemin(d, 0700) && modeDuChemin(r + QStringLiteral("/partage"), 0777) &&
                    QFile::link(d, r + QStringLiteral("/sauvegardes"));
         },
         QStringLiteral("d'autres utilisateurs peuvent y écrire")},
        {"a folder 0777 of the user's",
         [](const QString &r, QString &d, zk::TDossierPrive &l) {
             d = r + QStringLiteral("/sauvegardes");
             l = lieuLie(d);
             return QDir().mkdir(d) && modeDuChemin(d, 0777);
         },
         QStringLiteral("d'autres utilisateurs peuvent y écrire")},
        {"a link to a missing folder in a sticky folder: made private",
         [](const QString &r, QString &d, zk::TDossierPrive &l) {
             d = r + QStringLiteral("/tmp/bk");
             l = lieuLie(r + QStringLiteral("/sauvegardes"));
             return QDir().mkdir(r + QStringLiteral("/tmp")) && modeDuChemin(r + QStringLiteral("/tmp"), 01777) &&
                    QFile::link(d, r + QStringLiteral("/sauvegardes"));
         },
         QString()},
        {"a link to a folder another user made first in a sticky folder",
         [](const QString &r, QString &d, zk::TDossierPrive &l) {
             d = r + QStringLiteral("/tmp/bk");
             l = lieuLie(r + QStringLiteral("/sauvegardes"));
             return QDir().mkpath(d) && modeDuChemin(r + QStringLiteral("/tmp"), 01777) && modeDuChemin(d, 0700) &&
                    donneAUnAutreUtilisateur(d) && QFile::link(d, r + QStringLiteral("/sauvegardes"));
         },
         QStringLiteral("il appartient à un autre utilisateur (%1)").arg(nomAutreUtilisateur())},
        {"a link another user owns in a sticky folder",
         [](const QString &r, QString &d, zk::TDossierPrive &l) { return lienDansDossierCollant(r, d, l, true); },
         QStringLiteral(
             "c'est un lien symbolique d'un autre utilisateur (%1), dans un dossier où d'autres utilisateurs "
             "peuvent écrire")
             .arg(nomAutreUtilisateur())},
        {"a link the user owns in a sticky folder",
         [](const QString &r, QString &d, zk::TDossierPrive &l) { return lienDansDossierCollant(r, d, l, false); },
         QString()},
    };
    for (const Cas &c : cas)
        essaieLigne(c.nom, [&] {
            DossierTemporaire racine;
            ASSERT_TRUE(modeDuChemin(racine.racine(), 0700));
            QString dossier;
            zk::TDossierPrive lieu;
            if (!c.prepare(racine.racine(), dossier, lieu))
                return preparationRefusee(c.nom);
            const QStringList avant = contenuDossier(dossier);
            const QString raison = ecrisDansLieu(lieu, QStringLiteral("copie"), "annee", date);
            // Reading says the same.
            EXPECT_EQ(lieu.raison(zk::TCreationDossier::sans), raison);
            if (!c.raison.isEmpty()) {
                EXPECT_TRUE(raison.contains(c.raison)) << raison.toStdString();
                EXPECT_EQ(contenuDossier(dossier), avant);
                return;
            }
            ASSERT_EQ(raison.toStdString(), "");
            const QString copie = dossier + QStringLiteral("/copie");
            EXPECT_EQ(lireOctets(copie), QByteArray("annee"));
            EXPECT_EQ(modeDe(copie), 0600);
            EXPECT_EQ(modeDe(dossier), 0700);
            EXPECT_EQ(QFileInfo(copie).lastModified(), date);
            EXPECT_EQ(contenuDossier(dossier), QStringList{QStringLiteral("copie")});
            const zk::TCopieRelue relue = zk::relisCopie(lieu, QStringLiteral("copie"), zk::TLectureOctets::avec, 100, zk::jugeParProprietaire());
            EXPECT_EQ(relue.FRaison.toStdString(), "");
            EXPECT_EQ(relue.FOctets, QByteArray("annee"));
        });
}

// A link planted at the copy's name is neither replaced nor followed: the copy takes its next
// name, the file the link points at is untouched. The rotation removes a link, never what it
// points at.
TEST(CopieEcrite, UnLienAuNomDeLaCopieNEstNiRemplaceNiSuivi)
{
    DossierTemporaire racine;
    const QString dossier = racine.chemin(QStringLiteral("sauvegardes"));
    const QString notes = racine.chemin(QStringLiteral("notes.txt"));
    ecrireOctets(notes, "mes notes");
    const zk::TDossierPrive lieu{dossier, QString()};
    zk::TDossierOuvert ouvert;
    ASSERT_EQ(lieu.ouvre(zk::TCreationDossier::avec, ouvert).toStdString(), "");
    ASSERT_TRUE(QFile::link(notes, dossier + QStringLiteral("/copie")));
    const auto noms = [](int aEssai) {
        return aEssai == 0 ? QStringLiteral("copie") : QStringLiteral("copie_%1").arg(aEssai);
    };
    EXPECT_EQ(zk::ecrisCopie(ouvert, noms, QByteArray("annee"), zk::jugeParProprietaire()).toStdString(), "copie_1");
    EXPECT_EQ(lireOctets(notes), QByteArray("mes notes"));
    EXPECT_TRUE(QFileInfo(dossier + QStringLiteral("/copie")).isSymLink());
    EXPECT_EQ(lireOctets(dossier + QStringLiteral("/copie_1")), QByteArray("annee"));

    ASSERT_TRUE(QFile::link(notes, dossier + QStringLiteral("/ancienne")));
    EXPECT_EQ(zk::listeDossierOuvert(ouvert).size(), 3);
    EXPECT_EQ(zk::effaceDansDossier(ouvert, QStringLiteral("ancienne")).toStdString(), "");
    EXPECT_EQ(zk::effaceDansDossier(ouvert, QStringLiteral("copie")).toStdString(), "");
    EXPECT_EQ(zk::effaceDansDossier(ouvert, QStringLiteral("deja_partie")).toStdString(), "");
    EXPECT_FALSE(zk::effaceDansDossier(ouvert, QStringLiteral("../notes.txt")).isEmpty());
    EXPECT_EQ(lireOctets(notes), QByteArray("mes notes"));
    EXPECT_EQ(contenuDossier(dossier), QStringList{QStringLiteral("copie_1")});
}

// A copy never replaces a file: a name taken goes to the next, the file there keeps its bytes; a
// regular file with the very bytes stands for the copy only when the judge says she wrote it (on a
// share that shows one owner, its owner says nothing); every name taken fails, nothing left behind.
TEST(CopieEcrite, JamaisParDessusUnAutreFichier)
{
    const auto noms = [](int aEssai) { return aEssai < 3 ? QStringLiteral("copie_%1").arg(aEssai) : QString(); };
    struct Cas
    {
        const char *nom;
        std::function<bool(const QString &aDossier)> prepare; // false: cannot be tried here
        const char *prise;                                    // "": every name taken
        QStringList contenu;
        zk::TJugeAuteur sienne = zk::jugeParProprietaire();
    };
    const Cas cas[] = {
        {"a free name", [](const QString &) { return true; }, "copie_0", {QStringLiteral("copie_0")}},
        {"the first taken by other bytes",
         [](const QString &d) {
             ecrireOctets(d + QStringLiteral("/copie_0"), "autre");
             return true;
         },
         "copie_1",
         {QStringLiteral("copie_0"), QStringLiteral("copie_1")}},
        {"the first hers with the same bytes",
         [](const QString &d) {
             ecrireOctets(d + QStringLiteral("/copie_0"), "annee");
             return true;
         },
         "copie_0",
         {QStringLiteral("copie_0")}},
        {"the first another's with the same bytes",
         [](const QString &d) {
             ecrireOctets(d + QStringLiteral("/copie_0"), "annee");
             return donneAUnAutreUtilisateur(d + QStringLiteral("/copie_0"));
         },
         "copie_1",
         {QStringLiteral("copie_0"), QStringLiteral("copie_1")}},
        {"the first hers by its owner, with the same bytes, that the judge does not name",
         [](const QString &d) {
             ecrireOctets(d + QStringLiteral("/copie_0"), "annee");
             return true;
         },
         "copie_1",
         {QStringLiteral("copie_0"), QStringLiteral("copie_1")},
         zk::aucuneCopieASoi()},
        {"every name taken",
         [](const QString &d) {
             for (int i = 0; i < 3; ++i)
                 ecrireOctets(d + QStringLiteral("/copie_%1").arg(i), "autre");
             return true;
         },
         "",
         {QStringLiteral("copie_0"), QStringLiteral("copie_1"), QStringLiteral("copie_2")}},
    };
    for (const Cas &c : cas)
        essaieLigne(c.nom, [&] {
            DossierTemporaire racine;
            const QString dossier = racine.chemin(QStringLiteral("sauvegardes"));
            zk::TDossierOuvert ouvert;
            ASSERT_EQ((zk::TDossierPrive{dossier, QString()}.ouvre(zk::TCreationDossier::avec, ouvert).toStdString()),
                      "");
            if (!c.prepare(dossier))
                return preparationRefusee(c.nom);
            QMap<QString, QByteArray> avant;
            for (const QString &nom : contenuDossier(dossier))
                avant.insert(nom, lireOctets(dossier + QLatin1Char('/') + nom));
            QString prise;
            try {
                prise = zk::ecrisCopie(ouvert, noms, QByteArray("annee"), c.sienne);
            } catch (const zk::Exception &e) {
                EXPECT_TRUE(e.message().contains(QStringLiteral("existe"))) << e.message().toStdString();
            }
            EXPECT_EQ(prise.toStdString(), c.prise);
            if (!prise.isEmpty())
                EXPECT_EQ(lireOctets(dossier + QLatin1Char('/') + prise), QByteArray("annee"));
            for (auto it = avant.cbegin(); it != avant.cend(); ++it)
                EXPECT_EQ(lireOctets(dossier + QLatin1Char('/') + it.key()), it.value()) << it.key().toStdString();
            QStringList contenu = contenuDossier(dossier);
            contenu.sort();
            EXPECT_EQ(contenu.join(QLatin1Char(' ')).toStdString(), c.contenu.join(QLatin1Char(' ')).toStdString())
                << "no temporary file left";
        });
}

// A default access-control list of the folder would give another user the new file: the copy
// keeps no effective right for anybody but its owner.
TEST(CopieEcrite, UneListeParDefautDuDossierNeDonneRien)
{
    const MasqueCreation masque(0);
    DossierTemporaire racine;
    const QString dossier = racine.chemin(QStringLiteral("sauvegardes"));
    ASSERT_TRUE(QDir().mkdir(dossier) && modeDuChemin(dossier, 0700));
    if (const int erreur = donneAclParDefaut(dossier, "system.posix_acl_default", autreUtilisateur()); erreur != 0)
        GTEST_SKIP() << "ce système de fichiers refuse les listes de contrôle d'accès : " << std::strerror(erreur);
    // The control: a file made by path gets the entry.
    ecrireOctets(dossier + QStringLiteral("/temoin"), "x");
    EXPECT_GT(droitsAclEffectifs(dossier + QStringLiteral("/temoin"), autreUtilisateur()), 0);
    ASSERT_TRUE(QFile::remove(dossier + QStringLiteral("/temoin")));

    ASSERT_EQ((ecrisDansLieu(zk::TDossierPrive{dossier, QString()}, QStringLiteral("copie"), "annee").toStdString()), "");
    const QString copie = dossier + QStringLiteral("/copie");
    EXPECT_EQ(modeDe(copie), 0600);
    EXPECT_LE(droitsAclEffectifs(copie, autreUtilisateur()), 0);
    const zk::TDossierPrive lieu{dossier, QString()};
    EXPECT_TRUE(zk::relisCopie(lieu, QStringLiteral("copie"), zk::TLectureOctets::sans, 100, zk::jugeParProprietaire()).estSure());
}

// A source that fails halfway, or a name that is a folder: nothing replaced, no temporary file
// left in the folder.
TEST(CopieEcrite, UnEchecNeLaisseRien)
{
    DossierTemporaire racine;
    const QString dossier = racine.chemin(QStringLiteral("sauvegardes"));
    zk::TDossierOuvert ouvert;
    ASSERT_EQ((zk::TDossierPrive{dossier, QString()}.ouvre(zk::TCreationDossier::avec, ouvert).toStdString()), "");
    zk::ecrisCopie(ouvert, zk::nomSeul(QStringLiteral("copie")), QByteArray("ancienne"), zk::jugeParProprietaire());
    int appels = 0;
    const zk::TSourceCopie enPanne = [&appels](char *aTampon, qint64) -> qint64 {
        if (++appels > 1)
            throw zk::Exception(QStringLiteral("lecture impossible"));
        aTampon[0] = 'x';
        return 1;
    };
    EXPECT_THROW(zk::ecrisCopie(ouvert, zk::nomSeul(QStringLiteral("nouvelle")), enPanne, zk::jugeParProprietaire()), zk::Exception);
    ASSERT_TRUE(QDir().mkdir(dossier + QStringLiteral("/un_dossier")));
    EXPECT_THROW(zk::ecrisCopie(ouvert, zk::nomSeul(QStringLiteral("un_dossier")), QByteArray("x"), zk::jugeParProprietaire()), zk::Exception);
    EXPECT_THROW(zk::ecrisCopie(ouvert, zk::nomSeul(QStringLiteral("../ailleurs")), QByteArray("x"), zk::jugeParProprietaire()), zk::Exception);
    EXPECT_EQ(lireOctets(dossier + QStringLiteral("/copie")), QByteArray("ancienne"));
    EXPECT_EQ(contenuDossier(dossier), (QStringList{QStringLiteral("copie"), QStringLiteral("un_dossier")}));
    EXPECT_EQ(contenuDossier(racine.racine()), QStringList{QStringLiteral("sauvegardes")});
}

namespace {

QDateTime gDateVueAvantSynchro;

void noteDateAvantSynchro(const QString &aFichierTemporaire)
{
    gDateVueAvantSynchro = QFileInfo(aFichierTemporaire).lastModified();
}

} // namespace

// The copy carries its date before its bytes are synced: a power cut after the sync never
// leaves it dated at the time of writing.
TEST(CopieEcrite, LaDateEstPoseeAvantLaSynchronisation)
{
    DossierTemporaire racine;
    zk::TDossierOuvert ouvert;
    ASSERT_EQ((zk::TDossierPrive{racine.chemin(QStringLiteral("sauvegardes")), QString()}
                   .ouvre(zk::TCreationDossier::avec, ouvert)
                   .toStdString()),
              "");
    const QDateTime date(QDate(2026, 9, 1), QTime(8, 30, 15), Qt::UTC);
    gDateVueAvantSynchro = QDateTime();
    zk::fixeCrochetCopieAvantRenommage(noteDateAvantSynchro);
    zk::ecrisCopie(ouvert, zk::nomSeul(QStringLiteral("copie")), QByteArray("octets"), zk::jugeParProprietaire(), date);
    zk::fixeCrochetCopieAvantRenommage(nullptr);
    EXPECT_EQ(gDateVueAvantSynchro, date);
}

// Where the system refuses a way of renaming without replacing (a system-call filter answers
// EPERM, a file system ENOSYS, EINVAL or EACCES), the next way is taken: a link, then a rename
// once the name is seen free. Whichever way, a copy or a move lands, never over a file or
// through a link, and a name taken moves it on.
TEST(CopieEcrite, ChaqueRepliQuandLeSystemeRefuseLeRenommage)
{
    struct Cas
    {
        const char *nom;
        int sansRemplacer; // errno injected for renaming without replacing (0: as the system answers)
        int lien;          // the same for the link
    };
    const Cas cas[] = {
        {"as the system answers", 0, 0},
        {"renaming without replacing filtered (EPERM): the link", EPERM, 0},
        {"renaming without replacing unknown (ENOSYS): the link", ENOSYS, 0},
        {"renaming without replacing unsupported (EINVAL): the link", EINVAL, 0},
        {"no link either (ENOSYS): the last way", EPERM, ENOSYS},
        {"no link either (EACCES): the last way", EINVAL, EACCES},
        {"no link either (EPERM): the last way", ENOSYS, EPERM},
    };
    const auto noms = [](int aEssai) { return aEssai < 4 ? QStringLiteral("copie_%1").arg(aEssai) : QString(); };
    for (const Cas &c : cas)
        essaieLigne(c.nom, [&] {
            try {
                DossierTemporaire racine;
                const QString dossier = racine.chemin(QStringLiteral("lieu"));
                const QString ailleurs = racine.chemin(QStringLiteral("ailleurs"));
                QDir().mkpath(ailleurs);
                zk::TDossierOuvert ouvert;
                ASSERT_EQ(
                    (zk::TDossierPrive{dossier, QString()}.ouvre(zk::TCreationDossier::avec, ouvert).toStdString()),
                    "");
                // The first name another file's, the second a dangling link into another folder.
                ecrireOctets(dossier + QStringLiteral("/copie_0"), "autre");
                ASSERT_TRUE(QFile::link(ailleurs + QStringLiteral("/vole"), dossier + QStringLiteral("/copie_1")));
                ecrireOctets(dossier + QStringLiteral("/source"), "annee deplacee");

                zk::fixeEchecsRenommage(c.sansRemplacer, c.lien);
                QString copie;
                QString deplace;
                QString raison;
                try {
                    copie = zk::ecrisCopie(ouvert, noms, QByteArray("annee"), zk::jugeParProprietaire());
                    deplace = zk::deplaceDansDossier(ouvert, QStringLiteral("source"), noms);
                } catch (const zk::Exception &e) {
                    raison = e.message();
                }
                zk::fixeEchecsRenommage(0, 0);
                EXPECT_EQ(raison.toStdString(), "");
                EXPECT_EQ(copie.toStdString(), "copie_2");
                EXPECT_EQ(deplace.toStdString(), "copie_3");
                EXPECT_EQ(lireOctets(dossier + QStringLiteral("/copie_2")), QByteArray("annee"));
                EXPECT_EQ(lireOctets(dossier + QStringLiteral("/copie_3")), QByteArray("annee deplacee"));
                EXPECT_EQ(lireOctets(dossier + QStringLiteral("/copie_0")), QByteArray("autre"));
                EXPECT_TRUE(QFileInfo(dossier + QStringLiteral("/copie_1")).isSymLink());
                EXPECT_FALSE(QFileInfo::exists(ailleurs + QStringLiteral("/vole"))) << "nothing through the link";
                EXPECT_FALSE(QFileInfo::exists(dossier + QStringLiteral("/source")));
                QStringList contenu = contenuDossier(dossier);
                contenu.sort();
                EXPECT_EQ(contenu.join(QLatin1Char(' ')).toStdString(), "copie_0 copie_1 copie_2 copie_3")
                    << "no temporary file left";
            } catch (const std::exception &e) {
                zk::fixeEchecsRenommage(0, 0);
                ADD_FAILURE() << c.nom << ": " << e.what();
            }
        });
}

// Every name taken: the move fails, and the file stays where it was.
TEST(CopieEcrite, UnDeplacementSansNomLibreLaisseLeFichier)
{
    DossierTemporaire racine;
    const QString dossier = racine.chemin(QStringLiteral("lieu"));
    zk::TDossierOuvert ouvert;
    ASSERT_EQ((zk::TDossierPrive{dossier, QString()}.ouvre(zk::TCreationDossier::avec, ouvert).toStdString()), "");
    ecrireOctets(dossier + QStringLiteral("/pris"), "autre");
    ecrireOctets(dossier + QStringLiteral("/source"), "annee");
    EXPECT_THROW(zk::deplaceDansDossier(ouvert, QStringLiteral("source"), zk::nomSeul(QStringLiteral("pris"))),
                 zk::Exception);
    EXPECT_EQ(lireOctets(dossier + QStringLiteral("/source")), QByteArray("annee"));
    EXPECT_EQ(lireOctets(dossier + QStringLiteral("/pris")), QByteArray("autre"));
}

// In a sticky folder that is not hers (a group's shared folder), she may not rename another
// account's file, even one she may write: the move fails and says so, and the file stays under
// its one name, never left under a second name by a link whose first name could not go.
TEST(CopieEcrite, UnDossierCollantRefuseLeDeplacementDUnFichierQuiNEstPasLeSien)
{
    DossierTemporaire racine;
    const QString dossier = racine.chemin(QStringLiteral("partage"));
    ASSERT_TRUE(QDir().mkpath(dossier));
    const QString annee = dossier + QStringLiteral("/annee");
    ecrireOctets(annee, "annee");
    ASSERT_TRUE(modeDuChemin(annee, 0666));
    if (!peutDonnerAUnAutreCompte())
        GTEST_SKIP() << RAISON_SANS_AUTRE_COMPTE;
    ASSERT_TRUE(donneAUnAutreUtilisateur(annee) && donneAUnAutreUtilisateur(dossier));
    ASSERT_TRUE(modeDuChemin(dossier, 01777));
    const zk::TDossierOuvert ouvert = zk::ouvreDossierTel(dossier);
    ASSERT_TRUE(ouvert.FDescripteur.estOuvert());
    const auto noms = [](int aEssai) { return aEssai < 4 ? QStringLiteral("garde_%1").arg(aEssai) : QString(); };
    // As the system answers, and as a system-call filter would answer first.
    for (const int refus : {0, EPERM})
        essaieLigne(refus == 0 ? "as the system answers" : "filtered first (EPERM)", [&] {
            QString raison;
            {
                // Root too is held by the sticky bit.
                const ModesRespectes modes;
                zk::fixeEchecsRenommage(refus, 0);
                try {
                    (void)zk::deplaceDansDossier(ouvert, QStringLiteral("annee"), noms);
                } catch (const zk::Exception &e) {
                    raison = e.message();
                }
                zk::fixeEchecsRenommage(0, 0);
            }
            EXPECT_TRUE(raison.contains(QStringLiteral("garde_0"))) << raison.toStdString();
            EXPECT_EQ(contenuDossier(dossier), QStringList{QStringLiteral("annee")});
            EXPECT_EQ(lireOctets(annee), QByteArray("annee"));
        });
}

// Where the rename falls back to a link, the first name may refuse to go once the second is made
// (a file system that answers so): the second name is undone, so that the copy fails leaving
// nothing and the move fails leaving the file under its one name.
TEST(CopieEcrite, UnPremierNomQuiNePeutPartirNeLaissePasDeSecondNom)
{
    const auto noms = [](int aEssai) { return aEssai < 4 ? QStringLiteral("copie_%1").arg(aEssai) : QString(); };
    struct Cas
    {
        const char *nom;
        bool deplacement;
    };
    for (const Cas &c : {Cas{"a copy", false}, Cas{"a move", true}})
        essaieLigne(c.nom, [&] {
            DossierTemporaire racine;
            const QString dossier = racine.chemin(QStringLiteral("lieu"));
            zk::TDossierOuvert ouvert;
            ASSERT_EQ((zk::TDossierPrive{dossier, QString()}.ouvre(zk::TCreationDossier::avec, ouvert).toStdString()),
                      "");
            ecrireOctets(dossier + QStringLiteral("/source"), "annee");
            QString raison;
            zk::fixeEchecsRenommage(ENOSYS, 0, EPERM);
            try {
                if (c.deplacement)
                    (void)zk::deplaceDansDossier(ouvert, QStringLiteral("source"), noms);
                else
                    (void)zk::ecrisCopie(ouvert, noms, QByteArray("annee"), zk::jugeParProprietaire());
            } catch (const zk::Exception &e) {
                raison = e.message();
            }
            zk::fixeEchecsRenommage(0, 0);
            EXPECT_TRUE(raison.contains(QStringLiteral("copie_0"))) << raison.toStdString();
            EXPECT_EQ(contenuDossier(dossier), QStringList{QStringLiteral("source")}) << "no second name left";
            EXPECT_EQ(lireOctets(dossier + QStringLiteral("/source")), QByteArray("annee"));
        });
}

// A name seen free that the rename keeps finding taken (a file system that answers so, or names
// planted as fast as they are tried) is looked at again a bounded number of times: the copy and
// the move then fail as when every name is taken, instead of trying for ever. Each in a child of
// its own, waited on with a deadline.
TEST(CopieEcrite, UnNomToujoursPrisAuRenommageFinitParUnEchec)
{
    const auto noms = [](int aEssai) { return aEssai < 4 ? QStringLiteral("copie_%1").arg(aEssai) : QString(); };
    struct Cas
    {
        const char *nom;
        bool deplacement;
    };
    for (const Cas &c : {Cas{"a copy", false}, Cas{"a move", true}})
        essaieLigne(c.nom, [&] {
            DossierTemporaire racine;
            const QString dossier = racine.chemin(QStringLiteral("lieu"));
            zk::TDossierOuvert ouvert;
            ASSERT_EQ((zk::TDossierPrive{dossier, QString()}.ouvre(zk::TCreationDossier::avec, ouvert).toStdString()),
                      "");
            ecrireOctets(dossier + QStringLiteral("/source"), "annee");
            const pid_t enfant = ::fork();
            ASSERT_GE(enfant, 0);
            if (enfant == 0) {
                zk::fixeEchecsRenommage(EEXIST, 0);
                try {
                    if (c.deplacement)
                        (void)zk::deplaceDansDossier(ouvert, QStringLiteral("source"), noms);
                    else
                        (void)zk::ecrisCopie(ouvert, noms, QByteArray("annee"), zk::jugeParProprietaire());
                } catch (const zk::Exception &e) {
                    ::_exit(e.message().contains(QStringLiteral("existe déjà")) ? 0 : 2);
                }
                ::_exit(1);
            }
            const int etat = attendsFinEnfant(enfant, std::string(c.nom) + " to a name always taken", 30000);
            ASSERT_TRUE(etat >= 0 && WIFEXITED(etat)) << etat;
            EXPECT_EQ(WEXITSTATUS(etat), 0) << "1: no failure; 2: another failure than a name taken";
            EXPECT_EQ(contenuDossier(dossier), QStringList{QStringLiteral("source")}) << "nothing left, nothing moved";
        });
}

// What a copy answers of itself is the very file written (or the file of hers that stands for it),
// looked at from its own descriptor: a file put at its name right after is not it, and a removal by
// that look leaves it.
TEST(CopieEcrite, LaCopieEcriteEstCeFichierLa)
{
    DossierTemporaire racine;
    const QString dossier = racine.chemin(QStringLiteral("sauvegardes"));
    zk::TDossierOuvert ouvert;
    ASSERT_EQ((zk::TDossierPrive{dossier, QString()}.ouvre(zk::TCreationDossier::avec, ouvert).toStdString()), "");
    for (const bool deja : {false, true})
        essaieLigne(deja ? "son fichier aux mêmes octets" : "un nom libre", [&] {
            if (deja)
                ecrireOctets(dossier + QStringLiteral("/copie"), "annee");
            zk::TFichierVu vu;
            const QString nom =
                zk::ecrisCopie(ouvert, zk::nomSeul(QStringLiteral("copie")), QByteArray("annee"),
                               zk::jugeParProprietaire(), QDateTime(), zk::TModeCopie::prive, &vu);
            ASSERT_EQ(nom.toStdString(), "copie");
            struct stat etat
            {};
            ASSERT_EQ(::lstat(QFile::encodeName(dossier + QStringLiteral("/copie")).constData(), &etat), 0);
            EXPECT_TRUE(vu.estLeMeme(etat));
            ecrireOctets(dossier + QStringLiteral("/autre"), "mise à sa place");
            ASSERT_TRUE(::rename(QFile::encodeName(dossier + QStringLiteral("/autre")).constData(),
                                 QFile::encodeName(dossier + QStringLiteral("/copie")).constData()) == 0);
            EXPECT_FALSE(zk::effaceSiMeme(ouvert, nom, vu).isEmpty());
            EXPECT_EQ(lireOctets(dossier + QStringLiteral("/copie")), QByteArray("mise à sa place"));
            ASSERT_TRUE(QFile::remove(dossier + QStringLiteral("/copie")));
        });
}
