// Reads arbitrary bytes as the settings kept beside the data file. Nothing comes out but
// values; the text written back reads to the same text; a text set under a key reads back as
// it was set, and the other keys keep their values.
#include "zk/src/FichierIni.h"

#include "tests/fuzz/FuzzSupport.h"

#include <QByteArray>
#include <QString>

#include <QStringList>
#include <QVariant>

#include <cstddef>
#include <cstdint>
#include <vector>

using fuzz::verifie;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *aDonnees, size_t aTaille)
{
    const QByteArray octets(reinterpret_cast<const char *>(aDonnees), static_cast<qsizetype>(aTaille));
    // The last line, read as UTF-8, is a text of hers set under a key of the program's.
    const qsizetype fin = octets.lastIndexOf('\n');
    const QString texte = QString::fromUtf8(fin < 0 ? octets : octets.mid(fin + 1));

    zk::TFichierIni ini = zk::TFichierIni::deTexte(octets);
    const QByteArray ecrit = ini.texte();
    verifie(zk::TFichierIni::deTexte(ecrit).texte() == ecrit);

    const QString cle = QStringLiteral("sauvegardeRefusee/nom");
    const QStringList autres = ini.cles(QStringLiteral("position"));
    std::vector<QVariant> avant;
    for (const QString &c : autres)
        avant.push_back(ini.valeur(QStringLiteral("position/") + c));
    ini.fixe(cle, texte);
    const zk::TFichierIni relu = zk::TFichierIni::deTexte(ini.texte());
    verifie(relu.valeur(cle).toString() == texte);
    for (std::size_t i = 0; i < avant.size(); ++i)
        verifie(relu.valeur(QStringLiteral("position/") + autres.at(static_cast<qsizetype>(i))) == avant[i]);
    return 0;
}
