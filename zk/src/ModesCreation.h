#pragma once
// The modes of what the program creates, set by the program and not by the umask: every folder
// it makes is 0700, and a new file in a folder that only its owner may enter (as the program
// makes its own) is 0600 from its creation. Elsewhere (a folder the user gave, shared on
// purpose) a new file takes the umask's mode, and an existing file or folder keeps its own.
#include <QString>

#include <sys/types.h>

namespace zk {

// Makes aDossier and every missing folder above it, each with mode 0700; those that exist are
// left as they are. Why it could not (in French, naming the folder), empty when done.
QString creeDossiersPrives(const QString &aDossier);

// The folder aDossier (a descriptor), when it is hers and lies directly in aParent, a folder
// whose group may write (several accounts use it in turn): it takes aParent's group and that
// group's bits (read, write, search, and the setgid bit that passes the group on), so that each
// account of the group may add its own files there, and its sticky bit, so that only an entry's
// owner removes it. Bits are only added; any other folder is
// left as it is (made 0700 as every folder the program makes).
void partageAvecLeGroupeDe(int aDossier, const QString &aParent);

// The mode to create a new file with in aDossier: 0600 when the folder gives nothing to its
// group and others, else aModeOrdinaire (which the umask then reduces, as for any file).
mode_t modeNouveauFichier(const QString &aDossier, mode_t aModeOrdinaire = 0666);

// Creates aFichier empty with modeNouveauFichier when it does not exist, so that a library that
// writes it afterwards (settings, logs) keeps that mode. False when it could not.
bool creeFichierSiAbsent(const QString &aFichier);

} // namespace zk
