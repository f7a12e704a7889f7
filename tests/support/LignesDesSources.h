// The project's own sources read as text, for the tests that check what they say.
#pragma once

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>

// The clone's root, two folders above the test data the build points the tests at.
inline QDir racineDuDepot()
{
    return QDir(QDir::cleanPath(qEnvironmentVariable("HORAXIS_TEST_DATA") + QStringLiteral("/../..")));
}

// Calls aLigne(path from the root, line number from 1, line) for every line of every *.cpp and *.h
// below the folders named. Returns how many files were read, so that a tree not found is not taken
// for a clean one; a file that cannot be read fails the test.
template <typename Ligne>
int parcoursLignesDesSources(const QDir &aRacine, const QStringList &aDossiers, Ligne &&aLigne)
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
            const QString chemin = aRacine.relativeFilePath(fichier.fileName());
            int numero = 0;
            for (const QByteArray &octets : fichier.readAll().split('\n'))
                aLigne(chemin, ++numero, QString::fromUtf8(octets));
        }
    }
    return lus;
}
