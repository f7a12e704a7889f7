#include "zk/src/classes/TexteEnregistrable.h"

#include "zk/src/Exception.h"

#include <QStringList>

namespace zk {

namespace {

// "65 536": the French grouping, whatever the system's locale.
QString nombreGroupe(qsizetype aNombre)
{
    QString chiffres = QString::number(aNombre);
    for (qsizetype i = chiffres.size() - 3; i > 0; i -= 3)
        chiffres.insert(i, QChar(0x202F));
    return chiffres;
}

QString codeCaractere(char32_t aCode)
{
    return QStringLiteral("U+%1").arg(static_cast<uint>(aCode), 4, 16, QLatin1Char('0')).toUpper();
}

} // namespace

QString raisonTexteNonEnregistrable(QStringView aTexte)
{
    const qsizetype n = aTexte.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = aTexte[i].unicode();
        if (!uniteNonEnregistrable(u))
            continue;
        // A whole pair is named as the character it makes; a lone half, or a unit that
        // cannot be shown, by its code alone.
        if (QChar::isHighSurrogate(u) && i + 1 < n && QChar::isLowSurrogate(aTexte[i + 1].unicode())) {
            const char32_t code = QChar::surrogateToUcs4(u, aTexte[i + 1].unicode());
            return QStringLiteral("Le caractère « %1 » (%2) ne peut pas être enregistré dans le fichier de données.")
                .arg(aTexte.mid(i, 2).toString(), codeCaractere(code));
        }
        if (QChar::isSurrogate(u))
            return QStringLiteral("Le caractère %1 ne peut pas être enregistré dans le fichier de données.")
                .arg(codeCaractere(u));
        return QStringLiteral("Le caractère « %1 » (%2) ne peut pas être enregistré dans le fichier de données.")
            .arg(QString(QChar(u)), codeCaractere(u));
    }
    if (n > LONGUEUR_MAXIMALE_TEXTE)
        return QStringLiteral("Ce texte est trop long pour être enregistré dans le fichier de données (%1 caractères, "
                              "%2 au plus).")
            .arg(nombreGroupe(n), nombreGroupe(LONGUEUR_MAXIMALE_TEXTE));
    return {};
}

const QString &verifieTexteEnregistrable(const QString &aTexte)
{
    const QString raison = raisonTexteNonEnregistrable(aTexte);
    if (!raison.isEmpty())
        throw Exception(raison);
    return aTexte;
}

void verifieTextesEnregistrables(const QStringList &aTextes)
{
    for (const QString &t : aTextes)
        verifieTexteEnregistrable(t);
}

QString texteRenduEnregistrable(const QString &aTexte)
{
    if (texteEnregistrable(aTexte))
        return aTexte;
    QString resultat;
    resultat.reserve(aTexte.size());
    for (qsizetype i = 0; i < aTexte.size() && resultat.size() < LONGUEUR_MAXIMALE_TEXTE; ++i) {
        const char16_t u = aTexte[i].unicode();
        if (!uniteNonEnregistrable(u)) {
            resultat.append(QChar(u));
            continue;
        }
        resultat.append(QChar::ReplacementCharacter);
        if (QChar::isHighSurrogate(u) && i + 1 < aTexte.size() && QChar::isLowSurrogate(aTexte[i + 1].unicode()))
            ++i; // a whole pair is one character
    }
    return resultat;
}

} // namespace zk
