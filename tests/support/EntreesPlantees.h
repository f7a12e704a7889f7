#pragma once
// What a colleague may put, in a folder her group shares, at a name the program writes for
// itself there, and what must hold once the program has run: her notes kept outside the folder
// as they were, nothing made where a dangling link leads (a folder of his), and what he put at
// the name as it was (the same link to the same place, his file with its bytes).
//
// Header-only: include it from any test program.
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace testsupport {

enum class EntreePlantee {
    lienVersSesNotes, // a link to a file of hers outside the folder
    lienPendant,      // a link to a name that does not exist yet, in a folder of his
    fichierDUnAutre   // his own file, that her group may write
};

class EntreesPlantees
{
public:
    // Her notes in aRacine/ailleurs (aNotes), his empty folder aRacine/lui.
    explicit EntreesPlantees(const QString &aRacine, QByteArray aNotes = QByteArrayLiteral("ses notes"))
        : FNotes(aRacine + QStringLiteral("/ailleurs/notes_d.txt")), FLui(aRacine + QStringLiteral("/lui")),
          FAbsent(FLui + QStringLiteral("/pris.txt")), FOctetsNotes(std::move(aNotes))
    {
        QDir().mkpath(QFileInfo(FNotes).absolutePath());
        QDir().mkpath(FLui);
        ::chmod(QFile::encodeName(FLui).constData(), 0777);
        // His where this account may give it.
        (void)donneAUnCollegue(FLui);
        ecrireOctets(FNotes, FOctetsNotes);
    }

    static const char *nom(EntreePlantee aEntree)
    {
        switch (aEntree) {
        case EntreePlantee::lienVersSesNotes:
            return "un lien vers ses notes";
        case EntreePlantee::lienPendant:
            return "un lien pendant vers un dossier de lui";
        case EntreePlantee::fichierDUnAutre:
            return "un fichier de lui que son groupe peut écrire";
        }
        return "";
    }

    // aEntree put at aChemin; with aDeLui, given to the colleague (another account of her group).
    // False when this account may not give it (only root may): the row is then refused.
    bool pose(EntreePlantee aEntree, const QString &aChemin, bool aDeLui = true)
    {
        FChemin = aChemin;
        FEntree = aEntree;
        switch (aEntree) {
        case EntreePlantee::lienVersSesNotes:
            EXPECT_TRUE(QFile::link(FNotes, aChemin));
            break;
        case EntreePlantee::lienPendant:
            EXPECT_TRUE(QFile::link(FAbsent, aChemin));
            break;
        case EntreePlantee::fichierDUnAutre:
            ecrireOctets(aChemin, SIEN);
            ::chmod(QFile::encodeName(aChemin).constData(), 0660);
            aDeLui = true;
            break;
        }
        if (aDeLui && !donneAUnCollegue(aChemin))
            return false;
        struct stat etat
        {};
        EXPECT_EQ(::lstat(QFile::encodeName(aChemin).constData(), &etat), 0);
        FProprietaire = etat.st_uid;
        return true;
    }

    // Her notes, his folder and what he put at the name, as they were.
    void verifie() const
    {
        EXPECT_EQ(lireOctets(FNotes), FOctetsNotes) << "her notes written through the link";
        EXPECT_EQ(QDir(FLui)
                      .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
                      .join(QLatin1Char(' '))
                      .toStdString(),
                  "")
            << "a file of hers made in his folder";
        struct stat etat
        {};
        ASSERT_EQ(::lstat(QFile::encodeName(FChemin).constData(), &etat), 0) << "what he put there was removed";
        EXPECT_EQ(etat.st_uid, FProprietaire) << "what he put there was replaced";
        if (FEntree == EntreePlantee::fichierDUnAutre) {
            EXPECT_TRUE(S_ISREG(etat.st_mode));
            EXPECT_EQ(lireOctets(FChemin), SIEN) << "his file was written";
        } else {
            ASSERT_TRUE(S_ISLNK(etat.st_mode)) << "his link was replaced";
            EXPECT_EQ(QFile::symLinkTarget(FChemin), FEntree == EntreePlantee::lienVersSesNotes ? FNotes : FAbsent);
        }
    }

    const QString &notes() const { return FNotes; }
    const QString &cibleAbsente() const { return FAbsent; }

    static constexpr const char *SIEN = "le sien";

private:
    QString FNotes;
    QString FLui;
    QString FAbsent;
    QByteArray FOctetsNotes;
    QString FChemin;
    EntreePlantee FEntree = EntreePlantee::lienVersSesNotes;
    uid_t FProprietaire = 0;
};

} // namespace testsupport
