#pragma once
// The writing side of the persistence stream: a UTF-8 file (with byte-order mark) of
// string records, each a length character followed by its shifted and reversed text.
#include "zk/src/DateTime.h"
#include "zk/src/Interfaces.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>

class QIODevice;

namespace zk {

class TFichierAtomique;

class TLowLevelWrite
{
public:
    // A whole file written through a temporary file: aFilename is replaced only by
    // valider(); released without it, the previous file stays as it was.
    TLowLevelWrite(const QString &aFilename, quint8 aDecalage);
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
    void WriteInteger(qint64 i);
    void WriteBoolean(bool b);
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
};

} // namespace zk
