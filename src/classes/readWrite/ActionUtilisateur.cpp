#include "src/classes/readWrite/ActionUtilisateur.h"

#include "src/classes/modele/LectureValidee.h"
#include "src/classes/readWrite/Utilisateur.h"

namespace thrx {

namespace {

constexpr qint64 AUCUN_UTILISATEUR = -1;

} // namespace

TActionUtilisateur::TActionUtilisateur() : zk::TReadWriteObject(1), FActionBasique(std::make_unique<TActionBasique>())
{
}

TActionUtilisateur::TActionUtilisateur(const TUtilisateur *aUtilisateur, int aNumeroUnique, const QString &aRemarque,
                                       bool aToujoursCollectee, TStatusActionUtilisateur aStatus)
    : zk::TReadWriteObject(1), FStatusAction(aStatus),
      FActionBasique(std::make_unique<TActionBasique>(aNumeroUnique, aRemarque)), FToujoursCollectee(aToujoursCollectee)
{
    if (aUtilisateur != nullptr) {
        FIdUtilisateur = aUtilisateur->id();
        FNomUtilisateur = aUtilisateur->nomPrenom();
    }
}

TActionUtilisateur::TActionUtilisateur(zk::IReadFlow &flux) : TActionUtilisateur()
{
    Read(flux);
}

TActionUtilisateur::~TActionUtilisateur() = default;

void TActionUtilisateur::Write(zk::IWriteFlow &flux) const
{
    StartWrite(flux);
    flux.WriteInteger(FIdUtilisateur);
    if (FIdUtilisateur != AUCUN_UTILISATEUR)
        flux.WriteString(FNomUtilisateur);
    flux.WriteBoolean(FToujoursCollectee);
    ecrireEnumeration(flux, FStatusAction);
    FActionBasique->Write(flux);
    FPerimee = true;
}

void TActionUtilisateur::Read(zk::IReadFlow &flux)
{
    StartRead(flux);
    const qint64 idUtilisateur = flux.ReadInteger();
    const QString nomUtilisateur = idUtilisateur != AUCUN_UTILISATEUR ? flux.ReadString() : QString();
    const bool toujoursCollectee = flux.ReadBoolean();
    const auto status = lireEnumeration<TStatusActionUtilisateur>(flux, "TActionUtilisateur.Read");
    auto action = std::make_unique<TActionBasique>(flux);

    FIdUtilisateur = idUtilisateur;
    FNomUtilisateur = nomUtilisateur;
    FToujoursCollectee = toujoursCollectee;
    FStatusAction = status;
    FActionBasique = std::move(action);
    FPerimee = true;
    FSessionCourante = false;
}

} // namespace thrx
