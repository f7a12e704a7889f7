#pragma once
// Screen 47: the activity report of the chosen AED on the working-week board, one sheet
// per AED, as one workbook or PDF or one file per AED.
#include "src/exports/EcranRapport.h"
#include "src/exports/RapportActivite.h"

#include <array>

class QButtonGroup;
class QLabel;
class QRadioButton;

namespace zk {
class TChampDate;
class TDatesDuFormulaire;
} // namespace zk

namespace thrx {

class TParametresApplicationRapportActivite;

struct TContexteEcran47
{
    TContexteRapport rapport;
    TFormatRapport format = TFormatRapport::pdf;
    TParametresApplicationRapportActivite *parametres = nullptr;
};

// The pickers' dates at opening: the stored first date, or the Monday of the first
// school day when it lies before it; the stored last date, or the Monday of the last
// school day when it lies before the Monday of the first one.
struct TDatesRapportActivite
{
    QDate premiere;
    QDate derniere;
};
TDatesRapportActivite datesInitialesRapportActivite(const QDate &aPremiereStockee, const QDate &aDerniereStockee,
                                                    const QDate &aPremierJour, const QDate &aDernierJour);

class TFormRapportActivite : public TEcranRapport
{
    Q_OBJECT
public:
    TFormRapportActivite(QWidget *aParent, const TContexteEcran47 &aContexte);

    bool enregistre() override { return enregistreTousLesAED(); }
    // Reads the weeks as their texts stand: one refused keeps the dialog open, its reason under it.
    void accept() override;
    TOptionsRapportActivite options(const TSurveillant &aAED) const;

    std::array<QRadioButton *, 3> rgQuoiAfficher{};
    zk::TChampDate *edtDatePremierLundiPersonnalise = nullptr;
    zk::TChampDate *edtDateDernierLundiPersonnalise = nullptr;
    QCheckBox *cbAfficherTableauSynthese = nullptr;
    QCheckBox *cbAfficherTableauSyntheseAuDebut = nullptr;
    QCheckBox *cbAfficherListeSemaines = nullptr;
    QCheckBox *cbUniquementSemainesTravaillees = nullptr;
    QCheckBox *cbAfficherHoraireTheorique = nullptr;

protected:
    bool eventFilter(QObject *aObjet, QEvent *aEvenement) override;
    void chargeOptions() override;
    void ecritOptions() override;
    void activeOptions() override;
    void reconstruitApercu() override { apercuAEDSelectionne(); }
    void construitFeuilleAED(zk::TClasseur &aClasseur, int aFeuille, const TSurveillant &aAED) const override;
    const TTextesRapportParAED &textesParAED() const override { return FTextes; }

private:
    TRapportActiviteQuoiAfficher quoiAfficher() const;
    // The period and its weeks as the fields read them, with why they refuse them.
    TOptionsRapportActivite periode() const;
    bool datesValides() const;

    TTextesRapportParAED FTextes;
    QButtonGroup *FGroupe = nullptr;
    zk::TDatesDuFormulaire *FDatesFormulaire = nullptr;
    QLabel *FLibellePremier = nullptr;
    QLabel *FLibelleDernier = nullptr;
};

// Opens screen 47; writes the file when the user validates.
void afficheEcran47CreerRapportActivite(QWidget *aParent, const TContexteEcran47 &aContexte);

} // namespace thrx
