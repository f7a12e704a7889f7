// A file the user places in a folder of her choice: a new one is made only where nothing stands
// at its name (a link, even to nothing, included: nothing lands at its target), with the mode of
// any new file of that folder; a name she agreed to replace is replaced itself, never a link's
// target; the link of hers she chose in a save dialog is followed, another account's never. A
// refusal leaves everything as it was.
#include "zk/src/FichierPlace.h"

#include "zk/src/Exception.h"

#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace testsupport;
using zk::TPlacement;

namespace {

const QByteArray EXPORT = QByteArrayLiteral("%PDF-1.7 la fiche de poste");
const QByteArray A_ELLE = QByteArrayLiteral("ses propres notes");

bool estLien(const QString &aChemin)
{
    return QFileInfo(aChemin).isSymLink();
}

QStringList contenu(const QString &aDossier)
{
    return QDir(aDossier).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

// What stands at the name, then each placement: what is written, and where.
TEST(FichierPlace, CeQuiSeTrouveAuNom)
{
    enum class Avant { rien, fichier, lienVersFichier, lienVersRien, sonLienVersFichier };
    enum class Attendu { ecritAuNom, refuse, ecritALaCible };
    const struct
    {
        const char *nom;
        Avant avant;
        TPlacement placement;
        Attendu attendu;
    } cas[] = {
        {"a free name, new", Avant::rien, TPlacement::nouveau, Attendu::ecritAuNom},
        {"a file of hers, new: left", Avant::fichier, TPlacement::nouveau, Attendu::refuse},
        {"a link to a file, new: neither", Avant::lienVersFichier, TPlacement::nouveau, Attendu::refuse},
        {"a link to nothing, new: nothing at its target", Avant::lienVersRien, TPlacement::nouveau, Attendu::refuse},
        {"a file she agreed to replace", Avant::fichier, TPlacement::nomRemplace, Attendu::ecritAuNom},
        {"a link to a file she agreed to replace: the link", Avant::lienVersFichier, TPlacement::nomRemplace,
         Attendu::ecritAuNom},
        {"a link to nothing she agreed to replace: the link", Avant::lienVersRien, TPlacement::nomRemplace,
         Attendu::ecritAuNom},
        {"the link she chose in the save dialog", Avant::lienVersFichier, TPlacement::lienSuivi,
         Attendu::ecritALaCible},
        {"a colleague's link to a file of hers, followed: neither", Avant::sonLienVersFichier, TPlacement::lienSuivi,
         Attendu::refuse},
        {"a colleague's link to a file of hers she agreed to replace: the link", Avant::sonLienVersFichier,
         TPlacement::nomRemplace, Attendu::ecritAuNom},
    };
    for (const auto &c : cas)
        essaieLigne(c.nom, [&] {
            DossierTemporaire racine;
            const QString choisi = racine.chemin(QStringLiteral("choisi"));
            const QString ailleurs = racine.chemin(QStringLiteral("ailleurs"));
            ASSERT_TRUE(QDir().mkdir(choisi) && QDir().mkdir(ailleurs));
            const QString nom = choisi + QStringLiteral("/BERNARD Hugo.pdf");
            const QString cible = ailleurs + QStringLiteral("/notes_e.txt");
            switch (c.avant) {
            case Avant::rien:
                break;
            case Avant::fichier:
                ecrireOctets(nom, A_ELLE);
                break;
            case Avant::lienVersFichier:
                ecrireOctets(cible, A_ELLE);
                ASSERT_TRUE(QFile::link(cible, nom));
                break;
            case Avant::lienVersRien:
                ASSERT_TRUE(QFile::link(cible, nom));
                break;
            case Avant::sonLienVersFichier:
                ecrireOctets(cible, A_ELLE);
                ASSERT_TRUE(QFile::link(cible, nom));
                if (!donneAUnCollegue(nom))
                    return preparationRefusee(c.nom);
                break;
            }
            const QStringList avant = contenu(choisi);
            bool refuse = false;
            try {
                zk::ecrisFichierPlace(nom, EXPORT, c.placement);
            } catch (const zk::Exception &e) {
                refuse = true;
                EXPECT_TRUE(e.message().contains(QStringLiteral("Impossible d'écrire le fichier"))) << e.what();
                if (c.avant == Avant::sonLienVersFichier)
                    EXPECT_TRUE(e.message().contains(nomAutreUtilisateur())) << e.what();
            }
            EXPECT_EQ(refuse, c.attendu == Attendu::refuse);
            switch (c.attendu) {
            case Attendu::ecritAuNom:
                EXPECT_FALSE(estLien(nom));
                EXPECT_EQ(lireOctets(nom), EXPORT);
                break;
            case Attendu::refuse:
                EXPECT_EQ(contenu(choisi), avant) << "a temporary file left, or the name changed";
                EXPECT_EQ(estLien(nom), c.avant != Avant::fichier && c.avant != Avant::rien);
                if (c.avant == Avant::fichier)
                    EXPECT_EQ(lireOctets(nom), A_ELLE);
                break;
            case Attendu::ecritALaCible:
                EXPECT_TRUE(estLien(nom));
                EXPECT_EQ(lireOctets(cible), EXPORT);
                break;
            }
            // A link's target changes only when she chose that link.
            if (c.avant == Avant::lienVersRien)
                EXPECT_FALSE(QFileInfo::exists(cible)) << "written at the link's target";
            if ((c.avant == Avant::lienVersFichier || c.avant == Avant::sonLienVersFichier) &&
                c.attendu != Attendu::ecritALaCible)
                EXPECT_EQ(lireOctets(cible), A_ELLE);
        });
}

// A new file takes the mode of any new file of its folder, not the program's private one; a file
// replaced keeps its own.
TEST(FichierPlace, LeModeDUnNouveauFichierDuDossier)
{
    const MasqueCreation masque(022);
    const struct
    {
        const char *nom;
        mode_t dossier;
        int remplace; // the mode of the file replaced, -1: none
        int attendu;
    } cas[] = {
        {"a folder others may read", 0755, -1, 0644},
        {"a folder of hers alone", 0700, -1, 0600},
        {"a group's folder", 02775, -1, 0644},
        {"a file replaced keeps its mode", 0755, 0640, 0640},
    };
    for (const auto &c : cas)
        essaieLigne(c.nom, [&] {
            DossierTemporaire racine;
            const QString dossier = racine.chemin(QStringLiteral("choisi"));
            ASSERT_TRUE(QDir().mkdir(dossier));
            ASSERT_EQ(::chmod(QFile::encodeName(dossier).constData(), c.dossier), 0);
            const QString nom = dossier + QStringLiteral("/Fiche 1.pdf");
            if (c.remplace >= 0) {
                ecrireOctets(nom, A_ELLE);
                ASSERT_EQ(::chmod(QFile::encodeName(nom).constData(), static_cast<mode_t>(c.remplace)), 0);
            }
            zk::ecrisFichierPlace(nom, EXPORT, c.remplace >= 0 ? TPlacement::nomRemplace : TPlacement::nouveau);
            EXPECT_EQ(modeDe(nom), c.attendu);
            EXPECT_EQ(lireOctets(nom), EXPORT);
        });
}

// A folder that cannot be opened says which file could not be written, and why.
TEST(FichierPlace, UnDossierAbsent)
{
    DossierTemporaire racine;
    const QString nom = racine.chemin(QStringLiteral("absent/Fiche 1.pdf"));
    try {
        zk::ecrisFichierPlace(nom, EXPORT, TPlacement::nouveau);
        ADD_FAILURE() << "written in a missing folder";
    } catch (const zk::Exception &e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("Impossible d'écrire le fichier \"%1\"").arg(nom)))
            << e.what();
    }
    EXPECT_FALSE(QFileInfo::exists(racine.chemin(QStringLiteral("absent"))));
}
