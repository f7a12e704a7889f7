/*
 * Asks for the five key dates of a school year and, once they follow one another strictly, lets
 * the user start a calendar from them. The constructor builds five numbered date fields limited to
 * the twelve months of the school year, gives them their order in FDatesFormulaire, and ends with
 * a button drawn in an HTML panel. A change in a field leads to gererGUI, which copies the dates
 * into FDates and switches the button on or off. A click reads the fields again, asks for
 * confirmation and then runs the caller's callback, which takes no argument: the chosen dates are
 * read through dates().
 */
#include "src/forms/Frame06InitialiserCalendrierScolaire.h"

#include "src/classes/TTheme.h"
#include "src/interface/IconesTheme.h"
#include "src/interface/RoutinesFormulaires.h"

#include "zk/src/classes/TMonitoring.h"
#include "zk/src/gui/ChampDate.h"
#include "zk/src/gui/Couleurs.h"
#include "zk/src/gui/DatesDuFormulaire.h"
#include "zk/src/gui/RoutinesGUI.h"
#include "zk/src/gui/THtPanelBuilder.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <algorithm>

namespace thrx {

// Invalid dates are refused as well as unordered ones, and two equal dates count as unordered.
// With 1, 2, 2, 5 and 9 September the loop stops at i = 2, because 2 September is not later than
// the date before it.
bool cinqDatesOrdonnees(const std::array<QDate, 5> &aDates)
{
    // The i > 0 test keeps the first date from being compared with an element before the array;
    // that date only has to be valid.
    for (size_t i = 0; i < aDates.size(); ++i)
        if (!aDates[i].isValid() || (i > 0 && aDates[i] <= aDates[i - 1]))
            return false;
    return true;
}

// The order of the steps matters: the fields come first, then their ordering rule, then the button
// panel, and gererGUI last because it uses all three. The callback is moved into the frame and may
// be empty.
TFrameInitialiserCalendrierScolaire::TFrameInitialiserCalendrierScolaire(QWidget *aParent, const TTheme &aTheme,
                                                                         int aPremierMois, int aAnneeScolaire,
                                                                         std::function<void()> aCallback)
    : QWidget(aParent), FDatesFormulaire(new zk::TDatesDuFormulaire(this)),
      FCallbackCreationCalendrierScolaire(std::move(aCallback))
{
    ZK_TRACE_ROUTINE("TFrameInitialiserCalendrierScolaire.Create");
    setObjectName(QStringLiteral("FrameInitialiserCalendrierScolaire"));
    auto *cadre = new QVBoxLayout(this);
    cadre->setContentsMargins(0, 0, 0, 0);
    pnlFond = new QWidget(this);
    pnlFond->setObjectName(QStringLiteral("pnlFond"));
    // Qt paints a plain child widget's background from its palette only when this is on; without
    // it the colour set below would not show.
    pnlFond->setAutoFillBackground(true);
    QPalette palette = pnlFond->palette();
    palette.setColor(QPalette::Window, QColor(zk::THtPanelBuilder::COULEUR_BODY()));
    pnlFond->setPalette(palette);
    cadre->addWidget(pnlFond);
    setFixedWidth(960); // the description's lines are broken for this width

    auto *disposition = new QVBoxLayout(pnlFond);
    disposition->setContentsMargins(16, 16, 16, 16);
    disposition->setSpacing(12);
    pnlDescription = creePanneauHtml(pnlFond, QStringLiteral("pnlDescription"));
    disposition->addWidget(pnlDescription);
    zk::THtPanelParametres d = parametresPanneauDescription();
    d.bodyAfficherBordure = false;
    zk::THtPanelBuilder::injecte(
        *pnlDescription, d,
        QStringList{QStringLiteral("Pour commencer à créer votre propre calendrier scolaire, vous devez d'abord "
                                   "renseigner 5 dates importantes de<br>l'année scolaire.<br><br>"),
                    QStringLiteral("Pour pouvoir passer à la suite, ces dates devront être toutes distinctes et "
                                   "correctement ordonnées (la rentrée<br>\"Vie Scolaire\" avant la rentrée des "
                                   "enseignants avant la rentrée des élèves, etc ...)")});

    // The school year starts on the first day of aPremierMois and ends twelve months later, less
    // one day. For month 8 of 2024 the range is 1 August 2024 to 31 July 2025. A month outside 1
    // to 12 is brought to the nearest bound, since QDate would otherwise be invalid.
    const QDate minimum(aAnneeScolaire, std::clamp(aPremierMois, 1, 12), 1);
    const QDate maximum = minimum.addMonths(12).addDays(-1);
    // The texts are narrow UTF-8 literals: labels and hints hold accents and go through
    // QString::fromUtf8, while the object names are plain ASCII and can use QLatin1String.
    struct TChamp
    {
        const char *nomEdit;
        const char *nomLabel;
        const char *libelle;
        const char *hint;
    };
    // The position in this table is the index used everywhere else: grid row, FEdits, FDates,
    // FTextesInitiaux, edit() and the order check. Moving a line changes which date is expected
    // before which.
    static const TChamp CHAMPS[NOMBRE_DATES] = {
        {"edtDateRentreeVieScolaire", "lblRentreeVieScolaire", "Date de la rentrée \"Vie Scolaire\"",
         "Saisir ici la date du début des jours de permanence avant la rentrée des élèves"},
        {"edtDateRentreeEnseignants", "lblRentreeEnseignants", "Date de la rentrée des enseignants",
         "Saisir ici la date de la rentrée des enseignants"},
        {"edtDateRentreeEleves", "lblRentreeEleves", "Date de la rentrée des élèves",
         "Saisir ici la date de la rentrée des élèves"},
        {"edtDateDernierJourClasse", "lblDernierJourClasse", "Date du dernier jour de classe",
         "Saisir ici la date du dernier jour de classe de l'année scolaire"},
        {"edtDateDernierJourVieScolaire", "lblDernierJourVieScolaire", "Date du dernier jour \"Vie Scolaire\"",
         "Saisir ici la date du dernier jour de permanence de l'équipe \"Vie Scolaire\""},
    };
    auto *grille = new QGridLayout;
    grille->setHorizontalSpacing(12);
    grille->setVerticalSpacing(8);
    grille->setColumnStretch(3, 1);
    const QColor pastilles = zk::versQColor(aTheme.couleurPastilles());
    for (int i = 0; i < NOMBRE_DATES; ++i) {
        const TChamp &c = CHAMPS[i];
        grille->addWidget(creePastille(i + 1, pastilles, pnlFond), i, 0);
        auto *label = creeLabelGras(QString::fromUtf8(c.libelle), pnlFond);
        label->setObjectName(QLatin1String(c.nomLabel));
        grille->addWidget(label, i, 1);
        // The first three fields start on the first day of the year and the last two on its last
        // day. These equal dates are not strictly increasing, so the button starts off until the
        // user has changed some of them. The name of the reason label drops the "edt" prefix:
        // "edtDateRentreeEleves" gives "lblRaisonDateRentreeEleves".
        auto *edit = new zk::TChampDate({.nom = QLatin1String(c.nomEdit),
                                         .nomRaison = QStringLiteral("lblRaison") + QLatin1String(c.nomEdit).mid(3),
                                         .plage = {minimum, maximum},
                                         .date = i < 3 ? minimum : maximum},
                                        pnlFond);
        edit->setToolTip(QString::fromUtf8(c.hint));
        // A date typed outside the school year says so under its field, in the room to its right.
        grille->addWidget(edit, i, 2, 1, 2);
        aligneLigneEnHaut(*grille, i, *edit->ligne());
        FEdits[size_t(i)] = edit;
        // Kept as text, after the field has received its starting date, so that datesSaisies
        // compares with what the user first saw.
        FTextesInitiaux[size_t(i)] = edit->text();
        // Connected once the field has its starting date, so that building it does not call
        // gererGUI while later fields and the button panel are still missing.
        connect(edit, &zk::TChampDate::lectureChangee, this,
                [this] { executeAvecGarde("TFrameInitialiserCalendrierScolaire.gererGUI", [this] { gererGUI(); }); });
    }
    // Each date after the one above it, as the description says; the reasons name them as their labels do.
    const auto nommee = [this](int i) {
        // Turns a label into words for the middle of a sentence: "Date de la rentrée des élèves"
        // becomes "la date de la rentrée des élèves". CHAMPS is static, so the lambda can use it
        // without capturing it.
        const QString libelle = QString::fromUtf8(CHAMPS[i].libelle);
        return zk::TDateNommee{FEdits[size_t(i)], QStringLiteral("la ") + libelle.left(1).toLower() + libelle.mid(1)};
    };
    FDatesFormulaire->ordonne({nommee(0), nommee(1), nommee(2), nommee(3), nommee(4)}, zk::TOrdreDates::apres);
    disposition->addLayout(grille);

    pnlBouton = creePanneauHtml(pnlFond, QStringLiteral("pnlBouton"));
    pnlBouton->setImages(imagesListe(TListeImages::tliHtPanels));
    // Its link confirms the dates: a click on the panel, the link greyed or not, takes the focus
    // from a date without completing it.
    zk::marqueConfirmation(pnlBouton);
    disposition->addWidget(pnlBouton);
    zk::THtPanelParametres b = parametresPanneauBoutons(450);
    b.iconeInformationAfficher = false;
    b.bodyAfficherBordure = false;
    zk::THtPanelBuilder::injecte(
        *pnlBouton, b,
        zk::THtPanelBuilder::ajouteBoutonDesactivable(
            *pnlBouton, QStringLiteral("idbtn"), 5,
            QStringLiteral("Initialiser votre calendrier scolaire en utilisant ces 5 dates"),
            QStringLiteral("Commencer à créer votre calendrier scolaire en utilisant ces 5 dates (confirmation "
                           "demandée)"),
            QStringLiteral("ActiverBouton"), QStringLiteral("DesactiverBouton"),
            QStringLiteral("CallbackInitialiserCalendrierScolaire"),
            [this] {
                executeAvecGarde("TFrameInitialiserCalendrierScolaire.CallbackInitialiserCalendrierScolaire",
                                 [this] { CallbackInitialiserCalendrierScolaire(); });
            },
            zk::TConteneurBoutons::avec, true));
    gererGUI();
    // The width is fixed above, so this only settles the height, and it has to wait until both
    // panels have their content. Centring comes after it because it depends on the final size.
    adjustSize();
    garderCentreDansParent(this);
}

// FDates is overwritten on each call, even with invalid or unordered dates, so dates() gives the
// last reading and boutonActive() tells whether it can be used.
void TFrameInitialiserCalendrierScolaire::gererGUI()
{
    for (int i = 0; i < NOMBRE_DATES; ++i)
        FDates[size_t(i)] = FEdits[size_t(i)]->date();
    // The button needs both the strict order tested here and the agreement of the form's own date
    // rules.
    FBoutonActive = cinqDatesOrdonnees(FDates) && FDatesFormulaire->acceptees();
    // These two script names must stay the same as those given to ajouteBoutonDesactivable in the
    // constructor, which puts the button in the panel.
    zk::THtPanelBuilder::appelleRoutineScript(*pnlBouton, FBoutonActive ? QStringLiteral("ActiverBouton")
                                                                        : QStringLiteral("DesactiverBouton"));
}

// Compares texts, not dates, so an unfinished or invalid entry also counts as typed, and a field
// put back to its first text no longer does.
bool TFrameInitialiserCalendrierScolaire::datesSaisies() const
{
    for (int i = 0; i < NOMBRE_DATES; ++i)
        if (FEdits[size_t(i)]->text() != FTextesInitiaux[size_t(i)])
            return true;
    return false;
}

void TFrameInitialiserCalendrierScolaire::CallbackInitialiserCalendrierScolaire()
{
    // The dates as their texts read now, or their reasons and nothing done.
    gererGUI();
    // confirme() is called first, whatever the state of the button, so that it can act on the
    // fields before the method gives up.
    if (!FDatesFormulaire->confirme() || !FBoutonActive)
        return;
    if (!zk::demandeConfirmation(QStringLiteral(
            "Voulez-vous utiliser les 5 dates saisies pour initialiser votre calendrier scolaire\u00A0?")))
        return;
    // Calling an empty std::function throws, hence the test.
    if (FCallbackCreationCalendrierScolaire)
        FCallbackCreationCalendrierScolaire();
}

void TFrameInitialiserCalendrierScolaire::recentrer()
{
    // Without a parent there is nothing to centre in, and the frame stays where it is.
    if (parentWidget())
        zk::centreDans(this, parentWidget());
}

} // namespace thrx
