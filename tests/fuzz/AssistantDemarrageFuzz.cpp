// Reads, from arbitrary bytes, a start-up wizard state, a post-it list, hour-reserve
// inputs or a host snapshot (the second byte chooses). Only the stream's read failures
// may come out; a wizard read keeps its invariant (a step's object exists exactly when
// its flag is set) and post-its and categories get identifiers beyond those held; what
// reads writes back and reads again to the same bytes.
#include "src/classes/readWrite/AssistantDemarrage.h"
#include "src/classes/readWrite/Hote.h"
#include "src/classes/readWrite/InfosReserve.h"
#include "src/classes/readWrite/listes/ListePostsIt.h"

#include "zk/src/Configuration.h"
#include "zk/src/classes/ErreursFlux.h"
#include "zk/src/classes/TReadFlowImpl.h"
#include "zk/src/classes/TWriteFlowImpl.h"

#include "tests/fuzz/FuzzSupport.h"
#include <cstdint>
#include <cstdlib>
#include <memory>

using fuzz::ecrit;
using fuzz::verifie;

namespace {

zk::TReleveSysteme releve()
{
    zk::TReleveSysteme r;
    r.versionName = QStringLiteral("Linux");
    r.ecrans.moniteurs = {zk::TMoniteur(0, 1920, 1080, 96, true)};
    return r;
}

std::unique_ptr<zk::IReadWrite> lit(int aType, const QByteArray &aOctets, quint8 aDecalage)
{
    try {
        zk::TReadFlowImpl flux(aOctets, aDecalage);
        switch (aType) {
        case 0:
            return std::make_unique<thrx::TAssistantDemarrage>(nullptr, flux);
        case 1:
            return std::make_unique<thrx::TListePostsIt>(flux);
        case 2:
            return std::make_unique<thrx::TInfosReserve>(flux);
        default:
            return std::make_unique<thrx::THote>(releve(), flux);
        }
    } catch (const zk::EErreurLectureFlux &) {
    } catch (const zk::ESignatureFluxIncorrecte &) {
    }
    return nullptr;
}

void verifieLu(int aType, zk::IReadWrite &aObjet)
{
    if (aType == 0) {
        const auto &a = static_cast<const thrx::TAssistantDemarrage &>(aObjet);
        verifie(a.etape2Validee() == (a.organisationHebdomadaire() != nullptr));
        verifie(a.etape3Validee() == (a.parametresMetier() != nullptr));
        verifie(a.etape4Validee() == (a.calendrierScolaire() != nullptr));
        verifie(a.etape5Validee() == (a.listeDesPostes() != nullptr));
        verifie(a.etape6Validee() == (a.equipe() != nullptr));
    } else if (aType == 1) {
        auto &notes = static_cast<thrx::TListePostsIt &>(aObjet);
        const qint64 idNote = notes.ajoutePostIt(QStringLiteral("t"), QString(), 1, 1, true, 0)->id();
        verifie(notes.renvoieIndice(idNote) == notes.effectif() - 1);
        const qint64 idCategorie = notes.listeCategories().ajouteCategorie(QStringLiteral("c"))->id();
        verifie(notes.listeCategories().renvoieIndice(idCategorie) == notes.listeCategories().effectif() - 1);
    } else if (aType == 3) {
        const auto &hote = static_cast<const thrx::THote &>(aObjet);
        (void)hote.bits();
        (void)hote.versionOS();
        for (int i = 0; i < hote.nombreMoniteurs(); ++i)
            verifie(hote.renvoieMoniteur(i)->largeur() >= 0);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *aDonnees, std::size_t aTaille)
{
    if (aTaille < 2)
        return 0;
    zk::initialiseConfigurationLibrairie();
    const quint8 decalage = aDonnees[0];
    const int type = aDonnees[1] % 4;
    const QByteArray octets(reinterpret_cast<const char *>(aDonnees + 2), static_cast<qsizetype>(aTaille - 2));

    auto objet = lit(type, octets, decalage);
    if (!objet)
        return 0;
    const QByteArray ecrits = ecrit(*objet, decalage);
    auto relu = lit(type, ecrits, decalage);
    verifie(relu != nullptr && ecrit(*relu, decalage) == ecrits);
    verifieLu(type, *objet);
    return 0;
}
