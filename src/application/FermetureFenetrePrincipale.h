#pragma once
// The main window's closing and its writes of the data: the start-up backup and the
// autosave thread (both write the backups, one after the other), the save of the menu and
// of the close request with its questions and the choices after a failed save, the end
// asked by the system (signals) or by the desktop session, and the restart after the data
// file was erased or replaced. Nothing writes the data file in viewer mode; every write is
// the atomic save.
#include "src/classes/copies/SuiviSession.h"
#include "zk/src/DossierPrive.h"
#include "zk/src/IdentiteFichier.h"

#include <QString>

#include <functional>
#include <future>
#include <memory>
#include <optional>

namespace thrx {

// The exit status of a run that ended without writing its data into the data file: they
// went into an emergency copy or the backups (or, traced, nowhere).
inline constexpr int CODE_SORTIE_DONNEES_NON_ENREGISTREES = 1;

class TFormPrincipale;
class TSauvegardeAutomatique;
struct TContexteFenetrePrincipale;
enum class TActionQuitterProgramme : bool;

class TFermetureFenetrePrincipale
{
public:
    // Starts the program again with these arguments (the program's name first); false
    // when it could not.
    using TRedemarreur = std::function<bool(const QStringList &)>;
    // Chooses a folder; empty when cancelled.
    using TChoixDossier = std::function<QString()>;
    // A yes/no question with a "do not show again" box: the answer, the box in aCochee.
    using TConfirmationAvecCase = std::function<bool(const QString &aTexte, const QString &aTexteCase, bool &aCochee)>;
    // The answers to a save that failed while quitting.
    // arretSysteme: the system asked to end while the box was open (the save is tried again).
    enum class TChoixEchecSauvegarde { reessayer, copieAilleurs, quitterSansEnregistrer, annuler, arretSysteme };
    // The answers to a save that found another file at the data file's place.
    // ouvrir: the program restarts on that file; remplacer: that file is in her backups, the save
    // may be tried again over it; copieAilleurs: her data were written where she chose.
    enum class TChoixFichierChange { ouvrir, copieAilleurs, remplacer, annuler };

    TFermetureFenetrePrincipale(TFormPrincipale &aFenetre, TContexteFenetrePrincipale &aContexte);
    ~TFermetureFenetrePrincipale();
    TFermetureFenetrePrincipale(const TFermetureFenetrePrincipale &) = delete;
    TFermetureFenetrePrincipale &operator=(const TFermetureFenetrePrincipale &) = delete;

    // Who answers the question with a box; a box of the program's own unless replaced (tests).
    void setConfirmationAvecCase(TConfirmationAvecCase aConfirmation)
    {
        FConfirmationAvecCase = std::move(aConfirmation);
    }
    void setRedemarreur(TRedemarreur aRedemarreur) { FRedemarreur = std::move(aRedemarreur); }
    // Who picks the folder of « Enregistrer une copie ailleurs… »; the folder dialog unless
    // replaced (tests).
    void setChoixDossier(TChoixDossier aChoixDossier) { FChoixDossier = std::move(aChoixDossier); }

    // The start-up backup is due: made on a worker thread once the window is on screen
    // (lanceSauvegardeDemarrage), or at once when something writes the data file or the
    // backups before (each waits for it first, attendSauvegardeDemarrage).
    void sauvegardeFichierDeDonneesExistant();
    void lanceSauvegardeDemarrage();
    // This session's record replaces the previous run's: its state at once, its first write on a
    // worker thread too (it waits for the disk, which the first frame need not).
    void demarreSuiviSession(const QString &aReportee, const TCopieAilleurs &aCopieAilleurs = {});
    // Waits for the start's writes: the record begun and the start-up backup, launched first
    // when it is still due (tests, writers).
    void attendSauvegardeDemarrage();
    void creerThreadSauvegardeAutomatique();
    void tuerThreadSauvegardeAutomatique();
    TSauvegardeAutomatique *threadSauvegardeAutomatique() { return FThreadSauvegardeAutomatique.get(); }

    // The save of the menu: the failure shown; false when nothing was written.
    bool sauveDonnees(TActionQuitterProgramme aQuitter);
    // What the last save of the data file warned of (its folder not synced), empty when nothing:
    // the data are saved all the same.
    const QString &avertissementSauvegarde() const { return FAvertissementSauvegarde; }
    // The set-up has reached a step worth keeping (identity, wizard, new year): the data
    // file is written at once, as « Sauver » does, not at the first autosave or quit.
    void sauveFinAssistant();
    // The menu's two ends of the run: with the data saved, or without.
    void quitter();
    void quitterSansSauver();
    // The close request: its questions, then its save; false when the window must stay open.
    bool fermetureAutorisee();
    // The system asks the program to end (SIGTERM, SIGHUP, SIGINT): the close request
    // without its questions, the data saved when modified. Over a close request under way
    // (its question or its failure box open) the boxes close and that close goes on as
    // the system's. When the save fails, the data go into an emergency copy and the run
    // ends with CODE_SORTIE_DONNEES_NON_ENREGISTREES.
    void fermetureDemandeeParLeSysteme(int aSignal);
    // The desktop session ends: the data saved when modified, nothing asked. False when a
    // save failed (the data then went into an emergency copy).
    bool sauvegardeFinSession();
    // The crash switch: an exception reached a guard. The modified data go into the
    // backups (never over the data file), the box says so, and the run stops.
    void arretSurException(const QString &aMessage, const QString &aClasse);
    // The run's exit status once the window is closed: 0, or
    // CODE_SORTIE_DONNEES_NON_ENREGISTREES.
    int codeSortie() const { return FCodeSortie; }
    // The data must be written before the run ends: what the close's question and the status bar's
    // mark of a failed save say alike.
    bool sauvegardeAttendue() const;
    // The window goes without its close request (the application ended another way): a
    // last try, traced; when it fails, the work goes into an emergency copy and the run's status
    // is CODE_SORTIE_DONNEES_NON_ENREGISTREES. Tried once, before the status is read.
    void derniereSauvegarde();
    // The window goes: the session's record notes a clean end when nothing is left unsaved
    // (exit status 0, no save owed), so that the next start offers nothing.
    void noteFinDeSession();

    // The data file erased (its two questions asked before), then the restart.
    void effacerFichierDeDonneesEtRedemarrer();
    // The data file was erased or replaced: no save, no question, a restart.
    void redemarreApresRemplacement();

private:
    struct TEchecSauvegarde
    {
        QString FMessage;
        // Another file than the one the session read or wrote stands at the data file's place.
        bool FFichierChange = false;
    };
    // Whether an emergency copy stands for the save (the run ends: nothing is owed any more) or
    // only keeps the work while the session goes on.
    enum class TPorteeCopie : bool { seancePoursuivie, finDeSeance };

    // The save itself: its failure, nothing when the file is written.
    std::optional<TEchecSauvegarde> essaieSauveDonnees(TActionQuitterProgramme aQuitter);
    // The data file changed under the session: her work first goes into a copy of her own, then
    // she chooses in one box. aEnFermeture: asked by the close, which goes on by itself.
    TChoixFichierChange choixFichierDonneesChange(bool aEnFermeture);
    // The file at the data file's place now joins her backups, kept until she removes it, and
    // becomes the one a save may replace; false, told, when it could not be copied.
    bool prendFichierPresentCommeRemplacable();
    // The save's warning, when there is one, in a box.
    void afficheAvertissementSauvegarde();
    // The session's emergency copy is now aNom in aLieu, the very file aVu: the one it wrote before
    // is removed, while it is still the file it wrote.
    void remplaceCopieDeLaSeance(const zk::TDossierPrive &aLieu, const QString &aNom, const zk::TFichierVu &aVu);
    // A restart on the data file as it is, nothing saved. aEnFermeture: within the close, which
    // then ends the window itself.
    void redemarreSurFichierPresent(bool aEnFermeture);
    // The session's data file is still the one it read or last wrote.
    bool fichierDonneesIntact() const;
    bool fermetureAcceptee();
    // The question of a close that saves; after a failed save, what the close will try.
    QString questionQuitter() const;
    // The save of the close request; false when the window must stay open.
    bool sauvegardeEnSortant();
    TChoixEchecSauvegarde demandeChoixEchecSauvegarde(const QString &aRaison);
    // The data written atomically into a folder the user picks; true once written.
    bool enregistreCopieAilleurs();
    // Her year written as aCible (aOctets) noted in her notes and her record, with the data file as
    // her session had it, so that the next start offers it back: why that start will not (in
    // French), empty when it will. Her record counts only where nobody else may write it.
    QString noteCopieAilleurs(const QString &aCible, const QByteArray &aOctets);
    // The data written atomically, under an emergency copy's name, into the first of its
    // folders that takes them (traced); the copy's full name, empty when none did.
    QString ecritCopieSecours(TPorteeCopie aPortee = TPorteeCopie::finDeSeance);
    // The close that the system asked for could not save: the emergency copy, the exit
    // status, nothing saved at the end.
    void finSystemeSansSauvegarde(const QString &aRaison);
    void erreurSauvegardeAutomatique(const QString &aMessage);
    // The start-up backup failed (aMessage, in French): marked in the status bar, with why.
    void erreurSauvegardeDemarrage(const QString &aMessage);
    void sauvegardeAutomatiqueReussie();

    TFormPrincipale &FFenetre;
    TContexteFenetrePrincipale &FContexte;
    TRedemarreur FRedemarreur;
    TChoixDossier FChoixDossier;
    TConfirmationAvecCase FConfirmationAvecCase;
    std::unique_ptr<TSauvegardeAutomatique> FThreadSauvegardeAutomatique;
    // The start's writes: the start-up backup and the record's, each task ending with the one before.
    std::future<void> FSauvegardeDemarrage;
    // The start-up backup until it is launched.
    std::function<void()> FSauvegardeDemarrageDue;
    // The autosave starts once the start-up backup is done (both write the backups).
    bool FCreerThreadApresSauvegardeDemarrage = false;
    // The autosave fails since its last completed pass.
    bool FSauvegardeAutomatiqueEnEchec = false;
    int FCodeSortie = 0;
    QString FAvertissementSauvegarde;
    // The last save of the data file failed, and why (none once a save succeeds): the question
    // of the close then says what the close will try instead of promising a save.
    std::optional<TEchecSauvegarde> FDernierEchecSauvegarde;
    // The emergency copy this session wrote last (none: empty name).
    zk::TDossierPrive FLieuCopieSeance;
    QString FNomCopieSeance;
    zk::TFichierVu FVuCopieSeance;
};

} // namespace thrx
