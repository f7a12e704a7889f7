#pragma once
// Every item of a menu can be reached on its screen. Qt lays a menu taller than its screen in
// further columns, side by side, which run off the screen's right edge when they are wider than
// it together (a tool bar's overflow menu on a small screen): their items cannot be reached.
// Here such a menu is one column as high as the screen, which scrolls (the arrows at its ends,
// the wheel, the arrow keys); Qt keeps its left edge on the screen, so that an item wider than
// the screen shows its start, where it is pointed at.
//
// One filter on the application serves every menu, Qt's own included (a text field's), and
// menus created after it: each is given, when polished, the application's style with that one
// change.

namespace zk {

// Installs the filter on the application once; later calls do nothing.
void installeMenusALEcran();

} // namespace zk
