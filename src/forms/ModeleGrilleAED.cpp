/*
 * Feeds the AED table: a model with one row for each AED that has a current contract and passes
 * the ratio filter, and a proxy that sorts those rows for display. A row stores just the AED's id
 * and its weekly minutes; the other values are read from the school year's team whenever a cell is
 * drawn. What a column shows depends on its kind, which the settings decide beyond the first two
 * columns. Row numbers here are those of the model, and the proxy redoes what depends on the shown
 * position, namely the line number and the alternate colours.
 */
#include "src/forms/ModeleGrilleAED.h"

#include "src/classes/TTheme.h"
#include "src/classes/calculs/CalculateurAssistant.h"
#include "src/classes/calculs/TriAssistant.h"
#include "src/classes/modele/RoutinesCouleurs.h"
#include "src/classes/parametres/ParametresApplicationTableauDeBordAED.h"
#include "src/classes/readWrite/AnneeScolaire.h"
#include "src/interface/IconesTheme.h"
#include "src/forms/RoutinesTableauxDeBord.h"

#include "zk/src/gui/Couleurs.h"

#include <QLocale>

namespace thrx {

using T = TTypeColonneTableauDeBordAED;

namespace {

// Preferred width by column kind, not by position, so a width follows its column when the settings
// move it. The final value serves a kind the switch does not list.
int largeurColonne(T aType)
{
    switch (aType) {
    case T::tctNumero:
        return 20;
    case T::tctNomAED:
        return 250;
    case T::tctSexe:
        return 95;
    case T::tctDateAnniversaire:
        return 110;
    case T::tctQuotite:
        return 105;
    case T::tctHoraireHebdomadaire:
        return 190;
    case T::tctHeuresContrat:
        return 150;
    case T::tctDebutContrat:
    case T::tctFinContrat:
        return 120;
    case T::tctSemainesTravaillees:
        return 160;
    case T::tctAnneesExperience:
        return 140;
    case T::tctEnCDI:
        return 90;
    case T::tctEnFormation:
        return 130;
    case T::tctPriseEnCompteCreditFormation:
        // Wider than 210: the title and "La totalité dès le début de l'année" are not cut.
        return 270;
    case T::tctNumeroPortable:
        return 110;
    case T::tctEmail:
        return 140;
    case T::tctAutreInformationEventuelle:
        return 200;
    case T::tctCouleurPersonnalisee:
        return 32;
    }
    return 100;
}

} // namespace

// Keeps the addresses of the year, the settings and the theme, so all three must outlive the
// model. No row is loaded here; remplir() does that.
TModeleGrilleAED::TModeleGrilleAED(const TAnneeScolaire &aAnnee,
                                   const TParametresApplicationTableauDeBordAED &aParametres, const TTheme &aTheme,
                                   QObject *aParent)
    : QAbstractTableModel(aParent), FAnnee(&aAnnee), FParametres(&aParametres), FTheme(&aTheme),
      FImageCoche(iconeProgramme(QStringLiteral("TDB_COCHE"))),
      FImageCouleurPersonnalisee(iconeProgramme(QStringLiteral("TDB_COULEUR_PERSONNALISEE")))
{
}

// Rebuilds the rows for a ratio; a negative filter keeps them all. With 50, only AEDs whose
// current contract has a quotite() of 50 stay, and 0 is a real filter value, not "all". The filter
// is stored because the name column's title depends on it.
void TModeleGrilleAED::remplir(int aFiltre)
{
    beginResetModel();
    FFiltre = aFiltre;
    FLignes.clear();
    const TEquipe &equipe = FAnnee->equipe();
    const zk::TListeIdentifiants ids =
        equipe.renvoieListeIdentifiantsTriee(TTriAED{FParametres->afficherDiminutifs()}, TSelectionAED::tous);
    for (qint64 id : ids) {
        const TSurveillant *s = equipe.objetParId(id);
        if (s == nullptr || s->contratActuel() == nullptr)
            continue;
        if (aFiltre >= 0 && s->contratActuel()->quotite() != aFiltre)
            continue;
        // The minutes are worked out once per fill, so sorting on them compares stored numbers
        // instead of redoing the calculation at each comparison.
        FLignes.push_back(
            {id, TCalculateurAssistant::renvoieHoraireHebdomadaireTheoriqueEnMinutes(*s, FAnnee->parametresMetier())});
    }
    endResetModel();
}

// Updates one row in place and does nothing when the AED is not listed. The filter is not applied
// again: an AED whose ratio has changed stays until the next remplir(). The minutes must be stored
// before the signal, since views read the row again in response to it.
void TModeleGrilleAED::rafraichitAED(qint64 aId)
{
    const int l = ligne(aId);
    if (l < 0)
        return;
    if (const TSurveillant *s = aed(l))
        FLignes[static_cast<std::size_t>(l)].minutes =
            TCalculateurAssistant::renvoieHoraireHebdomadaireTheoriqueEnMinutes(*s, FAnnee->parametresMetier());
    emit dataChanged(index(l, 0), index(l, NOMBRE_COLONNES - 1));
}

int TModeleGrilleAED::rowCount(const QModelIndex &aParent) const
{
    return aParent.isValid() ? 0 : static_cast<int>(FLignes.size());
}

int TModeleGrilleAED::columnCount(const QModelIndex &aParent) const
{
    return aParent.isValid() ? 0 : NOMBRE_COLONNES;
}

// Columns 0 and 1 are fixed; from 2 on, the settings are asked with the same number, not one
// counted from 0 again. Nothing is cached, so a settings change alters the kinds at once.
TTypeColonneTableauDeBordAED TModeleGrilleAED::typeColonne(int aColonne) const
{
    if (aColonne == 0)
        return T::tctNumero;
    if (aColonne == 1)
        return T::tctNomAED;
    return FParametres->renvoieTypeColonne(aColonne);
}

int TModeleGrilleAED::colonne(TTypeColonneTableauDeBordAED aType) const
{
    for (int c = 0; c < NOMBRE_COLONNES; ++c)
        if (typeColonne(c) == aType)
            return c;
    return -1;
}

// Takes a row of this model, not a shown row of the proxy. Gives null outside the rows, and
// callers also allow for an id the team no longer knows.
const TSurveillant *TModeleGrilleAED::aed(int aLigne) const
{
    if (aLigne < 0 || aLigne >= rowCount())
        return nullptr;
    return FAnnee->equipe().objetParId(FLignes[static_cast<std::size_t>(aLigne)].id);
}

int TModeleGrilleAED::ligne(qint64 aId) const
{
    for (std::size_t i = 0; i < FLignes.size(); ++i)
        if (FLignes[i].id == aId)
            return static_cast<int>(i);
    return -1;
}

// The line number matters for alternate colours only. data() passes the model's own row, which is
// wrong once the view is sorted, so the proxy answers for that mode itself.
zk::TColor TModeleGrilleAED::couleurFond(const TSurveillant &aAED, int aLigneAffichee) const
{
    constexpr zk::TColor BLANC = 0xFFFFFF;
    switch (FParametres->modeColoration()) {
    case TModeColorationTableauDeBordAED::tmcAucuneCouleur:
        return BLANC;
    case TModeColorationTableauDeBordAED::tmcCouleurAED:
        return aAED.couleur();
    case TModeColorationTableauDeBordAED::tmcCouleurSexe:
        return aAED.femme() ? FTheme->couleurTableauDeBordAEDFondLigneFemme()
                            : FTheme->couleurTableauDeBordAEDFondLigneHomme();
    case TModeColorationTableauDeBordAED::tmcCouleursAlternees:
        return FTheme->couleurLigneTableauDeBordAED(aLigneAffichee);
    }
    return BLANC;
}

// The caller must have checked that the AED has a current contract, as c is used without a test,
// and that aLigne is a valid row of this model. Kinds shown by an icon give an empty text here and
// are handled by image().
QVariant TModeleGrilleAED::texte(const TSurveillant &aAED, TTypeColonneTableauDeBordAED aType, int aLigne) const
{
    const TContrat *c = aAED.contratActuel();
    // The French short form, "01/09/2025", whatever the desktop's language.
    const QLocale locale(QLocale::French, QLocale::France);
    switch (aType) {
    case T::tctNumero:
        return QString::number(aLigne + 1);
    case T::tctNomAED:
        return QStringLiteral("  ") + aAED.renvoieNomAAfficher(FParametres->afficherDiminutifs());
    case T::tctSexe:
        return aAED.femme() ? QStringLiteral("Femme") : QStringLiteral("Homme");
    case T::tctDateAnniversaire:
        return aAED.dateDeNaissanceRenseignee() ? aAED.dateDeNaissanceFormatee() : QString();
    case T::tctQuotite:
        return texteQuotite(c->quotite());
    case T::tctHoraireHebdomadaire:
        return texteHoraireHebdomadaire(FLignes[static_cast<std::size_t>(aLigne)].minutes,
                                        !c->horaireHebdomadaireAutomatique());
    case T::tctHeuresContrat:
        return QStringLiteral("%1 h").arg(c->nombreHeures());
    case T::tctDebutContrat:
        return locale.toString(c->dateDebut(), QLocale::ShortFormat);
    case T::tctFinContrat:
        return locale.toString(c->dateFin(), QLocale::ShortFormat);
    case T::tctSemainesTravaillees:
        return QString::number(c->nombreSemainesTravaillees());
    case T::tctAnneesExperience:
        return texteAnneesExperience(aAED.anneesExperience());
    case T::tctPriseEnCompteCreditFormation:
        if (!c->enFormation())
            return QStringLiteral("-");
        return c->prendreEnCompteCreditFormation() ? QStringLiteral("La totalité dès le début de l'année")
                                                   : QStringLiteral("Au fur et à mesure sur justificatif");
    case T::tctNumeroPortable:
        return aAED.portable();
    case T::tctEmail:
        return aAED.email();
    case T::tctAutreInformationEventuelle:
        return aAED.remarqueEventuelle();
    case T::tctEnCDI:
    case T::tctEnFormation:
    case T::tctCouleurPersonnalisee:
        return QString();
    }
    return {};
}

QIcon TModeleGrilleAED::image(const TSurveillant &aAED, TTypeColonneTableauDeBordAED aType) const
{
    switch (aType) {
    case T::tctEnCDI:
        return aAED.cdi() ? FImageCoche : QIcon();
    case T::tctEnFormation:
        return aAED.contratActuel()->enFormation() ? FImageCoche : QIcon();
    case T::tctCouleurPersonnalisee:
        return aAED.couleurAutomatique() ? QIcon() : FImageCouleurPersonnalisee;
    default:
        return {};
    }
}

QVariant TModeleGrilleAED::data(const QModelIndex &aIndex, int aRole) const
{
    if (!aIndex.isValid() || aIndex.row() >= rowCount())
        return {};
    const TSurveillant *s = aed(aIndex.row());
    // The contract was there when the row was filled, but the team is read live and may have
    // changed since; texte() and image() rely on this test.
    if (s == nullptr || s->contratActuel() == nullptr)
        return {};
    const T type = typeColonne(aIndex.column());
    switch (aRole) {
    case Qt::DisplayRole:
        return texte(*s, type, aIndex.row());
    case Qt::DecorationRole: {
        const QIcon i = image(*s, type);
        // An invalid QVariant tells the view there is no decoration, where a null icon would still
        // be a value.
        return i.isNull() ? QVariant() : QVariant(i);
    }
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(type == T::tctNomAED ? Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter)
                                                        : Qt::Alignment(Qt::AlignCenter));
    case Qt::BackgroundRole:
        return zk::versQColor(couleurFond(*s, aIndex.row()));
    case Qt::ForegroundRole:
        return zk::versQColor(renvoieCouleurFonteContrastee(couleurFond(*s, aIndex.row())));
    // Any cell of a row gives the AED's id, through the proxy as well, so view code need not
    // translate row numbers.
    case ROLE_ID_AED:
        return s->id();
    default:
        return {};
    }
}

QVariant TModeleGrilleAED::headerData(int aSection, Qt::Orientation aOrientation, int aRole) const
{
    if (aOrientation != Qt::Horizontal || aSection < 0 || aSection >= NOMBRE_COLONNES)
        return {};
    const T type = typeColonne(aSection);
    if (aRole == Qt::DisplayRole) {
        if (type == T::tctNomAED)
            return texteEnTeteColonneNom(FFiltre);
        return TTypeColonneTableauDeBordAEDAssistant::renvoieChaine(type);
    }
    if (aRole == Qt::TextAlignmentRole)
        return QVariant::fromValue(type == T::tctNomAED ? Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter)
                                                        : Qt::Alignment(Qt::AlignCenter));
    if (aRole == Qt::SizeHintRole)
        return QSize(largeurColonne(type), 24);
    return {};
}

// ---------------------------------------------------------------------------------------

TProxyTriGrilleAED::TProxyTriGrilleAED(TModeleGrilleAED &aModele, QObject *aParent)
    : QSortFilterProxyModel(aParent), FModele(&aModele)
{
    setSourceModel(&aModele);
    // With dynamic sorting off, an edited row keeps its place instead of jumping away under the
    // user; the order changes when a sort is asked for.
    setDynamicSortFilter(false);
}

// These kinds must match the cases of lessThan(). One accepted here but lacking there would
// compare as equal on all rows, and the sort would do nothing.
bool TProxyTriGrilleAED::colonneTriable(TTypeColonneTableauDeBordAED aType)
{
    switch (aType) {
    case T::tctNomAED:
    case T::tctSexe:
    case T::tctQuotite:
    case T::tctHoraireHebdomadaire:
    case T::tctHeuresContrat:
    case T::tctSemainesTravaillees:
    case T::tctAnneesExperience:
    case T::tctEnCDI:
    case T::tctEnFormation:
        return true;
    default:
        return false;
    }
}

QVariant TProxyTriGrilleAED::data(const QModelIndex &aIndex, int aRole) const
{
    if (!aIndex.isValid())
        return {};
    const T type = FModele->typeColonne(aIndex.column());
    // Numbers follow the display: the model's row 7 reads "1" when the sort puts it first.
    if (aRole == Qt::DisplayRole && type == T::tctNumero)
        return QString::number(aIndex.row() + 1);
    // Alternate colours follow the rows as shown, not as filled.
    if ((aRole == Qt::BackgroundRole || aRole == Qt::ForegroundRole) &&
        FModele->parametres().modeColoration() == TModeColorationTableauDeBordAED::tmcCouleursAlternees) {
        const zk::TColor fond = FModele->theme().couleurLigneTableauDeBordAED(aIndex.row());
        if (aRole == Qt::BackgroundRole)
            return zk::versQColor(fond);
        return zk::versQColor(renvoieCouleurFonteContrastee(fond));
    }
    return QSortFilterProxyModel::data(aIndex, aRole);
}

// Receives indexes of the model, not of the proxy, so their rows go straight to FModele. Both lie
// in the sorted column, and the left one is enough to find its kind.
bool TProxyTriGrilleAED::lessThan(const QModelIndex &aGauche, const QModelIndex &aDroite) const
{
    const TSurveillant *a = FModele->aed(aGauche.row());
    const TSurveillant *b = FModele->aed(aDroite.row());
    if (a == nullptr || b == nullptr || a->contratActuel() == nullptr || b->contratActuel() == nullptr)
        return false;
    int c = 0;
    switch (FModele->typeColonne(aGauche.column())) {
    case T::tctNomAED:
        c = TTriAssistant::compareNomPrenom(*a, *b, FModele->parametres().afficherDiminutifs());
        break;
    case T::tctSexe:
        c = TTriAssistant::compareSexe(*a, *b);
        break;
    case T::tctQuotite:
        c = TTriAssistant::compareQuotites(*a, *b);
        break;
    case T::tctHoraireHebdomadaire: {
        const int ma = FModele->minutesHebdomadaires(aGauche.row());
        const int mb = FModele->minutesHebdomadaires(aDroite.row());
        // Gives -1, 0 or 1 without a subtraction that could overflow: 2100 against 2460 minutes
        // gives 0 - 1 = -1, so the left row comes first.
        c = (ma > mb) - (ma < mb);
        break;
    }
    case T::tctHeuresContrat:
        c = TTriAssistant::compareHeuresDeContrat(*a, *b);
        break;
    case T::tctSemainesTravaillees: {
        const int sa = a->contratActuel()->nombreSemainesTravaillees();
        const int sb = b->contratActuel()->nombreSemainesTravaillees();
        c = (sa > sb) - (sa < sb);
        break;
    }
    case T::tctAnneesExperience:
        c = TTriAssistant::compareAnneesExperience(*a, *b);
        break;
    case T::tctEnCDI:
        c = TTriAssistant::compareEnCDI(*a, *b);
        break;
    case T::tctEnFormation:
        c = TTriAssistant::compareEnFormation(*a, *b);
        break;
    default:
        break;
    }
    // Strictly less, as a sort requires: equal rows must give false both ways. Qt's proxy sort is
    // stable, so ties stay in the order remplir() gave the rows.
    return c < 0;
}

} // namespace thrx
