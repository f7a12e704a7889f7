// Where the exported files go: the suggested file names, the save dialog that opens in the
// folder last used for that kind of file (else the documents folder) with the suggested
// name, the message when no program opens a file, and how the file chosen is written.
#include "src/interface/FichiersExportes.h"
#include "src/interface/NomsPris.h"
#include "tests/support/InterfaceTest.h"
#include "tests/support/TestSupport.h"
#include "zk/src/Exception.h"
#include "zk/src/ProprietaireASoi.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

#include <functional>
#include <grp.h>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

using namespace thrx;

namespace {

// What the save dialog showed when it opened, then the file it was given (empty: cancelled).
struct DialogueVu
{
    QString dossier;
    QString nomPropose;
    QString titre;
};

// Runs choisitFichierExport, answering its dialog with aReponse.
QString choisit(const QString &aSuffixe, const QString &aNom, const QString &aReponse, DialogueVu &aVu)
{
    testsupport::ModaleAttendue reponse([](QWidget *w) { return qobject_cast<QFileDialog *>(w) != nullptr; },
                                        [&](QWidget *w) {
                                            auto *d = qobject_cast<QFileDialog *>(w);
                                            aVu.dossier = d->directory().absolutePath();
                                            aVu.titre = d->windowTitle();
                                            const QStringList choisis = d->selectedFiles();
                                            aVu.nomPropose =
                                                choisis.isEmpty() ? QString() : QFileInfo(choisis.front()).fileName();
                                            if (aReponse.isEmpty()) {
                                                d->reject();
                                                return;
                                            }
                                            testsupport::choisisFichierDansDialogue(*d, aReponse);
                                        });
    const QString fichier = choisitFichierExport(nullptr, QStringLiteral("Exporter"),
                                                 QStringLiteral("Fichier PDF (*.pdf)"), aSuffixe, aNom);
    EXPECT_TRUE(reponse.vue());
    return fichier;
}

QString documents()
{
    const QString d = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(d).isDir() ? QDir(d).absolutePath() : QDir::homePath();
}

} // namespace

TEST(FichiersExportes, NomsProposes)
{
    const struct
    {
        const char *titre;
        const char *attendu;
    } cas[] = {
        {"Planning S1", "Planning S1.pdf"},
        {"Semaine A/B : vacances?", "Semaine A-B - vacances-.pdf"},
        {"  Examens  ", "Examens.pdf"},
        {"Fin...", "Fin.pdf"},
        {"<\"*|>", "-----.pdf"},
        {"   ", "Planning hebdomadaire.pdf"},
        {" ..", "Planning hebdomadaire.pdf"},
        {"Tab\there", "Tab-here.pdf"},
    };
    for (const auto &c : cas)
        EXPECT_EQ(nomFichierPropose(QString::fromUtf8(c.titre), QStringLiteral("pdf"),
                                    QStringLiteral("Planning hebdomadaire")),
                  QString::fromUtf8(c.attendu))
            << c.titre;
}

TEST(FichiersExportes, LeDialogueOuvreDansLeDernierDossierDuGenreAvecLeNomPropose)
{
    oublieDossiersExport();
    testsupport::DossierTemporaire dossier;
    const QString pdf = dossier.chemin(QStringLiteral("a/Planning S1.pdf"));
    QDir().mkpath(QFileInfo(pdf).absolutePath());

    // First time: the documents folder, the suggested name in the name field.
    DialogueVu vu;
    EXPECT_EQ(choisit(QStringLiteral("pdf"), QStringLiteral("Planning S1.pdf"), pdf, vu), pdf);
    EXPECT_EQ(vu.dossier, documents());
    EXPECT_EQ(vu.nomPropose, QStringLiteral("Planning S1.pdf"));
    EXPECT_EQ(vu.titre, QStringLiteral("Exporter"));

    // Then the folder last used for PDF files; another kind keeps its own.
    EXPECT_EQ(choisit(QStringLiteral("pdf"), QStringLiteral("Bilan.pdf"), QString(), vu), QString());
    EXPECT_EQ(vu.dossier, QFileInfo(pdf).absolutePath());
    EXPECT_EQ(vu.nomPropose, QStringLiteral("Bilan.pdf"));
    EXPECT_EQ(choisit(QStringLiteral("xlsx"), QStringLiteral("Rapport.xlsx"), QString(), vu), QString());
    EXPECT_EQ(vu.dossier, documents());

    // A cancelled dialog changes nothing; a folder since removed falls back to the documents.
    EXPECT_EQ(dossierExport(QStringLiteral("PDF")), QFileInfo(pdf).absolutePath());
    QDir(QFileInfo(pdf).absolutePath()).removeRecursively();
    EXPECT_EQ(dossierExport(QStringLiteral("pdf")), documents());
    oublieDossiersExport();
}

TEST(FichiersExportes, MessageQuandAucunProgrammeNOuvreLeFichier)
{
    const QString m = messageOuvertureImpossible(QStringLiteral("/home/cpe/Exports/Planning S1.pdf"));
    EXPECT_TRUE(m.contains(QStringLiteral("«\u00a0Planning S1.pdf\u00a0»"))) << m.toStdString();
    EXPECT_TRUE(m.contains(QStringLiteral("«\u00a0/home/cpe/Exports\u00a0»"))) << m.toStdString();
    EXPECT_TRUE(m.contains(QStringLiteral("aucun programme"))) << m.toStdString();
}

// How the file a save dialog answered is written, from what stands at its name: a free name makes
// a new file, never over what appears there; a link to a file, which the dialog asked about, is
// followed when it is hers; anything else (a file, a link to nothing or another account's link,
// which the program asked about) is replaced itself. On a share that shows one owner for every
// file nobody can tell who made a link: one that leads out of the share gets the program's
// question and is never written through, even when it comes after the choice. On a mount where all
// she sees is hers (it may force her account), the question says that the program cannot know who
// made it there, never that the mount shows one owner.
TEST(FichiersExportes, PlacementDuFichierChoisi)
{
    enum class Lieu { dossierPrive, partage, horsPartage, horsMontage };
    const auto lienVersFichier = [](const QString &n, const QString &a) {
        testsupport::ecrireOctets(a, "x");
        return QFile::link(a, n);
    };
    const struct
    {
        const char *nom;
        std::function<bool(const QString &aNom, const QString &aAilleurs)> prepare;
        zk::TPlacement attendu;
        bool aUnCollegue = false; // the entry at the name then given to a colleague
        // Where the name is, and where aAilleurs is: beside it, or out of its share.
        Lieu lieu = Lieu::dossierPrive;
    } cas[] = {
        {"a free name", [](const QString &, const QString &) { return true; }, zk::TPlacement::nouveau},
        {"a file",
         [](const QString &n, const QString &) {
             testsupport::ecrireOctets(n, "x");
             return true;
         },
         zk::TPlacement::nomRemplace},
        {"a link to a file", lienVersFichier, zk::TPlacement::lienSuivi},
        {"a colleague's link to a file", lienVersFichier, zk::TPlacement::nomRemplace, true},
        {"a link to nothing", [](const QString &n, const QString &a) { return QFile::link(a, n); },
         zk::TPlacement::nomRemplace},
        {"a link to a folder", [](const QString &n, const QString &a) { return QDir().mkdir(a) && QFile::link(a, n); },
         zk::TPlacement::nomRemplace},
        {"a one-owner share, a link to a file of the share", lienVersFichier, zk::TPlacement::lienSuivi, false,
         Lieu::partage},
        {"a one-owner share, a link to her file out of it", lienVersFichier, zk::TPlacement::nomRemplace, false,
         Lieu::horsPartage},
        {"a mount that may force her account, a link to her file out of it", lienVersFichier,
         zk::TPlacement::nomRemplace, false, Lieu::horsMontage},
    };
    for (const auto &c : cas)
        testsupport::essaieLigne(c.nom, [&] {
            const testsupport::DossierTemporaire dossier;
            std::unique_ptr<QTemporaryDir> horsPartage;
            const bool dehors = c.lieu == Lieu::horsPartage || c.lieu == Lieu::horsMontage;
            if (dehors) {
                horsPartage = testsupport::dossierSurUnAutrePeripherique(dossier.racine());
                if (!horsPartage)
                    return testsupport::ligneSautee(c.nom, testsupport::RAISON_SANS_AUTRE_PERIPHERIQUE);
            }
            const QString nom = dossier.chemin(QStringLiteral("export.pdf"));
            const QString ailleurs = horsPartage ? horsPartage->filePath(QStringLiteral("notes.txt"))
                                                 : dossier.chemin(QStringLiteral("ailleurs"));
            ASSERT_TRUE(c.prepare(nom, ailleurs));
            if (c.aUnCollegue && !testsupport::donneAUnCollegue(nom))
                return testsupport::preparationRefusee(c.nom);
            struct Partage
            {
                Partage(const struct stat &aEtat, bool aPresume)
                {
                    if (aPresume)
                        zk::inscritProprietaireASoi(aEtat, zk::TProprietairesMontage::inconnus);
                    else
                        zk::fixeProprietaireUnique(aEtat.st_dev, ::geteuid());
                }
                ~Partage() { zk::oublieProprietairesASoi(); }
            };
            std::optional<Partage> unProprietaire;
            if (c.lieu != Lieu::dossierPrive) {
                struct stat etat
                {};
                ASSERT_EQ(::stat(QFile::encodeName(dossier.racine()).constData(), &etat), 0);
                unProprietaire.emplace(etat, c.lieu == Lieu::horsMontage);
            }
            EXPECT_EQ(placementFichierChoisi(nom), c.attendu);
            if (dehors) {
                EXPECT_FALSE(dialogueADemande(nom));
                const QString question = questionNomsPris(
                    dossier.racine(), nomsPris(dossier.racine(), {QStringLiteral("export.pdf")}), QString());
                const bool montage = c.lieu == Lieu::horsMontage;
                EXPECT_TRUE(
                    question.contains(montage ? QStringLiteral("ne peut pas savoir qui a fait ce lien sur ce montage")
                                              : QStringLiteral("ne peut pas dire qui a fait ce lien")))
                    << question.toStdString();
                EXPECT_EQ(question.contains(QStringLiteral("montre un même propriétaire")), !montage)
                    << question.toStdString();
                // Put there after a choice that would follow it: never written through.
                EXPECT_THROW(zk::ecrisFichierPlace(nom, "export", zk::TPlacement::lienSuivi), zk::Exception);
                EXPECT_EQ(testsupport::lireOctets(ailleurs), "x");
            }
            // The write as placed: through her link only; what another link leads to stays as it was.
            zk::ecrisFichierPlace(nom, "export", c.attendu);
            if (QFileInfo(ailleurs).isFile())
                EXPECT_EQ(testsupport::lireOctets(ailleurs), c.attendu == zk::TPlacement::lienSuivi ? "export" : "x");
            if (c.attendu != zk::TPlacement::lienSuivi) {
                EXPECT_FALSE(QFileInfo(nom).isSymLink());
                EXPECT_EQ(testsupport::lireOctets(nom), "export");
            }
        });
}

// A link that root made (a school's set-up script) is hers in a save dialog: root may already write
// every file of hers, so her choice follows it, as the dialog asked her, to the file it leads to.
TEST(FichiersExportes, UnLienDeRootEstSuiviCommeLeSien)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "seul root peut faire un lien de root puis lancer le programme sous un autre compte";
    const testsupport::DossierTemporaire dossier;
    ASSERT_EQ(::chmod(QFile::encodeName(dossier.racine()).constData(), 0755), 0);
    const QString siens = dossier.chemin(QStringLiteral("siens"));
    const QString fichier = siens + QStringLiteral("/planning.pdf");
    const QString nom = dossier.chemin(QStringLiteral("planning.pdf"));
    ASSERT_TRUE(QDir().mkpath(siens));
    testsupport::ecrireOctets(fichier, "x");
    ASSERT_TRUE(testsupport::donneAUnAutreUtilisateur(siens) && testsupport::donneAUnAutreUtilisateur(fichier));
    ASSERT_TRUE(QFile::link(fichier, nom));
    const pid_t enfant = ::fork();
    ASSERT_GE(enfant, 0);
    if (enfant == 0) {
        const gid_t groupes[] = {testsupport::autreGroupe()};
        if (::setgroups(1, groupes) != 0 || ::setgid(testsupport::autreGroupe()) != 0 ||
            ::setuid(testsupport::autreUtilisateur()) != 0)
            ::_exit(10);
        if (!dialogueADemande(nom) || placementFichierChoisi(nom) != zk::TPlacement::lienSuivi)
            ::_exit(11);
        try {
            zk::ecrisFichierPlace(nom, "export", zk::TPlacement::lienSuivi);
        } catch (const zk::Exception &) {
            ::_exit(12);
        }
        ::_exit(0);
    }
    const int etat = testsupport::attendsFinEnfant(enfant, "son export");
    ASSERT_TRUE(etat >= 0 && WIFEXITED(etat)) << etat;
    EXPECT_EQ(WEXITSTATUS(etat), 0) << "10: account not taken; 11: not followed; 12: not written";
    EXPECT_EQ(testsupport::lireOctets(fichier), "export");
    EXPECT_EQ(QFile::symLinkTarget(nom), fichier);
}
