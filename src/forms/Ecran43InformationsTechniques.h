#pragma once
// Screen 43: the technical information, a read-only grid of numbered rows about the
// computer and the program; a folder row opens its folder on a double click. The grid
// serves the developer information too.
#include "src/classes/InformationsProgramme.h"
#include "src/classes/copies/EmplacementsFichiers.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <vector>

class QTableWidget;

namespace zk {
class TFormHelper;
class TInformationsSysteme;
} // namespace zk

namespace thrx {

class TActionsCollector;
struct TCommandLine;

// A read-only grid of rows, numbered or not: the technical information and the developer's.
// The "#" column shows only when a row carries a number.
class TFormInformationsGrille : public QDialog
{
    Q_OBJECT
public:
    TFormInformationsGrille(QWidget *aOwner, const QString &aNom, const QString &aCaption, const QString &aURL,
                            const std::vector<TLigneInformation> &aLignes, int aLargeurDescription,
                            const QString &aEnteteDescription = QStringLiteral("Description"));
    QTableWidget *grille() const { return FGrille; }
    zk::TFormHelper *helper() const { return FHelper; }
    // Opens a folder row's folder; replaceable (tests).
    std::function<void(const QString &)> ouvreDossier;

private:
    std::vector<TLigneInformation> FLignes;
    QTableWidget *FGrille;
    zk::TFormHelper *FHelper;
};

// The technical information's rows: the computer's, then the program's from 15 on.
std::vector<TLigneInformation> lignesInformationsTechniques(const zk::TInformationsSysteme &aSysteme,
                                                            const TEmplacementsFichiers &aEmplacements);

// Screen 43's form, as its opener shows it.
std::unique_ptr<TFormInformationsGrille> creeFormInformationsTechniques(QWidget *aOwner,
                                                                       const zk::TInformationsSysteme &aSysteme,
                                                                       const TEmplacementsFichiers &aEmplacements,
                                                                       const TCommandLine *aCommandLine);
// Screen 43; records its opening once closed when a journal is given.
bool afficheEcran43InformationsTechniques(QWidget *aOwner, TActionsCollector *aCollector,
                                          const TEmplacementsFichiers &aEmplacements, const TCommandLine *aCommandLine);

} // namespace thrx
