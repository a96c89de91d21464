#pragma once
// The settings file "config.ini", section "Settings".

#include <functional>
#include <string>
#include <utility>

#include "app/Settings.h"
#include "app/Texts.h"

namespace vlq {

class SettingsFile : public Settings {
 public:
  // Changes go to `path`. `basePath`, when given, is a file that is only read:
  // the system-wide default of an installed program. `path` is read before
  // it, so a value stored there wins.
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

// What decides where the settings live.
struct SettingsPlace {
  std::string programFolder;
  bool programFolderOwned = true;  // by the user who runs the program
  std::string home;
  std::string xdgConfigHome;  // $XDG_CONFIG_HOME; empty when unset
  std::string xdgConfigDirs;  // $XDG_CONFIG_DIRS; empty when unset
};

// An installed program: one under a system prefix (/usr, /opt) or in a folder
// its user does not own. It never writes into its own folder.
bool isInstalledProgram(const std::string& programFolder, bool programFolderOwned);
// The same for the program in `programFolder` as this process's user sees it.
bool isInstalledProgram(const std::string& programFolder);

// Where the settings live: a program run from its build tree keeps
// "config.ini" beside it. An installed one keeps the user's file,
// $XDG_CONFIG_HOME/velquor/config.ini (~/.config by default), and reads under
// it the system-wide default: the first of $XDG_CONFIG_DIRS (/etc/xdg by
// default) that holds velquor/config.ini, as `exists` tells.
SettingsFile settingsFileFor(const SettingsPlace& place, const std::function<bool(const std::string&)>& exists);
// The place of the program in `programFolder` for this process: its user and environment.
SettingsPlace settingsPlaceOf(const std::string& programFolder);

// The locale's variables, each empty when unset.
struct LocaleVariables {
  std::string lcAll;       // LC_ALL
  std::string lcMessages;  // LC_MESSAGES
  std::string lang;        // LANG
};
LocaleVariables localeVariables();  // this process's

// The language a start speaks: a saved choice (the setting "Lan", "EN" or
// "CN") wins; without one, the first of LC_ALL, LC_MESSAGES and LANG that is
// set: Chinese for "zh...", English for anything else or none.
Language startLanguage(const std::string& saved, const LocaleVariables& locale);

}  // namespace vlq
