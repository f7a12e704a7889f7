#pragma once
// A supervision post ("Permanence", "Portail"...): its title, the colour of its bars,
// whether that colour was drawn by the program, and whether the user may delete it.
#include "zk/src/Configuration.h"
#include "zk/src/classes/TReadWriteObjectWithID.h"
#include "zk/src/classes/TexteEnregistrable.h"

#include <QString>

namespace thrx {

// Whether the colour was drawn by the program, and whether the user may delete the post;
// "false" value first (zk/src/Types.h).
enum class TCouleurAutomatique : bool { non, oui };
enum class TEffacable : bool { non, oui };

class TPosteVieScolaire : public zk::TReadWriteObjectWithID
{
public:
    ZK_CLASSNAME(TPosteVieScolaire)

    // Titles hold at most 20 characters (the post dialogs and the posts file keep to it).
    static constexpr int LONGUEUR_MAXIMALE_INTITULE = 20;

    TPosteVieScolaire();
    // A random light colour, drawn by the program (couleurAutomatique true).
    TPosteVieScolaire(const QString &aIntitule, bool aEffacable);
    // A colour chosen by the user; erasable.
    TPosteVieScolaire(const QString &aIntitule, zk::TColor aCouleur);
    TPosteVieScolaire(const QString &aIntitule, TCouleurAutomatique aCouleurAutomatique, zk::TColor aCouleur,
                      TEffacable aEffacable);
    // Copies the four fields; the identifier is not copied.
    TPosteVieScolaire(const TPosteVieScolaire &aPoste);
    explicit TPosteVieScolaire(zk::IReadFlow &aFlux);
    TPosteVieScolaire &operator=(const TPosteVieScolaire &) = delete;

    void Write(zk::IWriteFlow &aFlux) const override;
    void Read(zk::IReadFlow &aFlux) override;

    const QString &intitule() const { return FIntitule; }
    void setIntitule(const QString &aIntitule)
    {
        FIntitule = zk::verifieTexteEnregistrable(aIntitule, zk::TLigneUnique::oui);
    }
    zk::TColor couleur() const { return FCouleur; }
    void setCouleur(zk::TColor aCouleur) { FCouleur = aCouleur; }
    bool couleurAutomatique() const { return FCouleurAutomatique; }
    void setCouleurAutomatique(bool aCouleurAutomatique) { FCouleurAutomatique = aCouleurAutomatique; }
    bool effacable() const { return FEffacable; }
    void setEffacable(bool aEffacable) { FEffacable = aEffacable; }

    // A random light colour of the kind given to new posts.
    static zk::TColor couleurAleatoirePoste();

private:
    QString FIntitule;
    zk::TColor FCouleur = 0;
    bool FCouleurAutomatique = false;
    bool FEffacable = false;
};

} // namespace thrx
