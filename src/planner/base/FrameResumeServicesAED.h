#pragma once
// The AED service summary beside a planner view: one row per AED the view shows, with the
// hours planned against the hours due. Weekly-planning mode (the planning's week against
// the theoretical week) or board mode (the year planned and done against the year due,
// the reserve, the shown week). Which computed columns show, their order and the
// rounding of the percentages are settings of the view's page; the frame changes them
// from its context menu, records the change and broadcasts it, and every summary rebuilds
// itself when the broadcast reaches it.
#include "src/classes/modele/Interfaces.h"
#include "src/planner/base/ModeleResumeServicesAED.h"

#include <QDate>
#include <QPointer>
#include <QWidget>

#include <functional>

class QTableView;
class QToolButton;
class QMenu;

namespace thrx {

class TActionsCollector;
class TAnneeScolaire;
class TConfigurationCommunePlanningHebdomadaireSemainier;
class TEvenementsDispatcher;
class TParametresApplication;
class TParametresApplicationCommunPlanningHebdomadaireSemainier;
class TProgressBarMaison;
class TTheme;
struct TCommandLine;

enum class TEtatPanneauResumeServices { eprsMinimum, eprsMaximum, eprsAutre };

// What the frame is given; nothing of it is owned.
struct TContexteResumeServices
{
    QWidget *formParent = nullptr;
    TEvenementsDispatcher *dispatcher = nullptr;
    TActionsCollector *collector = nullptr;
    TAnneeScolaire *anneeScolaire = nullptr;
    const TTheme *theme = nullptr;
    TConfigurationCommunePlanningHebdomadaireSemainier *configuration = nullptr;
    TParametresApplication *parametresApplication = nullptr;
    std::function<void(zk::TListeIdentifiants &)> fournisseurListeAED; // the view's AED, in its order
    int hauteurLigne = 30;
    bool modePlanningHebdomadaire = true;
    const TCommandLine *commandLine = nullptr;
    std::function<QString()> nomEtablissement; // printed by the job sheets; may be empty
    std::function<void(const QDate &)> callbackAfficherSemaine;
    std::function<void(int)> callbackModifierTaille; // give the summary this width
    // Her choice of width (the width buttons, the key "<"): shown as asked; the callback
    // above when empty.
    std::function<void(int)> callbackChoisirTaille;
    // The width she chose, which the host may show narrower; the width shown when empty.
    std::function<int()> largeurChoisie;
    std::function<void()> callbackAfficherMasquer;   // hide the summary
};

class TFrameResumeServicesAED : public QWidget,
                                public IEvenementsPanneauResumeServices,
                                public IEvenementsBarrettes,
                                public IEvenementsBarrettePlanningHebdomadaire,
                                public IEvenementsPlanningHebdomadaire,
                                public IEvenementsNuit,
                                public IParametresApplication
{
    Q_OBJECT
public:
    static constexpr int HAUTEUR_PANNEAU_BAS = 52;
    static constexpr int TAILLE_BOUTON = 46;

    TFrameResumeServicesAED(QWidget *aParent, TContexteResumeServices aContexte);
    ~TFrameResumeServicesAED() override;

    // The AED column and the column at position 1; every shown column.
    int largeurMinimale() const;
    int largeurMaximale() const;
    // The state read from the width (the parent's when it has one).
    TEtatPanneauResumeServices etatPlanning() const;
    void fixeEtatPlanning(TEtatPanneauResumeServices aEtat);
    bool verrouillerPlanning() const { return FVerrouillerPlanning; }
    void fixeVerrouillerPlanning(bool aValeur) { FVerrouillerPlanning = aValeur; }
    bool modePlanningHebdomadaire() const { return FContexte.modePlanningHebdomadaire; }

    void afficherMasquer(bool aVisible);
    void replacerBoutons();
    // The rows again from the view's AED (board mode: the whole grid).
    void miseAJourListeAEDAffichee();
    // Rebuild (columns and rows) or refill (rows only).
    void reconstruit(bool aColonnes);

    QTableView *table() const { return FTable; }
    TModeleResumeServicesAED &modele() { return FModele; }
    const TModeleResumeServicesAED &modele() const { return FModele; }
    QToolButton *boutonLargeurMax() const { return FBtnLargeurMax; }
    QToolButton *boutonLargeurMin() const { return FBtnLargeurMin; }
    QToolButton *boutonMasquer() const { return FBtnMasquer; }
    // The context menu of a cell, built as a right click builds it (nullptr when empty).
    QMenu *creerMenuPopup(int aColonne, int aLigne);
    const TPlanningHebdomadaire *planningUtilise() const { return FModele.planning(); }
    // Weekly-planning mode: the planning whose figures show (a detached window's own).
    void fixePlanningUtilise(TPlanningHebdomadaire *aPlanning);

    // Listeners.
    void I_arrondiColonneModifie(bool aSemainier) override;
    void I_visibiliteColonneModifiee(bool aSemainier) override;
    void I_ordreAffichageColonnesModifie(bool aSemainier) override;
    void I_apresSuppressionBarrettes(bool aSemainier, qint64 aPlanningId) override;
    void I_apresSuppressionBarrette(bool aSemainier, qint64 aBarretteId, qint64 aAEDID, TTypeBarrette aTypeBarrette,
                                    qint64 aPlanningId) override;
    void I_apresAjoutBarrette(bool aSemainier, qint64 aBarretteId, qint64 aAEDID, TTypeBarrette aTypeBarrette,
                              qint64 aPlanningId) override;
    void I_apresModificationBarrette(bool aSemainier, qint64 aBarretteId, qint64 aAEDID,
                                     TTypeModificationBarrette aTypeModification, TTypeBarrette aTypeBarrette,
                                     qint64 aPlanningId) override;
    void I_apresAjoutBarrettesPlanningHebdomadaire(qint64 aIdPlanning) override;
    void I_apresChangementBarrettesPlanningHebdomadaire(qint64 aIdPlanning) override;
    void I_apresUndoRedoBarrettesPlanningHebdomadaire(qint64 aIdPlanning) override;
    void I_apresAjoutPlanningHebdomadaire(qint64 aId) override;
    void I_apresSuppressionPlanningHebdomadaire(qint64 aId) override;
    void I_apresRenommagePlanningHebdomadaire(qint64, const QString &, const QString &) override {}
    void I_apresSelectionNouveauPlanningHebdomadaire(qint64 aId) override;
    void I_miseAJourPlanningHebdomadaireSource(qint64) override {}
    void I_miseAJourPlanningHebdomadaireDetache(qint64) override {}
    void I_apresChangementPositionnementNuit(qint64 aAEDId, const TJDate &aJDate, bool aPositionne, bool aSemainier,
                                             qint64 aPlanningId) override;
    void I_apresChangementPositionnementNuits(qint64 aAEDId, bool aPositionne, bool aSemainier,
                                              qint64 aPlanningId) override;
    void I_apresSuppressionTousLesAEDSurUneNuit(const TJDate &aJDate, bool aSemainier, qint64 aPlanningId,
                                                qint64 aAEDIdSauf) override;
    void I_apresSuppressionsTousLesAEDToutesLesNuits(bool aSemainier, qint64 aPlanningId, qint64 aAEDIdSauf) override;
    void I_apresSuppressionToutesLesNuits(bool aSemainier, qint64 aPlanningId) override;
    void I_apresSuppressionToutesLesNuitsSaufUne(const TJDate &aJDate, bool aSemainier, qint64 aPlanningId) override;
    void I_apresPermutationNuits(qint64 aAEDId1, qint64 aAEDId2, bool aSemainier, qint64 aPlanningId) override;
    void I_miseAJourParametres(TSetParametresApplication aSetParametres,
                               TSetDetailChangementParametresApplication aDetailChangementParametres) override;

protected:
    void showEvent(QShowEvent *aEvenement) override;

private:
    bool concerne(bool aSemainier) const { return aSemainier != FContexte.modePlanningHebdomadaire; }
    int largeurCourante() const;
    int largeurChoisie() const;
    void appliqueColonnes();
    void ajusteColonneAED();
    void ajusteLargeur();
    void clicLargeur(bool aMaximum);
    // A bar event (board mode: only the bar's AED, now and before, are computed again).
    void apresEvenementBarrette(bool aSemainier, qint64 aIdBarrette, qint64 aAEDId);
    void rafraichitAED(qint64 aAEDId);
    void ouvreFiche(int aLigne);
    void menuContextuel(const QPoint &aPoint);

    TContexteResumeServices FContexte;
    TModeleResumeServicesAED FModele;
    QTableView *FTable;
    QWidget *FPanneauBas;
    QToolButton *FBtnLargeurMax;
    QToolButton *FBtnLargeurMin;
    QToolButton *FBtnMasquer;
    QPointer<QMenu> FPopupMenu;
    std::vector<TProgressBarMaison *> FDelegues; // one per computed kind, owned by the table
    TEtatPanneauResumeServices FEtatPanneau = TEtatPanneauResumeServices::eprsAutre;
    bool FVerrouillerPlanning = false;
};

} // namespace thrx
