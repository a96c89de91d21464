#include "app/SettingsFile.h"

#include <filesystem>
#include <optional>

#include "document/IniFile.h"

namespace vlq {

namespace {

constexpr std::string_view kSection = "Settings";
constexpr std::string_view kFileName = "config.ini";

std::string trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::optional<std::string> stored(const std::string& path, const std::string& key) {
  if (path.empty()) return std::nullopt;
  IniFile file;
  if (!file.load(path)) return std::nullopt;
  return file.find(kSection, key);
}

}  // namespace

std::string SettingsFile::read(const std::string& key) const {
  std::optional<std::string> value = stored(path_, key);
  if (!value) value = stored(basePath_, key);
  return trimmed(value.value_or(std::string()));
}

void SettingsFile::write(const std::string& key, const std::string& value) {
  if (read(key) == trimmed(value)) return;
  IniFile file;
  if (!file.load(path_)) return;  // never replace a file we could not read
  file.set(kSection, key, value);
  // The user's configuration folder may not exist before the first change.
  std::error_code ignored;
  std::filesystem::create_directories(std::filesystem::path(path_).parent_path(), ignored);
  file.save(path_);
}

SettingsFile settingsFileFor(const std::string& programFolder, bool programFolderWritable,
                             const std::string& userFolder) {
  const std::string beside = (std::filesystem::path(programFolder) / kFileName).string();
  if (programFolderWritable) return SettingsFile(beside);
  return SettingsFile((std::filesystem::path(userFolder) / kFileName).string(), beside);
}

}  // namespace vlq
