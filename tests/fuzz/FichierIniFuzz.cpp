// Reads arbitrary bytes as the settings kept beside the data file, through the memory file the
// settings library reads. Nothing comes out but values; a text that is written reads back whole: a
// text set under a key of the program's as it was set, and every key read before still there.
#include "zk/src/Exception.h"
#include "zk/src/FichierIni.h"

#include "tests/fuzz/FuzzSupport.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <cstddef>
#include <cstdint>

using fuzz::verifie;

namespace {

// A key as the library spells it once written: no slash at either end, none doubled (a section
// "[]" reads its keys as "/key", written back under [General] as "key").
QString normalisee(const QString &aCle)
{
    return aCle.split(QLatin1Char('/'), Qt::SkipEmptyParts).join(QLatin1Char('/'));
}

} // namespace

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
    QByteArray ecrit;
    try {
        ecrit = ini.texte();
    } catch (const zk::Exception &) {
        // A text the library would not read back whole is never written.
        return 0;
    }
    const zk::TFichierIni relu = zk::TFichierIni::deTexte(ecrit);
    verifie(relu.raisonLecture().isEmpty());
    verifie(relu.valeur(cle).toString() == texte);
    QStringList apres;
    for (const QString &c : relu.toutesLesCles())
        apres << normalisee(c);
    for (const QString &c : avant)
        verifie(apres.contains(normalisee(c)) || c == cle);
    return 0;
}
