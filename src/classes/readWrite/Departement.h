#pragma once
// A department: its name, its numeric code (100 for Corse-du-Sud, 101 for Haute-Corse)
// and its official code as text ("01" .. "09", "2A", "2B", "75", "974").
#include "zk/src/classes/TReadWriteObject.h"

#include <QString>

namespace thrx {

class TDepartement : public zk::TReadWriteObject
{
public:
    ZK_CLASSNAME(TDepartement)

    static constexpr int CODE_CORSE_DU_SUD = 100;
    static constexpr int CODE_HAUTE_CORSE = 101;

    TDepartement();
    // Stores both and derives the official code; no check is made.
    TDepartement(const QString &aNom, int aCode);
    // From the other's name and code, the official code derived again.
    TDepartement(const TDepartement &aDepartement);
    explicit TDepartement(zk::IReadFlow &aFlux);
    TDepartement &operator=(const TDepartement &) = delete;

    void Write(zk::IWriteFlow &aFlux) const override;
    // The official code is taken as stored, not derived again.
    void Read(zk::IReadFlow &aFlux) override;

    const QString &nom() const { return FNom; }
    int codeInterne() const { return FCode; }
    const QString &id() const { return FId; }
    // "2A - Corse-du-Sud"
    QString intituleComplet() const;
    // "nom = %s / codeInterne = %d / id = %s"
    QString resume() const;

    // "2A" for 100, "2B" for 101, two digits below 10 ("01"), the decimal code otherwise.
    static QString renvoieId(int aCode);

private:
    QString FNom;
    int FCode = 0;
    QString FId;
};

} // namespace thrx
