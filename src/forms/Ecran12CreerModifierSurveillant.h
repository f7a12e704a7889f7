#pragma once
// Screen 12: creates one AED with its first contract, or modifies an AED and its current
// contract, showing the weekly time its contract gives while the user types.
#include <QDate>
#include <QDialog>
#include <QStringList>

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QToolButton;

namespace zk {
class TChampDate;
class TFormHelper;
class THtPanel;
} // namespace zk

namespace thrx {

class TActionsCollector;
class TAnneeScolaire;
class TAssistantDemarrage;
class TCalendrierScolaire;
class TInfosReserve;
class TParametresMetier;
class TSurveillant;
class TTheme;
struct TCommandLine;

// What the form holds, as the check reads it.
struct TSaisieSurveillant
{
    QString nom, prenom, diminutif;
    int sexe = -1; // -1 none chosen, 0 woman, 1 man
    QDate debut, fin;
    int semaines = 39;
    int quotite = 100;
    int heures = 0;
    bool formation = false;
    bool deduireCredit = true; // first item of the credit choice
    bool imposer = false;
    int minutesImposees = 0;
};

// The result of the check, run on every change.
struct TVerificationSurveillant
{
    bool datesCoherentes = false;
    QString texteSemaines; // "Soit %d semaines pleines au maximum" or "Les dates sont incohérentes"
    QString erreurSemaines;
    bool semainesValides = false;
    bool nomPrenomUnique = false;
    bool diminutifUnique = false;
    // Why the names are refused, shown beside their fields; empty when they are not.
    QString refusNomPrenom, refusDiminutif;
    int horaire = 0; // weekly minutes computed from the contract, 0 when none
    QString ligneHeures;
    bool ligneHeuresRouge = false;
    // The detail (minutes): contract, leave splitting, training credit, to work.
    int contrat = 0, fractionnement = 0, credit = 0, aTravailler = 0;
    bool valider = false;
};
TVerificationSurveillant verifieSurveillant(const TSaisieSurveillant &aSaisie, const TParametresMetier &aParametres,
                                            const QStringList &aNomsEtPrenoms, const QStringList &aDiminutifs);

// Where the dialog reads the year from.
struct TContexteSurveillant
{
    const TParametresMetier *parametres = nullptr;
    const TCalendrierScolaire *calendrier = nullptr;
    int debutAnneeScolaire = 0;
    bool semainierCree = false;
    TInfosReserve *reserve = nullptr;
};

class TFormSurveillant : public QDialog
{
    Q_OBJECT
public:
    // aSurveillant null: creating. The lists hold the texts the AED may not take.
    TFormSurveillant(QWidget *aOwner, const TTheme *aTheme, const TContexteSurveillant &aContexte,
                     const QStringList &aNomsEtPrenoms, const QStringList &aDiminutifs,
                     const TSurveillant *aSurveillant, const QString &aCaption);

    TSaisieSurveillant saisie() const;
    const TVerificationSurveillant &verification() const { return FVerification; }
    // A new AED of the form's values (creating).
    std::unique_ptr<TSurveillant> creeSurveillant() const;
    // Writes the form's values into aSurveillant and its current contract (modifying).
    void ecritDans(TSurveillant &aSurveillant) const;

    // The two calculators, given the form's values; the buttons show only when set.
    std::function<void(const TSaisieSurveillant &, int aHoraire)> ouvreSimulateur;
    std::function<void(const TSaisieSurveillant &, int aHoraire)> ouvreCalculateurReserve;

    zk::TFormHelper *helper() const { return FHelper; }
    QLineEdit *edtNom() const { return FNom; }
    QLineEdit *edtPrenom() const { return FPrenom; }
    QLineEdit *edtDiminutif() const { return FDiminutif; }
    QPlainTextEdit *edtRemarque() const { return FRemarque; }
    QRadioButton *rbFemme() const { return FFemme; }
    QRadioButton *rbHomme() const { return FHomme; }
    QComboBox *cbbQuotites() const { return FQuotites; }
    QSpinBox *edtNombreHeuresContrat() const { return FHeures; }
    zk::TChampDate *edtDateNaissance() const { return FDateNaissance; }
    // The birth date as the AED keeps it: empty when not given.
    QString texteDateNaissance() const;
    zk::TChampDate *edtDateDebutContrat() const { return FDebut; }
    zk::TChampDate *edtDateFinContrat() const { return FFin; }
    QSpinBox *edtNombreSemainesTravaillees() const { return FSemaines; }
    QCheckBox *cbFormationSuivie() const { return FFormation; }
    QCheckBox *cbImposerHoraireHebdomadaire() const { return FImposer; }
    QComboBox *cbbHeures() const { return FHeuresImposees; }
    QComboBox *cbbMinutes() const { return FMinutesImposees; }
    QLabel *lblNombreSemaines() const { return FLblSemaines; }
    QLabel *lblErreurSemainesTravaillees() const { return FLblErreurSemaines; }
    QLabel *lblRaisonNomPrenom() const { return FRaisonNomPrenom; }
    QLabel *lblRaisonDiminutif() const { return FRaisonDiminutif; }
    QLabel *lblDetailCalculNombreHeures() const { return FLblDetailHeures; }
    zk::THtPanel *pnlDescription() const { return FDescription; }
    QToolButton *bouton(const QString &aNom) const;

    // The first calculator found on this system, empty when none.
    static QString calculatrice();

protected:
    void showEvent(QShowEvent *aEvenement) override;

private:
    void verifie();

    const TTheme *FTheme;
    TContexteSurveillant FContexte;
    const QStringList &FNomsEtPrenoms;
    const QStringList &FDiminutifs;
    TVerificationSurveillant FVerification;
    bool FInitialisation = true;
    zk::TFormHelper *FHelper;
    QLineEdit *FNom, *FPrenom, *FDiminutif, *FPortable, *FEmail;
    zk::TChampDate *FDateNaissance;
    QPlainTextEdit *FRemarque;
    QRadioButton *FFemme, *FHomme;
    QComboBox *FAnnees, *FQuotites, *FHeuresImposees, *FMinutesImposees;
    QCheckBox *FCDI, *FFormation, *FImposer;
    QRadioButton *FDeduire, *FNePasDeduire;
    QSpinBox *FHeures, *FSemaines;
    zk::TChampDate *FDebut, *FFin;
    QLabel *FLblSemaines, *FLblErreurSemaines, *FLblDetailHeures, *FDetail;
    QLabel *FRaisonNomPrenom, *FRaisonDiminutif;
    QList<QLabel *> FPastillesCalcul;
    QLabel *FPastilleImposee;
    zk::THtPanel *FDescription;
};

std::unique_ptr<TSurveillant>
afficheEcran12CreerSurveillant(QWidget *aOwner, const TTheme *aTheme, TActionsCollector &aCollector,
                               const QStringList &aNomsEtPrenoms, const QStringList &aDiminutifs,
                               const TContexteSurveillant &aContexte, const TCommandLine *aCommandLine);
bool afficheEcran12ModifierSurveillant(QWidget *aOwner, const TTheme *aTheme, TActionsCollector &aCollector,
                                       const QStringList &aNomsEtPrenoms, const QStringList &aDiminutifs,
                                       const TContexteSurveillant &aContexte, TSurveillant &aSurveillant,
                                       const TCommandLine *aCommandLine);
// Fed from the wizard (no board yet) or from a school year.
TContexteSurveillant contexteSurveillant(const TAssistantDemarrage &aAssistant, TInfosReserve *aReserve);
TContexteSurveillant contexteSurveillant(const TAnneeScolaire &aAnnee, TInfosReserve *aReserve);
std::unique_ptr<TSurveillant>
afficheEcran12CreerSurveillantAssistant(QWidget *aOwner, const TTheme *aTheme, TActionsCollector &aCollector,
                                        const QStringList &aNomsEtPrenoms, const QStringList &aDiminutifs,
                                        const TAssistantDemarrage &aAssistant, TInfosReserve *aReserve,
                                        const TCommandLine *aCommandLine);
bool afficheEcran12ModifierSurveillantAssistant(QWidget *aOwner, const TTheme *aTheme, TActionsCollector &aCollector,
                                                const QStringList &aNomsEtPrenoms, const QStringList &aDiminutifs,
                                                const TAssistantDemarrage &aAssistant, TSurveillant &aSurveillant,
                                                TInfosReserve *aReserve, const TCommandLine *aCommandLine);
std::unique_ptr<TSurveillant>
afficheEcran12CreerSurveillantAnneeScolaire(QWidget *aOwner, const TTheme *aTheme, TActionsCollector &aCollector,
                                            const QStringList &aNomsEtPrenoms, const QStringList &aDiminutifs,
                                            const TAnneeScolaire &aAnnee, TInfosReserve *aReserve,
                                            const TCommandLine *aCommandLine);
bool afficheEcran12ModifierSurveillantAnneeScolaire(QWidget *aOwner, const TTheme *aTheme,
                                                    TActionsCollector &aCollector, const QStringList &aNomsEtPrenoms,
                                                    const QStringList &aDiminutifs, const TAnneeScolaire &aAnnee,
                                                    TSurveillant &aSurveillant, TInfosReserve *aReserve,
                                                    const TCommandLine *aCommandLine);

} // namespace thrx
