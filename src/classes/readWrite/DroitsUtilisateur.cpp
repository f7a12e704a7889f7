/*
 * Builds, reads and writes a rights object whose record holds no right, so both stream methods
 * stop after the header and every constructor leaves the default values.
 */
#include "src/classes/readWrite/DroitsUtilisateur.h"

namespace thrx {

TDroitsUtilisateur::TDroitsUtilisateur() : zk::TReadWriteObject(1) {}

TDroitsUtilisateur::TDroitsUtilisateur(bool aAdministrateur) : TDroitsUtilisateur()
{
    (void)aAdministrateur;
}

TDroitsUtilisateur::TDroitsUtilisateur(zk::IReadFlow &flux) : TDroitsUtilisateur()
{
    Read(flux);
}

TDroitsUtilisateur::~TDroitsUtilisateur() = default;

void TDroitsUtilisateur::Read(zk::IReadFlow &flux)
{
    StartRead(flux);
}

void TDroitsUtilisateur::Write(zk::IWriteFlow &flux) const
{
    StartWrite(flux);
}

} // namespace thrx
