#pragma once
// An entry of the action journal: the action, who made it (identifier and name at the
// time), its status, whether it is recorded even when collecting is switched off, and
// two flags that are not stored: written to or read from a file (perimee), made in the
// running session (sessionCourante).
#include "src/classes/modele/Enumerations.h"
#include "src/classes/readWrite/ActionBasique.h"
#include "zk/src/classes/TReadWriteObject.h"

#include <QString>

#include <memory>

namespace thrx {

class TUtilisateur;

class TActionUtilisateur : public zk::TReadWriteObject
{
public:
    ZK_CLASSNAME(TActionUtilisateur)

    // No user (-1, no name), public, not always collected, an empty action.
    TActionUtilisateur();
    // aUtilisateur may be null: the entry then names no user.
    TActionUtilisateur(const TUtilisateur *aUtilisateur, int aNumeroUnique, const QString &aRemarque,
                       bool aToujoursCollectee, TStatusActionUtilisateur aStatus);
    explicit TActionUtilisateur(zk::IReadFlow &flux);
    ~TActionUtilisateur() override;
    TActionUtilisateur(const TActionUtilisateur &) = delete;
    TActionUtilisateur &operator=(const TActionUtilisateur &) = delete;

    TStatusActionUtilisateur status() const { return FStatusAction; }
    void setStatus(TStatusActionUtilisateur aStatus) { FStatusAction = aStatus; }
    qint64 utilisateurId() const { return FIdUtilisateur; }
    const QString &nomUtilisateur() const { return FNomUtilisateur; }
    const TActionBasique &action() const { return *FActionBasique; }
    TActionBasique &action() { return *FActionBasique; }
    bool toujoursCollectee() const { return FToujoursCollectee; }
    bool perimee() const { return FPerimee; }
    // Sets the flag back as it was when the file it was written to was not saved after all.
    void fixePerimee(bool aPerimee) { FPerimee = aPerimee; }
    bool sessionCourante() const { return FSessionCourante; }
    bool privee() const { return FStatusAction == TStatusActionUtilisateur::tsaPrivate; }

    // Reads the record; the entry is then stale and not of the running session.
    void Read(zk::IReadFlow &flux) override;
    // Writes the record; the entry is then stale.
    void Write(zk::IWriteFlow &flux) const override;

private:
    TStatusActionUtilisateur FStatusAction = TStatusActionUtilisateur::tsaPublic;
    qint64 FIdUtilisateur = -1;
    QString FNomUtilisateur;
    std::unique_ptr<TActionBasique> FActionBasique;
    bool FToujoursCollectee = false;
    // Writing marks the entry, which Write, being const, may do.
    mutable bool FPerimee = false;
    bool FSessionCourante = true;
};

} // namespace thrx
