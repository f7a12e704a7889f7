#pragma once
// The reference list of the 37 académies with their holiday zone, from which the wizard
// offers its choices and the built-in calendars find an académie's zone. Stateless:
// every list or académie answered is new and owned by the caller.
//
// Order of the complete list: zone A, zone B, zone C, Corse (the 25 metropolitan
// académies), the eleven overseas académies, then "Etablissements français à
// l'étranger". Corse, overseas and abroad belong to no zone.
#include "src/classes/readWrite/Academie.h"
#include "src/classes/readWrite/listes/ListeAcademies.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace thrx {

struct TAcademieAssistant
{
    static constexpr int NOMBRE_ACADEMIES = 37;

    // Lists in the order of the reference list.
    static std::unique_ptr<TListeAcademies> renvoieAcademies();
    static std::unique_ptr<TListeAcademies> renvoieAcademiesMetropole();
    static std::unique_ptr<TListeAcademies> renvoieAcademiesHorsMetropole();
    static std::unique_ptr<TListeAcademies> renvoieAcademiesZoneA();
    static std::unique_ptr<TListeAcademies> renvoieAcademiesZoneB();
    static std::unique_ptr<TListeAcademies> renvoieAcademiesZoneC();

    // Short names of the same lists, in French order without regard to case.
    static QStringList renvoieNomsAcademies();
    static QStringList renvoieNomsAcademiesMetropole();
    static QStringList renvoieNomsAcademiesHorsMetropole();
    static QStringList renvoieNomsAcademiesZoneA();
    static QStringList renvoieNomsAcademiesZoneB();
    static QStringList renvoieNomsAcademiesZoneC();

    // Full names, sorted the same way.
    static QStringList renvoieNomsCompletsAcademies();
    static QStringList renvoieNomsCompletsAcademiesMetropole();
    static QStringList renvoieNomsCompletsAcademiesHorsMetropole();

    // True when aNom is a short name of that zone, case ignored ("strasbourg" is in
    // zone B); the name is not trimmed.
    static bool estEnZoneA(const QString &aNom);
    static bool estEnZoneB(const QString &aNom);
    static bool estEnZoneC(const QString &aNom);

    // The académie whose short name equals the trimmed aNom exactly (case counts);
    // nullptr when none.
    static std::unique_ptr<TAcademie> renvoieAcademie(const QString &aNom);
    // The académie of that internal code; nullptr when none.
    static std::unique_ptr<TAcademie> renvoieAcademie(int aCodeInterne);
    // The académie whose full name equals the trimmed aNomComplet exactly; nullptr when
    // none.
    static std::unique_ptr<TAcademie> renvoieAcademieDepuisNomComplet(const QString &aNomComplet);
    // An académie drawn uniformly from the program's random generator.
    static std::unique_ptr<TAcademie> renvoieAcademieAleatoire();
};

} // namespace thrx
