/*
 * Stores the settings of a page as a row of variant values, one for each description and at the
 * same index. The descriptions carry the name, kind, default, options and format test, so one loop
 * each for reading, writing and copying serves all the pages. Changes made through fixeValeur
 * raise a modification flag and call a hook that pages can override, while stocke and Read put
 * values in place directly. The flag is itself part of the saved data.
 */
#include "src/classes/parametres/ParametresApplicationClasseDeBase.h"

#include "zk/src/classes/ErreursFlux.h"
#include "zk/src/classes/TMonitoring.h"
#include "zk/src/classes/TexteEnregistrable.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace thrx {

// The parent's settings come first, so they keep their indices in the longer table.
TDescriptionsParametres concateneDescriptions(const TDescriptionsParametres &aParent,
                                              std::initializer_list<TDescriptionParametre> aEnfant)
{
    TDescriptionsParametres resultat = aParent;
    resultat.insert(resultat.end(), aEnfant.begin(), aEnfant.end());
    return resultat;
}

// Sets each value to its default, which also fixes the type held by each variant.
TParametresApplicationClasseDeBase::TParametresApplicationClasseDeBase(const TDescriptionsParametres &aDescriptions)
    : zk::TReadWriteObject(1), FDescriptions(aDescriptions)
{
    FValeurs.reserve(FDescriptions.size());
    for (const TDescriptionParametre &d : FDescriptions)
        FValeurs.push_back(d.defaut);
}

TParametresApplicationClasseDeBase::~TParametresApplicationClasseDeBase() = default;

// Writes straight into the values: neither the flag nor valeurFixee is involved.
void TParametresApplicationClasseDeBase::valeursParDefaut()
{
    for (std::size_t i = 0; i < FDescriptions.size(); ++i)
        FValeurs[i] = FDescriptions[i].defaut;
}

// Compares the characters of the names, not the pointers, and is case-sensitive; -1 means no such
// setting.
int TParametresApplicationClasseDeBase::indiceDe(const char *aNom) const
{
    for (std::size_t i = 0; i < FDescriptions.size(); ++i)
        if (std::strcmp(FDescriptions[i].nom, aNom) == 0)
            return static_cast<int>(i);
    return -1;
}

// An index out of range throws std::out_of_range through at().
void TParametresApplicationClasseDeBase::stocke(int aIndice, const TValeurParametre &aValeur)
{
    FValeurs.at(static_cast<std::size_t>(aIndice)) = aValeur;
}

void TParametresApplicationClasseDeBase::fixeValeur(int aIndice, const TValeurParametre &aValeur)
{
    TValeurParametre &actuelle = FValeurs.at(static_cast<std::size_t>(aIndice));
    // A NaN compares unequal to everything: it always counts as a change.
    if (!(actuelle == aValeur)) {
        actuelle = aValeur;
        // A setting marked OPT_SANS_SUIVI does change here, but without raising the flag.
        if ((FDescriptions[static_cast<std::size_t>(aIndice)].options & OPT_SANS_SUIVI) == 0)
            FAuMoinsUneModification = true;
    }
    // Called even when the value was already the same, so an override must cope with repeated
    // calls.
    valeurFixee(aIndice);
}

void TParametresApplicationClasseDeBase::valeurFixee(int) {}

void TParametresApplicationClasseDeBase::apresLecture(zk::IReadFlow &) {}

// Both pages must have the same descriptions, because values are matched by index alone. Passing
// through fixeValeur makes the target record the differences and call its hook.
void TParametresApplicationClasseDeBase::copieVers(TParametresApplicationClasseDeBase &aCible) const
{
    for (std::size_t i = 0; i < FDescriptions.size(); ++i)
        if ((FDescriptions[i].options & (OPT_SANS_SUIVI | OPT_RETIRE)) == 0)
            aCible.fixeValeur(static_cast<int>(i), FValeurs[i]);
}

bool TParametresApplicationClasseDeBase::injecteDepuis(const TParametresApplicationClasseDeBase &aClone)
{
    // Without this reset, a change made earlier would make the result true even for an identical
    // clone.
    FAuMoinsUneModification = false;
    aClone.copieVers(*this);
    return FAuMoinsUneModification;
}

// Reads exactly the record the kind calls for, even when the value is then refused, so the next
// setting starts at the right place. Refused values become the default or a corrected value; those
// that cast doubt on the stream itself throw.
TValeurParametre TParametresApplicationClasseDeBase::lireValeur(zk::IReadFlow &flux,
                                                                const TDescriptionParametre &d) const
{
    switch (d.genre) {
    case TGenreParametre::Booleen:
        return flux.ReadBoolean();
    case TGenreParametre::Entier: {
        const qint64 v = flux.ReadInteger();
        // Checked on 64 bits, before anything can cut the number down to an int.
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
            throw zk::EErreurLectureFlux("ReadInteger");
        if ((d.options & OPT_POSITIF) && v <= 0) {
            ZK_TRACE(u"Valeur lue incorrecte. On prend la valeur par défaut", QString::fromUtf8(d.nom));
            return d.defaut;
        }
        // Raises rather than resets: with a default of 30, a stored 0 gives 1, not 30.
        if ((d.options & OPT_AU_MOINS_UN) && v < 1)
            return qint64{1};
        return v;
    }
    case TGenreParametre::Entier64:
        return flux.ReadInteger();
    case TGenreParametre::Reel: {
        const float v = flux.ReadFloat();
        // The finite test refuses infinity, which would pass the comparison with zero.
        if ((d.options & OPT_POSITIF) && !(std::isfinite(v) && v > 0.0f)) {
            ZK_TRACE(u"Valeur lue incorrecte. On prend la valeur par défaut", QString::fromUtf8(d.nom));
            return d.defaut;
        }
        return v;
    }
    case TGenreParametre::Date:
        return flux.ReadDate();
    case TGenreParametre::Texte:
        return flux.ReadString();
    case TGenreParametre::Enumeration: {
        const qint64 v = flux.ReadInteger();
        // The upper bound is excluded: with nine values, 8 is kept and 9 gives the default.
        if (v < 0 || v >= d.nombreValeurs) {
            ZK_TRACE(u"Valeur d'énumération hors limites. On prend la valeur par défaut", QString::fromUtf8(d.nom));
            return d.defaut;
        }
        return v;
    }
    case TGenreParametre::ListeJours: {
        const qint64 n = flux.ReadInteger();
        // Every record takes at least one byte: a count beyond the stream is no count.
        if (n > flux.octetsRestants())
            throw zk::EErreurLectureFlux("ReadInteger");
        TListeJours jours;
        // A negative count skips the loop and gives an empty list.
        for (qint64 i = 0; i < n; ++i) {
            // A bad day is still consumed from the flow, then dropped: three records with one out
            // of range give two days.
            const std::optional<zk::TJours> jour = enumDepuisOrdinal<zk::TJours>(flux.ReadInteger());
            if (jour)
                jours.append(*jour);
            else
                ZK_TRACE(u"Jour hors limites ignoré", QString::fromUtf8(d.nom));
        }
        return jours;
    }
    }
    return d.defaut;
}

void TParametresApplicationClasseDeBase::ecrireValeur(zk::IWriteFlow &flux, const TDescriptionParametre &d,
                                                      const TValeurParametre &aValeur)
{
    // std::get throws if the variant holds another type than the kind expects, so a value stored
    // by index must match its description.
    switch (d.genre) {
    case TGenreParametre::Booleen:
        flux.WriteBoolean(std::get<bool>(aValeur));
        return;
    case TGenreParametre::Entier:
    case TGenreParametre::Entier64:
    case TGenreParametre::Enumeration:
        flux.WriteInteger(std::get<qint64>(aValeur));
        return;
    case TGenreParametre::Reel:
        flux.WriteFloat(std::get<float>(aValeur));
        return;
    case TGenreParametre::Date:
        flux.WriteDate(std::get<double>(aValeur));
        return;
    case TGenreParametre::Texte: {
        // The text settings are folders: one the file cannot carry (an emoji in a folder's
        // name) is forgotten rather than failing the whole save.
        const QString &texte = std::get<QString>(aValeur);
        flux.WriteString(zk::texteEnregistrable(texte) ? texte : QString());
        return;
    }
    case TGenreParametre::ListeJours: {
        const TListeJours &jours = std::get<TListeJours>(aValeur);
        // The count goes first because the reader uses it to know how many days follow.
        flux.WriteInteger(jours.size());
        for (zk::TJours j : jours)
            flux.WriteInteger(ordinal(j));
        return;
    }
    }
}

void TParametresApplicationClasseDeBase::Read(zk::IReadFlow &flux)
{
    StartRead(flux);
    FAuMoinsUneModification = flux.ReadBoolean();
    const QString &format = flux.formatFichier();
    for (std::size_t i = 0; i < FDescriptions.size(); ++i) {
        const TDescriptionParametre &d = FDescriptions[i];
        const bool retire = (d.options & OPT_RETIRE) != 0;
        // A setting the format lacks has no bytes in the file, so nothing may be read for it;
        // taking the default clears what an earlier Read left.
        if (!d.estPresent(format)) {
            if (!retire)
                FValeurs[i] = d.defaut;
            continue;
        }
        // A retired setting is read all the same, to move past its bytes, and the result is thrown
        // away.
        TValeurParametre lue = lireValeur(flux, d);
        if (!retire)
            FValeurs[i] = std::move(lue);
    }
    // Comes last, so that an override sees the complete page and can correct it.
    apresLecture(flux);
}

void TParametresApplicationClasseDeBase::Write(zk::IWriteFlow &flux) const
{
    StartWrite(flux);
    flux.WriteBoolean(FAuMoinsUneModification);
    const QString &format = flux.formatFichier();
    for (std::size_t i = 0; i < FDescriptions.size(); ++i) {
        const TDescriptionParametre &d = FDescriptions[i];
        // Same test and order as in Read. A retired setting keeps its place in the file with its
        // default, so the settings after it stay aligned.
        if (d.estPresent(format))
            ecrireValeur(flux, d, (d.options & OPT_RETIRE) ? d.defaut : FValeurs[i]);
    }
}

} // namespace thrx
