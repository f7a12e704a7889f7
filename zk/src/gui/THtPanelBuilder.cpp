/*
 * Turns display options into style sheet lines and HTML fragments, then loads both into a
 * THtPanel. The two sides meet on class names taken from the tables below, so a fragment gets its
 * look only when the matching option was on as CSS() ran. The fragment methods return strings and
 * keep nothing; the lines live in the panel, where the injection methods put them. Parameters must
 * go in before content, because they replace the panel's HTML lines. Text is escaped once, where
 * it enters a fragment; the wrapping methods and the "Contenu" ones take finished markup.
 */
#include "zk/src/gui/THtPanelBuilder.h"

#include "zk/src/classes/TNuancier.h"
#include "zk/src/gui/Couleurs.h"

#include <QColor>
#include <algorithm>
#include <array>

namespace zk {

namespace {

// Indexed by the ordinal of TAlertes, as is FONDS_ALERTES, and CSS() lists its alert flags in the
// same order. A new enumerator needs an entry at the same rank in all three, since the lookups do
// no range check.
constexpr std::array<const char *, 6> CLASSES_ALERTES = {"alerte--primary", "alerte--secondary", "alerte--success",
                                                         "alerte--danger",  "alerte--warning",   "alerte--info"};
constexpr std::array<const char *, 6> FONDS_ALERTES = {"#CEE2FE", "#E1E3E5", "#D0E6DD",
                                                       "#F8D6D9", "#FEF3CC", "#CFF3FC"};
// Indexed by the ordinal of TIconeHtPanel; each entry is the Font Awesome class that ICONE adds
// after "fa fa-solid".
constexpr std::array<const char *, 7> ICONES = {"fa-info-circle", "fa-thumbs-up", "fa-exclamation-triangle",
                                                "fa-lock-open",   "fa-lightbulb", "fa-download",
                                                "fa-calculator"};
// Indexed by the ordinal of TPositionsHint. Each suffix needs its block of rules in
// ajouteReglesHint, otherwise a tooltip asking for that position gets no placement.
constexpr std::array<const char *, 6> SUFFIXES_POSITIONS = {"--top",       "--bottom", "--top--right",
                                                            "--top--left", "--left",   "--right"};
// The three hint tables share the ordinal of TVariantesHint as index. These names serve both as
// class prefix and as the end of the data- attribute holding the tooltip's text.
constexpr std::array<const char *, 5> CLASSES_HINTS = {"dhint", "ihint", "ehint", "whint", "shint"};
constexpr std::array<const char *, 5> SUFFIXES_VARIANTES = {"", "--info", "--error", "--warning", "--success"};
// The null entry only holds the place of the default variant: couleurFondHint answers that one
// from COULEUR_FOND_HINT before it indexes the table.
constexpr std::array<const char *, 5> FONDS_HINTS = {nullptr, "#3986AC", "#B34E4D", "#C09854", "#458746"};

// These two classes carry a button's state: the style sheet, the generated markup and the panel
// all tell an enabled button from a disabled one by them.
constexpr const char *CLASSE_BOUTON = "btn";
constexpr const char *CLASSE_BOUTON_DESACTIVE = "btn_desactive";

// Tooltip rules of one variant, as lines: a selector line, its declarations, then "}".
void ajouteRegle(QStringList &l, const QString &selecteur, std::initializer_list<const char *> declarations)
{
    l << selecteur + QStringLiteral(" {");
    for (const char *d : declarations)
        l << QStringLiteral("  ") + QLatin1String(d);
    l << QStringLiteral("}");
}

// Writes every rule of one tooltip variant: the shared base first, then one block per position.
// The order counts, because a position rule such as ".ihint--top:before" weighs as much in CSS as
// the base ".ihint:before" and wins only by coming later. The :before element is the arrow and the
// :after element the bubble.
void ajouteReglesHint(QStringList &l, TVariantesHint v)
{
    const QString c = nomClasseHint(v);
    const QString fond = couleurFondHint(v);
    const QString texte = couleurTexteHint(v);
    // Puts the class name in place of every "%s", however many the pattern holds: with "ehint",
    // ".%s:after, [data-%s]:after" becomes ".ehint:after, [data-ehint]:after".
    const auto s = [&](const char *motif) { return QString::fromLatin1(motif).replace(QLatin1String("%s"), c); };

    // The relative position makes the element the reference for its absolutely placed arrow and
    // bubble; without it they would be placed against some outer block.
    ajouteRegle(l, s(".%s, [data-%s]"), {"position: relative;", "display: inline-block;"});
    // At rest both parts are present but hidden, and pointer-events keeps them from catching the
    // mouse over neighbouring content. The delay is 0ms here and 100ms in the hover rule, so a
    // tooltip waits a little before showing and starts to fade at once.
    ajouteRegle(l, s(".%s:before, .%s:after, [data-%s]:before, [data-%s]:after"),
                {"position: absolute;", "-webkit-transform: translate3d(0, 0, 0);", "transform: translate3d(0, 0, 0);",
                 "visibility: hidden;", "opacity: 0;", "z-index: 1000000;", "pointer-events: none;",
                 "transition: 0.3s ease;", "transition-delay: 0ms;"});
    ajouteRegle(l,
                s(".%s:hover:before, .%s:hover:after, .%s:focus:before, .%s:focus:after, [data-%s]:hover:before, "
                  "[data-%s]:hover:after, [data-%s]:focus:before, [data-%s]:focus:after"),
                {"visibility: visible;", "opacity: 1;", "transition-delay: 100ms;"});
    // An empty box with a 6px transparent border: colouring a single side, as each position does
    // below, leaves a small triangle. Its z-index is one above the bubble's so that the arrow
    // stays on top.
    ajouteRegle(l, s(".%s:before, [data-%s]:before"),
                {"content: '';", "position: absolute;", "background: transparent;", "border: 6px solid transparent;",
                 "z-index: 1000001;"});
    // Written line by line because both colours are known only at run time, while ajouteRegle
    // takes literal declarations.
    l << s(".%s:after, [data-%s]:after") + QStringLiteral(" {");
    l << QStringLiteral("  background: %1;").arg(fond);
    // The bubble's text is read from the element's own attribute, data-ihint for the information
    // variant, so this name must match the one ENCADRE_AVEC_HINT writes.
    l << s("  content: attr(data-%s);");
    l << QStringLiteral("  color: %1;").arg(texte);
    l << QStringLiteral("  text-decoration: none;");
    l << QStringLiteral("  padding: 8px 10px;");
    l << QStringLiteral("  font-family: \"Helvetica Neue\", Helvetica, Arial, sans-serif;");
    l << QStringLiteral("  font-size: 12px;");
    l << QStringLiteral("  line-height: 12px;");
    l << QStringLiteral("  white-space: nowrap;");
    l << QStringLiteral("  border-radius: 4px;");
    l << QStringLiteral("}");

    // The colour is already in place and %1 stays free for the side. The coloured side is the one
    // touching the bubble: "top" for a bubble above, whose arrow points down.
    const QString bordure = QStringLiteral("  border-%1-color: ") + fond + QStringLiteral(";");
    // top
    l << s(".%s--top:before") + QStringLiteral(" {") << bordure.arg(QLatin1String("top"))
      << QStringLiteral("  margin-bottom: -7px;") << QStringLiteral("  left: calc(50% - 6px);") << QStringLiteral("}");
    ajouteRegle(l, s(".%s--top:before, .%s--top:after"), {"bottom: 100%;", "left: 50%;"});
    // The bubble starts at the middle of the element (left: 50%), and moving it back by half its
    // own width centres it whatever the length of the text.
    ajouteRegle(l, s(".%s--top:hover:after, .%s--top:focus:after"), {"transform: translateX(-50%) translateY(-5px);"});
    // bottom
    l << s(".%s--bottom:before") + QStringLiteral(" {") << bordure.arg(QLatin1String("bottom"))
      << QStringLiteral("  margin-top: -11px;") << QStringLiteral("  left: calc(50% - 6px);") << QStringLiteral("}");
    ajouteRegle(l, s(".%s--bottom:before, .%s--bottom:after"), {"top: 100%;", "left: 50%;"});
    ajouteRegle(l, s(".%s--bottom:after"), {"transform: translateX(-50%);"});
    ajouteRegle(l, s(".%s--bottom:hover:before, .%s--bottom:focus:before"), {"transform: translateY(8px);"});
    // A hover transform replaces the resting one entirely, it does not add to it. The -50% has to
    // be repeated here, or the bubble would jump sideways while sliding down.
    ajouteRegle(l, s(".%s--bottom:hover:after, .%s--bottom:focus:after"),
                {"transform: translateX(-50%) translateY(8px);"});
    // top right
    l << s(".%s--top--right:before") + QStringLiteral(" {") << bordure.arg(QLatin1String("top"))
      << QStringLiteral("  margin-bottom: -11px;") << QStringLiteral("  left: calc(50% - 6px);") << QStringLiteral("}");
    ajouteRegle(l, s(".%s--top--right:before, .%s--top--right:after"), {"bottom: 100%;", "left: 50%;"});
    // The bubble runs to the right from the middle of the element; the 12px pull to the left keeps
    // the arrow under it rather than at its very corner.
    ajouteRegle(l, s(".%s--top--right:after"), {"transform: translateX(0);", "margin-left: -12px;"});
    ajouteRegle(l,
                s(".%s--top--right:hover:before, .%s--top--right:hover:after, .%s--top--right:focus:before, "
                  ".%s--top--right:focus:after"),
                {"transform: translateY(-8px);"});
    // top left
    l << s(".%s--top--left:before") + QStringLiteral(" {") << bordure.arg(QLatin1String("top"))
      << QStringLiteral("  margin-bottom: -11px;") << QStringLiteral("  left: calc(50% - 6px);") << QStringLiteral("}");
    ajouteRegle(l, s(".%s--top--left:before, .%s--top--left:after"), {"bottom: 100%;", "left: 50%;"});
    // Mirror of the top right case: -100% brings the bubble's right edge to the middle of the
    // element, then 12px to the right puts it over the arrow.
    ajouteRegle(l, s(".%s--top--left:after"), {"transform: translateX(-100%);", "margin-left: 12px;"});
    ajouteRegle(l, s(".%s--top--left:hover:before, .%s--top--left:focus:before"), {"transform: translateY(-8px);"});
    // Repeats the -100% for the same reason as the bottom position: without it the bubble would
    // swing to the right side on hover.
    ajouteRegle(l, s(".%s--top--left:hover:after, .%s--top--left:focus:after"),
                {"transform: translateX(-100%) translateY(-8px);"});
    // left
    l << s(".%s--left:before") + QStringLiteral(" {") << bordure.arg(QLatin1String("left"))
      << QStringLiteral("  margin-bottom: 7px;") << QStringLiteral("  left: calc(50% - 6px);") << QStringLiteral("}");
    ajouteRegle(l, s(".%s--left:before, .%s--left:after"), {"bottom: calc(50% - 14px);", "left: calc(0% - 10px);"});
    ajouteRegle(l, s(".%s--left:hover:after, .%s--left:focus:after"), {"transform: translateX(-100%);"});
    // right
    l << s(".%s--right:before") + QStringLiteral(" {") << bordure.arg(QLatin1String("right"))
      << QStringLiteral("  margin-left: -12px;") << QStringLiteral("  margin-bottom: -6px;") << QStringLiteral("}");
    ajouteRegle(l, s(".%s--right:after"), {"margin-bottom: -14px;"});
    ajouteRegle(l, s(".%s--right:before, .%s--right:after"), {"left: 100%;", "bottom: 50%;"});
    ajouteRegle(l,
                s(".%s--right:hover:before, .%s--right:hover:after, .%s--right:focus:before, "
                  ".%s--right:focus:after"),
                {"transform: translateX(8px);"});
    // A blank line closes the variant, so the list returned by CSS() can hold empty strings.
    l << QString();
}

// Builds the one-line rule of an alert: a full border with rounded corners, or a bar on the left
// side only. The border colour is derived from the background. The values go through a single
// arg() call, which fills all the places in one pass, so nothing inserted is searched again for
// place marks.
QString regleAlerte(const QString &classe, TAlertes a, bool arrondie, int epaisseur, int largeur, const QString &marge)
{
    const QString fond = couleurFondAlerte(a);
    if (arrondie)
        return QStringLiteral(".%1 { background-color: %2; border: solid %3px %4; width: %5%; border-radius: 4px; "
                              "margin:%6; padding: 10px;}")
            .arg(classe, fond, QString::number(epaisseur), couleurBordureAlerte(fond), QString::number(largeur), marge);
    return QStringLiteral(".%1 { background-color: %2; border-left: solid %3px %4; width: %5%; margin:%6; "
                          "padding: 10px;}")
        .arg(classe, fond, QString::number(epaisseur), couleurBordureAlerte(fond), QString::number(largeur), marge);
}

// Takes plain text and escapes it before adding the bold tags, which therefore survive as markup.
// The class is inserted as it is and must be a fixed name.
QString encadreSpanClasse(const QString &classe, const QString &chaine, bool gras)
{
    const QString texte = THtml::echappe(chaine);
    return gras ? QStringLiteral("<span class=\"%1\"><b>%2</b></span>").arg(classe, texte)
                : QStringLiteral("<span class=\"%1\">%2</span>").arg(classe, texte);
}

} // namespace

// Used both by CSS() to name the rules and by ALERTE to name the class, which keeps the two in
// step.
QString nomClasseAlerte(TAlertes a)
{
    return QLatin1String(CLASSES_ALERTES[static_cast<std::size_t>(a)]);
}
QString couleurFondAlerte(TAlertes a)
{
    return QLatin1String(FONDS_ALERTES[static_cast<std::size_t>(a)]);
}
QString nomIcone(TIconeHtPanel i)
{
    return QLatin1String(ICONES[static_cast<std::size_t>(i)]);
}
// Gives only the ending; the caller puts the variant's class in front, "whint" and "--left" making
// "whint--left".
QString suffixePositionHint(TPositionsHint p)
{
    return QLatin1String(SUFFIXES_POSITIONS[static_cast<std::size_t>(p)]);
}
QString nomClasseHint(TVariantesHint v)
{
    return QLatin1String(CLASSES_HINTS[static_cast<std::size_t>(v)]);
}
// Empty for the default variant, so that the class built from it is the bare "dhint".
QString suffixeVarianteHint(TVariantesHint v)
{
    return QLatin1String(SUFFIXES_VARIANTES[static_cast<std::size_t>(v)]);
}
QString couleurFondHint(TVariantesHint v)
{
    return v == TVariantesHint::tvhDefault ? COULEUR_FOND_HINT
                                           : QString::fromLatin1(FONDS_HINTS[static_cast<std::size_t>(v)]);
}
QString couleurTexteHint(TVariantesHint v)
{
    return v == TVariantesHint::tvhDefault ? COULEUR_TEXTE_HINT : QStringLiteral("#FFFFFF");
}

// Darkens the background by 20 through TNuancier, which works on TColor: hence the conversion from
// HTML notation and back. A new alert background thus gets its border without a second table.
QString couleurBordureAlerte(const QString &aCouleurFond)
{
    return TConvertisseurCouleur::TColorToHTML(
        TNuancier::assombrirCouleur(TConvertisseurCouleur::HTMLToTColor(aCouleurFond), 20));
}

// ---------------------------------------------------------------------------------------- THtml

QString THtml::echappe(const QString &aTexte)
{
    // toHtmlEscaped handles the angle brackets, the ampersand and the double quote; the apostrophe
    // is added for attributes in single quotes. It has to come second, or the ampersand of "&#39;"
    // would itself be escaped. For the same reason a text must pass here once only: a second pass
    // turns "&lt;" into "&amp;lt;".
    QString r = aTexte.toHtmlEscaped();
    r.replace(QLatin1Char('\''), QLatin1String("&#39;"));
    return r;
}

QString THtml::A(const QString &aURL, const QString &aText, const QString &aHint)
{
    // A hint made only of spaces counts as none and gives no title attribute.
    if (aHint.trimmed().isEmpty())
        return QStringLiteral("<a href=\"%1\" >%2</a>").arg(echappe(aURL), echappe(aText));
    return QStringLiteral("<a href=\"%1\" title=\"%2\">%3</a>").arg(echappe(aURL), echappe(aHint), echappe(aText));
}

QString THtml::IMG(int aIndexImage, int aImageWidth, int aImageHeight, bool aGriserImage)
{
    const QString style = aGriserImage ? QStringLiteral("style=\"opacity:0.3;\"") : QString();
    // The size is written only when both dimensions are positive; with 32 and 0, neither is, and
    // the image keeps its own size. The src is the index of an image held by the panel, not a file
    // name.
    if (aImageWidth > 0 && aImageHeight > 0)
        return QStringLiteral("<img %1 src=\"%2\" width=\"%3\" height=\"%4\"/>")
            .arg(style, QString::number(aIndexImage), QString::number(aImageWidth), QString::number(aImageHeight));
    return QStringLiteral("<img %1 src=\"%2\"/>").arg(style, QString::number(aIndexImage));
}

QString THtml::br(int n)
{
    // Zero or a negative count still gives one break; repeated() alone would return an empty
    // string.
    return QStringLiteral("<br>").repeated(std::max(n, 1));
}
QString THtml::space(int n)
{
    return QStringLiteral("&nbsp;").repeated(std::max(n, 1));
}
QString THtml::hr()
{
    return QStringLiteral("<hr>");
}

// --------------------------------------------------------------------------- THtPanelParametres

THtPanelParametres::THtPanelParametres()
    : couleurFond(zk::COULEUR_BODY), iconeInformationCouleur(COULEUR_ICONE_INFORMATION),
      iconeInformationTaille(TAILLE_ICONE_INFORMATION), iconeInformationTopPosition(ICONE_INFORMATION_HAUT),
      iconeInformationLeftRightPosition(ICONE_INFORMATION_COTE), couleurFondBoutonHover(COULEUR_FOND_BOUTON_HOVER),
      bodyCouleurBordure(COULEUR_BORDURE_BODY), bodyPadding(PADDING_BODY), bodyMarging(MARGE_BODY),
      imgMarging(MARGE_IMG), imgPadding(PADDING_IMG),
      epaisseurBordureAlertesArrondies(EPAISSEUR_BORDURE_ALERTES_ARRONDIES),
      epaisseurBordureGaucheAlertesPasArrondies(EPAISSEUR_BORDURE_GAUCHE_ALERTES),
      pourcentageLargeurAlertes(POURCENTAGE_LARGEUR_ALERTES)
{
}

// Each option adds its rules only when it is on, and the body rule is always first. Most entries
// hold a complete rule, whereas the tooltip rules spread over several lines, so the list must be
// joined in order to be read as CSS.
QStringList THtPanelParametres::CSS() const
{
    QStringList l;
    // A hidden border is written with a width of 0 rather than left out, so bodyCouleurBordure has
    // no visible effect unless bodyAfficherBordure is on.
    l << QStringLiteral("body { font-family: \"%1\"; padding: %2px; font-size: %3px; border: solid %4px %5; "
                        "margin:%6px;}")
             .arg(POLICE_BODY, QString::number(bodyPadding), QString::number(TAILLE_POLICE_BODY),
                  QString::number(bodyAfficherBordure ? bodyLargeurBordure : 0), bodyCouleurBordure,
                  QString::number(bodyMarging));
    if (A)
        l << QStringLiteral("a { color: %1;}").arg(COULEUR_LIENS);
    if (IMG)
        l << QStringLiteral("img { padding: %1px; margin: %2px; vertical-align: middle;}")
                 .arg(imgPadding)
                 .arg(imgMarging);
    if (AVERTISSEMENT)
        l << QStringLiteral(".attention { color: %1;}").arg(COULEUR_AVERTISSEMENT);
    if (INFORMATION)
        l << QStringLiteral(".information { color: %1;}").arg(COULEUR_INFORMATION);
    // Styles the div with the id "icone" written by ICONE. The same flag drives HTML(), so icon
    // and rule appear together. The side offset applies to right or left, whichever
    // iconeInformationADroite picks.
    if (iconeInformationAfficher)
        l << QStringLiteral("#icone { font-size: %1px; color: %2; position: absolute; top:%3px; %4: %5px}")
                 .arg(QString::number(iconeInformationTaille), iconeInformationCouleur,
                      QString::number(iconeInformationTopPosition),
                      iconeInformationADroite ? QStringLiteral("right") : QStringLiteral("left"),
                      QString::number(iconeInformationLeftRightPosition));
    // A disabled button has a class of its own instead of an extra one, so its layout is repeated
    // here; in exchange ".btn:hover" cannot match it and it gets neither the hover colour nor the
    // hand cursor.
    if (boutons) {
        l << QStringLiteral(".btn { display: flex; align-items: center; width: %1px; margin-left: 20px; "
                            "margin-right: 20px;}")
                 .arg(largeurBoutons);
        l << QStringLiteral(".btn_desactive { display: flex; align-items: center; width: %1px; margin-left: 20px; "
                            "margin-right: 20px; opacity: 0.4;}")
                 .arg(largeurBoutons);
        l << QStringLiteral(".btn:hover { background-color: %1; cursor: pointer;}").arg(couleurFondBoutonHover);
        l << QStringLiteral(".btn img { padding: 10px; margin: 5px;}");
        l << QStringLiteral(".btn_desactive img { padding: 10px; margin: 5px;}");
        l << QStringLiteral(".container { display: flex; flex-wrap: wrap; width: 100%; justify-content: center; "
                            "margin-top: 20px;}");
    }

    // Must follow the order of TAlertes: the position in this array is cast to the enumerator
    // below.
    const std::array<bool, 6> alertes = {alertePrimary, alerteSecondary, alerteSuccess,
                                         alerteDanger,  alerteWarning,   alerteInfo};
    if (std::any_of(alertes.begin(), alertes.end(), [](bool b) { return b; })) {
        // Keeps the width between 0 and 100 per cent. Too large a value is cut to 100, but a
        // negative one falls back to 10: 150 gives 100 and -5 gives 10.
        int largeur = pourcentageLargeurAlertes;
        if (largeur > 100)
            largeur = 100;
        if (largeur < 0)
            largeur = 10;
        // Writes four rules per alert, since ALERTE can combine rounded corners and centring. With
        // alerteDanger alone: "a--alerte--danger", "a--alerte--danger--c", then "alerte--danger"
        // and "alerte--danger--c". Any change in how these names are formed must be made in ALERTE
        // too.
        for (bool arrondie : {true, false}) {
            for (std::size_t i = 0; i < alertes.size(); ++i) {
                if (!alertes[i])
                    continue;
                const auto a = static_cast<TAlertes>(i);
                const QString classe = (arrondie ? QStringLiteral("a--") : QString()) + nomClasseAlerte(a);
                const int epaisseur =
                    arrondie ? epaisseurBordureAlertesArrondies : epaisseurBordureGaucheAlertesPasArrondies;
                l << regleAlerte(classe, a, arrondie, epaisseur, largeur, QStringLiteral("0px"));
                // The automatic side margins share out the width left over, which centres an alert
                // narrower than the panel.
                l << regleAlerte(classe + QStringLiteral("--c"), a, arrondie, epaisseur, largeur,
                                 QStringLiteral("0px auto"));
            }
        }
    }

    // In the order of TVariantesHint, whose value is the index cast below.
    const std::array<bool, 5> hints = {hintDefault, hintInfo, hintError, hintWarning, hintSuccess};
    for (std::size_t i = 0; i < hints.size(); ++i)
        if (hints[i])
            ajouteReglesHint(l, static_cast<TVariantesHint>(i));
    return l;
}

// Gives the markup that depends on the parameters alone, the information icon, or an empty list
// when it is hidden.
QStringList THtPanelParametres::HTML() const
{
    QStringList l;
    if (iconeInformationAfficher)
        l << THtPanelBuilder::ICONE(iconeInformation, iconeInformationHint, iconeInformationPosition,
                                    iconeInformationVariante);
    return l;
}

// ------------------------------------------------------------------------------ THtPanelBuilder

QString THtPanelBuilder::ENCADRE_AVEC_HINT(const QString &aContenu, const QString &aHint, TPositionsHint aPositionHint,
                                           TVariantesHint aVarianteHint)
{
    // Without a real hint the content comes back untouched, so callers can pass their hint without
    // testing it first.
    if (aHint.trimmed().isEmpty())
        return aContenu;
    const QString v = nomClasseHint(aVarianteHint);
    // For the hint "Aide", the information variant and the top position, this opens <span
    // data-ihint="Aide" class="ihint--top ihint--info">. The base rules reach it through the
    // data-ihint attribute and the placement through the first class. The content is joined after
    // arg() has run, so a "%1" inside it stays as written.
    return QStringLiteral("<span data-%1=\"%2\" class=\"%3 %4\">")
               .arg(v, THtml::echappe(aHint), v + suffixePositionHint(aPositionHint),
                    v + suffixeVarianteHint(aVarianteHint)) +
           aContenu + QStringLiteral("</span>");
}

// The content goes in as markup, so plain text has to be escaped by the caller. A blank class
// gives a div without a class attribute.
QString THtPanelBuilder::ENCADRE_DIV(const QString &aContenu, const QString &aCSSClass)
{
    const QString classe = aCSSClass.trimmed();
    if (classe.isEmpty())
        return QStringLiteral("<div>") + aContenu + QStringLiteral("</div>");
    return QStringLiteral("<div class=\"%1\">").arg(THtml::echappe(classe)) + aContenu + QStringLiteral("</div>");
}

QString THtPanelBuilder::ENCADRE_CENTER(const QString &aContenu)
{
    return QStringLiteral("<center>") + aContenu + QStringLiteral("</center>");
}

QString THtPanelBuilder::FIN_DIV()
{
    return QStringLiteral("</div>");
}

// Opens the row of buttons and leaves it open: the caller adds the buttons, then closes it with
// FIN_DIV. The "container" rule exists only when the boutons option is on.
QString THtPanelBuilder::DEBUT_DIV_CONTAINER_BOUTONS()
{
    return QStringLiteral("<div class=\"container\">");
}

QString THtPanelBuilder::ALERTE(const QString &aChaine, TAlertes aTypeAlerte, TCoinsAlerte aAlerteArrondie,
                                TCentrageAlerte aAlerteCentree, TCentrageTexte aTexteCentre, const QString &aHint,
                                TPositionsHint aPositionHint, TVariantesHint aVarianteHint)
{
    // The class is built from the inside out, "--c" behind and "a--" in front, to land on one of
    // the names CSS() writes: a rounded, centred information alert gives "a--alerte--info--c".
    QString classe = nomClasseAlerte(aTypeAlerte);
    if (aAlerteCentree == TCentrageAlerte::centree)
        classe += QStringLiteral("--c");
    if (aAlerteArrondie == TCoinsAlerte::arrondis)
        classe = QStringLiteral("a--") + classe;
    const QString div =
        ENCADRE_DIV(ENCADRE_AVEC_HINT(THtml::echappe(aChaine), aHint, aPositionHint, aVarianteHint), classe);
    // text-align is inherited, so setting it on the outer span reaches the text in the div. It
    // centres the text, whereas the "--c" class centres the box.
    if (aTexteCentre == TCentrageTexte::centre)
        return QStringLiteral("<span style=\"text-align: center;\">") + div + QStringLiteral("</span>");
    return div;
}

// The warning colour comes from the class "attention", whose rule is written only when the
// AVERTISSEMENT option is on. The hint wraps the coloured span, so the bubble keeps its own
// colours.
QString THtPanelBuilder::AVERTISSEMENT(const QString &aChaine, const QString &aHint, bool aGras,
                                       TPositionsHint aPositionHint, TVariantesHint aVarianteHint)
{
    return ENCADRE_AVEC_HINT(encadreSpanClasse(QStringLiteral("attention"), aChaine, aGras), aHint, aPositionHint,
                             aVarianteHint);
}

QString THtPanelBuilder::INFORMATION(const QString &aChaine, const QString &aHint, bool aGras,
                                     TPositionsHint aPositionHint, TVariantesHint aVarianteHint)
{
    return ENCADRE_AVEC_HINT(encadreSpanClasse(QStringLiteral("information"), aChaine, aGras), aHint, aPositionHint,
                             aVarianteHint);
}

// Block form of AVERTISSEMENT with the same class, for a message on its own line; it takes no
// hint.
QString THtPanelBuilder::DIV_AVERTISSEMENT(const QString &aChaine, bool aGras)
{
    const QString texte = THtml::echappe(aChaine);
    return ENCADRE_DIV(aGras ? QStringLiteral("<b>") + texte + QStringLiteral("</b>") : texte,
                       QStringLiteral("attention"));
}

// The fixed id ties the icon to the "#icone" rule. An id must be unique in a document, so a panel
// should hold one such icon.
QString THtPanelBuilder::ICONE(TIconeHtPanel aTypeIcone, const QString &aHint, TPositionsHint aPositionHint,
                               TVariantesHint aVarianteHint)
{
    const QString i = QStringLiteral("<i class=\"fa fa-solid %1\"></i>").arg(nomIcone(aTypeIcone));
    return QStringLiteral("<div id=\"icone\">") + ENCADRE_AVEC_HINT(i, aHint, aPositionHint, aVarianteHint) +
           QStringLiteral("</div>");
}

// For a plain text label: escapes it, then hands over to the variant that takes markup.
QString THtPanelBuilder::htmlBoutonCliquableEx(int aIndexImage, const QString &aIdCssBouton,
                                               const QString &aNomRoutineScript, const QString &aTextBouton,
                                               const QString &aHintBouton, const QString &aClassCSSBouton,
                                               TPositionsHint aPositionHint, TVariantesHint aVarianteHint)
{
    return htmlBoutonCliquableExContenu(aIndexImage, aIdCssBouton, aNomRoutineScript, THtml::echappe(aTextBouton),
                                        aHintBouton, aClassCSSBouton, aPositionHint, aVarianteHint);
}

// The label is inserted as markup, which allows tags in it but leaves any escaping to the caller.
// The routine is passed by bare name and the parentheses are added here: "ouvrir" gives
// onclick="ouvrir()".
QString THtPanelBuilder::htmlBoutonCliquableExContenu(int aIndexImage, const QString &aIdCssBouton,
                                                      const QString &aNomRoutineScript, const QString &aContenuBouton,
                                                      const QString &aHintBouton, const QString &aClassCSSBouton,
                                                      TPositionsHint aPositionHint, TVariantesHint aVarianteHint)
{
    const QString image = THtml::IMG(aIndexImage, TAILLE_IMAGE_BOUTON_HTML, TAILLE_IMAGE_BOUTON_HTML);
    const QString routine = THtml::echappe(aNomRoutineScript) + QStringLiteral("()");
    const QString id = aIdCssBouton.trimmed();
    QString div;
    // A blank id leaves the attribute out. Such a button cannot be targeted by setBoutonActive,
    // which finds buttons by id.
    if (!id.isEmpty())
        div = QStringLiteral("<div onclick=\"%1\" class=\"%2\" id=\"%3\">")
                  .arg(routine, THtml::echappe(aClassCSSBouton), THtml::echappe(id));
    else
        div = QStringLiteral("<div onclick=\"%1\" class=\"%2\">").arg(routine, THtml::echappe(aClassCSSBouton));
    div += image + QStringLiteral("<span>") + aContenuBouton + QStringLiteral("</span></div>");
    return ENCADRE_AVEC_HINT(div, aHintBouton, aPositionHint, aVarianteHint);
}

// A disabled button differs only by its class and keeps its routine and id, so that it can be
// enabled later without generating the markup again.
QString THtPanelBuilder::htmlBoutonCliquable(int aIndexImage, const QString &aNomRoutineScript,
                                             const QString &aTextBouton, const QString &aHintBouton,
                                             const QString &aIdCssBouton, bool aDesactiverBouton,
                                             TPositionsHint aPositionHint, TVariantesHint aVarianteHint)
{
    return htmlBoutonCliquableEx(aIndexImage, aIdCssBouton, aNomRoutineScript, aTextBouton, aHintBouton,
                                 QLatin1String(aDesactiverBouton ? CLASSE_BOUTON_DESACTIVE : CLASSE_BOUTON),
                                 aPositionHint, aVarianteHint);
}

QString THtPanelBuilder::ajouteBoutonToujoursDesactive(int aIndexImage, const QString &aTextBouton,
                                                       const QString &aHintBouton, TPositionsHint aPositionHint,
                                                       TVariantesHint aVarianteHint)
{
    return ajouteBoutonToujoursDesactiveContenu(aIndexImage, THtml::echappe(aTextBouton), aHintBouton, aPositionHint,
                                                aVarianteHint);
}

// Writes neither onclick nor id, so there is no routine to run and nothing for setBoutonActive to
// find: the button stays disabled for good. The label is markup, as in
// htmlBoutonCliquableExContenu.
QString THtPanelBuilder::ajouteBoutonToujoursDesactiveContenu(int aIndexImage, const QString &aContenuBouton,
                                                              const QString &aHintBouton, TPositionsHint aPositionHint,
                                                              TVariantesHint aVarianteHint)
{
    const QString div = QStringLiteral("<div class=\"%1\">").arg(QLatin1String(CLASSE_BOUTON_DESACTIVE)) +
                        THtml::IMG(aIndexImage, TAILLE_IMAGE_BOUTON_HTML, TAILLE_IMAGE_BOUTON_HTML) +
                        QStringLiteral("<span>") + aContenuBouton + QStringLiteral("</span></div>");
    return ENCADRE_AVEC_HINT(div, aHintBouton, aPositionHint, aVarianteHint);
}

QString THtPanelBuilder::CSS_NOM_CLASSE_BOUTON_DESACTIVE()
{
    return QLatin1String(CLASSE_BOUTON_DESACTIVE);
}

QString THtPanelBuilder::COULEUR_BODY()
{
    // The zk:: prefix is required: inside the class the bare name means this method, not the
    // colour constant.
    return TConvertisseurCouleur::TColorToHTML(zk::COULEUR_BODY);
}

void THtPanelBuilder::appelleRoutineScript(THtPanel &aHtPanel, const QString &aNomRoutineScript)
{
    // The result is dropped, so an unknown name goes unreported here. The panel is used again on
    // the next line, so a routine run this way must not destroy it.
    aHtPanel.appelleRoutine(aNomRoutineScript);
    // A QTextBrowser paints its text on the viewport, so that is the widget to repaint.
    aHtPanel.viewport()->update();
}

// Replaces both the HTML and the CSS lines of the panel, so content and extra rules have to be
// added after this call.
void THtPanelBuilder::injecteParametres(THtPanel &aHtPanel, const THtPanelParametres &aParametres)
{
    aHtPanel.setHtmlLignes(aParametres.HTML());
    aHtPanel.setCssLignes(aParametres.CSS());
    aHtPanel.setCouleurFond(versQColor(aParametres.couleurFond));
    aHtPanel.setMarge(aParametres.bodyPadding);
    aHtPanel.setHauteurAutomatique(aParametres.autoHeight);
    aHtPanel.setMiseAEchelleAutorisee(aParametres.allowScaling);
}

// The body tags enclose the kept lines as well as the new ones: an icon already there and one new
// line give "<body>", icon, line, "</body>". When several calls build one page by keeping the
// lines, ask for the tags in a single one.
void THtPanelBuilder::injecteHTML(THtPanel &aHtPanel, const QStringList &aHTML, THtmlPrecedent aClearHTML,
                                  TBaliseBody aAddBodyTag)
{
    const bool body = aAddBodyTag == TBaliseBody::avec;
    QStringList lignes = aClearHTML == THtmlPrecedent::efface ? QStringList() : aHtPanel.htmlLignes();
    if (body)
        lignes.prepend(QStringLiteral("<body>"));
    lignes << aHTML;
    if (body)
        lignes << QStringLiteral("</body>");
    aHtPanel.setHtmlLignes(lignes);
}

// The parameters go first because they reset the HTML lines. What aClearHTML keeps or clears here
// is therefore only the information icon they have just written, not the panel's earlier content:
// clearing removes the icon too.
void THtPanelBuilder::injecte(THtPanel &aHtPanel, const THtPanelParametres &aParametres, const QStringList &aHTML,
                              THtmlPrecedent aClearHTML, TBaliseBody aAddBodyTag)
{
    injecteParametres(aHtPanel, aParametres);
    injecteHTML(aHtPanel, aHTML, aClearHTML, aAddBodyTag);
}

void THtPanelBuilder::injecte(THtPanel &aHtPanel, const THtPanelParametres &aParametres, const QString &aHTML,
                              THtmlPrecedent aClearHTML, TBaliseBody aAddBodyTag)
{
    injecte(aHtPanel, aParametres, QStringList{aHTML}, aClearHTML, aAddBodyTag);
}

void THtPanelBuilder::injecte(THtPanel &aHtPanel, const THtPanelParametres &aParametres, const QStringList &aHTML,
                              const QStringList &aCSSSupplementaire, THtmlPrecedent aClearHTML, TBaliseBody aAddBodyTag)
{
    injecte(aHtPanel, aParametres, aHTML, aClearHTML, aAddBodyTag);
    // Setting the lines replaces them, hence the join with those just written. The extra rules
    // come last so that they win over a generated rule of equal weight.
    aHtPanel.setCssLignes(aHtPanel.cssLignes() + aCSSSupplementaire);
}

// The message goes in as markup, so a caller with plain text escapes it first. The three options
// decide whether the classes and links used in that message get their colours.
void THtPanelBuilder::parametrePanneauToutSimpleAvecMessage(THtPanel &aHtPanel, const QString &aMessage,
                                                            const QString &aBodyCouleurBorder,
                                                            TCSSAvertissement aAddCSSAvertissement,
                                                            TCSSInformation aAddCSSInformation, TCSSLiens aAddCSSA)
{
    THtPanelParametres p;
    p.bodyPadding = 10;
    p.AVERTISSEMENT = aAddCSSAvertissement == TCSSAvertissement::avec;
    p.INFORMATION = aAddCSSInformation == TCSSInformation::avec;
    p.A = aAddCSSA == TCSSLiens::avec;
    // With the icon off, HTML() returns an empty list and the message is the only content.
    p.iconeInformationAfficher = false;
    p.bodyCouleurBordure = aBodyCouleurBorder;
    injecteParametres(aHtPanel, p);
    aHtPanel.setHtmlLignes({QStringLiteral("<body>"), aMessage, QStringLiteral("</body>")});
}

void THtPanelBuilder::refresh(THtPanel &aHtPanel)
{
    aHtPanel.rafraichit();
}

// Only ever shrinks: 80 sets the scale and lays the text out again, while 100 or more leaves the
// panel as it is, including a scale set before.
void adapteEchelleHtPanel(int aPourcentage, THtPanel &aHtPanel)
{
    if (aPourcentage < 100) {
        // The scale must be set before the refresh, which lays the document out again.
        aHtPanel.setEchelle(aPourcentage);
        aHtPanel.rafraichit();
    }
}

} // namespace zk
