#pragma once
// The main window's start-up: the data opened (or made) and linked to the window, the
// offer of a newer autosave backup, the start-up password, the warnings of a viewer run,
// and the steps of the first showing (release-version warning, tips, silent update check,
// resolution alert). It owns the update check, made on first use.
#include "src/classes/copies/SuiviSession.h"

#include <QString>
#include <QtGlobal>

#include <functional>
#include <memory>
#include <optional>

namespace thrx {

class TFormPrincipale;
class TMiseAJourProgramme;
class TParametresApplicationDemarrage;
struct TSauvegardePlusRecente;
struct TContexteFenetrePrincipale;

class TDemarrageFenetrePrincipale
{
public:
    // The screens the first showing may open, each replaceable (tests): the release-version
    // warning with its text, the start-up tips on the start-up settings (true when they
    // changed them), the resolution alert (it shows only on a screen too small).
    struct TOuvreurs
    {
        std::function<void(const QString &aMessage)> avertissementVersion;
        std::function<bool(TParametresApplicationDemarrage &aParametres)> conseils;
        std::function<void()> alerteResolution;
    };

    TDemarrageFenetrePrincipale(TFormPrincipale &aFenetre, TContexteFenetrePrincipale &aContexte);
    ~TDemarrageFenetrePrincipale();
    TDemarrageFenetrePrincipale(const TDemarrageFenetrePrincipale &) = delete;
    TDemarrageFenetrePrincipale &operator=(const TDemarrageFenetrePrincipale &) = delete;

    TOuvreurs &ouvreurs() { return FOuvreurs; }
    // The program's own screens for the first showing.
    TOuvreurs ouvreursParDefaut();

    // The data file read, the newer backup offered, the start-up backup begun, the data made
    // when there is no file, then linked to the window. False when the start is refused
    // (start-up password): nothing is to be built then.
    bool ouvreDonnees();
    // Viewer mode: the data file read again, the window rebuilt on it.
    void rechargeDonnees();
    // The data file a link to nothing: she asked for a new year there, empty data are made (the
    // first save writes them through the link). The caller rebuilds the window.
    void commenceALEmplacementDuLien();
    // A start stopped before the window was shown (a signal during a box of the start):
    // nothing is saved or written at the end.
    void abandonneDemarrage();

    // The warning of a run started while another holds the data, or whose lock file is a link or
    // another account's file (viewer mode, with why).
    void afficheAvertissementVerrou();
    // The warning of a data folder the run cannot write, or of a data file it could neither
    // replace nor write (viewer mode).
    void afficheAvertissementDossierNonInscriptible();

    // The window shows: its first showing's steps are queued once, after it is on screen.
    void fenetreAffichee();
    // The start-up steps of the first showing have run.
    bool premierAffichageFait() const { return FPremierAffichageFait; }
    // After the interface is built (from the first showing on): the tips once per run, then
    // the silent update check.
    void etapesApresInterface();

    // The update check, made with the data (none without them).
    TMiseAJourProgramme *miseAJourProgramme() { return FMiseAJourProgramme.get(); }
    TMiseAJourProgramme &miseAJourProgrammeCree();
    // The update check goes before the data it holds.
    void libereMiseAJourProgramme();

private:
    void afficheAvertissementDonneesNonRemplacables();
    void ouvrirDonnees();
    void creerDonnees();
    void branchementDonnees();
    // What she answered to the offer of a run's unsaved work, each the copy offered (empty: not so).
    struct TReponseOffre
    {
        QString FReportee;  // closed without an answer, or not restored: the next start offers it again
        QString FRefusee;   // her « Non », remembered for that file
        QString FRestauree; // her « Oui »: the data file now holds it
        // Her year placed elsewhere at a failed close, its offer left unanswered: offered again.
        TCopieAilleurs FCopieAilleurs;
    };
    // The work a run left unsaved (its autosave or emergency copy, aRecente) is offered before
    // the data are used.
    TReponseOffre proposeSauvegardeAutomatiqueRecente(const std::optional<TSauvegardePlusRecente> &aRecente);
    // Her year that her last run placed elsewhere at a failed close, named and offered back
    // (« Récupérer »), until she takes it back or says no; gone or changed, said once. What is
    // left unanswered goes into aReponse, carried over by this run's record.
    void proposeCopieAilleurs(TReponseOffre &aReponse);
    bool demandeMotDePasse();
    // A link or another account's file at the lock's name: aRaison says whose.
    void afficheAvertissementVerrouRefuse(const QString &aRaison);
    // Another account's entry at her record's name: her record aFichier beside it, said with whose.
    void signaleSuiviAPart(const QString &aFichier);
    // The steps of the first showing, once the window is on screen: the release-version
    // warning, the tips and the silent update check, then the resolution alert.
    void premierAffichage();
    void afficherAvertissementsVersionRelease();
    void afficheConseilsUtilisation();
    void verifierNouvelleVersionAuDemarrage();
    void messageAvertissementResolutionInsuffisante();

    TFormPrincipale &FFenetre;
    TContexteFenetrePrincipale &FContexte;
    TOuvreurs FOuvreurs;
    std::unique_ptr<TMiseAJourProgramme> FMiseAJourProgramme;
    bool FPremierAffichageDemande = false;
    bool FPremierAffichageFait = false;
};

// How long ago a backup was written, as the offer of a newer backup says it: « il y a moins
// d'une minute », « il y a 1 minute », « il y a 5 minutes ».
QString texteIlYA(qint64 aSecondes);

} // namespace thrx
