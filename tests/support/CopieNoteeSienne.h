#pragma once
// A file a test wrote, noted in her notes as a copy she wrote, as the program notes each copy it
// writes: its folder, the very file and its bytes.
#include "src/classes/copies/EmplacementsFichiers.h"
#include "src/classes/copies/NotesPersonnelles.h"
#include "tests/support/TestSupport.h"

#include "zk/src/CopieEcrite.h"
#include "zk/src/DossierPrive.h"
#include "zk/src/IdentiteFichier.h"

#include <QFileInfo>
#include <QString>

namespace testsupport {

inline void noteCommeSienne(const thrx::TEmplacementsFichiers &aEmplacements, const QString &aChemin)
{
    const QFileInfo info(aChemin);
    const zk::TDossierOuvert dossier = zk::ouvreDossierTel(info.absolutePath());
    thrx::noteCopieASoi(aEmplacements, dossier, info.fileName(), zk::fichierVu(dossier, info.fileName()),
                        zk::TEmpreinteOctets::de(lireOctets(aChemin)));
}

} // namespace testsupport
