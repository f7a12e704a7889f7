#pragma once
// The format versions of the data file ("1.0" to "1.7") and the tests that readers and
// writers of older files make on them.
//
// The format of a file travels with the flow that reads or writes it
// (zk::IReadFlow/IWriteFlow::formatFichier()): reading the header sets it on the read
// flow, writing the header sets the format written on the write flow. Objects that
// cope with older files test the flow's own text, never a process-wide one, so reading
// another data file (preview, restore) never changes how the open data are saved:
//     if (estFormatAuMoins1_1(flux.formatFichier())) ...
//
// Versions are compared as exact texts, never parsed. An empty text stands for the
// current format: a flow without header (a new file, an object written alone) is
// current. Any other text outside the eight versions answers false everywhere.
#include <QString>
#include <QStringList>

namespace thrx {

inline const QString FORMAT_1_0 = QStringLiteral("1.0");
inline const QString FORMAT_1_1 = QStringLiteral("1.1");
inline const QString FORMAT_1_2 = QStringLiteral("1.2");
inline const QString FORMAT_1_3 = QStringLiteral("1.3");
inline const QString FORMAT_1_4 = QStringLiteral("1.4");
inline const QString FORMAT_1_5 = QStringLiteral("1.5");
inline const QString FORMAT_1_6 = QStringLiteral("1.6");
inline const QString FORMAT_1_7 = QStringLiteral("1.7");
inline const QString &DERNIER_FORMAT_FICHIER_DE_DONNEES = FORMAT_1_7;

// The eight versions, oldest first.
const QStringList &renvoieFormatsFichierDeDonnees();
// True for one of the eight versions (the empty text is not one).
bool estFormatConnu(const QString &aFormat);

// Whether the next save writes the latest format (true at start). The command line
// clears it (option NoUpdate); the data-file reader sets it again when the file it read
// is already current. Only the header's writer consults it: every other writer follows
// the format the header wrote on its flow. Safe from any thread.
bool renvoieMiseAJourSystematiqueDernierFormat();
void fixeMiseAJourSystematiqueDernierFormat(bool aMiseAJour);

bool estDernierFormat(const QString &aFormat);

bool estFormat1_0(const QString &aFormat);
bool estFormat1_1(const QString &aFormat);
bool estFormat1_2(const QString &aFormat);
bool estFormat1_3(const QString &aFormat);
bool estFormat1_4(const QString &aFormat);
bool estFormat1_5(const QString &aFormat);
bool estFormat1_6(const QString &aFormat);
bool estFormat1_7(const QString &aFormat);

// "1.0" or "1.1".
bool estFormatAnterieurA1_2(const QString &aFormat);
// "1.0", "1.1" or "1.2".
bool estFormatAnterieurA1_3(const QString &aFormat);

bool estFormatAuMoins1_1(const QString &aFormat);
bool estFormatAuMoins1_2(const QString &aFormat);
bool estFormatAuMoins1_3(const QString &aFormat);
bool estFormatAuMoins1_4(const QString &aFormat);
bool estFormatAuMoins1_5(const QString &aFormat);
bool estFormatAuMoins1_6(const QString &aFormat);
bool estFormatAuMoins1_7(const QString &aFormat);

} // namespace thrx
