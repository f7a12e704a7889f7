#include "zk/src/TextesComposes.h"

namespace zk {

namespace {

constexpr QChar JOINTURE(0x2060);
// A break where the layout finds none (after « _ »).
constexpr QChar COUPURE(0x200B);
// The straight double quote that the messages put round a path.
constexpr QChar GUILLEMET(0x22);

bool estSeparateur(QChar aCaractere)
{
    return aCaractere == QLatin1Char('/') || aCaractere == QLatin1Char('\\');
}

// A quoted text is a path when it names a folder and stays on one line.
bool estChemin(QStringView aTexte)
{
    return (aTexte.contains(QLatin1Char('/')) || aTexte.contains(QLatin1Char('\\'))) &&
           !aTexte.contains(QLatin1Char('\n'));
}

} // namespace

QString suiteApresDeuxPoints(const QString &aDetail)
{
    QString detail = aDetail;
    // « Impossible » opens a sentence; « HTTP », « "/tmp" » or « É » alone do not.
    if (detail.size() > 1 && detail.at(0).isUpper() && detail.at(1).isLower())
        detail[0] = detail.at(0).toLower();
    return detail;
}

QString contexteEtDetail(const QString &aContexte, const QString &aDetail)
{
    return aContexte + QStringLiteral("\u00A0: ") + suiteApresDeuxPoints(aDetail);
}

QString cheminsInsecables(const QString &aTexte)
{
    QString resultat;
    resultat.reserve(aTexte.size() * 2);
    qsizetype i = 0;
    while (i < aTexte.size()) {
        const QChar c = aTexte.at(i);
        resultat += c;
        const qsizetype fin = c == GUILLEMET ? aTexte.indexOf(GUILLEMET, i + 1) : -1;
        if (fin < 0 || !estChemin(QStringView(aTexte).mid(i + 1, fin - i - 1))) {
            ++i;
            continue;
        }
        // Inside the quotes: the quote, the first name and its separator hold together; then a
        // break after a separator, or inside a name after « _ » or a space, as a label that
        // cannot break a long name clips it (the layout breaks at a space whatever follows).
        bool nomVu = false;
        bool premierNomFini = false;
        for (qsizetype k = i + 1; k < fin; ++k) {
            const QChar p = aTexte.at(k);
            resultat += p;
            premierNomFini = premierNomFini || (nomVu && estSeparateur(p));
            nomVu = nomVu || !estSeparateur(p);
            if (premierNomFini && p == QLatin1Char('_')) {
                resultat += COUPURE;
                continue;
            }
            if ((premierNomFini && estSeparateur(p)) || p.isSpace())
                continue;
            if (k + 1 < fin)
                resultat += JOINTURE;
        }
        resultat += GUILLEMET;
        i = fin + 1;
    }
    return resultat;
}

QString sansJointures(const QString &aTexte)
{
    QString texte = aTexte;
    return texte.remove(JOINTURE).remove(COUPURE);
}

} // namespace zk
