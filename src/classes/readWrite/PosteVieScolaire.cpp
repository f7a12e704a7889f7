#include "src/classes/readWrite/PosteVieScolaire.h"

#include "src/classes/modele/LectureValidee.h"

#include "zk/src/classes/TNuancier.h"

namespace thrx {

TPosteVieScolaire::TPosteVieScolaire() : zk::TReadWriteObjectWithID(1) {}

TPosteVieScolaire::TPosteVieScolaire(const QString &aIntitule, bool aEffacable)
    : TPosteVieScolaire(aIntitule, true, couleurAleatoirePoste(), aEffacable)
{
}

TPosteVieScolaire::TPosteVieScolaire(const QString &aIntitule, zk::TColor aCouleur)
    : TPosteVieScolaire(aIntitule, false, aCouleur, true)
{
}

TPosteVieScolaire::TPosteVieScolaire(const QString &aIntitule, bool aCouleurAutomatique, zk::TColor aCouleur,
                                     bool aEffacable)
    : TPosteVieScolaire()
{
    FIntitule = aIntitule;
    FCouleurAutomatique = aCouleurAutomatique;
    FCouleur = aCouleur;
    FEffacable = aEffacable;
}

TPosteVieScolaire::TPosteVieScolaire(const TPosteVieScolaire &aPoste)
    : TPosteVieScolaire(aPoste.FIntitule, aPoste.FCouleurAutomatique, aPoste.FCouleur, aPoste.FEffacable)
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
    QString intitule = aFlux.ReadString();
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
