#pragma once
// Output > Next phase and its form for the command line: a new document whose
// customer requirements are the technical requirements of this one.

#include <string>
#include <string_view>
#include <vector>

#include "app/Texts.h"
#include "document/NextPhase.h"
#include "document/ProjectFile.h"

namespace vlq {

class Workbench;

// Output > Next phase: refuses (changing nothing) when the document has no
// weights or no names, tells which requirements do not fit, asks about unsaved
// changes as New does, then makes the new untitled document, modified, with
// the memo line that names the file it came from (written by its first save).
void makeNextPhase(Workbench& bench);

// The next phase of the open document, its inputs as they stand.
NextPhasePlan planNextPhaseOf(const Workbench& bench);

// The inputs of the next phase's document: the carried requirements in rows
// 1.., sales points "1", everything else as in a new document.
ProjectValues nextPhaseValues(const NextPhasePlan& plan);

// The memo's first line: the file the next phase came from.
std::string nextPhaseMemoLine(const std::string& source, Language language);
// Why a plan was refused, in `language`.
std::string nextPhaseRefusalText(const NextPhasePlan& plan, Language language);
// The names that do not fit, one a line after the explanation.
std::string nextPhaseLeftOutText(const std::vector<std::string>& leftOut, Language language);

// Why no file was made, for a command line's exit code.
enum class NextPhaseFailure { None, Unreadable, Refused, Unwritable };

struct NextPhaseFile {
  std::string bytes;   // the project file of the next phase, memo included
  std::string error;   // empty on success
  std::string notice;  // the left-out requirements, when some are
  NextPhaseFailure failure = NextPhaseFailure::None;
};

// The next phase's project file from the bytes of the file at `sourcePath`.
NextPhaseFile nextPhaseFile(std::string_view sourceBytes, const std::string& sourcePath, Language language);

// The same from a document opened into a workbench; the memo names its file.
NextPhaseFile nextPhaseFile(const Workbench& bench);

// Reads `source`, writes its next phase to `target` (atomically). The result
// holds no bytes; its error is empty when the file was written.
NextPhaseFile writeNextPhaseFile(const std::string& target, const std::string& source, Language language);

}  // namespace vlq
