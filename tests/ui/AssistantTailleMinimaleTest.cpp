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

#include "zk/src/gui/THtPanel.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <random>

using namespace testsupport;
using thrx::TFormPrincipale;

namespace {

// One line of the panel's text, in the coordinates of its whole content.
struct TLigne
{
    QRect rect;
    QString texte;
};

std::vector<TLigne> lignes(const zk::THtPanel &aPanneau)
{
    const QPoint defilement(aPanneau.horizontalScrollBar()->value(), aPanneau.verticalScrollBar()->value());
    std::vector<TLigne> l;
    for (QTextBlock b = aPanneau.document()->firstBlock(); b.isValid(); b = b.next())
        for (int i = 0; b.layout() != nullptr && i < b.layout()->lineCount(); ++i) {
            const QTextLine ligne = b.layout()->lineAt(i);
            if (ligne.textLength() == 0)
                continue;
            QTextCursor debut(b);
            debut.setPosition(b.position() + ligne.textStart());
            QTextCursor fin(b);
            fin.setPosition(b.position() + ligne.textStart() + ligne.textLength());
            const QRect r = aPanneau.cursorRect(debut).united(aPanneau.cursorRect(fin)).translated(defilement);
            l.push_back({r, b.text().mid(ligne.textStart(), ligne.textLength())});
        }
    return l;
}

// Scrolls the panel as little as it takes to show aRect (content coordinates), as a user
// would with its scroll bars.
void montre(zk::THtPanel &aPanneau, const QRect &aRect)
{
    const QSize vue = aPanneau.viewport()->size();
    for (auto [barre, debut, longueur, place] :
         {std::tuple{aPanneau.horizontalScrollBar(), aRect.left(), aRect.width(), vue.width()},
          std::tuple{aPanneau.verticalScrollBar(), aRect.top(), aRect.height(), vue.height()}}) {
        if (debut < barre->value())
            barre->setValue(debut);
        else if (debut + longueur > barre->value() + place)
            barre->setValue(debut + longueur - place);
    }
}

// Every line of the panel brought into view lies inside its viewport and inside the
// window's display area.
void toutSeLaisseAtteindre(TFormPrincipale &aFenetre, zk::THtPanel &aPanneau)
{
    const QRect zone(aFenetre.pnlAffichage()->mapTo(&aFenetre, QPoint(0, 0)), aFenetre.pnlAffichage()->size());
    ASSERT_TRUE(aFenetre.rect().contains(zone));
    const std::vector<TLigne> l = lignes(aPanneau);
    ASSERT_GT(l.size(), 5u);
    for (const TLigne &ligne : l) {
        montre(aPanneau, ligne.rect);
        const QPoint defilement(aPanneau.horizontalScrollBar()->value(), aPanneau.verticalScrollBar()->value());
        const QRect dansLaVue = ligne.rect.translated(-defilement);
        const QRect dansLaFenetre(aPanneau.viewport()->mapTo(&aFenetre, dansLaVue.topLeft()), dansLaVue.size());
        EXPECT_TRUE(aPanneau.viewport()->rect().contains(dansLaVue)) << ligne.texte.toStdString() << " hors de la vue";
        EXPECT_TRUE(zone.contains(dansLaFenetre)) << ligne.texte.toStdString() << " hors de la fenêtre";
    }
    aPanneau.horizontalScrollBar()->setValue(0);
    aPanneau.verticalScrollBar()->setValue(0);
}

// At its full size the panel is as wide as it asks and as high as its text: nothing scrolls.
void montreEntier(zk::THtPanel &aPanneau, int aLargeur)
{
    EXPECT_EQ(aPanneau.width(), aLargeur);
    EXPECT_FALSE(aPanneau.verticalScrollBar()->isVisible());
    EXPECT_FALSE(aPanneau.horizontalScrollBar()->isVisible());
    EXPECT_GE(aPanneau.viewport()->height(), std::ceil(aPanneau.document()->size().height()));
}

class AssistantTailleMinimale : public EssaiFenetrePrincipale
{
protected:
    void sauveProgramme(const TProgrammeFactice &aProgramme)
    {
        QDir().mkpath(dossierDonnees());
        aProgramme.donnees->sauve(fichierDonnees(), thrx::DECALAGE_FICHIER_DONNEES, thrx::TActionQuitterProgramme::sans,
                                  thrx::TActionSauverDonnees::sans, thrx::TFichierBinaireActions::sans,
                                  thrx::DECALAGE_FICHIER_ACTIONS, thrx::TEmplacementsFichiers(dossierDonnees()));
    }
    std::unique_ptr<TFormPrincipale> montre()
    {
        auto f = lance();
        f->setWindowState(Qt::WindowNoState);
        f->show();
        return f;
    }
    static void taille(TFormPrincipale &aFenetre, QSize aTaille)
    {
        aFenetre.resize(aTaille);
        QApplication::processEvents();
        ASSERT_EQ(aFenetre.size(), aTaille);
    }
    // At the window's least size, a laptop's screen and sizes drawn between them (a fixed
    // seed: the same sizes at each run), everything can be reached; on the laptop's screen
    // the panel shows whole, aLargeur wide.
    static void aChaqueTaille(TFormPrincipale &aFenetre, zk::THtPanel &aPanneau, int aLargeur)
    {
        const QSize minimum = aFenetre.minimumSize();
        EXPECT_EQ(minimum, QSize(600, 400));
        std::vector<QSize> tailles = {minimum, {1366, 768}};
        std::mt19937 aleatoire(600400);
        std::uniform_int_distribution<int> largeur(minimum.width(), 1366), hauteur(minimum.height(), 768);
        for (int i = 0; i < 6; ++i)
            tailles.emplace_back(largeur(aleatoire), hauteur(aleatoire));
        for (const QSize t : tailles)
            essaieLigne(::testing::Message() << t.width() << " x " << t.height(), [&] {
                taille(aFenetre, t);
                ASSERT_TRUE(aPanneau.isVisible());
                toutSeLaisseAtteindre(aFenetre, aPanneau);
                if (t == QSize(1366, 768))
                    montreEntier(aPanneau, aLargeur);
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
    std::vector<QSize> tailles = {f->minimumSize(), {1366, 768}};
    std::mt19937 aleatoire(640);
    std::uniform_int_distribution<int> largeur(600, 1366), hauteur(400, 768);
    for (int i = 0; i < 6; ++i)
        tailles.emplace_back(largeur(aleatoire), hauteur(aleatoire));
    // Back to the least size once it has been wider: nothing keeps the width it had.
    tailles.push_back(f->minimumSize());
    for (const QSize t : tailles) {
        SCOPED_TRACE(::testing::Message() << t.width() << " x " << t.height());
        taille(*f, t);
        const QRect affichage(f->pnlAffichage()->mapTo(f.get(), QPoint(0, 0)), f->pnlAffichage()->size());
        EXPECT_TRUE(affichage.contains(QRect(panneau->mapTo(f.get(), QPoint(0, 0)), panneau->size())));
        for (QWidget *champ : std::initializer_list<QWidget *>{panneau->cbbAcademie(), panneau->edtDepartement(),
                                                               panneau->spnCodeDepartement(), panneau->edtNom(),
                                                               panneau->edtEmail(), panneau->btnValider()}) {
            zone->ensureWidgetVisible(champ, 0, 0);
            QApplication::processEvents();
            const QRect r(champ->mapTo(f.get(), QPoint(0, 0)), champ->size());
            const QRect vue(zone->viewport()->mapTo(f.get(), QPoint(0, 0)), zone->viewport()->size());
            EXPECT_TRUE(vue.contains(r) && affichage.contains(r) && f->rect().contains(r))
                << champ->objectName().toStdString() << " hors de la vue";
        }
        if (t == QSize(1366, 768)) {
            EXPECT_EQ(panneau->width(), thrx::TPanelIdentiteEtablissement::LARGEUR);
            EXPECT_FALSE(zone->verticalScrollBar()->isVisible());
        }
    }
    taille(*f, f->minimumSize());
    enregistre(*f, QStringLiteral("identite_etablissement_taille_minimale.png"));
}
