#pragma once
// Base of every settings page: a fixed list of typed values, each described once
// (name, type, default, first format that holds it, reading checks), stored in that
// order in the data file after the object header and the change flag.
//
// A page declares its values as one list, one line per value:
//     #define THRX_PARAMETRES_SORTIE(V, R)  (one V(...) per line, each line continued)
//         V(confirmerSortieQuandAucuneSauvegarde, ConfirmerSortieQuandAucuneSauvegarde,
//           bool, true, TOUS_FORMATS, OPT_AUCUNE)
//         ...
// V(property, Property, type, default, presence, options): presence is null for a value of
// every format, else the format test of the first format holding it
// (estFormatAuMoins1_2 ...). R(name, type, value written, presence) is a retired value: read
// and dropped, written with the given value, only in the formats of its presence.
// In the class body THRX_PAGE_PARAMETRES(list, first index) declares the indices and one
// getter and one setter per value; the page's .cpp builds its table with
// THRX_DESCRIPTIONS_PARAMETRES(list). Reading, writing, defaults, clone and injecte are
// generic and follow the table.
//
// Values added by later formats are tail groups: a value absent from the format of the
// flow takes its default on reading and is not written. The format is the flow's
// (formatFichier()); the header's writer puts the latest format on the write flow when
// the file is brought up to date, so every page follows it.
#include "src/classes/modele/Enumerations.h"
#include "src/classes/modele/VersionFormat.h"

#include "zk/src/Interfaces.h"
#include "zk/src/classes/TNuancier.h"
#include "zk/src/classes/TReadWriteObject.h"

#include <QDate>
#include <QList>
#include <QString>

#include <memory>
#include <type_traits>
#include <variant>
#include <vector>

namespace thrx {

// Days shown by a page (in their order), stored as ordinals.
using TListeJours = QList<zk::TJours>;

// One stored value. Integers, Int64 and enumeration ordinals are qint64, dates are day
// numbers (zk::TDateTime).
using TValeurParametre = std::variant<bool, qint64, float, double, QString, TListeJours>;

enum class TGenreParametre : quint8 { Booleen, Entier, Entier64, Reel, Date, Texte, Enumeration, ListeJours };

// Checks made on a value read from a file, and the values that are not plain settings.
enum TOptionParametre : unsigned {
    OPT_AUCUNE = 0,
    // A size, zoom or thickness: anything but a positive finite number takes the default.
    OPT_POSITIF = 1u << 0,
    // A period in minutes: below 1, 1.
    OPT_AU_MOINS_UN = 1u << 1,
    // A public field that its owner writes directly: its setter never raises the change
    // flag and clone/injecte do not copy it.
    OPT_SANS_SUIVI = 1u << 2,
    // A retired value: read and dropped, written with its default.
    OPT_RETIRE = 1u << 3,
};

using TPresenceParametre = bool (*)(const QString &aFormat);
inline constexpr TPresenceParametre TOUS_FORMATS = nullptr;

struct TDescriptionParametre
{
    const char *nom;
    TGenreParametre genre;
    TValeurParametre defaut;
    TPresenceParametre presence;
    int nombreValeurs; // enumerations only
    unsigned options;

    bool estPresent(const QString &aFormat) const { return presence == nullptr || presence(aFormat); }
};

using TDescriptionsParametres = std::vector<TDescriptionParametre>;

// Number of values of an enumeration kept in a page.
template <typename E>
struct TNombreValeursParametre
{
    static constexpr int nombre = TEnumInfo<E>::nombre;
};
template <>
struct TNombreValeursParametre<zk::TypeClarteCouleurs>
{
    static constexpr int nombre = 3;
};

namespace detail {

template <typename T>
constexpr TGenreParametre genreParametre()
{
    if constexpr (std::is_same_v<T, bool>)
        return TGenreParametre::Booleen;
    else if constexpr (std::is_same_v<T, int>)
        return TGenreParametre::Entier;
    else if constexpr (std::is_same_v<T, qint64>)
        return TGenreParametre::Entier64;
    else if constexpr (std::is_same_v<T, float>)
        return TGenreParametre::Reel;
    else if constexpr (std::is_same_v<T, QDate>)
        return TGenreParametre::Date;
    else if constexpr (std::is_same_v<T, QString>)
        return TGenreParametre::Texte;
    else if constexpr (std::is_same_v<T, TListeJours>)
        return TGenreParametre::ListeJours;
    else {
        static_assert(std::is_enum_v<T>, "type de paramètre inconnu");
        return TGenreParametre::Enumeration;
    }
}

template <typename T>
TValeurParametre versValeur(const T &aValeur)
{
    if constexpr (std::is_same_v<T, int>)
        return TValeurParametre(static_cast<qint64>(aValeur));
    else if constexpr (std::is_same_v<T, QDate>)
        return TValeurParametre(zk::enTDateTime(aValeur));
    else if constexpr (std::is_enum_v<T>)
        return TValeurParametre(static_cast<qint64>(aValeur));
    else
        return TValeurParametre(aValeur);
}

template <typename T>
T depuisValeur(const TValeurParametre &aValeur)
{
    if constexpr (std::is_same_v<T, int>)
        return static_cast<int>(std::get<qint64>(aValeur));
    else if constexpr (std::is_same_v<T, QDate>)
        return zk::enQDate(std::get<double>(aValeur));
    else if constexpr (std::is_enum_v<T>)
        return static_cast<T>(std::get<qint64>(aValeur));
    else
        return std::get<T>(aValeur);
}

} // namespace detail

template <typename T>
TDescriptionParametre decritParametre(const char *aNom, const T &aDefaut, TPresenceParametre aPresence,
                                      unsigned aOptions)
{
    int nombre = 0;
    if constexpr (std::is_enum_v<T>)
        nombre = TNombreValeursParametre<T>::nombre;
    return {aNom, detail::genreParametre<T>(), detail::versValeur<T>(aDefaut), aPresence, nombre, aOptions};
}

// The descriptions of a parent page followed by those of its child.
TDescriptionsParametres concateneDescriptions(const TDescriptionsParametres &aParent,
                                              std::initializer_list<TDescriptionParametre> aEnfant);

class TParametresApplicationClasseDeBase : public zk::TReadWriteObject
{
public:
    ~TParametresApplicationClasseDeBase() override;

    // At least one setter changed a value since the last injecte (persisted).
    bool auMoinsUneModification() const { return FAuMoinsUneModification; }

    // Every default, stored directly: the change flag is untouched.
    void valeursParDefaut();

    void Read(zk::IReadFlow &flux) override;
    void Write(zk::IWriteFlow &flux) const override;

    const TDescriptionsParametres &descriptions() const { return FDescriptions; }
    const TValeurParametre &valeur(int aIndice) const { return FValeurs.at(static_cast<std::size_t>(aIndice)); }
    // Sets a value as its setter does (tests and generic editors).
    void fixeValeur(int aIndice, const TValeurParametre &aValeur);
    // Index of a value by its property name, -1 when the page has none.
    int indiceDe(const char *aNom) const;

protected:
    explicit TParametresApplicationClasseDeBase(const TDescriptionsParametres &aDescriptions);

    template <typename T>
    T lit(int aIndice) const
    {
        return detail::depuisValeur<T>(valeur(aIndice));
    }
    template <typename T>
    void fixe(int aIndice, const T &aValeur)
    {
        fixeValeur(aIndice, detail::versValeur<T>(aValeur));
    }
    // Stores without raising the change flag (defaults, reading, direct writes).
    void stocke(int aIndice, const TValeurParametre &aValeur);
    template <typename T>
    void stocke(int aIndice, const T &aValeur)
    {
        stocke(aIndice, detail::versValeur<T>(aValeur));
    }

    // Copies every editable value into aCible through its setters, in table order.
    void copieVers(TParametresApplicationClasseDeBase &aCible) const;
    // Clears the flag, copies aClone's editable values through the setters, answers
    // whether one of them changed.
    bool injecteDepuis(const TParametresApplicationClasseDeBase &aClone);

    template <typename TPage>
    static std::unique_ptr<TPage> cloneDe(const TPage &aSource)
    {
        auto copie = std::make_unique<TPage>();
        aSource.copieVers(*copie);
        return copie;
    }

    // After every setter call, changed or not.
    virtual void valeurFixee(int aIndice);
    // After the values were read: checks that concern several values.
    virtual void apresLecture(zk::IReadFlow &flux);

private:
    TValeurParametre lireValeur(zk::IReadFlow &flux, const TDescriptionParametre &aDescription) const;
    static void ecrireValeur(zk::IWriteFlow &flux, const TDescriptionParametre &aDescription,
                             const TValeurParametre &aValeur);

    const TDescriptionsParametres &FDescriptions;
    std::vector<TValeurParametre> FValeurs;
    bool FAuMoinsUneModification = false;
};

} // namespace thrx

// ---- Declaring a page from its list ----

#define THRX_PARAMETRE_INDICE(nom, ...) nom,
#define THRX_PARAMETRE_ACCESSEURS(nom, Nom, Type, ...)                                                                 \
    Type nom() const                                                                                                   \
    {                                                                                                                  \
        return lit<Type>(static_cast<int>(Champ::nom));                                                                \
    }                                                                                                                  \
    void set##Nom(const Type &aValeur)                                                                                 \
    {                                                                                                                  \
        fixe<Type>(static_cast<int>(Champ::nom), aValeur);                                                             \
    }
#define THRX_PARAMETRE_SANS_ACCESSEUR(...)
#define THRX_PARAMETRE_DESCRIPTION(nom, Nom, Type, defaut, presence, options)                                          \
    ::thrx::decritParametre<Type>(#nom, defaut, presence, options),
#define THRX_PARAMETRE_RETIRE_DESCRIPTION(nom, Type, ecrit, presence)                                                  \
    ::thrx::decritParametre<Type>(#nom, ecrit, presence, ::thrx::OPT_RETIRE),

// In the class body: the indices (from PREMIER, after a parent's values) and the accessors.
#define THRX_PAGE_PARAMETRES(LISTE, PREMIER)                                                                           \
public:                                                                                                                \
    enum class Champ : int { avant_ = (PREMIER)-1, LISTE(THRX_PARAMETRE_INDICE, THRX_PARAMETRE_INDICE) fin_ };         \
    static constexpr int NOMBRE_PARAMETRES = static_cast<int>(Champ::fin_);                                            \
    LISTE(THRX_PARAMETRE_ACCESSEURS, THRX_PARAMETRE_SANS_ACCESSEUR)

// In the page's .cpp: the initialiser list of its descriptions.
#define THRX_DESCRIPTIONS_PARAMETRES(LISTE)                                                                            \
    {                                                                                                                  \
        LISTE(THRX_PARAMETRE_DESCRIPTION, THRX_PARAMETRE_RETIRE_DESCRIPTION)                                           \
    }
