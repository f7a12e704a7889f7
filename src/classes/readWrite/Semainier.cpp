/*
 * Generates the bars of a school year from a weekly planning, saves and reloads them, and answers
 * questions about weeks and nights. The generating constructor attaches the calendar and the
 * organisation, sets the first, last and current Mondays, then walks twelve months day by day. The
 * bars live in FListeBarrettes and the week bounds in FConfiguration; both hold the displayed
 * Monday, so setLundiCourant updates the two together. The night questions go through
 * renvoieBarretteNuitSiExiste or the week's list, whereas renvoieBarretteDeNuit may add a missing
 * night for an edit.
 */
#include "src/classes/readWrite/Semainier.h"

#include "src/classes/modele/Interfaces.h"
#include "src/classes/readWrite/CalendrierScolaire.h"
#include "src/classes/readWrite/Equipe.h"
#include "src/classes/readWrite/OrganisationSemaine.h"
#include "src/classes/readWrite/PlageHoraireQuotidienne.h"
#include "src/classes/readWrite/PlanningHebdomadaire.h"
#include "src/classes/readWrite/Surveillant.h"
#include "src/classes/readWrite/SurveillantInfosMininum.h"
#include "zk/src/DateTime.h"
#include "zk/src/classes/ErreursFlux.h"
#include "zk/src/classes/THorloge.h"
#include "zk/src/classes/TJoursAssistant.h"
#include "zk/src/classes/TMonitoring.h"

#include <algorithm>
#include <array>
#include <unordered_map>

namespace thrx {

namespace {

// An absence that a night became, still given to its AED.
bool estAbsenceDeNuitAttribuee(const TBarrette &aBarrette)
{
    return aBarrette.barretteAbsence() && aBarrette.origineNuit() && !aBarrette.nonAttribuee();
}

QDate enDate(zk::TDateTime aValeur)
{
    return zk::enQDate(aValeur);
}

QString texteDate(const QDate &aDate)
{
    return aDate.toString(QStringLiteral("dd/MM/yyyy"));
}

} // namespace

QString TSemainier::messageGeneration()
{
    return QStringLiteral("Création de votre semainier de travail en cours .... Merci de patienter");
}

TSemainier::TSemainier()
    : zk::TReadWriteObject(1), FConfiguration(std::make_unique<TConfigurationSemainier>()),
      FListeBarrettes(std::make_unique<TListeBarrettesSemainier>()),
      FListeBarrettesExceptionnelles(std::make_unique<TListeBarrettesExceptionnelles>())
{
}

TSemainier::TSemainier(IEvenementsProgression *aInterfaceProgression, int aAnneeCourante, const TEquipe &aEquipe,
                       const TCalendrierScolaire &aCalendrierScolaire,
                       const TOrganisationSemaine &aOrganisationHebdomadaire,
                       const TPlanningHebdomadaire &aPlanningHebdomadaire, const QDate &aDateDebut,
                       const QDate &aDateFin)
    : TSemainier()
{
    ZK_TRACE_ROUTINE("TSemainier.Create");
    // Comes first because initialiseBarrettes dereferences the calendar and takes the nights from
    // the organisation; with no organisation attached, nuitInternat answers false and no night
    // would be made.
    attache(&aCalendrierScolaire, &aOrganisationHebdomadaire);

    const QDate premierJour(aAnneeCourante, aCalendrierScolaire.premierMois(), 1);
    // The first week may begin before the first day of the school year: for 2024 with 9 as first
    // month, 1 September is a Sunday and its Monday is 26 August 2024.
    const QDate premierLundi = TListeBarrettesSemainier::lundiDe(premierJour);
    // Without its last day the school year spans the twelve months from its first.
    const TJourParticulier *dernierJour = aCalendrierScolaire.dernierJourAnneeScolaire();
    // In the same example, a calendar without a valid last day gives 31 August 2025, hence 25
    // August 2025 as last Monday.
    const QDate fin = dernierJour != nullptr && dernierJour->date().isValid() ? dernierJour->date()
                                                                              : premierJour.addMonths(12).addDays(-1);
    const QDate dernierLundi = TListeBarrettesSemainier::lundiDe(fin);
    // Both bounds are stored before semaineAffichable is asked below, since it reads them back
    // from the configuration.
    FConfiguration->setPremierLundi(zk::enTDateTime(premierLundi));
    FConfiguration->setDernierLundi(zk::enTDateTime(dernierLundi));
    const QDate lundiAujourdhui = TListeBarrettesSemainier::lundiDe(zk::THorloge::aujourdhui());
    const QDate lundiCourant = semaineAffichable(lundiAujourdhui) ? lundiAujourdhui : premierLundi;
    FConfiguration->setLundiCourant(zk::enTDateTime(lundiCourant));
    ZK_TRACE(u"FConfiguration.premierLundi", texteDate(premierLundi));
    ZK_TRACE(u"FConfiguration.dernierLundi", texteDate(dernierLundi));
    ZK_TRACE(u"FConfiguration.lundiCourant", texteDate(lundiCourant));

    FListeBarrettes->setLundiActif(lundiCourant);
    ZK_TRACE(u"listeBarrettes.lundiActif", texteDate(FListeBarrettes->lundiActif()));
    ZK_TRACE(u"On crée les barrettes initiales pour le semainier");
    initialiseBarrettes(aInterfaceProgression, aAnneeCourante, aEquipe, aPlanningHebdomadaire, aDateDebut, aDateFin);
}

TSemainier::TSemainier(zk::IReadFlow &aFlux, const TCalendrierScolaire *aCalendrierScolaire,
                       const TOrganisationSemaine *aOrganisationHebdomadaire)
    : TSemainier()
{
    // Reading needs neither the calendar nor the organisation. Both pointers may be null here: the
    // night methods test for it, and a board without organisation has no boarding night.
    Read(aFlux);
    attache(aCalendrierScolaire, aOrganisationHebdomadaire);
}

TSemainier::~TSemainier() = default;

void TSemainier::attache(const TCalendrierScolaire *aCalendrierScolaire,
                         const TOrganisationSemaine *aOrganisationHebdomadaire)
{
    FCalendrierScolaire = aCalendrierScolaire;
    FOrganisationHebdomadaire = aOrganisationHebdomadaire;
}

// ---------------------------------------------------------------------------------------
// Generation

void TSemainier::initialiseBarrettes(IEvenementsProgression *aInterfaceProgression, int aAnneeCourante,
                                     const TEquipe &aEquipe, const TPlanningHebdomadaire &aPlanningHebdomadaire,
                                     const QDate &aDateDebut, const QDate &aDateFin)
{
    ZK_TRACE_ROUTINE("TSemainier.initialiseBarrettes");
    // Needs a calendar attached beforehand; the generating constructor, the one caller, attaches
    // references, so the pointer is not null.
    const TCalendrierScolaire &calendrier = *FCalendrierScolaire;

    // The team by identifier, looked up once rather than for every bar of every day.
    std::unordered_map<qint64, const TSurveillant *> equipe;
    equipe.reserve(static_cast<std::size_t>(aEquipe.effectif()));
    for (const TSurveillant *s : aEquipe.elements())
        equipe.emplace(s->id(), s);
    // Gives nullptr in three cases: an AED missing from the team, one without a current contract,
    // and one whose contract does not cover the day. A non-null result therefore has a current
    // contract, which is why the loops below use contratActuel()->id() without a test.
    const auto contratCeJour = [&equipe](qint64 aAEDId, const QDate &aJour) -> const TSurveillant * {
        const auto it = equipe.find(aAEDId);
        if (it == equipe.end()) {
            ZK_TRACE(QStringLiteral("L'AED %1 du planning n'est pas dans l'équipe : ses barrettes sont ignorées")
                         .arg(aAEDId));
            return nullptr;
        }
        const TContrat *contrat = it->second->contratActuel();
        return contrat != nullptr && contrat->ceJourDansContrat(aJour) ? it->second : nullptr;
    };

    // The planning's bars by weekday, taken once.
    std::array<QList<const TBarrette *>, zk::NOMBRE_JOURS> barrettesJour;
    // Seven look-ups replace one for each day of the year. The lists hold pointers, so the
    // planning's bars must stay alive until the month loop ends.
    for (int j = 0; j < zk::NOMBRE_JOURS; ++j)
        barrettesJour[static_cast<std::size_t>(j)] = aPlanningHebdomadaire.renvoieBarrettes(static_cast<zk::TJours>(j));

    const TJourParticulier *rentree = calendrier.rentreeEleves();
    const QDate rentreeEleves = rentree != nullptr ? rentree->date() : QDate();

    if (aInterfaceProgression != nullptr)
        aInterfaceProgression->I_initialiseProgression(12, messageGeneration());
    const QDate premierDuMois(aAnneeCourante, calendrier.premierMois(), 1);
    for (int m = 0; m < 12; ++m) {
        if (aInterfaceProgression != nullptr)
            aInterfaceProgression->I_avancementProgression();
        const QDate debutMois = premierDuMois.addMonths(m);
        for (int j = 0; j < debutMois.daysInMonth(); ++j) {
            const QDate jour = debutMois.addDays(j);
            // A skipped day gets neither day bars nor a night. The comparisons are strict, so both
            // ends of the period and the pupils' first day are kept: for a period starting on 2
            // September with pupils back on the 4th, the first day handled is the 4th, unless it
            // falls in the holidays.
            if (jour < aDateDebut || jour > aDateFin || (rentreeEleves.isValid() && jour < rentreeEleves) ||
                calendrier.estPendantLesVacances(jour))
                continue;
            // A day for which estUnJourFerieOuVaque is true is not skipped: it gets its bars, and
            // they carry this flag.
            const bool cadeau = calendrier.estUnJourFerieOuVaque(jour);
            const zk::TJours jourSemaine = zk::TJoursAssistant::renvoieJour(jour);

            for (const TBarrette *b : barrettesJour[static_cast<std::size_t>(ordinal(jourSemaine))]) {
                const TSurveillant *aed = contratCeJour(b->AEDid(), jour);
                if (aed == nullptr)
                    continue;
                ZK_TRACE(QStringLiteral("On ajoute une barrette dans le semainier pour le %1 pour %2")
                             .arg(texteDate(jour), aed->nomPrenom()));
                FListeBarrettes->ajouteBarretteDeJour(aed->id(), aed->contratActuel()->id(), jour,
                                                      b->heureDebutEnMinutes(), b->heureFinEnMinutes(), b->posteId(),
                                                      b->coefficient(), TCadeau{cadeau}, THabituelle::oui, QString(),
                                                      THorsContrat::non, false);
            }

            // Without anybody placed by the planning, no night bar is made. This continue and the
            // next one leave the whole day, so a step added after the night would be missed on
            // such days.
            if (!nuitInternat(jourSemaine) || aPlanningHebdomadaire.renvoieNombreAEDPositionnesNuit(jourSemaine) == 0)
                continue;
            const std::optional<THorairesNuit> horaires = horairesNuit(jourSemaine);
            if (!horaires) {
                ZK_TRACE(QStringLiteral("Pas de nuit le %1 : ni ce jour ni le lendemain n'ont de plage horaire")
                             .arg(texteDate(jour)));
                continue;
            }
            ZK_TRACE(QStringLiteral("On ajoute une barrette de nuit pour le %1/%2/%3")
                         .arg(jour.day())
                         .arg(jour.month())
                         .arg(jour.year()));
            // The night is made before the contracts are checked, so it stays in the store,
            // without AED, when none of those planned is under contract that day.
            TBarrette *nuit =
                FListeBarrettes->ajouteBarretteDeNuit(jour, horaires->heureDebutEnMinutes, horaires->heureFinEnMinutes,
                                                      1.0f, TCadeau{cadeau}, THabituelle::oui, QString(), false);
            const int nombre = aPlanningHebdomadaire.renvoieNombreAEDPositionnesNuit(jourSemaine);
            for (int i = 0; i < nombre; ++i) {
                const TSurveillant *aed =
                    contratCeJour(aPlanningHebdomadaire.renvoieIdSurveillantPositionne(jourSemaine, i), jour);
                if (aed == nullptr)
                    continue;
                ZK_TRACE(QStringLiteral("On positionne %1 sur cette nuit").arg(aed->nomPrenom()));
                nuit->positionneAED(TSurveillantInfosMinimum(aed->id(), aed->contratActuel()->id()));
            }
        }
    }
    if (aInterfaceProgression != nullptr)
        aInterfaceProgression->I_termineProgression();
}

// ---------------------------------------------------------------------------------------
// Stream

void TSemainier::Write(zk::IWriteFlow &aFlux) const
{
    StartWrite(aFlux);
    FListeBarrettes->Write(aFlux);
    FListeBarrettesExceptionnelles->Write(aFlux);
    FConfiguration->Write(aFlux);
}

void TSemainier::Read(zk::IReadFlow &aFlux)
{
    ZK_TRACE_ROUTINE("TSemainier.Read");
    StartRead(aFlux);
    // Each part is built in its own statement, which fixes the order of the stream reads to that
    // of Write. The locals keep the board's members untouched until the three parts are there and
    // the dates have been checked.
    auto barrettes = std::make_unique<TListeBarrettesSemainier>(aFlux);
    auto exceptionnelles = std::make_unique<TListeBarrettesExceptionnelles>(aFlux);
    auto configuration = std::make_unique<TConfigurationSemainier>(aFlux);
    // A generated board opens on one of its weeks.
    const QDate premier = enDate(configuration->premierLundi());
    const QDate dernier = enDate(configuration->dernierLundi());
    // When the first date is not a valid Monday, the test is skipped, as there are no weeks to
    // compare with. Otherwise the bounds must be in order and contain the active Monday: with 2
    // September 2024 and 25 August 2025 as bounds, 1 September 2025 is refused.
    if (premier.isValid() && premier.dayOfWeek() == Qt::Monday) {
        const QDate actif = barrettes->lundiActif();
        if (!dernier.isValid() || dernier < premier || actif < premier || actif > dernier)
            throw zk::EErreurLectureFlux("ReadDate");
    }
    // The old parts are destroyed here, so references obtained earlier from configuration() or
    // listeBarrettes() do not survive a successful read. The attached calendar and organisation
    // stay as they are.
    FListeBarrettes = std::move(barrettes);
    FListeBarrettesExceptionnelles = std::move(exceptionnelles);
    FConfiguration = std::move(configuration);
}

// ---------------------------------------------------------------------------------------
// Weeks

QDate TSemainier::premierLundi() const
{
    return enDate(FConfiguration->premierLundi());
}

QDate TSemainier::dernierLundi() const
{
    return enDate(FConfiguration->dernierLundi());
}

QDate TSemainier::lundiCourant() const
{
    return enDate(FConfiguration->lundiCourant());
}

bool TSemainier::semaineAffichable(const QDate &aDate) const
{
    // Compares the date itself, without going back to its Monday, so callers should pass a Monday
    // as the constructor does: with 25 August 2025 as last Monday, 26 August answers false.
    return premierLundi() <= aDate && aDate <= dernierLundi();
}

void TSemainier::setLundiCourant(const QDate &aDate)
{
    QDate lundi = TListeBarrettesSemainier::lundiDe(aDate);
    // The saved board must open on one of its weeks.
    const QDate premier = premierLundi();
    // std::clamp is undefined when the lower bound exceeds the upper one, hence the order test;
    // without usable bounds the Monday is taken unchanged. With 25 August 2025 as last Monday,
    // asking for 26 September 2025 gives 22 September, brought back to 25 August.
    if (premier.isValid() && premier.dayOfWeek() == Qt::Monday && premier <= dernierLundi())
        lundi = std::clamp(lundi, premier, dernierLundi());
    // The two must move together: the weekly night counts read the configuration's Monday, while
    // absencesDeNuitSemaineActive reads the store's.
    FConfiguration->setLundiCourant(zk::enTDateTime(lundi));
    FListeBarrettes->setLundiActif(lundi);
}

int TSemainier::nombreSemainesEffectives() const
{
    // Counts the steps between the two Mondays: 26 August 2024 to 25 August 2025 is 364 days,
    // hence 52. Equal Mondays give 0.
    return static_cast<int>(premierLundi().daysTo(dernierLundi()) / 7);
}

// ---------------------------------------------------------------------------------------
// Nights

bool TSemainier::nuitInternat(zk::TJours aJour) const
{
    return FOrganisationHebdomadaire != nullptr && FOrganisationHebdomadaire->internat() &&
           FOrganisationHebdomadaire->nuitInternat(aJour);
}

std::optional<THorairesNuit> TSemainier::horairesNuit(zk::TJours aJour) const
{
    if (FOrganisationHebdomadaire == nullptr)
        return std::nullopt;
    return FOrganisationHebdomadaire->horairesNuit(aJour);
}

const TBarrette *TSemainier::renvoieBarretteNuitSiExiste(const QDate &aDate) const
{
    return FListeBarrettes->renvoieBarretteDeNuitParDate(aDate);
}

TBarrette *TSemainier::renvoieBarretteDeNuit(const QDate &aDate)
{
    ZK_TRACE_ROUTINE("TSemainier.renvoieBarretteDeNuit");
    // An existing night is returned before the organisation is consulted, so it can still be
    // edited when its weekday has no boarding night.
    if (TBarrette *nuit = FListeBarrettes->renvoieBarretteDeNuitParDate(aDate))
        return nuit;
    const zk::TJours jour = zk::TJoursAssistant::renvoieJour(aDate);
    if (!nuitInternat(jour))
        return nullptr;
    const std::optional<THorairesNuit> horaires = horairesNuit(jour);
    if (!horaires) {
        ZK_TRACE(QStringLiteral("Pas de nuit le %1 : ni ce jour ni le lendemain n'ont de plage horaire")
                     .arg(texteDate(aDate)));
        return nullptr;
    }
    // Generation skips the holidays before it computes this flag, but an edit can fall in them, so
    // they are excluded here. Without a calendar the flag is false.
    const bool cadeau = FCalendrierScolaire != nullptr && FCalendrierScolaire->estUnJourFerieOuVaque(aDate) &&
                        !FCalendrierScolaire->estPendantLesVacances(aDate);
    // The edit that needs the night takes the undo snapshot.
    return FListeBarrettes->ajouteBarretteDeNuit(aDate, horaires->heureDebutEnMinutes, horaires->heureFinEnMinutes,
                                                 1.0f, TCadeau{cadeau}, THabituelle::non, QString(), false);
}

int TSemainier::renvoieNombreAEDPositionnesSurNuitsSemaine() const
{
    const QDate lundi = lundiCourant();
    int nombre = 0;
    for (int j = 0; j < zk::NOMBRE_JOURS; ++j) {
        const QDate jour = lundi.addDays(j);
        // A night bar on a weekday without boarding night is left out of the count, even if it has
        // AED.
        if (!nuitInternat(zk::TJoursAssistant::renvoieJour(jour)))
            continue;
        if (const TBarrette *nuit = renvoieBarretteNuitSiExiste(jour))
            nombre += nuit->renvoieNombreAEDSurBarrette();
    }
    return nombre;
}

int TSemainier::renvoieNombreNuitsCetAEDCetteSemaine(const TSurveillant &aAED, TTypeDecompte aTypeDecompte) const
{
    return renvoieNombreNuitsCetAEDCetteSemaine(lundiCourant(), aAED, aTypeDecompte);
}

int TSemainier::renvoieNombreNuitsCetAEDCetteSemaine(const QDate &aDate, const TSurveillant &aAED,
                                                     TTypeDecompte aTypeDecompte) const
{
    const QDate lundi = TListeBarrettesSemainier::lundiDe(aDate);
    int nombre = 0;
    for (int j = 0; j < zk::NOMBRE_JOURS; ++j) {
        const QDate jour = lundi.addDays(j);
        if (!nuitInternat(zk::TJoursAssistant::renvoieJour(jour)))
            continue;
        const TBarrette *nuit = renvoieBarretteNuitSiExiste(jour);
        if (nuit == nullptr)
            continue;
        const int indice = nuit->renvoieIndiceAED(aAED);
        // A negative index means the AED is not on that night; it must not reach
        // getHorsContratSurveillant.
        if (indice < 0)
            continue;
        const bool horsContrat = nuit->getHorsContratSurveillant(indice);
        // An AED with two nights in the week, one of them off contract, gets 1 for ttdContrat, 1
        // for ttdHorsContrat and 2 for ttdContratEtHorsContrat.
        switch (aTypeDecompte) {
        case TTypeDecompte::ttdContrat:
            nombre += horsContrat ? 0 : 1;
            break;
        case TTypeDecompte::ttdHorsContrat:
            nombre += horsContrat ? 1 : 0;
            break;
        case TTypeDecompte::ttdContratEtHorsContrat:
            ++nombre;
            break;
        }
    }
    return nombre;
}

bool TSemainier::estUneNuitAvecRemarque(const QDate &aDate, const TSurveillant *aAED, QString &aRemarque) const
{
    if (aAED == nullptr)
        return false;
    const TBarrette *nuit = renvoieBarretteNuitSiExiste(aDate);
    if (nuit == nullptr)
        return false;
    const int indice = nuit->renvoieIndiceAED(*aAED);
    if (indice < 0)
        return false;
    // From here aRemarque is overwritten, with an empty text when the answer is false; the earlier
    // returns leave it alone. A remark made of spaces counts as none.
    aRemarque = nuit->getRemarque(indice).trimmed();
    return !aRemarque.isEmpty();
}

bool TSemainier::estUneNuitHorsContrat(const QDate &aDate, const TSurveillant &aAED) const
{
    const TBarrette *nuit = renvoieBarretteNuitSiExiste(aDate);
    if (nuit == nullptr)
        return false;
    const int indice = nuit->renvoieIndiceAED(aAED);
    return indice >= 0 && nuit->getHorsContratSurveillant(indice);
}

bool TSemainier::uneAbsenceDeNuit(const QDate &aDate, const TSurveillant &aAED, bool &aRattrapable,
                                  TMotifAbsences &aMotif, QString &aRemarque) const
{
    const TBarrette *b = renvoieAbsenceDeNuit(aDate, aAED.id());
    if (b == nullptr)
        return false;
    // The three outputs are written on success alone: after false they still hold the caller's
    // values.
    aRattrapable = b->rattrapable();
    aMotif = b->motif();
    aRemarque = b->remarque();
    return true;
}

const TBarrette *TSemainier::renvoieAbsenceDeNuit(const QDate &aDate, qint64 aIdAED) const
{
    if (!aDate.isValid())
        return nullptr;
    const zk::TDateTime jour = zk::enTDateTime(aDate);
    // One pass over the week's list, in list order (the order of its absence ids): painting
    // asks this for every header shown.
    const TListeBarrettes *semaine = FListeBarrettes->trouveListeSemaine(aDate);
    if (semaine == nullptr)
        return nullptr;
    for (const TBarrette *b : semaine->elements())
        if (estAbsenceDeNuitAttribuee(*b) && zk::jourDe(b->date()) == jour && b->AEDid() == aIdAED)
            return b;
    return nullptr;
}

QHash<QPair<qint64, qint64>, const TBarrette *> TSemainier::absencesDeNuitSemaineActive() const
{
    QHash<QPair<qint64, qint64>, const TBarrette *> absences;
    // Follows the store's active Monday rather than lundiCourant(). A week without a list gives an
    // empty hash.
    const TListeBarrettes *semaine = FListeBarrettes->trouveListeSemaine(FListeBarrettes->lundiActif());
    if (semaine == nullptr)
        return absences;
    for (const TBarrette *b : semaine->elements()) {
        if (!estAbsenceDeNuitAttribuee(*b))
            continue;
        // Must stay the same computation as in cleAbsenceDeNuit, or callers would look up keys
        // that do not match. Two AED absent on one day get two entries; two absences of one AED on
        // one day share one.
        const auto cle = qMakePair(qint64(zk::jourDe(b->date())), b->AEDid());
        if (!absences.contains(cle)) // the first in list order, as uneAbsenceDeNuit
            absences.insert(cle, b);
    }
    return absences;
}

QPair<qint64, qint64> TSemainier::cleAbsenceDeNuit(const QDate &aDate, qint64 aIdAED)
{
    return qMakePair(qint64(zk::jourDe(zk::enTDateTime(aDate))), aIdAED);
}

bool TSemainier::disponibleDemainMatin(const QDate &aDate, const TSurveillant &aAED) const
{
    // The day after aDate decides: for a Thursday, Friday's event is looked up. Without an event,
    // or with one the AED takes no part in, the answer is true.
    const TBarretteExceptionnelle *evenement =
        FListeBarrettesExceptionnelles->renvoieEvenementExceptionnel(aDate.addDays(1), false);
    return evenement == nullptr || !evenement->participe(aAED.id());
}

} // namespace thrx
