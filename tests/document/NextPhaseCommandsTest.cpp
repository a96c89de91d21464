#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "app/Recalculation.h"
#include "document/DocumentCommands.h"
#include "document/Memo.h"
#include "document/NextPhaseCommands.h"
#include "fakes/Editor.h"
#include "help/Example.h"
#include "sheet/InputRules.h"

namespace vlq {
namespace {

using namespace region;
using test::Editor;
using test::ReadBytes;
using test::WriteBytes;
using FileAnswer = std::optional<std::string>;

constexpr const char* kPrompt = "Do you want to save the changes?";
constexpr const char* kLeftOut =
    "The next phase holds at most 15 requirements. These technical requirements are left out:\n"
    "T6\nT7\nT8\nT9\nT10";
constexpr const char* kGoOn = "\n\nMake the next phase without them?";

// Technical requirement j named "T<j>"; one customer requirement of importance 1
// relates to T1..T10 with 1, T11..T15 with 3, T16..T20 with 9, so the relative
// weights are 0.014, 0.043 and 0.129. Own ratings on odd columns, targets on
// every third; the last input typed leaves the document modified.
void fillTwentyRequirements(Editor& e) {
  for (int j = 1; j <= kTechnicalCount; ++j) {
    e.bench.setItemName(j + 1, "T" + std::to_string(j));
    e.sheet.setText(kNameRow, techColumn(j), "T" + std::to_string(j));
    e.sheet.setText(7, techColumn(j), j <= 10 ? "1" : j <= 15 ? "3" : "9");
    if (j % 2 == 1) e.sheet.setText(26, techColumn(j), std::to_string(j % 5 + 1));
    if (j % 3 == 0) e.sheet.setText(27, techColumn(j), "5");
  }
  e.sheet.setText(7, 0, "Quiet");
  e.edit(7, kImportanceColumn, "1");
  ASSERT_EQ(e.sheet.text(23, techColumn(20)), "0.129");
}

struct Row {
  const char* text;
  const char* importance;
  const char* own;
  const char* target;
};

// The fifteen rows made from fillTwentyRequirements: by weight, ties in column order.
const Row kCarried[] = {
    {"T16", "10", "", ""},   {"T17", "10", "3", ""},   {"T18", "10", "", "5"},  {"T19", "10", "5", ""},
    {"T20", "10", "", ""},   {"T11", "3.3", "2", ""},  {"T12", "3.3", "", "5"}, {"T13", "3.3", "4", ""},
    {"T14", "3.3", "", ""},  {"T15", "3.3", "1", "5"}, {"T1", "1.1", "2", ""},  {"T2", "1.1", "", ""},
    {"T3", "1.1", "4", "5"}, {"T4", "1.1", "", ""},    {"T5", "1.1", "1", ""},
};

// Every input cell of the customer rows and every name, as text.
std::vector<std::string> inputsOf(const Workbench& bench) {
  std::vector<std::string> texts;
  for (int r = kFirstCustomerRow; r <= kLastCustomerRow; ++r) {
    for (int c :
         {kTextColumn, kImportanceColumn, kRatingAColumn, kRatingBColumn, kOwnColumn, kTargetColumn, kSalesPointColumn})
      texts.push_back(bench.sheet.text(r, c));
    for (int j = 1; j <= kTechnicalCount; ++j) texts.push_back(bench.sheet.text(r, techColumn(j)));
  }
  for (int label = 2; label <= 24; ++label) texts.push_back(bench.labels[label].caption());
  for (int r = kFirstTechRatingRow; r <= kDesignTargetRow; ++r)
    for (int j = 1; j <= kTechnicalCount; ++j) texts.push_back(bench.sheet.text(r, techColumn(j)));
  return texts;
}

void expectCarriedRows(const Workbench& bench) {
  for (int i = 0; i < kCustomerCount; ++i) {
    const Row& row = kCarried[i];
    const int r = customerRow(i + 1);
    SCOPED_TRACE(row.text);
    EXPECT_EQ(bench.sheet.text(r, kTextColumn), row.text);
    EXPECT_EQ(bench.sheet.text(r, kImportanceColumn), row.importance);
    EXPECT_EQ(bench.sheet.text(r, kOwnColumn), row.own);
    EXPECT_EQ(bench.sheet.text(r, kTargetColumn), row.target);
    EXPECT_EQ(bench.sheet.text(r, kSalesPointColumn), "1");
    EXPECT_EQ(bench.sheet.text(r, kRatingAColumn), "");
    EXPECT_EQ(bench.sheet.text(r, kRatingBColumn), "");
    for (int j = 1; j <= kTechnicalCount; ++j) EXPECT_EQ(bench.sheet.text(r, techColumn(j)), "") << j;
  }
}

TEST(NextPhaseCommand, CarriesTheTopFifteenIntoANewUntitledDocument) {
  Editor e;
  fillTwentyRequirements(e);
  e.shell.answers = {Answer::Ok, Answer::No};  // the left-out box, the save prompt
  e.time.step = 125;
  makeNextPhase(e.bench);

  EXPECT_EQ(e.messageTexts(), (std::vector<std::string>{std::string(kLeftOut) + kGoOn, kPrompt}));
  expectCarriedRows(e.bench);
  for (int label = 2; label <= 24; ++label) EXPECT_EQ(e.bench.labels[label].caption(), "") << label;
  for (int r = kFirstTechRatingRow; r <= kDesignTargetRow; ++r)
    for (int j = 1; j <= kTechnicalCount; ++j) EXPECT_EQ(e.sheet.text(r, techColumn(j)), "");
  // As after New: untitled, no history; recalculated, charts hidden. But what
  // was carried is in no file yet: modified, Save enabled.
  EXPECT_EQ(e.bench.title(), "Velquor (VLQ  v3.3) - Untitled.vlq*");
  EXPECT_TRUE(e.bench.toolbarEnabled[kSaveButton]);
  EXPECT_EQ(e.bench.currentPath, "");
  EXPECT_TRUE(e.undoOff());
  EXPECT_FALSE(e.bench.chartsVisible);
  EXPECT_EQ(e.bench.statusText(kTimingPane).rfind("Time Consumption (Next phase): ", 0), 0u)
      << e.bench.statusText(kTimingPane);
  EXPECT_EQ(e.sheet.text(7, kRelativeColumn), "0");  // recalculated: no relationships yet
  // The new document passes the input rules: a recalculation shows nothing.
  e.shell.messages.clear();
  EXPECT_TRUE(Recalculate(e.bench));
  EXPECT_TRUE(e.shell.messages.empty());
  // The memo is offered, naming where the document came from.
  EXPECT_TRUE(e.bench.memo.open);
  EXPECT_TRUE(e.bench.memo.edited);
  EXPECT_EQ(e.bench.memo.text, "Previous phase: Untitled.vlq");
}

TEST(NextPhaseCommand, RefusesWithAMessageAndChangesNothing) {
  struct Case {
    const char* name;
    void (*prepare)(Editor&);
    const char* message;
    CellPos cursor;  // where the user is shown the problem
  };
  const Case cases[] = {
      {"no importance: no weights",
       [](Editor& e) {
         e.bench.setItemName(2, "Mass");
         e.edit(7, techColumn(1), "9");
       },
       "The technical relative weights are not computed yet: please input the importances and the relationships "
       "first.",
       {7, kImportanceColumn}},
      {"weights, no names",
       [](Editor& e) {
         e.edit(7, techColumn(1), "9");
         e.edit(7, kImportanceColumn, "3");
       },
       "No technical requirement has a name: please name the technical requirements to carry into the next phase.",
       {7, kImportanceColumn}},
      {"an input breaks its rule",
       [](Editor& e) {
         fillTwentyRequirements(e);
         // A value from a file that no recalculation has checked yet.
         e.sheet.setText(27, techColumn(4), "8");
       },
       "Design targets, technical requirement 4:\nPlease input an integer: ‘1-5'",
       {27, techColumn(4)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Editor e;
    c.prepare(e);
    e.bench.currentCell = {7, kImportanceColumn};
    const std::vector<std::string> before = inputsOf(e.bench);
    const std::string title = e.bench.title();
    makeNextPhase(e.bench);
    EXPECT_EQ(e.messageTexts(), std::vector<std::string>{c.message});
    EXPECT_EQ(e.shell.messages.front().icon, MessageIcon::Stop);
    EXPECT_EQ(inputsOf(e.bench), before);
    EXPECT_EQ(e.bench.title(), title);
    EXPECT_TRUE(e.bench.history.canUndo());
    EXPECT_FALSE(e.bench.memo.open);
    EXPECT_EQ(e.bench.currentCell, c.cursor);
  }
}

// The left-out box, then the save prompt of a modified document, as New asks it.
TEST(NextPhaseCommand, TheLeftOutBoxAndTheSavePromptDecideWhetherItGoesOn) {
  struct Case {
    const char* name;
    std::vector<Answer> answers;
    FileAnswer saveAs;  // the Save as dialog after Yes: a name in the folder
    bool goesOn;
    const char* memoSource;  // "%" stands for the saved file
  };
  const Case cases[] = {
      {"left-out box cancelled", {Answer::Cancel}, {}, false, ""},
      {"save prompt cancelled", {Answer::Ok, Answer::Cancel}, {}, false, ""},
      {"yes, save as cancelled", {Answer::Ok, Answer::Yes}, std::nullopt, false, ""},
      {"yes, saved", {Answer::Ok, Answer::Yes}, "phase1.vlq", true, "%"},
      {"no", {Answer::Ok, Answer::No}, {}, true, "Untitled.vlq"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Editor e;
    fillTwentyRequirements(e);
    const std::vector<std::string> before = inputsOf(e.bench);
    e.shell.answers = {c.answers.begin(), c.answers.end()};
    std::string chosen;
    if (c.answers.size() > 1 && c.answers[1] == Answer::Yes) {
      if (c.saveAs) chosen = e.folder.file(*c.saveAs);
      e.shell.fileAnswers.push_back(c.saveAs ? FileAnswer(chosen) : std::nullopt);
    }
    makeNextPhase(e.bench);
    if (!c.goesOn) {
      EXPECT_EQ(inputsOf(e.bench), before);
      EXPECT_TRUE(e.bench.isModified());
      EXPECT_TRUE(e.bench.history.canUndo());
      EXPECT_FALSE(e.bench.memo.open);
      continue;
    }
    expectCarriedRows(e.bench);
    EXPECT_TRUE(e.undoOff());
    const std::string source = std::string(c.memoSource) == "%" ? chosen : c.memoSource;
    EXPECT_EQ(e.bench.memo.text, "Previous phase: " + source);
  }
}

// The memo line goes into the file of the new document's first save (Save as,
// or Save, which asks for a name), whether or not the memo window is still
// open; the file opens to the carried rows and the line.
TEST(NextPhaseCommand, TheFirstSaveWritesTheMemoLineWithTheDocument) {
  for (const bool viaSave : {false, true}) {
    for (const bool windowClosed : {false, true}) {
      SCOPED_TRACE(std::string(viaSave ? "Save" : "Save as") + (windowClosed ? ", window closed" : ""));
      Editor e;
      const std::string source = e.folder.file("phase1.vlq");
      fillTwentyRequirements(e);
      e.bench.currentPath = source;
      ASSERT_TRUE(WriteProjectFile(e.bench, source));
      e.bench.setTitle(titleForFile(e.bench, source));  // saved, clean: no prompt
      e.shell.answers = {Answer::Ok};                   // the left-out box
      makeNextPhase(e.bench);
      ASSERT_EQ(e.messageTexts().size(), 1u);
      EXPECT_EQ(e.bench.memo.text, "Previous phase: " + source);
      EXPECT_EQ(e.bench.memo.fileLabel, "File - No");
      if (windowClosed) {
        EXPECT_TRUE(onMemoCloseRequest(e.bench));
      }
      EXPECT_EQ(e.messageTexts().size(), 1u);

      const std::string target = e.folder.file("phase2.vlq");
      e.shell.fileAnswers = {target};
      ASSERT_TRUE(viaSave ? SaveDocument(e.bench) : SaveDocumentAs(e.bench));
      EXPECT_EQ(readMemo(target), "Previous phase: " + source);
      EXPECT_FALSE(e.bench.isModified());
      EXPECT_FALSE(e.bench.memo.edited);
      if (!windowClosed) {
        EXPECT_EQ(e.bench.memo.fileLabel, "File - " + target);
      }

      Editor opened;
      opened.shell.fileAnswers = {target};
      OpenDocument(opened.bench);
      EXPECT_TRUE(opened.shell.messages.empty());
      expectCarriedRows(opened.bench);
      EXPECT_EQ(inputsOf(opened.bench), inputsOf(e.bench));
      showMemo(opened.bench);
      EXPECT_EQ(opened.bench.memo.text, "Previous phase: " + source);
    }
  }
}

// The new document is unsaved work: every command that would replace it asks
// the save prompt first, and Cancel keeps it, its memo line included.
TEST(NextPhaseCommand, TheNewDocumentIsNotDroppedWithoutTheSavePrompt) {
  const struct {
    const char* name;
    std::function<void(Workbench&)> run;
  } commands[] = {
      {"New", NewDocument},
      {"Open", OpenDocument},
      {"Example", [](Workbench& b) { showExample(b, seededDraw(7)); }},
      {"Next phase", makeNextPhase},
      {"Exit", ExitProgram},
      {"close box", [](Workbench& b) { onCloseRequest(b); }},
  };
  for (const auto& command : commands) {
    SCOPED_TRACE(command.name);
    Editor e;
    fillTwentyRequirements(e);
    e.shell.answers = {Answer::Ok, Answer::No};
    makeNextPhase(e.bench);
    if (std::string(command.name) == "Next phase") {
      // A next phase of its own needs a named, related technical requirement.
      e.bench.setItemName(2, "Grip");
      e.sheet.setText(kNameRow, techColumn(1), "Grip");
      e.edit(7, techColumn(1), "9");
    }
    const std::vector<std::string> made = inputsOf(e.bench);
    e.shell.messages.clear();
    e.shell.answers = {Answer::Cancel};
    e.shell.fileAnswers = {e.project("other.vlq", "other")};
    command.run(e.bench);
    EXPECT_EQ(e.messageTexts(), std::vector<std::string>{kPrompt});
    EXPECT_EQ(inputsOf(e.bench), made);
    EXPECT_TRUE(e.bench.isModified());
    EXPECT_EQ(e.bench.memo.text, "Previous phase: Untitled.vlq");
    EXPECT_TRUE(e.bench.memo.edited);
    EXPECT_FALSE(e.shell.quitRequested);
    EXPECT_TRUE(e.shell.fileRequests.empty());
  }
}

// A memo typed for the untitled document belongs to it: saved with it on Yes
// to the save prompt, dropped with it on No; the new document's memo is the line.
TEST(NextPhaseCommand, AMemoTypedForTheUntitledDocumentGoesWithIt) {
  for (const bool save : {true, false}) {
    SCOPED_TRACE(save ? "yes" : "no");
    Editor e;
    fillTwentyRequirements(e);
    showMemo(e.bench);
    onMemoEdited(e.bench, "my notes");
    const std::string phase1 = e.folder.file("phase1.vlq");
    e.shell.answers = {Answer::Ok, save ? Answer::Yes : Answer::No};
    if (save) e.shell.fileAnswers = {phase1};
    makeNextPhase(e.bench);
    if (save) {
      EXPECT_EQ(readMemo(phase1), "my notes");
    }
    EXPECT_EQ(e.bench.memo.text, "Previous phase: " + (save ? phase1 : std::string("Untitled.vlq")));
  }
}

TEST(NextPhaseCommand, TheCommandLineFormWritesAFileThatOpensToTheSameRows) {
  Editor e;
  fillTwentyRequirements(e);
  const std::string source = e.folder.file("phase1.vlq");
  ASSERT_TRUE(WriteProjectFile(e.bench, source));
  const std::string target = e.folder.file("phase2.vlq");

  const NextPhaseFile written = writeNextPhaseFile(target, source, Language::English);
  EXPECT_EQ(written.error, "");
  EXPECT_EQ(written.notice, kLeftOut);
  EXPECT_EQ(readMemo(target), "Previous phase: " + source);
  // Made from the document opened into a workbench, the file is the same.
  e.bench.currentPath = source;
  EXPECT_EQ(nextPhaseFile(e.bench).bytes, ReadBytes(target));

  // The window's command on the same document...
  e.shell.answers = {Answer::Ok, Answer::No};
  makeNextPhase(e.bench);
  // ...and Open of the written file give the same document.
  Editor opened;
  opened.shell.fileAnswers = {target};
  OpenDocument(opened.bench);
  EXPECT_TRUE(opened.shell.messages.empty());
  expectCarriedRows(opened.bench);
  EXPECT_EQ(inputsOf(opened.bench), inputsOf(e.bench));
  // Saved from the window, the file is the one the command line wrote, memo included.
  const std::string saved = e.folder.file("saved.vlq");
  ASSERT_TRUE(WriteProjectFile(e.bench, saved));
  EXPECT_EQ(parseProject(ReadBytes(saved)), parseProject(ReadBytes(target)));
  EXPECT_EQ(ReadBytes(saved), ReadBytes(target));
}

TEST(NextPhaseCommand, TheCommandLineFormSaysWhyNoFileWasWritten) {
  Editor e;
  const std::string source = e.folder.file("in.vlq");
  const std::string target = e.folder.file("out.vlq");
  struct Case {
    const char* name;
    const char* bytes;  // nullptr: no file
    std::string target;
    std::string error;
    NextPhaseFailure failure;
  };
  const Case cases[] = {
      {"no such file", nullptr, target, "Failed to open!\n" + source, NextPhaseFailure::Unreadable},
      {"not a project", "just text\n", target, "Failed to open!\n" + source + "\nThis file is not a project file.",
       NextPhaseFailure::Unreadable},
      {"no weights", "[Velquor(VLQ)]\r\nT1=Mass\r\nC1T1=9\r\n", target,
       source + "\nThe technical relative weights are not computed yet: please input the importances and the "
                "relationships first.",
       NextPhaseFailure::Refused},
      {"an input breaks its rule", "[Velquor(VLQ)]\r\nT1=Mass\r\nCI1=12\r\nC1T1=9\r\n", target,
       source + "\nImportance, customer requirement 1:\nPlease input a number: '(0-10]'\n[0-excluded, 10-inclued]",
       NextPhaseFailure::Refused},
      {"no folder to write into", "[Velquor(VLQ)]\r\nT1=Mass\r\nCI1=2\r\nC1T1=9\r\n", e.folder.file("none/out.vlq"),
       "Failed to save!\n" + e.folder.file("none/out.vlq"), NextPhaseFailure::Unwritable},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(source);
    if (c.bytes) WriteBytes(source, c.bytes);
    const NextPhaseFile written = writeNextPhaseFile(c.target, source, Language::English);
    EXPECT_EQ(written.error, c.error);
    EXPECT_EQ(written.failure, c.failure);
    EXPECT_FALSE(std::filesystem::exists(c.target));
  }
  // The same file, once it has a weight and a name, goes through.
  WriteBytes(source, "[Velquor(VLQ)]\r\nT1=Mass\r\nCI1=2\r\nC1T1=9\r\n");
  EXPECT_EQ(writeNextPhaseFile(target, source, Language::Chinese).error, "");
  EXPECT_NE(ReadBytes(target).find("CI1=10\r\n"), std::string::npos);
  EXPECT_EQ(readMemo(target), "上一阶段：" + source);
}

}  // namespace
}  // namespace vlq
