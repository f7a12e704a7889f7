#include "src/classes/readWrite/ProjetVieScolaire.h"

namespace thrx {

TProjetVieScolaire::TProjetVieScolaire()
    : zk::TReadWriteObjectWithID(1), FListePointsAvancements(std::make_unique<TListePointsAvancementsProjet>())
{
}

TProjetVieScolaire::TProjetVieScolaire(const zk::TListeIdentifiants &aListeAEDID, const QString &aIntitule,
                                       const QString &aResume)
    : TProjetVieScolaire()
{
    FListeAEDId = aListeAEDID;
    FIntitule = zk::verifieTexteEnregistrable(aIntitule);
    FResume = zk::verifieTexteEnregistrable(aResume);
}

TProjetVieScolaire::TProjetVieScolaire(zk::IReadFlow &flux) : TProjetVieScolaire()
{
    Read(flux);
}

TProjetVieScolaire::~TProjetVieScolaire() = default;

void TProjetVieScolaire::Write(zk::IWriteFlow &flux) const
{
    StartWrite(flux);
    flux.WriteListeIdentifiants(FListeAEDId);
    flux.WriteString(FIntitule);
    flux.WriteString(FResume);
    flux.WriteString(FBilan);
    FListePointsAvancements->Write(flux);
}

void TProjetVieScolaire::Read(zk::IReadFlow &flux)
{
    StartRead(flux);
    zk::TListeIdentifiants aed = flux.ReadListeIdentifiants();
    QString intitule = flux.ReadString();
    QString resume = flux.ReadString();
    QString bilan = flux.ReadString();
    auto points = std::make_unique<TListePointsAvancementsProjet>(flux);
    FListeAEDId = std::move(aed);
    FIntitule = std::move(intitule);
    FResume = std::move(resume);
    FBilan = std::move(bilan);
    FListePointsAvancements = std::move(points);
}

} // namespace thrx
