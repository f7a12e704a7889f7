#pragma once
// What the roles of the main window share for the run: the start-up record (command line,
// locations, lock), what the window remembers of its run, the program data with their
// events dispatcher, and who answers the yes/no questions. The window owns it; its start-up
// fills the data, its closing writes them, its menus act on them.
#include "src/application/DemarrageProgramme.h"
#include "src/classes/DonneesProgramme.h"
#include "src/classes/EvenementsDispatcher.h"
#include "src/classes/ModesFonctionnement.h"
#include "src/classes/copies/FichierIllisible.h"

#include "zk/src/DateTime.h"
#include "zk/src/FichierASoi.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace thrx {

class TActionsCollector;

// What the window remembers of its run.
struct TPenseBeteFenetrePrincipale
{
    zk::TDateTime FDateHeureDemarrage = 0;
    TModesFonctionnement FModeFonctionnement = TModesFonctionnement::tmfNormal;
    bool FSauverDonneesEnSortant = true;
    bool FForcerFermetureProgramme = false;
    bool FAfficherConseilsDeDemarrage = true;
    bool FOngletsAffichables = true;
    bool FMasquerOnglets = false;
    // The system asks the run to end (a signal): the close asks nothing but still saves.
    bool FFermetureSansQuestion = false;
    // The close request has run its save (or was told not to), or the last try of a window left
    // without it has: the destruction saves nothing.
    bool FSortieTraitee = false;
    // The data file's format is newer than this program's (empty otherwise): the file is
    // neither written nor offered for erasing.
    QString FFormatNonPrisEnCharge;
    // Why the data file could not be read, when it could not (the start-up panel says it).
    std::optional<TCauseIllisible> FCauseIllisible;
    // The whole copies of the unreadable data file that the start found, whoever wrote them, hers
    // first (copiesEntieresDonneesIllisibles; empty: no such copy): the start-up panel names each
    // and can restore it.
    std::vector<TSauvegardePlusRecente> FCopiesEntieres;
    // The data file is a link to this path, which does not exist (empty otherwise): nothing is
    // written there, nor the file erased or replaced, until she asks for a new year there.
    QString FLienSansCible;
    // The data file's way passes through a link of another account (none otherwise): nothing is
    // read through it; a restore or a new year puts her data file at the name itself.
    std::optional<zk::TLiensASoi> FLienAutreCompte;
    // The start was refused (start-up password, a signal during a box of the start): the
    // run ends at once.
    bool FDemarrageRefuse = false;
    // A close request is under way (its questions, its save, its failure box).
    bool FFermetureEnCours = false;
    // The system asked to end while a close request was under way: that close goes on as
    // the system's (no question, the save, an emergency copy when it fails).
    bool FArretSystemeDemande = false;
    // The crash switch is stopping the run.
    bool FArretSurException = false;
};

struct TContexteFenetrePrincipale
{
    using TConfirmation = std::function<bool(const QString &)>;

    std::unique_ptr<TDemarrage> FDemarrage;
    TPenseBeteFenetrePrincipale FPenseBete;
    std::unique_ptr<TDonneesProgramme> FDonnees;
    std::unique_ptr<TEvenementsDispatcher> FDispatcher;
    // The confirmation box unless replaced (tests).
    TConfirmation FConfirmation;

    bool visionneuse() const { return FDemarrage && FDemarrage->FCommandLine.Visionneuse; }
    // The data file was read or made: neither unreadable nor of a newer format.
    bool modeNormal() const { return estModeNormal(FPenseBete.FModeFonctionnement); }
    // The data file may be neither erased nor replaced: a newer format's, or a link to nothing.
    bool fichierIntouchable() const
    {
        return !FPenseBete.FFormatNonPrisEnCharge.isEmpty() || !FPenseBete.FLienSansCible.isEmpty();
    }
    const TCommandLine &commandLine() const { return FDemarrage->FCommandLine; }
    const TEmplacementsFichiers &emplacements() const { return FDemarrage->FEmplacements; }
    QString nomFichierDonnees() const { return renvoieNomFichierDonnees(emplacements()); }
    // This run's record of its saves; none in viewer mode.
    TSuiviSession *suiviSession() const { return FDemarrage ? FDemarrage->FSuiviSession.get() : nullptr; }
    // The action journal, none without data.
    TActionsCollector *journal() { return FDonnees ? &FDonnees->actionsCollector() : nullptr; }
    bool confirme(const QString &aTexte) const { return FConfirmation && FConfirmation(aTexte); }
    // The after-wizard information is shown (never in viewer mode, where nothing it asks
    // for can be done).
    bool messageApresAssistantAffiche() const;
    // A new school year is being created here (a viewer shows the active year instead).
    bool creationAnneeScolaireAffichee() const;
};

} // namespace thrx
