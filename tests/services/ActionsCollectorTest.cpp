// The action journal: trimming, the collection switch, the change counters and the
// notice, stale entries, the queries, the journal file, and the recorders' codes,
// kinds and remarks.
#include "src/classes/ActionsCollector.h"

#include "src/classes/AbsenceAssistant.h"
#include "src/classes/calculs/RoutinesDescriptions.h"
#include "src/classes/parametres/ParametresApplicationBilanInternat.h"
#include "src/classes/parametres/ParametresApplicationFichePoste.h"
#include "src/classes/parametres/ParametresApplicationRapportActivite.h"
#include "src/classes/readWrite/Barrette.h"
#include "src/classes/readWrite/GroupeAED.h"
#include "src/classes/readWrite/PlanningHebdomadaire.h"
#include "src/classes/readWrite/PosteVieScolaire.h"
#include "src/classes/readWrite/Surveillant.h"
#include "src/classes/readWrite/Utilisateur.h"
#include "tests/support/EntreesPlantees.h"
#include "tests/support/PannesFichiers.h"
#include "tests/support/ServicesFenetrePrincipaleFactice.h"
#include "tests/support/TestSupport.h"
#include "zk/src/Exception.h"
#include "zk/src/classes/THorloge.h"
#include "zk/src/classes/TReadFlowImpl.h"

#include <QDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <tuple>
#include <vector>

using namespace thrx;
using S = TStatusActionUtilisateur;

namespace {

// Both the writer, sauverFichierBinaire, and the reader, TReadFlowImpl, are given this same value,
// so a file saved by one test helper can be decoded by the other; change it in one place only.
constexpr int DECALAGE = 47;

// Index 0 is the oldest entry kept, and new entries go to the end. The index is not checked here,
// so the tests assert effectif() first where a wrong size would make it invalid.
int code(const TActionsCollector &aJournal, int aIndex)
{
    return aJournal.renvoieObjet(aIndex)->action().numeroUnique();
}

// Gives null for an empty journal, since effectif() - 1 would then be -1. Callers dereference the
// result directly, so they must have recorded an entry first. The journal keeps ownership of the
// entry.
const TActionUtilisateur *derniere(const TActionsCollector &aJournal)
{
    return aJournal.effectif() == 0 ? nullptr : aJournal.renvoieObjet(aJournal.effectif() - 1);
}

// The first name also serves as the diminutif. The contract values only make a complete object;
// the remarks checked below use the name and the id.
std::unique_ptr<TSurveillant> aed(qint64 aId, const QString &aNom, const QString &aPrenom)
{
    auto s = std::make_unique<TSurveillant>(
        TDonneesSurveillant{.nom = aNom, .prenom = aPrenom, .diminutif = aPrenom, .cdi = false},
        TDonneesContrat{.anneeScolaire = 2025,
                        .dateDebut = QDate(2025, 9, 1),
                        .dateFin = QDate(2026, 8, 31),
                        .quotite = 100,
                        .nombreHeures = 1607,
                        .nombreSemainesTravaillees = 41},
        0);
    // The id is set after construction because the remarks quote it, as in "DURAND Marie" (id 12).
    s->setId(aId);
    return s;
}

} // namespace

// The maximum is applied when an entry is added, not when the setting changes. The steps fill the
// journal, raise the maximum, lower it, then set it to zero, each one starting from the entries
// the previous step left.
TEST(ActionsCollector, LeJournalGardeLesPlusRecentesEtNeRetailleQuAUnAjout)
{
    TActionsCollector journal;
    journal.miseAJourParametresCollecte(true, 3);
    // These three numbers fill the journal to its maximum of 3. The next recorder adds -78, which
    // pushes out -72 and leaves -75, -76, -78.
    for (int c : {-72, -75, -76})
        journal.collectActionPublique(c, QString());
    journal.actionOuvrirEcran07ParametresMetier();
    ASSERT_EQ(journal.effectif(), 3);
    EXPECT_EQ(code(journal, 0), -75);
    EXPECT_EQ(code(journal, 2), -78);

    // With room for 6, the two additions bring the count from 3 to 5 and nothing is dropped.
    journal.miseAJourParametresCollecte(true, 6);
    journal.actionOuvrirEcran08CreerCalendrierScolaire();
    journal.actionOuvrirEcran09CreerPostesVieScolaire();
    ASSERT_EQ(journal.effectif(), 5);
    journal.miseAJourParametresCollecte(true, 2);
    EXPECT_EQ(journal.effectif(), 5); // lowering the maximum trims nothing yet
    // One addition removes several entries at once: 5 kept plus this one make 6, and the maximum
    // of 2 leaves only the last two, -80 and -81.
    journal.actionOuvrirEcran10CreerEquipe();
    ASSERT_EQ(journal.effectif(), 2);
    EXPECT_EQ(code(journal, 0), -80);
    EXPECT_EQ(code(journal, 1), -81);

    // A maximum of zero is accepted by the setter; it is the next recording that throws. The two
    // entries already held survive that failed call.
    journal.miseAJourParametresCollecte(true, 0);
    EXPECT_THROW(journal.actionOuvrirEcran11CreerPoste(), zk::EAssertionFailed);
    EXPECT_EQ(journal.effectif(), 2);
}

// Switching collection off stops ordinary entries from being kept, but the change counters and the
// notices to the window go on working, because knowing that data changed must not depend on the
// journal being kept. Forced entries are recorded all the same.
TEST(ActionsCollector, CollecteCoupeeGardeLesEntreesForceesEtCompteLesDonnees)
{
    // Stands in for the main window and counts the notices the journal sends it. It is declared
    // before the journal, so it is destroyed after it and the pointer given below stays valid
    // throughout.
    testsupport::ServicesFenetrePrincipaleFactice fenetre;
    TUtilisateur utilisateur(QStringLiteral("Martin Paul"), QString(), false);
    // The id and the name are checked further down on a recorded entry, which shows that entries
    // carry the user given to the journal's constructor.
    utilisateur.setId(9);
    TActionsCollector journal(&utilisateur);
    journal.fixeServicesFenetrePrincipale(&fenetre);
    journal.miseAJourParametresCollecte(false, 2);

    // A mark is a copy of the two counters at this moment; modifieDepuis later compares the
    // journal with it. FDonnees moves for data actions, FDonneesEtAffichage for data and display
    // actions.
    const TMarqueModifications avant = journal.marqueModifications();
    journal.actionAjouterPostes(4);         // data, not kept
    journal.actionZoomPlus();               // display, not kept
    journal.actionOuvrirEcran36AProposDe(); // neutral, not kept
    EXPECT_EQ(journal.effectif(), 0);
    // The second argument says whether display changes count as well. Here both answers are true
    // because adding posts is a data action.
    EXPECT_TRUE(journal.modifieDepuis(avant, false));
    EXPECT_TRUE(journal.modifieDepuis(avant, true));
    // Of the three actions, only the posts move FDonnees, hence +1. The posts and the zoom both
    // move the other counter, hence +2, and each of them sends a notice, hence 2. The neutral
    // screen opening moves nothing.
    EXPECT_EQ(journal.marqueModifications().FDonnees, avant.FDonnees + 1);
    EXPECT_EQ(journal.marqueModifications().FDonneesEtAffichage, avant.FDonneesEtAffichage + 2);
    EXPECT_EQ(fenetre.noticesDonneesModifiees.load(), 2);
    // This query looks at the entries held, unlike modifieDepuis, which looks at the counters.
    // Nothing was kept, so it answers false although data did change.
    EXPECT_FALSE(journal.actionCategorieDonneesPresente(true));

    // Start, quit, start give -1, -2, -1. With a maximum of 2 the first one goes, leaving -2 then
    // -1.
    journal.actionDemarrageProgramme();
    journal.actionQuitterProgramme();
    journal.actionDemarrageProgramme();
    ASSERT_EQ(journal.effectif(), 2); // forced entries are trimmed too
    EXPECT_EQ(code(journal, 0), -2);
    EXPECT_EQ(code(journal, 1), -1);
    // Safe to dereference below because the size was just asserted to be 2.
    const TActionUtilisateur *entree = derniere(journal);
    EXPECT_TRUE(entree->toujoursCollectee());
    EXPECT_EQ(entree->utilisateurId(), 9);
    EXPECT_EQ(entree->nomUtilisateur(), QStringLiteral("Martin Paul"));
    EXPECT_TRUE(entree->action().remarque().contains(QStringLiteral(" (version ")));
    EXPECT_EQ(fenetre.noticesDonneesModifiees.load(), 2); // neutral entries send no notice

    // A mark taken now sees nothing until the next data action, trimmed or not.
    const TMarqueModifications marque = journal.marqueModifications();
    // The forced entries were recorded before this mark and are neutral in any case, so even the
    // wider question, display included, finds no change.
    EXPECT_FALSE(journal.modifieDepuis(marque, true));
    // A tab change and the tab set's key are journalled but change nothing the file
    // holds: no change, no notice, even when collecting.
    journal.miseAJourParametresCollecte(true, 10);
    // Collection is on again with room for 10, so these two entries are kept and can be read at
    // the end of the journal, while the counters must stay where the mark found them.
    journal.actionPriveeChangementOnglet(0, 1);
    journal.actionToucheMasquerOnglets();
    EXPECT_EQ(code(journal, journal.effectif() - 2), -26);
    EXPECT_EQ(code(journal, journal.effectif() - 1), -135);
    EXPECT_FALSE(journal.modifieDepuis(marque, true));
    EXPECT_EQ(fenetre.noticesDonneesModifiees.load(), 2);
    // A display action moves only the wider counter, so the two questions now differ: no data
    // change since the mark, but a change once display counts.
    journal.actionZoomPlus();
    EXPECT_FALSE(journal.modifieDepuis(marque, false));
    EXPECT_TRUE(journal.modifieDepuis(marque, true));
}

// Writing the journal marks its entries as stale, and stale entries no longer answer the question
// whether unsaved data or display changes are present. The entries themselves stay in the journal.
TEST(ActionsCollector, UneSauvegardeRendLesEntreesPerimees)
{
    testsupport::DossierTemporaire dossier;
    TActionsCollector journal;
    // Opening a screen is neutral, so the journal holds an entry yet reports no change, even with
    // display included.
    journal.actionOuvrirEcran01FenetrePrincipale();
    EXPECT_FALSE(journal.actionCategorieDonneesPresente(true));
    journal.actionCreationFichierDeDonnees();
    EXPECT_TRUE(journal.actionCategorieDonneesPresente(false));

    // The creation entry made the query true just before; after a successful write it is still
    // held but stale, so the widest form of the query is false.
    journal.sauverFichierBinaire(dossier.chemin(QStringLiteral("journal.hrxactions")), DECALAGE);
    EXPECT_FALSE(journal.actionCategorieDonneesPresente(true));
    for (const TActionUtilisateur *a : journal.elements())
        EXPECT_TRUE(a->perimee());

    // Only this new entry is fresh. It belongs to the display category, so the query is false for
    // data alone and true when display is included; the older stale data entry must not influence
    // the answer.
    journal.actionZoomPlus(); // private, display category
    EXPECT_EQ(derniere(journal)->status(), S::tsaPrivate);
    EXPECT_FALSE(journal.actionCategorieDonneesPresente(false));
    EXPECT_TRUE(journal.actionCategorieDonneesPresente(true));
}

// TEssaiSauvegarde makes the recordings of a save provisional: unless valide() is called, leaving
// its scope puts the journal back, including entries pushed out by trimming, stale marks and the
// running count of additions.
TEST(ActionsCollector, SauvegardeQuiEchoueLaisseLeJournalCommeIlEtait)
{
    testsupport::DossierTemporaire dossier;
    // Full, part of it written: the save's entries push the oldest ones out.
    TActionsCollector journal;
    // Four places: the creation and start entries are written and become stale, then two additions
    // fill the journal with fresh ones. The restored state must therefore contain both kinds.
    journal.miseAJourParametresCollecte(true, 4);
    journal.actionCreationFichierDeDonnees();
    journal.actionDemarrageProgramme();
    journal.sauverFichierBinaire(dossier.chemin(QStringLiteral("journal.hrxactions")), DECALAGE);
    journal.actionAjouterPostes(1);
    journal.actionAjouterPostes(2);
    // Copies number, remark and stale mark by value, so the snapshot stays usable after the
    // journal drops or replaces its entries.
    const auto etat = [&journal] {
        std::vector<std::tuple<int, QString, bool>> e;
        for (const TActionUtilisateur *a : journal.elements())
            e.emplace_back(a->action().numeroUnique(), a->action().remarque(), a->perimee());
        return e;
    };
    const auto avant = etat();
    // This count is compared separately because it is not part of the entries: effectif() could be
    // right again while the running total was not.
    const quint64 ajoutees = journal.nombreEntreesAjoutees();

    // The order matters. The abandoned pass comes first and must restore the journal, so that the
    // validated pass starts from the same four entries.
    for (const bool valide : {false, true}) {
        SCOPED_TRACE(valide);
        {
            // The inner block ends the attempt before the comparison below; restoring happens when
            // this object is destroyed, so checking inside the block would see the provisional
            // entries.
            TActionsCollector::TEssaiSauvegarde essai(journal);
            // What a save does: its entries, then its writing (here the journal file).
            journal.actionSauvegardeDonnees(QStringLiteral("donnees.hrxdonnees"));
            journal.actionQuitterProgramme();
            // The write succeeds in both passes and marks the entries as stale. In the abandoned
            // pass those marks have to be undone as well, even though the file was written.
            journal.sauverFichierBinaire(dossier.chemin(QStringLiteral("journal.hrxactions")), DECALAGE);
            if (valide)
                essai.valide();
        }
        // Only the abandoned pass is compared with the snapshot; in the validated one the journal
        // keeps the changes, which are checked after the loop.
        if (!valide) {
            EXPECT_EQ(etat(), avant);
            EXPECT_EQ(journal.nombreEntreesAjoutees(), ajoutees);
        }
    }
    // The two save entries took the places of the creation and start entries, so the journal now
    // holds the two additions, then -11 and -2, each marked by the write.
    ASSERT_EQ(journal.effectif(), 4);
    EXPECT_EQ(code(journal, 2), -11);
    EXPECT_EQ(code(journal, 3), -2);
    for (const TActionUtilisateur *a : journal.elements())
        EXPECT_TRUE(a->perimee());

    // A journal file that cannot be written does not mark the entries either.
    journal.actionAjouterPostes(3);
    // The folder "absent" was never created, so opening the file for writing fails. Marking must
    // follow a successful write, otherwise the addition of 3 posts would be taken for saved.
    EXPECT_THROW(journal.sauverFichierBinaire(dossier.chemin(QStringLiteral("absent/journal.hrxactions")), DECALAGE),
                 zk::Exception);
    EXPECT_FALSE(derniere(journal)->perimee());
}

// Covers a write whose success is known only after more entries have arrived. The marking relies
// on the running number of additions, not on positions, since trimming shifts the positions.
TEST(ActionsCollector, EntreesEcritesMarqueesApresCoup)
{
    TActionsCollector journal;
    journal.miseAJourParametresCollecte(true, 3);
    journal.actionAjouterPostes(1);
    journal.actionAjouterPostes(2);
    // The running total is 2 here. It counts additions and does not go down when old entries are
    // trimmed.
    const quint64 ecrites = journal.nombreEntreesAjoutees();
    // Added after the write: one pushes the oldest written entry out.
    journal.actionAjouterPostes(3);
    journal.actionAjouterPostes(4);
    // Additions 1 to 4 with a maximum of 3 leave numbers 2, 3 and 4. Marking up to 2 therefore
    // touches only index 0; counting the first two positions instead would wrongly mark addition
    // 3, which was not written.
    journal.marqueEcritesJusqua(ecrites);
    ASSERT_EQ(journal.effectif(), 3);
    EXPECT_TRUE(journal.renvoieObjet(0)->perimee());
    EXPECT_FALSE(journal.renvoieObjet(1)->perimee());
    EXPECT_FALSE(journal.renvoieObjet(2)->perimee());
}

// Writes two entries, one neutral with an accented remark and one of data, then builds a second
// journal from the file and compares what comes back.
TEST(ActionsCollector, FichierDuJournalRelu)
{
    testsupport::DossierTemporaire dossier;
    const QString chemin = dossier.chemin(QStringLiteral("NE_SURTOUT_PAS_EFFACER.hrxactions"));
    TActionsCollector journal;
    journal.actionChargementDonnees(QStringLiteral("données.hrxdonnees"));
    journal.actionAjouterPostes(3);
    journal.sauverFichierBinaire(chemin, DECALAGE);

    zk::TReadFlowImpl flux(chemin, DECALAGE);
    TActionsCollector relu(flux);
    // The constructor must consume the file exactly; bytes left over would mean that the reader
    // and the writer disagree on the format.
    EXPECT_EQ(flux.octetsRestants(), 0);
    // The collection settings do not come back with the entries: the journal read starts with
    // collection off and a maximum of 0, although the one written was collecting.
    EXPECT_FALSE(relu.collecterActions());
    EXPECT_EQ(relu.nombreMaximumActions(), 0);
    ASSERT_EQ(relu.effectif(), 2);
    EXPECT_EQ(code(relu, 0), -10);
    EXPECT_EQ(relu.renvoieObjet(0)->action().remarque(), QStringLiteral("données.hrxdonnees"));
    EXPECT_EQ(relu.renvoieObjet(1)->action().remarque(), QStringLiteral("3 postes"));
    // Adding posts is a data action, yet it does not count as an unsaved change after reading,
    // because what comes from the file is already saved.
    EXPECT_FALSE(relu.actionCategorieDonneesPresente(true));
}

// Replacing the journal must be all or nothing: when writing the new content fails part-way, the
// previous file keeps its exact bytes and no partial file remains beside it.
TEST(ActionsCollector, UneSauvegardeRateeLaisseLAncienFichierIntact)
{
    testsupport::DossierTemporaire dossier;
    const QString chemin = dossier.chemin(QStringLiteral("NE_SURTOUT_PAS_EFFACER.hrxactions"));
    TActionsCollector journal;
    journal.actionCreationFichierDeDonnees();
    journal.sauverFichierBinaire(chemin, DECALAGE);
    // Reference content, which also sets the size limit below. It must not be empty, or the limit
    // would be zero and the failure would not occur part-way.
    const QByteArray avant = testsupport::lireOctets(chemin);
    ASSERT_FALSE(avant.isEmpty());

    // The disk fills up half-way through the new, longer journal.
    journal.actionAjouterPostes(2);
    // The additions make the new journal longer than the file already there, so a limit equal to
    // the old size is certain to be reached.
    journal.actionSupprimerPoste(QStringLiteral("Accueil"));
    journal.actionAjouterPostes(5);
    {
        // The limit lasts as long as this object, so the block keeps it to the one save that has
        // to fail.
        const testsupport::LimiteTailleFichier disquePlein(static_cast<rlim_t>(avant.size()));
        EXPECT_THROW(journal.sauverFichierBinaire(chemin, DECALAGE), zk::Exception);
    }
    EXPECT_EQ(testsupport::lireOctets(chemin), avant);
    // Hidden files are listed too, so a temporary file left behind by the failed save would show
    // up here.
    EXPECT_EQ(QDir(dossier.racine()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("NE_SURTOUT_PAS_EFFACER.hrxactions")});
}

// In a data folder her group shares, what a colleague put at the journal's name is never written
// (it would become the journal, or a journal of hers in his folder): the save fails with his
// entry named, nothing stale, and his entry stays as it was.
TEST(ActionsCollector, CeQuUnCollegueAPoseASonNomNEstPasLeJournal)
{
    testsupport::DossierTemporaire dossier;
    testsupport::EntreesPlantees plantees(dossier.racine());
    // The mode 03770 set below gives the group full access, with the setgid bit and the sticky
    // bit: members can create entries there, but cannot remove or rename one another's.
    const QString partage = dossier.chemin(QStringLiteral("partage"));
    ASSERT_TRUE(QDir().mkpath(partage));
    ::chmod(QFile::encodeName(partage).constData(), 03770);
    const QString chemin = partage + QStringLiteral("/NE_SURTOUT_PAS_EFFACER.hrxactions");
    // The cases are a link to an existing file of his, a link whose target does not exist, and a
    // plain file that belongs to someone else. A write that followed the links would change or
    // create something in his place.
    for (const testsupport::EntreePlantee entree :
         {testsupport::EntreePlantee::lienVersSesNotes, testsupport::EntreePlantee::lienPendant,
          testsupport::EntreePlantee::fichierDUnAutre})
        testsupport::essaieLigne(testsupport::EntreesPlantees::nom(entree), [&] {
            // The cases share one path, so the entry of the previous one is cleared first. For a
            // link, this removes the link and not its target. On the first pass there is nothing
            // to remove and the result is ignored.
            QFile::remove(chemin);
            // If the entry cannot be set up, the case ends here through preparationRefusee, since
            // the checks below would prove nothing without it.
            if (!plantees.pose(entree, chemin))
                return testsupport::preparationRefusee(testsupport::EntreesPlantees::nom(entree));
            // A new journal for each case holds the creation entry alone, which is why index 0 is
            // the one checked for the stale mark afterwards.
            TActionsCollector journal;
            journal.actionCreationFichierDeDonnees();
            try {
                journal.sauverFichierBinaire(chemin, DECALAGE);
                ADD_FAILURE() << "written over what he put there";
            } catch (const zk::Exception &e) {
                // The message has to give both the path and the other user's name, so that whoever
                // reads it knows which entry stands in the way and whose it is.
                EXPECT_TRUE(e.message().contains(chemin)) << e.message().toStdString();
                EXPECT_TRUE(e.message().contains(testsupport::nomAutreUtilisateur())) << e.message().toStdString();
            }
            EXPECT_FALSE(journal.renvoieObjet(0)->perimee()) << "marked as saved";
            // Checks the planted entry itself; the listing that follows checks that nothing was
            // added next to it. QDir::System is needed there because Qt leaves links with a
            // missing target out of the list without it.
            plantees.verifie();
            EXPECT_EQ(QDir(partage).entryList(QDir::Files | QDir::Hidden | QDir::System),
                      QStringList{QStringLiteral("NE_SURTOUT_PAS_EFFACER.hrxactions")});
        });
}

// The text filter and the category must both match, and the results keep the order of recording.
// An empty text matches any entry.
TEST(ActionsCollector, FiltreParDescriptionRemarqueEtCategorie)
{
    TActionsCollector journal;
    journal.actionChargementDonnees(QStringLiteral("/tmp/Mon FICHIER.hrxdonnees")); // neutral
    journal.actionZoomPlus();                                                       // display
    journal.actionAjouterPostes(2);                                                 // data
    journal.actionSauverPostesDansFichier(QStringLiteral("postes.txt"));            // neutral
    journal.actionOuvrirEcran36AProposDe();                                         // neutral

    // Reduces the entries found to their numbers, so that one comparison covers content, order and
    // count.
    const auto codes = [](const std::vector<const TActionUtilisateur *> &aListe) {
        std::vector<int> resultat;
        for (const TActionUtilisateur *a : aListe)
            resultat.push_back(a->action().numeroUnique());
        return resultat;
    };
    EXPECT_EQ(codes(journal.renvoieActions(QString(), TCategoriesActions::tcaToutes)),
              (std::vector<int>{-10, -160, -184, -188, -109}));
    // Surrounding spaces and letter case are ignored. -10 matches through "Mon FICHIER" in its
    // remark; the argument given to -188, "postes.txt", does not contain the word, so that match
    // comes from text the journal supplies itself.
    EXPECT_EQ(codes(journal.renvoieActions(QStringLiteral("  fichier "), TCategoriesActions::tcaToutes)),
              (std::vector<int>{-10, -188}));
    EXPECT_EQ(codes(journal.renvoieActions(QStringLiteral("fichier"), TCategoriesActions::tcaNeutre)),
              (std::vector<int>{-10, -188}));
    // The word alone would also match the neutral entry saved to "postes.txt"; the data category
    // leaves only -184.
    EXPECT_EQ(codes(journal.renvoieActions(QStringLiteral("postes"), TCategoriesActions::tcaDonnees)),
              (std::vector<int>{-184}));
    EXPECT_EQ(codes(journal.renvoieActions(QString(), TCategoriesActions::tcaGUI)), (std::vector<int>{-160}));
    // The zoom entry matches the word but belongs to the display category, so nothing is left.
    EXPECT_EQ(codes(journal.renvoieActions(QStringLiteral("zoom"), TCategoriesActions::tcaDonnees)),
              (std::vector<int>{}));
}

// Entries take their date from the program's clock, which is fixed here block by block so that the
// expected days do not depend on when the test runs.
TEST(ActionsCollector, DatesEtActionsDUnJour)
{
    TActionsCollector journal;
    {
        zk::THorlogeFixee horloge(QDateTime(QDate(2025, 9, 1), QTime(8, 0)));
        journal.actionOuvrirEcran01FenetrePrincipale();
    }
    {
        zk::THorlogeFixee horloge(QDateTime(QDate(2025, 9, 2), QTime(23, 59)));
        journal.actionOuvrirEcran36AProposDe();
    }
    {
        // This entry returns to the first day after one on the second, so the first day occurs
        // twice in the journal and must still appear once among the dates.
        zk::THorlogeFixee horloge(QDateTime(QDate(2025, 9, 1), QTime(17, 30)));
        journal.actionZoomPlus();
    }
    const std::vector<zk::TDateTime> dates = journal.renvoieListeDates();
    ASSERT_EQ(dates.size(), 2U);
    EXPECT_EQ(zk::enQDate(dates[0]), QDate(2025, 9, 1));
    EXPECT_EQ(zk::enQDate(dates[1]), QDate(2025, 9, 2));

    // The query uses noon, while the entries date from 8:00 and 17:30: only the day counts, not
    // the time. The entry of 23:59 the next day stays out.
    const auto lundi = journal.renvoieActions(zk::enTDateTime(QDate(2025, 9, 1), QTime(12, 0)));
    ASSERT_EQ(lundi.size(), 2U);
    EXPECT_EQ(lundi[0]->action().numeroUnique(), -72);
    EXPECT_EQ(lundi[1]->action().numeroUnique(), -160);
}

// A shortcut is given as the set of characters its key stands for, plus the state of Ctrl. Known
// combinations record one private entry without a remark; others record nothing.
TEST(ActionsCollector, ToucheRaccourci)
{
    struct Cas
    {
        QSet<QChar> touches;
        bool ctrl;
        // Zero is this table's own sign for a combination that must not be recorded.
        int attendu;
    };
    // Turns each character of the text into a member of the set, so "Hh" gives the set of both
    // cases.
    const auto ens = [](const char *aTouches) {
        QSet<QChar> e;
        for (const char *c = aTouches; *c != '\0'; ++c)
            e.insert(QLatin1Char(*c));
        return e;
    };
    // Ctrl may change the action, as for "Hh" (-150 with it, -128 without), or make no difference,
    // as for "Aa" (-121 both times). The set must match as a whole: "H" alone or "/" alone gives
    // nothing, although "Hh" and "/:" are known.
    const Cas cas[] = {
        {ens("Hh"), true, -150},  {ens("Hh"), false, -128}, {ens("Aa"), true, -121}, {ens("Aa"), false, -121},
        {ens("Ll"), true, -151},  {ens("Ll"), false, -132}, {ens("Zz"), true, -152}, {ens("Zz"), false, -144},
        {ens("+"), true, -153},   {ens("+"), false, -148},  {ens("-"), true, -154},  {ens("-"), false, -149},
        {ens("/:"), false, -145}, {ens(" "), true, -146},   {ens("<"), false, -147}, {ens("Yy"), false, -143},
        {ens("Uu"), false, 0},    {ens("Ww"), true, 0},     {ens("H"), false, 0},    {ens("/"), false, 0},
    };
    for (const Cas &c : cas)
        testsupport::essaieLigne(
            [&c] {
                // Builds the label that identifies the row in a failure. QSet has no fixed order,
                // so the characters of a pair may appear either way round.
                QString touches;
                for (const QChar t : c.touches)
                    touches += t;
                return touches + (c.ctrl ? QStringLiteral(" with Ctrl") : QString());
            }(),
            [&] {
                TActionsCollector journal;
                journal.actionToucheRaccourci(c.touches, c.ctrl);
                // Rows that expect nothing stop here, because the checks below read entry 0, which
                // does not exist for them.
                if (c.attendu == 0) {
                    EXPECT_EQ(journal.effectif(), 0) << c.touches.values().first().toLatin1();
                    return;
                }
                ASSERT_EQ(journal.effectif(), 1) << c.attendu;
                EXPECT_EQ(code(journal, 0), c.attendu);
                EXPECT_EQ(journal.renvoieObjet(0)->status(), S::tsaPrivate);
                EXPECT_TRUE(journal.renvoieObjet(0)->action().remarque().isEmpty());
            });
}

// An exchange has to name one side, before or after. With tdAvantApres both recorders leave the
// journal empty, whereas tdAvant and tdApres give an entry in the table of the next test.
TEST(ActionsCollector, PermutationsAvantApresNEnregistrentRien)
{
    TActionsCollector journal;
    journal.permuterAvecBarrette(1, 2, 3, TTypeDirection::tdAvantApres);
    journal.permuterAvecBarretteSemainier(1, 2, TTypeDirection::tdAvantApres);
    EXPECT_EQ(journal.effectif(), 0);
}

// Each recorder's code, kind and remark; one case per style of remark.
TEST(ActionsCollector, Enregistreurs)
{
    // The ids given to these objects (12, 14, 7, 3, 2, 40) differ within each kind and reappear in
    // the expected remarks, so a remark that quoted the wrong object would be noticed.
    const auto durand = aed(12, QStringLiteral("DURAND"), QStringLiteral("Marie"));
    const auto petit = aed(14, QStringLiteral("PETIT"), QStringLiteral("Léo"));
    TPosteVieScolaire portail(QStringLiteral("Portail"), true);
    portail.setId(7);
    TPlanningHebdomadaire planning;
    planning.setId(3);
    planning.setIntitule(QStringLiteral("Rentrée"));
    planning.setCommentaire(QStringLiteral("semaine A"));
    TPlanningHebdomadaire source;
    source.setId(2);
    source.setIntitule(QStringLiteral("Année passée"));
    TGroupeAED groupe(QStringLiteral("Externat"));
    // Two members, so the "groupe" row reads "passe de 5 à 2": the old size is passed to the
    // recorder, the new one is taken from the group.
    groupe.ajouteAED(12);
    groupe.ajouteAED(14);
    TUtilisateur utilisateur(QStringLiteral("Martin Paul"), QString(), false);
    utilisateur.setId(2);
    // The times are minutes since midnight: 480 is 8h and 765 is 12h45, as the "collerSemainier"
    // remark writes them.
    TBarrette barrette(TBarretteJourSemainier{
        .date = QDate(2025, 9, 3), .aedId = 12, .heureDebutEnMinutes = 480, .heureFinEnMinutes = 765, .posteId = 7});
    barrette.setId(40);
    // 3 September 2025 is a Wednesday in the week of Monday the 1st, so a remark shows whether its
    // recorder uses the given day or goes back to the Monday.
    const zk::TDateTime mercredi = zk::enTDateTime(QDate(2025, 9, 3));
    const auto L = zk::TJours::tjourLundi;
    const auto V = zk::TJours::tjourVendredi;

    struct Cas
    {
        const char *nom;
        // Each row keeps its call as a function that runs later on its own journal. The lambdas
        // capture the objects above by reference, so the table must not outlive them.
        std::function<void(TActionsCollector &)> enregistre;
        int code;
        S status;
        QString remarque;
    };
    // Some rows differ only in how the remark is derived. From the same Wednesday, "lundi" gives
    // 01/09/25 but "date" gives 03/09/25. In "plusieursAED", 2 + 1 + 0 makes 3 AED, and the 80%
    // share is left out because its count is zero. Counts of 0, 1 and 4 groups check the wording
    // for none, singular and plural.
    const Cas cas[] = {
        {"aucune", [](auto &j) { j.actionOuvrirEcran01FenetrePrincipale(); }, -72, S::tsaPublic, {}},
        {"privee", [](auto &j) { j.actionPriveeOuvrirEcran13HistoriqueActions(); }, -86, S::tsaPrivate, {}},
        {"protegee", [](auto &j) { j.actionProtegeeRequeteNouvelleVersionDisponible(QStringLiteral("https://x/v")); },
         -16, S::tsaProtected, QStringLiteral("https://x/v")},
        {"argument", [](auto &j) { j.actionSauvegardeDonnees(QStringLiteral("a.hrxdonnees")); }, -11, S::tsaPublic,
         QStringLiteral("a.hrxdonnees")},
        {"ecran27", [](auto &j) { j.actionOuvrirEcran27AjouterModifierOuvertureEvenementExceptionnel(false); }, -100,
         S::tsaPublic, QStringLiteral("Événement exceptionnel")},
        {"poste", [&](auto &j) { j.actionAjouterPoste(portail); }, -181, S::tsaPublic,
         QStringLiteral("\"Portail\" (id 7)")},
        {"utilisateur", [&](auto &j) { j.activerUtilisateur(utilisateur); }, 53, S::tsaPublic,
         QStringLiteral("Martin Paul (id 2)")},
        {"version", [](auto &j) { j.actionMettreAJourVersNouvelleVersion(2, 10, 3, true); }, -3, S::tsaPublic,
         QStringLiteral("2.10.3 portable")},
        {"assistant", [](auto &j) { j.actionAssistantValide(false); }, -50, S::tsaPublic,
         QStringLiteral("Assitant \"Nouvelle année scolaire\"")},
        {"annee", [](auto &j) { j.actionActiverAnneeScolaire(QStringLiteral("2025-2026")); }, -180, S::tsaPublic,
         QStringLiteral("Année scolaire 2025-2026")},
        {"groupe", [&](auto &j) { j.actionModifierCompositionGroupeAED(groupe, 5); }, -55, S::tsaPublic,
         QStringLiteral("Le groupe d'AED \"Externat\" passe de 5 à 2 participant(s)")},
        {"groupes0", [](auto &j) { j.actionSupprimerTousLesGroupesAED(0); }, -57, S::tsaPublic,
         QStringLiteral("aucun groupe d'AED supprimé")},
        {"groupes1", [](auto &j) { j.actionSupprimerTousLesGroupesAED(1); }, -57, S::tsaPublic,
         QStringLiteral("1 groupe d'AED supprimé")},
        {"groupes4", [](auto &j) { j.actionSupprimerTousLesGroupesAED(4); }, -57, S::tsaPublic,
         QStringLiteral("4 groupes d'AED supprimés")},
        {"plusieursAED", [](auto &j) { j.actionAjouterPlusieursAED({{100, 2}, {50, 1}, {80, 0}}); }, -194,
         S::tsaPublic, QStringLiteral("3 AED (2 x 100% + 1 x 50%)")},
        {"planningSource", [&](auto &j) { j.actionAjouterPlanningHebdomadaire(planning, source); }, -58, S::tsaPublic,
         QStringLiteral("\"Rentrée\" (id 3) - Créé à partir du planning \"Année passée\" (id 2)")},
        {"planningDate", [&](auto &j) { j.actionAjouterPlanningHebdomadaire(planning, mercredi); }, -58, S::tsaPublic,
         QStringLiteral("\"Rentrée\" (id 3) - Créé à partir d'une semaine du semainier (03/09/25)")},
        {"commentaire", [&](auto &j) { j.actionModifierCommentairePlanningHebdomadaire(planning, QStringLiteral("B")); },
         -61, S::tsaPublic, QStringLiteral("\"Rentrée\" (id 3) - semaine A - Ancien commentaire \"B\"")},
        {"verrou", [&](auto &j) { j.actionVerrouillerDeverrouillerPlanningHebdomadaire(planning); }, -62, S::tsaPublic,
         QStringLiteral("\"Rentrée\" (id 3) - Déverrouillé")},
        {"lundi", [&](auto &j) { j.actionAfficherSemaineSuivante(mercredi); }, -207, S::tsaPublic,
         QStringLiteral("Semaine qui commence le 01/09/25")},
        {"date", [&](auto &j) { j.actionAfficherPremiereSemaine(mercredi); }, -210, S::tsaPublic,
         QStringLiteral("Semaine du 03/09/25")},
        {"choisirSemaine", [&](auto &j) { j.actionChoisirSemaineAffichee(mercredi); }, -212, S::tsaPublic,
         QStringLiteral("Semaine du 01/09/25")},
        {"mode", [](auto &j) { j.changementModeDeFonctionnement(TModesFonctionnement::tmfNormal); }, 40, S::tsaPublic,
         QStringLiteral("Fonctionnement normal")},
        {"fiches0", [](auto &j) { j.actionExporterFichePostes(QStringLiteral("f.pdf"), 0); }, -66, S::tsaPublic,
         QStringLiteral("Fichier \"f.pdf\" (Aucune fiche)")},
        {"fiches3", [](auto &j) { j.actionExporterFichePostes(QStringLiteral("f.pdf"), 3); }, -66, S::tsaPublic,
         QStringLiteral("Fichier \"f.pdf\" (3 fiches)")},
        {"rapport1", [](auto &j) { j.actionExporterRapportActivite(QStringLiteral("r.pdf"), 1); }, -213, S::tsaPublic,
         QStringLiteral("Fichier \"r.pdf\" (Un seul rapport d'activité)")},
        {"bilan", [](auto &j) { j.actionExporterBilanInternat(QStringLiteral("b.pdf")); }, -68, S::tsaPublic,
         QStringLiteral("Fichier \"b.pdf\"")},
        {"headerPerso",
         [](auto &j) {
             // The first argument false selects the footer, and the free text is quoted as given.
             j.actionModifierHeaderFooterBilanInternat(false, TPositionHeaderFooter::tphfDroite, QStringLiteral("Lycée"));
         },
         -69, S::tsaPublic, QStringLiteral("Pied de page personnalisé (à droite) - \"Lycée\"")},
        {"headerLibelle",
         [](auto &j) {
             // True selects the header. The expected label is fetched from the assistant class
             // instead of being spelled out, so this row checks the recorder's sentence and not
             // the wording of the label.
             j.actionModifierHeaderFooterFichePostes(true, TPositionHeaderFooter::tphfCentre,
                                                     THeaderFooterFichePoste::thffpDate);
         },
         -67, S::tsaPublic,
         QStringLiteral("En-tête (au centre) - \"%1\"")
             .arg(THeaderFooterFichePosteAssistant::renvoieLibelle(THeaderFooterFichePoste::thffpDate))},
        {"parametres",
         [](auto &j) {
             // The set names the start-up category first, yet the remark lists the work schedule
             // first: its order does not follow the order given here.
             j.actionPriveeModificationParametres(TSetParametresApplication{
                 TCategoriesParametresApplication::tcpDemarrage, TCategoriesParametresApplication::tcpSemainier});
         },
         -8, S::tsaPrivate, QStringLiteral("[Semainier de travail] [Démarrage du programme]")},
        {"onglet", [](auto &j) { j.actionPriveeChangementOnglet(0, 1); }, -26, S::tsaPrivate,
         QStringLiteral("\"Planning hebdomadaire\" (1) vers \"Semainier de travail\" (2)")},
        {"panneau", [](auto &j) { j.actionRetaillerPanneauResumeServices(false, 320); }, -39, S::tsaPrivate,
         QStringLiteral("Semainier de travail - 320 pixels")},
        {"arrondi",
         [](auto &j) {
             // True stands for the weekly planning in the remark; the "panneau" row shows the
             // other value, which gives "Semainier de travail".
             j.actionChangementArrondiColonne(true, QStringLiteral("Total"), TTypeArrondiPourcentage::tapDixieme);
         },
         -41, S::tsaPrivate, QStringLiteral("Planning hebdomadaire - Total - Au dixième")},
        {"visibilite", [](auto &j) { j.actionChangementVisibiliteColonnes(true, QStringLiteral("AED"), zk::TVisibilite::invisible); }, -43,
         S::tsaPrivate, QStringLiteral("Planning hebdomadaire - Colonne \"AED\" - Masquée")},
        {"granularite1", [](auto &j) { j.changementGranularite(TGranularites::ttg1Minute); }, 44, S::tsaPrivate,
         QStringLiteral("1 minute")},
        {"granularite2", [](auto &j) { j.changementGranularite(TGranularites::ttg2Minutes); }, 44, S::tsaPrivate,
         QStringLiteral("2 minutes")},
        {"coloration", [](auto &j) { j.modeColorationBarrettes(QStringLiteral("Par poste")); }, 228, S::tsaPrivate,
         QStringLiteral("Par poste")},
        {"zoom", [](auto &j) { j.actionZoomVerrouillerDeverrouiller(); }, -168, S::tsaPrivate, {}},
        {"fleche", [](auto &j) { j.actionToucheShiftFlecheBas(); }, -158, S::tsaPrivate, {}},
        {"supprimerBarrette", [](auto &j) { j.supprimerBarrette(true, QStringLiteral("r")); }, 98, S::tsaPublic,
         QStringLiteral("r")},
        {"ajouterBarrette", [](auto &j) { j.ajouterBarrette(false, QStringLiteral("r")); }, 101, S::tsaPublic,
         QStringLiteral("r")},
        {"posteBarrette", [&](auto &j) { j.modifierPosteBarrette(false, QStringLiteral("r"), nullptr, &portail); }, 104,
         S::tsaPublic, QStringLiteral("r - De <Aucun poste> vers \"Portail\" (id 7)")},
        {"jourBarrette", [](auto &j) { j.modifierJourBarrette(5, 3, 12, zk::TJours::tjourMardi); }, 109, S::tsaPublic,
         QStringLiteral("le jour passe à mardi (barrette d'id 5 et planning d'id 3 et AED (id 12))")},
        {"dupliquerApres", [](auto &j) { j.dupliquerApresBarretteSemainier(8); }, 121, S::tsaPublic,
         QStringLiteral("Après barrette id\u00A0: 8")},
        {"fusionSemainier", [](auto &j) { j.fusionnerBarretteSemainier(5, 6, 12, true); }, 126, S::tsaPublic,
         QStringLiteral("barrette fusionnée (id 6) AVANT barrette (id 5) (pour l'AED (id 12))")},
        {"permuterSemainier", [](auto &j) { j.permuterAvecBarretteSemainier(5, 6, TTypeDirection::tdApres); }, 127,
         S::tsaPublic, QStringLiteral("Barrette (id 5) APRÈS barrette (id 6)")},
        {"absenceJour",
         [&](auto &j) { j.transformerBarretteSemainierEnAbsence(40, mercredi, *durand, TMotifAbsences{}, true); }, 129,
         S::tsaPublic,
         QStringLiteral("barrette du 03/09/25 (id 40) en \"%1\" (AED \"DURAND Marie\" d'id 12)")
             .arg(TAbsenceAssistant::renvoieDescription(TMotifAbsences{}))},
        {"coefficient", [](auto &j) { j.modifierCoefficientBarretteSemainier(40, 1.0f, 1.5f); }, 136, S::tsaPublic,
         QStringLiteral("le coefficient passe de 1,00 à 1,50 (barrette d'id 40)")},
        {"collerSemainier", [&](auto &j) { j.collerDepuisPPBarretteSemainier(barrette, *durand, &portail); }, 138,
         S::tsaPublic,
         QStringLiteral("\"DURAND Marie\" (id 12) le 03/09/25 de 8h à 12h45 sur le poste \"Portail\" (barrette d'id 40)")},
        {"collerSansPoste", [&](auto &j) { j.collerDepuisPPBarretteSemainier(barrette, *durand, nullptr); }, 138,
         S::tsaPublic,
         QStringLiteral("\"DURAND Marie\" (id 12) le 03/09/25 de 8h à 12h45 sur aucun poste précis (barrette d'id 40)")},
        {"undo", [&](auto &j) { j.undoBarrettesPlanningHebdomadaire(planning); }, 156, S::tsaPublic,
         QStringLiteral("\"Rentrée\" (id 3)")},
        {"dupliquerPlanning", [](auto &j) { j.dupliquerBarrettePlanningHebdomadaire(5, 6, 3, 12, false); }, 159,
         S::tsaPublic, QStringLiteral("nouvelle barrette (id 6) APRÈS barrette (id 5) (planning id 3 pour l'AED (id 12))")},
        {"copierJour", [&](auto &j) { j.copierBarretteVersJour(5, 3, 12, V); }, 161, S::tsaPublic,
         QStringLiteral("barrette (id 5) copiée le vendredi (planning id 3 pour l'AED (id 12))")},
        {"copierPlusieurs", [&](auto &j) { j.copierPlusieursBarrettesVersJour(3, L, V); }, 163, S::tsaPublic,
         QStringLiteral("copiées du lundi vers le vendredi (planning id 3)")},
        {"etendueAvantApres",
         [&](auto &j) {
             // Unlike the exchanges, a change of extent with tdAvantApres is recorded. The
             // expected remark comes from the shared description function applied to the same
             // three objects; the new limits 420 and 800 are not given to it.
             j.modifierEtendueBarrette(TInformationsBarrettePlanning::Create(&planning, &barrette, durand.get()), 420,
                                       800, TTypeDirection::tdAvantApres);
         },
         169, S::tsaPublic,
         renvoieDescriptionInformationsBarrette(TInformationsBarrettePlanning::Create(&planning, &barrette, durand.get()))},
        {"permuterPlanning", [](auto &j) { j.permuterAvecBarrette(5, 6, 3, TTypeDirection::tdAvant); }, 173,
         S::tsaPublic, QStringLiteral("Barrette (id 5) AVANT barrette (id 6) (planning id 3)")},
        {"permuterServicesJour", [&](auto &j) { j.permuterServicesUnJourPlanningHebdomadaire(*durand, *petit, L, 3); },
         174, S::tsaPublic,
         QStringLiteral("AED \"DURAND Marie\" (id 12) et AED \"PETIT Léo\" (id 14) le lundi")},
        {"remplacer", [&](auto &j) { j.remplacerServicesPlanningHebdomadaire(*durand, *petit, 3); }, 175, S::tsaPublic,
         QStringLiteral("AED \"DURAND Marie\" (id 12) et AED \"PETIT Léo\" (id 14)")},
        {"serviceAutresJours", [&](auto &j) { j.copierServiceUnAEDVersAutresJours(3, 12, V); }, 178, S::tsaPublic,
         QStringLiteral("AED (id 12) tous les autres jours sauf le vendredi")},
    };
    // The rows are independent, and each one carries its name so that a failure points to the
    // recorder concerned.
    for (const Cas &c : cas)
        testsupport::essaieLigne(c.nom, [&] {
            // A new journal for each row, left with its default settings, which collect. A count
            // of exactly 1 then shows that the recorder neither stayed silent nor wrote twice.
            TActionsCollector journal;
            c.enregistre(journal);
            ASSERT_EQ(journal.effectif(), 1) << c.nom;
            const TActionUtilisateur *a = journal.renvoieObjet(0);
            EXPECT_EQ(a->action().numeroUnique(), c.code) << c.nom;
            EXPECT_EQ(a->status(), c.status) << c.nom;
            EXPECT_EQ(a->action().remarque(), c.remarque) << c.nom;
            // None of these recorders makes a forced entry, unlike the program's start and exit,
            // so switching collection off would silence them.
            EXPECT_FALSE(a->toujoursCollectee()) << c.nom;
        });
}
