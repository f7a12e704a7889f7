#pragma once
// The writing side of the persistence stream: a UTF-8 file (with byte-order mark) of
// string records, each a length character followed by its shifted and reversed text.
#include "zk/src/Configuration.h"
#include "zk/src/DateTime.h"
#include "zk/src/Interfaces.h"
#include "zk/src/classes/TFichierAtomique.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>

class QIODevice;

namespace zk {

class TLowLevelWrite
{
public:
    // A whole file written through a temporary file: aFilename is replaced only by
    // valider(); released without it, the previous file stays as it was. aLiens: what a link
    // at its name leads to (TFichierAtomique).
    TLowLevelWrite(const QString &aFilename, quint8 aDecalage, TLiensCible aLiens = TLiensCible::suivis);
    // Appends the stream (byte-order mark first) to aDestination, e.g. to serialise in
    // memory before writing elsewhere.
    TLowLevelWrite(QByteArray &aDestination, quint8 aDecalage);
    // Writes the stream to an open device owned by the caller.
    TLowLevelWrite(QIODevice &aDevice, quint8 aDecalage);
    ~TLowLevelWrite();
    TLowLevelWrite(const TLowLevelWrite &) = delete;
    TLowLevelWrite &operator=(const TLowLevelWrite &) = delete;

    // Each fails "Erreur d'écriture de flux dans la méthode %s" naming itself.
    void WriteString(const QString &s);
    // A single digit and a boolean, most of the records of a data file, are written here
    // without a call; the rest by the general writers.
    void WriteInteger(qint64 i)
    {
        if (static_cast<quint64>(i) >= 10 || !ecrireChiffre(static_cast<unsigned>(i)))
            ecrireEntierGeneral(i);
    }
    // "-1" or "0": the texts of those integers.
    void WriteBoolean(bool b)
    {
        if (!(b ? ecrireMoinsUn() : ecrireChiffre(0)))
            ecrireBooleenGeneral(b);
    }
    void WriteFloat(float v);
    void WriteDate(TDateTime aDate);
    void WriteDateTime(TDateTime aDateTime);
    void WriteSignature(const IClassName &aObject);
    void WriteStrings(const QStringList &aStringList);
    void WriteListeIdentifiants(const TListeIdentifiants &aListeIdentifiants);

    // Hands every buffered byte on; for a whole file, replaces the target (fails with
    // the save's message, the previous file left as it was).
    void valider();

    const QString &filename() const { return FFilename; }
    quint8 decalage() const { return FDecalage; }

    // The record texts of the primitive values.
    static QString texteFloat(float v);
    static QString texteBoolean(bool b);
    static QString texteDate(TDateTime aDate);         // empty when no such day
    static QString texteDateTime(TDateTime aDateTime); // empty when no such day

private:
    // Large enough for the longest record: a 3-byte length and 65535 units (reserved at
    // 4 bytes each).
    static constexpr qsizetype CAPACITE_TAMPON = 256 * 1024;
    static_assert(CAPACITE_TAMPON >= 3 + 4 * 65535);

    // A unit below 0x800 in its one- or two-byte form: both bytes are stored and the
    // pointer moves by the form's length, with no branch. Room for two bytes is needed.
    static char *encodeCourt(char *p, unsigned u)
    {
        const bool deux = u >= 0x80;
        p[0] = static_cast<char>(deux ? (0xC0 | (u >> 6)) : u);
        p[1] = static_cast<char>(0x80 | (u & 0x3F));
        return p + 1 + deux;
    }
    // The shift of the record being written (the switches are read afresh by each one).
    unsigned decalageCourant() const { return gReadWriteUtiliserDecalageChaine ? FDecalage : 0; }

    // The record of one digit; false, writing nothing, when the buffer must be handed on first.
    bool ecrireChiffre(unsigned aChiffre)
    {
        if (FTaille + 3 > CAPACITE_TAMPON)
            return false;
        char *const debut = FTampon.get() + FTaille;
        *debut = 1;
        FTaille += encodeCourt(debut + 1, '0' + aChiffre + decalageCourant()) - debut;
        return true;
    }
    // The same for "-1".
    bool ecrireMoinsUn()
    {
        if (FTaille + 5 > CAPACITE_TAMPON)
            return false;
        const unsigned k = decalageCourant();
        const bool inverse = gReadWriteInverserChaine;
        char *const debut = FTampon.get() + FTaille;
        *debut = 2;
        char *const p = encodeCourt(debut + 1, (inverse ? '1' : '-') + k);
        FTaille += encodeCourt(p, (inverse ? '-' : '1') + k) - debut;
        return true;
    }
    void ecrireEntierGeneral(qint64 i);
    void ecrireBooleenGeneral(bool b);
    void ecrireDate(TDateTime aDateTime, bool aAvecHeure);
    void ecrireSignature(const QString &aNom);
    void ecrireEnregistrement(const char16_t *aTexte, qsizetype aLongueur);
    // A record whose text is ASCII made here (numbers, dates): no QString on the way.
    void ecrireEnregistrementAscii(const char *aTexte, qsizetype aLongueur);
    void ecrireEnregistrementEntier(qint64 i);
    void ecrireEnregistrement(const QString &s);
    void ecrireOctets(const char *aDonnees, qsizetype aTaille);
    void viderTampon();

    QString FFilename;
    quint8 FDecalage;
    std::unique_ptr<TFichierAtomique> FFichier;
    QByteArray *FMemoire = nullptr;
    QIODevice *FDevice = nullptr;
    std::unique_ptr<char[]> FTampon; // fixed size, handed on when full
    qsizetype FTaille = 0;
    std::unique_ptr<char16_t[]> FUnites; // the stored units of the record being written

    // The text of the last date record: a board's bars follow one another day by day.
    quint64 FDateMemorisee = 0; // the TDateTime's bits
    bool FDateAvecHeure = false;
    qsizetype FLongueurDate = 0; // 0: none yet
    char FTexteDate[32] = {};

    // The records of the last class names written, under the switches they were made
    // with: a data file holds a few classes, each written thousands of times.
    static constexpr qsizetype LONGUEUR_SIGNATURE_MEMORISEE = 60; // units
    struct TSignatureEncodee
    {
        QString FNom;
        unsigned FDecalage = 0;
        bool FInverse = false;
        qsizetype FTaille = 0; // 0: free
        char FOctets[3 + 2 * LONGUEUR_SIGNATURE_MEMORISEE];
    };
    TSignatureEncodee FSignatures[8];
    int FProchaineSignature = 0;
};

} // namespace zk
