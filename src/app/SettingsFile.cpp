/*
 * Keeps settings as key values in the "Settings" section of an ini file, read through an optional
 * read-only base file that answers only when the user's file gives nothing. settingsPlaceOf
 * gathers this process's folder ownership, home and XDG variables into a SettingsPlace, and
 * settingsFileFor turns that into the pair of files, asking `exists` which system-wide file is
 * present. startLanguage picks the start language from a saved choice or the locale variables.
 */
#include "app/SettingsFile.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "document/IniFile.h"

namespace vlq {

namespace {

constexpr std::string_view kSection = "Settings";
constexpr std::string_view kFileName = "config.ini";
constexpr std::string_view kFolderName = "velquor";

// Strips spaces and tabs only, from both ends: "  5 \t" has first 2 and last 2, giving "5"; an
// empty or all-blank text gives an empty string.
std::string trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Nothing for an empty path or a file that fails to load, which lets read fall back to the base
// file.
std::optional<std::string> stored(const std::string& path, const std::string& key) {
  if (path.empty()) return std::nullopt;
  IniFile file;
  if (!file.load(path)) return std::nullopt;
  return file.find(kSection, key);
}

// The value of environment variable `name`; empty when it is not set.
std::string environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

bool ownedByUser(const std::string& folder) {
  struct stat info {};
  // A folder that cannot be examined counts as not owned, and so as installed.
  return ::stat(folder.c_str(), &info) == 0 && info.st_uid == ::geteuid();
}

}  // namespace

std::string SettingsFile::read(const std::string& key) const {
  std::optional<std::string> value = stored(path_, key);
  if (!value) value = stored(basePath_, key);
  return trimmed(value.value_or(std::string()));
}

void SettingsFile::write(const std::string& key, const std::string& value) {
  // Compares trimmed forms through read, base file included: a value equal to the system-wide
  // default, or differing only in outer blanks, is not written.
  if (read(key) == trimmed(value)) return;
  IniFile file;
  if (!file.load(path_)) return;  // never replace a file we could not read
  file.set(kSection, key, value);
  // The user's configuration folder may not exist before the first change.
  std::error_code ignored;
  // A failure here is ignored; the save that follows may then fail, and its result is not checked
  // either.
  std::filesystem::create_directories(std::filesystem::path(path_).parent_path(), ignored);
  file.save(path_);
}

bool isInstalledProgram(const std::string& programFolder, bool programFolderOwned) {
  if (!programFolderOwned) return true;
  // Whole names: "/usr/bin" is under /usr, "/usrdata" is not.
  const std::string folder = std::filesystem::path(programFolder).lexically_normal().string() + "/";
  return folder.starts_with("/usr/") || folder.starts_with("/opt/");
}

bool isInstalledProgram(const std::string& programFolder) {
  return isInstalledProgram(programFolder, ownedByUser(programFolder));
}

SettingsFile settingsFileFor(const SettingsPlace& place, const std::function<bool(const std::string&)>& exists) {
  namespace fs = std::filesystem;
  if (!isInstalledProgram(place.programFolder, place.programFolderOwned))
    return SettingsFile((fs::path(place.programFolder) / kFileName).string());
  // XDG variables holding a relative path are ignored, as desktops do.
  const fs::path configHome =
      fs::path(place.xdgConfigHome).is_absolute() ? fs::path(place.xdgConfigHome) : fs::path(place.home) / ".config";
  std::vector<fs::path> configDirs;
  std::string_view dirs = place.xdgConfigDirs;
  // Splits on colons, keeping absolute entries only: "/etc/xdg::rel:/srv/cfg" yields /etc/xdg and
  // /srv/cfg, since an empty or relative entry is dropped.
  while (!dirs.empty()) {
    const std::size_t colon = dirs.find(':');
    const fs::path dir(dirs.substr(0, colon));
    if (dir.is_absolute()) configDirs.push_back(dir);
    dirs = colon == std::string_view::npos ? std::string_view() : dirs.substr(colon + 1);
  }
  if (configDirs.empty()) configDirs.emplace_back("/etc/xdg");
  std::string systemWide;
  for (const fs::path& dir : configDirs) {
    const std::string file = (dir / kFolderName / kFileName).string();
    // The first listed folder holding the file wins; with none, the base path stays empty and read
    // consults the user's file alone.
    if (exists(file)) {
      systemWide = file;
      break;
    }
  }
  return SettingsFile((configHome / kFolderName / kFileName).string(), systemWide);
}

SettingsPlace settingsPlaceOf(const std::string& programFolder) {
  SettingsPlace place;
  place.programFolder = programFolder;
  place.programFolderOwned = ownedByUser(programFolder);
  place.home = environment("HOME");
  // An unset or empty HOME falls back to the password database's home for the effective user.
  if (place.home.empty()) {
    if (const passwd* user = ::getpwuid(::geteuid()); user && user->pw_dir) place.home = user->pw_dir;
  }
  place.xdgConfigHome = environment("XDG_CONFIG_HOME");
  place.xdgConfigDirs = environment("XDG_CONFIG_DIRS");
  return place;
}

LocaleVariables localeVariables() { return {environment("LC_ALL"), environment("LC_MESSAGES"), environment("LANG")}; }

Language startLanguage(const std::string& saved, const LocaleVariables& locale) {
  if (saved == "EN") return Language::English;
  if (saved == "CN") return Language::Chinese;
  // Only the first non-empty variable decides: LC_ALL "C" with LANG "zh_CN.UTF-8" gives English,
  // as LANG is never reached.
  for (const std::string* value : {&locale.lcAll, &locale.lcMessages, &locale.lang})
    if (!value->empty()) return value->starts_with("zh") ? Language::Chinese : Language::English;
  return Language::English;
}

}  // namespace vlq
