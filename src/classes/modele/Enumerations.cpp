/*
 * Turns enumeration values into display labels, coefficients and pixel sizes, and builds the day
 * values of the planner views. The label tables are indexed by ordinal, so their entries must
 * follow the declaration order in the header. The label methods hand their table to one shared
 * template, which returns the caller's default for an out-of-range value. The numeric methods use
 * a switch instead, with a fixed result after it.
 */
#include "src/classes/modele/Enumerations.h"

#include "zk/src/classes/TJoursAssistant.h"

namespace thrx {

namespace {

// The label of a value from its table, or aDefaut for a value outside the enumeration.
template <typename E, std::size_t N>
QString libelle(const std::array<const char *, N> &aTable, E aValeur, const QString &aDefaut)
{
    // Ties the table's declared size to the enumeration, so adding a value at the end stops the
    // build until the table grows. The order of the texts is not checked, and an array given fewer
    // texts than its size ends in null pointers, which fromUtf8 turns into null strings.
    static_assert(N == static_cast<std::size_t>(TEnumInfo<E>::nombre));
    // This test has to come before the indexing: an ordinal of -1 cast to size_t would become a
    // huge index.
    if (!estValeurValide(aValeur))
        return aDefaut;
    return QString::fromUtf8(aTable[static_cast<std::size_t>(ordinal(aValeur))]);
}

// Keeps the table's order, so position i in the list is the label of ordinal i.
template <std::size_t N>
QStringList libelles(const std::array<const char *, N> &aTable)
{
    QStringList liste;
    for (const char *texte : aTable)
        liste << QString::fromUtf8(texte);
    return liste;
}

constexpr std::array<const char *, 4> LIBELLES_MODE_COLORATION = {
    "Aucune couleur dans le tableau de bord des AED",
    "Utiliser la couleur associée à chaque AED",
    "Utiliser la couleur de chaque sexe",
    "Utiliser les deux couleurs alternées standards",
};

// The header fixes 2 and 16 as the bounds of the columns whose visibility the user chooses, here
// "Sexe" and "Autre information éventuelle". Those bounds have to move with the entries.
constexpr std::array<const char *, 18> LIBELLES_COLONNES_TABLEAU_DE_BORD = {
    "#",
    "Tous les AED de l'équipe",
    "Sexe",
    "Anniversaire",
    "Quotité",
    "Horaire hebdomadaire",
    "Heures au contrat",
    "Début de contrat",
    "Fin de contrat",
    "Semaines travaillées",
    "Expérience",
    "En CDI",
    "En formation",
    "Prise en compte du crédit formation",
    "Portable",
    "Email",
    "Autre information éventuelle",
    "",
};

constexpr std::array<const char *, 7> LIBELLES_RESUME_PLANNING = {
    "AED", "% d'occupation", "Horaire attribué", "Encore à attribuer", "Nuits", "Quotité", "Détail",
};

constexpr std::array<const char *, 8> LIBELLES_RESUME_SEMAINIER = {
    "AED",
    "Cagnotte horaire disponible",
    "Temps de travail annuel cumulé",
    "% d'occupation annuelle prévue",
    "Horaire annuel prévisionnel",
    "% d'occupation cette semaine",
    "Horaire effectué cette semaine",
    "Synthèse",
};

constexpr std::array<const char *, 4> LIBELLES_HINT_AED = {
    "Service hebdomadaire",
    "Dates du contrat actuel",
    "Quotité de service",
    "Date d'anniversaire",
};

constexpr std::array<const char *, 2> LIBELLES_ARRONDI = {"À l'unité", "Au dixième"};
constexpr std::array<const char *, 3> LIBELLES_POSITION = {"à gauche", "au centre", "à droite"};
constexpr std::array<const char *, 2> LIBELLES_ETABLISSEMENT = {"Collège", "Lycée"};

} // namespace

TJDate TJDate::Create(zk::TJours aJour)
{
    TJDate d;
    // FDate stays invalid in this form; the weekday is carried by FJour alone.
    d.FPlanning = true;
    d.FJour = aJour;
    return d;
}

TJDate TJDate::Create(const QDate &aDate)
{
    TJDate d;
    // FJour keeps its Monday default here, so callers should get the weekday from renvoieJour()
    // rather than from the field.
    d.FPlanning = false;
    d.FDate = aDate;
    return d;
}

zk::TJours TJDate::renvoieJour() const
{
    // An undated day, or a dated one whose date is invalid, falls back to FJour. For a value built
    // from an invalid QDate that means Monday.
    if (FPlanning || !FDate.isValid())
        return FJour;
    return zk::TJoursAssistant::renvoieJour(FDate);
}

QString TTypeEtablissementAssistant::renvoieChaine(TTypesEtablissements aType, const QString &aDefaut)
{
    return libelle(LIBELLES_ETABLISSEMENT, aType, aDefaut);
}

float TTypeCoefficientAssistant::renvoieCoefficient(TTypesCoefficients aType)
{
    // Each ordinal adds a half to 1: ttcDeuxEtDemi, ordinal 3, gives 1 + 3 × 0.5 = 2.5. With no
    // default label, compilers can warn about an enumerator left out.
    switch (aType) {
    case TTypesCoefficients::ttcUn:
        return 1.0f;
    case TTypesCoefficients::ttcUnEtDemi:
        return 1.5f;
    case TTypesCoefficients::ttcDeux:
        return 2.0f;
    case TTypesCoefficients::ttcDeuxEtDemi:
        return 2.5f;
    case TTypesCoefficients::ttcTrois:
        return 3.0f;
    }
    // Reached only by a value cast from a bad integer; a factor of 1 leaves a multiplied time
    // unchanged.
    return 1.0f;
}

QString TModeColorationTableauDeBordAEDAssistant::renvoieChaine(TModeColorationTableauDeBordAED aMode,
                                                                const QString &aDefaut)
{
    return libelle(LIBELLES_MODE_COLORATION, aMode, aDefaut);
}

QStringList TModeColorationTableauDeBordAEDAssistant::renvoieChaines()
{
    return libelles(LIBELLES_MODE_COLORATION);
}

QString TTypeColonneTableauDeBordAEDAssistant::renvoieChaine(TTypeColonneTableauDeBordAED aType, const QString &aDefaut)
{
    return libelle(LIBELLES_COLONNES_TABLEAU_DE_BORD, aType, aDefaut);
}

QString TTypeColonneResumeServicesPlanningAssistant::renvoieChaine(TTypeColonneResumeServicesPlanning aType,
                                                                   const QString &aDefaut)
{
    return libelle(LIBELLES_RESUME_PLANNING, aType, aDefaut);
}

QString TTypeColonneResumeServicesSemainierAssistant::renvoieChaine(TTypeColonneResumeServicesSemainier aType,
                                                                    const QString &aDefaut)
{
    return libelle(LIBELLES_RESUME_SEMAINIER, aType, aDefaut);
}

QString TInformationHintAEDAssistant::renvoieChaine(TInformationHintAED aInformation, const QString &aDefaut)
{
    return libelle(LIBELLES_HINT_AED, aInformation, aDefaut);
}

QStringList TInformationHintAEDAssistant::renvoieChaines()
{
    return libelles(LIBELLES_HINT_AED);
}

QString TTypeArrondiPourcentageAssistant::renvoieChaine(TTypeArrondiPourcentage aType, const QString &aDefaut)
{
    return libelle(LIBELLES_ARRONDI, aType, aDefaut);
}

int TTaillesBoutonsBarresOutilsAssistant::renvoieTailleEnPixels(TTaillesBoutonsBarresOutils aTaille)
{
    // Sizes grow by 8 pixels per ordinal, from 24 to 40.
    switch (aTaille) {
    case TTaillesBoutonsBarresOutils::tbboPetits:
        return 24;
    case TTaillesBoutonsBarresOutils::tbboStandards:
        return 32;
    case TTaillesBoutonsBarresOutils::tbboGrands:
        return 40;
    }
    return 0;
}

QString TPositionHeaderFooterAssistant::renvoieDescription(TPositionHeaderFooter aPosition, const QString &aDefaut)
{
    // Ordinal 2 gives "à droite", while a value cast from 3 returns aDefaut unchanged.
    return libelle(LIBELLES_POSITION, aPosition, aDefaut);
}

} // namespace thrx
