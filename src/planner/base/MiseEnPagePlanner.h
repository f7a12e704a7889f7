#pragma once
// The rules of the planner views' layout: which minutes the time line shows, how the
// sizes are applied (free, or stretched into the window with the one-shot fill
// requests), which sides show headers, when the current-time line shows. Plain
// functions: the base applies them to its grid at each layout rebuild.
#include "src/classes/modele/Enumerations.h"
#include "src/widgets/planner/PlannerGeometry.h"

#include <QDate>
#include <QStringList>

namespace thrx {

class TOrganisationSemaine;

// The forms of a day's header, longest first, for a header too narrow for the first: the
// day's name (its short form with aJourCourt), then its shorter forms. With aDate, each
// name before the date on one line, then above it on two, then the names alone:
// « Lundi 01/09 », « Lundi\n01/09 », « L. 01/09 », « L.\n01/09 », « L 01/09 », « L\n01/09 »,
// « Lundi », « L. », « L ». Every form names the weekday: a date alone never says which
// day it is.
QStringList formesLibelleJour(zk::TJours aJour, bool aJourCourt, const QString &aDate);
// The sets whose days show their forms of one rank (widgets::PlannerGroup::formSet): the
// days with columns of their own keep one kind of label, whatever their names' lengths, and
// so do the days shown without one (a board's weekend or holidays, far narrower).
inline constexpr int FORMES_JOURS_AVEC_COLONNES = 1;
inline constexpr int FORMES_JOURS_SANS_COLONNE = 2;

// Thickness of the day headers' band: across the days in the horizontal layout, as wide as
// the widest day text (aLargeurTexte, in the headers' font) and 20 pixels, so that each text
// shows whole across; along them in the vertical layout, 35 pixels.
double tailleEnteteGroupes(bool aAffichageHorizontal, double aLargeurTexte);

// The time a planner keeps in sight before its frozen columns give way: four hours.
inline constexpr int MINUTES_TEMPS_A_GARDER = 240;

// The room a name header keeps at each end of its text: that of a night glyph when its
// names may carry one (an AED's name, aNomAED, in a boarding school), whether they carry one
// yet or not, so that a night placed moves nothing.
double margeEntetePosition(bool aNomAED, bool aInternat);
// A name header as long as its widest text (aLargeurTexte) needs, with its two ends.
double tailleEntetePositions(double aLargeurTexte, bool aNomAED, bool aInternat);

// First and last minute of the time line (the last is at most 1439).
struct THeuresAffichage
{
    int debut = 0;
    int fin = 1439;
    bool operator==(const THeuresAffichage &) const = default;
};

// With a boarding school and its nights shown, the whole night: from midnight (or from the
// earliest opening, evenings only) to 1439. Otherwise the earliest opening to the latest
// closing of the week; a week without any daily range shows the whole day.
THeuresAffichage heuresAffichage(const TOrganisationSemaine &aOrganisation, TAffichageNuits aAffichageNuits);

// The first and last time units shown (both included), in units of aMinutesGranularite.
struct TUnitesAffichage
{
    int debut = 0;
    int fin = 0;
    bool operator==(const TUnitesAffichage &) const = default;
};
TUnitesAffichage unitesAffichage(const THeuresAffichage &aHeures, int aMinutesGranularite);

// How the sizes are applied at one rebuild.
struct TEtatZoom
{
    bool etirerPositions = false;
    bool etirerTemps = false;
    // The constraint stored after the rebuild: a fill request is answered once, then the
    // sizes it gave are free again.
    TContrainteAffichage contrainte = TContrainteAffichage::tcaTaillesLibres;
    // The stretched sizes are to be read back after the rebuild.
    bool relireTailles = false;
    bool operator==(const TEtatZoom &) const = default;
};
TEtatZoom etatZoom(TContrainteAffichage aContrainte, bool aOccuperLargeur, bool aOccuperHauteur,
                   bool aAffichageHorizontal);

// Position headers on the near side, and on the far side when the page asks it for the
// view shown; group headers likewise with the day labels.
widgets::PlannerSides cotesPositions(bool aModeAED, bool aNomsAEDAussiADroite, bool aNomsPostesAussiADroite);
widgets::PlannerSides cotesGroupes(bool aJoursAussiADroite);
// None when the time line is hidden (key G); else near, plus far when asked.
widgets::PlannerSides cotesTimeline(bool aMasquerTimeline, bool aGraduationAussiEnBas);

// The current-time line: never in a weekly planning; in the working week when the page
// asks for it and, with "this week only", only on the week of aAujourdhui.
bool indicateurHeureVisible(bool aModePlanningHebdomadaire, bool aAfficherIndicateurHeure,
                            bool aSeulementSemaineCourante, const QDate &aLundiAffiche, const QDate &aAujourdhui);

} // namespace thrx
