// Screenshots of the dialog kit, the message boxes, the task dialogs, an HTML panel, the
// button bar and the program's screens, written to "captures" beside the test program so
// that anyone can look at them.
#include "src/forms/Ecran05ChoisirAnneeScolaire.h"
#include "src/forms/Ecran06PlagesHorairesQuotidiennes.h"
#include "src/forms/Ecran07ParametresMetier.h"
#include "src/forms/Ecran08CreerCalendrierScolaire.h"
#include "src/forms/Ecran18VoirOrganisationHebdomadaireActuelle.h"
#include "src/forms/Ecran39VoirCalendrierAnnuel.h"
#include "src/forms/Frame02CalendrierScolaire.h"
#include "src/forms/IconesTheme.h"
#include "src/forms/Panneau03AssistantDemarrage.h"
#include "src/forms/Panneau04ApresAssistantDemarrage.h"
#include "tests/support/AnneeScolaireFactice.h"
#include "tests/support/AssistantFactice.h"
#include "tests/support/InterfaceTest.h"
#include "zk/src/classes/THorloge.h"
#include "zk/src/gui/BarreOutils.h"
#include "zk/src/gui/RoutinesGUI.h"
#include "zk/src/gui/TFormHelper.h"
#include "zk/src/gui/TGlyphes.h"
#include "zk/src/gui/THtPanel.h"
#include "zk/src/gui/THtPanelBuilder.h"

#include <QApplication>
#include <QCheckBox>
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

TEST(CapturesEcran, CalendrierScolaire)
{
    testsupport::initialiseApparenceProgramme();
    const QDateTime maintenant(QDate(2025, 10, 7), QTime(10, 0));
    zk::THorloge::fixeMaintenant(maintenant);
    testsupport::TProgrammeFactice programme;
    const thrx::TTheme &theme = programme.donnees->theme();
    {
        // Zone A 2025/2026, built in: the message over it, then the whole year.
        thrx::TAssistantDemarrage &assistant = *programme.donnees->assistantDemarrage();
        testsupport::valideEtapes(assistant, 2);
        thrx::TFormVacancesScolaires ecran08(nullptr, theme, assistant, true, false, nullptr);
        ecran08.resize(1600, 900);
        enregistre(ecran08, QStringLiteral("ecran08_calendrier_recupere.png"));
        ecran08.frame()->frameRecuperation()->hide();
        enregistre(ecran08, QStringLiteral("ecran08_calendrier_annee_complete.png"));
    }
    {
        // A year without built-in calendar: the download offer.
        testsupport::TProgrammeFactice p2;
        thrx::TAssistantDemarrage &assistant = *p2.donnees->assistantDemarrage();
        testsupport::valideEtapes(assistant, 2, 2026);
        thrx::TFormVacancesScolaires ecran08(nullptr, theme, assistant, true, false, nullptr);
        ecran08.resize(1600, 900);
        enregistre(ecran08, QStringLiteral("ecran08_telechargement.png"));
    }
    {
        // A school abroad: the five dates.
        testsupport::TProgrammeFactice p3(false, testsupport::identiteEtranger());
        thrx::TAssistantDemarrage &assistant = *p3.donnees->assistantDemarrage();
        testsupport::valideEtapes(assistant, 2);
        thrx::TFormVacancesScolaires ecran08(nullptr, theme, assistant, true, false, nullptr);
        ecran08.resize(1600, 900);
        enregistre(ecran08, QStringLiteral("ecran08_cinq_dates.png"));
    }
    {
        // A hand-made calendar in first-semester view, with a period, public holidays and
        // an open menu.
        auto calendrier = thrx::creeCalendrierCinqDates(QDate(2025, 9, 1), QDate(2025, 9, 3), QDate(2025, 9, 5),
                                                        QDate(2026, 7, 4), QDate(2026, 7, 10), 1);
        calendrier->ajouteVacancesScolaires(QStringLiteral("Toussaint"), 18, 10, 2025, 3, 11, 2025,
                                            thrx::TDateDebutModifiable::oui, thrx::TDateFinModifiable::oui,
                                            thrx::TSupprimable::oui);
        for (const thrx::TJourFerieFixe &j :
             thrx::joursFeriesFixesAAjouter(*calendrier, {QDate(2025, 11, 1), QDate(2025, 12, 1), QDate(2026, 1, 1)}))
            calendrier->ajouteJourFerie(j.FNom, j.FDate, false);
        thrx::TContexteCalendrier contexte;
        contexte.FTheme = &theme;
        thrx::TFrameCalendrierScolaire frame(nullptr, contexte, *calendrier);
        frame.resize(1500, 800);
        frame.findChild<QCheckBox *>(QStringLiteral("cbAfficherAnneeComplete"))->click();
        enregistre(frame, QStringLiteral("calendrier_premier_semestre.png"));
        const thrx::widgets::YearGridGeometry g = frame.grille()->geometry();
        const QPoint point = g.cellRect(g.cellOfDate(QDate(2025, 10, 20))).center().toPoint();
        QMouseEvent clic(QEvent::MouseButtonPress, point, frame.grille()->mapToGlobal(point), Qt::RightButton,
                         Qt::RightButton, Qt::NoModifier);
        QApplication::sendEvent(frame.grille(), &clic);
        ASSERT_NE(frame.menuPopup(), nullptr);
        frame.menuPopup()->popup(QPoint(0, 0));
        frame.menuPopup()->adjustSize();
        enregistre(*frame.menuPopup(), QStringLiteral("calendrier_menu_periode.png"));
        frame.menuPopup()->hide();
    }
    {
        auto annee = testsupport::anneeScolaireFactice({.nombreAED = 4, .nombrePlannings = 1});
        zk::THorloge::fixeMaintenant(maintenant); // the fixture sets the clock back when done
        const auto identite = testsupport::annee_factice::identite();
        thrx::TFormVoirOrganisationHebdomadaireActuelle ecran18(nullptr, *annee, programme.donnees->actionsCollector(),
                                                                nullptr);
        enregistre(ecran18, QStringLiteral("ecran18_organisation_hebdomadaire.png"));
        thrx::TFormCalendrierAnnuel ecran39(nullptr, theme, *annee, identite.get(), true, nullptr);
        enregistre(ecran39, QStringLiteral("ecran39_calendrier_annuel.png"));
    }
    zk::THorloge::retablit();
}
