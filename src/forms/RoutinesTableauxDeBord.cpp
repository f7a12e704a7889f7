/*
 * Builds French display strings from plain numbers and titles, and splits a width into four
 * columns. The functions keep no state and do not call one another, so they can be used in any
 * order; durations go through zk::formateMinutes. Footers have sentences of their own for 0 and 1
 * and leave the other counts to the plural form.
 */
#include "src/forms/RoutinesTableauxDeBord.h"

#include "zk/src/Routines.h"

namespace thrx {

QString texteAnneesExperience(int aAnnees)
{
    if (aAnnees == 0)
        return QStringLiteral("-");
    if (aAnnees == 1)
        return QStringLiteral("1 an");
    return QStringLiteral("%1 ans").arg(aAnnees);
}

QString texteEnTeteColonneNom(int aFiltre)
{
    // A filter of 0 is a real ratio here and gives "0 %"; only negative values mean the whole
    // team.
    if (aFiltre < 0)
        return QStringLiteral("  Tous les AED dans l'équipe cette année");
    return QStringLiteral("  AED à %1 % dans l'équipe cette année").arg(aFiltre);
}

QString texteHoraireHebdomadaire(int aMinutes, bool aImpose)
{
    const QString texte = zk::formateMinutes(aMinutes, false);
    return aImpose ? QStringLiteral("%1 (imposé)").arg(texte) : texte;
}

QString texteQuotite(int aQuotite)
{
    return QStringLiteral("%1 %").arg(aQuotite);
}

std::array<int, 4> largeursColonnesPostes(int aLargeur, int aEspacement, int aMargeGauche, int aMargeDroite)
{
    const int utile = aLargeur - 3 * aEspacement - aMargeGauche - aMargeDroite;
    // Integer division drops up to 3 pixels, which the last column takes back: 954 usable gives
    // 238, 238, 238 and 240, so the sum stays exact.
    const int quart = utile / 4;
    return {quart, quart, quart, utile - 3 * quart};
}

QString texteFooterTousLesPostes(int aNombre, int aMaximum)
{
    if (aNombre == 0)
        return QStringLiteral("Aucun poste \"Vie Scolaire\" (sur un maximum de %1)").arg(aMaximum);
    if (aNombre == 1)
        return QStringLiteral("Un seul poste \"Vie Scolaire\" (sur un maximum de %1)").arg(aMaximum);
    return QStringLiteral("%1 postes \"Vie Scolaire\" (sur un maximum de %2)").arg(aNombre).arg(aMaximum);
}

QString texteFooterSemainier(int aNombre, bool aSemainierCree)
{
    // Tested before the count, so with no semainier the number is ignored.
    if (!aSemainierCree)
        return QStringLiteral("Aucun semainier créé pour le moment");
    if (aNombre == 0)
        return QStringLiteral("Aucun poste utilisé dans le semainier");
    if (aNombre == 1)
        return QStringLiteral("Un seul poste utilisé dans le semainier");
    return QStringLiteral("%1 postes utilisés dans le semainier").arg(aNombre);
}

QString texteFooterInutilises(int aNombre)
{
    if (aNombre == 0)
        return QStringLiteral("Aucun poste inutilisé");
    if (aNombre == 1)
        return QStringLiteral("Un seul poste inutilisé");
    return QStringLiteral("%1 postes inutilisés").arg(aNombre);
}

QString texteFooterPlanning(int aNombre, const QString &aIntitulePlanning)
{
    if (aNombre == 0)
        return QStringLiteral("Aucun poste utilisé dans \"%1\"").arg(aIntitulePlanning);
    if (aNombre == 1)
        return QStringLiteral("Un seul poste utilisé dans \"%1\"").arg(aIntitulePlanning);
    // The title goes in last, so a "%1" inside it is not mistaken for the count's place.
    return QStringLiteral("%1 postes utilisés dans \"%2\"").arg(aNombre).arg(aIntitulePlanning);
}

QString texteItemPostePlanning(const QString &aIntitule, int aMinutes)
{
    if (aMinutes < 1)
        return aIntitule;
    return QStringLiteral("%1 (%2)").arg(aIntitule, zk::formateMinutes(aMinutes, false));
}

} // namespace thrx
