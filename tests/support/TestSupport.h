#pragma once
// Small helpers shared by the test suites.
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace testsupport {

// A fresh folder removed at the end of the test, unless the test has failed by then: the
// folder is then kept and its path printed, so that the files behind the failure can be read.
class DossierTemporaire
{
public:
    DossierTemporaire();
    ~DossierTemporaire();
    DossierTemporaire(const DossierTemporaire &) = delete;
    DossierTemporaire &operator=(const DossierTemporaire &) = delete;
    QString chemin(const QString &nomFichier) const;
    QString racine() const;

private:
    QTemporaryDir FDir;
};

QByteArray lireOctets(const QString &chemin);
void ecrireOctets(const QString &chemin, const QByteArray &octets);

} // namespace testsupport
