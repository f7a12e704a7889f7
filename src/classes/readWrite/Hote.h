#pragma once
// A snapshot of the host computer (screen, system version, memory, time zone, disks,
// folders, monitors, names), sent with a calendar request and kept as a record.
//
// The snapshot is made from a system reading that the caller hands in (the model has no
// screen: the interface layer reads the monitors into the reading), so tests build one
// from facts of their own. Gigabytes count 1024 x 1024 x 1024 bytes.
//
// Record (after the object header): screen width and height, version major, minor and
// build (Integers); system name (String); 32-bit and 64-bit flags (Booleans); memory
// (Float); time-zone name (String) and bias (Integer); free space of the current disk
// (Float); program folder and program version (Strings); beta flag (Boolean);
// downloads, temporary, user, system and documents folders, computer name and user name
// (Strings); processors (Integer); free space and capacity of the system disk (Floats);
// the number of monitors (Integer) and, for each, its number, width, height and pixels
// per inch (Integers) and its primary flag (Boolean). The system disk is not stored.
#include "zk/src/classes/TInformationsSysteme.h"
#include "zk/src/classes/TMoniteur.h"
#include "zk/src/classes/TReadWriteObject.h"

#include <QString>

#include <vector>

namespace thrx {

class THote : public zk::TReadWriteObject
{
public:
    ZK_CLASSNAME(THote)

    static constexpr int KILO_OCTET = 1024;

    // The snapshot of these facts; folders, program version and user name are this
    // machine's.
    explicit THote(const zk::TReleveSysteme &aReleve);
    // The same from a system information already taken (sized with KILO_OCTET).
    explicit THote(const zk::TInformationsSysteme &aSysteme);
    // A fresh snapshot of aReleve, then the record read over it: the monitors become
    // those read, the system disk keeps the fresh value.
    THote(const zk::TReleveSysteme &aReleve, zk::IReadFlow &aFlux);

    void Write(zk::IWriteFlow &aFlux) const override;
    // Reads the whole record before taking it: a damaged record (a negative size, a
    // bias beyond a day, a monitor count the stream cannot hold) fails with the read
    // failure and leaves the snapshot as it was.
    void Read(zk::IReadFlow &aFlux) override;

    int largeurEcranActuel() const { return FLargeurEcranActuel; }
    int hauteurEcranActuel() const { return FHauteurEcranActuel; }
    int versionMajeure() const { return FVersionMajeure; }
    int versionMineure() const { return FVersionMineure; }
    int versionBuild() const { return FVersionBuild; }
    const QString &versionName() const { return FVersionName; }
    bool os32bits() const { return FOS32bits; }
    bool os64bits() const { return FOS64bits; }
    double memoireTotaleEnGo() const { return FMemoireTotaleEnGO; }
    const QString &nomTimeZone() const { return FNomTimeZone; }
    int biaisTimeZone() const { return FBiaisTimeZone; }
    const QString &disqueSysteme() const { return FDisqueSysteme; }
    double espaceLibreDisqueCourantEnGO() const { return FEspaceLibreDisqueCourantEnGO; }
    double espaceLibreDisqueSystemeEnGO() const { return FEspaceLibreDisqueSystemEnGO; }
    double capaciteDisqueSystemeEnGO() const { return FCapaciteDisqueSystemEnGO; }
    const QString &repertoireWindows() const { return FRepertoireWindows; }
    const QString &repertoireDocuments() const { return FRepertoireDocuments; }
    const QString &repertoireTemporaire() const { return FRepertoireTemporaire; }
    const QString &repertoireTelechargements() const { return FRepertoireTelechargements; }
    const QString &repertoireProgramme() const { return FRepertoireProgramme; }
    const QString &repertoireUtilisateur() const { return FRepertoireUtilisateur; }
    const QString &versionProgramme() const { return FVersionProgramme; }
    bool versionBeta() const { return FVersionBeta; }
    const QString &nomOrdinateur() const { return FNomOrdinateur; }
    const QString &nomUtilisateur() const { return FNomUtilisateurCourant; }
    int nombreProcesseurs() const { return FNombreProcesseurs; }
    int nombreMoniteurs() const { return static_cast<int>(FListeMoniteurs.size()); }

    // "%d.%d build %d": major, minor, build.
    QString versionOS() const;
    // "32 bits", "64 bits" or "?? bits".
    QString bits() const;
    // The monitor at aIndex; outside the list fails the assertion "Index de liste hors
    // limites (%d)".
    const zk::TMoniteur *renvoieMoniteur(int aIndex) const;

private:
    std::vector<zk::TMoniteur> FListeMoniteurs;
    int FLargeurEcranActuel = 0;
    int FHauteurEcranActuel = 0;
    int FVersionMineure = 0;
    int FVersionMajeure = 0;
    int FVersionBuild = 0;
    QString FVersionName;
    bool FOS32bits = false;
    bool FOS64bits = false;
    double FMemoireTotaleEnGO = 0;
    QString FNomTimeZone;
    int FBiaisTimeZone = 0;
    QString FDisqueSysteme;
    double FEspaceLibreDisqueCourantEnGO = 0;
    double FEspaceLibreDisqueSystemEnGO = 0;
    double FCapaciteDisqueSystemEnGO = 0;
    QString FRepertoireWindows;
    QString FRepertoireDocuments;
    QString FRepertoireTemporaire;
    QString FRepertoireTelechargements;
    QString FRepertoireProgramme;
    QString FRepertoireUtilisateur;
    QString FVersionProgramme;
    bool FVersionBeta = false;
    QString FNomOrdinateur;
    QString FNomUtilisateurCourant;
    int FNombreProcesseurs = 0;
};

} // namespace thrx
