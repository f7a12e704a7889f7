#pragma once
// Drives the AED dashboard's table view: its model and sort proxy, the hidden columns,
// the filter on one service ratio, the row colours, one selected row, the sort kept
// across refills, and the clicks it reports to the dashboard.
#include "src/classes/modele/Enumerations.h"
#include "src/forms/ModeleGrilleAED.h"

#include <QObject>

#include <functional>
#include <optional>

class QTableView;

namespace thrx {

class TAnneeScolaire;
class TParametresApplicationTableauDeBordAED;
class TSurveillant;
class TTheme;

class TGrilleAEDAssistant : public QObject
{
    Q_OBJECT

public:
    struct TCallbacks
    {
        std::function<void()> miseAJourGUI;           // the selection changed
        std::function<void(qint64)> afficherPopupAED; // right click on an AED
        std::function<void(qint64)> doubleClickAED;   // double click on an AED
    };

    TGrilleAEDAssistant(QTableView &aGrille, const TAnneeScolaire &aAnnee,
                        const TParametresApplicationTableauDeBordAED &aParametres, const TTheme &aTheme,
                        int aHauteurLigne, TCallbacks aCallbacks, bool aVisionneuse);
    ~TGrilleAEDAssistant() override;

    // Refills the rows (after setting the columns up again when asked); the last sort is
    // applied again and the selection is cleared.
    void remplirGrille(bool aInitialiserGrille);
    // Shows the AED of that ratio only (-1: all).
    void changeFiltre(int aQuotite);
    int filtre() const { return FModele.filtre(); }
    // Rewrites the AED's row (texts and colours).
    void mettreAJourAED(qint64 aId);

    void deselectionneGrille();
    // Selects the AED's row; false when it is not shown.
    bool selectionneAED(qint64 aId);
    // The shown row selected, -1 when none.
    int ligneSelectionnee() const;
    // The selected AED, nullptr when none.
    const TSurveillant *aed() const;
    qint64 idAEDSelectionne() const;

    // Some AED of the team has a surname not in capitals yet.
    bool enMajusculesPertinent() const;
    // The shown names, one a line, as copied to the clipboard.
    QString texteListe() const;
    // Copies them and says so.
    void copierListeDansPressePapiers();
    static constexpr int renvoieNombreColonnes() { return TModeleGrilleAED::NOMBRE_COLONNES; }

    // Sorts on the column at that position when it can be sorted; kept across refills.
    void trie(int aColonne, Qt::SortOrder aOrdre);

    const TModeleGrilleAED &modele() const { return FModele; }
    const TProxyTriGrilleAED &proxy() const { return FProxy; }
    QTableView &grille() const { return *FGrille; }

protected:
    bool eventFilter(QObject *aObjet, QEvent *aEvenement) override;

private:
    void initialiserGrille();
    void appliqueColonnesMasquees();
    void appliqueTri();
    qint64 idLigneAffichee(int aLigne) const;
    void surClicEnTete(int aColonne);

    QTableView *FGrille; // our parent
    const TAnneeScolaire *FAnnee;
    const TParametresApplicationTableauDeBordAED *FParametres;
    TModeleGrilleAED FModele;
    TProxyTriGrilleAED FProxy;
    int FHauteurLigne;
    TCallbacks FCallbacks;
    bool FVisionneuse;
    // The last sort, by column kind: the settings may move the column.
    std::optional<TTypeColonneTableauDeBordAED> FTypeColonneTriee;
    Qt::SortOrder FDirectionTri = Qt::AscendingOrder;
};

} // namespace thrx
