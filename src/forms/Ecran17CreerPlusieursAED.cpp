/*
 * Builds the dialog that adds several AED to the team in one go, and creates them once it is
 * accepted. The constructor lays out six counts, one per quotité, and every change goes through
 * miseAJour(), which has bilanPlusieursAED() recompute the summary and decide whether the validate
 * button is enabled. Nothing touches the team while the dialog is open: it only holds the
 * headcount read at construction. After acceptance, afficheEcran17CreerPlusieursAED() reads the
 * choices back from the form, passes them to creePlusieursAED(), then hands the new ids and the
 * totals per quotité to the dispatcher.
 */
#include "src/forms/Ecran17CreerPlusieursAED.h"
#include "src/classes/RoutinesWeb.h"
#include "src/interface/RoutinesFormulaires.h"

#include "src/classes/ActionsCollector.h"
#include "src/classes/EvenementsDispatcher.h"
#include "src/classes/TTheme.h"
#include "src/classes/TitresFenetres.h"
#include "src/classes/readWrite/CalendrierScolaire.h"
#include "src/classes/readWrite/Equipe.h"
#include "src/classes/readWrite/JourParticulier.h"
#include "src/classes/readWrite/ParametresMetier.h"
#include "src/classes/readWrite/Surveillant.h"
#include "zk/src/Routines.h"
#include "zk/src/gui/TFormHelper.h"
#include "zk/src/gui/THtPanel.h"
#include "zk/src/gui/THtPanelBuilder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>
#include <QToolButton>

#include <cmath>

namespace thrx {

namespace {

// Quotité 75 and counter 2 give "prénom 75% n°2". As the quotité is part of the name, each quotité
// has its own numbering.
QString prenomGenere(int aQuotite, int aCompteur)
{
    return QStringLiteral("prénom %1% n°%2").arg(aQuotite).arg(aCompteur);
}

} // namespace

// Pure calculation on the groups and the current headcount, with no widget involved. Groups with a
// count of 0 may stay in the list, as they add nothing to either sum.
TBilanPlusieursAED bilanPlusieursAED(const TQuotitesAAjouter &aGroupes, int aEffectifActuel)
{
    TBilanPlusieursAED b;
    // The sum stays in whole hundredths of a post until the single division below, so no rounding
    // builds up from group to group. Two AED at 100% and one at 50% give 250, hence 2.5 ETP.
    int centiemes = 0;
    for (const TQuotiteAAjouter &g : aGroupes) {
        b.total += g.nombre;
        centiemes += g.quotite * g.nombre;
    }
    b.etp = formateETP(static_cast<float>(centiemes) / 100.0f);
    // The ceiling applies to the team as it will be, not to this batch alone: a team already at
    // the maximum cannot validate any choice, and an empty selection is refused too.
    b.valider = b.total > 0 && b.total + aEffectifActuel <= NOMBRE_MAXIMUM_AED;
    b.texte =
        QStringLiteral("● Avec ces choix, vous allez créer <b>%1 AED</b> pour <b>%2 ETP</b>").arg(b.total).arg(b.etp);
    return b;
}

// Whole weeks between the pupils' return and the last day of the school year; the remainder is
// dropped, so 300 days give 42. Both days must exist in the calendar, since they are dereferenced
// unchecked. The result is 0 when they are less than a week apart, which is why the constructor
// raises it to at least 1.
int semainesMaximum(const TCalendrierScolaire &aCalendrier)
{
    return static_cast<int>(aCalendrier.rentreeEleves()->date().daysTo(aCalendrier.dernierJourAnneeScolaire()->date()) /
                            7);
}

// Adds the AED to aEquipe one by one, in the order of the groups. The maximum headcount is not
// tested here: the caller must have done it, as the dialog does through its validate button.
TAEDCrees creePlusieursAED(TEquipe &aEquipe, const TQuotitesAAjouter &aGroupes, int aNombreSemaines, bool aFormation,
                           const TParametresMetier &aParametres, const TCalendrierScolaire &aCalendrier,
                           int aAnneeScolaire)
{
    TAEDCrees crees;
    const QDate debut = aCalendrier.rentreeEleves()->date();
    const QDate fin = aCalendrier.dernierJourAnneeScolaire()->date();
    for (const TQuotiteAAjouter &g : aGroupes) {
        // Skipping empty groups also keeps quotités with no new AED out of crees.detail.
        if (g.nombre <= 0)
            continue;
        // Added up rather than assigned, because the same quotité can come from two groups: 2 in
        // the fixed 50% row and 1 in a free row set to 50% give 3.
        crees.detail[g.quotite] += g.nombre;
        for (int compteur = 1; compteur <= g.nombre; ++compteur) {
            // Both lists are read again for each AED, so that the names given earlier in this same
            // run count as taken. Without it, a second group of the same quotité, whose counter
            // restarts at 1, would produce the same names again.
            const QStringList noms = aEquipe.renvoieListeNomsEtPrenoms(false);
            const QStringList diminutifs = aEquipe.renvoieListeDiminutifs(false);
            int k = compteur;
            QString prenom = prenomGenere(g.quotite, k);
            // Compares the full name, ignoring case, and moves to the next number until one is
            // free. If "Nom prénom 50% n°1" is already in the team, the first AED gets n°2; the
            // second pass starts at 2, finds it taken and gets n°3.
            while (noms.contains(QStringLiteral("Nom ") + prenom, Qt::CaseInsensitive))
                prenom = prenomGenere(g.quotite, ++k);
            // The short name starts as the first name and is tested on its own, as an existing AED
            // may bear it under another name. When it is taken, the search restarts from compteur
            // + 1, so its number can differ from the one in the first name.
            QString diminutif = prenom;
            for (int d = compteur + 1; diminutifs.contains(diminutif, Qt::CaseInsensitive); ++d)
                diminutif = prenomGenere(g.quotite, d);
            // Filler values, with the sex drawn at random; the remark tells the user that they are
            // to be completed.
            const TDonneesSurveillant identite{
                .femme = zk::renvoieBooleenAleatoire(),
                .nom = QStringLiteral("Nom"),
                .prenom = prenom,
                .diminutif = diminutif,
                .remarqueEventuelle = QStringLiteral("AED créé automatiquement. Informations à personnaliser"),
                .anneesExperience = 0,
                .cdi = false,
                .actif = true};
            // The contract runs over the whole school year whatever the number of weeks worked,
            // which is stored separately. Hours are the quotité's share of the full-time figure,
            // truncated: 50% of 1607 gives 803.
            const TDonneesContrat contrat{
                .anneeScolaire = aAnneeScolaire,
                .dateDebut = debut,
                .dateFin = fin,
                .quotite = g.quotite,
                .nombreHeures = static_cast<int>(std::trunc(static_cast<float>(g.quotite) / 100.0f *
                                                            static_cast<float>(aParametres.nombreHeuresContrat()))),
                .nombreSemainesTravaillees = aNombreSemaines,
                .soldeTempsInitial = 0,
                .cloture = false,
                .enFormation = aFormation,
                .prendreEnCompteCreditFormation = aParametres.tenirCompteCreditFormationCalculHoraires(),
                .dateCloture = fin,
                .remarque = QString()};
            crees.ids << aEquipe.ajouteSurveillant(identite, contrat)->id();
        }
    }
    return crees;
}

TFormCreerPlusieursAED::TFormCreerPlusieursAED(QWidget *aOwner, const TTheme *aTheme, const TEquipe &aEquipe,
                                               const TCalendrierScolaire &aCalendrier, bool aModeAssistantDemarrage,
                                               const QString &aCaption)
    : QDialog(aOwner), FEffectifActuel(aEquipe.effectif())
{
    Q_UNUSED(aTheme);
    setObjectName(QStringLiteral("FormCreerPlusieursAED"));
    QWidget *principal = creePanneauPrincipal(*this);
    auto *contenu = new QVBoxLayout(principal);
    contenu->setContentsMargins(16, 16, 16, 12);
    FDescription = new zk::THtPanel(principal);
    FDescription->setObjectName(QStringLiteral("pnlDescription"));
    contenu->addWidget(FDescription);

    auto *grille = new QGridLayout;
    grille->setColumnStretch(4, 1);
    contenu->addLayout(grille);
    grille->addWidget(new QLabel(QStringLiteral("● Quotités de service à ajouter\u00A0?"), principal), 0, 0, 1, 4);
    // The index given here is the place in FNombres, and groupes() pairs that place with a
    // quotité: 0 to 3 for the fixed rows, 4 and 5 for the free ones.
    const auto nombre = [&](int aGroupe, const QString &aHint) {
        auto *s = new QSpinBox(principal);
        s->setObjectName(QStringLiteral("edtNombre%1").arg(aGroupe));
        s->setRange(0, NOMBRE_MAXIMUM_AED);
        s->setToolTip(aHint);
        FNombres[static_cast<std::size_t>(aGroupe)] = s;
        return s;
    };
    // Must keep the same order as the first four entries in groupes(), otherwise a count would be
    // applied to another quotité than the one on its label.
    const int quotites[] = {100, 75, 50, 25};
    for (int i = 0; i < 4; ++i) {
        grille->addWidget(new QLabel(QStringLiteral("%1%").arg(quotites[i]), principal), i + 1, 1);
        grille->addWidget(nombre(i, QStringLiteral("Nombre de %1% à ajouter").arg(quotites[i])), i + 1, 2);
    }
    // Item 0 is 1% and item 99 is 100%, so the quotité is the current index plus 1, which
    // groupes() relies on.
    const auto listeQuotites = [&](const QString &aHint) {
        auto *c = new QComboBox(principal);
        for (int q = 1; q <= 100; ++q)
            c->addItem(QStringLiteral("%1%").arg(q));
        c->setToolTip(aHint);
        return c;
    };
    FQuotite1 = listeQuotites(QStringLiteral("Autre quotité de service"));
    FQuotite1->setObjectName(QStringLiteral("cbbQuotites"));
    FQuotite2 = listeQuotites(QStringLiteral("Autre quotité de service n°2"));
    FQuotite2->setObjectName(QStringLiteral("cbbQuotites2"));
    grille->addWidget(new QLabel(QStringLiteral("Autre quotité"), principal), 5, 1);
    grille->addWidget(nombre(4, QStringLiteral("Nombre d'autre quotité à ajouter")), 5, 2);
    grille->addWidget(FQuotite1, 5, 3);
    grille->addWidget(new QLabel(QStringLiteral("Autre quotité n°2"), principal), 6, 1);
    grille->addWidget(nombre(5, QStringLiteral("Nombre d'autre quotité n°2 à ajouter")), 6, 2);
    grille->addWidget(FQuotite2, 6, 3);
    grille->addWidget(new QLabel(QStringLiteral("● Nombre de semaines dans le contrat\u00A0?"), principal), 7, 0, 1, 2);
    FSemaines = new QSpinBox(principal);
    FSemaines->setObjectName(QStringLiteral("edtNombreSemaines"));
    const int w = std::max(1, semainesMaximum(aCalendrier));
    FSemaines->setRange(1, w);
    // Proposes 39 weeks when the school year is long enough, otherwise 1: a maximum of 42 gives
    // 39, a maximum of 38 gives 1.
    FSemaines->setValue(w < 39 ? 1 : 39);
    grille->addWidget(FSemaines, 7, 2);
    grille->addWidget(new QLabel(QStringLiteral("● En formation\u00A0? "), principal), 8, 0, 1, 2);
    FFormation = new QCheckBox(QStringLiteral("Oui en formation"), principal);
    FFormation->setObjectName(QStringLiteral("cbFormation"));
    grille->addWidget(FFormation, 8, 2, 1, 2);
    FBilan = new QLabel(principal);
    FBilan->setObjectName(QStringLiteral("lblBilan"));
    FBilan->setTextFormat(Qt::RichText);
    contenu->addSpacing(8);
    contenu->addWidget(FBilan);
    contenu->addStretch(1);

    // The explanation.
    QString html =
        QStringLiteral("Cette boîte de dialogue vous permet d'ajouter rapidement plusieurs AED sans avoir à "
                       "saisir<br>immédiatement toutes les informations pour chacun d'eux.<br><br>Les noms "
                       "et prénoms seront créés automatiquement mais tout pourra évidemment être modifié<br>");
    html += aModeAssistantDemarrage
                ? QStringLiteral("et/ou complété ensuite au cas par cas depuis l'Assistant de démarrage ou plus tard "
                                 "depuis le<br>\"Tableau de bord des AED\".")
                : QStringLiteral("et/ou complété ensuite au cas par cas depuis le \"Tableau de bord des AED\".<br>");
    html += QStringLiteral("<br><br>");
    // The arg() call belongs to the second text only; the first has no placeholder to fill.
    html += FEffectifActuel == 0
                ? QStringLiteral("Comme votre équipe ne compte actuellement aucun AED et comme \"Horaxis\" "
                                 "est limité")
                : QStringLiteral("Comme votre équipe compte actuellement %1 AED et comme \"Horaxis\" "
                                 "est limité")
                      .arg(FEffectifActuel);
    html += QStringLiteral("<br>à %1 AED par année scolaire, vous pourrez créer ici %2 AED au maximum.<br><br>")
                .arg(NOMBRE_MAXIMUM_AED)
                .arg(NOMBRE_MAXIMUM_AED - FEffectifActuel);
    html += zk::THtPanelBuilder::ALERTE(
        QStringLiteral(
            "En plus des quotités de service habituelles (100%, 75%, 50% et 25%), vous pouvez éventuellement "
            "choisir 2 quotités de service supplémentaires. Si vous avez besoin de plus de quotités de "
            "service personnalisées, il suffit d'utiliser cette boîte de dialogue plusieurs fois."),
        zk::TAlertes::taPrimary);
    zk::THtPanelParametres parametres = parametresPanneauExplication();
    parametres.AVERTISSEMENT = false;
    parametres.INFORMATION = false;
    parametres.alertePrimary = true;
    zk::THtPanelBuilder::injecte(*FDescription, parametres, html);

    // Room for the explanation at its full height above the counts.
    resize(principal->sizeHint().expandedTo(QSize(820, 780)));
    FHelper = new zk::TFormHelper(this, aCaption, renvoieURLPageAide(QStringLiteral("19_09_creer_plusieurs_aed.php")));
    FHelper->afficherBoutonDebug = false;
    FHelper->confirmerAvantAnnuler = false;
    FHelper->confirmerAvantValider = false;
    FHelper->configurerAffichage();

    // Connected only now, because miseAJour() uses FHelper: the values set while building the
    // controls must not trigger it before the helper exists.
    for (QSpinBox *s : FNombres)
        connect(s, &QSpinBox::valueChanged, this, [this] { miseAJour(); });
    connect(FSemaines, &QSpinBox::valueChanged, this, [this] { miseAJour(); });
    for (QComboBox *c : {FQuotite1, FQuotite2})
        connect(c, &QComboBox::currentIndexChanged, this, [this] { miseAJour(); });
    // Sets the initial state: all counts are 0, so the summary shows 0 AED and the validate button
    // starts disabled.
    miseAJour();
}

// Returns all six groups, empty ones included. The counts are first set to 0, then filled by
// position from FNombres. Nothing prevents a free quotité from repeating a fixed one or the other
// free one.
TQuotitesAAjouter TFormCreerPlusieursAED::groupes() const
{
    TQuotitesAAjouter g{
        {{100, 0}, {75, 0}, {50, 0}, {25, 0}, {FQuotite1->currentIndex() + 1, 0}, {FQuotite2->currentIndex() + 1, 0}}};
    for (std::size_t i = 0; i < g.size(); ++i)
        g[i].nombre = FNombres[i]->value();
    return g;
}

int TFormCreerPlusieursAED::nombreSemaines() const
{
    return FSemaines->value();
}

bool TFormCreerPlusieursAED::formation() const
{
    return FFormation->isChecked();
}

void TFormCreerPlusieursAED::miseAJour()
{
    const TBilanPlusieursAED b = bilanPlusieursAED(groupes(), FEffectifActuel);
    FBilan->setText(b.texte);
    FHelper->boutonValider()->setEnabled(b.valider);
}

// Returns true only once the AED have been created; cancelling leaves the team unchanged.
bool afficheEcran17CreerPlusieursAED(QWidget *aOwner, TEvenementsDispatcher &aDispatcher, TActionsCollector &aCollector,
                                     int aAnneeScolaire, const TTheme *aTheme, TEquipe &aEquipe,
                                     const TParametresMetier &aParametres, const TCalendrierScolaire &aCalendrier,
                                     bool aModeAssistantDemarrage, const TCommandLine *aCommandLine)
{
    TFormCreerPlusieursAED form(aOwner, aTheme, aEquipe, aCalendrier, aModeAssistantDemarrage,
                                titreFenetre(21, aCommandLine));
    // Recorded before exec(), so the opening is logged even if the user then cancels.
    aCollector.actionOuvrirEcran17CreerPlusieursAED();
    if (form.exec() != QDialog::Accepted)
        return false;
    // The form is a local object that outlives exec(), so its controls can still be read after it
    // closes.
    const TAEDCrees crees = creePlusieursAED(aEquipe, form.groupes(), form.nombreSemaines(), form.formation(),
                                             aParametres, aCalendrier, aAnneeScolaire);
    aDispatcher.ajouterPlusieursAED(crees.ids, crees.detail);
    aDispatcher.miseAJourStatusBar(QString());
    return true;
}

} // namespace thrx
