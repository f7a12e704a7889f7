/*
 * Loads and saves a file holding a single school calendar. Reads from a path or from bytes meet in
 * lisFlux, which answers nullptr for content it cannot accept. The path constructor keeps that
 * null, whereas chargeCalendrier and lisCalendrier turn it into ECalendrierScolaireIllisible.
 * Reading and writing use the same shift, which must stay common to both for a saved file to load
 * again.
 */
#include "src/classes/readWrite/FichierCalendrierScolaire.h"

#include "zk/src/classes/TMonitoring.h"
#include "zk/src/classes/TReadFlowImpl.h"

#include <exception>

namespace thrx {

ECalendrierScolaireIllisible::ECalendrierScolaireIllisible(const QString &aNomFichier)
    : zk::Exception(
          QStringLiteral("Le fichier \"%1\" ne contient pas de calendrier scolaire lisible.").arg(aNomFichier))
{
}

TFichierCalendrierScolaire::TFichierCalendrierScolaire(const TCalendrierScolaire &aCalendrierScolaire)
    : FCalendrier(std::make_unique<TCalendrierScolaire>(aCalendrierScolaire))
{
}

TFichierCalendrierScolaire::TFichierCalendrierScolaire(const QString &aNomFichierDeDonnees)
{
    ZK_TRACE_ROUTINE("TFichierCalendrierScolaire.Create");
    // The stream is built outside lisFlux and its try block, which is why an opening failure
    // leaves this constructor as an exception while bad content does not.
    zk::TReadFlowImpl flux(aNomFichierDeDonnees, DECALAGE_FICHIER_CALENDRIER);
    FCalendrier = lisFlux(flux, aNomFichierDeDonnees);
}

TFichierCalendrierScolaire::~TFichierCalendrierScolaire() = default;

std::unique_ptr<TCalendrierScolaire> TFichierCalendrierScolaire::lisFlux(zk::IReadFlow &aFlux,
                                                                         const QString &aNomFichier)
{
    try {
        auto calendrier = std::make_unique<TCalendrierScolaire>(aFlux);
        // A record that parses correctly is still refused if even one byte follows it: the
        // calendar just built is destroyed on leaving the block and the function falls through to
        // nullptr.
        if (aFlux.octetsRestants() == 0)
            return calendrier;
        ZK_TRACE(QStringLiteral("Des données suivent le calendrier scolaire du fichier \"%1\"").arg(aNomFichier));
    } catch (const std::exception &e) {
        ZK_TRACE(QStringLiteral("Calendrier scolaire illisible dans le fichier \"%1\"").arg(aNomFichier),
                 QString::fromUtf8(e.what()));
    }
    return nullptr;
}

bool TFichierCalendrierScolaire::sauve(const QString &aNomFichierDeDonnees) const
{
    // FCalendrier is null after the path constructor met unreadable content; stopping here avoids
    // dereferencing it and leaves the target file untouched.
    if (!FCalendrier)
        return false;
    return zk::TReadWriteObject::sauver(*FCalendrier, aNomFichierDeDonnees, DECALAGE_FICHIER_CALENDRIER);
}

std::unique_ptr<TCalendrierScolaire> TFichierCalendrierScolaire::chargeCalendrier(const QString &aNomFichier)
{
    std::unique_ptr<TCalendrierScolaire> calendrier;
    try {
        zk::TReadFlowImpl flux(aNomFichier, DECALAGE_FICHIER_CALENDRIER);
        calendrier = lisFlux(flux, aNomFichier);
    } catch (const std::exception &e) {
        ZK_TRACE(QStringLiteral("Impossible d'ouvrir le fichier \"%1\"").arg(aNomFichier), QString::fromUtf8(e.what()));
    }
    // A stream that failed to open and a null from lisFlux both arrive here, so the caller handles
    // one exception type for either case.
    if (!calendrier)
        throw ECalendrierScolaireIllisible(aNomFichier);
    return calendrier;
}

std::unique_ptr<TCalendrierScolaire> TFichierCalendrierScolaire::lisCalendrier(const QByteArray &aOctets,
                                                                               const QString &aNomFichier)
{
    std::unique_ptr<TCalendrierScolaire> calendrier;
    try {
        // The bytes are decoded with the file's shift, so they must be passed exactly as the file
        // holds them.
        zk::TReadFlowImpl flux(aOctets, DECALAGE_FICHIER_CALENDRIER);
        calendrier = lisFlux(flux, aNomFichier);
    } catch (const std::exception &e) {
        ZK_TRACE(QStringLiteral("Calendrier scolaire illisible dans le fichier \"%1\"").arg(aNomFichier),
                 QString::fromUtf8(e.what()));
    }
    if (!calendrier)
        throw ECalendrierScolaireIllisible(aNomFichier);
    return calendrier;
}

} // namespace thrx
