#pragma once
// The users of the data file and the identifier of the active one. Stream: the list,
// then the active identifier.
#include "src/classes/readWrite/Utilisateur.h"
#include "zk/src/classes/TListeGenerique.h"

namespace thrx {

class TListeUtilisateurs : public zk::TListeGenerique<TUtilisateur>
{
public:
    ZK_CLASSNAME(TListeUtilisateurs)

    inline static const QString NOM_UTILISATEUR_PAR_DEFAUT = QStringLiteral("<CPE par défaut>");

    // One user, "<CPE par défaut>", administrator, without password, active.
    TListeUtilisateurs();
    // Only what the stream holds.
    explicit TListeUtilisateurs(zk::IReadFlow &aFlux);
    ~TListeUtilisateurs() override;

    qint64 idUtilisateurActif() const { return FIdUtilisateurActif; }
    void setIdUtilisateurActif(qint64 aId) { FIdUtilisateurActif = aId; }
    // The user with the active identifier, or nullptr (that user may have been removed).
    TUtilisateur *renvoieUtilisateurActif() { return objetParId(FIdUtilisateurActif); }
    const TUtilisateur *renvoieUtilisateurActif() const { return objetParId(FIdUtilisateurActif); }

    // A read that fails adds nothing and keeps the active identifier.
    void Read(zk::IReadFlow &flux) override;
    void Write(zk::IWriteFlow &flux) const override;

private:
    qint64 FIdUtilisateurActif = -1;
};

} // namespace thrx
