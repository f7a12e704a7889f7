// A copy is read back from the descriptor that was checked: a file that another user could have
// written (owner, mode, access-control entries), a link, a pipe or a folder is refused with its
// reason; the backup folder's link is followed only when nobody else can write the folders above
// its target (a sticky folder of root's excepted); a group look-up answers for a large group.
#include "zk/src/CopieRelue.h"

#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <functional>
#include <grp.h>
#include <string>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

using namespace testsupport;

namespace {

constexpr qint64 TAILLE_MAXIMALE = 1 << 20;

bool changeMode(const QString &aChemin, mode_t aMode)
{
    return ::chmod(QFile::encodeName(aChemin).constData(), aMode) == 0;
}

// Gives aChemin the access-control entry "u:<aUtilisateur>:rw" (a group's, "g:<id>:rw", with
// aEtiquette 0x08) (with the owner's, the group's,
// the mask's and the others' own), as setfacl writes it; the errno of the refusal when the file
// system takes none.
int donneAclEcriture(const QString &aChemin, uid_t aUtilisateur, uint32_t aEtiquette = 0x02)
{
    std::vector<unsigned char> octets;
    const auto ajoute = [&octets](uint32_t aValeur, int aTaille) {
        for (int i = 0; i < aTaille; ++i)
            octets.push_back(static_cast<unsigned char>(aValeur >> (8 * i)));
    };
    ajoute(2, 4);
    std::vector<std::array<uint32_t, 3>> entrees = {{0x01, 6, 0xFFFFFFFF}, {aEtiquette, 6, aUtilisateur},
                                                    {0x04, 4, 0xFFFFFFFF}, {0x10, 6, 0xFFFFFFFF},
                                                    {0x20, 4, 0xFFFFFFFF}};
    // The kernel takes the entries in the order of their tags.
    std::sort(entrees.begin(), entrees.end());
    for (const auto &e : entrees) {
        ajoute(e[0], 2);
        ajoute(e[1], 2);
        ajoute(e[2], 4);
    }
    return ::setxattr(QFile::encodeName(aChemin).constData(), "system.posix_acl_access", octets.data(), octets.size(),
                      0) == 0
               ? 0
               : errno;
}

zk::TCopieRelue relis(const QString &aDossier, const QString &aNom)
{
    return zk::relisCopie(zk::TDossierPrive{aDossier, QString()}, aNom, zk::TLectureOctets::avec, TAILLE_MAXIMALE,
                          zk::jugeParProprietaire());
}

} // namespace

TEST(CopieRelue, LitLeFichierVerifieEtRefuseCeQuUnAutrePeutEcrire)
{
    struct Cas
    {
        const char *nom;
        std::function<bool(const QString &aFichier)> gate; // false: cannot be tried here
        QString raison;                                    // part of the reason, empty when read
    };
    const Cas cas[] = {
        {"own file", [](const QString &) { return true; }, QString()},
        {"others may write", [](const QString &f) { return changeMode(f, 0646); },
         QStringLiteral("d'autres utilisateurs peuvent y écrire")},
        {"a group with another member may write", [](const QString &f) { return changeMode(f, 0664); },
         QStringLiteral("le groupe ")},
        {"another owner, named", [](const QString &f) { return donneAUnAutreUtilisateur(f); },
         QStringLiteral("il appartient à un autre utilisateur (%1)").arg(nomAutreUtilisateur())},
        {"a link to an own file",
         [](const QString &f) {
             ecrireOctets(f + QStringLiteral(".vrai"), "x");
             return QFile::remove(f) && QFile::link(f + QStringLiteral(".vrai"), f);
         },
         QStringLiteral("c'est un lien symbolique")},
        {"a folder", [](const QString &f) { return QFile::remove(f) && QDir().mkdir(f); },
         QStringLiteral("ce n'est pas un fichier ordinaire")},
        // Opening a pipe for reading would wait for a writer: never opened.
        {"a pipe",
         [](const QString &f) { return QFile::remove(f) && ::mkfifo(QFile::encodeName(f).constData(), 0600) == 0; },
         QStringLiteral("ce n'est pas un fichier ordinaire")},
        {"gone", [](const QString &f) { return QFile::remove(f); }, QStringLiteral("n'existe pas")},
        {"larger than the bound",
         [](const QString &f) {
             ecrireOctets(f, QByteArray(TAILLE_MAXIMALE + 1, 'x'));
             return changeMode(f, 0600);
         },
         QStringLiteral("trop volumineux")},
    };
    const AnnuaireGroupesFactice annuaire({{::getegid(), {::geteuid(), 4242}}});
    for (const Cas &c : cas)
        essaieLigne(c.nom, [&] {
            DossierTemporaire dossier;
            const QString fichier = dossier.chemin(QStringLiteral("copie.hrxdonnees"));
            ecrireOctets(fichier, "donnees");
            ASSERT_TRUE(changeMode(fichier, 0644) && changeMode(dossier.racine(), 0700));
            if (!c.gate(fichier))
                return preparationRefusee(c.nom);
            const zk::TCopieRelue copie = relis(dossier.racine(), QStringLiteral("copie.hrxdonnees"));
            if (c.raison.isEmpty()) {
                EXPECT_EQ(copie.FRaison.toStdString(), "");
                EXPECT_EQ(copie.FOctets, QByteArray("donnees"));
                EXPECT_EQ(copie.FTaille, 7);
            } else {
                EXPECT_TRUE(copie.FRaison.contains(c.raison)) << copie.FRaison.toStdString();
                EXPECT_TRUE(copie.FOctets.isEmpty());
            }
        });
}

// An entry of the access-control list lets another user write a file of the user's own: that
// is another writer, whatever the group bits (which the list turns into its mask) say.
TEST(CopieRelue, UneEntreeDAccesPourUnAutreEstRefusee)
{
    for (const bool groupePrive : {true, false})
        essaieLigne(groupePrive ? "her private group" : "a group with another member", [&] {
            const AnnuaireGroupesFactice annuaire(
                {{::getegid(), groupePrive ? std::set<uid_t>{::geteuid()} : std::set<uid_t>{::geteuid(), 4242}}});
            DossierTemporaire dossier;
            ASSERT_TRUE(changeMode(dossier.racine(), 0700));
            const QString fichier = dossier.chemin(QStringLiteral("copie"));
            ecrireOctets(fichier, "donnees");
            ASSERT_TRUE(changeMode(fichier, 0600));
            if (const int erreur = donneAclEcriture(fichier, autreUtilisateur()); erreur != 0)
                return ligneSautee(groupePrive ? "her private group" : "a group with another member",
                                   std::string("ce système de fichiers refuse les listes de contrôle d'accès : ") +
                                       std::strerror(erreur));
            const zk::TCopieRelue copie = relis(dossier.racine(), QStringLiteral("copie"));
            EXPECT_TRUE(copie.FRaison.contains(
                QStringLiteral("une liste de contrôle d'accès permet à un autre utilisateur (%1) d'y écrire")
                    .arg(nomAutreUtilisateur())))
                << copie.FRaison.toStdString();
            // On the folder too.
            ASSERT_EQ(::removexattr(QFile::encodeName(fichier).constData(), "system.posix_acl_access"), 0);
            ASSERT_TRUE(changeMode(fichier, 0600));
            EXPECT_TRUE(relis(dossier.racine(), QStringLiteral("copie")).estSure());
            ASSERT_EQ(donneAclEcriture(dossier.racine(), autreUtilisateur()), 0);
            EXPECT_TRUE(
                relis(dossier.racine(), QStringLiteral("copie")).FRaison.contains(QStringLiteral("liste de contrôle")));
            // Its list takes the owner's search right away: given back, so that the folder can go.
            EXPECT_EQ(::removexattr(QFile::encodeName(dossier.racine()).constData(), "system.posix_acl_access"), 0);
            EXPECT_TRUE(changeMode(dossier.racine(), 0700));
        });
}

// A group is named by its name and id in a reason, as the group database names it.
TEST(CopieRelue, UnGroupeEstNommeDansLaRaison)
{
    const BaseGroupesFactice base({{1002, GroupeFactice{"equipe", {"eleve"}}}});
    DossierTemporaire dossier;
    ASSERT_TRUE(changeMode(dossier.racine(), 0700));
    const QString fichier = dossier.chemin(QStringLiteral("copie"));
    ecrireOctets(fichier, "donnees");
    ASSERT_TRUE(changeMode(fichier, 0600));
    if (const int erreur = donneAclEcriture(fichier, 1002, 0x08); erreur != 0)
        GTEST_SKIP() << "ce système de fichiers refuse les listes de contrôle d'accès : " << std::strerror(erreur);
    EXPECT_TRUE(relis(dossier.racine(), QStringLiteral("copie"))
                    .FRaison.endsWith(QStringLiteral(
                        "\u00A0: une liste de contrôle d'accès permet à un autre groupe (equipe, 1002) d'y écrire")))
        << relis(dossier.racine(), QStringLiteral("copie")).FRaison.toStdString();
    ASSERT_EQ(::removexattr(QFile::encodeName(fichier).constData(), "system.posix_acl_access"), 0);
    if (!donneAuGroupe(fichier, 1002))
        return ligneSautee("the file given to that group", raisonSansGroupe(1002));
    ASSERT_TRUE(changeMode(fichier, 0660));
    EXPECT_TRUE(relis(dossier.racine(), QStringLiteral("copie"))
                    .FRaison.endsWith(QStringLiteral("\u00A0: le groupe equipe peut y écrire")));
}

// The backup folder may be a link to a folder elsewhere: followed only when nobody outside the
// admitted writers (root aside) can write its target or any folder above it, where a folder
// sticky and owned by root or the user (as /tmp) is allowed.
TEST(CopieRelue, UnLienDuDossierDeSauvegardeEstSuiviSeulementSurUnCheminSur)
{
    struct Cas
    {
        const char *nom;
        mode_t modeParent; // of the folder that holds the link's target
        mode_t modeCible;
        bool relative; // the link written relative
        bool suivi;
    };
    const Cas cas[] = {
        {"under a folder of the user's own", 0700, 0700, false, true},
        {"under a folder of the user's own, relative", 0755, 0700, true, true},
        {"under a folder others may write", 0777, 0700, false, false},
        {"under a folder others may write, relative", 0777, 0700, true, false},
        {"under a sticky folder of root's", 01777, 0700, false, true},
        {"the target itself open to others", 0755, 0777, false, false},
        {"the target sticky and open to others", 0755, 01777, false, false},
    };
    for (const Cas &c : cas)
        essaieLigne(c.nom, [&] {
            DossierTemporaire dossier;
            const QString parent = dossier.chemin(QStringLiteral("partage"));
            const QString cible = parent + QStringLiteral("/a_moi");
            const QString lien = dossier.chemin(QStringLiteral("donnees/sauvegardes"));
            ASSERT_TRUE(QDir().mkpath(cible) && QDir().mkpath(dossier.chemin(QStringLiteral("donnees"))));
            ecrireOctets(cible + QStringLiteral("/copie"), "copie");
            ASSERT_TRUE(changeMode(cible + QStringLiteral("/copie"), 0600));
            ASSERT_TRUE(changeMode(parent, c.modeParent) && changeMode(cible, c.modeCible));
            ASSERT_TRUE(QFile::link(c.relative ? QStringLiteral("../partage/a_moi") : cible, lien));
            const zk::TDossierPrive lieu{lien, QString(), zk::TEcrivains::utilisateurCourant(), zk::TLiensBase::suivis};
            const zk::TCopieRelue copie = zk::relisCopie(lieu, QStringLiteral("copie"), zk::TLectureOctets::avec, 100, zk::jugeParProprietaire());
            EXPECT_EQ(copie.estSure(), c.suivi) << copie.FRaison.toStdString();
            EXPECT_EQ(lieu.raison(zk::TCreationDossier::sans).isEmpty(), c.suivi);
            if (c.suivi)
                EXPECT_EQ(copie.FOctets, QByteArray("copie"));
            else
                EXPECT_TRUE(copie.FRaison.contains(QStringLiteral("d'autres utilisateurs peuvent y écrire")))
                    << copie.FRaison.toStdString();
            // A place that refuses links refuses it whatever it leads to.
            EXPECT_TRUE(zk::relisCopie(zk::TDossierPrive{lien, QString()}, QStringLiteral("copie"),
                                       zk::TLectureOctets::avec, 100, zk::jugeParProprietaire())
                            .FRaison.contains(QStringLiteral("c'est un lien symbolique")));
        });
}

namespace {

// A group entry as getgrgid_r fills it, with thousands of members: ERANGE until the buffer
// holds them all.
constexpr int NOMBRE_MEMBRES_GRAND_GROUPE = 8000;

int grandGroupe(gid_t aGroupe, group *aGroupeLu, char *aTampon, size_t aTaille, group **aResultat)
{
    *aResultat = nullptr;
    std::vector<std::string> noms;
    for (int i = 0; i < NOMBRE_MEMBRES_GRAND_GROUPE; ++i)
        noms.push_back("eleve" + std::to_string(i));
    size_t requis = sizeof(char *) * (noms.size() + 1) + 16;
    for (const std::string &n : noms)
        requis += n.size() + 1;
    if (aTaille < requis)
        return ERANGE;
    auto **membres = reinterpret_cast<char **>(aTampon);
    char *texte = aTampon + sizeof(char *) * (noms.size() + 1);
    for (size_t i = 0; i < noms.size(); ++i) {
        std::memcpy(texte, noms[i].c_str(), noms[i].size() + 1);
        membres[i] = texte;
        texte += noms[i].size() + 1;
    }
    membres[noms.size()] = nullptr;
    static char nom[] = "grand";
    aGroupeLu->gr_name = nom;
    aGroupeLu->gr_gid = aGroupe;
    aGroupeLu->gr_mem = membres;
    *aResultat = aGroupeLu;
    return 0;
}

int groupeAbsent(gid_t, group *, char *, size_t, group **aResultat)
{
    *aResultat = nullptr;
    return 0;
}

int annuaireEnPanne(gid_t, group *, char *, size_t, group **aResultat)
{
    *aResultat = nullptr;
    return EIO;
}

} // namespace

TEST(CopieRelue, UnGrandGroupeEstLuEnEntier)
{
    const auto groupe = zk::lisGroupe(4242, grandGroupe);
    ASSERT_TRUE(groupe);
    EXPECT_TRUE(groupe->FExiste);
    EXPECT_EQ(groupe->FNom, "grand");
    EXPECT_EQ(groupe->FMembres.size(), static_cast<size_t>(NOMBRE_MEMBRES_GRAND_GROUPE));
    EXPECT_EQ(groupe->FMembres.count("eleve7999"), 1U);
    // A group that does not exist lists nobody; a look-up that fails is no answer.
    const auto absent = zk::lisGroupe(4242, groupeAbsent);
    ASSERT_TRUE(absent);
    EXPECT_FALSE(absent->FExiste);
    EXPECT_TRUE(absent->FMembres.empty());
    EXPECT_FALSE(zk::lisGroupe(4242, annuaireEnPanne));
}
