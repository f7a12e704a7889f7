/*
 * Builds short French labels for users, posts, plannings, bars, AED and groups, plus the singular
 * or plural wordings for counts of bars. The simple descriptions read one object each; the longer
 * ones join them with " - " and never format an object themselves, so a change to the bar or AED
 * text shows up in every combined text. Nothing is kept between calls, so the order of calls is
 * free. The describers of a TInformationsBarrettePlanning need its three pointers set, while a
 * post may be null everywhere.
 */
#include "src/classes/calculs/RoutinesDescriptions.h"

#include "src/classes/modele/RoutinesTexte.h"
#include "src/classes/readWrite/Barrette.h"
#include "src/classes/readWrite/Contrat.h"
#include "src/classes/readWrite/GroupeAED.h"
#include "src/classes/readWrite/PlanningHebdomadaire.h"
#include "src/classes/readWrite/PosteVieScolaire.h"
#include "src/classes/readWrite/Surveillant.h"
#include "src/classes/readWrite/Utilisateur.h"
#include "zk/src/Exception.h"
#include "zk/src/Routines.h"
#include "zk/src/classes/TJoursAssistant.h"

// Every text is filled in one arg() call, so that a name holding "%1" stays as it is.

namespace thrx {

namespace {

// The arg() overload that fills several markers at once takes strings only, so identifiers are
// turned into text first.
QString id(qint64 aId)
{
    return QString::number(aId);
}

} // namespace

QString renvoieDescriptionUtilisateur(const TUtilisateur &aUtilisateur)
{
    return QStringLiteral("%1 (id %2)").arg(aUtilisateur.nomPrenom(), id(aUtilisateur.id()));
}

QString renvoieDescriptionPoste(const TPosteVieScolaire *aPoste)
{
    // Must stay ahead of the other tests, which dereference the pointer. The combined descriptions
    // pass their post through unchecked and rely on this.
    if (aPoste == nullptr)
        return QStringLiteral("<Aucun poste>");
    // Only an erasable post shows its identifier; the others are named by their title alone.
    if (aPoste->effacable())
        return QStringLiteral("\"%1\" (id %2)").arg(aPoste->intitule(), id(aPoste->id()));
    return QStringLiteral("\"%1\"").arg(aPoste->intitule());
}

QString renvoieDescriptionPlanningHebdomadaire(const TPlanningHebdomadaire &aPlanning, bool aAvecCommentaire)
{
    if (aAvecCommentaire)
        return QStringLiteral("\"%1\" (id %2) - %3")
            .arg(aPlanning.intitule(), id(aPlanning.id()), aPlanning.commentaire());
    return QStringLiteral("\"%1\" (id %2)").arg(aPlanning.intitule(), id(aPlanning.id()));
}

QString renvoieLibelleTypeBarrette(TTypeBarrette aType)
{
    // There is no default case, so a compiler that checks enum switches can point out a kind added
    // without its label.
    switch (aType) {
    case TTypeBarrette::tbJour:
        return QStringLiteral("barrette de jour");
    case TTypeBarrette::tbNuit:
        return QStringLiteral("barrette de nuit");
    case TTypeBarrette::tbAbsence:
        return QStringLiteral("barrette d'absence");
    case TTypeBarrette::tbEvenementExceptionnel:
        return QStringLiteral("barrette d'évènement exceptionnel");
    }
    // Reached only by a value outside the cases above; the answer is then a null string.
    return QString();
}

QString renvoieDescriptionBarrette(const TBarrette &aBarrette)
{
    // Absence, night and event bars stop here with the label of their kind: no hours, no day and
    // no identifier.
    if (!aBarrette.barretteJour())
        return renvoieLibelleTypeBarrette(aBarrette.typeBarrette());
    const QString jour = zk::TJoursAssistant::renvoieJour(aBarrette.jour(), false);
    // A bar of the board belongs to a real date, so the date follows the weekday; a bar of a
    // weekly planning has just the weekday.
    if (aBarrette.barretteSemainier())
        return QStringLiteral("Barrette %1 le %2 %3 (id %4)")
            .arg(aBarrette.amplitudeFormatee(), jour, renvoieDateCourte(zk::enQDate(aBarrette.date())),
                 id(aBarrette.id()));
    return QStringLiteral("Barrette %1 le %2 (id %3)").arg(aBarrette.amplitudeFormatee(), jour, id(aBarrette.id()));
}

QString renvoieDescriptionAED(const TSurveillant &aAED, const QString &aAncienNom)
{
    const QString nom = aAED.nomPrenom();
    const QString cdi = aAED.cdi() ? QStringLiteral("CDI") : QStringLiteral("pas en CDI");
    const TContrat *contrat = aAED.contratActuel();
    // An AED without a current contract is shown with a ratio of 0, that is "[0%]".
    const QString quotite = QString::number(contrat != nullptr ? contrat->quotite() : 0);
    const QString ancienNom = zk::trimTexte(aAncienNom);
    // The trimmed copy serves the comparison only: " Durand " for an AED now named "Durand" adds
    // no "(avant ...)", and neither does a text made of spaces. The text itself quotes aAncienNom
    // as received. In "%5%" the last sign is no marker and stays as it is, so a ratio of 50 reads
    // "[50%]".
    if (!ancienNom.isEmpty() && ancienNom != nom)
        return QStringLiteral("\"%1\" [%2] [%3] (avant \"%4\") [%5%] (id %6)")
            .arg(nom, aAED.diminutif(), cdi, aAncienNom, quotite, id(aAED.id()));
    return QStringLiteral("\"%1\" [%2] [%3] [%4%] (id %5)").arg(nom, aAED.diminutif(), cdi, quotite, id(aAED.id()));
}

QString renvoieDescriptionGroupeAED(const TGroupeAED &aGroupe)
{
    // Zero and one have their own wording; from two on the number is filled in. A group "Matin" of
    // 3 members gives "Matin", in quotes, then (3 AED dans le groupe).
    const auto nombre = aGroupe.listeIdentifiants().size();
    QString membres;
    if (nombre == 0)
        membres = QStringLiteral("aucun AED dans le groupe");
    else if (nombre == 1)
        membres = QStringLiteral("1 AED dans le groupe");
    else
        membres = QStringLiteral("%1 AED dans le groupe").arg(nombre);
    return QStringLiteral("\"%1\" (%2)").arg(aGroupe.nom(), membres);
}

QString renvoieDescriptionBarretteAED(const TBarrette &aBarrette, const TSurveillant &aAED)
{
    // The empty former name keeps "(avant ...)" out of the text, here and in the other combined
    // descriptions.
    return QStringLiteral("%1 - AED %2").arg(renvoieDescriptionBarrette(aBarrette), renvoieDescriptionAED(aAED, {}));
}

QString renvoieDescriptionBarretteAEDPoste(const TBarrette &aBarrette, const TSurveillant &aAED,
                                           const TPosteVieScolaire *aPoste)
{
    // A null aPoste is allowed and ends the text with "Poste <Aucun poste>".
    return QStringLiteral("%1 - AED %2 - Poste %3")
        .arg(renvoieDescriptionBarrette(aBarrette), renvoieDescriptionAED(aAED, {}), renvoieDescriptionPoste(aPoste));
}

QString renvoieDescriptionPlanningBarretteAED(const TPlanningHebdomadaire &aPlanning, const TBarrette &aBarrette,
                                              const TSurveillant &aAED)
{
    // The planning is described without its comment, which would otherwise sit between the " - "
    // separators and blur the parts.
    return QStringLiteral("%1 - %2 - AED %3")
        .arg(renvoieDescriptionPlanningHebdomadaire(aPlanning, false), renvoieDescriptionBarrette(aBarrette),
             renvoieDescriptionAED(aAED, {}));
}

QString renvoieDescriptionPlanningBarretteAEDPoste(const TPlanningHebdomadaire &aPlanning, const TBarrette &aBarrette,
                                                   const TSurveillant &aAED, const TPosteVieScolaire *aPoste)
{
    return QStringLiteral("%1 - %2 - AED %3 - Poste %4")
        .arg(renvoieDescriptionPlanningHebdomadaire(aPlanning, false), renvoieDescriptionBarrette(aBarrette),
             renvoieDescriptionAED(aAED, {}), renvoieDescriptionPoste(aPoste));
}

QString renvoieDescriptionInformationsBarrette(const TInformationsBarrettePlanning &aInformations)
{
    // Has to come before the call below, which dereferences the three pointers to pass references.
    zk::Assert(aInformations.FPlanning != nullptr && aInformations.FBarrette != nullptr &&
               aInformations.FAED != nullptr);
    return renvoieDescriptionPlanningBarretteAED(*aInformations.FPlanning, *aInformations.FBarrette,
                                                 *aInformations.FAED);
}

QString renvoieDescriptionInformationsBarrettePoste(const TInformationsBarrettePlanning &aInformations,
                                                    const TPosteVieScolaire *aPoste)
{
    // Gives the same form as renvoieDescriptionPlanningBarretteAEDPoste, by adding the post to the
    // three-part text; the check of the three pointers is made in the inner call.
    return QStringLiteral("%1 - Poste %2")
        .arg(renvoieDescriptionInformationsBarrette(aInformations), renvoieDescriptionPoste(aPoste));
}

QString renvoieLibelleBarrettes(bool aExternat, int aNombre)
{
    // 0 and 1 take the singular. The cast turns -1 into 4294967295, which is not below 2, so a
    // negative count takes the plural.
    const QString libelle =
        static_cast<unsigned int>(aNombre) < 2 ? QStringLiteral("barrette") : QStringLiteral("barrettes");
    return aExternat ? QStringLiteral("%1 d'externat").arg(libelle) : libelle;
}

QString renvoieLibelleBarrettesASupprimer(int aNombre)
{
    // Only 1 is singular here: 0 gives "0 barrettes à supprimer", whereas renvoieLibelleBarrettes
    // uses the singular for 0.
    if (aNombre == 1)
        return QStringLiteral("1 barrette à supprimer");
    return QStringLiteral("%1 barrettes à supprimer").arg(aNombre);
}

QString renvoieLibelleBarrettesAConserver(int aNombre, int aTotal)
{
    // aNombre alone chooses the wording, whatever the total: 1 of 5 gives "1 barrette à conserver
    // sur 5", 0 of 5 gives "0 barrettes à conserver sur 5".
    if (aNombre == 1)
        return QStringLiteral("1 barrette à conserver sur %1").arg(aTotal);
    return QStringLiteral("%1 barrettes à conserver sur %2").arg(QString::number(aNombre), QString::number(aTotal));
}

QString renvoieTitreBarrettes(TExternat aExternat, TCasse aMajuscule)
{
    const bool externat = aExternat == TExternat::oui;
    if (aMajuscule == TCasse::majuscule)
        return externat ? QStringLiteral("Barrettes d'externat") : QStringLiteral("Barrettes");
    return externat ? QStringLiteral("barrettes d'externat") : QStringLiteral("barrettes");
}

} // namespace thrx
