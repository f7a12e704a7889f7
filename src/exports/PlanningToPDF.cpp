#include "src/exports/PlanningToPDF.h"

#include "src/classes/TGraduationsPossiblesAssistant.h"
#include "src/classes/TTypeHeaderFooterExportationPlanningAssistant.h"
#include "src/classes/readWrite/AnneeScolaire.h"
#include "src/classes/readWrite/Barrette.h"
#include "src/classes/readWrite/Equipe.h"
#include "src/classes/readWrite/OrganisationSemaine.h"
#include "src/classes/readWrite/PlanningHebdomadaire.h"
#include "src/classes/readWrite/Surveillant.h"
#include "src/classes/readWrite/listes/ListeBarrettesPlanningHebdomadaire.h"

#include "zk/src/classes/TJoursAssistant.h"
#include "zk/src/classes/TMonitoring.h"
#include "zk/src/gui/RoutinesCanevas.h"
#include "zk/src/gui/RoutinesPDF.h"

#include <QFontMetricsF>
#include <QHash>

#include <algorithm>
#include <array>
#include <cmath>
#include <mutex>
#include <set>

namespace thrx {

namespace {

// Rows are counted with this much room, so that a page sized for n rows holds n rows
// whatever the rounding of its height.
constexpr double TOLERANCE_LIGNES = 1e-3;

int tronque(double v)
{
    if (!std::isfinite(v))
        return 0;
    return static_cast<int>(std::clamp(std::trunc(v), -1e9, 1e9));
}

int plafonne(double v)
{
    if (!std::isfinite(v))
        return 1;
    return static_cast<int>(std::clamp(std::ceil(v), -1e9, 1e9));
}

// A count of minutes brought down to a multiple of aLimite; a count below the limit stays.
int rabote(int aMinutes, bool aRaboter, int aLimite)
{
    if (!aRaboter || aLimite < 1 || aMinutes < aLimite)
        return aMinutes;
    return aMinutes - aMinutes % aLimite;
}

int bornePlage(int v)
{
    return v >= 0 && v <= 1440 ? v : -1;
}

} // namespace

TReglagesExportationPlanning
TReglagesExportationPlanning::depuis(const TParametresApplicationExportationPlanning &aParametres)
{
    TReglagesExportationPlanning r;
    r.paysage = aParametres.paysage();
    r.toutSurUnePage = aParametres.toutSurUnePage();
    r.hauteurLigne = std::clamp(aParametres.hauteurLigne(), 10, 30);
    const double p = aParametres.pixelsParMinute();
    r.pixelsParMinute = std::isfinite(p) ? std::clamp(p, 1.0, 100.0) : 4.0;
    r.deuxGraduations = aParametres.afficherDeuxGraduations();
    r.deuxColonnesAED = aParametres.afficherDeuxColonnesAED();
    r.deuxColonnesJour = aParametres.afficherDeuxColonnesJour();
    r.raboter = aParametres.raboterBorneGraduation() && !r.toutSurUnePage;
    r.minutesGraduation =
        std::max(1, TGraduationsPossiblesAssistant::renvoieMinutes(aParametres.minutesParGraduation()));
    // A stored limit of 0 or below -1 reads as "one step".
    const int limite = aParametres.limiteRabotageStockee();
    r.limiteRabotage = limite >= 1 ? limite : r.minutesGraduation;
    r.plageHoraireMin = bornePlage(aParametres.plageHoraireMin());
    r.plageHoraireMax = bornePlage(aParametres.plageHoraireMax());
    return r;
}

double TPlanningHebdomadairePDF::marge()
{
    return zk::centimetresEnPoints(2.0);
}

int TPlanningHebdomadairePDF::renvoieNombreLignesParPage(double aHauteurUtile, int aNombreBlocsGraduation,
                                                         int aHauteurLigne)
{
    const double reste = aHauteurUtile - HAUTEUR_BLOC_GRADUATION * aNombreBlocsGraduation;
    if (reste < 0 || aHauteurLigne <= 0)
        return -1;
    return tronque((reste + TOLERANCE_LIGNES) / aHauteurLigne);
}

std::pair<int, int> TPlanningHebdomadairePDF::renvoieAxe(int aPlusPetiteHeureDebut, int aPlusGrandeHeureFin,
                                                         bool aInternat, TAffichageNuits aAffichageNuits, int aPlageMin,
                                                         int aPlageMax)
{
    int mini = aPlusPetiteHeureDebut;
    if (aPlageMin != -1)
        mini = std::max(aPlusPetiteHeureDebut, aPlageMin);
    else if (aInternat && aAffichageNuits == TAffichageNuits::tanMontrerNuits)
        mini = 0;
    int maxi = aPlusGrandeHeureFin;
    if (aPlageMax != -1)
        maxi = std::min(aPlusGrandeHeureFin, aPlageMax);
    else if (aInternat && aAffichageNuits != TAffichageNuits::tanMasquerNuits)
        maxi = 1440;
    return {mini, maxi};
}

QList<double> TPlanningHebdomadairePDF::renvoieEpaisseurs(const QList<zk::TJours> &aJours)
{
    QList<double> epaisseurs;
    epaisseurs.reserve(aJours.size());
    for (qsizetype i = 0; i < aJours.size(); ++i)
        epaisseurs << (i + 1 < aJours.size() && aJours[i] != aJours[i + 1] ? 1.5 : 1.0);
    return epaisseurs;
}

TDecoupageLargeur TPlanningHebdomadairePDF::decoupeEnLargeur(const TEntreeDecoupageLargeur &e)
{
    const int T = std::max(0, e.minutesAuTotal);
    const double U = e.largeurUtile;
    const double D = e.largeurJours;
    const double A = e.largeurAED;
    const double p = e.pixelsParMinute > 0 ? e.pixelsParMinute : 1.0;
    const double droite = (e.deuxColonnesJour ? D : 0.0) + (e.deuxColonnesAED ? A : 0.0);
    const auto largeurNecessaire = [&] { return D + A + T * p + droite; };
    const auto raboteMinutes = [&](int m) { return rabote(m, e.raboter, e.limiteRabotage); };

    TDecoupageLargeur r;
    double W = largeurNecessaire();
    // Each pass may only widen W; a handful of passes always settles.
    for (int passe = 0; passe < 8; ++passe) {
        int N = std::max(1, plafonne(W / std::max(U, 1.0) - 1e-9));
        double utilisee = 0;
        if (N == 1) {
            r = {1, T, T, T};
            utilisee = D + A + T * p;
        } else {
            // The first page keeps at least 0 minutes, the others at least 1.
            const int premiere = std::max(0, raboteMinutes(tronque((U - D - A) / p)));
            const int parPage = std::max(1, raboteMinutes(tronque(U / p)));
            if (N == 2) {
                int derniere = 0;
                int milieu = premiere;
                int pages = 2;
                if (T >= premiere) {
                    const int capacite = std::max(1, raboteMinutes(tronque((U - droite) / p)));
                    derniere = T - premiere;
                    if (derniere > capacite) {
                        // Planing left minutes over: middle pages of the first page's
                        // minutes, or of a whole page when the first page has none.
                        milieu = premiere > 0 ? premiere : parPage;
                        const int extra = plafonne(double(derniere - capacite) / milieu);
                        pages += extra;
                        derniere -= extra * milieu;
                        if (derniere <= 0) {
                            derniere += milieu;
                            --pages;
                        }
                    }
                } else {
                    derniere = 0;
                }
                r = {pages, std::min(premiere, T), milieu, derniere};
                utilisee =
                    D + A + r.minutesPremierePage * p + r.minutesParPage * p * (pages - 2) + derniere * p + droite;
            } else {
                const int pleines = std::max(0, T - premiere) / parPage;
                int derniere = T - parPage * pleines - premiere;
                if (derniere > 0) {
                    N = pleines + 2;
                } else if (pleines == 0) {
                    // Everything fits the first page.
                    N = 1;
                    derniere = T;
                } else {
                    derniere = parPage;
                    N = pleines + 1;
                    if (droite > 0 && U < derniere * p + droite)
                        N = pleines + 2; // a last page with the right-hand columns only
                }
                if (N == 1)
                    r = {1, T, T, T};
                else
                    r = {N, std::min(premiere, T), parPage, derniere};
                utilisee = D + A + r.minutesPremierePage * p + parPage * p * std::max(0, N - 2) +
                           (N >= 2 ? derniere * p : 0.0) + droite;
            }
        }
        if (W + 1e-6 >= utilisee)
            break;
        W = utilisee;
    }
    return r;
}

std::vector<std::pair<int, int>> TPlanningHebdomadairePDF::renvoiePlagesColonnes(const TDecoupageLargeur &l,
                                                                                 int aHoraireMin, int aHoraireMax)
{
    std::vector<std::pair<int, int>> plages;
    const int N = std::max(1, l.nombrePages);
    const int fin = std::max(aHoraireMin, aHoraireMax);
    int debut = aHoraireMin;
    for (int colonne = 1; colonne <= N; ++colonne) {
        int minutes = fin - aHoraireMin;
        if (N >= 2)
            minutes = colonne == 1 ? l.minutesPremierePage : colonne == N ? l.minutesDernierePage : l.minutesParPage;
        const int finPage = std::min(debut + std::max(0, minutes), fin);
        plages.emplace_back(debut, finPage);
        debut = finPage;
    }
    return plages;
}

TDecoupageHauteur TPlanningHebdomadairePDF::decoupeEnHauteur(int M, double V, int h, bool aDeuxGraduations)
{
    TDecoupageHauteur r;
    M = std::max(0, M);
    const int g = aDeuxGraduations ? 2 : 1;
    const int gPrime = aDeuxGraduations ? 1 : 0;
    const auto lignes = [&](int k) { return std::max(1, renvoieNombreLignesParPage(V, k, h)); };
    if (lignes(g) >= M) {
        r.lignesParBande = {M};
        return r;
    }
    const int c = lignes(1);
    if (M <= c + lignes(gPrime)) {
        const int premiere = std::min(c, M - 1);
        r.lignesParBande = {premiere, M - premiere};
        return r;
    }
    const int d = lignes(1);
    const int e = lignes(0);
    const int f = lignes(gPrime);
    const int reste = M - d - f;
    const int m = std::max(1, plafonne(double(reste) / e));
    int milieu = reste / m;
    int derniere = f;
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
    construitLignes();

    const auto [mini, maxi] = renvoieAxe(
        organisation.renvoiePlusPetiteHeureDebut(), organisation.renvoiePlusGrandeHeureFin(), organisation.internat(),
        FParametres.affichageNuits(), FReglages.plageHoraireMin, FReglages.plageHoraireMax);
    FHoraireMin = mini;
    FHoraireMax = maxi;

    const auto mesure = [&aLargeurTexte](const QString &t) {
        const double l = aLargeurTexte ? aLargeurTexte(t, 14) : 0.0;
        return std::isfinite(l) && l > 0 ? l : 0.0;
    };
    double jours = 0;
    for (int j = 0; j < zk::NOMBRE_JOURS; ++j)
        jours = std::max(jours, mesure(zk::TJoursAssistant::renvoieJour(static_cast<zk::TJours>(j), true)));
    FLargeurJours = jours + 10;
    double noms = 0;
    for (const TSurveillant *aed : FAnnee.equipe().elements())
        noms = std::max(noms, mesure(aed->renvoieNomAAfficher(FParametres.afficherDiminutifs())));
    FLargeurAED = noms + (organisation.internat() ? 2.0 * tailleGlyphInternat() : 0.0) + 20;

    creerDecoupagePages(aNomEtablissement);
}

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
    if (joursAffiches.isEmpty()) {
        for (const TBarrette *b : planning->listeDesBarrettes().elements()) {
            if (!b->barretteJour() || equipe.objetParId(b->AEDid()) == nullptr)
                continue;
            const int j = static_cast<int>(b->jour());
            jourPresent[static_cast<std::size_t>(j)] = true;
            travaille.insert({j, b->AEDid()});
        }
    } else {
        for (const zk::TJours jour : joursAffiches) {
            const int j = static_cast<int>(jour);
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
    const int T = std::max(0, FHoraireMax - FHoraireMin);
    const double p = r.pixelsParMinute;
    const double droite = (r.deuxColonnesJour ? FLargeurJours : 0.0) + (r.deuxColonnesAED ? FLargeurAED : 0.0);
    const int M = static_cast<int>(FIdentifiants.size());

    double largeur = 0;
    double hauteur = 0;
    if (r.toutSurUnePage) {
        largeur = FLargeurJours + FLargeurAED + T * p + droite + 2 * m;
        hauteur = M * r.hauteurLigne + 2 * m + HAUTEUR_BLOC_GRADUATION * (r.deuxGraduations ? 2 : 1);
    } else {
        largeur = zk::renvoieLargeurPageA4(r.paysage);
        hauteur = zk::renvoieHauteurPageA4(r.paysage);
    }
    const double U = largeur - 2 * m;
    const double V = hauteur - 2 * m;
    FColonnesTropLarges = FLargeurJours + FLargeurAED > U + 1e-6 || droite > U + 1e-6;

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
    const TDecoupageLargeur l = r.toutSurUnePage ? TDecoupageLargeur{1, T, T, T} : decoupeEnLargeur(e);
    const TDecoupageHauteur hb = decoupeEnHauteur(M, V, r.hauteurLigne, r.deuxGraduations);
    ZK_TRACE(QStringLiteral("FNombrePagesLargeur : %1").arg(l.nombrePages));

    FNombrePagesLargeur = l.nombrePages;
    FNombrePagesHauteur = static_cast<int>(hb.lignesParBande.size());
    FNombrePagesTotal = FNombrePagesLargeur * FNombrePagesHauteur;

    const QList<double> epaisseurs = renvoieEpaisseurs(FJours);
    const TPlanningHebdomadaire *planning = FAnnee.renvoiePlanningHebdomadaireActif();
    const QString titre = planning != nullptr ? planning->intitule() : QString();
    const QString anneeTexte = FAnnee.chaine();
    const auto &prm = FParametres;

    const std::vector<std::pair<int, int>> plages = renvoiePlagesColonnes(l, FHoraireMin, FHoraireMax);
    FPages.reserve(static_cast<std::size_t>(FNombrePagesTotal));
    int debut = 0;
    const int N = FNombrePagesLargeur;
    for (int bande = 1; bande <= FNombrePagesHauteur; ++bande) {
        const int lignes = hb.lignesParBande[static_cast<std::size_t>(bande - 1)];
        bool aedDroitePlace = false;
        for (int colonne = 1; colonne <= N; ++colonne) {
            TInformationPagePDF page;
            page.numeroPage = (bande - 1) * N + colonne;
            page.numeroLigne = bande;
            page.numeroColonne = colonne;
            page.tempsMin = plages[static_cast<std::size_t>(colonne - 1)].first;
            page.tempsMax = plages[static_cast<std::size_t>(colonne - 1)].second;
            page.nombreLignes = lignes;
            page.blocJoursGauche = colonne == 1;
            page.blocAEDGauche = colonne == 1;
            page.blocJoursDroite = colonne == N && r.deuxColonnesJour;
            page.blocGraduationHaut = bande == 1;
            page.blocGraduationBas = bande == FNombrePagesHauteur && r.deuxGraduations;
            if (r.deuxColonnesAED && !aedDroitePlace) {
                if (N <= 2) {
                    page.blocAEDDroite = colonne == N;
                } else if (colonne == N - 1 && r.deuxColonnesJour &&
                           U - (page.tempsMax - page.tempsMin) * p >= FLargeurAED) {
                    page.blocAEDDroite = true;
                } else if (colonne == N) {
                    // On the last page when no earlier one had room.
                    page.blocAEDDroite = true;
                }
                aedDroitePlace = page.blocAEDDroite;
            }
            page.listeIdentifiantsAED = FIdentifiants.mid(debut, lignes);
            page.listeJours = FJours.mid(debut, lignes);
            page.listeEpaisseurs = epaisseurs.mid(debut, lignes);

            using A = TTypeHeaderFooterExportationPlanningAssistant;
            const auto texte = [&](TTypeHeaderFooterExportationPlanning aType, const QString &aAutre) {
                return A::renvoieValeur(aType, aNomEtablissement, titre, anneeTexte, page.numeroPage, FNombrePagesTotal,
                                        colonne, bande, page.tempsMin, page.tempsMax, aAutre);
            };
            page.enteteGauche = texte(prm.enTeteGauche(), prm.enTeteGaucheAutre());
            page.enteteCentre = texte(prm.enTeteCentre(), prm.enTeteCentreAutre());
            page.enteteDroite = texte(prm.enTeteDroite(), prm.enTeteDroiteAutre());
            page.piedDePageGauche = texte(prm.piedDePageGauche(), prm.piedDePageGaucheAutre());
            page.piedDePageCentre = texte(prm.piedDePageCentre(), prm.piedDePageCentreAutre());
            page.piedDePageDroite = texte(prm.piedDePageDroite(), prm.piedDePageDroiteAutre());

            page.margeGauche = page.margeDroite = page.margeHaut = page.margeBas = m;
            page.largeur = largeur;
            page.hauteur = hauteur;
            page.largeurUtile = U;
            page.hauteurUtile = V;
            page.origineBarretteX =
                m + (page.blocJoursGauche ? FLargeurJours : 0) + (page.blocAEDGauche ? FLargeurAED : 0);
            page.origineBarretteY = m + (page.blocGraduationHaut ? HAUTEUR_BLOC_GRADUATION : 0);
            FPages.push_back(std::move(page));
        }
        debut += lignes;
    }
}

TLargeurTexte largeurTextePDF()
{
    return [](const QString &aTexte, int aTaille) {
        static std::mutex verrou;
        static QHash<int, QFont> polices;
        std::lock_guard<std::mutex> garde(verrou);
        auto it = polices.find(aTaille);
        if (it == polices.end())
            it = polices.insert(aTaille, zk::policeCanevas(QStringLiteral("DejaVu Sans"), aTaille));
        return QFontMetricsF(*it).horizontalAdvance(aTexte);
    };
}

} // namespace thrx
