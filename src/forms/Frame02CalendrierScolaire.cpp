/*
 * Shows a school year as a grid of months and lets the user change it through context menus and by
 * dragging the ends of vacation blocks. FCalendrier is the model: an edit changes it and
 * remplirPlanning then rebuilds the grid's items from it. The check boxes hold the display
 * options, which rafraichir copies into FAffichage before the grid is filled. Free functions
 * decide colours, layout and what an edit may do, and the frame and its drawing delegate consult
 * them. When the zone constructor finds no calendar, a panel to download or create one takes over,
 * and both ways end in calendrierCree.
 */
#include "src/forms/Frame02CalendrierScolaire.h"

#include "src/classes/TTheme.h"
#include "src/classes/calculs/CalendrierScolaireAssistant.h"
#include "src/classes/calculs/GrandesZonesVacancesScolaires.h"
#include "src/classes/modele/RoutinesCouleurs.h"
#include "src/classes/readWrite/CalendrierScolaire.h"
#include "src/classes/readWrite/FichierCalendrierScolaire.h"
#include "src/classes/readWrite/OrganisationSemaine.h"
#include "src/forms/Frame01TelechargerCalendrierScolaire.h"
#include "src/forms/Frame06InitialiserCalendrierScolaire.h"
#include "src/forms/Frame07RecuperationEffectueeCalendrierScolaire.h"
#include "src/interface/IconesTheme.h"
#include "src/interface/RoutinesFormulaires.h"

#include "zk/BuildInfo.h"
#include "zk/src/classes/THorloge.h"
#include "zk/src/classes/TMonitoring.h"
#include "zk/src/classes/TWriteFlowImpl.h"
#include "zk/src/gui/Couleurs.h"
#include "zk/src/gui/FormSaisirUneDonnee.h"
#include "zk/src/gui/FormVoirErreur.h"
#include "zk/src/gui/RoutinesGUI.h"

#include <QCheckBox>
#include <QFile>
#include <QFontMetricsF>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLocale>
#include <QMenu>
#include <QPainter>
#include <QScopeGuard>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace thrx {

namespace {

// The calendar as its record reads: two calendars with the same bytes hold the same days.
QByteArray octetsDuCalendrier(const TCalendrierScolaire &aCalendrier)
{
    // saisieAPerdre compares these bytes with those taken at opening, which spares a comparison
    // field by field and follows whatever Write puts out.
    QByteArray octets;
    zk::TWriteFlowImpl flux(octets, TFichierCalendrierScolaire::DECALAGE_FICHIER_CALENDRIER);
    aCalendrier.Write(flux);
    flux.valider();
    return octets;
}

QColor couleur(zk::TColor aCouleur)
{
    return zk::versQColor(aCouleur);
}

QColor eclaircie(zk::TColor aCouleur)
{
    return couleur(eclaircitCouleur(aCouleur, 20));
}

QColor contraste(const QColor &aFond)
{
    // A TColor keeps red in its low byte, then green, then blue: red 0x11, green 0x22 and blue
    // 0x33 give 0x332211.
    const zk::TColor fond = zk::TColor(aFond.red()) | zk::TColor(aFond.green()) << 8 | zk::TColor(aFond.blue()) << 16;
    return couleur(renvoieCouleurFonteContrastee(fond));
}

QColor assombrie(const QColor &aCouleur)
{
    // Packed as in contraste, with red in the low byte.
    const zk::TColor c =
        zk::TColor(aCouleur.red()) | zk::TColor(aCouleur.green()) << 8 | zk::TColor(aCouleur.blue()) << 16;
    return couleur(assombritCouleur(c, 20));
}

QString dateCourte(const QDate &aDate)
{
    return aDate.toString(QStringLiteral("dd/MM/yyyy"));
}

QDate dateDe(const TJourParticulier *aJour)
{
    // A missing day becomes an invalid date, so callers have a single isValid test to make instead
    // of one on the pointer and one on the date.
    return aJour ? aJour->date() : QDate();
}

// A key day of the calendar, or none.
bool estJourCle(const TCalendrierScolaire &aCalendrier, const QDate &aDate)
{
    return aCalendrier.estUnJourDeRentree(aDate) || aCalendrier.estUnJourDeSortie(aDate) ||
           dateDe(aCalendrier.dernierJourAnneeScolaire()) == aDate;
}

constexpr int TAILLE_FONTE_ITEMS = 9;
constexpr int TAILLE_FONTE_JOURS = 8;
constexpr int TAILLE_FONTE_SEMAINES = 10;
constexpr int TAILLE_PADLOCK = 14;

} // namespace

// ------------------------------------------------------------------------------ rules

TCouleursCalendrier TCouleursCalendrier::parDefaut()
{
    // The constants are TColor values, to be read blue, green, red: 0xD2FAFA has red FA, green FA
    // and blue D2. The backgrounds of vacations, holidays, first days, last days and days outside
    // the year are lightened; those of inactive days and of today are used as they stand.
    TCouleursCalendrier c;
    c.FCouleurFondVacances = eclaircie(0x7AA0FF);
    c.FCouleurFondJourFerie = eclaircie(0xAAB220);
    c.FCouleurFondRentrees = eclaircie(0xC1B6FF);
    c.FCouleurFondSorties = eclaircie(0xC1B6FF);
    c.FCouleurFondJourHorsAnnneScolaire = eclaircie(0x998877);
    c.FCouleurFondJoursInactifs = couleur(0xD2FAFA);
    c.FCouleurFondAujourdhui = couleur(0xFACE87);
    c.FCouleurPoliceJours = couleur(0xA9A9A9);
    c.FCouleurPoliceNumerosJours = couleur(0xA9A9A9);
    c.FCouleurPoliceNumerosSemaines = couleur(0xA9A9A9);
    c.FCouleurLignesJoursBarres = couleur(0xD3D3D3);
    return c;
}

// When the last month is the same as the first or comes after it in the calendar, the grid needs a
// thirteenth column: August to August gives 13, while September (9) to August (8) gives 12.
int nombreDeMoisAnneeScolaire(int aPremierMois, int aDernierMois)
{
    return aPremierMois <= aDernierMois ? 13 : 12;
}

QString texteEnTeteMois(const QDate &aMois)
{
    static const char *const MOIS[] = {"Janvier", "Février", "Mars",      "Avril",   "Mai",      "Juin",
                                       "Juillet", "Août",    "Septembre", "Octobre", "Novembre", "Décembre"};
    // An invalid date has month 0, which would index before the table; it gives an empty header
    // instead.
    if (!aMois.isValid())
        return QString();
    return QStringLiteral("%1 %2").arg(QString::fromUtf8(MOIS[aMois.month() - 1]), QString::number(aMois.year()));
}

QString renvoieJourTresCourt(const QDate &aDate)
{
    // dayOfWeek runs from 1 for Monday to 7 for Sunday, hence the minus one: Wednesday is 3 and
    // reads index 2. It takes two letters to stand apart from Tuesday.
    static const char *const JOURS[] = {"L", "M", "Me", "J", "V", "S", "D"};
    return aDate.isValid() ? QString::fromLatin1(JOURS[aDate.dayOfWeek() - 1]) : QString();
}

// Shares one line of a cell among three texts by priority: the number is kept at any width, the
// name is kept if it fits beside the number, and the week if it fits beside what remains. A text
// that is left out keeps an empty rectangle, which afterDrawCell takes as nothing to write.
TTextesJour disposeTextesJour(const QRectF &aCellule, const QFontMetricsF &aJours, const QFontMetricsF &aSemaines,
                              const QString &aNom, const QString &aNumero, const QString &aSemaine)
{
    // Two pixels off each side; the texts stand four spaces in from the edges as room allows,
    // a space apart at least.
    const QRectF r = aCellule.adjusted(2, 0, -2, 0);
    const qreal retrait = aJours.horizontalAdvance(QStringLiteral("    "));
    const qreal ecart = std::max<qreal>(2, aJours.horizontalAdvance(QLatin1Char(' ')));
    const qreal nom = aNom.isEmpty() ? 0 : aJours.horizontalAdvance(aNom);
    const qreal numero = aNumero.isEmpty() ? 0 : aJours.horizontalAdvance(aNumero);
    const qreal semaine = aSemaine.isEmpty() ? 0 : aSemaines.horizontalAdvance(aSemaine);
    // The width of texts side by side, a space between each two.
    const auto rang = [ecart](std::initializer_list<qreal> aLargeurs) {
        // A zero width stands for an absent text and brings no gap with it: with a gap of 3, the
        // widths 10, 0 and 12 give 25.
        qreal l = 0;
        for (const qreal x : aLargeurs)
            if (x > 0)
                l += (l > 0 ? ecart : 0) + x;
        return l;
    };
    const bool avecNom = nom > 0 && rang({nom, numero}) <= r.width();
    const qreal gauche = rang({avecNom ? nom : 0, numero});
    const bool avecSemaine = semaine > 0 && rang({gauche, semaine}) <= r.width();
    // What the week takes from the right of the line, gap included; the indent and the number's
    // place below are reckoned without it.
    const qreal droite = avecSemaine ? ecart + semaine : 0;
    const auto texte = [&r](qreal aX, qreal aLargeur) { return QRectF(aX, r.top(), aLargeur, r.height()); };
    TTextesJour t;
    // The indent gives way as the cell fills. In 60 pixels with an indent of 12, texts of 30 start
    // 12 in and texts of 55 start 5 in. If the number alone is wider than the cell, the clamp
    // holds the start at the left edge.
    qreal x = r.left() + std::clamp(r.width() - gauche - droite, 0.0, retrait);
    // Take r from 2 to 62, an indent of 12, a gap of 3, a name of 6, a number of 10 and no week:
    // the name starts at 14 and the number at 38, three indents in. With r ending at 30, the name
    // starts at 11 and the number at 20, so that it ends on the edge.
    if (avecNom) {
        t.FNom = texte(x, nom);
        // The number at its usual place, three indents in, as far as the room allows.
        x = std::max(x + nom + ecart, std::min(r.left() + 3 * retrait, r.right() - numero - droite));
    }
    if (numero > 0) {
        t.FNumero = texte(x, numero);
        x += numero + ecart;
    }
    // The week aims at a place four of its own spaces short of the right edge; x, already past the
    // texts on its left, keeps it from covering them when room is short.
    if (avecSemaine)
        t.FSemaine =
            texte(std::max(x, r.right() - aSemaines.horizontalAdvance(QStringLiteral("    ")) - semaine), semaine);
    return t;
}

TAnneeAffichee anneeAffichee(const TCalendrierScolaire *aCalendrier, int aAnnee, int aPremierMois)
{
    // The calendar sets the year only if it has both its first and its last day. Otherwise the
    // year is reckoned from the month given: 2024 and 9 give 1 September 2024 and 1 September
    // 2025.
    if (aCalendrier && aCalendrier->rentreeVieScolaire() && aCalendrier->dernierJourAnneeScolaire())
        return {aCalendrier->rentreeVieScolaire()->date(), aCalendrier->dernierJourAnneeScolaire()->date()};
    // The clamp keeps the month between 1 and 12, so the date can be built from whatever month is
    // passed.
    const QDate debut(aAnnee, std::clamp(aPremierMois, 1, 12), 1);
    return {debut, debut.addMonths(12)};
}

// The first rule that matches wins, so the order of the tests is the priority. Today comes before
// the limits of the year, and vacations before holidays: a holiday inside a vacation takes the
// vacation colour unless vacations are hidden. No value means that the cell gets no colour from
// here.
std::optional<QColor> couleurFondJour(const TCalendrierScolaire *aCalendrier, const QDate &aDate,
                                      const TAffichageCalendrier &aAffichage, const TCouleursCalendrier &aCouleurs,
                                      const TAnneeAffichee &aAnnee, const QDate &aAujourdhui)
{
    if (!aDate.isValid())
        return std::nullopt;
    if (aAffichage.FAfficherAujourdhui && aDate == aAujourdhui)
        return aCouleurs.FCouleurFondAujourdhui;
    if (!aAnnee.contient(aDate))
        return aCouleurs.FCouleurFondJourHorsAnnneScolaire;
    // From here on the rules need a calendar. Without one, only today and the days outside the
    // year are coloured.
    if (!aCalendrier)
        return std::nullopt;
    if (aAffichage.FAfficherVacances && aCalendrier->estPendantLesVacances(aDate))
        return aCouleurs.FCouleurFondVacances;
    if (aAffichage.FAfficherJoursFeries && aCalendrier->estUnJourFerieOuVaque(aDate))
        return aCouleurs.FCouleurFondJourFerie;
    if (aAffichage.FAfficherRentrees && aCalendrier->estUnJourDeRentree(aDate))
        return aCouleurs.FCouleurFondRentrees;
    if (aAffichage.FAfficherSorties && aCalendrier->estUnJourDeSortie(aDate))
        return aCouleurs.FCouleurFondSorties;
    return std::nullopt;
}

// Tells which additions the context menu may propose for an empty cell. The two answers are
// independent: a day inside a vacation can still take a holiday, but cannot start another
// vacation.
TOffreCellule offreCellule(const TCalendrierScolaire &aCalendrier, const QDate &aDate)
{
    TOffreCellule offre;
    const QDate debut = dateDe(aCalendrier.rentreeVieScolaire());
    const QDate fin = dateDe(aCalendrier.dernierJourAnneeScolaire());
    // The bounds are strict, so the first and the last day of the year open no menu, nor does a
    // calendar that lacks one of them.
    if (!aDate.isValid() || !debut.isValid() || !fin.isValid() || aDate <= debut || aDate >= fin)
        return offre;
    offre.FMenu = true;
    // A holiday needs a day that carries no special day and is not a key day of the year.
    offre.FJourFerie = aCalendrier.renvoieJourParticulierParDate(aDate) == nullptr && !estJourCle(aCalendrier, aDate);
    const QDate eleves = dateDe(aCalendrier.rentreeEleves());
    const QDate dernierJourClasse = dateDe(aCalendrier.dernierJourDeClasse());
    // A vacation has to start after the pupils' first day and before the last day of class,
    // outside the periods already there.
    offre.FVacances = aDate > eleves && aDate < dernierJourClasse && !aCalendrier.estPendantLesVacances(aDate);
    return offre;
}

// Checks new limits proposed for a period without changing anything. aDernierJour is the last day
// off, whereas a period's dateFin is the day after it, so the comparisons below add a day or use
// strict signs.
bool retaillageVacancesPermis(const TCalendrierScolaire &aCalendrier, int aIndice, const QDate &aPremierJour,
                              const QDate &aDernierJour)
{
    if (aIndice < 0 || aIndice >= aCalendrier.renvoieNombrePeriodesVacances() || !aPremierJour.isValid() ||
        !aDernierJour.isValid() || aDernierJour < aPremierJour)
        return false;
    const TPeriodeVacances &p = *aCalendrier.renvoiePeriode(aIndice);
    // For a period stored from 20 October to 4 November, the last day off is 3 November. Dragging
    // the end to 4 November compares 5 November with dateFin, so only the end counts as changed.
    const bool debutChange = aPremierJour != p.dateDebut();
    const bool finChange = aDernierJour.addDays(1) != p.dateFin();
    // Limits equal to the present ones are answered with a refusal too.
    if (!debutChange && !finChange)
        return false;
    // Each end answers for itself: a period whose start is fixed can still have its end moved, and
    // the other way round.
    if ((debutChange && !p.dateDebutModifiable()) || (finChange && !p.dateFinModifiable()))
        return false;
    for (int i = 0; i < aCalendrier.renvoieNombrePeriodesVacances(); ++i) {
        if (i == aIndice)
            continue;
        // Two periods may touch but not share a day. If the other one is stored from 20 October to
        // 4 November, a start on 4 November passes and one on 3 November is refused.
        const TPeriodeVacances &autre = *aCalendrier.renvoiePeriode(i);
        if (aPremierJour < autre.dateFin() && autre.dateDebut() <= aDernierJour)
            return false;
    }
    // The period must start after the three first days and, in the next loop, end before the last
    // day of class and the last day of school life. One that reaches any of these days is refused
    // whatever its own flags allow.
    for (const TJourParticulier *rentree :
         {aCalendrier.rentreeVieScolaire(), aCalendrier.rentreeEnseignants(), aCalendrier.rentreeEleves()})
        if (rentree && aPremierJour <= rentree->date())
            return false;
    for (const TJourParticulier *dernier : {aCalendrier.dernierJourDeClasse(), aCalendrier.dernierJourVieScolaire()})
        if (dernier && dernier->date() <= aDernierJour)
            return false;
    return true;
}

namespace {

// A public holiday the calendar lacks: inside its school year, on a day with no special day
// of any kind.
bool jourFerieManque(const TCalendrierScolaire &aCalendrier, const QDate &aDate)
{
    const QDate debut = dateDe(aCalendrier.rentreeVieScolaire());
    const QDate fin = dateDe(aCalendrier.dernierJourAnneeScolaire());
    return aDate >= debut && aDate <= fin && !aCalendrier.estUnJourFerieOuVaque(aDate) &&
           !estJourCle(aCalendrier, aDate) && !aCalendrier.renvoieJourParticulierParDate(aDate);
}

} // namespace

// Lists the fixed-date holidays missing from the given months and leaves the adding to the caller.
// The year comes from each month, so a grid from September 2024 to August 2025 looks up 2024 for
// four months and 2025 for eight.
std::vector<TJourFerieNational> joursFeriesFixesAAjouter(const TCalendrierScolaire &aCalendrier,
                                                         const std::vector<QDate> &aMois)
{
    std::vector<TJourFerieNational> ajouts;
    for (const QDate &mois : aMois)
        for (const TJourFerieNational &j : TCalendrierScolaireAssistant::renvoieJoursFeriesNationaux(mois.year()))
            if (j.FDateFixe && j.FDate.month() == mois.month() && jourFerieManque(aCalendrier, j.FDate))
                ajouts.push_back(j);
    return ajouts;
}

// Covers the whole school year whatever the grid shows, takes in the holidays without a fixed date
// and passes over those that fall in a vacation, three points on which it differs from
// joursFeriesFixesAAjouter.
std::vector<TJourFerieNational> joursFeriesAAjouter(const TCalendrierScolaire &aCalendrier)
{
    std::vector<TJourFerieNational> ajouts;
    const QDate debut = dateDe(aCalendrier.rentreeVieScolaire());
    const QDate fin = dateDe(aCalendrier.dernierJourAnneeScolaire());
    if (!debut.isValid() || !fin.isValid())
        return ajouts;
    // A school year spans civil years: from September 2024 to August 2025 both 2024 and 2025 are
    // listed in full, and jourFerieManque drops the dates that lie outside the school year.
    for (int annee = debut.year(); annee <= fin.year(); ++annee)
        for (const TJourFerieNational &j : TCalendrierScolaireAssistant::renvoieJoursFeriesNationaux(annee))
            // Ascension Thursday may fall on 1 or 8 May: one holiday a day.
            if (jourFerieManque(aCalendrier, j.FDate) && !aCalendrier.estPendantLesVacances(j.FDate) &&
                (ajouts.empty() || ajouts.back().FDate != j.FDate))
                ajouts.push_back(j);
    return ajouts;
}

// The dates are taken as they come, so the caller must have checked their order, as
// callbackInitialisationCalendrierScolaire does. The manual type set here is what later makes the
// calendar count as the user's own work in saisieAPerdre.
std::unique_ptr<TCalendrierScolaire>
creeCalendrierCinqDates(const QDate &aRentreeVieScolaire, const QDate &aRentreeEnseignants, const QDate &aRentreeEleves,
                        const QDate &aDernierJourClasse, const QDate &aDernierJourVieScolaire, int aCodeZone)
{
    auto calendrier = std::make_unique<TCalendrierScolaire>(
        TTypesCalendrierScolaire::tcsManuel, aCodeZone,
        TDatesClesCalendrierScolaire{aRentreeVieScolaire, aRentreeEnseignants, aRentreeEleves, aDernierJourClasse,
                                     aDernierJourVieScolaire});
    calendrier->ajouteVacancesEteVerrouillees();
    return calendrier;
}

// Only unlocked periods are counted, so locked ones do not change the answer. Holidays are not
// looked at.
bool seulesLesGrandesVacances(const TCalendrierScolaire &aCalendrier)
{
    return aCalendrier.typeCalendrierScolaire() == TTypesCalendrierScolaire::tcsManuel &&
           aCalendrier.renvoieNombrePeriodesVacancesNonVerrouillees() == 0;
}

// Guards against a readable file that holds another year or zone, or whose key days are missing or
// out of order. The code that fills the grid reads those days without testing them, so they have
// to be there.
bool calendrierTelechargeAcceptable(const TCalendrierScolaire &aCalendrier, int aAnnee, int aCodeZone)
{
    const TJourParticulier *jours[] = {aCalendrier.rentreeVieScolaire(), aCalendrier.rentreeEnseignants(),
                                       aCalendrier.rentreeEleves(), aCalendrier.dernierJourDeClasse(),
                                       aCalendrier.dernierJourVieScolaire()};
    // Invalid at first, so the first day is tested only for its presence. Each later one must fall
    // strictly after the one before: two key days on the same date are refused.
    QDate precedent;
    for (const TJourParticulier *j : jours) {
        const QDate d = dateDe(j);
        if (!d.isValid() || (precedent.isValid() && d <= precedent))
            return false;
        precedent = d;
    }
    // The loop has left the last day of school life in precedent and has proved that the first day
    // exists, which is why it can be read directly below. The year may end on that last day, but
    // not before it.
    const QDate fin = dateDe(aCalendrier.dernierJourAnneeScolaire());
    return aCalendrier.codeZoneVacancesScolaires() == aCodeZone &&
           aCalendrier.rentreeVieScolaire()->date().year() == aAnnee && fin.isValid() && precedent <= fin;
}

// ------------------------------------------------------------------------------ drawing

class TDelegueCalendrierScolaire : public widgets::YearGridDelegate
{
public:
    // The delegate keeps a reference to the frame and reads its calendar, options and colours at
    // each painting, so a change there needs a repaint and not a new delegate. The padlock icon is
    // loaded once.
    explicit TDelegueCalendrierScolaire(const TFrameCalendrierScolaire &aFrame)
        : FFrame(aFrame), FCadenas(iconeProgramme(QStringLiteral("27_CADENAS")))
    {
    }

    QString headerText(const QDate &aMois) const override { return texteEnTeteMois(aMois); }

    bool beforeDrawCell(const widgets::YearGridCellPaint &c) const override
    {
        const std::optional<QColor> fond =
            couleurFondJour(FFrame.FCalendrier.get(), c.date, FFrame.FAffichage, FFrame.FCouleurs,
                            FFrame.FAnneeAffichee, zk::THorloge::aujourdhui());
        // True is returned only when the cell has been painted here.
        if (!fond)
            return false;
        c.painter->fillRect(c.rect, *fond);
        return true;
    }

    void afterDrawCell(const widgets::YearGridCellPaint &c) const override
    {
        const TFrameCalendrierScolaire &f = FFrame;
        // Days outside the school year get their background colour but no text and no line.
        if (!f.FAnneeAffichee.contient(c.date))
            return;
        QPainter &p = *c.painter;
        const TAffichageCalendrier &a = f.FAffichage;
        const bool aujourdhui = a.FAfficherAujourdhui && c.date == zk::THorloge::aujourdhui();
        const QColor contrasteAujourdhui = contraste(f.FCouleurs.FCouleurFondAujourdhui);
        QFont fonte = p.font();
        fonte.setPointSize(TAILLE_FONTE_JOURS);
        p.setFont(fonte);
        QFont fonteSemaines = fonte;
        fonteSemaines.setPointSize(TAILLE_FONTE_SEMAINES);
        // An empty text asks for no room: that is how an option switched off, or a week number on
        // a day other than Monday, is left out. The widths are measured for the painter's own
        // device, so they match what is drawn there.
        const TTextesJour t = disposeTextesJour(
            c.rect, QFontMetricsF(fonte, p.device()), QFontMetricsF(fonteSemaines, p.device()),
            a.FAfficherNomsJours ? renvoieJourTresCourt(c.date) : QString(),
            a.FAfficherNumerosJours ? QString::number(c.date.day()) : QString(),
            a.FAfficherNumerosSemaines && c.date.dayOfWeek() == 1 ? QString::number(c.date.weekNumber()) : QString());
        // The place decides, not the text: the calls below pass their texts whatever the options,
        // and an empty rectangle drops those that were not laid out.
        const auto ecrit = [&p](const QRectF &aPlace, const QColor &aCouleur, const QString &aTexte) {
            if (aPlace.isEmpty())
                return;
            p.setPen(aCouleur);
            p.drawText(aPlace, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip, aTexte);
        };
        ecrit(t.FNom, aujourdhui ? contrasteAujourdhui : f.FCouleurs.FCouleurPoliceJours, renvoieJourTresCourt(c.date));
        ecrit(t.FNumero, aujourdhui ? contrasteAujourdhui : f.FCouleurs.FCouleurPoliceNumerosJours,
              QString::number(c.date.day()));
        p.setFont(fonteSemaines);
        // Week numbers follow ISO 8601, so Monday 30 December 2024 shows 1, the first week of
        // 2025.
        ecrit(t.FSemaine, f.FCouleurs.FCouleurPoliceNumerosSemaines, QString::number(c.date.weekNumber()));
        const TCalendrierScolaire *cal = f.FCalendrier.get();
        // The line goes through days from the first day of school up to yesterday; today stays
        // clear, and without a calendar nothing is crossed out.
        if (a.FBarrerJoursPasses && cal && c.date >= cal->rentreeVieScolaire()->date() &&
            c.date < zk::THorloge::aujourdhui()) {
            p.setPen(QPen(f.FCouleurs.FCouleurLignesJoursBarres, 1));
            p.drawLine(c.rect.topLeft(), c.rect.bottomRight());
        }
        // While a vacation is being dragged, its frame hides the holiday blocks, so their names
        // are written straight on the cells. The calendar keeps its old limits until the drag
        // ends, and the days it still counts as vacation are passed over.
        if (f.FRetaillageItemVacancesEnCours && a.FAfficherJoursFeries && cal && cal->estUnJourFerieOuVaque(c.date) &&
            !cal->estPendantLesVacances(c.date)) {
            if (const TJourParticulier *j = cal->renvoieJourParticulierParDate(c.date)) {
                fonte.setPointSize(TAILLE_FONTE_ITEMS);
                p.setFont(fonte);
                p.setPen(contraste(f.FCouleurs.FCouleurFondJourFerie));
                p.drawText(c.rect, Qt::AlignCenter, j->nom());
            }
        }
    }

    QRectF itemRect(const QRectF &aRect) const override { return aRect.adjusted(1, 1, -1, -1); }

    bool beforeDrawItemText(const widgets::YearGridItemPaint &i) const override
    {
        QPainter &p = *i.painter;
        QFont fonte = p.font();
        fonte.setPointSize(i.item->fontSize);
        p.setFont(fonte);
        p.setPen(i.item->fontColor);
        const QRectF r = i.slice.rect.adjusted(2, 0, -2, 0);
        // The text is cut to the width with the metrics of the painter's current font, so the font
        // must be set before this line.
        p.drawText(r, Qt::AlignCenter, p.fontMetrics().elidedText(i.item->text, Qt::ElideRight, int(r.width())));
        return true;
    }

    void afterDrawItem(const widgets::YearGridItemPaint &i) const override
    {
        const TCalendrierScolaire *cal = FFrame.FCalendrier.get();
        // The padlock marks a vacation that cannot be deleted. A block can be cut into several
        // slices, and only the one that holds its start carries the mark. The tag is the period's
        // index and is checked against the calendar as it stands now.
        if (i.item->tag < 0 || !cal || i.item->tag >= cal->renvoieNombrePeriodesVacances() || !i.slice.holdsStart ||
            cal->renvoiePeriode(i.item->tag)->supprimable())
            return;
        const QRectF r = i.slice.rect;
        const QRect coin(int(r.right()) - TAILLE_PADLOCK - 1, int(r.top()) + 1, TAILLE_PADLOCK, TAILLE_PADLOCK);
        FCadenas.paint(i.painter, coin);
    }

private:
    const TFrameCalendrierScolaire &FFrame;
    QIcon FCadenas;
};

// ------------------------------------------------------------------------------ the frame

TFrameCalendrierScolaire::TFrameCalendrierScolaire(QWidget *aParent, const TContexteCalendrier &aContexte,
                                                   const TCalendrierScolaire &aCalendrierScolaire)
    : QWidget(aParent)
{
    ZK_TRACE_ROUTINE("TFrameCalendrierScolaire.Create");
    // The order counts here: the widgets must exist before anything is filled, the calendar must
    // be in place before the year's limits are drawn from it, and configurePlanner needs those
    // limits to choose its months.
    initialiseFrame(aContexte);
    // The frame works on its own copy and leaves the caller's calendar untouched.
    FCalendrier = std::make_unique<TCalendrierScolaire>(aCalendrierScolaire);
    // Taken before any edit can happen, as the reference for saisieAPerdre.
    FOctetsAOuverture = octetsDuCalendrier(*FCalendrier);
    FCodeZoneVacancesScolaires = FCalendrier->codeZoneVacancesScolaires();
    // Only a manual calendar can be edited; one of another type is shown as it is.
    FCalendrierGele = FCalendrier->typeCalendrierScolaire() != TTypesCalendrierScolaire::tcsManuel;
    renseigneParametresFondamentaux(FCalendrier->rentreeVieScolaire()->date().year(),
                                    FCalendrier->rentreeVieScolaire()->date().month());
    configurePlanner();
    remplirPlanning();
    rafraichir();
}

// Shows the bare months of a year with no calendar: the frame is frozen and the grid has no items.
TFrameCalendrierScolaire::TFrameCalendrierScolaire(QWidget *aParent, const TContexteCalendrier &aContexte,
                                                   int aAnneeScolaire, int aPremierMois)
    : QWidget(aParent)
{
    ZK_TRACE_ROUTINE("TFrameCalendrierScolaire.Create");
    initialiseFrame(aContexte);
    FCalendrierGele = true;
    renseigneParametresFondamentaux(aAnneeScolaire, aPremierMois);
    configurePlanner();
    remplirPlanning();
    rafraichir();
}

// Looks for a calendar of the zone among those the program can give. If there is one, it is shown
// with a panel about its retrieval; if not, the options bar is hidden and a panel leads to
// downloading or creating one.
TFrameCalendrierScolaire::TFrameCalendrierScolaire(QWidget *aParent, const TContexteCalendrier &aContexte,
                                                   int aAnneeScolaire, const QString &aGrandeZone, int aPremierMois)
    : QWidget(aParent)
{
    ZK_TRACE_ROUTINE("TFrameCalendrierScolaire.Create");
    initialiseFrame(aContexte);
    // Kept even when no calendar is found: the one made from the five dates is given this code,
    // and a downloaded one is checked against it.
    FCodeZoneVacancesScolaires = TGrandesZonesVacancesScolairesAssistant::renvoieCode(aGrandeZone);
    FCalendrier = TCalendrierScolaireAssistant::renvoieCalendrierScolaire(aAnneeScolaire, aGrandeZone);
    if (FCalendrier)
        renseigneParametresFondamentaux(FCalendrier->rentreeVieScolaire()->date().year(),
                                        FCalendrier->rentreeVieScolaire()->date().month());
    else
        renseigneParametresFondamentaux(aAnneeScolaire, aPremierMois);
    configurePlanner();
    remplirPlanning();
    rafraichir();
    if (FCalendrier) {
        FFrameRecuperationEffectueeCalendrierScolaire =
            new TFrameRecuperationEffectueeCalendrierScolaire(this, aAnneeScolaire);
        FCalendrierGele = FCalendrier->typeCalendrierScolaire() != TTypesCalendrierScolaire::tcsManuel;
        return;
    }
    FCalendrierGele = true;
    pnlBarreOptionsAffichage->hide();
    // For this zone no download is offered and the user goes straight to entering the five dates.
    if (aGrandeZone == TGrandesZonesVacancesScolairesAssistant::renvoieIntitule(
                           TGrandeZoneVacancesScolaires::tgzEtablissementFrancaisEtranger)) {
        afficheCinqDates();
        return;
    }
    // The guard becomes null when this frame is destroyed. The callback then removes the
    // downloaded file itself, as no calendar will be read from it.
    QPointer<TFrameCalendrierScolaire> garde(this);
    FFrameTelechargerCalendrierScolaire = new TFrameTelechargerCalendrierScolaire(
        this, aAnneeScolaire, aGrandeZone, FIdentiteEtablissement, FConfigurerExplicitementPileSSL, FCommandLine,
        [garde](bool aReussi, const QString &aFichier, const zk::TErreur &aErreur) {
            if (garde)
                garde->callbackFinTelechargementCalendrierScolaire(aReussi, aFichier, aErreur);
            else if (aReussi)
                QFile::remove(aFichier);
        });
}

TFrameCalendrierScolaire::~TFrameCalendrierScolaire()
{
    // The pointer is null when no menu exists, and deleting null does nothing.
    delete FPopupMenu.data();
}

QSize TFrameCalendrierScolaire::minimumSizeHint() const
{
    // The room the panels keep from the frame's edges.
    constexpr int MARGE = 8;
    // The panels lie over the grid outside the layout, so the layout's own hint does not count
    // them. Each dimension takes the larger value: the download panel, 752 pixels wide, asks for
    // at least 768 with its two margins.
    QSize taille = QWidget::minimumSizeHint();
    for (const QWidget *panneau : {static_cast<const QWidget *>(FFrameTelechargerCalendrierScolaire.data()),
                                   static_cast<const QWidget *>(FFrameInitialiserCalendrierScolaire.data()),
                                   static_cast<const QWidget *>(FFrameRecuperationEffectueeCalendrierScolaire.data())})
        if (panneau != nullptr && panneau->isVisibleTo(this))
            taille = taille.expandedTo(panneau->size() + QSize(2 * MARGE, 2 * MARGE));
    return taille;
}

// Tells whether leaving would lose work: dates typed in a panel still on show, or a manual
// calendar that differs from its state at opening. The opening bytes are stored only when a
// calendar is passed in, so one made in this frame counts as work even before its first edit.
bool TFrameCalendrierScolaire::saisieAPerdre() const
{
    if (FFrameInitialiserCalendrierScolaire && !FFrameInitialiserCalendrierScolaire->isHidden() &&
        FFrameInitialiserCalendrierScolaire->datesSaisies())
        return true;
    // A built-in or downloaded calendar holds nothing of hers: the step gets it again.
    return FCalendrier && FCalendrier->typeCalendrierScolaire() == TTypesCalendrierScolaire::tcsManuel &&
           octetsDuCalendrier(*FCalendrier) != FOctetsAOuverture;
}

// Without a calendar the frame stays frozen whatever is asked. The grid is filled again because
// each vacation block takes its right to be resized when it is built.
void TFrameCalendrierScolaire::gele(bool aGele)
{
    FCalendrierGele = aGele || !FCalendrier;
    remplirPlanning();
}

void TFrameCalendrierScolaire::initialiseFrame(const TContexteCalendrier &aContexte)
{
    setObjectName(QStringLiteral("FrameCalendrierScolaire"));
    FTheme = aContexte.FTheme;
    FOrganisationSemaine = aContexte.FOrganisationSemaine;
    FAfficherBarreOptionsAffichage = aContexte.FAfficherBarreOptionsAffichage;
    FIdentiteEtablissement = aContexte.FIdentiteEtablissement;
    FConfigurerExplicitementPileSSL = aContexte.FConfigurerExplicitementPileSSL;
    FCommandLine = aContexte.FCommandLine;
    FCouleurs = TCouleursCalendrier::parDefaut();

    auto *disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->setSpacing(0);
    // The bar is created before the grid and laid out first, which puts it on top. Its check boxes
    // must exist before the first call to rafraichir, which reads them.
    creeBarreOptions();
    disposition->addWidget(pnlBarreOptionsAffichage);
    calendrierAnnuel = new widgets::YearGrid(this);
    calendrierAnnuel->setObjectName(QStringLiteral("calendrierAnnuel"));
    calendrierAnnuel->setFontSizes(11, 11);
    // The frame owns the delegate and the grid receives a bare pointer to it.
    FDelegue = std::make_unique<TDelegueCalendrierScolaire>(*this);
    calendrierAnnuel->setDelegate(FDelegue.get());
    disposition->addWidget(calendrierAnnuel, 1);
    pnlBarreOptionsAffichage->setVisible(FAfficherBarreOptionsAffichage);

    calendrierAnnuel->setBeforeResize([this](int aItem, const QDate &aPremier, const QDate &aDernier) {
        // False to begin with, so a resize is accepted only if the check has run to its end and
        // said yes.
        bool permis = false;
        executeAvecGarde("TFrameCalendrierScolaire.calendrierAnnuelBeforeSizeItem",
                         [&] { permis = calendrierAnnuelBeforeSizeItem(aItem, aPremier, aDernier); });
        return permis;
    });
    connect(calendrierAnnuel, &widgets::YearGrid::itemResizeFinished, this, [this](int aItem) {
        executeAvecGarde("TFrameCalendrierScolaire.calendrierAnnuelAfterSizeItem",
                         [&] { calendrierAnnuelAfterSizeItem(aItem); });
    });
    // A cancelled drag needs no undoing: the calendar has not been touched yet, and filling the
    // grid again puts the old limits back.
    connect(calendrierAnnuel, &widgets::YearGrid::resizeCancelled, this,
            [this] { executeAvecGarde("TFrameCalendrierScolaire.finRetaillage", [this] { finRetaillage(); }); });
    connect(calendrierAnnuel, &widgets::YearGrid::contextMenuRequested, this,
            [this](const widgets::YearGridHit &aHit, const QPoint &aPosition) {
                executeAvecGarde("TFrameCalendrierScolaire.creerMenuPopup", [&] { creerMenuPopup(aHit, aPosition); });
            });
    connect(calendrierAnnuel, &widgets::YearGrid::itemClicked, this, [this](int aItem) {
        const widgets::YearGridItem &it = calendrierAnnuel->items().at(size_t(aItem));
        ZK_TRACE(u"Item", it.text);
    });
}

void TFrameCalendrierScolaire::creeBarreOptions()
{
    pnlBarreOptionsAffichage = new QWidget(this);
    pnlBarreOptionsAffichage->setObjectName(QStringLiteral("pnlBarreOptionsAffichage"));
    auto *ligne = new QHBoxLayout(pnlBarreOptionsAffichage);
    ligne->setContentsMargins(8, 2, 8, 2);
    auto *grille = new QGridLayout;
    grille->setHorizontalSpacing(18);
    grille->setVerticalSpacing(2);
    int n = 0;
    // The boxes fill the grid column by column, in the order of the calls below: the fifth, with n
    // at 4, lands in row 1 of column 1, both counted from zero.
    const auto cree = [&](const char *aNom, const QString &aTexte, bool aCochee) {
        auto *c = new QCheckBox(aTexte, pnlBarreOptionsAffichage);
        c->setObjectName(QLatin1String(aNom));
        c->setChecked(aCochee);
        // Three rows: the ten options stay within a 1366-pixel screen.
        grille->addWidget(c, n % 3, n / 3);
        ++n;
        // The clicked signal comes from the user's action and not from setChecked, so the code can
        // set several boxes and then call rafraichir once.
        connect(c, &QCheckBox::clicked, this,
                [this] { executeAvecGarde("TFrameCalendrierScolaire.rafraichir", [this] { rafraichir(); }); });
        return c;
    };
    cbAfficherVacances = cree("cbAfficherVacances", QStringLiteral("Afficher les vacances scolaires"), true);
    cbAfficherJoursFeries = cree("cbAfficherJoursFeries",
                                 QStringLiteral("Afficher les jours fériés/vaqués et les journées banalisées"), true);
    cbAfficherRentrees = cree("cbAfficherRentrees", QStringLiteral("Afficher les jours de rentrée"), true);
    cbAfficherSorties =
        cree("cbAfficherSorties", QStringLiteral("Afficher les derniers jours de l'année scolaire"), true);
    cbAfficherNomsJours = cree("cbAfficherNomsJours", QStringLiteral("Afficher les noms des jours"), true);
    cbAfficherNumerosJours =
        cree("cbAfficherNumerosJours", QStringLiteral("Afficher les numéros des jours dans chaque case"), true);
    cbAfficherNumerosSemaines =
        cree("cbAfficherNumerosSemaines", QStringLiteral("Afficher les numéros des semaines"), true);
    cbBarrerJoursPasses = cree("cbBarrerJoursPasses", QStringLiteral("Barrer les jours passés"), true);
    cbAfficherAujourdhui = cree("cbAfficherAujourdhui", QStringLiteral("Afficher \"aujourd'hui\" en couleur"), false);
    cbAfficherAnneeComplete = cree("cbAfficherAnneeComplete", QStringLiteral("Afficher l'année complète"), true);
    ligne->addLayout(grille);
    ligne->addStretch(1);
    const auto bouton = [&](const char *aNom, const QString &aTexte, const QString &aHint) {
        auto *b = new QToolButton(pnlBarreOptionsAffichage);
        b->setObjectName(QLatin1String(aNom));
        b->setText(aTexte);
        b->setToolTip(aHint);
        b->setFixedSize(36, 36);
        // Hidden until rafraichir finds that the year is not shown whole.
        b->hide();
        ligne->addWidget(b);
        return b;
    };
    // The height is fixed while the bar holds only the check boxes. The floor of 60 leaves room
    // for the 36-pixel buttons, so the bar keeps its height when they appear.
    pnlBarreOptionsAffichage->setFixedHeight(std::max(60, ligne->sizeHint().height()));
    btnPremierSemestre = bouton("btnPremierSemestre", QStringLiteral("1"),
                                QStringLiteral("Afficher le premier semestre de l'année scolaire"));
    btnDeuxiemeSemestre =
        bouton("btnDeuxiemeSemestre", QStringLiteral("2"), QStringLiteral("Afficher la fin de l'année scolaire"));
    connect(btnPremierSemestre, &QToolButton::clicked, this, [this] {
        executeAvecGarde("TFrameCalendrierScolaire.btnPremierSemestreClick", [this] { btnPremierSemestreClick(); });
    });
    connect(btnDeuxiemeSemestre, &QToolButton::clicked, this, [this] {
        executeAvecGarde("TFrameCalendrierScolaire.btnDeuxiemeSemestreClick", [this] { btnDeuxiemeSemestreClick(); });
    });
}

// Works out the limits that the grid, the delegate and the options rely on. It must run again each
// time FCalendrier is replaced, and before configurePlanner.
void TFrameCalendrierScolaire::renseigneParametresFondamentaux(int aAnnee, int aPremierMois)
{
    FAnneeScolaire = aAnnee;
    FPremierMois = aPremierMois;
    if (FCalendrier) {
        FDernierMois = FCalendrier->dernierJourAnneeScolaire()->date().month();
        const QDate aujourdhui = zk::THorloge::aujourdhui();
        // Colouring today is offered only between the first day of the year and the last day of
        // school life. Outside them rafraichir disables the box and treats it as unticked.
        FAfficherAfficherAujourdhuiEnCouleur = aujourdhui >= FCalendrier->rentreeVieScolaire()->date() &&
                                               aujourdhui <= FCalendrier->dernierJourVieScolaire()->date();
    } else {
        // With no calendar the year ends in the month before the one it starts in: 9 gives 8, and
        // 1 gives 12.
        FDernierMois = FPremierMois == 1 ? 12 : FPremierMois - 1;
        FAfficherAfficherAujourdhuiEnCouleur = false;
    }
    // Comes last because it reads the year and the first month set above.
    FAnneeAffichee = anneeAffichee(FCalendrier.get(), FAnneeScolaire, FPremierMois);
}

void TFrameCalendrierScolaire::configurePlanner()
{
    // The second half takes whatever the first six months leave. A year of 13 months from
    // September 2024 splits into September to February, then March to September 2025, seven
    // months.
    FNombreDeMois = nombreDeMoisAnneeScolaire(FPremierMois, FDernierMois);
    const QDate premier(FAnneeScolaire, FPremierMois, 1);
    if (FAffichage.FAfficherAnneeComplete)
        calendrierAnnuel->setMonths(premier, FNombreDeMois);
    else if (FAffichage.FAfficherPremierSemestre)
        calendrierAnnuel->setMonths(premier, 6);
    else
        calendrierAnnuel->setMonths(premier.addMonths(6), FNombreDeMois - 6);
    QSet<int> inactifs;
    for (int j = 0; j < zk::NOMBRE_JOURS; ++j) {
        // Without a weekly organisation, Monday to Friday count as worked. The organisation
        // numbers its days from 0 and the grid from 1, so the default leaves 6 and 7 inactive.
        const bool travaille = FOrganisationSemaine ? FOrganisationSemaine->travaille(zk::TJours(j)) : j < 5;
        if (!travaille)
            inactifs.insert(j + 1);
    }
    calendrierAnnuel->setInactiveDays(inactifs, FCouleurs.FCouleurFondJoursInactifs);
}

// Follows the columns on show, so with half a year displayed only its months are returned, and the
// fixed-date holidays are added to those alone.
std::vector<QDate> TFrameCalendrierScolaire::moisAffiches() const
{
    std::vector<QDate> mois;
    for (int c = 0; c < calendrierAnnuel->columnCount(); ++c)
        mois.push_back(calendrierAnnuel->firstMonth().addMonths(c));
    return mois;
}

void TFrameCalendrierScolaire::ajouteItemVacances(std::vector<widgets::YearGridItem> &aItems, int aIndice) const
{
    const TPeriodeVacances &p = *FCalendrier->renvoiePeriode(aIndice);
    widgets::YearGridItem it;
    // dateFin is the day after the last day off, so the block stops one day earlier: a period
    // stored from 20 October to 4 November is drawn up to 3 November. The hint quotes dateFin as
    // it stands.
    it.first = p.dateDebut();
    it.last = p.dateFin().addDays(-1);
    it.text = p.intitule();
    it.hint = QStringLiteral("%1 du %2 au %3").arg(p.intitule(), dateCourte(p.dateDebut()), dateCourte(p.dateFin()));
    // A tag of zero or more is the period's index in the calendar, and the menus and the resize
    // code find the period through it. It holds only until the periods change, which is why edits
    // end by filling the grid again.
    it.tag = aIndice;
    it.color = FCouleurs.FCouleurFondVacances;
    it.strokeColor = assombrie(it.color);
    it.fontColor = contraste(it.color);
    it.fontSize = TAILLE_FONTE_ITEMS;
    // The frozen state is copied into the block at this point, so a later change of
    // FCalendrierGele shows only after another filling.
    it.resizableStart = !FCalendrierGele && p.dateDebutModifiable();
    it.resizableEnd = !FCalendrierGele && p.dateFinModifiable();
    aItems.push_back(it);
}

void TFrameCalendrierScolaire::ajouteItemJour(std::vector<widgets::YearGridItem> &aItems, const QDate &aDate,
                                              const QString &aNom, int aTag, const QColor &aCouleur) const
{
    widgets::YearGridItem it;
    it.first = aDate;
    it.last = aDate;
    it.text = aNom;
    it.hint = QStringLiteral("%1 le %2").arg(aNom, dateCourte(aDate));
    // The tag tells the menus and the resize code which kind of day this is, since the block
    // itself keeps no link to the calendar's day.
    it.tag = aTag;
    it.color = aCouleur;
    it.strokeColor = assombrie(aCouleur);
    it.fontColor = contraste(aCouleur);
    it.fontSize = TAILLE_FONTE_ITEMS;
    aItems.push_back(it);
}

// Rebuilds the whole list of blocks from the calendar and the options. Item numbers taken before
// this call no longer hold after it. The key days are read without a test, so a calendar placed in
// FCalendrier must have them.
void TFrameCalendrierScolaire::remplirPlanning()
{
    // The guard fires on each way out, the early return included, so the listener also hears of a
    // grid that has just been emptied.
    const auto signale = qScopeGuard([this] {
        if (FOnCalendrierRempli)
            FOnCalendrierRempli();
    });
    if (!FCalendrier) {
        calendrierAnnuel->setItems({});
        return;
    }
    const TCalendrierScolaire &c = *FCalendrier;
    std::vector<widgets::YearGridItem> items;
    const TAffichageCalendrier &a = FAffichage;
    if (a.FAfficherVacances)
        for (int i = 0; i < c.renvoieNombrePeriodesVacances(); ++i)
            ajouteItemVacances(items, i);
    if (a.FAfficherJoursFeries)
        for (int i = 0; i < c.renvoieNombreJoursParticuliers(); ++i) {
            const TJourParticulier &j = *c.renvoieJour(i);
            // A holiday inside a vacation is covered by the vacation block. Once vacations are
            // hidden it gets a block of its own.
            if (a.FAfficherVacances && c.jourParticulierPendantVacancesScolaires(j))
                continue;
            ajouteItemJour(items, j.date(), j.nom(), TAG_JOUR_FERIE, FCouleurs.FCouleurFondJourFerie);
        }
    if (a.FAfficherRentrees) {
        ajouteItemJour(items, c.rentreeVieScolaire()->date(), c.rentreeVieScolaire()->nom(), TAG_RENTREE_VIE_SCOLAIRE,
                       FCouleurs.FCouleurFondRentrees);
        ajouteItemJour(items, c.rentreeEnseignants()->date(), c.rentreeEnseignants()->nom(), TAG_RENTREE_ENSEIGNANTS,
                       FCouleurs.FCouleurFondRentrees);
        ajouteItemJour(items, c.rentreeEleves()->date(), c.rentreeEleves()->nom(), TAG_RENTREE_ELEVES,
                       FCouleurs.FCouleurFondRentrees);
    }
    // The last days fall in the summer holidays: added last, they are drawn over its block.
    if (a.FAfficherSorties)
        for (const auto &[jour, tag] : {std::pair{c.dernierJourDeClasse(), TAG_DERNIER_JOUR_CLASSE},
                                        std::pair{c.dernierJourVieScolaire(), TAG_DERNIER_JOUR_VIE_SCOLAIRE}})
            ajouteItemJour(items, jour->date(), jour->nom(), tag, FCouleurs.FCouleurFondSorties);
    calendrierAnnuel->setItems(std::move(items));
}

// The opposite of rafraichir: it carries FAffichage to the boxes. It is needed after FAffichage
// has been set directly, since the next rafraichir would overwrite those values with what the
// boxes say.
void TFrameCalendrierScolaire::synchroniseCasesACocher()
{
    const TAffichageCalendrier &a = FAffichage;
    const std::pair<QCheckBox *, bool> cases[] = {
        {cbAfficherVacances, a.FAfficherVacances},         {cbAfficherJoursFeries, a.FAfficherJoursFeries},
        {cbAfficherNomsJours, a.FAfficherNomsJours},       {cbAfficherNumerosSemaines, a.FAfficherNumerosSemaines},
        {cbAfficherAujourdhui, a.FAfficherAujourdhui},     {cbBarrerJoursPasses, a.FBarrerJoursPasses},
        {cbAfficherRentrees, a.FAfficherRentrees},         {cbAfficherSorties, a.FAfficherSorties},
        {cbAfficherNumerosJours, a.FAfficherNumerosJours}, {cbAfficherAnneeComplete, a.FAfficherAnneeComplete},
    };
    for (const auto &[c, v] : cases)
        c->setChecked(v);
}

void TFrameCalendrierScolaire::rafraichir()
{
    TAffichageCalendrier &a = FAffichage;
    // The old value is kept because the months need setting again only if this option has changed,
    // and the boxes are about to overwrite it.
    const bool anneeComplete = a.FAfficherAnneeComplete;
    a.FAfficherVacances = cbAfficherVacances->isChecked();
    a.FAfficherJoursFeries = cbAfficherJoursFeries->isChecked();
    a.FAfficherNomsJours = cbAfficherNomsJours->isChecked();
    a.FAfficherNumerosSemaines = cbAfficherNumerosSemaines->isChecked();
    // The box keeps its tick when today lies outside the year; only the option that the drawing
    // reads is switched off.
    a.FAfficherAujourdhui = cbAfficherAujourdhui->isChecked() && FAfficherAfficherAujourdhuiEnCouleur;
    a.FBarrerJoursPasses = cbBarrerJoursPasses->isChecked();
    a.FAfficherRentrees = cbAfficherRentrees->isChecked();
    a.FAfficherSorties = cbAfficherSorties->isChecked();
    a.FAfficherNumerosJours = cbAfficherNumerosJours->isChecked();
    a.FAfficherAnneeComplete = cbAfficherAnneeComplete->isChecked();
    if (anneeComplete != a.FAfficherAnneeComplete)
        configurePlanner();
    remplirPlanning();
    cbAfficherAujourdhui->setEnabled(FAfficherAfficherAujourdhuiEnCouleur);
    // The two buttons make sense only for half a year, and the one for the half on show is
    // disabled.
    btnPremierSemestre->setVisible(!a.FAfficherAnneeComplete);
    btnDeuxiemeSemestre->setVisible(!a.FAfficherAnneeComplete);
    btnPremierSemestre->setEnabled(!a.FAfficherPremierSemestre);
    btnDeuxiemeSemestre->setEnabled(a.FAfficherPremierSemestre);
    calendrierAnnuel->update();
}

void TFrameCalendrierScolaire::btnPremierSemestreClick()
{
    // configurePlanner has to be called here, as rafraichir calls it only when the full-year
    // option changes and would leave the months of the other half in place.
    FAffichage.FAfficherPremierSemestre = true;
    configurePlanner();
    rafraichir();
}

void TFrameCalendrierScolaire::btnDeuxiemeSemestreClick()
{
    FAffichage.FAfficherPremierSemestre = false;
    configurePlanner();
    rafraichir();
}

void TFrameCalendrierScolaire::recentrer()
{
    if (FFrameRecuperationEffectueeCalendrierScolaire)
        FFrameRecuperationEffectueeCalendrierScolaire->recentrer();
    if (FFrameTelechargerCalendrierScolaire)
        FFrameTelechargerCalendrierScolaire->recentrer();
    if (FFrameInitialiserCalendrierScolaire)
        FFrameInitialiserCalendrierScolaire->recentrer();
}

// ------------------------------------------------------------------------------ menus

void TFrameCalendrierScolaire::creerMenuPopup(const widgets::YearGridHit &aHit, const QPoint &aPositionGlobale)
{
    // Every menu is rebuilt from empty.
    delete FPopupMenu.data();
    // The old menu is already gone by now, so a click that opens nothing leaves no menu behind.
    // Only cells open one, and only while the calendar can be edited.
    if (FCalendrierGele || !FCalendrier || aHit.area != widgets::YearGridArea::Cell)
        return;
    FPopupMenu = new QMenu(this);
    FPopupMenu->setObjectName(QStringLiteral("FPopupMenu"));
    // A block takes precedence over the cell beneath it; its number leads to its tag, and the tag
    // to the right menu.
    if (aHit.item >= 0)
        creerMenuPopupItem(aHit.item);
    else
        creerMenuPopupCellule(aHit.date);
    // The routines above may add nothing, for instance on the first day of the year, and an empty
    // menu is dropped instead of shown.
    if (FPopupMenu->actions().isEmpty()) {
        delete FPopupMenu.data();
        return;
    }
    // The style's width leaves the longest texts short of their end: room for the icon,
    // the text and the margins.
    int largeur = 0;
    for (const QAction *a : FPopupMenu->actions())
        largeur = std::max(largeur, FPopupMenu->fontMetrics().horizontalAdvance(a->text()));
    // With a longest text of 300 pixels and icons of 16, the menu is at least 372 wide.
    FPopupMenu->setMinimumWidth(largeur + 2 * FPopupMenu->style()->pixelMetric(QStyle::PM_SmallIconSize) + 40);
    // popup returns at once, so the menu has to live on in a member after this method ends.
    FPopupMenu->popup(aPositionGlobale);
}

void TFrameCalendrierScolaire::ajouteTitreMenu(const QString &aTitre)
{
    FPopupMenu->addAction(libelleMenu(aTitre))->setEnabled(false);
    FPopupMenu->addSeparator();
}

QAction *TFrameCalendrierScolaire::ajouteAction(QMenu *aMenu, const QString &aTexte, const QString &aIcone,
                                                std::function<void()> aCommande)
{
    QAction *action = aMenu->addAction(libelleMenu(aTexte));
    if (!aIcone.isEmpty())
        action->setIcon(iconeProgramme(aIcone));
    // The lambda keeps its own copy of the name, because executeAvecGarde receives a bare
    // character pointer that must be valid whenever the action is triggered.
    const QByteArray nom = aTexte.toUtf8();
    connect(action, &QAction::triggered, this,
            [commande = std::move(aCommande), nom] { executeAvecGarde(nom.constData(), commande); });
    return action;
}

void TFrameCalendrierScolaire::creerMenuPopupCellule(const QDate &aDate)
{
    const TOffreCellule offre = offreCellule(*FCalendrier, aDate);
    if (!offre.FMenu)
        return;
    // The commands run later, when an entry is chosen, and read the day from here.
    FDateSelectionnee = aDate;
    ajouteTitreMenu(QStringLiteral("<<< Ajouter un jour férié ou des vacances >>>"));
    if (offre.FJourFerie)
        ajouteAction(FPopupMenu, QStringLiteral("Ajouter un jour férié le %1").arg(dateCourte(aDate)),
                     QStringLiteral("00_AJOUTER_JOUR_FERIE"), [this] { clickAjouterJourferie(); });
    if (offre.FVacances)
        ajouteAction(FPopupMenu,
                     QStringLiteral("Ajouter une période de vacances à partir du %1").arg(dateCourte(aDate)),
                     QStringLiteral("03_AJOUTER_VACANCES"), [this] { clickAjouterPeriodeVacances(); });
    ajouteMenuCommun();
}

void TFrameCalendrierScolaire::creerMenuPopupItem(int aItem)
{
    const widgets::YearGridItem &it = calendrierAnnuel->items().at(size_t(aItem));
    // The menu is chosen by the tag alone. The next test treats the key days as a range, so it
    // relies on the order of their constants, and a new key day would need a tag inside it.
    if (it.tag == TAG_JOUR_FERIE) {
        creerMenuPopupItemJourFerie(it.first);
    } else if (it.tag >= TAG_DERNIER_JOUR_CLASSE && it.tag <= TAG_RENTREE_VIE_SCOLAIRE) {
        // The key days themselves: "Vie Scolaire" start, last day of the year open nothing.
        if (it.tag == TAG_RENTREE_VIE_SCOLAIRE || it.first >= FCalendrier->dernierJourAnneeScolaire()->date())
            return;
        ajouteTitreMenu(QStringLiteral("<<< Menu contextuel >>>"));
        ajouteMenuCommun();
    } else if (it.tag >= 0) {
        creerMenuPopupItemVacances(it.tag);
    }
}

void TFrameCalendrierScolaire::creerMenuPopupItemJourFerie(const QDate &aDate)
{
    // The deletion command keeps this index, whereas renaming looks the day up again by its date.
    const int indice = FCalendrier->renvoieIndiceJourFerie(aDate);
    if (indice < 0)
        return;
    const TJourParticulier &j = *FCalendrier->renvoieJour(indice);
    FDateSelectionnee = aDate;
    ajouteTitreMenu(QStringLiteral("<<< Actions spécifiques aux jours fériés >>>"));
    if (j.renommable())
        ajouteAction(FPopupMenu, QStringLiteral("Renommer ce jour férié"), QStringLiteral("02_RENOMMER_JOUR_FERIE"),
                     [this] { clickRenommerJourferie(); });
    ajouteAction(FPopupMenu, QStringLiteral("Supprimer le jour férié \"%1\" (confirmation demandée)").arg(j.nom()),
                 QStringLiteral("01_SUPPRIMER_JOUR_FERIE"), [this, indice] { clickSupprimerJourFerie(indice); });
    ajouteMenuCommun();
}

void TFrameCalendrierScolaire::creerMenuPopupItemVacances(int aIndice)
{
    const TPeriodeVacances &p = *FCalendrier->renvoiePeriode(aIndice);
    ajouteTitreMenu(QStringLiteral("<<< Actions spécifiques aux périodes de vacances >>>"));
    ajouteAction(FPopupMenu, QStringLiteral("Renommer cette période de vacances"),
                 QStringLiteral("05_RENOMMER_VACANCES"), [this, aIndice] { clickRenommerPeriodeVacances(aIndice); });
    // Renaming is offered for any period, but deleting only for those that allow it, the same rule
    // that decides the padlock.
    if (p.supprimable())
        ajouteAction(
            FPopupMenu, QStringLiteral("Supprimer les vacances \"%1\" (confirmation demandée)").arg(p.intitule()),
            QStringLiteral("04_SUPPRIMER_VACANCES"), [this, aIndice] { clickSupprimerPeriodeVacances(aIndice); });
    ajouteMenuCommun();
}

void TFrameCalendrierScolaire::ajouteMenuCommun()
{
    FPopupMenu->addSeparator();
    ajouteAction(FPopupMenu,
                 QStringLiteral("Ajouter les jours fériés habituels qui ont une date fixe (confirmation demandée)"),
                 QStringLiteral("08_AJOUTER_JOURS_FERIES_DATE_FIXE"), [this] { clickAjouterJoursFeriesClassiques(); });
    FPopupMenu->addSeparator();
    // The two deletions stay in the menu when there is nothing to delete, but are disabled; the
    // second looks at unlocked periods only.
    ajouteAction(FPopupMenu, QStringLiteral("Supprimer tous les jours fériés (confirmation demandée)"),
                 QStringLiteral("06_SUPPRIMER_JOURS_FERIES"), [this] { clickSupprimerJoursFeries(); })
        ->setEnabled(FCalendrier->renvoieNombreJoursParticuliers() > 0);
    ajouteAction(FPopupMenu,
                 QStringLiteral("Supprimer toutes les périodes de vacances non verrouillées (confirmation demandée)"),
                 QStringLiteral("07_SUPPRIMER_TOUTES_LES_VACANCES"), [this] { clickSupprimerToutesLesVacances(); })
        ->setEnabled(FCalendrier->renvoieNombrePeriodesVacances() > 0 &&
                     FCalendrier->renvoieNombrePeriodesVacancesNonVerrouillees() > 0);
    ajouteMenuOptionsAffichage();
}

void TFrameCalendrierScolaire::ajouteMenuOptionsAffichage()
{
    FPopupMenu->addSeparator();
    QMenu *options = FPopupMenu->addMenu(iconeProgramme(QStringLiteral("09_OPTIONS_AFFICHAGE")),
                                         QStringLiteral("Options d'affichage"));
    options->setObjectName(QStringLiteral("mnuOptionsAffichage"));
    const TAffichageCalendrier &a = FAffichage;
    // The number given to each entry is its place in the table of clickModifierOptionAffichage, so
    // the two must change together. The order of the menu is free: 7 comes before 4.
    const auto option = [&](const QString &aTexte, int aTag, bool aCochee) {
        QAction *action =
            ajouteAction(options, aTexte, QString(), [this, aTag] { clickModifierOptionAffichage(aTag); });
        // The tick only shows the present state. The command flips the check box of the bar, and
        // the menu is rebuilt at its next opening.
        action->setCheckable(true);
        action->setChecked(aCochee);
        action->setData(aTag);
        return action;
    };
    option(QStringLiteral("Afficher les jours de rentrée"), 0, a.FAfficherRentrees);
    option(QStringLiteral("Afficher les jours fériés"), 1, a.FAfficherJoursFeries);
    option(QStringLiteral("Afficher les périodes de vacances"), 2, a.FAfficherVacances);
    option(QStringLiteral("Afficher les derniers jours de l'année scolaire"), 3, a.FAfficherSorties);
    // Left out altogether when today is outside the year, where the bar shows its box disabled.
    if (FAfficherAfficherAujourdhuiEnCouleur)
        option(QStringLiteral("Afficher \"aujourd'hui\" en couleur"), 7, a.FAfficherAujourdhui);
    options->addSeparator();
    option(QStringLiteral("Afficher les noms des jours"), 4, a.FAfficherNomsJours);
    option(QStringLiteral("Afficher les numéros des jours dans chaque case"), 5, a.FAfficherNumerosJours);
    option(QStringLiteral("Afficher les numéros des semaines"), 6, a.FAfficherNumerosSemaines);
    option(QStringLiteral("Barrer les jours passés"), 8, a.FBarrerJoursPasses);
    options->addSeparator();
    option(QStringLiteral("Afficher l'année complète"), 9, a.FAfficherAnneeComplete);
    // Neither half is ticked or available while the full year is shown, so the user must first
    // untick the full year.
    option(QStringLiteral("Afficher le premier semestre"), 10, !a.FAfficherAnneeComplete && a.FAfficherPremierSemestre)
        ->setEnabled(!a.FAfficherAnneeComplete);
    option(QStringLiteral("Afficher le second semestre"), 11, !a.FAfficherAnneeComplete && !a.FAfficherPremierSemestre)
        ->setEnabled(!a.FAfficherAnneeComplete);
}

void TFrameCalendrierScolaire::clickModifierOptionAffichage(int aTag)
{
    // The table follows the entry numbers 0 to 9; a box moved here would make its menu entry
    // change another option.
    QCheckBox *cases[] = {cbAfficherRentrees,  cbAfficherJoursFeries,  cbAfficherVacances,        cbAfficherSorties,
                          cbAfficherNomsJours, cbAfficherNumerosJours, cbAfficherNumerosSemaines, cbAfficherAujourdhui,
                          cbBarrerJoursPasses, cbAfficherAnneeComplete};
    if (aTag >= 0 && aTag <= 9) {
        // Flipping the box is enough: rafraichir copies it into the options and, for the full
        // year, sets the months again.
        cases[aTag]->setChecked(!cases[aTag]->isChecked());
    } else if (aTag == 10 || aTag == 11) {
        // The option is cleared in both places. configurePlanner reads FAffichage straight away,
        // and rafraichir then copies the box, which would bring the full year back if it were
        // still ticked.
        cbAfficherAnneeComplete->setChecked(false);
        FAffichage.FAfficherPremierSemestre = aTag == 10;
        FAffichage.FAfficherAnneeComplete = false;
        configurePlanner();
    }
    rafraichir();
}

// ------------------------------------------------------------------------------ commands

bool TFrameCalendrierScolaire::saisitNom(QString &aValeur, const QString &aCaption, const QString &aLibelle,
                                         const QString &aInitiale)
{
    // Answers true only if the dialog was accepted with something other than blanks. aValeur still
    // carries its outer spaces, and the callers trim it before storing it.
    return zk::saisirUneDonnee(aValeur, window(), aCaption, aLibelle, LONGUEUR_MAX_NOM_CALENDRIER,
                               QStringLiteral("%1 caractères maximum").arg(LONGUEUR_MAX_NOM_CALENDRIER), nullptr,
                               QString(), aInitiale, false) &&
           !aValeur.trimmed().isEmpty();
}

void TFrameCalendrierScolaire::clickAjouterJourferie()
{
    QString nom;
    if (!saisitNom(nom, QStringLiteral("Ajouter un jour férié le %1").arg(dateCourte(FDateSelectionnee)),
                   QStringLiteral("Nom de ce jour férié"), QString()))
        return;
    // The last argument makes the day renamable, which clickAjouterJoursFeriesClassiques does not
    // do for the days it adds.
    FCalendrier->ajouteJourFerie(nom.trimmed(), FDateSelectionnee, true);
    remplirPlanning();
}

void TFrameCalendrierScolaire::clickAjouterPeriodeVacances()
{
    QString titre;
    if (!saisitNom(titre,
                   QStringLiteral("Ajouter une période de vacances à partir du %1").arg(dateCourte(FDateSelectionnee)),
                   QStringLiteral("Nom de cette période de vacances"), QString()))
        return;
    // A new period lasts a single day, since its end date is the day after: from 30 November it is
    // stored up to 1 December and drawn on the 30th alone. Both its ends can then be dragged.
    const QDate d = FDateSelectionnee;
    const QDate f = d.addDays(1);
    FCalendrier->ajouteVacancesScolaires(titre.trimmed(), d.day(), d.month(), d.year(), f.day(), f.month(), f.year(),
                                         TDateDebutModifiable::oui, TDateFinModifiable::oui, TSupprimable::oui);
    // With vacations hidden, the new period would not be seen, so the option is switched on.
    // rafraichir fills the grid itself, hence the return.
    if (!FAffichage.FAfficherVacances) {
        cbAfficherVacances->setChecked(true);
        rafraichir();
        return;
    }
    remplirPlanning();
}

void TFrameCalendrierScolaire::clickRenommerJourferie()
{
    // Looked up again by date when the command runs, so no pointer to the day is kept while the
    // menu is open.
    TJourParticulier *j = FCalendrier->renvoieJourParticulierParDate(FDateSelectionnee);
    if (!j)
        return;
    QString nom;
    if (!saisitNom(nom, QStringLiteral("Renommer le jour férié du %1").arg(dateCourte(FDateSelectionnee)),
                   QStringLiteral("Nom du jour férié"), j->nom()))
        return;
    j->setNom(nom.trimmed());
    remplirPlanning();
}

void TFrameCalendrierScolaire::clickRenommerPeriodeVacances(int aIndice)
{
    // The index was taken when the menu was built, so it is checked again against the calendar
    // before use.
    if (aIndice < 0 || aIndice >= FCalendrier->renvoieNombrePeriodesVacances())
        return;
    TPeriodeVacances &p = *FCalendrier->renvoiePeriode(aIndice);
    QString titre;
    if (!saisitNom(titre, QStringLiteral("Renommer la période des vacances \"%1\"").arg(p.intitule()),
                   QStringLiteral("Nom de la période de vacances"), p.intitule()))
        return;
    p.setIntitule(titre.trimmed());
    remplirPlanning();
}

void TFrameCalendrierScolaire::clickSupprimerJourFerie(int aIndice)
{
    if (aIndice < 0 || aIndice >= FCalendrier->renvoieNombreJoursParticuliers())
        return;
    const TJourParticulier &j = *FCalendrier->renvoieJour(aIndice);
    // j refers to the day inside the calendar, so the question is put together before the
    // deletion, after which the reference must not be used.
    if (!zk::demandeConfirmation(QStringLiteral("Voulez-vous vraiment supprimer le jour férié \"%1\" du %2\u00A0?")
                                     .arg(j.nom(), dateCourte(j.date()))))
        return;
    FCalendrier->supprimeJourFerie(aIndice);
    remplirPlanning();
}

void TFrameCalendrierScolaire::clickSupprimerJoursFeries()
{
    if (!zk::demandeConfirmation(QStringLiteral("Voulez-vous vraiment supprimer tous les jours fériés\u00A0?")))
        return;
    FCalendrier->supprimeJoursFeries();
    remplirPlanning();
}

void TFrameCalendrierScolaire::clickSupprimerPeriodeVacances(int aIndice)
{
    // The menu already leaves out the periods that cannot be deleted; the command makes the same
    // test for itself.
    if (aIndice < 0 || aIndice >= FCalendrier->renvoieNombrePeriodesVacances() ||
        !FCalendrier->renvoiePeriode(aIndice)->supprimable())
        return;
    if (!zk::demandeConfirmation(QStringLiteral("Voulez-vous vraiment supprimer la période de vacances \"%1\"\u00A0?")
                                     .arg(FCalendrier->renvoiePeriode(aIndice)->intitule())))
        return;
    FCalendrier->supprimePeriodeVacancesScolaires(aIndice);
    remplirPlanning();
}

void TFrameCalendrierScolaire::clickSupprimerToutesLesVacances()
{
    if (!zk::demandeConfirmation(
            QStringLiteral("Voulez-vous vraiment supprimer toutes les périodes de vacances non verrouillées\u00A0?")))
        return;
    FCalendrier->supprimePeriodesVacancesScolaires(true);
    remplirPlanning();
}

void TFrameCalendrierScolaire::clickAjouterJoursFeriesClassiques()
{
    if (!zk::demandeConfirmation(
            QStringLiteral("Voulez-vous vraiment ajouter les jours fériés habituels qui ont une date fixe\u00A0?")))
        return;
    // The list is worked out in full before the first holiday is added, so the additions do not
    // affect what is being looped over.
    for (const TJourFerieNational &j : joursFeriesFixesAAjouter(*FCalendrier, moisAffiches()))
        FCalendrier->ajouteJourFerie(j.FNom, j.FDate, false);
    remplirPlanning();
}

// Completes the calendar with the holidays it lacks, without asking. A frozen calendar is left as
// it is, and nothing is redrawn when none is missing.
void TFrameCalendrierScolaire::ajouteJoursFeriesManquants()
{
    if (!FCalendrier || FCalendrierGele)
        return;
    const std::vector<TJourFerieNational> jours = joursFeriesAAjouter(*FCalendrier);
    if (jours.empty())
        return;
    // Renamable, as the ones she adds herself: she may keep a day worked in her school.
    for (const TJourFerieNational &j : jours)
        FCalendrier->ajouteJourFerie(j.FNom, j.FDate, true);
    // Holidays added while they are hidden would go unnoticed, so their box is ticked and
    // rafraichir does the filling.
    if (!FAffichage.FAfficherJoursFeries) {
        cbAfficherJoursFeries->setChecked(true);
        rafraichir();
        return;
    }
    remplirPlanning();
}

// ------------------------------------------------------------------------------ resize

bool TFrameCalendrierScolaire::calendrierAnnuelBeforeSizeItem(int aItem, const QDate &aPremierJour,
                                                              const QDate &aDernierJour)
{
    // Asked about proposed limits while a block is being dragged; it changes no date in the
    // calendar, whatever it answers.
    if (FCalendrierGele || !FCalendrier)
        return false;
    // Only vacation blocks carry a tag of zero or more, so the single days are refused here.
    const int tag = calendrierAnnuel->items().at(size_t(aItem)).tag;
    if (tag < 0 || !retaillageVacancesPermis(*FCalendrier, tag, aPremierJour, aDernierJour))
        return false;
    // Done once, at the first accepted change of a drag. The flag also makes the delegate write
    // the holiday names on the cells. The blocks are hidden and not removed, so the number of the
    // block being dragged stays good.
    if (!FRetaillageItemVacancesEnCours) {
        FRetaillageItemVacancesEnCours = true;
        for (int i = 0; i < int(calendrierAnnuel->items().size()); ++i) {
            const int t = calendrierAnnuel->items()[size_t(i)].tag;
            if (t == TAG_JOUR_FERIE || t == TAG_DERNIER_JOUR_CLASSE || t == TAG_DERNIER_JOUR_VIE_SCOLAIRE)
                calendrierAnnuel->setItemVisible(i, false);
        }
    }
    return true;
}

void TFrameCalendrierScolaire::calendrierAnnuelAfterSizeItem(int aItem)
{
    const widgets::YearGridItem &it = calendrierAnnuel->items().at(size_t(aItem));
    if (it.tag >= 0 && it.tag < FCalendrier->renvoieNombrePeriodesVacances()) {
        TPeriodeVacances &p = *FCalendrier->renvoiePeriode(it.tag);
        // Only now do the new limits reach the calendar. The block ends on the last day off and
        // the period on the day after: a block up to 3 November is stored with 4 November.
        p.setDateDebut(it.first);
        p.setDateFin(it.last.addDays(1));
    }
    // This rebuilds the list of blocks, so the reference to the item is not to be used after it.
    finRetaillage();
}

// Shared by a finished and a cancelled drag. The flag is cleared first, so the delegate stops
// writing names on the cells, and the filling brings the hidden blocks back.
void TFrameCalendrierScolaire::finRetaillage()
{
    FRetaillageItemVacancesEnCours = false;
    remplirPlanning();
}

// ------------------------------------------------------------------------------ creation

void TFrameCalendrierScolaire::afficheCinqDates()
{
    // Hidden and not deleted, because this method can be running inside that panel's own
    // end-of-download callback.
    if (FFrameTelechargerCalendrierScolaire)
        FFrameTelechargerCalendrierScolaire->hide();
    FFrameInitialiserCalendrierScolaire =
        new TFrameInitialiserCalendrierScolaire(this, *FTheme, FPremierMois, FAnneeScolaire, [this] {
            executeAvecGarde("TFrameCalendrierScolaire.callbackInitialisationCalendrierScolaire",
                             [this] { callbackInitialisationCalendrierScolaire(); });
        });
    FFrameInitialiserCalendrierScolaire->show();
    // Nothing can be edited until the five dates have produced a calendar.
    FCalendrierGele = true;
    pnlBarreOptionsAffichage->hide();
}

// Common end of creation and download. The caller must have set FCalendrier and FCalendrierGele
// first, since the limits are drawn from the one and the blocks take their right to be resized
// from the other. The listener is told last, when the frame is up to date.
void TFrameCalendrierScolaire::calendrierCree()
{
    if (FAfficherBarreOptionsAffichage)
        pnlBarreOptionsAffichage->show();
    renseigneParametresFondamentaux(FCalendrier->rentreeVieScolaire()->date().year(),
                                    FCalendrier->rentreeVieScolaire()->date().month());
    configurePlanner();
    remplirPlanning();
    rafraichir();
    if (FOnCalendrierCree)
        FOnCalendrierCree();
}

void TFrameCalendrierScolaire::callbackInitialisationCalendrierScolaire()
{
    ZK_TRACE_ROUTINE("TFrameCalendrierScolaire.callbackInitialisationCalendrierScolaire");
    if (!FFrameInitialiserCalendrierScolaire)
        return;
    const auto &d = FFrameInitialiserCalendrierScolaire->dates();
    // Dates out of order leave the panel open and the calendar as it was.
    if (!cinqDatesOrdonnees(d))
        return;
    // The dates are used before the panel is hidden, in the order the function expects: three
    // first days, then two last days.
    FCalendrier = creeCalendrierCinqDates(d[0], d[1], d[2], d[3], d[4], FCodeZoneVacancesScolaires);
    FFrameInitialiserCalendrierScolaire->hide();
    // Set before calendrierCree fills the grid, so the blocks of the new calendar can be resized
    // at once.
    FCalendrierGele = false;
    calendrierCree();
}

void TFrameCalendrierScolaire::callbackFinTelechargementCalendrierScolaire(bool aReussi,
                                                                           const QString &aNomFichierCalendrier,
                                                                           const zk::TErreur &aErreur)
{
    ZK_TRACE_ROUTINE("TFrameCalendrierScolaire.callbackFinTelechargementCalendrierScolaire");
    const QString programme = QString::fromLatin1(zk::buildinfo::nomProgramme);
    // Ends each failed reading in the same way: the error, then the news that the calendar must be
    // made by hand, then the panel of the five dates.
    const auto echecLecture = [&](const QString &aMessage) {
        const zk::TErreur lecture(zk::TCodesErreur::tceErreurLectureFlux,
                                  QStringLiteral("callbackFinTelechargementCalendrierScolaire"),
                                  QStringLiteral("Le fichier téléchargé ne peut être relu correctement"), aMessage);
        zk::voirErreur(window(), programme, lecture);
        zk::afficheInformation(QStringLiteral("Le calendrier scolaire demandé n'est pas encore disponible. Vous allez "
                                              "devoir le créer vous-même."));
        afficheCinqDates();
    };
    if (!aReussi) {
        // A file the service sent that is no calendar is a failed reading, not a network fault.
        if (aErreur.code() == zk::TCodesErreur::tceReponseReseauErronee) {
            echecLecture(aErreur.exception());
            return;
        }
        zk::voirErreur(window(), programme, aErreur);
        // Return takes the way on: the calendar to make, since the download failed; « Non » leaves the
        // download to try again.
        if (zk::demandeConfirmation(QStringLiteral("Voulez-vous créer votre calendrier scolaire vous-même\u00A0?"),
                                    false))
            afficheCinqDates();
        return;
    }
    // Read into a local first, so FCalendrier is replaced only by a calendar that has passed the
    // checks.
    std::unique_ptr<TCalendrierScolaire> lu;
    QString message;
    try {
        lu = TFichierCalendrierScolaire::chargeCalendrier(aNomFichierCalendrier);
        if (!calendrierTelechargeAcceptable(*lu, FAnneeScolaire, FCodeZoneVacancesScolaires)) {
            message = QStringLiteral("Le calendrier reçu n'est pas celui de l'année et de la zone demandées.");
            // A calendar of the wrong year or zone is dropped, so the single test on lu below
            // covers it together with a file that could not be read.
            lu.reset();
        }
    } catch (const zk::Exception &e) {
        message = e.message();
    }
    // The file is removed whether the reading succeeded or not, as the calendar now lives in
    // memory. This has to come before the returns that follow.
    QFile::remove(aNomFichierCalendrier);
    if (!lu) {
        echecLecture(message);
        return;
    }
    FCalendrier = std::move(lu);
    zk::afficheInformation(QStringLiteral("Le calendrier scolaire a été téléchargé avec succès."));
    if (FFrameTelechargerCalendrierScolaire)
        FFrameTelechargerCalendrierScolaire->hide();
    // A downloaded calendar is for display only, unlike one made from the five dates.
    FCalendrierGele = true;
    calendrierCree();
}

} // namespace thrx
