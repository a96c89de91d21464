/*
 * Keeps the recent-files list: paths, most recent first and without duplicates, capped at
 * kRecentFileCount. They are stored in settings under the keys Recent1 onward, each path
 * percent-escaped. Captions add the folder only when two entries share a file name.
 */
#include "document/RecentFiles.h"

#include <algorithm>
#include <map>

#include "app/Settings.h"

namespace vlq {

namespace {

std::string keyOf(int n) { return "Recent" + std::to_string(n); }

std::string fileNameOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string folderOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return {};
  return slash == 0 ? std::string("/") : path.substr(0, slash);
}

std::string escaped(const std::string& path) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (const char c : path) {
    const auto byte = static_cast<unsigned char>(c);
    // Control bytes, DEL, '%', space and tab become %XX in upper-case hex, so "a b" is stored as
    // "a%20b". Escaping '%' stops a literal percent from being decoded on reading.
    if (byte < 0x20 || byte == 0x7F || c == '%' || c == ' ' || c == '\t') {
      out += '%';
      out += kHex[byte >> 4];
      out += kHex[byte & 0xF];
    } else {
      out += c;
    }
  }
  return out;
}

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

std::string unescaped(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A '%' that is not followed by two hex digits is kept as it stands.
    if (text[i] == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 && hexValue(text[i + 2]) >= 0) {
      out += static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace

std::vector<std::string> withRecentFile(std::vector<std::string> list, const std::string& path) {
  if (path.empty()) return list;
  list = withoutRecentFile(std::move(list), path);
  list.insert(list.begin(), path);
  // The path moves to the front, and any entry beyond the count at the end is dropped.
  if (list.size() > static_cast<std::size_t>(kRecentFileCount)) list.resize(kRecentFileCount);
  return list;
}

std::vector<std::string> withoutRecentFile(std::vector<std::string> list, const std::string& path) {
  list.erase(std::remove(list.begin(), list.end(), path), list.end());
  return list;
}

std::vector<std::string> recentFileCaptions(const std::vector<std::string>& list) {
  std::map<std::string, int> named;
  for (const std::string& path : list) ++named[fileNameOf(path)];
  std::vector<std::string> captions;
  for (const std::string& path : list) {
    const std::string name = fileNameOf(path);
    // Example: /x/plan.vlq and /y/plan.vlq become "plan.vlq  (/x)" and "plan.vlq  (/y)". A path
    // with no slash has an empty folder.
    captions.push_back(named[name] > 1 ? name + "  (" + folderOf(path) + ")" : name);
  }
  return captions;
}

std::vector<std::string> readRecentFiles(const Settings& settings) {
  std::vector<std::string> list;
  for (int n = 1; n <= kRecentFileCount; ++n) {
    const std::string path = unescaped(settings.read(keyOf(n)));
    // A hand-edited file may repeat an entry or leave a gap.
    if (!path.empty() && std::find(list.begin(), list.end(), path) == list.end()) list.push_back(path);
  }
  return list;
}

void writeRecentFiles(Settings& settings, const std::vector<std::string>& list) {
  for (int n = 1; n <= kRecentFileCount; ++n) {
    const std::size_t at = static_cast<std::size_t>(n - 1);
    // Every slot is written, so slots past the end of the list are cleared with an empty value.
    settings.write(keyOf(n), at < list.size() ? escaped(list[at]) : std::string());
  }
}

}  // namespace vlq
