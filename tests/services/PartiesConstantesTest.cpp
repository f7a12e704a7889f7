// Const data hand out const parts: code that only reads (painting, exports, audits) and
// holds a const program, year or list cannot change them by accident, while code holding
// them non-const still edits. Checked by the compiler, accessor by accessor.
#include "src/classes/DonneesProgramme.h"

#include "src/classes/parametres/ParametresApplication.h"
#include "src/classes/readWrite/AnneeScolaire.h"
#include "src/classes/readWrite/AssistantDemarrage.h"
#include "src/classes/readWrite/listes/ListeAnneesScolaires.h"
#include "src/classes/readWrite/listes/ListePostsIt.h"
#include "src/classes/readWrite/listes/ListeUtilisateurs.h"

#include <QDate>
#include <QString>

#include <type_traits>
#include <utility>

namespace {

using namespace thrx;

// Tells whether the thing an accessor leads to is const, for both references and pointers. The
// reference goes first because remove_pointer leaves a reference to a pointer untouched. For
// example, const T *const & becomes const T *const, then const T, giving true, while T *const &
// ends as T and gives false: a const pointer to an editable object does not count. A class
// returned by value, smart pointers included, is judged on its own const alone.
template <typename R>
constexpr bool estConstant = std::is_const_v<std::remove_pointer_t<std::remove_reference_t<R>>>;

// The part answered is const when asked of a const object, editable otherwise.
#define PARTIE(Type, appel)                                                                                            \
    static_assert(estConstant<decltype(std::declval<const Type &>().appel)>, #Type "::" #appel " (const)");            \
    static_assert(!estConstant<decltype(std::declval<Type &>().appel)>, #Type "::" #appel)

// A short name keeps the calls below readable, and also the failure messages, since PARTIE turns
// the call text into part of its message.
constexpr auto LUNDI = zk::TJours::tjourLundi;

// Each PARTIE line makes two checks, so an accessor that answers const to everyone fails as surely
// as one that leaks an editable part. The calls sit inside decltype and never run: no object is
// built, and arguments such as 0 or QString() only serve to select the overload. An accessor with
// no const overload stops the build at the decltype itself, before the assertion message can
// appear.
PARTIE(TDonneesProgramme, blocInformations());
PARTIE(TDonneesProgramme, listeUtilisateurs());
PARTIE(TDonneesProgramme, parametresApplication());
PARTIE(TDonneesProgramme, listePostsIt());
PARTIE(TDonneesProgramme, informationsReserve());
PARTIE(TDonneesProgramme, actionsCollector());
PARTIE(TDonneesProgramme, identiteEtablissement());
PARTIE(TDonneesProgramme, assistantDemarrage());
PARTIE(TDonneesProgramme, assistantNouvelleAnneeScolaire());
PARTIE(TDonneesProgramme, listeAnneesScolaires());
PARTIE(TDonneesProgramme, theme());
PARTIE(TDonneesProgramme, anneeScolaire());
PARTIE(TParametresApplication, semainier());
PARTIE(TParametresApplication, couleursApplication());
PARTIE(TListeUtilisateurs, renvoieUtilisateurActif());
PARTIE(TListePostsIt, listeCategories());
PARTIE(TListeCategoriesPostIt, renvoieCategorie(QString()));
PARTIE(TAssistantDemarrage, identiteEtablissement());
PARTIE(TAssistantDemarrage, equipe());
PARTIE(zk::TListeParametresCouleurs, couleur(QString()));
PARTIE(zk::TListeParametresCouleurs, element(0));

PARTIE(TListeAnneesScolaires, renvoieAnneeScolaire(0));
PARTIE(TListeAnneesScolaires, renvoieAnneeScolaireCourante());
// The generic list's own look-ups and walk.
PARTIE(TListeAnneesScolaires, renvoieObjet(0));
PARTIE(TListeAnneesScolaires, objetParId(1));
// The check goes down to an element, because the constness of a returned container does not settle
// whether the objects its pointers lead to can be edited.
PARTIE(TListeAnneesScolaires, objetParTag(0).front());
// The dereference is spelled as a member call because PARTIE pastes the expression after a dot,
// where a prefix star could not go. This needs an iterator of class type; a raw pointer would not
// compile here.
PARTIE(TListeAnneesScolaires, elements().begin().operator*());

PARTIE(TAnneeScolaire, parametresMetier());
PARTIE(TAnneeScolaire, organisationHebdomadaire());
PARTIE(TAnneeScolaire, listeDesPostes());
PARTIE(TAnneeScolaire, listeDesReunionsVieScolaire());
PARTIE(TAnneeScolaire, listeProjetsVieScolaire());
PARTIE(TAnneeScolaire, listePlanningsHebdomadaires());
PARTIE(TAnneeScolaire, equipe());
PARTIE(TAnneeScolaire, calendrierScolaire());
PARTIE(TAnneeScolaire, semainier());
// Several look-ups lead to a planning and each is checked separately, as one of them left editable
// would be enough to get round the const year. A new look-up is not covered until it has its own
// line.
PARTIE(TAnneeScolaire, renvoiePlanningHebdomadaire(0));
PARTIE(TAnneeScolaire, renvoiePlanningHebdomadaireParId(1));
PARTIE(TAnneeScolaire, renvoiePlanningHebdomadaireParIntitule(QString()));
PARTIE(TAnneeScolaire, renvoiePlanningHebdomadaireActif());

PARTIE(TOrganisationSemaine, renvoiePlageHoraire(LUNDI));
PARTIE(TListePostes, renvoiePoste(QString()));
PARTIE(TListePostes, renvoiePosteAleatoire());
PARTIE(TEquipe, renvoieAED(QString()));
PARTIE(TEquipe, renvoieSurveillantAleatoire());
// Const has to survive two steps here: if the const team handed out an editable group list, the
// second call would pick its non-const overload.
PARTIE(TEquipe, listeGroupesAED().renvoieGroupe(QString()));
PARTIE(TSurveillant, contratActuel());
PARTIE(TSurveillant, contrat(0));

PARTIE(TCalendrierScolaire, rentreeVieScolaire());
PARTIE(TCalendrierScolaire, dernierJourAnneeScolaire());
PARTIE(TCalendrierScolaire, renvoiePeriode(0));
PARTIE(TCalendrierScolaire, renvoieJour(0));
PARTIE(TCalendrierScolaire, renvoieJourParticulierParDate(QDate()));
PARTIE(TCalendrierScolaire, renvoieJourRentree(QDate()));
PARTIE(TCalendrierScolaire, renvoieJourSortie(QDate()));
PARTIE(TCalendrierScolaire, renvoiePeriodeVacances(QDate()));
// Read-only lists of parts, whatever the calendar or planning.
static_assert(
    estConstant<decltype(std::declval<TCalendrierScolaire &>().renvoieJoursParticuliersClassesParDate().front())>);

PARTIE(TPlanningHebdomadaire, listeDesBarrettes());
PARTIE(TPlanningHebdomadaire, configuration());
PARTIE(TPlanningHebdomadaire, configurationDetachee());
// A plain static_assert replaces PARTIE because the elements are const even when the planning is
// editable, which the second half of PARTIE would reject.
static_assert(estConstant<decltype(std::declval<TPlanningHebdomadaire &>().renvoieBarrettes(LUNDI).front())>);
PARTIE(TListeBarrettesPlanningHebdomadaire, renvoieBarretteNuit(LUNDI));
// The null pointer is never dereferenced, since the call is only typed and not executed.
PARTIE(TListeBarrettes, renvoieBarretteDerriere(nullptr));
PARTIE(TListeBarrettes, renvoieBarretteDevant(nullptr));
PARTIE(TListeBarrettes, renvoieBarretteColleeDerriere(nullptr));
PARTIE(TListeBarrettes, renvoieBarretteColleeDevant(nullptr));
PARTIE(TListeBarrettes, barretteDerriere(LUNDI, 1, 0));

PARTIE(TSemainier, configuration());
PARTIE(TSemainier, listeBarrettes());
PARTIE(TSemainier, listeBarrettesExceptionnelles());
PARTIE(TListeBarrettesExceptionnelles, renvoieOuvertureExceptionnelle(QDate()));
// The comma between the two arguments does not split the macro's parameters, because it lies
// inside the call's own parentheses.
PARTIE(TListeBarrettesExceptionnelles, renvoieEvenementExceptionnel(QDate(), false));

} // namespace
