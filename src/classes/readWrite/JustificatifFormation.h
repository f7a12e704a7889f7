/*
 * Holds the values of one certificate, filled by a constructor or by Read and otherwise open to
 * callers through getters alone, since there are no setters.
 */
#pragma once
// A training certificate that an AED presented: the hours of training it certifies.
#include "zk/src/classes/TReadWriteObjectWithID.h"

#include <QDate>
#include <QStringList>

namespace thrx {

class TJustificatifFormation : public zk::TReadWriteObjectWithID
{
public:
    ZK_CLASSNAME(TJustificatifFormation)

    // Empty certificate (serves for reading).
    TJustificatifFormation();
    TJustificatifFormation(qint64 aAnneeScolaireId, qint64 aAEDid, const QDate &aDatePresentation, int aNombreHeures,
                           const QStringList &aPrecisions);
    explicit TJustificatifFormation(zk::IReadFlow &flux);
    ~TJustificatifFormation() override;
    // With copy and assignment both deleted, a certificate has to be handed around by reference or
    // pointer.
    TJustificatifFormation(const TJustificatifFormation &) = delete;
    TJustificatifFormation &operator=(const TJustificatifFormation &) = delete;

    qint64 anneeScolaireId() const { return FAnneeScolaireId; }
    qint64 AEDId() const { return FAEDId; }
    // Like precisions(), this returns a reference to the field itself: it must not outlive the
    // certificate, and a later Read changes what it shows.
    const QDate &datePresentation() const { return FDatePresentation; }
    int nombreHeures() const { return FNombreHeures; }
    const QStringList &precisions() const { return FPrecisions; }

    void Read(zk::IReadFlow &flux) override;
    void Write(zk::IWriteFlow &flux) const override;

private:
    qint64 FAnneeScolaireId = 0;
    qint64 FAEDId = 0;
    QDate FDatePresentation;
    int FNombreHeures = 0;
    QStringList FPrecisions;
};

} // namespace thrx
