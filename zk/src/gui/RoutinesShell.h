#pragma once
// Opening files, folders and web pages with the desktop's usual applications.
#include <QString>

namespace zk {

// Opens the file with the application the desktop associates with it.
bool ouvreFichier(const QString &aChemin);
// The same: documents open in their application; a program is not run by it.
bool executeFichier(const QString &aChemin);
// Shows the folder in the file manager when it exists; false otherwise.
bool ouvreDossier(const QString &aDossier);
// Opens the address in the browser when the trimmed text is not empty.
bool ouvreURL(const QString &aTexte);

} // namespace zk
