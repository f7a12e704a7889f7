/*
 * Shows HTML and CSS written for a web browser in a QTextBrowser, by rewriting what Qt's rich text
 * cannot lay out into tables, links and attributes. The panel keeps the source lines, and
 * rafraichit rebuilds the whole document from them whenever the content or a setting that affects
 * it changes: versHtmlQt converts the known elements, then appliqueReglesClasses applies the class
 * rules. While the document loads, loadResource turns numbered image sources into icons. Clicks
 * come back through suitLien, which calls a registered routine or opens an address. The height
 * follows the document when that is asked.
 */
#include "zk/src/gui/THtPanel.h"

#include "zk/src/Configuration.h"
#include "zk/src/classes/TMonitoring.h"
#include "zk/src/gui/RoutinesShell.h"
#include "zk/src/gui/THtPanelBuilder.h"

#include <QAbstractTextDocumentLayout>
#include <QRegularExpression>
#include <QTextDocument>

#include <algorithm>
#include <cmath>

namespace zk {

namespace {

// Markers of a converted button until its row is known; never part of generated text.
const QString DEBUT_CELLULE = QString(QChar(0x1));
const QString FIN_CELLULE = QString(QChar(0x2));

// An unknown name gives an empty string; the icon's cell is then still built, without a symbol.
QString symboleIcone(const QString &aNom)
{
    static const std::map<QString, QString> symboles = {
        {QStringLiteral("fa-info-circle"), QStringLiteral("\u2139")},
        {QStringLiteral("fa-thumbs-up"), QStringLiteral("\u2714")},
        {QStringLiteral("fa-exclamation-triangle"), QStringLiteral("\u26A0")},
        {QStringLiteral("fa-lock-open"), QStringLiteral("\u26BF")},
        {QStringLiteral("fa-lightbulb"), QStringLiteral("\u2600")},
        {QStringLiteral("fa-download"), QStringLiteral("\u21E9")},
        {QStringLiteral("fa-calculator"), QStringLiteral("\u2211")},
    };
    const auto it = symboles.find(aNom);
    return it == symboles.end() ? QString() : it->second;
}

// Finds the alert type by comparing class names, since the HTML carries just the class. The loop
// stops at taInfo, so a type added after it would get the white of unknown classes.
QString fondAlerte(const QString &aClasse)
{
    for (int i = 0; i <= static_cast<int>(TAlertes::taInfo); ++i)
        if (nomClasseAlerte(static_cast<TAlertes>(i)) == aClasse)
            return couleurFondAlerte(static_cast<TAlertes>(i));
    return QStringLiteral("#FFFFFF");
}

// Runs a regular expression over the text and replaces each match by what f returns.
template <typename F>
QString remplace(const QString &aTexte, const QRegularExpression &re, F f)
{
    // One pass over the original text: what lies between matches is copied unchanged, and what f
    // returns is not searched again. A caller that needs nested replacements has to loop.
    QString r;
    qsizetype debut = 0;
    auto it = re.globalMatch(aTexte);
    while (it.hasNext()) {
        const auto m = it.next();
        r += aTexte.mid(debut, m.capturedStart() - debut);
        r += f(m);
        debut = m.capturedEnd();
    }
    r += aTexte.mid(debut);
    return r;
}

// Position of the end of the element opened just before aDebut (a "<span" or "<div" whose
// opening tag ends at aDebut), after its closing tag; -1 when it is not closed.
qsizetype finElement(const QString &aHtml, qsizetype aDebut, const QString &aBalise)
{
    const QString ouvre = QLatin1Char('<') + aBalise;
    const QString ferme = QStringLiteral("</") + aBalise + QLatin1Char('>');
    // Depth counting: the element already open counts for 1. For "a<div>b</div>c</div>d" searched
    // from 0, the depth goes to 2 at the inner "<div>", back to 1, then to 0 at the second
    // "</div>", and the result is 20, the position of "d".
    int profondeur = 1;
    qsizetype i = aDebut;
    while (profondeur > 0) {
        const qsizetype o = aHtml.indexOf(ouvre, i);
        const qsizetype f = aHtml.indexOf(ferme, i);
        if (f < 0)
            return -1;
        // The name must be followed by a space or ">", so that a longer tag name beginning with
        // the same letters does not count as an opening. Such a tag is stepped over without
        // changing the depth.
        const bool ouverture =
            o >= 0 && o < f && o + ouvre.size() < aHtml.size() &&
            (aHtml.at(o + ouvre.size()) == QLatin1Char(' ') || aHtml.at(o + ouvre.size()) == QLatin1Char('>'));
        if (o >= 0 && o < f) {
            profondeur += ouverture ? 1 : 0;
            i = o + ouvre.size();
        } else {
            --profondeur;
            i = f + ferme.size();
        }
    }
    return i;
}

// The declarations of each class rule of the style sheet (".x { ... }").
std::map<QString, QString> reglesClasses(const QString &aCss)
{
    // The class name must stand right before the brace: ".x:hover {" is skipped, and "p.x {" is
    // stored under x. Several rules for one class are joined, and the ";" added after each keeps a
    // last declaration without semicolon from running into the next rule.
    static const QRegularExpression regle(QStringLiteral(R"re(\.([\w-]+)\s*\{([^}]*)\})re"));
    std::map<QString, QString> regles;
    for (auto it = regle.globalMatch(aCss); it.hasNext();) {
        const auto m = it.next();
        regles[m.captured(1)] += m.captured(2) + QLatin1Char(';');
    }
    return regles;
}

QString propriete(const std::map<QString, QString> &aRegles, const QString &aClasse, const QString &aPropriete)
{
    const auto it = aRegles.find(aClasse);
    if (it == aRegles.end())
        return QString();
    // The property must come at the start or after ";", "{" or white space, so that asking for
    // "width" does not find "max-width". An unknown class or an absent property gives an empty
    // string.
    const QRegularExpression valeur(QStringLiteral(R"re((?:^|[;{\s])%1\s*:\s*([^;]+))re").arg(aPropriete));
    return valeur.match(it->second).captured(1).trimmed();
}

// Markers of a floated element until its neighbours are known; never part of generated text.
const QString DEBUT_FLOTTANT = QString(QChar(0x3));
const QString MILIEU_FLOTTANT = QString(QChar(0x4));
const QString FIN_FLOTTANT = QString(QChar(0x5));

// Spans and divisions of a floated class: marked with their side, nested ones first.
QString marqueFlottants(const QString &aHtml, const std::map<QString, QString> &aRegles)
{
    static const QRegularExpression ouvrante(QStringLiteral(R"re(<(span|div) class="([\w-]+)">)re"));
    QString r;
    qsizetype debut = 0;
    qsizetype position = 0;
    while (true) {
        const auto m = ouvrante.match(aHtml, position);
        if (!m.hasMatch())
            break;
        // For an element that does not float, the search moves just past its opening tag while
        // debut stays: the tag is copied later as it is, and the elements inside it are still
        // examined.
        position = m.capturedEnd();
        const QString cote = propriete(aRegles, m.captured(2), QStringLiteral("float"));
        if (cote != QLatin1String("left") && cote != QLatin1String("right"))
            continue;
        const qsizetype fin = finElement(aHtml, m.capturedEnd(), m.captured(1));
        // An element without its closing tag ends the marking; the rest is copied unmarked.
        if (fin < 0)
            break;
        // "</" and ">" add 3 characters to the name: 7 for "</span>", 6 for "</div>". It is taken
        // off because finElement answers the position after the closing tag.
        const qsizetype longueurFermeture = m.captured(1).size() + 3;
        const QString contenu = aHtml.mid(m.capturedEnd(), fin - longueurFermeture - m.capturedEnd());
        r += aHtml.mid(debut, m.capturedStart() - debut);
        // The markers take the place of the element's own tags, so its class is gone from the
        // result. The recursive call marks the floated elements it contains.
        r += DEBUT_FLOTTANT + cote + MILIEU_FLOTTANT + marqueFlottants(contenu, aRegles) + FIN_FLOTTANT;
        debut = position = fin;
    }
    r += aHtml.mid(debut);
    return r;
}

// What Qt's rich text cannot take from a class of the style sheet, written on the elements:
// - floated elements side by side become one full-width row, each cell aligned to its side
//   (Qt floats tables and images only, and lets what follows run beside them);
// - the width and height of an image's class become its attributes;
// - an image whose class fades it (opacity below 1) is drawn in the faded mode.
QString appliqueReglesClasses(const QString &aHtml, const QString &aCss)
{
    const std::map<QString, QString> regles = reglesClasses(aCss);
    if (regles.empty())
        return aHtml;
    // The content may hold neither a start nor an end marker, so a match is always an innermost
    // element. One or more neighbours, separated by white space at most, form a single row.
    static const QRegularExpression rangee(
        QStringLiteral("(?:\\s*%1(left|right)%2([^%1%3]*)%3)+\\s*").arg(DEBUT_FLOTTANT, MILIEU_FLOTTANT, FIN_FLOTTANT));
    static const QRegularExpression flottant(
        QStringLiteral("%1(left|right)%2([^%1%3]*)%3").arg(DEBUT_FLOTTANT, MILIEU_FLOTTANT, FIN_FLOTTANT));
    QString html = aHtml;
    // Markers already in the text would be taken for floated elements by the loop below, so they
    // go first.
    html.remove(DEBUT_FLOTTANT).remove(MILIEU_FLOTTANT).remove(FIN_FLOTTANT);
    html = marqueFlottants(html, regles);
    // Innermost rows first: a floated element may hold others.
    while (html.contains(DEBUT_FLOTTANT)) {
        const QString avant = html;
        // Each pass turns the innermost elements into tables free of markers, which lets the
        // element around them match on the next pass: a right float inside a left float takes two
        // passes.
        html = remplace(html, rangee, [](const QRegularExpressionMatch &m) {
            QString cellules;
            for (auto it = flottant.globalMatch(m.captured(0)); it.hasNext();) {
                const auto f = it.next();
                cellules += QStringLiteral("<td align=\"%1\">%2</td>").arg(f.captured(1), f.captured(2));
            }
            return QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"0\"><tr>") + cellules +
                   QStringLiteral("</tr></table>");
        });
        // Nothing matched although a marker is left: stop, or the loop would not end.
        if (html == avant)
            break;
    }

    static const QRegularExpression image(QStringLiteral(R"re(<img class="([\w-]+)" src="(\d+)")re"));
    html = remplace(html, image, [&regles](const QRegularExpressionMatch &m) {
        const QString classe = m.captured(1);
        QString attributs;
        for (const char *dimension : {"width", "height"}) {
            const QString valeur = propriete(regles, classe, QLatin1String(dimension));
            // The attributes take plain pixel numbers: "24px" becomes width="24", while a value in
            // another unit, such as "50%", is left out.
            if (valeur.endsWith(QLatin1String("px")))
                attributs += QStringLiteral(" %1=\"%2\"").arg(QLatin1String(dimension), valeur.chopped(2).trimmed());
        }
        bool ok = false;
        const double opacite = propriete(regles, classe, QStringLiteral("opacity")).toDouble(&ok);
        const QString mode = ok && opacite < 1.0 ? QStringLiteral("?gris") : QString();
        return QStringLiteral("<img class=\"%1\" src=\"%2%3\"%4").arg(classe, m.captured(2), mode, attributs);
    });
    return html;
}

// The hint goes in as it is: callers pass text captured between the quotes of an attribute, so it
// cannot contain a quote that would end the title early.
QString titre(const QString &aHint)
{
    return aHint.isEmpty() ? QString() : QStringLiteral(" title=\"%1\"").arg(aHint);
}

} // namespace

THtPanel::THtPanel(QWidget *parent) : QTextBrowser(parent), FOuvreurLiens([](const QUrl &u) { ouvreURL(u.toString()); })
{
    // QTextBrowser must not follow links itself: a routine link is no page to load, and following
    // it would replace the content. anchorClicked is still emitted, and suitLien decides.
    setOpenLinks(false);
    setOpenExternalLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, &THtPanel::suitLien);
    // A new width can wrap the text differently, so the height has to follow the layout as well as
    // the content.
    connect(document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
            [this] { ajusteHauteur(); });
}

void THtPanel::setHtmlLignes(const QStringList &aLignes)
{
    FHtml = aLignes;
    rafraichit();
}

void THtPanel::setCssLignes(const QStringList &aLignes)
{
    FCss = aLignes;
    rafraichit();
}

void THtPanel::setCouleurFond(const QColor &aCouleur)
{
    QPalette p = palette();
    p.setColor(QPalette::Base, aCouleur);
    setPalette(p);
}

void THtPanel::setMarge(int aMarge)
{
    document()->setDocumentMargin(aMarge);
}

// Turning it off just stops the adjustments: the fixed height set last stays on the widget.
void THtPanel::setHauteurAutomatique(bool aAuto)
{
    FHauteurAutomatique = aAuto;
    ajusteHauteur();
}

// A negative height counts as 0, and 0 is a real limit: with automatic height the panel then
// shrinks to nothing.
void THtPanel::setHauteurMaximale(int aHauteur)
{
    FHauteurMaximale = std::max(aHauteur, 0);
    ajusteHauteur();
}

void THtPanel::setImages(std::vector<QIcon> aImages)
{
    FImages = std::move(aImages);
    rafraichit();
}

// 0, or a negative number brought to 0, puts no limit on a row.
void THtPanel::setBoutonsParRangee(int aNombre)
{
    FBoutonsParRangee = std::max(aNombre, 0);
    rafraichit();
}

void THtPanel::setEchelle(int aPourcentage)
{
    FEchelle = aPourcentage > 0 ? aPourcentage : 100;
    rafraichit();
}

void THtPanel::ajouteRoutine(const QString &aNom, std::function<void()> aRoutine)
{
    FRoutines[aNom] = std::move(aRoutine);
}

// False when the name is unknown or its function is empty; suitLien then traces the name.
bool THtPanel::appelleRoutine(const QString &aNom)
{
    const auto it = FRoutines.find(aNom);
    if (it == FRoutines.end() || !it->second)
        return false;
    // Copy first: the routine may replace the panel's routines.
    const auto routine = it->second;
    routine();
    return true;
}

// Rewrites the class in the kept source lines, so the state survives later refreshes until
// setHtmlLignes replaces the lines. The search is textual: class and id must follow each other,
// end the tag and stand on one line. For the id "ok", disabling turns class="btn" id="ok"> into
// class="btn_desactive" id="ok">. A button already in the state asked does not match and stays as
// it is.
void THtPanel::setBoutonActive(const QString &aIdBouton, bool aActive)
{
    const QString id = QStringLiteral(" id=\"%1\">").arg(THtml::echappe(aIdBouton));
    const QString de =
        QStringLiteral("class=\"%1\"").arg(aActive ? QStringLiteral("btn_desactive") : QStringLiteral("btn"));
    const QString vers =
        QStringLiteral("class=\"%1\"").arg(aActive ? QStringLiteral("btn") : QStringLiteral("btn_desactive"));
    for (QString &ligne : FHtml)
        ligne.replace(de + id, vers + id);
    rafraichit();
}

void THtPanel::rafraichit()
{
    QString css = FCss.join(QLatin1Char('\n'));
    if (FEchelle != 100) {
        static const QRegularExpression taille(QStringLiteral("font-size: ?(\\d+)px"));
        css = remplace(css, taille, [this](const QRegularExpressionMatch &m) {
            // 15px at 150 % gives 22.5, rounded to 23px. A size that rounds to 0 is raised to 1px.
            // Sizes in units other than px are not scaled.
            const int t = static_cast<int>(std::lround(m.captured(1).toInt() * FEchelle / 100.0));
            return QStringLiteral("font-size: %1px").arg(std::max(t, 1));
        });
    }
    // Must come before setHtml: Qt applies the default style sheet when HTML is inserted and does
    // not restyle what is already there.
    document()->setDefaultStyleSheet(css);
    QString html = appliqueReglesClasses(versHtmlQt(FHtml.join(QLatin1Char('\n')), FBoutonsParRangee), css);
    // versHtmlQt puts the information icon on the right; a "left" in the sheet's #icone rule moves
    // it. The "; " before "left" keeps "margin-left" from matching, and [^}]* keeps the search
    // inside that rule.
    static const QRegularExpression iconeAGauche(QStringLiteral("#icone \\{[^}]*; left: "));
    if (iconeAGauche.match(css).hasMatch())
        html.replace(QLatin1String("float: right"), QLatin1String("float: left"));
    setHtml(html);
    ajusteHauteur();
    viewport()->update();
}

void THtPanel::ajusteHauteur()
{
    if (!FHauteurAutomatique)
        return;
    // Rounded up so that the last line is not cut, with the frame above and below added: a
    // document of 120.3 with a frame of 1 gives 121 + 2 = 123, unless the maximum is lower.
    const int h =
        std::min(static_cast<int>(std::ceil(document()->size().height())) + 2 * frameWidth(), FHauteurMaximale);
    // Setting a height can start a new layout, which calls this method again; doing nothing when
    // the height is right ends that chain.
    if (h != height())
        setFixedHeight(h);
}

void THtPanel::suitLien(const QUrl &aUrl)
{
    const QString schema = aUrl.scheme().toLower();
    // versHtmlQt writes a button's link as the scheme, a colon and the routine's name, so the path
    // of the address is the name to look up.
    if (schema == QLatin1String(SCHEMA_ROUTINE)) {
        if (!appelleRoutine(aUrl.path()))
            ZK_TRACE(QStringLiteral("Panneau HTML : routine inconnue \"%1\"").arg(aUrl.path()));
        return;
    }
    if (schema == QLatin1String("http") || schema == QLatin1String("https") || schema == QLatin1String("mailto")) {
        if (FOuvreurLiens)
            FOuvreurLiens(aUrl);
        return;
    }
    ZK_TRACE(QStringLiteral("Panneau HTML : lien ignoré \"%1\"").arg(aUrl.toDisplayString()));
}

QVariant THtPanel::loadResource(int type, const QUrl &name)
{
    // A numeric source is an index into FImages: "3" gives icon 3, and "3?gris" gives it in
    // disabled mode. The presence of "?" decides, not the word after it. A number outside the list
    // gives an empty result; a source that is not a number is left to QTextBrowser.
    if (type == QTextDocument::ImageResource) {
        const QString texte = name.toString();
        const qsizetype q = texte.indexOf(QLatin1Char('?'));
        bool ok = false;
        const int indice = (q < 0 ? texte : texte.left(q)).toInt(&ok);
        if (ok) {
            if (indice < 0 || static_cast<std::size_t>(indice) >= FImages.size())
                return QVariant();
            // Images follow the scale like the font sizes, and stay at least 1 pixel wide.
            const int taille = std::max(1, TAILLE_IMAGE_BOUTON_HTML * FEchelle / 100);
            const QIcon::Mode mode = q >= 0 ? QIcon::Disabled : QIcon::Normal;
            return FImages[static_cast<std::size_t>(indice)]
                .pixmap(QSize(taille, taille), devicePixelRatioF(), mode)
                .toImage();
        }
    }
    return QTextBrowser::loadResource(type, name);
}

// The order of the steps matters. Buttons and the information icon are matched together with the
// hint span around them, so they must be converted before the general hint step rewrites those
// spans. Alerts come after the buttons because their pattern stops at the first "</div>": a button
// inside an alert must have lost its own by then.
QString THtPanel::versHtmlQt(const QString &aHtml, int aBoutonsParRangee)
{
    // Buttons become cells: a link "hrx:<routine>" when enabled, plain grey text when not.
    static const QRegularExpression bouton(QStringLiteral(
        R"re((?:<span data-\w+="([^"]*)" class="[^"]*">)?<div (?:onclick="([^"(]*)\(\)" )?class="([\w-]+)")re"
        R"re((?: id="[^"]*")?><img\s+(?:style="[^"]*"\s*)?src="(\d+)"([^>]*)/><span>(.*?)</span></div>)re"));
    // Groups of the button pattern: 1 the hint, 2 the routine, 3 the class, 4 the image index, 5
    // the image's other attributes, 6 the caption.
    QString html = aHtml;
    // The row markers below must not come from the text itself.
    html.remove(DEBUT_CELLULE).remove(FIN_CELLULE);
    {
        QString r;
        qsizetype debut = 0;
        auto it = bouton.globalMatch(html);
        while (it.hasNext()) {
            const auto m = it.next();
            r += html.mid(debut, m.capturedStart() - debut);
            debut = m.capturedEnd();
            const QString hint = m.captured(1);
            // The hint's span was opened inside the match, so its closing tag, 7 characters long,
            // is dropped too; left behind, it would close some outer element. Without a hint, a
            // "</span>" here belongs to the surrounding text and stays.
            if (m.capturedLength(1) > 0 && html.mid(debut, 7) == QLatin1String("</span>"))
                debut += 7;
            // A button without an onclick routine has nothing to call, so it is shown disabled
            // whatever its class.
            const bool actif = m.captured(3) != QLatin1String("btn_desactive") && !m.captured(2).isEmpty();
            const QString image = QStringLiteral("<img src=\"%1%2\"%3/>")
                                      .arg(m.captured(4), actif ? QString() : QStringLiteral("?gris"), m.captured(5));
            // The image beside the caption, as the button's flex box lays them out.
            const auto enveloppe = [&](const QString &aContenu) {
                if (actif)
                    return QStringLiteral("<a href=\"%1:%2\"%3 style=\"text-decoration: none;\">%4</a>")
                        .arg(QLatin1String(SCHEMA_ROUTINE), m.captured(2), titre(hint), aContenu);
                return QStringLiteral("<span%1 style=\"color: #A0A0A0;\">%2</span>").arg(titre(hint), aContenu);
            };
            // The image and the caption are wrapped separately, so that a click on either cell
            // follows the link. arg() with several values fills all the places in one pass: a "%2"
            // in a caption is not taken for a place.
            const QString cellule =
                QStringLiteral("<table cellspacing=\"0\" cellpadding=\"0\"><tr><td valign=\"middle\">%1</td>"
                               "<td valign=\"middle\" style=\"padding-left: 8px;\">%2</td></tr></table>")
                    .arg(enveloppe(image), enveloppe(m.captured(6)));
            r += DEBUT_CELLULE + cellule + FIN_CELLULE;
        }
        r += html.mid(debut);
        html = r;
    }

    // A container is recognised when it holds just cells and white space. With anything else
    // inside, it keeps its div, and its cells are handled one by one further down.
    const QString cellules = QStringLiteral("((?:\\s*%1[^%2]*%2)*)\\s*").arg(DEBUT_CELLULE, FIN_CELLULE);
    static const QRegularExpression conteneur(QStringLiteral("<div class=\"container\">") + cellules +
                                              QStringLiteral("</div>"));
    static const QRegularExpression cellule(QStringLiteral("%1([^%2]*)%2").arg(DEBUT_CELLULE, FIN_CELLULE));
    html = remplace(html, conteneur, [aBoutonsParRangee](const QRegularExpressionMatch &m) {
        QString c;
        int n = 0;
        auto it = cellule.globalMatch(m.captured(1));
        while (it.hasNext()) {
            // Starts a new row before every cell whose rank is a multiple of the limit, except the
            // first: 5 buttons at 2 per row break before ranks 2 and 4, giving rows of 2, 2 and 1.
            if (aBoutonsParRangee > 0 && n > 0 && n % aBoutonsParRangee == 0)
                c += QStringLiteral("</tr><tr>");
            c += QStringLiteral("<td style=\"padding: 10px;\">") + it.next().captured(1) + QStringLiteral("</td>");
            ++n;
        }
        return QStringLiteral("<table align=\"center\" cellspacing=\"10\" style=\"margin-top: 20px;\"><tr>") + c +
               QStringLiteral("</tr></table>");
    });
    // Cells found outside a converted container get a table each, which also removes the remaining
    // markers.
    html = remplace(html, cellule, [](const QRegularExpressionMatch &m) {
        return QStringLiteral("<table cellspacing=\"10\"><tr><td style=\"padding: 10px;\">") + m.captured(1) +
               QStringLiteral("</td></tr></table>");
    });

    // Alerts become one-row tables: a framed cell when rounded, a coloured left strip when square.
    static const QRegularExpression alerte(QStringLiteral(
        R"re((<span style="text-align: center;">)?<div class="(a--)?alerte--([a-z]+)(--c)?">(.*?)</div>(</span>)?)re"));
    // The class name carries the layout: "a--" in front means rounded, "--c" at the end means a
    // centred table, and the optional span around it centres the text. For "a--alerte--info--c"
    // the colour is looked up under "alerte--info".
    html = remplace(html, alerte, [](const QRegularExpressionMatch &m) {
        const QString fond = fondAlerte(QStringLiteral("alerte--") + m.captured(3));
        const QString bord = couleurBordureAlerte(fond);
        const bool arrondie = !m.captured(2).isEmpty();
        const bool centree = !m.captured(4).isEmpty();
        const QString aligne = m.captured(1).isEmpty() ? QString() : QStringLiteral(" align=\"center\"");
        const int largeur = std::clamp(POURCENTAGE_LARGEUR_ALERTES, 10, 100);
        QString t = QStringLiteral("<table width=\"%1%\"%2 cellspacing=\"0\" cellpadding=\"10\" ")
                        .arg(largeur)
                        .arg(centree ? QStringLiteral(" align=\"center\"") : QString());
        // The alert's own text goes in with the last arg() call, so a percent sign followed by a
        // digit in it stays as written.
        if (arrondie)
            return t + QStringLiteral("border=\"%1\" style=\"border-color: %2; border-style: solid; "
                                      "background-color: %3;\"><tr><td%4>%5</td></tr></table>")
                           .arg(EPAISSEUR_BORDURE_ALERTES_ARRONDIES)
                           .arg(bord, fond, aligne, m.captured(5));
        return t + QStringLiteral("border=\"0\" style=\"background-color: %1;\"><tr><td width=\"%2\" "
                                  "style=\"background-color: %3; padding: 0px;\"></td><td%4>%5</td></tr></table>")
                       .arg(fond, QString::number(EPAISSEUR_BORDURE_GAUCHE_ALERTES), bord, aligne, m.captured(5));
    });

    // The information icon: a symbol in a floating cell.
    static const QRegularExpression icone(QStringLiteral(
        R"re(<div id="icone">(?:<span data-\w+="([^"]*)" class="[^"]*">)?<i class="fa fa-solid ([a-z-]+)"></i>(?:</span>)?</div>)re"));
    html = remplace(html, icone, [](const QRegularExpressionMatch &m) {
        // rafraichit searches for this exact "float: right" when it moves the icon to the left, so
        // the two texts must change together.
        return QStringLiteral("<table style=\"float: right\"><tr><td id=\"icone\"%1>%2</td></tr></table>")
            .arg(titre(m.captured(1)), symboleIcone(m.captured(2)));
    });

    // Hints become tooltips.
    static const QRegularExpression hint(QStringLiteral(R"re(<span data-\w+="([^"]*)" class="[^"]*">)re"));
    // What is left are the hints around ordinary content. The opening tag alone changes, as the
    // result is still a span and its closing tag still fits.
    html = remplace(html, hint, [](const QRegularExpressionMatch &m) {
        return QStringLiteral("<span title=\"%1\">").arg(m.captured(1));
    });

    // Images faded by their own style, with no class involved, also pass to the disabled drawing
    // through "?gris"; the style attribute is dropped.
    static const QRegularExpression grise(QStringLiteral(R"re(<img style="opacity:0.3;" src="(\d+)")re"));
    html.replace(grise, QStringLiteral("<img src=\"\\1?gris\""));
    return html;
}

} // namespace zk
