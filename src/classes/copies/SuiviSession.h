#pragma once
// What a run wrote, kept beside the lock in "NE_SURTOUT_PAS_EFFACER.<uid>.session", one record
// per account, so that in a folder that several accounts use in turn none keeps another from
// being followed: the start
// of its session, its last save of the data file, its first change since, its last autosave
// pass begun, its last autosave, its last emergency copy, and whether it ended cleanly. Each
// of these takes the next number of the session,
// so that the next start knows, from what the run wrote and not from file dates against
// the clock, whether an autosave or a copy came after the last save.
//
// The record is written atomically at each step, private (0600) whatever the file it replaces,
// and only by a run that may write the data file (never a viewer). Its name is written itself:
// a link of hers there is left as it is, and the record counts as one that cannot be written;
// another account's file or link there is left as it is too, and the record goes beside it
// (renvoieNomFichierSessionEcrit). It names its run. A record
// that cannot be written is removed, and the run says so at once (quandSuiviPerdu) until a
// write succeeds again. The run's witness (TTemoinSeance, in the lock file it holds open) names
// the run too, and says whether its record keeps up: the next start knows from it whether the
// record, or its absence, speaks for the last run.
#include "src/classes/copies/CopieAilleurs.h"
#include "src/classes/copies/EmplacementsFichiers.h"

#include "zk/src/Ecrivains.h"
#include "zk/src/IdentiteFichier.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <mutex>
#include <optional>

namespace thrx {

struct TEtatSession
{
    QDateTime FDebut;
    // The run that wrote it (empty: a record of an older run).
    QString FSeance;
    // The last number given; each step below takes the next one (0: never happened).
    quint64 FNumero = 0;
    quint64 FNumeroSauvegarde = 0;
    QDateTime FDateSauvegarde;
    // The first change of the data after the last save (a record without it: taken as changed).
    quint64 FNumeroModification = 0;
    bool FModificationNotee = true; // false: a record without that entry
    // An autosave pass begun (its data read), noted before it writes its file: the autosave's
    // file that a kill left is that pass's work only when nothing was saved after it.
    quint64 FNumeroPasse = 0;
    quint64 FNumeroSauvegardeAutomatique = 0;
    QString FSauvegardeAutomatique; // full path of the backup
    quint64 FNumeroCopieSecours = 0;
    QString FCopieSecours; // full path
    // An offer of the start closed without an answer: offered again by the next start
    // unless this session saved the data file (it counts as number 0).
    QString FReportee;
    // The bytes of the data file as the session read or last wrote them (unknown: no file, or a
    // record of an older run): the next start tells a data file that holds another year.
    zk::TEmpreinteOctets FEmpreinteDonnees;
    // Her year placed elsewhere by this run, or carried over from an earlier run while the
    // start's offer of it is left unanswered.
    TCopieAilleurs FCopieAilleurs;
    bool FFinPropre = false;

    bool operator==(const TEtatSession &) const = default;
};

// "NE_SURTOUT_PAS_EFFACER.<uid>.session", in the data folder: this account's record.
QString renvoieNomFichierSession(const TEmplacementsFichiers &aEmplacements);
// "NE_SURTOUT_PAS_EFFACER.session": the one record of every account that an older version kept.
QString renvoieNomFichierSessionAncien(const TEmplacementsFichiers &aEmplacements);
// "NE_SURTOUT_PAS_EFFACER.<uid>.bis.session": her record while another account's entry holds her
// record's name, which she may neither read as hers nor replace (a folder others share).
QString renvoieNomFichierSessionBis(const TEmplacementsFichiers &aEmplacements);
// Where this run writes her record: her record's name, else, when another account's file or link
// stands there, the name beside it (renvoieNomFichierSessionBis); aPris then says whose entry
// holds her name (zk::raisonPasASoi, with its owner), and is left empty otherwise.
QString renvoieNomFichierSessionEcrit(const TEmplacementsFichiers &aEmplacements, QString *aPris = nullptr);

// The record of aFichier; none when it is missing, cannot be read, or somebody outside aAdmis
// could have written it (traced). Beside the data file, aAdmis is renvoieEcrivainsDonnees.
// aPasASoi, when given, says why a record that is not read is not hers (zk::raisonPasASoi: a
// link, with its owner, or another account's file); it is left empty otherwise.
std::optional<TEtatSession> lisEtatSession(const QString &aFichier,
                                           const zk::TEcrivains &aAdmis = zk::TEcrivains::utilisateurCourant(),
                                           QString *aPasASoi = nullptr);
// Whether her record lies where anybody may write it (a share that shows one owner for every file,
// or a data folder that cannot be looked at): it then says nothing of what is hers.
bool suiviEcritParTous(const TEmplacementsFichiers &aEmplacements);
// This account's record (renvoieNomFichierSession), read as lisEtatSession reads it and only when
// it is a file of hers; when another account's entry stands at its name (told in aPasASoi), or
// nothing does, the record written beside it (renvoieNomFichierSessionBis), else the record an
// older version kept (renvoieNomFichierSessionAncien), each only when it is a file of hers: after
// an upgrade, her last run's record still speaks.
std::optional<TEtatSession> lisEtatSessionDuCompte(const TEmplacementsFichiers &aEmplacements,
                                                   const zk::TEcrivains &aAdmis, QString *aPasASoi = nullptr);

// What the session of aEtat left unsaved: the latest (by number) of its autosave, its
// emergency copy, aFichierPasse (the autosave's file of its last pass, copied by the start
// when the kill left it) and its unanswered offer that came after its last save of the data
// file. Empty after a clean end, unless an offer was left unanswered and nothing was saved since.
QString renvoieTravailNonSauve(const TEtatSession &aEtat, const QString &aFichierPasse = QString());
// Whether the session of aEtat changed the data after its last save (a record that has no
// change entry: whatever its last step).
bool modifieDepuisSauvegarde(const TEtatSession &aEtat);

// What the run holding the lock says of its record, written in the lock file through the
// descriptor it holds (the folder may take no new file any more): its run and its account, and
// whether its record keeps up with it, or it ended cleanly; and the account that holds the lock
// now, written as soon as a start takes it, so that a start that finds it held says whose it is.
struct TTemoinSeance
{
    enum class TEtat : quint8 { suivi, perdu, propre };
    // Empty with TEtat::propre: a run unknown that ended cleanly (its lock file removed).
    QString FSeance;
    TEtat FEtat = TEtat::suivi;
    qint64 FCompte = -1; // the account of that run (-1: unknown, an older program)
    qint64 FTenant = -1; // the account that holds the lock (-1: unknown)

    bool operator==(const TTemoinSeance &) const = default;
};
QByteArray octetsTemoin(const TTemoinSeance &aTemoin);
// None for a lock file of an older run (empty) or bytes that are no witness.
std::optional<TTemoinSeance> lisTemoin(const QByteArray &aOctets);
// What a start finds as it takes the lock: the lock file's bytes (aOctets), or, when it made the
// file (aNouveau: a run that ended cleanly removed it, or none ever ran), a witness of a clean end
// whose run is unknown (releveDemarrage says what it leaves of a record).
QByteArray temoinTrouve(const QByteArray &aOctets, bool aNouveau);
// What the start writes at once in the lock it has taken, before its session begins: aTrouve
// (temoinTrouve) carried over, and this account as the one that holds it.
QByteArray temoinALaPrise(const QByteArray &aTrouve);
// The account that holds the lock (-1: unknown) in the lock file's bytes.
qint64 lisTenant(const QByteArray &aOctets);
// Whether aSession (none: no record, or one refused) speaks for the run that aTemoin names, or
// for a later run that wrote no witness (its run, else its start, later than the witness's; a
// record whose start is unknown when it says changes were made): without a witness, the record
// is all there is.
bool suiviParle(const std::optional<TEtatSession> &aSession, const std::optional<TTemoinSeance> &aTemoin);

// This run's record. Every method may be called from any thread; the steps noted before
// demarre() are not kept (the start's own restore, the start-up backup).
class TSuiviSession
{
public:
    // aTemoin writes the witness (false when it could not): none, no witness.
    using TEcrisTemoin = std::function<bool(const QByteArray &)>;
    explicit TSuiviSession(QString aFichier, TEcrisTemoin aTemoin = {});
    // A record that this one replaces (an older version's, of every account; hers under the other
    // of her names): removed, when it is hers, once this record is written.
    void remplaceAncien(const QString &aAncien);
    // Called (from the thread of the step) when the record can no longer be written, with the
    // reason in French, and with an empty reason once it can again.
    void fixeQuandSuiviPerdu(std::function<void(const QString &aRaison)> aQuand);
    bool suiviPerdu() const;

    const QString &fichier() const { return FFichier; }
    // Replaces the previous run's record by this session's: begun now, nothing saved yet,
    // aReportee and aCopieAilleurs carried over (offers left unanswered), on the data file's
    // bytes aDonnees.
    void demarre(const QString &aReportee = QString(), const zk::TEmpreinteOctets &aDonnees = {},
                 const TCopieAilleurs &aCopieAilleurs = {});
    // demarre in two steps, so that the write may leave the first frame: the state at once
    // (a step noted from then on writes the record itself), then its first write, which does
    // nothing when a step has written it already.
    void commence(const QString &aReportee, const zk::TEmpreinteOctets &aDonnees = {},
                  const TCopieAilleurs &aCopieAilleurs = {});
    void ecrisDebut();
    bool estDemarre() const;
    // A save of the data file, which now holds the bytes aDonnees.
    void noteSauvegarde(const zk::TEmpreinteOctets &aDonnees = {});
    // Written at the first change after a save only: later calls cost a lock.
    void noteModification();
    // An autosave pass takes its number where it reads the data (the main thread, no write,
    // so that a save after that read comes after it), notes it before writing its file, and its
    // backup keeps that number: a save taken meanwhile stays after it.
    void reservePasseSauvegardeAutomatique();
    void notePasseSauvegardeAutomatique();
    void noteSauvegardeAutomatique(const QString &aSauvegarde);
    // Test hook, off by default: called by notePasseSauvegardeAutomatique before it writes, so
    // that a test holds a pass between its read and its note.
    using TCrochetPasse = void (*)();
    static void fixeCrochetPasse(TCrochetPasse aCrochet);
    // Test hook, off by default: the record's writes fail with aRaison while it is not empty,
    // as in a full folder (its removal then works) or a read-only one (refusee: it stays), for
    // a test run as root, whom modes do not stop.
    enum class TSuppression : bool { possible, refusee };
    static void fixeRefusEcriture(const QString &aRaison, TSuppression aSuppression = TSuppression::possible);
    void noteCopieSecours(const QString &aCopie);
    // Her year written outside the data folder at a failed close: the next start offers it back.
    void noteCopieAilleurs(const TCopieAilleurs &aCopie);
    void noteFinPropre();
    TEtatSession etat() const;

private:
    // The next number to a file written (an emergency copy).
    void noteFichier(quint64 TEtatSession::*aNumero, QString TEtatSession::*aChemin, const QString &aFichier);
    void ecris();
    void temoigne(TTemoinSeance::TEtat aEtat);

    const QString FFichier;
    QStringList FAnciens;
    mutable std::mutex FMutex;
    TEtatSession FEtat;
    bool FDemarre = false;
    bool FEcrit = false; // since commence
    const TEcrisTemoin FEcrisTemoin;
    std::optional<TTemoinSeance::TEtat> FTemoinEcrit;
    std::function<void(const QString &)> FQuandSuiviPerdu;
    bool FSuiviPerdu = false;
};

} // namespace thrx
