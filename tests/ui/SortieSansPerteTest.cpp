// The main window never throws a session's work away: a save that fails at exit keeps the
// window open with its four choices, the system's end (signals) saves, a folder that takes
// no file starts a viewer, a newer autosave is offered at start, a restore keeps the damaged
// file, a newer format is left alone, and a failing autosave stays in sight.
#include "src/application/SignauxArret.h"
#include "src/classes/ActionsCollector.h"
#include "src/classes/copies/BackupFichierDonnees.h"
#include "src/classes/copies/CopiesGardees.h"
#include "src/classes/copies/EmplacementsFichiers.h"
#include "src/classes/copies/NotesPersonnelles.h"
#include "src/classes/copies/SauvegardeAutomatique.h"
#include "src/classes/copies/SuiviSession.h"
#include "src/classes/modele/VersionFormat.h"
#include "src/classes/readWrite/AnneeScolaire.h"
#include "src/classes/readWrite/PlanningHebdomadaire.h"
#include "src/forms/Ecran04RestaurerFichierDonnees.h"
#include "src/forms/Ecran14CopierFichierDeDonnees.h"
#include "src/forms/Ecran21RecupererFichierDeDonnees.h"
#include "src/forms/Panneau01ErreurDemarrage.h"
#include "tests/support/Captures.h"
#include "tests/support/FenetrePrincipaleFactice.h"
#include "tests/support/InterfaceTest.h"
#include "tests/support/MontageUnSeulProprietaire.h"
#include "tests/support/PannesFichiers.h"
#include "tests/support/ProcessusEnfant.h"
#include "tests/support/TestSupport.h"

#include "zk/src/Exception.h"
#include "zk/src/IdentiteFichier.h"
#include "zk/src/MessagesSysteme.h"
#include "zk/src/ProprietaireASoi.h"
#include "zk/src/RoutinesWindows.h"
#include "zk/src/classes/TFichierAtomique.h"
#include "zk/src/classes/TWriteFlowImpl.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <optional>

#include <sys/stat.h>

using thrx::TFormPrincipale;
using namespace testsupport;

namespace {

constexpr zk::TDateTime DEMARRAGE = 46000.5;

const QString BOITE_ECHEC = QStringLiteral("boiteEchecSauvegardeSortie");
const QString REESSAYER = QStringLiteral("Réessayer");
const QString COPIE = QStringLiteral("Enregistrer une copie ailleurs…");
const QString QUITTER = QStringLiteral("Quitter sans enregistrer");
const QString ANNULER = QStringLiteral("Annuler");
const QString QUESTION_SANS_ENREGISTRER = QStringLiteral("Quitter SANS enregistrer\u00A0?");
const QString QUESTION_OUVRIR_SANS_COPIE = QStringLiteral("Ouvrir le fichier présent et perdre");

class SortieSansPerte : public ::testing::Test
{
protected:
    void SetUp() override { initialiseApparenceProgramme(); }

    QString dossierDonnees() const { return FDossier.racine() + QStringLiteral("/donnees"); }
    QString fichierDonnees() const { return dossierDonnees() + QStringLiteral("/NE_SURTOUT_PAS_EFFACER.hrxdonnees"); }
    QString dossierSauvegardes() const { return dossierDonnees() + QStringLiteral("/sauvegardes/"); }
    void ecritFichierFactice(const QByteArray &aOctets = fichierDonneesFacticeLeger())
    {
        QDir().mkpath(dossierDonnees());
        ecrireOctets(fichierDonnees(), aOctets);
    }
    std::unique_ptr<TFormPrincipale> lance()
    {
        auto f = lanceFenetrePrincipale(argumentsProgramme(dossierDonnees()));
        f->setConfirmation([this](const QString &aTexte) {
            FQuestions << aTexte;
            if (aTexte.startsWith(QUESTION_OUVRIR_SANS_COPIE))
                return FReponseOuvrirSansCopie;
            return aTexte.startsWith(QUESTION_SANS_ENREGISTRER) ? FReponseSansEnregistrer : true;
        });
        f->fermeture().setRedemarreur([](const QStringList &) { return true; });
        // Nothing else writes while a fault is laid on the files.
        f->fermeture().attendSauvegardeDemarrage();
        return f;
    }
    // lance, shown, its restarts kept in aRedemarrage and « ailleurs » answered with aCle.
    std::unique_ptr<TFormPrincipale> lanceAvecCle(const QString &aCle, QStringList &aRedemarrage)
    {
        auto f = lance();
        f->fermeture().setRedemarreur([&aRedemarrage](const QStringList &aArguments) {
            aRedemarrage = aArguments;
            return true;
        });
        f->fermeture().setChoixDossier([aCle] { return aCle; });
        f->show();
        return f;
    }
    static void fixeDate(const QString &aFichier, const QDateTime &aDate)
    {
        QFile f(aFichier);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(aDate, QFileDevice::FileModificationTime));
    }

    QStringList questionsSansEnregistrer() const { return FQuestions.filter(QUESTION_SANS_ENREGISTRER); }
    // The question of quitting asked at each close of f, its text noted in aQuestions and answered
    // « Oui »; « Sauver » shows no box once it succeeds.
    static void noteQuestionsDeSortie(TFormPrincipale &f, QStringList &aQuestions)
    {
        f.donnees()->parametresApplication().sortie()->setConfirmerSortieQuandSauvegardeAutomatique(true);
        f.donnees()->parametresApplication().autres()->setMessageQuandOnSauveDonnees(false);
        f.fermeture().setConfirmationAvecCase([&aQuestions](const QString &aTexte, const QString &, bool &aCochee) {
            aQuestions << aTexte;
            aCochee = false;
            return true;
        });
    }
    // A session that changes the data to aTitre, then closes while its data file cannot be saved (a
    // full disk, or aPanne just before the close), her year saved into aCle by « Enregistrer une
    // copie ailleurs… »; what the box after it said, which promises the next start's offer unless
    // aPromesse is false.
    QString fermeAvecCopieAilleurs(const QString &aCle, const QString &aTitre, const std::function<void()> &aPanne = {},
                                   bool aPromesse = true);
    // A row's start: the data folder, the folder aCle (empty: none) and her notes of that data file
    // gone, then the data file written anew and aCle made.
    void repartDeZero(const QString &aCle = QString())
    {
        QDir(dossierDonnees()).removeRecursively();
        QFile::remove(thrx::renvoieNomFichierNotes(thrx::TEmplacementsFichiers(dossierDonnees())));
        if (!aCle.isEmpty()) {
            QDir(aCle).removeRecursively();
            ASSERT_TRUE(QDir().mkpath(aCle));
        }
        ecritFichierFactice();
    }

    DossierTemporaire FDossier;
    QStringList FQuestions;
    // The answer to the second question of « Quitter sans enregistrer »; Yes to the others.
    bool FReponseSansEnregistrer = true;
    // The answer to « Ouvrir le fichier présent » when her work is in no copy.
    bool FReponseOuvrirSansCopie = true;
};

} // namespace

TEST_F(SortieSansPerte, EchecDeLaSauvegardeEnSortantGardeLaFenetre)
{
    ecritFichierFactice();
    const QByteArray avant = lireOctets(fichierDonnees());
    auto f = lance();
    f->show();
    modifieTitrePlanningActif(*f, QStringLiteral("Planning du disque plein"));
    std::optional<LimiteTailleFichier> disquePlein;
    disquePlein.emplace(64);
    QStringList boutons;
    QString raison;
    {
        // « Annuler »: the window stays, the file as it was, the autosave back.
        BoitesSuccessives boites(BOITE_ECHEC, {[&](QMessageBox &b) {
                                     boutons = textesBoutons(b);
                                     raison = b.informativeText();
                                     cliqueBouton(b, ANNULER);
                                 }});
        EXPECT_FALSE(f->close());
        EXPECT_EQ(boites.vues(), 1U);
    }
    // In the order of the desktop's button layout.
    boutons.sort();
    EXPECT_EQ(boutons, (QStringList{ANNULER, COPIE, QUITTER, REESSAYER}));
    EXPECT_TRUE(raison.contains(QStringLiteral("Votre fichier de données précédent est intact")));
    EXPECT_TRUE(f->isVisible());
    EXPECT_NE(f->fermeture().threadSauvegardeAutomatique(), nullptr);
    EXPECT_EQ(lireOctets(fichierDonnees()), avant);
    EXPECT_TRUE(f->donnees()->donneesModifiees(true));

    // « Quitter sans enregistrer » asks once more; a No brings the choices back; « Réessayer »
    // once the disk has room writes everything.
    FReponseSansEnregistrer = false;
    {
        BoitesSuccessives boites(BOITE_ECHEC, {[&](QMessageBox &b) { cliqueBouton(b, QUITTER); },
                                               [&](QMessageBox &b) {
                                                   EXPECT_EQ(lireOctets(fichierDonnees()), avant);
                                                   cliqueBouton(b, REESSAYER);
                                               },
                                               [&](QMessageBox &b) {
                                                   EXPECT_EQ(lireOctets(fichierDonnees()), avant);
                                                   disquePlein.reset();
                                                   enregistre(b, QStringLiteral("sortie_echec_sauvegarde.png"));
                                                   cliqueBouton(b, REESSAYER);
                                               }});
        EXPECT_TRUE(f->close());
        EXPECT_EQ(boites.vues(), 3U);
    }
    EXPECT_EQ(questionsSansEnregistrer().size(), 1);
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(titrePlanningActifFichier(fichierDonnees()), QStringLiteral("Planning du disque plein"));
    f.reset();
    EXPECT_EQ(titrePlanningActifFichier(fichierDonnees()), QStringLiteral("Planning du disque plein"));
}

TEST_F(SortieSansPerte, QuitterSansEnregistrerApresLaSecondeQuestion)
{
    ecritFichierFactice();
    const QByteArray avant = lireOctets(fichierDonnees());
    auto f = lance();
    f->show();
    modifieTitrePlanningActif(*f, QStringLiteral("Perdu de plein gré"));
    {
        LimiteTailleFichier disquePlein(64);
        BoitesSuccessives boites(BOITE_ECHEC, {[&](QMessageBox &b) { cliqueBouton(b, QUITTER); }});
        EXPECT_TRUE(f->close());
    }
    EXPECT_EQ(questionsSansEnregistrer().size(), 1);
    f.reset();
    EXPECT_EQ(lireOctets(fichierDonnees()), avant);
}

// The data folder vanishes at the close (a network share gone): the folder itself, or the share
// that holds it where her data folder is a link to a link inside that share ("vs", which leads to
// "vs2024"), whose name cannot be read while the share is away.
TEST_F(SortieSansPerte, CopieAilleursQuandLeDossierADisparu)
{
    const QString partage = FDossier.racine() + QStringLiteral("/partage");
    for (const auto &[nom, dansLePartage] :
         {std::pair{"le dossier lui-même", false}, std::pair{"le partage qui le tient par un lien", true}})
        essaieLigne(nom, [&, dansLePartage = dansLePartage] {
            QFile::remove(dossierDonnees());
            QDir(dossierDonnees()).removeRecursively();
            QDir(partage).removeRecursively();
            QFile::remove(thrx::renvoieNomFichierNotes(thrx::TEmplacementsFichiers(dossierDonnees())));
            if (dansLePartage) {
                ASSERT_TRUE(QDir().mkpath(partage + QStringLiteral("/vs2024")));
                ASSERT_TRUE(QFile::link(QStringLiteral("vs2024"), partage + QStringLiteral("/vs")));
                ASSERT_TRUE(QFile::link(partage + QStringLiteral("/vs"), dossierDonnees()));
            }
            ecritFichierFactice();
            const QByteArray avant = lireOctets(fichierDonnees());
            // Moved away, its file untouched.
            const QString parti = dansLePartage ? partage : dossierDonnees();
            const QString ailleurs = FDossier.racine() + QStringLiteral("/parti");
            const QString cle = FDossier.racine() + QStringLiteral("/cle");
            QDir(cle).removeRecursively();
            QDir().mkpath(cle);
            const QString information = fermeAvecCopieAilleurs(cle, QStringLiteral("Sauvé sur la clé"),
                                                               [&] { ASSERT_TRUE(QDir().rename(parti, ailleurs)); });
            const QString copie = cle + QStringLiteral("/NE_SURTOUT_PAS_EFFACER.hrxdonnees");
            EXPECT_TRUE(information.contains(copie));
            EXPECT_EQ(titrePlanningActifFichier(copie), QStringLiteral("Sauvé sur la clé"));
            EXPECT_FALSE(QFileInfo::exists(fichierDonnees()));

            // The folder back (the share mounted again): the next start offers that copy, as the box
            // promised, and never says that her changes could not be kept; « Récupérer » (Enter)
            // brings them back.
            ASSERT_TRUE(QDir().rename(ailleurs, parti));
            EXPECT_EQ(lireOctets(fichierDonnees()), avant);
            {
                const EntreeSurChaqueBoite entree;
                auto g = lance();
                EXPECT_EQ(entree.nommees(QStringLiteral("boiteCopieAilleurs")).size(), 1)
                    << entree.vues().join(u'\n').toStdString();
                for (const QString &vue : entree.vues())
                    EXPECT_FALSE(vue.contains(QStringLiteral("aucune copie")) ||
                                 vue.contains(QStringLiteral("pas pu être gardées")))
                        << vue.toStdString();
            }
            EXPECT_EQ(titrePlanningActifFichier(fichierDonnees()), QStringLiteral("Sauvé sur la clé"));
        });
}

namespace {

// The data file whose save fails as on a full disk (empty: none); the other files are written.
QString donneesSansPlace;
void disquePleinPourLesDonnees(const zk::TFichierAtomique &aFichier)
{
    if (!donneesSansPlace.isEmpty() && aFichier.cible() == donneesSansPlace)
        throw zk::Exception(QStringLiteral("Impossible d'écrire le fichier \"%1\"\u00A0: %2")
                                .arg(aFichier.cible(), zk::messageErreurSysteme(ENOSPC)));
}

// For its lifetime, the saves of aFichier (empty: none) fail as on a full disk; put back even when a
// check fails.
struct DisquePlein
{
    explicit DisquePlein(const QString &aFichier)
    {
        donneesSansPlace = aFichier;
        zk::TFichierAtomique::fixeCrochetAvantValidation(&disquePleinPourLesDonnees);
    }
    ~DisquePlein()
    {
        zk::TFichierAtomique::fixeCrochetAvantValidation(nullptr);
        donneesSansPlace.clear();
    }
    DisquePlein(const DisquePlein &) = delete;
    DisquePlein &operator=(const DisquePlein &) = delete;
};

} // namespace

QString SortieSansPerte::fermeAvecCopieAilleurs(const QString &aCle, const QString &aTitre,
                                                const std::function<void()> &aPanne, bool aPromesse)
{
    auto f = lance();
    f->show();
    modifieTitrePlanningActif(*f, aTitre);
    f->fermeture().setChoixDossier([aCle] { return aCle; });
    const DisquePlein disquePlein(aPanne ? QString() : fichierDonnees());
    if (aPanne)
        aPanne();
    std::optional<ReponseMessage> information;
    {
        BoitesSuccessives boites(BOITE_ECHEC, {[&](QMessageBox &b) {
                                     information.emplace(QMessageBox::Ok);
                                     cliqueBouton(b, COPIE);
                                 }});
        EXPECT_TRUE(f->close());
    }
    EXPECT_TRUE(information && information->vue());
    if (!information)
        return QString();
    EXPECT_EQ(information->texte().contains(QStringLiteral("Le prochain démarrage vous proposera")), aPromesse)
        << information->texte().toStdString();
    return information->texte();
}

// Her notes cannot be written at the close (their folder, hers, takes no file): her record keeps
// her year saved elsewhere, the box promises the next start's offer, and that start makes it though
// she has notes; « Récupérer » brings it back. Where her record cannot keep it either, or lies on a
// share that shows one owner, where anybody may write it, the box promises nothing, says why, and
// tells her to note the file's name.
TEST_F(SortieSansPerte, LaPromesseDeLaFermetureEstTenue)
{
    const QString cle = FDossier.racine() + QStringLiteral("/cle");
    const QString copie = cle + QStringLiteral("/NE_SURTOUT_PAS_EFFACER.hrxdonnees");
    const QString notes = thrx::renvoieNomFichierNotes(thrx::TEmplacementsFichiers(dossierDonnees()));
    const QByteArray dossierNotes = QFile::encodeName(QFileInfo(notes).absolutePath());
    enum class Suivi { ecrit, perdu, surUnPartage };
    for (const auto &[nom, etatSuivi] :
         {std::pair{"son suivi la garde", Suivi::ecrit}, std::pair{"ni ses notes ni son suivi", Suivi::perdu},
          std::pair{"son suivi sur un partage à un seul propriétaire", Suivi::surUnPartage}})
        essaieLigne(nom, [&, etatSuivi = etatSuivi] {
            const bool suiviEcrit = etatSuivi == Suivi::ecrit;
            repartDeZero(cle);
            // Her notes exist: a first run wrote them.
            lance().reset();
            ASSERT_TRUE(QFileInfo::exists(notes));
            const QByteArray notesAvant = lireOctets(notes);
            ASSERT_EQ(::chmod(dossierNotes.constData(), 0500), 0);
            struct Retabli
            {
                QByteArray dossier;
                ~Retabli()
                {
                    ::chmod(dossier.constData(), 0700);
                    thrx::TSuiviSession::fixeRefusEcriture(QString());
                    zk::oublieProprietairesASoi();
                }
            } retabli{dossierNotes};
            const ModesRespectes modes;
            if (etatSuivi == Suivi::perdu)
                thrx::TSuiviSession::fixeRefusEcriture(QStringLiteral("le disque est plein"));
            if (etatSuivi == Suivi::surUnPartage) {
                struct stat dossier
                {};
                ASSERT_EQ(::stat(QFile::encodeName(dossierDonnees()).constData(), &dossier), 0);
                zk::fixeProprietaireUnique(dossier.st_dev, ::geteuid());
            }
            const QString information =
                fermeAvecCopieAilleurs(cle, QStringLiteral("Sauvé ailleurs, sans notes"), {}, suiviEcrit);
            thrx::TSuiviSession::fixeRefusEcriture(QString());
            EXPECT_EQ(lireOctets(notes), notesAvant) << "her notes were written";
            EXPECT_EQ(titrePlanningActifFichier(copie), QStringLiteral("Sauvé ailleurs, sans notes"));
            if (!suiviEcrit) {
                EXPECT_TRUE(information.contains(QStringLiteral("n'a pas pu noter où elles sont (")))
                    << information.toStdString();
                EXPECT_TRUE(information.contains(QStringLiteral("notez ce nom"))) << information.toStdString();
            }
            BoitesSuccessives offre(QStringLiteral("boiteCopieAilleurs"),
                                    {[](QMessageBox &b) { cliqueBouton(b, QStringLiteral("Récupérer")); }});
            lance().reset();
            EXPECT_EQ(offre.vues(), suiviEcrit ? 1U : 0U);
            if (suiviEcrit)
                EXPECT_EQ(titrePlanningActifFichier(fichierDonnees()), QStringLiteral("Sauvé ailleurs, sans notes"));
        });
}

// Her data folder full at the close, her data file private: « Enregistrer une copie ailleurs… »
// writes her year there, private too (0600 under a umask of 022), and her next start names that
// copy, when and where: « Récupérer » brings it back, and her restore list says so of the data file
// it replaced; « Non » is kept; a copy changed since is said once and never read into the data
// file. After either, the start after says nothing more.
TEST_F(SortieSansPerte, UneCopieAilleursEstProposeeAuDemarrageSuivant)
{
    const QString cle = FDossier.racine() + QStringLiteral("/cle");
    const QString copie = cle + QStringLiteral("/NE_SURTOUT_PAS_EFFACER.hrxdonnees");
    const mode_t umaskAvant = ::umask(022);
    enum class Fin { recuperer, non, changee };
    for (const auto &[nom, fin] : {std::pair{"Récupérer", Fin::recuperer}, std::pair{"Non", Fin::non},
                                   std::pair{"changée depuis", Fin::changee}})
        essaieLigne(nom, [&, fin = fin] {
            QDir(dossierDonnees()).removeRecursively();
            QDir(cle).removeRecursively();
            ASSERT_TRUE(QDir().mkpath(cle));
            ASSERT_EQ(::chmod(QFile::encodeName(cle).constData(), 0755), 0);
            ecritFichierFactice();
            ASSERT_EQ(::chmod(QFile::encodeName(dossierDonnees()).constData(), 0700), 0);
            ASSERT_EQ(::chmod(QFile::encodeName(fichierDonnees()).constData(), 0600), 0);
            const QByteArray avant = lireOctets(fichierDonnees());
            ASSERT_NO_FATAL_FAILURE(fermeAvecCopieAilleurs(cle, QStringLiteral("Sauvé ailleurs")));
            EXPECT_EQ(lireOctets(fichierDonnees()), avant);
            EXPECT_EQ(titrePlanningActifFichier(copie), QStringLiteral("Sauvé ailleurs"));
            // Her year stays hers wherever she places it.
            EXPECT_EQ(modeDe(copie), 0600);
            if (fin == Fin::changee)
                ecrireOctets(copie, avant);
            QStringList textes;
            {
                BoitesSuccessives offre(QStringLiteral("boiteCopieAilleurs"), {[&](QMessageBox &b) {
                                            textes << b.text();
                                            enregistre(b, QStringLiteral("demarrage_copie_ailleurs.png"));
                                            cliqueBouton(b, fin == Fin::recuperer ? QStringLiteral("Récupérer")
                                                                                  : QStringLiteral("Non"));
                                        }});
                BoitesSuccessives absente(QStringLiteral("boiteCopieAilleursAbsente"), {[&](QMessageBox &b) {
                                              textes << b.text();
                                              b.accept();
                                          }});
                auto f = lance();
                EXPECT_EQ(offre.vues() + absente.vues(), 1U);
                EXPECT_EQ(absente.vues(), fin == Fin::changee ? 1U : 0U);
            }
            ASSERT_EQ(textes.size(), 1);
            EXPECT_TRUE(textes.constFirst().contains(QDir::toNativeSeparators(copie)))
                << textes.constFirst().toStdString();
            EXPECT_TRUE(textes.constFirst().contains(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"))))
                << textes.constFirst().toStdString();
            if (fin == Fin::recuperer) {
                EXPECT_EQ(titrePlanningActifFichier(fichierDonnees()), QStringLiteral("Sauvé ailleurs"));
                // The data file it replaced, in her restore list: said to be replaced by what she did.
                const thrx::TFormRestaurerFichierDonneesSauvegarde liste(
                    nullptr, thrx::TEmplacementsFichiers(dossierDonnees()), nullptr);
                QStringList bulles;
                for (int r = 0; r < liste.grille()->rowCount(); ++r)
                    if (liste.grille()->item(r, 4)->text() == QStringLiteral("Fichier remplacé par une récupération"))
                        bulles << liste.grille()->item(r, 4)->toolTip();
                ASSERT_EQ(bulles.size(), 1);
                EXPECT_TRUE(bulles.constFirst().contains(QStringLiteral("«\u00A0Récupérer\u00A0» au démarrage")))
                    << bulles.constFirst().toStdString();
            } else {
                EXPECT_EQ(lireOctets(fichierDonnees()), avant);
            }
            // Answered, or said once: the start after says nothing more of it.
            BoitesSuccessives encore(QStringLiteral("boiteCopieAilleurs"), {[](QMessageBox &b) { b.reject(); }});
            BoitesSuccessives encoreAbsente(QStringLiteral("boiteCopieAilleursAbsente"),
                                            {[](QMessageBox &b) { b.accept(); }});
            auto f = lance();
            EXPECT_EQ(encore.vues() + encoreAbsente.vues(), 0U);
        });
    ::umask(umaskAvant);
}

// After an upgrade, her year saved elsewhere that only her record names, noted by a version that
// kept nothing of the data file (her notes, made since by a start, name none): the start offers it,
// judging a later save by the data file's bytes, not by its date (here ten minutes ahead, from a
// server's clock); the session ending while that box is shown forgets nothing, and the next start
// offers it again.
TEST_F(SortieSansPerte, SaCopieAilleursNoteeParSonSeulSuiviNEstJamaisOubliee)
{
    const QString cle = FDossier.racine() + QStringLiteral("/cle");
    repartDeZero(cle);
    const QByteArray avant = lireOctets(fichierDonnees());
    ASSERT_NO_FATAL_FAILURE(fermeAvecCopieAilleurs(cle, QStringLiteral("Sauvé avant la mise à jour")));
    const thrx::TEmplacementsFichiers emplacements(dossierDonnees());
    ASSERT_TRUE(thrx::noteCopieAilleursPersonnelle(emplacements, {}));
    // Her record as an older version wrote it: nothing of the data file with her copy.
    const QString suivi = thrx::renvoieNomFichierSession(emplacements);
    QByteArray lignes;
    for (const QByteArray &ligne : lireOctets(suivi).split('\n'))
        if (!ligne.startsWith("donneesCopieAilleurs=") && !ligne.startsWith("empreinteDonneesCopieAilleurs="))
            lignes += ligne + '\n';
    ecrireOctets(suivi, lignes.chopped(1));
    ASSERT_EQ(::chmod(QFile::encodeName(suivi).constData(), 0600), 0);
    fixeDate(fichierDonnees(), QDateTime::currentDateTime().addSecs(600));
    ASSERT_EQ(lireOctets(fichierDonnees()), avant);
    {
        const thrx::TSignauxArret signaux;
        BoitesSuccessives offre(QStringLiteral("boiteCopieAilleurs"), {[](QMessageBox &b) {
                                    ::raise(SIGTERM);
                                    QCoreApplication::processEvents();
                                    b.reject();
                                }});
        BoitesSuccessives plusAncienne(QStringLiteral("boiteCopieAilleursPlusAncienne"),
                                       {[](QMessageBox &b) { b.reject(); }});
        lanceFenetrePrincipale(argumentsProgramme(dossierDonnees())).reset();
        EXPECT_EQ(offre.vues(), 1U);
        EXPECT_EQ(plusAncienne.vues(), 0U);
        EXPECT_NE(thrx::TSignauxArret::signalRecu(), 0);
    }
    EXPECT_EQ(lireOctets(fichierDonnees()), avant);
    BoitesSuccessives offre(QStringLiteral("boiteCopieAilleurs"),
                            {[](QMessageBox &b) { cliqueBouton(b, QStringLiteral("Récupérer")); }});
    lance().reset();
    EXPECT_EQ(offre.vues(), 1U);
    EXPECT_EQ(titrePlanningActifFichier(fichierDonnees()), QStringLiteral("Sauvé avant la mise à jour"));
}

// The folder chooser of « Enregistrer une copie ailleurs… » starts on a folder that exists: her
// documents' folder when she has one, else her home (never a « Documents » typed in that is not
// there, where « Choisir » stays greyed).
TEST_F(SortieSansPerte, CopieAilleursCommenceDansUnDossierQuiExiste)
{
    ecritFichierFactice();
    const QString maison = FDossier.racine() + QStringLiteral("/maison");
    for (const bool documents : {false, true})
        essaieLigne(documents ? "avec Documents" : "sans Documents", [&] {
            QDir(maison).removeRecursively();
            ASSERT_TRUE(QDir().mkpath(maison + QStringLiteral("/reglages")));
            if (documents)
                ASSERT_TRUE(QDir().mkpath(maison + QStringLiteral("/Documents")));
            const VariableEnvironnement home("HOME", maison);
            const VariableEnvironnement config("XDG_CONFIG_HOME", maison + QStringLiteral("/reglages"));
            auto f = lance();
            f->show();
            modifieTitrePlanningActif(*f, QStringLiteral("Pas encore choisi"));
            QString depart;
            QString tape;
            bool choisir = false;
            ModaleAttendue choix([](QWidget *w) { return qobject_cast<QFileDialog *>(w) != nullptr; },
                                 [&](QWidget *w) {
                                     auto *dialogue = qobject_cast<QFileDialog *>(w);
                                     depart = dialogue->directory().absolutePath();
                                     // Nothing typed in that is not there: « Choisir » takes the folder shown.
                                     if (auto *nom = dialogue->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
                                         tape = nom->text();
                                     if (auto *boutons = dialogue->findChild<QDialogButtonBox *>())
                                         for (QAbstractButton *b : boutons->buttons())
                                             if (boutons->buttonRole(b) == QDialogButtonBox::AcceptRole)
                                                 choisir = b->isEnabled();
                                     dialogue->reject();
                                 });
            LimiteTailleFichier disquePlein(64);
            BoitesSuccessives boites(BOITE_ECHEC, {[&](QMessageBox &b) { cliqueBouton(b, COPIE); },
                                                   [&](QMessageBox &b) { cliqueBouton(b, ANNULER); }});
            EXPECT_FALSE(f->close());
            EXPECT_TRUE(choix.vue());
            EXPECT_EQ(depart, documents ? maison + QStringLiteral("/Documents") : maison);
            EXPECT_TRUE(QFileInfo(depart).isDir()) << depart.toStdString();
            EXPECT_EQ(tape.toStdString(), "");
            EXPECT_TRUE(choisir);
        });
}

// « Enregistrer une copie ailleurs… » into a folder where a link to nothing stands at the data
// file's name (a colleague's, in a folder her group shares): the question names the link and its
// owner; « Non » brings the choices back with nothing made at the link's target; « Oui » writes the
// copy at the name itself, in the folder she chose, never at the target.
TEST_F(SortieSansPerte, CopieAilleursSurUnLienVersRien)
{
    ecritFichierFactice();
    auto f = lance();
    f->show();
    modifieTitrePlanningActif(*f, QStringLiteral("Sauvé sur la clé partagée"));
    ASSERT_TRUE(QDir().rename(dossierDonnees(), FDossier.racine() + QStringLiteral("/donnees_parties")));
    const QString cle = FDossier.racine() + QStringLiteral("/cle");
    const QString siens = FDossier.racine() + QStringLiteral("/siens");
    ASSERT_TRUE(QDir().mkpath(cle) && QDir().mkpath(siens));
    const QString lien = cle + QStringLiteral("/NE_SURTOUT_PAS_EFFACER.hrxdonnees");
    const QString cible = siens + QStringLiteral("/recupere.hrxdonnees");
    ASSERT_TRUE(QFile::link(cible, lien));
    // Without another account, the link stays hers and the rest of the test runs.
    const bool collegue = donneAUnCollegue(lien);
    if (!collegue)
        preparationRefusee("the link given to a colleague");
    f->fermeture().setChoixDossier([cle] { return cle; });
    QStringList questions;
    bool remplacer = false;
    // The exit question answered yes; the names taken as the test says.
    f->setConfirmation([&](const QString &aTexte) {
        if (!aTexte.startsWith(QStringLiteral("Le nom ")))
            return true;
        questions << aTexte;
        return remplacer;
    });
    std::optional<ReponseMessage> information;
    {
        BoitesSuccessives boites(BOITE_ECHEC, {[&](QMessageBox &b) { cliqueBouton(b, COPIE); },
                                               [&](QMessageBox &b) {
                                                   EXPECT_FALSE(QFileInfo::exists(cible)) << "made at the target";
                                                   EXPECT_TRUE(QFileInfo(lien).isSymLink());
                                                   remplacer = true;
                                                   information.emplace(QMessageBox::Ok);
                                                   cliqueBouton(b, COPIE);
                                               }});
        EXPECT_TRUE(f->close());
        EXPECT_EQ(boites.vues(), 2U);
    }
    const QString question =
        QStringLiteral(
            "Le nom «\u00A0NE_SURTOUT_PAS_EFFACER.hrxdonnees\u00A0» existe déjà dans le dossier "
            "«\u00A0%1\u00A0»\u00A0: c'est %2, vers «\u00A0%3\u00A0», qui n'existe pas.\n\nVoulez-vous le remplacer "
            "par vos données\u00A0? Le lien lui-même sera remplacé, jamais ce vers quoi il pointe.")
            .arg(QDir::toNativeSeparators(cle),
                 collegue ? QStringLiteral("un lien symbolique d'un autre compte que le vôtre (%1)")
                                .arg(nomAutreUtilisateur())
                          : QStringLiteral("un de vos liens symboliques"),
                 QDir::toNativeSeparators(cible));
    EXPECT_EQ(questions, (QStringList{question, question}));
    ASSERT_TRUE(information && information->vue());
    EXPECT_TRUE(information->texte().contains(lien)) << information->texte().toStdString();
    f.reset();
    EXPECT_FALSE(QFileInfo::exists(cible)) << "made at the target";
    EXPECT_FALSE(QFileInfo(lien).isSymLink());
    EXPECT_EQ(titrePlanningActifFichier(lien), QStringLiteral("Sauvé sur la clé partagée"));
}

// The data folder under another of its paths (a link to it) is refused as a place for the copy:
// there the copy would replace the file at the data file's place, which no check of the save covers.
TEST_F(SortieSansPerte, CopieAilleursRefuseLeDossierDesDonneesParUnAutreChemin)
{
    ecritFichierFactice();
    const QByteArray avant = lireOctets(fichierDonnees());
    auto f = lance();
    f->show();
    modifieTitrePlanningActif(*f, QStringLiteral("Pas par un raccourci"));
    const QString raccourci = FDossier.racine() + QStringLiteral("/raccourci");
    ASSERT_TRUE(QFile::link(dossierDonnees(), raccourci));
    f->fermeture().setChoixDossier([raccourci] { return raccourci; });
    QStringList questions;
    f->setConfirmation([&](const QString &aTexte) {
        questions << aTexte;
        return true;
    });
    QString erreur;
    {
        LimiteTailleFichier disquePlein(64);
        std::optional<testsupport::ModaleAttendue> boiteErreur;
        BoitesSuccessives boites(BOITE_ECHEC, {[&](QMessageBox &b) {
                                                   boiteErreur.emplace(
                                                       [](QWidget *w) {
                                                           auto *m = qobject_cast<QMessageBox *>(w);
                                                           return m && m->objectName() != BOITE_ECHEC;
                                                       },
                                                       [&](QWidget *w) {
                                                           auto *m = qobject_cast<QMessageBox *>(w);
                                                           erreur = m->text();
                                                           m->accept();
                                                       });
                                                   cliqueBouton(b, COPIE);
                                               },
                                               [&](QMessageBox &b) { cliqueBouton(b, ANNULER); }});
        EXPECT_FALSE(f->close());
        EXPECT_EQ(boites.vues(), 2U);
    }
    EXPECT_EQ(erreur, QStringLiteral("Choisissez un autre dossier que celui de votre fichier de données."));
    EXPECT_TRUE(questions.filter(QStringLiteral("Le nom ")).isEmpty()) << questions.join(u'\n').toStdString();
    EXPECT_EQ(lireOctets(fichierDonnees()), avant);
}

TEST_F(SortieSansPerte, FinDeSessionEtSignalSauventSansQuestion)
{
    ecritFichierFactice();
    auto f = lance();
    f->show();
    modifieTitrePlanningActif(*f, QStringLiteral("Fin de session"));
    EXPECT_TRUE(f->fermeture().sauvegardeFinSession());
    EXPECT_EQ(titrePlanningActifFichier(fichierDonnees()), QStringLiteral("Fin de session"));
    EXPECT_FALSE(f->donnees()->donneesModifiees(true));
    // The signal's close asks nothing, even with the exit confirmation on.
    modifieTitrePlanningActif(*f, QStringLiteral("Signal"));
    f->fermeture().fermetureDemandeeParLeSysteme(SIGTERM);
    EXPECT_FALSE(f->isVisible());
    EXPECT_TRUE(FQuestions.isEmpty());
    EXPECT_EQ(titrePlanningActifFichier(fichierDonnees()), QStringLiteral("Signal"));
}

// The session ends while the data file cannot be saved (a full disk): her work goes into an
// emergency copy among her backups, which her notes name as hers, as every copy she writes, so that
// it stays hers where the owner of a file says nothing (a share that shows one owner).
TEST_F(SortieSansPerte, LaCopieDeSecoursDeLaFinDeSessionEstNotee)
{
    ecritFichierFactice();
    auto f = lance();
    f->show();
    modifieTitrePlanningActif(*f, QStringLiteral("En secours"));
    {
        const DisquePlein disquePlein(fichierDonnees());
        EXPECT_FALSE(f->fermeture().sauvegardeFinSession());
    }
    const QStringList copies = QDir(dossierSauvegardes()).entryList({QStringLiteral("secours_*")}, QDir::Files);
    ASSERT_EQ(copies.size(), 1) << copies.join(u' ').toStdString();
    const QString copie = dossierSauvegardes() + copies.constFirst();
    EXPECT_EQ(titrePlanningActifFichier(copie), QStringLiteral("En secours"));
    struct stat etat
    {};
    ASSERT_EQ(::lstat(QFile::encodeName(copie).constData(), &etat), 0);
    EXPECT_EQ(
        thrx::lisNotesPersonnelles(thrx::TEmplacementsFichiers(dossierDonnees()))
            .jugeCopie(copies.constFirst(), etat,
                       [&](const zk::TEmpreinteOctets &aOctets) { return zk::fichierALesOctets(copie, aOctets); }),
        thrx::TCopieSelonNotes::sienne);
}

// The child's side of the signal test: the real window with modified data, the program's
// signal handling, then the event loop until a signal ends it.
TEST(ArretParSignal, DISABLED_Enfant)
{
    const QString dossier = qEnvironmentVariable("HORAXIS_TEST_ENFANT_SIGNAL");
    ASSERT_FALSE(dossier.isEmpty()) << "lancé par ArretParSignal.SigtermSauveEtLibereLeVerrou";
    auto f = lanceFenetrePrincipale(argumentsProgramme(dossier));
    thrx::TSignauxArret signaux;
    QObject::connect(&signaux, &thrx::TSignauxArret::arretDemande, f.get(),
                     [&f](int aSignal) { f->fermeture().fermetureDemandeeParLeSysteme(aSignal); });
    f->show();
    modifieTitrePlanningActif(*f, QStringLiteral("Sauvé par SIGTERM"));
    std::printf("PRET\n");
    std::fflush(stdout);
    // Ended by the parent's signal; never left running when the parent is gone.
    QTimer::singleShot(2 * ProcessusEnfant::DELAI_MS, [] {
        ADD_FAILURE() << "le signal du parent attendu en vain";
        QApplication::exit(1);
    });
    EXPECT_EQ(QApplication::exec(), 0);
}

TEST(ArretParSignal, SigtermSauveEtLibereLeVerrou)
{
    DossierTemporaire racine;
    const QString dossier = racine.racine() + QStringLiteral("/donnees");
    QDir().mkpath(dossier);
    const QString fichier = dossier + QStringLiteral("/NE_SURTOUT_PAS_EFFACER.hrxdonnees");
    ecrireOctets(fichier, fichierDonneesFacticeLeger());
    for (const int signal : thrx::TSignauxArret::SIGNAUX)
        essaieLigne(std::string("signal ") + ::sigabbrev_np(signal), [&] {
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("HORAXIS_TEST_ENFANT_SIGNAL"), dossier);
            ProcessusEnfant enfant(QStringLiteral("ArretParSignal.DISABLED_Enfant"), env);
            ASSERT_FALSE(enfant.attends(QStringLiteral("PRET")).isEmpty()) << enfant.sortie().toStdString();
            ASSERT_TRUE(enfant.signale(signal));
            ASSERT_TRUE(enfant.attendsFin());
            EXPECT_EQ(enfant.processus().exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(enfant.processus().exitCode(), 0) << enfant.sortie().toStdString();
            EXPECT_EQ(titrePlanningActifFichier(fichier), QStringLiteral("Sauvé par SIGTERM"));
            zk::TVerrouFichier verrou(dossier + QStringLiteral("/NE_SURTOUT_PAS_EFFACER.lock"));
            EXPECT_TRUE(verrou.estAcquis()) << "the lock is free";
            ecrireOctets(fichier, fichierDonneesFacticeLeger());
        });
}

TEST_F(SortieSansPerte, DossierNonInscriptibleDemarreEnConsultation)
{
    ecritFichierFactice();
    const QByteArray avant = lireOctets(fichierDonnees());
    EXPECT_EQ(thrx::raisonDossierNonInscriptible(dossierDonnees()), QString());
    EXPECT_EQ(thrx::raisonDossierNonInscriptible(dossierDonnees() + QStringLiteral("/absent")),
              QStringLiteral("le fichier ou le dossier n'existe pas"));
    {
        DossierImmuable immuable(dossierDonnees());
        if (immuable.pose())
            EXPECT_EQ(thrx::raisonDossierNonInscriptible(dossierDonnees()),
                      QStringLiteral("vous n'avez pas l'autorisation d'y accéder"));
        else
            ligneSautee("an immutable data folder", DossierImmuable::RAISON_IMPOSSIBLE);
    }
    // A disk that takes no byte more (tests may run as root, whom rights do not stop).
    std::unique_ptr<thrx::TDemarrage> demarrage;
    {
        LimiteTailleFichier plein(0);
        QString erreur;
        demarrage =
            thrx::prepareDemarrage(argumentsProgramme(dossierDonnees()), thrx::TInitialisationLibrairie::sans, erreur);
    }
    ASSERT_NE(demarrage, nullptr);
    EXPECT_EQ(demarrage->FRaisonDossierNonInscriptible,
              QStringLiteral("le fichier dépasse la taille maximale autorisée"));
    auto f = std::make_unique<TFormPrincipale>(std::move(demarrage));
    EXPECT_TRUE(f->visionneuse());
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Horaxis [Mode consultation des données]"));
    EXPECT_EQ(f->fermeture().threadSauvegardeAutomatique(), nullptr);
    QString texte;
    {
        DialogueAttendu avertissement(QStringLiteral("boiteDossierNonInscriptible"), [&](QWidget *w) {
            auto *b = qobject_cast<QMessageBox *>(w);
            texte = b->informativeText();
            b->accept();
        });
        f->demarrage().afficheAvertissementDossierNonInscriptible();
        EXPECT_TRUE(avertissement.vue());
    }
    EXPECT_TRUE(texte.contains(QDir::toNativeSeparators(dossierDonnees())));
    EXPECT_TRUE(texte.contains(QStringLiteral("le fichier dépasse la taille maximale autorisée")));
    EXPECT_TRUE(texte.contains(QStringLiteral("mode consultation des données")));
    f->close();
    f.reset();
    EXPECT_EQ(lireOctets(fichierDonnees()), avant);
}

TEST_F(SortieSansPerte, SauvegardeAutomatiquePlusRecenteProposee)
{
    // A run killed after its autosave: the newest backup holds work the data file lacks. The
    // runs here leave no record of their own (an older program's files): the dates decide.
    const QString suivi = thrx::renvoieNomFichierSession(thrx::TEmplacementsFichiers(dossierDonnees()));
    ecritFichierFactice();
    const QByteArray ancien = lireOctets(fichierDonnees());
    const QDateTime maintenant = QDateTime::currentDateTime();
    fixeDate(fichierDonnees(), maintenant.addSecs(-10 * 60));
    QDir().mkpath(dossierSauvegardes());
    const QString sauvegarde =
        dossierSauvegardes() + thrx::renvoieNomFichierBackup(maintenant.addSecs(-3 * 60).addMSecs(-500));
    {
        thrx::TEtapesLectureDonnees etapes;
        thrx::TDonneesProgramme d(ancien, fichierDonnees(), DEMARRAGE, etapes, thrx::TActionDemarrage::sans,
                                  thrx::TActionChargementDonnees::sans);
        d.anneeScolaire()->renvoiePlanningHebdomadaireActif()->setIntitule(QStringLiteral("Travail de l'autosave"));
        d.sauve(sauvegarde, thrx::DECALAGE_FICHIER_DONNEES, thrx::TActionQuitterProgramme::sans,
                thrx::TActionSauverDonnees::avec, thrx::TFichierBinaireActions::sans, thrx::DECALAGE_FICHIER_ACTIONS,
                thrx::TEmplacementsFichiers(dossierDonnees()));
    }
    fixeDate(sauvegarde, maintenant.addSecs(-3 * 60));
    const QByteArray octetsSauvegarde = lireOctets(sauvegarde);
    const auto demarreEtRepond = [&](QMessageBox::StandardButton aReponse, QString &aTexte, QString &aApercu) {
        DialogueAttendu offre(QStringLiteral("boiteSauvegardeAutomatiqueRecente"), [&](QWidget *w) {
            auto *b = qobject_cast<QMessageBox *>(w);
            aTexte = b->text();
            aApercu = b->informativeText();
            if (aReponse == QMessageBox::No)
                enregistre(*b, QStringLiteral("sauvegarde_automatique_plus_recente.png"));
            b->button(aReponse)->click();
        });
        QFile::remove(suivi);
        auto f = lance();
        EXPECT_TRUE(offre.vue());
        return f;
    };

    // « Non »: nothing changes.
    QString texte;
    QString apercu;
    auto f = demarreEtRepond(QMessageBox::No, texte, apercu);
    EXPECT_TRUE(texte.startsWith(QStringLiteral("Une sauvegarde automatique plus récente que votre fichier de données "
                                                "existe (il y a ")));
    EXPECT_TRUE(texte.endsWith(QStringLiteral(" minutes). Voulez-vous la restaurer\u00A0?")));
    EXPECT_TRUE(texte.contains(QStringLiteral("il y a 3 minutes")) ||
                texte.contains(QStringLiteral("il y a 4 minutes")))
        << texte.toStdString();
    EXPECT_TRUE(apercu.contains(QStringLiteral("Fichier de données")));
    EXPECT_TRUE(apercu.contains(QStringLiteral("Sauvegarde automatique")));
    EXPECT_EQ(f->donnees()->anneeScolaire()->renvoiePlanningHebdomadaireActif()->intitule(),
              titrePlanningActifFichier(fichierDonnees()));
    f->close();
    f.reset();
    EXPECT_EQ(lireOctets(fichierDonnees()), ancien);
    EXPECT_EQ(lireOctets(sauvegarde), octetsSauvegarde);

    // The « Non » holds for that backup: the next start asks nothing.
    {
        DialogueAttendu offre(QStringLiteral("boiteSauvegardeAutomatiqueRecente"), [](QWidget *w) { w->close(); });
        QFile::remove(suivi);
        auto g = lance();
        EXPECT_FALSE(offre.vue());
        g->close();
    }
    // Written again since (a later pass): offered again.
    fixeDate(sauvegarde, maintenant.addSecs(-2 * 60));

    // « Oui »: the backup becomes the data file, the old file kept among the backups.
    f = demarreEtRepond(QMessageBox::Yes, texte, apercu);
    EXPECT_EQ(f->donnees()->anneeScolaire()->renvoiePlanningHebdomadaireActif()->intitule(),
              QStringLiteral("Travail de l'autosave"));
    EXPECT_EQ(lireOctets(fichierDonnees()), octetsSauvegarde);
    EXPECT_EQ(lireOctets(dossierSauvegardes() + thrx::renvoieNomFichierBackup(maintenant.addSecs(-10 * 60))), ancien);
    f->close();
    f.reset();
    // Nothing newer any more: the next start asks nothing.
    DialogueAttendu offre(QStringLiteral("boiteSauvegardeAutomatiqueRecente"), [](QWidget *w) { w->close(); });
    QFile::remove(suivi);
    auto suivant = lance();
    EXPECT_FALSE(offre.vue());
}

TEST_F(SortieSansPerte, RestaurerDepuisLePanneauGardeLeFichierEndommage)
{
    QByteArray abime = fichierDonneesFacticeLeger();
    abime.truncate(abime.size() / 2);
    ecritFichierFactice(abime);
    const QDateTime dateAbime = QDateTime::currentDateTime().addSecs(-3600);
    fixeDate(fichierDonnees(), dateAbime);
    QDir().mkpath(dossierSauvegardes());
    const QString bonne = dossierSauvegardes() + thrx::renvoieNomFichierBackup(dateAbime.addDays(-1));
    ecrireOctets(bonne, fichierDonneesFacticeLeger());
    fixeDate(bonne, dateAbime.addDays(-1));
    auto f = lance();
    f->show();
    ASSERT_NE(f->panneauErreurDemarrage(), nullptr);
    QString question;
    {
        DialogueAttendu ecran(QStringLiteral("Ecran04RestaurerFichierDonnees"), [&](QWidget *w) {
            auto *grille = w->findChild<QTableWidget *>(QStringLiteral("grille"));
            ASSERT_NE(grille, nullptr);
            grille->setCurrentCell(0, 1);
            auto *bouton = w->findChild<QPushButton *>(QStringLiteral("idbtn"));
            ASSERT_NE(bouton, nullptr);
            bouton->click();
        });
        // On a small screen the dialog is scaled first, with a notice the user acknowledges.
        const auto estAvisRetaille = [](QWidget *w) {
            auto *boite = qobject_cast<QMessageBox *>(w);
            return boite && boite->text() == QString::fromUtf8(zk::MESSAGE_RETAILLE);
        };
        ModaleAttendue avis(estAvisRetaille, [](QWidget *w) { qobject_cast<QMessageBox *>(w)->accept(); });
        ModaleAttendue oui(
            [&](QWidget *w) { return qobject_cast<QMessageBox *>(w) && !estAvisRetaille(w); },
            [&](QWidget *w) {
                auto *boite = qobject_cast<QMessageBox *>(w);
                question = boite->text();
                ASSERT_NE(boite->button(QMessageBox::Yes), nullptr);
                boite->button(QMessageBox::Yes)->click();
            });
        ASSERT_TRUE(cliqueLien(*f->panneauErreurDemarrage(), QStringLiteral("hrx:RestaurerFichierDeDonnees")));
        EXPECT_TRUE(ecran.vue());
        EXPECT_TRUE(oui.vue());
    }
    const QString garde = dossierSauvegardes() + thrx::renvoieNomFichierEndommage(dateAbime);
    EXPECT_TRUE(question.contains(QDir::toNativeSeparators(garde))) << question.toStdString();
    EXPECT_EQ(lireOctets(garde), abime);
    EXPECT_EQ(lireOctets(fichierDonnees()), fichierDonneesFacticeLeger());
    EXPECT_FALSE(thrx::listeFichiersBackup(dossierSauvegardes()).contains(QFileInfo(garde).fileName()));
}

// The menu's restore knows the session: its confirmation says that the changes not saved yet
// will be lost, and only when there are some (a restart drops them; the kept copy is the file).
TEST_F(SortieSansPerte, RestaurerPrevientDesModificationsNonEnregistrees)
{
    ecritFichierFactice();
    const QDateTime hier = QDateTime::currentDateTime().addDays(-1);
    QDir().mkpath(dossierSauvegardes());
    const QString sauvegarde = dossierSauvegardes() + thrx::renvoieNomFichierBackup(hier);
    ecrireOctets(sauvegarde, fichierDonneesFacticeLeger());
    fixeDate(sauvegarde, hier);
    auto f = lance();
    f->show();
    const auto question = [&f] {
        QString texte;
        DialogueAttendu ecran(QStringLiteral("Ecran04RestaurerFichierDonnees"), [](QWidget *w) {
            w->findChild<QTableWidget *>(QStringLiteral("grille"))->setCurrentCell(0, 1);
            w->findChild<QPushButton *>(QStringLiteral("idbtn"))->click();
        });
        const auto estAvisRetaille = [](QWidget *w) {
            auto *boite = qobject_cast<QMessageBox *>(w);
            return boite && boite->text() == QString::fromUtf8(zk::MESSAGE_RETAILLE);
        };
        ModaleAttendue avis(estAvisRetaille, [](QWidget *w) { qobject_cast<QMessageBox *>(w)->accept(); });
        ModaleAttendue non([&](QWidget *w) { return qobject_cast<QMessageBox *>(w) && !estAvisRetaille(w); },
                           [&](QWidget *w) {
                               auto *boite = qobject_cast<QMessageBox *>(w);
                               texte = boite->text();
                               if (QAbstractButton *b = boite->button(QMessageBox::No))
                                   b->click();
                               else
                                   boite->accept();
                           });
        f->menus().ouvreRestaurationFichierDonnees();
        EXPECT_TRUE(ecran.vue());
        EXPECT_TRUE(non.vue());
        return texte;
    };
    const QString perte = QStringLiteral("Les modifications faites depuis le dernier enregistrement seront perdues.");
    ASSERT_FALSE(f->donnees()->donneesModifiees(true));
    const QString sans = question();
    EXPECT_TRUE(sans.startsWith(QStringLiteral("Voulez-vous vraiment remplacer"))) << sans.toStdString();
    EXPECT_FALSE(sans.contains(perte)) << sans.toStdString();

    thrx::TPlanningHebdomadaire *planning = f->donnees()->anneeScolaire()->renvoiePlanningHebdomadaireActif();
    const QString ancien = planning->intitule();
    planning->setIntitule(QStringLiteral("Renommé"));
    f->donnees()->actionsCollector().actionModifierNomPlanningHebdomadaire(*planning, ancien);
    ASSERT_TRUE(f->donnees()->donneesModifiees(true));
    const QString avec = question();
    EXPECT_EQ(avec, sans + QLatin1Char(' ') + perte);
    // Refused both times: the session goes on, nothing replaced.
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(planning->intitule(), QStringLiteral("Renommé"));
}

namespace {

// The fixture file with its format text replaced (same length).
QByteArray avecFormat(const QString &aFormat)
{
    const auto enregistrement = [](const QString &aTexte) {
        QByteArray octets;
        zk::TWriteFlowImpl flux(octets, thrx::DECALAGE_FICHIER_DONNEES);
        flux.WriteString(aTexte);
        flux.valider();
        return octets.mid(3);
    };
    QByteArray octets = fichierDonneesFacticeLeger();
    const QByteArray ancien = enregistrement(thrx::DERNIER_FORMAT_FICHIER_DE_DONNEES);
    const qsizetype i = octets.indexOf(ancien);
    EXPECT_GT(i, 0);
    return octets.replace(i, ancien.size(), enregistrement(aFormat));
}

} // namespace

TEST_F(SortieSansPerte, FormatPlusRecentNiEcraseNiProposeALEffacement)
{
    const QByteArray octets = avecFormat(QStringLiteral("1.8"));
    ecritFichierFactice(octets);
    {
        auto f = lance();
        f->resize(1366, 768);
        f->show();
        EXPECT_EQ(f->donnees(), nullptr);
        ASSERT_NE(f->panneauErreurDemarrage(), nullptr);
        const QString texte = f->panneauErreurDemarrage()->toPlainText();
        EXPECT_TRUE(texte.contains(QStringLiteral("« 1.8 »"))) << texte.toStdString();
        EXPECT_TRUE(liens(*f->panneauErreurDemarrage()).isEmpty());
        for (const char *nom : {"menuItemEffacerleFichierDeDonnees", "menuItemRestaurerUnFichierDeDonneesSauvegarde",
                                "menuItemRecupererFichierDeDonnees"})
            EXPECT_FALSE(f->action(QString::fromLatin1(nom))->isVisible()) << nom;
        enregistre(*f, QStringLiteral("fenetre_format_plus_recent.png"));
        // Whatever path asks, nothing is erased or replaced.
        f->callbackEffacementFichierDonnees();
        f->menus().effacerFichierDeDonnees();
        f->menus().ouvreRestaurationFichierDonnees();
        EXPECT_TRUE(FQuestions.isEmpty());
        f->close();
    }
    EXPECT_EQ(lireOctets(fichierDonnees()), octets);
    EXPECT_TRUE(QDir(dossierSauvegardes()).entryList(QDir::Files).isEmpty());
}

TEST_F(SortieSansPerte, SauvegardeAutomatiqueEnEchecResteVisible)
{
    ecritFichierFactice();
    auto f = lance();
    f->show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return f->fermeture().threadSauvegardeAutomatique() != nullptr; }, 120000));
    thrx::TSauvegardeAutomatique *autosave = f->fermeture().threadSauvegardeAutomatique();
    ASSERT_NE(autosave, nullptr);
    int echecs = 0;
    int reussites = 0;
    QObject::connect(autosave, &thrx::TSauvegardeAutomatique::erreurSauvegarde, f.get(), [&] { ++echecs; });
    QObject::connect(autosave, &thrx::TSauvegardeAutomatique::sauvegardeEffectuee, f.get(), [&] { ++reussites; });
    QLabel *panneau = f->panneauSauvegardeAutomatique();
    EXPECT_FALSE(panneau->isVisible());
    std::optional<LimiteTailleFichier> disquePlein;
    disquePlein.emplace(64);
    QString message;
    {
        // One box for the whole streak.
        ReponseMessage ok(QMessageBox::Ok);
        modifieTitrePlanningActif(*f, QStringLiteral("Autosave"));
        autosave->fixePeriodeEnMillisecondes(20);
        EXPECT_TRUE(QTest::qWaitFor([&] { return echecs >= 3; }, 120000));
        EXPECT_TRUE(ok.vue());
        message = ok.texte();
    }
    EXPECT_TRUE(message.startsWith(QStringLiteral("La sauvegarde automatique a échoué\u00A0: "))) << message.toStdString();
    EXPECT_TRUE(panneau->isVisible());
    EXPECT_FALSE(panneau->toolTip().isEmpty());
    // Kept in memory: no file can be written now.
    const QPixmap capture = f->grab();
    {
        ReponseMessage autre(QMessageBox::Ok);
        const int deja = echecs;
        EXPECT_TRUE(QTest::qWaitFor([&] { return echecs >= deja + 2; }, 120000));
        EXPECT_FALSE(autre.vue());
    }
    disquePlein.reset();
    EXPECT_TRUE(capture.save(dossierCaptures() + QStringLiteral("/fenetre_sauvegarde_automatique_en_echec.png")));
    EXPECT_TRUE(QTest::qWaitFor([&] { return reussites > 0; }, 120000));
    QApplication::processEvents();
    EXPECT_FALSE(panneau->isVisible());
}

namespace {

const QString BOITE_FICHIER_CHANGE = QStringLiteral("boiteFichierDonneesChange");
const QString OUVRIR_PRESENT = QStringLiteral("Ouvrir le fichier présent");
const QString AILLEURS = QStringLiteral("Enregistrer vos données ailleurs…");
const QString REMPLACER_PRESENT = QStringLiteral("Remplacer le fichier présent");

// The message of « Enregistrer » once the file is written, answered.
class MessageDonneesSauvees : public ModaleAttendue
{
public:
    MessageDonneesSauvees()
        : ModaleAttendue(
              [](QWidget *w) {
                  auto *boite = qobject_cast<QMessageBox *>(w);
                  return boite && boite->text().startsWith(QStringLiteral("Vos données ont été sauvées"));
              },
              [](QWidget *w) { qobject_cast<QMessageBox *>(w)->accept(); },
              "le message « Vos données ont été sauvées »")
    {
    }
};

// The files of aDossier whose active planning is aTitre.
QStringList fichiersIntitules(const QString &aDossier, const QString &aTitre)
{
    QStringList trouves;
    for (const QString &nom : QDir(aDossier).entryList(QDir::Files))
        if (titrePlanningActifFichier(QDir(aDossier).filePath(nom)) == aTitre)
            trouves << QDir(aDossier).filePath(nom);
    return trouves;
}

} // namespace

// Her data file replaced by a rename during her session (a sync client, a restore, another
// computer): no save path writes over it. Her work goes into a copy of hers in the backups, one
// box names both files and when the data file changed, and only « Remplacer » replaces it, once
// it is copied into her backups. A data file nobody touched is saved as ever, with no box.
TEST_F(SortieSansPerte, FichierRemplacePendantLaSeanceNEstJamaisCouvert)
{
    const QString travail = QStringLiteral("Travail de la séance");
    const QString ailleurs = QStringLiteral("Année d'un autre ordinateur");
    const QByteArray autre = anneeIntitulee(ailleurs, fichierDonneesFacticeLeger());
    const QString cle = FDossier.racine() + QStringLiteral("/cle");
    enum class Chemin { enregistrer, quitter, signal, sauvegardeAutomatique };
    struct Cas
    {
        const char *nom;
        Chemin chemin;
        QString reponse; // empty: no box expected
        bool remplace;   // the data file then holds her work
        // After a signal, her answer to the next start's offer.
        QMessageBox::StandardButton offre = QMessageBox::Yes;
    };
    const Cas cas[] = {
        {"« Enregistrer », Annuler", Chemin::enregistrer, ANNULER, false},
        {"« Enregistrer », ouvrir le fichier présent", Chemin::enregistrer, OUVRIR_PRESENT, false},
        {"« Enregistrer », ailleurs", Chemin::enregistrer, AILLEURS, false},
        {"« Enregistrer », remplacer", Chemin::enregistrer, REMPLACER_PRESENT, true},
        {"quitter, Annuler", Chemin::quitter, ANNULER, false},
        {"quitter, ouvrir le fichier présent", Chemin::quitter, OUVRIR_PRESENT, false},
        {"quitter, ailleurs", Chemin::quitter, AILLEURS, false},
        {"quitter, remplacer", Chemin::quitter, REMPLACER_PRESENT, true},
        {"un signal, puis Oui", Chemin::signal, QString(), false},
        {"un signal, puis Non", Chemin::signal, QString(), false, QMessageBox::No},
        {"la sauvegarde automatique", Chemin::sauvegardeAutomatique, QString(), false},
    };
    for (const Cas &c : cas)
        essaieLigne(c.nom, [&] {
            ASSERT_NO_FATAL_FAILURE(repartDeZero(cle));
            QStringList redemarrage;
            auto f = lanceAvecCle(cle, redemarrage);
            modifieTitrePlanningActif(*f, travail);
            ASSERT_NO_FATAL_FAILURE(remplaceParRenommage(fichierDonnees(), autre));
            const QString quand =
                QFileInfo(fichierDonnees()).lastModified().toString(QStringLiteral("dd/MM/yyyy 'à' hh:mm:ss"));
            QString texte;
            std::optional<ReponseMessage> information;
            std::optional<MessageDonneesSauvees> sauvees;
            if (c.chemin == Chemin::enregistrer && c.remplace)
                sauvees.emplace();
            // « Remplacer » names where the other year stays.
            QString garde;
            std::optional<DialogueAttendu> gardee;
            if (c.remplace)
                gardee.emplace(QStringLiteral("boiteFichierPresentGarde"), [&garde](QWidget *w) {
                    auto *b = qobject_cast<QMessageBox *>(w);
                    garde = b->text();
                    b->accept();
                });
            BoitesSuccessives boites(BOITE_FICHIER_CHANGE, {[&](QMessageBox &b) {
                                         texte = b.informativeText();
                                         if (c.chemin == Chemin::enregistrer && c.reponse == ANNULER)
                                             enregistre(b, QStringLiteral("fichier_donnees_change.png"));
                                         if (c.reponse == AILLEURS)
                                             information.emplace(QMessageBox::Ok);
                                         cliqueBouton(b, c.reponse);
                                     }});
            switch (c.chemin) {
            case Chemin::enregistrer:
                f->menus().sauverLesDonnees();
                break;
            case Chemin::quitter:
                EXPECT_EQ(f->close(), c.reponse != ANNULER);
                break;
            case Chemin::signal:
                f->fermeture().fermetureDemandeeParLeSysteme(SIGTERM);
                EXPECT_FALSE(f->isVisible());
                EXPECT_EQ(f->fermeture().codeSortie(), thrx::CODE_SORTIE_DONNEES_NON_ENREGISTREES);
                break;
            case Chemin::sauvegardeAutomatique: {
                ASSERT_TRUE(
                    QTest::qWaitFor([&] { return f->fermeture().threadSauvegardeAutomatique() != nullptr; }, 60000));
                bool faite = false;
                QObject::connect(f->fermeture().threadSauvegardeAutomatique(),
                                 &thrx::TSauvegardeAutomatique::sauvegardeEffectuee, f.get(), [&] { faite = true; });
                f->fermeture().threadSauvegardeAutomatique()->fixePeriodeEnMillisecondes(20);
                ASSERT_TRUE(QTest::qWaitFor([&] { return faite; }, 60000)) << "an autosave pass, waited for 60 s";
                break;
            }
            }
            EXPECT_EQ(boites.vues(), c.reponse.isEmpty() ? 0U : 1U);
            if (sauvees)
                EXPECT_TRUE(sauvees->vue());
            // Her work is in a copy of hers in the backups, whatever the path.
            const QStringList siens = fichiersIntitules(dossierSauvegardes(), travail);
            ASSERT_FALSE(siens.isEmpty()) << "her work in her backups";
            if (!c.reponse.isEmpty()) {
                texte.replace(QChar(0x00A0), QLatin1Char(' '));
                EXPECT_TRUE(
                    texte.contains(QStringLiteral("Votre fichier de données « %1 » a été modifié ou remplacé par "
                                                  "un autre programme")
                                       .arg(fichierDonnees())))
                    << texte.toStdString();
                // When the file there was written, and that it was after the session opened.
                EXPECT_TRUE(texte.contains(QStringLiteral("Le fichier présent a été écrit le %1, depuis l'ouverture de "
                                                          "cette séance.")
                                               .arg(quand)))
                    << texte.toStdString();
                EXPECT_TRUE(texte.contains(QStringLiteral("enregistrées dans la copie « %1 »").arg(siens.front())))
                    << texte.toStdString();
            }
            if (c.remplace) {
                EXPECT_EQ(titrePlanningActifFichier(fichierDonnees()), travail);
                // The file it replaced is in her backups, kept apart from their rotation, and named.
                const QStringList gardes = fichiersIntitules(dossierSauvegardes(), ailleurs);
                ASSERT_EQ(gardes.size(), 1);
                EXPECT_TRUE(thrx::estNomFichierRemplace(QFileInfo(gardes.front()).fileName()))
                    << gardes.front().toStdString();
                EXPECT_TRUE(garde.contains(gardes.front())) << garde.toStdString();
            } else {
                EXPECT_EQ(lireOctets(fichierDonnees()), autre) << "the other file's bytes kept";
            }
            if (c.reponse == OUVRIR_PRESENT)
                EXPECT_EQ(redemarrage, argumentsProgramme(dossierDonnees()));
            else
                EXPECT_TRUE(redemarrage.isEmpty());
            if (c.reponse == AILLEURS) {
                EXPECT_EQ(titrePlanningActifFichier(cle + QStringLiteral("/NE_SURTOUT_PAS_EFFACER.hrxdonnees")),
                          travail);
                EXPECT_TRUE(information && information->vue());
            }
            // The window goes without another word.
            f->fermeture().redemarreApresRemplacement();
            if (c.chemin != Chemin::signal)
                return;
            // Killed by the system without a box: the next start offers her copy and says that the
            // data file holds another year now; its « Oui » keeps the other file among her backups,
            // its « Non » says that the data file opens with that other year.
            f.reset();
            QString offre;
            DialogueAttendu boite(QStringLiteral("boiteSauvegardeAutomatiqueRecente"), [&](QWidget *w) {
                auto *b = qobject_cast<QMessageBox *>(w);
                offre = b->text();
                b->button(c.offre)->click();
            });
            QString perte;
            std::optional<DialogueAttendu> avis;
            if (c.offre == QMessageBox::No)
                avis.emplace(QStringLiteral("boiteTravailRefuse"), [&perte](QWidget *w) {
                    auto *b = qobject_cast<QMessageBox *>(w);
                    perte = b->text();
                    b->accept();
                });
            auto suivant = lance();
            EXPECT_TRUE(boite.vue());
            offre.replace(QChar(0x00A0), QLatin1Char(' '));
            EXPECT_TRUE(offre.startsWith(QStringLiteral("Une copie de secours de vos données a été écrite après le "
                                                        "dernier enregistrement de votre fichier de données")))
                << offre.toStdString();
            EXPECT_TRUE(offre.contains(QStringLiteral("Votre fichier de données contient maintenant une autre année "
                                                      "que celle de cette séance")))
                << offre.toStdString();
            if (c.offre == QMessageBox::Yes) {
                EXPECT_EQ(titrePlanningActifFichier(fichierDonnees()), travail);
                // Kept until she removes it: among them, one of the kind no rotation counts.
                const QStringList gardes = fichiersIntitules(dossierSauvegardes(), ailleurs);
                EXPECT_TRUE(std::any_of(gardes.cbegin(), gardes.cend(), [](const QString &g) {
                    return thrx::estNomFichierRemplace(QFileInfo(g).fileName());
                })) << gardes.join(QLatin1Char(' ')).toStdString();
            } else {
                EXPECT_EQ(lireOctets(fichierDonnees()), autre);
                ASSERT_TRUE(avis && avis->vue());
                perte.replace(QChar(0x00A0), QLatin1Char(' '));
                EXPECT_TRUE(perte.contains(QStringLiteral("Votre fichier de données s'ouvre tel qu'il est maintenant, "
                                                          "avec une autre année que celle de cette séance")))
                    << perte.toStdString();
                EXPECT_FALSE(perte.contains(QStringLiteral("tel qu'il a été enregistré à ce moment-là")))
                    << perte.toStdString();
            }
            suivant->close();
        });
}

// The same save with the data file as the session read it: no box, the file written.
TEST_F(SortieSansPerte, FichierInchangeSauveSansQuestion)
{
    ecritFichierFactice();
    auto f = lance();
    f->show();
    modifieTitrePlanningActif(*f, QStringLiteral("Sauvé comme toujours"));
    BoitesSuccessives boites(BOITE_FICHIER_CHANGE, {[](QMessageBox &b) { b.reject(); }});
    MessageDonneesSauvees sauvees;
    f->menus().sauverLesDonnees();
    EXPECT_TRUE(sauvees.vue());
    EXPECT_EQ(titrePlanningActifFichier(fichierDonnees()), QStringLiteral("Sauvé comme toujours"));
    modifieTitrePlanningActif(*f, QStringLiteral("Puis en quittant"));
    EXPECT_TRUE(f->close());
    EXPECT_EQ(boites.vues(), 0U);
    EXPECT_EQ(titrePlanningActifFichier(fichierDonnees()), QStringLiteral("Puis en quittant"));
}

// The file that « Remplacer » keeps stays until she removes it: with her hundred backups and, at the
// data file's place, a file written weeks ago (an older copy put back), neither the next start's
// backup nor an autosave pass removes it.
TEST_F(SortieSansPerte, RemplacerGardeLAutreAnneeMalgreLaRotation)
{
    ecritFichierFactice();
    ASSERT_TRUE(QDir().mkpath(dossierSauvegardes()));
    // Of the last hours: what they hold does not count for the rotation.
    const QDateTime maintenant = QDateTime::currentDateTime();
    const auto sienne = [&](int i) {
        return dossierSauvegardes() + thrx::renvoieNomFichierBackup(maintenant.addSecs(-600 * i));
    };
    for (int i = 1; i <= thrx::NOMBRE_MAXIMUM_FICHIERS_SAUVEGARDE; ++i)
        ecrireOctets(sienne(i), "une sauvegarde");
    const QByteArray autre = anneeIntitulee(QStringLiteral("Remise en place"), fichierDonneesFacticeLeger());
    {
        auto f = lance();
        f->show();
        modifieTitrePlanningActif(*f, QStringLiteral("Son travail"));
        ASSERT_NO_FATAL_FAILURE(remplaceParRenommage(fichierDonnees(), autre));
        fixeDate(fichierDonnees(), maintenant.addDays(-30));
        QString texte;
        BoitesSuccessives boites(BOITE_FICHIER_CHANGE, {[&texte](QMessageBox &b) {
                                     texte = b.informativeText();
                                     cliqueBouton(b, REMPLACER_PRESENT);
                                 }});
        DialogueAttendu gardee(QStringLiteral("boiteFichierPresentGarde"), [](QWidget *w) {
            enregistre(*w, QStringLiteral("fichier_present_garde.png"));
            qobject_cast<QMessageBox *>(w)->accept();
        });
        MessageDonneesSauvees sauvees;
        f->menus().sauverLesDonnees();
        ASSERT_EQ(boites.vues(), 1U);
        // Its words: written before this session opened, not « depuis ».
        EXPECT_TRUE(
            texte.contains(QStringLiteral("Le fichier présent a été écrit le %1, avant l'ouverture de cette séance.")
                               .arg(maintenant.addDays(-30).toString(QStringLiteral("dd/MM/yyyy 'à' hh:mm:ss")))))
            << texte.toStdString();
        EXPECT_TRUE(gardee.vue());
        EXPECT_TRUE(sauvees.vue());
        EXPECT_TRUE(f->close());
    }
    // The next start backs the data file up, then an autosave pass: each rotates her backups.
    auto f = lance();
    f->show();
    modifieTitrePlanningActif(*f, QStringLiteral("Le lendemain"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return f->fermeture().threadSauvegardeAutomatique() != nullptr; }, 60000))
        << "the autosave, waited for 60 s";
    bool faite = false;
    QObject::connect(f->fermeture().threadSauvegardeAutomatique(), &thrx::TSauvegardeAutomatique::sauvegardeEffectuee,
                     f.get(), [&] { faite = true; });
    f->fermeture().threadSauvegardeAutomatique()->fixePeriodeEnMillisecondes(20);
    ASSERT_TRUE(QTest::qWaitFor([&] { return faite; }, 60000)) << "an autosave pass, waited for 60 s";
    f->fermeture().tuerThreadSauvegardeAutomatique();
    EXPECT_FALSE(QFileInfo::exists(sienne(thrx::NOMBRE_MAXIMUM_FICHIERS_SAUVEGARDE))) << "the rotation ran";
    const QStringList gardes = fichiersIntitules(dossierSauvegardes(), QStringLiteral("Remise en place"));
    ASSERT_EQ(gardes.size(), 1) << "the other year's bytes in a file of hers";
    EXPECT_EQ(lireOctets(gardes.front()), autre);
    EXPECT_EQ(QFileInfo(gardes.front()).ownerId(), ::geteuid());
    f->fermeture().redemarreApresRemplacement();
}

// Her own bytes at the data file's place are her year, whatever their inode or dates say: a sync
// client's identical copy renamed over it, or a bare touch, before or after a save of the session.
// « Enregistrer » and the quit then save with no box.
TEST_F(SortieSansPerte, SesPropresOctetsSansBoite)
{
    enum class Geste { copieRenommee, toucher };
    struct Cas
    {
        const char *nom;
        Geste geste;
        bool apresEnregistrement;
    };
    const Cas cas[] = {
        {"copie identique renommée, sur le fichier lu", Geste::copieRenommee, false},
        {"copie identique renommée, sur le fichier écrit", Geste::copieRenommee, true},
        {"touché, sur le fichier lu", Geste::toucher, false},
        {"touché, sur le fichier écrit", Geste::toucher, true},
    };
    for (const Cas &c : cas)
        essaieLigne(c.nom, [&] {
            QDir(dossierDonnees()).removeRecursively();
            ecritFichierFactice();
            auto f = lance();
            f->show();
            BoitesSuccessives boites(BOITE_FICHIER_CHANGE, {[](QMessageBox &b) { cliqueBouton(b, ANNULER); }});
            if (c.apresEnregistrement) {
                modifieTitrePlanningActif(*f, QStringLiteral("Premier enregistrement"));
                MessageDonneesSauvees sauvees;
                f->menus().sauverLesDonnees();
                ASSERT_TRUE(sauvees.vue());
            }
            const auto geste = [&] {
                if (c.geste == Geste::copieRenommee)
                    remplaceParRenommage(fichierDonnees(), lireOctets(fichierDonnees()));
                else
                    fixeDate(fichierDonnees(), QDateTime::currentDateTime().addSecs(90));
            };
            ASSERT_NO_FATAL_FAILURE(geste());
            modifieTitrePlanningActif(*f, QStringLiteral("Sa modification"));
            MessageDonneesSauvees sauvees;
            f->menus().sauverLesDonnees();
            EXPECT_TRUE(sauvees.vue());
            EXPECT_EQ(titrePlanningActifFichier(fichierDonnees()), QStringLiteral("Sa modification"));
            ASSERT_NO_FATAL_FAILURE(geste());
            modifieTitrePlanningActif(*f, QStringLiteral("En quittant"));
            EXPECT_TRUE(f->close());
            EXPECT_EQ(boites.vues(), 0U);
            EXPECT_EQ(titrePlanningActifFichier(fichierDonnees()), QStringLiteral("En quittant"));
            EXPECT_TRUE(QDir(dossierSauvegardes()).entryList({QStringLiteral("secours_*")}, QDir::Files).isEmpty());
        });
}

// Each box writes her work into a copy first: one per session, each replacing the one before, as
// the box says, the newest always kept and named; an earlier session's copy stays, and the copy
// that the session's end leaves is the one the next start offers.
TEST_F(SortieSansPerte, AnnulerRepeteNeGardeQueLaDerniereCopie)
{
    ecritFichierFactice();
    ASSERT_TRUE(QDir().mkpath(dossierSauvegardes()));
    const QString anterieure =
        dossierSauvegardes() + thrx::renvoieNomFichierSecours(QDateTime::currentDateTime().addDays(-2));
    ecrireOctets(anterieure, anneeIntitulee(QStringLiteral("Une séance d'avant"), fichierDonneesFacticeLeger()));
    auto f = lance();
    f->show();
    ASSERT_NO_FATAL_FAILURE(remplaceParRenommage(fichierDonnees(), anneeIntitulee(QStringLiteral("Autre année"), fichierDonneesFacticeLeger())));
    const auto copies = [this, &anterieure] {
        QStringList noms = QDir(dossierSauvegardes()).entryList({QStringLiteral("secours_*")}, QDir::Files);
        noms.removeOne(QFileInfo(anterieure).fileName());
        return noms;
    };
    for (int i = 1; i <= 4; ++i) {
        const QString titre = QStringLiteral("Travail %1").arg(i);
        modifieTitrePlanningActif(*f, titre);
        QString texte;
        BoitesSuccessives boites(BOITE_FICHIER_CHANGE, {[&](QMessageBox &b) {
                                     texte = b.informativeText();
                                     cliqueBouton(b, ANNULER);
                                 }});
        f->menus().sauverLesDonnees();
        ASSERT_EQ(boites.vues(), 1U);
        const QStringList siennes = copies();
        ASSERT_EQ(siennes.size(), 1) << siennes.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(titrePlanningActifFichier(dossierSauvegardes() + siennes.front()), titre);
        EXPECT_TRUE(texte.contains(dossierSauvegardes() + siennes.front())) << texte.toStdString();
        // The box says that the copy stays only until the next one of the session.
        EXPECT_TRUE(
            texte.contains(QStringLiteral("«\u00A0%1\u00A0», qui reste dans vos sauvegardes jusqu'à ce qu'une nouvelle "
                                          "copie de cette séance la remplace.")
                               .arg(dossierSauvegardes() + siennes.front())))
            << texte.toStdString();
    }
    modifieTitrePlanningActif(*f, QStringLiteral("Au signal"));
    f->fermeture().fermetureDemandeeParLeSysteme(SIGTERM);
    ASSERT_EQ(copies().size(), 1) << copies().join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(titrePlanningActifFichier(anterieure), QStringLiteral("Une séance d'avant"));
    f.reset();
    DialogueAttendu offre(QStringLiteral("boiteSauvegardeAutomatiqueRecente"),
                          [](QWidget *w) { qobject_cast<QMessageBox *>(w)->button(QMessageBox::Yes)->click(); });
    auto suivant = lance();
    EXPECT_TRUE(offre.vue());
    EXPECT_EQ(titrePlanningActifFichier(fichierDonnees()), QStringLiteral("Au signal"));
    suivant->close();
}

// The session's copy is replaced by the next one only while it is the very file the session wrote:
// a file put at its name since (on a share where every account may write it) stays.
TEST_F(SortieSansPerte, LaCopieDeLaSeanceNeRemplaceQueCelleQuElleAEcrite)
{
    ecritFichierFactice();
    ASSERT_TRUE(QDir().mkpath(dossierSauvegardes()));
    auto f = lance();
    f->show();
    ASSERT_NO_FATAL_FAILURE(remplaceParRenommage(
        fichierDonnees(), anneeIntitulee(QStringLiteral("Autre année"), fichierDonneesFacticeLeger())));
    const auto copies = [this] {
        return QDir(dossierSauvegardes()).entryList({QStringLiteral("secours_*")}, QDir::Files, QDir::Name);
    };
    const auto enregistre = [&](const QString &aTitre) {
        modifieTitrePlanningActif(*f, aTitre);
        BoitesSuccessives boites(BOITE_FICHIER_CHANGE, {[](QMessageBox &b) { cliqueBouton(b, ANNULER); }});
        f->menus().sauverLesDonnees();
        EXPECT_EQ(boites.vues(), 1U);
    };
    enregistre(QStringLiteral("Travail 1"));
    const QStringList premiere = copies();
    ASSERT_EQ(premiere.size(), 1);
    const QString posee = dossierSauvegardes() + premiere.constFirst();
    ASSERT_TRUE(QFile::remove(posee));
    ecrireOctets(posee, "posée à son nom depuis");
    enregistre(QStringLiteral("Travail 2"));
    EXPECT_EQ(copies().size(), 2) << copies().join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(lireOctets(posee), QByteArray("posée à son nom depuis"));
    f->fermeture().fermetureDemandeeParLeSysteme(SIGTERM);
}

// No place takes her copy (the backup folder open to others, the state and temporary folders not
// folders): the box says so, its default button saves her work elsewhere, and « Ouvrir le fichier
// présent » drops it only after a second question.
TEST_F(SortieSansPerte, CopieImpossibleLeBoutonParDefautGardeSonTravail)
{
    ecritFichierFactice();
    const QString cle = FDossier.racine() + QStringLiteral("/cle");
    ASSERT_TRUE(QDir().mkpath(cle));
    QStringList redemarrage;
    auto f = lanceAvecCle(cle, redemarrage);
    modifieTitrePlanningActif(*f, QStringLiteral("Seul exemplaire"));
    const QString pasUnDossier = FDossier.racine() + QStringLiteral("/pas_un_dossier");
    ecrireOctets(pasUnDossier, "un fichier");
    const VariableEnvironnement etat("XDG_STATE_HOME", pasUnDossier);
    const VariableEnvironnement temporaire("TMPDIR", pasUnDossier);
    ASSERT_TRUE(QDir().mkpath(dossierSauvegardes()));
    ASSERT_EQ(::chmod(QFile::encodeName(dossierSauvegardes()).constData(), 0777), 0);
    ASSERT_NO_FATAL_FAILURE(remplaceParRenommage(fichierDonnees(), anneeIntitulee(QStringLiteral("Autre année"), fichierDonneesFacticeLeger())));
    FReponseOuvrirSansCopie = false;
    QString texte;
    QString defaut;
    QString infobulle;
    std::optional<ReponseMessage> information;
    BoitesSuccessives boites(BOITE_FICHIER_CHANGE,
                             {[&](QMessageBox &b) {
                                  texte = b.informativeText();
                                  defaut = b.defaultButton()->text();
                                  for (QAbstractButton *bouton : b.buttons())
                                      if (bouton->text() == OUVRIR_PRESENT)
                                          infobulle = bouton->toolTip();
                                  enregistre(b, QStringLiteral("fichier_donnees_change_sans_copie.png"));
                                  cliqueBouton(b, OUVRIR_PRESENT);
                              },
                              [&](QMessageBox &b) {
                                  information.emplace(QMessageBox::Ok);
                                  b.defaultButton()->click();
                              }});
    EXPECT_FALSE(f->fermeture().sauveDonnees(thrx::TActionQuitterProgramme::sans));
    EXPECT_EQ(FQuestions.filter(QUESTION_OUVRIR_SANS_COPIE).size(), 1);
    EXPECT_TRUE(redemarrage.isEmpty()) << "her « Non » keeps the session";
    EXPECT_FALSE(f->fermeture().sauveDonnees(thrx::TActionQuitterProgramme::sans));
    ASSERT_EQ(boites.vues(), 2U);
    ASSERT_TRUE(information && information->vue());
    ASSERT_EQ(::chmod(QFile::encodeName(dossierSauvegardes()).constData(), 0700), 0);
    EXPECT_EQ(defaut, AILLEURS);
    texte.replace(QChar(0x00A0), QLatin1Char(' '));
    EXPECT_TRUE(texte.contains(QStringLiteral("Les modifications de cette séance n'ont pu être copiées nulle part")))
        << texte.toStdString();
    EXPECT_FALSE(infobulle.contains(QStringLiteral("copie nommée"))) << infobulle.toStdString();
    EXPECT_EQ(titrePlanningActifFichier(cle + QStringLiteral("/NE_SURTOUT_PAS_EFFACER.hrxdonnees")),
              QStringLiteral("Seul exemplaire"));
    f->fermeture().redemarreApresRemplacement();
}

// The folder's sync failing once the file is renamed into place: the data are saved, said as a
// warning, and the next save finds its own file there (no box).
TEST_F(SortieSansPerte, SynchronisationEnEchecEstUnAvertissement)
{
    ecritFichierFactice();
    auto f = lance();
    f->show();
    modifieTitrePlanningActif(*f, QStringLiteral("Écrit malgré tout"));
    BoitesSuccessives changees(BOITE_FICHIER_CHANGE, {[](QMessageBox &b) { cliqueBouton(b, ANNULER); }});
    QString avertissement;
    {
        DialogueAttendu boite(QStringLiteral("boiteAvertissementSauvegarde"), [&](QWidget *w) {
            auto *b = qobject_cast<QMessageBox *>(w);
            avertissement = b->text() + QLatin1Char('\n') + b->informativeText();
            enregistre(*b, QStringLiteral("avertissement_synchronisation.png"));
            b->accept();
        });
        zk::TFichierAtomique::fixeEchecSynchronisationDossier(EIO);
        f->menus().sauverLesDonnees();
        zk::TFichierAtomique::fixeEchecSynchronisationDossier(0);
        EXPECT_TRUE(boite.vue());
    }
    EXPECT_TRUE(avertissement.startsWith(QStringLiteral("Vos données ont été enregistrées.")))
        << avertissement.toStdString();
    EXPECT_EQ(titrePlanningActifFichier(fichierDonnees()), QStringLiteral("Écrit malgré tout"));
    EXPECT_FALSE(f->donnees()->donneesModifiees(false)) << "the data count as saved";
    modifieTitrePlanningActif(*f, QStringLiteral("Puis sans avertissement"));
    MessageDonneesSauvees sauvees;
    f->menus().sauverLesDonnees();
    EXPECT_TRUE(sauvees.vue());
    EXPECT_EQ(changees.vues(), 0U);
    EXPECT_EQ(titrePlanningActifFichier(fichierDonnees()), QStringLiteral("Puis sans avertissement"));
    EXPECT_TRUE(f->close());
}

// « Copier votre fichier de données actuel » and « Récupérer un fichier de données » save before
// they act: on a data file that changed during the session they take the path of « Enregistrer »,
// her work in a copy, then the box; « Annuler » there copies and replaces nothing.
TEST_F(SortieSansPerte, CopierEtRecupererSurUnFichierChange)
{
    const QString travail = QStringLiteral("Travail à copier");
    const QString cle = FDossier.racine() + QStringLiteral("/cle");
    const QString surLaCle = cle + QStringLiteral("/NE_SURTOUT_PAS_EFFACER.hrxdonnees");
    const QByteArray autre = anneeIntitulee(QStringLiteral("Autre année"), fichierDonneesFacticeLeger());
    const QByteArray deLaCle = anneeIntitulee(QStringLiteral("De la clé"), fichierDonneesFacticeLeger());
    for (const bool copier : {true, false})
        essaieLigne(copier ? "« Copier »" : "« Récupérer »", [&] {
            QDir(dossierDonnees()).removeRecursively();
            QDir(cle).removeRecursively();
            ASSERT_TRUE(QDir().mkpath(cle));
            if (!copier)
                ecrireOctets(surLaCle, deLaCle);
            ecritFichierFactice();
            auto f = lance();
            f->show();
            modifieTitrePlanningActif(*f, travail);
            ASSERT_NO_FATAL_FAILURE(remplaceParRenommage(fichierDonnees(), autre));
            QString texte;
            BoitesSuccessives boites(BOITE_FICHIER_CHANGE, {[&](QMessageBox &b) {
                                         texte = b.informativeText();
                                         cliqueBouton(b, ANNULER);
                                     }});
            std::optional<ReponseMessage> confirmation;
            DialogueAttendu ecran(copier ? QStringLiteral("Ecran14CopierFichierDeDonnees")
                                         : QStringLiteral("Ecran21RecupererFichierDeDonnees"),
                                  [&](QWidget *w) {
                                      confirmation.emplace(QMessageBox::Yes);
                                      bool fait = true;
                                      if (auto *copie = qobject_cast<thrx::TFormCopierFichierDeDonnees *>(w)) {
                                          copie->choisitRepertoire = [cle](const QString &) { return cle; };
                                          EXPECT_NO_THROW(fait = copie->callbackHote());
                                      } else if (auto *recupere =
                                                     qobject_cast<thrx::TFormRecupererFichierDeDonnees *>(w)) {
                                          recupere->choisitFichier = [surLaCle](const QString &) { return surLaCle; };
                                          EXPECT_NO_THROW(fait = recupere->callbackHote());
                                      }
                                      EXPECT_FALSE(fait);
                                      // Closed by the refused save, else by the test.
                                      if (w->isVisible())
                                          qobject_cast<QDialog *>(w)->reject();
                                  });
            if (copier)
                f->menus().ouvreCopieFichierDonnees();
            else
                f->menus().ouvreRecuperationFichierDonnees();
            ASSERT_TRUE(ecran.vue());
            EXPECT_TRUE(confirmation && confirmation->vue());
            EXPECT_EQ(boites.vues(), 1U);
            EXPECT_TRUE(texte.contains(QStringLiteral("enregistrées dans la copie"))) << texte.toStdString();
            EXPECT_FALSE(fichiersIntitules(dossierSauvegardes(), travail).isEmpty()) << "her work in a copy";
            EXPECT_EQ(lireOctets(fichierDonnees()), autre);
            EXPECT_EQ(QFileInfo::exists(surLaCle), !copier);
            if (!copier)
                EXPECT_EQ(lireOctets(surLaCle), deLaCle);
            f->fermeture().redemarreApresRemplacement();
        });
}

// The box of her copy saved elsewhere closed unanswered (the window's close button), then the data
// file saved since, by her or by a colleague: her next start says that the data file is newer than
// the copy, when and by whom, and keeps it by default. Enter on every box leaves the newer year.
TEST_F(SortieSansPerte, UneCopieAilleursNeRemplacePasUnFichierPlusRecent)
{
    const QString cle = FDossier.racine() + QStringLiteral("/cle");
    const QString plusRecent = QStringLiteral("Plus récent que la copie");
    enum class Qui { elle, collegue };
    for (const auto &[nomLigne, quiLigne] : {std::pair{"elle", Qui::elle}, std::pair{"un collègue", Qui::collegue}})
        essaieLigne(nomLigne, [&, nom = nomLigne, qui = quiLigne] {
            if (qui == Qui::collegue && !peutDonnerAUnAutreCompte())
                return ligneSautee(nom, RAISON_SANS_AUTRE_COMPTE);
            ASSERT_NO_FATAL_FAILURE(repartDeZero(cle));
            ASSERT_NO_FATAL_FAILURE(fermeAvecCopieAilleurs(cle, QStringLiteral("Sauvé ailleurs")));
            {
                BoitesSuccessives offre(QStringLiteral("boiteCopieAilleurs"), {[](QMessageBox &b) { b.close(); }});
                auto f = lance();
                EXPECT_EQ(offre.vues(), 1U);
                f->show();
                if (qui == Qui::elle) {
                    modifieTitrePlanningActif(*f, plusRecent);
                    const MessageDonneesSauvees sauvees;
                    f->menus().sauverLesDonnees();
                    EXPECT_TRUE(sauvees.vue());
                }
                EXPECT_TRUE(f->close());
            }
            if (qui == Qui::collegue) {
                ASSERT_NO_FATAL_FAILURE(remplaceParRenommage(fichierDonnees(), anneeIntitulee(plusRecent, fichierDonneesFacticeLeger())));
                ASSERT_TRUE(donneAUnAutreUtilisateur(fichierDonnees()));
            }
            const QByteArray octets = lireOctets(fichierDonnees());
            const QString ecrit = (qui == Qui::elle ? QDateTime::currentDateTime()
                                                    : QFileInfo(fichierDonnees()).lastModified())
                                      .toString(QStringLiteral("dd/MM/yyyy"));
            for (const char *demarrage : {"premier démarrage", "démarrage suivant"}) {
                SCOPED_TRACE(demarrage);
                const EntreeSurChaqueBoite entree;
                auto f = lance();
                const QStringList vues = entree.nommees(QStringLiteral("boiteCopieAilleursPlusAncienne"));
                ASSERT_EQ(vues.size(), demarrage == std::string("premier démarrage") ? 1 : 0)
                    << entree.vues().join(u'\n').toStdString();
                EXPECT_TRUE(entree.nommees(QStringLiteral("boiteCopieAilleurs")).isEmpty());
                if (!vues.isEmpty()) {
                    const QString texte = vues.constFirst();
                    EXPECT_TRUE(texte.contains(QStringLiteral("plus récent que cette copie"))) << texte.toStdString();
                    EXPECT_TRUE(texte.contains(QStringLiteral("enregistré, le %1").arg(ecrit))) << texte.toStdString();
                    EXPECT_TRUE(texte.contains(
                        qui == Qui::elle ? QStringLiteral("par vous")
                                         : QStringLiteral("par un autre compte que le vôtre (%1)")
                                               .arg(zk::nommeUtilisateur(autreUtilisateur()))))
                        << texte.toStdString();
                }
                f.reset();
                EXPECT_EQ(lireOctets(fichierDonnees()), octets);
                EXPECT_EQ(titrePlanningActifFichier(fichierDonnees()), plusRecent);
            }
        });
}

// Her copy saved elsewhere, once answered, is offered no more: taken back already (the data file
// holds its bytes), or refused (her « Non » kept for that file, even where a note of it is left, as
// an older version's record keeps it). A box closed unanswered offers it again at the next start.
TEST_F(SortieSansPerte, UneCopieAilleursReponduePuisDemarrageSuivant)
{
    const QString cle = FDossier.racine() + QStringLiteral("/cle");
    const QString copie = cle + QStringLiteral("/NE_SURTOUT_PAS_EFFACER.hrxdonnees");
    const thrx::TEmplacementsFichiers emplacements(dossierDonnees());
    enum class Chemin { reprise, refusee, fermee };
    for (const auto &[nomLigne, cheminLigne] : {std::pair{"déjà reprise", Chemin::reprise},
                                                std::pair{"refusée", Chemin::refusee},
                                                std::pair{"fermée sans réponse", Chemin::fermee}})
        essaieLigne(nomLigne, [&, chemin = cheminLigne] {
            ASSERT_NO_FATAL_FAILURE(repartDeZero(cle));
            ASSERT_NO_FATAL_FAILURE(fermeAvecCopieAilleurs(cle, QStringLiteral("Sauvé ailleurs")));
            const thrx::TCopieAilleurs notee = thrx::lisNotesPersonnelles(emplacements).FCopieAilleurs;
            ASSERT_TRUE(notee.estNotee());
            if (chemin == Chemin::reprise) {
                ecrireOctets(fichierDonnees(), lireOctets(copie));
            } else {
                BoitesSuccessives offre(QStringLiteral("boiteCopieAilleurs"), {[chemin](QMessageBox &b) {
                                            if (chemin == Chemin::fermee)
                                                b.close();
                                            else
                                                cliqueBouton(b, QStringLiteral("Non"));
                                        }});
                auto f = lance();
                EXPECT_EQ(offre.vues(), 1U);
            }
            if (chemin == Chemin::refusee)
                ASSERT_TRUE(thrx::noteCopieAilleursPersonnelle(emplacements, notee));
            const QByteArray octets = lireOctets(fichierDonnees());
            {
                const EntreeSurChaqueBoite entree;
                auto f = lance();
                EXPECT_EQ(entree.nommees(QStringLiteral("boiteCopieAilleurs")).size(), chemin == Chemin::fermee ? 1 : 0)
                    << entree.vues().join(u'\n').toStdString();
                EXPECT_TRUE(entree.nommees(QStringLiteral("boiteCopieAilleursPlusAncienne")).isEmpty())
                    << entree.vues().join(u'\n').toStdString();
            }
            if (chemin == Chemin::fermee)
                EXPECT_EQ(titrePlanningActifFichier(fichierDonnees()), QStringLiteral("Sauvé ailleurs"));
            else
                EXPECT_EQ(lireOctets(fichierDonnees()), octets);
            EXPECT_FALSE(thrx::lisNotesPersonnelles(emplacements).FCopieAilleurs.estNotee());
        });
}

// Two « Non » at one start, to a newer backup and to her copy saved elsewhere: each is kept for its
// own file, and the next start offers neither.
TEST_F(SortieSansPerte, DeuxRefusAUnDemarrageRestentDeux)
{
    const QString cle = FDossier.racine() + QStringLiteral("/cle");
    ASSERT_TRUE(QDir().mkpath(cle));
    ecritFichierFactice();
    ASSERT_NO_FATAL_FAILURE(fermeAvecCopieAilleurs(cle, QStringLiteral("Sauvé ailleurs")));
    // No record to say what the last run did (an older program's run): the backups' dates decide.
    const auto sansSuivi = [this] {
        for (const QString &suivi : QDir(dossierDonnees()).entryList({QStringLiteral("*.session")}, QDir::Files))
            ASSERT_TRUE(QFile::remove(dossierDonnees() + QLatin1Char('/') + suivi));
    };
    ASSERT_NO_FATAL_FAILURE(sansSuivi());
    ecrireOctets(dossierSauvegardes() + thrx::renvoieNomFichierBackup(QDateTime::currentDateTime()),
                 anneeIntitulee(QStringLiteral("Sauvegarde plus récente"), fichierDonneesFacticeLeger()));
    const QByteArray octets = lireOctets(fichierDonnees());
    {
        const EntreeSurChaqueBoite entree({{QStringLiteral("boiteSauvegardeAutomatiqueRecente"), QStringLiteral("Non")},
                                           {QStringLiteral("boiteCopieAilleurs"), QStringLiteral("Non")}});
        auto f = lance();
        EXPECT_EQ(entree.nommees(QStringLiteral("boiteSauvegardeAutomatiqueRecente")).size(), 1)
            << entree.vues().join(u'\n').toStdString();
        EXPECT_EQ(entree.nommees(QStringLiteral("boiteCopieAilleurs")).size(), 1)
            << entree.vues().join(u'\n').toStdString();
    }
    ASSERT_NO_FATAL_FAILURE(sansSuivi());
    {
        const EntreeSurChaqueBoite entree;
        auto f = lance();
        EXPECT_TRUE(entree.nommees(QStringLiteral("boiteSauvegardeAutomatiqueRecente")).isEmpty())
            << entree.vues().join(u'\n').toStdString();
        EXPECT_TRUE(entree.nommees(QStringLiteral("boiteCopieAilleurs")).isEmpty())
            << entree.vues().join(u'\n').toStdString();
    }
    EXPECT_EQ(lireOctets(fichierDonnees()), octets);
}

// In a folder her group shares, where the group reads the data file, her year saved elsewhere into
// a 0755 folder under a umask of 022 is never readable by others: her group's to read at most.
TEST_F(SortieSansPerte, UneCopieAilleursNEstJamaisLisibleParLesAutres)
{
    const MasqueCreation umask(022);
    const QString cle = FDossier.racine() + QStringLiteral("/cle");
    ASSERT_TRUE(QDir().mkpath(cle));
    ASSERT_EQ(::chmod(QFile::encodeName(cle).constData(), 0755), 0);
    ecritFichierFactice();
    ASSERT_EQ(::chmod(QFile::encodeName(dossierDonnees()).constData(), 02770), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(fichierDonnees()).constData(), 0640), 0);
    ASSERT_TRUE(thrx::groupeLecteurCopies(thrx::TEmplacementsFichiers(dossierDonnees())));
    ASSERT_NO_FATAL_FAILURE(fermeAvecCopieAilleurs(cle, QStringLiteral("Sauvé ailleurs")));
    const QString copie = cle + QStringLiteral("/NE_SURTOUT_PAS_EFFACER.hrxdonnees");
    EXPECT_EQ(titrePlanningActifFichier(copie), QStringLiteral("Sauvé ailleurs"));
    const int mode = modeDe(copie);
    EXPECT_TRUE(mode == 0640 || mode == 0600) << std::oct << mode;
}

// Her copy saved elsewhere, changed after the close: given to another account in place, its name
// swapped for a link of hers to it, rewritten with the same size. None is offered as her copy: a
// box says so once, and the next start says nothing more. The same bytes written back as a new file
// (a sync client, a backup tool) are still the year she wrote: offered.
TEST_F(SortieSansPerte, UneCopieAilleursChangeeNEstPasProposee)
{
    const QString cle = FDossier.racine() + QStringLiteral("/cle");
    const QString copie = cle + QStringLiteral("/NE_SURTOUT_PAS_EFFACER.hrxdonnees");
    const QString ecartee = cle + QStringLiteral("/ecartee.hrxdonnees");
    enum class Changement { autreCompte, sonLien, recrite, memesOctets };
    const struct
    {
        const char *nom;
        Changement changement;
        QString raison; // empty: offered
    } cas[] = {
        {"donnée à un autre compte", Changement::autreCompte, QStringLiteral("ce n'est plus un fichier à vous")},
        {"son propre lien à sa place", Changement::sonLien, QStringLiteral("lien symbolique")},
        {"récrite, de la même taille", Changement::recrite, QStringLiteral("elle a été modifiée depuis")},
        {"les mêmes octets, un nouveau fichier", Changement::memesOctets, QString()},
    };
    for (const auto &c : cas)
        essaieLigne(c.nom, [&] {
            if (c.changement == Changement::autreCompte && !peutDonnerAUnAutreCompte())
                return ligneSautee(c.nom, RAISON_SANS_AUTRE_COMPTE);
            ASSERT_NO_FATAL_FAILURE(repartDeZero(cle));
            const QByteArray avant = lireOctets(fichierDonnees());
            ASSERT_NO_FATAL_FAILURE(fermeAvecCopieAilleurs(cle, QStringLiteral("Sauvé ailleurs")));
            switch (c.changement) {
            case Changement::autreCompte:
                ASSERT_TRUE(donneAUnAutreUtilisateur(copie));
                break;
            case Changement::sonLien:
                ASSERT_TRUE(QFile::rename(copie, ecartee));
                ASSERT_TRUE(QFile::link(ecartee, copie));
                break;
            case Changement::recrite: {
                QFile f(copie);
                ASSERT_TRUE(f.open(QIODevice::ReadWrite));
                ASSERT_TRUE(f.seek(f.size() / 2));
                char octet = 0;
                ASSERT_TRUE(f.getChar(&octet));
                ASSERT_TRUE(f.seek(f.size() / 2));
                ASSERT_TRUE(f.putChar(static_cast<char>(octet ^ 0x5a)));
                break;
            }
            case Changement::memesOctets:
                ASSERT_NO_FATAL_FAILURE(remplaceParRenommage(copie, lireOctets(copie)));
                break;
            }
            {
                const EntreeSurChaqueBoite entree;
                auto f = lance();
                const QStringList absentes = entree.nommees(QStringLiteral("boiteCopieAilleursAbsente"));
                EXPECT_EQ(absentes.size(), c.raison.isEmpty() ? 0 : 1) << entree.vues().join(u'\n').toStdString();
                EXPECT_EQ(entree.nommees(QStringLiteral("boiteCopieAilleurs")).size(), c.raison.isEmpty() ? 1 : 0)
                    << entree.vues().join(u'\n').toStdString();
                if (!absentes.isEmpty())
                    EXPECT_TRUE(absentes.constFirst().contains(c.raison)) << absentes.constFirst().toStdString();
            }
            if (c.raison.isEmpty())
                EXPECT_EQ(titrePlanningActifFichier(fichierDonnees()), QStringLiteral("Sauvé ailleurs"));
            else
                EXPECT_EQ(lireOctets(fichierDonnees()), avant);
            const EntreeSurChaqueBoite encore;
            auto f = lance();
            EXPECT_TRUE(encore.vues().filter(QStringLiteral("boiteCopieAilleurs")).isEmpty())
                << encore.vues().join(u'\n').toStdString();
        });
}

// After a failed save the close's question promises no save: it says that the close tries again
// and names each choice of the box that the close then shows, as that box names it. Once a save
// succeeds, the question is the usual one again.
TEST_F(SortieSansPerte, LaQuestionDeSortieApresUnEchecDitCeQuiSuit)
{
    const QString promesse = QStringLiteral("sauvegardées automatiquement");
    for (const bool fichierChange : {false, true})
        essaieLigne(fichierChange ? "fichier de données changé" : "disque plein", [&] {
            ASSERT_NO_FATAL_FAILURE(repartDeZero());
            auto f = lance();
            f->show();
            QStringList questions;
            noteQuestionsDeSortie(*f, questions);
            modifieTitrePlanningActif(*f, QStringLiteral("Pas encore enregistré"));
            QAction *sauver = f->action(QStringLiteral("menuItemSauverLesDonnees"));
            std::optional<LimiteTailleFichier> disquePlein;
            if (fichierChange) {
                ASSERT_NO_FATAL_FAILURE(
                    remplaceParRenommage(fichierDonnees(), anneeIntitulee(QStringLiteral("Autre"), fichierDonneesFacticeLeger())));
                BoitesSuccessives boite(BOITE_FICHIER_CHANGE, {[](QMessageBox &b) { cliqueBouton(b, ANNULER); }});
                sauver->trigger();
            } else {
                disquePlein.emplace(64);
                ReponseMessage erreur(QMessageBox::Ok);
                sauver->trigger();
                ASSERT_TRUE(erreur.vue());
            }
            ASSERT_TRUE(f->panneauSauvegardeEnEchec()->isVisible());

            QStringList choix;
            {
                BoitesSuccessives boite(fichierChange ? BOITE_FICHIER_CHANGE : BOITE_ECHEC, {[&](QMessageBox &b) {
                                            choix = textesBoutons(b);
                                            cliqueBouton(b, ANNULER);
                                        }});
                EXPECT_FALSE(f->close());
                EXPECT_EQ(boite.vues(), 1U);
            }
            ASSERT_EQ(questions.size(), 1);
            const QString question = questions.takeFirst();
            EXPECT_FALSE(question.contains(promesse)) << question.toStdString();
            EXPECT_TRUE(question.contains(QStringLiteral("essaiera de nouveau de les enregistrer")))
                << question.toStdString();
            choix.removeAll(ANNULER);
            EXPECT_EQ(choix.size(), 3) << choix.join(u'|').toStdString();
            for (QString bouton : choix) {
                bouton.remove(QChar(u'…'));
                EXPECT_TRUE(question.contains(bouton, Qt::CaseInsensitive)) << bouton.toStdString() << "\n"
                                                                            << question.toStdString();
            }

            // The cause gone, « Sauver » writes: the question promises the save again.
            disquePlein.reset();
            if (fichierChange) {
                BoitesSuccessives boite(BOITE_FICHIER_CHANGE,
                                        {[](QMessageBox &b) { cliqueBouton(b, REMPLACER_PRESENT); }});
                const DialogueAttendu garde(QStringLiteral("boiteFichierPresentGarde"),
                                            [](QWidget *w) { qobject_cast<QMessageBox *>(w)->accept(); });
                sauver->trigger();
            } else
                sauver->trigger();
            ASSERT_FALSE(f->panneauSauvegardeEnEchec()->isVisible());
            EXPECT_TRUE(f->close());
            ASSERT_EQ(questions.size(), 1);
            EXPECT_TRUE(questions.constFirst().contains(promesse)) << questions.constFirst().toStdString();
        });
}

// A « Sauver » that failed while nothing was to save: the close owes no save and tries none, and its
// question promises no save and speaks of no other try; the status bar's mark tells the same truth.
TEST_F(SortieSansPerte, SansRienAEnregistrerLaQuestionDeSortieNAnnonceAucunEssai)
{
    ecritFichierFactice();
    auto f = lance();
    f->show();
    QStringList questions;
    noteQuestionsDeSortie(*f, questions);
    ASSERT_FALSE(f->donnees()->donneesModifiees(true));
    LimiteTailleFichier disquePlein(64);
    {
        ReponseMessage erreur(QMessageBox::Ok);
        f->action(QStringLiteral("menuItemSauverLesDonnees"))->trigger();
        ASSERT_TRUE(erreur.vue());
    }
    const auto &marque = *f->panneauSauvegardeEnEchec();
    ASSERT_TRUE(marque.isVisible());
    ASSERT_FALSE(f->donnees()->donneesModifiees(true));
    const QString rien = QStringLiteral("Aucune modification n'est à enregistrer\u00A0: votre fichier de données "
                                        "reste tel qu'il est.");
    EXPECT_EQ(marque.text(), QStringLiteral("Sauvegarde en échec\u00A0: aucune modification à enregistrer"));
    EXPECT_TRUE(marque.toolTip().contains(rien)) << marque.toolTip().toStdString();
    for (const char *promesse : {"non sauvées", "non enregistrées", "réessayer", "copie ailleurs"})
        EXPECT_FALSE(marque.toolTip().contains(QString::fromUtf8(promesse)) ||
                     marque.text().contains(QString::fromUtf8(promesse)))
            << promesse;
    enregistre(*f->statusBar(), QStringLiteral("barre_d_etat_echec_sans_rien_a_enregistrer.png"));
    EXPECT_TRUE(f->close());
    EXPECT_EQ(questions, QStringList{QStringLiteral("Quitter le programme\u00A0? Aucune modification n'est à "
                                                    "enregistrer\u00A0: votre fichier de données reste tel qu'il "
                                                    "est.")});
}

// Her year saved elsewhere at a failed close, in a folder of a share that shows one owner for every
// file, hers or another account's (bindfs): that folder is probed when the copy is written, and
// again by the next start that reads it back, so that the owner shown is hers there. Offered while
// it holds the bytes she wrote; rewritten in place by somebody with a year of the same size dated
// back, or replaced by another file, it is named as changed, never offered nor read into the data
// file.
TEST_F(SortieSansPerte, UneCopieAilleursSurUnPartageAUnSeulProprietaire)
{
    const QString source = FDossier.racine() + QStringLiteral("/serveur");
    const QString cle = FDossier.racine() + QStringLiteral("/partage");
    const QString copie = cle + QStringLiteral("/NE_SURTOUT_PAS_EFFACER.hrxdonnees");
    enum class Apres { intacte, reecrite, remplacee };
    struct Cas
    {
        const char *nom;
        Apres apres;
        const char *raison; // what the box says of it, none when it is offered
        bool forceeAUnAutre = false;
    };
    const Cas cas[] = {
        {"as she wrote it", Apres::intacte, nullptr},
        {"as she wrote it, on a share that shows another account", Apres::intacte, nullptr, true},
        {"rewritten in place, of the same size, dated back", Apres::reecrite, "elle a été modifiée depuis"},
        {"replaced by another file", Apres::remplacee, "elle a été remplacée ou modifiée depuis"},
    };
    for (const Cas &c : cas)
        essaieLigne(c.nom, [&] {
            repartDeZero();
            QDir(source).removeRecursively();
            ASSERT_TRUE(QDir().mkpath(source));
            const MontageUnSeulProprietaire montage(source, cle, c.forceeAUnAutre ? autreUtilisateur() : ::geteuid(),
                                                    ::getegid());
            if (!montage.raison().isEmpty())
                return ligneSautee(c.nom, montage.raison().toStdString());
            struct Oubli
            {
                ~Oubli() { zk::oublieProprietairesASoi(); }
            } oubli;
            struct stat partage
            {};
            ASSERT_EQ(::stat(QFile::encodeName(cle).constData(), &partage), 0);
            const QByteArray avant = lireOctets(fichierDonnees());
            ASSERT_NO_FATAL_FAILURE(fermeAvecCopieAilleurs(cle, QStringLiteral("Sauvé sur le partage")));
            EXPECT_TRUE(zk::estPartageProprietaireUnique(partage.st_dev)) << "not probed when written";
            // The next start is another run: it knows nothing of the share yet.
            zk::oublieProprietairesASoi();
            if (c.apres == Apres::reecrite) {
                const QDateTime date = QFileInfo(copie).lastModified();
                const QByteArray autre = anneeDeMemeTaille(copie, QStringLiteral("Sauvé par son voisin"));
                ASSERT_EQ(autre.size(), QFileInfo(copie).size());
                reecritSurPlace(copie, autre, date);
            } else if (c.apres == Apres::remplacee) {
                remplaceParRenommage(copie, anneeIntitulee(QStringLiteral("L'année d'un autre"), fichierDonneesFacticeLeger()));
            }
            QStringList offres;
            QStringList absentes;
            {
                BoitesSuccessives offre(QStringLiteral("boiteCopieAilleurs"), {[&](QMessageBox &b) {
                                            offres << b.text();
                                            cliqueBouton(b, QStringLiteral("Récupérer"));
                                        }});
                BoitesSuccessives absente(QStringLiteral("boiteCopieAilleursAbsente"), {[&](QMessageBox &b) {
                                              absentes << b.text();
                                              b.accept();
                                          }});
                lance().reset();
            }
            EXPECT_TRUE(zk::estPartageProprietaireUnique(partage.st_dev)) << "not probed when read back";
            if (!c.raison) {
                EXPECT_EQ(offres.size(), 1) << absentes.join(u'\n').toStdString();
                EXPECT_EQ(titrePlanningActifFichier(fichierDonnees()), QStringLiteral("Sauvé sur le partage"));
                return;
            }
            EXPECT_TRUE(offres.isEmpty()) << offres.join(u'\n').toStdString();
            ASSERT_EQ(absentes.size(), 1);
            EXPECT_TRUE(absentes.constFirst().contains(QDir::toNativeSeparators(copie)))
                << absentes.constFirst().toStdString();
            EXPECT_TRUE(absentes.constFirst().contains(QString::fromUtf8(c.raison)))
                << absentes.constFirst().toStdString();
            EXPECT_EQ(lireOctets(fichierDonnees()), avant);
        });
}
