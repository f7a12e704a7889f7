#pragma once
// The date fields of a form, declared once with the order they must follow; the form's frame
// (the dialog kit, a panel's own button) asks it whether they are accepted and confirms
// through it.
//
// A date that must follow another says so under itself, naming the other with the date its
// text reads (« La date de fin doit être postérieure à la date de début (12/09/2026). »), after
// any reason of its own reading. A confirm (a click, Enter, a shortcut) reads every field as
// its text stands, shows every reason, and is refused while one of them is: what a form
// stores is what its fields read.
#include <QObject>
#include <QPointer>
#include <QString>

#include <initializer_list>
#include <vector>

namespace zk {

class TChampDate;

// How a date must follow the one before it: strictly after it, day by day; or in the same week
// or a later one (their Mondays compared).
enum class TOrdreDates { apres, memeSemaineOuApres };

// A date field and what a reason calls it: a feminine noun phrase, as the form names the field
// (« la date de début de contrat »).
struct TDateNommee
{
    TChampDate *champ;
    QString nom;
};

class TDatesDuFormulaire : public QObject
{
    Q_OBJECT
public:
    explicit TDatesDuFormulaire(QObject *aParent);

    // A date field of the form, judged by its own reading alone.
    void declare(TChampDate *aChamp);
    // Dates that must follow one another as aOrdre says (declared with it).
    void ordonne(std::initializer_list<TDateNommee> aDates, TOrdreDates aOrdre);

    // Whether every enabled field reads a date it may hold, in the order declared.
    bool acceptees() const;
    // A confirm: every field's reason shows; true when they are all accepted.
    bool confirme();

signals:
    // A field's reading, or an order, changed: the form updates what it draws from the dates.
    void changees();

private:
    struct TRegle
    {
        QPointer<TChampDate> precedente, suivante;
        QString nomPrecedente, nomSuivante;
        TOrdreDates ordre;
        bool respectee() const;
        QString raison() const;
    };
    void actualise(TChampDate *aSource);

    std::vector<QPointer<TChampDate>> FChamps;
    std::vector<TRegle> FRegles;
};

} // namespace zk
