#include "zk/src/gui/SaisieEnregistrable.h"

#include "zk/src/classes/TexteEnregistrable.h"

#include <QInputDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextCursor>
#include <QToolTip>
#include <QValidator>

#include <algorithm>

namespace zk {

namespace {

constexpr const char *PROPRIETE_REFUS = "zkRefusSaisie";
constexpr const char *PROPRIETE_GARDE = "zkSaisieProtegee";
constexpr int DUREE_MESSAGE_MS = 10000;

void signaleRefus(QWidget *aChamp, const QString &aMessage)
{
    aChamp->setProperty(PROPRIETE_REFUS, aMessage);
    // Under the field, where the user is looking. The message quotes only a refused
    // character, never « < » or « & »: Qt shows it as plain text.
    QToolTip::showText(aChamp->mapToGlobal(QPoint(0, aChamp->height())), aMessage, aChamp, QRect(), DUREE_MESSAGE_MS);
}

// Refuses a text the files cannot carry, then asks the field's own validator, if any.
class TValidateurTexteEnregistrable : public QValidator
{
public:
    TValidateurTexteEnregistrable(QLineEdit *aChamp, const QValidator *aPrecedent)
        : QValidator(aChamp), FChamp(aChamp), FPrecedent(aPrecedent)
    {
    }

    State validate(QString &aTexte, int &aPosition) const override
    {
        const QString raison = raisonTexteNonEnregistrable(aTexte);
        if (!raison.isEmpty()) {
            signaleRefus(FChamp, raison);
            return Invalid;
        }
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
};

// A multi-line field has no validator: an edit that brings in a refused text is undone by
// putting back the last accepted text.
class TGardeZoneTexte : public QObject
{
public:
    explicit TGardeZoneTexte(QPlainTextEdit *aChamp) : QObject(aChamp), FChamp(aChamp), FAccepte(aChamp->toPlainText())
    {
        connect(aChamp, &QPlainTextEdit::textChanged, this, [this] { verifie(); });
    }

private:
    void verifie()
    {
        if (FRetablissement)
            return;
        const QString texte = FChamp->toPlainText();
        const QString raison = raisonTexteNonEnregistrable(texte);
        if (raison.isEmpty()) {
            FAccepte = texte;
            FPosition = FChamp->textCursor().position();
            return;
        }
        FRetablissement = true;
        FChamp->setPlainText(FAccepte);
        QTextCursor curseur = FChamp->textCursor();
        curseur.setPosition(std::min<int>(FPosition, static_cast<int>(FAccepte.size())));
        FChamp->setTextCursor(curseur);
        FRetablissement = false;
        signaleRefus(FChamp, raison);
    }

    QPlainTextEdit *FChamp;
    QString FAccepte;
    int FPosition = 0;
    bool FRetablissement = false;
};

} // namespace

void protegeSaisie(QLineEdit *aChamp)
{
    if (aChamp == nullptr || dynamic_cast<const TValidateurTexteEnregistrable *>(aChamp->validator()))
        return;
    aChamp->setValidator(new TValidateurTexteEnregistrable(aChamp, aChamp->validator()));
}

void protegeSaisie(QPlainTextEdit *aChamp)
{
    if (aChamp == nullptr || aChamp->property(PROPRIETE_GARDE).toBool())
        return;
    aChamp->setProperty(PROPRIETE_GARDE, true);
    new TGardeZoneTexte(aChamp);
}

void protegeSaisie(QInputDialog &aDialogue)
{
    aDialogue.setInputMode(QInputDialog::TextInput);
    protegeSaisie(aDialogue.findChild<QLineEdit *>());
}

QString dernierRefusSaisie(const QWidget *aChamp)
{
    return aChamp ? aChamp->property(PROPRIETE_REFUS).toString() : QString();
}

} // namespace zk
