#include "src/forms/Ecran15DetailActiviteSurveillant.h"

#include "src/classes/calculs/AuditSemaininer.h"
#include "src/classes/calculs/CalculateurAssistant.h"
#include "src/classes/modele/RoutinesTexte.h"
#include "src/classes/parametres/ParametresApplicationDetailActiviteAED.h"
#include "src/classes/readWrite/AnneeScolaire.h"
#include "src/classes/readWrite/OrganisationSemaine.h"
#include "src/classes/readWrite/Semainier.h"
#include "src/classes/readWrite/Surveillant.h"
#include "src/forms/RoutinesFormulaires.h"
#include "src/widgets/ProgressBarMaison.h"
#include "zk/src/Routines.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>

namespace thrx {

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

QString texteSemaine(const QDate &aLundi)
{
    return QStringLiteral("Du %1 au %2").arg(renvoieDateCourte(aLundi), renvoieDateCourte(aLundi.addDays(6)));
}

int cagnottePartielle(int aTotalCumule, int aDuAnnuel)
{
    return aTotalCumule <= aDuAnnuel ? aDuAnnuel - aTotalCumule : (aTotalCumule - aDuAnnuel) + aDuAnnuel;
}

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
        points.push_back({s.dateSemaine, static_cast<int>(points.size()), y});
    }
    return points;
}

QString texteAxeX(const QDate &aLundi)
{
    return QStringLiteral("#%1").arg(aLundi.weekNumber());
}

int uniteMajeureY(TGraphiqueAffiche aAffiche)
{
    return aAffiche == TGraphiqueAffiche::tgaTravailHebdomadaire ? 300 : 6000;
}

bool etiquetteVisible(int aIndex, int aValeur, bool aUnSurDeux, bool aPasDeZero)
{
    if (aUnSurDeux && aIndex % 2 != 0)
        return false;
    return !(aPasDeZero && aValeur <= 0);
}

namespace {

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

    TTexteProgressBarMaison textes() const
    {
        TTexteProgressBarMaison t;
        t.typeAffichage = type;
        t.typeAffichageDepasse = depasse;
        t.formateMinutes = [](int m) { return zk::formateMinutes(m, false); };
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

} // namespace

TFormDetailActiviteAED::TFormDetailActiviteAED(QWidget *aParent, const TAnneeScolaire &aAnnee, const TSurveillant &aAED,
                                               TParametresApplicationDetailActiviteAED &aParametres,
                                               const QDate &aLundiCourant)
    : QDialog(aParent), FAnnee(aAnnee), FAED(aAED), FParametres(aParametres), FLundiCourant(aLundiCourant)
{
    // No current contract: nothing is due, the percentage and bar cells stay empty.
    if (aAED.contratActuel() != nullptr) {
        FHoraireHebdomadaireTheorique =
            TCalculateurAssistant::renvoieHoraireHebdomadaireTheoriqueEnMinutes(aAED, aAnnee.parametresMetier());
        FHoraireTheoriqueAnnuel = TCalculateurAssistant::renvoieNombreHeuresTotal(aAED, aAnnee.parametresMetier());
    }
    if (const TSemainier *semainier = aAnnee.semainier()) {
        const TAuditSemaininer audit(*semainier, aAED, aAnnee.organisationHebdomadaire().internat(),
                                     aAnnee.parametresMetier(), semainier->premierLundi(), semainier->dernierLundi(),
                                     aLundiCourant, TSemainesAuditees::toutes);
        FSemaines = audit.listeInfos();
    }

    FPanneaux = new QTabWidget(this);
    FPanneaux->setObjectName(QStringLiteral("panneaux"));

    // "Graphique".
    auto *pageGraphique = new QWidget(FPanneaux);
    auto *g = new QHBoxLayout(pageGraphique);
    FGraphique = new QChartView(pageGraphique);
    FGraphique->setObjectName(QStringLiteral("graphique"));
    FGraphique->setRenderHint(QPainter::Antialiasing);
    g->addWidget(FGraphique, 1);
    auto *optionsGraphique = new QVBoxLayout;
    FRbHebdo = new QRadioButton(QStringLiteral("Graphique du temps de travail hebdomadaire"), pageGraphique);
    FRbCumule = new QRadioButton(QStringLiteral("Graphique du temps de travail annuel cumulé"), pageGraphique);
    FNonTravailleesGraphique =
        new QCheckBox(QStringLiteral("Afficher aussi les semaines sans aucun temps de travail"), pageGraphique);
    FNonTravailleesGraphique->setObjectName(QStringLiteral("cbAfficherSemainesNonTravailleesGraphiques"));
    FDroite = new QCheckBox(pageGraphique);
    FDroite->setObjectName(QStringLiteral("cbAfficherDroiteHorizontale"));
    for (QWidget *w : std::initializer_list<QWidget *>{FRbHebdo, FRbCumule, FNonTravailleesGraphique, FDroite})
        optionsGraphique->addWidget(w);
    optionsGraphique->addStretch(1);
    g->addLayout(optionsGraphique);
    FPanneaux->addTab(pageGraphique, QStringLiteral("Graphique"));

    // "Tableau".
    auto *pageTableau = new QWidget(FPanneaux);
    auto *t = new QVBoxLayout(pageTableau);
    FModele = new QStandardItemModel(this);
    FTable = new QTableView(pageTableau);
    FTable->setObjectName(QStringLiteral("tableBilan"));
    FTable->setModel(FModele);
    FTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    FTable->setSelectionMode(QAbstractItemView::SingleSelection);
    FTable->verticalHeader()->hide();
    FTable->verticalHeader()->setDefaultSectionSize(30);
    for (int c :
         {colHoraireHebdomadaire, colOccupationHebdomadaire, colTempsCumule, colOccupationAnnuelle, colCagnotte})
        FTable->setItemDelegateForColumn(c, new TProgressBarMaison(FTable));
    t->addWidget(FTable, 1);
    FNombreSemaines = new QLabel(pageTableau);
    FNombreSemaines->setObjectName(QStringLiteral("lblNombreSemaines"));
    t->addWidget(FNombreSemaines);
    auto *cases = new QHBoxLayout;
    const auto caseACocher = [&](const char *aNom, const QString &aTexte) {
        auto *c = new QCheckBox(aTexte, pageTableau);
        c->setObjectName(QString::fromLatin1(aNom));
        cases->addWidget(c);
        return c;
    };
    FNonVides =
        caseACocher("cbLignesNonVidesUniquement", QStringLiteral("Afficher uniquement les semaines travaillées"));
    FJusquaLundi = caseACocher("cbJusquaLundiCourant",
                               QStringLiteral("Afficher jusqu'à la semaine affichée actuellement dans le semainier"));
    FNumero = caseACocher("cbAfficherNumeroSemaine", QStringLiteral("Afficher le numéro de la semaine"));
    FHebdo = caseACocher("cbAfficherTravailHebdomadaire", QStringLiteral("Afficher le temps de travail hebdomadaire"));
    FAnnuel = caseACocher("cbAfficherTravailAnnuel", QStringLiteral("Afficher le temps de travail annuel"));
    FHorsContrat = caseACocher("cbAfficherHorsContrat", QStringLiteral("Afficher le temps de travail hors contrat"));
    cases->addStretch(1);
    t->addLayout(cases);
    FPanneaux->addTab(pageTableau, QStringLiteral("Tableau"));

    auto *tout = new QVBoxLayout(this);
    tout->addWidget(FPanneaux, 1);

    // Settings into the controls, then every change written back at once.
    FNonVides->setChecked(FParametres.afficherUniquementSemainesTravaillees());
    FJusquaLundi->setChecked(FParametres.afficherJusteJusquaSemaineCourante());
    FNumero->setChecked(FParametres.afficherColonneNumeroSemaine());
    FHebdo->setChecked(FParametres.afficherTravailHebdomadaire());
    FAnnuel->setChecked(FParametres.afficherTravailAnnuel());
    FHorsContrat->setChecked(FParametres.afficherTravailHorsContrat());
    (FParametres.graphiqueAffiche() == TGraphiqueAffiche::tgaTravailHebdomadaire ? FRbHebdo : FRbCumule)
        ->setChecked(true);
    FDroite->setChecked(FParametres.afficherDroiteHorizontale());
    FNonTravailleesGraphique->setChecked(!FParametres.afficherGraphiqueJusteSemainesTravaillees());
    FPanneaux->setCurrentIndex(FParametres.ongletTableau() ? 1 : 0);
    for (QCheckBox *c :
         {FNonVides, FJusquaLundi, FNumero, FHebdo, FAnnuel, FHorsContrat, FDroite, FNonTravailleesGraphique})
        connect(c, &QCheckBox::toggled, this,
                [this] { executeAvecGarde("TFormDetailActiviteAED.rafraichit", [this] { rafraichit(); }); });
    connect(FRbHebdo, &QRadioButton::toggled, this,
            [this] { executeAvecGarde("TFormDetailActiviteAED.rafraichit", [this] { rafraichit(); }); });
    connect(FPanneaux, &QTabWidget::currentChanged, this,
            [this](int aPage) { FParametres.setOngletTableau(aPage == 1); });
    rafraichit();
}

void TFormDetailActiviteAED::rafraichit()
{
    const bool hebdomadaire = FRbHebdo->isChecked();
    FDroite->setText(hebdomadaire ? QStringLiteral("Afficher la limite du temps de travail hebdomadaire")
                                  : QStringLiteral("Afficher la limite du temps de travail annuel"));
    FParametres.setAfficherUniquementSemainesTravaillees(FNonVides->isChecked());
    FParametres.setAfficherJusteJusquaSemaineCourante(FJusquaLundi->isChecked());
    FParametres.setAfficherColonneNumeroSemaine(FNumero->isChecked());
    FParametres.setAfficherTravailHebdomadaire(FHebdo->isChecked());
    FParametres.setAfficherTravailAnnuel(FAnnuel->isChecked());
    FParametres.setAfficherTravailHorsContrat(FHorsContrat->isChecked());
    FParametres.setGraphiqueAffiche(hebdomadaire ? TGraphiqueAffiche::tgaTravailHebdomadaire
                                                 : TGraphiqueAffiche::tgaTravailAnnuelCumule);
    FParametres.setAfficherDroiteHorizontale(FDroite->isChecked());
    FParametres.setAfficherGraphiqueJusteSemainesTravaillees(!FNonTravailleesGraphique->isChecked());
    remplitTable();
    remplitGraphique();
}

void TFormDetailActiviteAED::remplitTable()
{
    FLignes = lignesDetailActivite(FSemaines, FNonVides->isChecked(), FJusquaLundi->isChecked(), FLundiCourant);
    FNombreSemaines->setText(texteNombreSemaines(static_cast<int>(FLignes.size())));
    FModele->clear();
    FModele->setColumnCount(nombreColonnes);
    FModele->setHorizontalHeaderLabels(
        {QStringLiteral("n°"), QStringLiteral("Semaine"), QStringLiteral("Horaire hebdomadaire"),
         QStringLiteral("% d'occupation hebdomadaire"), QStringLiteral("Temps de travail annuel cumulé"),
         QStringLiteral("% d'occupation annuelle"), QStringLiteral("Cagnotte horaire disponible"),
         QStringLiteral("Total hebdomadaire hors contrat"), QStringLiteral("Total cumulé hors contrat")});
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
    const int w = FHoraireHebdomadaireTheorique;
    const int a = FHoraireTheoriqueAnnuel;
    for (const TLigneDetailActivite &l : FLignes) {
        const TResultatAuditTempsDeTravail &r = l.semaine->resultatAudit;
        const bool travaillee = r.tempsTotal > 0;
        QList<QStandardItem *> ligne;
        ligne << cellule(QString::number(l.semaine->dateSemaine.weekNumber()))
              << cellule(texteSemaine(l.semaine->dateSemaine));
        if (travaillee) {
            ligne << celluleProgression(r.tempsTotal, w, horaire)
                  << celluleProgression(r.tempsTotal, w, occupationHebdo)
                  << celluleProgression(l.totalCumule, a, cumule)
                  << celluleProgression(l.totalCumule, a, occupationAnnuelle)
                  << celluleProgression(cagnottePartielle(l.totalCumule, a), a, cagnotte);
        } else {
            for (int i = 0; i < 5; ++i)
                ligne << cellule(QString());
        }
        ligne << cellule(minutes(r.tempsTotalHorsContrat)) << cellule(minutes(l.totalCumuleHorsContrat));
        FModele->appendRow(ligne);
    }
    FTable->setColumnHidden(colNumero, !FNumero->isChecked());
    FTable->setColumnHidden(colHoraireHebdomadaire, !FHebdo->isChecked());
    FTable->setColumnHidden(colOccupationHebdomadaire, !FHebdo->isChecked());
    for (int c : {colTempsCumule, colOccupationAnnuelle, colCagnotte})
        FTable->setColumnHidden(c, !FAnnuel->isChecked());
    FTable->setColumnHidden(colHorsContrat, !FHorsContrat->isChecked());
    FTable->setColumnHidden(colCumuleHorsContrat, !FHorsContrat->isChecked());
    static const int largeurs[nombreColonnes] = {40, 190, 200, 200, 220, 220, 220, 200, 200};
    for (int c = 0; c < nombreColonnes; ++c)
        FTable->setColumnWidth(c, largeurs[c]);
    FTable->clearSelection();
}

void TFormDetailActiviteAED::remplitGraphique()
{
    const TGraphiqueAffiche affiche =
        FRbHebdo->isChecked() ? TGraphiqueAffiche::tgaTravailHebdomadaire : TGraphiqueAffiche::tgaTravailAnnuelCumule;
    const std::vector<TPointGraphique> points =
        pointsGraphique(FSemaines, FNonTravailleesGraphique->isChecked(), affiche);
    const int limite =
        affiche == TGraphiqueAffiche::tgaTravailHebdomadaire ? FHoraireHebdomadaireTheorique : FHoraireTheoriqueAnnuel;
    auto *chart = new QChart;
    chart->setTitle((affiche == TGraphiqueAffiche::tgaTravailHebdomadaire
                         ? QStringLiteral("Temps de travail hebdomadaire de \"%1\"")
                         : QStringLiteral("Temps de travail annuel cumulé de \"%1\""))
                        .arg(FAED.nomPrenom()));
    chart->legend()->hide();
    auto *barres = new QBarSet(QString());
    QStringList categories;
    int maximum = limite;
    for (const TPointGraphique &p : points) {
        // Minutes, shown as hours on the axis.
        *barres << p.y / 60.0;
        categories << texteAxeX(p.lundi);
        maximum = std::max(maximum, p.y);
    }
    auto *serie = new QBarSeries;
    serie->append(barres);
    chart->addSeries(serie);
    auto *axeX = new QBarCategoryAxis;
    axeX->append(categories);
    // A year of weeks: upright labels fit where flat ones would be cut to "...".
    axeX->setLabelsAngle(-90);
    chart->addAxis(axeX, Qt::AlignBottom);
    serie->attachAxis(axeX);
    auto *axeY = new QValueAxis;
    const double unite = uniteMajeureY(affiche) / 60.0;
    const double haut = std::ceil((maximum * 1.05) / 60.0 / unite) * unite;
    axeY->setRange(0, std::max(unite, haut));
    axeY->setTickType(QValueAxis::TicksDynamic);
    axeY->setTickAnchor(0);
    axeY->setTickInterval(unite);
    axeY->setLabelFormat(QStringLiteral("%dh"));
    chart->addAxis(axeY, Qt::AlignLeft);
    serie->attachAxis(axeY);
    if (FDroite->isChecked() && !points.empty()) {
        auto *droite = new QLineSeries;
        droite->append(-0.5, limite / 60.0);
        droite->append(static_cast<double>(points.size()) - 0.5, limite / 60.0);
        chart->addSeries(droite);
        auto *axeXLigne = new QValueAxis;
        axeXLigne->setRange(-0.5, static_cast<double>(points.size()) - 0.5);
        axeXLigne->setVisible(false);
        chart->addAxis(axeXLigne, Qt::AlignBottom);
        droite->attachAxis(axeXLigne);
        droite->attachAxis(axeY);
    }
    QChart *ancien = FGraphique->chart();
    FGraphique->setChart(chart);
    delete ancien;
}

} // namespace thrx
