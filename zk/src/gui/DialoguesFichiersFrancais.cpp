#include "zk/src/gui/DialoguesFichiersFrancais.h"

#include "zk/src/FormatFrancais.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QEvent>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QIdentityProxyModel>

namespace zk {

namespace {

const QString NOM_SURVEILLANCE_DIALOGUES = QStringLiteral("zkDialoguesFichiersFrancais");

// The file system model's columns that Qt writes with the system's locale.
constexpr int COLONNE_TAILLE_FICHIER = 1;
constexpr int COLONNE_DATE_FICHIER = 3;

// The file dialog's model as it is, its sizes and dates written in French.
class TModeleFichiersFrancais final : public QIdentityProxyModel
{
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex &aIndex, int aRole) const override
    {
        const auto *fichiers = qobject_cast<const QFileSystemModel *>(sourceModel());
        if (aRole != Qt::DisplayRole || fichiers == nullptr ||
            (aIndex.column() != COLONNE_TAILLE_FICHIER && aIndex.column() != COLONNE_DATE_FICHIER))
            return QIdentityProxyModel::data(aIndex, aRole);
        const QModelIndex source = mapToSource(aIndex);
        if (aIndex.column() == COLONNE_DATE_FICHIER)
            return localeFrancaise().toString(fichiers->lastModified(source), QLocale::ShortFormat);
        // A folder has no size, as in Qt's own column.
        return fichiers->isDir(source) ? QString() : localeFrancaise().formattedDataSize(fichiers->size(source));
    }
};

// Gives each file dialog the French model when it shows, once its views exist; a dialog
// that has a model of its own, or a dialog of the desktop (no views), is left alone.
class TSurveillanceDialoguesFichiers final : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *aObjet, QEvent *aEvenement) override
    {
        if (aEvenement->type() != QEvent::Show)
            return false;
        auto *dialogue = qobject_cast<QFileDialog *>(aObjet);
        if (dialogue != nullptr && dialogue->proxyModel() == nullptr &&
            dialogue->findChild<QAbstractItemView *>(QStringLiteral("treeView")) != nullptr &&
            dialogue->findChild<QFileSystemModel *>() != nullptr)
            dialogue->setProxyModel(new TModeleFichiersFrancais(dialogue));
        return false;
    }
};

} // namespace

void installeDialoguesFichiersFrancais(QCoreApplication &aApplication)
{
    if (aApplication.findChild<QObject *>(NOM_SURVEILLANCE_DIALOGUES, Qt::FindDirectChildrenOnly) != nullptr)
        return;
    auto *surveillance = new TSurveillanceDialoguesFichiers(&aApplication);
    surveillance->setObjectName(NOM_SURVEILLANCE_DIALOGUES);
    aApplication.installEventFilter(surveillance);
}

} // namespace zk
