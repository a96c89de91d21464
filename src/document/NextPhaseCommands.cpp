/*
 * Runs the next phase in two forms. makeNextPhase plans from the workbench, asks the user and
 * settles unsaved changes. It then opens the carried rows as a new, modified document, with a memo
 * offered for its first save. The file forms rebuild a sheet from a project file's values, plan
 * from it and serialise a new project file with the memo already set. Both forms turn a plan into
 * inputs through nextPhaseValues and word refusals through nextPhaseRefusalText.
 */
#include "document/NextPhaseCommands.h"

#include <filesystem>
#include <optional>
#include <system_error>

#include "app/Workbench.h"
#include "document/DocumentCommands.h"
#include "document/Encoding.h"
#include "document/IniFile.h"
#include "document/Memo.h"
#include "editing/EditCycle.h"
#include "sheet/SheetLayout.h"

namespace vlq {

using namespace region;

namespace {

std::string tr(TextId id, Language language) { return std::string(translate(id, language)); }

// The names of technical requirements 1..20 at their own index.
using TechnicalNames = std::array<std::string, kTechnicalCount + 1>;

// A box whose text is composed here; the screen is brought up to date first.
Answer ask(Workbench& bench, const std::string& text, MessageIcon icon, MessageButtons buttons) {
  // Flushing the sheet and any pending refresh first makes the screen behind the box show the
  // current state, including a cell that was just moved to.
  bench.sheet.flush();
  bench.flushRefresh();
  const TextId title = icon == MessageIcon::Warning ? TextId::TitleWarning : TextId::TitleMessage;
  return bench.shell().showMessage(bench.tr(title), text, icon, buttons);
}

// The file of a plan made from the project at `source`.
NextPhaseFile fileOfPlan(const NextPhasePlan& plan, const std::string& source, Language language) {
  NextPhaseFile result;
  if (plan.refusal) {
    // A refusal's error names the source on its first line and the reason on the next; no bytes
    // are produced.
    result.error = source + "\n" + nextPhaseRefusalText(plan, language);
    result.failure = NextPhaseFailure::Refused;
    return result;
  }
  if (!plan.leftOut.empty()) result.notice = nextPhaseLeftOutText(plan.leftOut, language);
  IniFile file;
  // Serialising onto an empty file gives a fresh INI holding only the project section. It is
  // parsed back so that the memo section can be added to it.
  file.parse(serialiseProject(nextPhaseValues(plan), {}));
  file.set(kMemoSection, kMemoKey, utf8ToGb18030(encodeMemo(nextPhaseMemoLine(source, language))));
  result.bytes = file.serialise();
  return result;
}

}  // namespace

NextPhasePlan planNextPhaseOf(const Workbench& bench) {
  TechnicalNames names;
  // Caption label j + 1 carries technical requirement j.
  for (int j = 1; j <= kTechnicalCount; ++j) names[j] = bench.labels[j + 1].caption();
  return planNextPhaseOf(bench.sheet, names);
}

ProjectValues nextPhaseValues(const NextPhasePlan& plan) {
  // Starting from blankProject keeps sales points at "1", pens off and marks at no correlation.
  // Only the carried rows' text, importance, own rating and target are written over it.
  ProjectValues values = blankProject();
  const auto set = [&](const std::string& key, const std::string& value) { values[projectKeyIndex(key)] = value; };
  for (std::size_t i = 0; i < plan.carried.size(); ++i) {
    const CarriedRequirement& row = plan.carried[i];
    // Rows are numbered from 1, so carried[0] fills C1, CI1, CS1 and CT1. planNextPhase carries at
    // most kCustomerCount rows, so each of these keys is in the table.
    const std::string n = std::to_string(i + 1);
    set("C" + n, row.text);
    set("CI" + n, row.importance);
    set("CS" + n, row.ownRating);
    set("CT" + n, row.target);
  }
  return values;
}

std::string nextPhaseMemoLine(const std::string& source, Language language) {
  return tr(TextId::NextPhaseMemo, language) + source;
}

std::string nextPhaseRefusalText(const NextPhasePlan& plan, Language language) {
  if (!plan.refusal) return {};
  switch (*plan.refusal) {
    case NextPhaseRefusal::InvalidInput:
      return ruleFailureText(*plan.invalid, language);
    case NextPhaseRefusal::NoWeights:
      return tr(TextId::NextPhaseNoWeights, language);
    case NextPhaseRefusal::NoNames:
      return tr(TextId::NextPhaseNoNames, language);
  }
  return {};
}

std::string nextPhaseLeftOutText(const std::vector<std::string>& leftOut, Language language) {
  std::string text = tr(TextId::NextPhaseLeftOut, language);
  for (const std::string& name : leftOut) text += "\n" + name;
  return text;
}

void makeNextPhase(Workbench& bench) {
  const NextPhasePlan plan = planNextPhaseOf(bench);
  if (plan.refusal) {
    // The user is shown the input that stands in the way.
    if (plan.invalid) bench.MoveCurrentCell(plan.invalid->cell.row, plan.invalid->cell.column);
    ask(bench, nextPhaseRefusalText(plan, bench.language()), MessageIcon::Stop, MessageButtons::Ok);
    return;
  }
  if (!plan.leftOut.empty()) {
    const std::string text =
        nextPhaseLeftOutText(plan.leftOut, bench.language()) + "\n\n" + bench.tr(TextId::NextPhaseGoOn);
    // Any answer but Ok leaves the document untouched.
    if (ask(bench, text, MessageIcon::Warning, MessageButtons::OkCancel) != Answer::Ok) return;
  }
  // When settleChanges returns false, the command stops before any document is replaced.
  if (!settleChanges(bench)) return;
  // After the save prompt: a document saved there is known by its new name.
  const std::string source = bench.currentPath.empty() ? bench.tr(TextId::UntitledName) : bench.currentPath;
  const ProjectValues values = nextPhaseValues(plan);
  startNewDocument(bench, Operation::NextPhase, [&](Workbench& b) { applyProject(values, b); });
  // What was carried is in no file yet: the document is unsaved work, and its
  // memo line goes into the file of its first save.
  MarkModified(bench);
  offerMemo(bench, nextPhaseMemoLine(source, bench.language()));
}

NextPhaseFile nextPhaseFile(std::string_view sourceBytes, const std::string& sourcePath, Language language) {
  const std::optional<ProjectValues> read = readProject(sourceBytes);
  if (!read) {
    NextPhaseFile result;
    result.error = tr(TextId::OpenFailed, language) + "\n" + sourcePath + "\n" + tr(TextId::NotProjectFile, language);
    result.failure = NextPhaseFailure::Unreadable;
    return result;
  }
  const ProjectValues& source = *read;
  Sheet sheet;
  LayoutSheet(sheet);
  // A freshly laid-out sheet gets only the cell values, so the plan is computed without any window
  // or labels.
  applyProjectToSheet(source, sheet);
  TechnicalNames names;
  // Names are taken from the T keys rather than from their copies in sheet row 1, just as the
  // workbench form takes them from the labels.
  for (int j = 1; j <= kTechnicalCount; ++j) names[j] = source[projectKeyIndex("T" + std::to_string(j))];
  return fileOfPlan(planNextPhaseOf(sheet, names), sourcePath, language);
}

NextPhaseFile nextPhaseFile(const Workbench& bench) {
  return fileOfPlan(planNextPhaseOf(bench), bench.currentPath, bench.language());
}

NextPhaseFile writeNextPhaseFile(const std::string& target, const std::string& source, Language language) {
  const std::optional<std::string> bytes = readFileBytes(source);
  if (!bytes) return {{}, tr(TextId::OpenFailed, language) + "\n" + source, {}, NextPhaseFailure::Unreadable};
  // The memo names the source as a window would: by its full path.
  std::error_code error;
  const std::filesystem::path full = std::filesystem::absolute(source, error);
  // If the absolute path cannot be formed, the memo names the source as it was given.
  NextPhaseFile result = nextPhaseFile(*bytes, error ? source : full.lexically_normal().string(), language);
  if (!result.error.empty()) return result;
  if (!writeFileAtomically(target, result.bytes))
    return {{}, tr(TextId::SaveFailed, language) + "\n" + target, result.notice, NextPhaseFailure::Unwritable};
  result.bytes.clear();
  return result;
}

}  // namespace vlq
