// Reads a bar list or an AED from arbitrary bytes. Only the stream's read failures may
// come out; what reads writes back and reads again to the same records, and the bar
// list's queries and a few edits (cut, merge, undo, redo) run on it without failing.
#include "src/classes/readWrite/PlageHoraireQuotidienne.h"
#include "src/classes/readWrite/Surveillant.h"
#include "src/classes/readWrite/listes/ListeBarrettes.h"

#include "zk/src/Configuration.h"
#include "zk/src/classes/ErreursFlux.h"
#include "zk/src/classes/TReadFlowImpl.h"
#include "zk/src/classes/TWriteFlowImpl.h"

#include "tests/fuzz/FuzzSupport.h"
#include <cstdint>
#include <cstdlib>

using fuzz::ecrit;
using fuzz::lit;
using fuzz::verifie;

namespace {

void exerceListe(thrx::TListeBarrettes &aListe)
{
    const thrx::TPlageHoraireQuotidienne plage(zk::TJours::tjourLundi, 0, 1440);
    const zk::TListeIdentifiants ids = aListe.renvoieListeIdentifiants();
    int etapes = 0;
    for (qint64 id : ids) {
        thrx::TBarrette *b = aListe.objetParId(id);
        if (b == nullptr)
            continue;
        (void)aListe.renvoieBarretteDerriere(b);
        (void)aListe.renvoieBarretteDevant(b);
        (void)aListe.tempsDisponibleAvant(*b, plage);
        (void)aListe.tempsDisponibleApres(*b, plage);
        (void)b->tempsDecompteEnMinutes();
        (void)b->amplitudeFormatee();
        const int milieu = b->heureDebutEnMinutes() + b->amplitudeEnMinutes() / 2;
        if (aListe.coupeBarrette(b, milieu) != nullptr)
            ++etapes;
        if (aListe.fusionneAvecBarretteDerriere(id) != nullptr)
            ++etapes;
    }
    while (aListe.undo()) {
    }
    // Every step undone gives back the list as read, unless the history had to drop some.
    if (etapes <= aListe.tailleMaxiPileUndo())
        verifie(aListe.renvoieListeIdentifiants() == ids);
    (void)aListe.redo();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *aDonnees, std::size_t aTaille)
{
    if (aTaille < 1)
        return 0;
    zk::initialiseConfigurationLibrairie();
    // The first byte chooses the shift and, by its low bit, what is read.
    const quint8 decalage = aDonnees[0];
    const QByteArray octets(reinterpret_cast<const char *>(aDonnees + 1), static_cast<qsizetype>(aTaille - 1));

    if ((decalage & 1) == 0) {
        auto liste = lit<thrx::TListeBarrettes>(octets, decalage);
        if (!liste)
            return 0;
        const QByteArray ecrits = ecrit(*liste, decalage);
        auto relue = lit<thrx::TListeBarrettes>(ecrits, decalage);
        verifie(relue != nullptr && ecrit(*relue, decalage) == ecrits);
        exerceListe(*liste);
    } else {
        auto aed = lit<thrx::TSurveillant>(octets, decalage);
        if (!aed)
            return 0;
        verifie(aed->contratActuel() != nullptr);
        const QByteArray ecrits = ecrit(*aed, decalage);
        auto relu = lit<thrx::TSurveillant>(ecrits, decalage);
        verifie(relu != nullptr && ecrit(*relu, decalage) == ecrits);
        (void)aed->contratActuel()->dates();
        (void)aed->renvoieNomAAfficher(true);
    }
    return 0;
}
