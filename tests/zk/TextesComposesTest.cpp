// Composed messages: the detail after « : » starts in lower case unless it is an acronym, a
// quote or a path.
#include "zk/src/TextesComposes.h"

#include <gtest/gtest.h>

// Checks that only a capital opening an ordinary word is lowered, accented ones such as É
// included. What starts with a quote, a slash or an acronym, and the empty text, must come back
// unchanged.
TEST(TextesComposes, LeDetailApresDeuxPointsCommenceEnMinuscule)
{
    const struct
    {
        // "A" and "À 8h" pin the one-letter word: with no lower-case letter right after it, the
        // capital stays.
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
    // Only the detail's first letter changes; its own colon, quoted path and no-break space pass
    // through intact.
    EXPECT_EQ(zk::contexteEtDetail(QStringLiteral("Vos données n'ont pas pu être sauvées"),
                                   QStringLiteral("Impossible d'écrire le fichier \"/tmp/a\"\u00A0: le disque est plein")),
              QStringLiteral("Vos données n'ont pas pu être sauvées\u00A0: impossible d'écrire le fichier "
                             "\"/tmp/a\"\u00A0: le disque est plein"));
}
