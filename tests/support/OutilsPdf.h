#pragma once
// Running the PDF tools of poppler-utils from a test: a program's standard output (the
// test fails when it does not end well) and one field of pdfinfo's report.
#include <QProcess>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

namespace testsupport {

inline QString lance(const QString &aProgramme, const QStringList &aArguments)
{
    QProcess p;
    p.start(aProgramme, aArguments);
    EXPECT_TRUE(p.waitForFinished(120000)) << aProgramme.toStdString();
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

inline QString champ(const QString &aInfo, const QString &aNom)
{
    for (const QString &ligne : aInfo.split(QLatin1Char('\n')))
        if (ligne.startsWith(aNom + QLatin1Char(':')))
            return ligne.mid(aNom.size() + 1).trimmed();
    return QString();
}

} // namespace testsupport
