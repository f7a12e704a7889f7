#pragma once
// Running the PDF tools of poppler-utils from a test: a program's standard output (the
// test fails when it does not end well), one field of pdfinfo's report, and the words of
// each page with their boxes.
#include <QPointF>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <vector>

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

struct MotPdf
{
    QString texte;
    QRectF boite;
};

struct PagePdf
{
    QSizeF taille;
    std::vector<MotPdf> mots;

    QString texte() const
    {
        QStringList l;
        for (const MotPdf &m : mots)
            l << m.texte;
        return l.join(QLatin1Char(' '));
    }
};

// Every page of the file with its words, read back by pdftotext -bbox.
inline std::vector<PagePdf> pagesPdf(const QString &aFichier)
{
    const QString bbox = lance(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), aFichier, QStringLiteral("-")});
    static const QRegularExpression page(QStringLiteral("<page width=\"([0-9.]+)\" height=\"([0-9.]+)\">"));
    static const QRegularExpression mot(QStringLiteral("<word xMin=\"([-0-9.]+)\" yMin=\"([-0-9.]+)\" "
                                                       "xMax=\"([-0-9.]+)\" yMax=\"([-0-9.]+)\">([^<]*)</word>"));
    std::vector<PagePdf> pages;
    for (const QString &morceau : bbox.split(QStringLiteral("</page>"))) {
        const auto p = page.match(morceau);
        if (!p.hasMatch())
            continue;
        PagePdf pdf;
        pdf.taille = QSizeF(p.captured(1).toDouble(), p.captured(2).toDouble());
        for (auto it = mot.globalMatch(morceau); it.hasNext();) {
            const auto m = it.next();
            const QPointF a(m.captured(1).toDouble(), m.captured(2).toDouble());
            const QPointF b(m.captured(3).toDouble(), m.captured(4).toDouble());
            pdf.mots.push_back({m.captured(5), QRectF(a, b)});
        }
        pages.push_back(pdf);
    }
    return pages;
}

} // namespace testsupport
