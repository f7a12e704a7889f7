/*
 * Builds the program's dialogs from one table of named factories, so that a test can run the same
 * check on each. A MondeDialogues owns the data, lists and folders; a factory borrows from it and
 * returns a widget the caller owns. pourChaqueDialogue creates, shows, hands over and destroys one
 * widget before it builds the next, while a timer dismisses stray modal windows. The world must
 * outlive the widgets made from it, and a QApplication must exist before the first is built. As
 * the world is shared, what one dialog changes in it is seen by the later ones.
 */
#pragma once
// Every dialog of the program built as its opener builds it, on a world of fixture data:
// the one list that the tests going over all dialogs share (their fit on the screen, their
// help button).
//
// Header-only: include it from a test of the interface.
#include "src/application/Ecran22PlanningHebdomadaireDetache.h"
#include "src/classes/DonneesProgramme.h"
#include "src/classes/copies/EmplacementsFichiers.h"
#include "src/classes/parametres/ParametresApplication.h"
#include "src/classes/parametres/ParametresApplicationBilanInternat.h"
#include "src/classes/parametres/ParametresApplicationDemarrage.h"
#include "src/classes/parametres/ParametresApplicationDetailActiviteAED.h"
#include "src/classes/parametres/ParametresApplicationExportationListePostes.h"
#include "src/classes/parametres/ParametresApplicationExportationPlanning.h"
#include "src/classes/parametres/ParametresApplicationFichePoste.h"
#include "src/classes/parametres/ParametresApplicationRapportActivite.h"
#include "src/classes/readWrite/AnneeScolaire.h"
#include "src/classes/readWrite/InfosReserve.h"
#include "src/classes/readWrite/ParametresMetier.h"
#include "src/classes/readWrite/PlanningHebdomadaire.h"
#include "src/classes/readWrite/Semainier.h"
#include "src/classes/readWrite/Surveillant.h"
#include "src/classes/readWrite/Utilisateur.h"
#include "src/classes/readWrite/listes/ListePostes.h"
#include "src/exports/DialogueRapport.h"
#include "src/forms/AlerteResolutionEcran.h"
#include "src/forms/Ecran04RestaurerFichierDonnees.h"
#include "src/forms/Ecran05ChoisirAnneeScolaire.h"
#include "src/forms/Ecran06PlagesHorairesQuotidiennes.h"
#include "src/forms/Ecran07ParametresMetier.h"
#include "src/forms/Ecran08CreerCalendrierScolaire.h"
#include "src/forms/Ecran09CreerPostesVieScolaire.h"
#include "src/forms/Ecran10CreerEquipe.h"
#include "src/forms/Ecran11CreerModifierPoste.h"
#include "src/forms/Ecran12CreerModifierSurveillant.h"
#include "src/forms/Ecran13HistoriqueActions.h"
#include "src/forms/Ecran14CopierFichierDeDonnees.h"
#include "src/forms/Ecran15DetailActiviteSurveillant.h"
#include "src/forms/Ecran16ExporterPlanningHebdomadaire.h"
#include "src/forms/Ecran17CreerPlusieursAED.h"
#include "src/forms/Ecran18VoirOrganisationHebdomadaireActuelle.h"
#include "src/forms/Ecran19AjouterPlanningHebdomadaire.h"
#include "src/forms/Ecran20ModifierPlanningHebdomadaire.h"
#include "src/forms/Ecran21RecupererFichierDeDonnees.h"
#include "src/forms/Ecran23AjouterBarrettes.h"
#include "src/forms/Ecran24ParametresApplication.h"
#include "src/forms/Ecran25ImporterBarrettesDansSemainier.h"
#include "src/forms/Ecran26SaisirMotDePasseDemarrage.h"
#include "src/forms/Ecran27AjouterModifierOuvertureExceptionnelle.h"
#include "src/forms/Ecran30ConseilsDeDemarrage.h"
#include "src/forms/Ecran31RaccourcisClavier.h"
#include "src/forms/Ecran32ModifierMotDePasseDemarrage.h"
#include "src/forms/Ecran34ContenuDuPressePapiers.h"
#include "src/forms/Ecran35InformationsDeveloppement.h"
#include "src/forms/Ecran36APropos.h"
#include "src/forms/Ecran37ExporterListePostes.h"
#include "src/forms/Ecran38SimulateurHoraireHebdomadaireTheorique.h"
#include "src/forms/Ecran39VoirCalendrierAnnuel.h"
#include "src/forms/Ecran40CalculateurReserveHoraire.h"
#include "src/forms/Ecran42ChoisirDuree.h"
#include "src/forms/Ecran43InformationsTechniques.h"
#include "src/forms/Ecran45CreerFichesDePostesAED.h"
#include "src/forms/Ecran46CreerBilanInternat.h"
#include "src/forms/Ecran47CreerRapportActivite.h"
#include "tests/support/AnneeScolaireFactice.h"
#include "tests/support/AssistantFactice.h"
#include "tests/support/ClasseurExemple.h"
#include "tests/support/PlannerRacineFactice.h"
#include "tests/support/ReleveSystemeFactice.h"
#include "tests/support/TestSupport.h"
#include "zk/src/classes/TInformationsSysteme.h"
#include "zk/src/gui/FormNouvelleVersionDisponible.h"
#include "zk/src/gui/FormOuvertureRefusee.h"
#include "zk/src/gui/FormPrevisualisationXLS.h"
#include "zk/src/gui/FormSaisirUneDonnee.h"
#include "zk/src/gui/FormTelechargerEtSauvegarderFichier.h"
#include "zk/src/gui/FormVoirErreur.h"
#include "zk/src/gui/FormVoirFichierINF.h"
#include "zk/src/gui/TRenduClasseur.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

namespace testsupport {

// The dialogs' names are the program's own.
using namespace thrx;

// What the dialogs are given: the fixture year, a wizard, the program's data and folders.
struct MondeDialogues
{
    // The body runs once every member below is built, so it can aim rapport at parts of env and
    // prepare the wizard held by programme. rapport keeps plain addresses into env: a world has to
    // stay where it was built, since moving it would leave those addresses on the old object.
    MondeDialogues()
    {
        // Done on the programme's own wizard, which the factories of ecran05 to ecran08 use. The
        // separate assistant member is another object and serves ecran09, ecran10, ecran12 and
        // ecran17.
        testsupport::valideEtapes(*programme.donnees->assistantDemarrage(), 2);
        rapport.anneeScolaire = env.annee.get();
        rapport.collector = &env.collector;
        rapport.theme = &env.theme;
        rapport.nomEtablissement = QStringLiteral("Collège Jean Moulin");
        // reserve is prepared for ecran40_reserve, the one factory that receives it. 35 * 60 is
        // 2100: durations are written as hours times sixty, here 35 hours in minutes.
        reserve.setDejaRenseigne(true);
        reserve.setNombreSemainesHabituelles(36);
        reserve.setHoraireHebodomadaireSemaine(1, 35 * 60);
    }

    testsupport::TProgrammeFactice programme;
    // The assistant below asks for the same 60 AED and 25 postes, so keep the two in step when a
    // count changes. The ecran27 row also relies on the sixty, through aed(60).
    testsupport::TEnvironnementPlanner env{{.nombreAED = 60, .nombrePostes = 25, .nombrePlannings = 3}};
    // Declared before assistant, whose initialiser dereferences it: members are built in the order
    // of their declaration. Destruction runs the other way, so assistant goes first and never
    // outlives what it was built from.
    std::unique_ptr<TIdentiteEtablissement> identite = testsupport::annee_factice::identite();
    std::unique_ptr<TAssistantDemarrage> assistant =
        testsupport::annee_factice::assistant(*identite, {.nombreAED = 60, .nombrePostes = 25});
    // The AED dialog keeps references to its lists: they live as long as the world.
    const QStringList nomsEtPrenoms = assistant->equipe()->renvoieListeNomsEtPrenoms(true);
    // Taken from assistant while the world is being built, so it must stay below that member. Both
    // lists are const snapshots: a name added to the team later does not appear in them.
    const QStringList diminutifs = assistant->equipe()->renvoieListeDiminutifs(true);
    // Must stay above emplacements, whose initialiser calls chemin on it. Being declared earlier,
    // it is also destroyed later, so the folder object outlasts the locations drawn from it.
    testsupport::DossierTemporaire dossier;
    TEmplacementsFichiers emplacements{dossier.chemin(QStringLiteral("donnees")),
                                       dossier.chemin(QStringLiteral("sauvegardes"))};
    // A separate object from programme.donnees, despite the like name. It receives a fixed moment,
    // 1 September 2025 at 08:00, and not the clock's, so this value is the same on each run.
    TDonneesProgramme donnees{zk::enTDateTime(QDate(2025, 9, 1), QTime(8, 0))};
    TParametresApplication parametres;
    TParametresApplicationExportationPlanning exportPlanning;
    TParametresApplicationExportationListePostes exportPostes;
    TParametresApplicationDetailActiviteAED detailActivite;
    TParametresApplicationFichePoste fichesPostes;
    TParametresApplicationBilanInternat bilanInternat;
    TParametresApplicationRapportActivite rapportActivite;
    TParametresApplicationDemarrage demarrage;
    TParametresMetier parametresMetier;
    TInfosReserve reserve;
    TUtilisateur utilisateur{QStringLiteral("Camille Martin"), QString(), true};
    TContexteRapport rapport;
    // Only created here; the apercu_classeur factory fills it when called. It belongs to the world
    // so that it is still there after that factory has returned, while the preview is on screen.
    zk::TClasseur classeur{2};

    // Gives the first aNombre members of env's team, indexes 0 to aNombre - 1, as bare pointers
    // that are valid no longer than the year. The caller keeps aNombre within the team's size, 60
    // with the counts set above. Zero gives an empty list.
    std::vector<const TSurveillant *> aed(int aNombre) const
    {
        std::vector<const TSurveillant *> l;
        for (int i = 0; i < aNombre; ++i)
            l.push_back(env.annee->equipe().renvoieObjet(i));
        return l;
    }
};

// An invented release that nouvelle_version and telecharger_nouvelle_version share, so both
// windows speak of the same one. Major 2 and minor 4 agree with the 2.4.0 of the file name and lie
// above the 1.0.0 that nouvelle_version also receives. The notes end their lines with a carriage
// return and a line feed.
inline zk::TVersionINF versionProposee()
{
    zk::TVersionINF v;
    v.majeure = 2;
    v.mineure = 4;
    v.fichier = QStringLiteral("Horaxis-2.4.0.deb");
    v.url = QStringLiteral("https://www.example.org/Horaxis-2.4.0.deb");
    v.releaseNotes = QStringLiteral("- Rapports plus rapides\r\n- Restauration plus sûre\r\n");
    return v;
}

using TFabrique = std::function<std::unique_ptr<QWidget>(MondeDialogues &)>;

// One row of the table. nom points to a string literal, so it stays valid for the whole run and
// can be used in a failure message. cree builds a fresh widget at each call and gives its
// ownership to the caller.
struct TDialogue
{
    const char *nom;
    TFabrique cree;
};

// Lets a row name just its class and constructor arguments. Forwarding keeps lvalues as
// references, so m.env.theme reaches the constructor as the world's own object and not as a copy
// made here. A bare braced list cannot be deduced through A, which is why rows spell out types
// such as QStringList{...} or TEntreesSimulation{...}. T must derive from QWidget, whose virtual
// destructor lets the widget be deleted through the base pointer.
template <typename T, typename... A>
std::unique_ptr<QWidget> dialogue(A &&...aArguments)
{
    return std::make_unique<T>(std::forward<A>(aArguments)...);
}

// Every dialog, as its opener builds it (the openers' titles where the dialog takes one).
inline const std::vector<TDialogue> &dialogues()
{
    // Filled at the first call and kept until the program ends, so the reference returned stays
    // valid. The lambdas capture nothing and receive the world at each call: the same rows can
    // serve one world after another. The order of the rows is the order in which
    // pourChaqueDialogue visits them.
    static const std::vector<TDialogue> liste = {
        {"ecran04_restaurer",
         [](MondeDialogues &m) {
             return dialogue<TFormRestaurerFichierDonneesSauvegarde>(nullptr, m.emplacements, nullptr);
         }},
        {"ecran05_annee_scolaire",
         [](MondeDialogues &m) {
             return dialogue<TFormChoisirAnneeScolaire>(nullptr, m.programme.donnees->theme(),
                                                        *m.programme.donnees->assistantDemarrage(), nullptr, nullptr);
         }},
        {"ecran06_plages_horaires",
         [](MondeDialogues &m) {
             return dialogue<TFormPlagesHoraires>(nullptr, m.programme.donnees->theme(),
                                                  m.programme.donnees->actionsCollector(),
                                                  *m.programme.donnees->assistantDemarrage(), nullptr, nullptr);
         }},
        {"ecran07_parametres_metier",
         [](MondeDialogues &m) {
             return dialogue<TFormParametresMetier>(nullptr, m.programme.donnees->theme(),
                                                    m.programme.donnees->assistantDemarrage(), nullptr, nullptr, true,
                                                    nullptr);
         }},
        {"ecran08_calendrier_scolaire",
         [](MondeDialogues &m) {
             return dialogue<TFormVacancesScolaires>(nullptr, m.programme.donnees->theme(),
                                                     *m.programme.donnees->assistantDemarrage(), true, false, nullptr);
         }},
        {"ecran09_postes",
         [](MondeDialogues &m) {
             return dialogue<TFormPostesVieScolaire>(nullptr, &m.env.theme, m.env.dispatcher, m.env.collector,
                                                     *m.assistant, nullptr, nullptr, nullptr, false);
         }},
        {"ecran10_equipe",
         [](MondeDialogues &m) {
             return dialogue<TFormEquipe>(nullptr, &m.env.theme, m.env.dispatcher, m.env.collector, *m.assistant, false,
                                          nullptr, nullptr);
         }},
        {"ecran11_poste",
         [](MondeDialogues &m) {
             return dialogue<TFormPoste>(nullptr, &m.env.theme, QStringList{TListePostes::INTITULE_AUCUN_POSTE},
                                         nullptr, QStringLiteral("Créer un nouveau poste \"Vie Scolaire\""));
         }},
        {"ecran12_aed",
         [](MondeDialogues &m) {
             // The two lists are passed as members of the world and not as fresh results of the
             // assistant's getters: a temporary list would be gone when the factory returns, while
             // the dialog still refers to it.
             return dialogue<TFormSurveillant>(nullptr, &m.env.theme, contexteSurveillant(*m.assistant, nullptr),
                                               m.nomsEtPrenoms, m.diminutifs, nullptr,
                                               QStringLiteral("Créer un nouvel AED pour l'année scolaire 2025/2026"));
         }},
        {"ecran13_historique",
         [](MondeDialogues &m) { return dialogue<TFormHistoriqueActions>(nullptr, m.donnees, nullptr); }},
        {"ecran14_copier",
         [](MondeDialogues &m) {
             return dialogue<TFormCopierFichierDeDonnees>(nullptr, m.donnees, m.emplacements, nullptr);
         }},
        {"ecran15_detail_activite",
         [](MondeDialogues &m) {
             // Built by hand and not through dialogue<T>, because the widget still has to be
             // resized before it is handed over. 70 days are ten whole weeks, so the date falls on
             // the same weekday as premierLundi.
             auto f = std::make_unique<TFormDetailActiviteAED>(nullptr, *m.env.annee,
                                                               *m.env.annee->equipe().renvoieObjet(0), m.detailActivite,
                                                               m.env.annee->semainier()->premierLundi().addDays(70));
             // As the opener sizes it before fitting it.
             f->resize(1834, 911);
             return std::unique_ptr<QWidget>(std::move(f));
         }},
        {"ecran16_exporter_planning",
         [](MondeDialogues &m) {
             auto f = std::make_unique<TFormBoiteDeDialogueExporterPlanningHebdomadaire>(
                 nullptr, *m.env.annee, m.env.theme, m.env.collector, m.exportPlanning,
                 QStringLiteral("Collège Jean Moulin"), false);
             // Set after construction, as the constructor receives no window title here; this is
             // why the row keeps f instead of calling dialogue<T>.
             f->setWindowTitle(QStringLiteral("Exporter le planning hebdomadaire au format PDF"));
             return std::unique_ptr<QWidget>(std::move(f));
         }},
        {"ecran17_plusieurs_aed",
         [](MondeDialogues &m) {
             return dialogue<TFormCreerPlusieursAED>(nullptr, &m.env.theme, *m.assistant->equipe(),
                                                     *m.assistant->calendrierScolaire(), true,
                                                     QStringLiteral("Créer plusieurs AED"));
         }},
        {"ecran18_organisation_hebdomadaire",
         [](MondeDialogues &m) {
             return dialogue<TFormVoirOrganisationHebdomadaireActuelle>(nullptr, *m.env.annee, m.env.collector,
                                                                        nullptr);
         }},
        {"ecran19_ajouter_planning",
         [](MondeDialogues &m) {
             return dialogue<TFormAjouterPlanningHebdomadaire>(
                 nullptr, *m.env.annee, m.env.theme, m.env.annee->renvoieIntitulesPlanningsHebdomadaires(QString()));
         }},
        {"ecran20_modifier_planning",
         [](MondeDialogues &m) {
             return dialogue<TFormModifierPlanningHebdomadaire>(
                 nullptr, m.env.theme, m.env.annee->renvoieIntitulesPlanningsHebdomadaires(QString()));
         }},
        {"ecran21_recuperer",
         [](MondeDialogues &m) {
             return dialogue<TFormRecupererFichierDeDonnees>(nullptr, m.donnees, m.emplacements,
                                                             TModesFonctionnement::tmfNormal, nullptr);
         }},
        {"ecran22_planning_detache",
         [](MondeDialogues &m) {
             return dialogue<TFormPlanningHebdomadaireDetache>(m.env.contexte(), m.env.planning().id(), nullptr,
                                                               nullptr);
         }},
        {"ecran23_ajouter_barrettes",
         [](MondeDialogues &m) {
             return dialogue<TFormAjouterBarrettePlanningHebdomadaire>(
                 nullptr, *m.env.annee, m.env.theme, m.env.planning(), &m.env.dispatcher, false, nullptr, false);
         }},
        {"ecran24_parametres",
         [](MondeDialogues &m) {
             // c lasts only for this call, but what its pointers aim at, the settings, the list of
             // postes and the theme, belongs to the world and stays alive behind the dialog.
             TContexteEcran24ParametresApplication c;
             c.parametres = &m.parametres;
             c.listePostes = &m.env.annee->listeDesPostes();
             c.internat = true;
             c.semainierCree = true;
             c.theme = &m.env.theme;
             // Both callbacks do nothing, so triggering them from the dialog opens no second
             // window.
             c.ouvreMotDePasse = [](QWidget *) {};
             c.ouvreConseils = [](QWidget *, TParametresApplicationDemarrage &) {};
             return dialogue<TFormParametresApplication>(nullptr, c, rpDemarrage,
                                                         QStringLiteral("Configuration du programme"));
         }},
        {"ecran25_importer_barrettes",
         [](MondeDialogues &m) {
             return dialogue<TFormImporterBarrettes>(nullptr, *m.env.annee, m.env.theme,
                                                     m.env.annee->semainier()->premierLundi().addDays(70));
         }},
        {"ecran26_mot_de_passe",
         [](MondeDialogues &) {
             // The callback answers false whatever text it gets, so it accepts no password during
             // a test.
             return dialogue<TFormSaisieMotDePasseDemarrage>(
                 nullptr, [](const QString &) { return false; }, nullptr);
         }},
        {"ecran27_ouverture_exceptionnelle",
         [](MondeDialogues &m) {
             // aed(60) covers the whole fixture team, the longest list this world can give. 18 *
             // 60 is 1080, eighteen hours in minutes.
             return dialogue<TFormOuvertureExceptionnelle>(nullptr, m.env.theme, m.aed(60), nullptr, true, true,
                                                           18 * 60, QDate(2025, 11, 19));
         }},
        {"ecran30_conseils",
         [](MondeDialogues &m) {
             return dialogue<TFormConseilsDeDemarrage>(nullptr, m.demarrage, TCaseNePlusAfficher::affichee,
                                                       TConseilAffiche::suivant, nullptr);
         }},
        {"ecran31_raccourcis_planning",
         [](MondeDialogues &) {
             return dialogue<TFormRaccourcisClavier>(nullptr, true, QStringLiteral("Raccourcis clavier"),
                                                     TEcranRaccourcis::terPlanningHebdomadaire, true, false);
         }},
        {"ecran31_raccourcis_semainier",
         [](MondeDialogues &) {
             return dialogue<TFormRaccourcisClavier>(nullptr, true, QStringLiteral("Raccourcis clavier"),
                                                     TEcranRaccourcis::terSemainier, true, false);
         }},
        {"ecran32_modifier_mot_de_passe",
         [](MondeDialogues &m) { return dialogue<TFormCreerModifierMotDePasse>(nullptr, m.utilisateur, nullptr); }},
        {"ecran34_presse_papiers",
         [](MondeDialogues &) {
             // Numbered 1 to 25 through i + 1. Twenty-five is the very limit that the last text
             // announces, so the dialog is built with as many lines as it speaks of.
             QStringList lignes;
             for (int i = 0; i < 25; ++i)
                 lignes << QStringLiteral("Surveillance de la cour de récréation %1").arg(i + 1);
             return dialogue<TFormContenuDuPressePapiers>(
                 nullptr, QStringLiteral("Contenu du presse-papiers pour ajouter des postes"), lignes, 25, 50,
                 QStringLiteral("Vous retrouvez ici le contenu actuel du presse-papiers."),
                 QStringLiteral("de l'intitulé d'un poste"), QStringLiteral("le nombre de postes est limité à 25"));
         }},
        {"ecran35_informations_developpement",
         [](MondeDialogues &m) {
             // The widget comes from a function and not from a class named here, so dialogue<T>
             // cannot build it; the result goes straight into a unique_ptr and is freed like the
             // others.
             return std::unique_ptr<QWidget>(
                 creeFormInformationsDeveloppement(nullptr, m.donnees, m.emplacements, nullptr));
         }},
        {"ecran36_a_propos", [](MondeDialogues &) { return dialogue<TFormAProposDe>(nullptr, nullptr); }},
        {"ecran37_exporter_postes",
         [](MondeDialogues &m) {
             return dialogue<TFormExporterListePostes>(nullptr, nullptr, TFormatExportation::tfeXLS, m.exportPostes);
         }},
        {"ecran38_simulateur",
         [](MondeDialogues &m) {
             return dialogue<TFormSimulateur>(nullptr, &m.env.theme, m.parametresMetier,
                                              TEntreesSimulation{75, 1205, 39, true, true, true},
                                              QStringLiteral("Simulateur d'horaire hebdomadaire théorique"));
         }},
        {"ecran39_calendrier_annuel",
         [](MondeDialogues &m) {
             return dialogue<TFormCalendrierAnnuel>(nullptr, m.env.theme, *m.env.annee, m.identite.get(), true,
                                                    nullptr);
         }},
        {"ecran40_reserve",
         [](MondeDialogues &m) {
             // Durations are again hours times sixty plus minutes: 40 * 60 + 50 is 2450, that is
             // 40 h 50, and 1607 * 60 is 96420. reserve was filled in by the world's constructor.
             return dialogue<TFormCalculateurReserve>(nullptr, &m.env.theme, m.reserve, 39, 40 * 60 + 50, 1607 * 60,
                                                      100, QStringLiteral("Calculateur de \"réserve horaire\""));
         }},
        {"ecran42_choisir_duree",
         [](MondeDialogues &) {
             return dialogue<TFormChoisirDuree>(
                 QStringLiteral("Choisir un temps de travail particulier pour Camille Martin"), nullptr);
         }},
        {"ecran43_informations_techniques",
         [](MondeDialogues &m) {
             // Describes a single made-up monitor of 1366 by 768, so the screen handed to the
             // dialog is not that of the machine running the test.
             const zk::TReleveSysteme releve =
                 testsupport::releveSystemeFactice({zk::TMoniteur(1, 1366, 768, 96, true)});
             return std::unique_ptr<QWidget>(creeFormInformationsTechniques(
                 nullptr, zk::TInformationsSysteme(1024, releve), m.emplacements, nullptr));
         }},
        {"ecran45_fiches_de_postes",
         [](MondeDialogues &m) {
             // rapport was completed in the world's constructor, and the ecran46 and ecran47 rows
             // use it too. The settings go by address and belong to the world, whereas the context
             // itself is a temporary that ends with the call.
             return dialogue<TFormFichesDePostesAED>(
                 nullptr, TContexteEcran45{m.rapport, TFormatRapport::pdf, &m.fichesPostes, false, QString()});
         }},
        {"ecran46_bilan_internat",
         [](MondeDialogues &m) {
             return dialogue<TFormCreerBilanInternat>(
                 nullptr, TContexteEcran46{m.rapport, TFormatRapport::xlsx, &m.bilanInternat});
         }},
        {"ecran47_rapport_activite",
         [](MondeDialogues &m) {
             return dialogue<TFormRapportActivite>(
                 nullptr, TContexteEcran47{m.rapport, TFormatRapport::pdf, &m.rapportActivite});
         }},
        {"alerte_resolution",
         [](MondeDialogues &) {
             // The monitor is given by hand, 1280 by 720, so the warning can be built on a machine
             // with another screen. The minimum width and height are named constants, so a change
             // to them reaches this row.
             return dialogue<TFormAlerteResolutionEcran>(
                 nullptr, QStringLiteral("Utilisation de \"Horaxis\""), zk::TMoniteur(1, 1280, 720, 96, true),
                 QStringLiteral("Horaxis"), LARGEUR_MINIMALE_ECRAN, HAUTEUR_MINIMALE_ECRAN);
         }},
        {"saisir_une_donnee",
         [](MondeDialogues &) {
             return dialogue<zk::TFormSaisirUneDonnee>(
                 nullptr, QStringLiteral("Saisir la valeur personnalisée de l'en-tête à gauche"),
                 QStringLiteral("Valeur :"), 50, QString(), nullptr, QString(), QString(), true);
         }},
        {"voir_erreur",
         [](MondeDialogues &) {
             // An error put together by hand, so the window can be shown without a real failure of
             // the server.
             const zk::TErreur e(zk::TCodesErreur::tceTimeoutServeur, QStringLiteral("telechargeNouvelleVersion"),
                                 QStringLiteral("Le serveur ne répond pas. Réessayer plus tard."),
                                 QStringLiteral("Operation timed out after 1000 milliseconds"));
             return dialogue<zk::TFormVoirErreur>(nullptr, QStringLiteral("Horaxis"), e);
         }},
        {"ouverture_refusee",
         [](MondeDialogues &) {
             return dialogue<zk::TFormOuvertureRefusee>(
                 nullptr,
                 QStringLiteral("Aucun navigateur de cet ordinateur n'a pu ouvrir cette page. Vous pouvez copier son "
                                "adresse et l'ouvrir dans un navigateur, sur cet ordinateur ou sur un autre :"),
                 QStringLiteral("https://www.horaxis.fr/aide/08_15_exporter_fiches_de_postes_AED_pdf.php"),
                 zk::TGenreAdresse::adresse);
         }},
        {"voir_fichier_inf",
         [](MondeDialogues &) {
             return dialogue<zk::TFormVoirFichierINF>(nullptr, QStringLiteral("Horaxis"),
                                                      QStringLiteral("[Version]\nMajeure=2\nMineure=4\n"),
                                                      QStringLiteral("https://www.example.org/version.inf"));
         }},
        {"nouvelle_version",
         [](MondeDialogues &) {
             return dialogue<zk::TFormNouvelleVersionDisponible>(
                 nullptr, QStringLiteral("Une nouvelle version de \"Horaxis\" est disponible"), versionProposee(),
                 QStringLiteral("1.0.0"), true);
         }},
        {"telecharger_nouvelle_version",
         [](MondeDialogues &m) {
             // The destination lies under the world's temporary folder, which keeps it apart from
             // the user's own files.
             return dialogue<zk::TFormTelechargerFichier>(
                 nullptr, QStringLiteral("Téléchargement de la nouvelle version"), QStringLiteral("Horaxis"),
                 versionProposee(), m.dossier.chemin(QStringLiteral("telechargement")), true, zk::TMessageTermine::avec,
                 zk::TSimulateurErreurs());
         }},
        {"apercu_classeur",
         [](MondeDialogues &m) {
             // Order matters: the workbook is filled, the renderer is built from it, and the
             // preview comes last, from the renderer. The workbook is the world's single one, so
             // calling this row twice on one world runs the filling again on the same object.
             testsupport::remplitClasseurExemple(m.classeur);
             // Static because the factory can return only the widget: a local renderer would be
             // destroyed on return, while the preview is still to be shown.
             static std::unique_ptr<zk::TRenduClasseur> rendu;
             // Replacing the pointer destroys the renderer of the previous call, so a preview from
             // that call must be gone before this row is built again. pourChaqueDialogue meets
             // this by destroying each widget at the end of its turn.
             rendu = std::make_unique<zk::TRenduClasseur>(m.classeur);
             return dialogue<zk::TFormBoiteDeDialoguePreviewXLS>(nullptr, *rendu,
                                                                 QStringLiteral("Aperçu du rapport d'activité"));
         }},
    };
    return liste;
}

// Shows each dialog of the list in turn and hands it to aAction; a window a dialog opens on the
// way (a scaling notice on a small screen) is closed.
inline void pourChaqueDialogue(MondeDialogues &aMonde, const std::function<void(const TDialogue &, QWidget &)> &aAction)
{
    // The dialog being shown, or null between two of them; the timer's lambda reads it by
    // reference. It is declared before veille and so destroyed after it: the timer cannot fire on
    // a variable that is gone.
    QWidget *courant = nullptr;
    QTimer veille;
    // Qt runs this only while events are processed: in the processEvents below, in the nested loop
    // of a window opened with exec(), or when aAction handles events itself. Without it such a
    // nested loop would hold up the test, as nobody is there to close the window.
    QObject::connect(&veille, &QTimer::timeout, [&courant] {
        // While cree runs, courant is null, so a modal dialog opened from a constructor is
        // dismissed too. The dialog being visited is spared when it is modal itself, because it
        // then equals courant. A modal window that is not a QDialog makes the cast null and is
        // left open.
        if (auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget()); d != nullptr && d != courant)
            d->reject();
    });
    // The timer repeats, so when several windows open one after another, each is met by a later
    // tick.
    veille.start(50);
    for (const TDialogue &d : dialogues()) {
        const std::unique_ptr<QWidget> w = d.cree(aMonde);
        courant = w.get();
        // show() returns at once, where exec() would wait for the dialog to be closed and keep
        // aAction from being reached.
        w->show();
        // Lets the pending show, layout and paint events run, so that aAction does not measure a
        // dialog that has not been laid out yet.
        QApplication::processEvents();
        // A fatal gtest assertion inside aAction leaves aAction only; the loop carries on with the
        // next dialog.
        aAction(d, *w);
        w->hide();
        // Cleared before w is destroyed at the end of the turn. Otherwise a window opened by the
        // next constructor could be given the same address and be spared by the timer.
        courant = nullptr;
    }
}

} // namespace testsupport
