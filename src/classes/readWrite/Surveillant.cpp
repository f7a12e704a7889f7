/*
 * Builds, duplicates, edits and streams a staff member together with the contract list it owns.
 * Each parameterised constructor first runs the default one, which creates an empty list, and then
 * lets initialise or Read fill the fields and choose the current contract. That contract is a raw
 * pointer into the owned list, so list and pointer have to be replaced together. Write and Read
 * handle the same items in the same order, and a change to one needs the matching change in the
 * other.
 */
#include "src/classes/readWrite/Surveillant.h"

#include "src/classes/modele/LectureValidee.h"
#include "zk/src/DateTime.h"
#include "zk/src/FormatFrancais.h"
#include "zk/src/Routines.h"
#include "zk/src/classes/ErreursFlux.h"
#include "zk/src/classes/TNuancier.h"

namespace thrx {

namespace {

constexpr const char *METHODE_LECTURE_SURVEILLANT = "TSurveillant.Read";

// A French date text: day, month, year separated by "/".
QDate convertitDateFrancaise(const QString &aTexte)
{
    const QString texte = zk::trimTexte(aTexte);
    // The two-digit pattern goes first and the looser one second: "07/03/1999" matches at once,
    // while "7/3/1999" fails the first pattern and is taken by the second.
    for (const char *format : {"dd/MM/yyyy", "d/M/yyyy"}) {
        const QDate d = QDate::fromString(texte, QLatin1StringView(format));
        if (d.isValid())
            return d;
    }
    return QDate();
}

} // namespace

// Leaves FContratActuel null and the birth date flagged as unknown; the epoch date is only a
// filler. An object in this state has to go through initialise or Read before code that
// dereferences the current contract may use it.
TSurveillant::TSurveillant()
    : zk::TReadWriteObjectWithID(1), FDateDeNaissance(zk::epoqueTDateTime()),
      FListeDesContrats(std::make_unique<TListeContrats>())
{
}

TSurveillant::TSurveillant(const TDonneesSurveillant &aIdentite, const TDonneesContrat &aContrat) : TSurveillant()
{
    initialise(aIdentite, aContrat);
    FCouleur = zk::TNuancier::couleurAleatoireClaire(zk::TypeClarteCouleurs::tccClaires, 30, 60);
    FCouleurAutomatique = true;
}

TSurveillant::TSurveillant(const TDonneesSurveillant &aIdentite, const TDonneesContrat &aContrat, zk::TColor aCouleur)
    : TSurveillant()
{
    initialise(aIdentite, aContrat);
    FCouleur = aCouleur;
    FCouleurAutomatique = false;
}

TSurveillant::TSurveillant(zk::IReadFlow &flux) : TSurveillant()
{
    Read(flux);
}

TSurveillant::~TSurveillant() = default;

void TSurveillant::initialise(const TDonneesSurveillant &a, const TDonneesContrat &aContrat)
{
    FFemme = a.femme;
    FNom = zk::verifieTexteEnregistrable(a.nom, zk::TLigneUnique::oui);
    FPrenom = zk::verifieTexteEnregistrable(a.prenom, zk::TLigneUnique::oui);
    FDiminutif = zk::verifieTexteEnregistrable(a.diminutif, zk::TLigneUnique::oui);
    setDateDeNaissance(a.dateNaissance);
    FEmail = zk::verifieTexteEnregistrable(a.email, zk::TLigneUnique::oui);
    FNumeroDePortable = zk::verifieTexteEnregistrable(a.portable, zk::TLigneUnique::oui);
    FRemarqueEventuelle = zk::verifieTexteEnregistrable(a.remarqueEventuelle);
    FAnneesExperience = a.anneesExperience;
    FCDI = a.cdi;
    FActif = a.actif;
    // Ownership stays with the list; FContratActuel merely points at the contract just added and
    // must never be deleted through this pointer.
    FContratActuel = FListeDesContrats->ajouteContrat(aContrat);
}

// Requires a source with a current contract, since it is dereferenced without a test. The copy
// goes through the constructor that takes a colour, then the values which that route cannot carry
// are set one by one.
std::unique_ptr<TSurveillant> TSurveillant::copie(const TSurveillant &s)
{
    const TContrat &c = *s.FContratActuel;
    TDonneesContrat contrat{.anneeScolaire = -1,
                            .dateDebut = c.dateDebut(),
                            .dateFin = c.dateFin(),
                            .quotite = c.quotite(),
                            .nombreHeures = c.nombreHeures(),
                            .nombreSemainesTravaillees = c.nombreSemainesTravaillees(),
                            .soldeTempsInitial = c.soldeTempsInitial(),
                            .cloture = c.cloture(),
                            .enFormation = c.enFormation(),
                            .prendreEnCompteCreditFormation = c.prendreEnCompteCreditFormation(),
                            .dateCloture = c.dateCloture(),
                            .remarque = c.remarqueContrat()};
    // The empty birth date makes initialise mark the date as unknown; the day and its flag are
    // both overwritten further down.
    TDonneesSurveillant identite{.femme = s.FFemme,
                                 .nom = s.FNom,
                                 .prenom = s.FPrenom,
                                 .diminutif = s.FDiminutif,
                                 .dateNaissance = QString(),
                                 .email = s.FEmail,
                                 .portable = s.FNumeroDePortable,
                                 .remarqueEventuelle = s.FRemarqueEventuelle,
                                 .anneesExperience = s.FAnneesExperience,
                                 .cdi = s.FCDI,
                                 .actif = s.FActif};
    auto resultat = std::make_unique<TSurveillant>(identite, contrat, s.FCouleur);
    // The birth date travels as it is, not through its text form, which depends on the
    // locale.
    resultat->FDateDeNaissance = s.FDateDeNaissance;
    resultat->FDateDeNaissanceRenseignee = s.FDateDeNaissanceRenseignee;
    // The weekly-hours mode and the imposed value are not among the contract data filled above, so
    // they are carried over through setters.
    resultat->FContratActuel->setHoraireHebdomadaireAutomatique(c.horaireHebdomadaireAutomatique());
    resultat->FContratActuel->setHoraireHebdomadaireImpose(c.horaireHebdomadaireImpose());
    // The constructor used here sets this flag to false, so the source's value has to be restored
    // afterwards.
    resultat->FCouleurAutomatique = s.FCouleurAutomatique;
    return resultat;
}

QString TSurveillant::dateDeNaissance() const
{
    return FDateDeNaissanceRenseignee ? FDateDeNaissance.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

void TSurveillant::setDateDeNaissance(const QString &aTexte)
{
    const QDate d = convertitDateFrancaise(aTexte);
    if (d.isValid()) {
        FDateDeNaissance = d;
        FDateDeNaissanceRenseignee = true;
    } else {
        FDateDeNaissanceRenseignee = false;
    }
}

QString TSurveillant::dateDeNaissanceFormatee() const
{
    return FDateDeNaissanceRenseignee ? FDateDeNaissance.toString(QStringLiteral("dd/MM/yyyy"))
                                      : DATE_NAISSANCE_NON_RENSEIGNEE;
}

const TContrat *TSurveillant::contrat(int aIndex) const
{
    return FListeDesContrats->renvoieObjet(aIndex);
}

int TSurveillant::nombreContrats() const
{
    return FListeDesContrats->effectif();
}

// Stops at the first contract that covers the day; an empty list gives false.
bool TSurveillant::unContratCeJour(const QDate &aJour) const
{
    for (int i = 0; i < FListeDesContrats->effectif(); ++i)
        if (FListeDesContrats->renvoieObjet(i)->ceJourDansContrat(aJour))
            return true;
    return false;
}

TSurveillantInfosMinimum *TSurveillant::renvoieInfosMininum()
{
    zk::Assert(FContratActuel != nullptr);
    // Rebuilt on each call so that the pair holds the identifiers of the moment. The previous pair
    // is destroyed by this assignment, so callers must not keep the earlier pointer.
    FSurveillantInfosMinimum = std::make_unique<TSurveillantInfosMinimum>(id(), FContratActuel->id());
    return FSurveillantInfosMinimum.get();
}

QString TSurveillant::renvoieNomAAfficher(bool aAfficherDiminutif) const
{
    if (aAfficherDiminutif) {
        const QString diminutif = zk::trimTexte(FDiminutif);
        if (!diminutif.isEmpty())
            return diminutif;
    }
    return nomPrenom();
}

QString TSurveillant::nomPrenom() const
{
    // Joined, not formatted: every header and bar of a week asks for it.
    return zk::trimTexte(FNom) + QLatin1Char(' ') + zk::trimTexte(FPrenom);
}

bool TSurveillant::enMajuscule() const
{
    const QString nom = zk::trimTexte(FNom);
    // A name counts as upper case when converting it changes nothing: "DUPONT" gives true,
    // "Dupont" gives false, and a blank name gives true because there is nothing to convert.
    return nom == zk::localeFrancaise().toUpper(nom);
}

void TSurveillant::transformeNomEnMajuscules()
{
    FNom = zk::localeFrancaise().toUpper(FNom);
}

void TSurveillant::Write(zk::IWriteFlow &flux) const
{
    StartWrite(flux);
    flux.WriteBoolean(FDateDeNaissanceRenseignee);
    // The date is present in the stream only when the flag is true, which is why the flag is
    // written first and Read tests it before asking for a date.
    if (FDateDeNaissanceRenseignee)
        flux.WriteDate(zk::enTDateTime(FDateDeNaissance));
    flux.WriteBoolean(FFemme);
    flux.WriteString(FNom);
    flux.WriteString(FPrenom);
    flux.WriteString(FDiminutif);
    flux.WriteString(FNumeroDePortable);
    flux.WriteString(FEmail);
    flux.WriteString(FRemarqueEventuelle);
    flux.WriteBoolean(FActif);
    flux.WriteInteger(FCouleur);
    flux.WriteBoolean(FCouleurAutomatique);
    flux.WriteInteger(FAnneesExperience);
    flux.WriteBoolean(FCDI);
    FListeDesContrats->Write(flux);
    // Written after the list because Read looks this identifier up among the contracts it has just
    // loaded. The value -1 stands for no current contract, and Read throws when no loaded contract
    // has the identifier.
    flux.WriteInteger(FContratActuel != nullptr ? FContratActuel->id() : -1);
}

void TSurveillant::Read(zk::IReadFlow &flux)
{
    StartRead(flux);
    FDateDeNaissanceRenseignee = flux.ReadBoolean();
    if (FDateDeNaissanceRenseignee) {
        const QDate d = zk::enQDate(flux.ReadDate());
        // The flag announced a known date, so one that does not convert to a valid day is refused
        // instead of being treated as unknown.
        if (!d.isValid())
            throw zk::EErreurLectureFlux(METHODE_LECTURE_SURVEILLANT);
        FDateDeNaissance = d;
    }
    FFemme = flux.ReadBoolean();
    FNom = lireTexte(flux, zk::TLigneUnique::oui, "TSurveillant.nom");
    FPrenom = lireTexte(flux, zk::TLigneUnique::oui, "TSurveillant.prenom");
    FDiminutif = lireTexte(flux, zk::TLigneUnique::oui, "TSurveillant.diminutif");
    FNumeroDePortable = lireTexte(flux, zk::TLigneUnique::oui, "TSurveillant.portable");
    FEmail = lireTexte(flux, zk::TLigneUnique::oui, "TSurveillant.email");
    FRemarqueEventuelle = lireTexte(flux, zk::TLigneUnique::non, "TSurveillant.remarque");
    FActif = flux.ReadBoolean();
    FCouleur = lireEntier32(flux, METHODE_LECTURE_SURVEILLANT);
    FCouleurAutomatique = flux.ReadBoolean();
    FAnneesExperience = lireEntier32(flux, METHODE_LECTURE_SURVEILLANT);
    FCDI = flux.ReadBoolean();
    // The contracts are loaded into a local list, so an error here or in the lookup below leaves
    // the old list and its current contract matching each other. The simple fields above have
    // already been overwritten by then.
    auto contrats = std::make_unique<TListeContrats>();
    contrats->Read(flux);
    // The current contract must be one of the AED's contracts: the hour calculations and
    // the board rely on it.
    TContrat *actuel = contrats->objetParId(flux.ReadInteger());
    if (actuel == nullptr)
        throw zk::EErreurLectureFlux(METHODE_LECTURE_SURVEILLANT);
    // Moving the unique_ptr does not move the list object, so the pointer found above remains
    // usable. The old list is destroyed here, which leaves FContratActuel dangling until the next
    // statement.
    FListeDesContrats = std::move(contrats);
    FContratActuel = actuel;
    // The cached pair was built from the identifiers held before the read, so it is dropped.
    FSurveillantInfosMinimum.reset();
}

} // namespace thrx
