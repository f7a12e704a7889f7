#pragma once
// An exceptional bar of the working-week board: a dated opening of the school on a day it
// is normally closed, or an event at the start or the end of a school day. It counts in
// the working time of the AED who take part, each under one contract and, where it
// differs, with a counted time of its own.
#include "src/classes/modele/Enumerations.h"
#include "zk/src/DateTime.h"
#include "zk/src/classes/TReadWriteObjectWithID.h"
#include "zk/src/classes/TexteEnregistrable.h"

#include <QDate>
#include <QList>
#include <QString>

#include <memory>

namespace thrx {

class TSurveillantInfosMinimum;

// The time a participant counts: the event's, or a time of its own; "false" value first.
enum class TTempsPresence : bool { evenement, particulier };

// One participant. Stored inside its bar, without a header of its own.
struct TInformationAEDBarretteExceptionnelle
{
    qint64 aedID = 0;
    qint64 contratID = 0;
    // This AED counts its own time rather than the event's.
    bool tempsPresenceParticulier = false;
    // That own time, in minutes.
    int tempsPresence = 0;
    bool horsContrat = false;

    static TInformationAEDBarretteExceptionnelle Create(qint64 aAEDid, qint64 aContratId, THorsContrat aHorsContrat,
                                                        TTempsPresence aTempsPresenceParticulier, int aTempsPresence)
    {
        return {aAEDid, aContratId, aTempsPresenceParticulier == TTempsPresence::particulier, aTempsPresence,
                aHorsContrat == THorsContrat::oui};
    }

    bool operator==(const TInformationAEDBarretteExceptionnelle &) const = default;
};

using TListeInformationsAEDBarretteExceptionnelle = QList<TInformationAEDBarretteExceptionnelle>;

// Which text the bar shows. Stored as its ordinal.
enum class TAffichageInformationBarretteExceptionnelle : int {
    taiTout,
    taiDescriptionHorairesAmplitude,
    taiNombreAEDSelectionnes,
    taiHoraires,
    taiAmplitude,
    taiDescription,
    taiRien
};
template <>
struct TEnumInfo<TAffichageInformationBarretteExceptionnelle>
{
    static constexpr int nombre = static_cast<int>(TAffichageInformationBarretteExceptionnelle::taiRien) + 1;
};

class TAffichageInformationAssistant
{
public:
    // The label of a text mode in the event dialog.
    static QString renvoieIntitule(TAffichageInformationBarretteExceptionnelle aAffichageInformation,
                                   bool aOuvertureExceptionnelle);
};

// The arguments shared by both kinds, named so that no two minutes can be swapped:
//     TBarretteExceptionnelle::creeOuverture({.date = ..., .description = ..., ...});
struct TDonneesBarretteExceptionnelle
{
    QDate date{};
    QString description{};
    int heureDebut = 0;
    int heureFin = 0;
    TListeInformationsAEDBarretteExceptionnelle listeInformations{};
    bool forfaitaire = false;
    int valeurForfait = 0;
    QString notes{};
    TAffichageInformationBarretteExceptionnelle affichageTexte = TAffichageInformationBarretteExceptionnelle::taiTout;
    bool masquerBarrette = false;
};

class TBarretteExceptionnelle : public zk::TReadWriteObjectWithID
{
public:
    ZK_CLASSNAME(TBarretteExceptionnelle)

    // Empty event, no participant, dated 30/12/1899.
    TBarretteExceptionnelle();
    explicit TBarretteExceptionnelle(zk::IReadFlow &flux);
    // An opening: never at the start of the day.
    static std::unique_ptr<TBarretteExceptionnelle> creeOuverture(const TDonneesBarretteExceptionnelle &a);
    // An event, at the start of the day when aDebutDeJournee, at its end otherwise.
    static std::unique_ptr<TBarretteExceptionnelle> creeEvenement(const TDonneesBarretteExceptionnelle &a,
                                                                  bool aDebutDeJournee);
    ~TBarretteExceptionnelle() override;

    // Fails with the read failure (the object then holds no participant) for an
    // impossible date, minutes outside the day, a start after the end, a negative lump
    // or a text mode out of range.
    void Read(zk::IReadFlow &flux) override;
    void Write(zk::IWriteFlow &flux) const override;

    // Read-only properties.
    const QDate &date() const { return FDate; }
    bool ouverture() const { return FOuvertureExceptionnelle; }
    bool debutDeJournee() const { return FDebutDeJournee; }

    // Read-write properties.
    int heureDebut() const { return FHeureDebut; }
    void setHeureDebut(int aValeur) { FHeureDebut = aValeur; }
    int heureFin() const { return FHeureFin; }
    void setHeureFin(int aValeur) { FHeureFin = aValeur; }
    const QString &description() const { return FDescription; }
    void setDescription(const QString &aValeur) { FDescription = zk::verifieTexteEnregistrable(aValeur); }
    bool forfaitaire() const { return FForfaitaire; }
    void setForfaitaire(bool aValeur) { FForfaitaire = aValeur; }
    int valeurForfait() const { return FValeurForfait; }
    void setValeurForfait(int aValeur) { FValeurForfait = aValeur; }
    TAffichageInformationBarretteExceptionnelle affichageTexte() const { return FAffichageTexte; }
    void setAffichageTexte(TAffichageInformationBarretteExceptionnelle aValeur) { FAffichageTexte = aValeur; }
    bool masquer() const { return FMasquerBarrette; }
    void setMasquer(bool aValeur) { FMasquerBarrette = aValeur; }
    const QString &notes() const { return FNotes; }
    void setNotes(const QString &aValeur) { FNotes = zk::verifieTexteEnregistrable(aValeur); }

    // Participants, in order.
    const TListeInformationsAEDBarretteExceptionnelle &listeInformations() const { return FListeInformations; }
    // aHorsForfait: whether the AED is out of contract.
    void ajouteParticipant(const TSurveillantInfosMinimum &aSurveillantInfo, THorsContrat aHorsForfait,
                           TTempsPresence aTempsPresenceParticulier, int aTempsDecompte);
    void videListeParticipants() { FListeInformations.clear(); }
    int nombreParticipants() const { return static_cast<int>(FListeInformations.size()); }
    // Some participant is that AED, under any contract.
    bool participe(qint64 aAEDId) const;
    // Some participant is that AED under that contract.
    bool participe(const TSurveillantInfosMinimum &aSurveillantInfo) const;
    // A new list of the participants' AED, without repeats, in order.
    zk::TListeIdentifiants renvoieIdentifiantsParticipants() const;
    // The first participant with that AED and contract; an empty record (zero
    // identifiers, false, 0) when none.
    TInformationAEDBarretteExceptionnelle renvoieInformations(qint64 aAEDid, qint64 aContratID) const;
    TInformationAEDBarretteExceptionnelle renvoieInformations(const TSurveillantInfosMinimum &aSurveillantInfo) const;

    // End minus start.
    int amplitude() const { return FHeureFin - FHeureDebut; }
    // Start and end as times of day.
    zk::TDateTime heureDebutEnTDateTime() const;
    zk::TDateTime heureFinEnTDateTime() const;

    // "Ouverture exceptionnelle "Portes ouvertes" du mercredi 15/10/25 de 8h à 12h
    // décomptée 3h dans le temps de travail (2 AED prévus) (décompte forfaitaire)".
    QString descriptionComplete(bool aAvecDate) const;
    // The text the bar shows, by its text mode.
    QString texteAffiche() const;

private:
    // The counted time: the lump when there is one, the span otherwise.
    QString texteTempsDecompte() const;
    // "De 8h à 12h"
    QString texteHoraires() const;
    void valideLecture() const;

    bool FOuvertureExceptionnelle = false;
    bool FDebutDeJournee = false;
    QString FDescription;
    TListeInformationsAEDBarretteExceptionnelle FListeInformations;
    QDate FDate;
    int FHeureDebut = 0;
    int FHeureFin = 0;
    bool FForfaitaire = false;
    int FValeurForfait = 0;
    QString FNotes;
    TAffichageInformationBarretteExceptionnelle FAffichageTexte = TAffichageInformationBarretteExceptionnelle::taiTout;
    bool FMasquerBarrette = false;
};

} // namespace thrx
