// The project's own sources read as text, for the tests that check what they say.
#pragma once

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

// The clone's root, two folders above the test data the build points the tests at.
inline QDir racineDuDepot()
{
    return QDir(QDir::cleanPath(qEnvironmentVariable("HORAXIS_TEST_DATA") + QStringLiteral("/../..")));
}

// Calls aFichier(path from the root, text) for every *.cpp and *.h below the folders named.
// Returns how many files were read, so that a tree not found is not taken for a clean one; a
// file that cannot be read fails the test.
template <typename Fichier>
int parcoursSources(const QDir &aRacine, const QStringList &aDossiers, Fichier &&aFichier)
{
    int lus = 0;
    for (const QString &dossier : aDossiers) {
        QDirIterator it(aRacine.filePath(dossier), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile fichier(it.next());
            if (!fichier.open(QIODevice::ReadOnly)) {
                ADD_FAILURE() << "unreadable: " << fichier.fileName().toStdString();
                continue;
            }
            ++lus;
            aFichier(aRacine.relativeFilePath(fichier.fileName()), QString::fromUtf8(fichier.readAll()));
        }
    }
    return lus;
}

// Calls aLigne(path from the root, line number from 1, line) for every line of every *.cpp and *.h
// below the folders named. Returns how many files were read.
template <typename Ligne>
int parcoursLignesDesSources(const QDir &aRacine, const QStringList &aDossiers, Ligne &&aLigne)
{
    return parcoursSources(aRacine, aDossiers, [&](const QString &aChemin, const QString &aTexte) {
        int numero = 0;
        for (const QString &ligne : aTexte.split(QLatin1Char('\n')))
            aLigne(aChemin, ++numero, ligne);
    });
}

// A part of a C++ source that is not code.
struct TMorceauSource
{
    enum class TGenre : char {
        commentaire,
        directive, // a preprocessor line, up to its line break (an include's name with it)
        chaine,
        caractere,
    };
    TGenre genre;
    qsizetype debut; // its first character: a comment's slash, a directive's #, a literal's opening quote
    qsizetype fin;   // past its last: a literal's closing quote (a raw one's delimiter with it)
    // A literal's text, as written between its quotes (escapes kept, a raw one's delimiters aside).
    qsizetype debutTexte;
    qsizetype finTexte;
    bool brut; // a raw string literal: a backslash in it is itself
};

// A character of a word or a number: a letter, a digit, « _ », or any beyond ASCII.
constexpr bool estCaractereDeMot(char16_t c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_' || c >= 0x80;
}

// The comments, preprocessor lines and literals of aSource, in order; what lies between them is
// code. A prefix (u8, u, L, R) stays in the code before its literal's quote; a quote inside a
// number (1'000) is a digit separator. Read on the bare characters, as the tests run unoptimised.
inline std::vector<TMorceauSource> morceauxHorsCode(const QString &aSource)
{
    using G = TMorceauSource::TGenre;
    std::vector<TMorceauSource> morceaux;
    const qsizetype n = aSource.size();
    const char16_t *s = reinterpret_cast<const char16_t *>(aSource.utf16()); // s[n] is 0
    const auto finDeLigne = [&](qsizetype i) {
        const qsizetype f = aSource.indexOf(QLatin1Char('\n'), i);
        return f < 0 ? n : f;
    };
    bool debutDeLigne = true;
    qsizetype i = 0;
    while (i < n) {
        const char16_t c = s[i];
        if (c == u'\n' || c == u' ' || c == u'\t' || c == u'\r' || c == u'\f' || c == u'\v') {
            debutDeLigne = debutDeLigne || c == u'\n';
            ++i;
            continue;
        }
        const bool premier = std::exchange(debutDeLigne, false);
        if (premier && c == u'#') {
            const qsizetype f = finDeLigne(i);
            morceaux.push_back({G::directive, i, f, i, f, false});
        } else if (c == u'/' && s[i + 1] == u'/') {
            const qsizetype f = finDeLigne(i);
            morceaux.push_back({G::commentaire, i, f, i, f, false});
        } else if (c == u'/' && s[i + 1] == u'*') {
            const qsizetype fin = aSource.indexOf(QStringLiteral("*/"), i + 2);
            const qsizetype f = fin < 0 ? n : fin + 2;
            morceaux.push_back({G::commentaire, i, f, i, f, false});
        } else if (c >= u'0' && c <= u'9') {
            // A number, its separators and the sign of its exponent with it.
            for (++i; i < n; ++i) {
                const char16_t d = s[i];
                const char16_t avant = s[i - 1];
                const bool exposant =
                    (d == u'+' || d == u'-') && (avant == u'e' || avant == u'E' || avant == u'p' || avant == u'P');
                if (!estCaractereDeMot(d) && d != u'.' && d != u'\'' && !exposant)
                    break;
            }
            continue;
        } else if (estCaractereDeMot(c)) {
            const qsizetype debutMot = i;
            while (i < n && estCaractereDeMot(s[i]))
                ++i;
            if (s[i] != u'"')
                continue; // an identifier
            const QStringView mot(s + debutMot, i - debutMot);
            const bool brut = mot == u"R" || mot == u"u8R" || mot == u"uR" || mot == u"UR" || mot == u"LR";
            const qsizetype parenthese = brut ? aSource.indexOf(QLatin1Char('('), i) : -1;
            if (parenthese < 0)
                continue; // the prefix of a literal read next
            // R"delimiter( ... )delimiter"
            const QString fermeture = QLatin1Char(')') + aSource.mid(i + 1, parenthese - i - 1) + QLatin1Char('"');
            const qsizetype f = aSource.indexOf(fermeture, parenthese + 1);
            morceaux.push_back({G::chaine, i, f < 0 ? n : f + fermeture.size(), parenthese + 1, f < 0 ? n : f, true});
        } else if (c == u'"' || c == u'\'') {
            qsizetype j = i + 1;
            while (j < n && s[j] != c && s[j] != u'\n')
                j += s[j] == u'\\' ? 2 : 1;
            j = std::min(j, n);
            const bool fermee = s[j] == c;
            morceaux.push_back({c == u'"' ? G::chaine : G::caractere, i, fermee ? j + 1 : j, i + 1, j, false});
        } else {
            ++i;
            continue;
        }
        i = morceaux.back().fin;
    }
    return morceaux;
}

// A string literal of a source.
struct TLitteralSource
{
    int ligne;     // where its text starts, from 1
    QString texte; // as written between its quotes (escapes kept)
    bool brut;     // a raw literal: a backslash in it is itself
};

// The string literals of aSource, outside comments and preprocessor lines.
inline std::vector<TLitteralSource> litterauxDuSource(const QString &aSource)
{
    std::vector<TLitteralSource> litteraux;
    int ligne = 1;
    qsizetype compte = 0;
    for (const TMorceauSource &m : morceauxHorsCode(aSource)) {
        if (m.genre != TMorceauSource::TGenre::chaine)
            continue;
        ligne += static_cast<int>(QStringView(aSource).mid(compte, m.debutTexte - compte).count(QLatin1Char('\n')));
        compte = m.debutTexte;
        litteraux.push_back({ligne, aSource.mid(m.debutTexte, m.finTexte - m.debutTexte), m.brut});
    }
    return litteraux;
}
