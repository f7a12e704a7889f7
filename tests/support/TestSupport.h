#pragma once
// Small helpers shared by the test suites.
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace testsupport {

// A fresh folder removed at the end of the test.
class DossierTemporaire
{
public:
    DossierTemporaire();
    QString chemin(const QString &nomFichier) const;
    QString racine() const;

private:
    QTemporaryDir FDir;
};

QByteArray lireOctets(const QString &chemin);
void ecrireOctets(const QString &chemin, const QByteArray &octets);

} // namespace testsupport
