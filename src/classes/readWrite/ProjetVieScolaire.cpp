/*
 * Builds a project of the service and moves it to and from a stream. The other two constructors
 * start from the default one, so the list of progress points exists before a field is filled or a
 * read begins, and listePointsAvancements() can dereference it. Write and Read go through the
 * fields in the same order, which has to change on both sides together.
 */
#include "src/classes/readWrite/ProjetVieScolaire.h"

#include "src/classes/modele/LectureValidee.h"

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
    FIntitule = zk::verifieTexteEnregistrable(aIntitule, zk::TLigneUnique::oui);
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
    QString intitule = lireTexte(flux, zk::TLigneUnique::oui, "TProjetVieScolaire.intitule");
    QString resume = lireTexte(flux, zk::TLigneUnique::non, "TProjetVieScolaire.resume");
    QString bilan = lireTexte(flux, zk::TLigneUnique::non, "TProjetVieScolaire.bilan");
    auto points = std::make_unique<TListePointsAvancementsProjet>(flux);
    // The stream has been consumed by now, so an exception during the reading leaves these five
    // fields alone. The old list is destroyed here: a reference kept from listePointsAvancements()
    // does not survive a read.
    FListeAEDId = std::move(aed);
    FIntitule = std::move(intitule);
    FResume = std::move(resume);
    FBilan = std::move(bilan);
    FListePointsAvancements = std::move(points);
}

} // namespace thrx
