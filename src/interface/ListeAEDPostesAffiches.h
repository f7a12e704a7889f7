#pragma once
// The AED and the posts a planner view shows, as identifier lists kept in the display
// order of the team and of the post list. Looking the lists up never changes the school
// year: the orders come from the sorted copies the team and the post list hand out.
#include "zk/src/classes/TListeIdentifiantsAssistant.h"

#include <QDate>

namespace thrx {

class TAnneeScolaire;
class TPosteVieScolaire;
class TSurveillant;

class TListeAEDPostesAffiches
{
public:
    // aAnneeScolaire is not owned and must outlive the lists; both start empty.
    explicit TListeAEDPostesAffiches(const TAnneeScolaire &aAnneeScolaire);

    zk::TListeIdentifiantsAssistant &listeAED() { return FListeAED; }
    const zk::TListeIdentifiantsAssistant &listeAED() const { return FListeAED; }
    zk::TListeIdentifiantsAssistant &listePostes() { return FListePostes; }
    const zk::TListeIdentifiantsAssistant &listePostes() const { return FListePostes; }

    // Every AED of the team (active or not, whatever its contract), by short name or by
    // surname and first name.
    void remplirListeAED(bool aAfficherDiminutifs);
    // Every post by title, "<Aucun poste>" first.
    void remplirListePostes();
    // The same sets, put back in display order.
    void trierListeAED(bool aAfficherDiminutifs);
    void trierListePostes();
    // Drops the identifiers that name no AED (no post) of the year any more.
    void oublieInconnus();

    bool AEDAffiche(const TSurveillant &aAED) const;
    // Shown and under its current contract on aDate (both ends of the contract included).
    bool AEDAffiche(const TSurveillant &aAED, const QDate &aDate) const;
    bool posteAffiche(const TPosteVieScolaire &aPoste) const;
    // The AED (post) at that index of the shown list; nullptr when the identifier names
    // none any more. An index outside the list fails the assertion.
    const TSurveillant *renvoieAED(int aIndex) const;
    const TPosteVieScolaire *renvoiePoste(int aIndex) const;

    // The shown AED under contract on aDate, in team display order.
    zk::TListeIdentifiants renvoieListeIdentiantsAEDAffichables(const QDate &aDate, bool aAfficherDiminutifs) const;
    // Those of the given identifiers that are shown, in display order; the given list is
    // left as it is.
    zk::TListeIdentifiants renvoieListeIdentifiantsAEDFiltree(const zk::TListeIdentifiants &aListeIdentifiants,
                                                              bool aAfficherDiminutifs) const;
    zk::TListeIdentifiants
    renvoieListeIdentifiantsPostesFiltree(const zk::TListeIdentifiants &aListeIdentifiants) const;

private:
    // The post identifiers by title, "<Aucun poste>" first.
    zk::TListeIdentifiants postesTries(const zk::TListeIdentifiants &aListeIdentifiants) const;

    const TAnneeScolaire *FAnneeScolaire;
    zk::TListeIdentifiantsAssistant FListeAED;
    zk::TListeIdentifiantsAssistant FListePostes;
};

} // namespace thrx
