/*
 * Keeps dated bars in one list per week, keyed by the week's Monday, and answers questions about
 * any date by first reducing it to that Monday. Additions create the week's list on demand, while
 * look-ups and deletions never do. One week is active: undo, redo and look-ups by index work on it
 * alone, through four identifier lists, one per bar type. Those lists mirror the active week's
 * content, so whatever changes that content or the active Monday must update or rebuild them. Each
 * week has its own undo history.
 */
#include "src/classes/readWrite/listes/ListeBarrettesSemainier.h"

#include "src/classes/readWrite/BarretteAssistant.h"
#include "src/classes/readWrite/PlageHoraireQuotidienne.h"
#include "src/classes/readWrite/SurveillantInfosMininum.h"
#include "zk/src/DateTime.h"
#include "zk/src/Exception.h"
#include "zk/src/classes/ErreursFlux.h"
#include "zk/src/classes/TMonitoring.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace thrx {

namespace {

// Bars store their date as a TDateTime. Going through QDate drops any time of day, so two dates
// can be compared with == as calendar days.
QDate dateDe(const TBarrette &aBarrette)
{
    return zk::enQDate(aBarrette.date());
}

// Keeps the order in which identifiers are first met. The search is linear at each call, which
// suits the short lists of one day or of the posts in use.
void ajouteSansRepetition(zk::TListeIdentifiants &aListe, qint64 aId)
{
    if (!aListe.contains(aId))
        aListe.append(aId);
}

} // namespace

// Gives the key under which every date of a week is filed. Other methods compare its result with
// FLundiActif or look it up in FBarrettes, so a date must go through here before either.
QDate TListeBarrettesSemainier::lundiDe(const QDate &aDate)
{
    // An invalid QDate has 0 as its day of week and no usable Monday, so it is stopped here,
    // before it can become a key. The look-ups and additions by date all pass through this check.
    zk::Assert(aDate.isValid(), QStringLiteral("Date invalide"));
    // Qt numbers Monday 1 and Sunday 7. A Thursday the 15th gives 1 - 4 = -3, so the 12th; Sunday
    // the 18th gives 1 - 7 = -6, the same 12th; a Monday is shifted by 0.
    return aDate.addDays(1 - aDate.dayOfWeek());
}

TListeBarrettesSemainier::TListeBarrettesSemainier() : FLundiActif(lundiParDefaut()) {}

// Delegating first means FLundiActif already has its default value when Read starts, and that the
// object counts as constructed: should Read throw, the destructor runs.
TListeBarrettesSemainier::TListeBarrettesSemainier(zk::IReadFlow &aFlux) : TListeBarrettesSemainier()
{
    Read(aFlux);
}

TListeBarrettesSemainier::~TListeBarrettesSemainier() = default;

// ---------------------------------------------------------------------------------------
// Stream

void TListeBarrettesSemainier::Write(zk::IWriteFlow &aFlux) const
{
    // The number of weeks comes first because Read loops on it. A week whose list was created and
    // holds no bar counts too, and is written like the others.
    aFlux.WriteInteger(static_cast<qint64>(FBarrettes.size()));
    for (const auto &[lundi, liste] : FBarrettes) {
        aFlux.WriteDate(zk::enTDateTime(lundi));
        liste->Write(aFlux);
    }
    // The active Monday closes the stream, after the weeks, and Read expects it there. The
    // identifier lists are not written, since Read rebuilds them from the active week.
    aFlux.WriteDate(zk::enTDateTime(FLundiActif));
}

// Reads in the order used by Write: number of weeks, then a Monday and its list for each, then the
// active Monday. Everything goes into local variables first, so a refused or truncated stream
// throws before any member is touched and the former content stays whole.
void TListeBarrettesSemainier::Read(zk::IReadFlow &aFlux)
{
    ZK_TRACE_ROUTINE("TListeBarrettesSemainier.Read");
    // Shared by the week keys and the active Monday. A key that is not a Monday could never be
    // found again, since the look-ups search only for the result of lundiDe.
    const auto lireLundi = [&aFlux]() {
        const QDate lundi = zk::enQDate(aFlux.ReadDate());
        if (!lundi.isValid() || lundi.dayOfWeek() != Qt::Monday)
            throw zk::EErreurLectureFlux("ReadDate");
        return lundi;
    };
    const qint64 nombre = aFlux.ReadEffectif("ReadInteger");
    TSemaines semaines;
    for (qint64 i = 0; i < nombre; ++i) {
        const QDate lundi = lireLundi();
        // A second list for the same Monday is refused: emplace would not insert it, and its bars
        // would vanish without notice.
        if (semaines.contains(lundi))
            throw zk::EErreurLectureFlux("ReadDate");
        auto liste = std::make_unique<TListeBarrettes>(aFlux);
        // Monday plus 6 days is the last day accepted, both ends included: for a week starting on
        // the 12th, a bar dated the 18th passes and one dated the 19th fails the read.
        const QDate dimanche = lundi.addDays(6);
        for (const TBarrette *b : liste->elements()) {
            const QDate jour = dateDe(*b);
            // A bar filed under the wrong week would be missed by the searches by date, which open
            // only the list of that date's week. Bars that are not of the dated kind are refused
            // for the same loop.
            if (!b->barretteSemainier() || !jour.isValid() || jour < lundi || jour > dimanche)
                throw zk::EErreurLectureFlux("ReadDate");
        }
        semaines.emplace(lundi, std::move(liste));
    }
    const QDate lundiActif = lireLundi();
    // From here on nothing more is read from the stream, so the new content replaces the old in
    // one go. The former weeks are destroyed with their bars and histories: pointers obtained
    // earlier no longer hold.
    FBarrettes = std::move(semaines);
    FLundiActif = lundiActif;
    // Has to come after both assignments, as the rebuild looks up FLundiActif in FBarrettes.
    // Without it the identifiers would still be those of the former content.
    miseAJourListesAuxiliaires();
}

// ---------------------------------------------------------------------------------------
// Weeks

const TListeBarrettes *TListeBarrettesSemainier::trouveListeSemaine(const QDate &aDate) const
{
    // Any day of the week will do as argument. A week without a list answers nullptr and is not
    // created, which keeps simple questions from adding empty weeks to the stream.
    const auto it = FBarrettes.find(lundiDe(aDate));
    return it == FBarrettes.end() ? nullptr : it->second.get();
}

TListeBarrettes *TListeBarrettesSemainier::trouveListeSemaine(const QDate &aDate)
{
    // The const form does the search; as_const selects it, as otherwise this method would call
    // itself without end. Removing the const is legitimate here because the object itself is not
    // const in this overload.
    return const_cast<TListeBarrettes *>(std::as_const(*this).trouveListeSemaine(aDate));
}

// Spares the searches by date a null test: a week without a list is seen as one with no bar, so
// loops run zero times and counts give 0.
const TListeBarrettes &TListeBarrettesSemainier::listeSemaineOuVide(const QDate &aDate) const
{
    // One empty list shared by all calls and all instances. It lives until the program ends, so
    // the reference stays valid, and it is const so that nobody can add a bar to it.
    static const TListeBarrettes listeVide;
    const TListeBarrettes *liste = trouveListeSemaine(aDate);
    return liste != nullptr ? *liste : listeVide;
}

// The creating counterpart of trouveListeSemaine, for callers about to change the week. The list
// stays in the map even if no bar is then added, so use the other form just to read.
TListeBarrettes &TListeBarrettesSemainier::renvoieListeBarrettes(const QDate &aDate)
{
    // try_emplace does one search for both cases: it either finds the existing list or inserts a
    // null pointer, which the next lines replace with a new list having its own undo stack.
    auto [it, cree] = FBarrettes.try_emplace(lundiDe(aDate));
    if (cree)
        it->second = std::make_unique<TListeBarrettes>(TAILLE_MAXI_PILE_UNDO);
    return *it->second;
}

TListeBarrettes &TListeBarrettesSemainier::renvoieListeBarrettesSemaineActive()
{
    return renvoieListeBarrettes(FLundiActif);
}

bool TListeBarrettesSemainier::dansSemaineActive(const QDate &aDate) const
{
    // Comparing Mondays is enough, as setLundiActif and Read only ever store a Monday in
    // FLundiActif.
    return lundiDe(aDate) == FLundiActif;
}

// Accepts any day of the wanted week. Moving from a Tuesday to the Friday of the same week changes
// nothing and leaves the identifier lists as they are; another week triggers a rebuild.
void TListeBarrettesSemainier::setLundiActif(const QDate &aDate)
{
    ZK_TRACE_ROUTINE("TListeBarrettesSemainier.setLundiActif");
    ZK_TRACE(u"FLundiActif en entrée", FLundiActif.toString(Qt::ISODate));
    const QDate nouveauLundi = lundiDe(aDate);
    ZK_TRACE(u"nouveauLundi", nouveauLundi.toString(Qt::ISODate));
    if (nouveauLundi != FLundiActif) {
        ZK_TRACE(u"On doit mettre à jour les listes auxiliaires");
        // The new Monday must be in place before the rebuild, which reads FLundiActif to choose
        // the week.
        FLundiActif = nouveauLundi;
        miseAJourListesAuxiliaires();
    }
    ZK_TRACE(u"FLundiActif en sortie", FLundiActif.toString(Qt::ISODate));
}

// Rebuilds the four lists from scratch out of the active week, in the order of its bars. To be
// called after any change that the methods here did not carry over one by one, such as an undo or
// a bar changed elsewhere.
void TListeBarrettesSemainier::miseAJourListesAuxiliaires()
{
    ZK_TRACE_ROUTINE("TListeBarrettesSemainier.miseAJourListesAuxiliaires");
    ZK_TRACE(u"On vide les FListeIdentifiantsBarrettesXXXXXX");
    // Cleared before the week is looked up, so that an active week without a list ends with four
    // empty lists and not with the identifiers of the week shown before.
    FListeIdentifiantsBarrettesJour.clear();
    FListeIdentifiantsBarrettesAbsence.clear();
    FListeIdentifiantsBarrettesNuit.clear();
    FListeIdentifiantsBarrettesEvenementExceptionnel.clear();
    ZK_TRACE(u"On récupère listeSemaineActive");
    const TListeBarrettes *liste = trouveListeSemaine(FLundiActif);
    if (liste == nullptr)
        return;
    ZK_TRACE(QStringLiteral("listeSemaineActive.effectif = %1").arg(liste->effectif()));
    int i = 0;
    for (const TBarrette *b : liste->elements()) {
        ZK_TRACE(QStringLiteral("barrette[%1].id = %2").arg(i++).arg(b->id()));
        listeIdentifiants(*b).append(b->id());
    }
}

// Single place where a bar type is tied to its list, used for the rebuild, the additions and the
// deletions alike, so that a bar is removed from the very list it was added to.
zk::TListeIdentifiants &TListeBarrettesSemainier::listeIdentifiants(const TBarrette &aBarrette)
{
    switch (aBarrette.typeBarrette()) {
    case TTypeBarrette::tbJour:
        return FListeIdentifiantsBarrettesJour;
    case TTypeBarrette::tbNuit:
        return FListeIdentifiantsBarrettesNuit;
    case TTypeBarrette::tbAbsence:
        return FListeIdentifiantsBarrettesAbsence;
    // Leaves the switch to reach the final return, which also gives a result on every path. With
    // no default label, compilers can warn when a new type is added to the enumeration and not
    // handled here.
    case TTypeBarrette::tbEvenementExceptionnel:
        break;
    }
    return FListeIdentifiantsBarrettesEvenementExceptionnel;
}

// ---------------------------------------------------------------------------------------
// Additions and deletions

TBarrette *TListeBarrettesSemainier::ajoute(const QDate &aDate, std::unique_ptr<TBarrette> aBarrette,
                                            bool aMiseAJourListeUndo)
{
    ZK_TRACE(u"On récupère la liste des barretes de la date voulue");
    // The week is chosen from aDate, not from the bar, so both must agree. The callers here pass
    // the same date to the bar and to this method.
    TListeBarrettes &liste = renvoieListeBarrettes(aDate);
    ZK_TRACE(u"On ajoute la barrette");
    // The snapshot comes before the addition, so that it holds the week without the new bar and an
    // undo can return to that state.
    if (aMiseAJourListeUndo)
        liste.forceMiseAJourListeUNDO();
    // The list's own form answers the bar: no look-up by identifier in a long week.
    TBarrette *barrette = liste.zk::TListeGenerique<TBarrette>::ajoute(std::move(aBarrette), true);
    ZK_TRACE(QStringLiteral("La barrette ajoutée a pour id = %1").arg(barrette->id()));
    // Only the active week is mirrored. A bar added to another week gets its identifier listed
    // when setLundiActif moves there and rebuilds the lists.
    if (dansSemaineActive(aDate)) {
        ZK_TRACE(QStringLiteral("On doit ajouter %1 dans la liste d'identifiants de son type").arg(barrette->id()));
        listeIdentifiants(*barrette).append(barrette->id());
    }
    return barrette;
}

// Builds the bar first and then hands it to ajoute, so a failure while building leaves no snapshot
// and creates no week. No overlap test is made: callers that need one can ask
// plageHoraireDisponible beforehand.
TBarrette *TListeBarrettesSemainier::ajouteBarretteDeJour(qint64 aAEDId, qint64 aContratId, const QDate &aDate,
                                                          int aHeureDebutEnMinutes, int aHeureFinEnMinutes,
                                                          qint64 aPosteId, float aCoefficient, TCadeau aCadeau,
                                                          THabituelle aHabituelle, const QString &aRemarque,
                                                          THorsContrat aHorsContrat, bool aMiseAJourListeUndo)
{
    ZK_TRACE_ROUTINE("TListeBarrettesSemainier.ajouteBarretteDeJour");
    // The two-valued enumerations keep the arguments from being swapped at the call; the bar's
    // description takes plain booleans, hence the conversion.
    const bool cadeau = aCadeau == TCadeau::oui;
    const bool habituelle = aHabituelle == THabituelle::oui;
    const bool horsContrat = aHorsContrat == THorsContrat::oui;
    ZK_TRACE(u"aAEDId", aAEDId);
    ZK_TRACE(u"aContratId", aContratId);
    ZK_TRACE(u"aDate", aDate.toString(Qt::ISODate));
    ZK_TRACE(u"Lundi correspondant à cette date", lundiDe(aDate).toString(Qt::ISODate));
    ZK_TRACE(u"FLundiActif actuel", FLundiActif.toString(Qt::ISODate));
    ZK_TRACE(u"aHeureDebutEnMinutes", aHeureDebutEnMinutes);
    ZK_TRACE(u"aHeureFinEnMinutes", aHeureFinEnMinutes);
    ZK_TRACE(u"aPosteId", aPosteId);
    ZK_TRACE(u"aCoefficient", static_cast<double>(aCoefficient));
    ZK_TRACE(u"aCadeau", cadeau);
    ZK_TRACE(u"aHabituelle", habituelle);
    ZK_TRACE(u"aHorsContrat", horsContrat);
    ZK_TRACE(u"aMiseAJourListeUndo", aMiseAJourListeUndo);
    auto barrette = std::make_unique<TBarrette>(TBarretteJourSemainier{.date = aDate,
                                                                       .aedId = aAEDId,
                                                                       .contratId = aContratId,
                                                                       .heureDebutEnMinutes = aHeureDebutEnMinutes,
                                                                       .heureFinEnMinutes = aHeureFinEnMinutes,
                                                                       .posteId = aPosteId,
                                                                       .coefficient = aCoefficient,
                                                                       .cadeau = cadeau,
                                                                       .habituelle = habituelle,
                                                                       .remarque = aRemarque,
                                                                       .horsContrat = horsContrat});
    return ajoute(aDate, std::move(barrette), aMiseAJourListeUndo);
}

TBarrette *TListeBarrettesSemainier::ajouteBarretteDeJour(qint64 aAEDId, qint64 aContratId, int aJour, int aMois,
                                                          int aAnnee, int aHeureDebutEnMinutes, int aHeureFinEnMinutes,
                                                          qint64 aPosteId, float aCoefficient, TCadeau aCadeau,
                                                          THabituelle aHabituelle, const QString &aRemarque,
                                                          THorsContrat aHorsContrat, bool aMiseAJourListeUndo)
{
    // QDate takes year, month, day, the reverse of the parameters. An impossible date such as 31
    // February gives an invalid QDate, which the Assert in lundiDe is there to stop.
    return ajouteBarretteDeJour(aAEDId, aContratId, QDate(aAnnee, aMois, aJour), aHeureDebutEnMinutes,
                                aHeureFinEnMinutes, aPosteId, aCoefficient, aCadeau, aHabituelle, aRemarque,
                                aHorsContrat, aMiseAJourListeUndo);
}

// The bar is created without any AED or post; the AED are placed on it afterwards. It is filed
// under the date on which the night begins although it ends the next day, so a Sunday night
// belongs to the week that is ending.
TBarrette *TListeBarrettesSemainier::ajouteBarretteDeNuit(const QDate &aDate, int aHeureDebutNuitEnMinutes,
                                                          int aHeureFinNuitLendemainEnMinutes, float aCoefficient,
                                                          TCadeau aCadeau, THabituelle aHabituelle,
                                                          const QString &aRemarque, bool aMiseAJourListeUndo)
{
    ZK_TRACE_ROUTINE("TListeBarrettesSemainier.ajouteBarretteDeNuit");
    ZK_TRACE(u"aDate", aDate.toString(Qt::ISODate));
    auto barrette =
        std::make_unique<TBarrette>(TBarretteNuitSemainier{.date = aDate,
                                                           .heureDebutEnMinutes = aHeureDebutNuitEnMinutes,
                                                           .heureFinEnMinutes = aHeureFinNuitLendemainEnMinutes,
                                                           .coefficient = aCoefficient,
                                                           .cadeau = aCadeau == TCadeau::oui,
                                                           .habituelle = aHabituelle == THabituelle::oui,
                                                           .remarque = aRemarque});
    return ajoute(aDate, std::move(barrette), aMiseAJourListeUndo);
}

TBarrette *TListeBarrettesSemainier::ajouteBarretteDeNuit(int aJour, int aMois, int aAnnee,
                                                          int aHeureDebutNuitEnMinutes,
                                                          int aHeureFinNuitLendemainEnMinutes, float aCoefficient,
                                                          TCadeau aCadeau, THabituelle aHabituelle,
                                                          const QString &aRemarque, bool aMiseAJourListeUndo)
{
    // The date given is that of the evening, not of the morning after; it goes to QDate in year,
    // month, day order.
    return ajouteBarretteDeNuit(QDate(aAnnee, aMois, aJour), aHeureDebutNuitEnMinutes, aHeureFinNuitLendemainEnMinutes,
                                aCoefficient, aCadeau, aHabituelle, aRemarque, aMiseAJourListeUndo);
}

// Besides the absence itself, the bar records what it stands in place of: whether it came from a
// night, the post and the out-of-contract mark. Nothing is removed here; the original bar, if
// still in the list, is the caller's concern.
TBarrette *TListeBarrettesSemainier::ajouteBarretteAbsence(const QDate &aDate, qint64 aAEDId, qint64 aContratId,
                                                           int aHeureDebutEnMinutes, int aHeureFinEnMinutes,
                                                           TMotifAbsences aMotifAbsence, TRattrapable aRattrapable,
                                                           TOrigineAbsence aOrigineNuit, qint64 aOriginePosteId,
                                                           THorsContrat aOrigineHorsContrat, const QString &aRemarque,
                                                           bool aMiseAJourListeUndo)
{
    ZK_TRACE_ROUTINE("TListeBarrettesSemainier.ajouteBarretteAbsence");
    const bool rattrapable = aRattrapable == TRattrapable::oui;
    const bool origineNuit = aOrigineNuit == TOrigineAbsence::nuit;
    const bool origineHorsContrat = aOrigineHorsContrat == THorsContrat::oui;
    ZK_TRACE(u"aDate", aDate.toString(Qt::ISODate));
    ZK_TRACE(u"aAEDId", aAEDId);
    auto barrette = std::make_unique<TBarrette>(TBarretteAbsence{.date = aDate,
                                                                 .aedId = aAEDId,
                                                                 .contratId = aContratId,
                                                                 .heureDebutEnMinutes = aHeureDebutEnMinutes,
                                                                 .heureFinEnMinutes = aHeureFinEnMinutes,
                                                                 .motif = aMotifAbsence,
                                                                 .rattrapable = rattrapable,
                                                                 .origineNuit = origineNuit,
                                                                 .originePosteId = aOriginePosteId,
                                                                 .origineHorsContrat = origineHorsContrat,
                                                                 .remarque = aRemarque});
    return ajoute(aDate, std::move(barrette), aMiseAJourListeUndo);
}

TBarrette *TListeBarrettesSemainier::ajouteBarretteAbsence(int aJour, int aMois, int aAnnee, qint64 aAEDId,
                                                           qint64 aContratId, int aHeureDebutEnMinutes,
                                                           int aHeureFinEnMinutes, TMotifAbsences aMotifAbsence,
                                                           TRattrapable aRattrapable, TOrigineAbsence aOrigineNuit,
                                                           qint64 aOriginePosteId, THorsContrat aOrigineHorsContrat,
                                                           const QString &aRemarque, bool aMiseAJourListeUndo)
{
    // Same reordering to year, month, day as in the other forms by separate numbers; the checks on
    // the date happen later, in lundiDe.
    return ajouteBarretteAbsence(QDate(aAnnee, aMois, aJour), aAEDId, aContratId, aHeureDebutEnMinutes,
                                 aHeureFinEnMinutes, aMotifAbsence, aRattrapable, aOrigineNuit, aOriginePosteId,
                                 aOrigineHorsContrat, aRemarque, aMiseAJourListeUndo);
}

// aDate only serves to find the week, so any day of the bar's week is accepted. A bar filed in
// another week is not searched for: the answer is then false, with neither deletion nor snapshot.
bool TListeBarrettesSemainier::supprimeBarrette(qint64 aBarretteId, const QDate &aDate, bool aMiseAJourListeUndo)
{
    ZK_TRACE_ROUTINE("TListeBarrettesSemainier.supprimeBarrette");
    TListeBarrettes *liste = trouveListeSemaine(aDate);
    const TBarrette *barrette = liste != nullptr ? liste->objetParId(aBarretteId) : nullptr;
    if (barrette == nullptr)
        return false;
    // The list must be chosen while the bar still exists, because its type is read from it. After
    // supprimeObjetParId the pointer barrette can no longer be used.
    zk::TListeIdentifiants &identifiants = listeIdentifiants(*barrette);
    liste->supprimeObjetParId(aBarretteId, aMiseAJourListeUndo);
    // The identifier lists describe the active week only, so a deletion in another week has
    // nothing to take out of them.
    if (dansSemaineActive(aDate))
        identifiants.removeAll(aBarretteId);
    return true;
}

// Takes an AED out of every week, not just the active one. Day and absence bars of that AED are
// deleted; shared bars lose the AED and stay while others remain on them. The result counts the
// deleted bars, so a night that merely lost this AED among others adds nothing to it.
int TListeBarrettesSemainier::supprimeToutesLesBarrettes(qint64 aAEDId, bool aMiseAJourListeUndo)
{
    ZK_TRACE_ROUTINE("TListeBarrettesSemainier.supprimeToutesLesBarrettes");
    int nombre = 0;
    for (auto &[lundi, liste] : FBarrettes) {
        // A first pass only looks for the AED, so that weeks without it receive no snapshot and
        // keep their undo history as it was.
        bool concernee = false;
        for (const TBarrette *b : liste->elements()) {
            // Day and absence bars carry a single AED, read with AEDid once the bar is known to be
            // assigned. The other types hold a list of participants, which has to be searched.
            const bool seul = b->barretteJour() || b->barretteAbsence();
            if (seul ? (b->attribuee() && b->AEDid() == aAEDId) : b->estPositionneAED(aAEDId)) {
                concernee = true;
                break;
            }
        }
        if (!concernee)
            continue;
        // Must precede the second pass, which changes the participants in place. There is one
        // snapshot per week concerned, and since undo acts on the active week alone, each week has
        // to be made active to be restored.
        if (aMiseAJourListeUndo)
            liste->forceMiseAJourListeUNDO();
        // Identifiers are collected and the bars removed after the loop, as deleting from the list
        // while going through its elements would upset the iteration.
        zk::TListeIdentifiants aSupprimer;
        for (TBarrette *b : liste->elements()) {
            if (b->barretteJour() || b->barretteAbsence()) {
                if (b->attribuee() && b->AEDid() == aAEDId)
                    aSupprimer.append(b->id());
            } else {
                // The AED may be on it under several contracts.
                while (b->depositionneAED(aAEDId)) {
                }
                if (b->nonAttribuee())
                    aSupprimer.append(b->id());
            }
        }
        // No second snapshot: the one taken above already covers the participants and the
        // deletions, so a single undo brings back both.
        liste->supprimeObjets(aSupprimer, false);
        nombre += static_cast<int>(aSupprimer.size());
    }
    // Done once after all the weeks. Rebuilding is simpler than taking out identifiers one by one,
    // and costs no more than one pass over the active week.
    miseAJourListesAuxiliaires();
    return nombre;
}

// Histories are kept per week, so each one is emptied, including those of weeks that are not
// active.
void TListeBarrettesSemainier::videHistoriques()
{
    for (auto &[lundi, liste] : FBarrettes)
        liste->videHistoriques();
}

// ---------------------------------------------------------------------------------------
// Active week

TBarrette *TListeBarrettesSemainier::renvoieBarretteParId(qint64 aBarretteId) const
{
    // The active week's bars are handed out for edits, as the other bar look-ups of the board do.
    auto *liste = const_cast<TListeBarrettes *>(trouveListeSemaine(FLundiActif));
    // Looks in the active week only: the identifier of a bar from another week gives nullptr.
    // Changes made through the pointer take no snapshot, so call miseAjourListeUndo beforehand if
    // they must be undoable.
    return liste == nullptr ? nullptr : liste->objetParId(aBarretteId);
}

TBarrette *TListeBarrettesSemainier::barretteParIndice(const zk::TListeIdentifiants &aListe, int aIndex) const
{
    // Valid indices go from 0 to size - 1, so an empty list accepts none. The index is a position
    // among bars of one type, not a position in the week's list.
    zk::AssertIndice(aIndex >= 0 && aIndex < aListe.size(), aIndex);
    return renvoieBarretteParId(aListe[aIndex]);
}

TBarrette *TListeBarrettesSemainier::renvoieBarretteJour(int aIndex) const
{
    return barretteParIndice(FListeIdentifiantsBarrettesJour, aIndex);
}

TBarrette *TListeBarrettesSemainier::renvoieBarretteNuit(int aIndex) const
{
    return barretteParIndice(FListeIdentifiantsBarrettesNuit, aIndex);
}

TBarrette *TListeBarrettesSemainier::renvoieBarretteAbsence(int aIndex) const
{
    return barretteParIndice(FListeIdentifiantsBarrettesAbsence, aIndex);
}

TBarrette *TListeBarrettesSemainier::renvoieBarretteEvenementExceptionnel(int aIndex) const
{
    return barretteParIndice(FListeIdentifiantsBarrettesEvenementExceptionnel, aIndex);
}

// Acts on the active week's history alone. False when that week has no list or nothing could be
// undone, and then the identifier lists are left as they are.
bool TListeBarrettesSemainier::undo()
{
    ZK_TRACE_ROUTINE("TListeBarrettesSemainier.undo");
    TListeBarrettes *liste = trouveListeSemaine(FLundiActif);
    if (liste == nullptr || !liste->undo())
        return false;
    // Going back may bring back deleted bars or remove added ones, so the identifiers have to be
    // read again from the restored list.
    miseAJourListesAuxiliaires();
    return true;
}

bool TListeBarrettesSemainier::redo()
{
    ZK_TRACE_ROUTINE("TListeBarrettesSemainier.redo");
    TListeBarrettes *liste = trouveListeSemaine(FLundiActif);
    if (liste == nullptr || !liste->redo())
        return false;
    // Same need as after an undo: the bars of the week may have changed, and look-ups by index go
    // through the identifier lists.
    miseAJourListesAuxiliaires();
    return true;
}

// Asks through the searching form, so a week with no list simply answers false and is not created
// by the question.
bool TListeBarrettesSemainier::undoDisponible() const
{
    const TListeBarrettes *liste = trouveListeSemaine(FLundiActif);
    return liste != nullptr && liste->undoDisponible();
}

bool TListeBarrettesSemainier::redoDisponible() const
{
    const TListeBarrettes *liste = trouveListeSemaine(FLundiActif);
    return liste != nullptr && liste->redoDisponible();
}

// For callers about to edit bars of the active week directly. It creates the week's list if there
// is none, so that even a week still empty has a state to return to.
void TListeBarrettesSemainier::miseAjourListeUndo()
{
    renvoieListeBarrettesSemaineActive().forceMiseAJourListeUNDO();
    miseAJourListesAuxiliaires();
}

// To be called when the active week's list was changed without going through the methods here, for
// instance after adding to the list answered by renvoieListeBarrettesSemaineActive.
void TListeBarrettesSemainier::rafraichirListeBarrettesSemaineCourante()
{
    miseAJourListesAuxiliaires();
}

// ---------------------------------------------------------------------------------------
// Any date

namespace {

// The day bars of that date in the list (a week's list holds seven days).
template <typename F>
void pourChaqueBarretteDuJour(const TListeBarrettes &aListe, const QDate &aDate, F aFonction)
{
    // Turning a bar's date into a QDate is the dear part: the bars more than a day away
    // cannot be of that date and are passed over first.
    const bool filtre = aDate.isValid();
    // The unit is the day. A bar dated the next day differs by 1, passes the filter and is dropped
    // by the exact comparison; one dated three days later is dropped by the subtraction alone. The
    // margin of 2 leaves room for a time of day in the bar's date.
    const zk::TDateTime jour = filtre ? zk::enTDateTime(aDate) : 0;
    for (const TBarrette *b : aListe.elements())
        if ((!filtre || std::abs(b->date() - jour) < 2) && dateDe(*b) == aDate)
            aFonction(b);
}

} // namespace

// The week's whole list is scanned; the date is passed on with the AED's data, and the bar itself
// decides whether it matches.
int TListeBarrettesSemainier::renvoieNombreBarrettesJour(const QDate &aDate,
                                                         const TSurveillantInfosMinimum &aSurveillantInfo) const
{
    const zk::TDateTime jour = zk::enTDateTime(aDate);
    int nombre = 0;
    for (const TBarrette *b : listeSemaineOuVide(aDate).elements())
        if (b->barretteDeJourRemplitCriteres(jour, aSurveillantInfo))
            ++nombre;
    return nombre;
}

// A night is found by the date it begins on: the night from Monday to Tuesday is answered for
// Monday and not for Tuesday. The first match in list order is returned.
const TBarrette *TListeBarrettesSemainier::renvoieBarretteDeNuitParDate(const QDate &aDate) const
{
    for (const TBarrette *b : listeSemaineOuVide(aDate).elements())
        if (b->barretteNuit() && dateDe(*b) == aDate)
            return b;
    return nullptr;
}

bool TListeBarrettesSemainier::estPositionneSurNuit(const QDate &aDate,
                                                    const TSurveillantInfosMinimum &aSurveillantInfo) const
{
    const TBarrette *nuit = renvoieBarretteDeNuitParDate(aDate);
    return nuit != nullptr && nuit->estPositionneAED(aSurveillantInfo);
}

// Gathers the AED placed on the bars of a date, each once, in the order met. Absence and
// exceptional event bars count like day bars; only nights depend on aNuitAussi.
zk::TListeIdentifiants
TListeBarrettesSemainier::renvoieIdentifiantsAEDBarrettes(const QDate &aDate, TNuitsAussi aNuitAussi,
                                                          TMatineesNuitVeille aMatineesNuitVeille) const
{
    zk::TListeIdentifiants resultat;
    pourChaqueBarretteDuJour(listeSemaineOuVide(aDate), aDate, [&](const TBarrette *b) {
        if (b->barretteNuit()) {
            if (aNuitAussi == TNuitsAussi::oui)
                for (qint64 id : b->renvoieListeIdentifiantsPositionnes())
                    ajouteSansRepetition(resultat, id);
        } else {
            for (qint64 id : b->renvoieListeIdentifiantsPositionnes())
                ajouteSansRepetition(resultat, id);
        }
    });
    // The morning after a night belongs to a bar dated the day before. For a Monday that bar is in
    // the previous week's list, hence the separate look-up with veille. This part does not depend
    // on aNuitAussi.
    if (aMatineesNuitVeille == TMatineesNuitVeille::avec) {
        const QDate veille = aDate.addDays(-1);
        pourChaqueBarretteDuJour(listeSemaineOuVide(veille), veille, [&](const TBarrette *b) {
            if (b->barretteNuit())
                for (qint64 id : b->renvoieListeIdentifiantsPositionnes())
                    ajouteSansRepetition(resultat, id);
        });
    }
    return resultat;
}

bool TListeBarrettesSemainier::barretteAujourdhui(qint64 aAEDId, const QDate &aDate, TNuitsAussi aNuitAussi) const
{
    // The night of the day before is left out: an AED whose only presence on aDate is the end of
    // that night gives false.
    return renvoieIdentifiantsAEDBarrettes(aDate, aNuitAussi, TMatineesNuitVeille::sans).contains(aAEDId);
}

// Only day bars are considered. The post recorded as the origin of an absence is not included.
zk::TListeIdentifiants TListeBarrettesSemainier::renvoieIdentifiantsPosteBarrettes(const QDate &aDate) const
{
    zk::TListeIdentifiants resultat;
    pourChaqueBarretteDuJour(listeSemaineOuVide(aDate), aDate, [&](const TBarrette *b) {
        if (b->barretteJour())
            ajouteSansRepetition(resultat, b->posteId());
    });
    return resultat;
}

// Goes through every week held, active or not. A post that appears only as the origin of an
// absence is not reported.
zk::TListeIdentifiants TListeBarrettesSemainier::renvoieListeIdentifiantsPostesUtilises() const
{
    zk::TListeIdentifiants resultat;
    for (const auto &[lundi, liste] : FBarrettes)
        for (const TBarrette *b : liste->elements())
            if (b->barretteJour())
                ajouteSansRepetition(resultat, b->posteId());
    return resultat;
}

// Finds the nearest matching bar that starts strictly after aHoraire. With aHoraire 600 and bars
// starting at 600, 660 and 840, the first is passed over, 660 is kept at distance 60, and 840 at
// distance 240 does not replace it.
const TBarrette *TListeBarrettesSemainier::barretteDerriere(const QDate &aDate,
                                                            const TSurveillantInfosMinimum &aSurveillantInfo,
                                                            int aHoraire) const
{
    ZK_TRACE_ROUTINE("TListeBarrettesSemainier.barretteDerriere");
    const zk::TDateTime jour = zk::enTDateTime(aDate);
    const TBarrette *trouvee = nullptr;
    // Number of minutes in a day, used as a starting bound: a bar is kept only when nearer than
    // that.
    int distance = 1440;
    ZK_TRACE(u"On cherche la barrette la plus proche de l'horaire", aHoraire);
    for (const TBarrette *b : listeSemaineOuVide(aDate).elements()) {
        if (!b->barretteDeJourRemplitCriteres(jour, aSurveillantInfo) || b->heureDebutEnMinutes() <= aHoraire)
            continue;
        const int d = b->heureDebutEnMinutes() - aHoraire;
        ZK_TRACE(u"distance", d);
        ZK_TRACE(u"id", b->id());
        // Strict comparison, so of two bars starting at the same time the first in list order is
        // kept.
        if (d < distance) {
            distance = d;
            trouvee = b;
        }
    }
    if (trouvee != nullptr)
        ZK_TRACE(u"La barrette trouvée a pour id", trouvee->id());
    else
        ZK_TRACE(u"Aucune barrette trouvée derrière. On renvoie nil");
    return trouvee;
}

int TListeBarrettesSemainier::tempsApres(const QDate &aDate, const TPlageHoraireQuotidienne &aPlageHoraire,
                                         const TSurveillantInfosMinimum &aSurveillantInfo, int aHoraire) const
{
    const TBarrette *b = barretteDerriere(aDate, aSurveillantInfo, aHoraire);
    // Time up to the next bar, or up to the end of the range when none follows. From 600, a bar
    // starting at 660 gives 60; with none and a range ending at 1080, 480. An aHoraire past the
    // end of the range gives a negative result.
    return (b != nullptr ? b->heureDebutEnMinutes() : aPlageHoraire.heureFinEnMinutes()) - aHoraire;
}

bool TListeBarrettesSemainier::tempsSuffisantApres(const QDate &aDate, const TPlageHoraireQuotidienne &aPlageHoraire,
                                                   const TSurveillantInfosMinimum &aSurveillantInfo, int aHoraire,
                                                   int aTempsDemande) const
{
    // Having exactly the time asked for is enough: 60 minutes free for 60 requested gives true.
    return tempsApres(aDate, aPlageHoraire, aSurveillantInfo, aHoraire) >= aTempsDemande;
}

bool TListeBarrettesSemainier::intersecteBarretteHeureDeDebut(const QDate &aDate,
                                                              const TSurveillantInfosMinimum &aSurveillantInfo,
                                                              int aHoraireMin, int aHoraireMax,
                                                              qint64 aBarretteIdAIgnorer) const
{
    const zk::TDateTime jour = zk::enTDateTime(aDate);
    // Bound once, so that begin and end come from the same container. For a week without a list it
    // is the shared empty one, and any_of answers false.
    const auto &elements = listeSemaineOuVide(aDate).elements();
    return std::any_of(elements.begin(), elements.end(), [&](const TBarrette *b) {
        // Skipping aBarretteIdAIgnorer lets a bar already in the list be tested for new hours
        // without being stopped by its own present ones.
        return b->id() != aBarretteIdAIgnorer && b->barretteDeJourRemplitCriteres(jour, aSurveillantInfo) &&
               b->debutIntersecte(aHoraireMin, aHoraireMax);
    });
}

bool TListeBarrettesSemainier::intersecteBarretteHeureDeFin(const QDate &aDate,
                                                            const TSurveillantInfosMinimum &aSurveillantInfo,
                                                            int aHoraireMin, int aHoraireMax,
                                                            qint64 aBarretteIdAIgnorer) const
{
    const zk::TDateTime jour = zk::enTDateTime(aDate);
    const auto &elements = listeSemaineOuVide(aDate).elements();
    return std::any_of(elements.begin(), elements.end(), [&](const TBarrette *b) {
        // Same selection as for the start times, the bar to ignore included, but the test bears on
        // the end of each bar. A bar that covers the whole span may have neither end inside it, so
        // these two tests do not replace plageHoraireDisponible.
        return b->id() != aBarretteIdAIgnorer && b->barretteDeJourRemplitCriteres(jour, aSurveillantInfo) &&
               b->finIntersecte(aHoraireMin, aHoraireMax);
    });
}

// True as soon as no matching bar overlaps the span, hence for a week without bars. The opening
// hours are not looked at, and there is no bar to ignore: one that is being moved counts against
// itself as long as it is in the list.
bool TListeBarrettesSemainier::plageHoraireDisponible(const QDate &aDate,
                                                      const TSurveillantInfosMinimum &aSurveillantInfo,
                                                      int aHeureDebutEnMinutes, int aHeureFinEnMinutes) const
{
    const zk::TDateTime jour = zk::enTDateTime(aDate);
    for (const TBarrette *b : listeSemaineOuVide(aDate).elements())
        if (b->barretteDeJourRemplitCriteres(jour, aSurveillantInfo) &&
            TBarretteAssistant::intersectePlageHoraire(*b, aHeureDebutEnMinutes, aHeureFinEnMinutes))
            return false;
    return true;
}

} // namespace thrx
