#pragma once
// Screen 20: the title and comment of the shown weekly planning. The dialog changes nothing:
// the caller applies what it returns.
#include <QDialog>
#include <QStringList>

class QLabel;
class QLineEdit;

namespace zk {
class TFormHelper;
}

namespace thrx {

class TActionsCollector;
class TTheme;
struct TCommandLine;

class TFormModifierPlanningHebdomadaire : public QDialog
{
    Q_OBJECT
public:
    TFormModifierPlanningHebdomadaire(QWidget *aOwner, const TTheme &aTheme, const QStringList &aIntitulesInterdits);

    void edtNomChange();
    zk::TFormHelper *helper() const { return FHelper; }

    QLineEdit *edtNom;
    QLineEdit *edtCommentaire;
    QLabel *lblRaisonNom = nullptr; // why « Valider » is greyed

private:
    QStringList FLibellesInterdits;
    zk::TFormHelper *FHelper = nullptr;
};

// Opens screen 20 on aIntitule and aCommentaire; when validated they become the trimmed
// entries and the answer is true. The opening is journaled.
bool afficheEcran20ModifierPlanningHebdomadaire(QWidget *aOwner, const TTheme &aTheme, TActionsCollector &aCollector,
                                                const QStringList &aIntitulesInterdits,
                                                const TCommandLine *aCommandLine, QString &aIntitule,
                                                QString &aCommentaire);

} // namespace thrx
