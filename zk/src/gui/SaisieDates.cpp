#include "zk/src/gui/SaisieDates.h"

#include "zk/src/FormatFrancais.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDateTimeEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QSignalBlocker>

#include <algorithm>
#include <functional>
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

int maximumSection(TGenreSection aGenre)
{
    switch (aGenre) {
    case TGenreSection::jour:
        return 31;
    case TGenreSection::mois:
        return 12;
    case TGenreSection::annee:
        return 9999;
    case TGenreSection::heure:
        return 23;
    case TGenreSection::minute:
    case TGenreSection::seconde:
        return 59;
    }
    return 0;
}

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
bool estSeparateur(QChar c)
{
    return c.isPrint() && (c.isPunct() || c.isSpace() || c.isSymbol());
}

// Where an entry stands: the section typed into and what each section shows.
struct TEtatSaisie
{
    int section = -1;
    QString tampon;      // the digits before the cursor in the current section
    QString suite;       // those after it, left by a correction
    bool efface = false; // the current section shows empty
    // Sections showing other digits than the value's: emptied or cut short by a correction.
    std::vector<std::optional<QString>> brouillons;
    bool vientDAvancer = false; // a full section moved on: a separator typed next is skipped
    bool auBout = false;        // the last section is complete

    // The current section shows the value's digits, selected: what is typed overwrites them.
    bool vierge() const { return tampon.isEmpty() && suite.isEmpty() && !efface; }
    QString chiffres() const { return tampon + suite; }
};

// The next section, or the last one kept once complete. A section a correction cut short goes
// on from its digits.
void avance(TEtatSaisie &aEtat, int aNombre)
{
    aEtat.auBout = aEtat.section == aNombre - 1;
    aEtat.section = std::min(aEtat.section + 1, aNombre - 1);
    aEtat.tampon.clear();
    aEtat.suite.clear();
    aEtat.efface = false;
    aEtat.vientDAvancer = true;
    std::optional<QString> &brouillon = aEtat.brouillons[size_t(aEtat.section)];
    if (!aEtat.auBout && brouillon) {
        aEtat.tampon = *brouillon;
        aEtat.efface = brouillon->isEmpty();
        brouillon.reset();
    }
}

// One digit or separator typed into the entry; aPrend takes a section's digits once it is
// complete. False when the key falls past the last section, with nothing left to take it.
bool frappe(TEtatSaisie &aEtat, QChar c, const std::vector<TSectionChiffres> &aSections,
            const std::function<void(int, const QString &)> &aPrend)
{
    const int nombre = static_cast<int>(aSections.size());
    if (aEtat.auBout && !(estSeparateur(c) && aEtat.vientDAvancer))
        return false;
    const TSectionChiffres &s = aSections[size_t(aEtat.section)];
    if (estChiffre(c)) {
        aEtat.tampon += c;
        aEtat.efface = false;
        aEtat.vientDAvancer = false;
        const QString chiffres = aEtat.chiffres();
        if (chiffres.size() >= s.longueur ||
            (aEtat.suite.isEmpty() && aEtat.tampon.toInt() * 10 > maximumSection(s.genre))) {
            aPrend(aEtat.section, chiffres.left(s.longueur));
            avance(aEtat, nombre);
        }
    } else if (!aEtat.chiffres().isEmpty()) {
        aPrend(aEtat.section, aEtat.chiffres());
        avance(aEtat, nombre);
    } else if (aEtat.vientDAvancer)
        aEtat.vientDAvancer = false; // « 28/ »: the day already moved on to the month
    else
        avance(aEtat, nombre);
    return true;
}

// What the kit keeps for one field, a child of it: the entry under way and the form's range
// while the widget's own is widened.
class TFrappe : public QObject
{
public:
    explicit TFrappe(QDateTimeEdit &aChamp) : QObject(&aChamp), FChamp(aChamp)
    {
        QObject::connect(&aChamp, &QDateTimeEdit::dateTimeChanged, this, [this] { resserreSiDansPlage(); });
    }

    static TFrappe *de(const QDateTimeEdit &aChamp)
    {
        for (QObject *o : aChamp.children())
            if (auto *f = dynamic_cast<TFrappe *>(o))
                return f;
        return nullptr;
    }
    static TFrappe &pour(QDateTimeEdit &aChamp)
    {
        TFrappe *f = de(aChamp);
        return f ? *f : *new TFrappe(aChamp);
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

    // A key typed into the field: true when the kit took it.
    bool touche(const QKeyEvent &aTouche)
    {
        const std::optional<std::vector<TSectionChiffres>> sections = sectionsChiffres(FChamp.displayFormat());
        QLineEdit *ligne = FChamp.findChild<QLineEdit *>();
        if (!sections || ligne == nullptr || FChamp.isReadOnly()) {
            termine();
            return false;
        }
        FSections = *sections;
        const QString texte = aTouche.text();
        const bool simple = (aTouche.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) == 0;
        const QChar c = texte.size() == 1 ? texte.at(0) : QChar();
        if (simple && (estChiffre(c) || estSeparateur(c))) {
            commence(*ligne);
            tape(c);
            montre(*ligne);
            return true;
        }
        if (simple && (aTouche.key() == Qt::Key_Tab || aTouche.key() == Qt::Key_Backtab)) {
            // Tab leaves the field, as from any other input: Qt would walk its sections first,
            // and the user, seeing the next field, would type into this one. From its last
            // section (its first one backwards) Qt hands the focus on.
            termine();
            FChamp.setCurrentSectionIndex(aTouche.key() == Qt::Key_Tab ? FChamp.sectionCount() - 1 : 0);
            return false;
        }
        if (aTouche.key() == Qt::Key_Backspace || aTouche.key() == Qt::Key_Delete) {
            // Qt would leave a text that is no longer the value's, and the next digit would
            // fall who knows where: the entry goes on in the section corrected.
            const bool arriere = aTouche.key() == Qt::Key_Backspace;
            if (FEtat.section >= 0)
                corrigeEntree(arriere);
            else
                commenceCorrection(*ligne, arriere);
            if (FEtat.section >= 0)
                montre(*ligne);
            return true;
        }
        termine();
        return false;
    }

    // The entry ends (focus lost or given, a click, another key): what the field shows is
    // taken. A section left empty keeps its digits of before; a field that may stay empty
    // (its special value shows as empty) becomes empty again when it is left incomplete.
    void termine()
    {
        if (FEtat.section < 0)
            return;
        TEtatSaisie etat = std::move(FEtat);
        FEtat = {};
        bool unVide = false, toutVide = true;
        for (int i = 0; i < static_cast<int>(FSections.size()); ++i) {
            std::optional<QString> vu = i == etat.section ? (etat.vierge() ? std::nullopt : std::optional(etat.chiffres()))
                                                          : etat.brouillons[size_t(i)];
            if (vu && vu->isEmpty())
                unVide = true;
            else
                toutVide = false;
            if (vu && !vu->isEmpty())
                prends(i, *vu);
        }
        if (toutVide && facultatif())
            fixe(plage().minimum);
        else if (toutVide || (unVide && FAvantVide))
            fixe(FAvant);
        else
            fixe(FChamp.dateTime());
    }

    // The calendar popup offers the form's range, not the widened one.
    void bornePopup()
    {
        if (!elargi())
            return;
        QCalendarWidget *calendrier = FChamp.calendarWidget();
        if (calendrier == nullptr)
            return;
        // Unheard: the popup would put the date it clamps into the field.
        const QSignalBlocker muet(calendrier);
        const QSignalBlocker popupMuet(calendrier->parent());
        calendrier->setDateRange(FMinimum.date(), FMaximum.date());
    }

private:
    // A field whose special value shows as empty: an optional date.
    bool facultatif() const { return !FChamp.specialValueText().isEmpty(); }
    bool estVide() const { return facultatif() && FChamp.dateTime() == plage().minimum; }

    QString chiffresDe(int aSection) const
    {
        const TSectionChiffres &s = FSections[size_t(aSection)];
        return texteDe(FChamp.dateTime()).mid(s.debut, s.longueur);
    }

    // What section aSection shows: nothing when it shows the value's digits.
    std::optional<QString> vu(int aSection) const
    {
        if (aSection == FEtat.section)
            return FEtat.vierge() ? std::nullopt : std::optional(FEtat.chiffres());
        return FEtat.brouillons[size_t(aSection)];
    }

    // One key of the entry. Typed on past the last section, the entry's keys are read again
    // from the latest section, at or before the one it started in, from which they all fit:
    // « 28/08/2026 » after a click on the year is a whole date, « 7/2027 » typed into a
    // cleared year a month and a year, « 2026 » typed after a year's last digit taken back a
    // year. When none fits, the last section is typed anew.
    void tape(QChar c)
    {
        const auto prend = [this](int aSection, const QString &aChiffres) { prends(aSection, aChiffres); };
        if (frappe(FEtat, c, FSections, prend)) {
            FFrappes += c;
            return;
        }
        const QString frappes = FFrappes + c;
        const auto rien = [](int, const QString &) {};
        for (int depart = FDepart; depart >= 0; --depart) {
            TEtatSaisie essai = etatAu(depart, FAvantVide);
            if (std::all_of(frappes.begin(), frappes.end(),
                            [&](QChar k) { return frappe(essai, k, FSections, rien); })) {
                fixe(FAvant);
                recommence(depart);
                for (QChar k : frappes)
                    frappe(FEtat, k, FSections, prend);
                FFrappes = frappes;
                return;
            }
        }
        FEtat.auBout = false;
        FEtat.vientDAvancer = false;
        frappe(FEtat, c, FSections, prend);
        FFrappes += c;
    }

    // The entry starts: at the section under the cursor, or at the first one when the whole
    // text is selected, the cursor is past it, or the text is not the value's.
    void commence(const QLineEdit &aLigne)
    {
        if (FEtat.section >= 0)
            return;
        FAvant = FChamp.dateTime();
        FAvantVide = estVide();
        recommence(FAvantVide ? 0 : sectionSous(aLigne));
    }

    TEtatSaisie etatAu(int aSection, bool aVide) const
    {
        TEtatSaisie etat;
        etat.section = aSection;
        etat.brouillons.assign(FSections.size(), std::nullopt);
        // An empty optional date shows its sections empty while it is typed.
        if (aVide) {
            for (size_t i = 0; i < FSections.size(); ++i)
                if (static_cast<int>(i) != aSection)
                    etat.brouillons[i] = QString();
            etat.efface = true;
        }
        return etat;
    }

    void recommence(int aSection)
    {
        FEtat = etatAu(aSection, estVide());
        FDepart = aSection;
        FFrappes.clear();
        FJourVoulu = FChamp.date().day();
    }

    int sectionSous(const QLineEdit &aLigne) const
    {
        const QString texte = aLigne.text();
        if (texte != texteDe(FChamp.dateTime()) || (aLigne.hasSelectedText() && aLigne.selectedText() == texte))
            return 0;
        const int position = aLigne.hasSelectedText() ? aLigne.selectionStart() : aLigne.cursorPosition();
        if (!aLigne.hasSelectedText() && position >= texte.size())
            return 0;
        for (size_t i = 0; i < FSections.size(); ++i)
            if (position >= FSections[i].debut && position <= FSections[i].debut + FSections[i].longueur)
                return static_cast<int>(i);
        return 0;
    }

    // The section holding the character at aPosition of the value's text, or -1.
    int sectionA(int aPosition) const
    {
        for (size_t i = 0; i < FSections.size(); ++i)
            if (aPosition >= FSections[i].debut && aPosition < FSections[i].debut + FSections[i].longueur)
                return static_cast<int>(i);
        return -1;
    }

    // Backspace or Delete outside an entry: the digits selected, or the one before (after) the
    // cursor, are taken away, and the entry starts in their section, the cursor where they were.
    void commenceCorrection(const QLineEdit &aLigne, bool aArriere)
    {
        const QString texte = aLigne.text();
        if (texte != texteDe(FChamp.dateTime())) // an empty optional date: nothing to take away
            return;
        int debut = 0, fin = 0;
        if (aLigne.hasSelectedText()) {
            debut = aLigne.selectionStart();
            fin = debut + static_cast<int>(aLigne.selectedText().size());
        } else {
            const int pas = aArriere ? -1 : 1;
            int p = aArriere ? aLigne.cursorPosition() - 1 : aLigne.cursorPosition();
            while (p >= 0 && p < texte.size() && sectionA(p) < 0)
                p += pas;
            if (p < 0 || p >= texte.size())
                return;
            debut = p;
            fin = p + 1;
        }
        int courante = -1;
        TEtatSaisie etat = etatAu(0, false);
        for (size_t i = 0; i < FSections.size(); ++i) {
            const TSectionChiffres &s = FSections[i];
            const int a = std::max(debut, s.debut), b = std::min(fin, s.debut + s.longueur);
            if (a >= b)
                continue;
            const QString chiffres = chiffresDe(static_cast<int>(i));
            const QString avant = chiffres.left(a - s.debut), apres = chiffres.mid(b - s.debut);
            if (courante < 0) {
                courante = static_cast<int>(i);
                etat.section = courante;
                etat.tampon = avant;
                etat.suite = apres;
                etat.efface = etat.chiffres().isEmpty();
            } else
                etat.brouillons[i] = avant + apres;
        }
        if (courante < 0) // only separators selected
            return;
        FAvant = FChamp.dateTime();
        FAvantVide = false;
        FEtat = std::move(etat);
        FDepart = courante;
        FFrappes.clear();
        FJourVoulu = FChamp.date().day();
    }

    // Backspace or Delete during an entry. Backspace takes back the digit before the cursor,
    // in the previous section once the current one is empty; Delete empties the section shown
    // selected, or takes away the digit after the cursor.
    void corrigeEntree(bool aArriere)
    {
        const auto repart = [this] {
            // The keys typed so far no longer tell what shows: a later re-reading starts here.
            FAvant = FChamp.dateTime();
            FAvantVide = false;
            FDepart = FEtat.section;
            FFrappes.clear();
        };
        if (!aArriere) {
            if (FEtat.vierge() || FEtat.auBout) {
                FEtat.tampon.clear();
                FEtat.suite.clear();
                FEtat.efface = true;
                FEtat.auBout = false;
                FEtat.vientDAvancer = false;
                repart();
            } else if (!FEtat.suite.isEmpty()) {
                FEtat.suite.remove(0, 1);
                FEtat.efface = FEtat.chiffres().isEmpty();
                repart();
            }
            return;
        }
        if (!FEtat.auBout && !FEtat.tampon.isEmpty()) {
            FEtat.tampon.chop(1);
            FEtat.efface = FEtat.chiffres().isEmpty();
            retireFrappe(repart);
            return;
        }
        // At the start of the section, or past the last one: into the digits before.
        const int precedente = FEtat.auBout ? FEtat.section : FEtat.section - 1;
        if (precedente < 0)
            return;
        if (!FEtat.auBout && !FEtat.vierge())
            FEtat.brouillons[size_t(FEtat.section)] = FEtat.suite;
        QString chiffres = FEtat.brouillons[size_t(precedente)].value_or(chiffresDe(precedente));
        FEtat.brouillons[size_t(precedente)].reset();
        chiffres.chop(1);
        FEtat.section = precedente;
        FEtat.tampon = chiffres;
        FEtat.suite.clear();
        FEtat.efface = chiffres.isEmpty();
        FEtat.auBout = false;
        FEtat.vientDAvancer = false;
        retireFrappe(repart);
    }

    // The last digit typed is taken back from the keys of the entry, with the separators after
    // it; a digit the entry did not type starts the keys anew.
    template <class TRepart> void retireFrappe(const TRepart &aRepart)
    {
        while (!FFrappes.isEmpty() && !estChiffre(FFrappes.back()))
            FFrappes.chop(1);
        if (FFrappes.isEmpty())
            aRepart();
        else
            FFrappes.chop(1);
    }

    QString texteDe(const QDateTime &aValeur) const
    {
        return localeFrancaise().toString(aValeur, FChamp.displayFormat());
    }

    // The value's text with each section as the entry shows it: the one being typed with only
    // its digits so far, selected when untouched; those a correction emptied or cut short.
    void montre(QLineEdit &aLigne)
    {
        if (FEtat.section < 0)
            return;
        QString texte = texteDe(FChamp.dateTime());
        for (int i = static_cast<int>(FSections.size()) - 1; i >= 0; --i)
            if (const std::optional<QString> v = vu(i))
                texte.replace(FSections[size_t(i)].debut, FSections[size_t(i)].longueur, *v);
        const TSectionChiffres &s = FSections[size_t(FEtat.section)];
        int debut = s.debut;
        for (int i = 0; i < FEtat.section; ++i)
            if (const std::optional<QString> v = vu(i))
                debut -= FSections[size_t(i)].longueur - static_cast<int>(v->size());
        // Unheard by the field, which would read "2/08/2026" as the 2nd at once and write it
        // back "02/08/2026": the digits are its only when the section is taken.
        const QSignalBlocker muet(aLigne);
        aLigne.setText(texte);
        if (FEtat.vierge())
            aLigne.setSelection(debut, s.longueur);
        else
            aLigne.setCursorPosition(debut + static_cast<int>(FEtat.tampon.size()));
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

    // Puts a section's digits into the value; a value the field's range refuses is kept on
    // screen all the same.
    void prends(int aSection, const QString &aChiffres)
    {
        const TSectionChiffres &s = FSections[size_t(aSection)];
        const int n = std::min(aChiffres.toInt(), maximumSection(s.genre));
        QDate date = FChamp.date();
        QTime heure = FChamp.time();
        int annee = date.year();
        int mois = date.month();
        switch (s.genre) {
        case TGenreSection::jour:
            if (n >= 1)
                FJourVoulu = n;
            break;
        case TGenreSection::mois:
            if (n >= 1)
                mois = n;
            break;
        case TGenreSection::annee:
            annee = s.longueur == 2 || n < 100 ? anneeSur2Chiffres(n % 100) : n;
            break;
        case TGenreSection::heure:
            heure.setHMS(n, heure.minute(), heure.second());
            break;
        case TGenreSection::minute:
            heure.setHMS(heure.hour(), n, heure.second());
            break;
        case TGenreSection::seconde:
            heure.setHMS(heure.hour(), heure.minute(), n);
            break;
        }
        // The day typed stays wanted while the month changes: 31, then 12, gives the 31st.
        date = QDate(annee, mois, std::min(FJourVoulu, QDate(annee, mois, 1).daysInMonth()));
        fixe(QDateTime(date, heure));
    }

    void fixe(const QDateTime &aValeur)
    {
        if (aValeur < FChamp.minimumDateTime() || aValeur > FChamp.maximumDateTime())
            elargis();
        FChamp.setDateTime(aValeur);
        // The same value as before sends no change: the text may still show the digits typed.
        if (QLineEdit *ligne = FChamp.findChild<QLineEdit *>()) {
            const QString texte = estVide() ? FChamp.specialValueText() : texteDe(aValeur);
            if (ligne->text() != texte)
                ligne->setText(texte);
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
    TEtatSaisie FEtat;
    // Where the entry started, the value before it (empty or not) and every digit and
    // separator typed since.
    int FDepart = 0;
    QDateTime FAvant;
    bool FAvantVide = false;
    QString FFrappes;
    int FJourVoulu = 1;
    bool FElargi = false;
    QDateTime FMinimum, FMaximum, FLargeMinimum, FLargeMaximum;
};

class TSaisieDates : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *aObjet, QEvent *aEvenement) override
    {
        const QEvent::Type type = aEvenement->type();
        if (type != QEvent::KeyPress && type != QEvent::FocusIn && type != QEvent::FocusOut &&
            type != QEvent::MouseButtonPress && type != QEvent::Show)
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
        // A click lands on the text inside the field.
        QObject *cible = type == QEvent::MouseButtonPress ? aObjet->parent() : aObjet;
        auto *champ = qobject_cast<QDateTimeEdit *>(cible);
        if (champ == nullptr)
            return false;
        if (type == QEvent::KeyPress)
            return TFrappe::pour(*champ).touche(*static_cast<QKeyEvent *>(aEvenement));
        if (TFrappe *f = TFrappe::de(*champ))
            f->termine();
        return false;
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
    const TPlageSaisie p = plageDuChamp(aChamp);
    const QDateTime v = aChamp.dateTime();
    return v >= p.minimum && v <= p.maximum;
}

QString raisonHorsPlage(const QDateTimeEdit &aChamp)
{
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
