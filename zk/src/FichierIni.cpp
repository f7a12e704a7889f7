#include "zk/src/FichierIni.h"

#include "zk/src/FichierASoi.h"
#include "zk/src/MessagesSysteme.h"
#include "zk/src/classes/TFichierAtomique.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <iterator>
#include <unistd.h>
#include <utility>

namespace zk {

namespace {

// Settings are a few lines: anything larger is not the program's.
constexpr qsizetype TAILLE_MAXIMALE = 1024 * 1024;

// The settings library's name for the keys outside any section.
const QString SECTION_GENERALE = QStringLiteral("General");

bool estChiffreHexa(char16_t c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

int valeurHexa(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

int valeurOctale(char c)
{
    return c >= '0' && c <= '7' ? c - '0' : -1;
}

// "section/key" as its section and the key within it.
std::pair<QString, QString> decoupe(const QString &aCle)
{
    const qsizetype barre = aCle.indexOf(QLatin1Char('/'));
    if (barre < 0)
        return {QString(), aCle};
    return {aCle.left(barre), aCle.mid(barre + 1)};
}

// Spaces and tabs at the end of aTexte, past aLimite, go.
void coupeEspacesFinaux(QString &aTexte, qsizetype aLimite)
{
    qsizetype n = aTexte.size();
    while (n > aLimite && (aTexte.at(n - 1) == QLatin1Char(' ') || aTexte.at(n - 1) == QLatin1Char('\t')))
        --n;
    aTexte.truncate(n);
}

} // namespace

TFichierIni::TFichierIni(QString aFichier) : FFichier(std::move(aFichier))
{
    const TFichierASoi fichier = ouvreFichierASoi(FFichier, O_RDONLY);
    if (!fichier.estOuvert()) {
        if (fichier.FErreur != ENOENT)
            FRaisonLecture = fichier.FRaison;
        return;
    }
    QByteArray octets;
    char bloc[8192];
    for (;;) {
        const ssize_t lus = ::read(fichier.FDescripteur.get(), bloc, sizeof bloc);
        if (lus < 0 && errno == EINTR)
            continue;
        if (lus < 0) {
            FRaisonLecture = messageErreurSysteme(errno);
            return;
        }
        if (lus == 0)
            break;
        octets.append(bloc, lus);
        if (octets.size() > TAILLE_MAXIMALE) {
            FRaisonLecture = QStringLiteral("le fichier est trop volumineux");
            return;
        }
    }
    lis(octets);
}

TFichierIni TFichierIni::deTexte(const QByteArray &aOctets)
{
    TFichierIni ini;
    ini.lis(aOctets);
    return ini;
}

void TFichierIni::lis(const QByteArray &aOctets)
{
    const auto sectionNommee = [this](const QString &aNom) -> TSection & {
        for (TSection &s : FSections)
            if (s.FNom == aNom)
                return s;
        return FSections.emplace_back(TSection{aNom, {}});
    };
    QString courante;
    for (QByteArray ligne : aOctets.split('\n')) {
        // A line that ends "\r\n", or with more carriage returns: none is part of the value.
        while (ligne.endsWith('\r'))
            ligne.chop(1);
        const QByteArray nette = ligne.trimmed();
        if (nette.isEmpty() || nette.startsWith(';') || nette.startsWith('#'))
            continue;
        if (nette.startsWith('[')) {
            const qsizetype fin = nette.indexOf(']');
            QString nom = cleLue(nette.mid(1, fin < 0 ? -1 : fin - 1).trimmed());
            // [General] holds the keys outside any section; a section of that very name is [%General].
            if (nom.compare(SECTION_GENERALE, Qt::CaseInsensitive) == 0)
                nom.clear();
            else if (nom.compare(QLatin1Char('%') + SECTION_GENERALE, Qt::CaseInsensitive) == 0)
                nom = SECTION_GENERALE;
            courante = nom;
            continue;
        }
        const qsizetype egal = ligne.indexOf('=');
        const QByteArray brute = egal > 0 ? ligne.left(egal).trimmed() : QByteArray();
        if (brute.isEmpty())
            continue;
        TEntree e{cleLue(brute), brute, ligne.mid(egal + 1)};
        TSection &section = sectionNommee(courante);
        const auto meme = std::find_if(section.FEntrees.begin(), section.FEntrees.end(),
                                       [&e](const TEntree &aAutre) { return aAutre.FCle == e.FCle; });
        if (meme != section.FEntrees.end())
            *meme = std::move(e);
        else
            section.FEntrees.append(std::move(e));
    }
}

const TFichierIni::TEntree *TFichierIni::entree(const QString &aCle) const
{
    const auto [nom, cle] = decoupe(aCle);
    for (const TSection &s : FSections)
        if (s.FNom == nom)
            for (const TEntree &e : s.FEntrees)
                if (e.FCle == cle)
                    return &e;
    return nullptr;
}

TFichierIni::TEntree *TFichierIni::entree(const QString &aCle, bool aCreer)
{
    if (const TEntree *e = std::as_const(*this).entree(aCle))
        return const_cast<TEntree *>(e);
    if (!aCreer)
        return nullptr;
    const auto [nom, cle] = decoupe(aCle);
    TSection *section = nullptr;
    for (TSection &s : FSections)
        if (s.FNom == nom)
            section = &s;
    if (!section)
        section = &FSections.emplace_back(TSection{nom, {}});
    return &section->FEntrees.emplace_back(TEntree{cle, cleEchappee(cle), QByteArray()});
}

QVariant TFichierIni::valeur(const QString &aCle) const
{
    const TEntree *e = entree(aCle);
    return e ? texteLu(e->FValeur) : QVariant();
}

bool TFichierIni::contient(const QString &aCle) const
{
    return entree(aCle) != nullptr;
}

QStringList TFichierIni::cles(const QString &aSection) const
{
    QStringList cles;
    for (const TSection &s : FSections)
        if (s.FNom == aSection)
            for (const TEntree &e : s.FEntrees)
                cles << e.FCle;
    return cles;
}

void TFichierIni::fixe(const QString &aCle, const QString &aTexte)
{
    entree(aCle, true)->FValeur = texteEchappe(aTexte);
}

void TFichierIni::fixe(const QString &aCle, int aEntier)
{
    entree(aCle, true)->FValeur = QByteArray::number(aEntier);
}

void TFichierIni::fixe(const QString &aCle, bool aBooleen)
{
    entree(aCle, true)->FValeur = aBooleen ? QByteArrayLiteral("true") : QByteArrayLiteral("false");
}

QByteArray TFichierIni::texte() const
{
    QByteArray texte;
    for (const TSection &s : FSections) {
        if (s.FEntrees.isEmpty())
            continue;
        if (!texte.isEmpty())
            texte += '\n';
        texte += '[';
        texte += s.FNom.isEmpty()             ? SECTION_GENERALE.toLatin1()
                 : s.FNom == SECTION_GENERALE ? QByteArrayLiteral("%General")
                                              : cleEchappee(s.FNom);
        texte += "]\n";
        for (const TEntree &e : s.FEntrees) {
            texte += e.FBrute;
            texte += '=';
            texte += e.FValeur;
            texte += '\n';
        }
    }
    return texte;
}

void TFichierIni::ecris() const
{
    TFichierAtomique::ecrireFichier(FFichier, texte(), TPermissionsFichier::conservees, TLiensCible::refuses);
}

QByteArray TFichierIni::texteEchappe(const QString &aTexte)
{
    // A text that starts with "@" takes a second one: "@" alone marks the library's other types.
    const QString texte = aTexte.startsWith(QLatin1Char('@')) ? QLatin1Char('@') + aTexte : aTexte;
    QByteArray r;
    QString suite; // plain characters, written as UTF-8 together
    const auto vide = [&r, &suite] {
        r += suite.toUtf8();
        suite.clear();
    };
    bool guillemets = false;
    // After a numeric escape, a hexadecimal digit would be read as part of it.
    bool chiffreEchappe = false;
    for (const QChar q : texte) {
        const char16_t c = q.unicode();
        if (c == ';' || c == ',' || c == '=')
            guillemets = true;
        if (chiffreEchappe && estChiffreHexa(c)) {
            vide();
            r += "\\x" + QByteArray::number(c, 16);
            continue;
        }
        chiffreEchappe = false;
        static constexpr std::pair<char16_t, char> NOMMES[] = {{'\a', 'a'}, {'\b', 'b'}, {'\f', 'f'},
                                                               {'\n', 'n'}, {'\r', 'r'}, {'\t', 't'},
                                                               {'\v', 'v'}, {'"', '"'},  {'\\', '\\'}};
        const auto nomme =
            std::find_if(std::begin(NOMMES), std::end(NOMMES), [c](const auto &aPaire) { return aPaire.first == c; });
        if (nomme != std::end(NOMMES)) {
            vide();
            r += '\\';
            r += nomme->second;
        } else if (c == 0) {
            vide();
            r += "\\0";
            chiffreEchappe = true;
        } else if (c <= 0x1F) {
            vide();
            r += "\\x" + QByteArray::number(c, 16);
            chiffreEchappe = true;
        } else {
            suite += q;
        }
    }
    vide();
    if (guillemets || (!r.isEmpty() && (r.front() == ' ' || r.back() == ' ')))
        r = '"' + r + '"';
    return r;
}

QVariant TFichierIni::texteLu(const QByteArray &aBrut)
{
    QString texte;
    bool liste = false;
    bool dansGuillemets = false;
    bool cite = false;    // the current item had quotes
    qsizetype limite = 0; // the spaces that end an item go only past the last escape
    qsizetype i = 0;
    const qsizetype n = aBrut.size();
    const auto sauteEspaces = [&] {
        while (i < n && (aBrut.at(i) == ' ' || aBrut.at(i) == '\t'))
            ++i;
    };
    sauteEspaces();
    while (i < n) {
        const char c = aBrut.at(i);
        if (c == '\\') {
            if (++i >= n)
                break;
            const char e = aBrut.at(i++);
            static constexpr std::pair<char, char> NOMMES[] = {{'a', '\a'}, {'b', '\b'},  {'f', '\f'}, {'n', '\n'},
                                                               {'r', '\r'}, {'t', '\t'},  {'v', '\v'}, {'"', '"'},
                                                               {'?', '?'},  {'\'', '\''}, {'\\', '\\'}};
            const auto nomme = std::find_if(std::begin(NOMMES), std::end(NOMMES),
                                            [e](const auto &aPaire) { return aPaire.first == e; });
            if (nomme != std::end(NOMMES)) {
                texte += QLatin1Char(nomme->second);
            } else if (e == 'x') {
                if (i < n && valeurHexa(aBrut.at(i)) >= 0) {
                    char16_t valeur = 0;
                    for (int h; i < n && (h = valeurHexa(aBrut.at(i))) >= 0; ++i)
                        valeur = static_cast<char16_t>((valeur << 4) + h);
                    texte += QChar(valeur);
                }
            } else if (const int o = valeurOctale(e); o >= 0) {
                char16_t valeur = static_cast<char16_t>(o);
                for (int h; i < n && (h = valeurOctale(aBrut.at(i))) >= 0; ++i)
                    valeur = static_cast<char16_t>((valeur << 3) + h);
                texte += QChar(valeur);
            } else if (e == '\n' || e == '\r') {
                // A line carried on: its end is no character.
                if (i < n && (aBrut.at(i) == '\n' || aBrut.at(i) == '\r') && aBrut.at(i) != e)
                    ++i;
            }
            // Any other escaped character is dropped.
            limite = texte.size();
        } else if (c == '"') {
            ++i;
            cite = true;
            dansGuillemets = !dansGuillemets;
            if (!dansGuillemets)
                sauteEspaces();
            limite = texte.size();
        } else if (c == ',' && !dansGuillemets) {
            // A list: no text.
            liste = true;
            texte.clear();
            cite = false;
            limite = 0;
            ++i;
            sauteEspaces();
        } else {
            qsizetype j = i + 1;
            while (j < n && aBrut.at(j) != '\\' && aBrut.at(j) != '"' && aBrut.at(j) != ',')
                ++j;
            texte += QString::fromUtf8(aBrut.constData() + i, j - i);
            i = j;
        }
    }
    if (!cite)
        coupeEspacesFinaux(texte, limite);
    if (liste)
        return QVariant();
    if (texte.startsWith(QLatin1Char('@'))) {
        if (texte.startsWith(QStringLiteral("@@")))
            return QVariant(texte.mid(1));
        // A text that holds a NUL is marked so.
        if (texte.startsWith(QStringLiteral("@String(")) && texte.endsWith(QLatin1Char(')')))
            return QVariant(texte.mid(8, texte.size() - 9));
        if (texte.startsWith(QStringLiteral("@ByteArray(")) && texte.endsWith(QLatin1Char(')')))
            return QVariant(QString::fromUtf8(texte.mid(11, texte.size() - 12).toLatin1()));
        // The library's other types (@Invalid(), @Variant(...), @Rect(...)): no text.
        return QVariant();
    }
    return QVariant(texte);
}

QByteArray TFichierIni::cleEchappee(const QString &aCle)
{
    QByteArray r;
    for (const QChar q : aCle) {
        const char16_t c = q.unicode();
        if (c == '/')
            r += '\\';
        else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
                 c == '.')
            r += static_cast<char>(c);
        else if (c <= 0xFF)
            r += '%' + QByteArray::number(c, 16).toUpper().rightJustified(2, '0');
        else
            r += "%U" + QByteArray::number(c, 16).toUpper().rightJustified(4, '0');
    }
    return r;
}

QString TFichierIni::cleLue(const QByteArray &aBrut)
{
    const QString decode = QString::fromUtf8(aBrut);
    QString r;
    qsizetype i = 0;
    const qsizetype n = decode.size();
    while (i < n) {
        const QChar c = decode.at(i);
        if (c == QLatin1Char('\\')) {
            r += QLatin1Char('/');
            ++i;
            continue;
        }
        if (c != QLatin1Char('%') || i == n - 1) {
            r += c;
            ++i;
            continue;
        }
        const bool large = decode.at(i + 1) == QLatin1Char('U');
        const qsizetype debut = i + (large ? 2 : 1);
        const qsizetype chiffres = large ? 4 : 2;
        bool ok = false;
        const ushort code = debut + chiffres <= n ? decode.mid(debut, chiffres).toUShort(&ok, 16) : 0;
        if (!ok) {
            r += c;
            ++i;
            continue;
        }
        r += QChar(code);
        i = debut + chiffres;
    }
    return r;
}

} // namespace zk
