#include "document/IniFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace vlq {

namespace {

char Lower(char ch) { return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch; }

bool EqualNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (Lower(a[i]) != Lower(b[i])) return false;
  return true;
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// The name of a "[section]" line, or nothing.
std::optional<std::string_view> SectionName(std::string_view line) {
  line = Trim(line);
  if (line.size() < 2 || line.front() != '[') return std::nullopt;
  const std::size_t close = line.find(']');
  if (close == std::string_view::npos) return std::nullopt;
  return Trim(line.substr(1, close - 1));
}

}  // namespace

bool IniFile::load(const std::string& path) {
  lines_.clear();
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    return errno == ENOENT;
  }
  std::ostringstream bytes;
  bytes << in.rdbuf();
  if (in.bad()) return false;
  parse(bytes.str());
  return true;
}

void IniFile::parse(std::string_view bytes) {
  lines_.clear();
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t end = bytes.find('\n', start);
    if (end == std::string_view::npos) end = bytes.size();
    std::string_view line = bytes.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines_.emplace_back(line);
    start = end + 1;
  }
}

int IniFile::findSection(std::string_view section) const {
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const auto name = SectionName(lines_[i]);
    if (name && EqualNoCase(*name, section)) return static_cast<int>(i);
  }
  return -1;
}

int IniFile::sectionEnd(int header) const {
  int end = header + 1;
  while (end < static_cast<int>(lines_.size()) && !SectionName(lines_[end])) ++end;
  return end;
}

int IniFile::findKey(int header, std::string_view key) const {
  const int end = sectionEnd(header);
  for (int i = header + 1; i < end; ++i) {
    const std::string_view line = lines_[i];
    const std::size_t eq = line.find('=');
    if (eq == std::string_view::npos) continue;
    if (EqualNoCase(Trim(line.substr(0, eq)), key)) return i;
  }
  return -1;
}

std::optional<std::string> IniFile::find(std::string_view section, std::string_view key) const {
  const int header = findSection(section);
  if (header < 0) return std::nullopt;
  const int line = findKey(header, key);
  if (line < 0) return std::nullopt;
  const std::string& text = lines_[line];
  return text.substr(text.find('=') + 1);
}

void IniFile::set(std::string_view section, std::string_view key, std::string_view value) {
  std::string entry;
  entry.reserve(key.size() + 1 + value.size());
  entry.append(key);
  entry += '=';
  for (char ch : value) entry += (ch == '\r' || ch == '\n') ? ' ' : ch;

  int header = findSection(section);
  if (header < 0) {
    std::string header(1, '[');
    header.append(section);
    header += ']';
    lines_.push_back(std::move(header));
    lines_.push_back(std::move(entry));
    return;
  }
  const int line = findKey(header, key);
  if (line >= 0) {
    lines_[line] = std::move(entry);
    return;
  }
  // After the section's last non-blank line, so a blank separator stays in place.
  int at = sectionEnd(header);
  while (at > header + 1 && Trim(lines_[at - 1]).empty()) --at;
  lines_.insert(lines_.begin() + at, std::move(entry));
}

std::string IniFile::serialise() const {
  std::string out;
  std::size_t size = 0;
  for (const auto& line : lines_) size += line.size() + 2;
  out.reserve(size);
  for (const auto& line : lines_) {
    out += line;
    out += "\r\n";
  }
  return out;
}

bool IniFile::save(const std::string& path) const { return WriteFileAtomically(path, serialise()); }

bool WriteFileAtomically(const std::string& path, std::string_view bytes) {
  const std::size_t slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash == 0 ? 1 : slash);
  // A read-only file stays untouched, although its folder would allow the rename.
  if (::access(path.c_str(), F_OK) == 0 && ::access(path.c_str(), W_OK) != 0) return false;
  std::string temp = folder + "/.vlq-save-XXXXXX";
  const int fd = mkstemp(temp.data());
  if (fd < 0) return false;
  bool ok = true;
  const char* data = bytes.data();
  std::size_t left = bytes.size();
  while (ok && left > 0) {
    const ssize_t written = ::write(fd, data, left);
    if (written < 0) {
      if (errno == EINTR) continue;
      ok = false;
    } else {
      data += written;
      left -= static_cast<std::size_t>(written);
    }
  }
  // Keep the permissions an existing file had; a new file gets the usual ones.
  struct stat existing {};
  if (ok) {
    if (::stat(path.c_str(), &existing) == 0) {
      ok = ::fchmod(fd, existing.st_mode & 07777) == 0;
    } else {
      const mode_t mask = ::umask(0);
      ::umask(mask);
      ok = ::fchmod(fd, 0666 & ~mask) == 0;
    }
  }
  ok = ok && ::fsync(fd) == 0;
  ok = (::close(fd) == 0) && ok;
  ok = ok && std::rename(temp.c_str(), path.c_str()) == 0;
  if (!ok) std::remove(temp.c_str());
  return ok;
}

}  // namespace vlq
