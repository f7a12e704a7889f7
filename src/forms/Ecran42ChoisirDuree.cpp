/*
 * Asks for a duration with two drop-down lists and returns it in minutes. The helper's options are
 * set before its display is configured, and the lists go in its panel afterwards. Accepting is
 * possible only while both lists have a selection.
 */
#include "src/forms/Ecran42ChoisirDuree.h"

#include "zk/src/gui/RoutinesGUI.h"
#include "zk/src/gui/TFormHelper.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QToolButton>

namespace thrx {

TFormChoisirDuree::TFormChoisirDuree(const QString &aCaption, QWidget *aOwner) : QDialog(aOwner)
{
    setObjectName(QStringLiteral("FormChoisirDuree"));
    setWindowTitle(aCaption);
    resize(543, 119);
    FHelper = new zk::TFormHelper(this, aCaption, QString());
    FHelper->afficherBoutonDebug = false;
    FHelper->afficherBoutonAide = false;
    FHelper->confirmerAvantValider = false;
    FHelper->confirmerAvantAnnuler = false;
    FHelper->configurerAffichage();
    auto *ligne = new QHBoxLayout(FHelper->panneauPrincipal());
    cbbHeure = new QComboBox(this);
    cbbMinute = new QComboBox(this);
    zk::remplitComboHeures(cbbHeure, -1, 25);
    zk::remplitComboMinutes(cbbMinute, -1, 30);
    cbbHeure->setToolTip(QStringLiteral("Heures"));
    cbbMinute->setToolTip(QStringLiteral("Minutes"));
    ligne->addStretch();
    ligne->addWidget(cbbHeure);
    ligne->addWidget(cbbMinute);
    ligne->addStretch();
    // The helper may have no accept button, hence the null test.
    auto miseAJour = [this] {
        if (FHelper->boutonValider() != nullptr)
            FHelper->boutonValider()->setEnabled(cbbHeure->currentIndex() >= 0 && cbbMinute->currentIndex() >= 0);
    };
    connect(cbbHeure, &QComboBox::currentIndexChanged, this, miseAJour);
    connect(cbbMinute, &QComboBox::currentIndexChanged, this, miseAJour);
    // Run once by hand to give the button its first state, before any change of selection.
    miseAJour();
}

int TFormChoisirDuree::duree() const
{
    if (cbbHeure->currentIndex() < 0 || cbbMinute->currentIndex() < 0)
        return 0;
    // List positions serve as values: positions 7 and 30 give 450.
    return cbbHeure->currentIndex() * 60 + cbbMinute->currentIndex();
}

int afficheEcran42ChoisirDuree(const QString &aCaption, QWidget *aOwner)
{
    TFormChoisirDuree form(aCaption, aOwner);
    // A cancelled dialog and an accepted duration of zero both return 0, so the caller cannot tell
    // them apart.
    return form.exec() == QDialog::Accepted ? form.duree() : 0;
}

} // namespace thrx
