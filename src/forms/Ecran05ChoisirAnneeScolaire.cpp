/*
 * Asks for the school year to create and the first month of that year, either in the start-up
 * wizard or when adding a year to existing ones. The month drives the proposal: today's date and
 * the month give the current school year, and when years already exist the search moves on to a
 * free one. That proposal follows the month until the user steps the year herself. After each
 * change the accept button is recomputed, so a year already present cannot be validated. The
 * choice reaches the assistant only once the dialog has been accepted.
 */
#include "src/forms/Ecran05ChoisirAnneeScolaire.h"

#include "src/classes/ActionsCollector.h"
#include "src/classes/RoutinesWeb.h"
#include "src/classes/TTheme.h"
#include "src/classes/TitresFenetres.h"
#include "src/classes/readWrite/Academie.h"
#include "src/classes/readWrite/AnneeScolaire.h"
#include "src/classes/readWrite/AssistantDemarrage.h"
#include "src/interface/RoutinesFormulaires.h"

#include "zk/src/classes/THorloge.h"
#include "zk/src/classes/TMonitoring.h"
#include "zk/src/gui/Couleurs.h"
#include "zk/src/gui/RoutinesGUI.h"
#include "zk/src/gui/TFormHelper.h"
#include "zk/src/gui/THtPanelBuilder.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace thrx {

// --------------------------------------------------------------------- TSpinBoxAnneeScolaire

TSpinBoxAnneeScolaire::TSpinBoxAnneeScolaire(QWidget *aParent) : QSpinBox(aParent)
{
    // The year changes by its arrows only: its text looks like a label, not an input.
    lineEdit()->setReadOnly(true);
    lineEdit()->setCursor(Qt::ArrowCursor);
    QPalette p = lineEdit()->palette();
    // The field takes the window's own background, so it no longer stands out as something to type
    // in.
    p.setColor(QPalette::Base, p.color(QPalette::Window));
    lineEdit()->setPalette(p);
    setAlignment(Qt::AlignCenter);
}

QString TSpinBoxAnneeScolaire::textFromValue(int aValeur) const
{
    return TAnneeScolaire::chaine(aValeur);
}

// Inverse of textFromValue: it relies on the year's text starting with its first calendar year in
// four digits. Text that does not start with a number gives 0.
int TSpinBoxAnneeScolaire::valueFromText(const QString &aTexte) const
{
    return aTexte.left(4).toInt();
}

// Round trip: the text is read as a year, written again and compared, so only the exact wording
// textFromValue produces passes. Nothing is ever Intermediate, which leaves no room for a
// half-typed year.
QValidator::State TSpinBoxAnneeScolaire::validate(QString &aTexte, int &aPosition) const
{
    Q_UNUSED(aPosition);
    return aTexte == textFromValue(valueFromText(aTexte)) ? QValidator::Acceptable : QValidator::Invalid;
}

// ----------------------------------------------------------------- TFormChoisirAnneeScolaire

TFormChoisirAnneeScolaire::TFormChoisirAnneeScolaire(QWidget *aOwner, const TTheme &aTheme,
                                                     TAssistantDemarrage &aAssistantDemarrage,
                                                     const TCommandLine *aCommandLine,
                                                     const QStringList *aListeAnneesScolairesExistantes)
    : QDialog(aOwner), FAssistantDemarrage(aAssistantDemarrage),
      FListeAnneesScolairesExistantes(aListeAnneesScolairesExistantes ? *aListeAnneesScolairesExistantes
                                                                      : QStringList()),
      FModeNouvelleAnneeScolaire(aListeAnneesScolairesExistantes != nullptr)
{
    ZK_TRACE_ROUTINE("TFormChoisirAnneeScolaire.Create");
    setObjectName(QStringLiteral("Ecran05ChoisirAnneeScolaire"));
    resize(643, 380);
    // The mode comes from the list pointer alone: null is the start-up wizard, while a list, even
    // an empty one, means a new school year and selects the other title and help page.
    FHelper = creeFormHelper(this, titreFenetre(FModeNouvelleAnneeScolaire ? 68 : 5, aCommandLine),
                             renvoieURLPageAide(FModeNouvelleAnneeScolaire
                                                    ? QStringLiteral("20_01_assistant_nouvelle_annee_scolaire.php")
                                                    : QStringLiteral("02_02_choisir_annee_scolaire.php")));

    QWidget *principal = FHelper->panneauPrincipal();
    const TColonneFormulaire colonne = creeColonneAvecDescription(principal, 15);
    QVBoxLayout *disposition = colonne.disposition;
    pnlDescription = colonne.description;

    const QColor pastilles = zk::versQColor(aTheme.couleurPastilles());
    auto *grille = new QGridLayout;
    grille->setHorizontalSpacing(10);
    grille->setVerticalSpacing(12);
    auto *lblAnneeScolaire = creeLabelGras(QStringLiteral("Quelle année scolaire\u00A0?"), principal);
    lblAnneeScolaire->setObjectName(QStringLiteral("lblAnneeScolaire"));
    auto *lblPremierMois =
        creeLabelGras(QStringLiteral("Quel est le mois de la rentrée \"Vie Scolaire\"\u00A0?"), principal);
    lblPremierMois->setObjectName(QStringLiteral("lblPremierMois"));
    UpDownAnnee = new TSpinBoxAnneeScolaire(principal);
    UpDownAnnee->setObjectName(QStringLiteral("UpDownAnnee"));
    // Must come before the first setValue: a QSpinBox starts with the range 0 to 99 and would
    // clamp any proposed year to it.
    UpDownAnnee->setRange(ANNEE_MINIMALE, ANNEE_MAXIMALE);
    UpDownAnnee->setToolTip(QStringLiteral("Choisissez l'année scolaire à créer"));
    UpDownAnnee->setMinimumWidth(160);
    cbbPremierMois = new QComboBox(principal);
    cbbPremierMois->setObjectName(QStringLiteral("cbbPremierMois"));
    cbbPremierMois->setMinimumWidth(160);
    grille->addWidget(creePastille(1, pastilles, principal), 0, 0);
    grille->addWidget(lblAnneeScolaire, 0, 1);
    grille->addWidget(UpDownAnnee, 0, 2);
    grille->addWidget(creePastille(2, pastilles, principal), 1, 0);
    grille->addWidget(lblPremierMois, 1, 1);
    grille->addWidget(cbbPremierMois, 1, 2);
    // The empty fourth column takes the spare width, keeping the questions and their fields
    // together on the left.
    grille->setColumnStretch(3, 1);
    disposition->addLayout(grille);
    disposition->addStretch(1);

    zk::remplitComboMois(cbbPremierMois, 1, -1, 12);
    // Only a French school abroad picks its month. Elsewhere the list is locked on the académie's
    // month, stored as an index one lower: September, month 9, is index 8. Without a school
    // identity it is locked too, and keeps the selection it was filled with.
    if (lyceeFrancaisAEtranger()) {
        cbbPremierMois->setEnabled(true);
    } else {
        cbbPremierMois->setEnabled(false);
        if (const TIdentiteEtablissement *identite = FAssistantDemarrage.identiteEtablissement())
            cbbPremierMois->setCurrentIndex(identite->academie().premierMois() - 1);
    }
    // Needs the month list filled and set, since the proposed year depends on it.
    proposeAnnee();

    zk::THtPanelParametres p = parametresPanneauDescription();
    QStringList html;
    html << (FModeNouvelleAnneeScolaire
                 ? QStringLiteral("Cet assistant de création d'une nouvelle année scolaire vous guide à travers<br> 6 "
                                  "étapes afin que vous puissiez définir ou préciser toutes les informations<br> "
                                  "nécessaires pour commencer à travailler.")
                 : QStringLiteral("L'Assistant de démarrage vous guide à travers 6 étapes afin que vous puissiez<br> "
                                  "définir ou préciser toutes les informations nécessaires pour commencer à<br>"
                                  "travailler."));
    html << QStringLiteral("<br><br>");
    html << QStringLiteral("L'étape n°1 consiste juste à choisir l'année scolaire que vous souhaitez entamer.<br>");
    html << QStringLiteral("Le mois de la rentrée \"Vie Scolaire\" est ensuite automatiquement déduit de l'académie "
                           "de votre établissement. ");
    html << QStringLiteral("À moins que vous n'exerciez dans un établissement français à l'étranger où, dans ce cas, "
                           "vous devez préciser vous-même le mois de la rentrée \"Vie Scolaire\".");
    zk::THtPanelBuilder::injecte(*pnlDescription, p, html, zk::THtmlPrecedent::conserve, zk::TBaliseBody::sans);

    connect(cbbPremierMois, &QComboBox::currentIndexChanged, this, [this] {
        executeAvecGarde("TFormChoisirAnneeScolaire.cbbPremierMoisChange", [this] {
            proposeAnnee();
            // Called explicitly because proposeAnnee silences the year field, whose own handler
            // therefore does not refresh the button.
            gererGUI();
        });
    });
    // Connected once the year is offered: only her steps mark it chosen.
    connect(UpDownAnnee, &QSpinBox::valueChanged, this, [this] {
        executeAvecGarde("TFormChoisirAnneeScolaire.UpDownAnneeClick", [this] {
            // Nothing sets this back to false: from her first step on, changing the month no
            // longer moves the year.
            FAnneeChoisie = true;
            gererGUI();
        });
    });
    gererGUI();
}

// First calendar year of the school year that holds the date; only the month counts, not the day.
// With a first month of 9, 15 March 2025 gives 2024 and 1 September 2025 gives 2025.
int TFormChoisirAnneeScolaire::anneeContenant(const QDate &aAujourdhui, int aPremierMois)
{
    return aAujourdhui.month() >= aPremierMois ? aAujourdhui.year() : aAujourdhui.year() - 1;
}

int TFormChoisirAnneeScolaire::anneeProposee(const QDate &aAujourdhui, int aPremierMois,
                                             const QStringList *aListeAnneesScolairesExistantes)
{
    // Clamped so that a clock set outside the accepted years still gives a start from which the
    // search below can run.
    const int courante = std::clamp(anneeContenant(aAujourdhui, aPremierMois), ANNEE_MINIMALE, ANNEE_MAXIMALE);
    if (!aListeAnneesScolairesExistantes)
        return courante;
    const auto libre = [aListeAnneesScolairesExistantes](int aAnnee) {
        return !aListeAnneesScolairesExistantes->contains(TAnneeScolaire::chaine(aAnnee));
    };
    // Later years come first: with 2025 current and 2025 and 2026 already present, the answer is
    // 2027.
    for (int annee = courante; annee <= ANNEE_MAXIMALE; ++annee)
        if (libre(annee))
            return annee;
    // Reached only when every year from the current one to the maximum is taken. It climbs from
    // the minimum, so it returns the oldest free year, not the one nearest to today.
    for (int annee = ANNEE_MINIMALE; annee < courante; ++annee)
        if (libre(annee))
            return annee;
    // Every year is taken: the value returned exists already, and gererGUI then strikes it out and
    // keeps the button disabled.
    return ANNEE_MAXIMALE;
}

// Month number from 1 to 12, read from the list when something is selected (index 8 gives 9),
// otherwise from the académie.
int TFormChoisirAnneeScolaire::premierMois() const
{
    if (cbbPremierMois->currentIndex() >= 0)
        return cbbPremierMois->currentIndex() + 1;
    // Without a school identity (never in the wizards), an académie's usual month.
    const TIdentiteEtablissement *identite = FAssistantDemarrage.identiteEtablissement();
    return identite ? identite->academie().premierMois() : TAcademie().premierMois();
}

void TFormChoisirAnneeScolaire::proposeAnnee()
{
    if (FAnneeChoisie)
        return;
    // Without this, setValue would fire the valueChanged handler, which would take the proposal
    // for her own choice and freeze the year.
    const QSignalBlocker silence(UpDownAnnee);
    UpDownAnnee->setValue(anneeProposee(zk::THorloge::aujourdhui(), premierMois(),
                                        FModeNouvelleAnneeScolaire ? &FListeAnneesScolairesExistantes : nullptr));
}

// False when there is no school identity, which leaves the month locked and not required.
bool TFormChoisirAnneeScolaire::lyceeFrancaisAEtranger() const
{
    const TIdentiteEtablissement *identite = FAssistantDemarrage.identiteEtablissement();
    return identite && identite->academie().lyceeFrancaisAEtranger();
}

void TFormChoisirAnneeScolaire::gererGUI()
{
    // Years are compared by their text, as in anneeProposee, so the list must hold them in the
    // form TAnneeScolaire::chaine gives. In the start-up wizard the list is empty and no year is
    // refused.
    const bool existe = FListeAnneesScolairesExistantes.contains(TAnneeScolaire::chaine(UpDownAnnee->value()));
    // Starts from the current font and changes the strike-out alone, both ways, so the line
    // disappears again when she steps to a free year.
    QFont f = UpDownAnnee->font();
    f.setStrikeOut(existe);
    UpDownAnnee->setFont(f);
    FHelper->boutonValider()->setEnabled(!existe && (!lyceeFrancaisAEtranger() || cbbPremierMois->currentIndex() >= 0));
}

// Reads the widgets directly, so it has to run while the form still exists and after acceptance,
// when gererGUI's conditions held.
void TFormChoisirAnneeScolaire::appliqueResultat()
{
    // Without a school identity there is no académie to give a month to.
    const int mois = FAssistantDemarrage.identiteEtablissement() ? cbbPremierMois->currentIndex() + 1 : -1;
    FAssistantDemarrage.fixeDebutAnneeScolaire(UpDownAnnee->value(), mois);
}

// Runs the dialog modally and returns true only when it was accepted; on cancel,
// fixeDebutAnneeScolaire is not called. The opening is reported to the collector before the dialog
// runs, so a cancelled one is reported as well.
bool afficheEcran05ChoisirAnneeScolaire(QWidget *aOwner, const TTheme &aTheme, TActionsCollector &aCollector,
                                        TAssistantDemarrage &aAssistantDemarrage, const TCommandLine *aCommandLine,
                                        const QStringList *aListeAnneesScolairesExistantes)
{
    ZK_TRACE_ROUTINE("afficheEcran05ChoisirAnneeScolaire");
    TFormChoisirAnneeScolaire form(aOwner, aTheme, aAssistantDemarrage, aCommandLine, aListeAnneesScolairesExistantes);
    aCollector.actionOuvrirEcran05ChoisirAnneeScolaire();
    if (form.exec() != QDialog::Accepted)
        return false;
    form.appliqueResultat();
    return true;
}

} // namespace thrx
