/*
 * Identifies a department by name, numeric code and textual code, and stores all three. The
 * textual code is derived from the numeric one on construction and on copying, but comes from the
 * stream on reading.
 */
#include "src/classes/readWrite/Departement.h"

#include "src/classes/modele/LectureValidee.h"

#include "zk/src/classes/TMonitoring.h"
#include "zk/src/classes/TexteEnregistrable.h"

namespace thrx {

TDepartement::TDepartement() : zk::TReadWriteObject(1) {}

TDepartement::TDepartement(const QString &aNom, int aCode) : TDepartement()
{
    FNom = zk::verifieTexteEnregistrable(aNom, zk::TLigneUnique::oui); // typed by the user in the school's identity
    FCode = aCode;
    FId = renvoieId(aCode);
}

// Goes through the name-and-code constructor, so an id that was read from a stream is not carried
// over: the copy gets the one renvoieId gives for the code.
TDepartement::TDepartement(const TDepartement &aDepartement) : TDepartement(aDepartement.FNom, aDepartement.FCode)
{
    ZK_TRACE(aDepartement.resume());
    ZK_TRACE(u"Constructeur par recopie");
}

TDepartement::TDepartement(zk::IReadFlow &aFlux) : TDepartement()
{
    Read(aFlux);
}

QString TDepartement::renvoieId(int aCode)
{
    if (aCode == CODE_CORSE_DU_SUD)
        return QStringLiteral("2A");
    if (aCode == CODE_HAUTE_CORSE)
        return QStringLiteral("2B");
    // 7 gives "07"; 75 and 974 fall through to the plain decimal form, as would a negative code.
    if (aCode >= 0 && aCode < 10)
        return QStringLiteral("0%1").arg(aCode);
    return QString::number(aCode);
}

QString TDepartement::intituleComplet() const
{
    return FId + QStringLiteral(" - ") + FNom;
}

QString TDepartement::resume() const
{
    return QStringLiteral("nom = %1 / codeInterne = %2 / id = %3").arg(FNom, QString::number(FCode), FId);
}

void TDepartement::Write(zk::IWriteFlow &aFlux) const
{
    StartWrite(aFlux);
    aFlux.WriteString(FNom);
    aFlux.WriteInteger(FCode);
    aFlux.WriteString(FId);
}

void TDepartement::Read(zk::IReadFlow &aFlux)
{
    StartRead(aFlux);
    // Locals hold the three values until the last is read, so an exception midway leaves the name,
    // code and id in agreement.
    const QString nom = lireTexte(aFlux, zk::TLigneUnique::oui, "TDepartement.nom");
    const int code = lireEntier32(aFlux, "TDepartement.Read");
    const QString id = aFlux.ReadString();
    FNom = nom;
    FCode = code;
    FId = id;
}

} // namespace thrx
