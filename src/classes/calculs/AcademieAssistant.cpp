/*
 * Answers lists, names and single académies from one constant table compiled into the program. The
 * object lists go through construitListe with a predicate on the row's group, the name lists are
 * then taken from those lists, and the single look-ups go through premiereAcademie, which stops at
 * the first matching row. The rows hold plain constants, and TAcademie objects are built from them
 * on request. The zone tests read the table directly and build no académie. The table never
 * changes, so calls may come in any order; the random draw alone relies on an outside generator.
 */
#include "src/classes/calculs/AcademieAssistant.h"

#include "src/classes/modele/RoutinesTexte.h"

#include "zk/src/Exception.h"
#include "zk/src/Routines.h"
#include "zk/src/classes/TAleatoire.h"
#include "zk/src/classes/TMonitoring.h"

#include <array>
#include <functional>

namespace thrx {

namespace {

// Corse and abroad are groups of their own: metropole takes Corse in, while tgaEtranger is kept by
// toutes alone. The metropolitan list (25) and the overseas list (11) therefore give 36 académies
// together, not 37.
enum class TGroupeAcademie { tgaZoneA, tgaZoneB, tgaZoneC, tgaCorse, tgaOutreMer, tgaEtranger };

// Plain pointers and integers keep the row a literal type, so the whole table can be constexpr;
// the QString values are made in construitAcademie.
struct TLigneAcademie
{
    TGroupeAcademie groupe;
    // The look-up key: renvoieAcademie compares it exactly, estEnZone without case. A change of
    // spelling changes which names are found.
    const char16_t *nom;
    const char16_t *nomComplet;
    // Not a row position: four neighbouring overseas rows carry 43, 41, 40 and 42, so a code has
    // to be searched for, never turned into an index. Each code must stay unique, as the first
    // match wins.
    int codeInterne;
};

using G = TGroupeAcademie;

// The reference list, in the order of the complete list.
constexpr std::array<TLigneAcademie, TAcademieAssistant::NOMBRE_ACADEMIES> ACADEMIES = {{
    {G::tgaZoneA, u"Besançon", u"Académie de Besançon", 10},
    {G::tgaZoneA, u"Bordeaux", u"Académie de Bordeaux", 11},
    {G::tgaZoneA, u"Clermont-Ferrand", u"Académie de Clermont-Ferrand", 12},
    {G::tgaZoneA, u"Dijon", u"Académie de Dijon", 13},
    {G::tgaZoneA, u"Grenoble", u"Académie de Grenoble", 14},
    {G::tgaZoneA, u"Limoges", u"Académie de Limoges", 15},
    {G::tgaZoneA, u"Lyon", u"Académie de Lyon", 16},
    {G::tgaZoneA, u"Poitiers", u"Académie de Poitiers", 17},
    {G::tgaZoneB, u"Aix-Marseille", u"Académie d'Aix-Marseille", 18},
    {G::tgaZoneB, u"Amiens", u"Académie d'Amiens", 19},
    {G::tgaZoneB, u"Lille", u"Académie de Lille", 20},
    {G::tgaZoneB, u"Nancy-Metz", u"Académie de Nancy-Metz", 21},
    {G::tgaZoneB, u"Nantes", u"Académie de Nantes", 22},
    {G::tgaZoneB, u"Nice", u"Académie de Nice", 23},
    {G::tgaZoneB, u"Normandie", u"Académie de Normandie", 24},
    {G::tgaZoneB, u"Orléans-Tours", u"Académie d'Orléans-Tours", 25},
    {G::tgaZoneB, u"Reims", u"Académie de Reims", 26},
    {G::tgaZoneB, u"Rennes", u"Académie de Rennes", 27},
    {G::tgaZoneB, u"Strasbourg", u"Académie de Strasbourg", 28},
    {G::tgaZoneC, u"Paris", u"Académie de Paris", 29},
    {G::tgaZoneC, u"Créteil", u"Académie de Créteil", 30},
    {G::tgaZoneC, u"Versailles", u"Académie de Versailles", 31},
    {G::tgaZoneC, u"Montpellier", u"Académie de Montpellier", 32},
    {G::tgaZoneC, u"Toulouse", u"Académie de Toulouse", 33},
    {G::tgaCorse, u"Corse", u"Académie de Corse", 34},
    {G::tgaOutreMer, u"Guadeloupe", u"Académie de la Guadeloupe", 35},
    {G::tgaOutreMer, u"Martinique", u"Académie de Martinique", 36},
    {G::tgaOutreMer, u"Guyane", u"Académie de la Guyane", 37},
    {G::tgaOutreMer, u"La Réunion", u"Académie de La Réunion", 38},
    {G::tgaOutreMer, u"Mayotte", u"Académie de Mayotte", 39},
    {G::tgaOutreMer, u"Saint-Pierre et Miquelon", u"Service de l'Éducation nationale de Saint-Pierre et Miquelon", 43},
    {G::tgaOutreMer, u"Wallis et Futuna", u"Vice-rectorat des Îles Wallis et Futuna", 41},
    {G::tgaOutreMer, u"Polynésie française", u"Vice-rectorat de la Polynésie française", 40},
    {G::tgaOutreMer, u"Nouvelle-Calédonie", u"Vice-rectorat de la Nouvelle-Calédonie", 42},
    {G::tgaOutreMer, u"Saint-Barthélemy", u"Service de l'Éducation nationale de Saint-Barthélemy", 44},
    {G::tgaOutreMer, u"Saint-Martin", u"Service de l'Éducation nationale de Saint-Martin", 45},
    // The short name is the key that data files hold: it keeps its unaccented capital.
    {G::tgaEtranger, u"Etablissements français à l'étranger", u"Établissements français à l'étranger", 46},
}};

using TFiltre = std::function<bool(TGroupeAcademie)>;

bool toutes(TGroupeAcademie)
{
    return true;
}
// Corse counts as metropolitan although it lies in none of the three zones: 8 + 11 + 5 + 1 gives
// the 25 rows.
bool metropole(TGroupeAcademie g)
{
    return g == G::tgaZoneA || g == G::tgaZoneB || g == G::tgaZoneC || g == G::tgaCorse;
}
bool horsMetropole(TGroupeAcademie g)
{
    return g == G::tgaOutreMer;
}
// Makes the filter of a single group. aZone is captured by value, since the returned function
// outlives this call.
TFiltre zone(TGroupeAcademie aZone)
{
    return [aZone](TGroupeAcademie g) { return g == aZone; };
}

// The one place where a row becomes an object, for lists and single look-ups alike.
// QString::fromUtf16 without a length reads up to the terminating zero of the literal.
std::unique_ptr<TAcademie> construitAcademie(const TLigneAcademie &aLigne)
{
    return std::make_unique<TAcademie>(QString::fromUtf16(aLigne.nom), QString::fromUtf16(aLigne.nomComplet),
                                       aLigne.codeInterne);
}

// The one builder of every list: the rows of the groups that aFiltre keeps, in order.
std::unique_ptr<TListeAcademies> construitListe(const char *aRoutine, const TFiltre &aFiltre)
{
    ZK_TRACE_ROUTINE(aRoutine);
    auto liste = std::make_unique<TListeAcademies>();
    // The filter sees the group only, and rows are added as they come, so the table's order is the
    // order of the lists.
    for (const TLigneAcademie &ligne : ACADEMIES)
        if (aFiltre(ligne.groupe))
            liste->ajoute(construitAcademie(ligne));
    ZK_TRACE(u"Nombre d'académies", liste->effectif());
    return liste;
}

// The first row that aCorrespond accepts, built; nullptr when none.
std::unique_ptr<TAcademie> premiereAcademie(const std::function<bool(const TLigneAcademie &)> &aCorrespond)
{
    // A linear search is enough for 37 rows. Short names, full names and codes are each distinct
    // in the table, so at most one row can match an equality test.
    for (const TLigneAcademie &ligne : ACADEMIES)
        if (aCorrespond(ligne))
            return construitAcademie(ligne);
    return nullptr;
}

// Tests the group before the text, so names are converted and compared for the rows of that zone
// only. "Corse" is false for zones A, B and C alike.
bool estEnZone(const QString &aNom, TGroupeAcademie aZone)
{
    for (const TLigneAcademie &ligne : ACADEMIES)
        if (ligne.groupe == aZone && compareTextesSansCasse(QString::fromUtf16(ligne.nom), aNom) == 0)
            return true;
    return false;
}

} // namespace

std::unique_ptr<TListeAcademies> TAcademieAssistant::renvoieAcademies()
{
    return construitListe("TAcademieAssistant.renvoieAcademies", toutes);
}

std::unique_ptr<TListeAcademies> TAcademieAssistant::renvoieAcademiesMetropole()
{
    return construitListe("TAcademieAssistant.renvoieAcademiesMetropole", metropole);
}

std::unique_ptr<TListeAcademies> TAcademieAssistant::renvoieAcademiesHorsMetropole()
{
    return construitListe("TAcademieAssistant.renvoieAcademiesHorsMetropole", horsMetropole);
}

std::unique_ptr<TListeAcademies> TAcademieAssistant::renvoieAcademiesZoneA()
{
    return construitListe("TAcademieAssistant.renvoieAcademiesZoneA", zone(G::tgaZoneA));
}

std::unique_ptr<TListeAcademies> TAcademieAssistant::renvoieAcademiesZoneB()
{
    return construitListe("TAcademieAssistant.renvoieAcademiesZoneB", zone(G::tgaZoneB));
}

std::unique_ptr<TListeAcademies> TAcademieAssistant::renvoieAcademiesZoneC()
{
    return construitListe("TAcademieAssistant.renvoieAcademiesZoneC", zone(G::tgaZoneC));
}

// The temporary list lives until the returned names are ready, then is freed with its académies.
QStringList TAcademieAssistant::renvoieNomsAcademies()
{
    return renvoieAcademies()->renvoieNoms();
}

QStringList TAcademieAssistant::renvoieNomsAcademiesMetropole()
{
    return renvoieAcademiesMetropole()->renvoieNoms();
}

QStringList TAcademieAssistant::renvoieNomsAcademiesHorsMetropole()
{
    return renvoieAcademiesHorsMetropole()->renvoieNoms();
}

QStringList TAcademieAssistant::renvoieNomsAcademiesZoneA()
{
    return renvoieAcademiesZoneA()->renvoieNoms();
}

QStringList TAcademieAssistant::renvoieNomsAcademiesZoneB()
{
    return renvoieAcademiesZoneB()->renvoieNoms();
}

QStringList TAcademieAssistant::renvoieNomsAcademiesZoneC()
{
    return renvoieAcademiesZoneC()->renvoieNoms();
}

QStringList TAcademieAssistant::renvoieNomsCompletsAcademies()
{
    return renvoieAcademies()->renvoieNomsComplets();
}

QStringList TAcademieAssistant::renvoieNomsCompletsAcademiesMetropole()
{
    return renvoieAcademiesMetropole()->renvoieNomsComplets();
}

QStringList TAcademieAssistant::renvoieNomsCompletsAcademiesHorsMetropole()
{
    return renvoieAcademiesHorsMetropole()->renvoieNomsComplets();
}

bool TAcademieAssistant::estEnZoneA(const QString &aNom)
{
    return estEnZone(aNom, G::tgaZoneA);
}

bool TAcademieAssistant::estEnZoneB(const QString &aNom)
{
    return estEnZone(aNom, G::tgaZoneB);
}

bool TAcademieAssistant::estEnZoneC(const QString &aNom)
{
    return estEnZone(aNom, G::tgaZoneC);
}

// Stricter than the zone tests: "lyon" gives nullptr here, while estEnZoneA accepts it.
// Surrounding spaces are removed first, so " Lyon " is found.
std::unique_ptr<TAcademie> TAcademieAssistant::renvoieAcademie(const QString &aNom)
{
    const QString nom = zk::trimTexte(aNom);
    return premiereAcademie([&nom](const TLigneAcademie &l) { return QString::fromUtf16(l.nom) == nom; });
}

std::unique_ptr<TAcademie> TAcademieAssistant::renvoieAcademie(int aCodeInterne)
{
    return premiereAcademie([aCodeInterne](const TLigneAcademie &l) { return l.codeInterne == aCodeInterne; });
}

// Short and full names are not interchangeable: "Etablissements français à l'étranger" is a short
// name and finds nothing here, as the full name begins with "É".
std::unique_ptr<TAcademie> TAcademieAssistant::renvoieAcademieDepuisNomComplet(const QString &aNomComplet)
{
    const QString nomComplet = zk::trimTexte(aNomComplet);
    return premiereAcademie(
        [&nomComplet](const TLigneAcademie &l) { return QString::fromUtf16(l.nomComplet) == nomComplet; });
}

// Draws an index into the sorted names, then looks the name up again. The sorted order differs
// from the table's, so index 0 is not the first row, Besançon. The result is not null, because the
// name comes from the same table.
std::unique_ptr<TAcademie> TAcademieAssistant::renvoieAcademieAleatoire()
{
    ZK_TRACE_ROUTINE("TAcademieAssistant.renvoieAcademieAleatoire");
    const QStringList noms = renvoieNomsAcademies();
    const int indice = zk::TAleatoire::entier(static_cast<int>(noms.size()));
    // The index must lie from 0 to 36 before it is used in at().
    zk::AssertIndice(indice >= 0 && indice < noms.size(), indice);
    return renvoieAcademie(noms.at(indice));
}

} // namespace thrx
