#pragma once
// An académie: its short and full names, its internal code (10..46) and the first month
// of the school year there. The first month follows from the name ("Wallis et Futuna"
// and "Nouvelle-Calédonie" start in February, schools abroad in a month the user
// chooses, every other académie in August); a record keeps the month it was saved with.
#include "zk/src/classes/TReadWriteObject.h"

#include <QString>

namespace thrx {

class TAcademie : public zk::TReadWriteObject
{
public:
    ZK_CLASSNAME(TAcademie)

    // Internal code of "Etablissements français à l'étranger".
    static constexpr int CODE_ETABLISSEMENTS_ETRANGER = 46;

    // Empty: for reading.
    TAcademie();
    // Derives the first month from aNom, then checks the invariants (non-empty names,
    // code not negative); throws zk::Exception with the validation message otherwise.
    TAcademie(const QString &aNom, const QString &aNomComplet, int aCodeInterne);
    // Rebuilt from the other's names and code: the first month is derived again, not
    // copied (TIdentiteEtablissement carries a chosen month over explicitly).
    TAcademie(const TAcademie &aAcademie);
    explicit TAcademie(zk::IReadFlow &aFlux);
    TAcademie &operator=(const TAcademie &) = delete;

    void Write(zk::IWriteFlow &aFlux) const override;
    // Keeps the stored first month; a record breaking the invariants throws the
    // validation message and leaves this académie as it was.
    void Read(zk::IReadFlow &aFlux) override;

    int premierMois() const { return FPremierMois; }
    int codeInterne() const { return FCodeInterne; }
    const QString &nom() const { return FNom; }
    const QString &nomComplet() const { return FNomComplet; }
    // "nom = %s / nomComplet = %s / codeInterne = %d / premierMois = %d"
    QString resume() const;

    bool lyceeFrancaisAEtranger() const { return FCodeInterne == CODE_ETABLISSEMENTS_ETRANGER; }
    // Only for schools abroad: stores aPremierMois once it is found in 1..12 (otherwise
    // throws the interval message and keeps the month). Any other académie is unchanged.
    void modifiePremierMois(int aPremierMois);

private:
    static int premierMoisDepuisNom(const QString &aNom);
    static void verifieInvariants(const QString &aNom, const QString &aNomComplet, int aCodeInterne, int aPremierMois);

    int FPremierMois = 8;
    int FCodeInterne = 0;
    QString FNom;
    QString FNomComplet;
};

} // namespace thrx
