// Screenshots of the main window on the large fixture year: its four tabs, the board
// creation, the start-up error panel and the first run's identity panel.
#include "tests/support/Captures.h"
#include "tests/support/FenetrePrincipaleFactice.h"
#include "tests/support/InterfaceTest.h"
#include "tests/support/TestSupport.h"

#include <QFile>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace testsupport;

namespace {

std::unique_ptr<thrx::TFormPrincipale> fenetreSur(const DossierTemporaire &aDossier, const QByteArray &aFichier)
{
    const QString dossier = aDossier.racine() + QStringLiteral("/donnees");
    QDir().mkpath(dossier);
    if (!aFichier.isNull())
        ecrireOctets(dossier + QStringLiteral("/NE_SURTOUT_PAS_EFFACER.hrxdonnees"), aFichier);
    auto f = lanceFenetrePrincipale(argumentsProgramme(dossier));
    f->setConfirmation([](const QString &) { return true; });
    f->setGeometry(0, 0, 1600, 900);
    return f;
}

} // namespace

TEST(CapturesFenetrePrincipale, OngletsSurLAnneeFactice)
{
    initialiseApparenceProgramme();
    DossierTemporaire dossier;
    auto f = fenetreSur(dossier, fichierDonneesFactice());
    f->show();
    const char *noms[] = {"fenetre_principale_planning_hebdomadaire.png", "fenetre_principale_semainier.png",
                          "fenetre_principale_tableau_de_bord_aed.png",
                          "fenetre_principale_tableau_de_bord_postes.png"};
    for (int i = 0; i < thrx::NOMBRE_ONGLETS; ++i) {
        f->onglets()->setCurrentIndex(i);
        QApplication::processEvents();
        enregistre(*f, QString::fromLatin1(noms[i]));
    }
}

TEST(CapturesFenetrePrincipale, CreationDuSemainier)
{
    initialiseApparenceProgramme();
    DossierTemporaire dossier;
    auto f = fenetreSur(dossier, fichierDonneesFactice(false));
    f->show();
    f->onglets()->setCurrentIndex(thrx::indiceOnglet(thrx::TOnglet::semainier));
    QApplication::processEvents();
    enregistre(*f, QStringLiteral("fenetre_principale_creation_semainier.png"));
}

// Each capture shows what it is named after: the panel and why, the way back only for a file
// that only lacks her read permission, the identity form on a first run.
TEST(CapturesFenetrePrincipale, ErreurDeDemarrageEtPremierDemarrage)
{
    initialiseApparenceProgramme();
    // The start-up panel's text, non-breaking spaces as spaces.
    const auto texteDuPanneau = [](thrx::TFormPrincipale &f) {
        QString texte = f.panneauErreurDemarrage()->toPlainText();
        return texte.replace(QChar(0x00A0), QLatin1Char(' '));
    };
    {
        DossierTemporaire dossier;
        QByteArray abime = fichierDonneesFactice();
        abime.truncate(1000);
        auto f = fenetreSur(dossier, abime);
        f->setGeometry(0, 0, 1200, 700);
        ASSERT_NE(f->panneauErreurDemarrage(), nullptr);
        EXPECT_TRUE(texteDuPanneau(*f).contains(
            QStringLiteral("Votre fichier de données est illisible : son contenu est endommagé.")))
            << texteDuPanneau(*f).toStdString();
        EXPECT_FALSE(contientLien(*f->panneauErreurDemarrage(), QStringLiteral("hrx:RetablirLectureFichierDeDonnees")));
        enregistre(*f, QStringLiteral("fenetre_principale_erreur_demarrage.png"));
    }
    {
        // A file of hers whose read permission was taken away: why, and the way back.
        DossierTemporaire dossier;
        const QString donnees = dossier.racine() + QStringLiteral("/donnees");
        const QString fichier = donnees + QStringLiteral("/NE_SURTOUT_PAS_EFFACER.hrxdonnees");
        QDir().mkpath(donnees);
        ecrireOctets(fichier, fichierDonneesFactice());
        ASSERT_EQ(::chmod(QFile::encodeName(fichier).constData(), 0), 0);
        const ModesRespectes modes;
        auto f = fenetreSur(dossier, QByteArray());
        f->setGeometry(0, 0, 1200, 700);
        ASSERT_NE(f->panneauErreurDemarrage(), nullptr);
        EXPECT_TRUE(texteDuPanneau(*f).contains(
            QStringLiteral("Votre fichier de données est illisible : vous n'avez pas l'autorisation de le lire.")))
            << texteDuPanneau(*f).toStdString();
        EXPECT_TRUE(contientLien(*f->panneauErreurDemarrage(), QStringLiteral("hrx:RetablirLectureFichierDeDonnees")));
        enregistre(*f, QStringLiteral("fenetre_principale_fichier_sans_lecture.png"));
    }
    DossierTemporaire dossier;
    auto f = fenetreSur(dossier, QByteArray());
    f->setGeometry(0, 0, 1200, 700);
    EXPECT_EQ(f->panneauErreurDemarrage(), nullptr);
    ASSERT_NE(f->panneauIdentite(), nullptr);
    enregistre(*f, QStringLiteral("fenetre_principale_premier_demarrage.png"));
}
