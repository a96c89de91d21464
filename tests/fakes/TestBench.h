#pragma once
// A workbench on a laid-out sheet with a fake screen, as after start-up.

#include "app/Language.h"
#include "app/Workbench.h"
#include "fakes/FakeShell.h"
#include "sheet/Regions.h"
#include "sheet/SheetLayout.h"

namespace vlq::test {

struct TestBench {
  FakeShell shell;
  MemorySettings settings;
  ManualClock time;
  Workbench bench{shell, settings, time.clock()};
  Sheet& sheet = bench.sheet;

  explicit TestBench(Language language = Language::English) {
    LayoutSheet(sheet);
    switchLanguage(bench, language);
    MarkReadOnlyCells(sheet);
  }

  // Types `text` into (r, c) as an edit would: the old text becomes the previous text.
  void type(int r, int c, const std::string& text) {
    bench.edit.previousCell = {r, c};
    bench.edit.previousCellText = sheet.text(r, c);
    sheet.setText(r, c, text);
  }
};

}  // namespace vlq::test
