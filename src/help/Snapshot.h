#pragma once
// Output > Snapshot: the main window's contents as a BMP file named after the
// local date and time.

#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "help/Bitmap.h"

namespace vlq {

class Workbench;

// "YYYYMMDDhhmmss.bmp" for the local time `time`.
std::string snapshotFileName(const std::tm& time);

// The folders a snapshot is tried in: beside a program run from its build
// tree; an installed program never writes into its own folder, so its go to
// the pictures folder. Home is the last resort of both.
std::vector<std::string> snapshotFolders(bool installed, const std::string& programFolder, const std::string& pictures,
                                         const std::string& home);

// Captures the window through `capture` and writes the file into the first of
// `folders` (tried in order, created when missing) that takes it; the success
// box names that folder, the failure box comes only when none did. A file of
// the same name is replaced.
void TakeSnapshot(Workbench& bench, const std::function<RgbPicture()>& capture,
                  const std::vector<std::string>& folders);

}  // namespace vlq
