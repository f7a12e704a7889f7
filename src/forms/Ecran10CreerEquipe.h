#pragma once
// Screen 10, step 6 of both wizards: the team of AED of the new year in a sortable grid,
// built one by one, several at once or by duplicating; handed to the wizard on "Valider".
#include <QDialog>

#include <functional>
#include <memory>

class QLabel;
class QTableWidget;
class QToolButton;

namespace zk {
class TFormHelper;
class THtPanel;
} // namespace zk

namespace thrx {

class TActionsCollector;
class TAssistantDemarrage;
class TEquipe;
class TEvenementsDispatcher;
class TInfosReserve;
class TParametresMetier;
class TSurveillant;
class TTheme;
struct TCommandLine;

// The grid's columns.
enum class TColonneEquipe : int {
    id,
    numero,
    nom,
    sexe,
    quotite,
    horaire,
    heures,
    debut,
    fin,
    semaines,
    experience,
    cdi,
    formation,
    credit,
    nombre_
};
// The cell text of an AED.
QString texteCelluleEquipe(const TSurveillant &aAED, TColonneEquipe aColonne, const TParametresMetier &aParametres);
// Compares two AED as the column sorts (< 0, 0, > 0); false when the column is not sorted.
bool colonneEquipeTriable(TColonneEquipe aColonne);
int compareColonneEquipe(const TSurveillant &a, const TSurveillant &b, TColonneEquipe aColonne,
                         const TParametresMetier &aParametres);
// "%d AED pour %s ETP" and the women and men parts; empty for an empty team.
QString texteBilanEquipe(const TEquipe &aEquipe);
QString texteCompositionEquipe(const TEquipe &aEquipe);

class TFormEquipe : public QDialog
{
    Q_OBJECT
public:
    TFormEquipe(QWidget *aOwner, const TTheme *aTheme, TEvenementsDispatcher &aDispatcher,
                TActionsCollector &aCollector, TAssistantDemarrage &aAssistant, bool aModeNouvelleAnneeScolaire,
                TInfosReserve *aInformationsReserve, const TCommandLine *aCommandLine);
    ~TFormEquipe() override;

    TEquipe &equipe() { return *FEquipe; }
    TSurveillant *surveillantSelectionne();
    void selectionne(qint64 aId);
    void trieSur(TColonneEquipe aColonne, Qt::SortOrder aOrdre);
    void miseAJourGrille();

    // The weekly-hours simulator with the selected AED's contract, or full-time defaults.
    std::function<void(int aHeures, int aChoixCredit, bool aFormation, int aSemaines, int aQuotite)> ouvreSimulateur;

    zk::TFormHelper *helper() const { return FHelper; }
    QTableWidget *grilleEquipe() const { return FGrille; }
    QLabel *lblBilan() const { return FBilan; }
    QLabel *lblCompositionEquipe() const { return FComposition; }
    QToolButton *bouton(const QString &aNom) const;

private:
    void adapterGUI();
    bool limiteAtteinte();
    void ajouter();
    void modifier();
    void dupliquer();
    void plusieursAED();
    void supprimer();
    void vider();
    void majuscules();
    void simulateur();

    const TTheme *FTheme;
    TEvenementsDispatcher &FDispatcher;
    TActionsCollector &FCollector;
    TAssistantDemarrage &FAssistant;
    TInfosReserve *FInformationsReserve;
    const TCommandLine *FCommandLine;
    std::unique_ptr<TEquipe> FEquipe;
    TColonneEquipe FColonneDeTri = TColonneEquipe::nom;
    Qt::SortOrder FOrdre = Qt::AscendingOrder;
    qint64 FIDSurveillantSelectionne = -1;
    zk::TFormHelper *FHelper;
    zk::THtPanel *FDescription;
    QTableWidget *FGrille;
    QLabel *FBilan;
    QLabel *FComposition;
};

bool afficheEcran10CreerEquipe(QWidget *aOwner, const TTheme *aTheme, TEvenementsDispatcher &aDispatcher,
                               TActionsCollector &aCollector, TAssistantDemarrage &aAssistant,
                               bool aModeNouvelleAnneeScolaire, TInfosReserve *aInformationsReserve,
                               const TCommandLine *aCommandLine);

} // namespace thrx
