#pragma once
// A user of the program, with an optional start-up password. The password is never kept
// in clear: the object holds its salted hash (TEmpreinteMotDePasse), which is what the
// data file stores in the password's field. A clear password read from a file of an
// earlier version is hashed the first time it is needed (a check or the next save), not
// as it is read: a file of many users would otherwise cost a key derivation per record.
#include "src/classes/readWrite/DroitsUtilisateur.h"
#include "zk/src/classes/TReadWriteObjectWithID.h"

#include <QString>

#include <memory>

namespace thrx {

class TUtilisateur : public zk::TReadWriteObjectWithID
{
public:
    ZK_CLASSNAME(TUtilisateur)

    // Empty user (serves for reading).
    TUtilisateur();
    // aMotDePasse as the user typed it; empty (or blank) for no password. Fails the
    // validation (blank name, name longer than 50, password longer than 20).
    TUtilisateur(const QString &aNomPrenom, const QString &aMotDePasse, bool aAdministrateur);
    explicit TUtilisateur(zk::IReadFlow &flux);
    ~TUtilisateur() override;
    TUtilisateur(const TUtilisateur &) = delete;
    TUtilisateur &operator=(const TUtilisateur &) = delete;

    const QString &nomPrenom() const { return FNomPrenom; }
    // Checked as by the constructor.
    void setNomPrenom(const QString &aNomPrenom);

    // Replaces the password by the one typed (at most 20 characters, checked before
    // anything changes); empty or blank removes it.
    void setMotDePasse(const QString &aMotDePasse);
    // A password is set.
    bool motDePasseDefini() const { return !FMotDePasse.isEmpty() || !FMotDePasseAncien.isEmpty(); }
    // aSaisie is the password; with no password set, only an empty or blank text is.
    bool verifieMotDePasse(const QString &aSaisie) const;
    // What the data file stores: empty or the salted hash.
    const QString &motDePasseEnregistre() const;

    bool administrateur() const { return FAdministrateur; }
    void setAdministrateur(bool aAdministrateur) { FAdministrateur = aAdministrateur; }
    TDroitsUtilisateur &droits() { return *FDroits; }
    const TDroitsUtilisateur &droits() const { return *FDroits; }

    void Read(zk::IReadFlow &flux) override;
    void Write(zk::IWriteFlow &flux) const override;

private:
    static QString empreinteDe(const QString &aMotDePasse);

    QString FNomPrenom;
    // Empty or a salted hash, never the password; filled from FMotDePasseAncien when first read.
    mutable QString FMotDePasse;
    // A clear password read from a file of an earlier version, until it is hashed.
    mutable QString FMotDePasseAncien;
    bool FAdministrateur = false;
    std::unique_ptr<TDroitsUtilisateur> FDroits;
};

} // namespace thrx
