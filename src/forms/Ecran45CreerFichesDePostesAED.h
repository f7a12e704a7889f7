#pragma once
// Screen 45: the job-description sheets of the chosen AED from the active weekly
// planning, one sheet per AED, as one workbook or PDF or one file per AED.
#include "src/exports/EcranRapport.h"
#include "src/exports/FeuilleFichePoste.h"

namespace thrx {

class TParametresApplicationFichePoste;

struct TContexteEcran45
{
    TContexteRapport rapport;
    TFormatRapport format = TFormatRapport::pdf;
    TParametresApplicationFichePoste *parametres = nullptr;
    // Bars counted with their coefficients (the common planning settings).
    bool utiliserBarrettesCoefficientees = false;
    // The AED previewed first (surname and first name); empty: the first one listed.
    QString aedDemarrage;
};

class TFormFichesDePostesAED : public TEcranRapport
{
    Q_OBJECT
public:
    TFormFichesDePostesAED(QWidget *aParent, const TContexteEcran45 &aContexte);

    bool enregistre() override { return enregistreTousLesAED(); }
    // The options of the sheets, from the check marks.
    TOptionsFichePoste options(const TSurveillant &aAED) const;

    QCheckBox *cbAfficherHoraireTheorique = nullptr;
    QCheckBox *cbAfficherDeltaTemps = nullptr;
    QCheckBox *cbUtiliserCouleurs = nullptr;
    QCheckBox *cbAfficherDetailParJour = nullptr;
    QCheckBox *cbDetaillerTempsDeTravail = nullptr;
    QCheckBox *cbAfficherPoste = nullptr;
    QCheckBox *cbUtiliserCouleurPostes = nullptr;

protected:
    void chargeOptions() override {}
    void ecritOptions() override {}
    void activeOptions() override;
    void reconstruitApercu() override { apercuAEDSelectionne(); }
    void construitFeuilleAED(zk::TClasseur &aClasseur, int aFeuille, const TSurveillant &aAED) const override;
    const TTextesRapportParAED &textesParAED() const override { return FTextes; }

private:
    TContexteEcran45 FContexte45;
    TTextesRapportParAED FTextes;
};

// The AED listed by the job sheets: the active ones, sorted, whose week on the active
// planning (nights included) is above zero.
QStringList aedFichesDePostes(const TAnneeScolaire &aAnnee, bool aUtiliserBarrettesCoefficientees);

// Opens screen 45; writes the file when the user validates.
void afficheEcran45CreerFichesDePostesAED(QWidget *aParent, const TContexteEcran45 &aContexte);

} // namespace thrx
