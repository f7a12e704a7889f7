// Why a data file cannot be read, in her words, and the way back when only her read permission is
// missing: given back on a regular file of her own only (its other bits kept), never through a
// link, never on another account's file.
#include "src/classes/copies/FichierIllisible.h"
#include "tests/support/TestSupport.h"

#include <QFile>
#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>

using namespace testsupport;
using thrx::TCauseIllisible;

namespace {

bool changeMode(const QString &aChemin, mode_t aMode)
{
    return ::chmod(QFile::encodeName(aChemin).constData(), aMode) == 0;
}

} // namespace

TEST(FichierIllisible, CauseEtRetourSelonLeFichier)
{
    struct Cas
    {
        const char *nom;
        // Makes the data file aFichier (aAutre: another file of hers beside it); false when it
        // cannot be done here.
        std::function<bool(const QString &aFichier, const QString &aAutre)> prepare;
        TCauseIllisible cause;
        bool retablissable;
        int modeApres;      // of the data file once the way back is taken
        int modeAutreApres; // of the other file then (-1: none)
    };
    const Cas cas[] = {
        {"hers, mode 000", [](const QString &f, const QString &) { return changeMode(f, 0); },
         TCauseIllisible::lectureRefusee, true, 0600, -1},
        {"hers, write only", [](const QString &f, const QString &) { return changeMode(f, 0200); },
         TCauseIllisible::lectureRefusee, true, 0600, -1},
        {"hers, others may read, not she", [](const QString &f, const QString &) { return changeMode(f, 0044); },
         TCauseIllisible::lectureRefusee, true, 0644, -1},
        {"hers, readable, damaged", [](const QString &f, const QString &) { return changeMode(f, 0644); },
         TCauseIllisible::endommage, false, 0644, -1},
        {"hers, empty",
         [](const QString &f, const QString &) {
             ecrireOctets(f, QByteArray());
             return true;
         },
         TCauseIllisible::vide, false, 0600, -1},
        {"a link to another file of hers, mode 000",
         [](const QString &f, const QString &a) {
             ecrireOctets(a, "annee");
             return changeMode(a, 0) && QFile::remove(f) && QFile::link(a, f);
         },
         TCauseIllisible::lectureRefusee, false, 0777, 0},
        {"another account's, mode 000",
         [](const QString &f, const QString &) { return changeMode(f, 0) && donneAUnAutreUtilisateur(f); },
         TCauseIllisible::lectureRefusee, false, 0, -1},
    };
    for (const Cas &c : cas)
        essaieLigne(c.nom, [&] {
            const DossierTemporaire dossier;
            const QString fichier = dossier.chemin(QStringLiteral("NE_SURTOUT_PAS_EFFACER.hrxdonnees"));
            const QString autre = dossier.chemin(QStringLiteral("autre.hrxdonnees"));
            ecrireOctets(fichier, "annee");
            ASSERT_TRUE(changeMode(fichier, 0600));
            if (!c.prepare(fichier, autre))
                return preparationRefusee(c.nom);
            // As root, modes stop nothing: read as any user would.
            const ModesRespectes modes;
            EXPECT_EQ(thrx::causeFichierIllisible(fichier), c.cause);
            EXPECT_EQ(thrx::lectureRetablissable(fichier), c.retablissable);
            // The way back asked all the same (the file may have changed since it was offered).
            const QString raison = thrx::retablisLecture(fichier);
            EXPECT_EQ(raison.isEmpty(), c.retablissable || c.cause != TCauseIllisible::lectureRefusee)
                << raison.toStdString();
            EXPECT_EQ(modeDe(fichier), c.modeApres);
            EXPECT_EQ(modeDe(autre), c.modeAutreApres) << "nothing changed through a link";
        });
}
