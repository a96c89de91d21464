#pragma once
// Access to the settings file (section "Settings"); tests keep it in memory.

#include <string>

namespace vlq {

class Settings {
 public:
  virtual ~Settings() = default;
  virtual std::string read(const std::string& key) const = 0;
  virtual void write(const std::string& key, const std::string& value) = 0;
};

}  // namespace vlq
