// A place only this user can write: made with mode 0700, refused when it is a link, belongs
// to another user or lets others or a group with another member write, at any level below the
// trusted folder; the write bit of the user's private group is the user's own.
#include "zk/src/CopieRelue.h"
#include "zk/src/DossierPrive.h"

#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <pwd.h>
#include <set>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

using namespace testsupport;

namespace {

bool mode(const QString &aChemin, mode_t aMode)
{
    return ::chmod(QFile::encodeName(aChemin).constData(), aMode) == 0;
}

} // namespace

TEST(DossierPrive, CreeEnModePriveEtRefuseCeQuUnAutrePeutEcrire)
{
    struct Cas
    {
        const char *nom;
        // Spoils "base/a" or "base/a/b" before the check; false when it cannot here.
        std::function<bool(const QString &aA, const QString &aB)> gate;
        QString raison; // part of the reason, empty when the place is fine
    };
    const Cas cas[] = {
        {"made here", [](const QString &, const QString &) { return true; }, QString()},
        {"others may write", [](const QString &, const QString &b) { return mode(b, 0777); },
         QStringLiteral("d'autres utilisateurs peuvent y écrire")},
        {"a group with another member may write", [](const QString &, const QString &b) { return mode(b, 0770); },
         QStringLiteral("le groupe ")},
        {"sticky yet shared", [](const QString &, const QString &b) { return mode(b, 01777); },
         QStringLiteral("d'autres utilisateurs peuvent y écrire")},
        {"its parent shared", [](const QString &a, const QString &) { return mode(a, 0777); },
         QStringLiteral("d'autres utilisateurs peuvent y écrire")},
        {"another owner", [](const QString &, const QString &b) { return donneAUnAutreUtilisateur(b); },
         QStringLiteral("il appartient à un autre utilisateur (%1)").arg(nomAutreUtilisateur())},
        {"parent of another owner", [](const QString &a, const QString &) { return donneAUnAutreUtilisateur(a); },
         QStringLiteral("il appartient à un autre utilisateur")},
        {"a link to a good folder",
         [](const QString &a, const QString &b) {
             return QDir().mkpath(a + QStringLiteral("/vrai")) && QDir(b).removeRecursively() &&
                    QFile::link(a + QStringLiteral("/vrai"), b);
         },
         QStringLiteral("c'est un lien symbolique")},
        {"a file in its place",
         [](const QString &, const QString &b) {
             if (!QDir(b).removeRecursively())
                 return false;
             ecrireOctets(b, "x");
             return true;
         },
         QStringLiteral("ce n'est pas un dossier")},
    };
    const AnnuaireGroupesFactice annuaire({{::getegid(), {::geteuid(), 4242}}});
    for (const Cas &c : cas)
        essaieLigne(c.nom, [&] {
            DossierTemporaire dossier;
            const zk::TDossierPrive lieu{dossier.racine(), QStringLiteral("a/b")};
            const QString a = dossier.chemin(QStringLiteral("a"));
            const QString b = dossier.chemin(QStringLiteral("a/b"));
            EXPECT_EQ(lieu.chemin(), b + QLatin1Char('/'));
            ASSERT_EQ(lieu.raison(zk::TCreationDossier::avec).toStdString(), "");
            for (const QString &d : {a, b})
                EXPECT_EQ(QFileInfo(d).permissions().toInt() & 0x0077, 0)
                    << d.toStdString(); // no bit for group or others
            if (!c.gate(a, b))
                return preparationRefusee(c.nom);
            const QString raison = lieu.raison(zk::TCreationDossier::sans);
            if (c.raison.isEmpty())
                EXPECT_EQ(raison.toStdString(), "");
            else
                EXPECT_TRUE(raison.contains(c.raison)) << raison.toStdString();
            // Asking to create changes nothing of what is there: the same answer.
            EXPECT_EQ(lieu.raison(zk::TCreationDossier::avec), raison);
        });
}

TEST(DossierPrive, LaBaseSeuleEtUnDossierAbsent)
{
    DossierTemporaire dossier;
    const QString base = dossier.chemin(QStringLiteral("sauvegardes"));
    const zk::TDossierPrive lieu{base, QString()};
    EXPECT_TRUE(lieu.raison(zk::TCreationDossier::sans).contains(QStringLiteral("n'existe pas")))
        << lieu.raison(zk::TCreationDossier::sans).toStdString();
    EXPECT_EQ(lieu.raison(zk::TCreationDossier::avec).toStdString(), "");
    {
        const AnnuaireGroupesFactice annuaire({{::getegid(), {::geteuid(), 4242}}});
        ASSERT_TRUE(mode(base, 0775));
        EXPECT_FALSE(lieu.raison(zk::TCreationDossier::sans).isEmpty());
    }
    // The trusted folder above is not looked at: the temporary folder is everybody's.
    ASSERT_TRUE(mode(base, 0755));
    ASSERT_TRUE(mode(dossier.racine(), 01777));
    EXPECT_EQ(lieu.raison(zk::TCreationDossier::sans).toStdString(), "");
}

// A umask of 002 gives the user's private group the write bit of everything the user makes:
// that group is the user only when its entry exists, is named as the user's login and lists
// nobody else (a directory login lists nobody at all). The accounts whose primary group a group
// is are never listed in its entry: a gid without an entry, or a shared « users », may hold
// anybody. Read from the group database through the program's own matching of names.
TEST(DossierPrive, GroupePriveDeLUtilisateur)
{
    const passwd *moi = ::getpwuid(::geteuid());
    ASSERT_NE(moi, nullptr);
    const std::string login = moi->pw_name;
    const QString gid = QString::number(::getegid());
    struct Cas
    {
        const char *nom;
        std::optional<GroupeFactice> entree; // of the user's primary group, none: no entry
        QString raison;                      // part of the reason, empty when admitted
    };
    const Cas cas[] = {
        {"a primary gid with no entry", std::nullopt, QStringLiteral("le groupe %1 peut y écrire").arg(gid)},
        {"an entry named otherwise that lists nobody", GroupeFactice{"users", {}},
         QStringLiteral("le groupe users peut y écrire")},
        {"an entry named as the login that lists nobody", GroupeFactice{login, {}}, QString()},
        {"an entry named as the login that lists the user alone", GroupeFactice{login, {login}}, QString()},
        {"an entry named as the login that lists another member", GroupeFactice{login, {login, "eleve"}},
         QStringLiteral("le groupe %1 peut y écrire").arg(QString::fromStdString(login))},
    };
    for (const Cas &c : cas)
        essaieLigne(c.nom, [&] {
            std::map<gid_t, GroupeFactice> groupes;
            if (c.entree)
                groupes[::getegid()] = *c.entree;
            const BaseGroupesFactice base(groupes);
            DossierTemporaire dossier;
            const zk::TDossierPrive lieu{dossier.racine(), QStringLiteral("a")};
            ASSERT_EQ(lieu.raison(zk::TCreationDossier::avec).toStdString(), "");
            const QString fichier = lieu.chemin() + QStringLiteral("copie");
            ecrireOctets(fichier, "x");
            ASSERT_TRUE(mode(lieu.chemin(), 0770) && mode(fichier, 0660));
            const QString raison = lieu.raison(zk::TCreationDossier::sans);
            EXPECT_EQ(zk::relisCopie(lieu, QStringLiteral("copie"), zk::TLectureOctets::avec, 100, zk::jugeParProprietaire()).estSure(),
                      c.raison.isEmpty());
            if (c.raison.isEmpty())
                EXPECT_EQ(raison.toStdString(), "");
            else
                EXPECT_TRUE(raison.contains(c.raison)) << raison.toStdString();
        });
    // A look-up that fails is nobody's answer: not private.
    const AnnuaireGroupesFactice enPanne({});
    DossierTemporaire dossier;
    ASSERT_TRUE(mode(dossier.racine(), 0770));
    const zk::TDossierPrive lieu{dossier.racine(), QString()};
    EXPECT_FALSE(lieu.raison(zk::TCreationDossier::sans).isEmpty());
}
