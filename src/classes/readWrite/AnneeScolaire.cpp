/*
 * Builds, saves, reloads and edits one school year. A year starts empty, from a record, or from
 * copies of what a finished wizard collected, and the public methods then work on the parts it
 * owns. Weekly plannings are the source from which initialiseSemainier generates the dated board,
 * and a board week can be turned back into a planning. The board refers to the week organisation
 * and the calendar held here, so code that replaces either must drop the old board first. Write
 * and Read must keep the same field order, and Read builds a complete new state before it touches
 * the current one.
 */
#include "src/classes/readWrite/AnneeScolaire.h"

#include "src/classes/modele/LectureValidee.h"
#include "src/classes/readWrite/AssistantDemarrage.h"
#include "src/classes/readWrite/FiltreBarrette.h"
#include "src/classes/readWrite/listes/ListeBarrettesSemainier.h"

#include "zk/src/DateTime.h"
#include "zk/src/Exception.h"
#include "zk/src/classes/ErreursFlux.h"
#include "zk/src/classes/TJoursAssistant.h"
#include "zk/src/classes/TMonitoring.h"

#include <algorithm>

namespace thrx {

namespace {

// Handed to the checked readers and to the exception thrown here, so that a failed read names this
// record.
constexpr const char *METHODE_LECTURE_ANNEE_SCOLAIRE = "TAnneeScolaire.Read";

// Start years a record can hold: the board builds dates from it and chaine adds one,
// so a value read from a file stays a four-digit year; 0 is that of an empty year.
constexpr int ANNEE_DEBUT_MINIMUM = 0;
// With 9998 chaine gives "9998/9999", the last label whose two years both have four digits.
constexpr int ANNEE_DEBUT_MAXIMUM = 9998;

// Appends the identifiers of aAjouts that aListe does not hold yet and keeps the order of both.
// The test runs against the growing list, so repeats inside aAjouts are dropped too: [3, 5] with
// [5, 7, 7] becomes [3, 5, 7].
void ajouteSansDoublon(zk::TListeIdentifiants &aListe, const zk::TListeIdentifiants &aAjouts)
{
    for (const qint64 id : aAjouts)
        if (!aListe.contains(id))
            aListe.append(id);
}

} // namespace

// Every part except the calendar and the board is allocated here, because Write and the accessors
// dereference those parts without a null test. A new mandatory part needs an allocation here, in
// the wizard constructor and in Read.
TAnneeScolaire::TAnneeScolaire()
    : zk::TReadWriteObjectWithID(1), FParametresMetier(std::make_unique<TParametresMetier>()),
      FOrganisationSemaine(std::make_unique<TOrganisationSemaine>()), FListeDesPostes(std::make_unique<TListePostes>()),
      FListeReunionsVieScolaire(std::make_unique<TListeReunionsVieScolaire>()),
      FListeProjetsVieScolaire(std::make_unique<TListeProjetsVieScolaire>()),
      FListePlanningsHebdomadaires(std::make_unique<TListePlanningsHebdomadaires>()),
      FEquipe(std::make_unique<TEquipe>())
{
}

// This constructor does not delegate to the default one, so each part is null until its line in
// the body has run; a part must be created before a later line uses it. The board stays null until
// initialiseSemainier is called.
TAnneeScolaire::TAnneeScolaire(const TAssistantDemarrage &aAssistantDemarrage, zk::TColor aCouleurAucunPoste)
    : zk::TReadWriteObjectWithID(1)
{
    ZK_TRACE_ROUTINE("TAnneeScolaire.Create");
    // Checked before anything is copied: the wizard's setters raise a step's flag only once its
    // object is stored, so six raised flags mean that the pointers dereferenced below are set.
    zk::Assert(aAssistantDemarrage.assistantDeDemarrageTermine(),
               QStringLiteral("Une année scolaire ne peut être créée que par un assistant de démarrage terminé"));
    // No step flag covers the identity, which the wizard receives from its creator, hence a test
    // of its own.
    zk::Assert(aAssistantDemarrage.identiteEtablissement() != nullptr,
               QStringLiteral("Une année scolaire ne peut être créée sans l'identité de l'établissement"));

    FAnneeDebutAnneeScolaire = aAssistantDemarrage.anneeDebutAnneeScolaire();
    ZK_TRACE(u"FAnneeDebutAnneeScolaire", FAnneeDebutAnneeScolaire);
    // The month comes from the académie, which is also where the wizard's fixeDebutAnneeScolaire
    // puts a month chosen by the user.
    FPremierMois = aAssistantDemarrage.identiteEtablissement()->academie().premierMois();
    ZK_TRACE(u"FPremierMois", FPremierMois);

    FParametresMetier = std::make_unique<TParametresMetier>(*aAssistantDemarrage.parametresMetier());
    ZK_TRACE(u"Objet FParametresMetier créé");
    FOrganisationSemaine = std::make_unique<TOrganisationSemaine>(*aAssistantDemarrage.organisationHebdomadaire());
    ZK_TRACE(u"Objet FOrganisationSemaine créé");
    // The true asks for the "<Aucun poste>" entry, which the wizard leaves out of its own copy of
    // the posts.
    FListeDesPostes = std::make_unique<TListePostes>(*aAssistantDemarrage.listeDesPostes(), true, aCouleurAucunPoste);
    ZK_TRACE(u"Objet FListeDesPostes créé");
    FListeReunionsVieScolaire = std::make_unique<TListeReunionsVieScolaire>();
    ZK_TRACE(u"Objet FListeReunionsVieScolaire créé");
    FListeProjetsVieScolaire = std::make_unique<TListeProjetsVieScolaire>();
    ZK_TRACE(u"Objet FListeProjetsVieScolaire créé");
    FListePlanningsHebdomadaires = std::make_unique<TListePlanningsHebdomadaires>();
    ZK_TRACE(u"Objet FListePlanningsHebdomadaires créé");

    ZK_TRACE(u"On ajoute un planning hebdomadaire vierge");
    const TOrganisationSemaine &organisation = *aAssistantDemarrage.organisationHebdomadaire();
    // The new planning's identifier becomes the active one at once, so a year made by the wizard
    // has an active planning from the start. The list must already exist at this point.
    fixePlanningHebdomadaireActif(FListePlanningsHebdomadaires->ajoutePlanningHebdomadaire(
        organisation.renvoieNuitsSemaine(), INTITULE_PLANNING_RENTREE, COMMENTAIRE_PLANNING_RENTREE,
        organisation.renvoieGraduationOptimale()));
    ZK_TRACE(u"FIdPlanningHebdomadaireActif", FIdPlanningHebdomadaireActif);

    FCalendrierScolaire = std::make_unique<TCalendrierScolaire>(*aAssistantDemarrage.calendrierScolaire());
    ZK_TRACE(u"Objet FCalendrierScolaire créé");
    ZK_TRACE(u"FCalendrierScolaireCharge", calendrierScolaireCharge());

    FEquipe = std::make_unique<TEquipe>(*aAssistantDemarrage.equipe());
}

// The default constructor has completed by the time Read runs, so the parts are in place and a
// Read that throws still has the destructor release them. Inside a constructor the call resolves
// to this class's Read, even for a derived object.
TAnneeScolaire::TAnneeScolaire(zk::IReadFlow &aFlux) : TAnneeScolaire()
{
    Read(aFlux);
}

// Members are destroyed in reverse order of declaration: the board, declared last, goes before the
// calendar and the week organisation it uses. Moving FSemainier up in the class would break this.
TAnneeScolaire::~TAnneeScolaire() = default;

// The record has no field names or lengths of its own here: a field added, removed or moved must
// change in the same way in Read, or every later value is read from the wrong place.
void TAnneeScolaire::Write(zk::IWriteFlow &aFlux) const
{
    ZK_TRACE_ROUTINE("TAnneeScolaire.Write");
    StartWrite(aFlux);
    aFlux.WriteInteger(FPremierMois);
    aFlux.WriteInteger(FAnneeDebutAnneeScolaire);
    FParametresMetier->Write(aFlux);
    FOrganisationSemaine->Write(aFlux);
    FListeDesPostes->Write(aFlux);
    FListeReunionsVieScolaire->Write(aFlux);
    FListeProjetsVieScolaire->Write(aFlux);
    FListePlanningsHebdomadaires->Write(aFlux);
    aFlux.WriteInteger(FIdPlanningHebdomadaireActif);
    // The flag goes out even when there is no calendar, since it is how Read knows whether one
    // follows.
    aFlux.WriteBoolean(FCalendrierScolaire != nullptr);
    if (FCalendrierScolaire)
        FCalendrierScolaire->Write(aFlux);
    FEquipe->Write(aFlux);
    // A board in this class implies a calendar: initialiseSemainier throws without one and Read
    // refuses the pair. A written year therefore meets the condition Read puts on the board.
    aFlux.WriteBoolean(FSemainier != nullptr);
    if (FSemainier)
        FSemainier->Write(aFlux);
}

// Works in two phases. The first reads and checks into local variables, which release themselves
// if something throws; the second moves them into the members. Moving a unique_ptr does not throw,
// so the second phase cannot stop halfway. A new field needs its line in both phases.
void TAnneeScolaire::Read(zk::IReadFlow &aFlux)
{
    ZK_TRACE_ROUTINE("TAnneeScolaire.Read");
    StartRead(aFlux);
    // Everything is read aside first: a record that fails halfway changes nothing.
    const int premierMois = static_cast<int>(lireEntierDansIntervalle(aFlux, 1, 12, METHODE_LECTURE_ANNEE_SCOLAIRE));
    ZK_TRACE(u"FPremierMois", premierMois);
    const int anneeDebut =
        static_cast<int>(lireEntierDansIntervalle(aFlux, ANNEE_DEBUT_MINIMUM, ANNEE_DEBUT_MAXIMUM, METHODE_LECTURE_ANNEE_SCOLAIRE));
    ZK_TRACE(u"FAnneeDebutAnneeScolaire", anneeDebut);
    auto parametres = std::make_unique<TParametresMetier>(aFlux);
    auto organisation = std::make_unique<TOrganisationSemaine>(aFlux);
    auto postes = std::make_unique<TListePostes>(aFlux);
    auto reunions = std::make_unique<TListeReunionsVieScolaire>(aFlux);
    auto projets = std::make_unique<TListeProjetsVieScolaire>(aFlux);
    auto plannings = std::make_unique<TListePlanningsHebdomadaires>(aFlux);
    // The identifier is not matched against the plannings just read. One that names none, such as
    // the -1 of an empty year, is accepted and shows later as a null active planning.
    const qint32 idPlanningActif = lireEntier32(aFlux, METHODE_LECTURE_ANNEE_SCOLAIRE);
    ZK_TRACE(u"FIdPlanningHebdomadaireActif", idPlanningActif);
    // Stays null when the flag is false, so reading a record without a calendar also removes the
    // one the year had.
    std::unique_ptr<TCalendrierScolaire> calendrier;
    const bool calendrierCharge = aFlux.ReadBoolean();
    ZK_TRACE(u"FCalendrierScolaireCharge", calendrierCharge);
    if (calendrierCharge)
        calendrier = std::make_unique<TCalendrierScolaire>(aFlux);
    auto equipe = std::make_unique<TEquipe>(aFlux);
    std::unique_ptr<TSemainier> semainier;
    const bool semainierPresent = aFlux.ReadBoolean();
    ZK_TRACE(u"Semainier présent", semainierPresent);
    if (semainierPresent) {
        // The board's days are those of the calendar: a board without one cannot stand.
        if (!calendrier)
            throw zk::EErreurLectureFlux(METHODE_LECTURE_ANNEE_SCOLAIRE);
        // The board receives the addresses of the local calendar and organisation. Moving a
        // unique_ptr changes the owner and not the address of the object, so these pointers still
        // hold once both have moved into the members.
        semainier = std::make_unique<TSemainier>(aFlux, calendrier.get(), organisation.get());
    }

    // The board keeps pointing at the organisation and calendar it was read with, which
    // the year now holds.
    FSemainier.reset();
    FPremierMois = premierMois;
    FAnneeDebutAnneeScolaire = anneeDebut;
    FParametresMetier = std::move(parametres);
    // This assignment destroys the previous organisation, and the one to FCalendrierScolaire the
    // previous calendar. The old board, which used both, has to be gone by now.
    FOrganisationSemaine = std::move(organisation);
    FListeDesPostes = std::move(postes);
    FListeReunionsVieScolaire = std::move(reunions);
    FListeProjetsVieScolaire = std::move(projets);
    FListePlanningsHebdomadaires = std::move(plannings);
    FIdPlanningHebdomadaireActif = idPlanningActif;
    FCalendrierScolaire = std::move(calendrier);
    FEquipe = std::move(equipe);
    FSemainier = std::move(semainier);
}

QString TAnneeScolaire::chaine() const
{
    return chaine(FAnneeDebutAnneeScolaire);
}

// The sum is done in 64 bits so that the largest int does not overflow: 2147483647 gives
// "2147483647/2147483648". The function is static, so a label can be made for a year that has no
// object yet.
QString TAnneeScolaire::chaine(int aAnneeDebutAnneeScolaire)
{
    return QStringLiteral("%1/%2").arg(aAnneeDebutAnneeScolaire).arg(static_cast<qint64>(aAnneeDebutAnneeScolaire) + 1);
}

// The editable overload in the class goes through this one, so the null test is written once.
// Callers that can do without a calendar ask calendrierScolaireCharge first.
const TCalendrierScolaire &TAnneeScolaire::calendrierScolaire() const
{
    if (!FCalendrierScolaire)
        throw zk::Exception(
            QStringLiteral("TAnneeScolaire.renvoieCalendrierScolaire\u00A0: FCalendrierScolaire est égal à nil"));
    return *FCalendrierScolaire;
}

int TAnneeScolaire::renvoieNombrePlanningsHebdomadaires() const
{
    return FListePlanningsHebdomadaires->effectif();
}

const TPlanningHebdomadaire *TAnneeScolaire::renvoiePlanningHebdomadaire(int aIndex) const
{
    return FListePlanningsHebdomadaires->renvoieObjet(aIndex);
}

const TPlanningHebdomadaire *TAnneeScolaire::renvoiePlanningHebdomadaireParId(qint64 aPlanningID) const
{
    return FListePlanningsHebdomadaires->objetParId(aPlanningID);
}

// The comparison is case-sensitive and nothing here keeps titles unique: of two plannings with the
// same title, the one earlier in the list is found.
const TPlanningHebdomadaire *TAnneeScolaire::renvoiePlanningHebdomadaireParIntitule(const QString &aIntitule) const
{
    for (TPlanningHebdomadaire *planning : FListePlanningsHebdomadaires->elements())
        if (planning->intitule() == aIntitule)
            return planning;
    return nullptr;
}

// The planning is searched at each call and no pointer to it is kept, so deleting or rereading
// plannings cannot leave a stale one. The sign matters when widening: -1 must stay -1 and not
// become 4294967295.
const TPlanningHebdomadaire *TAnneeScolaire::renvoiePlanningHebdomadaireActif() const
{
    // The stored identifier is 32 bits: widened with its sign before comparing.
    const TPlanningHebdomadaire *r =
        renvoiePlanningHebdomadaireParId(static_cast<qint64>(FIdPlanningHebdomadaireActif));
    if (r == nullptr)
        ZK_TRACE(u"TAnneeScolaire.renvoiePlanningHebdomadaireActif => r est à nil");
    return r;
}

// Stores the identifier without looking it up, so the caller passes one that exists. It must fit
// in 32 bits to be found again.
void TAnneeScolaire::fixePlanningHebdomadaireActif(qint64 aPlanningId)
{
    ZK_TRACE_ROUTINE("TAnneeScolaire.fixePlanningHebdomadaireActif");
    ZK_TRACE(u"aPlanningId", aPlanningId);
    FIdPlanningHebdomadaireActif = static_cast<qint32>(aPlanningId);
}

QStringList TAnneeScolaire::renvoieIntitulesPlanningsHebdomadaires(const QString &aIntituleAIgnorer) const
{
    return FListePlanningsHebdomadaires->renvoieIntitules(aIntituleAIgnorer);
}

// The nights come from the year's organisation as it stands at the time of the call. The active
// planning does not change; the caller activates the new one with fixePlanningHebdomadaireActif if
// wanted.
qint64 TAnneeScolaire::ajouteNouveauPlanningHebdomadaireVide(const QString &aIntitule, const QString &aCommentaire,
                                                             TGranularites aGraduation)
{
    ZK_TRACE_ROUTINE("TAnneeScolaire.ajouteNouveauPlanningHebdomadaireVide");
    const qint64 id = FListePlanningsHebdomadaires->ajoutePlanningHebdomadaire(
        FOrganisationSemaine->renvoieNuitsSemaine(), aIntitule, aCommentaire, aGraduation);
    ZK_TRACE(QStringLiteral("id = %1 / intitulé = %2 / commentaire = %3").arg(id).arg(aIntitule, aCommentaire));
    return id;
}

qint64 TAnneeScolaire::ajouteNouveauPlanningHebdomadaire(const QString &aIntitule, const QString &aCommentaire,
                                                         qint64 aIdPlanningHebdomadaire,
                                                         const TJoursAImporter &aListeJoursAImporter,
                                                         TGranularites aGraduation)
{
    ZK_TRACE_ROUTINE("TAnneeScolaire.ajouteNouveauPlanningHebdomadaire");
    const qint64 id = FListePlanningsHebdomadaires->ajoutePlanningHebdomadaire(aIdPlanningHebdomadaire,
                                                                               aListeJoursAImporter, aGraduation);
    // The identifier was issued just above, so the lookup is used without a null test.
    TPlanningHebdomadaire *planning = FListePlanningsHebdomadaires->objetParId(id);
    planning->setIntitule(aIntitule);
    planning->setCommentaire(aCommentaire);
    // The copy must be open to editing whatever the state of the planning it came from.
    planning->setVerrouille(false);
    ZK_TRACE(QStringLiteral("id = %1 / intitulé = %2 / commentaire = %3").arg(id).arg(aIntitule, aCommentaire));
    return id;
}

// Goes from dated bars back to a weekly pattern: an empty planning is created first, then filled
// from the board. Each early return therefore still answers the identifier of a valid, empty
// planning, and never an error value.
qint64 TAnneeScolaire::ajouteNouveauPlanningHebdomadaire(const QString &aIntitule, const QString &aCommentaire,
                                                         const QDate &aDate, TGranularites aGraduation)
{
    ZK_TRACE_ROUTINE("TAnneeScolaire.ajouteNouveauPlanningHebdomadaire");
    const qint64 id = ajouteNouveauPlanningHebdomadaireVide(aIntitule, aCommentaire, aGraduation);
    if (!FSemainier)
        return id;
    TPlanningHebdomadaire *planning = FListePlanningsHebdomadaires->objetParId(id);
    // The week runs from Monday to Sunday around aDate: for a Wednesday, lundi is two days earlier
    // and dimanche four days later.
    const QDate lundi = TListeBarrettesSemainier::lundiDe(aDate);
    const QDate dimanche = lundi.addDays(6);
    ZK_TRACE(u"Lundi", lundi.toString(QStringLiteral("dd/MM/yyyy")));
    // Only a week that exists is read: asking for the list would add an empty week.
    const TListeBarrettes *semaine = FSemainier->listeBarrettes().trouveListeSemaine(lundi);
    if (semaine == nullptr)
        return id;
    for (const TBarrette *barrette : semaine->elements()) {
        const QDate jour = zk::enQDate(barrette->date());
        // Both ends of the week are kept; a bar of the list dated outside them is not copied.
        if (jour < lundi || jour > dimanche)
            continue;
        // The weekday takes the place of the date, while the AED, contract, post, times and
        // coefficient are carried over. A bar that is neither a day nor a night one is left out.
        if (barrette->barretteJour()) {
            planning->listeDesBarrettes().ajouteBarrette(barrette->jourSemaine(), barrette->AEDid(),
                                                         barrette->contratAEDId(), barrette->posteId(),
                                                         barrette->heureDebutEnMinutes(), barrette->heureFinEnMinutes(),
                                                         barrette->coefficient(), QString(), false);
        } else if (barrette->barretteNuit()) {
            // One night bar can hold several AED, so each is placed separately. The nights
            // themselves came with the empty planning.
            for (const qint64 aed : barrette->renvoieListeIdentifiantsPositionnes())
                planning->positionneAEDSurNuit(barrette->jourSemaine(), aed, false);
        }
    }
    return id;
}

qint64 TAnneeScolaire::supprimerPlanningHebdomadaire(qint64 aPlanningID)
{
    ZK_TRACE_ROUTINE("TAnneeScolaire.supprimerPlanningHebdomadaire");
    ZK_TRACE(u"aPlanningID", aPlanningID);
    // The last planning is never deleted, which also guarantees that one is left to answer below.
    if (FListePlanningsHebdomadaires->effectif() <= 1)
        return -1;
    // The position has to be taken before the deletion, after which the identifier no longer has
    // one.
    const int indice = FListePlanningsHebdomadaires->renvoieIndice(aPlanningID);
    if (indice < 0 || !FListePlanningsHebdomadaires->supprimePlanningHebdomadaire(aPlanningID))
        return -1;
    // With plannings at 0, 1 and 2, deleting index 2 answers the one at 1. Deleting index 0 gives
    // max(-1, 0) = 0, which is now the planning that was at 1.
    return FListePlanningsHebdomadaires->renvoieObjet(std::max(indice - 1, 0))->id();
}

// The planning and the calendar are checked before the generation starts. The returned pointer
// still belongs to the year: it is valid until the next generation, supprimeSemainier, Read or the
// end of the year.
TSemainier *TAnneeScolaire::initialiseSemainier(IEvenementsProgression *aInterfaceProgression, const TEquipe &aEquipe,
                                                qint64 aPlanningHebdomadaireID, const QDate &aDateDebut,
                                                const QDate &aDateFin)
{
    ZK_TRACE_ROUTINE("TAnneeScolaire.initialiseSemainier");
    const TPlanningHebdomadaire *planning = renvoiePlanningHebdomadaireParId(aPlanningHebdomadaireID);
    zk::Assert(planning != nullptr,
               QStringLiteral("Le planning hebdomadaire %1 n'existe pas").arg(aPlanningHebdomadaireID));
    const TCalendrierScolaire &calendrier = calendrierScolaire();
    // The new board is made before the old one goes, so that a generation that fails
    // leaves the year with the board it had.
    auto semainier = std::make_unique<TSemainier>(aInterfaceProgression, FAnneeDebutAnneeScolaire, aEquipe, calendrier,
                                                  *FOrganisationSemaine, *planning, aDateDebut, aDateFin);
    if (FSemainier)
        ZK_TRACE(u"FSemainier assigned, on libère d'abord l'objet");
    // The old board is destroyed here, so pointers obtained earlier from semainier() must not be
    // used afterwards.
    FSemainier = std::move(semainier);
    return FSemainier.get();
}

// The team is asked first so that an unknown AED changes nothing. References to the AED are then
// removed from the plannings, the board and the groups, and the AED itself goes last.
bool TAnneeScolaire::supprimeAED(qint64 aAEDId)
{
    ZK_TRACE_ROUTINE("TAnneeScolaire.supprimeAED");
    if (FEquipe->objetParId(aAEDId) == nullptr)
        return false;
    // The histories go too: a snapshot taken before the deletion still holds the AED's bars.
    for (TPlanningHebdomadaire *planning : FListePlanningsHebdomadaires->elements()) {
        TListeBarrettesPlanningHebdomadaire &barrettes = planning->listeDesBarrettes();
        barrettes.supprimeBarrettes(TFiltreBarrette::aedOuPoste(aAEDId, TCibleCritere::aed, TSensCritere::egal), false);
        // Nights hold the AED as a position and not as a day bar, so the filter above does not
        // cover them.
        planning->supprimeNuits(aAEDId, false);
        // Emptied after both deletions, so that any snapshot these might add goes as well.
        barrettes.videHistoriques();
    }
    if (FSemainier) {
        TListeBarrettesSemainier &barrettes = FSemainier->listeBarrettes();
        barrettes.supprimeToutesLesBarrettes(aAEDId, false);
        barrettes.videHistoriques();
    }
    FEquipe->listeGroupesAED().supprimeAEDDansTousLesGroupes(aAEDId);
    return FEquipe->supprimeObjetParId(aAEDId);
}

// Does nothing when there is no board. The plannings and the calendar stay, so another board can
// be generated.
void TAnneeScolaire::supprimeSemainier()
{
    ZK_TRACE_ROUTINE("TAnneeScolaire.supprimeSemainier");
    FSemainier.reset();
}

// Plannings using posts 4, 2 then 2, 9 and a board using 9, 7 give [4, 2, 9, 7]. Asking for the
// board when there is none is not an error: the plannings' posts are returned alone.
zk::TListeIdentifiants TAnneeScolaire::renvoieListeIdPostesUtilises(bool aAvecSemainier) const
{
    zk::TListeIdentifiants resultat;
    for (const TPlanningHebdomadaire *planning : FListePlanningsHebdomadaires->elements())
        ajouteSansDoublon(resultat, planning->renvoieListeIdentifiantsPostesUtilises());
    if (aAvecSemainier && FSemainier)
        ajouteSansDoublon(resultat, FSemainier->listeBarrettes().renvoieListeIdentifiantsPostesUtilises());
    return resultat;
}

} // namespace thrx
