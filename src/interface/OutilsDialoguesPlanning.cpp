/*
 * Builds the shared parts of the planning dialogs. grillePanneauPrincipal gives the dialog its
 * panel and a two-column grid, enteteSection then writes a header on a line of that grid, and
 * kitDialoguePlanning creates the helper with the buttons and the theme's panel colours. The
 * widgets get Qt parents, which delete them, so callers do not free what they receive.
 */
#include "src/interface/OutilsDialoguesPlanning.h"

#include "src/classes/TTheme.h"
#include "src/interface/PastilleNumerotee.h"

#include "zk/src/gui/Couleurs.h"
#include "zk/src/gui/RoutinesGUI.h"
#include "zk/src/gui/SaisieEnregistrable.h"
#include "zk/src/gui/TFormHelper.h"

#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace thrx {

QGridLayout *grillePanneauPrincipal(QDialog *aForm)
{
    auto *principal = new QWidget(aForm);
    principal->setObjectName(QStringLiteral("pnlPrincipal"));
    auto *disposition = new QVBoxLayout(aForm);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->addWidget(principal, 1);
    // On a low screen the content scrolls rather than the dialog running off it.
    auto *g = new QGridLayout(zk::creeContenuDefilant(principal));
    g->setContentsMargins(16, 12, 16, 12);
    // Column 0 keeps the width of its badges; the fields in column 1 take the rest.
    g->setColumnStretch(1, 1);
    return g;
}

QLabel *enteteSection(QWidget *aParent, QGridLayout *aGrille, int aLigne, int aNumero, const QString &aTitre,
                      const QColor &aCouleur)
{
    auto *badge = new QLabel(aParent);
    badge->setPixmap(pastilleNumerotee(aNumero, aCouleur));
    // Padded to two digits: number 3 gives "PASTILLE_03".
    badge->setObjectName(QStringLiteral("PASTILLE_%1").arg(aNumero, 2, 10, QLatin1Char('0')));
    auto *l = new QLabel(aTitre, aParent);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    aGrille->addWidget(badge, aLigne, 0);
    aGrille->addWidget(l, aLigne, 1);
    return l;
}

QLineEdit *zoneTexteLimitee(QWidget *aParent, int aLongueur, const QString &aNom)
{
    auto *e = new QLineEdit(aParent);
    e->setObjectName(aNom);
    // Cuts off longer text, typed or set by code.
    e->setMaxLength(aLongueur);
    e->setToolTip(QStringLiteral("%1 caractères maximum").arg(aLongueur));
    zk::protegeSaisie(e);
    return e;
}

zk::TFormHelper *kitDialoguePlanning(QDialog *aForm, const TTheme &aTheme)
{
    // The caption is read here, so the dialog's window title must be set before this call.
    auto *kit = new zk::TFormHelper(aForm, aForm->windowTitle(), QString());
    kit->confirmerAvantAnnuler = false;
    kit->confirmerAvantValider = false;
    kit->afficherBoutonDebug = false;
    kit->widthValider = 125;
    kit->widthAnnuler = 125;
    kit->colorPanneauPrincipal = zk::versQColor(aTheme.couleurFondPanneauPrincipalBoiteDeDialogue());
    kit->colorPanneauDuBas = zk::versQColor(aTheme.couleurFondPanneauDuBasBoiteDeDialogue());
    // Comes after every setting above, so that the display is built from them.
    kit->configurerAffichage();
    return kit;
}

} // namespace thrx
