/*
 * Puts report workbooks on disk and words the outcome for the dialogs. A whole report goes
 * straight to ecritRapport, while the per-AED export derives a name for each AED, builds a
 * workbook for it and passes it to the same ecritRapport. That loop records its counts and first
 * failure in a result structure, which the message functions then turn into French sentences. No
 * state is kept between calls.
 */
#include "src/exports/EcritureRapport.h"

#include "src/classes/modele/RoutinesTexte.h"
#include "src/classes/readWrite/Surveillant.h"
#include "zk/src/Exception.h"
#include "zk/src/classes/TClasseurXlsx.h"
#include "zk/src/gui/ClasseurPdf.h"

#include <QDir>
#include <QFileInfo>

namespace thrx {

QString extensionRapport(TFormatRapport aFormat)
{
    return aFormat == TFormatRapport::pdf ? QStringLiteral("pdf") : QStringLiteral("xlsx");
}

QString filtreRapport(TFormatRapport aFormat)
{
    const QString e = extensionRapport(aFormat);
    return QStringLiteral("Fichier %1 (*.%2)").arg(e.toUpper(), e);
}

bool estNomFichierSur(const QString &aNom)
{
    static const QString interdits = QStringLiteral("\\/:*?\"<>|");
    // The empty test must stay first: back() may not be called on an empty string.
    if (aNom.isEmpty() || aNom == QStringLiteral(".") || aNom == QStringLiteral("..") ||
        aNom.endsWith(QLatin1Char('.')) || aNom.back().isSpace())
        return false;
    // The numeric tests cover codes 0 to 31 and 127; the category test adds the control characters
    // 128 to 159.
    for (const QChar c : aNom)
        if (interdits.contains(c) || c.unicode() < 32 || c.unicode() == 127 || c.category() == QChar::Other_Control)
            return false;
    return true;
}

QString nomFichierIndividuel(const QString &aNomPrenom, int aPosition)
{
    return estNomFichierSur(aNomPrenom) ? aNomPrenom : QStringLiteral("Fiche %1").arg(aPosition);
}

void ecritRapport(const zk::TClasseur &aClasseur, const QString &aFichier, TFormatRapport aFormat,
                  const QString &aSignetRacine, zk::TPlacement aPlacement)
{
    // The bookmark title has no use in a workbook file, so aSignetRacine is ignored here.
    if (aFormat == TFormatRapport::xlsx) {
        zk::TClasseurXlsx::sauve(aClasseur, aFichier, aPlacement);
        return;
    }
    zk::TProprietesPdf p;
    // Only the last extension is dropped: "Bilan.v2.pdf" gets the title "Bilan.v2".
    p.titre = QFileInfo(aFichier).completeBaseName();
    p.auteur = QStringLiteral("Horaxis");
    p.sujet = aSignetRacine;
    p.createur = renvoieVersionProgramme(true);
    p.producteur = zk::producteurPdf();
    p.signetRacine = aSignetRacine;
    zk::ecritPdf(aClasseur, aFichier, p, aPlacement);
}

QString nomFichierAED(const TAEDAExporter &aAED, TFormatRapport aFormat)
{
    // A null AED yields an empty name, which is refused and so falls back to the numbered one.
    // Both values go in a single arg call, so a "%2" inside a name is left as it is.
    return QStringLiteral("%1.%2").arg(
        nomFichierIndividuel(aAED.aed != nullptr ? aAED.aed->nomPrenom() : QString(), aAED.position),
        extensionRapport(aFormat));
}

QStringList nomsFichiersAED(const std::vector<TAEDAExporter> &aAED, TFormatRapport aFormat)
{
    QStringList noms;
    // Skips null entries and names files just as ecritFichiersIndividuels does, so these names can
    // be matched against its aRemplacables.
    for (const TAEDAExporter &a : aAED)
        if (a.aed != nullptr)
            noms << nomFichierAED(a, aFormat);
    return noms;
}

TResultatFichiersIndividuels
ecritFichiersIndividuels(const std::vector<TAEDAExporter> &aAED, const QString &aDossier, TFormatRapport aFormat,
                         const QSet<QString> &aRemplacables,
                         const std::function<void(zk::TClasseur &, int, const TSurveillant &)> &aConstruitFeuille)
{
    TResultatFichiersIndividuels r;
    for (const TAEDAExporter &a : aAED) {
        if (a.aed == nullptr)
            continue;
        const QString nom = nomFichierAED(a, aFormat);
        const QString fichier = QDir(aDossier).filePath(nom);
        // The comparison is on the bare name, extension included and case respected; a full path
        // in the set would never match.
        const bool remplace = aRemplacables.contains(nom);
        // The try also covers the building of the sheet, so an exception there is reported against
        // this file like a failed write.
        try {
            zk::TClasseur classeur(1);
            aConstruitFeuille(classeur, 1, *a.aed);
            ecritRapport(classeur, fichier, aFormat, QString(),
                         remplace ? zk::TPlacement::nomRemplace : zk::TPlacement::nouveau);
            // Counted only once ecritRapport has returned, so the failing file is in neither
            // total.
            ++r.nombreEcrits;
            if (remplace)
                ++r.nombreRemplaces;
        } catch (const std::exception &e) {
            r.fichierEnEchec = fichier;
            r.raison = QString::fromUtf8(e.what());
            // Files written before the failure stay in the folder, and their counts go back with
            // the error.
            break;
        }
    }
    return r;
}

QString messageEchecEcriture(const QString &aFichier, const QString &aRaison)
{
    return QStringLiteral("Le fichier \"%1\" n'a pas pu être créé.\n\n%2")
        .arg(QDir::toNativeSeparators(aFichier), aRaison);
}

namespace {

// « L'un d'eux remplace le fichier du même nom qui s'y trouvait. », empty when none did.
QString phraseRemplaces(const TResultatFichiersIndividuels &aResultat)
{
    const int n = aResultat.nombreRemplaces;
    if (n <= 0)
        return QString();
    // The order of these tests matters. With 1 written and 1 replaced, this case must win over the
    // plural below; 3 of 3 gives "Ils remplacent", 1 of 3 "L'un d'eux" and 2 of 5 "2 d'entre eux".
    if (aResultat.nombreEcrits == 1)
        return QStringLiteral("Il remplace le fichier du même nom qui s'y trouvait.");
    if (n == aResultat.nombreEcrits)
        return QStringLiteral("Ils remplacent les fichiers du même nom qui s'y trouvaient.");
    if (n == 1)
        return QStringLiteral("L'un d'eux remplace le fichier du même nom qui s'y trouvait.");
    return QStringLiteral("%1 d'entre eux remplacent les fichiers du même nom qui s'y trouvaient.").arg(n);
}

} // namespace

QString messageEchecFichiersIndividuels(const TResultatFichiersIndividuels &aResultat)
{
    QString ecrits = aResultat.nombreEcrits == 0 ? QStringLiteral("Aucun fichier n'a été créé.")
                     : aResultat.nombreEcrits == 1
                         ? QStringLiteral("Un seul fichier a été créé avant l'erreur.")
                         : QStringLiteral("%1 fichiers ont été créés avant l'erreur.").arg(aResultat.nombreEcrits);
    if (const QString remplaces = phraseRemplaces(aResultat); !remplaces.isEmpty())
        ecrits += QLatin1Char(' ') + remplaces;
    return messageEchecEcriture(aResultat.fichierEnEchec, aResultat.raison) + QStringLiteral("\n\n") + ecrits;
}

QString messageFichiersIndividuels(const QString &aCompte, const QString &aDossier,
                                   const TResultatFichiersIndividuels &aResultat)
{
    QString message =
        QStringLiteral("%1 avec succès dans le répertoire \"%2\"").arg(aCompte, QDir::toNativeSeparators(aDossier));
    // The first sentence has no full stop of its own; one is added only when the replacement
    // sentence follows.
    if (const QString remplaces = phraseRemplaces(aResultat); !remplaces.isEmpty())
        message += QStringLiteral(".\n\n") + remplaces;
    return message;
}

} // namespace thrx
