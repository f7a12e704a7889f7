#pragma once
// A snapshot of the machine the program runs on: system version and architecture,
// monitors, memory, time zone, computer name, processors, system and current disks;
// plus the user's usual folders.
//
// The snapshot is taken once, by the constructor. Monitors need Qt Gui: the interface
// layer reads them (zk/src/gui/EcransSysteme.h) and hands them in; without them the
// snapshot holds no monitor. Code that keeps a snapshot takes a TInformationsSysteme
// from its caller, so tests can build one from a TReleveSysteme of their own.
#include "zk/src/classes/TMoniteur.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

namespace zk {

enum class TArchitectureOS : std::uint8_t { taX86 = 0, taX64, taARM32, taARM64, taInconnue };

struct TEcrans
{
    std::vector<TMoniteur> moniteurs; // in the platform's order
    int largeurEcranPrincipal = 0;
    int hauteurEcranPrincipal = 0;
    int largeurEcranActuel = 0; // the monitor that shows the main window
    int hauteurEcranActuel = 0;
};

// The raw facts, in bytes, as the machine gives them. A disk that cannot be read
// counts -1 byte.
struct TReleveSysteme
{
    int versionMajeure = 0;
    int versionMineure = 0;
    int versionBuild = 0;
    QString versionName;
    TArchitectureOS architecture = TArchitectureOS::taInconnue;
    TEcrans ecrans;
    std::int64_t memoireOctets = 0;
    QString nomTimeZone;
    int biaisTimeZone = 0; // minutes: UTC = local time + bias
    QString nomOrdinateur;
    int nombreProcesseurs = 0;
    QString disqueSysteme; // with a trailing "/"
    std::int64_t capaciteDisqueSysteme = -1;
    std::int64_t espaceLibreDisqueSysteme = -1;
    std::int64_t capaciteDisqueCourant = -1;
    std::int64_t espaceLibreDisqueCourant = -1;

    // Reads this machine (kernel version, /proc/meminfo, system time zone, host name,
    // processor count, the root and current file systems).
    static TReleveSysteme releveMachine(TEcrans aEcrans = {});

    // Total memory in bytes from the text of /proc/meminfo; 0 when absent.
    static std::int64_t memoireDepuisMeminfo(const QByteArray &aContenu);
    // "6.1.0-18-amd64" -> 6, 1, 0.
    static void versionDepuisTexte(const QString &aTexte, int &aMajeure, int &aMineure, int &aBuild);
    // Qt's architecture names ("x86_64", "i386", "arm", "arm64").
    static TArchitectureOS architectureDepuisTexte(const QString &aTexte);
};

class TInformationsSysteme
{
public:
    // A snapshot of this machine. aKiloOctet (1000 or 1024) sizes the gigabyte.
    explicit TInformationsSysteme(int aKiloOctet, TEcrans aEcrans = {});
    // A snapshot made of given facts.
    TInformationsSysteme(int aKiloOctet, TReleveSysteme aReleve);

    int versionMajeure() const { return FReleve.versionMajeure; }
    int versionMineure() const { return FReleve.versionMineure; }
    int versionBuild() const { return FReleve.versionBuild; }
    const QString &versionName() const { return FReleve.versionName; }
    TArchitectureOS architecture() const { return FReleve.architecture; }
    int largeurEcranPrincipal() const { return FReleve.ecrans.largeurEcranPrincipal; }
    int hauteurEcranPrincipal() const { return FReleve.ecrans.hauteurEcranPrincipal; }
    int largeurEcranActuel() const { return FReleve.ecrans.largeurEcranActuel; }
    int hauteurEcranActuel() const { return FReleve.ecrans.hauteurEcranActuel; }
    int nombreMoniteurs() const { return static_cast<int>(FReleve.ecrans.moniteurs.size()); }
    // An index outside the list throws EAssertionFailed.
    const TMoniteur *getMoniteur(int aIndex) const;
    double memoireRAMEnGo() const { return FMemoireRAMEnGO; }
    const QString &nomTimeZone() const { return FReleve.nomTimeZone; }
    int biaisTimeZone() const { return FReleve.biaisTimeZone; }
    const QString &nomOrdinateur() const { return FReleve.nomOrdinateur; }
    int nombreProcesseurs() const { return FReleve.nombreProcesseurs; }
    const QString &disqueSysteme() const { return FReleve.disqueSysteme; }
    double espaceLibreDisqueSysteme() const { return FEspaceLibreDisqueSystemeEnGO; }
    double capaciteDisqueSysteme() const { return FCapaciteDisqueSystemeEnGO; }
    double capaciteDisqueCourant() const { return FCapaciteDisqueCourantEnGO; }
    double espaceLibreDisqueCourant() const { return FEspaceLibreDisqueCourantEnGO; }

    bool OS32bits() const { return FReleve.architecture == TArchitectureOS::taX86; }
    bool OS64bits() const { return FReleve.architecture == TArchitectureOS::taX64; }
    // "32 bits", "64 bits", or "?? bits".
    QString renvoie32ou64bits() const;
    // "name (major.minor build N - 64 bits)".
    QString renvoieVersionOS() const;

    static QString renvoieRepertoireDocuments();
    static QString renvoieCheminProgramme();
    static QString renvoieRepertoireTelechargements();
    static QString renvoieRepertoireBureau();
    static QString renvoieRepertoireTemporaire();
    static QString renvoieRepertoireUtilisateur();
    static QString renvoieRepertoireWindows();
    static QString renvoieNomUtilisateur();

private:
    TReleveSysteme FReleve;
    double FMemoireRAMEnGO = 0;
    double FEspaceLibreDisqueSystemeEnGO = 0;
    double FCapaciteDisqueSystemeEnGO = 0;
    double FCapaciteDisqueCourantEnGO = 0;
    double FEspaceLibreDisqueCourantEnGO = 0;
};

} // namespace zk
