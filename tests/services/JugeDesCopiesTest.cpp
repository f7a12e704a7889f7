// Whose a copy is, in the code that writes, adopts, notes, counts or removes one: never its owner
// alone, which on a share that shows one owner for every file is anybody's. The owner's judges are
// called there only for the program's own files (her notes, her session record, the settings'
// copy), for the system's own rights (a mode only the owner may change, a sticky folder), and in
// the rule of whose a copy is itself; each such function is named below with why. A new call
// elsewhere fails here, naming the function that holds it.
#include "tests/support/LignesDesSources.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

namespace {

// The functions that may ask a file's owner, by file, each with why.
const std::map<std::pair<QString, QString>, const char *> &permises()
{
    static const std::map<std::pair<QString, QString>, const char *> liste{
        // The rule itself and what it rests on.
        {{"zk/src/CopieRelue.cpp", "estFichierASoi"}, "the owner's judge itself"},
        {{"zk/src/CopieRelue.cpp", "raisonPasASoi"}, "the owner's judge itself"},
        {{"zk/src/CopieRelue.cpp", "TAuteurCopie::deProprietaire"}, "the owner's judge itself"},
        {{"zk/src/CopieRelue.cpp", "jugeParProprietaire"}, "the owner's judge itself"},
        {{"zk/src/CopieRelue.cpp", "relisCopie"}, "whether anybody else could have written it: the file's rights"},
        {{"src/classes/copies/AuteurCopie.cpp", "auteurCopie"}, "the rule: off a share that shows one owner"},
        {{"src/classes/copies/LectureCopies.cpp", "auteurDerniereEcriture"},
         "the data file off a share that shows one owner: a save renames its writer's file into place"},
        {{"src/classes/copies/LectureCopies.cpp", "raisonSauvegardeNonSure"},
         "whether a backup may be read back at all: its writer is not read"},
        // The system's own rights.
        {{"zk/src/CopieEcrite.cpp", "renommageRefuseParLeBitCollant"}, "what a sticky folder lets its owners do"},
        {{"src/classes/copies/FichierIllisible.cpp", "lectureRetablissable"}, "only the owner may change a mode"},
        {{"src/classes/copies/FichierIllisible.cpp", "retablisLecture"}, "only the owner may change a mode"},
        // The program's own files.
        {{"zk/src/CopieEcrite.cpp", "effaceSiASoi"}, "removes the program's own files: a probe, her notes, her record"},
        {{"src/classes/copies/NotesPersonnelles.cpp", "cheminRetenu"}, "her notes' own path, in her private folder"},
        {{"src/classes/copies/NotesPersonnelles.cpp", "lisFichierNotes"}, "her notes, in her private folder"},
        {{"src/classes/copies/NotesPersonnelles.cpp", "modifieNotesPersonnelles"}, "her notes, in her private folder"},
        {{"src/classes/copies/SuiviSession.cpp", "raisonNomPris"}, "her session record, named after her account"},
        {{"src/classes/copies/SuiviSession.cpp", "lisEtatSessionFichier"},
         "her session record, named after her account"},
        {{"src/classes/copies/SuiviSession.cpp", "TSuiviSession::ecris"}, "her session record, named after her account"},
        {{"src/classes/copies/EmplacementsFichiers.cpp", "renvoieNomFichierIni"}, "her settings beside the data file"},
        {{"src/classes/copies/EmplacementsFichiers.cpp", "renvoieNomFichierIniAnterieur"},
         "her settings beside the data file"},
    };
    return liste;
}

// aTexte with its comments, string and character literals and preprocessor lines blanked (line
// breaks kept, a literal's quotes too), so that only code is read.
QString codeSeul(const QString &aTexte)
{
    QString code = aTexte;
    for (const TMorceauSource &m : morceauxHorsCode(aTexte)) {
        const bool litteral = m.genre == TMorceauSource::TGenre::chaine || m.genre == TMorceauSource::TGenre::caractere;
        for (qsizetype i = litteral ? m.debut + 1 : m.debut; i < (litteral ? m.fin - 1 : m.fin); ++i)
            if (code.at(i) != QLatin1Char('\n'))
                code[i] = QLatin1Char(' ');
    }
    return code;
}

// The name of the function whose body a '{' opens after aEnTete (what stands since the last ';', '{'
// or '}'); empty for any other block (a namespace, a class, a lambda, a statement, an initialiser).
QString fonctionOuverte(const QString &aEnTete)
{
    static const QRegularExpression controle(QStringLiteral("^(if|for|while|switch|catch|do|else|try|return)\\b"));
    static const QRegularExpression nom(QStringLiteral("([A-Za-z_][\\w:~]*)\\s*\\($"));
    const QString tete = aEnTete.simplified();
    const qsizetype parenthese = tete.indexOf(QLatin1Char('('));
    if (parenthese < 0 || tete.contains(QLatin1Char('[')) || tete.contains(controle) ||
        tete.startsWith(QLatin1String("namespace")))
        return QString();
    const QRegularExpressionMatch m = nom.match(tete.left(parenthese + 1));
    return m.hasMatch() ? m.captured(1) : QString();
}

struct TAppel
{
    QString FFichier;
    QString FFonction;
    int FLigne = 0;
};

// Each call that aMotif finds in the code of aTexte, with the function that holds it (the innermost
// named one: a lambda's is its function's); what stands outside any function is no call.
std::vector<TAppel> appelsDans(const QString &aFichier, const QString &aTexte, const QRegularExpression &aMotif)
{
    const QString code = codeSeul(aTexte);
    std::vector<qsizetype> positions;
    for (auto it = aMotif.globalMatch(code); it.hasNext();)
        positions.push_back(it.next().capturedStart());
    std::vector<TAppel> appels;
    QStringList pile;
    QString enTete;
    std::size_t prochain = 0;
    int ligne = 1;
    for (qsizetype i = 0; i < code.size() && prochain < positions.size(); ++i) {
        if (i == positions.at(prochain)) {
            QString fonction;
            for (auto f = pile.crbegin(); f != pile.crend() && fonction.isEmpty(); ++f)
                fonction = *f;
            // Outside any function: a declaration, or a definition's own name.
            if (!fonction.isEmpty())
                appels.push_back({aFichier, fonction, ligne});
            ++prochain;
        }
        const QChar c = code.at(i);
        if (c == QLatin1Char('\n'))
            ++ligne;
        if (c == QLatin1Char('{')) {
            pile << fonctionOuverte(enTete);
            enTete.clear();
        } else if (c == QLatin1Char('}')) {
            if (!pile.isEmpty())
                pile.removeLast();
            enTete.clear();
        } else if (c == QLatin1Char(';')) {
            enTete.clear();
        } else {
            enTete += c;
        }
    }
    return appels;
}

const QRegularExpression &motifJugeProprietaire()
{
    // The owner's judges, and a removal that judges by the owner; a copy's own reason
    // (TCopieRelue::raisonPasASoi) names who its reading judged, not its owner.
    static const QRegularExpression motif(
        QStringLiteral("(?<![.>\\w])(estFichierASoi|estProprietaireASoi|jugeParProprietaire|deProprietaire|"
                       "effaceSiASoi|raisonPasASoi)\\s*\\("));
    return motif;
}

} // namespace

// The scanner itself, on code shaped as the project's: each call named by the function that holds
// it, whatever comments, strings, lambdas and blocks stand around it.
TEST(JugeDesCopies, ChaqueAppelEstRapporteASaFonction)
{
    const QString source = QStringLiteral(R"(#include "x.h" // estFichierASoi(
namespace zk {
namespace {
// estProprietaireASoi(etat) in a comment
bool renommage(int a, const char *b)
{
    return estProprietaireASoi(a) && "estFichierASoi(" != b;
}
} // namespace
QString TClasse::methode(const QString &aNom) const
{
    const auto lambda = [&](int x) { if (x) { return estFichierASoi(x); } return false; };
    /* jugeParProprietaire( */ for (int i = 0; i < 2; ++i) {
        (void)jugeParProprietaire();
    }
    return relue.raisonPasASoi();
}
TAuteur
TAuteur::deProprietaire(const struct stat &aEtat) { return raisonPasASoi(aEtat); }
class TVerrou
{
public:
    static bool estVerrou(const struct stat &e) { return e.x == '{' && estFichierASoi(e); }
};
} // namespace zk
)");
    QStringList vus;
    for (const TAppel &a : appelsDans(QStringLiteral("x.cpp"), source, motifJugeProprietaire()))
        vus << QStringLiteral("%1:%2").arg(a.FFonction, QString::number(a.FLigne));
    EXPECT_EQ(vus.join(QLatin1Char(' ')).toStdString(),
              "renommage:7 TClasse::methode:12 TClasse::methode:14 TAuteur::deProprietaire:19 estVerrou:23");
}

// The code of the copies, the close and the in-place save: the owner's judges only where the list
// above allows them, and every entry of that list still in use.
TEST(JugeDesCopies, AucuneCopieNEstJugeeParSonProprietaire)
{
    const QDir racine = racineDuDepot();
    ASSERT_TRUE(racine.exists(QStringLiteral("tests/CMakeLists.txt"))) << racine.absolutePath().toStdString();
    QStringList fichiers{QStringLiteral("src/application/FermetureFenetrePrincipale.cpp"),
                         QStringLiteral("src/classes/DonneesProgramme.cpp")};
    for (const QString &nom : QDir(racine.filePath(QStringLiteral("src/classes/copies")))
                                  .entryList({QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files))
        fichiers << QStringLiteral("src/classes/copies/") + nom;
    for (const QString &nom :
         QDir(racine.filePath(QStringLiteral("zk/src"))).entryList({QStringLiteral("Copie*")}, QDir::Files))
        fichiers << QStringLiteral("zk/src/") + nom;
    ASSERT_GT(fichiers.size(), 30) << "the sources were not found";
    QStringList fautes;
    std::map<std::pair<QString, QString>, int> servies;
    for (const QString &fichier : std::as_const(fichiers)) {
        QFile f(racine.filePath(fichier));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << fichier.toStdString();
        for (const TAppel &a : appelsDans(fichier, QString::fromUtf8(f.readAll()), motifJugeProprietaire())) {
            const std::pair cle{a.FFichier, a.FFonction};
            if (permises().count(cle) != 0)
                ++servies[cle];
            else
                fautes << QStringLiteral("%1:%2, in %3").arg(a.FFichier, QString::number(a.FLigne),
                                                              a.FFonction.isEmpty() ? QStringLiteral("no function")
                                                                                    : a.FFonction);
        }
    }
    EXPECT_TRUE(fautes.isEmpty()) << "whose a copy is goes by the rule of AuteurCopie.h, never by its owner:\n"
                                  << fautes.join(QLatin1Char('\n')).toStdString();
    for (const auto &[cle, pourquoi] : permises())
        EXPECT_EQ(servies.count(cle), 1U) << "no longer calls the owner's judge, out of the list: "
                                          << cle.first.toStdString() << " " << cle.second.toStdString();
}
