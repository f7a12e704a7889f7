// The main window's panels shown in place of its tabs, other than the set-up wizard's
// (AssistantTailleMinimaleTest): the board's creation panel, the viewer's panel without a
// school year, the start-up error panel, the panel of a data file that is a link to nothing and
// the progress panel. From the window's least size
// to a laptop's screen, each of their buttons and fields, and each line of their text, can
// be brought into view inside the window; at a laptop's size they show whole, nothing
// scrolls.
#include "src/forms/Frame03CreerSemainier.h"
#include "src/forms/Frame13Progression.h"
#include "src/forms/Panneau01ErreurDemarrage.h"
#include "src/forms/Panneau05ConsultationSansAnneeScolaire.h"
#include "src/forms/Panneau06FichierDonneesIntrouvable.h"
#include "src/forms/Panneau07LienDonneesAutreCompte.h"
#include "tests/support/Captures.h"
#include "tests/support/EssaiFenetrePrincipale.h"
#include "tests/support/TailleMinimale.h"

#include "zk/src/gui/ChampDate.h"
#include "zk/src/gui/THtPanel.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

using namespace testsupport;
using thrx::TFormPrincipale;

namespace {

class PanneauxTailleMinimale : public EssaiTailleMinimale
{
protected:
    void ecritFichier(const QByteArray &aOctets)
    {
        QDir().mkpath(dossierDonnees());
        ecrireOctets(fichierDonnees(), aOctets);
    }
    // An HTML panel of the window at each size: every line reached, whole at a laptop's size.
    static void panneauHtmlAChaqueTaille(TFormPrincipale &aFenetre, zk::THtPanel &aPanneau, int aLargeur,
                                         const QString &aCapture)
    {
        for (const QSize t : taillesDeLaFenetre(aFenetre, 5150))
            essaieLigne(::testing::Message() << t.width() << " x " << t.height(), [&] {
                donneTaille(aFenetre, t);
                ASSERT_TRUE(aPanneau.isVisible());
                EXPECT_TRUE(zoneAffichage(aFenetre).contains(dansLaFenetre(aFenetre, aPanneau)));
                chaqueLigneSeLaisseAtteindre(aFenetre, aPanneau);
                if (t == QSize(1366, 768))
                    htmlMontreEntier(aPanneau, aLargeur);
            });
        enregistre(aFenetre, aCapture);
    }
};

} // namespace

// The board's creation panel, shown on tab 2 while the year has no board: its list, its two
// dates (their text and calendar button) and « Créer votre semainier de travail » can each be
// scrolled into view inside the window; its text keeps inside the window's width.
TEST_F(PanneauxTailleMinimale, CreationDuSemainier)
{
    ecritFichier(fichierDonneesFactice(false));
    auto f = montre();
    QTest::keyClick(f.get(), Qt::Key_2);
    thrx::TFrameCreerSemainier *panneau = f->panneauCreerSemainier();
    ASSERT_NE(panneau, nullptr);
    ASSERT_TRUE(panneau->isVisible());
    auto *description = panneau->findChild<zk::THtPanel *>(QStringLiteral("pnlDescription"));
    ASSERT_NE(description, nullptr);
    for (const QSize t : taillesDeLaFenetre(*f, 3030)) {
        SCOPED_TRACE(::testing::Message() << t.width() << " x " << t.height());
        donneTaille(*f, t);
        EXPECT_TRUE(zoneAffichage(*f).contains(dansLaFenetre(*f, *panneau)));
        const std::vector<QWidget *> champs = champsDe(*panneau);
        for (QWidget *champ : {static_cast<QWidget *>(panneau->cbbPlannings()),
                               static_cast<QWidget *>(panneau->dateDebutImportation()->ligne()),
                               static_cast<QWidget *>(panneau->dateFinImportation()->ligne()),
                               static_cast<QWidget *>(panneau->btnCreer())})
            EXPECT_NE(std::find(champs.begin(), champs.end(), champ), champs.end()) << champ->objectName().toStdString();
        // The list, each date's text and calendar button, the button.
        EXPECT_EQ(champs.size(), 6u);
        for (QWidget *champ : champs)
            champSeLaisseAtteindre(*f, *champ);
        // The text wraps to the width it has, whole in its height: no line runs past the
        // window's sides, none is hidden in the text's own scrolling.
        const QRect texte = dansLaFenetre(*f, *description);
        const QRect affichage = zoneAffichage(*f);
        EXPECT_TRUE(texte.left() >= affichage.left() && texte.right() <= affichage.right())
            << "texte plus large que la fenêtre";
        EXPECT_FALSE(description->horizontalScrollBar()->isVisible());
        EXPECT_GE(description->viewport()->height(), std::ceil(description->document()->size().height()));
        if (t == QSize(1366, 768)) {
            EXPECT_EQ(panneau->width(), thrx::TFrameCreerSemainier::LARGEUR);
            for (const QScrollBar *barre : panneau->findChildren<QScrollBar *>())
                EXPECT_FALSE(barre->isVisible()) << "barre de défilement à 1366 x 768";
        }
    }
    auto *zone = panneau->findChild<QScrollArea *>();
    ASSERT_NE(zone, nullptr);
    donneTaille(*f, f->minimumSize());
    zone->verticalScrollBar()->setValue(0);
    enregistre(*f, QStringLiteral("creation_semainier_600x400.png"));
    zone->verticalScrollBar()->setValue(zone->verticalScrollBar()->maximum());
    enregistre(*f, QStringLiteral("creation_semainier_600x400_en_bas.png"));
    donneTaille(*f, QSize(1366, 768));
    enregistre(*f, QStringLiteral("creation_semainier_1366x768.png"));
}

// The viewer's panel when the data file has no school year yet (a first run holds the file).
TEST_F(PanneauxTailleMinimale, ConsultationSansAnneeScolaire)
{
    auto premier = montre();
    ASSERT_NE(premier->panneauIdentite(), nullptr);
    auto v = montre();
    ASSERT_TRUE(v->visionneuse());
    thrx::TPanelConsultationSansAnneeScolaire *panneau = v->panneauConsultationSansAnnee();
    ASSERT_NE(panneau, nullptr);
    panneauHtmlAChaqueTaille(*v, *panneau, thrx::TPanelConsultationSansAnneeScolaire::LARGEUR,
                             QStringLiteral("consultation_sans_annee_600x400.png"));
}

// The start-up error panel of a data file cut in half.
TEST_F(PanneauxTailleMinimale, ErreurDeDemarrage)
{
    QByteArray abime = fichierDonneesFactice();
    abime.truncate(abime.size() / 2);
    ecritFichier(abime);
    auto f = montre();
    thrx::TPanelErreurDemarrage *panneau = f->panneauErreurDemarrage();
    ASSERT_NE(panneau, nullptr);
    panneauHtmlAChaqueTaille(*f, *panneau, thrx::TPanelErreurDemarrage::LARGEUR,
                             QStringLiteral("erreur_demarrage_600x400.png"));
}

// The panel of a data file that is a link to a file not there, its path long enough to wrap.
TEST_F(PanneauxTailleMinimale, FichierDeDonneesIntrouvable)
{
    QDir().mkpath(dossierDonnees());
    ASSERT_TRUE(QFile::link(FDossier.racine() + QStringLiteral("/partage_du_college_non_monte/annee_scolaire_2027_2028/"
                                                              "NE_SURTOUT_PAS_EFFACER.hrxdonnees"),
                            fichierDonnees()));
    auto f = montre();
    thrx::TPanelFichierDonneesIntrouvable *panneau = f->panneauFichierIntrouvable();
    ASSERT_NE(panneau, nullptr);
    panneauHtmlAChaqueTaille(*f, *panneau, thrx::TPanelFichierDonneesIntrouvable::LARGEUR,
                             QStringLiteral("fichier_introuvable_600x400.png"));
}

// The panel of a colleague's link at the data file's name, its target's path long enough to wrap.
TEST_F(PanneauxTailleMinimale, LienDeDonneesDUnAutreCompte)
{
    QDir().mkpath(dossierDonnees());
    ASSERT_TRUE(QFile::link(FDossier.racine() + QStringLiteral("/dossier_personnel_de_la_conseillere/notes_des_eleves_"
                                                               "de_troisieme_2027_2028.txt"),
                            fichierDonnees()));
    if (!donneAUnCollegue(fichierDonnees()))
        GTEST_SKIP() << RAISON_SANS_AUTRE_COMPTE;
    auto f = montre();
    thrx::TPanelLienDonneesAutreCompte *panneau = f->panneauLienAutreCompte();
    ASSERT_NE(panneau, nullptr);
    panneauHtmlAChaqueTaille(*f, *panneau, thrx::TPanelLienDonneesAutreCompte::LARGEUR,
                             QStringLiteral("lien_donnees_autre_compte_600x400.png"));
}

// The progress panel while the board is made: its message and its bar inside the window.
TEST_F(PanneauxTailleMinimale, Progression)
{
    ecritFichier(fichierDonneesFactice(false));
    auto f = montre();
    f->I_initialiseProgression(10, QStringLiteral("Création du semainier de travail en cours, veuillez patienter ..."));
    thrx::TFrameProgression *panneau = f->panneauProgression();
    ASSERT_NE(panneau, nullptr);
    for (const QSize t : taillesDeLaFenetre(*f, 1313))
        essaieLigne(::testing::Message() << t.width() << " x " << t.height(), [&] {
            donneTaille(*f, t);
            for (QWidget *w : {static_cast<QWidget *>(panneau), panneau->findChild<QWidget *>(QStringLiteral("lblMessage")),
                               panneau->findChild<QWidget *>(QStringLiteral("progression"))}) {
                ASSERT_NE(w, nullptr);
                ASSERT_TRUE(w->isVisible()) << w->objectName().toStdString();
                const QRect r = dansLaFenetre(*f, *w);
                EXPECT_TRUE(zoneAffichage(*f).contains(r)) << w->objectName().toStdString() << " en " << r.x() << "," << r.y()
                                                           << " " << r.width() << " x " << r.height();
            }
        });
    enregistre(*f, QStringLiteral("progression_600x400.png"));
    f->I_termineProgression();
}
