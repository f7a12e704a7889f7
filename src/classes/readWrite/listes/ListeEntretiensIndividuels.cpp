/*
 * Builds an interview from its school year, AED, date and time, people present and summary, then
 * hands it to the list, which owns it; the caller only borrows the returned pointer.
 */
#include "src/classes/readWrite/listes/ListeEntretiensIndividuels.h"

namespace thrx {

TEntretienIndividuel *TListeEntretiensIndividuels::ajouteEntretien(qint64 aAnneeScolaireId, qint64 aAEDid,
                                                                   zk::TDateTime aDateHeure,
                                                                   const QStringList &aPersonnesPresentes,
                                                                   const QStringList &aResume)
{
    return ajoute(
        std::make_unique<TEntretienIndividuel>(aAnneeScolaireId, aAEDid, aDateHeure, aPersonnesPresentes, aResume),
        true);
}

} // namespace thrx
