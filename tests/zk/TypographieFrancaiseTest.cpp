// French typography: « de » elided before a name, and the texts of the program checked for
// unaccented capitals, breakable spaces before « ? » and « ! », and inside guillemets.
#include "tests/support/LignesDesSources.h"
#include "zk/src/FormatFrancais.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <utility>

TEST(TypographieFrancaise, ComplementDeEliditDevantUneVoyelle)
{
    const struct
    {
        const char16_t *nom, *attendu;
    } cas[] = {
        {u"Paul", u"de Paul"},
        {u"ANDRÉ Paul", u"d'ANDRÉ Paul"},
        {u"andré", u"d'andré"},
        {u"Émilie", u"d'Émilie"},
        {u"ÉTIENNE", u"d'ÉTIENNE"},
        {u"Île", u"d'Île"},
        {u"Ursule", u"d'Ursule"},
        {u"Odile", u"d'Odile"},
        {u"Œdipe", u"d'Œdipe"},
        {u"Hugo", u"de Hugo"}, // h: elision depends on the word, « de » is never wrong
        {u"Yann", u"de Yann"},
        {u"ZOLA", u"de ZOLA"},
        {u"\"Accueil\"", u"de \"Accueil\""},
        {u"1er", u"de 1er"},
        {u"", u"de "},
    };
    for (const auto &c : cas)
        EXPECT_EQ(zk::complementDe(QString::fromUtf16(c.nom)), QString::fromUtf16(c.attendu))
            << QString::fromUtf16(c.nom).toStdString();
}

// The noun agrees with its count as French has it: singular below 2, 0 included.
TEST(TypographieFrancaise, NombreEtNomAccordes)
{
    const struct
    {
        qint64 nombre;
        const char16_t *attendu;
    } cas[] = {
        {0, u"0 barrette"},
        {1, u"1 barrette"},
        {2, u"2 barrettes"},
        {-1, u"-1 barrette"},
        {1250, u"1\u202F250 barrettes"},
    };
    for (const auto &c : cas)
        EXPECT_EQ(zk::nombreEtNom(c.nombre, QStringLiteral("barrette"), QStringLiteral("barrettes")),
                  QString::fromUtf16(c.attendu))
            << c.nombre;
}

// Every text the program writes, as a French reader sees it: a capital keeps its accent,
// a question or an exclamation is never separated from its mark. Trace lines and
// includes are not read by the user and are skipped.
TEST(TypographieFrancaise, LesTextesDuProgrammeSuiventLaTypographie)
{
    const QDir racine = racineDuDepot();
    ASSERT_TRUE(racine.exists(QStringLiteral("src/main.cpp"))) << racine.absolutePath().toStdString();
    const struct
    {
        const char *faute;
        QRegularExpression motif;
    } regles[] = {
        {"capitale sans accent",
         QRegularExpression(QStringLiteral(R"((?<![\w'])(Etape |Etude|Echec|Editer|Elément|Evénement|Eventuel|Equipe |)"
                                           R"(Etendre|Epaisseur|Equivalent|Iles )|(?<![\w'])A (propos|gauche|droite|)"
                                           R"(la fin|tout|moins|faire|partir|l'unité)\b)"))},
        {"orthographe", QRegularExpression(QStringLiteral("[Cc]lôn"))},
        {"espace sécable avant « ? » ou « ! »", QRegularExpression(QStringLiteral(R"(\S [?!](\s|$|\\|<))"))},
        // « "Planning de rentrée"? »: the mark glued to a word, a number or a quote.
        {"pas d'espace insécable avant « ? » ou « ! »",
         QRegularExpression(QStringLiteral(R"((?<!\\u00A0)(?<!\\u202F)(?<=[\p{L}\d»"'])[?!](\s|$|\\|<))"))},
    };
    QStringList fautes;
    const int lus = parcoursSources(
        racine, {QStringLiteral("src"), QStringLiteral("zk/src")}, [&](const QString &aChemin, const QString &aTexte) {
            const QStringList lignes = aTexte.split(QLatin1Char('\n'));
            for (const TLitteralSource &l : litterauxDuSource(aTexte)) {
                if (lignes.at(l.ligne - 1).contains(QStringLiteral("ZK_TRACE")))
                    continue;
                for (const auto &r : regles)
                    if (l.texte.contains(r.motif))
                        fautes << QStringLiteral("%1:%2: %3: \"%4\"")
                                      .arg(aChemin, QString::number(l.ligne), QString::fromUtf8(r.faute), l.texte);
            }
        });
    EXPECT_GT(lus, 100) << "the sources were not found";
    EXPECT_TRUE(fautes.isEmpty()) << fautes.join(QLatin1Char('\n')).toStdString();
}

// « and » hold to the text they quote by a no-break space each (written \u00A0, or as itself),
// so that a label never breaks a line just inside them. Every literal of the program is read,
// comments aside; a literal that shows the sign alone, not as a quote, is listed with why.
TEST(TypographieFrancaise, LesGuillemetsTiennentAuTexteParDesEspacesInsecables)
{
    const QDir racine = racineDuDepot();
    ASSERT_TRUE(racine.exists(QStringLiteral("src/main.cpp"))) << racine.absolutePath().toStdString();
    const std::map<std::pair<QString, QString>, const char *> signesSeuls{
        {{QStringLiteral("zk/src/gui/BarreOutils.cpp"), QStringLiteral("\\u00BB")},
         "the bar's overflow button, whose sign is no quote"},
    };
    static const QRegularExpression ouvrant(QStringLiteral("(?:«|\\\\u00[Aa][Bb])(?!\\x{00A0}|\\\\u00[Aa]0)"));
    static const QRegularExpression fermant(QStringLiteral("(?<!\\x{00A0})(?<!\\\\u00[Aa]0)(?:»|\\\\u00[Bb][Bb])"));
    QStringList fautes;
    std::set<std::pair<QString, QString>> servis;
    int guillemets = 0;
    const int lus = parcoursSources(
        racine, {QStringLiteral("src"), QStringLiteral("zk")}, [&](const QString &aChemin, const QString &aTexte) {
            for (const TLitteralSource &l : litterauxDuSource(aTexte)) {
                // In a raw literal a backslash is itself, never the start of \u00A0.
                const QString texte = l.brut ? QString(l.texte).replace(QLatin1Char('\\'), QLatin1Char('/')) : l.texte;
                const bool ouvrantSeul = texte.contains(ouvrant);
                const bool fermantSeul = texte.contains(fermant);
                guillemets += static_cast<int>(texte.count(QChar(0x00AB)) + texte.count(QChar(0x00BB)));
                if (!ouvrantSeul && !fermantSeul)
                    continue;
                if (signesSeuls.count({aChemin, l.texte}) != 0) {
                    servis.insert({aChemin, l.texte});
                    continue;
                }
                fautes << QStringLiteral("%1:%2: %3: \"%4\"")
                              .arg(aChemin, QString::number(l.ligne),
                                   ouvrantSeul ? QStringLiteral("« sans espace insécable après lui")
                                               : QStringLiteral("» sans espace insécable avant lui"),
                                   l.texte);
            }
        });
    EXPECT_GT(lus, 100) << "the sources were not found";
    EXPECT_GT(guillemets, 100) << "the literals were not read";
    EXPECT_TRUE(fautes.isEmpty()) << fautes.join(QLatin1Char('\n')).toStdString();
    for (const auto &[signe, pourquoi] : signesSeuls)
        EXPECT_EQ(servis.count(signe), 1U) << "no longer in the sources, out of the list: " << signe.first.toStdString()
                                           << " " << signe.second.toStdString() << " (" << pourquoi << ")";
}
