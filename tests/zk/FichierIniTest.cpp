// The settings kept beside the data file: the settings library's ini text, read and written by
// the library on a private copy, the file itself read and written by the program, so never
// through a link.
#include "zk/src/FichierIni.h"

#include "tests/support/EntreesPlantees.h"
#include "tests/support/TestSupport.h"
#include "zk/src/Exception.h"
#include "zk/src/classes/TAleatoire.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRect>
#include <QSettings>
#include <QStringList>
#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <sys/stat.h>
#include <vector>

using namespace testsupport;

namespace {

// The characters a text of hers may hold (a path, a date) and those the format escapes.
const QString ALPHABET = QStringLiteral("aZ09 _-./:;,=\"\\@%#[]\t\n\r\a\x01\x1f\x7f"
                                        "éÉ€ çÀ"
                                        "\U0001D11E");

QString texteAuHasard()
{
    QString t;
    const int longueur = zk::TAleatoire::entier(12);
    for (int i = 0; i < longueur; ++i) {
        const int j = zk::TAleatoire::entier(static_cast<int>(ALPHABET.size()) + 1);
        if (j == ALPHABET.size()) {
            t += QChar(u'\0');
        } else if (ALPHABET.at(j).isHighSurrogate()) {
            t += ALPHABET.mid(j, 2);
        } else if (!ALPHABET.at(j).isLowSurrogate()) {
            t += ALPHABET.at(j);
        }
    }
    return t;
}

// A key within a section: no "/" nor "\\", which the library takes for sections.
QString cleAuHasard()
{
    QString t = QStringLiteral("c");
    for (const QChar c : texteAuHasard())
        if (c != QLatin1Char('/') && c != QLatin1Char('\\') && !c.isSurrogate() && c != QChar(u'\0'))
            t += c;
    return t;
}

} // namespace

// Over texts and keys drawn with a fixed seed: what the settings library wrote reads the same
// here, and what is written here reads the same with the library.
TEST(FichierIni, LeTexteDeLaLibrairieDeReglagesDansLesDeuxSens)
{
    const DossierTemporaire dossier;
    const QString fichier = dossier.chemin(QStringLiteral("Horaxis.ini"));
    zk::TAleatoire::fixeGraine(20261216);
    for (int tirage = 0; tirage < 400; ++tirage) {
        const QString cle = QStringLiteral("section/") + cleAuHasard();
        const QString texte = texteAuHasard();
        essaieLigne(tirage, [&] {
            SCOPED_TRACE(texte.toUtf8().toPercentEncoding().toStdString());
            QFile::remove(fichier);
            {
                QSettings ini(fichier, QSettings::IniFormat);
                ini.setValue(cle, texte);
                ini.setValue(QStringLiteral("position/left"), -30);
                ini.setValue(QStringLiteral("position/max"), true);
            }
            const zk::TFichierIni lu = zk::TFichierIni::deTexte(lireOctets(fichier));
            EXPECT_EQ(lu.valeur(cle).toString(), texte) << lireOctets(fichier).toStdString();
            EXPECT_EQ(lu.valeur(QStringLiteral("position/left")).toInt(), -30);
            EXPECT_TRUE(lu.valeur(QStringLiteral("position/max")).toBool());

            zk::TFichierIni ecrit = zk::TFichierIni::deTexte(QByteArray());
            ecrit.fixe(cle, texte);
            ecrit.fixe(QStringLiteral("position/max"), false);
            ecrireOctets(fichier, ecrit.texte());
            const QSettings relu(fichier, QSettings::IniFormat);
            EXPECT_EQ(relu.value(cle).toString(), texte) << ecrit.texte().toStdString();
            EXPECT_FALSE(relu.value(QStringLiteral("position/max"), true).toBool());
            EXPECT_EQ(zk::TFichierIni::deTexte(ecrit.texte()).valeur(cle).toString(), texte);
        });
    }
}

// A key set is written in place; every other entry, whatever the library made of it (a list, a
// rectangle, its General section), is written back as it was read.
TEST(FichierIni, CeQuIlNeChangePasResteTelQuel)
{
    const DossierTemporaire dossier;
    const QString fichier = dossier.chemin(QStringLiteral("Horaxis.ini"));
    {
        QSettings ini(fichier, QSettings::IniFormat);
        ini.setValue(QStringLiteral("racine"), QStringLiteral("à la racine"));
        ini.setValue(QStringLiteral("General/nom"), QStringLiteral("une section General"));
        ini.setValue(QStringLiteral("position/liste"), QStringList{QStringLiteral("a"), QStringLiteral("b, c")});
        ini.setValue(QStringLiteral("position/cadre"), QRect(1, 2, 3, 4));
        ini.setValue(QStringLiteral("position/top"), 5);
        ini.setValue(QStringLiteral("sauvegardeRefusee/nom"), QStringLiteral("/données/copie, la dernière.hrxdonnees"));
    }
    zk::TFichierIni ini(fichier);
    EXPECT_EQ(ini.raisonLecture(), QString());
    EXPECT_EQ(ini.valeur(QStringLiteral("racine")).toString(), QStringLiteral("à la racine"));
    EXPECT_EQ(ini.valeur(QStringLiteral("General/nom")).toString(), QStringLiteral("une section General"));
    EXPECT_EQ(ini.valeur(QStringLiteral("position/liste")).toStringList(),
              (QStringList{QStringLiteral("a"), QStringLiteral("b, c")}));
    EXPECT_EQ(ini.valeur(QStringLiteral("position/cadre")).toRect(), QRect(1, 2, 3, 4));
    EXPECT_FALSE(ini.valeur(QStringLiteral("position/absente")).isValid());
    EXPECT_EQ(ini.cles(QStringLiteral("position")),
              (QStringList{QStringLiteral("cadre"), QStringLiteral("liste"), QStringLiteral("top")}));
    ini.fixe(QStringLiteral("position/top"), 70);
    ini.fixe(QStringLiteral("position/max"), true);
    ini.ecris();
    const QSettings relu(fichier, QSettings::IniFormat);
    EXPECT_EQ(relu.value(QStringLiteral("racine")).toString(), QStringLiteral("à la racine"));
    EXPECT_EQ(relu.value(QStringLiteral("General/nom")).toString(), QStringLiteral("une section General"));
    EXPECT_EQ(relu.value(QStringLiteral("position/liste")).toStringList(),
              (QStringList{QStringLiteral("a"), QStringLiteral("b, c")}));
    EXPECT_EQ(relu.value(QStringLiteral("position/cadre")).toRect(), QRect(1, 2, 3, 4));
    EXPECT_EQ(relu.value(QStringLiteral("position/top")).toInt(), 70);
    EXPECT_TRUE(relu.value(QStringLiteral("position/max")).toBool());
    EXPECT_EQ(relu.value(QStringLiteral("sauvegardeRefusee/nom")).toString(),
              QStringLiteral("/données/copie, la dernière.hrxdonnees"));
}

// In a data folder her group shares, what a colleague put at the settings' name is neither read
// (a link to her notes would give their lines as settings) nor written: it stays as it was, and
// why names its owner.
TEST(FichierIni, CeQuUnCollegueAPoseASonNomNiLuNiEcrit)
{
    const DossierTemporaire dossier;
    // Her notes read as settings would place the window.
    EntreesPlantees plantees(dossier.racine(), "[position]\nleft=900\n");
    const QString partage = dossier.chemin(QStringLiteral("partage"));
    ASSERT_TRUE(QDir().mkpath(partage));
    ::chmod(QFile::encodeName(partage).constData(), 03770);
    const QString chemin = partage + QStringLiteral("/Horaxis.ini");
    for (const EntreePlantee entree :
         {EntreePlantee::lienVersSesNotes, EntreePlantee::lienPendant, EntreePlantee::fichierDUnAutre})
        essaieLigne(EntreesPlantees::nom(entree), [&] {
            QFile::remove(chemin);
            if (!plantees.pose(entree, chemin))
                return preparationRefusee(EntreesPlantees::nom(entree));
            zk::TFichierIni ini(chemin);
            EXPECT_TRUE(ini.raisonLecture().contains(nomAutreUtilisateur())) << ini.raisonLecture().toStdString();
            EXPECT_TRUE(ini.cles(QStringLiteral("position")).isEmpty());
            ini.fixe(QStringLiteral("position/left"), 10);
            try {
                ini.ecris();
                ADD_FAILURE() << "written over what he put there";
            } catch (const zk::Exception &e) {
                EXPECT_TRUE(e.message().contains(nomAutreUtilisateur())) << e.message().toStdString();
            }
            plantees.verifie();
        });
}

namespace {

// Each key with its value as the library gives it (its type and contents), sorted by key.
using Valeurs = QMap<QString, QVariant>;

QStringList lignes(const Valeurs &aValeurs)
{
    QStringList l;
    for (auto it = aValeurs.cbegin(); it != aValeurs.cend(); ++it) {
        QString valeur;
        QDebug(&valeur) << it.value();
        l << it.key() + QStringLiteral(" = ") + valeur;
    }
    return l;
}

// What the settings library reads in aOctets, on a plain copy.
QStringList commeLaLibrairie(const QByteArray &aOctets)
{
    const DossierTemporaire dossier;
    const QString fichier = dossier.chemin(QStringLiteral("copie.ini"));
    ecrireOctets(fichier, aOctets);
    const QSettings ini(fichier, QSettings::IniFormat);
    Valeurs v;
    for (const QString &cle : ini.allKeys())
        v.insert(cle, ini.value(cle));
    return lignes(v);
}

QStringList commeIci(const zk::TFichierIni &aIni)
{
    Valeurs v;
    for (const QString &cle : aIni.toutesLesCles())
        v.insert(cle, aIni.valeur(cle));
    return lignes(v);
}

// A text as a hand may have edited it, in pieces drawn with a fixed seed.
QByteArray texteEditeAuHasard()
{
    static const char *const MORCEAUX[] = {"[",
                                           "]",
                                           "position",
                                           "General",
                                           "%General",
                                           "sauvegardeRefusee",
                                           "=",
                                           "left",
                                           "top",
                                           "max",
                                           "nom",
                                           ";",
                                           " ; commentaire",
                                           "#",
                                           "\\",
                                           "\\\n",
                                           "\"",
                                           ",",
                                           "%20",
                                           "%U00E9",
                                           "é",
                                           "\xEF\xBB\xBF",
                                           "\n",
                                           "\r\n",
                                           "\r",
                                           " ",
                                           "\t",
                                           "@String(",
                                           "@ByteArray(",
                                           "@@",
                                           ")",
                                           "120",
                                           "-30",
                                           "true",
                                           "/",
                                           "\\x41",
                                           "\\n",
                                           "\\0"};
    QByteArray t;
    const int n = zk::TAleatoire::entier(40);
    for (int i = 0; i < n; ++i)
        t += MORCEAUX[zk::TAleatoire::entier(static_cast<int>(std::size(MORCEAUX)))];
    return t;
}

} // namespace

// A file edited by hand reads here as the settings library reads it: a byte-order mark, a comment
// after a value, a value carried on by a final backslash, and the rest of what a text may hold.
TEST(FichierIni, UnTexteEditeALaMainSeLitCommeLaLibrairieLeLit)
{
    const struct
    {
        const char *nom;
        QByteArray texte;
    } cas[] = {
        {"a byte-order mark before the first section",
         "\xEF\xBB\xBF[position]\nleft=120\ntop=40\nmax=true\n[sauvegardeRefusee]\nnom=/d/a.hrxdonnees\n"},
        {"a comment after a value", "[position]\nleft=120 ; à gauche\ntop=40;haut\nmax=true # pas un commentaire\n"},
        {"a value carried on by a final backslash",
         "[sauvegardeRefusee]\nnom=/données/une \\\ncopie.hrxdonnees\ndate=2026-03-30\n"},
        {"a final backslash at the end of the file", "[position]\nleft=1\\"},
        {"lines ended by CR LF", "[position]\r\nleft=120\r\ntop=40\r\n"},
        {"a section without its bracket", "[position\nleft=5\n[autre]\nk=v\n"},
        {"the General sections and escaped keys", "[%General]\nk=1\n[General]\nr=2\nk%20x=3\n[a%2Fb]\nc\\d=4\n"},
        {"quotes, lists and marked values",
         "a=\"x, y\"\nb=x, y\nc=@Invalid()\nd=@String(abc)\ne=@@arobase\nf=\"  espaces  \"\n"},
        {"a key given twice, a line without its sign", "a=1\na=2\nsans signe\n=v\n[]\nk=v\n"},
        {"a byte-order mark alone", "\xEF\xBB\xBF"},
    };
    const DossierTemporaire dossier;
    const QString fichier = dossier.chemin(QStringLiteral("Horaxis.ini"));
    for (const auto &c : cas)
        essaieLigne(c.nom, [&] {
            ecrireOctets(fichier, c.texte);
            EXPECT_EQ(commeIci(zk::TFichierIni(fichier)), commeLaLibrairie(c.texte));
        });
    zk::TAleatoire::fixeGraine(20270330);
    for (int tirage = 0; tirage < 300; ++tirage) {
        const QByteArray texte = texteEditeAuHasard();
        essaieLigne(tirage, [&] {
            SCOPED_TRACE(texte.toPercentEncoding().toStdString());
            EXPECT_EQ(commeIci(zk::TFichierIni::deTexte(texte)), commeLaLibrairie(texte));
        });
    }
}

// A section whose name holds what the text escapes is written so that both the library and this
// class read it back under its own name.
TEST(FichierIni, UnNomDeSectionAuxCaracteresParticuliers)
{
    const char *const sections[] = {"ma section", "a;b=c",    "[crochets]",     "é€",     "50%",
                                    "General",    "%General", "\"guillemets\"", "#dièse", "deux/niveaux"};
    const DossierTemporaire dossier;
    const QString fichier = dossier.chemin(QStringLiteral("Horaxis.ini"));
    for (const char *section : sections)
        essaieLigne(section, [&] {
            QFile::remove(fichier);
            const QString cle = QString::fromUtf8(section) + QStringLiteral("/nom");
            const QString valeur = QStringLiteral("une copie ; = [x]");
            {
                zk::TFichierIni ini(fichier);
                ini.fixe(cle, valeur);
                ini.fixe(QStringLiteral("position/left"), 12);
                ini.ecris();
            }
            const QByteArray texte = lireOctets(fichier);
            SCOPED_TRACE(texte.toStdString());
            const zk::TFichierIni relu(fichier);
            EXPECT_EQ(relu.raisonLecture(), QString());
            EXPECT_EQ(relu.valeur(cle).toString(), valeur);
            EXPECT_EQ(relu.valeur(QStringLiteral("position/left")).toInt(), 12);
            EXPECT_EQ(commeLaLibrairie(texte), commeIci(relu));
        });
}

// A file of hers that could not be read whole is never written: a write would keep only the keys
// set. Nor is one that came or changed since it was read. It stays as it was, and why is said.
TEST(FichierIni, UneLectureManqueeNEstSuivieDAucuneEcriture)
{
    const QByteArray siens = "[position]\nleft=120\n[sauvegardeRefusee]\nnom=/d/copie.hrxdonnees\n";
    enum class Quand { avantLaLecture, apresLaLecture };
    const struct
    {
        const char *nom;
        Quand quand;
        std::function<void(const QString &)> prepare;
        const char *raison; // in the message; nullptr: the file changed since
    } cas[] = {
        {"her file that she may not read", Quand::avantLaLecture,
         [&](const QString &f) {
             ecrireOctets(f, siens);
             ::chmod(QFile::encodeName(f).constData(), 0);
         },
         "autorisation"},
        {"her file too large", Quand::avantLaLecture,
         [&](const QString &f) { ecrireOctets(f, siens + QByteArray(2 * 1024 * 1024, '#')); }, "trop volumineux"},
        {"her file with a section left open", Quand::avantLaLecture,
         [&](const QString &f) { ecrireOctets(f, "[position\nleft=120\n" + siens); }, "pas lisible"},
        {"her file with a key that the library reads but cannot write back", Quand::avantLaLecture,
         [&](const QString &f) { ecrireOctets(f, "[pos]\nt/=7\n" + siens); }, "relus tels quels"},
        {"her file written since it was read", Quand::apresLaLecture, [&](const QString &f) { ecrireOctets(f, siens); },
         nullptr},
    };
    for (const auto &c : cas)
        essaieLigne(c.nom, [&] {
            const ModesRespectes modes;
            const DossierTemporaire dossier;
            const QString fichier = dossier.chemin(QStringLiteral("Horaxis.ini"));
            if (c.quand == Quand::avantLaLecture)
                c.prepare(fichier);
            zk::TFichierIni ini(fichier);
            if (c.quand == Quand::apresLaLecture)
                c.prepare(fichier);
            const QByteArray avant = lireOctetsSousSonMode(fichier);
            const int mode = modeDe(fichier);
            ini.fixe(QStringLiteral("position/top"), 7);
            try {
                ini.ecris();
                ADD_FAILURE() << "written after a read that missed its keys";
            } catch (const zk::Exception &e) {
                if (c.raison)
                    EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.raison))) << e.message().toStdString();
            }
            EXPECT_EQ(modeDe(fichier), mode);
            EXPECT_EQ(lireOctetsSousSonMode(fichier), avant);
            EXPECT_EQ(QDir(dossier.racine()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                      QStringList{QStringLiteral("Horaxis.ini")});
        });
}

namespace {

// Places where no copy can be made: a path that is a file, a folder she may not write.
struct LieuInutilisable
{
    const char *nom;
    QString chemin;
};

std::vector<LieuInutilisable> lieuxInutilisables(const DossierTemporaire &aDossier)
{
    const QString fichier = aDossier.chemin(QStringLiteral("un-fichier"));
    ecrireOctets(fichier, "x");
    const QString ferme = aDossier.chemin(QStringLiteral("ferme"));
    QDir().mkpath(ferme);
    ::chmod(QFile::encodeName(ferme).constData(), 0500);
    return {{"a path that is a file", fichier}, {"a folder she may not write", ferme}};
}

} // namespace

// Her settings read whole, and read alone, where no copy of them can be made: neither the
// temporary folder nor her runtime folder takes a file (full, or not usable).
TEST(FichierIni, SesReglagesSeLisentSansDossierOuEcrire)
{
    if (!QFileInfo::exists(QStringLiteral("/proc/self/fd")))
        GTEST_SKIP() << "/proc n'est pas monté : les réglages ne se lisent alors que sur une copie";
    const DossierTemporaire dossier;
    const QString fichier = dossier.chemin(QStringLiteral("Horaxis.ini"));
    ecrireOctets(fichier, "[position]\nleft=120\nmax=true\n[sauvegardeRefusee]\nnom=/d/copie.hrxdonnees\n");
    for (const LieuInutilisable &lieu : lieuxInutilisables(dossier))
        essaieLigne(lieu.nom, [&] {
            const ModesRespectes modes;
            const VariableEnvironnement temporaire("TMPDIR", lieu.chemin);
            const VariableEnvironnement execution("XDG_RUNTIME_DIR", lieu.chemin);
            const zk::TFichierIni ini(fichier);
            EXPECT_EQ(ini.raisonLecture(), QString());
            EXPECT_EQ(ini.valeur(QStringLiteral("position/left")).toInt(), 120);
            EXPECT_EQ(ini.valeur(QStringLiteral("sauvegardeRefusee/nom")).toString(),
                      QStringLiteral("/d/copie.hrxdonnees"));
        });
}

// Texts of one size read one after the other each read as themselves, never as the one before.
TEST(FichierIni, DesTextesDeMemeTailleLusCoupSurCoup)
{
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(zk::TFichierIni::deTexte("[p]\nk=" + QByteArray::number(i % 10) + "\n")
                      .valeur(QStringLiteral("p/k"))
                      .toInt(),
                  i % 10);
}

// With the temporary folder unusable, the settings are written through her runtime folder when it
// is hers alone (her own, 0700, not a link), nothing left there; else not written at all, the file
// left as it was.
TEST(FichierIni, SansDossierTemporaireLEcritureParSonDossierDExecution)
{
    enum class Execution { sien, ouvertAuGroupe, lienVersLeSien, aucun };
    const struct
    {
        const char *nom;
        Execution execution;
    } cas[] = {{"her runtime folder", Execution::sien},
               {"a runtime folder her group may enter", Execution::ouvertAuGroupe},
               {"a link to her runtime folder", Execution::lienVersLeSien},
               {"no runtime folder", Execution::aucun}};
    const QByteArray siens = "[position]\nleft=120\n";
    for (const auto &c : cas)
        essaieLigne(c.nom, [&] {
            const DossierTemporaire dossier;
            const QString fichier = dossier.chemin(QStringLiteral("Horaxis.ini"));
            ecrireOctets(fichier, siens);
            const QString run = dossier.chemin(QStringLiteral("run"));
            ASSERT_TRUE(QDir().mkpath(run));
            ::chmod(QFile::encodeName(run).constData(), c.execution == Execution::ouvertAuGroupe ? 0750 : 0700);
            const QString lien = dossier.chemin(QStringLiteral("lien"));
            ASSERT_TRUE(QFile::link(run, lien));
            const QString temporaire = lieuxInutilisables(dossier).front().chemin;
            const VariableEnvironnement tmpdir("TMPDIR", temporaire);
            const QString execution = c.execution == Execution::lienVersLeSien ? lien
                                      : c.execution == Execution::aucun        ? QString()
                                                                               : run;
            const VariableEnvironnement xdg("XDG_RUNTIME_DIR", execution);
            zk::TFichierIni ini(fichier);
            ini.fixe(QStringLiteral("position/top"), 7);
            try {
                ini.ecris();
                EXPECT_EQ(c.execution, Execution::sien) << "a copy made where it may not be";
                EXPECT_EQ(zk::TFichierIni(fichier).valeur(QStringLiteral("position/top")).toInt(), 7);
                EXPECT_EQ(zk::TFichierIni(fichier).valeur(QStringLiteral("position/left")).toInt(), 120);
            } catch (const zk::Exception &e) {
                EXPECT_NE(c.execution, Execution::sien) << e.message().toStdString();
                EXPECT_TRUE(e.message().contains(QStringLiteral("dossier temporaire"))) << e.message().toStdString();
                EXPECT_EQ(lireOctets(fichier), siens);
            }
            EXPECT_EQ(QDir(run).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
        });
}
