#pragma once
// The settings file "config.ini", section "Settings".

#include <string>
#include <utility>

#include "app/Settings.h"

namespace vlq {

class SettingsFile : public Settings {
 public:
  // Changes go to `path`. `basePath`, when given, is a file that is only read:
  // the one beside a program whose folder cannot be written. `path` is read
  // after it, so a value stored there wins.
  explicit SettingsFile(std::string path, std::string basePath = {})
      : path_(std::move(path)), basePath_(std::move(basePath)) {}
  const std::string& path() const { return path_; }
  const std::string& basePath() const { return basePath_; }
  // Blanks around a value are not part of it. A missing or unreadable file
  // reads as empty values.
  std::string read(const std::string& key) const override;
  // Touches the file only when the value read differs, so an unchanged setting
  // costs no write. A failed write is ignored: the next start uses the old value.
  void write(const std::string& key, const std::string& value) override;

 private:
  std::string path_;
  std::string basePath_;
};

// Where the settings live: "config.ini" beside the program when its folder can
// be written; otherwise the user's "config.ini" in `userFolder` takes the
// changes and the program's own file, if any, is still read first.
SettingsFile settingsFileFor(const std::string& programFolder, bool programFolderWritable,
                             const std::string& userFolder);

}  // namespace vlq
