#pragma once
// Icons of the desktop's freedesktop theme (Breeze on Debian), found even where Qt's own
// theme look-up is not set up (offscreen, a bare session).
#include <QIcon>
#include <QString>

namespace zk {

// The SVG file of a theme icon (the current theme, then Breeze), largest size first;
// empty when no theme has it.
QString cheminIconeTheme(const QString &aNom);
// QIcon::fromTheme, else the SVG found above, else a null icon.
QIcon iconeTheme(const QString &aNom);

} // namespace zk
