/*
 * A date entry field of three digit parts, with an optional calendar popup and the reason for a
 * refusal shown beneath. The line hands its edits to the field: typing, deleting and stepping copy
 * the line into a TTexte, change its digits there and write text and selection back through ecrit.
 * A changed text goes on to relis, which reads it into FLecture, keeps the last accepted date in
 * FDerniere, refreshes the reason and the buttons, then emits lectureChangee. FArmee holds most
 * reasons back until a first edit or montreRaison; FEntree marks a field just entered, whose next
 * digit replaces instead of inserting.
 */
#include "zk/src/gui/ChampDate.h"

#include "zk/src/FormatFrancais.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QContextMenuEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextCharFormat>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace zk {

namespace {

const QString RAISON_COLLAGE = QStringLiteral("Le texte collé n'est pas une date\u00A0: la date reste inchangée.");

constexpr std::array<int, 3> LARGEURS{2, 2, 4}; // day, month, year

// ASCII digits only: QChar::isDigit would also let in the digits of other scripts.
bool estChiffre(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// A key that moves on to the next part, as « / » does.
bool estSeparateurDeSection(QChar c)
{
    return c.isPrint() && (c.isPunct() || c.isSpace() || c.isSymbol());
}

// The line's text while it is typed: the digits of each part (none to all of its width)
// between the « / », and the line's cursor and selection as positions in that text. A text
// without any digit shows empty.
struct TTexte
{
    // Indexed 0 to 2 in the order of LARGEURS.
    std::array<QString, 3> chiffres;
    // curseur is the end that moves and may lie before ancre; the two are equal when nothing is
    // selected.
    int ancre = 0, curseur = 0;

    static TTexte de(const QLineEdit &aLigne)
    {
        TTexte t;
        const QStringList parties = aLigne.text().split(QLatin1Char('/'));
        for (int i = 0; i < 3 && i < parties.size(); ++i)
            t.chiffres[size_t(i)] = parties[i];
        // Positions are bounded by the rebuilt text, which can be shorter than the line's: a line
        // left with only its two « / » rebuilds as empty.
        const int fin = static_cast<int>(t.texte().size());
        if (aLigne.hasSelectedText()) {
            // The line gives the selection's start and length, not its direction: a cursor
            // standing at the start means that the anchor is at the other end.
            const int debut = aLigne.selectionStart(),
                      finSelection = debut + static_cast<int>(aLigne.selectedText().size());
            t.curseur = std::min(aLigne.cursorPosition(), fin);
            t.ancre = std::min(t.curseur == debut ? finSelection : debut, fin);
        } else
            t.ancre = t.curseur = std::min(aLigne.cursorPosition(), fin);
        return t;
    }

    bool vide() const
    {
        return std::all_of(chiffres.begin(), chiffres.end(), [](const QString &c) { return c.isEmpty(); });
    }
    // The text shown: empty when no part holds a digit.
    QString texte() const
    {
        if (vide())
            return {};
        return chiffres[0] + QLatin1Char('/') + chiffres[1] + QLatin1Char('/') + chiffres[2];
    }
    // Counts the digits of the parts before i and one « / » after each: in 5/12/2024 the month
    // starts at 2 and the year at 5. It depends on the digits as they are now, so positions taken
    // before an edit no longer hold after it.
    int debut(int i) const
    {
        int p = 0;
        for (int j = 0; j < i; ++j)
            p += static_cast<int>(chiffres[size_t(j)].size()) + 1;
        return p;
    }
    int fin(int i) const { return debut(i) + static_cast<int>(chiffres[size_t(i)].size()); }
    bool selection() const { return ancre != curseur; }
    // The part at aPosition and the number of its digits before it.
    std::pair<int, int> partieA(int aPosition) const
    {
        // A position just before a « / » belongs to the part it ends, one just after it to the
        // next part: in 05/12/2024, 2 gives the day with two digits before it and 3 gives the
        // month with none.
        int i = 0;
        while (i < 2 && aPosition > fin(i))
            ++i;
        return {i, std::clamp(aPosition - debut(i), 0, static_cast<int>(chiffres[size_t(i)].size()))};
    }
    void place(int i, int k) { ancre = curseur = debut(i) + k; }
    // Into part i: selected, so that the next digit replaces its digits.
    void entreDans(int i)
    {
        ancre = debut(i);
        curseur = fin(i);
    }
    // Removes the selected digits of each part and keeps the « / »: in 05/12/2024 with 1 to 4
    // selected, the day loses its 5 and the month its 1, which leaves 0/2/2024 with the cursor at
    // 1.
    void retireSelection()
    {
        const int a = std::min(ancre, curseur), b = std::max(ancre, curseur);
        // Taken before any digit goes, since a is a position in the text as it was.
        const auto [partie, decalage] = partieA(a);
        // From the year back to the day: a part's start depends only on the parts before it, so
        // those still to be cut keep the starts that a and b were measured against.
        for (int i = 2; i >= 0; --i) {
            const int d = debut(i);
            const int n = static_cast<int>(chiffres[size_t(i)].size());
            const int de = std::clamp(a - d, 0, n), jusqua = std::clamp(b - d, 0, n);
            chiffres[size_t(i)].remove(de, jusqua - de);
        }
        place(partie, std::min(decalage, static_cast<int>(chiffres[size_t(partie)].size())));
    }
    // A digit goes where the cursor stands; a part full at the cursor hands it on to the next
    // one, whose digits it replaces; past the year it is refused.
    void tapeChiffre(QChar c)
    {
        if (selection())
            retireSelection();
        // Runs at most twice: the second pass finds the next part emptied by retireSelection, so
        // the digit goes in.
        for (;;) {
            const auto [i, k] = partieA(curseur);
            QString &s = chiffres[size_t(i)];
            const int largeur = LARGEURS[size_t(i)];
            // A part with room takes the digit at the cursor; a full one has the digit after the
            // cursor overwritten, so no part outgrows its width.
            if (s.size() < largeur)
                s.insert(k, c);
            else if (k < largeur)
                s[k] = c;
            else if (i < 2) {
                entreDans(i + 1);
                retireSelection();
                continue;
            } else
                return;
            // Moves on only when the digit typed is the last of a full part. Typing 0 then 5 in an
            // empty field makes the day 05 and enters the month; typing 0 before a lone 5 also
            // makes 05, but the cursor stays after the 0.
            if (k + 1 == largeur && s.size() == largeur && i < 2)
                entreDans(i + 1);
            else
                place(i, k + 1);
            return;
        }
    }
    // « / »: on to the next part, unless the cursor stands at the start of one.
    void tapeSeparateur()
    {
        // The start of the selection counts, not the cursor: once 05 has led into the month by
        // itself, a « / » typed out of habit finds no digit before it and does not skip the month.
        // After a single 5 it does move on.
        const auto [i, k] = partieA(std::min(ancre, curseur));
        if (k > 0 && i < 2)
            entreDans(i + 1);
    }
    // Backspace (Delete): the selection, or the digit before (after) the cursor; over a « / »
    // the cursor passes it and nothing else goes.
    void efface(bool aArriere)
    {
        if (selection()) {
            retireSelection();
            return;
        }
        // Without a selection, one digit at most goes. At the edge of a part the cursor only
        // crosses to the end of the previous part or to the start of the next, so the « / » can't
        // be deleted.
        const auto [i, k] = partieA(curseur);
        QString &s = chiffres[size_t(i)];
        if (aArriere && k > 0) {
            s.remove(k - 1, 1);
            place(i, k - 1);
        } else if (aArriere && i > 0)
            place(i - 1, static_cast<int>(chiffres[size_t(i - 1)].size()));
        else if (!aArriere && k < s.size())
            s.remove(k, 1);
        else if (!aArriere && i < 2)
            place(i + 1, 0);
    }
};

// A button that takes the focus but confirms a form: a field left for it completes nothing.
constexpr const char *PROPRIETE_CONFIRMATION = "zkConfirmation";

// The line of a date field: every edit goes through the field, which owns the text.
class TLigne : public QLineEdit
{
public:
    TLigne(TChampDate &aChamp, QWidget *aParent) : QLineEdit(aParent), FChamp(aChamp)
    {
        // Dropped or dragged text would change the line without passing through the field.
        setDragEnabled(false);
        setAcceptDrops(false);
    }

protected:
    void keyPressEvent(QKeyEvent *aTouche) override
    {
        const int cle = aTouche->key();
        // Shift and the keypad are set aside, so that digits typed with either count as plain
        // ones.
        const Qt::KeyboardModifiers mod = aTouche->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
        if (cle == Qt::Key_Return || cle == Qt::Key_Enter || cle == Qt::Key_Escape) {
            aTouche->ignore(); // the form's
            return;
        }
        // Tested before the arrows below, which would otherwise take Alt+Down as a step back.
        if ((cle == Qt::Key_Down && mod == Qt::AltModifier) || cle == Qt::Key_F4) {
            FChamp.ouvreCalendrier();
            return;
        }
        if (cle == Qt::Key_Up || cle == Qt::Key_Down || cle == Qt::Key_PageUp || cle == Qt::Key_PageDown) {
            FChamp.pas(cle == Qt::Key_Up || cle == Qt::Key_PageUp ? 1 : -1);
            return;
        }
        if (aTouche->matches(QKeySequence::SelectAll)) {
            selectAll();
            return;
        }
        if (aTouche->matches(QKeySequence::Copy)) {
            copy();
            return;
        }
        if (aTouche->matches(QKeySequence::Cut)) {
            copy();
            // Without a selection, efface would remove the digit before the cursor; Cut then does
            // nothing. The menu's entries are disabled for the same reason.
            if (hasSelectedText())
                FChamp.efface(true);
            return;
        }
        if (aTouche->matches(QKeySequence::Paste)) {
            FChamp.colle(QClipboard::Clipboard);
            return;
        }
        if (aTouche->matches(QKeySequence::Undo) || aTouche->matches(QKeySequence::Redo))
            return; // the text is the field's: nothing to undo behind it
        if (cle == Qt::Key_Backspace || cle == Qt::Key_Delete) {
            FChamp.efface(cle == Qt::Key_Backspace);
            return;
        }
        // These move the cursor or the selection and leave the text alone, so QLineEdit may handle
        // them itself. FEntree stays set meanwhile: the arrows can choose the part that the first
        // digit will replace.
        if (cle == Qt::Key_Left || cle == Qt::Key_Right || cle == Qt::Key_Home || cle == Qt::Key_End) {
            QLineEdit::keyPressEvent(aTouche);
            return;
        }
        const QString texte = aTouche->text();
        // Control or Meta combinations don't type and are left to the parent. Any printable
        // character goes to the field, which drops those that are neither digits nor separators.
        if ((mod & ~Qt::AltModifier) == Qt::NoModifier && !texte.isEmpty() && texte.at(0).isPrint()) {
            FChamp.tape(texte);
            return;
        }
        aTouche->ignore();
    }

    // Only committed text counts: a composition in progress isn't shown in the line.
    void inputMethodEvent(QInputMethodEvent *aEvenement) override
    {
        if (!aEvenement->commitString().isEmpty())
            FChamp.tape(aEvenement->commitString());
        aEvenement->accept();
    }

    void mousePressEvent(QMouseEvent *aEvenement) override
    {
        // The press only takes the focus; the paste comes on release, through colle, so that the
        // selection is read as a date and not inserted as raw text.
        if (aEvenement->button() == Qt::MiddleButton) {
            setFocus(Qt::MouseFocusReason);
            return;
        }
        QLineEdit::mousePressEvent(aEvenement);
    }

    void mouseReleaseEvent(QMouseEvent *aEvenement) override
    {
        if (aEvenement->button() == Qt::MiddleButton) {
            FChamp.colle(QClipboard::Selection);
            return;
        }
        QLineEdit::mouseReleaseEvent(aEvenement);
    }

    void wheelEvent(QWheelEvent *aEvenement) override
    {
        // Without the focus the wheel belongs to what scrolls around the field.
        const int y = aEvenement->angleDelta().y();
        if (!hasFocus() || y == 0) {
            aEvenement->ignore();
            return;
        }
        FChamp.pas(y > 0 ? 1 : -1);
        aEvenement->accept();
    }

    void contextMenuEvent(QContextMenuEvent *aEvenement) override
    {
        // Replaces QLineEdit's own menu, whose entries would edit the line behind the field.
        QMenu menu(this);
        menu.setObjectName(QStringLiteral("menuChampDate"));
        const bool selection = hasSelectedText();
        QAction *couper = menu.addAction(QStringLiteral("Couper"), this, [this] {
            copy();
            FChamp.efface(true);
        });
        couper->setEnabled(selection);
        menu.addAction(QStringLiteral("Copier"), this, [this] { copy(); })->setEnabled(selection);
        menu.addAction(QStringLiteral("Coller"), this, [this] { FChamp.colle(QClipboard::Clipboard); });
        menu.addAction(QStringLiteral("Supprimer"), this, [this] { FChamp.efface(true); })->setEnabled(selection);
        menu.addSeparator();
        menu.addAction(QStringLiteral("Tout sélectionner"), this, [this] { selectAll(); });
        menu.exec(aEvenement->globalPos());
    }

    void focusInEvent(QFocusEvent *aEvenement) override
    {
        QLineEdit::focusInEvent(aEvenement);
        FChamp.entre();
    }

    void focusOutEvent(QFocusEvent *aEvenement) override
    {
        // Before the base class, so that what it does on leaving, such as emitting
        // editingFinished, meets the completed text.
        FChamp.quitte(aEvenement->reason());
        QLineEdit::focusOutEvent(aEvenement);
    }

private:
    TChampDate &FChamp;
};

} // namespace

// The calendar popup: the field's range only, the days outside it drawn disabled.
class TChampDate::TCalendrier : public QFrame
{
public:
    explicit TCalendrier(TChampDate &aChamp) : QFrame(&aChamp, Qt::Popup), FCalendrier(new QCalendarWidget(this))
    {
        setObjectName(QStringLiteral("calendrierChampDate"));
        setFrameShape(QFrame::StyledPanel);
        auto *disposition = new QVBoxLayout(this);
        disposition->setContentsMargins(1, 1, 1, 1);
        disposition->addWidget(FCalendrier);
        FCalendrier->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
        FCalendrier->setLocale(localeFrancaise());
        // The whole date is left selected, so the next digit typed replaces all of it.
        const auto choisit = [this, &aChamp](QDate aDate) {
            hide();
            aChamp.FLigne->setFocus(Qt::PopupFocusReason);
            aChamp.FArmee = true;
            aChamp.ecrit(formateDate(aDate), 0, static_cast<int>(formateDate(aDate).size()));
        };
        // A double click or Enter may raise activated beside clicked; choosing the same date twice
        // is harmless, since ecrit does not read an unchanged text again.
        connect(FCalendrier, &QCalendarWidget::clicked, this, choisit);
        connect(FCalendrier, &QCalendarWidget::activated, this, choisit);
    }

    QCalendarWidget *calendrier() const { return FCalendrier; }

    void ouvre(const TPlageDate &aPlage, QDate aDate)
    {
        FCalendrier->setDateRange(aPlage.minimum, aPlage.maximum);
        // A null date clears all the formats set before: the range may have changed since the last
        // opening.
        FCalendrier->setDateTextFormat(QDate(), QTextCharFormat());
        QTextCharFormat horsPlage;
        horsPlage.setForeground(FCalendrier->palette().brush(QPalette::Disabled, QPalette::Text));
        // The months shown run from the minimum's to the maximum's, each with up to two weeks
        // of the months beside it.
        constexpr int JOURS_VOISINS = 14;
        // From two weeks before the first of the minimum's month up to the day before the minimum:
        // for 15/03/2024, from 16/02/2024 to 14/03/2024.
        for (QDate d = aPlage.minimum.addDays(1 - aPlage.minimum.day() - JOURS_VOISINS); d < aPlage.minimum;
             d = d.addDays(1))
            FCalendrier->setDateTextFormat(d, horsPlage);
        // The same after the maximum: for 10/06/2025 the month ends on 30/06/2025, and the days
        // from 11/06/2025 to 14/07/2025 are greyed.
        const QDate finDuMois = aPlage.maximum.addDays(aPlage.maximum.daysInMonth() - aPlage.maximum.day());
        for (QDate d = aPlage.maximum.addDays(1); d <= finDuMois.addDays(JOURS_VOISINS); d = d.addDays(1))
            FCalendrier->setDateTextFormat(d, horsPlage);
        // The date handed in can be one that was read whole but refused, so it goes through the
        // range first.
        FCalendrier->setSelectedDate(aPlage.plusProche(aDate));
        adjustSize();
        // The cast holds because the constructor takes a TChampDate as parent. The popup is a
        // window of its own, hence the global position.
        auto &champ = *static_cast<TChampDate *>(parentWidget());
        move(champ.FLigne->mapToGlobal(QPoint(0, champ.FLigne->height())));
        show();
        FCalendrier->setFocus(Qt::PopupFocusReason);
    }

private:
    QCalendarWidget *FCalendrier;
};

// Builds the row and, under it, the place kept for the reason. FRaison sits in FPlace without a
// layout: ajustePlace sets its geometry, and FPlace keeps its height while the label is hidden, so
// a reason that appears does not push the form down.
TChampDate::TChampDate(const TParametresChampDate &aParametres, QWidget *aParent)
    : QWidget(aParent), FRangee(new QWidget(this)), FPlace(new QWidget(this)), FRaison(new QLabel(FPlace)),
      FPlage(aParametres.plage), FFacultatif(aParametres.facultatif)
{
    setObjectName(aParametres.nom);
    auto *colonne = new QVBoxLayout(this);
    colonne->setContentsMargins(0, 0, 0, 0);
    colonne->setSpacing(2);
    colonne->addWidget(FRangee);
    colonne->addWidget(FPlace);
    auto *rangee = new QHBoxLayout(FRangee);
    rangee->setContentsMargins(0, 0, 0, 0);
    FLigne = new TLigne(*this, FRangee);
    FLigne->setObjectName(QStringLiteral("ligne"));
    if (FFacultatif)
        FLigne->setPlaceholderText(TEXTE_DATE_NON_RENSEIGNEE);
    // As wide as a date, or the empty text's placeholder.
    QStyleOptionFrame option;
    option.initFrom(FLigne);
    const QFontMetrics &fm = FLigne->fontMetrics();
    // The sample has one digit more than a date, which leaves room for the cursor; the style then
    // adds its frame.
    const int texte = std::max(fm.horizontalAdvance(QStringLiteral("00/00/00000")),
                               FFacultatif ? fm.horizontalAdvance(TEXTE_DATE_NON_RENSEIGNEE + QLatin1Char('0')) : 0);
    FLigne->setFixedWidth(
        FLigne->style()->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(texte + 4, fm.height()), FLigne).width());
    setFocusProxy(FLigne);
    rangee->addWidget(FLigne);
    if (aParametres.calendrier) {
        auto *bouton = new QToolButton(FRangee);
        bouton->setObjectName(QStringLiteral("btnCalendrier"));
        bouton->setText(QStringLiteral("▾"));
        bouton->setToolTip(QStringLiteral("Choisir la date dans un calendrier"));
        // A click on it leaves the focus in the line, so quitte does not complete a half-typed
        // date before the calendar opens.
        bouton->setFocusPolicy(Qt::NoFocus);
        connect(bouton, &QToolButton::clicked, this, &TChampDate::ouvreCalendrier);
        rangee->addWidget(bouton);
        FBouton = bouton;
    }
    // Must stay the last item of the row: ajouteSurLaRangee inserts just before it.
    rangee->addStretch(1);

    FRaison->setObjectName(aParametres.nomRaison);
    FRaison->setTextFormat(Qt::PlainText);
    FRaison->setWordWrap(true);
    FRaison->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette p = FRaison->palette();
    p.setColor(QPalette::WindowText, QColor(0xC0, 0x00, 0x00));
    FRaison->setPalette(p);
    FRaison->hide();
    // The reason's width must not widen the form: the place takes whatever width the field has.
    FPlace->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);

    // Set without ecrit, so construction emits no lectureChangee. A starting date that the range
    // refuses stays in the text, and its reason shows at once.
    const QString texteDeDepart = aParametres.date.isValid() ? formateDate(aParametres.date) : QString();
    FLigne->setText(texteDeDepart);
    FLecture = litDate(texteDeDepart, FPlage, FFacultatif);
    if (FLecture.acceptee() && FLecture.date.isValid())
        FDerniere = FLecture.date;
    ajustePlace();
    affiche();
}

TChampDate::~TChampDate() = default;

// A null date does not tell a refused text from an accepted one that holds no date.
QDate TChampDate::date() const
{
    return FLecture.acceptee() ? FLecture.date : QDate();
}

QString TChampDate::text() const
{
    return FLigne->text();
}

void TChampDate::setDate(const QDate &aDate)
{
    // Emptied by the program, the field has no date of before to complete a part with.
    if (!aDate.isValid())
        FDerniere = QDate();
    // The range isn't checked here: relis judges the text, and a date refused by it stays written
    // with its reason.
    const QString texte = aDate.isValid() ? formateDate(aDate) : QString();
    ecrit(texte, 0, 0);
}

// The text stays as it is but is read again, since the same digits may now be accepted or refused.
// lectureChangee follows even when the result is the same.
void TChampDate::setDateRange(const QDate &aMinimum, const QDate &aMaximum)
{
    if (FPlage.minimum == aMinimum && FPlage.maximum == aMaximum)
        return;
    FPlage = {aMinimum, aMaximum};
    ajustePlace();
    relis();
}

// Shown only once the field's own reading is accepted and FArmee is set.
void TChampDate::setRaisonDuFormulaire(const QString &aRaison)
{
    if (aRaison == FRaisonFormulaire)
        return;
    FRaisonFormulaire = aRaison;
    affiche();
}

// Reserves height ahead for a reason the form may give later. The longest by number of characters
// is kept, and the reservation is never given back.
void TChampDate::gardePlacePour(const QString &aRaison)
{
    if (aRaison.size() > FRaisonLaPlusLongue.size()) {
        FRaisonLaPlusLongue = aRaison;
        ajustePlace();
    }
}

QString TChampDate::raisonAffichee() const
{
    // A whole date out of the range is refused whoever put it there: it says so at once.
    const bool horsPlage = FLecture.date.isValid() && !FLecture.acceptee();
    // FArmee keeps an untouched field quiet: an empty one in a form just opened does not complain.
    if (!isEnabled() || !(FArmee || horsPlage))
        return {};
    // In order of nearness to her last act: the refused paste, then the text itself, then the
    // form's reason, which only makes sense for an accepted text.
    if (!FRaisonCollage.isEmpty())
        return FRaisonCollage;
    if (!FLecture.acceptee())
        return FLecture.raison;
    return FRaisonFormulaire;
}

// For a form that finds the field wanting though nobody has typed in it.
void TChampDate::montreRaison()
{
    FArmee = true;
    affiche();
}

void TChampDate::ajouteSurLaRangee(QWidget *aWidget)
{
    auto *rangee = static_cast<QHBoxLayout *>(FRangee->layout());
    aWidget->setParent(FRangee);
    // Before the closing stretch, so that added widgets stay packed to the left, in the order of
    // the calls.
    rangee->insertWidget(rangee->count() - 1, aWidget);
}

QToolButton *TChampDate::ajouteBoutonDate(const TParametresBoutonDate &aParametres)
{
    auto *bouton = new QToolButton(FRangee);
    bouton->setObjectName(aParametres.nom);
    bouton->setText(aParametres.texte);
    bouton->setToolTip(aParametres.bulle);
    ajouteSurLaRangee(bouton);
    // Without a date to put, never offered.
    const std::function<QDate()> date = aParametres.date ? aParametres.date : [] { return QDate(); };
    // offreBoutons calls this function at each reading, so it has to stay callable as long as the
    // field lives.
    FBoutonsDate.push_back({bouton, date});
    connect(bouton, &QToolButton::clicked, this, [this, date] {
        // Asked again: the clock may have moved since the button was offered.
        const QDate d = date();
        if (!FPlage.contient(d)) {
            offreBoutons();
            return;
        }
        FEntree = false;
        FArmee = true;
        ecrit(formateDate(d), 0, 0);
    });
    offreBoutons();
    return bouton;
}

void TChampDate::offreBoutons()
{
    for (const TBoutonDate &b : FBoutonsDate) {
        const QDate d = b.date();
        // A button shows only while it would change something: its date is in the range and is not
        // the one already accepted.
        b.bouton->setVisible(FPlage.contient(d) && !(FLecture.acceptee() && FLecture.date == d));
    }
}

void TChampDate::ouvreCalendrier()
{
    if (!isEnabled())
        return;
    // Created at the first opening and kept; ouvre sets range and formats afresh each time.
    if (FCalendrier == nullptr)
        FCalendrier = new TCalendrier(*this);
    // A whole date opens the calendar near it even when refused; otherwise the last accepted one
    // serves.
    FCalendrier->ouvre(FPlage, FLecture.date.isValid() ? FLecture.date : FDerniere);
}

QWidget *TChampDate::calendrier() const
{
    return FCalendrier;
}

void TChampDate::tape(const QString &aTexte)
{
    TTexte t = TTexte::de(*FLigne);
    if (FEntree && !t.selection()) {
        // The first digit typed into a field just entered replaces the part under the cursor,
        // or all of it from the cursor past its end.
        if (t.curseur >= t.texte().size() && !t.vide()) {
            // Selecting is enough: tapeChiffre removes the selection before it inserts. In
            // 05/12/2024 with the cursor at 4, typing 0 then 3 gives 05/03/2024 and enters the
            // year, the second digit no longer being a first one.
            t.ancre = 0;
            t.curseur = static_cast<int>(t.texte().size());
        } else
            t.entreDans(t.partieA(t.curseur).first);
    }
    // The text may hold several characters at once, as an input method commits them; each is
    // applied to the result of the one before.
    for (const QChar c : aTexte) {
        if (estChiffre(c))
            t.tapeChiffre(c);
        else if (estSeparateurDeSection(c))
            t.tapeSeparateur();
    }
    FEntree = false;
    FArmee = true;
    ecrit(t.texte(), t.ancre, t.curseur);
}

void TChampDate::efface(bool aArriere)
{
    TTexte t = TTexte::de(*FLigne);
    t.efface(aArriere);
    FEntree = false;
    FArmee = true;
    ecrit(t.texte(), t.ancre, t.curseur);
}

// Steps the part under the cursor by one and leaves it selected, so that repeated steps stay on
// the same part.
void TChampDate::pas(int aSens)
{
    // A step starts from the date the text reads: a text that reads none keeps its digits.
    const QDate depart = FLecture.date;
    if (!depart.isValid())
        return;
    TTexte t = TTexte::de(*FLigne);
    const int partie = t.partieA(t.curseur).first;
    // Whole dates are stepped, not digits: a day past the month's end carries over, and a month
    // step shortens the day when needed, 31/01/2024 going to 29/02/2024.
    const QDate d = partie == 0   ? depart.addDays(aSens)
                    : partie == 1 ? depart.addMonths(aSens)
                                  : depart.addYears(aSens);
    TTexte nouveau = TTexte::de(*FLigne);
    const QString texte = formateDate(FPlage.plusProche(d));
    const QStringList parties = texte.split(QLatin1Char('/'));
    for (int i = 0; i < 3; ++i)
        nouveau.chiffres[size_t(i)] = parties[i];
    // After the new digits are in: a day typed as 5 becomes 05, which shifts the parts behind it.
    nouveau.entreDans(partie);
    FEntree = false;
    FArmee = true;
    ecrit(nouveau.texte(), nouveau.ancre, nouveau.curseur);
}

void TChampDate::colle(QClipboard::Mode aSource)
{
    const QClipboard *pressePapiers = QGuiApplication::clipboard();
    const QDate d = dateCollee(pressePapiers->text(aSource), FPlage);
    FEntree = false;
    FArmee = true;
    // A refused paste touches neither the text nor FLecture; only its reason shows, until the next
    // ecrit.
    if (!d.isValid()) {
        FRaisonCollage = RAISON_COLLAGE;
        affiche();
        return;
    }
    const QString texte = formateDate(d);
    ecrit(texte, static_cast<int>(texte.size()), static_cast<int>(texte.size()));
}

void TChampDate::entre()
{
    FEntree = true;
}

void TChampDate::quitte(Qt::FocusReason aRaison)
{
    FEntree = false;
    // Other reasons, such as a popup opening or another window becoming active, leave a half-typed
    // date as it is.
    if (aRaison != Qt::TabFocusReason && aRaison != Qt::BacktabFocusReason && aRaison != Qt::MouseFocusReason)
        return;
    // Left where she sees the result: the empty parts take back the last date's digits, but
    // not for a confirm, which takes the text as it stands; and a year of two digits is
    // written whole, which reads the same date.
    const QWidget *vers = QApplication::focusWidget();
    // While the line handles its loss of focus, Qt already reports the widget that receives it.
    const bool pourConfirmer = vers && vers->property(PROPRIETE_CONFIRMATION).toBool();
    TTexte t = TTexte::de(*FLigne);
    // An optional field emptied on purpose stays empty; a compulsory one goes on and may take back
    // the whole last date.
    if (t.vide() && FFacultatif)
        return;
    if (FDerniere.isValid() && !pourConfirmer) {
        const QStringList avant = formateDate(FDerniere).split(QLatin1Char('/'));
        // With 05/12/2024 as the last date, a lone day 7 becomes 7/12/2024.
        for (int i = 0; i < 3; ++i)
            if (t.chiffres[size_t(i)].isEmpty())
                t.chiffres[size_t(i)] = avant[i];
    }
    if (t.chiffres[2].size() == 2 && !t.chiffres[0].isEmpty() && !t.chiffres[1].isEmpty())
        t.chiffres[2] = QString::number(anneeSurDeuxChiffres(t.chiffres[2].toInt(), FPlage));
    // Written only when something was completed: ecrit would otherwise clear a refused paste's
    // reason and move the cursor.
    if (t.texte() != FLigne->text())
        ecrit(t.texte(), 0, 0);
}

// Once the field is built, its text changes only here. The positions are those in aTexte, and
// equal ones mean a plain cursor.
void TChampDate::ecrit(const QString &aTexte, int aAncre, int aCurseur)
{
    // Compared before setText, as only a changed text is read again and announced.
    const bool change = aTexte != FLigne->text();
    if (change)
        FLigne->setText(aTexte);
    if (aAncre != aCurseur)
        FLigne->setSelection(aAncre, aCurseur - aAncre);
    else
        FLigne->setCursorPosition(aCurseur);
    // Written again, even as it stood: the refused paste's reason is of before.
    const bool raisonCollage = !FRaisonCollage.isEmpty();
    // Cleared before relis or affiche, which would otherwise show it again.
    FRaisonCollage.clear();
    if (change)
        relis();
    else if (raisonCollage)
        affiche();
}

// The signal comes last, so that whoever receives it finds the date, the reason and the buttons
// already up to date. A refused text leaves FDerniere alone, which is what quitte completes from.
void TChampDate::relis()
{
    FLecture = litDate(FLigne->text(), FPlage, FFacultatif);
    if (FLecture.acceptee() && FLecture.date.isValid())
        FDerniere = FLecture.date;
    affiche();
    offreBoutons();
    emit lectureChangee();
}

void TChampDate::affiche()
{
    const QString raison = raisonAffichee();
    FRaison->setText(raison);
    FRaison->setVisible(!raison.isEmpty());
}

// Keeps the height of the tallest reason at the present width, so the field's height doesn't vary
// with the reason shown.
void TChampDate::ajustePlace()
{
    // Before the field has any width, 400 stands in; resizeEvent measures again.
    const int largeur = std::max(1, width() > 0 ? width() : 400);
    int hauteur = 0;
    // The form's current reason is not measured here: one that may wrap to more lines has to be
    // announced through gardePlacePour.
    for (const QString &raison : {raisonDeLaPlage(FPlage), RAISON_DATE_INEXISTANTE, RAISON_DATE_INCOMPLETE,
                                  RAISON_COLLAGE, FRaisonLaPlusLongue})
        hauteur = std::max(hauteur, FRaison->fontMetrics()
                                        .boundingRect(QRect(0, 0, largeur, 100000),
                                                      int(FRaison->alignment()) | Qt::TextWordWrap, raison)
                                        .height());
    // Only on a real change: setting the height makes the layout run again, and that can come back
    // here through resizeEvent.
    if (FPlace->height() != hauteur || FPlace->minimumHeight() != hauteur)
        FPlace->setFixedHeight(hauteur);
    FRaison->setGeometry(0, 0, largeur, hauteur);
}

void TChampDate::changeEvent(QEvent *aEvenement)
{
    QWidget::changeEvent(aEvenement);
    // Also reached when a parent is disabled. The reading is unchanged, but the reason hides or
    // returns, and the signal lets the form look again.
    if (aEvenement->type() == QEvent::EnabledChange) {
        affiche();
        emit lectureChangee();
    }
}

void TChampDate::resizeEvent(QResizeEvent *aEvenement)
{
    QWidget::resizeEvent(aEvenement);
    // Another width wraps the reasons differently, so the height kept for them may change.
    ajustePlace();
}

void marqueConfirmation(QWidget *aBouton)
{
    // Read by quitte on the very widget that receives the focus, so the mark goes on the button
    // itself, not on a container around it.
    aBouton->setProperty(PROPRIETE_CONFIRMATION, true);
}

} // namespace zk
