#include "zk/src/gui/SaisieEnregistrable.h"

#include "zk/src/classes/TexteEnregistrable.h"
#include "zk/src/gui/LargeurTitre.h"

#include <QInputDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QStyle>
#include <QTextCursor>
#include <QToolTip>
#include <QValidator>

#include <algorithm>

namespace zk {

namespace {

constexpr const char *PROPRIETE_REFUS = "zkRefusSaisie";
constexpr const char *PROPRIETE_GARDE = "zkSaisieProtegee";
constexpr int DUREE_MESSAGE_MS = 10000;
// QLineEdit's own largest length.
constexpr int LONGUEUR_LIGNE_QT = 32767;

void signaleRefus(QWidget *aChamp, const QString &aMessage)
{
    aChamp->setProperty(PROPRIETE_REFUS, aMessage);
    // Under the field, where the user is looking. The message quotes only a refused
    // character, never « < » or « & »: Qt shows it as plain text.
    QToolTip::showText(aChamp->mapToGlobal(QPoint(0, aChamp->height())), aMessage, aChamp, QRect(), DUREE_MESSAGE_MS);
}

// Cuts aTexte to aLongueur units, taking off what comes just before aPosition (the end of
// what was typed or pasted); true when it was longer.
bool coupeSaisie(QString &aTexte, int &aPosition, int aLongueur)
{
    const int surplus = static_cast<int>(aTexte.size()) - aLongueur;
    if (aLongueur <= 0 || surplus <= 0)
        return false;
    if (aPosition >= surplus && aPosition <= aTexte.size()) {
        aTexte.remove(aPosition - surplus, surplus);
        aPosition -= surplus;
    } else {
        aTexte.truncate(aLongueur);
        aPosition = std::min(aPosition, aLongueur);
    }
    return true;
}

// Refuses a text the files cannot carry or that is not one line, cuts one too long with a
// message, then asks the field's own validator, if any.
class TValidateurTexteEnregistrable : public QValidator
{
public:
    TValidateurTexteEnregistrable(QLineEdit *aChamp, const QValidator *aPrecedent, int aLongueurMaximale)
        : QValidator(aChamp), FChamp(aChamp), FPrecedent(aPrecedent), FLongueurMaximale(aLongueurMaximale)
    {
    }

    int longueurMaximale() const { return FLongueurMaximale; }

    State validate(QString &aTexte, int &aPosition) const override
    {
        const QString raison = raisonTexteNonEnregistrable(aTexte, TLigneUnique::oui);
        if (!raison.isEmpty()) {
            signaleRefus(FChamp, raison);
            return Invalid;
        }
        if (coupeSaisie(aTexte, aPosition, FLongueurMaximale))
            signaleRefus(FChamp, messageTexteCoupe(FLongueurMaximale));
        return FPrecedent ? FPrecedent->validate(aTexte, aPosition) : Acceptable;
    }

    void fixup(QString &aTexte) const override
    {
        if (FPrecedent)
            FPrecedent->fixup(aTexte);
    }

private:
    QLineEdit *FChamp;
    QPointer<const QValidator> FPrecedent;
    int FLongueurMaximale;
};

// A multi-line field has no validator: an edit that brings in a refused text is undone by
// putting back the last accepted text.
class TGardeZoneTexte : public QObject
{
public:
    TGardeZoneTexte(QPlainTextEdit *aChamp, int aLongueurMaximale)
        : QObject(aChamp), FChamp(aChamp), FAccepte(aChamp->toPlainText()), FLongueurMaximale(aLongueurMaximale)
    {
        connect(aChamp, &QPlainTextEdit::textChanged, this, [this] { verifie(); });
    }

private:
    void verifie()
    {
        if (FRetablissement)
            return;
        // Cut first: a paste cut to the field's length may be one the file can carry.
        QString texte = FChamp->toPlainText();
        int position = FChamp->textCursor().position();
        const bool coupe = coupeSaisie(texte, position, FLongueurMaximale);
        const QString raison = raisonTexteNonEnregistrable(texte);
        if (!raison.isEmpty()) {
            remet(FAccepte, FPosition);
            signaleRefus(FChamp, raison);
            return;
        }
        FAccepte = texte;
        FPosition = position;
        if (coupe) {
            remet(texte, position);
            signaleRefus(FChamp, messageTexteCoupe(FLongueurMaximale));
        }
    }

    void remet(const QString &aTexte, int aPosition)
    {
        FRetablissement = true;
        FChamp->setPlainText(aTexte);
        QTextCursor curseur = FChamp->textCursor();
        curseur.setPosition(std::min<int>(aPosition, static_cast<int>(aTexte.size())));
        FChamp->setTextCursor(curseur);
        FRetablissement = false;
    }

    QPlainTextEdit *FChamp;
    QString FAccepte;
    int FLongueurMaximale;
    int FPosition = 0;
    bool FRetablissement = false;
};

} // namespace

void protegeSaisie(QLineEdit *aChamp)
{
    if (aChamp == nullptr || dynamic_cast<const TValidateurTexteEnregistrable *>(aChamp->validator()))
        return;
    const int longueur = aChamp->maxLength() < LONGUEUR_LIGNE_QT ? aChamp->maxLength() : 0;
    // The field would cut a long paste silently before any validator sees it.
    aChamp->setMaxLength(LONGUEUR_LIGNE_QT);
    aChamp->setValidator(new TValidateurTexteEnregistrable(aChamp, aChamp->validator(), longueur));
}

void protegeSaisie(QPlainTextEdit *aChamp, int aLongueurMaximale)
{
    if (aChamp == nullptr || aChamp->property(PROPRIETE_GARDE).toBool())
        return;
    aChamp->setProperty(PROPRIETE_GARDE, true);
    new TGardeZoneTexte(aChamp, aLongueurMaximale);
}

void protegeSaisie(QInputDialog &aDialogue)
{
    aDialogue.setInputMode(QInputDialog::TextInput);
    QLineEdit *champ = aDialogue.findChild<QLineEdit *>();
    protegeSaisie(champ);
    // A box this small would have its title cut in its middle. Its layout (made when shown,
    // with the style's margins) sets its minimum size: the field gets the width.
    if (champ != nullptr) {
        const QStyle *style = aDialogue.style();
        const int marges = style->pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, &aDialogue) +
                           style->pixelMetric(QStyle::PM_LayoutRightMargin, nullptr, &aDialogue) +
                           aDialogue.contentsMargins().left() + aDialogue.contentsMargins().right();
        champ->setMinimumWidth(std::max(champ->minimumWidth(), largeurTitreDansEcran(aDialogue) - marges));
    }
}

QString dernierRefusSaisie(const QWidget *aChamp)
{
    return aChamp ? aChamp->property(PROPRIETE_REFUS).toString() : QString();
}

int longueurMaximaleSaisie(const QLineEdit *aChamp)
{
    const auto *garde = dynamic_cast<const TValidateurTexteEnregistrable *>(aChamp->validator());
    return garde && garde->longueurMaximale() > 0 ? garde->longueurMaximale() : aChamp->maxLength();
}

QString messageTexteCoupe(int aLongueur)
{
    return QStringLiteral("Texte coupé à %1 caractères\u00A0: ce champ n'en accepte pas davantage.").arg(aLongueur);
}

} // namespace zk
