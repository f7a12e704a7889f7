/*
 * Keeps an establishment's name and kind and moves them to and from the persistence stream. The
 * checking constructor, the copy built on it, setNom and Read all send the name through nomVerifie
 * before storing it.
 */
#include "src/classes/readWrite/Etablissement.h"

#include "src/classes/modele/LectureValidee.h"
#include "src/classes/modele/Maxlength.h"
#include "zk/src/classes/TexteEnregistrable.h"

#include "zk/src/Routines.h"

namespace thrx {

TEtablissement::TEtablissement() : zk::TReadWriteObject(1) {}

TEtablissement::TEtablissement(const QString &aNom, TTypesEtablissements aType) : TEtablissement()
{
    FNom = nomVerifie(aNom);
    FType = aType;
}

TEtablissement::TEtablissement(const TEtablissement &aEtablissement)
    : TEtablissement(aEtablissement.FNom, aEtablissement.FType)
{
}

TEtablissement::TEtablissement(zk::IReadFlow &aFlux) : TEtablissement()
{
    Read(aFlux);
}

QString TEtablissement::nomVerifie(const QString &aNom)
{
    const QString contexte = QStringLiteral("TEtablissement");
    const QString nom = zk::trimTexte(aNom);
    // Trimming comes first, so a name made only of spaces is refused as empty and surrounding
    // blanks do not count towards the maximum length.
    verifieChaineNonVide(contexte, nom, QStringLiteral("FNom"));
    verifieLongueurMaximale(contexte, nom, TMaxlengthHelper::NOM_ETABLISSEMENT());
    zk::verifieTexteEnregistrable(nom, zk::TLigneUnique::oui);
    return nom;
}

void TEtablissement::setNom(const QString &aNom)
{
    FNom = nomVerifie(aNom);
}

void TEtablissement::Write(zk::IWriteFlow &aFlux) const
{
    StartWrite(aFlux);
    aFlux.WriteString(FNom);
    ecrireEnumeration(aFlux, FType);
}

void TEtablissement::Read(zk::IReadFlow &aFlux)
{
    StartRead(aFlux);
    const QString nom = lireTexte(aFlux, zk::TLigneUnique::oui, "TEtablissement.nom");
    const auto type = lireEnumeration<TTypesEtablissements>(aFlux, "TEtablissement.Read");
    // Both values wait in locals until here: nomVerifie is the last step that can throw, so a
    // refused name leaves the old name and kind together.
    FNom = nomVerifie(nom);
    FType = type;
}

} // namespace thrx
