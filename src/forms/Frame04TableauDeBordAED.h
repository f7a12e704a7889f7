#pragma once
// The AED dashboard (tab "Tableau de bord des AED [3]" of the main window): a button bar
// above the AED grid of the school year. From it the team is kept up to date: adding
// AED one at a time or several at once, modifying, duplicating and deleting them, the
// ratio filter, the colours (custom or automatic, random colours with a one-step undo),
// surnames in capitals, copying the names, and the business parameters, the simulator
// and the reserve calculator. Every change of the data goes through the dispatcher.
#include "src/classes/modele/Interfaces.h"
#include "src/forms/ContexteTableauDeBord.h"
#include "src/forms/GrilleAEDAssistant.h"

#include "zk/src/Configuration.h"

#include <QColor>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class QComboBox;
class QMenu;
class QTableView;

namespace zk {
class TBarreOutils;
}

namespace thrx {

class TEquipe;
class TSurveillant;

// What the bar shows, from the dashboard's state.
struct TEntreesBarreAED
{
    bool selection = false;
    bool visionneuse = false;
    bool selectionEnCouleurAutomatique = false;
    bool modeCouleurAED = false; // the grid is coloured by the AED's colours
    int nombreEnCouleurAutomatique = 0;
    int nombreEnCouleurPersonnalisee = 0;
    bool undoCouleurs = false;
    bool majusculesPertinent = false;
    bool semainierCree = false;
};
struct TEtatsBarreAED
{
    bool ajouterPlusieurs, ajouter, supprimer, modifier, couleur, dupliquer, majuscules;
    bool aleatoire, personnalisees, automatiques, undoCouleurs, calculateurReserve;
};
TEtatsBarreAED etatsBarreAED(const TEntreesBarreAED &aEntrees);

class TFrameTableauDeBordAED : public QWidget, public IEvenementsSemainier, public IParametresApplication
{
    Q_OBJECT

public:
    static constexpr int HAUTEUR_LIGNE = 36;
    static constexpr int ONGLET = 2;          // the shortcuts window's tab
    static constexpr int PAGE_PARAMETRES = 3; // the settings page of this dashboard

    // The bar's controls, by their index in the bar.
    struct TIndices
    {
        int ajouterPlusieurs, ajouter, supprimer, modifier, couleur, dupliquer, copier, majuscules;
        int aleatoire, personnalisees, automatiques, undoCouleurs, parametresMetier, simulateur, reserve;
        int aide, raccourcis, configuration;
    };

    TFrameTableauDeBordAED(QWidget *aParent, const TContexteTableauDeBord &aContexte);
    ~TFrameTableauDeBordAED() override;

    // The full refresh the main window asks for: the filter, the grid, the bar.
    void miseAJour();
    void retaille();
    // Key X (outside viewer mode) opens the settings; true when the key was taken.
    bool onPanneauKeyPress(int aTouche);

    // The actions of the bar and the menu (each guarded: a failure is shown, not thrown).
    void ajouterAED();
    void ajouterPlusieursAED();
    void dupliquerAED();
    void modifierAED();
    void supprimerAED();
    void modifierCouleurAED();
    void mettreEnMajuscules();
    void colorerAleatoirement();
    void toutesCouleursPersonnalisees();
    void toutesCouleursAutomatiques();
    void undoCouleurs();
    void parametresMetier();
    void simulateur();
    void calculateurReserve();
    void basculerCouleurAED(qint64 aId);
    void basculerDiminutifs();
    void basculerColonne(TTypeColonneTableauDeBordAED aType);
    void copierNoms();

    // The context menu of that AED, built as a right click builds it (not shown).
    QMenu *construitMenuContextuel(qint64 aId);
    QMenu *menuContextuel() const { return FPopupMenu; }

    zk::TBarreOutils &barreOutils() const { return *FBarreOutils; }
    const TIndices &indices() const { return FIndices; }
    TGrilleAEDAssistant &grilleAssistant() const { return *FGrilleAssistant; }
    QComboBox *comboBoxQuotite() const { return FComboBoxQuotite; }
    const std::vector<int> &listeQuotites() const { return FListeQuotites; }
    bool undoCouleursDisponible() const { return !FUndoCouleurs.empty(); }

    // The colour dialog; replaceable for tests. No value: cancelled.
    std::function<std::optional<QColor>(const QColor &)> choixCouleur;

    // Listeners.
    void I_apresCreationSemainier(qint64 aIdPlanningHebdomadaire) override;
    void I_apresSuppressionSemainier() override;
    void I_apresChangementSemaine(const QDate &aDate) override;
    void I_miseAJourParametres(TSetParametresApplication aSetParametres,
                               TSetDetailChangementParametresApplication aDetailChangementParametres) override;

protected:
    void keyPressEvent(QKeyEvent *aEvenement) override;

private:
    void construitBarreOutils();
    void reconstruitFiltre();
    void miseAJourBarreOutils();
    // Refill after an action, the ratio filter rebuilt first; the grid set up again from
    // scratch when asked.
    enum class TInitialiserGrille : bool { non, oui };
    void rafraichit(TInitialiserGrille aInitialiser);
    void afficheMenuContextuel(qint64 aId);
    TEquipe &equipe() const;
    TSurveillant *aedSelectionne() const;
    bool equipePleine(const QString &aMessage) const;
    TParametresApplicationTableauDeBordAED &parametresPage() const;

    TContexteTableauDeBord FContexte;
    QTableView *FGrille;
    std::unique_ptr<TGrilleAEDAssistant> FGrilleAssistant;
    std::unique_ptr<zk::TBarreOutils> FBarreOutils;
    TIndices FIndices{};
    QComboBox *FComboBoxQuotite = nullptr;
    std::vector<int> FListeQuotites;
    std::map<qint64, zk::TColor> FUndoCouleurs;
    QMenu *FPopupMenu;
    int FTailleGlyphs;
};

} // namespace thrx
