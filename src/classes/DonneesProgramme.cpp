/*
 * Holds the whole content of a data file in memory, built new, read from a file or read from
 * bytes, and writes it back. Reading (lis) and writing (ecrisElement) go through the same ten
 * blocks in the same order, the last four each preceded by a Boolean that tells whether the block
 * is there. A save runs from serialise, which records its entries in the journal and returns the
 * bytes with a modification mark, to the file writer, and only then updates the mark, identity and
 * fingerprint that later calls compare with. The wizards point at the school identity, and the
 * theme is made from the colour table, so the order of creation and release matters throughout.
 */
#include "src/classes/DonneesProgramme.h"

#include "src/classes/TTheme.h"
#include "src/classes/copies/AuteurCopie.h"
#include "src/classes/copies/BackupFichierDonnees.h"
#include "src/classes/copies/CopiesGardees.h"
#include "src/classes/copies/EmplacementsFichiers.h"
#include "src/classes/copies/NotesPersonnelles.h"
#include "src/classes/copies/SuiviSession.h"
#include "src/classes/modele/VersionFormat.h"
#include "src/classes/parametres/ParametresApplication.h"
#include "src/classes/readWrite/AnneeScolaire.h"
#include "src/classes/readWrite/AssistantDemarrage.h"
#include "src/classes/readWrite/BlocInformationsDebutFichier.h"
#include "src/classes/readWrite/IdentiteEtablissement.h"
#include "src/classes/readWrite/InfosReserve.h"
#include "src/classes/readWrite/listes/ListeAnneesScolaires.h"
#include "src/classes/readWrite/listes/ListePostsIt.h"
#include "src/classes/readWrite/listes/ListeUtilisateurs.h"

#include "zk/src/CopieEcrite.h"
#include "zk/src/DossierPrive.h"
#include "zk/src/Exception.h"
#include "zk/src/IdentiteFichier.h"
#include "zk/src/classes/TFichierAtomique.h"
#include "zk/src/classes/THorloge.h"
#include "zk/src/classes/TMonitoring.h"
#include "zk/src/classes/TReadFlowImpl.h"
#include "zk/src/classes/TWriteFlowImpl.h"

#include <QFileInfo>

#include <memory>

namespace thrx {

namespace {

// One line naming the block about to be written. Only the class name goes to the log:
// a block's content (a user's password field among others) never does.
void traceBlocEcrit(const zk::IClassName &aBloc)
{
    // Without an active monitor nothing is traced, and the block is written all the same.
    if (zk::TMonitoring *m = zk::monitoringActif())
        m->_objet(aBloc.ClassName());
}

// A file read whole whose last item is followed by more bytes.
struct EOctetsApresLesDonnees
{
    // Number of bytes left after the last item. lisEtTermine catches this type ahead of its
    // catch-all, so that the count can go into the message.
    qint64 FOctets;
};

// Narrows an offset to the single byte the flows take. The range is tested before the cast because
// the cast would wrap silently: 256 would become 0 and 300 would become 44. The bounds 0 and 255
// are accepted.
quint8 decalageVerifie(int aDecalage)
{
    if (aDecalage < 0 || aDecalage > 255)
        throw EDecalageHorsLimites(aDecalage);
    return static_cast<quint8>(aDecalage);
}

} // namespace

// ---- TEtapesLectureDonneesAssistant ----

void TEtapesLectureDonneesAssistant::initialise(TEtapesLectureDonnees &aEtapesLectureDonnees)
{
    // The caller owns the structure and may pass one already used; without this reset, steps
    // reached by an earlier read would still count for the new one.
    aEtapesLectureDonnees = TEtapesLectureDonnees{};
}

// Lists the flags in the order lis sets them. Position i here must match text i in libelle,
// because L_ pairs the two by index.
std::array<bool, TEtapesLectureDonneesAssistant::NOMBRE_ETAPES>
TEtapesLectureDonneesAssistant::enTableau(const TEtapesLectureDonnees &e)
{
    return {e.FBlocInformationsLu,       e.FListeUtilisateursLue,   e.FParametresLus, e.FListePostItLue,
            e.FInformationsReserveLues,  e.FActionsCollectorLue,    e.FBlocReserveLu, e.FAssistantDemarrageLu,
            e.FAssistantNouvelleAnneeLu, e.FListeAnneesScolairesLue};
}

// Counts the steps reached without a gap, from the first one. With the first four flags set and
// the fifth not, the result is 4, which is also the index of the step that did not complete. When
// all ten are set the result is 10, which libelle does not accept as an index.
int TEtapesLectureDonneesAssistant::nombreEtapesLues(const TEtapesLectureDonnees &aEtapesLectureDonnees)
{
    int n = 0;
    for (bool lu : enTableau(aEtapesLectureDonnees)) {
        if (!lu)
            break;
        ++n;
    }
    return n;
}

QString TEtapesLectureDonneesAssistant::libelle(int aEtape)
{
    // Built once, at the first call, then shared by later calls. The texts follow the order of
    // enTableau.
    static const std::array<QString, NOMBRE_ETAPES> libelles = {
        QStringLiteral("Bloc d'informations de début de fichier lu correctement"),
        QStringLiteral("Liste des utilisateurs lue correctement"),
        QStringLiteral("Paramètres d'application lus correctement"),
        QStringLiteral("Liste des PostIt lue correctement"),
        QStringLiteral("Informations de \"réserve\" lues correctement"),
        QStringLiteral("\"Actions collector\" lu correctement"),
        QStringLiteral("Identité de l'établissement lue correctement"),
        QStringLiteral("Assistant de démarrage lu correctement"),
        QStringLiteral("Assistant de \"Nouvelle année scolaire\" lu correctement"),
        QStringLiteral("Liste des années scolaires lue correctement"),
    };
    // Checked while the index is still signed: after the cast below, -1 would be a huge position.
    zk::Assert(aEtape >= 0 && aEtape < NOMBRE_ETAPES);
    return libelles[static_cast<std::size_t>(aEtape)];
}

void TEtapesLectureDonneesAssistant::L_(const TEtapesLectureDonnees &aEtapesLectureDonnees)
{
    // Traces all ten steps, including those after the first one that failed, whereas
    // nombreEtapesLues stops there.
    const auto etapes = enTableau(aEtapesLectureDonnees);
    for (int i = 0; i < NOMBRE_ETAPES; ++i)
        ZK_TRACE(libelle(i), etapes[static_cast<std::size_t>(i)]);
}

// ---- Exceptions ----

EDecalageHorsLimites::EDecalageHorsLimites(int aDecalage)
    : zk::Exception(
          QStringLiteral("Décalage de caractères hors limites (%1)\u00A0: il doit être compris entre 0 et 255")
              .arg(aDecalage))
{
}

// ---- TDonneesProgramme ----

QString TDonneesProgramme::messageEchecLecture(const QString &aNomFichierDeDonnees)
{
    return QStringLiteral("Impossible de lire le fichier de donnéees %1")
        .arg(QFileInfo(aNomFichierDeDonnees).fileName());
}

// Builds the data of a first start. The identity, the two wizards and the list of school years
// stay null, which a save records as four false Booleans. Users and parameters must exist before
// rattacheJournal, and the parameters before creeTheme.
TDonneesProgramme::TDonneesProgramme(zk::TDateTime aDateDemarrageActuel)
{
    ZK_TRACE_ROUTINE("TDonneesProgramme.Create");
    FBlocInformationsDebutFichier = std::make_unique<TBlocInformationsDebutFichier>(aDateDemarrageActuel);
    FListeUtilisateurs = std::make_unique<TListeUtilisateurs>();
    FParametresApplication = std::make_unique<TParametresApplication>();
    FListePostsIt = std::make_unique<TListePostsIt>();
    FInformationsReserve = std::make_unique<TInfosReserve>();
    FActionsCollector = std::make_unique<TActionsCollector>();
    rattacheJournal();
    creeTheme();
    // The mark is taken before the two entries below are recorded, so whatever they add to the
    // journal's counters comes after it.
    marqueFichierDonneesSauve(FActionsCollector->marqueModifications());
    FActionsCollector->actionDemarrageProgramme();
    FActionsCollector->actionCreationFichierDeDonnees();
}

TDonneesProgramme::TDonneesProgramme(const QString &aNomFichierDeDonnees, zk::TDateTime aDateDemarrageActuel,
                                     TEtapesLectureDonnees &aEtapes, TActionDemarrage aAjouterActionDemarrage,
                                     TActionChargementDonnees aAjouterActionChargementDonnees)
{
    ZK_TRACE_ROUTINE("TDonneesProgramme.Create");
    TEtapesLectureDonneesAssistant::initialise(aEtapes);
    ZK_TRACE(u"Fichier de données", aNomFichierDeDonnees);
    // Opening is not part of the reading: a file that cannot be opened says so itself. Only her
    // own links are followed, as the save follows them.
    zk::TReadFlowImpl flux(aNomFichierDeDonnees, static_cast<quint8>(DECALAGE_FICHIER_DONNEES), nullptr, nullptr,
                           zk::TLiensLus::aSoi);
    // The true lets lis switch on the systematic format update when the file is already in the
    // latest format.
    lisEtTermine(flux, aNomFichierDeDonnees, aDateDemarrageActuel, aEtapes, true, aAjouterActionDemarrage,
                 aAjouterActionChargementDonnees);
    // Reached only after a complete read, since lisEtTermine throws otherwise. sauve later hands
    // both values to ecrisFichierDonnees as the description of the file it may replace.
    FIdentiteFichierDonnees = flux.identiteFichier();
    FEmpreinteFichierDonnees = flux.empreinte();
}

// Reads bytes already in memory; the name serves only for traces, messages and the journal entry.
// No file is opened here, so the identity and fingerprint keep their initial values.
TDonneesProgramme::TDonneesProgramme(const QByteArray &aOctets, const QString &aNomFichierDeDonnees,
                                     zk::TDateTime aDateDemarrageActuel, TEtapesLectureDonnees &aEtapes,
                                     TActionDemarrage aAjouterActionDemarrage,
                                     TActionChargementDonnees aAjouterActionChargementDonnees)
{
    ZK_TRACE_ROUTINE("TDonneesProgramme.Create");
    TEtapesLectureDonneesAssistant::initialise(aEtapes);
    ZK_TRACE(u"Fichier de données", aNomFichierDeDonnees);
    zk::TReadFlowImpl flux(aOctets, static_cast<quint8>(DECALAGE_FICHIER_DONNEES));
    // The false leaves the format update setting as it is, whatever the format of these bytes.
    lisEtTermine(flux, aNomFichierDeDonnees, aDateDemarrageActuel, aEtapes, false, aAjouterActionDemarrage,
                 aAjouterActionChargementDonnees);
}

TDonneesProgramme::~TDonneesProgramme()
{
    // Called explicitly so that the blocks go in the order chosen there, not in the reverse order
    // of their declaration.
    liberationMemoire();
}

void TDonneesProgramme::lisEtTermine(zk::IReadFlow &aFlux, const QString &aNomFichierDeDonnees,
                                     zk::TDateTime aDateDemarrageActuel, TEtapesLectureDonnees &aEtapes,
                                     bool aFixerMiseAJourFormat, TActionDemarrage aAjouterActionDemarrage,
                                     TActionChargementDonnees aAjouterActionChargementDonnees)
{
    // Shared by every failure path. Both callers are constructors, and a constructor that throws
    // does not run the destructor, so the ordered release has to be done here.
    const auto echec = [&] {
        ZK_TRACE(u"Impossible d'initialiser complètement l'objet TDonneesProgramme");
        ZK_TRACE(QStringLiteral("Impossible de lire correctement le fichier de données %1")
                     .arg(QFileInfo(aNomFichierDeDonnees).fileName()));
        liberationMemoire();
    };
    // The order of the handlers carries the meaning: the two format exceptions leave with their
    // own type, trailing bytes get a message with their count, and anything else becomes a general
    // read failure.
    try {
        lis(aFlux, aDateDemarrageActuel, aEtapes, aFixerMiseAJourFormat);
    } catch (const EFichierNonFichierDeDonnees &) {
        // Not a data file, or a format this program does not know: the caller must tell
        // these apart from a damaged file (such a file is never offered for erasing).
        echec();
        throw;
    } catch (const EFormatFichierDeDonneesNonPrisEnCharge &) {
        echec();
        throw;
    } catch (const EOctetsApresLesDonnees &e) {
        echec();
        // With 12 bytes left over, the text is the usual read failure message followed by "12
        // octets inattendus suivent la fin des données".
        throw zk::Exception(QStringLiteral("%1\u00A0: %2 octets inattendus suivent la fin des données")
                                .arg(messageEchecLecture(aNomFichierDeDonnees), QString::number(e.FOctets)));
    } catch (...) {
        // The original exception is replaced, so the caller learns how far the reading went from
        // aEtapes, which echec leaves untouched.
        echec();
        throw zk::Exception(messageEchecLecture(aNomFichierDeDonnees));
    }
    // Done after the read because the theme is made from the colour table that came with the
    // parameters.
    creeTheme();
    // As for new data, the mark comes before the optional entries below. The state just read is
    // thus the reference for donneesModifiees.
    marqueFichierDonneesSauve(FActionsCollector->marqueModifications());
    if (aAjouterActionDemarrage == TActionDemarrage::avec)
        FActionsCollector->actionDemarrageProgramme();
    if (aAjouterActionChargementDonnees == TActionChargementDonnees::avec)
        FActionsCollector->actionChargementDonnees(aNomFichierDeDonnees);
}

void TDonneesProgramme::lis(zk::IReadFlow &aFlux, zk::TDateTime aDateDemarrageActuel, TEtapesLectureDonnees &aEtapes,
                            bool aFixerMiseAJourFormat)
{
    // Each block is built by a constructor that reads it from the flow, and its flag is set only
    // once that constructor has returned. A block that throws therefore leaves its own flag and
    // the later ones false. The blocks carry no index here, so their order must stay that of
    // ecrisElement.
    FBlocInformationsDebutFichier = std::make_unique<TBlocInformationsDebutFichier>(aFlux, aDateDemarrageActuel);
    aEtapes.FBlocInformationsLu = true;
    ZK_TRACE(u"Objet TBlocInformationsDebutFichier initialisé correctement");
    if (aFixerMiseAJourFormat && estDernierFormat(aFlux.formatFichier()))
        fixeMiseAJourSystematiqueDernierFormat(true);

    FListeUtilisateurs = std::make_unique<TListeUtilisateurs>(aFlux);
    aEtapes.FListeUtilisateursLue = true;
    ZK_TRACE(u"Objet TListeUtilisateurs initialisé correctement");

    FParametresApplication = std::make_unique<TParametresApplication>(aFlux);
    aEtapes.FParametresLus = true;
    ZK_TRACE(u"Objet TParametresApplication initialisé correctement");

    FListePostsIt = std::make_unique<TListePostsIt>(aFlux);
    aEtapes.FListePostItLue = true;
    ZK_TRACE(u"Objet TListePostsIt initialisé correctement");

    FInformationsReserve = std::make_unique<TInfosReserve>(aFlux);
    aEtapes.FInformationsReserveLues = true;

    FActionsCollector = std::make_unique<TActionsCollector>(aFlux);
    // Possible at this point only because the users and the parameters were read in earlier steps.
    rattacheJournal();
    aEtapes.FActionsCollectorLue = true;

    // The reserved block carries the school identity; false: none (files of every
    // earlier version).
    if (aFlux.ReadBoolean())
        FIdentiteEtablissement = std::make_unique<TIdentiteEtablissement>(aFlux);
    // Set whether or not there was an identity: a false Boolean is a complete answer, not a failed
    // step. The three optional blocks below follow the same rule.
    aEtapes.FBlocReserveLu = true;

    if (aFlux.ReadBoolean()) {
        // The wizard keeps a reference to the identity, so the identity has to be read first. The
        // pointer is null when the file holds none.
        FAssistantDemarrage = std::make_unique<TAssistantDemarrage>(FIdentiteEtablissement.get(), aFlux);
        ZK_TRACE(u"Objet TAssistantDemarrage initialisé correctement");
    } else {
        ZK_TRACE(u"L'objet TAssistantDemarrage n'est pas encore initialisé");
    }
    aEtapes.FAssistantDemarrageLu = true;

    if (aFlux.ReadBoolean()) {
        // Same class as the start-up wizard and same identity; only the member that owns it and
        // its place in the file tell the two apart.
        FAssistantNouvelleAnneeScolaire = std::make_unique<TAssistantDemarrage>(FIdentiteEtablissement.get(), aFlux);
        ZK_TRACE(u"Objet TAssistantNouvelleAnneeScolaire initialisé correctement");
    } else {
        ZK_TRACE(u"L'objet TAssistantNouvelleAnneeScolaire n'est pas encore initialisé");
    }
    aEtapes.FAssistantNouvelleAnneeLu = true;

    if (aFlux.ReadBoolean()) {
        FListeAnneesScolaires = std::make_unique<TListeAnneesScolaires>(aFlux);
        ZK_TRACE(u"Objet TListeAnneesScolaires initialisé correctement");
    } else {
        ZK_TRACE(u"L'objet TListeAnneesScolaires n'est pas encore initialisé");
    }
    // Set before the check below, so a file with extra bytes at its end reports all ten steps as
    // read and is still refused.
    aEtapes.FListeAnneesScolairesLue = true;
    // A data file ends with its last item: what follows was appended or is another file.
    if (aFlux.octetsRestants() != 0)
        throw EOctetsApresLesDonnees{aFlux.octetsRestants()};
}

// Connects the journal to the user list and to the collection settings. All three blocks must
// already exist. The user it receives comes from the list, which is why liberationMemoire releases
// the journal before the list.
void TDonneesProgramme::rattacheJournal()
{
    FActionsCollector->fixeUtilisateurCourant(FListeUtilisateurs->renvoieUtilisateurActif());
    const TParametresApplicationAutres &autres = *FParametresApplication->autres();
    FActionsCollector->miseAJourParametresCollecte(autres.collecterActions(), autres.nombreMaximumActionsCollectees());
}

void TDonneesProgramme::creeTheme()
{
    // The theme is given the table owned by the parameters, so replacing FParametresApplication
    // would call for a new theme as well.
    FTheme = std::make_unique<TTheme>(*FParametresApplication->couleursApplication());
}

void TDonneesProgramme::liberationMemoire()
{
    // Can run on data that were only partly read, and again later: resetting an empty pointer does
    // nothing. Afterwards every block is null, and methods that use one directly, such as
    // donneesModifiees, must not be called.
    ZK_TRACE_ROUTINE("TDonneesProgramme.liberationMemoire");
    // Whatever refers to another block goes before it: the theme (colour table), the
    // wizards (identity), the journal (current user).
    FTheme.reset();
    FListeAnneesScolaires.reset();
    FAssistantNouvelleAnneeScolaire.reset();
    FAssistantDemarrage.reset();
    FIdentiteEtablissement.reset();
    FActionsCollector.reset();
    FInformationsReserve.reset();
    FListePostsIt.reset();
    FParametresApplication.reset();
    FListeUtilisateurs.reset();
    FBlocInformationsDebutFichier.reset();
}

// ---- Saving ----

void TDonneesProgramme::ecrisDonnees(zk::IWriteFlow &aFlux) const
{
    // The bound has to agree with the cases of ecrisElement: an index beyond 9 ends in its
    // assertion.
    for (int i = 0; i < NOMBRE_ELEMENTS; ++i)
        ecrisElement(i, aFlux);
}

// Writes the one block found at position aIndice of the file, the same position at which lis reads
// it. Adding, removing or moving a block has to be done in both methods, or the reader will take
// one block's bytes for another's.
void TDonneesProgramme::ecrisElement(int aIndice, zk::IWriteFlow &aFlux) const
{
    const auto bloc = [&aFlux](const zk::IReadWrite &aBloc) {
        traceBlocEcrit(aBloc);
        aBloc.Write(aFlux);
    };
    // An optional block: its Boolean, then the block when present.
    const auto optionnel = [&](const zk::IReadWrite *aBloc, const char16_t *aAbsent) {
        // Written even when the block is absent, because lis reads this Boolean unconditionally;
        // skipping it would shift everything that follows.
        aFlux.WriteBoolean(aBloc != nullptr);
        if (aBloc)
            bloc(*aBloc);
        else if (aAbsent)
            ZK_TRACE(aAbsent);
    };
    switch (aIndice) {
    case 0:
        bloc(*FBlocInformationsDebutFichier);
        break;
    case 1:
        bloc(*FListeUtilisateurs);
        break;
    case 2:
        bloc(*FParametresApplication);
        break;
    case 3:
        bloc(*FListePostsIt);
        break;
    case 4:
        bloc(*FInformationsReserve);
        break;
    case 5:
        bloc(*FActionsCollector);
        break;
    case 6:
        // The null text means that a missing identity is not mentioned in the trace, unlike the
        // three blocks below.
        optionnel(FIdentiteEtablissement.get(), nullptr);
        break;
    case 7:
        optionnel(FAssistantDemarrage.get(), u"On n'écrit pas encore l'objet TAssistantDemarrage");
        break;
    case 8:
        optionnel(FAssistantNouvelleAnneeScolaire.get(),
                  u"On n'écrit pas encore l'objet TAssistantNouvelleAnneeScolaire");
        break;
    case 9:
        optionnel(FListeAnneesScolaires.get(), u"On n'écrit pas encore l'objet TListeAnneeScolaires");
        break;
    default:
        zk::Assert(false, QStringLiteral("Élément de fichier de données inconnu (%1)").arg(aIndice));
    }
}

// Turns the data into bytes without touching the data file. The order is: check the offsets, write
// the separate action file if asked, record the journal entries, take the mark, then write the
// blocks. A caller that writes the bytes itself has to pass the returned mark to
// marqueFichierDonneesSauve once they are in place.
TDonneesSerialisees TDonneesProgramme::serialise(const QString &aNomFichierDeDonnees, int aDecalageInterneReadWrite,
                                                 TActionQuitterProgramme aAjouterActionQuitterProgramme,
                                                 TActionSauverDonnees aAjouterActionSauverDonnees,
                                                 TFichierBinaireActions aSauverFichierBinaireActions,
                                                 int aDecalageInterneReadWriteActions,
                                                 const TEmplacementsFichiers &aEmplacements)
{
    ZK_TRACE_ROUTINE("TDonneesProgramme.serialise");
    // Checked before anything is written or recorded.
    const quint8 decalage = decalageVerifie(aDecalageInterneReadWrite);
    // Counted before this call adds its own entries: with 120 entries added so far and both
    // actions requested, the result reports 120, not 122.
    const quint64 entreesAvant = FActionsCollector->nombreEntreesAjoutees();
    if (aSauverFichierBinaireActions == TFichierBinaireActions::avec) {
        // Called for its check alone, and only when the action file is wanted. An offset out of
        // range stops the whole save, whereas a failure to write that file does not.
        decalageVerifie(aDecalageInterneReadWriteActions);
        // In the data folder, whatever folder the data file goes to. Refused, it stops itself only.
        QString raison;
        // Only zk::Exception is absorbed here; any other type still ends the save.
        try {
            FActionsCollector->sauverFichierBinaire(renvoieNomFichierActions(aEmplacements),
                                                    aDecalageInterneReadWriteActions);
        } catch (const zk::Exception &e) {
            raison = e.message();
            ZK_TRACE(u"Journal des actions non écrit", raison);
        }
        // Called after success too, with an empty reason, so that the listener can withdraw an
        // earlier failure. When no action file was requested it is not called at all.
        if (FQuandJournal)
            FQuandJournal(raison);
    }
    // Recorded before the blocks are written, so the journal inside the file mentions the very
    // save that produced it. The separate action file above was written earlier and does not hold
    // these entries.
    if (aAjouterActionSauverDonnees == TActionSauverDonnees::avec)
        FActionsCollector->actionSauvegardeDonnees(aNomFichierDeDonnees);
    if (aAjouterActionQuitterProgramme == TActionQuitterProgramme::avec)
        FActionsCollector->actionQuitterProgramme();

    TDonneesSerialisees resultat;
    // Taken after the entries above, so they count as saved, and just before the bytes are made.
    resultat.FMarque = FActionsCollector->marqueModifications();
    resultat.FNombreEntreesAjoutees = entreesAvant;
    // Reserves the size of the previous result plus an eighth plus 64 KiB, so that moderate growth
    // needs no reallocation. If the last result had 800000 bytes, the reservation is 800000 +
    // 100000 + 65536 = 965536.
    resultat.FOctets.reserve(FTailleSerialisation + FTailleSerialisation / 8 + 65536);
    zk::TWriteFlowImpl flux(resultat.FOctets, decalage);
    ecrisDonnees(flux);
    flux.valider();
    // Kept for the next call's reservation; it has no effect on the content.
    FTailleSerialisation = resultat.FOctets.size();
    return resultat;
}

void TDonneesProgramme::ecrisFichier(const QString &aNomFichier, const QByteArray &aOctets)
{
    ZK_TRACE_ROUTINE("TDonneesProgramme.ecrisFichier");
    // Replaces the target without comparing it with an expected file; that comparison belongs to
    // ecrisFichierDonnees.
    zk::TFichierAtomique::ecrireFichier(aNomFichier, aOctets);
}

TDonneesProgramme::TFichierDonneesEcrit TDonneesProgramme::ecrisFichierDonnees(
    const QString &aNomFichier, const QByteArray &aOctets, const zk::TIdentiteFichier &aAttendu,
    const zk::TEmpreinteOctets &aOctetsAttendus, const zk::TEcritureSurPlace &aSurPlace)
{
    ZK_TRACE_ROUTINE("TDonneesProgramme.ecrisFichierDonnees");
    // A link of hers is a data file kept elsewhere; another account's link is never written through.
    zk::TFichierAtomique fichier(aNomFichier, zk::TPermissionsFichier::conservees, zk::TLiensCible::aSoi);
    // Both conditions are set before ecrire and valider, so the target is held to the expected
    // identity or bytes before it is replaced.
    fichier.exigeCible(aAttendu, aOctetsAttendus);
    fichier.permetEcritureSurPlace(aSurPlace);
    fichier.ecrire(aOctets);
    TFichierDonneesEcrit ecrit;
    try {
        // A failure here has two meanings, told apart by estValide: the file was not put in place
        // and the exception goes on, or it was and only a warning remains.
        fichier.valider();
    } catch (const zk::Exception &e) {
        // Renamed into place: only the folder's sync failed. The file is hers now, written.
        if (!fichier.estValide())
            throw;
        ZK_TRACE(u"Fichier de données écrit, mais son dossier n'a pas pu être synchronisé", e.message());
        // Returned rather than thrown so that sauve goes on to record the new identity. With the
        // old one kept, the next save would be compared with a file that has just been replaced.
        ecrit.FAvertissement = e.message();
    }
    ecrit.FIdentite = fichier.identiteEcrite();
    return ecrit;
}

namespace {

// A data file written in place keeps its new bytes first in an emergency copy of hers, in the
// first place that takes one, noted in her record: the next start offers it after a crash.
zk::TEcritureSurPlace ecritureSurPlace(const TEmplacementsFichiers &aEmplacements, TSuiviSession *aSuivi)
{
    // Bundles two callbacks: FCopie makes the emergency copy and returns its path, FEfface removes
    // it once it is no longer needed. They run after this function has returned, so what they
    // share lives in a shared pointer: FCopie fills it, FEfface compares with it.
    zk::TEcritureSurPlace surPlace;
    // The very copy written: what the end of the save removes is that file, or nothing.
    auto ecrite = std::make_shared<zk::TFichierVu>();
    // The locations are captured by value because the callback may outlive the reference. aSuivi
    // is a plain pointer: it may be null, but if set it must live as long as the callback.
    surPlace.FCopie = [aEmplacements, aSuivi, ecrite](const QByteArray &aOctets) {
        // Taken once, so the copy's name is built from the same moment in whichever place accepts
        // it.
        const QDateTime date = zk::THorloge::maintenant();
        QString raisons;
        for (const zk::TDossierPrive &lieu : renvoieLieuxSecours(aEmplacements)) {
            zk::TDossierOuvert dossier;
            // An empty text means the folder was opened; otherwise it says why not, and the next
            // place is tried.
            QString raison = lieu.ouvre(zk::TCreationDossier::avec, dossier);
            if (raison.isEmpty()) {
                try {
                    const QString nom = ecrisCopieASoi(aEmplacements, TNotesAuBesoin(aEmplacements), dossier,
                                                       renvoieNomsCopie(TGenreCopie::secours, date), aOctets,
                                                       QDateTime(), ecrite.get());
                    const QString copie = lieu.chemin() + nom;
                    ZK_TRACE(u"Fichier de données écrit sur place, ses octets d'abord copiés", copie);
                    // Noted only once the copy exists, so the record does not name a file that was
                    // never written.
                    if (aSuivi)
                        aSuivi->noteCopieSecours(copie);
                    return copie;
                } catch (const zk::Exception &e) {
                    // A place that opens but cannot take the copy is treated like one that does
                    // not open: its reason is kept and the loop goes on.
                    raison = e.message();
                }
            }
            // Gathers the reasons of the places tried: "A" then "B" gives "A ; B", with a no-break
            // space before the semicolon.
            raisons += (raisons.isEmpty() ? QString() : QStringLiteral("\u00A0; ")) + raison;
        }
        // Reached when every place refused, or when there was none to try. Throwing keeps the
        // caller from taking an empty path for a copy that exists.
        throw zk::Exception(QStringLiteral("Aucune copie de ces données n'a pu être écrite avant de récrire le "
                                           "fichier de données\u00A0: %1")
                                .arg(raisons));
    };
    // The very file it wrote, from its folder as it stands: a backups folder may be shared.
    surPlace.FEfface = [ecrite](const QString &aCopie) {
        // The path is split so that the file is looked up by name inside its opened folder. A copy
        // that could not be removed is only traced, since the save itself has succeeded by then.
        const QFileInfo copie(aCopie);
        if (const QString reste = zk::effaceSiMeme(zk::ouvreDossierTel(copie.absolutePath()), copie.fileName(), *ecrite);
            !reste.isEmpty())
            ZK_TRACE(u"Copie d'une écriture sur place laissée en place", reste);
    };
    return surPlace;
}

} // namespace

// Writes the data and returns a warning, empty when there is nothing to report; a failure to write
// is thrown. The mark, identity and fingerprint are updated only after the write, so a failed save
// leaves them describing the earlier file.
QString TDonneesProgramme::sauve(const QString &aNomFichierDeDonnees, int aDecalageInterneReadWrite,
                                 TActionQuitterProgramme aAjouterActionQuitterProgramme,
                                 TActionSauverDonnees aAjouterActionSauverDonnees,
                                 TFichierBinaireActions aSauverFichierBinaireActions,
                                 int aDecalageInterneReadWriteActions, const TEmplacementsFichiers &aEmplacements)
{
    ZK_TRACE_ROUTINE("TDonneesProgramme.sauve");
    const QFileInfo info(aNomFichierDeDonnees);
    ZK_TRACE(QStringLiteral("On écrit le fichier \"%1\" dans le répertoire \"%2\"")
                 .arg(info.fileName(), info.absolutePath()));
    // Compared as absolute paths, so a relative name of the data file is recognised. QFileInfo
    // does not resolve symbolic links for this, so another path leading to the same file through a
    // link counts as a different destination.
    const bool fichierDonnees =
        info.absoluteFilePath() == QFileInfo(renvoieNomFichierDonnees(aEmplacements)).absoluteFilePath();
    // Opened before serialise adds its entries to the journal, and confirmed only after the file
    // is written. An exception in between leaves the trial unconfirmed.
    TActionsCollector::TEssaiSauvegarde essai(*FActionsCollector);
    const TDonneesSerialisees donnees = serialise(
        aNomFichierDeDonnees, aDecalageInterneReadWrite, aAjouterActionQuitterProgramme, aAjouterActionSauverDonnees,
        aSauverFichierBinaireActions, aDecalageInterneReadWriteActions, aEmplacements);
    // The data file replaces only the file these data were read from or last written to, or one
    // that holds the same bytes.
    QString avertissement;
    if (fichierDonnees) {
        const TFichierDonneesEcrit ecrit =
            ecrisFichierDonnees(aNomFichierDeDonnees, donnees.FOctets, FIdentiteFichierDonnees,
                                FEmpreinteFichierDonnees, ecritureSurPlace(aEmplacements, suiviSession()));
        // Together with the fingerprint, this makes the file just written the one that the next
        // save expects to find.
        FIdentiteFichierDonnees = ecrit.FIdentite;
        // Computed from the bytes in memory, without reading the file again.
        FEmpreinteFichierDonnees = zk::TEmpreinteOctets::de(donnees.FOctets);
        avertissement = ecrit.FAvertissement;
    } else {
        ecrisFichier(aNomFichierDeDonnees, donnees.FOctets);
    }
    // Only now is the file in place.
    essai.valide();
    // Uses the mark that came with the bytes, not a fresh one: a change recorded while the file
    // was being written is not in it and must still show as unsaved.
    marqueFichierDonneesSauve(donnees.FMarque);
    // Her notes keep it too, out of the data folder: a later start tells her own later save.
    if (TSuiviSession *suivi = suiviSession(); suivi && fichierDonnees) {
        suivi->noteSauvegarde(FEmpreinteFichierDonnees);
        (void)noteSauvegardeDonnees(aEmplacements, FEmpreinteFichierDonnees);
    }
    return avertissement;
}

void TDonneesProgramme::marqueFichierDonneesSauve(const TMarqueModifications &aMarque)
{
    FMarqueDonnees.store(aMarque.FDonnees);
    FMarqueDonneesEtAffichage.store(aMarque.FDonneesEtAffichage);
}

TMarqueModifications TDonneesProgramme::marqueFichierDonnees() const
{
    return {FMarqueDonnees.load(), FMarqueDonneesEtAffichage.load()};
}

// Compares the journal's counters with the mark of the last read or save. The file on disk is not
// looked at, and a change that the journal does not count goes unseen.
bool TDonneesProgramme::donneesModifiees(bool aAussiActionGUI) const
{
    return FActionsCollector->modifieDepuis(marqueFichierDonnees(), aAussiActionGUI);
}

// ---- School years and wizards ----

const TAnneeScolaire *TDonneesProgramme::anneeScolaire() const
{
    // Null as long as no list exists, which is the case until a first wizard has been applied or a
    // list has been read or installed.
    return FListeAnneesScolaires ? FListeAnneesScolaires->renvoieAnneeScolaireCourante() : nullptr;
}

bool TDonneesProgramme::creationAnneeScolaireEnCours() const
{
    return FListeAnneesScolaires && FListeAnneesScolaires->creationNouvelleAnneeScolaireEnCours();
}

void TDonneesProgramme::demarreCreationNouvelleAnneeScolaire()
{
    // A new year can be started only once a list exists, because the "in progress" flag is kept in
    // the list itself.
    zk::Assert(FListeAnneesScolaires != nullptr, QStringLiteral("Aucune liste d'années scolaires"));
    FListeAnneesScolaires->setCreationNouvelleAnneeScolaireEnCours(true);
    // Begins with a fresh wizard, dropping the answers left from an earlier attempt.
    reinitialiseAssistantNouvelleAnneeScolaire();
}

void TDonneesProgramme::annuleCreationNouvelleAnneeScolaire()
{
    zk::Assert(FListeAnneesScolaires != nullptr, QStringLiteral("Aucune liste d'années scolaires"));
    // Only the flag is lowered. The wizard and its answers stay until the next start replaces
    // them.
    FListeAnneesScolaires->setCreationNouvelleAnneeScolaireEnCours(false);
}

bool TDonneesProgramme::appliqueAssistantDemarrage()
{
    ZK_TRACE_ROUTINE("TDonneesProgramme.appliqueAssistantDemarrage");
    // A missing or unfinished wizard gives false and changes nothing.
    if (!FAssistantDemarrage || !FAssistantDemarrage->assistantDeDemarrageTermine())
        return false;
    if (!FListeAnneesScolaires) {
        ZK_TRACE(u"On crée la TListeAnneesScolaires");
        FListeAnneesScolaires = std::make_unique<TListeAnneesScolaires>();
    }
    ZK_TRACE(u"On ajoute une année scolaire");
    // The year is added before the wizard is marked as validated, so if adding it throws, the
    // wizard is not left marked for a year that does not exist.
    FListeAnneesScolaires->ajouteAnneeScolaire(*FAssistantDemarrage, FTheme->couleurBarretteNonPostee());
    FAssistantDemarrage->setValide(true);
    FAssistantDemarrage->setAfficherMessageInformationsApresValidation(true);
    FActionsCollector->actionAssistantValide(true);
    return true;
}

// Counterpart of appliqueAssistantDemarrage for a later year. It asks for no information message
// after validation, records the entry with false, and ends the creation in progress.
bool TDonneesProgramme::appliqueNouvelleAnneeScolaire()
{
    ZK_TRACE_ROUTINE("TDonneesProgramme.appliqueNouvelleAnneeScolaire");
    if (!FAssistantNouvelleAnneeScolaire || !FAssistantNouvelleAnneeScolaire->assistantDeDemarrageTermine())
        return false;
    // A new year without the list of the first one cannot happen through the wizards;
    // build it rather than fail.
    if (!FListeAnneesScolaires)
        FListeAnneesScolaires = std::make_unique<TListeAnneesScolaires>();
    ZK_TRACE(u"On ajoute une année scolaire");
    FListeAnneesScolaires->ajouteAnneeScolaire(*FAssistantNouvelleAnneeScolaire, FTheme->couleurBarretteNonPostee());
    FAssistantNouvelleAnneeScolaire->setValide(true);
    FAssistantNouvelleAnneeScolaire->setAfficherMessageInformationsApresValidation(false);
    FActionsCollector->actionAssistantValide(false);
    // Lowered last, so the creation still counts as in progress if a step above throws.
    FListeAnneesScolaires->setCreationNouvelleAnneeScolaireEnCours(false);
    return true;
}

void TDonneesProgramme::reinitialiseAssistantDeDemarrage()
{
    // The new wizard refers to the current identity, or to none if there is none yet; the previous
    // wizard is destroyed with its answers.
    FAssistantDemarrage = std::make_unique<TAssistantDemarrage>(FIdentiteEtablissement.get());
}

void TDonneesProgramme::reinitialiseAssistantNouvelleAnneeScolaire()
{
    FAssistantNouvelleAnneeScolaire = std::make_unique<TAssistantDemarrage>(FIdentiteEtablissement.get());
}

// The swap leaves the old identity in the parameter, which is destroyed at the end of the call. A
// wizard still referring to it would then point at freed memory.
void TDonneesProgramme::remplaceIdentite(std::unique_ptr<TIdentiteEtablissement> aIdentite)
{
    // The wizards only refer to the identity: each is rebuilt or pointed at the new one
    // before the old one goes.
    FIdentiteEtablissement.swap(aIdentite);
}

void TDonneesProgramme::initialiseAssistantDemarrage(const TIdentiteEtablissement &aIdentite)
{
    // The first wizard passed starts empty, the second keeps its state. The call for a new school
    // year passes them the other way round.
    installeIdentite(aIdentite, FAssistantDemarrage, FAssistantNouvelleAnneeScolaire);
}

void TDonneesProgramme::initialiseAssistantCreationNouvelleAnneeScolaire(const TIdentiteEtablissement &aIdentite)
{
    installeIdentite(aIdentite, FAssistantNouvelleAnneeScolaire, FAssistantDemarrage);
}

void TDonneesProgramme::installeIdentite(const TIdentiteEtablissement &aIdentite,
                                         std::unique_ptr<TAssistantDemarrage> &aAssistantNeuf,
                                         std::unique_ptr<TAssistantDemarrage> &aAutreAssistant)
{
    // Everything that may fail is built in local variables first. The members change only in the
    // moves at the end, so an exception before them leaves the identity and both wizards as they
    // were.
    auto copie = std::make_unique<TIdentiteEtablissement>(aIdentite);
    auto assistant = std::make_unique<TAssistantDemarrage>(copie.get());
    std::unique_ptr<TAssistantDemarrage> autre;
    if (aAutreAssistant) {
        // Same state, pointed at the copy: a wizard cannot change its identity, so it is
        // carried over through its record.
        QByteArray octets;
        {
            // The offset only has to be the same for writing and for reading back; these bytes do
            // not leave this function.
            zk::TWriteFlowImpl ecriture(octets, 0);
            aAutreAssistant->Write(ecriture);
            ecriture.valider();
        }
        zk::TReadFlowImpl lecture(octets, 0);
        // Reads the saved state into a wizard that refers to the copy. Its former link to the old
        // identity does not come along.
        autre = std::make_unique<TAssistantDemarrage>(copie.get(), lecture);
    }
    // Both wizards are replaced before remplaceIdentite destroys the old identity. Moving the
    // unique_ptr does not move the object, so the address they received from copie.get() stays
    // valid.
    aAssistantNeuf = std::move(assistant);
    if (autre)
        aAutreAssistant = std::move(autre);
    remplaceIdentite(std::move(copie));
}

// Drops the school data while users, parameters, notes, journal and theme stay. The wizards go
// before the identity they refer to.
void TDonneesProgramme::effaceDonnees()
{
    FAssistantDemarrage.reset();
    FAssistantNouvelleAnneeScolaire.reset();
    FIdentiteEtablissement.reset();
    FListeAnneesScolaires.reset();
}

void TDonneesProgramme::installeListeAnneesScolaires(std::unique_ptr<TListeAnneesScolaires> aListe)
{
    // Takes ownership and destroys the previous list, so pointers obtained earlier through
    // anneeScolaire are no longer valid. A null list is accepted and means that there are no
    // school years.
    FListeAnneesScolaires = std::move(aListe);
}

bool TDonneesProgramme::demandeConfirmation(const QString &aTexte) const
{
    // Without an installed confirmation function the answer is no, so nothing that depends on it
    // can be deleted unasked.
    return FConfirmation && FConfirmation(aTexte);
}

bool TDonneesProgramme::supprimeAnneeScolaireCourante()
{
    ZK_TRACE_ROUTINE("TDonneesProgramme.supprimeAnneeScolaireCourante");
    TAnneeScolaire *annee = anneeScolaire();
    if (!annee)
        return false;
    const QString chaine = annee->chaine();
    // Two separate agreements are required; a refusal at either question returns false before
    // anything has changed.
    if (!demandeConfirmation(
            QStringLiteral("Voulez-vous vraiment supprimer l'année scolaire %1\u00A0? (deuxième confirmation à suivre)")
                .arg(chaine)))
        return false;
    if (!demandeConfirmation(QStringLiteral("L'année scolaire %1 va être supprimée. TOUTES les données de cette année "
                                            "seront supprimées. Vous confirmez votre choix\u00A0?")
                                 .arg(chaine)))
        return false;
    // From here on annee must not be used, as the year it pointed to has been removed. The result
    // is the year that remains, or null if there is none.
    const TAnneeScolaire *restante = FListeAnneesScolaires->supprimeAnneeScolaire(annee->debut());
    reinitialiseAssistantNouvelleAnneeScolaire();
    reinitialiseAssistantDeDemarrage();
    // With a year remaining, the first set-up is already behind, so the rebuilt start-up wizard is
    // marked as validated without its message. With none left it stays as newly built, ready for a
    // first year.
    if (restante) {
        FAssistantDemarrage->setValide(true);
        FAssistantDemarrage->setAfficherMessageInformationsApresValidation(false);
    }
    return true;
}

QStringList TDonneesProgramme::renvoieTousLesIntitulesPostes() const
{
    QStringList intitules;
    if (!FListeAnneesScolaires)
        return intitules;
    // Titles are joined year after year and repeats between years are kept: A, B from one year and
    // B, C from the next give A, B, B, C.
    for (int i = 0; i < FListeAnneesScolaires->effectif(); ++i)
        intitules.append(FListeAnneesScolaires->renvoieObjet(i)->listeDesPostes().renvoieListeIntitules(true));
    return intitules;
}

// ---- Password ----

bool TDonneesProgramme::demanderMotDePasseAuDemarrage() const
{
    const TUtilisateur *actif = FListeUtilisateurs->renvoieUtilisateurActif();
    // All three conditions are needed: the setting is on, there is an active user, and that user
    // has a password. The setting alone does not lead to a question that has no answer.
    return FParametresApplication->demarrage()->demanderMotDePasse() && actif && actif->motDePasseDefini();
}

QString TDonneesProgramme::motDePasseActuel() const
{
    const TUtilisateur *actif = FListeUtilisateurs->renvoieUtilisateurActif();
    // The password in the form in which the user record stores it; an empty text when no user is
    // active.
    return actif ? actif->motDePasseEnregistre() : QString();
}

bool TDonneesProgramme::verifieMotDePasseActuel(const QString &aSaisie) const
{
    const TUtilisateur *actif = FListeUtilisateurs->renvoieUtilisateurActif();
    // With no active user there is nothing to compare with, so only a blank entry is accepted:
    // three spaces pass, "x" does not.
    return actif ? actif->verifieMotDePasse(aSaisie) : aSaisie.trimmed().isEmpty();
}

} // namespace thrx
