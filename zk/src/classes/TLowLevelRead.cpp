#include "zk/src/classes/TLowLevelRead.h"

#include "zk/src/Configuration.h"
#include "zk/src/FichierASoi.h"
#include "zk/src/MessagesSysteme.h"
#include "zk/src/TextesComposes.h"
#include "zk/src/classes/ErreursFlux.h"
#include "zk/src/classes/TLowLevelSniffer.h"
#include "zk/src/classes/TPanneAleatoire.h"
#include "zk/src/classes/TexteEnregistrable.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace zk {

namespace {

// Raised inside a primitive; the primitive turns it into its own failure.
struct EEnregistrementIllisible
{};

[[noreturn]] void illisible()
{
    throw EEnregistrementIllisible{};
}

inline bool estBlanc(char16_t c)
{
    return c == u' ' || c == u'\t';
}

QStringView sansBlancs(QStringView t)
{
    while (!t.isEmpty() && estBlanc(t.front().unicode()))
        t = t.mid(1);
    while (!t.isEmpty() && estBlanc(t.back().unicode()))
        t.chop(1);
    return t;
}

// A decimal number with "," or "." as separator and an optional exponent, parsed
// without regard to the process's locale.
std::optional<double> texteVersNombre(QStringView aTexte)
{
    const QStringView t = sansBlancs(aTexte);
    if (t.isEmpty() || t.size() > 512)
        return std::nullopt;
    char tampon[520];
    qsizetype n = 0;
    qsizetype i = 0;
    if (t[i] == u'+' || t[i] == u'-') {
        if (t[i] == u'-')
            tampon[n++] = '-';
        ++i;
    }
    int chiffres = 0;
    bool separateur = false;
    for (; i < t.size(); ++i) {
        const char16_t c = t[i].unicode();
        if (c >= u'0' && c <= u'9') {
            tampon[n++] = static_cast<char>(c);
            ++chiffres;
        } else if ((c == u',' || c == u'.') && !separateur) {
            tampon[n++] = '.';
            separateur = true;
        } else {
            break;
        }
    }
    if (chiffres == 0)
        return std::nullopt;
    if (i < t.size() && (t[i] == u'e' || t[i] == u'E')) {
        tampon[n++] = 'e';
        ++i;
        if (i < t.size() && (t[i] == u'+' || t[i] == u'-'))
            tampon[n++] = static_cast<char>(t[i++].unicode());
        int chiffresExposant = 0;
        for (; i < t.size() && t[i] >= u'0' && t[i] <= u'9'; ++i, ++chiffresExposant)
            tampon[n++] = static_cast<char>(t[i].unicode());
        if (chiffresExposant == 0)
            return std::nullopt;
    }
    if (i != t.size())
        return std::nullopt;
    double valeur = 0;
    const auto r = std::from_chars(tampon, tampon + n, valeur);
    if (r.ec != std::errc() || r.ptr != tampon + n || !std::isfinite(valeur))
        return std::nullopt;
    return valeur;
}

// The one- or two-byte UTF-8 form at o[p] (p < n): its unit in aUnite and its length;
// 0 for any other form, left to the full decoder.
inline int formeCourte(const uchar *o, qsizetype p, qsizetype n, char16_t &aUnite)
{
    const uchar b0 = o[p];
    if (b0 < 0x80) {
        aUnite = b0;
        return 1;
    }
    if (b0 >= 0xC2 && b0 <= 0xDF && p + 1 < n && (o[p + 1] & 0xC0) == 0x80) {
        aUnite = static_cast<char16_t>(((b0 & 0x1F) << 6) | (o[p + 1] & 0x3F));
        return 2;
    }
    return 0;
}

// Reads 1 to aMax digits at aTexte[i]; answers -1 when there is none.
int lireNombre(QStringView aTexte, qsizetype &i, int aMax)
{
    int valeur = 0;
    int n = 0;
    while (i < aTexte.size() && n < aMax && aTexte[i] >= u'0' && aTexte[i] <= u'9') {
        valeur = valeur * 10 + (aTexte[i].unicode() - u'0');
        ++i;
        ++n;
    }
    return n == 0 ? -1 : valeur;
}

bool lireCaractere(QStringView aTexte, qsizetype &i, char16_t c)
{
    if (i < aTexte.size() && aTexte[i] == c) {
        ++i;
        return true;
    }
    return false;
}

// "dd/MM/yyyy" at the start of aTexte; i is left after it.
std::optional<QDate> lireDate(QStringView aTexte, qsizetype &i)
{
    const int jour = lireNombre(aTexte, i, 2);
    if (jour < 0 || !lireCaractere(aTexte, i, u'/'))
        return std::nullopt;
    const int mois = lireNombre(aTexte, i, 2);
    if (mois < 0 || !lireCaractere(aTexte, i, u'/'))
        return std::nullopt;
    const int annee = lireNombre(aTexte, i, 4);
    if (annee < 1)
        return std::nullopt;
    const QDate date(annee, mois, jour);
    if (!date.isValid()) // 31/02, month 13...: a day that does not exist
        return std::nullopt;
    return date;
}

Exception echecOuverture(const QString &aNomFichier, const QString &aRaison)
{
    return Exception(QString::fromUtf8("Impossible d'ouvrir le fichier \"%1\"\u00A0: %2")
                         .arg(aNomFichier, suiteApresDeuxPoints(aRaison)));
}

Exception echecLecture(const QString &aNomFichier, int aErreur)
{
    return Exception(
        QString::fromUtf8("Impossible de lire le fichier \"%1\"\u00A0: %2").arg(aNomFichier, messageErreurSysteme(aErreur)));
}

// Rounded up, with a decimal comma: a size just above the bound does not read as the bound.
QString tailleEnMio(qint64 aOctets)
{
    return QString::number(std::ceil(static_cast<double>(aOctets) * 10 / (1 << 20)) / 10, 'f', 1)
        .replace(QLatin1Char('.'), QLatin1Char(','));
}

// Only a plain file of a bounded size is read: a pipe or a device would block the read
// or never end, and a huge file would take the memory before being refused.
void verifieFichierLisible(const QString &aNomFichier, const struct stat &aEtat)
{
    const auto refus = [&](const char *aNature) {
        return echecOuverture(aNomFichier,
                              QString::fromUtf8("c'est %1, pas un fichier").arg(QString::fromUtf8(aNature)));
    };
    if (S_ISDIR(aEtat.st_mode))
        throw refus("un dossier");
    if (S_ISFIFO(aEtat.st_mode))
        throw refus("un tube");
    if (S_ISCHR(aEtat.st_mode) || S_ISBLK(aEtat.st_mode))
        throw refus("un périphérique");
    if (!S_ISREG(aEtat.st_mode))
        throw refus("un objet spécial du système");
    if (aEtat.st_size > TLowLevelRead::TAILLE_MAXIMALE_FICHIER)
        throw echecOuverture(
            aNomFichier,
            QString::fromUtf8("sa taille (%1 Mio) dépasse celle de tout fichier du programme (%2 Mio au plus)")
                .arg(tailleEnMio(aEtat.st_size), QString::number(TLowLevelRead::TAILLE_MAXIMALE_FICHIER >> 20)));
}

QByteArray lisFichierEntier(const QString &aNomFichier, TIdentiteFichier &aIdentite, TLiensLus aLiens)
{
    // Her links followed to their end, which is opened without following anything more.
    QByteArray chemin = QFile::encodeName(aNomFichier);
    int sansLien = 0;
    if (aLiens == TLiensLus::aSoi) {
        const TLiensASoi liens = suisLiensASoi(aNomFichier);
        if (liens.FRefuse)
            throw echecOuverture(aNomFichier, liens.raison(aNomFichier));
        chemin = QFile::encodeName(liens.FChemin);
        sansLien = O_NOFOLLOW;
    }
    struct stat etat;
    // Looked at before it is opened: opening a pipe for reading waits for a writer.
    if ((sansLien ? ::lstat(chemin.constData(), &etat) : ::stat(chemin.constData(), &etat)) != 0)
        throw echecOuverture(aNomFichier, messageErreurSysteme(errno));
    if (S_ISLNK(etat.st_mode))
        throw echecOuverture(aNomFichier, QString::fromUtf8("un lien symbolique y a été posé pendant sa lecture"));
    verifieFichierLisible(aNomFichier, etat);
    int fd;
    do {
        fd = ::open(chemin.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | sansLien);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        throw echecOuverture(aNomFichier, messageErreurSysteme(errno));
    struct Fermeture
    {
        int fd;
        ~Fermeture() { ::close(fd); }
    } fermeture{fd};
    // The path may name another file by now: the one opened is looked at again.
    if (::fstat(fd, &etat) != 0)
        throw echecLecture(aNomFichier, errno);
    verifieFichierLisible(aNomFichier, etat);
    aIdentite = TIdentiteFichier::de(etat);

    // Read until the system says end of file, never beyond the bound: the file may grow.
    QByteArray octets(static_cast<qsizetype>(etat.st_size) + 1, Qt::Uninitialized);
    qsizetype lus = 0;
    for (;;) {
        if (lus == octets.size()) {
            if (lus > TLowLevelRead::TAILLE_MAXIMALE_FICHIER)
                throw echecLecture(aNomFichier, EFBIG);
            octets.resize(std::min<qsizetype>(2 * lus, TLowLevelRead::TAILLE_MAXIMALE_FICHIER + 1));
        }
        const ssize_t n = ::read(fd, octets.data() + lus, static_cast<size_t>(octets.size() - lus));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            throw echecLecture(aNomFichier, errno);
        }
        if (n == 0)
            break;
        lus += n;
    }
    octets.resize(lus);
    return octets;
}

} // namespace

TLowLevelRead::TLowLevelRead(const QString &aNomFichier, quint8 aDecalage, TLowLevelSniffer *aSniffer,
                             TPanneAleatoire *aPanneAleatoire, TLiensLus aLiens)
    : FNomFichier(aNomFichier), FOctets(lisFichierEntier(aNomFichier, FIdentite, aLiens)),
      FPanneAleatoire(aPanneAleatoire), FDecalage(aDecalage), FSniffer(aSniffer)
{
    detecteCodage();
}

TLowLevelRead::TLowLevelRead(QByteArray aOctets, quint8 aDecalage, TLowLevelSniffer *aSniffer,
                             TPanneAleatoire *aPanneAleatoire)
    : FOctets(std::move(aOctets)), FPanneAleatoire(aPanneAleatoire), FDecalage(aDecalage), FSniffer(aSniffer)
{
    detecteCodage();
}

TLowLevelRead::~TLowLevelRead() = default;

void TLowLevelRead::detecteCodage()
{
    // Also fixes what the whole reading may count on; the bytes never change afterwards.
    struct Fin
    {
        TLowLevelRead &r;
        ~Fin() { r.FLectureDirecte = r.FCodage == TCodage::Utf8 && !r.FSniffer && !r.FPanneAleatoire; }
    } fin{*this};
    const auto *o = reinterpret_cast<const uchar *>(FOctets.constData());
    const qsizetype n = FOctets.size();
    if (n >= 3 && o[0] == 0xEF && o[1] == 0xBB && o[2] == 0xBF) {
        FCodage = TCodage::Utf8;
        FPosition = 3;
    } else if (n >= 2 && o[0] == 0xFF && o[1] == 0xFE) {
        FCodage = TCodage::Utf16LE;
        FPosition = 2;
    } else if (n >= 2 && o[0] == 0xFE && o[1] == 0xFF) {
        FCodage = TCodage::Utf16BE;
        FPosition = 2;
    }
}

int TLowLevelRead::lireUnite()
{
    if (FUniteEnAttente >= 0) {
        const int u = FUniteEnAttente;
        FUniteEnAttente = -1;
        return u;
    }
    const auto *o = reinterpret_cast<const uchar *>(FOctets.constData());
    const qsizetype n = FOctets.size();
    if (FPosition >= n)
        return -1;
    if (FCodage != TCodage::Utf8) {
        if (FPosition + 1 >= n)
            illisible(); // half a unit
        const uchar a = o[FPosition];
        const uchar b = o[FPosition + 1];
        FPosition += 2;
        return FCodage == TCodage::Utf16LE ? (a | (b << 8)) : ((a << 8) | b);
    }
    // Strict UTF-8: no overlong forms, no encoded surrogates, nothing above U+10FFFF.
    const uchar b0 = o[FPosition];
    if (b0 < 0x80) {
        ++FPosition;
        return b0;
    }
    auto suite = [&](qsizetype k, uchar bas, uchar haut) -> uint {
        if (FPosition + k >= n)
            illisible();
        const uchar b = o[FPosition + k];
        if (b < bas || b > haut)
            illisible();
        return b & 0x3F;
    };
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        const uint c = ((b0 & 0x1F) << 6) | suite(1, 0x80, 0xBF);
        FPosition += 2;
        return static_cast<int>(c);
    }
    if (b0 >= 0xE0 && b0 <= 0xEF) {
        const uchar bas = b0 == 0xE0 ? 0xA0 : 0x80;
        const uchar haut = b0 == 0xED ? 0x9F : 0xBF;
        const uint c = ((b0 & 0x0F) << 12) | (suite(1, bas, haut) << 6) | suite(2, 0x80, 0xBF);
        FPosition += 3;
        return static_cast<int>(c);
    }
    if (b0 >= 0xF0 && b0 <= 0xF4) {
        const uchar bas = b0 == 0xF0 ? 0x90 : 0x80;
        const uchar haut = b0 == 0xF4 ? 0x8F : 0xBF;
        const uint c =
            ((b0 & 0x07) << 18) | (suite(1, bas, haut) << 12) | (suite(2, 0x80, 0xBF) << 6) | suite(3, 0x80, 0xBF);
        FPosition += 4;
        const uint v = c - 0x10000;
        FUniteEnAttente = static_cast<int>(0xDC00 | (v & 0x3FF));
        return static_cast<int>(0xD800 | (v >> 10));
    }
    illisible();
}

void TLowLevelRead::lireUnites(char16_t *aDestination, qsizetype aNombre)
{
    if (FCodage == TCodage::Utf8) {
        const auto *o = reinterpret_cast<const uchar *>(FOctets.constData());
        const qsizetype n = FOctets.size();
        qsizetype i = 0;
        while (i < aNombre) {
            // ASCII straight through; anything else by the full decoder.
            qsizetype p = FPosition;
            if (FUniteEnAttente < 0) {
                // One- and two-byte forms inline (shifted letters are often two bytes).
                while (i < aNombre && p < n) {
                    const int taille = formeCourte(o, p, n, aDestination[i]);
                    if (taille == 0)
                        break;
                    ++i;
                    p += taille;
                }
                FPosition = p;
                if (i == aNombre)
                    break;
            }
            const int u = lireUnite();
            if (u < 0)
                illisible();
            aDestination[i++] = static_cast<char16_t>(u);
        }
        // The record must not end between the two halves of a pair.
        if (FUniteEnAttente >= 0)
            illisible();
        return;
    }
    for (qsizetype i = 0; i < aNombre; ++i) {
        const int u = lireUnite();
        if (u < 0)
            illisible();
        aDestination[i] = static_cast<char16_t>(u);
    }
    // UTF-16 carries any unit: the stored text must still be well-formed, as the writer
    // requires, or a file that reads could never be saved again.
    for (qsizetype i = 0; i < aNombre; ++i) {
        const char16_t u = aDestination[i];
        if (u >= 0xDC00 && u <= 0xDFFF)
            illisible();
        if (u >= 0xD800 && u <= 0xDBFF) {
            if (i + 1 >= aNombre || aDestination[i + 1] < 0xDC00 || aDestination[i + 1] > 0xDFFF)
                illisible();
            ++i;
        }
    }
}

int TLowLevelRead::lireLongueur()
{
    // Most lengths are one ASCII byte: read it inline.
    int longueur;
    if (FCodage == TCodage::Utf8 && FUniteEnAttente < 0 && FPosition < FOctets.size() &&
        static_cast<uchar>(FOctets.constData()[FPosition]) < 0x80)
        longueur = static_cast<uchar>(FOctets.constData()[FPosition++]);
    else
        longueur = lireUnite();
    if (longueur >= 0 && FUniteEnAttente >= 0)
        illisible(); // a length is one unit, never a pair
    if (longueur >= 0xD800 && longueur <= 0xDFFF)
        illisible(); // no writer makes such a length
    if (FSniffer)
        FSniffer->sniffe(static_cast<qint32>(longueur));
    if (FPanneAleatoire && FPanneAleatoire->enPanne())
        longueur = FPanneAleatoire->valeurAleatoire();
    if (longueur < 0)
        illisible();
    // Every unit takes at least one byte (two in UTF-16): a length beyond what is left
    // is a damaged record, found before anything is allocated.
    const qint64 parUnite = FCodage == TCodage::Utf8 ? 1 : 2;
    if (qint64(longueur) * parUnite > octetsRestants())
        illisible();
    return longueur;
}

void TLowLevelRead::lireTexte(char16_t *d, int longueur)
{
    // The usual record, one- and two-byte forms only, decoded straight to its place;
    // anything else starts again through the full decoder.
    if (FCodage == TCodage::Utf8 && FUniteEnAttente < 0) {
        const auto *o = reinterpret_cast<const uchar *>(FOctets.constData());
        const qsizetype n = FOctets.size();
        const char16_t k = gReadWriteUtiliserDecalageChaine ? FDecalage : 0;
        const bool inverser = gReadWriteInverserChaine;
        qsizetype p = FPosition;
        int i = 0;
        for (; i < longueur && p < n; ++i) {
            char16_t u;
            const int taille = formeCourte(o, p, n, u);
            if (taille == 0)
                break;
            p += taille;
            d[inverser ? longueur - 1 - i : i] = static_cast<char16_t>(u - k);
        }
        if (i == longueur) {
            FPosition = p;
            return;
        }
    }
    lireUnites(d, longueur);
    if (gReadWriteUtiliserDecalageChaine && FDecalage != 0) {
        const char16_t k = FDecalage;
        for (int i = 0; i < longueur; ++i)
            d[i] = static_cast<char16_t>(d[i] - k);
    }
    if (gReadWriteInverserChaine) {
        std::reverse(d, d + longueur);
        // With the reversal on (the program's files), a text that no file of the program
        // could carry is refused now, not at the next save. The short forms above give
        // units below 0x800 or, wrapped, above 0xFF00: never one of these.
        for (int i = 0; i < longueur; ++i)
            if (uniteNonEnregistrable(d[i]))
                illisible();
    }
}

bool TLowLevelRead::lireEntierDirect(qint64 &aValeur)
{
    if (!FLectureDirecte || FUniteEnAttente >= 0)
        return false;
    const qsizetype taille = FOctets.size();
    if (FPosition >= taille)
        return false;
    const auto *o = reinterpret_cast<const uchar *>(FOctets.constData()) + FPosition;
    const int longueur = o[0];
    if (longueur == 0 || longueur > 18 || FPosition + 1 + longueur > taille)
        return false;
    // The characters in reading order: from the last stored unit when the records are
    // reversed. A unit that is not one ASCII byte, or any other character than a sign
    // then digits, leaves the record to the general path.
    const unsigned k = gReadWriteUtiliserDecalageChaine ? FDecalage : 0;
    const int pas = gReadWriteInverserChaine ? -1 : 1;
    int indice = pas < 0 ? longueur : 1;
    auto caractere = [&]() -> unsigned {
        const uchar b = o[indice];
        indice += pas;
        return b < 0x80 ? ((b - k) & 0xFFFF) : 0xFFFF;
    };
    int restants = longueur;
    unsigned c = caractere();
    const bool negatif = c == '-';
    if (negatif || c == '+') {
        if (--restants == 0)
            return false;
        c = caractere();
    }
    qint64 valeur = 0;
    for (;;) {
        const unsigned chiffre = c - '0';
        if (chiffre > 9)
            return false;
        valeur = valeur * 10 + chiffre;
        if (--restants == 0)
            break;
        c = caractere();
    }
    FPosition += 1 + longueur;
    aValeur = negatif ? -valeur : valeur;
    return true;
}

bool TLowLevelRead::signatureDirecte(const QString &aNomClasse)
{
    const qsizetype longueur = aNomClasse.size();
    if (!FLectureDirecte || FUniteEnAttente >= 0 || longueur == 0 || longueur >= 0x80 ||
        FPosition + 1 + longueur > FOctets.size())
        return false;
    const auto *o = reinterpret_cast<const uchar *>(FOctets.constData());
    const qsizetype fin = FOctets.size();
    qsizetype p = FPosition;
    if (o[p++] != longueur)
        return false;
    // The bytes the writer makes for each stored unit of the name, compared in place.
    const unsigned k = gReadWriteUtiliserDecalageChaine ? FDecalage : 0;
    const bool inverse = gReadWriteInverserChaine;
    for (qsizetype j = 0; j < longueur; ++j) {
        const unsigned c = aNomClasse[inverse ? longueur - 1 - j : j].unicode();
        if (c >= 0x80)
            return false;
        const unsigned u = c + k; // below 0x800: one or two bytes
        if (u < 0x80) {
            if (p >= fin || o[p] != u)
                return false;
            ++p;
        } else {
            if (p + 1 >= fin || o[p] != (0xC0 | (u >> 6)) || o[p + 1] != (0x80 | (u & 0x3F)))
                return false;
            p += 2;
        }
    }
    FPosition = p;
    return true;
}

QString TLowLevelRead::lireEnregistrement()
{
    const int longueur = lireLongueur();
    if (longueur == 0 && !FSniffer)
        return QString(); // many texts are empty: no allocation for them
    QString texte(longueur, Qt::Uninitialized);
    lireTexte(reinterpret_cast<char16_t *>(texte.data()), longueur);
    if (FSniffer)
        FSniffer->sniffe(texte);
    return texte;
}

QStringView TLowLevelRead::lireEnregistrement(TEnregistrementCourt &aTampon)
{
    const int longueur = lireLongueur();
    if (FSniffer || longueur > TEnregistrementCourt::CAPACITE) {
        aTampon.FLong = QString(longueur, Qt::Uninitialized);
        lireTexte(reinterpret_cast<char16_t *>(aTampon.FLong.data()), longueur);
        if (FSniffer)
            FSniffer->sniffe(aTampon.FLong);
        return aTampon.FLong;
    }
    lireTexte(aTampon.FUnites, longueur);
    return QStringView(aTampon.FUnites, longueur);
}

// The primitive readers: any failure inside becomes the failure naming the primitive.
#define ZK_LECTURE(methode, corps)                                                                                     \
    try {                                                                                                              \
        corps                                                                                                          \
    } catch (...) {                                                                                                    \
        throw EErreurLectureFlux(methode);                                                                             \
    }

QString TLowLevelRead::ReadString()
{
    ZK_LECTURE("ReadString", return lireEnregistrement();)
}

qint64 TLowLevelRead::ReadInteger()
{
    ZK_LECTURE("ReadInteger", {
        qint64 direct;
        if (lireEntierDirect(direct))
            return direct;
        TEnregistrementCourt tampon;
        const auto v = texteVersInteger(lireEnregistrement(tampon));
        if (!v)
            illisible();
        return *v;
    })
}

bool TLowLevelRead::ReadBoolean()
{
    ZK_LECTURE("ReadBoolean", {
        // A whole number is true when not zero, as through the general parse.
        qint64 direct;
        if (lireEntierDirect(direct))
            return direct != 0;
        TEnregistrementCourt tampon;
        const auto v = texteVersBoolean(lireEnregistrement(tampon));
        if (!v)
            illisible();
        return *v;
    })
}

float TLowLevelRead::ReadFloat(){ZK_LECTURE("ReadFloat",
                                            {
                                                // A whole number (coefficients are mostly 1) rounds the same way from
                                                // here.
                                                qint64 direct;
                                                if (lireEntierDirect(direct))
                                                    return static_cast<float>(static_cast<double>(direct));
                                                TEnregistrementCourt tampon;
                                                const auto v = texteVersFloat(lireEnregistrement(tampon));
                                                if (!v)
                                                    illisible();
                                                return *v;
                                            })}

TDateTime TLowLevelRead::ReadDate(){ZK_LECTURE("ReadDate",
                                               {
                                                   TEnregistrementCourt tampon;
                                                   const auto v = texteVersDate(lireEnregistrement(tampon));
                                                   if (!v)
                                                       illisible();
                                                   return *v;
                                               })}

TDateTime TLowLevelRead::ReadDateTime(){ZK_LECTURE("ReadDateTime",
                                                   {
                                                       TEnregistrementCourt tampon;
                                                       const auto v = texteVersDateTime(lireEnregistrement(tampon));
                                                       if (!v)
                                                           illisible();
                                                       return *v;
                                                   })}

#undef ZK_LECTURE

QString TLowLevelRead::ReadSignature(const IClassName &aObject)
{
    QString nomClasse = aObject.ClassName();
    if (signatureDirecte(nomClasse))
        return nomClasse;
    TEnregistrementCourt tampon;
    QStringView lu;
    try {
        lu = lireEnregistrement(tampon);
    } catch (...) {
        lu = QStringView(); // an unreadable signature is a wrong one
    }
    if (lu != nomClasse)
        throw ESignatureFluxIncorrecte(nomClasse);
    return nomClasse;
}

QStringList TLowLevelRead::ReadStrings()
{
    QStringList liste;
    ReadStrings(liste);
    return liste;
}

void TLowLevelRead::ReadStrings(QStringList &aListe)
{
    const qint64 n = ReadInteger();
    const qint64 parEnregistrement = FCodage == TCodage::Utf8 ? 1 : 2;
    if (n < 0 || n > octetsRestants() / parEnregistrement)
        throw EErreurLectureFlux("ReadStrings");
    aListe.reserve(aListe.size() + n);
    for (qint64 i = 0; i < n; ++i)
        aListe.append(ReadString());
}

TListeIdentifiants TLowLevelRead::ReadListeIdentifiants()
{
    TListeIdentifiants liste;
    ReadListeIdentifiants(liste);
    return liste;
}

void TLowLevelRead::ReadListeIdentifiants(TListeIdentifiants &aListe)
{
    const qint64 n = ReadInteger();
    // An id record is a length and at least one digit.
    const qint64 parEnregistrement = FCodage == TCodage::Utf8 ? 2 : 4;
    if (n < 0 || n > octetsRestants() / parEnregistrement)
        throw EErreurLectureFlux("ReadListeIdentifiants");
    aListe.reserve(aListe.size() + n);
    for (qint64 i = 0; i < n; ++i)
        aListe.append(ReadInteger());
}

std::optional<qint64> TLowLevelRead::texteVersInteger(QStringView aTexte)
{
    qsizetype i = 0;
    bool negatif = false;
    if (i < aTexte.size() && (aTexte[i] == u'-' || aTexte[i] == u'+')) {
        negatif = aTexte[i] == u'-';
        ++i;
    }
    if (i == aTexte.size())
        return std::nullopt;
    // Up to 18 digits no overflow is possible.
    if (aTexte.size() - i <= 18) {
        qint64 valeur = 0;
        for (; i < aTexte.size(); ++i) {
            const char16_t c = aTexte[i].unicode();
            if (c < u'0' || c > u'9')
                return std::nullopt;
            valeur = valeur * 10 + (c - u'0');
        }
        return negatif ? -valeur : valeur;
    }
    // Accumulated as a negative number, so that the smallest Int64 fits.
    qint64 valeur = 0;
    for (; i < aTexte.size(); ++i) {
        const char16_t c = aTexte[i].unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        if (__builtin_mul_overflow(valeur, qint64(10), &valeur) ||
            __builtin_sub_overflow(valeur, qint64(c - u'0'), &valeur))
            return std::nullopt;
    }
    if (!negatif) {
        if (valeur == std::numeric_limits<qint64>::min())
            return std::nullopt;
        valeur = -valeur;
    }
    return valeur;
}

std::optional<bool> TLowLevelRead::texteVersBoolean(QStringView aTexte)
{
    // What every writer writes, first.
    if (aTexte == u"-1")
        return true;
    if (aTexte == u"0")
        return false;
    if (const auto nombre = texteVersNombre(aTexte))
        return *nombre != 0.0;
    if (aTexte.compare(u"true", Qt::CaseInsensitive) == 0)
        return true;
    if (aTexte.compare(u"false", Qt::CaseInsensitive) == 0)
        return false;
    return std::nullopt;
}

std::optional<float> TLowLevelRead::texteVersFloat(QStringView aTexte)
{
    const QStringView t = sansBlancs(aTexte);
    if (t.compare(u"NAN", Qt::CaseInsensitive) == 0)
        return std::numeric_limits<float>::quiet_NaN();
    if (t.compare(u"INF", Qt::CaseInsensitive) == 0 || t.compare(u"+INF", Qt::CaseInsensitive) == 0)
        return std::numeric_limits<float>::infinity();
    if (t.compare(u"-INF", Qt::CaseInsensitive) == 0)
        return -std::numeric_limits<float>::infinity();
    const auto nombre = texteVersNombre(t);
    if (!nombre)
        return std::nullopt;
    // Beyond the largest float plus half a step, rounding gives infinity: an overflow.
    static const double limite = std::ldexp(2.0 - std::ldexp(1.0, -24), 127);
    if (std::fabs(*nombre) >= limite)
        return std::nullopt;
    return static_cast<float>(*nombre);
}

std::optional<TDateTime> TLowLevelRead::texteVersDate(QStringView aTexte)
{
    const QStringView t = sansBlancs(aTexte);
    qsizetype i = 0;
    const auto date = lireDate(t, i);
    if (!date || i != t.size())
        return std::nullopt;
    return enTDateTime(*date);
}

std::optional<TDateTime> TLowLevelRead::texteVersDateTime(QStringView aTexte)
{
    const QStringView t = sansBlancs(aTexte);
    qsizetype i = 0;
    const auto date = lireDate(t, i);
    if (!date)
        return std::nullopt;
    if (i == t.size())
        return enTDateTime(*date);
    // A blank, then hh:nn[:ss[.zzz]] on a 24-hour clock.
    if (!lireCaractere(t, i, u' '))
        return std::nullopt;
    while (lireCaractere(t, i, u' ')) {
    }
    const int heures = lireNombre(t, i, 2);
    if (heures < 0 || !lireCaractere(t, i, u':'))
        return std::nullopt;
    const int minutes = lireNombre(t, i, 2);
    if (minutes < 0)
        return std::nullopt;
    int secondes = 0;
    int ms = 0;
    if (lireCaractere(t, i, u':')) {
        secondes = lireNombre(t, i, 2);
        if (secondes < 0)
            return std::nullopt;
        if (lireCaractere(t, i, u'.')) {
            ms = lireNombre(t, i, 3);
            if (ms < 0)
                return std::nullopt;
        }
    }
    if (i != t.size() || !QTime::isValid(heures, minutes, secondes, ms))
        return std::nullopt;
    return enTDateTime(*date, QTime(heures, minutes, secondes, ms));
}

} // namespace zk
