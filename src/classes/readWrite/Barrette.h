#pragma once
// A time bar: one block of minutes of one day, the atom of every planning. A bar of a
// weekly planning (template week) is placed by its weekday; a bar of the working-week
// board is placed by its date. Day and absence bars carry exactly one participant (the
// AED and the contract under which the time counts); nights and exceptional events carry
// any number.
#include "src/classes/modele/Enumerations.h"
#include "zk/src/DateTime.h"
#include "zk/src/Types.h"
#include "zk/src/classes/TReadWriteObject.h"
#include "zk/src/classes/TReadWriteObjectWithID.h"
#include "zk/src/classes/TexteEnregistrable.h"

#include <QDate>
#include <QList>
#include <QString>

#include <memory>
#include <vector>

namespace thrx {

class TSurveillant;
class TSurveillantInfosMinimum;

// One participant of a bar.
class TInfosMinimalesBarretteNuit : public zk::TReadWriteObject
{
public:
    ZK_CLASSNAME(TInfosMinimalesBarretteNuit)

    TInfosMinimalesBarretteNuit();
    TInfosMinimalesBarretteNuit(qint64 aAEDId, qint64 aContratId, bool aHorsContrat, const QString &aRemarque);
    explicit TInfosMinimalesBarretteNuit(zk::IReadFlow &flux);

    qint64 aedId() const { return FAEDId; }
    void setAedId(qint64 aValeur) { FAEDId = aValeur; }
    // -1 when the placement names no contract.
    qint64 contratId() const { return FContratID; }
    void setContratId(qint64 aValeur) { FContratID = aValeur; }
    bool horsContrat() const { return FHorsContrat; }
    void setHorsContrat(bool aValeur) { FHorsContrat = aValeur; }
    const QString &remarque() const { return FRemarque; }
    void setRemarque(const QString &aValeur) { FRemarque = zk::verifieTexteEnregistrable(aValeur); }

    void Read(zk::IReadFlow &flux) override;
    void Write(zk::IWriteFlow &flux) const override;

private:
    qint64 FAEDId = 0;
    qint64 FContratID = -1;
    bool FHorsContrat = false;
    QString FRemarque;
};

// Where a bar stands: a date on the board, a weekday in a weekly planning.
struct TPositionnementBarrette
{
    bool FPourSemainier = false;
    zk::TDateTime FDate = 0.0;
    zk::TJours FJour = zk::TJours::tjourLundi;

    static TPositionnementBarrette Create(zk::TDateTime aDate) { return {true, aDate, zk::TJours::tjourLundi}; }
    static TPositionnementBarrette Create(zk::TJours aJour) { return {false, 0.0, aJour}; }
};

// The arguments of each kind of bar, named so that a call reads field by field and no two
// minutes or identifiers can be swapped unnoticed:
//     TBarrette b(TBarretteJourPlanning{.jour = ..., .aedId = ..., .contratId = ..., ...});

// A day bar of a weekly planning.
struct TBarretteJourPlanning
{
    zk::TJours jour = zk::TJours::tjourLundi;
    qint64 aedId = 0;
    qint64 contratId = -1;
    qint64 posteId = -1;
    int heureDebutEnMinutes = 0;
    int heureFinEnMinutes = 0;
    float coefficient = 1.0f;
    QString remarque{};
};

// A day bar of the board.
struct TBarretteJourSemainier
{
    QDate date{};
    qint64 aedId = 0;
    qint64 contratId = -1;
    int heureDebutEnMinutes = 0;
    int heureFinEnMinutes = 0;
    qint64 posteId = -1;
    float coefficient = 1.0f;
    bool cadeau = false;
    bool habituelle = false;
    QString remarque{};
    bool horsContrat = false;
};

// A night of the board; a night may run from the evening to the next morning.
struct TBarretteNuitSemainier
{
    QDate date{};
    int heureDebutEnMinutes = 0;
    int heureFinEnMinutes = 0;
    float coefficient = 1.0f;
    bool cadeau = false;
    bool habituelle = false;
    QString remarque{};
};

// An absence of one AED on the board.
struct TBarretteAbsence
{
    QDate date{};
    qint64 aedId = 0;
    qint64 contratId = -1;
    int heureDebutEnMinutes = 0;
    int heureFinEnMinutes = 0;
    TMotifAbsences motif = TMotifAbsences::tmaAutre;
    bool rattrapable = false;
    bool origineNuit = false;
    qint64 originePosteId = -1;
    bool origineHorsContrat = false;
    QString remarque{};
};

// An exceptional event of the board.
struct TBarretteEvenement
{
    QDate date{};
    int heureDebutEnMinutes = 0;
    int heureFinEnMinutes = 0;
    float coefficient = 1.0f;
    QString descriptionEvenement{};
    QString remarque{};
};

class TBarrette : public zk::TReadWriteObjectWithID, public zk::IClone<TBarrette>
{
public:
    ZK_CLASSNAME(TBarrette)

    // Empty bar, no participant.
    TBarrette();
    // A night of a weekly planning: 0..60, no post, coefficient 1.
    explicit TBarrette(zk::TJours aJour);
    explicit TBarrette(const TBarretteJourPlanning &a);
    explicit TBarrette(const TBarretteJourSemainier &a);
    explicit TBarrette(const TBarretteNuitSemainier &a);
    explicit TBarrette(const TBarretteAbsence &a);
    explicit TBarrette(const TBarretteEvenement &a);
    explicit TBarrette(zk::IReadFlow &flux);
    ~TBarrette() override;

    // The copy a list appends when a bar is duplicated or cut: no identifier, and only what
    // the kind keeps (a night or an event loses its participants, a board copy is never
    // "habituelle"; in a weekly planning anything but a day bar becomes a fresh night).
    static std::unique_ptr<TBarrette> copie(const TBarrette &aBarrette);

    // Exact copy of aBarrette (identifier, version, tag, every field, participants): the
    // undo snapshots are made with it.
    void clone(const TBarrette &aBarrette) override;

    void Read(zk::IReadFlow &flux) override;
    void Write(zk::IWriteFlow &flux) const override;

    // Read-only properties.
    bool barretteSemainier() const { return FBarretteSemainier; }
    TTypeBarrette typeBarrette() const { return FTypeBarrette; }
    zk::TDateTime date() const { return FDate; }
    zk::TJours jourSemaine() const;
    bool habituelle() const { return FHabituelle; }
    bool origineNuit() const { return FOrigineNuit; }
    qint64 originePosteId() const { return FOriginePosteId; }
    bool origineHorsContrat() const { return FOrigineHorsContrat; }
    TPositionnementBarrette positionnement() const;

    // Read-write properties; the minutes and the coefficient are checked.
    zk::TJours jour() const;
    void setJour(zk::TJours aJour) { FJour = aJour; }
    int heureDebutEnMinutes() const { return FHeureDebutEnMinutes; }
    void setHeureDebutEnMinutes(int aValeur);
    int heureFinEnMinutes() const { return FHeureFinEnMinutes; }
    void setHeureFinEnMinutes(int aValeur);
    const QString &remarque() const { return FRemarque; }
    void setRemarque(const QString &aValeur) { FRemarque = zk::verifieTexteEnregistrable(aValeur); }
    float coefficient() const { return FCoefficient; }
    void setCoefficient(float aValeur);
    bool cadeau() const { return FCadeau; }
    void setCadeau(bool aValeur) { FCadeau = aValeur; }
    const QString &descriptionEvenement() const { return FDescriptionEvenement; }
    void setDescriptionEvenement(const QString &aValeur)
    {
        FDescriptionEvenement = zk::verifieTexteEnregistrable(aValeur);
    }
    qint64 posteId() const { return FPosteId; }
    void setPosteId(qint64 aValeur) { FPosteId = aValeur; }
    // Never true for a strike, whatever was stored.
    bool rattrapable() const { return FMotifAbsence != TMotifAbsences::tmaGreve && FRattrapable; }
    void setRattrapable(bool aValeur) { FRattrapable = aValeur; }
    TMotifAbsences motif() const { return FMotifAbsence; }
    void setMotif(TMotifAbsences aValeur) { FMotifAbsence = aValeur; }
    bool horsContrat() const { return FHorsContrat; }
    void setHorsContrat(bool aValeur) { FHorsContrat = aValeur; }
    // The first participant; fails with an index error when there is none.
    // Inline: the audits read these for every bar of the year.
    qint64 AEDid() const { return FAvecParticipant ? FAEDIdPremier : premierParticipant().aedId(); }
    void setAEDid(qint64 aValeur);
    qint64 contratAEDId() const { return FAvecParticipant ? FContratIdPremier : premierParticipant().contratId(); }
    void setContratAEDId(qint64 aValeur);

    // Kind and world.
    bool barretteJour() const { return FTypeBarrette == TTypeBarrette::tbJour; }
    bool barretteNuit() const { return FTypeBarrette == TTypeBarrette::tbNuit; }
    bool barretteAbsence() const { return FTypeBarrette == TTypeBarrette::tbAbsence; }
    bool barretteEvenementExceptionnel() const { return FTypeBarrette == TTypeBarrette::tbEvenementExceptionnel; }
    // Asks the processor to fetch what the audits read (kind, times, first participant),
    // so that a loop over many bars can start the next reads before it needs them.
    void prechargePourAudit() const { __builtin_prefetch(&FTypeBarrette); }
    bool barrettePlanningHebdomadaire() const { return !FBarretteSemainier; }

    // Participants.
    int renvoieNombreAEDSurBarrette() const { return static_cast<int>(FListeSurveillantInfo.size()); }
    bool nonAttribuee() const { return FListeSurveillantInfo.empty(); }
    bool attribuee() const { return !nonAttribuee(); }
    qint64 getIdSurveillant(int aIndice) const;
    qint64 getContratIdSurveillant(int aIndice) const;
    bool getHorsContratSurveillant(int aIndice) const;
    QString getRemarque(int aIndice) const;
    void setHorsContratSurveillant(int aIndice, bool aHorsContrat);
    void setRemarqueSurveillant(int aIndice, const QString &aRemarque);
    // The AED of every participant, in participant order.
    QList<qint64> renvoieListeIdentifiantsPositionnes() const;
    // Index of the participant that is aAED under its current contract, -1 when none.
    int renvoieIndiceAED(const TSurveillant &aAED) const;

    // Placing AED on a night or an event (other kinds fail the precondition check).
    bool positionneAED(const TSurveillantInfosMinimum &aSurveillantInfo);
    bool positionneAED(qint64 aId);
    bool depositionneAED(const TSurveillantInfosMinimum &aSurveillantInfo);
    bool depositionneAED(qint64 aId);
    bool estPositionneAED(const TSurveillantInfosMinimum &aSurveillantInfo) const;
    bool estPositionneAED(qint64 aId) const;
    // Any kind.
    void positionneAucunAED();
    // Sets AED and contract of the first participant; index error when there is none.
    void fixeAED(const TSurveillantInfosMinimum &aSurveillantInfo);

    // Times and texts.
    int amplitudeEnMinutes() const { return FHeureFinEnMinutes - FHeureDebutEnMinutes; }
    // Length times coefficient, in 32-bit float, truncated toward zero (as the conversion
    // does): 45 min x 1.5 counts 67. Inline: the audits read it for every bar.
    int tempsDecompteEnMinutes() const
    {
        return static_cast<int>(static_cast<float>(amplitudeEnMinutes()) * FCoefficient);
    }
    // Moves the start (aAuDebut) or the end by aNombreMinutes, outward when aAgrandir,
    // inward otherwise; no range check.
    void agrandirReduireBarrette(int aNombreMinutes, TBoutBarrette aAuDebut, TSensRedimensionnement aAgrandir);
    // Times of day (fraction of a day); the end minute 1440 gives 1.0, the midnight that
    // closes the day.
    zk::TDateTime renvoieDebutEnTDateTime() const;
    zk::TDateTime renvoieFinEnTDateTime() const;
    QString amplitudeFormatee() const;
    QString dureeFormatee() const;
    // Strictly inside ]aHoraireMin, aHoraireMax[.
    bool debutIntersecte(int aHoraireMin, int aHoraireMax) const;
    bool finIntersecte(int aHoraireMin, int aHoraireMax) const;
    // A day or absence bar of that AED on that weekday holding both minutes (ends included).
    bool contientHoraire(qint64 aAEDid, zk::TJours aJour, int aHoraireDebut, int aHoraireFin) const;

    // Matching a day bar (false for any other kind).
    bool barretteDeJourRemplitCriteres(zk::TJours aJour, qint64 aAEDId) const;
    bool barretteDeJourRemplitCriteres(qint64 aPosteID, qint64 aAEDId) const;
    bool barretteDeJourRemplitCriteres(zk::TDateTime aDate, const TSurveillantInfosMinimum &aSurveillantInfo) const;

    // Same date (board) or same weekday (weekly planning); both bars of one world.
    bool positionnementsIdentiques(const TBarrette &aBarrette) const;

private:
    TBarrette(const TBarrette &) = delete;
    TBarrette &operator=(const TBarrette &) = delete;

    static std::unique_ptr<TBarrette> copieSemainier(const TBarrette &aBarrette);
    void ajouteParticipant(qint64 aAEDId, qint64 aContratId);
    const TInfosMinimalesBarretteNuit &participant(int aIndice) const;
    const TInfosMinimalesBarretteNuit &premierParticipant() const
    {
        if (FListeSurveillantInfo.empty())
            return participant(0); // fails the range assertion
        return FListeSurveillantInfo.front();
    }
    TInfosMinimalesBarretteNuit &participant(int aIndice);
    // To call after every change of the participants or of the first one's identifiers.
    void retientPremierParticipant();
    void verifieNuitOuEvenement() const;
    // Checks what a file gave: a damaged record is a read failure.
    void valideLecture() const;

    // What the audits read for every bar of a year, kept in one cache line: the kind, the
    // times and a copy of the first participant's identifiers, so that auditing a bar
    // does not chase the participant list.
    TTypeBarrette FTypeBarrette = TTypeBarrette::tbJour;
    bool FHorsContrat = false;
    bool FRattrapable = false;
    bool FAvecParticipant = false;
    TMotifAbsences FMotifAbsence = TMotifAbsences::tmaAutre;
    int FHeureDebutEnMinutes = 0;
    int FHeureFinEnMinutes = 0;
    float FCoefficient = 1.0f;
    qint64 FAEDIdPremier = 0;
    qint64 FContratIdPremier = -1;

    bool FBarretteSemainier = false;
    qint64 FPosteId = -1;
    bool FOrigineNuit = false;
    qint64 FOriginePosteId = -1;
    bool FOrigineHorsContrat = false;
    zk::TDateTime FDate = 0.0;
    zk::TJours FJour = zk::TJours::tjourLundi;
    QString FDescriptionEvenement;
    QString FRemarque;
    bool FCadeau = false;
    bool FHabituelle = false;
    // By value: one allocation for the usual single participant, not two.
    std::vector<TInfosMinimalesBarretteNuit> FListeSurveillantInfo;
};

} // namespace thrx
