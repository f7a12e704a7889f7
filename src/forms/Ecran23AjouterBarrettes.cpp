/*
 * Builds and runs a dialog that adds bars to a weekly planning, one per click of its add button.
 * The constructor fills the combo boxes and, beside them, lists of identifiers in the same order,
 * so that a combo index is also an index into its list. A change in one of the combos runs
 * miseAJourGUI, which works out the span's error and decides whether the button is enabled.
 * btnAjouterClick relies on that decision, adds the bar to the planning, tells the dispatcher,
 * then runs the callback. The opening function runs the form modally and returns whether a bar was
 * created.
 */
#include "src/forms/Ecran23AjouterBarrettes.h"
#include "src/interface/RoutinesFormulaires.h"

#include "src/classes/ActionsCollector.h"
#include "src/classes/EvenementsDispatcher.h"
#include "src/classes/RoutinesWeb.h"
#include "src/classes/TTheme.h"
#include "src/classes/TitresFenetres.h"
#include "src/classes/calculs/RoutinesDescriptions.h"
#include "src/classes/readWrite/AnneeScolaire.h"
#include "src/classes/readWrite/Equipe.h"
#include "src/classes/readWrite/OrganisationSemaine.h"
#include "src/classes/readWrite/PlageHoraireQuotidienne.h"
#include "src/classes/readWrite/PlanningHebdomadaire.h"
#include "src/classes/readWrite/Surveillant.h"
#include "src/classes/readWrite/listes/ListeBarrettesPlanningHebdomadaire.h"
#include "src/classes/readWrite/listes/ListePostes.h"
#include "src/interface/OutilsDialoguesPlanning.h"

#include "zk/src/Routines.h"
#include "zk/src/classes/TJoursAssistant.h"
#include "zk/src/classes/TMonitoring.h"
#include "zk/src/gui/Couleurs.h"
#include "zk/src/gui/RoutinesGUI.h"
#include "zk/src/gui/TFormHelper.h"
#include "zk/src/gui/THtPanel.h"
#include "zk/src/gui/THtPanelBuilder.h"

#include <QCloseEvent>
#include <QComboBox>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace thrx {

namespace {
// Shared by the helper's button and closeEvent, so both ways of closing ask the same question.
const QString MESSAGE_FERMER = QStringLiteral("Fermer la boîte de dialogue\u00A0?");
}

// The tests go from the span alone to the day's hours, then to the planning, and the first failure
// gives the text. The order matters because the caller can only supply hours once a day is chosen,
// and availability once the span itself is well formed.
QString erreurAmplitudeBarrette(bool aJourChoisi, bool aAEDChoisi, int aDebut, int aFin, int aOuverture, int aFermeture,
                                bool aDisponible)
{
    // A list without a choice arrives as -1 and lands here, as does an end equal to the start: 480
    // to 480 is refused, 480 to 481 goes on.
    if (aDebut < 0 || aFin < 0 || aFin <= aDebut)
        return QStringLiteral("Amplitude mal renseignée");
    // Without a day the caller passes 0 for both hours, and any span would look out of bounds. The
    // empty answer therefore does not mean that the bar can be added: miseAJourGUI tests the two
    // choices again by itself.
    if (!aJourChoisi || !aAEDChoisi)
        return QString();
    // Both bounds are included: for a day from 480 to 1080, the span 480 to 1080 passes, while 479
    // or 1081 is refused.
    if (aDebut < aOuverture || aFin > aFermeture)
        return QStringLiteral("L'amplitude n'est pas dans la plage horaire du jour %1 - %2")
            .arg(zk::formateMinutes(aOuverture, false), zk::formateMinutes(aFermeture, false));
    return aDisponible ? QString() : QStringLiteral("Cette amplitude n'est pas disponible dans le planning");
}

// The school year and the planning are kept by reference and must outlive the dialog. The combos
// are filled before their signals are connected, so that filling them does not run miseAJourGUI on
// half-built lists; the call at the end sets the first state.
TFormAjouterBarrettePlanningHebdomadaire::TFormAjouterBarrettePlanningHebdomadaire(
    QWidget *aOwner, TAnneeScolaire &aAnneeScolaire, const TTheme &aTheme, TPlanningHebdomadaire &aPlanning,
    TEvenementsDispatcher *aDispatcher, bool aAfficherDiminutifs, std::function<void()> aCallback,
    bool aAfficherMessageMiseEchelle)
    : QDialog(aOwner), FAnneeScolaire(aAnneeScolaire), FPlanningHebdomadaire(aPlanning), FDispatcher(aDispatcher),
      FCallback(std::move(aCallback))
{
    setObjectName(QStringLiteral("Ecran23AjouterBarrettePlanningHebdomadaire"));
    const bool internat = aAnneeScolaire.organisationHebdomadaire().internat();
    const QString barrette = renvoieLibelleBarrettes(internat, 1);
    const QString barrettes = renvoieTitreBarrettes(TExternat{internat}, TCasse::minuscule);

    // The explanation on the first line, across; the sections below it.
    QGridLayout *g = grillePanneauPrincipal(this);
    QWidget *principal = g->parentWidget();
    g->setColumnStretch(1, 0);
    g->setColumnStretch(2, 1);
    pnlDescription = new zk::THtPanel(principal);
    pnlDescription->setObjectName(QStringLiteral("pnlDescription"));
    pnlDescription->setFrameShape(QFrame::NoFrame);
    g->addWidget(pnlDescription, 0, 0, 1, 3);
    g->setRowStretch(0, 1);
    // Row 1 stays empty and serves as the gap between the explanation and the sections.
    g->setRowMinimumHeight(1, 12);
    constexpr int PREMIERE = 2;
    const QColor couleur = zk::versQColor(aTheme.couleurPastilles());
    // The span's error line sits between sections 3 and 4.
    const auto section = [&](int aNumero, const QString &aTitre, QWidget *aControle) {
        // Sections 1 to 3 take rows 2 to 4, the error label row 5, section 4 row 6 and the add
        // button row 7. A new section means revisiting this shift and the two fixed rows used
        // below.
        const int ligne = PREMIERE + aNumero - 1 + (aNumero == 4 ? 1 : 0);
        enteteSection(principal, g, ligne, aNumero, aTitre, couleur);
        g->addWidget(aControle, ligne, 2);
    };
    cbbJours = new QComboBox(principal);
    cbbSurveillants = new QComboBox(principal);
    cbbHeuresDebut = new QComboBox(principal);
    cbbMinutesDebut = new QComboBox(principal);
    cbbHeuresFin = new QComboBox(principal);
    cbbMinutesFin = new QComboBox(principal);
    cbbPostes = new QComboBox(principal);
    auto *amplitude = new QWidget(principal);
    auto *h = new QHBoxLayout(amplitude);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(cbbHeuresDebut);
    h->addWidget(cbbMinutesDebut);
    h->addWidget(new QLabel(QStringLiteral("à"), amplitude));
    h->addWidget(cbbHeuresFin);
    h->addWidget(cbbMinutesFin);
    h->addStretch(1);
    section(1, QStringLiteral("Quel jour\u00A0?"), cbbJours);
    section(2, QStringLiteral("Quel AED\u00A0?"), cbbSurveillants);
    section(3, QStringLiteral("Quelle amplitude\u00A0?"), amplitude);
    lblErreurAmplitude = new QLabel(principal);
    lblErreurAmplitude->setObjectName(QStringLiteral("lblErreurAmplitude"));
    lblErreurAmplitude->setStyleSheet(QStringLiteral("color: #C0392B;"));
    g->addWidget(lblErreurAmplitude, PREMIERE + 3, 2);
    section(4, QStringLiteral("Quel poste \"Vie Scolaire\"\u00A0?"), cbbPostes);
    btnAjouter = new QToolButton(principal);
    btnAjouter->setObjectName(QStringLiteral("btnAjouter"));
    btnAjouter->setIcon(style()->standardIcon(QStyle::SP_FileDialogNewFolder));
    btnAjouter->setIconSize(QSize(32, 32));
    btnAjouter->setAutoRaise(true);
    btnAjouter->setToolTip(QStringLiteral("Ajouter une nouvelle %1 en utilisant ces choix").arg(barrette));
    btnAjouter->setEnabled(false);
    g->addWidget(btnAjouter, PREMIERE + 5, 2, Qt::AlignHCenter);

    // The explanation.
    using zk::THtml;
    zk::THtPanelParametres p;
    p.A = p.IMG = p.AVERTISSEMENT = p.INFORMATION = false;
    p.hintDefault = false;
    p.iconeInformationCouleur = p.bodyCouleurBordure = QStringLiteral("#3498DB");
    p.alertePrimary = true;
    p.boutons = false;
    const QString alerte =
        QStringLiteral("Utiliser cette boîte de dialogue peut vite devenir fastidieux et n'est pas la méthode la plus "
                       "pratique pour créer une %1. Il y a deux méthodes plus rapides.")
            .arg(barrette) +
        THtml::br(2) + QStringLiteral("Cliquer directement dans le planning hebdomadaire\u00A0:") + THtml::br() +
        QStringLiteral("<ol>") +
        QStringLiteral("<li>avec le bouton droit de votre souris, à l'endroit voulu et choisir l'action "
                       "correspondante proposée par le menu contextuel qui s'affiche.") +
        THtml::br(2) + QStringLiteral("ou") + THtml::br(2) +
        QStringLiteral("<li>avec le bouton gauche de souris en appuyant en même temps sur la touche Shift du clavier "
                       "pour créer immédiatement une barrette.") +
        QStringLiteral("</ol>");
    zk::THtPanelBuilder::injecte(
        *pnlDescription, p,
        QStringList{QStringLiteral("Depuis cette boîte de dialogue, vous pouvez ajouter une ou plusieurs <br>%1 dans "
                                   "le planning hebdomadaire actuellement actif.")
                        .arg(barrettes),
                    THtml::br(2),
                    QStringLiteral("Vous devez choisir le jour, l'AED, l'éventuel poste \"Vie Scolaire\" puis surtout "
                                   "<br>l'amplitude de la barrette. Elle doit bien sûr être entièrement libre pour que "
                                   "vous puissiez valider et créer la barrette."),
                    THtml::br(2),
                    // Our own markup (the list, the breaks): ALERTE would escape it.
                    zk::THtPanelBuilder::ENCADRE_DIV(alerte, QStringLiteral("a--") +
                                                                 zk::nomClasseAlerte(zk::TAlertes::taPrimary))});

    // The lists: days with opening hours only (a night-only day has no span to add to).
    const TOrganisationSemaine &organisation = aAnneeScolaire.organisationHebdomadaire();
    // FJours grows together with the combo: if only two days qualify, index 1 is the second of
    // them, whatever its TJours value. The test on the opening hours also lets miseAJourGUI use
    // the day's plage without testing it.
    for (int j = 0; j < zk::NOMBRE_JOURS; ++j) {
        const auto jour = static_cast<zk::TJours>(j);
        if (organisation.jourTravaille(jour) && organisation.renvoiePlageHoraire(jour) != nullptr) {
            FJours.append(jour);
            cbbJours->addItem(zk::TJoursAssistant::renvoieJour(jour, true));
        }
    }
    // The identifier and the contract are appended as a pair, so one index reads both. An AED
    // without a current contract gets -1, which keeps the two lists the same length.
    for (const TSurveillant *aed : aAnneeScolaire.equipe().elements()) {
        if (!aed->actif())
            continue;
        FListeIdentifiantsAED.append(aed->id());
        FListeContratsIdAED.append(aed->contratActuel() ? aed->contratActuel()->id() : -1);
    }
    // The names come from separate calls, so the lists they return must hold the same active AEDs
    // in the same order as the loop above; otherwise a bar would go to someone other than the
    // person shown.
    cbbSurveillants->addItems(aAfficherDiminutifs ? aAnneeScolaire.equipe().renvoieListeDiminutifs(true)
                                                  : aAnneeScolaire.equipe().renvoieListeNomsEtPrenoms(true));
    const TListePostes &postes = aAnneeScolaire.listeDesPostes();
    // The same pairing holds for the posts: the titles added below must follow the order of
    // elements().
    for (const TPosteVieScolaire *poste : postes.elements())
        FListeIdentifiantsPostes.append(poste->id());
    cbbPostes->addItems(postes.renvoieListeIntitules(true));
    zk::remplitComboHeures(cbbHeuresDebut, -1, 25);
    zk::remplitComboMinutes(cbbMinutesDebut, -1, 30);
    zk::remplitComboHeures(cbbHeuresFin, -1, 25);
    zk::remplitComboMinutes(cbbMinutesFin, -1, 30);
    // A combo selects its first item as soon as it is filled. Clearing the index makes the user
    // choose, rather than leaving the first day, AED and post preselected.
    for (QComboBox *c : {cbbJours, cbbSurveillants, cbbPostes}) {
        c->setCurrentIndex(-1);
    }
    for (QComboBox *c :
         {cbbJours, cbbSurveillants, cbbHeuresDebut, cbbMinutesDebut, cbbHeuresFin, cbbMinutesFin, cbbPostes})
        connect(c, &QComboBox::currentIndexChanged, this, [this] { miseAJourGUI(); });
    // The span's error is said once the user has chosen something, not on the untouched form.
    for (QComboBox *c : {cbbJours, cbbSurveillants, cbbHeuresDebut, cbbMinutesDebut, cbbHeuresFin, cbbMinutesFin})
        relieRaisonRefus(lblErreurAmplitude, c);
    connect(btnAjouter, &QToolButton::clicked, this, [this] { btnAjouterClick(); });

    resize(666, 741);
    M = zk::retaille(this, aAfficherMessageMiseEchelle);
    FHelper = new zk::TFormHelper(
        this, windowTitle(), renvoieURLPageAide(QStringLiteral("08_13_ajouter_barrettes_planning_hebdomadaire.php")));
    FHelper->afficherBoutonDebug = false;
    FHelper->afficherBoutonAnnuler = false;
    // Bars enter the planning as soon as they are added, so there is nothing left to validate or
    // cancel: the helper's validating button serves as the closing one and stays enabled whatever
    // the choices are.
    FHelper->captionValider = QStringLiteral("Fermer");
    FHelper->afficherHintValider = false;
    FHelper->desactiverBoutonValider = false;
    FHelper->messageConfirmationValiderPersonnalise = MESSAGE_FERMER;
    FHelper->colorPanneauPrincipal = zk::versQColor(aTheme.couleurFondPanneauPrincipalBoiteDeDialogue());
    FHelper->colorPanneauDuBas = zk::versQColor(aTheme.couleurFondPanneauDuBasBoiteDeDialogue());
    FHelper->configurerAffichage();
    // Goes through the setter rather than the field so that the helper receives the question too.
    // It needs FHelper, hence its place after the helper's creation.
    fixeDemandeConfirmation([](const QString &t) { return zk::demandeConfirmation(t); });
    miseAJourGUI();
}

// The question is held twice, by the form for closeEvent and by the helper for its button. The
// copy has to come before the move, which may leave aDemande empty.
void TFormAjouterBarrettePlanningHebdomadaire::fixeDemandeConfirmation(std::function<bool(const QString &)> aDemande)
{
    FDemandeConfirmation = aDemande;
    FHelper->setDemandeConfirmation(std::move(aDemande));
}

// With no question set the window closes at once; a refusal ignores the event and leaves the form
// open with its choices.
void TFormAjouterBarrettePlanningHebdomadaire::closeEvent(QCloseEvent *aEvenement)
{
    // The close box asks as "Fermer" does.
    if (FDemandeConfirmation && !FDemandeConfirmation(MESSAGE_FERMER))
        aEvenement->ignore();
    else
        QDialog::closeEvent(aEvenement);
}

// Start of the span in minutes since midnight, or -1 while either list has no choice. The indexes
// themselves serve as hour and minute, so the lists must hold one item per hour and per minute,
// starting at 0: indexes 8 and 30 give 510.
int TFormAjouterBarrettePlanningHebdomadaire::debut() const
{
    if (cbbHeuresDebut->currentIndex() < 0 || cbbMinutesDebut->currentIndex() < 0)
        return -1;
    return cbbHeuresDebut->currentIndex() * 60 + cbbMinutesDebut->currentIndex();
}

// End of the span, reckoned as in debut(). With both at -1, fin() > debut() is false, so an
// untouched form never counts as having a span.
int TFormAjouterBarrettePlanningHebdomadaire::fin() const
{
    if (cbbHeuresFin->currentIndex() < 0 || cbbMinutesFin->currentIndex() < 0)
        return -1;
    return cbbHeuresFin->currentIndex() * 60 + cbbMinutesFin->currentIndex();
}

// Recomputes the whole state from the combos and the planning at each change, and keeps nothing
// between two calls. It changes only the error label and the add button, never the choices.
void TFormAjouterBarrettePlanningHebdomadaire::miseAJourGUI()
{
    ZK_TRACE_ROUTINE("TFormAjouterBarrette.miseAJourGUI");
    const int iJour = cbbJours->currentIndex();
    const int iAED = cbbSurveillants->currentIndex();
    // An index of -1 means no choice; the upper bound keeps the lookups below within the lists.
    const bool c1 = iJour >= 0 && iJour < FJours.size();
    const bool c2 = iAED >= 0 && iAED < FListeIdentifiantsAED.size();
    int ouverture = 0, fermeture = 0;
    bool disponible = false;
    if (c1) {
        const TPlageHoraireQuotidienne *plage =
            FAnneeScolaire.organisationHebdomadaire().renvoiePlageHoraire(FJours[iJour]);
        ouverture = plage->heureDebutEnMinutes();
        fermeture = plage->heureFinEnMinutes();
        // The planning is asked only about a real span for a known AED. When it is not asked,
        // disponible stays false without being reported, because erreurAmplitudeBarrette has
        // already returned on the malformed span or the missing choice.
        if (c2 && debut() >= 0 && fin() > debut())
            disponible = FPlanningHebdomadaire.listeDesBarrettes().plageHoraireDisponible(
                FJours[iJour], FListeIdentifiantsAED[iAED], debut(), fin());
    }
    const QString erreur = erreurAmplitudeBarrette(c1, c2, debut(), fin(), ouverture, fermeture, disponible);
    afficheRaisonRefus(lblErreurAmplitude, erreur);
    ZK_TRACE(u"critere1", c1);
    ZK_TRACE(u"critere2", c2);
    ZK_TRACE(u"Erreur", erreur);
    // An empty error is not enough, since it is also empty while the day or the AED is missing.
    const bool tout = c1 && c2 && erreur.isEmpty() && debut() >= 0 && fin() > debut();
    // The post is required as well, but it has no part in the error: with only the post missing,
    // the button stays disabled and the label stays empty.
    btnAjouter->setEnabled(tout && cbbPostes->currentIndex() >= 0 &&
                           cbbPostes->currentIndex() < FListeIdentifiantsPostes.size());
}

// Adds one bar from the current choices and leaves the form open for the next one. The bar has to
// exist before the dispatcher is told, because its identifier and its description are part of the
// message.
void TFormAjouterBarrettePlanningHebdomadaire::btnAjouterClick()
{
    ZK_TRACE_ROUTINE("TFormAjouterBarrette.btnAjouterClick");
    // The enabled state stands for all the checks of miseAJourGUI, so the three indexes read below
    // are within their lists. The method is public, and this gives a direct call the same guard as
    // a click.
    if (!btnAjouter->isEnabled())
        return;
    const zk::TJours jour = FJours[cbbJours->currentIndex()];
    const qint64 idAED = FListeIdentifiantsAED[cbbSurveillants->currentIndex()];
    const qint64 idPoste = FListeIdentifiantsPostes[cbbPostes->currentIndex()];
    TBarrette *barrette = FPlanningHebdomadaire.listeDesBarrettes().ajouteBarrette(
        jour, idAED, FListeContratsIdAED[cbbSurveillants->currentIndex()], idPoste, debut(), fin(), 1.0f, QString(),
        true);
    // Without a bar nothing is announced or refreshed, barretteCreee() keeps its value and the
    // button stays enabled.
    if (barrette == nullptr)
        return;
    if (FDispatcher) {
        // idAED was read from this same equipe when the form was built, which is what the
        // dereference of aed below rests on.
        const TSurveillant *aed = FAnneeScolaire.equipe().objetParId(idAED);
        FDispatcher->ajouterBarrette(
            false, barrette->id(), idAED,
            renvoieDescriptionPlanningBarretteAEDPoste(FPlanningHebdomadaire, *barrette, *aed,
                                                       FAnneeScolaire.listeDesPostes().objetParId(idPoste)),
            TTypeBarrette::tbJour, FPlanningHebdomadaire.id());
    }
    // Runs after the bar is in the planning and announced, so that a view redrawn here already
    // finds it.
    if (FCallback)
        FCallback();
    // Never goes back to false: one bar is enough for the opening function to return true,
    // whatever the later attempts give.
    FBarretteCreee = true;
    // The span has just been taken by the new bar. Disabling the button stops a second click from
    // adding the same one; the next change of a choice runs miseAJourGUI, which decides again.
    btnAjouter->setEnabled(false);
}

bool afficheEcran23AjouterBarrettePlanningHebdomadaire(QWidget *aOwner, TEvenementsDispatcher *aDispatcher,
                                                       TActionsCollector &aCollector, TAnneeScolaire &aAnneeScolaire,
                                                       const TTheme &aTheme, TPlanningHebdomadaire &aPlanning,
                                                       std::function<void()> aCallback, bool aAfficherDiminutifs,
                                                       const TCommandLine *aCommandLine,
                                                       bool aAfficherMessageMiseEchelle)
{
    ZK_TRACE_ROUTINE("afficheEcran23AjouterBarrettePlanningHebdomadaire");
    TFormAjouterBarrettePlanningHebdomadaire form(aOwner, aAnneeScolaire, aTheme, aPlanning, aDispatcher,
                                                  aAfficherDiminutifs, std::move(aCallback),
                                                  aAfficherMessageMiseEchelle);
    const QString barrettes =
        renvoieTitreBarrettes(TExternat{aAnneeScolaire.organisationHebdomadaire().internat()}, TCasse::minuscule);
    // The constructor configured the helper while the window had no title yet, so the display is
    // configured again once the title is set.
    form.setWindowTitle(titreFenetre(33, aCommandLine, barrettes, aPlanning.intitule()));
    form.helper()->configurerAffichage();
    // Recorded before exec(), which returns only when the form closes; placed after it, the
    // opening would be recorded later than the bars added meanwhile.
    aCollector.actionOuvrirEcran23AjouterBarrettesPlanningHebdomadaire();
    form.exec();
    // The dialog's own result code is not used: the bars stay in the planning however the form was
    // closed.
    return form.barretteCreee();
}

} // namespace thrx
