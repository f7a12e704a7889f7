// Where the exported files go: the suggested file names, the save dialog that opens in the
// folder last used for that kind of file (else the documents folder) with the suggested
// name, and the message when no program opens a file.
#include "src/interface/FichiersExportes.h"
#include "tests/support/InterfaceTest.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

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
                                            d->selectFile(aReponse);
                                            static_cast<QDialog *>(d)->accept(); // protected in QFileDialog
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
