/*
 * Builds the CSV text for Output > Export CSV and writes it. Each field passes csvText, which puts
 * an apostrophe before a formula sign, then csvField, which quotes it, and csvRow joins the
 * fields. The two tables come from the sheet's texts and from the ranking in ReportContent.
 * exportCsv runs the checks shared by all exports before the file dialog and the atomic write.
 */
#include "report/CsvExport.h"

#include <array>
#include <optional>

#include "app/Workbench.h"
#include "document/DocumentCommands.h"
#include "document/IniFile.h"
#include "report/ReportContent.h"
#include "sheet/InputRules.h"
#include "sheet/Regions.h"

namespace vlq {

using namespace region;

std::string csvField(std::string_view text) {
  // Only these four characters force quotes; a field without them goes out untouched. Example: say
  // "hi" becomes "say ""hi""".
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + '"';
}

namespace {

// A decimal number as a spreadsheet reads one: sign, digits, fraction, exponent.
bool isNumber(std::string_view text) {
  // Scans with one index: an optional sign, digits, an optional fraction, then an optional
  // exponent that must have digits, and the text must end there. "-40", ".5", "5." and "+1.5e-3"
  // pass; ".", "1e", "1e+" and "-40 °C" fail.
  std::size_t i = 0;
  const auto digits = [&] {
    const std::size_t start = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    return i - start;
  };
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  std::size_t mantissa = digits();
  if (i < text.size() && text[i] == '.') {
    ++i;
    mantissa += digits();
  }
  // At least one digit before or after the point is needed, so a lone "." or "-." is no number.
  if (mantissa == 0) return false;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    if (digits() == 0) return false;
  }
  return i == text.size();
}

}  // namespace

std::string csvText(std::string_view text) {
  // Texts that do not start with =, +, - or @ are returned as they are, the empty text included.
  if (text.empty() || std::string_view("=+-@").find(text.front()) == std::string_view::npos) return std::string(text);
  if (text == "+" || text == "-" || isNumber(text)) return std::string(text);
  return "'" + std::string(text);
}

std::string csvRow(const std::vector<std::string>& fields) {
  std::string row;
  for (std::size_t n = 0; n < fields.size(); ++n) {
    if (n > 0) row += ',';
    // csvText runs first, so the apostrophe lands inside any quotes: =a,b becomes '=a,b wrapped in
    // double quotes.
    row += csvField(csvText(fields[n]));
  }
  return row + "\r\n";
}

namespace {

// Columns: number, name, importance, the technical requirements in use, the
// four rating parties, ratio, sales point, both weights, technical evaluation.
std::string matrixTable(const Workbench& bench) {
  const Sheet& s = bench.sheet;
  const std::vector<int> technical = usedTechnicalRequirements(bench);
  // Every row has the same width: three leading fields, one per technical requirement in use, four
  // parties and five tail fields. Rows that pass {} for the parties or the tail fill them with
  // empty strings.
  const auto row = [&](std::string number, std::string name, std::string importance, auto techCell,
                       std::array<std::string, 4> parties, std::array<std::string, 5> tail) {
    std::vector<std::string> fields{std::move(number), std::move(name), std::move(importance)};
    for (int j : technical) fields.push_back(techCell(j));
    for (auto& p : parties) fields.push_back(std::move(p));
    for (auto& t : tail) fields.push_back(std::move(t));
    return csvRow(fields);
  };
  const auto none = [](int) { return std::string(); };

  std::string table = row(bench.tr(TextId::ReportNumber), bench.tr(TextId::ReportCustomerRequirement),
                          bench.tr(TextId::LabelImportance), [&](int j) { return bench.labels[j + 1].caption(); },
                          {partyName(bench, 1), partyName(bench, 2), partyName(bench, 3), partyName(bench, 4)},
                          {bench.tr(TextId::LabelImprovementRatio), bench.tr(TextId::LabelSalesPoints),
                           bench.tr(TextId::CapAbsoluteWeights), bench.tr(TextId::CapRelativeWeights),
                           bench.tr(TextId::ReportTechnicalEvaluation)});
  table +=
      row("", bench.tr(TextId::CapDirection), "", [&](int j) { return s.text(kDirectionRow, techColumn(j)); }, {}, {});
  for (int i : usedCustomerRequirements(bench)) {
    const int r = customerRow(i);
    table += row(std::to_string(i), s.text(r, kTextColumn), s.text(r, kImportanceColumn),
                 [&](int j) { return s.text(r, techColumn(j)); },
                 {s.text(r, ratingColumn(1)), s.text(r, ratingColumn(2)), s.text(r, ratingColumn(3)),
                  s.text(r, ratingColumn(4))},
                 {s.text(r, kRatioColumn), s.text(r, kSalesPointColumn), s.text(r, kAbsoluteColumn),
                  s.text(r, kRelativeColumn), ""});
  }
  table += row("", bench.tr(TextId::CapAbsoluteWeights), "",
               [&](int j) { return s.text(kTechAbsoluteRow, techColumn(j)); }, {}, {});
  table += row("", bench.tr(TextId::CapRelativeWeights), "",
               [&](int j) { return s.text(kTechRelativeRow, techColumn(j)); }, {}, {});
  // The four technical rating rows follow one another from kFirstTechRatingRow. The fourth is
  // labelled as the design targets and the others by partyName, and their only tail value is the
  // technical evaluation in the last column.
  for (int k = 1; k <= 4; ++k) {
    const int r = kFirstTechRatingRow + k - 1;
    const std::string name = k == 4 ? bench.tr(TextId::CapDesignTargets) : partyName(bench, k);
    table += row("", name, "", [&](int j) { return s.text(r, techColumn(j)); }, {},
                 {"", "", "", "", s.text(r, kEvaluationColumn)});
  }
  table += row("", bench.tr(TextId::CapSatisfaction), "", none,
               {s.text(kSatisfactionRow, satisfactionColumn(1)), s.text(kSatisfactionRow, satisfactionColumn(2)),
                s.text(kSatisfactionRow, satisfactionColumn(3)), s.text(kSatisfactionRow, satisfactionColumn(4))},
               {});
  return table;
}

std::string rankingTable(const Workbench& bench) {
  std::string table = csvRow({bench.tr(TextId::ReportRank), bench.tr(TextId::ReportNumber),
                              bench.tr(TextId::ReportTechnicalRequirement), bench.tr(TextId::CapDirection),
                              bench.tr(TextId::CapAbsoluteWeights), bench.tr(TextId::CapRelativeWeights),
                              bench.tr(TextId::ReportOwnRating), bench.tr(TextId::CapDesignTargets)});
  for (const TechnicalRank& t : rankTechnical(bench)) {
    table += csvRow({std::to_string(t.rank), std::to_string(t.number), t.name, t.direction, t.absolute, t.relative,
                     t.ownRating, t.target});
  }
  return table;
}

}  // namespace

std::string exportFileName(const Workbench& bench, std::string_view suffix) {
  std::string name = bench.currentPath.empty() ? bench.tr(TextId::UntitledName) : bench.currentPath;
  const std::size_t dot = name.find_last_of('.');
  const std::size_t slash = name.find_last_of('/');
  // An extension is cut only when its dot comes after the last slash: "/x/plan.vlq" gives
  // "/x/plan.csv", while "/a.b/doc" keeps its name and gives "/a.b/doc.csv".
  if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) name.erase(dot);
  return name + std::string(suffix);
}

std::string csvDocument(const Workbench& bench) {
  // The matrix ends with CR LF, so the extra CR LF leaves one empty line between the two tables.
  return "\xEF\xBB\xBF" + matrixTable(bench) + "\r\n" + rankingTable(bench);
}

void exportCsv(Workbench& bench) {
  // Inputs are checked before the dialog, so a user is never asked for a file while a rule is
  // broken.
  if (!inputsAllowExport(bench)) return;
  const std::optional<std::string> chosen =
      bench.shell().askFile(Shell::FileMode::SaveCsv, exportFileName(bench, ".csv"));
  // If no file was chosen, or the chosen file is the document's own, the export ends without
  // writing.
  if (!chosen || !exportTargetAllowed(bench, *chosen)) return;
  int error = 0;
  if (!writeFileAtomically(*chosen, csvDocument(bench), &error)) {
    showFileFailure(bench, TextId::ExportFailed, *chosen, fileErrorText(error, bench.language()));
    return;
  }
  announceExport(bench, TextId::ExportWrittenTable, *chosen);
}

bool inputsAllowExport(Workbench& bench) {
  const std::optional<RuleFailure> broken = findBrokenRule(bench.sheet);
  if (!broken) return true;
  // The user is shown the input that stands in the way.
  bench.MoveCurrentCell(broken->cell.row, broken->cell.column);
  bench.sheet.flush();
  bench.flushRefresh();
  bench.shell().showMessage(bench.tr(TextId::TitleMessage), ruleFailureText(*broken, bench.language()),
                            MessageIcon::Stop, MessageButtons::Ok);
  return false;
}

bool exportTargetAllowed(Workbench& bench, const std::string& path) {
  if (bench.currentPath.empty() || !sameFile(path, bench.currentPath)) return true;
  bench.shell().showMessage(bench.tr(TextId::TitleMessage), bench.tr(TextId::ExportSameFile) + "\n" + path,
                            MessageIcon::Stop, MessageButtons::Ok);
  return false;
}

void announceExport(Workbench& bench, TextId written, const std::string& path) {
  // The label goes before the path in the status bar, and above it, on its own line, in the offer
  // to open.
  bench.setStatusText(kSavePane, bench.tr(written) + path);
  bench.shell().offerToOpen(bench.tr(TextId::TitleMessage), bench.tr(written) + "\n" + path, path);
}

}  // namespace vlq
