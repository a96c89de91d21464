#pragma once
// The project file (".vlq"): the document's inputs, names, roof pens and
// correlation marks as the section "Velquor(VLQ)" of an INI file in GB18030.
// Computed cells are not stored; they are recalculated after loading.

#include <string>
#include <string_view>
#include <vector>

namespace vlq {

class Workbench;

inline constexpr std::string_view kProjectSection = "Velquor(VLQ)";

// The 724 keys of the section, in the order in which they are written.
const std::vector<std::string>& projectKeys();

// Writes every key into the file at `path`, keeping the file's other sections
// (the memo lives there too). The file is replaced atomically. False when the
// existing file cannot be read or the new one cannot be written.
bool WriteProjectFile(const Workbench& bench, const std::string& path);

// Puts the section's values into the sheet, the caption labels, the pens and
// the marks; a missing key reads as "". False, with the document untouched,
// when the file cannot be read. The caller recalculates.
bool ReadProjectFile(Workbench& bench, const std::string& path);

}  // namespace vlq
