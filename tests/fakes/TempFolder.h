/*
 * Each folder's name joins the process id with a counter shared by all instances, so concurrent
 * tests get distinct folders; ReadBytes and WriteBytes move whole files as raw bytes.
 */
#pragma once
// A fresh folder under the system's temporary folder, removed with its content.

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace vlq::test {

struct TempFolder {
  std::filesystem::path path;

  TempFolder() {
    // Atomic so folders made on several threads still get distinct numbers; the third folder of
    // process 4242 is vlq-test-4242-2.
    static std::atomic<int> serial{0};
    path = std::filesystem::temp_directory_path() /
           ("vlq-test-" + std::to_string(::getpid()) + "-" + std::to_string(serial++));
    std::filesystem::create_directories(path);
  }
  ~TempFolder() {
    // Removal errors are ignored so the destructor never throws.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
  // Copying is deleted because each copy would remove the same folder.
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  std::string file(const std::string& name) const { return (path / name).string(); }
};

// A file that cannot be opened reads as an empty string.
inline std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace vlq::test
