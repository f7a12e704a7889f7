#pragma once
// The posts dashboard (tab "Tableau de bord des postes Vie Scolaire [4]" of the main
// window): the posts of the school year on a board of four columns (all posts, the posts
// of the weekly planning chosen in a list, the posts of the working-week board, the posts
// used nowhere), under a button bar that adds, modifies and deletes posts, imports and
// exports post lists and manages the posts' colours. It listens to the dispatcher and
// keeps its columns current when bars, plannings or the board change elsewhere.
#include "src/classes/modele/Interfaces.h"
#include "src/forms/ContexteTableauDeBord.h"

#include "zk/src/Configuration.h"
#include "zk/src/Interfaces.h"

#include <QWidget>

#include <array>
#include <map>
#include <memory>

class QComboBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QMenu;

namespace zk {
class TBarreOutils;
}

namespace thrx {

class TListePostes;
class TPosteVieScolaire;

class TFrameTableauDeBordPostes : public QWidget,
                                  public IParametresApplication,
                                  public IEvenementsPlanningHebdomadaire,
                                  public IEvenementsSemainier,
                                  public IEvenementsBarretteSemainier,
                                  public IEvenementsBarrettePlanningHebdomadaire,
                                  public IEvenementsBarrettes
{
    Q_OBJECT

public:
    static constexpr int HAUTEUR_ITEM = 36;
    static constexpr int ESPACEMENT_COLONNES = 5;
    static constexpr int ONGLET = 3;          // the shortcuts window's screen
    static constexpr int PAGE_PARAMETRES = 4; // the settings page of this dashboard
    // The columns, by index.
    enum TColonne { tcTous = 0, tcPlanning = 1, tcSemainier = 2, tcInutilises = 3 };

    struct TIndices
    {
        int ajouter, habituels, pressePapiers, fichier, modifier, supprimer, supprimerInutilises;
        int copier, copierToutesAnnees, exporterTexte, exporterPDF, enregistrer;
        int aleatoire, personnalisees, automatiques, undoCouleurs, aide, raccourcis, configuration;
    };

    TFrameTableauDeBordPostes(QWidget *aParent, const TContexteTableauDeBord &aContexte);
    ~TFrameTableauDeBordPostes() override;

    // The full refresh the main window asks for.
    void miseAJour();
    // Lays the columns out on the board's width.
    void retaille();
    bool onPanneauKeyPress(int aTouche);

    // The actions (each guarded).
    void ajouterPoste();
    void modifierPoste();
    void supprimerPoste();
    void supprimerPostesInutilises();
    void colorerAleatoirement();
    void toutesCouleursPersonnalisees();
    void toutesCouleursAutomatiques();
    void undoCouleurs();
    void basculerCouleurPoste(qint64 aId);

    // Selection across the four columns: one post at most.
    void selectionne(TColonne aColonne, qint64 aIdPoste);
    void effaceSelection();
    qint64 idPosteSelectionne() const { return FIdSelection; }
    // Chooses the planning of column 1 by its title (empty: none).
    void choisitPlanning(const QString &aIntitule);

    // The context menu of that post, built as a right click builds it (not shown).
    QMenu *construitMenuContextuel(qint64 aId);

    QListWidget *liste(TColonne aColonne) const { return FListes[aColonne]; }
    QLabel *footer(TColonne aColonne) const { return FFooters[aColonne]; }
    QComboBox *comboPlannings() const { return FCbbPlannings; }
    QWidget *kanban() const { return FKanban; }
    zk::TBarreOutils &barreOutils() const { return *FBarreOutils; }
    const TIndices &indices() const { return FIndices; }
    const zk::TListeIdentifiants &listeIdentifiantsInutilises() const { return FListeIdentifiantsInutilises; }
    bool undoCouleursDisponible() const { return !FUndoCouleurs.empty(); }
    // The texts of a column's items (their HTML), top to bottom.
    QStringList textesItems(TColonne aColonne) const;

    // Listeners.
    void I_miseAJourParametres(TSetParametresApplication aSetParametres,
                               TSetDetailChangementParametresApplication aDetailChangementParametres) override;
    void I_apresAjoutPlanningHebdomadaire(qint64 aId) override;
    void I_apresSuppressionPlanningHebdomadaire(qint64 aId) override;
    void I_apresRenommagePlanningHebdomadaire(qint64 aId, const QString &aAncienIntitule,
                                              const QString &aNouvelIntitule) override;
    void I_apresSelectionNouveauPlanningHebdomadaire(qint64 aId) override;
    void I_miseAJourPlanningHebdomadaireSource(qint64 aId) override;
    void I_miseAJourPlanningHebdomadaireDetache(qint64 aId) override;
    void I_apresCreationSemainier(qint64 aIdPlanningHebdomadaire) override;
    void I_apresSuppressionSemainier() override;
    void I_apresChangementSemaine(const QDate &aDate) override;
    void I_apresAjoutBarrettesSemainier() override;
    void I_apresChangementBarrettesSemainier() override;
    void I_apresUndoRedoBarrettesSemainier() override;
    void I_apresAjoutBarrettesPlanningHebdomadaire(qint64 aIdPlanning) override;
    void I_apresChangementBarrettesPlanningHebdomadaire(qint64 aIdPlanning) override;
    void I_apresUndoRedoBarrettesPlanningHebdomadaire(qint64 aIdPlanning) override;
    void I_apresSuppressionBarrettes(bool aSemainier, qint64 aPlanningId) override;
    void I_apresSuppressionBarrette(bool aSemainier, qint64 aBarretteId, qint64 aAEDID, TTypeBarrette aTypeBarrette,
                                    qint64 aPlanningId) override;
    void I_apresAjoutBarrette(bool aSemainier, qint64 aBarretteId, qint64 aAEDID, TTypeBarrette aTypeBarrette,
                              qint64 aPlanningId) override;
    void I_apresModificationBarrette(bool aSemainier, qint64 aBarretteId, qint64 aAEDID,
                                     TTypeModificationBarrette aTypeModification, TTypeBarrette aTypeBarrette,
                                     qint64 aPlanningId) override;

protected:
    void resizeEvent(QResizeEvent *aEvenement) override;
    void keyPressEvent(QKeyEvent *aEvenement) override;
    bool eventFilter(QObject *aObjet, QEvent *aEvenement) override;

private:
    void construitKanban();
    void construitBarreOutils();
    void rafraichissementComplet();
    void rafraichissementPlanning();
    void rafraichissementTextes();
    void miseAJourBarreOutils();
    void remplitListePlannings();
    // A bar changed in a planning or on the board: one refresh per turn of the event loop.
    void apresChangementBarrettes(bool aSemainier, qint64 aIdPlanning);
    void ajouteItem(TColonne aColonne, const TPosteVieScolaire &aPoste);
    void ecritItem(TColonne aColonne, QListWidgetItem &aItem) const;
    QString texteItem(TColonne aColonne, const TPosteVieScolaire &aPoste) const;
    void remplitColonne(TColonne aColonne, const zk::TListeIdentifiants &aIds);
    TListePostes &postes() const;
    const TPosteVieScolaire *posteSelectionne() const;
    bool couleursAffichees() const;

    TContexteTableauDeBord FContexte;
    QWidget *FKanban = nullptr;
    std::array<QWidget *, 4> FColonnes{};
    std::array<QListWidget *, 4> FListes{};
    std::array<QLabel *, 4> FFooters{};
    QComboBox *FCbbPlannings = nullptr;
    std::unique_ptr<zk::TBarreOutils> FBarreOutils;
    TIndices FIndices{};
    QMenu *FPopupMenu;
    zk::TListeIdentifiants FListeIdentifiantsInutilises;
    std::map<qint64, zk::TColor> FUndoCouleurs;
    qint64 FIdSelection = -1;
    bool FRafraichissementPrevu = false;
    bool FRafraichissementPlanningPrevu = false;
    bool FDansMiseAJour = false;
    int FTailleGlyphs;
};

} // namespace thrx
