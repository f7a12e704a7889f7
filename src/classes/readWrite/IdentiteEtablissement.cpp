/*
 * Groups copies of an académie, a department and an establishment with a contact e-mail, and
 * stores them as one record. Every constructor fills the three pointers and Read only swaps in
 * complete objects, so the accessors dereference them without a test. The e-mail goes through one
 * acceptance rule whether it comes from a caller or from a flow; only the exception differs.
 */
#include "src/classes/readWrite/IdentiteEtablissement.h"

#include "src/classes/modele/LectureValidee.h"
#include "zk/src/Exception.h"
#include "zk/src/Routines.h"
#include "zk/src/classes/ErreursFlux.h"
#include "zk/src/classes/TexteEnregistrable.h"

namespace thrx {

namespace {

// The copy constructor of an académie derives its first month again; a month chosen
// for a school abroad is carried over.
std::unique_ptr<TAcademie> copieAcademie(const TAcademie &aAcademie)
{
    auto copie = std::make_unique<TAcademie>(aAcademie);
    copie->modifiePremierMois(aAcademie.premierMois());
    return copie;
}

} // namespace

TIdentiteEtablissement::TIdentiteEtablissement(const TAcademie &aAcademie, const TDepartement &aDepartement,
                                               const TEtablissement &aEtablissement, const QString &aEmailContact)
    : zk::TReadWriteObject(1), FAcademie(copieAcademie(aAcademie)),
      FDepartement(std::make_unique<TDepartement>(aDepartement)),
      FEtablissement(std::make_unique<TEtablissement>(aEtablissement))
{
    // Going through the setter applies its trimming and checks; a refused address makes the
    // construction itself fail.
    setEmailContact(aEmailContact);
}

TIdentiteEtablissement::TIdentiteEtablissement(const TIdentiteEtablissement &aIdentiteEtablissement)
    : TIdentiteEtablissement(*aIdentiteEtablissement.FAcademie, *aIdentiteEtablissement.FDepartement,
                             *aIdentiteEtablissement.FEtablissement, aIdentiteEtablissement.FEmailContact)
{
}

// Default members are created first so that the pointers are set before Read replaces them.
TIdentiteEtablissement::TIdentiteEtablissement(zk::IReadFlow &aFlux)
    : zk::TReadWriteObject(1), FAcademie(std::make_unique<TAcademie>()), FDepartement(std::make_unique<TDepartement>()),
      FEtablissement(std::make_unique<TEtablissement>())
{
    Read(aFlux);
}

TIdentiteEtablissement::~TIdentiteEtablissement() = default;

bool TIdentiteEtablissement::emailContactAcceptable(const QString &aEmailContact)
{
    // The empty text is accepted before the validity test, since it stands for no address. The
    // limit is inclusive: 254 characters pass, 255 do not. Nothing is trimmed here, so callers do
    // it beforehand.
    return aEmailContact.isEmpty() ||
           (aEmailContact.size() <= LONGUEUR_MAXIMALE_EMAIL && zk::estEmailValide(aEmailContact));
}

void TIdentiteEtablissement::setEmailContact(const QString &aEmailContact)
{
    // Trimming comes before the check, so a text of blanks counts as empty and clears the contact.
    // The result stays in a local until it is accepted.
    const QString email = zk::verifieTexteEnregistrable(zk::trimTexte(aEmailContact), zk::TLigneUnique::oui);
    if (!emailContactAcceptable(email))
        throw zk::Exception(
            QStringLiteral("Erreur dans TIdentiteEtablissement\u00A0: l'adresse email de contact n'est pas valide"));
    FEmailContact = email;
}

void TIdentiteEtablissement::Write(zk::IWriteFlow &aFlux) const
{
    StartWrite(aFlux);
    FAcademie->Write(aFlux);
    FDepartement->Write(aFlux);
    FEtablissement->Write(aFlux);
    aFlux.WriteString(FEmailContact);
}

void TIdentiteEtablissement::Read(zk::IReadFlow &aFlux)
{
    StartRead(aFlux);
    // The members are read in the order Write stores them, into locals that are released if a
    // later read throws.
    auto academie = std::make_unique<TAcademie>(aFlux);
    auto departement = std::make_unique<TDepartement>(aFlux);
    auto etablissement = std::make_unique<TEtablissement>(aFlux);
    const QString email = lireTexte(aFlux, zk::TLigneUnique::oui, "TIdentiteEtablissement.email");
    if (!emailContactAcceptable(email))
        throw zk::EErreurLectureFlux("TIdentiteEtablissement.Read");
    // From here on only the members change. References obtained earlier from academie(),
    // departement() or etablissement() no longer point to live objects afterwards.
    FAcademie = std::move(academie);
    FDepartement = std::move(departement);
    FEtablissement = std::move(etablissement);
    FEmailContact = email;
}

} // namespace thrx
