#pragma once
// A tooltip shows rich text when its text looks like markup; a hint that holds a user's text
// (a name, a title, a remark) goes through here so that it shows as written: "<b>x</b>"
// stays literal and no "<img>" ever loads a file.
#include <QString>

namespace thrx::widgets {

// The hint as plain text: unchanged when Qt would show it as plain text anyway, else
// escaped and wrapped so that Qt shows the same characters.
QString infobulleTexteBrut(const QString &aTexte);

} // namespace thrx::widgets
