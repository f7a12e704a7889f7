#include "src/classes/readWrite/ActionBasique.h"

#include "src/classes/modele/ActionAssistant.h"
#include "src/classes/modele/LectureValidee.h"
#include "zk/src/classes/THorloge.h"

namespace thrx {

TActionBasique::TActionBasique() : zk::TReadWriteObject(1), FDateTime(zk::enTDateTime(zk::THorloge::maintenant())) {}

TActionBasique::TActionBasique(int aNumeroUnique, const QString &aRemarque) : TActionBasique()
{
    FNumeroUnique = aNumeroUnique;
    FRemarque = zk::verifieTexteEnregistrable(aRemarque);
}

TActionBasique::TActionBasique(const TActionBasique &aActionBasique)
    : zk::TReadWriteObject(1), FDateTime(aActionBasique.FDateTime), FNumeroUnique(aActionBasique.FNumeroUnique),
      FRemarque(aActionBasique.FRemarque)
{
}

TActionBasique::TActionBasique(zk::IReadFlow &flux) : TActionBasique()
{
    Read(flux);
}

TActionBasique::~TActionBasique() = default;

QString TActionBasique::description() const
{
    return TActionAssistant::renvoieDescription(FNumeroUnique);
}

void TActionBasique::Write(zk::IWriteFlow &flux) const
{
    StartWrite(flux);
    flux.WriteDateTime(FDateTime);
    flux.WriteInteger(FNumeroUnique);
    flux.WriteString(FRemarque);
}

void TActionBasique::Read(zk::IReadFlow &flux)
{
    StartRead(flux);
    const zk::TDateTime dateTime = flux.ReadDateTime();
    const int numero = lireEntier32(flux, "TActionBasique.Read");
    const QString remarque = lireTexte(flux, zk::TLigneUnique::non, "TActionBasique.remarque");
    FDateTime = dateTime;
    FNumeroUnique = TActionAssistant::conversion(numero);
    FRemarque = remarque;
}

} // namespace thrx
