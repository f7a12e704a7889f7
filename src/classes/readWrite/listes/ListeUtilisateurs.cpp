/*
 * Keeps the users together with the active one's identifier, which follows the list in the stream.
 * A list built from nothing gets a default user and makes it active.
 */
#include "src/classes/readWrite/listes/ListeUtilisateurs.h"

namespace thrx {

TListeUtilisateurs::TListeUtilisateurs()
{
    const TUtilisateur *parDefaut =
        ajoute(std::make_unique<TUtilisateur>(NOM_UTILISATEUR_PAR_DEFAUT, QString(), true), true);
    FIdUtilisateurActif = parDefaut->id();
}

TListeUtilisateurs::TListeUtilisateurs(zk::IReadFlow &aFlux)
{
    Read(aFlux);
}

TListeUtilisateurs::~TListeUtilisateurs() = default;

void TListeUtilisateurs::Read(zk::IReadFlow &flux)
{
    TElements lus = lireElements(flux);
    const qint64 racine = lireRacine(flux);
    // Read before anything is integrated, so a stream that ends here leaves users and active
    // identifier unchanged.
    const qint64 actif = flux.ReadInteger();
    integreElementsLus(std::move(lus));
    fixeRacineLue(racine);
    FIdUtilisateurActif = actif;
}

void TListeUtilisateurs::Write(zk::IWriteFlow &flux) const
{
    zk::TListeGenerique<TUtilisateur>::Write(flux);
    flux.WriteInteger(FIdUtilisateurActif);
}

} // namespace thrx
