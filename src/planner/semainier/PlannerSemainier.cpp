/*
 * Shows one week of a school staff planning as a grid of positions and timed items, and keeps that
 * picture in step with the board FSemainier, the settings and the days chosen for display. A
 * change of week or days first recomputes the date lists in miseAJourDates, then refreshes through
 * virtual_miseAJourTMSPlanner. That refresh rests on two passes: creerSemainier builds the
 * positions and fills FPositions, FPositionsJour and FEtatsDates, and miseAJourBarrettes looks
 * bars up in those maps to place the items, so it depends on positions built for the same dates.
 * Edits change the bar lists held by the board, and the items are drawn again from them. An item
 * carries either the id of its bar or a fixed tag, which hovering and moving use to find the data
 * behind it.
 */
#include "src/planner/semainier/PlannerSemainier.h"
#include "src/planner/base/AffichagePlanner.h"
#include "src/planner/base/MiseEnPagePlanner.h"

#include "src/classes/AbsenceAssistant.h"
#include "src/classes/ActionsCollector.h"
#include "src/classes/EvenementsDispatcher.h"
#include "src/classes/TTheme.h"
#include "src/classes/calculs/EffectifsAssistant.h"
#include "src/classes/modele/RoutinesCouleurs.h"
#include "src/classes/parametres/ParametresApplication.h"
#include "src/classes/readWrite/AnneeScolaire.h"
#include "src/classes/readWrite/Semainier.h"
#include "src/classes/readWrite/SurveillantInfosMininum.h"
#include "src/classes/readWrite/listes/ListeBarrettesExceptionnelles.h"
#include "src/forms/Ecran24ParametresApplication.h"
#include "src/forms/Ecran47CreerRapportActivite.h"
#include "src/forms/Frame10ChoisirJours.h"
#include "src/interface/RoutinesFormulaires.h"
#include "src/planner/base/BoutonsPanneau.h"
#include "src/planner/base/GlyphesPlanner.h"
#include "src/planner/base/ReglesPlanningHebdomadaire.h"
#include "src/planner/semainier/DelegueSemainier.h"
#include "src/planner/semainier/ReglesSemainier.h"

#include "zk/src/DateTime.h"
#include "zk/src/Routines.h"
#include "zk/src/classes/THorloge.h"
#include "zk/src/classes/TJoursAssistant.h"
#include "zk/src/classes/TMonitoring.h"
#include "zk/src/gui/Couleurs.h"

#include <QCalendarWidget>
#include <QFontMetricsF>
#include <QMenu>
#include <QSet>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <optional>

namespace thrx {

using widgets::PlannerItem;
using widgets::PlannerTime;

namespace {

// The settings page of the board (the base answers it for a view that is no weekly planning).
const TParametresApplicationSemainier &pageDe(const TPlannerRacine &aPlanner)
{
    // The cast is unchecked: it holds only while renvoieParametres() gives this view a
    // TParametresApplicationSemainier page.
    return static_cast<const TParametresApplicationSemainier &>(aPlanner.renvoieParametres());
}

QString dateCourte(const QDate &aDate)
{
    return aDate.toString(QStringLiteral("dd/MM/yy"));
}

QDate dateDe(const TBarrette &aBarrette)
{
    return zk::enQDate(aBarrette.date());
}

// Qt numbers days from 1 (Monday) to 7 (Sunday) while TJours starts at 0, so a Wednesday gives 3 -
// 1 = 2. An invalid date has day 0 and would give -1, so callers must pass a valid one.
zk::TJours jourDe(const QDate &aDate)
{
    return static_cast<zk::TJours>(aDate.dayOfWeek() - 1);
}

// The minute of the day of an item time (items stand on the shown Monday).
int minuteDe(PlannerTime aTemps)
{
    // The grid's time may fall between two minutes, for instance during a drag, so it is rounded
    // to the nearest one rather than cut.
    return static_cast<int>(std::lround(aTemps.minutesSinceDay(0)));
}

// The inverse of minuteDe. Every time is built on day 0 because the date of an item is carried by
// its position, not by its time: minute 450 is 07:30 whichever day the position belongs to.
PlannerTime temps(int aMinutes)
{
    return PlannerTime::fromDayTime(0, aMinutes);
}

// The week's list of the board, nullptr when the week has none: looking never makes one.
const TListeBarrettes *semaineDe(const TSemainier &aSemainier, const QDate &aLundi)
{
    return aSemainier.listeBarrettes().trouveListeSemaine(aLundi);
}

// The Monday the view opens on; the board's configuration is set to it.
TSemainier &semainierOuvert(TSemainier &aSemainier)
{
    const QDate lundi =
        lundiAffichable(aSemainier.lundiCourant(), aSemainier.premierLundi(), aSemainier.dernierLundi());
    // The board is written to only when its Monday had to be brought back into the displayable
    // range; an acceptable Monday is left alone.
    if (lundi != aSemainier.lundiCourant())
        aSemainier.setLundiCourant(lundi);
    return aSemainier;
}

} // namespace

// semainierOuvert runs while the base's arguments are evaluated, so the Monday is settled before
// the base constructor starts. The body then validates the days, connects the events, computes the
// dates and draws, in that order: creerSemainier reads both the days and the dates, so the first
// refresh must come last.
TPlannerSemainier::TPlannerSemainier(QWidget *aParent, const TContextePlanner &aContexte, TSemainier &aSemainier,
                                     TCallbacksPlanner aCallbacks, std::function<void()> aCallbackSuppressionSemainier)
    : TPlannerRacine(aParent, aContexte, semainierOuvert(aSemainier).configuration(), aSemainier.configuration(), false,
                     std::move(aCallbacks)),
      FSemainier(aSemainier), FContexte(aContexte),
      FCallbackSuppressionSemainier(std::move(aCallbackSuppressionSemainier)),
      FDelegueSemainier(new TDelegueSemainier(*this, vuePeinture()))
{
    ZK_TRACE_ROUTINE("TPlannerSemainier.Create");
    // Paired with dereferenceObject in the destructor, which keeps the dispatcher from holding a
    // view that is gone. Both calls are skipped when the context has no dispatcher.
    if (dispatcher() != nullptr)
        dispatcher()->referenceObject(this);
    // Days read back from the data file are made safe: no repeat, nothing out of the week.
    joursAffiches() = joursAffichesValides(FSemainier.configuration().joursAffichesEnSortant());
    initialiserEvenements(aContexte.initialiserTousLesEvenements);
    const QDate lundi = FSemainier.lundiCourant();
    FSemainier.setLundiCourant(lundi);
    miseAJourDates();
    virtual_miseAJourTMSPlanner(TMiseAJourPlanner::semainier());
}

TPlannerSemainier::~TPlannerSemainier()
{
    if (dispatcher() != nullptr)
        dispatcher()->dereferenceObject(this);
    fermerPopup();
}

void TPlannerSemainier::initialiserEvenements(bool aInitialiserTousLesEvenements)
{
    ZK_TRACE_ROUTINE("TPlannerSemainier.initialiserEvenements");
    // The base's events are connected by its constructor: connected again, each gesture, click
    // and key would run its routine twice (a resize recorded twice).
    Q_UNUSED(aInitialiserTousLesEvenements);
    setDelegate(FDelegueSemainier);
    // Drops whatever already links this signal to this object before connecting it again, so a
    // second call of the method still leaves a single run of surSurvolItem for each hover change.
    disconnect(this, &PlannerGrid::hoverItemChanged, this, nullptr);
    connect(this, &PlannerGrid::hoverItemChanged, this, [this](PlannerItem *item) {
        executeAvecGarde("TPlannerSemainier.onSemainierHoverItemChanged", [&] { surSurvolItem(item); });
    });
    initialiserEvenementsEdition();
}

// Shows the current week again, but only once control is back in the event loop, after the
// caller's own work is finished. With this as the context object, Qt discards the queued call if
// the view is destroyed first. Passing false keeps the redraw out of the recorded actions.
void TPlannerSemainier::contournerBugSept()
{
    QMetaObject::invokeMethod(
        this,
        [this] {
            executeAvecGarde("TPlannerSemainier.contournerBugSept",
                             [this] { afficherSemaine(FSemainier.lundiCourant(), false); });
        },
        Qt::QueuedConnection);
}

void TPlannerSemainier::FixeTControlTMSPopup(QWidget *aControlGraduation, QWidget *aControlQuelJour,
                                             QWidget *aControlQuelsAED, QWidget *aControlQuelsPostes,
                                             QWidget *aControlModeCouleurBarrette, QWidget *aControlModeInfosBarrette,
                                             QWidget *aControlOutilTampon, QWidget *aControlChoisirSemaine)
{
    fixeControlesPopup(aControlGraduation, aControlQuelJour, aControlQuelsAED, aControlQuelsPostes,
                       aControlModeCouleurBarrette, aControlModeInfosBarrette, aControlOutilTampon);
    // These two controls are kept here because the popups opened by this class hang under them.
    // Either may be null, in which case ouvrePopup falls back to the view itself as anchor.
    FControlQuelJour = aControlQuelJour;
    FControlChoisirSemaine = aControlChoisirSemaine;
}

// The const_cast only reaches the accessor that gives the list by reference; the result is
// returned as a copy, so a caller cannot change the shown days through it.
QList<zk::TJours> TPlannerSemainier::joursAffichesCourants() const
{
    return const_cast<TPlannerSemainier *>(this)->joursAffiches();
}

// ---------------------------------------------------------------- weeks and days

void TPlannerSemainier::afficherSemaine(const QDate &aDate, bool aAppelerCollector)
{
    ZK_TRACE_ROUTINE("TPlannerSemainier.afficherSemaine");
    if (!aDate.isValid())
        return;
    // aDate may be any day of the week, since the calendar popup passes the day clicked. It is
    // brought to its Monday first because the range test and the board's current week both work on
    // Mondays.
    const QDate lundi = TListeBarrettesSemainier::lundiDe(aDate);
    // A week outside the board leaves the Monday, the dates and the drawing untouched. This is
    // what stops the previous and next buttons at both ends, as naviguer adds or removes seven
    // days without checking the range.
    if (!FSemainier.semaineAffichable(lundi)) {
        ZK_TRACE(u"Semaine en dehors du semainier", dateCourte(lundi));
        return;
    }
    FSemainier.setLundiCourant(lundi);
    // Reached only once the week is accepted, so a refused week is not recorded here. The action
    // receives the date asked for, not its Monday.
    if (aAppelerCollector && collector() != nullptr)
        collector()->actionAfficherSemaineCourante(zk::enTDateTime(aDate));
    // The dates must be recomputed before the refresh: creerSemainier walks FDatesReelles and
    // would otherwise rebuild the positions of the week just left.
    miseAJourDates();
    virtual_miseAJourTMSPlanner(TMiseAJourPlanner::semainier());
}

// Must be called after each change of the current Monday or of the shown days. FDatesReelles runs
// parallel to joursAffiches(), and creerSemainier pairs the two by index. FDatesReellesSemaine
// serves the operations that concern the week itself, such as clearing the nights or finding the
// date of a day. The shown days are also written to the board's configuration.
void TPlannerSemainier::miseAJourDates()
{
    ZK_TRACE_ROUTINE("TPlannerSemainier.miseAJourDates");
    const TDatesSemaine d = datesSemaine(FSemainier.lundiCourant(), joursAffiches());
    FDatesReellesSemaine = d.reellesSemaine;
    FDatesUtilisees = d.utilisees;
    FDatesReelles = d.reelles;
    FSemainier.configuration().fixeListeJoursAffiches(joursAffiches());
    ZK_TRACE(u"dateUtilisee", FDatesUtilisees.isEmpty() ? QString() : dateCourte(FDatesUtilisees.first()));
}

// The common way in for the menu and key commands that choose days. An empty list is refused, as
// the grid needs at least one day, and the current choice then stays. Callers build their complete
// new list first, since it replaces the old one as a whole.
void TPlannerSemainier::changeJoursAffiches(const QList<zk::TJours> &aJours)
{
    if (aJours.isEmpty())
        return;
    joursAffiches() = aJours;
    miseAJourDates();
    virtual_miseAJourTMSPlanner(TMiseAJourPlanner::joursAffiches());
}

void TPlannerSemainier::naviguer(const QDate &aDate, void (TActionsCollector::*aAction)(zk::TDateTime))
{
    // The false argument keeps afficherSemaine from recording its own action, so the collector
    // receives only the one given by aAction. Asked for the week before the first one, the view
    // stays where it is but the action is still recorded with the date seven days earlier.
    afficherSemaine(aDate, false);
    // Recorded after the attempt, whether or not the week could be shown.
    if (collector() != nullptr)
        (collector()->*aAction)(zk::enTDateTime(aDate));
}

void TPlannerSemainier::OnClickSemainierPremiereSemaine()
{
    naviguer(FSemainier.premierLundi(), &TActionsCollector::actionAfficherPremiereSemaine);
}

void TPlannerSemainier::OnClickSemainierSemainePrecedente()
{
    naviguer(FSemainier.lundiCourant().addDays(-7), &TActionsCollector::actionAfficherSemainePrecedente);
}

void TPlannerSemainier::OnClickSemainierSemaineCourante()
{
    // Unlike the other navigation buttons this one lets afficherSemaine do the recording, so
    // nothing is recorded when today's week lies outside the board.
    afficherSemaine(TListeBarrettesSemainier::lundiDe(zk::THorloge::aujourdhui()), true);
}

void TPlannerSemainier::OnClickSemainierSemaineSuivante()
{
    naviguer(FSemainier.lundiCourant().addDays(7), &TActionsCollector::actionAfficherSemaineSuivante);
}

void TPlannerSemainier::OnClickSemainierDerniereSemaine()
{
    naviguer(FSemainier.dernierLundi(), &TActionsCollector::actionAfficherDerniereSemaine);
}

void TPlannerSemainier::OnClickSemainierSupprimerSemainier()
{
    // The view deletes nothing itself: it only passes the request on, and without a callback the
    // button does nothing.
    if (FCallbackSuppressionSemainier)
        FCallbackSuppressionSemainier();
}

void TPlannerSemainier::OnClickSemainierCreerRapportActivitePDF()
{
    TContexteEcran47 c;
    c.rapport.anneeScolaire = FContexte.anneeScolaire;
    c.rapport.collector = FContexte.collector;
    c.rapport.theme = FContexte.theme;
    c.rapport.commandLine = FContexte.commandLine;
    // nomEtablissement is an optional function, called now so that the report receives the name as
    // it stands at this moment. When it is not set, the report's field keeps its default.
    if (FContexte.nomEtablissement)
        c.rapport.nomEtablissement = FContexte.nomEtablissement();
    // The page of other settings may be missing, in which case the report's own default for the
    // scaling message stays in force.
    if (const TParametresApplicationAutres *autres = FContexte.parametresApplication->autres())
        c.rapport.afficherMessageMiseEchelle = autres->afficherMessageAvantOuvrirEcranMisAEchelle();
    c.format = TFormatRapport::pdf;
    c.parametres = FContexte.parametresApplication->rapportActivite();
    afficheEcran47CreerRapportActivite(FContexte.formParent ? FContexte.formParent : window(), c);
}

// Shows aContenu in a frame under aSous and closes the previous popup first, so there is one at a
// time. The content must be handed over without another owner: it becomes a child of the frame and
// is destroyed with it.
void TPlannerSemainier::ouvrePopup(QWidget *aContenu, QWidget *aSous)
{
    fermerPopup();
    auto *popup = new QFrame(this, Qt::Popup);
    popup->setFrameShape(QFrame::StyledPanel);
    auto *l = new QVBoxLayout(popup);
    l->setContentsMargins(1, 1, 1, 1);
    aContenu->setParent(popup);
    l->addWidget(aContenu);
    // The size must be settled before the move, because centring uses the popup's width. With a
    // button 40 pixels wide whose left edge is at global x = 300, the centre is 320, and a popup
    // 200 pixels wide is placed at 320 - 100 = 220.
    popup->adjustSize();
    // Under the button, centred on it.
    QWidget *ancre = aSous != nullptr ? aSous : this;
    // Without a control to hang under, the height used is 0, so the popup is placed from the top
    // edge of the view rather than below it.
    const QPoint bas = ancre->mapToGlobal(QPoint(ancre->width() / 2, aSous != nullptr ? ancre->height() : 0));
    popup->move(bas.x() - popup->width() / 2, bas.y());
    FPopup = popup;
    popup->show();
}

void TPlannerSemainier::fermerPopup()
{
    // Called from inside the popup's own buttons too: it goes once the call is over.
    QPointer<QWidget> popup = FPopup;
    // The member is cleared before the popup is hidden, so a further call made while it is closing
    // finds nothing to do. deleteLater leaves the widget alive until the event loop runs again.
    FPopup = nullptr;
    if (popup) {
        popup->hide();
        popup->deleteLater();
    }
}

TFrameChoisirJours *TPlannerSemainier::frameChoisirJours() const
{
    // Gives nullptr when there is no popup and also when the popup holds the week calendar
    // instead. selecteurSemaine works the same way for the calendar.
    return FPopup ? FPopup->findChild<TFrameChoisirJours *>() : nullptr;
}

QCalendarWidget *TPlannerSemainier::selecteurSemaine() const
{
    return FPopup ? FPopup->findChild<QCalendarWidget *>() : nullptr;
}

void TPlannerSemainier::OnClickSemainierChoisirSemaine()
{
    auto *calendrier = new QCalendarWidget;
    calendrier->setLocale(QLocale(QLocale::French, QLocale::France));
    calendrier->setFirstDayOfWeek(Qt::Monday);
    calendrier->setVerticalHeaderFormat(QCalendarWidget::ISOWeekNumbers);
    calendrier->setGridVisible(true);
    const TCalendrierScolaire &c = anneeCourante().calendrierScolaire();
    // Both ends are needed to limit the calendar. If one is missing the calendar stays open to
    // other dates, and it is afficherSemaine that refuses a week outside the board.
    if (c.rentreeVieScolaire() != nullptr && c.dernierJourAnneeScolaire() != nullptr)
        calendrier->setDateRange(c.rentreeVieScolaire()->date(), c.dernierJourAnneeScolaire()->date());
    // Set after the range, because QCalendarWidget may adjust its selection when its limits
    // change.
    calendrier->setSelectedDate(FSemainier.lundiCourant());
    connect(calendrier, &QCalendarWidget::clicked, this, [this](const QDate &date) {
        executeAvecGarde("TPlannerSemainier.callbackSemaineChoisie", [&] { callbackSemaineChoisie(date); });
    });
    ouvrePopup(calendrier, FControlChoisirSemaine);
}

void TPlannerSemainier::callbackSemaineChoisie(const QDate &aDate)
{
    // Runs inside the calendar's own click signal, which is why the popup is only hidden here and
    // destroyed later.
    fermerPopup();
    afficherSemaine(aDate, false);
    // Recorded even when the week lies outside the board and nothing changed.
    if (collector() != nullptr)
        collector()->actionChoisirSemaineAffichee(zk::enTDateTime(aDate));
}

void TPlannerSemainier::OnClickSemainierQuelsJoursAfficher()
{
    // The frame receives the view's own list of days and works on it directly. The two callbacks
    // only decide what follows: a redraw after validation, or just closing the popup.
    auto *frame = new TFrameChoisirJours(
        anneeCourante(), theme(), joursAffiches(), [this](TFrameChoisirJours &f) { callBackJoursChoisisValidation(f); },
        [this](TFrameChoisirJours &) { callBackJoursChoisisAnnulation(); });
    ouvrePopup(frame, FControlQuelJour);
}

void TPlannerSemainier::callBackJoursChoisisValidation(TFrameChoisirJours &)
{
    ZK_TRACE_ROUTINE("TPlannerSemainier.callBackJoursChoisisValidation");
    // The frame wrote the days in place.
    fermerPopup();
    // The frame writes to the list without passing through changeJoursAffiches, so the refusal of
    // an empty list does not apply here. Validating with no day ticked therefore shows the whole
    // week, which keeps at least one day in the list before the dates are computed.
    if (joursAffiches().isEmpty())
        joursAffiches() = tousLesJours();
    miseAJourDates();
    virtual_miseAJourTMSPlanner(TMiseAJourPlanner::joursAffiches());
}

void TPlannerSemainier::callBackJoursChoisisAnnulation()
{
    fermerPopup();
}

void TPlannerSemainier::virtual_actionAfficherTouteLaSemaine()
{
    // Only the size is compared, which relies on the list holding no repeated day. When the whole
    // week is already shown the key is not logged and nothing is redrawn.
    if (joursAffiches().size() == zk::NOMBRE_JOURS)
        return;
    journaliseTouche(collector(), u'T', false);
    changeJoursAffiches(tousLesJours());
}

void TPlannerSemainier::afficherTousLesJours()
{
    changeJoursAffiches(tousLesJours());
}

// The days are collected in the order given by tousLesJours. If the organisation has no worked day
// the list stays empty, changeJoursAffiches refuses it and the display does not change.
void TPlannerSemainier::afficherJoursTravailles()
{
    QList<zk::TJours> jours;
    for (zk::TJours jour : tousLesJours())
        if (anneeCourante().organisationHebdomadaire().jourTravaille(jour))
            jours.append(jour);
    changeJoursAffiches(jours);
}

void TPlannerSemainier::virtual_afficherUnSeulJour(zk::TJours aJour)
{
    // The test avoids rebuilding the grid when the day asked for is already the only one shown.
    if (joursAffiches().size() == 1 && joursAffiches().first() == aJour)
        return;
    changeJoursAffiches({aJour});
}

void TPlannerSemainier::ajouterJourAffiche(zk::TJours aJour)
{
    if (joursAffiches().contains(aJour))
        return;
    changeJoursAffiches(ajouteJourAffiche(joursAffiches(), aJour));
}

void TPlannerSemainier::retirerJourAffiche(zk::TJours aJour)
{
    // The last shown day cannot be removed, which keeps the rule that the list is never emptied.
    // The menu disables that entry as well, but this test also covers calls made from elsewhere.
    if (!joursAffiches().contains(aJour) || joursAffiches().size() <= 1)
        return;
    // Works on a copy, so the displayed list stays whole until changeJoursAffiches replaces it.
    QList<zk::TJours> jours = joursAffiches();
    jours.removeAll(aJour);
    changeJoursAffiches(jours);
}

void TPlannerSemainier::ajouterMenuQuelJour(QMenu &aMenu)
{
    if (!renvoieParametres().afficherSousMenuQuelJour())
        return;
    // Indexed by the value of TJours, with Monday at 0, so the order must follow that type.
    // Tuesday has taken [M], so Wednesday, at index 2, is marked [E].
    static const char *touches[] = {"[L]", "[M]", "[E]", "[J]", "[V]", "[S]", "[D]"};
    QMenu *quelJour = aMenu.addMenu(imageMenu(27), QStringLiteral("Quel jour afficher\u00A0?"));
    quelJour->addAction(imageMenu(79),
                        avecTouche(QStringLiteral("Afficher toute la semaine"), TBoutonPanneau::TouteLaSemaine), this,
                        [this] { afficherTousLesJours(); });
    quelJour->addAction(imageMenu(80), QStringLiteral("Afficher juste les jours travaillés"), this,
                        [this] { afficherJoursTravailles(); });
    QMenu *choisir = quelJour->addMenu(imageMenu(81), QStringLiteral("Choisir les jours affichés"));
    QMenu *seul = quelJour->addMenu(imageMenu(27), QStringLiteral("Afficher seulement le"));
    const QList<zk::TJours> jours = joursAffiches();
    for (zk::TJours jour : tousLesJours()) {
        const QString nom = zk::TJoursAssistant::renvoieJour(jour, true);
        QAction *a = choisir->addAction(libelleMenu(nom));
        a->setCheckable(true);
        // The state is read when the menu is built and captured by the action below. If the days
        // changed before the click, ajouterJourAffiche and retirerJourAffiche test the list again
        // and simply do nothing for a day already in the wanted state.
        const bool affiche = jours.contains(jour);
        a->setChecked(affiche);
        // A hidden day can be added at any time, but a shown one can be unticked only if another
        // remains. With Tuesday alone on screen, its entry is ticked and disabled while the six
        // others stay available.
        a->setEnabled(!affiche || jours.size() > 1);
        connect(a, &QAction::triggered, this, [this, jour, affiche] {
            executeAvecGarde("TPlannerSemainier.callbackJourAffiche", [&] {
                if (affiche)
                    retirerJourAffiche(jour);
                else
                    ajouterJourAffiche(jour);
            });
        });
        QAction *s = seul->addAction(libelleMenu(QStringLiteral("%1 %2").arg(nom, QLatin1String(touches[int(jour)]))));
        s->setCheckable(true);
        s->setChecked(jours.size() == 1 && jours.first() == jour);
        connect(s, &QAction::triggered, this, [this, jour] {
            executeAvecGarde("TPlannerSemainier.virtual_afficherUnSeulJour", [&] { virtual_afficherUnSeulJour(jour); });
        });
    }
}

QString TPlannerSemainier::renvoieDescriptionSemaineCourante() const
{
    return descriptionSemaine(FSemainier.lundiCourant(), pageDe(*this).afficherAussiNumeroSemaineStatusBar());
}

// Counts the AED whose current contract covers the Monday of the shown week, and gives the sum of
// their working quotas through aETP. Since only the Monday is tested, a contract that starts on
// the Wednesday does not count for that week.
int TPlannerSemainier::renvoieNombreAEDCetteSemaine(QString &aETP) const
{
    const QDate lundi = FSemainier.lundiCourant();
    int nombre = 0;
    double etp = 0.0;
    for (const TSurveillant *aed : anneeCourante().equipe().elements()) {
        const TContrat *contrat = aed->contratActuel();
        if (contrat == nullptr || !contrat->ceJourDansContrat(lundi))
            continue;
        ++nombre;
        // The quota is a percentage: contracts of 100, 50 and 75 add up to 2.25, which is returned
        // as "2,25" with a decimal comma and at most four significant digits.
        etp += contrat->quotite() / 100.0;
    }
    aETP = QString::number(etp, 'g', 4).replace('.', ',');
    return nombre;
}

// ---------------------------------------------------------------- refresh

void TPlannerSemainier::virtual_miseAJourTMSPlanner(const TMiseAJourPlanner &aDrapeaux)
{
    ZK_TRACE_ROUTINE("TPlannerSemainier.virtual_miseAJourTMSPlanner");
    // The flags are interpreted by appliqueMiseAJour, which receives the two passes as callbacks:
    // one that rebuilds the positions and one that redraws the items. The last two entries are
    // left empty, as this view supplies nothing for them.
    appliqueMiseAJour(aDrapeaux, {[this] { creerSemainier(); }, [this] { miseAJourBarrettes(); }, {}, {}});
}

// Gives the AED or posts that should have a position on aDate. The mode is a parameter rather than
// read from modeAED(), because virtual_fournisseurListeAED needs the AED even when the grid shows
// posts. aNuitAussi has an effect only when the list is limited to the AED who work.
zk::TListeIdentifiants TPlannerSemainier::renvoieIdentifiantsPositionsJour(bool aNuitAussi, bool aModeAED,
                                                                           const QDate &aDate) const
{
    const TParametresApplicationSemainier &page = pageDe(*this);
    const bool diminutifs = page.afficherDiminutifs();
    if (aModeAED) {
        if (!page.afficherJusteAEDQuiTravaillent())
            return aedPostesAffiches().renvoieListeIdentiantsAEDAffichables(aDate, diminutifs);
        // With nights included, both the night of aDate and the morning after the previous night
        // are taken into account. An AED whose only presence that day is the end of a night thus
        // still has a position on which matinee can draw it.
        zk::TListeIdentifiants ids = FSemainier.listeBarrettes().renvoieIdentifiantsAEDBarrettes(
            aDate, TNuitsAussi{aNuitAussi}, TMatineesNuitVeille{aNuitAussi});
        // Someone taking part in an exceptional event needs a position even without a bar that
        // day. The test keeps an AED who has both from being listed twice.
        for (qint64 id :
             FSemainier.listeBarrettesExceptionnelles().renvoieListeIdentifiantsEvenementsExceptionnels(aDate))
            if (!ids.contains(id))
                ids.append(id);
        return aedPostesAffiches().renvoieListeIdentifiantsAEDFiltree(ids, diminutifs);
    }
    if (!page.afficherJustePostesUtilises())
        return aedPostesAffiches().listePostes().listeIdentifiants();
    return aedPostesAffiches().renvoieListeIdentifiantsPostesFiltree(
        FSemainier.listeBarrettes().renvoieIdentifiantsPosteBarrettes(aDate));
}

double TPlannerSemainier::renvoieTailleLibellesPositions(const zk::TListeIdentifiants &aListe, bool aModeAED) const
{
    // Text widths are cached because this runs for each shown day at each rebuild. They hold for
    // one font only, so a change of font empties the cache; the limit of 4096 entries keeps it
    // from growing without end as names change.
    if (FPoliceLargeurs != font() || FLargeursLibelles.size() > 4096) {
        FLargeursLibelles.clear();
        FPoliceLargeurs = font();
    }
    // The font metrics are created only at the first text missing from the cache, so a rebuild
    // whose names are all known creates none.
    std::optional<QFontMetricsF> mesure;
    auto largeurTexte = [&](const QString &aTexte) {
        auto it = FLargeursLibelles.constFind(aTexte);
        if (it == FLargeursLibelles.cend()) {
            if (!mesure)
                mesure.emplace(FPoliceLargeurs);
            it = FLargeursLibelles.insert(aTexte, mesure->horizontalAdvance(aTexte));
        }
        return *it;
    };
    // The names alone: the room of the night glyphs is kept for every name, so that a night
    // placed moves nothing.
    double taille = 0;
    for (qint64 id : aListe) {
        if (aModeAED) {
            if (const TSurveillant *aed = anneeCourante().equipe().objetParId(id))
                taille = std::max(taille, largeurTexte(renvoieNomAED(*aed)));
        } else {
            taille = std::max(taille, largeurTexte(renvoieIntitulePoste(id)));
        }
    }
    return taille;
}

// The first matching test decides, so the order is the rule. A date outside the calendar comes
// before today, and today comes before the key dates: if the pupils' return falls today, the day
// takes the colour of today. The key dates come before the test of workable days, which would
// otherwise give them the ordinary colour. What matches nothing takes the holiday colour.
zk::TColor TPlannerSemainier::couleurGroupe(const QDate &aDate, const QDate &aAujourdhui) const
{
    const TTheme &t = theme();
    const TCalendrierScolaire &c = anneeCourante().calendrierScolaire();
    if (!c.estUnJourDeCeCalendrier(aDate))
        return t.couleurCelluleEnDehorsCalendrierScolaire();
    if (aDate == aAujourdhui)
        return t.couleurGroupeAujourdhui();
    for (const TJourParticulier *cle : {c.rentreeVieScolaire(), c.rentreeEnseignants(), c.rentreeEleves(),
                                        c.dernierJourDeClasse(), c.dernierJourVieScolaire()})
        if (cle != nullptr && cle->date() == aDate)
            return t.couleurCelluleJourParticulier();
    if (c.estUnJourTravaillable(aDate))
        return t.couleurCelluleVide();
    if (c.estPendantLesVacances(aDate))
        return t.couleurCelluleVacances();
    if (c.estUnJourFerieOuVaque(aDate))
        return t.couleurCelluleJourParticulier();
    return t.couleurCelluleVacances();
}

QString TPlannerSemainier::hintGroupe(const QDate &aDate, const QString &aTexte) const
{
    if (!pageDe(*this).afficherHintJourOuDate())
        return QString();
    const TCalendrierScolaire &c = anneeCourante().calendrierScolaire();
    if (!c.estUnJourDeCeCalendrier(aDate))
        return QStringLiteral("Date en dehors de ce calendrier scolaire");
    // The calendar's key dates may be undefined, so the null test is gathered here; a branch that
    // reads nom() runs only after est has accepted that same day.
    auto est = [&aDate](const TJourParticulier *aJour) { return aJour != nullptr && aJour->date() == aDate; };
    QString hint = aTexte;
    if (est(c.rentreeVieScolaire()))
        hint = c.rentreeVieScolaire()->nom();
    else if (est(c.rentreeEnseignants()))
        hint = c.rentreeEnseignants()->nom();
    else if (est(c.rentreeEleves()))
        hint = c.rentreeEleves()->nom();
    else if (c.estPendantLesVacances(aDate)) {
        // Inside the holidays, the name of the last day of school life comes before the title of
        // the period, and the plain label serves when no period is found.
        const TPeriodeVacances *periode = c.renvoiePeriodeVacances(aDate);
        hint = est(c.dernierJourVieScolaire()) ? c.dernierJourVieScolaire()->nom()
               : periode != nullptr            ? periode->intitule()
                                               : aTexte;
    } else if (c.estUnJourFerieOuVaque(aDate)) {
        const TJourParticulier *jour = c.renvoieJourParticulierParDate(aDate);
        hint = jour != nullptr ? jour->nom() : aTexte;
    } else if (est(c.dernierJourDeClasse()))
        hint = c.dernierJourDeClasse()->nom();
    else if (est(c.dernierJourAnneeScolaire()))
        hint = c.dernierJourAnneeScolaire()->nom();
    // These three days return before the night count is considered, so their hint never carries
    // it.
    if (est(c.rentreeVieScolaire()) || est(c.rentreeEnseignants()) || est(c.dernierJourAnneeScolaire()))
        return hint;
    // Adds the night's staffing to the chosen text: with two AED placed, the hint ends with "(2
    // AED sur cette nuit)". The count comes from the board, so it also includes AED who are not
    // displayed.
    if (unInternat() && anneeCourante().organisationHebdomadaire().nuitInternat(jourDe(aDate))) {
        // A missing night is a night without AED: the hint never makes it.
        const TBarrette *nuit = FSemainier.renvoieBarretteNuitSiExiste(aDate);
        const int n = nuit ? nuit->renvoieNombreAEDSurBarrette() : 0;
        hint = n == 0 ? QStringLiteral("%1 (aucun AED sur cette nuit)").arg(hint)
                      : QStringLiteral("%1 (%2 AED sur cette nuit)").arg(hint, QString::number(n));
    }
    return hint;
}

TPlannerSemainier::TEtatDate TPlannerSemainier::etatDate(const QDate &aDate, const QDate &aAujourdhui) const
{
    // Gathers what depends on the date alone. nombrePostes is not filled here: creerSemainier sets
    // it afterwards, once it knows the identifiers of the day.
    TEtatDate e;
    e.dansCalendrier = anneeCourante().calendrierScolaire().estUnJourDeCeCalendrier(aDate);
    e.aujourdhui = aDate == aAujourdhui;
    e.couleurGroupe = couleurGroupe(aDate, aAujourdhui);
    // Hidden events keep their glyph.
    const TListeBarrettesExceptionnelles &exceptionnelles = FSemainier.listeBarrettesExceptionnelles();
    const bool avant = exceptionnelles.renvoieEvenementExceptionnel(aDate, false) != nullptr;
    const bool apres = exceptionnelles.renvoieEvenementExceptionnel(aDate, true) != nullptr;
    // The pair of events is reduced to one glyph, with a special one when the day has both. -1
    // stands for no glyph.
    e.glypheEvenements = avant && apres ? tgpEvenementsAvantEtApres
                         : apres        ? tgpEvenementApresFermeture
                         : avant        ? tgpEvenementAvantOuverture
                                        : -1;
    return e;
}

// The pointer leads into FEtatsDates, so it must not be kept beyond the next creerSemainier, which
// clears the map. A date that is not shown gives nullptr.
const TPlannerSemainier::TEtatDate *TPlannerSemainier::etatPeint(const QDate &aDate) const
{
    const auto it = FEtatsDates.constFind(aDate.toJulianDay());
    return it == FEtatsDates.cend() ? nullptr : &*it;
}

int TPlannerSemainier::positionDe(const QDate &aDate, qint64 aId) const
{
    // -1 means that this AED or post has no position on that date, either because the day is
    // hidden or because the identifier was filtered out. Callers take it as a reason to draw
    // nothing.
    return FPositions.value(qMakePair(aDate.toJulianDay(), aId), -1);
}

QDate TPlannerSemainier::datePosition(int aPosition) const
{
    // A position outside the grid gives an invalid date, which callers such as
    // virtual_renvoieJourPosition test for.
    return aPosition >= 0 && aPosition < nombreDatesPositions() ? datesPositions()[aPosition] : QDate();
}

void TPlannerSemainier::creerSemainier()
{
    ZK_TRACE_ROUTINE("TPlannerSemainier.creerSemainier");
    const bool internat = unInternat();
    const bool aed = modeAED();
    const TOrganisationSemaine &organisation = anneeCourante().organisationHebdomadaire();
    const TParametresApplicationSemainier &page = pageDe(*this);
    double labelMax = 0;
    // The position lists and the three maps describe the same grid and are emptied together. One
    // left filled would send bars to positions of the previous week.
    videIdentifiantsPositions();
    videDatesPositions();
    FPositions.clear();
    FPositionsJour.clear();
    FEtatsDates.clear();
    std::vector<widgets::PlannerGroup> groupes;
    int n = 0;
    // The only place where a position is created. The identifier list, the date list and
    // FPositions must grow together, since n is both the value stored in the map and the index
    // into the two lists.
    auto ajoute = [&](qint64 aId, const QDate &aDate) {
        ajouteIdentifiantPosition(aId);
        ajouteDatePosition(aDate);
        FPositions.insert(qMakePair(aDate.toJulianDay(), aId), n);
        ++n;
    };
    const QList<zk::TJours> jours = joursAffiches();
    const QDate aujourdhui = zk::THorloge::aujourdhui();
    for (int i = 0; i < FDatesReelles.size() && i < jours.size(); ++i) {
        const QDate d = FDatesReelles[i];
        const zk::TJours jour = jours[i];
        // Marks where the day's group starts. If the first day has two AED and a staffing line, it
        // takes positions 0 to 2 and n becomes 3; FPositionsJour stores (0, 2) and the next day
        // starts at 3.
        const int premiere = n;
        const zk::TListeIdentifiants ids = renvoieIdentifiantsPositionsJour(internat, aed, d);
        labelMax = std::max(labelMax, renvoieTailleLibellesPositions(ids, aed));
        // An identifier listed twice keeps its first position only. A second one would replace the
        // first in FPositions and leave a position that no lookup reaches.
        for (qint64 id : ids)
            if (!FPositions.contains(qMakePair(d.toJulianDay(), id)))
                ajoute(id, d);
        // Added after the AED, so the staffing line closes the day's group. It exists only on
        // worked days and in AED mode, the same conditions under which
        // virtual_miseAJourLigneEffectifs fills it.
        if (configuration().afficherLigneEffectifs() && aed && organisation.jourTravaille(jour))
            ajoute(ID_POSITION_LIGNE_EFFECTIFS, d);
        // Each shown day needs at least one position, otherwise its group would end before it
        // starts. An empty day gets a placeholder, and its identifier tells whether an exceptional
        // opening can be drawn there.
        const bool sansColonne = n == premiere;
        if (sansColonne)
            ajoute(FSemainier.listeBarrettesExceptionnelles().uneOuvertureExceptionnelle(d)
                       ? ID_POSITION_JOUR_AVEC_OUVERTURE
                       : ID_POSITION_JOUR_SANS_COLONNE,
                   d);
        FPositionsJour.insert(d.toJulianDay(), qMakePair(premiere, n - 1));
        TEtatDate etat = etatDate(d, aujourdhui);
        // Kept at 1 or more even for a day reduced to its placeholder. The staffing line is not
        // counted.
        etat.nombrePostes = std::max(1, int(ids.size()));
        FEtatsDates.insert(d.toJulianDay(), etat);
        QStringList formes = page.afficherJourDevantDate()
                                 ? formesLibelleJour(jour, renvoieParametres().afficherJoursCourts(), dateCourte(d))
                                 : QStringList{dateCourte(d)};
        // The first form becomes the group's label, and taking it out of the list leaves only the
        // other forms to pass along with it.
        const QString texte = formes.takeFirst();
        groupes.push_back({premiere, n - 1, texte, hintGroupe(d, texte), qint64(ordinal(jour)), formes,
                           sansColonne ? FORMES_JOURS_SANS_COLONNE : FORMES_JOURS_AVEC_COLONNES});
    }
    int debut = 0, fin = 0;
    // Fills debut and fin, which customRenseigneAutresParametres needs two lines further on, so
    // this call has to stay first.
    customRenseigneHeuresAffichage(debut, fin);
    customRenseigneParametresTimeline();
    customRenseigneAutresParametres(debut, fin);
    customRenseigneParametresZoom();
    // The header size depends on the widest name of all the shown days, so it can be set only
    // after the loop.
    fixeTailleEntetesPositions(labelMax);
    appliquePositions(std::move(groupes));
    customRenseigneDerniersParametres();
}

PlannerItem *TPlannerSemainier::ajouteItemFixe(int aPosition, int aDebut, int aFin, qint64 aTag, zk::TColor aCouleur,
                                               const QString &aTexte, const QString &aHint)
{
    // aTag is either the id of a bar or one of the TAG_ constants, which hovering uses to tell the
    // kinds of items apart. The item starts with a fixed position and nothing else; callers that
    // also want it selectable set the flags again on the returned item and repeat FixedPosition.
    PlannerItem *item = addItem(aPosition, temps(aDebut), temps(aFin), aTag);
    item->setFlags(PlannerItem::FixedPosition);
    coloreItem(*item, aCouleur);
    item->setText(aTexte);
    item->setHint(aHint);
    return item;
}

void TPlannerSemainier::miseAJourBarrettes()
{
    ZK_TRACE_ROUTINE("TPlannerSemainier.miseAJourBarrettes");
    FSemainier.listeBarrettes().rafraichirListeBarrettesSemaineCourante();
    // The selection is dropped before the items are removed, so that it does not refer to items
    // that no longer exist.
    deselectionner();
    clearItems();
    const bool aed = modeAED();
    const TEquipe &equipe = anneeCourante().equipe();
    const TListePostes &postes = anneeCourante().listeDesPostes();
    const qint64 derniere = penseBete().FIdDerniereBarretteAjoutee;
    // A week without a list has no day bars, but the passes that follow still run: the staffing
    // line shows its zeros, and exceptional openings and events do not depend on this list.
    if (const TListeBarrettes *semaine = semaineDe(FSemainier, FSemainier.lundiCourant())) {
        for (const TBarrette *b : semaine->elements()) {
            const QDate d = dateDe(*b);
            if (!FPositionsJour.contains(d.toJulianDay()))
                continue; // a day not shown
            if (b->barretteJour()) {
                if (aed) {
                    // The bar may name an AED who is no longer in the team or who is filtered out
                    // of the display. In both cases the bar stays in the board and is only left
                    // undrawn.
                    const TSurveillant *s = equipe.objetParId(b->AEDid());
                    if (s == nullptr || !aedPostesAffiches().AEDAffiche(*s))
                        continue;
                } else {
                    const TPosteVieScolaire *p = postes.objetParId(b->posteId());
                    if (p == nullptr || !aedPostesAffiches().posteAffiche(*p))
                        continue;
                }
                // A bar whose AED or post has no position that day is not drawn anywhere else.
                const int position = positionDe(d, aed ? b->AEDid() : b->posteId());
                if (position < 0)
                    continue;
                // The bar's id becomes the item's tag, which is how hovering, moving and resizing
                // get back to the bar.
                PlannerItem *item =
                    addItem(position, temps(b->heureDebutEnMinutes()), temps(b->heureFinEnMinutes()), b->id());
                PlannerItem::Flags flags;
                // While the cutting tool is active a day bar cannot be selected. Moving and
                // resizing are allowed only in AED mode and outside the viewer, in line with the
                // refusals of virtual_autoriserDeplacerBarrette.
                if (!outilDecoupeActif())
                    flags |= PlannerItem::Selectable;
                if (!aed) // two AED on one post at the same time share its row
                    flags |= PlannerItem::FixedPosition | PlannerItem::SharesPosition;
                else if (!visionneuse())
                    flags |= PlannerItem::Movable | PlannerItem::Sizeable;
                item->setFlags(flags);
                virtual_renseigneItem(*b, *item);
                // The items have just been recreated, so the last bar added is found again by its
                // id and its new item is made current. The item is remembered by serial number,
                // and an id of 0 means there is no such bar.
                if (derniere != 0 && b->id() == derniere) {
                    penseBeteModifiable().FItemCourant = item->serial();
                    setActiveItem(item);
                }
            } else if (b->barretteAbsence() && aed) {
                // Absences belong to a person, so they are drawn in AED mode only. The position is
                // looked up only when the AED exists.
                const TSurveillant *s = equipe.objetParId(b->AEDid());
                const int position = s ? positionDe(d, s->id()) : -1;
                if (s == nullptr || position < 0 || !aedPostesAffiches().AEDAffiche(*s))
                    continue;
                // An absence that comes from a night is labelled without a duration; the others
                // state theirs.
                const QString texte =
                    b->origineNuit()
                        ? QStringLiteral("Absence")
                        : QStringLiteral("Absence de %1").arg(zk::formateMinutes(b->amplitudeEnMinutes(), false));
                const QString hint = (b->rattrapable() ? QStringLiteral("%1 (Absence rattrapable)")
                                                       : QStringLiteral("%1 (Absence non rattrapable)"))
                                         .arg(TAbsenceAssistant::renvoieDescription(b->motif()));
                PlannerItem *item = ajouteItemFixe(position, b->heureDebutEnMinutes(), b->heureFinEnMinutes(), b->id(),
                                                   s->couleur(), texte, hint);
                // An absence can be selected but neither moved nor resized, unlike the day bars of
                // the same AED.
                item->setFlags(PlannerItem::Selectable | PlannerItem::FixedPosition);
            }
        }
    }
    // The items of these passes also went with clearItems, so each pass draws its own again. Each
    // one checks for itself whether the mode and the settings call for it.
    miseAJourBarrettesDeNuit();
    virtual_miseAJourLigneEffectifs();
    miseAjourBarrettesOuverturesExceptionnelles();
    miseAjourBarrettesEvenementsExceptionnels();
}

void TPlannerSemainier::miseAJourBarrettesDeNuit()
{
    const TAffichageNuits affichage = configuration().affichageNuits();
    if (!unInternat() || affichage == TAffichageNuits::tanMasquerNuits)
        return;
    ZK_TRACE_ROUTINE("TPlannerSemainier.miseAJourBarrettesDeNuit");
    const bool aed = modeAED();
    // The end of a night is shown only in AED mode and with the full night display; other visible
    // settings show just the start.
    const bool matinees = aed && affichage == TAffichageNuits::tanMontrerNuits;
    const TOrganisationSemaine &organisation = anneeCourante().organisationHebdomadaire();
    const TCalendrierScolaire &calendrier = anneeCourante().calendrierScolaire();
    const TEquipe &equipe = anneeCourante().equipe();
    const bool hintNuit = pageDe(*this).afficherHintBarrettesDeNuit();
    const QDate dimanche = FSemainier.lundiCourant().addDays(6);
    auto jourLong = [](const QDate &aDate) {
        return QStringLiteral("%1 %2").arg(zk::TJoursAssistant::renvoieJour(jourDe(aDate), false), dateCourte(aDate));
    };
    // A day without opening hours gives -1, which matinee treats like an opening too early to
    // leave room for a morning.
    auto ouvertureDe = [&organisation](zk::TJours aJour) {
        const TPlageHoraireQuotidienne *plage = organisation.renvoiePlageHoraire(aJour);
        return plage ? plage->heureDebutEnMinutes() : -1;
    };
    // The morning after a night, on the positions of its AED on the next day.
    auto matinee = [&](const TBarrette &aNuit, const QDate &aLendemain) {
        const int ouverture = ouvertureDe(jourDe(aLendemain));
        // The morning item runs from minute 1 to the opening, so an opening at 1 or earlier leaves
        // nothing to draw; one at 07:30 gives an item from 1 to 450. The date test leaves out the
        // week's Sunday and the following Monday, which belongs to the next week.
        if (ouverture <= 1 || !(aLendemain < dimanche))
            return;
        for (qint64 id : aNuit.renvoieListeIdentifiantsPositionnes()) {
            const TSurveillant *s = equipe.objetParId(id);
            // The position is the one held on the next day. If that day is hidden, or if the AED
            // has no position on it, the morning is not drawn.
            const int position = positionDe(aLendemain, id);
            if (s == nullptr || position < 0 || !aedPostesAffiches().AEDAffiche(*s))
                continue;
            const zk::TColor couleur = couleurBarretteNuit(s->couleur(), aNuit.renvoieNombreAEDSurBarrette());
            const QString texte = QStringLiteral("Fin de la nuit du %1").arg(jourLong(dateDe(aNuit)));
            const QString hint = hintNuit ? QStringLiteral("%1 - %2 jusqu'à %3")
                                                .arg(renvoieNomAED(*s), texte, zk::formateMinutes(ouverture, false))
                                          : QString();
            ajouteItemFixe(position, 1, ouverture, TAG_FIN_NUIT, couleur, texte, hint)
                ->setFlags(PlannerItem::FixedPosition);
        }
    };
    const TListeBarrettes *semaine = semaineDe(FSemainier, FSemainier.lundiCourant());
    for (const QDate &d : FDatesReelles) {
        const zk::TJours jour = jourDe(d);
        // The night before Monday belongs to the previous week and is missing from semaine, so it
        // is looked up by its date. The other mornings are drawn while the loop handles the date
        // of the night itself. This step comes before the test on semaine, so it also works for a
        // week without a list.
        if (matinees && jour == zk::TJours::tjourLundi && organisation.nuitPrecedenteInternat(jour) &&
            organisation.jourTravaille(jour))
            if (const TBarrette *veille = FSemainier.renvoieBarretteNuitSiExiste(d.addDays(-1)))
                matinee(*veille, d);
        if (semaine == nullptr)
            continue;
        for (const TBarrette *nuit : semaine->elements()) {
            if (!nuit->barretteNuit() || dateDe(*nuit) != d)
                continue;
            const zk::TJours lendemain = jourDe(d.addDays(1));
            if (matinees && organisation.nuitInternat(jour) && organisation.jourTravaille(lendemain))
                matinee(*nuit, d.addDays(1));
            // Placed after the call to matinee, this test concerns only the start of the night:
            // none is drawn on the eve of a public holiday.
            if (calendrier.estUnJourFerieOuVaque(d.addDays(1)))
                continue;
            const QString suffixe = suffixeCoefficient(nuit->coefficient()) + suffixeCadeau(nuit->cadeau());
            const int n = nuit->renvoieNombreAEDSurBarrette();
            if (!aed) {
                // In post mode the night belongs to no post, so a single item stands on the day's
                // first position. Its text gives the number of AED and its hint joins their names
                // with " + ".
                const QPair<int, int> positions = FPositionsJour.value(d.toJulianDay(), qMakePair(-1, -1));
                if (positions.first < 0)
                    continue;
                QStringList noms;
                for (qint64 id : nuit->renvoieListeIdentifiantsPositionnes())
                    if (const TSurveillant *s = equipe.objetParId(id))
                        noms << renvoieNomAED(*s);
                ajouteItemFixe(positions.first, nuit->heureDebutEnMinutes(), 1439, TAG_DEBUT_NUIT,
                               couleurBarretteNuit(theme().couleurBarretteNuit(), n),
                               n == 0 ? QStringLiteral("Aucun AED") : QStringLiteral("%1 AED").arg(n),
                               noms.join(QStringLiteral(" + ")) + suffixe);
                continue;
            }
            // In AED mode each person on the night gets an item, all with the same tag. Hovering
            // therefore finds the AED and the date from the item's position. The items end at
            // minute 1439, the last one of the day.
            for (qint64 id : nuit->renvoieListeIdentifiantsPositionnes()) {
                const TSurveillant *s = equipe.objetParId(id);
                const int position = positionDe(d, id);
                if (s == nullptr || position < 0 || !aedPostesAffiches().AEDAffiche(*s))
                    continue;
                const QString hint = hintNuit ? QStringLiteral("%1 - Début de la nuit du %2 à %3")
                                                        .arg(renvoieNomAED(*s), jourLong(d),
                                                             zk::formateMinutes(nuit->heureDebutEnMinutes(), false)) +
                                                    suffixe
                                              : QString();
                PlannerItem *item =
                    ajouteItemFixe(position, nuit->heureDebutEnMinutes(), 1439, TAG_DEBUT_NUIT,
                                   couleurBarretteNuit(s->couleur(), n), QStringLiteral("Début de nuit"), hint);
                item->setFlags(PlannerItem::Selectable | PlannerItem::FixedPosition);
            }
        }
    }
}

void TPlannerSemainier::virtual_miseAJourLigneEffectifs()
{
    if (!configuration().afficherLigneEffectifs() || !modeAED())
        return;
    // Lets the line be redrawn alone, without clearing the whole grid. The loop goes backwards
    // because removing an item shifts the indices of those after it.
    for (int i = itemCount() - 1; i >= 0; --i)
        if (item(i)->tag() == TAG_EFFECTIF)
            removeItem(item(i));
    const TOrganisationSemaine &organisation = anneeCourante().organisationHebdomadaire();
    const TAffichageNuits affichage = configuration().affichageNuits();
    const bool soirees = unInternat() && affichage != TAffichageNuits::tanMasquerNuits;
    const bool matinees = unInternat() && affichage == TAffichageNuits::tanMontrerNuits;
    const bool avecHint = renvoieParametres().afficherHintBarretteEffectif();
    // The day bars of each shown date, read once.
    QHash<qint64, std::vector<TIntervalleEffectif>> barrettes;
    if (const TListeBarrettes *semaine = semaineDe(FSemainier, FSemainier.lundiCourant()))
        for (const TBarrette *b : semaine->elements())
            if (b->barretteJour())
                barrettes[dateDe(*b).toJulianDay()].push_back({b->heureDebutEnMinutes(), b->heureFinEnMinutes()});
    auto cellule = [&](int aPosition, int aDebut, int aFin, int aNombre) {
        ajouteItemFixe(aPosition, aDebut, aFin, TAG_EFFECTIF, couleurEffectif(aNombre), QString::number(aNombre),
                       avecHint ? renvoieHintEffectif(aNombre, aDebut, aFin) : QString());
    };
    // A missing night counts no AED: the line never makes one (nor an undo snapshot).
    auto nombreSurNuit = [this](const QDate &aDate) {
        const TBarrette *nuit = FSemainier.renvoieBarretteNuitSiExiste(aDate);
        return nuit ? nuit->renvoieNombreAEDSurBarrette() : 0;
    };
    for (const QDate &d : FDatesReelles) {
        const zk::TJours jour = jourDe(d);
        if (!organisation.jourTravaille(jour))
            continue;
        const int position = positionDe(d, ID_POSITION_LIGNE_EFFECTIFS);
        // A worked day has no staffing position when the line was not enabled at the last rebuild
        // of the positions; nothing is then drawn for it.
        if (position < 0)
            continue;
        const TPlageHoraireQuotidienne *plage = organisation.renvoiePlageHoraire(jour);
        if (plage == nullptr)
            continue;
        const int o = plage->heureDebutEnMinutes();
        const int c = plage->heureFinEnMinutes();
        // Opening hours are split into segments of constant staffing, each drawn as a cell. The
        // night cells complete the day on both sides: with hours from 450 to 1080, the evening
        // goes from 1080 to 1440 and the morning from 0 to 450.
        for (const TSegmentEffectif &s : TEffectifsAssistant::renvoieSegments(barrettes.value(d.toJulianDay()), o, c))
            cellule(position, s.FDebut, s.FFin, s.FNombre);
        // The test on c avoids an empty cell when the day already closes at midnight; the test on
        // o below does the same for an opening at 0.
        if (soirees && organisation.nuitInternat(jour) && c < 1440)
            cellule(position, c, 1440, nombreSurNuit(d));
        // The morning shows the staffing of the night before. The lookup is by date, so a Monday
        // correctly reaches the Sunday of the previous week.
        if (matinees && organisation.nuitPrecedenteInternat(jour) && o > 0)
            cellule(position, 0, o, nombreSurNuit(d.addDays(-1)));
    }
}

void TPlannerSemainier::miseAjourBarrettesOuverturesExceptionnelles()
{
    if (!modeAED())
        return;
    const TOrganisationSemaine &organisation = anneeCourante().organisationHebdomadaire();
    int debut = 0, fin = 0;
    customRenseigneHeuresAffichage(debut, fin);
    for (const QDate &d : FDatesReelles) {
        if (organisation.jourTravaille(jourDe(d)))
            continue;
        const TBarretteExceptionnelle *ouverture =
            FSemainier.listeBarrettesExceptionnelles().renvoieOuvertureExceptionnelle(d);
        // This position exists only for a day that creerSemainier found without any AED to show. A
        // closed day that does have AED positions thus gets no opening item.
        const int position = positionDe(d, ID_POSITION_JOUR_AVEC_OUVERTURE);
        if (ouverture == nullptr || ouverture->masquer() || position < 0)
            continue;
        ajouteItemFixe(position, debut, fin + 1, TAG_OUVERTURE_EXCEPTIONNELLE, theme().couleurOuvertureExceptionnelle(),
                       ouverture->texteAffiche(), ouverture->descriptionComplete(true));
    }
}

void TPlannerSemainier::miseAjourBarrettesEvenementsExceptionnels()
{
    if (!modeAED())
        return;
    const TOrganisationSemaine &organisation = anneeCourante().organisationHebdomadaire();
    for (const QDate &d : FDatesReelles) {
        const zk::TJours jour = jourDe(d);
        const TPlageHoraireQuotidienne *plage = organisation.renvoiePlageHoraire(jour);
        // The default pair (-1, -2) ends before it starts, so a date without positions makes the
        // loop below run zero times.
        const QPair<int, int> positions = FPositionsJour.value(d.toJulianDay(), qMakePair(-1, -2));
        if (!organisation.jourTravaille(jour) || plage == nullptr)
            continue;
        // One turn for the event before opening and one for the event after closing. For a day
        // open from 450 to 1080, their items cover 0 to 450 and 1080 to 1440. Each participant
        // gets an item on their own position, all with the same tag.
        for (const bool finDeJournee : {false, true}) {
            const TBarretteExceptionnelle *e =
                FSemainier.listeBarrettesExceptionnelles().renvoieEvenementExceptionnel(d, finDeJournee);
            if (e == nullptr || e->masquer())
                continue;
            const int debut = finDeJournee ? plage->heureFinEnMinutes() : 0;
            const int fin = finDeJournee ? 1440 : plage->heureDebutEnMinutes();
            for (int p = positions.first; p <= positions.second; ++p) {
                const qint64 id = renvoieIdentifiantPosition(p);
                if (id > 0 && e->participe(id))
                    ajouteItemFixe(
                        p, debut, fin, finDeJournee ? TAG_EVENEMENT_APRES_FERMETURE : TAG_EVENEMENT_AVANT_OUVERTURE,
                        theme().couleurEvenementExceptionnel(), e->texteAffiche(), e->descriptionComplete(true));
            }
        }
    }
}

// Fills an existing item with the text, hint, colour and position of its bar. It is used when the
// grid is drawn and again when a single bar changes, so it must not assume that the item is new.
void TPlannerSemainier::virtual_renseigneItem(const TBarrette &aBarrette, PlannerItem &aItem)
{
    const QString amplitude = amplitudeBarrette(aBarrette);
    const QString compte = zk::formateMinutes(aBarrette.tempsDecompteEnMinutes(), false);
    const TSurveillant *aed = anneeCourante().equipe().objetParId(aBarrette.AEDid());
    const TPosteVieScolaire *poste = anneeCourante().listeDesPostes().objetParId(aBarrette.posteId());
    QString texte, hint;
    renvoieTextesItem(texte, hint, amplitude, compte, aed, poste);
    // After a change of post in post mode, this lookup moves the item to its new post. If the
    // identifier has no position that day, the item stays where it is.
    const int position = positionDe(dateDe(aBarrette), modeAED() ? aBarrette.AEDid() : aBarrette.posteId());
    if (position >= 0 && position != aItem.position())
        aItem.setPosition(position);
    if (!outilTamponActif())
        hint += suffixeCoefficient(aBarrette.coefficient());
    hint += suffixeCadeau(aBarrette.cadeau());
    aItem.setText(QStringLiteral(" ") + texte);
    coloreItem(aItem, couleurBarrette(aBarrette));
    // While the cutting tool is active the hint is shown even if the setting turns it off for day
    // bars.
    aItem.setHint(renvoieParametres().afficherHintBarrettesDeJour() || outilDecoupeActif() ? hint : QString());
}

TGlyphesBarrettes TPlannerSemainier::glyphesBarrettes() const
{
    const TParametresApplicationSemainier &page = pageDe(*this);
    return {.cadeau = page.afficherGlyphBarretteCadeau(),
            .absence = page.afficherGlyphBarretteAbsence(),
            .horsContrat = page.afficherGlyphBarretteHorsContrat()};
}

void TPlannerSemainier::surSurvolItem(PlannerItem *aItem)
{
    if (!FCallbackStatusBar)
        return;
    if (aItem == nullptr) {
        FCallbackStatusBar(QString());
        return;
    }
    // Night items share one tag, so it says nothing about whose night it is: the AED and the date
    // come from the position. The return also keeps this tag from being read as a bar id below.
    if (aItem->tag() == TAG_DEBUT_NUIT) {
        const TSurveillant *aed = renvoieSurveillant(aItem->position());
        QString remarque;
        if (aed != nullptr && FSemainier.estUneNuitAvecRemarque(datePosition(aItem->position()), aed, remarque))
            FCallbackStatusBar(remarque);
        return;
    }
    if (aItem->tag() > 0)
        if (const TBarrette *b = virtual_renvoieBarrette(aItem->tag()))
            if (b->barretteJour() || b->barretteAbsence())
                FCallbackStatusBar(b->remarque());
}

// ---------------------------------------------------------------- the other operations

void TPlannerSemainier::virtual_positionnerAEDSurNuit(const TJDate &aJDate, TPlacementNuit aPlacement, qint64 aIdAED,
                                                      TEnregistrementEdition aEnregistrement)
{
    // The grid is redrawn only if the operation reports success; a refusal leaves the items as
    // they are.
    if (actions().positionnerAEDSurNuit(aJDate.FDate, aPlacement, aIdAED, aEnregistrement))
        virtual_miseAJourTMSPlanner(TMiseAJourPlanner::semainier());
}

int TPlannerSemainier::virtual_renvoieNombreNuitsAED(const TSurveillant &aAED) const
{
    return unInternat() ? FSemainier.renvoieNombreNuitsCetAEDCetteSemaine(aAED, TTypeDecompte::ttdContratEtHorsContrat)
                        : 0;
}

void TPlannerSemainier::virtual_miseAJourBarreOutils()
{
    miseAJourBarreOutilsProprietaire();
}

QDate TPlannerSemainier::virtual_renvoieDateReference() const
{
    return FSemainier.lundiCourant();
}

// Empties the nights of the week, including those of days that are not shown. The result says
// whether the week has any boarding night, not whether one was emptied. Nothing is redrawn here,
// which is left to the caller.
bool TPlannerSemainier::virtual_supprimerToutesLesNuits(TInstantaneUndo aInstantane)
{
    if (!unInternat())
        return false;
    const TOrganisationSemaine &organisation = anneeCourante().organisationHebdomadaire();
    bool uneNuit = false;
    bool snapshot = aInstantane == TInstantaneUndo::avec;
    for (const QDate &d : FDatesReellesSemaine) {
        if (!organisation.nuitInternat(jourDe(d)))
            continue;
        uneNuit = true;
        TBarrette *nuit = FSemainier.listeBarrettes().renvoieBarretteDeNuitParDate(d);
        if (nuit == nullptr || nuit->renvoieNombreAEDSurBarrette() == 0)
            continue;
        // The undo snapshot is taken just before the first real change and only once. With 0 AED
        // on Monday, 2 on Tuesday and 1 on Wednesday, it is taken at Tuesday; if all the nights
        // are already empty, no undo step is added.
        if (snapshot) {
            FSemainier.listeBarrettes().miseAjourListeUndo();
            snapshot = false;
        }
        nuit->positionneAucunAED();
    }
    return uneNuit;
}

QDate TPlannerSemainier::virtual_renvoieDateJour(zk::TJours aJour) const
{
    for (const QDate &d : FDatesReellesSemaine)
        if (jourDe(d) == aJour)
            return d;
    return QDate();
}

int TPlannerSemainier::virtual_renvoieNombreAEDSurNuits() const
{
    return unInternat() ? FSemainier.renvoieNombreAEDPositionnesSurNuitsSemaine() : 0;
}

void TPlannerSemainier::virtual_fixerPosteBarrette(qint64 aIdBarrette, qint64 aIdPoste)
{
    TBarrette *b = virtual_renvoieBarrette(aIdBarrette);
    // The permission test comes last because it may show a message: an unknown bar or an unchanged
    // post ends the call silently.
    if (b == nullptr || b->posteId() == aIdPoste || !modificationPossible(TMessageGarde::afficher))
        return;
    const TListePostes &postes = anneeCourante().listeDesPostes();
    // Looked up before the change, since the dispatcher must be told of both the old and the new
    // post.
    const TPosteVieScolaire *ancien = postes.objetParId(b->posteId());
    virtual_memoriserUndo();
    // Taking the snapshot works on the list and may redraw the grid, so the bar is looked up again
    // by its id instead of relying on the earlier pointer.
    b = virtual_renvoieBarrette(aIdBarrette);
    if (b == nullptr)
        return;
    b->setPosteId(aIdPoste);
    // Only the item of this bar is updated. It may not exist, as when its AED or post is filtered
    // out, and the change of post still stands.
    if (PlannerItem *item = renvoieItemBarrette(aIdBarrette))
        virtual_renseigneItem(*b, *item);
    virtual_miseAJourBarreOutils();
    const TSurveillant *aed = anneeCourante().equipe().objetParId(b->AEDid());
    if (dispatcher() != nullptr && aed != nullptr)
        dispatcher()->modifierPosteBarrette(true, *b, *aed, ancien, postes.objetParId(aIdPoste), nullptr);
}

QString TPlannerSemainier::virtual_renvoieHintPosition(int, qint64 aId) const
{
    return renvoieHintAED(aId);
}

void TPlannerSemainier::virtual_memoriserUndo()
{
    // The snapshot keeps the state found at this moment, so the call must come before the change
    // it is meant to undo.
    FSemainier.listeBarrettes().miseAjourListeUndo();
    // Inside a drag the items stay: the grid is moving one of them.
    if (gesture() == widgets::PlannerGesture::None)
        virtual_miseAJourTMSPlanner(TMiseAJourPlanner::semainier());
}

bool TPlannerSemainier::virtual_autoriserRetaillerBarrette(PlannerItem *aItem, int aNouvellePosition,
                                                           PlannerTime aNouveauDebut, PlannerTime aNouvelleFin)
{
    // A resize keeps one end of a move: the same rules hold.
    return virtual_autoriserDeplacerBarrette(aItem, aNouvellePosition, aNouveauDebut, aNouvelleFin);
}

// The item's tag is used as a bar id and the target position is turned into an AED and a date; the
// rules themselves are applied by deplacementPossible. The position is checked against the grid
// first because it serves as an index.
bool TPlannerSemainier::virtual_autoriserDeplacerBarrette(PlannerItem *aItem, int aNouvellePosition,
                                                          PlannerTime aNouveauDebut, PlannerTime aNouvelleFin)
{
    // A bar keeps its AED and its date, inside the day's hours.
    if (aItem == nullptr || visionneuse() || !modeAED() || aNouvellePosition < 0 ||
        aNouvellePosition >= nombreIdentifiantsPositions())
        return false;
    return actions().deplacementPossible(aItem->tag(), renvoieIdentifiantPosition(aNouvellePosition),
                                         datePosition(aNouvellePosition), minuteDe(aNouveauDebut),
                                         minuteDe(aNouvelleFin));
}

TBarrette *TPlannerSemainier::virtual_renvoieBarrette(qint64 aId) const
{
    return FSemainier.listeBarrettes().renvoieBarretteParId(aId);
}

bool TPlannerSemainier::virtual_undo()
{
    return FSemainier.listeBarrettes().undo();
}

bool TPlannerSemainier::virtual_redo()
{
    return FSemainier.listeBarrettes().redo();
}

int TPlannerSemainier::virtual_renvoieJourPosition(int aPosition) const
{
    const QDate d = datePosition(aPosition);
    // Same numbering as TJours, from 0 for Monday to 6 for Sunday; -1 means that the position has
    // no date.
    return d.isValid() ? d.dayOfWeek() - 1 : -1;
}

void TPlannerSemainier::virtual_fournisseurListeAED(zk::TListeIdentifiants &aListeIdentifiants)
{
    zk::TListeIdentifiants ids;
    // Gathers the AED of the whole week, hidden days included, each listed once. AED are asked for
    // whatever the current mode, and the sorted result replaces the content of the caller's list.
    for (const QDate &d : FDatesReellesSemaine)
        for (qint64 id : renvoieIdentifiantsPositionsJour(unInternat(), true, d))
            if (!ids.contains(id))
                ids.append(id);
    aListeIdentifiants = anneeCourante().equipe().renvoieListeTriee(ids, renvoieParametres().afficherDiminutifs());
}

TListeBarrettes *TPlannerSemainier::virtual_renvoieListeBarrettes() const
{
    // Button-bar refreshes ask this too: a week without a list shows as one without bars,
    // and the list is made only by an edit.
    return FSemainier.listeBarrettes().trouveListeSemaine(FSemainier.lundiCourant());
}

// ---------------------------------------------------------------- listeners

void TPlannerSemainier::I_miseAJourParametres(TSetParametresApplication aSetParametres,
                                              TSetDetailChangementParametresApplication aDetail)
{
    if (!aSetParametres.contient(TCategoriesParametresApplication::tcpSemainier))
        return;
    // The lists of AED and posts are brought up to date before the redraw, because creerSemainier
    // takes its identifiers from them. A mere change of short names only sorts the AED list again.
    const bool diminutifs = renvoieParametres().afficherDiminutifs();
    if (aDetail.contient(TDetailChangementParametresApplication::tdcAffichageAED))
        aedPostesAffiches().remplirListeAED(diminutifs);
    if (aDetail.contient(TDetailChangementParametresApplication::tdcAffichagePostes))
        aedPostesAffiches().remplirListePostes();
    if (aDetail.contient(TDetailChangementParametresApplication::tdcDiminutifs))
        aedPostesAffiches().trierListeAED(diminutifs);
    virtual_miseAJourTMSPlanner(TMiseAJourPlanner::semainier());
}

// The bars are removed before the base handles the deletion, so what follows starts from lists
// that no longer refer to this AED.
void TPlannerSemainier::I_apresSuppressionAED(qint64 aId)
{
    // Every week of the board, without any undo snapshot.
    FSemainier.listeBarrettes().supprimeToutesLesBarrettes(aId, false);
    racineApresSuppressionAED(aId);
}

void TPlannerSemainier::OnClickVirtualConfiguration()
{
    ouvrirParametres(rpSemainier);
}

} // namespace thrx
