/*
 * Shows the dialog where the user checks the yearly hour figures, makes two either-or choices and
 * sets the night allowance. One form serves three situations, told apart by the pointers given to
 * its constructor: the first-start wizard, the new-school-year wizard and the plain edit of
 * existing parameters. The constructor builds the controls, fills them from defaults or from a
 * source, and only then connects the signals that switch "Valider" on or off. The two functions at
 * the end scale the form, run it, and write the controls back through ecritDans only once the
 * dialog is accepted.
 */
#include "src/forms/Ecran07ParametresMetier.h"

#include "src/classes/ActionsCollector.h"
#include "src/classes/RoutinesWeb.h"
#include "src/classes/TTheme.h"
#include "src/classes/TitresFenetres.h"
#include "src/classes/readWrite/AssistantDemarrage.h"
#include "src/classes/readWrite/OrganisationSemaine.h"
#include "src/classes/readWrite/ParametresMetier.h"
#include "src/interface/RoutinesFormulaires.h"

#include "zk/BuildInfo.h"
#include "zk/src/classes/TMonitoring.h"
#include "zk/src/gui/Couleurs.h"
#include "zk/src/gui/RoutinesGUI.h"
#include "zk/src/gui/TFormHelper.h"
#include "zk/src/gui/THtPanelBuilder.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace thrx {

namespace {

// Also serves as a row index of the hour combo, where the row number counts as the hour: row 3
// stands for 3 h, that is 180 minutes.
constexpr int FORFAIT_NUIT_HEURES_DEFAUT = 3;

// The wrapped text of a radio button: a click on it is a click on the button.
class TTexteRadio : public QLabel
{
public:
    // A QRadioButton cannot wrap its own caption, so the long sentences live in this label and the
    // radio beside it has no text.
    TTexteRadio(const QString &aTexte, QRadioButton *aRadio, QWidget *aParent) : QLabel(aTexte, aParent), FRadio(aRadio)
    {
        // Plain text turns off QLabel's automatic detection of rich text, so the caption is shown
        // exactly as written.
        setWordWrap(true);
        setTextFormat(Qt::PlainText);
    }

protected:
    void mouseReleaseEvent(QMouseEvent *aEvenement) override
    {
        // Releasing outside the label cancels the click, as on a real button. click() is used
        // rather than setChecked() because only a click makes the button group emit idClicked, the
        // signal that leads to gererGUI.
        if (aEvenement->button() == Qt::LeftButton && rect().contains(aEvenement->position().toPoint()))
            FRadio->click();
        QLabel::mouseReleaseEvent(aEvenement);
    }

private:
    // Not owned: the radio and this label are both children of the widget passed as parent, which
    // deletes them.
    QRadioButton *FRadio;
};

// The range does the validation, so no later code checks these numbers. QSpinBox clamps what
// setValue gives it: with a maximum of 99, a stored 120 is shown as 99, and 99 is what ecritDans
// then writes. Zero becomes 1 in the same way.
QSpinBox *creeEdit(QWidget *aParent, const QString &aNom, int aMaximum)
{
    auto *e = new QSpinBox(aParent);
    e->setObjectName(aNom);
    e->setRange(1, aMaximum);
    e->setAlignment(Qt::AlignCenter);
    // The French locale decides the thousands separator switched on by the next line: 1500 is
    // displayed with a space after the 1.
    e->setLocale(QLocale(QLocale::French, QLocale::France));
    e->setGroupSeparatorShown(true);
    e->setMinimumWidth(110);
    e->setToolTip(QStringLiteral("Normalement on ne modifie pas cette valeur"));
    return e;
}

// Two exclusive choices, none made at first.
QButtonGroup *creeGroupe(QWidget *aParent, QGridLayout *aGrille, int aLigne, const QString &aNom,
                         const QString &aTexte0, const QString &aTexte1)
{
    // The group is a child of the form's panel and is only logic; the visible radios and texts go
    // into the grid through their own layout.
    auto *groupe = new QButtonGroup(aParent);
    groupe->setObjectName(aNom);
    groupe->setExclusive(true);
    auto *choix = new QVBoxLayout;
    choix->setSpacing(6);
    for (int i = 0; i < 2; ++i) {
        auto *radio = new QRadioButton(aParent);
        radio->setObjectName(aNom + QString::number(i));
        // The ids carry meaning: 0 is the first text and is read as "true" by the constructor and
        // ecritDans, 1 as "false". While nothing is checked, checkedId() returns -1, which
        // gererGUI tests. Swapping the two texts would invert the stored settings.
        groupe->addButton(radio, i);
        auto *ligne = new QHBoxLayout;
        ligne->addWidget(radio, 0, Qt::AlignTop);
        // The stretch of 1 gives the text the remaining width to wrap in, while the radio keeps
        // its natural size, aligned with the first line.
        ligne->addWidget(new TTexteRadio(i == 0 ? aTexte0 : aTexte1, radio, aParent), 1);
        choix->addLayout(ligne);
    }
    // Starts at column 1 and spans three columns, so the choices line up under the title and leave
    // the badge column empty.
    aGrille->addLayout(choix, aLigne, 1, 1, 3);
    return groupe;
}

} // namespace

// A wizard pointer means wizard mode; adding the active year's parameters makes it the
// new-school-year wizard. In wizard mode aInternat and aParametresMetier are ignored: the
// boarding-school flag comes from the week organisation held by the wizard, and is false when
// there is none yet. Outside the wizard aInternat is used as given.
TFormParametresMetier::TFormParametresMetier(QWidget *aOwner, const TTheme &aTheme,
                                             TAssistantDemarrage *aAssistantDemarrage,
                                             const TParametresMetier *aParametresMetierActuels,
                                             const TParametresMetier *aParametresMetier, bool aInternat,
                                             const TCommandLine *aCommandLine)
    : QDialog(aOwner), FModeAssistantDemarrage(aAssistantDemarrage != nullptr),
      FModeNouvelleAnneeScolaire(aAssistantDemarrage && aParametresMetierActuels),
      FInternat(aAssistantDemarrage ? aAssistantDemarrage->organisationHebdomadaire() &&
                                          aAssistantDemarrage->organisationHebdomadaire()->internat()
                                    : aInternat),
      FForfaitNuitPrecedent(TParametresMetier().tempsEnMinutesForfaitNuit())
{
    ZK_TRACE_ROUTINE("TFormParametresMetier.Create");
    setObjectName(QStringLiteral("Ecran07ParametresMetier"));
    resize(992, 762);
    const int titre = !FModeAssistantDemarrage ? 54 : (FModeNouvelleAnneeScolaire ? 70 : 7);
    FHelper = creeFormHelper(this, titreFenetre(titre, aCommandLine),
                             renvoieURLPageAide(QStringLiteral("02_04_definir_parametres_metier.php")));
    // The order matters: creeControles needs FHelper for its panel and FInternat for the combos,
    // and it creates the pnlDescription that remplitDescription fills.
    creeControles(aTheme);
    remplitDescription();

    // The values shown first, then those of the source, when there is one.
    const TParametresMetier defaut;
    // Gives the numeric controls a value even when no source follows. The radio groups are
    // deliberately not part of remplitDepuis: with defaults alone they stay unchecked and the user
    // has to choose.
    remplitDepuis(aParametresMetier && !FModeAssistantDemarrage ? *aParametresMetier : defaut);

    // In order of priority: what this wizard step already validated, so that coming back to it
    // restores the entries; then the active year's parameters; and outside the wizard the
    // parameters being edited. A first pass through the first-start wizard leaves this null.
    const TParametresMetier *source = nullptr;
    if (FModeAssistantDemarrage && aAssistantDemarrage->etape3Validee())
        source = aAssistantDemarrage->parametresMetier();
    else if (FModeNouvelleAnneeScolaire)
        source = aParametresMetierActuels;
    else if (!FModeAssistantDemarrage)
        source = aParametresMetier;
    if (source) {
        remplitDepuis(*source);
        // Same mapping as in ecritDans, read the other way: true selects button 0, false button 1.
        rgPrendreEnCompteCreditFormation->button(source->tenirCompteCreditFormationCalculHoraires() ? 0 : 1)
            ->setChecked(true);
        rgFractionnementConges->button(source->calculerFractionnementDeCongesAuProrata() ? 0 : 1)->setChecked(true);
        // Kept aside because without a boarding school the combos are empty and cannot hold the
        // value; ecritDans then gives it back unchanged.
        FForfaitNuitPrecedent = source->tempsEnMinutesForfaitNuit();
    }

    // Connected after the filling above, so the setValue calls do not run gererGUI on a
    // half-filled form.
    const auto changement = [this] { executeAvecGarde("TFormParametresMetier.gererGUI", [this] { gererGUI(); }); };
    for (QSpinBox *e : {edtNombreHeuresContrat, edtNombreHeuresCreditFormation, edtNombreHeuresFractionnementConges})
        connect(e, &QSpinBox::valueChanged, this, changement);
    connect(rgPrendreEnCompteCreditFormation, &QButtonGroup::idClicked, this, changement);
    connect(rgFractionnementConges, &QButtonGroup::idClicked, this, changement);
    // Needed once by hand: checking a radio with setChecked emits no idClicked, so nothing else
    // would set the initial state of "Valider".
    gererGUI();
}

// Lays out a grid of six rows: titles with their control on rows 0, 1, 3 and 5, the two choice
// groups on rows 2 and 4. The night combos are always created, so the other methods can rely on
// the pointers, but they are filled only when there is a boarding school.
void TFormParametresMetier::creeControles(const TTheme &aTheme)
{
    QWidget *principal = FHelper->panneauPrincipal();
    const TColonneFormulaire colonne = creeColonneAvecDescription(principal, 12);
    QVBoxLayout *disposition = colonne.disposition;
    pnlDescription = colonne.description;

    const QColor pastilles = zk::versQColor(aTheme.couleurPastilles());
    auto *grille = new QGridLayout;
    grille->setHorizontalSpacing(10);
    grille->setVerticalSpacing(8);
    // The empty column 2 absorbs the spare width, which pushes the controls of column 3 to the
    // right edge.
    grille->setColumnStretch(2, 1);
    // Row and badge number are separate because the choice groups take rows without a badge:
    // badges 1, 2, 3, 4 sit on rows 0, 1, 3, 5.
    const auto ligneTitre = [&](int aLigne, int aPastille, const QString &aNom, const QString &aTexte,
                                QWidget *aControle) {
        grille->addWidget(creePastille(aPastille, pastilles, principal), aLigne, 0);
        auto *label = creeLabelGras(aTexte, principal);
        label->setObjectName(aNom);
        grille->addWidget(label, aLigne, 1);
        grille->addWidget(aControle, aLigne, 3);
    };

    edtNombreHeuresContrat = creeEdit(principal, QStringLiteral("edtNombreHeuresContrat"), 9999);
    edtNombreHeuresCreditFormation = creeEdit(principal, QStringLiteral("edtNombreHeuresCreditFormation"), 9999);
    edtNombreHeuresFractionnementConges =
        creeEdit(principal, QStringLiteral("edtNombreHeuresFractionnementConges"), 99);
    ligneTitre(0, 1, QStringLiteral("lblNombreHeuresContrat"),
               QStringLiteral("Nombre d'heures d'un contrat pour un temps plein"), edtNombreHeuresContrat);
    ligneTitre(1, 2, QStringLiteral("lblNombreHeuresCreditFormation"),
               QStringLiteral("Nombre d'heures du \"Crédit formation\" pour un temps plein"),
               edtNombreHeuresCreditFormation);
    rgPrendreEnCompteCreditFormation = creeGroupe(
        principal, grille, 2, QStringLiteral("rgPrendreEnCompteCreditFormation"),
        QStringLiteral("Déduire dès le départ la totalité du \"Crédit formation\" (au prorata de la quotité de "
                       "service) lors du calcul de l'horaire hebdomadaire des AED"),
        QStringLiteral("Ne pas tenir compte du \"Crédit formation\" dans le calcul initial de l'horaire hebdomadaire "
                       "des AED mais plutôt noter et déduire les heures de formation au fur et à mesure de l'année "
                       "scolaire et des justificatifs fournis"));
    ligneTitre(3, 3, QStringLiteral("lblFractionnementConges"),
               QStringLiteral("Nombre d'heures pour fractionnement des congés pour un temps plein"),
               edtNombreHeuresFractionnementConges);
    rgFractionnementConges = creeGroupe(
        principal, grille, 4, QStringLiteral("rgFractionnementConges"),
        QStringLiteral("Attribuer le nombre d'heures pour fractionnement des congés au prorata de la quotité de "
                       "service (c'est normalement ce qui est préconisé dans les textes officiels)"),
        QStringLiteral("Attribuer toutes les heures pour fractionnement des congés sans tenir compte de la quotité "
                       "de service"));

    // Groups the two combos in one widget, since ligneTitre places a single control per row. The
    // zero margins below keep it aligned with the spin boxes above.
    auto *forfait = new QWidget(principal);
    auto *ligneForfait = new QHBoxLayout(forfait);
    ligneForfait->setContentsMargins(0, 0, 0, 0);
    cbbHeuresForfaitNuit = new QComboBox(forfait);
    cbbHeuresForfaitNuit->setObjectName(QStringLiteral("cbbHeuresForfaitNuit"));
    cbbMinutesForfaitNuit = new QComboBox(forfait);
    cbbMinutesForfaitNuit->setObjectName(QStringLiteral("cbbMinutesForfaitNuit"));
    // Both start disabled and are enabled at the end of this method if FInternat is set.
    for (QComboBox *c : {cbbHeuresForfaitNuit, cbbMinutesForfaitNuit}) {
        c->setEnabled(false);
        c->setMinimumContentsLength(3);
        // The width follows the minimum length of 3 characters and not the items, so the combos
        // look the same whether filled or empty.
        c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        ligneForfait->addWidget(c);
    }
    ligneTitre(5, 4, QStringLiteral("lblTempsEnMinutesForfaitNuit"),
               QStringLiteral("Temps à déduire pour un \"forfait nuit\" à l'internat"), forfait);
    grille->setRowMinimumHeight(5, 34);
    disposition->addLayout(grille);
    disposition->addStretch(1);

    // Without a boarding school the combos stay empty and their currentIndex is -1. Computing a
    // duration from them would give -1 * 60 - 1 = -61, hence the FInternat tests in remplitDepuis
    // and ecritDans.
    if (FInternat) {
        zk::remplitComboHeures(cbbHeuresForfaitNuit, FORFAIT_NUIT_HEURES_DEFAUT, 25);
        zk::remplitComboMinutes(cbbMinutesForfaitNuit, 0, 30);
        cbbHeuresForfaitNuit->setEnabled(true);
        cbbMinutesForfaitNuit->setEnabled(true);
    }
}

void TFormParametresMetier::remplitDescription()
{
    zk::THtPanelParametres p = parametresPanneauDescription();
    p.alertePrimary = true;
    // The four values are replaced in a single pass, so a percent sign inside one of them is not
    // taken for another placeholder. Only texts sent through this lambda may contain %1 to %4; the
    // other pieces are added as they are.
    const auto figures = [](const QString &aTexte) {
        return aTexte.arg(QLatin1String(zk::buildinfo::nomProgramme), QString::number(HEURES_CONTRAT_OFFICIELLES),
                          QString::number(HEURES_FRACTIONNEMENT_OFFICIELLES),
                          QString::number(HEURES_CREDIT_FORMATION_OFFICIELLES));
    };
    QStringList html;
    // The wizard texts speak of choices still to be made, the other branch of settings already in
    // force. A change to the rules explained here has to be made in both.
    if (FModeAssistantDemarrage) {
        if (FModeNouvelleAnneeScolaire) {
            html << figures(QStringLiteral("L'étape n°3 de l'assistant de création d'une nouvelle année scolaire "
                                           "permet de vérifier que les 3 horaires utilisés dans<br> \"%1\" sont "
                                           "conformes aux textes officiels (%2h/%3h/%4h). "));
            html << QStringLiteral("Normalement c'est le cas et on n'a donc pas à les<br> modifier. Par défaut, les "
                                   "paramètres de l'année scolaire actuellement active sont pré-renseignés.");
        } else {
            html << figures(QStringLiteral("L'étape n°3 de l'Assistant de démarrage permet de vérifier que les 3 "
                                           "horaires utilisés dans \"%1\" sont conformes<br> aux textes officiels "
                                           "(%2h/%3h/%4h). "));
            html << QStringLiteral("Normalement c'est le cas et on n'a donc pas à les modifier.");
        }
        html << QStringLiteral("<br><br>");
        html << QStringLiteral("Cette étape permet aussi de choisir comment seront comptabilisées les heures pour "
                               "fractionnement des congés et les heures<br> du \"Crédit formation\".");
        html << QStringLiteral("<ul>");
        html << QStringLiteral("<li>Pour les heures pour fractionnement des congés, le choix que vous allez faire ici "
                               "sera ensuite <b>systématiquement appliqué à <u>tous</u> les AED de votre équipe</b> "
                               "pour le calcul des horaires hebdomadaires à effectuer.</li>");
        if (!FModeNouvelleAnneeScolaire)
            html << QStringLiteral("<br>");
        // The list item opened here is closed by the next piece, so these two must stay together
        // and in this order.
        html << QStringLiteral("<li>Pour les heures du \"Crédit formation\" en revanche, le choix que vous allez faire "
                               "ici sera celui appliqué <b>par défaut</b> à la création de tout nouvel AED ");
        html << QStringLiteral("mais <b>vous pourrez le modifier ensuite <u>au cas par cas</u> pour chaque AED de "
                               "votre équipe</b>.</li>");
        html << QStringLiteral("</ul>");
        html << QStringLiteral("Enfin, s'il y a un internat dans votre établissement, vous devez indiquer le nombre "
                               "d'heures qui sera décompté d'un temps de service pour un \"forfait nuit\". ");
        html << QStringLiteral("<br><br>");
        html << zk::THtPanelBuilder::ALERTE(QStringLiteral("Toutes les données saisies et les choix faits ici pourront "
                                                           "être modifiés si nécessaire à tout moment pendant l'année "
                                                           "scolaire."),
                                            zk::TAlertes::taPrimary, zk::TCoinsAlerte::carres,
                                            zk::TCentrageAlerte::centree);
    } else {
        html << figures(QStringLiteral("Cette boîte de dialogue permet de vérifier que les 3 horaires utilisés dans "
                                       "\"%1\" sont conformes aux textes<br> officiels (%2h/%3h/%4h). "));
        html << QStringLiteral("Normalement c'est le cas et on n'a donc pas à les modifier.");
        html << QStringLiteral("<br><br>");
        html << QStringLiteral("Cette boîte de dialogue permet aussi de choisir comment sont comptabilisées les heures "
                               "pour fractionnement des congés et les heures<br> du \"Crédit formation\".");
        html << QStringLiteral("<ul>");
        html << QStringLiteral("<li>Pour les heures pour fractionnement des congés, le choix que vous faites ici est "
                               "ensuite <b>systématiquement appliqué à <u>tous</u> les AED de votre équipe</b> pour le "
                               "calcul des horaires hebdomadaires à effectuer.</li>");
        html << QStringLiteral("<br>");
        html << QStringLiteral("<li>Pour les heures du \"Crédit formation\" en revanche, le choix que vous faites ici "
                               "est celui appliqué <b>par défaut</b> à la création de tout nouvel AED ");
        html << QStringLiteral("mais <b>vous pouvez le modifier ensuite <u>au cas par cas</u> pour chaque AED de votre "
                               "équipe</b>.</li>");
        html << QStringLiteral("</ul>");
        html << QStringLiteral("Enfin, s'il y a un internat dans votre établissement, vous devez indiquer le nombre "
                               "d'heures qui est décompté d'un temps de service pour un \"forfait nuit\". ");
        html << QStringLiteral("<br><br>");
        html << zk::THtPanelBuilder::ALERTE(QStringLiteral("Toutes les données saisies et les choix faits ici peuvent "
                                                           "être modifiés si nécessaire à tout moment pendant l'année "
                                                           "scolaire."),
                                            zk::TAlertes::taPrimary, zk::TCoinsAlerte::carres,
                                            zk::TCentrageAlerte::centree);
    }
    zk::THtPanelBuilder::injecte(*pnlDescription, p, html, zk::THtmlPrecedent::conserve, zk::TBaliseBody::sans);
}

// Sets the numbers and the night allowance only; the radio groups and FForfaitNuitPrecedent are
// left to the constructor.
void TFormParametresMetier::remplitDepuis(const TParametresMetier &aSource)
{
    edtNombreHeuresContrat->setValue(aSource.nombreHeuresContrat());
    edtNombreHeuresCreditFormation->setValue(aSource.nombreHeuresCreditFormation());
    edtNombreHeuresFractionnementConges->setValue(aSource.nombreHeuresFractionnementDesConges());
    if (!FInternat)
        return;
    const int forfait = aSource.tempsEnMinutesForfaitNuit();
    // The row number is the hour or the minute itself: 195 minutes selects row 195 / 60 = 3 and
    // row 195 % 60 = 15. A negative duration selects nothing in either combo.
    cbbHeuresForfaitNuit->setCurrentIndex(forfait >= 0 ? forfait / 60 : -1);
    cbbMinutesForfaitNuit->setCurrentIndex(forfait >= 0 ? forfait % 60 : -1);
    // An index past the last row also leaves a combo with no selection. Each combo is repaired on
    // its own, so ecritDans never computes with -1; a negative duration ends up as 3 h 00.
    if (cbbHeuresForfaitNuit->currentIndex() < 0)
        cbbHeuresForfaitNuit->setCurrentIndex(FORFAIT_NUIT_HEURES_DEFAUT);
    if (cbbMinutesForfaitNuit->currentIndex() < 0)
        cbbMinutesForfaitNuit->setCurrentIndex(0);
}

// Expects the percentage returned by zk::retaille, so it is called after the form has been resized
// and before it is shown. Automatic height is kept at exactly 100 % and switched off for other
// scales.
void TFormParametresMetier::appliqueEchelle(int aPourcentage)
{
    pnlDescription->setHauteurAutomatique(aPourcentage == 100);
    zk::adapteEchelleHtPanel(aPourcentage, *pnlDescription);
}

// The spin boxes need no test, as their range excludes an invalid number. Only a missing choice,
// checkedId() of -1 in either group, keeps "Valider" off; when a source filled the form, the
// button is enabled from the start.
void TFormParametresMetier::gererGUI()
{
    FHelper->boutonValider()->setEnabled(rgPrendreEnCompteCreditFormation->checkedId() >= 0 &&
                                         rgFractionnementConges->checkedId() >= 0);
}

// The reverse of the filling done by the constructor. A group without a choice would be written as
// false, since -1 is not 0; gererGUI keeps "Valider" disabled in that state.
void TFormParametresMetier::ecritDans(TParametresMetier &aParametres) const
{
    aParametres.setNombreHeuresContrat(edtNombreHeuresContrat->value());
    aParametres.setNombreHeuresCreditFormation(edtNombreHeuresCreditFormation->value());
    aParametres.setTenirCompteCreditFormationCalculHoraires(rgPrendreEnCompteCreditFormation->checkedId() == 0);
    aParametres.setNombreHeuresFractionnementDesConges(edtNombreHeuresFractionnementConges->value());
    aParametres.setCalculerFractionnementDeCongesAuProrata(rgFractionnementConges->checkedId() == 0);
    // Rows 3 and 15 give 3 * 60 + 15 = 195 minutes. Without a boarding school the earlier
    // allowance is written back, or the class default if there was no source, so validating this
    // screen does not erase it.
    aParametres.setTempsEnMinutesForfaitNuit(FInternat ? cbbHeuresForfaitNuit->currentIndex() * 60 +
                                                             cbbMinutesForfaitNuit->currentIndex()
                                                       : FForfaitNuitPrecedent);
}

bool afficheEcran07ParametresMetierAssistant(QWidget *aOwner, const TTheme &aTheme, TActionsCollector &aCollector,
                                             TAssistantDemarrage &aAssistantDemarrage,
                                             const TParametresMetier *aParametresMetierActuels,
                                             const TCommandLine *aCommandLine, bool aAfficherMessageMiseEchelle)
{
    ZK_TRACE_ROUTINE("afficheEcran07ParametresMetierAssistant");
    // The null pointer and the false are placeholders: with a wizard given, the form reads
    // neither.
    TFormParametresMetier form(aOwner, aTheme, &aAssistantDemarrage, aParametresMetierActuels, nullptr, false,
                               aCommandLine);
    form.appliqueEchelle(zk::retaille(&form, aAfficherMessageMiseEchelle));
    aCollector.actionOuvrirEcran07ParametresMetier();
    if (form.exec() != QDialog::Accepted)
        return false;
    // A separate object receives the values, so the wizard state changes only in the call that
    // follows, and a cancelled dialog leaves it as it was.
    TParametresMetier parametres;
    form.ecritDans(parametres);
    aAssistantDemarrage.fixeParametresMetier(parametres);
    return true;
}

// Edits aParametresMetier in place. True means the user validated, even if no value differs from
// before; on false the object has not been touched.
bool afficheEcran07ModifierParametresMetier(QWidget *aOwner, const TTheme &aTheme, TActionsCollector &aCollector,
                                            TParametresMetier &aParametresMetier, bool aInternat,
                                            const TCommandLine *aCommandLine, bool aAfficherMessageMiseEchelle)
{
    ZK_TRACE_ROUTINE("afficheEcran07ModifierParametresMetier");
    // The same object is source and destination: the constructor reads it to fill the controls,
    // and nothing is written to it until ecritDans runs after acceptance.
    TFormParametresMetier form(aOwner, aTheme, nullptr, nullptr, &aParametresMetier, aInternat, aCommandLine);
    form.appliqueEchelle(zk::retaille(&form, aAfficherMessageMiseEchelle));
    aCollector.actionOuvrirEcran07ParametresMetier();
    if (form.exec() != QDialog::Accepted)
        return false;
    form.ecritDans(aParametresMetier);
    return true;
}

} // namespace thrx
