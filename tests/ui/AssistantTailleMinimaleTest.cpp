// The set-up wizard in the main window, from its least size to a laptop's screen: in each
// state of both wizards, and on the information panel that follows, every line of the panel
// (its title, each step's button, the validation, the help, the restart image) can be
// scrolled into view inside the window; on a screen large enough the panel shows whole, as
// wide as it asks and without a scroll bar.
#include "src/classes/readWrite/AssistantDemarrage.h"
#include "src/forms/Panneau02IdentiteEtablissement.h"
#include "src/forms/Panneau03AssistantDemarrage.h"
#include "src/forms/Panneau04ApresAssistantDemarrage.h"
#include "tests/support/AssistantFactice.h"
#include "tests/support/Captures.h"
#include "tests/support/EssaiFenetrePrincipale.h"
#include "tests/support/TailleMinimale.h"

#include "zk/src/gui/THtPanel.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>

#include <gtest/gtest.h>

using namespace testsupport;
using thrx::TFormPrincipale;

namespace {

class AssistantTailleMinimale : public EssaiTailleMinimale
{
protected:
    void sauveProgramme(const TProgrammeFactice &aProgramme)
    {
        QDir().mkpath(dossierDonnees());
        // This year in place of the one before.
        QFile::remove(fichierDonnees());
        aProgramme.donnees->sauve(fichierDonnees(), thrx::DECALAGE_FICHIER_DONNEES, thrx::TActionQuitterProgramme::sans,
                                  thrx::TActionSauverDonnees::sans, thrx::TFichierBinaireActions::sans,
                                  thrx::DECALAGE_FICHIER_ACTIONS, thrx::TEmplacementsFichiers(dossierDonnees()));
    }
    static void taille(TFormPrincipale &aFenetre, QSize aTaille) { donneTaille(aFenetre, aTaille); }
    // At the window's least size, a laptop's screen and sizes drawn between them (a fixed
    // seed: the same sizes at each run), everything can be reached; on the laptop's screen
    // the panel shows whole, aLargeur wide.
    static void aChaqueTaille(TFormPrincipale &aFenetre, zk::THtPanel &aPanneau, int aLargeur)
    {
        EXPECT_EQ(aFenetre.minimumSize(), QSize(600, 400));
        for (const QSize t : taillesDeLaFenetre(aFenetre, 600400))
            essaieLigne(::testing::Message() << t.width() << " x " << t.height(), [&] {
                taille(aFenetre, t);
                ASSERT_TRUE(aPanneau.isVisible());
                chaqueLigneSeLaisseAtteindre(aFenetre, aPanneau);
                if (t == QSize(1366, 768))
                    htmlMontreEntier(aPanneau, aLargeur);
            });
    }
    // The window at its least size, the panel scrolled to its top, then to its bottom.
    static void enregistreEnHautEtEnBas(TFormPrincipale &aFenetre, zk::THtPanel &aPanneau, const QString &aNom)
    {
        taille(aFenetre, aFenetre.minimumSize());
        enregistre(aFenetre, aNom + QStringLiteral(".png"));
        aPanneau.verticalScrollBar()->setValue(aPanneau.verticalScrollBar()->maximum());
        enregistre(aFenetre, aNom + QStringLiteral("_en_bas.png"));
        aPanneau.verticalScrollBar()->setValue(0);
    }
    void fermer(std::unique_ptr<TFormPrincipale> &aFenetre)
    {
        FReponse = true;
        aFenetre->close();
        aFenetre.reset();
    }
};

} // namespace

// Both wizards, in each state from no step done to the six, at every size: everything can be
// reached; at a laptop's size nothing scrolls.
TEST_F(AssistantTailleMinimale, ChaqueEtapeSeLaisseAtteindre)
{
    for (const bool nouvelleAnnee : {false, true})
        essaieLigne(nouvelleAnnee ? "nouvelle année" : "démarrage", [&] {
            sauveProgramme(TProgrammeFactice(nouvelleAnnee));
            auto f = montre();
            thrx::TPanelAssistantDemarrage *panneau =
                nouvelleAnnee ? f->panneauCreationAnneeScolaire() : f->panneauAssistantDemarrage();
            ASSERT_NE(panneau, nullptr);
            for (int etapes = 0; etapes <= thrx::TAssistantDemarrage::NOMBRE_ETAPES; ++etapes) {
                SCOPED_TRACE(::testing::Message() << etapes << " étape(s) validée(s)");
                valideEtapes(*panneau->assistantCourant(), etapes);
                panneau->miseAJourHTML();
                aChaqueTaille(*f, *panneau, thrx::TPanelAssistantDemarrage::LARGEUR);
                if (etapes == 1 || etapes == thrx::TAssistantDemarrage::NOMBRE_ETAPES)
                    enregistreEnHautEtEnBas(
                        *f, *panneau,
                        QStringLiteral("assistant_%1_%2_etapes_600x400")
                            .arg(nouvelleAnnee ? QStringLiteral("nouvelle_annee") : QStringLiteral("demarrage"),
                                 QString::number(etapes)));
            }
            fermer(f);
        });
}

// The information panel that follows the wizard: its text and its button.
TEST_F(AssistantTailleMinimale, PanneauApresLAssistant)
{
    {
        TProgrammeFactice programme;
        valideEtapes(*programme.donnees->assistantDemarrage(), thrx::TAssistantDemarrage::NOMBRE_ETAPES);
        ASSERT_TRUE(programme.donnees->appliqueAssistantDemarrage());
        sauveProgramme(programme);
    }
    auto f = montre();
    thrx::TPanelApresAssistantDemarrage *panneau = f->panneauApresAssistant();
    ASSERT_NE(panneau, nullptr);
    aChaqueTaille(*f, *panneau, thrx::TPanelApresAssistantDemarrage::LARGEUR);
    enregistreEnHautEtEnBas(*f, *panneau, QStringLiteral("apres_assistant_600x400"));
    fermer(f);
}

// The school's identity form that comes before the wizard, at every size: each field and its
// button can be scrolled into view inside the window; at a laptop's size it shows whole, as
// wide as it asks, and nothing scrolls.
TEST_F(AssistantTailleMinimale, FormulaireDeLEtablissement)
{
    auto f = montre();
    thrx::TPanelIdentiteEtablissement *panneau = f->panneauIdentite();
    ASSERT_NE(panneau, nullptr);
    auto *zone = panneau->findChild<QScrollArea *>(QStringLiteral("zoneDefilante"));
    ASSERT_NE(zone, nullptr);
    for (const QSize t : taillesDeLaFenetre(*f, 640)) {
        SCOPED_TRACE(::testing::Message() << t.width() << " x " << t.height());
        taille(*f, t);
        EXPECT_TRUE(zoneAffichage(*f).contains(dansLaFenetre(*f, *panneau)));
        for (QWidget *champ : std::initializer_list<QWidget *>{panneau->cbbAcademie(), panneau->edtDepartement(),
                                                               panneau->spnCodeDepartement(), panneau->edtNom(),
                                                               panneau->edtEmail(), panneau->btnValider()})
            champSeLaisseAtteindre(*f, *champ);
        if (t == QSize(1366, 768)) {
            EXPECT_EQ(panneau->width(), thrx::TPanelIdentiteEtablissement::LARGEUR);
            EXPECT_FALSE(zone->verticalScrollBar()->isVisible());
        }
    }
    taille(*f, f->minimumSize());
    enregistre(*f, QStringLiteral("identite_etablissement_taille_minimale.png"));
}
