#pragma once
// Every menu and toolbar command to the handler that carries it out.

#include "ui/MainMenus.h"

namespace vlq {
class Workbench;
}

namespace vlq::ui {

void runCommand(Workbench& bench, Command command);

}  // namespace vlq::ui
