#pragma once
// The settings file "config.ini", section "Settings".

#include <string>
#include <utility>

#include "app/Settings.h"

namespace vlq {

class SettingsFile : public Settings {
 public:
  explicit SettingsFile(std::string path) : path_(std::move(path)) {}
  const std::string& path() const { return path_; }
  // A missing or unreadable file reads as empty values.
  std::string read(const std::string& key) const override;
  // A failed write is ignored: the next start uses the old value.
  void write(const std::string& key, const std::string& value) override;

 private:
  std::string path_;
};

}  // namespace vlq
