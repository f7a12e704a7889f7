/*
 * Computes the dates and texts of a week view from its Monday and its shown weekdays, and decides
 * which of its commands show and respond. Every function works on its arguments alone and keeps no
 * state, so no order of calls is needed. Weekdays serve as positions counted from 0 for Monday,
 * which is why a day is checked against the week's length before it indexes a date.
 */
#include "src/planner/semainier/ReglesSemainier.h"

#include "zk/src/Exception.h"
#include "zk/src/classes/TJoursAssistant.h"

#include <algorithm>

namespace thrx {

namespace {

QString dateCourte(const QDate &aDate)
{
    return aDate.toString(QStringLiteral("dd/MM/yy"));
}

} // namespace

TDatesSemaine datesSemaine(const QDate &aLundi, const QList<zk::TJours> &aJoursAffiches)
{
    TDatesSemaine d;
    for (int i = 0; i < zk::NOMBRE_JOURS; ++i)
        d.reellesSemaine.append(aLundi.addDays(i));
    // Takes as many dates as there are shown days, counted from Monday whichever days they are:
    // with days 0, 1 and 4 shown, utilisees holds Monday to Wednesday while reelles holds Monday,
    // Tuesday and Friday.
    d.utilisees = d.reellesSemaine.mid(0, std::min<qsizetype>(aJoursAffiches.size(), zk::NOMBRE_JOURS));
    for (zk::TJours jour : aJoursAffiches) {
        const int j = static_cast<int>(jour);
        if (j >= 0 && j < zk::NOMBRE_JOURS)
            d.reelles.append(d.reellesSemaine[j]);
    }
    return d;
}

QString descriptionSemaine(const QDate &aLundi, bool aAvecNumero)
{
    const QString debut = dateCourte(aLundi);
    const QString fin = dateCourte(aLundi.addDays(6));
    // weekNumber() follows the ISO year: the week from 29/12/25 to 04/01/26 is number 1.
    if (aAvecNumero)
        return QStringLiteral("Semaine %1 du %2 au %3").arg(aLundi.weekNumber()).arg(debut, fin);
    return QStringLiteral("Semaine du %1 au %2").arg(debut, fin);
}

QList<zk::TJours> tousLesJours()
{
    QList<zk::TJours> jours;
    for (int j = 0; j < zk::NOMBRE_JOURS; ++j)
        jours.append(static_cast<zk::TJours>(j));
    return jours;
}

QList<zk::TJours> ajouteJourAffiche(QList<zk::TJours> aJours, zk::TJours aJour)
{
    if (aJours.contains(aJour))
        return aJours;
    const auto apres = std::find_if(aJours.begin(), aJours.end(), [aJour](zk::TJours j) { return j > aJour; });
    aJours.insert(apres, aJour);
    return aJours;
}

QList<zk::TJours> joursAffichesValides(const QList<zk::TJours> &aJoursStockes)
{
    QList<zk::TJours> jours;
    for (zk::TJours jour : aJoursStockes) {
        const int j = static_cast<int>(jour);
        // The stored order is kept, not sorted: 4, 9, 4, 1 gives 4, 1.
        if (j >= 0 && j < zk::NOMBRE_JOURS && !jours.contains(jour))
            jours.append(jour);
    }
    return jours.isEmpty() ? tousLesJours() : jours;
}

QDate lundiAffichable(const QDate &aLundi, const QDate &aPremierLundi, const QDate &aDernierLundi)
{
    // std::clamp below needs a lower bound that is not above the upper one, so a reversed or
    // invalid range must stop here.
    if (!aPremierLundi.isValid() || !aDernierLundi.isValid() || aDernierLundi < aPremierLundi ||
        aPremierLundi.dayOfWeek() != Qt::Monday)
        throw zk::Exception(QStringLiteral("Le semainier de travail ne contient aucune semaine affichable."));
    // dayOfWeek() runs from 1 for Monday to 7 for Sunday, so a Thursday goes back three days and a
    // Sunday six.
    const QDate lundi = aLundi.isValid() ? aLundi.addDays(1 - aLundi.dayOfWeek()) : aPremierLundi;
    return std::clamp(lundi, aPremierLundi, aDernierLundi);
}

std::optional<TEtatBouton> etatBoutonSemainier(TBoutonPanneau aBouton, const TSituationBoutonsSemainier &s)
{
    using B = TBoutonPanneau;
    const bool libre = !s.outilActif;
    switch (aBouton) {
    case B::QuelsAEDAfficher:
        // modeAED shows this button and hides the next one, so the two never show together.
        return TEtatBouton{s.modeAED, libre && !s.justeAEDQuiTravaillent};
    case B::QuelsPostesAfficher:
        return TEtatBouton{!s.modeAED, !s.justePostesUtilises && s.nombrePostes >= 2 && libre};
    case B::ImporterBarrettes:
    case B::SupprimerSemainier:
        return TEtatBouton{true, libre && !s.visionneuse};
    case B::ChoisirSemaine:
        return TEtatBouton{true, libre};
    case B::PremiereSemaine:
        return TEtatBouton{true, libre && s.premierLundi < s.lundiCourant};
    case B::SemainePrecedente:
        return TEtatBouton{true, libre && s.lundiCourant != s.premierLundi};
    case B::SemaineCourante:
        return TEtatBouton{true, libre && s.semaineAujourdhuiAffichable};
    case B::SemaineSuivante:
        return TEtatBouton{true, libre && s.lundiCourant != s.dernierLundi};
    case B::DerniereSemaine:
        return TEtatBouton{true, libre && s.lundiCourant < s.dernierLundi};
    default:
        return std::nullopt;
    }
}

bool separationSupprimerSemainierVisible(const TSituationBoutonsSemainier &aSituation)
{
    return !aSituation.masquerRaccourcis;
}

} // namespace thrx
