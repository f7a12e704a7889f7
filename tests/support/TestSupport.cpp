#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <cstdio>
#include <stdexcept>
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

} // namespace testsupport
