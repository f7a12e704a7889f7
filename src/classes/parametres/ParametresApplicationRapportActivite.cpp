/*
 * Supplies the activity report page with its value descriptions and turns a header or footer
 * choice into text. The same enumeration value leads to two texts: renvoieLibelle gives the
 * wording that names the choice, renvoieValeur the content itself, built from the AED, the school,
 * the year or the custom text.
 */
#include "src/classes/parametres/ParametresApplicationRapportActivite.h"

#include "src/classes/ContenuEnTetePiedDePage.h"

#include <array>

namespace thrx {

const TDescriptionsParametres &TParametresApplicationRapportActivite::descriptionsPage()
{
    // Built at the first call and kept until the program ends, so the reference handed to the base
    // constructor stays valid.
    static const TDescriptionsParametres descriptions THRX_DESCRIPTIONS_PARAMETRES(THRX_PARAMETRES_RAPPORT_ACTIVITE);
    return descriptions;
}

TParametresApplicationRapportActivite::TParametresApplicationRapportActivite()
    : TParametresApplicationClasseDeBase(descriptionsPage())
{
}

TParametresApplicationRapportActivite::TParametresApplicationRapportActivite(zk::IReadFlow &flux)
    : TParametresApplicationRapportActivite()
{
    // The delegated constructor has already installed the descriptions, which must be in place
    // before reading starts.
    Read(flux);
}

QString THeaderFooterRapportActiviteAssistant::renvoieLibelle(int aIndice)
{
    // Indexed by ordinal, so the order must follow the enumeration: 6 gives the school name, 10
    // the custom content. A new enumeration value needs its label at the same rank.
    static const std::array<QString, 11> LIBELLES{
        QStringLiteral("<Rien du tout>"),
        QStringLiteral("Rapport d'activité"),
        QStringLiteral("<Nom et prénom de l'AED>"),
        QStringLiteral("<Nom et prénom de l'AED> (quotité)"),
        QStringLiteral("<Nom et prénom de l'AED> (quotité/heures au contrat)"),
        QStringLiteral("<Nom et prénom de l'AED> (heures au contrat)"),
        QStringLiteral("<Nom de votre établissement>"),
        QStringLiteral("<Année scolaire>"),
        QStringLiteral("<Date de création>"),
        texteNomProgramme(),
        QStringLiteral("<Contenu personnalisé>")};
    if (!estOrdinalValide<THeaderFooterRapportActivite>(aIndice))
        return QString();
    return LIBELLES[static_cast<std::size_t>(aIndice)];
}

QString THeaderFooterRapportActiviteAssistant::renvoieLibelle(THeaderFooterRapportActivite aHeaderFooter)
{
    return renvoieLibelle(ordinal(aHeaderFooter));
}

QString THeaderFooterRapportActiviteAssistant::renvoieValeur(THeaderFooterRapportActivite aHeaderFooter,
                                                             const TSurveillant *aAED, const QString &aNomEtablissement,
                                                             const QString &aAnneeScolaire, const QString &aAutre)
{
    using H = THeaderFooterRapportActivite;
    switch (aHeaderFooter) {
    case H::thfraRien:
        return QString();
    case H::thfraRapportActivite:
        return QStringLiteral("Rapport d'activité");
    case H::thfraNomPrenom:
        return texteNomPrenom(aAED);
    case H::thfraNomPrenomQuotite:
        return texteNomPrenomQuotite(aAED);
    case H::thfraNomPrenomQuotiteHeuresContrat:
        return texteNomPrenomQuotiteHeuresContrat(aAED);
    case H::thfraNomPrenomHeuresContrat:
        return texteNomPrenomHeuresContrat(aAED);
    case H::thfraNomEtablissement:
        return aNomEtablissement;
    case H::thfraAnneeScolaire:
        return aAnneeScolaire;
    case H::thfraDate:
        return texteDateCreation();
    case H::thfraNomProgramme:
        return texteNomProgramme();
    case H::thfraAutre:
        return aAutre;
    }
    // Reached only by a value outside the enumeration, for instance one cast from an integer; the
    // cell is then empty.
    return QString();
}

} // namespace thrx
