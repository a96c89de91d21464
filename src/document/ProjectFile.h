#pragma once
// The project file (".vlq"): the document's inputs, names, roof pens and
// correlation marks as the section "Velquor(VLQ)" of an INI file in GB18030.
// Computed cells are not stored; they are recalculated after loading. The
// pairwise judgements have a section of their own, "Pairwise", which a file
// holds only while there are judgements, so that builds that know nothing of
// it read and keep the file as before.
//
// Two steps each way: the file's bytes to and from the section's values as
// UTF-8 text (pure, so they are tested and fuzzed without a document or a
// disk), and those values to and from the workbench.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/Pairwise.h"

namespace vlq {

class Sheet;
class Workbench;

inline constexpr std::string_view kProjectSection = "Velquor(VLQ)";
inline constexpr std::size_t kProjectKeyCount = 724;

// The keys of the section, in the order in which they are written.
const std::vector<std::string>& projectKeys();

// The section's values as UTF-8 text, one for each key of projectKeys(), in
// the same order.
using ProjectValues = std::array<std::string, kProjectKeyCount>;

// The values of the section in a file's bytes. Keys match without regard to
// ASCII letter case; the first of a repeated key counts; a missing key (or a
// missing section) reads as "".
ProjectValues parseProject(std::string_view bytes);
// The values of a file's bytes that hold a project, parsed once: nothing when
// they hold neither the section nor anything at all (an empty file opens as an
// empty document). Any other file would open as an empty document without a
// word, and a save would add the project to it.
std::optional<ProjectValues> readProject(std::string_view bytes);

// The bytes of `existing` (empty for a new file) with every key of the section
// set to its value: in place where the key is there, else at the end of the
// section. Other sections and lines stay as they were; lines end in CR LF.
std::string serialiseProject(const ProjectValues& values, std::string_view existing);

inline constexpr std::string_view kPairwiseSection = "Pairwise";

// The judgements of the section "Pairwise" in a file's bytes: one key
// "P<i>_<j>" (pairKey, either case) a pair, the value "1".."9" or "1/2".."1/9"
// (parseJudgement). A line with any other key or value is passed over; of
// the lines of one pair, the first that holds a judgement counts. No section
// reads as no judgements.
PairwiseJudgements parsePairwise(std::string_view bytes);
// The bytes of `existing` whose section "Pairwise" holds exactly the
// judgements, pair by pair in order (a section already there is rewritten
// in place, else one is added at the end); no judgements, no section. Other
// sections and lines stay as they were.
std::string serialisePairwise(const PairwiseJudgements& judgements, std::string_view existing);

// The document's values: cells as they stand, names from the caption labels,
// pens as "真"/"假", each mark as its number and the letter B, Y or D.
ProjectValues collectProject(const Workbench& bench);

// The values of a new document: every input empty, sales points "1", pens
// off, marks without correlation.
ProjectValues blankProject();
// Where `key` (as projectKeys() spells it) sits in ProjectValues.
std::size_t projectKeyIndex(std::string_view key);
// Puts the values that have a cell into `sheet` alone (the names into their
// copies in row 1), for work on a file without a window.
void applyProjectToSheet(const ProjectValues& values, Sheet& sheet);

// Puts the values into the sheet, the caption labels (with their copies in
// sheet row 1), the pens and the marks. A sales point that reads as zero
// leaves its cell alone; a mark counts only by its last letter. The caller
// recalculates.
void applyProject(const ProjectValues& values, Workbench& bench);

// Writes every key into the file at `path`, and the pairwise judgements into
// their section, keeping the file's other sections (the memo lives there too);
// an untitled document's memo goes along into its first file. The file is replaced atomically. False when the existing
// file cannot be read or the new one cannot be written.
bool WriteProjectFile(const Workbench& bench, const std::string& path);

// How reading a project file went.
enum class ProjectRead { Done, Unreadable, NotProject };
// The one reader of a project file (Open's): reads the file once and, when it
// holds a project (readProject), puts the section's values into the document;
// a missing key reads as "". The judgements are the file's (parsePairwise).
// Otherwise the document stays untouched. The caller recalculates.
ProjectRead ReadProjectFile(Workbench& bench, const std::string& path);

}  // namespace vlq
