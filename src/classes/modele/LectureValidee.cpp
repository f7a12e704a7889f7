/*
 * Checks values as they come off a read stream and settles what becomes of bad ones. Integers go
 * through one range check that throws, while texts are mended and traced so that reading goes on.
 * The narrower integer readers only supply bounds to that check.
 */
#include "src/classes/modele/LectureValidee.h"

#include "zk/src/classes/TMonitoring.h"

#include <limits>

namespace thrx {

std::int64_t lireEntierDansIntervalle(zk::IReadFlow &aFlux, std::int64_t aMinimum, std::int64_t aMaximum,
                                      const char *aMethode)
{
    const std::int64_t valeur = aFlux.ReadInteger();
    // The 64-bit value is tested before any narrowing, so lireEntier32 refuses 4294967297 instead
    // of letting it become 1.
    if (valeur < aMinimum || valeur > aMaximum)
        throw zk::EErreurLectureFlux(aMethode);
    return valeur;
}

int lireEntier32(zk::IReadFlow &aFlux, const char *aMethode)
{
    return static_cast<int>(
        lireEntierDansIntervalle(aFlux, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), aMethode));
}

QString texteLuCorrige(const QString &aTexte, zk::TLigneUnique aLigne, const char *aChamp)
{
    const QString raison = zk::raisonTexteNonEnregistrable(aTexte, aLigne);
    // An empty reason means the text can be stored as it stands; it is then returned unchanged and
    // untraced.
    if (raison.isEmpty())
        return aTexte;
    ZK_TRACE(u"Texte corrigé à la lecture", QString::fromLatin1(aChamp) + QStringLiteral(" : ") + raison);
    return zk::texteRenduEnregistrable(aTexte, aLigne);
}

QString lireTexte(zk::IReadFlow &aFlux, zk::TLigneUnique aLigne, const char *aChamp)
{
    return texteLuCorrige(aFlux.ReadString(), aLigne, aChamp);
}

QStringList textesLusCorriges(const QStringList &aTextes, const char *aChamp)
{
    QStringList resultat;
    resultat.reserve(aTextes.size());
    for (const QString &t : aTextes)
        resultat << texteLuCorrige(t, zk::TLigneUnique::non, aChamp);
    return resultat;
}

int lireMinutesJournee(zk::IReadFlow &aFlux, const char *aMethode)
{
    return static_cast<int>(lireEntierDansIntervalle(aFlux, 0, 1440, aMethode));
}

} // namespace thrx
