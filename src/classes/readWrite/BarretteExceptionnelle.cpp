/*
 * Builds exceptional bars from one set of named arguments, saves and reloads them through a flow,
 * and words them in French for display. Writing and reading match values by position alone, so the
 * two methods must change together. Reading also enforces rules that the factories leave to their
 * callers. The texts are composed on demand from the stored minutes, lump and participant list, so
 * a change to a field shows in the next text asked for.
 */
#include "src/classes/readWrite/BarretteExceptionnelle.h"

#include "src/classes/modele/LectureValidee.h"
#include "src/classes/modele/RoutinesTexte.h"
#include "src/classes/readWrite/SurveillantInfosMininum.h"
#include "zk/src/Routines.h"
#include "zk/src/classes/ErreursFlux.h"
#include "zk/src/classes/TJoursAssistant.h"

#include <QTime>

namespace thrx {

namespace {

constexpr const char *METHODE_LECTURE_BARRETTE_EXCEPTIONNELLE = "TBarretteExceptionnelle.Read";

// Shared exit for the values rejected in this file. It carries the same method name that is handed
// to the number and enumeration readers.
[[noreturn]] void erreurLectureBarretteExceptionnelle()
{
    throw zk::EErreurLectureFlux(METHODE_LECTURE_BARRETTE_EXCEPTIONNELLE);
}

zk::TDateTime minutesEnTDateTime(int aMinutes)
{
    // Whole hours and leftover minutes are turned into fractions of a day separately: 510 gives
    // 8/24 + 30/1440, about 0.354, and 1440 gives exactly 1.0 rather than wrapping to 0.
    return zk::TDateTime(aMinutes / 60) / 24.0 + zk::TDateTime(aMinutes % 60) / 1440.0;
}

// "mercredi"
QString nomJour(const QDate &aDate)
{
    // The inner overload finds the weekday of the date, the outer one gives that weekday its name.
    return zk::TJoursAssistant::renvoieJour(zk::TJoursAssistant::renvoieJour(aDate), false);
}

// A time of day: 0 and 1440 read "minuit".
QString texteHeure(int aMinutes)
{
    return zk::formateMinutes(aMinutes, true);
}

} // namespace

// ---------------------------------------------------------------------------------------
// TAffichageInformationAssistant

QString
TAffichageInformationAssistant::renvoieIntitule(TAffichageInformationBarretteExceptionnelle aAffichageInformation,
                                                bool aOuvertureExceptionnelle)
{
    using enum TAffichageInformationBarretteExceptionnelle;
    // There is no default case, so a compiler that warns about unhandled enumerators points here
    // when a mode is added.
    switch (aAffichageInformation) {
    case taiTout:
        return QStringLiteral("Toutes les informations affichables");
    case taiDescriptionHorairesAmplitude:
        return QStringLiteral("Le nom, les horaires, l'amplitude horaire décomptée");
    case taiNombreAEDSelectionnes:
        return aOuvertureExceptionnelle ? QStringLiteral("Le nombre d'AED prévus pour cette ouverture exceptionnelle")
                                        : QStringLiteral("Le nombre d'AED prévus pour cet événement exceptionnel");
    case taiHoraires:
        return QStringLiteral("Les horaires de début et de fin");
    case taiAmplitude:
        return QStringLiteral("L'amplitude horaire décomptée");
    case taiDescription:
        return aOuvertureExceptionnelle ? QStringLiteral("Le nom de cette ouverture exceptionnelle")
                                        : QStringLiteral("Le nom de cet événement exceptionnel");
    case taiRien:
        return QStringLiteral("Rien du tout");
    }
    // Reached only by a value outside the enumeration.
    return QString();
}

// ---------------------------------------------------------------------------------------
// TBarretteExceptionnelle

TBarretteExceptionnelle::TBarretteExceptionnelle() : zk::TReadWriteObjectWithID(1), FDate(zk::epoqueTDateTime()) {}

// Delegating first gives every field its default before Read runs. The object then counts as
// constructed, so if Read throws, its destructor still runs.
TBarretteExceptionnelle::TBarretteExceptionnelle(zk::IReadFlow &flux) : TBarretteExceptionnelle()
{
    Read(flux);
}

TBarretteExceptionnelle::~TBarretteExceptionnelle() = default;

std::unique_ptr<TBarretteExceptionnelle> TBarretteExceptionnelle::creeOuverture(const TDonneesBarretteExceptionnelle &a)
{
    // The two texts go through the storable-text check, while the minutes and the lump are copied
    // as given. The caller must keep the start at or before the end and the lump at zero or more,
    // since Read refuses a record that breaks this.
    auto b = std::make_unique<TBarretteExceptionnelle>();
    b->FOuvertureExceptionnelle = true;
    b->FDebutDeJournee = false;
    b->FDate = a.date;
    b->FDescription = zk::verifieTexteEnregistrable(a.description);
    b->FHeureDebut = a.heureDebut;
    b->FHeureFin = a.heureFin;
    b->FListeInformations = a.listeInformations;
    b->FForfaitaire = a.forfaitaire;
    b->FValeurForfait = a.valeurForfait;
    b->FNotes = zk::verifieTexteEnregistrable(a.notes);
    b->FAffichageTexte = a.affichageTexte;
    b->FMasquerBarrette = a.masquerBarrette;
    return b;
}

std::unique_ptr<TBarretteExceptionnelle> TBarretteExceptionnelle::creeEvenement(const TDonneesBarretteExceptionnelle &a,
                                                                                bool aDebutDeJournee)
{
    // An event is filled as an opening, then the two flags that differ are overwritten. They must
    // be set after this call, which sets both itself. A field added to the shared arguments needs
    // copying in creeOuverture only.
    auto b = creeOuverture(a);
    b->FOuvertureExceptionnelle = false;
    b->FDebutDeJournee = aDebutDeJournee;
    return b;
}

void TBarretteExceptionnelle::Write(zk::IWriteFlow &flux) const
{
    StartWrite(flux);
    flux.WriteBoolean(FOuvertureExceptionnelle);
    flux.WriteBoolean(FDebutDeJournee);
    flux.WriteString(FDescription);
    // Read refuses an invalid date, so a bar without a valid one is written with the epoch date
    // and can still be reloaded.
    flux.WriteDate(zk::enTDateTime(FDate.isValid() ? FDate : zk::epoqueTDateTime()));
    flux.WriteInteger(FHeureDebut);
    flux.WriteInteger(FHeureFin);
    flux.WriteBoolean(FForfaitaire);
    flux.WriteInteger(FValeurForfait);
    flux.WriteBoolean(FMasquerBarrette);
    flux.WriteString(FNotes);
    // Since the ordinal is what gets stored, reordering the enumerators or inserting one before
    // the end would change the meaning of bars already saved.
    ecrireEnumeration(flux, FAffichageTexte);
    flux.WriteInteger(FListeInformations.size());
    // The participant's fields are stored in an order of their own.
    for (const auto &p : FListeInformations) {
        flux.WriteInteger(p.aedID);
        flux.WriteInteger(p.contratID);
        // horsContrat comes third here although the struct declares it last. Read follows this
        // order, not the declaration.
        flux.WriteBoolean(p.horsContrat);
        flux.WriteBoolean(p.tempsPresenceParticulier);
        flux.WriteInteger(p.tempsPresence);
    }
}

void TBarretteExceptionnelle::Read(zk::IReadFlow &flux)
{
    // Emptied before anything is read, so that a failure at any later step leaves no participants
    // from the previous content. The other fields are assigned as they arrive and may be partly
    // replaced by then.
    FListeInformations.clear();
    StartRead(flux);
    FOuvertureExceptionnelle = flux.ReadBoolean();
    FDebutDeJournee = flux.ReadBoolean();
    FDescription = lireTexte(flux, zk::TLigneUnique::non, "TBarretteExceptionnelle.description");
    // Checked in a local first, so FDate keeps its former value when the date is refused.
    const QDate date = zk::enQDate(flux.ReadDate());
    if (!date.isValid())
        erreurLectureBarretteExceptionnelle();
    FDate = date;
    FHeureDebut = lireMinutesJournee(flux, METHODE_LECTURE_BARRETTE_EXCEPTIONNELLE);
    FHeureFin = lireMinutesJournee(flux, METHODE_LECTURE_BARRETTE_EXCEPTIONNELLE);
    FForfaitaire = flux.ReadBoolean();
    FValeurForfait = lireEntier32(flux, METHODE_LECTURE_BARRETTE_EXCEPTIONNELLE);
    FMasquerBarrette = flux.ReadBoolean();
    FNotes = lireTexte(flux, zk::TLigneUnique::non, "TBarretteExceptionnelle.notes");
    FAffichageTexte = lireEnumeration<TAffichageInformationBarretteExceptionnelle>(flux, METHODE_LECTURE_BARRETTE_EXCEPTIONNELLE);
    const qint64 nombre = flux.ReadEffectif(METHODE_LECTURE_BARRETTE_EXCEPTIONNELLE);
    // Participants gather in a local list, so a failure halfway through the loop never leaves a
    // partial list in the bar.
    TListeInformationsAEDBarretteExceptionnelle participants;
    for (qint64 i = 0; i < nombre; ++i) {
        TInformationAEDBarretteExceptionnelle p;
        p.aedID = flux.ReadInteger();
        p.contratID = flux.ReadInteger();
        p.horsContrat = flux.ReadBoolean();
        p.tempsPresenceParticulier = flux.ReadBoolean();
        p.tempsPresence = lireEntier32(flux, METHODE_LECTURE_BARRETTE_EXCEPTIONNELLE);
        participants.append(p);
    }
    // Must come before the move below: once the list is in place, a refusal would leave the object
    // holding participants.
    valideLecture();
    FListeInformations = std::move(participants);
}

void TBarretteExceptionnelle::valideLecture() const
{
    // Rules that the reading of single values does not cover. A start equal to the end passes, 600
    // to 540 fails. A negative lump is refused even when the bar is not counted by lump.
    if (FHeureDebut > FHeureFin || FValeurForfait < 0)
        erreurLectureBarretteExceptionnelle();
}

// ---------------------------------------------------------------------------------------
// Participants

void TBarretteExceptionnelle::ajouteParticipant(const TSurveillantInfosMinimum &aSurveillantInfo,
                                                THorsContrat aHorsForfait, TTempsPresence aTempsPresenceParticulier,
                                                int aTempsDecompte)
{
    // Nothing checks for an existing entry: adding the same AED twice makes two participants, and
    // nombreParticipants counts both. The counted time is stored even when the participant follows
    // the event's time; the flag beside it tells which one applies.
    FListeInformations.append(TInformationAEDBarretteExceptionnelle::Create(aSurveillantInfo.aedId(),
                                                                            aSurveillantInfo.contratId(), aHorsForfait,
                                                                            aTempsPresenceParticulier, aTempsDecompte));
}

bool TBarretteExceptionnelle::participe(qint64 aAEDId) const
{
    // The contract is ignored here: an AED entered under contract 3 is also found by a caller
    // thinking of contract 5. The other overload tells the two apart.
    for (const auto &p : FListeInformations)
        if (p.aedID == aAEDId)
            return true;
    return false;
}

bool TBarretteExceptionnelle::participe(const TSurveillantInfosMinimum &aSurveillantInfo) const
{
    // Both identifiers must match within the same entry.
    for (const auto &p : FListeInformations)
        if (p.aedID == aSurveillantInfo.aedId() && p.contratID == aSurveillantInfo.contratId())
            return true;
    return false;
}

zk::TListeIdentifiants TBarretteExceptionnelle::renvoieIdentifiantsParticipants() const
{
    zk::TListeIdentifiants resultat;
    // An AED present under two contracts appears once, at its first position: 4, 7, 4 gives 4, 7.
    for (const auto &p : FListeInformations)
        if (!resultat.contains(p.aedID))
            resultat.append(p.aedID);
    return resultat;
}

TInformationAEDBarretteExceptionnelle TBarretteExceptionnelle::renvoieInformations(qint64 aAEDid,
                                                                                   qint64 aContratID) const
{
    // Returns a copy, so changing the result does not change the bar. When entries repeat, the
    // earliest one wins.
    for (const auto &p : FListeInformations)
        if (p.aedID == aAEDid && p.contratID == aContratID)
            return p;
    // A counted time of 0 does not prove a miss, since a real participant may store 0 too; the
    // identifiers tell more.
    return {};
}

TInformationAEDBarretteExceptionnelle
TBarretteExceptionnelle::renvoieInformations(const TSurveillantInfosMinimum &aSurveillantInfo) const
{
    return renvoieInformations(aSurveillantInfo.aedId(), aSurveillantInfo.contratId());
}

// ---------------------------------------------------------------------------------------
// Times and texts

zk::TDateTime TBarretteExceptionnelle::heureDebutEnTDateTime() const
{
    return minutesEnTDateTime(FHeureDebut);
}

zk::TDateTime TBarretteExceptionnelle::heureFinEnTDateTime() const
{
    return minutesEnTDateTime(FHeureFin);
}

QString TBarretteExceptionnelle::texteTempsDecompte() const
{
    // For a bar from 480 to 720 with a lump of 180, this words 180 minutes, or 240 when the lump
    // is off. Participants' own times play no part. The false flag asks for a length, where
    // texteHeure passes true for a time of day.
    return zk::formateMinutes(FForfaitaire ? FValeurForfait : amplitude(), false);
}

QString TBarretteExceptionnelle::texteHoraires() const
{
    return QStringLiteral("De %1 à %2").arg(texteHeure(FHeureDebut), texteHeure(FHeureFin));
}

QString TBarretteExceptionnelle::descriptionComplete(bool aAvecDate) const
{
    const int n = nombreParticipants();
    const QString aed = n == 0   ? QStringLiteral("aucun AED prévu")
                        : n == 1 ? QStringLiteral("1 AED prévu")
                                 : QStringLiteral("%1 AED prévus").arg(n);
    const QString type = FOuvertureExceptionnelle ? QStringLiteral("Ouverture exceptionnelle")
                                                  : QStringLiteral("Événement exceptionnel");
    // The participle agrees with the type: feminine for an opening, masculine for an event. Inside
    // this method the local name hides the participe methods.
    const QString participe = FOuvertureExceptionnelle ? QStringLiteral("décomptée") : QStringLiteral("décompté");
    QString resultat;
    // All values go into a single arg call, which replaces the markers in one pass. With chained
    // calls, a description containing "%3" would have that part replaced by a later value.
    if (aAvecDate)
        resultat = QStringLiteral("%1 \"%2\" du %3 %4 de %5 à %6 %7 %8 dans le temps de travail (%9)")
                       .arg(type, FDescription, nomJour(FDate), renvoieDateCourte(FDate), texteHeure(FHeureDebut),
                            texteHeure(FHeureFin), participe, texteTempsDecompte(), aed);
    else
        resultat = QStringLiteral("%1 \"%2\" de %3 à %4 %5 %6 dans le temps de travail (%7)")
                       .arg(type, FDescription, texteHeure(FHeureDebut), texteHeure(FHeureFin), participe,
                            texteTempsDecompte(), aed);
    // The finished sentence is passed as the argument and not used as the pattern, so a percent
    // marker typed in the description stays as it is.
    if (FForfaitaire)
        resultat = QStringLiteral("%1 (décompte forfaitaire)").arg(resultat);
    return resultat;
}

QString TBarretteExceptionnelle::texteAffiche() const
{
    using enum TAffichageInformationBarretteExceptionnelle;
    // The no-break space keeps the colon on the same line as the word before it.
    const QString temps = QStringLiteral("Temps de travail décompté\u00A0: %1").arg(texteTempsDecompte());
    // FMasquerBarrette is not consulted here: a hidden bar still returns its text, and the caller
    // has to test masquer itself.
    switch (FAffichageTexte) {
    case taiTout:
        return descriptionComplete(true);
    case taiDescriptionHorairesAmplitude:
        return QStringLiteral("%1 - %2 - %3").arg(FDescription, texteHoraires(), temps);
    // The braces limit the scope of n; without them the later case labels would jump over its
    // initialisation, which does not compile. The wording starts with a capital because it stands
    // alone, unlike in descriptionComplete.
    case taiNombreAEDSelectionnes: {
        const int n = nombreParticipants();
        return n == 0   ? QStringLiteral("Aucun AED prévu")
               : n == 1 ? QStringLiteral("1 AED prévu")
                        : QStringLiteral("%1 AED prévus").arg(n);
    }
    case taiHoraires:
        return texteHoraires();
    case taiAmplitude:
        return temps;
    case taiDescription:
        return FDescription;
    case taiRien:
        return QString();
    }
    // Same empty text as taiRien, for a value outside the enumeration.
    return QString();
}

} // namespace thrx
