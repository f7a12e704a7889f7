/*
 * Builds one worker's activity sheet in a workbook from the board of a school year. The options
 * are checked first: refused week dates turn the sheet into a red notice. Otherwise a single audit
 * over the whole board supplies the weekly times and the totals, and the chosen period only
 * filters which weeks are listed. The summary and the list are both optional, and the row where
 * each begins depends on the other, so their positions have to be changed together.
 */
#include "src/exports/RapportActivite.h"

#include "src/classes/calculs/AuditSemaininer.h"
#include "src/classes/calculs/CalculateurAssistant.h"
#include "src/classes/readWrite/AnneeScolaire.h"
#include "src/classes/readWrite/OrganisationSemaine.h"
#include "src/classes/readWrite/Semainier.h"
#include "src/classes/readWrite/Surveillant.h"
#include "src/classes/readWrite/listes/ListeBarrettesSemainier.h"
#include "zk/src/FormatFrancais.h"
#include "zk/src/Routines.h"
#include "zk/src/RoutinesClasseur.h"
#include "zk/src/classes/TNuancier.h"
#include "zk/src/gui/TRenduClasseur.h"

namespace thrx {

namespace {
constexpr zk::TColor NOIR = 0x000000;

QString minutes(int aMinutes)
{
    return zk::formateMinutes(aMinutes, false);
}
} // namespace

QString dateRapportActivite(const QDate &aDate)
{
    return zk::localeFrancaise().toString(aDate, QStringLiteral("d MMM yyyy"));
}

QStringList TOptionsRapportActivite::raisonsDatesRefusees() const
{
    // Faults left in refusDates are ignored for the other periods, which do not use the chosen
    // weeks.
    if (quoiAfficher != TRapportActiviteQuoiAfficher::traqaAnneeScolaireSemainesPersonnalisees)
        return {};
    // The fields' own words first: they name the fault she sees under them.
    if (!refusDates.isEmpty())
        return refusDates;
    // An unset QDate is invalid, so this catches empty choices before the Mondays are compared.
    if (!premiereSemaine.isValid() || !derniereSemaine.isValid())
        return {QStringLiteral("La première et la dernière semaine à afficher doivent être choisies")};
    // Weeks are compared by their Mondays, not by the days picked. Thursday 5 September 2024 as
    // first and Tuesday 3 September as last both give Monday 2 September, so that pair is accepted
    // as a one-week period.
    if (TListeBarrettesSemainier::lundiDe(premiereSemaine) > TListeBarrettesSemainier::lundiDe(derniereSemaine))
        return {QStringLiteral("La première semaine à afficher doit être antérieure à la dernière semaine à afficher")};
    return {};
}

void construitFeuilleRapportActivite(zk::TClasseur &aClasseur, int aFeuille, const TAnneeScolaire &aAnnee,
                                     const TSurveillant &aAED, const TOptionsRapportActivite &aOptions)
{
    // Done before both early returns, so the sheet is prepared under the worker's name even when
    // no report follows.
    prepareFeuilleRapport(aClasseur, aFeuille, aAED.nomPrenom(), aOptions.miseEnPage);
    const auto ecrit = [&](int aLigne, int aColonne, const QString &aTexte, zk::TColor aCouleur = NOIR) {
        zk::ecritCelluleEncadreeCentree(aClasseur, aLigne, aColonne, aTexte, aFeuille, aCouleur);
    };
    zk::TFeuille &feuille = aClasseur.feuille(aFeuille);
    // The reasons replace the report: the heading goes in row 1 and the reasons follow from row 2,
    // one per row, then the function ends before any audit is made.
    if (const QStringList raisons = aOptions.raisonsDatesRefusees(); !raisons.isEmpty()) {
        const zk::TColor rouge = zk::TConvertisseurCouleur::RGBToTColor(255, 0, 0);
        ecrit(1, 1,
              QStringLiteral("On ne peut pas créer ce rapport d'activité avec les dates des semaines que vous avez "
                             "choisies"),
              rouge);
        for (int i = 0; i < raisons.size(); ++i)
            ecrit(2 + i, 1, raisons.at(i), rouge);
        zk::TRenduClasseur::ajusteLargeursColonnes(feuille, 1, 2);
        return;
    }
    // Without a board there is nothing to audit, and the sheet stays as prepared, with no cell
    // written here.
    const TSemainier *semainier = aAnnee.semainier();
    if (semainier == nullptr)
        return;
    const QDate lundiCourant = semainier->lundiCourant();
    // The audit runs from the board's first Monday to its last whatever period was chosen. The
    // totals written below therefore do not shrink with a custom period; only the list does.
    const TAuditSemaininer audit(
        *semainier, aAED, aAnnee.organisationHebdomadaire().internat(), aAnnee.parametresMetier(),
        semainier->premierLundi(), semainier->dernierLundi(), lundiCourant,
        aOptions.uniquementSemainesTravaillees ? TSemainesAuditees::travailleesUniquement : TSemainesAuditees::toutes);

    // Chosen weeks only matter for that period; the other periods may leave them unset.
    const bool choisies =
        aOptions.quoiAfficher == TRapportActiviteQuoiAfficher::traqaAnneeScolaireSemainesPersonnalisees;
    const QDate premier = choisies ? TListeBarrettesSemainier::lundiDe(aOptions.premiereSemaine) : QDate();
    const QDate dernier = choisies ? TListeBarrettesSemainier::lundiDe(aOptions.derniereSemaine) : QDate();
    // Both ends count: with 2 and 16 September as bounds, the weeks of 2, 9 and 16 September are
    // listed. The current Monday compared here is the one given to the audit.
    const auto incluse = [&](const QDate &aLundi) {
        switch (aOptions.quoiAfficher) {
        case TRapportActiviteQuoiAfficher::traqaAnneeScolaireComplete:
            return true;
        case TRapportActiviteQuoiAfficher::traqaAnneeScolaireJusquauLundiCourant:
            return aLundi <= lundiCourant;
        case TRapportActiviteQuoiAfficher::traqaAnneeScolaireSemainesPersonnalisees:
            return aLundi >= premier && aLundi <= dernier;
        }
        // Reached only by a value that matches no enumerator; such a period lists no week.
        return false;
    };

    const bool synthese = aOptions.afficherTableauSynthese;
    const bool liste = aOptions.afficherListeSemaines;
    // A summary at the top fills rows 1 and 2 and row 3 stays blank, so the list starts at row 4;
    // otherwise it starts at row 1.
    int ligneListe = 1;
    if (synthese && aOptions.tableauSyntheseAuDebut)
        ligneListe = 4;
    // A contract-less AED has no theoretical time: the text after the slash stays empty.
    const QString theorique = aAED.contratActuel() != nullptr
                                  ? minutes(TCalculateurAssistant::renvoieHoraireHebdomadaireTheoriqueEnMinutes(
                                        aAED, aAnnee.parametresMetier()))
                                  : QString();
    // Stays one past the last row written, which the summary relies on when it is placed after the
    // list.
    int ligne = ligneListe;
    if (liste) {
        for (const TInfosHebdomadaireAuditSemainier &semaine : audit.listeInfos()) {
            // A week left out takes no row, so the listed weeks follow one another without gaps.
            if (!incluse(semaine.dateSemaine))
                continue;
            ecrit(ligne, 1, QStringLiteral("Semaine du %1").arg(dateRapportActivite(semaine.dateSemaine)));
            const QString temps = minutes(semaine.resultatAudit.tempsTotal);
            ecrit(ligne, 2,
                  aOptions.preciserHoraireTheorique ? QStringLiteral("%1 / %2").arg(temps, theorique) : temps);
            ++ligne;
        }
    }
    if (synthese) {
        // Below the list, one row is left blank: three weeks in rows 1 to 3 leave ligne at 4, and
        // the summary takes rows 5 and 6. Without a list it goes to row 1, wherever the options
        // place it.
        int ligneSynthese = 1;
        if (!aOptions.tableauSyntheseAuDebut && liste)
            ligneSynthese = ligne + 1;
        ecrit(ligneSynthese, 1, QStringLiteral("Temps total annuel"));
        ecrit(ligneSynthese, 2, QStringLiteral("Temps total courant"));
        ecrit(ligneSynthese + 1, 1, minutes(audit.totauxAnnuels().tempsTotal));
        ecrit(ligneSynthese + 1, 2, minutes(audit.totauxCourants().tempsTotal));
    }
    zk::TRenduClasseur::ajusteLargeursColonnes(feuille, 1, 4, 1.1);
}

} // namespace thrx
