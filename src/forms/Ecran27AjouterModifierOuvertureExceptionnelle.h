#pragma once
// Screen 27: adds or edits one exceptional bar of the board, an exceptional opening of a
// day that is not worked or an exceptional event before the opening or after the closing
// of a worked day: its name, hours, how its time counts, how it shows, its notes and the
// AED present with the way each one's time counts.
#include "src/classes/readWrite/BarretteExceptionnelle.h"

#include <QDate>
#include <QDialog>

#include <functional>
#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QRadioButton;
class QTableWidget;

namespace zk {
class TFormHelper;
}

namespace thrx {

class TActionsCollector;
class TSurveillant;
class TTheme;

class TFormOuvertureExceptionnelle : public QDialog
{
    Q_OBJECT
public:
    static constexpr int LONGUEUR_MAXI_DESCRIPTION = 50;

    // aAED: the AED offered, in row order. aBarrette: the bar edited, nullptr to add one.
    // aHeureLimite: for an event, the opening time (before opening) or the closing time
    // (after closing) it may not cross.
    TFormOuvertureExceptionnelle(QWidget *aOwner, const TTheme &aTheme, std::vector<const TSurveillant *> aAED,
                                 const TBarretteExceptionnelle *aBarrette, bool aEvenement, bool aFinDeJournee,
                                 int aHeureLimite, const QDate &aDate);

    void miseAJourValidation();
    bool validationPossible() const;
    // Why the times are refused (an event past its limit), empty when they are not.
    QString refusHoraires() const;
    // The new bar the choices make (adding), or the edited bar updated (modifying).
    std::unique_ptr<TBarretteExceptionnelle> creeBarrette() const;
    void ecritDans(TBarretteExceptionnelle &aBarrette) const;

    // Row commands (the grid's popup): checked rows only.
    QMenu *construireMenuLigne(int aLigne);
    void cocherLigne(int aLigne, bool aCoche);
    // Asked for a particular time (screen 42 by default): minutes, 0 to keep the row as is.
    std::function<int(const QString &aCaption)> choisirDuree;

    zk::TFormHelper *helper() const { return FHelper; }

    QLineEdit *edtDescription;
    QComboBox *cbbHeureDebut, *cbbMinuteDebut, *cbbHeureFin, *cbbMinuteFin;
    QLabel *lblAmplitude;
    QLabel *lblRaisonHoraires; // why « Valider » is greyed: a time past the event's limit
    QRadioButton *rbAmplitude, *rbForfait;
    QComboBox *cbbHeureForfait, *cbbMinuteForfait;
    QLabel *lblValeurForfait;
    QCheckBox *cbAfficherBarrette;
    QLabel *lblQuelTexte;
    QComboBox *cbbAffichageTexte;
    QTableWidget *grilleAED;
    QLabel *lblNombre;
    QPlainTextEdit *memoNotes;

    static const QString MEME_TEMPS;
    static const QString CONTRAT_ACTUEL;
    static const QString HORS_CONTRAT;

private:
    static int minutes(const QComboBox *aHeure, const QComboBox *aMinute);
    TListeInformationsAEDBarretteExceptionnelle participants() const;
    void fixeTempsParticulier(int aLigne, int aMinutes);

    std::vector<const TSurveillant *> FAED;
    bool FModeEvenementExceptionnel;
    bool FFinDeJournee;
    int FHeureLimite;
    QDate FDate;
    const TTheme &FTheme;
    zk::TFormHelper *FHelper = nullptr;
    QMenu *FMenu = nullptr;
};

// The openers, each recorded in the journal (aCollector may be null): the new bar (the
// caller owns it) or nothing; true when the bar was updated.
std::unique_ptr<TBarretteExceptionnelle>
afficheEcran27AjouterOuvertureEvenement(QWidget *aOwner, TActionsCollector *aCollector, const TTheme &aTheme,
                                        std::vector<const TSurveillant *> aAED, bool aEvenement, bool aFinDeJournee,
                                        int aHeureLimite, const QDate &aDate);
bool afficheEcran27ModifierOuvertureEvenement(QWidget *aOwner, TActionsCollector *aCollector, const TTheme &aTheme,
                                              std::vector<const TSurveillant *> aAED,
                                              TBarretteExceptionnelle &aBarrette, int aHeureLimite);

} // namespace thrx
