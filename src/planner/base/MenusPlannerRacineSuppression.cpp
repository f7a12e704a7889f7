// The mass deletion commands of the planners' context menus: which bars each removes, its
// question and its journal description.
#include "src/planner/base/MenusPlannerRacine.h"

#include "src/classes/ActionsCollector.h"
#include "src/classes/EvenementsDispatcher.h"
#include "src/classes/calculs/RoutinesDescriptions.h"
#include "src/classes/modele/GranulariteAssistant.h"
#include "src/classes/parametres/ParametresApplication.h"
#include "src/classes/parametres/ParametresApplicationCommunPlanningHebdomadaireSemainier.h"
#include "src/classes/parametres/ParametresApplicationSemainier.h"
#include "src/classes/readWrite/AnneeScolaire.h"
#include "src/classes/readWrite/Barrette.h"
#include "src/classes/readWrite/FiltreBarrette.h"
#include "src/classes/readWrite/GroupeAED.h"
#include "src/classes/readWrite/PlageHoraireQuotidienne.h"
#include "src/classes/readWrite/PlanningHebdomadaire.h"
#include "src/classes/readWrite/listes/ListeBarrettes.h"
#include "src/classes/readWrite/listes/ListeGroupesAED.h"
#include "src/interface/ListeAEDPostesAffiches.h"
#include "src/interface/RoutinesFormulaires.h"
#include "src/planner/base/AffichagePlanner.h"
#include "src/planner/base/ClavierPlanner.h"
#include "src/planner/base/ContextePlanner.h"
#include "src/planner/base/GlyphesPlanner.h"
#include "src/planner/base/MenusPlannerRacineInterne.h"
#include "src/planner/base/MiseAJourPlanner.h"
#include "src/planner/base/OutilsPlanner.h"
#include "src/planner/base/PressePapiers.h"
#include "src/widgets/planner/PlannerGrid.h"

#include "zk/src/FormatFrancais.h"
#include "zk/src/Routines.h"
#include "zk/src/classes/TJoursAssistant.h"
#include "zk/src/classes/TMonitoring.h"
#include "zk/src/gui/RoutinesGUI.h"
#include "zk/src/gui/SaisieEnregistrable.h"

#include <QAction>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>

#include <algorithm>
#include <memory>

namespace thrx {

// Builds the deletion submenu from a single count of the bars, then carries out the deletion that
// the chosen item stands for. An item carries two numbers whose meaning depends on its
// TSuppressionMasse kind; the filter, the question and the journal description each decode that
// same pair, so a change of encoding must reach all three as well as the builders. On a trigger,
// supprimerMasse checks the guard, makes the filter, counts again, asks, deletes, records and
// refreshes, in that order. Long lists are filled when they open, so their closures hold ids and
// shared counts and find the AED again at that moment. The nights have their own question and
// deletion, since they are not counted among the day bars.
QString questionSupprimerNuitsAED(int aNombreNuits, const QString &aNom)
{
    // With 1 the text reads "la seule nuit de la semaine", with 3 "les 3 nuits de la semaine".
    // Zero would give "les 0 nuits", so a caller asks only when there is a night to delete.
    const QString nuits = aNombreNuits == 1 ? QStringLiteral("la seule nuit de la semaine")
                                            : QStringLiteral("les %1 nuits de la semaine").arg(aNombreNuits);
    // Both texts go through one call of arg, which replaces the markers in a single pass: a name
    // that contains "%1" is not filled in a second time.
    return QStringLiteral("Voulez-vous vraiment supprimer %1 de l'AED %2\u00A0?").arg(nuits, aNom);
}

using namespace menus;

// ---------------------------------------------------------------- mass deletion menu

QAction *TMenusPlannerRacine::ajouterSuppression(QMenu &aMenu, const QString &aTexte, TSuppressionMasse aType,
                                                 qint64 aTag, qint64 aAide) const
{
    // The kind is fixed in the closure while the two numbers are read from the item when it is
    // triggered. That is why they can be attached after the item is made.
    QAction *a = ajouterAction(aMenu, aTexte, rappel(FPlanner, [aType](TMenusPlannerRacine m, const QAction &a) {
                                   m.supprimerMasse(aType, TTagMenu::depuis(a));
                               }));
    TTagMenu::attache(*a, aTag, aAide);
    return a;
}

// The entry function answers the count's text and the payload for an AED, or nullopt to leave that
// AED out. It is called now to decide whether the list is worth adding and again when the list
// opens, so what it captures must outlive the builder: values or shared pointers, not references
// to locals.
void TMenusPlannerRacine::ajouterListeAEDDifferee(QMenu &aOwner, const QString &aTitre,
                                                  const zk::TListeIdentifiants &aIds, TSuppressionMasse aType,
                                                  std::function<std::optional<TEntreeAED>(qint64)> aEntree) const
{
    // Stops at the first AED with an entry. Without this test the submenu would be added and then
    // open on nothing, since its content is not known to the menu until it is filled.
    if (std::ranges::none_of(aIds, [&](qint64 a) { return aEntree(a).has_value(); }))
        return;
    QMenu *m = avecImage(aOwner.addMenu(libelleMenu(aTitre)), 11);
    QPointer<QObject> garde(&FPlanner.grille());
    IVueMenus *p = &FPlanner;
    // The ids and the entry function are copied into the closure because the caller's locals are
    // gone when the menu opens. The view is a raw pointer, so the grid's guard must be tested
    // before it is used.
    remplirALaDemande(*m, [garde, p, aIds, aType, aEntree](QMenu &aDans) {
        if (!garde)
            return;
        const TMenusPlannerRacine menus(*p);
        for (qint64 a : aIds)
            if (const std::optional<TEntreeAED> e = aEntree(a))
                menus.ajouterSuppression(aDans, QStringLiteral("%1 (%2)").arg(menus.nomAED(a), e->compte), aType,
                                         e->payload.tag, e->payload.aide);
    });
}

// Fills the menu with the deletions limited to one AED: by day, by all days but one, by post, by
// all posts but one, then all the bars at once. An AED without bars gets nothing at all, and the
// callers then drop the menu or do not make it.
void TMenusPlannerRacine::partieAED(QMenu &aMenu, const TSurveillant &aAED, const TComptesBarrettes &c) const
{
    const QString B = motBarrettes();
    const QString deNom = zk::complementDe(FPlanner.renvoieNomAED(aAED));
    const qint64 id = aAED.id();
    const int totalAED = c.aed(id);
    const TListePostes &postes = FPlanner.anneeCourante().listeDesPostes();
    const zk::TListeIdentifiants idsPostes = postes.renvoieListeTriee(postes.renvoieListeIdentifiants());

    // The four submenus have the menu as parent from the start but are not shown in it yet. They
    // join it further down, once it is known which of them received an entry.
    QMenu *du = avecImage(new QMenu(libelleMenu(QStringLiteral("Toutes les %1 %2 du").arg(B, deNom)), &aMenu), 27);
    QMenu *saufDu =
        avecImage(new QMenu(libelleMenu(QStringLiteral("Toutes les %1 %2 sauf celles du").arg(B, deNom)), &aMenu), 118);
    for (int j = 0; j < 7; ++j) {
        const int n = c.aedJour(id, j);
        if (n <= 0)
            continue;
        ajouterSuppression(*du, QStringLiteral("%1 (%2)").arg(jourTexte(j, true), renvoieLibelleBarrettesASupprimer(n)),
                           TSuppressionMasse::tsmJourAED, j, id);
        // When all the AED's bars fall on this day, keeping them would delete nothing, so the
        // entry is left out. With 5 bars of which 2 on the day, the first submenu offers to delete
        // 2 and this one to keep 2 of 5, thus deleting 3.
        if (n < totalAED)
            ajouterSuppression(
                *saufDu,
                QStringLiteral("%1 (%2)").arg(jourTexte(j, true), renvoieLibelleBarrettesAConserver(n, totalAED)),
                TSuppressionMasse::tsmAEDSaufJour, id, j);
    }
    QMenu *dont = avecImage(
        new QMenu(libelleMenu(QStringLiteral("Toutes les %1 %2 dont le poste \"Vie Scolaire\" est").arg(B, deNom)),
                  &aMenu),
        7);
    QMenu *saufPoste = avecImage(
        new QMenu(libelleMenu(
                      QStringLiteral("Toutes les %1 %2 sauf celles dont le poste \"Vie Scolaire\" est").arg(B, deNom)),
                  &aMenu),
        76);
    // The posts come in the sorted order of the list, and a post the AED has no bar on is skipped,
    // so both submenus keep the same order.
    for (qint64 p : idsPostes) {
        const int n = c.aedPoste(id, p);
        if (n <= 0)
            continue;
        const QString titre = FPlanner.renvoieIntitulePoste(p);
        ajouterSuppression(*dont, QStringLiteral("%1 (%2)").arg(titre, renvoieLibelleBarrettesASupprimer(n)),
                           TSuppressionMasse::tsmAEDPoste, id, p);
        // The minus sign on the AED id means "the other posts", not "the other AED": for AED 12
        // and post 4 the payload is (-12, 4), which filtre reads as AED 12 with a post different
        // from 4. The post id itself stays unsigned by this code.
        if (totalAED - n > 0)
            ajouterSuppression(*saufPoste,
                               QStringLiteral("%1 (%2)").arg(titre, renvoieLibelleBarrettesAConserver(n, totalAED)),
                               TSuppressionMasse::tsmAEDPoste, -id, p);
        // Sets the no-post entry apart from the real posts. The separator may land in the second
        // submenu although its entry was left out, which is why the loop below also looks for
        // menus made of separators alone.
        if (postes.aucunPoste(p)) {
            dont->addSeparator();
            saufPoste->addSeparator();
        }
    }
    // Joining the menu comes last because it depends on the content. A submenu that is empty or
    // has only separators is deleted at once; it would otherwise stay as a hidden child until the
    // parent menu goes.
    for (QMenu *m : {du, saufDu, dont, saufPoste}) {
        if (m->actions().isEmpty() || std::ranges::all_of(m->actions(), [](QAction *a) { return a->isSeparator(); }))
            delete m;
        else
            aMenu.addMenu(m);
    }
    if (totalAED > 0) {
        // « Toutes les barrettes », one or many: the count says how many.
        const QString combien = totalAED == 1 ? QStringLiteral("il n'y en a qu'une")
                                              : QStringLiteral("il y en a %1").arg(zk::formateEntier(totalAED));
        const QString texte =
            FPlanner.modePlanningHebdomadaire()
                ? QStringLiteral("Toutes les %1 %2 (%3)").arg(B, deNom, combien)
                : QStringLiteral("Toutes les %1 de la semaine courante %2 (%3)").arg(B, deNom, combien);
        // The plain AED id, without a sign, selects this AED's bars. The same kind with a negative
        // id is used by the "sauf" list of the general part.
        avecImage(ajouterSuppression(aMenu, texte, TSuppressionMasse::tsmAED, id), 39);
    }
}

void TMenusPlannerRacine::ajouterMenuCommandesSuppression(QMenu &aMenu, const TSurveillant *aAED,
                                                          std::optional<zk::TJours> aJour) const
{
    ZK_TRACE_ROUTINE("TMenusPlannerRacine.ajouterMenuCommandesSuppression");
    // Without a list of bars there is nothing to count, and the menu is left as it was.
    const TListeBarrettes *liste = FPlanner.virtual_renvoieListeBarrettes();
    if (liste == nullptr)
        return;
    // The counts are shared because the lists filled later still read them after this method has
    // returned. The reference taken next is for the code that runs now and must not be captured by
    // a deferred closure.
    const auto comptes = std::make_shared<const TComptesBarrettes>(*liste);
    const TComptesBarrettes &c = *comptes;
    const int total = c.total();
    const QString B = motBarrettes();
    // Asking for the label of two bars gives the plural, which suits the "dont" and "sauf" menus,
    // offered from two bars on.
    const QString B1 = FPlanner.renvoieLibelleBarrette(2);
    const TAnneeScolaire &annee = FPlanner.anneeCourante();
    const TListePostes &postes = annee.listeDesPostes();
    const zk::TListeIdentifiants idsPostes = postes.renvoieListeTriee(postes.renvoieListeIdentifiants());
    // Sorted once here, by short name or by name according to the display setting, and then copied
    // into each deferred list so that they all show the same order.
    const zk::TListeIdentifiants idsAED = annee.equipe().renvoieListeIdentifiantsTriee(
        TTriAED{FPlanner.renvoieParametres().afficherDiminutifs()}, TSelectionAED::tous);
    // Deletes a menu without a real entry and answers null, otherwise answers the menu. An empty
    // menu is caught too, since all_of is true on an empty range. After a null answer the caller's
    // pointer is dangling and must not be used again.
    auto garde = [&](QMenu *m) {
        if (std::ranges::all_of(m->actions(), [](QAction *a) { return a->isSeparator(); })) {
            delete m;
            return static_cast<QMenu *>(nullptr);
        }
        return m;
    };

    // Created as a child of the menu but added to it at the very end, so that a planning without
    // anything to delete shows no submenu.
    auto *sous = avecImage(new QMenu(QStringLiteral("Toutes les commandes de suppression"), &aMenu), 18);
    // 1. The given AED.
    if (aAED) {
        auto *m = avecImage(
            new QMenu(libelleMenu(QStringLiteral("Les %1 qui concernent %2 ...").arg(B, FPlanner.renvoieNomAED(*aAED))),
                      sous),
            39);
        // Filled at once, unlike the team's list below: there is a single AED here, so the cost is
        // small, and the content must be known for the test that follows.
        partieAED(*m, *aAED, c);
        if (garde(m))
            sous->addMenu(m);
    }
    // 2. The given day.
    if (aJour && c.jour(ordinal(*aJour)) > 0) {
        // The day's number is kept from 0 to 6 for the counts. In a payload where the day carries
        // the sign it is shifted by one, because 0 has no negative: day 0 becomes 1 or -1, day 2
        // becomes 3 or -3.
        const int j = ordinal(*aJour);
        const int n = c.jour(j);
        const QString jourMin = zk::TJoursAssistant::renvoieJour(*aJour, false);
        auto *m = avecImage(new QMenu(QStringLiteral("Les %1 qui concernent le %2 ...").arg(B, jourMin), sous), 27);
        QAction *tout =
            ajouterSuppression(*m,
                               FPlanner.modePlanningHebdomadaire()
                                   ? QStringLiteral("Supprimer toutes les %1 du %2 (%3)")
                                         .arg(B, jourMin, renvoieLibelleBarrettesASupprimer(n))
                                   : QStringLiteral("Supprimer toutes les %1 du %2 %3 (%4)")
                                         .arg(B, jourMin, dateCourte(FPlanner.virtual_renvoieDateJour(*aJour)),
                                              renvoieLibelleBarrettesASupprimer(n)),
                               TSuppressionMasse::tsmJour, j + 1);
        avecImage(tout, 27);
        m->addSeparator();
        // The first pass deletes the bars that match, the second deletes the day's other bars.
        // Both use the same counts and differ by the label and by the sign in the payload.
        for (const bool sauf : {false, true}) {
            auto *d = new QMenu(QStringLiteral("Supprimer toutes les barrettes du %1 %2 ...")
                                    .arg(jourMin, sauf ? QStringLiteral("sauf") : QStringLiteral("dont")),
                                m);
            auto *parPoste = avecImage(new QMenu(sauf ? QStringLiteral("... celles dont le poste \"Vie Scolaire\" est")
                                                      : QStringLiteral("... le poste \"Vie Scolaire\" est"),
                                                 d),
                                       sauf ? 76 : 7);
            for (qint64 p : idsPostes) {
                const int k = c.jourPoste(j, p);
                // In the "sauf" pass a post held by all the day's bars is skipped, since sparing
                // them would leave nothing to delete. With n = 4, a post with k = 4 appears under
                // "dont" only, one with k = 1 under both.
                if (k <= 0 || (sauf && k >= n))
                    continue;
                const QString compte =
                    sauf ? renvoieLibelleBarrettesAConserver(k, n) : renvoieLibelleBarrettesASupprimer(k);
                // The sign sits on the day and the post id goes through unchanged. For day 2 the
                // second number is 3 to delete the post's bars and -3 to delete the others.
                ajouterSuppression(*parPoste, QStringLiteral("%1 (%2)").arg(FPlanner.renvoieIntitulePoste(p), compte),
                                   TSuppressionMasse::tsmJourPoste, p, sauf ? -(j + 1) : j + 1);
            }
            if (garde(parPoste))
                d->addMenu(parPoste);
            // This must come before the test on the submenu's content: the list is added with its
            // items still unmade, but its own entry is enough for the parent to count as filled.
            ajouterListeAEDDifferee(
                *d, sauf ? QStringLiteral("... celles dont l'AED est") : QStringLiteral("... l'AED est"), idsAED,
                TSuppressionMasse::tsmJourAED, [comptes, j, n, sauf](qint64 a) -> std::optional<TEntreeAED> {
                    // Here the day is the first number, as it is, and the AED id bears the sign.
                    // For day 2 and AED 12 the payload is (2, 12) to delete that AED's bars and
                    // (2, -12) to delete those of the others.
                    const int k = comptes->aedJour(a, j);
                    if (k <= 0 || (sauf && k >= n))
                        return std::nullopt;
                    return TEntreeAED{sauf ? renvoieLibelleBarrettesAConserver(k, n)
                                           : renvoieLibelleBarrettesASupprimer(k),
                                      {j, sauf ? -a : a}};
                });
            if (garde(d))
                m->addMenu(d);
        }
        // No test on the content is needed, since the entry deleting the whole day was added
        // unconditionally above.
        sous->addMenu(m);
    }
    // 3. Each AED of the team, itself filled when it opens: a team's worth of parts
    // would slow every right click.
    if (std::ranges::any_of(idsAED, [&](qint64 a) { return c.aed(a) > 0; })) {
        // Tested before it is added for the same reason as the deferred lists: an AED menu that
        // fills on opening cannot be judged by its content.
        QMenu *m = avecImage(sous->addMenu(QStringLiteral("Les %1 qui concernent l'AED ...").arg(B)), 11);
        QPointer<QObject> garde(&FPlanner.grille());
        IVueMenus *p = &FPlanner;
        remplirALaDemande(*m, [garde, p, idsAED, comptes](QMenu &aDans) {
            if (!garde)
                return;
            for (qint64 a : idsAED) {
                // Looked up again by id instead of keeping a pointer, because the team may have
                // changed between the making of the menu and its opening.
                const TSurveillant *aed = p->anneeCourante().equipe().objetParId(a);
                if (aed == nullptr || comptes->aed(a) <= 0)
                    continue;
                QMenu *x = aDans.addMenu(libelleMenu(p->renvoieNomAED(*aed)));
                remplirALaDemande(*x, [garde, p, a, comptes](QMenu &aPartie) {
                    // The second level opens later than the first, so the view and the AED are
                    // both checked again. If either is gone the submenu stays empty.
                    const TSurveillant *s = garde ? p->anneeCourante().equipe().objetParId(a) : nullptr;
                    if (s)
                        TMenusPlannerRacine(*p).partieAED(aPartie, *s, *comptes);
                });
            }
        });
    }
    // 4 and 5. "dont" and "sauf", with at least two day bars.
    if (total >= 2) {
        // Same pair of passes as for a single day, now over all the day bars. With one bar the
        // "sauf" pass would have nothing to offer and "dont" would repeat the entries above.
        for (const bool sauf : {false, true}) {
            auto *m = new QMenu(
                QStringLiteral("Toutes les %1 %2 ...").arg(B1, sauf ? QStringLiteral("sauf") : QStringLiteral("dont")),
                sous);
            // k bars have the day, post or AED: "dont" deletes them, "sauf" keeps them.
            auto compte = [&](int k) {
                return sauf ? renvoieLibelleBarrettesAConserver(k, total) : renvoieLibelleBarrettesASupprimer(k);
            };
            // An entry needs at least one bar that matches and, for "sauf", at least one that does
            // not. With 8 bars, a count of 8 is offered under "dont" and refused under "sauf".
            auto garder = [&](int k) { return k > 0 && (!sauf || k < total); };
            auto *jours = avecImage(
                new QMenu(sauf ? QStringLiteral("... celles dont le jour est") : QStringLiteral("... le jour est"), m),
                27);
            for (int j = 0; j < 7; ++j)
                if (garder(c.jour(j)))
                    ajouterSuppression(*jours, QStringLiteral("%1 (%2)").arg(jourTexte(j, true), compte(c.jour(j))),
                                       TSuppressionMasse::tsmJour, sauf ? -(j + 1) : j + 1);
            auto *parPoste = avecImage(new QMenu(sauf ? QStringLiteral("... celles dont le poste \"Vie Scolaire\" est")
                                                      : QStringLiteral("... le poste \"Vie Scolaire\" est"),
                                                 m),
                                       sauf ? 76 : 7);
            for (qint64 p : idsPostes) {
                if (garder(c.poste(p)))
                    ajouterSuppression(
                        *parPoste, QStringLiteral("%1 (%2)").arg(FPlanner.renvoieIntitulePoste(p), compte(c.poste(p))),
                        TSuppressionMasse::tsmPoste, p, sauf ? -1 : 1);
                // Tested even when the no-post entry itself was skipped, so the menu must already
                // hold something; otherwise it would begin with a separator.
                if (postes.aucunPoste(p) && !parPoste->isEmpty())
                    parPoste->addSeparator();
            }
            for (QMenu *x : {jours, parPoste})
                if (garde(x))
                    m->addMenu(x);
            // The same kind as the AED's own "all bars" entry, with the sign choosing between this
            // AED and the others. The second number is not used and stays 0.
            ajouterListeAEDDifferee(
                *m, sauf ? QStringLiteral("... celles dont l'AED est") : QStringLiteral("... l'AED est"), idsAED,
                TSuppressionMasse::tsmAED, [comptes, total, sauf](qint64 a) -> std::optional<TEntreeAED> {
                    const int k = comptes->aed(a);
                    if (k <= 0 || (sauf && k >= total))
                        return std::nullopt;
                    return TEntreeAED{sauf ? renvoieLibelleBarrettesAConserver(k, total)
                                           : renvoieLibelleBarrettesASupprimer(k),
                                      {sauf ? -a : a, 0}};
                });
            if (garde(m))
                sous->addMenu(m);
        }
    }
    // 6. Everything.
    const int nuits = FPlanner.unInternat() ? FPlanner.virtual_renvoieNombreAEDSurNuits() : 0;
    // With a single bar or night in all, a general entry would add nothing to the more precise
    // ones. With 5 bars and 2 nights both entries appear, announcing 5 and 7; with no bars and 2
    // nights, only the second one does.
    if (total + nuits > 1) {
        const QString P = FPlanner.modePlanningHebdomadaire() ? QStringLiteral("ce planning hebdomadaire")
                                                              : QStringLiteral("la semaine courante");
        if (total > 0) {
            sous->addSeparator();
            avecImage(ajouterSuppression(*sous,
                                         QStringLiteral("Toutes les %1 de %2 (il y en a %3)")
                                             .arg(FPlanner.renvoieLibelleBarrette(total), P, QString::number(total)),
                                         TSuppressionMasse::tsmToutes, 0),
                      40);
        }
        if (nuits > 0) {
            sous->addSeparator();
            avecImage(ajouterSuppression(*sous,
                                         QStringLiteral("Toutes les barrettes de %1, y compris les nuits d'internat "
                                                        "(il y en a %2 en tout)")
                                             .arg(P, QString::number(total + nuits)),
                                         TSuppressionMasse::tsmToutes, 1),
                      40);
        }
    }
    // The separators added before the general entries are not enough to keep the submenu, as the
    // test asks for a real entry.
    if (garde(sous))
        aMenu.addMenu(sous);
}

// ---------------------------------------------------------------- mass deletion commands

bool TMenusPlannerRacine::filtre(TSuppressionMasse aType, TTagMenu t, TFiltreBarrette &aFiltre) const
{
    // Turns a payload into the filter that selects the bars. The answer false means the payload is
    // not usable; the filter may already have been written by then, so a caller must test the
    // answer before using it.
    auto sens = [](bool aSauf) { return aSauf ? TSensCritere::sauf : TSensCritere::egal; };
    auto jourValide = [](qint64 j) { return j >= 0 && j < 7; };
    switch (aType) {
    case TSuppressionMasse::tsmToutes:
        // The default filter serves with or without the nights: the tag that tells them apart is
        // read by supprimerMasse, not here.
        aFiltre = TFiltreBarrette();
        return true;
    case TSuppressionMasse::tsmAED:
        // The sign gives the direction and the absolute value the AED. For -12 the filter keeps
        // the bars of all AED but 12; 0 names nobody and is refused.
        aFiltre = TFiltreBarrette::aedOuPoste(qAbs(t.tag), TCibleCritere::aed, sens(t.tag < 0));
        return t.tag != 0;
    case TSuppressionMasse::tsmAEDSaufJour:
        if (!jourValide(t.aide))
            return false;
        // This kind has no opposite form, so the direction is fixed and the AED id is used without
        // taking its absolute value.
        aFiltre = TFiltreBarrette::aedEtJour(t.tag, static_cast<zk::TJours>(t.aide), TSensCritere::sauf);
        return true;
    case TSuppressionMasse::tsmAEDPoste:
        // The AED criterion is an equality in both directions; the sign of its id applies to the
        // post. Reading it as "every other AED" would delete the bars of the wrong people.
        aFiltre = TFiltreBarrette::aedEtPoste(qAbs(t.tag), t.aide, TSensCritere::egal, sens(t.tag < 0));
        return t.tag != 0;
    case TSuppressionMasse::tsmJour:
        // Undoes the shift by one: -3 gives day 2. A tag of 0 gives -1 and is refused, as is
        // anything beyond 7.
        if (!jourValide(qAbs(t.tag) - 1))
            return false;
        aFiltre = TFiltreBarrette::jour(static_cast<zk::TJours>(qAbs(t.tag) - 1), sens(t.tag < 0));
        return true;
    case TSuppressionMasse::tsmJourAED:
        // The day is not shifted here, so 0 is a valid tag, while an AED id of 0 is refused
        // because it could carry no sign.
        if (!jourValide(t.tag) || t.aide == 0)
            return false;
        aFiltre = TFiltreBarrette::jourEtAEDouPoste(static_cast<zk::TJours>(t.tag), qAbs(t.aide), TCibleCritere::aed,
                                                    sens(t.aide < 0));
        return true;
    case TSuppressionMasse::tsmJourPoste:
        if (!jourValide(qAbs(t.aide) - 1))
            return false;
        aFiltre = TFiltreBarrette::jourEtAEDouPoste(static_cast<zk::TJours>(qAbs(t.aide) - 1), t.tag,
                                                    TCibleCritere::poste, sens(t.aide < 0));
        return true;
    case TSuppressionMasse::tsmPoste:
        // The second number counts for its sign alone: below zero means the other posts, anything
        // else this post.
        aFiltre = TFiltreBarrette::aedOuPoste(t.tag, TCibleCritere::poste, sens(t.aide < 0));
        return true;
    }
    return false;
}

// Builds the confirmation from the payload by the same rules as filtre, so what the user reads is
// what the filter selects. The kind is taken at its word: the payload is not validated here, and
// supprimerMasse calls it after filtre has accepted it.
QString TMenusPlannerRacine::questionSuppression(TSuppressionMasse aType, TTagMenu t) const
{
    const QString B = motBarrettes();
    const bool ph = FPlanner.modePlanningHebdomadaire();
    const QString P = ph ? QStringLiteral("ce planning hebdomadaire") : QStringLiteral("la semaine courante");
    auto sauf = [](bool aSauf, const char *aEgal, const char *aSaufTexte) {
        return QString::fromUtf8(aSauf ? aSaufTexte : aEgal);
    };
    auto jourDate = [&](qint64 j) { return jourTexte(static_cast<int>(j), false); };
    switch (aType) {
    case TSuppressionMasse::tsmToutes:
        return t.tag == 1
                   ? QStringLiteral("Voulez-vous vraiment supprimer toutes les barrettes de %1, y compris celles "
                                    "des nuits d'internat\u00A0?")
                         .arg(P)
                   : QStringLiteral("Voulez-vous vraiment supprimer toutes les %1 de %2\u00A0?").arg(B, P);
    case TSuppressionMasse::tsmAED:
        // The second marker receives either nothing or a text with its own trailing space, so the
        // sentence has no double space when the sign is positive.
        return QStringLiteral("Voulez-vous vraiment supprimer toutes les %1 %2%3\u00A0?")
            .arg(B, sauf(t.tag < 0, "", "sauf celles "), zk::complementDe(nomAED(qAbs(t.tag))));
    case TSuppressionMasse::tsmAEDSaufJour:
        return QStringLiteral("Voulez-vous vraiment supprimer toutes les %1 %2 sauf celles du %3\u00A0?")
            .arg(B, zk::complementDe(nomAED(t.tag)), jourDate(t.aide));
    case TSuppressionMasse::tsmAEDPoste:
        // The name comes from the absolute value since the sign bears on the post: (-12, 4) names
        // AED 12 and says "sauf celles dont" the post is 4.
        return QStringLiteral("Voulez-vous vraiment supprimer toutes les %1 %2 %3 le poste \"Vie Scolaire\" est "
                              "\"%4\"\u00A0?")
            .arg(B, zk::complementDe(nomAED(qAbs(t.tag))), sauf(t.tag < 0, "dont", "sauf celles dont"),
                 FPlanner.renvoieIntitulePoste(t.aide));
    case TSuppressionMasse::tsmJour:
        return QStringLiteral("Voulez-vous vraiment supprimer toutes les %1 %2 %3\u00A0?")
            .arg(B, sauf(t.tag < 0, "du", "sauf celles du"), jourDate(qAbs(t.tag) - 1));
    case TSuppressionMasse::tsmJourAED:
        // The tag is the day itself in this kind, whereas the by-day and day-and-post kinds store
        // it plus one and subtract it again.
        return QStringLiteral("Voulez-vous vraiment supprimer toutes les %1 du %2 %3 %4\u00A0?")
            .arg(B, jourDate(t.tag), sauf(t.aide < 0, "de", "sauf celles de"), nomAED(qAbs(t.aide)));
    case TSuppressionMasse::tsmJourPoste:
        return QStringLiteral("Voulez-vous vraiment supprimer toutes les %1 du %2 %3 le poste \"Vie Scolaire\" est "
                              "\"%4\"\u00A0?")
            .arg(B, jourDate(qAbs(t.aide) - 1), sauf(t.aide < 0, "dont", "sauf celles dont"),
                 FPlanner.renvoieIntitulePoste(t.tag));
    case TSuppressionMasse::tsmPoste:
        return QStringLiteral(
                   "Voulez-vous vraiment supprimer toutes les %1 %2 le poste \"Vie Scolaire\" est \"%3\"\u00A0?")
            .arg(B, sauf(t.aide < 0, "dont", "sauf celles dont"), FPlanner.renvoieIntitulePoste(t.tag));
    }
    // Each kind returns from the switch; the empty text is left for a value outside the
    // enumeration.
    return {};
}

// Called after the deletion, with the number of bars really removed, so the journal tells the
// result and not the estimate shown in the menu. The wording follows the question case by case,
// but says "barrettes" in both views.
QString TMenusPlannerRacine::descriptionSuppression(TSuppressionMasse aType, TTagMenu t, int n) const
{
    const TAnneeScolaire &annee = FPlanner.anneeCourante();
    // An AED that is no longer in the team is written by its id, so the entry can still be traced.
    auto aed = [&](qint64 aId) {
        const TSurveillant *s = annee.equipe().objetParId(aId);
        return s ? renvoieDescriptionAED(*s, {}) : QString::number(aId);
    };
    auto poste = [&](qint64 aId) { return renvoieDescriptionPoste(annee.listeDesPostes().objetParId(aId)); };
    auto jourDate = [&](qint64 j) { return jourTexte(static_cast<int>(j), false); };
    auto mot = [](bool aSauf, const char *aEgal, const char *aSaufTexte) {
        return QString::fromUtf8(aSauf ? aSaufTexte : aEgal);
    };
    const QString compte = zk::nombreEtNom(n, QStringLiteral("barrette"), QStringLiteral("barrettes"));
    QString texte;
    switch (aType) {
    case TSuppressionMasse::tsmToutes:
        texte = QStringLiteral("Toutes les barrettes (%1)").arg(compte);
        break;
    case TSuppressionMasse::tsmAED:
        texte = QStringLiteral("Toutes les barrettes %1 l'AED %2 (%3)")
                    .arg(mot(t.tag < 0, "de", "sauf celles de"), aed(qAbs(t.tag)), compte);
        break;
    case TSuppressionMasse::tsmAEDSaufJour:
        texte = QStringLiteral("Toutes les barrettes sauf celles du %1 pour l'AED %2 (%3)")
                    .arg(jourDate(t.aide), aed(t.tag), compte);
        break;
    case TSuppressionMasse::tsmAEDPoste:
        texte = QStringLiteral("Toutes les barrettes de l'AED %1 %2 le poste %3 (%4)")
                    .arg(aed(qAbs(t.tag)), mot(t.tag < 0, "dont", "sauf celles dont"), poste(t.aide), compte);
        break;
    case TSuppressionMasse::tsmJour:
        texte = QStringLiteral("Toutes les barrettes %1 %2 (%3)")
                    .arg(mot(t.tag < 0, "du", "sauf celles du"), jourDate(qAbs(t.tag) - 1), compte);
        break;
    case TSuppressionMasse::tsmJourAED:
        texte =
            QStringLiteral("Toutes les barrettes du %1 %2 %3 (%4)")
                .arg(jourDate(t.tag), mot(t.aide < 0, "de l'AED", "sauf celles de l'AED"), aed(qAbs(t.aide)), compte);
        break;
    case TSuppressionMasse::tsmJourPoste:
        texte = QStringLiteral("Toutes les barrettes du %1 %2 le poste %3 (%4)")
                    .arg(jourDate(qAbs(t.aide) - 1), mot(t.aide < 0, "dont", "sauf celles dont"), poste(t.tag), compte);
        break;
    case TSuppressionMasse::tsmPoste:
        texte = QStringLiteral("Toutes les barrettes %1 le poste %2 (%3)")
                    .arg(mot(t.aide < 0, "dont", "sauf celles dont"), poste(t.tag), compte);
        break;
    }
    // In weekly planning mode the entry starts with the planning it concerns, as several may
    // exist; in the other mode, or without a planning, the text stands alone.
    const TPlanningHebdomadaire *planning = FPlanner.virtual_renvoiePlanningHebdomadaire();
    if (FPlanner.modePlanningHebdomadaire() && planning)
        return QStringLiteral("%1 - %2").arg(renvoieDescriptionPlanningHebdomadaire(*planning, false), texte);
    return texte;
}

// Answers the number of day bars deleted. Zero covers a refusal, a cancelled question and an empty
// selection, but also a deletion that removed nights and no bars.
int TMenusPlannerRacine::supprimerMasse(TSuppressionMasse aType, TTagMenu aPayload) const
{
    ZK_TRACE_ROUTINE("TMenusPlannerRacine.supprimerMasse");
    TListeBarrettes *liste = FPlanner.virtual_renvoieListeBarrettes();
    TFiltreBarrette f;
    // The order matters: the guard may show its message, so it is asked only when there is a list,
    // and the filter is made only when a change is allowed.
    if (liste == nullptr || !FPlanner.modificationPossible(TMessageGarde::afficher) || !filtre(aType, aPayload, f))
        return 0;
    const bool ph = FPlanner.modePlanningHebdomadaire();
    const bool avecNuits = aType == TSuppressionMasse::tsmToutes && aPayload.tag == 1;
    // Counted again with the filter because the menu's figures date from its opening. Nothing to
    // delete means no question is asked.
    const int aSupprimer = liste->renvoieNombreBarrettes(f);
    const int nuits = avecNuits ? FPlanner.virtual_renvoieNombreAEDSurNuits() : 0;
    if (aSupprimer + nuits == 0 || !FPlanner.confirmerSuppression(questionSuppression(aType, aPayload)))
        return 0;
    const TPlanningHebdomadaire *planning = FPlanner.virtual_renvoiePlanningHebdomadaire();
    // The id -1 goes with the deletions made outside a weekly planning.
    const qint64 idPlanning = ph && planning ? planning->id() : -1;
    int n = 0;
    if (avecNuits) {
        // One snapshot for the bars and the nights, which share the list.
        FPlanner.virtual_memoriserUndo();
        // The snapshot has been taken above, so neither of the two deletions may take another: a
        // single undo must bring back bars and nights together.
        n = liste->supprimeBarrettes(f, false);
        const bool nuitsSupprimees = FPlanner.virtual_supprimerToutesLesNuits(TInstantaneUndo::sans);
        if (TEvenementsDispatcher *d = FPlanner.dispatcher()) {
            // One journal entry: the bars with the nights, or the nights alone.
            if (n > 0)
                d->supprimerPlusieursBarrettes(!ph, descriptionSuppression(aType, aPayload, n), idPlanning);
            else if (nuitsSupprimees)
                d->apresSuppressionToutesLesNuits(!ph, ph ? planning : nullptr);
        }
        // Refreshed whatever was deleted, as the nights may have gone even when n is 0.
        FPlanner.virtual_miseAJourTMSPlanner(TMiseAJourPlanner::undo(ph));
        return n;
    }
    n = liste->supprimeBarrettes(f, true);
    // Leaves before the journal and the refresh, so a deletion that removed nothing leaves no
    // trace.
    if (n <= 0)
        return 0;
    if (TEvenementsDispatcher *d = FPlanner.dispatcher())
        d->supprimerPlusieursBarrettes(!ph, descriptionSuppression(aType, aPayload, n), idPlanning);
    FPlanner.virtual_miseAJourTMSPlanner(
        aType == TSuppressionMasse::tsmAED ? TMiseAJourPlanner::undo(ph) : TMiseAJourPlanner::barrettesModifiees(ph));
    return n;
}

void TMenusPlannerRacine::supprimerToutesLesNuits() const
{
    // Unlike supprimerMasse with the nights, this leaves the day bars alone. The count comes after
    // the guard, so a forbidden change gives its message even when there is no night.
    if (!FPlanner.modificationPossible(TMessageGarde::afficher) || FPlanner.virtual_renvoieNombreAEDSurNuits() <= 0)
        return;
    const bool ph = FPlanner.modePlanningHebdomadaire();
    const QString P = ph ? QStringLiteral("ce planning hebdomadaire") : QStringLiteral("la semaine courante");
    if (!FPlanner.confirmerSuppression(
            QStringLiteral("Voulez-vous vraiment supprimer toutes les nuits de %1 pour tous les AED\u00A0?").arg(P)))
        return;
    // Here the view takes the snapshot itself, as no other change shares it. A false answer means
    // nothing was deleted, hence neither journal entry nor refresh.
    if (!FPlanner.virtual_supprimerToutesLesNuits(TInstantaneUndo::avec))
        return;
    if (TEvenementsDispatcher *d = FPlanner.dispatcher())
        d->apresSuppressionToutesLesNuits(!ph, ph ? FPlanner.virtual_renvoiePlanningHebdomadaire() : nullptr);
    FPlanner.virtual_miseAJourTMSPlanner(TMiseAJourPlanner::undo(ph));
}

} // namespace thrx
