#include "tests/support/TestSupport.h"

#include "zk/src/Ecrivains.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

#include <cstdio>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace testsupport {

DossierTemporaire::DossierTemporaire()
{
    if (!FDir.isValid())
        throw std::runtime_error("dossier temporaire impossible à créer");
}

DossierTemporaire::~DossierTemporaire()
{
    if (!::testing::Test::HasFailure())
        return;
    FDir.setAutoRemove(false);
    std::fprintf(stderr, "Dossier temporaire du test en échec conservé : %s\n", qPrintable(FDir.path()));
}

QString DossierTemporaire::chemin(const QString &nomFichier) const
{
    return QDir(FDir.path()).filePath(nomFichier);
}

QString DossierTemporaire::racine() const
{
    return FDir.path();
}

QByteArray lireOctets(const QString &chemin)
{
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error("lecture impossible: " + chemin.toStdString());
    return f.readAll();
}

void ecrireOctets(const QString &chemin, const QByteArray &octets)
{
    QFile f(chemin);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(octets) != octets.size())
        throw std::runtime_error("écriture impossible: " + chemin.toStdString());
}

VariableEnvironnement::VariableEnvironnement(const char *aNom, const QString &aValeur)
    : FNom(aNom), FAvant(qgetenv(aNom)), FPresente(qEnvironmentVariableIsSet(aNom))
{
    qputenv(aNom, QFile::encodeName(aValeur));
}

VariableEnvironnement::~VariableEnvironnement()
{
    if (FPresente)
        qputenv(FNom, FAvant);
    else
        qunsetenv(FNom);
}

bool donneAUnAutreUtilisateur(const QString &chemin)
{
    return ::lchown(QFile::encodeName(chemin).constData(), 65534, 65534) == 0;
}

MasqueCreation::MasqueCreation(mode_t aMasque) : FAvant(::umask(aMasque)) {}

MasqueCreation::~MasqueCreation()
{
    ::umask(FAvant);
}

AnnuaireGroupesFactice::AnnuaireGroupesFactice(std::map<gid_t, std::set<uid_t>> aGroupes)
{
    zk::fixeAnnuaireGroupes([groupes = std::move(aGroupes)](gid_t aGroupe) -> std::optional<std::set<uid_t>> {
        const auto trouve = groupes.find(aGroupe);
        if (trouve == groupes.end())
            return std::nullopt;
        return trouve->second;
    });
}

AnnuaireGroupesFactice::~AnnuaireGroupesFactice()
{
    zk::fixeAnnuaireGroupes({});
}

int modeDe(const QString &chemin)
{
    struct stat etat
    {};
    if (::lstat(QFile::encodeName(chemin).constData(), &etat) != 0)
        return -1;
    return static_cast<int>(etat.st_mode & 07777);
}

QString premierePhraseAnglaise(const QString &aTexte)
{
    static const QSet<QString> MOTS = {
        QStringLiteral("could"),  QStringLiteral("couldn"),      QStringLiteral("not"),       QStringLiteral("resolve"),
        QStringLiteral("host"),   QStringLiteral("failed"),      QStringLiteral("failure"),   QStringLiteral("connect"),
        QStringLiteral("timed"),  QStringLiteral("timeout"),     QStringLiteral("out"),       QStringLiteral("error"),
        QStringLiteral("the"),    QStringLiteral("to"),          QStringLiteral("of"),        QStringLiteral("with"),
        QStringLiteral("peer"),   QStringLiteral("certificate"), QStringLiteral("unable"),    QStringLiteral("refused"),
        QStringLiteral("reset"),  QStringLiteral("received"),    QStringLiteral("after"),     QStringLiteral("bytes"),
        QStringLiteral("no"),     QStringLiteral("route"),       QStringLiteral("operation"), QStringLiteral("problem"),
        QStringLiteral("verify"), QStringLiteral("handshake"),   QStringLiteral("unknown"),   QStringLiteral("while"),
        QStringLiteral("server"), QStringLiteral("response"),    QStringLiteral("returned"),  QStringLiteral("found"),
    };
    static const QRegularExpression FINS(QStringLiteral("[.!?:;\\n]"));
    static const QRegularExpression MOT(QStringLiteral("[A-Za-z]+"));
    for (const QString &phrase : aTexte.split(FINS, Qt::SkipEmptyParts)) {
        bool ascii = true;
        for (const QChar c : phrase)
            ascii = ascii && c.unicode() < 128;
        if (!ascii)
            continue;
        for (auto it = MOT.globalMatch(phrase); it.hasNext();)
            if (MOTS.contains(it.next().captured().toLower()))
                return phrase.trimmed();
    }
    return QString();
}

} // namespace testsupport
