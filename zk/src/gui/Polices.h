#pragma once
// Fonts that the stored look settings name and Debian does not ship.

namespace zk {

// Maps "Segoe UI" (the body font of the look settings) to DejaVu Sans, else Liberation
// Sans. Called once at program start, after the application object exists.
void installeSubstitutionsPolices();

} // namespace zk
