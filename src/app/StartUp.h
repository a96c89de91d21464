#pragma once
// The start-up of the editor's state.

#include <cstdint>

namespace vlq {

class Workbench;

// Runs after the window has laid out its controls: theme, menus, sheet
// layout, language, read-only cells and the status texts. `startTick` is when
// the program began.
void startUp(Workbench& bench, std::uint32_t startTick);

}  // namespace vlq
