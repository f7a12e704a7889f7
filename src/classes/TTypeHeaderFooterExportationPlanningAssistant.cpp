/*
 * Gives the label and the printed text of each content a header or footer cell can hold. Labels
 * come from a table read by the enumeration's ordinal, printed texts from a switch on the same
 * enumeration, so a new content needs an entry in both. No state is kept: names, page numbers and
 * times are handed in on each call, and a value out of range gives an empty text instead of an
 * error.
 */
#include "src/classes/TTypeHeaderFooterExportationPlanningAssistant.h"

#include "src/classes/ContenuEnTetePiedDePage.h"

#include "zk/src/Routines.h"

#include <array>

namespace thrx {

namespace {

// Read by ordinal, so the order must follow the enumeration's. The size is tied to its count: one
// text too many does not compile, but one too few leaves a null pointer at the end.
const std::array<const char16_t *, TTypeHeaderFooterExportationPlanningAssistant::nombreLibelles()> LIBELLES = {
    u"<Rien du tout>",
    u"<Date de création>",
    u"Horaxis",
    u"<Nom de votre établissement>",
    u"<Année scolaire>",
    u"<Nom du planning utilisé>",
    u"<Numéro de la page>",
    u"<Numéro de la page / nombre total>",
    u"<Numéro de la colonne>",
    u"<Numéro de la ligne>",
    u"<Numéro de la ligne - Numéro de la colonne>",
    u"<Début de la plage horaire>",
    u"<Fin de la plage horaire>",
    u"<Plage horaire complète>",
    u"<Contenu personnalisé>",
};

QString texteHeure(int aMinutes)
{
    return zk::formateMinutes(aMinutes, false);
}

} // namespace

QString TTypeHeaderFooterExportationPlanningAssistant::renvoieLibelle(int aIndice)
{
    // Both -1 and nombreLibelles() itself stop here, before the array is read.
    if (aIndice < 0 || aIndice >= nombreLibelles())
        return QString();
    return QString::fromUtf16(LIBELLES[static_cast<std::size_t>(aIndice)]);
}

QString
TTypeHeaderFooterExportationPlanningAssistant::renvoieLibelle(TTypeHeaderFooterExportationPlanning aTypeHeaderFooter)
{
    return renvoieLibelle(ordinal(aTypeHeaderFooter));
}

QString TTypeHeaderFooterExportationPlanningAssistant::renvoieValeur(
    TTypeHeaderFooterExportationPlanning aTypeHeaderFooter, const QString &aNomEtablissement,
    const QString &aNomPlanning, const QString &aAnneeScolaire, int aNumeroPage, int aTotalPages, int aNumeroColonne,
    int aNumeroLigne, int aTempsMin, int aTempsMax, const QString &aAutre)
{
    using T = TTypeHeaderFooterExportationPlanning;
    switch (aTypeHeaderFooter) {
    case T::thfepRien:
        return QString();
    case T::thfepDate:
        return texteDateCreation();
    case T::thfepNomProgramme:
        return texteNomProgramme();
    case T::thfepNomEtablissement:
        return aNomEtablissement;
    case T::thfepAnneeScolaire:
        return aAnneeScolaire;
    case T::thfepNomPlanning:
        return aNomPlanning;
    case T::thfepNumeroPage:
        return QStringLiteral("Page %1").arg(aNumeroPage);
    case T::thfepNumeroPageTotalPages:
        // Each arg() fills the lowest marker left, so the page must come before the total: 2 then
        // 5 gives "Page 2/5".
        return QStringLiteral("Page %1/%2").arg(aNumeroPage).arg(aTotalPages);
    case T::thfepNumeroColonne:
        return QStringLiteral("Colonne %1").arg(aNumeroColonne);
    case T::thfepNumeroLigne:
        return QStringLiteral("Ligne %1").arg(aNumeroLigne);
    case T::thfepNumeroLigneColonne:
        return QStringLiteral("Ligne %1 - Colonne %2").arg(aNumeroLigne).arg(aNumeroColonne);
    case T::thfepDebutPlageHoraire:
        return texteHeure(aTempsMin);
    case T::thfepFinPlageHoraire:
        return texteHeure(aTempsMax);
    case T::thfepPlageHoraireComplete:
        return texteHeure(aTempsMin) + QLatin1Char('-') + texteHeure(aTempsMax);
    case T::thfepAutre:
        return aAutre;
    }
    // Reached only by a value cast from outside the enumeration. Without a default above, the
    // compiler can warn about an enumerator that has no case.
    return QString();
}

} // namespace thrx
