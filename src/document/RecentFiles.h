#pragma once
// File > Recent files: the projects opened or saved last, newest first, kept
// in the user's settings.

#include <string>
#include <vector>

namespace vlq {

class Settings;

inline constexpr int kRecentFileCount = 8;

// `list` with `path` at the front: an entry already there moves up, the
// oldest beyond kRecentFileCount goes.
std::vector<std::string> withRecentFile(std::vector<std::string> list, const std::string& path);
// `list` without `path`.
std::vector<std::string> withoutRecentFile(std::vector<std::string> list, const std::string& path);
// The captions of the entries: each file's name, followed by its folder where
// another entry has the same name, so that no two read alike.
std::vector<std::string> recentFileCaptions(const std::vector<std::string>& list);

// The list in the settings (keys Recent1..Recent8 of [Settings]). A path is
// kept byte for byte: bytes that the settings file could not hold as they are
// (line breaks, blanks the reader would trim, "%") are written as %XX.
std::vector<std::string> readRecentFiles(const Settings& settings);
void writeRecentFiles(Settings& settings, const std::vector<std::string>& list);

}  // namespace vlq
