// Reads a list with undo of small elements from arbitrary bytes. Only the stream's read
// failures may come out; a list that reads must write back and read again to the same
// identifiers, hand out identifiers above all those it holds, and undo and redo cleanly.
#include "tests/support/ElementTest.h"

#include "zk/src/Configuration.h"
#include "zk/src/classes/ErreursFlux.h"
#include "zk/src/classes/TReadFlowImpl.h"
#include "zk/src/classes/TWriteFlowImpl.h"

#include "tests/fuzz/FuzzSupport.h"
#include <cstdint>
#include <cstdlib>

using testsupport::TElementTest;
using testsupport::TListeElementsTestUndo;

using fuzz::verifie;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *aDonnees, std::size_t aTaille)
{
    if (aTaille < 1)
        return 0;
    zk::initialiseConfigurationLibrairie();
    // The first byte chooses the shift and whether signatures are written.
    const quint8 decalage = aDonnees[0];
    zk::gReadWriteSignature = (decalage & 1) == 0;
    const QByteArray octets(reinterpret_cast<const char *>(aDonnees + 1), static_cast<qsizetype>(aTaille - 1));

    TListeElementsTestUndo liste;
    try {
        zk::TReadFlowImpl flux(octets, decalage);
        liste.Read(flux);
    } catch (const zk::EErreurLectureFlux &) {
        verifie(liste.effectif() == 0 && liste.generateurId().racine() == 0);
        return 0;
    } catch (const zk::ESignatureFluxIncorrecte &) {
        verifie(liste.effectif() == 0 && liste.generateurId().racine() == 0);
        return 0;
    }

    const zk::TListeIdentifiants ids = liste.renvoieListeIdentifiants();
    for (qint64 id : ids)
        verifie(id <= liste.generateurId().racine());

    QByteArray ecrits;
    {
        zk::TWriteFlowImpl flux(ecrits, decalage);
        liste.Write(flux);
        flux.valider();
    }
    zk::TReadFlowImpl relu(ecrits, decalage);
    TListeElementsTestUndo copie(relu);
    verifie(copie.renvoieListeIdentifiants() == ids);
    verifie(copie.tailleMaxiPileUndo() == liste.tailleMaxiPileUndo());

    const qint64 nouveau = liste.ajoute(std::make_unique<TElementTest>(QStringLiteral("n")), true);
    verifie(!ids.contains(nouveau));
    liste.ajouteObjets(copie.elements(), true);
    liste.undo();
    liste.undo();
    // With a depth of 1 the first of the two steps is already gone.
    if (liste.tailleMaxiPileUndo() >= 2)
        verifie(liste.renvoieListeIdentifiants() == ids);
    liste.redo();
    verifie(liste.nombreEtapesUndo() <= liste.tailleMaxiPileUndo());
    return 0;
}
