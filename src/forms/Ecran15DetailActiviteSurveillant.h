#pragma once
// Screen 15: the year's activity of one AED on the working-week board, week by week, as a
// table ("Tableau") with progress cells and as a chart ("Graphique"). Every option is a
// setting written as soon as it changes. The rules (shown weeks, running totals, texts,
// chart points) are plain functions, tested in tables.
#include "src/classes/calculs/RoutinesZX81Noyau.h"
#include "src/classes/modele/Enumerations.h"

#include <QDate>
#include <QDialog>
#include <QString>

#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;
class QStandardItemModel;
class QTabWidget;
class QTableView;

namespace zk {
class TFormHelper;
}

namespace thrx {

class TActionsCollector;
class TAnneeScolaire;
class TGraphiqueDetailActivite;
class TParametresApplicationDetailActiviteAED;
class TProgressBarMaison;
class TSurveillant;
class TTheme;
struct TCommandLine;

// One shown week with its running totals, this week included.
struct TLigneDetailActivite
{
    const TInfosHebdomadaireAuditSemainier *semaine = nullptr;
    int totalCumule = 0;
    int totalCumuleHorsContrat = 0;
};

// The weeks shown in the table, in order.
std::vector<TLigneDetailActivite> lignesDetailActivite(const TListeInfosHebdomadairesAuditSemainier &aSemaines,
                                                       bool aUniquementTravaillees, bool aJusquaLundiCourant,
                                                       const QDate &aLundiCourant);
// "Aucune semaine affichée", "Une seule semaine affichée", "%d semaines affichées".
QString texteNombreSemaines(int aNombre);
// "Du 02/09/24 au 08/09/24".
QString texteSemaine(const QDate &aLundi);
// The reserve's partial value: A - T when T <= A, else (T - A) + A.
int cagnottePartielle(int aTotalCumule, int aDuAnnuel);

struct TPointGraphique
{
    QDate lundi;
    int x = 0;
    int y = 0;
};
// The chart's points: every week or the worked ones, weekly or cumulated minutes.
std::vector<TPointGraphique> pointsGraphique(const TListeInfosHebdomadairesAuditSemainier &aSemaines,
                                             bool aSemainesNonTravaillees, TGraphiqueAffiche aAffiche);
// "#%d (%d)": the ISO week number of the point's Monday and the year of that week, so that no
// two weeks of a board share a label.
QString texteAxeX(const QDate &aLundi);
// Y axis major unit in minutes: 300 (weekly) or 6000 (cumulated).
int uniteMajeureY(TGraphiqueAffiche aAffiche);
// The percentage label of point aIndex, or empty: one in two when asked, none at 0 when asked.
bool etiquetteVisible(int aIndex, int aValeur, bool aUnSurDeux, bool aPasDeZero);
// The label of point aIndex: aValeur against aDu as a percentage, empty when not shown
// or when nothing is due.
QString etiquettePourcentage(int aIndex, int aValeur, int aDu, bool aUnSurDeux, bool aPasDeZero,
                             TTypeArrondiPourcentage aArrondi);
// "6h (2)": the nights' minutes and their number; empty without a night.
QString texteNuits(const TResultatAuditTempsDeTravail &aResultat);
// Minutes as the axes and the crosshair show them: empty at 0.
QString texteMinutesGraphique(int aMinutes);

// What the screen is given besides the year, the AED and its settings; nothing owned.
struct TOptionsEcran15
{
    const TTheme *theme = nullptr; // colours; null: the cells' defaults
    // Shows a week in the board when a row is selected (and the setting asks it).
    std::function<void(const QDate &)> afficherSemaine;
    int hauteurLigne = 30;
};

class TFormDetailActiviteAED : public QDialog
{
    Q_OBJECT
public:
    // Columns of the table, in order, when all are shown.
    enum Colonne {
        colNumero,
        colSemaine,
        colActiviteStandard,
        colAbsencesNonRattrapables,
        colEvenementsExceptionnels,
        colOuverturesExceptionnelles,
        colNuits,
        colHoraireHebdomadaire,
        colOccupationHebdomadaire,
        colTempsCumule,
        colOccupationAnnuelle,
        colCagnotte,
        colAbsencesRattrapables,
        colHorsContrat,
        colCumuleHorsContrat,
        nombreColonnes
    };

    TFormDetailActiviteAED(QWidget *aParent, const TAnneeScolaire &aAnnee, const TSurveillant &aAED,
                           TParametresApplicationDetailActiviteAED &aParametres, const QDate &aLundiCourant,
                           const TOptionsEcran15 &aOptions = {});

    QTabWidget *panneaux() const { return FPanneaux; }
    QTableView *tableBilan() const { return FTable; }
    QStandardItemModel *modele() const { return FModele; }
    QLabel *lblNombreSemaines() const { return FNombreSemaines; }
    QCheckBox *cbLignesNonVidesUniquement() const { return FNonVides; }
    QCheckBox *cbJusquaLundiCourant() const { return FJusquaLundi; }
    QCheckBox *cbAfficherNumeroSemaine() const { return FNumero; }
    QCheckBox *cbAfficherTravailHebdomadaire() const { return FHebdo; }
    QCheckBox *cbAfficherTravailAnnuel() const { return FAnnuel; }
    QCheckBox *cbAfficherHorsContrat() const { return FHorsContrat; }
    QCheckBox *cbColorerSemaineCourante() const { return FColorerSemaine; }
    QCheckBox *cbAfficherDetailTotalHebdomadaire() const { return FDetail; }
    QCheckBox *cbAbsencesRattrapables() const { return FRattrapables; }
    QCheckBox *cbSelectionnerSemainier() const { return FSelectionnerSemainier; }
    QComboBox *cbbArrondiPourcentageHebdomadaire() const { return FArrondiHebdo; }
    QComboBox *cbbArrondiPourcentageAnnuel() const { return FArrondiAnnuel; }
    QCheckBox *cbAfficherPourcentage() const { return FPourcentage; }
    QCheckBox *cbColorerDifferemmentSemaineCourante() const { return FColorerGraphique; }
    QCheckBox *cbAfficherEtiquette() const { return FEtiquette; }
    QCheckBox *cbAfficherUnPourcentageSurDeux() const { return FUnSurDeux; }
    QCheckBox *cbActiverSuiviSouris() const { return FSuiviSouris; }
    QCheckBox *cbNePasAfficherPourcentageNul() const { return FPasDeZero; }
    QComboBox *cbbArrondisPourcentage() const { return FArrondiGraphique; }
    zk::TFormHelper *helper() const { return FHelper; }
    QRadioButton *rbHebdomadaire() const { return FRbHebdo; }
    QRadioButton *rbCumule() const { return FRbCumule; }
    QCheckBox *cbAfficherDroiteHorizontale() const { return FDroite; }
    QCheckBox *cbAfficherSemainesNonTravailleesGraphiques() const { return FNonTravailleesGraphique; }
    TGraphiqueDetailActivite *graphique() const { return FGraphique; }
    // The limit line's height in minutes (W or A), 0 when hidden.
    int limiteGraphique() const { return FLimite; }
    int horaireHebdomadaireTheorique() const { return FHoraireHebdomadaireTheorique; }
    int horaireTheoriqueAnnuel() const { return FHoraireTheoriqueAnnuel; }
    const std::vector<TLigneDetailActivite> &lignes() const { return FLignes; }

private:
    void rafraichit();
    void remplitTable();
    void remplitGraphique();
    void ligneSelectionnee();
    void colorieCellules();

    const TAnneeScolaire &FAnnee;
    const TSurveillant &FAED;
    TParametresApplicationDetailActiviteAED &FParametres;
    QDate FLundiCourant;
    TOptionsEcran15 FOptions;
    int FLimite = 0;
    int FHoraireHebdomadaireTheorique = 0;
    int FHoraireTheoriqueAnnuel = 0;
    TListeInfosHebdomadairesAuditSemainier FSemaines;
    std::vector<TLigneDetailActivite> FLignes;

    QTabWidget *FPanneaux = nullptr;
    QTableView *FTable = nullptr;
    QStandardItemModel *FModele = nullptr;
    QLabel *FNombreSemaines = nullptr;
    QCheckBox *FNonVides = nullptr;
    QCheckBox *FJusquaLundi = nullptr;
    QCheckBox *FNumero = nullptr;
    QCheckBox *FHebdo = nullptr;
    QCheckBox *FAnnuel = nullptr;
    QCheckBox *FHorsContrat = nullptr;
    QCheckBox *FColorerSemaine = nullptr;
    QCheckBox *FDetail = nullptr;
    QCheckBox *FRattrapables = nullptr;
    QCheckBox *FSelectionnerSemainier = nullptr;
    QComboBox *FArrondiHebdo = nullptr;
    QComboBox *FArrondiAnnuel = nullptr;
    QCheckBox *FPourcentage = nullptr;
    QCheckBox *FColorerGraphique = nullptr;
    QCheckBox *FEtiquette = nullptr;
    QCheckBox *FUnSurDeux = nullptr;
    QCheckBox *FSuiviSouris = nullptr;
    QCheckBox *FPasDeZero = nullptr;
    QComboBox *FArrondiGraphique = nullptr;
    std::vector<TProgressBarMaison *> FCellules;
    zk::TFormHelper *FHelper = nullptr;
    QRadioButton *FRbHebdo = nullptr;
    QRadioButton *FRbCumule = nullptr;
    QCheckBox *FDroite = nullptr;
    QCheckBox *FNonTravailleesGraphique = nullptr;
    TGraphiqueDetailActivite *FGraphique = nullptr;
};

// What the opener is given; nothing owned.
struct TContexteEcran15
{
    const TAnneeScolaire *anneeScolaire = nullptr;
    TActionsCollector *collector = nullptr;
    const TCommandLine *commandLine = nullptr;
    TParametresApplicationDetailActiviteAED *parametres = nullptr;
    const TSurveillant *aed = nullptr;
    QDate lundiCourant;
    TOptionsEcran15 options;
    bool afficherMessageMiseEchelle = false;
};

// Opens screen 15 on one AED; true when closed with "Fermer".
bool afficheEcran15DetailActiviteSurveillant(QWidget *aParent, const TContexteEcran15 &aContexte);

} // namespace thrx
