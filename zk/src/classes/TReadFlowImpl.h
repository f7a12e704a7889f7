#pragma once
// A read flow over one stream, file or memory.
#include "zk/src/Interfaces.h"
#include "zk/src/classes/TLowLevelRead.h"

#include <memory>

namespace zk {

class TReadFlowImpl : public IReadFlow
{
public:
    TReadFlowImpl(const QString &aNomFichier, quint8 aDecalage, TLowLevelSniffer *aSniffer = nullptr,
                  TPanneAleatoire *aPanneAleatoire = nullptr, TLiensLus aLiens = TLiensLus::tous);
    TReadFlowImpl(const QByteArray &aOctets, quint8 aDecalage, TLowLevelSniffer *aSniffer = nullptr,
                  TPanneAleatoire *aPanneAleatoire = nullptr);
    ~TReadFlowImpl() override;

    QString ReadSignature(const IClassName &aObject) override;
    qint64 ReadInteger() override;
    QString ReadString() override;
    bool ReadBoolean() override;
    float ReadFloat() override;
    TDateTime ReadDateTime() override;
    TDateTime ReadDate() override;
    QStringList ReadStrings() override;
    void ReadStrings(QStringList &aListe, bool aClearListe) override;
    TListeIdentifiants ReadListeIdentifiants() override;
    void ReadListeIdentifiants(TListeIdentifiants &aListe, bool aClearListe) override;
    qint64 octetsRestants() const override;
    // The file read (absent for bytes in memory).
    const TIdentiteFichier &identiteFichier() const;
    // The bytes read, whole: their size and digest.
    TEmpreinteOctets empreinte() const;

private:
    std::unique_ptr<TLowLevelRead> FFlux;
};

} // namespace zk
