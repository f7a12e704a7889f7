#include "src/interface/FichiersExportes.h"

#include "src/interface/NomsPris.h"
#include "zk/src/gui/LargeurTitre.h"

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

QString dossierRetenu(const QString &aSuffixe)
{
    const QString retenu = dossiersParSuffixe().value(aSuffixe.toLower());
    return !retenu.isEmpty() && QFileInfo(retenu).isDir() ? retenu : QString();
}

QString dossierExport(const QString &aSuffixe)
{
    if (const QString retenu = dossierRetenu(aSuffixe); !retenu.isEmpty())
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

std::unique_ptr<QFileDialog> creeDialogueFichierExport(QWidget *aParent, const QString &aTitre, const QString &aFiltre,
                                                       const QString &aSuffixe, const QString &aNomPropose)
{
    auto dialogue = std::make_unique<QFileDialog>(aParent, aTitre, dossierExport(aSuffixe), aFiltre);
    dialogue->setObjectName(QStringLiteral("dialogueFichierExport"));
    dialogue->setAcceptMode(QFileDialog::AcceptSave);
    dialogue->setDefaultSuffix(aSuffixe);
    if (!aNomPropose.isEmpty())
        dialogue->selectFile(aNomPropose);
    // The title names the exported planning or report: the dialog is widened for it, and on
    // a screen too narrow even for that the title is shortened in its middle.
    zk::elargitPourTitreDansEcran(*dialogue);
    return dialogue;
}

QString choisitFichierExport(QWidget *aParent, const QString &aTitre, const QString &aFiltre, const QString &aSuffixe,
                             const QString &aNomPropose)
{
    const std::unique_ptr<QFileDialog> dialogue =
        creeDialogueFichierExport(aParent, aTitre, aFiltre, aSuffixe, aNomPropose);
    if (dialogue->exec() != QDialog::Accepted || dialogue->selectedFiles().isEmpty())
        return {};
    const QString fichier = dialogue->selectedFiles().constFirst();
    // A link that leads nowhere passes for a free name there, and its « existe déjà » about another
    // account's link says nothing of it: she is asked here, and her « Oui » replaces the link itself
    // (placementFichierChoisi).
    if (!confirmeFichierChoisi(fichier, QStringLiteral("par le fichier exporté")))
        return {};
    retientDossierExport(fichier);
    return fichier;
}

QString messageOuvertureImpossible(const QString &aFichier)
{
    const QFileInfo info(aFichier);
    return QStringLiteral("Le fichier «\u00A0%1\u00A0» a bien été créé, mais aucun programme de cet ordinateur n'a pu "
                          "l'ouvrir.\n\nIl se trouve dans le dossier «\u00A0%2\u00A0».")
        .arg(info.fileName(), QDir::toNativeSeparators(info.absolutePath()));
}

} // namespace thrx
