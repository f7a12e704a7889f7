// What a date field's text reads: a whole date as it stands, never completed.
#include "zk/src/LectureDate.h"

#include <gtest/gtest.h>

namespace {

// Checks how a typed or pasted text becomes a date, against two ranges: one school year here, and
// birth dates below. litDate tells an incomplete text, a day that does not exist and a date
// outside the range apart by its reason, while dateCollee only gives a date or none. The range
// also helps to choose the century of a two-digit year.
const zk::TPlageDate ANNEE{QDate(2026, 8, 1), QDate(2027, 7, 31)};
// Read as 2090, "90" would pass the end of this range, so it becomes 1990. "01" would fit as 1901
// or 2001, and the later one is taken.
const zk::TPlageDate NAISSANCE{QDate(1900, 1, 1), QDate(2026, 12, 15)};

} // namespace

TEST(LectureDate, CeQueLeTexteLit)
{
    const QString plage = QStringLiteral("La date doit être comprise entre le 01/08/2026 et le 31/07/2027.");
    const struct
    {
        const char *texte;
        zk::TPlageDate plage;
        bool facultatif;
        QDate date;
        QString raison;
    } cas[] = {
        {"28/08/2026", ANNEE, false, QDate(2026, 8, 28), {}},
        {"1/2/2027", ANNEE, false, QDate(2027, 2, 1), {}},
        {"01/10/26", ANNEE, false, QDate(2026, 10, 1), {}},
        {"12/03/90", NAISSANCE, true, QDate(1990, 3, 12), {}},
        {"12/03/01", NAISSANCE, true, QDate(2001, 3, 12), {}},
        {"31/02/2027", ANNEE, false, {}, zk::RAISON_DATE_INEXISTANTE},
        {"00/05/2027", ANNEE, false, {}, zk::RAISON_DATE_INEXISTANTE},
        {"30/06/202", ANNEE, false, {}, zk::RAISON_DATE_INCOMPLETE},
        {"30/06/2", ANNEE, false, {}, zk::RAISON_DATE_INCOMPLETE},
        {"30//2027", ANNEE, false, {}, zk::RAISON_DATE_INCOMPLETE},
        {"/12/0320", NAISSANCE, true, {}, zk::RAISON_DATE_INCOMPLETE},
        {"12/03/", NAISSANCE, true, {}, zk::RAISON_DATE_INCOMPLETE},
        {"", ANNEE, false, {}, zk::RAISON_DATE_INCOMPLETE},
        {"", NAISSANCE, true, {}, {}},
        {"15/08/2026", ANNEE, false, QDate(2026, 8, 15), {}},
        {"15/07/2026", ANNEE, false, QDate(2026, 7, 15), plage},
        {"15/08/27", ANNEE, false, QDate(2027, 8, 15), plage},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.texte);
        // A date outside the range is still returned along with its reason, so callers must look
        // at the reason and not only at the date. A year of one or three digits counts as
        // incomplete, and an empty text is accepted only where the field is optional.
        const zk::TLectureDate l = zk::litDate(QString::fromUtf8(c.texte), c.plage, c.facultatif);
        EXPECT_EQ(l.date, c.date);
        EXPECT_EQ(l.raison, c.raison);
        EXPECT_EQ(l.vide, QString::fromUtf8(c.texte).isEmpty());
    }
}

TEST(LectureDate, DatesCollees)
{
    const struct
    {
        const char *texte;
        QDate date;
    } cas[] = {
        {"15/05/2027", QDate(2027, 5, 15)},
        {" 15.05.2027\n", QDate(2027, 5, 15)},
        {"2027-05-15", QDate(2027, 5, 15)},
        {"15/5/27", QDate(2027, 5, 15)},
        {"1/2/2027", QDate(2027, 2, 1)},
        {"02/09/202616/06/2027", {}},
        {"31/02/2027", {}},
        {"15/05.2027", {}},
        {"lundi", {}},
        {"", {}},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.texte);
        // Either day first or ISO order, with one kind of separator throughout: "15/05.2027" and
        // two dates run together give nothing.
        const QDate d = zk::dateCollee(QString::fromUtf8(c.texte), ANNEE);
        // Turns any invalid result into the null date, the one the table holds.
        EXPECT_EQ(d.isValid() ? d : QDate(), c.date);
    }
}
