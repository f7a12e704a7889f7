/*
 * Lets the user edit a weekly planning's title and comment in two numbered sections built by one
 * local lambda. Both fields report their changes to edtNomChange, which applies the title rule of
 * screen 19, shows the reason for a refusal and enables or greys the validation button. The
 * opening function fills the fields from its two in-out parameters and writes them back after
 * acceptance.
 */
#include "src/forms/Ecran20ModifierPlanningHebdomadaire.h"

#include "src/classes/ActionsCollector.h"
#include "src/classes/RoutinesWeb.h"
#include "src/classes/TTheme.h"
#include "src/classes/TitresFenetres.h"
#include "src/classes/modele/Maxlength.h"
#include "src/forms/Ecran19AjouterPlanningHebdomadaire.h"
#include "src/interface/OutilsDialoguesPlanning.h"
#include "src/interface/RoutinesFormulaires.h"

#include "zk/src/classes/TMonitoring.h"
#include "zk/src/gui/Couleurs.h"
#include "zk/src/gui/TFormHelper.h"

#include <QGridLayout>

#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace thrx {

TFormModifierPlanningHebdomadaire::TFormModifierPlanningHebdomadaire(QWidget *aOwner, const TTheme &aTheme,
                                                                     const QStringList &aIntitulesInterdits)
    : QDialog(aOwner), FLibellesInterdits(aIntitulesInterdits)
{
    setObjectName(QStringLiteral("Ecran20ModifierPlanningHebdomadaire"));
    QGridLayout *g = grillePanneauPrincipal(this);
    QWidget *principal = g->parentWidget();
    const QColor couleur = zk::versQColor(aTheme.couleurPastilles());
    lblRaisonNom = creeRaisonRefus(principal, QStringLiteral("lblRaisonNom"));
    // Each section takes two grid rows, a header and its field: number 1 gives rows 0 and 1,
    // number 2 gives rows 2 and 3. The stretch set on row 4 below relies on this, so a third
    // section would have to move it.
    const auto section = [&](int aNumero, const QString &aTitre, int aLongueur, const QString &aNom,
                             QLabel *aRaison = nullptr) {
        const int ligne = (aNumero - 1) * 2;
        enteteSection(principal, g, ligne, aNumero, aTitre, couleur);
        QLineEdit *e = zoneTexteLimitee(principal, aLongueur, aNom);
        g->addWidget(aRaison ? champAvecRaisonRefus(e, aRaison) : e, ligne + 1, 1);
        // The connection is made once the field is ready, with no change of text after it. edtNom
        // is not assigned until the first call returns, so a signal sent from inside this lambda
        // would make edtNomChange read an unset pointer.
        connect(e, &QLineEdit::textChanged, this, [this] { edtNomChange(); });
        return e;
    };
    edtNom = section(1, QStringLiteral("Nom du planning hebdomadaire"), TMaxlengthHelper::NOM_PLANNING_HEBDOMADAIRE(),
                     QStringLiteral("edtNom"), lblRaisonNom);
    edtCommentaire = section(2, QStringLiteral("Éventuel commentaire sur ce planning hebdomadaire"),
                             TMaxlengthHelper::COMMENTAIRE_PLANNING_HEBDOMADAIRE(), QStringLiteral("edtCommentaire"));
    g->setRowStretch(4, 1);
    resize(std::max(419, sizeHint().width()), 222);
    FHelper = kitDialoguePlanning(this, aTheme);
    FHelper->urlAide = renvoieURLPageAide(QStringLiteral("08_03_modifier_planning_hebdomadaire.php"));
    FHelper->configurerAffichage();
    edtNomChange();
}

// Only the title can block validation; the comment is free within its maximum length and may be
// empty.
void TFormModifierPlanningHebdomadaire::edtNomChange()
{
    const bool acceptable = afficheRaisonRefus(lblRaisonNom, refusIntitulePlanning(edtNom->text(), FLibellesInterdits));
    if (FHelper && FHelper->boutonValider())
        FHelper->boutonValider()->setEnabled(acceptable);
}

bool afficheEcran20ModifierPlanningHebdomadaire(QWidget *aOwner, const TTheme &aTheme, TActionsCollector &aCollector,
                                                const QStringList &aIntitulesInterdits,
                                                const TCommandLine *aCommandLine, QString &aIntitule,
                                                QString &aCommentaire)
{
    ZK_TRACE_ROUTINE("afficheEcran20ModifierPlanningHebdomadaire");
    TFormModifierPlanningHebdomadaire form(aOwner, aTheme, aIntitulesInterdits);
    form.setWindowTitle(titreFenetre(30, aCommandLine));
    form.helper()->configurerAffichage();
    // The planning's current title must not be among aIntitulesInterdits, or the dialog would open
    // with its own title refused.
    form.edtNom->setText(aIntitule);
    form.edtCommentaire->setText(aCommentaire);
    form.edtNomChange();
    // Journaled before the dialog runs, thus with the title the planning had on opening.
    aCollector.actionOuvrirEcran20ModifierPlanningHebdomadaire(aIntitule);
    if (form.exec() != QDialog::Accepted)
        return false;
    // The parameters are written only here, so a cancelled dialog leaves the caller's strings as
    // they were.
    aIntitule = form.edtNom->text().trimmed();
    aCommentaire = form.edtCommentaire->text().trimmed();
    return true;
}

} // namespace thrx
