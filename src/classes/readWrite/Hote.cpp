/*
 * Takes a snapshot of the machine it runs on, writes it to a flow and reads such a record back.
 * The constructors chain into one another: a system reading becomes a system information, whose
 * values are copied into the fields, and the flow constructor then reads a record over that
 * result. Write and Read share one unlabelled sequence of fields, so a change of order or type in
 * one must be made in the other. The remaining methods only format or look up what the fields
 * hold.
 */
#include "src/classes/readWrite/Hote.h"

#include "src/classes/modele/LectureValidee.h"
#include "src/classes/modele/RoutinesTexte.h"
#include "zk/src/classes/TexteEnregistrable.h"

#include "zk/src/Exception.h"

#include <limits>

namespace thrx {

namespace {

constexpr const char *METHODE_LECTURE_HOTE = "THote.Read";
// Kept as a 64-bit value because the range check works on the integer before it is narrowed to
// int.
constexpr std::int64_t ENTIER_MAXIMUM = std::numeric_limits<int>::max();
// A time zone is never a whole day away from UTC.
constexpr std::int64_t BIAIS_MAXIMUM = 1440;

// Reads an integer from 0 to the largest int, both included, so the narrowing cast cannot change
// the value. Zero passes and -1 is refused with the read failure.
int lirePositif(zk::IReadFlow &aFlux)
{
    return static_cast<int>(lireEntierDansIntervalle(aFlux, 0, ENTIER_MAXIMUM, METHODE_LECTURE_HOTE));
}

} // namespace

// The temporary system information lives only until the delegated constructor returns, which is
// enough because that constructor copies what it needs.
THote::THote(const zk::TReleveSysteme &aReleve) : THote(zk::TInformationsSysteme(KILO_OCTET, aReleve)) {}

THote::THote(const zk::TInformationsSysteme &aSysteme) : zk::TReadWriteObject(1)
{
    FListeMoniteurs.reserve(static_cast<std::size_t>(aSysteme.nombreMoniteurs()));
    // Monitors are copied by value, so the snapshot keeps no pointer into aSysteme.
    for (int i = 0; i < aSysteme.nombreMoniteurs(); ++i)
        FListeMoniteurs.push_back(*aSysteme.getMoniteur(i));
    FLargeurEcranActuel = aSysteme.largeurEcranActuel();
    FHauteurEcranActuel = aSysteme.hauteurEcranActuel();
    FVersionMajeure = aSysteme.versionMajeure();
    FVersionMineure = aSysteme.versionMineure();
    FVersionBuild = aSysteme.versionBuild();
    // System texts pass through texteRenduEnregistrable here because Write later hands the fields
    // to WriteString without any check of its own.
    FVersionName = zk::texteRenduEnregistrable(aSysteme.versionName());
    FOS32bits = aSysteme.OS32bits();
    FOS64bits = aSysteme.OS64bits();
    FMemoireTotaleEnGO = aSysteme.memoireRAMEnGo();
    FNomTimeZone = zk::texteRenduEnregistrable(aSysteme.nomTimeZone());
    FBiaisTimeZone = aSysteme.biaisTimeZone();
    FDisqueSysteme = zk::texteRenduEnregistrable(aSysteme.disqueSysteme());
    FEspaceLibreDisqueCourantEnGO = aSysteme.espaceLibreDisqueCourant();
    FEspaceLibreDisqueSystemEnGO = aSysteme.espaceLibreDisqueSysteme();
    FCapaciteDisqueSystemEnGO = aSysteme.capaciteDisqueSysteme();
    FRepertoireProgramme = zk::texteRenduEnregistrable(zk::TInformationsSysteme::renvoieCheminProgramme());
    FVersionProgramme = renvoieVersionProgramme(true);
    // A fresh snapshot is never marked beta; only a record read by Read can set the flag.
    FVersionBeta = false;
    FRepertoireTelechargements =
        zk::texteRenduEnregistrable(zk::TInformationsSysteme::renvoieRepertoireTelechargements());
    FRepertoireTemporaire = zk::texteRenduEnregistrable(zk::TInformationsSysteme::renvoieRepertoireTemporaire());
    FRepertoireUtilisateur = zk::texteRenduEnregistrable(zk::TInformationsSysteme::renvoieRepertoireUtilisateur());
    FRepertoireWindows = zk::texteRenduEnregistrable(zk::TInformationsSysteme::renvoieRepertoireWindows());
    FRepertoireDocuments = zk::texteRenduEnregistrable(zk::TInformationsSysteme::renvoieRepertoireDocuments());
    FNomOrdinateur = zk::texteRenduEnregistrable(aSysteme.nomOrdinateur());
    FNomUtilisateurCourant = zk::texteRenduEnregistrable(zk::TInformationsSysteme::renvoieNomUtilisateur());
    FNombreProcesseurs = aSysteme.nombreProcesseurs();
}

// The fresh snapshot has to come first: Read leaves the system disk alone, since the record does
// not carry it, and this is where its value comes from.
THote::THote(const zk::TReleveSysteme &aReleve, zk::IReadFlow &aFlux) : THote(aReleve)
{
    Read(aFlux);
}

// The sequence of calls is the record format. The two system disk sizes come after the processor
// count, away from the current disk's free space, and the monitor count precedes the monitors so
// that Read knows how many to expect.
void THote::Write(zk::IWriteFlow &aFlux) const
{
    StartWrite(aFlux);
    aFlux.WriteInteger(FLargeurEcranActuel);
    aFlux.WriteInteger(FHauteurEcranActuel);
    aFlux.WriteInteger(FVersionMajeure);
    aFlux.WriteInteger(FVersionMineure);
    aFlux.WriteInteger(FVersionBuild);
    aFlux.WriteString(FVersionName);
    aFlux.WriteBoolean(FOS32bits);
    aFlux.WriteBoolean(FOS64bits);
    // Sizes are held as double but stored as float, so a value read back may differ slightly from
    // the one written: 15.9 comes back as about 15.8999996.
    aFlux.WriteFloat(static_cast<float>(FMemoireTotaleEnGO));
    aFlux.WriteString(FNomTimeZone);
    aFlux.WriteInteger(FBiaisTimeZone);
    aFlux.WriteFloat(static_cast<float>(FEspaceLibreDisqueCourantEnGO));
    aFlux.WriteString(FRepertoireProgramme);
    aFlux.WriteString(FVersionProgramme);
    aFlux.WriteBoolean(FVersionBeta);
    aFlux.WriteString(FRepertoireTelechargements);
    aFlux.WriteString(FRepertoireTemporaire);
    aFlux.WriteString(FRepertoireUtilisateur);
    aFlux.WriteString(FRepertoireWindows);
    aFlux.WriteString(FRepertoireDocuments);
    aFlux.WriteString(FNomOrdinateur);
    aFlux.WriteString(FNomUtilisateurCourant);
    aFlux.WriteInteger(FNombreProcesseurs);
    aFlux.WriteFloat(static_cast<float>(FEspaceLibreDisqueSystemEnGO));
    aFlux.WriteFloat(static_cast<float>(FCapaciteDisqueSystemEnGO));
    aFlux.WriteInteger(nombreMoniteurs());
    for (const zk::TMoniteur &moniteur : FListeMoniteurs) {
        aFlux.WriteInteger(moniteur.numero());
        aFlux.WriteInteger(moniteur.largeur());
        aFlux.WriteInteger(moniteur.hauteur());
        aFlux.WriteInteger(moniteur.ppi());
        aFlux.WriteBoolean(moniteur.principal());
    }
}

// Starting from a copy of this object also carries over what the record lacks, the system disk,
// through the final assignment. An exception thrown by one of the reads leaves before that
// assignment.
void THote::Read(zk::IReadFlow &aFlux)
{
    StartRead(aFlux);
    // Everything lands in a copy first, which replaces this snapshot once read.
    THote lu(*this);
    lu.FLargeurEcranActuel = lirePositif(aFlux);
    lu.FHauteurEcranActuel = lirePositif(aFlux);
    lu.FVersionMajeure = lireEntier32(aFlux, METHODE_LECTURE_HOTE);
    lu.FVersionMineure = lireEntier32(aFlux, METHODE_LECTURE_HOTE);
    lu.FVersionBuild = lireEntier32(aFlux, METHODE_LECTURE_HOTE);
    lu.FVersionName = aFlux.ReadString();
    lu.FOS32bits = aFlux.ReadBoolean();
    lu.FOS64bits = aFlux.ReadBoolean();
    lu.FMemoireTotaleEnGO = aFlux.ReadFloat();
    lu.FNomTimeZone = aFlux.ReadString();
    // The bias is signed, so it needs its own interval instead of lirePositif: -60 and 1440 are
    // accepted, 1441 is refused.
    lu.FBiaisTimeZone =
        static_cast<int>(lireEntierDansIntervalle(aFlux, -BIAIS_MAXIMUM, BIAIS_MAXIMUM, METHODE_LECTURE_HOTE));
    lu.FEspaceLibreDisqueCourantEnGO = aFlux.ReadFloat();
    lu.FRepertoireProgramme = aFlux.ReadString();
    lu.FVersionProgramme = aFlux.ReadString();
    lu.FVersionBeta = aFlux.ReadBoolean();
    lu.FRepertoireTelechargements = aFlux.ReadString();
    lu.FRepertoireTemporaire = aFlux.ReadString();
    lu.FRepertoireUtilisateur = aFlux.ReadString();
    lu.FRepertoireWindows = aFlux.ReadString();
    lu.FRepertoireDocuments = aFlux.ReadString();
    lu.FNomOrdinateur = aFlux.ReadString();
    lu.FNomUtilisateurCourant = aFlux.ReadString();
    lu.FNombreProcesseurs = lirePositif(aFlux);
    lu.FEspaceLibreDisqueSystemEnGO = aFlux.ReadFloat();
    lu.FCapaciteDisqueSystemEnGO = aFlux.ReadFloat();
    const qint64 nombre = aFlux.ReadEffectif("ReadInteger");
    // The copy still holds the monitors of the current snapshot. Without this, a snapshot of 2
    // monitors reading a record of 3 would end with 5.
    lu.FListeMoniteurs.clear();
    for (qint64 i = 0; i < nombre; ++i) {
        // Each value is read into a local in its own statement because C++ does not fix the order
        // in which call arguments are evaluated; reading inside emplace_back could mix up the
        // fields. The monitor number may be negative, unlike the sizes.
        const int numero = lireEntier32(aFlux, METHODE_LECTURE_HOTE);
        const int largeur = lirePositif(aFlux);
        const int hauteur = lirePositif(aFlux);
        const int ppi = lirePositif(aFlux);
        const bool principal = aFlux.ReadBoolean();
        lu.FListeMoniteurs.emplace_back(numero, largeur, hauteur, ppi, principal);
    }
    *this = std::move(lu);
}

QString THote::versionOS() const
{
    // Each arg fills the lowest remaining marker, so the order of the calls matters: 10, 0 and
    // 19045 give "10.0 build 19045".
    return QStringLiteral("%1.%2 build %3").arg(FVersionMajeure).arg(FVersionMineure).arg(FVersionBuild);
}

QString THote::bits() const
{
    // The 32-bit flag wins when both are set, a combination that Read accepts from a record. The
    // question marks appear when neither is set.
    if (FOS32bits)
        return QStringLiteral("32 bits");
    if (FOS64bits)
        return QStringLiteral("64 bits");
    return QStringLiteral("?? bits");
}

const zk::TMoniteur *THote::renvoieMoniteur(int aIndex) const
{
    // The check must precede the access, as the vector's operator[] does none. With 2 monitors, 0
    // and 1 pass and 2 fails; with an empty list every index fails.
    zk::AssertIndice(aIndex >= 0 && aIndex < nombreMoniteurs(), aIndex);
    // The pointer refers to an element of the snapshot's own list: it must not be kept beyond a
    // call to Read, which replaces the list, or beyond the snapshot itself.
    return &FListeMoniteurs[static_cast<std::size_t>(aIndex)];
}

} // namespace thrx
