// Every box the program opens is whole on the screen and centred on its window, a long text
// scrolling in it: the rule checked on the boxes as the program's own routines open them (the
// board's creation questions, the error of a save after a change, the question before quitting
// once a save failed, the notices of the calendar's step), its main window at sizes and places
// drawn from a seed. CTest runs this suite on screens of 600 x 400, 1366 x 768 and 1920 x 1080
// (tests/CMakeLists.txt). On the small screen each box's picture, drawn over the window it belongs
// to as the screen shows them, goes to captures (boite_<nom>.png).
#include "src/application/FenetrePrincipale.h"
#include "src/application/FermetureFenetrePrincipale.h"
#include "src/classes/DonneesProgramme.h"
#include "src/classes/parametres/ParametresApplication.h"
#include "src/classes/parametres/ParametresApplicationAutres.h"
#include "src/classes/parametres/ParametresApplicationSortie.h"
#include "src/classes/readWrite/AssistantDemarrage.h"
#include "src/forms/Ecran08CreerCalendrierScolaire.h"
#include "src/forms/Frame02CalendrierScolaire.h"
#include "src/forms/Frame03CreerSemainier.h"
#include "src/forms/Frame06InitialiserCalendrierScolaire.h"
#include "src/widgets/yeargrid/YearGrid.h"
#include "tests/support/AssistantFactice.h"
#include "tests/support/Captures.h"
#include "tests/support/FenetrePrincipaleFactice.h"
#include "tests/support/InterfaceTest.h"
#include "tests/support/PannesFichiers.h"
#include "tests/support/TestSupport.h"

#include "zk/src/gui/CentrageFenetres.h"
#include "zk/src/gui/ChampDate.h"
#include "zk/src/gui/FormVoirErreur.h"
#include "zk/src/gui/RoutinesGUI.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

using namespace testsupport;

namespace {

QRect dansLaBoite(const QWidget &aBoite, const QWidget &aWidget)
{
    return {aWidget.mapTo(&aBoite, QPoint(0, 0)), aWidget.size()};
}

QString decrit(const QRect &r)
{
    return QStringLiteral("%1,%2 %3 x %4")
        .arg(QString::number(r.x()), QString::number(r.y()), QString::number(r.width()), QString::number(r.height()));
}

// The area that scrolls aWidget inside aBoite, if any.
const QScrollArea *zoneQuiDefile(const QWidget &aBoite, const QWidget &aWidget)
{
    for (const QWidget *w = aWidget.parentWidget(); w != nullptr && w != &aBoite; w = w->parentWidget())
        if (const auto *zone = qobject_cast<const QScrollArea *>(w); zone != nullptr && zone->widget() != nullptr)
            return zone;
    return nullptr;
}

// What a person sees of aBoite cut or misplaced: its frame off the screen's work area; its frame,
// when it fits, off the centre of the window it belongs to (the part of that window on the
// screen; the screen when no window shows); a text it shows lower or narrower than its lines,
// unless an area in view scrolls it whole into sight; a button cut by the box.
QStringList fautesDeLaBoite(const QWidget &aBoite)
{
    QStringList fautes;
    const QRect zone = aBoite.screen()->availableGeometry();
    const QRect cadre = aBoite.frameGeometry();
    if (!zone.contains(cadre))
        fautes << QStringLiteral("hors de l'écran : %1 sur %2").arg(decrit(cadre), decrit(zone));
    const QWidget *reference = nullptr;
    if (const QWidget *parent = aBoite.parentWidget(); parent != nullptr && parent->window()->isVisible())
        reference = parent->window();
    for (const QWidget *w : QApplication::topLevelWidgets())
        if (reference == nullptr && w != &aBoite && qobject_cast<const QMainWindow *>(w) && w->isVisible())
            reference = w;
    const QRect cible = reference != nullptr && reference->frameGeometry().intersects(zone)
                            ? reference->frameGeometry().intersected(zone)
                            : zone;
    QRect centree = cadre;
    centree.moveCenter(cible.center());
    const QPoint ecart = cadre.center() - cible.center();
    if (zone.contains(centree) && (std::abs(ecart.x()) > 2 || std::abs(ecart.y()) > 2))
        fautes << QStringLiteral("pas centrée : %1 au lieu du centre de %2").arg(decrit(cadre), decrit(cible));
    for (const QLabel *l : aBoite.findChildren<QLabel *>()) {
        if (!l->isVisibleTo(&aBoite) || l->text().isEmpty() || !l->pixmap().isNull())
            continue;
        const QString nom = l->objectName() + QStringLiteral(" « ") + l->text().left(40) + QStringLiteral("… »");
        if (const QScrollArea *z = zoneQuiDefile(aBoite, *l)) {
            // Reached by scrolling: the area in view, its content whole within what its bar reaches.
            const int contenu = z->widget()->height();
            const int vue = z->viewport()->height();
            const QScrollBar *barre = z->verticalScrollBar();
            const int atteint = vue + (barre->isVisibleTo(&aBoite) ? barre->maximum() : 0);
            if (contenu > atteint)
                fautes << QStringLiteral("%1 : %2 pixels de texte, %3 atteints en défilant")
                              .arg(nom, QString::number(contenu), QString::number(atteint));
            if (!aBoite.rect().contains(dansLaBoite(aBoite, *z)))
                fautes << QStringLiteral("%1 : la zone qui le fait défiler sort de la boîte").arg(nom);
            if (l->wordWrap() && l->height() < l->heightForWidth(l->width()))
                fautes << QStringLiteral("%1 : %2 pixels de haut pour %3 de texte")
                              .arg(nom, QString::number(l->height()), QString::number(l->heightForWidth(l->width())));
            continue;
        }
        const QRect r = dansLaBoite(aBoite, *l);
        bool coupe = !aBoite.rect().contains(r);
        for (const QWidget *w = l->parentWidget(); w != nullptr && w != &aBoite; w = w->parentWidget())
            coupe = coupe || !dansLaBoite(aBoite, *w).contains(r);
        if (coupe)
            fautes << QStringLiteral("%1 : coupé, en %2 dans %3").arg(nom, decrit(r), decrit(aBoite.rect()));
        else if (l->wordWrap() ? l->height() < l->heightForWidth(l->width())
                               : l->width() < l->minimumSizeHint().width())
            fautes << QStringLiteral("%1 : %2 pour son texte").arg(nom, decrit(r));
    }
    for (const QAbstractButton *b : aBoite.findChildren<QAbstractButton *>())
        if (b->isVisibleTo(&aBoite) && !zoneQuiDefile(aBoite, *b) && !aBoite.rect().contains(dansLaBoite(aBoite, *b)))
            fautes << QStringLiteral("bouton « %1 » coupé").arg(b->text());
    return fautes;
}

// The screen as a person sees it: each window shown, the box over the window it belongs to.
QImage imageEcran(const QWidget &aBoite)
{
    const QRect ecran = aBoite.screen()->geometry();
    QPixmap image(ecran.size());
    image.fill(Qt::black);
    QPainter peintre(&image);
    std::vector<QWidget *> fenetres;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w != &aBoite && (qobject_cast<QMainWindow *>(w) || qobject_cast<QDialog *>(w)))
            fenetres.push_back(w);
    fenetres.push_back(const_cast<QWidget *>(&aBoite));
    for (QWidget *w : fenetres)
        peintre.drawPixmap(w->geometry().topLeft() - ecran.topLeft(), w->grab());
    peintre.end();
    return image.toImage();
}

// A box settled: its own show sizes it again on the next turns of the event loop, and a window
// system answers a move when it will. Waits until its place and size stay the same a few turns.
void attendsBoitePosee(const QWidget &aBoite)
{
    QRect avant;
    int memes = 0;
    (void)QTest::qWaitFor(
        [&] {
            const QRect maintenant = aBoite.frameGeometry();
            memes = maintenant == avant ? memes + 1 : 0;
            avant = maintenant;
            return memes >= 3;
        },
        2000);
}

// What a box says: a message box's text, else its labels' texts one after the other.
QString texteDe(const QWidget &aBoite)
{
    if (const auto *m = qobject_cast<const QMessageBox *>(&aBoite))
        return m->text();
    QStringList textes;
    for (const QLabel *l : aBoite.findChildren<QLabel *>())
        if (l->isVisibleTo(&aBoite) && !l->text().isEmpty())
            textes << l->text();
    return textes.join(u' ');
}

// Each box or dialog that opens modally, once it has settled: its faults kept under its name, its
// picture on the small screen, then answered with the button that aReponse names from its text
// (empty: closed as Escape closes it).
class VeilleBoites
{
public:
    using TReponse = std::function<QString(const QString &aTexte)>;

    VeilleBoites(QString aContexte, TReponse aReponse) : FContexte(std::move(aContexte)), FReponse(std::move(aReponse))
    {
        QObject::connect(&FMinuterie, &QTimer::timeout, [this] { regarde(); });
        FMinuterie.start(10);
    }
    // The pictures, written once the test no longer holds a fault on the files (a full disk).
    ~VeilleBoites()
    {
        for (const auto &[nom, image] : FImages)
            EXPECT_TRUE(image.save(dossierCaptures() + QStringLiteral("/boite_") + nom + QStringLiteral(".png")))
                << nom.toStdString();
    }
    VeilleBoites(const VeilleBoites &) = delete;
    VeilleBoites &operator=(const VeilleBoites &) = delete;

    // The boxes seen, by their names.
    const QStringList &vues() const { return FVues; }
    // Their faults, one line each, named.
    const QStringList &fautes() const { return FFautes; }

private:
    void regarde()
    {
        auto *boite = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (boite == nullptr || boite == FDerniere || !boite->isVisible() || !zk::estFenetreACentrer(boite))
            return;
        FDerniere = boite;
        attendsBoitePosee(*boite);
        const QString texte = texteDe(*boite);
        const QString nom = boite->objectName().isEmpty() ? texte.left(30) : boite->objectName();
        FVues << nom;
        for (const QString &f : fautesDeLaBoite(*boite))
            FFautes << QStringLiteral("%1 (%2) : %3").arg(nom, FContexte, f);
        if (boite->screen()->size().width() <= 600)
            FImages[QStringLiteral("%1_%2")
                        .arg(nom, FContexte)
                        .replace(
                            QRegularExpression(QStringLiteral("\\W+"), QRegularExpression::UseUnicodePropertiesOption),
                            QStringLiteral("_"))] = imageEcran(*boite);
        const QString bouton = FReponse(texte);
        for (QAbstractButton *b : boite->findChildren<QAbstractButton *>())
            if (!bouton.isEmpty() && b->isVisible() && b->text().remove(u'&') == bouton) {
                b->click();
                return;
            }
        boite->reject();
    }

    QString FContexte;
    TReponse FReponse;
    QTimer FMinuterie;
    QPointer<QDialog> FDerniere;
    QStringList FVues;
    QStringList FFautes;
    std::map<QString, QImage> FImages;
};

// The main window's places: its screen's work area, two thirds of it off the centre, larger than
// it, then places and sizes drawn from aGraine (the same at each run).
std::vector<QRect> placesDeLaFenetre(const QRect &aZone, unsigned aGraine)
{
    std::vector<QRect> places = {
        aZone,
        aZone.adjusted(aZone.width() / 6, aZone.height() / 6, -aZone.width() / 6, -aZone.height() / 6)
            .translated(-aZone.width() / 12, aZone.height() / 12),
        QRect(aZone.topLeft() + QPoint(aZone.width() / 3, aZone.height() / 4), aZone.size()),
    };
    std::mt19937 alea(aGraine);
    const auto tirage = [&alea](int aMin, int aMax) { return std::uniform_int_distribution<int>(aMin, aMax)(alea); };
    for (int i = 0; i < 3; ++i) {
        const QSize taille(tirage(aZone.width() / 2, aZone.width()), tirage(aZone.height() / 2, aZone.height()));
        places.emplace_back(aZone.topLeft() + QPoint(tirage(0, aZone.width() - taille.width()),
                                                     tirage(0, aZone.height() - taille.height())),
                            taille);
    }
    return places;
}

// The calendar's step fitted to aEcran, its five dates typed and its calendar made by its link as she
// does, then what a person sees of its notices and of the calendar under them; its picture goes to
// captures as aCapture, on the small screen and this one.
void avisApresLesCinqDates(thrx::TFormVacancesScolaires &form, QSize aEcran, const QString &aCapture)
{
    thrx::TFrameInitialiserCalendrierScolaire *cinq = form.frame()->frameCinqDates();
    ASSERT_NE(cinq, nullptr);
    cinq->edit(1)->setDate(cinq->edit(0)->date().addDays(1));
    cinq->edit(2)->setDate(cinq->edit(0)->date().addDays(2));
    cinq->edit(3)->setDate(cinq->edit(4)->date().addDays(-10));
    {
        ReponseMessage oui(QMessageBox::Yes);
        ASSERT_TRUE(cliqueLien(*cinq->panneauBouton(), "hrx:CallbackInitialiserCalendrierScolaire"));
    }
    for (int i = 0; i < 4; ++i)
        QApplication::processEvents();
    ASSERT_TRUE(form.avisVacances()->isVisible());
    ASSERT_TRUE(form.avisJoursFeries()->isVisible());
    const QSize utile = zk::tailleUtileFenetre(aEcran);
    EXPECT_LE(form.width(), utile.width());
    EXPECT_LE(form.height(), utile.height());
    for (const QString &faute : fautesDeLaBoite(form))
        if (faute.contains(QStringLiteral("Vacances")) || faute.contains(QStringLiteral("JoursFeries")))
            ADD_FAILURE() << faute.toStdString();
    QScrollArea &avis = *form.zoneAvis();
    const QScrollBar &barreAvis = *avis.verticalScrollBar();
    const bool entiers = !barreAvis.isVisible() && avis.widget()->height() <= avis.viewport()->height();
    // The calendar in view under them: a third of the window, more where the notices leave it more.
    QRect calendrier = dansLaBoite(form, *form.frame());
    for (const QWidget *w = form.frame()->parentWidget(); w != nullptr && w != &form; w = w->parentWidget())
        calendrier = calendrier.intersected(dansLaBoite(form, *w));
    const int tiers = form.height() / 3;
    EXPECT_GE(calendrier.height(), tiers) << decrit(calendrier).toStdString();
    if (!entiers) {
        EXPECT_TRUE(barreAvis.isVisible()) << "avis coupés sans barre de défilement";
        // They scroll only once the calendar is down to its third (and the bar that scrolls it across).
        const int barre = form.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &form);
        EXPECT_LE(calendrier.height(), tiers + barre + 2)
            << "avis défilant dans " << avis.height() << " pixels, le calendrier en gardant " << calendrier.height()
            << " sur " << form.height();
    }
    // On the usual school screen, both notices and their button whole, nothing to scroll; on the
    // small one they scroll.
    if (aEcran == QSize(1366, 768)) {
        EXPECT_TRUE(entiers) << "avis de " << avis.widget()->height() << " pixels dans " << avis.viewport()->height();
        const QPushButton &bouton = *form.btnAjouterJoursFeries();
        EXPECT_TRUE(avis.viewport()->rect().contains(QRect(bouton.mapTo(avis.viewport(), QPoint()), bouton.size())))
            << "« Ajouter ces jours fériés » hors de vue";
    }
    if (aEcran == QSize(600, 400))
        EXPECT_FALSE(entiers) << "avis entiers sur un écran de 600 x 400";
    // The calendar scrolls rather than be cut: a part out of view has its bar, and its days keep
    // their least height.
    const QScrollArea *defile = zoneQuiDefile(form, *form.frame());
    if (calendrier.height() < form.frame()->height())
        EXPECT_TRUE(defile != nullptr && defile->verticalScrollBar()->isVisible())
            << "calendrier coupé sans barre : " << calendrier.height() << " pixels sur " << form.frame()->height();
    if (calendrier.width() < form.frame()->width())
        EXPECT_TRUE(defile != nullptr && defile->horizontalScrollBar()->isVisible())
            << "calendrier coupé sans barre : " << calendrier.width() << " pixels sur " << form.frame()->width();
    const thrx::widgets::YearGrid &grille = *form.frame()->grille();
    EXPECT_GE(grille.height(), grille.minimumSizeHint().height()) << "jours écrasés";
    // Their last line reached: scrolled to the end, it lies in the area's view, in the window.
    avis.verticalScrollBar()->setValue(avis.verticalScrollBar()->maximum());
    QApplication::processEvents();
    const QLabel &dernier = *form.texteJoursFeries();
    const QRect fin(dernier.mapTo(avis.viewport(), QPoint(0, dernier.height() - 4)), QSize(dernier.width(), 4));
    EXPECT_TRUE(avis.viewport()->rect().intersects(fin)) << "fin de l'avis hors de vue";
    EXPECT_TRUE(form.rect().contains(dansLaBoite(form, avis))) << decrit(dansLaBoite(form, avis)).toStdString();
    if (aEcran.width() == 600 || aEcran == form.screen()->availableGeometry().size()) {
        avis.verticalScrollBar()->setValue(0);
        enregistre(form, QStringLiteral("%1_%2x%3.png")
                             .arg(aCapture, QString::number(aEcran.width()), QString::number(aEcran.height())));
    }
}

class BoitesEntieres : public ::testing::Test
{
protected:
    void SetUp() override
    {
        initialiseApparenceProgramme();
        zone = QGuiApplication::primaryScreen()->availableGeometry();
    }

    QRect zone;
};

} // namespace

// A year without its board, on the real main window at each place: the board's creation asks its
// questions; a change whose save fails shows the save's error; the close then asks whether to quit,
// saying what follows the failure, and the save at the close, failing too, offers its choices. Each
// box whole and centred on the window.
TEST_F(BoitesEntieres, LesBoitesDuPremierMatinSurChaquePlaceDeLaFenetre)
{
    DossierTemporaire dossier;
    const QString donnees =
        dossierDonneesFactice(dossier.racine(), QStringLiteral("donnees"), fichierDonneesFacticeLeger(false));
    auto f = lanceFenetrePrincipale(argumentsProgramme(donnees));
    f->fermeture().setRedemarreur([](const QStringList &) { return true; });
    f->fermeture().attendSauvegardeDemarrage();
    f->donnees()->parametresApplication().sortie()->setConfirmerSortieQuandSauvegardeAutomatique(true);
    f->donnees()->parametresApplication().autres()->setMessageQuandOnSauveDonnees(false);
    // No pass of its own while the disk is full: the boxes seen are the user's gestures'.
    f->donnees()->parametresApplication().autres()->setActiverSauvegardeAutomatique(false);
    f->setWindowState(Qt::WindowNoState);
    f->show();
    QApplication::processEvents();
    int tour = 0;
    for (const QRect &place : placesDeLaFenetre(zone, 20261218))
        essaieLigne(decrit(place).toStdString(), [&] {
            f->setGeometry(place);
            for (int i = 0; i < 4; ++i)
                QApplication::processEvents();
            // The board's creation: « Oui » to each warning, « Non » to the creation itself.
            {
                f->onglets()->setCurrentIndex(1);
                QApplication::processEvents();
                ASSERT_NE(f->panneauCreerSemainier(), nullptr);
                auto *creer = f->panneauCreerSemainier()->findChild<QPushButton *>(QStringLiteral("btnCreerSemainier"));
                ASSERT_NE(creer, nullptr);
                VeilleBoites veille(decrit(place), [](const QString &aTexte) {
                    return aTexte.startsWith(QStringLiteral("Créer le semainier")) ? QStringLiteral("Non")
                                                                                   : QStringLiteral("Oui");
                });
                creer->click();
                ASSERT_FALSE(veille.vues().isEmpty());
                EXPECT_TRUE(veille.vues().last().startsWith(QStringLiteral("Créer le semainier")))
                    << veille.vues().join(u'|').toStdString();
                EXPECT_TRUE(veille.fautes().isEmpty()) << veille.fautes().join(u'\n').toStdString();
            }
            // A change, then its save on a full disk; the close then asks whether to quit: « Non », then
            // « Oui », and the save at the close fails too: its choices, « Annuler ».
            {
                modifieTitrePlanningActif(*f, QStringLiteral("Changé au tour %1").arg(++tour));
                bool quitter = false;
                VeilleBoites veille(decrit(place), [&quitter](const QString &aTexte) {
                    if (aTexte.startsWith(QStringLiteral("Quitter le programme")))
                        return std::exchange(quitter, true) ? QStringLiteral("Oui") : QStringLiteral("Non");
                    return QStringLiteral("Annuler");
                });
                {
                    const LimiteTailleFichier disquePlein(64);
                    f->action(QStringLiteral("menuItemSauverLesDonnees"))->trigger();
                    EXPECT_FALSE(f->close());
                    EXPECT_FALSE(f->close());
                }
                ASSERT_EQ(veille.vues().size(), 4) << veille.vues().join(u'|').toStdString();
                EXPECT_TRUE(veille.vues().first().startsWith(QStringLiteral("Vos données n'ont pas pu")))
                    << veille.vues().first().toStdString();
                EXPECT_EQ(veille.vues().mid(1), (QStringList{QStringLiteral("boiteConfirmationAvecCase"),
                                                             QStringLiteral("boiteConfirmationAvecCase"),
                                                             QStringLiteral("boiteEchecSauvegardeSortie")}));
                EXPECT_TRUE(veille.fautes().isEmpty()) << veille.fautes().join(u'\n').toStdString();
            }
        });
    f->setConfirmation([](const QString &) { return true; });
    f->fermeture().quitterSansSauver();
}

// The calendar's step after the five dates, opened as its opener fits it to screens from 600 x 400
// to this one, by both ways to them (a school abroad has them at once, another once the download
// failed): its notices (the school holidays to add, the public holidays its school weeks lack, with
// the button that adds them) show whole wherever the window leaves them room beside its buttons and
// a third for the calendar, and scroll only where it does not, read to their end. The calendar
// keeps its third under them and scrolls rather than be cut or have its days squeezed.
TEST_F(BoitesEntieres, LesAvisDuCalendrierSeLisentJusquAuBout)
{
    TProgrammeFactice etranger(false, identiteEtranger());
    valideEtapes(*etranger.donnees->assistantDemarrage(), 2);
    // A year whose calendar the program does not hold: the download is offered first.
    TProgrammeFactice metropole;
    valideEtapes(*metropole.donnees->assistantDemarrage(), 2, 2026);
    std::vector<QSize> ecrans = {{600, 400}, zone.size()};
    std::mt19937 alea(20261219);
    std::uniform_int_distribution<int> largeur(600, std::max(600, zone.width())),
        hauteur(400, std::max(400, zone.height()));
    for (int i = 0; i < 5; ++i)
        ecrans.emplace_back(largeur(alea), hauteur(alea));
    for (const QSize ecran : ecrans)
        for (const bool telechargement : {false, true})
            essaieLigne(
                decrit(QRect(QPoint(), ecran)).toStdString() +
                    (telechargement ? " après un téléchargement manqué" : " à l'étranger"),
                [&] {
                    TProgrammeFactice &programme = telechargement ? metropole : etranger;
                    thrx::TFormVacancesScolaires form(nullptr, programme.donnees->theme(),
                                                      *programme.donnees->assistantDemarrage(), true, false, nullptr);
                    // A title as wide as this screen would widen the window past the screen tried.
                    form.setWindowTitle(QStringLiteral("Calendrier"));
                    EXPECT_EQ(zk::retaille(&form, false, ecran), 100) << "mis à l'échelle";
                    form.show();
                    QApplication::processEvents();
                    if (telechargement) {
                        ASSERT_NE(form.frame()->frameTelechargement(), nullptr);
                        ModaleAttendue erreur([](QWidget *w) { return qobject_cast<zk::TFormVoirErreur *>(w); },
                                              [](QWidget *w) { qobject_cast<QDialog *>(w)->accept(); },
                                              "l'erreur du téléchargement");
                        ReponseMessage oui(QMessageBox::Yes);
                        form.frame()->callbackFinTelechargementCalendrierScolaire(
                            false, QString(),
                            zk::TErreur(zk::TCodesErreur::tceErreurGenerique, QStringLiteral("essai"),
                                        QStringLiteral("Serveur injoignable"), QString()));
                        EXPECT_TRUE(erreur.vue());
                        EXPECT_EQ(oui.texte(),
                                  QStringLiteral("Voulez-vous créer votre calendrier scolaire vous-même\u00A0?"));
                    }
                    avisApresLesCinqDates(form, ecran,
                                          telechargement ? QStringLiteral("boite_ecran08_avis_telechargement")
                                                         : QStringLiteral("boite_ecran08_avis"));
                });
}
