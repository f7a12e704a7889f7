/*
 * Builds the dated names of copies and reads them back into a kind and a date. Writing goes from a
 * kind's row in GENRES_COPIES to its prefix, then to a backup's name; reading strips each row's
 * prefix in turn and tests what remains as a backup's name. The date so read is local time, so it
 * is turned into a real instant before being weighed against the copy's last write or the clock.
 * Callers get an empty optional, a null pointer or an invalid date for a name that is no copy's.
 */
#include "src/classes/copies/GenresCopies.h"

#include "zk/src/classes/TFichierAtomique.h"
#include "zk/src/classes/THorloge.h"

#include <QRegularExpression>

#include <algorithm>
#include <vector>

namespace thrx {

namespace {

const QRegularExpression &motifNomBackup()
{
    static const QRegularExpression motif(QStringLiteral(
        R"(^[0-9]{4}_[0-9]{2}_[0-9]{2}_[0-9]{2}_[0-9]{2}_[0-9]{2}_NE_SURTOUT_PAS_EFFACER\.hrxdonnees$)"));
    return motif;
}

// Both writes and parses the date; its 19 characters are also the length cut from a name, so each
// field must keep its fixed width.
const QString FORMAT_DATE_NOM = QStringLiteral("yyyy_MM_dd_hh_mm_ss");

} // namespace

const TDescriptionGenreCopie &descriptionGenreCopie(TGenreCopie aGenre)
{
    for (const TDescriptionGenreCopie &d : GENRES_COPIES)
        if (d.FGenre == aGenre)
            return d;
    return GENRES_COPIES.front();
}

QString renvoieNomFichierBackup(const QDateTime &aDerniereEcriture)
{
    // The ending stays out of the format, where letters such as d, h and s would be replaced by
    // parts of the date.
    return aDerniereEcriture.toString(FORMAT_DATE_NOM + QLatin1Char('_')) +
           QStringLiteral("NE_SURTOUT_PAS_EFFACER.hrxdonnees");
}

bool estNomFichierBackup(const QString &aNomFichier)
{
    if (!motifNomBackup().match(aNomFichier).hasMatch())
        return false;
    // Date and time apart: a local time that a change of hour skips is still a backup's.
    const auto champ = [&aNomFichier](int aDebut, int aLongueur) {
        // The pattern has already matched, so these fixed positions hold digits and toInt cannot
        // fail.
        return QStringView(aNomFichier).mid(aDebut, aLongueur).toInt();
    };
    // 2023_02_29 has the right shape but is refused here, as 2023 has no 29 February.
    return QDate::isValid(champ(0, 4), champ(5, 2), champ(8, 2)) &&
           QTime::isValid(champ(11, 2), champ(14, 2), champ(17, 2));
}

QString renvoieNomCopie(TGenreCopie aGenre, const QDateTime &aDate)
{
    return descriptionGenreCopie(aGenre).FPrefixe.toString() + renvoieNomFichierBackup(aDate);
}

zk::TNomsCopie renvoieNomsCopie(TGenreCopie aGenre, const QDateTime &aDate)
{
    // Captured by value, since the function returned outlives this call; try 0 gives aDate itself,
    // try 2 two seconds later.
    return [aGenre, aDate](int aEssai) { return renvoieNomCopie(aGenre, aDate.addSecs(aEssai)); };
}

const TDescriptionGenreCopie *descriptionCopie(const QString &aNom)
{
    // A backup's empty prefix fits any name, but the rest must then start with a digit, so
    // "secours_2023..." fails that row and matches its own.
    for (const TDescriptionGenreCopie &d : GENRES_COPIES)
        if (aNom.startsWith(d.FPrefixe) && estNomFichierBackup(aNom.mid(d.FPrefixe.size())))
            return &d;
    return nullptr;
}

std::optional<TGenreCopie> genreCopie(const QString &aNom)
{
    if (const TDescriptionGenreCopie *d = descriptionCopie(aNom))
        return d->FGenre;
    return std::nullopt;
}

std::optional<TGenreCopie> genreCopieTemporaire(const QString &aNom)
{
    const QString cible = zk::TFichierAtomique::cibleDuFichierTemporaire(aNom);
    return cible.isEmpty() ? std::nullopt : genreCopie(cible);
}

bool estTemporaireDeCopieOfferte(const QString &aNom)
{
    const std::optional<TGenreCopie> genre = genreCopieTemporaire(aNom);
    return genre && descriptionGenreCopie(*genre).FOfferte;
}

namespace {

// The instants that the local date and time aDate at aHeure may mean, the earliest first: two in the
// hour repeated when summer time ends (whatever its length), one otherwise, none in an hour skipped.
std::vector<QDateTime> instantsLocaux(const QDate &aDate, const QTime &aHeure)
{
    // The wall clock is held as UTC so that adding days or seconds crosses no change of hour.
    const QDateTime mural(aDate, aHeure, Qt::UTC);
    std::vector<QDateTime> instants;
    // The zone's offsets a day before and after: a change of offset never comes closer than that.
    for (const qint64 jours : {-1, 1}) {
        const int decalage = mural.addDays(jours).toLocalTime().offsetFromUtc();
        // In Paris, 02:30 on 29 October 2023 gives 00:30 UTC with the offset before (+2 h) and
        // 01:30 UTC with the one after (+1 h); both read back as 02:30 and are kept. On 26 March
        // 2023 they read back as 03:30 and 01:30, so neither is.
        const QDateTime instant = mural.addSecs(-decalage).toLocalTime();
        if (instant.date() == aDate && instant.time() == aHeure &&
            std::find(instants.cbegin(), instants.cend(), instant) == instants.cend())
            instants.push_back(instant);
    }
    // dateNomCopie relies on this order: it walks back from the latest and falls back on the
    // first.
    std::sort(instants.begin(), instants.end());
    return instants;
}

} // namespace

QDateTime dateNomCopie(const QString &aNom, const QDateTime &aAuPlusTard)
{
    const TDescriptionGenreCopie *d = descriptionCopie(aNom);
    if (!d)
        return QDateTime();
    const QString texte = aNom.mid(d->FPrefixe.size(), FORMAT_DATE_NOM.size());
    const QDateTime lue = QDateTime::fromString(texte, FORMAT_DATE_NOM);
    if (!lue.isValid())
        return lue;
    const std::vector<QDateTime> instants = instantsLocaux(lue.date(), lue.time());
    if (instants.empty())
        return lue;
    if (aAuPlusTard.isValid())
        for (auto it = instants.crbegin(); it != instants.crend(); ++it)
            if (*it <= aAuPlusTard)
                return *it;
    return instants.front();
}

bool nomCopieCroyable(const QString &aNom, const QDateTime &aDerniereEcriture)
{
    const QDateTime nom =
        dateNomCopie(aNom, aDerniereEcriture.isValid() ? aDerniereEcriture.addSecs(ECART_NOM_COPIE_CROYABLE_SECONDES)
                                                       : zk::THorloge::maintenant());
    const QDateTime limite = zk::THorloge::maintenant().addSecs(ECART_NOM_COPIE_CROYABLE_SECONDES);
    // For a write at 10:00:00, a name saying 10:02:00 is still believed, one saying 10:02:01 is
    // not.
    return nom.isValid() && nom <= limite &&
           (!aDerniereEcriture.isValid() || nom <= aDerniereEcriture.addSecs(ECART_NOM_COPIE_CROYABLE_SECONDES));
}

QDateTime dateALaSeconde(const QDateTime &aDate)
{
    // A name holds no milliseconds: a write at 10:00:00.750 must equal a name saying 10:00:00, not
    // follow it.
    return aDate.isValid() ? aDate.addMSecs(-aDate.time().msec()) : QDateTime();
}

QDateTime dateCopieCroyable(const QString &aNom, const QDateTime &aDerniereEcriture)
{
    const QDateTime nom = dateNomCopie(
        aNom, aDerniereEcriture.isValid() ? aDerniereEcriture.addSecs(ECART_NOM_COPIE_CROYABLE_SECONDES) : QDateTime());
    const QDateTime ecriture = dateALaSeconde(aDerniereEcriture);
    // With only one date valid, that one orders the copy; with neither, the result is invalid.
    if (!nom.isValid() || !ecriture.isValid())
        return nom.isValid() ? nom : ecriture;
    return std::min(nom, ecriture);
}

} // namespace thrx
