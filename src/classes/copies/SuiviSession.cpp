#include "src/classes/copies/SuiviSession.h"

#include "src/classes/copies/LignesSuivi.h"
#include "zk/src/CopieEcrite.h"
#include "zk/src/CopieRelue.h"
#include "zk/src/DossierPrive.h"
#include "zk/src/Exception.h"
#include "zk/src/ProprietaireASoi.h"
#include "zk/src/classes/TFichierAtomique.h"
#include "zk/src/classes/THorloge.h"
#include "zk/src/classes/TMonitoring.h"

#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRandomGenerator>

#include <atomic>
#include <utility>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace thrx {

namespace {

const QByteArray ENTETE_SESSION = QByteArrayLiteral("horaxis-session 1");
// A record is a few lines: anything larger is not one.
constexpr qint64 TAILLE_MAXIMALE_SESSION = 64 * 1024;

const QByteArray ENTETE_TEMOIN = QByteArrayLiteral("horaxis-temoin 1");
// Always this size: rewritten in place, the witness takes no new block of a full disk.
constexpr qsizetype TAILLE_TEMOIN = 256;
const std::pair<TTemoinSeance::TEtat, QByteArray> ETATS_TEMOIN[] = {
    {TTemoinSeance::TEtat::suivi, QByteArrayLiteral("suivi")},
    {TTemoinSeance::TEtat::perdu, QByteArrayLiteral("perdu")},
    {TTemoinSeance::TEtat::propre, QByteArrayLiteral("propre")},
};

std::atomic<TSuiviSession::TCrochetPasse> crochetPasse{nullptr};
std::mutex mutexRefus;
// Guarded by mutexRefus.
QString refusEcriture;
TSuiviSession::TSuppression refusSuppression = TSuiviSession::TSuppression::possible;

// A name no other run of any machine gives: this process, the moment, and chance.
QString nouvelleSeance()
{
    return QStringLiteral("%1-%2-%3")
        .arg(QString::number(QDateTime::currentMSecsSinceEpoch()), QString::number(::getpid()),
             QString::number(QRandomGenerator::system()->generate64(), 16));
}

} // namespace

QString renvoieNomFichierSession(const TEmplacementsFichiers &aEmplacements)
{
    return renvoieRepertoireDonnees(aEmplacements) +
           QStringLiteral("NE_SURTOUT_PAS_EFFACER.%1.session").arg(QString::number(::geteuid()));
}

QString renvoieNomFichierSessionAncien(const TEmplacementsFichiers &aEmplacements)
{
    return renvoieRepertoireDonnees(aEmplacements) + QStringLiteral("NE_SURTOUT_PAS_EFFACER.session");
}

QString renvoieNomFichierSessionBis(const TEmplacementsFichiers &aEmplacements)
{
    return renvoieRepertoireDonnees(aEmplacements) +
           QStringLiteral("NE_SURTOUT_PAS_EFFACER.%1.bis.session").arg(QString::number(::geteuid()));
}

namespace {

// Why the entry at her record's name is another account's (a file or a link of his, with its
// owner); empty when it is hers or when nothing stands there.
QString raisonNomPris(const TEmplacementsFichiers &aEmplacements)
{
    struct stat etat
    {};
    if (::lstat(QFile::encodeName(renvoieNomFichierSession(aEmplacements)).constData(), &etat) != 0 ||
        zk::estProprietaireASoi(etat))
        return QString();
    return zk::raisonPasASoi(etat);
}

} // namespace

QString renvoieNomFichierSessionEcrit(const TEmplacementsFichiers &aEmplacements, QString *aPris)
{
    const QString pris = raisonNomPris(aEmplacements);
    if (aPris)
        *aPris = pris;
    // His entry is never replaced nor written through: hers goes beside it.
    return pris.isEmpty() ? renvoieNomFichierSession(aEmplacements) : renvoieNomFichierSessionBis(aEmplacements);
}

namespace {

enum class TSeulementASoi : bool { non, oui };

std::optional<TEtatSession> lisEtatSessionFichier(const QString &aFichier, const zk::TEcrivains &aAdmis,
                                                  QString *aPasASoi, TSeulementASoi aSeulementASoi)
{
    const QFileInfo info(aFichier);
    struct stat etat{};
    const bool vu = ::lstat(QFile::encodeName(aFichier).constData(), &etat) == 0;
    if (!vu && errno == ENOENT)
        return std::nullopt;
    const auto illisible = [&aFichier](const QString &aRaison) {
        ZK_TRACE(QStringLiteral("Suivi de session \"%1\" ignoré").arg(aFichier), aRaison);
        return std::nullopt;
    };
    // Opened once beside the data file, checked as opened, read from the same descriptor.
    // Her record by its owner: a file named after her account, which says nothing where anybody may
    // write it (suiviEcritParTous).
    const zk::TCopieRelue copie =
        zk::relisCopieDansDossier(info.absolutePath(), info.fileName(), aAdmis, zk::TLectureOctets::avec,
                                  TAILLE_MAXIMALE_SESSION, zk::jugeParProprietaire());
    if (!copie.estSure()) {
        // What stood at the name, as looked at first: a link, another account's file.
        if (aPasASoi && vu && !copie.estASoi())
            *aPasASoi = zk::raisonPasASoi(etat);
        return illisible(copie.FRaison);
    }
    if (aSeulementASoi == TSeulementASoi::oui && !copie.estASoi())
        return illisible(copie.raisonPasASoi());
    const QByteArray &octets = copie.FOctets;
    QList<QByteArray> lignes = octets.split('\n');
    if (lignes.isEmpty() || lignes.takeFirst() != ENTETE_SESSION)
        return illisible(QStringLiteral("en-tête inconnu"));
    QMap<QByteArray, QByteArray> valeurs;
    for (const QByteArray &ligne : std::as_const(lignes)) {
        if (ligne.isEmpty())
            continue;
        const qsizetype egal = ligne.indexOf('=');
        if (egal <= 0)
            return illisible(QStringLiteral("ligne mal formée"));
        valeurs.insert(ligne.left(egal), ligne.mid(egal + 1));
    }
    bool valide = valeurs.contains("fin") && valeurs.contains("numero");
    const auto numero = [&](const char *aCle) {
        bool ok = true;
        const QByteArray v = valeurs.value(aCle, "0");
        const quint64 n = v.toULongLong(&ok);
        valide = valide && ok;
        return n;
    };
    const auto texte = [&](const char *aCle) { return texteDeLigne(valeurs.value(aCle)); };
    const auto date = [&](const char *aCle) {
        return QDateTime::fromString(QString::fromLatin1(valeurs.value(aCle)), Qt::ISODateWithMs);
    };
    TEtatSession e;
    e.FDebut = date("debut");
    e.FSeance = texte("seance");
    e.FNumero = numero("numero");
    e.FNumeroSauvegarde = numero("sauvegarde");
    e.FDateSauvegarde = date("dateSauvegarde");
    // Written by every run since it was known: without it, a change is assumed, whatever came last.
    e.FModificationNotee = valeurs.contains("modification");
    e.FNumeroModification = e.FModificationNotee ? numero("modification") : e.FNumero;
    e.FNumeroPasse = numero("passe");
    e.FNumeroSauvegardeAutomatique = numero("sauvegardeAutomatique");
    e.FSauvegardeAutomatique = texte("cheminSauvegardeAutomatique");
    e.FNumeroCopieSecours = numero("copieSecours");
    e.FCopieSecours = texte("cheminCopieSecours");
    e.FReportee = texte("reportee");
    e.FEmpreinteDonnees = zk::TEmpreinteOctets::deTexte(valeurs.value("empreinteDonnees"));
    e.FCopieAilleurs = lisLignesCopieAilleurs(valeurs);
    const QByteArray fin = valeurs.value("fin");
    e.FFinPropre = fin == "propre";
    valide = valide && (fin == "propre" || fin == "interrompue");
    for (const quint64 n : {e.FNumeroSauvegarde, e.FNumeroModification, e.FNumeroPasse, e.FNumeroSauvegardeAutomatique,
                            e.FNumeroCopieSecours})
        valide = valide && n <= e.FNumero;
    if (!valide)
        return illisible(QStringLiteral("valeurs incohérentes"));
    return e;
}

} // namespace

std::optional<TEtatSession> lisEtatSession(const QString &aFichier, const zk::TEcrivains &aAdmis, QString *aPasASoi)
{
    return lisEtatSessionFichier(aFichier, aAdmis, aPasASoi, TSeulementASoi::non);
}

bool suiviEcritParTous(const TEmplacementsFichiers &aEmplacements)
{
    return zk::estSurPartageProprietaireUnique(renvoieRepertoireDonnees(aEmplacements));
}

std::optional<TEtatSession> lisEtatSessionDuCompte(const TEmplacementsFichiers &aEmplacements,
                                                   const zk::TEcrivains &aAdmis, QString *aPasASoi)
{
    const auto present = [](const QString &aFichier) {
        struct stat etat
        {};
        return ::lstat(QFile::encodeName(aFichier).constData(), &etat) == 0 || errno != ENOENT;
    };
    // Another account's record, at any of her names, is his, never hers: none of his words is read.
    const QString fichier = renvoieNomFichierSession(aEmplacements);
    if (const QString pris = raisonNomPris(aEmplacements); !pris.isEmpty()) {
        ZK_TRACE(QStringLiteral("Suivi de session \"%1\" ignoré").arg(fichier), pris);
        if (aPasASoi)
            *aPasASoi = pris;
    } else if (present(fichier)) {
        return lisEtatSessionFichier(fichier, aAdmis, aPasASoi, TSeulementASoi::oui);
    }
    if (const QString bis = renvoieNomFichierSessionBis(aEmplacements); present(bis))
        return lisEtatSessionFichier(bis, aAdmis, nullptr, TSeulementASoi::oui);
    return lisEtatSessionFichier(renvoieNomFichierSessionAncien(aEmplacements), aAdmis, nullptr, TSeulementASoi::oui);
}

QString renvoieTravailNonSauve(const TEtatSession &aEtat, const QString &aFichierPasse)
{
    // The unanswered offer counts as number 0: any save of the session comes after it.
    QString travail = aEtat.FNumeroSauvegarde == 0 ? aEtat.FReportee : QString();
    if (aEtat.FFinPropre)
        return travail;
    quint64 numero = aEtat.FNumeroSauvegarde;
    for (const auto &[n, chemin] : {std::pair{aEtat.FNumeroSauvegardeAutomatique, aEtat.FSauvegardeAutomatique},
                                    std::pair{aEtat.FNumeroCopieSecours, aEtat.FCopieSecours},
                                    std::pair{aEtat.FNumeroPasse, aFichierPasse}})
        if (n > numero && !chemin.isEmpty()) {
            numero = n;
            travail = chemin;
        }
    return travail;
}

bool modifieDepuisSauvegarde(const TEtatSession &aEtat)
{
    return !aEtat.FModificationNotee || aEtat.FNumeroModification > aEtat.FNumeroSauvegarde;
}

namespace {

// The account line aCle ("compte=", "tenant=") among aLignes, -1 when there is none.
qint64 compteTemoin(const QList<QByteArray> &aLignes, const QByteArray &aCle)
{
    for (qsizetype i = 1; i < aLignes.size(); ++i)
        if (aLignes.at(i).startsWith(aCle)) {
            bool ok = false;
            const qint64 compte = aLignes.at(i).mid(aCle.size()).toLongLong(&ok);
            return ok && compte >= 0 ? compte : -1;
        }
    return -1;
}

void ajouteCompte(QByteArray &aOctets, const char *aCle, qint64 aCompte)
{
    if (aCompte >= 0)
        aOctets += aCle + QByteArray::number(aCompte) + '\n';
}

} // namespace

QByteArray octetsTemoin(const TTemoinSeance &aTemoin)
{
    // Its run and state first, where an older program reads them.
    QByteArray octets = ENTETE_TEMOIN + '\n';
    octets += "seance=" + texteEnLigne(aTemoin.FSeance) + '\n';
    for (const auto &[etat, nom] : ETATS_TEMOIN)
        if (etat == aTemoin.FEtat)
            octets += "etat=" + nom + '\n';
    ajouteCompte(octets, "compte=", aTemoin.FCompte);
    ajouteCompte(octets, "tenant=", aTemoin.FTenant);
    return octets.leftJustified(TAILLE_TEMOIN, '\n', true);
}

std::optional<TTemoinSeance> lisTemoin(const QByteArray &aOctets)
{
    const QList<QByteArray> lignes = aOctets.split('\n');
    if (lignes.size() < 3 || lignes.at(0) != ENTETE_TEMOIN || !lignes.at(1).startsWith("seance=") ||
        !lignes.at(2).startsWith("etat="))
        return std::nullopt;
    TTemoinSeance t;
    t.FSeance = texteDeLigne(lignes.at(1).mid(7));
    t.FCompte = compteTemoin(lignes, "compte=");
    t.FTenant = compteTemoin(lignes, "tenant=");
    const QByteArray etat = lignes.at(2).mid(5);
    for (const auto &[e, nom] : ETATS_TEMOIN)
        if (nom == etat) {
            t.FEtat = e;
            // A run unknown is known only to have ended cleanly.
            return t.FSeance.isEmpty() && e != TTemoinSeance::TEtat::propre ? std::nullopt : std::optional(t);
        }
    return std::nullopt;
}

QByteArray temoinTrouve(const QByteArray &aOctets, bool aNouveau)
{
    return aNouveau ? octetsTemoin({QString(), TTemoinSeance::TEtat::propre}) : aOctets;
}

QByteArray temoinALaPrise(const QByteArray &aTrouve)
{
    std::optional<TTemoinSeance> temoin = lisTemoin(aTrouve);
    // Nothing known of the previous run: the holder alone, which is no witness.
    if (!temoin)
        return (ENTETE_TEMOIN + "\ntenant=" + QByteArray::number(::geteuid()) + '\n')
            .leftJustified(TAILLE_TEMOIN, '\n', true);
    temoin->FTenant = ::geteuid();
    return octetsTemoin(*temoin);
}

qint64 lisTenant(const QByteArray &aOctets)
{
    const QList<QByteArray> lignes = aOctets.split('\n');
    return !lignes.isEmpty() && lignes.at(0) == ENTETE_TEMOIN ? compteTemoin(lignes, "tenant=") : -1;
}

namespace {

// The moment a run began, from its name (0: none).
qint64 debutSeance(const QString &aSeance)
{
    return aSeance.section(QLatin1Char('-'), 0, 0).toLongLong();
}

// The moment the run of aSession began: its name's, else the record's start (the record of an
// older program names no run); 0 when neither says.
qint64 debutSession(const TEtatSession &aSession)
{
    if (const qint64 debut = debutSeance(aSession.FSeance); debut > 0)
        return debut;
    return aSession.FDebut.isValid() ? aSession.FDebut.toMSecsSinceEpoch() : 0;
}

} // namespace

bool suiviParle(const std::optional<TEtatSession> &aSession, const std::optional<TTemoinSeance> &aTemoin)
{
    if (!aTemoin)
        return true;
    if (!aSession)
        return false;
    if (aSession->FSeance == aTemoin->FSeance)
        return aTemoin->FEtat != TTemoinSeance::TEtat::perdu;
    // A run that wrote no witness (its lock refused, or an older program that knows none) left a
    // newer record than the witness's run; one whose start is not known speaks when it says that
    // changes were made: they are told rather than taken for a clean end.
    const qint64 debut = debutSession(*aSession);
    if (debut == 0)
        return !aSession->FFinPropre && modifieDepuisSauvegarde(*aSession);
    return debut > debutSeance(aTemoin->FSeance);
}

TSuiviSession::TSuiviSession(QString aFichier, TEcrisTemoin aTemoin)
    : FFichier(std::move(aFichier)), FEcrisTemoin(std::move(aTemoin))
{
}

void TSuiviSession::remplaceAncien(const QString &aAncien)
{
    const std::lock_guard verrou(FMutex);
    FAnciens << aAncien;
}

void TSuiviSession::fixeQuandSuiviPerdu(std::function<void(const QString &)> aQuand)
{
    const std::lock_guard verrou(FMutex);
    FQuandSuiviPerdu = std::move(aQuand);
}

bool TSuiviSession::suiviPerdu() const
{
    const std::lock_guard verrou(FMutex);
    return FSuiviPerdu;
}

void TSuiviSession::fixeCrochetPasse(TCrochetPasse aCrochet)
{
    crochetPasse.store(aCrochet);
}

void TSuiviSession::fixeRefusEcriture(const QString &aRaison, TSuppression aSuppression)
{
    const std::lock_guard verrou(mutexRefus);
    refusEcriture = aRaison;
    refusSuppression = aSuppression;
}

void TSuiviSession::demarre(const QString &aReportee, const zk::TEmpreinteOctets &aDonnees,
                            const TCopieAilleurs &aCopieAilleurs)
{
    commence(aReportee, aDonnees, aCopieAilleurs);
    ecrisDebut();
}

void TSuiviSession::commence(const QString &aReportee, const zk::TEmpreinteOctets &aDonnees,
                             const TCopieAilleurs &aCopieAilleurs)
{
    const std::lock_guard verrou(FMutex);
    FEtat = TEtatSession{};
    FEtat.FDebut = zk::THorloge::maintenant();
    FEtat.FSeance = nouvelleSeance();
    FEtat.FReportee = aReportee;
    FEtat.FEmpreinteDonnees = aDonnees;
    FEtat.FCopieAilleurs = aCopieAilleurs;
    FDemarre = true;
    FEcrit = false;
}

void TSuiviSession::ecrisDebut()
{
    const std::lock_guard verrou(FMutex);
    if (!FDemarre || FEcrit)
        return;
    // The witness first: a record that this run could not write is never taken for its own.
    temoigne(TTemoinSeance::TEtat::suivi);
    ecris();
}

bool TSuiviSession::estDemarre() const
{
    const std::lock_guard verrou(FMutex);
    return FDemarre;
}

void TSuiviSession::noteSauvegarde(const zk::TEmpreinteOctets &aDonnees)
{
    const std::lock_guard verrou(FMutex);
    if (!FDemarre)
        return;
    FEtat.FNumeroSauvegarde = ++FEtat.FNumero;
    FEtat.FDateSauvegarde = zk::THorloge::maintenant();
    FEtat.FEmpreinteDonnees = aDonnees;
    ecris();
}

void TSuiviSession::noteModification()
{
    const std::lock_guard verrou(FMutex);
    if (!FDemarre || modifieDepuisSauvegarde(FEtat))
        return;
    FEtat.FNumeroModification = ++FEtat.FNumero;
    ecris();
}

void TSuiviSession::reservePasseSauvegardeAutomatique()
{
    const std::lock_guard verrou(FMutex);
    if (FDemarre)
        FEtat.FNumeroPasse = ++FEtat.FNumero;
}

void TSuiviSession::notePasseSauvegardeAutomatique()
{
    if (const TCrochetPasse crochet = crochetPasse.load())
        crochet();
    const std::lock_guard verrou(FMutex);
    if (FDemarre)
        ecris();
}

void TSuiviSession::noteSauvegardeAutomatique(const QString &aSauvegarde)
{
    const std::lock_guard verrou(FMutex);
    if (!FDemarre || aSauvegarde.isEmpty())
        return;
    // The pass's own number, taken where it read the data: a save since then stays after it. A
    // backup without a pass reserved (none pending) takes the next.
    const bool passeEnCours = FEtat.FNumeroPasse > FEtat.FNumeroSauvegardeAutomatique;
    FEtat.FNumeroSauvegardeAutomatique = passeEnCours ? FEtat.FNumeroPasse : ++FEtat.FNumero;
    FEtat.FSauvegardeAutomatique = aSauvegarde;
    ecris();
}

void TSuiviSession::noteCopieSecours(const QString &aCopie)
{
    noteFichier(&TEtatSession::FNumeroCopieSecours, &TEtatSession::FCopieSecours, aCopie);
}

void TSuiviSession::noteFichier(quint64 TEtatSession::*aNumero, QString TEtatSession::*aChemin,
                                const QString &aFichier)
{
    const std::lock_guard verrou(FMutex);
    if (!FDemarre || aFichier.isEmpty())
        return;
    FEtat.*aNumero = ++FEtat.FNumero;
    FEtat.*aChemin = aFichier;
    ecris();
}

void TSuiviSession::noteCopieAilleurs(const TCopieAilleurs &aCopie)
{
    const std::lock_guard verrou(FMutex);
    if (!FDemarre || !aCopie.estNotee())
        return;
    FEtat.FCopieAilleurs = aCopie;
    ++FEtat.FNumero;
    ecris();
}

void TSuiviSession::noteFinPropre()
{
    const std::lock_guard verrou(FMutex);
    if (!FDemarre)
        return;
    FEtat.FFinPropre = true;
    ecris();
    temoigne(TTemoinSeance::TEtat::propre);
}

TEtatSession TSuiviSession::etat() const
{
    const std::lock_guard verrou(FMutex);
    return FEtat;
}

void TSuiviSession::ecris()
{
    QByteArray octets = ENTETE_SESSION + '\n';
    const auto ligne = [&octets](const char *aCle, const QByteArray &aValeur) {
        ajouteLigneSuivi(octets, aCle, aValeur);
    };
    ligne("debut", dateEnLigne(FEtat.FDebut));
    ligne("seance", texteEnLigne(FEtat.FSeance));
    ligne("numero", QByteArray::number(FEtat.FNumero));
    ligne("sauvegarde", QByteArray::number(FEtat.FNumeroSauvegarde));
    ligne("dateSauvegarde", dateEnLigne(FEtat.FDateSauvegarde));
    ligne("modification", QByteArray::number(FEtat.FNumeroModification));
    ligne("passe", QByteArray::number(FEtat.FNumeroPasse));
    ligne("sauvegardeAutomatique", QByteArray::number(FEtat.FNumeroSauvegardeAutomatique));
    ligne("cheminSauvegardeAutomatique", texteEnLigne(FEtat.FSauvegardeAutomatique));
    ligne("copieSecours", QByteArray::number(FEtat.FNumeroCopieSecours));
    ligne("cheminCopieSecours", texteEnLigne(FEtat.FCopieSecours));
    ligne("reportee", texteEnLigne(FEtat.FReportee));
    ligne("empreinteDonnees", FEtat.FEmpreinteDonnees.texte());
    ecrisLignesCopieAilleurs(FEtat.FCopieAilleurs, ligne);
    ligne("fin", FEtat.FFinPropre ? QByteArrayLiteral("propre") : QByteArrayLiteral("interrompue"));
    FEcrit = true;
    QString raison;
    bool supprimable = true;
    try {
        {
            const std::lock_guard refus(mutexRefus);
            supprimable = refusSuppression == TSuppression::possible;
            if (!refusEcriture.isEmpty())
                throw zk::Exception(refusEcriture);
        }
        // Private whatever the file it replaces: a record refused for its mode mends here. Beside
        // the data file, where others may write: its name itself, never through a link nor over
        // a file that is not hers.
        zk::TFichierAtomique::ecrireFichier(FFichier, octets, zk::TPermissionsFichier::privees,
                                            zk::TLiensCible::refuses);
    } catch (const zk::Exception &e) {
        // A record that missed a step would mislead the next start: none is better, and the
        // witness says that the record no longer speaks for this run.
        raison = e.message();
        ZK_TRACE(u"Suivi de session impossible à écrire : il est supprimé", raison);
        // Hers only: another account's file or a link stays as it is.
        if (supprimable) {
            const QFileInfo info(FFichier);
            if (const QString reste = zk::effaceSiASoi(zk::ouvreDossierTel(info.absolutePath()), info.fileName());
                !reste.isEmpty())
                ZK_TRACE(u"Suivi de session laissé en place", reste);
        }
    }
    const bool perdu = !raison.isEmpty();
    // Her records under the names it replaces have served: this one replaces them.
    if (!perdu) {
        for (const QString &nom : std::as_const(FAnciens)) {
            const QFileInfo ancien(nom);
            if (const QString reste = zk::effaceSiASoi(zk::ouvreDossierTel(ancien.absolutePath()), ancien.fileName());
                !reste.isEmpty())
                ZK_TRACE(u"Ancien suivi de session laissé en place", reste);
        }
        FAnciens.clear();
    }
    if (!FEtat.FFinPropre)
        temoigne(perdu ? TTemoinSeance::TEtat::perdu : TTemoinSeance::TEtat::suivi);
    // Said at once, and again once it keeps up.
    if (perdu || FSuiviPerdu) {
        FSuiviPerdu = perdu;
        if (FQuandSuiviPerdu)
            FQuandSuiviPerdu(raison);
    }
}

void TSuiviSession::temoigne(TTemoinSeance::TEtat aEtat)
{
    if (!FEcrisTemoin || FTemoinEcrit == aEtat)
        return;
    const qint64 moi = ::geteuid();
    if (FEcrisTemoin(octetsTemoin({FEtat.FSeance, aEtat, moi, moi})))
        FTemoinEcrit = aEtat;
    else
        FTemoinEcrit.reset();
}

} // namespace thrx
