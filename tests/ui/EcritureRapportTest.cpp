// Writing the report workbooks: file names, filters, PDF properties and bookmarks, one
// file per AED and its failures.
#include "src/exports/EcritureRapport.h"

#include "src/classes/modele/RoutinesTexte.h"
#include "src/classes/readWrite/AnneeScolaire.h"
#include "src/classes/readWrite/Surveillant.h"
#include "src/exports/FeuilleFichePoste.h"
#include "tests/support/LecturePdf.h"
#include "tests/support/AnneeScolaireFactice.h"
#include "tests/support/OutilsPdf.h"
#include "tests/support/TestSupport.h"
#include "zk/src/Exception.h"
#include "zk/src/gui/ClasseurPdf.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

using namespace thrx;
using testsupport::champ;
using testsupport::lance;

namespace {

} // namespace

// Checks the report export from the choice of a file name to the finished document on disk. The
// name rules come first, on plain strings; the other two tests build sheets from a made-up school
// year, write them to a temporary folder and read the PDFs back with outside tools or the PDF
// reader of the test support. One covers a file per AED, the other a single workbook with
// bookmarks. Both end with a path that cannot be written, to fix what the caller gets on failure.
TEST(EcritureRapport, NomsDeFichiersEtFiltres)
{
    // One refused character discards the whole name instead of being stripped: "A/B" with number 3
    // gives "Fiche 3", not "AB". A final dot or space is refused too, while a leading dot is kept,
    // as ".cache" shows.
    const struct
    {
        QString nom;
        QString attendu;
    } cas[] = {
        {QStringLiteral("DUPONT Anaïs"), QStringLiteral("DUPONT Anaïs")},
        {QStringLiteral("A/B"), QStringLiteral("Fiche 3")},
        {QStringLiteral("A\\B"), QStringLiteral("Fiche 3")},
        {QStringLiteral("Qui\u00A0?"), QStringLiteral("Fiche 3")},
        {QStringLiteral("a:b"), QStringLiteral("Fiche 3")},
        {QStringLiteral("\"x\""), QStringLiteral("Fiche 3")},
        {QStringLiteral("<x>|y*"), QStringLiteral("Fiche 3")},
        {QStringLiteral("x\ty"), QStringLiteral("Fiche 3")},
        {QStringLiteral("."), QStringLiteral("Fiche 3")},
        {QStringLiteral(".."), QStringLiteral("Fiche 3")},
        {QStringLiteral("Jr."), QStringLiteral("Fiche 3")},
        {QStringLiteral("Jean "), QStringLiteral("Fiche 3")},
        {QString(), QStringLiteral("Fiche 3")},
        {QStringLiteral(".cache"), QStringLiteral(".cache")},
    };
    for (const auto &c : cas)
        EXPECT_EQ(nomFichierIndividuel(c.nom, 3), c.attendu) << c.nom.toStdString();
    EXPECT_EQ(filtreRapport(TFormatRapport::pdf), QStringLiteral("Fichier PDF (*.pdf)"));
    EXPECT_EQ(filtreRapport(TFormatRapport::xlsx), QStringLiteral("Fichier XLSX (*.xlsx)"));
}

TEST(EcritureRapport, FichiersIndividuelsPdfEtArretAuPremierEchec)
{
    const testsupport::DossierTemporaire dossier;
    auto annee = testsupport::anneeScolaireFactice(
        {.nombreAED = 4, .nombrePostes = 3, .nombrePlannings = 1, .avecSemainier = false});
    // Copies the pointers only, so renaming through this vector changes the AED that the sheets
    // are built from.
    std::vector<TSurveillant *> aeds(annee->equipe().elements().begin(), annee->equipe().elements().end());
    // The slash makes this name unusable, which forces the numbered fallback in the middle of a
    // real export.
    aeds[2]->setNom(QStringLiteral("N/A"));
    const TPlanningHebdomadaire &planning = *annee->renvoiePlanningHebdomadaireActif();
    // Captures the year and the planning by reference; both must outlive the two exports that call
    // it.
    const auto construit = [&](zk::TClasseur &aClasseur, int aFeuille, const TSurveillant &aAED) {
        construitFeuilleFichePoste(aClasseur, aFeuille, *annee, planning, aAED, {});
    };
    std::vector<TAEDAExporter> liste;
    // The number paired with each AED starts at 1, so index 2, the renamed one, carries 3 and its
    // file becomes "Fiche 3.pdf".
    for (int i = 0; i < 4; ++i)
        liste.push_back({aeds[size_t(i)], i + 1});

    const TResultatFichiersIndividuels r =
        ecritFichiersIndividuels(liste, dossier.racine(), TFormatRapport::pdf, {}, construit);
    EXPECT_EQ(r.nombreEcrits, 4);
    EXPECT_TRUE(r.fichierEnEchec.isEmpty());
    const QString troisieme = dossier.chemin(QStringLiteral("Fiche 3.pdf"));
    // Fatal, since the PDF tools below need this file to read.
    ASSERT_TRUE(QFile::exists(troisieme));
    const QString info = lance(QStringLiteral("pdfinfo"), {troisieme});
    EXPECT_EQ(champ(info, QStringLiteral("Author")), QStringLiteral("Horaxis"));
    EXPECT_EQ(champ(info, QStringLiteral("Producer")), zk::producteurPdf());
    EXPECT_EQ(champ(info, QStringLiteral("Creator")), renvoieVersionProgramme(true));
    const QString texte = lance(QStringLiteral("pdftotext"), {troisieme, QStringLiteral("-")});
    EXPECT_TRUE(texte.contains(QStringLiteral("Total hebdomadaire prévu")));

    // A folder in the way of the second file: the first is written, then it stops.
    const testsupport::DossierTemporaire autre;
    // The folder must bear exactly the name the export will choose, extension included, or nothing
    // would block the second file.
    QDir().mkpath(autre.chemin(aeds[1]->nomPrenom() + QStringLiteral(".xlsx")));
    const TResultatFichiersIndividuels e =
        ecritFichiersIndividuels(liste, autre.racine(), TFormatRapport::xlsx, {}, construit);
    EXPECT_EQ(e.nombreEcrits, 1);
    EXPECT_TRUE(e.fichierEnEchec.endsWith(aeds[1]->nomPrenom() + QStringLiteral(".xlsx")));
    EXPECT_FALSE(e.raison.isEmpty());
    // The third AED could have been written, so its missing file shows that the export stops at
    // the failure instead of skipping it.
    EXPECT_FALSE(QFile::exists(autre.chemin(QStringLiteral("Fiche 3.xlsx"))));
    const QString message = messageEchecFichiersIndividuels(e);
    EXPECT_TRUE(message.contains(e.fichierEnEchec)) << message.toStdString();
    // With nombreEcrits at 1 the message takes its singular wording.
    EXPECT_TRUE(message.contains(QStringLiteral("Un seul fichier a été créé avant l'erreur.")));
}

TEST(EcritureRapport, PdfDeToutesLesFichesAvecSignets)
{
    const testsupport::DossierTemporaire dossier;
    auto annee = testsupport::anneeScolaireFactice(
        {.nombreAED = 3, .nombrePostes = 3, .nombrePlannings = 1, .avecSemainier = false});
    const TPlanningHebdomadaire &planning = *annee->renvoiePlanningHebdomadaireActif();
    // One sheet per AED: n runs from 1 to 3, so the size here must follow nombreAED.
    zk::TClasseur classeur(3);
    int n = 1;
    QStringList noms;
    TOptionsFichePoste options;
    options.miseEnPage.ajusterSurUnePage = true; // one page per sheet
    for (const TSurveillant *a : annee->equipe().elements()) {
        construitFeuilleFichePoste(classeur, n++, *annee, planning, *a, options);
        noms << a->nomPrenom();
    }
    const QString fichier = dossier.chemin(QStringLiteral("fiches.pdf"));
    ecritRapport(classeur, fichier, TFormatRapport::pdf, QStringLiteral("Liste des AED"), zk::TPlacement::nouveau);
    const QString info = lance(QStringLiteral("pdfinfo"), {fichier});
    // Three sheets fitted to one page each give 3; a sheet spilling onto a second page would raise
    // the count.
    EXPECT_EQ(champ(info, QStringLiteral("Pages")), QStringLiteral("3"));
    const testsupport::TLecturePdf lu = testsupport::litPdf(fichier.toLocal8Bit().toStdString());
    EXPECT_EQ(lu.langue, "fr-FR");
    // The title passed to ecritRapport comes back as the root bookmark.
    EXPECT_EQ(lu.signetRacine, "Liste des AED");
    // The names were collected in sheet order, so matching the first and last children also
    // catches a reversed list.
    EXPECT_EQ(QString::fromStdString(lu.premierEnfant), noms.first());
    EXPECT_EQ(QString::fromStdString(lu.dernierEnfant), noms.last());

    // A file that cannot be written: an exception with the French reason, nothing left.
    const QString impossible = dossier.chemin(QStringLiteral("absent/fiches.pdf"));
    // The "absent" folder is never created, so the file cannot be opened.
    EXPECT_THROW(ecritRapport(classeur, impossible, TFormatRapport::pdf, QString(), zk::TPlacement::nouveau),
                 zk::Exception);
    EXPECT_FALSE(QFile::exists(impossible));
}
