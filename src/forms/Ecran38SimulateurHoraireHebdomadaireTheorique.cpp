/*
 * Computes a theoretical weekly working time from five inputs and shows it in a dialog together
 * with the arithmetic behind it. The path is one way: the dialog's widgets are read into a
 * TEntreesSimulation, simule turns that into a TSimulation of rows and notes, and htmlSimulation
 * renders it for the result panel. Input changes are wired to one recomputation that starts again
 * from the widgets, so no partial result is carried over. The dialog holds the business parameters
 * by reference and reads them again on each pass. An initialisation flag keeps that recomputation
 * from running until all the widgets exist and have their starting values.
 */
#include "src/forms/Ecran38SimulateurHoraireHebdomadaireTheorique.h"

#include "src/classes/RoutinesWeb.h"
#include "src/classes/readWrite/Surveillant.h"
#include "src/interface/RoutinesFormulaires.h"

#include "src/classes/ActionsCollector.h"
#include "src/classes/TTheme.h"
#include "src/classes/TitresFenetres.h"
#include "src/classes/modele/ObjetMetier.h"
#include "src/classes/readWrite/ParametresMetier.h"
#include "src/interface/IconesTheme.h"
#include "zk/src/Routines.h"
#include "zk/src/gui/TFormHelper.h"
#include "zk/src/gui/THtPanel.h"
#include "zk/src/gui/THtPanelBuilder.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>

#include <cmath>

namespace thrx {

namespace {

// Share of a number of hours in whole hours, the fraction being dropped and not rounded: 50 % of
// 1607 is 803.5 and gives 803. The check line and the calculator button both go through here, so
// that they agree on the expected value.
int proportion(int aQuotite, int aHeures)
{
    return static_cast<int>(std::trunc(static_cast<float>(aQuotite) / 100.0f * static_cast<float>(aHeures)));
}

// The same share in minutes. Multiplying by 60 before truncating keeps the part of an hour that
// proportion loses: 50 % of 35 h gives 1050 minutes (17 h 30), where proportion would give 17 h.
int proportionMinutes(int aQuotite, int aHeures)
{
    return static_cast<int>(std::trunc(static_cast<float>(aQuotite) / 100.0f * static_cast<float>(aHeures) * 60.0f));
}

QString m(int aMinutes)
{
    return zk::formateMinutes(aMinutes, false);
}

const QString TEXTE_DEDUIRE = QStringLiteral(
    "Déduire dès le départ la totalité du \"Crédit formation\" (au prorata de la quotité de service) lors du calcul "
    "de l'horaire hebdomadaire de cet AED");
const QString TEXTE_NE_PAS_DEDUIRE = QStringLiteral(
    "Ne pas tenir compte du crédit formation dans le calcul initial de l'horaire hebdomadaire de cet AED mais plutôt "
    "noter et déduire les heures de formation au fur et à mesure de l'année scolaire et des justificatifs fournis");

} // namespace

// The match is exact against the truncated share: with 1607 h a year and 50 %, 803 gives the
// formula text, while 802 or 804 gives the red message.
TLigneNombreHeures ligneNombreHeures(int aHeuresContratAnnee, int aQuotite, int aHeures)
{
    if (aHeures != proportion(aQuotite, aHeuresContratAnnee))
        return {QStringLiteral("Le nombre d'heures ne correspond pas à la quotité de service choisie"), true};
    return {QStringLiteral("car %1 x ( %2 / 100 ) = %3").arg(aHeuresContratAnnee).arg(aQuotite).arg(aHeures), false};
}

// Without an AED or a current contract, the members not named in the initialiser keep the defaults
// of the struct, so the credit is deducted and the leave splitting is in proportion. The
// designated initialisers must stay in the declaration order of TEntreesSimulation.
TEntreesSimulation entreesSimulationAED(const TSurveillant *aAED, const TParametresMetier &aParametres)
{
    if (aAED == nullptr || aAED->contratActuel() == nullptr)
        return {.quotite = 100, .heures = aParametres.nombreHeuresContrat(), .semaines = 39, .formation = false};
    const TContrat &c = *aAED->contratActuel();
    // The contract's own choice about the credit is read only when the contract is in training;
    // otherwise the business parameter supplies the preset. The leave-splitting choice is not set
    // here and keeps its default of true.
    return {.quotite = c.quotite(),
            .heures = c.nombreHeures(),
            .semaines = c.nombreSemainesTravaillees(),
            .formation = c.enFormation(),
            .deduireCredit = c.enFormation() ? c.prendreEnCompteCreditFormation()
                                             : aParametres.tenirCompteCreditFormationCalculHoraires()};
}

// The weekly figure comes from TObjetMetier, while the rows are worked out here to explain it. A
// change to the calculation rule there must be carried into b and c below, or the detail would no
// longer lead to the figure shown.
TSimulation simule(const TEntreesSimulation &e, const TParametresMetier &p)
{
    TSimulation s;
    const int F = p.nombreHeuresFractionnementDesConges();
    const int C = p.nombreHeuresCreditFormation();
    try {
        // A standard exception raised for inputs that cannot be computed becomes a zero time,
        // which the next test treats like any other unusable result.
        s.horaire = TObjetMetier::calculeHoraireHebdomadaireEnMinutes(
            e.heures, C, F, e.quotite, e.semaines, e.formation ? TFormation::enFormation : TFormation::horsFormation,
            e.deduireCredit ? TCreditFormation::compte : TCreditFormation::nonCompte,
            e.fractionnementProrata ? TProrata::auProrata : TProrata::sansProrata);
    } catch (const std::exception &) {
        s.horaire = 0;
    }
    // Zero and negative times both count as not calculable. The early return then leaves lignes
    // and notes empty, so a caller must look at calculable before using them.
    s.calculable = s.horaire > 0;
    if (!s.calculable)
        return s;
    // Both deductions are in minutes. With 14 h for leave splitting and a 50 % share, b is 420 in
    // proportion and 840 without it.
    const int b = e.fractionnementProrata ? proportionMinutes(e.quotite, F) : F * 60;
    // Stays at zero unless the AED is in training and the credit is deducted, so the yearly total
    // below can subtract it without a condition.
    const int c = e.formation && e.deduireCredit ? proportionMinutes(e.quotite, C) : 0;
    s.lignes.push_back({QString(), QStringLiteral("%1h").arg(e.heures), QStringLiteral("Heures au contrat (a)")});
    s.lignes.push_back({QStringLiteral("-"), m(b), QStringLiteral("Heures pour fractionnement de congés (b)")});
    // Someone in training sees the credit row even when nothing is deducted, as 0h, because note
    // (c) explains that choice and needs a row to refer to.
    if (e.formation)
        s.lignes.push_back({QStringLiteral("-"), e.deduireCredit ? m(c) : QStringLiteral("0h"),
                            QStringLiteral("Heures pour \"Crédit formation\" (c)")});
    // The contract hours are brought to minutes before subtracting: 803 h with b at 420 and c at 0
    // gives 48180 - 420 = 47760 minutes, or 796 h.
    s.lignes.push_back(
        {QStringLiteral("="), m(e.heures * 60 - b - c), QStringLiteral("Heures à travailler au total sur l'année")});
    s.lignes.push_back({QStringLiteral("/"), QString::number(e.semaines), QStringLiteral("Semaines travaillées")});
    // This is the value returned by TObjetMetier and not a division of the two rows above.
    s.lignes.push_back({QString(), m(s.horaire), QStringLiteral("Horaire hebdomadaire théorique")});

    // Note (a) quotes the full-time hours of the parameters, whereas row (a) shows the hours
    // entered, so the two numbers differ for a part-time contract.
    s.notes << QStringLiteral("(a) Le nombre d'heures d'un contrat pour un temps plein est de %1h.")
                   .arg(p.nombreHeuresContrat());
    // The + binds tighter than the <<, so the sentence and its ending form a single entry of the
    // list. Two entries would be split apart by the separator that htmlSimulation puts between
    // notes.
    s.notes << QStringLiteral("(b) Le nombre d'heures pour fractionnement des congés est de %1h pour un temps plein")
                       .arg(F) +
                   (e.fractionnementProrata
                        ? QStringLiteral(" et vous avez choisi ici d'attribuer le nombre d'heures pour fractionnement "
                                         "des congés au prorata de la quotité de service.")
                        : QStringLiteral(" et vous avez choisi ici d'attribuer toutes les heures pour fractionnement "
                                         "des congés sans tenir compte de la quotité de service."));
    // Same condition as the row marked (c), so that the note and the row appear or disappear
    // together.
    if (e.formation)
        s.notes
            << QStringLiteral("(c) Le nombre d'heures du \"Crédit formation\" pour un temps plein est de %1h").arg(C) +
                   (e.deduireCredit
                        ? QStringLiteral(" et vous avez choisi ici de déduire dès le départ la totalité du "
                                         "\"Crédit formation\" (au prorata de la quotité de service) lors du calcul "
                                         "de l'horaire hebdomadaire.")
                        : QStringLiteral(" et vous avez choisi ici de ne pas tenir compte du \"Crédit formation\" "
                                         "dans le calcul initial de l'horaire hebdomadaire mais plutôt noter et "
                                         "déduire les heures de formation au fur et à mesure de l'année scolaire "
                                         "et des justificatifs fournis."));
    return s;
}

// Builds the body from the stored rows and notes without computing anything. A simulation that is
// not calculable gives only the warning block.
QString htmlSimulation(const TSimulation &aSimulation)
{
    if (!aSimulation.calculable)
        return zk::THtPanelBuilder::ENCADRE_DIV(
            QStringLiteral("<b>") +
                zk::THtml::echappe(QStringLiteral("Les paramètres actuels ne permettent pas de calculer l'horaire "
                                                  "hebdomadaire théorique.")) +
                QStringLiteral("<br><br>") + zk::THtml::echappe(QStringLiteral("Modifiez vos choix.")) +
                QStringLiteral("</b>"),
            QStringLiteral("attention"));
    // The result sits in a dark cell: rich text has no rounded floating box.
    QString h = QStringLiteral("<table><tr><td><span><b>Horaire hebdomadaire théorique</b></span></td>"
                               "<td width=\"20\"></td><td class=\"cadre\" bgcolor=\"#212f3d\" align=\"center\" "
                               "width=\"100\" height=\"40\"><span style=\"color: white; font-size: 18px; "
                               "font-weight: bold;\">%1</span></td></tr></table>")
                    .arg(zk::formateMinutes(aSimulation.horaire, false));
    h += QStringLiteral("<br>● Détail du calcul\u00A0:<br><br><table>");
    // The three texts go in through one arg call, so a percent sign inside one of them is not
    // taken for a placeholder. They are inserted as HTML without escaping, which a new label
    // containing < or & would have to allow for.
    for (const TLigneSimulation &l : aSimulation.lignes)
        h += QStringLiteral("<tr><td class=\"col1\" width=\"30\" align=\"center\"> %1 </td><td class=\"col2\" "
                            "width=\"90\" align=\"center\"> %2 </td><td class=\"col3\"> %3 </td></tr>")
                 .arg(l.operateur, l.valeur, l.libelle);
    h += QStringLiteral("</table><hr>");
    h += aSimulation.notes.join(QStringLiteral("<br><br>"));
    return h;
}

// aParametres is kept by reference and must outlive the dialog. The order of the body matters:
// widgets first, then the helper, the starting values, the connections, and last the single first
// computation.
TFormSimulateur::TFormSimulateur(QWidget *aOwner, const TTheme *aTheme, const TParametresMetier &aParametres,
                                 const TEntreesSimulation &aEntrees, const QString &aCaption)
    : QDialog(aOwner), FParametres(aParametres)
{
    Q_UNUSED(aTheme);
    setObjectName(QStringLiteral("FormSimulateur"));
    QWidget *principal = creePanneauPrincipal(*this);
    auto *contenu = new QVBoxLayout(principal);
    contenu->setContentsMargins(16, 12, 16, 12);
    auto *description = new zk::THtPanel(principal);
    description->setObjectName(QStringLiteral("pnlDescription"));
    zk::THtPanelParametres pd = parametresPanneauExplication();
    pd.AVERTISSEMENT = false;
    pd.INFORMATION = false;
    zk::THtPanelBuilder::injecte(
        *description, pd,
        QStringLiteral("Ce simulateur vous permet de comprendre comment sont calculés les horaires hebdomadaires "
                       "théoriques des AED en<br>fonction de leur quotité de service, du nombre d'heures au contrat et "
                       "du nombre de semaines travaillées mais aussi des différents<br>critères de calcul que vous "
                       "pouvez choisir pour la prise en compte des heures pour fractionnement des congés et des heures "
                       "de<br>l'éventuel \"Crédit formation\"."));
    contenu->addWidget(description);

    auto *grille = new QGridLayout;
    grille->setColumnStretch(2, 1);
    contenu->addLayout(grille);
    int ligne = 0;
    const auto badge = [&](int n) {
        auto *l = new QLabel(QStringLiteral("<b>%1</b>").arg(n), principal);
        return l;
    };
    // 1. Share.
    auto *quotite = new QWidget(principal);
    auto *dq = new QHBoxLayout(quotite);
    dq->setContentsMargins(0, 0, 0, 0);
    FQuotites = new QComboBox(quotite);
    FQuotites->setObjectName(QStringLiteral("cbbQuotites"));
    // The item at index i stands for i + 1 percent. The shortcut buttons, the starting value and
    // entrees all rely on this offset, so the list must stay complete and in order.
    for (int q = 1; q <= 100; ++q)
        FQuotites->addItem(QStringLiteral("%1 %").arg(q));
    dq->addWidget(FQuotites);
    for (int q : {25, 50, 75, 100}) {
        auto *b = new QToolButton(quotite);
        b->setObjectName(QStringLiteral("btn%1").arg(q));
        b->setText(QStringLiteral("%1%").arg(q));
        // Only the index is changed here; the simulation follows through the combo box's own
        // signal. 75 % selects index 74.
        connect(b, &QToolButton::clicked, this, [this, q] { FQuotites->setCurrentIndex(q - 1); });
        dq->addWidget(b);
    }
    dq->addStretch(1);
    grille->addWidget(badge(1), ligne, 0);
    grille->addWidget(new QLabel(QStringLiteral("Quotité de service"), principal), ligne, 1);
    grille->addWidget(quotite, ligne++, 2);
    // 2. Contract hours.
    auto *heures = new QWidget(principal);
    auto *dh = new QHBoxLayout(heures);
    dh->setContentsMargins(0, 0, 0, 0);
    FHeures = new QSpinBox(heures);
    FHeures->setObjectName(QStringLiteral("edtNombreHeuresContrat"));
    // setValue brings a number outside these limits back to the nearest one, so a preset of 0
    // hours shows as 1.
    FHeures->setRange(1, 1607);
    auto *calculer = new QToolButton(heures);
    calculer->setObjectName(QStringLiteral("btnCalculerNombreHeures"));
    calculer->setIcon(iconeDuTheme(QStringLiteral("accessories-calculator")));
    calculer->setToolTip(QStringLiteral("Calculer automatiquement le nombre d'heures au contrat en tenant compte de la "
                                        "quotité de service choisie"));
    FLigneHeures = new QLabel(heures);
    FLigneHeures->setObjectName(QStringLiteral("lblDetailCalculNombreHeures"));
    dh->addWidget(FHeures);
    dh->addWidget(calculer);
    dh->addWidget(FLigneHeures);
    dh->addStretch(1);
    grille->addWidget(badge(2), ligne, 0);
    grille->addWidget(new QLabel(QStringLiteral("Nombre d'heures au contrat"), principal), ligne, 1);
    grille->addWidget(heures, ligne++, 2);
    // 3. Weeks.
    FSemaines = new QSpinBox(principal);
    FSemaines->setObjectName(QStringLiteral("edtNombreSemainesTravaillees"));
    // The lower limit of 1 keeps a zero number of weeks from reaching the calculation through this
    // dialog.
    FSemaines->setRange(1, 53);
    FSemaines->setMaximumWidth(FSemaines->sizeHint().width() + 30);
    grille->addWidget(badge(3), ligne, 0);
    grille->addWidget(new QLabel(QStringLiteral("Nombre de semaines travaillées"), principal), ligne, 1);
    grille->addWidget(FSemaines, ligne++, 2);
    // 4. Training.
    FFormation = new QCheckBox(QStringLiteral("Oui"), principal);
    FFormation->setObjectName(QStringLiteral("cbFormationSuivie"));
    grille->addWidget(badge(4), ligne, 0);
    grille->addWidget(new QLabel(QStringLiteral("AED en formation\u00A0? "), principal), ligne, 1);
    grille->addWidget(FFormation, ligne++, 2);
    // Builds one pair of exclusive choices with a button to return to the parameters' choice. The
    // two radio buttons are handed back through the pointer references, which is how the form's
    // members get their values. Each call makes its own frame and button group, so the credit pair
    // and the leave-splitting pair do not uncheck each other.
    const auto groupe = [&](QRadioButton *&aPremier, QRadioButton *&aSecond, const QString &aTexte1,
                            const QString &aTexte2, const char *aBouton, const QString &aHint) {
        auto *cadre = new QWidget(principal);
        auto *g = new QGridLayout(cadre);
        g->setContentsMargins(0, 0, 0, 0);
        aPremier = new QRadioButton(cadre);
        aSecond = new QRadioButton(cadre);
        auto *groupe = new QButtonGroup(cadre);
        groupe->addButton(aPremier);
        groupe->addButton(aSecond);
        int r = 0;
        // The text sits in a separate label because a radio button does not wrap its own. The row
        // number advances only after the label is placed, which keeps a button and its text on the
        // same row.
        for (auto [bouton, texte] : {std::pair{aPremier, aTexte1}, std::pair{aSecond, aTexte2}}) {
            auto *l = new QLabel(texte, cadre);
            l->setWordWrap(true);
            g->addWidget(bouton, r, 0, Qt::AlignTop);
            g->addWidget(l, r++, 1);
        }
        auto *b = new QToolButton(cadre);
        // The name is what bouton later searches for to connect and enable this button, so it must
        // match the strings used there.
        b->setObjectName(QString::fromLatin1(aBouton));
        b->setIcon(iconeDuTheme(QStringLiteral("view-refresh")));
        b->setToolTip(aHint);
        g->addWidget(b, 0, 2, Qt::AlignTop);
        g->setColumnStretch(1, 1);
        return cadre;
    };
    // Goes under the training question in the last column without a number of its own, since it
    // only matters when that box is ticked.
    auto *credit = groupe(FDeduire, FNePasDeduire, TEXTE_DEDUIRE, TEXTE_NE_PAS_DEDUIRE, "btnHeuresFormationParametres",
                          QStringLiteral("Appliquer aux heures pour le \"Crédit formation\" le critère que vous avez "
                                         "choisi pour cette année scolaire"));
    grille->addWidget(credit, ligne++, 2);
    auto *fraction = groupe(
        FProrata, FSansProrata,
        QStringLiteral(
            "Attribuer le nombre d'heures pour fractionnement des congés au prorata de la quotité de service "
            "(c'est normalement ce qui est préconisé dans les textes officiels)"),
        QStringLiteral("Attribuer toutes les heures pour fractionnement des congés sans tenir compte de la quotité de "
                       "service"),
        "btnHeuresFractionParametres",
        QStringLiteral("Appliquer aux heures pour fractionnement des congés le critère que vous avez choisi pour cette "
                       "année scolaire"));
    grille->addWidget(badge(5), ligne, 0, Qt::AlignTop);
    auto *libelleFraction =
        new QLabel(QStringLiteral("Comment tenir compte des heures pour fractionnement des congés\u00A0?"), principal);
    libelleFraction->setWordWrap(true);
    grille->addWidget(libelleFraction, ligne, 1, Qt::AlignTop);
    grille->addWidget(fraction, ligne++, 2);

    FResultat = new zk::THtPanel(principal);
    FResultat->setObjectName(QStringLiteral("pnlSimulation"));
    contenu->addWidget(FResultat, 1);

    // The window takes the size its content asks for, but starts at no less than 988 by 900.
    resize(principal->sizeHint().expandedTo(QSize(988, 900)));
    FHelper = new zk::TFormHelper(
        this, aCaption, renvoieURLPageAide(QStringLiteral("19_10_simulateur_horaire_hebdomadaire_theorique.php")));
    configureBoutonFermer(*FHelper);

    // A share outside 1 to 100 is clamped before becoming an index: 0 selects 1 % and 150 selects
    // 100 %. These starting values are set before the connections are made, so they set off no
    // recomputation. The leave-splitting choice is taken from the parameters and not from
    // aEntrees.
    FQuotites->setCurrentIndex(std::clamp(aEntrees.quotite, 1, 100) - 1);
    FHeures->setValue(aEntrees.heures);
    FSemaines->setValue(aEntrees.semaines);
    FFormation->setChecked(aEntrees.formation);
    (aEntrees.deduireCredit ? FDeduire : FNePasDeduire)->setChecked(true);
    (FParametres.calculerFractionnementDeCongesAuProrata() ? FProrata : FSansProrata)->setChecked(true);

    // Takes no argument, so the same lambda fits signals that carry an index, a value or a state;
    // the recomputation reads the widgets itself.
    const auto relance = [this] { miseAJourSimulation(); };
    connect(FQuotites, &QComboBox::currentIndexChanged, this, relance);
    connect(FHeures, &QSpinBox::valueChanged, this, relance);
    connect(FSemaines, &QSpinBox::valueChanged, this, relance);
    connect(FFormation, &QCheckBox::toggled, this, relance);
    // Switching a choice toggles both buttons of its pair, so one click recomputes twice, each
    // time from the current state of the widgets.
    for (QRadioButton *r : {FDeduire, FNePasDeduire, FProrata, FSansProrata})
        connect(r, &QRadioButton::toggled, this, relance);
    // Uses the rounding of the check line: 75 % of 1607 is 1205.25 and sets 1205, which the line
    // then accepts. If the box already holds that value, no signal is sent and nothing is
    // recomputed.
    connect(calculer, &QToolButton::clicked, this, [this] {
        FHeures->setValue(proportion(FQuotites->currentIndex() + 1, FParametres.nombreHeuresContrat()));
    });
    // The lookup by name works only once groupe has created the button. The click restores the
    // choice of the parameters, and the radio buttons' signals do the rest.
    connect(bouton(QStringLiteral("btnHeuresFormationParametres")), &QToolButton::clicked, this, [this] {
        (FParametres.tenirCompteCreditFormationCalculHoraires() ? FDeduire : FNePasDeduire)->setChecked(true);
    });
    connect(bouton(QStringLiteral("btnHeuresFractionParametres")), &QToolButton::clicked, this, [this] {
        (FParametres.calculerFractionnementDeCongesAuProrata() ? FProrata : FSansProrata)->setChecked(true);
    });
    // Must be cleared before the call that follows, which would otherwise return at once and leave
    // the result panel empty when the dialog opens.
    FInitialisation = false;
    miseAJourSimulation();
}

// Searches all the descendants by object name and returns null for an unknown one. The callers in
// this class use the result without a test, so a renamed button must be renamed there too.
QToolButton *TFormSimulateur::bouton(const QString &aNom) const
{
    return findChild<QToolButton *>(aNom);
}

// The values are matched to the members of TEntreesSimulation by position. Reordering that struct
// could swap two integers or two booleans here without a compile error.
TEntreesSimulation TFormSimulateur::entrees() const
{
    return {FQuotites->currentIndex() + 1, FHeures->value(),      FSemaines->value(),
            FFormation->isChecked(),       FDeduire->isChecked(), FProrata->isChecked()};
}

// The one place where the display is refreshed: it reads the inputs, computes, then updates the
// result panel and the check line.
void TFormSimulateur::miseAJourSimulation()
{
    if (FInitialisation)
        return;
    const TEntreesSimulation e = entrees();
    // Without training the credit choice has no meaning and is greyed out, but its checked state
    // is kept and is there again when the box is ticked.
    FDeduire->setEnabled(e.formation);
    FNePasDeduire->setEnabled(e.formation);
    bouton(QStringLiteral("btnHeuresFormationParametres"))->setEnabled(e.formation);
    // Kept in the form so that simulation() returns the result currently displayed.
    FSimulation = simule(e, FParametres);
    zk::THtPanelParametres pr;
    pr.boutons = false;
    pr.A = false;
    pr.IMG = false;
    pr.INFORMATION = false;
    pr.iconeInformationAfficher = false;
    pr.bodyCouleurBordure = QStringLiteral("#3498DB");
    zk::THtPanelBuilder::injecte(*FResultat, pr, htmlSimulation(FSimulation), zk::THtmlPrecedent::efface);
    // The check runs on each pass, since a change of share alone can make unchanged hours
    // disagree: 803 h fits 50 % of 1607 h but not 51 %.
    const TLigneNombreHeures l = ligneNombreHeures(FParametres.nombreHeuresContrat(), e.quotite, e.heures);
    FLigneHeures->setText(l.texte);
    QPalette p = FLigneHeures->palette();
    // The normal colour comes from the dialog's palette and not from the label's, which may still
    // hold the red of an earlier pass.
    p.setColor(QPalette::WindowText, l.rouge ? QColor(Qt::red) : palette().color(QPalette::WindowText));
    FLigneHeures->setPalette(p);
}

// aChoixCredit equal to 0 means the credit is deducted from the start, and any other value means
// it is not.
bool afficheEcran38SimulateurHoraireHebdomadaireTheorique(QWidget *aOwner, const TTheme *aTheme,
                                                          TActionsCollector &aCollector,
                                                          const TParametresMetier &aParametres, int aQuotite,
                                                          int aSemaines, bool aFormation, int aChoixCredit, int aHeures,
                                                          const TCommandLine *aCommandLine)
{
    // The struct wants the hours before the weeks, while the parameters of this function give the
    // weeks first and the hours last. Both are integers, so the compiler would not notice a swap.
    TFormSimulateur form(aOwner, aTheme, aParametres,
                         {aQuotite, aHeures, aSemaines, aFormation, aChoixCredit == 0,
                          aParametres.calculerFractionnementDeCongesAuProrata()},
                         titreFenetre(22, aCommandLine));
    aCollector.actionOuvrirEcran38SimulateurHoraireHebdomadaireTheorique();
    // Blocks until the dialog is closed. The form lives on the stack, so its inputs and its last
    // simulation are gone on return and only the way it was closed reaches the caller.
    return form.exec() == QDialog::Accepted;
}

} // namespace thrx
