/*
 * Builds, copies, saves and queries a bar: a span of minutes in a day with a post, a coefficient
 * and a list of AED. FBarretteSemainier decides where it sits, on the date FDate when true, on the
 * weekday FJour when false; jour() and positionnement() hide the difference. Day and absence bars
 * get one participant at construction; night and event bars gain and lose theirs through
 * positionneAED and depositionneAED. The first participant's ids are also held in separate fields,
 * so code changing them must then call retientPremierParticipant. Read takes the fields in Write's
 * order, then valideLecture checks them.
 */
#include "src/classes/readWrite/Barrette.h"

#include "src/classes/modele/LectureValidee.h"
#include "src/classes/readWrite/Contrat.h"
#include "src/classes/readWrite/Surveillant.h"
#include "src/classes/readWrite/SurveillantInfosMininum.h"
#include "zk/src/Exception.h"
#include "zk/src/Routines.h"
#include "zk/src/classes/ErreursFlux.h"
#include "zk/src/classes/THorloge.h"
#include "zk/src/classes/TJoursAssistant.h"

#include <cmath>

namespace thrx {

namespace {

// Also the largest end minute: a bar that lasts until midnight ends at 1440, while a start goes no
// further than 1439.
constexpr int MINUTES_PAR_JOUR = 1440;

// Given to the enumeration, minute and count readers as well as to the failure below, so that
// these read errors of a bar carry the same method name.
constexpr const char *METHODE_LECTURE_BARRETTE = "TBarrette.Read";

// Ends the reading for a record whose fields were each readable but do not make a valid bar
// together.
[[noreturn]] void erreurLectureBarrette()
{
    throw zk::EErreurLectureFlux(METHODE_LECTURE_BARRETTE);
}

} // namespace

// ---------------------------------------------------------------------------------------
// TInfosMinimalesBarretteNuit

TInfosMinimalesBarretteNuit::TInfosMinimalesBarretteNuit() : zk::TReadWriteObject(1) {}

// The remark goes through the check for texts that can be saved before it is stored, since Write
// sends it to the flow as it is.
TInfosMinimalesBarretteNuit::TInfosMinimalesBarretteNuit(qint64 aAEDId, qint64 aContratId, bool aHorsContrat,
                                                         const QString &aRemarque)
    : zk::TReadWriteObject(1), FAEDId(aAEDId), FContratID(aContratId), FHorsContrat(aHorsContrat),
      FRemarque(zk::verifieTexteEnregistrable(aRemarque))
{
}

// Delegating first gives the fields their defaults; as the object then counts as constructed, its
// destructor runs if Read throws.
TInfosMinimalesBarretteNuit::TInfosMinimalesBarretteNuit(zk::IReadFlow &flux) : TInfosMinimalesBarretteNuit()
{
    Read(flux);
}

void TInfosMinimalesBarretteNuit::Read(zk::IReadFlow &flux)
{
    StartRead(flux);
    FAEDId = flux.ReadInteger();
    FContratID = flux.ReadInteger();
    FHorsContrat = flux.ReadBoolean();
    FRemarque = lireTexte(flux, zk::TLigneUnique::non, "TInfosMinimalesBarretteNuit.remarque");
}

// The order of the four values is the record format: a change here needs the same change in Read,
// and files already saved would no longer match.
void TInfosMinimalesBarretteNuit::Write(zk::IWriteFlow &flux) const
{
    StartWrite(flux);
    flux.WriteInteger(FAEDId);
    flux.WriteInteger(FContratID);
    flux.WriteBoolean(FHorsContrat);
    flux.WriteString(FRemarque);
}

// ---------------------------------------------------------------------------------------
// TBarrette: constructors

TBarrette::TBarrette() : zk::TReadWriteObjectWithID(1) {}

TBarrette::~TBarrette() = default;

// A night bar of the planning, placed by weekday, with the default hours 0 to 60 (the first hour
// of the day) and nobody on it yet.
TBarrette::TBarrette(zk::TJours aJour) : TBarrette()
{
    FBarretteSemainier = false;
    FTypeBarrette = TTypeBarrette::tbNuit;
    // Only fills the field: with FBarretteSemainier false, jour() and positionnement() use FJour
    // and do not look at this date.
    FDate = zk::enTDateTime(zk::THorloge::maintenant());
    FJour = aJour;
    FHeureDebutEnMinutes = 0;
    FHeureFinEnMinutes = 60;
    FPosteId = -1;
    FCoefficient = 1.0f;
}

// A day bar of the planning: placed by weekday like the night one above, but with its post and its
// single AED known from the start.
TBarrette::TBarrette(const TBarretteJourPlanning &a) : TBarrette()
{
    FBarretteSemainier = false;
    FTypeBarrette = TTypeBarrette::tbJour;
    FDate = zk::enTDateTime(zk::THorloge::maintenant());
    FJour = a.jour;
    FPosteId = a.posteId;
    FHeureDebutEnMinutes = a.heureDebutEnMinutes;
    FHeureFinEnMinutes = a.heureFinEnMinutes;
    FCoefficient = a.coefficient;
    FRemarque = zk::verifieTexteEnregistrable(a.remarque);
    // Day bars need exactly one participant, or valideLecture would refuse them when they are read
    // back.
    ajouteParticipant(a.aedId, a.contratId);
}

// A day bar placed by date. FJour is not set because jour() works the weekday out from FDate when
// FBarretteSemainier is true.
TBarrette::TBarrette(const TBarretteJourSemainier &a) : TBarrette()
{
    FBarretteSemainier = true;
    FTypeBarrette = TTypeBarrette::tbJour;
    FDate = zk::enTDateTime(a.date);
    FPosteId = a.posteId;
    FHeureDebutEnMinutes = a.heureDebutEnMinutes;
    FHeureFinEnMinutes = a.heureFinEnMinutes;
    FCoefficient = a.coefficient;
    FCadeau = a.cadeau;
    FHabituelle = a.habituelle;
    FRemarque = zk::verifieTexteEnregistrable(a.remarque);
    // Held by the bar itself: the participant added just below gets its own flag set to false.
    FHorsContrat = a.horsContrat;
    ajouteParticipant(a.aedId, a.contratId);
}

// A night bar placed by date, with no post (-1) and no participant: the AED are added afterwards,
// one by one, with positionneAED.
TBarrette::TBarrette(const TBarretteNuitSemainier &a) : TBarrette()
{
    FBarretteSemainier = true;
    FTypeBarrette = TTypeBarrette::tbNuit;
    FDate = zk::enTDateTime(a.date);
    FPosteId = -1;
    FHeureDebutEnMinutes = a.heureDebutEnMinutes;
    FHeureFinEnMinutes = a.heureFinEnMinutes;
    FCoefficient = a.coefficient;
    FCadeau = a.cadeau;
    FHabituelle = a.habituelle;
    FRemarque = zk::verifieTexteEnregistrable(a.remarque);
}

// An absence has no post of its own (-1) and a coefficient of 1. What it stands in place of is
// kept in the FOrigine fields: night or not, post, and out of contract or not.
TBarrette::TBarrette(const TBarretteAbsence &a) : TBarrette()
{
    FBarretteSemainier = true;
    FTypeBarrette = TTypeBarrette::tbAbsence;
    FDate = zk::enTDateTime(a.date);
    FPosteId = -1;
    FHeureDebutEnMinutes = a.heureDebutEnMinutes;
    FHeureFinEnMinutes = a.heureFinEnMinutes;
    FCoefficient = 1.0f;
    FMotifAbsence = a.motif;
    FRattrapable = a.rattrapable;
    FOrigineNuit = a.origineNuit;
    FOriginePosteId = a.originePosteId;
    FOrigineHorsContrat = a.origineHorsContrat;
    FRemarque = zk::verifieTexteEnregistrable(a.remarque);
    ajouteParticipant(a.aedId, a.contratId);
}

// An exceptional event has a description instead of a post and starts without participants, which
// positionneAED adds as for a night bar.
TBarrette::TBarrette(const TBarretteEvenement &a) : TBarrette()
{
    FBarretteSemainier = true;
    FTypeBarrette = TTypeBarrette::tbEvenementExceptionnel;
    FDate = zk::enTDateTime(a.date);
    FPosteId = -1;
    FHeureDebutEnMinutes = a.heureDebutEnMinutes;
    FHeureFinEnMinutes = a.heureFinEnMinutes;
    FCoefficient = a.coefficient;
    FDescriptionEvenement = zk::verifieTexteEnregistrable(a.descriptionEvenement);
    FRemarque = zk::verifieTexteEnregistrable(a.remarque);
}

TBarrette::TBarrette(zk::IReadFlow &flux) : TBarrette()
{
    Read(flux);
}

// Makes a new bar by going back through the constructor of its kind, so the copy holds only what
// that constructor takes, plus the date restored below. Unlike clone, it does not call
// copieEntete.
std::unique_ptr<TBarrette> TBarrette::copie(const TBarrette &b)
{
    if (!b.FBarretteSemainier) {
        if (b.barretteJour())
            return std::make_unique<TBarrette>(TBarretteJourPlanning{.jour = b.jour(),
                                                                     .aedId = b.AEDid(),
                                                                     .contratId = b.contratAEDId(),
                                                                     .posteId = b.FPosteId,
                                                                     .heureDebutEnMinutes = b.FHeureDebutEnMinutes,
                                                                     .heureFinEnMinutes = b.FHeureFinEnMinutes,
                                                                     .coefficient = b.FCoefficient,
                                                                     .remarque = b.FRemarque});
        // A planning bar that is not a day bar is rebuilt from its weekday alone: it gets the
        // default hours 0 to 60, coefficient 1 and no participant.
        return std::make_unique<TBarrette>(b.jour());
    }

    std::unique_ptr<TBarrette> resultat = copieSemainier(b);
    // The date travels as stored, time of day included.
    resultat->FDate = b.FDate;
    return resultat;
}

// Helper of copie for bars placed by date. The parameter structures take a QDate, so the time of
// day is lost here and copie puts it back.
std::unique_ptr<TBarrette> TBarrette::copieSemainier(const TBarrette &b)
{
    const QDate date = zk::enQDate(b.FDate);
    switch (b.FTypeBarrette) {
    case TTypeBarrette::tbJour:
        // The first participant is passed by its two ids and added again by the constructor. The
        // copy is marked as not habitual, whatever the source was; the same goes for a night bar.
        return std::make_unique<TBarrette>(TBarretteJourSemainier{.date = date,
                                                                  .aedId = b.AEDid(),
                                                                  .contratId = b.contratAEDId(),
                                                                  .heureDebutEnMinutes = b.FHeureDebutEnMinutes,
                                                                  .heureFinEnMinutes = b.FHeureFinEnMinutes,
                                                                  .posteId = b.FPosteId,
                                                                  .coefficient = b.FCoefficient,
                                                                  .cadeau = b.FCadeau,
                                                                  .habituelle = false,
                                                                  .remarque = b.FRemarque,
                                                                  .horsContrat = b.FHorsContrat});
    case TTypeBarrette::tbNuit:
        // The participants and the remark stay behind: the copy keeps the hours, the coefficient
        // and the cadeau flag, and starts with an empty list.
        return std::make_unique<TBarrette>(TBarretteNuitSemainier{.date = date,
                                                                  .heureDebutEnMinutes = b.FHeureDebutEnMinutes,
                                                                  .heureFinEnMinutes = b.FHeureFinEnMinutes,
                                                                  .coefficient = b.FCoefficient,
                                                                  .cadeau = b.FCadeau,
                                                                  .habituelle = false,
                                                                  .remarque = QString()});
    case TTypeBarrette::tbAbsence:
        return std::make_unique<TBarrette>(TBarretteAbsence{.date = date,
                                                            .aedId = b.AEDid(),
                                                            .contratId = b.contratAEDId(),
                                                            .heureDebutEnMinutes = b.FHeureDebutEnMinutes,
                                                            .heureFinEnMinutes = b.FHeureFinEnMinutes,
                                                            .motif = b.FMotifAbsence,
                                                            .rattrapable = b.rattrapable(),
                                                            .origineNuit = b.FOrigineNuit,
                                                            .originePosteId = b.FOriginePosteId,
                                                            .origineHorsContrat = b.FOrigineHorsContrat,
                                                            .remarque = b.FRemarque});
    case TTypeBarrette::tbEvenementExceptionnel:
        // As for a night bar, the participants are not carried over; the description and the
        // remark are.
        return std::make_unique<TBarrette>(TBarretteEvenement{.date = date,
                                                              .heureDebutEnMinutes = b.FHeureDebutEnMinutes,
                                                              .heureFinEnMinutes = b.FHeureFinEnMinutes,
                                                              .coefficient = b.FCoefficient,
                                                              .descriptionEvenement = b.FDescriptionEvenement,
                                                              .remarque = b.FRemarque});
    }
    // Reached only if the type holds a value outside the four enumerators; the switch has no
    // default, so a compiler can warn when a new kind is not handled.
    return std::make_unique<TBarrette>();
}

// Makes this bar a full copy of the other one, header and whole participant list included, where
// copie keeps only part of it for some kinds.
void TBarrette::clone(const TBarrette &a)
{
    // Without this test, cloning a bar onto itself would clear the participant list before copying
    // from it.
    if (&a == this)
        return;
    copieEntete(a);
    FBarretteSemainier = a.FBarretteSemainier;
    FTypeBarrette = a.FTypeBarrette;
    FMotifAbsence = a.FMotifAbsence;
    FRattrapable = a.rattrapable();
    FPosteId = a.FPosteId;
    FOrigineNuit = a.FOrigineNuit;
    FOriginePosteId = a.FOriginePosteId;
    FOrigineHorsContrat = a.FOrigineHorsContrat;
    FDate = a.FDate;
    // Takes the weekday in force rather than the stored one: for a bar placed by date, FJour
    // receives the weekday of that date.
    FJour = a.jour();
    FHorsContrat = a.FHorsContrat;
    FHeureDebutEnMinutes = a.FHeureDebutEnMinutes;
    FHeureFinEnMinutes = a.FHeureFinEnMinutes;
    FDescriptionEvenement = a.FDescriptionEvenement;
    FRemarque = a.FRemarque;
    FCoefficient = a.FCoefficient;
    FCadeau = a.FCadeau;
    FHabituelle = a.FHabituelle;
    FListeSurveillantInfo.clear();
    FListeSurveillantInfo.reserve(a.FListeSurveillantInfo.size());
    for (const auto &p : a.FListeSurveillantInfo)
        FListeSurveillantInfo.emplace_back(p.aedId(), p.contratId(), p.horsContrat(), p.remarque());
    // The ids held for the first participant still belong to the old list until this call.
    retientPremierParticipant();
}

// ---------------------------------------------------------------------------------------
// Persistence

void TBarrette::Write(zk::IWriteFlow &flux) const
{
    StartWrite(flux);
    flux.WriteBoolean(FBarretteSemainier);
    // Enumerations are saved as ordinals, so reordering their values or inserting one in the
    // middle would change the meaning of existing files.
    flux.WriteInteger(ordinal(FTypeBarrette));
    flux.WriteInteger(ordinal(FMotifAbsence));
    flux.WriteBoolean(FRattrapable);
    flux.WriteInteger(FPosteId);
    flux.WriteBoolean(FOrigineNuit);
    flux.WriteInteger(FOriginePosteId);
    flux.WriteBoolean(FOrigineHorsContrat);
    flux.WriteDateTime(FDate);
    flux.WriteInteger(ordinal(FJour));
    flux.WriteInteger(FHeureDebutEnMinutes);
    flux.WriteInteger(FHeureFinEnMinutes);
    flux.WriteString(FDescriptionEvenement);
    flux.WriteString(FRemarque);
    flux.WriteFloat(FCoefficient);
    flux.WriteBoolean(FCadeau);
    flux.WriteBoolean(FHabituelle);
    flux.WriteBoolean(FHorsContrat);
    // The count comes before the participants because Read needs it to know how many records
    // follow.
    flux.WriteInteger(static_cast<qint64>(FListeSurveillantInfo.size()));
    for (const auto &p : FListeSurveillantInfo)
        p.Write(flux);
}

// The fields are replaced as the record is read, so a failure on the way leaves the bar partly
// changed; with the constructor that takes a flow, the object is then dropped.
void TBarrette::Read(zk::IReadFlow &flux)
{
    StartRead(flux);
    FBarretteSemainier = flux.ReadBoolean();
    FTypeBarrette = lireEnumeration<TTypeBarrette>(flux, METHODE_LECTURE_BARRETTE);
    FMotifAbsence = lireEnumeration<TMotifAbsences>(flux, METHODE_LECTURE_BARRETTE);
    FRattrapable = flux.ReadBoolean();
    FPosteId = flux.ReadInteger();
    FOrigineNuit = flux.ReadBoolean();
    FOriginePosteId = flux.ReadInteger();
    FOrigineHorsContrat = flux.ReadBoolean();
    FDate = flux.ReadDateTime();
    FJour = lireEnumeration<zk::TJours>(flux, METHODE_LECTURE_BARRETTE);
    FHeureDebutEnMinutes = lireMinutesJournee(flux, METHODE_LECTURE_BARRETTE);
    FHeureFinEnMinutes = lireMinutesJournee(flux, METHODE_LECTURE_BARRETTE);
    FDescriptionEvenement = lireTexte(flux, zk::TLigneUnique::non, "TBarrette.descriptionEvenement");
    FRemarque = lireTexte(flux, zk::TLigneUnique::non, "TBarrette.remarque");
    FCoefficient = flux.ReadFloat();
    FCadeau = flux.ReadBoolean();
    FHabituelle = flux.ReadBoolean();
    FHorsContrat = flux.ReadBoolean();
    const qint64 nombre = flux.ReadEffectif(METHODE_LECTURE_BARRETTE);
    FListeSurveillantInfo.clear();
    // Done while the list is empty, so that a participant that fails to read does not leave the
    // previous first ids in place.
    retientPremierParticipant();
    for (qint64 i = 0; i < nombre; ++i)
        FListeSurveillantInfo.emplace_back(flux);
    retientPremierParticipant();
    // Comes last because the rules join several fields: the number of participants allowed depends
    // on the type read at the start.
    valideLecture();
}

// Checks what single fields cannot show: a usable coefficient, and one participant for the kinds
// that need it. Night and event bars may have none or several.
void TBarrette::valideLecture() const
{
    // Night bars of the board may run from the evening to the next morning (start after
    // end): only the range of each minute is checked, above.
    if (!(FCoefficient > 0.0f) || !std::isfinite(FCoefficient))
        erreurLectureBarrette();
    // The queries on these bars look only at the first participant, so an empty list or a second
    // AED would have no meaning for them.
    if ((barretteJour() || barretteAbsence()) && FListeSurveillantInfo.size() != 1)
        erreurLectureBarrette();
}

// ---------------------------------------------------------------------------------------
// Properties

zk::TJours TBarrette::jourSemaine() const
{
    // An invalid date gives Monday, so callers receive a usable weekday in all cases.
    const QDate d = zk::enQDate(FDate);
    return d.isValid() ? zk::TJoursAssistant::renvoieJour(d) : zk::TJours::tjourLundi;
}

// The weekday to use for both kinds of bar; reading FJour directly would be wrong for one placed
// by date, whose constructors leave it unset.
zk::TJours TBarrette::jour() const
{
    return FBarretteSemainier ? jourSemaine() : FJour;
}

TPositionnementBarrette TBarrette::positionnement() const
{
    return FBarretteSemainier ? TPositionnementBarrette::Create(FDate) : TPositionnementBarrette::Create(FJour);
}

void TBarrette::setHeureDebutEnMinutes(int aValeur)
{
    // A start is a minute inside the day, 0 to 1439. It is not compared with the end, as a night
    // bar may start in the evening and end the next morning.
    zk::Assert(aValeur >= 0 && aValeur <= 1439);
    FHeureDebutEnMinutes = aValeur;
}

void TBarrette::setHeureFinEnMinutes(int aValeur)
{
    // An end closes the span, so its range is shifted by one: 0 is refused and 1440, midnight at
    // the end of the day, is accepted.
    zk::Assert(aValeur >= 1 && aValeur <= MINUTES_PAR_JOUR);
    FHeureFinEnMinutes = aValeur;
}

void TBarrette::setCoefficient(float aValeur)
{
    zk::Assert(aValeur > 0.0f);
    FCoefficient = aValeur;
}

// Changes the AED of the first participant and leaves the contract alone; the bar must already
// have a participant, or the index check in participant fails.
void TBarrette::setAEDid(qint64 aValeur)
{
    participant(0).setAedId(aValeur);
    retientPremierParticipant();
}

void TBarrette::setContratAEDId(qint64 aValeur)
{
    participant(0).setContratId(aValeur);
    retientPremierParticipant();
}

// ---------------------------------------------------------------------------------------
// Participants

void TBarrette::ajouteParticipant(qint64 aAEDId, qint64 aContratId)
{
    // A new participant starts within contract and without a remark; setHorsContratSurveillant and
    // setRemarqueSurveillant change that later.
    FListeSurveillantInfo.emplace_back(aAEDId, aContratId, false, QString());
    retientPremierParticipant();
}

// Brings the three fields about the first participant in line with the list. An empty list gives
// AED 0 and contract -1. It must follow each change to the list or to the ids of its first
// element.
void TBarrette::retientPremierParticipant()
{
    FAvecParticipant = !FListeSurveillantInfo.empty();
    FAEDIdPremier = FAvecParticipant ? FListeSurveillantInfo.front().aedId() : 0;
    FContratIdPremier = FAvecParticipant ? FListeSurveillantInfo.front().contratId() : -1;
}

// The common entry to the list for the indexed getters and setters: an index outside 0 to the
// count minus one is reported instead of reading past the end.
const TInfosMinimalesBarretteNuit &TBarrette::participant(int aIndice) const
{
    if (aIndice < 0 || aIndice >= renvoieNombreAEDSurBarrette())
        zk::echecIndiceHorsLimites(aIndice);
    return FListeSurveillantInfo[static_cast<std::size_t>(aIndice)];
}

TInfosMinimalesBarretteNuit &TBarrette::participant(int aIndice)
{
    // Reuses the bounds check of the const version. Removing const is valid here because this
    // overload is only called on a bar that is not const.
    return const_cast<TInfosMinimalesBarretteNuit &>(std::as_const(*this).participant(aIndice));
}

// Guards the methods that add, remove or look for AED: a day or absence bar keeps its single
// participant, which fixeAED or the id setters modify in place.
void TBarrette::verifieNuitOuEvenement() const
{
    zk::Assert(barretteNuit() || barretteEvenementExceptionnel());
}

qint64 TBarrette::getIdSurveillant(int aIndice) const
{
    return participant(aIndice).aedId();
}

qint64 TBarrette::getContratIdSurveillant(int aIndice) const
{
    return participant(aIndice).contratId();
}

bool TBarrette::getHorsContratSurveillant(int aIndice) const
{
    return participant(aIndice).horsContrat();
}

QString TBarrette::getRemarque(int aIndice) const
{
    return participant(aIndice).remarque();
}

void TBarrette::setHorsContratSurveillant(int aIndice, bool aHorsContrat)
{
    // No call to retientPremierParticipant is needed, since only the AED and contract ids are held
    // outside the list.
    participant(aIndice).setHorsContrat(aHorsContrat);
}

void TBarrette::setRemarqueSurveillant(int aIndice, const QString &aRemarque)
{
    participant(aIndice).setRemarque(aRemarque);
}

QList<qint64> TBarrette::renvoieListeIdentifiantsPositionnes() const
{
    QList<qint64> resultat;
    resultat.reserve(static_cast<qsizetype>(FListeSurveillantInfo.size()));
    for (const auto &p : FListeSurveillantInfo)
        resultat.append(p.aedId());
    return resultat;
}

// Gives the position of the AED under its current contract, or -1. An AED without a current
// contract fails the assertion, and one listed only under another contract is not found.
int TBarrette::renvoieIndiceAED(const TSurveillant &aAED) const
{
    const TContrat *contrat = aAED.contratActuel();
    zk::Assert(contrat != nullptr);
    for (std::size_t i = 0; i < FListeSurveillantInfo.size(); ++i) {
        const auto &p = FListeSurveillantInfo[i];
        if (p.aedId() == aAED.id() && p.contratId() == contrat->id())
            return static_cast<int>(i);
    }
    return -1;
}

// Places the AED under a given contract; false means that this exact pair was already there. The
// same AED may appear under two contracts: with (7, 3) listed, (7, 4) is still accepted.
bool TBarrette::positionneAED(const TSurveillantInfosMinimum &aSurveillantInfo)
{
    verifieNuitOuEvenement();
    if (estPositionneAED(aSurveillantInfo))
        return false;
    ajouteParticipant(aSurveillantInfo.aedId(), aSurveillantInfo.contratId());
    return true;
}

// Places an AED without a contract, stored as -1. The test here ignores contracts, so with (7, 3)
// listed, placing 7 returns false.
bool TBarrette::positionneAED(qint64 aId)
{
    verifieNuitOuEvenement();
    if (estPositionneAED(aId))
        return false;
    ajouteParticipant(aId, -1);
    return true;
}

bool TBarrette::depositionneAED(const TSurveillantInfosMinimum &aSurveillantInfo)
{
    verifieNuitOuEvenement();
    for (auto it = FListeSurveillantInfo.begin(); it != FListeSurveillantInfo.end(); ++it) {
        if (it->aedId() == aSurveillantInfo.aedId() && it->contratId() == aSurveillantInfo.contratId()) {
            // Erasing invalidates the iterator, so the method returns without going on with the
            // loop. The removed participant may have been the first, hence the update of the held
            // ids.
            FListeSurveillantInfo.erase(it);
            retientPremierParticipant();
            return true;
        }
    }
    return false;
}

// Removes the first entry with this AED, whatever its contract: from (7, 3) and (7, 4), a call
// with 7 leaves (7, 4).
bool TBarrette::depositionneAED(qint64 aId)
{
    verifieNuitOuEvenement();
    for (auto it = FListeSurveillantInfo.begin(); it != FListeSurveillantInfo.end(); ++it) {
        if (it->aedId() == aId) {
            FListeSurveillantInfo.erase(it);
            retientPremierParticipant();
            return true;
        }
    }
    return false;
}

bool TBarrette::estPositionneAED(const TSurveillantInfosMinimum &aSurveillantInfo) const
{
    verifieNuitOuEvenement();
    for (const auto &p : FListeSurveillantInfo)
        if (p.aedId() == aSurveillantInfo.aedId() && p.contratId() == aSurveillantInfo.contratId())
            return true;
    return false;
}

bool TBarrette::estPositionneAED(qint64 aId) const
{
    verifieNuitOuEvenement();
    for (const auto &p : FListeSurveillantInfo)
        if (p.aedId() == aId)
            return true;
    return false;
}

void TBarrette::positionneAucunAED()
{
    FListeSurveillantInfo.clear();
    retientPremierParticipant();
}

// Replaces the AED and contract of the first participant in place, keeping its remark and its
// out-of-contract flag. The bar must already have one.
void TBarrette::fixeAED(const TSurveillantInfosMinimum &aSurveillantInfo)
{
    TInfosMinimalesBarretteNuit &p = participant(0);
    p.setAedId(aSurveillantInfo.aedId());
    p.setContratId(aSurveillantInfo.contratId());
    retientPremierParticipant();
}

// ---------------------------------------------------------------------------------------
// Times and texts

void TBarrette::agrandirReduireBarrette(int aNombreMinutes, TBoutBarrette aAuDebut, TSensRedimensionnement aAgrandir)
{
    // Enlarging moves the chosen end outwards and reducing moves it inwards. For a bar from 480 to
    // 720 and 15 minutes, enlarging gives a start of 465 or an end of 735.
    const bool agrandir = aAgrandir == TSensRedimensionnement::agrandir;
    if (aAuDebut == TBoutBarrette::debut)
        FHeureDebutEnMinutes += agrandir ? -aNombreMinutes : aNombreMinutes;
    else
        FHeureFinEnMinutes += agrandir ? aNombreMinutes : -aNombreMinutes;
}

zk::TDateTime TBarrette::renvoieDebutEnTDateTime() const
{
    // A time of day as a fraction of a day, without the date: 360 minutes give 0.25. The cast
    // avoids an integer division, which would give 0.
    return static_cast<double>(FHeureDebutEnMinutes) / MINUTES_PAR_JOUR;
}

zk::TDateTime TBarrette::renvoieFinEnTDateTime() const
{
    return static_cast<double>(FHeureFinEnMinutes) / MINUTES_PAR_JOUR;
}

QString TBarrette::amplitudeFormatee() const
{
    QString amplitude = zk::formateMinutes(FHeureDebutEnMinutes, false);
    amplitude += QLatin1Char('-');
    amplitude += zk::formateMinutes(FHeureFinEnMinutes, false);
    return amplitude;
}

QString TBarrette::dureeFormatee() const
{
    return zk::formateMinutes(amplitudeEnMinutes(), false);
}

// True when the start falls strictly between the two times: a start at 480 is inside 470 to 540
// but not inside 480 to 540, so bars that only touch do not count.
bool TBarrette::debutIntersecte(int aHoraireMin, int aHoraireMax) const
{
    return aHoraireMin < FHeureDebutEnMinutes && FHeureDebutEnMinutes < aHoraireMax;
}

bool TBarrette::finIntersecte(int aHoraireMin, int aHoraireMax) const
{
    return aHoraireMin < FHeureFinEnMinutes && FHeureFinEnMinutes < aHoraireMax;
}

// True when both times lie within the bar, ends included: a bar from 480 to 720 contains 480 to
// 720. For a bar placed by date only the weekday counts, not the week.
bool TBarrette::contientHoraire(qint64 aAEDid, zk::TJours aJour, int aHoraireDebut, int aHoraireFin) const
{
    if (!(barretteJour() || barretteAbsence()) || nonAttribuee())
        return false;
    return jour() == aJour && AEDid() == aAEDid && FHeureDebutEnMinutes <= aHoraireDebut &&
           aHoraireDebut <= FHeureFinEnMinutes && FHeureDebutEnMinutes <= aHoraireFin &&
           aHoraireFin <= FHeureFinEnMinutes;
}

bool TBarrette::barretteDeJourRemplitCriteres(zk::TJours aJour, qint64 aAEDId) const
{
    return barretteJour() && attribuee() && jour() == aJour && AEDid() == aAEDId;
}

bool TBarrette::barretteDeJourRemplitCriteres(qint64 aPosteID, qint64 aAEDId) const
{
    return barretteJour() && attribuee() && FPosteId == aPosteID && AEDid() == aAEDId;
}

bool TBarrette::barretteDeJourRemplitCriteres(zk::TDateTime aDate,
                                              const TSurveillantInfosMinimum &aSurveillantInfo) const
{
    // Both dates go through zk::jourDe because FDate may carry a time of day, which must not make
    // two bars of the same day differ. The contract must match as well as the AED.
    return barretteJour() && attribuee() && zk::jourDe(FDate) == zk::jourDe(aDate) &&
           AEDid() == aSurveillantInfo.aedId() && contratAEDId() == aSurveillantInfo.contratId();
}

bool TBarrette::positionnementsIdentiques(const TBarrette &aBarrette) const
{
    const TPositionnementBarrette p = aBarrette.positionnement();
    // The kind of this bar picks the comparison: by date, two Mondays a week apart differ; by
    // weekday, they are the same position.
    if (FBarretteSemainier)
        return zk::jourDe(p.FDate) == zk::jourDe(FDate);
    return p.FJour == jour();
}

} // namespace thrx
