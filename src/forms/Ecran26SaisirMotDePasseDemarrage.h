#pragma once
// Screen 26: the start-up password. The validate button only comes alive when the typed
// text is the password, character for character; the text is masked and never shown.
// The check runs against the stored hash, a short moment after the last key.
#include <QDialog>

#include <functional>

class QLineEdit;
class QTimer;

namespace zk {
class TFormHelper;
class THtPanel;
} // namespace zk

namespace thrx {

class TActionsCollector;
class TUtilisateur;
struct TCommandLine;

inline constexpr int LONGUEUR_MAXIMALE_MOT_DE_PASSE = 20;

class TFormSaisieMotDePasseDemarrage : public QDialog
{
    Q_OBJECT
public:
    // aVerifie tells whether a typed text is the password.
    TFormSaisieMotDePasseDemarrage(QWidget *aOwner, std::function<bool(const QString &)> aVerifie,
                                   const TCommandLine *aCommandLine);

    QLineEdit *edtMotDePasse() const { return FEdtMotDePasse; }
    zk::TFormHelper *helper() const { return FHelper; }
    zk::THtPanel *pnlDescription() const { return FPnlDescription; }
    // Enables validate exactly when the text is the password.
    void gererGUI();

    // Opens the forgotten-password page; replaceable (tests).
    std::function<void(const QString &)> ouvreURL;

private:
    std::function<bool(const QString &)> FVerifie;
    QLineEdit *FEdtMotDePasse;
    zk::THtPanel *FPnlDescription;
    zk::TFormHelper *FHelper;
    QTimer *FAttente;
};

// True when the right password was typed and validated.
bool afficheEcran26SaisirMotDePasseDemarrage(QWidget *aOwner, TActionsCollector *aCollector,
                                             const TUtilisateur &aUtilisateur, const TCommandLine *aCommandLine);

} // namespace thrx
