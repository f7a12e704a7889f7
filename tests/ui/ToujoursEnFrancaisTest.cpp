// What the user reads stays French whatever the system's locale: report header dates, the
// action history's dates, the technical information's sizes, Qt's own file dialog, the
// system's failures. The
// English system is simulated by an English default locale here; CTest also runs these
// tests with LANG=C.UTF-8 and LANG=en_US.UTF-8.
#include "src/classes/ActionsCollector.h"
#include "src/classes/ContenuEnTetePiedDePage.h"
#include "src/classes/DonneesProgramme.h"
#include "src/classes/InformationsProgramme.h"
#include "src/classes/readWrite/AnneeScolaire.h"
#include "src/classes/readWrite/PlanningHebdomadaire.h"
#include "src/forms/Ecran13HistoriqueActions.h"
#include "tests/support/Captures.h"
#include "tests/support/FenetrePrincipaleFactice.h"
#include "tests/support/InterfaceTest.h"
#include "tests/support/PannesFichiers.h"
#include "tests/support/ProcessusEnfant.h"
#include "tests/support/TestSupport.h"

#include "zk/src/DateTime.h"
#include "zk/src/FormatFrancais.h"
#include "zk/src/MessagesSysteme.h"
#include "zk/src/classes/THorloge.h"
#include "zk/src/classes/TInformationsSysteme.h"

#include <QAbstractItemView>
#include <QAbstractProxyModel>
#include <QBuffer>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLocale>
#include <QMessageBox>
#include <QPixmap>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTest>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <gtest/gtest.h>

using namespace thrx;

namespace {

// An English system for the length of a test; the program's French default afterwards.
class SystemeAnglais : public ::testing::Test
{
protected:
    // Runs before each test of the fixture. The English default is set last, so it holds whatever
    // default locale the look's initialisation may have chosen; with the two calls swapped, the
    // tests could run under another locale.
    void SetUp() override
    {
        // Builds the program's look first; the file dialog test below reads its widgets under it.
        testsupport::initialiseApparenceProgramme();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    // QLocale::setDefault acts on the whole process. Without this reset, the tests run later in
    // the same process would inherit the English default.
    void TearDown() override { QLocale::setDefault(zk::localeFrancaise()); }
};

} // namespace

// Calls the formatting functions directly, with no widget between, so a failure here points at
// them and not at a form.
TEST_F(SystemeAnglais, FormatsFrancais)
{
    // Day 13 cannot be taken for a month: an American order would give 12/13/2026 and fail.
    EXPECT_EQ(zk::formateDate(QDate(2026, 12, 13)), QStringLiteral("13/12/2026"));
    // The time is given in UTC and must come out with the same hour, so a conversion to the
    // machine's time zone would show. The hour 4 and the minute 9 also check the zero padding.
    EXPECT_EQ(zk::formateDateHeure(QDateTime(QDate(2026, 12, 13), QTime(4, 9, 51), Qt::UTC)),
              QStringLiteral("13/12/2026 04:09:51"));
    // The thousands separator is read from the French locale, because Qt's locale data may hold
    // either a narrow no-break space or a no-break space. Any other character stops the test here,
    // since the expected strings below are built with it.
    const QString espace = zk::localeFrancaise().groupSeparator();
    ASSERT_TRUE(espace == QStringLiteral("\u202F") || espace == QStringLiteral("\u00A0")) << espace.toStdString();
    // Two decimals are asked for: 23.544 rounds to 23,54, with a comma where the English default
    // would put a point.
    EXPECT_EQ(zk::formateDecimal(23.544, 2), QStringLiteral("23,54"));
    EXPECT_EQ(zk::formateDecimal(1863.02, 2), QStringLiteral("1") + espace + QStringLiteral("863,02"));
    EXPECT_EQ(zk::formateEntier(963143), QStringLiteral("963") + espace + QStringLiteral("143"));
}

// texteDateCreation takes no argument, so the date can reach it only through the clock.
TEST_F(SystemeAnglais, DateDesEnTetesDeRapports)
{
    // The fixed clock acts by existing: nothing uses the variable by name, but it must stay in
    // scope until the text has been read.
    const zk::THorlogeFixee horloge(QDateTime(QDate(2026, 12, 13), QTime(4, 9, 51)));
    EXPECT_EQ(texteDateCreation(), QStringLiteral("13/12/2026"));
}

// Goes from a recorded action to the text of the history form's grid, so it covers the date as the
// user sees it and not just the formatting function.
TEST_F(SystemeAnglais, DatesDeLHistorique)
{
    const zk::THorlogeFixee horloge(QDateTime(QDate(2026, 12, 13), QTime(4, 9, 51)));
    // The data start at 04:00 and the clock stands at 04:09:51, both on 13 December, a month whose
    // English short name differs from digits.
    TDonneesProgramme donnees(zk::enTDateTime(QDate(2026, 12, 13), QTime(4, 0)));
    // Records one action before the form is built, so the grid has at least one row to show.
    donnees.actionsCollector().collectActionPublique(TActionDisponible::taModeColorationBarrettes,
                                                     QStringLiteral("essai"), true);
    TFormHistoriqueActions form(nullptr, donnees, nullptr);
    // Must stop the test when the grid is empty: item() returns null for a cell that does not
    // exist, and the next line dereferences it.
    ASSERT_GE(form.grille()->rowCount(), 1);
    // Row 0, column 1 holds the date text.
    const QString date = form.grille()->item(0, 1)->text();
    // Checks the shape and not the value: two digits for day and month, four for the year, then a
    // time with seconds. The anchors refuse any text before or after.
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("^\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d$")).match(date).hasMatch())
        << date.toStdString();
    EXPECT_FALSE(date.contains(QStringLiteral("Dec"))) << date.toStdString();
}

// The real machine's sizes are unknown to the test, so it checks how they are written and not how
// large they are.
TEST_F(SystemeAnglais, TaillesDesInformationsTechniques)
{
    const zk::TInformationsSysteme systeme(1024);
    // Accepts digits with either no-break space between groups, a comma, two decimals and " Go".
    // So "15,62 Go" passes and "15.62 Go" fails. There is no end anchor: a value may go on after
    // its first size.
    const QRegularExpression taille(QStringLiteral("^[\\d\\x{202F}\\x{00A0}]+,\\d\\d Go"));
    int tailles = 0;
    for (const TLigneInformation &l : lignesInformationsSysteme(systeme)) {
        // Lines without a size in "Go" are skipped, which is why the matches are counted.
        if (!l.FValeur.contains(QStringLiteral(" Go")))
            continue;
        ++tailles;
        EXPECT_TRUE(taille.match(l.FValeur).hasMatch()) << l.FValeur.toStdString();
        // The pattern above covers just the start of the value; this also refuses a decimal point
        // in whatever follows the first size.
        EXPECT_FALSE(l.FValeur.contains(QLatin1Char('.'))) << l.FValeur.toStdString();
    }
    // Without this count, a list with no "Go" line at all would pass without checking anything.
    EXPECT_GE(tailles, 1);
}

// Qt's file dialog: its buttons, its columns, a folder's type, and the sizes and dates its
// view shows, French whatever the system's locale.
TEST_F(SystemeAnglais, DialogueDeFichiersDeQt)
{
    // The folder will hold exactly two entries, one subfolder and one file; the wait below relies
    // on that number.
    const testsupport::DossierTemporaire dossier;
    QDir(dossier.racine()).mkdir(QStringLiteral("Rapports"));
    const QString chemin = dossier.chemin(QStringLiteral("planning.pdf"));
    // 32512 bytes divided by 1024 is 31.75, the size expected in the view as "31,75 Kio".
    testsupport::ecrireOctets(chemin, QByteArray(32512, 'x'));
    {
        // setFileTime needs an open file. The date is set after the content is written, as writing
        // would replace it, and the inner block closes the file before the dialog reads it.
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(QDateTime(QDate(2026, 12, 13), QTime(14, 50)), QFileDevice::FileModificationTime));
    }
    QFileDialog dialogue(nullptr, QStringLiteral("Enregistrer"), dossier.racine());
    // Asks for Qt's own dialog. With a native one, the model, the view and the buttons searched
    // for below would not be there as child widgets.
    dialogue.setOption(QFileDialog::DontUseNativeDialog);
    dialogue.setAcceptMode(QFileDialog::AcceptSave);
    // The detail mode uses the tree view with its columns, which is the view read further down.
    dialogue.setViewMode(QFileDialog::Detail);
    dialogue.resize(800, 450);
    dialogue.show();
    auto *modele = dialogue.findChild<QFileSystemModel *>();
    ASSERT_NE(modele, nullptr);
    const QModelIndex racine = modele->index(dossier.racine());
    // QFileSystemModel lists a folder in the background, so its rows arrive while events are
    // processed. The loop leaves as soon as both entries are there and gives up after about 500
    // waits of 10 ms, or 5 seconds.
    for (int i = 0; i < 500 && modele->rowCount(racine) < 2; ++i)
        QTest::qWait(10);
    // Stops here if the listing never completed, rather than compare cells that are not there.
    ASSERT_EQ(modele->rowCount(racine), 2);
    QStringList entetes;
    for (int c = 0; c < modele->columnCount(racine); ++c)
        entetes << modele->headerData(c, Qt::Horizontal).toString();
    // The comparison fixes the order of the columns too; the cell checks below rely on it with 1
    // for the size, 2 for the type and 3 for the date.
    EXPECT_EQ(entetes, (QStringList{QStringLiteral("Nom"), QStringLiteral("Taille"), QStringLiteral("Type"),
                                    QStringLiteral("Dernière modification")}));
    // What the detail view shows.
    auto *vue = dialogue.findChild<QAbstractItemView *>(QStringLiteral("treeView"));
    ASSERT_NE(vue, nullptr);
    // Reads a cell by path and column. The index is made in the file system model, then mapped if
    // the view works through a proxy, because an index belongs to one model. The text thus comes
    // from the model the view displays.
    const auto cellule = [&](const QString &aChemin, int aColonne) {
        const QModelIndex source = modele->index(aChemin).siblingAtColumn(aColonne);
        const auto *proxy = qobject_cast<const QAbstractProxyModel *>(vue->model());
        return (proxy != nullptr ? proxy->mapFromSource(source) : source).data().toString();
    };
    EXPECT_EQ(cellule(dossier.chemin(QStringLiteral("Rapports")), 2), QStringLiteral("Dossier"));
    // A folder shows an empty size, not zero.
    EXPECT_EQ(cellule(dossier.chemin(QStringLiteral("Rapports")), 1), QString());
    const QString taille = cellule(chemin, 1);
    // The kind of space between number and unit is left open, but the comma, the two decimals and
    // the binary unit "Kio" are required.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^31,75[\\s\\x{00A0}\\x{202F}]Kio$")).match(taille).hasMatch())
        << taille.toStdString();
    // The view's date has no seconds, unlike the one in the action history.
    EXPECT_EQ(cellule(chemin, 3), QStringLiteral("13/12/2026 14:50"));
    enregistre(dialogue, QStringLiteral("dialogue_fichiers_francais.png"));
    auto *boutons = dialogue.findChild<QDialogButtonBox *>();
    ASSERT_NE(boutons, nullptr);
    QStringList textes;
    // A button's text can carry an "&" that marks its keyboard shortcut; it is removed from the
    // copy so that the words compare equal.
    for (QAbstractButton *b : boutons->buttons())
        textes << b->text().remove(QLatin1Char('&'));
    EXPECT_TRUE(textes.contains(QStringLiteral("Annuler"))) << textes.join(u'|').toStdString();
    EXPECT_TRUE(textes.contains(QStringLiteral("Enregistrer"))) << textes.join(u'|').toStdString();
}

// The failures a user meets as French sentences, with no word of the system's; the
// system's text only for a failure the program cannot name.
TEST_F(SystemeAnglais, ErreursDuSystemeEnFrancais)
{
    // Maps an errno to the exact sentence expected. EACCES and EPERM share one sentence, since the
    // user is told the same thing in both cases.
    const struct
    {
        int erreur;
        const char *phrase;
    } cas[] = {
        {ENOENT, "le fichier ou le dossier n'existe pas"},
        {ENOTDIR, "un élément du chemin n'est pas un dossier"},
        {EACCES, "vous n'avez pas l'autorisation d'y accéder"},
        {EPERM, "vous n'avez pas l'autorisation d'y accéder"},
        {EROFS, "le disque ou le dossier est en lecture seule"},
        {ENOSPC, "le disque est plein"},
        {EDQUOT, "votre quota d'espace disque est atteint"},
        {EFBIG, "le fichier dépasse la taille maximale autorisée"},
        {EIO, "le disque n'a pas pu être lu ou écrit"},
        {EEXIST, "un fichier de ce nom existe déjà"},
        {ENAMETOOLONG, "le nom du fichier ou du dossier est trop long"},
    };
    for (const auto &c : cas)
        EXPECT_EQ(zk::messageErreurSysteme(c.erreur), QString::fromUtf8(c.phrase)) << c.erreur;
    // EXDEV has no sentence of its own, so it takes the fallback: a French frame around the text
    // of strerror. A no-break space stands before the colon.
    EXPECT_EQ(zk::messageErreurSysteme(EXDEV), QStringLiteral("le système a refusé l'opération (détail\u00A0: %1)")
                                                   .arg(QString::fromLocal8Bit(std::strerror(EXDEV))));

    // Qt's files keep only the system's text: the failure is read back from it.
    QFile absent(QStringLiteral("/dossier-absent/fichier"));
    // The parent folder does not exist, so the open fails with ENOENT whatever the rights of the
    // user running the test.
    ASSERT_FALSE(absent.open(QIODevice::ReadOnly));
    EXPECT_EQ(zk::messageErreurFichier(absent), QStringLiteral("le fichier ou le dossier n'existe pas"));
    const testsupport::DossierTemporaire dossier;
    QFile gros(dossier.chemin(QStringLiteral("gros.bin")));
    // Unbuffered matters: with Qt's buffer, write() would accept all 64 bytes and the failure
    // would come later, at the flush.
    ASSERT_TRUE(gros.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    {
        // With a limit of 16 bytes, the first write of 64 keeps 16 and reports a short count, not
        // an error. The second finds no room left and returns -1, and that one leaves the error to
        // read.
        const testsupport::LimiteTailleFichier limite(16);
        EXPECT_EQ(gros.write(QByteArray(64, 'x')), 16);
        EXPECT_EQ(gros.write(QByteArray(64, 'x')), -1);
    }
    // The limit object is already gone here; the message comes from what the QFile kept of its
    // failed write.
    EXPECT_EQ(zk::messageErreurFichier(gros), QStringLiteral("le fichier dépasse la taille maximale autorisée"));
}

namespace {

// The variable by which the parent hands the errno to the child. Both tests use this constant, so
// the two sides cannot drift apart.
const char *const ENFANT_ERREUR = "HORAXIS_TEST_ENFANT_ERREUR";

} // namespace

// The child's side of the test below: the real window with modified data; every file
// this thread creates fails with the errno given; the user quits; the box's text printed.
TEST(ErreursEnFrancais, DISABLED_Enfant)
{
    // The function returns 0 when the variable is unset or not a number, and 0 is no error. The
    // check thus catches a run by hand without the parent; the DISABLED_ prefix already keeps the
    // test out of ordinary runs.
    const int erreur = qEnvironmentVariableIntValue(ENFANT_ERREUR);
    ASSERT_NE(erreur, 0) << "lancé par ErreursEnFrancais.BoiteDEchecDeLaSauvegarde";
    testsupport::initialiseApparenceProgramme();
    const testsupport::DossierTemporaire dossier;
    const QString donnees = testsupport::dossierDonneesFactice(dossier.racine());
    auto f = testsupport::lanceFenetrePrincipale(testsupport::argumentsProgramme(donnees));
    // Answers yes to confirmations in code, so that no question waits for a user.
    f->setConfirmation([](const QString &) { return true; });
    // Must come before file creation is refused below, so that the refusal does not strike a save
    // still running from the start.
    f->fermeture().attendSauvegardeDemarrage();
    f->show();
    // The new title and the recorded action give the window something to save when it closes.
    f->donnees()->anneeScolaire()->renvoiePlanningHebdomadaireActif()->setIntitule(QStringLiteral("Modifié"));
    f->donnees()->actionsCollector().actionAjouterAnneeScolaire(QStringLiteral("2026/2027"));
    // A turning point: whatever needs a new file, such as the temporary folder and its data, has
    // to be made above this line.
    ASSERT_TRUE(testsupport::refuseCreationFichiers(erreur));
    QString raison;
    QByteArray image;
    {
        // The handler is installed before close(), because the box appears while close() is still
        // running. It reads the text, takes the picture, then clicks the button that lets close()
        // return.
        testsupport::DialogueAttendu boite(QStringLiteral("boiteEchecSauvegardeSortie"), [&](QWidget *w) {
            auto *b = qobject_cast<QMessageBox *>(w);
            raison = b->informativeText();
            // No file can be made here: the parent writes the picture.
            QBuffer png(&image);
            png.open(QIODevice::WriteOnly);
            b->grab().save(&png, "PNG");
            // The button is found by its exact visible text. If that wording changes, no button is
            // clicked and the box is left unanswered.
            for (QAbstractButton *bouton : b->buttons())
                if (bouton->text() == QStringLiteral("Quitter sans enregistrer"))
                    bouton->click();
        });
        // True means that the window accepted to close although its save failed.
        EXPECT_TRUE(f->close());
        EXPECT_TRUE(boite.vue());
    }
    // Base64 turns each value into a single line of ASCII: line breaks in the reason and raw bytes
    // in the picture cannot disturb the "KEY:value" lines the parent looks for.
    std::printf("RAISON:%s\nIMAGE:%s\n", raison.toUtf8().toBase64().constData(), image.toBase64().constData());
    // Output to a pipe is held in a buffer; the flush hands both lines over before the window is
    // destroyed.
    std::fflush(stdout);
}

// The box of a save that fails at exit gives the system's reason in French on an English
// or a C system: permission refused, read-only disk, full disk.
TEST(ErreursEnFrancais, BoiteDEchecDeLaSauvegarde)
{
    const struct
    {
        int erreur;
        const char *phrase;
    } cas[] = {
        {EACCES, "vous n'avez pas l'autorisation d'y accéder"},
        {EROFS, "le disque ou le dossier est en lecture seule"},
        {ENOSPC, "le disque est plein"},
    };
    // One child process per errno: the locale variables are read when a process starts, and the
    // refusal of files then ends with the child.
    for (const auto &c : cas)
        essaieLigne(std::string("errno ") + ::strerrorname_np(c.erreur), [&] {
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QString::fromLatin1(ENFANT_ERREUR), QString::number(c.erreur));
            env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
            // LC_ALL overrides LANG and the other LC_ variables, so both are set. LANGUAGE is
            // removed because it can name preferred translations of its own and bring another
            // language back.
            env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
            env.remove(QStringLiteral("LANGUAGE"));
            // The filter must match the suite and the name of the child's test above; renaming one
            // without the other breaks the link.
            ProcessusEnfant enfant(QStringLiteral("ErreursEnFrancais.DISABLED_Enfant"), env);
            ASSERT_TRUE(enfant.attendsFin());
            const QByteArray sortie = enfant.sortie().toUtf8();
            // A check that failed in the child makes its exit code non-zero; the child's whole
            // output is then shown here.
            EXPECT_EQ(enfant.processus().exitCode(), 0) << sortie.toStdString();
            const qsizetype debut = sortie.indexOf("RAISON:");
            // The key is missing if the child stopped early. Going on would decode noise: indexOf
            // gives -1, and adding the key's 7 characters would start reading at offset 6.
            ASSERT_GE(debut, 0) << sortie.toStdString();
            // Takes the text between a key and the next line break, then decodes it. With
            // "RAISON:QUJD" at the start of the output, d is 7, four characters are read and the
            // result is "ABC".
            const auto ligne = [&sortie](const QByteArray &aCle) {
                const qsizetype d = sortie.indexOf(aCle) + aCle.size();
                return QByteArray::fromBase64(sortie.mid(d, sortie.indexOf('\n', d) - d));
            };
            const QString raison = QString::fromUtf8(ligne("RAISON:"));
            QPixmap capture;
            EXPECT_TRUE(capture.loadFromData(ligne("IMAGE:"), "PNG"));
            EXPECT_TRUE(
                capture.save(dossierCaptures() + QStringLiteral("/echec_sauvegarde_errno_%1.png").arg(c.erreur)));
            // A search and not an equality, as the box may put other words around the sentence.
            EXPECT_TRUE(raison.contains(QString::fromUtf8(c.phrase))) << raison.toStdString();
            // "détail" is the word of the fallback sentence for errors without a French text;
            // finding it would mean that the errno was not recognised.
            EXPECT_FALSE(raison.contains(QStringLiteral("détail"))) << raison.toStdString();
            // strerror answers here in the parent's locale, which may differ from the child's. The
            // fixed English fragments below cover the case where the two texts differ.
            EXPECT_FALSE(raison.contains(QString::fromLocal8Bit(std::strerror(c.erreur)))) << raison.toStdString();
            for (const char *anglais : {"denied", "Read-only", "space left", "Permission"})
                EXPECT_FALSE(raison.contains(QString::fromLatin1(anglais))) << raison.toStdString();
        });
}
