// The settings kept beside the data file: the settings library's ini text, read and written by
// the program without the library, so never through a link.
#include "zk/src/FichierIni.h"

#include "tests/support/EntreesPlantees.h"
#include "tests/support/TestSupport.h"
#include "zk/src/Exception.h"
#include "zk/src/classes/TAleatoire.h"

#include <QDir>
#include <QFile>
#include <QRect>
#include <QSettings>
#include <QStringList>
#include <gtest/gtest.h>

#include <sys/stat.h>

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
    EXPECT_FALSE(ini.valeur(QStringLiteral("position/liste")).isValid()) << "a list is no text";
    EXPECT_FALSE(ini.valeur(QStringLiteral("position/cadre")).isValid()) << "a rectangle is no text";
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
