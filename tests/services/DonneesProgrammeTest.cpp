// The program data and the data file: the top-level layout, reading back a whole year,
// damaged and cut files, failed saves, the modified state, the wizards and the years.
#include "src/classes/DonneesProgramme.h"

#include "src/classes/CommandLine.h"
#include "src/classes/calculs/CalendrierScolaireAssistant.h"
#include "src/classes/copies/EmplacementsFichiers.h"
#include "src/classes/modele/ActionAssistant.h"
#include "src/classes/modele/VersionFormat.h"
#include "src/classes/parametres/ParametresApplication.h"
#include "src/classes/readWrite/ActionUtilisateur.h"
#include "src/classes/readWrite/AnneeScolaire.h"
#include "src/classes/readWrite/AssistantDemarrage.h"
#include "src/classes/readWrite/BlocInformationsDebutFichier.h"
#include "src/classes/readWrite/IdentiteEtablissement.h"
#include "src/classes/readWrite/InfosReserve.h"
#include "src/classes/readWrite/listes/ListeAnneesScolaires.h"
#include "src/classes/readWrite/listes/ListePostsIt.h"
#include "src/classes/readWrite/listes/ListeUtilisateurs.h"
#include "tests/support/AnneeScolaireFactice.h"
#include "tests/support/PannesFichiers.h"
#include "tests/support/TestSupport.h"

#include "zk/src/classes/TAleatoire.h"
#include "zk/src/classes/THorloge.h"
#include "zk/src/classes/TLowLevelRead.h"
#include "zk/src/classes/TMonitoring.h"
#include "zk/src/classes/TReadFlowImpl.h"
#include "zk/src/classes/TWriteFlowImpl.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <iostream>
#include <linux/fs.h>
#include <memory>
#include <stop_token>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace thrx;

namespace {

// Start and present time are five minutes apart, so a header that mixed up the last start and the
// last save would fail the comparison of its dates.
const zk::TDateTime DEMARRAGE = zk::enTDateTime(QDate(2025, 9, 1), QTime(8, 0));
const QDateTime MAINTENANT(QDate(2025, 9, 1), QTime(8, 5));
// The streams take the shift as a byte, while sauve() and serialise() take the int and check its
// range themselves.
constexpr quint8 DECALAGE = static_cast<quint8>(DECALAGE_FICHIER_DONNEES);

// Lets two objects be compared through what they write, without needing an equality operator on
// each type.
QByteArray ecritEnMemoire(const zk::IReadWrite &aObjet)
{
    QByteArray octets;
    zk::TWriteFlowImpl flux(octets, DECALAGE);
    aObjet.Write(flux);
    flux.valider();
    return octets;
}

// Hidden files are listed too, so a temporary file left behind by a save shows up even if its name
// starts with a dot.
QStringList fichiersDe(const QString &aDossier)
{
    return QDir(aDossier).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

// A completed wizard for aAnnee (zone A) with a few AED and posts.
void remplitAssistant(TAssistantDemarrage &aAssistant, int aAnnee, int aNombrePostes = 3)
{
    namespace af = testsupport::annee_factice;
    aAssistant.fixeDebutAnneeScolaire(aAnnee, -1);
    aAssistant.fixeOrganisationHebdomadaire(*af::organisation());
    aAssistant.fixeParametresMetier(TParametresMetier());
    const auto calendrier = TCalendrierScolaireAssistant::renvoieCalendrierScolaire(aAnnee, QStringLiteral("Zone A"));
    // A fatal assertion leaves this helper and not the calling test, which goes on with a wizard
    // that is not filled in and fails at its next check.
    ASSERT_NE(calendrier, nullptr);
    aAssistant.fixeCalendrierScolaire(*calendrier);
    aAssistant.fixeListePostesVieScolaire(*af::postes(aNombrePostes));
    aAssistant.fixeEquipe(*af::equipe(4));
}

// Program data with every block present: the identity, a school year made by the
// start-up wizard, a new-year wizard half done, a post-it, a user with a password.
std::unique_ptr<TDonneesProgramme> donneesCompletes()
{
    auto d = std::make_unique<TDonneesProgramme>(DEMARRAGE);
    // The wizard exists only from this call on; before it, assistantDemarrage() is null and
    // applying it returns false.
    d->initialiseAssistantDemarrage(*testsupport::annee_factice::identite());
    remplitAssistant(*d->assistantDemarrage(), 2024);
    EXPECT_TRUE(d->appliqueAssistantDemarrage());
    d->demarreCreationNouvelleAnneeScolaire();
    // Only the first step of the new-year wizard is given, so its block is written in an
    // unfinished state.
    d->assistantNouvelleAnneeScolaire()->fixeDebutAnneeScolaire(2025, -1);
    d->listeUtilisateurs().renvoieUtilisateurActif()->setMotDePasse(QStringLiteral("Secret123"));
    d->listePostsIt().ajoutePostIt(QStringLiteral("Rentrée"), QStringLiteral("Appeler le standard"), -1, -1, true,
                                   zk::TColor{0});
    d->informationsReserve().setNombreSemainesHabituelles(35);
    return d;
}

// offsets[k]: the size of a file holding the first k items.
std::vector<qsizetype> frontieres(const TDonneesProgramme &d)
{
    // Ends up with NOMBRE_ELEMENTS + 1 sizes, from no item to the whole file. Each prefix is
    // written again on a stream of its own, because a size is taken only once the stream has been
    // validated.
    std::vector<qsizetype> offsets;
    for (int k = 0; k <= TDonneesProgramme::NOMBRE_ELEMENTS; ++k) {
        QByteArray octets;
        zk::TWriteFlowImpl flux(octets, DECALAGE);
        for (int i = 0; i < k; ++i)
            d.ecrisElement(i, flux);
        flux.valider();
        offsets.push_back(octets.size());
    }
    return offsets;
}

// Reads aOctets, expecting the failure message; answers the step record.
TEtapesLectureDonnees lectureRefusee(const QByteArray &aOctets)
{
    // The record lives outside the object being built: when the constructor throws there is no
    // TDonneesProgramme left to ask, and this is the one trace of how far the reading went.
    TEtapesLectureDonnees etapes;
    etapes.FListeAnneesScolairesLue = true; // reset by the reader
    try {
        // The bytes are given directly, so the path does not have to exist; it supplies the file
        // name quoted in the message.
        TDonneesProgramme d(aOctets, QStringLiteral("/un/dossier/coupe.hrxdonnees"), DEMARRAGE, etapes,
                            TActionDemarrage::avec, TActionChargementDonnees::avec);
        ADD_FAILURE() << "read a file of " << aOctets.size() << " bytes";
    } catch (const EFichierNonFichierDeDonnees &) {
        ADD_FAILURE() << "a cut file taken for a foreign one";
    } catch (const zk::Exception &e) {
        // The message is compared whole and letter for letter, and names the file without its
        // folder.
        EXPECT_EQ(e.message(), QStringLiteral("Impossible de lire le fichier de donnéees coupe.hrxdonnees"));
    }
    return etapes;
}

// Counts the flags wherever they stand in the table, so a flag set out of turn changes the total
// and shows up in the comparisons with the expected number of items.
int etapesLues(const TEtapesLectureDonnees &e)
{
    const auto t = TEtapesLectureDonneesAssistant::enTableau(e);
    return static_cast<int>(std::count(t.begin(), t.end(), true));
}

// Serialises with none of the start, save or quit style actions recorded, so calling it adds
// nothing to the journal and its size can be compared with the item sizes of frontieres().
QByteArray bytesOf(TDonneesProgramme &d)
{
    return d
        .serialise(QStringLiteral("x.hrxdonnees"), DECALAGE_FICHIER_DONNEES, TActionQuitterProgramme::sans,
                   TActionSauverDonnees::sans, TFichierBinaireActions::sans, 0, {})
        .FOctets;
}

// A journal code of the wanted category among the former numbers.
int codeDeCategorie(TCategoriesActions aCategorie)
{
    // Takes the first code from 1 to 299 that falls in the category, so the tests depend on the
    // category and not on a particular number. When there is none, the failure is recorded and 0
    // lets the caller go on.
    for (int code = 1; code < 300; ++code)
        if (TActionAssistant::renvoieCategorieAction(code) == aCategorie)
            return code;
    ADD_FAILURE() << "no code of that category";
    return 0;
}

using testsupport::DossierImmuable;
using testsupport::LimiteTailleFichier;

// The journal as the history shows it: each entry's code and whether it was written to a
// file.
std::vector<std::pair<int, bool>> etatJournal(const TActionsCollector &aJournal)
{
    // Copies values instead of keeping the action pointers, so the result is a snapshot that can
    // be compared after the journal has changed.
    std::vector<std::pair<int, bool>> etat;
    for (const TActionUtilisateur *action : aJournal.elements())
        etat.emplace_back(action->action().numeroUnique(), action->perimee());
    return etat;
}

// The largest memory the process has held so far, in kibibytes.
long memoireMaximale()
{
    // On Linux ru_maxrss is a peak in kibibytes and does not go down again. The difference between
    // two calls therefore shows only growth beyond the earlier peak, not each allocation made in
    // between.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// The order of the members matters: FFichier is built from FDossier, which must come before it,
// and the clock is frozen ahead of both.
class DonneesProgramme : public ::testing::Test
{
protected:
    zk::THorlogeFixee FHorloge{MAINTENANT};
    testsupport::DossierTemporaire FDossier;
    QString FFichier = FDossier.chemin(QStringLiteral("NE_SURTOUT_PAS_EFFACER.hrxdonnees"));
};

} // namespace

TEST_F(DonneesProgramme, FichierNeufSelonLaDispositionDuFichier)
{
    TDonneesProgramme neuf(DEMARRAGE);
    // Nothing is recorded about this save, so the journal in the file holds just the two entries
    // made when the data were created.
    neuf.sauve(FFichier, DECALAGE_FICHIER_DONNEES, TActionQuitterProgramme::sans, TActionSauverDonnees::sans,
               TFichierBinaireActions::sans, DECALAGE_FICHIER_ACTIONS, {});

    zk::TReadFlowImpl f(FFichier, DECALAGE);
    // 1. The header, primitive by primitive.
    EXPECT_EQ(f.ReadString(), "TBlocInformationsDebutFichier");
    // Values that are not compared still have to be read. The reads are sequential, and leaving
    // one out would shift everything after it.
    f.ReadInteger();
    f.ReadInteger();
    EXPECT_EQ(f.ReadString(), "QuartzLanterneOrigamiPoivre");
    EXPECT_EQ(f.ReadString(), "TInformationsLibrairie");
    f.ReadInteger();
    f.ReadInteger();
    EXPECT_EQ(f.ReadString(), "Korvane");
    f.ReadString(); // library version
    EXPECT_TRUE(f.ReadBoolean());
    EXPECT_TRUE(f.ReadBoolean());
    EXPECT_TRUE(f.ReadBoolean());
    EXPECT_EQ(f.ReadString(), DERNIER_FORMAT_FICHIER_DE_DONNEES);
    f.ReadString(); // creator
    f.ReadDateTime();
    // The three dates come in the order creation, last start, last save. The last start is the
    // constructor's argument and the last save is the frozen clock.
    EXPECT_EQ(f.ReadDateTime(), DEMARRAGE);
    EXPECT_EQ(f.ReadDateTime(), zk::enTDateTime(MAINTENANT));
    f.ReadString(); // last saver
    // The header was read by hand, so the stream does not know the format yet. It has to be told
    // before the blocks, whose layout follows the format the stream carries.
    f.setFormatFichier(DERNIER_FORMAT_FICHIER_DE_DONNEES);
    // 2 to 5 through their own readers.
    EXPECT_EQ(TListeUtilisateurs(f).effectif(), 1);
    // Built for its reading alone: it moves the stream past the settings to the post-its. The same
    // goes for the reserve block below.
    TParametresApplication parametres(f);
    EXPECT_EQ(TListePostsIt(f).effectif(), 0);
    TInfosReserve reserve(f);
    // 6. The journal as a set: the start, then the creation of the file.
    EXPECT_EQ(f.ReadString(), "TActionsCollector");
    ASSERT_EQ(f.ReadInteger(), 2);
    // Each temporary consumes one entry from the stream, so these two lines must stay in this
    // order: -1 for the start, then -9 for the creation.
    EXPECT_EQ(TActionUtilisateur(f).action().numeroUnique(), -1);
    EXPECT_EQ(TActionUtilisateur(f).action().numeroUnique(), -9);
    // 7 to 10: the four Booleans false, then nothing.
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(f.ReadBoolean()) << i;
    // Shows that the file ends with the fourth Boolean; the reader refuses bytes that follow the
    // last item.
    EXPECT_EQ(f.octetsRestants(), 0);

    TEtapesLectureDonnees etapes;
    // Read without recording a start or a load, which keeps the journal at two entries and lets
    // the data count as unmodified below.
    TDonneesProgramme relu(FFichier, DEMARRAGE, etapes, TActionDemarrage::sans, TActionChargementDonnees::sans);
    EXPECT_EQ(etapesLues(etapes), 10);
    EXPECT_EQ(relu.identiteEtablissement(), nullptr);
    EXPECT_EQ(relu.assistantDemarrage(), nullptr);
    EXPECT_EQ(relu.assistantNouvelleAnneeScolaire(), nullptr);
    EXPECT_EQ(relu.listeAnneesScolaires(), nullptr);
    EXPECT_EQ(relu.anneeScolaire(), nullptr);
    EXPECT_FALSE(relu.creationAnneeScolaireEnCours());
    EXPECT_TRUE(relu.renvoieTousLesIntitulesPostes().isEmpty());
    EXPECT_EQ(relu.actionsCollector().nombreMaximumActions(), NOMBRE_MAXIMUM_ACTIONS_COLLECTEES);
    EXPECT_EQ(relu.actionsCollector().effectif(), 2);
    EXPECT_FALSE(relu.donneesModifiees(true));
}

TEST_F(DonneesProgramme, GrandeAnneeSauveeEtRelueBlocParBloc)
{
    auto liste = std::make_unique<TListeAnneesScolaires>();
    liste->ajoute(testsupport::anneeScolaireFactice(), true);
    const zk::THorlogeFixee horloge(MAINTENANT); // the fixture sets the clock back
    auto d = std::make_unique<TDonneesProgramme>(DEMARRAGE);
    d->initialiseAssistantDemarrage(*testsupport::annee_factice::identite());
    remplitAssistant(*d->assistantDemarrage(), 2025);
    d->assistantDemarrage()->setValide(true);
    // Makes the new-year wizard exist, so that its block takes part in the comparison and is not
    // just a false Boolean in the file.
    d->reinitialiseAssistantNouvelleAnneeScolaire();
    // Has to happen before the next line, which hands the list over to the data.
    liste->activeAnneeScolaire(testsupport::annee_factice::ANNEE);
    d->installeListeAnneesScolaires(std::move(liste));
    d->listeUtilisateurs().renvoieUtilisateurActif()->setMotDePasse(QStringLiteral("Secret123"));
    d->listePostsIt().ajoutePostIt(QStringLiteral("Rentrée"), QStringLiteral("Appeler le standard"), -1, -1, true,
                                   zk::TColor{0});

    d->sauve(FFichier, DECALAGE_FICHIER_DONNEES, TActionQuitterProgramme::sans, TActionSauverDonnees::avec,
             TFichierBinaireActions::sans, DECALAGE_FICHIER_ACTIONS, {});
    const QByteArray fichier = testsupport::lireOctets(FFichier);
    // Guards the purpose of the test: a year that came out nearly empty would make the comparisons
    // below pass without proving much.
    EXPECT_GT(fichier.size(), 100'000);

    TEtapesLectureDonnees etapes;
    TDonneesProgramme relu(FFichier, DEMARRAGE, etapes, TActionDemarrage::sans, TActionChargementDonnees::sans);
    EXPECT_EQ(etapesLues(etapes), 10);
    // Reading the file counts one start; apart from that, the same settings.
    TParametresApplicationDemarrage &demarrage = *relu.parametresApplication().demarrage();
    EXPECT_EQ(demarrage.nombreDemarrages(), d->parametresApplication().demarrage()->nombreDemarrages() + 1);
    // Puts the counter back to the value that was saved. Without this the settings block would
    // differ by one, and so would the file saved again at the end.
    demarrage.setNombreDemarrages(d->parametresApplication().demarrage()->nombreDemarrages());
    // The same lambda serves both objects, so index i stands for the same block on each side. The
    // header is not in the list and is checked separately below.
    const auto blocs = [](const TDonneesProgramme &x) {
        return std::vector<const zk::IReadWrite *>{&x.listeUtilisateurs(),  &x.parametresApplication(),
                                                   &x.listePostsIt(),       &x.informationsReserve(),
                                                   &x.actionsCollector(),   x.identiteEtablissement(),
                                                   x.assistantDemarrage(),  x.assistantNouvelleAnneeScolaire(),
                                                   x.listeAnneesScolaires()};
    };
    const auto avant = blocs(*d), apres = blocs(relu);
    for (std::size_t i = 0; i < avant.size(); ++i) {
        // Fatal, because the next line dereferences the pointer: an optional block that was not
        // read back comes out as null.
        ASSERT_NE(apres[i], nullptr) << qPrintable(avant[i]->ClassName());
        EXPECT_EQ(ecritEnMemoire(*apres[i]), ecritEnMemoire(*avant[i])) << qPrintable(avant[i]->ClassName());
    }
    EXPECT_EQ(relu.blocInformations().versionFormatFichierDeDonnees(), DERNIER_FORMAT_FICHIER_DE_DONNEES);
    EXPECT_EQ(relu.blocInformations().dateHeureDerniereSauvegarde(), zk::enTDateTime(MAINTENANT));
    // The wizards refer to the identity the data hold.
    EXPECT_EQ(relu.assistantDemarrage()->identiteEtablissement(), relu.identiteEtablissement());
    EXPECT_EQ(relu.assistantNouvelleAnneeScolaire()->identiteEtablissement(), relu.identiteEtablissement());
    EXPECT_EQ(relu.identiteEtablissement()->etablissement().nom(), "Lycée Ampère");
    EXPECT_EQ(relu.anneeScolaire()->chaine(), "2025/2026");
    EXPECT_TRUE(relu.verifieMotDePasseActuel(QStringLiteral("Secret123")));
    // Nothing added: saved again, the same file.
    relu.sauve(FFichier, DECALAGE_FICHIER_DONNEES, TActionQuitterProgramme::sans, TActionSauverDonnees::sans,
               TFichierBinaireActions::sans, DECALAGE_FICHIER_ACTIONS, {});
    // Byte equality depends on three things set up above: the clock is frozen, this second save
    // records no action, and the count of starts was put back.
    EXPECT_EQ(testsupport::lireOctets(FFichier), fichier);
}

TEST_F(DonneesProgramme, FichierCoupeRefuseAvecLesEtapesLues)
{
    auto d = donneesCompletes();
    const QByteArray octets = bytesOf(*d);
    const std::vector<qsizetype> offsets = frontieres(*d);
    ASSERT_EQ(offsets.size(), 11u);
    // Ties the two ways of writing together. The offsets come from ecrisElement() and the bytes
    // from serialise(); only if they agree can the offsets serve as cutting points.
    ASSERT_EQ(offsets.back(), octets.size()); // the items are the whole file

    // The number of items wholly inside the first aCoupure bytes. A cut at offsets[3] gives 3, and
    // so does one at offsets[4] - 1, since item 4 still lacks a byte. The test n < 10 keeps the
    // index within the eleven offsets.
    const auto itemsEntiers = [&](qsizetype aCoupure) {
        int n = 0;
        while (n < 10 && offsets[static_cast<std::size_t>(n + 1)] <= aCoupure)
            ++n;
        return n;
    };
    // At every boundary, and one byte short of it.
    for (int k = 0; k < 10; ++k) {
        // The first k items are complete and nothing follows, so exactly k steps must be flagged.
        // With k = 0 not even the header is there, and the file must still be reported as
        // unreadable, not as a foreign one.
        const TEtapesLectureDonnees e = lectureRefusee(octets.left(offsets[static_cast<std::size_t>(k)]));
        EXPECT_EQ(TEtapesLectureDonneesAssistant::nombreEtapesLues(e), k);
        EXPECT_EQ(etapesLues(e), k);
        // Item k + 1 lacks its last byte. Its step must not be flagged although nearly all of it
        // was read: a flag is set after the item, not before.
        EXPECT_EQ(etapesLues(lectureRefusee(octets.left(offsets[static_cast<std::size_t>(k + 1)] - 1))), k);
    }
    // Cut after the settings: exactly the first three steps.
    const TEtapesLectureDonnees apresParametres = lectureRefusee(octets.left(offsets[3]));
    EXPECT_TRUE(apresParametres.FParametresLus);
    EXPECT_FALSE(apresParametres.FListePostItLue);

    // The seed makes the fifty cuts the same on each run, so a failure can be reproduced from the
    // offset printed with it.
    zk::TAleatoire::fixeGraine(9);
    for (int i = 0; i < 50; ++i) {
        const qsizetype coupure = zk::TAleatoire::entier(static_cast<int>(octets.size()));
        EXPECT_EQ(etapesLues(lectureRefusee(octets.left(coupure))), itemsEntiers(coupure)) << coupure;
    }
    // A whole file reads.
    TEtapesLectureDonnees etapes;
    // The counterpart of the refusals: the same bytes uncut must read, otherwise the loops above
    // could pass for a reason that has nothing to do with the cuts.
    TDonneesProgramme relu(octets, FFichier, DEMARRAGE, etapes, TActionDemarrage::sans, TActionChargementDonnees::sans);
    EXPECT_EQ(etapesLues(etapes), 10);
}

TEST_F(DonneesProgramme, FichierDUnAutreGenreSignaleAPart)
{
    TDonneesProgramme neuf(DEMARRAGE);
    QByteArray octets = bytesOf(neuf);
    // The header's marker, and then its format, replaced by a text of the same length.
    const auto remplace = [&](const QString &aAncien, const QString &aNouveau) {
        // Both texts are put through a stream with the file's shift, so the search compares
        // encoded bytes with encoded bytes. The first three bytes of each encoding are left out of
        // the search and of the replacement.
        QByteArray copie;
        zk::TWriteFlowImpl f(copie, DECALAGE);
        f.WriteString(aAncien);
        f.valider();
        QByteArray nouveau;
        zk::TWriteFlowImpl g(nouveau, DECALAGE);
        g.WriteString(aNouveau);
        g.valider();
        // Works on a copy, so each call starts again from the intact file and carries a single
        // change.
        QByteArray resultat = octets;
        const qsizetype i = resultat.indexOf(copie.mid(3));
        // A search that finds nothing gives -1, and the replacement would then not test what it
        // claims to. Position 0 is excluded too, as the block name comes before the marker and the
        // format.
        EXPECT_GT(i, 0);
        return resultat.replace(i, copie.size() - 3, nouveau.mid(3));
    };
    TEtapesLectureDonnees etapes;
    // Set beforehand to show that the reader clears the record even when it stops at the header.
    etapes.FParametresLus = true;
    // Only the case of the last letter differs, so the length and all the bytes after the marker
    // stay as they were. It is the comparison of the marker that fails.
    EXPECT_THROW(TDonneesProgramme(remplace(QStringLiteral("QuartzLanterneOrigamiPoivre"),
                                            QStringLiteral("QuartzLanterneOrigamiPoivrE")),
                                   FFichier, DEMARRAGE, etapes, TActionDemarrage::sans, TActionChargementDonnees::sans),
                 EFichierNonFichierDeDonnees);
    EXPECT_EQ(etapesLues(etapes), 0);
    // Here the marker is right and the format unknown. That has its own exception, so a caller can
    // tell a file of another format from a file of another kind.
    EXPECT_THROW(TDonneesProgramme(remplace(DERNIER_FORMAT_FICHIER_DE_DONNEES, QStringLiteral("2.0")), FFichier,
                                   DEMARRAGE, etapes, TActionDemarrage::sans, TActionChargementDonnees::sans),
                 EFormatFichierDeDonneesNonPrisEnCharge);
    EXPECT_EQ(etapesLues(etapes), 0);
    // A missing file says so, it is not a damaged one.
    try {
        // The message starts with the failure to open, unlike the one for a cut file, which speaks
        // of being unable to read.
        TDonneesProgramme absent(FDossier.chemin(QStringLiteral("absent.hrxdonnees")), DEMARRAGE, etapes,
                                 TActionDemarrage::sans, TActionChargementDonnees::sans);
        ADD_FAILURE();
    } catch (const zk::Exception &e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("Impossible d'ouvrir le fichier"))) << e.what();
    }
}

TEST_F(DonneesProgramme, SauvegardeQuiEchoueLaisseLeFichierPrecedent)
{
    // The data file in a folder of its own; the journal file elsewhere, where it is written
    // (and marks the entries) before the data file fails.
    const QString dossier = FDossier.chemin(QStringLiteral("donnees"));
    ASSERT_TRUE(QDir().mkpath(dossier));
    const QString fichier = dossier + QStringLiteral("/NE_SURTOUT_PAS_EFFACER.hrxdonnees");
    testsupport::DossierTemporaire dossierJournal;
    const TEmplacementsFichiers emplacements(dossierJournal.racine());
    auto d = donneesCompletes();
    d->sauve(fichier, DECALAGE_FICHIER_DONNEES, TActionQuitterProgramme::sans, TActionSauverDonnees::sans,
             TFichierBinaireActions::sans, DECALAGE_FICHIER_ACTIONS, {});
    const QByteArray precedent = testsupport::lireOctets(fichier);
    // Measured before the post-it and the journal entry are added. The next file is larger than
    // this, so a limit of taille - 1 is certain to stop it before the end.
    const qsizetype taille = bytesOf(*d).size();
    d->listePostsIt().ajoutePostIt(QStringLiteral("Nouveau"), QString(), -1, -1, true, zk::TColor{0});
    // An action of the data category is needed: a display action would leave
    // donneesModifiees(false) false, as the test of the counters shows.
    d->actionsCollector().collectActionPublique(codeDeCategorie(TCategoriesActions::tcaDonnees), QString());
    ASSERT_TRUE(d->donneesModifiees(false));
    const auto journal = etatJournal(d->actionsCollector());
    // The newest entry must start out unmarked, otherwise comparing the journal after a failed
    // save could not reveal a mark that was left set.
    ASSERT_FALSE(journal.back().second);

    // Each fault holds while its guard lives.
    using Panne = std::function<std::shared_ptr<void>()>;
    std::vector<std::pair<QString, Panne>> pannes;
    // From a disk that takes no byte to one that lacks room for the end of the file, so that the
    // save is interrupted at different depths.
    for (const rlim_t limite : {rlim_t{0}, rlim_t{1}, rlim_t{4096}, rlim_t(taille / 2), rlim_t(taille - 1)})
        pannes.emplace_back(QStringLiteral("disque plein à %1 octets").arg(limite),
                            [limite] { return std::make_shared<LimiteTailleFichier>(limite); });
    pannes.emplace_back(QStringLiteral("dossier disparu"), [&] {
        const QString ailleurs = FDossier.chemin(QStringLiteral("parti"));
        EXPECT_TRUE(QDir().rename(dossier, ailleurs));
        // The pointer is null but owns its deleter, and a shared_ptr calls a deleter even for a
        // null pointer: the folder gets its name back when the guard goes. The names are captured
        // by value because ailleurs is gone by then.
        return std::shared_ptr<void>(nullptr, [=](void *) { EXPECT_TRUE(QDir().rename(ailleurs, dossier)); });
    });
    pannes.emplace_back(QStringLiteral("dossier en lecture seule"), [&]() -> std::shared_ptr<void> {
        auto immuable = std::make_shared<DossierImmuable>(dossier);
        // Null tells the loop that the folder could not be made read-only here, and the case is
        // then reported as skipped.
        if (!immuable->pose())
            return nullptr;
        return immuable;
    });

    for (const auto &[nom, panne] : pannes) {
        SCOPED_TRACE(nom.toStdString());
        {
            // The guard ends with this inner block. The fault must be lifted before the checks
            // below, which need the folder back under its name to read the file and list its
            // contents.
            const std::shared_ptr<void> enPanne = panne();
            // The name is tested along with the pointer because the guard of the vanished folder
            // is null as well, though its fault is in force. Testing the pointer alone would skip
            // that case.
            if (nom == QStringLiteral("dossier en lecture seule") && !enPanne) {
                testsupport::ligneSautee(nom.toStdString(), testsupport::DossierImmuable::RAISON_IMPOSSIBLE);
                continue;
            }
            // The save action and the journal file are both asked for, so the failure comes after
            // there is something to take back: the entry of the save and the marks on the written
            // entries.
            EXPECT_THROW(d->sauve(fichier, DECALAGE_FICHIER_DONNEES, TActionQuitterProgramme::sans,
                                  TActionSauverDonnees::avec, TFichierBinaireActions::avec, DECALAGE_FICHIER_ACTIONS,
                                  emplacements),
                         zk::Exception);
        }
        EXPECT_EQ(testsupport::lireOctets(fichier), precedent);
        // A failed save must not move the mark of the last saved state, or the user could quit
        // without being asked about the changes.
        EXPECT_TRUE(d->donneesModifiees(true));
        EXPECT_EQ(etatJournal(d->actionsCollector()), journal) << "no save recorded, no entry marked written";
        // The complete listing is compared, hidden files included, so a partly written temporary
        // file would be noticed.
        EXPECT_EQ(fichiersDe(dossier), QStringList{QStringLiteral("NE_SURTOUT_PAS_EFFACER.hrxdonnees")});
    }
    // The autosave's writing path fails the same way.
    {
        const LimiteTailleFichier disquePlein(10);
        // Serialising happens in memory and is not affected by the limit on file size; it is the
        // writing that throws.
        EXPECT_THROW(TDonneesProgramme::ecrisFichier(fichier, bytesOf(*d)), zk::Exception);
    }
    EXPECT_EQ(testsupport::lireOctets(fichier), precedent);

    // The fault lifted, the next save writes everything.
    d->sauve(fichier, DECALAGE_FICHIER_DONNEES, TActionQuitterProgramme::sans, TActionSauverDonnees::avec,
             TFichierBinaireActions::avec, DECALAGE_FICHIER_ACTIONS, emplacements);
    EXPECT_FALSE(d->donneesModifiees(true));
    const auto apres = etatJournal(d->actionsCollector());
    // The save records its own entry, -11, at the end of the journal. None of the failed attempts
    // left one, as the comparisons in the loop showed.
    EXPECT_EQ(apres.back().first, -11);
    EXPECT_TRUE(std::all_of(apres.begin(), apres.end(), [](const auto &e) { return e.second; }));
    TEtapesLectureDonnees etapes;
    TDonneesProgramme relu(fichier, DEMARRAGE, etapes, TActionDemarrage::sans, TActionChargementDonnees::sans);
    // One post-it from donneesCompletes() and the one added before the failures.
    EXPECT_EQ(relu.listePostsIt().effectif(), 2);
    EXPECT_EQ(relu.actionsCollector().renvoieObjet(relu.actionsCollector().effectif() - 1)->action().numeroUnique(),
              -11);
}

TEST_F(DonneesProgramme, SauvegardeAuTraversDUnLienSymbolique)
{
    testsupport::DossierTemporaire ailleurs;
    const QString reel = ailleurs.chemin(QStringLiteral("donnees.hrxdonnees"));
    // QFile::link takes the target first and the name of the link second: FFichier is the link,
    // reel the place where the data must end up.
    ASSERT_TRUE(QFile::link(reel, FFichier));
    TDonneesProgramme d(DEMARRAGE);
    // The link names no file yet: the first save makes it.
    d.sauve(FFichier, DECALAGE_FICHIER_DONNEES, TActionQuitterProgramme::sans, TActionSauverDonnees::avec,
            TFichierBinaireActions::sans, DECALAGE_FICHIER_ACTIONS, {});
    // The second save finds a target that exists, unlike the first, so both creating and replacing
    // through the link are covered.
    d.listePostsIt().ajoutePostIt(QStringLiteral("Nouveau"), QString(), -1, -1, true, zk::TColor{0});
    d.sauve(FFichier, DECALAGE_FICHIER_DONNEES, TActionQuitterProgramme::sans, TActionSauverDonnees::avec,
            TFichierBinaireActions::sans, DECALAGE_FICHIER_ACTIONS, {});

    // A save that renamed a new file onto the path it was given would replace the link by an
    // ordinary file and leave the target with the old data.
    EXPECT_TRUE(QFileInfo(FFichier).isSymLink());
    EXPECT_EQ(QFileInfo(FFichier).symLinkTarget(), reel);
    TEtapesLectureDonnees etapes;
    EXPECT_EQ(TDonneesProgramme(reel, DEMARRAGE, etapes, TActionDemarrage::sans, TActionChargementDonnees::sans)
                  .listePostsIt()
                  .effectif(),
              1);
    // Neither the folder of the link nor that of the target may keep a temporary file.
    EXPECT_EQ(fichiersDe(FDossier.racine()), QStringList{QFileInfo(FFichier).fileName()});
    EXPECT_EQ(fichiersDe(ailleurs.racine()), QStringList{QStringLiteral("donnees.hrxdonnees")});
}

TEST_F(DonneesProgramme, CheminsQuiNeSontPasUnFichierDeDonneesEntierRefuses)
{
    TDonneesProgramme d(DEMARRAGE);
    const QByteArray valide = bytesOf(d);
    const auto fichier = [&](const QString &aNom, const QByteArray &aOctets) {
        const QString chemin = FDossier.chemin(aNom);
        testsupport::ecrireOctets(chemin, aOctets);
        return chemin;
    };
    const QString tube = FDossier.chemin(QStringLiteral("tube"));
    // Opening a pipe for reading normally waits until somebody opens it for writing, so the reader
    // has to find out what the path is before it opens it that way.
    ASSERT_EQ(::mkfifo(QFile::encodeName(tube).constData(), 0600), 0);
    const QString dossier = FDossier.chemin(QStringLiteral("dossier"));
    ASSERT_TRUE(QDir().mkpath(dossier));
    const QString pendant = FDossier.chemin(QStringLiteral("pendant"));
    ASSERT_TRUE(QFile::link(FDossier.chemin(QStringLiteral("absent")), pendant));
    // Sparse: large to the system, nothing on the disk.
    const QString creux = FDossier.chemin(QStringLiteral("creux"));
    // Starts with a complete valid file and is enlarged afterwards, so its beginning gives no
    // reason to refuse it; the size has to.
    const QString grossi = fichier(QStringLiteral("grossi"), valide);
    for (const auto &ligneDeTable :
         {std::pair{creux, qint64{3} << 30}, std::pair{grossi, zk::TLowLevelRead::TAILLE_MAXIMALE_FICHIER + 1}})
        testsupport::essaieLigne(QFileInfo(ligneDeTable.first).fileName(), [&] {
            const auto &[chemin, taille] = ligneDeTable;
            // Opening in ReadWrite creates a missing file and keeps the contents of an existing
            // one. Growing it with resize() writes no data: 3 << 30 bytes is 3072 Mio, the figure
            // the message must quote.
            QFile f(chemin);
            ASSERT_TRUE(f.open(QIODevice::ReadWrite) && f.resize(taille));
        });

    struct Cas
    {
        const char *nom;
        QString chemin;
        QString message; // a part of it
    };
    // The figures can be followed: "ajout" is 5 bytes long, and a file written twice leaves
    // valide.size() bytes over. One byte more than 256 Mio is announced as 256,1, so the size
    // quoted is rounded up and does not look equal to the limit.
    const Cas cas[] = {
        {"tube", tube, QStringLiteral("c'est un tube, pas un fichier")},
        {"périphérique", QStringLiteral("/dev/zero"), QStringLiteral("c'est un périphérique, pas un fichier")},
        {"dossier", dossier, QStringLiteral("c'est un dossier, pas un fichier")},
        {"lien pendant", pendant, QStringLiteral("Impossible d'ouvrir le fichier \"%1\"\u00A0: ").arg(pendant)},
        {"octets ajoutés", fichier(QStringLiteral("ajout"), valide + "ajout"),
         QStringLiteral("Impossible de lire le fichier de donnéees ajout\u00A0: 5 octets inattendus suivent la fin des "
                        "données")},
        {"fichier ajouté", fichier(QStringLiteral("double"), valide + valide),
         QStringLiteral("\u00A0: %1 octets inattendus").arg(valide.size())},
        {"creux de 3 Gio", creux,
         QStringLiteral("sa taille (3072,0 Mio) dépasse celle de tout fichier du programme (256 Mio au plus)")},
        {"données suivies d'un trou", grossi, QStringLiteral("sa taille (256,1 Mio) dépasse")},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        // Should the read wait on the pipe, a writer comes after two seconds: the case then
        // fails on its time instead of hanging the run.
        // Stopped and joined when it goes, whatever ends the case.
        std::jthread debloqueur([&](const std::stop_token &aArret) {
            // 200 waits of 10 ms make the two seconds, and looking at the stop request between
            // them lets a normal case end within about 10 ms.
            for (int i = 0; i < 200 && !aArret.stop_requested(); ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            // With O_NONBLOCK, opening a pipe for writing fails at once when nobody is reading, so
            // this thread cannot get stuck itself. If a reader is waiting, the open releases it
            // and the close gives it the end of the file.
            if (const int fd = ::open(QFile::encodeName(tube).constData(), O_WRONLY | O_NONBLOCK); fd >= 0)
                ::close(fd);
        });
        const long memoireAvant = memoireMaximale();
        QElapsedTimer chrono;
        chrono.start();
        TEtapesLectureDonnees etapes;
        try {
            TDonneesProgramme lu(c.chemin, DEMARRAGE, etapes, TActionDemarrage::sans, TActionChargementDonnees::sans);
            ADD_FAILURE() << "read";
        } catch (const EFichierNonFichierDeDonnees &) {
            ADD_FAILURE() << "taken for another kind of file";
        } catch (const zk::Exception &e) {
            EXPECT_TRUE(e.message().contains(c.message)) << e.what();
        }
        // Well under the two seconds of the helper thread: a read that had to be released by it
        // fails here.
        EXPECT_LT(chrono.elapsed(), 1000);
        // The bound is 64 Mio. Loading the 3 Gio file, or the one just over 256 Mio, before
        // looking at the size would go far beyond it.
        EXPECT_LT(memoireMaximale() - memoireAvant, 64 * 1024) << "kibibytes";
        debloqueur.request_stop();
        debloqueur.join();
    }
    // The same bytes held in memory (a preview) are refused too, once every item was read.
    TEtapesLectureDonnees etapes;
    EXPECT_THROW(TDonneesProgramme(valide + "x", FFichier, DEMARRAGE, etapes, TActionDemarrage::sans,
                                   TActionChargementDonnees::sans),
                 zk::Exception);
    // All the steps are flagged although the constructor throws: the surplus can be seen only
    // after the last item, so a full record alone does not mean that the file was accepted.
    EXPECT_EQ(etapesLues(etapes), TDonneesProgramme::NOMBRE_ELEMENTS);
}

TEST_F(DonneesProgramme, DecalageHorsLimitesRefuseAvantToutEcriture)
{
    TDonneesProgramme d(DEMARRAGE);
    // Every save below asks for its actions to be recorded, so a range check made after the
    // recording would raise this count.
    const int actions = d.actionsCollector().effectif();
    const QString existant = FDossier.chemin(QStringLiteral("existant.hrxdonnees"));
    testsupport::ecrireOctets(existant, "avant");
    const TEmplacementsFichiers emplacements(FDossier.racine());
    // A shift has to fit in a byte, 0 to 255. The third pair has a valid data shift and a bad one
    // for the journal: both must be checked before either file is touched.
    for (const auto &[donnees, journal] :
         {std::pair{256, DECALAGE_FICHIER_ACTIONS}, std::pair{-1, 0}, std::pair{DECALAGE_FICHIER_DONNEES, 256}}) {
        EXPECT_THROW(d.sauve(FFichier, donnees, TActionQuitterProgramme::avec, TActionSauverDonnees::avec,
                             TFichierBinaireActions::avec, journal, emplacements),
                     EDecalageHorsLimites);
        // Repeated on a file that exists, since refusing to create a file does not prove that an
        // existing one would be left alone.
        EXPECT_THROW(d.sauve(existant, donnees, TActionQuitterProgramme::avec, TActionSauverDonnees::avec,
                             TFichierBinaireActions::avec, journal, emplacements),
                     EDecalageHorsLimites);
    }
    EXPECT_FALSE(QFile::exists(FFichier));
    EXPECT_FALSE(QFile::exists(renvoieNomFichierActions(emplacements)));
    EXPECT_EQ(testsupport::lireOctets(existant), "avant");
    EXPECT_EQ(d.actionsCollector().effectif(), actions);
    // 255 and, just after, 0 are the two ends of the range and must be accepted.
    d.sauve(FFichier, 255, TActionQuitterProgramme::sans, TActionSauverDonnees::sans, TFichierBinaireActions::sans, 0,
            {});
    d.sauve(FFichier, 0, TActionQuitterProgramme::sans, TActionSauverDonnees::sans, TFichierBinaireActions::sans, 0,
            {});
    EXPECT_TRUE(QFile::exists(FFichier));
}

TEST_F(DonneesProgramme, DonneesModifieesSelonLesCompteurs)
{
    TDonneesProgramme d(DEMARRAGE);
    const int donnees = codeDeCategorie(TCategoriesActions::tcaDonnees);
    const int affichage = codeDeCategorie(TCategoriesActions::tcaGUI);
    d.sauve(FFichier, DECALAGE_FICHIER_DONNEES, TActionQuitterProgramme::sans, TActionSauverDonnees::avec,
            TFichierBinaireActions::sans, DECALAGE_FICHIER_ACTIONS, {});
    EXPECT_FALSE(d.donneesModifiees(true));

    // The argument says whether display actions count as changes: this one is ignored with false
    // and seen with true.
    d.actionsCollector().collectActionPublique(affichage, QString());
    EXPECT_FALSE(d.donneesModifiees(false));
    EXPECT_TRUE(d.donneesModifiees(true));

    // The autosave serialises without moving the data file's mark.
    d.actionsCollector().collectActionPublique(donnees, QString());
    const TDonneesSerialisees autosave =
        d.serialise(FDossier.chemin(QStringLiteral("TEMPORAIRE.hrxdonnees")), DECALAGE_FICHIER_DONNEES,
                    TActionQuitterProgramme::sans, TActionSauverDonnees::sans, TFichierBinaireActions::sans, 0, {});
    // Two marks are in play. For the data file the new action is still unsaved, while measured
    // from the mark returned with the autosave nothing has happened since.
    EXPECT_TRUE(d.donneesModifiees(false));
    EXPECT_FALSE(d.actionsCollector().modifieDepuis(autosave.FMarque, true));

    // Collection off, a full journal: the changes still count.
    d.sauve(FFichier, DECALAGE_FICHIER_DONNEES, TActionQuitterProgramme::sans, TActionSauverDonnees::avec,
            TFichierBinaireActions::sans, DECALAGE_FICHIER_ACTIONS, {});
    // With collection off and room for no entry, the action leaves nothing in the journal. The
    // modified state must therefore come from counters, not from the entries kept.
    d.actionsCollector().miseAJourParametresCollecte(false, 0);
    d.actionsCollector().collectActionPublique(donnees, QString());
    EXPECT_TRUE(d.donneesModifiees(false));

    // A new root and a root just read with its start and load recorded.
    TDonneesProgramme neuf(DEMARRAGE);
    // The expected value is worked out from the categories of the two entries a new root records,
    // -9 and -1, so the test follows the category table instead of repeating it.
    EXPECT_EQ(neuf.donneesModifiees(true),
              TActionAssistant::renvoieCategorieAction(-9) == TCategoriesActions::tcaDonnees ||
                  TActionAssistant::renvoieCategorieAction(-1) == TCategoriesActions::tcaDonnees);
    TEtapesLectureDonnees etapes;
    // Asking for both actions puts the load, -10, after the start, so it is the last entry of the
    // journal.
    TDonneesProgramme relu(FFichier, DEMARRAGE, etapes, TActionDemarrage::avec, TActionChargementDonnees::avec);
    EXPECT_EQ(relu.actionsCollector().renvoieObjet(relu.actionsCollector().effectif() - 1)->action().numeroUnique(),
              -10);
}

TEST_F(DonneesProgramme, FichierDuJournalDansLeDossierDesDonnees)
{
    testsupport::DossierTemporaire dossierDonnees;
    const TEmplacementsFichiers emplacements(dossierDonnees.racine());
    TDonneesProgramme d(DEMARRAGE);
    // The data file elsewhere (a copy): the journal file stays in the data folder.
    d.sauve(FFichier, DECALAGE_FICHIER_DONNEES, TActionQuitterProgramme::avec, TActionSauverDonnees::avec,
            TFichierBinaireActions::avec, DECALAGE_FICHIER_ACTIONS, emplacements);
    ASSERT_TRUE(QFile::exists(renvoieNomFichierActions(emplacements)));
    EXPECT_EQ(fichiersDe(FDossier.racine()), QStringList{QFileInfo(FFichier).fileName()});

    // The journal file has a shift of its own; reading it with that of the data file would not
    // give back the texts.
    zk::TReadFlowImpl f(renvoieNomFichierActions(emplacements), static_cast<quint8>(DECALAGE_FICHIER_ACTIONS));
    TActionsCollector journal(f);
    // Written before the save and quit actions, which only the data file holds.
    EXPECT_EQ(journal.effectif(), 2);
    TEtapesLectureDonnees etapes;
    TDonneesProgramme relu(FFichier, DEMARRAGE, etapes, TActionDemarrage::sans, TActionChargementDonnees::sans);
    // The start and the creation, as in the journal file, plus the save and the quit: 2 + 2 = 4.
    EXPECT_EQ(relu.actionsCollector().effectif(), 4);
}

TEST_F(DonneesProgramme, DrapeauDuDernierFormatEtFormatQuiVoyageAvecLeFlux)
{
    // A "1.3" file: the header in that format, then the blocks written for it.
    TDonneesProgramme source(DEMARRAGE);
    QByteArray ancien;
    {
        // The header is written by hand because ecrisElement(0) belongs to the current layout. Its
        // parts must follow the order in which the reader takes them.
        zk::TWriteFlowImpl f(ancien, DECALAGE);
        f.WriteString(QStringLiteral("TBlocInformationsDebutFichier"));
        f.WriteInteger(1);
        f.WriteInteger(0);
        f.WriteString(TBlocInformationsDebutFichier::MARQUE_FICHIER_DE_DONNEES);
        zk::TInformationsLibrairie().Write(f);
        f.WriteString(FORMAT_1_3);
        f.WriteString(QStringLiteral("1.3.0"));
        for (int i = 0; i < 3; ++i) // creation, last start, last save; "1.3" ends there
            f.WriteDateTime(DEMARRAGE);
        // Set after the header and before the blocks: from here on the blocks write themselves in
        // the layout of 1.3.
        f.setFormatFichier(FORMAT_1_3);
        // Begins at 1, since item 0 is the header just written.
        for (int i = 1; i < TDonneesProgramme::NOMBRE_ELEMENTS; ++i)
            source.ecrisElement(i, f);
        f.valider();
    }
    const QString fichierAncien = FDossier.chemin(QStringLiteral("ancien.hrxdonnees"));
    const QString fichierRecent = FDossier.chemin(QStringLiteral("recent.hrxdonnees"));
    source.sauve(fichierRecent, DECALAGE_FICHIER_DONNEES, TActionQuitterProgramme::sans, TActionSauverDonnees::sans,
                 TFichierBinaireActions::sans, 0, {});

    // The flag belongs to the whole process. Putting it back in a destructor also covers the
    // ASSERT further down, which leaves the test early, so the tests that follow find the usual
    // setting.
    struct Retablit
    {
        ~Retablit() { fixeMiseAJourSystematiqueDernierFormat(true); }
    } retablit;
    fixeMiseAJourSystematiqueDernierFormat(false); // the command line's NoUpdate
    TEtapesLectureDonnees etapes;
    testsupport::ecrireOctets(fichierAncien, ancien);
    TDonneesProgramme vieux(fichierAncien, DEMARRAGE, etapes, TActionDemarrage::sans, TActionChargementDonnees::sans);
    ASSERT_EQ(etapesLues(etapes), 10);
    // Opening a file in an older format leaves the flag as the command line set it.
    EXPECT_FALSE(renvoieMiseAJourSystematiqueDernierFormat());

    // Previewing a current file does not change how the open data are saved.
    TDonneesProgramme apercu(testsupport::lireOctets(fichierRecent), fichierRecent, DEMARRAGE, etapes,
                             TActionDemarrage::sans, TActionChargementDonnees::sans);
    // The preview goes through the constructor that takes bytes; opening by path, at the end of
    // this test, does change the flag for a file of the same format.
    EXPECT_FALSE(renvoieMiseAJourSystematiqueDernierFormat());
    vieux.sauve(fichierAncien, DECALAGE_FICHIER_DONNEES, TActionQuitterProgramme::sans, TActionSauverDonnees::sans,
                TFichierBinaireActions::sans, 0, {});
    TDonneesProgramme relu(fichierAncien, DEMARRAGE, etapes, TActionDemarrage::sans, TActionChargementDonnees::sans);
    // With the flag off the data go back to disk in the format they were read in, and not in the
    // latest.
    EXPECT_EQ(relu.blocInformations().versionFormatFichierDeDonnees(), FORMAT_1_3);

    // Opening a current data file sets the flag again.
    TDonneesProgramme recent(fichierRecent, DEMARRAGE, etapes, TActionDemarrage::sans, TActionChargementDonnees::sans);
    EXPECT_TRUE(renvoieMiseAJourSystematiqueDernierFormat());
}

TEST_F(DonneesProgramme, AssistantsEtIdentite)
{
    TDonneesProgramme d(DEMARRAGE);
    EXPECT_FALSE(d.appliqueAssistantDemarrage()); // no wizard yet
    d.initialiseAssistantDemarrage(*testsupport::annee_factice::identite());
    ASSERT_NE(d.assistantDemarrage(), nullptr);
    // The same object and not an equal one, so a change to the identity is seen by the wizard at
    // once.
    EXPECT_EQ(d.assistantDemarrage()->identiteEtablissement(), d.identiteEtablissement());
    EXPECT_FALSE(d.appliqueAssistantDemarrage()); // not finished
    remplitAssistant(*d.assistantDemarrage(), 2024);
    ASSERT_TRUE(d.appliqueAssistantDemarrage());
    EXPECT_TRUE(d.assistantDemarrage()->valide());
    EXPECT_TRUE(d.assistantDemarrage()->afficherMessageInformationsApresValidation());
    EXPECT_EQ(d.anneeScolaire()->chaine(), "2024/2025");

    d.demarreCreationNouvelleAnneeScolaire();
    EXPECT_TRUE(d.creationAnneeScolaireEnCours());
    d.assistantNouvelleAnneeScolaire()->fixeDebutAnneeScolaire(2025, -1);
    // A new identity: both wizards point at the copy the data hold, the half-done new-year
    // wizard keeps its state.
    auto autre = testsupport::annee_factice::identite();
    autre->setEmailContact(QStringLiteral("cpe@lycee-ampere.example"));
    d.initialiseAssistantCreationNouvelleAnneeScolaire(*autre);
    // The caller keeps its own identity object; the data hold a copy, whose contents are checked
    // on the next line.
    EXPECT_NE(d.identiteEtablissement(), autre.get());
    EXPECT_EQ(d.identiteEtablissement()->emailContact(), "cpe@lycee-ampere.example");
    EXPECT_EQ(d.assistantDemarrage()->identiteEtablissement(), d.identiteEtablissement());
    // The start-up wizard is only pointed at the new identity. It must not lose the validated
    // state that its school year depends on.
    EXPECT_TRUE(d.assistantDemarrage()->valide());
    EXPECT_EQ(d.assistantNouvelleAnneeScolaire()->identiteEtablissement(), d.identiteEtablissement());
    EXPECT_FALSE(d.assistantNouvelleAnneeScolaire()->etape1Validee()); // a fresh one

    remplitAssistant(*d.assistantNouvelleAnneeScolaire(), 2025);
    ASSERT_TRUE(d.appliqueNouvelleAnneeScolaire());
    EXPECT_FALSE(d.creationAnneeScolaireEnCours());
    // The message after validation is raised by the start-up wizard, as checked above, but not by
    // the new-year wizard.
    EXPECT_FALSE(d.assistantNouvelleAnneeScolaire()->afficherMessageInformationsApresValidation());
    EXPECT_EQ(d.anneeScolaire()->chaine(), "2025/2026");
    EXPECT_EQ(d.listeAnneesScolaires()->effectif(), 2);

    d.demarreCreationNouvelleAnneeScolaire();
    d.annuleCreationNouvelleAnneeScolaire();
    EXPECT_FALSE(d.creationAnneeScolaireEnCours());

    d.effaceDonnees();
    EXPECT_EQ(d.identiteEtablissement(), nullptr);
    EXPECT_EQ(d.assistantDemarrage(), nullptr);
    EXPECT_EQ(d.listeAnneesScolaires(), nullptr);
    // With the identity, the wizards and the years gone, starting a new year is a misuse and
    // throws instead of returning false.
    EXPECT_THROW(d.demarreCreationNouvelleAnneeScolaire(), zk::EAssertionFailed);
}

TEST_F(DonneesProgramme, SuppressionDeLAnneeCouranteApresDeuxConfirmations)
{
    auto d = donneesCompletes();
    remplitAssistant(*d->assistantNouvelleAnneeScolaire(), 2025);
    ASSERT_TRUE(d->appliqueNouvelleAnneeScolaire());

    // Without anyone to answer, the answer is No.
    EXPECT_FALSE(d->supprimeAnneeScolaireCourante());
    QStringList questions;
    std::vector<bool> reponses;
    d->fixeConfirmation([&](const QString &aQuestion) {
        questions << aQuestion;
        // Answers are consumed from the front, one per question. front() on an empty vector is
        // undefined, so a test has to supply as many answers as there will be questions, two for a
        // deletion.
        const bool r = reponses.front();
        reponses.erase(reponses.begin());
        return r;
    });
    // Yes, then no: the first agreement alone must not delete anything.
    reponses = {true, false};
    EXPECT_FALSE(d->supprimeAnneeScolaireCourante());
    EXPECT_EQ(d->listeAnneesScolaires()->effectif(), 2);
    EXPECT_EQ(questions,
              (QStringList{QStringLiteral("Voulez-vous vraiment supprimer l'année scolaire 2025/2026\u00A0? (deuxième "
                                          "confirmation à suivre)"),
                           QStringLiteral("L'année scolaire 2025/2026 va être supprimée. TOUTES les données de cette "
                                          "année seront supprimées. Vous confirmez votre choix\u00A0?")}));

    reponses = {true, true};
    ASSERT_TRUE(d->supprimeAnneeScolaireCourante());
    // The remaining year becomes the current one once 2025/2026 has gone.
    EXPECT_EQ(d->anneeScolaire()->chaine(), "2024/2025");
    // The start-up wizard stays valid because a year remains, but its steps are cleared and it has
    // no message left to show.
    EXPECT_TRUE(d->assistantDemarrage()->valide());
    EXPECT_FALSE(d->assistantDemarrage()->afficherMessageInformationsApresValidation());
    EXPECT_FALSE(d->assistantDemarrage()->etape1Validee());

    reponses = {true, true};
    ASSERT_TRUE(d->supprimeAnneeScolaireCourante());
    EXPECT_EQ(d->anneeScolaire(), nullptr);
    // With no year left the wizard is no longer valid, and the program is back to needing a first
    // year.
    EXPECT_FALSE(d->assistantDemarrage()->valide());
    EXPECT_TRUE(d->renvoieTousLesIntitulesPostes().isEmpty());
    // The two answers have been used up, so this call has to return false before it asks anything.
    EXPECT_FALSE(d->supprimeAnneeScolaireCourante());
}

TEST_F(DonneesProgramme, IntitulesDesPostesDeToutesLesAnnees)
{
    auto d = donneesCompletes();
    remplitAssistant(*d->assistantNouvelleAnneeScolaire(), 2025);
    ASSERT_TRUE(d->appliqueNouvelleAnneeScolaire());
    const QStringList intitules = d->renvoieTousLesIntitulesPostes();
    // Each year's titles in its own order ("<Aucun poste>" first, then by title).
    const QStringList uneAnnee = {QStringLiteral("<Aucun poste>"), QStringLiteral("Accueil"),
                                  QStringLiteral("Cour de récréation"), QStringLiteral("Vie scolaire")};
    // The two lists are put one after the other and titles shared by both years are kept twice: a
    // caller that wants each title once has to remove the duplicates.
    EXPECT_EQ(intitules, uneAnnee + uneAnnee);
}

TEST_F(DonneesProgramme, MotDePasseJamaisDansLaTrace)
{
    auto d = donneesCompletes();
    d->parametresApplication().demarrage()->setDemanderMotDePasse(true);
    EXPECT_TRUE(d->demanderMotDePasseAuDemarrage());
    EXPECT_TRUE(d->verifieMotDePasseActuel(QStringLiteral("Secret123")));
    // A difference of case in one letter is enough for a refusal.
    EXPECT_FALSE(d->verifieMotDePasseActuel(QStringLiteral("secret123")));
    EXPECT_NE(d->motDePasseActuel(), QStringLiteral("Secret123"));
    d->listeUtilisateurs().renvoieUtilisateurActif()->setMotDePasse(QString());
    // The setting is still on, but without a password there is nothing to ask for.
    EXPECT_FALSE(d->demanderMotDePasseAuDemarrage());
    d->listeUtilisateurs().renvoieUtilisateurActif()->setMotDePasse(QStringLiteral("Secret123"));
    // Taken after the password was set again, so it is the stored form in use during the traced
    // save and load below.
    const QString empreinte = d->motDePasseActuel();

    testsupport::DossierTemporaire dossierTrace;
    const QString trace = dossierTrace.chemin(QStringLiteral("Horaxis.log"));
    // The logging switch is global to the process, so its value is kept and put back at the end of
    // the traced part.
    const bool loguer = zk::VARIABLE_LOGUER;
    zk::VARIABLE_MONITORING = std::make_unique<zk::TMonitoring>(
        trace, zk::TChronometrage::sans, zk::TEmplacementChronometrages::dansLaTrace, 0, QString());
    zk::VARIABLE_LOGUER = true;
    d->sauve(FFichier, DECALAGE_FICHIER_DONNEES, TActionQuitterProgramme::sans, TActionSauverDonnees::avec,
             TFichierBinaireActions::sans, 0, {});
    TEtapesLectureDonnees etapes;
    {
        // The inner block destroys the data while the trace is still open, so anything logged on
        // destruction is searched too.
        TDonneesProgramme relu(FFichier, DEMARRAGE, etapes, TActionDemarrage::avec, TActionChargementDonnees::avec);
        TEtapesLectureDonneesAssistant::L_(etapes);
    }
    // Destroyed before the file is read, so that the trace is complete and closed when it is
    // searched.
    zk::VARIABLE_MONITORING.reset();
    zk::VARIABLE_LOGUER = loguer;

    const QString texte = QString::fromUtf8(testsupport::lireOctets(trace));
    // The two positive checks give the negative ones their meaning: an empty trace would contain
    // no password either.
    EXPECT_TRUE(texte.contains(QStringLiteral("TListeUtilisateurs"))) << qPrintable(texte.left(2000));
    EXPECT_TRUE(texte.contains(QStringLiteral("Liste des années scolaires lue correctement")));
    EXPECT_FALSE(texte.contains(QStringLiteral("Secret123")));
    // The stored form must stay out of the trace as well, not just the password as typed.
    EXPECT_FALSE(texte.contains(empreinte));
}
