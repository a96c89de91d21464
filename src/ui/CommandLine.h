#pragma once
// The program's arguments: a project to open, --help, --version, and the
// exports that write a file from a project without showing a window.

#include <QString>
#include <QStringList>

namespace vlq::ui {

class MainWindow;

// The program's arguments from main()'s argv: a file name's bytes that are
// not valid UTF-8 are kept (see pathToQt), so that the file is found.
QStringList argumentsOf(int argc, char* argv[]);

// Whether `arguments` (the program's name first) ask for work that shows no
// window: an export, --help, --help-all or --version. main() then chooses the
// offscreen platform before the application object exists, and keeps Qt's
// own notes off standard error.
bool runsWithoutWindow(const QStringList& arguments);

// What main() goes on with once the arguments have been handled.
struct StartRequest {
  bool finished = false;  // help shown, export run, or the arguments refused
  int exitCode = 0;
  QString openPath;  // the project to open in the window; empty for none
};

// Parses the arguments; shows help or the version, or runs an export, on
// standard output (failures as one line on standard error, with the system's
// reason). Exit codes: 0 done, 1 arguments refused (also an output that is the
// project's own file, or a project whose inputs break a rule), 2 project
// unreadable, 3 output unwritable.
StartRequest handleCommandLine(const QStringList& arguments);

// Opens `path` in the window once its event loop runs, as File > Open would,
// so that a failure's message box has the window as its owner.
void openAtStartUp(MainWindow& window, const QString& path);

}  // namespace vlq::ui
