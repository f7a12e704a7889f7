// A name chosen in a save dialog that a colleague made a link of his, to a file of hers (in a
// folder both accounts write): the dialog's own « existe déjà » names neither the link, nor its
// owner, nor where it leads, so the program asks its own question after it. Her file keeps its bytes
// whatever she answers; « Oui » puts the export at the name itself, « Non » writes nothing. Her own
// link to a file of hers is still followed, the dialog's question standing for her word. The real
// save dialogs of each export, answered as she would: « Oui » to the dialog's own question.
#include "src/classes/ActionsCollector.h"
#include "src/classes/CouleursApplication.h"
#include "src/classes/TTheme.h"
#include "src/classes/parametres/ParametresApplicationExportationListePostes.h"
#include "src/classes/parametres/ParametresApplicationExportationPlanning.h"
#include "src/classes/readWrite/AnneeScolaire.h"
#include "src/classes/readWrite/listes/ListePostes.h"
#include "src/forms/Ecran06PlagesHorairesQuotidiennes.h"
#include "src/forms/Ecran16ExporterPlanningHebdomadaire.h"
#include "src/forms/Ecran37ExporterListePostes.h"
#include "src/forms/RoutinesListePostes.h"
#include "src/interface/FichiersExportes.h"
#include "tests/support/AnneeScolaireFactice.h"
#include "tests/support/Captures.h"
#include "tests/support/InterfaceTest.h"
#include "tests/support/TestSupport.h"

#include <QAbstractButton>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>
#include <unistd.h>

using namespace thrx;
using namespace testsupport;

namespace {

TAnneeScolaire &annee()
{
    static const auto a = anneeScolaireFactice({.nombreAED = 4, .nombrePlannings = 1, .avecSemainier = false});
    return *a;
}

// The owner of what stands at aChemin, a link itself.
uid_t proprietaire(const QString &aChemin)
{
    struct stat etat
    {};
    return ::lstat(QFile::encodeName(aChemin).constData(), &etat) == 0 ? etat.st_uid : static_cast<uid_t>(-1);
}

// Each export through its own save dialog; true when it says it wrote the file.
struct Export
{
    const char *nom;
    const char *nomChoisi; // the name she picks in the dialog
    QByteArray debut;      // how the file written starts
    std::function<bool()> lance;
};

const std::vector<Export> &exports()
{
    static const std::vector<Export> liste = {
        {"the planning's PDF", "planning.pdf", "%PDF",
         [] {
             static TCouleursApplication table;
             static const TTheme theme{table};
             TActionsCollector collector;
             TParametresApplicationExportationPlanning parametres;
             parametres.setAfficherMessageInformation(false);
             parametres.setOuvrirFichier(false);
             parametres.setOuvrirRepertoire(false);
             TFormBoiteDeDialogueExporterPlanningHebdomadaire form(nullptr, annee(), theme, collector, parametres,
                                                                   QStringLiteral("Collège Jean Moulin"), false);
             return form.exporte();
         }},
        {"the posts list as text", "postes.txt", "\xEF\xBB\xBF",
         [] {
             TActionsCollector journal;
             TParametresApplicationExportationListePostes page;
             const TOptionsExportationListePostes sansSuite =
                 TOptionsExportationListePostes::Create(true, false, false, false);
             return exporteListePostes(nullptr, journal, nullptr, annee().listeDesPostes(), TFormatExportation::tfeTXT,
                                       page, choisitFichierASauver,
                                       [&](TFormatExportation, TParametresApplicationExportationListePostes &,
                                           TOptionsExportationListePostes &aOptions) {
                                           aOptions = sansSuite;
                                           return true;
                                       });
         }},
        {"the week organisation", "semaine.hrxorganisation", "",
         [] {
             TActionsCollector collector;
             const int avant = collector.effectif();
             sauveOrganisationHebdomadaireDansFichier(
                 collector, [] { return choisitFichierOrganisationASauver(nullptr); },
                 annee().organisationHebdomadaire());
             return collector.effectif() > avant;
         }},
    };
    return liste;
}

// Runs aExport, its save dialog given aChoisi (a full path). The dialog's own « existe déjà » gets
// « Oui » (kept in aDuDialogue), the program's question aReponse (kept in aQuestions), any other
// box is acknowledged.
bool lanceEtRepond(const Export &aExport, const QString &aChoisi, QMessageBox::StandardButton aReponse,
                   QStringList &aQuestions, QStringList &aDuDialogue)
{
    ModaleAttendue dialogue([](QWidget *w) { return qobject_cast<QFileDialog *>(w) != nullptr; },
                            [&](QWidget *w) { choisisFichierDansDialogue(*qobject_cast<QFileDialog *>(w), aChoisi); },
                            "le dialogue d'enregistrement");
    QTimer boites;
    QObject::connect(&boites, &QTimer::timeout, [&] {
        auto *boite = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!boite || !boite->isVisible() || boite->property("vue").toBool())
            return;
        boite->setProperty("vue", true);
        if (boite->text().startsWith(QStringLiteral("Le nom "))) {
            if (aQuestions.isEmpty() && aChoisi.endsWith(QStringLiteral(".pdf")))
                enregistre(*boite, QStringLiteral("export_lien_d_un_collegue_question.png"));
            aQuestions << boite->text();
            boite->button(aReponse)->click();
        } else if (QAbstractButton *oui = boite->button(QMessageBox::Yes)) {
            aDuDialogue << boite->text();
            oui->click();
        } else {
            boite->accept();
        }
    });
    boites.start(10);
    const bool ecrit = aExport.lance();
    EXPECT_TRUE(dialogue.vue());
    return ecrit;
}

} // namespace

TEST(LienAuNomChoisi, SonLienVersUnFichierAElleAppelleLaQuestionDuProgramme)
{
    initialiseApparenceProgramme();
    for (const Export &e : exports())
        for (const QMessageBox::StandardButton reponse : {QMessageBox::Yes, QMessageBox::No}) {
            const std::string ligne = std::string(e.nom) + (reponse == QMessageBox::Yes ? ", Oui" : ", Non");
            essaieLigne(ligne, [&] {
                const DossierTemporaire racine;
                const QString partage = racine.chemin(QStringLiteral("partage"));
                const QString siens = racine.chemin(QStringLiteral("siens"));
                ASSERT_TRUE(QDir().mkpath(partage) && QDir().mkpath(siens));
                const QString lien = partage + QLatin1Char('/') + QLatin1String(e.nomChoisi);
                const QString cible = siens + QStringLiteral("/conseil-classe.txt");
                const QByteArray notes = QByteArrayLiteral("Conseil de classe : ne pas diffuser.\n");
                ecrireOctets(cible, notes);
                ASSERT_EQ(::chmod(QFile::encodeName(cible).constData(), 0600), 0);
                ASSERT_TRUE(QFile::link(cible, lien));
                if (!donneAUnCollegue(lien))
                    return preparationRefusee(ligne);

                QStringList questions, duDialogue;
                const bool ecrit = lanceEtRepond(e, lien, reponse, questions, duDialogue);
                // The dialog asked too, saying nothing of the link: her « Oui » there is no word on it.
                EXPECT_EQ(duDialogue.size(), 1) << duDialogue.join(u'\n').toStdString();
                EXPECT_EQ(lireOctets(cible), notes) << "written through his link";
                EXPECT_EQ(modeDe(cible), 0600);
                ASSERT_EQ(questions.size(), 1) << questions.join(u'\n').toStdString();
                EXPECT_TRUE(questions.front().startsWith(
                    QStringLiteral(
                        "Le nom «\u00A0%1\u00A0» existe déjà dans le dossier «\u00A0%2\u00A0»\u00A0: c'est un lien "
                        "symbolique d'un autre compte que le vôtre (%3), vers «\u00A0%4\u00A0».")
                        .arg(QLatin1String(e.nomChoisi), QDir::toNativeSeparators(partage), nomAutreUtilisateur(),
                             QDir::toNativeSeparators(cible)) +
                    QStringLiteral("\n\nVoulez-vous le remplacer")))
                    << questions.front().toStdString();
                EXPECT_TRUE(questions.front().contains(
                    QStringLiteral("Le lien lui-même sera remplacé, jamais ce vers quoi il pointe.")));
                EXPECT_EQ(ecrit, reponse == QMessageBox::Yes);
                // « Oui »: the export at the name itself, a file of hers; « Non »: his link as it was.
                EXPECT_EQ(QFileInfo(lien).isSymLink(), reponse == QMessageBox::No);
                if (reponse == QMessageBox::Yes) {
                    const QByteArray ecrits = lireOctets(lien);
                    EXPECT_FALSE(ecrits.isEmpty());
                    EXPECT_TRUE(ecrits.startsWith(e.debut)) << ecrits.left(16).toStdString();
                    EXPECT_EQ(proprietaire(lien), ::geteuid());
                } else {
                    EXPECT_EQ(proprietaire(lien), autreUtilisateur());
                }
            });
        }
    oublieDossiersExport();
}

// Her own link to a file of hers: the dialog asked her, the program asks nothing more, and the
// export goes to the file it leads to.
TEST(LienAuNomChoisi, SonPropreLienEstSuivi)
{
    initialiseApparenceProgramme();
    for (const Export &e : exports())
        essaieLigne(e.nom, [&] {
            const DossierTemporaire racine;
            const QString dossier = racine.chemin(QStringLiteral("exports"));
            ASSERT_TRUE(QDir().mkpath(dossier));
            const QString lien = dossier + QLatin1Char('/') + QLatin1String(e.nomChoisi);
            const QString cible = racine.chemin(QStringLiteral("ailleurs"));
            ecrireOctets(cible, "l'export précédent");
            ASSERT_TRUE(QFile::link(cible, lien));
            QStringList questions, duDialogue;
            EXPECT_TRUE(lanceEtRepond(e, lien, QMessageBox::No, questions, duDialogue));
            EXPECT_EQ(duDialogue.size(), 1) << duDialogue.join(u'\n').toStdString();
            EXPECT_TRUE(questions.isEmpty()) << questions.join(u'\n').toStdString();
            EXPECT_TRUE(QFileInfo(lien).isSymLink());
            EXPECT_TRUE(lireOctets(cible).startsWith(e.debut));
            EXPECT_NE(lireOctets(cible), QByteArray("l'export précédent"));
        });
    oublieDossiersExport();
}
