#pragma once
// Poppler's command-line tools (pdfinfo, pdftotext, pdftoppm), run as a user would to read
// back the PDF files the program writes.
#include <QProcess>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace testsupport {

// Its standard output; a failure to run or a non-zero exit fails the test.
inline QString lance(const QString &aProgramme, const QStringList &aArguments)
{
    QProcess p;
    p.start(aProgramme, aArguments);
    EXPECT_TRUE(p.waitForFinished(120000)) << aProgramme.toStdString();
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// One "Nom: valeur" line of pdfinfo's output, trimmed.
inline QString champ(const QString &aInfo, const QString &aNom)
{
    for (const QString &ligne : aInfo.split(QLatin1Char('\n')))
        if (ligne.startsWith(aNom + QLatin1Char(':')))
            return ligne.mid(aNom.size() + 1).trimmed();
    return QString();
}

} // namespace testsupport
