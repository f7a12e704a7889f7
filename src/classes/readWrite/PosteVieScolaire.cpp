/*
 * Creates, copies, writes and reads a post with its title, colour and deletable flag. The public
 * ways of creating one lead to a single constructor that checks the title and sets the fields.
 * Read goes through locals, so a failed field leaves the post's own members unchanged.
 */
#include "src/classes/readWrite/PosteVieScolaire.h"

#include "src/classes/modele/LectureValidee.h"

#include "zk/src/classes/TNuancier.h"

namespace thrx {

TPosteVieScolaire::TPosteVieScolaire() : zk::TReadWriteObjectWithID(1) {}

// The random colour is drawn once and stored like a chosen one, so a post read back keeps its
// shade.
TPosteVieScolaire::TPosteVieScolaire(const QString &aIntitule, bool aEffacable)
    : TPosteVieScolaire(aIntitule, TCouleurAutomatique::oui, couleurAleatoirePoste(), TEffacable{aEffacable})
{
}

// The type of the second argument selects the constructor: a colour gives a fixed colour and a
// deletable post, a bool gives an automatic colour.
TPosteVieScolaire::TPosteVieScolaire(const QString &aIntitule, zk::TColor aCouleur)
    : TPosteVieScolaire(aIntitule, TCouleurAutomatique::non, aCouleur, TEffacable::oui)
{
}

TPosteVieScolaire::TPosteVieScolaire(const QString &aIntitule, TCouleurAutomatique aCouleurAutomatique,
                                     zk::TColor aCouleur, TEffacable aEffacable)
    : TPosteVieScolaire()
{
    FIntitule = zk::verifieTexteEnregistrable(aIntitule, zk::TLigneUnique::oui);
    FCouleurAutomatique = aCouleurAutomatique == TCouleurAutomatique::oui;
    FCouleur = aCouleur;
    FEffacable = aEffacable == TEffacable::oui;
}

// The base is built as for a new post, so the identifier of aPoste is not copied. The conversions
// from bool rely on oui being 1 and non being 0.
TPosteVieScolaire::TPosteVieScolaire(const TPosteVieScolaire &aPoste)
    : TPosteVieScolaire(aPoste.FIntitule, TCouleurAutomatique{aPoste.FCouleurAutomatique}, aPoste.FCouleur,
                        TEffacable{aPoste.FEffacable})
{
}

TPosteVieScolaire::TPosteVieScolaire(zk::IReadFlow &aFlux) : TPosteVieScolaire()
{
    Read(aFlux);
}

void TPosteVieScolaire::Write(zk::IWriteFlow &aFlux) const
{
    StartWrite(aFlux);
    aFlux.WriteString(FIntitule);
    aFlux.WriteInteger(FCouleur);
    aFlux.WriteBoolean(FCouleurAutomatique);
    aFlux.WriteBoolean(FEffacable);
}

void TPosteVieScolaire::Read(zk::IReadFlow &aFlux)
{
    static constexpr const char *METHODE = "TPosteVieScolaire.Read";
    StartRead(aFlux);
    QString intitule = lireTexte(aFlux, zk::TLigneUnique::oui, "TPosteVieScolaire.intitule");
    const zk::TColor couleur = lireEntier32(aFlux, METHODE);
    const bool automatique = aFlux.ReadBoolean();
    const bool effacable = aFlux.ReadBoolean();
    FIntitule = std::move(intitule);
    FCouleur = couleur;
    FCouleurAutomatique = automatique;
    FEffacable = effacable;
}

zk::TColor TPosteVieScolaire::couleurAleatoirePoste()
{
    return zk::TNuancier::couleurAleatoireClaire(zk::TypeClarteCouleurs::tccClaires, 30, 60);
}

} // namespace thrx
