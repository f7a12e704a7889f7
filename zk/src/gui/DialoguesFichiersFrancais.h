#pragma once
// Qt's own file dialog writes its sizes and dates with the system's locale, which the program
// does not choose: « 31.75 KiB » and « 13 Dec 2026 » on a C or an English system. Installed on
// the application, this gives every widget-based file dialog it shows (the static ones
// included) views that write them in French: « 31,75 Kio », « 13/12/2026 14:50 ».
class QCoreApplication;

namespace zk {

// Once per application; a second call does nothing.
void installeDialoguesFichiersFrancais(QCoreApplication &aApplication);

} // namespace zk
