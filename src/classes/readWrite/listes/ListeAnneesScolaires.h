#pragma once
// The school years of the data file, with the one the user works on and whether a new
// year is being set up.
//
// Stream: the list (count, the years, the generator's root), then the identifier of the
// current year (-1 for none), then the set-up flag. A current identifier that names no
// year of the list fails the read, which then changes nothing.
#include "src/classes/readWrite/AnneeScolaire.h"
#include "zk/src/classes/TListeGenerique.h"

#include <QStringList>

#include <utility>

namespace thrx {

class TAssistantDemarrage;

class TListeAnneesScolaires : public zk::TListeGenerique<TAnneeScolaire>
{
public:
    ZK_CLASSNAME(TListeAnneesScolaires)

    static constexpr qint32 AUCUNE_ANNEE_COURANTE = -1;

    TListeAnneesScolaires();
    explicit TListeAnneesScolaires(zk::IReadFlow &aFlux);
    ~TListeAnneesScolaires() override;

    void Read(zk::IReadFlow &aFlux) override;
    void Write(zk::IWriteFlow &aFlux) const override;

    bool creationNouvelleAnneeScolaireEnCours() const { return FCreationNouvelleAnneeScolaireEnCours; }
    void setCreationNouvelleAnneeScolaireEnCours(bool aValeur) { FCreationNouvelleAnneeScolaireEnCours = aValeur; }
    qint32 idAnneeScolaireCourante() const { return FIdAnneeScolaireCourante; }

    // Builds the year a completed wizard describes, appends it with a fresh identifier
    // and makes it current.
    TAnneeScolaire *ajouteAnneeScolaire(const TAssistantDemarrage &aAssistantDemarrage, zk::TColor aCouleurAucunPoste);
    bool anneeScolaireDejaDansLaListe(int aDebutAnneeScolaire) const;
    // The first year starting in aDebutAnneeScolaire, or nullptr.
    TAnneeScolaire *renvoieAnneeScolaire(int aDebutAnneeScolaire)
    {
        return const_cast<TAnneeScolaire *>(std::as_const(*this).renvoieAnneeScolaire(aDebutAnneeScolaire));
    }
    const TAnneeScolaire *renvoieAnneeScolaire(int aDebutAnneeScolaire) const;
    // Makes that year current (none when there is no such year) and answers it.
    TAnneeScolaire *activeAnneeScolaire(int aDebutAnneeScolaire);
    TAnneeScolaire *renvoieAnneeScolaireCourante()
    {
        return const_cast<TAnneeScolaire *>(std::as_const(*this).renvoieAnneeScolaireCourante());
    }
    const TAnneeScolaire *renvoieAnneeScolaireCourante() const;
    // Removes and frees the first year starting in aDebutAnneeScolaire; the first year
    // left then becomes current and is answered (nullptr, none current, when the list is
    // empty).
    TAnneeScolaire *supprimeAnneeScolaire(int aDebutAnneeScolaire);
    // "2024/2025", ... in list order.
    QStringList renvoieListeAnneesScolairesExistantes() const;
    // By start year, earliest first.
    void trier();

private:
    void fixeAnneeCourante(const TAnneeScolaire *aAnnee);

    bool FCreationNouvelleAnneeScolaireEnCours = false;
    qint32 FIdAnneeScolaireCourante = AUCUNE_ANNEE_COURANTE;
};

} // namespace thrx
