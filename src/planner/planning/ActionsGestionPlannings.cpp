/*
 * Carries out the commands on the plannings of a school year: it checks that the command is
 * allowed, asks the user through a replaceable function, changes the data, then refreshes the view
 * and reports to the dispatcher or collector when there is one. The constructor fills those
 * functions with the real dialogs, and later calls go through whatever they hold at that moment.
 * The active planning is asked from the view again for each command, so no planning pointer is
 * kept between two commands. Deletion and window closing depend on the order of their steps,
 * because ids, texts and windows must be read before the objects behind them go.
 */
#include "src/planner/planning/ActionsGestionPlannings.h"

#include "src/classes/ActionsCollector.h"
#include "src/classes/EvenementsDispatcher.h"
#include "src/classes/calculs/RoutinesDescriptions.h"
#include "src/classes/calculs/RoutinesZX81Planning.h"
#include "src/classes/parametres/ParametresApplication.h"
#include "src/classes/parametres/ParametresApplicationAutres.h"
#include "src/classes/parametres/ParametresApplicationPlanningHebdomadaire.h"
#include "src/classes/readWrite/AnneeScolaire.h"
#include "src/classes/readWrite/Equipe.h"
#include "src/classes/readWrite/OrganisationSemaine.h"
#include "src/classes/readWrite/PlageHoraireQuotidienne.h"
#include "src/classes/readWrite/PlanningHebdomadaire.h"
#include "src/classes/readWrite/Surveillant.h"
#include "src/classes/readWrite/listes/ListeBarrettesPlanningHebdomadaire.h"
#include "src/classes/readWrite/listes/ListePostes.h"
#include "src/forms/Ecran16ExporterPlanningHebdomadaire.h"
#include "src/forms/Ecran19AjouterPlanningHebdomadaire.h"
#include "src/forms/Ecran20ModifierPlanningHebdomadaire.h"
#include "src/forms/Ecran23AjouterBarrettes.h"
#include "src/forms/Ecran45CreerFichesDePostesAED.h"
#include "src/forms/Ecran46CreerBilanInternat.h"
#include "src/interface/RoutinesFormulaires.h"
#include "src/planner/planning/PlannerPlanningHebdomadaire.h"

#include "zk/src/DateTime.h"
#include "zk/src/classes/TAleatoire.h"
#include "zk/src/classes/TJoursAssistant.h"
#include "zk/src/classes/TMonitoring.h"
#include "zk/src/gui/RoutinesGUI.h"

#include <QCursor>
#include <QMenu>

namespace thrx {

TRectangleExport rectangleExportPlanning(double aLargeurPage, double aHauteurPage)
{
    // Right and bottom are edges, not a width and a height: a page of 600 by 800 gives 50, 50,
    // 550, 750, that is, a margin of 50 on the four sides.
    return {50, 50, aLargeurPage - 100, aHauteurPage - 100};
}

QStringList entreesChoixPlanning(const TAnneeScolaire &aAnnee)
{
    // Entries keep the index order of the year's plannings, because planningChoisi takes the
    // position of the chosen entry as the planning's index. Sorting or filtering here would open
    // the wrong planning.
    QStringList l;
    for (int i = 0; i < aAnnee.renvoieNombrePlanningsHebdomadaires(); ++i) {
        const TPlanningHebdomadaire *p = aAnnee.renvoiePlanningHebdomadaire(i);
        l << p->intitule() + (p->verrouille() ? QStringLiteral(" (verrouillé)") : QString());
    }
    return l;
}

namespace {

// A drop-down list under aControle; the chosen index, -1 when none.
int choixDansListe(QWidget *aControle, const QStringList &aEntrees, int aPreselection, int aLargeur)
{
    QMenu menu(aControle);
    menu.setMinimumWidth(aLargeur);
    for (int i = 0; i < aEntrees.size(); ++i) {
        QAction *a = menu.addAction(libelleMenu(aEntrees[i]));
        // The index travels in the action's data, so the answer does not depend on the entry's
        // text, which libelleMenu may have changed and which may occur twice.
        a->setData(i);
        a->setCheckable(true);
        a->setChecked(i == aPreselection);
    }
    // The list opens just below the button, or at the mouse when there is no control. exec blocks
    // until the menu closes and gives null when it is dismissed, which becomes -1.
    const QPoint ou = aControle ? aControle->mapToGlobal(QPoint(0, aControle->height())) : QCursor::pos();
    QAction *choisie = menu.exec(ou);
    return choisie ? choisie->data().toInt() : -1;
}

} // namespace

// Installs the default dialogs. The lambdas hold this object's address, hence the deleted copy
// operations, and the school year and theme are dereferenced here, so the context must already
// carry both and they must outlive this object. The collector, in contrast, is dereferenced only
// when a dialog opens.
TActionsGestionPlannings::TActionsGestionPlannings(TPlannerPlanningHebdomadaire &aVue,
                                                   const TContextePlanner &aContexte,
                                                   std::function<void(bool)> aCallbackRepartition)
    : FVue(aVue), FContexte(aContexte), FCallbackRepartition(std::move(aCallbackRepartition))
{
    QWidget *parent = FContexte.formParent;
    TAnneeScolaire &annee = *FContexte.anneeScolaire;
    const TTheme &theme = *FContexte.theme;
    // Read once and copied into the lambdas: a later change of this setting does not reach the
    // dialogs opened by this object. Without application parameters it is false.
    const bool messageEchelle = FContexte.parametresApplication &&
                                FContexte.parametresApplication->autres()->afficherMessageAvantOuvrirEcranMisAEchelle();
    saisitNouveauPlanning = [this, parent, &annee, &theme](const QStringList &aInterdits, TSaisieNouveauPlanning &s) {
        return afficheEcran19AjouterPlanningHebdomadaire(parent, *FContexte.collector, annee, theme, aInterdits,
                                                         FContexte.commandLine, s);
    };
    saisitInformations = [this, parent, &theme](const QStringList &aInterdits, QString &aIntitule,
                                                QString &aCommentaire) {
        return afficheEcran20ModifierPlanningHebdomadaire(parent, theme, *FContexte.collector, aInterdits,
                                                          FContexte.commandLine, aIntitule, aCommentaire);
    };
    afficheInformation = [](const QString &t) { zk::afficheInformation(t); };
    demandeConfirmation = [](const QString &t) { return zk::demandeConfirmation(t); };
    ouvreAjoutBarrettes = [this, parent, &annee, &theme, messageEchelle](TPlanningHebdomadaire &aPlanning) {
        afficheEcran23AjouterBarrettePlanningHebdomadaire(
            parent, FContexte.dispatcher, *FContexte.collector, annee, theme, aPlanning,
            [this] { callbackAjouterBarrette(); }, FVue.renvoieParametres().afficherDiminutifs(), FContexte.commandLine,
            messageEchelle);
    };
    ouvreExportPdf = [this, parent, &annee, &theme, messageEchelle] {
        afficheEcran16ExporterPlanningHebdomadaire(parent, annee, theme, *FContexte.collector,
                                                   *FContexte.parametresApplication->exportationPlanning(),
                                                   FContexte.commandLine, nomEtablissement(), messageEchelle);
    };
    // Builds the context shared by the two report screens. The screens' lambdas capture it by
    // value, since this local is gone once the constructor returns; the establishment's name is
    // still read at each opening.
    const auto rapport = [this, &annee, &theme, messageEchelle] {
        return TContexteRapport{&annee,        FContexte.collector, &theme, FContexte.commandLine, nomEtablissement(),
                                messageEchelle};
    };
    ouvreFichesPostes = [this, parent, rapport](bool aPdf, const QString &aAED) {
        TContexteEcran45 c;
        c.rapport = rapport();
        c.format = aPdf ? TFormatRapport::pdf : TFormatRapport::xlsx;
        c.parametres = FContexte.parametresApplication->fichePoste();
        c.utiliserBarrettesCoefficientees = FVue.renvoieParametres().utiliserBarrettesCoefficientees();
        c.aedDemarrage = aAED;
        afficheEcran45CreerFichesDePostesAED(parent, c);
    };
    ouvreBilanInternat = [this, parent, rapport](bool aPdf) {
        TContexteEcran46 c;
        c.rapport = rapport();
        c.format = aPdf ? TFormatRapport::pdf : TFormatRapport::xlsx;
        c.parametres = FContexte.parametresApplication->bilanInternat();
        afficheEcran46CreerBilanInternat(parent, c);
    };
    ouvreFenetreDetachee = [this](qint64 aIdPlanning,
                                  TFenetreFermee aFermeture) -> IFenetrePlanningHebdomadaireDetache * {
        // Without an opener in the context the answer is null, which detacherPlanning takes as no
        // window opened. The arrangement callback is read at call time, so one set later by
        // fixeCallbackRepartition reaches the windows opened after that.
        if (!FContexte.ouvreFenetreDetachee)
            return nullptr;
        return FContexte.ouvreFenetreDetachee(FContexte, aIdPlanning, std::move(aFermeture), FCallbackRepartition);
    };
    placeFenetre = [](QWidget *aFenetre, bool aHorizontale, bool aSeconde) {
        if (aHorizontale)
            zk::placeDansMoitieHauteOuBasse(aFenetre, aSeconde);
        else
            zk::placeDansMoitieGaucheOuDroite(aFenetre, aSeconde);
    };
}

TActionsGestionPlannings::~TActionsGestionPlannings() = default;

TPlanningHebdomadaire *TActionsGestionPlannings::planning() const
{
    return FVue.renvoiePlanningHebdomadaireActif();
}

// ---------------------------------------------------------------- plannings

void TActionsGestionPlannings::ajouterPlanning()
{
    ZK_TRACE_ROUTINE("TPlannerPlanningHebdomadaire._00_actionAjouterPlanningHebdomadaire");
    TAnneeScolaire &annee = *FContexte.anneeScolaire;
    // The limit is tested before the dialog opens, so the user does not fill in a form for
    // nothing: with 19 plannings one more can be added, with 20 the message appears.
    if (annee.renvoieNombrePlanningsHebdomadaires() >= NOMBRE_MAXIMUM_PLANNINGS) {
        afficheInformation(QStringLiteral("Le nombre de plannings hebdomadaires par année scolaire est limité à %1. "
                                          "Impossible d'en ajouter encore un nouveau.")
                               .arg(NOMBRE_MAXIMUM_PLANNINGS));
        return;
    }
    TSaisieNouveauPlanning s;
    if (!saisitNouveauPlanning(annee.renvoieIntitulesPlanningsHebdomadaires(QString()), s))
        return;
    // The dialog refuses these already; a caller that bypasses it is refused all the same.
    if (!intitulePlanningAcceptable(s.intitule, annee.renvoieIntitulesPlanningsHebdomadaires(QString())))
        return;
    const TPlanningHebdomadaire *actif = annee.renvoiePlanningHebdomadaireActif();
    // The new planning takes the granularity at which the view shows the active one. Without an
    // active planning there is no such configuration, so the week's organisation supplies it.
    const TGranularites g = actif ? FVue.configurationPlanning(*annee.renvoiePlanningHebdomadaireActif()).granularite()
                                  : annee.organisationHebdomadaire().renvoieGraduationOptimale();
    const TPlanningHebdomadaire *source = nullptr;
    qint64 id = -1;
    // Type 1 copies the chosen days of another planning, type 2 starts from the week of the given
    // date, and any other value makes an empty planning. The same three cases choose the
    // dispatcher's notice below, so a new type has to be added in both places.
    switch (s.type) {
    case 1:
        source = annee.renvoiePlanningHebdomadaireParId(s.idPlanningSource);
        // An unknown source id stops here, before anything is created. The pointer is kept because
        // the dispatcher's notice names the source as well as the new planning.
        if (source == nullptr)
            return;
        id = annee.ajouteNouveauPlanningHebdomadaire(s.intitule, s.commentaire, s.idPlanningSource, s.jours, g);
        break;
    case 2:
        id = annee.ajouteNouveauPlanningHebdomadaire(s.intitule, s.commentaire, s.date, g);
        break;
    default:
        id = annee.ajouteNouveauPlanningHebdomadaireVide(s.intitule, s.commentaire, g);
        break;
    }
    // The view must be switched to the new planning before the refresh, which redraws the list
    // along with the current choice.
    FVue.choisirPlanning(id);
    FVue.virtual_miseAJourTMSPlanner(TMiseAJourPlanner::listePlannings());
    const TPlanningHebdomadaire *nouveau = annee.renvoiePlanningHebdomadaireParId(id);
    if (FContexte.dispatcher == nullptr || nouveau == nullptr)
        return;
    if (s.type == 1)
        FContexte.dispatcher->ajouterPlanningHebdomadaireAPartirAutre(*nouveau, *source);
    else if (s.type == 2)
        FContexte.dispatcher->ajouterPlanningHebdomadaireAPartirSemaineSemainier(*nouveau, zk::enTDateTime(s.date));
    else
        FContexte.dispatcher->ajouterPlanningHebdomadaireVide(*nouveau);
}

void TActionsGestionPlannings::modifierInformations()
{
    ZK_TRACE_ROUTINE("TPlannerPlanningHebdomadaire._00_actionIntitulePlanningHebdomadaire");
    TPlanningHebdomadaire *p = planning();
    if (p == nullptr || !FVue.modificationPossible(TMessageGarde::afficher))
        return;
    const QString ancienIntitule = p->intitule();
    const QString ancienCommentaire = p->commentaire();
    // The dialog works on copies, so cancelling leaves the planning untouched. The old texts are
    // kept because the dispatcher receives them along with the changed planning.
    QString intitule = ancienIntitule, commentaire = ancienCommentaire;
    const QStringList interdits =
        FContexte.anneeScolaire->renvoieIntitulesPlanningsHebdomadaires(ancienIntitule.trimmed());
    if (!saisitInformations(interdits, intitule, commentaire))
        return;
    intitule = intitule.trimmed();
    commentaire = commentaire.trimmed();
    if (!intitulePlanningAcceptable(intitule, interdits))
        return;
    // Compared after trimming: if only spaces were typed after a title without any, nothing is
    // stored and no change is announced.
    if (intitule == ancienIntitule && commentaire == ancienCommentaire)
        return;
    p->setIntitule(intitule);
    p->setCommentaire(commentaire);
    if (FContexte.dispatcher)
        FContexte.dispatcher->modifierInformationsPlanningHebdomadaire(*p, ancienIntitule, ancienCommentaire);
}

void TActionsGestionPlannings::verrouiller(bool aVerrouiller)
{
    ZK_TRACE_ROUTINE("TPlannerPlanningHebdomadaire._00_actionVerrouillerPlanningHebdomadaire");
    TPlanningHebdomadaire *p = planning();
    if (p == nullptr)
        return;
    // The lock is changed through the view, and only when it differs from the state asked for; the
    // collector is told in both cases.
    if (p->verrouille() != aVerrouiller)
        FVue.verrouille(p->id(), aVerrouiller);
    if (FContexte.collector)
        FContexte.collector->actionVerrouillerDeverrouillerPlanningHebdomadaire(*p);
}

void TActionsGestionPlannings::fermerFenetresPlanning(qint64 aIdPlanning)
{
    // Every window on that planning goes before it does: nothing may show a freed planning.
    FVue.fermerFenetresDetachees(aIdPlanning);
}

// Deletes the active planning after confirmation and shows the one that the year returns as its
// successor. The planning must not be touched once it is deleted, so what the later steps need is
// read first.
void TActionsGestionPlannings::supprimerPlanning()
{
    ZK_TRACE_ROUTINE("TPlannerPlanningHebdomadaire._00_actionSupprimerPlanningHebdomadaire");
    TPlanningHebdomadaire *p = planning();
    if (p == nullptr || !FVue.modificationPossible(TMessageGarde::afficher))
        return;
    TAnneeScolaire &annee = *FContexte.anneeScolaire;
    if (!demandeConfirmation(
            QStringLiteral("Voulez-vous vraiment supprimer le planning hebdomadaire \"%1\"\u00A0?").arg(p->intitule())))
        return;
    // The last planning stays: with a single one left nothing is deleted, even when the user has
    // confirmed, so the view keeps something to show.
    if (annee.renvoieNombrePlanningsHebdomadaires() <= 1)
        return;
    // Description and id are taken now because the dispatcher is told after the deletion, when p
    // no longer points to a usable planning.
    const QString description = renvoieDescriptionPlanningHebdomadaire(*p, false);
    const qint64 id = p->id();
    fermerFenetresPlanning(id);
    // The result is the id of the planning to show next; a negative one ends the command with no
    // change of choice and no notice.
    const qint64 suivant = annee.supprimerPlanningHebdomadaire(id);
    if (suivant < 0)
        return;
    ZK_TRACE(u"Planning hebdomadaire actuel supprimé");
    FVue.choisirPlanning(suivant);
    FVue.planningEstUneSource();
    if (FContexte.dispatcher)
        FContexte.dispatcher->supprimerPlanningHebdomadaire(id, description);
    FVue.virtual_miseAJourTMSPlanner(TMiseAJourPlanner::listePlannings());
}

void TActionsGestionPlannings::choisirPlanningAAfficher(QWidget *aControle)
{
    const TAnneeScolaire &annee = *FContexte.anneeScolaire;
    // The checked entry is found by id, since the view knows its planning by id while the list
    // works with positions. It stays -1, with nothing checked, when no planning matches.
    int preselection = -1;
    for (int i = 0; i < annee.renvoieNombrePlanningsHebdomadaires(); ++i)
        if (annee.renvoiePlanningHebdomadaire(i)->id() == FVue.idPlanningActif())
            preselection = i;
    const int choix = choixDansListe(aControle, entreesChoixPlanning(annee), preselection, 300);
    if (choix >= 0)
        planningChoisi(choix);
}

void TActionsGestionPlannings::planningChoisi(int aIndex)
{
    ZK_TRACE_ROUTINE("TPlannerPlanningHebdomadaire.callbackPlanningChoisi");
    ZK_TRACE(u"indice", aIndex);
    TAnneeScolaire &annee = *FContexte.anneeScolaire;
    // The index may come from a caller other than the menu, so it is checked against the current
    // count. With 3 plannings, 0 to 2 are accepted and anything else is ignored.
    if (aIndex < 0 || aIndex >= annee.renvoieNombrePlanningsHebdomadaires())
        return;
    const TPlanningHebdomadaire *p = annee.renvoiePlanningHebdomadaire(aIndex);
    // The choice comes first, then the source state, then the full reload, which has to find the
    // new planning already active. Choosing the planning already shown goes through the same
    // steps.
    FVue.choisirPlanning(p->id());
    FVue.planningEstUneSource();
    FVue.virtual_miseAJourTMSPlanner(TMiseAJourPlanner::planningRecharge());
    if (FContexte.dispatcher)
        FContexte.dispatcher->choisirPlanningHebdomadaire(*p);
}

QStringList TActionsGestionPlannings::entreesChoixJour() const
{
    return FContexte.anneeScolaire->organisationHebdomadaire().renvoieListeNomsJoursActifs();
}

void TActionsGestionPlannings::choisirJourAAfficher(QWidget *aControle)
{
    int preselection = -1;
    if (TPlanningHebdomadaire *p = planning()) {
        const TConfigurationPlanningHebdomadaire &c = FVue.configurationPlanning(*p);
        // A day is checked only when the view is limited to one day. If that day is not among the
        // active ones, indexOf gives -1 and no entry is checked.
        if (c.afficherUnSeulJour())
            preselection = static_cast<int>(
                entreesChoixJour().indexOf(zk::TJoursAssistant::renvoieJour(c.seulJourAffiche(), true)));
    }
    // Kept in a local so that the chosen position is looked up in the very list the menu showed.
    const QStringList jours = entreesChoixJour();
    const int choix = choixDansListe(aControle, jours, preselection, 100);
    if (choix >= 0)
        jourChoisi(jours[choix]);
}

void TActionsGestionPlannings::jourChoisi(const QString &aJour)
{
    ZK_TRACE_ROUTINE("TPlannerPlanningHebdomadaire.callbackJourChoisi");
    ZK_TRACE(u"Jour sélectionné", aJour);
    // Turns the name back into a weekday by comparing it with the name of each day, built with the
    // same flag as the preselection. A name that matches none changes nothing.
    for (int j = 0; j < zk::NOMBRE_JOURS; ++j) {
        const auto jour = static_cast<zk::TJours>(j);
        if (zk::TJoursAssistant::renvoieJour(jour, true) == aJour) {
            ZK_TRACE(u"Jour sélectionné trouvé");
            FVue.virtual_afficherUnSeulJour(jour);
            return;
        }
    }
}

// ---------------------------------------------------------------- bars

void TActionsGestionPlannings::ajouterBarrettes()
{
    TPlanningHebdomadaire *p = planning();
    if (p == nullptr || !FVue.modificationPossible(TMessageGarde::afficher))
        return;
    ouvreAjoutBarrettes(*p);
}

void TActionsGestionPlannings::callbackAjouterBarrette()
{
    ZK_TRACE_ROUTINE("TPlannerPlanningHebdomadaire.callbackAjouterBarrette");
    FVue.virtual_miseAJourTMSPlanner(TMiseAJourPlanner::planningRecharge());
}

// Fills the active planning with up to 100 random bars, then puts random AED on the nights when
// there is a boarding school. Draws that cannot be used are dropped and still count as tries, so
// fewer bars may result.
void TActionsGestionPlannings::creerBarrettesEssai()
{
    ZK_TRACE_ROUTINE("TPlannerPlanningHebdomadaire._00_actionCreerBarrettesEssai");
    TPlanningHebdomadaire *p = planning();
    if (p == nullptr || !FVue.modificationPossible(TMessageGarde::afficher))
        return;
    TAnneeScolaire &annee = *FContexte.anneeScolaire;
    const TOrganisationSemaine &organisation = annee.organisationHebdomadaire();
    TEquipe &equipe = annee.equipe();
    // An empty team has nobody to draw, and the night part below also needs a headcount above zero
    // for its random number.
    if (equipe.effectif() == 0)
        return;
    // The undo state is stored once before the loop, and the bars are then added without their own
    // undo record or refresh. The batch is thus undone as one step and drawn once at the end.
    FVue.virtual_memoriserUndo();
    static constexpr int DUREES[] = {45, 60, 90, 120, 150, 180};
    int creees = 0;
    // Bounded: a full planning or a day without a whole hour inside its range ends it.
    for (int essai = 0; creees < 100 && essai < ESSAIS_MAXIMUM_BARRETTES; ++essai) {
        const TSurveillant *aed = equipe.renvoieSurveillantAleatoire();
        const TPosteVieScolaire *poste = annee.listeDesPostes().renvoiePosteAleatoire();
        const qint64 idPoste = poste ? poste->id() : annee.listeDesPostes().renvoieIDAucunPoste();
        const zk::TJours jour = zk::TJoursAssistant::renvoieJourAleatoire();
        const TPlageHoraireQuotidienne *plage = organisation.renvoiePlageHoraire(jour);
        if (aed == nullptr || aed->contratActuel() == nullptr || plage == nullptr || !organisation.jourTravaille(jour))
            continue;
        const int o = plage->heureDebutEnMinutes(), c = plage->heureFinEnMinutes();
        // The opening is rounded up and the closing down: for 450 to 1080 (7:30 to 18:00) this
        // gives 509 / 60 = 8 and 1080 / 60 = 18, so bars start on a whole hour from 8 to 17.
        const int premiere = (o + 59) / 60, derniere = c / 60; // whole hours in [o, c)
        // Skips a day with no whole hour inside its range: 490 to 530 gives 9 and 8, and 540 is
        // past the closing. For 490 to 550 both are 9, 540 still fits, and the max below keeps the
        // draw at one hour.
        if (premiere >= derniere && premiere * 60 >= c)
            continue;
        const int debut = (premiere + zk::TAleatoire::entier(std::max(1, derniere - premiere))) * 60;
        const int fin = debut + DUREES[zk::TAleatoire::entier(6)];
        // The length is drawn without regard to the closing, so the end is tested here: with a
        // closing at 1080, a start at 1020 plus 90 minutes ends at 1110 and is dropped. So is a
        // bar that meets another of the same AED.
        if (debut < o || fin > c || !p->listeDesBarrettes().plageHoraireDisponible(jour, aed->id(), debut, fin))
            continue;
        if (FVue.ajouterBarrette(jour, aed->id(), aed->contratActuel()->id(), idPoste, debut, fin, 1.0f,
                                 {.enregistrement = TEnregistrementEdition::sansUndo(), .rafraichir = false}) != nullptr)
            ++creees;
    }
    if (organisation.internat()) {
        for (int j = 0; j < zk::NOMBRE_JOURS; ++j) {
            const auto jour = static_cast<zk::TJours>(j);
            if (!p->uneNuit(jour))
                continue;
            // Between one AED and the whole team is aimed at for each night. The same AED may be
            // drawn twice and is then skipped, so n is an upper limit.
            const int n = 1 + zk::TAleatoire::entier(equipe.effectif());
            for (int k = 0; k < n; ++k) {
                const TSurveillant *aed = equipe.renvoieSurveillantAleatoire();
                if (aed == nullptr || p->estPositionneSurNuit(jour, aed->id()))
                    continue;
                p->positionneAEDSurNuit(jour, aed->id(), false);
                if (FContexte.dispatcher)
                    FContexte.dispatcher->apresChangementPositionnementNuits(*aed, TPositionnementNuit::positionne,
                                                                             false, p);
            }
        }
    }
    FVue.virtual_miseAJourTMSPlanner(TMiseAJourPlanner::planningRecharge());
}

// ---------------------------------------------------------------- exports

void TActionsGestionPlannings::exporterPdf()
{
    ouvreExportPdf();
}

void TActionsGestionPlannings::exporterFichesPostes(bool aPdf)
{
    const TPlanningHebdomadaire *p = planning();
    if (p == nullptr)
        return;
    const TAnneeScolaire &annee = *FContexte.anneeScolaire;
    // The check below must count time the way the view does, with or without coefficients, or it
    // could refuse sheets for hours that the view shows.
    const TTempsUtilise temps = FVue.renvoieParametres().utiliserBarrettesCoefficientees()
                                    ? TTempsUtilise::tempsDecompte
                                    : TTempsUtilise::amplitude;
    if (tempsTravailHebdomadaireEquipePlanning(*p, annee.equipe(), temps, annee.organisationHebdomadaire().internat(),
                                               annee.parametresMetier()) <= 0) {
        afficheInformation(QStringLiteral("Aucun temps de travail pour l'ensemble des AED de votre équipe ... donc "
                                          "aucune fiche de poste à créer pour le moment."));
        return;
    }
    ouvreFichesPostes(aPdf, QString());
}

void TActionsGestionPlannings::ouvrirFichePosteAED(qint64 aIdAED)
{
    const TSurveillant *aed = FContexte.anneeScolaire->equipe().objetParId(aIdAED);
    // The sheet opens as a PDF, and the AED is passed by name because that is what the screen uses
    // to choose its first entry. An unknown id or no active planning opens nothing.
    if (aed != nullptr && planning() != nullptr)
        ouvreFichesPostes(true, aed->nomPrenom());
}

void TActionsGestionPlannings::exporterBilanInternat(bool aPdf)
{
    ouvreBilanInternat(aPdf);
}

// ---------------------------------------------------------------- detached windows

void TActionsGestionPlannings::detacherPlanning()
{
    ZK_TRACE_ROUTINE("TPlannerPlanningHebdomadaire._0_actionDetacherPlanningHebdomadaire");
    const TPlanningHebdomadaire *p = planning();
    if (p == nullptr || FVue.estDetache())
        return;
    // The closing function holds this object's address, so this object must still exist when the
    // window closes.
    IFenetrePlanningHebdomadaireDetache *fenetre =
        ouvreFenetreDetachee(p->id(), [this](IFenetrePlanningHebdomadaireDetache *f) { fenetreFermee(f); });
    if (fenetre == nullptr)
        return;
    // The window is registered before the refresh, so that the refresh already counts it. When the
    // opening failed, the view's list and source state stay as they were.
    FVue.ajouteFenetreDetachee(fenetre);
    if (FContexte.collector)
        FContexte.collector->actionDetacherPlanningHebdomadaire(*p);
    FVue.fixeSource(true);
    FVue.virtual_miseAJourTMSPlanner(TMiseAJourPlanner::detachement());
}

void TActionsGestionPlannings::fenetreFermee(IFenetrePlanningHebdomadaireDetache *aFenetre)
{
    ZK_TRACE_ROUTINE("TPlannerPlanningHebdomadaire.callbackFermeturePlanningDetache");
    if (aFenetre == nullptr)
        return;
    // The planning's id is read from the window before the view lets go of it. A planning that is
    // no longer found only skips the collector's notice; the window is removed from the list all
    // the same.
    if (const TPlanningHebdomadaire *p =
            FContexte.anneeScolaire->renvoiePlanningHebdomadaireParId(aFenetre->I_renvoieIdPlanningHebdomadaire());
        p && FContexte.collector)
        FContexte.collector->actionFermeturePlanningHebdomadaireDetache(*p);
    FVue.retireFenetreDetachee(aFenetre);
    FVue.virtual_miseAJourTMSPlanner(TMiseAJourPlanner::fenetreDetacheeFermee());
    FVue.virtual_miseAJourBarreOutils();
}

void TActionsGestionPlannings::repartir(bool aHorizontale)
{
    const TParametresApplicationPlanningHebdomadaire *page =
        FContexte.parametresApplication ? FContexte.parametresApplication->planningHebdomadaire() : nullptr;
    // When the main window has the top or left half, the detached one takes the other, so the
    // setting's value serves directly as aSeconde. Without parameters it is false, and the
    // detached window gets the upper or left half.
    const bool seconde = page && (aHorizontale ? page->repartitionHorizontaleFenetrePrincipaleEnHaut()
                                               : page->repartitionVerticaleFenetrePrincipaleAGauche());
    if (FVue.estDetache()) {
        placeFenetre(FVue.window(), aHorizontale, seconde);
    } else {
        const qint64 actif = FContexte.anneeScolaire->idPlanningHebdomadaireActif();
        // From the main view, the detached window on the active planning is asked to arrange
        // itself; if there is none, only the callback below runs.
        if (IFenetrePlanningHebdomadaireDetache *f = FVue.fenetreDetachee(actif))
            f->I_repartition(aHorizontale);
    }
    if (FCallbackRepartition)
        FCallbackRepartition(aHorizontale);
}

} // namespace thrx
