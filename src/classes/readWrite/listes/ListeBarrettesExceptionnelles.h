#pragma once
// The exceptional bars of the working-week board, with their identifiers. Look-ups by
// day compare whole days and answer the first match in list order.
#include "src/classes/readWrite/BarretteExceptionnelle.h"
#include "zk/src/classes/TListeGenerique.h"

#include <QDate>

#include <utility>

namespace thrx {

class TListeBarrettesExceptionnelles : public zk::TListeGenerique<TBarretteExceptionnelle>
{
public:
    ZK_CLASSNAME(TListeBarrettesExceptionnelles)

    TListeBarrettesExceptionnelles() = default;
    explicit TListeBarrettesExceptionnelles(zk::IReadFlow &flux) { Read(flux); }

    // The opening of that day, or nullptr; it stays owned by the list.
    TBarretteExceptionnelle *renvoieOuvertureExceptionnelle(const QDate &aDate)
    {
        return const_cast<TBarretteExceptionnelle *>(std::as_const(*this).renvoieOuvertureExceptionnelle(aDate));
    }
    const TBarretteExceptionnelle *renvoieOuvertureExceptionnelle(const QDate &aDate) const;
    bool uneOuvertureExceptionnelle(const QDate &aDate) const;
    // The event of that day at its end when aFinDeJournee, at its start otherwise; or
    // nullptr. An opening is never an event.
    TBarretteExceptionnelle *renvoieEvenementExceptionnel(const QDate &aDate, bool aFinDeJournee)
    {
        return const_cast<TBarretteExceptionnelle *>(
            std::as_const(*this).renvoieEvenementExceptionnel(aDate, aFinDeJournee));
    }
    const TBarretteExceptionnelle *renvoieEvenementExceptionnel(const QDate &aDate, bool aFinDeJournee) const;
    bool unEvenementExceptionnel(const QDate &aDate, bool aDebutDeJournee) const;
    // An event that day, at either time.
    bool unEvenementExceptionnel(const QDate &aDate) const;
    // The participants of that day's start-of-day event, then those of its end-of-day
    // event not already listed.
    zk::TListeIdentifiants renvoieListeIdentifiantsEvenementsExceptionnels(const QDate &aDate) const;
};

} // namespace thrx
