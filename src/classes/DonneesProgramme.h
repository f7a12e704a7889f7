#pragma once
// The root of everything the program keeps between two runs, and the data file that holds
// it. Top level of the file, in stream order, nothing between or after the items:
//   1. header (TBlocInformationsDebutFichier)      6. action journal (the set framing)
//   2. users                                        7. a Boolean, then the school identity
//   3. settings root                                   when true (false: no identity)
//   4. post-its, then their categories              8. a Boolean, then the start-up wizard
//   5. hour-reserve inputs                          9. a Boolean, then the new-year wizard
//                                                  10. a Boolean, then the school years
//
// Whether the data need saving comes from the journal's change counters (never from its
// collection switch or its trimming): the data file keeps the mark it last saved, and only
// a completed save of the data file itself moves it.
//
// A save serialises into memory first, then writes the file atomically: a save of the data
// file replaces only the file these data were read from or last written to (none for data
// begun without a file), never one that replaced it meanwhile, and follows a link there only
// when it is hers (a data file kept elsewhere): a link of another account is neither read nor
// written through (zk::TLiensCible::aSoi). A failed save
// leaves the previous file byte-identical, the journal as it was (no save recorded, no
// entry marked written) and the data modified. The format written
// travels with the write flow, the format read with the read flow; reading another file
// never changes how these data are saved.
#include "src/classes/ActionsCollector.h"
#include "src/classes/copies/EmplacementsFichiers.h"

#include "zk/src/DateTime.h"
#include "zk/src/Exception.h"
#include "zk/src/IdentiteFichier.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <utility>

namespace zk {
class IReadFlow;
class IWriteFlow;
} // namespace zk

namespace thrx {

class TAnneeScolaire;
class TAssistantDemarrage;
class TBlocInformationsDebutFichier;
class TIdentiteEtablissement;
class TInfosReserve;
class TListeAnneesScolaires;
class TListePostsIt;
class TListeUtilisateurs;
class TSuiviSession;
class TParametresApplication;
class TTheme;

// Character shifts, fixed for the system and stored in no file.
inline constexpr int DECALAGE_FICHIER_DONNEES = 41; // the data file and the autosave temporary file
inline constexpr int DECALAGE_FICHIER_ACTIONS = 47; // the action-journal file

// What a read or a save records in the action journal, and whether a save writes the
// journal file; "false" value first (zk/src/Types.h).
enum class TActionDemarrage : bool { sans, avec };
enum class TActionChargementDonnees : bool { sans, avec };
enum class TActionQuitterProgramme : bool { sans, avec };
enum class TActionSauverDonnees : bool { sans, avec };
enum class TFichierBinaireActions : bool { sans, avec };

// How far the reading of a data file went: one flag per top-level item, in stream order,
// each set as soon as its item has been read. Owned by the caller; it survives a failed
// read.
struct TEtapesLectureDonnees
{
    bool FBlocInformationsLu = false;
    bool FListeUtilisateursLue = false;
    bool FParametresLus = false;
    bool FListePostItLue = false;
    bool FInformationsReserveLues = false;
    bool FActionsCollectorLue = false;
    bool FBlocReserveLu = false; // the identity block (Boolean and, when true, the identity)
    bool FAssistantDemarrageLu = false;
    bool FAssistantNouvelleAnneeLu = false;
    bool FListeAnneesScolairesLue = false;

    bool operator==(const TEtapesLectureDonnees &) const = default;
};

class TEtapesLectureDonneesAssistant
{
public:
    static constexpr int NOMBRE_ETAPES = 10;

    // Every flag false.
    static void initialise(TEtapesLectureDonnees &aEtapesLectureDonnees);
    // Ten Boolean lines in the trace log, one per step in record order.
    static void L_(const TEtapesLectureDonnees &aEtapesLectureDonnees);
    // The flags in record order, and the number of leading flags set.
    static std::array<bool, NOMBRE_ETAPES> enTableau(const TEtapesLectureDonnees &aEtapesLectureDonnees);
    static int nombreEtapesLues(const TEtapesLectureDonnees &aEtapesLectureDonnees);
    // The trace label of step aEtape (0..9).
    static QString libelle(int aEtape);
};

// A shift outside 0..255 given to a save; raised before any file is touched.
class EDecalageHorsLimites : public zk::Exception
{
public:
    explicit EDecalageHorsLimites(int aDecalage);
};

// A whole data file serialised in memory, with the journal's counters once the actions of
// the save were recorded (what a completed write of these bytes has saved).
struct TDonneesSerialisees
{
    QByteArray FOctets;
    TMarqueModifications FMarque;
    // The journal's nombreEntreesAjoutees before the save recorded its own entries.
    quint64 FNombreEntreesAjoutees = 0;
};

class TDonneesProgramme
{
public:
    // Asks the user a yes/no question; answers true for Yes.
    using TFonctionConfirmation = std::function<bool(const QString &)>;

    // "Impossible de lire le fichier de donnéees %s", with the file name without its folder.
    static QString messageEchecLecture(const QString &aNomFichierDeDonnees);

    // New program data: a new header, one default user, default settings, empty post-its,
    // default reserve inputs, a collecting journal on the active user (start and creation
    // actions recorded), no identity, no wizard, no school year.
    explicit TDonneesProgramme(zk::TDateTime aDateDemarrageActuel);

    // Reads a data file. aEtapes is reset, then each flag is set once its item is read.
    // A file whose header is not a data file's throws EFichierNonFichierDeDonnees, a
    // format outside "1.0".."1.7" EFormatFichierDeDonneesNonPrisEnCharge (such a file is
    // neither overwritten nor offered for erasing); bytes left after the last item, or any
    // other failure, throw zk::Exception with messageEchecLecture (followed by the reason
    // for the bytes left). What was read is freed; aEtapes tells how far it went. A path
    // that is not a plain file, a file larger than any data file, or a link of another account
    // on the way, is refused before it is read, with its own message (zk::TLowLevelRead).
    // A current-format file sets the write-latest-format flag (the command line may have
    // cleared it).
    TDonneesProgramme(const QString &aNomFichierDeDonnees, zk::TDateTime aDateDemarrageActuel,
                      TEtapesLectureDonnees &aEtapes, TActionDemarrage aAjouterActionDemarrage,
                      TActionChargementDonnees aAjouterActionChargementDonnees);

    // The same from the bytes of a data file (preview, tests); aNomFichierDeDonnees only
    // names the file in messages and in the loading action. It never touches the
    // write-latest-format flag: reading these bytes does not change how the open data
    // are saved.
    TDonneesProgramme(const QByteArray &aOctets, const QString &aNomFichierDeDonnees,
                      zk::TDateTime aDateDemarrageActuel, TEtapesLectureDonnees &aEtapes,
                      TActionDemarrage aAjouterActionDemarrage,
                      TActionChargementDonnees aAjouterActionChargementDonnees);

    ~TDonneesProgramme();
    TDonneesProgramme(const TDonneesProgramme &) = delete;
    TDonneesProgramme &operator=(const TDonneesProgramme &) = delete;

    // Saving, steps 1 to 8, into memory: writes the journal file (atomically, in the data
    // folder of aEmplacements, with its own shift; a failure told to fixeQuandJournal's callback,
    // never thrown) when aSauverFichierBinaireActions,
    // records the save and quit actions when asked, then serialises the ten items with
    // shift aDecalageInterneReadWrite. A shift outside 0..255 throws EDecalageHorsLimites
    // before anything is written or recorded. Main thread only. Until the bytes are in
    // their file, hold a TActionsCollector::TEssaiSauvegarde over it.
    TDonneesSerialisees serialise(const QString &aNomFichierDeDonnees, int aDecalageInterneReadWrite,
                                  TActionQuitterProgramme aAjouterActionQuitterProgramme,
                                  TActionSauverDonnees aAjouterActionSauverDonnees,
                                  TFichierBinaireActions aSauverFichierBinaireActions,
                                  int aDecalageInterneReadWriteActions, const TEmplacementsFichiers &aEmplacements);
    // The ten items alone into a write flow (no action recorded, no journal file).
    void ecrisDonnees(zk::IWriteFlow &aFlux) const;
    // Item aIndice (0..NOMBRE_ELEMENTS - 1) of the top level, in file order.
    static constexpr int NOMBRE_ELEMENTS = 10;
    void ecrisElement(int aIndice, zk::IWriteFlow &aFlux) const;

    // Writes serialised bytes as the whole content of aNomFichier, atomically (temporary
    // file, sync, rename, sync of the folder). Any thread; touches no model object.
    static void ecrisFichier(const QString &aNomFichier, const QByteArray &aOctets);

    // The same for the data file: only over the file aAttendu, or another file that holds exactly
    // the bytes of aOctetsAttendus (made, never over another, when it is absent); fails with
    // zk::ECibleChangee, nothing replaced, when another year stands there, and with a
    // zk::Exception naming it when a link of another account does. Once the file is in place it
    // is written, even when its folder could not be synced after the rename: FAvertissement then
    // says why.
    struct TFichierDonneesEcrit
    {
        zk::TIdentiteFichier FIdentite;
        QString FAvertissement;
    };
    // With aSurPlace, a data file that a sticky folder keeps from being replaced is written in place.
    static TFichierDonneesEcrit ecrisFichierDonnees(const QString &aNomFichier, const QByteArray &aOctets,
                                                    const zk::TIdentiteFichier &aAttendu,
                                                    const zk::TEmpreinteOctets &aOctetsAttendus = {},
                                                    const zk::TEcritureSurPlace &aSurPlace = {});

    // serialise, ecrisFichier (ecrisFichierDonnees over identiteFichierDonnees() when aNomFichierDeDonnees
    // is the data file of aEmplacements), then (only once the file is in place) the data file's mark
    // := the serialised mark. A failure goes on to the caller with the previous file
    // intact, the journal as it was and the data still modified; zk::ECibleChangee when the data
    // file holds another year than these data come from. Answers what the data file's save warns
    // of (its folder not synced after the rename: the data are saved), empty when nothing.
    QString sauve(const QString &aNomFichierDeDonnees, int aDecalageInterneReadWrite,
                  TActionQuitterProgramme aAjouterActionQuitterProgramme,
                  TActionSauverDonnees aAjouterActionSauverDonnees, TFichierBinaireActions aSauverFichierBinaireActions,
                  int aDecalageInterneReadWriteActions, const TEmplacementsFichiers &aEmplacements);

    // The data file as these data last saw it: as read, then as each save wrote it; absent for
    // data begun without a file. Main thread. Fixed by hand when she takes another file as hers
    // (one replaced once copied into the backups).
    const zk::TIdentiteFichier &identiteFichierDonnees() const { return FIdentiteFichierDonnees; }
    void fixeIdentiteFichierDonnees(const zk::TIdentiteFichier &aIdentite) { FIdentiteFichierDonnees = aIdentite; }
    // The bytes of the data file as these data read or last wrote them (unknown without a file):
    // a file there that holds them is her year, whatever its identity says.
    const zk::TEmpreinteOctets &empreinteFichierDonnees() const { return FEmpreinteFichierDonnees; }

    // The journal's counters as last saved to the data file. Any thread.
    void marqueFichierDonneesSauve(const TMarqueModifications &aMarque);
    TMarqueModifications marqueFichierDonnees() const;
    // A data action (or, with aAussiActionGUI, a display action) happened since the data
    // file was last saved (or since these data were created or read). Any thread.
    bool donneesModifiees(bool aAussiActionGUI) const;

    // This run's record, told of each save of the data file and of each autosave; none
    // (the default) in viewer mode. Not owned. Any thread.
    void fixeSuiviSession(TSuiviSession *aSuivi) { FSuiviSession.store(aSuivi); }
    TSuiviSession *suiviSession() const { return FSuiviSession.load(); }

    // Blocks: const through const data, editable through the others.
    TBlocInformationsDebutFichier &blocInformations() { return *FBlocInformationsDebutFichier; }
    const TBlocInformationsDebutFichier &blocInformations() const { return *FBlocInformationsDebutFichier; }
    TListeUtilisateurs &listeUtilisateurs() { return *FListeUtilisateurs; }
    const TListeUtilisateurs &listeUtilisateurs() const { return *FListeUtilisateurs; }
    TParametresApplication &parametresApplication() { return *FParametresApplication; }
    const TParametresApplication &parametresApplication() const { return *FParametresApplication; }
    TListePostsIt &listePostsIt() { return *FListePostsIt; }
    const TListePostsIt &listePostsIt() const { return *FListePostsIt; }
    TInfosReserve &informationsReserve() { return *FInformationsReserve; }
    const TInfosReserve &informationsReserve() const { return *FInformationsReserve; }
    TActionsCollector &actionsCollector() { return *FActionsCollector; }
    const TActionsCollector &actionsCollector() const { return *FActionsCollector; }
    // nullptr until an identity is installed.
    TIdentiteEtablissement *identiteEtablissement() { return FIdentiteEtablissement.get(); }
    const TIdentiteEtablissement *identiteEtablissement() const { return FIdentiteEtablissement.get(); }
    TAssistantDemarrage *assistantDemarrage() { return FAssistantDemarrage.get(); }
    const TAssistantDemarrage *assistantDemarrage() const { return FAssistantDemarrage.get(); }
    TAssistantDemarrage *assistantNouvelleAnneeScolaire() { return FAssistantNouvelleAnneeScolaire.get(); }
    const TAssistantDemarrage *assistantNouvelleAnneeScolaire() const { return FAssistantNouvelleAnneeScolaire.get(); }
    TListeAnneesScolaires *listeAnneesScolaires() { return FListeAnneesScolaires.get(); }
    const TListeAnneesScolaires *listeAnneesScolaires() const { return FListeAnneesScolaires.get(); }
    TTheme &theme() { return *FTheme; }
    const TTheme &theme() const { return *FTheme; }

    // The current school year, nullptr without a list or a current year.
    TAnneeScolaire *anneeScolaire() { return const_cast<TAnneeScolaire *>(std::as_const(*this).anneeScolaire()); }
    const TAnneeScolaire *anneeScolaire() const;
    // The list's creation-in-progress flag; false without a list.
    bool creationAnneeScolaireEnCours() const;
    // Sets the creation flag, then a fresh new-year wizard. Requires the list.
    void demarreCreationNouvelleAnneeScolaire();
    // Clears the creation flag. Requires the list.
    void annuleCreationNouvelleAnneeScolaire();
    // The first school year from the finished start-up wizard; false when not finished.
    bool appliqueAssistantDemarrage();
    // A further school year from the finished new-year wizard; false when not finished.
    bool appliqueNouvelleAnneeScolaire();
    // A fresh wizard on the school identity in place of the present one.
    void reinitialiseAssistantDeDemarrage();
    void reinitialiseAssistantNouvelleAnneeScolaire();
    // Holds a copy of aIdentite, a fresh start-up wizard on it; a new-year wizard present
    // is pointed at the copy.
    void initialiseAssistantDemarrage(const TIdentiteEtablissement &aIdentite);
    // The same with the roles of the two wizards exchanged.
    void initialiseAssistantCreationNouvelleAnneeScolaire(const TIdentiteEtablissement &aIdentite);
    // Frees the identity, both wizards and the school years.
    void effaceDonnees();
    // Replaces the list of school years (tests, import); nullptr removes it.
    void installeListeAnneesScolaires(std::unique_ptr<TListeAnneesScolaires> aListe);

    // Who answers the confirmations; without one every question is answered No.
    void fixeConfirmation(TFonctionConfirmation aConfirmation) { FConfirmation = std::move(aConfirmation); }
    // Told, at each save that writes the actions journal, why it could not be written (a link or
    // another account's file at its name, with its owner), or an empty text once it is. The journal
    // never stops the save of the data: a failure to write it is only told.
    using TQuandJournal = std::function<void(const QString &aRaison)>;
    void fixeQuandJournal(TQuandJournal aQuand) { FQuandJournal = std::move(aQuand); }
    // Deletes the current school year after two confirmations; false when there is none
    // or the user declined.
    bool supprimeAnneeScolaireCourante();

    // Every year's post titles ("<Aucun poste>" first, then its titles), years in order;
    // empty when there is no school year.
    QStringList renvoieTousLesIntitulesPostes() const;

    // The start-up page asks for a password and the active user has one.
    bool demanderMotDePasseAuDemarrage() const;
    // What the data file holds for the active user's password: empty or its salted hash,
    // never the password itself.
    QString motDePasseActuel() const;
    // aSaisie is the active user's password (with none set, only an empty text is).
    bool verifieMotDePasseActuel(const QString &aSaisie) const;

private:
    // Reads the ten items from aFlux into this object; throws on the first failure.
    void lis(zk::IReadFlow &aFlux, zk::TDateTime aDateDemarrageActuel, TEtapesLectureDonnees &aEtapes,
             bool aFixerMiseAJourFormat);
    // The reading constructors' common body: the failure handling and the actions.
    void lisEtTermine(zk::IReadFlow &aFlux, const QString &aNomFichierDeDonnees, zk::TDateTime aDateDemarrageActuel,
                      TEtapesLectureDonnees &aEtapes, bool aFixerMiseAJourFormat,
                      TActionDemarrage aAjouterActionDemarrage,
                      TActionChargementDonnees aAjouterActionChargementDonnees);
    void creeTheme();
    void rattacheJournal();
    void remplaceIdentite(std::unique_ptr<TIdentiteEtablissement> aIdentite);
    // Holds a copy of aIdentite, gives aAssistantNeuf a fresh wizard on it and carries
    // aAutreAssistant, when present, over to it.
    void installeIdentite(const TIdentiteEtablissement &aIdentite, std::unique_ptr<TAssistantDemarrage> &aAssistantNeuf,
                          std::unique_ptr<TAssistantDemarrage> &aAutreAssistant);
    bool demandeConfirmation(const QString &aTexte) const;
    void liberationMemoire();

    std::unique_ptr<TBlocInformationsDebutFichier> FBlocInformationsDebutFichier;
    std::unique_ptr<TListeUtilisateurs> FListeUtilisateurs;
    std::unique_ptr<TParametresApplication> FParametresApplication;
    std::unique_ptr<TListePostsIt> FListePostsIt;
    std::unique_ptr<TInfosReserve> FInformationsReserve;
    std::unique_ptr<TActionsCollector> FActionsCollector;
    std::unique_ptr<TIdentiteEtablissement> FIdentiteEtablissement;
    std::unique_ptr<TAssistantDemarrage> FAssistantDemarrage;
    std::unique_ptr<TAssistantDemarrage> FAssistantNouvelleAnneeScolaire;
    std::unique_ptr<TListeAnneesScolaires> FListeAnneesScolaires;
    std::unique_ptr<TTheme> FTheme;

    // Size of the last serialisation: the next one reserves it at once rather than
    // growing a buffer of megabytes step by step.
    qsizetype FTailleSerialisation = 0;
    zk::TIdentiteFichier FIdentiteFichierDonnees;
    zk::TEmpreinteOctets FEmpreinteFichierDonnees;
    std::atomic<quint64> FMarqueDonnees{0};
    std::atomic<quint64> FMarqueDonneesEtAffichage{0};
    std::atomic<TSuiviSession *> FSuiviSession{nullptr};
    TFonctionConfirmation FConfirmation;
    TQuandJournal FQuandJournal;
};

} // namespace thrx
