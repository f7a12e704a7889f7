#pragma once
// A persisted set whose elements carry 64-bit identifiers handed out by the list's own
// generator (1, 2, 3... never reused, even after the element that bore one is removed),
// with searches by identifier and by tag, and sorting.
//
// Stream framing: the set's (signature, count, elements), then the generator's root.
// After a read or a load the root is at least the largest identifier held, so a new
// element never takes the identifier of one already there. A stream whose elements
// repeat an identifier, whose root is negative, or whose root or an identifier exceeds
// RACINE_MAXIMALE, fails with the stream's read failure.
//
// Named lists follow the pattern of TEnsembleGenerique.h:
//     class TListeContrats : public zk::TListeGenerique<TContrat> {
//     public:
//         ZK_CLASSNAME(TListeContrats)
//         TListeContrats() = default;
//         explicit TListeContrats(zk::IReadFlow &flux) { Read(flux); }
//     };
// A named list with fields of its own overrides Read and Write, calling these first.
#include "zk/src/classes/TEnsembleGenerique.h"
#include "zk/src/classes/TGenerateurId.h"

#include <QList>

#include <algorithm>
#include <utility>

namespace zk {

// An element of a list: persisted, with an identifier and a tag (a subclass of
// TReadWriteObjectWithID).
template <typename T>
concept ElementIdentifie = ElementPersistant<T> && std::derived_from<T, IIdentifiant> && std::derived_from<T, ITag>;

template <ElementIdentifie T>
class TListeGenerique : public TEnsembleGenerique<T>
{
    using Ensemble = TEnsembleGenerique<T>;

public:
    using typename Ensemble::TElements;

    // No generator counting from 0 comes near it: a larger root or identifier read from
    // a stream is damage, and refusing it keeps genereId far from overflowing.
    static constexpr qint64 RACINE_MAXIMALE = qint64{1} << 62;

    TListeGenerique() = default;

    QString ClassName() const override { return QStringLiteral("TListeGenerique<%1>").arg(Ensemble::nomElement()); }

    const TGenerateurId &generateurId() const { return FGenerateurId; }

    // The set's operations stay: ajoute(aT) without identifier, removal by index or
    // range. None of them touches the generator.
    using Ensemble::ajoute;
    using Ensemble::supprimeObjet;
    using Ensemble::supprimeObjets;

    // When aCreerId, aT receives a new identifier; then it is appended and answered.
    T *ajoute(std::unique_ptr<T> aT, bool aCreerId)
    {
        Assert(aT != nullptr);
        if (aCreerId)
            aT->setId(FGenerateurId.genereId());
        return Ensemble::ajoute(std::move(aT));
    }

    // Same, inserted at aIndice (0 .. effectif). A new identifier is used up even when
    // the index is out of range.
    T *ajoute(int aIndice, std::unique_ptr<T> aT, bool aCreerId)
    {
        Assert(aT != nullptr);
        if (aCreerId)
            aT->setId(FGenerateurId.genereId());
        Ensemble::verifieIndice(aIndice, this->effectif());
        return this->FListe.insert(this->FListe.begin() + aIndice, std::move(aT))->get();
    }

    // Removes and frees the first element whose identifier is aId; false when none.
    bool supprimeObjetParId(qint64 aId)
    {
        const int indice = renvoieIndice(aId);
        if (indice < 0)
            return false;
        this->FListe.erase(this->FListe.begin() + indice);
        return true;
    }

    bool supprimeObjet(const T &aT) { return supprimeObjetParId(aT.id()); }

    // supprimeObjetParId for each identifier in order; those not found are passed over.
    void supprimeObjets(const TListeIdentifiants &aListeIdentifiants)
    {
        ZK_TRACE_ROUTINE("TListeGenerique<T>.supprimeObjets");
        ZK_TRACE(u"Une TListeIdentifiants à supprimer");
        for (qsizetype i = 0; i < aListeIdentifiants.size(); ++i) {
            ZK_TRACE(QStringLiteral("aListeIdentifiants[%1]").arg(i), aListeIdentifiants[i]);
            supprimeObjetParId(aListeIdentifiants[i]);
        }
    }

    // The first element whose identifier is aId, or nullptr.
    T *objetParId(qint64 aId) { return const_cast<T *>(std::as_const(*this).objetParId(aId)); }
    const T *objetParId(qint64 aId) const
    {
        const int indice = renvoieIndice(aId);
        return indice < 0 ? nullptr : this->FListe[static_cast<std::size_t>(indice)].get();
    }

    // The elements whose tag is aTag, in list order; they stay owned by the list.
    QList<T *> objetParTag(qint32 aTag) { return parTag<T>(aTag); }
    QList<const T *> objetParTag(qint32 aTag) const { return parTag<const T>(aTag); }

    // Sorts with aComparer(const T &, const T &), negative when the first comes first.
    // Elements that compare equal keep their order.
    template <typename Comparer>
    void trier(Comparer aComparer)
    {
        std::stable_sort(this->FListe.begin(), this->FListe.end(),
                         [&aComparer](const std::unique_ptr<T> &a, const std::unique_ptr<T> &b) {
                             return aComparer(std::as_const(*a), std::as_const(*b)) < 0;
                         });
    }

    // Index of the first element with aT's identifier, or -1.
    int renvoieIndice(const T &aT) const { return renvoieIndice(aT.id()); }

    // Index of the first element whose identifier is aId, or -1.
    int renvoieIndice(qint64 aId) const
    {
        for (std::size_t i = 0; i < this->FListe.size(); ++i)
            if (this->FListe[i]->id() == aId)
                return static_cast<int>(i);
        return -1;
    }

    // The identifier of every element, in list order.
    TListeIdentifiants renvoieListeIdentifiants() const
    {
        TListeIdentifiants resultat;
        resultat.reserve(this->effectif());
        for (const auto &element : this->FListe)
            resultat.append(element->id());
        return resultat;
    }

    // The set's framing, then the generator's root. A read that fails adds nothing.
    void Read(IReadFlow &flux) override
    {
        TElements lus = this->lireElements(flux);
        const qint64 racine = lireRacine(flux);
        integreElementsLus(std::move(lus));
        fixeRacineLue(racine);
    }

    void Write(IWriteFlow &flux) const override
    {
        this->ecritElements(flux);
        flux.WriteInteger(FGenerateurId.racine());
    }

protected:
    template <typename E>
    QList<E *> parTag(qint32 aTag) const
    {
        QList<E *> resultat;
        for (const auto &element : this->FListe)
            if (element->tag() == aTag)
                resultat.append(element.get());
        return resultat;
    }

    // A root that no generator could have reached fails the read.
    static qint64 lireRacine(IReadFlow &flux)
    {
        const qint64 racine = flux.ReadInteger();
        if (racine < 0 || racine > RACINE_MAXIMALE)
            throw EErreurLectureFlux("ReadInteger");
        return racine;
    }

    // The stored root replaces the generator's, raised to the largest identifier held.
    void fixeRacineLue(qint64 aRacine)
    {
        FGenerateurId.setRacine(aRacine);
        reserveIdentifiants();
        ZK_TRACE(QStringLiteral("La racine actuelle du générateur d'id de la liste d'objets \"%1\" est %2")
                     .arg(Ensemble::nomElement(), QString::number(FGenerateurId.racine())));
    }

    // Identifiers repeated among the elements read, or beyond any root, mean a
    // damaged stream.
    void verifieElementsLus(const TElements &aLus) const override
    {
        // Sorted rather than hashed: one allocation for the whole list.
        std::vector<qint64> ids;
        ids.reserve(aLus.size());
        for (const auto &element : aLus) {
            if (element->id() > RACINE_MAXIMALE)
                throw EErreurLectureFlux("ReadInteger");
            ids.push_back(element->id());
        }
        std::sort(ids.begin(), ids.end());
        if (std::adjacent_find(ids.begin(), ids.end()) != ids.end())
            throw EErreurLectureFlux("ReadInteger");
    }

    void integreElementsLus(TElements &&aLus) override
    {
        Ensemble::integreElementsLus(std::move(aLus));
        reserveIdentifiants();
    }

    // Raises the generator's root to the largest identifier held.
    void reserveIdentifiants()
    {
        for (const auto &element : this->FListe)
            FGenerateurId.reserve(element->id());
    }

private:
    TGenerateurId FGenerateurId;
};

} // namespace zk
