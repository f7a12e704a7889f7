#pragma once
// A named group of AED that the planner views show together. A static group holds the
// AED chosen by hand; a dynamic group carries a criterion that an AED must meet to join.
#include "src/classes/modele/Enumerations.h"
#include "zk/src/classes/TReadWriteObjectWithID.h"
#include "zk/src/classes/TexteEnregistrable.h"

#include <QString>

#include <memory>

namespace thrx {

class TSurveillant;

// Stored as ordinals: never reorder.
enum class TCritereSexe : int { tcsHomme, tcsFemme, tcsNonRenseigne };
template <>
struct TEnumInfo<TCritereSexe>
{
    static constexpr int nombre = ordinal(TCritereSexe::tcsNonRenseigne) + 1;
};

// What an AED must meet to join a dynamic group. Persisted inside its group only.
class TCritereGroupeDynamique
{
public:
    inline static constexpr int QUOTITE_QUELCONQUE = -1;

    // The service ratio in percent, either sex.
    explicit TCritereGroupeDynamique(int aQuotite);
    // Men (true) or women (false), any ratio.
    explicit TCritereGroupeDynamique(bool aHomme);
    // Both, as read from a file.
    TCritereGroupeDynamique(int aQuotite, TCritereSexe aCritereSexe);

    int quotite() const { return FQuotite; }
    TCritereSexe critereSexe() const { return FCritereSexe; }

    // The ratio of the AED's current contract matches (or any ratio does) and so does its
    // sex (or either sex does).
    bool estSatisfaitPar(const TSurveillant &aAED) const;

private:
    int FQuotite;
    TCritereSexe FCritereSexe;
};

class TGroupeAED : public zk::TReadWriteObjectWithID
{
public:
    ZK_CLASSNAME(TGroupeAED)

    // Static group without name nor members (serves for reading).
    TGroupeAED();
    explicit TGroupeAED(const QString &aNom);
    // Dynamic group; aCritere must not be null.
    TGroupeAED(const QString &aNom, std::unique_ptr<TCritereGroupeDynamique> aCritere);
    explicit TGroupeAED(zk::IReadFlow &flux);
    ~TGroupeAED() override;
    TGroupeAED(const TGroupeAED &) = delete;
    TGroupeAED &operator=(const TGroupeAED &) = delete;

    const QString &nom() const { return FNom; }
    void setNom(const QString &aNom) { FNom = zk::verifieTexteEnregistrable(aNom, zk::TLigneUnique::oui); }
    // Null for a static group.
    const TCritereGroupeDynamique *critere() const { return FCritere.get(); }
    // The members' ids, in order of addition, each once.
    const zk::TListeIdentifiants &listeIdentifiants() const { return FListeIdentifiants; }

    // A dynamic group takes only the AED that meet its criterion.
    void ajouteAED(const TSurveillant &aAED);
    // Adds the id without looking at any criterion.
    void ajouteAED(qint64 aAEDId);
    void supprimeAED(qint64 aAEDId);
    void plusAucunParticipants();
    bool appartientAuGroupe(qint64 aAEDId) const;
    bool appartientAuGroupe(const TSurveillant &aAED) const;
    // The same members, in any order.
    bool memeParticipants(const zk::TListeIdentifiants &aListeIdentifiantsAED) const;

    // Keeps the members that aEstConnu accepts, each once, and answers the ids left out.
    template <typename Predicat>
    zk::TListeIdentifiants retireMembres(Predicat aEstConnu)
    {
        zk::TListeIdentifiants gardes;
        zk::TListeIdentifiants retires;
        for (const qint64 id : std::as_const(FListeIdentifiants)) {
            if (aEstConnu(id) && !gardes.contains(id))
                gardes.append(id);
            else
                retires.append(id);
        }
        FListeIdentifiants = gardes;
        return retires;
    }

    void Read(zk::IReadFlow &flux) override;
    void Write(zk::IWriteFlow &flux) const override;

private:
    QString FNom;
    std::unique_ptr<TCritereGroupeDynamique> FCritere;
    zk::TListeIdentifiants FListeIdentifiants;
};

} // namespace thrx
