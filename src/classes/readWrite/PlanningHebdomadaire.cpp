/*
 * Builds, copies, streams and edits a weekly planning whose day bars and night bars sit in one bar
 * list. The night operations reach their bar through nuit(), which gives nullptr for a weekday
 * without a night, so those weekdays are skipped or count 0. An edit first checks that it has
 * something to act on, then takes the undo snapshot if asked, then changes the bars; a snapshot
 * taken after the change would restore the wrong state. Reading fills local values first and
 * replaces the members only once the whole record has been read.
 */
#include "src/classes/readWrite/PlanningHebdomadaire.h"

#include "src/classes/modele/LectureValidee.h"
#include "zk/src/classes/THorloge.h"
#include "zk/src/classes/TJoursAssistant.h"
#include "zk/src/classes/TMonitoring.h"

namespace thrx {

namespace {

// Monday-first order is also the record order of the seven night flags in Write and Read; another
// order here would attach the flags of existing files to the wrong weekdays.
constexpr std::array<zk::TJours, zk::NOMBRE_JOURS> JOURS = {
    zk::TJours::tjourLundi,    zk::TJours::tjourMardi,  zk::TJours::tjourMercredi, zk::TJours::tjourJeudi,
    zk::TJours::tjourVendredi, zk::TJours::tjourSamedi, zk::TJours::tjourDimanche,
};

zk::TDateTime maintenant()
{
    return zk::enTDateTime(zk::THorloge::maintenant());
}

} // namespace

// The accessors dereference the three pointers without a test, so they are allocated here, before
// the body of any constructor that delegates to this one runs.
TPlanningHebdomadaire::TPlanningHebdomadaire()
    : zk::TReadWriteObjectWithID(1),
      FListeDesBarrettes(std::make_unique<TListeBarrettesPlanningHebdomadaire>(TAILLE_MAXI_PILE_UNDO)),
      FConfiguration(std::make_unique<TConfigurationPlanningHebdomadaire>()),
      FConfigurationDetachee(std::make_unique<TConfigurationPlanningHebdomadaire>())
{
}

TPlanningHebdomadaire::TPlanningHebdomadaire(const TNuitsSemaine &aNuitsSemaine, const QString &aIntitule,
                                             const QString &aCommentaire, TGranularites aGraduationOptimale)
    : TPlanningHebdomadaire()
{
    FDateCreation = maintenant();
    // The title is checked as a single line, as in Read; the comment below is checked without that
    // restriction.
    FIntitule = zk::verifieTexteEnregistrable(aIntitule, zk::TLigneUnique::oui);
    FCommentaire = zk::verifieTexteEnregistrable(aCommentaire);
    // Setting the flags is enough to open the nights: the new list already has its empty night
    // bars, and nuit() hands them out according to these flags.
    FNuitsSemaine = aNuitsSemaine;
    FConfiguration->setGranularite(aGraduationOptimale);
    FConfigurationDetachee->setGranularite(aGraduationOptimale);
}

// The night flags and the bar list must be set in the initialiser list, because the body calls
// positionneAEDSurNuit, which depends on both. The flags of all seven weekdays are copied, even
// for weekdays that are not imported; only the day bars and the AED on the nights follow
// aListeJoursAImporter.
TPlanningHebdomadaire::TPlanningHebdomadaire(const TPlanningHebdomadaire &aSource,
                                             const TJoursAImporter &aListeJoursAImporter,
                                             TGranularites aGraduationOptimale)
    : zk::TReadWriteObjectWithID(1), FDateCreation(maintenant()), FIntitule(aSource.FIntitule),
      FCommentaire(aSource.FCommentaire), FVerrouille(aSource.FVerrouille), FNuitsSemaine(aSource.FNuitsSemaine),
      FListeDesBarrettes(std::make_unique<TListeBarrettesPlanningHebdomadaire>(
          *aSource.FListeDesBarrettes, aListeJoursAImporter, TAILLE_MAXI_PILE_UNDO)),
      FConfiguration(TConfigurationPlanningHebdomadaire::copie(*aSource.FConfiguration)),
      FConfigurationDetachee(TConfigurationPlanningHebdomadaire::copie(*aSource.FConfigurationDetachee))
{
    ZK_TRACE_ROUTINE("TPlanningHebdomadaire.Create");
    FConfiguration->setGranularite(aGraduationOptimale);
    FConfigurationDetachee->setGranularite(aGraduationOptimale);
    ZK_TRACE(u"On recopie les AED positionnés sur les éventuels \"forfait nuit\"");
    for (zk::TJours jour : JOURS) {
        if (!aListeJoursAImporter[static_cast<std::size_t>(ordinal(jour))])
            continue;
        // This is 0 when the source has no night that weekday, so the loop below then does
        // nothing.
        const int nombre = aSource.renvoieNombreAEDPositionnesNuit(jour);
        ZK_TRACE(QStringLiteral("On s'occupe du %1").arg(zk::TJoursAssistant::renvoieJour(jour, false)));
        ZK_TRACE(QStringLiteral("%1 AED à recopier ce jour là").arg(nombre));
        // Only the identifier of each AED is carried over, and each placement asks for its own
        // snapshot: three AED on a night make three requests.
        for (int i = 0; i < nombre; ++i)
            positionneAEDSurNuit(jour, aSource.renvoieIdSurveillantPositionne(jour, i), true);
    }
}

TPlanningHebdomadaire::TPlanningHebdomadaire(zk::IReadFlow &aFlux) : TPlanningHebdomadaire()
{
    // The delegated constructor has finished at this point, so if Read throws, the destructor runs
    // and the members are released.
    Read(aFlux);
}

TPlanningHebdomadaire::~TPlanningHebdomadaire() = default;

void TPlanningHebdomadaire::Write(zk::IWriteFlow &aFlux) const
{
    // The order of the fields below is the file format: Read must take them in exactly the same
    // order.
    StartWrite(aFlux);
    aFlux.WriteDateTime(FDateCreation);
    aFlux.WriteString(FIntitule);
    aFlux.WriteString(FCommentaire);
    aFlux.WriteBoolean(FVerrouille);
    for (zk::TJours jour : JOURS)
        aFlux.WriteBoolean(FNuitsSemaine[jour]);
    FListeDesBarrettes->Write(aFlux);
    FConfiguration->Write(aFlux);
    FConfigurationDetachee->Write(aFlux);
}

// Everything is read into locals, so an exception at any field, even in the last configuration,
// leaves the members of this class untouched.
void TPlanningHebdomadaire::Read(zk::IReadFlow &aFlux)
{
    ZK_TRACE_ROUTINE("TPlanningHebdomadaire.Read");
    StartRead(aFlux);
    const zk::TDateTime dateCreation = aFlux.ReadDateTime();
    QString intitule = lireTexte(aFlux, zk::TLigneUnique::oui, "TPlanningHebdomadaire.intitule");
    QString commentaire = lireTexte(aFlux, zk::TLigneUnique::non, "TPlanningHebdomadaire.commentaire");
    const bool verrouille = aFlux.ReadBoolean();
    TNuitsSemaine nuits;
    for (zk::TJours jour : JOURS)
        nuits[jour] = aFlux.ReadBoolean();
    // The list's seven nights are those of the file.
    auto liste = std::make_unique<TListeBarrettesPlanningHebdomadaire>(aFlux);
    // The main configuration comes first, then the detached one. Both have the same type, so
    // swapping the two lines would compile and silently exchange them.
    auto configuration = std::make_unique<TConfigurationPlanningHebdomadaire>(aFlux);
    auto configurationDetachee = std::make_unique<TConfigurationPlanningHebdomadaire>(aFlux);

    FDateCreation = dateCreation;
    FIntitule = std::move(intitule);
    FCommentaire = std::move(commentaire);
    FVerrouille = verrouille;
    FNuitsSemaine = nuits;
    // The former list is destroyed here: references from listeDesBarrettes() and pointers from
    // renvoieBarrettes() obtained before the read must no longer be used.
    FListeDesBarrettes = std::move(liste);
    FConfiguration = std::move(configuration);
    FConfigurationDetachee = std::move(configurationDetachee);
}

// ---------------------------------------------------------------------------------------
// Nights

const TBarrette *TPlanningHebdomadaire::nuit(zk::TJours aJour) const
{
    // The week's flag decides, not the content of the list: a weekday whose flag is false gives
    // nullptr even though the list has a night bar for it.
    return uneNuit(aJour) ? FListeDesBarrettes->renvoieBarretteNuit(aJour) : nullptr;
}

// Must be called before the bars are changed. With false nothing is recorded, which lets a caller
// group several edits under one snapshot of its own.
void TPlanningHebdomadaire::miseAJourUndo(bool aMiseAJourListeUndo)
{
    if (aMiseAJourListeUndo)
        FListeDesBarrettes->forceMiseAJourListeUNDO();
}

bool TPlanningHebdomadaire::estPositionneSurNuit(zk::TJours aJour, qint64 aAEDId) const
{
    const TBarrette *b = nuit(aJour);
    return b != nullptr && b->estPositionneAED(aAEDId);
}

bool TPlanningHebdomadaire::estPositionneSurNuitPrecedente(zk::TJours aJour, qint64 aAEDId) const
{
    return estPositionneSurNuit(zk::TJoursAssistant::renvoieJourPrecedent(aJour), aAEDId);
}

void TPlanningHebdomadaire::positionneAEDSurNuit(zk::TJours aJour, qint64 aAEDid, bool aMiseAJourListeUndo)
{
    // Testing before the snapshot avoids an undo step that would change nothing on a weekday
    // without a night.
    if (nuit(aJour) == nullptr)
        return;
    miseAJourUndo(aMiseAJourListeUndo);
    nuit(aJour)->positionneAED(aAEDid);
}

void TPlanningHebdomadaire::positionneAEDSurNuits(qint64 aAEDid, bool aMiseAJourListeUndo)
{
    // The weekdays are collected first because the snapshot must precede the first placement and
    // be taken only if there is one. With nights on Monday, Tuesday and Thursday and the AED
    // already on Tuesday, the list is Monday and Thursday: one snapshot, two placements.
    QList<zk::TJours> jours;
    for (zk::TJours jour : JOURS)
        if (nuit(jour) != nullptr && !estPositionneSurNuit(jour, aAEDid))
            jours.append(jour);
    if (jours.isEmpty())
        return;
    miseAJourUndo(aMiseAJourListeUndo);
    // No null test is needed, since the filter above kept only weekdays that have a night.
    for (zk::TJours jour : jours)
        nuit(jour)->positionneAED(aAEDid);
}

void TPlanningHebdomadaire::positionneAucunAEDSurNuit(zk::TJours aJour, bool aMiseAJourListeUndo)
{
    // A count of 0 covers both an empty night and a weekday without one, so nuit(aJour) is not
    // null further down.
    if (renvoieNombreAEDPositionnesNuit(aJour) == 0)
        return;
    miseAJourUndo(aMiseAJourListeUndo);
    nuit(aJour)->positionneAucunAED();
}

void TPlanningHebdomadaire::supprimeAEDNuit(zk::TJours aJour, qint64 aAEDid, bool aMiseAJourListeUndo)
{
    // True only when the weekday has a night, which also makes the dereference below valid.
    if (!estPositionneSurNuit(aJour, aAEDid))
        return;
    miseAJourUndo(aMiseAJourListeUndo);
    nuit(aJour)->depositionneAED(aAEDid);
}

bool TPlanningHebdomadaire::supprimeNuits(bool aMiseAJourListeUndo)
{
    if (renvoieNombreAEDPositionnesSurNuits() == 0)
        return false;
    miseAJourUndo(aMiseAJourListeUndo);
    for (zk::TJours jour : JOURS)
        if (TBarrette *b = nuit(jour))
            b->positionneAucunAED();
    return true;
}

void TPlanningHebdomadaire::supprimeNuits(qint64 aAEDid, bool aMiseAJourListeUndo)
{
    if (renvoieNombreNuits(aAEDid) == 0)
        return;
    miseAJourUndo(aMiseAJourListeUndo);
    // The removal is repeated until it returns false, so that several placements of the same AED
    // on one night all go.
    for (zk::TJours jour : JOURS)
        if (TBarrette *b = nuit(jour))
            while (b->depositionneAED(aAEDid)) {
            }
}

void TPlanningHebdomadaire::supprimeNuitsSaufAED(qint64 aAEDid, bool aMiseAJourListeUndo)
{
    // Compares the nights of this AED with the placements of everyone. With 3 nights out of 5
    // placements, others remain to be removed; with 3 out of 3, or 0 out of 0, there is nothing to
    // do and no snapshot is taken.
    if (renvoieNombreNuits(aAEDid) >= renvoieNombreAEDPositionnesSurNuits())
        return;
    miseAJourUndo(aMiseAJourListeUndo);
    for (zk::TJours jour : JOURS) {
        TBarrette *b = nuit(jour);
        if (b == nullptr)
            continue;
        for (qint64 id : b->renvoieListeIdentifiantsPositionnes())
            if (id != aAEDid)
                b->depositionneAED(id);
    }
}

void TPlanningHebdomadaire::permuteNuits(qint64 aAEDid1, qint64 aAEDid2)
{
    // Taken before the equality test, so swapping an AED with itself also records a snapshot.
    FListeDesBarrettes->forceMiseAJourListeUNDO();
    if (aAEDid1 == aAEDid2)
        return;
    for (zk::TJours jour : JOURS) {
        TBarrette *b = nuit(jour);
        if (b == nullptr)
            continue;
        // Both presences are read before any change, so the decision rests on the initial state of
        // the night. If the first AED is on Monday and Tuesday and the second on Tuesday and
        // Thursday, the first ends on Tuesday and Thursday, the second on Monday and Tuesday.
        const bool sur1 = b->estPositionneAED(aAEDid1);
        const bool sur2 = b->estPositionneAED(aAEDid2);
        // Nights that hold both, or neither, stay as they are.
        if (sur1 && !sur2) {
            b->depositionneAED(aAEDid1);
            b->positionneAED(aAEDid2);
        } else if (sur2 && !sur1) {
            b->depositionneAED(aAEDid2);
            b->positionneAED(aAEDid1);
        }
    }
}

int TPlanningHebdomadaire::renvoieNombreAEDPositionnesNuit(zk::TJours aJour) const
{
    const TBarrette *b = nuit(aJour);
    return b == nullptr ? 0 : b->renvoieNombreAEDSurBarrette();
}

int TPlanningHebdomadaire::renvoieNombreAEDPositionnesNuitPrecedente(zk::TJours aJour) const
{
    return renvoieNombreAEDPositionnesNuit(zk::TJoursAssistant::renvoieJourPrecedent(aJour));
}

int TPlanningHebdomadaire::renvoieNombreAEDPositionnesSurNuits() const
{
    // Counts placements, not people: one AED on three nights adds 3.
    int total = 0;
    for (zk::TJours jour : JOURS)
        total += renvoieNombreAEDPositionnesNuit(jour);
    return total;
}

int TPlanningHebdomadaire::renvoieTotalAEDPositionnesSurNuitsSauf(zk::TJours aJour) const
{
    // For a weekday without a night, 0 is subtracted and the result is the full total.
    return renvoieNombreAEDPositionnesSurNuits() - renvoieNombreAEDPositionnesNuit(aJour);
}

int TPlanningHebdomadaire::renvoieNombreNuits(qint64 aAEDId) const
{
    int nombre = 0;
    for (zk::TJours jour : JOURS)
        if (estPositionneSurNuit(jour, aAEDId))
            ++nombre;
    return nombre;
}

qint64 TPlanningHebdomadaire::renvoieIdSurveillantPositionne(zk::TJours aJour, int aIndex) const
{
    const TBarrette *b = nuit(aJour);
    // Valid indexes run from 0 to renvoieNombreAEDPositionnesNuit(aJour) - 1; a loop bounded by
    // that count does not meet the -1, since the count is 0 without a night.
    return b == nullptr ? -1 : b->getIdSurveillant(aIndex);
}

// ---------------------------------------------------------------------------------------
// Day bars

QList<const TBarrette *> TPlanningHebdomadaire::renvoieBarrettes(zk::TJours aJour) const
{
    QList<const TBarrette *> barrettes;
    for (const TBarrette *b : FListeDesBarrettes->elements())
        if (b->barretteJour() && b->jour() == aJour)
            barrettes.append(b);
    return barrettes;
}

QList<qint64> TPlanningHebdomadaire::renvoieListeIdentifiantsPostesUtilises() const
{
    // Bars at posts 4, 7, 4, 2 give 4, 7, 2.
    QList<qint64> postes;
    for (const TBarrette *b : FListeDesBarrettes->elements())
        if (b->barretteJour() && !postes.contains(b->posteId()))
            postes.append(b->posteId());
    return postes;
}

bool TPlanningHebdomadaire::desBarrettesCeJour(zk::TJours aJour) const
{
    // A night that is open but empty does not count as a bar.
    return !renvoieBarrettes(aJour).isEmpty() || renvoieNombreAEDPositionnesNuit(aJour) > 0;
}

bool TPlanningHebdomadaire::aucuneBarretteExternatIncomplete(qint64 aIDPosteAucunPoste) const
{
    ZK_TRACE_ROUTINE("TPlanningHebdomadaire.aucuneBarretteExternatIncomplete");
    // Only the post is compared, not the hours. The first day bar at another post settles the
    // answer; a planning without day bars keeps true.
    bool r = true;
    for (const TBarrette *b : FListeDesBarrettes->elements())
        if (b->barretteJour() && b->posteId() != aIDPosteAucunPoste) {
            r = false;
            break;
        }
    ZK_TRACE(u"r", r);
    return r;
}

} // namespace thrx
