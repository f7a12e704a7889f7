/*
 * Searches and edits a list of time bars whose hours are held in minutes. sontVoisines decides
 * which bars count as neighbours of a given bar; the nearest-neighbour searches rest on it, and
 * the free time, duplications, extensions, merges and swaps rest on them. An edit first tests that
 * it is possible, and a refusal answers nullptr or false. Operations on both sides of a bar update
 * the undo list once, then pass false to the steps they call.
 */
#include "src/classes/readWrite/listes/ListeBarrettes.h"

#include "src/classes/readWrite/PlageHoraireQuotidienne.h"
#include "zk/src/Exception.h"
#include "zk/src/Routines.h"
#include "zk/src/classes/TMonitoring.h"

#include <algorithm>

namespace thrx {

namespace {

// A day's worth of minutes, 24 * 60, from which both nearest-bar searches start. The comparison
// with it is strict, so a bar 1440 minutes away or more would not be kept.
constexpr int DISTANCE_INITIALE = 1440;

QString heure(int aMinutes)
{
    return zk::formateMinutes(aMinutes, false);
}

} // namespace

TListeBarrettes::TListeBarrettes() = default;

TListeBarrettes::TListeBarrettes(int aTailleMaxiPileUndo)
    : zk::TListeGeneriqueWithMultiUndo<TBarrette>(aTailleMaxiPileUndo)
{
}

TListeBarrettes::TListeBarrettes(zk::IReadFlow &flux) : TListeBarrettes()
{
    Read(flux);
}

TListeBarrettes::~TListeBarrettes() = default;

bool TListeBarrettes::estMembre(const TBarrette *aBarrette) const
{
    // Compares addresses, not just identifiers: another object with the same identifier is
    // refused. Null is refused before it is read, which lets callers test estMembre first and
    // dereference after.
    return aBarrette != nullptr && objetParId(aBarrette->id()) == aBarrette;
}

// ---------------------------------------------------------------------------------------
// Neighbours

bool TListeBarrettes::sontVoisines(const TBarrette &aBarrette, const TBarrette &c) const
{
    // Only the candidate c has its kind tested: in a weekly planning it has to be a day bar,
    // elsewhere an absence will do too. The kind of aBarrette is not looked at, so the relation
    // can hold one way only.
    const bool natureVoisine =
        c.barrettePlanningHebdomadaire() ? c.barretteJour() : (c.barretteJour() || c.barretteAbsence());
    // A bar without participant (a night, an event) has no neighbour.
    return natureVoisine && aBarrette.attribuee() && c.attribuee() && aBarrette.positionnementsIdentiques(c) &&
           aBarrette.AEDid() == c.AEDid() && aBarrette.id() != c.id();
}

bool TListeBarrettes::uneBarretteDevantDerriere(const TBarrette &aBarrette, bool aDerriere) const
{
    ZK_TRACE_ROUTINE("TListeBarrettes.uneBarretteDevantDerriere");
    for (int i = 0; i < effectif(); ++i) {
        const TBarrette &c = *renvoieObjet(i);
        if (!sontVoisines(aBarrette, c))
            continue;
        ZK_TRACE(u"Une barrette intéressante le même jour et pour le même AED. Son id est", c.id());
        // Touching ends count and overlaps do not: for a bar ending at 600, one starting at 600 is
        // behind it, one starting at 590 is not.
        const bool trouvee = aDerriere ? c.heureDebutEnMinutes() >= aBarrette.heureFinEnMinutes()
                                       : c.heureFinEnMinutes() <= aBarrette.heureDebutEnMinutes();
        if (trouvee) {
            ZK_TRACE(
                QStringLiteral("On a trouvé une barrette %1. Son id est %2")
                    .arg(aDerriere ? QStringLiteral("derrière") : QStringLiteral("devant"), QString::number(c.id())));
            return true;
        }
    }
    return false;
}

const TBarrette *TListeBarrettes::renvoieBarretteDevantDerriere(const TBarrette *aBarrette, bool aDerriere) const
{
    if (aBarrette == nullptr || !uneBarretteDevantDerriere(*aBarrette, aDerriere))
        return nullptr;

    QList<qint64> candidates;
    for (int i = 0; i < effectif(); ++i) {
        const TBarrette &c = *renvoieObjet(i);
        if (!sontVoisines(*aBarrette, c))
            continue;
        if (aDerriere ? c.heureDebutEnMinutes() >= aBarrette->heureFinEnMinutes()
                      : c.heureFinEnMinutes() <= aBarrette->heureDebutEnMinutes())
            candidates.append(c.id());
    }
    ZK_TRACE(aDerriere ? u"Nombre de barrettes trouvées derrière" : u"Nombre de barrettes trouvées devant",
             candidates.size());

    // The nearest candidate wins. If the bar ends at 600 and candidates start at 660 and 630, the
    // distances are 60 and 30, and the second is kept.
    int distanceMinimale = DISTANCE_INITIALE;
    qint64 idRetenu = -1;
    for (qint64 id : candidates) {
        const TBarrette &c = *objetParId(id);
        const int distance = aDerriere ? c.heureDebutEnMinutes() - aBarrette->heureFinEnMinutes()
                                       : aBarrette->heureDebutEnMinutes() - c.heureFinEnMinutes();
        ZK_TRACE(u"On examine la barrette d'id", id);
        ZK_TRACE(u"Distance", distance);
        // Strict, so between two bars at the same distance the first in list order is kept.
        if (distance < distanceMinimale) {
            distanceMinimale = distance;
            idRetenu = id;
        }
    }
    ZK_TRACE(QStringLiteral("La distance minimale trouvée est %1 et correspond à la barrette d'id %2")
                 .arg(distanceMinimale)
                 .arg(idRetenu));
    return idRetenu == -1 ? nullptr : objetParId(idRetenu);
}

const TBarrette *TListeBarrettes::renvoieBarretteDerriere(const TBarrette *aBarrette) const
{
    return renvoieBarretteDevantDerriere(aBarrette, true);
}

const TBarrette *TListeBarrettes::renvoieBarretteDevant(const TBarrette *aBarrette) const
{
    return renvoieBarretteDevantDerriere(aBarrette, false);
}

const TBarrette *TListeBarrettes::renvoieBarretteColleeDerriere(const TBarrette *aBarrette) const
{
    const TBarrette *voisine = renvoieBarretteDerriere(aBarrette);
    // Looking at the nearest neighbour is enough, since a touching one is at distance 0 and none
    // can be nearer. aBarrette is read only if voisine is not null, which also covers a null
    // aBarrette.
    return voisine != nullptr && voisine->heureDebutEnMinutes() == aBarrette->heureFinEnMinutes() ? voisine : nullptr;
}

const TBarrette *TListeBarrettes::renvoieBarretteColleeDevant(const TBarrette *aBarrette) const
{
    const TBarrette *voisine = renvoieBarretteDevant(aBarrette);
    return voisine != nullptr && voisine->heureFinEnMinutes() == aBarrette->heureDebutEnMinutes() ? voisine : nullptr;
}

const TBarrette *TListeBarrettes::barretteDerriere(zk::TJours aJour, qint64 aSurveillantId, int aHoraire) const
{
    ZK_TRACE_ROUTINE("TListeBarrettes.barretteDerriere");
    int distanceMinimale = DISTANCE_INITIALE;
    const TBarrette *retenue = nullptr;
    for (int i = 0; i < effectif(); ++i) {
        const TBarrette *c = renvoieObjet(i);
        // A bar that starts at aHoraire itself is passed over, unlike in the search from a bar.
        // With aHoraire at 600, starts at 600 and 615 leave only the second, at distance 15.
        if (!c->barretteDeJourRemplitCriteres(aJour, aSurveillantId) || c->heureDebutEnMinutes() <= aHoraire)
            continue;
        const int distance = c->heureDebutEnMinutes() - aHoraire;
        if (distance < distanceMinimale) {
            distanceMinimale = distance;
            retenue = c;
        }
    }
    if (retenue == nullptr) {
        ZK_TRACE(u"Aucune barrette trouvée derrière. On renvoie nil");
        return nullptr;
    }
    ZK_TRACE(u"On cherche la barrette la plus proche de l'horaire", aHoraire);
    ZK_TRACE(u"La barrette trouvée a pour id", retenue->id());
    return retenue;
}

// ---------------------------------------------------------------------------------------
// Free time

int TListeBarrettes::tempsDisponibleApres(const TBarrette &aBarrette,
                                          const TPlageHoraireQuotidienne &aPlageHoraire) const
{
    ZK_TRACE_ROUTINE("TListeBarrettes.tempsDisponibleApres");
    const TBarrette *derriere = renvoieBarretteDerriere(&aBarrette);
    // The next bar limits the room if there is one, otherwise the end of the day's range does. A
    // bar ending at 600 has 60 minutes before a neighbour at 660, or 480 with no neighbour and a
    // range ending at 1080. A bar that overruns the range can get a negative result, which the
    // methods below take as no room.
    const int limite = derriere != nullptr ? derriere->heureDebutEnMinutes() : aPlageHoraire.heureFinEnMinutes();
    const int r = limite - aBarrette.heureFinEnMinutes();
    ZK_TRACE(u"r", r);
    return r;
}

int TListeBarrettes::tempsDisponibleAvant(const TBarrette &aBarrette,
                                          const TPlageHoraireQuotidienne &aPlageHoraire) const
{
    ZK_TRACE_ROUTINE("TListeBarrettes.tempsDisponibleAvant");
    const TBarrette *devant = renvoieBarretteDevant(&aBarrette);
    int limite;
    if (devant != nullptr) {
        ZK_TRACE(u"Il y a une barrette devant");
        limite = devant->heureFinEnMinutes();
    } else {
        ZK_TRACE(u"Il n'y a pas de barrette devant. On calcule par rapport à la plage horaire du jour");
        limite = aPlageHoraire.heureDebutEnMinutes();
    }
    const int r = aBarrette.heureDebutEnMinutes() - limite;
    ZK_TRACE(u"r", r);
    return r;
}

int TListeBarrettes::tempsApres(const TPlageHoraireQuotidienne &aPlageHoraire, qint64 aSurveillantId,
                                int aHoraire) const
{
    zk::Assert(aHoraire > 0, QStringLiteral("tempsApres\u00A0: aHoraire doit être strictement positif"));
    const TBarrette *derriere = barretteDerriere(aPlageHoraire.jour(), aSurveillantId, aHoraire);
    if (derriere != nullptr && !derriere->barretteJour())
        derriere = nullptr;
    const int limite = derriere != nullptr ? derriere->heureDebutEnMinutes() : aPlageHoraire.heureFinEnMinutes();
    return limite - aHoraire;
}

// ---------------------------------------------------------------------------------------
// Duplicate and extend

TBarrette *TListeBarrettes::dupliqueBarrette(qint64 aId, bool aMiseAJourListeUndo)
{
    const TBarrette *source = objetParId(aId);
    if (source == nullptr)
        return nullptr;
    // ajoute answers an identifier, so the new bar is fetched back from the list. The two methods
    // below then give it its hours.
    return objetParId(ajoute(TBarrette::copie(*source), aMiseAJourListeUndo));
}

TBarrette *TListeBarrettes::dupliqueBarretteApres(const TBarrette *aBarrette,
                                                  const TPlageHoraireQuotidienne &aPlageHoraireBarrette,
                                                  bool aMiseAJourListeUndo)
{
    ZK_TRACE_ROUTINE("TListeBarrettes.dupliqueBarretteApres");
    // estMembre has to come first, as it keeps a null pointer from being dereferenced. The whole
    // length has to be free: a bar from 480 to 600 needs 120 minutes behind it, and its copy then
    // runs from 600 to 720.
    if (!estMembre(aBarrette) ||
        tempsDisponibleApres(*aBarrette, aPlageHoraireBarrette) < aBarrette->amplitudeEnMinutes())
        return nullptr;
    TBarrette *copie = dupliqueBarrette(aBarrette->id(), aMiseAJourListeUndo);
    if (copie == nullptr)
        return nullptr;
    const int heureMaximale = aPlageHoraireBarrette.heureFinEnMinutes();
    const int amplitudeRestante = heureMaximale - aBarrette->heureFinEnMinutes();
    // The shortening matters when the next bar lies beyond the end of the range. A bar from 960 to
    // 1020, a neighbour at 1100 and a range ending at 1050 give 80 free minutes, enough for 60,
    // but only 30 remain in the range, so the copy runs from 1020 to 1050.
    const int amplitudeAppliquee = std::min(aBarrette->amplitudeEnMinutes(), amplitudeRestante);
    ZK_TRACE(u"heureMaximale", heure(heureMaximale));
    ZK_TRACE(u"barrette.heureFinEnMinutes", heure(aBarrette->heureFinEnMinutes()));
    ZK_TRACE(u"amplitudeRestante", heure(amplitudeRestante));
    ZK_TRACE(u"amplitudeAppliquee", heure(amplitudeAppliquee));
    copie->setHeureDebutEnMinutes(aBarrette->heureFinEnMinutes());
    copie->setHeureFinEnMinutes(aBarrette->heureFinEnMinutes() + amplitudeAppliquee);
    return copie;
}

TBarrette *TListeBarrettes::dupliqueBarretteAvant(const TBarrette *aBarrette,
                                                  const TPlageHoraireQuotidienne &aPlageHoraireBarrette,
                                                  bool aMiseAJourListeUndo)
{
    ZK_TRACE_ROUTINE("TListeBarrettes.dupliqueBarretteAvant");
    if (!estMembre(aBarrette) ||
        tempsDisponibleAvant(*aBarrette, aPlageHoraireBarrette) < aBarrette->amplitudeEnMinutes())
        return nullptr;
    TBarrette *copie = dupliqueBarrette(aBarrette->id(), aMiseAJourListeUndo);
    if (copie == nullptr)
        return nullptr;
    const int heureMinimale = aPlageHoraireBarrette.heureDebutEnMinutes();
    const int amplitudeRestante = aBarrette->heureDebutEnMinutes() - heureMinimale;
    // The start of the range can shorten the copy in the same way: a bar from 480 to 540, a
    // neighbour ending at 400 and a range starting at 450 leave 30 minutes, so the copy runs from
    // 450 to 480.
    const int amplitudeAppliquee = std::min(aBarrette->amplitudeEnMinutes(), amplitudeRestante);
    ZK_TRACE(u"heureMinimale", heure(heureMinimale));
    ZK_TRACE(u"barrette.heureDebutEnMinutes", heure(aBarrette->heureDebutEnMinutes()));
    ZK_TRACE(u"amplitudeRestante", heure(amplitudeRestante));
    ZK_TRACE(u"amplitudeAppliquee", heure(amplitudeAppliquee));
    copie->setHeureFinEnMinutes(aBarrette->heureDebutEnMinutes());
    copie->setHeureDebutEnMinutes(aBarrette->heureDebutEnMinutes() - amplitudeAppliquee);
    return copie;
}

bool TListeBarrettes::dupliqueBarretteAvantApres(const TBarrette *aBarrette,
                                                 const TPlageHoraireQuotidienne &aPlageHoraireBarrette,
                                                 TBarrette *&aBarretteAvant, TBarrette *&aBarretteApres)
{
    aBarretteAvant = nullptr;
    aBarretteApres = nullptr;
    if (!estMembre(aBarrette))
        return false;
    const int amplitude = aBarrette->amplitudeEnMinutes();
    // Both sides are tested before anything is added, so a lack of room on one side leaves the
    // list unchanged.
    if (tempsDisponibleAvant(*aBarrette, aPlageHoraireBarrette) < amplitude ||
        tempsDisponibleApres(*aBarrette, aPlageHoraireBarrette) < amplitude)
        return false;
    // One update of the undo list serves the pair; the two calls get false so as not to ask for
    // their own.
    forceMiseAJourListeUNDO();
    aBarretteAvant = dupliqueBarretteAvant(aBarrette, aPlageHoraireBarrette, false);
    aBarretteApres = dupliqueBarretteApres(aBarrette, aPlageHoraireBarrette, false);
    return true;
}

bool TListeBarrettes::etendreBarretteApres(TBarrette *aBarrette, const TPlageHoraireQuotidienne &aPlageHoraireBarrette,
                                           bool aMiseAJourListeUndo)
{
    if (!estMembre(aBarrette))
        return false;
    // All the free room is taken: the end moves up to the next bar, or to the end of the range if
    // there is none.
    const int libre = tempsDisponibleApres(*aBarrette, aPlageHoraireBarrette);
    if (libre < 1)
        return false;
    // The undo list has to be updated while the bar still has its old hours.
    if (aMiseAJourListeUndo)
        forceMiseAJourListeUNDO();
    aBarrette->agrandirReduireBarrette(libre, TBoutBarrette::fin, TSensRedimensionnement::agrandir);
    return true;
}

bool TListeBarrettes::etendreBarretteAvant(TBarrette *aBarrette, const TPlageHoraireQuotidienne &aPlageHoraireBarrette,
                                           bool aMiseAJourListeUndo)
{
    if (!estMembre(aBarrette))
        return false;
    const int libre = tempsDisponibleAvant(*aBarrette, aPlageHoraireBarrette);
    if (libre < 1)
        return false;
    if (aMiseAJourListeUndo)
        forceMiseAJourListeUNDO();
    aBarrette->agrandirReduireBarrette(libre, TBoutBarrette::debut, TSensRedimensionnement::agrandir);
    return true;
}

bool TListeBarrettes::etendreBarretteAvantApres(TBarrette *aBarrette,
                                                const TPlageHoraireQuotidienne &aPlageHoraireBarrette)
{
    if (!estMembre(aBarrette))
        return false;
    // Room on one side is enough. The call for a side without room answers false and changes
    // nothing, so neither result needs looking at.
    if (tempsDisponibleAvant(*aBarrette, aPlageHoraireBarrette) <= 0 &&
        tempsDisponibleApres(*aBarrette, aPlageHoraireBarrette) <= 0)
        return false;
    forceMiseAJourListeUNDO();
    etendreBarretteAvant(aBarrette, aPlageHoraireBarrette, false);
    etendreBarretteApres(aBarrette, aPlageHoraireBarrette, false);
    return true;
}

// ---------------------------------------------------------------------------------------
// Post, merge, swap, cut

TBarrette *TListeBarrettes::fixePosteBarrette(qint64 aId, qint64 aPosteID, bool aMiseAJourListeUndo)
{
    TBarrette *b = objetParId(aId);
    // nullptr also means that the bar already had the post asked for; the undo list is then not
    // updated for nothing.
    if (b == nullptr || !b->barretteJour() || b->posteId() == aPosteID)
        return nullptr;
    if (aMiseAJourListeUndo)
        forceMiseAJourListeUNDO();
    b->setPosteId(aPosteID);
    return b;
}

TBarrette *TListeBarrettes::fusionne(qint64 aId, bool aDerriere)
{
    TBarrette *b = objetParId(aId);
    if (b == nullptr)
        return nullptr;
    // Only a touching neighbour will do: across a gap, growing by the neighbour's length would not
    // reach its far end.
    const TBarrette *voisine = aDerriere ? renvoieBarretteColleeDerriere(b) : renvoieBarretteColleeDevant(b);
    // A day bar never swallows an absence, nor the reverse.
    if (voisine == nullptr || voisine->typeBarrette() != b->typeBarrette())
        return nullptr;
    // Read before the deletion, after which voisine must not be used. For a bar from 480 to 600
    // and a neighbour from 600 to 660 it is 60, the amount by which the bar's end has to grow.
    const int longueur = voisine->amplitudeEnMinutes();
    // The undo update is asked for here, before b grows. Posts are not compared, so b keeps its
    // own even if the neighbour had another.
    supprimeObjetParId(voisine->id(), true);
    b->agrandirReduireBarrette(longueur, aDerriere ? TBoutBarrette::fin : TBoutBarrette::debut,
                               TSensRedimensionnement::agrandir);
    return b;
}

TBarrette *TListeBarrettes::fusionneAvecBarretteDerriere(qint64 aId)
{
    return fusionne(aId, true);
}

TBarrette *TListeBarrettes::fusionneAvecBarretteDevant(qint64 aId)
{
    return fusionne(aId, false);
}

TBarrette *TListeBarrettes::permuteAvecBarretteDerriere(TBarrette *aBarrette)
{
    ZK_TRACE_ROUTINE("TListeBarrettes.permuteAvecBarretteDerriere");
    if (!estMembre(aBarrette))
        return nullptr;
    // Unlike a merge, a swap accepts a neighbour that does not touch the bar or is of another
    // type.
    TBarrette *derriere = renvoieBarretteDerriere(aBarrette);
    if (derriere == nullptr)
        return nullptr;
    ZK_TRACE(QStringLiteral("Barrette source : id = %1 / heureDebut = %2 / heureFin = %3 / posteId = %4")
                 .arg(QString::number(aBarrette->id()), heure(aBarrette->heureDebutEnMinutes()),
                      heure(aBarrette->heureFinEnMinutes()), QString::number(aBarrette->posteId())));
    ZK_TRACE(QStringLiteral("Barrette derrière : id = %1 / heureDebut = %2 / heureFin = %3 / posteId = %4")
                 .arg(QString::number(derriere->id()), heure(derriere->heureDebutEnMinutes()),
                      heure(derriere->heureFinEnMinutes()), QString::number(derriere->posteId())));
    forceMiseAJourListeUNDO();
    // The start and both lengths are kept first because the setters overwrite the hours they come
    // from. The pair is then laid end to end from the earlier start, which closes any gap: with
    // the bar from 480 to 600 and the neighbour from 660 to 690, the neighbour moves to 480 to 510
    // and the bar to 510 to 630.
    const int debut = aBarrette->heureDebutEnMinutes();
    const int longueurBarrette = aBarrette->amplitudeEnMinutes();
    const int longueurDerriere = derriere->amplitudeEnMinutes();
    derriere->setHeureDebutEnMinutes(debut);
    derriere->setHeureFinEnMinutes(debut + longueurDerriere);
    aBarrette->setHeureDebutEnMinutes(derriere->heureFinEnMinutes());
    aBarrette->setHeureFinEnMinutes(derriere->heureFinEnMinutes() + longueurBarrette);
    return derriere;
}

TBarrette *TListeBarrettes::permuteAvecBarretteDevant(TBarrette *aBarrette)
{
    ZK_TRACE_ROUTINE("TListeBarrettes.permuteAvecBarretteDevant");
    if (!estMembre(aBarrette))
        return nullptr;
    TBarrette *devant = renvoieBarretteDevant(aBarrette);
    if (devant == nullptr)
        return nullptr;
    ZK_TRACE(QStringLiteral("Barrette source : id = %1 / heureDebut = %2 / heureFin = %3 / posteId = %4")
                 .arg(QString::number(aBarrette->id()), heure(aBarrette->heureDebutEnMinutes()),
                      heure(aBarrette->heureFinEnMinutes()), QString::number(aBarrette->posteId())));
    ZK_TRACE(QStringLiteral("Barrette devant : id = %1 / heureDebut = %2 / heureFin = %3 / posteId = %4")
                 .arg(QString::number(devant->id()), heure(devant->heureDebutEnMinutes()),
                      heure(devant->heureFinEnMinutes()), QString::number(devant->posteId())));
    forceMiseAJourListeUNDO();
    // Here the bar takes the neighbour's start and the neighbour follows it. With the neighbour
    // from 480 to 510 and the bar from 570 to 690, the bar ends up from 480 to 600 and the
    // neighbour from 600 to 630.
    const int debut = devant->heureDebutEnMinutes();
    const int longueurBarrette = aBarrette->amplitudeEnMinutes();
    const int longueurDevant = devant->amplitudeEnMinutes();
    aBarrette->setHeureDebutEnMinutes(debut);
    aBarrette->setHeureFinEnMinutes(debut + longueurBarrette);
    devant->setHeureDebutEnMinutes(aBarrette->heureFinEnMinutes());
    devant->setHeureFinEnMinutes(aBarrette->heureFinEnMinutes() + longueurDevant);
    return devant;
}

TBarrette *TListeBarrettes::coupeBarrette(TBarrette *aBarrette, int aHoraire)
{
    if (!estMembre(aBarrette) || !aBarrette->barretteJour())
        return nullptr;
    // A cut at or outside an end would leave an empty or inverted part.
    if (!(aBarrette->heureDebutEnMinutes() < aHoraire && aHoraire < aBarrette->heureFinEnMinutes()))
        return nullptr;
    // The copy is added, with its undo update, before the original changes, since it has to take
    // the uncut hours. Cutting 480 to 720 at 600 leaves the original from 600 to 720 and answers
    // the new bar, from 480 to 600.
    TBarrette *premierePartie = objetParId(ajoute(TBarrette::copie(*aBarrette), true));
    aBarrette->setHeureDebutEnMinutes(aHoraire);
    premierePartie->setHeureFinEnMinutes(aHoraire);
    return premierePartie;
}

// ---------------------------------------------------------------------------------------
// Deleting and counting

bool TListeBarrettes::supprimeBarrette(qint64 aId, bool aMiseAJourListeUndo)
{
    return supprimeObjetParId(aId, aMiseAJourListeUndo);
}

int TListeBarrettes::supprimeBarrettes(const TFiltreBarrette &aFiltreBarrette, bool aMiseAJourListeUndo)
{
    // Identifiers are gathered first so that the list is not altered while it is walked. When
    // nothing matches, the undo list is left alone.
    const QList<qint64> ids = renvoieListeIdentifiantsBarrettes(aFiltreBarrette);
    if (ids.isEmpty())
        return 0;
    supprimeObjets(ids, aMiseAJourListeUndo);
    return static_cast<int>(ids.size());
}

QList<qint64> TListeBarrettes::renvoieListeIdentifiantsBarrettes(const TFiltreBarrette &aFiltreBarrette) const
{
    QList<qint64> ids;
    for (int i = 0; i < effectif(); ++i) {
        const TBarrette *b = renvoieObjet(i);
        if (aFiltreBarrette.criteresRemplis(*b))
            ids.append(b->id());
    }
    return ids;
}

int TListeBarrettes::renvoieNombreBarrettes(const TFiltreBarrette &aFiltreBarrette) const
{
    int n = 0;
    for (int i = 0; i < effectif(); ++i)
        if (aFiltreBarrette.criteresRemplis(*renvoieObjet(i)))
            ++n;
    return n;
}

int TListeBarrettes::renvoieNombreBarrettesJour() const
{
    // The count rests on what a default filter accepts, not on barretteJour() as in
    // uneBarretteJour, so changing the filter's defaults can change it.
    return renvoieNombreBarrettes(TFiltreBarrette());
}

bool TListeBarrettes::uneBarretteJour() const
{
    for (const TBarrette *b : elements())
        if (b->barretteJour())
            return true;
    return false;
}

bool TListeBarrettes::uneBarretteSurHoraire(qint64 aAEDid, zk::TJours aJour, int aHoraireDebut, int aHoraireFin) const
{
    // contientHoraire alone judges the AED, the day and the hours; no filter or neighbour rule
    // applies, and the first match ends the search.
    for (int i = 0; i < effectif(); ++i)
        if (renvoieObjet(i)->contientHoraire(aAEDid, aJour, aHoraireDebut, aHoraireFin))
            return true;
    return false;
}

} // namespace thrx
