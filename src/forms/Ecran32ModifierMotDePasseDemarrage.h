#pragma once
// Screen 32: change the active user's start-up password. The current password is asked
// (masked) rather than shown: the data file only holds its hash. The new one is stored
// without the blanks around it; blanks only cannot be validated.
#include <QDialog>

class QLineEdit;

namespace zk {
class TFormHelper;
}

namespace thrx {

class TActionsCollector;
class TUtilisateur;
struct TCommandLine;

class TFormCreerModifierMotDePasse : public QDialog
{
    Q_OBJECT
public:
    TFormCreerModifierMotDePasse(QWidget *aOwner, TUtilisateur &aUtilisateur, const TCommandLine *aCommandLine);

    QLineEdit *edtMotDePasseActuel() const { return FEdtMotDePasseActuel; }
    QLineEdit *edtNouveauMotDePasse() const { return FEdtNouveauMotDePasse; }
    zk::TFormHelper *helper() const { return FHelper; }
    // Validate: the new password not blank, and the current one right when one is set.
    void gererGUI();
    // The trimmed new password becomes the user's (hashed).
    void applique();

private:
    TUtilisateur &FUtilisateurCourant;
    QLineEdit *FEdtMotDePasseActuel;
    QLineEdit *FEdtNouveauMotDePasse;
    zk::TFormHelper *FHelper;
};

// True when the password was changed.
bool afficheEcran32ModifierMotDePasseDemarrage(QWidget *aOwner, TActionsCollector *aCollector,
                                               TUtilisateur &aUtilisateur, const TCommandLine *aCommandLine);

} // namespace thrx
