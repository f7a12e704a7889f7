#pragma once
// The rules of the working-week board view: the dates of the shown week and of its shown
// days, the status-bar text, the changes of the shown days, the values read back from the
// data file made safe, and the enabled and visible states of the board panel's buttons.
// Plain functions, tested in tables.
#include "src/planner/base/BoutonsPanneau.h"
#include "zk/src/Types.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

namespace thrx {

// The three date lists of the view for the week of aLundi and the shown days:
// Monday to Sunday; the first n of them (n shown days: only the first, the shown Monday,
// is used, as the base date of every item); the real date of each shown day, in order.
struct TDatesSemaine
{
    QList<QDate> reellesSemaine;
    QList<QDate> utilisees;
    QList<QDate> reelles;
};
TDatesSemaine datesSemaine(const QDate &aLundi, const QList<zk::TJours> &aJoursAffiches);

// "Semaine 37 du 08/09/25 au 14/09/25" (ISO week number) or "Semaine du 08/09/25 au 14/09/25".
QString descriptionSemaine(const QDate &aLundi, bool aAvecNumero);

// The seven days Monday to Sunday.
QList<zk::TJours> tousLesJours();
// aJour inserted before the first shown day with a greater weekday number (appended when
// none), so that a list in weekday order stays so; unchanged when already shown.
QList<zk::TJours> ajouteJourAffiche(QList<zk::TJours> aJours, zk::TJours aJour);
// The shown days stored in the data file, made safe: weekdays out of 0..6 and repeats
// dropped (first kept); nothing left gives the seven days.
QList<zk::TJours> joursAffichesValides(const QList<zk::TJours> &aJoursStockes);

// The Monday the view opens on: aLundi's Monday brought back between the board's first and
// last Mondays. A board without any displayable week fails with a French message.
QDate lundiAffichable(const QDate &aLundi, const QDate &aPremierLundi, const QDate &aDernierLundi);

// What the board panel's buttons depend on.
struct TSituationBoutonsSemainier
{
    bool outilActif = false;        // cut or stamp tool on
    bool visionneuse = false;       // viewer mode
    bool masquerRaccourcis = false; // the buttons with a shortcut are hidden
    bool modeAED = true;
    bool justeAEDQuiTravaillent = false;
    bool justePostesUtilises = false;
    int nombrePostes = 0;
    QDate lundiCourant, premierLundi, dernierLundi;
    bool semaineAujourdhuiAffichable = false;
};

// The board's state of a command of its bar, after the base's rules: its visible and
// enabled rule, in one place; nullopt for a command the board leaves as the base set it.
std::optional<TEtatBouton> etatBoutonSemainier(TBoutonPanneau aBouton, const TSituationBoutonsSemainier &aSituation);
// The separator before "Supprimer votre semainier" shows unless the shortcut buttons are hidden.
bool separationSupprimerSemainierVisible(const TSituationBoutonsSemainier &aSituation);

} // namespace thrx
