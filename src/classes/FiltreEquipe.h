#pragma once
// The AED of a team under contract on a day or in a week, in the team's display order,
// with their full-time equivalent; and the minutes a post is used in a weekly planning or
// in the board's shown week. The planner views build a filter when they need the AED who
// work on a day and drop it at once: it holds no AED, only pointers into the team.
#include "zk/src/Interfaces.h"

#include <QDate>
#include <QString>

#include <vector>

namespace thrx {

class TEquipe;
class TPlanningHebdomadaire;
class TSemainier;
class TSurveillant;

class TFiltreEquipe
{
public:
    // The team in display order (by short name or by name; the team itself is left as it
    // is), keeping each AED whose current contract covers aDate, except aAEDidSauf (-1
    // excludes nobody).
    TFiltreEquipe(const TEquipe &aEquipe, const QDate &aDate, bool aTrierParDimininutifs, qint64 aAEDidSauf);
    // The same, except the AED of aListeIdentifiants (nullptr excludes nobody).
    TFiltreEquipe(const TEquipe &aEquipe, const QDate &aDate, bool aTrierParDimininutifs,
                  const zk::TListeIdentifiants *aListeIdentifiants);
    // Each AED whose current contract covers one of the seven days from the Monday of
    // aDate's week.
    TFiltreEquipe(const TEquipe &aEquipe, bool aTrierParDimininutifs, const QDate &aDate);

    bool diminutifs() const { return FTrierParDiminutifs; }
    int effectif() const { return static_cast<int>(FListe.size()); }
    // Fails the assertion outside 0..effectif()-1.
    const TSurveillant &getAED(int aIndex) const;
    const std::vector<const TSurveillant *> &liste() const { return FListe; }

    // The service ratios of the active AED kept, summed, over 100: inactive AED count
    // in effectif() only.
    float ETP() const;
    // "#0.##" with the French comma ("2,5", "3").
    QString ETP_formate() const;

private:
    template <typename Garder>
    void filtre(const TEquipe &aEquipe, Garder aGarder);

    std::vector<const TSurveillant *> FListe;
    bool FTrierParDiminutifs;
};

// The minutes of post aPosteId in the day bars of a weekly planning (amplitudes), of
// AED aAEDId or of every AED when it is -1; bars out of contract are left out.
int renvoieTempsUtilisationPostePlanningHebdomadaire(const TPlanningHebdomadaire &aPlanning, qint64 aPosteId,
                                                     qint64 aAEDId);
// The same in the board's active week, in counted minutes (length times coefficient); a
// week the board does not hold yet counts 0 and is not made.
int renvoieTempsUtilisationPosteSemainier(const TSemainier &aSemainier, qint64 aPosteId, qint64 aAEDId);

} // namespace thrx
