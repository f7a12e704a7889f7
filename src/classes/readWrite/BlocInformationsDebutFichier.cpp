/*
 * Reads and writes the header that opens a data file, and refuses a file whose marker is wrong or
 * whose format is unknown. A new header starts from the program's own version and the clock; a
 * read replaces the stored values together, once the last field has come in. Write then chooses
 * between the latest format and the one kept from the read. Both directions follow the same field
 * order and end by handing the format to the flow, so the header has to be processed before the
 * records that depend on it.
 */
#include "src/classes/readWrite/BlocInformationsDebutFichier.h"

#include "src/classes/modele/RoutinesTexte.h"
#include "src/classes/modele/VersionFormat.h"

#include "zk/src/Routines.h"
#include "zk/src/classes/THorloge.h"
#include "zk/src/classes/TMonitoring.h"

namespace thrx {

namespace {

// A format text is shown in a message: a damaged file may hold anything there.
constexpr int LONGUEUR_MAXI_FORMAT_AFFICHE = 20;

QString formatAffichable(const QString &aFormat)
{
    // The limit counts the kept characters without the ellipsis: a text of 20 comes back whole,
    // one of 21 becomes its first 20 plus "…".
    if (aFormat.size() <= LONGUEUR_MAXI_FORMAT_AFFICHE)
        return aFormat;
    return aFormat.left(LONGUEUR_MAXI_FORMAT_AFFICHE) + QStringLiteral("…");
}

zk::TDateTime maintenant()
{
    return zk::enTDateTime(zk::THorloge::maintenant());
}

} // namespace

EFichierNonFichierDeDonnees::EFichierNonFichierDeDonnees()
    : zk::Exception(QStringLiteral("ce fichier n'est pas un fichier de données"))
{
}

// The message carries the shortened text while FFormat keeps the whole one, so format() still
// gives exactly what was read.
EFormatFichierDeDonneesNonPrisEnCharge::EFormatFichierDeDonneesNonPrisEnCharge(const QString &aFormat)
    : zk::Exception(
          QStringLiteral("Format de fichier de données \"%1\" non pris en charge").arg(formatAffichable(aFormat))),
      FFormat(aFormat)
{
}

QString EFormatFichierDeDonneesNonPrisEnCharge::formatAffiche() const
{
    return formatAffichable(FFormat);
}

const QString TBlocInformationsDebutFichier::MARQUE_FICHIER_DE_DONNEES = QStringLiteral("QuartzLanterneOrigamiPoivre");

zk::TDateTime TBlocInformationsDebutFichier::dateCreationSentinelle()
{
    // QDate takes the year as given, so this is the year 70 and not 1970: no real file's creation
    // date can fall on it.
    return zk::enTDateTime(QDate(70, 9, 27));
}

// Members are initialised in the order the class declares them, and several copy an earlier one.
// The clock is thus read once and the three dates agree; moving a declaration in the class could
// make one copy a member not yet set.
TBlocInformationsDebutFichier::TBlocInformationsDebutFichier()
    : zk::TReadWriteObject(1), FMarqueFichierDeDonnees(MARQUE_FICHIER_DE_DONNEES),
      FInformationsLibrairie(std::make_unique<zk::TInformationsLibrairie>()),
      FVersionFormatFichierDeDonnees(DERNIER_FORMAT_FICHIER_DE_DONNEES),
      FVersionProgrammeCreation(renvoieVersionProgramme(true)), FDateCreationFichier(dateCreationSentinelle()),
      FDateDemarrageActuel(maintenant()), FDateDernierDemarrage(FDateDemarrageActuel),
      FDateDerniereSauvegarde(FDateDemarrageActuel), FDerniereVersionProgramme(FVersionProgrammeCreation),
      FFormatFichierAuDemarrage(FVersionFormatFichierDeDonnees),
      FVersionProgrammeCreationAuDemarrage(FVersionProgrammeCreation)
{
}

TBlocInformationsDebutFichier::TBlocInformationsDebutFichier(zk::TDateTime aDateDemarrageActuel)
    : TBlocInformationsDebutFichier()
{
    FDateDemarrageActuel = aDateDemarrageActuel;
    FDateDernierDemarrage = aDateDemarrageActuel;
    FDateDerniereSauvegarde = aDateDemarrageActuel;
}

TBlocInformationsDebutFichier::TBlocInformationsDebutFichier(zk::IReadFlow &aFlux, zk::TDateTime aDateDemarrageActuel)
    : TBlocInformationsDebutFichier()
{
    Read(aFlux);
    FDateDemarrageActuel = aDateDemarrageActuel;
}

TBlocInformationsDebutFichier::~TBlocInformationsDebutFichier() = default;

void TBlocInformationsDebutFichier::Read(zk::IReadFlow &aFlux, zk::TDateTime aDateDemarrageActuel)
{
    // Set before the read, and so kept even when the read throws; the one-argument Read never
    // touches this field.
    FDateDemarrageActuel = aDateDemarrageActuel;
    Read(aFlux);
}

void TBlocInformationsDebutFichier::Read(zk::IReadFlow &aFlux)
{
    ZK_TRACE_ROUTINE("TBlocInformationsDebutFichier.Read");
    StartRead(aFlux);
    // The marker has to match before anything more is read, and the format has to be known before
    // the fields that follow it, since it decides how many there are.
    QString marque = aFlux.ReadString();
    if (marque != MARQUE_FICHIER_DE_DONNEES) {
        ZK_TRACE(u"Marque de fichier de données incorrecte");
        throw EFichierNonFichierDeDonnees();
    }
    auto informations = std::make_unique<zk::TInformationsLibrairie>(aFlux);
    QString format = aFlux.ReadString();
    ZK_TRACE(u"Format du fichier de données", formatAffichable(format));
    if (!estFormatConnu(format))
        throw EFormatFichierDeDonneesNonPrisEnCharge(format);
    QString createur = aFlux.ReadString();
    const zk::TDateTime creation = aFlux.ReadDateTime();
    // Write puts its own current start in this place, so it comes back as the previous one: a
    // session started at 8:00 and saved at 9:00 is read next time as last start 8:00, last save
    // 9:00.
    const zk::TDateTime dernierDemarrage = aFlux.ReadDateTime();
    const zk::TDateTime derniereSauvegarde = aFlux.ReadDateTime();
    // Files in "1.0" .. "1.5" end here: their last saver is taken to be their creator.
    QString derniereVersion = estFormatAuMoins1_6(format) ? aFlux.ReadString() : createur;

    FMarqueFichierDeDonnees = std::move(marque);
    FInformationsLibrairie = std::move(informations);
    FVersionFormatFichierDeDonnees = format;
    FVersionProgrammeCreation = createur;
    FDateCreationFichier = creation;
    FDateDernierDemarrage = dernierDemarrage;
    FDateDerniereSauvegarde = derniereSauvegarde;
    FDerniereVersionProgramme = std::move(derniereVersion);
    FFormatFichierAuDemarrage = format;
    // Moved only here because FVersionProgrammeCreation, and derniereVersion for the older
    // formats, had to copy it first.
    FVersionProgrammeCreationAuDemarrage = std::move(createur);
    aFlux.setFormatFichier(format);
}

void TBlocInformationsDebutFichier::Write(zk::IWriteFlow &aFlux) const
{
    StartWrite(aFlux);
    aFlux.WriteString(FMarqueFichierDeDonnees);
    FInformationsLibrairie->Write(aFlux);
    const bool dernierFormat = renvoieMiseAJourSystematiqueDernierFormat();
    // Without the update the file keeps the format and the creator it had.
    const QString &format = dernierFormat ? DERNIER_FORMAT_FICHIER_DE_DONNEES : FFormatFichierAuDemarrage;
    aFlux.WriteString(format);
    aFlux.WriteString(dernierFormat ? FVersionProgrammeCreation : FVersionProgrammeCreationAuDemarrage);
    // A header never read back still holds the sentinel: each save stamps its own time.
    const zk::TDateTime jamaisLu = dateCreationSentinelle();
    aFlux.WriteDateTime(zk::jourDe(FDateCreationFichier) == zk::jourDe(jamaisLu) ? maintenant() : FDateCreationFichier);
    aFlux.WriteDateTime(FDateDemarrageActuel);
    aFlux.WriteDateTime(maintenant());
    WRITE_FORMAT_X(aFlux, dernierFormat);
    aFlux.setFormatFichier(format);
}

// Must mirror the end of Read: a file kept in "1.5" gets nothing here, since Read would not look
// for it, while one kept in "1.6" gets back the last program version it was read with.
void TBlocInformationsDebutFichier::WRITE_FORMAT_X(zk::IWriteFlow &aFlux, bool aDernierFormat) const
{
    if (aDernierFormat)
        aFlux.WriteString(renvoieVersionProgramme(true));
    else if (estFormatAuMoins1_6(FFormatFichierAuDemarrage))
        aFlux.WriteString(FDerniereVersionProgramme);
}

} // namespace thrx
