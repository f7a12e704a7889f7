/*
 * Lets the user pick a weekly planning and a period, then hands the planning's id and the two
 * dates to a callback; the board itself is not built here. Two free functions hold the rules
 * without touching a widget: one refuses a bad period, the other turns the state of the planning
 * into questions. The constructor lays out the form, limits the dates to the school year and fills
 * the list, and a change in either date re-evaluates the button. A click checks the date fields,
 * the period and the planning, then asks the questions; the first failure or refusal ends it with
 * nothing done.
 */
#include "src/forms/Frame03CreerSemainier.h"

#include "src/classes/readWrite/AnneeScolaire.h"
#include "src/classes/readWrite/CalendrierScolaire.h"
#include "src/classes/readWrite/JourParticulier.h"
#include "src/classes/readWrite/OrganisationSemaine.h"
#include "src/classes/readWrite/PlanningHebdomadaire.h"
#include "src/classes/readWrite/listes/ListePostes.h"
#include "src/interface/RoutinesFormulaires.h"

#include "zk/src/classes/TMonitoring.h"
#include "zk/src/gui/ChampDate.h"
#include "zk/src/gui/DatesDuFormulaire.h"
#include "zk/src/gui/RoutinesGUI.h"
#include "zk/src/gui/THtPanel.h"
#include "zk/src/gui/THtPanelBuilder.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace thrx {

namespace {

const QString FORMAT_DATE = QStringLiteral("dd/MM/yyyy");

// Each string but the last ends with two line breaks, which separate the paragraphs once the panel
// has taken them in.
QStringList htmlDescription()
{
    return {
        QStringLiteral("Votre semainier de travail n'a pas encore été créé ...") + zk::THtml::br(2),
        QStringLiteral("Pour le faire, vous devez sélectionner un planning hebdomadaire dans la liste ci-dessous et "
                       "cliquer sur le bouton de création.") +
            zk::THtml::br(2),
        QStringLiteral("Votre semainier de travail sera alors créé en recopiant toutes les barrettes du planning "
                       "hebdomadaire sélectionné dans chacune des semaines de la période de l'année scolaire que "
                       "vous aurez définie (sauf semaines de vacances scolaires).") +
            zk::THtml::br(2),
        QStringLiteral("Si certaines barrettes du planning hebdomadaire choisi semblent incomplètes (pas de poste "
                       "\"Vie Scolaire\" attribué par exemple), un message d'avertissement sera affiché vous "
                       "invitant à continuer ou pas.")};
}

} // namespace

// The comparison is strict: 01/09/2025 to 02/09/2025 passes, but the same day twice is refused. As
// both ends belong to the period, the shortest one accepted covers two days.
QString erreurDatesCreationSemainier(const QDate &aDebut, const QDate &aFin)
{
    if (aDebut < aFin)
        return QString();
    // The two-argument form of arg replaces %1 and %2 in a single pass, the start first.
    return QStringLiteral("La création du semainier est impossible. La date %1 n'est pas antérieure à la date %2.")
        .arg(aDebut.toString(FORMAT_DATE), aFin.toString(FORMAT_DATE));
}

// One pass over the week gathers a count and two flags, which then give at most three questions:
// one on the barrettes, one on the nights, and the final one.
QStringList questionsCreationSemainier(const TAnneeScolaire &aAnnee, const TPlanningHebdomadaire &aPlanning)
{
    const TOrganisationSemaine &organisation = aAnnee.organisationHebdomadaire();
    const bool internat = organisation.internat();
    // The id the year uses for "no post". A barrette that carries it makes the planning count as
    // incomplete.
    const qint64 aucunPoste = aAnnee.listeDesPostes().renvoieIDAucunPoste();
    int nombreBarrettes = 0;
    bool incompletes = false;
    bool toutesNuitsOccupees = true;
    // The values 0 to 6 are cast straight to the day type, so its seven days must keep these
    // numbers.
    for (int j = 0; j < 7; ++j) {
        const auto jour = static_cast<zk::TJours>(j);
        for (const TBarrette *b : aPlanning.renvoieBarrettes(jour)) {
            ++nombreBarrettes;
            incompletes = incompletes || b->posteId() == aucunPoste;
        }
        // Only a night that the organisation opens to boarders can clear the flag; a closed night
        // with nobody on it is normal and raises no question.
        if (internat && organisation.nuitInternat(jour) && aPlanning.renvoieNombreAEDPositionnesNuit(jour) == 0)
            toutesNuitsOccupees = false;
    }
    // Without boarding the value stays 0 and is not used, since both night questions test internat
    // first.
    const int aedSurNuits = internat ? aPlanning.renvoieNombreAEDPositionnesSurNuits() : 0;
    // With boarding the text says "barrettes d'externat", so that the user does not take the
    // remark to cover the nights, which have their own question.
    const auto nom = [internat](bool aPluriel) {
        const QString n = aPluriel ? QStringLiteral("barrettes") : QStringLiteral("barrette");
        return internat ? QStringLiteral("%1 d'externat").arg(n) : n;
    };
    const QString titre = aPlanning.intitule();
    QStringList q;
    // An empty planning has no barrette that could be incomplete, so one question at most comes
    // from this pair. The title goes in through a multi-argument arg, so a "%2" inside a title is
    // not replaced in its turn.
    if (nombreBarrettes == 0)
        q << QStringLiteral("Le planning \"%1\" ne contient AUCUNE %2. Voulez-vous continuer\u00A0?")
                 .arg(titre, nom(false));
    else if (incompletes)
        q << QStringLiteral("Certaines %1 du planning \"%2\" ne sont peut-être pas bien renseignées (%3). Voulez-vous "
                            "continuer\u00A0?")
                 .arg(nom(true), titre, QStringLiteral("<Aucun poste>"));
    // The total decides first: 0 over all nights gives the broad question. With a total above 0
    // and one open night left without an AED, the narrower question is asked instead, never both.
    if (internat && aedSurNuits == 0)
        q << QStringLiteral(
                 "Il n'y a aucun AED positionné sur les nuits du planning \"%1\". Voulez-vous continuer\u00A0?")
                 .arg(titre);
    else if (internat && !toutesNuitsOccupees)
        q << QStringLiteral("Certaines nuits du planning \"%1\" n'ont aucun AED positionné. Voulez-vous "
                            "continuer\u00A0?")
                 .arg(titre);
    q << QStringLiteral("Créer le semainier de travail à partir du planning \"%1\"\u00A0?").arg(titre);
    return q;
}

// FDebut and FFin start null because their range is only known in the body. FDates and FBouton
// exist from the initialiser list on, as majGUI uses both and the date fields are connected to it.
TFrameCreerSemainier::TFrameCreerSemainier(QWidget *aParent, TAnneeScolaire &aAnnee,
                                           TCallbackCreationSemainier aCallback, bool aVisible)
    : QWidget(aParent), FAnneeScolaire(aAnnee), FCallback(std::move(aCallback)),
      FConfirmation([](const QString &aTexte) { return zk::demandeConfirmation(aTexte); }),
      FDescription(creePanneauHtml(this, QStringLiteral("pnlDescription"))), FPlannings(new QComboBox(this)),
      FDebut(nullptr), FFin(nullptr), FDates(new zk::TDatesDuFormulaire(this)),
      FBouton(new QPushButton(QStringLiteral("Créer votre semainier de travail"), this))
{
    ZK_TRACE_ROUTINE("TFrameCreerSemainier.Create");
    // Hidden while it is being filled; the last line applies the visibility that was asked for.
    setVisible(false);
    setObjectName(QStringLiteral("frameCreerSemainier"));
    setAutoFillBackground(true);
    // In a window at its least size the panel scrolls rather than run off it.
    auto *colonne = new QVBoxLayout(zk::creeContenuDefilant(this));
    colonne->setContentsMargins(12, 12, 12, 12);
    zk::THtPanelParametres p = parametresPanneauExplication();
    zk::THtPanelBuilder::injecte(*FDescription, p, htmlDescription());
    colonne->addWidget(FDescription);

    auto *grille = new QGridLayout;
    FPlannings->setObjectName(QStringLiteral("cbbPlannings"));
    FPlannings->setToolTip(QStringLiteral("Planning hebdomadaire utilisé pour créer le semainier de travail"));
    // Its width is not its longest title's: the list shows them whole.
    FPlannings->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // Room for about 16 characters, whatever the titles are.
    FPlannings->setMinimumContentsLength(16);
    grille->addWidget(new QLabel(QStringLiteral("Planning hebdomadaire"), this), 0, 0);
    grille->addWidget(FPlannings, 0, 1, 1, 3);

    const TCalendrierScolaire &calendrier = aAnnee.calendrierScolaire();
    // A day missing from the calendar gives a null date, which the validity test below catches.
    const QDate premier = calendrier.rentreeVieScolaire() ? calendrier.rentreeVieScolaire()->date() : QDate();
    const QDate dernier =
        calendrier.dernierJourAnneeScolaire() ? calendrier.dernierJourAnneeScolaire()->date() : QDate();
    // The range is narrowed only when both days are known. With just one of them the fields accept
    // the complete range, though the known day still serves as a starting value.
    zk::TPlageDate plage = zk::TPlageDate::complete();
    if (premier.isValid() && dernier.isValid())
        plage = {premier, dernier};
    // This lambda captures locals by reference and is called only within the constructor. The slot
    // inside it outlives the constructor, so it captures nothing but this.
    const auto champDate = [&](const char *aNom, const char *aNomRaison, const QDate &aDate) {
        auto *champ = new zk::TChampDate({.nom = QString::fromLatin1(aNom),
                                          .nomRaison = QString::fromLatin1(aNomRaison),
                                          .plage = plage,
                                          .date = aDate},
                                         this);
        connect(champ, &zk::TChampDate::lectureChangee, this, [this] { majGUI(); });
        return champ;
    };
    FDebut = champDate("dateDebutImportation", "lblRaisonDebutImportation", premier);
    FFin = champDate("dateFinImportation", "lblRaisonFinImportation", dernier);
    FDebut->setToolTip(
        QStringLiteral("Importer les barrettes du planning à partir de cette date (cette date comprise)"));
    FFin->setToolTip(QStringLiteral("Importer les barrettes du planning jusqu'à cette date (cette date comprise)"));
    // Each date on its row, its reason under it.
    grille->addWidget(new QLabel(QStringLiteral("On commence le ..."), this), 1, 0);
    grille->addWidget(FDebut, 1, 1, 1, 3);
    grille->addWidget(new QLabel(QStringLiteral("... et on s'arrête le"), this), 2, 0);
    grille->addWidget(FFin, 2, 1, 1, 3);
    aligneLigneEnHaut(*grille, 1, *FDebut->ligne());
    aligneLigneEnHaut(*grille, 2, *FFin->ligne());
    // The fields are given start first, each with the words that name it in a message.
    FDates->ordonne({{FDebut, QStringLiteral("la date de début")}, {FFin, QStringLiteral("la date de fin")}},
                    zk::TOrdreDates::apres);
    colonne->addLayout(grille);

    FBouton->setObjectName(QStringLiteral("btnCreerSemainier"));
    FBouton->setToolTip(QStringLiteral("Créer votre semainier de travail (confirmation demandée)"));
    FBouton->setMinimumWidth(300);
    zk::marqueConfirmation(FBouton);
    connect(FBouton, &QPushButton::clicked, this, [this] { callbackBoutonCreeSemainier(); });
    colonne->addWidget(FBouton, 0, Qt::AlignHCenter);

    const TPlanningHebdomadaire *actif = aAnnee.renvoiePlanningHebdomadaireActif();
    // The button's first state is computed here by majGUI, as no change of date need have happened
    // yet.
    renseigneComboBox(actif ? actif->intitule() : QString());
    majGUI();
    garderFormulaireDansParent(this, LARGEUR);
    setVisible(aVisible);
}

// The combo box shows titles while FListeIdentifiants keeps the ids at the same positions: row 2
// of one is entry 2 of the other. Both must be refilled together, or a click would take the wrong
// planning.
void TFrameCreerSemainier::renseigneComboBox(const QString &aIntitulePlanningActif)
{
    FPlannings->clear();
    FListeIdentifiants.clear();
    for (int i = 0; i < FAnneeScolaire.renvoieNombrePlanningsHebdomadaires(); ++i) {
        const TPlanningHebdomadaire *p = FAnneeScolaire.renvoiePlanningHebdomadaire(i);
        FPlannings->addItem(p->intitule());
        FListeIdentifiants.push_back(p->id());
    }
    // findText gives -1 when the title is absent, and max turns that into the first row. Of two
    // plannings with the same title the first is chosen. On an empty list the current index stays
    // -1, which the button's callback tests.
    FPlannings->setCurrentIndex(std::max(0, FPlannings->findText(aIntitulePlanningActif, Qt::MatchExactly)));
}

void TFrameCreerSemainier::majGUI()
{
    FBouton->setEnabled(FDates->acceptees());
}

// The guard wraps the whole body, so each early return leaves the lambda and the method with it.
void TFrameCreerSemainier::callbackBoutonCreeSemainier()
{
    executeAvecGarde("TFrameCreerSemainier.callbackBoutonCreeSemainier", [&] {
        // The dates as their texts read now, or their reasons and nothing done.
        if (!FDates->confirme())
            return;
        const QDate debut = FDebut->date();
        const QDate fin = FFin->date();
        ZK_TRACE(u"FDateDebutImportation", debut.toString(FORMAT_DATE));
        ZK_TRACE(u"FDateFinImportation", fin.toString(FORMAT_DATE));
        // The period is tested again on the values just read, whatever state the button was in.
        const QString erreur = erreurDatesCreationSemainier(debut, fin);
        if (!erreur.isEmpty()) {
            zk::afficheErreur(erreur);
            return;
        }
        const int index = FPlannings->currentIndex();
        // An empty list gives index -1, and the cast to an unsigned index below must not see it.
        if (index < 0 || index >= static_cast<int>(FListeIdentifiants.size()))
            return;
        const qint64 id = FListeIdentifiants[static_cast<std::size_t>(index)];
        // The planning is looked up by id and not by row, so one that the year no longer has gives
        // null and ends the action.
        const TPlanningHebdomadaire *planning = FAnneeScolaire.renvoiePlanningHebdomadaireParId(id);
        if (!planning)
            return;
        // The questions come one at a time, and the first No leaves before the callback has run.
        for (const QString &question : questionsCreationSemainier(FAnneeScolaire, *planning))
            if (!FConfirmation(question))
                return;
        // Calling an empty std::function would throw, hence the test. The id is passed rather than
        // the pointer, so the receiver does its own lookup.
        if (FCallback)
            FCallback(id, debut, fin);
    });
}

} // namespace thrx
