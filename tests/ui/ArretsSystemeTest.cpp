// The system's ends, on the program's own run (its signal set-up, its start, its window) in
// a child process: a file-size limit takes the failure path of every write error, a signal
// over the save-failure box saves or leaves an emergency copy, a signal during a box of the
// start ends the run at once, two signals in a row end it once, the crash switch keeps
// the session's work before it stops, and a run killed after an autosave has it offered
// whatever the clocks say, but never a copy that another user could have put there.
#include "src/application/AvisTravailRefuse.h"
#include "src/application/ExecutionProgramme.h"
#include "src/application/FenetrePrincipale.h"
#include "src/application/SignauxArret.h"
#include "src/classes/copies/BackupFichierDonnees.h"
#include "src/classes/copies/CopiesGardees.h"
#include "src/classes/copies/SauvegardeAutomatique.h"
#include "src/classes/copies/SuiviSession.h"
#include "src/classes/readWrite/AnneeScolaire.h"
#include "src/classes/readWrite/PlanningHebdomadaire.h"
#include "src/forms/Ecran04RestaurerFichierDonnees.h"
#include "src/forms/Ecran21RecupererFichierDeDonnees.h"
#include "src/interface/RoutinesFormulaires.h"
#include "src/planner/planning/PlannerPlanningHebdomadaire.h"
#include "tests/support/Captures.h"
#include "tests/support/FenetrePrincipaleFactice.h"
#include "tests/support/InterfaceTest.h"
#include "tests/support/PannesFichiers.h"
#include "tests/support/ProcessusEnfant.h"
#include "tests/support/TestSupport.h"

#include "zk/BuildInfo.h"
#include "zk/src/DossierPrive.h"
#include "zk/src/Ecrivains.h"
#include "zk/src/Exception.h"
#include "zk/src/RoutinesWindows.h"
#include "zk/src/classes/TFichierAtomique.h"

#include <QAbstractButton>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSocketNotifier>
#include <QTableWidget>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <functional>
#include <optional>
#include <set>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using thrx::TFormPrincipale;
using namespace testsupport;

namespace {

constexpr zk::TDateTime DEMARRAGE_LECTURE = 46000.5;

const char *const VARIABLE_DOSSIER = "HORAXIS_TEST_ENFANT_PROGRAMME";

void dit(const QString &aLigne)
{
    std::printf("%s\n", aLigne.toUtf8().constData());
    std::fflush(stdout);
}

void limiteTailleFichier(rlim_t aOctets)
{
    rlimit limite{};
    getrlimit(RLIMIT_FSIZE, &limite);
    limite.rlim_cur = aOctets;
    setrlimit(RLIMIT_FSIZE, &limite);
}

// The files that an atomic save left behind in aDossier.
QStringList fichiersTemporaires(const QString &aDossier)
{
    QStringList restes;
    for (const QString &nom : QDir(aDossier).entryList(QDir::Files | QDir::Hidden))
        if (!zk::TFichierAtomique::cibleDuFichierTemporaire(nom).isEmpty())
            restes << nom;
    return restes;
}

} // namespace

// The child's side: the program's run on the data folder of the environment, its data
// modified when a title is given; lines on its standard input drive it, its standard output
// tells each box it shows ("MODALE name<TAB>text<TAB>details<TAB>buttons") and its end
// ("CODE n").
TEST(ExecutionEnfant, DISABLED_Programme)
{
    const QString dossier = qEnvironmentVariable(VARIABLE_DOSSIER);
    ASSERT_FALSE(dossier.isEmpty()) << "lancé par les tests ArretsSysteme";
    const QStringList options =
        qEnvironmentVariable("HORAXIS_TEST_ENFANT_OPTIONS").split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const QString titre = qEnvironmentVariable("HORAXIS_TEST_ENFANT_TITRE");
    initialiseApparenceProgramme();
    QPointer<TFormPrincipale> fenetre;

    QPointer<QWidget> derniere;
    QTimer veille;
    QObject::connect(&veille, &QTimer::timeout, [&derniere] {
        QWidget *modale = QApplication::activeModalWidget();
        if (!modale || modale == derniere)
            return;
        derniere = modale;
        auto *boite = qobject_cast<QMessageBox *>(modale);
        QStringList boutons;
        if (boite)
            for (QAbstractButton *b : boite->buttons())
                boutons << b->text();
        dit(QStringLiteral("MODALE %1\t%2\t%3\t%4")
                .arg(modale->objectName(),
                     boite ? boite->text().replace(QLatin1Char('\n'), QLatin1Char(' ')) : QString(),
                     boite ? boite->informativeText().replace(QLatin1Char('\n'), QLatin1Char(' ')) : QString(),
                     boutons.join(QLatin1Char('|'))));
    });
    veille.start(10);

    const auto commande = [&fenetre](const QString &aLigne) {
        const QString argument = aLigne.section(QLatin1Char(' '), 1);
        auto *boite = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (aLigne == QStringLiteral("FERME"))
            fenetre->close();
        else if (aLigne == QStringLiteral("SAUVER"))
            thrx::executeAvecGarde("TFormPrincipale.menuItemSauverLesDonneesClick",
                                   [&] { fenetre->menus().sauverLesDonnees(); });
        else if (aLigne == QStringLiteral("AUTOSAVE")) {
            thrx::TSauvegardeAutomatique *autosave = fenetre->fermeture().threadSauvegardeAutomatique();
            QObject::connect(autosave, &thrx::TSauvegardeAutomatique::sauvegardeEffectuee, autosave,
                             [](const QString &aBackup) { dit(QStringLiteral("AUTOSAVE ") + aBackup); });
            autosave->fixePeriodeEnMillisecondes(20);
        } else if (aLigne == QStringLiteral("QUITTESANS")) {
            fenetre->donnees()->parametresApplication().sortie()->setConfirmerSortieQuandAucuneSauvegarde(false);
            fenetre->fermeture().quitterSansSauver();
        } else if (aLigne.startsWith(QStringLiteral("MODIFIE "))) {
            thrx::TPlanningHebdomadaire *planning =
                fenetre->donnees()->anneeScolaire()->renvoiePlanningHebdomadaireActif();
            const QString ancien = planning->intitule();
            planning->setIntitule(argument);
            fenetre->donnees()->actionsCollector().actionModifierNomPlanningHebdomadaire(*planning, ancien);
            dit(QStringLiteral("MODIFIE"));
        } else if (aLigne == QStringLiteral("VUE")) {
            // The planner's key that turns the planning's view.
            auto *planner =
                fenetre->panneauPlanningHebdomadaire().FWidget->findChild<thrx::TPlannerPlanningHebdomadaire *>();
            QApplication::setActiveWindow(fenetre);
            planner->setFocus();
            QTest::keyClick(planner, Qt::Key_H);
            dit(QStringLiteral("VUE"));
        } else if (aLigne.startsWith(QStringLiteral("REFUS "))) {
            // The data folder takes no file any more: read-only (the record stays) or full.
            thrx::TSuiviSession::fixeRefusEcriture(QStringLiteral("Le dossier n'accepte plus l'écriture"),
                                                   argument == QStringLiteral("lecture")
                                                       ? thrx::TSuiviSession::TSuppression::refusee
                                                       : thrx::TSuiviSession::TSuppression::possible);
        } else if (aLigne == QStringLiteral("SUIVI"))
            QTimer::singleShot(0, [&fenetre] {
                const bool montre = fenetre->panneauSuiviSession()->isVisible();
                if (montre)
                    enregistre(*fenetre, QStringLiteral("suivi_session_en_echec.png"));
                dit(QStringLiteral("SUIVI %1").arg(montre ? 1 : 0));
            });
        else if (aLigne == QStringLiteral("PANNEAU"))
            dit(QStringLiteral("PANNEAU %1").arg(fenetre->panneauSauvegardeAutomatique()->isVisible() ? 1 : 0));
        else if (aLigne.startsWith(QStringLiteral("LIMITE ")))
            limiteTailleFichier(argument.toULongLong());
        else if (aLigne == QStringLiteral("SANSLIMITE"))
            limiteTailleFichier(RLIM_INFINITY);
        else if (aLigne == QStringLiteral("SORTIE"))
            // The loop ends without the window's close request: another part of the program ended it.
            QCoreApplication::exit(0);
        else if (aLigne == QStringLiteral("EXCEPTION"))
            thrx::executeAvecGarde("TEssai.panne", [] { throw zk::Exception(QStringLiteral("Panne d'essai")); });
        else if (aLigne.startsWith(QStringLiteral("CAPTURE ")) && boite)
            enregistre(*boite, argument);
        else if (aLigne.startsWith(QStringLiteral("CLIQUE ")) && boite) {
            for (QAbstractButton *b : boite->buttons())
                if (b->text() == argument)
                    b->click();
        } else if (aLigne == QStringLiteral("NON") && boite && boite->button(QMessageBox::No))
            boite->button(QMessageBox::No)->click();
        else if (aLigne == QStringLiteral("ACCEPTE") && boite)
            (boite->defaultButton() ? boite->defaultButton() : boite->buttons().constFirst())->click();
    };
    QSocketNotifier entree(STDIN_FILENO, QSocketNotifier::Read);
    QByteArray tampon;
    QObject::connect(&entree, &QSocketNotifier::activated, [&] {
        char octets[256];
        const ssize_t lus = ::read(STDIN_FILENO, octets, sizeof octets);
        if (lus <= 0) {
            entree.setEnabled(false);
            return;
        }
        tampon.append(octets, lus);
        for (qsizetype fin = tampon.indexOf('\n'); fin >= 0; fin = tampon.indexOf('\n')) {
            const QString ligne = QString::fromUtf8(tampon.left(fin));
            tampon.remove(0, fin + 1);
            // Run from the loop, not from this handler: a command may open a box.
            QTimer::singleShot(0, [commande, ligne] { commande(ligne); });
        }
    });

    const int code = thrx::executeProgramme(
        argumentsProgramme(dossier, options), thrx::TInitialisationLibrairie::sans, [&](TFormPrincipale &f) {
            fenetre = &f;
            f.demarrage().ouvreurs().alerteResolution = [] {};
            // The close asks nothing before it saves (the user's setting).
            if (f.donnees())
                f.donnees()->parametresApplication().sortie()->setConfirmerSortieQuandSauvegardeAutomatique(false);
            if (!titre.isEmpty()) {
                f.donnees()->anneeScolaire()->renvoiePlanningHebdomadaireActif()->setIntitule(titre);
                f.donnees()->actionsCollector().actionAjouterAnneeScolaire(QStringLiteral("2026/2027"));
            }
            // Nothing else writes while a fault is laid on the files.
            f.fermeture().attendSauvegardeDemarrage();
            QTimer::singleShot(0, [] { dit(QStringLiteral("PRET")); });
        });
    dit(QStringLiteral("CODE %1").arg(code));
}

namespace {

// A run of the program in a child process, on aDossier.
class Enfant
{
public:
    Enfant(const QString &aDossier, const QString &aTitre, const QStringList &aOptions = {})
        : FProcessus(QStringLiteral("ExecutionEnfant.DISABLED_Programme"), environnement(aDossier, aTitre, aOptions))
    {
    }

    // The next line that starts with aDebut (the lines before it are passed); empty when the
    // child ended first or never wrote it (a failure then names what was awaited).
    QString attends(const QString &aDebut) { return FProcessus.attends(aDebut); }
    void envoie(const QString &aCommande) { FProcessus.envoie(aCommande); }
    bool signale(int aSignal) { return FProcessus.signale(aSignal); }
    // SIGKILL: the run ends where it stands, nothing of its own runs.
    void tue()
    {
        ASSERT_TRUE(signale(SIGKILL));
        EXPECT_TRUE(FProcessus.attendsFin());
        EXPECT_EQ(FProcessus.processus().exitStatus(), QProcess::CrashExit);
    }
    // The run's exit status (-1 when it never told it); the process has ended.
    int code()
    {
        const QString ligne = attends(QStringLiteral("CODE "));
        EXPECT_TRUE(FProcessus.attendsFin());
        EXPECT_EQ(FProcessus.processus().exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(FProcessus.processus().exitCode(), 0) << "the child's own test failed";
        return ligne.isEmpty() ? -1 : ligne.mid(5).toInt();
    }

private:
    static QProcessEnvironment environnement(const QString &aDossier, const QString &aTitre,
                                             const QStringList &aOptions)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(VARIABLE_DOSSIER), aDossier);
        env.insert(QStringLiteral("HORAXIS_TEST_ENFANT_TITRE"), aTitre);
        env.insert(QStringLiteral("HORAXIS_TEST_ENFANT_OPTIONS"), aOptions.join(QLatin1Char(' ')));
        // The emergency copies that miss the backup folder stay in the test's folders.
        env.insert(QStringLiteral("XDG_STATE_HOME"), aDossier + QStringLiteral("/../etat"));
        // The child tells its run's status itself; Qt's own allocations kept until the end
        // are not this test's business.
        env.insert(QStringLiteral("ASAN_OPTIONS"),
                   env.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":detect_leaks=0"));
        return env;
    }

    ProcessusEnfant FProcessus;
};

// The fields of a "MODALE" line.
struct Modale
{
    explicit Modale(const QString &aLigne)
    {
        const QStringList champs = aLigne.mid(7).split(QLatin1Char('\t'));
        nom = champs.value(0);
        texte = champs.value(1);
        details = champs.value(2);
        boutons = champs.value(3).split(QLatin1Char('|'), Qt::SkipEmptyParts);
        boutons.sort();
    }
    QString nom;
    QString texte;
    QString details;
    QStringList boutons;
};

// The start's box of work it may not offer, answered « OK », its text, title and icon kept.
class AvisTravailRefuse
{
public:
    AvisTravailRefuse()
        : FBoite(thrx::NOM_BOITE_TRAVAIL_REFUSE, [this](QWidget *w) {
              auto *boite = qobject_cast<QMessageBox *>(w);
              FTexte = boite->text();
              FTitre = boite->windowTitle();
              FIcone = boite->icon();
              boite->button(QMessageBox::Ok)->click();
          })
    {
    }
    bool vue() const { return FBoite.vue(); }
    const QString &texte() const { return FTexte; }
    const QString &titre() const { return FTitre; }
    QMessageBox::Icon icone() const { return FIcone; }

private:
    QString FTexte;
    QString FTitre;
    QMessageBox::Icon FIcone = QMessageBox::NoIcon;
    DialogueAttendu FBoite;
};

const QString BOITE_ECHEC = QStringLiteral("boiteEchecSauvegardeSortie");
const QStringList QUATRE_CHOIX = {QStringLiteral("Annuler"), QStringLiteral("Enregistrer une copie ailleurs…"),
                                  QStringLiteral("Quitter sans enregistrer"), QStringLiteral("Réessayer")};

class ArretsSysteme : public ::testing::Test
{
protected:
    void SetUp() override
    {
        initialiseApparenceProgramme();
        QDir().mkpath(dossierSauvegardes());
        ecrireOctets(fichierDonnees(), fichierDonneesFacticeLeger());
    }
    QString dossierDonnees() const { return FDossier.racine() + QStringLiteral("/donnees"); }
    QString fichierDonnees() const { return dossierDonnees() + QStringLiteral("/NE_SURTOUT_PAS_EFFACER.hrxdonnees"); }
    QString dossierSauvegardes() const { return dossierDonnees() + QStringLiteral("/sauvegardes/"); }
    // The data file last written aSecondes from now.
    void dateFichierDonnees(qint64 aSecondes) const
    {
        QFile f(fichierDonnees());
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(aSecondes), QFileDevice::FileModificationTime));
    }
    QStringList copiesSecours() const
    {
        return QDir(dossierSauvegardes()).entryList({QStringLiteral("secours_*")}, QDir::Files);
    }

    DossierTemporaire FDossier;
    // Her state folder, where her notes lie: her runs in the test's process read what her runs in
    // its children wrote there.
    VariableEnvironnement FEtat{"XDG_STATE_HOME", FDossier.racine() + QStringLiteral("/etat")};
};

} // namespace

// A quota or `ulimit -f`: the write fails (EFBIG) and goes the way of every write failure,
// at the close, at « Sauver » and in an autosave pass; nothing is torn or left behind.
TEST_F(ArretsSysteme, LimiteDeTailleDeFichierCommeToutEchecDEcriture)
{
    enum class Chemin { fermeture, sauver, sauvegardeAutomatique };
    const std::pair<const char *, Chemin> chemins[] = {{"at the close", Chemin::fermeture},
                                                       {"« Sauver »", Chemin::sauver},
                                                       {"an autosave pass", Chemin::sauvegardeAutomatique}};
    for (const auto &ligne : chemins)
        essaieLigne(ligne.first, [&] {
            const Chemin chemin = ligne.second;
            ecrireOctets(fichierDonnees(), fichierDonneesFacticeLeger());
            const QByteArray avant = lireOctets(fichierDonnees());
            Enfant enfant(dossierDonnees(), QStringLiteral("Au-delà de la limite"));
            ASSERT_FALSE(enfant.attends(QStringLiteral("PRET")).isEmpty());
            const QStringList sauvegardesAvant = QDir(dossierSauvegardes()).entryList(QDir::Files);
            enfant.envoie(QStringLiteral("LIMITE 64"));
            if (chemin == Chemin::fermeture)
                enfant.envoie(QStringLiteral("FERME"));
            else if (chemin == Chemin::sauver)
                enfant.envoie(QStringLiteral("SAUVER"));
            else
                enfant.envoie(QStringLiteral("AUTOSAVE"));
            const Modale boite(enfant.attends(QStringLiteral("MODALE ")));
            // The reason reads French, not the system's « File too large ».
            EXPECT_TRUE((boite.texte + boite.details)
                            .contains(QStringLiteral("le fichier dépasse la taille maximale autorisée")))
                << boite.texte.toStdString() << " / " << boite.details.toStdString();
            if (chemin == Chemin::fermeture) {
                ASSERT_EQ(boite.nom.toStdString(), BOITE_ECHEC.toStdString());
                EXPECT_EQ(boite.boutons.join(QLatin1Char('|')).toStdString(),
                          QUATRE_CHOIX.join(QLatin1Char('|')).toStdString());
                EXPECT_TRUE(boite.details.contains(QStringLiteral("Votre fichier de données précédent est intact")));
            } else if (chemin == Chemin::sauver) {
                EXPECT_TRUE(boite.texte.startsWith(QStringLiteral("Vos données n'ont pas pu être sauvées\u00A0: ")))
                    << boite.texte.toStdString();
            } else {
                EXPECT_TRUE(boite.texte.startsWith(QStringLiteral("La sauvegarde automatique a échoué\u00A0: ")))
                    << boite.texte.toStdString();
                enfant.envoie(QStringLiteral("PANNEAU"));
                EXPECT_EQ(enfant.attends(QStringLiteral("PANNEAU ")).toStdString(),
                          QStringLiteral("PANNEAU 1").toStdString());
            }
            EXPECT_EQ(lireOctets(fichierDonnees()), avant);
            EXPECT_EQ(fichiersTemporaires(dossierDonnees()).join(QLatin1Char(' ')).toStdString(), "");
            // The autosave goes on trying every 20 ms: a pass under way holds its temporary file for
            // a moment, while one that a failed pass left behind stays and fails here.
            QStringList restes = fichiersTemporaires(dossierSauvegardes());
            QElapsedTimer attente;
            attente.start();
            while (chemin == Chemin::sauvegardeAutomatique && !restes.isEmpty() && attente.elapsed() < 10000) {
                QThread::msleep(2);
                restes = fichiersTemporaires(dossierSauvegardes());
            }
            EXPECT_EQ(restes.join(QLatin1Char(' ')).toStdString(), "");
            EXPECT_EQ(QDir(dossierSauvegardes()).entryList(QDir::Files).join(QLatin1Char(' ')).toStdString(),
                      sauvegardesAvant.join(QLatin1Char(' ')).toStdString());
            // Room again: the run goes on and its close saves.
            enfant.envoie(QStringLiteral("SANSLIMITE"));
            if (chemin == Chemin::fermeture) {
                enfant.envoie(QStringLiteral("CAPTURE echec_sauvegarde_limite_taille.png"));
                enfant.envoie(QStringLiteral("CLIQUE Réessayer"));
            } else {
                enfant.envoie(QStringLiteral("ACCEPTE"));
                enfant.envoie(QStringLiteral("FERME"));
            }
            EXPECT_EQ(enfant.code(), 0);
            EXPECT_EQ(titrePlanningActifFichier(fichierDonnees()).toStdString(), "Au-delà de la limite");
        });
}

// The folder takes no file: a signal over the failure box leaves an emergency copy, which the
// next start offers; once the folder takes files again, the same signal saves.
TEST_F(ArretsSysteme, SignalSurLaBoiteDEchecSauveOuLaisseUneCopieDeSecours)
{
    // The copy is found by its name's date, to the second, after the data file's: a data file
    // written this very second would hide it.
    dateFichierDonnees(-60);
    const QByteArray avant = lireOctets(fichierDonnees());
    {
        Enfant enfant(dossierDonnees(), QStringLiteral("Sauvé en secours"));
        ASSERT_FALSE(enfant.attends(QStringLiteral("PRET")).isEmpty());
        DossierImmuable immuable(dossierDonnees());
        if (!immuable.pose())
            GTEST_SKIP() << DossierImmuable::RAISON_IMPOSSIBLE;
        enfant.envoie(QStringLiteral("FERME"));
        EXPECT_EQ(Modale(enfant.attends(QStringLiteral("MODALE "))).nom.toStdString(), BOITE_ECHEC.toStdString());
        ASSERT_TRUE(enfant.signale(SIGTERM));
        EXPECT_EQ(enfant.code(), thrx::CODE_SORTIE_DONNEES_NON_ENREGISTREES);
    }
    EXPECT_EQ(lireOctets(fichierDonnees()), avant);
    const QStringList copies = copiesSecours();
    ASSERT_EQ(copies.size(), 1) << copies.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(thrx::estNomFichierSecours(copies.constFirst()));
    EXPECT_EQ((titrePlanningActifFichier(dossierSauvegardes() + copies.constFirst())).toStdString(),
              QStringLiteral("Sauvé en secours").toStdString());

    // The next start offers the copy; « Oui » makes it the data file.
    QString texte;
    {
        DialogueAttendu offre(QStringLiteral("boiteSauvegardeAutomatiqueRecente"), [&](QWidget *w) {
            auto *b = qobject_cast<QMessageBox *>(w);
            texte = b->text();
            enregistre(*b, QStringLiteral("copie_de_secours_proposee.png"));
            b->button(QMessageBox::Yes)->click();
        });
        auto f = lanceFenetrePrincipale(argumentsProgramme(dossierDonnees()));
        EXPECT_TRUE(offre.vue());
        EXPECT_EQ(f->donnees()->anneeScolaire()->renvoiePlanningHebdomadaireActif()->intitule(),
                  QStringLiteral("Sauvé en secours"));
        f->close();
    }
    // The record, in the folder that took no file, could not note it: found by the dates.
    EXPECT_TRUE(texte.startsWith(QStringLiteral("Une copie de secours de vos données, plus récente que votre fichier "
                                                "de données, existe (il y a ")))
        << texte.toStdString();
    EXPECT_EQ(titrePlanningActifFichier(fichierDonnees()).toStdString(), QStringLiteral("Sauvé en secours").toStdString());
    // Kept: the rotation never deletes it.
    EXPECT_EQ(copiesSecours().join(QLatin1Char(' ')).toStdString(), copies.join(QLatin1Char(' ')).toStdString());

    // A second run: the folder takes files again while the box is open; the signal saves.
    {
        Enfant enfant(dossierDonnees(), QStringLiteral("Sauvé après coup"));
        ASSERT_FALSE(enfant.attends(QStringLiteral("PRET")).isEmpty());
        std::optional<DossierImmuable> immuable;
        immuable.emplace(dossierDonnees());
        enfant.envoie(QStringLiteral("FERME"));
        EXPECT_EQ(Modale(enfant.attends(QStringLiteral("MODALE "))).nom.toStdString(), BOITE_ECHEC.toStdString());
        immuable.reset();
        ASSERT_TRUE(enfant.signale(SIGTERM));
        EXPECT_EQ(enfant.code(), 0);
    }
    EXPECT_EQ(titrePlanningActifFichier(fichierDonnees()).toStdString(), QStringLiteral("Sauvé après coup").toStdString());
    EXPECT_EQ(copiesSecours().join(QLatin1Char(' ')).toStdString(), copies.join(QLatin1Char(' ')).toStdString());
}

// The window destroyed without its close request (the loop ended another way) while its save
// fails: her work goes into an emergency copy, the run ends with the status of unsaved data, and
// the next start offers the copy; « Oui » makes it the data file.
TEST_F(ArretsSysteme, FenetreDetruiteSansFermetureLaisseUneCopieDeSecours)
{
    enum class Panne { dossierSansFichier, fichierRemplace };
    const std::pair<const char *, Panne> pannes[] = {{"the data folder takes no file", Panne::dossierSansFichier},
                                                     {"her data file replaced meanwhile", Panne::fichierRemplace}};
    const QString titre = QStringLiteral("Sauvé sans fermeture");
    for (const auto &ligne : pannes)
        essaieLigne(ligne.first, [&] {
            const Panne panne = ligne.second;
            ASSERT_TRUE(QDir(dossierDonnees()).removeRecursively());
            ASSERT_TRUE(QDir().mkpath(dossierSauvegardes()));
            ecrireOctets(fichierDonnees(), fichierDonneesFacticeLeger());
            // The copy is found by its name's date, to the second, after the data file's.
            dateFichierDonnees(-60);
            QByteArray present;
            {
                Enfant enfant(dossierDonnees(), titre);
                ASSERT_FALSE(enfant.attends(QStringLiteral("PRET")).isEmpty());
                std::optional<DossierImmuable> immuable;
                if (panne == Panne::dossierSansFichier) {
                    immuable.emplace(dossierDonnees());
                    if (!immuable->pose()) {
                        ligneSautee(ligne.first, DossierImmuable::RAISON_IMPOSSIBLE);
                        return;
                    }
                } else {
                    // Another program's rename over it: no save may replace that file.
                    ASSERT_NO_FATAL_FAILURE(remplaceParRenommage(
                        fichierDonnees(), anneeIntitulee(QStringLiteral("Année d'un autre ordinateur"), fichierDonneesFacticeLeger())));
                    dateFichierDonnees(-60);
                }
                present = lireOctets(fichierDonnees());
                enfant.envoie(QStringLiteral("SORTIE"));
                EXPECT_EQ(enfant.code(), thrx::CODE_SORTIE_DONNEES_NON_ENREGISTREES);
            }
            EXPECT_EQ(lireOctets(fichierDonnees()), present);
            const QStringList copies = copiesSecours();
            ASSERT_EQ(copies.size(), 1) << copies.join(QLatin1Char(' ')).toStdString();
            EXPECT_EQ(titrePlanningActifFichier(dossierSauvegardes() + copies.constFirst()).toStdString(),
                      titre.toStdString());
            DialogueAttendu offre(QStringLiteral("boiteSauvegardeAutomatiqueRecente"), [](QWidget *w) {
                qobject_cast<QMessageBox *>(w)->button(QMessageBox::Yes)->click();
            });
            auto f = lanceFenetrePrincipale(argumentsProgramme(dossierDonnees()));
            EXPECT_TRUE(offre.vue());
            EXPECT_EQ(f->donnees()->anneeScolaire()->renvoiePlanningHebdomadaireActif()->intitule().toStdString(),
                      titre.toStdString());
            f->close();
        });
}

// Nowhere for the emergency copy but the temporary folder, where another local user made the
// program's folder first (open to all, or his own): the backup folder open to others, the state
// folder his, the data folder or file refused. A SIGTERM with unsaved changes writes the copy
// into a new folder of the user's own with a name nobody can predict, and the next start offers
// it and restores it: by the record when it could note the copy, else by the dates.
TEST_F(ArretsSysteme, CopieDeSecoursQuandLeDossierTemporaireEstPris)
{
    const QString temporaire = FDossier.racine() + QStringLiteral("/tmp");
    const QString etat = FDossier.racine() + QStringLiteral("/etat");
    const VariableEnvironnement tmp("TMPDIR", temporaire);
    const VariableEnvironnement varEtat("XDG_STATE_HOME", etat);
    const QString prefixe = QStringLiteral("Horaxis-%1").arg(::geteuid());
    const QString fixe = temporaire + QLatin1Char('/') + prefixe;
    const auto mode = [](const QString &aChemin, mode_t aMode) {
        return ::chmod(QFile::encodeName(aChemin).constData(), aMode) == 0;
    };
    const QString titre = QStringLiteral("Secours imprévisible");
    struct Cas
    {
        const char *nom;
        mode_t modeFixe;
        // The data file refused, not its folder: the record notes the copy.
        bool fichierSeul;
    };
    const Cas cas[] = {{"his folder open to all, the data folder refused", 0777, false},
                       {"his own folder, the data file refused", 0700, true}};
    for (const Cas &c : cas)
        essaieLigne(c.nom, [&] {
            ecrireOctets(fichierDonnees(), fichierDonneesFacticeLeger());
            {
                // The copy's name, to the second, comes after the data file's.
                QFile f(fichierDonnees());
                ASSERT_TRUE(f.open(QIODevice::ReadWrite));
                ASSERT_TRUE(
                    f.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime));
            }
            const QByteArray avant = lireOctets(fichierDonnees());
            QDir(temporaire).removeRecursively();
            QDir(etat).removeRecursively();
            ASSERT_TRUE(QDir().mkpath(fixe) && QDir().mkpath(etat + QStringLiteral("/Horaxis")));
            ASSERT_TRUE(mode(temporaire, 01777) && mode(fixe, c.modeFixe) &&
                        mode(etat + QStringLiteral("/Horaxis"), 0700));
            if (!donneAUnAutreUtilisateur(fixe) || !donneAUnAutreUtilisateur(etat + QStringLiteral("/Horaxis")))
                return preparationRefusee(c.nom);
            ASSERT_TRUE(mode(dossierSauvegardes(), 0777));
            {
                Enfant enfant(dossierDonnees(), titre);
                ASSERT_FALSE(enfant.attends(QStringLiteral("PRET")).isEmpty());
                DossierImmuable immuable(c.fichierSeul ? fichierDonnees() : dossierDonnees());
                if (!immuable.pose())
                    return ligneSautee(c.nom, DossierImmuable::RAISON_IMPOSSIBLE);
                ASSERT_TRUE(enfant.signale(SIGTERM));
                EXPECT_EQ(enfant.code(), thrx::CODE_SORTIE_DONNEES_NON_ENREGISTREES);
            }
            ASSERT_TRUE(mode(dossierSauvegardes(), 0700));
            EXPECT_EQ(lireOctets(fichierDonnees()), avant);
            EXPECT_EQ(copiesSecours().join(QLatin1Char(' ')).toStdString(), "");
            EXPECT_EQ(QDir(fixe).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                      QStringList())
                << "nothing written in his folder";
            // Her new folder, 0700, holding this data folder's own folder and the copy, 0600.
            const QStringList siens =
                QDir(temporaire)
                    .entryList({prefixe + QStringLiteral("-*")}, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
            ASSERT_EQ(siens.size(), 1) << QDir(temporaire).entryList().join(QLatin1Char(' ')).toStdString();
            const QString sien = temporaire + QLatin1Char('/') + siens.constFirst();
            EXPECT_EQ(siens.constFirst().size(), prefixe.size() + 7);
            EXPECT_EQ(modeDe(sien), 0700);
            EXPECT_EQ(QFileInfo(sien).ownerId(), ::geteuid());
            const QStringList propres = QDir(sien).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
            ASSERT_EQ(propres.size(), 1);
            const QString dossierCopie = sien + QLatin1Char('/') + propres.constFirst();
            const QStringList copies = QDir(dossierCopie).entryList(QDir::Files | QDir::Hidden);
            ASSERT_EQ(copies.size(), 1) << copies.join(QLatin1Char(' ')).toStdString();
            const QString copie = dossierCopie + QLatin1Char('/') + copies.constFirst();
            EXPECT_TRUE(thrx::estNomFichierSecours(copies.constFirst()));
            EXPECT_EQ(modeDe(copie), 0600);
            EXPECT_EQ(titrePlanningActifFichier(copie).toStdString(), titre.toStdString());

            // The next start offers it; « Oui » makes it the data file.
            QString texte;
            {
                DialogueAttendu offre(QStringLiteral("boiteSauvegardeAutomatiqueRecente"), [&](QWidget *w) {
                    auto *b = qobject_cast<QMessageBox *>(w);
                    texte = b->text();
                    enregistre(*b, QStringLiteral("copie_de_secours_dossier_imprevisible.png"));
                    b->button(QMessageBox::Yes)->click();
                });
                lanceFenetrePrincipale(argumentsProgramme(dossierDonnees())).reset();
                EXPECT_TRUE(offre.vue());
            }
            EXPECT_TRUE(texte.startsWith(c.fichierSeul
                                             ? QStringLiteral("Une copie de secours de vos données a été écrite "
                                                              "après le dernier enregistrement")
                                             : QStringLiteral("Une copie de secours de vos données, plus récente "
                                                              "que votre fichier de données, existe")))
                << texte.toStdString();
            EXPECT_EQ(titrePlanningActifFichier(fichierDonnees()).toStdString(), titre.toStdString());
        });
}

// A second run on a held folder: a signal while its lock warning is open ends it at once,
// and the holder's files stay as they were.
TEST_F(ArretsSysteme, SignalPendantLAvertissementDuVerrou)
{
    zk::TVerrouFichier verrou(dossierDonnees() + QStringLiteral("/NE_SURTOUT_PAS_EFFACER.lock"));
    ASSERT_TRUE(verrou.estAcquis());
    const QByteArray avant = lireOctets(fichierDonnees());
    const QStringList fichiersAvant = QDir(dossierDonnees()).entryList(QDir::Files);
    Enfant enfant(dossierDonnees(), QString());
    EXPECT_EQ(Modale(enfant.attends(QStringLiteral("MODALE "))).nom.toStdString(),
              QStringLiteral("boiteAvertissementVerrou").toStdString());
    QElapsedTimer chrono;
    chrono.start();
    ASSERT_TRUE(enfant.signale(SIGTERM));
    const QString fin = enfant.attends(QStringLiteral("CODE "));
    EXPECT_LT(chrono.elapsed(), 2000);
    EXPECT_EQ(fin.toStdString(), QStringLiteral("CODE 0").toStdString());
    enfant.code();
    EXPECT_EQ(lireOctets(fichierDonnees()), avant);
    EXPECT_EQ(QDir(dossierDonnees()).entryList(QDir::Files), fichiersAvant);
    EXPECT_TRUE(verrou.estAcquis());
}

// A start stopped by a signal while it offers the work of a killed run, before its own session
// began, leaves the lock file as it found it: what the killed run wrote there still speaks for it
// at the next start.
TEST_F(ArretsSysteme, UnDemarrageArreteAvantSaSeanceLaisseLeVerrouTelQuIlLATrouve)
{
    const QString verrou = dossierDonnees() + QStringLiteral("/NE_SURTOUT_PAS_EFFACER.lock");
    {
        Enfant enfant(dossierDonnees(), QStringLiteral("Avant le kill"));
        ASSERT_FALSE(enfant.attends(QStringLiteral("PRET")).isEmpty());
        enfant.envoie(QStringLiteral("AUTOSAVE"));
        ASSERT_FALSE(enfant.attends(QStringLiteral("AUTOSAVE ")).isEmpty());
        enfant.tue();
    }
    const std::optional<thrx::TTemoinSeance> tue = thrx::lisTemoin(lireOctets(verrou));
    ASSERT_TRUE(tue);
    {
        Enfant enfant(dossierDonnees(), QString());
        EXPECT_EQ(Modale(enfant.attends(QStringLiteral("MODALE "))).nom.toStdString(),
                  "boiteSauvegardeAutomatiqueRecente");
        ASSERT_TRUE(enfant.signale(SIGTERM));
        EXPECT_EQ(enfant.code(), 0);
    }
    ASSERT_TRUE(QFileInfo::exists(verrou)) << "the lock file went with what the killed run wrote";
    const std::optional<thrx::TTemoinSeance> apres = thrx::lisTemoin(lireOctets(verrou));
    ASSERT_TRUE(apres);
    EXPECT_EQ(apres->FSeance, tue->FSeance);
    EXPECT_EQ(apres->FEtat, tue->FEtat);
}

// Two signals close together: the second one, come while the run ends, changes nothing.
TEST_F(ArretsSysteme, DeuxSignauxRapprochesSauventUneFois)
{
    for (int tour = 0; tour < 10; ++tour)
        essaieLigne("tour " + std::to_string(tour), [&] {
            // The large year: its end lasts long enough for the second signal to come during it.
            ecrireOctets(fichierDonnees(), fichierDonneesFactice());
            const QString titre = QStringLiteral("Deux signaux %1").arg(tour);
            Enfant enfant(dossierDonnees(), titre);
            ASSERT_FALSE(enfant.attends(QStringLiteral("PRET")).isEmpty());
            ASSERT_TRUE(enfant.signale(SIGTERM));
            // The gap between the two signals, drawn in 0–100 ms: what is tested, not a wait.
            QThread::msleep(QRandomGenerator::global()->bounded(101));
            enfant.signale(SIGTERM);
            EXPECT_EQ(enfant.code(), 0);
            EXPECT_EQ(titrePlanningActifFichier(fichierDonnees()).toStdString(), titre.toStdString());
        });
}

// The crash switch: an exception that reaches a guard shows its box and stops the run, the
// work of the session in the backups and the data file as it was; without the switch the
// guard's box and the run goes on.
TEST_F(ArretsSysteme, ArretSurExceptionGardeLeTravailDansLesSauvegardes)
{
    const QByteArray avant = lireOctets(fichierDonnees());
    // Backups are named by the second of their source's last write: the start's copy of a
    // file written this very second would share the name of the session's backup.
    {
        QFile f(fichierDonnees());
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime));
    }
    {
        Enfant enfant(dossierDonnees(), QStringLiteral("Avant la panne"), {QStringLiteral("-ne")});
        ASSERT_FALSE(enfant.attends(QStringLiteral("PRET")).isEmpty());
        const QStringList avantPanne = thrx::listeFichiersBackup(dossierSauvegardes());
        enfant.envoie(QStringLiteral("EXCEPTION"));
        const Modale boite(enfant.attends(QStringLiteral("MODALE ")));
        EXPECT_EQ(boite.texte.toStdString(),
                  (QStringLiteral("L'exception \"Panne d'essai\" s'est produite dans la classe \"TEssai\". "
                                  "Le programme va être stoppé."))
                      .toStdString());
        enfant.envoie(QStringLiteral("CAPTURE arret_sur_exception.png"));
        // Written before the box: the box may never be answered.
        const QStringList apres = thrx::listeFichiersBackup(dossierSauvegardes());
        ASSERT_EQ(apres.size(), avantPanne.size() + 1);
        EXPECT_EQ((titrePlanningActifFichier(dossierSauvegardes() + apres.constLast())).toStdString(),
                  QStringLiteral("Avant la panne").toStdString());
        EXPECT_EQ(lireOctets(fichierDonnees()), avant);
        enfant.envoie(QStringLiteral("ACCEPTE"));
        EXPECT_EQ(enfant.code(), thrx::CODE_SORTIE_DONNEES_NON_ENREGISTREES);
    }
    EXPECT_EQ(lireOctets(fichierDonnees()), avant);
    {
        // The next start offers that backup.
        DialogueAttendu offre(QStringLiteral("boiteSauvegardeAutomatiqueRecente"),
                              [](QWidget *w) { qobject_cast<QMessageBox *>(w)->button(QMessageBox::Yes)->click(); });
        auto f = lanceFenetrePrincipale(argumentsProgramme(dossierDonnees()));
        EXPECT_TRUE(offre.vue());
        EXPECT_EQ(f->donnees()->anneeScolaire()->renvoiePlanningHebdomadaireActif()->intitule(),
                  QStringLiteral("Avant la panne"));
        f->close();
    }
    {
        Enfant enfant(dossierDonnees(), QStringLiteral("Sans le commutateur"));
        ASSERT_FALSE(enfant.attends(QStringLiteral("PRET")).isEmpty());
        enfant.envoie(QStringLiteral("EXCEPTION"));
        EXPECT_EQ(Modale(enfant.attends(QStringLiteral("MODALE "))).texte.toStdString(),
                  QStringLiteral("Panne d'essai").toStdString());
        enfant.envoie(QStringLiteral("ACCEPTE"));
        enfant.envoie(QStringLiteral("FERME"));
        EXPECT_EQ(enfant.code(), 0);
    }
    EXPECT_EQ(titrePlanningActifFichier(fichierDonnees()).toStdString(), QStringLiteral("Sans le commutateur").toStdString());
}

// The boxes of the start answer the window manager's close request: the lock warning with
// its OK, the newer-backup offer with « Non » for this run only (offered again next time).
TEST_F(ArretsSysteme, BoitesDuDemarrageRepondentALaFermeture)
{
    QDir().mkpath(dossierDonnees());
    std::unique_ptr<thrx::TDemarrage> demarrage;
    {
        zk::TVerrouFichier verrou(dossierDonnees() + QStringLiteral("/NE_SURTOUT_PAS_EFFACER.lock"));
        QString erreur;
        demarrage =
            thrx::prepareDemarrage(argumentsProgramme(dossierDonnees()), thrx::TInitialisationLibrairie::sans, erreur);
    }
    ASSERT_NE(demarrage, nullptr);
    ASSERT_TRUE(demarrage->FVerrouTenuAilleurs);
    auto f = std::make_unique<TFormPrincipale>(std::move(demarrage));
    bool fermetureIgnoree = false;
    {
        DialogueAttendu avertissement(QStringLiteral("boiteAvertissementVerrou"), [&](QWidget *w) {
            w->close();
            if (w->isVisible()) {
                fermetureIgnoree = true;
                qobject_cast<QMessageBox *>(w)->button(QMessageBox::Ok)->click();
            }
        });
        f->demarrage().afficheAvertissementVerrou();
        EXPECT_TRUE(avertissement.vue());
    }
    EXPECT_FALSE(fermetureIgnoree);
    f.reset();

    // A newer backup; the offer closed by the window manager, twice: asked again each time.
    const QString sauvegarde =
        dossierSauvegardes() + thrx::renvoieNomFichierBackup(QDateTime::currentDateTime().addSecs(60));
    {
        thrx::TEtapesLectureDonnees etapes;
        thrx::TDonneesProgramme d(fichierDonnees(), DEMARRAGE_LECTURE, etapes, thrx::TActionDemarrage::sans,
                                  thrx::TActionChargementDonnees::sans);
        d.anneeScolaire()->renvoiePlanningHebdomadaireActif()->setIntitule(QStringLiteral("Plus récent"));
        d.sauve(sauvegarde, thrx::DECALAGE_FICHIER_DONNEES, thrx::TActionQuitterProgramme::sans,
                thrx::TActionSauverDonnees::avec, thrx::TFichierBinaireActions::sans, thrx::DECALAGE_FICHIER_ACTIONS,
                thrx::TEmplacementsFichiers(dossierDonnees()));
    }
    for (int fois = 0; fois < 2; ++fois) {
        DialogueAttendu offre(QStringLiteral("boiteSauvegardeAutomatiqueRecente"), [&](QWidget *w) { w->close(); });
        auto g = lanceFenetrePrincipale(argumentsProgramme(dossierDonnees()));
        EXPECT_TRUE(offre.vue()) << fois;
        EXPECT_NE(g->donnees()->anneeScolaire()->renvoiePlanningHebdomadaireActif()->intitule().toStdString(),
                  "Plus récent");
    }
}

// Killed after an autosave, its data file dated two hours ahead of the clock (a clock set
// back, a file from a fast machine): the next start offers that autosave all the same, from
// the run's own record. After a clean end (quit without saving, an autosave made) nothing is
// offered, even where the dates alone would offer it.
TEST_F(ArretsSysteme, TueApresUneSauvegardeAutomatiqueQuellesQueSoientLesHorloges)
{
    const auto date = [this](qint64 aSecondes) {
        QFile f(fichierDonnees());
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(aSecondes), QFileDevice::FileModificationTime));
    };
    const auto titreOffert = [this](QMessageBox::StandardButton aReponse) {
        QString texte;
        DialogueAttendu offre(QStringLiteral("boiteSauvegardeAutomatiqueRecente"), [&](QWidget *w) {
            auto *boite = qobject_cast<QMessageBox *>(w);
            texte = boite->text();
            boite->button(aReponse)->click();
        });
        // Gone without a close request: no question, the last save if any, the clean end.
        lanceFenetrePrincipale(argumentsProgramme(dossierDonnees())).reset();
        return texte;
    };
    date(7200);
    const QByteArray avant = lireOctets(fichierDonnees());
    QString autosave;
    {
        Enfant enfant(dossierDonnees(), QStringLiteral("Avant le kill"));
        ASSERT_FALSE(enfant.attends(QStringLiteral("PRET")).isEmpty());
        enfant.envoie(QStringLiteral("AUTOSAVE"));
        autosave = enfant.attends(QStringLiteral("AUTOSAVE ")).mid(9);
        ASSERT_FALSE(autosave.isEmpty());
        enfant.tue();
    }
    EXPECT_EQ(lireOctets(fichierDonnees()), avant);
    // By the dates, the autosave comes before the data file.
    EXPECT_LT(QFileInfo(autosave).fileName(), thrx::renvoieNomFichierBackup(QFileInfo(fichierDonnees()).lastModified()));
    // Older than the data file by the dates: the offer says what the record knows, never « plus récente ».
    const QString offert = titreOffert(QMessageBox::Yes);
    EXPECT_TRUE(offert.startsWith(QStringLiteral("Une sauvegarde automatique de vos données a été faite après le "
                                                 "dernier enregistrement")))
        << offert.toStdString();
    EXPECT_FALSE(offert.contains(QStringLiteral("plus récente")));
    EXPECT_EQ(titrePlanningActifFichier(fichierDonnees()).toStdString(), "Avant le kill");

    date(-7200);
    {
        Enfant enfant(dossierDonnees(), QStringLiteral("Abandonné"));
        ASSERT_FALSE(enfant.attends(QStringLiteral("PRET")).isEmpty());
        enfant.envoie(QStringLiteral("AUTOSAVE"));
        autosave = enfant.attends(QStringLiteral("AUTOSAVE ")).mid(9);
        ASSERT_FALSE(autosave.isEmpty());
        enfant.envoie(QStringLiteral("QUITTESANS"));
        EXPECT_EQ(enfant.code(), 0);
    }
    EXPECT_GT(QFileInfo(autosave).fileName(), thrx::renvoieNomFichierBackup(QFileInfo(fichierDonnees()).lastModified()));
    EXPECT_EQ(titreOffert(QMessageBox::Yes).toStdString(), "");
    EXPECT_EQ(titrePlanningActifFichier(fichierDonnees()).toStdString(), "Avant le kill");
}

// A copy of another school's year that another local user could have put where the program
// looks: never offered, whether the dates or a record point at it, and the data file stays;
// the same copy in the user's own place is offered.
TEST_F(ArretsSysteme, CopiePlanteeParUnAutreUtilisateurJamaisProposee)
{
    const QString temporaire = FDossier.racine() + QStringLiteral("/tmp");
    QDir().mkpath(temporaire);
    ::chmod(QFile::encodeName(temporaire).constData(), 01777);
    VariableEnvironnement tmp("TMPDIR", temporaire);
    VariableEnvironnement etat("XDG_STATE_HOME", FDossier.racine() + QStringLiteral("/etat"));
    const thrx::TEmplacementsFichiers emplacements(dossierDonnees());
    const QString titre = titrePlanningActifFichier(fichierDonnees());
    struct Cas
    {
        const char *nom;
        int lieu; // 0 backups, 2 temporary
        std::function<bool(const QString &aCopie)> gate;
        bool suivi; // a record of a run killed after writing it
        bool offerte;
    };
    const auto partage = [](const QString &aCopie) {
        return ::chmod(QFile::encodeName(QFileInfo(aCopie).absolutePath()).constData(), 0777) == 0;
    };
    const Cas cas[] = {
        {"temporary folder writable by all", 2, partage, false, false},
        {"the same, named by a record", 2, partage, true, false},
        {"a file of another user in the backup folder", 0, donneAUnAutreUtilisateur, false, false},
        {"the user's own copy", 2, [](const QString &) { return true; }, true, true},
    };
    for (const Cas &c : cas)
        essaieLigne(c.nom, [&] {
            QFile::remove(thrx::renvoieNomFichierSession(emplacements));
            for (const zk::TDossierPrive &lieu : thrx::renvoieLieuxSecours(emplacements))
                if (!lieu.FSousDossier.isEmpty())
                    QDir(lieu.chemin()).removeRecursively();
            const zk::TDossierPrive lieu = thrx::renvoieLieuxSecours(emplacements).at(c.lieu);
            ASSERT_EQ(lieu.raison(zk::TCreationDossier::avec).toStdString(), "");
            const QString copie =
                lieu.chemin() + thrx::renvoieNomFichierSecours(QDateTime::currentDateTime().addSecs(60));
            {
                thrx::TEtapesLectureDonnees etapes;
                thrx::TDonneesProgramme d(fichierDonnees(), DEMARRAGE_LECTURE, etapes, thrx::TActionDemarrage::sans,
                                          thrx::TActionChargementDonnees::sans);
                d.anneeScolaire()->renvoiePlanningHebdomadaireActif()->setIntitule(QStringLiteral("Une autre école"));
                d.sauve(copie, thrx::DECALAGE_FICHIER_DONNEES, thrx::TActionQuitterProgramme::sans,
                        thrx::TActionSauverDonnees::avec, thrx::TFichierBinaireActions::sans,
                        thrx::DECALAGE_FICHIER_ACTIONS, emplacements);
            }
            if (!c.gate(copie)) {
                // The rows after it start without it.
                QFile::remove(copie);
                return preparationRefusee(c.nom);
            }
            if (c.suivi) {
                thrx::TSuiviSession suivi(thrx::renvoieNomFichierSession(emplacements));
                suivi.demarre();
                suivi.noteCopieSecours(copie);
            }
            DialogueAttendu offre(QStringLiteral("boiteSauvegardeAutomatiqueRecente"),
                                  [](QWidget *w) { qobject_cast<QMessageBox *>(w)->button(QMessageBox::No)->click(); });
            // A copy that the record names and the start refuses is told, never offered; her « Non »
            // to her own is told too, with where it stays.
            const AvisTravailRefuse avis;
            lanceFenetrePrincipale(argumentsProgramme(dossierDonnees())).reset();
            EXPECT_EQ(offre.vue(), c.offerte);
            EXPECT_EQ(avis.vue(), c.suivi);
            if (c.offerte)
                EXPECT_TRUE(avis.texte().contains(
                    QStringLiteral("que vous venez de refuser, reste dans le fichier «\u00A0%1\u00A0»").arg(copie)))
                    << avis.texte().toStdString();
            if (c.suivi && !c.offerte)
                EXPECT_TRUE(avis.texte().contains(copie) &&
                            avis.texte().contains(QStringLiteral("d'autres utilisateurs peuvent y écrire")))
                    << avis.texte().toStdString();
            EXPECT_EQ(titrePlanningActifFichier(fichierDonnees()).toStdString(), titre.toStdString());
            EXPECT_TRUE(QFileInfo::exists(copie)) << "left alone";
        });
}

// Under a umask of 002 (a private group per user, the default of many desktops) as under 022,
// the program reads back what it wrote: a run killed after an autosave has it offered and
// « Oui » restores it, the restore screen lists the backups, none refused, and a signal over a
// failed save leaves an emergency copy that the next start offers. Under 002 the backup folder
// is one an older run made group-writable.
TEST_F(ArretsSysteme, RepriseSousLesMasquesUsuels)
{
    if (!zk::estGroupePrive(::getegid()))
        GTEST_SKIP() << "le groupe de l'utilisateur n'est pas un groupe privé ici";
    for (const mode_t masque : {mode_t{002}, mode_t{022}})
        essaieLigne(masque == 002 ? "umask 002" : "umask 022", [&] {
            const MasqueCreation umask(masque);
            const QString dossier =
                FDossier.racine() + QStringLiteral("/masque_%1").arg(masque, 3, 8, QLatin1Char('0'));
            ASSERT_TRUE(QDir().mkpath(masque == 002 ? dossier + QStringLiteral("/sauvegardes") : dossier));
            const thrx::TEmplacementsFichiers emplacements(dossier);
            const QString donnees = thrx::renvoieNomFichierDonnees(emplacements);
            zk::TFichierAtomique::ecrireFichier(donnees, fichierDonneesFacticeLeger());
            const auto offreAcceptee = [&] {
                QString texte;
                DialogueAttendu offre(QStringLiteral("boiteSauvegardeAutomatiqueRecente"), [&](QWidget *w) {
                    auto *boite = qobject_cast<QMessageBox *>(w);
                    texte = boite->text();
                    boite->button(QMessageBox::Yes)->click();
                });
                lanceFenetrePrincipale(argumentsProgramme(dossier)).reset();
                return texte;
            };

            {
                Enfant enfant(dossier, QStringLiteral("Autosave sous umask"));
                ASSERT_FALSE(enfant.attends(QStringLiteral("PRET")).isEmpty());
                enfant.envoie(QStringLiteral("AUTOSAVE"));
                ASSERT_FALSE(enfant.attends(QStringLiteral("AUTOSAVE ")).isEmpty());
                enfant.tue();
            }
            EXPECT_TRUE(offreAcceptee().startsWith(QStringLiteral(
                "Une sauvegarde automatique de vos données a été faite après le dernier enregistrement")));
            EXPECT_EQ(titrePlanningActifFichier(donnees).toStdString(), "Autosave sous umask");

            const std::vector<thrx::TSauvegardeRestaurable> liste = thrx::listeSauvegardesRestaurables(emplacements);
            EXPECT_GE(liste.size(), 2u);
            for (const thrx::TSauvegardeRestaurable &s : liste)
                EXPECT_EQ(s.FRaisonRefus.toStdString(), "") << s.FChemin.toStdString();
            {
                thrx::TFormRestaurerFichierDonneesSauvegarde ecran(nullptr, emplacements, nullptr);
                EXPECT_EQ(ecran.grille()->rowCount(), static_cast<int>(liste.size()));
                ecran.selectionneLigne(0);
                EXPECT_TRUE(ecran.btnRestaurer()->isEnabled());
                EXPECT_FALSE(ecran.lblRaisonRefus()->isVisibleTo(&ecran));
            }

            {
                Enfant enfant(dossier, QStringLiteral("Secours sous umask"));
                ASSERT_FALSE(enfant.attends(QStringLiteral("PRET")).isEmpty());
                DossierImmuable immuable(dossier);
                if (!immuable.pose())
                    return ligneSautee(masque == 002 ? "umask 002, the emergency copy"
                                                     : "umask 022, the emergency copy",
                                       DossierImmuable::RAISON_IMPOSSIBLE);
                enfant.envoie(QStringLiteral("FERME"));
                EXPECT_EQ(Modale(enfant.attends(QStringLiteral("MODALE "))).nom.toStdString(),
                          BOITE_ECHEC.toStdString());
                ASSERT_TRUE(enfant.signale(SIGTERM));
                EXPECT_EQ(enfant.code(), thrx::CODE_SORTIE_DONNEES_NON_ENREGISTREES);
            }
            EXPECT_TRUE(offreAcceptee().startsWith(QStringLiteral("Une copie de secours de vos données")));
            EXPECT_EQ(titrePlanningActifFichier(donnees).toStdString(), "Secours sous umask");
        });
}

// A backup folder that others may write is written by no copy: the autosave's failure shows,
// in a box and the status bar. After a kill, the next start offers nothing from there and
// tells the user why: the folder opened to others after the autosave (where the work lies, and
// that the restore screen lists it), or before it (the work that nothing could keep).
TEST_F(ArretsSysteme, TravailRefuseApresUnKillSignaleAuDemarrage)
{
    const auto messageDuDemarrage = [this] {
        DialogueAttendu offre(QStringLiteral("boiteSauvegardeAutomatiqueRecente"),
                              [](QWidget *w) { qobject_cast<QMessageBox *>(w)->button(QMessageBox::No)->click(); });
        const AvisTravailRefuse avis;
        lanceFenetrePrincipale(argumentsProgramme(dossierDonnees())).reset();
        EXPECT_FALSE(offre.vue());
        EXPECT_TRUE(avis.vue());
        return avis.texte();
    };
    const QString sauvegardes = dossierSauvegardes().chopped(1);
    const QByteArray ouvert = QFile::encodeName(sauvegardes);
    for (const bool avantLaSauvegarde : {false, true})
        essaieLigne(avantLaSauvegarde ? "the folder opened to others before the autosave" : "after the autosave", [&] {
            ASSERT_EQ(::chmod(ouvert.constData(), avantLaSauvegarde ? 0777 : 0700), 0);
            QString autosave;
            {
                Enfant enfant(dossierDonnees(), QStringLiteral("Travail du kill"));
                ASSERT_FALSE(enfant.attends(QStringLiteral("PRET")).isEmpty());
                enfant.envoie(QStringLiteral("AUTOSAVE"));
                if (avantLaSauvegarde) {
                    const Modale boite(enfant.attends(QStringLiteral("MODALE ")));
                    EXPECT_TRUE(
                        boite.texte.startsWith(QStringLiteral("La sauvegarde automatique a échoué\u00A0: \"%1\"\u00A0: "
                                                              "d'autres utilisateurs peuvent y écrire")
                                                   .arg(sauvegardes)))
                        << boite.texte.toStdString();
                    enfant.envoie(QStringLiteral("PANNEAU"));
                    EXPECT_EQ(enfant.attends(QStringLiteral("PANNEAU ")).toStdString(), "PANNEAU 1");
                } else {
                    autosave = enfant.attends(QStringLiteral("AUTOSAVE ")).mid(9);
                    ASSERT_FALSE(autosave.isEmpty());
                    ASSERT_EQ(::chmod(ouvert.constData(), 0777), 0);
                }
                enfant.tue();
            }
            const QString texte = messageDuDemarrage();
            std::printf("%s\n", qPrintable(texte));
            // Refused before it, the autosave kept nothing: the loss is told, with why.
            EXPECT_EQ(texte.contains(QStringLiteral("n'ont pas pu être gardées")), avantLaSauvegarde)
                << texte.toStdString();
            EXPECT_TRUE(
                texte.contains(QStringLiteral("\"%1\"\u00A0: d'autres utilisateurs peuvent y écrire").arg(sauvegardes)))
                << texte.toStdString();
            if (avantLaSauvegarde) {
                EXPECT_EQ(QDir(sauvegardes).entryList(QDir::Files | QDir::Hidden).join(QLatin1Char(' ')).toStdString(),
                          "")
                    << "nothing written in a folder others may write";
                // Nor beside the data file: the autosave writes into the backups alone.
                const thrx::TEmplacementsFichiers emplacements(dossierDonnees());
                EXPECT_TRUE(thrx::fichiersNonSauvegardes(emplacements).isEmpty());
                EXPECT_FALSE(QFileInfo::exists(thrx::renvoieNomFichierTemporaire(emplacements)));
            } else {
                EXPECT_TRUE(texte.contains(autosave)) << texte.toStdString();
                EXPECT_TRUE(
                    texte.contains(QStringLiteral("Restaurer un fichier de données sauvegardé automatiquement")));
                EXPECT_EQ(titrePlanningActifFichier(autosave).toStdString(), "Travail du kill");
                QDir(sauvegardes).removeRecursively();
                ASSERT_TRUE(QDir().mkpath(sauvegardes));
            }
        });
}

// The backup folder a link into a folder others may write: a run's autosave is refused, and writes
// nothing anywhere else either; then its crash switch writes an emergency copy in the user's state
// folder, and the run is killed. The next start offers the copy; « Oui » restores it, the previous
// data file kept beside the data file (0600, its bytes), and a box says where. « Récupérer un
// fichier de données » then takes that file back, as the box said.
TEST_F(ArretsSysteme, RepriseAvecLeDossierDesSauvegardesRefuse)
{
    const QString sauvegardes = dossierSauvegardes().chopped(1);
    const QString partage = FDossier.racine() + QStringLiteral("/partage");
    ASSERT_TRUE(QDir(sauvegardes).removeRecursively() && QDir().mkpath(partage + QStringLiteral("/sauvegardes")));
    ASSERT_TRUE(QFile::link(partage + QStringLiteral("/sauvegardes"), sauvegardes));
    ASSERT_EQ(::chmod(QFile::encodeName(partage).constData(), 0777), 0);
    // The child's state folder.
    const VariableEnvironnement etat("XDG_STATE_HOME", dossierDonnees() + QStringLiteral("/../etat"));
    const thrx::TEmplacementsFichiers emplacements(dossierDonnees());
    {
        Enfant enfant(dossierDonnees(), QStringLiteral("Travail du kill"), {QStringLiteral("-ne")});
        ASSERT_FALSE(enfant.attends(QStringLiteral("PRET")).isEmpty());
        enfant.envoie(QStringLiteral("AUTOSAVE"));
        const Modale echec(enfant.attends(QStringLiteral("MODALE ")));
        EXPECT_TRUE(echec.texte.startsWith(QStringLiteral("La sauvegarde automatique a échoué")))
            << echec.texte.toStdString();
        enfant.envoie(QStringLiteral("ACCEPTE"));
        enfant.envoie(QStringLiteral("EXCEPTION"));
        // The crash switch's box, once the copy is written.
        for (;;) {
            const QString ligne = enfant.attends(QStringLiteral("MODALE "));
            ASSERT_FALSE(ligne.isEmpty());
            if (Modale(ligne).texte.startsWith(QStringLiteral("L'exception")))
                break;
        }
        enfant.tue();
    }
    EXPECT_TRUE(QDir(partage + QStringLiteral("/sauvegardes")).isEmpty()) << "nothing where others may write";
    const QByteArray avant = lireOctets(fichierDonnees());
    const auto remplaces = [this] {
        QStringList noms = QDir(dossierDonnees()).entryList(QDir::Files);
        noms.removeIf([](const QString &aNom) { return !thrx::estNomFichierRemplace(aNom); });
        return noms;
    };
    ASSERT_TRUE(remplaces().isEmpty());

    QString texteRestauration;
    QString precedent;
    {
        DialogueAttendu offre(QStringLiteral("boiteSauvegardeAutomatiqueRecente"),
                              [](QWidget *w) { qobject_cast<QMessageBox *>(w)->button(QMessageBox::Yes)->click(); });
        DialogueAttendu restauration(QStringLiteral("boiteRestaurationFaite"), [&](QWidget *w) {
            auto *boite = qobject_cast<QMessageBox *>(w);
            texteRestauration = boite->text();
            enregistre(*boite, QStringLiteral("restauration_hors_sauvegardes.png"));
            boite->button(QMessageBox::Ok)->click();
        });
        const AvisTravailRefuse avis;
        auto f = lanceFenetrePrincipale(argumentsProgramme(dossierDonnees()));
        EXPECT_TRUE(offre.vue());
        EXPECT_FALSE(avis.vue()) << "the copy offered holds the work: " << avis.texte().toStdString();
        EXPECT_TRUE(restauration.vue());
        EXPECT_EQ(f->donnees()->anneeScolaire()->renvoiePlanningHebdomadaireActif()->intitule().toStdString(),
                  "Travail du kill");
        std::printf("%s\n", qPrintable(texteRestauration));
        // Nothing of the autosave's beside the data file.
        EXPECT_TRUE(thrx::fichiersNonSauvegardes(emplacements).isEmpty());
        EXPECT_FALSE(QFileInfo::exists(thrx::renvoieNomFichierTemporaire(emplacements)));

        // The previous data file, beside the data file, named in the box.
        const QStringList gardes = remplaces();
        ASSERT_EQ(gardes.size(), 1) << gardes.join(QLatin1Char(' ')).toStdString();
        precedent = dossierDonnees() + QLatin1Char('/') + gardes.constFirst();
        EXPECT_TRUE(texteRestauration.contains(QStringLiteral("«\u00A0%1\u00A0»").arg(precedent)))
            << texteRestauration.toStdString();
        EXPECT_TRUE(texteRestauration.contains(QStringLiteral("«\u00A0Récupérer un fichier de données\u00A0»")));
        EXPECT_EQ(lireOctets(precedent), avant);
        EXPECT_EQ(modeDe(precedent), 0600);

        // « Récupérer un fichier de données » takes it back; the dialog opens where it lies.
        modifieTitrePlanningActif(*f, QStringLiteral("Après la reprise"));
        thrx::TFormRecupererFichierDeDonnees recuperer(f.get(), *f->donnees(), emplacements,
                                                       thrx::TModesFonctionnement::tmfNormal, nullptr);
        QString depart;
        recuperer.choisitFichier = [&](const QString &aDepart) {
            depart = aDepart;
            return precedent;
        };
        ReponseMessage oui(QMessageBox::Yes);
        QString texteRecuperation;
        ModaleAttendue fait(
            [](QWidget *w) {
                auto *boite = qobject_cast<QMessageBox *>(w);
                return boite && boite->text().startsWith(QStringLiteral("Votre fichier de données a été remplacé"));
            },
            [&texteRecuperation](QWidget *w) {
                texteRecuperation = qobject_cast<QMessageBox *>(w)->text();
                qobject_cast<QMessageBox *>(w)->accept();
            });
        EXPECT_TRUE(recuperer.callbackHote());
        EXPECT_TRUE(fait.vue());
        EXPECT_EQ(QDir(depart), QDir(dossierDonnees()));
        std::printf("%s\n", qPrintable(texteRecuperation));
        EXPECT_EQ(lireOctets(fichierDonnees()), avant);
        // The session's data kept as the previous file, the box naming it.
        const QStringList deux = remplaces();
        ASSERT_EQ(deux.size(), 2);
        const QString apres = dossierDonnees() + QLatin1Char('/') +
                              (deux.constFirst() == gardes.constFirst() ? deux.constLast() : deux.constFirst());
        EXPECT_EQ(titrePlanningActifFichier(apres).toStdString(), "Après la reprise");
        EXPECT_TRUE(texteRecuperation.contains(QStringLiteral("«\u00A0%1\u00A0»").arg(apres)))
            << texteRecuperation.toStdString();
    }
    // The backups still refused, no later start tells of the work taken back.
    {
        const AvisTravailRefuse avis;
        lanceFenetrePrincipale(argumentsProgramme(dossierDonnees())).reset();
        EXPECT_FALSE(avis.vue()) << avis.texte().toStdString();
        EXPECT_EQ(lireOctets(fichierDonnees()), avant);
    }
    ASSERT_EQ(::chmod(QFile::encodeName(partage).constData(), 0700), 0);
}

// A run killed before its first autosave: its changes are lost, as nothing holds them, and the
// next start says so, with the date and time since when; the start after it says nothing more.
// A run that changed nothing, killed, lost nothing: its next start says nothing.
TEST_F(ArretsSysteme, TueAvantLaPremiereSauvegardeAutomatiqueLeDemarrageLeDit)
{
    // Saved a while ago: the start's backup of the data file, named after it, is no work of the run.
    dateFichierDonnees(-60);
    const QByteArray avant = lireOctets(fichierDonnees());
    {
        Enfant enfant(dossierDonnees(), QStringLiteral("Perdu au kill"));
        ASSERT_FALSE(enfant.attends(QStringLiteral("PRET")).isEmpty());
        enfant.tue();
    }
    EXPECT_EQ(lireOctets(fichierDonnees()), avant);
    const thrx::TEmplacementsFichiers emplacements(dossierDonnees());
    const std::optional<thrx::TEtatSession> session = thrx::lisEtatSession(thrx::renvoieNomFichierSession(emplacements));
    ASSERT_TRUE(session && !session->FFinPropre);
    const QDateTime depuis = session->FNumeroSauvegarde > 0 ? session->FDateSauvegarde : session->FDebut;
    const QString quand = QStringLiteral("le %1 à %2")
                              .arg(depuis.toString(QStringLiteral("dd/MM/yyyy")), depuis.toString(QStringLiteral("HH:mm")));
    for (const bool premier : {true, false}) {
        SCOPED_TRACE(premier);
        QString texte;
        DialogueAttendu avis(thrx::NOM_BOITE_TRAVAIL_REFUSE, [&texte](QWidget *w) {
            auto *boite = qobject_cast<QMessageBox *>(w);
            texte = boite->text();
            enregistre(*boite, QStringLiteral("travail_perdu.png"));
            boite->button(QMessageBox::Ok)->click();
        });
        lanceFenetrePrincipale(argumentsProgramme(dossierDonnees())).reset();
        EXPECT_EQ(avis.vue(), premier);
        if (!premier)
            continue;
        std::printf("%s\n", qPrintable(texte));
        EXPECT_TRUE(texte.startsWith(QStringLiteral("La dernière séance du programme ne s'est pas terminée normalement")))
            << texte.toStdString();
        EXPECT_TRUE(texte.contains(quand) && texte.contains(QStringLiteral("n'ont pas pu être gardées")))
            << texte.toStdString() << " / " << quand.toStdString();
    }
    {
        Enfant enfant(dossierDonnees(), QString());
        ASSERT_FALSE(enfant.attends(QStringLiteral("PRET")).isEmpty());
        enfant.tue();
    }
    const AvisTravailRefuse avis;
    lanceFenetrePrincipale(argumentsProgramme(dossierDonnees())).reset();
    EXPECT_FALSE(avis.vue()) << avis.texte().toStdString();
}

// Real runs killed with SIGKILL, each followed by the program's real start: what its box says,
// with its title and icon, and silence where nothing was lost.
TEST_F(ArretsSysteme, ChaqueSeanceTueeEstDiteAuDemarrage)
{
    const thrx::TEmplacementsFichiers emplacements(dossierDonnees());
    const QString fichierSession = thrx::renvoieNomFichierSession(emplacements);
    // The work a killed run left noted after its save, an autosave or an emergency copy: the
    // start offers it.
    QString offerte;
    const auto offre = [&] {
        offerte = dossierSauvegardes() + thrx::renvoieNomFichierBackup(QDateTime::currentDateTime().addSecs(-30));
        ecrireOctets(offerte, fichierDonneesFacticeLeger(false));
        thrx::TSuiviSession suivi(fichierSession);
        suivi.demarre();
        suivi.noteSauvegarde();
        suivi.noteModification();
        suivi.reservePasseSauvegardeAutomatique();
        suivi.notePasseSauvegardeAutomatique();
        suivi.noteSauvegardeAutomatique(offerte);
    };
    const auto offreSecours = [&] {
        offerte = dossierSauvegardes() + thrx::renvoieNomFichierSecours(QDateTime::currentDateTime().addSecs(-30));
        ecrireOctets(offerte, fichierDonneesFacticeLeger(false));
        thrx::TSuiviSession suivi(fichierSession);
        suivi.demarre();
        suivi.noteSauvegarde();
        suivi.noteModification();
        suivi.noteCopieSecours(offerte);
    };
    struct Cas
    {
        const char *nom;
        std::function<void()> prepare;
        QString titre;         // the data changed at the start when not empty
        QStringList commandes; // once ready, before the kill
        bool signale;          // the status bar tells that the record does not keep up
        const char *avis;      // the warning's words, "" when none
        bool depuisDonnees;    // its date: the data file's last write, else the run's start
        const char *reponse = "ACCEPTE"; // to the start's offer
        bool refusee = false;            // the warning tells where the copy she refused stays
    };
    const Cas cas[] = {
        {"« Oui » to the start's offer, then a change",
         offre,
         QStringLiteral("Après la restauration"),
         {},
         false,
         "n'ont pas pu être gardées",
         false},
        {"a view change only", {}, QString(), {QStringLiteral("VUE")}, false, "", false},
        {"a change once the folder is read-only",
         {},
         QString(),
         {QStringLiteral("REFUS lecture"), QStringLiteral("MODIFIE Sans suivi")},
         true,
         "ses modifications ne pouvaient plus être notées («\u00A0Modifications non suivies\u00A0»)",
         true},
        {"a change once the folder is full",
         {},
         QString(),
         {QStringLiteral("REFUS plein"), QStringLiteral("MODIFIE Sans suivi")},
         true,
         "ses modifications ne pouvaient plus être notées («\u00A0Modifications non suivies\u00A0»)",
         true},
        {"« Non » to an emergency copy, then a change",
         offreSecours,
         QStringLiteral("Après le refus"),
         {},
         false,
         "n'ont pas pu être gardées",
         false,
         "NON",
         true},
        {"« Non » to an autosave, then a change once the record cannot be written",
         offre,
         QString(),
         {QStringLiteral("REFUS plein"), QStringLiteral("MODIFIE Sans suivi")},
         true,
         "ses modifications ne pouvaient plus être notées («\u00A0Modifications non suivies\u00A0»)",
         true,
         "NON",
         true},
    };
    for (const Cas &c : cas)
        essaieLigne(c.nom, [&] {
            QDir(dossierDonnees()).removeRecursively();
            QDir().mkpath(dossierSauvegardes());
            ecrireOctets(fichierDonnees(), fichierDonneesFacticeLeger());
            dateFichierDonnees(-120);
            if (c.prepare)
                c.prepare();
            {
                Enfant enfant(dossierDonnees(), c.titre);
                if (c.prepare) {
                    const Modale boite(enfant.attends(QStringLiteral("MODALE ")));
                    ASSERT_EQ(boite.nom.toStdString(), "boiteSauvegardeAutomatiqueRecente");
                    enfant.envoie(QString::fromLatin1(c.reponse));
                    // Her « Non » is told at once, with where the copy stays.
                    if (QByteArray(c.reponse) == "NON") {
                        const Modale avis(enfant.attends(QStringLiteral("MODALE ")));
                        EXPECT_EQ(avis.nom, thrx::NOM_BOITE_TRAVAIL_REFUSE);
                        EXPECT_TRUE(avis.texte.contains(
                            QStringLiteral("que vous venez de refuser, reste dans le fichier «\u00A0%1\u00A0»")
                                .arg(offerte)))
                            << avis.texte.toStdString();
                        enfant.envoie(QStringLiteral("ACCEPTE"));
                    }
                }
                ASSERT_FALSE(enfant.attends(QStringLiteral("PRET")).isEmpty());
                for (const QString &commande : c.commandes) {
                    enfant.envoie(commande);
                    if (!commande.startsWith(QStringLiteral("REFUS")))
                        ASSERT_FALSE(enfant.attends(commande.section(QLatin1Char(' '), 0, 0)).isEmpty());
                }
                enfant.envoie(QStringLiteral("SUIVI"));
                EXPECT_EQ(enfant.attends(QStringLiteral("SUIVI ")).toStdString(),
                          QStringLiteral("SUIVI %1").arg(c.signale ? 1 : 0).toStdString());
                enfant.tue();
            }
            const QByteArray avant = lireOctets(fichierDonnees());
            QDateTime depuis = QFileInfo(fichierDonnees()).lastModified();
            if (!c.depuisDonnees) {
                const auto session = thrx::lisEtatSession(fichierSession);
                ASSERT_TRUE(session && !session->FFinPropre);
                depuis = session->FNumeroSauvegarde > 0 ? session->FDateSauvegarde : session->FDebut;
            }
            const AvisTravailRefuse avis;
            DialogueAttendu offreRefusee(QStringLiteral("boiteSauvegardeAutomatiqueRecente"), [](QWidget *w) {
                qobject_cast<QMessageBox *>(w)->button(QMessageBox::No)->click();
            });
            lanceFenetrePrincipale(argumentsProgramme(dossierDonnees())).reset();
            const QString &texte = avis.texte();
            EXPECT_FALSE(offreRefusee.vue()) << "a copy refused is offered no more";
            EXPECT_EQ(lireOctets(fichierDonnees()), avant);
            EXPECT_EQ(avis.vue(), *c.avis != '\0') << texte.toStdString();
            if (!avis.vue())
                return;
            EXPECT_EQ(texte.contains(
                          QStringLiteral(
                              "que vous avez refusée à un démarrage précédent, reste dans le fichier «\u00A0%1\u00A0»")
                              .arg(offerte)),
                      c.refusee)
                << texte.toStdString();
            std::printf("%s\n", qPrintable(texte));
            const QString quand =
                QStringLiteral("le %1 à %2")
                    .arg(depuis.toString(QStringLiteral("dd/MM/yyyy")), depuis.toString(QStringLiteral("HH:mm")));
            EXPECT_TRUE(texte.contains(QString::fromUtf8(c.avis)) && texte.contains(quand))
                << texte.toStdString() << " / " << quand.toStdString();
            EXPECT_EQ(avis.titre().toStdString(), zk::buildinfo::nomProgramme);
            EXPECT_EQ(avis.icone(), QMessageBox::Warning);
        });
}

// In a data folder that her group shares, her run makes a change, its autosave is noted, and
// the run is killed; a colleague's emergency copy of another year is written later in the
// shared backups. Her next start offers her own autosave, never his: « Oui » gives her change
// back; « Non » is told at once, with where her copy stays.
TEST_F(ArretsSysteme, SaCopieEstProposeeAvantCelleDUnCollegue)
{
    const uid_t collegue = autreUtilisateur();
    const gid_t groupe = ::getegid();
    if (!peutDonnerAUnAutreCompte())
        GTEST_SKIP() << RAISON_SANS_AUTRE_COMPTE;
    for (const auto reponse : {QMessageBox::Yes, QMessageBox::No})
        essaieLigne(reponse == QMessageBox::Yes ? "Oui" : "Non", [&] {
            const QString titre = titrePlanningActifFichier(fichierDonnees());
            const QString modifie = QStringLiteral("Sa modification %1").arg(reponse == QMessageBox::Yes ? 1 : 2);
            ASSERT_EQ(::chmod(QFile::encodeName(dossierDonnees()).constData(), 02775), 0);
            QString autosave;
            {
                Enfant enfant(dossierDonnees(), modifie);
                ASSERT_FALSE(enfant.attends(QStringLiteral("PRET")).isEmpty());
                enfant.envoie(QStringLiteral("AUTOSAVE"));
                autosave = enfant.attends(QStringLiteral("AUTOSAVE ")).mid(9);
                ASSERT_FALSE(autosave.isEmpty());
                enfant.tue();
            }
            const thrx::TEmplacementsFichiers emplacements(dossierDonnees());
            const QDateTime plusTard = QDateTime::currentDateTime().addSecs(60);
            const QString sienne = dossierSauvegardes() + thrx::renvoieNomFichierSecours(plusTard);
            {
                thrx::TEtapesLectureDonnees etapes;
                thrx::TDonneesProgramme d(fichierDonnees(), DEMARRAGE_LECTURE, etapes, thrx::TActionDemarrage::sans,
                                          thrx::TActionChargementDonnees::sans);
                d.anneeScolaire()->renvoiePlanningHebdomadaireActif()->setIntitule(QStringLiteral("Son année à lui"));
                d.sauve(sienne, thrx::DECALAGE_FICHIER_DONNEES, thrx::TActionQuitterProgramme::sans,
                        thrx::TActionSauverDonnees::sans, thrx::TFichierBinaireActions::sans,
                        thrx::DECALAGE_FICHIER_ACTIONS, emplacements);
            }
            ASSERT_TRUE(donneAUnCollegue(sienne));
            {
                QFile f(sienne);
                ASSERT_TRUE(f.open(QIODevice::ReadWrite));
                ASSERT_TRUE(f.setFileTime(plusTard, QFileDevice::FileModificationTime));
            }
            // The group of the data folder lists the colleague: his copy is one the start may read.
            const AnnuaireGroupesFactice annuaire({{groupe, {::geteuid(), collegue}}});
            QString offert;
            DialogueAttendu offre(QStringLiteral("boiteSauvegardeAutomatiqueRecente"), [&](QWidget *w) {
                auto *boite = qobject_cast<QMessageBox *>(w);
                offert = boite->text();
                boite->button(reponse)->click();
            });
            const AvisTravailRefuse avis;
            lanceFenetrePrincipale(argumentsProgramme(dossierDonnees())).reset();
            EXPECT_TRUE(offert.startsWith(QStringLiteral("Une sauvegarde automatique de vos données a été faite")))
                << offert.toStdString();
            EXPECT_EQ(titrePlanningActifFichier(fichierDonnees()).toStdString(),
                      (reponse == QMessageBox::Yes ? modifie : titre).toStdString());
            EXPECT_EQ(avis.vue(), reponse == QMessageBox::No);
            if (reponse == QMessageBox::No)
                EXPECT_TRUE(avis.texte().contains(
                    QStringLiteral("que vous venez de refuser, reste dans le fichier «\u00A0%1\u00A0»").arg(autosave)))
                    << avis.texte().toStdString();
            EXPECT_EQ(titrePlanningActifFichier(sienne).toStdString(), "Son année à lui") << "his copy left alone";
            QFile::remove(sienne);
        });
    ASSERT_EQ(::chmod(QFile::encodeName(dossierDonnees()).constData(), 0755), 0);
}
