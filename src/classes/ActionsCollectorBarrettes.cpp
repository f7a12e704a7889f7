/*
 * Turns operations on bars into an action code and a French remark, and hands the pair to
 * collecteBarrette. Methods that take aSemainier choose between a Semainier code and a
 * PlanningHebdomadaire code for the same operation; in the others the code comes from the method
 * itself, sometimes with a direction or a before/after flag. The small helpers here and those of
 * ActionsCollectorInterne.h format ids, dates, days and coefficients, so that the remarks share
 * one wording. Nothing is kept between calls: a remark is built from the arguments alone, so these
 * must already hold the values to be recorded.
 */
#include "src/classes/ActionsCollector.h"
#include "src/classes/ActionsCollectorInterne.h"

#include "src/classes/AbsenceAssistant.h"
#include "src/classes/OngletsAssistant.h"
#include "src/classes/calculs/RoutinesDescriptions.h"
#include "src/classes/modele/ActionAssistant.h"
#include "src/classes/parametres/ParametresApplicationFichePoste.h"
#include "src/classes/parametres/ParametresApplicationRapportActivite.h"
#include "src/classes/readWrite/Barrette.h"
#include "src/classes/readWrite/BarretteExceptionnelle.h"
#include "src/classes/readWrite/GroupeAED.h"
#include "src/classes/readWrite/PlanningHebdomadaire.h"
#include "src/classes/readWrite/PosteVieScolaire.h"
#include "src/classes/readWrite/Surveillant.h"
#include "zk/src/Exception.h"
#include "zk/src/Routines.h"
#include "zk/src/classes/TJoursAssistant.h"
#include "zk/src/classes/TMonitoring.h"
#include "zk/src/classes/TWriteFlowImpl.h"

#include <QCoreApplication>

// Every remark is filled in one arg() call where it holds several texts, so that a name
// holding "%1" stays as it is.

namespace thrx {

namespace {

// Two decimals, fixed notation, with the French decimal separator.
QString reel(float aValeur)
{
    // QString::number writes a dot whatever the locale of the system, which is why replacing that
    // one character is enough. 1.5 becomes "1.50" and then "1,50"; no thousands separator is ever
    // added, so no other dot can be hit.
    QString texte = QString::number(static_cast<double>(aValeur), 'f', 2);
    texte.replace(QLatin1Char('.'), QLatin1Char(','));
    return texte;
}

// Gives the day name used within a sentence; the day-based remarks of this unit all pass here, so
// changing the false flag changes all of them at once.
QString jour(zk::TJours aJour)
{
    return zk::TJoursAssistant::renvoieJour(aJour, false);
}

// The word sits between two bars in a remark and tells on which side of the second bar the first
// one lies. Callers must pass the same flag here as for their action code, or the two would
// contradict each other.
QString avantApres(bool aAvant)
{
    return aAvant ? QStringLiteral("AVANT") : QStringLiteral("APRÈS");
}

// Names both AED in argument order, for example AED "A B" (id 1) et AED "C D" (id 2). Six texts go
// into a single arg() call, so a name holding "%4" is not taken for a place to fill.
QString deuxAED(const TSurveillant &aAED1, const TSurveillant &aAED2)
{
    return QStringLiteral("AED \"%1 %2\" (id %3) et AED \"%4 %5\" (id %6)")
        .arg(aAED1.nom(), aAED1.prenom(), nombre(aAED1.id()), aAED2.nom(), aAED2.prenom(), nombre(aAED2.id()));
}

} // namespace

// ---------------------------------------------------------------------------------
// Bars

void TActionsCollector::supprimerBarrette(bool aSemainier, const QString &aRemarque)
{
    // The remark is passed on unchanged: the caller words it, and this method adds only the choice
    // of code. The same holds for the other methods that take just aSemainier and aRemarque.
    collecteBarrette(aSemainier ? TActionDisponible::taSupprimerBarretteSemainier
                                : TActionDisponible::taSupprimerBarrettePlanningHebdomadaire,
                     aRemarque);
}

// Has codes of its own, so a deletion of several bars is one entry, told apart from a single
// deletion by the code and not by the remark.
void TActionsCollector::supprimerPlusieursBarrettes(bool aSemainier, const QString &aRemarque)
{
    collecteBarrette(aSemainier ? TActionDisponible::taSupprimerPlusieursBarrettesSemainier
                                : TActionDisponible::taSupprimerPlusieursBarrettesPlanningHebdomadaire,
                     aRemarque);
}

void TActionsCollector::ajouterBarrette(bool aSemainier, const QString &aRemarque)
{
    collecteBarrette(aSemainier ? TActionDisponible::taAjouterBarretteSemainier
                                : TActionDisponible::taAjouterBarrettePlanningHebdomadaire,
                     aRemarque);
}

// Extends the caller's remark with the old and the new post, giving "remark - De old vers new".
// The two pointers have the same type, so swapping them at a call would compile and reverse the
// recorded change.
void TActionsCollector::modifierPosteBarrette(bool aSemainier, const QString &aRemarque,
                                              const TPosteVieScolaire *aAncienPoste,
                                              const TPosteVieScolaire *aNouveauPoste)
{
    // The two inner texts are completed first and then inserted together; the outer call does not
    // scan inserted text again, so a "%3" in aRemarque or in a post description stays literal.
    const QString remarque = QStringLiteral("%1 - %2 %3")
                                 .arg(aRemarque, QStringLiteral("De %1").arg(renvoieDescriptionPoste(aAncienPoste)),
                                      QStringLiteral("vers %1").arg(renvoieDescriptionPoste(aNouveauPoste)));
    collecteBarrette(aSemainier ? TActionDisponible::taModifierPosteBarretteSemainier
                                : TActionDisponible::taModifierPosteBarrettePlanningHebdomadaire,
                     remarque);
}

// Two independent choices meet here: planner and direction pick one of four codes, while the end
// of the bar that moved shows only in the remark. With debut, agrandir and 15 minutes the remark
// ends in "Agrandie au début de 15 minute(s)".
void TActionsCollector::agrandirReduireBarrette(bool aSemainier, const TBarrette &aBarrette, const TSurveillant &aAED,
                                                const TPosteVieScolaire *aPoste, int aNombreMinutes,
                                                TBoutBarrette aDebut, TSensRedimensionnement aAgrandir)
{
    // Kept in one variable because both the word in the remark and the code depend on it and have
    // to agree.
    const bool agrandir = aAgrandir == TSensRedimensionnement::agrandir;
    const QString description = renvoieDescriptionBarretteAEDPoste(aBarrette, aAED, aPoste);
    const QString sens = agrandir ? QStringLiteral("Agrandie") : QStringLiteral("Réduite");
    // The number is written as received, with its sign if it has one; growing or shrinking is told
    // by the word before it, not by the number.
    const QString remarque =
        aDebut == TBoutBarrette::debut
            ? QStringLiteral("%1 - %2 au début de %3 minute(s)").arg(description, sens, nombre(aNombreMinutes))
            : QStringLiteral("%1 - %2 à la fin de %3 minute(s)").arg(description, sens, nombre(aNombreMinutes));
    // Left without a value on purpose: both branches below assign it, and a compiler can warn if a
    // later branch forgets to.
    TActionDisponible code;
    if (aSemainier)
        code =
            agrandir ? TActionDisponible::taAgrandirBarretteSemainier : TActionDisponible::taReduireBarretteSemainier;
    else
        code = agrandir ? TActionDisponible::taAgrandirBarrettePlanningHebdomadaire
                        : TActionDisponible::taReduireBarrettePlanningHebdomadaire;
    collecteBarrette(code, remarque);
}

// Shares its planning code with modifierJourBarrette, so entries with that code can carry two
// forms of remark.
void TActionsCollector::deplacerBarrette(bool aSemainier, const QString &aRemarque)
{
    collecteBarrette(aSemainier ? TActionDisponible::taDeplacerBarretteSemainier
                                : TActionDisponible::taDeplacerBarrettePlanningHebdomadaire,
                     aRemarque);
}

// A change of day is recorded as a move: it uses the planning code of deplacerBarrette, and only
// the text "le jour passe à" sets it apart. There is no Semainier variant.
void TActionsCollector::modifierJourBarrette(qint64 aIdBarrette, qint64 aIdPlanning, qint64 aAEDId,
                                             zk::TJours aNouveauJour)
{
    // Joined with + instead of arg(). With bar 12, planning 3 and AED 7 the end reads "(barrette
    // d'id 12 et planning d'id 3 et AED (id 7))"; the last literal closes both brackets.
    collecteBarrette(TActionDisponible::taDeplacerBarrettePlanningHebdomadaire,
                     QStringLiteral("le jour passe à ") + jour(aNouveauJour) + QStringLiteral(" (barrette d'id ") +
                         nombre(aIdBarrette) + QStringLiteral(" et planning d'id ") + nombre(aIdPlanning) +
                         QStringLiteral(" et AED (id ") + nombre(aAEDId) + QStringLiteral("))"));
}

void TActionsCollector::retaillerBarrette(bool aSemainier, const QString &aRemarque)
{
    collecteBarrette(aSemainier ? TActionDisponible::taRetaillerBarretteSemainier
                                : TActionDisponible::taRetaillerBarrettePlanningHebdomadaire,
                     aRemarque);
}

// The three duplications in the semainier share one code, so the opening words "Avant", "Après" or
// "Avant et après" are what tells them apart in the journal. The planning methods further down use
// three separate codes instead.
void TActionsCollector::dupliquerAvantBarretteSemainier(qint64 aBarretteID)
{
    collecteBarrette(TActionDisponible::taDupliquerBarretteSemainier,
                     QStringLiteral("Avant barrette id\u00A0: %1").arg(nombre(aBarretteID)));
}

void TActionsCollector::dupliquerApresBarretteSemainier(qint64 aBarretteID)
{
    collecteBarrette(TActionDisponible::taDupliquerBarretteSemainier,
                     QStringLiteral("Après barrette id\u00A0: %1").arg(nombre(aBarretteID)));
}

// One call records both copies as a single entry. The id is the one passed for the source bar; the
// ids of the copies are not part of the remark.
void TActionsCollector::dupliquerAvantApresBarretteSemainier(qint64 aBarretteID)
{
    collecteBarrette(TActionDisponible::taDupliquerBarretteSemainier,
                     QStringLiteral("Avant et après barrette id\u00A0: %1").arg(nombre(aBarretteID)));
}

// For the three extensions in the semainier the remark is the same and the code carries the
// direction, the reverse of the duplications above. A wrong code here could not be noticed from
// the text.
void TActionsCollector::etendreBarretteDerriereSemainier(qint64 aBarretteID)
{
    collecteBarrette(TActionDisponible::taEtendreBarretteDerriereSemainier,
                     QStringLiteral("Barrette id\u00A0: %1").arg(nombre(aBarretteID)));
}

void TActionsCollector::etendreBarretteDevantSemainier(qint64 aBarretteID)
{
    collecteBarrette(TActionDisponible::taEtendreBarretteDevantSemainier,
                     QStringLiteral("Barrette id\u00A0: %1").arg(nombre(aBarretteID)));
}

void TActionsCollector::etendreBarretteDevantDerriereSemainier(qint64 aBarretteID)
{
    collecteBarrette(TActionDisponible::taEtendreBarretteDevantDerriereSemainier,
                     QStringLiteral("Barrette id\u00A0: %1").arg(nombre(aBarretteID)));
}

// The merged bar is named first, then its side, then the other bar. For aIdBarrette 12,
// aIdNouvelleBarrette 40, AED 7 and aAvant true: "barrette fusionnée (id 40) AVANT barrette (id
// 12) (pour l'AED (id 7))". The parameters come in the other order, so take care when passing two
// ids.
void TActionsCollector::fusionnerBarretteSemainier(qint64 aIdBarrette, qint64 aIdNouvelleBarrette, qint64 aAEDId,
                                                   bool aAvant)
{
    collecteBarrette(aAvant ? TActionDisponible::taFusionnerBarretteDevantSemainier
                            : TActionDisponible::taFusionnerBarretteDerriereSemainier,
                     QStringLiteral("barrette fusionnée (id %1) %2 barrette (id %3) (pour l'AED (id %4))")
                         .arg(nombre(aIdNouvelleBarrette), avantApres(aAvant), nombre(aIdBarrette), nombre(aAEDId)));
}

// Records a swap with a neighbouring bar, on one side only.
void TActionsCollector::permuterAvecBarretteSemainier(qint64 aIdBarrette1, qint64 aIdBarrette2,
                                                      TTypeDirection aDirection)
{
    // A swap has a single neighbour, and there is no code for both sides at once, so this
    // direction leaves the method without any entry.
    if (aDirection == TTypeDirection::tdAvantApres)
        return;
    // After the early return above, whatever is not tdAvant counts as behind. The flag feeds both
    // the code and the word, which keeps them in step.
    const bool avant = aDirection == TTypeDirection::tdAvant;
    collecteBarrette(avant ? TActionDisponible::taPermuterBarretteDevantSemainier
                           : TActionDisponible::taPermuterBarretteDerriereSemainier,
                     QStringLiteral("Barrette (id %1) %2 barrette (id %3)")
                         .arg(nombre(aIdBarrette1), avantApres(avant), nombre(aIdBarrette2)));
}

// Builds the remark in pieces: the AED and the reason read the same in both cases, and only the
// opening differs between a day bar and a night bar.
void TActionsCollector::transformerBarretteSemainierEnAbsence(qint64 aIdBarrette, zk::TDateTime aDate,
                                                              const TSurveillant &aAED, TMotifAbsences aMotif,
                                                              bool aBarretteJour)
{
    const QString aed = QStringLiteral("(AED \"%1 %2\" d'id %3)").arg(aAED.nom(), aAED.prenom(), nombre(aAED.id()));
    const QString motif = TAbsenceAssistant::renvoieDescription(aMotif);
    // Both variants number their places alike (date, id, reason, AED), so the argument lists must
    // stay identical in order. The pieces aed and motif are already complete and are not scanned
    // again for places.
    const QString remarque =
        aBarretteJour
            ? QStringLiteral("barrette du %1 (id %2) en \"%3\" %4").arg(date(aDate), nombre(aIdBarrette), motif, aed)
            : QStringLiteral("barrette de nuit du %1 (id %2) en \"%3\" %4")
                  .arg(date(aDate), nombre(aIdBarrette), motif, aed);
    collecteBarrette(TActionDisponible::taTransformerBarretteSemainierEnAbsence, remarque);
}

// Counterpart of transformerBarretteSemainierEnAbsence: the reason comes from the same
// TAbsenceAssistant description, so the two entries can be matched by reason, id and date.
void TActionsCollector::retransformerAbsenceEnBarrette(qint64 aIdBarretteAbsence, TMotifAbsences aMotif,
                                                       zk::TDateTime aDate)
{
    collecteBarrette(TActionDisponible::taRetransformerAbsenceEnBarretteSemainier,
                     QStringLiteral("Absence \"%1\" (id %2) du %3")
                         .arg(TAbsenceAssistant::renvoieDescription(aMotif), nombre(aIdBarretteAbsence), date(aDate)));
}

// Takes the old value beside the new one, so the caller has to read the old coefficient before
// changing the bar. From 1 to 1.5 on bar 12 gives "le coefficient passe de 1,00 à 1,50 (barrette
// d'id 12)".
void TActionsCollector::modifierCoefficientBarretteSemainier(qint64 aIdBarrette, float aAncienCoefficient,
                                                             float aNouveauCoefficient)
{
    collecteBarrette(TActionDisponible::taModifierCoefficientBarretteSemainier,
                     QStringLiteral("le coefficient passe de %1 à %2 (barrette d'id %3)")
                         .arg(reel(aAncienCoefficient), reel(aNouveauCoefficient), nombre(aIdBarrette)));
}

// Uses the same description as agrandirReduireBarrette, without any added text.
void TActionsCollector::copierDansPPBarretteSemainier(const TBarrette &aBarrette, const TSurveillant &aAED,
                                                      const TPosteVieScolaire *aPoste)
{
    collecteBarrette(TActionDisponible::taCopierDansPPBarretteSemainier,
                     renvoieDescriptionBarretteAEDPoste(aBarrette, aAED, aPoste));
}

// Words the remark itself instead of using the shared description, because a pasted bar is
// recorded with its AED, date, hours and post, and aPoste may be null.
void TActionsCollector::collerDepuisPPBarretteSemainier(const TBarrette &aBarrette, const TSurveillant &aAED,
                                                        const TPosteVieScolaire *aPoste)
{
    // The bar holds its hours as minutes; they are formatted before the choice below because both
    // variants need them.
    const QString debut = zk::formateMinutes(aBarrette.heureDebutEnMinutes(), false);
    const QString fin = zk::formateMinutes(aBarrette.heureFinEnMinutes(), false);
    // The null test must come before intitule() is called. The places are not numbered alike: with
    // a post, %7 is its title and %8 the bar id, while without one %7 is the bar id. Adding a text
    // to one variant means renumbering that variant alone.
    const QString remarque =
        aPoste != nullptr
            ? QStringLiteral("\"%1 %2\" (id %3) le %4 de %5 à %6 sur le poste \"%7\" (barrette d'id %8)")
                  .arg(aAED.nom(), aAED.prenom(), nombre(aAED.id()), date(aBarrette.date()), debut, fin,
                       aPoste->intitule(), nombre(aBarrette.id()))
            : QStringLiteral("\"%1 %2\" (id %3) le %4 de %5 à %6 sur aucun poste précis (barrette d'id %7)")
                  .arg(aAED.nom(), aAED.prenom(), nombre(aAED.id()), date(aBarrette.date()), debut, fin,
                       nombre(aBarrette.id()));
    collecteBarrette(TActionDisponible::taCollerDepuisPPBarretteSemainier, remarque);
}

// Undo and redo record the planning as a whole, since the call does not say which bars changed;
// only the code separates the two.
void TActionsCollector::undoBarrettesPlanningHebdomadaire(const TPlanningHebdomadaire &aPlanning)
{
    collecteBarrette(TActionDisponible::taUndoBarrettesPlanningHebdomadaire, descriptionPlanning(aPlanning));
}

void TActionsCollector::redoBarrettesPlanningHebdomadaire(const TPlanningHebdomadaire &aPlanning)
{
    collecteBarrette(TActionDisponible::taRedoBarrettesPlanningHebdomadaire, descriptionPlanning(aPlanning));
}

// The new bar is named first and placed relative to its source: source 12, copy 40 and aAvant
// false give "nouvelle barrette (id 40) APRÈS barrette (id 12)", followed by planning and AED.
void TActionsCollector::dupliquerBarrettePlanningHebdomadaire(qint64 aIdBarrette, qint64 aIdNouvelleBarrette,
                                                              qint64 aIdPlanning, qint64 aAEDId, bool aAvant)
{
    collecteBarrette(aAvant ? TActionDisponible::taDupliquerAvantBarrettePlanningHebdomadaire
                            : TActionDisponible::taDupliquerApresBarrettePlanningHebdomadaire,
                     QStringLiteral("nouvelle barrette (id %1) %2 barrette (id %3) (planning id %4 pour l'AED (id %5))")
                         .arg(nombre(aIdNouvelleBarrette), avantApres(aAvant), nombre(aIdBarrette), nombre(aIdPlanning),
                              nombre(aAEDId)));
}

// Records two copies under one code of their own, with both new ids. Unlike in
// dupliquerBarrettePlanningHebdomadaire, the source bar comes first in the sentence and no
// AVANT/APRÈS word is needed.
void TActionsCollector::dupliquerBarretteAvantEtApresPlanningHebdomadaire(qint64 aIdBarrette, qint64 aIdBarretteAvant,
                                                                          qint64 aIdBarretteApres, qint64 aIdPlanning,
                                                                          qint64 aAEDId)
{
    collecteBarrette(
        TActionDisponible::taDupliquerAvantApresBarrettePlanningHebdomadaire,
        QStringLiteral("Barrette (id %1) dupliquée avant (id %2) et après (id %3) (planning id %4 pour l'AED (id %5))")
            .arg(nombre(aIdBarrette), nombre(aIdBarretteAvant), nombre(aIdBarretteApres), nombre(aIdPlanning),
                 nombre(aAEDId)));
}

void TActionsCollector::copierBarretteVersJour(qint64 aIdBarrette, qint64 aIdPlanning, qint64 aAEDId, zk::TJours aJour)
{
    collecteBarrette(TActionDisponible::taCopierBarretteVersJour,
                     QStringLiteral("barrette (id %1) copiée le %2 (planning id %3 pour l'AED (id %4))")
                         .arg(nombre(aIdBarrette), jour(aJour), nombre(aIdPlanning), nombre(aAEDId)));
}

// Names the day left out, not the days that received a copy; the journal therefore does not list
// the target days.
void TActionsCollector::copierBarretteVersAutresJours(qint64 aIdBarrette, qint64 aIdPlanning, zk::TJours aJourExclu)
{
    collecteBarrette(TActionDisponible::taCopierBarretteVersAutresJours,
                     QStringLiteral("barrette (id %1) copiée tous les autres jours sauf le %2 (planning id %3)")
                         .arg(nombre(aIdBarrette), jour(aJourExclu), nombre(aIdPlanning)));
}

// Start and destination have the same type and differ only by position; the remark reads "du"
// start "vers le" destination.
void TActionsCollector::copierPlusieursBarrettesVersJour(qint64 aIdPlanning, zk::TJours aJourDepart,
                                                         zk::TJours aJourDestination)
{
    collecteBarrette(TActionDisponible::taCopierPlusieursBarrettesVersJour,
                     QStringLiteral("copiées du %1 vers le %2 (planning id %3)")
                         .arg(jour(aJourDepart), jour(aJourDestination), nombre(aIdPlanning)));
}

void TActionsCollector::copierPlusieursBarrettesVersAutresJours(qint64 aIdPlanning, zk::TJours aJourExclu)
{
    collecteBarrette(TActionDisponible::taCopierPlusieursBarrettesVersAutresJours,
                     QStringLiteral("copiées tous les autres jours sauf le %1 (planning id %2)")
                         .arg(jour(aJourExclu), nombre(aIdPlanning)));
}

// Packs planning, bar and AED into a TInformationsBarrettePlanning so that copying and pasting in
// the planning are worded by the same function, renvoieDescriptionInformationsBarrettePoste.
void TActionsCollector::copierDansPPBarrettePlanningHebdomadaire(const TPlanningHebdomadaire &aPlanning,
                                                                 const TBarrette &aBarrette, const TSurveillant &aAED,
                                                                 const TPosteVieScolaire *aPoste)
{
    collecteBarrette(TActionDisponible::taCopierDansPPBarrettePlanningHebdomadaire,
                     renvoieDescriptionInformationsBarrettePoste(
                         TInformationsBarrettePlanning::Create(&aPlanning, &aBarrette, &aAED), aPoste));
}

// Planning counterpart of modifierCoefficientBarretteSemainier: here the bar is described in full
// at the head of the remark, where the other gives its id at the end. The old value must again be
// read before the change.
void TActionsCollector::modifierCoefficientBarrette(const TInformationsBarrettePlanning &aInfosBarrettePlanning,
                                                    float aAncienCoefficient, float aNouveauCoefficient)
{
    collecteBarrette(TActionDisponible::taModifierCoefficientBarrettePlanningHebdomadaire,
                     QStringLiteral("%1 - Le coefficient passe de %2 à %3")
                         .arg(renvoieDescriptionInformationsBarrette(aInfosBarrettePlanning), reel(aAncienCoefficient),
                              reel(aNouveauCoefficient)));
}

void TActionsCollector::modifierEtendueBarrette(const TInformationsBarrettePlanning &aInfosBarrettePlanning,
                                                int aNouvelleHeureDebut, int aNouvelleHeureFin,
                                                TTypeDirection aDirection)
{
    (void)aNouvelleHeureDebut;
    (void)aNouvelleHeureFin;
    // Starts from the "in front" code, which therefore stands for tdAvant and for any direction
    // not tested below. A new direction would be recorded as "in front" until it gets its own
    // branch.
    TActionDisponible code = TActionDisponible::taEtendreBarretteDevantPlanningHebdomadaire;
    if (aDirection == TTypeDirection::tdApres)
        code = TActionDisponible::taEtendreBarretteDerrierePlanningHebdomadaire;
    else if (aDirection == TTypeDirection::tdAvantApres)
        code = TActionDisponible::taEtendreBarretteDevantDerrierePlanningHebdomadaire;
    collecteBarrette(code, renvoieDescriptionInformationsBarrette(aInfosBarrettePlanning));
}

// Same order of ids as fusionnerBarretteSemainier, with the planning added: merged bar, side,
// other bar, planning, AED.
void TActionsCollector::fusionnerBarrette(qint64 aIdBarrette, qint64 aIdNouvelleBarrette, qint64 aIdPlanning,
                                          qint64 aAEDId, bool aAvant)
{
    collecteBarrette(
        aAvant ? TActionDisponible::taFusionnerBarretteDevantPlanningHebdomadaire
               : TActionDisponible::taFusionnerBarretteDerrierePlanningHebdomadaire,
        QStringLiteral("barrette fusionnée (id %1) %2 barrette (id %3) (planning id %4 pour l'AED (id %5))")
            .arg(nombre(aIdNouvelleBarrette), avantApres(aAvant), nombre(aIdBarrette), nombre(aIdPlanning),
                 nombre(aAEDId)));
}

void TActionsCollector::permuterAvecBarrette(qint64 aIdBarrette1, qint64 aIdBarrette2, qint64 aIdPlanning,
                                             TTypeDirection aDirection)
{
    // As in the semainier, a swap needs one side; for both sides at once the method returns before
    // anything is recorded.
    if (aDirection == TTypeDirection::tdAvantApres)
        return;
    const bool avant = aDirection == TTypeDirection::tdAvant;
    collecteBarrette(avant ? TActionDisponible::taPermuterBarretteDevantPlanningHebdomadaire
                           : TActionDisponible::taPermuterBarretteDerrierePlanningHebdomadaire,
                     QStringLiteral("Barrette (id %1) %2 barrette (id %3) (planning id %4)")
                         .arg(nombre(aIdBarrette1), avantApres(avant), nombre(aIdBarrette2), nombre(aIdPlanning)));
}

// Swapping and replacing services give the same text for two AED, so the code alone tells which of
// the two took place.
void TActionsCollector::permuterServicesPlanningHebdomadaire(const TSurveillant &aAED1, const TSurveillant &aAED2,
                                                             qint64 aIdPlanning)
{
    (void)aIdPlanning;
    collecteBarrette(TActionDisponible::taPermuterServicesPlanningHebdomadaire, deuxAED(aAED1, aAED2));
}

// Shares its code with the whole-week swap; the added "le" and day name mark an entry limited to
// one day.
void TActionsCollector::permuterServicesUnJourPlanningHebdomadaire(const TSurveillant &aAED1, const TSurveillant &aAED2,
                                                                   zk::TJours aJour, qint64 aIdPlanning)
{
    (void)aIdPlanning;
    collecteBarrette(TActionDisponible::taPermuterServicesPlanningHebdomadaire,
                     QStringLiteral("%1 le %2").arg(deuxAED(aAED1, aAED2), jour(aJour)));
}

void TActionsCollector::remplacerServicesPlanningHebdomadaire(const TSurveillant &aAED1, const TSurveillant &aAED2,
                                                              qint64 aIdPlanning)
{
    (void)aIdPlanning;
    collecteBarrette(TActionDisponible::taRemplacerServicesPlanningHebdomadaire, deuxAED(aAED1, aAED2));
}

// Follows the one-day swap: code of the whole operation, text of deuxAED, then the day. Both parts
// go into one arg() call because deuxAED already holds names, which a second call would scan for
// places.
void TActionsCollector::remplacerServicesUnJourPlanningHebdomadaire(const TSurveillant &aAED1,
                                                                    const TSurveillant &aAED2, zk::TJours aJour,
                                                                    qint64 aIdPlanning)
{
    (void)aIdPlanning;
    collecteBarrette(TActionDisponible::taRemplacerServicesPlanningHebdomadaire,
                     QStringLiteral("%1 le %2").arg(deuxAED(aAED1, aAED2), jour(aJour)));
}

void TActionsCollector::collerDepuisPPBarrettePlanningHebdomadaire(
    const TInformationsBarrettePlanning &aInfosBarrettePlanning, const TPosteVieScolaire *aPoste)
{
    collecteBarrette(TActionDisponible::taCollerDepuisPPBarrettePlanningHebdomadaire,
                     renvoieDescriptionInformationsBarrettePoste(aInfosBarrettePlanning, aPoste));
}

// Concerns all that one AED does on a day, so it gives the AED id and no bar id, unlike
// copierBarretteVersJour.
void TActionsCollector::copierServiceUnAEDVersJour(qint64 aIdPlanning, qint64 aIdAED, zk::TJours aJourDepart,
                                                   zk::TJours aJourDestination)
{
    collecteBarrette(TActionDisponible::taCopierServiceUnAEDVersJour,
                     QStringLiteral("AED (id %1) du %2 vers le %3 (planning id %4)")
                         .arg(nombre(aIdAED), jour(aJourDepart), jour(aJourDestination), nombre(aIdPlanning)));
}

void TActionsCollector::copierServiceUnAEDVersAutresJours(qint64 aIdPlanning, qint64 aIdAED, zk::TJours aJourExclu)
{
    (void)aIdPlanning;
    collecteBarrette(
        TActionDisponible::taCopierServiceUnAEDVersAutresJours,
        QStringLiteral("AED (id %1) tous les autres jours sauf le %2").arg(nombre(aIdAED), jour(aJourExclu)));
}

} // namespace thrx
