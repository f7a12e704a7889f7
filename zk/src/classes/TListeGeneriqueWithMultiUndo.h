#pragma once
// A list with an undo and redo history of whole-list snapshots, kept in memory only.
//
// Each editing operation below can take a snapshot before it changes anything; undo
// and redo exchange the list's content with a snapshot. The undo history keeps at most
// tailleMaxiPileUndo() snapshots (the oldest is dropped), and the redo history is
// emptied by every new snapshot.
//
// Elements come back as other objects: after undo or redo the list holds the objects
// of the snapshot, with the identifiers and tags the elements had. A pointer taken from
// the list before undo, redo or a removal no longer points into it. Keep the
// identifier and look the element up again with objetParId; this is why the editing
// operations answer identifiers rather than pointers.
//
// Operations inherited from TListeGenerique (ajoute with aCreerId, removal by index,
// trier...) take no snapshot: call forceMiseAJourListeUNDO first to make them undoable.
// Note that ajoute(aT, b) on this class takes b as the snapshot switch and always gives
// a new identifier; the list's own form is TListeGenerique<T>::ajoute(aT, aCreerId).
//
// Stream framing: the list's (signature, count, elements, generator's root), then the
// undo depth. A depth below 1 or above TAILLE_MAXI_PILE_UNDO_LIMITE fails the read.
// Neither history is written.
#include "zk/src/classes/TListeGenerique.h"

#include <deque>

namespace zk {

// An element of a list with undo: it copies the whole state of another element, its
// identifier, version and tag included.
template <typename T>
concept ElementClonable = ElementIdentifie<T> && std::derived_from<T, IClone<T>>;

template <ElementClonable T>
class TListeGeneriqueWithMultiUndo : public TListeGenerique<T>
{
    using Liste = TListeGenerique<T>;
    using Ensemble = TEnsembleGenerique<T>;

public:
    using typename Ensemble::TElements;

    static constexpr qint32 TAILLE_MAXI_PILE_UNDO_DEFAUT = 10;
    // Each step holds a copy of the whole list: a larger depth read from a file is a
    // damaged file, not a wish.
    static constexpr qint32 TAILLE_MAXI_PILE_UNDO_LIMITE = 1000;

    TListeGeneriqueWithMultiUndo() = default;

    // aTailleMaxiPileUndo must lie in 1 .. TAILLE_MAXI_PILE_UNDO_LIMITE (assertion).
    explicit TListeGeneriqueWithMultiUndo(qint32 aTailleMaxiPileUndo) : FTailleMaxiPileUndo(aTailleMaxiPileUndo)
    {
        Assert(tailleValide(aTailleMaxiPileUndo),
               QStringLiteral("La profondeur d'annulation doit être comprise entre 1 et %1")
                   .arg(TAILLE_MAXI_PILE_UNDO_LIMITE));
    }

    QString ClassName() const override
    {
        return QStringLiteral("TListeGeneriqueWithMultiUndo<%1>").arg(Ensemble::nomElement());
    }

    qint32 tailleMaxiPileUndo() const { return FTailleMaxiPileUndo; }
    bool undoDisponible() const { return !FPileUndo.empty(); }
    bool redoDisponible() const { return !FPileRedo.empty(); }
    int nombreEtapesUndo() const { return static_cast<int>(FPileUndo.size()); }
    int nombreEtapesRedo() const { return static_cast<int>(FPileRedo.size()); }

    // The list's and the set's forms without snapshot stay available.
    using Ensemble::vider;
    using Liste::ajoute;
    using Liste::supprimeObjet;
    using Liste::supprimeObjetParId;
    using Liste::supprimeObjets;

    // Takes a snapshot now: the next undo comes back to the list as it is.
    void forceMiseAJourListeUNDO() { miseAJourListeUndo(); }

    // Forgets both histories: for a change that no snapshot may bring back.
    void videHistoriques()
    {
        FPileUndo.clear();
        FPileRedo.clear();
    }

    // Brings back the list as it was at the last snapshot; false when there is none.
    bool undo()
    {
        ZK_TRACE_ROUTINE("TListeGeneriqueWithMultiUndo<T>.undo");
        if (!undoDisponible())
            return false;
        TElements precedent = std::move(FPileUndo.back());
        FPileUndo.pop_back();
        FPileRedo.push_back(std::exchange(this->FListe, std::move(precedent)));
        return true;
    }

    // Brings back the list as it was at the last snapshot and forgets that snapshot: a
    // change given up (a drag cancelled) leaves no step to undo. False when there is none.
    bool abandonneDerniereEtape()
    {
        if (!undoDisponible())
            return false;
        this->FListe = std::move(FPileUndo.back());
        FPileUndo.pop_back();
        return true;
    }

    // Brings back the list as it was before the last undo; false when there is none.
    bool redo()
    {
        ZK_TRACE_ROUTINE("TListeGeneriqueWithMultiUndo<T>.redo");
        if (!redoDisponible())
            return false;
        TElements suivant = std::move(FPileRedo.back());
        FPileRedo.pop_back();
        FPileUndo.push_back(std::exchange(this->FListe, std::move(suivant)));
        tronqueHistoriques();
        return true;
    }

    // Snapshot when asked; then appends aT with a new identifier, which it answers.
    qint64 ajoute(std::unique_ptr<T> aT, bool aMiseAJourListeUndo)
    {
        Assert(aT != nullptr);
        if (aMiseAJourListeUndo)
            miseAJourListeUndo();
        return Liste::ajoute(std::move(aT), true)->id();
    }

    // Snapshot when asked; then appends a copy of each object of aListeObjets (a range of
    // pointers to T or of T), each with a new identifier. The objects stay the caller's.
    // Answers the new identifiers in order.
    template <typename R>
    TListeIdentifiants ajouteObjets(const R &aListeObjets, bool aMiseAJourListeUndo)
    {
        // Copies first: aListeObjets may be this list's own elements.
        TElements copies;
        for (const auto &objet : aListeObjets)
            copies.push_back(copie(reference(objet)));
        if (aMiseAJourListeUndo)
            miseAJourListeUndo();
        TListeIdentifiants identifiants;
        identifiants.reserve(static_cast<qsizetype>(copies.size()));
        for (auto &c : copies)
            identifiants.append(Liste::ajoute(std::move(c), true)->id());
        return identifiants;
    }

    // Snapshot when asked; then removes and frees the element whose identifier is aId.
    bool supprimeObjetParId(qint64 aId, bool aMiseAJourListeUndo)
    {
        if (aMiseAJourListeUndo)
            miseAJourListeUndo();
        return Liste::supprimeObjetParId(aId);
    }

    bool supprimeObjet(const T &aT, bool aMiseAJourListeUndo)
    {
        return supprimeObjetParId(aT.id(), aMiseAJourListeUndo);
    }

    // Snapshot when asked; then the removal of a range of indices. When the range is
    // wrong the snapshot stays, and undoing it gives back the unchanged list.
    void supprimeObjets(int aIndexDepart, int aIndexFin, bool aMiseAJourListeUndo)
    {
        if (aMiseAJourListeUndo)
            miseAJourListeUndo();
        Ensemble::supprimeObjets(aIndexDepart, aIndexFin);
    }

    // Nothing at all (no snapshot) for an empty list of identifiers.
    void supprimeObjets(const TListeIdentifiants &aListeIdentifiants, bool aMiseAJourListeUndo)
    {
        if (aListeIdentifiants.isEmpty())
            return;
        if (aMiseAJourListeUndo)
            miseAJourListeUndo();
        Liste::supprimeObjets(aListeIdentifiants);
    }

    void vider(bool aMiseAJourListeUndo)
    {
        if (aMiseAJourListeUndo)
            miseAJourListeUndo();
        Ensemble::vider();
    }

    // The list's framing, then the depth. The histories are kept, cut down to a
    // smaller depth when one is read. A read that fails changes nothing.
    void Read(IReadFlow &flux) override
    {
        TElements lus = this->lireElements(flux);
        const qint64 racine = Liste::lireRacine(flux);
        const qint64 taille = flux.ReadInteger();
        if (!tailleValide(taille))
            throw EErreurLectureFlux("ReadInteger");
        this->integreElementsLus(std::move(lus));
        this->fixeRacineLue(racine);
        FTailleMaxiPileUndo = static_cast<qint32>(taille);
        ZK_TRACE(u"FTailleMaxiPileUndo", FTailleMaxiPileUndo);
        tronqueHistoriques();
    }

    void Write(IWriteFlow &flux) const override
    {
        Liste::Write(flux);
        flux.WriteInteger(FTailleMaxiPileUndo);
    }

private:
    static bool tailleValide(qint64 aTaille) { return aTaille >= 1 && aTaille <= TAILLE_MAXI_PILE_UNDO_LIMITE; }

    static const T &reference(const T &aObjet) { return aObjet; }
    template <typename Pointeur>
    static const T &reference(const Pointeur &aObjet)
    {
        Assert(aObjet != nullptr);
        return *aObjet;
    }

    static std::unique_ptr<T> copie(const T &aSource)
    {
        auto c = std::make_unique<T>();
        c->clone(aSource);
        return c;
    }

    // A deep copy of the list, every element keeping its identifier and tag.
    TElements copieListe() const
    {
        TElements resultat;
        resultat.reserve(this->FListe.size());
        for (const auto &element : this->FListe)
            resultat.push_back(copie(*element));
        return resultat;
    }

    void miseAJourListeUndo()
    {
        FPileUndo.push_back(copieListe());
        FPileRedo.clear();
        tronqueHistoriques();
    }

    // Neither history holds more than the depth: the oldest steps go first.
    void tronqueHistoriques()
    {
        const auto taille = static_cast<std::size_t>(FTailleMaxiPileUndo);
        while (FPileUndo.size() > taille)
            FPileUndo.pop_front();
        while (FPileRedo.size() > taille)
            FPileRedo.pop_front();
    }

    qint32 FTailleMaxiPileUndo = TAILLE_MAXI_PILE_UNDO_DEFAUT;
    std::deque<TElements> FPileUndo; // oldest first
    std::deque<TElements> FPileRedo; // newest last
};

} // namespace zk
