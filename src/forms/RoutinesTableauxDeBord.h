#pragma once
// The rules of the two dashboards as plain functions: the texts of the AED grid's cells
// and header, the footers and item texts of the posts columns, the columns' widths.
#include "src/forms/Ecran17CreerPlusieursAED.h"

#include <QString>

#include <array>

namespace thrx {

// AED grid ----------------------------------------------------------------------------

// With NOMBRE_MAXIMUM_AED (Ecran17CreerPlusieursAED.h), the AED a school year holds.
inline const QString MESSAGE_AJOUT_AED_IMPOSSIBLE =
    QStringLiteral("Le nombre d'AED par année scolaire est limité à %1. Impossible d'en ajouter encore.");
inline const QString MESSAGE_DUPLICATION_AED_IMPOSSIBLE = QStringLiteral(
    "Le nombre d'AED dans l'équipe est limité à %1 par année scolaire. Impossible d'en ajouter à la liste existante.");

// "-" for 0, "1 an", "3 ans".
QString texteAnneesExperience(int aAnnees);
// The name column's header: all the team, or the AED of one ratio (aFiltre, -1: all).
QString texteEnTeteColonneNom(int aFiltre);
// The weekly minutes, followed by " (imposé)" when the contract imposes them.
QString texteHoraireHebdomadaire(int aMinutes, bool aImpose);
// "23 %" and the filter's first entry.
QString texteQuotite(int aQuotite);
inline const QString TEXTE_TOUTES_QUOTITES = QStringLiteral("Voir toutes les quotités");

// Posts dashboard -----------------------------------------------------------------------

// The four columns' widths: the usable width (the board's less three spacings and the
// side margins) in quarters, the last column taking what is left.
std::array<int, 4> largeursColonnesPostes(int aLargeur, int aEspacement, int aMargeGauche, int aMargeDroite);

QString texteFooterTousLesPostes(int aNombre, int aMaximum);
QString texteFooterSemainier(int aNombre, bool aSemainierCree);
QString texteFooterInutilises(int aNombre);
QString texteFooterPlanning(int aNombre, const QString &aIntitulePlanning);
inline const QString TEXTE_FOOTER_AUCUN_PLANNING =
    QStringLiteral("Sélectionner un planning dans la liste en haut de la colonne");
// A post of the chosen planning with its time of use: "Accueil (2h05)"; the title alone
// below one minute.
QString texteItemPostePlanning(const QString &aIntitule, int aMinutes);

} // namespace thrx
