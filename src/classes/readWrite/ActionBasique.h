#pragma once
// One action of the journal: when, which (its number in the catalogue) and a remark.
// Reading converts a former action number to its current counterpart.
#include "zk/src/DateTime.h"
#include "zk/src/classes/TReadWriteObject.h"
#include "zk/src/classes/TexteEnregistrable.h"

#include <QString>

namespace thrx {

class TActionBasique : public zk::TReadWriteObject
{
public:
    ZK_CLASSNAME(TActionBasique)

    // Number 0, no remark, now.
    TActionBasique();
    TActionBasique(int aNumeroUnique, const QString &aRemarque);
    // The three fields of aActionBasique.
    TActionBasique(const TActionBasique &aActionBasique);
    explicit TActionBasique(zk::IReadFlow &flux);
    ~TActionBasique() override;
    TActionBasique &operator=(const TActionBasique &) = delete;

    zk::TDateTime dateTime() const { return FDateTime; }
    void setDateTime(zk::TDateTime aDateTime) { FDateTime = aDateTime; }
    int numeroUnique() const { return FNumeroUnique; }
    void setNumeroUnique(int aNumeroUnique) { FNumeroUnique = aNumeroUnique; }
    const QString &remarque() const { return FRemarque; }
    void setRemarque(const QString &aRemarque) { FRemarque = zk::verifieTexteEnregistrable(aRemarque); }

    // The day of dateTime.
    zk::TDateTime date() const { return zk::jourDe(FDateTime); }
    // The number's description (TActionAssistant).
    QString description() const;

    void Read(zk::IReadFlow &flux) override;
    void Write(zk::IWriteFlow &flux) const override;

private:
    zk::TDateTime FDateTime;
    int FNumeroUnique = 0;
    QString FRemarque;
};

} // namespace thrx
