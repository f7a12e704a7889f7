/*
 * Chooses, when the data file can't be read, which whole copies may stand in for it, and words the
 * sentence that describes one. The first function walks the start's survey of copies and returns
 * at most two, hers ahead of a newer one by someone else. The second takes that result, removes
 * what she has refused, and turns to her recorded autosave only if the first found nothing. Both
 * work from the same survey, and neither restores or writes a copy.
 */
#include "src/classes/copies/OffreDonneesIllisibles.h"

#include "src/classes/copies/AuteurCopie.h"
#include "src/classes/copies/GenresCopies.h"
#include "zk/src/classes/TMonitoring.h"

#include <QDir>

#include <optional>

namespace thrx {

std::vector<TSauvegardePlusRecente> copiesEntieresDonneesIllisibles(const QString &aCheminCompletFichier,
                                                                    const TReleveDemarrage &aReleve)
{
    ZK_TRACE_ROUTINE("copiesEntieresDonneesIllisibles");
    ZK_TRACE(u"Fichier de données illisible", aCheminCompletFichier);
    // Her last save noted, to the second of a copy's name: what was taken before it is older.
    const QDateTime sauvegarde = dateALaSeconde(aReleve.FDerniereSauvegardeNotee);
    std::optional<TSauvegardePlusRecente> plusRecente;
    std::optional<TSauvegardePlusRecente> sienne;
    for (const TCandidatCopie &c : candidatsCopies(aReleve, true)) {
        // The candidates come newest first, so the first one too old ends the search. A copy dated
        // in the same second as the noted save is still considered; with no valid noted date there
        // is no lower limit.
        if (sauvegarde.isValid() && c.FDate < sauvegarde) {
            ZK_TRACE(u"Aucune autre copie entière prise après le dernier enregistrement noté du fichier de données",
                     sauvegarde.toString(Qt::ISODate));
            break;
        }
        const zk::TCopieRelue &copie = relueDuReleve(aReleve, c.FChemin);
        if (!copie.estSure()) {
            ZK_TRACE(u"Copie non proposée : un autre utilisateur pourrait l'avoir écrite", copie.FRaison);
            continue;
        }
        if (!estAnneeDuReleve(aReleve, c.FChemin)) {
            ZK_TRACE(u"Copie non proposée : elle ne se lit pas comme une année entière", c.FChemin);
            continue;
        }
        if (!c.FSecours) {
            // Another account's name that lies about its date says nothing of when the data file was good.
            if (!copie.estASoi() && !c.FNomCroyable) {
                ZK_TRACE(u"Sauvegarde d'un autre compte au nom non daté de façon croyable : ignorée", c.FChemin);
                continue;
            }
            ZK_TRACE(u"La copie entière la plus récente est une sauvegarde : aucune copie de secours plus récente",
                     c.FChemin);
            // Emergency copies met before this backup are newer and stay retained; anything after
            // it is older than a known good year.
            break;
        }
        TSauvegardePlusRecente offre;
        offre.FChemin = c.FChemin;
        offre.FDate = c.FDate;
        offre.FSecours = true;
        offre.FOctets = copie.FOctets;
        offre.FDerniereEcriture = copie.FDerniereEcriture;
        offre.FAuteur = copie.FAuteur;
        ZK_TRACE(u"Copie entière du fichier de données illisible", c.FChemin);
        // With a colleague's copies of 14:00 and 13:00 and hers of 12:00, the first is kept here,
        // the second is dropped, and hers ends the search: the result is 12:00, then 14:00.
        if (!plusRecente) {
            plusRecente = std::move(offre);
            // Hers the newest: nothing older is named.
            if (plusRecente->FAuteur.estSoi())
                break;
        } else if (offre.FAuteur.estSoi()) {
            sienne = std::move(offre);
            break;
        }
    }
    std::vector<TSauvegardePlusRecente> copies;
    if (sienne)
        copies.push_back(std::move(*sienne));
    if (plusRecente)
        copies.push_back(std::move(*plusRecente));
    if (copies.empty())
        ZK_TRACE(u"Aucune copie entière du fichier de données illisible");
    return copies;
}

std::vector<TSauvegardePlusRecente> offresDonneesIllisibles(const QString &aCheminCompletFichier,
                                                            const std::vector<TSauvegardePlusRecente> &aCopies,
                                                            const TReleveDemarrage &aReleve)
{
    std::vector<TSauvegardePlusRecente> offres;
    for (const TSauvegardePlusRecente &copie : aCopies) {
        // Refused by her: the panel still names it, her next « Oui » there restores it.
        if (estRefuseeAuReleve(aReleve, copie.FChemin))
            ZK_TRACE(u"Copie entière déjà refusée : non proposée à nouveau", copie.FChemin);
        else
            offres.push_back(copie);
    }
    // Tests the copies found, not those left after her refusals: when she refused them all, the
    // empty list is returned and no autosave takes their place.
    if (!aCopies.empty())
        return offres;
    // Her autosave that her record names; an emergency copy is the rule above's to decide.
    std::optional<TSauvegardePlusRecente> offre = renvoieSauvegardePlusRecente(aCheminCompletFichier, aReleve);
    if (offre && (!offre->FAuteur.estSoi() || offre->FSecours)) {
        ZK_TRACE(u"Copie non proposée à la place du fichier de données illisible", offre->FChemin);
        return offres;
    }
    if (offre)
        offres.push_back(std::move(*offre));
    return offres;
}

QString texteCopieEntiere(const TSauvegardePlusRecente &aCopie)
{
    // The three values go in through a single arg call, so a "%1" or "%2" within a path is left as
    // it is; chained calls would replace it.
    return QStringLiteral(
               "Une copie entière de ce fichier de données, écrite par %1 le %2, se trouve dans «\u00A0%3\u00A0».")
        .arg(ecrivainCopie(aCopie.FAuteur), aCopie.FDate.toString(QStringLiteral("dd/MM/yyyy 'à' HH:mm")),
             QDir::toNativeSeparators(aCopie.FChemin));
}

} // namespace thrx
