/*
 * Keeps a small text record of one run, from which a later start can tell how that run ended and
 * which file holds work missing from the data file. Each noted event takes the next value of one
 * counter, so comparing two numbers tells which event came later. Under the mutex, demarre resets
 * the state and the note methods change it, nearly always rewriting the whole file at once.
 * lisEtatSession parses such a file and returns nothing for a record it cannot accept;
 * renvoieTravailNonSauve then compares the numbers to choose a file. Until demarre has run, the
 * note methods do nothing.
 */
#include "src/classes/SuiviSession.h"

#include "zk/src/CopieRelue.h"
#include "zk/src/Exception.h"
#include "zk/src/classes/TFichierAtomique.h"
#include "zk/src/classes/THorloge.h"
#include "zk/src/classes/TMonitoring.h"

#include <QFile>
#include <QFileInfo>
#include <QMap>

#include <cerrno>
#include <sys/stat.h>

namespace thrx {

namespace {

// Compared as a whole first line: changing this text makes records already on disk be ignored.
const QByteArray ENTETE_SESSION = QByteArrayLiteral("horaxis-session 1");
// A record is a few lines: anything larger is not one.
constexpr qint64 TAILLE_MAXIMALE_SESSION = 64 * 1024;

QByteArray texteDeSession(const QString &aTexte)
{
    // Paths may hold any character, a line break included: encoded, one per line.
    return aTexte.toUtf8().toPercentEncoding();
}

QByteArray dateDeSession(const QDateTime &aDate)
{
    // An invalid date becomes an empty value, which reads back as an invalid date without making
    // the record refused.
    return aDate.isValid() ? aDate.toString(Qt::ISODateWithMs).toLatin1() : QByteArray();
}

} // namespace

QString renvoieNomFichierSession(const TEmplacementsFichiers &aEmplacements)
{
    return renvoieRepertoireDonnees(aEmplacements) + QStringLiteral("NE_SURTOUT_PAS_EFFACER.session");
}

std::optional<TEtatSession> lisEtatSession(const QString &aFichier, const zk::TEcrivains &aAdmis)
{
    const QFileInfo info(aFichier);
    struct stat etat{};
    // lstat looks at a link itself, so a link whose target is gone does not pass for an absent
    // record. Only a truly absent file returns without a trace; other errors go on to the checked
    // read below.
    if (::lstat(QFile::encodeName(aFichier).constData(), &etat) != 0 && errno == ENOENT)
        return std::nullopt;
    const auto illisible = [&aFichier](const QString &aRaison) {
        ZK_TRACE(QStringLiteral("Suivi de session \"%1\" ignoré").arg(aFichier), aRaison);
        return std::nullopt;
    };
    // Opened once beside the data file, checked as opened, read from the same descriptor.
    const zk::TCopieRelue copie = zk::relisCopieDansDossier(info.absolutePath(), info.fileName(), aAdmis,
                                                            zk::TLectureOctets::avec, TAILLE_MAXIMALE_SESSION);
    if (!copie.estSure())
        return illisible(copie.FRaison);
    const QByteArray &octets = copie.FOctets;
    QList<QByteArray> lignes = octets.split('\n');
    if (lignes.isEmpty() || lignes.takeFirst() != ENTETE_SESSION)
        return illisible(QStringLiteral("en-tête inconnu"));
    QMap<QByteArray, QByteArray> valeurs;
    for (const QByteArray &ligne : std::as_const(lignes)) {
        // The line break that ends the last record line leaves an empty piece after the split.
        if (ligne.isEmpty())
            continue;
        const qsizetype egal = ligne.indexOf('=');
        // Refuses both a line without an equals sign (-1) and one with an empty key (0).
        if (egal <= 0)
            return illisible(QStringLiteral("ligne mal formée"));
        // "passe=7" is cut at index 5 into "passe" and "7". A repeated key keeps its last value.
        valeurs.insert(ligne.left(egal), ligne.mid(egal + 1));
    }
    // ecris writes "fin" last, so a record cut short before that line is refused.
    bool valide = valeurs.contains("fin") && valeurs.contains("numero");
    // An absent key counts as 0 and is accepted, but a value that is not a number spoils the whole
    // record through the captured flag.
    const auto numero = [&](const char *aCle) {
        bool ok = true;
        const QByteArray v = valeurs.value(aCle, "0");
        const quint64 n = v.toULongLong(&ok);
        valide = valide && ok;
        return n;
    };
    const auto texte = [&](const char *aCle) { return QString::fromUtf8(QByteArray::fromPercentEncoding(valeurs.value(aCle))); };
    const auto date = [&](const char *aCle) {
        return QDateTime::fromString(QString::fromLatin1(valeurs.value(aCle)), Qt::ISODateWithMs);
    };
    TEtatSession e;
    e.FDebut = date("debut");
    e.FNumero = numero("numero");
    e.FNumeroSauvegarde = numero("sauvegarde");
    e.FDateSauvegarde = date("dateSauvegarde");
    // Written by every run since it was known: without it, a change is assumed.
    e.FNumeroModification = valeurs.contains("modification") ? numero("modification") : e.FNumero;
    e.FNumeroPasse = numero("passe");
    e.FNumeroSauvegardeAutomatique = numero("sauvegardeAutomatique");
    e.FSauvegardeAutomatique = texte("cheminSauvegardeAutomatique");
    e.FNumeroCopieSecours = numero("copieSecours");
    e.FCopieSecours = texte("cheminCopieSecours");
    e.FReportee = texte("reportee");
    const QByteArray fin = valeurs.value("fin");
    e.FFinPropre = fin == "propre";
    valide = valide && (fin == "propre" || fin == "interrompue");
    // The numbers all come from the FNumero counter, so none may exceed it: "numero=4" with
    // "passe=5" is refused.
    for (const quint64 n : {e.FNumeroSauvegarde, e.FNumeroModification, e.FNumeroPasse, e.FNumeroSauvegardeAutomatique,
                            e.FNumeroCopieSecours})
        valide = valide && n <= e.FNumero;
    if (!valide)
        return illisible(QStringLiteral("valeurs incohérentes"));
    return e;
}

QString renvoieTravailNonSauve(const TEtatSession &aEtat, const QString &aFichierPasse)
{
    // The unanswered offer counts as number 0: any save of the session comes after it.
    QString travail = aEtat.FNumeroSauvegarde == 0 ? aEtat.FReportee : QString();
    // After a clean end the autosaves and copies are not considered, only an offer still
    // unanswered.
    if (aEtat.FFinPropre)
        return travail;
    quint64 numero = aEtat.FNumeroSauvegarde;
    // Keeps the latest event that follows the save and has a path. With save 3, autosave 5, copy 4
    // and pass 6 but an empty aFichierPasse, the autosave is returned.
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
    // Strict, so a new session (0 and 0) counts as unchanged. A change numbered 1 makes this true,
    // and a save numbered 2 makes it false again.
    return aEtat.FNumeroModification > aEtat.FNumeroSauvegarde;
}

TSuiviSession::TSuiviSession(QString aFichier) : FFichier(std::move(aFichier)) {}

// Overwrites the record in FFichier, so the one left by the previous run must be read before this
// call.
void TSuiviSession::demarre(const QString &aReportee)
{
    const std::lock_guard verrou(FMutex);
    FEtat = TEtatSession{};
    FEtat.FDebut = zk::THorloge::maintenant();
    FEtat.FReportee = aReportee;
    FDemarre = true;
    ecris();
}

bool TSuiviSession::estDemarre() const
{
    const std::lock_guard verrou(FMutex);
    return FDemarre;
}

void TSuiviSession::noteSauvegarde()
{
    const std::lock_guard verrou(FMutex);
    if (!FDemarre)
        return;
    FEtat.FNumeroSauvegarde = ++FEtat.FNumero;
    FEtat.FDateSauvegarde = zk::THorloge::maintenant();
    ecris();
}

// Only the first change after a save takes a number and writes the file; the next ones return
// early, so repeated edits cost no disk access.
void TSuiviSession::noteModification()
{
    const std::lock_guard verrou(FMutex);
    if (!FDemarre || modifieDepuisSauvegarde(FEtat))
        return;
    FEtat.FNumeroModification = ++FEtat.FNumero;
    ecris();
}

// Takes the number in memory without writing it. A save noted during the pass then ranks later:
// pass 4, save 5, and the pass is not offered in place of the save.
void TSuiviSession::reservePasseSauvegardeAutomatique()
{
    const std::lock_guard verrou(FMutex);
    if (FDemarre)
        FEtat.FNumeroPasse = ++FEtat.FNumero;
}

// Writes the number reserved earlier and takes no new one, which would rank the pass after events
// noted meanwhile.
void TSuiviSession::notePasseSauvegardeAutomatique()
{
    const std::lock_guard verrou(FMutex);
    if (FDemarre)
        ecris();
}

void TSuiviSession::noteSauvegardeAutomatique(const QString &aSauvegarde)
{
    noteFichier(&TEtatSession::FNumeroSauvegardeAutomatique, &TEtatSession::FSauvegardeAutomatique, aSauvegarde);
}

void TSuiviSession::noteCopieSecours(const QString &aCopie)
{
    noteFichier(&TEtatSession::FNumeroCopieSecours, &TEtatSession::FCopieSecours, aCopie);
}

// The member pointers choose which number and path to update; both change under one lock, so they
// always belong together. An empty path uses up no number.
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

// Belongs at the very end of the run: the flag stays set for any later note, until demarre resets
// the state.
void TSuiviSession::noteFinPropre()
{
    const std::lock_guard verrou(FMutex);
    if (!FDemarre)
        return;
    FEtat.FFinPropre = true;
    ecris();
}

TEtatSession TSuiviSession::etat() const
{
    const std::lock_guard verrou(FMutex);
    return FEtat;
}

// Takes no lock itself: every caller must already hold FMutex.
void TSuiviSession::ecris()
{
    QByteArray octets = ENTETE_SESSION + '\n';
    const auto ligne = [&octets](const char *aCle, const QByteArray &aValeur) {
        octets += aCle;
        octets += '=';
        octets += aValeur;
        octets += '\n';
    };
    ligne("debut", dateDeSession(FEtat.FDebut));
    ligne("numero", QByteArray::number(FEtat.FNumero));
    ligne("sauvegarde", QByteArray::number(FEtat.FNumeroSauvegarde));
    ligne("dateSauvegarde", dateDeSession(FEtat.FDateSauvegarde));
    ligne("modification", QByteArray::number(FEtat.FNumeroModification));
    ligne("passe", QByteArray::number(FEtat.FNumeroPasse));
    ligne("sauvegardeAutomatique", QByteArray::number(FEtat.FNumeroSauvegardeAutomatique));
    ligne("cheminSauvegardeAutomatique", texteDeSession(FEtat.FSauvegardeAutomatique));
    ligne("copieSecours", QByteArray::number(FEtat.FNumeroCopieSecours));
    ligne("cheminCopieSecours", texteDeSession(FEtat.FCopieSecours));
    ligne("reportee", texteDeSession(FEtat.FReportee));
    ligne("fin", FEtat.FFinPropre ? QByteArrayLiteral("propre") : QByteArrayLiteral("interrompue"));
    try {
        zk::TFichierAtomique::ecrireFichier(FFichier, octets);
    } catch (const zk::Exception &e) {
        // A record that missed a step would mislead the next start: none is better.
        ZK_TRACE(u"Suivi de session impossible à écrire : il est supprimé", e.message());
        QFile::remove(FFichier);
    }
}

} // namespace thrx
