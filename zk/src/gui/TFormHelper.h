#pragma once
// The standard frame of the program's dialogs: a main panel for the dialog's content and a
// bottom panel with the help, debug, "Valider" and "Annuler" buttons (or a help link), the
// confirmations before closing, and Escape and Return handled the same way everywhere.
//
// The helper finds the panels and buttons in the dialog by their object names; those that
// are missing are created (the panels stacked in the dialog, the buttons in the bottom
// panel). It is a child of the dialog. Callers change the settings after construction and
// call configurerAffichage() again.
#include <QColor>
#include <QObject>
#include <QString>
#include <functional>

class QDialog;
class QLabel;
class QToolButton;
class QWidget;

namespace zk {

class TDatesDuFormulaire;

enum class TPositionBoutonsValiderAnnuler { tpbADroite, tpbAuCentre };

class TFormHelper : public QObject
{
    Q_OBJECT
public:
    inline static const QString MESSAGE_CONFIRMER_VALIDER =
        QStringLiteral("Fermer la boîte de dialogue et valider\u00A0?");
    inline static const QString MESSAGE_CONFIRMER_ANNULER =
        QStringLiteral("Fermer la boîte de dialogue et annuler\u00A0?");

    TFormHelper(QDialog *aForm, const QString &aCaption, const QString &aURL);

    void configurerAffichage();
    // Places the buttons of the bottom panel (done on every resize of the dialog).
    void disposePanneauBas();

    QDialog *boiteDeDialogue() const { return FForm; }
    QWidget *panneauPrincipal() const;
    QWidget *panneauDuBas() const;
    QToolButton *boutonValider() const;
    QToolButton *boutonAnnuler() const;
    QToolButton *boutonAide() const;
    QToolButton *boutonDebug() const;
    QLabel *labelURL() const;
    // The dialog's date fields: declared there, they are read and checked at every confirm
    // before anything closes.
    TDatesDuFormulaire &dates() const { return *FDates; }

    // The closing rules; each asks the confirmations that apply and closes when accepted.
    // « Valider » first reads the date fields as their texts stand: one refused keeps the
    // dialog open, its reason under it.
    void valider();
    void annuler();

signals:
    // The user asked to validate: pressed « Valider » (even greyed) or Return. The screens
    // show then why a greyed « Valider » refuses.
    void validationDemandee();

public:
    // Asks the user; replaceable so that tests answer in place of the user.
    void setDemandeConfirmation(std::function<bool(const QString &)> aDemande) { FDemande = std::move(aDemande); }
    // Opens the help address; replaceable (tests).
    void setOuvreurURL(std::function<void(const QString &)> aOuvreur) { FOuvreurURL = std::move(aOuvreur); }

    // Settings.
    bool afficherBordure = true;
    bool afficherBoutonDebug = true;
    bool afficherBoutonAnnuler = true;
    bool afficherBoutonValider = true;
    bool afficherBoutonAide = true;
    bool desactiverBoutonValider = true;
    TPositionBoutonsValiderAnnuler positionBoutonsValiderEtAnnuler = TPositionBoutonsValiderAnnuler::tpbADroite;
    std::function<void()> onEvenementResize;
    bool afficherPanneauBas = true;
    QString nameLabelURL = QStringLiteral("lblURL");
    QString nameValider = QStringLiteral("btnValider");
    QString nameAnnuler = QStringLiteral("btnAnnuler");
    QString nameAide = QStringLiteral("btnAide");
    QString nameDebug = QStringLiteral("btnDebug");
    QString namePanneauPrincipal = QStringLiteral("pnlPrincipal");
    QString namePanneauDuBas = QStringLiteral("pnlBas");
    QString captionValider = QStringLiteral("Valider");
    QString captionAnnuler = QStringLiteral("Annuler");
    int widthValider = 200;
    int widthAnnuler = 200;
    int widthDebug = 150;
    QString hintValider = QStringLiteral("Fermer la boîte de dialogue et valider");
    QString hintAnnuler = QStringLiteral("Fermer la boîte de dialogue et annuler");
    QString hintAide = QStringLiteral("Afficher la page d'aide (connexion à Internet nécessaire)");
    bool afficherHintValider = true;
    bool afficherHintAnnuler = true;
    bool afficherHintAide = true;
    QColor colorPanneauPrincipal;
    QColor colorPanneauDuBas;
    bool alphaBlend = false;
    int valeurAlphaBlend = 255;
    bool escapeActive = true;
    bool returnActive = true;
    bool confirmerAvantAnnuler = true;
    bool confirmerAvantValider = true;
    // When set, what « Annuler », Escape and the window's close box ask before the dialog drops
    // what it holds, in place of MESSAGE_CONFIRMER_ANNULER: an empty question (nothing to lose)
    // closes without asking.
    std::function<QString()> questionAvantAnnulation;
    QString urlAide;
    bool liberationAutomatique = true;
    bool retaillable = false;
    int largeurMinimale = 100;
    int hauteurMinimale = 100;
    QString messageConfirmationValiderPersonnalise;
    bool afficherURL = false;
    QString libelleURL;
    QString hintLabelURL;

protected:
    bool eventFilter(QObject *aObjet, QEvent *aEvenement) override;

private:
    void creeElementsManquants();
    bool validationAcceptee();
    bool annulationAcceptee();
    void ferme(int aResultat);
    bool demande(const QString &aTexte);

    QDialog *FForm;
    TDatesDuFormulaire *FDates;
    std::function<bool(const QString &)> FDemande;
    std::function<void(const QString &)> FOuvreurURL;
};

} // namespace zk
