/*
 * Stacks three coloured panels, selection buttons, check list and closing buttons, around one
 * rule: row j of the list is the day whose enum value is j. The ticks in the list widget are the
 * only working state; the caller's list is read once to set them and written once when they are
 * accepted. Tick changes, by mouse or by button, come back through itemChanged to the method that
 * enables or disables "Valider". The school year and the caller's list are held by reference, so
 * both must outlive the frame.
 */
#include "src/forms/Frame10ChoisirJours.h"

#include "src/classes/TTheme.h"
#include "src/classes/readWrite/AnneeScolaire.h"
#include "src/interface/IconesTheme.h"

#include "zk/src/classes/TJoursAssistant.h"
#include "zk/src/gui/Couleurs.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace thrx {

namespace {

// The palette colour would not show without autoFillBackground, since a plain child QWidget does
// not paint its own background. The parent owns the returned panel.
QWidget *panneau(QWidget *aParent, zk::TColor aCouleur)
{
    auto *p = new QWidget(aParent);
    p->setAutoFillBackground(true);
    QPalette palette = p->palette();
    palette.setColor(QPalette::Window, zk::versQColor(aCouleur));
    p->setPalette(palette);
    return p;
}

QToolButton *boutonHaut(QWidget *aParent, const QString &aTexte, const QString &aHint, const char *aImage)
{
    auto *b = new QToolButton(aParent);
    b->setText(aTexte);
    b->setToolTip(aHint);
    b->setIcon(iconeProgramme(QString::fromLatin1(aImage)));
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    b->setAutoRaise(true);
    b->setMinimumSize(46, 46);
    return b;
}

QPushButton *boutonBas(QWidget *aParent, const QString &aTexte, const QString &aHint, const char *aImage)
{
    auto *b = new QPushButton(aTexte, aParent);
    b->setToolTip(aHint);
    b->setIcon(iconeProgramme(QString::fromLatin1(aImage)));
    b->setMinimumSize(140, 40);
    return b;
}

} // namespace

// The signals are connected only after the list is filled, so creating and ticking the rows does
// not call the handlers. That is why the state of "Valider" has to be computed once by hand at the
// end.
TFrameChoisirJours::TFrameChoisirJours(const TAnneeScolaire &aAnneeScolaire, const TTheme &aTheme,
                                       QList<zk::TJours> &aListeJoursAffiches, TCallback aCallbackValider,
                                       TCallback aCallbackAnnuler, QWidget *aParent)
    : QWidget(aParent), FAnneeScolaire(aAnneeScolaire), FCallbackValider(std::move(aCallbackValider)),
      FCallbackAnnuler(std::move(aCallbackAnnuler)), FListeJoursAffiches(aListeJoursAffiches)
{
    setObjectName(QStringLiteral("TFrameChoisirJours"));
    resize(318, 236);
    auto *racine = new QVBoxLayout(this);
    racine->setContentsMargins(0, 0, 0, 0);
    racine->setSpacing(0);

    QWidget *haut = panneau(this, aTheme.couleurFondPanneauDuBasBoiteDeDialogue());
    haut->setMinimumHeight(52);
    auto *lh = new QHBoxLayout(haut);
    lh->setContentsMargins(4, 3, 4, 3);
    FTous = boutonHaut(haut, QStringLiteral("Tous"), QStringLiteral("Sélectionner tous les jours"), "TOUS_LES_AED");
    FTousTravailles = boutonHaut(haut, QStringLiteral("Travaillés"),
                                 QStringLiteral("Sélectionner uniquement les jours travaillés"), "HORLOGE");
    FAucun = boutonHaut(haut, QStringLiteral("Aucun"), QStringLiteral("Sélectionner aucun jour"), "AUCUN_AED");
    lh->addWidget(FTous);
    lh->addWidget(FTousTravailles);
    lh->addWidget(FAucun);
    lh->addStretch();
    racine->addWidget(haut);

    QWidget *principal = panneau(this, aTheme.couleurFondPanneauPrincipalBoiteDeDialogue());
    auto *lp = new QVBoxLayout(principal);
    lp->setContentsMargins(4, 4, 4, 4);
    FJours = new QListWidget(principal);
    // Rows are added in enum order, which jourCoche and cocheJour rely on when they use the day as
    // a row index. Sorting the list or inserting a row would make them address the wrong day.
    for (int j = 0; j < zk::NOMBRE_JOURS; ++j) {
        const auto jour = static_cast<zk::TJours>(j);
        auto *item = new QListWidgetItem(zk::TJoursAssistant::renvoieJour(jour, true), FJours);
        // ItemIsSelectable is left out on purpose: a row can be ticked but not highlighted, so a
        // selection can't be confused with the ticks.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(FListeJoursAffiches.contains(jour) ? Qt::Checked : Qt::Unchecked);
        item->setSizeHint(QSize(0, 17));
    }
    lp->addWidget(FJours);
    racine->addWidget(principal, 1);

    QWidget *bas = panneau(this, aTheme.couleurFondPanneauDuBasBoiteDeDialogue());
    bas->setMinimumHeight(50);
    auto *lb = new QHBoxLayout(bas);
    lb->setContentsMargins(4, 4, 4, 4);
    FValider = boutonBas(bas, QStringLiteral("Valider"), QStringLiteral("Valider et fermer"),
                         "14_VALIDER_ASSISTANT_DE_DEMARRAGE");
    FAnnuler = boutonBas(bas, QStringLiteral("Annuler"), QStringLiteral("Annuler et fermer"), "17_ANNULER");
    lb->addWidget(FValider);
    lb->addWidget(FAnnuler);
    racine->addWidget(bas);

    connect(FTous, &QToolButton::clicked, this, [this] { btnTousClick(); });
    connect(FTousTravailles, &QToolButton::clicked, this, [this] { btnTousTravaillesClick(); });
    connect(FAucun, &QToolButton::clicked, this, [this] { btnAucunClick(); });
    connect(FValider, &QPushButton::clicked, this, [this] { btnValiderClick(); });
    connect(FAnnuler, &QPushButton::clicked, this, [this] { btnAnnulerClick(); });
    connect(FJours, &QListWidget::itemChanged, this, [this] { miseAJourBoutonValider(); });
    miseAJourBoutonValider();
}

// The day must lie between 0 and NOMBRE_JOURS - 1: item() returns null outside the rows and the
// result is dereferenced unchecked.
bool TFrameChoisirJours::jourCoche(zk::TJours aJour) const
{
    return FJours->item(static_cast<int>(aJour))->checkState() == Qt::Checked;
}

// A real change of state emits itemChanged, which refreshes "Valider"; setting the state a row
// already has emits nothing.
void TFrameChoisirJours::cocheJour(zk::TJours aJour, bool aCoche)
{
    FJours->item(static_cast<int>(aJour))->setCheckState(aCoche ? Qt::Checked : Qt::Unchecked);
}

// The scan stops at the first ticked day, as one is enough to enable the button. With no tick it
// runs through the whole list and disables it.
void TFrameChoisirJours::miseAJourBoutonValider()
{
    bool unJour = false;
    for (int j = 0; j < zk::NOMBRE_JOURS && !unJour; ++j)
        unJour = jourCoche(static_cast<zk::TJours>(j));
    FValider->setEnabled(unJour);
}

void TFrameChoisirJours::btnTousClick()
{
    for (int j = 0; j < zk::NOMBRE_JOURS; ++j)
        cocheJour(static_cast<zk::TJours>(j), true);
    miseAJourBoutonValider();
}

void TFrameChoisirJours::btnAucunClick()
{
    for (int j = 0; j < zk::NOMBRE_JOURS; ++j)
        cocheJour(static_cast<zk::TJours>(j), false);
    miseAJourBoutonValider();
}

// Sets each row both ways rather than only adding ticks, so a day ticked earlier but not worked is
// cleared. With days 0, 1 and 3 worked and 5 ticked by hand, the result is 0, 1 and 3. The
// organisation is read at each click, not kept from construction. If no day is worked, "Valider"
// ends up disabled.
void TFrameChoisirJours::btnTousTravaillesClick()
{
    const TOrganisationSemaine &organisation = FAnneeScolaire.organisationHebdomadaire();
    for (int j = 0; j < zk::NOMBRE_JOURS; ++j) {
        const auto jour = static_cast<zk::TJours>(j);
        cocheJour(jour, organisation.jourTravaille(jour));
    }
    miseAJourBoutonValider();
}

// Reads the rows from top to bottom, so the order of ticking doesn't matter: ticking 3 and then 0
// gives the list 0, 3. The method is public and can be called without the button, hence its own
// test for an empty result, which leaves the caller's list as it was and calls nobody.
void TFrameChoisirJours::btnValiderClick()
{
    QList<zk::TJours> jours;
    for (int j = 0; j < zk::NOMBRE_JOURS; ++j)
        if (jourCoche(static_cast<zk::TJours>(j)))
            jours.append(static_cast<zk::TJours>(j));
    // "Valider" is only enabled with a day ticked; a list never ends up empty.
    if (jours.isEmpty())
        return;
    // Written before the callback, so that the owner already finds the new days in its list when
    // it is called.
    FListeJoursAffiches = jours;
    if (FCallbackValider)
        FCallbackValider(*this);
}

// The ticks are simply dropped: the caller's list has not been touched since the frame was built.
void TFrameChoisirJours::btnAnnulerClick()
{
    if (FCallbackAnnuler)
        FCallbackAnnuler(*this);
}

} // namespace thrx
