/*
 * Argument checks that return silently when the value is acceptable and otherwise throw an
 * exception carrying the finished message. The sign and range checks call verifieInferieurOuEgal,
 * so some of their failures carry its wording.
 */
#include "src/classes/modele/Maxlength.h"

#include "zk/src/Exception.h"
#include "zk/src/Routines.h"

// Every message is filled in one arg() call: a context or a value holding "%2" must not
// be taken for a place holder.

namespace thrx {

void verifieChaineNonVide(const QString &aContexte, const QString &aValeur, const QString &aNomChamp)
{
    // Trimming serves only the test, so a text made of blanks alone counts as empty.
    if (zk::trimTexte(aValeur).isEmpty())
        throw zk::Exception(QStringLiteral("Erreur dans %1\u00A0: la chaîne du champ <%2> ne devrait pas être vide")
                                .arg(aContexte, aNomChamp));
}

void verifieLongueurMaximale(const QString &aContexte, const QString &aValeur, int aMaximum)
{
    // A length equal to the maximum passes. A character outside the basic Unicode plane counts as
    // two units.
    if (aValeur.size() > aMaximum)
        throw zk::Exception(QStringLiteral("Erreur dans %1\u00A0: la chaîne \"%2\" dépasse la longueur %3")
                                .arg(aContexte, aValeur, QString::number(aMaximum)));
}

void verifieInferieurOuEgal(const QString &aContexte, std::int64_t aValeur, std::int64_t aBorne)
{
    if (aValeur > aBorne)
        throw zk::Exception(QStringLiteral("Erreur dans %1\u00A0: la valeur %2 n'est pas inférieure ou égale à %3")
                                .arg(aContexte, QString::number(aValeur), QString::number(aBorne)));
}

void verifiePositifOuNul(const QString &aContexte, std::int64_t aValeur)
{
    // The arguments are swapped on purpose: 0 is the value and aValeur the bound, so -5 fails
    // because 0 > -5.
    verifieInferieurOuEgal(aContexte, 0, aValeur);
}

void verifieDansIntervalle(const QString &aContexte, std::int64_t aValeur, std::int64_t aMinimum, std::int64_t aMaximum)
{
    // With bounds such as 10 and 5 no value could pass, so the bounds are reported before the
    // value is looked at.
    verifieInferieurOuEgal(aContexte, aMinimum, aMaximum);
    if (aValeur < aMinimum || aValeur > aMaximum)
        throw zk::Exception(
            QStringLiteral("Erreur dans %1\u00A0: la valeur %2 n'est pas dans l'intervalle [%3, %4]")
                .arg(aContexte, QString::number(aValeur), QString::number(aMinimum), QString::number(aMaximum)));
}

} // namespace thrx
