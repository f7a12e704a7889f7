#pragma once
// A project of the "vie scolaire" service: the AED involved, its title, summary and
// assessment, and its dated progress points.
#include "src/classes/readWrite/listes/ListePointsAvancementsProjet.h"
#include "zk/src/Interfaces.h"
#include "zk/src/classes/TReadWriteObjectWithID.h"
#include "zk/src/classes/TexteEnregistrable.h"

#include <QString>

#include <memory>

namespace thrx {

class TProjetVieScolaire : public zk::TReadWriteObjectWithID
{
public:
    ZK_CLASSNAME(TProjetVieScolaire)

    // Empty project (serves for reading).
    TProjetVieScolaire();
    // Empty assessment, no progress point.
    TProjetVieScolaire(const zk::TListeIdentifiants &aListeAEDID, const QString &aIntitule, const QString &aResume);
    explicit TProjetVieScolaire(zk::IReadFlow &flux);
    ~TProjetVieScolaire() override;
    TProjetVieScolaire(const TProjetVieScolaire &) = delete;
    TProjetVieScolaire &operator=(const TProjetVieScolaire &) = delete;

    zk::TListeIdentifiants &listeAEDId() { return FListeAEDId; }
    const zk::TListeIdentifiants &listeAEDId() const { return FListeAEDId; }
    const QString &intitule() const { return FIntitule; }
    void setIntitule(const QString &aValeur)
    {
        FIntitule = zk::verifieTexteEnregistrable(aValeur, zk::TLigneUnique::oui);
    }
    const QString &resume() const { return FResume; }
    void setResume(const QString &aValeur) { FResume = zk::verifieTexteEnregistrable(aValeur); }
    const QString &bilan() const { return FBilan; }
    void setBilan(const QString &aValeur) { FBilan = zk::verifieTexteEnregistrable(aValeur); }
    TListePointsAvancementsProjet &listePointsAvancements() { return *FListePointsAvancements; }
    const TListePointsAvancementsProjet &listePointsAvancements() const { return *FListePointsAvancements; }

    // Header with identifier, AED identifiers, title, summary, assessment, then the
    // progress points. A read that fails keeps the fields.
    void Read(zk::IReadFlow &flux) override;
    void Write(zk::IWriteFlow &flux) const override;

private:
    zk::TListeIdentifiants FListeAEDId;
    QString FIntitule;
    QString FResume;
    QString FBilan;
    std::unique_ptr<TListePointsAvancementsProjet> FListePointsAvancements;
};

} // namespace thrx
