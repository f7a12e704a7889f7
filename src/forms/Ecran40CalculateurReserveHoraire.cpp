/*
 * Works out how many minutes remain of a yearly total once usual and exceptional weeks are taken
 * off, and shows the result live in a dialog. Widgets are the only store of the inputs while the
 * dialog is open: entrees turns them into minutes, calculeReserve computes the balance and its
 * HTML without touching any widget, and calcule puts both on screen after each change. The
 * constructor fills the widgets before connecting them, then runs the first calculation itself.
 * Only an accepted dialog has its inputs copied back through ecritDans.
 */
#include "src/forms/Ecran40CalculateurReserveHoraire.h"
#include "src/classes/RoutinesWeb.h"
#include "src/interface/RoutinesFormulaires.h"

#include "src/classes/ActionsCollector.h"
#include "src/classes/TitresFenetres.h"
#include "src/classes/readWrite/InfosReserve.h"
#include "src/interface/IconesTheme.h"
#include "zk/src/Routines.h"
#include "zk/src/gui/TFormHelper.h"
#include "zk/src/gui/THtPanel.h"
#include "zk/src/gui/THtPanelBuilder.h"

#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QSpinBox>
#include <QToolButton>

#include <cmath>

namespace thrx {

namespace {

QString m(int aMinutes)
{
    return zk::formateMinutes(aMinutes, false);
}

// Takes aQuotite percent of a duration and drops the fraction instead of rounding: 125 minutes at
// 50 % is 62.5, so 62. The division is done in float, since an integer division by 100 would
// already lose minutes before the multiplication.
int proportion(int aMinutes, int aQuotite)
{
    return static_cast<int>(std::trunc(static_cast<float>(aMinutes) / 100.0f * static_cast<float>(aQuotite)));
}

} // namespace

// Everything is in minutes. For example, a total of 60000, a quotite of 50, 36 usual weeks of 1500
// and two exceptional weeks of 1200 and 600: the exceptional part is 50 % of 1800, so 900, the
// usual part is 54000, and the balance is 60000 - 54900 = 5100, or 85 hours.
TReserve calculeReserve(const TEntreesReserve &e)
{
    TReserve r;
    int somme = 0;
    // A week left at zero counts as not used: it adds nothing to the sum and is not counted as an
    // exceptional week.
    for (int w : e.exceptionnelles) {
        somme += w;
        if (w > 0)
            ++r.semainesExceptionnelles;
    }
    if (r.semainesExceptionnelles > 0)
        r.texteSemaines = QStringLiteral("soit %1 semaines travaillées en tout (%2 \"habituelles\" + %3 "
                                         "\"exceptionnelles\")")
                              .arg(e.semaines + r.semainesExceptionnelles)
                              .arg(e.semaines)
                              .arg(r.semainesExceptionnelles);
    // The quotite applies to the exceptional weeks alone, because they are entered for a full-time
    // AED while the usual time is already this AED's own. The cut to whole minutes is made once on
    // the sum, but row by row in the table below: two weeks of 125 at 50 % count for 125 here and
    // show as 62 each.
    const int necessaire = proportion(somme, e.quotite) + e.habituel * e.semaines;
    r.solde = e.total - necessaire;

    QString h = QStringLiteral("<br><table>");
    h += QStringLiteral("<tr><td class=\"colonne1\" align=\"center\" width=\"110\">%1</td><td></td></tr>")
             .arg(m(e.total));
    h += QStringLiteral("<tr><td class=\"colonne1\" align=\"center\">-%1</td><td>%2 x %3 semaines</td></tr>")
             .arg(m(e.habituel * e.semaines), m(e.habituel), QString::number(e.semaines));
    // Weeks are numbered from 1 for the reader and from 0 in the array. Skipping an unused week
    // does not renumber the others: with only weeks 2 and 5 filled, the rows still say 2 and 5.
    for (int k = 1; k <= 6; ++k) {
        const int w = e.exceptionnelles[static_cast<std::size_t>(k - 1)];
        if (w <= 0)
            continue;
        // Below 100 % the row shows the reduced time that is deducted, with the full-time entry in
        // brackets: 1200 minutes at 50 % gives 600, followed by the percentage and the 1200 it
        // comes from. At 100 % the two would be equal, so the detail is left out.
        if (e.quotite == 100)
            h += QStringLiteral("<tr><td class=\"colonne1\" align=\"center\">-%1</td><td>pour la semaine %2</td></tr>")
                     .arg(m(w), QString::number(k));
        else
            h += QStringLiteral("<tr><td class=\"colonne1\" align=\"center\">-%1</td><td>pour la semaine %2 (%3 % de "
                                "%4)</td></tr>")
                     .arg(m(proportion(w, e.quotite)), QString::number(k), QString::number(e.quotite), m(w));
    }
    // The balance is a whole number of minutes, so "at least 1", "below 0" and the final else
    // cover every case, the last one being exactly zero. A deficit is negated before formatting
    // because the template already holds the minus sign: -90 is formatted as 90 behind it.
    if (r.solde >= 1)
        h += QStringLiteral("<tr><td class=\"colonne1 vert\" align=\"center\" style=\"color: green; font-weight: "
                            "bold;\">%1</td><td class=\"vert\" style=\"color: green; font-weight: bold;\">Réserve "
                            "excédentaire</td></tr>")
                 .arg(m(r.solde));
    else if (r.solde < 0)
        h += QStringLiteral("<tr><td class=\"colonne1 rouge\" align=\"center\" style=\"color: red; font-weight: "
                            "bold;\">-%1</td><td class=\"rouge\" style=\"color: red; font-weight: bold;\">Réserve en "
                            "déficit</td></tr>")
                 .arg(m(-r.solde));
    else
        h += QStringLiteral("<tr><td class=\"colonne1\" align=\"center\">0h</td><td><b>Aucune réserve "
                            "disponible</b></td></tr>");
    h += QStringLiteral("</table><br>");
    r.html = h;
    return r;
}

// The order of the steps matters here: widgets are created and given their starting values, then
// the labels are wrapped and the window sized, then the helper is made, then the signals are
// connected, and only then is the result computed. A new input must be added before the
// connections and also be read in entrees.
TFormCalculateurReserve::TFormCalculateurReserve(QWidget *aOwner, const TTheme *aTheme, const TInfosReserve &aInfos,
                                                 int aSemaines, int aHoraire, int aTotal, int aQuotite,
                                                 const QString &aCaption)
    : QDialog(aOwner)
{
    Q_UNUSED(aTheme);
    setObjectName(QStringLiteral("FormCalculateurReserve"));
    QWidget *principal = creePanneauPrincipal(*this);
    auto *contenu = new QVBoxLayout(principal);
    contenu->setContentsMargins(16, 12, 16, 12);
    auto *description = new zk::THtPanel(principal);
    description->setObjectName(QStringLiteral("pnlDescription"));
    zk::THtPanelParametres pd = parametresPanneauExplication();
    pd.AVERTISSEMENT = false;
    pd.INFORMATION = false;
    pd.A = false;
    pd.IMG = false;
    pd.hintDefault = false;
    pd.alertePrimary = true;
    zk::THtPanelBuilder::injecte(
        *description, pd,
        QStringList{
            QStringLiteral("Les AED doivent en théorie effectuer le même horaire hebdomadaire toutes les semaines<br> "
                           "travaillées de l'année scolaire."),
            QStringLiteral(" Or certaines semaines de l'année ne nécessitent<br> pas toujours la même quantité de "
                           "travail (par exemple la semaine après la sortie et la<br> semaine avant la rentrée où il "
                           "n'y a pas d'élèves)."),
            QStringLiteral("<br><br>"),
            QStringLiteral("Ce calculateur vous permet alors dans ce cas d'avoir une idée de quelle \"réserve "
                           "horaire\" vous allez pouvoir disposer"),
            QStringLiteral(" pendant l'année si vous réduisez le nombre de semaines \"habituelles\" et si vous fixez "
                           "un autre horaire hebdomadaire pendant les semaines \"exceptionnelles\"."),
            QStringLiteral("<br><br>"),
            QStringLiteral("On peut renseigner ici jusqu'à 6 semaines exceptionnelles si c'est nécessaire."),
            QStringLiteral("<br><br>"),
            zk::THtPanelBuilder::ALERTE(
                QStringLiteral("Ce calcul n'est qu'une indication théorique du volume horaire que vous pourrez "
                               "réattribuer au cours de l'année pour des remplacements ponctuels ou des actions "
                               "exceptionnelles. En pratique, en utilisant le semainier de travail tout au long de "
                               "l'année scolaire, vous aurez un indicateur plus précis et fiable du nombre d'heures à "
                               "éventuellement redistribuer en fonction du travail réel de chaque AED."),
                zk::TAlertes::taPrimary, zk::TCoinsAlerte::carres)});
    contenu->addWidget(description);

    auto *grille = new QGridLayout;
    grille->setColumnStretch(3, 1);
    contenu->addLayout(grille);
    // Fills one hours list and one minutes list and selects a duration in them. The pointers are
    // taken by reference so that the form's own members receive the new lists. Items start at 0
    // and go up by one, so an index is the value itself, which entrees relies on. 2130 minutes
    // selects 35 and 30; hours above 45 are held at 45 while the minutes are kept, so 2790 (46 h
    // 30) shows as 45 and 30.
    const auto heuresMinutes = [&](QComboBox *&aHeures, QComboBox *&aMinutes, int aValeur) {
        aHeures = new QComboBox(principal);
        for (int h = 0; h <= 45; ++h)
            aHeures->addItem(QString::number(h));
        aMinutes = new QComboBox(principal);
        for (int mn = 0; mn < 60; ++mn)
            aMinutes->addItem(QStringLiteral("%1").arg(mn, 2, 10, QLatin1Char('0')));
        aHeures->setCurrentIndex(std::clamp(aValeur / 60, 0, 45));
        aMinutes->setCurrentIndex(aValeur % 60);
    };
    // The row counter moves on in the last addWidget call of a row, so a widget added to a row
    // must come before that call.
    int ligne = 0;
    grille->addWidget(
        new QLabel(QStringLiteral("Nombre d'heures à effectuer réellement pendant l'année scolaire par cet AED"),
                   principal),
        ligne, 0);
    FHeuresTotal = new QSpinBox(principal);
    FHeuresTotal->setObjectName(QStringLiteral("edtNombreHeuresTotal"));
    // The range has to be set before the value: a spin box starts with a maximum of 99 and would
    // cut a larger number of hours down to it.
    FHeuresTotal->setRange(1, 1800);
    FHeuresTotal->setSuffix(QStringLiteral(" h"));
    FHeuresTotal->setValue(aTotal / 60);
    FMinutesTotal = new QComboBox(principal);
    FMinutesTotal->setObjectName(QStringLiteral("cbbNombreHeuresMinutes"));
    for (int mn = 0; mn < 60; ++mn)
        FMinutesTotal->addItem(QStringLiteral("%1").arg(mn, 2, 10, QLatin1Char('0')));
    FMinutesTotal->setCurrentIndex(aTotal % 60);
    grille->addWidget(FHeuresTotal, ligne, 1);
    grille->addWidget(FMinutesTotal, ligne++, 2);
    grille->addWidget(new QLabel(QStringLiteral("Quotité de service de cet AED"), principal), ligne, 0);
    FQuotites = new QComboBox(principal);
    FQuotites->setObjectName(QStringLiteral("cbbQuotites"));
    for (int q = 1; q <= 100; ++q)
        FQuotites->addItem(QStringLiteral("%1%").arg(q));
    // The list starts at 1 %, so the index is one less than the percentage: 80 selects index 79,
    // and entrees adds the 1 back. Values outside 1 to 100 are brought to the nearest end.
    FQuotites->setCurrentIndex(std::clamp(aQuotite, 1, 100) - 1);
    grille->addWidget(FQuotites, ligne++, 1);
    grille->addWidget(new QLabel(QStringLiteral("Horaire hebdomadaire théorique à effectuer pendant les semaines "
                                                "\"habituelles\" par cet AED"),
                                 principal),
                      ligne, 0);
    heuresMinutes(FHeuresHabituel, FMinutesHabituel, aHoraire);
    FHeuresHabituel->setObjectName(QStringLiteral("cbbHeuresHoraireHebdomadaire"));
    FMinutesHabituel->setObjectName(QStringLiteral("cbbMinutesHoraireHebdomadaire"));
    grille->addWidget(FHeuresHabituel, ligne, 1);
    grille->addWidget(FMinutesHabituel, ligne++, 2);
    grille->addWidget(
        new QLabel(QStringLiteral("Nombre de semaines \"habituelles\" prévues pendant l'année scolaire"), principal),
        ligne, 0);
    FSemaines = new QSpinBox(principal);
    FSemaines->setObjectName(QStringLiteral("edtNombreSemaines"));
    FSemaines->setRange(30, 39);
    FSemaines->setToolTip(QStringLiteral("Nombre de semaines \"habituelles\""));
    // Stored inputs take precedence over aSemaines once the flag set by ecritDans is on. Either
    // way the spin box holds the number within 30 to 39.
    FSemaines->setValue(aInfos.dejaRenseigne() ? aInfos.nombreSemainesHabituelles() : aSemaines);
    grille->addWidget(FSemaines, ligne, 1);
    FLblSemaines = new QLabel(principal);
    FLblSemaines->setObjectName(QStringLiteral("lblNombreSemaines"));
    // This label goes in the outer layout, below the whole grid, although it is created among the
    // grid's rows. It takes no grid row.
    contenu->addWidget(FLblSemaines);
    ++ligne;
    grille->addWidget(new QLabel(QStringLiteral("Horaires hebdomadaires prévus pendant les semaines "
                                                "\"exceptionnelles\" pour un AED à TEMPS PLEIN"),
                                 principal),
                      ligne++, 0, 1, 4);
    for (int k = 1; k <= 6; ++k) {
        const auto i = static_cast<std::size_t>(k - 1);
        grille->addWidget(new QLabel(QStringLiteral("Semaine n°%1").arg(k), principal), ligne, 0, Qt::AlignRight);
        // The six times start from the stored values under the same flag as the usual weeks, and
        // from 0 when nothing was stored.
        heuresMinutes(FHeures[i], FMinutes[i], aInfos.dejaRenseigne() ? aInfos.horaireHebodomadaireSemaine(k) : 0);
        FHeures[i]->setObjectName(QStringLiteral("cbbHeures%1").arg(k));
        FMinutes[i]->setObjectName(QStringLiteral("cbbMinutes%1").arg(k));
        grille->addWidget(FHeures[i], ligne, 1);
        grille->addWidget(FMinutes[i], ligne, 2);
        FReinitialiser[i] = new QToolButton(principal);
        FReinitialiser[i]->setObjectName(QStringLiteral("btnReinitialiserSemaine%1").arg(k));
        FReinitialiser[i]->setIcon(iconeDuTheme(QStringLiteral("edit-clear")));
        FReinitialiser[i]->setToolTip(QStringLiteral("Remettre à 0 la semaine exceptionnelle %1").arg(k));
        grille->addWidget(FReinitialiser[i], ligne++, 3, Qt::AlignLeft);
        // The index is captured by value because the handler runs long after the loop has ended.
        // Changing a list triggers calcule, which refreshes the result and then hides this button,
        // as its week is back to 0.
        connect(FReinitialiser[i], &QToolButton::clicked, this, [this, i] {
            FHeures[i]->setCurrentIndex(0);
            FMinutes[i]->setCurrentIndex(0);
        });
    }
    FResultat = new zk::THtPanel(principal);
    FResultat->setObjectName(QStringLiteral("pnlResultat"));
    contenu->addWidget(FResultat, 1);

    // Must come after the last label is created, since it works on the labels found at this
    // moment, and before the size hint is read, since wrapping changes it.
    for (QLabel *l : principal->findChildren<QLabel *>())
        l->setWordWrap(true);
    // Gives the spare width to the column of labels, replacing the stretch set on column 3 when
    // the grid was made.
    grille->setColumnStretch(0, 1);
    grille->setColumnStretch(3, 0);
    // The window opens at the size its content asks for, but never below 1000 by 960, each
    // dimension being compared on its own.
    resize(principal->sizeHint().expandedTo(QSize(1000, 960)));
    FHelper = new zk::TFormHelper(this, aCaption,
                                  renvoieURLPageAide(QStringLiteral("19_11_calculateur_reserve_horaire.php")));
    configureBoutonFermer(*FHelper);
    // Filters installed last run first: Escape leaves without storing, unlike "Fermer".
    installEventFilter(this);

    const auto relance = [this] { calcule(); };
    for (QComboBox *c : {FMinutesTotal, FQuotites, FHeuresHabituel, FMinutesHabituel})
        connect(c, &QComboBox::currentIndexChanged, this, relance);
    for (std::size_t i = 0; i < 6; ++i)
        for (QComboBox *c : {FHeures[i], FMinutes[i]})
            connect(c, &QComboBox::currentIndexChanged, this, relance);
    for (QSpinBox *s : {FHeuresTotal, FSemaines})
        connect(s, &QSpinBox::valueChanged, this, relance);
    // calcule does nothing while this flag is true. It is cleared once every widget that calcule
    // reads or writes exists, so the call that follows is the first to have an effect.
    FInitialisation = false;
    calcule();
}

// The dialog filters its own events. Returning true for Escape ends the handling there, so neither
// the filters installed earlier nor the dialog's own key handling sees the key. Everything else
// goes on to the base class.
bool TFormCalculateurReserve::eventFilter(QObject *aObjet, QEvent *aEvenement)
{
    if (aObjet == this && aEvenement->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(aEvenement)->key() == Qt::Key_Escape) {
        reject();
        return true;
    }
    return QDialog::eventFilter(aObjet, aEvenement);
}

// Relies on how the lists were filled: an hour or minute index is its value, and the quotite is
// its index plus 1. 1607 hours and 30 minutes give a total of 96450.
TEntreesReserve TFormCalculateurReserve::entrees() const
{
    TEntreesReserve e;
    e.total = FHeuresTotal->value() * 60 + FMinutesTotal->currentIndex();
    e.quotite = FQuotites->currentIndex() + 1;
    e.habituel = FHeuresHabituel->currentIndex() * 60 + FMinutesHabituel->currentIndex();
    e.semaines = FSemaines->value();
    for (std::size_t i = 0; i < 6; ++i)
        e.exceptionnelles[i] = FHeures[i]->currentIndex() * 60 + FMinutes[i]->currentIndex();
    return e;
}

// The exceptional times are stored as entered, for full time, without applying the quotite. The
// yearly total, the quotite and the usual weekly time are not written, so the next opening takes
// them from its arguments again. The flag is set even when all six weeks are 0, which makes those
// zeros count as stored inputs.
void TFormCalculateurReserve::ecritDans(TInfosReserve &aInfos) const
{
    const TEntreesReserve e = entrees();
    aInfos.setNombreSemainesHabituelles(e.semaines);
    for (int k = 1; k <= 6; ++k)
        aInfos.setHoraireHebodomadaireSemaine(k, e.exceptionnelles[static_cast<std::size_t>(k - 1)]);
    aInfos.setDejaRenseigne(true);
}

void TFormCalculateurReserve::calcule()
{
    if (FInitialisation)
        return;
    const TEntreesReserve e = entrees();
    const TReserve r = calculeReserve(e);
    // A week's reset button shows only while that week has a time to clear.
    for (std::size_t i = 0; i < 6; ++i)
        FReinitialiser[i]->setVisible(e.exceptionnelles[i] > 0);
    FLblSemaines->setText(r.texteSemaines);
    FLblSemaines->setVisible(r.semainesExceptionnelles > 0);
    zk::THtPanelParametres pr;
    pr.boutons = false;
    pr.A = false;
    pr.IMG = false;
    pr.INFORMATION = false;
    pr.AVERTISSEMENT = false;
    pr.hintDefault = false;
    pr.iconeInformationAfficher = false;
    pr.bodyCouleurBordure = QStringLiteral("#3498DB");
    zk::THtPanelBuilder::injecte(*FResultat, pr, r.html, zk::THtmlPrecedent::efface);
}

bool afficheEcran40CalculateurReserveHoraire(QWidget *aOwner, const TTheme *aTheme, TActionsCollector &aCollector,
                                             int aSemaines, int aHoraire, int aTotal, int aQuotite,
                                             TInfosReserve &aInfos, const TCommandLine *aCommandLine)
{
    TFormCalculateurReserve form(aOwner, aTheme, aInfos, aSemaines, aHoraire, aTotal, aQuotite,
                                 titreFenetre(23, aCommandLine));
    aCollector.actionOuvrirEcran40CalculateurReserveHoraire();
    if (form.exec() != QDialog::Accepted)
        return false;
    // exec has returned but the form still exists, so its widgets can still be read here.
    form.ecritDans(aInfos);
    return true;
}

} // namespace thrx
