#pragma once
// The reading side of the persistence stream. The whole file is read at once; its
// byte-order mark picks UTF-8, UTF-16 LE or UTF-16 BE (UTF-8 without a mark).
// Every record is checked as it is read: a length beyond what is left, bytes that are
// not valid in the encoding, a value that does not parse all fail the primitive.
#include "zk/src/DateTime.h"
#include "zk/src/IdentiteFichier.h"
#include "zk/src/Interfaces.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace zk {

class TLowLevelSniffer;
class TPanneAleatoire;

// The symbolic links a read of a file follows: any, or only hers (zk::suisLiensASoi: a link of
// another account on the way is refused with why, the data file).
enum class TLiensLus : bool { tous, aSoi };

class TLowLevelRead
{
public:
    // The largest file the stream reads. The data file is the largest the program writes:
    // the large school year of the tests (60 AED, over 10,000 day bars) makes 4.5 MB, a
    // full journal (5,000 entries) about 1 MB more; 256 MiB holds fifty such years, and
    // a file that size still loads in the memory of an ordinary desktop. Anything larger
    // is not one of the program's files and would only exhaust the memory.
    static constexpr qint64 TAILLE_MAXIMALE_FICHIER = qint64{256} << 20;

    // Opens and reads aNomFichier; fails with a zk::Exception when it cannot. A path that
    // is not a plain file (a folder, a device, a pipe) or a file larger than
    // TAILLE_MAXIMALE_FICHIER is refused before anything is read from it.
    // The read trace and the fault injector stay owned by the caller.
    TLowLevelRead(const QString &aNomFichier, quint8 aDecalage, TLowLevelSniffer *aSniffer = nullptr,
                  TPanneAleatoire *aPanneAleatoire = nullptr, TLiensLus aLiens = TLiensLus::tous);
    // Reads a stream held in memory.
    TLowLevelRead(QByteArray aOctets, quint8 aDecalage, TLowLevelSniffer *aSniffer = nullptr,
                  TPanneAleatoire *aPanneAleatoire = nullptr);
    ~TLowLevelRead();
    TLowLevelRead(const TLowLevelRead &) = delete;
    TLowLevelRead &operator=(const TLowLevelRead &) = delete;

    // Each fails "Erreur de lecture de flux dans la méthode %s" naming itself.
    QString ReadString();
    qint64 ReadInteger();
    bool ReadBoolean();
    float ReadFloat();
    TDateTime ReadDate();
    TDateTime ReadDateTime();
    // Fails "Signature de flux incorrecte dans la classe %s" unless the record read
    // equals aObject's class name (an unreadable record is a wrong signature too).
    QString ReadSignature(const IClassName &aObject);
    // Counts are checked against what is left before anything is allocated.
    QStringList ReadStrings();
    void ReadStrings(QStringList &aListe);
    TListeIdentifiants ReadListeIdentifiants();
    void ReadListeIdentifiants(TListeIdentifiants &aListe);

    qint64 octetsRestants() const { return FOctets.size() - FPosition; }
    const QString &nomFichier() const { return FNomFichier; }
    quint8 decalage() const { return FDecalage; }
    // The file read, as its opened descriptor described it (absent for a stream in memory).
    const TIdentiteFichier &identiteFichier() const { return FIdentite; }
    // The bytes read, whole.
    const QByteArray &octets() const { return FOctets; }

    // The conversions of the record texts; std::nullopt when the text does not parse.
    static std::optional<qint64> texteVersInteger(QStringView aTexte);
    static std::optional<bool> texteVersBoolean(QStringView aTexte);
    static std::optional<float> texteVersFloat(QStringView aTexte);
    static std::optional<TDateTime> texteVersDate(QStringView aTexte);
    static std::optional<TDateTime> texteVersDateTime(QStringView aTexte);

private:
    enum class TCodage { Utf8, Utf16LE, Utf16BE };

    // The text of a short record: the primitives parse it from here, sparing an
    // allocation per record; a longer one (or one the sniffer must see) goes to FLong.
    struct TEnregistrementCourt
    {
        static constexpr int CAPACITE = 64;
        char16_t FUnites[CAPACITE];
        QString FLong;
    };

    void detecteCodage();
    QString lireEnregistrement();
    QStringView lireEnregistrement(TEnregistrementCourt &aTampon);
    // A whole-number record as writers make it (at most 18 digits, every stored unit
    // one ASCII byte), parsed straight from the bytes; false, nothing read, otherwise.
    bool lireEntierDirect(qint64 &aValeur);
    // The next record is aNomClasse, each stored unit one ASCII byte: read it and answer
    // true; false, nothing read, otherwise.
    bool signatureDirecte(const QString &aNomClasse);
    // The length unit of the next record, checked against what is left.
    int lireLongueur();
    // aLongueur stored units, decoded, unshifted and put back in order.
    void lireTexte(char16_t *aDestination, int aLongueur);
    // One UTF-16 unit, -1 at the end of the stream; throws on invalid bytes.
    int lireUnite();
    void lireUnites(char16_t *aDestination, qsizetype aNombre);

    QString FNomFichier;
    TIdentiteFichier FIdentite;
    QByteArray FOctets;
    qsizetype FPosition = 0;
    TCodage FCodage = TCodage::Utf8;
    // UTF-8 with neither trace nor fault injector: short records may be parsed straight
    // from the bytes.
    bool FLectureDirecte = false;
    int FUniteEnAttente = -1; // second half of a pair decoded from four UTF-8 bytes
    TPanneAleatoire *FPanneAleatoire;
    quint8 FDecalage;
    TLowLevelSniffer *FSniffer;
};

} // namespace zk
