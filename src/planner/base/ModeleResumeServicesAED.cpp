/*
 * Table model of the service summary, with one row per AED and columns that depend on whether it
 * serves a weekly planning or the working week. The sources are set first, then the columns are
 * built, then the rows are filled, because each row stores one ready text per column. Filling a
 * row computes its figures in minutes, and the texts and the progress bar values are both derived
 * from those figures. In the working week, the minutes of every week are cached per AED, so
 * changing the current week sums them again without recomputing them. A change to one AED or one
 * bar drops only the cached entries concerned and refreshes their rows.
 */
#include "src/planner/base/ModeleResumeServicesAED.h"

#include "src/classes/TTheme.h"
#include "src/classes/calculs/CalculateurAssistant.h"
#include "src/classes/calculs/RoutinesZX81Planning.h"
#include "src/classes/calculs/RoutinesZX81Semainier.h"
#include "src/classes/modele/RoutinesCouleurs.h"
#include "src/classes/modele/RoutinesTexte.h"
#include "src/classes/parametres/ParametresApplication.h"
#include "src/classes/readWrite/AnneeScolaire.h"
#include "src/classes/readWrite/PlanningHebdomadaire.h"
#include "src/classes/readWrite/Semainier.h"
#include "src/classes/readWrite/listes/ListeBarrettes.h"
#include "src/interface/IconesTheme.h"
#include "src/widgets/InfobulleTexte.h"

#include "zk/src/Routines.h"
#include "zk/src/classes/TMonitoring.h"
#include "zk/src/gui/Couleurs.h"

#include <algorithm>

namespace thrx {

namespace {

using TP = TTypeColonneResumeServicesPlanning;
using TS = TTypeColonneResumeServicesSemainier;
using TA = TProgressBarMaisonTypeAffichage;
using TD = TProgressBarMaisonTypeAffichageDepasse;

// Both width tables are indexed by the column's kind, not by its position, so a column that is
// moved keeps its width. A new kind needs an entry at its own rank.
constexpr int LARGEURS_PLANNING[] = {150, 170, 170, 170, 45, 65, 45};
constexpr int LARGEURS_SEMAINIER[] = {150, 190, 180, 200, 180, 180, 180, 65};
constexpr int JOURS_PAR_SEMAINE = 7;

// The positions of the computed kinds 1..n, or the kinds' order when they are not a
// permutation of 1..n.
template <typename Page, typename T>
std::vector<int> positionsCalculees(const Page &aPage, int aNombre)
{
    // Entry 0 is unused, so that a kind is its own index; kind 0, the name, is not placed by this
    // function.
    std::vector<int> positions(static_cast<std::size_t>(aNombre) + 1, 0);
    std::vector<bool> vu(static_cast<std::size_t>(aNombre) + 1, false);
    bool permutation = true;
    for (int k = 1; k <= aNombre; ++k) {
        const int p = aPage.renvoieIndice(static_cast<T>(k));
        // A position outside 1..n, or one already taken, rejects the whole stored order. Stored
        // positions 2, 2, 3 fail at the second kind, and the result is 1, 2, 3. Without this test
        // two kinds would land in the same column and leave another one blank.
        if (p < 1 || p > aNombre || vu[static_cast<std::size_t>(p)]) {
            permutation = false;
            break;
        }
        vu[static_cast<std::size_t>(p)] = true;
        positions[static_cast<std::size_t>(k)] = p;
    }
    // The loop may have stopped after placing some kinds, so every entry is written again.
    if (!permutation)
        for (int k = 1; k <= aNombre; ++k)
            positions[static_cast<std::size_t>(k)] = k;
    return positions;
}

// A long title on two lines, cut at the space nearest its middle: the columns are narrow.
QString titreSurDeuxLignes(const QString &aTitre)
{
    constexpr int LONGUEUR_UNE_LIGNE = 20;
    if (aTitre.size() <= LONGUEUR_UNE_LIGNE)
        return aTitre;
    const int milieu = static_cast<int>(aTitre.size() / 2);
    // Both searches include the middle itself, so a space exactly there is found by both and the
    // cut falls on it.
    const int avant = static_cast<int>(aTitre.lastIndexOf(u' ', milieu));
    const int apres = static_cast<int>(aTitre.indexOf(u' ', milieu));
    int coupe = avant;
    // The nearer space wins, and a tie goes to the one before. In a title of 24 characters with
    // spaces at 8 and 14, the middle is 12; 14 is 2 away and 8 is 4 away, so the cut is at 14.
    // With no space before the middle, the one after is taken.
    if (coupe < 0 || (apres >= 0 && apres - milieu < milieu - avant))
        coupe = apres;
    // A title without any space stays on one line, however long it is.
    if (coupe < 0)
        return aTitre;
    // The line break replaces the space, so the second line does not start with a blank.
    return aTitre.left(coupe) + u'\n' + aTitre.mid(coupe + 1);
}

QColor qc(zk::TColor aCouleur)
{
    return zk::versQColor(aCouleur);
}

} // namespace

TModeleResumeServicesAED::TModeleResumeServicesAED(bool aModePlanningHebdomadaire, QObject *aParent)
    : QAbstractTableModel(aParent), FModePlanning(aModePlanningHebdomadaire),
      FIconeDetail(iconeProgramme(QStringLiteral("21_DETAIL_AED")))
{
}

// Only stores the sources: the columns, the rows and the cached weekly minutes stay as they were.
// reconstruitColonnes and then remplit must follow to show the new sources, and oublieCalculs must
// be called as well when the cached minutes no longer apply.
void TModeleResumeServicesAED::fixeSources(TAnneeScolaire *aAnnee, TParametresApplication *aParametres,
                                           const TTheme *aTheme)
{
    FAnnee = aAnnee;
    FParametres = aParametres;
    FTheme = aTheme;
}

// Without a year there are no nights, and the planning is built without its nights column.
bool TModeleResumeServicesAED::internat() const
{
    return FAnnee && FAnnee->organisationHebdomadaire().internat();
}

// Gives the settings common to both modes, so that calculeLigne can read them without testing the
// mode. FParametres must be set.
const TParametresApplicationCommunPlanningHebdomadaireSemainier &TModeleResumeServicesAED::parametresPage() const
{
    if (FModePlanning)
        return *FParametres->planningHebdomadaire();
    return *FParametres->semainier();
}

// Needs FParametres. It leaves the table without rows, so remplit must be called afterwards.
void TModeleResumeServicesAED::reconstruitColonnes()
{
    ZK_TRACE_ROUTINE("TFrameResumeServicesAED._1_definitionDesColonnes");
    beginResetModel();
    FColonnes.clear();
    if (FModePlanning) {
        const TParametresApplicationPlanningHebdomadaire &page = *FParametres->planningHebdomadaire();
        const std::vector<int> positions = positionsCalculees<TParametresApplicationPlanningHebdomadaire, TP>(page, 3);
        const bool avecNuits = internat();
        // The size must match the kinds placed below: one fewer without a boarding school, since
        // the nights kind is then skipped.
        FColonnes.resize(avecNuits ? 7 : 6);
        for (int k = 0; k <= ordinal(TP::tcrspDetail); ++k) {
            const auto type = static_cast<TP>(k);
            int p = k;
            // Only kinds 1 to 3 follow the user's order. The others keep their rank, except that
            // the kinds after the nights move back by one when that column is absent, which leaves
            // no gap.
            if (k >= 1 && k <= 3)
                p = positions[static_cast<std::size_t>(k)];
            else if (type == TP::tcrspNuits && !avecNuits)
                continue;
            else if (k > ordinal(TP::tcrspNuits) && !avecNuits)
                p = k - 1;
            TColonneResume &c = FColonnes[static_cast<std::size_t>(p)];
            c.type = k;
            c.titre = TTypeColonneResumeServicesPlanningAssistant::renvoieChaine(type);
            c.largeur = LARGEURS_PLANNING[k];
            c.calculee = TParametresApplicationPlanningHebdomadaire::estColonneCalculee(type);
            // The name column is shown whatever the settings say, since it identifies the row.
            c.visible = type == TP::tcrspAED || page.afficherColonne(type);
            c.pourcentage = type == TP::tcrspPourcentageOccupation;
        }
    } else {
        const TParametresApplicationSemainier &page = *FParametres->semainier();
        const std::vector<int> positions = positionsCalculees<TParametresApplicationSemainier, TS>(page, 6);
        FColonnes.resize(8);
        for (int k = 0; k <= ordinal(TS::tcrssDetail); ++k) {
            const auto type = static_cast<TS>(k);
            // The name and the detail stay at the two ends, 0 and 7; the six computed kinds
            // between them follow the user's order.
            const int p = k >= 1 && k <= 6 ? positions[static_cast<std::size_t>(k)] : k;
            TColonneResume &c = FColonnes[static_cast<std::size_t>(p)];
            c.type = k;
            c.titre = TTypeColonneResumeServicesSemainierAssistant::renvoieChaine(type);
            c.largeur = LARGEURS_SEMAINIER[k];
            c.calculee = TParametresApplicationSemainier::estColonneCalculee(type);
            c.visible = type == TS::tcrssAED || page.afficherColonne(type);
            c.pourcentage = type == TS::tcrssPourcentageOccupationAnnuellePrevue ||
                            type == TS::tcrssPourcentageOccupationCetteSemaine;
        }
    }
    // The rows hold one text per former column, so they cannot outlive the columns. They are
    // cleared inside the reset, before any view can read them against the new columns.
    FLignesAED.clear();
    FLignes.clear();
    endResetModel();
}

// The kind is the enumeration's rank in the current mode. The result is -1 for a kind that has no
// column, such as the nights without a boarding school.
int TModeleResumeServicesAED::colonneDeType(int aType) const
{
    for (std::size_t i = 0; i < FColonnes.size(); ++i)
        if (FColonnes[i].type == aType)
            return static_cast<int>(i);
    return -1;
}

int TModeleResumeServicesAED::typeColonne(int aColonne) const
{
    if (aColonne < 0 || aColonne >= nombreColonnes())
        return -1;
    return FColonnes[static_cast<std::size_t>(aColonne)].type;
}

int TModeleResumeServicesAED::largeurMinimale() const
{
    // The name and whichever computed column the user placed first. The size is tested because the
    // columns may not have been built yet.
    if (FColonnes.size() < 2)
        return FColonnes.empty() ? 0 : FColonnes[0].largeur;
    return FColonnes[0].largeur + FColonnes[1].largeur;
}

int TModeleResumeServicesAED::largeurMaximale() const
{
    int total = 0;
    for (const TColonneResume &c : FColonnes)
        if (c.visible)
            total += c.largeur;
    return total;
}

qint64 TModeleResumeServicesAED::idAED(int aLigne) const
{
    if (aLigne < 0 || aLigne >= static_cast<int>(FLignesAED.size()))
        return -1;
    return FLignesAED[static_cast<std::size_t>(aLigne)].id;
}

// The pointer leads into the row storage, so it must not be kept across remplit or
// reconstruitColonnes, which empty that storage.
const TChiffresResumeAED *TModeleResumeServicesAED::chiffres(int aLigne) const
{
    if (aLigne < 0 || aLigne >= static_cast<int>(FLignesAED.size()))
        return nullptr;
    return &FLignesAED[static_cast<std::size_t>(aLigne)].chiffres;
}

// The rows keep the figures they show until remplit or rafraichitAED computes them again. The
// index of bars is dropped too, and is rebuilt at the next rafraichitBarrette.
void TModeleResumeServicesAED::oublieCalculs()
{
    FCalculs.clear();
    FAEDParBarrette.clear();
    FIndexBarrettes = false;
}

// A bar counts in its holder's minutes, so giving it to someone else changes two rows. If bar 12
// goes from AED 3 to AED 5, the index still says 3; it is set to 5, then the rows of 5 and 3 are
// refreshed.
void TModeleResumeServicesAED::rafraichitBarrette(qint64 aIdBarrette, qint64 aAEDId)
{
    // The index is built once by walking the bars of every week, then kept up to date by each
    // call, so that later calls cost only a lookup.
    if (!FIndexBarrettes && FAnnee != nullptr && FAnnee->semainier() != nullptr) {
        for (const auto &[lundi, liste] : FAnnee->semainier()->listeBarrettes().semaines())
            for (const TBarrette *b : liste->elements())
                if ((b->barretteJour() || b->barretteAbsence()) && b->attribuee())
                    FAEDParBarrette.insert(b->id(), b->AEDid());
        FIndexBarrettes = true;
    }
    // Read before the insertion below, which replaces the former holder.
    const qint64 ancien = FAEDParBarrette.value(aIdBarrette, -1);
    FAEDParBarrette.insert(aIdBarrette, aAEDId);
    rafraichitAED(aAEDId);
    // A negative value means that the bar was not in the index. The same holder again is skipped,
    // as its row has just been computed.
    if (ancien >= 0 && ancien != aAEDId)
        rafraichitAED(ancien);
}

// Returns the cached minutes of each week, computing them at the first request for this AED.
// FAnnee and its semainier must exist. The reference points into the cache, so it is to be used
// before another AED is added or removed.
const TModeleResumeServicesAED::TCalculsAED &TModeleResumeServicesAED::calculsSemainier(const TSurveillant &aAED)
{
    auto it = FCalculs.find(aAED.id());
    if (it != FCalculs.end())
        return *it;
    // Counts the real computations only; an answer from the cache returns before this line.
    ++FNombreCalculs;
    TCalculsAED calculs;
    const TSemainier &semainier = *FAnnee->semainier();
    // Entry i of the result is the week that starts i weeks after this Monday, and calculeLigne
    // relies on that to find the current week. If this date is invalid, the loop does not run and
    // the list stays empty.
    const QDate premier = semainier.premierLundi();
    const QDate dernier = semainier.dernierLundi();
    // Monday after Monday as the cumulative sums them, so that the figures agree to the minute.
    for (QDate lundi = premier; lundi.isValid() && lundi <= dernier; lundi = lundi.addDays(JOURS_PAR_SEMAINE))
        calculs.semaines.push_back(
            tempsTravailHebdomadaireAvecNuitsSemainier(semainier, aAED, internat(), FAnnee->parametresMetier(), lundi));
    return *FCalculs.insert(aAED.id(), std::move(calculs));
}

// Fills a new row or overwrites an existing one. The row must already be an element of FLignesAED,
// because calculeTextes finds its number from its address. The year, the settings and the theme
// must be set.
void TModeleResumeServicesAED::calculeLigne(TLigne &aLigne, const TSurveillant &aAED)
{
    const TParametresApplicationCommunPlanningHebdomadaireSemainier &page = parametresPage();
    aLigne.id = aAED.id();
    aLigne.nom = aAED.renvoieNomAAfficher(page.afficherDiminutifs());
    const zk::TColor fond =
        page.colorerPanneauResumeServices() ? aAED.couleur() : FTheme->couleurBarretteModeNoirEtBlanc();
    aLigne.fond = qc(fond);
    aLigne.fonte = qc(renvoieCouleurFonteContrastee(fond));
    TChiffresResumeAED &c = aLigne.chiffres;
    // A refreshed row still holds its former figures. The yearly sums below are added up in place,
    // so without this reset they would grow at each refresh; the figures of the other mode also go
    // back to their defaults here.
    c = {};
    const TParametresMetier &metier = FAnnee->parametresMetier();
    c.theorique = TCalculateurAssistant::renvoieHoraireHebdomadaireTheoriqueEnMinutes(aAED, metier);
    c.quotite = aAED.contratActuel() ? aAED.contratActuel()->quotite() : 0;
    if (FModePlanning) {
        // With no planning chosen, the attributed minutes and the nights keep their default
        // values, and the row still shows the name and the contract's share.
        if (FPlanning) {
            const TTempsUtilise temps =
                page.utiliserBarrettesCoefficientees() ? TTempsUtilise::tempsDecompte : TTempsUtilise::amplitude;
            c.attribue = tempsTravailHebdomadaireAvecNuitsPlanning(*FPlanning, temps, internat(), aAED.id(), metier);
            c.nuits = FPlanning->renvoieNombreNuits(aAED.id());
        }
    } else if (const TSemainier *semainier = FAnnee->semainier()) {
        const TCalculsAED &calculs = calculsSemainier(aAED);
        const QDate premier = semainier->premierLundi();
        const QDate lundi = semainier->lundiCourant();
        // Rank of the current week, counted from 0: a Monday 21 days after the first gives 3. It
        // is negative when the current week lies before the first Monday, and 0 when either date
        // is invalid.
        const qint64 n = premier.isValid() && lundi.isValid() ? premier.daysTo(lundi) / JOURS_PAR_SEMAINE : 0;
        // The forecast takes all the weeks, the cumulative stops at the current one, included.
        // With weeks of 600, 540, 0, 480 and 600 minutes and n = 3, the forecast is 2220 and the
        // cumulative 1620.
        for (std::size_t i = 0; i < calculs.semaines.size(); ++i) {
            c.prevu += calculs.semaines[i];
            if (static_cast<qint64>(i) <= n)
                c.cumule += calculs.semaines[i];
        }
        // A current week outside the computed range leaves this week's minutes at their default.
        if (n >= 0 && n < static_cast<qint64>(calculs.semaines.size()))
            c.semaine = calculs.semaines[static_cast<std::size_t>(n)];
        c.du = TCalculateurAssistant::renvoieNombreHeuresTotal(aAED, metier);
        // Counts only the weeks before the current one, unlike the cumulative: n = 3 and 600
        // minutes a week give 1800. A negative rank counts as no week.
        c.horaireSemainesPassees = static_cast<int>(std::max<qint64>(n, 0)) * c.theorique;
    }
    // Comes last, because the texts are made from the figures set above.
    calculeTextes(aLigne);
}

// Gives the partial value and the full value of a progress bar, in minutes. A partial value above
// the full one is an overrun. A row that does not exist, or a column without a bar, gives two
// zeros.
std::pair<int, int> TModeleResumeServicesAED::valeurs(int aLigne, int aColonne) const
{
    const TChiffresResumeAED *c = chiffres(aLigne);
    if (c == nullptr)
        return {0, 0};
    const int type = typeColonne(aColonne);
    if (FModePlanning) {
        switch (static_cast<TP>(type)) {
        case TP::tcrspPourcentageOccupation:
        case TP::tcrspHoraireAttribue:
            return {c->attribue, c->theorique};
        case TP::tcrspHoraireEncoreAAttribuer:
            // The remaining minutes while the target is not passed, otherwise the attributed
            // total, so that the bar shows an overrun. With a target of 600, 420 attributed gives
            // 180 out of 600, and 660 attributed gives 660 out of 600.
            return {c->attribue <= c->theorique ? c->theorique - c->attribue : c->attribue, c->theorique};
        default:
            return {0, 0};
        }
    }
    switch (static_cast<TS>(type)) {
    case TS::tcrssCagnotteHoraireDisponible:
        return valeursCagnotte(c->prevu, c->du, c->horaireSemainesPassees);
    case TS::tcrssTempsTravailAnnuelCumule:
        return {c->cumule, c->du};
    case TS::tcrssPourcentageOccupationAnnuellePrevue:
    case TS::tcrssHoraireAnnuelPrevisionnel:
        return {c->prevu, c->du};
    case TS::tcrssPourcentageOccupationCetteSemaine:
    case TS::tcrssHoraireEffectueCetteSemaine:
        return {c->semaine, c->theorique};
    default:
        return {0, 0};
    }
}

std::pair<int, int> TModeleResumeServicesAED::valeursCagnotte(int aPrevu, int aDu, int aHoraireSemainesPassees)
{
    // Before the second week no week has passed, so the full value may be 0 here.
    const int H = std::max(0, aHoraireSemainesPassees);
    // When the forecast exceeds what is due, the full value is raised by the excess to make the
    // bar overflow by exactly that amount: 1100 planned for 1000 due, with 300 for the past weeks,
    // gives 400 out of 300.
    if (aPrevu > aDu)
        return {(aPrevu - aDu) + H, H};
    // A full value raised to the available minutes fills the bar without overflowing it.
    const int disponible = aDu - aPrevu;
    // With 1000 due and 300 for the past weeks, 900 planned gives 100 out of 300, while 400
    // planned gives 600 out of 600.
    return {disponible, std::max(H, disponible)};
}

// Chooses how a bar's two values are worded, once for the normal case and once for an overrun.
// calculeTextes uses the result for the cell texts. FParametres must be set.
TTexteProgressBarMaison TModeleResumeServicesAED::texteProgressBar(int aType) const
{
    TTexteProgressBarMaison t;
    t.formateMinutes = [](int m) { return zk::formateMinutes(m, false); };
    TTypeArrondiPourcentage arrondi = TTypeArrondiPourcentage::tapUnite;
    const auto kinds = [&t](TA aType, TD aDepasse) {
        t.typeAffichage = aType;
        t.typeAffichageDepasse = aDepasse;
    };
    if (FModePlanning) {
        switch (static_cast<TP>(aType)) {
        case TP::tcrspPourcentageOccupation:
            kinds(TA::tpmPourcentage, TD::tpmdPourcentageDelta);
            arrondi =
                FParametres->planningHebdomadaire()->progressBarPlanningPourcentageOccupationTypeArrondiPourcentage();
            break;
        case TP::tcrspHoraireAttribue:
            kinds(TA::tpmValeurPartielleValeurPleine, TD::tpmdValeurPartielleDelta);
            break;
        // Covers the hours still to attribute. On an overrun its partial value is the attributed
        // total and not a remainder, and this kind uses the fixed message instead of a difference.
        default:
            kinds(TA::tpmValeurPartielleValeurPleine, TD::tpmdMessageFixe);
            break;
        }
    } else {
        const TParametresApplicationSemainier &page = *FParametres->semainier();
        switch (static_cast<TS>(aType)) {
        case TS::tcrssCagnotteHoraireDisponible:
            kinds(TA::tpmValeurPartielle, TD::tpmdDelta);
            break;
        case TS::tcrssPourcentageOccupationAnnuellePrevue:
            kinds(TA::tpmPourcentage, TD::tpmdPourcentageDelta);
            arrondi = page.progressBarSemainierPourcentageOccupationAnnuelleTypeArrondiPourcentage();
            break;
        case TS::tcrssPourcentageOccupationCetteSemaine:
            kinds(TA::tpmPourcentage, TD::tpmdPourcentageDelta);
            arrondi = page.progressBarSemainierPourcentageOccupationHebdomadaireTypeArrondiPourcentage();
            break;
        default:
            kinds(TA::tpmValeurPartielleValeurPleine, TD::tpmdValeurPartielleDelta);
            break;
        }
    }
    // Set after the switch because the rounding is copied at this point. The copy is needed: the
    // function is called after this method has returned, when the local variable is gone.
    t.formatePourcentage = [arrondi](int p, int f) {
        return renvoieTextePourcentage(arrondi, TValeurPartielle(float(p)), TValeurTotale(float(f)));
    };
    return t;
}

TCouleursProgressBarMaison TModeleResumeServicesAED::couleursProgressBar(int aType) const
{
    TCouleursProgressBarMaison c;
    // Callable before the sources are set: the structure's default colours are returned.
    if (FTheme == nullptr || FParametres == nullptr)
        return c;
    zk::TColor barre = 0, vide = 0, depasse = 0, fonte = 0;
    bool automatique = false;
    // Sets the five values together, so that each case below lists them in one order: bar, empty
    // part, overrun, text, then whether the empty part's colour is automatic.
    const auto roles = [&](zk::TColor b, zk::TColor v, zk::TColor d, zk::TColor f, bool a) {
        barre = b;
        vide = v;
        depasse = d;
        fonte = f;
        automatique = a;
    };
    const TTheme &t = *FTheme;
    if (FModePlanning) {
        const TParametresApplicationPlanningHebdomadaire &p = *FParametres->planningHebdomadaire();
        switch (static_cast<TP>(aType)) {
        case TP::tcrspPourcentageOccupation:
            roles(t.couleurResumeDesServicesPlanningProgressBarPourcentageOccupation(),
                  t.couleurResumeDesServicesPlanningProgressBarPourcentageOccupationPartieVide(),
                  t.couleurResumeDesServicesPlanningProgressBarPourcentageOccupationPourcentageDepasse(),
                  t.couleurResumeDesServicesPlanningProgressBarPourcentageOccupationFonte(),
                  p.progressBarPlanningPourcentageOccupationCouleurFondPartieVideAutomatique());
            break;
        case TP::tcrspHoraireAttribue:
            roles(t.couleurResumeDesServicesPlanningProgressBarHoraireAttribue(),
                  t.couleurResumeDesServicesPlanningProgressBarHoraireAttribuePartieVide(),
                  t.couleurResumeDesServicesPlanningProgressBarHoraireAttribuePourcentageDepasse(),
                  t.couleurResumeDesServicesPlanningProgressBarHoraireAttribueFonte(),
                  p.progressBarPlanningHoraireAttribueCouleurFondPartieVideAutomatique());
            break;
        default:
            roles(t.couleurResumeDesServicesPlanningProgressBarHoraireEncoreAAttribuer(),
                  t.couleurResumeDesServicesPlanningProgressBarHoraireEncoreAAttribuerPartieVide(),
                  t.couleurResumeDesServicesPlanningProgressBarHoraireEncoreAAttribuerPourcentageDepasse(),
                  t.couleurResumeDesServicesPlanningProgressBarHoraireEncoreAAttribuerFonte(),
                  p.progressBarPlanningHoraireEncoreAAttribuerCouleurFondPartieVideAutomatique());
            break;
        }
    } else {
        const TParametresApplicationSemainier &p = *FParametres->semainier();
        switch (static_cast<TS>(aType)) {
        case TS::tcrssCagnotteHoraireDisponible:
            roles(t.couleurResumeDesServicesSemainierProgressBarCagnotteHoraireDisponible(),
                  t.couleurResumeDesServicesSemainierProgressBarCagnotteHoraireDisponiblePartieVide(),
                  t.couleurResumeDesServicesSemainierProgressBarCagnotteHoraireDisponiblePourcentageDepasse(),
                  t.couleurResumeDesServicesSemainierProgressBarCagnotteHoraireDisponibleFonte(),
                  p.progressBarSemainierCagnotteHoraireDisponibleCouleurFondPartieVideAutomatique());
            break;
        case TS::tcrssTempsTravailAnnuelCumule:
            roles(t.couleurResumeDesServicesSemainierProgressBarTempsTravailAnnuelCumule(),
                  t.couleurResumeDesServicesSemainierProgressBarTempsTravailAnnuelCumulePartieVide(),
                  t.couleurResumeDesServicesSemainierProgressBarTempsTravailAnnuelCumulePourcentageDepasse(),
                  t.couleurResumeDesServicesSemainierProgressBarTempsTravailAnnuelCumuleFonte(),
                  p.progressBarSemainierTempsTravailAnnuelCumuleCouleurFondPartieVideAutomatique());
            break;
        case TS::tcrssPourcentageOccupationAnnuellePrevue:
            roles(t.couleurResumeDesServicesSemainierProgressBarPourcentageOccupationAnnuelle(),
                  t.couleurResumeDesServicesSemainierProgressBarPourcentageOccupationAnnuellePartieVide(),
                  t.couleurResumeDesServicesSemainierProgressBarPourcentageOccupationAnnuellePourcentageDepasse(),
                  t.couleurResumeDesServicesSemainierProgressBarPourcentageOccupationAnnuelleFonte(),
                  p.progressBarSemainierPourcentageOccupationAnnuelleCouleurFondPartieVideAutomatique());
            break;
        case TS::tcrssHoraireAnnuelPrevisionnel:
            roles(t.couleurResumeDesServicesSemainierProgressBarHoraireAnnuelPrevisionnel(),
                  t.couleurResumeDesServicesSemainierProgressBarHoraireAnnuelPrevisionnelPartieVide(),
                  t.couleurResumeDesServicesSemainierProgressBarHoraireAnnuelPrevisionnelPourcentageDepasse(),
                  t.couleurResumeDesServicesSemainierProgressBarHoraireAnnuelPrevisionnelFonte(),
                  p.progressBarSemainierHoraireAnnuelPrevisionnelCouleurFondPartieVideAutomatique());
            break;
        case TS::tcrssPourcentageOccupationCetteSemaine:
            roles(t.couleurResumeDesServicesSemainierProgressBarPourcentageOccupationHebdomadaire(),
                  t.couleurResumeDesServicesSemainierProgressBarPourcentageOccupationHebdomadairePartieVide(),
                  t.couleurResumeDesServicesSemainierProgressBarPourcentageOccupationHebdomadairePourcentageDepasse(),
                  t.couleurResumeDesServicesSemainierProgressBarPourcentageOccupationHebdomadaireFonte(),
                  p.progressBarSemainierPourcentageOccupationHebdomadaireCouleurFondPartieVideAutomatique());
            break;
        default:
            roles(t.couleurResumeDesServicesSemainierProgressBarTempsTravailHebdomadaireEffectue(),
                  t.couleurResumeDesServicesSemainierProgressBarTempsTravailHebdomadaireEffectuePartieVide(),
                  t.couleurResumeDesServicesSemainierProgressBarTempsTravailHebdomadaireEffectuePourcentageDepasse(),
                  t.couleurResumeDesServicesSemainierProgressBarTempsTravailHebdomadaireEffectueFonte(),
                  p.progressBarSemainierPourcentageOccupationHebdomadaireCouleurFondPartieVideAutomatique());
            break;
        }
    }
    c.barre = qc(barre);
    // In automatic mode the empty part is a lighter shade of the bar, so it follows the bar's
    // colour and the theme's own colour for it is ignored.
    c.partieVide =
        qc(automatique ? eclaircitCouleur(barre, TCouleursProgressBarMaison::POURCENTAGE_ECLAIRCISSEMENT) : vide);
    c.depasse = qc(depasse);
    c.fonte = qc(fonte);
    // The theme's text colour goes with the bar; over the overrun colour, the text takes a
    // contrasting colour computed from it.
    c.fonteDepasse = qc(renvoieCouleurFonteContrastee(depasse));
    return c;
}

// Prepares the texts once per computation, so that painting a cell only reads a stored string.
void TModeleResumeServicesAED::calculeTextes(TLigne &aLigne) const
{
    // Starts with one empty text per column. The detail column matches no case below and stays
    // empty, as it shows an icon.
    aLigne.textes.assign(FColonnes.size(), QString());
    // valeurs works from a row number, which is deduced here from the row's place in the storage.
    // A TLigne held outside FLignesAED would give a meaningless number.
    const int ligne = static_cast<int>(&aLigne - FLignesAED.data());
    for (std::size_t i = 0; i < FColonnes.size(); ++i) {
        const TColonneResume &col = FColonnes[i];
        QString &t = aLigne.textes[i];
        // Kind 0 is the name in both modes, which is why the mode is not tested here.
        if (col.type == 0)
            t = aLigne.nom;
        else if (col.calculee) {
            const auto [partielle, pleine] = valeurs(ligne, static_cast<int>(i));
            t = texteProgressBar(col.type).texte(partielle, pleine);
        } else if (FModePlanning && col.type == ordinal(TP::tcrspNuits))
            t = QString::number(aLigne.chiffres.nuits);
        else if (FModePlanning && col.type == ordinal(TP::tcrspQuotite))
            t = QStringLiteral("%1 %").arg(aLigne.chiffres.quotite);
    }
}

// Replaces all the rows, in the order of the identifiers given. The columns must have been built
// before. The cached weekly minutes are reused, so showing another week stays cheap.
void TModeleResumeServicesAED::remplit(const zk::TListeIdentifiants &aIds)
{
    beginResetModel();
    FLignesAED.clear();
    FLignes.clear();
    // With a source missing the table is simply empty.
    if (FAnnee != nullptr && FParametres != nullptr && FTheme != nullptr) {
        FLignesAED.reserve(static_cast<std::size_t>(aIds.size()));
        for (qint64 id : aIds) {
            const TSurveillant *aed = FAnnee->equipe().objetParId(id);
            // An identifier unknown to the team is skipped, and so is one already placed: 4, 7, 4
            // gives two rows.
            if (aed == nullptr || FLignes.contains(id))
                continue;
            // The size before the insertion is the number of the row about to be added.
            FLignes.insert(id, static_cast<int>(FLignesAED.size()));
            // The row is added first and computed in place, since the computation needs its
            // address inside the storage.
            FLignesAED.emplace_back();
            calculeLigne(FLignesAED.back(), *aed);
        }
    }
    endResetModel();
}

// Computes one AED again without resetting the table, so the view keeps its selection and scroll
// position. Returns false when the AED has no row or is no longer in the team.
bool TModeleResumeServicesAED::rafraichitAED(qint64 aId)
{
    // Done before the row is looked up: even an AED that is not shown loses its cached minutes,
    // and will be computed afresh when it is shown later.
    FCalculs.remove(aId);
    const int ligne = ligneAED(aId);
    const TSurveillant *aed = FAnnee ? FAnnee->equipe().objetParId(aId) : nullptr;
    if (ligne < 0 || aed == nullptr)
        return false;
    calculeLigne(FLignesAED[static_cast<std::size_t>(ligne)], *aed);
    // The whole row is announced, because one change can alter the name, the colours and several
    // figures together.
    emit dataChanged(index(ligne, 0), index(ligne, columnCount() - 1));
    return true;
}

// In a weekly planning the detail needs at least one attributed minute; in the working week an
// existing row is enough.
bool TModeleResumeServicesAED::detailActif(int aLigne) const
{
    const TChiffresResumeAED *c = chiffres(aLigne);
    return c != nullptr && (!FModePlanning || c->attribue > 0);
}

int TModeleResumeServicesAED::rowCount(const QModelIndex &aParent) const
{
    // Qt asks for the children of a cell through a valid parent; a table has none.
    return aParent.isValid() ? 0 : static_cast<int>(FLignesAED.size());
}

int TModeleResumeServicesAED::columnCount(const QModelIndex &aParent) const
{
    return aParent.isValid() ? 0 : nombreColonnes();
}

QString TModeleResumeServicesAED::texte(int aLigne, int aColonne) const
{
    if (aLigne < 0 || aLigne >= static_cast<int>(FLignesAED.size()) || aColonne < 0 || aColonne >= nombreColonnes())
        return QString();
    // The column is a valid index here because calculeTextes gave the row one text per column.
    return FLignesAED[static_cast<std::size_t>(aLigne)].textes[static_cast<std::size_t>(aColonne)];
}

QVariant TModeleResumeServicesAED::data(const QModelIndex &aIndex, int aRole) const
{
    if (!aIndex.isValid() || aIndex.column() >= nombreColonnes())
        return {};
    const TColonneResume &col = FColonnes[static_cast<std::size_t>(aIndex.column())];
    const int ligne = aIndex.row();
    if (ligne >= static_cast<int>(FLignesAED.size()))
        return {};
    const TLigne &l = FLignesAED[static_cast<std::size_t>(ligne)];
    // The detail kind has a different rank in each mode, so it is compared with the enumeration of
    // the current one.
    const bool detail = col.type == (FModePlanning ? ordinal(TP::tcrspDetail) : ordinal(TS::tcrssDetail));
    switch (aRole) {
    case Qt::DisplayRole:
        return l.textes[static_cast<std::size_t>(aIndex.column())];
    case Qt::ToolTipRole:
        return widgets::infobulleTexteBrut(l.textes[static_cast<std::size_t>(aIndex.column())]);
    case Qt::BackgroundRole:
        return QBrush(l.fond);
    case Qt::ForegroundRole:
        return QBrush(l.fonte);
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(col.type == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
    case Qt::DecorationRole:
        // The icon appears only where there is a detail to open, so it tells the user which rows
        // respond.
        if (detail && detailActif(ligne))
            return FIconeDetail;
        return {};
    case ROLE_ID_AED:
        return l.id;
    case TProgressBarMaison::ROLE_VALEUR_PARTIELLE:
        // Columns without a bar return an empty value instead of 0, which a delegate could take
        // for an empty bar.
        if (col.calculee)
            return valeurs(ligne, aIndex.column()).first;
        return {};
    case TProgressBarMaison::ROLE_VALEUR_PLEINE:
        if (col.calculee)
            return valeurs(ligne, aIndex.column()).second;
        return {};
    default:
        return {};
    }
}

QVariant TModeleResumeServicesAED::headerData(int aSection, Qt::Orientation aOrientation, int aRole) const
{
    // Only the text of the horizontal header is handled here; other roles, vertical headers and
    // sections out of range go to Qt's default.
    if (aOrientation == Qt::Horizontal && aRole == Qt::DisplayRole && aSection >= 0 && aSection < nombreColonnes())
        return titreSurDeuxLignes(FColonnes[static_cast<std::size_t>(aSection)].titre);
    return QAbstractTableModel::headerData(aSection, aOrientation, aRole);
}

} // namespace thrx
