#pragma once
// An AED (supervision staff member): identity, display colour, experience, flags and
// contracts, one of which is current for the whole life of the object.
#include "src/classes/readWrite/Contrat.h"
#include "src/classes/readWrite/SurveillantInfosMininum.h"
#include "src/classes/readWrite/listes/ListeContrats.h"
#include "zk/src/Configuration.h"
#include "zk/src/classes/TReadWriteObjectWithID.h"
#include "zk/src/classes/TexteEnregistrable.h"

#include <QDate>
#include <QString>

#include <memory>
#include <utility>

namespace thrx {

// The identity of a new AED, named field by field:
// TSurveillant a(TDonneesSurveillant{.nom = ..., .prenom = ...}, TDonneesContrat{...});
struct TDonneesSurveillant
{
    bool femme = false;
    QString nom{};
    QString prenom{};
    QString diminutif{};
    // Text form "dd/mm/yyyy"; a text that is no date leaves the birth date unknown.
    QString dateNaissance{};
    QString email{};
    QString portable{};
    QString remarqueEventuelle{};
    int anneesExperience = 0;
    bool cdi = false;
    bool actif = true;
};

class TSurveillant : public zk::TReadWriteObjectWithID
{
public:
    ZK_CLASSNAME(TSurveillant)

    inline static const QString DATE_NAISSANCE_NON_RENSEIGNEE = QStringLiteral("Date de naissance non renseignée");

    // Empty AED without contract (serves for reading).
    TSurveillant();
    // A first contract is made current; the colour is a light colour drawn at random.
    TSurveillant(const TDonneesSurveillant &aIdentite, const TDonneesContrat &aContrat);
    // The same with a colour chosen by the user.
    TSurveillant(const TDonneesSurveillant &aIdentite, const TDonneesContrat &aContrat, zk::TColor aCouleur);
    explicit TSurveillant(zk::IReadFlow &flux);
    ~TSurveillant() override;
    TSurveillant(const TSurveillant &) = delete;
    TSurveillant &operator=(const TSurveillant &) = delete;

    // A copy with its current contract only (school year -1, same weekly-hours mode, no
    // exceptional volume), and no identifier: the team gives one.
    static std::unique_ptr<TSurveillant> copie(const TSurveillant &aSurveillant);

    bool femme() const { return FFemme; }
    void setFemme(bool aValeur) { FFemme = aValeur; }
    const QString &nom() const { return FNom; }
    void setNom(const QString &aValeur) { FNom = zk::verifieTexteEnregistrable(aValeur, zk::TLigneUnique::oui); }
    const QString &prenom() const { return FPrenom; }
    void setPrenom(const QString &aValeur) { FPrenom = zk::verifieTexteEnregistrable(aValeur, zk::TLigneUnique::oui); }
    const QString &diminutif() const { return FDiminutif; }
    void setDiminutif(const QString &aValeur)
    {
        FDiminutif = zk::verifieTexteEnregistrable(aValeur, zk::TLigneUnique::oui);
    }
    const QString &portable() const { return FNumeroDePortable; }
    void setPortable(const QString &aValeur)
    {
        FNumeroDePortable = zk::verifieTexteEnregistrable(aValeur, zk::TLigneUnique::oui);
    }
    const QString &email() const { return FEmail; }
    void setEmail(const QString &aValeur) { FEmail = zk::verifieTexteEnregistrable(aValeur, zk::TLigneUnique::oui); }
    const QString &remarqueEventuelle() const { return FRemarqueEventuelle; }
    void setRemarqueEventuelle(const QString &aValeur) { FRemarqueEventuelle = zk::verifieTexteEnregistrable(aValeur); }
    zk::TColor couleur() const { return FCouleur; }
    void setCouleur(zk::TColor aValeur) { FCouleur = aValeur; }
    bool couleurAutomatique() const { return FCouleurAutomatique; }
    void setCouleurAutomatique(bool aValeur) { FCouleurAutomatique = aValeur; }
    int anneesExperience() const { return FAnneesExperience; }
    void setAnneesExperience(int aValeur) { FAnneesExperience = aValeur; }
    bool cdi() const { return FCDI; }
    void setCdi(bool aValeur) { FCDI = aValeur; }
    bool dateDeNaissanceRenseignee() const { return FDateDeNaissanceRenseignee; }
    void setDateDeNaissanceRenseignee(bool aValeur) { FDateDeNaissanceRenseignee = aValeur; }
    bool actif() const { return FActif; }
    void setActif(bool aValeur) { FActif = aValeur; }

    // "dd/mm/yyyy" when known, empty otherwise.
    QString dateDeNaissance() const;
    // Converts a French date text; a text that is not a date (empty, the empty input mask
    // "  /  /    ") makes the date unknown and leaves the stored date as it was.
    void setDateDeNaissance(const QString &aTexte);
    // The stored day itself (meaningful when known).
    const QDate &jourDeNaissance() const { return FDateDeNaissance; }
    QString dateDeNaissanceFormatee() const;

    // Never null on a constructed or read AED.
    TContrat *contratActuel() { return FContratActuel; }
    const TContrat *contratActuel() const { return FContratActuel; }
    TContrat *contrat(int aIndex) { return const_cast<TContrat *>(std::as_const(*this).contrat(aIndex)); }
    const TContrat *contrat(int aIndex) const;
    int nombreContrats() const;
    // Some contract of the list (not only the current one) covers the day.
    bool unContratCeJour(const QDate &aJour) const;

    // The pair (this AED, its current contract), owned by the AED until the next call.
    TSurveillantInfosMinimum *renvoieInfosMininum();

    // The trimmed short name when asked and not blank, else nomPrenom.
    QString renvoieNomAAfficher(bool aAfficherDiminutif) const;
    // "Surname First-name", both trimmed.
    QString nomPrenom() const;
    bool enMajuscule() const;
    void transformeNomEnMajuscules();

    void Read(zk::IReadFlow &flux) override;
    void Write(zk::IWriteFlow &flux) const override;

private:
    void initialise(const TDonneesSurveillant &aIdentite, const TDonneesContrat &aContrat);

    bool FFemme = false;
    QString FNom;
    QString FPrenom;
    QString FDiminutif;
    QString FNumeroDePortable;
    QString FEmail;
    QString FRemarqueEventuelle;
    zk::TColor FCouleur = 0;
    bool FCouleurAutomatique = false;
    int FAnneesExperience = 0;
    bool FCDI = false;
    bool FDateDeNaissanceRenseignee = false;
    QDate FDateDeNaissance;
    bool FActif = false;
    std::unique_ptr<TListeContrats> FListeDesContrats;
    TContrat *FContratActuel = nullptr;
    std::unique_ptr<TSurveillantInfosMinimum> FSurveillantInfosMinimum;
};

} // namespace thrx
