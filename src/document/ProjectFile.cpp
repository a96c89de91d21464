/*
 * Maps a project file's single INI section onto the workbench through one key table, built once.
 * Each key has a Field saying whether its value lives in a pen box, a sheet cell, a sales point
 * cell, a caption label or a correlation mark. ProjectValues is indexed in the table's order.
 * Reading goes from bytes to IniFile to values (valuesOf) to the workbench (applyProject). Writing
 * goes from the workbench to values (collectProject) to IniFile (putProject) to bytes, with the
 * pairwise judgements kept in a section of their own. Text is UTF-8 in memory and GB18030 in the
 * file.
 */
#include "document/ProjectFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <utility>

#include "app/Workbench.h"
#include "document/Encoding.h"
#include "document/IniFile.h"
#include "document/Memo.h"
#include "sheet/Number.h"
#include "sheet/Regions.h"

namespace vlq {

using namespace region;

namespace {

// These are the pen values written for checked and unchecked boxes; any other text reads back as
// unchecked.
constexpr std::string_view kChecked = "真";
constexpr std::string_view kUnchecked = "假";

// The keys that buildKeyTable() adds, counted the same way, so that
// ProjectValues cannot be sized differently from the table.
static_assert(3 + kTechnicalCount + kTechnicalCount + kCustomerCount * (7 + kTechnicalCount) + 3 + 3 +
                  kTechnicalCount * 4 + kMarkCount ==
              kProjectKeyCount);

// Only bytes A to Z change, so "CCA1" and "cca1" match, while non-ASCII bytes are left as they
// are.
std::string lowerAscii(std::string_view text) {
  std::string lower(text);
  for (char& ch : lower)
    if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
  return lower;
}

// Where the value of one key lives in the workbench.
struct Field {
  // SalesPoint differs from Cell only on the way in: applyCellField ignores a sales point that
  // reads as zero.
  enum Kind : std::uint8_t { Pen, Cell, SalesPoint, Name, Mark } kind;
  int a = 0;  // pen box, cell row, caption label or mark
  int b = 0;  // cell column
};

// Entry i of keys, lowerKeys and fields describes one key, and i is also that key's index in
// ProjectValues.
struct KeyTable {
  std::vector<std::string> keys;
  std::vector<std::string> lowerKeys;
  std::vector<Field> fields;

  void add(std::string key, Field field) {
    lowerKeys.push_back(lowerAscii(key));
    keys.push_back(std::move(key));
    fields.push_back(field);
  }
};

// The order of the adds fixes both the order in which keys are written and each key's index in
// ProjectValues. Adding or moving a key shifts every value after it, and the static_assert above
// must count it too.
KeyTable buildKeyTable() {
  KeyTable t;
  const auto n = [](int i) { return std::to_string(i); };
  for (int box = 1; box <= 3; ++box) t.add("cor" + n(box), {Field::Pen, box});
  for (int k = 1; k <= kTechnicalCount; ++k) t.add("DI" + n(k), {Field::Cell, kDirectionRow, techColumn(k)});
  // Technical requirement k's name lives on caption label k + 1.
  for (int k = 1; k <= kTechnicalCount; ++k) t.add("T" + n(k), {Field::Name, k + 1});
  for (int j = 1; j <= kCustomerCount; ++j) {
    const int r = customerRow(j);
    t.add("C" + n(j), {Field::Cell, r, kTextColumn});
    t.add("CI" + n(j), {Field::Cell, r, kImportanceColumn});
    t.add("CCA" + n(j), {Field::Cell, r, kRatingAColumn});
    t.add("CCB" + n(j), {Field::Cell, r, kRatingBColumn});
    t.add("CS" + n(j), {Field::Cell, r, kOwnColumn});
    t.add("CT" + n(j), {Field::Cell, r, kTargetColumn});
    t.add("SP" + n(j), {Field::SalesPoint, r, kSalesPointColumn});
    // This is the relation matrix: key C<j>T<k> is the cell of customer row j under technical
    // column k.
    for (int k = 1; k <= kTechnicalCount; ++k) t.add("C" + n(j) + "T" + n(k), {Field::Cell, r, techColumn(k)});
  }
  // The unnumbered keys CCA, CCB and CS are caption labels 22, 23 and 24, not cells.
  t.add("CCA", {Field::Name, 22});
  t.add("CCB", {Field::Name, 23});
  t.add("CS", {Field::Name, 24});
  t.add("TCA", {Field::Cell, kFirstTechRatingRow, kTextColumn});
  t.add("TCB", {Field::Cell, kFirstTechRatingRow + 1, kTextColumn});
  t.add("TS", {Field::Cell, kFirstTechRatingRow + 2, kTextColumn});
  for (int k = 1; k <= kTechnicalCount; ++k) {
    t.add("TCA" + n(k), {Field::Cell, kFirstTechRatingRow, techColumn(k)});
    t.add("TCB" + n(k), {Field::Cell, kFirstTechRatingRow + 1, techColumn(k)});
    t.add("TS" + n(k), {Field::Cell, kFirstTechRatingRow + 2, techColumn(k)});
    t.add("IT" + n(k), {Field::Cell, kDesignTargetRow, techColumn(k)});
  }
  for (int m = 1; m <= kMarkCount; ++m) t.add("CORR" + n(m), {Field::Mark, m});
  return t;
}

const KeyTable& keyTable() {
  // Built on first use; a function-local static is initialised only once, even when several
  // threads call it.
  static const KeyTable table = buildKeyTable();
  return table;
}

std::string fieldValue(const Workbench& bench, const Field& field) {
  switch (field.kind) {
    case Field::Pen:
      return std::string(bench.roof.IsChecked(field.a) ? kChecked : kUnchecked);
    case Field::Cell:
    case Field::SalesPoint:
      return bench.sheet.text(field.a, field.b);
    case Field::Name:
      return bench.labels[field.a].caption();
    case Field::Mark: {
      const CorrelationState state = bench.roof.GetState(field.a);
      // Positive writes B, Negative writes Y and any other state writes D, after the mark's
      // number; applyField reads only the letter back.
      const char letter = state == CorrelationState::Positive ? 'B' : state == CorrelationState::Negative ? 'Y' : 'D';
      return std::to_string(MarkNumber(field.a)) + letter;
    }
  }
  return {};
}

// The part of a value that lives in the sheet; false for pens and marks.
bool applyCellField(Sheet& sheet, const Field& field, const std::string& value) {
  switch (field.kind) {
    case Field::Cell:
      sheet.setText(field.a, field.b, value);
      return true;
    case Field::SalesPoint:
      // A zero, empty or non-numeric sales point leaves the cell's text alone.
      if (std::fabs(readNumber(value)) > kZeroTolerance) sheet.setText(field.a, field.b, value);
      return true;
    case Field::Name:
      // Sheet row 1 keeps a copy of every name, under its label.
      sheet.setText(kNameRow, labelColumn(field.a), value);
      return true;
    default:
      return false;
  }
}

void applyField(Workbench& bench, const Field& field, const std::string& value) {
  // Names skip applyCellField here and are left to setItemName; for pens and marks the call
  // changes no cell.
  if (field.kind != Field::Name) applyCellField(bench.sheet, field, value);
  switch (field.kind) {
    case Field::Pen:
      bench.roof.SetChecked(field.a, value == kChecked);
      break;
    case Field::Cell:
    case Field::SalesPoint:
      break;
    case Field::Name:
      // After every cell (applyProject), so that its copies in the sheet, the
      // rating set's name cell among them, all take this name.
      bench.setItemName(field.a, value);
      break;
    case Field::Mark: {
      // Only the letter at the end counts; the number in front is the writer's.
      const char letter = value.empty() ? '\0' : value.back();
      bench.roof.SetState(field.a, letter == 'B'   ? CorrelationState::Positive
                                   : letter == 'Y' ? CorrelationState::Negative
                                                   : CorrelationState::None);
      break;
    }
  }
}

ProjectValues valuesOf(const IniFile& file) {
  // Keys match without regard to case; the first of a repeated key counts.
  std::unordered_map<std::string, std::string_view> found;
  // emplace does not overwrite an existing key, which is what makes the first of a repeated key
  // win.
  for (const auto& [key, value] : file.entries(kProjectSection)) found.emplace(lowerAscii(key), value);
  const KeyTable& table = keyTable();
  ProjectValues values;
  // A key absent from the file leaves its value as the empty string; values that are found are
  // converted from GB18030.
  for (std::size_t i = 0; i < values.size(); ++i) {
    const auto it = found.find(table.lowerKeys[i]);
    if (it != found.end()) values[i] = gb18030ToUtf8(it->second);
  }
  return values;
}

// The section, or nothing at all: an empty file is an empty document.
bool isProject(const IniFile& file) { return file.hasSection(kProjectSection) || file.isBlank(); }

PairwiseJudgements pairwiseOf(const IniFile& file) {
  PairwiseJudgements judgements;
  for (const auto& [key, value] : file.entries(kPairwiseSection)) {
    const std::optional<RequirementPair> pair = parsePairKey(key);
    const std::optional<Judgement> judgement = parseJudgement(value);
    // A judgement from get means an earlier line already set this pair, so later lines for that
    // pair are passed over.
    if (pair && judgement && !judgements.get(pair->first, pair->second))
      judgements.set(pair->first, pair->second, *judgement);
  }
  return judgements;
}

void putProject(IniFile& file, const ProjectValues& values) {
  const KeyTable& table = keyTable();
  std::vector<std::pair<std::string, std::string>> entries;
  entries.reserve(values.size());
  // Every key is written in table order, empty ones included.
  for (std::size_t i = 0; i < values.size(); ++i) entries.emplace_back(table.keys[i], utf8ToGb18030(values[i]));
  file.setAll(kProjectSection, entries);
}

void putPairwise(IniFile& file, const PairwiseJudgements& judgements) {
  std::vector<std::pair<std::string, std::string>> entries;
  entries.reserve(judgements.pairs().size());
  for (const auto& [pair, judgement] : judgements.pairs())
    entries.emplace_back(pairKey(pair), judgementText(judgement));
  file.replaceSection(kPairwiseSection, entries);
}

}  // namespace

const std::vector<std::string>& projectKeys() { return keyTable().keys; }

// Unlike readProject, this does not reject a file without the section: every value then reads as
// empty.
ProjectValues parseProject(std::string_view bytes) {
  IniFile file;
  file.parse(bytes);
  return valuesOf(file);
}

std::optional<ProjectValues> readProject(std::string_view bytes) {
  IniFile file;
  file.parse(bytes);
  if (!isProject(file)) return std::nullopt;
  return valuesOf(file);
}

std::string serialiseProject(const ProjectValues& values, std::string_view existing) {
  IniFile file;
  file.parse(existing);
  putProject(file, values);
  return file.serialise();
}

PairwiseJudgements parsePairwise(std::string_view bytes) {
  IniFile file;
  file.parse(bytes);
  return pairwiseOf(file);
}

std::string serialisePairwise(const PairwiseJudgements& judgements, std::string_view existing) {
  IniFile file;
  file.parse(existing);
  putPairwise(file, judgements);
  return file.serialise();
}

ProjectValues blankProject() {
  const KeyTable& table = keyTable();
  ProjectValues values;
  // Cells and names stay empty; the other kinds get values that read back as an untouched new
  // document, for example a mark of its number plus D.
  for (std::size_t i = 0; i < values.size(); ++i) {
    const Field& field = table.fields[i];
    switch (field.kind) {
      case Field::Pen:
        values[i] = kUnchecked;
        break;
      case Field::SalesPoint:
        values[i] = "1";
        break;
      case Field::Mark:
        values[i] = std::to_string(MarkNumber(field.a)) + 'D';
        break;
      case Field::Cell:
      case Field::Name:
        break;
    }
  }
  return values;
}

std::size_t projectKeyIndex(std::string_view key) {
  const std::vector<std::string>& keys = keyTable().keys;
  // This is a linear, case-sensitive search; a key not in the table gives keys.size(), one past
  // the last valid index.
  return static_cast<std::size_t>(std::find(keys.begin(), keys.end(), key) - keys.begin());
}

void applyProjectToSheet(const ProjectValues& values, Sheet& sheet) {
  Sheet::Batch batch(sheet);
  const KeyTable& table = keyTable();
  // Pens and marks are passed over, because applyCellField touches no cell for them.
  for (std::size_t i = 0; i < values.size(); ++i) applyCellField(sheet, table.fields[i], values[i]);
}

ProjectValues collectProject(const Workbench& bench) {
  const KeyTable& table = keyTable();
  ProjectValues values;
  // Each value is read from where its Field points, so the result is already in table order for
  // putProject.
  for (std::size_t i = 0; i < values.size(); ++i) values[i] = fieldValue(bench, table.fields[i]);
  return values;
}

void applyProject(const ProjectValues& values, Workbench& bench) {
  Workbench::RefreshBatch refresh(bench);
  Sheet::Batch batch(bench.sheet);
  const KeyTable& table = keyTable();
  // There are two passes: every cell, pen and mark first, then the names, which must come after
  // the cells.
  for (std::size_t i = 0; i < values.size(); ++i)
    if (table.fields[i].kind != Field::Name) applyField(bench, table.fields[i], values[i]);
  for (std::size_t i = 0; i < values.size(); ++i)
    if (table.fields[i].kind == Field::Name) applyField(bench, table.fields[i], values[i]);
  // Labels and roof are redrawn once, after both passes.
  bench.refresh(kRefreshLabels | kRefreshRoof);
}

bool WriteProjectFile(const Workbench& bench, const std::string& path) {
  // A missing file is created; one that cannot be read is left alone, or its
  // other sections (the memo) would be lost.
  bool missing = false;
  // readFileBytes uses missing to report whether the failure was a file that does not exist.
  const std::optional<std::string> existing = readFileBytes(path, &missing);
  if (!existing && !missing) return false;
  IniFile file;
  // A missing file parses as empty, so the project section is built from nothing.
  file.parse(existing ? std::string_view(*existing) : std::string_view());
  putProject(file, collectProject(bench));
  // The first file of an untitled document takes its memo along, in the same write.
  if (const std::string* memo = memoForFirstSave(bench))
    file.set(kMemoSection, kMemoKey, utf8ToGb18030(encodeMemo(*memo)));
  // Last, so that a file with judgements is the file without them and their section.
  putPairwise(file, bench.pairwise);
  // Everything is assembled in memory first and then written in one atomic replace.
  return writeFileAtomically(path, file.serialise());
}

ProjectRead ReadProjectFile(Workbench& bench, const std::string& path) {
  const std::optional<std::string> bytes = readFileBytes(path);
  if (!bytes) return ProjectRead::Unreadable;
  IniFile file;
  file.parse(*bytes);
  // A file that is neither a project nor blank returns before anything in the workbench is
  // touched.
  if (!isProject(file)) return ProjectRead::NotProject;
  Workbench::RefreshBatch refresh(bench);
  applyProject(valuesOf(file), bench);
  // The file's judgements replace the document's outright, so a file without the section clears
  // any the document held before.
  bench.pairwise = pairwiseOf(file);
  return ProjectRead::Done;
}

}  // namespace vlq
