// Format versions of the data file and the header block that records them.
#include "src/classes/readWrite/BlocInformationsDebutFichier.h"
#include "src/classes/modele/RoutinesTexte.h"
#include "src/classes/modele/VersionFormat.h"

#include "EnregistrementsTexte.h"

#include "tests/support/TestSupport.h"
#include "zk/src/Configuration.h"
#include "zk/src/classes/ErreursFlux.h"
#include "zk/src/classes/THorloge.h"

#include <gtest/gtest.h>

#include <functional>

using namespace thrx;
using namespace testmodele;

namespace {

// Oldest to newest; the predicate table and the read/write round trip both loop over this list. A
// format added here also needs its place in the "vrais" lists below, since a format missing from a
// list is expected to answer false.
const QStringList FORMATS = {"1.0", "1.1", "1.2", "1.3", "1.4", "1.5", "1.6", "1.7"};

// Restores the write-latest flag after each test: it is process-wide.
class DrapeauDernierFormat : public ::testing::Test
{
protected:
    // Being in the destructor, the reset also runs when a test stops on a fatal assertion, so a
    // flag left off cannot change what the next test writes.
    ~DrapeauDernierFormat() override { fixeMiseAJourSystematiqueDernierFormat(true); }
    // Saves made while this clock holds write 12/12/2026 10:30:00, which lets the tests compare
    // whole records, dates included.
    zk::THorlogeFixee horloge{QDateTime(QDate(2026, 12, 12), QTime(10, 30, 0))};
};

// The records of a stored header of format aFormat; the ninth field only from "1.6" on.
QStringList enteteStocke(const QString &aFormat,
                         const QString &aMarque = TBlocInformationsDebutFichier::MARQUE_FICHIER_DE_DONNEES)
{
    // Positions the tests rely on: 3 is the mark, 4 to 11 the library block, 12 the format, 13 the
    // creating program, 14 the creation date, 15 the last start, 16 the last save. That makes 17
    // records.
    QStringList r = {"TBlocInformationsDebutFichier",
                     "1",
                     "0",
                     aMarque,
                     "TInformationsLibrairie",
                     "1",
                     "0",
                     "Korvane",
                     "1.20.0",
                     "-1",
                     "0",
                     "-1",
                     aFormat,
                     "0.9.0 (32 bits)",
                     "03/09/2019 08:00:00",
                     "01/12/2026 07:45:00",
                     "02/12/2026 18:00:00"};
    // The extra record lands at position 17. Unknown formats such as "2.0" stay at 17 records,
    // which does not matter because they are refused for their format.
    if (aFormat == "1.6" || aFormat == "1.7")
        r << "0.9.5 (32 bits)";
    return r;
}

} // namespace

TEST(VersionFormat, Predicats)
{
    using P = std::function<bool(const QString &)>;
    // "vrais" is the complete list of formats the predicate accepts, and "nom" identifies the
    // predicate in a failure message.
    struct Cas
    {
        const char *nom;
        P predicat;
        QStringList vrais;
    };
    const Cas cas[] = {
        {"estDernierFormat", estDernierFormat, {"1.7"}},
        {"estFormat1_0", estFormat1_0, {"1.0"}},
        {"estFormat1_3", estFormat1_3, {"1.3"}},
        {"estFormat1_7", estFormat1_7, {"1.7"}},
        {"estFormatAnterieurA1_2", estFormatAnterieurA1_2, {"1.0", "1.1"}},
        {"estFormatAnterieurA1_3", estFormatAnterieurA1_3, {"1.0", "1.1", "1.2"}},
        {"estFormatAuMoins1_1", estFormatAuMoins1_1, {"1.1", "1.2", "1.3", "1.4", "1.5", "1.6", "1.7"}},
        {"estFormatAuMoins1_2", estFormatAuMoins1_2, {"1.2", "1.3", "1.4", "1.5", "1.6", "1.7"}},
        {"estFormatAuMoins1_5", estFormatAuMoins1_5, {"1.5", "1.6", "1.7"}},
        {"estFormatAuMoins1_6", estFormatAuMoins1_6, {"1.6", "1.7"}},
        {"estFormatAuMoins1_7", estFormatAuMoins1_7, {"1.7"}},
    };
    for (const Cas &c : cas) {
        // Checks both directions: estFormatAnterieurA1_2 must accept "1.0" and "1.1" and must also
        // refuse "1.2" to "1.7".
        for (const QString &f : FORMATS)
            EXPECT_EQ(c.predicat(f), c.vrais.contains(f)) << c.nom << " " << f.toStdString();
        // Exact texts only: anything else answers false, "antérieur" included.
        for (const char *autre : {"2.0", "1.70", " 1.7", "1,7", "0.9"})
            EXPECT_FALSE(c.predicat(QString::fromLatin1(autre))) << c.nom << " " << autre;
        // A flow that no header set is in the current format.
        EXPECT_EQ(c.predicat(QString()), c.vrais.contains("1.7")) << c.nom;
    }
    // Unlike the predicates above, estFormatConnu does not take a null text for the current
    // format. This agrees with FichiersRefuses, where a header with an empty format is rejected.
    EXPECT_TRUE(estFormatConnu("1.0"));
    EXPECT_FALSE(estFormatConnu(QString()));
    EXPECT_FALSE(estFormatConnu("2.0"));
}

TEST_F(DrapeauDernierFormat, NouvelEnteteEcritLeDernierFormat)
{
    // The start time, 09:00, differs from the clock's 10:30, so a start date written in place of a
    // save date would show.
    const zk::TDateTime demarrage = zk::enTDateTime(QDateTime(QDate(2026, 12, 12), QTime(9, 0, 0)));
    const TBlocInformationsDebutFichier bloc(demarrage);
    EXPECT_EQ(bloc.versionFormatFichierDeDonnees(), "1.7");
    EXPECT_EQ(bloc.versionProgrammeCreation(), renvoieVersionProgramme(true));
    EXPECT_DOUBLE_EQ(bloc.dateHeureDernierDemarrage(), demarrage);

    QByteArray octets;
    zk::TWriteFlowImpl flux(octets, 7);
    bloc.Write(flux);
    flux.valider();
    // Nothing in the test gives the flow a format: writing the header sets it.
    EXPECT_EQ(flux.formatFichier(), "1.7");
    const QString version = renvoieVersionProgramme(true);
    // The program version appears twice, as creator at position 13 and as last saver at position
    // 17. The three library flags are taken from the zk globals, with "-1" for true and "0" for
    // false, so the expectation follows the library's configuration.
    EXPECT_EQ(enregistrements(octets),
              QStringList({"TBlocInformationsDebutFichier", "1", "0", "QuartzLanterneOrigamiPoivre",
                           "TInformationsLibrairie", "1", "0", "Korvane", zk::gVersionLibrairie,
                           zk::gReadWriteSignature ? "-1" : "0", zk::gReadWriteInverserChaine ? "-1" : "0",
                           zk::gReadWriteUtiliserDecalageChaine ? "-1" : "0", "1.7", version,
                           // never read back: the creation is the time of this save
                           "12/12/2026 10:30:00", "12/12/2026 09:00:00", "12/12/2026 10:30:00", version}));
    EXPECT_EQ(TBlocInformationsDebutFichier::MARQUE_FICHIER_DE_DONNEES.size(), 27);
}

TEST_F(DrapeauDernierFormat, ChaqueFormatLuEtReecrit)
{
    const QString version = renvoieVersionProgramme(true);
    for (const QString &format : FORMATS)
        testsupport::essaieLigne(format.toStdString(), [&] {
            // Formats before "1.6" have no record for the last saving program, which changes both
            // the count and the expected answers below.
            const bool neuviemeChamp = format == "1.6" || format == "1.7";
            zk::TReadFlowImpl lecture(fluxDeTextes(enteteStocke(format)), 7);
            const zk::TDateTime demarrage = zk::enTDateTime(QDateTime(QDate(2026, 12, 12), QTime(9, 0, 0)));
            const TBlocInformationsDebutFichier bloc(lecture, demarrage);
            // No byte left over shows that the reader takes 18 records for "1.6" and "1.7" and
            // stops at 17 for the older formats.
            EXPECT_EQ(lecture.octetsRestants(), 0);
            EXPECT_EQ(lecture.formatFichier(), format);
            EXPECT_EQ(estDernierFormat(lecture.formatFichier()), format == "1.7");
            EXPECT_EQ(bloc.versionFormatFichierDeDonnees(), format);
            EXPECT_EQ(bloc.formatFichierAuDemarrage(), format);
            EXPECT_EQ(bloc.versionProgrammeCreation(), "0.9.0 (32 bits)");
            // Without the ninth field, the last program falls back on the creating one, "0.9.0 (32
            // bits)".
            EXPECT_EQ(bloc.derniereVersionProgramme(), neuviemeChamp ? "0.9.5 (32 bits)" : "0.9.0 (32 bits)");
            EXPECT_EQ(bloc.informationsLibrairie().versionLibrairie(), "1.20.0");
            EXPECT_FALSE(bloc.informationsLibrairie().readWriteInverserChaine());
            // Two start times live side by side: the one passed to the constructor is the current
            // start, while the stored one, 01/12/2026 07:45, stays readable as the previous start.
            EXPECT_DOUBLE_EQ(bloc.dateHeureDemarrageActuel(), demarrage);
            EXPECT_EQ(zk::enQDateTime(bloc.dateHeureDernierDemarrage()), QDateTime(QDate(2026, 12, 1), QTime(7, 45)));

            // Flag off: the file keeps its format and creator, and gains no field.
            fixeMiseAJourSystematiqueDernierFormat(false);
            QByteArray garde;
            zk::TWriteFlowImpl ecritureGarde(garde, 7);
            bloc.Write(ecritureGarde);
            ecritureGarde.valider();
            EXPECT_EQ(ecritureGarde.formatFichier(), format);
            // The first 12 records come back as stored, library version "1.20.0" included. The
            // creation date is kept too; the start and save dates are replaced by the current
            // start and the clock.
            QStringList attendu = enteteStocke(format).mid(0, 12);
            attendu << format << "0.9.0 (32 bits)"
                    << "03/09/2019 08:00:00"
                    << "12/12/2026 09:00:00"
                    << "12/12/2026 10:30:00";
            // With the flag off the last saver also stays "0.9.5 (32 bits)", even though another
            // program version is doing the save.
            if (neuviemeChamp)
                attendu << "0.9.5 (32 bits)";
            EXPECT_EQ(enregistrements(garde), attendu);

            // Flag on: a complete "1.7" header naming the running program as the last saver.
            fixeMiseAJourSystematiqueDernierFormat(true);
            QByteArray dernier;
            // The same block is written a second time after the flag changed, so the flag has to
            // be consulted at each write and not remembered from the reading.
            zk::TWriteFlowImpl ecritureDerniere(dernier, 7);
            bloc.Write(ecritureDerniere);
            ecritureDerniere.valider();
            EXPECT_EQ(ecritureDerniere.formatFichier(), "1.7");
            const QStringList r = enregistrements(dernier);
            // Fatal on purpose: r[17] below would be out of range on a shorter list. The count is
            // 18 whichever format was read, because the upgrade adds the ninth field to the older
            // ones.
            ASSERT_EQ(r.size(), 18);
            EXPECT_EQ(r[12], "1.7");
            EXPECT_EQ(r[13], "0.9.0 (32 bits)");
            EXPECT_EQ(r[17], version);

            // Read back, the header answers for "1.7".
            zk::TReadFlowImpl relecture(dernier, 7);
            const TBlocInformationsDebutFichier relu(relecture, demarrage);
            EXPECT_EQ(relecture.formatFichier(), "1.7");
            EXPECT_EQ(relu.derniereVersionProgramme(), version);
        });
}

TEST_F(DrapeauDernierFormat, DateDeCreationFixeeALaRelecture)
{
    TBlocInformationsDebutFichier bloc(zk::enTDateTime(QDate(2026, 12, 12)));
    const QByteArray premiere = ecritEnMemoire(bloc);
    // The second clock lives as long as this lambda, so this one save happens at 11:00.
    const QByteArray seconde = [&] {
        zk::THorlogeFixee plusTard(QDateTime(QDate(2026, 12, 12), QTime(11, 0, 0)));
        return ecritEnMemoire(bloc);
    }();
    // The block was not read from a file, so its creation date is not settled by the first save:
    // the same object gives 10:30, then 11:00.
    EXPECT_EQ(enregistrements(premiere)[14], "12/12/2026 10:30:00");
    EXPECT_EQ(enregistrements(seconde)[14], "12/12/2026 11:00:00");

    zk::TReadFlowImpl lecture(seconde, 7);
    // From here the creation date comes from the file. A save two days later, on 14/12 at 08:00,
    // must still write 12/12/2026 11:00:00.
    const TBlocInformationsDebutFichier relu(lecture, zk::enTDateTime(QDate(2026, 12, 13)));
    zk::THorlogeFixee encorePlusTard(QDateTime(QDate(2026, 12, 14), QTime(8, 0, 0)));
    EXPECT_EQ(enregistrements(ecritEnMemoire(relu))[14], "12/12/2026 11:00:00");
}

TEST_F(DrapeauDernierFormat, FichiersRefuses)
{
    struct Cas
    {
        QStringList textes;
        QString message;
    };
    // The last case has a valid format and a mark that differs in the case of its final letter, so
    // the mark has to match exactly.
    const Cas cas[] = {
        {enteteStocke("2.0"), "Format de fichier de données \"2.0\" non pris en charge"},
        {enteteStocke(""), "Format de fichier de données \"\" non pris en charge"},
        {enteteStocke("1.7", "QuartzLanterneOrigamiPoivrE"), "ce fichier n'est pas un fichier de données"},
    };
    for (const Cas &c : cas) {
        // Declared outside the try block so that its state can still be examined after the failed
        // Read.
        TBlocInformationsDebutFichier bloc;
        zk::TReadFlowImpl lecture(fluxDeTextes(c.textes), 7);
        try {
            bloc.Read(lecture);
            ADD_FAILURE() << "lu sans erreur";
        } catch (const zk::Exception &e) {
            EXPECT_EQ(e.message(), c.message);
        }
        // Nothing of the refused file is kept, and the flow carries no format.
        EXPECT_TRUE(lecture.formatFichier().isEmpty());
        // These are the values of a block that was never read: latest format, running program as
        // creator.
        EXPECT_EQ(bloc.versionFormatFichierDeDonnees(), "1.7");
        EXPECT_EQ(bloc.versionProgrammeCreation(), renvoieVersionProgramme(true));
    }
    const auto lire = [](const QStringList &aTextes) {
        TBlocInformationsDebutFichier bloc;
        zk::TReadFlowImpl lecture(fluxDeTextes(aTextes), 7);
        bloc.Read(lecture);
    };
    // The loop above catches the base zk::Exception and compares messages; here the precise type
    // counts, for callers that catch an unsupported format separately.
    EXPECT_THROW(lire(enteteStocke("9.9")), EFormatFichierDeDonneesNonPrisEnCharge);
    // A header cut short fails in the stream.
    EXPECT_THROW(lire(enteteStocke("1.6").mid(0, 17)), zk::EErreurLectureFlux);
}
