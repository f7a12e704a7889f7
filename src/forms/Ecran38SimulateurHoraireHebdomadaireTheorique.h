#pragma once
// Screen 38: how the theoretical weekly time of an AED follows from the service share, the
// contract hours, the worked weeks, the training credit and the leave-splitting hours.
// Nothing is saved.
#include <QDialog>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;
class QSpinBox;
class QToolButton;

namespace zk {
class TFormHelper;
class THtPanel;
} // namespace zk

namespace thrx {

class TActionsCollector;
class TParametresMetier;
class TSurveillant;
class TTheme;
struct TCommandLine;

// The check line of the contract hours against the share: red when they differ.
struct TLigneNombreHeures
{
    QString texte;
    bool rouge = false;
};
TLigneNombreHeures ligneNombreHeures(int aHeuresContratAnnee, int aQuotite, int aHeures);

struct TEntreesSimulation
{
    int quotite = 100;
    int heures = 1607;
    int semaines = 39;
    bool formation = false;
    bool deduireCredit = true;         // training choice 0
    bool fractionnementProrata = true; // leave-splitting choice 0
};
struct TLigneSimulation
{
    QString operateur, valeur, libelle;
};
struct TSimulation
{
    bool calculable = false; // false: the warning block in place of the result
    int horaire = 0;
    std::vector<TLigneSimulation> lignes;
    QStringList notes;
};
// The simulator preset from an AED's current contract (the credit deducted as its training
// or the business parameters say), or from the business parameters without one.
TEntreesSimulation entreesSimulationAED(const TSurveillant *aAED, const TParametresMetier &aParametres);
TSimulation simule(const TEntreesSimulation &aEntrees, const TParametresMetier &aParametres);
// The result panel's body.
QString htmlSimulation(const TSimulation &aSimulation);

class TFormSimulateur : public QDialog
{
    Q_OBJECT
public:
    TFormSimulateur(QWidget *aOwner, const TTheme *aTheme, const TParametresMetier &aParametres,
                    const TEntreesSimulation &aEntrees, const QString &aCaption);

    TEntreesSimulation entrees() const;
    const TSimulation &simulation() const { return FSimulation; }

    zk::TFormHelper *helper() const { return FHelper; }
    QComboBox *cbbQuotites() const { return FQuotites; }
    QSpinBox *edtNombreHeuresContrat() const { return FHeures; }
    QSpinBox *edtNombreSemainesTravaillees() const { return FSemaines; }
    QCheckBox *cbFormationSuivie() const { return FFormation; }
    QRadioButton *rbDeduireCredit() const { return FDeduire; }
    QRadioButton *rbFractionnementProrata() const { return FProrata; }
    QLabel *lblDetailCalculNombreHeures() const { return FLigneHeures; }
    zk::THtPanel *pnlSimulation() const { return FResultat; }
    QToolButton *bouton(const QString &aNom) const;

private:
    void miseAJourSimulation();

    const TParametresMetier &FParametres;
    TSimulation FSimulation;
    bool FInitialisation = true;
    zk::TFormHelper *FHelper;
    QComboBox *FQuotites;
    QSpinBox *FHeures, *FSemaines;
    QCheckBox *FFormation;
    QRadioButton *FDeduire, *FNePasDeduire, *FProrata, *FSansProrata;
    QLabel *FLigneHeures;
    zk::THtPanel *FResultat;
};

// True when closed with "Fermer".
bool afficheEcran38SimulateurHoraireHebdomadaireTheorique(QWidget *aOwner, const TTheme *aTheme,
                                                          TActionsCollector &aCollector,
                                                          const TParametresMetier &aParametres, int aQuotite,
                                                          int aSemaines, bool aFormation, int aChoixCredit, int aHeures,
                                                          const TCommandLine *aCommandLine);

} // namespace thrx
