// Reads a data-file header followed by a list of weekly plannings, or a list alone, from
// arbitrary bytes. Only read failures may come out; a list that reads has one night per
// weekday in every planning, writes back and reads again to the same records in the
// format its header gave, and the planning operations (copies, exchanges, nights, undo)
// run on it without failing.
#include "src/classes/readWrite/BlocInformationsDebutFichier.h"
#include "src/classes/readWrite/PlageHoraireQuotidienne.h"
#include "src/classes/readWrite/listes/ListePlanningsHebdomadaires.h"

#include "zk/src/Configuration.h"
#include "zk/src/Exception.h"
#include "zk/src/classes/TReadFlowImpl.h"
#include "zk/src/classes/TWriteFlowImpl.h"

#include "tests/fuzz/FuzzSupport.h"
#include <cstdint>
#include <cstdlib>

using fuzz::verifie;

namespace {

QByteArray ecrit(const zk::IReadWrite &aObjet, quint8 aDecalage, const QString &aFormat)
{
    QByteArray octets;
    zk::TWriteFlowImpl flux(octets, aDecalage);
    flux.setFormatFichier(aFormat);
    aObjet.Write(flux);
    flux.valider();
    return octets;
}

std::unique_ptr<thrx::TListePlanningsHebdomadaires> lit(const QByteArray &aOctets, quint8 aDecalage, bool aEntete,
                                                        QString &aFormat)
{
    try {
        zk::TReadFlowImpl flux(aOctets, aDecalage);
        flux.setFormatFichier(aFormat);
        if (aEntete) {
            thrx::TBlocInformationsDebutFichier entete;
            entete.Read(flux);
            verifie(flux.formatFichier() == entete.versionFormatFichierDeDonnees());
        }
        aFormat = flux.formatFichier();
        return std::make_unique<thrx::TListePlanningsHebdomadaires>(flux);
    } catch (const zk::Exception &) {
        // Read failures, wrong signatures, wrong marker or format: all are zk::Exception.
    }
    return nullptr;
}

void exercePlanning(thrx::TPlanningHebdomadaire &aPlanning)
{
    thrx::TListeBarrettesPlanningHebdomadaire &liste = aPlanning.listeDesBarrettes();
    for (int j = 0; j < zk::NOMBRE_JOURS; ++j) {
        const auto jour = static_cast<zk::TJours>(j);
        verifie(liste.renvoieBarretteNuit(jour) != nullptr);
        const auto lendemain = static_cast<zk::TJours>((j + 1) % zk::NOMBRE_JOURS);
        (void)liste.copieBarrettes(jour, thrx::TPlageHoraireQuotidienne(lendemain, 0, 1440), true);
        (void)aPlanning.renvoieNombreAEDPositionnesNuit(jour);
        (void)aPlanning.desBarrettesCeJour(jour);
    }
    const QList<const thrx::TBarrette *> lundi = aPlanning.renvoieBarrettes(zk::TJours::tjourLundi);
    if (!lundi.isEmpty()) {
        const qint64 aed = lundi.front()->AEDid();
        liste.permuteServices(aed, aed ^ 1);
        liste.remplaceServices(aed ^ 1, aed);
        aPlanning.permuteNuits(aed, aed ^ 1);
        aPlanning.positionneAEDSurNuits(aed, true);
        aPlanning.supprimeNuitsSaufAED(aed, true);
    }
    (void)aPlanning.supprimeNuits(true);
    (void)aPlanning.renvoieListeIdentifiantsPostesUtilises();
    (void)aPlanning.configuration().renvoieTailleCellules();
    aPlanning.configurationDetachee().V_reinitialiseTailles();
    while (liste.undo()) {
    }
    (void)liste.redo();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *aDonnees, std::size_t aTaille)
{
    if (aTaille < 1)
        return 0;
    zk::initialiseConfigurationLibrairie();
    // The first byte chooses the shift and, by its low bit, whether a header comes first.
    const quint8 decalage = aDonnees[0];
    const bool entete = (decalage & 1) == 0;
    const QByteArray octets(reinterpret_cast<const char *>(aDonnees + 1), static_cast<qsizetype>(aTaille - 1));

    QString format;
    auto liste = lit(octets, decalage, entete, format);
    if (!liste)
        return 0;
    const QByteArray ecrits = ecrit(*liste, decalage, format);
    QString formatRelu = format;
    auto relue = lit(ecrits, decalage, false, formatRelu);
    verifie(relue != nullptr && ecrit(*relue, decalage, format) == ecrits);
    for (thrx::TPlanningHebdomadaire *planning : liste->elements())
        exercePlanning(*planning);
    return 0;
}
