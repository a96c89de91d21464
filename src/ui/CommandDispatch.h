#pragma once
// Every menu and toolbar command to the handler that carries it out.

#include "ui/MainMenus.h"

namespace vlq {
class Workbench;
}

namespace vlq::ui {

// Who carries out a command: the workbench's handlers, or a window of this
// layer (the zoom and the pairwise comparison window belong to the main window).
// Every switch over Command lists every command and has no default, so a new
// command does not build until each of them has placed it.
enum class CommandRunner { Workbench, HelpWindows, FeedbackWindow, MainWindow };
CommandRunner runnerOf(Command command);

// The workbench's commands; the others are left to their windows.
void runCommand(Workbench& bench, Command command);

}  // namespace vlq::ui
