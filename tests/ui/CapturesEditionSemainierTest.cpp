// Screenshots of the board's editing: a week with an absence made from a whole service, a
// night, an exceptional opening and events; the event dialog (screen 27), the duration
// chooser (screen 42) and the import dialog (screen 25).
#include "src/classes/readWrite/AnneeScolaire.h"
#include "src/classes/readWrite/BarretteExceptionnelle.h"
#include "src/classes/readWrite/Contrat.h"
#include "src/classes/readWrite/PlageHoraireQuotidienne.h"
#include "src/classes/readWrite/Semainier.h"
#include "src/classes/readWrite/listes/ListeBarrettesExceptionnelles.h"
#include "src/forms/Ecran25ImporterBarrettesDansSemainier.h"
#include "src/forms/Ecran27AjouterModifierOuvertureExceptionnelle.h"
#include "src/forms/Ecran42ChoisirDuree.h"
#include "src/planner/semainier/ActionsSemainier.h"
#include "src/planner/semainier/PlannerSemainier.h"
#include "tests/support/Captures.h"
#include "tests/support/PlannerRacineFactice.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTableWidget>

#include <gtest/gtest.h>

using namespace thrx;

namespace {

// Edits one week of a fixture year's board, then saves that board and three dialogs as PNG images.
// The night, absence and exceptional bars are written to the semainier before the planner widget
// is built on it, so the first picture shows them together. The dialogs that follow reuse the same
// AED pointers, Monday and Wednesday closing time. The body asserts nothing itself: its result is
// the images. The environment is declared first and so destroyed last, after the widgets that
// refer to it.
TEST(CapturesEditionSemainier, SemaineEditeeEtDialogues)
{
    testsupport::TEnvironnementPlanner env(testsupport::TOptionsAnneeScolaireFactice{
        .nombreAED = 8, .nombrePostes = 4, .nombrePlannings = 2, .avecEvenements = false});
    TSemainier &s = *env.annee->semainier();
    const QDate lundi(2025, 11, 17), mardi(2025, 11, 18), samedi(2025, 11, 22);
    TConfigurationSemainier &c = s.configuration();
    c.setModeAffichage(TModeAffichage::tmaAED);
    c.setAffichageNuits(TAffichageNuits::tanMontrerNuits);
    c.setAfficherLigneEffectifs(true);
    c.fixeListeJoursAffiches({});
    // The board and its list of bars each hold a current Monday, so both are set to the same week.
    s.setLundiCourant(lundi);
    s.listeBarrettes().setLundiActif(lundi);
    TActionsSemainier actions(*env.annee, s, &env.dispatcher, &env.collector);
    const TSurveillant &a0 = *env.annee->equipe().renvoieObjet(0);
    const TSurveillant &a1 = *env.annee->equipe().renvoieObjet(1);
    // Two AED share Tuesday's night. The first also has that day's service turned into an absence,
    // so one person shows both cases.
    actions.positionnerAEDSurNuit(mardi, TPlacementNuit::placer, a0.id(), TEnregistrementEdition::complet());
    actions.positionnerAEDSurNuit(mardi, TPlacementNuit::placer, a1.id(), TEnregistrementEdition::complet());
    actions.transformerServiceEnAbsence(TMotifAbsences::tmaMaladie, a0.id(), mardi);
    // An event after Wednesday's closing when possible, before Thursday's opening, and a Saturday opening.
    const TOrganisationSemaine &o = env.annee->organisationHebdomadaire();
    // Borrowed pointers: the vector owns none of them. Checked rows are given by index, so this
    // order decides who takes part.
    std::vector<const TSurveillant *> aed;
    for (int i = 0; i < 4; ++i)
        aed.push_back(env.annee->equipe().renvoieObjet(i));
    // Creates a bar through screen 27's own form, which is filled in but never shown. The form
    // also receives a limit in minutes: the start when fin is true (an event after closing),
    // otherwise the end (before opening). For the Saturday call that is 720.
    auto ajoute = [&](const QDate &d, bool evenement, bool fin, const QString &nom, int debut, int finMinutes) {
        TFormOuvertureExceptionnelle f(nullptr, env.theme, aed, nullptr, evenement, fin, fin ? debut : finMinutes, d);
        f.edtDescription->setText(nom);
        // Box indexes serve directly as hours and minutes: 540 gives index 9 and index 0, so 9:00.
        f.cbbHeureDebut->setCurrentIndex(debut / 60);
        f.cbbMinuteDebut->setCurrentIndex(debut % 60);
        f.cbbHeureFin->setCurrentIndex(finMinutes / 60);
        f.cbbMinuteFin->setCurrentIndex(finMinutes % 60);
        f.rbAmplitude->setChecked(true);
        f.cocherLigne(0, true);
        f.cocherLigne(1, true);
        // A null result adds nothing, and the picture then lacks that bar.
        if (auto b = f.creeBarrette())
            s.listeBarrettesExceptionnelles().ajoute(std::move(b), true);
    };
    // Read outside the condition because the dialog captured later starts at this time too. The
    // event lasts two hours but stops at 1439, the day's last minute: closing at 1350 (22:30)
    // gives 23:59 rather than an hour index of 24.
    const int fermetureMercredi = o.renvoiePlageHoraire(zk::TJours::tjourMercredi)->heureFinEnMinutes();
    if (evenementPossible(o, zk::TJours::tjourMercredi, true))
        ajoute(QDate(2025, 11, 19), true, true, QStringLiteral("Conseil de classe"), fermetureMercredi,
               std::min(fermetureMercredi + 120, 1439));
    // Mirror case: the event ends at the opening and starts an hour earlier, never before
    // midnight. An opening at 450 (7:30) gives 6:30.
    const int ouvertureJeudi = o.renvoiePlageHoraire(zk::TJours::tjourJeudi)->heureDebutEnMinutes();
    if (evenementPossible(o, zk::TJours::tjourJeudi, false))
        ajoute(QDate(2025, 11, 20), true, false, QStringLiteral("Accueil matinal"), std::max(0, ouvertureJeudi - 60),
               ouvertureJeudi);
    // Added as an opening, not an event, and only when Saturday is not already a working day.
    if (!o.jourTravaille(zk::TJours::tjourSamedi))
        ajoute(samedi, false, false, QStringLiteral("Portes ouvertes"), 9 * 60, 12 * 60);

    TPlannerSemainier vue(nullptr, env.contexte(), s);
    vue.resize(1600, 1000);
    vue.show();
    // Six of the eight AED replace the displayed list, including the two edited above. The refresh
    // comes after this change so that the capture reflects it.
    zk::TListeIdentifiants ids;
    for (int i = 0; i < 6; ++i)
        ids.append(env.annee->equipe().renvoieObjet(i)->id());
    vue.aedPostesAffiches().listeAED().videEtAjoute(ids);
    vue.miseAJourAffichage();
    enregistre(vue, QStringLiteral("edition_semainier_absences_nuits_evenements.png"));

    // Screen 27 filled in: an event after closing with a particular time for one AED.
    TFormOuvertureExceptionnelle f(nullptr, env.theme, aed, nullptr, true, true, fermetureMercredi,
                                   QDate(2025, 11, 19));
    f.setWindowTitle(
        QStringLiteral("Ajouter un événement exceptionnel le mercredi 19/11/25 après l'heure d'ouverture"));
    f.edtDescription->setText(QStringLiteral("Réunion parents-professeurs"));
    f.cbbHeureDebut->setCurrentIndex(fermetureMercredi / 60);
    f.cbbMinuteDebut->setCurrentIndex(fermetureMercredi % 60);
    // Whole hours only, capped at 23: a closing at 18:30 gives an end at 20:00.
    f.cbbHeureFin->setCurrentIndex(std::min(fermetureMercredi / 60 + 2, 23));
    f.cbbMinuteFin->setCurrentIndex(0);
    f.rbForfait->setChecked(true);
    f.cbbHeureForfait->setCurrentIndex(1);
    f.cbbMinuteForfait->setCurrentIndex(30);
    f.cocherLigne(0, true);
    f.cocherLigne(2, true);
    // Replaces the duration question with a fixed answer of 45, so no menu action has to wait for
    // a user. It must be set before the triggers below.
    f.choisirDuree = [](const QString &) { return 45; };
    // Entries are reached by position: second choice of the first submenu for row 2, then of the
    // second submenu for row 0. Reordering the menu changes what the picture shows.
    f.construireMenuLigne(2)->actions().at(0)->menu()->actions().at(1)->trigger();
    f.construireMenuLigne(0)->actions().at(1)->menu()->actions().at(1)->trigger();
    f.memoNotes->setPlainText(QStringLiteral("Prévoir l'ouverture du hall."));
    enregistre(f, QStringLiteral("ecran27_evenement_exceptionnel.png"));

    TFormChoisirDuree d(QStringLiteral("Choisir un temps de travail particulier pour %1").arg(a0.nomPrenom()), nullptr);
    d.cbbHeure->setCurrentIndex(1);
    d.cbbMinute->setCurrentIndex(15);
    enregistre(d, QStringLiteral("ecran42_choisir_duree.png"));

    TFormImporterBarrettes i(nullptr, *env.annee, env.theme, lundi);
    i.cbbPlannings->setCurrentIndex(0);
    i.rbPendantCettePeriode->setChecked(true);
    enregistre(i, QStringLiteral("ecran25_importer_barrettes.png"));
}

} // namespace
