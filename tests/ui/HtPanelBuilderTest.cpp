/*
 * Checks the HTML and CSS strings the builder produces, then what a real panel makes of them. The
 * first tests compare fragments and style rules exactly, without a panel. The later ones inject
 * such fragments into a panel and inspect its lines, its Qt document and its links, where a
 * button's routine appears as an "hrx:" link followed by the routine's name. Button tests add the
 * button to the panel first, which yields HTML, and then inject that HTML, so a click can find its
 * way back to the C++ callback.
 */
#include "tests/support/InterfaceTest.h"
#include "zk/src/gui/TGlyphes.h"
#include "zk/src/gui/THtPanel.h"
#include "zk/src/gui/THtPanelBuilder.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QMouseEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextFrame>
#include <QTextTable>
#include <gtest/gtest.h>

using namespace zk;
using testsupport::cliqueLien;
using testsupport::contientLien;

namespace {

// One row of the table of exact fragments; nom is printed on failure to tell which row broke.
struct CasHtml
{
    const char *nom;
    QString obtenu;
    const char *attendu;
};

class HtPanelBuilder : public ::testing::Test
{
protected:
    // Runs before each test, so all of them start from the default appearance that the expected
    // colours and sizes rely on.
    void SetUp() override { initialiseApparenceParDefaut(); }
};

} // namespace

TEST_F(HtPanelBuilder, FragmentsExacts)
{
    // The comparison is exact, down to spaces: "<img  src" has two because the optional style
    // attribute goes between them. A hint or class of blanks counts as absent, so "   " leaves the
    // content unwrapped and "  " gives a plain div, while " c1 " is trimmed to "c1". br(0) still
    // gives one break, and a height of 0 drops the width of 48 too. In alert classes, the "a--"
    // prefix means rounded corners and the "--c" suffix a centred box; centred text adds a span
    // around the box instead.
    const CasHtml cas[] = {
        {"A sans hint", THtml::A("https://ex.fr/a", "Site", "  "), R"x(<a href="https://ex.fr/a" >Site</a>)x"},
        {"A avec hint", THtml::A("https://ex.fr", "Site", "Aide"),
         R"x(<a href="https://ex.fr" title="Aide">Site</a>)x"},
        {"IMG simple", THtml::IMG(3), R"x(<img  src="3"/>)x"},
        {"IMG dimensionnee grisee", THtml::IMG(3, 48, 48, true),
         R"x(<img style="opacity:0.3;" src="3" width="48" height="48"/>)x"},
        {"IMG sans hauteur", THtml::IMG(2, 48, 0), R"x(<img  src="2"/>)x"},
        {"br(0)", THtml::br(0), "<br>"},
        {"br(1)", THtml::br(1), "<br>"},
        {"br(3)", THtml::br(3), "<br><br><br>"},
        {"space(2)", THtml::space(2), "&nbsp;&nbsp;"},
        {"hr", THtml::hr(), "<hr>"},
        {"hint vide", THtPanelBuilder::ENCADRE_AVEC_HINT("<b>x</b>", "   "), "<b>x</b>"},
        {"hint warning bottom",
         THtPanelBuilder::ENCADRE_AVEC_HINT("x", "Aide", TPositionsHint::tphBottom, TVariantesHint::tvhWarning),
         R"x(<span data-whint="Aide" class="whint--bottom whint--warning">x</span>)x"},
        {"hint defaut top left",
         THtPanelBuilder::ENCADRE_AVEC_HINT("x", "Aide", TPositionsHint::tphTopLeft, TVariantesHint::tvhDefault),
         R"x(<span data-dhint="Aide" class="dhint--top--left dhint">x</span>)x"},
        {"div sans classe", THtPanelBuilder::ENCADRE_DIV("x", "  "), "<div>x</div>"},
        {"div classe", THtPanelBuilder::ENCADRE_DIV("x", " c1 "), R"x(<div class="c1">x</div>)x"},
        {"center", THtPanelBuilder::ENCADRE_CENTER("x"), "<center>x</center>"},
        {"container", THtPanelBuilder::DEBUT_DIV_CONTAINER_BOUTONS(), R"x(<div class="container">)x"},
        {"alerte danger arrondie",
         THtPanelBuilder::ALERTE("Texte", TAlertes::taDanger, TCoinsAlerte::arrondis, TCentrageAlerte::nonCentree,
                                 TCentrageTexte::nonCentre),
         R"x(<div class="a--alerte--danger">Texte</div>)x"},
        {"alerte centree carree",
         THtPanelBuilder::ALERTE("T", TAlertes::taInfo, TCoinsAlerte::carres, TCentrageAlerte::centree,
                                 TCentrageTexte::nonCentre),
         R"x(<div class="alerte--info--c">T</div>)x"},
        {"alerte texte centre avec hint",
         THtPanelBuilder::ALERTE("T", TAlertes::taSuccess, TCoinsAlerte::arrondis, TCentrageAlerte::centree,
                                 TCentrageTexte::centre, "H", TPositionsHint::tphTop, TVariantesHint::tvhInfo),
         R"x(<span style="text-align: center;"><div class="a--alerte--success--c"><span data-ihint="H" class="ihint--top ihint--info">T</span></div></span>)x"},
        {"avertissement gras", THtPanelBuilder::AVERTISSEMENT("Attention", "", true),
         R"x(<span class="attention"><b>Attention</b></span>)x"},
        {"information", THtPanelBuilder::INFORMATION("Info"), R"x(<span class="information">Info</span>)x"},
        {"div avertissement", THtPanelBuilder::DIV_AVERTISSEMENT("A", true),
         R"x(<div class="attention"><b>A</b></div>)x"},
        {"icone", THtPanelBuilder::ICONE(TIconeHtPanel::tiaAvertissement),
         R"x(<div id="icone"><i class="fa fa-solid fa-exclamation-triangle"></i></div>)x"},
        {"bouton actif", THtPanelBuilder::htmlBoutonCliquable(1, "Valider", "Valider", "", "btnV", false),
         R"x(<div onclick="Valider()" class="btn" id="btnV"><img  src="1" width="48" height="48"/><span>Valider</span></div>)x"},
        {"bouton sans id desactive", THtPanelBuilder::htmlBoutonCliquable(2, "Suppr", "Supprimer", "", "  ", true),
         R"x(<div onclick="Suppr()" class="btn_desactive"><img  src="2" width="48" height="48"/><span>Supprimer</span></div>)x"},
        {"bouton avec hint", THtPanelBuilder::htmlBoutonCliquable(1, "Ok", "Ok", "Valider la saisie", "", false),
         R"x(<span data-dhint="Valider la saisie" class="dhint--bottom dhint"><div onclick="Ok()" class="btn"><img  src="1" width="48" height="48"/><span>Ok</span></div></span>)x"},
        {"toujours desactive", THtPanelBuilder::ajouteBoutonToujoursDesactive(2, "Annuler", ""),
         R"x(<div class="btn_desactive"><img  src="2" width="48" height="48"/><span>Annuler</span></div>)x"},
        {"couleur body", THtPanelBuilder::COULEUR_BODY(), "#FFFFF0"},
    };
    for (const auto &c : cas)
        EXPECT_EQ(c.obtenu, QString::fromUtf8(c.attendu)) << c.nom;
}

TEST_F(HtPanelBuilder, TexteDesDonneesEchappe)
{
    // Holds the five characters that matter in HTML text and attributes: both angle brackets, the
    // ampersand, the double quote and the apostrophe. The accented letter must pass through
    // unchanged.
    const QString nom = QStringLiteral("Dupont <b> & \"Fils\" l'aîné");
    const QString echappe = QStringLiteral("Dupont &lt;b&gt; &amp; &quot;Fils&quot; l&#39;aîné");
    EXPECT_EQ(THtPanelBuilder::AVERTISSEMENT(nom), QStringLiteral("<span class=\"attention\">") + echappe + "</span>");
    EXPECT_EQ(THtPanelBuilder::ALERTE(nom, TAlertes::taWarning, TCoinsAlerte::carres),
              QStringLiteral("<div class=\"alerte--warning\">") + echappe + "</div>");
    // Here the text lands inside a quoted attribute, where a raw double quote would end the value
    // early.
    EXPECT_EQ(THtPanelBuilder::ENCADRE_AVEC_HINT("x", nom),
              QStringLiteral("<span data-dhint=\"") + echappe + "\" class=\"dhint--bottom dhint\">x</span>");
    // The address is escaped as well as the label; otherwise its quote would close href and the
    // script tag would become markup.
    EXPECT_EQ(THtml::A("https://a.fr/?q=\"><script>", nom),
              QStringLiteral("<a href=\"https://a.fr/?q=&quot;&gt;&lt;script&gt;\" >") + echappe + "</a>");
    EXPECT_TRUE(THtPanelBuilder::htmlBoutonCliquable(1, "R", nom, nom, nom, false).contains(echappe));
    // The name is given as label, hint and id at once, so a single one left unescaped would show
    // up as a raw tag.
    EXPECT_FALSE(THtPanelBuilder::htmlBoutonCliquable(1, "R", nom, nom, nom, false).contains("<b>"));
}

TEST_F(HtPanelBuilder, FeuilleDeStyleParDefaut)
{
    const THtPanelParametres p;
    const QStringList css = p.CSS();
    // Stops the test before the loop reads indices 0 to 11 of a shorter list.
    ASSERT_GE(css.size(), 12);
    const QStringList attendu = {
        R"x(body { font-family: "Segoe UI"; padding: 20px; font-size: 14px; border: solid 1px lightgray; margin:0px;})x",
        "a { color: #0091EA;}",
        "img { padding: 0px; margin: 0px; vertical-align: middle;}",
        ".attention { color: #CC5566;}",
        ".information { color: #2E86C1;}",
        "#icone { font-size: 60px; color: #E1F5FE; position: absolute; top:20px; right: 20px}",
        ".btn { display: flex; align-items: center; width: 300px; margin-left: 20px; margin-right: 20px;}",
        ".btn_desactive { display: flex; align-items: center; width: 300px; margin-left: 20px; margin-right: 20px; "
        "opacity: 0.4;}",
        ".btn:hover { background-color: #E1F5FE; cursor: pointer;}",
        ".btn img { padding: 10px; margin: 5px;}",
        ".btn_desactive img { padding: 10px; margin: 5px;}",
        ".container { display: flex; flex-wrap: wrap; width: 100%; justify-content: center; margin-top: 20px;}",
    };
    // Comparing by index fixes the order of the rules as well as their text.
    for (int i = 0; i < attendu.size(); ++i)
        EXPECT_EQ(css[i], attendu[i]) << i;
    // Then the default tooltip rules alone, ending with an empty line.
    EXPECT_EQ(css[12], ".dhint, [data-dhint] {");
    EXPECT_EQ(css.last(), QString());
    EXPECT_TRUE(css.contains("  background: #0091EA;"));
    EXPECT_TRUE(css.contains(".dhint--top--left:hover:after, .dhint--top--left:focus:after {"));
    // The error tooltips have their own prefix and are off by default, so no trace of them may
    // appear.
    EXPECT_FALSE(css.join('\n').contains("ehint"));
}

TEST_F(HtPanelBuilder, FeuilleDeStyleOptions)
{
    THtPanelParametres p;
    p.A = p.IMG = p.AVERTISSEMENT = p.INFORMATION = p.boutons = false;
    p.hintDefault = false;
    p.bodyAfficherBordure = false;
    p.iconeInformationADroite = false;
    // With the options off, two rules remain. The body rule is still written, its border reduced
    // to 0px rather than removed, and the icon rule swaps right for left.
    EXPECT_EQ(
        p.CSS(),
        QStringList({
            R"x(body { font-family: "Segoe UI"; padding: 20px; font-size: 14px; border: solid 0px lightgray; margin:0px;})x",
            "#icone { font-size: 60px; color: #E1F5FE; position: absolute; top:20px; left: 20px}",
        }));

    // Without the icon rule, the alert rules follow the body rule directly, from index 1. The
    // checks below count on that position.
    p.iconeInformationAfficher = false;
    p.alerteDanger = true;
    const QString bord = couleurBordureAlerte("#F8D6D9");
    // Four variants for one alert kind. Rounded ones have a 2px border all round and a radius,
    // square ones just a 6px bar on the left; centring changes the margin to "0px auto".
    EXPECT_EQ(p.CSS().mid(1), QStringList({
                                  ".a--alerte--danger { background-color: #F8D6D9; border: solid 2px " + bord +
                                      "; width: 90%; border-radius: 4px; margin:0px; padding: 10px;}",
                                  ".a--alerte--danger--c { background-color: #F8D6D9; border: solid 2px " + bord +
                                      "; width: 90%; border-radius: 4px; margin:0px auto; padding: 10px;}",
                                  ".alerte--danger { background-color: #F8D6D9; border-left: solid 6px " + bord +
                                      "; width: 90%; margin:0px; padding: 10px;}",
                                  ".alerte--danger--c { background-color: #F8D6D9; border-left: solid 6px " + bord +
                                      "; width: 90%; margin:0px auto; padding: 10px;}",
                              }));

    // Too large a percentage is capped, 150 giving 100, and the negative one falls back to 10, yet
    // 0 is kept as it is. The percent sign in the expected text matters: without it, "width: 10"
    // would also match 100%.
    const struct
    {
        int pourcentage;
        const char *largeur;
    } bornes[] = {{150, "width: 100%"}, {-5, "width: 10%"}, {0, "width: 0%"}, {100, "width: 100%"}};
    for (const auto &b : bornes) {
        p.pourcentageLargeurAlertes = b.pourcentage;
        EXPECT_TRUE(p.CSS()[1].contains(b.largeur)) << b.pourcentage;
    }

    p.alerteDanger = false;
    p.hintError = p.hintSuccess = true;
    // The sheet holds one list entry per line of CSS, so joining them lets a single search span a
    // selector and the declaration under it.
    const QString css = p.CSS().join('\n');
    EXPECT_LT(css.indexOf(".ehint, [data-ehint] {"), css.indexOf(".shint, [data-shint] {"));
    EXPECT_TRUE(css.contains("  background: #B34E4D;"));
    EXPECT_TRUE(css.contains(".shint--right:before {\n  border-right-color: #458746;"));
}

TEST_F(HtPanelBuilder, BordureAlerteAssombrie)
{
    const QColor fond = QColor::fromString("#F8D6D9");
    const QColor bord = QColor::fromString(couleurBordureAlerte("#F8D6D9"));
    // The border keeps the hue and loses 0.20 of HSL lightness. For #F8D6D9 the lightness is (248
    // + 214) / 510, about 0.91, so the border lands near 0.71. The tolerance absorbs rounding to
    // 8-bit channels.
    EXPECT_NEAR(bord.lightnessF(), fond.lightnessF() - 0.20, 0.02);
    EXPECT_NEAR(bord.hslHueF(), fond.hslHueF(), 0.02);
    // For this nearly grey colour, just the "#..." form of the result is checked.
    EXPECT_TRUE(couleurBordureAlerte("#E1E3E5").startsWith('#'));
}

TEST_F(HtPanelBuilder, InjectionDansLePanneau)
{
    THtPanel panneau;
    THtPanelParametres p;
    THtPanelBuilder::injecteParametres(panneau, p);
    EXPECT_EQ(panneau.htmlLignes(), p.HTML());
    // The parameters yield one HTML line, the icon, which the next injection is expected to keep.
    ASSERT_EQ(panneau.htmlLignes().size(), 1);
    // Keeping the previous HTML puts the new lines after it, and the body tags enclose both.
    THtPanelBuilder::injecteHTML(panneau, {"<p>a</p>"}, THtmlPrecedent::conserve, TBaliseBody::avec);
    EXPECT_EQ(panneau.htmlLignes(),
              QStringList({"<body>", THtPanelBuilder::ICONE(TIconeHtPanel::tiaInformation), "<p>a</p>", "</body>"}));

    // Erasing drops the icon line and the earlier paragraph. The body tags appear although this
    // call doesn't ask for them, and the extra rule comes after the generated ones.
    THtPanelBuilder::injecte(panneau, p, QStringList{"x"}, QStringList{".extra { color: red;}"},
                             THtmlPrecedent::efface);
    EXPECT_EQ(panneau.cssLignes().last(), ".extra { color: red;}");
    EXPECT_EQ(panneau.htmlLignes(), QStringList({"<body>", "x", "</body>"}));

    // The colour given goes to the body's border, not to the text, and the padding is 10px instead
    // of the default 20px.
    THtPanelBuilder::parametrePanneauToutSimpleAvecMessage(panneau, "Bonjour", "red", TCSSAvertissement::avec,
                                                           TCSSInformation::sans, TCSSLiens::sans);
    EXPECT_EQ(panneau.htmlLignes(), QStringList({"<body>", "Bonjour", "</body>"}));
    EXPECT_TRUE(panneau.cssLignes().first().contains("padding: 10px;"));
    EXPECT_TRUE(panneau.cssLignes().first().contains("border: solid 1px red;"));
    EXPECT_FALSE(panneau.cssLignes().join('\n').contains("#icone"));
}

TEST_F(HtPanelBuilder, BoutonsDuPanneauAppellentLeursRoutines)
{
    THtPanel panneau;
    panneau.resize(700, 400);
    // Buttons name their image by its position in this list: 0 for the first, 1 for the second.
    panneau.setImages({glypheLibrairie(glValider), glypheLibrairie(glAnnuler)});
    THtPanelParametres p;
    p.autoHeight = false;
    // The routines capture these counters by reference, so the counters must still exist at each
    // click.
    int valide = 0, supprime = 0;
    QStringList html;
    html << THtPanelBuilder::DEBUT_DIV_CONTAINER_BOUTONS();
    // Returns the button's HTML and also ties the routine name to the callback in the panel. The
    // last argument is the disabled state. No container is asked for, because the opening and
    // closing div lines are added by hand around both buttons.
    html << THtPanelBuilder::ajouteBouton(
        panneau, "btnV", 0, "Valider", "Valider la saisie", "Valider", [&] { ++valide; }, TConteneurBoutons::sans,
        false);
    html << THtPanelBuilder::ajouteBouton(
        panneau, "btnS", 1, "Supprimer", "", "Supprimer", [&] { ++supprime; }, TConteneurBoutons::sans, true);
    html << THtPanelBuilder::FIN_DIV();
    THtPanelBuilder::injecte(panneau, p, html);
    panneau.show();
    // Lets the pending show and layout events run before links are looked up and clicked.
    QApplication::processEvents();

    EXPECT_TRUE(contientLien(panneau, "hrx:Valider"));
    EXPECT_FALSE(contientLien(panneau, "hrx:Supprimer")); // disabled: drawn without a link
    bool bulle = false;                                   // the hint becomes the link's tooltip
    // Tooltips sit in the character format of each text fragment, so the whole document is walked
    // block by block.
    for (QTextBlock b = panneau.document()->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            bulle = bulle || it.fragment().charFormat().toolTip() == "Valider la saisie";
    EXPECT_TRUE(bulle);
    ASSERT_TRUE(cliqueLien(panneau, "hrx:Valider"));
    EXPECT_EQ(valide, 1);
    EXPECT_EQ(supprime, 0);

    // Takes the button's id, not its routine's name. The callback given while the button was
    // disabled must have been kept, since the click below reaches it.
    panneau.setBoutonActive("btnS", true);
    EXPECT_TRUE(contientLien(panneau, "hrx:Supprimer"));
    ASSERT_TRUE(cliqueLien(panneau, "hrx:Supprimer"));
    EXPECT_EQ(supprime, 1);
    // The reverse also holds: disabling a live button removes its link from the document.
    panneau.setBoutonActive("btnV", false);
    EXPECT_FALSE(contientLien(panneau, "hrx:Valider"));
}

TEST_F(HtPanelBuilder, BoutonDesactivableParSesRoutines)
{
    THtPanel panneau;
    panneau.resize(600, 300);
    int clics = 0;
    // Two more routine names are given here, one to enable the button and one to disable it.
    // Asking for the container returns its lines too, hence three entries with the button in the
    // middle; the final true starts it disabled.
    const QStringList html = THtPanelBuilder::ajouteBoutonDesactivable(
        panneau, "btnE", 0, "Enregistrer", "", "activerE", "desactiverE", "Enregistrer", [&] { ++clics; },
        TConteneurBoutons::avec, true);
    ASSERT_EQ(html.size(), 3);
    EXPECT_EQ(html[0], THtPanelBuilder::DEBUT_DIV_CONTAINER_BOUTONS());
    EXPECT_TRUE(html[1].contains("class=\"btn_desactive\" id=\"btnE\""));
    THtPanelBuilder::injecte(panneau, THtPanelParametres(), html);
    EXPECT_FALSE(contientLien(panneau, "hrx:Enregistrer"));
    // Calls the routine by name, as a script would, without a click. The link must appear at once,
    // so the panel redraws the button itself.
    THtPanelBuilder::appelleRoutineScript(panneau, "activerE");
    EXPECT_TRUE(contientLien(panneau, "hrx:Enregistrer"));
    THtPanelBuilder::appelleRoutineScript(panneau, "desactiverE");
    EXPECT_FALSE(contientLien(panneau, "hrx:Enregistrer"));
    // Switching the button on and off must not run its own routine.
    EXPECT_EQ(clics, 0);
}

TEST_F(HtPanelBuilder, LiensOuvertsSeulementPourHttpHttpsMailto)
{
    THtPanel panneau;
    panneau.resize(600, 400);
    QList<QUrl> ouverts;
    // Replaces the opener, so accepted addresses are collected in a list instead of being
    // launched.
    panneau.setOuvreurLiens([&](const QUrl &u) { ouverts << u; });
    // Three schemes that may be opened, then four links that must not be: a local file, a script,
    // a routine name that was not registered, and ftp.
    const QStringList liens = {"https://ex.fr/a",     "http://ex.fr/b", "mailto:vie@ecole.fr", "file:///etc/passwd",
                               "javascript:alert(1)", "hrx:Inconnue",   "ftp://ex.fr/c"};
    QStringList html;
    for (const QString &l : liens)
        html << THtml::A(l, "lien " + l) + "<br>";
    THtPanelParametres p;
    THtPanelBuilder::injecte(panneau, p, html);
    panneau.show();
    QApplication::processEvents();
    // The click must succeed for refused links too: they are drawn like the others, and the
    // filtering happens when they are followed.
    for (const QString &l : liens)
        ASSERT_TRUE(cliqueLien(panneau, l)) << l.toStdString();
    // The equality covers order and number, so an accepted link opened twice would fail as well.
    EXPECT_EQ(ouverts, QList<QUrl>({QUrl("https://ex.fr/a"), QUrl("http://ex.fr/b"), QUrl("mailto:vie@ecole.fr")}));
}

TEST_F(HtPanelBuilder, RenduQtDesAlertesEtIcones)
{
    // The conversion replaces the div and i elements with markup for Qt's rich text. The hint
    // becomes a title, the alert's colour is written inline, and the escaped "<" must come out
    // escaped exactly once.
    const QString qt = THtPanel::versHtmlQt(THtPanelBuilder::ICONE(TIconeHtPanel::tiaInformation, "Aide") + "\n" +
                                            THtPanelBuilder::ALERTE("a < b", TAlertes::taDanger, TCoinsAlerte::carres));
    EXPECT_FALSE(qt.contains("<div"));
    EXPECT_FALSE(qt.contains("<i class"));
    EXPECT_TRUE(qt.contains("title=\"Aide\""));
    EXPECT_TRUE(qt.contains("background-color: #F8D6D9"));
    EXPECT_TRUE(qt.contains("a &lt; b"));
}

TEST_F(HtPanelBuilder, EchelleReduiteLesPolices)
{
    THtPanel panneau;
    THtPanelParametres p;
    THtPanelBuilder::injecte(panneau, p, QString("x"));
    // At 100 the scale is neutral; at 50 the body's default 14px becomes 7px in the document's
    // style sheet. The content is injected beforehand, so changing the scale has to rebuild a
    // sheet already in place.
    adapteEchelleHtPanel(100, panneau);
    EXPECT_EQ(panneau.echelle(), 100);
    adapteEchelleHtPanel(50, panneau);
    EXPECT_EQ(panneau.echelle(), 50);
    EXPECT_TRUE(panneau.document()->defaultStyleSheet().contains("font-size: 7px"));
}

TEST_F(HtPanelBuilder, BoutonsEnRangeesQuelleQueSoitLeurClasse)
{
    QStringList html;
    html << THtPanelBuilder::DEBUT_DIV_CONTAINER_BOUTONS();
    // The last argument is the button's class. This variant and the "Contenu" one below take a
    // ready HTML fragment, so data passed to them has to be escaped by the caller.
    html << THtPanelBuilder::htmlBoutonCliquableExContenu(0, "idBtn1", "Etape1", "<b>Etape</b><br>une", "", "fait");
    html << THtPanelBuilder::htmlBoutonCliquable(1, "Etape2", "<b>deux</b>", "", "", false);
    html << THtPanelBuilder::ajouteBoutonToujoursDesactiveContenu(2, "<b>trois</b>", "");
    html << THtPanelBuilder::FIN_DIV();
    EXPECT_TRUE(html[1].contains("<span><b>Etape</b><br>une</span>"));     // a fragment goes in as it is
    EXPECT_TRUE(html[2].contains("<span>&lt;b&gt;deux&lt;/b&gt;</span>")); // a text is escaped
    EXPECT_TRUE(
        html[3].contains(R"(<div class="btn_desactive"><img  src="2" width="48" height="48"/><span><b>trois</b>)"));
    // Pairs of buttons per row and rows expected for the three buttons. 0 sets no limit, giving
    // one row; 2 gives a row of two and a row of one; 1 gives three rows.
    for (const auto &[parRangee, rangees] : {std::pair{0, 1}, std::pair{2, 2}, std::pair{1, 3}}) {
        const QString qt = THtPanel::versHtmlQt(html.join('\n'), parRangee);
        // Counts the joins between rows, which are one fewer than the rows: none for a single row.
        EXPECT_EQ(qt.count("</tr><tr>"), rangees - 1) << parRangee;
        // Any class with a routine is a link; the disabled class is not.
        EXPECT_TRUE(qt.contains("href=\"hrx:Etape1\""));
        EXPECT_TRUE(qt.contains("href=\"hrx:Etape2\""));
        // A link would close right after the button's text, so this sequence must be missing for
        // the disabled one.
        EXPECT_FALSE(qt.contains("<b>trois</b></a>"));
    }
}

TEST_F(HtPanelBuilder, ReglesDeClassesQueQtNeSuitPas)
{
    THtPanel panneau;
    panneau.resize(600, 300);
    panneau.setImages({glypheLibrairie(glValider)});
    // The uneven spaces around the colons are deliberate input: the rules must be recognised with
    // or without them.
    panneau.setCssLignes({".g { float: left;}", ".d { float : right; width : 40px; }",
                          ".petite { width: 24px; height: 24px; opacity : 0.3; }"});
    // The first div opens on one line and closes on the next, so the lines have to be converted as
    // one text. The paragraph separates the pair of floats from the lone one.
    panneau.setHtmlLignes({"<div class=\"ligne\"><span class=\"g\"><b>A</b></span>", "<span class=\"d\">B</span></div>",
                           "<p>suite</p>", "<div class=\"d\"><span><img class=\"petite\" src=\"0\"/></span></div>"});
    QList<QTextTable *> tables;
    // Tables are child frames of the root frame; the cast skips frames of other kinds.
    for (QTextFrame *f : panneau.document()->rootFrame()->childFrames())
        if (auto *t = qobject_cast<QTextTable *>(f))
            tables << t;
    // Floats side by side: one full-width row, each cell on its side; a lone float: one cell.
    ASSERT_EQ(tables.size(), 2);
    // Guards the cell lookups below, which need a second column.
    ASSERT_EQ(tables[0]->columns(), 2);
    EXPECT_EQ(tables[0]->format().width(), QTextLength(QTextLength::PercentageLength, 100));
    // Selects from the first to the last position of a cell in row 0 and returns its text without
    // formatting.
    const auto texte = [](QTextTable *t, int colonne) {
        QTextCursor c = t->cellAt(0, colonne).firstCursorPosition();
        c.setPosition(t->cellAt(0, colonne).lastPosition(), QTextCursor::KeepAnchor);
        return c.selectedText();
    };
    EXPECT_EQ(texte(tables[0], 0), "A");
    EXPECT_EQ(texte(tables[0], 1), "B");
    EXPECT_TRUE(tables[0]->cellAt(0, 1).firstCursorPosition().blockFormat().alignment() & Qt::AlignRight);
    // The left cell is tested too, since right alignment applied to the whole row would pass the
    // previous check.
    EXPECT_FALSE(tables[0]->cellAt(0, 0).firstCursorPosition().blockFormat().alignment() & Qt::AlignRight);
    EXPECT_EQ(tables[1]->columns(), 1);
    // The image takes its class's size and, faded by it, the faded mode.
    QTextImageFormat image;
    // Keeps the last image met, which is enough here because the HTML holds just one.
    for (QTextBlock b = panneau.document()->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat())
                image = it.fragment().charFormat().toImageFormat();
    // The tag has no width or height of its own, so 24 can come from nowhere but the class rule.
    EXPECT_EQ(image.width(), 24);
    EXPECT_EQ(image.height(), 24);
    // The name is the image's index followed by a suffix that asks for the faded drawing, here
    // triggered by the class's opacity of 0.3.
    EXPECT_EQ(image.name(), "0?gris");
}
