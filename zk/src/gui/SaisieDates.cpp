#include "zk/src/gui/SaisieDates.h"

#include "zk/src/FormatFrancais.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QDateTimeEdit>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QTextCharFormat>

#include <algorithm>
#include <optional>
#include <vector>

namespace zk {

namespace {

enum class TGenreSection { jour, mois, annee, heure, minute, seconde };

// A numeric section of the display format and where its digits stand in the text: each has a
// fixed width ("dd", "MM", "yyyy", "yy", "HH", "hh", "mm", "ss").
struct TSectionChiffres
{
    TGenreSection genre;
    int debut;
    int longueur;
};

// The sections of aFormat, or nothing when it holds one the kit does not type (a month's
// name, a day's, AM/PM, a section of variable width).
std::optional<std::vector<TSectionChiffres>> sectionsChiffres(const QString &aFormat)
{
    std::vector<TSectionChiffres> sections;
    int position = 0;
    for (qsizetype i = 0; i < aFormat.size();) {
        const QChar c = aFormat.at(i);
        if (c == QLatin1Char('\'')) { // quoted text; '' is a quote
            qsizetype j = i + 1;
            for (; j < aFormat.size(); ++j) {
                if (aFormat.at(j) != QLatin1Char('\''))
                    ++position;
                else if (j + 1 < aFormat.size() && aFormat.at(j + 1) == QLatin1Char('\''))
                    ++position, ++j;
                else
                    break;
            }
            position += j == i + 1 ? 1 : 0; // a lone '' is a quote
            i = j + 1;
            continue;
        }
        if (!c.isLetter()) {
            ++position;
            ++i;
            continue;
        }
        qsizetype n = 1;
        while (i + n < aFormat.size() && aFormat.at(i + n) == c)
            ++n;
        std::optional<TGenreSection> genre;
        const char l = c.toLatin1();
        if (n == 2 && l == 'd')
            genre = TGenreSection::jour;
        else if (n == 2 && l == 'M')
            genre = TGenreSection::mois;
        else if ((n == 4 || n == 2) && l == 'y')
            genre = TGenreSection::annee;
        else if (n == 2 && (l == 'H' || l == 'h'))
            genre = TGenreSection::heure;
        else if (n == 2 && l == 'm')
            genre = TGenreSection::minute;
        else if (n == 2 && l == 's')
            genre = TGenreSection::seconde;
        if (!genre || (l == 'h' && aFormat.contains(QLatin1Char('a'), Qt::CaseInsensitive)))
            return std::nullopt;
        sections.push_back({*genre, position, static_cast<int>(n)});
        position += static_cast<int>(n);
        i += n;
    }
    if (sections.empty())
        return std::nullopt;
    return sections;
}

// The widest range a field takes, set while its value lies outside the form's.
const QDateTime &pleinMinimum()
{
    static const QDateTime m(QDate(100, 1, 1), QTime(0, 0));
    return m;
}
const QDateTime &pleinMaximum()
{
    static const QDateTime m(QDate(9999, 12, 31), QTime(23, 59, 59, 999));
    return m;
}

bool estChiffre(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// A key that moves on to the next section, as « / » does in a date.
bool estSeparateurDeSection(QChar c)
{
    return c.isPrint() && (c.isPunct() || c.isSpace() || c.isSymbol());
}

// The text of a field while it is typed: the format's fixed texts with, between them, the
// digits of each section (none to all of its width). The cursor and the selection are the
// line's, positions in that text.
struct TTexte
{
    const std::vector<TSectionChiffres> *sections = nullptr;
    std::vector<QString> fixes; // before each section, and after the last
    std::vector<QString> chiffres;
    int ancre = 0, curseur = 0;

    int nombre() const { return static_cast<int>(chiffres.size()); }
    int largeur(int i) const { return (*sections)[size_t(i)].longueur; }
    int debut(int i) const
    {
        int p = 0;
        for (int j = 0; j < i; ++j)
            p += static_cast<int>(fixes[size_t(j)].size() + chiffres[size_t(j)].size());
        return p + static_cast<int>(fixes[size_t(i)].size());
    }
    int fin(int i) const { return debut(i) + static_cast<int>(chiffres[size_t(i)].size()); }
    QString texte() const
    {
        QString t;
        for (int i = 0; i < nombre(); ++i)
            t += fixes[size_t(i)] + chiffres[size_t(i)];
        return t + fixes.back();
    }
    bool selection() const { return ancre != curseur; }
    // The section at aPosition and the number of its digits before it.
    std::pair<int, int> sectionA(int aPosition) const
    {
        int i = 0;
        while (i + 1 < nombre() && aPosition > fin(i))
            ++i;
        return {i, std::clamp(aPosition - debut(i), 0, static_cast<int>(chiffres[size_t(i)].size()))};
    }
    void place(int i, int k) { ancre = curseur = debut(i) + k; }
    // Into section i: selected when it holds digits, so that the next one typed replaces them.
    void entreDans(int i)
    {
        ancre = debut(i);
        curseur = fin(i);
    }
    // The digits selected go; the cursor stands where they were.
    void retireSelection()
    {
        const int a = std::min(ancre, curseur), b = std::max(ancre, curseur);
        const auto [section, decalage] = sectionA(a);
        for (int i = nombre() - 1; i >= 0; --i) {
            const int d = debut(i);
            const int de = std::clamp(a - d, 0, static_cast<int>(chiffres[size_t(i)].size()));
            const int a2 = std::clamp(b - d, 0, static_cast<int>(chiffres[size_t(i)].size()));
            chiffres[size_t(i)].remove(de, a2 - de);
        }
        place(section, std::min(decalage, static_cast<int>(chiffres[size_t(section)].size())));
    }

    // A digit typed: it goes where the cursor stands; a section full at the cursor hands it on
    // to the next one, whose digits it replaces; past the last one it is refused.
    void tapeChiffre(QChar c)
    {
        if (selection())
            retireSelection();
        for (;;) {
            const auto [i, k] = sectionA(curseur);
            QString &s = chiffres[size_t(i)];
            if (s.size() < largeur(i))
                s.insert(k, c);
            else if (k < largeur(i))
                s[k] = c;
            else if (i + 1 < nombre()) {
                entreDans(i + 1);
                retireSelection();
                continue;
            } else
                return;
            if (k + 1 == largeur(i) && s.size() == largeur(i) && i + 1 < nombre())
                entreDans(i + 1);
            else
                place(i, k + 1);
            return;
        }
    }
    // « / »: on to the next section, unless the cursor stands at the start of one.
    void tapeSeparateur()
    {
        const auto [i, k] = sectionA(std::min(ancre, curseur));
        if (k > 0 && i + 1 < nombre())
            entreDans(i + 1);
    }
    // Backspace (Delete): the selection, or the digit before (after) the cursor; over a fixed
    // text the cursor passes it and nothing else goes.
    void efface(bool aArriere)
    {
        if (selection()) {
            retireSelection();
            return;
        }
        const auto [i, k] = sectionA(curseur);
        QString &s = chiffres[size_t(i)];
        if (aArriere && k > 0) {
            s.remove(k - 1, 1);
            place(i, k - 1);
        } else if (aArriere && i > 0)
            place(i - 1, static_cast<int>(chiffres[size_t(i - 1)].size()));
        else if (!aArriere && k < s.size())
            s.remove(k, 1);
        else if (!aArriere && i + 1 < nombre())
            place(i + 1, 0);
    }
    bool vide() const
    {
        return std::all_of(chiffres.begin(), chiffres.end(), [](const QString &c) { return c.isEmpty(); });
    }
};

// What a text reads: a whole date (or time), one that does not exist, or not a whole one.
enum class TLecture { valeur, inexistante, incomplete };

// What the kit keeps for one field, a child of it: whether its text reads a value it cannot
// hold (and why), and the form's range while the widget's own is widened. The entry itself is
// the line's text, cursor and selection; the line is marked modified once typed into, until
// it is left.
class TFrappe : public QObject
{
public:
    explicit TFrappe(QDateTimeEdit &aChamp) : QObject(&aChamp), FChamp(aChamp)
    {
        QObject::connect(&aChamp, &QDateTimeEdit::dateTimeChanged, this, [this] {
            // Set from elsewhere: the text is the value's again. The form may have heard the
            // change before the kit: it hears the reason's end too.
            if (!FFixe)
                refuse({});
            resserreSiDansPlage();
        });
        // The field would read the line's text itself, section by section, at each move of
        // the cursor: the kit reads it.
        if (QLineEdit *ligne = aChamp.findChild<QLineEdit *>()) {
            QObject::disconnect(ligne, SIGNAL(cursorPositionChanged(int, int)), &aChamp,
                                SLOT(_q_editorCursorPositionChanged(int, int)));
            QObject::disconnect(ligne, SIGNAL(textChanged(QString)), &aChamp, SLOT(_q_editorTextChanged(QString)));
            // Nor may its validator rewrite the text the kit sets (« 3/2/2026 » padded to
            // « 03/02/2026 » under the cursor, depending on the range).
            ligne->setValidator(nullptr);
            ligne->setAcceptDrops(false);
        }
    }

    static TFrappe *de(const QDateTimeEdit &aChamp)
    {
        for (QObject *o : aChamp.children())
            if (auto *f = dynamic_cast<TFrappe *>(o))
                return f;
        return nullptr;
    }
    // The kit's part of aChamp, or nothing for a field it does not type.
    static TFrappe *pour(QDateTimeEdit &aChamp)
    {
        if (!sectionsChiffres(aChamp.displayFormat()) || aChamp.findChild<QLineEdit *>() == nullptr)
            return nullptr;
        TFrappe *f = de(aChamp);
        return f ? f : new TFrappe(aChamp);
    }

    bool elargi() const
    {
        return FElargi && FChamp.minimumDateTime() == FLargeMinimum && FChamp.maximumDateTime() == FLargeMaximum;
    }
    TPlageSaisie plage() const
    {
        if (elargi())
            return {FMinimum, FMaximum};
        return {FChamp.minimumDateTime(), FChamp.maximumDateTime()};
    }
    const QString &refus() const { return FRefus; }

    // A key typed into the field: true when the kit took it.
    bool touche(const QKeyEvent &aTouche)
    {
        QLineEdit *ligne = FChamp.findChild<QLineEdit *>();
        if (FChamp.isReadOnly())
            return false;
        const int cle = aTouche.key();
        const Qt::KeyboardModifiers mod = aTouche.modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
        const QString texte = aTouche.text();
        const QChar c = texte.size() == 1 ? texte.at(0) : QChar();
        if (cle == Qt::Key_Tab || cle == Qt::Key_Backtab) {
            // Tab leaves the field, as from any other input, whatever it shows: Qt would walk
            // its sections first.
            if (mod != Qt::NoModifier)
                return false;
            QKeyEvent tab(QEvent::KeyPress, cle, aTouche.modifiers());
            QCoreApplication::sendEvent(FChamp.window(), &tab);
            return true;
        }
        if (cle == Qt::Key_Return || cle == Qt::Key_Enter || cle == Qt::Key_Up || cle == Qt::Key_Down ||
            cle == Qt::Key_PageUp || cle == Qt::Key_PageDown) {
            // The form, or the field's steps, act on what the text reads.
            termine();
            return !FRefus.isEmpty();
        }
        if (aTouche.matches(QKeySequence::SelectAll)) {
            ligne->selectAll();
            return true;
        }
        if (aTouche.matches(QKeySequence::Copy))
            return false;
        if (aTouche.matches(QKeySequence::Paste)) {
            // As if typed, key by key.
            const QString colle = QGuiApplication::clipboard()->text();
            edite(*ligne, true, [&colle](TTexte &t) {
                for (QChar k : colle)
                    tape(t, k);
            });
            return true;
        }
        if (aTouche.matches(QKeySequence::Cut)) {
            if (ligne->hasSelectedText())
                QGuiApplication::clipboard()->setText(ligne->selectedText());
            edite(*ligne, false, [](TTexte &t) { t.efface(true); });
            return true;
        }
        const bool deplace = cle == Qt::Key_Left || cle == Qt::Key_Right || cle == Qt::Key_Home || cle == Qt::Key_End;
        if (deplace && (mod & ~Qt::ControlModifier) == Qt::NoModifier) {
            const bool marque = aTouche.modifiers() & Qt::ShiftModifier;
            if (cle == Qt::Key_Left)
                ligne->cursorBackward(marque);
            else if (cle == Qt::Key_Right)
                ligne->cursorForward(marque);
            else if (cle == Qt::Key_Home)
                ligne->home(marque);
            else
                ligne->end(marque);
            return true;
        }
        if (mod == Qt::NoModifier && (cle == Qt::Key_Backspace || cle == Qt::Key_Delete)) {
            edite(*ligne, false, [cle](TTexte &t) { t.efface(cle == Qt::Key_Backspace); });
            return true;
        }
        if (mod == Qt::NoModifier && (estChiffre(c) || estSeparateurDeSection(c))) {
            edite(*ligne, estChiffre(c), [c](TTexte &t) { tape(t, c); });
            return true;
        }
        // Any other key that would change the text (a letter, an undo, a word deleted) is
        // refused; shortcuts go on to the window.
        return (mod == Qt::NoModifier && c.isPrint()) || aTouche.matches(QKeySequence::Undo) ||
               aTouche.matches(QKeySequence::Redo) || mod == Qt::ControlModifier;
    }

    // The field takes the focus: an empty optional date shows its sections empty; from the
    // keyboard, all of it is selected, so that what is typed replaces it.
    void entre(Qt::FocusReason aRaison)
    {
        QLineEdit *ligne = FChamp.findChild<QLineEdit *>();
        if (FChamp.isReadOnly())
            return;
        if (estVide()) {
            const QSignalBlocker muet(ligne);
            ligne->setText(texteVide().texte());
        }
        if (aRaison == Qt::TabFocusReason || aRaison == Qt::BacktabFocusReason || aRaison == Qt::ShortcutFocusReason ||
            aRaison == Qt::OtherFocusReason || aRaison == Qt::ActiveWindowFocusReason)
            ligne->selectAll();
        else if (estVide())
            ligne->setCursorPosition(0);
        ligne->setModified(false);
    }

    // The field is left: the text is read, the sections left empty taking the value's digits
    // (an optional date left incomplete becomes empty again). A date that exists becomes the
    // value and shows as the field writes it; any other text stays with its reason. Returns
    // the text the field must show.
    QString termine()
    {
        QLineEdit *ligne = FChamp.findChild<QLineEdit *>();
        std::optional<TTexte> t = lu(*ligne);
        ligne->setModified(false);
        if (!t)
            return ligne->text();
        if (facultatif() && (t->vide() || (estVide() && !std::all_of(t->chiffres.begin(), t->chiffres.end(),
                                                                     [](const QString &s) { return !s.isEmpty(); })))) {
            refuse({});
            fixe(plage().minimum);
            return ligne->text();
        }
        const TTexte valeur = texteDeLaValeur();
        for (int i = 0; i < t->nombre(); ++i)
            if (t->chiffres[size_t(i)].isEmpty())
                t->chiffres[size_t(i)] = valeur.chiffres[size_t(i)];
        prends(*t, true);
        if (FRefus.isEmpty())
            return ligne->text();
        const QSignalBlocker muet(ligne);
        ligne->setText(t->texte());
        return t->texte();
    }

    // The calendar popup offers the form's range, not the widened one, and draws the days
    // outside it as disabled: by itself it only shades their background, and they look as
    // usable as the others. The kit owns the popup's formats of days.
    void bornePopup()
    {
        QCalendarWidget *calendrier = FChamp.calendarWidget();
        if (calendrier == nullptr)
            return;
        const TPlageSaisie p = plage();
        const QDate minimum = p.minimum.date(), maximum = p.maximum.date();
        if (elargi()) {
            // Unheard: the popup would put the date it clamps into the field.
            const QSignalBlocker muet(calendrier);
            const QSignalBlocker popupMuet(calendrier->parent());
            calendrier->setDateRange(minimum, maximum);
        }
        calendrier->setDateTextFormat(QDate(), QTextCharFormat());
        QTextCharFormat horsPlage;
        horsPlage.setForeground(calendrier->palette().brush(QPalette::Disabled, QPalette::Text));
        // The months shown run from the minimum's to the maximum's, each with up to two weeks
        // of the months beside it.
        constexpr int JOURS_VOISINS = 14;
        for (QDate d = minimum.addDays(1 - minimum.day() - JOURS_VOISINS); d < minimum; d = d.addDays(1))
            calendrier->setDateTextFormat(d, horsPlage);
        const QDate finDuMois = maximum.addDays(maximum.daysInMonth() - maximum.day());
        for (QDate d = maximum.addDays(1); d <= finDuMois.addDays(JOURS_VOISINS); d = d.addDays(1))
            calendrier->setDateTextFormat(d, horsPlage);
    }

private:
    static void tape(TTexte &aTexte, QChar c)
    {
        if (estChiffre(c))
            aTexte.tapeChiffre(c);
        else if (estSeparateurDeSection(c))
            aTexte.tapeSeparateur();
    }

    // A field whose special value shows as empty: an optional date.
    bool facultatif() const { return !FChamp.specialValueText().isEmpty(); }
    bool estVide() const { return facultatif() && FChamp.dateTime() == plage().minimum; }

    QString texteDe(const QDateTime &aValeur) const
    {
        return localeFrancaise().toString(aValeur, FChamp.displayFormat());
    }

    // The field's text split by its format, or nothing when it is not made that way.
    std::optional<TTexte> decoupe(const QString &aTexte) const
    {
        const TTexte modele = texteDeLaValeur();
        TTexte t = modele;
        int p = 0;
        for (int i = 0; i <= t.nombre(); ++i) {
            const QString &fixe = t.fixes[size_t(i)];
            if (!QStringView(aTexte).mid(p).startsWith(fixe))
                return std::nullopt;
            p += static_cast<int>(fixe.size());
            if (i == t.nombre())
                break;
            int n = 0;
            while (p + n < aTexte.size() && n < t.largeur(i) && estChiffre(aTexte.at(p + n)))
                ++n;
            t.chiffres[size_t(i)] = aTexte.mid(p, n);
            p += n;
        }
        if (p != aTexte.size())
            return std::nullopt;
        return t;
    }
    TTexte texteDeLaValeur() const
    {
        TTexte t;
        t.sections = &FSections;
        const QString texte = texteDe(FChamp.dateTime());
        int p = 0;
        for (const TSectionChiffres &s : FSections) {
            t.fixes.push_back(texte.mid(p, s.debut - p));
            t.chiffres.push_back(texte.mid(s.debut, s.longueur));
            p = s.debut + s.longueur;
        }
        t.fixes.push_back(texte.mid(p));
        return t;
    }
    TTexte texteVide() const
    {
        TTexte t = texteDeLaValeur();
        for (QString &c : t.chiffres)
            c.clear();
        return t;
    }

    // The line as the kit reads it: its text split into sections, its cursor and selection.
    std::optional<TTexte> lu(const QLineEdit &aLigne)
    {
        FSections = *sectionsChiffres(FChamp.displayFormat());
        std::optional<TTexte> t = decoupe(aLigne.text());
        if (!t && estVide())
            t = texteVide();
        if (!t)
            return std::nullopt;
        t->sections = &FSections;
        if (aLigne.hasSelectedText()) {
            const int debut = aLigne.selectionStart(), fin = debut + static_cast<int>(aLigne.selectedText().size());
            t->ancre = aLigne.cursorPosition() == debut ? fin : debut;
            t->curseur = aLigne.cursorPosition();
        } else
            t->ancre = t->curseur = std::min(aLigne.cursorPosition(), static_cast<int>(t->texte().size()));
        return t;
    }

    // One key applied to the line's text: the first digit typed into a field just entered
    // replaces the section under the cursor, or all of it from the cursor past its end. The
    // text is then read: a whole date that exists becomes the value at once.
    template <class TAction>
    void edite(QLineEdit &aLigne, bool aFrappe, const TAction &aAction)
    {
        std::optional<TTexte> t = lu(aLigne);
        if (!t)
            return;
        const QString avant = t->texte();
        if (aFrappe && !aLigne.isModified() && !t->selection()) {
            if (t->curseur >= avant.size()) {
                t->ancre = 0;
                t->curseur = static_cast<int>(avant.size());
            } else {
                const int i = t->sectionA(t->curseur).first;
                t->ancre = t->debut(i);
                t->curseur = t->fin(i);
            }
        }
        aAction(*t);
        const bool modifie = aLigne.isModified() || t->texte() != avant;
        if (t->texte() != avant)
            prends(*t, false);
        montre(aLigne, *t, modifie);
    }

    void montre(QLineEdit &aLigne, const TTexte &aTexte, bool aModifie)
    {
        // Unheard by the field, which would read "2/08/2026" as the 2nd at once.
        const QSignalBlocker muet(aLigne);
        if (aLigne.text() != aTexte.texte())
            aLigne.setText(aTexte.texte());
        if (aTexte.selection())
            aLigne.setSelection(aTexte.ancre, aTexte.curseur - aTexte.ancre);
        else
            aLigne.setCursorPosition(aTexte.curseur);
        aLigne.setModified(aModifie);
    }

    // A two-digit year falls in the century that keeps it in the form's range when the
    // current one does not: « 90 » in a birth date is 1990.
    int anneeSur2Chiffres(int aAnnee) const
    {
        const TPlageSaisie p = plage();
        const int recente = 2000 + aAnnee, ancienne = 1900 + aAnnee;
        if (recente > p.maximum.date().year() && ancienne >= p.minimum.date().year())
            return ancienne;
        return recente;
    }

    // What aTexte reads. A year of two digits is read only once the field is left (aFin):
    // while typing, it is the start of four.
    std::pair<TLecture, QDateTime> lis(const TTexte &aTexte, bool aFin) const
    {
        int jour = FChamp.date().day(), mois = FChamp.date().month(), annee = FChamp.date().year();
        int h = FChamp.time().hour(), m = FChamp.time().minute(), sec = FChamp.time().second();
        for (int i = 0; i < aTexte.nombre(); ++i) {
            const QString &c = aTexte.chiffres[size_t(i)];
            const TSectionChiffres &s = FSections[size_t(i)];
            const int n = c.toInt();
            switch (s.genre) {
            case TGenreSection::annee:
                if (c.size() == 2 && (s.longueur == 2 || aFin))
                    annee = anneeSur2Chiffres(n);
                else if (c.size() == 4)
                    annee = n;
                else
                    return {TLecture::incomplete, {}};
                break;
            case TGenreSection::jour:
                jour = n;
                break;
            case TGenreSection::mois:
                mois = n;
                break;
            case TGenreSection::heure:
                h = n;
                break;
            case TGenreSection::minute:
                m = n;
                break;
            case TGenreSection::seconde:
                sec = n;
                break;
            }
            if (c.isEmpty())
                return {TLecture::incomplete, {}};
        }
        const QDate date(annee, mois, jour);
        const QTime heure(h, m, sec);
        if (!date.isValid() || !heure.isValid() || annee <= 0) {
            // « 18/0 » on its way to « 18/09 »: judged once its sections are full, or left.
            bool entier = true;
            for (int i = 0; i < aTexte.nombre(); ++i)
                entier = entier && aTexte.chiffres[size_t(i)].size() == aTexte.largeur(i);
            return {aFin || entier ? TLecture::inexistante : TLecture::incomplete, {}};
        }
        return {TLecture::valeur, QDateTime(date, heure)};
    }

    // The value aTexte reads becomes the field's; a date that does not exist, or one the
    // field cannot hold, is refused with its reason (once left, an incomplete one too).
    void prends(const TTexte &aTexte, bool aFin)
    {
        const auto [lecture, valeur] = lis(aTexte, aFin);
        if (lecture == TLecture::valeur && valeur >= pleinMinimum() && valeur <= pleinMaximum()) {
            refuse({});
            fixe(valeur);
            return;
        }
        const bool date = FChamp.displayedSections() & QDateTimeEdit::DateSections_Mask;
        if (lecture == TLecture::valeur)
            refuse(raisonDeLaPlage(FChamp));
        else if (lecture == TLecture::inexistante)
            refuse(date ? QStringLiteral("Cette date n'existe pas.") : QStringLiteral("Cette heure n'existe pas."));
        else
            refuse(aFin ? (date ? QStringLiteral("La date est incomplète.") : QStringLiteral("L'heure est incomplète."))
                        : QString());
    }

    // The reason changes without the value: the form hears it as a change of the field.
    void refuse(const QString &aRaison)
    {
        if (aRaison == FRefus)
            return;
        FRefus = aRaison;
        const QDateTime v = FChamp.dateTime();
        const QScopedValueRollback propre(FFixe, true); // the kit's own signal: the reason stays
        Q_EMIT FChamp.dateTimeChanged(v);
        Q_EMIT FChamp.dateChanged(v.date());
        Q_EMIT FChamp.timeChanged(v.time());
    }

    void fixe(const QDateTime &aValeur)
    {
        if (aValeur < FChamp.minimumDateTime() || aValeur > FChamp.maximumDateTime())
            elargis();
        {
            const QScopedValueRollback propre(FFixe, true);
            FChamp.setDateTime(aValeur);
        }
        // The same value as before sends no change: the text may still show the digits typed.
        if (QLineEdit *ligne = FChamp.findChild<QLineEdit *>()) {
            const QString texte = estVide() ? FChamp.specialValueText() : texteDe(aValeur);
            if (ligne->text() != texte) {
                const QSignalBlocker muet(ligne);
                ligne->setText(texte);
            }
        }
        resserreSiDansPlage();
    }

    void elargis()
    {
        if (elargi())
            return;
        FMinimum = FChamp.minimumDateTime();
        FMaximum = FChamp.maximumDateTime();
        // A time field keeps its day: its range is that day's hours.
        if (FChamp.displayedSections() & QDateTimeEdit::DateSections_Mask)
            FChamp.setDateTimeRange(pleinMinimum(), pleinMaximum());
        else
            FChamp.setTimeRange(QTime(0, 0), QTime(23, 59, 59, 999));
        FLargeMinimum = FChamp.minimumDateTime();
        FLargeMaximum = FChamp.maximumDateTime();
        FElargi = true;
    }

    // Back in the form's range, the widget takes it again: the arrows and the calendar stop
    // at its ends as before.
    void resserreSiDansPlage()
    {
        if (!elargi()) {
            FElargi = false; // the form has set a range of its own since
            return;
        }
        const QDateTime v = FChamp.dateTime();
        if (v < FMinimum || v > FMaximum)
            return;
        FElargi = false;
        FChamp.setDateTimeRange(FMinimum, FMaximum);
    }

    QDateTimeEdit &FChamp;
    std::vector<TSectionChiffres> FSections;
    QString FRefus;
    bool FFixe = false;
    bool FElargi = false;
    QDateTime FMinimum, FMaximum, FLargeMinimum, FLargeMaximum;
};

// Gives aEvenement to aChamp now, so that the kit acts after it.
void livre(QDateTimeEdit &aChamp, QEvent *aEvenement)
{
    static_cast<QObject &>(aChamp).event(aEvenement);
}

class TSaisieDates : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *aObjet, QEvent *aEvenement) override
    {
        const QEvent::Type type = aEvenement->type();
        if (type != QEvent::KeyPress && type != QEvent::FocusIn && type != QEvent::FocusOut && type != QEvent::Show)
            return false;
        if (!aObjet->isWidgetType())
            return false;
        if (type == QEvent::Show) {
            // The calendar popup, a window child of its field, is shown.
            auto *w = static_cast<QWidget *>(aObjet);
            if (w->isWindow())
                if (auto *champ = qobject_cast<QDateTimeEdit *>(w->parentWidget()))
                    if (TFrappe *f = TFrappe::de(*champ))
                        f->bornePopup();
            return false;
        }
        auto *champ = qobject_cast<QDateTimeEdit *>(aObjet);
        if (champ == nullptr)
            return false;
        TFrappe *f = TFrappe::pour(*champ);
        if (f == nullptr)
            return false;
        if (type == QEvent::KeyPress)
            return f->touche(*static_cast<QKeyEvent *>(aEvenement));
        // The field would write its value's text over the one the kit keeps: it hears the
        // focus first, then the kit puts the text back.
        QLineEdit *ligne = champ->findChild<QLineEdit *>();
        // A window that closes takes nothing more from its fields: its form may be half
        // destroyed already, and must hear no change.
        if (type == QEvent::FocusOut && !champ->window()->isVisible())
            return false;
        const QString texte = type == QEvent::FocusOut ? f->termine() : ligne->text();
        livre(*champ, aEvenement);
        if (ligne->text() != texte && !f->refus().isEmpty()) {
            const QSignalBlocker muet(ligne);
            ligne->setText(texte);
        }
        if (type == QEvent::FocusIn)
            f->entre(static_cast<QFocusEvent *>(aEvenement)->reason());
        return true;
    }
};

} // namespace

void installeSaisieDates()
{
    static QPointer<TSaisieDates> saisie;
    if (saisie || qApp == nullptr)
        return;
    saisie = new TSaisieDates(qApp);
    qApp->installEventFilter(saisie);
}

TPlageSaisie plageDuChamp(const QDateTimeEdit &aChamp)
{
    if (const TFrappe *f = TFrappe::de(aChamp))
        return f->plage();
    return {aChamp.minimumDateTime(), aChamp.maximumDateTime()};
}

bool dansSaPlage(const QDateTimeEdit &aChamp)
{
    if (const TFrappe *f = TFrappe::de(aChamp); f && !f->refus().isEmpty())
        return false;
    const TPlageSaisie p = plageDuChamp(aChamp);
    const QDateTime v = aChamp.dateTime();
    return v >= p.minimum && v <= p.maximum;
}

QString raisonHorsPlage(const QDateTimeEdit &aChamp)
{
    if (const TFrappe *f = TFrappe::de(aChamp); f && !f->refus().isEmpty())
        return f->refus();
    if (dansSaPlage(aChamp))
        return {};
    return raisonDeLaPlage(aChamp);
}

QString raisonDeLaPlage(const QDateTimeEdit &aChamp)
{
    const TPlageSaisie p = plageDuChamp(aChamp);
    const QString format = aChamp.displayFormat();
    const QString minimum = localeFrancaise().toString(p.minimum, format);
    const QString maximum = localeFrancaise().toString(p.maximum, format);
    if (aChamp.displayedSections() & QDateTimeEdit::DateSections_Mask)
        return QStringLiteral("La date doit être comprise entre le %1 et le %2.").arg(minimum, maximum);
    return QStringLiteral("L'heure doit être comprise entre %1 et %2.").arg(minimum, maximum);
}

} // namespace zk
