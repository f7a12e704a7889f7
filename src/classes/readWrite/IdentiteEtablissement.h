#pragma once
// The school's identity: its académie, its department, the establishment itself and the
// contact e-mail that goes with it (sent with a calendar request). Owns one of each.
//
// Record (after the object header): the académie, the department and the establishment
// records, then the contact e-mail (String, empty when none was given). The data file
// places it after a true Boolean in its reserved block.
#include "src/classes/readWrite/Academie.h"
#include "src/classes/readWrite/Departement.h"
#include "src/classes/readWrite/Etablissement.h"

#include "zk/src/classes/TReadWriteObject.h"

#include <QString>

#include <memory>

namespace thrx {

class TIdentiteEtablissement : public zk::TReadWriteObject
{
public:
    ZK_CLASSNAME(TIdentiteEtablissement)

    // The longest address that mail can carry.
    static constexpr int LONGUEUR_MAXIMALE_EMAIL = 254;

    // Holds copies of the three; the académie keeps aAcademie's first month (a month
    // chosen for a school abroad). The e-mail is checked as setEmailContact does.
    TIdentiteEtablissement(const TAcademie &aAcademie, const TDepartement &aDepartement,
                           const TEtablissement &aEtablissement, const QString &aEmailContact = QString());
    // Deep copy, the académie's first month included.
    TIdentiteEtablissement(const TIdentiteEtablissement &aIdentiteEtablissement);
    explicit TIdentiteEtablissement(zk::IReadFlow &aFlux);
    TIdentiteEtablissement &operator=(const TIdentiteEtablissement &) = delete;
    ~TIdentiteEtablissement() override;

    void Write(zk::IWriteFlow &aFlux) const override;
    // Reads a whole identity before replacing this one: a damaged record (a member that
    // does not read, an e-mail that is not an address) throws and keeps the members.
    void Read(zk::IReadFlow &aFlux) override;

    const TAcademie &academie() const { return *FAcademie; }
    // The wizard sets the first month of a school abroad here.
    TAcademie &academie() { return *FAcademie; }
    const TDepartement &departement() const { return *FDepartement; }
    const TEtablissement &etablissement() const { return *FEtablissement; }
    TEtablissement &etablissement() { return *FEtablissement; }

    const QString &emailContact() const { return FEmailContact; }
    // Stores the trimmed address; empty means none. An address that is not valid or
    // longer than LONGUEUR_MAXIMALE_EMAIL throws zk::Exception (the message does not
    // repeat the address) and keeps the previous one.
    void setEmailContact(const QString &aEmailContact);
    // Empty, or a valid address of at most LONGUEUR_MAXIMALE_EMAIL characters.
    static bool emailContactAcceptable(const QString &aEmailContact);

private:
    std::unique_ptr<TAcademie> FAcademie;
    std::unique_ptr<TDepartement> FDepartement;
    std::unique_ptr<TEtablissement> FEtablissement;
    QString FEmailContact;
};

} // namespace thrx
