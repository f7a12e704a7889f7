/*
 * Gives the collection templates a concrete element to hold: a name and a tag on top of the
 * identified base class. The element can be cloned, written to a flow and read back, and the set,
 * the list and the list with undo add only class names and constructors to their templates.
 */
#pragma once
// A small persisted element with an identifier, and the named collections of it that
// the collection tests and the collection fuzzer use.
#include "zk/src/classes/TEnsembleGenerique.h"
#include "zk/src/classes/TListeGenerique.h"
#include "zk/src/classes/TListeGeneriqueWithMultiUndo.h"
#include "zk/src/classes/TReadWriteObjectWithID.h"

namespace testsupport {

class TElementTest : public zk::TReadWriteObjectWithID, public zk::IClone<TElementTest>
{
public:
    ZK_CLASSNAME(TElementTest)

    TElementTest() : TReadWriteObjectWithID(1) {}
    explicit TElementTest(QString aNom, qint32 aTag = 0) : TElementTest()
    {
        FNom = std::move(aNom);
        setTag(aTag);
    }

    const QString &nom() const { return FNom; }
    void setNom(const QString &aNom) { FNom = aNom; }

    // The base class's share is copied first, then the name, the one field added here.
    void clone(const TElementTest &aSource) override
    {
        copieEntete(aSource);
        FNom = aSource.FNom;
    }

    // The name follows what StartWrite puts out; Read must take both in this same order.
    void Write(zk::IWriteFlow &flux) const override
    {
        StartWrite(flux);
        flux.WriteString(FNom);
    }

    void Read(zk::IReadFlow &flux) override
    {
        StartRead(flux);
        FNom = flux.ReadString();
    }

private:
    QString FNom;
};

class TEnsembleElementsTest : public zk::TEnsembleGenerique<TElementTest>
{
public:
    ZK_CLASSNAME(TEnsembleElementsTest)
};

class TListeElementsTest : public zk::TListeGenerique<TElementTest>
{
public:
    ZK_CLASSNAME(TListeElementsTest)
    TListeElementsTest() = default;
    // Read runs during construction, so an override in a class derived from this one would not be
    // called.
    explicit TListeElementsTest(zk::IReadFlow &flux) { Read(flux); }
};

class TListeElementsTestUndo : public zk::TListeGeneriqueWithMultiUndo<TElementTest>
{
public:
    ZK_CLASSNAME(TListeElementsTestUndo)
    TListeElementsTestUndo() = default;
    explicit TListeElementsTestUndo(qint32 aTailleMaxiPileUndo) : TListeGeneriqueWithMultiUndo(aTailleMaxiPileUndo) {}
    explicit TListeElementsTestUndo(zk::IReadFlow &flux) { Read(flux); }
};

} // namespace testsupport
