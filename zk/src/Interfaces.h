#pragma once
// The interfaces of persisted objects and of the flows that carry them.
#include "zk/src/DateTime.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace zk {

using TListeIdentifiants = QList<qint64>;

// Every object that is written with a signature answers its own class name, a
// constant of its own class (a subclass answers its name, not its base's).
class IClassName
{
public:
    virtual ~IClassName() = default;
    virtual QString ClassName() const = 0;
};

// Declares the class name of a persisted class in one line, in a public section:
//     class TContrat : public zk::TReadWriteObjectWithID {
//     public:
//         ZK_CLASSNAME(TContrat)
//         ...
// It gives the virtual ClassName() and the static staticClassName().
#define ZK_CLASSNAME(Nom)                                                                                              \
    static QString staticClassName()                                                                                   \
    {                                                                                                                  \
        return QStringLiteral(#Nom);                                                                                   \
    }                                                                                                                  \
    QString ClassName() const override                                                                                 \
    {                                                                                                                  \
        return staticClassName();                                                                                      \
    }

// Reads the primitive records of one stream, in the order in which they were written.
// Every failure is a zk::Exception carrying the stream's French message.
class IReadFlow
{
public:
    virtual ~IReadFlow() = default;

    // Fails "Signature de flux incorrecte dans la classe %s" unless the record read
    // equals aObject's class name.
    virtual QString ReadSignature(const IClassName &aObject) = 0;
    virtual qint64 ReadInteger() = 0;
    virtual QString ReadString() = 0;
    virtual bool ReadBoolean() = 0;
    virtual float ReadFloat() = 0;
    virtual TDateTime ReadDateTime() = 0;
    virtual TDateTime ReadDate() = 0;
    virtual QStringList ReadStrings() = 0;
    virtual void ReadStrings(QStringList &aListe, bool aClearListe) = 0;
    virtual TListeIdentifiants ReadListeIdentifiants() = 0;
    virtual void ReadListeIdentifiants(TListeIdentifiants &aListe, bool aClearListe) = 0;

    // Bytes not read yet: a stored count of records can never exceed it, since every
    // record takes at least one byte.
    virtual qint64 octetsRestants() const = 0;

    // Reads a count of records and checks it against what the stream can still hold
    // before anything is allocated from it; fails with the read failure naming
    // aMethode otherwise.
    qint64 ReadEffectif(const char *aMethode);

    // Format version of the file being read ("1.0" to "1.7"), set by whoever reads its
    // header; it belongs to this read only.
    const QString &formatFichier() const { return FFormatFichier; }
    void setFormatFichier(const QString &aFormat) { FFormatFichier = aFormat; }

private:
    QString FFormatFichier;
};

// Writes the primitive records of one stream.
class IWriteFlow
{
public:
    virtual ~IWriteFlow() = default;

    virtual void WriteSignature(const IClassName &aObject) = 0;
    virtual void WriteInteger(qint64 aInteger) = 0;
    virtual void WriteString(const QString &s) = 0;
    virtual void WriteBoolean(bool b) = 0;
    virtual void WriteFloat(float v) = 0;
    virtual void WriteDateTime(TDateTime aDateTime) = 0;
    virtual void WriteDate(TDateTime aDate) = 0;
    virtual void WriteStrings(const QStringList &aStringList) = 0;
    virtual void WriteListeIdentifiants(const TListeIdentifiants &aListeIdentifiants) = 0;

    // Format version of the file being written; it belongs to this write only.
    const QString &formatFichier() const { return FFormatFichier; }
    void setFormatFichier(const QString &aFormat) { FFormatFichier = aFormat; }

private:
    QString FFormatFichier;
};

// A persisted object or collection.
class IReadWrite : public IClassName
{
public:
    virtual void Read(IReadFlow &flux) = 0;
    virtual void Write(IWriteFlow &flux) const = 0;
};

class ITag
{
public:
    virtual ~ITag() = default;
    virtual qint32 tag() const = 0;
    virtual void setTag(qint32 aTag) = 0;
};

class IIdentifiant
{
public:
    virtual ~IIdentifiant() = default;
    virtual qint64 id() const = 0;
    virtual void setId(qint64 aId) = 0;
};

// Copies the whole state of aSource into this object, id, version and tag included.
template <typename T>
class IClone
{
public:
    virtual ~IClone() = default;
    virtual void clone(const T &aSource) = 0;
};

} // namespace zk
