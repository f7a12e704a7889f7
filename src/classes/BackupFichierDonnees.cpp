#include "src/classes/BackupFichierDonnees.h"

#include "src/classes/EmplacementsFichiers.h"
#include "zk/src/Exception.h"
#include "zk/src/classes/TFichierAtomique.h"
#include "zk/src/classes/TMonitoring.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace thrx {

namespace {

constexpr qint64 TAILLE_BLOC_COPIE = 1 << 20;

const QRegularExpression &motifNomBackup()
{
    static const QRegularExpression motif(QStringLiteral(
        R"(^[0-9]{4}_[0-9]{2}_[0-9]{2}_[0-9]{2}_[0-9]{2}_[0-9]{2}_NE_SURTOUT_PAS_EFFACER\.hrxdonnees$)"));
    return motif;
}

// Byte copy of aSource to aCible through a temporary file: aCible is replaced only by
// a complete copy.
void copieAtomique(const QString &aSource, const QString &aCible)
{
    QFile source(aSource);
    const auto echecLecture = [&] {
        return zk::Exception(
            QStringLiteral("Impossible de lire le fichier \"%1\" : %2").arg(aSource, source.errorString()));
    };
    if (!source.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        throw echecLecture();
    zk::TFichierAtomique cible(aCible);
    QByteArray bloc(TAILLE_BLOC_COPIE, Qt::Uninitialized);
    // Read until the system says end of file: the size that a file reports is not trusted.
    for (;;) {
        const qint64 lus = source.read(bloc.data(), bloc.size());
        if (lus < 0)
            throw echecLecture();
        if (lus == 0)
            break;
        cible.ecrire(bloc.constData(), lus);
    }
    cible.valider();
}

} // namespace

QString renvoieNomFichierBackup(const QDateTime &aDerniereEcriture)
{
    return aDerniereEcriture.toString(QStringLiteral("yyyy_MM_dd_hh_mm_ss_")) +
           QStringLiteral("NE_SURTOUT_PAS_EFFACER.hrxdonnees");
}

bool estNomFichierBackup(const QString &aNomFichier)
{
    return motifNomBackup().match(aNomFichier).hasMatch();
}

QStringList listeFichiersBackup(const QString &aRepertoire)
{
    const QDir dossier(aRepertoire);
    if (!dossier.exists() || !dossier.isReadable())
        throw zk::Exception(
            QStringLiteral("Impossible de lire le contenu du répertoire de sauvegarde \"%1\"").arg(aRepertoire));
    QStringList noms = dossier.entryList({QStringLiteral("*.hrxdonnees")}, QDir::Files | QDir::Hidden, QDir::NoSort);
    noms.removeIf([](const QString &nom) { return !estNomFichierBackup(nom); });
    // The names begin with the date: in code-unit order, the oldest come first.
    std::sort(noms.begin(), noms.end());
    return noms;
}

QString backupFichierDonnees(const QString &aCheminCompletFichier, TModesFonctionnement aModeFonctionnement,
                             const TCommandLine *aCommandLine)
{
    ZK_TRACE_ROUTINE("backupFichierDonnees");
    ZK_TRACE(u"aCheminCompletFichier", aCheminCompletFichier);

    // An unreadable data file is not copied: it would push good backups out.
    if (!QFileInfo(aCheminCompletFichier).isFile() || !estModeNormal(aModeFonctionnement))
        return QString();

    const QString repertoire = renvoieRepertoireSauvegarde(aCommandLine);
    if (!creeRepertoireSauvegarde(aCommandLine))
        throw zk::Exception(QStringLiteral("Impossible de créer le répertoire de sauvegarde \"%1\"").arg(repertoire));
    ZK_TRACE(QStringLiteral("On se place dans le répertoire \"%1\"").arg(repertoire));

    const QStringList backups = listeFichiersBackup(repertoire);
    for (qsizetype i = 0; i < backups.size(); ++i)
        ZK_TRACE(QStringLiteral("Fichier %1 : %2").arg(i + 1).arg(backups.at(i)));
    ZK_TRACE(u"Nombre de fichiers actuellement dans le répertoire de sauvegarde", backups.size());
    ZK_TRACE(u"Nombre maximum de fichiers de sauvegarde autorisé", NOMBRE_MAXIMUM_FICHIERS_SAUVEGARDE);

    if (backups.size() > NOMBRE_MAXIMUM_FICHIERS_SAUVEGARDE) {
        const qsizetype aEffacer = backups.size() - (NOMBRE_MAXIMUM_FICHIERS_SAUVEGARDE - 1);
        for (qsizetype i = 0; i < aEffacer; ++i) {
            const QString chemin = repertoire + backups.at(i);
            ZK_TRACE(u"On doit effacer", chemin);
            QFile fichier(chemin);
            if (!fichier.remove() && fichier.exists())
                throw zk::Exception(QStringLiteral("Impossible d'effacer l'ancienne sauvegarde \"%1\" : %2")
                                        .arg(chemin, fichier.errorString()));
        }
    }

    const QFileInfo source(aCheminCompletFichier);
    const QDateTime derniereEcriture = source.lastModified();
    if (!derniereEcriture.isValid())
        throw zk::Exception(QStringLiteral("Impossible de lire la date du fichier \"%1\"").arg(aCheminCompletFichier));
    const QString nomCompletFichierBackup = repertoire + renvoieNomFichierBackup(derniereEcriture);
    ZK_TRACE(u"nomCompletFichierBackup", nomCompletFichierBackup);
    copieAtomique(aCheminCompletFichier, nomCompletFichierBackup);
    // As a copy made by the system, the backup keeps the source's last-write time.
    QFile backup(nomCompletFichierBackup);
    if (backup.open(QIODevice::ReadWrite))
        (void)backup.setFileTime(derniereEcriture, QFileDevice::FileModificationTime);
    return nomCompletFichierBackup;
}

} // namespace thrx
