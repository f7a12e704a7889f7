/*
 * Builds the board's view and its button bar, then keeps the buttons in step with the shown week.
 * Clicks go straight from a button to the view. In the other direction, a bar update collects the
 * current state into one plain structure and lets the rule functions decide each button from it.
 * Construction order matters: the view comes before the bar, whose commands refer to it, and the
 * bar comes before the popups, which need its buttons.
 */
#include "src/planner/semainier/PanneauSemainier.h"

#include "src/classes/parametres/ParametresApplication.h"
#include "src/classes/readWrite/AnneeScolaire.h"
#include "src/classes/readWrite/Semainier.h"
#include "src/planner/semainier/PlannerSemainier.h"

#include "zk/src/classes/THorloge.h"
#include "zk/src/classes/TMonitoring.h"
#include "zk/src/gui/BarreOutils.h"

namespace thrx {

using B = TBoutonPanneau;

// The school year in aContexte must not be null: it is dereferenced for the base's arguments,
// before this body runs.
TPanneauSemainier::TPanneauSemainier(QWidget *aParent, const TContextePlanner &aContexte, int aTailleGlyphsBarreOutils,
                                     TSemainier &aSemainier, std::function<void()> aCallbackSuppressionSemainier,
                                     std::function<void()> aCallbackChangementAffichage)
    : TPanneauRacine(aParent, aContexte, aTailleGlyphsBarreOutils,
                     aContexte.anneeScolaire->organisationHebdomadaire().internat(), false),
      FSemainier(aSemainier)
{
    ZK_TRACE_ROUTINE("TPanneauSemainier.Create");
    TCallbacksPlanner callbacks = callbacksPlanner();
    // The panel's own reaction is copied into the lambda before the assignment replaces it, so the
    // new callback runs it first and the caller's second. Calling callbacks.changementAffichage
    // from inside instead would lose that reaction. With an empty caller callback the panel's own
    // stays as it was.
    if (aCallbackChangementAffichage)
        callbacks.changementAffichage = [panneau = callbacks.changementAffichage, aCallbackChangementAffichage] {
            panneau();
            aCallbackChangementAffichage();
        };
    FPlanner = new TPlannerSemainier(panneauPlanner(), aContexte, aSemainier, std::move(callbacks),
                                     std::move(aCallbackSuppressionSemainier));
    fixePlanner(FPlanner);
    creerResumeServices(FSemainier.configuration().afficherPanneauResumeServices(), false);
    creerBarreOutilsSemainier();
    FPlanner->FixeTControlTMSPopup(bouton(B::Graduation), bouton(B::QuelsJoursAfficherSemainier),
                                   bouton(B::QuelsAEDAfficher), bouton(B::QuelsPostesAfficher),
                                   bouton(B::ModeColorationBarrettes), bouton(B::ModeAffichageInfosBarrettes),
                                   bouton(B::ActiverOutilTampon), bouton(B::ChoisirSemaine));
}

TPanneauSemainier::~TPanneauSemainier()
{
    // The view goes first, while the panel it calls back is whole.
    delete FPlanner;
    // miseAJourBarreOutils tests this pointer, so an update arriving after the deletion returns at
    // once.
    FPlanner = nullptr;
}

void TPanneauSemainier::creerBarreOutilsSemainier()
{
    // The commands below capture this reference, not the FPlanner member, so they stay bound to
    // this one view. Replacing the view would mean setting them again.
    TPlannerSemainier &p = *FPlanner;
    ajouterBoutonsAffichage();
    ajouteBouton(B::QuelsJoursAfficherSemainier);
    ajouteSeparation();
    ajouterBoutonsZoom();
    ajouteBouton(B::ImporterBarrettes);
    ajouterBoutonsBarrettes();
    ajouteBouton(B::ChoisirSemaine);
    ajouteBouton(B::PremiereSemaine);
    ajouteBouton(B::SemainePrecedente);
    ajouteBouton(B::SemaineCourante);
    ajouteBouton(B::SemaineSuivante);
    ajouteBouton(B::DerniereSemaine);
    ajouteSeparation();
    ajouteBouton(B::RapportActivitePDF);
    ajouteSeparation();
    ajouterBoutonResume();
    // The index is kept because this separator is shown or hidden by a rule of its own at each
    // update.
    FIndiceSeparation9 = ajouteSeparation();
    ajouteBouton(B::SupprimerSemainier);
    fixeCommande(B::QuelsJoursAfficherSemainier, [&p] { p.OnClickSemainierQuelsJoursAfficher(); });
    fixeCommande(B::ChoisirSemaine, [&p] { p.OnClickSemainierChoisirSemaine(); });
    fixeCommande(B::ImporterBarrettes, [&p] { p.OnClickSemainierImporterBarrettesDepuisPlanning(); });
    fixeCommande(B::PremiereSemaine, [&p] { p.OnClickSemainierPremiereSemaine(); });
    fixeCommande(B::SemainePrecedente, [&p] { p.OnClickSemainierSemainePrecedente(); });
    fixeCommande(B::SemaineCourante, [&p] { p.OnClickSemainierSemaineCourante(); });
    fixeCommande(B::SemaineSuivante, [&p] { p.OnClickSemainierSemaineSuivante(); });
    fixeCommande(B::DerniereSemaine, [&p] { p.OnClickSemainierDerniereSemaine(); });
    fixeCommande(B::RapportActivitePDF, [&p] { p.OnClickSemainierCreerRapportActivitePDF(); });
    fixeCommande(B::SupprimerSemainier, [&p] { p.OnClickSemainierSupprimerSemainier(); });
    // Connected after the buttons and commands are in place, since the handler goes over the whole
    // set of commands.
    barreOutils()->OnUpdateEvent = [this](zk::TBarreOutils *) { miseAJourBarreOutils(); };
    barreOutils()->update();
}

TSituationBoutonsSemainier TPanneauSemainier::situationBoutons() const
{
    TSituationBoutonsSemainier s;
    const TEtatBarreOutils racine = etatBarreOutils();
    const TParametresApplicationSemainier &page = *contexte().parametresApplication->semainier();
    s.outilActif = racine.outil();
    s.visionneuse = racine.lecteur;
    s.masquerRaccourcis = racine.masquer;
    s.modeAED = racine.modeAED;
    s.justeAEDQuiTravaillent = page.afficherJusteAEDQuiTravaillent();
    s.justePostesUtilises = page.afficherJustePostesUtilises();
    // "<Aucun poste>" is no post the user made.
    const TListePostes &postes = anneeScolaire().listeDesPostes();
    // The entry is counted in effectif only when it exists, which a non-negative id tells: 5
    // entries with it give 4 posts, 5 without it stay 5.
    s.nombrePostes = postes.effectif() - (postes.renvoieIDAucunPoste() >= 0 ? 1 : 0);
    s.lundiCourant = FSemainier.lundiCourant();
    s.premierLundi = FSemainier.premierLundi();
    s.dernierLundi = FSemainier.dernierLundi();
    // Weeks are identified by their Monday, so today is first brought back to its own: a Thursday
    // is tested through the Monday three days earlier.
    s.semaineAujourdhuiAffichable =
        FSemainier.semaineAffichable(TListeBarrettesSemainier::lundiDe(zk::THorloge::aujourdhui()));
    return s;
}

void TPanneauSemainier::miseAJourBarreOutils()
{
    if (!FPlanner || !barreOutils())
        return;
    // The base's rules go first so that the board's can override them for the same button.
    miseAJourBarreOutilsRacine();
    const TSituationBoutonsSemainier s = situationBoutons();
    for (int i = 0; i < NOMBRE_COMMANDES; ++i) {
        const auto b = static_cast<B>(i);
        // An empty answer means the board has no rule for that command, and the button keeps the
        // state the base gave it.
        if (const std::optional<TEtatBouton> etat = etatBoutonSemainier(b, s))
            appliqueEtat(b, *etat);
    }
    if (FIndiceSeparation9 >= 0)
        barreOutils()->setVisible(FIndiceSeparation9, separationSupprimerSemainierVisible(s));
    // Comes last, once the visibility of buttons and separator is settled.
    barreOutils()->replace();
}

} // namespace thrx
