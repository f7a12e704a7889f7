#pragma once
// The rules of the planner views' painting and hints: the background of a cell by the
// opening hours and the boarding nights of its day, the thick line between days, the
// colour of a night bar, the texts of the hints. Plain functions; the base's delegate
// applies them.
#include "src/classes/modele/Enumerations.h"
#include "zk/src/Configuration.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

namespace thrx {

class TOrganisationSemaine;
class TTheme;

// What a cell's background depends on, per day (computed once per layout).
struct TJourCellules
{
    bool travaille = false; // worked, or the evening of a boarding night
    // The day's opening range; a day active only by its night has none.
    std::optional<int> ouverture;
    std::optional<int> fermeture;
    // The boarding nights that end this morning and start this evening (boarding school
    // only), with their minutes in this day.
    bool nuitPrecedente = false;
    bool nuit = false;
    std::optional<int> finNuitPrecedente;
    std::optional<int> debutNuit;
    // Working week: some AED of the team has a contract that day.
    bool contratActif = true;

    static TJourCellules depuis(const TOrganisationSemaine &aOrganisation, zk::TJours aJour, bool aInternat);
};

// What painting needs of each position of a view, computed once per layout.
struct TPositionPeinte
{
    qint64 id = 0;
    int jour = -1; // weekday index of the position
    TJourCellules cellules;
    bool changementDeJour = false;
    zk::TColor couleurEntete = 0;
    QDate date;
};

enum class TCouleurCellule {
    tccFermee,       // closed
    tccInternat,     // a boarding night
    tccVide,         // within the opening hours
    tccAucunContrat, // within the opening hours, nobody under contract
};

// The part of a cell to paint, as fractions of the cell along time (0 = its start).
struct TFondCellule
{
    double debut = 0.0;
    double fin = 1.0;
    TCouleurCellule couleur = TCouleurCellule::tccFermee;
    bool operator==(const TFondCellule &) const = default;
};

// The background of the cell from aDebut to aFin minutes (aFin - aDebut = the time unit).
// A cell across the opening time is painted up to it only, one across the closing time
// from it only: the rest keeps the grid's empty colour.
TFondCellule fondCellule(const TJourCellules &aJour, int aDebut, int aFin);

// A thick line goes before the position: not before the first, and only where the day
// changes, when the setting asks for it.
bool changementDeJour(const QList<QDate> &aDatesPositions, int aPosition, bool aAfficherLigneEpaisse);

// The colour of a night bar by the colouring mode of the view (aModeAED: the AED view).
zk::TColor couleurBarretteNuit(TModeColorationBarrettes aMode, zk::TColor aCouleur, int aNombreAED, bool aModeAED,
                               const TTheme &aTheme);

// "Aucun AED de 8h à 10h", "1 seul AED de ...", "%d AED de ..." (midnight shown as such).
QString renvoieHintEffectif(int aNombreAED, int aDebut, int aFin);
// The weekly service of an AED: aTravail worked minutes, aTheorique due minutes,
// aNombreNuits nights (counted only with a boarding school) of aForfaitNuit minutes each.
QString texteServiceHebdomadaire(const QString &aNom, int aTravail, int aTheorique, bool aInternat, int aNombreNuits,
                                 int aForfaitNuit);

// "barrette", "barrettes", with " d'externat" in a boarding school.
QString renvoieLibelleBarrette(bool aInternat, int aNombre);
QString renvoieLibelleBarrettesPlanner(bool aInternat);
QString renvoieLibellePlanning(bool aInternat);

} // namespace thrx
