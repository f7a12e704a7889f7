/*
 * Shows the working time of one AED week by week, as a chart and as a table. The constructor
 * audits the whole board once and keeps the weeks in FSemaines; the free functions at the top then
 * turn that list into table rows and chart points, with the texts that go with them. A change of
 * an option goes through rafraichit, which adjusts the controls, writes their states to
 * FParametres and rebuilds both views from the stored weeks. FLignes mirrors the table's rows, so
 * a row number finds its week again. Times are in minutes throughout, and are divided by 60 for
 * the chart.
 */
#include "src/forms/Ecran15DetailActiviteSurveillant.h"

#include "src/classes/ActionsCollector.h"
#include "src/classes/RoutinesWeb.h"
#include "src/classes/TTheme.h"
#include "src/classes/TitresFenetres.h"
#include "src/classes/calculs/AuditSemaininer.h"
#include "src/classes/calculs/CalculateurAssistant.h"
#include "src/classes/modele/RoutinesCouleurs.h"
#include "src/classes/modele/RoutinesTexte.h"
#include "src/classes/parametres/ParametresApplicationDetailActiviteAED.h"
#include "src/classes/readWrite/AnneeScolaire.h"
#include "src/classes/readWrite/OrganisationSemaine.h"
#include "src/classes/readWrite/Semainier.h"
#include "src/classes/readWrite/Surveillant.h"
#include "src/forms/GraphiqueDetailActivite.h"
#include "src/interface/RoutinesFormulaires.h"
#include "src/widgets/ProgressBarMaison.h"
#include "zk/src/Routines.h"
#include "zk/src/classes/TMonitoring.h"
#include "zk/src/gui/Couleurs.h"
#include "zk/src/gui/RoutinesGUI.h"
#include "zk/src/gui/TFormHelper.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QPalette>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <map>

namespace thrx {

// Keeps the weeks that pass both filters and gives each row the running totals up to it. The rows
// point into aSemaines, so that list must outlive them and must not be changed meanwhile. A
// skipped week adds to neither total. For example, weeks of 2400, 0 and 2460 minutes give totals
// of 2400, 2400 and 4860, or the two rows 2400 and 4860 when unworked weeks are left out.
std::vector<TLigneDetailActivite> lignesDetailActivite(const TListeInfosHebdomadairesAuditSemainier &aSemaines,
                                                       bool aUniquementTravaillees, bool aJusquaLundiCourant,
                                                       const QDate &aLundiCourant)
{
    std::vector<TLigneDetailActivite> lignes;
    int total = 0;
    int horsContrat = 0;
    for (const TInfosHebdomadaireAuditSemainier &s : aSemaines) {
        if (aUniquementTravaillees && s.resultatAudit.tempsTotal <= 0)
            continue;
        // The current Monday itself is kept: the week shown in the board is the last one listed.
        if (aJusquaLundiCourant && s.dateSemaine > aLundiCourant)
            continue;
        total += s.resultatAudit.tempsTotal;
        horsContrat += s.resultatAudit.tempsTotalHorsContrat;
        lignes.push_back({&s, total, horsContrat});
    }
    return lignes;
}

QString texteNombreSemaines(int aNombre)
{
    if (aNombre <= 0)
        return QStringLiteral("Aucune semaine affichée");
    if (aNombre == 1)
        return QStringLiteral("Une seule semaine affichée");
    return QStringLiteral("%1 semaines affichées").arg(aNombre);
}

// aLundi must be the Monday of the week, since the end is taken six days later, on the Sunday.
QString texteSemaine(const QDate &aLundi)
{
    return QStringLiteral("Du %1 au %2").arg(renvoieDateCourte(aLundi), renvoieDateCourte(aLundi.addDays(6)));
}

// Gives the value of the hours-balance cell, to be read against aDuAnnuel. Up to the due time it
// is what remains: 45000 done of 60000 gives 15000. Beyond it the result is greater than the due
// time by the excess: 63000 done gives 63000, which against 60000 leaves 3000 over. The bar can
// thus tell the two cases apart by comparing its two values.
int cagnottePartielle(int aTotalCumule, int aDuAnnuel)
{
    return aTotalCumule <= aDuAnnuel ? aDuAnnuel - aTotalCumule : (aTotalCumule - aDuAnnuel) + aDuAnnuel;
}

// One point per week kept, with either its own time or the running total as its height. A week
// without work adds nothing to the total, so leaving such weeks out removes bars without changing
// the heights of the others.
std::vector<TPointGraphique> pointsGraphique(const TListeInfosHebdomadairesAuditSemainier &aSemaines,
                                             bool aSemainesNonTravaillees, TGraphiqueAffiche aAffiche)
{
    std::vector<TPointGraphique> points;
    int cumul = 0;
    for (const TInfosHebdomadaireAuditSemainier &s : aSemaines) {
        if (!aSemainesNonTravaillees && s.resultatAudit.tempsTotal <= 0)
            continue;
        cumul += s.resultatAudit.tempsTotal;
        const int y = aAffiche == TGraphiqueAffiche::tgaTravailHebdomadaire ? s.resultatAudit.tempsTotal : cumul;
        ZK_TRACE(QStringLiteral("On ajoute la valeur %1 de la semaine #%2 du %3")
                     .arg(zk::formateMinutes(y, false), QString::number(points.size()),
                          s.dateSemaine.toString(QStringLiteral("dd/MM/yy"))));
        // The rank is the number of points already stored, so it stays contiguous when weeks are
        // skipped: if the second of three weeks is left out, the third gets rank 1. The chart uses
        // it as the bar index.
        points.push_back({s.dateSemaine, static_cast<int>(points.size()), y});
    }
    return points;
}

QString texteAxeX(const QDate &aLundi)
{
    // With its year: a board of more than a year has two weeks of each number, and a category
    // axis keeps one category per label.
    int annee = 0;
    // The year is the one the ISO week belongs to, which can differ from the date's own: Monday 29
    // December 2025 gives "#1 (2026)".
    const int numero = aLundi.weekNumber(&annee);
    return QStringLiteral("#%1 (%2)").arg(QString::number(numero), QString::number(annee));
}

// In minutes: one axis label every 5 hours for the weekly chart, every 100 hours for the
// cumulative one.
int uniteMajeureY(TGraphiqueAffiche aAffiche)
{
    return aAffiche == TGraphiqueAffiche::tgaTravailHebdomadaire ? 300 : 6000;
}

// With one label in two, the even ranks 0, 2, 4 and so on keep theirs. The zero rule is applied
// after that, so a bar has to pass both.
bool etiquetteVisible(int aIndex, int aValeur, bool aUnSurDeux, bool aPasDeZero)
{
    if (aUnSurDeux && aIndex % 2 != 0)
        return false;
    return !(aPasDeZero && aValeur <= 0);
}

// An empty text means no label. The caller still stores an entry for such a bar, so that the
// labels stay one per bar.
QString etiquettePourcentage(int aIndex, int aValeur, int aDu, bool aUnSurDeux, bool aPasDeZero,
                             TTypeArrondiPourcentage aArrondi)
{
    // Nothing due: no percentage.
    if (aDu <= 0 || !etiquetteVisible(aIndex, aValeur, aUnSurDeux, aPasDeZero))
        return QString();
    return renvoieTextePourcentage(aArrondi, TValeurPartielle(float(aValeur)), TValeurTotale(float(aDu)));
}

// The nights' time is their number times the flat time of one night, with the number in brackets:
// 2 nights at 180 minutes give 360 minutes, formatted, followed by "(2)". No night gives an empty
// text.
QString texteNuits(const TResultatAuditTempsDeTravail &aResultat)
{
    if (aResultat.nombreNuitsContrat <= 0)
        return QString();
    return QStringLiteral("%1 (%2)").arg(
        zk::formateMinutes(aResultat.nombreNuitsContrat * aResultat.forfaitNuitEnMinutes, false),
        QString::number(aResultat.nombreNuitsContrat));
}

// Zero gives an empty text, so callers that need something at 0 must supply it themselves, as the
// vertical axis does with a space.
QString texteMinutesGraphique(int aMinutes)
{
    return aMinutes == 0 ? QString() : zk::formateMinutes(aMinutes, false);
}

namespace {

// Zero leaves the table cell blank rather than showing a null time.
QString minutes(int aMinutes)
{
    return aMinutes == 0 ? QString() : zk::formateMinutes(aMinutes, false);
}

// One progress column: its text kinds and rounding.
struct TColonneProgression
{
    TProgressBarMaisonTypeAffichage type;
    TProgressBarMaisonTypeAffichageDepasse depasse;
    TTypeArrondiPourcentage arrondi;

    // Bundles the kinds of text with the two formatting functions the bar calls back.
    TTexteProgressBarMaison textes() const
    {
        TTexteProgressBarMaison t;
        t.typeAffichage = type;
        t.typeAffichageDepasse = depasse;
        t.formateMinutes = [](int m) { return zk::formateMinutes(m, false); };
        // Copied to a local so that the lambda holds the value and not this: the functions stay
        // valid after the column description is gone.
        const TTypeArrondiPourcentage a = arrondi;
        t.formatePourcentage = [a](int p, int f) {
            return renvoieTextePourcentage(a, TValeurPartielle(float(p)), TValeurTotale(float(f)));
        };
        return t;
    }
};

QStandardItem *cellule(const QString &aTexte)
{
    auto *item = new QStandardItem(aTexte);
    item->setTextAlignment(Qt::AlignCenter);
    return item;
}

// Makes a cell that carries its text and also the two raw values from which the delegate draws the
// bar. The full value has a second use: colorieCellules recognises a progress cell by its
// presence, so a blank cell must be left without it.
QStandardItem *celluleProgression(int aPartielle, int aPleine, const TColonneProgression &aColonne)
{
    // A due time of 0 has no percentage and no bar.
    if (aPleine <= 0)
        return cellule(QString());
    auto *item = cellule(aColonne.textes().texte(aPartielle, aPleine));
    item->setData(aPartielle, TProgressBarMaison::ROLE_VALEUR_PARTIELLE);
    item->setData(aPleine, TProgressBarMaison::ROLE_VALEUR_PLEINE);
    return item;
}

QColor couleur(zk::TColor aCouleur)
{
    return zk::versQColor(aCouleur);
}

// The colours of one progress column from the theme; an automatic empty part is the
// bar's colour lightened.
TCouleursProgressBarMaison couleursColonne(zk::TColor aBarre, zk::TColor aPartieVide, zk::TColor aDepasse,
                                           zk::TColor aFonte, bool aPartieVideAutomatique)
{
    // The empty part is derived from the bar's colour only when the setting asks for it; otherwise
    // the theme's own colour is used. The text over the exceeded part has no theme colour: it is
    // chosen to contrast with that part.
    constexpr int ECLAIRCISSEMENT = 15;
    TCouleursProgressBarMaison c;
    c.barre = couleur(aBarre);
    c.partieVide = couleur(aPartieVideAutomatique ? eclaircitCouleur(aBarre, ECLAIRCISSEMENT) : aPartieVide);
    c.depasse = couleur(aDepasse);
    c.fonte = couleur(aFonte);
    c.fonteDepasse = couleur(renvoieCouleurFonteContrastee(aDepasse));
    return c;
}

// Returns the two rounding choices for a subject. Their order matters: the form casts the list
// index to TTypeArrondiPourcentage and back, so a new or moved text must follow the enumeration.
// The lists are built at the first call and kept by the address of the literal, not by its
// characters.
const QStringList &arrondis(const char16_t *aSujet)
{
    static std::map<const char16_t *, QStringList> listes;
    QStringList &l = listes[aSujet];
    if (l.isEmpty())
        l = {QStringLiteral("Arrondir %1 à l'unité").arg(QString::fromUtf16(aSujet)),
             QStringLiteral("Arrondir %1 au dixième").arg(QString::fromUtf16(aSujet))};
    return l;
}

} // namespace

// Builds the form in an order that matters: the audit first, then the widgets, then the settings
// loaded into the controls, then the connections, and the first fill last. The window's title and
// its final layout are left to afficheEcran15DetailActiviteSurveillant.
TFormDetailActiviteAED::TFormDetailActiviteAED(QWidget *aParent, const TAnneeScolaire &aAnnee, const TSurveillant &aAED,
                                               TParametresApplicationDetailActiviteAED &aParametres,
                                               const QDate &aLundiCourant, const TOptionsEcran15 &aOptions)
    : QDialog(aParent), FAnnee(aAnnee), FAED(aAED), FParametres(aParametres), FLundiCourant(aLundiCourant),
      FOptions(aOptions)
{
    setObjectName(QStringLiteral("Ecran15DetailActiviteSurveillant"));
    // No current contract: nothing is due, the percentage and bar cells stay empty.
    if (aAED.contratActuel() != nullptr) {
        FHoraireHebdomadaireTheorique =
            TCalculateurAssistant::renvoieHoraireHebdomadaireTheoriqueEnMinutes(aAED, aAnnee.parametresMetier());
        FHoraireTheoriqueAnnuel = TCalculateurAssistant::renvoieNombreHeuresTotal(aAED, aAnnee.parametresMetier());
    }
    // The audit runs from the first to the last Monday of the board and takes in every week. The
    // filters are applied later to the stored list, so ticking an option does not audit again.
    // Without a board the list stays empty, and the table announces that no week is shown.
    if (const TSemainier *semainier = aAnnee.semainier()) {
        const TAuditSemaininer audit(*semainier, aAED, aAnnee.organisationHebdomadaire().internat(),
                                     aAnnee.parametresMetier(), semainier->premierLundi(), semainier->dernierLundi(),
                                     aLundiCourant, TSemainesAuditees::toutes);
        FSemaines = audit.listeInfos();
    }

    QWidget *principal = creePanneauPrincipal(*this);
    auto *tout = new QVBoxLayout(principal);
    FPanneaux = new QTabWidget(principal);
    FPanneaux->setObjectName(QStringLiteral("panneaux"));
    tout->addWidget(FPanneaux, 1);

    // "Graphique".
    auto *pageGraphique = new QWidget(FPanneaux);
    auto *g = new QHBoxLayout(pageGraphique);
    FGraphique = new TGraphiqueDetailActivite(pageGraphique);
    FGraphique->setObjectName(QStringLiteral("graphique"));
    FGraphique->setRenderHint(QPainter::Antialiasing);
    g->addWidget(FGraphique, 1);
    auto *optionsGraphique = new QVBoxLayout;
    // Makes a check box, names it and adds it to the column of options, so the order of the calls
    // is the order on screen.
    const auto caseGraphique = [&](const char *aNom, const QString &aTexte) {
        auto *c = new QCheckBox(aTexte, pageGraphique);
        c->setObjectName(QString::fromLatin1(aNom));
        optionsGraphique->addWidget(c);
        return c;
    };
    FRbHebdo = new QRadioButton(QStringLiteral("Graphique du temps de travail hebdomadaire"), pageGraphique);
    FRbCumule = new QRadioButton(QStringLiteral("Graphique du temps de travail annuel cumulé"), pageGraphique);
    optionsGraphique->addWidget(FRbHebdo);
    optionsGraphique->addWidget(FRbCumule);
    FNonTravailleesGraphique = caseGraphique("cbAfficherSemainesNonTravailleesGraphiques",
                                             QStringLiteral("Afficher aussi les semaines sans aucun temps de travail"));
    // Created without a caption: rafraichit sets it, because it depends on which of the two charts
    // is chosen.
    FDroite = caseGraphique("cbAfficherDroiteHorizontale", QString());
    FEtiquette =
        caseGraphique("cbAfficherEtiquette", QStringLiteral("Afficher l'étiquette avec la valeur de la limite"));
    FPourcentage = caseGraphique("cbAfficherPourcentage", QStringLiteral("Afficher le pourcentage d'occupation"));
    FUnSurDeux = caseGraphique("cbAfficherUnPourcentageSurDeux", QStringLiteral("Afficher 1 étiquette de % sur 2"));
    FPasDeZero = caseGraphique("cbNePasAfficherPourcentageNul", QStringLiteral("Ne pas afficher les étiquettes 0%"));
    FArrondiGraphique = new QComboBox(pageGraphique);
    FArrondiGraphique->setObjectName(QStringLiteral("cbbArrondisPourcentage"));
    FArrondiGraphique->addItems(arrondis(u"les %"));
    FArrondiGraphique->setToolTip(QStringLiteral("Comment arrondir les valeurs des %\u00A0?"));
    optionsGraphique->addWidget(FArrondiGraphique);
    FColorerGraphique = caseGraphique("cbColorerDifferemmentSemaineCourante",
                                      QStringLiteral("Colorer différemment la semaine affichée dans le semainier"));
    FSuiviSouris = caseGraphique("cbActiverSuiviSouris", QStringLiteral("Activer le suivi de la souris"));
    optionsGraphique->addStretch(1);
    g->addLayout(optionsGraphique);
    FPanneaux->addTab(pageGraphique, QStringLiteral("Graphique"));

    // "Tableau".
    auto *pageTableau = new QWidget(FPanneaux);
    auto *t = new QVBoxLayout(pageTableau);
    FModele = new QStandardItemModel(this);
    FTable = new QTableView(pageTableau);
    FTable->setObjectName(QStringLiteral("tableBilan"));
    // The model is set before the selection signal is connected further down, since setModel gives
    // the view a new selection model.
    FTable->setModel(FModele);
    FTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    FTable->setSelectionMode(QAbstractItemView::SingleSelection);
    FTable->verticalHeader()->hide();
    // A row height below 16 pixels in the options is raised to 16.
    FTable->verticalHeader()->setDefaultSectionSize(std::max(16, FOptions.hauteurLigne));
    // The focused row looks as the selected one.
    QPalette palette = FTable->palette();
    palette.setColor(QPalette::Inactive, QPalette::Highlight, palette.color(QPalette::Active, QPalette::Highlight));
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText,
                     palette.color(QPalette::Active, QPalette::HighlightedText));
    FTable->setPalette(palette);
    // One bar delegate per progress column. FCellules receives them in the order of this list, and
    // the indices 0 to 4 used below for the colours rely on it. The table is their parent and
    // destroys them, as setItemDelegateForColumn does not take ownership.
    for (int c :
         {colHoraireHebdomadaire, colOccupationHebdomadaire, colTempsCumule, colOccupationAnnuelle, colCagnotte}) {
        auto *d = new TProgressBarMaison(FTable);
        FTable->setItemDelegateForColumn(c, d);
        FCellules.push_back(d);
    }
    // Without a theme the delegates keep the colours they were created with.
    if (const TTheme *th = FOptions.theme) {
        FCellules[0]->couleurs =
            couleursColonne(th->couleurTableauSyntheseActiviteAEDProgressBarHoraireHebdomadaire(),
                            th->couleurTableauSyntheseActiviteAEDProgressBarHoraireHebdomadairePartieVide(),
                            th->couleurTableauSyntheseActiviteAEDProgressBarHoraireHebdomadairePourcentageDepasse(),
                            th->couleurTableauSyntheseActiviteAEDProgressBarHoraireHebdomadaireFonte(),
                            FParametres.progressBarHoraireHebdomadaireCouleurFondPartieVideAutomatique());
        FCellules[1]->couleurs = couleursColonne(
            th->couleurTableauSyntheseActiviteAEDProgressBarPourcentageOccupationHebdomadaire(),
            th->couleurTableauSyntheseActiviteAEDProgressBarPourcentageOccupationHebdomadairePartieVide(),
            th->couleurTableauSyntheseActiviteAEDProgressBarPourcentageOccupationHebdomadairePourcentageDepasse(),
            th->couleurTableauSyntheseActiviteAEDProgressBarPourcentageOccupationHebdomadaireFonte(),
            FParametres.progressBarPourcentageOccupationHebdomadaireCouleurFondPartieVideAutomatique());
        FCellules[2]->couleurs = couleursColonne(
            th->couleurTableauSyntheseActiviteAEDProgressBarTempsTravailAnnuelCumule(),
            th->couleurTableauSyntheseActiviteAEDProgressBarTempsTravailAnnuelCumulePartieVide(),
            th->couleurTableauSyntheseActiviteAEDProgressBarTempsTravailAnnuelCumulePourcentageDepasse(),
            th->couleurTableauSyntheseActiviteAEDProgressBarTempsTravailAnnuelCumuleFonte(),
            FParametres.progressBarTempsTravailAnnuelCumuleCouleurFondPartieVideAutomatique());
        FCellules[3]->couleurs = couleursColonne(
            th->couleurTableauSyntheseActiviteAEDProgressBarPourcentageOccupationAnnuelle(),
            th->couleurTableauSyntheseActiviteAEDProgressBarPourcentageOccupationAnnuellePartieVide(),
            th->couleurTableauSyntheseActiviteAEDProgressBarPourcentageOccupationAnnuellePourcentageDepasse(),
            th->couleurTableauSyntheseActiviteAEDProgressBarPourcentageOccupationAnnuelleFonte(),
            FParametres.progressBarPourcentageOccupationAnnuelleCouleurFondPartieVideAutomatique());
        FCellules[4]->couleurs = couleursColonne(
            th->couleurTableauSyntheseActiviteAEDProgressBarCagnotteHoraireDisponible(),
            th->couleurTableauSyntheseActiviteAEDProgressBarCagnotteHoraireDisponiblePartieVide(),
            th->couleurTableauSyntheseActiviteAEDProgressBarCagnotteHoraireDisponiblePourcentageDepasse(),
            th->couleurTableauSyntheseActiviteAEDProgressBarCagnotteHoraireDisponibleFonte(),
            FParametres.progressBarCagnotteHoraireDisponibleCouleurFondPartieVideAutomatique());
    }
    t->addWidget(FTable, 1);
    FNombreSemaines = new QLabel(pageTableau);
    FNombreSemaines->setObjectName(QStringLiteral("lblNombreSemaines"));
    t->addWidget(FNombreSemaines);
    auto *cases = new QGridLayout;
    int rang = 0;
    // Fills the grid column by column, five boxes high: ranks 0 to 4 go to the first column, 5 to
    // 9 to the second. Rank 7, for example, lands in row 2 of column 1. An eleventh box would open
    // a third column.
    const auto caseACocher = [&](const char *aNom, const QString &aTexte) {
        auto *c = new QCheckBox(aTexte, pageTableau);
        c->setObjectName(QString::fromLatin1(aNom));
        // Two columns: the longest option beside another keeps the window within 1366 pixels.
        cases->addWidget(c, rang % 5, rang / 5);
        ++rang;
        return c;
    };
    FNonVides =
        caseACocher("cbLignesNonVidesUniquement", QStringLiteral("Afficher uniquement les semaines travaillées"));
    FJusquaLundi = caseACocher("cbJusquaLundiCourant",
                               QStringLiteral("Afficher jusqu'à la semaine affichée actuellement dans le semainier"));
    FNumero = caseACocher("cbAfficherNumeroSemaine", QStringLiteral("Afficher le numéro de la semaine"));
    FColorerSemaine = caseACocher("cbColorerSemaineCourante",
                                  QStringLiteral("Colorer la semaine affichée actuellement dans le semainier"));
    FHebdo = caseACocher("cbAfficherTravailHebdomadaire", QStringLiteral("Afficher le temps de travail hebdomadaire"));
    FDetail =
        caseACocher("cbAfficherDetailTotalHebdomadaire", QStringLiteral("Afficher le détail du total hebdomadaire"));
    FAnnuel = caseACocher("cbAfficherTravailAnnuel", QStringLiteral("Afficher le temps de travail annuel"));
    FRattrapables = caseACocher("cbAbsencesRattrapables", QStringLiteral("Afficher les absences rattrapables"));
    FHorsContrat = caseACocher("cbAfficherHorsContrat", QStringLiteral("Afficher le temps de travail hors contrat"));
    FSelectionnerSemainier = caseACocher("cbSelectionnerSemainier",
                                         QStringLiteral("Changer automatiquement de semaine dans le semainier quand on "
                                                        "sélectionne une semaine dans cette grille"));
    FArrondiHebdo = new QComboBox(pageTableau);
    FArrondiHebdo->setObjectName(QStringLiteral("cbbArrondiPourcentageHebdomadaire"));
    FArrondiHebdo->addItems(arrondis(u"le % hebdomadaire"));
    FArrondiHebdo->setToolTip(QStringLiteral("Comment arrondir le % d'occupation hebdomadaire\u00A0?"));
    FArrondiAnnuel = new QComboBox(pageTableau);
    FArrondiAnnuel->setObjectName(QStringLiteral("cbbArrondiPourcentageAnnuel"));
    FArrondiAnnuel->addItems(arrondis(u"le % annuel"));
    FArrondiAnnuel->setToolTip(QStringLiteral("Comment arrondir le % d'occupation annuelle\u00A0?"));
    // The empty third column takes the spare width, so the two columns of boxes stay side by side
    // on the left.
    cases->setColumnStretch(2, 1);
    t->addLayout(cases);
    auto *listes = new QHBoxLayout;
    listes->addWidget(FArrondiHebdo);
    listes->addWidget(FArrondiAnnuel);
    listes->addStretch(1);
    t->addLayout(listes);
    FPanneaux->addTab(pageTableau, QStringLiteral("Tableau"));

    FHelper = creeFormHelperFermer(this, windowTitle(), QStringLiteral("Fermer cette fenêtre"), [](zk::TFormHelper &h) {
        h.urlAide = renvoieURLPageAide(QStringLiteral("09_04_detail_activite_aed_semainier.php"));
        h.afficherBoutonAide = true;
    });

    // Settings into the controls, then every change written back at once.
    const auto &p = FParametres;
    // The controls are loaded before a single signal is connected. Connected earlier, the first
    // setChecked would run rafraichit, which saves the state of all the options and would
    // overwrite the settings not yet loaded.
    FNonVides->setChecked(p.afficherUniquementSemainesTravaillees());
    FJusquaLundi->setChecked(p.afficherJusteJusquaSemaineCourante());
    FNumero->setChecked(p.afficherColonneNumeroSemaine());
    FColorerSemaine->setChecked(p.colorerSemaineCourante());
    FHebdo->setChecked(p.afficherTravailHebdomadaire());
    FDetail->setChecked(p.afficherDetailTravailHebdomadaire());
    FAnnuel->setChecked(p.afficherTravailAnnuel());
    FRattrapables->setChecked(p.afficherAbsencesRattrapables());
    FHorsContrat->setChecked(p.afficherTravailHorsContrat());
    FSelectionnerSemainier->setChecked(p.afficherAutomatiquementSemaineDansSemainier());
    FArrondiHebdo->setCurrentIndex(
        static_cast<int>(p.progressBarPourcentageOccupationHebdomadaireTypeArrondiPourcentage()));
    FArrondiAnnuel->setCurrentIndex(
        static_cast<int>(p.progressBarPourcentageOccupationAnnuelleTypeArrondiPourcentage()));
    (p.graphiqueAffiche() == TGraphiqueAffiche::tgaTravailHebdomadaire ? FRbHebdo : FRbCumule)->setChecked(true);
    FDroite->setChecked(p.afficherDroiteHorizontale());
    FEtiquette->setChecked(p.afficherEtiquetteDroiteHorizontale());
    FPourcentage->setChecked(p.afficherPourcentage());
    FUnSurDeux->setChecked(p.afficherUnPourcentageSurDeux());
    FPasDeZero->setChecked(p.nePasAfficherPourcentageNul());
    FColorerGraphique->setChecked(p.colorerGraphiqueSemaineCourante());
    // The box has the opposite sense of the setting: ticked shows the unworked weeks, while the
    // setting means worked weeks only. rafraichit inverts it again when saving.
    FNonTravailleesGraphique->setChecked(!p.afficherGraphiqueJusteSemainesTravaillees());
    FSuiviSouris->setChecked(p.activerSuiviSouris());
    FArrondiGraphique->setCurrentIndex(static_cast<int>(p.typeArrondiGraphique()));
    FPanneaux->setCurrentIndex(p.ongletTableau() ? 1 : 0);
    const auto relie = [this] { executeAvecGarde("TFormDetailActiviteAED.rafraichit", [this] { rafraichit(); }); };
    // Finds the check boxes of both pages by their type, so a new box created above is connected
    // without being listed here. It still needs its own lines in the loading above and in
    // rafraichit.
    for (QCheckBox *c : findChildren<QCheckBox *>())
        connect(c, &QCheckBox::toggled, this, relie);
    for (QComboBox *c : {FArrondiHebdo, FArrondiAnnuel, FArrondiGraphique})
        connect(c, &QComboBox::currentIndexChanged, this, relie);
    // One of the two radio buttons is enough: they exclude each other, so choosing the other one
    // toggles this one.
    connect(FRbHebdo, &QRadioButton::toggled, this, relie);
    // Changing page saves the page and moves the focus; the two views are already up to date and
    // are not rebuilt.
    connect(FPanneaux, &QTabWidget::currentChanged, this, [this](int aPage) {
        FParametres.setOngletTableau(aPage == 1);
        // A widget that cannot take the focus is left as it is.
        (aPage == 1 ? static_cast<QWidget *>(FTable) : static_cast<QWidget *>(FGraphique))->setFocus();
    });
    connect(FTable->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { executeAvecGarde("TFormDetailActiviteAED.ligneSelectionnee", [this] { ligneSelectionnee(); }); });
    // The first fill, called directly because loading the controls raised nothing. It also sets
    // the caption and the enabled states that depend on other options.
    rafraichit();
}

// The single path for an option change. It runs in three steps: controls that depend on others,
// settings, then both views. An option has to be saved here to be kept, since nothing else writes
// it.
void TFormDetailActiviteAED::rafraichit()
{
    const bool hebdomadaire = FRbHebdo->isChecked();
    FDroite->setText(hebdomadaire ? QStringLiteral("Afficher la limite du temps de travail hebdomadaire")
                                  : QStringLiteral("Afficher la limite du temps de travail annuel"));
    // An option that depends on another is greyed out when that other is off, but keeps its tick,
    // which is saved below as it stands. The views therefore test the parent option as well.
    FEtiquette->setEnabled(FDroite->isChecked());
    for (QWidget *w : std::initializer_list<QWidget *>{FUnSurDeux, FPasDeZero, FArrondiGraphique})
        w->setEnabled(FPourcentage->isChecked());
    FDetail->setEnabled(FHebdo->isChecked());
    FArrondiHebdo->setEnabled(FHebdo->isChecked());
    FArrondiAnnuel->setEnabled(FAnnuel->isChecked());

    auto &p = FParametres;
    p.setAfficherUniquementSemainesTravaillees(FNonVides->isChecked());
    p.setAfficherJusteJusquaSemaineCourante(FJusquaLundi->isChecked());
    p.setAfficherColonneNumeroSemaine(FNumero->isChecked());
    p.setColorerSemaineCourante(FColorerSemaine->isChecked());
    p.setAfficherTravailHebdomadaire(FHebdo->isChecked());
    p.setAfficherDetailTravailHebdomadaire(FDetail->isChecked());
    p.setAfficherTravailAnnuel(FAnnuel->isChecked());
    p.setAfficherAbsencesRattrapables(FRattrapables->isChecked());
    p.setAfficherTravailHorsContrat(FHorsContrat->isChecked());
    p.setAfficherAutomatiquementSemaineDansSemainier(FSelectionnerSemainier->isChecked());
    // A list without a selection has the index -1; it is brought back to 0, the first rounding.
    p.setProgressBarPourcentageOccupationHebdomadaireTypeArrondiPourcentage(
        static_cast<TTypeArrondiPourcentage>(std::max(0, FArrondiHebdo->currentIndex())));
    p.setProgressBarPourcentageOccupationAnnuelleTypeArrondiPourcentage(
        static_cast<TTypeArrondiPourcentage>(std::max(0, FArrondiAnnuel->currentIndex())));
    p.setGraphiqueAffiche(hebdomadaire ? TGraphiqueAffiche::tgaTravailHebdomadaire
                                       : TGraphiqueAffiche::tgaTravailAnnuelCumule);
    p.setAfficherDroiteHorizontale(FDroite->isChecked());
    p.setAfficherEtiquetteDroiteHorizontale(FEtiquette->isChecked());
    p.setAfficherPourcentage(FPourcentage->isChecked());
    p.setAfficherUnPourcentageSurDeux(FUnSurDeux->isChecked());
    p.setNePasAfficherPourcentageNul(FPasDeZero->isChecked());
    p.setColorerGraphiqueSemaineCourante(FColorerGraphique->isChecked());
    p.setAfficherGraphiqueJusteSemainesTravaillees(!FNonTravailleesGraphique->isChecked());
    p.setActiverSuiviSouris(FSuiviSouris->isChecked());
    p.setTypeArrondiGraphique(static_cast<TTypeArrondiPourcentage>(std::max(0, FArrondiGraphique->currentIndex())));
    // The settings must be written before this call: remplitTable reads the two roundings from
    // FParametres and not from the lists.
    remplitTable();
    remplitGraphique();
}

// Rebuilds the table from the stored weeks: rows, model, colours, then the visibility and width of
// the columns. FLignes and the model are filled in the same order and must keep the same number of
// rows, because colorieCellules and ligneSelectionnee use a row number as an index into FLignes.
void TFormDetailActiviteAED::remplitTable()
{
    FLignes = lignesDetailActivite(FSemaines, FNonVides->isChecked(), FJusquaLundi->isChecked(), FLundiCourant);
    FNombreSemaines->setText(texteNombreSemaines(static_cast<int>(FLignes.size())));
    {
        // FLignes already holds the new rows here while the model still has the old ones, so a
        // selection signal raised by the clearing would be matched to the wrong week. The block
        // ends with the clearing.
        const QSignalBlocker bloqueur(FTable->selectionModel());
        FModele->clear();
    }
    // clear() also removed the columns and their headers, so both are set again at each fill, in
    // the order of the column constants.
    FModele->setColumnCount(nombreColonnes);
    FModele->setHorizontalHeaderLabels(
        {QStringLiteral("n°"), QStringLiteral("Semaine"), QStringLiteral("Activité standard"),
         QStringLiteral("Absences non rattrapables"), QStringLiteral("Événements exceptionnels"),
         QStringLiteral("Ouvertures exceptionnelles"), QStringLiteral("Nuits"), QStringLiteral("Horaire hebdomadaire"),
         QStringLiteral("% d'occupation hebdomadaire"), QStringLiteral("Temps de travail annuel cumulé"),
         QStringLiteral("% d'occupation annuelle"), QStringLiteral("Cagnotte horaire disponible"),
         QStringLiteral("Absences rattrapables"), QStringLiteral("Total hebdomadaire hors contrat"),
         QStringLiteral("Total cumulé hors contrat")});
    // The five descriptions differ in the text they show and in how they show an excess. The two
    // percentage columns take their rounding from the settings; the other three round to the unit.
    const TColonneProgression horaire{TProgressBarMaisonTypeAffichage::tpmValeurPartielle,
                                      TProgressBarMaisonTypeAffichageDepasse::tpmdPourcentageDelta,
                                      TTypeArrondiPourcentage::tapUnite};
    const TColonneProgression occupationHebdo{
        TProgressBarMaisonTypeAffichage::tpmPourcentage, TProgressBarMaisonTypeAffichageDepasse::tpmdPourcentageDelta,
        FParametres.progressBarPourcentageOccupationHebdomadaireTypeArrondiPourcentage()};
    const TColonneProgression cumule{TProgressBarMaisonTypeAffichage::tpmValeurPartielleValeurPleine,
                                     TProgressBarMaisonTypeAffichageDepasse::tpmdValeurPartielleDelta,
                                     TTypeArrondiPourcentage::tapUnite};
    const TColonneProgression occupationAnnuelle{
        TProgressBarMaisonTypeAffichage::tpmPourcentageValeurPartielleValeurPleine,
        TProgressBarMaisonTypeAffichageDepasse::tpmdPourcentageDelta,
        FParametres.progressBarPourcentageOccupationAnnuelleTypeArrondiPourcentage()};
    const TColonneProgression cagnotte{TProgressBarMaisonTypeAffichage::tpmValeurPartielle,
                                       TProgressBarMaisonTypeAffichageDepasse::tpmdDelta,
                                       TTypeArrondiPourcentage::tapUnite};
    // The weekly and yearly due times, the full values of the bars below. They are 0 without a
    // current contract, which leaves the progress cells blank.
    const int w = FHoraireHebdomadaireTheorique;
    const int a = FHoraireTheoriqueAnnuel;
    for (const TLigneDetailActivite &l : FLignes) {
        const TResultatAuditTempsDeTravail &r = l.semaine->resultatAudit;
        const bool travaillee = r.tempsTotal > 0;
        QList<QStandardItem *> ligne;
        // The cells are appended in column order: seven texts, five progress cells and three
        // texts, to match the fifteen headers.
        ligne << cellule(QString::number(l.semaine->dateSemaine.weekNumber()))
              << cellule(texteSemaine(l.semaine->dateSemaine)) << cellule(minutes(r.tempsBarrettesJour))
              << cellule(minutes(r.tempsBarrettesAbsencesNonRattrapables))
              << cellule(minutes(r.tempsEvenementsExceptionnels)) << cellule(minutes(r.tempsOuverturesExceptionnelles))
              << cellule(texteNuits(r));
        if (travaillee) {
            // Five cells out of three measures: the week's time twice, against the weekly time
            // due; the running total twice, against the yearly one; and the balance derived from
            // that total. With 60000 due and 45000 done, the third and fourth cells hold 45000 of
            // 60000 and the fifth 15000 of 60000.
            ligne << celluleProgression(r.tempsTotal, w, horaire)
                  << celluleProgression(r.tempsTotal, w, occupationHebdo)
                  << celluleProgression(l.totalCumule, a, cumule)
                  << celluleProgression(l.totalCumule, a, occupationAnnuelle)
                  << celluleProgression(cagnottePartielle(l.totalCumule, a), a, cagnotte);
        } else {
            // A week without work gets five blank cells in place of the bars. They cannot be left
            // out: the last three cells would move five columns to the left.
            for (int i = 0; i < 5; ++i)
                ligne << cellule(QString());
        }
        ligne << cellule(minutes(r.tempsBarrettesAbsencesRattrapables)) << cellule(minutes(r.tempsTotalHorsContrat))
              << cellule(minutes(l.totalCumuleHorsContrat));
        FModele->appendRow(ligne);
    }
    // Must follow the filling, as it looks at the values stored in the cells to tell which ones
    // hold a bar.
    colorieCellules();
    // The detail columns need both boxes, because the detail box keeps its tick while it is greyed
    // out. The nights column also needs a boarding organisation.
    const bool detail = FHebdo->isChecked() && FDetail->isChecked();
    const bool internat = FAnnee.organisationHebdomadaire().internat();
    const bool visibles[nombreColonnes] = {FNumero->isChecked(),
                                           true,
                                           detail,
                                           detail,
                                           detail,
                                           detail,
                                           detail && internat,
                                           FHebdo->isChecked(),
                                           FHebdo->isChecked(),
                                           FAnnuel->isChecked(),
                                           FAnnuel->isChecked(),
                                           FAnnuel->isChecked(),
                                           FRattrapables->isChecked(),
                                           FHorsContrat->isChecked(),
                                           FHorsContrat->isChecked()};
    // Preferred widths; the loop widens a column whose header needs more, and the week column also
    // to its text. The sample week measured there stands for the texts of that column, with 16
    // pixels of margin.
    static const int largeurs[nombreColonnes] = {40,  150, 130, 160, 160, 160, 80, 200,
                                                 200, 220, 220, 220, 160, 200, 200};
    for (int c = 0; c < nombreColonnes; ++c) {
        // Columns are hidden, not removed, so the column constants stay valid whatever is shown.
        FTable->setColumnHidden(c, !visibles[c]);
        // Never narrower than the header's or the weeks' texts.
        const int texte =
            c == colSemaine ? FTable->fontMetrics().horizontalAdvance(texteSemaine(QDate(2025, 12, 29))) + 16 : 0;
        FTable->setColumnWidth(c, std::max({largeurs[c], texte, FTable->horizontalHeader()->sectionSizeHint(c)}));
    }
    // After a refill no week is selected, so a change of option does not move the board to another
    // week.
    FTable->clearSelection();
}

// Colours the cells in two passes per row: the alternate background for the five progress columns,
// then, for the current week if the option is ticked, its own colour over the cells without a bar.
// Fixed colours replace the theme's when there is none.
void TFormDetailActiviteAED::colorieCellules()
{
    const TTheme *th = FOptions.theme;
    const QColor paire =
        th != nullptr ? couleur(th->couleurTableauSyntheseActiviteAEDFondLignePaire()) : QColor(Qt::white);
    const QColor impaire =
        th != nullptr ? couleur(th->couleurTableauSyntheseActiviteAEDFondLigneImpaire()) : QColor(0xF2, 0xF2, 0xF2);
    const zk::TColor courante =
        th != nullptr ? th->couleurTableauSyntheseActiviteAEDFondLigneSemaineCourante() : zk::TColor(0x99FFFF);
    for (int r = 0; r < FModele->rowCount(); ++r) {
        // The first data row is the grid's row 1, an odd one.
        const QColor fond = r % 2 == 0 ? paire : impaire;
        for (int c :
             {colHoraireHebdomadaire, colOccupationHebdomadaire, colTempsCumule, colOccupationAnnuelle, colCagnotte})
            FModele->item(r, c)->setBackground(fond);
        // Rows that are not the current week stop here. The comparison finds the week because both
        // dates are Mondays.
        if (!FColorerSemaine->isChecked() || FLignes[size_t(r)].semaine->dateSemaine != FLundiCourant)
            continue;
        for (int c = 0; c < nombreColonnes; ++c) {
            QStandardItem *item = FModele->item(r, c);
            // A cell with a full value holds a bar and keeps the row's background. Progress cells
            // left blank, for an unworked week or for want of a due time, have no such value and
            // take the current week's colour with the rest of the row.
            if (item->data(TProgressBarMaison::ROLE_VALEUR_PLEINE).isValid())
                continue;
            item->setBackground(couleur(courante));
            item->setForeground(couleur(renvoieCouleurFonteContrastee(courante)));
        }
    }
}

// Passes the selected week to the board. It does nothing when the selection has just been cleared,
// when the setting is off or when the options hold no function to call. The setting is read from
// FParametres, which rafraichit keeps in step with the box.
void TFormDetailActiviteAED::ligneSelectionnee()
{
    const QModelIndexList lignes = FTable->selectionModel()->selectedRows();
    if (lignes.isEmpty() || !FParametres.afficherAutomatiquementSemaineDansSemainier() || !FOptions.afficherSemaine)
        return;
    const int r = lignes.front().row();
    if (r >= 0 && r < static_cast<int>(FLignes.size()))
        FOptions.afficherSemaine(FLignes[size_t(r)].semaine->dateSemaine);
}

// Builds a whole new chart from the stored weeks: bars, axes, the optional limit line, then the
// labels and the mouse tracking laid over it. The new chart replaces the old one in a single step
// once its series and axes are complete.
void TFormDetailActiviteAED::remplitGraphique()
{
    const TGraphiqueAffiche affiche =
        FRbHebdo->isChecked() ? TGraphiqueAffiche::tgaTravailHebdomadaire : TGraphiqueAffiche::tgaTravailAnnuelCumule;
    const bool hebdomadaire = affiche == TGraphiqueAffiche::tgaTravailHebdomadaire;
    // The chart has its own option for unworked weeks. The table's filters, including the stop at
    // the current week, do not apply to it.
    const std::vector<TPointGraphique> points =
        pointsGraphique(FSemaines, FNonTravailleesGraphique->isChecked(), affiche);
    // The limit is the due time of the chosen chart; it serves the line, the percentages and the
    // height of the axis.
    const int limite = hebdomadaire ? FHoraireHebdomadaireTheorique : FHoraireTheoriqueAnnuel;
    const TTheme *th = FOptions.theme;
    auto *chart = new QChart;
    chart->setTitle((hebdomadaire ? QStringLiteral("Temps de travail hebdomadaire de \"%1\"")
                                  : QStringLiteral("Temps de travail annuel cumulé de \"%1\""))
                        .arg(FAED.nomPrenom().toHtmlEscaped())); // a chart title is rich text
    chart->legend()->hide();
    auto *barres = new QBarSet(QString());
    if (th != nullptr)
        barres->setColor(couleur(hebdomadaire ? th->couleurFondBatonGraphiqueTravailHebdomadaire()
                                              : th->couleurFondBatonGraphiqueTravailAnnuel()));
    const QColor couleurCourante =
        th != nullptr ? couleur(hebdomadaire ? th->couleurFondBatonGraphiqueTravailHebdomadaireSemaineCourante()
                                             : th->couleurFondBatonGraphiqueTravailAnnuelSemaineCourante())
                      : QColor(0xFF, 0x8C, 0x00);
    QStringList categories;
    // Starting from the limit keeps its line inside the chart when no bar reaches it.
    int maximum = limite;
    std::vector<TEtiquetteGraphique> etiquettes;
    std::vector<TPointCrosshair> reperes;
    const auto arrondi = static_cast<TTypeArrondiPourcentage>(std::max(0, FArrondiGraphique->currentIndex()));
    // One pass fills the bars, the categories, the labels and the tracking marks, so that the same
    // rank stands for the same week in all of them.
    for (const TPointGraphique &p : points) {
        // Minutes, shown as hours on the axis.
        *barres << p.y / 60.0;
        // Selecting the bar is what colours it: the bar set draws its selected bars in the colour
        // given after the loop.
        if (FColorerGraphique->isChecked() && p.lundi == FLundiCourant)
            barres->selectBar(p.x);
        categories << texteAxeX(p.lundi);
        maximum = std::max(maximum, p.y);
        // A bar whose percentage is not to be shown still gets an entry, with an empty text.
        if (FPourcentage->isChecked())
            etiquettes.push_back(
                {double(p.x), p.y / 60.0,
                 etiquettePourcentage(p.x, p.y, limite, FUnSurDeux->isChecked(), FPasDeZero->isChecked(), arrondi)});
        // The tracking texts: the week below, the time beside it with a space on both sides. A
        // week at 0 gets an empty text there rather than two spaces.
        reperes.push_back({double(p.x), p.y / 60.0,
                           QStringLiteral(" Semaine du %1 au %2 ")
                               .arg(renvoieDateCourte(p.lundi), renvoieDateCourte(p.lundi.addDays(6))),
                           texteMinutesGraphique(p.y).isEmpty()
                               ? QString()
                               : QStringLiteral(" %1 ").arg(texteMinutesGraphique(p.y))});
    }
    barres->setSelectedColor(couleurCourante);
    auto *serie = new QBarSeries;
    serie->append(barres);
    chart->addSeries(serie);
    auto *axeX = new QBarCategoryAxis;
    axeX->append(categories);
    // A year of weeks: upright labels fit where flat ones would be cut to "...".
    axeX->setLabelsAngle(-90);
    axeX->setTruncateLabels(false);
    chart->addAxis(axeX, Qt::AlignBottom);
    serie->attachAxis(axeX);
    // One label per major unit, as minutes, nothing at 0; the values on both sides, so
    // that the last weeks of a long year read without going back to the left.
    const int unite = uniteMajeureY(affiche);
    // The top of the axis is the highest value plus 5 percent, rounded up to a whole unit, and at
    // least one unit. A weekly maximum of 2460 minutes gives 2583, or 8.61 units of 300, hence 9
    // units: 2700 minutes, or 45 hours. The minimum of one unit keeps the range from being empty
    // when there is neither a limit nor any work.
    const int haut = std::max(1, static_cast<int>(std::ceil(maximum * 1.05 / unite))) * unite;
    QCategoryAxis *axeY = nullptr;
    // Two identical axes, left and right, both attached to the bars. The left one is created first
    // and is kept in axeY for the limit line.
    for (const Qt::Alignment cote : {Qt::AlignLeft, Qt::AlignRight}) {
        auto *axe = new QCategoryAxis;
        axe->setRange(0, haut / 60.0);
        axe->setStartValue(0);
        // Puts each text at the value that ends its category, so the 5-hour label stands at 5
        // hours and not in the middle of the interval.
        axe->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
        // One category per unit from 0 to the top included. The first has a space as its text,
        // since the usual function gives an empty one for 0. The bounds are in hours, like the
        // bars.
        for (int m = 0; m <= haut; m += unite)
            axe->append(m == 0 ? QStringLiteral(" ") : texteMinutesGraphique(m), m / 60.0);
        // One grid is enough.
        axe->setGridLineVisible(cote == Qt::AlignLeft);
        chart->addAxis(axe, cote);
        serie->attachAxis(axe);
        if (axeY == nullptr)
            axeY = axe;
    }
    // Stays 0 when no line is drawn, either because the option is off or because there is no week.
    FLimite = 0;
    QLineSeries *droite = nullptr;
    if (FDroite->isChecked() && !points.empty()) {
        FLimite = limite;
        droite = new QLineSeries;
        QPen stylo = droite->pen();
        // A thickness of 0 or less in the settings is raised to 1 pixel.
        stylo.setWidth(std::max(1, hebdomadaire ? FParametres.epaisseurDroiteHorizontaleTravailHebdomadaire()
                                                : FParametres.epaisseurDroiteHorizontaleTravailAnnuel()));
        if (th != nullptr)
            stylo.setColor(couleur(hebdomadaire ? th->couleurDroiteHorizontaleTravailHebdomadaire()
                                                : th->couleurDroiteHorizontaleTravailAnnuel()));
        droite->setPen(stylo);
        // One point per bar, at the limit.
        for (const TPointGraphique &p : points)
            droite->append(p.x, limite / 60.0);
        chart->addSeries(droite);
        droite->attachAxis(axeY);
        // The line needs a numeric horizontal axis of its own, hidden and matched to the bars.
        // Each bar is centred on its rank and takes one unit, so 40 bars run from -0.5 to 39.5 and
        // a point at rank 3 falls on the middle of the fourth bar.
        auto *axeXLigne = new QValueAxis;
        axeXLigne->setRange(-0.5, static_cast<double>(points.size()) - 0.5);
        axeXLigne->setVisible(false);
        chart->addAxis(axeXLigne, Qt::AlignBottom);
        droite->attachAxis(axeXLigne);
    }
    // setChart gives the view the new chart and hands the previous one back to the caller, which
    // must delete it. The old chart is therefore fetched before the exchange and destroyed after
    // it, once the view has let go of it.
    QChart *ancien = FGraphique->chart();
    FGraphique->setChart(chart);
    delete ancien;

    // The texts laid over the bars are given with the new series, since the former one went with
    // the old chart.
    FGraphique->fixeEtiquettes(std::move(etiquettes), serie);
    // Left as created unless the line is drawn, its label is wanted and there are two bars or
    // more: the label is placed at rank 1, over the second bar. The value shown is the limit
    // itself, in minutes, at its height in hours.
    TEtiquetteGraphique annotation;
    if (droite != nullptr && FEtiquette->isChecked() && points.size() > 1)
        annotation = {1, limite / 60.0, zk::formateMinutes(limite, false)};
    FGraphique->fixeAnnotation(annotation, droite);
    // The thicknesses come from the settings and the colours from the theme, each in a weekly and
    // a yearly version. Without a theme the colours stay at the structure's own defaults.
    TReglagesCrosshair c;
    c.actif = FSuiviSouris->isChecked();
    const auto &p = FParametres;
    c.epaisseurHorizontale = hebdomadaire ? p.epaisseurLigneHorizontaleCrosshairTravailHebdomadaire()
                                          : p.epaisseurLigneHorizontaleCrosshairTravailAnnuel();
    c.epaisseurVerticale = hebdomadaire ? p.epaisseurLigneVerticaleCrosshairTravailHebdomadaire()
                                        : p.epaisseurLigneVerticaleCrosshairTravailAnnuel();
    c.epaisseurContourX = hebdomadaire ? p.epaisseurTraitContourEtiquetteCrosshairXTravailHebdomadaire()
                                       : p.epaisseurTraitContourEtiquetteCrosshairXTravailAnnuel();
    c.epaisseurContourY = hebdomadaire ? p.epaisseurTraitContourEtiquetteCrosshairYTravailHebdomadaire()
                                       : p.epaisseurTraitContourEtiquetteCrosshairYTravailAnnuel();
    if (th != nullptr) {
        c.ligneHorizontale = couleur(hebdomadaire ? th->couleurLigneHorizontaleCrossHairTravailHebdomadaire()
                                                  : th->couleurLigneHorizontaleCrossHairTravailAnnuel());
        c.ligneVerticale = couleur(hebdomadaire ? th->couleurLigneVerticaleCrossHairTravailHebdomadaire()
                                                : th->couleurLigneVerticaleCrossHairTravailAnnuel());
        c.fondX = couleur(hebdomadaire ? th->couleurFondEtiquetteCrossHairXTravailHebdomadaire()
                                       : th->couleurFondEtiquetteCrossHairXTravailAnnuel());
        c.fondY = couleur(hebdomadaire ? th->couleurFondEtiquetteCrossHairYTravailHebdomadaire()
                                       : th->couleurFondEtiquetteCrossHairYTravailAnnuel());
        c.fonteX = couleur(hebdomadaire ? th->couleurFonteEtiquetteCrossHairXTravailHebdomadaire()
                                        : th->couleurFonteEtiquetteCrossHairXTravailAnnuel());
        c.fonteY = couleur(hebdomadaire ? th->couleurFonteEtiquetteCrossHairYTravailHebdomadaire()
                                        : th->couleurFonteEtiquetteCrossHairYTravailAnnuel());
        c.contourX = couleur(hebdomadaire ? th->couleurContourEtiquetteCrossHairXTravailHebdomadaire()
                                          : th->couleurContourEtiquetteCrossHairXTravailAnnuel());
        c.contourY = couleur(hebdomadaire ? th->couleurContourEtiquetteCrossHairYTravailHebdomadaire()
                                          : th->couleurContourEtiquetteCrossHairYTravailAnnuel());
    }
    FGraphique->fixeCrosshair(c, std::move(reperes), serie);
}

// Runs the dialog and returns true when it was accepted. Without a school year, an AED or settings
// nothing is opened and the result is false, as for a form that was not accepted.
bool afficheEcran15DetailActiviteSurveillant(QWidget *aParent, const TContexteEcran15 &aContexte)
{
    ZK_TRACE_ROUTINE("afficheEcran15DetailActiviteSurveillant");
    if (aContexte.anneeScolaire == nullptr || aContexte.aed == nullptr || aContexte.parametres == nullptr)
        return false;
    TFormDetailActiviteAED form(aParent, *aContexte.anneeScolaire, *aContexte.aed, *aContexte.parametres,
                                aContexte.lundiCourant, aContexte.options);
    const QString titre = titreFenetre(44, aContexte.commandLine, aContexte.aed->nomPrenom());
    // The title is set before configurerAffichage, and the size is given before zk::retaille,
    // which works on the form as it then stands.
    form.setWindowTitle(titre);
    form.helper()->configurerAffichage();
    form.resize(1834, 911);
    zk::retaille(&form, aContexte.afficherMessageMiseEchelle);
    // The collector is optional; without one the dialog opens and the action is simply not
    // recorded.
    if (aContexte.collector != nullptr)
        aContexte.collector->actionOuvrirEcran15DetailActiviteSurveillant(*aContexte.aed);
    return form.exec() == QDialog::Accepted;
}

} // namespace thrx
