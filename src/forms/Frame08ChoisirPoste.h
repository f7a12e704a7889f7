#pragma once
// The post chooser of the posts view of a planner: a two-column check list of every post
// of the school year with the minutes it is used in the view's weekly planning (or in the
// board's shown week), the selection buttons, the information line, "Valider" and
// "Annuler". "Valider" rewrites the caller's list of shown posts; nothing else changes.
#include "zk/src/Interfaces.h"

#include <QWidget>

#include <functional>

class QLabel;
class QListWidget;
class QPushButton;
class QToolButton;

namespace zk {
class TListeIdentifiantsAssistant;
}

namespace thrx {

class TAnneeScolaire;
class TPlanningHebdomadaire;
class TSemainier;
class TTheme;

// "Aucun poste sélectionné sur un total de 5", "1 seul poste ...", "3 postes ...".
QString texteInformationsPostes(int aCoches, int aTotal);
// The title alone when the post is not used, else "Titre (1h30)".
QString libellePosteUtilise(const QString &aIntitule, int aMinutes);

class TFrameChoisirPoste : public QWidget
{
    Q_OBJECT
public:
    using TCallback = std::function<void(TFrameChoisirPoste &)>;

    // The board's shown week: counted minutes of every AED.
    TFrameChoisirPoste(QWidget *aForm, const TSemainier &aSemainier, const TAnneeScolaire &aAnneeScolaire,
                       const TTheme &aTheme, zk::TListeIdentifiantsAssistant &aListeIdPostesAffiches,
                       TCallback aCallbackValider, TCallback aCallbackAnnuler);
    // A weekly planning: amplitudes of every AED.
    TFrameChoisirPoste(QWidget *aForm, const TPlanningHebdomadaire &aPlanningHebdomadaire,
                       const TAnneeScolaire &aAnneeScolaire, const TTheme &aTheme,
                       zk::TListeIdentifiantsAssistant &aListeIdPostesAffiches, TCallback aCallbackValider,
                       TCallback aCallbackAnnuler);

    QListWidget *clstboxAED() const { return FListe; }
    QToolButton *btnTous() const { return FTous; }
    QToolButton *btnAucun() const { return FAucun; }
    QToolButton *btnUtilises() const { return FUtilises; }
    QToolButton *btnInutilises() const { return FInutilises; }
    QPushButton *btnValider() const { return FValider; }
    QPushButton *btnAnnuler() const { return FAnnuler; }
    QLabel *lblInformations() const { return FInformations; }
    const zk::TListeIdentifiants &listeIdentifiants() const { return FListeIdentifiants; }
    const QList<int> &tempsUtilisations() const { return FTempsUtilisations; }

private:
    TFrameChoisirPoste(QWidget *aForm, const TAnneeScolaire &aAnneeScolaire, const TTheme &aTheme,
                       zk::TListeIdentifiantsAssistant &aListeIdPostesAffiches, TCallback aCallbackValider,
                       TCallback aCallbackAnnuler, const std::function<int(qint64)> &aTempsUtilisation);
    void coche(const std::function<bool(int)> &aCocher);
    void miseAJourInformations();
    void btnValider_Click();

    zk::TListeIdentifiantsAssistant &FListeIdPostesAffiches;
    zk::TListeIdentifiants FListeIdentifiants;
    QList<int> FTempsUtilisations;
    TCallback FCallbackValider;
    TCallback FCallbackAnnuler;
    QListWidget *FListe;
    QToolButton *FTous, *FAucun, *FUtilises, *FInutilises;
    QPushButton *FValider, *FAnnuler;
    QLabel *FInformations;
};

} // namespace thrx
