// A data folder that her group shares (2770, or 3770 as a school's share with the sticky bit): a
// colleague's account puts a link, or a file of his, at each name the program writes for itself
// beside her data file. A real run of the program, with its trace (-l) and its actions journal
// (-ta), started, through an autosave pass, then closed: nothing is written through his link nor
// over his file, nothing of hers appears in his folder, and what she is told names his entry.
#include "src/application/DemarrageProgramme.h"
#include "src/application/ExecutionProgramme.h"
#include "src/application/FenetrePrincipale.h"
#include "src/application/FermetureFenetrePrincipale.h"
#include "src/classes/EmplacementsFichiers.h"
#include "src/classes/SauvegardeAutomatique.h"
#include "src/classes/SuiviSession.h"
#include "src/classes/parametres/ParametresApplication.h"
#include "src/classes/parametres/ParametresApplicationSortie.h"
#include "tests/support/Captures.h"
#include "tests/support/EntreesPlantees.h"
#include "tests/support/FenetrePrincipaleFactice.h"
#include "tests/support/InterfaceTest.h"
#include "tests/support/ProcessusEnfant.h"
#include "tests/support/TestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstdio>
#include <sys/stat.h>

using namespace testsupport;

namespace {

const char *const VARIABLE_DOSSIER = "HORAXIS_TEST_PARTAGE_DOSSIER";
const char *const VARIABLE_OPTIONS = "HORAXIS_TEST_PARTAGE_OPTIONS";

void dit(const QString &aLigne)
{
    std::printf("%s\n", aLigne.toUtf8().constData());
    std::fflush(stdout);
}

QString surUneLigne(QString aTexte)
{
    return aTexte.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\t'), QLatin1Char(' '));
}

} // namespace

// The child's side: the program's run as main runs it (its trace started), on the folder of the
// environment. Each box it shows is told ("MODALE name<TAB>text<TAB>details") and answered as she
// would (« OK », or « Quitter sans enregistrer » and « Oui » when the close cannot save); once the
// window is up its data change, an autosave pass runs ("AUTOSAVE ok" or "AUTOSAVE erreur ..."),
// the status bar's panels of a record and of an actions journal that cannot be written are told
// ("SUIVI 0|1<TAB>tooltip", "JOURNAL 0|1<TAB>tooltip"), then the window closes ("CODE n").
TEST(DossierPartageEnfant, DISABLED_Programme)
{
    const QString dossier = qEnvironmentVariable(VARIABLE_DOSSIER);
    ASSERT_FALSE(dossier.isEmpty()) << "lancé par les tests DossierPartage";
    const QStringList options = qEnvironmentVariable(VARIABLE_OPTIONS).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    initialiseApparenceProgramme();
    QPointer<thrx::TFormPrincipale> fenetre;

    QPointer<QWidget> derniere;
    QTimer veille;
    QObject::connect(&veille, &QTimer::timeout, [&derniere] {
        QWidget *modale = QApplication::activeModalWidget();
        if (!modale || modale == derniere)
            return;
        derniere = modale;
        auto *boite = qobject_cast<QMessageBox *>(modale);
        dit(QStringLiteral("MODALE %1\t%2\t%3")
                .arg(modale->objectName(), boite ? surUneLigne(boite->text()) : QString(),
                     boite ? surUneLigne(boite->informativeText()) : QString()));
        if (!boite)
            return;
        if (modale->objectName() == QStringLiteral("boiteVerrouRefuse"))
            enregistre(*boite, QStringLiteral("verrou_refuse.png"));
        QAbstractButton *reponse = boite->defaultButton();
        if (!reponse)
            reponse = boite->buttons().constFirst();
        for (QAbstractButton *b : boite->buttons())
            if (b->text() == QStringLiteral("Quitter sans enregistrer"))
                reponse = b;
        QTimer::singleShot(0, reponse, &QAbstractButton::click);
    });
    veille.start(10);

    // The run's steps once its window is up, each awaited at the pace of the loop. The autosave
    // begins once the start's backup is written.
    enum class Etape { attente, autosave, passe, fin };
    Etape etape = Etape::attente;
    QString passe;
    QTimer script;
    QObject::connect(&script, &QTimer::timeout, [&] {
        if (!fenetre || QApplication::activeModalWidget())
            return;
        if (etape == Etape::attente && fenetre->isVisible()) {
            dit(QStringLiteral("PRET\t%1").arg(fenetre->windowTitle()));
            etape = Etape::autosave;
        } else if (etape == Etape::autosave) {
            if (fenetre->visionneuse()) {
                passe = QStringLiteral("aucune");
                etape = Etape::passe;
                return;
            }
            thrx::TSauvegardeAutomatique *autosave = fenetre->fermeture().threadSauvegardeAutomatique();
            if (!autosave)
                return;
            etape = Etape::passe;
            const auto fin = [&passe, autosave](const QString &aResultat) {
                passe = aResultat;
                autosave->fixePeriodeEnMillisecondes(3600 * 1000);
            };
            QObject::connect(autosave, &thrx::TSauvegardeAutomatique::sauvegardeEffectuee, fenetre,
                             [fin](const QString &) { fin(QStringLiteral("ok")); });
            QObject::connect(
                autosave, &thrx::TSauvegardeAutomatique::erreurSauvegarde, fenetre,
                [fin](const QString &aMessage) { fin(QStringLiteral("erreur ") + surUneLigne(aMessage)); });
            autosave->fixePeriodeEnMillisecondes(20);
        } else if (etape == Etape::passe && !passe.isEmpty()) {
            etape = Etape::fin;
            dit(QStringLiteral("AUTOSAVE ") + passe);
            QLabel *suivi = fenetre->panneauSuiviSession();
            if (suivi->isVisible())
                enregistre(*fenetre, QStringLiteral("suivi_refuse.png"));
            dit(QStringLiteral("SUIVI %1\t%2")
                    .arg(QString::number(suivi->isVisible() ? 1 : 0), surUneLigne(suivi->toolTip())));
            QLabel *journal = fenetre->panneauJournalActions();
            dit(QStringLiteral("JOURNAL %1\t%2")
                    .arg(QString::number(journal->isVisible() ? 1 : 0), surUneLigne(journal->toolTip())));
            fenetre->close();
        }
    });
    script.start(20);

    const int code = thrx::executeProgramme(
        argumentsProgramme(dossier, options), thrx::TInitialisationLibrairie::avec, [&](thrx::TFormPrincipale &f) {
            fenetre = &f;
            f.demarrage().ouvreurs().alerteResolution = [] {};
            f.setConfirmation([](const QString &aTexte) {
                dit(QStringLiteral("QUESTION ") + surUneLigne(aTexte));
                return true;
            });
            if (!f.donnees() || f.visionneuse())
                return;
            f.donnees()->parametresApplication().sortie()->setConfirmerSortieQuandSauvegardeAutomatique(false);
            // A change of hers: the autosave and the close have something to write.
            modifieTitrePlanningActif(f, QStringLiteral("Son planning"));
        });
    dit(QStringLiteral("CODE %1").arg(code));
}

namespace {

// What a run of the child said.
struct Compte
{
    QString pret;
    QStringList modales;
    QString passe;
    QString suivi;
    QString journal;
    int code = -1;

    bool aVu(const QString &aNom, const QString &aMots) const
    {
        for (const QString &m : modales)
            if (m.startsWith(aNom + QLatin1Char('\t')) && m.contains(aMots))
                return true;
        return false;
    }
};

Compte lanceEnfant(const QString &aDossier, const QStringList &aOptions)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(VARIABLE_DOSSIER), aDossier);
    env.insert(QString::fromLatin1(VARIABLE_OPTIONS), aOptions.join(QLatin1Char(' ')));
    // Her emergency copies stay in the test's folders.
    env.insert(QStringLiteral("XDG_STATE_HOME"), aDossier + QStringLiteral("/../etat"));
    // Qt's own allocations kept until the end are not this test's business.
    env.insert(QStringLiteral("ASAN_OPTIONS"),
               env.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":detect_leaks=0"));
    ProcessusEnfant enfant(QStringLiteral("DossierPartageEnfant.DISABLED_Programme"), env);
    Compte compte;
    for (QString ligne = enfant.attends(QString()); !ligne.isEmpty(); ligne = enfant.attends(QString())) {
        const QString reste = ligne.section(QLatin1Char(' '), 1);
        if (ligne.startsWith(QStringLiteral("PRET")))
            compte.pret = ligne.mid(5);
        else if (ligne.startsWith(QStringLiteral("MODALE ")))
            compte.modales << reste;
        else if (ligne.startsWith(QStringLiteral("AUTOSAVE ")))
            compte.passe = reste;
        else if (ligne.startsWith(QStringLiteral("SUIVI ")))
            compte.suivi = reste;
        else if (ligne.startsWith(QStringLiteral("JOURNAL ")))
            compte.journal = reste;
        else if (ligne.startsWith(QStringLiteral("CODE "))) {
            compte.code = reste.toInt();
            break;
        }
    }
    EXPECT_TRUE(enfant.attendsFin());
    EXPECT_EQ(enfant.processus().exitCode(), 0) << "the child's own test failed:\n" << enfant.sortie().toStdString();
    return compte;
}

enum class Nom { verrou, suivi, reglages, trace, journal };

const char *nomDe(Nom aNom)
{
    switch (aNom) {
    case Nom::verrou:
        return "le verrou";
    case Nom::suivi:
        return "le suivi de la séance";
    case Nom::reglages:
        return "les réglages";
    case Nom::trace:
        return "la trace (-l)";
    case Nom::journal:
        return "le journal des actions (-ta)";
    }
    return "";
}

} // namespace

TEST(DossierPartage, RienNEstEcritAuTraversDeCeQuUnCollegueAPose)
{
    if (!peutDonnerAUnAutreCompte())
        GTEST_SKIP() << RAISON_SANS_AUTRE_COMPTE;
    initialiseApparenceProgramme();
    for (const mode_t modeDossier : {mode_t{02770}, mode_t{03770}})
        for (const Nom nom : {Nom::verrou, Nom::suivi, Nom::reglages, Nom::trace, Nom::journal})
            for (const EntreePlantee entree :
                 {EntreePlantee::lienVersSesNotes, EntreePlantee::lienPendant, EntreePlantee::fichierDUnAutre}) {
                const std::string ligne = std::string(nomDe(nom)) + ", " + EntreesPlantees::nom(entree) +
                                          (modeDossier & S_ISVTX ? ", dossier collant" : "");
                essaieLigne(ligne, [&] {
                    const DossierTemporaire racine;
                    EntreesPlantees plantees(racine.racine());
                    const QString dossier = dossierDonneesFactice(racine.racine());
                    ASSERT_EQ(::chmod(QFile::encodeName(dossier).constData(), modeDossier), 0);
                    const thrx::TEmplacementsFichiers emplacements(dossier);
                    const QString chemin = [&] {
                        switch (nom) {
                        case Nom::verrou:
                            return thrx::renvoieNomFichierLock(emplacements);
                        case Nom::suivi:
                            return thrx::renvoieNomFichierSession(emplacements);
                        case Nom::reglages:
                            return thrx::renvoieNomFichierIni(emplacements);
                        case Nom::trace:
                            return thrx::renvoieNomFichierLog(emplacements);
                        case Nom::journal:
                            return thrx::renvoieNomFichierActions(emplacements);
                        }
                        return QString();
                    }();
                    ASSERT_TRUE(plantees.pose(entree, chemin));
                    const QByteArray avant = lireOctets(thrx::renvoieNomFichierDonnees(emplacements));

                    const Compte compte = lanceEnfant(dossier, {QStringLiteral("-l"), QStringLiteral("-ta")});
                    EXPECT_EQ(compte.code, 0);
                    plantees.verifie();
                    const QString lui = nomAutreUtilisateur();
                    const QString donnees = titrePlanningActifFichier(thrx::renvoieNomFichierDonnees(emplacements));
                    switch (nom) {
                    case Nom::verrou:
                        // Viewer mode, and why: nothing of hers written.
                        EXPECT_TRUE(compte.pret.contains(QStringLiteral("[Mode consultation des données]")))
                            << compte.pret.toStdString();
                        EXPECT_TRUE(compte.aVu(QStringLiteral("boiteVerrouRefuse"), lui))
                            << compte.modales.join(QLatin1Char('\n')).toStdString();
                        EXPECT_EQ(compte.passe.toStdString(), "aucune");
                        EXPECT_EQ(lireOctets(thrx::renvoieNomFichierDonnees(emplacements)), avant);
                        EXPECT_FALSE(QFileInfo::exists(thrx::renvoieNomFichierSession(emplacements)));
                        break;
                    case Nom::suivi:
                        // Told at once, with why; her work saved all the same.
                        EXPECT_TRUE(compte.suivi.startsWith(QStringLiteral("1\t"))) << compte.suivi.toStdString();
                        EXPECT_TRUE(compte.suivi.contains(lui)) << compte.suivi.toStdString();
                        EXPECT_EQ(compte.passe.toStdString(), "ok");
                        EXPECT_EQ(donnees.toStdString(), "Son planning");
                        break;
                    case Nom::journal:
                        // Her work saved all the same; the journal alone is not, and the status bar
                        // says why.
                        EXPECT_EQ(compte.passe.toStdString(), "ok");
                        EXPECT_TRUE(compte.journal.startsWith(QStringLiteral("1\t"))) << compte.journal.toStdString();
                        EXPECT_TRUE(compte.journal.contains(lui)) << compte.journal.toStdString();
                        EXPECT_FALSE(compte.aVu(QStringLiteral("boiteEchecSauvegardeSortie"), QString()))
                            << compte.modales.join(QLatin1Char('\n')).toStdString();
                        EXPECT_EQ(donnees.toStdString(), "Son planning");
                        break;
                    case Nom::reglages:
                    case Nom::trace:
                        EXPECT_EQ(compte.passe.toStdString(), "ok");
                        EXPECT_TRUE(compte.suivi.startsWith(QStringLiteral("0\t"))) << compte.suivi.toStdString();
                        EXPECT_TRUE(compte.journal.startsWith(QStringLiteral("0\t"))) << compte.journal.toStdString();
                        EXPECT_EQ(donnees.toStdString(), "Son planning");
                        break;
                    }
                });
            }
}

// Without -l the run traces nothing and makes no trace file; with it, the trace is hers.
TEST(DossierPartage, LaTraceNExisteQueDemandee)
{
    initialiseApparenceProgramme();
    for (const bool trace : {false, true})
        essaieLigne(trace ? "avec -l" : "sans -l", [&] {
            const DossierTemporaire racine;
            const QString dossier = dossierDonneesFactice(racine.racine());
            ASSERT_EQ(::chmod(QFile::encodeName(dossier).constData(), 02770), 0);
            const Compte compte = lanceEnfant(dossier, trace ? QStringList{QStringLiteral("-l")} : QStringList{});
            EXPECT_EQ(compte.code, 0);
            const QString fichier = thrx::renvoieNomFichierLog(thrx::TEmplacementsFichiers(dossier));
            EXPECT_EQ(QFileInfo::exists(fichier), trace);
            if (trace)
                EXPECT_TRUE(lireOctets(fichier).contains("Démarrage du programme principal"));
        });
}
