/*
 * Gives the category and description of an action number and converts former numbers to current
 * ones. The sign of the number picks the source: a negative one goes to the catalogue singleton,
 * while 0 or more is searched in the constant table of former actions. The lookups do not convert
 * by themselves, so a former number that has a current counterpart must pass through conversion()
 * first; otherwise it is answered as neutral and without description. The category names sit in
 * one array that serves both directions, name from ordinal and ordinal from name. The tables never
 * change at run time, and a static_assert checks the two number tables against each other.
 */
#include "src/classes/modele/ActionAssistant.h"

#include "src/classes/modele/TListeNouvellesActionsDisponibles.h"

#include <iterator>

namespace thrx {

namespace {

constexpr TCategoriesActions N = TCategoriesActions::tcaNeutre;
constexpr TCategoriesActions G = TCategoriesActions::tcaGUI;
constexpr TCategoriesActions D = TCategoriesActions::tcaDonnees;

// Former numbers (ordinals of the former enumeration) that have no current counterpart
// and keep a description of their own. Any other former number is neutral.
struct TLigneAncienneAction
{
    // Search key, which must stay unique: ancienneAction() stops at the first match, and
    // tablesCoherentes() does not compare these rows with one another.
    int numero;
    TCategoriesActions categorie;
    // A pointer to a UTF-16 literal rather than a QString, so that the table can be constexpr and
    // the compile-time check can read it. The QString is built at each lookup.
    const char16_t *description;
};

// The rows are scanned one by one, so their order has no effect on the result. A number found
// neither here nor in CONVERSIONS, such as 36, is neutral, has no description and is left
// unchanged by conversion().
constexpr TLigneAncienneAction ANCIENNES_ACTIONS[] = {
    {35, N, u"Redémarrage le programme"},
    {37, N, u"Réinitialisation des données"},
    {44, G, u"Changement de granularité"},
    {45, N, u"Imprimer"},
    {53, D, u"Activer un utilisateur"},
    {54, D, u"Ajouter un utilisateur"},
    {55, D, u"Supprimer un utilisateur"},
    {56, D, u"Modifier un utilisateur"},
    {57, D, u"Modifier le mot de passe d'un utilisateur"},
    {97, D, u"Suppression d'une barrette dans un planning hebdomadaire"},
    {98, D, u"Suppression d'une barrette du semainier"},
    {99, D, u"Suppression de plusieurs barrettes dans un planning hebdomadaire"},
    {100, D, u"Suppression de plusieurs barrettes dans le semainier"},
    {101, D, u"Ajout d'une barrette dans un planning hebdomadaire"},
    {102, D, u"Ajout d'une barrette dans le semainier"},
    {103, D, u"Modifier le poste d'une barrette du semainier "},
    {104, D, u"Modifier le poste d'une barrette d'un planning hebdomadaire"},
    {105, D, u"Agrandir un peu une barrette d'un planning hebdomadaire"},
    {106, D, u"Réduire un peu une barrette d'un planning hebdomadaire"},
    {107, D, u"Agrandir un peu une barrette du semainier"},
    {108, D, u"Réduire un peu une barrette du semainier"},
    {109, D, u"Déplacer une barrette d'un planning hebdomadaire"},
    {110, D, u"Déplacer une barrette du semainier"},
    {111, D, u"Transformer une barrette du semainier en barrette \"Hors contrat\""},
    {112, D, u"Annuler la transformation d'une barrette du semainier en barrette \"Hors contrat\""},
    {113, D, u"Retailler une barrette d'un planning hebdomadaire"},
    {114, D, u"Retailler une barrette du semainier"},
    {121, D, u"Duplication d'une barrette dans le semainier de travail"},
    {122, D, u"Étendre depuis la fin une barrette dans le semainier de travail"},
    {123, D, u"Étendre depuis le début une barrette dans le semainier de travail"},
    {124, D, u"Étendre depuis le début et la fin une barrette dans le semainier de travail"},
    {125, D, u"Fusionner derrière une barrette du semainier de travail"},
    {126, D, u"Fusionner devant une barrette du semainier de travail"},
    {127, D, u"Permuter avec la barrette derrière du semainier de travail"},
    {128, D, u"Permuter avec la barrette devant du semainier de travail"},
    {129, D, u"Transformation d'une barrette du semainier en absence"},
    {130, D, u"Annulation d'une absence pour une barrette du semainier"},
    {131, D, u"Suppression d'une absence du semainier"},
    {132, D, u"Suppression d'un événement exceptionnel du semainier"},
    {133, D, u"Annulation de la modification d'une ou plusieurs barrettes dans le semainier"},
    {134, D, u"Rétablir la dernière modification d'une ou plusieurs barrettes dans le semainier"},
    {135, D, u"Importer des barrettes depuis un planning hebdomadaire dans le semainier"},
    {136, D, u"Coefficienter une barrette du semainier"},
    {137, N, u"Copier une barrette dans le Presse-Papiers dans le semainier"},
    {138, D, u"Coller une barrette depuis le Presse-Papiers dans le semainier"},
    {139, D, u"Action sur une ou plusieurs barrettes de nuit d'un planning hebdomadaire"},
    {140, D, u"Action sur une ou plusieurs barrettes de nuit du semainier de travail"},
    {141, D, u"Permuter les barrettes de nuit dans le semainier"},
    {142, D, u"Transformation d'une barrette de nuit du semainier en absence"},
    {156, D, u"Annulation de la modification d'une ou plusieurs barrettes dans un planning hebdomadaire"},
    {157, D, u"Rétablir la dernière modification d'une ou plusieurs barrettes dans un planning hebdomadaire"},
    {158, D, u"Duplication avant d'une barrette dans un planning hebdomadaire"},
    {159, D, u"Duplication après d'une barrette dans un planning hebdomadaire"},
    {160, D, u"Duplication avant et après d'une barrette dans un planning hebdomadaire"},
    {161, D, u"Copier une barrette vers un autre jour"},
    {162, D, u"Copier une barrette vers tous les autres jours"},
    {163, D, u"Copier toutes les barrettes vers un autre jour"},
    {164, D, u"Copier toutes les barrettes vers tous les autres jours"},
    {165, N, u"Copier une barrette dans le Presse-Papiers"},
    {166, D, u"Coefficienter une barrette d'un planning hebdomadaire"},
    {167, D, u"Étendre depuis la fin une barrette d'un planning hebdomadaire"},
    {168, D, u"Étendre depuis le début une barrette d'un planning hebdomadaire"},
    {169, D, u"Étendre depuis le début et la fin une barrette d'un planning hebdomadaire"},
    {170, D, u"Fusionner derrière une barrette d'un planning hebdomadaire"},
    {171, D, u"Fusionner devant une barrette d'un planning hebdomadaire"},
    {172, D, u"Permuter derrière une barrette d'un planning hebdomadaire"},
    {173, D, u"Permuter devant une barrette d'un planning hebdomadaire"},
    {174, D, u"Permuter les services d'un planning hebdomadaire"},
    {175, D, u"Remplacer un service par un autre dans un planning hebdomadaire"},
    {176, D, u"Coller une barrette depuis le Presse-Papiers dans un planning hebdomadaire"},
    {177, D, u"Copier le service d'un AED d'un planning hebdomadaire vers un autre jour"},
    {178, D, u"Copier le service d'un AED d'un planning hebdomadaire vers tous les autres jours"},
    {179, D, u"Permuter les barrettes de nuit dans le planning hebdomadaire actif"},
    {195, N,
     u"Affichage de la boîte de dialogue \"Copier votre fichier de données actuel (sur une clé USB par exemple)\""},
    {206, N, u"Affichage de la boîte de dialogue \"Importer des barrettes dans le semainier\""},
    {207, N, u"Affichage de la boîte de dialogue \"Saisie du mot de passe au démarrage\""},
    {209, N, u"Affichage de la boîte de dialogue \"Information de démarrage de la version bêta\""},
    {212, N, u"Affichage de la boîte de dialogue \"Modifier le mot de passe de démarrage\""},
    {214, N, u"Affichage de la boîte de dialogue \"Contenu du Presse-papiers\""},
    {220, N, u"Affichage de la boîte de dialogue \"Créer le semainier de travail\""},
    {226, G, u"Mise à jour de la liste des AED affichés"},
    {227, G, u"Mise à jour de la liste des postes affichés"},
    {228, G, u"Changement du mode de coloration des barrettes"},
    {229, G, u"Changement du mode d'affichage des informations des barrettes"},
};

// Former numbers converted to current ones: ancienDebut..ancienFin map in order, one to
// one, onto nouveauDebut..nouveauFin (which may run either way).
struct TPlageConversion
{
    // Both old bounds are inclusive and must ascend; a single number is written with equal bounds,
    // as in {26, 26, -16, -16}.
    int ancienDebut;
    int ancienFin;
    // Counterpart of ancienDebut, not necessarily the smaller of the two new bounds.
    int nouveauDebut;
    int nouveauFin;
};

// Rows run in either direction: {1, 2, -38, -37} gives 1 -> -38 and 2 -> -37, while {5, 9, -53,
// -57} gives 5 -> -53 and 9 -> -57. The old ranges must not overlap, because conversion() takes
// the first row that fits and the compile-time check does not compare ranges with each other.
constexpr TPlageConversion CONVERSIONS[] = {
    {0, 0, -40, -40},       {1, 2, -38, -37},       {3, 4, -41, -42},       {5, 9, -53, -57},
    {10, 15, -169, -174},   {16, 25, -159, -168},   {26, 26, -16, -16},     {29, 30, -10, -11},
    {31, 31, -9, -9},       {34, 34, -13, -13},     {38, 38, -20, -20},     {39, 39, -12, -12},
    {41, 42, -14, -15},     {43, 43, -26, -26},     {46, 46, -8, -8},       {47, 49, -1, -3},
    {50, 52, -178, -180},   {58, 59, -175, -176},   {60, 60, -181, -181},   {61, 63, -184, -182},
    {64, 78, -185, -199},   {79, 82, -201, -204},   {83, 90, -44, -51},     {91, 96, -215, -220},
    {115, 119, -205, -209}, {120, 120, -212, -212}, {143, 145, -58, -60},   {146, 150, -63, -67},
    {151, 151, -214, -214}, {152, 153, -68, -69},   {154, 154, -71, -71},   {155, 155, -70, -70},
    {180, 180, -72, -72},   {183, 194, -75, -86},   {196, 205, -88, -97},   {210, 211, -103, -104},
    {215, 216, -108, -109}, {217, 219, -111, -113}, {221, 221, -116, -116}, {223, 225, -118, -120},
    {230, 230, -39, -39},   {231, 231, -43, -43},   {232, 269, -121, -158},
};

// Usable in a constant expression, which std::abs is not before C++23.
constexpr int absolu(int a)
{
    return a < 0 ? -a : a;
}

// Each range maps one to one, and no former number is both converted and kept.
constexpr bool tablesCoherentes()
{
    for (const TPlageConversion &p : CONVERSIONS) {
        // An old range written backwards would never match in conversion(), and ranges of unequal
        // width would convert to numbers outside the new one. For {10, 15, -169, -174} both widths
        // are 5, so the row passes.
        if (p.ancienFin < p.ancienDebut || p.ancienFin - p.ancienDebut != absolu(p.nouveauFin - p.nouveauDebut))
            return false;
        // A kept number inside a converted range would have two meanings: its own description
        // before conversion, the catalogue's after it.
        for (const TLigneAncienneAction &a : ANCIENNES_ACTIONS)
            if (a.numero >= p.ancienDebut && a.numero <= p.ancienFin)
                return false;
    }
    return true;
}
// A table edit that breaks either rule stops the build, so the functions below need no check at
// run time.
static_assert(tablesCoherentes());

// Returns a pointer into the constant table, valid for the whole run and not to be freed. It is
// null for a converted, unknown or negative number, and callers must test for that.
const TLigneAncienneAction *ancienneAction(int aNumero)
{
    for (const TLigneAncienneAction &a : ANCIENNES_ACTIONS)
        if (a.numero == aNumero)
            return &a;
    return nullptr;
}

// The index is the ordinal of the category: one function indexes the array with it, another casts
// the index back. The order must therefore follow the enumeration.
const QString NOMS_CATEGORIES[] = {QStringLiteral("[Toutes]"), QStringLiteral("Neutre"), QStringLiteral("GUI"),
                                   QStringLiteral("Données")};
// Catches a category added without its name, but checks the count alone; two swapped names would
// still compile.
static_assert(std::size(NOMS_CATEGORIES) == TEnumInfo<TCategoriesActions>::nombre);

} // namespace

TCategoriesActions TActionAssistant::renvoieCategorieAction(int aNumeroUnique)
{
    // Zero belongs to the former numbers, hence the strict comparison.
    if (aNumeroUnique < 0)
        return TListeActionsDisponibles::instance().renvoieCategorie(aNumeroUnique);
    const TLigneAncienneAction *ancienne = ancienneAction(aNumeroUnique);
    // Null also covers numbers that have a counterpart. For instance 47 gives neutral here,
    // whereas conversion(47) gives -1, whose category comes from the catalogue.
    return ancienne == nullptr ? TCategoriesActions::tcaNeutre : ancienne->categorie;
}

QString TActionAssistant::renvoieDescription(int aNumeroUnique)
{
    if (aNumeroUnique < 0)
        return TListeActionsDisponibles::instance().renvoieDescription(aNumeroUnique);
    const TLigneAncienneAction *ancienne = ancienneAction(aNumeroUnique);
    // 53 gives "Activer un utilisateur", while 36 has no row and gives the constant text.
    // fromUtf16 gets no length, so it reads up to the literal's terminating zero.
    return ancienne == nullptr ? DESCRIPTION_NON_RENSEIGNEE : QString::fromUtf16(ancienne->description);
}

// Converting twice is harmless: the new numbers are all negative and no old range contains a
// negative number, so a second call returns its argument.
int TActionAssistant::conversion(int aNumeroUnique)
{
    for (const TPlageConversion &p : CONVERSIONS)
        if (aNumeroUnique >= p.ancienDebut && aNumeroUnique <= p.ancienFin) {
            // Direction of the new range. For a single number the step does not matter, since the
            // offset is 0.
            const int pas = p.nouveauFin >= p.nouveauDebut ? 1 : -1;
            // The distance from the start of the old range is carried over to the new one. 12 lies
            // in 10..15, so the step is -1 and the result is -169 - 2 = -171; 63 lies in 61..63,
            // so the step is 1 and the result is -184 + 2 = -182.
            return p.nouveauDebut + pas * (aNumeroUnique - p.ancienDebut);
        }
    // Reached by current numbers, by the kept former ones and by unknown ones.
    return aNumeroUnique;
}

QString TActionAssistant::renvoieDescription(TCategoriesActions aCategorieActions)
{
    const int indice = ordinal(aCategorieActions);
    // An enumeration variable can hold a value outside its named ones, for example after a cast
    // from a stored integer. The bounds test keeps such a value from reading past the array and
    // answers an empty string.
    return indice >= 0 && indice < TEnumInfo<TCategoriesActions>::nombre ? NOMS_CATEGORIES[indice] : QString();
}

TCategoriesActions TActionAssistant::renvoieCategorieAction(const QString &aDescription)
{
    // The comparison is exact, including case and accents: "Données" is found, but "Donnees" or
    // "données" falls through to tcaToutes.
    for (int i = 0; i < TEnumInfo<TCategoriesActions>::nombre; ++i)
        if (NOMS_CATEGORIES[i] == aDescription)
            return static_cast<TCategoriesActions>(i);
    return TCategoriesActions::tcaToutes;
}

QStringList TActionAssistant::renvoieDescriptionsCategories()
{
    // Built from the same array, so a position in the returned list equals the ordinal of the
    // category.
    return QStringList(std::begin(NOMS_CATEGORIES), std::end(NOMS_CATEGORIES));
}

} // namespace thrx
