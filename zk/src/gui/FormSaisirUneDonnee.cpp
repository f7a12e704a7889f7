/*
 * Asks for one line of text in a modal dialog and hands it back trimmed. The constructor builds
 * the label and the edit, then sets up the frame helper; from then on each change of the text runs
 * surChangement, which decides whether the validate button can be used. The check and the result
 * both go through valeur(), so the text tested is the text returned.
 */
#include "zk/src/gui/FormSaisirUneDonnee.h"

#include "zk/src/gui/SaisieEnregistrable.h"
#include "zk/src/gui/TFormHelper.h"

#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace zk {

TFormSaisirUneDonnee::TFormSaisirUneDonnee(QWidget *aOwner, const QString &aCaption, const QString &aLibelle,
                                           int aLongueurMax, const QString &aHint,
                                           const QStringList *aValeursInterdites, const QString &aPlaceholder,
                                           const QString &aValeurInitiale, bool aValeurVideAutorisee)
    : QDialog(aOwner), FListeValeursInterdites(aValeursInterdites), FValeurVideAutorisee(aValeurVideAutorisee)
{
    auto *principal = new QWidget(this);
    principal->setObjectName(QStringLiteral("pnlPrincipal"));
    auto *disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->setSpacing(0);
    disposition->addWidget(principal, 1);
    auto *contenu = new QVBoxLayout(principal);
    contenu->setContentsMargins(20, 16, 20, 16);
    FLabel = new QLabel(aLibelle, principal);
    FLabel->setObjectName(QStringLiteral("lblDonnees"));
    FEdit = new QLineEdit(principal);
    FEdit->setObjectName(QStringLiteral("edtDonnees"));
    FEdit->setMinimumWidth(420);
    contenu->addWidget(FLabel);
    contenu->addWidget(FEdit);

    FHelper = new TFormHelper(this, aCaption, QString());
    // A length of zero or less falls back to 32767, QLineEdit's own default. The limit is set
    // before the initial text, which is cut to it: with 5, "abcdefg" becomes "abcde".
    FEdit->setMaxLength(aLongueurMax > 0 ? aLongueurMax : 32767);
    FEdit->setPlaceholderText(aPlaceholder.trimmed());
    if (!aHint.trimmed().isEmpty())
        FEdit->setToolTip(aHint.trimmed());
    FEdit->setText(aValeurInitiale.trimmed());
    protegeSaisie(FEdit);

    FHelper->desactiverBoutonValider = aValeurInitiale.trimmed().isEmpty();
    FHelper->confirmerAvantValider = false;
    FHelper->confirmerAvantAnnuler = false;
    FHelper->afficherBoutonDebug = false;
    FHelper->positionBoutonsValiderEtAnnuler = TPositionBoutonsValiderAnnuler::tpbAuCentre;
    FHelper->configurerAffichage();
    connect(FEdit, &QLineEdit::textChanged, this, &TFormSaisirUneDonnee::surChangement);
}

QString TFormSaisirUneDonnee::valeur() const
{
    return FEdit->text().trimmed();
}

void TFormSaisirUneDonnee::surChangement()
{
    // Tested without its outer spaces: with "Paris" in the forbidden list, typing " paris " gives
    // "paris", which matches without regard to case and disables the button.
    const QString t = valeur();
    bool ok = !t.isEmpty() || FValeurVideAutorisee;
    // An empty text that is allowed still goes through the list, so an empty entry there refuses
    // it. A null list forbids nothing.
    if (ok && FListeValeursInterdites)
        ok = !FListeValeursInterdites->contains(t, Qt::CaseInsensitive);
    FHelper->boutonValider()->setEnabled(ok);
}

bool saisirUneDonnee(QString &aValeur, QWidget *aOwner, const QString &aCaption, const QString &aLibelle,
                     int aLongueurMax, const QString &aHint, const QStringList *aValeursInterdites,
                     const QString &aPlaceholder, const QString &aValeurInitiale, bool aValeurVideAutorisee)
{
    TFormSaisirUneDonnee form(aOwner, aCaption, aLibelle, aLongueurMax, aHint, aValeursInterdites, aPlaceholder,
                              aValeurInitiale, aValeurVideAutorisee);
    const bool ok = form.exec() == QDialog::Accepted;
    // A cancel overwrites aValeur with an empty string, so a caller that wants to keep its old
    // value must pass another variable.
    aValeur = ok ? form.valeur() : QString();
    return ok;
}

} // namespace zk
