/*
 * Shows lines of text as a list of check boxes and lets the user pick some of them, up to a limit.
 * The constructor builds the widgets, fills and sorts the list, and only then connects the
 * signals. Each change of a box, alone or through the check-all and uncheck-all buttons, leads to
 * one recount, which updates the counter's text and colour and decides whether Validate is
 * enabled. The checked lines can then be read back from the list.
 */
#include "src/forms/Ecran34ContenuDuPressePapiers.h"
#include "src/interface/RoutinesFormulaires.h"

#include "src/interface/IconesTheme.h"
#include "src/forms/RoutinesListePostes.h"
#include "zk/src/gui/TFormHelper.h"
#include "zk/src/gui/THtPanel.h"
#include "zk/src/gui/THtPanelBuilder.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace thrx {

// aLimiteTailleChaines is used only in the explanatory text: the lines are added as received,
// neither cut nor filtered, and duplicates stay separate entries.
TFormContenuDuPressePapiers::TFormContenuDuPressePapiers(QWidget *aOwner, const QString &aCaption,
                                                         const QStringList &aLignes, int aLimiteNombreLignes,
                                                         int aLimiteTailleChaines, const QString &aPremiereChaine,
                                                         const QString &aChaineQuoi, const QString &aChaineCar)
    : QDialog(aOwner), FLimiteNombreLignes(aLimiteNombreLignes)
{
    setObjectName(QStringLiteral("FormContenuDuPressePapiers"));
    resize(700, 565);
    QWidget *principal = creePanneauPrincipal(*this);

    auto *contenu = new QVBoxLayout(principal);
    contenu->setContentsMargins(16, 16, 16, 12);
    FDescription = new zk::THtPanel(principal);
    FDescription->setObjectName(QStringLiteral("pnlDescription"));
    contenu->addWidget(FDescription);

    FLignes = new QListWidget(principal);
    FLignes->setObjectName(QStringLiteral("lstLignes"));
    contenu->addWidget(FLignes, 1);

    auto *rangee = new QHBoxLayout;
    FToutCocher = new QToolButton(principal);
    FToutCocher->setObjectName(QStringLiteral("btnToutCocher"));
    FToutCocher->setIcon(iconeDuTheme(QStringLiteral("edit-select-all")));
    FToutCocher->setToolTip(QStringLiteral("Tout cocher"));
    FToutDecocher = new QToolButton(principal);
    FToutDecocher->setObjectName(QStringLiteral("btnToutDecocher"));
    FToutDecocher->setIcon(iconeDuTheme(QStringLiteral("edit-select-none")));
    FToutDecocher->setToolTip(QStringLiteral("Tout décocher"));
    FNombreLignes = new QLabel(principal);
    FNombreLignes->setObjectName(QStringLiteral("lblNombreLignes"));
    rangee->addWidget(FToutCocher);
    rangee->addWidget(FToutDecocher);
    rangee->addStretch(1);
    rangee->addWidget(FNombreLignes);
    contenu->addLayout(rangee);

    FHelper = new zk::TFormHelper(this, aCaption, QString());
    FHelper->confirmerAvantValider = false;
    FHelper->confirmerAvantAnnuler = false;
    FHelper->afficherBoutonDebug = false;
    FHelper->afficherBoutonAide = false;
    FHelper->positionBoutonsValiderEtAnnuler = zk::TPositionBoutonsValiderAnnuler::tpbAuCentre;
    FHelper->configurerAffichage();

    zk::THtPanelParametres parametres = parametresPanneauExplication();
    parametres.A = false;
    parametres.IMG = false;
    zk::THtPanelBuilder::injecte(
        *FDescription, parametres,
        descriptionChoixLignes(aPremiereChaine, aLimiteNombreLignes, aChaineCar, aChaineQuoi, aLimiteTailleChaines));

    for (const QString &ligne : aLignes) {
        // Passing the list as parent adds the item to it and gives it ownership.
        auto *item = new QListWidgetItem(ligne, FLignes);
        // The editable flag is left out, so the user can check a line but not alter its text.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        item->setCheckState(Qt::Unchecked);
    }
    // Sorted as text once all lines are in, so "10" comes before "9".
    FLignes->sortItems();

    // Connected after the filling, otherwise setting each initial check state would trigger a
    // recount.
    connect(FLignes, &QListWidget::itemChanged, this, [this] { miseAJourCompteur(); });
    connect(FToutCocher, &QToolButton::clicked, this, [this] { cocheTout(true); });
    connect(FToutDecocher, &QToolButton::clicked, this, [this] { cocheTout(false); });
    miseAJourCompteur();
}

// Returns the lines in sorted, displayed order, not in the order the constructor received them.
QStringList TFormContenuDuPressePapiers::lignesCochees() const
{
    QStringList l;
    for (int i = 0; i < FLignes->count(); ++i)
        if (FLignes->item(i)->checkState() == Qt::Checked)
            l << FLignes->item(i)->text();
    return l;
}

void TFormContenuDuPressePapiers::cocheTout(bool aCocher)
{
    // Without this, each box that changes would emit itemChanged and recount the whole list: for
    // 200 lines, up to 200 recounts instead of the single one below. Only the widget's own signals
    // are blocked, so the view still repaints.
    const QSignalBlocker bloque(FLignes);
    for (int i = 0; i < FLignes->count(); ++i)
        FLignes->item(i)->setCheckState(aCocher ? Qt::Checked : Qt::Unchecked);
    miseAJourCompteur();
}

void TFormContenuDuPressePapiers::miseAJourCompteur()
{
    const TEtatCompteurLignes e = etatCompteurLignes(static_cast<int>(lignesCochees().size()), FLimiteNombreLignes);
    FNombreLignes->setText(e.texte);
    QPalette p = FNombreLignes->palette();
    // When no colour is given, the dialog's palette supplies the normal one; the label's own
    // palette could still hold the colour set by an earlier count.
    p.setColor(QPalette::WindowText, e.couleur.isValid() ? e.couleur : palette().color(QPalette::WindowText));
    FNombreLignes->setPalette(p);
    FHelper->boutonValider()->setEnabled(e.validerActive);
}

} // namespace thrx
