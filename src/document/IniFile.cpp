/*
 * Keeps an INI document in memory as a vector of GB18030 lines and edits it line by line, together
 * with the POSIX file helpers that read and write such documents. Bytes come in through
 * readFileBytes and parse into lines_, are looked up and changed by index through findSection,
 * sectionEnd and findKey, and leave through serialise and writeFileAtomically. No index is cached:
 * each public call searches lines_ again, so the next call sees the change. A write goes to a
 * temporary file in the target's folder that is renamed over the target, and every save also
 * sweeps older leftovers of that kind.
 */
#include "document/IniFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <unordered_map>

#include "document/Encoding.h"

namespace vlq {

namespace {

// Only ASCII A to Z fold; every other byte compares as it is.
char lowerChar(char ch) { return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch; }

bool equalNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (lowerChar(a[i]) != lowerChar(b[i])) return false;
  return true;
}

// Only spaces and tabs are trimmed; a CR cannot be left in a line because parse splits on it.
std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// The name of a "[section]" line, or nothing.
std::optional<std::string_view> sectionName(std::string_view line) {
  line = trim(line);
  // "[" alone is no header, but "[]" is one, with an empty name.
  if (line.size() < 2 || line.front() != '[') return std::nullopt;
  const std::size_t close = line.find(']');
  if (close == std::string_view::npos) return std::nullopt;
  // Text after the first ']' is ignored and the name is trimmed, so "[ Memo ] ; note" names
  // "Memo".
  return trim(line.substr(1, close - 1));
}

}  // namespace

bool IniFile::load(const std::string& path) {
  lines_.clear();
  bool missing = false;
  const std::optional<std::string> bytes = readFileBytes(path, &missing);
  // A failed read leaves lines_ empty; only a missing file counts as success, giving the empty
  // document.
  if (!bytes) return missing;
  parse(*bytes);
  return true;
}

void IniFile::parse(std::string_view bytes) {
  lines_.clear();
  // A marked file is converted first, so lines_ always holds GB18030 without a mark.
  const std::string text = textFileToGb18030(bytes);
  // CR LF, LF or a lone CR ends a line; neither byte occurs inside a GB18030 character.
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t lf = std::min(text.find('\n', start), text.size());
    // memchr looks only up to the LF, so whichever of CR and LF comes first ends the line.
    const void* cr = std::memchr(text.data() + start, '\r', lf - start);
    const std::size_t end = cr ? static_cast<std::size_t>(static_cast<const char*>(cr) - text.data()) : lf;
    lines_.emplace_back(text, start, end - start);
    // Trace "a\r\nb": the CR at 1 ends "a", the CR LF pair moves start to 3, and "b" runs to the
    // end. A final break adds no empty line, because start then reaches the size and the loop
    // stops.
    start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
  }
}

bool IniFile::isBlank() const {
  return std::all_of(lines_.begin(), lines_.end(), [](const std::string& line) { return trim(line).empty(); });
}

int IniFile::findSection(std::string_view section) const {
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const auto name = sectionName(lines_[i]);
    // The first header of that name wins; a later section of the same name is never read by find.
    if (name && equalNoCase(*name, section)) return static_cast<int>(i);
  }
  return -1;
}

// Every line up to the next header belongs to the section, blank and comment lines included; for
// the last section this is lines_.size().
int IniFile::sectionEnd(int header) const {
  int end = header + 1;
  while (end < static_cast<int>(lines_.size()) && !sectionName(lines_[end])) ++end;
  return end;
}

int IniFile::findKey(int header, std::string_view key) const {
  const int end = sectionEnd(header);
  for (int i = header + 1; i < end; ++i) {
    const std::string_view line = lines_[i];
    const std::size_t eq = line.find('=');
    // A line without '=' is skipped and does not end the search.
    if (eq == std::string_view::npos) continue;
    if (equalNoCase(trim(line.substr(0, eq)), key)) return i;
  }
  return -1;
}

std::optional<std::string> IniFile::find(std::string_view section, std::string_view key) const {
  const int header = findSection(section);
  if (header < 0) return std::nullopt;
  const int line = findKey(header, key);
  if (line < 0) return std::nullopt;
  const std::string& text = lines_[line];
  // The value is everything after the first '=', blanks included: "k = v" gives " v".
  return text.substr(text.find('=') + 1);
}

namespace {
std::string makeEntry(std::string_view key, std::string_view value) {
  std::string entry;
  entry.reserve(key.size() + 1 + value.size());
  entry.append(key);
  entry += '=';
  // Each break becomes one blank: "a\r\nb" is stored as "a  b".
  for (char ch : value) entry += (ch == '\r' || ch == '\n') ? ' ' : ch;
  return entry;
}

std::string lowerKey(std::string_view key) {
  std::string lower(key);
  for (char& ch : lower) ch = lowerChar(ch);
  return lower;
}
}  // namespace

void IniFile::set(std::string_view section, std::string_view key, std::string_view value) {
  setAll(section, {{std::string(key), std::string(value)}});
}

void IniFile::setAll(std::string_view section, const std::vector<std::pair<std::string, std::string>>& entries) {
  // No entries adds nothing, not even the header.
  if (entries.empty()) return;
  int header = findSection(section);
  // A missing section gets its header at the end of the file, and its keys become the added lines
  // under it.
  if (header < 0) {
    std::string line(1, '[');
    line.append(section);
    line += ']';
    lines_.push_back(std::move(line));
    header = static_cast<int>(lines_.size()) - 1;
  }
  // Where each key of the section stands: lines of the file (>= 0) or new
  // lines still to be inserted (-1 - their index). The first one counts.
  std::unordered_map<std::string, int> where;
  const int end = sectionEnd(header);
  for (int i = header + 1; i < end; ++i) {
    const std::string_view line = lines_[i];
    const std::size_t eq = line.find('=');
    // emplace keeps the first line of a key, so only that occurrence is rewritten; later
    // duplicates in the file stay.
    if (eq != std::string_view::npos) where.emplace(lowerKey(trim(line.substr(0, eq))), i);
  }
  std::vector<std::string> added;
  for (const auto& [key, value] : entries) {
    // Entries {"A","1"} then {"a","2"} for a new key: the first goes in as -1, added[0]; the
    // second finds -1 and overwrites added[0] with "a=2", so the key appears once, spelled as last
    // given.
    const auto [it, isNew] = where.emplace(lowerKey(key), -1 - static_cast<int>(added.size()));
    std::string entry = makeEntry(key, value);
    if (isNew) {
      added.push_back(std::move(entry));
    } else if (it->second >= 0) {
      // Lines are replaced before the insertion below, so the stored indices still point at the
      // right lines.
      lines_[it->second] = std::move(entry);
    } else {
      added[-1 - it->second] = std::move(entry);
    }
  }
  // After the section's last non-blank line, so a blank separator stays in place.
  int at = end;
  while (at > header + 1 && trim(lines_[at - 1]).empty()) --at;
  lines_.insert(lines_.begin() + at, std::make_move_iterator(added.begin()), std::make_move_iterator(added.end()));
}

void IniFile::replaceSection(std::string_view section,
                             const std::vector<std::pair<std::string, std::string>>& entries) {
  const int first = findSection(section);
  // Later sections of the name go, so that none is left to be read in place of this one.
  if (first >= 0) {
    // The scan starts after the first section: at the next header, or at lines_.size() when there
    // is none.
    for (int header = sectionEnd(first); header < static_cast<int>(lines_.size());) {
      const int end = sectionEnd(header);
      const auto name = sectionName(lines_[header]);
      if (name && equalNoCase(*name, section)) {
        // After the erase, header already points at the following section, so it is not advanced.
        lines_.erase(lines_.begin() + header, lines_.begin() + end);
      } else {
        header = end;
      }
    }
  }
  std::vector<std::string> lines;
  lines.reserve(entries.size());
  for (const auto& [key, value] : entries) lines.push_back(makeEntry(key, value));
  if (first < 0) {
    // No section and no entries: nothing to write.
    if (lines.empty()) return;
    lines_.push_back("[" + std::string(section) + "]");
    lines_.insert(lines_.end(), std::make_move_iterator(lines.begin()), std::make_move_iterator(lines.end()));
    return;
  }
  int end = sectionEnd(first);
  if (lines.empty()) {
    // No entries removes the header, the body and the blank lines after it.
    lines_.erase(lines_.begin() + first, lines_.begin() + end);
    return;
  }
  // The blank lines that separate the section from the next one stay.
  while (end > first + 1 && trim(lines_[end - 1]).empty()) --end;
  // Comments and other non-key lines of the body go as well as the keys.
  lines_.erase(lines_.begin() + first + 1, lines_.begin() + end);
  lines_.insert(lines_.begin() + first + 1, std::make_move_iterator(lines.begin()),
                std::make_move_iterator(lines.end()));
}

std::vector<std::pair<std::string_view, std::string_view>> IniFile::entries(std::string_view section) const {
  std::vector<std::pair<std::string_view, std::string_view>> result;
  const int header = findSection(section);
  if (header < 0) return result;
  const int end = sectionEnd(header);
  // The number of lines in the section bounds the number of key lines from above.
  result.reserve(static_cast<std::size_t>(end - header));
  for (int i = header + 1; i < end; ++i) {
    const std::string_view line = lines_[i];
    const std::size_t eq = line.find('=');
    // Keys trimmed, values raw, the same as find returns them.
    if (eq != std::string_view::npos) result.emplace_back(trim(line.substr(0, eq)), line.substr(eq + 1));
  }
  return result;
}

std::string IniFile::serialise() const {
  std::string out;
  // An upper bound: the optional mark plus each line with its CR LF.
  std::size_t size = kGb18030Mark.size();
  for (const auto& line : lines_) size += line.size() + 2;
  out.reserve(size);
  // Without this mark, parse would take such a first line's leading bytes for a mark and drop
  // them; textFileToGb18030 drops only the first mark, so the line's own bytes read back.
  if (!lines_.empty() && startsWithByteOrderMark(lines_.front())) out += kGb18030Mark;
  for (const auto& line : lines_) {
    out += line;
    out += "\r\n";
  }
  return out;
}

bool IniFile::save(const std::string& path) const { return writeFileAtomically(path, serialise()); }

std::string fileErrorText(int error, Language language) {
  // errno values are positive, so -1 never reaches strerror.
  if (error == kNotARegularFile) return std::string(translate(TextId::FileNotRegular, language));
  return std::strerror(error);
}

std::optional<std::string> readFileBytes(const std::string& path, bool* missing, int* error) {
  // Reset first, so every failure other than ENOENT leaves it false.
  if (missing) *missing = false;
  const auto fail = [error](int why) {
    if (error) *error = why;
    return std::nullopt;
  };
  // Without O_NONBLOCK, opening a named pipe waits for a writer, for ever.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) {
    const int why = errno;
    // Only ENOENT counts as missing; an existing file that cannot be opened does not.
    if (missing) *missing = why == ENOENT;
    return fail(why);
  }
  std::optional<std::string> bytes;
  int why = 0;
  struct stat info {};
  // A folder, a pipe or a device opens like a file here but holds no document.
  if (::fstat(fd, &info) != 0) {
    why = errno;
  } else if (S_ISDIR(info.st_mode)) {
    why = EISDIR;
  } else if (!S_ISREG(info.st_mode)) {
    why = kNotARegularFile;
  } else {
    bytes.emplace();
    // st_size serves only as a capacity hint; the loop reads until read returns 0.
    bytes->reserve(static_cast<std::size_t>(info.st_size));
    char buffer[65536];
    for (;;) {
      const ssize_t got = ::read(fd, buffer, sizeof buffer);
      if (got == 0) break;
      if (got < 0) {
        // An interrupted read is retried; any other error discards the bytes read so far.
        if (errno == EINTR) continue;
        why = errno;
        bytes.reset();
        break;
      }
      bytes->append(buffer, static_cast<std::size_t>(got));
    }
  }
  ::close(fd);
  if (!bytes) return fail(why);
  return bytes;
}

std::string folderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  // "a/b/c" gives "a/b", "/c" gives "/", "c" gives ".".
  return slash == std::string::npos ? "." : path.substr(0, slash == 0 ? 1 : slash);
}

bool sameFile(const std::string& a, const std::string& b) {
  struct stat first {
  }, second{};
  // False when either stat fails, so a missing path never matches.
  return ::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0 && first.st_dev == second.st_dev &&
         first.st_ino == second.st_ino;
}

namespace {

// What mkstemp puts in place of "XXXXXX".
bool isTemporaryName(std::string_view name) {
  // Exactly the prefix followed by six letters or digits.
  if (name.size() != kTemporaryPrefix.size() + 6 || name.substr(0, kTemporaryPrefix.size()) != kTemporaryPrefix)
    return false;
  return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(kTemporaryPrefix.size()), name.end(),
                     [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

}  // namespace

void removeStaleTemporaries(const std::string& folder) {
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return;
  const std::time_t now = std::time(nullptr);
  // Failures of opendir, lstat and unlink are ignored; the sweep does what it can.
  while (const dirent* entry = ::readdir(dir)) {
    if (!isTemporaryName(entry->d_name)) continue;
    const std::string path = folder + "/" + entry->d_name;
    struct stat info {};
    // A link or a folder of that name is not one of ours.
    if (::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
    // More than 60 seconds since the last write; a save in progress is younger.
    if (now - info.st_mtime > 60) ::unlink(path.c_str());
  }
  ::closedir(dir);
}

bool writeFileAtomically(const std::string& linkPath, std::string_view bytes, int* error) {
  const auto fail = [error](int why) {
    if (error) *error = why;
    return false;
  };
  // The rename must replace the file a link points to, not the link.
  std::string path = linkPath;
  // realpath fails for a file that does not exist yet, and the given path is used then.
  if (char* resolved = ::realpath(linkPath.c_str(), nullptr)) {
    path = resolved;
    std::free(resolved);
  }
  // The temporary file lives in the same folder, because rename cannot move a file between file
  // systems.
  const std::string folder = folderOf(path);
  // A read-only file stays untouched, although its folder would allow the rename;
  // so does anything that is not a file.
  struct stat target {};
  // When stat fails, as for a new file, none of these checks apply.
  if (::stat(path.c_str(), &target) == 0) {
    if (S_ISDIR(target.st_mode)) return fail(EISDIR);
    if (!S_ISREG(target.st_mode)) return fail(kNotARegularFile);
    if (::access(path.c_str(), W_OK) != 0) return fail(errno);
  }
  std::string temp = folder + "/" + std::string(kTemporaryPrefix) + "XXXXXX";
  // mkstemp fills in the X's of temp in place, so temp ends up naming the file it created.
  const int fd = mkstemp(temp.data());
  if (fd < 0) return fail(errno);
  int why = 0;
  const char* data = bytes.data();
  std::size_t left = bytes.size();
  while (why == 0 && left > 0) {
    // A write may take fewer bytes than asked; the loop goes on from where it stopped.
    const ssize_t written = ::write(fd, data, left);
    if (written < 0) {
      if (errno != EINTR) why = errno;
    } else {
      data += written;
      left -= static_cast<std::size_t>(written);
    }
  }
  // Keep the permissions an existing file had; a new file gets the usual ones.
  struct stat existing {};
  if (why == 0) {
    mode_t mode = 0;
    if (::stat(path.c_str(), &existing) == 0) {
      // The permission bits only, setuid, setgid and sticky included.
      mode = existing.st_mode & 07777;
    } else {
      // umask can be read only by setting it, so it is set to 0 and restored at once; with a mask
      // of 022 a new file gets 0644.
      const mode_t mask = ::umask(0);
      ::umask(mask);
      mode = 0666 & ~mask;
    }
    // Needed because mkstemp creates the file with mode 0600.
    if (::fchmod(fd, mode) != 0) why = errno;
  }
  // The data reaches the disk before the rename, so the name never points at content that is not
  // yet there.
  if (why == 0 && ::fsync(fd) != 0) why = errno;
  // A failing close also fails the save; an earlier error is kept.
  if (::close(fd) != 0 && why == 0) why = errno;
  if (why == 0 && std::rename(temp.c_str(), path.c_str()) != 0) why = errno;
  // On any failure the temporary file goes, and the target stays as it was.
  if (why != 0) std::remove(temp.c_str());
  // Runs after every save, whether or not it succeeded.
  removeStaleTemporaries(folder);
  return why == 0 || fail(why);
}

}  // namespace vlq
