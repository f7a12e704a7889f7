/*
 * Lets the user tick the posts to show in a planner and writes the choice into a list owned by the
 * caller. Both public constructors lead to a private one and differ only in the function that
 * gives the minutes a post is used. That constructor fills the check list together with two
 * parallel lists, identifiers and minutes, which the selection buttons and the validation read by
 * row number. Each change of the ticks refreshes the count and the state of the "Valider" button.
 * The caller's list changes on validation alone, just before the callback runs.
 */
#include "src/forms/Frame08ChoisirPoste.h"

#include "src/classes/FiltreEquipe.h"
#include "src/classes/TTheme.h"
#include "src/classes/readWrite/AnneeScolaire.h"
#include "src/forms/RoutinesChoixPlanner.h"
#include "src/interface/RoutinesFormulaires.h"
#include "src/interface/ListeAEDPostesAffiches.h"

#include "zk/src/Routines.h"
#include "zk/src/classes/TListeIdentifiantsAssistant.h"
#include "zk/src/classes/TMonitoring.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace thrx {

namespace {

// Starting size of the frame; the same values are handed to ajusteHauteurListe once the list is
// filled.
constexpr int LARGEUR = 632;
constexpr int HAUTEUR = 326;
constexpr int COTE_BOUTONS = 48;

} // namespace

// The total does not affect the wording: an empty list gives "Aucun poste sélectionné sur un total
// de 0".
QString texteInformationsPostes(int aCoches, int aTotal)
{
    if (aCoches == 0)
        return QStringLiteral("Aucun poste sélectionné sur un total de %1").arg(aTotal);
    if (aCoches == 1)
        return QStringLiteral("1 seul poste sélectionné sur un total de %1").arg(aTotal);
    return QStringLiteral("%1 postes sélectionnés sur un total de %2").arg(aCoches).arg(aTotal);
}

QString libellePosteUtilise(const QString &aIntitule, int aMinutes)
{
    if (aMinutes < 1)
        return aIntitule;
    // Both values go into a single arg call, which replaces the two markers in one pass, so a
    // title that itself contains "%2" is left as it is.
    return QStringLiteral("%1 (%2)").arg(aIntitule, zk::formateMinutes(aMinutes, false));
}

// The lambda holds the week by reference, which is enough because the private constructor calls it
// while filling the list and does not store it. The week need not outlive the construction.
TFrameChoisirPoste::TFrameChoisirPoste(QWidget *aForm, const TSemainier &aSemainier,
                                       const TAnneeScolaire &aAnneeScolaire, const TTheme &aTheme,
                                       zk::TListeIdentifiantsAssistant &aListeIdPostesAffiches,
                                       TCallback aCallbackValider, TCallback aCallbackAnnuler)
    : TFrameChoisirPoste(aForm, aAnneeScolaire, aTheme, aListeIdPostesAffiches, std::move(aCallbackValider),
                         std::move(aCallbackAnnuler), [&aSemainier](qint64 aId) {
                             return renvoieTempsUtilisationPosteSemainier(aSemainier, aId, -1);
                         })
{
}

// Same path as the constructor above, with the minutes taken from a weekly planning that is
// likewise read during construction only.
TFrameChoisirPoste::TFrameChoisirPoste(QWidget *aForm, const TPlanningHebdomadaire &aPlanningHebdomadaire,
                                       const TAnneeScolaire &aAnneeScolaire, const TTheme &aTheme,
                                       zk::TListeIdentifiantsAssistant &aListeIdPostesAffiches,
                                       TCallback aCallbackValider, TCallback aCallbackAnnuler)
    : TFrameChoisirPoste(aForm, aAnneeScolaire, aTheme, aListeIdPostesAffiches, std::move(aCallbackValider),
                         std::move(aCallbackAnnuler), [&aPlanningHebdomadaire](qint64 aId) {
                             return renvoieTempsUtilisationPostePlanningHebdomadaire(aPlanningHebdomadaire, aId, -1);
                         })
{
}

// The list of shown posts is kept by reference, so it must live as long as the frame. The
// callbacks are moved in and may be empty.
TFrameChoisirPoste::TFrameChoisirPoste(QWidget *aForm, const TAnneeScolaire &aAnneeScolaire, const TTheme &aTheme,
                                       zk::TListeIdentifiantsAssistant &aListeIdPostesAffiches,
                                       TCallback aCallbackValider, TCallback aCallbackAnnuler,
                                       const std::function<int(qint64)> &aTempsUtilisation)
    : QWidget(aForm), FListeIdPostesAffiches(aListeIdPostesAffiches), FCallbackValider(std::move(aCallbackValider)),
      FCallbackAnnuler(std::move(aCallbackAnnuler))
{
    ZK_TRACE_ROUTINE("TFrameChoisirPoste.Create");
    setObjectName(QStringLiteral("FrameChoisirPoste"));
    resize(LARGEUR, HAUTEUR);
    const TPanneauxChoix panneaux = creePanneauxChoix(*this, aTheme, LARGEUR, 64);
    QWidget *haut = panneaux.haut;
    FTous = creeBoutonGlyphe(haut, QStringLiteral("btnTous"), QStringLiteral("edit-select-all"),
                             QStringLiteral("Sélectionner tous les postes \"Vie Scolaire\""), COTE_BOUTONS);
    FUtilises = creeBoutonGlyphe(
        haut, QStringLiteral("btnUtilises"), QStringLiteral("view-visible"),
        QStringLiteral("Sélectionner uniquement les postes actuellement utilisés dans le planning hebdomadaire actif"),
        COTE_BOUTONS);
    FInutilises = creeBoutonGlyphe(
        haut, QStringLiteral("btnInutilises"), QStringLiteral("view-hidden"),
        QStringLiteral(
            "Sélectionner uniquement les postes actuellement inutilisés dans le planning hebdomadaire actif"),
        COTE_BOUTONS);
    FAucun = creeBoutonGlyphe(haut, QStringLiteral("btnAucun"), QStringLiteral("edit-select-none"),
                              QStringLiteral("Sélectionner aucun poste \"Vie Scolaire\""), COTE_BOUTONS);
    for (QToolButton *b : {FTous, FUtilises, FInutilises, FAucun})
        panneaux.rangeeHaut->addWidget(b);
    panneaux.rangeeHaut->addStretch(1);
    FListe = panneaux.liste;
    FInformations = new QLabel(panneaux.bas);
    FInformations->setObjectName(QStringLiteral("lblInformations"));
    FValider = creeBoutonValiderAnnuler(panneaux.bas, true);
    FAnnuler = creeBoutonValiderAnnuler(panneaux.bas, false);
    panneaux.rangeeBas->addWidget(FInformations, 1);
    panneaux.rangeeBas->addWidget(FValider);
    panneaux.rangeeBas->addWidget(FAnnuler);

    // Posts by title, "<Aucun poste>" first; the year's list keeps its order.
    TListeAEDPostesAffiches tous(aAnneeScolaire);
    tous.remplirListePostes();
    for (int i = 0; i < tous.listePostes().effectif(); ++i) {
        const TPosteVieScolaire *poste = tous.renvoiePoste(i);
        // A missing post is skipped before anything is appended, so identifiers, minutes and
        // visible rows stay aligned: row i in the list is always entry i in both lists.
        if (poste == nullptr)
            continue;
        // Worked out once per post and kept; the labels and the used/unused buttons then rely on
        // the same figure, which does not follow later changes to the planning.
        const int minutes = aTempsUtilisation(poste->id());
        FListeIdentifiants.append(poste->id());
        FTempsUtilisations.append(minutes);
        // The row starts ticked when the caller's list already holds the post, so the chooser
        // opens on the present choice.
        ajouteElementACocher(*FListe, libellePosteUtilise(poste->intitule(), minutes),
                             FListeIdPostesAffiches.idExiste(poste->id()));
    }

    ajusteHauteurListe(*FListe, *this, LARGEUR, HAUTEUR);
    connect(FTous, &QToolButton::clicked, this, [this] { coche([](int) { return true; }); });
    connect(FAucun, &QToolButton::clicked, this, [this] { coche([](int) { return false; }); });
    // A post with 90 minutes is ticked by this button and cleared by the next one; a post with 0
    // minutes the other way round. Rows that do not match are cleared too, so earlier ticks are
    // replaced.
    connect(FUtilises, &QToolButton::clicked, this,
            [this] { coche([this](int i) { return FTempsUtilisations[i] > 0; }); });
    connect(FInutilises, &QToolButton::clicked, this,
            [this] { coche([this](int i) { return FTempsUtilisations[i] == 0; }); });
    // Connected after the rows are added, so filling the list does not refresh the count for each
    // row; the call that ends the constructor does it once.
    connect(FListe, &QListWidget::itemChanged, this, [this] { miseAJourInformations(); });
    connect(FValider, &QPushButton::clicked, this,
            [this] { executeAvecGarde("TFrameChoisirPoste.btnValider_Click", [this] { btnValider_Click(); }); });
    // Cancelling leaves the caller's list untouched and leaves closing the frame to the callback.
    connect(FAnnuler, &QPushButton::clicked, this, [this] {
        executeAvecGarde("TFrameChoisirPoste.btnAnnuler_Click", [this] {
            if (FCallbackAnnuler)
                FCallbackAnnuler(*this);
        });
    });
    miseAJourInformations();
}

// aCocher receives a row number and says whether that row is to be ticked. The refresh is
// explicit, so the count is right whether or not the list signalled its changes.
void TFrameChoisirPoste::coche(const std::function<bool(int)> &aCocher)
{
    cocheSelon(*FListe, aCocher);
    miseAJourInformations();
}

// With 3 ticks out of 5 rows the text reads "3 postes sélectionnés sur un total de 5" and
// "Valider" is on; with none it is off, so an empty choice cannot be confirmed by a click.
void TFrameChoisirPoste::miseAJourInformations()
{
    const int coches = nombreCoches(*FListe);
    FInformations->setText(texteInformationsPostes(coches, FListe->count()));
    FValider->setEnabled(coches > 0);
}

void TFrameChoisirPoste::btnValider_Click()
{
    // The button is disabled with nothing checked; a call that comes anyway keeps the list.
    if (nombreCoches(*FListe) == 0)
        return;
    // The ticked identifiers are gathered apart first and follow the order of the rows; the
    // caller's list is replaced in one step afterwards.
    zk::TListeIdentifiants ids;
    for (int i = 0; i < FListe->count(); ++i)
        if (estCoche(*FListe, i))
            ids.append(FListeIdentifiants[i]);
    // Must come before the callback, so that the caller finds the new choice when it redraws its
    // view.
    FListeIdPostesAffiches.videEtAjoute(ids);
    if (FCallbackValider)
        FCallbackValider(*this);
}

} // namespace thrx
