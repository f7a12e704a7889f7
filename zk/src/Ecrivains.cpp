#include "zk/src/Ecrivains.h"

#include <QMap>

#include <grp.h>
#include <mutex>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace zk {

namespace {

std::mutex gMutexAnnuaire;
TAnnuaireGroupes gAnnuaire;
QMap<gid_t, std::optional<std::set<uid_t>>> gMembresConnus;

// The system's answer. getpwent walks one shared cursor: the caller holds gMutexAnnuaire.
std::optional<std::set<uid_t>> membresSysteme(gid_t aGroupe)
{
    std::vector<char> tampon(16384);
    group g{};
    group *trouve = nullptr;
    if (::getgrgid_r(aGroupe, &g, tampon.data(), tampon.size(), &trouve) != 0 || !trouve)
        return std::nullopt;
    std::set<uid_t> membres;
    for (char **nom = g.gr_mem; nom && *nom; ++nom) {
        std::vector<char> tamponUtilisateur(16384);
        passwd p{};
        passwd *utilisateur = nullptr;
        if (::getpwnam_r(*nom, &p, tamponUtilisateur.data(), tamponUtilisateur.size(), &utilisateur) != 0 ||
            !utilisateur)
            return std::nullopt; // a member the system cannot name: somebody unknown
        membres.insert(utilisateur->pw_uid);
    }
    ::setpwent();
    while (const passwd *p = ::getpwent())
        if (p->pw_gid == aGroupe)
            membres.insert(p->pw_uid);
    ::endpwent();
    return membres;
}

} // namespace

std::optional<std::set<uid_t>> membresGroupe(gid_t aGroupe)
{
    const std::lock_guard verrou(gMutexAnnuaire);
    if (gAnnuaire)
        return gAnnuaire(aGroupe);
    auto connu = gMembresConnus.constFind(aGroupe);
    if (connu == gMembresConnus.cend())
        connu = gMembresConnus.insert(aGroupe, membresSysteme(aGroupe));
    return *connu;
}

void fixeAnnuaireGroupes(TAnnuaireGroupes aAnnuaire)
{
    const std::lock_guard verrou(gMutexAnnuaire);
    gAnnuaire = std::move(aAnnuaire);
    gMembresConnus.clear();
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
    e.FUtilisateurs.insert(aEtat.st_uid);
    if ((aEtat.st_mode & S_IWGRP) != 0)
        e.FGroupes.insert(aEtat.st_gid);
    e.FTous = (aEtat.st_mode & S_IWOTH) != 0;
    return e;
}

void TEcrivains::ajoute(const TEcrivains &aAutres)
{
    FUtilisateurs.insert(aAutres.FUtilisateurs.cbegin(), aAutres.FUtilisateurs.cend());
    FGroupes.insert(aAutres.FGroupes.cbegin(), aAutres.FGroupes.cend());
    FTous = FTous || aAutres.FTous;
}

bool TEcrivains::admet(uid_t aUtilisateur) const
{
    if (FTous || FUtilisateurs.count(aUtilisateur) != 0)
        return true;
    for (const gid_t groupe : FGroupes) {
        const std::optional<std::set<uid_t>> membres = membresGroupe(groupe);
        if (membres && membres->count(aUtilisateur) != 0)
            return true;
    }
    return false;
}

QString TEcrivains::raisonHors(const TEcrivains &aAdmis) const
{
    const QString autres = QStringLiteral("d'autres utilisateurs peuvent y écrire");
    if (FTous && !aAdmis.FTous)
        return autres;
    for (const uid_t utilisateur : FUtilisateurs)
        if (!aAdmis.admet(utilisateur))
            return QStringLiteral("il appartient à un autre utilisateur (%1)").arg(utilisateur);
    for (const gid_t groupe : FGroupes) {
        if (aAdmis.FTous || aAdmis.FGroupes.count(groupe) != 0)
            continue;
        const std::optional<std::set<uid_t>> membres = membresGroupe(groupe);
        if (!membres || membres->empty())
            return autres;
        for (const uid_t membre : *membres)
            if (!aAdmis.admet(membre))
                return autres;
    }
    return QString();
}

} // namespace zk
