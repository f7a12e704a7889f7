#include "src/interface/FichiersExportes.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHash>
#include <QStandardPaths>

namespace thrx {

namespace {

// Folders by suffix (lower case), for the run.
QHash<QString, QString> &dossiersParSuffixe()
{
    static QHash<QString, QString> dossiers;
    return dossiers;
}

} // namespace

QString nomFichierPropose(const QString &aTitre, const QString &aSuffixe, const QString &aSecours)
{
    static const QString interdits = QStringLiteral("\\/:*?\"<>|");
    QString nom;
    nom.reserve(aTitre.size());
    for (const QChar c : aTitre)
        nom += interdits.contains(c) || c.unicode() < 32 || c.unicode() == 127 || c.category() == QChar::Other_Control
                   ? QChar(u'-')
                   : c;
    nom = nom.trimmed();
    while (nom.endsWith(QLatin1Char('.')))
        nom.chop(1);
    nom = nom.trimmed();
    if (nom.isEmpty())
        nom = aSecours;
    return aSuffixe.isEmpty() ? nom : nom + QLatin1Char('.') + aSuffixe;
}

QString dossierExport(const QString &aSuffixe)
{
    const QString retenu = dossiersParSuffixe().value(aSuffixe.toLower());
    if (!retenu.isEmpty() && QFileInfo(retenu).isDir())
        return retenu;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

void retientDossierExport(const QString &aFichier)
{
    const QFileInfo info(aFichier);
    dossiersParSuffixe().insert(info.suffix().toLower(), info.absolutePath());
}

void oublieDossiersExport()
{
    dossiersParSuffixe().clear();
}

QString choisitFichierExport(QWidget *aParent, const QString &aTitre, const QString &aFiltre, const QString &aSuffixe,
                             const QString &aNomPropose)
{
    QFileDialog dialogue(aParent, aTitre, dossierExport(aSuffixe), aFiltre);
    dialogue.setObjectName(QStringLiteral("dialogueFichierExport"));
    dialogue.setAcceptMode(QFileDialog::AcceptSave);
    dialogue.setDefaultSuffix(aSuffixe);
    if (!aNomPropose.isEmpty())
        dialogue.selectFile(aNomPropose);
    if (dialogue.exec() != QDialog::Accepted || dialogue.selectedFiles().isEmpty())
        return {};
    const QString fichier = dialogue.selectedFiles().constFirst();
    retientDossierExport(fichier);
    return fichier;
}

QString messageOuvertureImpossible(const QString &aFichier)
{
    const QFileInfo info(aFichier);
    return QStringLiteral("Le fichier « %1 » a bien été créé, mais aucun programme de cet ordinateur n'a pu "
                          "l'ouvrir.\n\nIl se trouve dans le dossier « %2 ».")
        .arg(info.fileName(), QDir::toNativeSeparators(info.absolutePath()));
}

} // namespace thrx
