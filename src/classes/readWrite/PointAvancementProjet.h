#pragma once
// A dated progress point of a "vie scolaire" project.
#include "zk/src/classes/TReadWriteObjectWithID.h"
#include "zk/src/classes/TexteEnregistrable.h"

#include <QDate>
#include <QString>

namespace thrx {

class TPointAvancementProjet : public zk::TReadWriteObjectWithID
{
public:
    ZK_CLASSNAME(TPointAvancementProjet)

    // Empty point (serves for reading).
    TPointAvancementProjet();
    TPointAvancementProjet(const QString &aDescription, const QDate &aDate);
    explicit TPointAvancementProjet(zk::IReadFlow &flux);
    ~TPointAvancementProjet() override;
    TPointAvancementProjet(const TPointAvancementProjet &) = delete;
    TPointAvancementProjet &operator=(const TPointAvancementProjet &) = delete;

    const QDate &date() const { return FDate; }
    void setDate(const QDate &aValeur) { FDate = aValeur; }
    const QString &description() const { return FDescription; }
    void setDescription(const QString &aValeur) { FDescription = zk::verifieTexteEnregistrable(aValeur); }

    // Header with identifier, the day (a date-time record at midnight), description. A
    // day that does not exist fails the read; a read that fails keeps the fields.
    void Read(zk::IReadFlow &flux) override;
    void Write(zk::IWriteFlow &flux) const override;

private:
    QDate FDate;
    QString FDescription;
};

} // namespace thrx
