#pragma once
// Screen 11: creates one supervision post or modifies one, its title and its colour
// (automatic or chosen).
#include "zk/src/Configuration.h"

#include <QDialog>
#include <QStringList>

#include <functional>
#include <memory>

class QCheckBox;
class QColor;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zk {
class TFormHelper;
}

namespace thrx {

class TActionsCollector;
class TPosteVieScolaire;
class TTheme;
struct TCommandLine;

// Why a title is refused, empty when it is not: trimmed, not empty, not the reserved title
// and not forbidden (case ignored).
QString raisonRefusIntitulePoste(const QString &aTitre, const QStringList &aInterdits);

// Whether "Valider" may be pressed. Creating: a trimmed title, not forbidden (case
// ignored). Modifying: the same, and the title or the colour choice changed (with the
// automatic box checked only the box counts, else the chosen colour).
struct TEtatFormPoste
{
    bool modification = false;
    QString titreInitial;
    bool automatiqueInitial = false;
    zk::TColor couleurInitiale = 0;
};
bool validerPostePossible(const TEtatFormPoste &aEtat, const QString &aTitre, const QStringList &aInterdits,
                          bool aAutomatique, zk::TColor aCouleur);

class TFormPoste : public QDialog
{
    Q_OBJECT
public:
    // aPoste null: creating. aInterdits is copied: a caller may pass a temporary.
    TFormPoste(QWidget *aOwner, const TTheme *aTheme, const QStringList &aInterdits, const TPosteVieScolaire *aPoste,
               const QString &aCaption);

    QString titre() const;
    bool automatique() const;
    zk::TColor couleur() const { return FCouleur; }
    void fixeCouleur(zk::TColor aCouleur);

    zk::TFormHelper *helper() const { return FHelper; }
    QLineEdit *edtIntitulePoste() const { return FIntitule; }
    QCheckBox *cbCouleurAutomatique() const { return FAutomatique; }
    QPushButton *edtCouleur() const { return FPanneauCouleur; }
    QLabel *lblCouleur() const { return FLblCouleur; }
    QLabel *lblRaisonIntitule() const { return FRaisonIntitule; }

    // The colour dialog; replaceable (tests). Returns an invalid colour when cancelled.
    std::function<QColor(QWidget *, const QColor &)> choisitCouleur;

private:
    void adapterGUI();

    const QStringList FInterdits;
    TEtatFormPoste FEtat;
    zk::TColor FCouleur = 0;
    zk::TFormHelper *FHelper;
    QLineEdit *FIntitule;
    QLabel *FRaisonIntitule;
    QCheckBox *FAutomatique;
    QLabel *FLblCouleur;
    QPushButton *FPanneauCouleur;
};

// A new post (owned by the caller) or null on "Annuler".
std::unique_ptr<TPosteVieScolaire> afficheEcran11CreerPoste(QWidget *aOwner, const TTheme *aTheme,
                                                            TActionsCollector &aCollector,
                                                            const QStringList &aInterdits,
                                                            const TCommandLine *aCommandLine);
// Writes the changes into aPoste on "Valider".
bool afficheEcran11ModifierPoste(QWidget *aOwner, const TTheme *aTheme, TActionsCollector &aCollector,
                                 const QStringList &aInterdits, const TCommandLine *aCommandLine,
                                 TPosteVieScolaire &aPoste);

} // namespace thrx
