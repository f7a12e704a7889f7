#pragma once
// Screen 25: which weekly planning, which of its weekdays, over which period and with which
// rule about the holidays the board is filled from. The dialog only chooses: the board's
// view makes the import once it is validated.
#include "src/interface/DonneesEditionSemainier.h"

#include <QDate>
#include <QDialog>

#include <array>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;

namespace zk {
class TChampDate;
class TFormHelper;
} // namespace zk

namespace thrx {

class TActionsCollector;
class TAnneeScolaire;
class TTheme;

class TFormImporterBarrettes : public QDialog
{
    Q_OBJECT
public:
    // aLundiAffiche: the Monday the board shows.
    TFormImporterBarrettes(QWidget *aOwner, TAnneeScolaire &aAnneeScolaire, const TTheme &aTheme,
                           const QDate &aLundiAffiche);

    // Enables Valider by the choices made.
    void miseAJourGUI();
    // What the choices ask for; nothing while Valider would stay disabled.
    std::optional<TParametresImportation> parametres() const;
    // The text of a planning's line in the list.
    static QString libellePlanning(const QString &aTitre, int aJours, int aNuits, bool aInternat);

    zk::TFormHelper *helper() const { return FHelper; }

    QComboBox *cbbPlannings;
    std::array<QCheckBox *, 7> cbJours;
    QRadioButton *rbCetteSemaine;
    QRadioButton *rbCetteSemaineAffichee;
    QRadioButton *rbPendantCettePeriode;
    zk::TChampDate *debutPicker;
    zk::TChampDate *finPicker;
    QRadioButton *rbIgnorerVacances;
    QRadioButton *rbTenirCompteVacances;
    QLabel *lblMessage;

private:
    TAnneeScolaire &FAnneeScolaire;
    const TTheme &FTheme;
    QDate FLundiAffiche;
    QDate FLundiAujourdhui;
    zk::TFormHelper *FHelper = nullptr;
};

// Opens screen 25; the import's parameters when validated.
std::optional<TParametresImportation> afficheEcran25ImporterBarrettesDansSemainier(QWidget *aOwner,
                                                                                   TActionsCollector *aCollector,
                                                                                   TAnneeScolaire &aAnneeScolaire,
                                                                                   const TTheme &aTheme,
                                                                                   const QDate &aLundiAffiche);

} // namespace thrx
