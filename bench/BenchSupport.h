/*
 * Gives the benchmarks a workbench that needs no screen and no settings store. NullShell answers
 * every message with Ok and drops every display call, and NullSettings reads empty strings and
 * discards writes. LaidOutBench lays out the sheet, writes its captions and marks read-only cells
 * when it is constructed, so a benchmark only has to fill inputs. FillInputs then writes patterned
 * values into the customer rows and the technical rows.
 */
#pragma once
// What the benchmarks share: a screen and a settings file that do nothing,
// and a matrix with every input set.

#include <functional>
#include <string>

#include "app/Settings.h"
#include "app/Workbench.h"
#include "sheet/Regions.h"
#include "sheet/SheetLayout.h"

namespace bench {

class NullShell : public vlq::Shell {
 public:
  vlq::Answer showMessage(const std::string&, const std::string&, vlq::MessageIcon, vlq::MessageButtons) override {
    // Answers Ok to every message without showing it; the text and file prompts below return no
    // value.
    return vlq::Answer::Ok;
  }
  std::optional<std::string> askText(const std::string&, const std::string&) override { return std::nullopt; }
  std::optional<std::string> askFile(FileMode, const std::string&) override { return std::nullopt; }
  void offerToOpen(const std::string&, const std::string&, const std::string&) override {}
  void setWindowTitle(const std::string&) override {}
  void setStatusText(int, const std::string&) override {}
  void setHint(vlq::HintTarget, const std::string&) override {}
  void setBusy(bool) override {}
  void refresh(unsigned) override {}
  void quit() override {}
  bool modalOpen() const override { return false; }
  std::string clipboardText() const override { return {}; }
  void setClipboardText(const std::string&) override {}
};

class NullSettings : public vlq::Settings {
 public:
  std::string read(const std::string&) const override { return {}; }
  void write(const std::string&, const std::string&) override {}
};

// A workbench on a laid-out sheet, as after start-up, with nothing on screen.
struct LaidOutBench {
  NullShell shell;
  NullSettings settings;
  // Declared after shell and settings, so both are constructed before the workbench is built from
  // them.
  vlq::Workbench bench{shell, settings};
  explicit LaidOutBench(vlq::Language language) {
    vlq::LayoutSheet(bench.sheet);
    vlq::WriteSheetCaptions(bench.sheet, language);
    vlq::MarkReadOnlyCells(bench.sheet);
  }
};

// Every input cell of the matrix holds a valid value; customer requirement i
// is called `name(i)`.
inline void FillInputs(
    vlq::Sheet& sheet,
    const std::function<std::string(int)>& name = [](int i) { return "Requirement " + std::to_string(i); }) {
  using namespace vlq::region;
  // The index (i * j) % 4 picks the relation: i = 2, j = 2 gives 0, so "1"; i = 1, j = 3 gives 3,
  // the last entry.
  const char* relation[] = {"1", "3", "9", ""};
  for (int i = 1; i <= kCustomerCount; ++i) {
    const int r = customerRow(i);
    sheet.setText(r, kTextColumn, name(i));
    // Importance runs from 1 to 10; i = 10 gives 1.
    sheet.setText(r, kImportanceColumn, std::to_string(1 + i % 10));
    for (int k = 1; k <= 4; ++k) sheet.setText(r, ratingColumn(k), std::to_string(1 + (i + k) % 5));
    // For i = 1, 2, 3 the sales points are 1.2, 1 and 1.5.
    sheet.setText(r, kSalesPointColumn, i % 3 == 0 ? "1.5" : i % 3 == 1 ? "1.2" : "1");
    for (int j = 1; j <= kTechnicalCount; ++j) sheet.setText(r, techColumn(j), relation[(i * j) % 4]);
  }
  for (int j = 1; j <= kTechnicalCount; ++j) {
    // Odd columns get "+" and even ones "-"; each row from the first rating row to the design
    // target row gets 1 + (r + j) % 5, in 1 to 5.
    sheet.setText(kDirectionRow, techColumn(j), j % 2 ? "+" : "-");
    for (int r = kFirstTechRatingRow; r <= kDesignTargetRow; ++r)
      sheet.setText(r, techColumn(j), std::to_string(1 + (r + j) % 5));
  }
}

}  // namespace bench
