/*
 * Lays out the active weekly planning on PDF pages and draws them. The constructor does the whole
 * layout: it lists the (day, AED) rows, fixes the time axis, measures the label columns, cuts the
 * axis into page columns and the rows into bands, and keeps a page record for each crossing that
 * shows something. dessinePage then draws a record from that stored geometry, and creerFichierPDF
 * hands the records in order to the PDF writer. Lengths are in points and times in minutes from
 * midnight. Bars are read from the planning again when drawing, so it must not change after
 * construction.
 */
#include "src/exports/PlanningToPDF.h"

#include "src/classes/TGraduationsPossiblesAssistant.h"
#include "src/classes/TModeColorationBarrettesAssistant.h"
#include "src/classes/TTheme.h"
#include "src/classes/TTypeHeaderFooterExportationPlanningAssistant.h"
#include "src/classes/modele/RoutinesCouleurs.h"
#include "src/classes/modele/TModeAffichageInfosBarrettesAssistant.h"
#include "src/classes/readWrite/AnneeScolaire.h"
#include "src/classes/readWrite/Barrette.h"
#include "src/classes/readWrite/Equipe.h"
#include "src/classes/readWrite/OrganisationSemaine.h"
#include "src/classes/readWrite/PlageHoraireQuotidienne.h"
#include "src/classes/readWrite/PlanningHebdomadaire.h"
#include "src/classes/readWrite/PosteVieScolaire.h"
#include "src/classes/readWrite/Surveillant.h"
#include "src/classes/readWrite/listes/ListeBarrettesPlanningHebdomadaire.h"
#include "src/classes/readWrite/listes/ListePostes.h"

#include "zk/BuildInfo.h"
#include "zk/src/classes/TJoursAssistant.h"
#include "zk/src/classes/TMonitoring.h"
#include "zk/src/gui/ClasseurPdf.h"
#include "zk/src/gui/RoutinesCanevas.h"
#include "zk/src/gui/RoutinesIcones.h"
#include "zk/src/gui/RoutinesPDF.h"

#include <QFontMetricsF>
#include <QHash>
#include <QLineF>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>

namespace thrx {

namespace {

// Rows are counted with this much room, so that a page sized for n rows holds n rows
// whatever the rounding of its height.
constexpr double TOLERANCE_LIGNES = 1e-3;

// Converting a double outside the range of int is undefined in C++, hence the clamp before the
// cast. Fractions are dropped towards zero: 2.9 gives 2 and -2.9 gives -2.
int tronque(double v)
{
    if (!std::isfinite(v))
        return 0;
    return static_cast<int>(std::clamp(std::trunc(v), -1e9, 1e9));
}

// Rounds up, for counts of pages: 2.1 gives 3. A value that is not finite gives 1, so that a count
// of pages stays usable.
int plafonne(double v)
{
    if (!std::isfinite(v))
        return 1;
    return static_cast<int>(std::clamp(std::ceil(v), -1e9, 1e9));
}

// A count of minutes brought down to a multiple of aLimite; a count below the limit stays.
int rabote(int aMinutes, bool aRaboter, int aLimite)
{
    // A limit below 1 would make the modulo meaningless or divide by zero. With a limit of 60, 130
    // minutes become 120 while 45 stay 45.
    if (!aRaboter || aLimite < 1 || aMinutes < aLimite)
        return aMinutes;
    return aMinutes - aMinutes % aLimite;
}

// -1 is the mark for "no bound" that renvoieAxe tests for. 1440, the end of the day, is a valid
// bound.
int bornePlage(int v)
{
    return v >= 0 && v <= 1440 ? v : -1;
}

// The dialog's range of the font size.
constexpr int TAILLE_POLICE_MIN = 4;
constexpr int TAILLE_POLICE_MAX = 16;
// A bar is drawn 1.5 points inside its row on each side.
constexpr double RETRAIT_BARRETTE = 1.5;

// Heights are measured with the family used for drawing, so a size that fits here also fits on the
// page.
QFontMetricsF metriques(int aTaille)
{
    return QFontMetricsF(zk::policeCanevas(TPlanningHebdomadairePDF::famillePolice(), aTaille));
}

// The minutes of aBarrette drawn on a page of [aTempsMin, aTempsMax): a day bar given to an AED,
// cut to the page; none when nothing of it falls there.
std::optional<std::pair<int, int>> morceauSurPage(const TBarrette &aBarrette, int aTempsMin, int aTempsMax)
{
    if (!aBarrette.barretteJour() || !aBarrette.attribuee())
        return std::nullopt;
    // On a page of [480, 600), a bar from 470 to 540 gives 480 to 540.
    const int debut = std::max(aBarrette.heureDebutEnMinutes(), aTempsMin);
    const int fin = std::min(aBarrette.heureFinEnMinutes(), aTempsMax);
    // A bar that ends exactly where the page starts gives nothing, so a bar cut between two pages
    // leaves no empty piece on either.
    if (fin <= debut)
        return std::nullopt;
    return std::pair{debut, fin};
}

// The hours of a row when the school is closed: a boarding night, or closed.
struct TCelluleFermee
{
    // Minutes already cut to the page, so they can be turned into positions directly.
    int debut, fin;
    // Chooses the fill colour, and also makes pageALire keep a page that has no bar.
    bool nuit;
};

// The closed cells of a row of aJour on a page of [aTempsMin, aTempsMax): before the opening and
// after the closing; the whole row on a day not worked (which may start a boarding night).
std::vector<TCelluleFermee> cellulesFermees(const TOrganisationSemaine &aOrganisation, zk::TJours aJour, int aTempsMin,
                                            int aTempsMax)
{
    std::vector<TCelluleFermee> cellules;
    if (aTempsMax <= aTempsMin)
        return cellules;
    const TPlageHoraireQuotidienne *plage = aOrganisation.renvoiePlageHoraire(aJour);
    // Without opening hours the whole width of the page is one closed cell, not marked as a night.
    if (plage == nullptr) {
        cellules.push_back({aTempsMin, aTempsMax, false});
        return cellules;
    }
    const bool internat = aOrganisation.internat();
    const int ouverture = plage->heureDebutEnMinutes();
    const int fermeture = plage->heureFinEnMinutes();
    // The hours before the opening belong to the night begun the day before, hence the question
    // about the previous night. The end is cut for a page that stops before the opening: on [0,
    // 400) with an opening at 480, the cell is 0 to 400.
    if (ouverture > aTempsMin)
        cellules.push_back(
            {aTempsMin, std::min(ouverture, aTempsMax), internat && aOrganisation.nuitPrecedenteInternat(aJour)});
    // The hours after the closing belong to the night that begins on aJour. On a page starting at
    // 1100 with a closing at 1080, the cell starts at 1100. A page holding the whole day gets both
    // cells.
    if (fermeture < aTempsMax)
        cellules.push_back({std::max(fermeture, aTempsMin), aTempsMax, internat && aOrganisation.nuitInternat(aJour)});
    return cellules;
}

// The day bars of a planning by row, (day, AED).
using TBarrettesParLigne = std::multimap<std::pair<int, qint64>, const TBarrette *>;

// Indexes the bars once so that pageALire can look up a row without going through the planning for
// each page. The map holds plain pointers to the planning's bars and is valid only as long as they
// are. Without a planning it is empty.
TBarrettesParLigne barrettesParLigne(const TPlanningHebdomadaire *aPlanning)
{
    TBarrettesParLigne barrettes;
    if (aPlanning != nullptr)
        for (const TBarrette *b : aPlanning->listeDesBarrettes().elements())
            if (b->barretteJour())
                barrettes.emplace(std::pair{static_cast<int>(b->jour()), b->AEDid()}, b);
    return barrettes;
}

// Whether a reader finds anything on aPage as it is drawn: a day or an AED name (with its boarding
// nights), a bar, a boarding night in a row, or the words of a planning without a row. Else it
// shows only the grid, closed hours, the time scales, the header and the footer.
bool pageALire(const TInformationPagePDF &aPage, const TOrganisationSemaine &aOrganisation,
               const TBarrettesParLigne &aBarrettes)
{
    // Pages with label columns are kept without looking further. As the first page of each band
    // carries the left-hand columns when there are rows, and a planning without rows has
    // nombreLignes at 0, the document has at least one page.
    if (aPage.nombreLignes == 0 || aPage.blocJoursGauche || aPage.blocAEDGauche || aPage.blocJoursDroite ||
        aPage.blocAEDDroite)
        return true;
    for (int i = 0; i < aPage.nombreLignes; ++i) {
        const zk::TJours jour = aPage.listeJours[i];
        // Uses the same tests as dessinePage, morceauSurPage for bars and cellulesFermees for
        // nights, so what is judged here is what will be drawn.
        const auto [premiere, fin] = aBarrettes.equal_range({static_cast<int>(jour), aPage.listeIdentifiantsAED[i]});
        for (auto it = premiere; it != fin; ++it)
            if (morceauSurPage(*it->second, aPage.tempsMin, aPage.tempsMax))
                return true;
        for (const TCelluleFermee &c : cellulesFermees(aOrganisation, jour, aPage.tempsMin, aPage.tempsMax))
            if (c.nuit)
                return true;
    }
    return false;
}

} // namespace

// Brings stored settings into the ranges the layout relies on, so the code after it can divide by
// the row height, the scale and the graduation step without testing them again.
TReglagesExportationPlanning
TReglagesExportationPlanning::depuis(const TParametresApplicationExportationPlanning &aParametres)
{
    TReglagesExportationPlanning r;
    r.paysage = aParametres.paysage();
    r.toutSurUnePage = aParametres.toutSurUnePage();
    r.hauteurLigne = std::clamp(aParametres.hauteurLigne(), 10, 30);
    const double p = aParametres.pixelsParMinute();
    // The finite test comes first because std::clamp would let a NaN through.
    r.pixelsParMinute = std::isfinite(p) ? std::clamp(p, 1.0, 100.0) : 4.0;
    r.deuxGraduations = aParametres.afficherDeuxGraduations();
    r.deuxColonnesAED = aParametres.afficherDeuxColonnesAED();
    r.deuxColonnesJour = aParametres.afficherDeuxColonnesJour();
    // With everything on one page the axis is not cut, so there is no page break to align on a
    // step.
    r.raboter = aParametres.raboterBorneGraduation() && !r.toutSurUnePage;
    r.minutesGraduation =
        std::max(1, TGraduationsPossiblesAssistant::renvoieMinutes(aParametres.minutesParGraduation()));
    // A stored limit of 0 or below -1 reads as "one step".
    const int limite = aParametres.limiteRabotageStockee();
    // With graduations every 15 minutes, a stored limit of 0 or -1 becomes 15, while a stored 30
    // stays 30.
    r.limiteRabotage = limite >= 1 ? limite : r.minutesGraduation;
    r.plageHoraireMin = bornePlage(aParametres.plageHoraireMin());
    r.plageHoraireMax = bornePlage(aParametres.plageHoraireMax());
    r.taillePolice = std::clamp(aParametres.taillePolice(), TAILLE_POLICE_MIN, TAILLE_POLICE_MAX);
    return r;
}

double TPlanningHebdomadairePDF::marge()
{
    return zk::centimetresEnPoints(2.0);
}

// Returns -1 when the time scales alone do not fit; decoupeEnHauteur raises that to one row.
int TPlanningHebdomadairePDF::renvoieNombreLignesParPage(double aHauteurUtile, int aNombreBlocsGraduation,
                                                         int aHauteurLigne)
{
    const double reste = aHauteurUtile - HAUTEUR_BLOC_GRADUATION * aNombreBlocsGraduation;
    if (reste < 0 || aHauteurLigne <= 0)
        return -1;
    // With 399.9999 points left and rows of 20, the tolerance gives 20 rows where plain truncation
    // would give 19.
    return tronque((reste + TOLERANCE_LIGNES) / aHauteurLigne);
}

// A range asked for by the user can only narrow the opening hours, and takes precedence over the
// display of nights. The result may be reversed, for instance a lower bound of 1200 with a closing
// at 1080; creerDecoupagePages then counts zero minutes.
std::pair<int, int> TPlanningHebdomadairePDF::renvoieAxe(int aPlusPetiteHeureDebut, int aPlusGrandeHeureFin,
                                                         bool aInternat, TAffichageNuits aAffichageNuits, int aPlageMin,
                                                         int aPlageMax)
{
    int mini = aPlusPetiteHeureDebut;
    // With an opening at 420, a lower bound of 480 gives 480, but one of 360 leaves 420.
    if (aPlageMin != -1)
        mini = std::max(aPlusPetiteHeureDebut, aPlageMin);
    else if (aInternat && aAffichageNuits == TAffichageNuits::tanMontrerNuits)
        mini = 0;
    int maxi = aPlusGrandeHeureFin;
    // The test differs from the one for the start: any mode except tanMasquerNuits extends the
    // axis to midnight in the evening, whereas only tanMontrerNuits extends it to 0 in the
    // morning.
    if (aPlageMax != -1)
        maxi = std::min(aPlusGrandeHeureFin, aPlageMax);
    else if (aInternat && aAffichageNuits != TAffichageNuits::tanMasquerNuits)
        maxi = 1440;
    return {mini, maxi};
}

// Goes down one point at a time until the text fits between the insets of a bar: a row of 20
// leaves 17 points. The smallest size is returned even if it does not fit, so the loop ends for
// any row height.
int TPlanningHebdomadairePDF::taillePoliceQuiTient(int aDemandee, int aHauteurLigne)
{
    const double place = aHauteurLigne - 2 * RETRAIT_BARRETTE;
    int taille = std::clamp(aDemandee, TAILLE_POLICE_MIN, TAILLE_POLICE_MAX);
    while (taille > TAILLE_POLICE_MIN) {
        const QFontMetricsF m = metriques(taille);
        if (m.ascent() + m.descent() <= place)
            break;
        --taille;
    }
    return taille;
}

double TPlanningHebdomadairePDF::ligneDeBaseCentree(int aTaille, double aHaut, double aHauteurLigne)
{
    const QFontMetricsF m = metriques(aTaille);
    // Half the free height plus the ascent, reduced to one fraction. With a row of 20, an ascent
    // of 9 and a descent of 3, the baseline is 13 below the top and the text covers 4 to 16.
    return aHaut + (aHauteurLigne + m.ascent() - m.descent()) / 2;
}

// 1.5 marks the last row of a day that is followed by another, so days 0, 0, 1 give 1.0, 1.5, 1.0.
// The drawing code compares these values exactly, which works because both are exact in binary.
// The list is made over all rows before it is cut into bands, so a day ending at the foot of a
// page keeps its mark.
QList<double> TPlanningHebdomadairePDF::renvoieEpaisseurs(const QList<zk::TJours> &aJours)
{
    QList<double> epaisseurs;
    epaisseurs.reserve(aJours.size());
    for (qsizetype i = 0; i < aJours.size(); ++i)
        epaisseurs << (i + 1 < aJours.size() && aJours[i] != aJours[i + 1] ? 1.5 : 1.0);
    return epaisseurs;
}

// Splits the axis between pages that differ in room: the first also holds the left-hand day and
// AED columns, the last any repeated on the right, and the middle ones minutes only.
TDecoupageLargeur TPlanningHebdomadairePDF::decoupeEnLargeur(const TEntreeDecoupageLargeur &e)
{
    ZK_TRACE_ROUTINE("TPlanningHebdomadairePDF.creerDecoupageEnLargeur");
    const int T = std::max(0, e.minutesAuTotal);
    const double U = e.largeurUtile;
    const double D = e.largeurJours;
    const double A = e.largeurAED;
    const double p = e.pixelsParMinute > 0 ? e.pixelsParMinute : 1.0;
    const double droite = (e.deuxColonnesJour ? D : 0.0) + (e.deuxColonnesAED ? A : 0.0);
    const auto raboteMinutes = [&](int m) { return rabote(m, e.raboter, e.limiteRabotage); };

    // The small margin keeps a rounding error from sending an exact fit to a second page.
    if (D + A + T * p + droite <= U + 1e-6)
        return {{T}};
    // May be 0 when the label columns fill the page; the first page then carries no minute.
    const int placePremiere = std::max(0, raboteMinutes(tronque((U - D - A) / p)));
    // At least 1, since it divides the remaining minutes below.
    const int parPage = std::max(1, raboteMinutes(tronque(U / p)));
    // Not brought down to a step: the last page ends with the axis, not at a break between two
    // pages.
    const int placeDerniere = std::max(0, tronque((U - droite) / p));
    const int premiere = std::min(T, placePremiere);
    const int reste = T - premiere;
    // Enough full middle pages for the rest to fit beside the right-hand columns.
    const int milieu = reste <= placeDerniere ? 0 : plafonne(double(reste - placeDerniere) / parPage);
    // With 840 minutes and rooms of 300, 360 and 330, 540 remain after the first page, one middle
    // page is needed and the last gets 180. With 640 minutes, 340 remain, one middle page is still
    // needed and this becomes -20, which the test below rejects.
    const int derniere = reste - milieu * parPage;
    // Serves both as the least content worth a last page and as the step for sharing the minutes
    // again.
    const int unPas = std::max(1, e.limiteRabotage);
    TDecoupageLargeur l;
    // With no room beside the right-hand columns (the dialog warns), the last page holds them alone.
    if (derniere >= std::min(placeDerniere, unPas)) {
        ZK_TRACE(QStringLiteral("Tout va rentrer sur la dernière page avec les dernières minutes"));
        l.minutesParColonne.push_back(premiere);
        l.minutesParColonne.insert(l.minutesParColonne.end(), static_cast<std::size_t>(milieu), parPage);
        l.minutesParColonne.push_back(derniere);
        return l;
    }
    // The last page would be nearly empty or negative, so the whole axis is shared again over the
    // same number of pages. The order of the rooms is that of the pages.
    std::vector<int> places{placePremiere};
    places.insert(places.end(), static_cast<std::size_t>(milieu), parPage);
    places.push_back(placeDerniere);
    l.minutesParColonne = partageMinutes(T, places, e.raboter ? unPas : 1);
    return l;
}

namespace {

// aTotal units over places of room aPlaces, as evenly as they allow, the units left over
// to the leftmost pages; every place full when they cannot hold aTotal.
std::vector<int> remplitANiveau(int aTotal, const std::vector<int> &aPlaces)
{
    // Tells whether the places, each filled up to aNiveau at most, hold the total. The sum is a
    // long long so that many large places cannot overflow it.
    const auto tient = [&](int aNiveau) {
        long long somme = 0;
        for (const int place : aPlaces)
            somme += std::min(std::max(0, place), aNiveau);
        return somme >= aTotal;
    };
    // Binary search, possible because a higher level never holds less. For 10 units over rooms of
    // 2, 5 and 9, level 3 holds 8 and level 4 holds 10, so bas ends at 4. If the total does not
    // fit, bas ends at aTotal, above the room of each place.
    int bas = 0;
    int haut = std::max(0, aTotal);
    while (bas < haut) {
        const int milieu = bas + (haut - bas) / 2;
        if (tient(milieu))
            haut = milieu;
        else
            bas = milieu + 1;
    }
    // bas: the lowest level at which the places hold aTotal.
    std::vector<int> parts;
    long long donne = 0;
    for (const int place : aPlaces) {
        // Filling starts one level lower, so that the last units can be handed out one by one. In
        // the example this gives 2, 3, 3.
        parts.push_back(std::min(std::max(0, place), std::max(0, bas - 1)));
        donne += parts.back();
    }
    // One pass is enough, since one more unit in each place with room reaches level bas. The two
    // units left go to the second and third places: 2, 4, 4.
    for (std::size_t i = 0; i < parts.size() && donne < aTotal; ++i)
        if (parts[i] < aPlaces[i]) {
            ++parts[i];
            ++donne;
        }
    return parts;
}

} // namespace

std::vector<int> TPlanningHebdomadairePDF::partageMinutes(int aTotal, const std::vector<int> &aPlaces, int aPas)
{
    if (aPlaces.empty())
        return {};
    const int total = std::max(0, aTotal);
    // The even split in single minutes sets the share of the last page, and is also the answer
    // when no split in steps works.
    const std::vector<int> egal = remplitANiveau(total, aPlaces);
    if (aPlaces.size() == 1)
        return egal;
    const int placeDerniere = std::max(0, aPlaces.back());
    // The last page keeps its even share and the minutes that make no whole step; the
    // pages before it share the rest in whole steps.
    for (const int pas : {std::max(1, aPas), 1}) {
        // For 640 minutes over rooms of 300, 360 and 330 with steps of 15, the even split is 214,
        // 213, 213. The first two pages hold 427, of which 7 make no whole step and go to the last
        // page: 420 before it and 220 on it, which ends as 210, 210, 220.
        int avant = total - egal.back();
        int derniere = egal.back() + avant % pas;
        avant -= avant % pas;
        // The extra minutes may overfill the last page, which then gives one whole step back. With
        // room for 215 in the same example, 220 becomes 205 and the pages before share 435.
        if (derniere > placeDerniere) {
            avant += pas;
            derniere -= pas;
        }
        // A last page with room must keep at least one minute. Otherwise this step is given up and
        // the next one, a single minute, is tried.
        if (derniere < std::min(1, placeDerniere) || avant < 0)
            continue;
        std::vector<int> placesEnPas;
        long long tenus = 0;
        for (std::size_t i = 0; i + 1 < aPlaces.size(); ++i) {
            // Rooms are counted in whole steps, rounded down, so a page brought back to minutes
            // cannot exceed its room.
            placesEnPas.push_back(std::max(0, aPlaces[i]) / pas);
            tenus += placesEnPas.back();
        }
        // Rounding the rooms down may leave too few steps for the minutes; the pass in single
        // minutes loses nothing that way.
        if (avant / pas > tenus)
            continue;
        std::vector<int> parts = remplitANiveau(avant / pas, placesEnPas);
        // A page left empty for want of whole steps: shared in minutes.
        if (pas > 1 && std::find(parts.begin(), parts.end(), 0) != parts.end())
            continue;
        for (int &part : parts)
            part *= pas;
        parts.push_back(derniere);
        return parts;
    }
    // Reached when both passes fail, for instance when the pages together cannot hold the total.
    return egal;
}

// Turns minutes per page into ranges laid end to end, each starting where the previous one
// stopped, so no minute is lost or drawn twice. An axis from 420 to 1060 split 210, 210, 220 gives
// 420 to 630, 630 to 840 and 840 to 1060.
std::vector<std::pair<int, int>> TPlanningHebdomadairePDF::renvoiePlagesColonnes(const TDecoupageLargeur &l,
                                                                                 int aHoraireMin, int aHoraireMax)
{
    std::vector<std::pair<int, int>> plages;
    // A reversed axis becomes an empty range at aHoraireMin.
    const int fin = std::max(aHoraireMin, aHoraireMax);
    int debut = aHoraireMin;
    for (std::size_t colonne = 0; colonne < l.minutesParColonne.size(); ++colonne) {
        // The last column ends the axis, whatever minutes the split gave it.
        const int finPage = colonne + 1 == l.minutesParColonne.size()
                                ? fin
                                : std::min(debut + std::max(0, l.minutesParColonne[colonne]), fin);
        plages.emplace_back(debut, finPage);
        debut = finPage;
    }
    if (plages.empty())
        plages.emplace_back(aHoraireMin, fin);
    return plages;
}

// Cuts M rows of height h into bands for a usable height V. The first band carries the top time
// scale, the middle ones none, and the last the bottom scale when two are asked, so their
// capacities differ.
TDecoupageHauteur TPlanningHebdomadairePDF::decoupeEnHauteur(int M, double V, int h, bool aDeuxGraduations)
{
    TDecoupageHauteur r;
    M = std::max(0, M);
    const int g = aDeuxGraduations ? 2 : 1;
    const int gPrime = aDeuxGraduations ? 1 : 0;
    // At least one row per band, even where none fits, so that the divisions below are valid and
    // each band makes progress.
    const auto lignes = [&](int k) { return std::max(1, renvoieNombreLignesParPage(V, k, h)); };
    // A single band carries all the scales. With no rows it is also the result, as one band of 0.
    if (lignes(g) >= M) {
        r.lignesParBande = {M};
        return r;
    }
    const int c = lignes(1);
    if (M <= c + lignes(gPrime)) {
        // Keeps at least one row for the last band, which has to carry the bottom scale. With room
        // for 18 rows beside two scales and 20 beside one, 20 rows give 19 and 1.
        const int premiere = std::min(c, M - 1);
        r.lignesParBande = {premiere, M - premiere};
        return r;
    }
    const int d = lignes(1);
    const int e = lignes(0);
    const int f = lignes(gPrime);
    const int reste = M - d - f;
    // First try: the end bands are full and the middle ones share the rest. reste is positive
    // here, as two bands were not enough.
    const int m = std::max(1, plafonne(double(reste) / e));
    int milieu = reste / m;
    int derniere = f;
    // A full last band beside thinner middle ones is rebalanced. With capacities of 20, 22 and 20
    // and 50 rows, milieu starts at 10; the second try gives 20 and leaves 10 for the last band.
    // It is taken only if both counts fit.
    if (f > milieu) {
        const int milieu2 = (M - d - milieu) / m;
        const int derniere2 = M - milieu2 * m - d;
        if (milieu2 <= e && derniere2 >= 1 && derniere2 <= f) {
            milieu = milieu2;
            derniere = derniere2;
        }
    }
    r.lignesParBande.push_back(d);
    for (int i = 0; i < m; ++i)
        r.lignesParBande.push_back(milieu);
    r.lignesParBande.push_back(derniere);
    // Rows left over go one each to the middle bands: fewer than m are left, and a
    // middle band under its capacity has room for one more.
    int place = d + milieu * m + derniere;
    // Index 0 is the first band, already full, so the count starts at 1. With the same capacities
    // and 83 rows, 20 + 21 + 21 + 20 leaves one row, and the bands become 20, 22, 21, 20.
    for (int i = 1; i <= m && place < M; ++i) {
        if (r.lignesParBande[static_cast<std::size_t>(i)] < e) {
            ++r.lignesParBande[static_cast<std::size_t>(i)];
            ++place;
        }
    }
    // Never reached with the counts above; kept so that no row is ever dropped.
    while (place < M) {
        const int n = std::min(e, M - place);
        r.lignesParBande.insert(r.lignesParBande.end() - 1, n);
        place += n;
    }
    return r;
}

TPlanningHebdomadairePDF::TPlanningHebdomadairePDF(const TAnneeScolaire &aAnnee,
                                                   const TParametresApplicationExportationPlanning &aParametres,
                                                   const QString &aNomEtablissement, TLargeurTexte aLargeurTexte)
    : FAnnee(aAnnee), FParametres(aParametres), FReglages(TReglagesExportationPlanning::depuis(aParametres))
{
    const TOrganisationSemaine &organisation = FAnnee.organisationHebdomadaire();
    // The steps depend on each other: the rows, the axis, the font size and the column widths must
    // be known before creerDecoupagePages, which reads all of them.
    construitLignes();

    const auto [mini, maxi] = renvoieAxe(
        organisation.renvoiePlusPetiteHeureDebut(), organisation.renvoiePlusGrandeHeureFin(), organisation.internat(),
        FParametres.affichageNuits(), FReglages.plageHoraireMin, FReglages.plageHoraireMax);
    FHoraireMin = mini;
    FHoraireMax = maxi;

    // The columns are as wide as their texts at the size they are drawn.
    FTaillePolice = taillePoliceQuiTient(FReglages.taillePolice, FReglages.hauteurLigne);
    // Without a measuring function, or with a result that is not finite or not positive, a text
    // counts as 0 wide and the columns shrink to their padding.
    const auto mesure = [this, &aLargeurTexte](const QString &t) {
        const double l = aLargeurTexte ? aLargeurTexte(t, FTaillePolice) : 0.0;
        return std::isfinite(l) && l > 0 ? l : 0.0;
    };
    double jours = 0;
    // The full names of all days are measured, even when short names or only some days are shown,
    // so the column width does not depend on that choice.
    for (int j = 0; j < zk::NOMBRE_JOURS; ++j)
        jours = std::max(jours, mesure(zk::TJoursAssistant::renvoieJour(static_cast<zk::TJours>(j), true)));
    FLargeurJours = jours + 10;
    double noms = 0;
    // The whole team is measured, including those without a row, so the width does not vary with
    // the days shown.
    for (const TSurveillant *aed : FAnnee.equipe().elements())
        noms = std::max(noms, mesure(aed->renvoieNomAAfficher(FParametres.afficherDiminutifs())));
    // Room for two squares in a boarding school, one for the night glyph and one for the number of
    // nights. A name of 60 points without boarding gives a column of 80.
    FLargeurAED = noms + (organisation.internat() ? 2.0 * tailleGlyphInternat() : 0.0) + 20;

    creerDecoupagePages(aNomEtablissement);
}

// Fills FJours and FIdentifiants in step: the same index in both is one row. Rows go by day, then
// in the team's order. Without a planning both stay empty, which later leads to the single page
// that carries a message.
void TPlanningHebdomadairePDF::construitLignes()
{
    const TEquipe &equipe = FAnnee.equipe();
    const TOrganisationSemaine &organisation = FAnnee.organisationHebdomadaire();
    const TPlanningHebdomadaire *planning = FAnnee.renvoiePlanningHebdomadaireActif();
    const bool diminutifs = FParametres.afficherDiminutifs();
    const bool tous = FParametres.afficherTousLesAED();
    // Rows follow the team's display order; the team itself is not reordered.
    const zk::TListeIdentifiants ordre = equipe.renvoieListeIdentifiantsTriee(TTriAED{diminutifs}, TSelectionAED::tous);

    std::set<std::pair<int, qint64>> travaille;
    std::array<bool, zk::NOMBRE_JOURS> jourPresent{};
    const TListeJours joursAffiches = FParametres.joursAffiches();
    if (planning == nullptr)
        return;
    // No day chosen means the days on which the planning has bars.
    if (joursAffiches.isEmpty()) {
        for (const TBarrette *b : planning->listeDesBarrettes().elements()) {
            // A bar whose AED is not in the team would otherwise make its day appear without
            // anyone to show.
            if (!b->barretteJour() || equipe.objetParId(b->AEDid()) == nullptr)
                continue;
            const int j = static_cast<int>(b->jour());
            jourPresent[static_cast<std::size_t>(j)] = true;
            travaille.insert({j, b->AEDid()});
        }
    } else {
        for (const zk::TJours jour : joursAffiches) {
            const int j = static_cast<int>(jour);
            // The range test protects jourPresent, which is indexed by the day. Days the school
            // does not work are passed over silently.
            if (j < 0 || j >= zk::NOMBRE_JOURS || !organisation.jourTravaille(jour))
                continue;
            jourPresent[static_cast<std::size_t>(j)] = true;
            for (const qint64 id : ordre)
                if (tous || planning->listeDesBarrettes().aedTravaille(id, jour))
                    travaille.insert({j, id});
        }
    }
    // A day with no working AED has no rows, even with every AED asked.
    for (int j = 0; j < zk::NOMBRE_JOURS; ++j) {
        if (!jourPresent[static_cast<std::size_t>(j)])
            continue;
        bool unAED = false;
        for (const qint64 id : ordre)
            unAED = unAED || travaille.count({j, id}) > 0;
        if (!unAED)
            continue;
        // Walking the sorted identifiers, rather than the set, gives the rows their display order:
        // the set is sorted by identifier.
        for (const qint64 id : ordre) {
            if (tous || travaille.count({j, id}) > 0) {
                FIdentifiants << id;
                FJours << static_cast<zk::TJours>(j);
            }
        }
    }
}

void TPlanningHebdomadairePDF::creerDecoupagePages(const QString &aNomEtablissement)
{
    ZK_TRACE_ROUTINE("TPlanningHebdomadairePDF.creerDecoupagePages");
    const TReglagesExportationPlanning &r = FReglages;
    const double m = marge();
    // The axis may be reversed after the user's bounds are applied, so its length is kept at zero
    // or more.
    const int T = std::max(0, FHoraireMax - FHoraireMin);
    const double p = r.pixelsParMinute;
    const double droite = (r.deuxColonnesJour ? FLargeurJours : 0.0) + (r.deuxColonnesAED ? FLargeurAED : 0.0);
    const int M = static_cast<int>(FIdentifiants.size());

    double largeur = 0;
    double hauteur = 0;
    if (r.toutSurUnePage) {
        // Here the page is sized from its content instead of the content being cut to A4: the
        // labels, the whole axis and the margins.
        largeur = FLargeurJours + FLargeurAED + T * p + droite + 2 * m;
        hauteur = M * r.hauteurLigne + 2 * m + HAUTEUR_BLOC_GRADUATION * (r.deuxGraduations ? 2 : 1);
    } else {
        largeur = zk::renvoieLargeurPageA4(r.paysage);
        hauteur = zk::renvoieHauteurPageA4(r.paysage);
    }
    const double U = largeur - 2 * m;
    const double V = hauteur - 2 * m;
    ZK_TRACE(QStringLiteral("largeurTotaleNecessaire : %1").arg(FLargeurJours + FLargeurAED + T * p + droite));
    TEntreeDecoupageLargeur e;
    e.minutesAuTotal = T;
    e.largeurUtile = U;
    e.largeurJours = FLargeurJours;
    e.largeurAED = FLargeurAED;
    e.pixelsParMinute = p;
    e.deuxColonnesJour = r.deuxColonnesJour;
    e.deuxColonnesAED = r.deuxColonnesAED;
    e.raboter = r.raboter;
    e.limiteRabotage = r.limiteRabotage;
    // Without a row there is nothing to cut: one page, which says so, where a time scale alone
    // would have stood on every page of the axis.
    const TDecoupageLargeur l = r.toutSurUnePage || M == 0 ? TDecoupageLargeur{{T}} : decoupeEnLargeur(e);
    const TDecoupageHauteur hb = decoupeEnHauteur(M, V, r.hauteurLigne, r.deuxGraduations);
    // Columns wider than the page, or leaving a page of the axis without a minute.
    const bool colonneSansMinute =
        T > 0 && l.nombrePages() > 1 &&
        std::find(l.minutesParColonne.begin(), l.minutesParColonne.end(), 0) != l.minutesParColonne.end();
    // Only a flag: the pages are built in any case.
    FColonnesTropLarges = FLargeurJours + FLargeurAED > U + 1e-6 || droite > U + 1e-6 || colonneSansMinute;
    ZK_TRACE(QStringLiteral("FNombrePagesLargeur : %1").arg(l.nombrePages()));

    FNombrePagesLargeur = l.nombrePages();
    FNombrePagesHauteur = static_cast<int>(hb.lignesParBande.size());

    const QList<double> epaisseurs = renvoieEpaisseurs(FJours);
    const TPlanningHebdomadaire *planning = FAnnee.renvoiePlanningHebdomadaireActif();
    const TBarrettesParLigne barrettes = barrettesParLigne(planning);
    const QString titre = planning != nullptr ? planning->intitule() : QString();
    const QString anneeTexte = FAnnee.chaine();
    const auto &prm = FParametres;

    const std::vector<std::pair<int, int>> plages = renvoiePlagesColonnes(l, FHoraireMin, FHoraireMax);
    // An upper bound, as pages with nothing to read are dropped below.
    FPages.reserve(static_cast<std::size_t>(FNombrePagesLargeur * FNombrePagesHauteur));
    int debut = 0;
    const int N = FNombrePagesLargeur;
    // Pages go from left to right within a band, then down to the next band.
    for (int bande = 1; bande <= FNombrePagesHauteur; ++bande) {
        const int lignes = hb.lignesParBande[static_cast<std::size_t>(bande - 1)];
        for (int colonne = 1; colonne <= N; ++colonne) {
            TInformationPagePDF page;
            page.numeroLigne = bande;
            page.numeroColonne = colonne;
            page.tempsMin = plages[static_cast<std::size_t>(colonne - 1)].first;
            page.tempsMax = plages[static_cast<std::size_t>(colonne - 1)].second;
            page.nombreLignes = lignes;
            // With a single page column, colonne is both 1 and N, and that page carries the labels
            // of both sides.
            page.blocJoursGauche = M > 0 && colonne == 1;
            page.blocAEDGauche = M > 0 && colonne == 1;
            page.blocJoursDroite = M > 0 && colonne == N && r.deuxColonnesJour;
            page.blocGraduationHaut = M > 0 && bande == 1;
            page.blocGraduationBas = M > 0 && bande == FNombrePagesHauteur && r.deuxGraduations;
            page.blocAEDDroite = M > 0 && colonne == N && r.deuxColonnesAED;
            // The three lists are cut with the same bounds, so index i stays the same row in each,
            // counted from the top of the page.
            page.listeIdentifiantsAED = FIdentifiants.mid(debut, lignes);
            page.listeJours = FJours.mid(debut, lignes);
            page.listeEpaisseurs = epaisseurs.mid(debut, lignes);
            page.margeGauche = page.margeDroite = page.margeHaut = page.margeBas = m;
            page.largeur = largeur;
            page.hauteur = hauteur;
            page.largeurUtile = U;
            page.hauteurUtile = V;
            page.origineBarretteX =
                m + (page.blocJoursGauche ? FLargeurJours : 0) + (page.blocAEDGauche ? FLargeurAED : 0);
            page.origineBarretteY = m + (page.blocGraduationHaut ? HAUTEUR_BLOC_GRADUATION : 0);
            // A middle page of a band may fall where no bar of its rows does: printed, it would
            // hold the grid alone.
            if (pageALire(page, FAnnee.organisationHebdomadaire(), barrettes))
                FPages.push_back(std::move(page));
            else
                ZK_TRACE(QStringLiteral("Page vide laissée de côté : ligne %1, colonne %2")
                             .arg(QString::number(bande), QString::number(colonne)));
        }
        // Outside the inner loop, because the pages of a band share the same rows.
        debut += lignes;
    }

    // The pages written are numbered in order; their column and band still say where each goes.
    FNombrePagesTotal = static_cast<int>(FPages.size());
    using A = TTypeHeaderFooterExportationPlanningAssistant;
    // A second pass, because the total is known only once blank pages are dropped. With 3 columns,
    // 2 bands and one page dropped, pages are numbered 1 to 5, while numeroColonne and numeroLigne
    // keep their place in the grid.
    for (std::size_t i = 0; i < FPages.size(); ++i) {
        TInformationPagePDF &page = FPages[i];
        page.numeroPage = static_cast<int>(i) + 1;
        ZK_TRACE(QStringLiteral("numeroPage : %1/%2").arg(page.numeroPage).arg(FNombrePagesTotal));
        const auto texte = [&](TTypeHeaderFooterExportationPlanning aType, const QString &aAutre) {
            return A::renvoieValeur(aType, aNomEtablissement, titre, anneeTexte, page.numeroPage, FNombrePagesTotal,
                                    page.numeroColonne, page.numeroLigne, page.tempsMin, page.tempsMax, aAutre);
        };
        page.enteteGauche = texte(prm.enTeteGauche(), prm.enTeteGaucheAutre());
        page.enteteCentre = texte(prm.enTeteCentre(), prm.enTeteCentreAutre());
        page.enteteDroite = texte(prm.enTeteDroite(), prm.enTeteDroiteAutre());
        page.piedDePageGauche = texte(prm.piedDePageGauche(), prm.piedDePageGaucheAutre());
        page.piedDePageCentre = texte(prm.piedDePageCentre(), prm.piedDePageCentreAutre());
        page.piedDePageDroite = texte(prm.piedDePageDroite(), prm.piedDePageDroiteAutre());
    }
}

// The widths match the drawn text only as long as the family named here is also the one
// famillePolice returns.
TLargeurTexte largeurTextePDF()
{
    return [](const QString &aTexte, int aTaille) {
        // The font cache is static, hence shared by every function returned from here, and the
        // lock protects it when several threads measure text.
        static std::mutex verrou;
        static QHash<int, QFont> polices;
        std::lock_guard<std::mutex> garde(verrou);
        auto it = polices.find(aTaille);
        if (it == polices.end())
            it = polices.insert(aTaille, zk::policeCanevas(QStringLiteral("DejaVu Sans"), aTaille));
        // Still under the lock: an insertion by another thread could invalidate the iterator.
        return QFontMetricsF(*it).horizontalAdvance(aTexte);
    };
}

// ---------------------------------------------------------------------------------------
// Drawing the pages.

namespace {

constexpr zk::TColor NOIR = 0x000000;
constexpr zk::TColor BLANC = 0xFFFFFF;
constexpr zk::TColor CADRE_BARRETTE = 0xA9A9A9;

QString famille()
{
    return TPlanningHebdomadairePDF::famillePolice();
}

// Centring and right alignment use this measure even when the constructor was given a different
// one for the columns.
double largeurTexte(const QString &aTexte, int aTaille)
{
    static const TLargeurTexte mesure = largeurTextePDF();
    return mesure(aTexte, aTaille);
}

} // namespace

QString TPlanningHebdomadairePDF::cheminGlypheNuit()
{
    // Looked up once for the life of the program, and an empty result is kept as well; the caller
    // tests for it.
    static const QString chemin = zk::cheminIconeTheme(QStringLiteral("weather-clear-night"));
    return chemin;
}

QString TPlanningHebdomadairePDF::renvoieChaineBarrette(const TBarrette &aBarrette) const
{
    // An unassigned bar is not looked up in the team. An AED or post that cannot be found gives an
    // empty text, and the bar is still labelled with its hours as the display mode decides.
    const TSurveillant *aed = aBarrette.attribuee() ? FAnnee.equipe().objetParId(aBarrette.AEDid()) : nullptr;
    const TPosteVieScolaire *poste = FAnnee.listeDesPostes().objetParId(aBarrette.posteId());
    return TModeAffichageInfosBarrettesAssistant::renvoieChaineModeAED(
        FParametres.modeAffichageInfosBarrettes(), aBarrette.amplitudeFormatee(), aBarrette.dureeFormatee(),
        aed != nullptr ? aed->renvoieNomAAfficher(FParametres.afficherDiminutifs()) : QString(),
        poste != nullptr ? poste->intitule() : QString());
}

// The two messages match the two ways construitLignes picks its days.
QString TPlanningHebdomadairePDF::texteSansLigne() const
{
    return FParametres.joursAffiches().isEmpty() ? QStringLiteral("Aucun AED ne travaille dans ce planning")
                                                 : QStringLiteral("Aucun AED ne travaille les jours choisis");
}

// Draws in layers, so a later step covers an earlier one. Margin marks, header and footer come
// first, then the grid with its bars, and the label columns last.
void TPlanningHebdomadairePDF::dessinePage(QPainter &aPeintre, int aIndice, const TTheme &aTheme) const
{
    if (aIndice < 0 || aIndice >= static_cast<int>(FPages.size()))
        return;
    const TInformationPagePDF &page = FPages[static_cast<std::size_t>(aIndice)];
    const TReglagesExportationPlanning &r = FReglages;
    const TOrganisationSemaine &organisation = FAnnee.organisationHebdomadaire();
    const TPlanningHebdomadaire *planning = FAnnee.renvoiePlanningHebdomadaireActif();
    const double h = r.hauteurLigne;
    const double p = r.pixelsParMinute;
    const double D = FLargeurJours;
    const double A = FLargeurAED;
    const double G = HAUTEUR_BLOC_GRADUATION;
    const double mG = page.margeGauche;
    const double mH = page.margeHaut;
    const double W = page.largeur;
    const double H = page.hauteur;
    // The grid starts after the blocks this page really carries, so a middle page begins at the
    // margin.
    const double x0 = mG + (page.blocJoursGauche ? D : 0) + (page.blocAEDGauche ? A : 0);
    const double y0 = mH + (page.blocGraduationHaut ? G : 0);
    const double GW = page.renvoieLargeurBlocQuadrillage(p);
    const int n = page.nombreLignes;
    const int tMin = page.tempsMin;
    const int tMax = page.tempsMax;
    const int s = std::max(1, r.minutesGraduation);
    const int taille = FTaillePolice;
    // Computed once for a row whose top is 0, then shifted by each row's own top.
    const double baseLigne = ligneDeBaseCentree(taille, 0, h);

    // 1. Margin marks.
    if (FParametres.afficherMarquesMarges()) {
        const zk::TColor c = aTheme.couleurExportationPdfCouleurMarquesMarges();
        const double XR = W - page.margeDroite;
        const double YB = H - page.margeBas;
        // Each mark runs from the edge of the sheet to a corner of the printable area and stops
        // there, outside the planning.
        const QLineF marques[] = {{0, mH, mG, mH}, {0, YB, mG, YB}, {XR, mH, W, mH}, {XR, YB, W, YB},
                                  {mG, 0, mG, mH}, {XR, 0, XR, mH}, {mG, YB, mG, H}, {XR, YB, XR, H}};
        for (const QLineF &l : marques)
            zk::dessineLignePointillee(aPeintre, l.p1(), l.p2(), 1, c);
    }

    // 2. Header and footer: texts made only of blanks are left out; a text longer than the
    // printable width is cut so that it stays on the page.
    const double cm = zk::centimetresEnPoints(1);
    const QFont police8 = zk::policeCanevas(famille(), 8);
    const auto trois = [&](const QString &gauche, const QString &centre, const QString &droite, double y,
                           zk::TColor couleur) {
        const double largeurMax = std::max(0.0, W - 2 * zk::centimetresEnPoints(2));
        const QString g = zk::texteTronque(gauche, police8, largeurMax);
        const QString c = zk::texteTronque(centre, police8, largeurMax);
        const QString d = zk::texteTronque(droite, police8, largeurMax);
        // Blanks are ignored only for this test; the text itself is drawn untrimmed.
        if (!g.trimmed().isEmpty())
            zk::dessineTexte(aPeintre, g, famille(), zk::centimetresEnPoints(2), y, 8, couleur);
        if (!c.trimmed().isEmpty())
            zk::dessineTexte(aPeintre, c, famille(), (W - largeurTexte(c, 8)) / 2, y, 8, couleur);
        if (!d.trimmed().isEmpty())
            zk::dessineTexte(aPeintre, d, famille(), W - zk::centimetresEnPoints(2) - largeurTexte(d, 8), y, 8,
                             couleur);
    };
    trois(page.enteteGauche, page.enteteCentre, page.enteteDroite, cm,
          aTheme.couleurExportationPdfCouleurPoliceEnTete());
    trois(page.piedDePageGauche, page.piedDePageCentre, page.piedDePageDroite, H - cm,
          aTheme.couleurExportationPdfCouleurPolicePiedDePage());

    // A planning without a row: what it lacks, in the middle of the printable area, instead of
    // a page with nothing drawn.
    if (n == 0) {
        zk::dessineTexteCentreTronque(aPeintre, texteSansLigne(), famille(), mG,
                                      ligneDeBaseCentree(taille, mH, page.hauteurUtile), page.largeurUtile, taille,
                                      NOIR);
        // Below this point the page has at least one row.
        return;
    }

    const zk::TColor quadrillage = aTheme.couleurExportationPdfCouleurQuadrillage();
    const zk::TColor epais = aTheme.couleurExportationPdfCouleurTraitsEpais();
    // Zero on a page that holds only label columns: the grid and the time scales are then left
    // out, and the columns are still drawn.
    const int span = tMax - tMin;

    // 3. The grid: closed hours, lines, bars, day separators.
    if (span > 0) {
        // The closed hours are filled first, so that the lines and bars stay visible above them.
        for (int i = 0; i < n; ++i)
            for (const TCelluleFermee &c : cellulesFermees(organisation, page.listeJours[i], tMin, tMax))
                zk::dessineRectangleEncadre(
                    aPeintre, c.nuit ? aTheme.couleurCelluleInternat() : aTheme.couleurCelluleEtablissementFerme(),
                    quadrillage, x0 + (c.debut - tMin) * p, y0 + i * h, (c.fin - c.debut) * p, h, 1);
        // One line more than there are rows, to close the bottom of the last one.
        for (int i = 0; i <= n; ++i)
            zk::dessineLigne(aPeintre, {x0, y0 + i * h}, {x0 + GW, y0 + i * h}, 0.5, quadrillage);
        // The first multiple of s at or after tMin: with tMin at 485 and s at 15, it is 495.
        // Counting from midnight keeps the lines on the same hours from page to page.
        for (int t = (tMin + s - 1) / s * s; t < tMax; t += s)
            zk::dessineLigne(aPeintre, {x0 + (t - tMin) * p, y0}, {x0 + (t - tMin) * p, y0 + n * h}, 0.5, quadrillage);
        // The right edge is drawn apart because the loop stops before tMax, which need not be a
        // multiple of s.
        zk::dessineLigne(aPeintre, {x0 + GW, y0}, {x0 + GW, y0 + n * h}, 0.5, quadrillage);

        // Bars: every piece is collected, then drawn.
        struct Piece
        {
            double x, y;
            int debut, fin;
            QString texte;
            zk::TColor fond;
        };
        std::vector<Piece> pieces;
        if (planning != nullptr) {
            for (const TBarrette *b : planning->listeDesBarrettes().elements()) {
                const auto morceau = morceauSurPage(*b, tMin, tMax);
                if (!morceau)
                    continue;
                int ligne = -1;
                // Looks for the bar's row among those of this page.
                for (int i = 0; i < n && ligne < 0; ++i)
                    if (page.listeJours[i] == b->jour() && page.listeIdentifiantsAED[i] == b->AEDid())
                        ligne = i;
                // The row is in another band, or the bar has none, so there is nothing to draw
                // here.
                if (ligne < 0)
                    continue;
                const auto [debut, fin] = *morceau;
                // With tMin at 480 and 2 points per minute, a piece from 510 to 600 starts 60
                // points after x0 and is 180 wide.
                pieces.push_back({x0 + (debut - tMin) * p, y0 + ligne * h, debut, fin, renvoieChaineBarrette(*b),
                                  TModeColorationBarrettesAssistant::renvoieCouleurBarrette(
                                      FParametres.modeColorationBarrettes(), *b, FAnnee, aTheme, TVueBarrettes::aed)});
            }
        }
        for (const Piece &piece : pieces) {
            // The inset leaves 3 points between two bars that touch in time; the text is centred
            // in the full width.
            const double w = (piece.fin - piece.debut) * p;
            zk::dessineRectangleEncadre(aPeintre, piece.fond, CADRE_BARRETTE, piece.x + RETRAIT_BARRETTE,
                                        piece.y + RETRAIT_BARRETTE, w - 2 * RETRAIT_BARRETTE, h - 2 * RETRAIT_BARRETTE,
                                        1);
            zk::dessineTexteCentreTronque(aPeintre, piece.texte, famille(), piece.x, piece.y + baseLigne, w, taille,
                                          renvoieCouleurFonteContrastee(piece.fond));
        }
        // Drawn after the bars so that the separator between two days is not covered.
        for (int i = 0; i < n; ++i)
            if (page.listeEpaisseurs[i] == 1.5)
                zk::dessineLigne(aPeintre, {x0, y0 + (i + 1) * h}, {x0 + GW, y0 + (i + 1) * h}, 1.5, epais);
    }

    // 4. Day columns.
    const auto colonneJours = [&](double x) {
        // Neighbouring rows of the same day share one cell: days 0, 0, 0, 2, 2 give a cell of
        // three rows and one of two. i moves on by the length of the run.
        for (int i = 0; i < n;) {
            int k = 1;
            while (i + k < n && page.listeJours[i + k] == page.listeJours[i])
                ++k;
            const double y = y0 + i * h;
            zk::dessineRectangle(aPeintre, NOIR, x, y, D, k * h, 1);
            const zk::TJours j = page.listeJours[i];
            const QString libelle = FParametres.afficherJoursCourts() ? zk::TJoursAssistant::renvoieJourCourt(j)
                                                                      : zk::TJoursAssistant::renvoieJour(j, true);
            zk::dessineTexteCentreTronque(aPeintre, libelle, famille(), x, ligneDeBaseCentree(taille, y, k * h), D,
                                          taille, NOIR);
            // No thick line under the last run of the page, as no other day follows it here.
            if (i + k < n)
                zk::dessineLigne(aPeintre, {x, y + k * h}, {x + D, y + k * h}, 1.5, epais);
            i += k;
        }
    };
    if (page.blocJoursGauche)
        colonneJours(mG);
    // On the right the order is mirrored: the AED column touches the grid and the day column lies
    // outside it.
    if (page.blocJoursDroite)
        colonneJours(mG + GW + (page.blocJoursGauche ? D : 0) + (page.blocAEDGauche ? A : 0) +
                     (page.blocAEDDroite ? A : 0));

    // 5. Time scales.
    const auto echelle = [&](double y, bool haut) {
        if (span <= 0)
            return;
        // Ticks are 10 points long and touch the grid: at the bottom of the block for the top
        // scale, at its top for the lower one. yT is their far end, from which the texts are
        // placed.
        const double yT = haut ? y + G - 10 : y + 10;
        const zk::TColor trait = aTheme.couleurExportationPdfCouleurGraduation();
        const zk::TColor heures = aTheme.couleurExportationPdfCouleurPoliceGraduation();
        // force prints the hour even when t is not a whole hour, so a reader can place a page from
        // its first and last ticks.
        const auto graduation = [&](int t, double x, bool force) {
            if (haut)
                zk::dessineLigne(aPeintre, {x, y + G - 10}, {x, y + G}, 1, trait);
            else
                zk::dessineLigne(aPeintre, {x, y + 10}, {x, y}, 1, trait);
            const QString minutes = QStringLiteral("%1").arg(t % 60, 2, 10, QLatin1Char('0'));
            zk::dessineTexte(aPeintre, minutes, famille(), x - largeurTexte(minutes, 8) / 2, haut ? yT - 3 : yT + 13, 8,
                             trait);
            // At 495 the tick shows 15, and 8h only when forced; at 480 it shows 00 and 8h.
            if (force || t % 60 == 0) {
                const QString heure = QStringLiteral("%1h").arg(t / 60);
                zk::dessineTexte(aPeintre, heure, famille(), x - largeurTexte(heure, 10) / 2, haut ? yT - 16 : yT + 29,
                                 10, heures);
            }
        };
        bool premiere = true;
        // A page may start between two graduations. With tMin at 485 and s at 15, an extra tick
        // reads 05 and 8h, then 495 follows without its hour because premiere is already false.
        if (tMin % s != 0) {
            graduation(tMin, x0, true);
            premiere = false;
        }
        // The last minute gets its own forced tick below.
        for (int t = (tMin + s - 1) / s * s; t < tMax; t += s) {
            graduation(t, x0 + (t - tMin) * p, premiere);
            premiere = false;
        }
        graduation(tMax, x0 + GW, true);
    };
    if (page.blocGraduationHaut)
        echelle(mH, true);
    // The lower scale sits just under the last row of the page, not at the foot of the sheet.
    if (page.blocGraduationBas)
        echelle(mH + n * h + (page.blocGraduationHaut ? G : 0), false);

    // 6. AED columns, with the boarding glyphs.
    // Parsed once for the page.
    std::unique_ptr<QSvgRenderer> svgNuit;
    // The image is loaded at the first night found, so a page without nights does not read it. The
    // result is null when there is no path or the image is not valid, and the glyph is then left
    // out.
    const auto glyphe = [&]() -> QSvgRenderer * {
        if (!svgNuit && !cheminGlypheNuit().isEmpty())
            svgNuit = std::make_unique<QSvgRenderer>(cheminGlypheNuit());
        return svgNuit && svgNuit->isValid() ? svgNuit.get() : nullptr;
    };
    const auto colonneAED = [&](double x, bool gauche) {
        const int g = tailleGlyphInternat();
        for (int i = 0; i < n; ++i) {
            const qint64 id = page.listeIdentifiantsAED[i];
            const TSurveillant *aed = FAnnee.equipe().objetParId(id);
            const double y = y0 + i * h;
            // A row whose AED cannot be found keeps its cell, white and without a name.
            const zk::TColor fond = FParametres.colorerFondCelluleAED() && aed != nullptr ? aed->couleur() : BLANC;
            zk::dessineRectangleEncadre(aPeintre, fond, NOIR, x, y, A, h, 1);
            if (aed != nullptr)
                zk::dessineTexteCentreTronque(aPeintre, aed->renvoieNomAAfficher(FParametres.afficherDiminutifs()),
                                              famille(), x, y + baseLigne, A, taille,
                                              renvoieCouleurFonteContrastee(fond));
            if (!organisation.internat() || planning == nullptr ||
                !planning->estPositionneSurNuit(page.listeJours[i], id))
                continue;
            const double haut = y + (h - g) / 2;
            // The two columns mirror each other: the glyph is on the outer side and the number of
            // nights on the side of the grid.
            const double xGlyphe = gauche ? x + 2 : x + A - g - 2;
            const double xNombre = gauche ? x + A - g - 2 : x + 2;
            if (FParametres.afficherGlyphNuit())
                if (QSvgRenderer *rendu = glyphe())
                    rendu->render(&aPeintre, QRectF(xGlyphe, haut, g, g));
            if (FParametres.afficherNombreNuits()) {
                // The count is asked for the AED without a day, so each of their night rows shows
                // the same figure.
                const QString nombre = QString::number(planning->renvoieNombreNuits(id));
                zk::dessineRectangleEncadre(aPeintre, BLANC, NOIR, xNombre, haut, g, g, 1);
                const int tailleNombre = std::max(4, g - 6);
                zk::dessineTexte(aPeintre, nombre, famille(), xNombre + (g - largeurTexte(nombre, tailleNombre)) / 2,
                                 zk::renvoieOrdonneeTexteCentre(tailleNombre, haut, g) + 1, tailleNombre, NOIR);
            }
        }
        // After all the cells, since the frame of the next row would otherwise cover the line.
        for (int i = 0; i < n; ++i)
            if (page.listeEpaisseurs[i] != 1.0)
                zk::dessineLigne(aPeintre, {x, y0 + (i + 1) * h}, {x + A, y0 + (i + 1) * h}, 1.5, epais);
    };
    if (page.blocAEDGauche)
        colonneAED(mG + (page.blocJoursGauche ? D : 0), true);
    if (page.blocAEDDroite)
        colonneAED(mG + GW + (page.blocJoursGauche ? D : 0) + (page.blocAEDGauche ? A : 0), false);
}

void TPlanningHebdomadairePDF::creerFichierPDF(const QString &aNomFichier, const TTheme &aTheme,
                                               zk::TPlacement aPlacement) const
{
    ZK_TRACE_ROUTINE("TPlanningHebdomadairePDF.creerFichierPDF");
    const TPlanningHebdomadaire *planning = FAnnee.renvoiePlanningHebdomadaireActif();
    zk::TProprietesPdf proprietes;
    proprietes.titre = planning != nullptr ? planning->intitule() : QString();
    proprietes.auteur = QString::fromUtf8(zk::buildinfo::nomProgramme);
    proprietes.sujet = QStringLiteral("Exportation au format PDF");
    // One size per page, in the order of FPages: the index given to the drawing function is the
    // index in this list.
    std::vector<QSizeF> tailles;
    for (const TInformationPagePDF &page : FPages)
        tailles.emplace_back(page.largeur, page.hauteur);
    zk::ecritPdfPages(
        aNomFichier, proprietes, tailles,
        [this, &aTheme](QPainter &peintre, int i) { dessinePage(peintre, i, aTheme); }, aPlacement);
}

} // namespace thrx
