/*
 * Describes an interview that is filled by a constructor or by Read and then consulted through
 * getters, as there are no setters. The school year and the AED are referred to by id, so whoever
 * uses the object must look them up.
 */
#pragma once
// An individual interview with an AED during a school year: when, who was present, and
// what was said.
#include "zk/src/DateTime.h"
#include "zk/src/classes/TReadWriteObjectWithID.h"

#include <QStringList>

namespace thrx {

class TEntretienIndividuel : public zk::TReadWriteObjectWithID
{
public:
    ZK_CLASSNAME(TEntretienIndividuel)

    // Empty interview (serves for reading).
    TEntretienIndividuel();
    // The ids are stored as given, without checking that they name an existing school year or AED.
    TEntretienIndividuel(qint64 aAnneeScolaireId, qint64 aAEDid, zk::TDateTime aDateHeure,
                         const QStringList &aPersonnesPresentes, const QStringList &aResume);
    explicit TEntretienIndividuel(zk::IReadFlow &flux);
    ~TEntretienIndividuel() override;
    TEntretienIndividuel(const TEntretienIndividuel &) = delete;
    TEntretienIndividuel &operator=(const TEntretienIndividuel &) = delete;

    qint64 anneeScolaireId() const { return FAnneeScolaireId; }
    qint64 AEDId() const { return FAEDId; }
    zk::TDateTime dateHeure() const { return FDateHeure; }
    const QStringList &personnesPresentes() const { return FPersonnesPresentes; }
    const QStringList &resume() const { return FResume; }

    void Read(zk::IReadFlow &flux) override;
    void Write(zk::IWriteFlow &flux) const override;

private:
    qint64 FAnneeScolaireId = 0;
    zk::TDateTime FDateHeure = 0.0;
    // Declared after the date but written before it: the record follows the order in Write, not
    // the order of these fields.
    qint64 FAEDId = 0;
    QStringList FPersonnesPresentes;
    QStringList FResume;
};

} // namespace thrx
