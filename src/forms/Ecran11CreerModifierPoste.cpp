/*
 * Runs the dialog that creates or edits one post, and decides while the user types whether the
 * entries can be accepted. Two free functions hold the rules and work on plain values; the form
 * hands them its fields in adapterGUI, which runs again when the title, the box or the colour
 * changes. The two functions at the end open the form, wait for it to close and turn its state
 * into a new post or into changes on the given one. Nothing is written to a post before "Valider".
 */
#include "src/forms/Ecran11CreerModifierPoste.h"
#include "src/interface/RoutinesFormulaires.h"

#include "src/classes/ActionsCollector.h"
#include "src/classes/RoutinesWeb.h"
#include "src/classes/TTheme.h"
#include "src/classes/TitresFenetres.h"
#include "src/classes/readWrite/PosteVieScolaire.h"
#include "src/classes/readWrite/listes/ListePostes.h"
#include "zk/src/gui/Couleurs.h"
#include "zk/src/gui/SaisieEnregistrable.h"
#include "zk/src/gui/TFormHelper.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace thrx {

namespace {

constexpr int LONGUEUR = TPosteVieScolaire::LONGUEUR_MAXIMALE_INTITULE;
// The post colour when no theme is given (a soft blue).
constexpr zk::TColor COULEUR_DEFAUT = 0xF0D8B0;

QLabel *pastille(QWidget *aParent, const TTheme *aTheme)
{
    auto *l = new QLabel(QStringLiteral("●"), aParent);
    if (aTheme)
        l->setStyleSheet(QStringLiteral("color: %1;").arg(zk::versQColor(aTheme->couleurPastilles()).name()));
    return l;
}

} // namespace

// The first refusal wins. Only aTitre is trimmed: the forbidden titles are compared as given, so
// they must come without outer spaces. When a post is being modified, its own title must be left
// out of the list, or keeping it would be refused.
QString raisonRefusIntitulePoste(const QString &aTitre, const QStringList &aInterdits)
{
    const QString t = aTitre.trimmed();
    if (t.isEmpty())
        return QStringLiteral("L'intitulé du poste ne peut pas être vide.");
    if (t.compare(TListePostes::INTITULE_AUCUN_POSTE, Qt::CaseInsensitive) == 0)
        return QStringLiteral("Cet intitulé est réservé.");
    // The message quotes the title as the list spells it: typing "hall" against "Hall" answers
    // that "Hall" exists.
    for (const QString &interdit : aInterdits)
        if (interdit.compare(t, Qt::CaseInsensitive) == 0)
            return QStringLiteral("Le poste \"%1\" existe déjà.").arg(interdit);
    return {};
}

// Asks raisonRefusIntitulePoste first, so the button and the reason shown under the field cannot
// disagree. A creation needs no more than that; a modification must also change something.
bool validerPostePossible(const TEtatFormPoste &aEtat, const QString &aTitre, const QStringList &aInterdits,
                          bool aAutomatique, zk::TColor aCouleur)
{
    const QString t = aTitre.trimmed();
    if (!raisonRefusIntitulePoste(t, aInterdits).isEmpty())
        return false;
    if (!aEtat.modification)
        return true;
    // A rename alone is a change too: a post could not be renamed otherwise.
    const bool couleurChangee =
        aAutomatique ? aAutomatique != aEtat.automatiqueInitial : aCouleur != aEtat.couleurInitiale;
    // With the box ticked, going from a chosen colour to automatic is a change and staying
    // automatic is not, whatever colour the form holds.
    return couleurChangee || t != aEtat.titreInitial;
}

// The order matters: FHelper must exist before the first fixeCouleur, which ends in adapterGUI and
// its "Valider" button. The fields are filled before the signals are connected, so adapterGUI does
// not run on a half-filled form.
TFormPoste::TFormPoste(QWidget *aOwner, const TTheme *aTheme, const QStringList &aInterdits,
                       const TPosteVieScolaire *aPoste, const QString &aCaption)
    : QDialog(aOwner), FInterdits(aInterdits)
{
    setObjectName(QStringLiteral("FormPoste"));
    resize(435, 212);
    // The click handler reads this member when it runs, so a replacement set after construction is
    // used.
    choisitCouleur = [](QWidget *aParent, const QColor &aInitiale) {
        return QColorDialog::getColor(aInitiale, aParent);
    };
    QWidget *principal = creePanneauPrincipal(*this);

    auto *grille = new QGridLayout(principal);
    grille->setContentsMargins(20, 16, 20, 16);
    grille->setColumnStretch(2, 1);
    grille->addWidget(pastille(principal, aTheme), 0, 0);
    grille->addWidget(new QLabel(QStringLiteral("Intitulé du poste"), principal), 0, 1);
    FIntitule = new QLineEdit(principal);
    FIntitule->setObjectName(QStringLiteral("edtIntitulePoste"));
    FIntitule->setMaxLength(LONGUEUR);
    zk::protegeSaisie(FIntitule);
    FIntitule->setToolTip(QStringLiteral("%1 caractères maximum").arg(LONGUEUR));
    FRaisonIntitule = creeRaisonRefus(principal, QStringLiteral("lblRaisonIntitule"));
    grille->addWidget(champAvecRaisonRefus(FIntitule, FRaisonIntitule), 0, 2);
    grille->addWidget(pastille(principal, aTheme), 1, 0);
    FAutomatique = new QCheckBox(QStringLiteral("Mode \"couleur automatique\""), principal);
    FAutomatique->setObjectName(QStringLiteral("cbCouleurAutomatique"));
    FAutomatique->setToolTip(
        QStringLiteral("Laisser \"Horaxis\" choisir la couleur pour vous ou la choisir vous-même"));
    grille->addWidget(FAutomatique, 1, 1, 1, 2);
    FLblCouleur = new QLabel(QStringLiteral("Couleur personnalisée"), principal);
    grille->addWidget(FLblCouleur, 2, 1);
    FPanneauCouleur = new QPushButton(principal);
    FPanneauCouleur->setObjectName(QStringLiteral("edtCouleur"));
    FPanneauCouleur->setToolTip(QStringLiteral("Cliquez ici pour choisir votre couleur"));
    FPanneauCouleur->setMinimumHeight(28);
    grille->addWidget(FPanneauCouleur, 2, 2);
    grille->setRowStretch(3, 1);

    FHelper = new zk::TFormHelper(this, aCaption,
                                  renvoieURLPageAide(aPoste == nullptr ? QStringLiteral("11_02_creer_poste.php")
                                                                       : QStringLiteral("11_03_modifier_poste.php")));
    FHelper->widthValider = 150;
    FHelper->widthAnnuler = 150;
    FHelper->afficherBoutonDebug = false;
    FHelper->confirmerAvantAnnuler = false;
    FHelper->confirmerAvantValider = false;
    FHelper->configurerAffichage();

    // The colour a creation starts with, and the one an automatic post proposes once its box is
    // unticked.
    FCouleur = aTheme ? aTheme->couleurParDefautPosteVieScolaire() : COULEUR_DEFAUT;
    FEtat.modification = aPoste != nullptr;
    if (aPoste) {
        FEtat.titreInitial = aPoste->intitule();
        FEtat.automatiqueInitial = aPoste->couleurAutomatique();
        FEtat.couleurInitiale = aPoste->couleur();
        FIntitule->setText(aPoste->intitule());
        // A post that cannot be erased keeps its title; its colour can still be changed.
        FIntitule->setEnabled(aPoste->effacable());
        FAutomatique->setChecked(aPoste->couleurAutomatique());
        if (!aPoste->couleurAutomatique())
            FCouleur = aPoste->couleur();
    } else {
        FAutomatique->setChecked(true);
    }
    fixeCouleur(FCouleur);

    connect(FIntitule, &QLineEdit::textChanged, this, [this] { adapterGUI(); });
    connect(FAutomatique, &QCheckBox::toggled, this, [this] { adapterGUI(); });
    connect(FPanneauCouleur, &QPushButton::clicked, this, [this] {
        const QColor c = choisitCouleur(this, zk::versQColor(FCouleur));
        // On a cancelled dialog the colour held so far stays.
        if (c.isValid())
            fixeCouleur(zk::versTColor(c));
    });
    adapterGUI();
}

QString TFormPoste::titre() const
{
    return FIntitule->text().trimmed();
}

bool TFormPoste::automatique() const
{
    return FAutomatique->isChecked();
}

// FCouleur is set before adapterGUI, which passes it to validerPostePossible; in the other order
// the button would be judged on the previous colour.
void TFormPoste::fixeCouleur(zk::TColor aCouleur)
{
    FCouleur = aCouleur;
    FPanneauCouleur->setStyleSheet(
        QStringLiteral("background-color: %1; border: 1px solid #808080;").arg(zk::versQColor(aCouleur).name()));
    adapterGUI();
}

// The colour is hidden in automatic mode but FCouleur is kept, so unticking the box brings back
// the last one picked. !choisie is the state of the box, as validerPostePossible expects it.
void TFormPoste::adapterGUI()
{
    const bool choisie = !FAutomatique->isChecked();
    FLblCouleur->setVisible(choisie);
    FPanneauCouleur->setVisible(choisie);
    FPanneauCouleur->setEnabled(choisie);
    afficheRaisonRefus(FRaisonIntitule, raisonRefusIntitulePoste(FIntitule->text(), FInterdits));
    FHelper->boutonValider()->setEnabled(
        validerPostePossible(FEtat, FIntitule->text(), FInterdits, !choisie, FCouleur));
}

std::unique_ptr<TPosteVieScolaire> afficheEcran11CreerPoste(QWidget *aOwner, const TTheme *aTheme,
                                                            TActionsCollector &aCollector,
                                                            const QStringList &aInterdits,
                                                            const TCommandLine *aCommandLine)
{
    TFormPoste form(aOwner, aTheme, aInterdits, nullptr, titreFenetre(13, aCommandLine));
    form.helper()->configurerAffichage();
    aCollector.actionOuvrirEcran11CreerPoste();
    if (form.exec() != QDialog::Accepted)
        return nullptr;
    // An automatic post is built without a colour: one picked before the box was ticked again is
    // dropped.
    if (form.automatique())
        return std::make_unique<TPosteVieScolaire>(form.titre(), true);
    return std::make_unique<TPosteVieScolaire>(form.titre(), TCouleurAutomatique::non, form.couleur(), TEffacable::oui);
}

// Returns false on "Annuler", with aPoste untouched. The form only reads aPoste, so the writing is
// done here, from its final state.
bool afficheEcran11ModifierPoste(QWidget *aOwner, const TTheme *aTheme, TActionsCollector &aCollector,
                                 const QStringList &aInterdits, const TCommandLine *aCommandLine,
                                 TPosteVieScolaire &aPoste)
{
    TFormPoste form(aOwner, aTheme, aInterdits, &aPoste, titreFenetre(14, aCommandLine));
    form.helper()->configurerAffichage();
    aCollector.actionOuvrirEcran11ModifierPoste(aPoste);
    if (form.exec() != QDialog::Accepted)
        return false;
    aPoste.setIntitule(form.titre());
    aPoste.setCouleurAutomatique(form.automatique());
    // In automatic mode the colour held by the form is not copied into the post.
    if (!form.automatique())
        aPoste.setCouleur(form.couleur());
    return true;
}

} // namespace thrx
