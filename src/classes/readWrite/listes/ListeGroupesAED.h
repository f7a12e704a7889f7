#pragma once
// The named AED groups of a team. Names are compared exactly by the look-ups and without
// regard to case by nomGroupeDisponible, which callers ask before adding or renaming.
#include "src/classes/readWrite/GroupeAED.h"
#include "zk/src/classes/TListeGenerique.h"

#include <QStringList>

#include <utility>

namespace thrx {

class TListeGroupesAED : public zk::TListeGenerique<TGroupeAED>
{
public:
    ZK_CLASSNAME(TListeGroupesAED)

    TListeGroupesAED() = default;
    explicit TListeGroupesAED(zk::IReadFlow &flux) { Read(flux); }

    // Each appends a new group with a fresh identifier and answers it (owned by the list);
    // none checks the name.
    TGroupeAED *ajouteGroupeStatique(const QString &aNom);
    TGroupeAED *ajouteGroupeDynamique(const QString &aNom, int aQuotite);
    TGroupeAED *ajouteGroupeDynamique(const QString &aNom, bool aHomme);

    // No group bears aNom, whatever the case.
    bool nomGroupeDisponible(const QString &aNom) const;
    // The group names in French order, case ignored, without those equal to
    // aValeurAExclure when it is not empty.
    QStringList nomsExistants(const QString &aValeurAExclure) const;
    // The first group named exactly aNom, or nullptr / -1.
    TGroupeAED *renvoieGroupe(const QString &aNom)
    {
        return const_cast<TGroupeAED *>(std::as_const(*this).renvoieGroupe(aNom));
    }
    const TGroupeAED *renvoieGroupe(const QString &aNom) const;
    int renvoieIndiceGroupe(const QString &aNom) const;
    void supprimeGroupe(const QString &aNom);
    // When an AED is deleted.
    void supprimeAEDDansTousLesGroupes(qint64 aID);
};

} // namespace thrx
