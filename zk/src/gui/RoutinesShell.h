#pragma once
// Opening files, folders and web pages with the desktop's usual applications. Every opening
// goes through one routine: when the desktop refuses (no browser, no viewer, a locked-down
// session), the trace records it and a French box shows the address, selectable and with a
// button that copies it.
#include <QString>

#include <functional>

class QUrl;

namespace zk {

// Opens the file with the application the desktop associates with it; aMessageRefus, when
// given, is what the box says if no program opens it.
bool ouvreFichier(const QString &aChemin, const QString &aMessageRefus = QString());
// The same: documents open in their application; a program is not run by it.
bool executeFichier(const QString &aChemin);
// Shows the folder in the file manager when it exists; false otherwise.
bool ouvreDossier(const QString &aDossier);
// Opens the address in the browser when the trimmed text is not empty.
bool ouvreURL(const QString &aTexte);

// The one routine behind those above: asks the desktop to open aUrl; on a refusal traces it
// and shows aMessage with aUrl (a local file as its path). False when refused.
bool ouvreAvecLeBureau(const QUrl &aUrl, const QString &aMessage);

// What asks the desktop (QDesktopServices by default); replaceable, so that tests play a desktop
// without browser. An empty function restores the default. Returns the previous one.
using TOuvreurBureau = std::function<bool(const QUrl &)>;
TOuvreurBureau fixeOuvreurBureau(TOuvreurBureau aOuvreur);

} // namespace zk
