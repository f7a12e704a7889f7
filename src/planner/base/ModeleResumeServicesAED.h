#pragma once
// The table model of the AED service summary: its columns (kinds placed by the settings),
// one row per AED with the figures the model's calculations give and the cell texts made
// once per fill. In board mode the weekly minutes of each AED are kept, so that a bar
// event computes only the AED it touched and a change of shown week computes nothing.
#include "src/classes/modele/Enumerations.h"
#include "src/widgets/ProgressBarMaison.h"

#include "zk/src/Interfaces.h"
#include "zk/src/Types.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QDate>
#include <QHash>
#include <QIcon>

#include <vector>

namespace thrx {

class TAnneeScolaire;
class TParametresApplication;
class TParametresApplicationCommunPlanningHebdomadaireSemainier;
class TPlanningHebdomadaire;
class TSurveillant;
class TTheme;

// A column kind of either mode: its ordinal in the mode's enumeration.
struct TColonneResume
{
    int type = 0;
    QString titre;
    int largeur = 0; // full width
    bool calculee = false;
    bool visible = true;
    bool pourcentage = false;
};

// The figures of one AED, in minutes.
struct TChiffresResumeAED
{
    int attribue = 0;               // A: planning's week, nights included with boarding
    int theorique = 0;              // T: theoretical week
    int cumule = 0;                 // C: board, first week to the shown one
    int prevu = 0;                  // P: the whole board
    int du = 0;                     // D: due over the year
    int semaine = 0;                // S: the shown week
    int horaireSemainesPassees = 0; // H = N x T
    int nuits = 0;
    int quotite = 0;
};

class TModeleResumeServicesAED : public QAbstractTableModel
{
    Q_OBJECT
public:
    static constexpr int ROLE_ID_AED = Qt::UserRole + 42;

    explicit TModeleResumeServicesAED(bool aModePlanningHebdomadaire, QObject *aParent = nullptr);

    void fixeSources(TAnneeScolaire *aAnnee, TParametresApplication *aParametres, const TTheme *aTheme);
    void fixePlanning(TPlanningHebdomadaire *aPlanning) { FPlanning = aPlanning; }
    const TPlanningHebdomadaire *planning() const { return FPlanning; }
    bool modePlanningHebdomadaire() const { return FModePlanning; }
    bool internat() const;

    // The columns from the settings (positions that are not a permutation take the defaults).
    void reconstruitColonnes();
    // The rows of these AED; board mode computes only the AED it does not hold yet.
    void remplit(const zk::TListeIdentifiants &aIds);
    // Board mode: every AED computed again at the next fill.
    void oublieCalculs();
    // One AED computed again (board: its weeks) and its row refreshed; false when not listed.
    bool rafraichitAED(qint64 aId);
    // Board mode, after an event on a bar now of aAEDId: that AED and the one the bar was
    // of before (a bar moved to another AED's row) computed again, and nobody else.
    void rafraichitBarrette(qint64 aIdBarrette, qint64 aAEDId);

    const std::vector<TColonneResume> &colonnes() const { return FColonnes; }
    int nombreColonnes() const { return static_cast<int>(FColonnes.size()); }
    // The position of a kind; -1 when the mode has no such column.
    int colonneDeType(int aType) const;
    int typeColonne(int aColonne) const;
    int largeurMinimale() const;
    int largeurMaximale() const;
    int ligneAED(qint64 aId) const { return FLignes.value(aId, -1); }
    qint64 idAED(int aLigne) const;
    const TChiffresResumeAED *chiffres(int aLigne) const;
    // The partial and full minutes of a computed column, and the cell's text.
    std::pair<int, int> valeurs(int aLigne, int aColonne) const;
    // The reserve's cell from the planned (P), due (D) and past weeks' (H) minutes: the
    // minutes still available (D - P) against H, the bar full when they exceed H; only a
    // planned total above the due one overflows, by P - D.
    static std::pair<int, int> valeursCagnotte(int aPrevu, int aDu, int aHoraireSemainesPassees);
    QString texte(int aLigne, int aColonne) const;
    // The cell's text rules of a computed kind (text kinds, rounding).
    TTexteProgressBarMaison texteProgressBar(int aType) const;
    TCouleursProgressBarMaison couleursProgressBar(int aType) const;
    // The detail image shows (planning mode: only for an AED with minutes).
    bool detailActif(int aLigne) const;
    // How many AED were computed since the model was made (board mode; for tests).
    int nombreCalculs() const { return FNombreCalculs; }

    int rowCount(const QModelIndex &aParent = QModelIndex()) const override;
    int columnCount(const QModelIndex &aParent = QModelIndex()) const override;
    QVariant data(const QModelIndex &aIndex, int aRole) const override;
    QVariant headerData(int aSection, Qt::Orientation aOrientation, int aRole) const override;

private:
    struct TLigne
    {
        qint64 id = -1;
        QString nom;
        QColor fond, fonte;
        TChiffresResumeAED chiffres;
        std::vector<QString> textes; // one per column
    };
    // Board mode: the weekly minutes of an AED, Monday after Monday from the first.
    struct TCalculsAED
    {
        std::vector<int> semaines;
    };

    const TParametresApplicationCommunPlanningHebdomadaireSemainier &parametresPage() const;
    void calculeLigne(TLigne &aLigne, const TSurveillant &aAED);
    void calculeTextes(TLigne &aLigne) const;
    const TCalculsAED &calculsSemainier(const TSurveillant &aAED);

    bool FModePlanning;
    TAnneeScolaire *FAnnee = nullptr;
    TParametresApplication *FParametres = nullptr;
    const TTheme *FTheme = nullptr;
    TPlanningHebdomadaire *FPlanning = nullptr;
    std::vector<TColonneResume> FColonnes; // by position
    std::vector<TLigne> FLignesAED;
    QHash<qint64, int> FLignes; // AED id -> row (0-based, without the header)
    QHash<qint64, TCalculsAED> FCalculs;
    // Board mode: the AED of each day bar and absence, made with the computations.
    QHash<qint64, qint64> FAEDParBarrette;
    bool FIndexBarrettes = false;
    int FNombreCalculs = 0;
    QIcon FIconeDetail;
};

} // namespace thrx
