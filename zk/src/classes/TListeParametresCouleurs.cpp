/*
 * FListe owns the entries and fixes their order, while FIndex maps each identifier to a bare
 * pointer to its entry. Both change only in the ajoute that takes a unique_ptr, which keeps them
 * in step; the other overloads and Read end there. Write gives the count and entries in the form
 * Read expects.
 */
#include "zk/src/classes/TListeParametresCouleurs.h"

#include "zk/src/Exception.h"

#include <algorithm>

namespace zk {

TParametreCouleur *TListeParametresCouleurs::ajoute(std::unique_ptr<TParametreCouleur> aParametreCouleur)
{
    Assert(aParametreCouleur != nullptr);
    TParametreCouleur *nouveau = aParametreCouleur.get();
    FListe.push_back(std::move(aParametreCouleur));
    // One hash look-up: a file holds a hundred colours and is read often.
    TParametreCouleur *&entree = FIndex[nouveau->identifiant()];
    if (TParametreCouleur *ancien = entree) {
        // The new entry already stands at the end with the same identifier, so the old one is
        // found by address: A, B then a second A leaves B, A.
        FListe.erase(std::find_if(FListe.begin(), FListe.end(),
                                  [ancien](const std::unique_ptr<TParametreCouleur> &p) { return p.get() == ancien; }));
    }
    entree = nouveau;
    return nouveau;
}

TParametreCouleur *TListeParametresCouleurs::ajoute(TColor aCouleur, const QString &aIdentifiant, qint32 aCategorie)
{
    return ajoute(std::make_unique<TParametreCouleur>(aCouleur, aIdentifiant, aCategorie));
}

TParametreCouleur *TListeParametresCouleurs::ajoute(TColor aCouleur, int aIdentifiant, qint32 aCategorie)
{
    return ajoute(aCouleur, QString::number(aIdentifiant), aCategorie);
}

const TParametreCouleur *TListeParametresCouleurs::element(int aIndice) const
{
    AssertIndice(aIndice >= 0 && aIndice < effectif(), aIndice);
    return FListe[static_cast<std::size_t>(aIndice)].get();
}

void TListeParametresCouleurs::valeursParDefaut()
{
    for (const auto &parametre : FListe)
        parametre->valeurParDefaut();
}

void TListeParametresCouleurs::valeursParDefaut(qint32 aCategorie)
{
    for (const auto &parametre : FListe)
        if (parametre->categorie() == aCategorie)
            parametre->valeurParDefaut();
}

void TListeParametresCouleurs::Read(IReadFlow &flux)
{
    const qint64 nombre = flux.ReadEffectif("ReadInteger");
    std::vector<std::unique_ptr<TParametreCouleur>> lus;
    lus.reserve(static_cast<std::size_t>(nombre));
    // Parsed into a separate vector first: a throw at the third of five parameters leaves FListe
    // and FIndex untouched.
    for (qint64 i = 0; i < nombre; ++i)
        lus.push_back(std::make_unique<TParametreCouleur>(flux));
    FListe.reserve(FListe.size() + lus.size());
    FIndex.reserve(FIndex.size() + static_cast<qsizetype>(lus.size()));
    // An identifier already present, or repeated in the stream, replaces its earlier entry, so
    // effectif() may grow by less than nombre.
    for (auto &parametre : lus)
        ajoute(std::move(parametre));
}

void TListeParametresCouleurs::Write(IWriteFlow &flux) const
{
    flux.WriteInteger(effectif());
    for (const auto &parametre : FListe)
        parametre->Write(flux);
}

} // namespace zk
