// Reads arbitrary bytes as the settings kept beside the data file, through the private copy the
// settings library reads. Nothing comes out but values; a text set under a key of the program's
// reads back as it was set, and every key read before is still there once it is written.
#include "zk/src/FichierIni.h"

#include "tests/fuzz/FuzzSupport.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <cstddef>
#include <cstdint>

using fuzz::verifie;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *aDonnees, size_t aTaille)
{
    const QByteArray octets(reinterpret_cast<const char *>(aDonnees), static_cast<qsizetype>(aTaille));
    // The last line, read as UTF-8, is a text of hers set under a key of the program's.
    const qsizetype fin = octets.lastIndexOf('\n');
    const QString texte = QString::fromUtf8(fin < 0 ? octets : octets.mid(fin + 1));

    zk::TFichierIni ini = zk::TFichierIni::deTexte(octets);
    // A text the library finds malformed is never written.
    if (!ini.raisonLecture().isEmpty())
        return 0;
    const QString cle = QStringLiteral("sauvegardeRefusee/nom");
    const QStringList avant = ini.toutesLesCles();
    ini.fixe(cle, texte);
    const zk::TFichierIni relu = zk::TFichierIni::deTexte(ini.texte());
    verifie(relu.raisonLecture().isEmpty());
    verifie(relu.valeur(cle).toString() == texte);
    const QStringList apres = relu.toutesLesCles();
    for (const QString &c : avant)
        verifie(apres.contains(c) || c == cle);
    return 0;
}
