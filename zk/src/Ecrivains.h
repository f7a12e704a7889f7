#pragma once
// Who may write a file or a folder: its owner, its group when the group may write, the users
// and groups its access-control entries let write, everybody when others may. Read back from a
// place, a file is trusted when everyone who could have written it was allowed to
// (raisonHors): the user alone for the program's own places, whoever may already write the
// data file for the places beside it.
//
// Groups are judged by their id, never by listing the accounts (a machine joined to a
// directory does not list them): the user's private group, the user's primary group that lists
// no other member, is the user (a umask of 002 gives it the write bit of every file); any other
// group's write bit is admitted only where the admitted writers hold that same group, and
// another owner only when such a group lists them as a member.
#include <QString>

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <sys/types.h>

struct group;
struct stat;

namespace zk {

class TEcrivains
{
public:
    // Nobody.
    TEcrivains() = default;
    // The user this process runs as.
    static TEcrivains utilisateurCourant();
    // The writers of one entry as fstat described it, from its mode alone (no access-control
    // entry read).
    static TEcrivains deEntree(const struct stat &aEtat);
    // The same, with the access-control entries of the open descriptor aDescripteur. Why they
    // could not be read (in French) in aRaison, which stays empty when they were.
    static TEcrivains deDescripteur(int aDescripteur, const struct stat &aEtat, QString &aRaison);

    void ajoute(const TEcrivains &aAutres);
    // Adds the user aUtilisateur.
    void ajouteUtilisateur(uid_t aUtilisateur);

    // Empty when every writer of this set is among aAdmis, else why not, in French:
    // « il appartient à un autre utilisateur (nobody, 65534) », « d'autres utilisateurs peuvent
    // y écrire », « une liste de contrôle d'accès permet à un autre utilisateur (nobody, 65534) d'y
    // écrire ».
    QString raisonHors(const TEcrivains &aAdmis) const;

    bool operator==(const TEcrivains &) const = default;

private:
    bool admetProprietaire(uid_t aUtilisateur) const;
    bool admetGroupe(gid_t aGroupe) const;

    std::set<uid_t> FUtilisateurs;
    std::set<gid_t> FGroupes;
    // Users and groups that only an access-control entry lets write.
    std::set<uid_t> FUtilisateursAcl;
    std::set<gid_t> FGroupesAcl;
    bool FTous = false;
};

// The members a group lists (resolved to user ids), none when it cannot be read. Answered from
// the system's group database; a group that does not exist lists nobody. Only definite answers
// are kept for the run: a failure of the look-up is asked again next time.
using TAnnuaireGroupes = std::function<std::optional<std::set<uid_t>>(gid_t)>;
// Test hook: answers the members in place of the system (an empty function puts it back).
void fixeAnnuaireGroupes(TAnnuaireGroupes aAnnuaire);

// True when aGroupe is the private group of the user this process runs as: the user's primary
// group, listing no member but that user.
bool estGroupePrive(gid_t aGroupe);
// True when aGroupe lists aUtilisateur as a member; false when it does not or cannot be read.
bool groupeListe(gid_t aGroupe, uid_t aUtilisateur);
// "nobody, 65534", or the id alone when the system does not name it.
QString nommeUtilisateur(uid_t aUtilisateur);

// A group's entry read with getgrgid_r's contract (the system's by default): the listed member
// names, std::nullopt when the look-up failed, an empty list when the group does not exist.
// The buffer grows while the call answers ERANGE.
using TLectureGroupe = int (*)(gid_t, struct group *, char *, size_t, struct group **);
std::optional<std::set<std::string>> lisMembresGroupe(gid_t aGroupe, TLectureGroupe aLecture);

} // namespace zk
