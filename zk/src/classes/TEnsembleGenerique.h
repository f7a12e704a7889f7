#pragma once
// An owning, ordered, persisted set of objects of one class.
//
// Ownership: the set holds its elements by std::unique_ptr; ajoute takes an element
// over, and every look-up answers a non-owning pointer that stays valid until the
// element is removed or the set is released.
//
// Stream framing: signature (when the switch is on: the collection's class name),
// the number of elements, then each element written by its own Write.
//
// A named collection of the model derives from an instantiation and declares its own
// name with ZK_CLASSNAME, which is what its signature holds:
//     class TListePeriodesVacances : public zk::TEnsembleGenerique<TPeriodeVacances> {
//     public:
//         ZK_CLASSNAME(TListePeriodesVacances)
//         TListePeriodesVacances() = default;
//         explicit TListePeriodesVacances(zk::IReadFlow &flux) { Read(flux); }
//     };
// The constructor from a flow belongs to the named class: the signature checked by Read
// is the name of the most derived class, which a base constructor cannot see yet.
#include "zk/src/Configuration.h"
#include "zk/src/Exception.h"
#include "zk/src/FichierPlace.h"
#include "zk/src/Interfaces.h"
#include "zk/src/classes/ErreursFlux.h"
#include "zk/src/classes/TMonitoring.h"
#include "zk/src/classes/TReadFlowImpl.h"
#include "zk/src/classes/TWriteFlowImpl.h"

#include <QString>

#include <concepts>
#include <cstddef>
#include <iterator>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

namespace zk {

// An element of a persisted collection: a persisted class with a constructor without
// arguments that declares its name with ZK_CLASSNAME.
template <typename T>
concept ElementPersistant = std::derived_from<T, IReadWrite> && std::default_initializable<T> && requires
{
    {
        T::staticClassName()
        } -> std::convertible_to<QString>;
};

template <ElementPersistant T>
class TEnsembleGenerique : public IReadWrite
{
public:
    using TElements = std::vector<std::unique_ptr<T>>;

    TEnsembleGenerique() = default;
    ~TEnsembleGenerique() override = default;
    TEnsembleGenerique(const TEnsembleGenerique &) = delete;
    TEnsembleGenerique &operator=(const TEnsembleGenerique &) = delete;

    // A bare instantiation has no name of its own in the program; named collections
    // override it with ZK_CLASSNAME.
    QString ClassName() const override { return QStringLiteral("TEnsembleGenerique<%1>").arg(nomElement()); }

    // The class name of the elements, as the trace log shows it.
    static QString nomElement() { return T::staticClassName(); }

    int effectif() const { return static_cast<int>(FListe.size()); }

    // The element at aIndex; an index outside 0 .. effectif - 1 fails the assertion
    // "Index de liste hors limites (%d)".
    T *renvoieObjet(int aIndex) { return const_cast<T *>(std::as_const(*this).renvoieObjet(aIndex)); }
    const T *renvoieObjet(int aIndex) const
    {
        verifieIndice(aIndex, effectif() - 1);
        return FListe[static_cast<std::size_t>(aIndex)].get();
    }

    // The elements in order, seen as non-owning pointers: for (T *e : liste.elements()),
    // const T * through a const collection. Valid until the collection changes.
    template <typename E>
    class TVue
    {
    public:
        class iterator
        {
        public:
            using iterator_category = std::forward_iterator_tag;
            using value_type = E *;
            using difference_type = std::ptrdiff_t;
            using pointer = E *const *;
            using reference = E *;

            iterator() = default;
            explicit iterator(typename TElements::const_iterator aPosition) : FPosition(aPosition) {}
            E *operator*() const { return FPosition->get(); }
            iterator &operator++()
            {
                ++FPosition;
                return *this;
            }
            iterator operator++(int)
            {
                iterator avant = *this;
                ++FPosition;
                return avant;
            }
            bool operator==(const iterator &) const = default;

        private:
            typename TElements::const_iterator FPosition;
        };

        explicit TVue(const TElements &aListe) : FListe(&aListe) {}
        iterator begin() const { return iterator(FListe->begin()); }
        iterator end() const { return iterator(FListe->end()); }
        int size() const { return static_cast<int>(FListe->size()); }
        bool empty() const { return FListe->empty(); }

    private:
        const TElements *FListe;
    };
    using TVueElements = TVue<T>;
    using TVueElementsConstants = TVue<const T>;

    TVueElements elements() { return TVueElements(FListe); }
    TVueElementsConstants elements() const { return TVueElementsConstants(FListe); }

    // Appends aT, which the set takes over, and answers it.
    T *ajoute(std::unique_ptr<T> aT)
    {
        Assert(aT != nullptr);
        FListe.push_back(std::move(aT));
        return FListe.back().get();
    }

    // Removes and frees the element at aIndex.
    void supprimeObjet(int aIndex)
    {
        verifieIndice(aIndex, effectif() - 1);
        FListe.erase(FListe.begin() + aIndex);
    }

    // Removes and frees the elements aIndexDepart to aIndexFin inclusive;
    // aIndexFin = aIndexDepart - 1 removes nothing. A range that does not lie within the
    // set fails the assertion and changes nothing.
    void supprimeObjets(int aIndexDepart, int aIndexFin)
    {
        verifieIndice(aIndexDepart, effectif());
        if (aIndexFin < aIndexDepart - 1 || aIndexFin >= effectif())
            echecIndiceHorsLimites(aIndexFin);
        FListe.erase(FListe.begin() + aIndexDepart, FListe.begin() + aIndexFin + 1);
    }

    // Removes and frees every element.
    void vider() { FListe.clear(); }

    // Reads the framing and appends the elements read: reading never empties the set
    // first. A damaged stream (negative or impossible count, an element that does not
    // read) fails with the stream's read failure and appends nothing.
    void Read(IReadFlow &flux) override { integreElementsLus(lireElements(flux)); }

    void Write(IWriteFlow &flux) const override { ecritElements(flux); }

    // Writes the set alone (signature, count, elements) as the whole file aFichier,
    // through a temporary file, as aPlacement says of what stands at its name: on failure the
    // previous file stays as it was. Failures are logged, never thrown.
    bool sauver(const QString &aFichier, quint8 aDecalage, TPlacement aPlacement = TPlacement::lienSuivi) const
    {
        ZK_TRACE(QStringLiteral("On va sauver la liste des objets \"%1\" dans le fichier \"%2\"")
                     .arg(nomElement(), aFichier));
        try {
            QByteArray octets;
            {
                TWriteFlowImpl flux(octets, aDecalage);
                ecritElements(flux);
                flux.valider();
            }
            ecrisFichierPlace(aFichier, octets, aPlacement);
            return true;
        } catch (...) {
            ZK_TRACE(QStringLiteral("Impossible de sauver la liste des objets \"%1\" dans le fichier \"%2\"")
                         .arg(nomElement(), aFichier));
            return false;
        }
    }

    // Appends the elements of a whole file written by sauver. On failure nothing is
    // appended: the collection stays as it was. Failures are logged, never thrown.
    bool charger(const QString &aFichier, quint8 aDecalage)
    {
        ZK_TRACE_ROUTINE("TEnsembleGenerique<T>.charger");
        ZK_TRACE(QStringLiteral("On va charger la liste des objets \"%1\" depuis le fichier \"%2\"")
                     .arg(nomElement(), aFichier));
        try {
            TElements lus;
            {
                TReadFlowImpl flux(aFichier, aDecalage);
                lus = lireElements(flux);
            }
            integreElementsLus(std::move(lus));
            return true;
        } catch (...) {
            ZK_TRACE(QStringLiteral("Impossible de charger la liste des objets \"%1\" depuis le fichier \"%2\"")
                         .arg(nomElement(), aFichier));
            return false;
        }
    }

protected:
    // Signature, count and elements, read into a new sequence that the caller
    // integrates once everything it reads has succeeded. The stored count is checked
    // against what the stream still holds before anything is read from it.
    TElements lireElements(IReadFlow &flux) const
    {
        ZK_TRACE_ROUTINE("TEnsembleGenerique<T>.Read");
        if (gReadWriteSignature)
            flux.ReadSignature(*this);
        const qint64 n = flux.ReadEffectif("ReadInteger");
        if (n > std::numeric_limits<int>::max() - static_cast<qint64>(FListe.size()))
            throw EErreurLectureFlux("ReadInteger");
        ZK_TRACE(QStringLiteral("%1 objet(s) \"%2\" à lire dans le flux").arg(n).arg(nomElement()));
        TElements lus;
        for (qint64 i = 0; i < n; ++i) {
            auto element = std::make_unique<T>();
            element->Read(flux);
            lus.push_back(std::move(element));
        }
        verifieElementsLus(lus);
        return lus;
    }

    // Checks elements read from a stream before they join the collection; throws the
    // stream's read failure when they cannot belong to it.
    virtual void verifieElementsLus(const TElements &aLus) const { (void)aLus; }

    // Appends elements read from a stream.
    virtual void integreElementsLus(TElements &&aLus)
    {
        for (auto &element : aLus)
            FListe.push_back(std::move(element));
    }

    void ecritElements(IWriteFlow &flux) const
    {
        if (gReadWriteSignature)
            flux.WriteSignature(*this);
        flux.WriteInteger(effectif());
        for (const auto &element : FListe)
            element->Write(flux);
    }

    // aIndex must lie in 0 .. aMaximum.
    static void verifieIndice(int aIndex, int aMaximum)
    {
        AssertIndice(aIndex >= 0 && aIndex <= aMaximum, aIndex);
    }

    TElements FListe;
};

} // namespace zk
