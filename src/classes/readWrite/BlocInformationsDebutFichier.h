#pragma once
// The header block that opens the data file: a fixed marker, the library that wrote the
// file, the file's format version, the program versions that created and last saved it,
// and four date-times (creation, current start, previous start, last save).
//
// Reading it sets the format read on the read flow; writing it writes either the latest
// format or the format the file had (see renvoieMiseAJourSystematiqueDernierFormat) and
// sets the format written on the write flow, which every later record of the same write
// follows.
#include "zk/src/DateTime.h"
#include "zk/src/Exception.h"
#include "zk/src/classes/TInformationsLibrairie.h"
#include "zk/src/classes/TReadWriteObject.h"

#include <QString>

#include <memory>

namespace thrx {

// The header's marker is not the data file's: "ce fichier n'est pas un fichier de données".
class EFichierNonFichierDeDonnees : public zk::Exception
{
public:
    EFichierNonFichierDeDonnees();
};

// "Format de fichier de données "%s" non pris en charge": a format version outside
// "1.0" .. "1.7". The file must then be neither overwritten nor offered for erasing.
class EFormatFichierDeDonneesNonPrisEnCharge : public zk::Exception
{
public:
    explicit EFormatFichierDeDonneesNonPrisEnCharge(const QString &aFormat);
    const QString &format() const { return FFormat; }
    // The format as a message shows it (a damaged file may hold anything there).
    QString formatAffiche() const;

private:
    QString FFormat;
};

class TBlocInformationsDebutFichier : public zk::TReadWriteObject
{
public:
    ZK_CLASSNAME(TBlocInformationsDebutFichier)

    // The marker every data file starts with (27 characters).
    static const QString MARQUE_FICHIER_DE_DONNEES;

    // Creation date of a header that was never read: any save writes the time of that
    // save as the file's creation instead (27/09/0070).
    static zk::TDateTime dateCreationSentinelle();

    // Defaults: format "1.7", created and last saved by this program, creation date the
    // sentinel, the three other date-times now.
    TBlocInformationsDebutFichier();
    // The header of a new data file: current start, previous start and last save are
    // aDateDemarrageActuel.
    explicit TBlocInformationsDebutFichier(zk::TDateTime aDateDemarrageActuel);
    // Reads the header, then the current start is aDateDemarrageActuel.
    TBlocInformationsDebutFichier(zk::IReadFlow &aFlux, zk::TDateTime aDateDemarrageActuel);
    ~TBlocInformationsDebutFichier() override;

    // Current start := aDateDemarrageActuel, then Read(aFlux).
    void Read(zk::IReadFlow &aFlux, zk::TDateTime aDateDemarrageActuel);
    // Fails with EFichierNonFichierDeDonnees for a wrong marker and with
    // EFormatFichierDeDonneesNonPrisEnCharge for an unknown format, the stream's own
    // failures otherwise; the header keeps its values and the flow's format is left
    // unset when the read fails. On success the flow carries the format read.
    void Read(zk::IReadFlow &aFlux) override;
    void Write(zk::IWriteFlow &aFlux) const override;

    const QString &marqueFichierDeDonnees() const { return FMarqueFichierDeDonnees; }
    const zk::TInformationsLibrairie &informationsLibrairie() const { return *FInformationsLibrairie; }
    const QString &versionFormatFichierDeDonnees() const { return FVersionFormatFichierDeDonnees; }
    const QString &versionProgrammeCreation() const { return FVersionProgrammeCreation; }
    zk::TDateTime dateheureCreationFichier() const { return FDateCreationFichier; }
    void setDateheureCreationFichier(zk::TDateTime aDate) { FDateCreationFichier = aDate; }
    zk::TDateTime dateHeureDemarrageActuel() const { return FDateDemarrageActuel; }
    zk::TDateTime dateHeureDernierDemarrage() const { return FDateDernierDemarrage; }
    zk::TDateTime dateHeureDerniereSauvegarde() const { return FDateDerniereSauvegarde; }
    const QString &derniereVersionProgramme() const { return FDerniereVersionProgramme; }
    // The format and creator version as read at start, which a save that keeps the
    // file's format writes back.
    const QString &formatFichierAuDemarrage() const { return FFormatFichierAuDemarrage; }
    const QString &versionProgrammeCreationAuDemarrage() const { return FVersionProgrammeCreationAuDemarrage; }

private:
    TBlocInformationsDebutFichier(const TBlocInformationsDebutFichier &) = delete;
    TBlocInformationsDebutFichier &operator=(const TBlocInformationsDebutFichier &) = delete;

    // The fields that later formats added, for the format chosen by Write.
    void WRITE_FORMAT_X(zk::IWriteFlow &aFlux, bool aDernierFormat) const;

    QString FMarqueFichierDeDonnees;
    std::unique_ptr<zk::TInformationsLibrairie> FInformationsLibrairie;
    QString FVersionFormatFichierDeDonnees;
    QString FVersionProgrammeCreation;
    zk::TDateTime FDateCreationFichier;
    zk::TDateTime FDateDemarrageActuel;
    zk::TDateTime FDateDernierDemarrage;
    zk::TDateTime FDateDerniereSauvegarde;
    QString FDerniereVersionProgramme;
    QString FFormatFichierAuDemarrage;
    QString FVersionProgrammeCreationAuDemarrage;
};

} // namespace thrx
