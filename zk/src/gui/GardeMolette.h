#pragma once
// The mouse wheel never changes an input that does not have the focus. Wheeling down a dialog,
// the pointer passes over lists, spin boxes, date fields and sliders: without the focus they
// pass the wheel to the scroll area that holds them, so the dialog scrolls and no setting
// changes behind the user's back. A click or Tab gives them the focus, and then the wheel is
// theirs.
//
// One filter on the application serves every window, dialogs and settings pages alike, and
// inputs created after it: they are turned from the wheel-focus policy to StrongFocus when
// polished (the wheel would otherwise give them the focus first).
class QWidget;

namespace zk {

// Installs the filter on the application once; later calls do nothing.
void installeGardeMolette();

// Whether aWidget is an input that the guard keeps from the wheel while it has no focus.
bool estSaisieGardeeDeLaMolette(const QWidget *aWidget);

} // namespace zk
