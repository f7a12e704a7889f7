#pragma once
// The weekly-planning actions that manage the plannings of the school year rather than their
// bars: create (at most 20), rename, lock, delete, choose the planning and the single day
// shown, the add-bars dialog, the exports, random bars, and the detached windows (open,
// close, arrange). One object per weekly-planning view, owned by its panel.
//
// The dialogs and message boxes go through replaceable functions, so that tests answer in
// place of the user; by default they open the program's dialogs.
#include "src/classes/modele/Interfaces.h"
#include "src/planner/base/PlannerRacine.h"

#include <QRectF>
#include <QStringList>

#include <functional>

namespace thrx {

class TPlannerPlanningHebdomadaire;
class TPlanningHebdomadaire;
struct TSaisieNouveauPlanning;

// Where the planner draws itself on a PDF page: left 50, top 50, right page width - 100,
// bottom page height - 100 (left, top, right, bottom; in the page's units).
struct TRectangleExport
{
    double gauche, haut, droite, bas;
    bool operator==(const TRectangleExport &) const = default;
};
TRectangleExport rectangleExportPlanning(double aLargeurPage, double aHauteurPage);

// The planning chooser's entries: each title, followed by " (verrouillé)" when locked.
QStringList entreesChoixPlanning(const TAnneeScolaire &aAnnee);

class TActionsGestionPlannings
{
public:
    static constexpr int NOMBRE_MAXIMUM_PLANNINGS = 20;
    static constexpr int ESSAIS_MAXIMUM_BARRETTES = 1000;

    using TFenetreFermee = std::function<void(IFenetrePlanningHebdomadaireDetache *)>;

    TActionsGestionPlannings(TPlannerPlanningHebdomadaire &aVue, const TContextePlanner &aContexte,
                             std::function<void(bool)> aCallbackRepartition = {});
    ~TActionsGestionPlannings();
    TActionsGestionPlannings(const TActionsGestionPlannings &) = delete;
    TActionsGestionPlannings &operator=(const TActionsGestionPlannings &) = delete;

    // Button handlers.
    void ajouterPlanning();
    void modifierInformations();
    void verrouiller(bool aVerrouiller);
    void supprimerPlanning();
    // The choosers, as drop-down lists under their button.
    void choisirPlanningAAfficher(QWidget *aControle);
    void choisirJourAAfficher(QWidget *aControle);
    void ajouterBarrettes();
    void creerBarrettesEssai();
    void exporterPdf();
    void exporterFichesPostes(bool aPdf);
    // The job sheets' screen opened on one AED (the planning's AED menus).
    void ouvrirFichePosteAED(qint64 aIdAED);
    void exporterBilanInternat(bool aPdf);
    void detacherPlanning();
    void repartir(bool aHorizontale);

    // The choosers' answers.
    void planningChoisi(int aIndex);
    void jourChoisi(const QString &aJour);
    // The names of the active weekdays, capitalised.
    QStringList entreesChoixJour() const;
    // A detached window opened from this view closes.
    void fenetreFermee(IFenetrePlanningHebdomadaireDetache *aFenetre);

    // Replaceable answers of the user and the desktop.
    std::function<bool(const QStringList &aInterdits, TSaisieNouveauPlanning &aSaisie)> saisitNouveauPlanning;
    std::function<bool(const QStringList &aInterdits, QString &aIntitule, QString &aCommentaire)> saisitInformations;
    std::function<void(const QString &)> afficheInformation;
    std::function<bool(const QString &)> demandeConfirmation;
    std::function<void(TPlanningHebdomadaire &)> ouvreAjoutBarrettes;
    std::function<void()> ouvreExportPdf;
    // aAED: the name and first name of the AED shown first, or empty for the first AED.
    std::function<void(bool aPdf, const QString &aAED)> ouvreFichesPostes;
    std::function<void(bool aPdf)> ouvreBilanInternat;
    // Opens a detached window on a planning; it calls the given function when it closes.
    std::function<IFenetrePlanningHebdomadaireDetache *(qint64 aIdPlanning, TFenetreFermee aFermeture)>
        ouvreFenetreDetachee;
    // Places a window in a half of its monitor (aSeconde: the lower or right half).
    std::function<void(QWidget *aFenetre, bool aHorizontale, bool aSeconde)> placeFenetre;

    void fixeCallbackRepartition(std::function<void(bool)> aCallback) { FCallbackRepartition = std::move(aCallback); }

    // The refresh after each bar the add-bars dialog adds.
    void callbackAjouterBarrette();

private:
    QString nomEtablissement() const { return FContexte.nomEtablissement ? FContexte.nomEtablissement() : QString(); }
    TPlanningHebdomadaire *planning() const;
    void fermerFenetresPlanning(qint64 aIdPlanning);

    TPlannerPlanningHebdomadaire &FVue;
    TContextePlanner FContexte;
    std::function<void(bool)> FCallbackRepartition;
};

} // namespace thrx
