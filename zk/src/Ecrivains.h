#pragma once
// Who may write a file or a folder: its owner, its group when the group may write, the users
// and groups its access-control entries let write, everybody when others may. Read back from a
// place, a file is trusted when everyone who could have written it was allowed to
// (raisonHors): the user alone for the program's own places, whoever may already write the
// data file for the places beside it.
//
// Groups are judged by their id, never by listing the accounts (a machine joined to a
// directory does not list them): the user's private group is the user (a umask of 002 gives it
// the write bit of every file). It is the user's primary group only when its entry exists, is
// named as the user's login and lists no other member: the accounts whose primary group a group
// is are not listed in its entry, so a shared primary group (« users », a gid without an entry)
// may hold anybody. Any other group's write bit is admitted only where the admitted writers
// hold that same group, and another owner only when such a group lists them as a member.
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
    // The writers of one entry as fstat described it, with the access-control entries of the
    // open descriptor aDescripteur. Why they could not be read (in French) in aRaison, which
    // stays empty when they were.
    static TEcrivains deDescripteur(int aDescripteur, const struct stat &aEtat, QString &aRaison);

    void ajoute(const TEcrivains &aAutres);
    // Adds the user aUtilisateur.
    void ajouteUtilisateur(uid_t aUtilisateur);

    // Empty when every writer of this set is among aAdmis, else why not, in French:
    // « il appartient à un autre utilisateur (nobody, 65534) », « d'autres utilisateurs peuvent
    // y écrire », « le groupe equipe peut y écrire », « une liste de contrôle d'accès permet à un
    // autre utilisateur (nobody, 65534) d'y écrire », « … à un autre groupe (equipe, 1002) … ».
    QString raisonHors(const TEcrivains &aAdmis) const;

    bool operator==(const TEcrivains &) const = default;

private:
    // From the mode alone: a caller would miss the access-control entries.
    static TEcrivains deEntree(const struct stat &aEtat);
    bool admetProprietaire(uid_t aUtilisateur) const;
    bool admetGroupe(gid_t aGroupe) const;

    std::set<uid_t> FUtilisateurs;
    std::set<gid_t> FGroupes;
    // Users and groups that only an access-control entry lets write.
    std::set<uid_t> FUtilisateursAcl;
    std::set<gid_t> FGroupesAcl;
    bool FTous = false;
};

// A group's entry read with getgrgid_r's contract: 0 and the entry (or no entry when the group
// does not exist), else the error of the look-up.
using TLectureGroupe = std::function<int(gid_t, struct group *, char *, size_t, struct group **)>;
// Test hook: the group database read in place of the system's (an empty function puts it back);
// what was learnt of groups is forgotten.
void fixeLectureGroupes(TLectureGroupe aLecture);

// True when aGroupe is the private group of the user this process runs as: the user's primary
// group, its entry named as the user's login and listing no member but that user.
bool estGroupePrive(gid_t aGroupe);
// True when aGroupe lists aUtilisateur as a member; false when it does not or cannot be read.
bool groupeListe(gid_t aGroupe, uid_t aUtilisateur);
// "nobody, 65534", or the id alone when the system does not name it.
QString nommeUtilisateur(uid_t aUtilisateur);
// An account as a sentence names it: « bob (1001) », or « le compte 1001 » when the system does
// not name it.
QString nommeCompte(uid_t aUtilisateur);
// « il appartient à un autre utilisateur (nobody, 65534) »: a file that is not the user's.
QString raisonAutreProprietaire(uid_t aProprietaire);
// "equipe, 1002", or the id alone when the system does not name it.
QString nommeGroupe(gid_t aGroupe);

// A group's entry as read: std::nullopt when the look-up failed; FExiste false when the group
// does not exist. The buffer grows while the call answers ERANGE.
struct TGroupeLu
{
    bool FExiste = false;
    std::string FNom;
    std::set<std::string> FMembres;
};
std::optional<TGroupeLu> lisGroupe(gid_t aGroupe, const TLectureGroupe &aLecture);

} // namespace zk
