#pragma once
// An INI file kept in memory as its lines, so that a save touches only the
// keys written: other sections, comments and line order survive. Keys and
// section names match without regard to ASCII letter case; values are bytes,
// stored exactly as given (no quoting, no blanks around "=").
//
// The bytes are GB18030, written with CR LF and no byte-order mark. A file in
// another form reads as well, so that a save writes it back in this form with
// nothing lost: a byte-order mark names its encoding (see textFileToGb18030),
// and a line may also end in LF or a lone CR.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/Texts.h"

namespace vlq {

class IniFile {
 public:
  IniFile() = default;

  // Reads the file; a missing file gives an empty document. False when the
  // file exists but cannot be read.
  bool load(const std::string& path);
  // Parses a file's content already in memory.
  void parse(std::string_view bytes);

  // Whether the section is there (it may have no keys).
  bool hasSection(std::string_view section) const { return findSection(section) >= 0; }
  // Whether every line is blank (an empty file is).
  bool isBlank() const;

  // The value, or nothing when the key is missing.
  std::optional<std::string> find(std::string_view section, std::string_view key) const;
  // The value, or "" when the key is missing.
  std::string value(std::string_view section, std::string_view key) const {
    return find(section, key).value_or(std::string());
  }
  // Replaces the value in place, or appends the key at the end of its section,
  // or appends the section at the end of the file. Line breaks inside the value
  // become blanks: a raw CR or LF would start a line that reads as another key.
  void set(std::string_view section, std::string_view key, std::string_view value);
  // The same as calling set() for each entry in turn, in one pass over the file.
  void setAll(std::string_view section, const std::vector<std::pair<std::string, std::string>>& entries);
  // The section holds exactly `entries`, in their order: they take the place
  // of the lines of the first section of that name (its header and the blank
  // lines after it stay), or a new section at the end of the file holds them.
  // Any later section of that name goes. No entries removes the section with
  // all its lines. The rest of the file stays as it is.
  void replaceSection(std::string_view section, const std::vector<std::pair<std::string, std::string>>& entries);
  // Keys and values of the section in file order (empty when it is missing);
  // they point into this object and last until it changes.
  std::vector<std::pair<std::string_view, std::string_view>> entries(std::string_view section) const;

  // The whole file with CR LF line ends. Text that would begin like a
  // byte-order mark gets GB18030's own mark in front, so that it reads back
  // as it stands.
  std::string serialise() const;
  // Writes to a temporary file in the same folder and renames it over `path`,
  // so a failed save never leaves a half-written file. False on any failure.
  bool save(const std::string& path) const;

 private:
  int findSection(std::string_view section) const;  // index of the header line, or -1
  int sectionEnd(int header) const;                 // index after the section's last line
  int findKey(int header, std::string_view key) const;

  std::vector<std::string> lines_;
};

// Why a file could not be read or written: an errno value, or this one for a
// folder, a named pipe or a device where a file was wanted.
inline constexpr int kNotARegularFile = -1;
// The reason for `error` in words: the system's text, or the program's own
// for kNotARegularFile.
std::string fileErrorText(int error, Language language);

// Writes `bytes` to `path` through a temporary file and a rename. False, with
// nothing changed, when `path` exists and is not a regular file (a folder, a
// named pipe, a device): the rename would replace it. `error` gets the reason
// of a failure.
bool writeFileAtomically(const std::string& path, std::string_view bytes, int* error = nullptr);
// The whole content of a regular file, or nothing when it cannot be read or
// is not a regular file; `missing` tells whether that is because it does not
// exist, `error` why it failed. Never waits for a named pipe's writer or a device.
std::optional<std::string> readFileBytes(const std::string& path, bool* missing = nullptr, int* error = nullptr);

// The temporary files of writeFileAtomically are this prefix and six letters
// or digits, in the target's folder.
inline constexpr std::string_view kTemporaryPrefix = ".vlq-save-";
// Removes from `folder` the temporary files that a save killed half-way left
// behind: named as above, regular files, older than a minute. A running
// save's file is younger; nothing else is touched.
void removeStaleTemporaries(const std::string& folder);
// The folder that holds `path` ("." for a bare name).
std::string folderOf(const std::string& path);
// Whether both paths name one existing file: the same device and inode, so a
// second name, a "./", a symbolic or a hard link are all caught.
bool sameFile(const std::string& a, const std::string& b);

}  // namespace vlq
