#pragma once
// The AED team of a school year: its AED, with their interviews, training certificates,
// wishes and display groups. It answers the team-wide questions of the dashboards,
// dialogs and planner views (headcounts, full-time equivalents, sorted names and ids)
// and makes the names of a new AED unique.
//
// Stream framing: the AED (the list's framing and generator root), then the interview,
// certificate, wish and group lists, each framed the same way. A read either takes
// everything or changes nothing: the AED read join those held, the four other lists
// become those read, and group members that name no AED of the team are left out.
#include "src/classes/readWrite/Surveillant.h"
#include "src/classes/readWrite/listes/ListeEntretiensIndividuels.h"
#include "src/classes/readWrite/listes/ListeGroupesAED.h"
#include "src/classes/readWrite/listes/ListeJustificatifsFormation.h"
#include "src/classes/readWrite/listes/ListeVoeuxAED.h"
#include "zk/src/classes/TListeGenerique.h"

#include <QDate>
#include <QStringList>

#include <memory>
#include <utility>

namespace thrx {

// The name an AED list is sorted by, and which AED it holds; "false" value first.
enum class TTriAED : bool { nom, diminutif };
enum class TSelectionAED : bool { tous, actifsUniquement };

// Full-time equivalents "#0.##": at most two decimals, no trailing zero, with the French
// comma whatever the user's locale ("2,8").
QString formateETP(float aValeur);

class TEquipe : public zk::TListeGenerique<TSurveillant>
{
public:
    ZK_CLASSNAME(TEquipe)

    TEquipe();
    // Reads a team and orders it by short name.
    explicit TEquipe(zk::IReadFlow &flux);
    // A copy of the AED with their ids and of the generator root, ordered by short name;
    // interviews, certificates, wishes and groups are not carried over.
    explicit TEquipe(const TEquipe &aEquipe);
    TEquipe &operator=(const TEquipe &) = delete;
    ~TEquipe() override;

    TListeEntretiensIndividuels &listeEntretiensIndividuels() { return *FListeEntretiensIndividuels; }
    const TListeEntretiensIndividuels &listeEntretiensIndividuels() const { return *FListeEntretiensIndividuels; }
    TListeJustificatifsFormation &listeJustificatifsFormation() { return *FListeJustificatifsFormation; }
    const TListeJustificatifsFormation &listeJustificatifsFormation() const { return *FListeJustificatifsFormation; }
    TListeVoeuxAED &listeVoeuxAED() { return *FListeVoeuxAED; }
    const TListeVoeuxAED &listeVoeuxAED() const { return *FListeVoeuxAED; }
    TListeGroupesAED &listeGroupesAED() { return *FListeGroupesAED; }
    const TListeGroupesAED &listeGroupesAED() const { return *FListeGroupesAED; }

    // Builds the AED (a light colour drawn at random), appends it with a fresh id and
    // answers it (owned by the team).
    TSurveillant *ajouteSurveillant(const TDonneesSurveillant &aIdentite, const TDonneesContrat &aContrat);
    // The same with a colour chosen by the user.
    TSurveillant *ajouteSurveillant(const TDonneesSurveillant &aIdentite, const TDonneesContrat &aContrat,
                                    zk::TColor aCouleur);
    // Appends a copy of aSurveillant (TSurveillant::copie): with a fresh id, or with
    // aSurveillant's own id when aClonerAussiId.
    TSurveillant *ajouteClone(const TSurveillant &aSurveillant, bool aClonerAussiId);
    // Make the AED inactive (active); false, with nothing changed, when there is no such
    // AED or it already is.
    bool desactive(qint64 aId);
    bool reactive(qint64 aId);
    // Suffixes " 1", " 2"... to the AED's first name, which also becomes its short name,
    // until neither "surname first-name" nor the short name is used by an AED of the
    // team (trimmed, case ignored). An AED whose names are free still gets " 1".
    void rendreNomPrenomDiminutifUniques(TSurveillant &aAED) const;
    // In French order, case ignored: by short name as stored, or by nomPrenom.
    void trier(bool aDiminutif);

    int effectifActifs() const;
    int renvoieNombreFemmes() const;
    int renvoieNombreHommes() const;
    int nombreEnCouleurAutomatique() const;
    int nombreEnCouleurPersonnalisee() const;
    // Full-time equivalents of the active AED: their current ratios summed, over 100.
    float ETP() const;
    float ETPFemmes() const;
    float ETPHommes() const;
    // The same as the user's locale writes them, at most two decimals and no trailing
    // zero ("2,8").
    QString ETP_formate() const;
    QString ETPFemmes_formate() const;
    QString ETPHommes_formate() const;
    // Some AED's current contract covers aDate.
    bool auMoinsUnContratActif(const QDate &aDate) const;
    // Some AED's surname is not in capitals yet.
    bool enMajusculesPertinent() const;

    // The first AED whose nomPrenom is exactly aNomPrenom, or nullptr.
    TSurveillant *renvoieAED(const QString &aNomPrenom)
    {
        return const_cast<TSurveillant *>(std::as_const(*this).renvoieAED(aNomPrenom));
    }
    const TSurveillant *renvoieAED(const QString &aNomPrenom) const;
    // Names, short names (as stored) and ids in list order.
    QStringList renvoieListeNomsEtPrenoms(bool aUniquementActifs) const;
    QStringList renvoieListeNomsEtPrenomsSauf(const TSurveillant &aAED, bool aUniquementActifs) const;
    QStringList renvoieListeDiminutifs(bool aUniquementActifs) const;
    QStringList renvoieListeDiminutifsSauf(const TSurveillant &aAED, bool aUniquementActifs) const;
    zk::TListeIdentifiants renvoieListeIdentifiantsCouleurAutomatique() const;
    // The ids ordered by the AED's display name (French order, case ignored); equal
    // names keep their given order. Ids of no AED of the team are left out.
    zk::TListeIdentifiants renvoieListeTriee(const zk::TListeIdentifiants &aListeIdentifiants,
                                             bool aTriDiminutif) const;
    zk::TListeIdentifiants renvoieListeIdentifiantsTriee(TTriAED aTriDiminutif, TSelectionAED aUniquementActifs) const;
    // An AED drawn at random, nullptr for an empty team.
    TSurveillant *renvoieSurveillantAleatoire()
    {
        return const_cast<TSurveillant *>(std::as_const(*this).renvoieSurveillantAleatoire());
    }
    const TSurveillant *renvoieSurveillantAleatoire() const;

    void Read(zk::IReadFlow &flux) override;
    void Write(zk::IWriteFlow &flux) const override;

private:
    std::unique_ptr<TListeEntretiensIndividuels> FListeEntretiensIndividuels;
    std::unique_ptr<TListeJustificatifsFormation> FListeJustificatifsFormation;
    std::unique_ptr<TListeVoeuxAED> FListeVoeuxAED;
    std::unique_ptr<TListeGroupesAED> FListeGroupesAED;
};

} // namespace thrx
