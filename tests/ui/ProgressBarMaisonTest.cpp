/*
 * Checks a table delegate that shows a part of a total as a bar with a text, from the wording down
 * to the pixels. The text and the width of the bar are computed without painting, so tables of
 * values cover them directly. For the drawing, a cell is built in a one-cell model, painted on an
 * image filled with magenta, and single pixels are compared with the delegate's colours. Magenta
 * that is still there means the delegate painted nothing at that spot. The delegate's display
 * flags are changed between two paintings, so the order of those steps matters.
 */
#include "src/widgets/ProgressBarMaison.h"

#include "src/classes/modele/RoutinesTexte.h"
#include "zk/src/Routines.h"

#include <QImage>
#include <QPainter>
#include <QStandardItemModel>
#include <QStyleOptionViewItem>
#include <gtest/gtest.h>

using namespace thrx;
using TA = TProgressBarMaisonTypeAffichage;
using TD = TProgressBarMaisonTypeAffichageDepasse;

namespace {

// The first type gives the wording up to the total, the second the wording beyond it. The two
// functions set here do the formatting of minutes and percentages, so the expected texts below
// depend on those routines too.
TTexteProgressBarMaison textes(TA aType, TD aDepasse)
{
    TTexteProgressBarMaison t;
    t.typeAffichage = aType;
    t.typeAffichageDepasse = aDepasse;
    t.formateMinutes = [](int m) { return zk::formateMinutes(m, false); };
    t.formatePourcentage = [](int p, int f) {
        return renvoieTextePourcentage(TTypeArrondiPourcentage::tapUnite, TValeurPartielle(float(p)),
                                       TValeurTotale(float(f)));
    };
    return t;
}

// One cell of 200 x 30 holding aItem painted by the delegate on a magenta image.
QImage peintItem(const TProgressBarMaison &aDelegue, QStandardItem *aItem)
{
    QStandardItemModel modele(1, 1);
    // The model takes ownership of the item and deletes it on return. An item can therefore be
    // painted once, and the caller must not use it afterwards.
    modele.setItem(0, 0, aItem);
    QImage image(200, 30, QImage::Format_RGB32);
    image.fill(Qt::magenta);
    QPainter peintre(&image);
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 200, 30);
    aDelegue.paint(&peintre, option, modele.index(0, 0));
    return image;
}

// Allocated without an owner until peintItem hands it to its model. The two roles carry the values
// the delegate reads; the text is the one the cell displays.
QStandardItem *item(int aPartielle, int aPleine, const QString &aTexte)
{
    auto *i = new QStandardItem(aTexte);
    i->setData(aPartielle, TProgressBarMaison::ROLE_VALEUR_PARTIELLE);
    i->setData(aPleine, TProgressBarMaison::ROLE_VALEUR_PLEINE);
    return i;
}

QImage peintCellule(const TProgressBarMaison &aDelegue, int aPartielle, int aPleine, const QString &aTexte)
{
    return peintItem(aDelegue, item(aPartielle, aPleine, aTexte));
}

} // namespace

TEST(ProgressBarMaison, TextesSelonLesTypesDAffichage)
{
    // The overflow wording starts strictly above the total: 600 of 600 is still "100%", 660 of 600
    // is not. The delta is the difference in minutes: 665 - 600 = 65 gives "1h05", and 30 - (-10)
    // = 40 gives "40 mn". When the total is zero or negative, the overflow types based on a
    // percentage fall back to the delta.
    const struct
    {
        int partielle, pleine;
        TA type;
        TD depasse;
        const char *attendu;
    } cas[] = {
        {0, 600, TA::tpmPourcentage, TD::tpmdPourcentageDelta, "0%"},
        {600, 600, TA::tpmPourcentage, TD::tpmdPourcentageDelta, "100%"},
        {600, 600, TA::tpmValeurPartielleValeurPleineDelta, TD::tpmdPourcentageDelta, "10h sur 10h (0 mn en moins)"},
        {540, 600, TA::tpmValeurPartielleValeurPleineDelta, TD::tpmdPourcentageDelta, "9h sur 10h (1h en moins)"},
        {300, 600, TA::tpmPourcentageValeurPartielleValeurPleine, TD::tpmdPourcentage, "50% (5h sur 10h)"},
        {95, 600, TA::tpmValeurPartielle, TD::tpmdPourcentage, "1h35"},
        {45, 600, TA::tpmValeurPartielleValeurPleine, TD::tpmdPourcentage, "45 mn sur 10h"},
        {660, 600, TA::tpmPourcentage, TD::tpmdPourcentageDelta, "110% (1h en trop)"},
        {660, 600, TA::tpmPourcentage, TD::tpmdPourcentage, "110%"},
        {665, 600, TA::tpmPourcentage, TD::tpmdDelta, "1h05 en trop"},
        {660, 600, TA::tpmPourcentage, TD::tpmdValeurPartielleDelta, "11h (1h en trop)"},
        {660, 600, TA::tpmPourcentage, TD::tpmdMessageFixe, "Trop d'heures attribuées"},
        {99999, 1, TA::tpmPourcentage, TD::tpmdMessageFixe, "Trop d'heures attribuées"},
        // Due hours of 0 and nothing done: no overflow, the percentage routine's own text.
        {0, 0, TA::tpmPourcentage, TD::tpmdMessageFixe, "-"},
        // Minutes done against nothing due: the delta alone, never a division by zero.
        {60, 0, TA::tpmPourcentage, TD::tpmdPourcentageDelta, "1h en trop"},
        {60, 0, TA::tpmPourcentage, TD::tpmdPourcentage, "1h en trop"},
        {30, -10, TA::tpmPourcentage, TD::tpmdPourcentageDelta, "40 mn en trop"},
        {60, 0, TA::tpmPourcentage, TD::tpmdValeurPartielleDelta, "1h (1h en trop)"},
    };
    for (const auto &c : cas)
        EXPECT_EQ(textes(c.type, c.depasse).texte(c.partielle, c.pleine).toStdString(), c.attendu)
            << c.partielle << " / " << c.pleine;
}

TEST(ProgressBarMaison, LargeurRemplie)
{
    // The width is rounded to the nearest pixel: 100 x 2 / 3 = 66.7 gives 67, where truncating
    // would give 66. It is held between 0 and the full width, so 660 of 600 fills 190 and -5 fills
    // nothing. A total of 0 gives 0 even with 10 done.
    const struct
    {
        int largeur, partielle, pleine, attendu;
    } cas[] = {
        {190, 0, 600, 0}, {190, 600, 600, 190}, {190, 300, 600, 95}, {190, 660, 600, 190}, {190, 0, 0, 0},
        {190, 10, 0, 0},  {190, -5, 600, 0},    {0, 300, 600, 0},    {100, 1, 3, 33},      {100, 2, 3, 67},
    };
    for (const auto &c : cas)
        EXPECT_EQ(TProgressBarMaison::largeurRemplie(c.largeur, c.partielle, c.pleine), c.attendu)
            << c.largeur << " " << c.partielle << " / " << c.pleine;
}

// Pixels in the inner rectangle (x 5..194) show the filled part, the empty part or the
// overflow; outside it, the cell's background.
TEST(ProgressBarMaison, PeintureDeLaCellule)
{
    TProgressBarMaison delegue;
    delegue.afficherTexte = false; // pixels under the text would vary with the font
    // A reference to the delegate's own colours, so the table follows them if they change.
    const auto &c = delegue.couleurs;
    // The inner rectangle is 190 wide, so 300 of 600 fills 95 pixels, x 5 to 99: x 20 is in the
    // bar and x 180 in the empty part. With the bar turned off, both show the background, even on
    // overflow.
    const struct
    {
        int partielle, pleine;
        bool barre;
        QColor gauche, droite; // at x 20 and x 180, y 15
    } cas[] = {
        {0, 600, true, c.partieVide, c.partieVide}, {600, 600, true, c.barre, c.barre},
        {300, 600, true, c.barre, c.partieVide},    {660, 600, true, c.depasse, c.depasse},
        {0, 0, true, c.partieVide, c.partieVide},   {300, 600, false, c.fond, c.fond},
        {660, 600, false, c.fond, c.fond},
    };
    for (const auto &k : cas) {
        delegue.afficherProgressBar = k.barre;
        const QImage image = peintCellule(delegue, k.partielle, k.pleine, QString());
        EXPECT_EQ(image.pixelColor(20, 15), k.gauche) << k.partielle << " / " << k.pleine;
        EXPECT_EQ(image.pixelColor(180, 15), k.droite) << k.partielle << " / " << k.pleine;
        EXPECT_EQ(image.pixelColor(2, 2), c.fond) << "the outer band is the background";
    }
}

TEST(ProgressBarMaison, TexteDessineEtCelluleSansValeursPeinteCommeUneAutre)
{
    TProgressBarMaison delegue;
    delegue.afficherProgressBar = false;
    const QImage avecTexte = peintCellule(delegue, 300, 600, QStringLiteral("50%"));
    // Turns the text off on the same delegate, so this has to run after avecTexte has been
    // painted. Everything else is equal, and a difference between the images can come from the
    // text alone.
    const QImage sansTexte = [&] {
        delegue.afficherTexte = false;
        return peintCellule(delegue, 300, 600, QStringLiteral("50%"));
    }();
    EXPECT_NE(avecTexte, sansTexte);

    // Without the two values the delegate leaves the cell to the ordinary painting.
    const QImage image = peintItem(delegue, new QStandardItem(QStringLiteral("x")));
    EXPECT_EQ(image.pixelColor(100, 2), QColor(Qt::magenta)) << "no background of the progress cell";
}

TEST(ProgressBarMaison, FondDeLaLigneDonneParLeModele)
{
    TProgressBarMaison delegue;
    delegue.afficherTexte = false;
    // The values are those of an ordinary half-filled cell; the background set on the item must
    // replace the delegate's default in the band around the bar, at x 2, y 2.
    QStandardItem *cellule = item(300, 600, QString());
    cellule->setBackground(QColor(0x12, 0x34, 0x56));
    const QImage image = peintItem(delegue, cellule);
    EXPECT_EQ(image.pixelColor(2, 2), QColor(0x12, 0x34, 0x56));
}
