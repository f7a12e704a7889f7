#pragma once
// The AED chooser of the AED view of a planner: a two-column check list of AED ("name" or
// "name (50 %)"), the selection buttons, a filter by service ratio, the information line
// and, in the weekly planning, the AED display groups: named sets of AED that belong to
// the team (saved with the data, shared by both planners), made from a selection and
// picked again later. "Valider" rewrites the caller's list of shown AED; the changes of
// groups stay made whatever button closes the frame, and each is journaled.
#include "zk/src/Interfaces.h"

#include <QWidget>

#include <functional>
#include <vector>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QToolButton;

namespace zk {
class TListeIdentifiantsAssistant;
}

namespace thrx {

class TActionsCollector;
class TEquipe;
class TFiltreEquipe;
class TGroupeAED;
class TListeGroupesAED;
class TSurveillant;
class TTheme;

inline constexpr int NOMBRE_MAXIMUM_GROUPES_AED = 20;
inline constexpr int LONGUEUR_MAXIMUM_NOM_GROUPE_AED = 40;

// "Aucun AED sélectionné sur un total de 5", "1 seul AED ...", "3 AED sélectionnés ...".
QString texteInformationsAED(int aCoches, int aTotal);
// The name alone at 100 %, else "name (50 %)".
QString libelleAEDQuotite(const QString &aNom, int aQuotite);
// The ratio filter's entries: -1 (all) then the distinct ratios, ascending.
QList<int> entreesFiltreQuotite(const QList<int> &aQuotites);
// "Toutes les quotités" for -1, "50 %" for 50.
QString libelleFiltreQuotite(int aEntree);
QString messageLimiteGroupesAED();

// The enabled state of the frame's buttons.
struct TEtatChoixAED
{
    bool valider = false;
    bool ajouterGroupe = false;
    bool modifierNomGroupe = false;
    bool supprimerGroupe = false;
    bool supprimerTousLesGroupes = false;
    bool mettreAJourGroupe = false;
    bool nomsGroupes = false;
    bool operator==(const TEtatChoixAED &) const = default;
};
// aGroupeChoisi: a name is chosen in the combo; aGroupeTrouve: it names a group;
// aMemesMembres: that group's members (those of the team) are the checked AED.
TEtatChoixAED etatChoixAED(int aCoches, bool aGroupesActives, int aNombreGroupes, bool aGroupeChoisi,
                           bool aGroupeTrouve, bool aMemesMembres);

class TFrameChoisirAED : public QWidget
{
    Q_OBJECT
public:
    using TCallback = std::function<void(TFrameChoisirAED &)>;

    // The whole team, with the groups (the weekly planning).
    TFrameChoisirAED(QWidget *aForm, const TTheme &aTheme, TEquipe &aEquipe, bool aAfficherDiminutifs,
                     TCallback aCallbackValider, TCallback aCallbackAnnuler,
                     zk::TListeIdentifiantsAssistant &aListeIdAEDAffiches, TActionsCollector *aCollector);
    // The AED of a filter, without groups (the board).
    TFrameChoisirAED(QWidget *aForm, const TTheme &aTheme, const TFiltreEquipe &aListeFiltreeAED,
                     bool aAfficherDiminutifs, TCallback aCallbackValider, TCallback aCallbackAnnuler,
                     zk::TListeIdentifiantsAssistant &aListeIdAEDAffiches, TActionsCollector *aCollector);

    QListWidget *clstboxAED() const { return FListe; }
    QToolButton *btnTous() const { return FTous; }
    QToolButton *btnAucun() const { return FAucun; }
    QToolButton *btnInverserSelection() const { return FInverser; }
    QToolButton *btnFemmes() const { return FFemmes; }
    QToolButton *btnHommes() const { return FHommes; }
    QComboBox *cbbFiltreQuotite() const { return FFiltreQuotite; }
    QLabel *lblInformations() const { return FInformations; }
    QToolButton *btnAjouterGroupe() const { return FAjouterGroupe; }
    QToolButton *btnModifierNomGroupe() const { return FModifierNomGroupe; }
    QToolButton *btnMettreAJourGroupe() const { return FMettreAJourGroupe; }
    QToolButton *btnSupprimerGroupe() const { return FSupprimerGroupe; }
    QToolButton *btnSupprimerTousLesGroupes() const { return FSupprimerTousLesGroupes; }
    QComboBox *cbbNomsGroupes() const { return FNomsGroupes; }
    QPushButton *btnValider() const { return FValider; }
    QPushButton *btnAnnuler() const { return FAnnuler; }
    bool groupesActives() const { return FGroupesActives; }
    const QList<int> &listeQuotites() const { return FListeQuotites; }
    const zk::TListeIdentifiants &listeIdentifiants() const { return FListeIdentifiants; }

    // The group operations of the buttons (the name asked by the entry dialog).
    void btnAjouterGroupeClick();
    void btnModifierNomGroupeClick();
    void btnMettreAJourGroupeClick();
    void btnSupprimerGroupeClick();
    void btnSupprimerTousLesGroupesClick();

private:
    TFrameChoisirAED(QWidget *aForm, const TTheme &aTheme, std::vector<const TSurveillant *> aListeAED,
                     const TEquipe *aEquipe, TListeGroupesAED *aGroupes, bool aAfficherDiminutifs,
                     TCallback aCallbackValider, TCallback aCallbackAnnuler,
                     zk::TListeIdentifiantsAssistant &aListeIdAEDAffiches, TActionsCollector *aCollector);
    void selectionne(const std::function<bool(int)> &aCocher);
    void miseAJourInformations();
    void rafraichitGroupes(const QString &aNomASelectionner);
    void choixGroupe();
    TGroupeAED *groupeChoisi() const;
    zk::TListeIdentifiants identifiantsCoches() const;
    // The members of the group that name an AED of the team: ids of AED deleted since
    // the group was saved are left out.
    zk::TListeIdentifiants membresConnus(const TGroupeAED &aGroupe) const;
    void valider();

    std::vector<const TSurveillant *> FListeAED;
    zk::TListeIdentifiants FListeIdentifiants;
    QList<int> FListeQuotites;
    zk::TListeIdentifiantsAssistant &FListeIdAEDAffiches;
    const TEquipe *FEquipe;
    TListeGroupesAED *FListeGroupesAED;
    bool FGroupesActives;
    TActionsCollector *FCollector;
    TCallback FCallbackValider;
    TCallback FCallbackAnnuler;

    QListWidget *FListe;
    QToolButton *FTous, *FAucun, *FInverser, *FFemmes, *FHommes;
    QComboBox *FFiltreQuotite;
    QLabel *FInformations;
    QToolButton *FAjouterGroupe, *FModifierNomGroupe, *FMettreAJourGroupe, *FSupprimerGroupe, *FSupprimerTousLesGroupes;
    QComboBox *FNomsGroupes;
    QPushButton *FValider, *FAnnuler;
};

} // namespace thrx
