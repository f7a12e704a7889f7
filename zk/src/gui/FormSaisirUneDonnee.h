#pragma once
// The dialog that asks for one text value, in the standard frame.
#include <QDialog>
#include <QStringList>

class QLabel;
class QLineEdit;

namespace zk {

class TFormHelper;

class TFormSaisirUneDonnee : public QDialog
{
    Q_OBJECT
public:
    // aValeursInterdites is not owned and may be null; it is compared without regard to case.
    TFormSaisirUneDonnee(QWidget *aOwner, const QString &aCaption, const QString &aLibelle, int aLongueurMax,
                         const QString &aHint, const QStringList *aValeursInterdites, const QString &aPlaceholder,
                         const QString &aValeurInitiale, bool aValeurVideAutorisee);

    QLabel *lblDonnees() const { return FLabel; }
    QLineEdit *edtDonnees() const { return FEdit; }
    TFormHelper *helper() const { return FHelper; }
    // The trimmed text of the edit.
    QString valeur() const;

private:
    void surChangement();

    QLabel *FLabel;
    QLineEdit *FEdit;
    TFormHelper *FHelper;
    const QStringList *FListeValeursInterdites;
    bool FValeurVideAutorisee;
};

// True when closed with "Valider"; aValeur is then the trimmed text, else empty.
bool saisirUneDonnee(QString &aValeur, QWidget *aOwner, const QString &aCaption, const QString &aLibelle,
                     int aLongueurMax, const QString &aHint, const QStringList *aValeursInterdites,
                     const QString &aPlaceholder, const QString &aValeurInitiale, bool aValeurVideAutorisee);

} // namespace zk
