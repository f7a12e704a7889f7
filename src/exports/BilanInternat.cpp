/*
 * Builds a workbook that sums up a weekly planning's boarding nights in up to three tables: AED
 * per night, nights per AED, and AED grouped by number of nights. The options choose the tables,
 * and the last two may share a sheet. All the tables draw on one sorted list of active AED, so
 * names come in the same order throughout. A sheet is prepared, filled row by row, then has its
 * columns fitted, and the sheet index moves on only when the next table needs another sheet.
 */
#include "src/exports/BilanInternat.h"

#include "src/classes/modele/RoutinesCouleurs.h"
#include "src/classes/modele/RoutinesTexte.h"
#include "src/classes/readWrite/Equipe.h"
#include "src/classes/readWrite/OrganisationSemaine.h"
#include "src/classes/readWrite/PlanningHebdomadaire.h"
#include "src/classes/readWrite/Surveillant.h"
#include "zk/src/FormatFrancais.h"
#include "zk/src/RoutinesClasseur.h"
#include "zk/src/classes/TClasseur.h"
#include "zk/src/classes/TJoursAssistant.h"
#include "zk/src/gui/TRenduClasseur.h"

#include <algorithm>

namespace thrx {

namespace {

constexpr zk::TColor NOIR = 0x000000;
// Also serves as the mark of an empty table: if the row counter still equals it after the loop, no
// row was written and a message goes there instead.
constexpr int PREMIERE_LIGNE = 2;
// One night per weekday at most; an AED with a higher count would match no group and would not be
// listed.
constexpr int NUITS_MAX_GROUPES = 7;

QString texteNuits(int aNombre)
{
    return QLatin1Char(' ') + zk::nombreEtNom(aNombre, QStringLiteral("nuit"), QStringLiteral("nuits"));
}

// What a table without rows says instead, so that no printed page is blank.
QString texteSansAED(const TOptionsBilanInternat &aOptions)
{
    return aOptions.afficherZeroNuit ? QStringLiteral(" Aucun AED dans l'équipe")
                                     : QStringLiteral(" Aucun AED positionné sur une nuit");
}

// Writes the cells in one style for all the tables. It holds references only, so the workbook and
// the options must outlive it.
class TConstructeur
{
public:
    TConstructeur(zk::TClasseur &aClasseur, const TOptionsBilanInternat &aOptions)
        : FClasseur(aClasseur), FOptions(aOptions)
    {
    }

    void prepare(int aFeuille, zk::TNomFeuilleProgramme aNom) const
    {
        TMiseEnPageRapport page;
        page.orientation = zk::TOrientationPage::topPortrait;
        page.centrerHorizontalement = FOptions.centrerHorizontalement;
        page.centrerVerticalement = FOptions.centrerVerticalement;
        // The callback is optional. It fills the header and footer for this sheet number out of
        // the total, and must run before the page settings are applied below.
        if (FOptions.entetesPieds)
            FOptions.entetesPieds(aFeuille, FClasseur.nombreFeuilles(), page.entete, page.pied);
        prepareFeuilleRapport(FClasseur, aFeuille, aNom.texte(), page);
    }

    void ecrit(int aFeuille, int aLigne, int aColonne, const QString &aTexte) const
    {
        zk::ecritCelluleEncadree(FClasseur, aLigne, aColonne, aTexte, aFeuille, NOIR);
    }

    void ecritAED(int aFeuille, int aLigne, int aColonne, const TSurveillant &aAED) const
    {
        ecrit(aFeuille, aLigne, aColonne, QStringLiteral(" ") + aAED.nomPrenom());
        // The font colour is derived from the background so that the name stays readable on any
        // AED colour.
        if (FOptions.utiliserCouleursAED)
            zk::colorieCellule(FClasseur, aLigne, aColonne, aAED.couleur(),
                               renvoieCouleurFonteContrastee(aAED.couleur()), aFeuille);
    }

    void ajuste(int aFeuille, int aPremiere, int aDerniere) const
    {
        zk::TRenduClasseur::ajusteLargeursColonnes(FClasseur.feuille(aFeuille), aPremiere, aDerniere, 1.1);
    }

private:
    zk::TClasseur &FClasseur;
    const TOptionsBilanInternat &FOptions;
};

} // namespace

// Leaves out inactive AED and sorts the others by name, case ignored; AED with equal names keep
// the team's order. The pointers belong to aEquipe and are valid only while it keeps those AED.
std::vector<const TSurveillant *> aedActifsTries(const TEquipe &aEquipe)
{
    std::vector<const TSurveillant *> liste;
    for (const TSurveillant *aed : aEquipe.elements())
        if (aed->actif())
            liste.push_back(aed);
    std::stable_sort(liste.begin(), liste.end(), [](const TSurveillant *a, const TSurveillant *b) {
        return compareTextesSansCasse(a->nomPrenom(), b->nomPrenom()) < 0;
    });
    return liste;
}

std::unique_ptr<zk::TClasseur> construitBilanInternat(const TOrganisationSemaine &aOrganisation, const TEquipe &aEquipe,
                                                      const TPlanningHebdomadaire &aPlanning,
                                                      const TOptionsBilanInternat &aOptions)
{
    const int nombreFeuilles = aOptions.nombreFeuilles();
    // With no sheet to fill there is no workbook, so callers must be ready for a null result.
    if (nombreFeuilles <= 0)
        return nullptr;
    auto classeur = std::make_unique<zk::TClasseur>(nombreFeuilles);
    const TConstructeur c(*classeur, aOptions);
    const std::vector<const TSurveillant *> aeds = aedActifsTries(aEquipe);
    int feuille = 1;

    if (aOptions.tableauNombreAEDChaqueNuit) {
        c.prepare(feuille, u"Nombre d'AED chaque nuit");
        int ligne = PREMIERE_LIGNE;
        for (int j = 0; j < 7; ++j) {
            const auto jour = static_cast<zk::TJours>(j);
            if (!aOrganisation.nuitInternat(jour))
                continue;
            const int nombre = aPlanning.renvoieNombreAEDPositionnesNuit(jour);
            c.ecrit(feuille, ligne, 1,
                    QStringLiteral(" Nuit du %1").arg(zk::TJoursAssistant::renvoieJour(jour, false)));
            c.ecrit(feuille, ligne, 2,
                    nombre == 0   ? QStringLiteral(" Aucun AED")
                    : nombre == 1 ? QStringLiteral(" 1 AED")
                                  : QStringLiteral(" %1 AED").arg(nombre));
            if (aOptions.preciserNomsAED) {
                // A separate counter lists the names downwards from the night's own row, while
                // ligne stays on that row.
                int l = ligne;
                for (const TSurveillant *aed : aeds)
                    if (aPlanning.estPositionneSurNuit(jour, aed->id()))
                        c.ecritAED(feuille, l++, 3, *aed);
                // Moves past the names plus one blank row: a night at row 2 with 3 AED fills rows
                // 2 to 4 and the next night starts at row 6. With no AED the next night takes the
                // following row.
                ligne += nombre + 1;
            } else {
                ligne += 1;
            }
        }
        if (ligne == PREMIERE_LIGNE)
            c.ecrit(feuille, ligne, 1, QStringLiteral(" Aucune nuit d'internat dans la semaine"));
        c.ajuste(feuille, 1, 3);
        ++feuille;
    }

    const bool groupe = aOptions.groupe();
    constexpr zk::TNomFeuilleProgramme nomGroupe = u"Tableaux de synthèse";
    constexpr zk::TNomFeuilleProgramme nomNuitsParAED = u"Nombre de nuits par AED";
    if (aOptions.tableauNombreNuitsParAED) {
        c.prepare(feuille, groupe ? nomGroupe : nomNuitsParAED);
        int ligne = PREMIERE_LIGNE;
        for (const TSurveillant *aed : aeds) {
            const int n = aPlanning.renvoieNombreNuits(aed->id());
            if (n <= 0 && !aOptions.afficherZeroNuit)
                continue;
            c.ecritAED(feuille, ligne, 1, *aed);
            c.ecrit(feuille, ligne, 2, texteNuits(n));
            ++ligne;
        }
        if (ligne == PREMIERE_LIGNE)
            c.ecrit(feuille, ligne, 1, texteSansAED(aOptions));
        c.ajuste(feuille, 1, 2);
        // When grouped, the index stays put so that the next table lands on this same sheet.
        if (!groupe)
            ++feuille;
    }

    if (aOptions.tableauListeAEDParNombreNuits) {
        // Grouped, the table goes to columns 4 and 5, beside the previous one in columns 1 and 2,
        // with column 3 left empty between them. The sheet is already prepared then, so prepare is
        // called only when the table stands alone.
        const int a = groupe ? 4 : 1;
        if (!groupe)
            c.prepare(feuille, u"AED par nombre de nuits");
        int ligne = PREMIERE_LIGNE;
        // Goes through the possible counts in rising order and scans all the AED for each, which
        // keeps them in name order within a group. The group of zero nights exists only when the
        // options ask for it.
        for (int k = aOptions.afficherZeroNuit ? 0 : 1; k <= NUITS_MAX_GROUPES; ++k) {
            bool premier = true;
            for (const TSurveillant *aed : aeds) {
                if (aPlanning.renvoieNombreNuits(aed->id()) != k)
                    continue;
                // The count is written on the group's first row only. If A and C have 2 nights and
                // B has 1, row 2 reads "1 nuit" and B, row 3 "2 nuits" and A, and row 4 just C. A
                // count that nobody has takes no row.
                if (premier)
                    c.ecrit(feuille, ligne, a, texteNuits(k));
                premier = false;
                c.ecritAED(feuille, ligne, a + 1, *aed);
                ++ligne;
            }
        }
        if (ligne == PREMIERE_LIGNE)
            c.ecrit(feuille, ligne, a, texteSansAED(aOptions));
        c.ajuste(feuille, a, a + 1);
    }
    return classeur;
}

} // namespace thrx
