// Whole-file saves through a temporary file.
#include "tests/support/TestSupport.h"
#include "zk/src/Exception.h"
#include "zk/src/classes/TFichierAtomique.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace zk;

namespace {
QStringList fichiersDe(const QString &aDossier)
{
    return QDir(aDossier).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::Dirs | QDir::NoDotAndDotDot);
}
} // namespace

TEST(FichierAtomique, RemplaceOuLaisseIntact)
{
    testsupport::DossierTemporaire dossier;
    const QString cible = dossier.chemin(QStringLiteral("journal.hrx"));
    TFichierAtomique::ecrireFichier(cible, "premier");
    ASSERT_TRUE(QFile::setPermissions(cible, QFile::ReadOwner | QFile::WriteOwner));
    {
        TFichierAtomique f(cible);
        f.ecrire("second");
        EXPECT_EQ(testsupport::lireOctets(cible), "premier"); // untouched until valider()
        EXPECT_EQ(fichiersDe(dossier.racine()).size(), 2);
        f.valider();
    }
    EXPECT_EQ(testsupport::lireOctets(cible), "second");
    // The replaced file's permissions are kept (no read right for others).
    EXPECT_FALSE(QFile::permissions(cible) & (QFile::ReadGroup | QFile::ReadOther));
    EXPECT_TRUE(QFile::permissions(cible) & QFile::WriteOwner);
    {
        TFichierAtomique f(cible);
        f.ecrire("abandonné");
    }
    EXPECT_EQ(testsupport::lireOctets(cible), "second");
    EXPECT_EQ(fichiersDe(dossier.racine()), QStringList{QStringLiteral("journal.hrx")});
}

TEST(FichierAtomique, RenommageImpossibleSignaleEtNettoye)
{
    testsupport::DossierTemporaire dossier;
    const QString cible = dossier.chemin(QStringLiteral("dossier"));
    ASSERT_TRUE(QDir(dossier.racine()).mkdir(QStringLiteral("dossier")));
    ASSERT_TRUE(QDir(cible).mkdir(QStringLiteral("contenu")));
    TFichierAtomique f(cible);
    f.ecrire("x");
    EXPECT_THROW(f.valider(), Exception);
    EXPECT_EQ(fichiersDe(dossier.racine()), QStringList{QStringLiteral("dossier")});
    EXPECT_THROW(TFichierAtomique(dossier.chemin(QStringLiteral("absent/f"))), Exception);
}

TEST(FichierAtomique, EcritAuTraversDesLiensSymboliques)
{
    testsupport::DossierTemporaire dossier;
    ASSERT_TRUE(QDir(dossier.racine()).mkpath(QStringLiteral("liens")));
    ASSERT_TRUE(QDir(dossier.racine()).mkpath(QStringLiteral("reels")));
    const QString liens = dossier.chemin(QStringLiteral("liens"));
    const QString reels = dossier.chemin(QStringLiteral("reels"));
    struct Cas
    {
        const char *nom;
        QStringList chaine; // each link's text, the first one in liens/lien
        QString cible;      // the file written in the end
    };
    const QString cible = reels + QStringLiteral("/donnees.hrx");
    for (const Cas &cas : {
             Cas{"absolu", {cible}, cible},
             Cas{"relatif vers un autre dossier", {QStringLiteral("../reels/donnees.hrx")}, cible},
             Cas{"relatif dans le même dossier", {QStringLiteral("voisin.hrx")}, liens + QStringLiteral("/voisin.hrx")},
             Cas{"chaîne de deux liens",
                 {liens + QStringLiteral("/second"), QStringLiteral("../reels/donnees.hrx")},
                 cible},
             Cas{"lien pendant", {reels + QStringLiteral("/absent.hrx")}, reels + QStringLiteral("/absent.hrx")},
         })
        testsupport::essaieLigne(cas.nom, [&] {
            for (const QString &nom : fichiersDe(liens))
                QFile::remove(liens + QLatin1Char('/') + nom);
            for (const QString &nom : fichiersDe(reels))
                QFile::remove(reels + QLatin1Char('/') + nom);
            if (!cas.cible.endsWith(QStringLiteral("absent.hrx")))
                testsupport::ecrireOctets(cas.cible, "ancien");
            const QString lien = liens + QStringLiteral("/lien");
            QString maillon = lien;
            for (qsizetype i = 0; i < cas.chaine.size(); ++i) {
                ASSERT_TRUE(QFile::link(cas.chaine[i], maillon));
                maillon = liens + QStringLiteral("/second");
            }

            // The same file: its folder, without links or "..", and its name.
            const auto fichier = [](const QString &aChemin) {
                const QFileInfo info(aChemin);
                return QFileInfo(info.absolutePath()).canonicalFilePath() + QLatin1Char('/') + info.fileName();
            };
            EXPECT_EQ(fichier(TFichierAtomique::cheminReel(lien)), fichier(cas.cible));
            const QString avant = QFileInfo(lien).symLinkTarget();
            TFichierAtomique::ecrireFichier(lien, "nouveau");

            EXPECT_EQ(testsupport::lireOctets(cas.cible), "nouveau");
            EXPECT_TRUE(QFileInfo(lien).isSymLink()) << "the link stays a link";
            EXPECT_EQ(QFileInfo(lien).symLinkTarget(), avant);
            for (const QString &nom : fichiersDe(liens) + fichiersDe(reels))
                EXPECT_TRUE(TFichierAtomique::cibleDuFichierTemporaire(nom).isEmpty()) << nom.toStdString();
        });

    // A loop of links is refused, and nothing is written.
    const QString boucle = liens + QStringLiteral("/boucle");
    ASSERT_TRUE(QFile::link(QStringLiteral("boucle"), boucle));
    EXPECT_THROW(TFichierAtomique::ecrireFichier(boucle, "x"), Exception);
    EXPECT_TRUE(QFileInfo(boucle).isSymLink());
}

TEST(FichierAtomique, NomDesFichiersTemporairesReconnu)
{
    testsupport::DossierTemporaire dossier;
    {
        TFichierAtomique f(dossier.chemin(QStringLiteral("journal.hrx")));
        const QString temporaire = QFileInfo(f.fichierTemporaire()).fileName();
        EXPECT_EQ(TFichierAtomique::cibleDuFichierTemporaire(temporaire), QStringLiteral("journal.hrx"));
    }
    const std::pair<const char *, const char *> cas[] = {
        {".NE_SURTOUT_PAS_EFFACER.hrxdonnees.0123456789abcdef.zktmp", "NE_SURTOUT_PAS_EFFACER.hrxdonnees"},
        {"..cache.0123456789abcdef.zktmp", ".cache"},
        {".a.0123456789ABCDEF.zktmp", ""}, // the program writes lower-case digits
        {".a.0123456789abcde.zktmp", ""},
        {".a.0123456789abcdef.tmp", ""},
        {"a.0123456789abcdef.zktmp", ""},
        {".a.0123456789abcdef.zktmp.bak", ""},
        {"..0123456789abcdef.zktmp", ""},
        {"journal.hrx", ""},
    };
    for (const auto &[nom, cible] : cas)
        EXPECT_EQ(TFichierAtomique::cibleDuFichierTemporaire(QString::fromLatin1(nom)), QString::fromLatin1(cible))
            << nom;
}

TEST(FichierAtomique, MarqueursDansLeDossierEtLeNom)
{
    // A "%1" or "%L1" in the folder or the file name is text: the temporary file lies beside
    // the target, named after it.
    testsupport::DossierTemporaire racine;
    const std::pair<const char *, const char *> cas[] = {
        {"taux 100%1", "donnees.hrx"}, {"%2 et %1", "%1.hrx"}, {"a%L1", "b%L1%2"}, {"%9%99", "%3"}, {"é ü ", "x "},
    };
    for (const auto &ligneDeTable : cas)
        testsupport::essaieLigne(ligneDeTable.first, [&] {
            const auto &[dossier, nom] = ligneDeTable;
            const QString d = racine.racine() + QLatin1Char('/') + QString::fromUtf8(dossier);
            ASSERT_TRUE(QDir().mkpath(d));
            const QString cible = d + QLatin1Char('/') + QString::fromUtf8(nom);
            {
                TFichierAtomique f(cible);
                const QFileInfo temporaire(f.fichierTemporaire());
                EXPECT_EQ(temporaire.absolutePath(), QFileInfo(cible).absolutePath());
                EXPECT_EQ(TFichierAtomique::cibleDuFichierTemporaire(temporaire.fileName()), QString::fromUtf8(nom));
                f.ecrire("contenu");
                f.valider();
            }
            EXPECT_EQ(testsupport::lireOctets(cible), "contenu");
            EXPECT_EQ(fichiersDe(d), QStringList{QString::fromUtf8(nom)});
        });
}
