#include "zk/src/gui/SaisieDates.h"

#include "zk/src/FormatFrancais.h"

#include <QApplication>
#include <QDateTimeEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QSignalBlocker>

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
            if (FAuBout && FDepart > 0) {
                // Typed on past the last section from a later one: a whole date (« 28/08/2026 »
                // after a click on the year), which starts at the first section.
                const QString frappes = FFrappes + c;
                fixe(FAvant);
                recommence(0);
                for (QChar k : frappes)
                    tape(k, *ligne);
            } else
                tape(c, *ligne);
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
        if (aTouche.key() == Qt::Key_Backspace && FSection >= 0 && !FTampon.isEmpty()) {
            FTampon.chop(1);
            FFrappes.chop(1);
            montreTampon(*ligne);
            return true;
        }
        termine();
        return false;
    }

    // The entry ends (focus lost or given, a click, another key): what was typed is taken.
    void termine()
    {
        if (FSection >= 0 && !FTampon.isEmpty())
            valideTampon();
        FSection = -1;
        FTampon.clear();
        FFrappes.clear();
        FVientDAvancer = false;
        FAuBout = false;
    }

private:
    static bool estChiffre(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }
    static bool estSeparateur(QChar c) { return c.isPrint() && (c.isPunct() || c.isSpace() || c.isSymbol()); }

    // One digit or separator of the entry under way.
    void tape(QChar c, QLineEdit &aLigne)
    {
        FFrappes += c;
        FAuBout = false;
        if (estChiffre(c)) {
            FTampon += c;
            FVientDAvancer = false;
            const TSectionChiffres &s = FSections[size_t(FSection)];
            if (FTampon.size() >= s.longueur || FTampon.toInt() * 10 > maximumSection(s.genre)) {
                valideTampon();
                avance();
            } else
                montreTampon(aLigne);
        } else if (!FTampon.isEmpty()) {
            valideTampon();
            avance();
        } else if (FVientDAvancer)
            FVientDAvancer = false; // « 28/ »: the day already moved on to the month
        else
            avance();
    }

    // The entry starts: at the section under the cursor, or at the first one when the whole
    // text is selected, the cursor is past it, or the text is not the value's.
    void commence(const QLineEdit &aLigne)
    {
        if (FSection >= 0 && FSection < static_cast<int>(FSections.size()))
            return;
        FAvant = FChamp.dateTime();
        recommence(sectionSous(aLigne));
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

    void recommence(int aSection)
    {
        FSection = FDepart = aSection;
        FTampon.clear();
        FFrappes.clear();
        FJourVoulu = FChamp.date().day();
        FVientDAvancer = false;
        FAuBout = false;
    }

    QString texteDe(const QDateTime &aValeur) const
    {
        return localeFrancaise().toString(aValeur, FChamp.displayFormat());
    }

    // The value's text with the section being typed showing only the digits typed so far.
    void montreTampon(QLineEdit &aLigne)
    {
        const TSectionChiffres &s = FSections[size_t(FSection)];
        QString texte = texteDe(FChamp.dateTime());
        texte.replace(s.debut, s.longueur, FTampon);
        // Unheard by the field, which would read "2/08/2026" as the 2nd at once and write it
        // back "02/08/2026": the digits are its only when the section is taken.
        const QSignalBlocker muet(aLigne);
        aLigne.setText(texte);
        aLigne.setCursorPosition(s.debut + static_cast<int>(FTampon.size()));
    }

    void selectionne(int aSection)
    {
        if (QLineEdit *ligne = FChamp.findChild<QLineEdit *>())
            ligne->setSelection(FSections[size_t(aSection)].debut, FSections[size_t(aSection)].longueur);
    }

    void avance()
    {
        FAuBout = FSection == static_cast<int>(FSections.size()) - 1;
        FSection = std::min(FSection + 1, static_cast<int>(FSections.size()) - 1);
        FTampon.clear();
        FVientDAvancer = true;
        selectionne(FSection);
    }

    // Puts the digits typed into the value; a value the field's range refuses is kept on
    // screen all the same.
    void valideTampon()
    {
        const TSectionChiffres &s = FSections[size_t(FSection)];
        const int n = std::min(FTampon.toInt(), maximumSection(s.genre));
        FTampon.clear();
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
            annee = s.longueur == 2 || n < 100 ? 2000 + n % 100 : n;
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
        if (QLineEdit *ligne = FChamp.findChild<QLineEdit *>(); ligne && ligne->text() != texteDe(aValeur))
            ligne->setText(texteDe(aValeur));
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
    int FSection = -1;
    // Where the entry started, the value before it and every digit and separator it took.
    int FDepart = 0;
    QDateTime FAvant;
    QString FFrappes;
    QString FTampon;
    int FJourVoulu = 1;
    bool FVientDAvancer = false;
    bool FAuBout = false; // the last section is complete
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
            type != QEvent::MouseButtonPress)
            return false;
        if (!aObjet->isWidgetType())
            return false;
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
    const TPlageSaisie p = plageDuChamp(aChamp);
    const QString format = aChamp.displayFormat();
    const QString minimum = localeFrancaise().toString(p.minimum, format);
    const QString maximum = localeFrancaise().toString(p.maximum, format);
    if (aChamp.displayedSections() & QDateTimeEdit::DateSections_Mask)
        return QStringLiteral("La date doit être comprise entre le %1 et le %2.").arg(minimum, maximum);
    return QStringLiteral("L'heure doit être comprise entre %1 et %2.").arg(minimum, maximum);
}

} // namespace zk
