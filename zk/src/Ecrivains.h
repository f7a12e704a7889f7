#pragma once
// Who may write a file or a folder: its owner, the members of its group when the group may
// write, everybody when others may. Read back from a place, a file is trusted when everyone
// who could have written it was allowed to (estInclusDans): the user alone for the program's
// own places, whoever may already write the data file for the places beside it.
//
// A group is reduced to its members (the users whose primary group it is, and those it lists):
// the write bit of a private group, one whose only member is the user, is that user's own
// (a umask of 002 gives it to every file). A group whose members cannot be listed, or that
// has none (a group that programs run as), is somebody else.
#include <QString>

#include <functional>
#include <optional>
#include <set>
#include <sys/types.h>

struct stat;

namespace zk {

class TEcrivains
{
public:
    // Nobody.
    TEcrivains() = default;
    // The user this process runs as.
    static TEcrivains utilisateurCourant();
    // The writers of one entry as lstat or stat described it.
    static TEcrivains deEntree(const struct stat &aEtat);

    void ajoute(const TEcrivains &aAutres);

    // Empty when every writer of this set is among aAdmis, else why not, in French:
    // « il appartient à un autre utilisateur (uid) », « d'autres utilisateurs peuvent y écrire ».
    QString raisonHors(const TEcrivains &aAdmis) const;

    bool operator==(const TEcrivains &) const = default;

private:
    bool admet(uid_t aUtilisateur) const;

    std::set<uid_t> FUtilisateurs;
    std::set<gid_t> FGroupes;
    bool FTous = false;
};

// The members of a group, none when it cannot be listed. Answered from the system's user and
// group databases, each group once per run.
using TAnnuaireGroupes = std::function<std::optional<std::set<uid_t>>(gid_t)>;
std::optional<std::set<uid_t>> membresGroupe(gid_t aGroupe);
// Test hook: answers the members in place of the system (an empty function puts it back).
void fixeAnnuaireGroupes(TAnnuaireGroupes aAnnuaire);

} // namespace zk
