#pragma once
// Screen 17: adds at once placeholder AED to a team, grouped by service share, all with
// the same weeks and training flag; their names are generated, their contracts cover the
// school year.
#include "zk/src/Interfaces.h"

#include <QDialog>

#include <array>
#include <map>

class QCheckBox;
class QComboBox;
class QLabel;
class QSpinBox;

namespace zk {
class TFormHelper;
class THtPanel;
} // namespace zk

namespace thrx {

class TActionsCollector;
class TCalendrierScolaire;
class TEquipe;
class TEvenementsDispatcher;
class TParametresMetier;
class TTheme;
struct TCommandLine;

inline constexpr int NOMBRE_MAXIMUM_AED = 40;

// The six groups: 100, 75, 50, 25 % and the two shares of the user's choice.
struct TQuotiteAAjouter
{
    int quotite = 100;
    int nombre = 0;
};
using TQuotitesAAjouter = std::array<TQuotiteAAjouter, 6>;

struct TBilanPlusieursAED
{
    int total = 0;
    QString etp;
    bool valider = false;
    QString texte; // the summary label (HTML)
};
TBilanPlusieursAED bilanPlusieursAED(const TQuotitesAAjouter &aGroupes, int aEffectifActuel);
// The whole weeks from the pupils' start, where the contracts begin, to the last day.
int semainesMaximum(const TCalendrierScolaire &aCalendrier);

// Creates the AED in the groups' order; the new ids, and share -> number created (equal
// shares added up).
struct TAEDCrees
{
    zk::TListeIdentifiants ids;
    std::map<int, int> detail;
};
TAEDCrees creePlusieursAED(TEquipe &aEquipe, const TQuotitesAAjouter &aGroupes, int aNombreSemaines, bool aFormation,
                           const TParametresMetier &aParametres, const TCalendrierScolaire &aCalendrier,
                           int aAnneeScolaire);

class TFormCreerPlusieursAED : public QDialog
{
    Q_OBJECT
public:
    TFormCreerPlusieursAED(QWidget *aOwner, const TTheme *aTheme, const TEquipe &aEquipe,
                           const TCalendrierScolaire &aCalendrier, bool aModeAssistantDemarrage,
                           const QString &aCaption);

    TQuotitesAAjouter groupes() const;
    int nombreSemaines() const;
    bool formation() const;

    zk::TFormHelper *helper() const { return FHelper; }
    QSpinBox *edtNombre(int aGroupe) const { return FNombres[static_cast<std::size_t>(aGroupe)]; }
    QComboBox *cbbQuotites(int aAutre) const { return aAutre == 0 ? FQuotite1 : FQuotite2; }
    QSpinBox *edtNombreSemaines() const { return FSemaines; }
    QCheckBox *cbFormation() const { return FFormation; }
    QLabel *lblBilan() const { return FBilan; }
    zk::THtPanel *pnlDescription() const { return FDescription; }

private:
    void miseAJour();

    int FEffectifActuel;
    zk::TFormHelper *FHelper;
    std::array<QSpinBox *, 6> FNombres{};
    QComboBox *FQuotite1, *FQuotite2;
    QSpinBox *FSemaines;
    QCheckBox *FFormation;
    QLabel *FBilan;
    zk::THtPanel *FDescription;
};

// True when validated: the AED were added to aEquipe and announced.
bool afficheEcran17CreerPlusieursAED(QWidget *aOwner, TEvenementsDispatcher &aDispatcher, TActionsCollector &aCollector,
                                     int aAnneeScolaire, const TTheme *aTheme, TEquipe &aEquipe,
                                     const TParametresMetier &aParametres, const TCalendrierScolaire &aCalendrier,
                                     bool aModeAssistantDemarrage, const TCommandLine *aCommandLine);

} // namespace thrx
