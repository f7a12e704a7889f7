#pragma once
// The catalogue of the actions the journal records: every current action number
// (negative), its category and its French description. Built once, at first use, and
// never changed afterwards; safe to read from any thread.
#include "src/classes/modele/Enumerations.h"

#include <QHash>
#include <QString>

#include <vector>

namespace thrx {

struct TNouvelleActionProgramme
{
    int FNumeroUnique;
    TCategoriesActions FCategorieAction;
    QString FDescription;
};

class TListeActionsDisponibles
{
public:
    // The program's one catalogue.
    static const TListeActionsDisponibles &instance();

    TListeActionsDisponibles(const TListeActionsDisponibles &) = delete;
    TListeActionsDisponibles &operator=(const TListeActionsDisponibles &) = delete;

    // In the order the catalogue was built (-1 downwards).
    const std::vector<TNouvelleActionProgramme> &actions() const { return FActions; }
    int effectif() const { return static_cast<int>(FActions.size()); }
    bool existe(int aNumeroUnique) const { return FIndices.contains(aNumeroUnique); }

    // A number the catalogue does not hold is neutral: a journal written by a later
    // version may name actions this one does not know.
    TCategoriesActions renvoieCategorie(int aNumeroUnique) const;
    // "L'action numéro %d n'existe pas" for a number the catalogue does not hold.
    QString renvoieDescription(int aNumeroUnique) const;

    static QString descriptionActionInconnue(int aNumeroUnique);

private:
    TListeActionsDisponibles();
    void ajoute(int aNumeroUnique, TCategoriesActions aCategorieAction, const QString &aDescription);

    std::vector<TNouvelleActionProgramme> FActions;
    QHash<int, int> FIndices;
};

} // namespace thrx
