#pragma once
// A date field of the program, made by one call: a line that reads « dd/MM/yyyy », a button
// opening a calendar, and under them its reason line in a room kept for it, so that a reason
// appearing moves nothing.
//
// The field's text is the entry, and what it reads is the field's date (litDate): at each key,
// paste, calendar choice or step, the field reads its text again, says why when it reads no
// date it may hold, and sends lectureChangee(). Nothing is completed while a form confirms:
// only when the field is left by Tab or a click elsewhere than a confirm do the parts left
// empty take back the digits of the last date it read (none once the program emptied it).
// However it is left, a year of two digits is written whole: the text reads the same date.
//
// Typing: digits go where the cursor stands; a part full at the cursor hands the next digit on
// to the following part, whose digits it replaces; « / » moves on to the next part. The first
// digit typed into a field just entered replaces the part under the cursor, or the whole text
// from the cursor past its end. Backspace and Delete take away one digit, or those selected;
// over a « / » the cursor passes it and nothing else goes. Up and Down (PageUp, PageDown),
// and the wheel on a focused field, step the part under the cursor of the date the text
// reads, within the range; on a text that reads no date they change nothing. A paste (keys,
// context menu, middle click) of a whole date replaces the text wherever the cursor is; any
// other text changes nothing and the field says why, until the text is written again.
//
// An optional date reads an empty text as « Non renseignée », shown as the empty line's
// placeholder; any digits must then make a date.
//
// A reason shows once the field was changed or a confirm asked for it, never on an untouched
// new form; but a whole date out of the range shows its reason at once, whoever put it there:
// the form will refuse it, and says why. A button that puts a date into the field (« Aujourd'hui »)
// is offered only while that date lies in the range; its click is an edit by the user.
#include "zk/src/LectureDate.h"

#include <QClipboard>
#include <QWidget>

#include <functional>
#include <vector>

class QLabel;
class QLineEdit;
class QToolButton;

namespace zk {

struct TParametresChampDate
{
    QString nom;       // the field's object name
    QString nomRaison; // its reason line's
    TPlageDate plage;
    QDate date;              // shown first; a null date leaves an optional field empty
    bool facultatif = false; // an empty text is « Non renseignée »
    bool calendrier = true;  // the button opening the calendar
};

// A button on the field's row that puts a date into it.
struct TParametresBoutonDate
{
    QString nom;   // the button's object name
    QString texte; // its caption
    QString bulle; // its tooltip
    // The date it puts, asked again at each change of the field (read from the program's clock).
    std::function<QDate()> date;
};

inline const QString TEXTE_DATE_NON_RENSEIGNEE = QStringLiteral("Non renseignée");

class TChampDate : public QWidget
{
    Q_OBJECT
public:
    TChampDate(const TParametresChampDate &aParametres, QWidget *aParent);
    ~TChampDate() override;

    // What the text reads now.
    const TLectureDate &lecture() const { return FLecture; }
    // Its date when accepted; null otherwise, and for an optional date left empty.
    QDate date() const;
    // Whether the field's own reading accepts its text; a disabled field is taken by nobody.
    bool acceptee() const { return !isEnabled() || FLecture.acceptee(); }

    // The text becomes aDate's (empty for a null date).
    void setDate(const QDate &aDate);
    void setDateRange(const QDate &aMinimum, const QDate &aMaximum);
    QDate minimumDate() const { return FPlage.minimum; }
    QDate maximumDate() const { return FPlage.maximum; }
    bool facultatif() const { return FFacultatif; }
    QString text() const;

    // What the form adds to the field's reason when its own reading accepts it (the order of
    // dates), and the longest such reason, whose room the line keeps.
    void setRaisonDuFormulaire(const QString &aRaison);
    QString raisonDuFormulaire() const { return FRaisonFormulaire; }
    void gardePlacePour(const QString &aRaison);
    // The reason showing now under the field, empty when none shows.
    QString raisonAffichee() const;
    // Reasons show once the field was changed, or when the form asks (a confirm).
    void montreRaison();

    // The field's parts, for the form's layout and its tests.
    QLineEdit *ligne() const { return FLigne; }
    QLabel *ligneRaison() const { return FRaison; }
    // A widget laid on the field's row, right of it.
    void ajouteSurLaRangee(QWidget *aWidget);
    // A button laid on the row that puts its date into the field: shown only while that date
    // lies in the range and the field does not already read it.
    QToolButton *ajouteBoutonDate(const TParametresBoutonDate &aParametres);

    // The calendar popup: opened by its button, Alt+Down or F4.
    void ouvreCalendrier();
    QWidget *calendrier() const;

    // For the line (private helpers of the unit).
    void tape(const QString &aTexte);
    void efface(bool aArriere);
    void pas(int aSens);
    void colle(QClipboard::Mode aSource);
    void entre();
    void quitte(Qt::FocusReason aRaison);

signals:
    // The text changed, its reading with it; or the field was enabled or disabled.
    void lectureChangee();

protected:
    void changeEvent(QEvent *aEvenement) override;
    void resizeEvent(QResizeEvent *aEvenement) override;

private:
    class TCalendrier;
    void ecrit(const QString &aTexte, int aAncre, int aCurseur);
    void relis();
    void affiche();
    void ajustePlace();
    void offreBoutons();

    struct TBoutonDate
    {
        QToolButton *bouton;
        std::function<QDate()> date;
    };

    QLineEdit *FLigne;
    QWidget *FBouton = nullptr;
    QWidget *FRangee;
    QWidget *FPlace;
    QLabel *FRaison;
    TCalendrier *FCalendrier = nullptr;
    std::vector<TBoutonDate> FBoutonsDate;
    TPlageDate FPlage;
    bool FFacultatif;
    TLectureDate FLecture;
    QDate FDerniere; // the last whole date read: what a field left completes its empty parts with
    QString FRaisonCollage, FRaisonFormulaire, FRaisonLaPlusLongue;
    bool FArmee = false;
    bool FEntree = false; // just entered: the first digit replaces the part under the cursor
};

} // namespace zk

namespace zk {
// aBouton confirms a form though it takes the focus: a date field left for it completes
// nothing, the confirm reading the text as it stands.
void marqueConfirmation(QWidget *aBouton);
} // namespace zk
