/*
 * Checks, stores and streams a user's name, password and rights. A typed password is hashed at
 * once, whereas a clear one found in a stream waits in FMotDePasseAncien until
 * motDePasseEnregistre converts it. At most one of the two password fields is filled at a time,
 * and both are empty when there is no password.
 */
#include "src/classes/readWrite/Utilisateur.h"

#include "src/classes/modele/EmpreinteMotDePasse.h"
#include "src/classes/modele/LectureValidee.h"
#include "src/classes/modele/Maxlength.h"
#include "zk/src/Exception.h"
#include "zk/src/Routines.h"
#include "zk/src/classes/ErreursFlux.h"
#include "zk/src/classes/TexteEnregistrable.h"

namespace thrx {

namespace {

const QString CONTEXTE = QStringLiteral("TUtilisateur");
const QString CHAMP_NOM = QStringLiteral("FNomPrenom");
const QString CHAMP_MOT_DE_PASSE = QStringLiteral("FMotDePasse");

// Shared by the constructor, setNomPrenom and Read, so a name meets the same rules whichever way
// it arrives.
void verifieNom(const QString &aNomPrenom)
{
    verifieChaineNonVide(CONTEXTE, aNomPrenom, CHAMP_NOM);
    verifieLongueurMaximale(CONTEXTE, aNomPrenom, TMaxlengthHelper::UTILISATEUR_NOM_PRENOM());
    zk::verifieTexteEnregistrable(aNomPrenom, zk::TLigneUnique::oui);
}

// The shared length check quotes the text it refuses; a password is named, never shown.
void verifieLongueurMotDePasse(const QString &aMotDePasse)
{
    if (aMotDePasse.size() > TMaxlengthHelper::UTILISATEUR_MOT_DE_PASSE())
        throw zk::Exception(
            QStringLiteral("Erreur dans %1\u00A0: la chaîne du champ <%2> dépasse la longueur %3")
                .arg(CONTEXTE, CHAMP_MOT_DE_PASSE, QString::number(TMaxlengthHelper::UTILISATEUR_MOT_DE_PASSE())));
}

} // namespace

TUtilisateur::TUtilisateur() : zk::TReadWriteObjectWithID(1), FDroits(std::make_unique<TDroitsUtilisateur>(false)) {}

TUtilisateur::TUtilisateur(const QString &aNomPrenom, const QString &aMotDePasse, bool aAdministrateur) : TUtilisateur()
{
    // Both checks come before the first assignment and before the hash is computed.
    verifieNom(aNomPrenom);
    verifieLongueurMotDePasse(aMotDePasse);
    FNomPrenom = aNomPrenom;
    FMotDePasse = empreinteDe(aMotDePasse);
    FAdministrateur = aAdministrateur;
    // Replaces the rights that the delegated constructor created with false.
    FDroits = std::make_unique<TDroitsUtilisateur>(aAdministrateur);
}

TUtilisateur::TUtilisateur(zk::IReadFlow &flux) : TUtilisateur()
{
    Read(flux);
}

TUtilisateur::~TUtilisateur() = default;

void TUtilisateur::setNomPrenom(const QString &aNomPrenom)
{
    verifieNom(aNomPrenom);
    FNomPrenom = aNomPrenom;
}

void TUtilisateur::setMotDePasse(const QString &aMotDePasse)
{
    verifieLongueurMotDePasse(aMotDePasse);
    FMotDePasse = empreinteDe(aMotDePasse);
    // Without this, motDePasseEnregistre would later hash the old clear password over the new one.
    FMotDePasseAncien.clear();
}

const QString &TUtilisateur::motDePasseEnregistre() const
{
    // Although const, this converts a pending clear password in the mutable fields. The clear text
    // is erased only after its hash is stored, and later calls return that hash directly.
    if (!FMotDePasseAncien.isEmpty()) {
        FMotDePasse = empreinteDe(FMotDePasseAncien);
        FMotDePasseAncien.clear();
    }
    return FMotDePasse;
}

bool TUtilisateur::verifieMotDePasse(const QString &aSaisie) const
{
    if (!motDePasseDefini())
        return zk::trimTexte(aSaisie).isEmpty();
    return TEmpreinteMotDePasse::verifie(aSaisie, motDePasseEnregistre());
}

QString TUtilisateur::empreinteDe(const QString &aMotDePasse)
{
    // A blank password asks for nothing at start-up: it is no password.
    return zk::trimTexte(aMotDePasse).isEmpty() ? QString() : TEmpreinteMotDePasse::calcule(aMotDePasse);
}

void TUtilisateur::Write(zk::IWriteFlow &flux) const
{
    StartWrite(flux);
    flux.WriteString(FNomPrenom);
    // Going through the accessor makes a pending clear password reach the stream as a hash.
    flux.WriteString(motDePasseEnregistre());
    flux.WriteBoolean(FAdministrateur);
    FDroits->Write(flux);
}

void TUtilisateur::Read(zk::IReadFlow &flux)
{
    StartRead(flux);
    // Everything is read into locals and checked first, so a refused record leaves the name,
    // password and rights as they were.
    const QString nomPrenom = lireTexte(flux, zk::TLigneUnique::oui, "TUtilisateur.nomPrenom");
    const QString motDePasse = flux.ReadString();
    const bool administrateur = flux.ReadBoolean();
    auto droits = std::make_unique<TDroitsUtilisateur>(flux);

    verifieNom(nomPrenom);
    // A hash is far longer than any password the field accepts, so the length tells
    // them apart: a short text is a clear password of an earlier version.
    QString enregistre;
    QString ancien;
    // With the limit of 20, a text of 20 characters or fewer is kept as clear, or ignored when
    // blank. A longer one must carry the prefix and be a valid hash. Any other long text reaches
    // verifieLongueurMotDePasse, which throws because the limit is already exceeded.
    if (motDePasse.size() <= TMaxlengthHelper::UTILISATEUR_MOT_DE_PASSE()) {
        // A blank password asks for nothing at start-up: it is no password.
        if (!zk::trimTexte(motDePasse).isEmpty())
            ancien = motDePasse;
    } else if (TEmpreinteMotDePasse::aLePrefixe(motDePasse)) {
        if (!TEmpreinteMotDePasse::estValide(motDePasse))
            throw zk::EErreurLectureFlux("TUtilisateur.Read");
        enregistre = motDePasse;
    } else
        verifieLongueurMotDePasse(motDePasse);

    FNomPrenom = nomPrenom;
    FMotDePasse = enregistre;
    FMotDePasseAncien = ancien;
    FAdministrateur = administrateur;
    FDroits = std::move(droits);
}

} // namespace thrx
