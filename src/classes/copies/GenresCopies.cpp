#include "src/classes/copies/GenresCopies.h"

#include "zk/src/classes/TFichierAtomique.h"
#include "zk/src/classes/THorloge.h"

#include <QRegularExpression>

#include <algorithm>

namespace thrx {

namespace {

const QRegularExpression &motifNomBackup()
{
    static const QRegularExpression motif(QStringLiteral(
        R"(^[0-9]{4}_[0-9]{2}_[0-9]{2}_[0-9]{2}_[0-9]{2}_[0-9]{2}_NE_SURTOUT_PAS_EFFACER\.hrxdonnees$)"));
    return motif;
}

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
    return aDerniereEcriture.toString(FORMAT_DATE_NOM + QLatin1Char('_')) +
           QStringLiteral("NE_SURTOUT_PAS_EFFACER.hrxdonnees");
}

bool estNomFichierBackup(const QString &aNomFichier)
{
    if (!motifNomBackup().match(aNomFichier).hasMatch())
        return false;
    // Date and time apart: a local time that a change of hour skips is still a backup's.
    const auto champ = [&aNomFichier](int aDebut, int aLongueur) {
        return QStringView(aNomFichier).mid(aDebut, aLongueur).toInt();
    };
    return QDate::isValid(champ(0, 4), champ(5, 2), champ(8, 2)) &&
           QTime::isValid(champ(11, 2), champ(14, 2), champ(17, 2));
}

QString renvoieNomCopie(TGenreCopie aGenre, const QDateTime &aDate)
{
    return descriptionGenreCopie(aGenre).FPrefixe.toString() + renvoieNomFichierBackup(aDate);
}

zk::TNomsCopie renvoieNomsCopie(TGenreCopie aGenre, const QDateTime &aDate)
{
    return [aGenre, aDate](int aEssai) { return renvoieNomCopie(aGenre, aDate.addSecs(aEssai)); };
}

const TDescriptionGenreCopie *descriptionCopie(const QString &aNom)
{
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

QDateTime dateNomCopie(const QString &aNom)
{
    const TDescriptionGenreCopie *d = descriptionCopie(aNom);
    return d ? QDateTime::fromString(aNom.mid(d->FPrefixe.size(), FORMAT_DATE_NOM.size()), FORMAT_DATE_NOM)
             : QDateTime();
}

bool nomCopieCroyable(const QString &aNom, const QDateTime &aDerniereEcriture)
{
    const QDateTime nom = dateNomCopie(aNom);
    const QDateTime limite = zk::THorloge::maintenant().addSecs(ECART_NOM_COPIE_CROYABLE_SECONDES);
    return nom.isValid() && nom <= limite &&
           (!aDerniereEcriture.isValid() || nom <= aDerniereEcriture.addSecs(ECART_NOM_COPIE_CROYABLE_SECONDES));
}

QDateTime dateALaSeconde(const QDateTime &aDate)
{
    return aDate.isValid() ? aDate.addMSecs(-aDate.time().msec()) : QDateTime();
}

QDateTime dateCopieCroyable(const QString &aNom, const QDateTime &aDerniereEcriture)
{
    const QDateTime nom = dateNomCopie(aNom);
    const QDateTime ecriture = dateALaSeconde(aDerniereEcriture);
    if (!nom.isValid() || !ecriture.isValid())
        return nom.isValid() ? nom : ecriture;
    return std::min(nom, ecriture);
}

} // namespace thrx
