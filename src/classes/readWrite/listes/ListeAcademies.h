#pragma once
// A set of académies, in the order they were added.
#include "src/classes/readWrite/Academie.h"

#include "zk/src/classes/TEnsembleGenerique.h"

#include <QString>
#include <QStringList>

namespace thrx {

class TListeAcademies : public zk::TEnsembleGenerique<TAcademie>
{
public:
    ZK_CLASSNAME(TListeAcademies)

    TListeAcademies() = default;
    explicit TListeAcademies(zk::IReadFlow &aFlux) { Read(aFlux); }

    // Appends a new académie built by the checking constructor (which may throw).
    TAcademie *ajouteAcademie(const QString &aNom, const QString &aNomComplet, int aCodeInterne);
    // Appends a new académie from aAcademie's names and code (first month derived again).
    TAcademie *ajouteAcademie(const TAcademie &aAcademie);

    // Short names, respectively full names, in French order without regard to case.
    QStringList renvoieNoms() const;
    QStringList renvoieNomsComplets() const;
};

} // namespace thrx
