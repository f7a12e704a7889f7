/*
 * Holds one wish and declares how it passes to and from a stream. Three enumerations give the
 * possible answers, and each has a TEnumInfo specialisation that derives its count from its last
 * value. The wish's own fields are filled at construction or by Read; the accessors only look at
 * them.
 */
#pragma once
// What an AED wishes for the next school year: to stay or not, the service ratio wished,
// and the half-days and nights when the AED cannot work.
#include "src/classes/modele/Enumerations.h"
#include "zk/src/classes/TReadWriteObjectWithID.h"

#include <QList>
#include <QString>

namespace thrx {

// Stored as ordinals: never reorder.
enum class TChoixVoeuAED : int { tcvNePasRester, tcvNeSaitPas, tcvRester };
template <>
struct TEnumInfo<TChoixVoeuAED>
{
    // Ordinals start at 0, so the last one plus 1 is the count: tcvRester is 2, which gives 3. A
    // value added after it must take its place here, or the count stays too low.
    static constexpr int nombre = ordinal(TChoixVoeuAED::tcvRester) + 1;
};

// Two values a day, morning then afternoon, Monday first: tijvMercrediApresMidi is 2 * 2 + 1 = 5.
enum class TIndisponibilitesEnJourneeVoeuAED : int {
    tijvLundiMatin,
    tijvLundiApresMidi,
    tijvMardiMatin,
    tijvMardiApresMidi,
    tijvMercrediMatin,
    tijvMercrediApresMidi,
    tijvJeudiMatin,
    tijvJeudiApresMidi,
    tijvVendrediMatin,
    tijvVendrediApresMidi,
    tijvSamediMatin,
    tijvSamediApresMidi,
    tijvDimancheMatin,
    tijvDimancheApresMidi
};
template <>
struct TEnumInfo<TIndisponibilitesEnJourneeVoeuAED>
{
    static constexpr int nombre = ordinal(TIndisponibilitesEnJourneeVoeuAED::tijvDimancheApresMidi) + 1;
};

// Each night is named by the day it begins and the day it ends, so the week closes with
// tinvDimancheLundi, ordinal 6.
enum class TIndisponibilitesNuitsVoeuAED : int {
    tinvLundiMardi,
    tinvMardiMercredi,
    tinvMercrediJeudi,
    tinvJeudiVendredi,
    tinvVendrediSamedi,
    tinvSamediDimanche,
    tinvDimancheLundi
};
template <>
struct TEnumInfo<TIndisponibilitesNuitsVoeuAED>
{
    static constexpr int nombre = ordinal(TIndisponibilitesNuitsVoeuAED::tinvDimancheLundi) + 1;
};

using TListeIndisponibilitesEnJournee = QList<TIndisponibilitesEnJourneeVoeuAED>;
using TListeIndisponibilitesNuits = QList<TIndisponibilitesNuitsVoeuAED>;

class TVoeuAED : public zk::TReadWriteObjectWithID
{
public:
    ZK_CLASSNAME(TVoeuAED)

    // Empty wish (serves for reading).
    TVoeuAED();
    TVoeuAED(qint64 aAnneeScolaireId, qint64 aAEDId, TChoixVoeuAED aChoix, int aQuotiteSouhaitee,
             const TListeIndisponibilitesEnJournee &aIndisponibilitesEnJournee,
             const TListeIndisponibilitesNuits &aIndisponibilitesNuits, const QString &aRemarque);
    explicit TVoeuAED(zk::IReadFlow &flux);
    ~TVoeuAED() override;
    TVoeuAED(const TVoeuAED &) = delete;
    TVoeuAED &operator=(const TVoeuAED &) = delete;

    qint64 anneeScolaireId() const { return FAnneeScolaireId; }
    qint64 AEDId() const { return FAEDId; }
    TChoixVoeuAED choix() const { return FChoix; }
    int quotiteSouhaitee() const { return FQuotiteSouhaitee; }
    const TListeIndisponibilitesEnJournee &indisponibilitesEnJournee() const { return FIndisponibilitesEnJournee; }
    const TListeIndisponibilitesNuits &indisponibilitesNuits() const { return FIndisponibilitesNuits; }
    const QString &remarque() const { return FRemarque; }

    void Read(zk::IReadFlow &flux) override;
    void Write(zk::IWriteFlow &flux) const override;

private:
    qint64 FAnneeScolaireId = 0;
    qint64 FAEDId = 0;
    // The starting choice has to be named: ordinal 0 is tcvNePasRester, so a plain zero would read
    // as a refusal to stay.
    TChoixVoeuAED FChoix = TChoixVoeuAED::tcvNeSaitPas;
    int FQuotiteSouhaitee = 0;
    TListeIndisponibilitesEnJournee FIndisponibilitesEnJournee;
    TListeIndisponibilitesNuits FIndisponibilitesNuits;
    QString FRemarque;
};

} // namespace thrx
