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

#include <vector>

class QCheckBox;
class QLabel;
class QRadioButton;
class QStandardItemModel;
class QTabWidget;
class QTableView;

QT_BEGIN_NAMESPACE
class QChartView;
QT_END_NAMESPACE

namespace thrx {

class TAnneeScolaire;
class TParametresApplicationDetailActiviteAED;
class TSurveillant;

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
// "#%d": the ISO week number of the point's Monday.
QString texteAxeX(const QDate &aLundi);
// Y axis major unit in minutes: 300 (weekly) or 6000 (cumulated).
int uniteMajeureY(TGraphiqueAffiche aAffiche);
// The percentage label of point aIndex, or empty: one in two when asked, none at 0 when asked.
bool etiquetteVisible(int aIndex, int aValeur, bool aUnSurDeux, bool aPasDeZero);

class TFormDetailActiviteAED : public QDialog
{
    Q_OBJECT
public:
    // Columns of the table, in order, when all are shown.
    enum Colonne {
        colNumero,
        colSemaine,
        colHoraireHebdomadaire,
        colOccupationHebdomadaire,
        colTempsCumule,
        colOccupationAnnuelle,
        colCagnotte,
        colHorsContrat,
        colCumuleHorsContrat,
        nombreColonnes
    };

    TFormDetailActiviteAED(QWidget *aParent, const TAnneeScolaire &aAnnee, const TSurveillant &aAED,
                           TParametresApplicationDetailActiviteAED &aParametres, const QDate &aLundiCourant);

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
    QRadioButton *rbHebdomadaire() const { return FRbHebdo; }
    QRadioButton *rbCumule() const { return FRbCumule; }
    QCheckBox *cbAfficherDroiteHorizontale() const { return FDroite; }
    QCheckBox *cbAfficherSemainesNonTravailleesGraphiques() const { return FNonTravailleesGraphique; }
    QChartView *graphique() const { return FGraphique; }
    int horaireHebdomadaireTheorique() const { return FHoraireHebdomadaireTheorique; }
    int horaireTheoriqueAnnuel() const { return FHoraireTheoriqueAnnuel; }
    const std::vector<TLigneDetailActivite> &lignes() const { return FLignes; }

private:
    void rafraichit();
    void remplitTable();
    void remplitGraphique();

    const TAnneeScolaire &FAnnee;
    const TSurveillant &FAED;
    TParametresApplicationDetailActiviteAED &FParametres;
    QDate FLundiCourant;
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
    QRadioButton *FRbHebdo = nullptr;
    QRadioButton *FRbCumule = nullptr;
    QCheckBox *FDroite = nullptr;
    QCheckBox *FNonTravailleesGraphique = nullptr;
    QChartView *FGraphique = nullptr;
};

} // namespace thrx
