#pragma once
// The system's and the network's failures as the user reads them: a French sentence for the
// failures a user meets; the system's own text (in whatever language the system speaks) only
// for a failure the program cannot name.
#include <QString>

class QFileDevice;

namespace zk {

// The failure of a system call that set aErrno: « le disque est plein ». The one routine that
// turns an errno into words for the user.
QString messageErreurSysteme(int aErrno);
// The last failure of a Qt file: the system's failure it reports when it can be recognised,
// else its kind in French with Qt's text as the detail.
QString messageErreurFichier(const QFileDevice &aFichier);
// A failed network transfer as a French sentence, from curl's code and the system's errno
// of the connection (no connection, host not found, time-out, refusal, TLS). curl's own text,
// in English, is for the trace only.
QString messageEchecReseau(int aCodeCurl, long aErrnoSysteme);
// A server's answer other than 200 as a French sentence naming its code: missing file, refused
// access, server unavailable, redirect refused.
QString messageStatutHTTP(long aStatut);

} // namespace zk
