// Every dialog of the program opened as its opener opens it, on the screen the test runs on:
// each must fit the screen's work area at its natural size, without the scaling notice, and
// nothing in it may be cut. CTest runs this suite on a 1366 x 768 and a 1920 x 1080 offscreen
// screen (tests/CMakeLists.txt); on a smaller screen it is skipped. It prints each dialog's
// size and writes its picture to "captures" (ecran_<largeur>_<nom>.png).
#include "src/classes/TitresFenetres.h"
#include "src/classes/parametres/ParametresApplicationExportationListePostes.h"
#include "src/classes/readWrite/AssistantDemarrage.h"
#include "src/forms/Ecran08CreerCalendrierScolaire.h"
#include "src/forms/Ecran37ExporterListePostes.h"
#include "src/forms/Ecran47CreerRapportActivite.h"
#include "src/forms/Frame02CalendrierScolaire.h"
#include "src/forms/Frame06InitialiserCalendrierScolaire.h"
#include "src/interface/FichiersExportes.h"
#include "src/widgets/yeargrid/YearGrid.h"
#include "tests/support/ApercuRestauration.h"
#include "tests/support/AssistantFactice.h"
#include "tests/support/Captures.h"
#include "tests/support/InterfaceTest.h"
#include "tests/support/ListeDialogues.h"
#include "tests/support/TailleMinimale.h"
#include "tests/support/TestSupport.h"
#include "zk/src/gui/ChampDate.h"
#include "zk/src/gui/LargeurTitre.h"
#include "zk/src/gui/RoutinesGUI.h"
#include "zk/src/gui/THtPanel.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <random>
#include <stdexcept>
#include <string_view>

using testsupport::dialogues;
using testsupport::MondeDialogues;
using testsupport::TDialogue;

namespace {

// A child cut by its own parent: a visible widget whose rectangle runs past a parent that
// does not scroll it. Scroll areas' contents and the insides of item views are not children
// that can be cut.
QString premierEnfantCoupe(const QWidget &aDialogue)
{
    for (QWidget *w : aDialogue.findChildren<QWidget *>()) {
        if (!w->isVisibleTo(&aDialogue) || w->isWindow())
            continue;
        QWidget *parent = w->parentWidget();
        if (!parent || qobject_cast<QAbstractScrollArea *>(parent) ||
            (parent->parentWidget() && qobject_cast<QAbstractScrollArea *>(parent->parentWidget())))
            continue;
        bool dansUnDefilement = false;
        for (QWidget *a = parent; a && a != &aDialogue; a = a->parentWidget())
            if (qobject_cast<QAbstractScrollArea *>(a))
                dansUnDefilement = true;
        if (dansUnDefilement)
            continue;
        const QRect r = w->geometry();
        // A widget parked wholly outside (a tool bar's overflow) is not cut.
        if (r.isEmpty() || !parent->rect().intersects(r))
            continue;
        if (!parent->rect().contains(r))
            return QStringLiteral("%1 (%2) %3,%4 %5 x %6 hors de %7 x %8")
                .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName())
                .arg(r.x())
                .arg(r.y())
                .arg(r.width())
                .arg(r.height())
                .arg(parent->width())
                .arg(parent->height());
    }
    return {};
}

// A combo too narrow for one of its items shows it cut (« <Nom de votre établisse »): the
// item's text against the room the style gives the text.
QString premierComboTropEtroit(const QWidget &aDialogue)
{
    for (QComboBox *c : aDialogue.findChildren<QComboBox *>()) {
        if (!c->isVisibleTo(&aDialogue) || c->isEditable())
            continue;
        QStyleOptionComboBox option;
        option.initFrom(c);
        option.rect = c->rect();
        const int place =
            c->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, c).width();
        for (int i = 0; i < c->count(); ++i)
            if (c->fontMetrics().horizontalAdvance(c->itemText(i)) > place)
                return QStringLiteral("%1 : « %2 » dans %3 pixels").arg(c->objectName(), c->itemText(i)).arg(place);
    }
    return {};
}

// A text shown cut: a label or a check or radio button narrower than its text (a wrapped
// label lower than its lines). Qt's own file dialog is left to Qt.
QString premierTexteCoupe(const QWidget &aDialogue)
{
    if (qobject_cast<const QFileDialog *>(&aDialogue))
        return {};
    for (QLabel *l : aDialogue.findChildren<QLabel *>()) {
        if (!l->isVisibleTo(&aDialogue) || l->text().isEmpty())
            continue;
        const bool coupe = l->wordWrap() ? l->height() < l->heightForWidth(l->width())
                                         : l->width() < l->minimumSizeHint().width();
        if (coupe)
            return QStringLiteral("%1 « %2 » en %3 x %4").arg(l->objectName(), l->text()).arg(l->width()).arg(l->height());
    }
    for (QAbstractButton *b : aDialogue.findChildren<QAbstractButton *>()) {
        if (!b->isVisibleTo(&aDialogue) || b->text().isEmpty() || b->inherits("QPushButton") ||
            b->inherits("QToolButton"))
            continue;
        if (b->width() < b->sizeHint().width())
            return QStringLiteral("%1 « %2 » en %3 pixels").arg(b->objectName(), b->text()).arg(b->width());
    }
    return {};
}

// An area that scrolls the dialog's content showing its scroll bar while the dialog is lower
// than the work area: the dialog could show that content whole.
QString premiereZoneDefilantSansRaison(const QWidget &aDialogue, int aHauteurUtile)
{
    if (aDialogue.height() >= aHauteurUtile)
        return {};
    for (QScrollArea *z : aDialogue.findChildren<QScrollArea *>(QStringLiteral("zoneDefilante")))
        if (z->isVisibleTo(&aDialogue) && z->verticalScrollBar()->isVisible())
            return QStringLiteral("%1 défile dans une boîte de %2 pixels de haut sur %3")
                .arg(z->parentWidget()->objectName(), QString::number(aDialogue.height()),
                     QString::number(aHauteurUtile));
    return {};
}

// Screens from the smallest the program is tried on to aEcran: both ends, then six sizes drawn
// between them from aGraine (the same at each run).
std::vector<QSize> taillesDEcran(QSize aEcran, unsigned aGraine)
{
    std::vector<QSize> tailles = {{600, 400}, aEcran};
    std::mt19937 alea(aGraine);
    std::uniform_int_distribution<int> largeur(600, aEcran.width()), hauteur(400, aEcran.height());
    for (int i = 0; i < 6; ++i)
        tailles.emplace_back(largeur(alea), hauteur(alea));
    return tailles;
}

// A dialog as its opener builds it, then what the user types once it shows.
struct TVariante
{
    const char *nom;
    testsupport::TFabrique cree;
    std::function<void(QWidget &)> saisie;
};

const testsupport::TFabrique &fabrique(const char *aNom)
{
    for (const TDialogue &d : dialogues())
        if (std::string_view(d.nom) == aNom)
            return d.cree;
    throw std::invalid_argument(aNom);
}

// The times from 0h00 to 23h59: the widest span (and, for an evening event, a start before
// its limit, with its reason).
void choisitJourneeEntiere(QWidget &aDialogue)
{
    auto &f = dynamic_cast<thrx::TFormOuvertureExceptionnelle &>(aDialogue);
    f.cbbHeureDebut->setCurrentIndex(0);
    f.cbbMinuteDebut->setCurrentIndex(0);
    f.cbbHeureFin->setCurrentIndex(23);
    f.cbbMinuteFin->setCurrentIndex(59);
}

// Every dialog; then the dialogs again with their longest texts typed in once shown, and the
// small boxes and save dialogs whose titles are long.
std::vector<TVariante> variantes()
{
    std::vector<TVariante> liste;
    for (const TDialogue &d : dialogues())
        liste.push_back({d.nom, d.cree, {}});
    liste.push_back({"ecran12_aed_ligne_rouge", fabrique("ecran12_aed"), [](QWidget &aDialogue) {
                         // Hours that do not match the service ratio: the red line shows.
                         aDialogue.findChild<QSpinBox *>(QStringLiteral("edtNombreHeuresContrat"))->setValue(1);
                     }});
    liste.push_back({"ecran27_evenement_amplitude", fabrique("ecran27_ouverture_exceptionnelle"),
                     choisitJourneeEntiere});
    liste.push_back({"ecran27_ouverture_amplitude",
                     [](MondeDialogues &m) {
                         auto f = std::make_unique<thrx::TFormOuvertureExceptionnelle>(
                             nullptr, m.env.theme, m.aed(60), nullptr, false, false, 0, QDate(2025, 11, 22));
                         f->setWindowTitle(QStringLiteral("Ajouter une ouverture exceptionnelle le samedi 22/11/25"));
                         return std::unique_ptr<QWidget>(std::move(f));
                     },
                     choisitJourneeEntiere});
    liste.push_back({"saisir_poste_assistant",
                     [](MondeDialogues &) {
                         static const QStringList interdits{QStringLiteral("<Aucun poste>")};
                         return std::unique_ptr<QWidget>(std::make_unique<zk::TFormSaisirUneDonnee>(
                             nullptr, thrx::titreFenetre(92, nullptr), QStringLiteral("Intitulé du poste"), 20,
                             QStringLiteral("20 caractères maximum"), &interdits, QString(), QString(), false));
                     },
                     {}});
    liste.push_back({"fichier_export_planning",
                     [](MondeDialogues &) {
                         // A planning title of the longest length.
                         const QString intitule = QStringLiteral("Planning de la semaine A avec les études du soir 2");
                         return std::unique_ptr<QWidget>(thrx::creeDialogueFichierExport(
                             nullptr, thrx::titreSauvegardePlanningPDF(intitule),
                             QStringLiteral("Fichier PDF (*.pdf)"), QStringLiteral("pdf"),
                             thrx::nomFichierPropose(intitule, QStringLiteral("pdf"), QString())));
                     },
                     {}});
    return liste;
}

class DialoguesALEcran : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ecran = QGuiApplication::primaryScreen();
        ASSERT_NE(ecran, nullptr);
        if (ecran->size().width() < 1366 || ecran->size().height() < 768)
            GTEST_SKIP() << "écran de " << ecran->size().width() << " x " << ecran->size().height()
                         << " : la suite tourne sous les tests CTest DialoguesALEcran.1366x768 et .1920x1080";
        testsupport::initialiseApparenceProgramme();
    }

    QScreen *ecran = nullptr;
};

} // namespace

TEST_F(DialoguesALEcran, ChaqueDialogueTientSansMiseALEchelle)
{
    MondeDialogues monde;
    const QRect zone = ecran->availableGeometry();
    const QSize utile = zk::tailleUtileFenetre(zone.size());
    // A message box opened on the way (the scaling notice among them) is a fault: noted and closed.
    // Any other modal window is closed too: the download dialog's attempt may fail while it is
    // shown, and its error window would wait for an answer.
    QStringList messages;
    QWidget *courant = nullptr;
    QTimer veille;
    QObject::connect(&veille, &QTimer::timeout, [&messages, &courant] {
        QWidget *modale = QApplication::activeModalWidget();
        if (auto *m = qobject_cast<QMessageBox *>(modale)) {
            messages << m->text();
            m->reject();
        } else if (auto *d = qobject_cast<QDialog *>(modale); d != nullptr && d != courant) {
            d->reject();
        }
    });
    veille.start(50);
    QStringList tailles;
    QSize plusGrandMinimum;
    for (const TVariante &d : variantes())
        testsupport::essaieLigne(d.nom, [&] {
            std::unique_ptr<QWidget> w = d.cree(monde);
            ASSERT_NE(w, nullptr);
            courant = w.get();
            plusGrandMinimum = plusGrandMinimum.expandedTo(zk::tailleMinimaleFenetre(w.get()));
            // As the openers fit them before running them: 100 means no notice, nothing scaled.
            EXPECT_EQ(zk::retaille(w.get(), false, ecran), 100) << "mis à l'échelle";
            w->show();
            QApplication::processEvents();
            if (d.saisie) {
                d.saisie(*w);
                QApplication::processEvents();
            }
            const QSize taille = w->size();
            tailles << QStringLiteral("| %1 | %2 x %3 |")
                           .arg(QString::fromLatin1(d.nom))
                           .arg(taille.width())
                           .arg(taille.height());
            EXPECT_LE(taille.width(), utile.width());
            EXPECT_LE(taille.height(), utile.height());
            const QRect g = w->frameGeometry();
            EXPECT_TRUE(zone.contains(g))
                << "placé en " << g.x() << "," << g.y() << " " << g.width() << " x " << g.height();
            const QString coupe = premierEnfantCoupe(*w);
            EXPECT_TRUE(coupe.isEmpty()) << coupe.toStdString();
            const QString combo = premierComboTropEtroit(*w);
            EXPECT_TRUE(combo.isEmpty()) << combo.toStdString();
            const QString texte = premierTexteCoupe(*w);
            EXPECT_TRUE(texte.isEmpty()) << texte.toStdString();
            if (!d.saisie) {
                const QString defile = premiereZoneDefilantSansRaison(*w, utile.height());
                EXPECT_TRUE(defile.isEmpty()) << defile.toStdString();
            }
            // The title bar is the window manager's, absent offscreen: the window must be as wide
            // as its title in the title font plus the room of the frame's icon and buttons.
            EXPECT_GE(taille.width(), zk::largeurFenetrePourTitre(w->windowTitle()))
                << "titre coupé : « " << w->windowTitle().toStdString() << " »";
            enregistre(*w,
                       QStringLiteral("ecran_%1_%2.png").arg(ecran->size().width()).arg(QString::fromLatin1(d.nom)));
            w->hide();
            EXPECT_TRUE(messages.isEmpty()) << messages.join(QStringLiteral(" / ")).toStdString();
            messages.clear();
        });
    std::cout << "Écran " << ecran->size().width() << " x " << ecran->size().height() << "\n"
              << tailles.join(QLatin1Char('\n')).toStdString() << std::endl;
    // The resolution alert's sentence about dialogs that scroll holds below that screen: the
    // largest smallest size with the room the window manager keeps.
    const QSize marge = QSize(1000, 1000) - zk::tailleUtileFenetre(QSize(1000, 1000));
    const QSize entiers = plusGrandMinimum + marge;
    EXPECT_EQ(entiers, QSize(thrx::LARGEUR_ECRAN_DIALOGUES_ENTIERS, thrx::HAUTEUR_ECRAN_DIALOGUES_ENTIERS))
        << "écran où chaque boîte tient entière : " << entiers.width() << " x " << entiers.height();
    EXPECT_LE(entiers.width(), thrx::LARGEUR_MINIMALE_ECRAN);
    EXPECT_LE(entiers.height(), thrx::HAUTEUR_MINIMALE_ECRAN);
}

// The restore screen's preview shows each label and value whole, none scrolled out of sight.
TEST_F(DialoguesALEcran, ApercuDeLaRestaurationEntier)
{
    testsupport::apercuRestaurationEnVue(
        ecran, testsupport::TValeurCoupee::refusee,
        QStringLiteral("ecran_%1_ecran04_restaurer_apercu.png").arg(QString::number(ecran->size().width())));
}

// The restore screen fitted to screens from 600 x 400 to this one: its preview is reached without
// scrolling sideways, several of its rows in view at once, its closing button in view; on this
// screen the list and the preview stand side by side and nothing scrolls.
TEST_F(DialoguesALEcran, ApercuDeLaRestaurationATouteTaille)
{
    testsupport::DossierTemporaire dossier;
    const thrx::TEmplacementsFichiers emplacements(dossier.chemin(QStringLiteral("donnees")));
    ASSERT_NO_FATAL_FAILURE(testsupport::ecritSauvegardeFactice(emplacements));
    for (const QSize taille : taillesDEcran(ecran->availableGeometry().size(), 20260401))
        testsupport::essaieLigne(
            QStringLiteral("%1 x %2").arg(QString::number(taille.width()), QString::number(taille.height())), [&] {
                thrx::TFormRestaurerFichierDonneesSauvegarde form(nullptr, emplacements, nullptr);
                EXPECT_EQ(zk::retaille(&form, false, taille), 100) << "mis à l'échelle";
                form.show();
                QApplication::processEvents();
                form.grille()->setCurrentCell(0, 1);
                for (int i = 0; i < 3; ++i)
                    QApplication::processEvents();
                const QSize utile = zk::tailleUtileFenetre(taille);
                EXPECT_LE(form.width(), utile.width());
                EXPECT_LE(form.height(), utile.height());
                testsupport::apercuAtteintSansDefilerDeCote(form);
                EXPECT_GT(testsupport::boutonsDeFermetureEnVue(form), 0);
                if (taille == ecran->availableGeometry().size()) {
                    const QRect liste = testsupport::dansLaFenetre(form, *form.grille());
                    const QRect apercu = testsupport::dansLaFenetre(form, *form.grilleActions());
                    EXPECT_GT(apercu.left(), liste.right()) << "l'aperçu à côté de la liste";
                    for (QScrollArea *z : form.findChildren<QScrollArea *>())
                        EXPECT_FALSE(z->verticalScrollBar()->isVisible() || z->horizontalScrollBar()->isVisible())
                            << z->objectName().toStdString() << " défile";
                }
                if (taille.width() == 600)
                    enregistre(form, QStringLiteral("ecran04_restaurer_600x400_sur_%1.png")
                                         .arg(QString::number(ecran->size().width())));
            });
}

// The posts list's export dialog, in each format, opened by its opener: its four options show
// whole, nothing scrolls.
TEST_F(DialoguesALEcran, ExportDeLaListeDesPostesSansDefilement)
{
    const std::pair<const char *, thrx::TFormatExportation> formats[] = {{"PDF", thrx::TFormatExportation::tfePDF},
                                                                         {"XLS", thrx::TFormatExportation::tfeXLS},
                                                                         {"TXT", thrx::TFormatExportation::tfeTXT},
                                                                         {"HRX", thrx::TFormatExportation::tfeHRX}};
    for (const auto &[nom, format] : formats)
        testsupport::essaieLigne(nom, [&, format = format] {
            thrx::TParametresApplicationExportationListePostes parametres;
            thrx::TOptionsExportationListePostes options;
            testsupport::DialogueAttendu export37(QStringLiteral("FormExporterListePostes"), [&](QWidget *w) {
                QApplication::processEvents();
                for (QAbstractScrollArea *z : w->findChildren<QAbstractScrollArea *>())
                    EXPECT_FALSE(z->verticalScrollBar()->isVisible() || z->horizontalScrollBar()->isVisible())
                        << z->objectName().toStdString() << " défile dans une boîte de " << w->width() << " x "
                        << w->height();
                for (QCheckBox *c : w->findChildren<QCheckBox *>())
                    EXPECT_FALSE(testsupport::partieSeLaisseAtteindre(*w, w->rect(), *c, c->rect()).isEmpty())
                        << c->text().toStdString();
                EXPECT_GT(testsupport::boutonsDeFermetureEnVue(*w), 0);
                if (format == thrx::TFormatExportation::tfePDF)
                    enregistre(*w, QStringLiteral("ecran_%1_export_postes_pdf.png").arg(ecran->size().width()));
                qobject_cast<QDialog *>(w)->reject();
            });
            EXPECT_FALSE(thrx::afficheEcran37ExporterListePostes(nullptr, nullptr, format, parametres, options));
            EXPECT_TRUE(export37.vue());
        });
}

// The activity reports' dialog opened by its opener on this screen: its buttons in view.
TEST_F(DialoguesALEcran, RapportDActiviteBoutonsEnVue)
{
    MondeDialogues monde;
    testsupport::DialogueAttendu ecran47(QStringLiteral("Ecran47CreerRapportActivite"), [&](QWidget *w) {
        QApplication::processEvents();
        const QRect g = w->frameGeometry();
        EXPECT_TRUE(ecran->availableGeometry().contains(g));
        EXPECT_GT(testsupport::boutonsDeFermetureEnVue(*w), 0);
        qobject_cast<QDialog *>(w)->reject();
    });
    thrx::afficheEcran47CreerRapportActivite(
        nullptr, thrx::TContexteEcran47{monde.rapport, thrx::TFormatRapport::pdf, &monde.rapportActivite});
    EXPECT_TRUE(ecran47.vue());
}

// The report dialogs fitted to screens from 600 x 400 to this one: within the work area, their
// buttons in view whatever the size.
TEST_F(DialoguesALEcran, RapportsBoutonsEnVueATouteTaille)
{
    MondeDialogues monde;
    for (const QSize taille : taillesDEcran(ecran->availableGeometry().size(), 20250905))
        for (const char *nom : {"ecran45_fiches_de_postes", "ecran46_bilan_internat", "ecran47_rapport_activite"})
            testsupport::essaieLigne(
                QStringLiteral("%1 sur %2 x %3")
                    .arg(QLatin1String(nom), QString::number(taille.width()), QString::number(taille.height())),
                [&] {
                    std::unique_ptr<QWidget> w = fabrique(nom)(monde);
                    EXPECT_EQ(zk::retaille(w.get(), false, taille), 100) << "mis à l'échelle";
                    w->show();
                    QApplication::processEvents();
                    const QSize utile = zk::tailleUtileFenetre(taille);
                    EXPECT_LE(w->width(), utile.width());
                    EXPECT_LE(w->height(), utile.height());
                    EXPECT_GT(testsupport::boutonsDeFermetureEnVue(*w), 0);
                    w->hide();
                });
}

// The school calendar, whole year or five dates to type, fitted to screens from 600 x 400 to
// this one: each day's number keeps a row its height, the calendar scrolling instead, its last
// day and the five dates' link are reached, its closing button is in view.
TEST_F(DialoguesALEcran, CalendrierATouteTaille)
{
    MondeDialogues monde;
    testsupport::TProgrammeFactice etranger(false, testsupport::identiteEtranger());
    thrx::TAssistantDemarrage &assistant = *etranger.donnees->assistantDemarrage();
    testsupport::valideEtapes(assistant, 2);
    for (const QSize taille : taillesDEcran(ecran->availableGeometry().size(), 20250906))
        for (const bool cinqDates : {false, true})
            testsupport::essaieLigne(
                QStringLiteral("%1 sur %2 x %3")
                    .arg(cinqDates ? QStringLiteral("cinq dates") : QStringLiteral("année"),
                         QString::number(taille.width()), QString::number(taille.height())),
                [&] {
                    std::unique_ptr<QWidget> w =
                        cinqDates ? std::make_unique<thrx::TFormVacancesScolaires>(nullptr, etranger.donnees->theme(),
                                                                                   assistant, true, false, nullptr)
                                  : fabrique("ecran39_calendrier_annuel")(monde);
                    // A title as wide as this screen would widen the dialog past the screen tried as
                    // it shows: titles are checked on the real screens.
                    w->setWindowTitle(QStringLiteral("Calendrier"));
                    EXPECT_EQ(zk::retaille(w.get(), false, taille), 100) << "mis à l'échelle";
                    w->show();
                    // The panel over the grid takes its height once its texts are laid out.
                    for (int i = 0; i < 4; ++i)
                        QApplication::processEvents();
                    const QSize utile = zk::tailleUtileFenetre(taille);
                    EXPECT_LE(w->width(), utile.width());
                    EXPECT_LE(w->height(), utile.height());
                    thrx::TFrameCalendrierScolaire &frame = *w->findChild<thrx::TFrameCalendrierScolaire *>();
                    thrx::widgets::YearGrid &grille = *frame.grille();
                    const thrx::widgets::YearGridGeometry g = grille.geometry();
                    EXPECT_GE(g.rowHeight(), QFontMetricsF(grille.dayNumberFont(), &grille).height());
                    if (cinqDates) {
                        thrx::TFrameInitialiserCalendrierScolaire &cinq = *frame.frameCinqDates();
                        EXPECT_TRUE(frame.rect().contains(cinq.geometry()))
                            << "les cinq dates en " << cinq.x() << "," << cinq.y() << " " << cinq.width() << " x "
                            << cinq.height() << " sur un calendrier de " << frame.width() << " x " << frame.height();
                        cinq.edit(1)->setDate(cinq.edit(0)->date().addDays(1));
                        cinq.edit(2)->setDate(cinq.edit(0)->date().addDays(2));
                        cinq.edit(3)->setDate(cinq.edit(4)->date().addDays(-10));
                        ASSERT_TRUE(cinq.boutonActive());
                        zk::THtPanel &bouton = *cinq.panneauBouton();
                        const QRect lien =
                            testsupport::rectLien(bouton, QStringLiteral("hrx:CallbackInitialiserCalendrierScolaire"));
                        testsupport::partieSeLaisseAtteindre(*w, w->rect(), *bouton.viewport(), lien);
                    } else {
                        testsupport::partieSeLaisseAtteindre(
                            *w, w->rect(), grille,
                            g.cellRect({g.columnCount() - 1, 30}).toAlignedRect().intersected(grille.rect()));
                    }
                    // On this screen, larger than the least one every dialog shows whole on, nothing scrolls.
                    if (taille == ecran->availableGeometry().size())
                        for (QScrollArea *z : w->findChildren<QScrollArea *>())
                            EXPECT_FALSE(z->verticalScrollBar()->isVisible() || z->horizontalScrollBar()->isVisible())
                                << z->objectName().toStdString() << " défile";
                    EXPECT_GT(testsupport::boutonsDeFermetureEnVue(*w), 0);
                    w->hide();
                });
}
