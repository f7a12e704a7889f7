// The persistence stream at byte level: whole files compared byte for byte, the texts
// of the primitive values, and the read-time checks of damaged files.
#include "tests/support/TestSupport.h"
#include "zk/src/Configuration.h"
#include "zk/src/DateTime.h"
#include "zk/src/Types.h"
#include "zk/src/classes/ErreursFlux.h"
#include "zk/src/classes/TAleatoire.h"
#include "zk/src/classes/THorloge.h"
#include "zk/src/classes/TLowLevelRead.h"
#include "zk/src/classes/TLowLevelSniffer.h"
#include "zk/src/classes/TLowLevelWrite.h"
#include "zk/src/classes/TPanneAleatoire.h"
#include "zk/src/classes/TexteEnregistrable.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

using namespace zk;

namespace {

// The writer puts these three bytes before the first record. The byte tests add them to what they
// expect, and the damaged-file tests put them in front of handmade records.
const QByteArray BOM("\xEF\xBB\xBF", 3);

// Restores the three switches at the end of a test.
class Interrupteurs
{
public:
    // The switches are globals that the stream consults while it writes and reads, so the object
    // has to stay alive over both halves of a round trip, not just the writing.
    Interrupteurs(TSignature aSignature, TInversionChaine aInverser, TDecalageChaine aDecaler)
    {
        gReadWriteSignature = aSignature == TSignature::avec;
        gReadWriteInverserChaine = aInverser == TInversionChaine::avec;
        gReadWriteUtiliserDecalageChaine = aDecaler == TDecalageChaine::avec;
    }
    // Sets the switches to true rather than to the values the constructor found. Two of these must
    // therefore not overlap: the end of the inner one would turn everything on under the outer
    // one.
    ~Interrupteurs()
    {
        gReadWriteSignature = true;
        gReadWriteInverserChaine = true;
        gReadWriteUtiliserDecalageChaine = true;
    }
};

// The smallest IClassName that can be passed to the signature calls, so that a test can use names
// that belong to no real class.
class NomClasse : public IClassName
{
public:
    explicit NomClasse(QString aNom) : FNom(std::move(aNom)) {}
    QString ClassName() const override { return FNom; }

private:
    QString FNom;
};

// Runs a write action against a memory buffer and returns the finished bytes, mark included. The
// switches in force are those the caller has set.
QByteArray ecrit(quint8 aDecalage, const std::function<void(TLowLevelWrite &)> &aEcriture)
{
    QByteArray octets;
    {
        // The inner block destroys the writer before the buffer it was given is returned.
        TLowLevelWrite w(octets, aDecalage);
        aEcriture(w);
        // Comes after the action has written its records. If the action throws, this is skipped
        // and the exception goes to the caller.
        w.valider();
    }
    return octets;
}

// The record of an ASCII text as the stream stores it with both switches on.
QByteArray enregistrement(const QByteArray &aTexte, quint8 aDecalage)
{
    // The shifted units in UTF-8: two bytes each once past 0x7F.
    QString unites;
    // Going from last to first is the reversal. With shift 3, "42" gives '2'+3 = 0x35 and then
    // '4'+3 = 0x37, hence the bytes 02 35 37.
    for (qsizetype i = aTexte.size() - 1; i >= 0; --i)
        unites += QChar(static_cast<char16_t>(aTexte[i] + aDecalage));
    // The length counts units, not bytes: "-1234" shifted by 200 has length 5 but ten bytes of
    // text. Here it is one raw byte, which matches the stream only below 128; longer lengths need
    // several bytes.
    return QByteArray(1, static_cast<char>(aTexte.size())) + unites.toUtf8();
}

// The same for any text whose shifted units stay in the basic plane, inverted.
QByteArray enregistrementTexte(const QString &aTexte, quint8 aDecalage)
{
    QString unites;
    // The cast to char16_t drops the carry, as the stream does: a unit of 0xFFFF shifted by 5
    // becomes 0x0004. Reversal and shift are built in here, so the result suits only a stream with
    // both switches on.
    for (qsizetype i = aTexte.size() - 1; i >= 0; --i)
        unites += QChar(static_cast<char16_t>(aTexte[i].unicode() + aDecalage));
    // Same limit of 127 units as above, since the length is again written as a single byte.
    return QByteArray(1, static_cast<char>(aTexte.size())) + unites.toUtf8();
}

// The parts that are left out give midnight, which the writer shows as a date without a time.
TDateTime dateHeure(int a, int m, int j, int h = 0, int mn = 0, int s = 0)
{
    return enTDateTime(QDate(a, m, j), QTime(h, mn, s));
}

// Turns a failure into a text that can be compared. Only Exception and its subclasses are caught;
// another type leaves the helper and fails the test.
QString messageDe(const std::function<void()> &aAction)
{
    try {
        aAction();
    } catch (const Exception &e) {
        return e.message();
    }
    // An empty text means that nothing was thrown, so a comparison with an expected message fails
    // when the action wrongly succeeds.
    return QString();
}

// The message of a failed read. It carries the name of the method that reports the failure, so the
// tests also check which level of the reader refused the record.
QString lecture(const char *aMethode)
{
    return QString::fromUtf8("Erreur de lecture de flux dans la méthode %1").arg(QLatin1String(aMethode));
}

// The counterpart for refused writes; the wording is compared letter for letter.
QString ecriture(const char *aMethode)
{
    return QString::fromUtf8("Erreur d'écriture de flux dans la méthode %1").arg(QLatin1String(aMethode));
}

// One row of the byte table: the action is run with this shift, under the default switches, and
// the whole output is compared.
struct CasFichier
{
    const char *nom;
    quint8 decalage;
    std::function<void(TLowLevelWrite &)> ecriture;
    QByteArray attendu; // after the byte-order mark
};

} // namespace

TEST(Stream, FichiersOctetParOctet)
{
    const float unDixieme = 0.1f;
    // A record is a length followed by the text, and the length is itself stored as a UTF-8
    // character: 200 is U+00C8, hence C3 88. Literals such as "\x03" "dcb" are split because the
    // hexadecimal escape would otherwise swallow the letters d, c and b as further digits.
    const CasFichier cas[] = {
        {"Integer 42", 3, [](TLowLevelWrite &w) { w.WriteInteger(42); }, QByteArray("\x02\x35\x37", 3)},
        {"chaine vide", 7, [](TLowLevelWrite &w) { w.WriteString(QString()); }, QByteArray(1, '\0')},
        {"trois lettres", 1, [](TLowLevelWrite &w) { w.WriteString(QStringLiteral("abc")); },
         QByteArray("\x03"
                    "dcb")},
        {"unite enroulee", 5, [](TLowLevelWrite &w) { w.WriteString(QString(QChar(0xFFFF))); },
         QByteArray("\x01\x04", 2)},
        {"Int64 minimum", 0, [](TLowLevelWrite &w) { w.WriteInteger(std::numeric_limits<qint64>::min()); },
         enregistrement("-9223372036854775808", 0)},
        // Shifted past 0x7F, every character of a number takes two bytes.
        {"Integer negatif, decalage fort", 200, [](TLowLevelWrite &w) { w.WriteInteger(-1234); },
         enregistrement("-1234", 200)},
        {"Int64 maximum, decalage fort", 255,
         [](TLowLevelWrite &w) { w.WriteInteger(std::numeric_limits<qint64>::max()); },
         enregistrement("9223372036854775807", 255)},
        {"Booleen vrai, decalage fort", 130, [](TLowLevelWrite &w) { w.WriteBoolean(true); }, enregistrement("-1", 130)},
        // Shifted, the last two-byte unit and the first three-byte one.
        {"unite a la limite des deux octets", 10,
         [](TLowLevelWrite &w) { w.WriteString(QString::fromUtf16(u"\u07F5")); },
         enregistrementTexte(QString::fromUtf16(u"\u07F5"), 10)},
        {"unite passant aux trois octets", 10,
         [](TLowLevelWrite &w) { w.WriteString(QString::fromUtf16(u"\u07F6")); },
         enregistrementTexte(QString::fromUtf16(u"\u07F6"), 10)},
        {"Float 0.1", 0, [&](TLowLevelWrite &w) { w.WriteFloat(unDixieme); }, enregistrement("0,100000001490116", 0)},
        {"Float 7.5", 2, [](TLowLevelWrite &w) { w.WriteFloat(7.5f); }, enregistrement("7,5", 2)},
        {"DateTime minuit", 0, [](TLowLevelWrite &w) { w.WriteDateTime(dateHeure(2024, 9, 7)); },
         enregistrement("07/09/2024", 0)},
        {"DateTime 08:30", 0, [](TLowLevelWrite &w) { w.WriteDateTime(dateHeure(2024, 9, 7, 8, 30)); },
         enregistrement("07/09/2024 08:30:00", 0)},
        {"Date d'une date-heure", 0, [](TLowLevelWrite &w) { w.WriteDate(dateHeure(2024, 9, 7, 8, 30)); },
         enregistrement("07/09/2024", 0)},
        {"Booleens", 0,
         [](TLowLevelWrite &w) {
             // Booleans are stored as numbers in text form: "-1" for true and "0" for false.
             w.WriteBoolean(true);
             w.WriteBoolean(false);
         },
         enregistrement("-1", 0) + enregistrement("0", 0)},
        {"liste vide", 4, [](TLowLevelWrite &w) { w.WriteStrings({}); }, enregistrement("0", 4)},
        {"liste d'ids", 0,
         [](TLowLevelWrite &w) {
             // The count comes first as a record of its own, then one record for each identifier,
             // negative ones included.
             w.WriteListeIdentifiants({7, -12});
         },
         enregistrement("2", 0) + enregistrement("7", 0) + enregistrement("-12", 0)},
        {"accent sur deux octets", 0, [](TLowLevelWrite &w) { w.WriteString(QString::fromUtf8("é")); },
         QByteArray("\x01\xC3\xA9", 3)},
        {"longueur sur deux octets", 0, [](TLowLevelWrite &w) { w.WriteString(QString(200, QLatin1Char('x'))); },
         QByteArray("\xC3\x88", 2) + QByteArray(200, 'x')},
    };
    for (const CasFichier &c : cas) {
        SCOPED_TRACE(c.nom);
        // Compares the complete output, so an extra byte or a missing mark fails the case as
        // surely as a wrong letter.
        EXPECT_EQ(ecrit(c.decalage, c.ecriture), BOM + c.attendu);
    }
}

TEST(Stream, FichierSurDisqueIdentiqueALaMemoire)
{
    // Declared first so that it is destroyed last, after the writer and the reader that use a path
    // inside it.
    testsupport::DossierTemporaire dossier;
    const QString chemin = dossier.chemin(QStringLiteral("quarante-deux.bin"));
    {
        TLowLevelWrite w(chemin, 3);
        w.WriteInteger(42);
        // The file is completed here, and the block then ends the writer, before the path is
        // opened again for reading.
        w.valider();
    }
    // The same bytes as the "Integer 42" case gives in memory with the same shift.
    EXPECT_EQ(testsupport::lireOctets(chemin), BOM + QByteArray("\x02\x35\x37", 3));
    TLowLevelRead r(chemin, 3);
    EXPECT_EQ(r.ReadInteger(), 42);
}

TEST(Stream, RelectureDesValeurs)
{
    // The explicit byte count carries the conversion past the embedded NUL, where a plain C string
    // would stop. The last two units wrap round under shift 200: 0xFFFF becomes 0x00C7 and 0xFFFA
    // becomes 0x00C2, and reading has to undo that.
    const QString texte = QString::fromUtf8("Élève\n\0 ① ligne", 18) + QChar(0xFFFF) + QChar(0xFFFA);
    // Records carry no mark of their type, so the reads further down must follow exactly this
    // order.
    const QByteArray octets = ecrit(200, [&](TLowLevelWrite &w) {
        w.WriteString(texte);
        w.WriteInteger(std::numeric_limits<qint64>::min());
        w.WriteInteger(std::numeric_limits<qint64>::max());
        w.WriteFloat(0.1f);
        // Small enough to be written with an exponent, which the reader must accept along with the
        // decimal comma.
        w.WriteFloat(-3.25e-7f);
        w.WriteFloat(std::numeric_limits<float>::max());
        w.WriteDateTime(dateHeure(2024, 9, 7, 8, 30, 15));
        // Year 70 means the year 70, not 1970: the text holds four digits, so nothing is left to a
        // two-digit year rule.
        w.WriteDateTime(dateHeure(70, 9, 27));
        // WriteDate drops the time, which is why the matching read expects midnight of the same
        // day.
        w.WriteDate(dateHeure(2024, 9, 7, 23, 59, 59));
        // The empty string in the middle must keep its place, as a record of length zero, instead
        // of being skipped or ending the list.
        w.WriteStrings({QStringLiteral("un"), QString(), QStringLiteral("trois")});
        // The second identifier does not fit in 32 bits.
        w.WriteListeIdentifiants({1, 99999999999LL});
    });
    TLowLevelRead r(octets, 200);
    EXPECT_EQ(r.ReadString(), texte);
    EXPECT_EQ(r.ReadInteger(), std::numeric_limits<qint64>::min());
    EXPECT_EQ(r.ReadInteger(), std::numeric_limits<qint64>::max());
    EXPECT_EQ(r.ReadFloat(), 0.1f);
    EXPECT_EQ(r.ReadFloat(), -3.25e-7f);
    EXPECT_EQ(r.ReadFloat(), std::numeric_limits<float>::max());
    EXPECT_EQ(r.ReadDateTime(), dateHeure(2024, 9, 7, 8, 30, 15));
    EXPECT_EQ(r.ReadDateTime(), dateHeure(70, 9, 27));
    EXPECT_EQ(r.ReadDate(), dateHeure(2024, 9, 7));
    EXPECT_EQ(r.ReadStrings(), QStringList({QStringLiteral("un"), QString(), QStringLiteral("trois")}));
    EXPECT_EQ(r.ReadListeIdentifiants(), TListeIdentifiants({1, 99999999999LL}));
    // Shows that the reads consumed exactly what was written; a method that left part of its
    // record behind would be seen here.
    EXPECT_EQ(r.octetsRestants(), 0);
    // A read at the end of the stream fails with the usual read message instead of giving a
    // default value.
    EXPECT_EQ(messageDe([&] { r.ReadInteger(); }), lecture("ReadInteger"));
}

TEST(Stream, AutreDecalageDonneDAutresLettresSansEchec)
{
    const QByteArray octets = ecrit(1, [](TLowLevelWrite &w) { w.WriteString(QStringLiteral("abc")); });
    EXPECT_EQ(TLowLevelRead(octets, 1).ReadString(), QStringLiteral("abc"));
    // The file does not record its shift, and a plain string read with the wrong one is not
    // detected. 'a' is stored as 0x62, and taking away 2 gives 0x60, the grave accent.
    EXPECT_EQ(TLowLevelRead(octets, 2).ReadString(), QStringLiteral("`ab"));
}

TEST(Stream, InterrupteursCoupes)
{
    // The object covers the read below as well: a reader working with the switches on would undo a
    // shift and a reversal that were not applied.
    Interrupteurs i(TSignature::avec, TInversionChaine::sans, TDecalageChaine::sans);
    const QByteArray octets = ecrit(9, [](TLowLevelWrite &w) { w.WriteString(QStringLiteral("abc")); });
    // Shift 9 is given to the writer but leaves no trace, because the switch decides whether it is
    // used.
    EXPECT_EQ(octets, BOM + QByteArray("\x03"
                                       "abc"));
    EXPECT_EQ(TLowLevelRead(octets, 9).ReadString(), QStringLiteral("abc"));
}

TEST(Stream, TextesDesFloats)
{
    // Texts have 15 significant digits of the exact float value, with a decimal comma. That value
    // is not always the literal: 16777217 is stored as 16777216, and 1e15f as 999999986991104,
    // still below 1E15 and so without an exponent. The next float up gets one, as does 0.0001f,
    // which is stored just under 1E-4.
    const struct
    {
        float valeur;
        const char *texte;
    } cas[] = {
        {0.0f, "0"},
        {-0.0f, "0"},
        {7.5f, "7,5"},
        {-2.0f, "-2"},
        {123456.0f, "123456"},
        {0.5f, "0,5"},
        {0.25f, "0,25"},
        {1e20f, "1,00000002004088E20"},
        {std::ldexp(1.0f, 50), "1,12589990684262E15"},
        {std::ldexp(1.0f, 40), "1099511627776"},
        {0.0001f, "9,99999974737875E-5"},
        {0.0078125f, "0,0078125"},
        {1.0f, "1"},
        {-1.0f, "-1"},
        {16777217.0f, "16777216"},
        {-123456789.0f, "-123456792"},
        {999999986991104.0f, "999999986991104"},
        {1e15f, "999999986991104"},
        {std::nextafter(1e15f, 2e15f), "1,00000005409997E15"},
        {-std::nextafter(1e15f, 2e15f), "-1,00000005409997E15"},
        {std::numeric_limits<float>::infinity(), "INF"},
        {-std::numeric_limits<float>::infinity(), "-INF"},
    };
    for (const auto &c : cas)
        testsupport::essaieLigne(c.texte, [&] {
            EXPECT_EQ(TLowLevelWrite::texteFloat(c.valeur), QLatin1String(c.texte));
            // Fifteen digits are more than the nine that identify a float, so the text must lead
            // back to the very same value.
            const auto relu = TLowLevelRead::texteVersFloat(QString::fromLatin1(c.texte));
            ASSERT_TRUE(relu.has_value());
            // Minus zero is written "0" and read as plus zero; the check passes because the two
            // compare equal.
            EXPECT_EQ(*relu, c.valeur);
        });
    // NaN is not equal to itself, so it cannot be a row of the table and needs its own test.
    EXPECT_TRUE(std::isnan(*TLowLevelRead::texteVersFloat(TLowLevelWrite::texteFloat(std::nanf("")))));

    // Whole numbers take a shorter way: the same text as 15 significant digits, up to the
    // last float below 1E15.
    int ecarts = 0;
    // Steps of about 7 percent cover the whole range in some 500 values. The nextafter on top
    // makes sure that the step moves forward and varies the low bits.
    for (float v = 1.0f; v < 1e15f; v = std::nextafter(v * 1.07f, 2e15f)) {
        // Truncation keeps to whole numbers, the ones that take the shorter way, and both signs
        // are tried.
        for (const float w : {std::trunc(v), -std::trunc(v)}) {
            char brut[40];
            // The reference goes through double. Below 1E15, general format with 15 digits prints
            // a whole number without point or exponent, so no comma has to be substituted.
            const auto r =
                std::to_chars(brut, brut + sizeof brut, static_cast<double>(w), std::chars_format::general, 15);
            // Differences are counted and checked once after the loop, which keeps a systematic
            // error from printing hundreds of failures.
            ecarts += TLowLevelWrite::texteFloat(w) != QLatin1String(brut, r.ptr - brut);
        }
    }
    EXPECT_EQ(ecarts, 0);
}

// The writer computes the calendar itself: it must give QDate's day for every year a
// date can hold, across leap rules, century and era boundaries.
TEST(Stream, TextesDesDatesSelonLeCalendrier)
{
    // QDate supplies the reference text, computed independently of the writer's own arithmetic.
    const auto attendu = [](const QDate &d) { return d.toString(QStringLiteral("dd/MM/yyyy")); };
    // The days around the places where calendar arithmetic slips: 1900 and 2100 have no 29
    // February while 2000 and 400 do, and no days are missing in October 1582. 30/12/1899 is day 0
    // of TDateTime, so earlier dates are negative numbers.
    const QDate bornes[] = {QDate(1, 1, 1),      QDate(1, 2, 28),     QDate(1, 3, 1),    QDate(4, 2, 29),
                            QDate(100, 2, 28),   QDate(100, 3, 1),    QDate(400, 2, 29), QDate(1582, 10, 4),
                            QDate(1582, 10, 15), QDate(1899, 12, 30), QDate(1900, 2, 28), QDate(1900, 3, 1),
                            QDate(2000, 2, 29),  QDate(2000, 3, 1),   QDate(2100, 2, 28), QDate(9999, 12, 31)};
    for (const QDate &d : bornes) {
        EXPECT_EQ(TLowLevelWrite::texteDate(enTDateTime(d, QTime())), attendu(d)) << attendu(d).toStdString();
        // The last second of the day must not be rounded up into the next date, on either side of
        // day 0.
        EXPECT_EQ(TLowLevelWrite::texteDateTime(enTDateTime(d, QTime(23, 59, 59))), attendu(d) + QStringLiteral(" 23:59:59"))
            << attendu(d).toStdString();
    }
    // Every day of the years a school uses, then a sample of the whole range.
    int ecarts = 0;
    for (QDate d(1990, 1, 1); d <= QDate(2110, 12, 31); d = d.addDays(1))
        ecarts += TLowLevelWrite::texteDate(enTDateTime(d, QTime())) != attendu(d);
    // A step of 97 days gives about 37,650 dates over the whole range and falls on shifting days
    // and months from year to year.
    for (QDate d(1, 1, 1); d <= QDate(9999, 12, 31); d = d.addDays(97))
        ecarts += TLowLevelWrite::texteDate(enTDateTime(d, QTime())) != attendu(d);
    EXPECT_EQ(ecarts, 0);
}

TEST(Stream, LectureDesNombresAvecVirguleOuPoint)
{
    EXPECT_EQ(TLowLevelRead::texteVersFloat(u"2,5"), 2.5f);
    EXPECT_EQ(TLowLevelRead::texteVersFloat(u"2.5"), 2.5f);
    EXPECT_EQ(TLowLevelRead::texteVersFloat(u"-1,5E3"), -1500.0f);
    // Refused texts include numbers in a form other parsers take, such as hexadecimal, and 1E40,
    // which is well formed but beyond the largest float, about 3.4E38. A text must be valid as a
    // whole: the 2 of "2 5" is not taken alone.
    for (const char16_t *faux : {u"", u"2,5,1", u"1e", u"abc", u"1E40", u",", u"2 5", u"0x10"}) {
        SCOPED_TRACE(QString::fromUtf16(faux).toStdString());
        EXPECT_FALSE(TLowLevelRead::texteVersFloat(faux).has_value());
    }
}

TEST(Stream, LecturesDesBooleens)
{
    // Numbers other than zero count as true, decimals included, and the words true and false are
    // taken in either case. Any other text here, the empty one too, is a failure and not false.
    const struct
    {
        const char *texte;
        int attendu; // 1 true, 0 false, -1 failure
    } cas[] = {
        {"-1", 1}, {"1", 1},     {"2,5", 1},   {"2.5", 1}, {"TRUE", 1}, {"true", 1},
        {"0", 0},  {"false", 0}, {"FALSE", 0}, {"0,0", 0}, {"oui", -1}, {"", -1},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.texte);
        // Written as a string because WriteBoolean could produce only "-1" and "0".
        const QByteArray octets = ecrit(11, [&](TLowLevelWrite &w) { w.WriteString(QString::fromLatin1(c.texte)); });
        TLowLevelRead r(octets, 11);
        if (c.attendu < 0)
            EXPECT_EQ(messageDe([&] { r.ReadBoolean(); }), lecture("ReadBoolean"));
        else
            EXPECT_EQ(r.ReadBoolean(), c.attendu == 1);
    }
}

TEST(Stream, SignatureIncorrecte)
{
    const QByteArray octets =
        ecrit(0, [](TLowLevelWrite &w) { w.WriteSignature(NomClasse(QStringLiteral("TEquipe"))); });
    // A fresh reader for each attempt, since a signature check consumes its record.
    EXPECT_EQ(TLowLevelRead(octets, 0).ReadSignature(NomClasse(QStringLiteral("TEquipe"))), QStringLiteral("TEquipe"));
    TLowLevelRead r(octets, 0);
    // The message names the class the caller asked for, not the one found in the stream.
    EXPECT_EQ(messageDe([&] { r.ReadSignature(NomClasse(QStringLiteral("TListeContrats"))); }),
              QStringLiteral("Signature de flux incorrecte dans la classe TListeContrats"));
}

TEST(Stream, FichierNeContenantQueLaMarque)
{
    testsupport::DossierTemporaire dossier;
    const QString chemin = dossier.chemin(QStringLiteral("bom.bin"));
    testsupport::ecrireOctets(chemin, BOM);
    // Opening such a file succeeds; the failure comes with the first read, because no record
    // follows the mark.
    EXPECT_EQ(messageDe([&] { TLowLevelRead(chemin, 0).ReadInteger(); }), lecture("ReadInteger"));
    // At the end of the stream a signature check reports a wrong signature, not a read error, so
    // callers see the same message for an empty file as for a foreign one.
    EXPECT_EQ(messageDe([&] { TLowLevelRead(chemin, 0).ReadSignature(NomClasse(QStringLiteral("TEquipe"))); }),
              QStringLiteral("Signature de flux incorrecte dans la classe TEquipe"));
}

TEST(Stream, CodagesSelonLaMarque)
{
    // The same record three times, "42" with shift 3. Without a mark the bytes are taken as UTF-8.
    // In UTF-16 the length is a two-byte unit like the letters, in the byte order that the mark
    // announces.
    const struct
    {
        const char *nom;
        QByteArray octets;
    } cas[] = {
        {"UTF-8 sans marque", QByteArray("\x02\x35\x37", 3)},
        {"UTF-16 LE", QByteArray("\xFF\xFE\x02\x00\x35\x00\x37\x00", 8)},
        {"UTF-16 BE", QByteArray("\xFE\xFF\x00\x02\x00\x35\x00\x37", 8)},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        TLowLevelRead r(c.octets, 3);
        EXPECT_EQ(r.ReadInteger(), 42);
        // The second read must find the end of the stream, which shows that the bytes of the first
        // record were counted correctly in each encoding.
        EXPECT_EQ(messageDe([&] { r.ReadString(); }), lecture("ReadString"));
    }
}

TEST(Stream, EnregistrementsEndommagesRefusesALaLecture)
{
    // Each row breaks one rule. EF BF BD is a length of 65533 with one letter behind it. C0 80 is
    // NUL in more bytes than allowed. ED A0 80 is the surrogate D800. F0 9F 98 80 makes two units
    // where the length allows one. Impossible counts are reported by the list method, but a
    // missing element by ReadString, which reads the elements.
    const struct
    {
        const char *nom;
        QByteArray octets; // after the byte-order mark
        std::function<void(TLowLevelRead &)> lecture;
        const char *methode;
    } cas[] = {
        {"longueur au-dela du fichier",
         QByteArray("\x05"
                    "ab"),
         [](TLowLevelRead &r) { r.ReadString(); }, "ReadString"},
        {"longueur enorme",
         QByteArray("\xEF\xBF\xBD"
                    "a"),
         [](TLowLevelRead &r) { r.ReadString(); }, "ReadString"},
        {"UTF-8 invalide", QByteArray("\x02\xC3\x28", 3), [](TLowLevelRead &r) { r.ReadString(); }, "ReadString"},
        {"forme trop longue", QByteArray("\x01\xC0\x80", 3), [](TLowLevelRead &r) { r.ReadString(); }, "ReadString"},
        {"surrogate code en UTF-8", QByteArray("\x01\xED\xA0\x80", 4), [](TLowLevelRead &r) { r.ReadString(); },
         "ReadString"},
        {"paire coupee par la longueur", QByteArray("\x01\xF0\x9F\x98\x80", 5),
         [](TLowLevelRead &r) { r.ReadString(); }, "ReadString"},
        {"sequence tronquee", QByteArray("\x01\xE2\x82", 3), [](TLowLevelRead &r) { r.ReadString(); }, "ReadString"},
        {"Integer trop grand", enregistrement("9223372036854775808", 0), [](TLowLevelRead &r) { r.ReadInteger(); },
         "ReadInteger"},
        {"Integer non numerique", enregistrement("4 2", 0), [](TLowLevelRead &r) { r.ReadInteger(); }, "ReadInteger"},
        {"Integer vide", QByteArray(1, '\0'), [](TLowLevelRead &r) { r.ReadInteger(); }, "ReadInteger"},
        {"date inexistante", enregistrement("31/02/2024", 0), [](TLowLevelRead &r) { r.ReadDate(); }, "ReadDate"},
        {"mois 13", enregistrement("01/13/2024", 0), [](TLowLevelRead &r) { r.ReadDateTime(); }, "ReadDateTime"},
        {"heure 25", enregistrement("01/12/2024 25:00:00", 0), [](TLowLevelRead &r) { r.ReadDateTime(); },
         "ReadDateTime"},
        {"date avec heure", enregistrement("01/12/2024 08:00:00", 0), [](TLowLevelRead &r) { r.ReadDate(); },
         "ReadDate"},
        {"Float trop grand", enregistrement("1E39", 0), [](TLowLevelRead &r) { r.ReadFloat(); }, "ReadFloat"},
        {"compte de chaines enorme", enregistrement("1000000000000", 0), [](TLowLevelRead &r) { r.ReadStrings(); },
         "ReadStrings"},
        {"compte de chaines negatif", enregistrement("-1", 0), [](TLowLevelRead &r) { r.ReadStrings(); },
         "ReadStrings"},
        {"compte d'ids enorme", enregistrement("999999", 0) + enregistrement("1", 0),
         [](TLowLevelRead &r) { r.ReadListeIdentifiants(); }, "ReadListeIdentifiants"},
        {"chaine manquante dans une liste", enregistrement("2", 0) + enregistrement("a", 0),
         [](TLowLevelRead &r) { r.ReadStrings(); }, "ReadString"},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        // Shift 0 leaves the handmade bytes as they stand, so the damage lies in the record itself
        // and not in a shifted form of it.
        TLowLevelRead r(BOM + c.octets, 0);
        // The member c.lecture performs the read, while the free function lecture builds the
        // message expected from it.
        EXPECT_EQ(messageDe([&] { c.lecture(r); }), lecture(c.methode));
    }
}

// UTF-16 files carry any unit; what the writer could not write back is refused on reading.
TEST(Stream, SurrogatesIsolesRefusesEnUTF16)
{
    // All in little-endian order after the mark FF FE. The first two rows have half a pair, the
    // third has both halves in the wrong order, and in the last the length unit itself is D800.
    const struct
    {
        const char *nom;
        QByteArray octets;
    } cas[] = {
        {"haut isole", QByteArray("\xFF\xFE\x02\x00\x01\xD8\x41\x00", 8)},
        {"bas isole", QByteArray("\xFF\xFE\x01\x00\x01\xDC", 6)},
        {"paire inversee", QByteArray("\xFF\xFE\x02\x00\x00\xDC\x00\xD8", 8)},
        {"longueur surrogate", QByteArray("\xFF\xFE\x00\xD8", 4)},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        TLowLevelRead r(c.octets, 0);
        EXPECT_EQ(messageDe([&] { r.ReadString(); }), lecture("ReadString"));
    }
    // Set only now, so the rows above ran with the reversal on. From here on units are taken in
    // file order.
    Interrupteurs i(TSignature::avec, TInversionChaine::sans, TDecalageChaine::sans);
    // Length 2, then D83D and DE00: a high half followed by its low half, which is the valid pair
    // for U+1F600.
    const QByteArray paire("\xFF\xFE\x02\x00\x3D\xD8\x00\xDE", 8);
    EXPECT_EQ(TLowLevelRead(paire, 0).ReadString(), QString::fromUtf8("\xF0\x9F\x98\x80"));
}

TEST(Stream, PaireHorsPlanDeBaseSansInversion)
{
    // The reversal has to be off: it would store the low half before the high one, and UTF-8 has
    // no form for that.
    Interrupteurs i(TSignature::avec, TInversionChaine::sans, TDecalageChaine::sans);
    const QString emoji = QString::fromUtf8("a\xF0\x9F\x98\x80z");
    const QByteArray octets = ecrit(0, [&](TLowLevelWrite &w) { w.WriteString(emoji); });
    // The length is 4 because the emoji counts as two units, although the text takes six bytes.
    EXPECT_EQ(octets, BOM + QByteArray("\x04"
                                       "a\xF0\x9F\x98\x80z"));
    EXPECT_EQ(TLowLevelRead(octets, 0).ReadString(), emoji);
}

TEST(Stream, TexteNonTransportableRefuse)
{
    const QString horsPlan = QString::fromUtf8("\xF0\x9F\x98\x80");
    // Reasons for refusal: a length above 65535 does not fit in one unit, and a length from D800
    // to DFFF would itself be a surrogate. 0xD7FF is a valid unit, but shift 1 turns it into
    // 0xD800. A pair is lost when the text is reversed.
    const struct
    {
        const char *nom;
        QString texte;
        quint8 decalage;
    } cas[] = {
        {"plus de 65535 unites", QString(65536, QLatin1Char('a')), 0},
        {"longueur dans D800..DFFF", QString(0xD800, QLatin1Char('a')), 0},
        {"surrogate isole", QString(QChar(0xDC00)), 0},
        {"unite stockee dans D800..DFFF", QString(QChar(0xD7FF)), 1},
        {"hors plan de base avec inversion", horsPlan, 0},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        QByteArray octets;
        {
            TLowLevelWrite w(octets, c.decalage);
            EXPECT_EQ(messageDe([&] { w.WriteString(c.texte); }), ecriture("WriteString"));
            // Nothing of the refused record is written; the writer goes on.
            w.WriteString(QStringLiteral("ok"));
            w.valider();
        }
        // Reads the first record of the stream, so even a length left behind by the refused text
        // would spoil the result.
        EXPECT_EQ(TLowLevelRead(octets, c.decalage).ReadString(), QStringLiteral("ok"));
    }
    QByteArray octets;
    TLowLevelWrite w(octets, 0);
    // NaN stands for no day, and the 1e12 days of the next check lie far beyond the year 9999.
    // Both are refused under the name of the method called.
    EXPECT_EQ(messageDe([&] { w.WriteDate(std::nan("")); }), ecriture("WriteDate"));
    EXPECT_EQ(messageDe([&] { w.WriteDateTime(1e12); }), ecriture("WriteDateTime"));
    // Before the epoch the fraction still counts forwards from midnight.
    EXPECT_EQ(TLowLevelWrite::texteDate(-1.25), QStringLiteral("29/12/1899"));
    // The whole part -1 gives 29/12/1899 and the fraction 0.25 gives 06:00. Plain arithmetic on a
    // negative number would give 18:00 on the 28th instead.
    EXPECT_EQ(TLowLevelWrite::texteDateTime(-1.25), QStringLiteral("29/12/1899 06:00:00"));
}

TEST(Stream, TraceDeLecture)
{
    testsupport::DossierTemporaire dossier;
    const QString trace = dossier.chemin(QStringLiteral("sniffer.log"));
    // The sniffer is not handed this clock, yet its lines carry the fixed time. It therefore has
    // to exist before the first traced read, or the expected text would depend on the hour of the
    // run.
    const THorlogeFixee horloge(QDateTime(QDate(2024, 9, 7), QTime(8, 30)));
    {
        // Declared before the reader that holds a pointer to it, and destroyed with the block
        // before the log is read back.
        TLowLevelSniffer sniffer(trace);
        const QByteArray octets = ecrit(2, [](TLowLevelWrite &w) { w.WriteString(QStringLiteral("abc")); });
        TLowLevelRead r(octets, 2, &sniffer);
        EXPECT_EQ(r.ReadString(), QStringLiteral("abc"));
    }
    // A string read leaves two lines: the length before the letters are read, then the text after
    // shift and reversal have been undone.
    const QString attendu = QString::fromUtf8("[07/09/2024 08:30:00] On va lire 3 caractère(s)\n"
                                              "[07/09/2024 08:30:00] On a lu \"abc\"\n");
    EXPECT_EQ(QString::fromUtf8(testsupport::lireOctets(trace)), attendu);
}

TEST(Stream, PanneAleatoire)
{
    // The arguments are a percentage, then the lowest and highest value to draw. A percentage
    // above 100 fails the assertion.
    EXPECT_THROW(TPanneAleatoire(101, 0, 1), EAssertionFailed);
    // Equal bounds are refused too, as the minimum must be strictly smaller. The text is compared
    // letter for letter, spelling included.
    EXPECT_EQ(messageDe([] { TPanneAleatoire(50, 3, 3); }),
              QString::fromUtf8("aValeurMin doit être strictement inféfieure à aValeurMax"));

    // At 0 and 100 percent the outcome does not depend on the draws, so these checks need no fixed
    // seed.
    TPanneAleatoire jamais(0, 0, 10);
    TPanneAleatoire toujours(100, 0, 10);
    for (int i = 0; i < 200; ++i) {
        EXPECT_FALSE(jamais.enPanne());
        EXPECT_TRUE(toujours.enPanne());
        const qint32 v = toujours.valeurAleatoire();
        EXPECT_GE(v, -1);
        EXPECT_LE(v, 10);
    }

    // Same seed, same faults; a length replaced by a negative value fails the read.
    const QByteArray octets = ecrit(0, [](TLowLevelWrite &w) {
        for (int i = 0; i < 50; ++i)
            w.WriteString(QStringLiteral("x"));
    });
    auto tirage = [&] {
        // Sets the seed again on each call, before anything is drawn; the second run would
        // otherwise continue the sequence of the first.
        TAleatoire::fixeGraine(1234);
        // The whole range is negative, so whichever value is drawn is an impossible length and the
        // read fails.
        TPanneAleatoire panne(30, -5, -1);
        TLowLevelRead r(octets, 0, nullptr, &panne);
        int lus = 0;
        // The exception is the expected end of the loop. The counter then holds the number of
        // strings read before the first fault.
        try {
            for (; lus < 50; ++lus)
                r.ReadString();
        } catch (const EErreurLectureFlux &) {
        }
        return lus;
    };
    const int premier = tirage();
    // If all 50 reads passed, no fault would have struck and the equality checked next would prove
    // nothing.
    EXPECT_LT(premier, 50);
    EXPECT_EQ(tirage(), premier);
}

// Numbers and dates are written and read without going through a QString; what they
// give must be what the general path gives, whatever the shift and the reversal.
TEST(Stream, ChiffresSansPassageParLeTexte)
{
    // Chosen around the limits of a direct digit reader: signs, leading zeros, 18 and 19 digits,
    // the largest and smallest 64-bit values and the first one too large, then texts that are
    // wrong only at the end, only at the start, or empty.
    const char *textes[] = {"0",
                            "-1",
                            "+5",
                            "007",
                            "-0",
                            "42",
                            "999999999999999999",
                            "9223372036854775807",
                            "-9223372036854775808",
                            "9223372036854775808",
                            "12a",
                            "-",
                            " 7",
                            "",
                            "1,5",
                            "2.5"};
    for (const bool inverser : {true, false}) {
        Interrupteurs i(TSignature::avec, TInversionChaine{inverser}, TDecalageChaine::avec);
        // The shift changes how many bytes a digit takes. With 41 digits stay on one byte, though
        // the 'a' of "12a" needs two. With 100 they take two. With 200 the lead byte changes
        // inside the digits: '7' gives U+00FF, C3 BF, and '8' gives U+0100, C4 80.
        for (const int decalage : {0, 41, 100, 200, 255}) {
            for (const char *texte : textes) {
                SCOPED_TRACE(::testing::Message()
                             << '"' << texte << "\" decalage " << decalage << " inverser " << inverser);
                const QString t = QString::fromLatin1(texte);
                // Three copies of the text, one for each of the typed reads below, since a read
                // uses up its record.
                const QByteArray octets = ecrit(static_cast<quint8>(decalage), [&](TLowLevelWrite &w) {
                    for (int n = 0; n < 3; ++n)
                        w.WriteString(t);
                });
                TLowLevelRead r(octets, static_cast<quint8>(decalage));
                // The conversion from a QString is the reference. Where it gives no value, the
                // stream read must fail as well, and with its own method name.
                const auto entier = TLowLevelRead::texteVersInteger(t);
                if (entier)
                    EXPECT_EQ(r.ReadInteger(), *entier);
                else
                    EXPECT_EQ(messageDe([&] { r.ReadInteger(); }), lecture("ReadInteger"));
                const auto booleen = TLowLevelRead::texteVersBoolean(t);
                if (booleen)
                    EXPECT_EQ(r.ReadBoolean(), *booleen);
                else
                    EXPECT_EQ(messageDe([&] { r.ReadBoolean(); }), lecture("ReadBoolean"));
                const auto flottant = TLowLevelRead::texteVersFloat(t);
                if (flottant)
                    EXPECT_EQ(r.ReadFloat(), *flottant);
                else
                    EXPECT_EQ(messageDe([&] { r.ReadFloat(); }), lecture("ReadFloat"));
            }
            // Both 64-bit limits are included: the minimum has no positive counterpart, so a
            // writer that simply changed the sign would go wrong on it.
            const qint64 entiers[] = {
                0, -1, 7, 1234567890123LL, std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max()};
            for (const qint64 v : entiers) {
                SCOPED_TRACE(v);
                // The typed write must match, byte for byte, the same number written as a string.
                EXPECT_EQ(ecrit(static_cast<quint8>(decalage), [&](TLowLevelWrite &w) { w.WriteInteger(v); }),
                          ecrit(static_cast<quint8>(decalage),
                                [&](TLowLevelWrite &w) { w.WriteString(QString::number(v)); }));
            }
            // The same comparison for the other types, against texts written out by hand. Year 7
            // must be padded to four digits, and WriteDate must drop 23:59.
            EXPECT_EQ(ecrit(static_cast<quint8>(decalage),
                            [&](TLowLevelWrite &w) {
                                w.WriteBoolean(true);
                                w.WriteFloat(0.1f);
                                w.WriteDateTime(dateHeure(2024, 9, 7, 8, 30, 15));
                                w.WriteDate(dateHeure(7, 1, 2, 23, 59));
                            }),
                      ecrit(static_cast<quint8>(decalage), [&](TLowLevelWrite &w) {
                          w.WriteString(QStringLiteral("-1"));
                          w.WriteString(QStringLiteral("0,100000001490116"));
                          w.WriteString(QStringLiteral("07/09/2024 08:30:15"));
                          w.WriteString(QStringLiteral("02/01/0007"));
                      }));
        }
    }
}

// A signature is compared on the bytes when it can be: the same answers as the text.
TEST(Stream, SignaturesSelonLeDecalage)
{
    for (const bool inverser : {true, false}) {
        Interrupteurs i(TSignature::avec, TInversionChaine{inverser}, TDecalageChaine::avec);
        for (const int decalage : {0, 41, 100, 200, 255}) {
            SCOPED_TRACE(::testing::Message() << "decalage " << decalage << " inverser " << inverser);
            // The integer at the end serves to check the position of the reader after refused
            // signatures.
            const QByteArray octets = ecrit(static_cast<quint8>(decalage), [](TLowLevelWrite &w) {
                w.WriteSignature(NomClasse(QStringLiteral("TBarrette")));
                w.WriteSignature(NomClasse(QStringLiteral("TBarrette")));
                w.WriteSignature(NomClasse(QStringLiteral("TBarrettes")));
                w.WriteInteger(7);
            });
            TLowLevelRead r(octets, static_cast<quint8>(decalage));
            EXPECT_EQ(r.ReadSignature(NomClasse(QStringLiteral("TBarrette"))), QStringLiteral("TBarrette"));
            // Same length and a different last letter, so comparing lengths or a prefix is not
            // enough. With the reversal on, that letter is the first one stored.
            EXPECT_THROW(r.ReadSignature(NomClasse(QStringLiteral("TBarrettf"))), ESignatureFluxIncorrecte);
            // The stored name is one letter longer and begins with the name asked for; it must not
            // be taken for a match.
            EXPECT_THROW(r.ReadSignature(NomClasse(QStringLiteral("TBarrette"))), ESignatureFluxIncorrecte);
            // A refused signature has still been consumed: after two refusals the reader stands
            // exactly on the integer.
            EXPECT_EQ(r.ReadInteger(), 7);
        }
    }
}

// Records written again (class names, dates, digits, booleans) take shorter ways: each must
// give the bytes of its text written as a string, whatever came before it in the same
// stream and whatever the switches are at that record.
TEST(Stream, EnregistrementsRepetesCommeLeursTextes)
{
    // Pairs a typed write with the text it must be equivalent to, so that one list can produce
    // both streams.
    struct Enregistrement
    {
        std::function<void(TLowLevelWrite &)> type;
        QString texte;
    };
    const TDateTime jour = dateHeure(2024, 9, 7, 8, 30, 15);
    // A name built at run time: another copy of a literal's text.
    const QString barretteCopie = QStringLiteral("TBarr") + QStringLiteral("ette");
    // The order matters, because a record may reuse work from an earlier one. A name returns after
    // a longer one that begins with it, a long name comes twice, the same day alternates with and
    // without its time, and then the day changes while the time does not.
    std::vector<Enregistrement> suite = {
        {[](TLowLevelWrite &w) { w.WriteSignature(NomClasse(QStringLiteral("TBarrette"))); }, "TBarrette"},
        {[&](TLowLevelWrite &w) { w.WriteSignature(NomClasse(barretteCopie)); }, "TBarrette"},
        {[](TLowLevelWrite &w) { w.WriteSignature(NomClasse(QStringLiteral("TBarrettes"))); }, "TBarrettes"},
        {[](TLowLevelWrite &w) { w.WriteSignature(NomClasse(QStringLiteral("TBarrette"))); }, "TBarrette"},
        {[](TLowLevelWrite &w) { w.WriteSignature(NomClasse(QString::fromUtf8("TÉtéÿ"))); },
         QString::fromUtf8("TÉtéÿ")},
        {[](TLowLevelWrite &w) { w.WriteSignature(NomClasse(QString(61, QLatin1Char('T')))); },
         QString(61, QLatin1Char('T'))},
        {[](TLowLevelWrite &w) { w.WriteSignature(NomClasse(QString(61, QLatin1Char('T')))); },
         QString(61, QLatin1Char('T'))},
        {[&](TLowLevelWrite &w) { w.WriteDateTime(jour); }, "07/09/2024 08:30:15"},
        {[&](TLowLevelWrite &w) { w.WriteDate(jour); }, "07/09/2024"},
        {[&](TLowLevelWrite &w) { w.WriteDateTime(jour); }, "07/09/2024 08:30:15"},
        {[&](TLowLevelWrite &w) { w.WriteDateTime(jour); }, "07/09/2024 08:30:15"},
        {[&](TLowLevelWrite &w) { w.WriteDate(jour + 1); }, "08/09/2024"},
        {[](TLowLevelWrite &w) { w.WriteBoolean(true); }, "-1"},
        {[](TLowLevelWrite &w) { w.WriteBoolean(false); }, "0"},
        {[](TLowLevelWrite &w) { w.WriteInteger(9); }, "9"},
        {[](TLowLevelWrite &w) { w.WriteInteger(10); }, "10"},
        {[](TLowLevelWrite &w) { w.WriteInteger(-3); }, "-3"},
    };
    // First more class names than are kept, twice over.
    std::vector<Enregistrement> debut;
    // The second pass asks again for names that later ones may have pushed out by then.
    for (int n = 0; n < 2; ++n) {
        for (int c = 0; c < 12; ++c) {
            const QString nom = QStringLiteral("TClasse%1").arg(c);
            // The name is captured by value because the loop variable is gone when the action
            // runs.
            debut.push_back({[nom](TLowLevelWrite &w) { w.WriteSignature(NomClasse(nom)); }, nom});
        }
    }
    // Pairs of reversal and shift, 1 for on. The four rounds cover every combination, so bytes
    // prepared under one setting would show up if they were reused under another.
    const int reglages[][2] = {{1, 1}, {0, 1}, {1, 0}, {0, 0}};
    for (const int decalage : {0, 41, 255}) {
        SCOPED_TRACE(decalage);
        // The whole suite four times in one stream, the switches changed between rounds.
        QByteArray attendu;
        {
            // The reference stream: the same sequence under the same switches, written through
            // WriteString alone.
            TLowLevelWrite w(attendu, static_cast<quint8>(decalage));
            for (const Enregistrement &e : debut)
                w.WriteString(e.texte);
            for (const auto &r : reglages) {
                // Lives for one round. Its destructor turns the switches back on before the next
                // round sets its own.
                Interrupteurs i(TSignature::avec, TInversionChaine{r[0] != 0}, TDecalageChaine{r[1] != 0});
                for (const Enregistrement &e : suite)
                    w.WriteString(e.texte);
            }
            w.valider();
        }
        QByteArray octets;
        {
            TLowLevelWrite w(octets, static_cast<quint8>(decalage));
            for (const Enregistrement &e : debut)
                e.type(w);
            for (const auto &r : reglages) {
                Interrupteurs i(TSignature::avec, TInversionChaine{r[0] != 0}, TDecalageChaine{r[1] != 0});
                for (const Enregistrement &e : suite)
                    e.type(w);
            }
            w.valider();
        }
        // The streams are compared as a whole, because a fault may appear only in a record that
        // follows a particular other one.
        EXPECT_EQ(octets, attendu);
    }
    // A date refused after a valid one leaves the next records as they should be.
    QByteArray octets;
    {
        TLowLevelWrite w(octets, 41);
        w.WriteDateTime(jour);
        // The refusal comes between two writes of the same date, where a half-updated memory of
        // the last day would spoil the second.
        EXPECT_EQ(messageDe([&] { w.WriteDateTime(std::nan("")); }), ecriture("WriteDateTime"));
        w.WriteDateTime(jour);
        w.WriteDate(jour);
        w.valider();
    }
    TLowLevelRead r(octets, 41);
    // Exactly two date-times and one date come back, so the refused write left no bytes between
    // them.
    EXPECT_EQ(r.ReadDateTime(), jour);
    EXPECT_EQ(r.ReadDateTime(), jour);
    EXPECT_EQ(r.ReadDate(), dateHeure(2024, 9, 7));
}

// What the user may type: everything the files of every shift can carry, and nothing else.
TEST(TexteEnregistrable, CaracteresEtLongueurs)
{
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    const QString fin = QString::fromUtf8(" ne peut pas être enregistré dans le fichier de données.");
    // 0xD7BF is accepted and 0xD7D0 is not, although both are valid characters: a shift of 48
    // takes the second to 0xD800. The longest text has 0xD7FF = 55295 units for a like reason, as
    // one more would make the length a surrogate. The narrow and no-break spaces in the messages
    // are part of the comparison.
    const struct
    {
        const char *nom;
        QString texte;
        QString message; // empty: accepted
    } cas[] = {
        {"vide", QString(), QString()},
        {"accents et guillemets", QString::fromUtf8("Inès « Noël » cœur Œ àéèêëïîôùûüç"), QString()},
        {"derniers caracteres du plan de base", QString::fromUtf8("\xEF\xBF\xBD\xEE\x80\x80\xEF\xBF\xBF"), QString()},
        {"juste sous la zone refusee", QString(QChar(0xD7BF)), QString()},
        {"longueur maximale", QString(0xD7FF, QLatin1Char('a')), QString()},
        {"emoji", QString::fromUtf8("Inès ") + emoji,
         QString::fromUtf8("Le caractère «\u00A0") + emoji + QString::fromUtf8("\u00A0» (U+1F600)") + fin},
        {"surrogate haut isole", QStringLiteral("a") + QChar(0xD83D) + QStringLiteral("b"),
         QString::fromUtf8("Le caractère U+D83D") + fin},
        {"surrogate bas isole", QString(QChar(0xDE00)), QString::fromUtf8("Le caractère U+DE00") + fin},
        {"paire inversee", QString(QChar(0xDE00)) + QChar(0xD83D), QString::fromUtf8("Le caractère U+DE00") + fin},
        {"unite qu'un decalage rend surrogate", QString(QChar(0xD7D0)),
         QString::fromUtf8("Le caractère «\u00A0\xED\x9F\x90\u00A0» (U+D7D0)") + fin},
        {"longueur dans la zone des surrogates", QString(0xD800, QLatin1Char('a')),
         QString::fromUtf8("Ce texte est trop long pour être enregistré dans le fichier de données (55\u202F296 "
                           "caractères, 55\u202F295 au plus).")},
        {"65536 unites", QString(65536, QLatin1Char('a')),
         QString::fromUtf8("Ce texte est trop long pour être enregistré dans le fichier de données (65\u202F536 "
                           "caractères, 55\u202F295 au plus).")},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        // The three functions must agree: an empty reason, a true answer and the absence of an
        // exception all mean that the text is accepted.
        EXPECT_EQ(raisonTexteNonEnregistrable(c.texte), c.message);
        EXPECT_EQ(texteEnregistrable(c.texte), c.message.isEmpty());
        EXPECT_EQ(messageDe([&] { verifieTexteEnregistrable(c.texte); }), c.message);
    }
}

// The invisible characters: refused everywhere (NUL, DEL, C1, the bidirectional overrides
// and isolates), or only in a one-line text (the tab and the line breaks). The message names
// the character by its code and its French name.
TEST(TexteEnregistrable, CaracteresInvisibles)
{
    // The start of the message, with code and name; one of the three endings below is added
    // according to the reason for the refusal.
    const auto nom = [](const char *aCode, const char *aNom) {
        return QString::fromUtf8("Le caractère invisible %1 (%2)").arg(QLatin1String(aCode), QString::fromUtf8(aNom));
    };
    const QString partout = QString::fromUtf8(" n'est pas accepté dans un texte.");
    const QString ligne = QString::fromUtf8(" n'est pas accepté dans un texte d'une seule ligne.");
    const QString sens = QString::fromUtf8(" n'est pas accepté\u00A0: il changerait le sens d'affichage du texte.");
    // Break characters are rendered as a space so that words do not run together, and the others
    // are removed. U+0085 belongs to both groups: refused even in a text of several lines, yet
    // rendered as a space.
    const struct
    {
        const char *nom;
        char16_t unite;
        QString messageLigne;    // in a one-line text
        bool refuseSurPlusieurs; // also in a text of several lines
        QString rendu;           // texteRenduEnregistrable of "a" + unit + "b", one line
    } cas[] = {
        {"NUL", 0x0000, nom("U+0000", "caractère nul") + partout, true, QStringLiteral("ab")},
        {"sonnerie", 0x0007, nom("U+0007", "caractère de contrôle") + partout, true, QStringLiteral("ab")},
        {"tabulation", u'\t', nom("U+0009", "tabulation") + ligne, false, QStringLiteral("a b")},
        {"saut de ligne", u'\n', nom("U+000A", "saut de ligne") + ligne, false, QStringLiteral("a b")},
        {"retour chariot", u'\r', nom("U+000D", "retour chariot") + ligne, false, QStringLiteral("a b")},
        {"DEL", 0x007F, nom("U+007F", "caractère de contrôle") + partout, true, QStringLiteral("ab")},
        {"C1", 0x0085, nom("U+0085", "saut de ligne") + partout, true, QStringLiteral("a b")},
        {"separateur de ligne", 0x2028, nom("U+2028", "séparateur de ligne") + ligne, false, QStringLiteral("a b")},
        {"U+202A", 0x202A, nom("U+202A", "enchâssement gauche à droite") + sens, true, QStringLiteral("ab")},
        {"U+202E", 0x202E, nom("U+202E", "forçage droite à gauche") + sens, true, QStringLiteral("ab")},
        {"U+2066", 0x2066, nom("U+2066", "isolat gauche à droite") + sens, true, QStringLiteral("ab")},
        {"U+2069", 0x2069, nom("U+2069", "fin d'isolat directionnel") + sens, true, QStringLiteral("ab")},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        const QString texte = QStringLiteral("a") + QChar(c.unite) + QStringLiteral("b");
        EXPECT_EQ(raisonTexteNonEnregistrable(texte, TLigneUnique::oui), c.messageLigne);
        EXPECT_EQ(messageDe([&] { verifieTexteEnregistrable(texte, TLigneUnique::oui); }), c.messageLigne);
        // Without the second argument the text may have several lines, so the tab and the line
        // breaks pass here.
        EXPECT_EQ(texteEnregistrable(texte), !c.refuseSurPlusieurs);
        if (c.refuseSurPlusieurs) {
            // A character refused in both kinds of text gives the same message in both.
            EXPECT_EQ(raisonTexteNonEnregistrable(texte), c.messageLigne);
        }
        EXPECT_EQ(texteRenduEnregistrable(texte, TLigneUnique::oui), c.rendu);
        // Whatever was put in, the rendered text must pass the check made with the same line
        // setting; the next line does the same for several lines.
        EXPECT_TRUE(texteEnregistrable(texteRenduEnregistrable(texte, TLigneUnique::oui), TLigneUnique::oui));
        EXPECT_TRUE(texteEnregistrable(texteRenduEnregistrable(texte)));
    }
    // Around them, what a French text needs stays accepted on one line.
    for (const QString &accepte : {QString::fromUtf8("Inès « Noël » Œ\u00A0:\u202Fx"), QString(QChar(0x200E))})
        EXPECT_TRUE(texteEnregistrable(accepte, TLigneUnique::oui)) << accepte.toStdString();
}

// The rule matches the writer: every accepted unit is written and read back under every
// shift the program's files may use.
TEST(TexteEnregistrable, ToutCeQuiEstAccepteSEcritEtSeRelit)
{
    QString tous;
    // The counter is wider than 16 bits on purpose: a char16_t would wrap from 0xFFFF to 0 and the
    // loop would not end.
    for (uint u = 0; u <= 0xFFFF; ++u)
        if (!uniteNonEnregistrable(char16_t(u)))
            tous.append(QChar(char16_t(u)));
    // Together the accepted units are more than one text may hold, so they are spread over two
    // records.
    const QString partie = tous.left(LONGUEUR_MAXIMALE_TEXTE);
    const QString reste = tous.mid(LONGUEUR_MAXIMALE_TEXTE);
    // The bound itself is excluded: shifts run from 0 to DECALAGE_MAXIMAL_TEXTE - 1. A wider range
    // here would call for a wider refused zone below 0xD800.
    for (int k = 0; k < DECALAGE_MAXIMAL_TEXTE; ++k) {
        SCOPED_TRACE(k);
        const QByteArray octets = ecrit(static_cast<quint8>(k), [&](TLowLevelWrite &w) {
            w.WriteString(partie);
            w.WriteString(reste);
        });
        TLowLevelRead r(octets, static_cast<quint8>(k));
        EXPECT_EQ(r.ReadString(), partie);
        EXPECT_EQ(r.ReadString(), reste);
    }
}

// A file that holds a text no file of the program could write back is refused when read,
// never at the next save. With the reversal off (not the program's setting) the stream
// keeps carrying what it can.
TEST(TexteEnregistrable, RefuseALaLecture)
{
    // One unit, U+D7D0, in valid UTF-8. It is refused even with shift 0, where it could be written
    // back, because the rule covers the other shifts as well.
    const QByteArray jamoD7D0 = BOM + QByteArray("\x01\xED\x9F\x90", 4);
    EXPECT_EQ(messageDe([&] { TLowLevelRead(jamoD7D0, 0).ReadString(); }), lecture("ReadString"));
    // A well-formed pair in file order, refused while the reversal is on.
    const QByteArray paireUtf16("\xFF\xFE\x02\x00\x3D\xD8\x00\xDE", 8);
    EXPECT_EQ(messageDe([&] { TLowLevelRead(paireUtf16, 0).ReadString(); }), lecture("ReadString"));
    // Placed after the two refusals, which need the default switches. The same bytes are accepted
    // from here on.
    Interrupteurs i(TSignature::avec, TInversionChaine::sans, TDecalageChaine::sans);
    EXPECT_EQ(TLowLevelRead(jamoD7D0, 0).ReadString(), QString(QChar(0xD7D0)));
}

TEST(TexteEnregistrable, TexteSystemeRenduEnregistrable)
{
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    const QString remplacement(QChar::ReplacementCharacter);
    // Accented letters must come through unchanged; only what cannot be stored is replaced.
    EXPECT_EQ(texteRenduEnregistrable(QStringLiteral("/home/jérôme")), QStringLiteral("/home/jérôme"));
    // The two units of the emoji become a single replacement character, not one for each half.
    EXPECT_EQ(texteRenduEnregistrable(QStringLiteral("/home/") + emoji + QStringLiteral("/x")),
              QStringLiteral("/home/") + remplacement + QStringLiteral("/x"));
    // A lone surrogate and a valid unit too close to the surrogates are each replaced, so the
    // length stays at two.
    EXPECT_EQ(texteRenduEnregistrable(QString(QChar(0xDC00)) + QChar(0xD7FF)), remplacement + remplacement);
    // A text that is too long is cut at the limit rather than refused.
    EXPECT_EQ(texteRenduEnregistrable(QString(70000, QLatin1Char('a'))).size(), LONGUEUR_MAXIMALE_TEXTE);
}
