#pragma once
// The activity report of one AED on the working-week board: a summary of the yearly and
// current worked time and the list of the weeks of a chosen period. A pure function of
// the model and the options.
#include "src/classes/parametres/EnumerationsParametres.h"
#include "src/exports/MiseEnPageRapport.h"

#include <QDate>
#include <QStringList>

namespace thrx {

class TAnneeScolaire;
class TSurveillant;

struct TOptionsRapportActivite
{
    TRapportActiviteQuoiAfficher quoiAfficher = TRapportActiviteQuoiAfficher::traqaAnneeScolaireComplete;
    QDate premiereSemaine; // any day of the week; used with traqaAnneeScolaireSemainesPersonnalisees
    QDate derniereSemaine;
    bool afficherTableauSynthese = true;
    bool tableauSyntheseAuDebut = true;
    bool afficherListeSemaines = true;
    bool uniquementSemainesTravaillees = false;
    bool preciserHoraireTheorique = false;
    TMiseEnPageRapport miseEnPage;
    // Why the chosen weeks' fields refuse them, one line a fault, each naming its field as the
    // form shows it; empty when they read their dates in order.
    QStringList refusDates;

    // Why the chosen weeks make no report, one line a fault; empty when they make one (and for
    // the other periods).
    QStringList raisonsDatesRefusees() const;
    bool datesValides() const { return raisonsDatesRefusees().isEmpty(); }
};

// "2 sept. 2024": French whatever the system's language.
QString dateRapportActivite(const QDate &aDate);

// Fills sheet aFeuille (it must exist) for aAED; the year must have its board.
void construitFeuilleRapportActivite(zk::TClasseur &aClasseur, int aFeuille, const TAnneeScolaire &aAnnee,
                                     const TSurveillant &aAED, const TOptionsRapportActivite &aOptions);

} // namespace thrx
