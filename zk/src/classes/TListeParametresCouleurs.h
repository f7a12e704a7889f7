#pragma once
// An owning list of colour parameters, in insertion order, with one entry per
// identifier: adding an identifier already present frees the old entry and appends the
// new one at the end. Look-ups by identifier go through a hash, not a search.
//
// Stream: the count N, then the N parameters in list order; no object header.
#include "zk/src/classes/TParametreCouleur.h"

#include <QHash>
#include <QString>

#include <memory>
#include <utility>
#include <vector>

namespace zk {

class TListeParametresCouleurs : public IReadWrite
{
public:
    ZK_CLASSNAME(TListeParametresCouleurs)

    TListeParametresCouleurs() = default;
    TListeParametresCouleurs(const TListeParametresCouleurs &) = delete;
    TListeParametresCouleurs &operator=(const TListeParametresCouleurs &) = delete;

    // Appends aParametreCouleur (owned from now on) after removing any entry with the
    // same identifier; answers it.
    TParametreCouleur *ajoute(std::unique_ptr<TParametreCouleur> aParametreCouleur);
    TParametreCouleur *ajoute(TColor aCouleur, const QString &aIdentifiant, qint32 aCategorie);
    // The identifier as its decimal text.
    TParametreCouleur *ajoute(TColor aCouleur, int aIdentifiant, qint32 aCategorie);

    // The entry with that identifier, or nullptr; it stays owned by the list.
    TParametreCouleur *couleur(const QString &aIdentifiant) { return FIndex.value(aIdentifiant, nullptr); }
    const TParametreCouleur *couleur(const QString &aIdentifiant) const { return FIndex.value(aIdentifiant, nullptr); }

    int effectif() const { return static_cast<int>(FListe.size()); }
    // An index outside 0..effectif()-1 throws EAssertionFailed.
    TParametreCouleur *element(int aIndice)
    {
        return const_cast<TParametreCouleur *>(std::as_const(*this).element(aIndice));
    }
    const TParametreCouleur *element(int aIndice) const;

    // valeurParDefaut on every entry, or on those of one category.
    void valeursParDefaut();
    void valeursParDefaut(qint32 aCategorie);

    // Reads N then N parameters, added with ajoute; the list is not emptied first. A
    // read that fails adds nothing.
    void Read(IReadFlow &flux) override;
    void Write(IWriteFlow &flux) const override;

private:
    std::vector<std::unique_ptr<TParametreCouleur>> FListe;
    QHash<QString, TParametreCouleur *> FIndex;
};

} // namespace zk
