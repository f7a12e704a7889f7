/*
 * Answers questions about a data file's format version, given as text, and holds one global
 * switch. The tests by version go through est(), which reads an empty text as the latest format,
 * and the range tests are chains of those. A new version has to join the list of formats and the
 * top of the "au moins" chain.
 */
#include "src/classes/modele/VersionFormat.h"

#include <atomic>

namespace thrx {

namespace {

// Atomic, so one thread may change it while another reads it; true until
// fixeMiseAJourSystematiqueDernierFormat() says otherwise.
std::atomic<bool> gMiseAJourSystematiqueDernierFormat{true};

bool est(const QString &aFormat, const QString &aVersion)
{
    return (aFormat.isEmpty() ? DERNIER_FORMAT_FICHIER_DE_DONNEES : aFormat) == aVersion;
}

} // namespace

const QStringList &renvoieFormatsFichierDeDonnees()
{
    static const QStringList formats{FORMAT_1_0, FORMAT_1_1, FORMAT_1_2, FORMAT_1_3,
                                     FORMAT_1_4, FORMAT_1_5, FORMAT_1_6, FORMAT_1_7};
    return formats;
}

bool estFormatConnu(const QString &aFormat)
{
    // Compares the text as it stands: an empty text is not replaced by the latest format here,
    // unlike in est().
    return renvoieFormatsFichierDeDonnees().contains(aFormat);
}

bool renvoieMiseAJourSystematiqueDernierFormat()
{
    return gMiseAJourSystematiqueDernierFormat.load();
}

void fixeMiseAJourSystematiqueDernierFormat(bool aMiseAJour)
{
    gMiseAJourSystematiqueDernierFormat.store(aMiseAJour);
}

bool estDernierFormat(const QString &aFormat)
{
    return est(aFormat, DERNIER_FORMAT_FICHIER_DE_DONNEES);
}

bool estFormat1_0(const QString &aFormat)
{
    return est(aFormat, FORMAT_1_0);
}
bool estFormat1_1(const QString &aFormat)
{
    return est(aFormat, FORMAT_1_1);
}
bool estFormat1_2(const QString &aFormat)
{
    return est(aFormat, FORMAT_1_2);
}
bool estFormat1_3(const QString &aFormat)
{
    return est(aFormat, FORMAT_1_3);
}
bool estFormat1_4(const QString &aFormat)
{
    return est(aFormat, FORMAT_1_4);
}
bool estFormat1_5(const QString &aFormat)
{
    return est(aFormat, FORMAT_1_5);
}
bool estFormat1_6(const QString &aFormat)
{
    return est(aFormat, FORMAT_1_6);
}
bool estFormat1_7(const QString &aFormat)
{
    return est(aFormat, FORMAT_1_7);
}

bool estFormatAnterieurA1_2(const QString &aFormat)
{
    // An unknown text is false here too, so this is not the opposite of estFormatAuMoins1_2().
    return estFormat1_0(aFormat) || estFormat1_1(aFormat);
}
bool estFormatAnterieurA1_3(const QString &aFormat)
{
    return estFormatAnterieurA1_2(aFormat) || estFormat1_2(aFormat);
}

// Each "au moins" is its own version or the next "au moins": a text outside the eight
// versions answers false to all of them.
bool estFormatAuMoins1_7(const QString &aFormat)
{
    return estFormat1_7(aFormat);
}
bool estFormatAuMoins1_6(const QString &aFormat)
{
    return estFormat1_6(aFormat) || estFormatAuMoins1_7(aFormat);
}
bool estFormatAuMoins1_5(const QString &aFormat)
{
    // FORMAT_1_6 fails the first test, then passes in estFormatAuMoins1_6(); FORMAT_1_4 fails at
    // each link up to 1.7.
    return estFormat1_5(aFormat) || estFormatAuMoins1_6(aFormat);
}
bool estFormatAuMoins1_4(const QString &aFormat)
{
    return estFormat1_4(aFormat) || estFormatAuMoins1_5(aFormat);
}
bool estFormatAuMoins1_3(const QString &aFormat)
{
    return estFormat1_3(aFormat) || estFormatAuMoins1_4(aFormat);
}
bool estFormatAuMoins1_2(const QString &aFormat)
{
    return estFormat1_2(aFormat) || estFormatAuMoins1_3(aFormat);
}
bool estFormatAuMoins1_1(const QString &aFormat)
{
    return estFormat1_1(aFormat) || estFormatAuMoins1_2(aFormat);
}

} // namespace thrx
