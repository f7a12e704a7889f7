// In the data folder her group shares (2770), a colleague renames her data file aside and puts a
// link of his at its name, to a file of hers elsewhere. The start says whose link it is and where it
// leads, and reads nothing through it; its choices act on the name itself. The same link put there
// during a session is never written through by a save, the quit, a signal's save, the autosave's
// first write or a restore. A link of her own is still a data file kept elsewhere.
#include "src/application/FenetrePrincipale.h"
#include "src/application/FermetureFenetrePrincipale.h"
#include "src/application/MenusFenetrePrincipale.h"
#include "src/classes/ActionsCollector.h"
#include "src/classes/copies/BackupFichierDonnees.h"
#include "src/classes/copies/EmplacementsFichiers.h"
#include "src/classes/copies/SauvegardeAutomatique.h"
#include "src/classes/parametres/ParametresApplication.h"
#include "src/classes/parametres/ParametresApplicationSortie.h"
#include "tests/support/Captures.h"
#include "tests/support/EssaiFenetrePrincipale.h"
#include "tests/support/FenetrePrincipaleFactice.h"
#include "tests/support/InterfaceTest.h"
#include "tests/support/TestSupport.h"
#include "zk/src/ProprietaireASoi.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <memory>
#include <sys/stat.h>
#include <utility>

using thrx::TFormPrincipale;
using namespace testsupport;

namespace {

class LienDonneesAutreCompte : public EssaiFenetrePrincipale
{
protected:
    QString notes() const
    {
        return FHorsPartage ? FHorsPartage->filePath(QStringLiteral("notes-eleves.txt"))
                            : FDossier.racine() + QStringLiteral("/ailleurs/notes-eleves.txt");
    }
    QString misDeCote() const { return dossierDonnees() + QStringLiteral("/annee.hrxdonnees"); }
    thrx::TEmplacementsFichiers emplacements() const { return thrx::TEmplacementsFichiers(dossierDonnees()); }

    // Her year in the shared folder, one backup of hers, her notes elsewhere.
    void prepare()
    {
        QDir(FDossier.racine()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(dossierDonnees()));
        ASSERT_EQ(::chmod(QFile::encodeName(dossierDonnees()).constData(), 02770), 0);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(notes()).absolutePath()));
        ecrireOctets(notes(), NOTES);
        ecrireOctets(fichierDonnees(), fichierDonneesFacticeLeger());
        FSauvegarde = anneeIntitulee(QStringLiteral("Sa sauvegarde"), fichierDonneesFacticeLeger());
        ASSERT_FALSE(thrx::backupOctetsDonnees(FSauvegarde, QDateTime(QDate(2026, 1, 5), QTime(8, 0)),
                                               thrx::TModesFonctionnement::tmfNormal, emplacements())
                         .isEmpty());
        FQuestions.clear();
        FReponse = true;
    }
    // What he does: her data file renamed aside, his link to her notes at its name. False when this
    // account may not give the link to another (only root may). On a share that shows one owner for
    // every file, his link reads as hers, and leads out of the share.
    bool poseSonLien()
    {
        EXPECT_TRUE(QFile::rename(fichierDonnees(), misDeCote()));
        EXPECT_TRUE(QFile::link(notes(), fichierDonnees()));
        return FHorsPartage || donneAUnCollegue(fichierDonnees());
    }
    // Her data folder on a share that shows one owner for every file, her own; her notes out of it.
    // With aPresume, a mount where all she sees is hers, which may force her account or not. False
    // where no other file system takes a folder.
    bool surUnPartage(bool aPresume = false)
    {
        FHorsPartage = dossierSurUnAutrePeripherique(FDossier.racine());
        if (!FHorsPartage)
            return false;
        FPresume = aPresume;
        struct stat etat
        {};
        EXPECT_EQ(::stat(QFile::encodeName(FDossier.racine()).constData(), &etat), 0);
        if (aPresume)
            zk::inscritProprietaireASoi(etat, zk::TProprietairesMontage::inconnus);
        else
            zk::fixeProprietaireUnique(etat.st_dev, ::geteuid());
        return true;
    }
    void TearDown() override
    {
        zk::oublieProprietairesASoi();
        FHorsPartage.reset();
        FPresume = false;
        EssaiFenetrePrincipale::TearDown();
    }
    // Her notes as they were, copied nowhere (a backup, a copy kept aside), her year set aside intact.
    void verifieNotes() const
    {
        EXPECT_EQ(lireOctets(notes()), NOTES) << "her notes written through his link";
        for (QDirIterator it(FDossier.racine(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
             it.hasNext();) {
            const QFileInfo f(it.next());
            if (!f.isSymLink() && f.absoluteFilePath() != notes())
                EXPECT_NE(lireOctets(f.absoluteFilePath()), NOTES) << f.filePath().toStdString() << " holds her notes";
        }
        if (QFileInfo::exists(misDeCote()))
            EXPECT_EQ(lireOctets(misDeCote()), fichierDonneesFacticeLeger());
    }
    // Says whose link it is (or that the share, or the program on that mount, cannot tell) and where
    // it leads.
    void ditLeLien(const QString &aTexte) const
    {
        EXPECT_TRUE(aTexte.contains(
            !FHorsPartage ? nomAutreUtilisateur()
            : FPresume    ? QStringLiteral("le programme ne peut pas savoir qui a fait ce lien sur ce montage")
                          : QStringLiteral("ne peut pas dire qui a fait ce lien")))
            << aTexte.toStdString();
        EXPECT_TRUE(aTexte.contains(notes())) << aTexte.toStdString();
    }
    // The restore that aOuvre opens, its newest backup chosen and the question answered « Oui »:
    // the question.
    static QString restaure(const std::function<void()> &aOuvre)
    {
        QString question;
        DialogueAttendu ecran(QStringLiteral("Ecran04RestaurerFichierDonnees"), [](QWidget *w) {
            w->findChild<QTableWidget *>(QStringLiteral("grille"))->setCurrentCell(0, 1);
            w->findChild<QPushButton *>(QStringLiteral("idbtn"))->click();
        });
        const auto estQuestion = [](QWidget *w) {
            auto *b = qobject_cast<QMessageBox *>(w);
            return b && b->text().startsWith(QStringLiteral("Voulez-vous vraiment remplacer"));
        };
        ModaleAttendue oui(estQuestion, [&question](QWidget *w) {
            auto *b = qobject_cast<QMessageBox *>(w);
            question = b->text();
            b->button(QMessageBox::Yes)->click();
        });
        // A screen too small for the list says that it was scaled.
        ModaleAttendue avis([&](QWidget *w) { return qobject_cast<QMessageBox *>(w) && !estQuestion(w); },
                            [](QWidget *w) { qobject_cast<QMessageBox *>(w)->accept(); });
        aOuvre();
        EXPECT_TRUE(ecran.vue());
        EXPECT_TRUE(oui.vue());
        return question;
    }

    static constexpr const char *NOTES = "Élise : bien, Hugo : à revoir\n";
    QByteArray FSauvegarde;
    std::unique_ptr<QTemporaryDir> FHorsPartage;
    bool FPresume = false;
};

} // namespace

// His link at her data file's name: the start says so, whose it is and where it leads, reads nothing
// there and diagnoses nothing; each choice acts on the name itself, and a new year sets the link
// aside as a link, never as a damaged data file. Her own link to a data file kept elsewhere still
// opens and saves through it. On a share that shows one owner for every file, a link that leads
// out of it is his as far as she can know, and one that stays in it is hers.
TEST_F(LienDonneesAutreCompte, LeDemarrageDitLeLienEtNeLitRienAuTravers)
{
    enum class Choix { reessayer, quitter, restaurer, nouvelleAnnee, consultation, sonPropreLien };
    const struct
    {
        const char *nom;
        Choix choix;
        // On a share that shows one owner for every file: his link there leads out of it.
        bool partage = false;
        // That share a mount where all she sees is hers: the program cannot know who made the link.
        bool presume = false;
    } cas[] = {
        {"Réessayer", Choix::reessayer},
        {"Quitter", Choix::quitter},
        {"Restaurer", Choix::restaurer},
        {"Commencer une nouvelle année scolaire", Choix::nouvelleAnnee},
        {"en consultation des données", Choix::consultation},
        {"son propre lien vers son année gardée ailleurs", Choix::sonPropreLien},
        {"partage, Réessayer", Choix::reessayer, true},
        {"partage, Quitter", Choix::quitter, true},
        {"partage, Restaurer", Choix::restaurer, true},
        {"partage, Commencer une nouvelle année scolaire", Choix::nouvelleAnnee, true},
        {"partage, en consultation des données", Choix::consultation, true},
        {"partage, son propre lien vers son année gardée dans le partage", Choix::sonPropreLien, true},
        {"montage qui peut imposer son compte, Réessayer", Choix::reessayer, true, true},
        {"montage qui peut imposer son compte, Restaurer", Choix::restaurer, true, true},
    };
    for (const auto &c : cas)
        essaieLigne(c.nom, [&] {
            zk::oublieProprietairesASoi();
            FHorsPartage.reset();
            FPresume = false;
            if (c.partage && !surUnPartage(c.presume))
                return ligneSautee(c.nom, RAISON_SANS_AUTRE_PERIPHERIQUE);
            ASSERT_NO_FATAL_FAILURE(prepare());
            if (c.choix == Choix::sonPropreLien) {
                // Her year kept elsewhere (in the share), her link at the name: read and written through.
                const QString ailleurs = FDossier.racine() + QStringLiteral("/ailleurs/annee.hrxdonnees");
                ASSERT_TRUE(QDir().mkpath(QFileInfo(ailleurs).absolutePath()));
                ASSERT_TRUE(QFile::rename(fichierDonnees(), ailleurs));
                ASSERT_TRUE(QFile::link(ailleurs, fichierDonnees()));
                {
                    auto f = lance();
                    f->show();
                    EXPECT_EQ(f->panneauLienAutreCompte(), nullptr);
                    ASSERT_NE(f->donnees(), nullptr);
                    modifieTitrePlanningActif(*f, QStringLiteral("Son planning"));
                    EXPECT_TRUE(f->fermeture().sauveDonnees(thrx::TActionQuitterProgramme::sans));
                    f->close();
                }
                EXPECT_EQ(QFile::symLinkTarget(fichierDonnees()), ailleurs);
                EXPECT_EQ(titrePlanningActifFichier(ailleurs), QStringLiteral("Son planning"));
                return;
            }
            if (!poseSonLien())
                return preparationRefusee(c.nom);
            QStringList redemarrage;
            {
                auto f =
                    lance(c.choix == Choix::consultation ? QStringList{QStringLiteral("-Visionneuse")} : QStringList());
                f->fermeture().setRedemarreur([&redemarrage](const QStringList &aArguments) {
                    redemarrage = aArguments;
                    return true;
                });
                f->show();
                ASSERT_NE(f->panneauLienAutreCompte(), nullptr);
                EXPECT_TRUE(f->panneauLienAutreCompte()->isVisible());
                EXPECT_EQ(f->donnees(), nullptr);
                EXPECT_EQ(f->panneauErreurDemarrage(), nullptr);
                EXPECT_EQ(f->panneauFichierIntrouvable(), nullptr);
                QString texte = f->panneauLienAutreCompte()->toPlainText();
                texte.replace(QChar(0x00A0), QLatin1Char(' '));
                const QString lien =
                    c.presume
                        ? QStringLiteral("un lien symbolique qui mène hors du montage, à « %1 » (le programme ne peut "
                                         "pas savoir qui a fait ce lien sur ce montage)")
                              .arg(notes())
                    : c.partage
                        ? QStringLiteral("un lien symbolique qui mène hors du partage, à « %1 » (ce partage montre "
                                         "un même propriétaire pour tous ses fichiers et ne peut pas dire qui a "
                                         "fait ce lien)")
                              .arg(notes())
                        : QStringLiteral("un lien symbolique d'un autre compte que le vôtre (%1), qui mène à « %2 »")
                              .arg(nomAutreUtilisateur(), notes());
                EXPECT_TRUE(
                    texte.contains(QStringLiteral("À l'emplacement de votre fichier de données « %1 » se trouve %2.")
                                       .arg(fichierDonnees(), lien)))
                    << texte.toStdString();
                EXPECT_FALSE(texte.contains(QStringLiteral("illisible"))) << texte.toStdString();
                // Its title and what she may do, each word true of the place: a mount that only may force
                // its owners is not said to.
                const auto [titre, quoiFaire] =
                    c.presume ? std::pair{QStringLiteral("Un lien qui mène hors du montage à la place de vos données"),
                                          QStringLiteral("Ce montage peut montrer un même propriétaire pour tous ses "
                                                         "fichiers : le programme ne peut pas savoir qui a fait ce "
                                                         "lien sur ce montage, et ne suit aucun lien qui en sort. "
                                                         "Pour continuer, ")}
                    : c.partage
                        ? std::pair{QStringLiteral("Un lien qui mène hors du partage à la place de vos données"),
                                    QStringLiteral("Ce partage montre un même propriétaire pour tous ses fichiers : le "
                                                   "programme ne peut pas savoir qui a fait ce lien, et ne suit aucun "
                                                   "lien qui en sort. Pour continuer, ")}
                        : std::pair{QStringLiteral("Un lien d'un autre compte à la place de vos données"),
                                    QStringLiteral("Si ce lien est le vôtre (votre fichier de données gardé ailleurs), "
                                                   "recréez-le depuis votre compte, puis réessayez. Sinon, ")};
                // The title: the line above what stands at the name.
                const QStringList lignes = texte.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
                const qsizetype ici = lignes.indexOf(QRegularExpression(QStringLiteral("^À l'emplacement .*")));
                EXPECT_EQ(lignes.value(ici - 1).trimmed().toStdString(), titre.toStdString()) << texte.toStdString();
                EXPECT_TRUE(texte.contains(quoiFaire)) << texte.toStdString();
                if (c.presume)
                    EXPECT_FALSE(texte.contains(QStringLiteral("partage montre un même propriétaire")))
                        << texte.toStdString();
                if (c.choix == Choix::reessayer)
                    enregistre(*f, QStringLiteral("lien_donnees_autre_compte.png"));
                switch (c.choix) {
                case Choix::reessayer:
                    ASSERT_TRUE(cliqueLien(*f->panneauLienAutreCompte(),
                                           QStringLiteral("hrx:ReessayerLectureFichierDeDonnees")));
                    EXPECT_EQ(redemarrage, argumentsProgramme(dossierDonnees()));
                    break;
                case Choix::quitter:
                    ASSERT_TRUE(cliqueLien(*f->panneauLienAutreCompte(), QStringLiteral("hrx:QuitterProgramme")));
                    EXPECT_FALSE(f->isVisible());
                    break;
                case Choix::restaurer: {
                    const QString question = restaure([&] {
                        ASSERT_TRUE(
                            cliqueLien(*f->panneauLienAutreCompte(), QStringLiteral("hrx:RestaurerFichierDeDonnees")));
                    });
                    ditLeLien(question);
                    EXPECT_TRUE(question.contains(QStringLiteral("la sauvegarde prendra sa place")))
                        << question.toStdString();
                    EXPECT_EQ(redemarrage, argumentsProgramme(dossierDonnees()));
                    // Her backup at the name itself, the link gone.
                    EXPECT_FALSE(QFileInfo(fichierDonnees()).isSymLink());
                    EXPECT_EQ(lireOctets(fichierDonnees()), FSauvegarde);
                    break;
                }
                case Choix::nouvelleAnnee: {
                    QString dit;
                    BoitesSuccessives boite(QStringLiteral("boiteFichierMisDeCote"), {[&dit](QMessageBox &b) {
                                                dit = b.text() + b.informativeText();
                                                b.accept();
                                            }});
                    ASSERT_TRUE(
                        cliqueLien(*f->panneauLienAutreCompte(), QStringLiteral("hrx:NouvelleAnneeALaPlaceDuLien")));
                    ASSERT_EQ(FQuestions.size(), 1);
                    EXPECT_TRUE(FQuestions.front().contains(QStringLiteral("le fichier où il mène ne sera ni lu ni "
                                                                           "modifié")))
                        << FQuestions.front().toStdString();
                    EXPECT_EQ(boite.vues(), 1U);
                    ditLeLien(dit);
                    EXPECT_EQ(redemarrage, argumentsProgramme(dossierDonnees()));
                    // The link itself set aside, to the same place, named as a link; nothing at the name.
                    EXPECT_FALSE(QFileInfo(fichierDonnees()).isSymLink());
                    EXPECT_EQ(
                        QDir(dossierDonnees()).entryList({QStringLiteral("endommage_*")}, QDir::System | QDir::Files),
                        QStringList());
                    const QStringList gardes =
                        QDir(dossierDonnees()).entryList({QStringLiteral("lien_refuse_*")}, QDir::System | QDir::Files);
                    ASSERT_EQ(gardes.size(), 1) << gardes.join(QLatin1Char(' ')).toStdString();
                    EXPECT_EQ(QFile::symLinkTarget(QDir(dossierDonnees()).filePath(gardes.front())), notes());
                    break;
                }
                case Choix::consultation:
                    // A viewer writes nothing: neither a restore nor a new year is offered.
                    EXPECT_FALSE(
                        contientLien(*f->panneauLienAutreCompte(), QStringLiteral("hrx:RestaurerFichierDeDonnees")));
                    EXPECT_FALSE(
                        contientLien(*f->panneauLienAutreCompte(), QStringLiteral("hrx:NouvelleAnneeALaPlaceDuLien")));
                    EXPECT_TRUE(contientLien(*f->panneauLienAutreCompte(), QStringLiteral("hrx:QuitterProgramme")));
                    ASSERT_TRUE(cliqueLien(*f->panneauLienAutreCompte(), QStringLiteral("hrx:QuitterProgramme")));
                    break;
                case Choix::sonPropreLien:
                    break;
                }
            }
            verifieNotes();
            if (c.choix == Choix::reessayer || c.choix == Choix::quitter || c.choix == Choix::consultation)
                EXPECT_EQ(QFile::symLinkTarget(fichierDonnees()), notes()) << "his link changed";
            if (c.choix == Choix::nouvelleAnnee) {
                // The restart: a new year, whose file is made at the name itself.
                auto f = lance();
                f->show();
                ASSERT_NE(f->panneauIdentite(), nullptr);
                EXPECT_TRUE(f->fermeture().sauveDonnees(thrx::TActionQuitterProgramme::sans));
                f->close();
                EXPECT_FALSE(QFileInfo(fichierDonnees()).isSymLink());
                EXPECT_TRUE(QFileInfo(fichierDonnees()).isFile());
                verifieNotes();
            }
        });
}

// Her link at her data file's name goes through a folder that a colleague made in the folder they
// share: he may put anything there, so the start stops at his folder, says so, and reads nothing
// there; her year in it stays as it was.
TEST_F(LienDonneesAutreCompte, UnDossierDUnCollegueSurSonCheminArreteLeDemarrage)
{
    ASSERT_NO_FATAL_FAILURE(prepare());
    const QString sonDossier = dossierDonnees() + QStringLiteral("/annees");
    const QString annee = sonDossier + QStringLiteral("/annee.hrxdonnees");
    ASSERT_TRUE(QDir().mkpath(sonDossier));
    if (!donneAUnCollegue(sonDossier))
        return preparationRefusee("son dossier");
    ASSERT_TRUE(QFile::rename(fichierDonnees(), annee));
    ASSERT_TRUE(QFile::link(annee, fichierDonnees()));
    {
        auto f = lance();
        f->show();
        ASSERT_NE(f->panneauLienAutreCompte(), nullptr);
        EXPECT_EQ(f->donnees(), nullptr);
        QString texte = f->panneauLienAutreCompte()->toPlainText();
        texte.replace(QChar(0x00A0), QLatin1Char(' '));
        EXPECT_TRUE(texte.contains(QStringLiteral("un lien qui passe par le dossier « %1 » d'un autre compte que le "
                                                  "vôtre (%2), dans un dossier où d'autres peuvent écrire, et mène à "
                                                  "« %3 »")
                                       .arg(sonDossier, nomAutreUtilisateur(), annee)))
            << texte.toStdString();
        ASSERT_TRUE(cliqueLien(*f->panneauLienAutreCompte(), QStringLiteral("hrx:QuitterProgramme")));
    }
    EXPECT_EQ(QFile::symLinkTarget(fichierDonnees()), annee);
    EXPECT_EQ(lireOctets(annee), fichierDonneesFacticeLeger());
}

// His link put at her data file's name during her session: no path writes through it, and what she
// is told names it; the restore puts her backup at the name itself.
TEST_F(LienDonneesAutreCompte, LeLienPoseEnCoursDeSeanceNEstJamaisSuivi)
{
    enum class Chemin { enregistrer, quitter, signal, autosave, restaurer };
    const struct
    {
        const char *nom;
        Chemin chemin;
    } cas[] = {
        {"Enregistrer", Chemin::enregistrer}, {"quitter", Chemin::quitter},
        {"un signal", Chemin::signal},        {"la première écriture de la sauvegarde automatique", Chemin::autosave},
        {"restaurer", Chemin::restaurer},
    };
    for (const auto &c : cas)
        essaieLigne(c.nom, [&] {
            ASSERT_NO_FATAL_FAILURE(prepare());
            auto f = lance();
            f->fermeture().setRedemarreur([](const QStringList &) { return true; });
            f->show();
            ASSERT_NE(f->donnees(), nullptr);
            if (c.chemin == Chemin::autosave)
                f->fermeture().tuerThreadSauvegardeAutomatique();
            if (!poseSonLien()) {
                f->close();
                return preparationRefusee(c.nom);
            }
            modifieTitrePlanningActif(*f, QStringLiteral("Son planning"));
            QString dit;
            const auto lit = [&dit](QMessageBox &b) {
                dit = b.text() + QLatin1Char('\n') + b.informativeText();
                if (QAbstractButton *quitter = [&b]() -> QAbstractButton * {
                        for (QAbstractButton *bouton : b.buttons())
                            if (bouton->text() == QStringLiteral("Quitter sans enregistrer"))
                                return bouton;
                        return nullptr;
                    }())
                    quitter->click();
                else
                    b.accept();
            };
            switch (c.chemin) {
            case Chemin::enregistrer: {
                ModaleAttendue erreur([](QWidget *w) { return qobject_cast<QMessageBox *>(w) != nullptr; },
                                      [&](QWidget *w) { lit(*qobject_cast<QMessageBox *>(w)); });
                EXPECT_FALSE(f->fermeture().sauveDonnees(thrx::TActionQuitterProgramme::sans));
                EXPECT_TRUE(erreur.vue());
                ditLeLien(dit);
                f->fermeture().quitterSansSauver();
                break;
            }
            case Chemin::quitter: {
                f->donnees()->parametresApplication().sortie()->setConfirmerSortieQuandSauvegardeAutomatique(false);
                BoitesSuccessives boites(QStringLiteral("boiteEchecSauvegardeSortie"), {lit});
                EXPECT_TRUE(f->close());
                EXPECT_EQ(boites.vues(), 1U);
                ditLeLien(dit);
                break;
            }
            case Chemin::signal:
                f->fermeture().fermetureDemandeeParLeSysteme(SIGTERM);
                EXPECT_EQ(f->fermeture().codeSortie(), thrx::CODE_SORTIE_DONNEES_NON_ENREGISTREES);
                // Her work in a copy of hers instead.
                EXPECT_FALSE(QDir(thrx::renvoieRepertoireSauvegarde(emplacements()))
                                 .entryList({QStringLiteral("secours_*")}, QDir::Files)
                                 .isEmpty());
                break;
            case Chemin::autosave: {
                // His link leads nowhere yet: the autosave's first write of a missing data file.
                ASSERT_TRUE(QFile::remove(notes()));
                ModaleAttendue erreur([](QWidget *w) { return qobject_cast<QMessageBox *>(w) != nullptr; },
                                      [&](QWidget *w) { lit(*qobject_cast<QMessageBox *>(w)); });
                f->fermeture().creerThreadSauvegardeAutomatique();
                ASSERT_TRUE(QTest::qWaitFor([&] { return erreur.vue(); }, 60000))
                    << "the autosave's failure, waited for 60 s";
                ditLeLien(dit);
                EXPECT_FALSE(QFileInfo::exists(notes())) << "made where his link leads";
                f->fermeture().quitterSansSauver();
                ecrireOctets(notes(), NOTES);
                break;
            }
            case Chemin::restaurer:
                ditLeLien(restaure([&f] { f->menus().ouvreRestaurationFichierDonnees(); }));
                EXPECT_FALSE(QFileInfo(fichierDonnees()).isSymLink());
                EXPECT_EQ(lireOctets(fichierDonnees()), FSauvegarde);
                break;
            }
            f.reset();
            verifieNotes();
            if (c.chemin != Chemin::restaurer)
                EXPECT_EQ(QFile::symLinkTarget(fichierDonnees()), notes()) << "his link changed";
        });
}
