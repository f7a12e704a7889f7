// Composed messages: the detail after « : » starts in lower case unless it is an acronym, a
// quote or a path; the joiners that hold a quoted path take nothing from the text read.
#include "zk/src/TextesComposes.h"

#include <gtest/gtest.h>

TEST(TextesComposes, LeDetailApresDeuxPointsCommenceEnMinuscule)
{
    const struct
    {
        const char16_t *detail, *attendu;
    } cas[] = {
        {u"Impossible d'écrire le fichier \"/tmp/a\"", u"impossible d'écrire le fichier \"/tmp/a\""},
        {u"Échec de la lecture", u"échec de la lecture"},
        {u"le disque est plein", u"le disque est plein"},
        {u"HTTP 404", u"HTTP 404"},
        {u"\"/tmp/a\"\u00A0: le disque est plein", u"\"/tmp/a\"\u00A0: le disque est plein"},
        {u"/tmp/a", u"/tmp/a"},
        {u"A", u"A"},
        {u"À 8h", u"À 8h"},
        {u"", u""},
    };
    for (const auto &c : cas)
        EXPECT_EQ(zk::suiteApresDeuxPoints(QString::fromUtf16(c.detail)), QString::fromUtf16(c.attendu))
            << QString::fromUtf16(c.detail).toStdString();
    EXPECT_EQ(zk::contexteEtDetail(QStringLiteral("Vos données n'ont pas pu être sauvées"),
                                   QStringLiteral("Impossible d'écrire le fichier \"/tmp/a\"\u00A0: le disque est plein")),
              QStringLiteral("Vos données n'ont pas pu être sauvées\u00A0: impossible d'écrire le fichier "
                             "\"/tmp/a\"\u00A0: le disque est plein"));
}

TEST(TextesComposes, LesJointuresDUnCheminNeChangentPasLeTexteLu)
{
    const QString texte = QStringLiteral("Impossible d'écrire \"/tmp/a-b/c d\"\u00A0: \"C:\\Données\" et \"rien\".");
    const QString affiche = zk::cheminsInsecables(texte);
    EXPECT_GT(affiche.size(), texte.size());
    EXPECT_EQ(zk::sansJointures(affiche), texte);
    // Neither a quoted name nor a lone quote is a path.
    for (const QString &t : {QStringLiteral("Le poste \"Cour - Préau\" et un \" seul"), QStringLiteral("a/b \"")})
        EXPECT_EQ(zk::cheminsInsecables(t), t);
}
