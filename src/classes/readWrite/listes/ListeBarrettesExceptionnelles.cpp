/*
 * Answers questions about the exceptional bars of one date by scanning the list from its start.
 * Two look-ups do the matching, one for openings and one for events; the yes/no tests and the
 * participant list are built on them, so they all see the same first match.
 */
#include "src/classes/readWrite/listes/ListeBarrettesExceptionnelles.h"

namespace thrx {

const TBarretteExceptionnelle *TListeBarrettesExceptionnelles::renvoieOuvertureExceptionnelle(const QDate &aDate) const
{
    for (const TBarretteExceptionnelle *b : elements())
        if (b->ouverture() && b->date() == aDate)
            return b;
    return nullptr;
}

bool TListeBarrettesExceptionnelles::uneOuvertureExceptionnelle(const QDate &aDate) const
{
    return renvoieOuvertureExceptionnelle(aDate) != nullptr;
}

const TBarretteExceptionnelle *TListeBarrettesExceptionnelles::renvoieEvenementExceptionnel(const QDate &aDate,
                                                                                            bool aFinDeJournee) const
{
    // An event counts as end-of-day when debutDeJournee() is false, so the two flags must differ:
    // with aFinDeJournee true, a start-of-day event gives true != true and is passed over.
    for (const TBarretteExceptionnelle *b : elements())
        if (!b->ouverture() && b->date() == aDate && b->debutDeJournee() != aFinDeJournee)
            return b;
    return nullptr;
}

bool TListeBarrettesExceptionnelles::unEvenementExceptionnel(const QDate &aDate, bool aDebutDeJournee) const
{
    // This test speaks of the start of the day and the look-up of its end, hence the inversion.
    return renvoieEvenementExceptionnel(aDate, !aDebutDeJournee) != nullptr;
}

bool TListeBarrettesExceptionnelles::unEvenementExceptionnel(const QDate &aDate) const
{
    return unEvenementExceptionnel(aDate, true) || unEvenementExceptionnel(aDate, false);
}

zk::TListeIdentifiants
TListeBarrettesExceptionnelles::renvoieListeIdentifiantsEvenementsExceptionnels(const QDate &aDate) const
{
    zk::TListeIdentifiants resultat;
    // With participants 3 and 5 at the start and 5 and 8 at the end, the result is 3, 5, 8.
    for (const bool finDeJournee : {false, true}) {
        if (const TBarretteExceptionnelle *b = renvoieEvenementExceptionnel(aDate, finDeJournee))
            for (const qint64 id : b->renvoieIdentifiantsParticipants())
                if (!resultat.contains(id))
                    resultat.append(id);
    }
    return resultat;
}

} // namespace thrx
