#pragma once
// The working-week board view: one dated week of the board at a time, Monday to Sunday or
// the chosen days of it, each day a group of positions (its AED or its posts, its
// headcount line), its day bars, absences, nights, headcount cells, exceptional openings
// and events as items.
//
// The view edits only the active week's bar list and the exceptional bars. The week shown
// and the days shown live in the board's configuration, which is saved with the data file.
// Showing and repainting only read: the night look-ups never make a night bar, so a
// repaint never takes an undo snapshot and never empties the redo stack.
#include "src/classes/modele/Interfaces.h"
#include "src/planner/base/PlannerRacine.h"
#include "src/planner/semainier/ActionsSemainier.h"
#include "src/planner/semainier/DelegueSemainier.h"

#include <QDate>
#include <QFont>
#include <QHash>
#include <QList>
#include <QPair>
#include <QPointer>

#include <functional>

class QCalendarWidget;

namespace thrx {

// Where an exceptional bar stands: the opening of a day off, or an event before the
// opening or after the closing of a working day.
struct TPlaceExceptionnelle
{
    bool evenement = false;
    bool finDeJournee = false;

    static constexpr TPlaceExceptionnelle ouverture() { return {}; }
    static constexpr TPlaceExceptionnelle evenementDe(bool aFinDeJournee) { return {true, aFinDeJournee}; }
    static constexpr TPlaceExceptionnelle avantOuverture() { return evenementDe(false); }
    static constexpr TPlaceExceptionnelle apresFermeture() { return evenementDe(true); }
};

class TActionsCollector;
class TDelegueSemainier;
class TFrameChoisirJours;
class TSemainier;

// The night commands of a menu: in a submenu of their own or not, after a separator or not.
enum class TEnteteNuits : bool { sans, avec };
enum class TSeparateurNuits : bool { sans, avec };

class TPlannerSemainier : public TPlannerRacine,
                          public IParametresApplication,
                          public IEvenementsPoste,
                          public IEvenementsAED,
                          private IVuePeintureSemainier
{
    Q_OBJECT

public:
    // aSemainier is the school year's board (aContexte.anneeScolaire->semainier()), not
    // owned. A board without any displayable week fails with a French message.
    TPlannerSemainier(QWidget *aParent, const TContextePlanner &aContexte, TSemainier &aSemainier,
                      TCallbacksPlanner aCallbacks = {}, std::function<void()> aCallbackSuppressionSemainier = {});
    ~TPlannerSemainier() override;

    TSemainier &semainier() const { return FSemainier; }

    // Shows the week of aDate when the board holds it (else nothing changes and nothing
    // is recorded); aAppelerCollector records the action.
    void afficherSemaine(const QDate &aDate, bool aAppelerCollector);
    // After the panel is made: the current Monday shown again once the event loop runs
    // (the grid then has its final size).
    void contournerBugSept();
    QString renvoieDescriptionSemaineCourante() const;
    // The AED under contract on the shown Monday; aETP their full-time equivalent ("12,5").
    int renvoieNombreAEDCetteSemaine(QString &aETP) const;
    void FixeTControlTMSPopup(QWidget *aControlGraduation, QWidget *aControlQuelJour, QWidget *aControlQuelsAED,
                              QWidget *aControlQuelsPostes, QWidget *aControlModeCouleurBarrette,
                              QWidget *aControlModeInfosBarrette, QWidget *aControlOutilTampon,
                              QWidget *aControlChoisirSemaine);
    void initialiserEvenements(bool aInitialiserTousLesEvenements);
    // The status-bar text of the hovered item goes here (remarks).
    void fixeCallbackStatusBar(std::function<void(const QString &)> aCallback)
    {
        FCallbackStatusBar = std::move(aCallback);
    }

    // Button-bar commands.
    void OnClickSemainierPremiereSemaine();
    void OnClickSemainierSemainePrecedente();
    void OnClickSemainierSemaineCourante();
    void OnClickSemainierSemaineSuivante();
    void OnClickSemainierDerniereSemaine();
    void OnClickSemainierChoisirSemaine();
    void OnClickSemainierQuelsJoursAfficher();
    void OnClickSemainierSupprimerSemainier();
    // Screen 47 for the PDF activity reports of the AED.
    void OnClickSemainierCreerRapportActivitePDF();

    // Shown days.
    void afficherTousLesJours();
    void afficherJoursTravailles();
    void ajouterJourAffiche(zk::TJours aJour);
    void retirerJourAffiche(zk::TJours aJour);
    void callBackJoursChoisisValidation(TFrameChoisirJours &aFrame);
    void callBackJoursChoisisAnnulation();
    void callbackSemaineChoisie(const QDate &aDate);
    // The "Quel jour afficher ?" submenu, added to aMenu when the page asks for it.
    void ajouterMenuQuelJour(QMenu &aMenu);

    const QList<QDate> &datesReellesSemaine() const { return FDatesReellesSemaine; }
    const QList<QDate> &datesUtilisees() const { return FDatesUtilisees; }
    const QList<QDate> &datesReelles() const { return FDatesReelles; }
    QList<zk::TJours> joursAffichesCourants() const;
    // The open chooser (week picker or day chooser), nullptr when none.
    QWidget *popupOuvert() const { return FPopup; }
    TFrameChoisirJours *frameChoisirJours() const;
    QCalendarWidget *selecteurSemaine() const;
    // The first position of that date and id, -1 when none.
    int positionDe(const QDate &aDate, qint64 aId) const;
    // The date of a position, invalid outside the positions.
    QDate datePosition(int aPosition) const;

    // The operations the planner base calls.
    void virtual_positionnerAEDSurNuit(const TJDate &aJDate, TPlacementNuit aPlacement, qint64 aIdAED,
                                       TEnregistrementEdition aEnregistrement) override;
    int virtual_renvoieNombreNuitsAED(const TSurveillant &aAED) const override;
    void virtual_apresDeplacementBarrette() override {}
    void virtual_apresRetaillageBarrette() override {}
    void virtual_miseAJourBarreOutils() override;
    void virtual_miseAJourLigneEffectifs() override;
    void virtual_renseigneItem(const TBarrette &aBarrette, widgets::PlannerItem &aItem) override;
    QDate virtual_renvoieDateReference() const override;
    bool virtual_supprimerToutesLesNuits(TInstantaneUndo aInstantane) override;
    QDate virtual_renvoieDateJour(zk::TJours aJour) const override;
    int virtual_renvoieNombreAEDSurNuits() const override;
    bool virtual_autoriserClic(TModeAffichage, TBoutonClic) override { return true; }
    void virtual_clicGroupe(QPointF aPoint, int aGroupe, TModeAffichage aMode, TBoutonClic aBouton) override;
    void virtual_clicPosition(QPointF aPoint, int aPosition, TModeAffichage aMode, TBoutonClic aBouton) override;
    void virtual_clicItem(QPointF aPoint, widgets::PlannerItem *aItem, TModeAffichage aMode,
                          TBoutonClic aBouton) override;
    void virtual_clicCelluleVide(QPointF aPoint, widgets::PlannerCell aCellule, TModeAffichage aMode, TToucheMaj aMaj,
                                 TBoutonClic aBouton) override;
    void virtual_miseAJourTMSPlanner(const TMiseAJourPlanner &aDrapeaux) override;
    void virtual_apresTouche(int &) override {}
    void virtual_afficherUnSeulJour(zk::TJours aJour) override;
    bool virtual_planningVerrouille() const override { return false; }
    int virtual_indexGlyphVerrou() const override { return -1; }
    void virtual_fixerPosteBarrette(qint64 aIdBarrette, qint64 aIdPoste) override;
    QString virtual_renvoieHintPosition(int aPosition, qint64 aId) const override;
    bool virtual_autoriserClavier() const override { return true; }
    void virtual_memoriserUndo() override;
    bool virtual_autoriserRetaillerBarrette(widgets::PlannerItem *aItem, int aNouvellePosition,
                                            widgets::PlannerTime aNouveauDebut,
                                            widgets::PlannerTime aNouvelleFin) override;
    bool virtual_autoriserDeplacerBarrette(widgets::PlannerItem *aItem, int aNouvellePosition,
                                           widgets::PlannerTime aNouveauDebut,
                                           widgets::PlannerTime aNouvelleFin) override;
    TBarrette *virtual_renvoieBarrette(qint64 aId) const override;
    TPlanningHebdomadaire *virtual_renvoiePlanningHebdomadaire() const override { return nullptr; }
    TSemainier *virtual_renvoieSemainier() const override { return &FSemainier; }
    bool virtual_undo() override;
    bool virtual_redo() override;
    void virtual_renvoieTempsLibreCellule(widgets::PlannerCell aCellule, const TJDate &aJour,
                                          const TSurveillant &aSurveillant, int &aHeureDebut,
                                          int &aDuree) const override;
    void virtual_actionMenuInfos(const TMenuInfos &aMenuInfos) override;
    int virtual_renvoieJourPosition(int aPosition) const override;
    void virtual_fournisseurListeAED(zk::TListeIdentifiants &aListeIdentifiants) override;
    void virtual_callbackAfficherSemaine(const QDate &aDate) override { afficherSemaine(aDate, true); }
    TListeBarrettes *virtual_renvoieListeBarrettes() const override;
    void OnClickVirtualConfiguration() override;
    void actionVirtualCustomSupprimerBarrette() override;
    void virtual_actionAfficherTouteLaSemaine() override;

    // Editing (PlannerSemainierEdition.cpp). Each edit refreshes the view and the summary.
    TActionsSemainier actions() const;
    // Shift+click: a bar over the free time of an empty cell of an AED's column.
    void ajouterBarrettePlageLibre(widgets::PlannerCell aCellule);
    // The context menus, built into the base's popup menu (not shown).
    QMenu *construireMenuCelluleVide(widgets::PlannerCell aCellule);
    QMenu *construireMenuItem(widgets::PlannerItem *aItem);
    // The menu of an AED's column header on a worked day: its whole service as absences,
    // its nights.
    QMenu *construireMenuJourAED(const QDate &aDate, qint64 aIdAED);
    // The menu of a position header: a day not worked its opening, an AED's column its
    // day, the headcount line its own, a post's header the titled default menu, a day
    // without column the default part. Nothing for an invalid position.
    QMenu *construireMenuPosition(int aPosition, TModeAffichage aMode);
    // Pastes the clipboard's bar at the free time of the point the menu was opened at:
    // its length, cut to the free time after the start, its post, coefficient and remark.
    bool collerBarrette(const TMenuInfos &aInfos);
    void transformerBarretteEnAbsence(TMotifAbsences aMotif, qint64 aIdBarrette);
    void transformerNuitEnAbsence(TMotifAbsences aMotif, qint64 aIdAED, const QDate &aDate);
    void transformerServiceEnAbsence(TMotifAbsences aMotif, qint64 aIdAED, const QDate &aDate);
    void annulerAbsence(qint64 aIdAbsence);
    void modifierMotifAbsence(qint64 aIdAbsence, TMotifAbsences aMotif);
    void basculerRattrapable(qint64 aIdAbsence);
    void basculerNuitHorsContrat(qint64 aIdAED, const QDate &aDate);
    // Exceptional openings and events (screen 27). The menu of a date: its opening when the
    // day is not worked, else its events on the possible sides (aCote: one side only).
    QMenu *construireMenuExceptionnels(const QDate &aDate, std::optional<bool> aCote);
    void ajouterOuvertureEvenement(const QDate &aDate, TPlaceExceptionnelle aPlace);
    void modifierOuvertureEvenement(const QDate &aDate, TPlaceExceptionnelle aPlace);
    void supprimerOuvertureEvenement(const QDate &aDate, TPlaceExceptionnelle aPlace);
    // The deletion of an exceptional bar always asks (a Yes/No box by default).
    std::function<bool(const QString &)> questionSuppressionExceptionnelle;

    // Double clicks: an opening or event item opens screen 27, a night-start, day or
    // absence item its remark, an AED's header its night remark.
    void onSemainierItemDblClick(widgets::PlannerItem *aItem);
    void onSemainierPositionDblClick(int aPosition);
    // The remark entry (at most LONGUEUR_MAXI_REMARQUE characters): the new text, or nothing
    // when cancelled or unchanged. Replaceable so that tests answer in place of the user.
    std::function<std::optional<QString>(const QString &aAncienne)> saisirRemarque;
    void modifierRemarqueBarrette(qint64 aIdBarrette);
    void modifierRemarqueNuit(const QDate &aDate, qint64 aIdAED);

    // The import of a weekly planning (screen 25), then the refresh.
    void OnClickSemainierImporterBarrettesDepuisPlanning();
    bool importerBarrettes(const TParametresImportation &aParametres);
    // The minutes of the night zones: a cell of an AED column after the closing of a day
    // with a boarding night, or before the opening of a day after one.
    bool estZoneNuit(widgets::PlannerCell aCellule) const;

    // Listeners.
    void I_miseAJourParametres(TSetParametresApplication aSetParametres,
                               TSetDetailChangementParametresApplication aDetailChangementParametres) override;
    void I_apresAjoutPoste(qint64 aId) override { racineApresAjoutPoste(aId); }
    void I_apresAjoutPostes(const zk::TListeIdentifiants &aListe) override { racineApresAjoutPostes(aListe); }
    void I_apresModificationPoste(qint64) override { racineApresModificationPoste(); }
    void I_apresSuppressionPoste(qint64 aId) override { racineApresSuppressionPoste(aId); }
    void I_apresSuppressionPostes(const zk::TListeIdentifiants &aListe) override
    {
        racineApresSuppressionPostes(aListe);
    }
    void I_apresModificationCouleursPostes() override { racineApresModificationCouleursPostes(); }
    void I_apresUndoCouleursPostes() override { racineApresUndoCouleursPostes(); }
    void I_apresAjoutAED(qint64 aId) override { racineApresAjoutAED(aId); }
    void I_apresAjoutPlusieursAED(const zk::TListeIdentifiants &aListe) override
    {
        racineApresAjoutPlusieursAED(aListe);
    }
    void I_apresModificationAED(qint64) override { racineApresModificationAED(); }
    void I_apresSuppressionAED(qint64 aId) override;
    void I_apresModificationCouleursAED() override { racineApresModificationCouleursAED(); }
    void I_apresUndoCouleursAED() override { racineApresUndoCouleursAED(); }
    void I_apresModificationCriteresCalculHoraire() override { racineApresModificationCriteresCalculHoraire(); }
    void I_apresDesactivationAED(qint64) override {}
    void I_apresReactivationAED(qint64) override {}

private:
    using TEtatDate = TEtatDateSemainier;

    void miseAJourDates();
    // Shows the week of aDate, then records aAction with that date.
    void naviguer(const QDate &aDate, void (TActionsCollector::*aAction)(zk::TDateTime));
    void changeJoursAffiches(const QList<zk::TJours> &aJours);
    void creerSemainier();
    void miseAJourBarrettes();
    void miseAJourBarrettesDeNuit();
    void miseAjourBarrettesOuverturesExceptionnelles();
    void miseAjourBarrettesEvenementsExceptionnels();
    zk::TListeIdentifiants renvoieIdentifiantsPositionsJour(bool aNuitAussi, bool aModeAED, const QDate &aDate) const;
    // The widest name (or post title) of the list, in the grid's font.
    double renvoieTailleLibellesPositions(const zk::TListeIdentifiants &aListe, bool aModeAED) const;
    // aAujourdhui: today's date, read once for the week.
    TEtatDate etatDate(const QDate &aDate, const QDate &aAujourdhui) const;
    QString hintGroupe(const QDate &aDate, const QString &aTexte) const;
    zk::TColor couleurGroupe(const QDate &aDate, const QDate &aAujourdhui) const;
    void surSurvolItem(widgets::PlannerItem *aItem);
    void ouvrePopup(QWidget *aContenu, QWidget *aSous);
    void fermerPopup();
    widgets::PlannerItem *ajouteItemFixe(int aPosition, int aDebut, int aFin, qint64 aTag, zk::TColor aCouleur,
                                         const QString &aTexte, const QString &aHint);
    const TEtatDate *etatPeint(const QDate &aDate) const;
    // What its painting delegate reads (IVuePeintureSemainier).
    const TEtatDate *etatPosition(int aPosition) const override { return etatPeint(datePosition(aPosition)); }
    TGlyphesBarrettes glyphesBarrettes() const override;
    void apresEdition();
    void initialiserEvenementsEdition();
    // The night commands of a menu, on a day with a boarding night (not in viewer mode): those
    // of aAED (may be null), those of each AED of the team active that day, the deletions of
    // the week's nights; under "Actions qui concernent les nuits d'internat" with
    // TEnteteNuits::avec, after a separator with TSeparateurNuits::avec.
    // False, nothing added, when nobody of the team is active that day.
    bool ajouterMenuActionsNuits(QMenu &aMenu, const TSurveillant *aAED, TEnteteNuits aEntete,
                                 TSeparateurNuits aSeparateur, const QDate &aDate);
    // The nights of one AED from aDate: on or off that night (and, when on, its outside
    // contract and absence), the other nights of the week; aPrincipal adds another AED onto
    // that night.
    void ajouterMenuNuitsAED(QMenu &aParent, const TSurveillant &aAED, bool aPrincipal, const QDate &aDate);
    // The night commands, then the deletion commands of an AED (or none) and a day.
    void ajouterMenusNuitsEtSuppression(QMenu &aMenu, const TSurveillant *aAED, const QDate &aDate);
    void ajouterMenuNuitHorsContrat(QMenu &aMenu, const TSurveillant &aAED, const QDate &aDate);
    void ajouterMenuNuitEnAbsence(QMenu &aMenu, const TSurveillant &aAED, const QDate &aDate);
    // "Positionner un autre AED de l'équipe sur la nuit du ...": the AED active that date
    // not yet on its night; added only when it holds one.
    void ajouterMenuAutresAEDSurNuit(QMenu &aMenu, const TSurveillant &aAED, const QDate &aDate);
    // The deletion commands of the week's nights, each part only when it holds an item.
    void ajouterMenuSuppressionNuits(QMenu &aMenu);
    // "Actions sur les remarques" of a bar or of an AED's night: add, or modify and delete
    // (aSupprimer answers whether the remark changed).
    void ajouterMenuRemarques(QMenu &aMenu, const QString &aRemarque, std::function<void()> aModifier,
                              std::function<bool()> aSupprimer);
    // The base's default part and the shown-day submenu.
    void ajouterMenuParDefaut(QMenu &aMenu);
    // The same under its title "<<< Menu par défaut >>>" (the menu emptied first); nothing
    // when no part of it is on.
    void ajouterMenuParDefautAvecTitre(QMenu &aMenu);
    // "Ajouter ici, à %s, une barrette le %s pour %s" (aLong), or the AED's name alone.
    void ajouterMenuAjouterBarretteIci(QMenu &aMenu, const TSurveillant &aAED, bool aLong, const QDate &aDate,
                                       int aDuree, int aHeureDebut);
    void ajouterMenuMotifsAbsence(QMenu &aMenu, const QString &aCaption, std::optional<TMotifAbsences> aSauf,
                                  const std::function<void(TMotifAbsences)> &aAction);

    TSemainier &FSemainier;
    TContextePlanner FContexte;
    QList<QDate> FDatesReellesSemaine;
    QList<QDate> FDatesUtilisees;
    QList<QDate> FDatesReelles;
    std::function<void()> FCallbackSuppressionSemainier;
    std::function<void(const QString &)> FCallbackStatusBar;
    QPointer<QWidget> FControlChoisirSemaine;
    QPointer<QWidget> FControlQuelJour;
    QPointer<QWidget> FPopup;
    TDelegueSemainier *FDelegueSemainier;
    // Positions by (day number, id), first one kept; the range of each date's positions.
    QHash<QPair<qint64, qint64>, int> FPositions;
    QHash<qint64, QPair<int, int>> FPositionsJour;
    QHash<qint64, TEtatDate> FEtatsDates;
    // Widths of the position labels in FPoliceLargeurs: shaping a name costs more than the
    // rest of a change of week, and the same names come back every week.
    mutable QHash<QString, double> FLargeursLibelles;
    mutable QFont FPoliceLargeurs;
};

} // namespace thrx
