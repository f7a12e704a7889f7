#include "zk/src/Ecrivains.h"

#include "zk/src/ProprietaireASoi.h"

#include <QMap>

#include <cerrno>
#include <cstdint>
#include <grp.h>
#include <mutex>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

namespace zk {

namespace {

// A group and user look-up may need more than any fixed buffer (a large group): grown while
// the call says ERANGE, up to a bound that no database entry reaches.
constexpr size_t TAMPON_ANNUAIRE_INITIAL = 16384;
constexpr size_t TAMPON_ANNUAIRE_MAXIMAL = size_t{64} << 20;

template <typename F>
int appelleAvecTampon(std::vector<char> &aTampon, F aAppel)
{
    aTampon.resize(TAMPON_ANNUAIRE_INITIAL);
    for (;;) {
        const int erreur = aAppel(aTampon.data(), aTampon.size());
        if (erreur != ERANGE || aTampon.size() >= TAMPON_ANNUAIRE_MAXIMAL)
            return erreur;
        aTampon.resize(aTampon.size() * 2);
    }
}

// A user's entry: its login name and primary group; std::nullopt when the look-up failed,
// an empty name when the user does not exist.
struct TUtilisateurConnu
{
    std::string FNom;
    gid_t FGroupePrincipal = 0;
    bool FExiste = false;
};

std::optional<TUtilisateurConnu> lisUtilisateur(uid_t aUtilisateur)
{
    std::vector<char> tampon;
    passwd p{};
    passwd *trouve = nullptr;
    const int erreur = appelleAvecTampon(tampon, [&](char *aTampon, size_t aTaille) {
        return ::getpwuid_r(aUtilisateur, &p, aTampon, aTaille, &trouve);
    });
    if (erreur != 0)
        return std::nullopt;
    if (!trouve)
        return TUtilisateurConnu{};
    return TUtilisateurConnu{trouve->pw_name ? trouve->pw_name : "", trouve->pw_gid, true};
}

std::mutex gMutexAnnuaire;
TLectureGroupe gLectureGroupes;
// Definite answers only: a failed look-up is asked again.
QMap<gid_t, TGroupeLu> gGroupesConnus;
QMap<uid_t, TUtilisateurConnu> gUtilisateursConnus;

// With gMutexAnnuaire held.
std::optional<TGroupeLu> groupeConnu(gid_t aGroupe)
{
    if (const auto connu = gGroupesConnus.constFind(aGroupe); connu != gGroupesConnus.cend())
        return *connu;
    std::optional<TGroupeLu> groupe = lisGroupe(aGroupe, gLectureGroupes ? gLectureGroupes : TLectureGroupe(::getgrgid_r));
    if (groupe)
        gGroupesConnus.insert(aGroupe, *groupe);
    return groupe;
}

// With gMutexAnnuaire held.
std::optional<TUtilisateurConnu> utilisateurConnu(uid_t aUtilisateur)
{
    if (const auto connu = gUtilisateursConnus.constFind(aUtilisateur); connu != gUtilisateursConnus.cend())
        return *connu;
    std::optional<TUtilisateurConnu> utilisateur = lisUtilisateur(aUtilisateur);
    if (utilisateur)
        gUtilisateursConnus.insert(aUtilisateur, *utilisateur);
    return utilisateur;
}

// The entries of a POSIX access-control list as the kernel stores it (the extended attribute
// "system.posix_acl_access"): a version, then (tag, permissions, id) little-endian.
constexpr char ATTRIBUT_ACL[] = "system.posix_acl_access";
constexpr uint32_t VERSION_ACL = 2;
constexpr uint16_t ACL_UTILISATEUR = 0x02;
constexpr uint16_t ACL_GROUPE_PROPRIETAIRE = 0x04;
constexpr uint16_t ACL_GROUPE = 0x08;
constexpr uint16_t ACL_MASQUE = 0x10;
constexpr uint16_t ACL_ECRITURE = 0x02;
constexpr size_t TAILLE_ENTETE_ACL = 4;
constexpr size_t TAILLE_ENTREE_ACL = 8;

uint32_t litPetitBoutiste(const unsigned char *aOctets, int aNombre)
{
    uint32_t v = 0;
    for (int i = aNombre - 1; i >= 0; --i)
        v = (v << 8) | aOctets[i];
    return v;
}

// The attribute of aDescripteur; an O_PATH descriptor is read through its /proc name.
ssize_t litAttributAcl(int aDescripteur, std::vector<unsigned char> &aOctets)
{
    for (int essai = 0; essai < 4; ++essai) {
        ssize_t n = ::fgetxattr(aDescripteur, ATTRIBUT_ACL, aOctets.data(), aOctets.size());
        if (n < 0 && errno == EBADF) {
            const std::string chemin = "/proc/self/fd/" + std::to_string(aDescripteur);
            n = ::getxattr(chemin.c_str(), ATTRIBUT_ACL, aOctets.data(), aOctets.size());
        }
        if (n >= 0 || errno != ERANGE)
            return n;
        aOctets.resize(aOctets.size() * 4);
    }
    errno = ERANGE;
    return -1;
}

} // namespace

std::optional<TGroupeLu> lisGroupe(gid_t aGroupe, const TLectureGroupe &aLecture)
{
    std::vector<char> tampon;
    group g{};
    group *trouve = nullptr;
    const int erreur = appelleAvecTampon(tampon, [&](char *aTampon, size_t aTaille) {
        return aLecture(aGroupe, &g, aTampon, aTaille, &trouve);
    });
    if (erreur != 0)
        return std::nullopt;
    TGroupeLu lu;
    if (!trouve)
        return lu;
    lu.FExiste = true;
    lu.FNom = trouve->gr_name ? trouve->gr_name : "";
    for (char **nom = trouve->gr_mem; nom && *nom; ++nom)
        lu.FMembres.insert(*nom);
    return lu;
}

void fixeLectureGroupes(TLectureGroupe aLecture)
{
    const std::lock_guard verrou(gMutexAnnuaire);
    gLectureGroupes = std::move(aLecture);
    gGroupesConnus.clear();
}

bool estGroupePrive(gid_t aGroupe)
{
    const uid_t moi = ::geteuid();
    const std::lock_guard verrou(gMutexAnnuaire);
    const std::optional<TUtilisateurConnu> utilisateur = utilisateurConnu(moi);
    if (!utilisateur || !utilisateur->FExiste || utilisateur->FGroupePrincipal != aGroupe)
        return false;
    // The accounts whose primary group it is are not in its entry: only a group named after
    // the user is taken as the user's alone.
    const std::optional<TGroupeLu> groupe = groupeConnu(aGroupe);
    return groupe && groupe->FExiste && !utilisateur->FNom.empty() && groupe->FNom == utilisateur->FNom &&
           (groupe->FMembres.empty() || groupe->FMembres == std::set<std::string>{utilisateur->FNom});
}

bool groupeListe(gid_t aGroupe, uid_t aUtilisateur)
{
    const std::lock_guard verrou(gMutexAnnuaire);
    const std::optional<TUtilisateurConnu> utilisateur = utilisateurConnu(aUtilisateur);
    if (!utilisateur || !utilisateur->FExiste)
        return false;
    const std::optional<TGroupeLu> groupe = groupeConnu(aGroupe);
    return groupe && groupe->FMembres.count(utilisateur->FNom) != 0;
}

namespace {

// The name the system gives the group or the user, empty when it gives none.
QString nomConnuGroupe(gid_t aGroupe)
{
    const std::lock_guard verrou(gMutexAnnuaire);
    const std::optional<TGroupeLu> groupe = groupeConnu(aGroupe);
    return groupe && groupe->FExiste ? QString::fromLocal8Bit(groupe->FNom.c_str()) : QString();
}

QString nomConnuUtilisateur(uid_t aUtilisateur)
{
    const std::lock_guard verrou(gMutexAnnuaire);
    const std::optional<TUtilisateurConnu> utilisateur = utilisateurConnu(aUtilisateur);
    return utilisateur && utilisateur->FExiste ? QString::fromLocal8Bit(utilisateur->FNom.c_str()) : QString();
}

// "equipe, 1002", or the id alone.
QString nomEtId(const QString &aNom, uint aId)
{
    return aNom.isEmpty() ? QString::number(aId) : QStringLiteral("%1, %2").arg(aNom, QString::number(aId));
}

// "equipe" alone in a sentence that says it is a group, the id when the system does not name it.
QString nomDuGroupe(gid_t aGroupe)
{
    const QString nom = nomConnuGroupe(aGroupe);
    return nom.isEmpty() ? QString::number(aGroupe) : nom;
}

} // namespace

QString nommeGroupe(gid_t aGroupe)
{
    return nomEtId(nomConnuGroupe(aGroupe), aGroupe);
}

QString nommeUtilisateur(uid_t aUtilisateur)
{
    return nomEtId(nomConnuUtilisateur(aUtilisateur), aUtilisateur);
}

QString nommeCompte(uid_t aUtilisateur)
{
    const QString nom = nomConnuUtilisateur(aUtilisateur);
    return nom.isEmpty() ? QStringLiteral("le compte %1").arg(aUtilisateur)
                         : QStringLiteral("%1 (%2)").arg(nom, QString::number(aUtilisateur));
}

QString raisonAutreProprietaire(uid_t aProprietaire)
{
    return QStringLiteral("il appartient à un autre utilisateur (%1)").arg(nommeUtilisateur(aProprietaire));
}

TEcrivains TEcrivains::utilisateurCourant()
{
    TEcrivains e;
    e.FUtilisateurs.insert(::geteuid());
    return e;
}

TEcrivains TEcrivains::deEntree(const struct stat &aEtat)
{
    TEcrivains e;
    // Hers on a share that shows one owner for every file: that owner is the user there.
    e.FUtilisateurs.insert(estProprietaireASoi(aEtat) ? ::geteuid() : proprietaireDe(aEtat));
    if ((aEtat.st_mode & S_IWGRP) != 0)
        e.FGroupes.insert(aEtat.st_gid);
    e.FTous = (aEtat.st_mode & S_IWOTH) != 0;
    return e;
}

TEcrivains TEcrivains::deDescripteur(int aDescripteur, const struct stat &aEtat, QString &aRaison)
{
    aRaison.clear();
    TEcrivains e = deEntree(aEtat);
    std::vector<unsigned char> octets(256);
    const ssize_t lus = litAttributAcl(aDescripteur, octets);
    if (lus < 0) {
        // No list, or a file system without them: the mode says it all.
        if (errno == ENODATA || errno == ENOTSUP || errno == EOPNOTSUPP)
            return e;
        aRaison = QStringLiteral("sa liste de contrôle d'accès ne peut pas être lue");
        return e;
    }
    const auto taille = static_cast<size_t>(lus);
    if (taille < TAILLE_ENTETE_ACL || (taille - TAILLE_ENTETE_ACL) % TAILLE_ENTREE_ACL != 0 ||
        litPetitBoutiste(octets.data(), 4) != VERSION_ACL) {
        aRaison = QStringLiteral("sa liste de contrôle d'accès est d'un format inconnu");
        return e;
    }
    // With a list, the group bits of the mode are its mask: the owning group's own entry says
    // whether that group may write. Each entry's right is bounded by the mask.
    uint16_t masque = 0x7;
    for (size_t i = TAILLE_ENTETE_ACL; i < taille; i += TAILLE_ENTREE_ACL)
        if (litPetitBoutiste(&octets[i], 2) == ACL_MASQUE)
            masque = static_cast<uint16_t>(litPetitBoutiste(&octets[i + 2], 2));
    e.FGroupes.clear();
    for (size_t i = TAILLE_ENTETE_ACL; i < taille; i += TAILLE_ENTREE_ACL) {
        const auto etiquette = static_cast<uint16_t>(litPetitBoutiste(&octets[i], 2));
        const auto droits = static_cast<uint16_t>(litPetitBoutiste(&octets[i + 2], 2));
        const auto id = litPetitBoutiste(&octets[i + 4], 4);
        if ((droits & masque & ACL_ECRITURE) == 0)
            continue;
        if (etiquette == ACL_UTILISATEUR)
            e.FUtilisateursAcl.insert(static_cast<uid_t>(id));
        else if (etiquette == ACL_GROUPE_PROPRIETAIRE)
            e.FGroupes.insert(aEtat.st_gid);
        else if (etiquette == ACL_GROUPE)
            e.FGroupesAcl.insert(static_cast<gid_t>(id));
    }
    return e;
}

void TEcrivains::ajoute(const TEcrivains &aAutres)
{
    FUtilisateurs.insert(aAutres.FUtilisateurs.cbegin(), aAutres.FUtilisateurs.cend());
    FGroupes.insert(aAutres.FGroupes.cbegin(), aAutres.FGroupes.cend());
    FUtilisateursAcl.insert(aAutres.FUtilisateursAcl.cbegin(), aAutres.FUtilisateursAcl.cend());
    FGroupesAcl.insert(aAutres.FGroupesAcl.cbegin(), aAutres.FGroupesAcl.cend());
    FTous = FTous || aAutres.FTous;
}

void TEcrivains::ajouteUtilisateur(uid_t aUtilisateur)
{
    FUtilisateurs.insert(aUtilisateur);
}

bool TEcrivains::admetProprietaire(uid_t aUtilisateur) const
{
    if (FTous || FUtilisateurs.count(aUtilisateur) != 0 || FUtilisateursAcl.count(aUtilisateur) != 0)
        return true;
    for (const std::set<gid_t> *groupes : {&FGroupes, &FGroupesAcl})
        for (const gid_t groupe : *groupes)
            if (groupeListe(groupe, aUtilisateur))
                return true;
    return false;
}

bool TEcrivains::admetGroupe(gid_t aGroupe) const
{
    return FTous || FGroupes.count(aGroupe) != 0 || FGroupesAcl.count(aGroupe) != 0 || estGroupePrive(aGroupe);
}

QString TEcrivains::raisonHors(const TEcrivains &aAdmis) const
{
    if (FTous && !aAdmis.FTous)
        return QStringLiteral("d'autres utilisateurs peuvent y écrire");
    for (const uid_t utilisateur : FUtilisateurs)
        if (!aAdmis.admetProprietaire(utilisateur))
            return raisonAutreProprietaire(utilisateur);
    for (const gid_t groupe : FGroupes)
        if (!aAdmis.admetGroupe(groupe))
            return QStringLiteral("le groupe %1 peut y écrire").arg(nomDuGroupe(groupe));
    for (const uid_t utilisateur : FUtilisateursAcl)
        if (!aAdmis.admetProprietaire(utilisateur))
            return QStringLiteral("une liste de contrôle d'accès permet à un autre utilisateur (%1) d'y écrire")
                .arg(nommeUtilisateur(utilisateur));
    for (const gid_t groupe : FGroupesAcl)
        if (!aAdmis.admetGroupe(groupe))
            return QStringLiteral("une liste de contrôle d'accès permet à un autre groupe (%1) d'y écrire")
                .arg(nommeGroupe(groupe));
    return QString();
}

} // namespace zk
