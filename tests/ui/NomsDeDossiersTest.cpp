// A data folder whose name holds what a format would read ("%1", "%L1"), HTML, accents or a
// trailing space works like any other: the start-up backup, the save, the autosave, the
// emergency copy and a restore from the menu each write their file where expected, and each
// file loads.
#include "src/classes/copies/CopiesGardees.h"
#include "src/classes/copies/EmplacementsFichiers.h"
#include "src/classes/copies/GenresCopies.h"
#include "src/classes/copies/SauvegardeAutomatique.h"
#include "src/classes/readWrite/AnneeScolaire.h"
#include "src/classes/readWrite/PlanningHebdomadaire.h"
#include "tests/support/FenetrePrincipaleFactice.h"
#include "tests/support/InterfaceTest.h"
#include "tests/support/PannesFichiers.h"
#include "tests/support/TestSupport.h"

#include "zk/src/gui/RoutinesGUI.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

using thrx::TFormPrincipale;
using namespace testsupport;

namespace {

constexpr int ATTENTE_MS = 120000;

// Folder names (a "/" makes two levels), with the trailing space last.
const QStringList NOMS{QStringLiteral("taux 100%1"),     QStringLiteral("%2 et %1"), QStringLiteral("a%L1"),
                       QStringLiteral("<b>x</b> &amp;"), QStringLiteral("é ü"),      QStringLiteral("espace final ")};

void fixeDate(const QString &aFichier, const QDateTime &aDate)
{
    QFile f(aFichier);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(aDate, QFileDevice::FileModificationTime));
}

// The files of aDossier whose name aEst takes, their active planning's title.
QStringList titres(const QString &aDossier, bool (*aEst)(const QString &))
{
    QStringList l;
    for (const QString &nom : QDir(aDossier).entryList(QDir::Files, QDir::Name))
        if (aEst(nom))
            l << titrePlanningActifFichier(aDossier + nom);
    return l;
}

// The menu's restore of aSauvegarde: the dialog, its row chosen, the confirmation.
void restaureDepuisLeMenu(TFormPrincipale &aFenetre, const QString &aSauvegarde)
{
    const auto estAvisRetaille = [](QWidget *w) {
        auto *boite = qobject_cast<QMessageBox *>(w);
        return boite && boite->text() == QString::fromUtf8(zk::MESSAGE_RETAILLE);
    };
    DialogueAttendu ecran(QStringLiteral("Ecran04RestaurerFichierDonnees"), [&](QWidget *w) {
        auto *grille = w->findChild<QTableWidget *>(QStringLiteral("grille"));
        ASSERT_NE(grille, nullptr);
        for (int r = 0; r < grille->rowCount(); ++r)
            if (QFileInfo(grille->item(r, 0)->text()).fileName() == QFileInfo(aSauvegarde).fileName())
                grille->setCurrentCell(r, 1);
        w->findChild<QPushButton *>(QStringLiteral("idbtn"))->click();
    });
    ModaleAttendue avis(estAvisRetaille, [](QWidget *w) { qobject_cast<QMessageBox *>(w)->accept(); });
    ModaleAttendue oui([&](QWidget *w) { return qobject_cast<QMessageBox *>(w) && !estAvisRetaille(w); },
                       [](QWidget *w) { qobject_cast<QMessageBox *>(w)->button(QMessageBox::Yes)->click(); });
    aFenetre.menus().ouvreRestaurationFichierDonnees();
    EXPECT_TRUE(ecran.vue());
    EXPECT_TRUE(oui.vue());
}

} // namespace

TEST(NomsDeDossiers, ChaqueEcritureVaOuElleDoitEtSeRelit)
{
    initialiseApparenceProgramme();
    for (const QString &nom : NOMS)
        essaieLigne(nom.toStdString(), [&] {
            DossierTemporaire racine;
            const QString dossier = dossierDonneesFacticeLeger(racine.racine(), nom);
            const thrx::TEmplacementsFichiers lieux(dossier);
            const QString fichier = thrx::renvoieNomFichierDonnees(lieux);
            const QString sauvegardes = thrx::renvoieRepertoireSauvegarde(lieux);
            ASSERT_EQ(fichier, dossier + QStringLiteral("/NE_SURTOUT_PAS_EFFACER.hrxdonnees"));
            ASSERT_TRUE(sauvegardes.startsWith(dossier + QLatin1Char('/')));
            const QDateTime dateInitiale = QDateTime::currentDateTime().addSecs(-3600);
            fixeDate(fichier, dateInitiale);
            const QString initiale = sauvegardes + thrx::renvoieNomFichierBackup(dateInitiale);

            auto f = lanceFenetrePrincipale(argumentsProgramme(dossier));
            f->setConfirmation([](const QString &) { return true; });
            f->fermeture().setRedemarreur([](const QStringList &) { return true; });
            ASSERT_NE(f->donnees(), nullptr);
            EXPECT_FALSE(f->visionneuse());
            f->show();

            // The start-up backup: the data file as it was, under its date.
            f->fermeture().attendSauvegardeDemarrage();
            EXPECT_EQ(lireOctets(initiale), fichierDonneesFacticeLeger());

            // « Sauver ».
            modifieTitrePlanningActif(*f, QStringLiteral("Sauvé"));
            EXPECT_TRUE(f->fermeture().sauveDonnees(thrx::TActionQuitterProgramme::sans));
            EXPECT_EQ(titrePlanningActifFichier(fichier), QStringLiteral("Sauvé"));

            // The autosave's pass: a new backup.
            ASSERT_TRUE(
                QTest::qWaitFor([&] { return f->fermeture().threadSauvegardeAutomatique() != nullptr; }, ATTENTE_MS));
            thrx::TSauvegardeAutomatique *autosave = f->fermeture().threadSauvegardeAutomatique();
            QString backupAutosave;
            QObject::connect(autosave, &thrx::TSauvegardeAutomatique::sauvegardeEffectuee, f.get(),
                             [&](const QString &aBackup) { backupAutosave = aBackup; });
            modifieTitrePlanningActif(*f, QStringLiteral("Autosave"));
            autosave->fixePeriodeEnMillisecondes(20);
            ASSERT_TRUE(QTest::qWaitFor([&] { return !backupAutosave.isEmpty(); }, ATTENTE_MS));
            EXPECT_EQ(QFileInfo(backupAutosave).absolutePath() + QLatin1Char('/'), sauvegardes);
            EXPECT_EQ(titrePlanningActifFichier(backupAutosave), QStringLiteral("Autosave"));
            // Nothing else writes from now on: the next steps lay faults on the folder.
            f->fermeture().tuerThreadSauvegardeAutomatique();

            // The emergency copy of a save that failed at the session's end: the data folder takes
            // no file, its backup folder does (where the file system takes the immutable attribute).
            modifieTitrePlanningActif(*f, QStringLiteral("Secours"));
            {
                DossierImmuable immuable(dossier);
                if (immuable.pose()) {
                    EXPECT_FALSE(f->fermeture().sauvegardeFinSession());
                    EXPECT_EQ(titres(sauvegardes, thrx::estNomFichierSecours), QStringList{QStringLiteral("Secours")});
                } else {
                    ligneSautee(nom.toStdString() + ", the emergency copy", DossierImmuable::RAISON_IMPOSSIBLE);
                }
            }
            EXPECT_EQ(titrePlanningActifFichier(fichier), QStringLiteral("Sauvé"));

            // A restore from the menu: the data file kept among the backups, as what it is, then
            // replaced. The autosave's backup, often of the save's very second, keeps its bytes all the same.
            restaureDepuisLeMenu(*f, initiale);
            EXPECT_FALSE(f->isVisible());
            f.reset();
            EXPECT_EQ(lireOctets(fichier), fichierDonneesFacticeLeger());
            EXPECT_EQ(titrePlanningActifFichier(fichier), titrePlanningActifFichier(initiale));
            const auto avantRestauration = [](const QString &aNom) {
                return thrx::genreCopie(aNom) == thrx::TGenreCopie::avantRestauration;
            };
            EXPECT_TRUE(titres(sauvegardes, avantRestauration).contains(QStringLiteral("Sauvé")))
                << titres(sauvegardes, avantRestauration).join(QLatin1Char(' ')).toStdString();
            EXPECT_EQ(titrePlanningActifFichier(backupAutosave).toStdString(), "Autosave");
            // No temporary file left behind.
            const QStringList restes =
                QDir(dossier).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral(".zktmp")) +
                QDir(sauvegardes).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral(".zktmp"));
            EXPECT_TRUE(restes.isEmpty()) << restes.join(QLatin1Char(' ')).toStdString();
        });
}
