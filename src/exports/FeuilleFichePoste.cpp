/*
 * Writes one AED's week into a worksheet: the weekly figures go in rows 1 and 2, the worked days
 * in rows 4 and below, both from column 1. The days are walked first because that pass also counts
 * the boarding nights, which the weekly total and the gap against the theoretical hours then need.
 * Times stay in minutes until they are written into a cell. Column widths are evened out last,
 * once the texts they depend on are in place.
 */
#include "src/exports/FeuilleFichePoste.h"

#include "src/classes/calculs/CalculateurAssistant.h"
#include "src/classes/calculs/RoutinesZX81Planning.h"
#include "src/classes/modele/ListeIntervallesHoraires.h"
#include "src/classes/modele/RoutinesCouleurs.h"
#include "src/classes/readWrite/AnneeScolaire.h"
#include "src/classes/readWrite/OrganisationSemaine.h"
#include "src/classes/readWrite/ParametresMetier.h"
#include "src/classes/readWrite/PlanningHebdomadaire.h"
#include "src/classes/readWrite/PosteVieScolaire.h"
#include "src/classes/readWrite/Surveillant.h"
#include "src/classes/readWrite/listes/ListeBarrettesPlanningHebdomadaire.h"
#include "src/classes/readWrite/listes/ListePostes.h"
#include "zk/src/Routines.h"
#include "zk/src/FormatFrancais.h"
#include "zk/src/RoutinesClasseur.h"
#include "zk/src/classes/TJoursAssistant.h"

#include <algorithm>

namespace thrx {

namespace {

constexpr zk::TColor NOIR = 0x000000;
// Rows 1 and 2 belong to the weekly block. Rows 3 and 6 receive no text, which keeps the day
// headings apart from the totals above and from the intervals below.
constexpr int LIGNE_JOUR = 4;
constexpr int LIGNE_TEMPS_JOUR = 5;
constexpr int LIGNE_PREMIER_INTERVALLE = 7;

QString minutes(int aMinutes)
{
    return zk::formateMinutes(aMinutes, false);
}

void ecrit(zk::TClasseur &aClasseur, int aFeuille, int aLigne, int aColonne, const QString &aTexte)
{
    zk::ecritCelluleEncadreeCentree(aClasseur, aLigne, aColonne, aTexte, aFeuille, NOIR);
}

void ecritGris(zk::TClasseur &aClasseur, int aFeuille, int aLigne, int aColonne, const QString &aTexte)
{
    ecrit(aClasseur, aFeuille, aLigne, aColonne, aTexte);
    zk::griseCellule(aClasseur, aLigne, aColonne, false, aFeuille);
}

// "%s (1 nuit) = %s" or "%s (%d nuits) = %s" after the day total.
QString texteNuits(int aNuits, int aForfait, int aTotalJours)
{
    // aForfait is a flat number of minutes per night. With 2 nights at 180 and a day total of
    // 2100, tempsNuits is 360 and the figure after the equals sign stands for 2460 minutes.
    const int tempsNuits = aNuits * aForfait;
    return QStringLiteral("%1 (%2) = %3")
        .arg(minutes(tempsNuits), zk::nombreEtNom(aNuits, QStringLiteral("nuit"), QStringLiteral("nuits")),
             minutes(aTotalJours + tempsNuits));
}

} // namespace

void construitFeuilleFichePoste(zk::TClasseur &aClasseur, int aFeuille, const TAnneeScolaire &aAnnee,
                                const TPlanningHebdomadaire &aPlanning, const TSurveillant &aAED,
                                const TOptionsFichePoste &aOptions)
{
    prepareFeuilleRapport(aClasseur, aFeuille, aAED.nomPrenom(), aOptions.miseEnPage);
    const TOrganisationSemaine &organisation = aAnnee.organisationHebdomadaire();
    const bool internat = organisation.internat();
    const int forfait = aAnnee.parametresMetier().tempsEnMinutesForfaitNuit();
    const qint64 id = aAED.id();

    // Day columns.
    int colonne = 0;
    int nuits = 0;
    for (int j = 0; j < 7; ++j) {
        const auto jour = static_cast<zk::TJours>(j);
        if (!organisation.jourTravaille(jour))
            continue;
        const int d = tempsTravailJournalierPlanning(aPlanning, jour, aOptions.tempsUtilise, id);
        // Nights count only in a school with boarding; elsewhere the planning is not even asked.
        const bool nuit = internat && aPlanning.estPositionneSurNuit(jour, id);
        // A day with a night but no working time still gets its column.
        if (d <= 0 && !nuit)
            continue;
        // The column moves on only for a day that is kept, so the columns have no gaps: if only
        // days 0 and 3 are kept, they land in columns 1 and 2.
        ++colonne;
        if (nuit)
            ++nuits;
        // This exit has to stay below the counting: the weekly total needs nuits even when no day
        // is detailed.
        if (!aOptions.afficherDetailParJour)
            continue;
        ecritGris(aClasseur, aFeuille, LIGNE_JOUR, colonne, zk::TJoursAssistant::renvoieJour(jour, true));
        QString temps;
        if (d > 0)
            temps = nuit ? QStringLiteral("%1 + nuit (%2)").arg(minutes(d), minutes(forfait)) : minutes(d);
        else if (nuit)
            temps = QStringLiteral("nuit (%1)").arg(minutes(forfait));
        ecrit(aClasseur, aFeuille, LIGNE_TEMPS_JOUR, colonne, temps);
        if (d > 0 && aOptions.detaillerTempsDeTravail) {
            const auto intervalles = aPlanning.listeDesBarrettes().renvoieListeIntervallesHoraires(
                jour, id, TFusionIntervallesTangents::avec, TFusionSystematique::memePoste);
            for (int i = 0; i < intervalles->renvoieNombreIntervalles(); ++i) {
                const TIntervalleHoraire &intervalle = *intervalles->renvoieIntervalle(i);
                const TPosteVieScolaire *poste = aAnnee.listeDesPostes().objetParId(intervalle.posteID());
                // One row per interval, in list order: the third interval goes to row 9.
                const int ligne = LIGNE_PREMIER_INTERVALLE + i;
                // An interval whose post is not found shows its hours alone. The colour depends on
                // this branch too, so hiding the posts also drops their colours.
                if (aOptions.afficherPoste && poste != nullptr) {
                    ecrit(aClasseur, aFeuille, ligne, colonne,
                          QStringLiteral("%1 (%2)").arg(intervalle.chaine(false), poste->intitule()));
                    if (aOptions.utiliserCouleurPostes)
                        zk::colorieCellule(aClasseur, ligne, colonne, poste->couleur(),
                                           renvoieCouleurFonteContrastee(poste->couleur()), aFeuille);
                } else {
                    ecrit(aClasseur, aFeuille, ligne, colonne, intervalle.chaine(false));
                }
            }
        } else {
            // Wrapping is switched on in a copy of the cell's present format, which is then put
            // back, so this must follow the ecrit call that frames and centres the cell.
            zk::TFormatCellule format = aClasseur.feuille(aFeuille).formatVisible(LIGNE_TEMPS_JOUR, colonne);
            format.retourALaLigne = true;
            aClasseur.feuille(aFeuille).fixeFormat(LIGNE_TEMPS_JOUR, colonne, format);
        }
    }

    // Weekly block.
    const int g = tempsTravailHebdomadairePlanning(aPlanning, aOptions.tempsUtilise, id);
    const bool avecNuits = internat && nuits > 0;
    ecritGris(aClasseur, aFeuille, 1, 1, QStringLiteral("Total hebdomadaire prévu"));
    // Stays empty when there are neither hours nor nights; the cell is framed all the same. With g
    // at 2100 and one night of 180, the text gives 2100 minutes, then 180 for the night, then the
    // sum of 2280.
    QString total;
    if (g > 0)
        total = avecNuits ? QStringLiteral("%1 + %2").arg(minutes(g), texteNuits(nuits, forfait, g)) : minutes(g);
    else if (avecNuits)
        total = QStringLiteral("%1 (%2)").arg(zk::nombreEtNom(nuits, QStringLiteral("nuit"), QStringLiteral("nuits")),
                                              minutes(nuits * forfait));
    ecrit(aClasseur, aFeuille, 2, 1, total);

    // A contract-less AED has no theoretical time: its cell stays empty and no delta is
    // computed against a made-up figure.
    const bool avecContrat = aAED.contratActuel() != nullptr;
    // Zero stands for "no figure": the tests on theorique below treat a computed 0 like an absent
    // contract.
    const int theorique =
        avecContrat
            ? TCalculateurAssistant::renvoieHoraireHebdomadaireTheoriqueEnMinutes(aAED, aAnnee.parametresMetier())
            : 0;
    // The gap takes column 2, and moves to column 3 when the theoretical hours occupy column 2.
    int colonneDelta = 2;
    if (aOptions.afficherHoraireTheorique) {
        ecritGris(aClasseur, aFeuille, 1, 2, QStringLiteral("Horaire hebdomadaire théorique"));
        ecrit(aClasseur, aFeuille, 2, 2, avecContrat && theorique > 0 ? minutes(theorique) : QString());
        colonneDelta = 3;
    }
    if (aOptions.afficherDeltaTemps && avecContrat && theorique > 0) {
        // Nights weigh in at their flat time. With g at 2000, one night of 180 and 2400
        // theoretical minutes, attribue is 2180 and ecart is -220, so 220 minutes remain to
        // assign.
        const int attribue = g + (avecNuits ? nuits * forfait : 0);
        const int ecart = attribue - theorique;
        if (ecart == 0) {
            ecritGris(aClasseur, aFeuille, 1, colonneDelta, QStringLiteral("Temps de travail à l'équilibre"));
            ecrit(aClasseur, aFeuille, 2, colonneDelta, QString());
        } else if (ecart < 0) {
            ecritGris(aClasseur, aFeuille, 1, colonneDelta, QStringLiteral("Temps encore à attribuer"));
            // The heading already tells the direction, so the shortfall is written without its
            // sign.
            ecrit(aClasseur, aFeuille, 2, colonneDelta, minutes(-ecart));
            if (aOptions.utiliserCouleurs)
                zk::colorieCelluleVerte(aClasseur, 2, colonneDelta, aFeuille);
        } else {
            ecritGris(aClasseur, aFeuille, 1, colonneDelta, QStringLiteral("Temps attribué en trop"));
            ecrit(aClasseur, aFeuille, 2, colonneDelta, QStringLiteral("+ %1").arg(minutes(ecart)));
            if (aOptions.utiliserCouleurs)
                zk::colorieCelluleRouge(aClasseur, 2, colonneDelta, aFeuille);
        }
    }
    // The weekly block may be wider than the days or the reverse: two worked days with the gap in
    // column 3 give columns 1 to 3.
    egaliseLargeursColonnes(aClasseur.feuille(aFeuille), 1, std::max(colonne, colonneDelta));
}

} // namespace thrx
