// A data folder that her group shares (2770, or 3770 as a school's share with the sticky bit): a
// colleague's account puts a link, or a file of his, at each name the program writes for itself
// beside her data file. A real run of the program, with its trace (-l) and its actions journal
// (-ta), started, through an autosave pass, then closed: nothing is written through his link nor
// over his file, nothing of hers appears in his folder, and what she is told names his entry.
#include "src/application/AvisTravailRefuse.h"
#include "src/application/DemarrageProgramme.h"
#include "src/application/ExecutionProgramme.h"
#include "src/application/FenetrePrincipale.h"
#include "src/application/FermetureFenetrePrincipale.h"
#include "src/classes/copies/AuteurCopie.h"
#include "src/classes/copies/BackupFichierDonnees.h"
#include "src/classes/copies/CopieFichierDonnees.h"
#include "src/classes/copies/CopiesGardees.h"
#include "src/classes/copies/EmplacementsFichiers.h"
#include "src/classes/copies/GenresCopies.h"
#include "src/classes/copies/LectureCopies.h"
#include "src/classes/copies/SauvegardeAutomatique.h"
#include "src/classes/copies/SuiviSession.h"
#include "src/classes/parametres/ParametresApplication.h"
#include "src/classes/parametres/ParametresApplicationSortie.h"
#include "src/forms/Ecran04RestaurerFichierDonnees.h"
#include "tests/support/Captures.h"
#include "tests/support/EntreesPlantees.h"
#include "tests/support/FenetrePrincipaleFactice.h"
#include "tests/support/InterfaceTest.h"
#include "tests/support/MontageUnSeulProprietaire.h"
#include "tests/support/ProcessusEnfant.h"
#include "tests/support/TestSupport.h"

#include "zk/src/CopieEcrite.h"
#include "zk/src/Ecrivains.h"
#include "zk/src/IdentiteFichier.h"
#include "zk/src/ProprietaireASoi.h"
#include "zk/src/classes/TFichierAtomique.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <pwd.h>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

using namespace testsupport;

namespace {

const char *const VARIABLE_DOSSIER = "HORAXIS_TEST_PARTAGE_DOSSIER";
const char *const VARIABLE_OPTIONS = "HORAXIS_TEST_PARTAGE_OPTIONS";
// The planning's title her change gives (« Son planning » by default).
const char *const VARIABLE_TITRE = "HORAXIS_TEST_PARTAGE_TITRE";
// Set: once the autosave pass is told, the run waits ("ATTENTE") until the parent ends it.
const char *const VARIABLE_ATTENTE = "HORAXIS_TEST_PARTAGE_ATTENTE";
// "gid uid uid...": the group that lists those accounts, as the system would.
const char *const VARIABLE_GROUPE = "HORAXIS_TEST_PARTAGE_GROUPE";
// A uid: every file of the data folder's device reads as that account's (a share that shows one
// owner for every file).
const char *const VARIABLE_PROPRIETAIRE = "HORAXIS_TEST_PARTAGE_PROPRIETAIRE";
// "copie" or "milieu": a save of the data file in place stops once its copy is whole, or in the
// middle of its write; "synchro" or "synchroCopie": a save of the data file stops just before the
// sync of its temporary file, or of its copy's (a save in place), every byte written there; then
// it waits ("ATTENTE") to be killed. "poseeACote": once a save in place has its copy whole, another
// file is renamed onto that copy's name (as any account may on a share), and the save goes on.
const char *const VARIABLE_ARRET = "HORAXIS_TEST_PARTAGE_ARRET";
// "non": the start's offer of a copy is answered « Non » (« Oui » by default).
const char *const VARIABLE_OFFRE = "HORAXIS_TEST_PARTAGE_OFFRE";
// The planning's title a last change gives just before the close (none unless set): the close's
// save holds it, no autosave pass does.
const char *const VARIABLE_TITRE_FIN = "HORAXIS_TEST_PARTAGE_TITRE_FIN";
// A copy's bare name: before the close, the run tells its restore list and the question before
// restoring that copy (none unless set).
const char *const VARIABLE_LISTE = "HORAXIS_TEST_PARTAGE_LISTE";

void dit(const QString &aLigne)
{
    std::printf("%s\n", aLigne.toUtf8().constData());
    std::fflush(stdout);
}

QString surUneLigne(QString aTexte)
{
    return aTexte.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\t'), QLatin1Char(' '));
}

// The restore list as she opens it: each row's file and whose it says it is ("LIGNE name<TAB>writer"),
// then, the row of aNom selected, what is said under the list and the question before restoring it
// ("CHOIX label<TAB>question").
void ditListeRestauration(const thrx::TFormPrincipale &aFenetre, const QString &aNom)
{
    thrx::TFormRestaurerFichierDonneesSauvegarde form(nullptr, aFenetre.emplacements(), nullptr);
    const QTableWidget &g = *form.grille();
    for (int r = 0; r < g.rowCount(); ++r) {
        const QString nom = QFileInfo(g.item(r, 0)->text()).fileName();
        dit(QStringLiteral("LIGNE %1\t%2").arg(nom, g.item(r, 3)->text()));
        if (nom != aNom)
            continue;
        form.selectionneLigne(r);
        const QString question =
            thrx::questionRestauration(QFileInfo(form.fichierSelectionne()).lastModified(), QString(),
                                       thrx::TModificationsNonEnregistrees::sans, form.auteurSelectionne());
        dit(QStringLiteral("CHOIX %1\t%2")
                .arg(form.lblAutreCompte()->isHidden() ? QString() : surUneLigne(form.lblAutreCompte()->text()),
                     surUneLigne(question)));
    }
}

// Says it waits, then waits to be killed.
[[noreturn]] void attendsDEtreTue()
{
    dit(QStringLiteral("ATTENTE"));
    for (;;)
        ::pause();
}

} // namespace

// The child's side: the program's run as main runs it (its trace started), on the folder of the
// environment. Each box it shows is told ("MODALE name<TAB>text<TAB>details") and answered as she
// would (« OK », or « Quitter sans enregistrer » and « Oui » when the close cannot save); once the
// window is up its data change, an autosave pass runs ("AUTOSAVE ok" or "AUTOSAVE erreur ..."),
// the status bar's panels of a record that cannot be written, of one written beside another
// account's entry, of an actions journal that cannot be written and of a failed start-up backup
// are told ("SUIVI 0|1<TAB>tooltip", "APART 0|1<TAB>tooltip", "JOURNAL 0|1<TAB>tooltip",
// "DEMARRAGE 0|1<TAB>tooltip"), then the window closes ("CODE n"), or waits to be ended ("ATTENTE").
TEST(DossierPartageEnfant, DISABLED_Programme)
{
    const QString dossier = qEnvironmentVariable(VARIABLE_DOSSIER);
    ASSERT_FALSE(dossier.isEmpty()) << "lancé par les tests DossierPartage";
    const QStringList options = qEnvironmentVariable(VARIABLE_OPTIONS).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const QString titre = qEnvironmentVariable(VARIABLE_TITRE, QStringLiteral("Son planning"));
    std::optional<AnnuaireGroupesFactice> annuaire;
    if (const QStringList groupe = qEnvironmentVariable(VARIABLE_GROUPE).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        !groupe.isEmpty()) {
        std::set<uid_t> membres;
        for (const QString &u : groupe.mid(1))
            membres.insert(u.toUInt());
        annuaire.emplace(std::map<gid_t, std::set<uid_t>>{{groupe.constFirst().toUInt(), membres}});
    }
    if (const QString proprietaire = qEnvironmentVariable(VARIABLE_PROPRIETAIRE); !proprietaire.isEmpty()) {
        struct stat etat
        {};
        ASSERT_EQ(::stat(QFile::encodeName(dossier).constData(), &etat), 0);
        zk::fixeProprietaireUnique(etat.st_dev, proprietaire.toUInt());
    }
    if (const QString arret = qEnvironmentVariable(VARIABLE_ARRET); !arret.isEmpty()) {
        const auto attends = [](const zk::TFichierAtomique &) { attendsDEtreTue(); };
        if (arret == QStringLiteral("copie"))
            zk::TFichierAtomique::fixeCrochetAvantEcritureSurPlace(attends);
        else if (arret == QStringLiteral("milieu"))
            zk::TFichierAtomique::fixeCrochetPendantEcritureSurPlace(attends);
        else if (arret == QStringLiteral("poseeACote"))
            zk::TFichierAtomique::fixeCrochetAvantEcritureSurPlace([](const zk::TFichierAtomique &aFichier) {
                const QString copie = aFichier.copieSurPlace();
                const QString posee = copie + QStringLiteral(".posee");
                ecrireOctets(posee, "posée à son nom");
                if (::rename(QFile::encodeName(posee).constData(), QFile::encodeName(copie).constData()) != 0)
                    dit(QStringLiteral("POSEE impossible"));
            });
        else if (arret == QStringLiteral("synchro"))
            zk::TFichierAtomique::fixeCrochetAvantValidation([](const zk::TFichierAtomique &aFichier) {
                if (QFileInfo(aFichier.cible()).fileName() == QStringLiteral("NE_SURTOUT_PAS_EFFACER.hrxdonnees"))
                    attendsDEtreTue();
            });
        else if (arret == QStringLiteral("synchroCopie"))
            zk::fixeCrochetCopieAvantRenommage([](const QString &aTemporaire) {
                if (QFileInfo(aTemporaire).fileName().startsWith(QStringLiteral(".secours_")))
                    attendsDEtreTue();
            });
    }
    // "synchroAutosave": the autosave pass's copy stops before its sync (set once the start's
    // backup is written, below).
    const bool arretAutosave = qEnvironmentVariable(VARIABLE_ARRET) == QStringLiteral("synchroAutosave");
    initialiseApparenceProgramme();
    QPointer<thrx::TFormPrincipale> fenetre;
    // Pictures only for the test's own account: another has nowhere of its own to put them.
    const bool captures = !annuaire;

    QPointer<QWidget> derniere;
    QTimer veille;
    QObject::connect(&veille, &QTimer::timeout, [&derniere, captures] {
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
        if (captures && modale->objectName() == QStringLiteral("boiteVerrouRefuse"))
            enregistre(*boite, QStringLiteral("verrou_refuse.png"));
        QAbstractButton *reponse = boite->defaultButton();
        if (modale->objectName() == QStringLiteral("boiteSauvegardeAutomatiqueRecente") &&
            qEnvironmentVariable(VARIABLE_OFFRE) == QStringLiteral("non"))
            reponse = boite->button(QMessageBox::No);
        if (!reponse)
            reponse = boite->escapeButton();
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
            // The unreadable file's panel in place of the data: what it says, then the end.
            if (!fenetre->donnees() && fenetre->panneauErreurDemarrage()) {
                dit(QStringLiteral("PANNEAU ") + surUneLigne(fenetre->panneauErreurDemarrage()->toPlainText()));
                passe = QStringLiteral("aucune");
                etape = Etape::passe;
                return;
            }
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
            if (arretAutosave)
                zk::fixeCrochetCopieAvantRenommage([](const QString &) { attendsDEtreTue(); });
            autosave->fixePeriodeEnMillisecondes(20);
        } else if (etape == Etape::passe && !passe.isEmpty()) {
            etape = Etape::fin;
            dit(QStringLiteral("AUTOSAVE ") + passe);
            QLabel *suivi = fenetre->panneauSuiviSession();
            if (captures && suivi->isVisible())
                enregistre(*fenetre, QStringLiteral("suivi_refuse.png"));
            dit(QStringLiteral("SUIVI %1\t%2")
                    .arg(QString::number(suivi->isVisible() ? 1 : 0), surUneLigne(suivi->toolTip())));
            const auto *aPart = fenetre->findChild<QLabel *>(QStringLiteral("panneauSuiviAPart"));
            dit(QStringLiteral("APART %1\t%2")
                    .arg(QString::number(aPart && aPart->isVisible() ? 1 : 0),
                         aPart ? surUneLigne(aPart->toolTip()) : QString()));
            QLabel *journal = fenetre->panneauJournalActions();
            dit(QStringLiteral("JOURNAL %1\t%2")
                    .arg(QString::number(journal->isVisible() ? 1 : 0), surUneLigne(journal->toolTip())));
            QLabel *demarrage = fenetre->panneauSauvegardeDemarrage();
            dit(QStringLiteral("DEMARRAGE %1\t%2")
                    .arg(QString::number(demarrage && demarrage->isVisible() ? 1 : 0),
                         demarrage ? surUneLigne(demarrage->toolTip()) : QString()));
            if (const QString liste = qEnvironmentVariable(VARIABLE_LISTE); !liste.isEmpty())
                ditListeRestauration(*fenetre, liste);
            if (qEnvironmentVariableIsSet(VARIABLE_ATTENTE)) {
                dit(QStringLiteral("ATTENTE"));
                return;
            }
            if (const QString fin = qEnvironmentVariable(VARIABLE_TITRE_FIN); !fin.isEmpty() && fenetre->donnees())
                modifieTitrePlanningActif(*fenetre, fin);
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
            modifieTitrePlanningActif(f, titre);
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
    QString aPart;
    QString journal;
    QString demarrage;
    QString panneau; // the unreadable file's panel, as it reads
    QStringList lignes; // its restore list's rows, "name<TAB>writer"
    QString choix;      // under that list once a row is selected, then the question before restoring it
    bool attente = false;
    int code = -1;

    bool aVu(const QString &aNom, const QString &aMots) const
    {
        for (const QString &m : modales)
            if (m.startsWith(aNom + QLatin1Char('\t')) && m.contains(aMots))
                return true;
        return false;
    }
    bool visionneuse() const { return pret.contains(QStringLiteral("[Mode consultation des données]")); }
    std::string dit() const { return (pret + QLatin1Char('\n') + modales.join(QLatin1Char('\n'))).toStdString(); }
};

// The account a child runs as, when not the test's own (root only): its id, and the group that
// it shares with the other accounts of the test.
using Identite = CompteEnfant;

// A run of the child, its lines read as they come.
class Seance
{
public:
    Seance(const QString &aDossier, const QStringList &aOptions, const QMap<QString, QString> &aVariables = {},
           std::optional<Identite> aIdentite = std::nullopt)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(VARIABLE_DOSSIER), aDossier);
        env.insert(QString::fromLatin1(VARIABLE_OPTIONS), aOptions.join(QLatin1Char(' ')));
        // Her emergency copies stay in the test's folders.
        env.insert(QStringLiteral("XDG_STATE_HOME"), aDossier + QStringLiteral("/../etat"));
        // Qt's own allocations kept until the end are not this test's business.
        env.insert(QStringLiteral("ASAN_OPTIONS"),
                   env.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":detect_leaks=0"));
        for (auto it = aVariables.cbegin(); it != aVariables.cend(); ++it)
            env.insert(it.key(), it.value());
        if (aIdentite) {
            // Its own folders of the test, as an account's home gives them.
            const QString propre = aDossier + QStringLiteral("/../compte-%1").arg(aIdentite->uid);
            for (const char *sous : {"", "/etat", "/run"}) {
                QDir().mkpath(propre + QLatin1String(sous));
                EXPECT_EQ(::chown(QFile::encodeName(propre + QLatin1String(sous)).constData(), aIdentite->uid,
                                  aIdentite->groupe),
                          0);
                ::chmod(QFile::encodeName(propre + QLatin1String(sous)).constData(), 0700);
            }
            env.insert(QStringLiteral("HOME"), propre);
            env.insert(QStringLiteral("XDG_STATE_HOME"), propre + QStringLiteral("/etat"));
            env.insert(QStringLiteral("XDG_RUNTIME_DIR"), propre + QStringLiteral("/run"));
            env.insert(QStringLiteral("TMPDIR"), propre);
        }
        FEnfant = std::make_unique<ProcessusEnfant>(QStringLiteral("DossierPartageEnfant.DISABLED_Programme"), env,
                                                    aIdentite);
    }

    // Its lines until it waits ("ATTENTE") or ends ("CODE n", then its end).
    const Compte &lis()
    {
        for (QString ligne = FEnfant->attends(QString()); !ligne.isEmpty(); ligne = FEnfant->attends(QString())) {
            const QString reste = ligne.section(QLatin1Char(' '), 1);
            if (ligne.startsWith(QStringLiteral("PRET")))
                FCompte.pret = ligne.mid(5);
            else if (ligne.startsWith(QStringLiteral("MODALE ")))
                FCompte.modales << reste;
            else if (ligne.startsWith(QStringLiteral("AUTOSAVE ")))
                FCompte.passe = reste;
            else if (ligne.startsWith(QStringLiteral("SUIVI ")))
                FCompte.suivi = reste;
            else if (ligne.startsWith(QStringLiteral("APART ")))
                FCompte.aPart = reste;
            else if (ligne.startsWith(QStringLiteral("JOURNAL ")))
                FCompte.journal = reste;
            else if (ligne.startsWith(QStringLiteral("PANNEAU ")))
                FCompte.panneau = reste;
            else if (ligne.startsWith(QStringLiteral("DEMARRAGE ")))
                FCompte.demarrage = reste;
            else if (ligne.startsWith(QStringLiteral("LIGNE ")))
                FCompte.lignes << reste;
            else if (ligne.startsWith(QStringLiteral("CHOIX ")))
                FCompte.choix = reste;
            else if (ligne == QStringLiteral("ATTENTE")) {
                FCompte.attente = true;
                return FCompte;
            } else if (ligne.startsWith(QStringLiteral("CODE "))) {
                FCompte.code = reste.toInt();
                break;
            }
        }
        EXPECT_TRUE(FEnfant->attendsFin());
        EXPECT_EQ(FEnfant->processus().exitCode(), 0) << "the child's own test failed:\n"
                                                      << FEnfant->sortie().toStdString();
        return FCompte;
    }
    // A run that waits, ended by aSignal; SIGTERM lets it save and end as the system would.
    void termine(int aSignal)
    {
        EXPECT_TRUE(FEnfant->signale(aSignal));
        if (aSignal == SIGKILL)
            EXPECT_TRUE(FEnfant->attendsFin());
        else
            lis();
    }

private:
    std::unique_ptr<ProcessusEnfant> FEnfant;
    Compte FCompte;
};

Compte lanceEnfant(const QString &aDossier, const QStringList &aOptions)
{
    Seance seance(aDossier, aOptions);
    return seance.lis();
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
                    const QString dossier = dossierDonneesFacticeLeger(racine.racine());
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
                    const QString lui = nomAutreUtilisateur();
                    const QString donnees = titrePlanningActifFichier(thrx::renvoieNomFichierDonnees(emplacements));
                    if (nom == Nom::verrou && entree == EntreePlantee::fichierDUnAutre) {
                        // His lock file, that no live run holds, is a lock as hers would be: full
                        // access; her clean end removes it, unless the sticky bit keeps his file
                        // (from all but root).
                        EXPECT_FALSE(compte.visionneuse()) << compte.dit();
                        EXPECT_EQ(compte.passe.toStdString(), "ok");
                        EXPECT_EQ(donnees.toStdString(), "Son planning");
                        EXPECT_EQ(QFileInfo::exists(chemin), (modeDossier & S_ISVTX) != 0 && ::geteuid() != 0);
                        return;
                    }
                    plantees.verifie();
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
                    case Nom::suivi: {
                        // His entry holds her record's name: her changes are tracked all the same, in
                        // a record of hers beside it, and the status bar says whose entry it is.
                        EXPECT_TRUE(compte.suivi.startsWith(QStringLiteral("0\t"))) << compte.suivi.toStdString();
                        EXPECT_TRUE(compte.aPart.startsWith(QStringLiteral("1\t"))) << compte.aPart.toStdString();
                        EXPECT_TRUE(compte.aPart.contains(lui)) << compte.aPart.toStdString();
                        const QFileInfo bis(thrx::renvoieNomFichierSessionBis(emplacements));
                        EXPECT_TRUE(bis.isFile() && !bis.isSymLink() && bis.ownerId() == ::geteuid());
                        EXPECT_TRUE(thrx::lisEtatSession(bis.filePath()));
                        EXPECT_EQ(compte.passe.toStdString(), "ok");
                        EXPECT_EQ(donnees.toStdString(), "Son planning");
                        break;
                    }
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
            const QString dossier = dossierDonneesFacticeLeger(racine.racine());
            ASSERT_EQ(::chmod(QFile::encodeName(dossier).constData(), 02770), 0);
            const Compte compte = lanceEnfant(dossier, trace ? QStringList{QStringLiteral("-l")} : QStringList{});
            EXPECT_EQ(compte.code, 0);
            const QString fichier = thrx::renvoieNomFichierLog(thrx::TEmplacementsFichiers(dossier));
            EXPECT_EQ(QFileInfo::exists(fichier), trace);
            if (trace) {
                EXPECT_TRUE(lireOctets(fichier).contains("Démarrage du programme principal"));
            }
        });
}

namespace {

// A data folder that the accounts of aGroupe use in turn: root's, the group's (02770, or 03770
// with the sticky bit), its data file root's, the group's to read and write, the folders above
// open to them.
struct DossierDuGroupe
{
    explicit DossierDuGroupe(gid_t aGroupe, mode_t aMode = 02770, const QByteArray &aAnnee = fichierDonneesFacticeLeger())
    {
        ::chmod(QFile::encodeName(racine.racine()).constData(), 0755);
        dossier = dossierDonneesFactice(racine.racine(), QStringLiteral("donnees"), aAnnee);
        for (const auto &[chemin, mode] : {std::pair{dossier, aMode}, std::pair{donnees(), mode_t{0660}}}) {
            EXPECT_EQ(::chown(QFile::encodeName(chemin).constData(), 0, aGroupe), 0);
            EXPECT_EQ(::chmod(QFile::encodeName(chemin).constData(), mode), 0);
        }
    }
    QString donnees() const { return thrx::renvoieNomFichierDonnees(thrx::TEmplacementsFichiers(dossier)); }
    QString verrou() const { return thrx::renvoieNomFichierLock(thrx::TEmplacementsFichiers(dossier)); }
    QString sauvegardes() const { return thrx::renvoieRepertoireSauvegarde(thrx::TEmplacementsFichiers(dossier)); }
    // The backups that aCompte wrote there.
    QStringList sauvegardesDe(uid_t aCompte) const
    {
        QStringList siennes;
        for (const QFileInfo &f : QDir(sauvegardes()).entryInfoList(QDir::Files))
            if (f.ownerId() == aCompte && thrx::estNomFichierBackup(f.fileName()))
                siennes << f.fileName();
        return siennes;
    }

    DossierTemporaire racine;
    QString dossier;
};

} // namespace

namespace {

// What a child of her group's test is given: the title it saves, the group, whether it waits.
QMap<QString, QString> variablesDuGroupe(gid_t aGroupe, const Identite &aElle, const Identite &aLui,
                                         const QString &aTitre, bool aAttente)
{
    QMap<QString, QString> v{
        {QString::fromLatin1(VARIABLE_TITRE), aTitre},
        {QString::fromLatin1(VARIABLE_GROUPE),
         QStringLiteral("%1 %2 %3")
             .arg(QString::number(aGroupe), QString::number(aElle.uid), QString::number(aLui.uid))}};
    if (aAttente)
        v.insert(QString::fromLatin1(VARIABLE_ATTENTE), QStringLiteral("1"));
    return v;
}

// Her turn, his, hers again in a folder of mode aMode, each change reaching the data file; then
// her run killed, his after it, and what her next start tells her.
void chacunASonTour(uid_t aSecond, mode_t aMode)
{
    const gid_t groupe = autreGroupe();
    const Identite elle{autreUtilisateur(), groupe};
    const Identite lui{aSecond, groupe};
    const QString nomElle = zk::nommeCompte(elle.uid);
    const auto variables = [&](const QString &aTitre, bool aAttente) {
        return variablesDuGroupe(groupe, elle, lui, aTitre, aAttente);
    };
    // A run with full access that saved aTitre and kept up its record.
    const auto toutAcces = [](const Compte &aCompte) {
        EXPECT_FALSE(aCompte.visionneuse()) << aCompte.dit();
        EXPECT_FALSE(aCompte.aVu(QStringLiteral("boiteVerrouRefuse"), QString())) << aCompte.dit();
        EXPECT_EQ(aCompte.passe.toStdString(), "ok");
        EXPECT_TRUE(aCompte.suivi.startsWith(QStringLiteral("0\t"))) << aCompte.suivi.toStdString();
        EXPECT_TRUE(aCompte.demarrage.startsWith(QStringLiteral("0\t"))) << aCompte.demarrage.toStdString();
    };

    essaieLigne("elle quitte, lui démarre, puis elle", [&] {
        const DossierDuGroupe d(groupe, aMode);
        const Compte sienne = Seance(d.dossier, {}, variables(QStringLiteral("Son planning"), false), elle).lis();
        toutAcces(sienne);
        EXPECT_EQ(sienne.code, 0);
        EXPECT_FALSE(QFileInfo::exists(d.verrou())) << "her clean end left the lock file";
        EXPECT_EQ(modeDe(d.sauvegardes()) & 02770, 02770);
        const QString sonSuivi = d.dossier + QStringLiteral("/NE_SURTOUT_PAS_EFFACER.%1.session").arg(elle.uid);
        EXPECT_EQ(modeDe(sonSuivi), 0600);

        const QString programme = thrx::renvoieNomProgramme();
        const QString sesReglages = d.dossier + QLatin1Char('/') + programme + QStringLiteral(".ini");
        const QByteArray sesReglagesAvant = lireOctets(sesReglages);
        EXPECT_EQ(QFileInfo(sesReglages).ownerId(), elle.uid);
        const Compte sien = Seance(d.dossier, {}, variables(QStringLiteral("Le planning de lui"), false), lui).lis();
        toutAcces(sien);
        EXPECT_FALSE(sien.aVu(QStringLiteral("boiteAvertissementVerrou"), QString())) << sien.dit();
        // Each keeps settings of his own: hers at the common name as they were, his beside them.
        EXPECT_EQ(lireOctets(sesReglages), sesReglagesAvant);
        EXPECT_EQ(
            QFileInfo(d.dossier + QStringLiteral("/%1.%2.ini").arg(programme, QString::number(lui.uid))).ownerId(),
            lui.uid);
        EXPECT_EQ(titrePlanningActifFichier(d.donnees()).toStdString(), "Le planning de lui");
        // A save that went through, in place or not, keeps no copy of its bytes.
        EXPECT_EQ(QDir(d.sauvegardes()).entryList({QStringLiteral("secours_*")}, QDir::Files).join(u' ').toStdString(),
                  "");
        EXPECT_FALSE(d.sauvegardesDe(lui.uid).isEmpty()) << "no backup of his";
        EXPECT_FALSE(d.sauvegardesDe(elle.uid).isEmpty()) << "her backups went";
        EXPECT_FALSE(QFileInfo::exists(d.verrou()));

        const Compte encore =
            Seance(d.dossier, {}, variables(QStringLiteral("Encore son planning"), false), elle).lis();
        toutAcces(encore);
        EXPECT_EQ(titrePlanningActifFichier(d.donnees()).toStdString(), "Encore son planning");
    });

    essaieLigne("elle est tuée", [&] {
        const DossierDuGroupe d(groupe, aMode);
        Seance sienne(d.dossier, {}, variables(QStringLiteral("Son planning"), true), elle);
        ASSERT_TRUE(sienne.lis().attente);
        sienne.termine(SIGKILL);
        EXPECT_TRUE(QFileInfo::exists(d.verrou()));
        const Compte sien = Seance(d.dossier, {}, variables(QStringLiteral("Le planning de lui"), false), lui).lis();
        toutAcces(sien);
        EXPECT_TRUE(sien.aVu(thrx::NOM_BOITE_TRAVAIL_REFUSE, QStringLiteral("ouverte par %1").arg(nomElle)))
            << sien.dit();
        EXPECT_FALSE(sien.aVu(thrx::NOM_BOITE_TRAVAIL_REFUSE, QStringLiteral("vos modifications"))) << sien.dit();
        EXPECT_EQ(titrePlanningActifFichier(d.donnees()).toStdString(), "Le planning de lui");
        // Her next start, after his save: her run's copy is never offered over his later save, but
        // she is told where it stays, older than his save: named by the file's owner where each save
        // renames its file into place, never in a sticky folder, where his save wrote in place.
        const Compte encore =
            Seance(d.dossier, {}, variables(QStringLiteral("Encore son planning"), false), elle).lis();
        toutAcces(encore);
        const QString parQui =
            (aMode & S_ISVTX) != 0
                ? QStringLiteral("une autre séance du programme")
                : QStringLiteral("un autre compte que le vôtre (%1)").arg(zk::nommeUtilisateur(lui.uid));
        for (const QString &mots : {QStringLiteral("Votre dernière séance"),
                                    QStringLiteral("plus ancienne que le fichier de données enregistré depuis"),
                                    QStringLiteral("par %1, se trouve dans le fichier").arg(parQui)})
            EXPECT_TRUE(encore.aVu(thrx::NOM_BOITE_TRAVAIL_REFUSE, mots)) << mots.toStdString() << "\n" << encore.dit();
        EXPECT_EQ(titrePlanningActifFichier(d.donnees()).toStdString(), "Encore son planning");
    });
}

// Whether this run may give sessions to two other accounts; why not otherwise.
std::optional<uid_t> deuxAutresComptes(std::string &aRaison)
{
    if (::geteuid() != 0) {
        aRaison = "seul root peut lancer le programme sous deux autres comptes";
        return std::nullopt;
    }
    if (const ProgrammePourTous &programme = ProgrammePourTous::instance(); programme.chemin().isEmpty()) {
        aRaison = programme.raison();
        return std::nullopt;
    }
    const std::optional<uid_t> second = secondAutreCompte();
    if (!second)
        aRaison = "le système ne connaît pas de second compte à qui confier une séance";
    return second;
}

} // namespace

// Two accounts of one group use a data folder (02770) in turn, each with full access, one live
// run at a time: after her clean end he starts with his start-up backup, saves his change and
// nothing goes untracked, then she starts again; after her run was killed he starts all the
// same, and what he is told of her lost changes names her; while her run lives, his start is a
// viewer that names her.
TEST(DossierPartage, DeuxComptesChacunASonTour)
{
    std::string raison;
    const std::optional<uid_t> second = deuxAutresComptes(raison);
    if (!second)
        GTEST_SKIP() << raison;
    initialiseApparenceProgramme();
    chacunASonTour(*second, 02770);
    const gid_t groupe = autreGroupe();
    const Identite elle{autreUtilisateur(), groupe};
    const Identite lui{*second, groupe};
    const QString nomElle = zk::nommeCompte(elle.uid);
    const auto variables = [&](const QString &aTitre, bool aAttente) {
        return variablesDuGroupe(groupe, elle, lui, aTitre, aAttente);
    };

    essaieLigne("elle travaille encore", [&] {
        const DossierDuGroupe d(groupe);
        Seance sienne(d.dossier, {}, variables(QStringLiteral("Son planning"), true), elle);
        ASSERT_TRUE(sienne.lis().attente);
        const Compte sien = Seance(d.dossier, {}, variables(QStringLiteral("Le planning de lui"), false), lui).lis();
        EXPECT_TRUE(sien.visionneuse()) << sien.dit();
        EXPECT_TRUE(sien.aVu(QStringLiteral("boiteAvertissementVerrou"), QStringLiteral("ouvert par %1").arg(nomElle)))
            << sien.dit();
        EXPECT_EQ(sien.passe.toStdString(), "aucune");
        // Ended by the system, her run saves her work.
        sienne.termine(SIGTERM);
        EXPECT_EQ(titrePlanningActifFichier(d.donnees()).toStdString(), "Son planning");
    });
}

// A school's set-up script, run as root, puts her data file's name as a link to her year kept on a
// server folder. Root may already write every file of hers: her run opens that year with full
// access, and its saves go through the link, to that year.
TEST(DossierPartage, UnLienDeRootMeneASonAnnee)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "seul root peut faire un lien de root puis lancer le programme sous un autre compte";
    if (const ProgrammePourTous &programme = ProgrammePourTous::instance(); programme.chemin().isEmpty())
        GTEST_SKIP() << programme.raison();
    initialiseApparenceProgramme();
    const gid_t groupe = autreGroupe();
    const Identite elle{autreUtilisateur(), groupe};
    const DossierDuGroupe d(groupe);
    const QString serveur = d.racine.chemin(QStringLiteral("serveur"));
    const QString annees = serveur + QStringLiteral("/elle");
    const QString annee = annees + QStringLiteral("/annee.hrxdonnees");
    ASSERT_TRUE(QDir().mkpath(annees));
    ASSERT_EQ(::chmod(QFile::encodeName(serveur).constData(), 0755), 0);
    ASSERT_EQ(::chown(QFile::encodeName(annees).constData(), elle.uid, groupe), 0);
    ASSERT_TRUE(QFile::rename(d.donnees(), annee));
    ASSERT_EQ(::chown(QFile::encodeName(annee).constData(), elle.uid, groupe), 0);
    ASSERT_TRUE(QFile::link(annee, d.donnees()));
    const Compte compte = Seance(d.dossier, {},
                                 {{QString::fromLatin1(VARIABLE_GROUPE),
                                   QStringLiteral("%1 %2").arg(QString::number(groupe), QString::number(elle.uid))}},
                                 elle)
                              .lis();
    EXPECT_FALSE(compte.visionneuse()) << compte.dit();
    EXPECT_FALSE(compte.aVu(QStringLiteral("boiteVerrouRefuse"), QString())) << compte.dit();
    EXPECT_EQ(compte.passe.toStdString(), "ok") << compte.dit();
    EXPECT_EQ(compte.code, 0) << compte.dit();
    EXPECT_EQ(QFile::symLinkTarget(d.donnees()), annee) << "the link moved";
    EXPECT_EQ(titrePlanningActifFichier(annee).toStdString(), "Son planning");
}

// The same in a folder with the sticky bit (03770, as many school shares are): nobody may replace
// a file of another account there, so each save of a file not its own writes it in place, and a
// lock file left by her killed run stays when his clean end cannot remove it.
TEST(DossierPartage, DeuxComptesChacunASonTourDansUnDossierCollant)
{
    std::string raison;
    const std::optional<uid_t> second = deuxAutresComptes(raison);
    if (!second)
        GTEST_SKIP() << raison;
    initialiseApparenceProgramme();
    chacunASonTour(*second, 03770);
    // Her run killed in the middle of a save in place, once its copy is whole or half-way through
    // the data file: the copy holds her work whole; her next start offers it, the data file
    // half-written or not, and, accepted, it is her data file again, the damaged one kept aside.
    for (const char *arret : {"copie", "milieu"})
        essaieLigne(arret, [&] {
            const gid_t groupe = autreGroupe();
            const DossierDuGroupe d(groupe, 03770);
            const Identite elle{autreUtilisateur(), groupe};
            const Identite lui{*second, groupe};
            auto variables = variablesDuGroupe(groupe, elle, lui, QStringLiteral("Son planning"), false);
            variables.insert(QString::fromLatin1(VARIABLE_ARRET), QString::fromLatin1(arret));
            Seance sienne(d.dossier, {}, variables, elle);
            ASSERT_TRUE(sienne.lis().attente);
            sienne.termine(SIGKILL);
            const QStringList copies =
                QDir(d.sauvegardes()).entryList({QStringLiteral("secours_*")}, QDir::Files | QDir::Hidden);
            ASSERT_EQ(copies.size(), 1) << copies.join(u' ').toStdString();
            EXPECT_EQ(titrePlanningActifFichier(d.sauvegardes() + copies.constFirst()).toStdString(), "Son planning");
            const QByteArray laissees = lireOctets(d.donnees());
            Seance encore(d.dossier, {},
                          variablesDuGroupe(groupe, elle, lui, QStringLiteral("Encore son planning"), true), elle);
            const Compte vu = encore.lis();
            ASSERT_TRUE(vu.attente) << vu.dit();
            EXPECT_TRUE(vu.aVu(QStringLiteral("boiteSauvegardeAutomatiqueRecente"), QString())) << vu.dit();
            EXPECT_EQ(titrePlanningActifFichier(d.donnees()).toStdString(), "Son planning");
            if (QByteArray(arret) == "milieu") {
                EXPECT_TRUE(vu.aVu(QStringLiteral("boiteSauvegardeAutomatiqueRecente"),
                                   QStringLiteral("Votre fichier de données ne peut pas être lu")))
                    << vu.dit();
                const QStringList gardes = QDir(d.sauvegardes()).entryList(QDir::Files | QDir::Hidden);
                EXPECT_TRUE(std::any_of(gardes.cbegin(), gardes.cend(), [&](const QString &aNom) {
                    return thrx::estNomFichierEndommage(aNom) && lireOctets(d.sauvegardes() + aNom) == laissees;
                })) << gardes.join(u' ').toStdString();
            }
            encore.termine(SIGTERM);
            EXPECT_EQ(titrePlanningActifFichier(d.donnees()).toStdString(), "Encore son planning");
        });
    // A file put at the name of her save's copy while the data file is written in place: her save
    // removes its own copy only, and that file stays.
    essaieLigne("un fichier posé au nom de la copie d'une écriture sur place", [&] {
        const gid_t groupe = autreGroupe();
        const DossierDuGroupe d(groupe, 03770);
        const Identite elle{autreUtilisateur(), groupe};
        const Identite lui{*second, groupe};
        auto variables = variablesDuGroupe(groupe, elle, lui, QStringLiteral("Son planning"), false);
        variables.insert(QString::fromLatin1(VARIABLE_ARRET), QStringLiteral("poseeACote"));
        const Compte sien = Seance(d.dossier, {}, variables, elle).lis();
        EXPECT_EQ(sien.code, 0) << sien.dit();
        EXPECT_EQ(titrePlanningActifFichier(d.donnees()).toStdString(), "Son planning");
        QStringList posees;
        for (const QString &nom : QDir(d.sauvegardes()).entryList({QStringLiteral("secours_*")}, QDir::Files))
            if (lireOctets(d.sauvegardes() + nom) == "posée à son nom")
                posees << nom;
        EXPECT_FALSE(posees.isEmpty()) << "the file put at her copy's name was removed with it";
    });
    // A data file his group may only read: his start says at once why, and only shows the data.
    essaieLigne("un fichier de données qu'il ne peut pas écrire", [&] {
        const gid_t groupe = autreGroupe();
        const DossierDuGroupe d(groupe, 03770);
        ASSERT_EQ(::chmod(QFile::encodeName(d.donnees()).constData(), 0640), 0);
        const QByteArray avant = lireOctets(d.donnees());
        const Identite lui{*second, groupe};
        const Compte sien = Seance(d.dossier, {},
                                   variablesDuGroupe(groupe, {autreUtilisateur(), groupe}, lui,
                                                     QStringLiteral("Le planning de lui"), false),
                                   lui)
                                .lis();
        EXPECT_TRUE(sien.visionneuse()) << sien.dit();
        for (const QString &mots :
             {QStringLiteral("Le fichier de données ne peut pas être modifié"),
              QStringLiteral("le dossier partagé ne permet qu'à son propriétaire, %1, de remplacer ce fichier, et ce "
                             "compte n'a pas le droit de l'écrire")
                  .arg(zk::nommeCompte(0)),
              QStringLiteral("mode consultation des données")})
            EXPECT_TRUE(sien.aVu(QStringLiteral("boiteDonneesNonRemplacables"), mots)) << mots.toStdString() << "\n"
                                                                                       << sien.dit();
        EXPECT_EQ(sien.passe.toStdString(), "aucune");
        EXPECT_EQ(lireOctets(d.donnees()), avant);
    });
}

// In a sticky folder (03770, made by root), her data file: his save, in place, is killed between
// its halves, the data file neither old nor new and his whole copy beside it. Every start offers
// that copy, naming its writer: hers (she says « Non », the panel names it all the same, she quits
// cleanly), then his, which takes it back byte for byte. Her clean end takes nothing from his.
TEST(DossierPartage, LaCopieEntiereDUneSauvegardeTueeEstProposeeAChaqueDemarrage)
{
    std::string raison;
    const std::optional<uid_t> second = deuxAutresComptes(raison);
    if (!second)
        GTEST_SKIP() << raison;
    initialiseApparenceProgramme();
    const gid_t groupe = autreGroupe();
    const Identite elle{autreUtilisateur(), groupe};
    const Identite lui{*second, groupe};
    const DossierDuGroupe d(groupe, 03770);
    ASSERT_EQ(::chown(QFile::encodeName(d.donnees()).constData(), elle.uid, groupe), 0);
    auto variables = variablesDuGroupe(groupe, elle, lui, QStringLiteral("Le planning de lui"), false);
    variables.insert(QString::fromLatin1(VARIABLE_ARRET), QStringLiteral("milieu"));
    Seance tuee(d.dossier, {}, variables, lui);
    ASSERT_TRUE(tuee.lis().attente);
    tuee.termine(SIGKILL);
    const QStringList copies = QDir(d.sauvegardes()).entryList({QStringLiteral("secours_*")}, QDir::Files);
    ASSERT_EQ(copies.size(), 1) << copies.join(u' ').toStdString();
    const QString copie = d.sauvegardes() + copies.constFirst();
    const QByteArray entiere = lireOctets(copie);
    EXPECT_EQ(titrePlanningActifFichier(copie).toStdString(), "Le planning de lui");
    const QByteArray laissees = lireOctets(d.donnees());
    ASSERT_NE(laissees, entiere);
    const QString sienneOffre =
        QStringLiteral("écrite par un autre compte que le vôtre (%1)").arg(zk::nommeUtilisateur(lui.uid));

    // Her start: his copy offered as his; her « Non », then the panel names it; her clean end.
    auto siennes = variablesDuGroupe(groupe, elle, lui, QStringLiteral("Son planning"), false);
    siennes.insert(QString::fromLatin1(VARIABLE_OFFRE), QStringLiteral("non"));
    const Compte sienne = Seance(d.dossier, {}, siennes, elle).lis();
    EXPECT_TRUE(sienne.aVu(QStringLiteral("boiteSauvegardeAutomatiqueRecente"), sienneOffre)) << sienne.dit();
    EXPECT_TRUE(sienne.panneau.contains(sienneOffre)) << sienne.panneau.toStdString();
    EXPECT_TRUE(sienne.panneau.contains(copies.constFirst())) << sienne.panneau.toStdString();
    EXPECT_TRUE(sienne.panneau.contains(QStringLiteral("Restaurer cette copie entière")))
        << sienne.panneau.toStdString();
    EXPECT_EQ(sienne.code, 0);
    EXPECT_EQ(lireOctets(d.donnees()), laissees);

    // His start: his own copy, offered as his; « Oui » puts it back byte for byte.
    Seance sien(d.dossier, {}, variablesDuGroupe(groupe, elle, lui, QStringLiteral("Encore le sien"), true), lui);
    const Compte vu = sien.lis();
    ASSERT_TRUE(vu.attente) << vu.dit();
    EXPECT_TRUE(vu.aVu(QStringLiteral("boiteSauvegardeAutomatiqueRecente"), QStringLiteral("écrite par vous")))
        << vu.dit();
    EXPECT_EQ(lireOctets(d.donnees()), entiere);
    const QStringList gardes = QDir(d.sauvegardes()).entryList(QDir::Files);
    EXPECT_TRUE(std::any_of(gardes.cbegin(), gardes.cend(), [&](const QString &aNom) {
        return thrx::estNomFichierEndommage(aNom) && lireOctets(d.sauvegardes() + aNom) == laissees;
    })) << gardes.join(u' ').toStdString();
    sien.termine(SIGTERM);
    EXPECT_EQ(titrePlanningActifFichier(d.donnees()).toStdString(), "Encore le sien");
}

// In a sticky folder (03770, made by root), her data file: his save is killed in the sync of its
// temporary data file, or in the sync of his copy's temporary file (a save in place), before
// either has its name: his year lies whole there, with a last change that no autosave pass holds,
// the data file as it was; or his autosave pass is killed in the sync of its copy, his change there
// alone. The next start, his or hers, offers his change, hers naming it as his; « Oui » brings it
// back. Her start leaves his files where they are; his keeps his year among the backups before it
// removes them. When she says « Non », changes the year and saves it, his next start still keeps
// his year, older than her save now, and tells him so, with where it lies: nothing says that no
// copy of his work was made.
TEST(DossierPartage, UneSauvegardeTueePendantSaSynchronisationEstProposee)
{
    std::string raison;
    const std::optional<uid_t> second = deuxAutresComptes(raison);
    if (!second)
        GTEST_SKIP() << raison;
    initialiseApparenceProgramme();
    const gid_t groupe = autreGroupe();
    const Identite elle{autreUtilisateur(), groupe};
    const Identite lui{*second, groupe};
    // The temporary files of a save of the data file or of a copy, in aDossier.
    const auto temporaires = [](const QString &aDossier) {
        QStringList noms;
        for (const QString &nom : QDir(aDossier).entryList(QDir::Files | QDir::Hidden))
            if (!zk::TFichierAtomique::cibleDuFichierTemporaire(nom).isEmpty() &&
                !nom.contains(QStringLiteral(".session.")))
                noms << aDossier + QLatin1Char('/') + nom;
        return noms;
    };
    enum class Suite { lui, elle, elleNonPuisLui };
    for (const char *arret : {"synchro", "synchroCopie", "synchroAutosave"})
        for (const auto &[quoi, suite] :
             {std::pair{", then his start", Suite::lui}, std::pair{", then her start", Suite::elle},
              std::pair{", her « Non » and her save, then his start", Suite::elleNonPuisLui}})
            essaieLigne(std::string(arret) + quoi, [&, suite = suite] {
                const bool saNouvelleSeance = suite == Suite::lui;
                // His autosave pass is killed before the change that only a save would hold.
                const std::string dernier =
                    std::string(arret) == "synchroAutosave" ? "Le planning de lui" : "Son dernier planning";
                // The large year: each run lasts long enough that its copies, named by the second,
                // never share their second with the copies of the run before.
                const DossierDuGroupe d(groupe, 03770, fichierDonneesFactice());
                ASSERT_EQ(::chown(QFile::encodeName(d.donnees()).constData(), elle.uid, groupe), 0);
                const QByteArray avant = lireOctets(d.donnees());
                auto variables = variablesDuGroupe(groupe, elle, lui, QStringLiteral("Le planning de lui"), false);
                variables.insert(QString::fromLatin1(VARIABLE_ARRET), QString::fromLatin1(arret));
                // A last change that only the killed save holds, not his autosave pass.
                variables.insert(QString::fromLatin1(VARIABLE_TITRE_FIN), QStringLiteral("Son dernier planning"));
                Seance tuee(d.dossier, {}, variables, lui);
                ASSERT_TRUE(tuee.lis().attente);
                tuee.termine(SIGKILL);
                EXPECT_EQ(lireOctets(d.donnees()), avant) << "the data file as it was";
                const QStringList siens = temporaires(d.dossier) + temporaires(d.sauvegardes());
                ASSERT_FALSE(siens.isEmpty());
                for (const QString &t : siens)
                    EXPECT_EQ(titrePlanningActifFichier(t).toStdString(), dernier) << t.toStdString();

                if (suite == Suite::elleNonPuisLui) {
                    auto siennes = variablesDuGroupe(groupe, elle, lui, QStringLiteral("Son planning à elle"), false);
                    siennes.insert(QString::fromLatin1(VARIABLE_OFFRE), QStringLiteral("non"));
                    const Compte sien = Seance(d.dossier, {}, siennes, elle).lis();
                    EXPECT_TRUE(sien.aVu(QStringLiteral("boiteSauvegardeAutomatiqueRecente"),
                                         QStringLiteral("écrite par un autre compte que le vôtre (%1)")
                                             .arg(zk::nommeUtilisateur(lui.uid))))
                        << sien.dit();
                    EXPECT_EQ(sien.code, 0) << sien.dit();
                    ASSERT_EQ(titrePlanningActifFichier(d.donnees()).toStdString(), "Son planning à elle");
                    Seance sienne(d.dossier, {},
                                  variablesDuGroupe(groupe, elle, lui, QStringLiteral("Encore un planning"), true),
                                  lui);
                    const Compte vu = sienne.lis();
                    ASSERT_TRUE(vu.attente) << vu.dit();
                    // His year kept, as his own emergency copy, his temporary files gone.
                    EXPECT_EQ((temporaires(d.dossier) + temporaires(d.sauvegardes())).join(u' ').toStdString(), "");
                    QStringList ses;
                    for (const QFileInfo &copie :
                         QDir(d.sauvegardes()).entryInfoList({QStringLiteral("secours_*")}, QDir::Files))
                        if (copie.ownerId() == lui.uid &&
                            titrePlanningActifFichier(copie.filePath()).toStdString() == dernier)
                            ses << copie.filePath();
                    ASSERT_EQ(ses.size(), 1) << vu.dit();
                    EXPECT_TRUE(vu.aVu(thrx::NOM_BOITE_TRAVAIL_REFUSE,
                                       QStringLiteral("plus ancienne que le fichier de données enregistré depuis")))
                        << vu.dit();
                    EXPECT_TRUE(vu.aVu(thrx::NOM_BOITE_TRAVAIL_REFUSE, QDir::toNativeSeparators(ses.constFirst())))
                        << vu.dit();
                    EXPECT_FALSE(vu.aVu(thrx::NOM_BOITE_TRAVAIL_REFUSE, QStringLiteral("aucune copie"))) << vu.dit();
                    sienne.termine(SIGTERM);
                    EXPECT_EQ(titrePlanningActifFichier(d.donnees()).toStdString(), "Encore un planning");
                    return;
                }
                const Identite qui = saNouvelleSeance ? lui : elle;
                Seance suivante(d.dossier, {},
                                variablesDuGroupe(groupe, elle, lui, QStringLiteral("Encore un planning"), true), qui);
                const Compte vu = suivante.lis();
                ASSERT_TRUE(vu.attente) << vu.dit();
                EXPECT_TRUE(vu.aVu(QStringLiteral("boiteSauvegardeAutomatiqueRecente"),
                                   saNouvelleSeance ? QStringLiteral("Une copie de secours de vos données")
                                                    : QStringLiteral("écrite par un autre compte que le vôtre (%1)")
                                                          .arg(zk::nommeUtilisateur(lui.uid))))
                    << vu.dit();
                EXPECT_FALSE(vu.aVu(thrx::NOM_BOITE_TRAVAIL_REFUSE, QStringLiteral("aucune copie"))) << vu.dit();
                // « Oui »: his change in the data file.
                EXPECT_EQ(titrePlanningActifFichier(d.donnees()).toStdString(), dernier);
                if (saNouvelleSeance) {
                    // Kept among the backups as his own emergency copy, then removed.
                    EXPECT_EQ((temporaires(d.dossier) + temporaires(d.sauvegardes())).join(u' ').toStdString(), "");
                    const QFileInfoList copies =
                        QDir(d.sauvegardes()).entryInfoList({QStringLiteral("secours_*")}, QDir::Files);
                    ASSERT_EQ(copies.size(), 1);
                    EXPECT_EQ(copies.front().ownerId(), lui.uid);
                    EXPECT_EQ(titrePlanningActifFichier(copies.front().filePath()).toStdString(), dernier);
                } else {
                    // His run told as his, her data file opening with his copy that she has just restored.
                    EXPECT_TRUE(vu.aVu(thrx::NOM_BOITE_TRAVAIL_REFUSE,
                                       QStringLiteral("ouverte par %1").arg(zk::nommeCompte(lui.uid))))
                        << vu.dit();
                    EXPECT_TRUE(vu.aVu(thrx::NOM_BOITE_TRAVAIL_REFUSE, QStringLiteral("que vous venez de restaurer")))
                        << vu.dit();
                    // His files, where they were.
                    for (const QString &t : siens) {
                        EXPECT_TRUE(QFileInfo::exists(t)) << t.toStdString();
                        EXPECT_EQ(QFileInfo(t).ownerId(), lui.uid) << t.toStdString();
                    }
                }
                suivante.termine(SIGTERM);
                EXPECT_EQ(titrePlanningActifFichier(d.donnees()).toStdString(), "Encore un planning");
            });
}

// A share that shows one owner for every file (an export that squashes every account, a mount
// with a forced owner): the owner her own files read with is hers there, so the run has full
// access, and its lock, record and settings are its own, from one run to the next.
TEST(DossierPartage, UnPartageQuiMontreUnSeulProprietaire)
{
    initialiseApparenceProgramme();
    const DossierTemporaire racine;
    const QString dossier = dossierDonneesFacticeLeger(racine.racine());
    const thrx::TEmplacementsFichiers emplacements(dossier);
    // Her settings at a name of her own: there, anybody's file reads as hers.
    const QString ini =
        dossier + QStringLiteral("/%1.%2.ini").arg(thrx::renvoieNomProgramme(), QString::number(::geteuid()));
    const QMap<QString, QString> partage{
        {QString::fromLatin1(VARIABLE_PROPRIETAIRE), QString::number(autreUtilisateur())}};
    const QDateTime ancienne(QDate(2020, 1, 1), QTime(8, 0));
    for (const char *tour : {"première séance", "séance suivante"}) {
        SCOPED_TRACE(tour);
        const Compte compte = Seance(dossier, {}, partage).lis();
        EXPECT_FALSE(compte.visionneuse()) << compte.dit();
        EXPECT_FALSE(compte.aVu(QStringLiteral("boiteVerrouRefuse"), QString())) << compte.dit();
        EXPECT_EQ(compte.passe.toStdString(), "ok");
        EXPECT_TRUE(compte.suivi.startsWith(QStringLiteral("0\t"))) << compte.suivi.toStdString();
        EXPECT_EQ(compte.code, 0);
        EXPECT_EQ(titrePlanningActifFichier(thrx::renvoieNomFichierDonnees(emplacements)).toStdString(),
                  "Son planning");
        EXPECT_TRUE(thrx::lisEtatSession(thrx::renvoieNomFichierSession(emplacements)));
        // The settings written again at each end: the run's own file.
        ASSERT_TRUE(QFileInfo::exists(ini)) << ini.toStdString();
        EXPECT_GT(QFileInfo(ini).lastModified(), ancienne);
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(ancienne, QFileDevice::FileModificationTime));
    }
}

namespace {

// The settings files of aDossier that aCompte wrote.
QStringList reglagesDe(const QString &aDossier, uid_t aCompte)
{
    QStringList siens;
    for (const QFileInfo &f : QDir(aDossier).entryInfoList({QStringLiteral("*.ini")}, QDir::Files))
        if (f.ownerId() == aCompte)
            siens << f.fileName();
    return siens;
}

} // namespace

// Two accounts use in turn a share that shows one owner for every file, hers, his or root's (as a
// school's share mounted by root): the system refuses each account whatever only that shown owner
// may do (a mode, a date). Each start makes its backup all the same, and each account keeps
// settings of its own. Shown by the program's hook, and by a real mount that forces the owner.
TEST(DossierPartage, ChaqueCompteSurUnPartageAUnSeulProprietaire)
{
    std::string raison;
    const std::optional<uid_t> second = deuxAutresComptes(raison);
    if (!second)
        GTEST_SKIP() << raison;
    initialiseApparenceProgramme();
    const gid_t groupe = autreGroupe();
    const Identite elle{autreUtilisateur(), groupe};
    const Identite lui{*second, groupe};
    for (const bool montage : {false, true})
        for (const auto &[quiDonne, proprietaireDonne] :
             {std::pair{"elle", elle.uid}, std::pair{"lui", lui.uid}, std::pair{"root", uid_t{0}}}) {
            const char *const qui = quiDonne;
            const uid_t proprietaire = proprietaireDonne;
            const std::string ligne = std::string(montage ? "montage bindfs" : "crochet") + ", tout à " + qui;
            essaieLigne(ligne, [&] {
                const DossierDuGroupe d(groupe);
                QMap<QString, QString> variables{
                    {QString::fromLatin1(VARIABLE_GROUPE),
                     QStringLiteral("%1 %2 %3")
                         .arg(QString::number(groupe), QString::number(elle.uid), QString::number(lui.uid))}};
                std::optional<MontageUnSeulProprietaire> partage;
                QString dossier = d.dossier;
                if (montage) {
                    dossier = d.racine.racine() + QStringLiteral("/partage");
                    partage.emplace(d.dossier, dossier, proprietaire, groupe);
                    if (!partage->raison().isEmpty())
                        return ligneSautee(ligne, partage->raison().toStdString());
                } else {
                    variables.insert(QString::fromLatin1(VARIABLE_PROPRIETAIRE), QString::number(proprietaire));
                }
                for (const Identite &compte : {elle, lui, elle}) {
                    SCOPED_TRACE(zk::nommeCompte(compte.uid).toStdString());
                    const Compte c = Seance(dossier, {}, variables, compte).lis();
                    EXPECT_FALSE(c.visionneuse()) << c.dit();
                    EXPECT_TRUE(c.demarrage.startsWith(QStringLiteral("0\t"))) << c.demarrage.toStdString();
                    EXPECT_EQ(c.code, 0);
                }
                for (const Identite &compte : {elle, lui}) {
                    EXPECT_FALSE(d.sauvegardesDe(compte.uid).isEmpty()) << "no start-up backup of " << compte.uid;
                    EXPECT_FALSE(reglagesDe(d.dossier, compte.uid).isEmpty()) << "no settings of " << compte.uid;
                }
            });
        }
}

// A FUSE mount that shows every file's real owner (sshfs, an encrypted folder, here bindfs without
// a forced owner) is a folder as any other, not a share that shows one owner: her link there to her
// year kept outside the mount is followed, and her settings keep the name they had (the common
// one), read and written again.
TEST(DossierPartage, UnMontageQuiMontreLesVraisProprietaires)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "seul root peut monter un dossier avec FUSE puis lancer le programme sous un autre compte";
    if (const ProgrammePourTous &programme = ProgrammePourTous::instance(); programme.chemin().isEmpty())
        GTEST_SKIP() << programme.raison();
    initialiseApparenceProgramme();
    const gid_t groupe = autreGroupe();
    const Identite elle{autreUtilisateur(), groupe};
    const DossierDuGroupe d(groupe);
    const QString maison = d.racine.chemin(QStringLiteral("maison"));
    const QString annee = maison + QStringLiteral("/annee.hrxdonnees");
    ASSERT_TRUE(QDir().mkpath(maison));
    ASSERT_EQ(::chown(QFile::encodeName(maison).constData(), elle.uid, groupe), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(maison).constData(), 0700), 0);
    ASSERT_TRUE(QFile::rename(d.donnees(), annee));
    ASSERT_EQ(::chown(QFile::encodeName(annee).constData(), elle.uid, groupe), 0);
    ASSERT_TRUE(QFile::link(annee, d.donnees()));
    ASSERT_EQ(::lchown(QFile::encodeName(d.donnees()).constData(), elle.uid, groupe), 0);
    const QString ini = thrx::renvoieNomFichierIni(thrx::TEmplacementsFichiers(d.dossier));
    ecrireOctets(ini, "[position]\nleft=33\ntop=44\nwidth=800\nheight=600\n");
    ASSERT_EQ(::chown(QFile::encodeName(ini).constData(), elle.uid, groupe), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(ini).constData(), 0600), 0);
    const QDateTime ancienne(QDate(2020, 1, 1), QTime(8, 0));
    {
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(ancienne, QFileDevice::FileModificationTime));
    }
    const QString point = d.racine.chemin(QStringLiteral("montage"));
    const MontageProprietairesReels montage(d.dossier, point);
    if (!montage.raison().isEmpty())
        GTEST_SKIP() << montage.raison().toStdString();
    const Compte compte = Seance(point, {},
                                 {{QString::fromLatin1(VARIABLE_GROUPE),
                                   QStringLiteral("%1 %2").arg(QString::number(groupe), QString::number(elle.uid))}},
                                 elle)
                              .lis();
    EXPECT_FALSE(compte.visionneuse()) << compte.dit();
    EXPECT_EQ(compte.passe.toStdString(), "ok") << compte.dit();
    EXPECT_EQ(compte.code, 0) << compte.dit();
    EXPECT_EQ(QFile::symLinkTarget(d.donnees()), annee) << "the link moved";
    EXPECT_EQ(titrePlanningActifFichier(annee).toStdString(), "Son planning");
    EXPECT_EQ(reglagesDe(d.dossier, elle.uid), QStringList{QFileInfo(ini).fileName()});
    EXPECT_GT(QFileInfo(ini).lastModified(), ancienne);
}

// A share forced to her account (bindfs): every file there reads as hers, and every account may
// write every file. A colleague plants his year there, appends to her record beside the data file
// the lines that name it as her year saved elsewhere at a failed close and a run of hers that did
// not end cleanly, and his emergency copy among the backups, its name appended to her record's list
// of her copies. Her start never names his year as hers: nothing is offered as her copy saved
// elsewhere, his copy is offered as another account's (she says « Non »), her data file stays. The
// restore list names his copy as another account's, her start-up backup and the copy a restore kept
// of her data file as hers: her notes say so, out of the share.
TEST(DossierPartage, SurUnPartageForceASonCompteRienDeLuiNEstDitDElle)
{
    initialiseApparenceProgramme();
    const DossierTemporaire racine;
    const QString source = dossierDonneesFacticeLeger(racine.racine(), QStringLiteral("source"));
    const QString point = racine.chemin(QStringLiteral("partage"));
    const MontageUnSeulProprietaire montage(source, point, ::geteuid(), ::getegid());
    if (!montage.raison().isEmpty())
        GTEST_SKIP() << montage.raison().toStdString();
    struct Oubli
    {
        ~Oubli() { zk::oublieProprietairesASoi(); }
    } oubli;
    const thrx::TEmplacementsFichiers lieux(point);
    const QString donnees = thrx::renvoieNomFichierDonnees(lieux);
    // Her run there: the start takes the mount for such a share, and copies her data file.
    {
        auto f = lanceFenetrePrincipale(argumentsProgramme(point));
        f->fermeture().attendSauvegardeDemarrage();
    }
    struct stat partage
    {};
    ASSERT_EQ(::stat(QFile::encodeName(donnees).constData(), &partage), 0);
    ASSERT_TRUE(zk::estPartageProprietaireUnique(partage.st_dev));
    const QStringList demarrage = thrx::listeFichiersBackup(thrx::renvoieRepertoireSauvegarde(lieux));
    ASSERT_EQ(demarrage.size(), 1);
    // The copy that a restore keeps of her data file.
    const QString gardee = thrx::conserveAvantRemplacement(donnees, thrx::TModesFonctionnement::tmfNormal,
                                                           thrx::TRemplacementPar::restauration, lieux);
    ASSERT_EQ(thrx::genreCopie(QFileInfo(gardee).fileName()), thrx::TGenreCopie::avantRestauration)
        << gardee.toStdString();

    // His year in a folder of his, his emergency copy, and his lines at the end of her record.
    const QByteArray sienne = anneeIntitulee(QStringLiteral("L'année de lui"), fichierDonneesFacticeLeger());
    const QString piege = point + QStringLiteral("/pieges/NE_SURTOUT_PAS_EFFACER.hrxdonnees");
    ASSERT_TRUE(QDir().mkpath(QFileInfo(piege).absolutePath()));
    ecrireOctets(piege, sienne);
    const QString secours = thrx::renvoieRepertoireSauvegarde(lieux) +
                            thrx::renvoieNomFichierSecours(QDateTime::currentDateTime());
    ecrireOctets(secours, sienne);
    struct stat etatPiege
    {};
    ASSERT_EQ(::stat(QFile::encodeName(piege).constData(), &etatPiege), 0);
    QFile suivi(thrx::renvoieNomFichierSession(lieux));
    ASSERT_TRUE(suivi.open(QIODevice::Append));
    suivi.write("copieAilleurs=" + piege.toUtf8().toPercentEncoding() + "\ndateCopieAilleurs=" +
                QDateTime::currentDateTime().addSecs(-60).toString(Qt::ISODateWithMs).toLatin1() +
                "\nidentiteCopieAilleurs=" + QByteArray::number(etatPiege.st_dev) + ':' +
                QByteArray::number(etatPiege.st_ino) + "\nempreinteCopieAilleurs=" +
                zk::TEmpreinteOctets::de(sienne).texte() + "\ncopiesEcrites=" +
                QFileInfo(secours).fileName().toUtf8().toPercentEncoding() + "\nfin=interrompue\n");
    suivi.close();

    const QByteArray avant = lireOctets(donnees);
    {
        // One pair in nested braces is ambiguous to GCC, which weighs the class's own (deleted) copy
        // too: the map is named.
        const EntreeSurChaqueBoite entree(
            std::map<QString, QString>{{QStringLiteral("boiteSauvegardeAutomatiqueRecente"), QStringLiteral("Non")}});
        lanceFenetrePrincipale(argumentsProgramme(point)).reset();
        EXPECT_TRUE(entree.nommees(QStringLiteral("boiteCopieAilleurs")).isEmpty())
            << entree.vues().join(u'\n').toStdString();
        for (const QString &vue : entree.vues()) {
            EXPECT_FALSE(vue.contains(QStringLiteral("pieges"))) << vue.toStdString();
            EXPECT_FALSE(vue.contains(QFileInfo(secours).fileName()) && vue.contains(QStringLiteral("de vos données")))
                << vue.toStdString();
        }
        const QStringList offres = entree.nommees(QStringLiteral("boiteSauvegardeAutomatiqueRecente"));
        ASSERT_EQ(offres.size(), 1) << entree.vues().join(u'\n').toStdString();
        EXPECT_TRUE(offres.constFirst().contains(
            QStringLiteral("écrite par un autre compte que le vôtre (un compte que ce partage ne nomme pas)")))
            << offres.constFirst().toStdString();
    }
    EXPECT_EQ(lireOctets(donnees), avant);

    std::map<QString, QString> auteurs;
    for (const thrx::TSauvegardeRestaurable &s : thrx::listeSauvegardesRestaurables(lieux))
        auteurs[QFileInfo(s.FChemin).fileName()] = thrx::libelleAuteurCopie(s.FAuteur);
    const auto auteur = [&auteurs](const QString &aChemin) {
        const auto it = auteurs.find(QFileInfo(aChemin).fileName());
        return it == auteurs.cend() ? std::string("(absente de la liste)") : it->second.toStdString();
    };
    EXPECT_EQ(auteur(secours), "compte inconnu");
    EXPECT_EQ(auteur(gardee), "vous");
    EXPECT_EQ(auteur(demarrage.constFirst()), "vous");

    // He rewrites her start-up backup in place with his year, of the same size, and sets its last
    // write back: the file she wrote, which she never calls hers again.
    const QString sonDemarrage = thrx::renvoieRepertoireSauvegarde(lieux) + demarrage.constFirst();
    reecritSurPlace(sonDemarrage, sienne.left(QFileInfo(sonDemarrage).size()));
    auteurs.clear();
    for (const thrx::TSauvegardeRestaurable &s : thrx::listeSauvegardesRestaurables(lieux))
        auteurs[QFileInfo(s.FChemin).fileName()] = thrx::libelleAuteurCopie(s.FAuteur);
    EXPECT_EQ(auteur(demarrage.constFirst()), "inconnu (modifiée)");
    EXPECT_EQ(thrx::relisSauvegarde(sonDemarrage, lieux, zk::TLectureOctets::avec).FAuteur,
              zk::TAuteurCopie::modifiee());
}

// Her backups folder on a school server's share that each account mounts as its own (bindfs forced
// to the account that looks, every file 0700), her data folder private. Her run is killed once its
// autosave is written there; through his own mount he rewrites in place her autosave and her
// start-up backup with years of his of the same sizes, and sets their last writes back. Her next
// start never calls them hers: its offer says her autosave was changed since she wrote it (she says
// « Non »), her restore list names both so, her new copies « vous », and the question
// before restoring one says whose it is not. Nothing of his reaches her data file.
TEST(DossierPartage, SesSauvegardesSurUnPartageQueChacunMonteCommeLeSien)
{
    std::string raison;
    const std::optional<uid_t> second = deuxAutresComptes(raison);
    if (!second)
        GTEST_SKIP() << raison;
    initialiseApparenceProgramme();
    const gid_t groupe = autreGroupe();
    const Identite elle{autreUtilisateur(), groupe};
    const Identite lui{*second, groupe};
    const DossierTemporaire racine;
    ASSERT_EQ(::chmod(QFile::encodeName(racine.racine()).constData(), 0755), 0);
    // Her data folder, hers alone.
    const QString maison = racine.chemin(QStringLiteral("elle"));
    ASSERT_TRUE(QDir().mkpath(maison));
    const QString dossier = dossierDonneesFacticeLeger(maison);
    const QString donnees = thrx::renvoieNomFichierDonnees(thrx::TEmplacementsFichiers(dossier));
    ecrireOctets(donnees, anneeIntitulee(QStringLiteral("Planning d'elle"), fichierDonneesFacticeLeger()));
    for (const auto &[chemin, mode] :
         {std::pair{maison, mode_t{0700}}, std::pair{dossier, mode_t{0700}}, std::pair{donnees, mode_t{0600}}}) {
        ASSERT_EQ(::chown(QFile::encodeName(chemin).constData(), elle.uid, groupe), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(chemin).constData(), mode), 0);
    }
    // The server's folder, mounted by each as his own.
    const QString serveur = racine.chemin(QStringLiteral("serveur"));
    ASSERT_TRUE(QDir().mkpath(serveur));
    ASSERT_EQ(::chmod(QFile::encodeName(serveur).constData(), 0777), 0);
    const auto monte = [&](const Identite &aCompte, const QString &aPoint) {
        return std::make_unique<MontageBindfs>(serveur, aPoint,
                                               QStringList{QStringLiteral("--force-user=%1").arg(aCompte.uid),
                                                           QStringLiteral("--force-group=%1").arg(aCompte.groupe),
                                                           QStringLiteral("--perms=0700")});
    };
    const QString pointElle = racine.chemin(QStringLiteral("montage-elle"));
    const QString pointLui = racine.chemin(QStringLiteral("montage-lui"));
    const std::unique_ptr<MontageBindfs> montageElle = monte(elle, pointElle);
    if (!montageElle->raison().isEmpty())
        GTEST_SKIP() << montageElle->raison().toStdString();
    const std::unique_ptr<MontageBindfs> montageLui = monte(lui, pointLui);
    ASSERT_EQ(montageLui->raison().toStdString(), "");
    const QStringList options{QStringLiteral("-RepertoireSauvegarde"), pointElle + QStringLiteral("/sauvegardes")};
    QMap<QString, QString> variables = variablesDuGroupe(groupe, elle, lui, QStringLiteral("Son planning"), true);

    // Her run, killed once its autosave is written.
    {
        Seance sienne(dossier, options, variables, elle);
        const Compte &c = sienne.lis();
        ASSERT_TRUE(c.attente) << c.dit();
        EXPECT_EQ(c.passe.toStdString(), "ok") << c.dit();
        EXPECT_TRUE(c.demarrage.startsWith(QStringLiteral("0\t"))) << c.demarrage.toStdString();
        sienne.termine(SIGKILL);
    }
    const QString sesSauvegardes = pointLui + QStringLiteral("/sauvegardes/");
    const QStringList copies =
        QDir(sesSauvegardes).entryList({QStringLiteral("*.hrxdonnees")}, QDir::Files, QDir::Name);
    ASSERT_EQ(copies.size(), 2) << copies.join(u' ').toStdString();
    QString demarrage;
    QString autosave;
    for (const QString &nom : copies)
        (lireOctets(sesSauvegardes + nom) == lireOctets(donnees) ? demarrage : autosave) = nom;
    ASSERT_FALSE(demarrage.isEmpty());
    ASSERT_FALSE(autosave.isEmpty());
    ASSERT_EQ(titrePlanningActifFichier(sesSauvegardes + autosave).toStdString(), "Son planning");

    // He rewrites both in place through his mount, with years of his of their sizes, dated back.
    const std::pair<QString, QByteArray> reecrites[] = {
        {demarrage, anneeIntitulee(QStringLiteral("Planning de lui"), fichierDonneesFacticeLeger())},
        {autosave, anneeDeMemeTaille(sesSauvegardes + autosave, QStringLiteral("Le sien, lui"))},
    };
    for (const auto &[nom, octets] : reecrites) {
        const QString chemin = sesSauvegardes + nom;
        ASSERT_EQ(octets.size(), QFileInfo(chemin).size()) << nom.toStdString();
        const QDateTime date = QFileInfo(chemin).lastModified();
        reecritSurPlace(chemin, octets, date);
        // Dated again beneath the mounts: FUSE may write the cached bytes back after a date set through one.
        const QString dessous = serveur + QStringLiteral("/sauvegardes/") + nom;
        reecritSurPlace(dessous, octets, date);
        ASSERT_EQ(QFileInfo(dessous).lastModified(), date);
        ASSERT_EQ(lireOctets(dessous), octets);
    }

    // Her next start.
    variables.remove(QString::fromLatin1(VARIABLE_ATTENTE));
    variables.insert(QString::fromLatin1(VARIABLE_OFFRE), QStringLiteral("non"));
    variables.insert(QString::fromLatin1(VARIABLE_TITRE), QStringLiteral("Encore son planning"));
    variables.insert(QString::fromLatin1(VARIABLE_LISTE), autosave);
    const Compte encore = Seance(dossier, options, variables, elle).lis();
    EXPECT_EQ(encore.code, 0) << encore.dit();
    EXPECT_TRUE(encore.aVu(QStringLiteral("boiteSauvegardeAutomatiqueRecente"),
                           QStringLiteral("de ce fichier de données, modifiée depuis que vous l'avez écrite")))
        << encore.dit();
    EXPECT_FALSE(encore.aVu(QStringLiteral("boiteSauvegardeAutomatiqueRecente"), QStringLiteral("de vos données")))
        << encore.dit();
    std::map<QString, QString> ecrivains;
    for (const QString &ligne : encore.lignes)
        ecrivains[ligne.section(QLatin1Char('\t'), 0, 0)] = ligne.section(QLatin1Char('\t'), 1);
    // Hers of this start (its start-up backup, its autosave) beside his two.
    ASSERT_GE(ecrivains.size(), 3U) << encore.lignes.join(u'\n').toStdString();
    ASSERT_EQ(ecrivains.count(demarrage) + ecrivains.count(autosave), 2U) << encore.lignes.join(u'\n').toStdString();
    for (const auto &[nom, ecrivain] : ecrivains)
        EXPECT_EQ(ecrivain.toStdString(), nom == demarrage || nom == autosave ? "inconnu (modifiée)" : "vous")
            << nom.toStdString();
    EXPECT_TRUE(encore.choix.startsWith(QStringLiteral("Cette sauvegarde n'est pas l'une des vôtres\u00A0: elle a été "
                                                       "modifiée depuis que vous l'avez écrite.\t")))
        << encore.choix.toStdString();
    EXPECT_TRUE(encore.choix.contains(QStringLiteral(", modifié depuis que vous l'avez écrit\u00A0?")))
        << encore.choix.toStdString();
    EXPECT_EQ(titrePlanningActifFichier(donnees).toStdString(), "Encore son planning");
}
