#include "zk/src/gui/LignesAvecChemins.h"

#include <QFontMetricsF>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <vector>

namespace zk {

namespace {

// The quotes the messages put round a path: straight double quotes, or French guillemets
// with a space inside (plain, no-break or narrow no-break: « /chemin »).
constexpr QChar GUILLEMET(0x22);
constexpr QChar GUILLEMET_OUVRANT(0x00AB);
constexpr QChar GUILLEMET_FERMANT(0x00BB);

bool estSeparateur(QChar aCaractere)
{
    return aCaractere == QLatin1Char('/') || aCaractere == QLatin1Char('\\');
}

// A quoted text is a path when it names a folder.
bool estChemin(QStringView aTexte)
{
    return aTexte.contains(QLatin1Char('/')) || aTexte.contains(QLatin1Char('\\'));
}

// The closing quote of the quote at aDebut, -1 when aDebut opens no quote or none closes it.
qsizetype guillemetFermant(const QString &aParagraphe, qsizetype aDebut)
{
    const QChar c = aParagraphe.at(aDebut);
    if (c == GUILLEMET)
        return aParagraphe.indexOf(GUILLEMET, aDebut + 1);
    if (c == GUILLEMET_OUVRANT)
        return aParagraphe.indexOf(GUILLEMET_FERMANT, aDebut + 1);
    return -1;
}

// For each position of a paragraph, whether a line may start there: where Unicode allows a
// break, except inside a quoted path, which has rules of its own, and beside a guillemet, which
// holds to the word it quotes as French typography wants (never « at a line's end, nor » at a
// line's start).
std::vector<bool> debutsPermis(const QString &aParagraphe)
{
    const qsizetype n = aParagraphe.size();
    std::vector<bool> permis(static_cast<std::size_t>(n) + 1, false);
    QTextBoundaryFinder chercheur(QTextBoundaryFinder::Line, aParagraphe);
    for (qsizetype p = chercheur.toNextBoundary(); p > 0 && p < n; p = chercheur.toNextBoundary())
        permis[static_cast<std::size_t>(p)] = true;
    const auto interdit = [&](qsizetype aDe, qsizetype aA) {
        for (qsizetype p = aDe; p <= aA; ++p)
            permis[static_cast<std::size_t>(p)] = false;
    };
    qsizetype i = 0;
    while (i < n) {
        const qsizetype fin = guillemetFermant(aParagraphe, i);
        // The path between the quotes, the spaces inside them aside.
        qsizetype debutChemin = i + 1;
        qsizetype finChemin = fin;
        while (debutChemin < finChemin && aParagraphe.at(debutChemin).isSpace())
            ++debutChemin;
        while (finChemin > debutChemin && aParagraphe.at(finChemin - 1).isSpace())
            --finChemin;
        if (fin < 0 || !estChemin(QStringView(aParagraphe).mid(debutChemin, finChemin - debutChemin))) {
            ++i;
            continue;
        }
        // The quote, its space, the first name and its separator hold together ("/tmp/, "C:\,
        // « /tmp/); then a break after a separator, or inside a long name
        // after « _ » or a space (a name without them is cut only when it cannot fit a line),
        // never at a hyphen nor before the closing quote (nor its space).
        interdit(i + 1, debutChemin);
        bool nomVu = false;
        bool premierNomFini = false;
        for (qsizetype k = debutChemin; k < finChemin; ++k) {
            const QChar c = aParagraphe.at(k);
            premierNomFini = premierNomFini || (nomVu && estSeparateur(c));
            nomVu = nomVu || !estSeparateur(c);
            permis[static_cast<std::size_t>(k) + 1] =
                premierNomFini && (estSeparateur(c) || c == QLatin1Char('_') || c.isSpace());
        }
        interdit(finChemin, fin);
        i = fin + 1;
    }
    // Any guillemet, closed or not, holds to the word beside it, its spaces with it.
    for (qsizetype p = 0; p < n; ++p) {
        const QChar c = aParagraphe.at(p);
        if (c == GUILLEMET_OUVRANT) {
            qsizetype mot = p + 1;
            while (mot < n && aParagraphe.at(mot).isSpace())
                ++mot;
            interdit(p + 1, mot);
        } else if (c == GUILLEMET_FERMANT) {
            qsizetype espaces = p;
            while (espaces > 0 && aParagraphe.at(espaces - 1).isSpace())
                --espaces;
            interdit(espaces, p);
        }
    }
    return permis;
}

// Of aFins, ends of the line that starts at aDebut in increasing order, the last whose line fits
// aLargeur (the first when none does). A longer line is never narrower: found by halving.
qsizetype derniereQuiTient(const QString &aParagraphe, qsizetype aDebut, const std::vector<qsizetype> &aFins,
                           const QFontMetricsF &aMetriques, qreal aLargeur)
{
    const auto tient = [&](qsizetype aFin) {
        return largeurLigne(QStringView(aParagraphe).mid(aDebut, aFin - aDebut), aMetriques) <= aLargeur;
    };
    // aFins[bas] fits (or is the first), aFins[haut] does not (or is past the last).
    std::size_t bas = 0;
    std::size_t haut = aFins.size();
    while (haut - bas > 1) {
        const std::size_t milieu = bas + (haut - bas) / 2;
        if (tient(aFins[milieu]))
            bas = milieu;
        else
            haut = milieu;
    }
    return aFins[bas];
}

// Where the line that starts at aDebut ends: at the last break that fits, else inside its first
// piece where the line is full (at least one character, so that the text goes on).
qsizetype finDeLigne(const QString &aParagraphe, const std::vector<bool> &aPermis, qsizetype aDebut,
                     const QFontMetricsF &aMetriques, qreal aLargeur)
{
    std::vector<qsizetype> fins;
    for (qsizetype p = aDebut + 1; p <= aParagraphe.size(); ++p)
        if (p == aParagraphe.size() || aPermis[static_cast<std::size_t>(p)])
            fins.push_back(p);
    if (largeurLigne(QStringView(aParagraphe).mid(aDebut, fins.front() - aDebut), aMetriques) <= aLargeur)
        return derniereQuiTient(aParagraphe, aDebut, fins, aMetriques, aLargeur);
    std::vector<qsizetype> caracteres;
    QTextBoundaryFinder chercheur(QTextBoundaryFinder::Grapheme, aParagraphe);
    chercheur.setPosition(aDebut);
    for (qsizetype p = chercheur.toNextBoundary(); p > 0 && p < fins.front(); p = chercheur.toNextBoundary())
        caracteres.push_back(p);
    return caracteres.empty() ? fins.front() : derniereQuiTient(aParagraphe, aDebut, caracteres, aMetriques, aLargeur);
}

} // namespace

qreal largeurLigne(QStringView aLigne, const QFontMetricsF &aMetriques)
{
    qsizetype longueur = aLigne.size();
    while (longueur > 0 && aLigne.at(longueur - 1).isSpace())
        --longueur;
    return aMetriques.horizontalAdvance(aLigne.first(longueur).toString());
}

QStringList lignesAvecChemins(const QString &aTexte, const QFontMetricsF &aMetriques, qreal aLargeur)
{
    QStringList lignes;
    for (const QString &paragraphe : aTexte.split(QLatin1Char('\n'))) {
        if (largeurLigne(paragraphe, aMetriques) <= aLargeur) {
            lignes << paragraphe;
            continue;
        }
        const std::vector<bool> permis = debutsPermis(paragraphe);
        for (qsizetype debut = 0; debut < paragraphe.size();) {
            const qsizetype fin = finDeLigne(paragraphe, permis, debut, aMetriques, aLargeur);
            lignes << paragraphe.mid(debut, fin - debut);
            debut = fin;
        }
    }
    return lignes;
}

qreal largeurInsecable(const QString &aTexte, const QFontMetricsF &aMetriques)
{
    qreal plusLarge = 0;
    for (const QString &paragraphe : aTexte.split(QLatin1Char('\n'))) {
        const std::vector<bool> permis = debutsPermis(paragraphe);
        qsizetype debut = 0;
        for (qsizetype p = 1; p <= paragraphe.size(); ++p) {
            if (p < paragraphe.size() && !permis[static_cast<std::size_t>(p)])
                continue;
            plusLarge = std::max(plusLarge, largeurLigne(QStringView(paragraphe).mid(debut, p - debut), aMetriques));
            debut = p;
        }
    }
    return plusLarge;
}

} // namespace zk
