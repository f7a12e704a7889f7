// What the user reads stays French whatever the system's locale: report header dates, the
// action history's dates, the technical information's sizes, Qt's own file dialog. The
// English system is simulated by an English default locale here; CTest also runs these
// tests with LANG=C.UTF-8 and LANG=en_US.UTF-8.
#include "src/classes/ActionsCollector.h"
#include "src/classes/ContenuEnTetePiedDePage.h"
#include "src/classes/DonneesProgramme.h"
#include "src/classes/InformationsProgramme.h"
#include "src/forms/Ecran13HistoriqueActions.h"
#include "tests/support/InterfaceTest.h"
#include "tests/support/TestSupport.h"

#include "zk/src/DateTime.h"
#include "zk/src/FormatFrancais.h"
#include "zk/src/MessagesSysteme.h"
#include "zk/src/classes/THorloge.h"
#include "zk/src/classes/TInformationsSysteme.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTest>

#include <cerrno>

#include <gtest/gtest.h>

using namespace thrx;

namespace {

// An English system for the length of a test; the program's French default afterwards.
class SystemeAnglais : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testsupport::initialiseApparenceProgramme();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    void TearDown() override { QLocale::setDefault(zk::localeFrancaise()); }
};

} // namespace

TEST_F(SystemeAnglais, FormatsFrancais)
{
    EXPECT_EQ(zk::formateDate(QDate(2026, 12, 13)), QStringLiteral("13/12/2026"));
    EXPECT_EQ(zk::formateDateHeure(QDateTime(QDate(2026, 12, 13), QTime(4, 9, 51), Qt::UTC)),
              QStringLiteral("13/12/2026 04:09:51"));
    const QString espace = zk::localeFrancaise().groupSeparator();
    ASSERT_TRUE(espace == QStringLiteral("\u202F") || espace == QStringLiteral("\u00A0")) << espace.toStdString();
    EXPECT_EQ(zk::formateDecimal(23.544, 2), QStringLiteral("23,54"));
    EXPECT_EQ(zk::formateDecimal(1863.02, 2), QStringLiteral("1") + espace + QStringLiteral("863,02"));
    EXPECT_EQ(zk::formateEntier(963143), QStringLiteral("963") + espace + QStringLiteral("143"));
}

TEST_F(SystemeAnglais, DateDesEnTetesDeRapports)
{
    const zk::THorlogeFixee horloge(QDateTime(QDate(2026, 12, 13), QTime(4, 9, 51)));
    EXPECT_EQ(texteDateCreation(), QStringLiteral("13/12/2026"));
}

TEST_F(SystemeAnglais, DatesDeLHistorique)
{
    const zk::THorlogeFixee horloge(QDateTime(QDate(2026, 12, 13), QTime(4, 9, 51)));
    TDonneesProgramme donnees(zk::enTDateTime(QDate(2026, 12, 13), QTime(4, 0)));
    donnees.actionsCollector().collectActionPublique(TActionDisponible::taModeColorationBarrettes,
                                                     QStringLiteral("essai"), true);
    TFormHistoriqueActions form(nullptr, donnees, nullptr);
    ASSERT_GE(form.grille()->rowCount(), 1);
    const QString date = form.grille()->item(0, 1)->text();
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("^\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d$")).match(date).hasMatch())
        << date.toStdString();
    EXPECT_FALSE(date.contains(QStringLiteral("Dec"))) << date.toStdString();
}

TEST_F(SystemeAnglais, TaillesDesInformationsTechniques)
{
    const zk::TInformationsSysteme systeme(1024);
    const QRegularExpression taille(QStringLiteral("^[\\d\\x{202F}\\x{00A0}]+,\\d\\d Go"));
    int tailles = 0;
    for (const TLigneInformation &l : lignesInformationsSysteme(systeme)) {
        if (!l.FValeur.contains(QStringLiteral(" Go")))
            continue;
        ++tailles;
        EXPECT_TRUE(taille.match(l.FValeur).hasMatch()) << l.FValeur.toStdString();
        EXPECT_FALSE(l.FValeur.contains(QLatin1Char('.'))) << l.FValeur.toStdString();
    }
    EXPECT_GE(tailles, 1);
}

// Qt's file dialog: its buttons, its columns and a folder's type.
TEST_F(SystemeAnglais, DialogueDeFichiersDeQt)
{
    const testsupport::DossierTemporaire dossier;
    QDir(dossier.racine()).mkdir(QStringLiteral("Rapports"));
    testsupport::ecrireOctets(dossier.chemin(QStringLiteral("planning.pdf")), QByteArray(2048, 'x'));
    QFileDialog dialogue(nullptr, QStringLiteral("Enregistrer"), dossier.racine());
    dialogue.setOption(QFileDialog::DontUseNativeDialog);
    dialogue.setAcceptMode(QFileDialog::AcceptSave);
    dialogue.setViewMode(QFileDialog::Detail);
    dialogue.show();
    auto *modele = dialogue.findChild<QFileSystemModel *>();
    ASSERT_NE(modele, nullptr);
    const QModelIndex racine = modele->index(dossier.racine());
    for (int i = 0; i < 500 && modele->rowCount(racine) < 2; ++i)
        QTest::qWait(10);
    ASSERT_EQ(modele->rowCount(racine), 2);
    QStringList entetes;
    for (int c = 0; c < modele->columnCount(racine); ++c)
        entetes << modele->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(entetes, (QStringList{QStringLiteral("Nom"), QStringLiteral("Taille"), QStringLiteral("Type"),
                                    QStringLiteral("Dernière modification")}));
    const QModelIndex rapports = modele->index(dossier.chemin(QStringLiteral("Rapports")));
    EXPECT_EQ(modele->index(rapports.row(), 2, racine).data().toString(), QStringLiteral("Dossier"));
    const QModelIndex pdf = modele->index(dossier.chemin(QStringLiteral("planning.pdf")));
    const QString taille = modele->index(pdf.row(), 1, racine).data().toString();
    // Qt writes sizes with the system's locale, which the program does not choose: French
    // units on a French system, else the international binary symbol, never an English word.
    const QRegularExpression tailleFrancaiseOuSymbole(QStringLiteral("^2[,.]00[\\s\\x{00A0}\\x{202F}](Kio|Ko|KiB)$"));
    EXPECT_TRUE(tailleFrancaiseOuSymbole.match(taille).hasMatch()) << taille.toStdString();
    if (QLocale::system().language() == QLocale::French)
        EXPECT_TRUE(taille.contains(QStringLiteral("Kio")) || taille.contains(QStringLiteral("Ko")))
            << taille.toStdString();
    auto *boutons = dialogue.findChild<QDialogButtonBox *>();
    ASSERT_NE(boutons, nullptr);
    QStringList textes;
    for (QAbstractButton *b : boutons->buttons())
        textes << b->text().remove(QLatin1Char('&'));
    EXPECT_TRUE(textes.contains(QStringLiteral("Annuler"))) << textes.join(u'|').toStdString();
    EXPECT_TRUE(textes.contains(QStringLiteral("Enregistrer"))) << textes.join(u'|').toStdString();
}

// The system's failures as French sentences, the system's text only as a detail.
TEST_F(SystemeAnglais, ErreursDuSystemeEnFrancais)
{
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
        {EEXIST, "un fichier de ce nom existe déjà"},
        {ENAMETOOLONG, "le nom du fichier ou du dossier est trop long"},
    };
    for (const auto &c : cas) {
        const QString message = zk::messageErreurSysteme(c.erreur);
        EXPECT_TRUE(message.startsWith(QString::fromUtf8(c.phrase) + QStringLiteral(" (détail\u00A0: ")))
            << message.toStdString();
    }
    // A Qt file that could not be opened.
    QFile absent(QStringLiteral("/dossier-absent/fichier"));
    ASSERT_FALSE(absent.open(QIODevice::ReadOnly));
    EXPECT_TRUE(
        zk::messageErreurFichier(absent).startsWith(QStringLiteral("le fichier n'a pas pu être ouvert (détail")))
        << zk::messageErreurFichier(absent).toStdString();
}
