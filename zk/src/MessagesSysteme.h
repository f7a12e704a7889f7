#pragma once
// The system's and the network's failures as the user reads them: a French sentence for the common cases,
// the system's own text (in whatever language the system speaks) after it as a detail.
#include <QString>

class QFileDevice;

namespace zk {

// The failure of a system call that set aErrno: "le fichier ou le dossier n'existe pas
// (détail : No such file or directory)".
QString messageErreurSysteme(int aErrno);
// The last failure of a Qt file: its kind in French, Qt's text as the detail.
QString messageErreurFichier(const QFileDevice &aFichier);
// A failed network transfer as a French sentence, from curl's code and the system's errno
// of the connection (no connection, host not found, time-out, refusal, TLS).
QString messageEchecReseau(int aCodeCurl, long aErrnoSysteme);

} // namespace zk
