#include "zk/src/classes/TLowLevelWrite.h"

#include "zk/src/Configuration.h"
#include "zk/src/MessagesSysteme.h"
#include "zk/src/classes/ErreursFlux.h"
#include "zk/src/classes/TFichierAtomique.h"

#include <QFileDevice>
#include <QIODevice>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>

namespace zk {

namespace {

constexpr char BOM_UTF8[] = "\xEF\xBB\xBF";

struct ETexteNonTransportable
{};

inline bool estSurrogate(char16_t u)
{
    return u >= 0xD800 && u <= 0xDFFF;
}

inline char *encodeUnite(char *p, char16_t u)
{
    if (u < 0x80) {
        *p++ = static_cast<char>(u);
    } else if (u < 0x800) {
        *p++ = static_cast<char>(0xC0 | (u >> 6));
        *p++ = static_cast<char>(0x80 | (u & 0x3F));
    } else {
        *p++ = static_cast<char>(0xE0 | (u >> 12));
        *p++ = static_cast<char>(0x80 | ((u >> 6) & 0x3F));
        *p++ = static_cast<char>(0x80 | (u & 0x3F));
    }
    return p;
}

inline char *encodePaire(char *p, char16_t haut, char16_t bas)
{
    const char32_t c = 0x10000 + ((char32_t(haut) - 0xD800) << 10) + (char32_t(bas) - 0xDC00);
    *p++ = static_cast<char>(0xF0 | (c >> 18));
    *p++ = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    *p++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    *p++ = static_cast<char>(0x80 | (c & 0x3F));
    return p;
}

// Encodes the stored units (already shifted, in stored order) given by aUnite(i).
// A stored text must be well-formed UTF-16, or its UTF-8 form would not give the same
// units back: a lone or reversed surrogate is refused.
template <typename F>
char *encodeTexte(char *p, qsizetype aLongueur, F aUnite)
{
    for (qsizetype i = 0; i < aLongueur; ++i) {
        const char16_t u = aUnite(i);
        if (u < 0x80) {
            *p++ = static_cast<char>(u);
        } else if (!estSurrogate(u)) {
            p = encodeUnite(p, u);
        } else {
            if (u >= 0xDC00 || i + 1 >= aLongueur)
                throw ETexteNonTransportable{};
            const char16_t suivante = aUnite(i + 1);
            if (suivante < 0xDC00 || suivante > 0xDFFF)
                throw ETexteNonTransportable{};
            p = encodePaire(p, u, suivante);
            ++i;
        }
    }
    return p;
}

// The Float record's text into aTexte (40 characters at most): general format, 15
// significant digits of the value widened, "," as separator; NAN, INF, -INF.
qsizetype texteFloatAscii(float v, char *aTexte)
{
    auto copie = [aTexte](const char *t) {
        const qsizetype n = static_cast<qsizetype>(std::strlen(t));
        std::memcpy(aTexte, t, static_cast<size_t>(n));
        return n;
    };
    if (std::isnan(v))
        return copie("NAN");
    if (std::isinf(v))
        return copie(v > 0 ? "INF" : "-INF");
    if (v == 0.0f)
        return copie("0");
    // A whole number below 1E15 (most stored values: coefficients, sizes) is its digits in
    // that format; the general conversion costs far more than the record.
    const double d = static_cast<double>(v);
    if (std::fabs(d) < 1e15 && std::trunc(d) == d) {
        const auto r = std::to_chars(aTexte, aTexte + 40, static_cast<qint64>(d));
        return r.ptr - aTexte;
    }
    // The choice between fixed and scientific notation is C's %G (scientific below 1E-4
    // or from 1E15).
    char brut[40];
    const auto r = std::to_chars(brut, brut + sizeof brut, static_cast<double>(v), std::chars_format::general, 15);
    char *q = aTexte;
    for (const char *p = brut; p < r.ptr; ++p) {
        if (*p == '.') {
            *q++ = ',';
        } else if (*p == 'e') {
            // "E", a "-" only when negative, no leading zeros: 1E20, 9E-5.
            *q++ = 'E';
            ++p;
            if (*p == '-')
                *q++ = '-';
            if (*p == '-' || *p == '+')
                ++p;
            while (p + 1 < r.ptr && *p == '0')
                ++p;
            while (p < r.ptr)
                *q++ = *p++;
            break;
        } else {
            *q++ = *p;
        }
    }
    return q - aTexte;
}

char *deuxChiffres(char *p, int v)
{
    p[0] = static_cast<char>('0' + v / 10);
    p[1] = static_cast<char>('0' + v % 10);
    return p + 2;
}

// Year, month and day of a Julian day of years 1 to 9999 (all a stored date can hold),
// in the proleptic Gregorian calendar as QDate has it, without its general calendar code.
void jourCivilEcriture(qint64 aJourJulien, int &aAnnee, int &aMois, int &aJour)
{
    // Days counted from 1 March of year 0, in eras of 400 years.
    const qint64 z = aJourJulien - 1721120;
    const qint64 ere = z / 146097;
    const qint64 jourEre = z - ere * 146097;
    const qint64 anneeEre = (jourEre - jourEre / 1460 + jourEre / 36524 - jourEre / 146096) / 365;
    const qint64 jourAnnee = jourEre - (365 * anneeEre + anneeEre / 4 - anneeEre / 100);
    const qint64 moisMars = (5 * jourAnnee + 2) / 153;
    aJour = static_cast<int>(jourAnnee - (153 * moisMars + 2) / 5 + 1);
    aMois = static_cast<int>(moisMars < 10 ? moisMars + 3 : moisMars - 9);
    aAnnee = static_cast<int>(ere * 400 + anneeEre + (aMois <= 2 ? 1 : 0));
}

// "dd/MM/yyyy", then " hh:mm:ss" when aAvecHeure and the time of day is not midnight;
// 0 when no such day.
qsizetype texteDateAscii(TDateTime aDateTime, bool aAvecHeure, char *aTexte)
{
    qint64 jourJulien = 0;
    qint64 ms = 0;
    if (!decomposeJourEtMs(aAvecHeure ? aDateTime : jourDe(aDateTime), jourJulien, ms))
        return 0;
    int annee = 0;
    int mois = 0;
    int jour = 0;
    jourCivilEcriture(jourJulien, annee, mois, jour);
    char *p = deuxChiffres(aTexte, jour);
    *p++ = '/';
    p = deuxChiffres(p, mois);
    *p++ = '/';
    p = deuxChiffres(p, annee / 100);
    p = deuxChiffres(p, annee % 100);
    if (aAvecHeure && ms != 0) {
        const int secondes = static_cast<int>(ms / 1000);
        *p++ = ' ';
        p = deuxChiffres(p, secondes / 3600);
        *p++ = ':';
        p = deuxChiffres(p, secondes / 60 % 60);
        *p++ = ':';
        p = deuxChiffres(p, secondes % 60);
    }
    return p - aTexte;
}

} // namespace

TLowLevelWrite::TLowLevelWrite(const QString &aFilename, quint8 aDecalage, TLiensCible aLiens)
    : FFilename(aFilename), FDecalage(aDecalage),
      FFichier(std::make_unique<TFichierAtomique>(aFilename, TPermissionsFichier::conservees, aLiens))
{
    FTampon = std::make_unique<char[]>(CAPACITE_TAMPON);
    FUnites = std::make_unique<char16_t[]>(0x10000);
    ecrireOctets(BOM_UTF8, 3);
}

TLowLevelWrite::TLowLevelWrite(QByteArray &aDestination, quint8 aDecalage)
    : FDecalage(aDecalage), FMemoire(&aDestination)
{
    FTampon = std::make_unique<char[]>(CAPACITE_TAMPON);
    FUnites = std::make_unique<char16_t[]>(0x10000);
    ecrireOctets(BOM_UTF8, 3);
}

TLowLevelWrite::TLowLevelWrite(QIODevice &aDevice, quint8 aDecalage) : FDecalage(aDecalage), FDevice(&aDevice)
{
    FTampon = std::make_unique<char[]>(CAPACITE_TAMPON);
    FUnites = std::make_unique<char16_t[]>(0x10000);
    ecrireOctets(BOM_UTF8, 3);
}

TLowLevelWrite::~TLowLevelWrite()
{
    // A memory or device stream gets what was written; a file that was not validated
    // is dropped by its TFichierAtomique, the previous file staying as it was.
    if (!FFichier) {
        try {
            viderTampon();
        } catch (...) {
        }
    }
}

void TLowLevelWrite::viderTampon()
{
    if (FTaille == 0)
        return;
    if (FFichier) {
        FFichier->ecrire(FTampon.get(), FTaille);
    } else if (FMemoire) {
        FMemoire->append(FTampon.get(), FTaille);
    } else if (FDevice) {
        if (FDevice->write(FTampon.get(), FTaille) != FTaille) {
            const auto *fichier = qobject_cast<const QFileDevice *>(FDevice);
            throw Exception(fichier ? messageErreurFichier(*fichier) : FDevice->errorString());
        }
    }
    FTaille = 0;
}

void TLowLevelWrite::ecrireOctets(const char *aDonnees, qsizetype aTaille)
{
    if (FTaille + aTaille > CAPACITE_TAMPON)
        viderTampon();
    std::memcpy(FTampon.get() + FTaille, aDonnees, static_cast<size_t>(aTaille));
    FTaille += aTaille;
}

void TLowLevelWrite::ecrireEnregistrement(const QString &s)
{
    ecrireEnregistrement(reinterpret_cast<const char16_t *>(s.constData()), s.size());
}

void TLowLevelWrite::ecrireEnregistrementAscii(const char *aTexte, qsizetype aLongueur)
{
    // An ASCII unit shifted by at most 255 stays below 0x800: one or two bytes, never a
    // surrogate, so nothing here can be refused.
    Q_ASSERT(aLongueur < 0x80);
    if (FTaille + 1 + 2 * aLongueur > CAPACITE_TAMPON)
        viderTampon();
    char *const debut = FTampon.get() + FTaille;
    char *p = debut;
    *p++ = static_cast<char>(aLongueur);
    const unsigned k = decalageCourant();
    const bool inverse = gReadWriteInverserChaine;
    for (qsizetype i = 0; i < aLongueur; ++i) {
        p = encodeCourt(p, static_cast<unsigned char>(aTexte[inverse ? aLongueur - 1 - i : i]) + k);
    }
    FTaille += p - debut;
}

void TLowLevelWrite::ecrireEnregistrementEntier(qint64 i)
{
    if (!gReadWriteInverserChaine) {
        char texte[24];
        const auto r = std::to_chars(texte, texte + sizeof texte, i);
        ecrireEnregistrementAscii(texte, r.ptr - texte);
        return;
    }
    // The reversed text is the digits from the lowest, then the sign: made in place,
    // with no text to turn round. 20 characters at most, 2 bytes each.
    if (FTaille + 1 + 2 * 20 > CAPACITE_TAMPON)
        viderTampon();
    char *const debut = FTampon.get() + FTaille;
    char *p = debut + 1;
    const unsigned k = decalageCourant();
    quint64 v = i < 0 ? 0 - static_cast<quint64>(i) : static_cast<quint64>(i);
    int longueur = 0;
    do {
        p = encodeCourt(p, '0' + static_cast<unsigned>(v % 10) + k);
        v /= 10;
        ++longueur;
    } while (v != 0);
    if (i < 0) {
        p = encodeCourt(p, '-' + k);
        ++longueur;
    }
    *debut = static_cast<char>(longueur);
    FTaille += p - debut;
}

void TLowLevelWrite::ecrireEnregistrement(const char16_t *texte, qsizetype longueur)
{
    if (longueur > 0xFFFF || (longueur >= 0xD800 && longueur <= 0xDFFF))
        throw ETexteNonTransportable{};
    // Room for the worst case: a 3-byte length and 4 bytes per unit.
    if (FTaille + 3 + 4 * longueur > CAPACITE_TAMPON)
        viderTampon();

    char *const debut = FTampon.get() + FTaille;
    char *p = encodeUnite(debut, static_cast<char16_t>(longueur));
    const char16_t k = gReadWriteUtiliserDecalageChaine ? FDecalage : 0;
    const bool inverse = gReadWriteInverserChaine;
    // The usual text (letters, accents) stays below 0x800 once shifted: its units are
    // encoded straight from the text, with no stored copy.
    unsigned brut = 0;
    for (qsizetype i = 0; i < longueur; ++i)
        brut |= texte[i];
    if (brut + k < 0x800) {
        if (inverse) {
            for (qsizetype i = longueur - 1; i >= 0; --i)
                p = encodeCourt(p, unsigned(texte[i]) + k);
        } else {
            for (qsizetype i = 0; i < longueur; ++i)
                p = encodeCourt(p, unsigned(texte[i]) + k);
        }
        FTaille += p - debut;
        return;
    }
    // Otherwise the stored units first (shifted, reversed), then their UTF-8 form.
    char16_t *const unites = FUnites.get();
    char16_t ou = 0;
    if (inverse) {
        for (qsizetype i = 0; i < longueur; ++i) {
            const char16_t u = char16_t(texte[longueur - 1 - i] + k);
            unites[i] = u;
            ou |= u;
        }
    } else {
        for (qsizetype i = 0; i < longueur; ++i) {
            const char16_t u = char16_t(texte[i] + k);
            unites[i] = u;
            ou |= u;
        }
    }
    if (ou < 0x800) {
        // Only one- and two-byte forms (the usual case, shifted letters included):
        // both bytes are stored and the pointer moves by the form's length.
        for (qsizetype i = 0; i < longueur; ++i)
            p = encodeCourt(p, unites[i]);
    } else {
        // A refused record throws before FTaille moves: nothing of it is written.
        p = encodeTexte(p, longueur, [unites](qsizetype i) { return unites[i]; });
    }
    FTaille += p - debut;
}

void TLowLevelWrite::valider()
{
    viderTampon();
    if (FFichier)
        FFichier->valider();
}

// The primitive writers: any failure inside becomes the failure naming the primitive.
#define ZK_ECRITURE(methode, corps)                                                                                    \
    try {                                                                                                              \
        corps;                                                                                                         \
    } catch (...) {                                                                                                    \
        throw EErreurEcritureFlux(methode);                                                                            \
    }

void TLowLevelWrite::WriteString(const QString &s)
{
    ZK_ECRITURE("WriteString", ecrireEnregistrement(s))
}

void TLowLevelWrite::ecrireEntierGeneral(qint64 i)
{
    ZK_ECRITURE("WriteInteger", ecrireEnregistrementEntier(i))
}

void TLowLevelWrite::ecrireBooleenGeneral(bool b)
{
    ZK_ECRITURE("WriteBoolean", ecrireEnregistrementEntier(b ? -1 : 0))
}

void TLowLevelWrite::WriteFloat(float v)
{
    ZK_ECRITURE("WriteFloat", {
        char texte[40];
        ecrireEnregistrementAscii(texte, texteFloatAscii(v, texte));
    })
}

void TLowLevelWrite::ecrireDate(TDateTime aDateTime, bool aAvecHeure)
{
    const quint64 bits = std::bit_cast<quint64>(aDateTime);
    if (FLongueurDate == 0 || bits != FDateMemorisee || aAvecHeure != FDateAvecHeure) {
        FLongueurDate = 0;
        const qsizetype n = texteDateAscii(aDateTime, aAvecHeure, FTexteDate);
        if (n == 0)
            throw ETexteNonTransportable{};
        FDateMemorisee = bits;
        FDateAvecHeure = aAvecHeure;
        FLongueurDate = n;
    }
    ecrireEnregistrementAscii(FTexteDate, FLongueurDate);
}

void TLowLevelWrite::WriteDate(TDateTime aDate)
{
    ZK_ECRITURE("WriteDate", ecrireDate(aDate, false))
}

void TLowLevelWrite::WriteDateTime(TDateTime aDateTime)
{
    ZK_ECRITURE("WriteDateTime", ecrireDate(aDateTime, true))
}

void TLowLevelWrite::ecrireSignature(const QString &aNom)
{
    const unsigned k = decalageCourant();
    const bool inverse = gReadWriteInverserChaine;
    const qsizetype n = aNom.size();
    for (const TSignatureEncodee &e : FSignatures) {
        // The same literal is the same text; another copy is compared unit by unit.
        if (e.FTaille != 0 && e.FNom.size() == n && e.FDecalage == k && e.FInverse == inverse &&
            (e.FNom.constData() == aNom.constData() ||
             std::memcmp(e.FNom.constData(), aNom.constData(), static_cast<size_t>(n) * sizeof(QChar)) == 0)) {
            ecrireOctets(e.FOctets, e.FTaille);
            return;
        }
    }
    if (n > LONGUEUR_SIGNATURE_MEMORISEE) {
        ecrireEnregistrement(aNom);
        return;
    }
    // Room first, so that the record is written in one piece after FTaille.
    if (FTaille + 3 + 4 * n > CAPACITE_TAMPON)
        viderTampon();
    const qsizetype debut = FTaille;
    ecrireEnregistrement(aNom);
    const qsizetype taille = FTaille - debut;
    if (taille > static_cast<qsizetype>(sizeof(TSignatureEncodee::FOctets)))
        return; // units beyond two bytes: not kept
    TSignatureEncodee &e = FSignatures[FProchaineSignature];
    FProchaineSignature = (FProchaineSignature + 1) % static_cast<int>(std::size(FSignatures));
    e.FNom = aNom;
    e.FDecalage = k;
    e.FInverse = inverse;
    e.FTaille = taille;
    std::memcpy(e.FOctets, FTampon.get() + debut, static_cast<size_t>(taille));
}

void TLowLevelWrite::WriteSignature(const IClassName &aObject)
{
    ZK_ECRITURE("WriteSignature", ecrireSignature(aObject.ClassName()))
}

#undef ZK_ECRITURE

void TLowLevelWrite::WriteStrings(const QStringList &aStringList)
{
    WriteInteger(aStringList.size());
    for (const QString &s : aStringList)
        WriteString(s);
}

void TLowLevelWrite::WriteListeIdentifiants(const TListeIdentifiants &aListeIdentifiants)
{
    WriteInteger(aListeIdentifiants.size());
    for (const qint64 id : aListeIdentifiants)
        WriteInteger(id);
}

QString TLowLevelWrite::texteBoolean(bool b)
{
    return b ? QStringLiteral("-1") : QStringLiteral("0");
}

QString TLowLevelWrite::texteFloat(float v)
{
    char texte[40];
    return QString::fromLatin1(texte, texteFloatAscii(v, texte));
}

QString TLowLevelWrite::texteDate(TDateTime aDate)
{
    char texte[32];
    return QString::fromLatin1(texte, texteDateAscii(aDate, false, texte));
}

QString TLowLevelWrite::texteDateTime(TDateTime aDateTime)
{
    char texte[32];
    return QString::fromLatin1(texte, texteDateAscii(aDateTime, true, texte));
}

} // namespace zk
