#pragma once
// Screen 46: the boarding-school report of the active weekly planning, up to three tables
// on the nights, as one workbook or PDF.
#include "src/exports/BilanInternat.h"
#include "src/exports/EcranRapport.h"

namespace thrx {

class TParametresApplicationBilanInternat;

struct TContexteEcran46
{
    TContexteRapport rapport;
    TFormatRapport format = TFormatRapport::pdf;
    TParametresApplicationBilanInternat *parametres = nullptr;
};

class TFormCreerBilanInternat : public TEcranRapport
{
    Q_OBJECT
public:
    TFormCreerBilanInternat(QWidget *aParent, const TContexteEcran46 &aContexte);

    bool enregistre() override;
    // The report's options, from the check marks.
    TOptionsBilanInternat options() const;

    QCheckBox *cbAfficherNombreAEDChaqueNuit = nullptr;
    QCheckBox *cbAfficherNombreNuitsParAED = nullptr;
    QCheckBox *cbAfficherListeAEDParNombreNuits = nullptr;
    QCheckBox *cbPreciserDetailNomsAED = nullptr;
    QCheckBox *cbUtiliserCouleursAED = nullptr;
    QCheckBox *cbGrouperTableaux = nullptr;
    QCheckBox *cbAfficherZeroNuit = nullptr;

protected:
    void chargeOptions() override {}
    void ecritOptions() override {}
    void activeOptions() override;
    void reconstruitApercu() override;

private:
    std::unique_ptr<zk::TClasseur> construit() const;
};

// Opens screen 46; writes the file when the user validates.
void afficheEcran46CreerBilanInternat(QWidget *aParent, const TContexteEcran46 &aContexte);

} // namespace thrx
