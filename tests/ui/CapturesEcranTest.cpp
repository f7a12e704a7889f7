// Screenshots of the dialog kit, the message boxes, the task dialogs, an HTML panel, the
// button bar, the program's screens and the planner base, written to "captures" beside the test program so
// that anyone can look at them.
#include "src/classes/ActionsCollector.h"
#include "src/classes/CouleursApplication.h"
#include "src/classes/EvenementsDispatcher.h"
#include "src/classes/TTheme.h"
#include "src/classes/parametres/ParametresApplication.h"
#include "src/classes/parametres/ParametresApplicationExportationListePostes.h"
#include "src/classes/readWrite/AssistantDemarrage.h"
#include "src/classes/readWrite/Equipe.h"
#include "src/classes/readWrite/InfosReserve.h"
#include "src/classes/readWrite/OrganisationSemaine.h"
#include "src/classes/readWrite/ParametresMetier.h"
#include "src/classes/readWrite/Surveillant.h"
#include "src/classes/readWrite/listes/ListePostes.h"
#include "src/exports/PlanningToPDF.h"
#include "src/forms/Ecran05ChoisirAnneeScolaire.h"
#include "src/forms/Ecran06PlagesHorairesQuotidiennes.h"
#include "src/forms/Ecran07ParametresMetier.h"
#include "src/forms/Ecran08CreerCalendrierScolaire.h"
#include "src/forms/Ecran09CreerPostesVieScolaire.h"
#include "src/forms/Ecran10CreerEquipe.h"
#include "src/forms/Ecran11CreerModifierPoste.h"
#include "src/forms/Ecran12CreerModifierSurveillant.h"
#include "src/forms/Ecran16ExporterPlanningHebdomadaire.h"
#include "src/forms/Ecran17CreerPlusieursAED.h"
#include "src/forms/Ecran18VoirOrganisationHebdomadaireActuelle.h"
#include "src/forms/Ecran24ParametresApplication.h"
#include "src/forms/Ecran34ContenuDuPressePapiers.h"
#include "src/forms/Ecran37ExporterListePostes.h"
#include "src/forms/Ecran38SimulateurHoraireHebdomadaireTheorique.h"
#include "src/forms/Ecran39VoirCalendrierAnnuel.h"
#include "src/forms/Ecran40CalculateurReserveHoraire.h"
#include "src/forms/Frame02CalendrierScolaire.h"
#include "src/forms/Panneau03AssistantDemarrage.h"
#include "src/forms/Panneau04ApresAssistantDemarrage.h"
#include "src/forms/Panneau05ConsultationSansAnneeScolaire.h"
#include "src/forms/RoutinesListePostes.h"
#include "src/interface/IconesTheme.h"
#include "tests/support/AnneeScolaireFactice.h"
#include "tests/support/AssistantFactice.h"
#include "tests/support/Captures.h"
#include "tests/support/InterfaceTest.h"
#include "tests/support/PlannerRacineFactice.h"
#include "tests/support/TestSupport.h"
#include "zk/src/classes/THorloge.h"
#include "zk/src/gui/BarreOutils.h"
#include "zk/src/gui/ChampDate.h"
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
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <functional>

using namespace zk;

namespace {

// Puts dialogs, panels, tool bars, calendar frames and planner views into a chosen state on
// fixture data and saves them as PNG files, mostly through enregistre, otherwise by a direct grab
// or a painted image. The tests build their own fixture objects, usually a wizard, a bare team or
// a whole year, declared before the windows that refer to them so that they are destroyed after
// them. Some tests also check what they show: a fitted height, a wrapped remark, a refused date,
// the columns of a table. They share process-wide state, namely the look, the Qt translations, the
// icon theme and the clock.
std::vector<QIcon> glyphes()
{
    std::vector<QIcon> l;
    // The order matters: buttons and bars name their image by glyph number, such as glValider, so
    // position i has to hold glyph i.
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
    // The layout is installed on the helper's main panel, so Qt makes the added fields children of
    // that panel and deletes them with it; that is why nothing is deleted here.
    auto *grille = new QFormLayout(helper->panneauPrincipal());
    grille->setContentsMargins(20, 20, 20, 20);
    grille->addRow(QStringLiteral("Nom de l'AED\u00A0:"), new QLineEdit(QStringLiteral("Camille Martin")));
    auto *heures = new QComboBox;
    remplitComboHeures(heures, 8, 10);
    grille->addRow(QStringLiteral("Début\u00A0:"), heures);
    auto *mois = new QComboBox;
    remplitComboMois(mois, 9, 0, 12);
    grille->addRow(QStringLiteral("Mois\u00A0:"), mois);
    // Set before configurerAffichage, which comes last so that it works on a panel whose fields
    // are already in place.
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

// A dialog drawn for a large screen, fitted to an 800 x 600 one by its layout.
TEST(CapturesEcran, DialogueMisALEchelleDUnEcran800x600)
{
    QDialog form;
    remplitDialogueAbsence(form, QSize(620, 820));
    ASSERT_EQ(retaille(&form, false, QSize(800, 600)), 100);
    // The dialog goes in 820 high and must come out 550 high, 50 less than the screen height
    // passed in. ASSERT stops the test on another value, so no image is saved from a wrong size.
    ASSERT_EQ(form.height(), 550);
    enregistre(form, QStringLiteral("dialogue_ecran_800x600.png"));
}

TEST(CapturesEcran, MessagesEnFrancais)
{
    // A static local is initialised once per process, so a repeated run of this test does not
    // install the translations again and still has the first result to check.
    static const bool traductions = chargeTraductionsQt(*qApp);
    ASSERT_TRUE(traductions);
    // The box is built and captured but never executed, so the test does not wait for an answer.
    // The translations are loaded before it, because its texts are fixed when it is created.
    auto confirmation = creeMessage(TTypeMessage::tmConfirmation,
                                    QStringLiteral("Supprimer l'absence de Camille Martin du lundi 14 septembre\u00A0?"));
    enregistre(*confirmation, QStringLiteral("message_confirmation.png"));
    auto erreur = creeMessage(TTypeMessage::tmErreur, QStringLiteral("Le fichier de données est endommagé."));
    enregistre(*erreur, QStringLiteral("message_erreur.png"));
}

TEST(CapturesEcran, DialogueDeTacheAvecCaseACocher)
{
    // As with the message boxes, the dialog is only created and drawn; no answer is read from it.
    auto d = creeConfirmationAvecCaseACocher(
        QStringLiteral("Horaxis"), QStringLiteral("Recopier la semaine\u00A0?"),
        QStringLiteral("Les services de la semaine 38 seront recopiés sur la semaine 39. Les services déjà "
                       "placés sur la semaine 39 seront remplacés."),
        QStringLiteral("Ne plus afficher la prochaine fois"), nullptr, true);
    enregistre(*d, QStringLiteral("dialogue_tache.png"));
}

TEST(CapturesEcran, PanneauHtml)
{
    // Other tests here set the program's own look; asking for the default one first keeps this
    // image from depending on which tests ran before.
    initialiseApparenceParDefaut();
    THtPanel panneau;
    panneau.resize(640, 420);
    // The images are given before the HTML is put together, since the buttons added below refer to
    // them by glyph number.
    panneau.setImages(glyphes());
    THtPanelParametres p;
    p.alerteDanger = true;
    p.alerteInfo = true;
    p.autoHeight = false;
    p.iconeInformationHint = QStringLiteral("Aide");
    p.iconeInformationCouleur = QStringLiteral("#2E86C1");
    // The fragments appear on the page in the order they are added to this list; injecte receives
    // them together at the end.
    QStringList html;
    html << THtPanelBuilder::INFORMATION(QStringLiteral("Planning de la semaine 38"), QString(), true) + THtml::br(2);
    html << THtPanelBuilder::ALERTE(
        QStringLiteral("Deux AED sont absents lundi\u00A0: le poste «\u00A0Grille\u00A0» n'est pas couvert."),
        TAlertes::taDanger, TCoinsAlerte::arrondis);
    html << THtml::br();
    html << THtPanelBuilder::ALERTE(QStringLiteral("Les services peuvent encore être modifiés."), TAlertes::taInfo,
                                    TCoinsAlerte::carres);
    html << THtml::br() + THtPanelBuilder::ENCADRE_AVEC_HINT(
                              THtPanelBuilder::AVERTISSEMENT(QStringLiteral("Passez la souris ici")),
                              QStringLiteral("Une bulle d'aide"));
    // Opens a block that FIN_DIV closes below; the two button fragments have to stay between them.
    html << THtPanelBuilder::DEBUT_DIV_CONTAINER_BOUTONS();
    // The call works on both sides: it is given the panel, to which the button and its action
    // belong, and returns the markup that has to go into the list for the button to appear on the
    // page.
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
    // Too narrow for the six buttons added below, so that some of them have to go to the overflow
    // menu; the assertion on prepareMenuDebordement relies on it.
    fenetre.resize(200, 120);
    QPalette pal = fenetre.palette();
    pal.setColor(QPalette::Window, Qt::white);
    fenetre.setPalette(pal);
    fenetre.setAutoFillBackground(true);
    // Both objects are on the stack and the bar is a child of the window. Declared second, it is
    // destroyed first and leaves its parent in time; in the other order the window would delete a
    // stack object.
    TBarreOutils barre(32, glyphes(), &fenetre);
    barre.ajouteBouton(glValider, QStringLiteral("Valider"), [] {});
    barre.ajouteBouton(glAnnuler, QStringLiteral("Annuler"), [] {});
    barre.ajouteSeparation();
    barre.ajouteBouton(glZoomIn, QStringLiteral("Zoomer plus"), [] {});
    // One inactive button among active ones, to show the greyed state as well.
    barre.ajouteBouton(
        glZoomOut, QStringLiteral("Zoomer moins"), [] {}, TVisibilite::visible, TActivation::inactif);
    barre.ajouteBouton(glZoomReset, QStringLiteral("Zoomer à 100%"), [] {});
    barre.ajouteBoutonAuBout(glAide, QStringLiteral("Aide"), [] {});
    // Called once the buttons are all in, so that the capture shows them at their final places.
    barre.replace();
    enregistre(fenetre, QStringLiteral("barre_outils.png"));
    // Must run before the menu is captured: it fills the overflow menu for the current width and
    // returns a value above zero when something went there.
    ASSERT_GT(barre.prepareMenuDebordement(), 0);
    QMenu *menu = barre.menuDebordement();
    // A menu that was never popped up has no useful size yet; this gives it the size its items
    // need.
    menu->adjustSize();
    enregistre(*menu, QStringLiteral("barre_outils_menu.png"));
    // Hidden before the window is widened and captured again, so that the menu does not stay open
    // over it.
    menu->hide();

    // replace() is not called again here: the bar has to follow the window's resize by itself, and
    // this image shows whether it does.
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
        // Works on a copy of the widget's palette and changes one role, so the other colours
        // remain those of the application.
        QPalette pal = palette();
        pal.setColor(QPalette::Window, QColor(0xF0, 0xF8, 0xFF));
        setPalette(pal);
        setAutoFillBackground(true);
    }
};

// The panels keep themselves centred in the area.
void enregistrePanneau(ZoneAffichage &aZone, const QString &aNom)
{
    // The area has to be shown and its pending events delivered before the capture; otherwise the
    // panel may not have received the resize and show events on which it centres itself.
    aZone.show();
    QApplication::processEvents();
    enregistre(aZone, aNom);
}

} // namespace

TEST(CapturesEcran, AssistantDeDemarrage)
{
    testsupport::initialiseApparenceProgramme();
    for (const bool nouvelleAnnee : {false, true}) {
        // A fresh program for each mode, so that the steps validated in the first pass are not
        // already done in the second.
        testsupport::TProgrammeFactice programme(nouvelleAnnee);
        ZoneAffichage zone;
        // Declared after the area and the program it refers to, hence destroyed before them. The
        // explicit std::function in the last argument is needed because a lambda and nullptr have
        // no common type for the conditional operator; at first start the function stays empty.
        thrx::TPanelAssistantDemarrage panneau(
            &zone, &zone, *programme.dispatcher, programme.donnees->actionsCollector(), *programme.donnees, nullptr, {},
            [] {}, nouvelleAnnee ? std::function<void()>([] {}) : nullptr);
        const QString mode = nouvelleAnnee ? QStringLiteral("nouvelle_annee") : QStringLiteral("demarrage");
        enregistrePanneau(zone, QStringLiteral("assistant_%1_debut.png").arg(mode));
        // The steps are validated on the wizard itself, not through the panel, so the panel must
        // then rebuild its HTML or the image would still show the earlier state.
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

TEST(CapturesEcran, ConsultationSansAnneeScolaire)
{
    testsupport::initialiseApparenceProgramme();
    // Held by another account's live run, then held by none (a folder that takes no file).
    for (const QString &tenant : {QStringLiteral("bob (1001)"), QString()}) {
        ZoneAffichage zone;
        thrx::TPanelConsultationSansAnneeScolaire panneau(&zone, tenant, [] {});
        // The empty tenant that selects the second wording of the panel also selects the file
        // name, so the two images cannot overwrite each other.
        enregistrePanneau(zone, tenant.isEmpty() ? QStringLiteral("consultation_sans_annee_sans_tenant.png")
                                                 : QStringLiteral("consultation_sans_annee.png"));
    }
}

TEST(CapturesEcran, EcransDesEtapes1a3)
{
    testsupport::initialiseApparenceProgramme();
    // Declared before the fixture program, so that the date is already fixed while the program and
    // the screens are built, and is released after they are destroyed.
    const zk::THorlogeFixee horloge(QDateTime(QDate(2026, 12, 16), QTime(10, 0)));
    testsupport::TProgrammeFactice programme;
    thrx::TAssistantDemarrage &assistant = *programme.donnees->assistantDemarrage();
    const thrx::TTheme &theme = programme.donnees->theme();
    {
        thrx::TFormChoisirAnneeScolaire ecran05(nullptr, theme, assistant, nullptr, nullptr);
        enregistre(ecran05, QStringLiteral("ecran05_annee_scolaire.png"));
        // The dialog gets the address of this list, which therefore has to be declared before it
        // and outlive it.
        const QStringList existantes = {QStringLiteral("2026/2027")};
        thrx::TFormChoisirAnneeScolaire barre(nullptr, theme, assistant, nullptr, &existantes);
        // The spin box is looked up by object name: if the widget is renamed, findChild returns
        // null and this line crashes. The value 2026 stands for 2026/2027, the year listed as
        // already existing.
        barre.findChild<QSpinBox *>(QStringLiteral("UpDownAnnee"))->setValue(2026);
        enregistre(barre, QStringLiteral("ecran05_annee_existante.png"));
    }
    // Comes after the captures of screen 05, which show a wizard with nothing validated yet.
    // Screens 06 and 07 are then opened on the same wizard, two steps further.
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

TEST(CapturesEcran, ConfigurationDuProgramme)
{
    // The dialog on each page, with and without a boarding school; beside each, the whole
    // page as it scrolls.
    // As the program sets it at start; the offscreen platform names no icon folder.
    QIcon::setThemeSearchPaths(QIcon::themeSearchPaths() << QStringLiteral("/usr/share/icons"));
    // The search path is extended first, because Qt looks the named theme up in those folders.
    // Both settings belong to the process and stay in force for the tests that follow.
    QIcon::setThemeName(QStringLiteral("breeze"));
    auto annee = testsupport::anneeScolaireFactice(
        {.nombreAED = 6, .nombrePostes = 12, .nombrePlannings = 1, .avecSemainier = false, .avecEvenements = false});
    // The theme uses the colour table owned by these parameters, and the context below keeps
    // pointers to both, so they are declared outside the loop and outlive each dialog.
    thrx::TParametresApplication parametres;
    thrx::TTheme theme(*parametres.couleursApplication());
    for (bool internat : {false, true})
        testsupport::essaieLigne(internat ? "with a boarding school" : "without", [&] {
            thrx::TContexteEcran24ParametresApplication c;
            c.parametres = &parametres;
            c.listePostes = &annee->listeDesPostes();
            c.internat = internat;
            // Given by hand, independently of the fixture year, which is built without a
            // semainier.
            c.semainierCree = true;
            c.theme = &theme;
            // This function and the next do nothing, so that no other window can open during the
            // captures.
            c.ouvreMotDePasse = [](QWidget *) {};
            c.ouvreConseils = [](QWidget *, thrx::TParametresApplicationDemarrage &) {};
            thrx::TFormParametresApplication form(nullptr, c, thrx::rpDemarrage,
                                                  QStringLiteral("Configuration du programme"));
            const QString suffixe = internat ? QStringLiteral("avec_internat") : QStringLiteral("sans_internat");
            // Relies on the page numbers being consecutive from rpDemarrage to rpAutres. A page
            // inserted between them is captured without a change here, but the numbers in the file
            // names after it shift.
            for (int tag = thrx::rpDemarrage; tag <= thrx::rpAutres; ++tag) {
                form.selectionneRubrique(tag);
                const QString nom = QStringLiteral("parametres_%1_%2").arg(tag).arg(suffixe);
                enregistre(form, nom + QStringLiteral(".png"));
                // The content widget is grabbed directly instead of the scroll area around it,
                // because grab() draws a widget at its full size, including what lies outside the
                // visible part.
                QWidget *contenu = form.page(tag)->findChild<QWidget *>(QStringLiteral("pnlContenu"));
                // ASSERT returns from the lambda only: a missing panel ends the pages of this
                // case, and the loop still goes on to the other one.
                ASSERT_NE(contenu, nullptr);
                ASSERT_TRUE(contenu->grab().save(dossierCaptures() + '/' + nom + QStringLiteral("_page.png")));
            }
        });
}

TEST(CapturesEcran, Ecran16ExporterPlanningHebdomadaireEtUnePageDuPdf)
{
    const auto annee = testsupport::anneeScolaireFactice({.avecSemainier = false, .avecEvenements = false});
    thrx::TCouleursApplication table;
    const thrx::TTheme theme(table);
    thrx::TActionsCollector collector;
    thrx::TParametresApplicationExportationPlanning parametres;
    // Names an icon theme only when there is none, so that a theme set by the platform or by an
    // earlier test is kept.
    if (QIcon::themeName().isEmpty())
        QIcon::setThemeName(QStringLiteral("breeze"));
    thrx::TFormBoiteDeDialogueExporterPlanningHebdomadaire form(nullptr, *annee, theme, collector, parametres,
                                                                QStringLiteral("Collège Jean Moulin"), false);
    form.setWindowTitle(QStringLiteral("Exporter le planning hebdomadaire au format PDF"));
    // As on the offscreen 800 x 600 screen (scaled down, sections scroll), then at its own size.
    enregistre(form, QStringLiteral("ecran16-exporter-planning-petit-ecran.png"));
    // A fixed size sets the minimum and maximum together, so it replaces limits left by the fit to
    // the small screen. The events are then processed to let the layout settle before the second
    // capture.
    form.setFixedSize(1060, 810);
    QApplication::processEvents();
    enregistre(form, QStringLiteral("ecran16-exporter-planning.png"));

    // The first page as the PDF draws it, at 1.5 pixel a point.
    const thrx::TPlanningHebdomadairePDF pdf(*annee, parametres, QStringLiteral("Collège Jean Moulin"),
                                             thrx::largeurTextePDF());
    // front() needs at least one page; the fixture's planning provides it.
    const thrx::TInformationPagePDF &page = pdf.pages().front();
    // The sizes are in points and int() cuts the fraction: a side of 595 points gives 892 pixels,
    // not 892.5.
    QImage image(QSize(int(page.largeur * 1.5), int(page.hauteur * 1.5)), QImage::Format_RGB32);
    // A new QImage holds uninitialised memory, so the paper has to be painted before the page is
    // drawn on it.
    image.fill(Qt::white);
    {
        // The block ends the painter before the image is saved, so that the drawing is complete by
        // then.
        QPainter p(&image);
        // With this scale dessinePage can go on drawing in points, as it does for the PDF, while
        // the image gets 1.5 pixels for each of them.
        p.scale(1.5, 1.5);
        pdf.dessinePage(p, 0, theme);
    }
    ASSERT_TRUE(image.save(dossierCaptures() + QStringLiteral("/ecran16-page-pdf-1.png")));
}
// The planner base over the active weekly planning of the large fixture year (60 AED,
// boarding nights from Monday to Thursday), at the sizes a new planning opens with.
TEST(CapturesEcran, PlannerRacineSemaineDuGrandFixture)
{
    testsupport::TEnvironnementPlanner env;
    for (bool horizontal : {true, false}) {
        // Set on the planning before the view is created, so that the view is built for this
        // orientation from the start.
        env.planning().configuration().setAffichageHorizontal(horizontal);
        testsupport::TPlannerFactice vue(env);
        vue.resize(1600, 900);
        vue.miseAJourAffichage();
        const QString nom =
            horizontal ? QStringLiteral("planner_racine_horizontal") : QStringLiteral("planner_racine_vertical");
        enregistre(vue, nom + QStringLiteral(".png"));
        // The evening, where Monday's boarders meet Tuesday's first AED.
        QScrollBar *temps = horizontal ? vue.horizontalScrollBar() : vue.verticalScrollBar();
        // The two bars swap roles with the orientation: time runs along one axis and the positions
        // along the other.
        QScrollBar *positions = horizontal ? vue.verticalScrollBar() : vue.horizontalScrollBar();
        // The end of the time axis is the evening, whatever the length of the day shown.
        temps->setValue(temps->maximum());
        const int mardi = vue.positionDe(zk::TJours::tjourMardi, vue.renvoieIdentifiantPosition(0));
        // Scrolls to eight positions before Tuesday's first one, which leaves the last of Monday
        // in view above or beside it. If that position is 60, the bar goes to 52 times the
        // position size; a result below the bar's minimum is brought back to it by Qt.
        positions->setValue(int(vue.plannerGeometry().positionSize() * (mardi - 8)));
        enregistre(vue, nom + QStringLiteral("_soir.png"));
    }
}

// The wizard's posts and team screens, on the fixture year.
namespace {
// What the wizard's screens need around them, created anew by each test. The order of the members
// counts: the dispatcher is built on the journal and the theme on the colours, so each must follow
// what it uses.
struct ServicesCaptures
{
    thrx::TActionsCollector journal;
    thrx::TEvenementsDispatcher dispatcher{journal};
    thrx::TCouleursApplication couleurs;
    thrx::TTheme theme{couleurs};
};
} // namespace

TEST(CapturesEcran, Ecran09PostesVieScolaire)
{
    ServicesCaptures s;
    // Kept in a local variable because the wizard is built on this object; a temporary would be
    // destroyed at the end of the statement.
    auto identite = testsupport::annee_factice::identite();
    auto assistant = testsupport::annee_factice::assistant(*identite, {.nombreAED = 2, .nombrePostes = 22});
    thrx::TFormPostesVieScolaire f(nullptr, &s.theme, s.dispatcher, s.journal, *assistant, nullptr, nullptr, nullptr,
                                   false);
    // item(2) is null when this column holds fewer than three posts, so reducing the 22 posts of
    // the fixture can make this line crash.
    f.colonne(1)->item(2)->setSelected(true);
    // Taken before the resize below, at the size the form chose for itself on the test's small
    // screen.
    enregistre(f, QStringLiteral("ecran09_postes_ecran_800x600.png"));
    // At its own size, as on a usual screen.
    f.resize(922, 780);
    enregistre(f, QStringLiteral("ecran09_postes.png"));
}

TEST(CapturesEcran, Ecran11Poste)
{
    ServicesCaptures s;
    const QStringList interdits{thrx::TListePostes::INTITULE_AUCUN_POSTE};
    // The form gets the address of this post, so the post is declared first and outlives it.
    thrx::TPosteVieScolaire poste(QStringLiteral("Portail sud"), thrx::TCouleurAutomatique::non, 0x9BD1F5,
                                  thrx::TEffacable::oui);
    thrx::TFormPoste f(nullptr, &s.theme, interdits, &poste, QStringLiteral("Modifier un poste \"Vie Scolaire\""));
    enregistre(f, QStringLiteral("ecran11_poste.png"));
}

TEST(CapturesEcran, Ecran34ChoixDesIntitules)
{
    // Five candidates go in, with no existing titles to compare them with. At least three must
    // come out, since the loop below ticks the first three items and item(i) is null beyond the
    // end of the list.
    const QStringList lignes = thrx::filtreCandidats({QStringLiteral("Permanence"), QStringLiteral("Portail"),
                                                      QStringLiteral("Cour de récréation principale"),
                                                      QStringLiteral("Cantine"), QStringLiteral("CDI")},
                                                     {}, 20);
    thrx::TFormContenuDuPressePapiers f(
        nullptr, QStringLiteral("Contenu du presse-papiers pour ajouter des postes"), lignes, 2, 20,
        QStringLiteral("Vous retrouvez ici le contenu actuel du presse-papiers qui peut<br>être réutilisé pour ajouter "
                       "des postes \"Vie Scolaire\" à votre propre liste."),
        QStringLiteral("de l'intitulé d'un poste \"Vie Scolaire\""),
        QStringLiteral("le nombre de postes \"Vie Scolaire\" est<br>limité à 25"));
    // Ticks the first three lines and leaves the others as they are, so that the image shows both
    // states.
    for (int i = 0; i < 3; ++i)
        f.lstLignes()->item(i)->setCheckState(Qt::Checked);
    enregistre(f, QStringLiteral("ecran34_choix_intitules.png"));
}

TEST(CapturesEcran, Ecran37ExporterListePostes)
{
    thrx::TParametresApplicationExportationListePostes page;
    thrx::TFormExporterListePostes xlsx(nullptr, nullptr, thrx::TFormatExportation::tfeXLS, page);
    enregistre(xlsx, QStringLiteral("ecran37_exporter_xlsx.png"));
    // Uses the same settings page as the dialog before it, so the two images differ by the export
    // format alone.
    thrx::TFormExporterListePostes hrx(nullptr, nullptr, thrx::TFormatExportation::tfeHRX, page);
    enregistre(hrx, QStringLiteral("ecran37_exporter_hrxpostes.png"));
}

TEST(CapturesEcran, Ecran12Surveillant)
{
    ServicesCaptures s;
    auto identite = testsupport::annee_factice::identite();
    auto assistant = testsupport::annee_factice::assistant(*identite, {.nombreAED = 3, .nombrePostes = 3});
    // The names and diminutives of the team are read before the form is opened, since its
    // constructor takes them.
    const QStringList noms = assistant->equipe()->renvoieListeNomsEtPrenoms(true);
    const QStringList diminutifs = assistant->equipe()->renvoieListeDiminutifs(true);
    // The null AED makes this a creation; the next test passes an existing one to the same
    // constructor to modify it. The fields are therefore filled by hand below.
    thrx::TFormSurveillant f(nullptr, &s.theme, thrx::contexteSurveillant(*assistant, nullptr), noms, diminutifs,
                             nullptr, QStringLiteral("Créer un nouvel AED pour l'année scolaire 2025/2026"));
    // setText emits textChanged but not textEdited, so a handler tied to typing by the user would
    // not run here.
    f.edtNom()->setText(QStringLiteral("BERNARD"));
    f.edtPrenom()->setText(QStringLiteral("Camille"));
    f.edtDiminutif()->setText(QStringLiteral("Camille"));
    f.rbFemme()->setChecked(true);
    f.cbFormationSuivie()->setChecked(true);
    enregistre(f, QStringLiteral("ecran12_aed.png"));
}

// An AED's remark shows from its start, wrapped, never scrolled to its middle; the diminutive's
// hint is in its tooltip, not a placeholder cut by the field.
TEST(CapturesEcran, Ecran12RemarqueEntiereEtDiminutif)
{
    ServicesCaptures s;
    auto identite = testsupport::annee_factice::identite();
    auto assistant = testsupport::annee_factice::assistant(*identite, {.nombreAED = 3, .nombrePostes = 3});
    // Which AED comes out does not matter to the checks: its remark is overwritten just below,
    // before the form reads it.
    thrx::TSurveillant *aed = assistant->equipe()->renvoieSurveillantAleatoire();
    ASSERT_NE(aed, nullptr);
    // What the creation of several AED writes: longer than the field's own limit.
    const QString remarque = QStringLiteral("AED créé automatiquement. Informations à personnaliser");
    aed->setRemarqueEventuelle(remarque);
    // One empty list serves twice, for the names and for the diminutives, so nothing in the team
    // can clash with the AED being modified.
    const QStringList autres;
    thrx::TFormSurveillant f(nullptr, &s.theme, thrx::contexteSurveillant(*assistant, nullptr), autres, autres, aed,
                             QStringLiteral("Modifier un AED"));
    // Gives 1326 x 688, the room left on a 1366 x 768 screen once 40 pixels of width and 80 of
    // height are set aside.
    f.resize(1366 - 40, 768 - 80);
    // The capture comes before the checks on purpose: drawing the form also lays it out, and the
    // line counts and positions read below depend on that layout.
    enregistre(f, QStringLiteral("ecran12_remarque_entiere.png"));
    QPlainTextEdit *zone = f.edtRemarque();
    // The 54 characters must be there in full, although they exceed the limit set for typing.
    EXPECT_EQ(zone->toPlainText(), remarque);
    EXPECT_EQ(zone->verticalScrollBar()->value(), 0);
    // Every line of the remark inside the field's visible area.
    const QTextBlock bloc = zone->document()->firstBlock();
    // An invalid block has no layout; stopping here protects the lines below, which use it without
    // checking again.
    ASSERT_TRUE(bloc.layout());
    // At least two lines proves that the text was wrapped. On a single line, the checks that
    // follow would say nothing about wrapping.
    EXPECT_GE(bloc.layout()->lineCount(), 2);
    // Not scrolled (above): the block's place in the document is its place in the field.
    const QRectF dessin = zone->document()->documentLayout()->blockBoundingRect(bloc);
    // The block's bottom edge must not pass the height of the visible area, or the last line would
    // be cut.
    EXPECT_LE(dessin.bottom(), zone->viewport()->height()) << dessin.bottom();
    EXPECT_GE(dessin.top(), 0);
    // naturalTextWidth is the width the text really takes on the line, so a word sticking out of
    // the field is caught even if the line itself was given the right width. The index in the
    // message tells which line failed.
    for (int i = 0; i < bloc.layout()->lineCount(); ++i)
        EXPECT_LE(bloc.layout()->lineAt(i).naturalTextWidth(), zone->viewport()->width()) << i;
    // The remark is saved as it was shown.
    aed->setRemarqueEventuelle(QString());
    // The remark was emptied just before, so finding it again below proves that ecritDans wrote it
    // and not that it had simply stayed in the AED.
    f.ecritDans(*aed);
    EXPECT_EQ(aed->remarqueEventuelle(), remarque);

    QLineEdit *diminutif = f.edtDiminutif();
    const QString indication = QStringLiteral("Pour permettre un affichage plus simple");
    // Only the beginning of the tooltip is compared, so the text after it can change freely.
    EXPECT_TRUE(diminutif->toolTip().startsWith(indication)) << diminutif->toolTip().toStdString();
    // Twelve pixels of the field's width are held back: a field 120 wide leaves 108 for the
    // placeholder. An empty placeholder measures 0 and passes.
    const int place = diminutif->width() - 12;
    EXPECT_LE(diminutif->fontMetrics().horizontalAdvance(diminutif->placeholderText()), place)
        << diminutif->placeholderText().toStdString();
}

TEST(CapturesEcran, Ecran10Equipe)
{
    ServicesCaptures s;
    auto identite = testsupport::annee_factice::identite();
    auto assistant = testsupport::annee_factice::assistant(*identite, {.nombreAED = 24, .nombrePostes = 3});
    thrx::TFormEquipe f(nullptr, &s.theme, s.dispatcher, s.journal, *assistant, false, nullptr, nullptr);
    // Selects the fourth of the 24 AED, so that the image shows a selected row.
    f.grilleEquipe()->selectRow(3);
    enregistre(f, QStringLiteral("ecran10_equipe.png"));
}

TEST(CapturesEcran, Ecran17PlusieursAED)
{
    ServicesCaptures s;
    auto identite = testsupport::annee_factice::identite();
    auto assistant = testsupport::annee_factice::assistant(*identite, {.nombreAED = 12, .nombrePostes = 3});
    thrx::TFormCreerPlusieursAED f(nullptr, &s.theme, *assistant->equipe(), *assistant->calendrierScolaire(), true,
                                   QStringLiteral("Créer plusieurs AED"));
    // Asks for three AED on one line and two on another, leaving the line between them as the form
    // set it, so that the image shows filled and untouched lines together.
    f.edtNombre(0)->setValue(3);
    f.edtNombre(2)->setValue(2);
    enregistre(f, QStringLiteral("ecran17_plusieurs_aed.png"));
}

TEST(CapturesEcran, Ecran38Simulateur)
{
    const thrx::TParametresMetier p;
    thrx::TFormSimulateur f(nullptr, nullptr, p, {75, 1205, 39, true, true, true},
                            QStringLiteral("Simulateur d'horaire hebdomadaire théorique"));
    enregistre(f, QStringLiteral("ecran38_simulateur.png"));
}

TEST(CapturesEcran, Ecran40CalculateurReserve)
{
    thrx::TInfosReserve infos;
    infos.setDejaRenseigne(true);
    infos.setNombreSemainesHabituelles(36);
    // Durations are in minutes: 35 * 60 makes 2100 for 35 h, and 20 * 60 + 30 makes 1230 for 20 h
    // 30.
    infos.setHoraireHebodomadaireSemaine(1, 35 * 60);
    infos.setHoraireHebodomadaireSemaine(2, 20 * 60 + 30);
    // Minutes again: 40 * 60 + 50 is 2450, that is 40 h 50, and 1607 * 60 is 96420.
    thrx::TFormCalculateurReserve f(nullptr, nullptr, infos, 39, 40 * 60 + 50, 1607 * 60, 100,
                                    QStringLiteral("Calculateur de \"réserve horaire\""));
    enregistre(f, QStringLiteral("ecran40_reserve.png"));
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
    // These pointers lead into the year's team, so the year must outlive them. front() is used
    // several times below and needs at least one active AED.
    const std::vector<const thrx::TSurveillant *> aeds = thrx::aedActifsTries(annee->equipe());
    QStringList noms;
    for (const thrx::TSurveillant *a : aeds)
        noms << a->nomPrenom();
    QStringList libelles;
    // The labels are asked for one by one, by index, up to the number the class announces; a label
    // added there appears in the dialog without a change here.
    for (int i = 0; i < thrx::THeaderFooterRapportActiviteAssistant::nombreLibelles(); ++i)
        libelles << thrx::THeaderFooterRapportActiviteAssistant::renvoieLibelle(i);

    thrx::TOptionsRapportActivite options;
    options.tableauSyntheseAuDebut = true;
    options.preciserHoraireTheorique = true;
    options.miseEnPage.ajusterSurUnePage = true;
    // The header names the first AED, the same one whose report is built by the function below;
    // the two have to be changed together.
    options.miseEnPage.entete = {aeds.front()->nomPrenom(), QString(), QStringLiteral("Rapport d'activité")};
    options.miseEnPage.pied = {QStringLiteral("Horaxis"), annee->chaine(), QString()};
    // Builds a new workbook at each call, because fixeApercu takes the one it is given while the
    // large preview at the end needs its own. The year, the list and the options are captured by
    // reference and read at the time of the call.
    const auto rapport = [&] {
        auto c = std::make_unique<zk::TClasseur>(1);
        thrx::construitFeuilleRapportActivite(*c, 1, *annee, *aeds.front(), options);
        return c;
    };
    // The same report is shown in both formats, so the two images differ by the dialog's title,
    // button and options, not by the data.
    for (const auto format : {thrx::TFormatRapport::pdf, thrx::TFormatRapport::xlsx}) {
        const bool pdf = format == thrx::TFormatRapport::pdf;
        thrx::TDialogueRapport d(nullptr, format, thrx::TRapportParAED::oui, libelles, 10);
        d.setWindowTitle(pdf ? QStringLiteral("Créer le rapport d'activité des AED au format PDF")
                             : QStringLiteral("Créer le rapport d'activité des AED au format Excel"));
        d.btnValider()->setText(
            pdf ? QStringLiteral("Créer le fichier .pdf avec les rapports d'activité de tous les AED sélectionnés")
                : QStringLiteral("Créer le fichier .xlsx avec les rapports d'activité de tous les AED sélectionnés"));
        // The dialog is shared by several reports, so this box is worded, ticked and shown by the
        // caller that wants it; the boarding report below leaves it alone.
        d.cbForcerToutSurUnePage()->setText(QStringLiteral(
            "Imposer la taille pour que chaque rapport d'activité tienne sur une seule page à l'impression"));
        d.cbForcerToutSurUnePage()->setChecked(true);
        d.cbForcerToutSurUnePage()->show();
        d.remplitListeAED(noms);
        d.resize(1280, 760);
        // The dialog does not compute the report: it receives the finished workbook and becomes
        // its owner.
        d.fixeApercu(rapport());
        enregistre(d, pdf ? QStringLiteral("ecran47_rapport_activite_pdf.png")
                          : QStringLiteral("ecran47_rapport_activite_xlsx.png"));
    }
    {
        // The boarding report has its own set of labels, with its own count, so the list made for
        // the activity report cannot be used again.
        QStringList libellesBilan;
        for (int i = 0; i < thrx::THeaderFooterBilanInternatAssistant::nombreLibelles(); ++i)
            libellesBilan << thrx::THeaderFooterBilanInternatAssistant::renvoieLibelle(i);
        // This report is not made per AED, hence no call to remplitListeAED in this block.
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
        // The rendering is built on the workbook and the window on the rendering, so the three are
        // declared in that order and destroyed in the reverse one.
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
    // The first star follows the iterator and the second the pointer stored in the list, which
    // gives a reference to an AED owned by the year. The team must not be empty.
    const thrx::TSurveillant &aed = **annee->equipe().elements().begin();
    thrx::TParametresApplicationDetailActiviteAED parametres;
    // Seventy days are exactly ten weeks, so the result is again a Monday, well inside the fixture
    // year.
    const QDate lundi = annee->semainier()->premierLundi().addDays(7 * 10);
    thrx::TFormDetailActiviteAED ecran(nullptr, *annee, aed, parametres, lundi);
    ecran.setWindowTitle(QStringLiteral("Détail de l'activité de %1").arg(aed.nomPrenom()));
    ecran.resize(1500, 760);
    // The tab is chosen explicitly before each capture, so that the images do not depend on the
    // one the settings open first. Index 1 is the table and index 0 the chart, as the file names
    // say.
    ecran.panneaux()->setCurrentIndex(1);
    enregistre(ecran, QStringLiteral("ecran15_tableau.png"));
    ecran.panneaux()->setCurrentIndex(0);
    enregistre(ecran, QStringLiteral("ecran15_graphique.png"));
}

TEST(CapturesEcran, CalendrierScolaire)
{
    testsupport::initialiseApparenceProgramme();
    const QDateTime maintenant(QDate(2025, 10, 7), QTime(10, 0));
    // Fixed before the first fixture object is built, so that whatever depends on today's date
    // sees 7 October 2025. The last line of the test gives the real clock back.
    zk::THorloge::fixeMaintenant(maintenant);
    testsupport::TProgrammeFactice programme;
    const thrx::TTheme &theme = programme.donnees->theme();
    {
        // Zone A 2025/2026, built in: the message over it, then the whole year.
        thrx::TAssistantDemarrage &assistant = *programme.donnees->assistantDemarrage();
        // No year is passed here, unlike in the blocks that ask for 2026: the fixture's default
        // year has a built-in calendar.
        testsupport::valideEtapes(assistant, 2);
        thrx::TFormVacancesScolaires ecran08(nullptr, theme, assistant, true, false, nullptr);
        ecran08.resize(1600, 900);
        enregistre(ecran08, QStringLiteral("ecran08_calendrier_recupere.png"));
        // The message covers part of the calendar; hiding it lets the second image show the year
        // entirely.
        ecran08.frame()->frameRecuperation()->hide();
        enregistre(ecran08, QStringLiteral("ecran08_calendrier_annee_complete.png"));
    }
    {
        // A year without built-in calendar: the download offer.
        testsupport::TProgrammeFactice p2;
        // A second program is needed because the first one's wizard has already settled on its
        // school year. The theme still comes from the first program, which lives until the end of
        // the test.
        thrx::TAssistantDemarrage &assistant = *p2.donnees->assistantDemarrage();
        testsupport::valideEtapes(assistant, 2, 2026);
        thrx::TFormVacancesScolaires ecran08(nullptr, theme, assistant, true, false, nullptr);
        ecran08.resize(1600, 900);
        enregistre(ecran08, QStringLiteral("ecran08_telechargement.png"));
    }
    {
        // A school abroad: the five dates.
        testsupport::TProgrammeFactice p3(false, testsupport::identiteEtranger());
        // The identity of a school abroad is what leads the same screen to ask for five dates
        // instead of showing a zone's calendar.
        thrx::TAssistantDemarrage &assistant = *p3.donnees->assistantDemarrage();
        testsupport::valideEtapes(assistant, 2);
        thrx::TFormVacancesScolaires ecran08(nullptr, theme, assistant, true, false, nullptr);
        ecran08.resize(1600, 900);
        enregistre(ecran08, QStringLiteral("ecran08_cinq_dates.png"));
    }
    {
        // The five dates of 2026/2027, the first one typed outside the school year: kept, with
        // its reason under it.
        testsupport::TProgrammeFactice p4(false, testsupport::identiteEtranger());
        thrx::TAssistantDemarrage &assistant = *p4.donnees->assistantDemarrage();
        testsupport::valideEtapes(assistant, 2, 2026);
        thrx::TFormVacancesScolaires ecran08(nullptr, theme, assistant, true, false, nullptr);
        ecran08.resize(1366, 740);
        ecran08.move(0, 0);
        ecran08.show();
        // The keys below go to the widget that has the focus, and there is one only when the
        // window is active; without this wait they could be sent to a null widget.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&ecran08));
        zk::TChampDate *rentree = ecran08.frame()->frameCinqDates()->edit(0);
        QLineEdit *texte = rentree->ligne();
        // Clicks four pixels from the left edge, at mid-height, so that the cursor lands at the
        // start of the text, on the day, and the date can be typed from there.
        QTest::mouseClick(texte, Qt::LeftButton, {}, QPoint(4, texte->height() / 2));
        // Four days before the earliest date allowed, whatever the school year: a minimum of
        // 01/09/2026 would give 28/08/2026.
        const QDate avant = rentree->minimumDate().addDays(-4);
        // The keys are sent to the widget that really has the focus, not to the line edit by name,
        // so the click above is tested as well.
        QTest::keyClicks(QApplication::focusWidget(), avant.toString(QStringLiteral("dd/MM/yyyy")));
        // Leaving the field ends the typing, which is when the date is judged.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(rentree->text(), avant.toString(QStringLiteral("dd/MM/yyyy")));
        // The text and the date part ways here: what was typed stays visible for correction, while
        // date() returns an invalid date so that no caller can use it.
        EXPECT_FALSE(rentree->date().isValid());
        // The button must stay inactive as long as this first date is refused.
        EXPECT_FALSE(ecran08.frame()->frameCinqDates()->boutonActive());
        enregistre(ecran08, QStringLiteral("ecran08_cinq_dates_hors_annee.png"));
    }
    {
        // A hand-made calendar in first-semester view, with a period, public holidays and
        // an open menu.
        auto calendrier = thrx::creeCalendrierCinqDates(QDate(2025, 9, 1), QDate(2025, 9, 3), QDate(2025, 9, 5),
                                                        QDate(2026, 7, 4), QDate(2026, 7, 10), 1);
        // Runs from 18 October to 3 November 2025. Both the public holiday of 1 November and the
        // day clicked below fall within it.
        calendrier->ajouteVacancesScolaires(QStringLiteral("Toussaint"), 18, 10, 2025, 3, 11, 2025,
                                            thrx::TDateDebutModifiable::oui, thrx::TDateFinModifiable::oui,
                                            thrx::TSupprimable::oui);
        for (const thrx::TJourFerieNational &j :
             thrx::joursFeriesFixesAAjouter(*calendrier, {QDate(2025, 11, 1), QDate(2025, 12, 1), QDate(2026, 1, 1)}))
            calendrier->ajouteJourFerie(j.FNom, j.FDate, false);
        // Only the theme is filled in; the other fields keep their default values, which is enough
        // to draw the frame and open its menu.
        thrx::TContexteCalendrier contexte;
        contexte.FTheme = &theme;
        thrx::TFrameCalendrierScolaire frame(nullptr, contexte, *calendrier);
        frame.resize(1500, 800);
        // click() toggles the box and emits its signals as a user's click would, so the view
        // really changes. It relies on the box being ticked at the start, the frame opening on the
        // complete year.
        frame.findChild<QCheckBox *>(QStringLiteral("cbAfficherAnneeComplete"))->click();
        enregistre(frame, QStringLiteral("calendrier_premier_semestre.png"));
        // Read after the change of view, because the cells of the half-year are not where those of
        // the complete year were.
        const thrx::widgets::YearGridGeometry g = frame.grille()->geometry();
        // A day inside the holiday period added above, so that the menu offers the commands of a
        // period. The centre of the cell keeps the click away from its borders.
        const QPoint point = g.cellRect(g.cellOfDate(QDate(2025, 10, 20))).center().toPoint();
        // The event carries the position twice, in the grid and on the screen, the second being
        // where a context menu is normally placed. sendEvent delivers it at once, so the event may
        // live on the stack.
        QMouseEvent clic(QEvent::MouseButtonPress, point, frame.grille()->mapToGlobal(point), Qt::RightButton,
                         Qt::RightButton, Qt::NoModifier);
        QApplication::sendEvent(frame.grille(), &clic);
        // The menu is created by the right click; a null pointer here means that the click found
        // nothing to offer.
        ASSERT_NE(frame.menuPopup(), nullptr);
        // popup() returns at once, whereas exec() would wait for a choice and block the test.
        frame.menuPopup()->popup(QPoint(0, 0));
        frame.menuPopup()->adjustSize();
        enregistre(*frame.menuPopup(), QStringLiteral("calendrier_menu_periode.png"));
        // An open popup menu holds the mouse and keyboard, so it is closed before the next screens
        // are built.
        frame.menuPopup()->hide();
    }
    {
        auto annee = testsupport::anneeScolaireFactice({.nombreAED = 4, .nombrePlannings = 1});
        zk::THorloge::fixeMaintenant(maintenant); // the fixture sets the clock back when done
        const auto identite = testsupport::annee_factice::identite();
        thrx::TFormVoirOrganisationHebdomadaireActuelle ecran18(nullptr, *annee, programme.donnees->actionsCollector(),
                                                                nullptr);
        enregistre(ecran18, QStringLiteral("ecran18_organisation_hebdomadaire.png"));
        // The day table in aligned columns: day, start, « à », end, wording, span.
        const QTextTable *jours = nullptr;
        // Walks the document's frames depth first and keeps the first table whose top left cell
        // reads "Lundi", since the page may hold other tables, one inside another. It is a
        // std::function because a lambda held by auto cannot call itself by name.
        std::function<void(QTextFrame *)> cherche = [&](QTextFrame *aCadre) {
            auto *t = qobject_cast<QTextTable *>(aCadre);
            if (t && !jours && t->cellAt(0, 0).isValid() &&
                t->cellAt(0, 0).firstCursorPosition().block().text() == QStringLiteral("Lundi"))
                jours = t;
            for (QTextFrame *f : aCadre->childFrames())
                cherche(f);
        };
        cherche(ecran18.panneau()->document()->rootFrame());
        // Stops here if no table begins with Monday, since the checks below read its cells.
        ASSERT_NE(jours, nullptr);
        EXPECT_EQ(jours->columns(), 6);
        // One row for each active day and no header row, which is why the search could look for
        // "Lundi" in the very first cell.
        EXPECT_EQ(jours->rows(), annee->organisationHebdomadaire().renvoieNombreDeJoursActifs());
        EXPECT_EQ(jours->cellAt(0, 2).firstCursorPosition().block().text(), QStringLiteral("à"));
        thrx::TFormCalendrierAnnuel ecran39(nullptr, theme, *annee, identite.get(), true, nullptr);
        enregistre(ecran39, QStringLiteral("ecran39_calendrier_annuel.png"));
    }
    // The clock is shared by the whole process; without this, the tests that run afterwards would
    // still be in October 2025.
    zk::THorloge::retablit();
}
