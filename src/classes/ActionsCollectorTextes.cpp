/*
 * Words the entries of the actions journal for screens, program and files, wizards, data, exports,
 * settings, display and keys. Most methods pass a fixed negative code, with or without a remark,
 * to collectePublique or collectePrivee; a few use a TActionDisponible value or a more specific
 * collecting call. The helpers at the top build the wordings that several methods share, and a
 * constant table turns a planner key into its code. No state is kept here: remarks describe the
 * objects as they are at the time of the call, so a change must be made before it is recorded,
 * with the old value saved by the caller.
 */
#include "src/classes/ActionsCollector.h"
#include "src/classes/ActionsCollectorInterne.h"

#include "src/classes/AbsenceAssistant.h"
#include "src/classes/OngletsAssistant.h"
#include "src/classes/TTypeHeaderFooterExportationPlanningAssistant.h"
#include "src/classes/calculs/RoutinesDescriptions.h"
#include "src/classes/modele/ActionAssistant.h"
#include "src/classes/modele/GranulariteAssistant.h"
#include "src/classes/modele/RoutinesTexte.h"
#include "src/classes/parametres/ParametresApplicationAssistant.h"
#include "src/classes/parametres/ParametresApplicationBilanInternat.h"
#include "src/classes/parametres/ParametresApplicationFichePoste.h"
#include "src/classes/parametres/ParametresApplicationRapportActivite.h"
#include "src/classes/readWrite/Barrette.h"
#include "src/classes/readWrite/BarretteExceptionnelle.h"
#include "src/classes/readWrite/GroupeAED.h"
#include "src/classes/readWrite/PlanningHebdomadaire.h"
#include "src/classes/readWrite/PosteVieScolaire.h"
#include "src/classes/readWrite/Surveillant.h"
#include "src/classes/readWrite/Utilisateur.h"
#include "zk/src/Exception.h"
#include "zk/src/FormatFrancais.h"
#include "zk/src/Routines.h"
#include "zk/src/classes/TJoursAssistant.h"
#include "zk/src/classes/TMonitoring.h"
#include "zk/src/classes/TWriteFlowImpl.h"

#include <QCoreApplication>

#include <array>

// Every remark is filled in one arg() call where it holds several texts, so that a name
// holding "%1" stays as it is.

namespace thrx {

namespace {

// Goes back to the Monday of the week first, so the week remarks built with it name the start of
// the week whichever day of it is passed.
QString lundi(zk::TDateTime aDate)
{
    return date(zk::TJoursAssistant::renvoieLundiCetteSemaine(aDate));
}

// Names the planner concerned at the head of the remarks about columns and the summary panel. The
// flag is true for the weekly planning; the recorders of bars use the opposite sense, with
// aSemainier true for the semainier.
QString vue(bool aModePlanningHebdomadaire)
{
    return aModePlanningHebdomadaire ? QStringLiteral("Planning hebdomadaire") : QStringLiteral("Semainier de travail");
}

// "%s (%s) - \"%s\"" of the header and footer recorders.
QString remarqueHeaderFooter(bool aHeader, bool aPersonnalise, TPositionHeaderFooter aPosition, const QString &aContenu)
{
    // The adjective is appended to the noun before the sentence is filled. A custom header with
    // content abc gives: En-tête personnalisé (position) - "abc".
    QString quoi = aHeader ? QStringLiteral("En-tête") : QStringLiteral("Pied de page");
    if (aPersonnalise)
        quoi += QStringLiteral(" personnalisé");
    // The content may be free text typed for a header, so the three texts are inserted in one
    // call; a "%1" within it is recorded as typed.
    return QStringLiteral("%1 (%2) - \"%3\"")
        .arg(quoi, TPositionHeaderFooterAssistant::renvoieDescription(aPosition), aContenu);
}

// "Fichier \"%s\" (%s)" with the number of documents in words for 0 and 1.
QString remarqueExportation(const QString &aNomFichier, int aNombre, const QString &aAucun, const QString &aUn,
                            const QString &aPlusieurs)
{
    // Zero and one have wordings of their own, which carry no number. Only aPlusieurs needs a
    // "%1": with 3 and "%1 fiches" the result ends in "(3 fiches)". A negative count would also
    // take the last branch.
    QString detail;
    if (aNombre == 0)
        detail = aAucun;
    else if (aNombre == 1)
        detail = aUn;
    else
        detail = aPlusieurs.arg(aNombre);
    // The count is already in detail at this point, so it cannot be confused with a "%" sequence
    // in the file name, which is inserted here beside it.
    return QStringLiteral("Fichier \"%1\" (%2)").arg(aNomFichier, detail);
}

// Words the remark shared by the start and the end of the program, so that both entries can be
// compared for path and version.
QString programmeEtVersion()
{
    // applicationFilePath() needs an application object. At the very start or end there may be
    // none, and the remark then begins directly with the space before "(version".
    const QString executable =
        QCoreApplication::instance() != nullptr ? QCoreApplication::applicationFilePath() : QString();
    return QStringLiteral("%1 (version %2)").arg(executable, renvoieVersionProgramme(true));
}

// Gives each known mode a sentence, and any other value a text that keeps its number.
QString modeFonctionnement(TModesFonctionnement aMode)
{
    // There is no default case, so that a compiler can warn when an enumerator is added without a
    // text here.
    switch (aMode) {
    case TModesFonctionnement::tmfErreurFichierDeDonneesIncorrect:
        return QStringLiteral("Fichier de données illisible\u00A0: fonctionnement dégradé");
    case TModesFonctionnement::tmfNormal:
        return QStringLiteral("Fonctionnement normal");
    }
    // Reached only by a value outside the cases above, for example one cast from a number; the
    // number is kept so that the entry can still be read.
    return QStringLiteral("Mode de fonctionnement inconnu (%1)").arg(static_cast<int>(aMode));
}

// A key of the planners and its shortcut code, with the Ctrl state it needs when that
// state matters.
enum class TCtrl { indifferent, sans, avec };

// One row of the table below. A key with two meanings has two rows, one for each state of Ctrl.
struct TRaccourci
{
    // The characters that make up the key, each taken separately: "/:" is one key that yields two
    // characters, not a sequence to type.
    const char *touches;
    // indifferent accepts the key with or without Ctrl; sans and avec accept one state only, which
    // lets H, L, Z, + and - appear twice without overlapping.
    TCtrl ctrl;
    // Passed as it stands to collectePrivee; the table uses each value from -121 to -154 once.
    int code;
};

// In the order they are compared; letters stand for their capital and small forms.
constexpr std::array<TRaccourci, 34> RACCOURCIS = {{
    {"A", TCtrl::indifferent, -121}, {"B", TCtrl::indifferent, -122},  {"C", TCtrl::indifferent, -123},
    {"D", TCtrl::indifferent, -124}, {"E", TCtrl::indifferent, -125},  {"F", TCtrl::indifferent, -126},
    {"G", TCtrl::indifferent, -127}, {"H", TCtrl::sans, -128},         {"I", TCtrl::indifferent, -129},
    {"J", TCtrl::indifferent, -130}, {"K", TCtrl::indifferent, -131},  {"L", TCtrl::sans, -132},
    {"M", TCtrl::indifferent, -133}, {"N", TCtrl::indifferent, -134},  {"O", TCtrl::indifferent, -135},
    {"P", TCtrl::indifferent, -136}, {"Q", TCtrl::indifferent, -137},  {"R", TCtrl::indifferent, -138},
    {"S", TCtrl::indifferent, -139}, {"T", TCtrl::indifferent, -140},  {"V", TCtrl::indifferent, -141},
    {"X", TCtrl::indifferent, -142}, {"Y", TCtrl::indifferent, -143},  {"Z", TCtrl::sans, -144},
    {"<", TCtrl::indifferent, -147}, {"/:", TCtrl::indifferent, -145}, {"-", TCtrl::sans, -149},
    {"+", TCtrl::sans, -148},        {" ", TCtrl::indifferent, -146},  {"H", TCtrl::avec, -150},
    {"L", TCtrl::avec, -151},        {"Z", TCtrl::avec, -152},         {"+", TCtrl::avec, -153},
    {"-", TCtrl::avec, -154},
}};

// Expands the key text of a row to the set of characters it stands for: "A" gives A and a, "/:"
// gives the two signs. Only the small form is added, so letters must be written as capitals in the
// table.
QSet<QChar> touches(const char *aTouches)
{
    QSet<QChar> ensemble;
    for (const char *c = aTouches; *c != '\0'; ++c) {
        const QChar touche = QLatin1Char(*c);
        // A set drops duplicates and has no order, so the comparison in actionToucheRaccourci does
        // not depend on how the characters are listed.
        ensemble.insert(touche);
        if (touche.isLetter())
            ensemble.insert(touche.toLower());
    }
    return ensemble;
}

} // namespace

// ---------------------------------------------------------------------------------
// Opening a screen

void TActionsCollector::actionOuvrirEcran01FenetrePrincipale()
{
    // Screen codes follow the number in the method name: number plus 71 up to screen 10, and plus
    // 73 from screen 13 on. Screens 11 and 12 have separate codes for creating and modifying,
    // which makes up the shift of two. Screen 1 gives -72, screen 13 gives -86.
    collectePublique(-72);
}
void TActionsCollector::actionOuvrirEcran04RestaurerFichierDonnees()
{
    collectePublique(-75);
}
void TActionsCollector::actionOuvrirEcran05ChoisirAnneeScolaire()
{
    collectePublique(-76);
}
void TActionsCollector::actionOuvrirEcran06PlagesHorairesQuotidiennes()
{
    collectePublique(-77);
}
void TActionsCollector::actionOuvrirEcran07ParametresMetier()
{
    collectePublique(-78);
}
void TActionsCollector::actionOuvrirEcran08CreerCalendrierScolaire()
{
    collectePublique(-79);
}
void TActionsCollector::actionOuvrirEcran09CreerPostesVieScolaire()
{
    collectePublique(-80);
}
void TActionsCollector::actionOuvrirEcran10CreerEquipe()
{
    collectePublique(-81);
}
void TActionsCollector::actionOuvrirEcran11CreerPoste()
{
    collectePublique(-82);
}

// Opening the same screen to modify has its own code, next to the one for creating, and adds which
// post was opened.
void TActionsCollector::actionOuvrirEcran11ModifierPoste(const TPosteVieScolaire &aPoste)
{
    collectePublique(-83, renvoieDescriptionPoste(&aPoste));
}

void TActionsCollector::actionOuvrirEcran12CreerSurveillant()
{
    collectePublique(-84);
}

// The empty second argument stands where actionModifierAED passes the former name; here no name
// has changed.
void TActionsCollector::actionOuvrirEcran12ModifierSurveillant(const TSurveillant &aAED)
{
    collectePublique(-85, renvoieDescriptionAED(aAED, {}));
}

// Goes to collectePrivee, like screen 35; the other screens of this section go to
// collectePublique. Keep that difference when adding a screen, since it decides which kind of
// entry is made.
void TActionsCollector::actionPriveeOuvrirEcran13HistoriqueActions()
{
    collectePrivee(-86);
}

void TActionsCollector::actionOuvrirEcran15DetailActiviteSurveillant(const TSurveillant &aAED)
{
    collectePublique(-88, renvoieDescriptionAED(aAED, {}));
}

void TActionsCollector::actionOuvrirEcran16ExportationPlanningHebdomadaire()
{
    collectePublique(-89);
}
void TActionsCollector::actionOuvrirEcran17CreerPlusieursAED()
{
    collectePublique(-90);
}
void TActionsCollector::actionOuvrirEcran18VoirOrganisationHebdomadaireActuelle()
{
    collectePublique(-91);
}
void TActionsCollector::actionOuvrirEcran19AjouterPlanningHebdomadaire()
{
    collectePublique(-92);
}

// Takes the title alone, whereas the detached planning of screen 22 is recorded with its full
// description.
void TActionsCollector::actionOuvrirEcran20ModifierPlanningHebdomadaire(const QString &aIntitulePlanning)
{
    collectePublique(-93, aIntitulePlanning);
}

void TActionsCollector::actionOuvrirEcran21RecupererFichierDonnees()
{
    collectePublique(-94);
}

void TActionsCollector::actionOuvrirEcran22PlanningHebdomadaireDetache(const TPlanningHebdomadaire &aPlanning)
{
    collectePublique(-95, descriptionPlanning(aPlanning));
}

void TActionsCollector::actionOuvrirEcran23AjouterBarrettesPlanningHebdomadaire()
{
    collectePublique(-96);
}
void TActionsCollector::actionOuvrirEcran24ConfigurationApplication()
{
    collectePublique(-97);
}

// One screen serves two purposes under one code; the remark alone tells whether it was opened for
// an opening or for an event.
void TActionsCollector::actionOuvrirEcran27AjouterModifierOuvertureEvenementExceptionnel(bool aOuverture)
{
    collectePublique(-100, aOuverture ? QStringLiteral("Ouverture exceptionnelle")
                                      : QStringLiteral("Événement exceptionnel"));
}

void TActionsCollector::actionOuvrirEcran30ConseilsDemarrage()
{
    collectePublique(-103);
}
void TActionsCollector::actionOuvrirEcran31RaccourcisClavier(const QString &aEcran)
{
    collectePublique(-104, aEcran);
}
void TActionsCollector::actionPriveeOuvrirEcran35InformationsDeveloppement()
{
    collectePrivee(-108);
}
void TActionsCollector::actionOuvrirEcran36AProposDe()
{
    collectePublique(-109);
}
void TActionsCollector::actionOuvrirEcran38SimulateurHoraireHebdomadaireTheorique()
{
    collectePublique(-111);
}
void TActionsCollector::actionOuvrirEcran39VoirCalendrierAnnuel()
{
    collectePublique(-112);
}
void TActionsCollector::actionOuvrirEcran40CalculateurReserveHoraire()
{
    collectePublique(-113);
}
void TActionsCollector::actionOuvrirEcran43InformationsTechniques()
{
    collectePublique(-116);
}
void TActionsCollector::actionOuvrirEcran45CreerFichesDePoste()
{
    collectePublique(-118);
}
void TActionsCollector::actionOuvrirEcran46CreerBilanInternat()
{
    collectePublique(-119);
}
void TActionsCollector::actionOuvrirEcran47CreerRapportActivite()
{
    collectePublique(-120);
}

// ---------------------------------------------------------------------------------
// Program, files and web pages

void TActionsCollector::actionDemarrageProgramme()
{
    // Start and quit call collectActionPublique directly in order to pass true as third argument;
    // they are the only two methods of this unit that do so.
    collectActionPublique(-1, programmeEtVersion(), true);
}

void TActionsCollector::actionQuitterProgramme()
{
    collectActionPublique(-2, programmeEtVersion(), true);
}

// Records the version as three numbers joined by dots, with a mark for the portable edition: 2, 5
// and 1 give "2.5.1", or "2.5.1 portable".
void TActionsCollector::actionMettreAJourVersNouvelleVersion(int aVersionMajeure, int aVersionMineure,
                                                             int aVersionPatch, bool aVersionPortable)
{
    // Chained arg() calls are harmless here because the inserted values are integers and cannot
    // bring in a new "%" place.
    QString version = QStringLiteral("%1.%2.%3").arg(aVersionMajeure).arg(aVersionMineure).arg(aVersionPatch);
    if (aVersionPortable)
        version += QStringLiteral(" portable");
    collectePublique(-3, version);
}

void TActionsCollector::actionCreationFichierDeDonnees()
{
    collectePublique(-9);
}
// The file methods from here to the recovery of a file record the name or path exactly as
// received, without quotes, unlike the export methods, which write Fichier "name".
void TActionsCollector::actionChargementDonnees(const QString &aNomFichier)
{
    collectePublique(-10, aNomFichier);
}
void TActionsCollector::actionSauvegardeDonnees(const QString &aNomFichier)
{
    collectePublique(-11, aNomFichier);
}
// Carries no file name, so an automatic save is told from a requested one by its code alone.
void TActionsCollector::actionSauvegardeAutomatique()
{
    collectePublique(-12);
}
void TActionsCollector::actionRestaurerFichierDonnees(const QString &aNomFichier)
{
    collectePublique(-13, aNomFichier);
}
void TActionsCollector::actionCopierFichierDonnees(const QString &aDestination)
{
    collectePublique(-14, aDestination);
}
void TActionsCollector::actionRecupererFichierDonnees(const QString &aSource)
{
    collectePublique(-15, aSource);
}
// Pages opened on the web each have a code, and the address is kept as the remark; a changed
// address therefore leaves earlier entries readable.
void TActionsCollector::actionVoirVideoPresentation(const QString &aURL)
{
    collectePublique(-20, aURL);
}
void TActionsCollector::actionVoirAideEnLigne(const QString &aURL)
{
    collectePublique(-21, aURL);
}
void TActionsCollector::actionVoirPageAideVersionBeta(const QString &aURL)
{
    collectePublique(-22, aURL);
}
void TActionsCollector::actionVoirPageAideVersionPortable(const QString &aURL)
{
    collectePublique(-23, aURL);
}
void TActionsCollector::actionVoirTutorielsVideos(const QString &aURL)
{
    collectePublique(-24, aURL);
}
void TActionsCollector::actionVoirConditionsGeneralesUtilisation(const QString &aURL)
{
    collectePublique(-25, aURL);
}

// The one entry of this unit that goes to collectActionProtegee, with false as third argument.
void TActionsCollector::actionProtegeeRequeteNouvelleVersionDisponible(const QString &aURL)
{
    collectActionProtegee(-16, aURL, false);
}

// ---------------------------------------------------------------------------------
// Wizards, years, users, groups, posts, AED, plannings and board

void TActionsCollector::actionEtape1AssistantValidee()
{
    // The six steps of the start-up wizard run from -44 to -49 and those of the new school year
    // from -215 to -220, so the code gives both the wizard and the step.
    collectePublique(-44);
}
void TActionsCollector::actionEtape2AssistantValidee()
{
    collectePublique(-45);
}
void TActionsCollector::actionEtape3AssistantValidee()
{
    collectePublique(-46);
}
void TActionsCollector::actionEtape4AssistantValidee()
{
    collectePublique(-47);
}
void TActionsCollector::actionEtape5AssistantValidee()
{
    collectePublique(-48);
}
void TActionsCollector::actionEtape6AssistantValidee()
{
    collectePublique(-49);
}

// Both wizards end on the same code, although their steps have separate ones; the remark is what
// tells which of them was completed.
void TActionsCollector::actionAssistantValide(bool aAssistantDemarrage)
{
    // "Assitant" is the text the journals have always held.
    collectePublique(-50, aAssistantDemarrage ? QStringLiteral("Assistant de démarrage")
                                              : QStringLiteral("Assitant \"Nouvelle année scolaire\""));
}

void TActionsCollector::actionMasquerMessageInformationsApresAssistant()
{
    collectePublique(-51);
}
void TActionsCollector::actionAssistantDemarrageReinitialise()
{
    collectePublique(-52);
}
void TActionsCollector::actionEtape1NouvelleAnneeScolaireValidee()
{
    collectePublique(-215);
}
void TActionsCollector::actionEtape2NouvelleAnneeScolaireValidee()
{
    collectePublique(-216);
}
void TActionsCollector::actionEtape3NouvelleAnneeScolaireValidee()
{
    collectePublique(-217);
}
void TActionsCollector::actionEtape4NouvelleAnneeScolaireValidee()
{
    collectePublique(-218);
}
void TActionsCollector::actionEtape5NouvelleAnneeScolaireValidee()
{
    collectePublique(-219);
}
void TActionsCollector::actionEtape6NouvelleAnneeScolaireValidee()
{
    collectePublique(-220);
}
// Abandoning has a code for the new school year wizard, directly after its six steps.
void TActionsCollector::actionAssistantNouvelleAnneeScolaireAbandonne()
{
    collectePublique(-221);
}

// Adding, deleting and activating a school year share one wording; the code, from -178 to -180,
// says which of them happened.
void TActionsCollector::actionAjouterAnneeScolaire(const QString &aAnneeScolaire)
{
    collectePublique(-178, QStringLiteral("Année scolaire %1").arg(aAnneeScolaire));
}

void TActionsCollector::actionSupprimerAnneeScolaire(const QString &aAnneeScolaire)
{
    collectePublique(-179, QStringLiteral("Année scolaire %1").arg(aAnneeScolaire));
}

void TActionsCollector::actionActiverAnneeScolaire(const QString &aAnneeScolaire)
{
    collectePublique(-180, QStringLiteral("Année scolaire %1").arg(aAnneeScolaire));
}

// Uses a TActionDisponible value instead of a number, through the overload of
// collectActionPublique that accepts one.
void TActionsCollector::activerUtilisateur(const TUtilisateur &aUtilisateur)
{
    collectActionPublique(TActionDisponible::taActiverUtilisateur, renvoieDescriptionUtilisateur(aUtilisateur));
}

void TActionsCollector::actionAjouterGroupeAED(const TGroupeAED &aGroupeAED)
{
    collectePublique(-53, renvoieDescriptionGroupeAED(aGroupeAED));
}

// Old name first, new name second: from A to B the remark is "A" devient "B", with both names in
// quotes. Both are plain texts, so their order at the call is not checked by the compiler.
void TActionsCollector::actionModifierNomGroupeAED(const QString &aAncienNom, const QString &aNouveauNom)
{
    collectePublique(-54, QStringLiteral("\"%1\" devient \"%2\"").arg(aAncienNom, aNouveauNom));
}

// Reads the new count from the group itself, so it must be called after the change, with the old
// count saved beforehand. From 3 to 5 members: Le groupe d'AED "name" passe de 3 à 5
// participant(s).
void TActionsCollector::actionModifierCompositionGroupeAED(const TGroupeAED &aGroupeAED, int aAncienNombreAED)
{
    // size() is cast to qint64, the type nombre() takes, so that all three values are texts and
    // fit in one arg() call.
    collectePublique(-55, QStringLiteral("Le groupe d'AED \"%1\" passe de %2 à %3 participant(s)")
                              .arg(aGroupeAED.nom(), nombre(aAncienNombreAED),
                                   nombre(static_cast<qint64>(aGroupeAED.listeIdentifiants().size()))));
}

// Takes the name and not the group, so it can still be called once the group no longer exists. The
// other deletions that receive a description or a message work in the same way.
void TActionsCollector::actionSupprimerGroupeAED(const QString &aNom)
{
    collectePublique(-56, QStringLiteral("\"%1\"").arg(aNom));
}

void TActionsCollector::actionSupprimerTousLesGroupesAED(int aNombreGroupesAED)
{
    QString remarque;
    // Zero gets its own sentence; from one on, zk::nombreEtNom joins the count with the singular
    // or plural form given here.
    if (aNombreGroupesAED == 0)
        remarque = QStringLiteral("aucun groupe d'AED supprimé");
    else
        remarque = zk::nombreEtNom(aNombreGroupesAED, QStringLiteral("groupe d'AED supprimé"),
                                   QStringLiteral("groupes d'AED supprimés"));
    collectePublique(-57, remarque);
}

void TActionsCollector::actionAjouterPoste(const TPosteVieScolaire &aPoste)
{
    collectePublique(-181, renvoieDescriptionPoste(&aPoste));
}

// Describes the post in its current state only; what it was before is not recorded, unlike for an
// AED or a planning, whose former name or title is passed in.
void TActionsCollector::actionModifierPoste(const TPosteVieScolaire &aPoste)
{
    collectePublique(-182, renvoieDescriptionPoste(&aPoste));
}

void TActionsCollector::actionSupprimerPoste(const QString &aDescription)
{
    collectePublique(-183, aDescription);
}

void TActionsCollector::actionAjouterPostes(int aNombrePostes)
{
    collectePublique(-184, zk::nombreEtNom(aNombrePostes, QStringLiteral("poste"), QStringLiteral("postes")));
}

void TActionsCollector::actionSupprimerListePostes()
{
    collectePublique(-185);
}
// Colouring and undoing it are separate entries, and neither says which posts were touched.
void TActionsCollector::actionColorerAutomatiquementPostes()
{
    collectePublique(-186);
}
void TActionsCollector::actionUndoColorerAutomatiquementPostes()
{
    collectePublique(-187);
}
void TActionsCollector::actionSauverPostesDansFichier(const QString &aNomFichier)
{
    collectePublique(-188, aNomFichier);
}
void TActionsCollector::actionCopierListeDansPressePapiers()
{
    collectePublique(-189);
}
void TActionsCollector::actionChargerListePostesDepuisFichier()
{
    collectePublique(-190);
}
void TActionsCollector::actionCollerListePostesDepuisListePostesHabituels()
{
    collectePublique(-191);
}
void TActionsCollector::actionCollerListePostesDepuisPressePapiers()
{
    collectePublique(-192);
}

void TActionsCollector::actionAjouterAED(const TSurveillant &aAED)
{
    collectePublique(-193, renvoieDescriptionAED(aAED, {}));
}

// Sums up a creation of several AED. aDetail maps a percentage of working time to the number of
// AED who have it.
void TActionsCollector::actionAjouterPlusieursAED(const std::map<int, int> &aDetail)
{
    // The total counts only the pairs that pass the test in the loop, so it matches the sum of the
    // pieces listed in brackets.
    qint64 total = 0;
    QStringList morceaux;
    // Largest shares first: "3 AED (2 x 100% + 1 x 50%)".
    for (auto it = aDetail.rbegin(); it != aDetail.rend(); ++it) {
        // A map is sorted by key, so walking it backwards gives descending percentages. {50: 1,
        // 100: 2} is read as 100 first and then 50.
        const auto &[pourcentage, nombreAED] = *it;
        // Percentages for which nobody was created are skipped; otherwise pieces such as "0 x 80%"
        // would appear in the remark.
        if (nombreAED < 1)
            continue;
        total += nombreAED;
        // The blanks on both sides are intended: they become the spaces around "+" when the pieces
        // are joined. The "%" after "%2" is followed by a blank, so it stays a plain percent sign.
        morceaux << QStringLiteral(" %1 x %2% ").arg(nombreAED).arg(pourcentage);
    }
    // Joining gives " 2 x 100% + 1 x 50% ", and trimming removes the two outer blanks. If every
    // count is below 1 the list is empty and the remark is "0 AED ()".
    const QString detail = morceaux.join(QLatin1Char('+')).trimmed();
    collectePublique(-194, QStringLiteral("%1 AED (%2)").arg(nombre(total), detail));
}

void TActionsCollector::actionDupliquerAED(const TSurveillant &aAED)
{
    collectePublique(-195, renvoieDescriptionAED(aAED, {}));
}

void TActionsCollector::actionSupprimerAED(const QString &aDescription)
{
    collectePublique(-196, aDescription);
}

void TActionsCollector::actionDesactiverAED(const TSurveillant &aAED)
{
    collectePublique(-197, renvoieDescriptionAED(aAED, {}));
}

void TActionsCollector::actionReactiverAED(const TSurveillant &aAED)
{
    collectePublique(-198, renvoieDescriptionAED(aAED, {}));
}

// Passes the former name along with the AED in its new state, so the caller must save the old name
// before applying the change.
void TActionsCollector::actionModifierAED(const TSurveillant &aAED, const QString &aAncienNomPrenom)
{
    collectePublique(-199, renvoieDescriptionAED(aAED, aAncienNomPrenom));
}

void TActionsCollector::actionModifierCouleurPersonnaliseeAED(const TSurveillant &aAED)
{
    collectePublique(-200, renvoieDescriptionAED(aAED, {}));
}

void TActionsCollector::actionSupprimerListeAED()
{
    collectePublique(-201);
}
void TActionsCollector::actionColorerAutomatiquementAED()
{
    collectePublique(-202);
}
void TActionsCollector::actionUndoColorerAutomatiquementAED()
{
    collectePublique(-203);
}
void TActionsCollector::actionSauverAEDDansFichier(const QString &aNomFichier)
{
    collectePublique(-204, aNomFichier);
}

// The three overloads share code -58, because a planning is added in each case. This one has no
// origin to name; the two others append the source planning or the source week.
void TActionsCollector::actionAjouterPlanningHebdomadaire(const TPlanningHebdomadaire &aPlanning)
{
    collectePublique(-58, descriptionPlanning(aPlanning));
}

void TActionsCollector::actionAjouterPlanningHebdomadaire(const TPlanningHebdomadaire &aPlanning,
                                                          const TPlanningHebdomadaire &aPlanningSource)
{
    // The new planning is described first, its source second; both arguments have the same type,
    // and swapping them would reverse the origin in the journal.
    collectePublique(-58, QStringLiteral("%1 - Créé à partir du planning %2")
                              .arg(descriptionPlanning(aPlanning), descriptionPlanning(aPlanningSource)));
}

void TActionsCollector::actionAjouterPlanningHebdomadaire(const TPlanningHebdomadaire &aPlanning,
                                                          zk::TDateTime aDateInitiale)
{
    // Uses the date as passed, without going back to Monday, so the caller decides which day
    // stands for the week.
    collectePublique(-58, QStringLiteral("%1 - Créé à partir d'une semaine du semainier (%2)")
                              .arg(descriptionPlanning(aPlanning), date(aDateInitiale)));
}

void TActionsCollector::actionSupprimerPlanningHebdomadaire(const QString &aDescription)
{
    collectePublique(-59, aDescription);
}

// The planning already carries its new title when this is called; the former one survives only
// through aAncienIntitule.
void TActionsCollector::actionModifierNomPlanningHebdomadaire(const TPlanningHebdomadaire &aPlanning,
                                                              const QString &aAncienIntitule)
{
    collectePublique(
        -60, QStringLiteral("%1 - Ancien intitulé \"%2\"").arg(descriptionPlanning(aPlanning), aAncienIntitule));
}

void TActionsCollector::actionModifierCommentairePlanningHebdomadaire(const TPlanningHebdomadaire &aPlanning,
                                                                      const QString &aAncienCommentaire)
{
    // Calls the description with true, where descriptionPlanning passes false; this is the one
    // remark here that asks for the other form, and it is the one about a comment.
    collectePublique(-61, QStringLiteral("%1 - Ancien commentaire \"%2\"")
                              .arg(renvoieDescriptionPlanningHebdomadaire(aPlanning, true), aAncienCommentaire));
}

// Reads the lock state from the planning, so it must be called after the toggle; called before, it
// would record the state being left.
void TActionsCollector::actionVerrouillerDeverrouillerPlanningHebdomadaire(const TPlanningHebdomadaire &aPlanning)
{
    collectePublique(-62, QStringLiteral("%1 - %2").arg(descriptionPlanning(aPlanning),
                                                        aPlanning.verrouille() ? QStringLiteral("Verrouillé")
                                                                               : QStringLiteral("Déverrouillé")));
}

void TActionsCollector::actionChoisirPlanningHebdomadaire(const TPlanningHebdomadaire &aPlanning)
{
    collectePublique(-63, descriptionPlanning(aPlanning));
}

// Loading is -176 and saving is -175, the reverse of the order of the methods here; mind this when
// comparing codes.
void TActionsCollector::actionChargerOrganisationHebdomadaireDepuisFichier(const QString &aNomFichier)
{
    collectePublique(-176, aNomFichier);
}

void TActionsCollector::actionSauverOrganisationHebdomadaireDansFichier(const QString &aNomFichier)
{
    collectePublique(-175, aNomFichier);
}

void TActionsCollector::actionModifierOrganisationHebdomadaire()
{
    collectePublique(-177);
}

// Events use -169 to -171 and openings -172 to -174, in both cases for add, modify and delete.
// Both kinds are TBarretteExceptionnelle objects, so the compiler would not notice a call to the
// wrong one.
void TActionsCollector::actionAjouterEvenementExceptionnel(const TBarretteExceptionnelle &aEvenementExceptionnel)
{
    collectePublique(-169, aEvenementExceptionnel.descriptionComplete(true));
}

void TActionsCollector::actionModifierEvenementExceptionnel(const TBarretteExceptionnelle &aEvenementExceptionnel)
{
    collectePublique(-170, aEvenementExceptionnel.descriptionComplete(true));
}

// Receives a finished message, as the deleted object may no longer be there to be described.
void TActionsCollector::actionSupprimerEvenementExceptionnel(const QString &aMessage)
{
    collectePublique(-171, aMessage);
}

void TActionsCollector::actionAjouterOuvertureExceptionnelle(const TBarretteExceptionnelle &aOuvertureExceptionnelle)
{
    collectePublique(-172, aOuvertureExceptionnelle.descriptionComplete(true));
}

void TActionsCollector::actionModifierOuvertureExceptionnelle(const TBarretteExceptionnelle &aOuvertureExceptionnelle)
{
    collectePublique(-173, aOuvertureExceptionnelle.descriptionComplete(true));
}

void TActionsCollector::actionSupprimerOuvertureExceptionnelle(const QString &aMessage)
{
    collectePublique(-174, aMessage);
}

// Keeps the planning from which the semainier is made, and the period covered; the dates are
// written as passed, first to last.
void TActionsCollector::actionCreerSemainier(const TPlanningHebdomadaire &aPlanning, zk::TDateTime aDateDebut,
                                             zk::TDateTime aDateFin)
{
    collectePublique(
        -205, QStringLiteral("%1 du %2 au %3").arg(descriptionPlanning(aPlanning), date(aDateDebut), date(aDateFin)));
}

void TActionsCollector::actionSupprimerSemainier()
{
    collectePublique(-206);
}

// Next, previous and current week are brought back to Monday by lundi(), which is what makes the
// words "qui commence le" true for any date of the week.
void TActionsCollector::actionAfficherSemaineSuivante(zk::TDateTime aDate)
{
    collectePublique(-207, QStringLiteral("Semaine qui commence le %1").arg(lundi(aDate)));
}

void TActionsCollector::actionAfficherSemainePrecedente(zk::TDateTime aDate)
{
    collectePublique(-208, QStringLiteral("Semaine qui commence le %1").arg(lundi(aDate)));
}

void TActionsCollector::actionAfficherSemaineCourante(zk::TDateTime aDate)
{
    collectePublique(-209, QStringLiteral("Semaine qui commence le %1").arg(lundi(aDate)));
}

// First and last week use the date as passed, without lundi(), and say "Semaine du": a period may
// begin or end on another day than Monday.
void TActionsCollector::actionAfficherPremiereSemaine(zk::TDateTime aDate)
{
    collectePublique(-210, QStringLiteral("Semaine du %1").arg(date(aDate)));
}

void TActionsCollector::actionAfficherDerniereSemaine(zk::TDateTime aDate)
{
    collectePublique(-211, QStringLiteral("Semaine du %1").arg(date(aDate)));
}

// Wording of the first and last week, but with the Monday, since a chosen date can be any day of
// the week.
void TActionsCollector::actionChoisirSemaineAffichee(zk::TDateTime aDate)
{
    collectePublique(-212, QStringLiteral("Semaine du %1").arg(lundi(aDate)));
}

void TActionsCollector::changementModeDeFonctionnement(TModesFonctionnement aModeFonctionnement)
{
    collectActionPublique(TActionDisponible::taChangementModeFonctionnement, modeFonctionnement(aModeFonctionnement));
}

// ---------------------------------------------------------------------------------
// Exports and their headers and footers

void TActionsCollector::actionExporterFichePostes(const QString &aNomFichier, int aNombreFiches)
{
    collectePublique(-66, remarqueExportation(aNomFichier, aNombreFiches, QStringLiteral("Aucune fiche"),
                                              QStringLiteral("Une seule fiche"), QStringLiteral("%1 fiches")));
}

void TActionsCollector::actionExporterRapportActivite(const QString &aNomFichier, int aNombreRapports)
{
    collectePublique(-213, remarqueExportation(aNomFichier, aNombreRapports, QStringLiteral("Aucun rapport d'activité"),
                                               QStringLiteral("Un seul rapport d'activité"),
                                               QStringLiteral("%1 rapports d'activité")));
}

// One document per file, so there is no count to add; the planning export below follows the same
// wording.
void TActionsCollector::actionExporterBilanInternat(const QString &aNomFichier)
{
    collectePublique(-68, QStringLiteral("Fichier \"%1\"").arg(aNomFichier));
}

void TActionsCollector::actionExporterPlanningHebdomadaire(const QString &aNomFichier)
{
    collectePublique(-70, QStringLiteral("Fichier \"%1\"").arg(aNomFichier));
}

// Each of the four documents has two overloads under the same code: this one for a predefined
// entry, whose label is looked up, and one for free text. The type of the last argument chooses
// between them, and only the word "personnalisé" shows the difference in the journal.
void TActionsCollector::actionModifierHeaderFooterFichePostes(bool aHeader, TPositionHeaderFooter aPosition,
                                                              THeaderFooterFichePoste aHeaderFooter)
{
    collectePublique(-67, remarqueHeaderFooter(aHeader, false, aPosition,
                                               THeaderFooterFichePosteAssistant::renvoieLibelle(aHeaderFooter)));
}

void TActionsCollector::actionModifierHeaderFooterBilanInternat(bool aHeader, TPositionHeaderFooter aPosition,
                                                                THeaderFooterBilanInternat aHeaderFooter)
{
    collectePublique(-69, remarqueHeaderFooter(aHeader, false, aPosition,
                                               THeaderFooterBilanInternatAssistant::renvoieLibelle(aHeaderFooter)));
}

void TActionsCollector::actionModifierHeaderFooterExportationPlanning(
    bool aHeader, TPositionHeaderFooter aPosition, TTypeHeaderFooterExportationPlanning aHeaderFooter)
{
    collectePublique(
        -71, remarqueHeaderFooter(aHeader, false, aPosition,
                                  TTypeHeaderFooterExportationPlanningAssistant::renvoieLibelle(aHeaderFooter)));
}

void TActionsCollector::actionModifierHeaderFooterRapportActivite(bool aHeader, TPositionHeaderFooter aPosition,
                                                                  THeaderFooterRapportActivite aHeaderFooter)
{
    collectePublique(-214, remarqueHeaderFooter(aHeader, false, aPosition,
                                                THeaderFooterRapportActiviteAssistant::renvoieLibelle(aHeaderFooter)));
}

void TActionsCollector::actionModifierHeaderFooterFichePostes(bool aHeader, TPositionHeaderFooter aPosition,
                                                              const QString &aValeur)
{
    // true adds "personnalisé", and the text is recorded in place of a label; the three overloads
    // that follow do the same for their own document.
    collectePublique(-67, remarqueHeaderFooter(aHeader, true, aPosition, aValeur));
}

void TActionsCollector::actionModifierHeaderFooterBilanInternat(bool aHeader, TPositionHeaderFooter aPosition,
                                                                const QString &aValeur)
{
    collectePublique(-69, remarqueHeaderFooter(aHeader, true, aPosition, aValeur));
}

void TActionsCollector::actionModifierHeaderFooterExportationPlanning(bool aHeader, TPositionHeaderFooter aPosition,
                                                                      const QString &aValeur)
{
    collectePublique(-71, remarqueHeaderFooter(aHeader, true, aPosition, aValeur));
}

void TActionsCollector::actionModifierHeaderFooterRapportActivite(bool aHeader, TPositionHeaderFooter aPosition,
                                                                  const QString &aValeur)
{
    collectePublique(-214, remarqueHeaderFooter(aHeader, true, aPosition, aValeur));
}

// ---------------------------------------------------------------------------------
// Settings and display

void TActionsCollector::actionPriveeModificationParametres(TSetParametresApplication aSetParametresApplication)
{
    QString remarque;
    // Runs from the highest enumerator down to 0, so the last declared category comes first in the
    // remark; reordering the enumeration would reorder the text. It relies on the enumerators
    // being numbered from 0 without gaps.
    for (int i = TEnumInfo<TCategoriesParametresApplication>::nombre - 1; i >= 0; --i) {
        const auto categorie = static_cast<TCategoriesParametresApplication>(i);
        if (aSetParametresApplication.contient(categorie))
            remarque +=
                QStringLiteral("[%1] ").arg(TParametresApplicationAssistant::renvoieDescriptionCategorie(categorie));
    }
    // Each piece ends in a blank that separates it from the next, so the last blank is trimmed. An
    // empty set still gives an entry, with an empty remark.
    collectePrivee(-8, remarque.trimmed());
}

void TActionsCollector::actionPriveeChangementOnglet(int aAncienIndex, int aNouveauIndex)
{
    // Descriptions are looked up with the index counted from 0, while the numbers shown count from
    // 1: moving from index 0 to index 2 shows (1) and (3). The LL suffix makes the addition 64
    // bits wide, the type nombre() takes.
    collectePriveeSansModification(
        -26, QStringLiteral("\"%1\" (%2) vers \"%3\" (%4)")
                 .arg(TOngletsAssistant::renvoieDescription(aAncienIndex), nombre(aAncienIndex + 1LL),
                      TOngletsAssistant::renvoieDescription(aNouveauIndex), nombre(aNouveauIndex + 1LL)));
}

void TActionsCollector::actionToucheMasquerOnglets()
{
    // The code also stands for the O key in RACCOURCIS, but this call goes through
    // collectePriveeSansModification, as the change of tab does, and not through collectePrivee.
    collectePriveeSansModification(-135, QString());
}

void TActionsCollector::actionMinimiserPanneauResumeServices()
{
    collectePrivee(-37);
}
void TActionsCollector::actionMaximiserPanneauResumeServices()
{
    collectePrivee(-38);
}

// The width is the one passed for after the resize; the former width is not recorded.
void TActionsCollector::actionRetaillerPanneauResumeServices(bool aPlanning, int aLargeur)
{
    collectePrivee(-39, QStringLiteral("%1 - %2 pixels").arg(vue(aPlanning), nombre(aLargeur)));
}

void TActionsCollector::actionAfficherMasquerPanneauResumeServices(bool aVisible)
{
    collectePrivee(-40, aVisible ? QStringLiteral("Affiché") : QStringLiteral("Masqué"));
}

// Column remarks begin with the planner, since both planners have columns and a title alone would
// not tell which table was changed.
void TActionsCollector::actionChangementArrondiColonne(bool aModePlanningHebdomadaire, const QString &aIntituleColonne,
                                                       TTypeArrondiPourcentage aNouvelArrondi)
{
    collectePrivee(-41, QStringLiteral("%1 - %2 - %3")
                            .arg(vue(aModePlanningHebdomadaire), aIntituleColonne,
                                 TTypeArrondiPourcentageAssistant::renvoieChaine(aNouvelArrondi)));
}

// The index is recorded as passed, without the shift by one that actionPriveeChangementOnglet
// applies to tabs.
void TActionsCollector::actionChangementOrdreColonne(bool aModePlanningHebdomadaire, const QString &aIntituleColonne,
                                                     int aNouvelIndiceColonne)
{
    collectePrivee(-42, QStringLiteral("%1 - %2 - Nouvel indice colonne\u00A0: %3")
                            .arg(vue(aModePlanningHebdomadaire), aIntituleColonne, nombre(aNouvelIndiceColonne)));
}

void TActionsCollector::actionChangementVisibiliteColonnes(bool aModePlanningHebdomadaire,
                                                           const QString &aIntituleColonne, zk::TVisibilite aVisibilite)
{
    // Any visibility other than visible is worded as "Masquée".
    collectePrivee(-43, QStringLiteral("%1 - Colonne \"%2\" - %3")
                            .arg(vue(aModePlanningHebdomadaire), aIntituleColonne,
                                 aVisibilite == zk::TVisibilite::visible ? QStringLiteral("Affichée")
                                                                         : QStringLiteral("Masquée")));
}

// Detaching and closing a detached planning form a pair, -64 and -65, with the same description,
// so the two entries can be matched.
void TActionsCollector::actionDetacherPlanningHebdomadaire(const TPlanningHebdomadaire &aPlanning)
{
    collectePrivee(-64, descriptionPlanning(aPlanning));
}

void TActionsCollector::actionFermeturePlanningHebdomadaireDetache(const TPlanningHebdomadaire &aPlanning)
{
    collectePrivee(-65, descriptionPlanning(aPlanning));
}

void TActionsCollector::changementGranularite(TGranularites aNouvelleGranularite)
{
    // The level is turned into minutes first, so the journal stays readable without knowing the
    // enumeration; zk::nombreEtNom then picks "minute" or "minutes".
    const int minutes = TGranulariteAssistant::renvoieMinutes(aNouvelleGranularite);
    collectActionPrivee(TActionDisponible::taChangementGranularite,
                        zk::nombreEtNom(minutes, QStringLiteral("minute"), QStringLiteral("minutes")));
}

void TActionsCollector::miseAJourListeAEDAffiches()
{
    collectActionPrivee(TActionDisponible::taMiseAJourListeAEDAffiches, {});
}

void TActionsCollector::miseAJourListePostesAffiches()
{
    collectActionPrivee(TActionDisponible::taMiseAJourListePostesAffiches, {});
}

// The caller provides the name of the mode; the two mode recorders add nothing to it.
void TActionsCollector::modeColorationBarrettes(const QString &aDescription)
{
    collectActionPrivee(TActionDisponible::taModeColorationBarrettes, aDescription);
}

void TActionsCollector::modeAffichageInformationBarrettes(const QString &aDescription)
{
    collectActionPrivee(TActionDisponible::taModeAffichageInformationBarrettes, aDescription);
}

// Zoom actions run from -159 to -168 and carry no remark: the journal tells which command was
// used, not the resulting size.
void TActionsCollector::actionZoomParDefaut()
{
    collectePrivee(-159);
}
void TActionsCollector::actionZoomPlus()
{
    collectePrivee(-160);
}
void TActionsCollector::actionZoomMoins()
{
    collectePrivee(-161);
}
void TActionsCollector::actionZoomOccuperTouteLaLargeur()
{
    collectePrivee(-162);
}
void TActionsCollector::actionZoomOccuperTouteLaHauteur()
{
    collectePrivee(-163);
}
void TActionsCollector::actionZoomAgrandirLargeurColonnes()
{
    collectePrivee(-164);
}
void TActionsCollector::actionZoomDiminuerLargeurColonnes()
{
    collectePrivee(-165);
}
void TActionsCollector::actionZoomAgrandirHauteurLignes()
{
    collectePrivee(-166);
}
void TActionsCollector::actionZoomDiminuerHauteurLignes()
{
    collectePrivee(-167);
}
// One code covers both locking and unlocking, so the entry does not say which state was reached,
// unlike that of a planning.
void TActionsCollector::actionZoomVerrouillerDeverrouiller()
{
    collectePrivee(-168);
}
// The Shift and arrow combinations have methods of their own, -155 to -158, right after the last
// code of RACCOURCIS; they do not go through that table.
void TActionsCollector::actionToucheShiftFlecheGauche()
{
    collectePrivee(-155);
}
void TActionsCollector::actionToucheShiftFlecheDroite()
{
    collectePrivee(-156);
}
void TActionsCollector::actionToucheShiftFlecheHaut()
{
    collectePrivee(-157);
}
void TActionsCollector::actionToucheShiftFlecheBas()
{
    collectePrivee(-158);
}

// Finds the row of RACCOURCIS whose characters equal aRaccourci and records its code. For H, false
// gives -128 and true gives -150; for A, both give -121. A key without a row, such as U or W,
// records nothing.
void TActionsCollector::actionToucheRaccourci(const QSet<QChar> &aRaccourci, bool aCtrl)
{
    // The state of Ctrl is tested first, which also avoids building a set for a row that cannot
    // match.
    const auto correspond = [&aRaccourci, aCtrl](const TRaccourci &r) {
        if ((r.ctrl == TCtrl::sans && aCtrl) || (r.ctrl == TCtrl::avec && !aCtrl))
            return false;
        // The sets must be equal, not merely overlap: a caller has to pass both A and a for that
        // key, as A alone finds no row.
        return touches(r.touches) == aRaccourci;
    };
    for (const TRaccourci &r : RACCOURCIS)
        if (correspond(r)) {
            // Stops at the first match so that one key press gives one entry. Rows for the same
            // key exclude each other through Ctrl; a new row must keep to this, or the earlier one
            // would hide it.
            collectePrivee(r.code);
            return;
        }
}

} // namespace thrx
