/*
 * Runs `showExample` on a fake editor and checks what it leaves behind. `expectExample` draws the
 * example again from the same seed and compares every sheet cell, label caption and roof mark with
 * it. One test starts from a saved, edited document with autosave running and checks that the
 * result is a fresh, untitled, computed document with undo turned off. A table then walks each
 * answer to the save question, including a failed or cancelled save, and checks whether the
 * example replaces the document.
 */
#include <gtest/gtest.h>

#include "document/DocumentCommands.h"
#include "editing/EditCycle.h"
#include "fakes/Editor.h"
#include "help/Example.h"

namespace vlq {
namespace {

using namespace region;
using test::Editor;
using test::ReadBytes;
using FileAnswer = std::optional<std::string>;

// One seed is shared so that the second draw in `expectExample` repeats what `showExample` wrote.
constexpr std::uint32_t kSeed = 42;

// What the example of kSeed put into the workbench, against a second draw of the same seed.
void expectExample(Editor& e, Language language) {
  // This relies on `generateExample` giving the same project for the same language and seed.
  const ExampleProject p = generateExample(language, seededDraw(kSeed));
  for (int i = 1; i <= kCustomerCount; ++i) {
    const int r = customerRow(i);
    EXPECT_EQ(e.sheet.text(r, kTextColumn), p.customers[i - 1].text);
    EXPECT_EQ(e.sheet.text(r, kImportanceColumn), p.customers[i - 1].importance);
    // Each customer row has four rating columns, numbered 1 to 4.
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(e.sheet.text(r, ratingColumn(k)), p.customers[i - 1].ratings[k - 1]);
    EXPECT_EQ(e.sheet.text(r, kSalesPointColumn), p.customers[i - 1].salesPoint);
  }
  for (int j = 1; j <= kTechnicalCount; ++j) {
    const ExampleTechnical& t = p.technical[j - 1];
    const int c = techColumn(j);
    // The caption of technical requirement j sits in label j + 1, so label 21 holds technical
    // requirement 20.
    EXPECT_EQ(e.bench.labels[j + 1].caption(), t.name);
    EXPECT_EQ(e.sheet.text(kNameRow, c), t.name);
    EXPECT_EQ(e.sheet.text(kDirectionRow, c), t.direction);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(e.sheet.text(kFirstTechRatingRow + k, c), t.ratings[k]);
    EXPECT_EQ(e.sheet.text(kDesignTargetRow, c), t.designTarget);
    for (int i = 1; i <= kCustomerCount; ++i) EXPECT_EQ(e.sheet.text(customerRow(i), c), t.relationships[i - 1]);
  }
  for (int k = 0; k < 3; ++k) {
    // Each of the three rating sets names a label, a column in the customer part and a row in the
    // technical part; the same name must appear in all three.
    const RatingSet& set = kRatingSets[k];
    EXPECT_EQ(e.bench.labels[set.label].caption(), p.ratingSetNames[k]);
    EXPECT_EQ(e.sheet.text(kNameRow, set.customerColumn), p.ratingSetNames[k]);
    EXPECT_EQ(e.sheet.text(set.technicalRow, kTextColumn), p.ratingSetNames[k]);
  }
  for (int m = 1; m <= kMarkCount; ++m) EXPECT_EQ(e.bench.roof.GetState(m), p.correlations[m]) << "mark " << m;
}

// The example replaces a saved, edited document with autosave running: a new
// untitled document, not modified, computed, with nothing of the old one left
// to undo or to autosave.
TEST(Example, GenerateMakesANewUntitledCleanDocument) {
  struct Case {
    Language language;
    const char* customer1;
    const char* technical20;
    const char* title;
    const char* timing;
  };
  const Case cases[] = {
      {Language::English, "Customer requirement 1", "T. requirement 20", "Velquor (VLQ  v3.3) - Untitled.vlq",
       "Time Consumption (Example): "},
      {Language::Chinese, "客户需求 1", "技术需求 20", "Velquor（VLQ  v3.3）- 未命名.vlq", "耗时（示例）："},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.customer1);
    Editor e(c.language);
    const std::string path = e.project("old.vlq", "old");
    e.bench.currentPath = path;
    // Autosave is turned on, and its timer set to five minutes in milliseconds, so the test can
    // check that both are stopped afterwards.
    e.bench.setAutosaveInterval("5");
    e.bench.autosaveTimer().setPeriod(5 * 60000);
    // This edit makes the document modified; the check at the end confirms that "typed" never
    // reached the old file.
    e.edit(8, 0, "typed");
    e.edit(7, kImportanceColumn, "2");
    e.bench.setStatusText(kSavePane, "Last time (Manual): 09:00:00");
    ASSERT_TRUE(e.bench.isModified());

    // Answering No lets the example replace the document without saving it.
    e.shell.answers = {Answer::No};
    showExample(e.bench, seededDraw(kSeed));

    expectExample(e, c.language);
    EXPECT_EQ(e.sheet.text(7, kTextColumn), c.customer1);
    EXPECT_EQ(e.bench.labels[21].caption(), c.technical20);
    EXPECT_EQ(e.bench.title(), c.title);
    EXPECT_FALSE(e.bench.isModified());
    EXPECT_EQ(e.bench.currentPath, "");
    EXPECT_FALSE(e.bench.toolbarEnabled[kSaveButton]);
    EXPECT_EQ(e.bench.autosaveText(), "");
    EXPECT_EQ(e.bench.autosavePeriodMs(), 0);
    // `rfind` with position 0 is a starts-with test on the timing text.
    EXPECT_EQ(e.bench.statusText(kTimingPane).rfind(c.timing, 0), 0u) << e.bench.statusText(kTimingPane);
    EXPECT_EQ(e.bench.statusText(kSavePane), "");
    // The last busy change must be false, so the busy state has been cleared.
    EXPECT_FALSE(e.shell.busyChanges.back());
    // The recalculation ran: every customer requirement has its weight.
    for (int i = 1; i <= kCustomerCount; ++i) EXPECT_NE(e.sheet.text(customerRow(i), kAbsoluteColumn), "");
    // Undo would write an edit of the old document into the example.
    EXPECT_TRUE(e.undoOff());
    // If undo were still on, this would put back the old document's "2" over the example's
    // importance.
    const std::string importance = e.sheet.text(7, kImportanceColumn);
    undoCommand(e.bench);
    EXPECT_EQ(e.sheet.text(7, kImportanceColumn), importance);
    // Not modified: New goes ahead without a question.
    e.shell.messages.clear();
    // New asks nothing only when the document is not modified.
    NewDocument(e.bench);
    EXPECT_TRUE(e.shell.messages.empty());
    EXPECT_EQ(ReadBytes(path).find("typed"), std::string::npos);
  }
}

// Each answer of the save question, and the save behind Yes.
TEST(Example, TheSaveQuestionDecidesWhetherTheExampleComes) {
  struct Case {
    const char* name;
    bool modified;
    std::optional<Answer> answer;  // none: no question asked
    bool askSaveAs;
    FileAnswer saveAs;  // a name inside the temporary folder; none: dialog cancelled
    bool generates;
  };
  // Only a clean document, the answer No, or a Yes whose save succeeds lets the example come.
  const Case cases[] = {
      {"clean", false, std::nullopt, false, {}, true},
      {"cancel", true, Answer::Cancel, false, {}, false},
      {"no", true, Answer::No, false, {}, true},
      {"yes, dialog cancelled", true, Answer::Yes, true, std::nullopt, false},
      {"yes, save fails", true, Answer::Yes, true, "missing/a.vlq", false},
      {"yes, saved", true, Answer::Yes, true, "saved.vlq", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Editor e;
    if (c.modified) e.edit(7, 0, "edited");
    const std::string title = e.bench.title();
    if (c.answer) e.shell.answers = {*c.answer};
    std::string chosen;
    if (c.askSaveAs) {
      if (c.saveAs) chosen = e.folder.file(*c.saveAs);
      // A `nullopt` answer stands for a cancelled Save As dialog.
      e.shell.fileAnswers.push_back(c.saveAs ? FileAnswer(chosen) : std::nullopt);
    }

    showExample(e.bench, seededDraw(kSeed));

    // The question counts as asked only when it is the first message shown.
    const bool asked = !e.shell.messages.empty() && e.shell.messages[0].text == "Do you want to save the changes?";
    EXPECT_EQ(asked, c.answer.has_value());
    if (asked) {
      EXPECT_EQ(e.shell.messages[0].title, "Warning:");
      EXPECT_EQ(e.shell.messages[0].icon, MessageIcon::Warning);
      EXPECT_EQ(e.shell.messages[0].buttons, MessageButtons::YesNoCancel);
    }
    EXPECT_EQ(e.shell.fileRequests.size(), c.askSaveAs ? 1u : 0u);
    if (c.generates) {
      expectExample(e, Language::English);
      EXPECT_TRUE(e.undoOff());
      if (c.saveAs) {
        // The saved file must hold the edited cell as its own line.
        EXPECT_NE(ReadBytes(chosen).find("C1=edited\r\n"), std::string::npos);
      }
    } else {
      // When the example does not come, the edit, the title and the undo history all stay as they
      // were.
      EXPECT_EQ(e.sheet.text(7, 0), "edited");
      EXPECT_EQ(e.bench.title(), title);
      EXPECT_TRUE(e.bench.history.canUndo());
    }
  }
}

}  // namespace
}  // namespace vlq
