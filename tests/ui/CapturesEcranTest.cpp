// Screenshots of the dialog kit, the message boxes, the task dialogs, an HTML panel, the
// button bar and the program's screens, written to "captures" beside the test program so
// that anyone can look at them.
#include "src/forms/Ecran05ChoisirAnneeScolaire.h"
#include "src/forms/Ecran06PlagesHorairesQuotidiennes.h"
#include "src/forms/Ecran07ParametresMetier.h"
#include "src/forms/IconesTheme.h"
#include "src/forms/Panneau03AssistantDemarrage.h"
#include "src/forms/Panneau04ApresAssistantDemarrage.h"
#include "tests/support/AssistantFactice.h"
#include "tests/support/InterfaceTest.h"
#include "zk/src/gui/BarreOutils.h"
#include "zk/src/gui/RoutinesGUI.h"
#include "zk/src/gui/TFormHelper.h"
#include "zk/src/gui/TGlyphes.h"
#include "zk/src/gui/THtPanel.h"
#include "zk/src/gui/THtPanelBuilder.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QSpinBox>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace zk;

namespace {

QString dossierCaptures()
{
    const QString d = QCoreApplication::applicationDirPath() + QStringLiteral("/captures");
    QDir().mkpath(d);
    return d;
}

void enregistre(QWidget &w, const QString &nom)
{
    // Away from the pointer, so that no button is drawn hovered.
    w.move(100, 100);
    w.show();
    QApplication::processEvents();
    const QPixmap p = w.grab();
    ASSERT_FALSE(p.isNull());
    QPixmap image = p;
    if (w.isWindow() && !w.windowTitle().isEmpty()) {
        // The offscreen platform draws no frame: add a title bar so the window's title shows.
        constexpr int hauteurTitre = 26;
        image = QPixmap(p.width(), p.height() + hauteurTitre);
        image.fill(QColor(0xDD, 0xDD, 0xDD));
        QPainter peintre(&image);
        peintre.drawText(QRect(8, 0, p.width() - 16, hauteurTitre), Qt::AlignVCenter | Qt::AlignLeft, w.windowTitle());
        peintre.drawPixmap(0, hauteurTitre, p);
    }
    ASSERT_TRUE(image.save(dossierCaptures() + '/' + nom)) << nom.toStdString();
}

std::vector<QIcon> glyphes()
{
    std::vector<QIcon> l;
    for (int i = 0; i < NOMBRE_GLYPHES_LIBRAIRIE; ++i)
        l.push_back(glypheLibrairie(i));
    return l;
}

// The absence dialog with its bottom panel, at the size given.
void remplitDialogueAbsence(QDialog &form, QSize taille)
{
    form.resize(taille);
    auto *helper =
        new TFormHelper(&form, QStringLiteral("Ajouter une absence"), QStringLiteral("https://aide.example.fr"));
    auto *grille = new QFormLayout(helper->panneauPrincipal());
    grille->setContentsMargins(20, 20, 20, 20);
    grille->addRow(QStringLiteral("Nom de l'AED :"), new QLineEdit(QStringLiteral("Camille Martin")));
    auto *heures = new QComboBox;
    remplitComboHeures(heures, 8, 10);
    grille->addRow(QStringLiteral("Début :"), heures);
    auto *mois = new QComboBox;
    remplitComboMois(mois, 9, 0, 12);
    grille->addRow(QStringLiteral("Mois :"), mois);
    helper->desactiverBoutonValider = false;
    helper->configurerAffichage();
}

} // namespace

TEST(CapturesEcran, DialogueAvecPanneauDuBas)
{
    QDialog form;
    remplitDialogueAbsence(form, QSize(600, 260));
    enregistre(form, QStringLiteral("dialogue_panneau_bas.png"));
}

// A dialog drawn for a large screen, scaled down to fit an 800 x 600 one.
TEST(CapturesEcran, DialogueMisALEchelleDUnEcran800x600)
{
    QDialog form;
    remplitDialogueAbsence(form, QSize(620, 820));
    ASSERT_LT(retaille(&form, false, QSize(800, 600)), 100);
    enregistre(form, QStringLiteral("dialogue_ecran_800x600.png"));
}

TEST(CapturesEcran, MessagesEnFrancais)
{
    static const bool traductions = chargeTraductionsQt(*qApp);
    ASSERT_TRUE(traductions);
    auto confirmation = creeMessage(TTypeMessage::tmConfirmation,
                                    QStringLiteral("Supprimer l'absence de Camille Martin du lundi 14 septembre ?"));
    enregistre(*confirmation, QStringLiteral("message_confirmation.png"));
    auto erreur = creeMessage(TTypeMessage::tmErreur, QStringLiteral("Le fichier de données est endommagé."));
    enregistre(*erreur, QStringLiteral("message_erreur.png"));
}

TEST(CapturesEcran, DialogueDeTacheAvecCaseACocher)
{
    auto d = creeConfirmationAvecCaseACocher(
        QStringLiteral("Horaxis"), QStringLiteral("Recopier la semaine ?"),
        QStringLiteral("Les services de la semaine 38 seront recopiés sur la semaine 39. Les services déjà "
                       "placés sur la semaine 39 seront remplacés."),
        QStringLiteral("Ne plus afficher la prochaine fois"), nullptr, true);
    enregistre(*d, QStringLiteral("dialogue_tache.png"));
}

TEST(CapturesEcran, PanneauHtml)
{
    initialiseApparenceParDefaut();
    THtPanel panneau;
    panneau.resize(640, 420);
    panneau.setImages(glyphes());
    THtPanelParametres p;
    p.alerteDanger = true;
    p.alerteInfo = true;
    p.autoHeight = false;
    p.iconeInformationHint = QStringLiteral("Aide");
    p.iconeInformationCouleur = QStringLiteral("#2E86C1");
    QStringList html;
    html << THtPanelBuilder::INFORMATION(QStringLiteral("Planning de la semaine 38"), QString(), true) + THtml::br(2);
    html << THtPanelBuilder::ALERTE(
        QStringLiteral("Deux AED sont absents lundi : le poste « Grille » n'est pas couvert."), TAlertes::taDanger,
        TCoinsAlerte::arrondis);
    html << THtml::br();
    html << THtPanelBuilder::ALERTE(QStringLiteral("Les services peuvent encore être modifiés."), TAlertes::taInfo,
                                    TCoinsAlerte::carres);
    html << THtml::br() + THtPanelBuilder::ENCADRE_AVEC_HINT(
                              THtPanelBuilder::AVERTISSEMENT(QStringLiteral("Passez la souris ici")),
                              QStringLiteral("Une bulle d'aide"));
    html << THtPanelBuilder::DEBUT_DIV_CONTAINER_BOUTONS();
    html << THtPanelBuilder::ajouteBouton(
        panneau, QStringLiteral("btnValider"), glValider, QStringLiteral("Valider le planning"),
        QStringLiteral("Valider"), QStringLiteral("Valider"), [] {}, TConteneurBoutons::sans, false);
    html << THtPanelBuilder::ajouteBouton(
        panneau, QStringLiteral("btnAnnuler"), glAnnuler, QStringLiteral("Annuler les changements"), QString(),
        QStringLiteral("Annuler"), [] {}, TConteneurBoutons::sans, true);
    html << THtPanelBuilder::FIN_DIV();
    THtPanelBuilder::injecte(panneau, p, html);
    enregistre(panneau, QStringLiteral("panneau_html.png"));
}

TEST(CapturesEcran, BarreOutilsQuiDeborde)
{
    QWidget fenetre;
    fenetre.resize(200, 120);
    QPalette pal = fenetre.palette();
    pal.setColor(QPalette::Window, Qt::white);
    fenetre.setPalette(pal);
    fenetre.setAutoFillBackground(true);
    TBarreOutils barre(32, glyphes(), &fenetre);
    barre.ajouteBouton(glValider, QStringLiteral("Valider"), [] {});
    barre.ajouteBouton(glAnnuler, QStringLiteral("Annuler"), [] {});
    barre.ajouteSeparation();
    barre.ajouteBouton(glZoomIn, QStringLiteral("Zoomer plus"), [] {});
    barre.ajouteBouton(
        glZoomOut, QStringLiteral("Zoomer moins"), [] {}, TVisibilite::visible, TActivation::inactif);
    barre.ajouteBouton(glZoomReset, QStringLiteral("Zoomer à 100%"), [] {});
    barre.ajouteBoutonAuBout(glAide, QStringLiteral("Aide"), [] {});
    barre.replace();
    enregistre(fenetre, QStringLiteral("barre_outils.png"));
    ASSERT_GT(barre.prepareMenuDebordement(), 0);
    QMenu *menu = barre.menuDebordement();
    menu->adjustSize();
    enregistre(*menu, QStringLiteral("barre_outils_menu.png"));
    menu->hide();

    fenetre.resize(520, 120);
    enregistre(fenetre, QStringLiteral("barre_outils_large.png"));
}

namespace {

// The main window's display area, in which the full-window panels are centred.
class ZoneAffichage : public QWidget
{
public:
    ZoneAffichage()
    {
        resize(1100, 820);
        QPalette pal = palette();
        pal.setColor(QPalette::Window, QColor(0xF0, 0xF8, 0xFF));
        setPalette(pal);
        setAutoFillBackground(true);
    }
};

// The panels keep themselves centred in the area.
void enregistrePanneau(ZoneAffichage &aZone, const QString &aNom)
{
    aZone.show();
    QApplication::processEvents();
    enregistre(aZone, aNom);
}

} // namespace

TEST(CapturesEcran, AssistantDeDemarrage)
{
    testsupport::initialiseApparenceProgramme();
    for (const bool nouvelleAnnee : {false, true}) {
        testsupport::TProgrammeFactice programme(nouvelleAnnee);
        ZoneAffichage zone;
        thrx::TPanelAssistantDemarrage panneau(
            &zone, &zone, *programme.dispatcher, programme.donnees->actionsCollector(), *programme.donnees, nullptr, {},
            [] {}, nouvelleAnnee ? std::function<void()>([] {}) : nullptr);
        const QString mode = nouvelleAnnee ? QStringLiteral("nouvelle_annee") : QStringLiteral("demarrage");
        enregistrePanneau(zone, QStringLiteral("assistant_%1_debut.png").arg(mode));
        testsupport::valideEtapes(*panneau.assistantCourant(), 3);
        panneau.miseAJourHTML();
        enregistrePanneau(zone, QStringLiteral("assistant_%1_trois_etapes.png").arg(mode));
        testsupport::valideEtapes(*panneau.assistantCourant(), 6);
        panneau.miseAJourHTML();
        enregistrePanneau(zone, QStringLiteral("assistant_%1_termine.png").arg(mode));
    }
}

TEST(CapturesEcran, ApresAssistantDeDemarrage)
{
    testsupport::initialiseApparenceProgramme();
    ZoneAffichage zone;
    thrx::TPanelApresAssistantDemarrage panneau(
        &zone, &zone, [] {}, true);
    enregistrePanneau(zone, QStringLiteral("apres_assistant.png"));
}

TEST(CapturesEcran, EcransDesEtapes1a3)
{
    testsupport::initialiseApparenceProgramme();
    testsupport::TProgrammeFactice programme;
    thrx::TAssistantDemarrage &assistant = *programme.donnees->assistantDemarrage();
    const thrx::TTheme &theme = programme.donnees->theme();
    {
        thrx::TFormChoisirAnneeScolaire ecran05(nullptr, theme, assistant, nullptr, nullptr);
        enregistre(ecran05, QStringLiteral("ecran05_annee_scolaire.png"));
        const QStringList existantes = {QStringLiteral("2025/2026")};
        thrx::TFormChoisirAnneeScolaire barre(nullptr, theme, assistant, nullptr, &existantes);
        barre.findChild<QSpinBox *>(QStringLiteral("UpDownAnnee"))->setValue(2025);
        enregistre(barre, QStringLiteral("ecran05_annee_existante.png"));
    }
    testsupport::valideEtapes(assistant, 2);
    {
        thrx::TFormPlagesHoraires ecran06(nullptr, theme, programme.donnees->actionsCollector(), assistant, nullptr,
                                          nullptr);
        enregistre(ecran06, QStringLiteral("ecran06_plages_internat.png"));
    }
    {
        thrx::TFormParametresMetier ecran07(nullptr, theme, &assistant, nullptr, nullptr, false, nullptr);
        enregistre(ecran07, QStringLiteral("ecran07_parametres_metier.png"));
    }
}

// The report dialogs' frame with a real report in its preview, and the large preview.
#include "src/classes/parametres/ParametresApplicationBilanInternat.h"
#include "src/classes/parametres/ParametresApplicationRapportActivite.h"
#include "src/classes/readWrite/AnneeScolaire.h"
#include "src/classes/readWrite/Surveillant.h"
#include "src/exports/BilanInternat.h"
#include "src/exports/DialogueRapport.h"
#include "src/exports/RapportActivite.h"
#include "tests/support/AnneeScolaireFactice.h"
#include "zk/src/gui/FormPrevisualisationXLS.h"
#include "zk/src/gui/TRenduClasseur.h"

#include <QCheckBox>
#include <QPushButton>

TEST(CapturesEcran, DialoguesDesRapports)
{
    testsupport::initialiseApparenceProgramme();
    const auto annee = testsupport::anneeScolaireFactice(
        {.nombreAED = 12, .nombrePostes = 8, .nombrePlannings = 1, .avecEvenements = false});
    const std::vector<const thrx::TSurveillant *> aeds = thrx::aedActifsTries(annee->equipe());
    QStringList noms;
    for (const thrx::TSurveillant *a : aeds)
        noms << a->nomPrenom();
    QStringList libelles;
    for (int i = 0; i < thrx::THeaderFooterRapportActiviteAssistant::nombreLibelles(); ++i)
        libelles << thrx::THeaderFooterRapportActiviteAssistant::renvoieLibelle(i);

    thrx::TOptionsRapportActivite options;
    options.tableauSyntheseAuDebut = true;
    options.preciserHoraireTheorique = true;
    options.miseEnPage.ajusterSurUnePage = true;
    options.miseEnPage.entete = {aeds.front()->nomPrenom(), QString(), QStringLiteral("Rapport d'activité")};
    options.miseEnPage.pied = {QStringLiteral("Horaxis"), annee->chaine(), QString()};
    const auto rapport = [&] {
        auto c = std::make_unique<zk::TClasseur>(1);
        thrx::construitFeuilleRapportActivite(*c, 1, *annee, *aeds.front(), options);
        return c;
    };
    for (const auto format : {thrx::TFormatRapport::pdf, thrx::TFormatRapport::xlsx}) {
        const bool pdf = format == thrx::TFormatRapport::pdf;
        thrx::TDialogueRapport d(nullptr, format, thrx::TRapportParAED::oui, libelles, 10);
        d.setWindowTitle(pdf ? QStringLiteral("Créer le rapport d'activité des AED au format PDF")
                             : QStringLiteral("Créer le rapport d'activité des AED au format Excel"));
        d.btnValider()->setText(
            pdf ? QStringLiteral("Créer le fichier .pdf avec les rapports d'activité de tous les AED sélectionnés")
                : QStringLiteral("Créer le fichier .xlsx avec les rapports d'activité de tous les AED sélectionnés"));
        d.cbForcerToutSurUnePage()->setText(QStringLiteral(
            "Imposer la taille pour que chaque rapport d'activité tienne sur une seule page à l'impression"));
        d.cbForcerToutSurUnePage()->setChecked(true);
        d.cbForcerToutSurUnePage()->show();
        d.remplitListeAED(noms);
        d.resize(1280, 760);
        d.fixeApercu(rapport());
        enregistre(d, pdf ? QStringLiteral("ecran47_rapport_activite_pdf.png")
                          : QStringLiteral("ecran47_rapport_activite_xlsx.png"));
    }
    {
        QStringList libellesBilan;
        for (int i = 0; i < thrx::THeaderFooterBilanInternatAssistant::nombreLibelles(); ++i)
            libellesBilan << thrx::THeaderFooterBilanInternatAssistant::renvoieLibelle(i);
        thrx::TDialogueRapport d(nullptr, thrx::TFormatRapport::pdf, thrx::TRapportParAED::non, libellesBilan, 8);
        d.setWindowTitle(QStringLiteral("Créer le bilan de l'internat au format PDF"));
        d.btnValider()->setText(QStringLiteral("Créer le fichier .pdf"));
        d.resize(1100, 760);
        d.fixeApercu(thrx::construitBilanInternat(annee->organisationHebdomadaire(), annee->equipe(),
                                                  *annee->renvoiePlanningHebdomadaireActif(), {}));
        enregistre(d, QStringLiteral("ecran46_bilan_internat_pdf.png"));
    }
    {
        const auto c = rapport();
        const zk::TRenduClasseur rendu(*c);
        zk::TFormBoiteDeDialoguePreviewXLS grand(
            nullptr, rendu, QStringLiteral("Rapport d'activité de l'AED \"%1\"").arg(aeds.front()->nomPrenom()));
        grand.resize(1000, 760);
        enregistre(grand, QStringLiteral("ecran47_apercu_en_grand.png"));
    }
}

// Screen 15 on the fixture year: its two tabs.
#include "src/classes/parametres/ParametresApplicationDetailActiviteAED.h"
#include "src/classes/readWrite/Semainier.h"
#include "src/forms/Ecran15DetailActiviteSurveillant.h"

#include <QTabWidget>

TEST(CapturesEcran, Ecran15DetailActivite)
{
    testsupport::initialiseApparenceProgramme();
    const auto annee = testsupport::anneeScolaireFactice({.nombreAED = 6, .nombrePostes = 8, .nombrePlannings = 1});
    const thrx::TSurveillant &aed = **annee->equipe().elements().begin();
    thrx::TParametresApplicationDetailActiviteAED parametres;
    const QDate lundi = annee->semainier()->premierLundi().addDays(7 * 10);
    thrx::TFormDetailActiviteAED ecran(nullptr, *annee, aed, parametres, lundi);
    ecran.setWindowTitle(QStringLiteral("Détail de l'activité de %1").arg(aed.nomPrenom()));
    ecran.resize(1500, 760);
    ecran.panneaux()->setCurrentIndex(1);
    enregistre(ecran, QStringLiteral("ecran15_tableau.png"));
    ecran.panneaux()->setCurrentIndex(0);
    enregistre(ecran, QStringLiteral("ecran15_graphique.png"));
}
