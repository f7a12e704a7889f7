#pragma once
// A task dialog: a main icon, a title in large type, a text, an optional verification
// check box and a row of buttons. Each button carries a modal result; a button whose
// result is 0 does not close the dialog (its click is only reported to the handler).
#include <QDialog>
#include <QMessageBox>
#include <functional>
#include <vector>

class QCheckBox;
class QHBoxLayout;
class QPushButton;

namespace zk {

// Modal results of the buttons, with the usual values.
enum TResultatModal : int {
    mrNone = 0,
    mrOk = 1,
    mrCancel = 2,
    mrAbort = 3,
    mrRetry = 4,
    mrIgnore = 5,
    mrYes = 6,
    mrNo = 7,
};

class TDialogueTache : public QDialog
{
    Q_OBJECT
public:
    TDialogueTache(const QString &aCaption, const QString &aTitre, const QString &aTexte, QMessageBox::Icon aIcone,
                   QWidget *parent = nullptr);

    QPushButton *ajouteBouton(const QString &aCaption, int aResultatModal, bool aParDefaut = false);
    void ajouteCaseACocher(const QString &aTexte, std::function<void(bool)> aSurClic);
    // Receives the modal result of every button clicked.
    void setSurClicBouton(std::function<void(int)> aSurClic) { FSurClicBouton = std::move(aSurClic); }

    // The result of the button that closed the dialog, mrCancel when closed otherwise.
    int resultatModal() const { return FResultatModal; }
    QCheckBox *caseACocher() const { return FCaseACocher; }
    const std::vector<QPushButton *> &boutons() const { return FBoutons; }

    void reject() override;

private:
    QHBoxLayout *FLigneBoutons = nullptr;
    QCheckBox *FCaseACocher = nullptr;
    std::vector<QPushButton *> FBoutons;
    std::function<void(int)> FSurClicBouton;
    int FResultatModal = mrCancel;
};

} // namespace zk
