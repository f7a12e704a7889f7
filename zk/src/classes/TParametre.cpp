/*
 * Carries a parameter to and from a flow as the object header, then its own tag, identifier and
 * category; Read and Write must keep the same field order.
 */
#include "zk/src/classes/TParametre.h"

#include "zk/src/classes/ErreursFlux.h"

#include <limits>
#include <utility>

namespace zk {

qint32 lireEntier32Parametre(IReadFlow &flux, const char *aMethode)
{
    const qint64 valeur = flux.ReadInteger();
    // Checked before the cast, which would turn 2147483648 into -2147483648 without an error.
    if (valeur < std::numeric_limits<qint32>::min() || valeur > std::numeric_limits<qint32>::max())
        throw EErreurLectureFlux(aMethode);
    return static_cast<qint32>(valeur);
}

TParametre::TParametre(QString aIdentifiant, qint32 aCategorie)
    : TReadWriteObject(0), FIdentifiant(std::move(aIdentifiant)), FCategorie(aCategorie)
{
}

void TParametre::Read(IReadFlow &flux)
{
    StartRead(flux);
    FTagParametre = lireEntier32Parametre(flux, "ReadInteger");
    FIdentifiant = flux.ReadString();
    FCategorie = lireEntier32Parametre(flux, "ReadInteger");
    // Reached only once every field was read, so a failed read leaves the flag as it was.
    FModifie = false;
}

void TParametre::Write(IWriteFlow &flux) const
{
    StartWrite(flux);
    flux.WriteInteger(FTagParametre);
    flux.WriteString(FIdentifiant);
    flux.WriteInteger(FCategorie);
}

} // namespace zk
