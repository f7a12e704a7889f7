#pragma once
// Maximum lengths (in UTF-16 code units) of the text fields that the dialogs enforce,
// and the checks that the model's constructors run on their arguments. A failed check
// throws zk::Exception with the French text the error dialog shows.
#include <QString>
#include <cstdint>

namespace thrx {

struct TMaxlengthHelper
{
    static constexpr int COMMENTAIRE_PLANNING_HEBDOMADAIRE() { return 100; }
    static constexpr int NOM_PLANNING_HEBDOMADAIRE() { return 50; }
    static constexpr int NOM_JOUR_FERIE() { return 30; }
    static constexpr int NOM_PERIODE_VACANCES() { return 30; }
    static constexpr int UTILISATEUR_NOM_PRENOM() { return 50; }
    static constexpr int UTILISATEUR_MOT_DE_PASSE() { return 20; }
    static constexpr int NOM_ETABLISSEMENT() { return 50; }
};

// aContexte names the operation in the message ("Erreur dans %s : ...").
void verifieChaineNonVide(const QString &aContexte, const QString &aValeur, const QString &aNomChamp);
void verifieLongueurMaximale(const QString &aContexte, const QString &aValeur, int aMaximum);
void verifieInferieurOuEgal(const QString &aContexte, std::int64_t aValeur, std::int64_t aBorne);
// Checked as verifieInferieurOuEgal(aContexte, 0, aValeur): the message names 0 first.
void verifiePositifOuNul(const QString &aContexte, std::int64_t aValeur);
// Throws the "inférieure ou égale" message first when aMinimum > aMaximum.
void verifieDansIntervalle(const QString &aContexte, std::int64_t aValeur, std::int64_t aMinimum,
                           std::int64_t aMaximum);

} // namespace thrx
