/*
 * Manages a group's members as identifiers, with an optional criterion whose presence makes the
 * group dynamic. The criterion is tested only when an AED object is added; adding a bare id or
 * reading a stream bypasses it, and existing members are not tested again if their contract
 * changes. Write and Read must keep the same field order.
 */
#include "src/classes/readWrite/GroupeAED.h"

#include "src/classes/modele/LectureValidee.h"
#include "src/classes/readWrite/Surveillant.h"
#include "zk/src/Exception.h"
#include "zk/src/Routines.h"

namespace thrx {

namespace {

constexpr const char *METHODE_LECTURE_GROUPE_AED = "TGroupeAED.Read";

} // namespace

TCritereGroupeDynamique::TCritereGroupeDynamique(int aQuotite)
    : FQuotite(aQuotite), FCritereSexe(TCritereSexe::tcsNonRenseigne)
{
}

// The argument's type selects the constructor: true asks for men, whereas the integer 1 would ask
// for a ratio of 1 percent.
TCritereGroupeDynamique::TCritereGroupeDynamique(bool aHomme)
    : FQuotite(QUOTITE_QUELCONQUE), FCritereSexe(aHomme ? TCritereSexe::tcsHomme : TCritereSexe::tcsFemme)
{
}

TCritereGroupeDynamique::TCritereGroupeDynamique(int aQuotite, TCritereSexe aCritereSexe)
    : FQuotite(aQuotite), FCritereSexe(aCritereSexe)
{
}

bool TCritereGroupeDynamique::estSatisfaitPar(const TSurveillant &aAED) const
{
    // With QUOTITE_QUELCONQUE the short-circuit leaves the contract unread. A criterion of 80 and
    // tcsFemme accepts a woman at 80 but refuses a woman at 100 or a man at 80.
    const bool quotiteOk = FQuotite == QUOTITE_QUELCONQUE || FQuotite == aAED.contratActuel()->quotite();
    bool sexeOk = false;
    switch (FCritereSexe) {
    case TCritereSexe::tcsNonRenseigne:
        sexeOk = true;
        break;
    case TCritereSexe::tcsFemme:
        sexeOk = aAED.femme();
        break;
    case TCritereSexe::tcsHomme:
        sexeOk = !aAED.femme();
        break;
    }
    return quotiteOk && sexeOk;
}

TGroupeAED::TGroupeAED() : zk::TReadWriteObjectWithID(1) {}

TGroupeAED::TGroupeAED(const QString &aNom) : TGroupeAED()
{
    FNom = zk::verifieTexteEnregistrable(aNom, zk::TLigneUnique::oui);
}

TGroupeAED::TGroupeAED(const QString &aNom, std::unique_ptr<TCritereGroupeDynamique> aCritere) : TGroupeAED(aNom)
{
    // A null criterion is what marks a static group, so accepting one here would silently build
    // the wrong kind.
    zk::Assert(aCritere != nullptr);
    FCritere = std::move(aCritere);
}

TGroupeAED::TGroupeAED(zk::IReadFlow &flux) : TGroupeAED()
{
    Read(flux);
}

TGroupeAED::~TGroupeAED() = default;

void TGroupeAED::ajouteAED(const TSurveillant &aAED)
{
    // The refusal is silent; a caller that needs the outcome can ask appartientAuGroupe
    // afterwards.
    if (FCritere != nullptr && !FCritere->estSatisfaitPar(aAED))
        return;
    ajouteAED(aAED.id());
}

void TGroupeAED::ajouteAED(qint64 aAEDId)
{
    // Checking before appending keeps each id once and leaves a repeated one at its first
    // position.
    if (!FListeIdentifiants.contains(aAEDId))
        FListeIdentifiants.append(aAEDId);
}

void TGroupeAED::supprimeAED(qint64 aAEDId)
{
    FListeIdentifiants.removeAll(aAEDId);
}

void TGroupeAED::plusAucunParticipants()
{
    FListeIdentifiants.clear();
}

bool TGroupeAED::appartientAuGroupe(qint64 aAEDId) const
{
    return FListeIdentifiants.contains(aAEDId);
}

bool TGroupeAED::appartientAuGroupe(const TSurveillant &aAED) const
{
    return appartientAuGroupe(aAED.id());
}

bool TGroupeAED::memeParticipants(const zk::TListeIdentifiants &aListeIdentifiantsAED) const
{
    return zk::estMemeListeIdentifiants(FListeIdentifiants, aListeIdentifiantsAED);
}

void TGroupeAED::Write(zk::IWriteFlow &flux) const
{
    StartWrite(flux);
    flux.WriteString(FNom);
    // This flag tells Read whether a ratio and a sex come before the member ids; without it the
    // two layouts could not be told apart.
    flux.WriteBoolean(FCritere != nullptr);
    if (FCritere != nullptr) {
        flux.WriteInteger(FCritere->quotite());
        ecrireEnumeration(flux, FCritere->critereSexe());
    }
    flux.WriteListeIdentifiants(FListeIdentifiants);
}

void TGroupeAED::Read(zk::IReadFlow &flux)
{
    StartRead(flux);
    FNom = lireTexte(flux, zk::TLigneUnique::oui, "TGroupeAED.nom");
    // Starting from null means that reading a static group into a dynamic one drops the former
    // criterion.
    std::unique_ptr<TCritereGroupeDynamique> critere;
    if (flux.ReadBoolean()) {
        const int quotite = lireEntier32(flux, METHODE_LECTURE_GROUPE_AED);
        const TCritereSexe sexe = lireEnumeration<TCritereSexe>(flux, METHODE_LECTURE_GROUPE_AED);
        critere = std::make_unique<TCritereGroupeDynamique>(quotite, sexe);
    }
    FCritere = std::move(critere);
    flux.ReadListeIdentifiants(FListeIdentifiants, true);
}

} // namespace thrx
