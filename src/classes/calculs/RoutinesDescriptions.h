#pragma once
// Short French texts that describe model objects: the remarks of the action journal,
// the trace log and the dialogs use them. Each answers a text and changes nothing.
#include "src/classes/modele/Enumerations.h"
#include "src/classes/modele/InformationsBarrettePlanning.h"

#include <QString>

namespace thrx {

class TUtilisateur;
class TPosteVieScolaire;
class TGroupeAED;

// "%s (id %d)": name, identifier.
QString renvoieDescriptionUtilisateur(const TUtilisateur &aUtilisateur);
// "<Aucun poste>" for null; "\"%s\" (id %d)" for an erasable post; "\"%s\"" otherwise.
QString renvoieDescriptionPoste(const TPosteVieScolaire *aPoste);
// "\"%s\" (id %d)", with " - comment" when asked.
QString renvoieDescriptionPlanningHebdomadaire(const TPlanningHebdomadaire &aPlanning, bool aAvecCommentaire);
// "barrette de jour", "barrette de nuit", "barrette d'absence",
// "barrette d'évènement exceptionnel".
QString renvoieLibelleTypeBarrette(TTypeBarrette aType);
// A day bar: "Barrette 08:00-12:00 le lundi 02/09/24 (id 5)" on the board, without the
// date in a weekly planning; any other bar: the label of its kind.
QString renvoieDescriptionBarrette(const TBarrette &aBarrette);
// "\"%s\" [%s] [%s] [%d%%] (id %d)": full name, short name, "CDI" or "pas en CDI", service
// ratio of the current contract, identifier; with "(avant \"%s\")" after the CDI text
// when aAncienNom, trimmed, is not empty and is not the full name.
QString renvoieDescriptionAED(const TSurveillant &aAED, const QString &aAncienNom);
// "\"%s\" (%s)": the name and the number of members.
QString renvoieDescriptionGroupeAED(const TGroupeAED &aGroupe);
QString renvoieDescriptionBarretteAED(const TBarrette &aBarrette, const TSurveillant &aAED);
QString renvoieDescriptionBarretteAEDPoste(const TBarrette &aBarrette, const TSurveillant &aAED,
                                           const TPosteVieScolaire *aPoste);
QString renvoieDescriptionPlanningBarretteAED(const TPlanningHebdomadaire &aPlanning, const TBarrette &aBarrette,
                                              const TSurveillant &aAED);
QString renvoieDescriptionPlanningBarretteAEDPoste(const TPlanningHebdomadaire &aPlanning, const TBarrette &aBarrette,
                                                   const TSurveillant &aAED, const TPosteVieScolaire *aPoste);
// The three members must be set.
QString renvoieDescriptionInformationsBarrette(const TInformationsBarrettePlanning &aInformations);
QString renvoieDescriptionInformationsBarrettePoste(const TInformationsBarrettePlanning &aInformations,
                                                    const TPosteVieScolaire *aPoste);

// "barrette" below 2 (a negative count is taken as a large unsigned one), "barrettes"
// otherwise; followed by " d'externat" when asked.
QString renvoieLibelleBarrettes(bool aExternat, int aNombre);
// "1 barrette à supprimer", else "%d barrettes à supprimer".
QString renvoieLibelleBarrettesASupprimer(int aNombre);
// "1 barrette à conserver sur %d", else "%d barrettes à conserver sur %d".
QString renvoieLibelleBarrettesAConserver(int aNombre, int aTotal);
// "Barrettes d'externat", "Barrettes", "barrettes d'externat" or "barrettes"; "false"
// value first (zk/src/Types.h).
enum class TExternat : bool { non, oui };
enum class TCasse : bool { minuscule, majuscule };
QString renvoieTitreBarrettes(TExternat aExternat, TCasse aMajuscule);

} // namespace thrx
