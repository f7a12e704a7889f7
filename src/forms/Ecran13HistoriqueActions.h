#pragma once
// Screen 13: the action journal, read only, newest first, filtered by category and by a
// text of the description or the remark; the actions of the current run are tinted.
#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QTableWidget;

namespace zk {
class TFormHelper;
}

namespace thrx {

class TDonneesProgramme;
struct TCommandLine;

class TFormHistoriqueActions : public QDialog
{
    Q_OBJECT
public:
    TFormHistoriqueActions(QWidget *aOwner, const TDonneesProgramme &aDonnees, const TCommandLine *aCommandLine);

    QComboBox *cbbCategorie() const { return FCbbCategorie; }
    QLineEdit *edtFiltre() const { return FEdtFiltre; }
    QLabel *lblStatus() const { return FLblStatus; }
    QTableWidget *grille() const { return FGrille; }
    zk::TFormHelper *helper() const { return FHelper; }

    void remplirGrilleActions(const QString &aFiltre);

private:
    const TDonneesProgramme &FDonnees;
    QComboBox *FCbbCategorie;
    QLineEdit *FEdtFiltre;
    QLabel *FLblStatus;
    QTableWidget *FGrille;
    zk::TFormHelper *FHelper;
};

// True when closed by "Fermer".
bool afficheEcran13HistoriqueActions(QWidget *aOwner, TDonneesProgramme &aDonnees, const TCommandLine *aCommandLine);

} // namespace thrx
