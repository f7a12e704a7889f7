/*
 * Gives the planner base a small working view, so that its rules can be run on a made-up school
 * year without the real tabs. The environment builds the year and the shared services and lends
 * pointers to them; the view takes those at construction, so the environment must outlive it. A
 * refresh from the base comes in through virtual_miseAJourTMSPlanner, which records the flags and
 * offers four steps: the layout fills the map from weekday and identifier to position, then the
 * item step places bars and nights by looking them up in that map. Items built on an outdated
 * layout would land on the wrong rows or be dropped. Tests read the public counters and lists to
 * see what the base asked.
 */
#pragma once
// A concrete planner view over the planner base, for tests and benchmarks: the active
// weekly planning of a school year (or, on asking, the board's current week) laid out by
// active weekday, one position per shown AED (AED view) or shown post (posts view), its
// day bars (and the board's absences) as items and its boarding nights as evening items.
// It implements the 42 operations as simply as a view can, and counts what the base asks
// of it (undo snapshots, button-bar refreshes, refreshes).
//
// Header-only; TEnvironnementPlanner owns everything a view is given.
//     testsupport::TEnvironnementPlanner env;                  // the large fixture year
//     testsupport::TPlannerFactice vue(env);
#include "src/application/Ecran22PlanningHebdomadaireDetache.h"
#include "src/classes/ActionsCollector.h"
#include "src/classes/CouleursApplication.h"
#include "src/classes/EvenementsDispatcher.h"
#include "src/classes/TTheme.h"
#include "src/classes/parametres/ParametresApplication.h"
#include "src/classes/readWrite/AnneeScolaire.h"
#include "src/planner/base/GlyphesPlanner.h"
#include "src/planner/base/PlannerRacine.h"
#include "tests/support/AnneeScolaireFactice.h"

#include "zk/src/classes/THorloge.h"
#include "zk/src/classes/TJoursAssistant.h"
#include "zk/src/gui/Couleurs.h"

#include <QHash>

#include <memory>
#include <vector>

namespace testsupport {

// Must outlive every view or panel built on it: contexte() hands out raw pointers to these
// members, and the configurations are references into the year.
struct TEnvironnementPlanner
{
    // A view of the Semainier kind needs a year that has a board, so its test passes its own
    // options instead of this default.
    explicit TEnvironnementPlanner(const TOptionsAnneeScolaireFactice &aOptions = {.avecSemainier = false})
        : annee(anneeScolaireFactice(aOptions)), theme(couleurs), dispatcher(collector)
    {
    }
    // The year must have an active weekly planning, since the result is dereferenced without a
    // test.
    thrx::TPlanningHebdomadaire &planning() { return *annee->renvoiePlanningHebdomadaireActif(); }
    thrx::TConfigurationCommunePlanningHebdomadaireSemainier &configuration(bool aSemainier)
    {
        if (aSemainier)
            return annee->semainier()->configuration();
        return planning().configuration();
    }
    // The board has one configuration for both uses, so a change made through either reference
    // shows in the other; the weekly planning answers with a separate call for its detached
    // window.
    thrx::TConfigurationCommunePlanningHebdomadaireSemainier &configurationDetachee(bool aSemainier)
    {
        if (aSemainier)
            return annee->semainier()->configuration();
        return planning().configurationDetachee();
    }
    // Each call builds a new context over the same members, so two views made from one environment
    // share dispatcher, collector, theme and year. The password and advice callbacks stay empty.
    // Designated initialisers must follow the order in which the context declares its fields.
    thrx::TContextePlanner contexte(bool aVisionneuse = false)
    {
        return {.dispatcher = &dispatcher,
                .collector = &collector,
                .anneeScolaire = annee.get(),
                .theme = &theme,
                .parametresApplication = &parametres,
                .visionneuse = aVisionneuse,
                .initialiserTousLesEvenements = true,
                .nomEtablissement = {},
                .ouvreFenetreDetachee = thrx::afficheEcran22PlanningHebdomadaireDetache,
                .ouvreMotDePasse = {},
                .ouvreConseils = {}};
    }

    // Members are built in this order and destroyed in reverse: couleurs has to come before theme
    // and collector before dispatcher, because the constructor passes the first of each pair to
    // the second.
    std::unique_ptr<thrx::TAnneeScolaire> annee;
    thrx::TCouleursApplication couleurs;
    thrx::TTheme theme;
    thrx::TParametresApplication parametres;
    thrx::TActionsCollector collector;
    thrx::TEvenementsDispatcher dispatcher;
};

class TPlannerFactice : public thrx::TPlannerRacine
{
public:
    // Chooses what the view shows; the constructor sets exactly one of FPlanning and FSemainier
    // from it, and the other stays null.
    enum class TVue { PlanningHebdomadaire, Semainier };
    // The body lays nothing out: positions exist once a refresh has run the layout step. While the
    // base constructor runs, virtual calls do not reach the overrides below, and FPlanning and
    // FSemainier are not set yet.
    explicit TPlannerFactice(TEnvironnementPlanner &aEnv, QWidget *aParent = nullptr, bool aVisionneuse = false,
                             TVue aVue = TVue::PlanningHebdomadaire, thrx::TCallbacksPlanner aCallbacks = {})
        : TPlannerRacine(aParent, aEnv.contexte(aVisionneuse), aEnv.configuration(aVue == TVue::Semainier),
                         aEnv.configurationDetachee(aVue == TVue::Semainier), aVue == TVue::PlanningHebdomadaire,
                         std::move(aCallbacks)),
          FPlanning(aVue == TVue::PlanningHebdomadaire ? &aEnv.planning() : nullptr),
          FSemainier(aVue == TVue::Semainier ? aEnv.annee->semainier() : nullptr)
    {
    }

    // What the base asked.
    int snapshots = 0;
    // Raised by one at each virtual_miseAJourBarreOutils; nothing here resets it, so a test
    // compares it with the value it read before.
    int barresOutils = 0;
    // One entry for each call of virtual_miseAJourTMSPlanner, with the flags it received, even
    // when they lead to no step.
    std::vector<thrx::TMiseAJourPlanner> rafraichissements;
    std::vector<int> etapes; // the view's steps, in the order they ran (1, 2, 6, 7)
    // Set to false by a test to make the view refuse both resizing and moving a bar.
    bool autoriser = true;
    // Every day of the week, not only the active ones.
    bool tousLesJours = false;

    using TPlannerRacine::customRenseigneDerniersParametres;
    using TPlannerRacine::datesPositions;
    using TPlannerRacine::modificationPossible;
    using TPlannerRacine::penseBeteModifiable;
    using TPlannerRacine::racineApresAjoutPoste;
    using TPlannerRacine::racineApresModificationAED;
    using TPlannerRacine::racineApresSuppressionAED;
    using TPlannerRacine::racineApresSuppressionPoste;
    using TPlannerRacine::racineApresSuppressionPostes;
    using TPlannerRacine::restaurerAEDPostesAffiches;

    // The position of an AED (or post) on a weekday, -1 when not shown.
    int positionDe(zk::TJours aJour, qint64 aId) const { return FPositions.value(cle(thrx::ordinal(aJour), aId), -1); }

    // The 42 operations.
    void virtual_positionnerAEDSurNuit(const thrx::TJDate &, thrx::TPlacementNuit, qint64,
                                       thrx::TEnregistrementEdition) override
    {
    }
    int virtual_renvoieNombreNuitsAED(const thrx::TSurveillant &aAED) const override
    {
        // The board has no FPlanning, so it counts no nights here and answers 0.
        return FPlanning ? FPlanning->renvoieNombreNuits(aAED.id()) : 0;
    }
    void virtual_apresDeplacementBarrette() override {}
    void virtual_apresRetaillageBarrette() override {}
    void virtual_miseAJourBarreOutils() override { ++barresOutils; }
    void virtual_miseAJourLigneEffectifs() override {}
    void virtual_renseigneItem(const thrx::TBarrette &aBarrette, thrx::widgets::PlannerItem &aItem) override
    {
        const thrx::TSurveillant *aed = anneeCourante().equipe().objetParId(aBarrette.AEDid());
        const thrx::TPosteVieScolaire *poste = anneeCourante().listeDesPostes().objetParId(aBarrette.posteId());
        QString texte, hint;
        renvoieTextesItem(texte, hint, aBarrette.amplitudeFormatee(), aBarrette.dureeFormatee(), aed, poste);
        // The weekday is carried by the position, not by the time, so each span lies on day 0: a
        // bar from 480 to 600 minutes runs from 8:00 to 10:00 whatever its day.
        aItem.setSpan(thrx::widgets::PlannerTime::fromDayTime(0, aBarrette.heureDebutEnMinutes()),
                      thrx::widgets::PlannerTime::fromDayTime(0, aBarrette.heureFinEnMinutes()));
        aItem.setText(texte);
        aItem.setHint(hint);
        aItem.setColor(zk::versQColor(couleurBarrette(aBarrette)));
    }
    QDate virtual_renvoieDateReference() const override { return zk::THorloge::aujourdhui(); }
    bool virtual_supprimerToutesLesNuits(thrx::TInstantaneUndo) override { return false; }
    QDate virtual_renvoieDateJour(zk::TJours aJour) const override
    {
        // On the board, the current Monday plus the weekday's ordinal: ordinal 3 gives that week's
        // Thursday. A weekly planning has no dated week, so each weekday gets today's date.
        return FSemainier ? FSemainier->lundiCourant().addDays(thrx::ordinal(aJour)) : zk::THorloge::aujourdhui();
    }
    int virtual_renvoieNombreAEDSurNuits() const override
    {
        return FPlanning ? FPlanning->renvoieNombreAEDPositionnesSurNuits() : 0;
    }
    bool virtual_autoriserClic(thrx::TModeAffichage, thrx::TBoutonClic) override { return true; }
    void virtual_clicGroupe(QPointF, int, thrx::TModeAffichage, thrx::TBoutonClic) override {}
    void virtual_clicPosition(QPointF, int, thrx::TModeAffichage, thrx::TBoutonClic) override {}
    void virtual_clicItem(QPointF, thrx::widgets::PlannerItem *, thrx::TModeAffichage, thrx::TBoutonClic) override {}
    void virtual_clicCelluleVide(QPointF, thrx::widgets::PlannerCell, thrx::TModeAffichage, thrx::TToucheMaj,
                                 thrx::TBoutonClic) override
    {
    }
    void virtual_miseAJourTMSPlanner(const thrx::TMiseAJourPlanner &aDrapeaux) override
    {
        // Recorded before any step runs, so the flags are in the list even if a step fails an
        // assertion.
        rafraichissements.push_back(aDrapeaux);
        // The steps are passed in the order 1, 2, 6, 7. The first two log their own number as they
        // start; the last two do nothing but log it. The lambdas capture this, so they are valid
        // only while the view lives.
        appliqueMiseAJour(aDrapeaux, {[this] { construitMiseEnPage(); }, [this] { construitItems(); },
                                      [this] { etapes.push_back(6); }, [this] { etapes.push_back(7); }});
    }
    void virtual_apresTouche(int &) override {}
    void virtual_afficherUnSeulJour(zk::TJours) override {}
    bool virtual_planningVerrouille() const override { return FPlanning && FPlanning->verrouille(); }
    int virtual_indexGlyphVerrou() const override { return thrx::tgpVerrou; }
    void virtual_fixerPosteBarrette(qint64, qint64) override {}
    QString virtual_renvoieHintPosition(int, qint64 aId) const override { return renvoieHintAED(aId); }
    bool virtual_autoriserClavier() const override { return true; }
    void virtual_memoriserUndo() override
    {
        // Counted before the list is looked for, so the request shows even when there is no list
        // to save. The undo state is taken on the list now displayed, which on the board is the
        // current week's.
        ++snapshots;
        if (thrx::TListeBarrettes *liste = virtual_renvoieListeBarrettes())
            liste->forceMiseAJourListeUNDO();
    }
    bool virtual_autoriserRetaillerBarrette(thrx::widgets::PlannerItem *, int, thrx::widgets::PlannerTime,
                                            thrx::widgets::PlannerTime) override
    {
        return autoriser;
    }
    bool virtual_autoriserDeplacerBarrette(thrx::widgets::PlannerItem *, int aPosition, thrx::widgets::PlannerTime,
                                           thrx::widgets::PlannerTime) override
    {
        // A bar stays on its weekday.
        return autoriser && aPosition >= 0 && std::size_t(aPosition) < FJours.size();
    }
    thrx::TBarrette *virtual_renvoieBarrette(qint64 aId) const override
    {
        // The search covers the displayed list alone: on the board, a bar of another week gives no
        // result.
        thrx::TListeBarrettes *liste = virtual_renvoieListeBarrettes();
        return liste ? liste->objetParId(aId) : nullptr;
    }
    thrx::TPlanningHebdomadaire *virtual_renvoiePlanningHebdomadaire() const override { return FPlanning; }
    thrx::TSemainier *virtual_renvoieSemainier() const override { return FSemainier; }
    bool virtual_undo() override { return false; }
    bool virtual_redo() override { return false; }
    void virtual_renvoieTempsLibreCellule(thrx::widgets::PlannerCell, const thrx::TJDate &, const thrx::TSurveillant &,
                                          int &, int &) const override
    {
    }
    void virtual_actionMenuInfos(const thrx::TMenuInfos &) override {}
    int virtual_renvoieJourPosition(int aPosition) const override
    {
        // The weekday's ordinal as of the last layout, or -1 outside it, which covers the -1 that
        // positionDe returns and any call before the first layout. The sign is tested before the
        // conversion to an unsigned size.
        return aPosition >= 0 && std::size_t(aPosition) < FJours.size() ? FJours[std::size_t(aPosition)] : -1;
    }
    void virtual_fournisseurListeAED(zk::TListeIdentifiants &aListe) override
    {
        // Gives the shown AED even when the view displays posts.
        aListe = aedPostesAffiches().listeAED().listeIdentifiants();
    }
    void virtual_callbackAfficherSemaine(const QDate &) override {}
    thrx::TListeBarrettes *virtual_renvoieListeBarrettes() const override
    {
        // The board keeps one list per week, found by its Monday. Callers here test the result for
        // null before using it.
        if (FSemainier)
            return FSemainier->listeBarrettes().trouveListeSemaine(FSemainier->lundiCourant());
        // FPlanning is set whenever FSemainier is null, so it can be dereferenced here.
        return &FPlanning->listeDesBarrettes();
    }
    void OnClickVirtualConfiguration() override {}
    void actionVirtualCustomSupprimerBarrette() override {}
    void virtual_actionAfficherTouteLaSemaine() override {}

private:
    // Packs both values into one number without collisions, because a weekday ordinal (0 to 6) is
    // below 8: identifier 5 on ordinal 2 gives 42, and identifier 6 on ordinal 0 gives 48.
    static qint64 cle(int aJour, qint64 aId) { return aId * 8 + aJour; }

    void construitMiseEnPage()
    {
        etapes.push_back(1);
        int debut = 0, fin = 0;
        // Fills debut and fin, which customRenseigneAutresParametres takes below, so this call has
        // to come first.
        customRenseigneHeuresAffichage(debut, fin);
        customRenseigneParametresTimeline();
        customRenseigneAutresParametres(debut, fin);
        customRenseigneParametresZoom();
        // Positions: the active weekdays, each with every shown AED or post; the dates are
        // those of a template week, or of the board's current week.
        const QDate lundi = FSemainier ? FSemainier->lundiCourant() : QDate(2001, 1, 1);
        const thrx::TOrganisationSemaine &organisation = anneeCourante().organisationHebdomadaire();
        // The map built below holds AED identifiers or post identifiers according to the mode, so
        // a change of mode needs a new layout before the items are built.
        const zk::TListeIdentifiantsAssistant &ids =
            modeAED() ? aedPostesAffiches().listeAED() : aedPostesAffiches().listePostes();
        // The base's identifiers and dates and the view's FJours and FPositions are emptied
        // together and refilled together, so that one index means the same position in all of
        // them.
        videIdentifiantsPositions();
        videDatesPositions();
        FJours.clear();
        FPositions.clear();
        std::vector<thrx::widgets::PlannerGroup> groupes;
        const int nombreJours = tousLesJours ? zk::NOMBRE_JOURS : organisation.renvoieNombreDeJoursActifs();
        for (int a = 0; a < nombreJours; ++a) {
            // With tousLesJours the index is the weekday itself; otherwise it is a rank among the
            // active days, which may skip some.
            const zk::TJours jour = tousLesJours ? static_cast<zk::TJours>(a) : organisation.renvoieJourActif(a);
            const int premiere = int(FJours.size());
            for (int i = 0; i < ids.effectif(); ++i) {
                // FJours.size() is the index of the position being added, so this must run before
                // the push_back below. With three AED shown, the second day takes positions 3 to
                // 5.
                FPositions.insert(cle(thrx::ordinal(jour), ids.getId(i)), int(FJours.size()));
                ajouteIdentifiantPosition(ids.getId(i));
                // 1 January 2001 is a Monday, so in the template week ordinal 3 gives 4 January, a
                // Thursday.
                ajouteDatePosition(lundi.addDays(thrx::ordinal(jour)));
                FJours.push_back(thrx::ordinal(jour));
            }
            // With no AED or post shown, a day has no position, and its group would end before it
            // starts; such a day gets no group. Both bounds of a group are inclusive.
            if (int(FJours.size()) > premiere)
                groupes.push_back({premiere, int(FJours.size()) - 1, renvoieLibelleJour(jour), QString(), 0, {}});
        }
        appliquePositions(std::move(groupes));
        customRenseigneDerniersParametres();
    }

    void construitItems()
    {
        etapes.push_back(2);
        // Items are rebuilt from nothing, so a second pass does not double them; pointers to
        // earlier items must not be kept across a refresh.
        clearItems();
        const bool aed = modeAED();
        const thrx::TListeBarrettes *liste = virtual_renvoieListeBarrettes();
        if (liste == nullptr)
            return;
        for (const thrx::TBarrette *b : liste->elements()) {
            // Absences are kept on the board only. Night bars are left to the end of the method,
            // where one bar may give several items.
            if (!b->barretteJour() && !(FSemainier && b->barretteAbsence()))
                continue;
            // The key must use the same kind of identifier as the layout did. A bar whose AED,
            // post or weekday is not shown finds -1 and is skipped.
            const int p = FPositions.value(cle(thrx::ordinal(b->jour()), aed ? b->AEDid() : b->posteId()), -1);
            if (p < 0)
                continue;
            // The tag is the bar's identifier, which lets virtual_renvoieBarrette find the bar
            // again from its item. The times are left empty here because virtual_renseigneItem
            // sets them, with the text and colour.
            thrx::widgets::PlannerItem *item = addItem(p, {}, {}, b->id());
            // As the views do: in the posts view, AED on one post at the same time share its row.
            item->setFlags(aed ? drapeauxItemBarrette()
                               : drapeauxItemBarrette() | thrx::widgets::PlannerItem::SharesPosition);
            virtual_renseigneItem(*b, *item);
        }
        // The evening of each boarding night, on the positions of the AED placed on it.
        const thrx::TOrganisationSemaine &organisation = anneeCourante().organisationHebdomadaire();
        // Nights belong to AED, so in the posts view there is no row to put them on.
        if (!aed || !organisation.internat())
            return;
        // The AED of each night of the shown week, with the number of AED on it.
        auto soirees = [&](zk::TJours aJour, const QList<qint64> &aAED) {
            const auto horaires = organisation.horairesNuit(aJour);
            for (qint64 id : aAED) {
                const int p = FPositions.value(cle(thrx::ordinal(aJour), id), -1);
                const thrx::TSurveillant *s = anneeCourante().equipe().objetParId(id);
                // An AED not shown, one no longer in the team, or a weekday without night hours
                // gives no item.
                if (p < 0 || s == nullptr || !horaires)
                    continue;
                // The item stops at 1440 minutes, which is midnight, so only the evening is drawn.
                // Its tag is a shared constant and not a bar's identifier, so a search by bar must
                // not rely on it.
                thrx::widgets::PlannerItem *nuit =
                    addItem(p, thrx::widgets::PlannerTime::fromDayTime(0, horaires->heureDebutEnMinutes),
                            thrx::widgets::PlannerTime::fromDayTime(0, 1440), TAG_DEBUT_NUIT);
                nuit->setFlags({});
                nuit->setText(QStringLiteral("Nuit"));
                // The count is that of all the AED placed on the night, hidden ones included: with
                // three placed and two shown, both items are coloured for three.
                nuit->setColor(zk::versQColor(couleurBarretteNuit(s->couleur(), int(aAED.size()))));
            }
        };
        // On the board a night is itself a bar holding the identifiers of its AED; in the weekly
        // planning the nights are read from the planning, weekday by weekday.
        if (FSemainier) {
            for (const thrx::TBarrette *b : liste->elements())
                if (b->barretteNuit())
                    soirees(b->jour(), b->renvoieListeIdentifiantsPositionnes());
            return;
        }
        // Goes through the whole week, inactive days included; a day without positions is dropped
        // by the lookup in soirees.
        for (int j = 0; j < 7; ++j) {
            const auto jour = static_cast<zk::TJours>(j);
            QList<qint64> aed;
            // uneNuit is tested first, so a weekday without a night is not asked for its count and
            // leaves the list empty, which makes soirees add nothing. This aed is the list of
            // identifiers and hides the mode flag of the same name.
            for (int i = 0; FPlanning->uneNuit(jour) && i < FPlanning->renvoieNombreAEDPositionnesNuit(jour); ++i)
                aed << FPlanning->renvoieIdSurveillantPositionne(jour, i);
            soirees(jour, aed);
        }
    }

    // Not owned: both pointers lead into the environment's year, and exactly one is set for the
    // view's whole life.
    thrx::TPlanningHebdomadaire *FPlanning;
    thrx::TSemainier *FSemainier;
    std::vector<int> FJours;       // weekday of each position
    QHash<qint64, int> FPositions; // (weekday, id) -> position
};

} // namespace testsupport
