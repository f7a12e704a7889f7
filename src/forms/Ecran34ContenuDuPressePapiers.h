#pragma once
// The titles picker: a check list of candidate lines, at most a given number of which may
// be checked.
#include <QDialog>
#include <QStringList>

class QLabel;
class QListWidget;
class QToolButton;

namespace zk {
class TFormHelper;
class THtPanel;
} // namespace zk

namespace thrx {

class TFormContenuDuPressePapiers : public QDialog
{
    Q_OBJECT
public:
    TFormContenuDuPressePapiers(QWidget *aOwner, const QString &aCaption, const QStringList &aLignes,
                                int aLimiteNombreLignes, int aLimiteTailleChaines, const QString &aPremiereChaine,
                                const QString &aChaineQuoi, const QString &aChaineCar);

    // The checked lines in the list's (sorted) order.
    QStringList lignesCochees() const;

    zk::TFormHelper *helper() const { return FHelper; }
    zk::THtPanel *pnlDescription() const { return FDescription; }
    QListWidget *lstLignes() const { return FLignes; }
    QToolButton *btnToutCocher() const { return FToutCocher; }
    QToolButton *btnToutDecocher() const { return FToutDecocher; }
    QLabel *lblNombreLignes() const { return FNombreLignes; }

private:
    void cocheTout(bool aCocher);
    void miseAJourCompteur();

    int FLimiteNombreLignes;
    zk::TFormHelper *FHelper;
    zk::THtPanel *FDescription;
    QListWidget *FLignes;
    QToolButton *FToutCocher;
    QToolButton *FToutDecocher;
    QLabel *FNombreLignes;
};

} // namespace thrx
