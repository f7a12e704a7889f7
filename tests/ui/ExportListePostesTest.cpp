// The export of the post titles (screen 37 and its four formats).
#include "tests/support/AnneeScolaireFactice.h"
#include "tests/support/TestSupport.h"
#include "ui/DialoguesModaux.h"

#include "src/classes/ActionsCollector.h"
#include "src/classes/parametres/ParametresApplicationExportationListePostes.h"
#include "src/classes/readWrite/listes/ListePostes.h"
#include "src/forms/Ecran37ExporterListePostes.h"
#include "zk/src/gui/TFormHelper.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace thrx;
using testsupport::fermeProchainMessage;
using testsupport::surProchainDialogue;

namespace {

// Takes the place of the options dialog: it hands over the given options and returns true, as a
// validated dialog would. The options are captured by value, so the function can outlive its
// argument. The page's parameters are left alone.
TDialogueOptionsExportation options(TOptionsExportationListePostes aOptions)
{
    return [aOptions](TFormatExportation, TParametresApplicationExportationListePostes &,
                      TOptionsExportationListePostes &aSortie) {
        aSortie = aOptions;
        return true;
    };
}

// Takes the place of the file dialog and answers with the same path whatever it is asked. The path
// is captured by value, so a temporary string may be passed.
TChoixFichier vers(const QString &aFichier)
{
    return [aFichier](QWidget *, const QString &, const QString &) { return aFichier; };
}

// Titles framed, and the other three flags off: the export ends with the file written, with no
// message to close and nothing opened on the desktop.
const TOptionsExportationListePostes SANS_SUITE = TOptionsExportationListePostes::Create(true, false, false, false);

// Hidden files are listed too, so that a temporary file left behind by a write would show up.
// Folders are not listed, and the failure test below counts on that.
QStringList fichiersDe(const QString &aDossier)
{
    return QDir(aDossier).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

} // namespace

TEST(ExportListePostes, OptionsMemoriseesParFormat)
{
    // Freshly built, so the table below gives the default options of each format.
    TParametresApplicationExportationListePostes page;
    // A ticked box and an enabled box are checked apart. Text starts with framing off and
    // disabled, while the HRX format also has the opening of the file disabled and starts with the
    // opening of the folder ticked instead.
    const struct
    {
        TFormatExportation format;
        bool encadrer, encadrerActif, message, ouvrirFichier, ouvrirFichierActif, dossier;
    } cas[] = {
        {TFormatExportation::tfeTXT, false, false, false, true, true, false},
        {TFormatExportation::tfeXLS, true, true, false, true, true, false},
        {TFormatExportation::tfePDF, true, true, false, true, true, false},
        {TFormatExportation::tfeHRX, false, false, false, false, false, true},
    };
    for (const auto &c : cas) {
        const TEtatOptionsExportation e = etatOptionsExportation(c.format, page);
        // As an integer, the format can be printed beside a failed check.
        const int f = static_cast<int>(c.format);
        EXPECT_EQ(e.options.FEncadrerIntitules, c.encadrer) << f;
        EXPECT_EQ(e.encadrerActif, c.encadrerActif) << f;
        EXPECT_EQ(e.options.FAfficherMessageSucces, c.message) << f;
        EXPECT_EQ(e.options.FOuvrirFichierExport, c.ouvrirFichier) << f;
        EXPECT_EQ(e.ouvrirFichierActif, c.ouvrirFichierActif) << f;
        EXPECT_EQ(e.options.FOuvrirRepertoireSauvegarde, c.dossier) << f;
    }
    // Written back for that format only.
    memoriseOptionsExportation(TFormatExportation::tfePDF,
                               TOptionsExportationListePostes::Create(false, true, false, true), page);
    // Framing goes from its default of true to false for PDF, while the Excel value, true by
    // default as well, has not moved.
    EXPECT_FALSE(page.PDFEncadrerPostes());
    EXPECT_TRUE(page.PDFAfficherMessage());
    EXPECT_TRUE(page.XLSEncadrerPostes());
}

TEST(ExportListePostes, DialogueDesOptions)
{
    TParametresApplicationExportationListePostes page;
    TOptionsExportationListePostes o;
    // The handler is set before the dialog is shown, as the call that shows it returns only after
    // the button is clicked.
    surProchainDialogue([](QWidget *w) {
        auto *f = qobject_cast<TFormExporterListePostes *>(w);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Exporter la liste des postes \"Vie Scolaire\" au format Excel"));
        EXPECT_EQ(f->cbOuvrirFichierExport()->text(),
                  QStringLiteral("Ouvrir le fichier .xlsx après sa création (nécessite un tableur)"));
        EXPECT_TRUE(f->cbEncadrerIntitules()->isEnabled());
        // On the box itself: the widened dialog stretches the check box past its text.
        for (QCheckBox *c : {f->cbEncadrerIntitules(), f->cbAfficherMessageSucces()})
            QTest::mouseClick(c, Qt::LeftButton, Qt::NoModifier, QPoint(8, c->height() / 2));
        QTest::mouseClick(f->helper()->boutonValider(), Qt::LeftButton);
    });
    ASSERT_TRUE(afficheEcran37ExporterListePostes(nullptr, nullptr, TFormatExportation::tfeXLS, page, o));
    // Each box was clicked once, so both end up opposite to the Excel defaults: framing from on to
    // off, the message from off to on.
    EXPECT_FALSE(o.FEncadrerIntitules);
    EXPECT_TRUE(o.FAfficherMessageSucces);
    // Validating also writes the choice into the page, where the next Excel export will find it.
    EXPECT_FALSE(page.XLSEncadrerPostes());
    EXPECT_TRUE(page.XLSAfficherMessage());

    // Cancelled: the record gets the boxes, the page keeps its values.
    surProchainDialogue([](QWidget *w) {
        auto *f = qobject_cast<TFormExporterListePostes *>(w);
        ASSERT_NE(f, nullptr);
        // The same dialog opened for HRX: framing and opening the file are off limits, and the
        // latter is shown unticked as well.
        EXPECT_FALSE(f->cbEncadrerIntitules()->isEnabled());
        EXPECT_FALSE(f->cbOuvrirFichierExport()->isEnabled());
        EXPECT_FALSE(f->cbOuvrirFichierExport()->isChecked());
        QTest::mouseClick(f->cbAfficherMessageSucces(), Qt::LeftButton);
        QTest::mouseClick(f->helper()->boutonAnnuler(), Qt::LeftButton);
    });
    // Cancelling is reported by false. The page is written on validation only, so its HRX value
    // below is still the default.
    EXPECT_FALSE(afficheEcran37ExporterListePostes(nullptr, nullptr, TFormatExportation::tfeHRX, page, o));
    EXPECT_TRUE(o.FAfficherMessageSucces);
    EXPECT_FALSE(page.HRXAfficherMessage());
}

TEST(ExportListePostes, AucunPosteSeulDonneUnFichierEtUneFeuilleVides)
{
    TListePostes liste;
    // The list holds the "no post" entry and nothing else. The export leaves it out, so both
    // outputs come from an empty selection.
    liste.ajouteAucunPoste(0);
    // The three bytes are the UTF-8 byte order mark. It is written even without any title, so the
    // file is never zero bytes long.
    EXPECT_EQ(texteExportListePostes(liste), QByteArray("\xEF\xBB\xBF"));
    // The sheets are counted from 1. A last row of 0 means that no row was written, not even an
    // empty one.
    EXPECT_EQ(classeurListePostes(liste, true).feuille(1).derniereLigne(), 0);
}

TEST(ExportListePostes, TexteEtClasseurReluParUnTableur)
{
    TActionsCollector journal;
    TParametresApplicationExportationListePostes page;
    auto liste = testsupport::annee_factice::postes(3);
    // Added to the three real posts to check that it is skipped: the text and the workbook read
    // back below hold three titles, not four.
    liste->ajouteAucunPoste(0);
    QTemporaryDir dossier;

    // In the list's order, without "<Aucun poste>".
    const QString texte = dossier.filePath(QStringLiteral("postes.txt"));
    // Both dialogs are replaced by functions, so the export runs from start to end without a
    // window.
    ASSERT_TRUE(exporteListePostes(nullptr, journal, nullptr, *liste, TFormatExportation::tfeTXT, page, vers(texte),
                                   options(SANS_SUITE)));
    QFile f(texte);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The mark comes first, then one title per line. Lines end with a plain line feed, the last
    // one too.
    EXPECT_EQ(f.readAll(),
              QByteArray("\xEF\xBB\xBF") + QStringLiteral("Accueil\nVie scolaire\nCour de récréation\n").toUtf8());

    const QString classeur = dossier.filePath(QStringLiteral("postes.xlsx"));
    QString message;
    // This export asks for the success message, the second flag below, so the box must have
    // something to close it before the call is made.
    fermeProchainMessage(message);
    ASSERT_TRUE(exporteListePostes(nullptr, journal, nullptr, *liste, TFormatExportation::tfeXLS, page, vers(classeur),
                                   options(TOptionsExportationListePostes::Create(true, true, false, false))));
    // The message gives the file's name alone, without its folder.
    EXPECT_EQ(message,
              QStringLiteral("La liste de vos postes \"Vie Scolaire\" a été sauvée avec succès dans le fichier "
                             "\"postes.xlsx\"."));
    // The workbook is read back by openpyxl, a reader that shares no code with the writer. The
    // script prints the value, the left border and the wrapping of each title, then whether the
    // column is wider than 10. It needs this interpreter with openpyxl installed.
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"),
            {QStringLiteral("-c"),
             QStringLiteral("import sys, openpyxl\nws = openpyxl.load_workbook(sys.argv[1]).active\n"
                            "for r in ws.iter_rows():\n    c = r[0]\n"
                            "    print(c.value, c.border.left.style, c.alignment.wrap_text)\n"
                            "print(ws.column_dimensions['A'].width > 10)"),
             classeur});
    // False if the process cannot start or runs past 60 seconds. The exit code is looked at only
    // afterwards, since it means something only for a process that has ended.
    ASSERT_TRUE(p.waitForFinished(60000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    // "thin" comes from the framing flag passed to the export. The last line is the answer about
    // the column's width.
    EXPECT_EQ(QString::fromUtf8(p.readAllStandardOutput()),
              QStringLiteral("Accueil thin True\nVie scolaire thin True\nCour de récréation thin True\nTrue\n"));

    const QString pdf = dossier.filePath(QStringLiteral("postes.pdf"));
    ASSERT_TRUE(exporteListePostes(nullptr, journal, nullptr, *liste, TFormatExportation::tfePDF, page, vers(pdf),
                                   options(SANS_SUITE)));
    QFile lu(pdf);
    ASSERT_TRUE(lu.open(QIODevice::ReadOnly));
    // Checks only the signature that opens a PDF file, not the page drawn in it.
    EXPECT_TRUE(lu.read(5).startsWith("%PDF-"));
}

TEST(ExportListePostes, UnEchecDEcritureNeLaisseRien)
{
    TActionsCollector journal;
    TParametresApplicationExportationListePostes page;
    auto liste = testsupport::annee_factice::postes(3);
    QTemporaryDir dossier;
    // A folder stands where the file should go: the rename fails, even for root.
    const QString cible = dossier.filePath(QStringLiteral("postes.xlsx"));
    // The folder bears the very name asked for the workbook, so the finished file cannot take its
    // place.
    ASSERT_TRUE(QDir().mkdir(cible));
    // Taken before the export and compared after it: a failed export must not add an action to the
    // journal.
    const int actions = journal.effectif();
    QString message;
    fermeProchainMessage(message);
    // The four flags are on, yet the single message expected is the error: a failure must not go
    // on to the success message or to opening anything.
    EXPECT_FALSE(exporteListePostes(nullptr, journal, nullptr, *liste, TFormatExportation::tfeXLS, page, vers(cible),
                                    options(TOptionsExportationListePostes::Create(true, true, true, true))));
    // Unlike the success message, the error gives the full path. The system's own reason follows
    // the colon and is not compared, as its wording may vary.
    EXPECT_TRUE(message.startsWith(QStringLiteral("Erreur lors de l'écriture du fichier \"%1\"\u00A0: ").arg(cible)))
        << message.toStdString();
    EXPECT_EQ(journal.effectif(), actions);
    // The folder used as obstacle is still there but is not counted, since fichiersDe() lists
    // files only. What is checked is that no partial or temporary file remains.
    EXPECT_TRUE(fichiersDe(dossier.path()).isEmpty());
}

TEST(ExportListePostes, UnDossierEnLectureSeuleNeRecoitRien)
{
    // As root, modes stop nothing: the write is refused as any user's would be.
    const testsupport::ModesRespectes modes;
    TActionsCollector journal;
    TParametresApplicationExportationListePostes page;
    auto liste = testsupport::annee_factice::postes(3);
    QTemporaryDir dossier;
    QString message;
    const QString lectureSeule = dossier.filePath(QStringLiteral("ro"));
    ASSERT_TRUE(QDir().mkdir(lectureSeule));
    // The folder can still be listed and entered, but no entry can be created in it. The write
    // thus fails at the start, where the test above lets it go as far as the rename.
    QFile::setPermissions(lectureSeule, QFile::ReadOwner | QFile::ExeOwner);
    fermeProchainMessage(message);
    EXPECT_FALSE(exporteListePostes(nullptr, journal, nullptr, *liste, TFormatExportation::tfeTXT, page,
                                    vers(lectureSeule + QStringLiteral("/postes.txt")), options(SANS_SUITE)));
    EXPECT_TRUE(message.startsWith(QStringLiteral("Erreur lors de l'écriture du fichier")));
    EXPECT_TRUE(fichiersDe(lectureSeule).isEmpty());
    // Gives the write permission back before dossier is destroyed, as deleting entries inside a
    // folder requires it.
    QFile::setPermissions(lectureSeule, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// « Valider » with the file dialog cancelled leaves the options dialog open as she set it, in each
// format; a file chosen then is written with those options and the dialog closes.
TEST(ExportListePostes, UnChoixDeFichierAnnuleLaisseLesOptionsOuvertes)
{
    auto liste = testsupport::annee_factice::postes(3);
    liste->ajouteAucunPoste(0);
    QTemporaryDir dossier;
    for (const TFormatExportation format :
         {TFormatExportation::tfeTXT, TFormatExportation::tfeXLS, TFormatExportation::tfePDF, TFormatExportation::tfeHRX})
        testsupport::essaieLigne(static_cast<int>(format), [&] {
            // Journal and page are new for each format, so the options set for one cannot reach
            // the next.
            TActionsCollector journal;
            TParametresApplicationExportationListePostes page;
            // The format's number keeps the four names apart in the shared folder. Without it, a
            // file from an earlier turn could satisfy the final check.
            const QString fichier = dossier.filePath(QStringLiteral("postes_%1").arg(static_cast<int>(format)));
            QString choisi; // the file dialog's answer: cancelled first
            int choix = 0;
            // What the handler sees is kept in variables and checked after the export has
            // returned, when the dialog is gone.
            bool ouvertApresAnnulation = false;
            bool optionGardee = false;
            surProchainDialogue([&](QWidget *w) {
                auto *f = qobject_cast<TFormExporterListePostes *>(w);
                // An unexpected dialog is closed, otherwise the export would go on waiting for it.
                // The failure is recorded without leaving the handler, so that the closing still
                // takes place.
                if (f == nullptr) {
                    ADD_FAILURE() << w->metaObject()->className();
                    w->close();
                    return;
                }
                // Neither the message nor the desktop: the box of the folder unticked.
                f->cbAfficherMessageSucces()->setChecked(false);
                f->cbOuvrirFichierExport()->setChecked(false);
                f->cbOuvrirRepertoire()->setChecked(false);
                // First validation: the file dialog answers as cancelled, within this click. The
                // state of the options dialog can be read on the next line.
                QTest::mouseClick(f->helper()->boutonValider(), Qt::LeftButton);
                ouvertApresAnnulation = f->isVisible();
                // Both boxes were unticked before the click. Finding them so shows that the dialog
                // kept the user's settings instead of loading the defaults again.
                optionGardee = !f->cbOuvrirRepertoire()->isChecked() && !f->cbAfficherMessageSucces()->isChecked();
                // Changes the answer of the file dialog for the second validation, which then goes
                // through to the write.
                choisi = fichier;
                QTest::mouseClick(f->helper()->boutonValider(), Qt::LeftButton);
            });
            // Holds choisi by reference, so each call gives the value of the moment: cancelled the
            // first time, the path the second.
            const TChoixFichier choixFichier = [&](QWidget *, const QString &, const QString &) {
                ++choix;
                return choisi;
            };
            // No function is given for the options here, unlike in the tests above, so the real
            // dialog opens and the handler drives it. True means that the second attempt
            // succeeded.
            EXPECT_TRUE(exporteListePostes(nullptr, journal, nullptr, *liste, format, page, choixFichier));
            // One request for a file per validation: the cancelled one and the accepted one.
            EXPECT_EQ(choix, 2);
            EXPECT_TRUE(ouvertApresAnnulation);
            EXPECT_TRUE(optionGardee);
            EXPECT_TRUE(QFile::exists(fichier));
        });
}
