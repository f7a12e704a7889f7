/*
 * Keeps a form's date fields in a chosen order and works out the reason each one gives. ordonne
 * registers the fields and turns each neighbouring pair into a rule; declare connects a field so
 * that a new reading runs actualise. That pass tests the rules again, hands each living field its
 * reason or an empty one, then emits changees. acceptees and confirme read the same two lists,
 * FChamps and FRegles, whose weak pointers let a field be destroyed before this object.
 */
#include "zk/src/gui/DatesDuFormulaire.h"

#include "zk/src/FormatFrancais.h"
#include "zk/src/gui/ChampDate.h"

#include <algorithm>

namespace zk {

namespace {

// dayOfWeek runs from 1 (Monday) to 7 (Sunday): a Wednesday, 3, moves back 2 days and a Monday
// stays put.
QDate lundiDe(const QDate &aDate)
{
    return aDate.addDays(1 - aDate.dayOfWeek());
}

QString avecMajuscule(const QString &aNom)
{
    return aNom.left(1).toUpper() + aNom.mid(1);
}

} // namespace

TDatesDuFormulaire::TDatesDuFormulaire(QObject *aParent) : QObject(aParent) {}

bool TDatesDuFormulaire::TRegle::respectee() const
{
    // A date refused by its own reading, empty or out of use is compared with nothing: its
    // own reason speaks.
    if (precedente.isNull() || suivante.isNull() || !precedente->isEnabled() || !suivante->isEnabled())
        return true;
    const QDate avant = precedente->date(), apres = suivante->date();
    if (!avant.isValid() || !apres.isValid())
        return true;
    if (ordre == TOrdreDates::apres)
        return apres > avant;
    // A Tuesday may follow the Friday of its own week, since both give the same Monday.
    return lundiDe(apres) >= lundiDe(avant);
}

QString TDatesDuFormulaire::TRegle::raison() const
{
    const QDate avant = precedente ? precedente->date() : QDate();
    if (ordre == TOrdreDates::apres)
        return QStringLiteral("%1 doit être postérieure à %2 (%3).")
            .arg(avecMajuscule(nomSuivante), nomPrecedente, avant.isValid() ? formateDate(avant) : QString());
    return QStringLiteral("%1 ne peut pas être antérieure à %2 (semaine du %3).")
        .arg(avecMajuscule(nomSuivante), nomPrecedente, avant.isValid() ? formateDate(lundiDe(avant)) : QString());
}

void TDatesDuFormulaire::declare(TChampDate *aChamp)
{
    // A field may come back in several ordonne calls; a second connection would run actualise
    // twice for one reading.
    if (std::find(FChamps.begin(), FChamps.end(), aChamp) != FChamps.end())
        return;
    FChamps.emplace_back(aChamp);
    connect(aChamp, &TChampDate::lectureChangee, this, [this, aChamp] { actualise(aChamp); });
}

void TDatesDuFormulaire::ordonne(std::initializer_list<TDateNommee> aDates, TOrdreDates aOrdre)
{
    for (const TDateNommee *d = aDates.begin(); d != aDates.end(); ++d) {
        declare(d->champ);
        if (d == aDates.begin())
            continue;
        // Three dates make two rules, first to second and second to third; the first and third are
        // not compared directly.
        const TRegle regle{(d - 1)->champ, d->champ, (d - 1)->nom, d->nom, aOrdre};
        FRegles.push_back(regle);
        // Its line keeps the room of that reason, with the longest date written.
        TRegle exemple = regle;
        d->champ->gardePlacePour(exemple.raison() + QStringLiteral("00/00/0000"));
    }
    // With no source field, the reasons are handed over but montreRaison is not called.
    actualise(nullptr);
}

bool TDatesDuFormulaire::acceptees() const
{
    return std::all_of(FChamps.begin(), FChamps.end(),
                       [](const QPointer<TChampDate> &c) { return c.isNull() || c->acceptee(); }) &&
           std::all_of(FRegles.begin(), FRegles.end(), [](const TRegle &r) { return r.respectee(); });
}

bool TDatesDuFormulaire::confirme()
{
    for (const QPointer<TChampDate> &c : FChamps)
        if (c)
            c->montreRaison();
    return acceptees();
}

void TDatesDuFormulaire::actualise(TChampDate *aSource)
{
    for (const QPointer<TChampDate> &c : FChamps) {
        if (c.isNull())
            continue;
        QString raison;
        // The first broken rule, in the order declared, gives the reason; later ones are skipped.
        for (const TRegle &r : FRegles)
            if (r.suivante == c && raison.isEmpty() && !r.respectee())
                raison = r.raison();
        // A date moved may put another out of order, or back: it says so from then on.
        if (aSource != nullptr && !raison.isEmpty())
            c->montreRaison();
        c->setRaisonDuFormulaire(raison);
    }
    emit changees();
}

} // namespace zk
