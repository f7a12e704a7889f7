// The library's six dialogs: behaviour driven through their widgets, and screenshots
// written to "captures" beside the test program.
#include "tests/support/Captures.h"
#include "tests/support/ClasseurExemple.h"
#include "tests/support/TestSupport.h"
#include "ui/DialoguesModaux.h"
#include "zk/src/gui/FormNouvelleVersionDisponible.h"
#include "zk/src/gui/FormPatience.h"
#include "zk/src/gui/FormPrevisualisationXLS.h"
#include "zk/src/gui/FormSaisirUneDonnee.h"
#include "zk/src/gui/FormTelechargerEtSauvegarderFichier.h"
#include "zk/src/gui/FormVoirErreur.h"
#include "zk/src/gui/LargeurTitre.h"
#include "zk/src/gui/RoutinesGUI.h"
#include "zk/src/gui/SaisieEnregistrable.h"
#include "zk/src/gui/TFormHelper.h"
#include "zk/src/gui/THtPanel.h"
#include "zk/src/gui/TPrevisualiseurClasseur.h"
#include "zk/src/gui/TRenduClasseur.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProgressBar>
#include <QScreen>
#include <QSemaphore>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace zk;

namespace {

using testsupport::surProchainDialogue;

// Sample release used by the update, download and capture tests. Its notes hold bold markup, an
// ampersand, a web address followed by a full stop, a script tag and a "javascript:" text, and
// NouvelleVersionNotesEchappees looks for these exact strings, so changing the notes means
// changing its expectations.
TVersionINF versionExemple()
{
    TVersionINF v;
    v.majeure = 2;
    v.mineure = 4;
    v.patch = 1;
    v.fichier = QStringLiteral("Horaxis-2.4.1.deb");
    v.url = QStringLiteral("https://www.example.org/Horaxis-2.4.1.deb");
    v.releaseNotes = QString::fromUtf8("Nouveautés\u00A0:\n- rapports <b>plus</b> rapides & plus sûrs\n"
                                       "- détails sur https://www.example.org/notes.html.\n"
                                       "<script>alert(1)</script> javascript:alert(2)");
    return v;
}

} // namespace

TEST(DialoguesLibrairie, SaisirUneDonnee)
{
    const QStringList interdites{QStringLiteral("Lundi"), QStringLiteral("Mardi")};
    {
        // Blanks only: "Valider" starts disabled, even with empty values allowed, until the text changes.
        TFormSaisirUneDonnee f(nullptr, QStringLiteral("Saisir"), QStringLiteral("Jour"), 10, QStringLiteral(" aide "),
                               &interdites, QStringLiteral(" Un jour "), QStringLiteral("   "), true);
        EXPECT_FALSE(f.helper()->boutonValider()->isEnabled());
        // The text, hint and help are given with blanks around them. The dialog trims each one, so
        // three blanks become an empty field and " Un jour " becomes "Un jour".
        EXPECT_EQ(f.edtDonnees()->text(), QString());
        EXPECT_EQ(f.edtDonnees()->placeholderText(), QStringLiteral("Un jour"));
        EXPECT_EQ(f.edtDonnees()->toolTip(), QStringLiteral("aide"));
        EXPECT_EQ(zk::longueurMaximaleSaisie(f.edtDonnees()), 10);
        // Forbidden values are compared whole, ignoring case and outer blanks: "lundi" and " MARDI
        // " are refused, "Lundis" is accepted. The empty text passes because the dialog's last
        // argument allows it; it comes after a non-empty case, so setText really changes the field
        // and the button's state is worked out again.
        const struct
        {
            const char *texte;
            bool actif;
        } cas[] = {{"Jeudi", true}, {"lundi", false}, {" MARDI ", false}, {"", true}, {"Lundis", true}};
        for (const auto &c : cas) {
            f.edtDonnees()->setText(QString::fromUtf8(c.texte));
            EXPECT_EQ(f.helper()->boutonValider()->isEnabled(), c.actif) << c.texte;
        }
    }
    {
        // The opposite setting: no forbidden list, and empty values refused. "Vendredi" enables
        // the button as soon as the dialog opens, and a text of two blanks counts as empty and
        // disables it.
        TFormSaisirUneDonnee f(nullptr, QStringLiteral("Saisir"), QStringLiteral("Jour"), 50, QString(), nullptr,
                               QString(), QStringLiteral("Vendredi"), false);
        EXPECT_TRUE(f.helper()->boutonValider()->isEnabled());
        f.edtDonnees()->setText(QStringLiteral("  "));
        EXPECT_FALSE(f.helper()->boutonValider()->isEnabled());
    }
    QString valeur = QStringLiteral("avant");
    // The answer must be armed before the call, because saisirUneDonnee returns only once its
    // dialog is closed. A timer then finds the visible modal dialog from inside that dialog's own
    // event loop and fills it in.
    surProchainDialogue([](QWidget *w) {
        w->findChild<QLineEdit *>(QStringLiteral("edtDonnees"))->setText(QStringLiteral("  Pied de page  "));
        w->findChild<QToolButton *>(QStringLiteral("btnValider"))->click();
    });
    EXPECT_TRUE(saisirUneDonnee(valeur, nullptr, QStringLiteral("Saisir"), QStringLiteral("Texte"), 50, QString(),
                                nullptr, QString(), QString(), true));
    // The caller's variable receives the trimmed text, replacing "avant".
    EXPECT_EQ(valeur, QStringLiteral("Pied de page"));
    surProchainDialogue([](QWidget *w) { w->findChild<QToolButton *>(QStringLiteral("btnAnnuler"))->click(); });
    EXPECT_FALSE(saisirUneDonnee(valeur, nullptr, QStringLiteral("Saisir"), QStringLiteral("Texte"), 50, QString(),
                                 nullptr, QString(), QStringLiteral("x"), true));
    // Cancelling empties the caller's variable: neither the earlier "Pied de page" nor the
    // proposed "x" survives. A caller must therefore test the result before using the value.
    EXPECT_EQ(valeur, QString());
}

// A small input box is as wide as its title (the window manager cuts it in its middle
// otherwise), within the screen: a title longer than the screen is shortened there itself.
TEST(DialoguesLibrairie, BoitesDeSaisieAussiLargesQueLeurTitre)
{
    const QString titre = QStringLiteral("Remarque associée à cette barrette du mardi après-midi");
    {
        QInputDialog dialogue;
        dialogue.setWindowTitle(titre);
        dialogue.setLabelText(QStringLiteral("Remarque"));
        // The title is set before protegeSaisie is called, and the width is read only after the
        // picture is taken. The unchanged title checked below shows that the box was widened, not
        // the title cut.
        protegeSaisie(dialogue);
        enregistre(dialogue, QStringLiteral("boite_saisie_titre_long.png"));
        EXPECT_EQ(dialogue.windowTitle(), titre);
        EXPECT_GE(dialogue.width(), largeurFenetrePourTitre(titre));
        dialogue.close();
    }
    {
        TFormSaisirUneDonnee f(nullptr, titre, QStringLiteral("Jour"), 10, QString(), nullptr, QString(), QString(),
                               true);
        enregistre(f, QStringLiteral("saisir_une_donnee_titre_long.png"));
        EXPECT_EQ(f.windowTitle(), titre);
        EXPECT_GE(f.width(), largeurFenetrePourTitre(titre));
        f.close();
    }
    {
        QInputDialog dialogue;
        // Twenty copies of the title make it too long for the screen, so widening alone cannot be
        // enough and the title has to be shortened.
        const QString tresLong = titre.repeated(20);
        dialogue.setWindowTitle(tresLong);
        protegeSaisie(dialogue);
        dialogue.show();
        QApplication::processEvents();
        // The limit comes from the work area of the dialog's own screen, reduced by
        // tailleUtileFenetre. Both the window and the width its shortened title calls for must
        // stay within it; the ellipsis looked for below proves that the title was really cut.
        const int ecran = tailleUtileFenetre(dialogue.screen()->availableGeometry().size()).width();
        EXPECT_LE(dialogue.width(), ecran);
        EXPECT_LE(largeurFenetrePourTitre(dialogue.windowTitle()), ecran);
        EXPECT_TRUE(dialogue.windowTitle().contains(QChar(0x2026))) << dialogue.windowTitle().toStdString();
        dialogue.close();
    }
}

// The report's text is tested through TFormVoirErreur's static functions, without building a
// window. The real dialog is opened only at the end, to check how it closes.
TEST(DialoguesLibrairie, VoirErreur)
{
    // A fresh error shows nothing.
    EXPECT_FALSE(voirErreur(nullptr, QStringLiteral("Horaxis"), TErreur()));

    // Creator and exception are left empty, so the "Créée par" and "Détail" parts must be missing
    // from the report. The message carries a "<b>" that must show as text, unlike the bold tags
    // the report adds itself.
    TErreur e(TCodesErreur::tceTimeoutServeur, QString(), QStringLiteral("Le serveur ne répond pas <b>"), QString());
    const QString h = TFormVoirErreur::html(QStringLiteral("Horaxis"), e);
    EXPECT_TRUE(h.contains(QString::fromUtf8("Une erreur exceptionnelle s&#39;est produite dans &quot;Horaxis&quot;")));
    EXPECT_TRUE(h.contains(QStringLiteral("<b>Erreur</b>")));
    EXPECT_TRUE(h.contains(QStringLiteral("(%1)").arg(static_cast<int>(TCodesErreur::tceTimeoutServeur))));
    EXPECT_TRUE(h.contains(QString::fromUtf8("<b>Conséquence</b>")));
    EXPECT_TRUE(h.contains(QStringLiteral("ne répond pas &lt;b&gt;")));
    EXPECT_FALSE(h.contains(QString::fromUtf8("Créée par")));
    EXPECT_FALSE(h.contains(QString::fromUtf8("Détail")));
    e.setCreateur(QStringLiteral("telechargeNouvelleVersion"));
    e.setException(QStringLiteral("Operation timed out after 1000 milliseconds"));
    // With creator and exception now filled in, the optional parts count too, and the text to
    // measure comes to five lines.
    EXPECT_EQ(TFormVoirErreur::lignesMesurees(QStringLiteral("Horaxis"), e).size(), 5);

    // Escape closes with OK too.
    surProchainDialogue([](QWidget *w) {
        // The event can live on the stack because sendEvent delivers it before returning and does
        // not take ownership. postEvent would need one allocated on the heap.
        QKeyEvent echap(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(w, &echap);
    });
    EXPECT_TRUE(voirErreur(nullptr, QStringLiteral("Horaxis"), e));
}

TEST(DialoguesLibrairie, PrevisualisationEtZoom)
{
    TClasseur c(2);
    testsupport::remplitClasseurExemple(c);
    const TRenduClasseur rendu(c);
    TFormBoiteDeDialoguePreviewXLS f(nullptr, rendu, QStringLiteral("Aperçu"));
    f.show();
    QApplication::processEvents();
    EXPECT_EQ(f.btn100()->toolTip(), QString::fromUtf8("Zoomer à 100%"));
    EXPECT_EQ(f.btnHauteur()->toolTip(), QStringLiteral("Zoomer pour occuper toute la hauteur"));
    // It opens fitted to the height: the tallest page fills the view.
    const double hauteurPage = 841.89 * TRenduClasseur::DPI_APERCU / 72.0;
    // The page height is converted from points to pixels at the preview's resolution. Multiplied
    // by the zoom, it must equal the view's height less two page gaps, within one pixel of
    // rounding.
    EXPECT_NEAR(f.preview()->zoom() * hauteurPage,
                f.preview()->viewport()->height() - 2 * TPrevisualiseurClasseur::ECART_PAGES, 1.0);

    // A step is 0.1 and is not cut at the limit: from 1.45, still under 1.5, one click gives 1.55
    // and only then is the button disabled. Going down works the same way, from 0.55 to 0.45, past
    // 0.5.
    f.preview()->setZoom(1.45);
    f.btnZoomIn()->click();
    EXPECT_NEAR(f.preview()->zoom(), 1.55, 1e-9);
    EXPECT_FALSE(f.btnZoomIn()->isEnabled());
    EXPECT_TRUE(f.btnZoomOut()->isEnabled());
    f.preview()->setZoom(0.55);
    f.btnZoomOut()->click();
    EXPECT_NEAR(f.preview()->zoom(), 0.45, 1e-9);
    EXPECT_FALSE(f.btnZoomOut()->isEnabled());
    f.btn100()->click();
    // The 100% button sets the zoom instead of stepping to it, so the comparison can be exact.
    // Coming from 0.45, it also enables the zoom-out button again.
    EXPECT_EQ(f.preview()->zoom(), 1.0);
    EXPECT_TRUE(f.btnZoomIn()->isEnabled());
    EXPECT_TRUE(f.btnZoomOut()->isEnabled());
    // Ten steps up from 0.5 stop at 1.5.
    f.preview()->setZoom(0.5);
    // Twelve clicks for ten steps: the last two must change nothing, as click() does nothing on a
    // disabled button. The small tolerance below absorbs the rounding of repeated additions of
    // 0.1.
    for (int i = 0; i < 12; ++i)
        f.btnZoomIn()->click();
    EXPECT_NEAR(f.preview()->zoom(), 1.5, 1e-9);
    f.btnLargeur()->click();
    EXPECT_GT(f.preview()->zoom(), 0.5);
    // Two pages stacked in the view.
    EXPECT_GT(f.preview()->widget()->height(), 2 * 595 * f.preview()->zoom());

    surProchainDialogue([](QWidget *w) { w->findChild<QToolButton *>(QStringLiteral("btnValider"))->click(); });
    EXPECT_TRUE(previsualiseXLS(nullptr, rendu, QStringLiteral("Aperçu"), QStringLiteral("Créer le fichier .pdf"), true,
                                QStringLiteral("Fermer sans créer le fichier"),
                                TPositionBoutonsValiderAnnuler::tpbAuCentre, 650, 250));
}

TEST(DialoguesLibrairie, NouvelleVersionNotesEchappees)
{
    const TVersionINF v = versionExemple();
    const QString h = TFormNouvelleVersionDisponible::html(v, QStringLiteral("1.0.0 (64 bits)"));
    EXPECT_TRUE(
        h.contains(QString::fromUtf8("<b>Vous utilisez actuellement la version 1.0.0 (64 bits) de \"Horaxis\".</b>")));
    EXPECT_TRUE(h.contains(QString::fromUtf8("la 2.4.1, est disponible au téléchargement.</b>")));
    // The notes are text: markup escaped, web addresses made links, other schemes left as text.
    EXPECT_TRUE(h.contains(QStringLiteral("&lt;b&gt;plus&lt;/b&gt; rapides &amp; plus")));
    EXPECT_TRUE(h.contains(QStringLiteral("&lt;script&gt;")));
    EXPECT_FALSE(h.contains(QStringLiteral("<script")));
    EXPECT_TRUE(h.contains(QStringLiteral("href=\"https://www.example.org/notes.html\"")));
    // The full stop that ends the sentence stays outside the link, and the line break after it
    // becomes a "<br>" tag.
    EXPECT_TRUE(h.contains(QStringLiteral("</a>.<br>")));
    EXPECT_FALSE(h.contains(QStringLiteral("href=\"javascript")));

    TFormNouvelleVersionDisponible f(nullptr, QStringLiteral("Nouvelle version"), v, QStringLiteral("1.0.0"), true);
    // The check box is the reverse of the flag passed in: true, meaning keep checking, leaves it
    // unticked.
    EXPECT_FALSE(f.cbNePlusVerifier()->isChecked());
    EXPECT_EQ(f.cbNePlusVerifier()->text(), QString::fromUtf8(" Ne pas afficher au démarrage"));
    EXPECT_EQ(f.helper()->boutonValider()->text(), QString::fromUtf8("Télécharger"));

    // The flag goes in and comes out. Ticking the box sets it to false even when the dialog is
    // cancelled, so the choice does not depend on downloading.
    bool verifier = true;
    surProchainDialogue([](QWidget *w) {
        w->findChild<QCheckBox *>(QStringLiteral("cbNePlusVerifier"))->setChecked(true);
        w->findChild<QToolButton *>(QStringLiteral("btnAnnuler"))->click();
    });
    EXPECT_FALSE(afficheNouvelleVersionDisponible(nullptr, QStringLiteral("Nouvelle version"), v,
                                                  QStringLiteral("1.0.0"), verifier));
    EXPECT_FALSE(verifier);
}

TEST(DialoguesLibrairie, TelechargementReussi)
{
    TFormTelechargerFichier f(nullptr, QStringLiteral("Téléchargement"), QStringLiteral("Horaxis"), versionExemple(),
                              QStringLiteral("/tmp"), true, TMessageTermine::avec, TSimulateurErreurs());
    // Stands in for the real download and touches no network or disk. It announces 1 MiB, then
    // reports 64 steps of 16 KiB, which add up to exactly that size, so the bar must end at its
    // maximum. The short sleeps spread the steps over at least 128 ms.
    f.telechargeur = [](const TVersionINF &, const QString &, const QString &aRepertoire, bool, TErreur &,
                        const TSimulateurErreurs &, const TEvenementsTelechargement &ev, QString *aChemin) {
        ev.OnWorkBegin(1024 * 1024);
        for (int i = 1; i <= 64; ++i) {
            ev.OnWork(i * 16 * 1024);
            QThread::msleep(2);
        }
        ev.OnWorkEnd();
        *aChemin = aRepertoire + QStringLiteral("/Horaxis-2.4.1.deb");
        return true;
    };
    QString montre;
    bool erreur = false;
    // The message handlers are replaced before exec(), which runs the whole download. The success
    // handler must receive the path that the downloader wrote through its last argument: the
    // target folder followed by the file name.
    f.afficheSucces = [&montre](const QString &c) { montre = c; };
    f.afficheErreur = [&erreur](const TErreur &) { erreur = true; };
    f.exec();
    EXPECT_TRUE(f.telechargementOk());
    EXPECT_EQ(montre, QStringLiteral("/tmp/Horaxis-2.4.1.deb"));
    EXPECT_FALSE(erreur);
    EXPECT_EQ(f.progressBar()->value(), f.progressBar()->maximum());
    EXPECT_EQ(f.lblInformation()->text(), QString::fromUtf8("Téléchargement terminé ... sauvegarde du fichier"));
}

TEST(DialoguesLibrairie, TelechargementEchoue)
{
    TFormTelechargerFichier f(nullptr, QStringLiteral("Téléchargement"), QStringLiteral("Horaxis"), versionExemple(),
                              QStringLiteral("/tmp"), true, TMessageTermine::avec, TSimulateurErreurs());
    // Fails at once: it fills in the error, sends no progress event and returns false.
    f.telechargeur = [](const TVersionINF &, const QString &, const QString &, bool, TErreur &e,
                        const TSimulateurErreurs &, const TEvenementsTelechargement &, QString *) {
        e.fixe(TCodesErreur::tceTimeoutServeur, QStringLiteral("telechargeNouvelleVersion"),
               QStringLiteral("Le serveur ne répond pas."), QString());
        return false;
    };
    QElapsedTimer chrono;
    // Minus one means that the error handler never ran. The ASSERT_GE further down stops the test
    // in that case, before the closing delay is computed from a meaningless time.
    qint64 instantErreur = -1;
    TCodesErreur code = TCodesErreur::tceAucuneErreur;
    bool succes = false;
    f.afficheErreur = [&](const TErreur &e) {
        code = e.code();
        instantErreur = chrono.elapsed();
    };
    f.afficheSucces = [&succes](const QString &) { succes = true; };
    chrono.start();
    // exec() returns Accepted even though the download failed, so its result says nothing about
    // success; telechargementOk() does.
    EXPECT_EQ(f.exec(), QDialog::Accepted);
    EXPECT_FALSE(f.telechargementOk());
    EXPECT_FALSE(succes);
    EXPECT_EQ(code, TCodesErreur::tceTimeoutServeur);
    ASSERT_GE(instantErreur, 0);
    // Still one second before the window closes.
    EXPECT_GE(chrono.elapsed() - instantErreur, TFormTelechargerFichier::ATTENTE_FERMETURE_MS - 50);
}

TEST(DialoguesLibrairie, Captures)
{
    {
        QWidget fond;
        fond.resize(300, 200);
        fond.setStyleSheet(QStringLiteral("background: #F4F6F7"));
        fond.move(100, 100);
        fond.show();
        TFormPatience patience(&fond);
        patience.start();
        EXPECT_TRUE(patience.attente()->enCours());
        // No event loop is running here, so pending events are processed by hand to let the
        // waiting window be laid out and painted before its picture is taken.
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
        enregistre(patience, QStringLiteral("dialogue-patience.png"));
        patience.stop();
        EXPECT_FALSE(patience.attente()->enCours());
    }
    {
        const QStringList interdites{QStringLiteral("Lundi")};
        TFormSaisirUneDonnee f(nullptr, QString::fromUtf8("Saisir la valeur personnalisée de l'en-tête à gauche"),
                               QString::fromUtf8("En-tête personnalisé (à gauche)"), 50,
                               QString::fromUtf8("50 caractères maximum"), &interdites, QStringLiteral("Texte"),
                               QString::fromUtf8("Collège Pierre & Marie Curie"), true);
        enregistre(f, QStringLiteral("dialogue-saisir-une-donnee.png"));
    }
    {
        TErreur e(TCodesErreur::tceTimeoutServeur, QStringLiteral("telechargeNouvelleVersion"),
                  QStringLiteral("Le serveur ne répond pas. Réessayer plus tard."),
                  QStringLiteral("Operation timed out after 1000 milliseconds"));
        TFormVoirErreur f(nullptr, QStringLiteral("Horaxis"), e);
        enregistre(f, QStringLiteral("dialogue-voir-erreur.png"));
    }
    {
        TClasseur c(2);
        testsupport::remplitClasseurExemple(c);
        const TRenduClasseur rendu(c);
        TFormBoiteDeDialoguePreviewXLS f(nullptr, rendu,
                                         QString::fromUtf8("Fiche de poste de l'AED \"Dupont Jeanne\""));
        // The captions, widths and button position are set on the helper first;
        // configurerAffichage() comes after them and before the picture. The values mirror those
        // given to previsualiseXLS in the zoom test.
        f.helper()->captionValider =
            QString::fromUtf8("Créer le fichier .pdf avec la fiche de poste de l'AED \"Dupont Jeanne\"");
        f.helper()->captionAnnuler = QStringLiteral("Fermer sans créer le fichier");
        f.helper()->widthValider = 650;
        f.helper()->widthAnnuler = 250;
        f.helper()->positionBoutonsValiderEtAnnuler = TPositionBoutonsValiderAnnuler::tpbAuCentre;
        f.helper()->configurerAffichage();
        enregistre(f, QStringLiteral("dialogue-previsualisation.png"));
    }
    {
        TFormNouvelleVersionDisponible f(nullptr, QStringLiteral("Nouvelle version disponible"), versionExemple(),
                                         QStringLiteral("1.0.0 (64 bits)"), true);
        enregistre(f, QStringLiteral("dialogue-nouvelle-version.png"));
    }
    {
        // Caught in the middle of the download.
        QSemaphore aMoitie, capturee;
        TFormTelechargerFichier f(nullptr, QString::fromUtf8("Téléchargement de la nouvelle version"),
                                  QStringLiteral("Horaxis"), versionExemple(), QStringLiteral("/tmp"), true,
                                  TMessageTermine::sans, TSimulateurErreurs());
        // The downloader and the screenshot take turns through two semaphores: this one reports
        // 420 of 1000 KiB, signals aMoitie, then waits for capturee. The semaphores are declared
        // before the dialog, so they outlive it.
        f.telechargeur = [&](const TVersionINF &, const QString &, const QString &, bool, TErreur &,
                             const TSimulateurErreurs &, const TEvenementsTelechargement &ev, QString *) {
            ev.OnWorkBegin(1000 * 1024);
            QThread::msleep(60);
            ev.OnWork(420 * 1024);
            aMoitie.release();
            // The wait is bounded so that a missed screenshot fails the test instead of hanging
            // it.
            EXPECT_TRUE(capturee.tryAcquire(1, 60000)) << "the screenshot awaited in vain for 60 s";
            ev.OnWorkEnd();
            return true;
        };
        QTimer sonde;
        sonde.setInterval(100);
        // Runs in the dialog's event loop, so it must not block: tryAcquire() gives up at once
        // until the download is halfway, and the next tick tries again. Releasing capturee comes
        // last, which keeps the download from finishing while the picture is taken and the bar
        // read.
        QObject::connect(&sonde, &QTimer::timeout, [&] {
            if (!aMoitie.tryAcquire())
                return;
            sonde.stop();
            enregistre(f, QStringLiteral("dialogue-telechargement.png"));
            EXPECT_GT(f.progressBar()->value(), 0);
            capturee.release();
        });
        // Started before exec(), which returns only when the dialog has closed.
        sonde.start();
        f.exec();
        EXPECT_TRUE(f.telechargementOk());
    }
}
