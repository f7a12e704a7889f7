/*
 * Supplies the table of settings behind the boarding-report page and the texts for its header and
 * footer cells. The assistant answers two different questions about a cell's content: the label to
 * offer for a choice, and the text to print once the choice is made. Both rest on the
 * enumeration's order or values, so a new choice must be added to each.
 */
#include "src/classes/parametres/ParametresApplicationBilanInternat.h"

#include "src/classes/ContenuEnTetePiedDePage.h"

#include <array>

namespace thrx {

const TDescriptionsParametres &TParametresApplicationBilanInternat::descriptionsPage()
{
    // Built on the first call, once even with several threads, then shared by the pages of this
    // type.
    static const TDescriptionsParametres descriptions THRX_DESCRIPTIONS_PARAMETRES(THRX_PARAMETRES_BILAN_INTERNAT);
    return descriptions;
}

TParametresApplicationBilanInternat::TParametresApplicationBilanInternat()
    : TParametresApplicationClasseDeBase(descriptionsPage())
{
}

TParametresApplicationBilanInternat::TParametresApplicationBilanInternat(zk::IReadFlow &flux)
    : TParametresApplicationBilanInternat()
{
    // The defaults are in place before this call, which then replaces them.
    Read(flux);
}

QString THeaderFooterBilanInternatAssistant::renvoieLibelle(int aIndice)
{
    // The position in the array is the ordinal of the choice: index 1 is thfbpBilanInternat, index
    // 8 is thfbpAutre. Reordering one side alone would shift the labels.
    static const std::array<QString, 9> LIBELLES{QStringLiteral("<Rien du tout>"),
                                                 QStringLiteral("Bilan de l'internat"),
                                                 QStringLiteral("<Nom de votre établissement>"),
                                                 QStringLiteral("<Année scolaire>"),
                                                 QStringLiteral("<Date de création>"),
                                                 texteNomProgramme(),
                                                 QStringLiteral("<n° page>"),
                                                 QStringLiteral("<n° page/total pages>"),
                                                 QStringLiteral("<Contenu personnalisé>")};
    // Must come before the indexing, which does no check of its own: -1 or 9 gives an empty text.
    if (!estOrdinalValide<THeaderFooterBilanInternat>(aIndice))
        return QString();
    return LIBELLES[static_cast<std::size_t>(aIndice)];
}

QString THeaderFooterBilanInternatAssistant::renvoieLibelle(THeaderFooterBilanInternat aHeaderFooter)
{
    return renvoieLibelle(ordinal(aHeaderFooter));
}

// Each argument serves its own case only; the page numbers, for example, are ignored for a date.
QString THeaderFooterBilanInternatAssistant::renvoieValeur(THeaderFooterBilanInternat aHeaderFooter,
                                                           const QString &aNomEtablissement,
                                                           const QString &aAnneeScolaire, int aNumeroPage,
                                                           int aTotalPages, const QString &aAutre)
{
    using H = THeaderFooterBilanInternat;
    switch (aHeaderFooter) {
    case H::thfbpRien:
        return QString();
    case H::thfbpBilanInternat:
        return QStringLiteral("Bilan de l'internat");
    case H::thfbpNomEtablissement:
        return aNomEtablissement;
    case H::thfbpAnneeScolaire:
        return aAnneeScolaire;
    case H::thfbpDate:
        return texteDateCreation();
    case H::thfbpNomProgramme:
        return texteNomProgramme();
    case H::thfbpNumeroPage:
        return QString::number(aNumeroPage);
    case H::thfbpNumeroPageTotalPages:
        // Page 2 of 5 gives "2/5".
        return QStringLiteral("%1/%2").arg(aNumeroPage).arg(aTotalPages);
    case H::thfbpAutre:
        return aAutre;
    }
    return QString();
}

} // namespace thrx
