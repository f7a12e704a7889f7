#pragma once
// Runs a slot's body so that no exception escapes the event loop: a failure is traced and
// shown in the French error box.
#include <functional>

namespace thrx {

void executeProtege(const std::function<void()> &aCorps);

} // namespace thrx
