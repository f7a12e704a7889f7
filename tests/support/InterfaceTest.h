#pragma once
// Helpers of the widget tests: the program's look, clicking the links of an HTML panel as a
// user would, and answering the modal windows (message boxes, dialogs, file dialogs) a routine
// opens while it runs.
//
// Header-only: include it from any test of the interface.
#include "src/interface/IconesTheme.h"
#include "tests/support/EcheancesTest.h"

#include "zk/src/Configuration.h"
#include "zk/src/gui/CentrageFenetres.h"
#include "zk/src/gui/MenusALEcran.h"
#include "zk/src/gui/Polices.h"
#include "zk/src/gui/RoutinesGUI.h"
#include "zk/src/gui/THtPanel.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace testsupport {

// The look the program sets at start: the default look settings, Debian fonts for the
// stored ones, the icon theme, Qt's French texts and the boxes centred as they open.
inline void initialiseApparenceProgramme()
{
    zk::initialiseApparenceParDefaut();
    static const bool faite = [] {
        zk::installeSubstitutionsPolices();
        thrx::initialiseThemeIcones();
        zk::chargeTraductionsQt(*qApp);
        zk::installeCentrageFenetres();
        zk::installeMenusALEcran();
        return true;
    }();
    (void)faite;
}

// Clicks the first link of the panel going to aHref; false when there is none.
inline bool cliqueLien(zk::THtPanel &panneau, const QString &aHref)
{
    QTextDocument *doc = panneau.document();
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (f.charFormat().anchorHref() != aHref)
                continue;
            QTextCursor c(doc);
            c.setPosition(f.position() + 1);
            const QRect r = panneau.cursorRect(c);
            const QPoint pt(r.left() - 2, r.center().y());
            QMouseEvent presse(QEvent::MouseButtonPress, pt, panneau.viewport()->mapToGlobal(pt), Qt::LeftButton,
                               Qt::LeftButton, Qt::NoModifier);
            QMouseEvent relache(QEvent::MouseButtonRelease, pt, panneau.viewport()->mapToGlobal(pt), Qt::LeftButton,
                                Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(panneau.viewport(), &presse);
            QApplication::sendEvent(panneau.viewport(), &relache);
            return true;
        }
    }
    return false;
}

// The rectangle of the panel's link to aHref (its image and its text), in its viewport's
// coordinates.
inline QRect rectLien(const zk::THtPanel &aPanneau, const QString &aHref)
{
    QTextDocument *doc = aPanneau.document();
    QRect lien;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (f.charFormat().anchorHref() != aHref)
                continue;
            QTextCursor debut(doc);
            debut.setPosition(f.position());
            QTextCursor fin(doc);
            fin.setPosition(f.position() + f.length());
            lien = lien.united(aPanneau.cursorRect(debut)).united(aPanneau.cursorRect(fin));
        }
    return lien;
}

inline bool contientLien(const zk::THtPanel &panneau, const QString &aHref)
{
    for (QTextBlock b = panneau.document()->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().anchorHref() == aHref)
                return true;
    return false;
}

// Every link of the panel, in document order.
inline QStringList liens(const zk::THtPanel &panneau)
{
    QStringList l;
    for (QTextBlock b = panneau.document()->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QString href = it.fragment().charFormat().anchorHref();
            if (!href.isEmpty() && (l.isEmpty() || l.constLast() != href))
                l << href;
        }
    return l;
}

// The item of a menu whose caption starts with each text in turn, opening each submenu on
// the way as a user does (the lists filled when they open are filled); nullptr when a
// step is missing.
inline QAction *chemin(QMenu *aMenu, const QStringList &aTextes)
{
    QAction *trouve = nullptr;
    for (const QString &t : aTextes) {
        if (aMenu == nullptr)
            return nullptr;
        trouve = nullptr;
        for (QAction *a : aMenu->actions())
            if (!a->isSeparator() && a->text().startsWith(t)) {
                trouve = a;
                break;
            }
        if (trouve == nullptr)
            return nullptr;
        aMenu = trouve->menu();
        if (aMenu)
            emit aMenu->aboutToShow();
    }
    return trouve;
}

// What the live ModaleAttendue wait for and have not seen yet, said when a window stays open.
inline std::vector<std::string> &modalesAttendues()
{
    static std::vector<std::string> attendues;
    return attendues;
}

// Waits, from the event loop of the routine that opens it, for the first modal window that
// aAccepte takes, and runs aAction on it once. Stops waiting when it goes out of scope. A window
// that nothing answers ends by the deadline of the test programs' watch (GardeModales).
class ModaleAttendue
{
public:
    ModaleAttendue(std::function<bool(QWidget *)> aAccepte, std::function<void(QWidget *)> aAction,
                   std::string aQuoi = "une fenêtre modale")
        : FAccepte(std::move(aAccepte)), FAction(std::move(aAction)), FQuoi(std::move(aQuoi))
    {
        modalesAttendues().push_back(FQuoi);
        QObject::connect(&FMinuterie, &QTimer::timeout, [this] {
            QWidget *modale = QApplication::activeModalWidget();
            if (!modale || !FAccepte(modale))
                return;
            FMinuterie.stop();
            FVue = true;
            oublie();
            FAction(modale);
        });
        FMinuterie.start(10);
    }
    ModaleAttendue(const ModaleAttendue &) = delete;
    ModaleAttendue &operator=(const ModaleAttendue &) = delete;
    virtual ~ModaleAttendue()
    {
        if (!FVue)
            oublie();
    }

    bool vue() const { return FVue; }

private:
    void oublie()
    {
        auto &attendues = modalesAttendues();
        if (const auto it = std::find(attendues.begin(), attendues.end(), FQuoi); it != attendues.end())
            attendues.erase(it);
    }

    std::function<bool(QWidget *)> FAccepte;
    std::function<void(QWidget *)> FAction;
    std::string FQuoi;
    QTimer FMinuterie;
    bool FVue = false;
};

// The dialog of that object name, handed to aAction.
class DialogueAttendu : public ModaleAttendue
{
public:
    DialogueAttendu(const QString &aNom, std::function<void(QWidget *)> aAction)
        : ModaleAttendue([aNom](QWidget *w) { return w->objectName() == aNom; }, std::move(aAction),
                         "la fenêtre « " + aNom.toStdString() + " »")
    {
    }
};

// The next message box, answered with aBouton; its text is kept.
class ReponseMessage : public ModaleAttendue
{
public:
    explicit ReponseMessage(QMessageBox::StandardButton aBouton)
        : ModaleAttendue([](QWidget *w) { return qobject_cast<QMessageBox *>(w) != nullptr; },
                         [this, aBouton](QWidget *w) {
                             auto *boite = qobject_cast<QMessageBox *>(w);
                             FTexte = boite->text();
                             if (QAbstractButton *b = boite->button(aBouton))
                                 b->click();
                             else
                                 boite->reject();
                         },
                         "une boîte de message")
    {
    }

    const QString &texte() const { return FTexte; }

private:
    QString FTexte;
};

// Each new message box of that name gets the next action, in turn.
class BoitesSuccessives
{
public:
    using TAction = std::function<void(QMessageBox &)>;
    BoitesSuccessives(const QString &aNom, std::vector<TAction> aActions) : FActions(std::move(aActions))
    {
        QObject::connect(&FMinuterie, &QTimer::timeout, [this, aNom] {
            auto *boite = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!boite || boite->objectName() != aNom || boite == FDerniere || FVues >= FActions.size())
                return;
            FDerniere = boite;
            FActions[FVues++](*boite);
        });
        FMinuterie.start(10);
    }
    std::size_t vues() const { return FVues; }

private:
    std::vector<TAction> FActions;
    QTimer FMinuterie;
    QPointer<QMessageBox> FDerniere;
    std::size_t FVues = 0;
};

// Chooses aChemin in the file dialog aDialogue as a person does, then accepts it. Each step waits
// for what the dialog shows, never for a time: the dialog active (its name field then holds the
// focus, and a name selected by the program no longer replaces what is typed there), its folder
// shown, the name typed in its name field, the dialog answering that file. A step awaited in vain
// fails the test, saying which, and the dialog is cancelled.
inline void choisisFichierDansDialogue(QFileDialog &aDialogue, const QString &aChemin)
{
    constexpr int DELAI_MS = 30000;
    const QFileInfo fichier(aChemin);
    QLineEdit *nom = aDialogue.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    const auto attends = [&](const std::function<bool()> &aCondition, const char *aQuoi) {
        const QDeadlineTimer limite = EcheancesTest::limite(DELAI_MS);
        if (QTest::qWaitFor(aCondition, static_cast<int>(std::max<qint64>(0, limite.remainingTime()))))
            return true;
        ADD_FAILURE() << "le dialogue de fichiers « " << aDialogue.windowTitle().toStdString() << " » : " << aQuoi
                      << " attendu en vain pour « " << aChemin.toStdString() << " »";
        EcheancesTest::depassee();
        aDialogue.reject();
        return false;
    };
    if (nom == nullptr) {
        ADD_FAILURE() << "le dialogue de fichiers n'a pas de champ du nom";
        aDialogue.reject();
        return;
    }
    aDialogue.activateWindow();
    if (!attends([&] { return aDialogue.isActiveWindow(); }, "son activation"))
        return;
    aDialogue.setDirectory(fichier.absolutePath());
    nom->setText(fichier.fileName());
    const QStringList attendus{fichier.absoluteFilePath()};
    if (!attends(
            [&] {
                return aDialogue.directory().absolutePath() == fichier.absolutePath() &&
                       nom->text() == fichier.fileName() && aDialogue.selectedFiles() == attendus;
            },
            "le fichier choisi"))
        return;
    static_cast<QDialog &>(aDialogue).accept(); // protected in QFileDialog
}

// The texts of the buttons of aBoite.
inline QStringList textesBoutons(const QMessageBox &aBoite)
{
    QStringList l;
    for (QAbstractButton *b : aBoite.buttons())
        l << b->text();
    return l;
}

// Clicks the button of aBoite that reads aTexte; a failure, and the box rejected, when none does.
inline void cliqueBouton(QMessageBox &aBoite, const QString &aTexte)
{
    for (QAbstractButton *b : aBoite.buttons())
        if (b->text() == aTexte) {
            b->click();
            return;
        }
    ADD_FAILURE() << "pas de bouton " << aTexte.toStdString();
    aBoite.reject();
}

// Every message box answered as it opens, by Enter unless aBoutons names the button of a box of
// that name, what each said kept ("name<TAB>text").
class EntreeSurChaqueBoite
{
public:
    explicit EntreeSurChaqueBoite(std::map<QString, QString> aBoutons = {}) : FBoutons(std::move(aBoutons))
    {
        QObject::connect(&FMinuterie, &QTimer::timeout, [this] {
            auto *boite = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!boite || boite == FDerniere)
                return;
            FDerniere = boite;
            FVues << boite->objectName() + QLatin1Char('\t') + boite->text() + QLatin1Char(' ') +
                         boite->informativeText();
            const auto it = FBoutons.find(boite->objectName());
            if (it == FBoutons.cend()) {
                QTest::keyClick(boite, Qt::Key_Return);
                return;
            }
            // A standard button's text carries its shortcut's mark (« &Non »).
            for (QAbstractButton *b : boite->buttons())
                if (b->text().remove(u'&') == it->second) {
                    b->click();
                    return;
                }
            ADD_FAILURE() << "pas de bouton " << it->second.toStdString();
            boite->reject();
        });
        FMinuterie.start(10);
    }
    const QStringList &vues() const { return FVues; }
    // The boxes seen that are named aNom.
    QStringList nommees(const QString &aNom) const { return FVues.filter(QRegularExpression(u'^' + aNom + u'\t')); }

private:
    std::map<QString, QString> FBoutons;
    QTimer FMinuterie;
    QPointer<QMessageBox> FDerniere;
    QStringList FVues;
};

// The watch of the widget tests, one per test program (GuiMain): a modal window that stays the
// active one for DELAI_MS in an event loop of its own (nothing answers it, its exec would wait
// for ever) fails the running test, naming the window and what the test awaited, and is closed,
// so that the test goes on to its end and fails by name instead of the suite at CTest's limit.
// Once a wait of the test ran out, a window gets only what is left of the grace (EcheancesTest).
class GardeModales
{
public:
    static constexpr int DELAI_MS = 60000;

    GardeModales()
    {
        QObject::connect(&FMinuterie, &QTimer::timeout, [this] { surveille(); });
        FMinuterie.start(200);
    }

private:
    void surveille()
    {
        // Only a window whose event loop holds the test (a box's exec) would wait for ever.
        QWidget *modale = QThread::currentThread()->loopLevel() > 0 ? QApplication::activeModalWidget() : nullptr;
        if (modale != FModale) {
            FModale = modale;
            FDepuis.start();
            FLimite = EcheancesTest::limite(DELAI_MS);
            return;
        }
        if (!modale || !FLimite.hasExpired())
            return;
        std::string attendues;
        for (const std::string &a : modalesAttendues())
            attendues += (attendues.empty() ? "" : ", ") + a;
        const auto *boite = qobject_cast<const QMessageBox *>(modale);
        ADD_FAILURE() << "la fenêtre modale « " << modale->objectName().toStdString() << " » ("
                      << modale->metaObject()->className() << ", « " << modale->windowTitle().toStdString() << " »"
                      << (boite ? " : " + boite->text().toStdString() : std::string()) << ") est restée ouverte "
                      << FDepuis.elapsed() / 1000 << " s sans réponse"
                      << (EcheancesTest::enRetard() ? ", après une échéance que ce test avait déjà dépassée" : "")
                      << " ; le test attendait : " << (attendues.empty() ? std::string("rien") : attendues);
        EcheancesTest::depassee();
        if (auto *dialogue = qobject_cast<QDialog *>(modale))
            dialogue->reject();
        else
            modale->close();
        FModale = nullptr;
    }

    QTimer FMinuterie;
    QPointer<QWidget> FModale;
    QElapsedTimer FDepuis;
    QDeadlineTimer FLimite;
};

} // namespace testsupport
