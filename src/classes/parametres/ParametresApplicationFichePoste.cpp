/*
 * Sets up the job-description sheet page and turns the content chosen for a header or footer cell
 * into text. renvoieLibelle gives the wording of the choice itself, with angle brackets around
 * what will be filled in, while renvoieValeur gives the text for one sheet from the AED and the
 * names passed to it.
 */
#include "src/classes/parametres/ParametresApplicationFichePoste.h"

#include "src/classes/ContenuEnTetePiedDePage.h"

#include <array>

namespace thrx {

const TDescriptionsParametres &TParametresApplicationFichePoste::descriptionsPage()
{
    static const TDescriptionsParametres descriptions THRX_DESCRIPTIONS_PARAMETRES(THRX_PARAMETRES_FICHE_POSTE);
    return descriptions;
}

TParametresApplicationFichePoste::TParametresApplicationFichePoste()
    : TParametresApplicationClasseDeBase(descriptionsPage())
{
}

TParametresApplicationFichePoste::TParametresApplicationFichePoste(zk::IReadFlow &flux)
    : TParametresApplicationFichePoste()
{
    Read(flux);
}

QString THeaderFooterFichePosteAssistant::renvoieLibelle(int aIndice)
{
    // The position is the enumerator's ordinal, so a new content needs its wording at the matching
    // place and a larger array size. Too few texts would still compile and leave empty strings at
    // the end.
    static const std::array<QString, 12> LIBELLES{
        QStringLiteral("<Rien du tout>"),
        QStringLiteral("Fiche de poste"),
        QStringLiteral("<Nom et prénom de l'AED>"),
        QStringLiteral("<Nom et prénom de l'AED> (quotité)"),
        QStringLiteral("<Nom et prénom de l'AED> (quotité/heures au contrat)"),
        QStringLiteral("<Nom et prénom de l'AED> (heures au contrat)"),
        QStringLiteral("<Nom de votre établissement>"),
        QStringLiteral("<Année scolaire>"),
        QStringLiteral("<Date de création>"),
        QStringLiteral("<Nom du planning utilisé>"),
        texteNomProgramme(),
        QStringLiteral("<Contenu personnalisé>")};
    // Checked before the cast, because -1 turned into std::size_t would become a huge index. The
    // test goes by the enum and not by the array, so both must have the same length.
    if (!estOrdinalValide<THeaderFooterFichePoste>(aIndice))
        return QString();
    return LIBELLES[static_cast<std::size_t>(aIndice)];
}

QString THeaderFooterFichePosteAssistant::renvoieLibelle(THeaderFooterFichePoste aHeaderFooter)
{
    return renvoieLibelle(ordinal(aHeaderFooter));
}

QString THeaderFooterFichePosteAssistant::renvoieValeur(THeaderFooterFichePoste aHeaderFooter, const TSurveillant *aAED,
                                                        const QString &aNomEtablissement, const QString &aNomPlanning,
                                                        const QString &aAnneeScolaire, const QString &aAutre)
{
    using H = THeaderFooterFichePoste;
    // Without a default case, the compiler can warn when an enumerator is not handled here.
    switch (aHeaderFooter) {
    case H::thffpRien:
        return QString();
    case H::thffpFichePoste:
        return QStringLiteral("Fiche de poste");
    case H::thffpNomPrenom:
        return texteNomPrenom(aAED);
    case H::thffpNomPrenomQuotite:
        return texteNomPrenomQuotite(aAED);
    case H::thffpNomPrenomQuotiteHeuresContrat:
        return texteNomPrenomQuotiteHeuresContrat(aAED);
    case H::thffpNomPrenomHeuresContrat:
        return texteNomPrenomHeuresContrat(aAED);
    case H::thffpNomEtablissement:
        return aNomEtablissement;
    case H::thffpAnneeScolaire:
        return aAnneeScolaire;
    case H::thffpDate:
        return texteDateCreation();
    case H::thffpNomPlanning:
        return aNomPlanning;
    case H::thffpNomProgramme:
        return texteNomProgramme();
    case H::thffpAutre:
        return aAutre;
    }
    // Reached when the value matches no enumerator, for instance after a cast from an unknown
    // number.
    return QString();
}

} // namespace thrx
