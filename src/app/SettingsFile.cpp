#include "app/SettingsFile.h"

#include "document/IniFile.h"

namespace vlq {

namespace {
constexpr std::string_view kSection = "Settings";
}

std::string SettingsFile::read(const std::string& key) const {
  IniFile file;
  if (!file.load(path_)) return {};
  return file.value(kSection, key);
}

void SettingsFile::write(const std::string& key, const std::string& value) {
  IniFile file;
  if (!file.load(path_)) return;  // never replace a file we could not read
  file.set(kSection, key, value);
  file.save(path_);
}

}  // namespace vlq
