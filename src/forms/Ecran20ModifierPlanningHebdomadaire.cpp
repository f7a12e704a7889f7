#include "src/forms/Ecran20ModifierPlanningHebdomadaire.h"

#include "src/classes/ActionsCollector.h"
#include "src/classes/RoutinesWeb.h"
#include "src/classes/TTheme.h"
#include "src/classes/TitresFenetres.h"
#include "src/classes/modele/Maxlength.h"
#include "src/forms/Ecran19AjouterPlanningHebdomadaire.h"
#include "src/forms/PastilleNumerotee.h"

#include "zk/src/classes/TMonitoring.h"
#include "zk/src/gui/Couleurs.h"
#include "zk/src/gui/TFormHelper.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace thrx {

TFormModifierPlanningHebdomadaire::TFormModifierPlanningHebdomadaire(QWidget *aOwner, const TTheme &aTheme,
                                                                     const QStringList &aIntitulesInterdits)
    : QDialog(aOwner), FLibellesInterdits(aIntitulesInterdits)
{
    setObjectName(QStringLiteral("Ecran20ModifierPlanningHebdomadaire"));
    auto *principal = new QWidget(this);
    principal->setObjectName(QStringLiteral("pnlPrincipal"));
    auto *disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->addWidget(principal, 1);
    auto *g = new QGridLayout(principal);
    g->setContentsMargins(16, 12, 16, 12);
    g->setColumnStretch(1, 1);
    const QColor couleur = zk::versQColor(aTheme.couleurPastilles());
    const auto section = [&](int aNumero, const QString &aTitre, int aLongueur, const QString &aNom) {
        auto *badge = new QLabel(principal);
        badge->setPixmap(pastilleNumerotee(aNumero, couleur));
        auto *l = new QLabel(aTitre, principal);
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        auto *e = new QLineEdit(principal);
        e->setObjectName(aNom);
        e->setMaxLength(aLongueur);
        e->setToolTip(QStringLiteral("%1 caractères maximum").arg(aLongueur));
        const int ligne = (aNumero - 1) * 2;
        g->addWidget(badge, ligne, 0);
        g->addWidget(l, ligne, 1);
        g->addWidget(e, ligne + 1, 1);
        connect(e, &QLineEdit::textChanged, this, [this] { edtNomChange(); });
        return e;
    };
    edtNom = section(1, QStringLiteral("Nom du planning hebdomadaire"), TMaxlengthHelper::NOM_PLANNING_HEBDOMADAIRE(),
                     QStringLiteral("edtNom"));
    edtCommentaire = section(2, QStringLiteral("Eventuel commentaire sur ce planning hebdomadaire"),
                             TMaxlengthHelper::COMMENTAIRE_PLANNING_HEBDOMADAIRE(), QStringLiteral("edtCommentaire"));
    g->setRowStretch(4, 1);
    resize(419, 222);
    FHelper = new zk::TFormHelper(this, windowTitle(), QString());
    FHelper->confirmerAvantAnnuler = false;
    FHelper->confirmerAvantValider = false;
    FHelper->afficherBoutonDebug = false;
    FHelper->widthValider = 125;
    FHelper->widthAnnuler = 125;
    FHelper->colorPanneauPrincipal = zk::versQColor(aTheme.couleurFondPanneauPrincipalBoiteDeDialogue());
    FHelper->colorPanneauDuBas = zk::versQColor(aTheme.couleurFondPanneauDuBasBoiteDeDialogue());
    FHelper->configurerAffichage();
    edtNomChange();
}

void TFormModifierPlanningHebdomadaire::edtNomChange()
{
    if (FHelper && FHelper->boutonValider())
        FHelper->boutonValider()->setEnabled(intitulePlanningAcceptable(edtNom->text(), FLibellesInterdits));
}

bool afficheEcran20ModifierPlanningHebdomadaire(QWidget *aOwner, const TTheme &aTheme, TActionsCollector &aCollector,
                                                const QStringList &aIntitulesInterdits,
                                                const TCommandLine *aCommandLine, QString &aIntitule,
                                                QString &aCommentaire)
{
    ZK_TRACE_ROUTINE("afficheEcran20ModifierPlanningHebdomadaire");
    TFormModifierPlanningHebdomadaire form(aOwner, aTheme, aIntitulesInterdits);
    form.setWindowTitle(titreFenetre(30, aCommandLine));
    form.helper()->urlAide = renvoieURLPageAide(QStringLiteral("08_03_modifier_planning_hebdomadaire.php"));
    form.helper()->configurerAffichage();
    form.edtNom->setText(aIntitule);
    form.edtCommentaire->setText(aCommentaire);
    form.edtNomChange();
    aCollector.actionOuvrirEcran20ModifierPlanningHebdomadaire(aIntitule);
    if (form.exec() != QDialog::Accepted)
        return false;
    aIntitule = form.edtNom->text().trimmed();
    aCommentaire = form.edtCommentaire->text().trimmed();
    return true;
}

} // namespace thrx
