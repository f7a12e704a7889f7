// Reads a school-calendar file or a list of exceptional events from arbitrary bytes. A
// calendar file may only be refused as unreadable, an event list only with the stream's
// read failures; what reads writes back and reads again to the same records, and the
// day tests, look-ups and texts run on it without failing.
#include "src/classes/readWrite/CalendrierScolaire.h"
#include "src/classes/readWrite/FichierCalendrierScolaire.h"
#include "src/classes/readWrite/listes/ListeBarrettesExceptionnelles.h"

#include "zk/src/Configuration.h"
#include "zk/src/classes/ErreursFlux.h"
#include "zk/src/classes/TReadFlowImpl.h"
#include "zk/src/classes/TWriteFlowImpl.h"

#include "tests/fuzz/FuzzSupport.h"
#include <cstdint>
#include <cstdlib>

using fuzz::ecrit;
using fuzz::verifie;

namespace {

constexpr quint8 DECALAGE_CALENDRIER = thrx::TFichierCalendrierScolaire::DECALAGE_FICHIER_CALENDRIER;

void exerceCalendrier(const thrx::TCalendrierScolaire &aCalendrier)
{
    // A copy answers as the original does (its headers are its own: version and tag
    // start afresh).
    const thrx::TCalendrierScolaire copie(aCalendrier);
    // A bounded walk from the supervision start: a damaged year may span millennia.
    const QDate debut = aCalendrier.rentreeVieScolaire()->date();
    for (int i = -1; i < 400; ++i) {
        const QDate jour = debut.addDays(i);
        verifie(aCalendrier.estUnJourTravaillable(jour) == copie.estUnJourTravaillable(jour));
        verifie(aCalendrier.estUnJourFerieOuVaque(jour) == copie.estUnJourFerieOuVaque(jour));
        verifie(aCalendrier.estUnJourDeCeCalendrier(jour) == copie.estUnJourDeCeCalendrier(jour));
        verifie(aCalendrier.estUnJourDeRentree(jour) == copie.estUnJourDeRentree(jour));
        verifie(aCalendrier.estUnJourDeSortie(jour) == copie.estUnJourDeSortie(jour));
        verifie(aCalendrier.renvoieIndiceJourFerie(jour) == copie.renvoieIndiceJourFerie(jour));
        verifie(aCalendrier.estPendantLesVacances(jour) == copie.estPendantLesVacances(jour));
    }
    const QList<const thrx::TJourParticulier *> jours = aCalendrier.renvoieJoursParticuliersClassesParDate();
    verifie(jours.size() == aCalendrier.renvoieNombreJoursParticuliers());
    for (const thrx::TJourParticulier *j : jours)
        (void)aCalendrier.jourParticulierPendantVacancesScolaires(*j);
}

void exerceEvenements(thrx::TListeBarrettesExceptionnelles &aListe)
{
    for (thrx::TBarretteExceptionnelle *b : aListe.elements()) {
        (void)b->descriptionComplete(true);
        (void)b->descriptionComplete(false);
        for (int mode = 0; mode < thrx::nombreValeurs<thrx::TAffichageInformationBarretteExceptionnelle>(); ++mode) {
            b->setAffichageTexte(static_cast<thrx::TAffichageInformationBarretteExceptionnelle>(mode));
            (void)b->texteAffiche();
        }
        (void)aListe.renvoieListeIdentifiantsEvenementsExceptionnels(b->date());
        (void)aListe.uneOuvertureExceptionnelle(b->date());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *aDonnees, std::size_t aTaille)
{
    if (aTaille < 1)
        return 0;
    zk::initialiseConfigurationLibrairie();
    const bool calendrier = (aDonnees[0] & 1) == 0;
    const QByteArray octets(reinterpret_cast<const char *>(aDonnees + 1), static_cast<qsizetype>(aTaille - 1));

    if (calendrier) {
        std::unique_ptr<thrx::TCalendrierScolaire> lu;
        try {
            lu = thrx::TFichierCalendrierScolaire::lisCalendrier(octets, QStringLiteral("fuzz.hrx"));
        } catch (const thrx::ECalendrierScolaireIllisible &) {
            return 0;
        }
        verifie(lu != nullptr);
        const QByteArray ecrits = ecrit(*lu, DECALAGE_CALENDRIER);
        const auto relu = thrx::TFichierCalendrierScolaire::lisCalendrier(ecrits, QStringLiteral("fuzz.hrx"));
        verifie(ecrit(*relu, DECALAGE_CALENDRIER) == ecrits);
        exerceCalendrier(*lu);
    } else {
        std::unique_ptr<thrx::TListeBarrettesExceptionnelles> liste;
        try {
            zk::TReadFlowImpl flux(octets, 7);
            liste = std::make_unique<thrx::TListeBarrettesExceptionnelles>(flux);
        } catch (const zk::EErreurLectureFlux &) {
            return 0;
        } catch (const zk::ESignatureFluxIncorrecte &) {
            return 0;
        }
        const QByteArray ecrits = ecrit(*liste, 7);
        zk::TReadFlowImpl flux(ecrits, 7);
        const thrx::TListeBarrettesExceptionnelles relue(flux);
        verifie(ecrit(relue, 7) == ecrits);
        exerceEvenements(*liste);
    }
    return 0;
}
