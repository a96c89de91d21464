/*
 * Tests the document commands (New, Open, Save, Save as, Exit and the close box) against a fake
 * editor that records message boxes, file dialogs, busy-state changes and settings. Each test
 * first scripts the fake shell: `answers` holds the replies to message boxes and `fileAnswers` the
 * replies to file dialogs, each taken in the order the boxes and dialogs come up. The command is
 * then run, and the test checks the sheet, the title, the current path, the status panes, the
 * toolbar and the bytes written into a temporary folder. Most tests loop over tables of cases and
 * use SCOPED_TRACE with the case name, so a failure says which row broke.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "analysis/Marking.h"
#include "document/DocumentCommands.h"
#include "document/Encoding.h"
#include "document/Memo.h"
#include "document/NextPhaseCommands.h"
#include "document/ProjectFile.h"
#include "editing/EditCycle.h"
#include "fakes/Editor.h"
#include "fakes/FileForms.h"
#include "fakes/NamedPipe.h"
#include "fakes/TempFolder.h"
#include "help/Example.h"

namespace vlq {
namespace {

using namespace region;
using test::Editor;
using test::MakeNamedPipe;
using test::PipeWatchdog;
using test::ReadBytes;
using test::TempFolder;
using test::Utf16WithMark;
using test::WriteBytes;
using FileAnswer = std::optional<std::string>;

// English texts of the save prompt and the success box; the default Editor runs in English, and
// the tests compare shown texts against these exactly.
constexpr const char* kPrompt = "Do you want to save the changes?";
constexpr const char* kSaved = "Saved successfully!";

// New and Open on a modified untitled document, through each answer of the save prompt.
TEST(DocumentCommands, TheSavePromptDecidesWhetherNewAndOpenGoOn) {
  // One row scripts the reply to the save prompt and, after Yes, the reply to the Save as dialog
  // that follows for the untitled document; goesOn says whether New or Open then replaces the
  // document.
  struct Case {
    const char* name;
    Answer answer;
    FileAnswer saveAs;  // the Save as dialog after Yes; a name inside the temporary folder
    bool goesOn;
    std::vector<std::string> messages;  // "%" stands for the chosen path
  };
  // In "yes, save fails" the name lies in a folder that does not exist, so the write fails, the
  // failure box follows the prompt and the command stops; "%" in its message becomes the whole
  // chosen path.
  const Case cases[] = {
      {"cancel", Answer::Cancel, {}, false, {kPrompt}},
      {"no", Answer::No, {}, true, {kPrompt}},
      {"yes, save as cancelled", Answer::Yes, std::nullopt, false, {kPrompt}},
      {"yes, save fails", Answer::Yes, "missing/a.vlq", false, {kPrompt, "Failed to save!\n%"}},
      {"yes, saved", Answer::Yes, "saved.vlq", true, {kPrompt, kSaved}},
  };
  // Each row runs once for New and once for Open, so both commands go through the same five
  // answers.
  for (const bool open : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(open ? "Open, " : "New, ") + c.name);
      Editor e;
      const std::string other = e.project("other.vlq", "opened");
      e.edit(7, 0, "edited");
      const std::string modifiedTitle = e.bench.title();
      e.shell.answers = {c.answer};
      // chosen is filled only when Yes comes with a file name, and only those rows carry a "%" in
      // their expected messages.
      std::string chosen;
      if (c.answer == Answer::Yes) {
        if (c.saveAs) chosen = e.folder.file(*c.saveAs);
        // The Save as reply is queued before Open's own file, because the prompt's Save as dialog
        // comes up before Open's dialog.
        e.shell.fileAnswers.push_back(c.saveAs ? FileAnswer(chosen) : std::nullopt);
      }
      if (open) e.shell.fileAnswers.push_back(other);

      open ? OpenDocument(e.bench) : NewDocument(e.bench);

      std::vector<std::string> expected;
      for (std::string text : c.messages) {
        // Only the first "%" of a message is replaced, which is all the rows use.
        if (const auto at = text.find('%'); at != std::string::npos) text.replace(at, 1, chosen);
        expected.push_back(text);
      }
      EXPECT_EQ(e.messageTexts(), expected);
      // Only a row that saved checks the disk: the edited text must have reached the chosen file.
      if (c.saveAs && c.goesOn) {
        EXPECT_NE(ReadBytes(chosen).find("C1=edited\r\n"), std::string::npos);
      }
      // When the command stops, the edited text, the modified title, the empty path and the undo
      // history all stay, and no busy state was turned on beyond the edit's own pair.
      if (!c.goesOn) {
        EXPECT_EQ(e.sheet.text(7, 0), "edited");
        EXPECT_EQ(e.bench.title(), modifiedTitle);
        EXPECT_EQ(e.bench.currentPath, "");
        EXPECT_TRUE(e.bench.history.canUndo());
        EXPECT_TRUE(e.shell.busyChanges.size() == 2u);  // only the edit's
        continue;
      }
      // When it goes on, the sheet shows the opened file's text for Open or nothing for New, and
      // undo can no longer bring "edited" back.
      EXPECT_EQ(e.sheet.text(7, 0), open ? "opened" : "");
      EXPECT_EQ(e.bench.title(), open ? titleForFile(e.bench, other) : e.bench.untitledTitle());
      EXPECT_EQ(e.bench.currentPath, open ? other : "");
      EXPECT_TRUE(e.undoOff());  // the history belongs to the document that was left
      undoCommand(e.bench);
      EXPECT_EQ(e.sheet.text(7, 0), open ? "opened" : "");
    }
  }
}

// Each setup line puts in a kind of state that New must clear: a cell, an item name, a roof check
// and correlation state, a visible line, the overview, a menu check, the autosave box, the save
// pane and the path.
TEST(DocumentCommands, NewEmptiesTheDocumentAndItsSurroundings) {
  Editor e;
  e.edit(7, 18, "2");
  e.edit(7, 21, "9");
  e.bench.setItemName(22, "A");
  e.bench.roof.SetChecked(2, true);
  e.bench.roof.SetState(190, CorrelationState::Negative);
  e.bench.lines.placeForCell(7, 21, true, true);
  ASSERT_TRUE(e.bench.lines.line(1).visible);
  e.bench.overview.open = true;
  e.bench.setMenuCheck(&MenuState::markTop3, true);
  e.bench.setAutosaveInterval("5");
  e.bench.setStatusText(kSavePane, "Last time (Manual): 08:00:00");
  e.bench.currentPath = e.folder.file("old.vlq");
  e.shell.answers = {Answer::No};
  // Each reading of the fake clock advances it by this step, so the timing pane must show 0.25
  // seconds for New.
  e.time.step = 250;
  // Cleared so that only New's own busy on and off are left to check.
  e.shell.busyChanges.clear();
  NewDocument(e.bench);

  EXPECT_EQ(e.sheet.text(7, 21), "");
  // New recalculates, so computed cells show the results of an empty sheet rather than blanks.
  EXPECT_EQ(e.sheet.text(22, 21), "0");  // recalculated
  EXPECT_EQ(e.sheet.text(7, kSalesPointColumn), "1");
  EXPECT_EQ(e.bench.labels[22].caption(), "");
  EXPECT_FALSE(e.bench.roof.IsChecked(2));
  EXPECT_EQ(e.bench.roof.GetState(190), CorrelationState::None);
  for (int n = 1; n <= 8; ++n) EXPECT_FALSE(e.bench.lines.line(n).visible) << n;
  EXPECT_FALSE(e.bench.overview.open);
  EXPECT_FALSE(e.bench.menus.markTop3);
  EXPECT_FALSE(e.bench.chartsVisible);
  EXPECT_EQ(e.bench.autosaveText(), "");
  EXPECT_EQ(e.bench.currentPath, "");
  EXPECT_EQ(e.bench.title(), "Velquor (VLQ  v3.3) - Untitled.vlq");
  EXPECT_EQ(e.bench.statusText(kTimingPane), "Time Consumption (New file): 0.25 Sec.");
  EXPECT_EQ(e.bench.statusText(kSavePane), "");
  EXPECT_TRUE(e.bench.toolbarEnabled[kSaveButton]);  // New leaves the Save button as it was
  EXPECT_EQ(e.shell.busyChanges, (std::vector<bool>{true, false}));
}

// The last chosen file is preset so the test can see that the Open dialog starts from it and that
// the chosen path replaces it afterwards.
TEST(DocumentCommands, OpenLoadsRecalculatesAndCleansUp) {
  Editor e;
  const std::string path = e.project("a.vlq", "opened");
  e.bench.lastChosenFile = "/somewhere/last.vlq";
  e.bench.overview.open = true;
  e.bench.setStatusText(kSavePane, "Last time (Manual): 08:00:00");
  e.edit(8, 0, "x");  // modified, Save enabled
  e.shell.answers = {Answer::No};
  e.shell.fileAnswers = {path};
  // With the fake clock stepping 16 ms, the timing pane must read 0.016 seconds.
  e.time.step = 16;
  OpenDocument(e.bench);

  ASSERT_EQ(e.shell.fileRequests.size(), 1u);
  EXPECT_EQ(e.shell.fileRequests[0], std::make_pair(Shell::FileMode::Open, std::string("/somewhere/last.vlq")));
  EXPECT_EQ(e.bench.lastChosenFile, path);
  EXPECT_EQ(e.sheet.text(7, 0), "opened");
  EXPECT_EQ(e.sheet.text(8, 0), "");
  EXPECT_EQ(e.sheet.text(22, 21), "6");  // 2 x 3, recalculated
  EXPECT_EQ(e.bench.title(), "Velquor (VLQ  v3.3) - " + path);
  EXPECT_EQ(e.bench.currentPath, path);
  EXPECT_FALSE(e.bench.toolbarEnabled[kSaveButton]);
  EXPECT_FALSE(e.bench.overview.open);
  EXPECT_EQ(e.bench.statusText(kTimingPane), "Time Consumption (Open file): 0.016 Sec.");
  EXPECT_EQ(e.bench.statusText(kSavePane), "");

  // A file that cannot be read changes nothing and says so.
  e.edit(9, 0, "kept");
  const std::string title = e.bench.title();
  const std::string missing = e.folder.file("gone.vlq");
  e.shell.messages.clear();
  e.shell.answers = {Answer::No};
  e.shell.fileAnswers = {missing};
  OpenDocument(e.bench);
  // Two boxes: the save prompt, answered No, then the failure.
  ASSERT_EQ(e.shell.messages.size(), 2u);
  EXPECT_EQ(e.shell.messages[1].text, "Failed to open!\n" + missing);
  EXPECT_EQ(e.shell.messages[1].title, "Message:");
  EXPECT_EQ(e.shell.messages[1].icon, MessageIcon::Stop);
  EXPECT_EQ(e.sheet.text(9, 0), "kept");
  EXPECT_EQ(e.bench.title(), title);
  EXPECT_EQ(e.bench.currentPath, path);
  // A failed Open keeps the undo history, and the busy state ends off.
  EXPECT_TRUE(e.bench.history.canUndo());
  EXPECT_EQ(e.shell.busyChanges.back(), false);

  // A cancelled dialog changes nothing either.
  e.shell.messages.clear();
  // No file answer is queued for this Open's dialog, so the dialog gets no file and the document
  // must stay as it was.
  e.shell.answers = {Answer::No};
  OpenDocument(e.bench);
  EXPECT_EQ(e.sheet.text(9, 0), "kept");
  EXPECT_EQ(e.bench.title(), title);
}

// What holds no project, and what is no file, is refused before anything
// changes; the box says which of the two it was.
TEST(DocumentCommands, OpenRefusesWhatHoldsNoProjectAndKeepsTheDocument) {
  // Rows with holdsNoProject must add the "not a project file" line to the failure; the pipe and
  // the folder get only the plain failure text.
  struct Case {
    const char* name;
    std::string bytes;  // of the file; "pipe" and "folder" make those instead
    bool holdsNoProject;
  };
  // The picture row builds its string with an explicit length of 16, so the zero bytes inside it
  // stay in the file instead of ending the string early.
  const Case cases[] = {
      {"plain text", "Hello\r\nworld\r\n", true},
      {"settings", "[Settings]\r\nLan=EN\r\n", true},
      {"a memo alone", "[Memo]\r\nContent=note\r\n", true},
      {"UTF-16 text", Utf16WithMark(u"[Velquor]\r\nC1=x\r\n", false), true},
      {"a picture", std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16), true},
      {"pipe", "", false},
      {"folder", "", false},
  };
  // Per language, the failure prefix, the extra line for a non-project and the box title.
  const struct {
    Language language;
    std::string failed, notProject, title;
  } languages[] = {{Language::English, "Failed to open!\n", "\nThis file is not a project file.", "Message:"},
                   {Language::Chinese, "打开失败！\n", "\n该文件不是项目文件。", "信息："}};
  for (const auto& l : languages) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      Editor e(l.language);
      const std::string opened = e.project("a.vlq", "first");
      e.shell.fileAnswers = {opened};
      OpenDocument(e.bench);
      e.edit(9, 0, "kept");
      const std::string title = e.bench.title();
      const std::string path = e.folder.file(std::string(c.name) + ".vlq");
      // The pipe and folder rows are told apart by name; every other row writes its bytes under a
      // .vlq name.
      if (c.bytes.empty() && c.name == std::string("pipe")) {
        MakeNamedPipe(path);
      } else if (c.name == std::string("folder")) {
        std::filesystem::create_directory(path);
      } else {
        WriteBytes(path, c.bytes);
      }
      e.shell.messages.clear();
      e.shell.answers = {Answer::No};
      e.shell.fileAnswers = {path};
      {
        // The watchdog spans only the Open call, which must not have waited on the path; that
        // matters for the pipe row.
        PipeWatchdog watchdog(path);
        OpenDocument(e.bench);
        EXPECT_FALSE(watchdog.waited());
      }
      ASSERT_EQ(e.shell.messages.size(), 2u);  // the save prompt and the failure
      EXPECT_EQ(e.shell.messages[1].text, l.failed + path + (c.holdsNoProject ? l.notProject : ""));
      EXPECT_EQ(e.shell.messages[1].title, l.title);
      EXPECT_EQ(e.shell.messages[1].icon, MessageIcon::Stop);
      EXPECT_EQ(e.sheet.text(7, 0), "first");
      EXPECT_EQ(e.sheet.text(9, 0), "kept");
      EXPECT_EQ(e.bench.title(), title);
      EXPECT_EQ(e.bench.currentPath, opened);
      EXPECT_TRUE(e.bench.history.canUndo());
      EXPECT_EQ(e.shell.busyChanges.back(), false);
    }
  }
}

// A file with nothing in it is an empty project.
TEST(DocumentCommands, AnEmptyFileOpensAsAnEmptyDocument) {
  // Three contents that hold no entries: nothing, a blank line with a space, and a UTF-8
  // byte-order mark alone; each must open without a failure box.
  for (const std::string bytes : {"", "\r\n \r\n", "\xEF\xBB\xBF"}) {
    Editor e;
    e.edit(7, 0, "old");
    const std::string path = e.folder.file("empty.vlq");
    WriteBytes(path, bytes);
    e.shell.answers = {Answer::No};
    e.shell.fileAnswers = {path};
    OpenDocument(e.bench);
    EXPECT_EQ(e.shell.messages.size(), 1u) << bytes;  // the save prompt only
    EXPECT_EQ(e.sheet.text(7, 0), "");
    EXPECT_EQ(e.bench.currentPath, path);
  }
}

// A project that another program saved with a byte-order mark or other line
// ends opens with its values, and Save writes it back as one section in
// GB18030 with CR LF, the memo kept.
TEST(DocumentCommands, ProjectsInOtherFormsOpenAndSaveBackInTheUsualForm) {
  // The memo comes first in every form, and after Save it must still lead the file, ahead of the
  // single project section.
  const std::string memo = "[Memo]\r\nContent=第一行#hhf第二行\r\n";
  const std::string text = memo + "[Velquor(VLQ)]\r\nC1=安静 𠀀\r\nCI1=2\r\nC1T1=3\r\nCCA=甲\r\n";
  const std::u16string text16 =
      u"[Memo]\r\nContent=第一行#hhf第二行\r\n"
      u"[Velquor(VLQ)]\r\nC1=安静 𠀀\r\nCI1=2\r\nC1T1=3\r\nCCA=甲\r\n";
  // Removes each LF, leaving CR alone as the line end.
  const auto crOnly = [](std::string bytes) {
    std::erase(bytes, '\n');
    return bytes;
  };
  // The same project in four forms: UTF-8 with a mark, that with CR-only ends, UTF-16 with a mark,
  // and GB18030 with CR-only ends.
  const struct {
    const char* name;
    std::string bytes;
  } forms[] = {
      {"UTF-8 mark", "\xEF\xBB\xBF" + text},
      {"UTF-8 mark, CR", "\xEF\xBB\xBF" + crOnly(text)},
      {"UTF-16 mark", Utf16WithMark(text16, false)},
      {"GB18030, CR", crOnly(utf8ToGb18030(text))},
  };
  for (const auto& form : forms) {
    SCOPED_TRACE(form.name);
    Editor e;
    const std::string path = e.folder.file("other.vlq");
    WriteBytes(path, form.bytes);
    e.shell.fileAnswers = {path};
    OpenDocument(e.bench);
    EXPECT_TRUE(e.shell.messages.empty());
    EXPECT_EQ(e.sheet.text(7, 0), "安静 𠀀");
    EXPECT_EQ(e.bench.labels[22].caption(), "甲");
    EXPECT_EQ(e.sheet.text(22, 21), "6");  // 2 x 3, recalculated

    // Changing one value makes Save write the whole file again, so the written form can be
    // checked; the edited cell must come out as CI1=4.
    e.edit(7, 18, "4");
    ASSERT_TRUE(SaveDocument(e.bench));
    const std::string saved = ReadBytes(path);
    EXPECT_TRUE(saved.starts_with(utf8ToGb18030(memo) + "[Velquor(VLQ)]\r\n"));
    // The first and the last place of the section header agree only when it appears once.
    EXPECT_EQ(saved.find("[Velquor(VLQ)]"), saved.rfind("[Velquor(VLQ)]"));
    EXPECT_NE(saved.find(utf8ToGb18030("\r\nC1=安静 𠀀\r\nCI1=4\r\n")), std::string::npos);
    // Each CR or LF found must start a CR LF pair; stepping by two jumps over the pair, so a lone
    // CR or a lone LF fails.
    for (std::size_t at = 0; (at = saved.find_first_of("\r\n", at)) != std::string::npos; at += 2)
      ASSERT_EQ(saved.compare(at, 2, "\r\n"), 0) << "a line end other than CR LF at " << at;

    // Opening the saved file again must give back both the untouched text and the edited value.
    e.shell.fileAnswers = {path};
    OpenDocument(e.bench);
    EXPECT_EQ(e.sheet.text(7, 0), "安静 𠀀");
    EXPECT_EQ(e.sheet.text(7, 18), "4");
  }
}

// Texts with private-use characters, which the system's converter cannot
// write, are saved and come back unchanged.
TEST(DocumentCommands, PrivateUseCharactersAreSavedAndComeBack) {
  // Texts with private-use characters, with a character outside the basic plane, and an item name
  // made of a private-use character.
  Editor e;
  const std::string texts[] = {"竖排\uE78D\uE796", "\uE816 \uE864", "𠂇"};
  for (int j = 0; j < 3; ++j) e.edit(7 + j, 0, texts[j]);
  e.bench.setItemName(2, "\uE81E");
  const std::string path = e.folder.file("private.vlq");
  e.shell.fileAnswers = {path};
  ASSERT_TRUE(SaveDocumentAs(e.bench));
  EXPECT_EQ(ReadBytes(path).find("\x84\x31\xA4\x37"), std::string::npos);  // no replacement character

  // The item name is emptied before reopening, so the caption can only come back from the file.
  e.bench.setItemName(2, "");
  e.shell.fileAnswers = {path};
  OpenDocument(e.bench);
  for (int j = 0; j < 3; ++j) EXPECT_EQ(e.sheet.text(7 + j, 0), texts[j]);
  EXPECT_EQ(e.bench.labels[2].caption(), "\uE81E");
}

// Save on a named pipe neither waits for a reader nor puts a file in its place.
TEST(DocumentCommands, SaveRefusesANamedPipe) {
  // The pipe is made the titled document's file, and the edit puts "*" on its title.
  Editor e;
  const std::string pipe = MakeNamedPipe(e.folder.file("pipe.vlq"));
  e.bench.currentPath = pipe;
  e.bench.setTitle(titleForFile(e.bench, pipe));
  e.edit(7, 0, "unsaved");
  {
    PipeWatchdog watchdog(pipe);
    EXPECT_FALSE(SaveDocument(e.bench));
    EXPECT_FALSE(watchdog.waited());
  }
  ASSERT_EQ(e.shell.messages.size(), 1u);
  EXPECT_EQ(e.shell.messages[0].text, "Failed to save!\n" + pipe);
  // After the refused save the path must still be a FIFO, with no regular file put in its place.
  EXPECT_TRUE(std::filesystem::is_fifo(pipe));
  EXPECT_EQ(e.bench.title(), titleForFile(e.bench, pipe) + "*");
}

// Two edits of the same cell leave "1" as the last edit's previous text; the opened file holds a
// value that the input rule refuses.
TEST(DocumentCommands, AValueRejectedAfterOpenDoesNotComeFromTheOldDocument) {
  Editor e;
  e.edit(7, 21, "1");
  e.edit(7, 21, "3");  // the last edit's previous text is "1"
  const std::string path = e.folder.file("bad.vlq");
  WriteBytes(path, "[Velquor(VLQ)]\r\nC1T1=7\r\n");
  // No answers the save prompt, Ok closes the input-rule box that comes up during the load.
  e.shell.answers = {Answer::No, Answer::Ok};
  e.shell.fileAnswers = {path};
  OpenDocument(e.bench);
  ASSERT_EQ(e.shell.messages.size(), 2u);  // the save prompt and the input rule
  // The refused cell ends empty and does not take the "1" that the old document's history held.
  EXPECT_EQ(e.sheet.text(7, 21), "");
}

TEST(DocumentCommands, SaveWritesTheFileAndClearsTheMarker) {
  Editor e;
  e.edit(7, 0, "first");

  // Untitled: Save asks for a file; cancelling it changes nothing.
  e.shell.fileAnswers = {std::nullopt};
  // For an untitled document Save asks for a file, and a cancelled dialog makes it return false.
  EXPECT_FALSE(SaveDocument(e.bench));
  ASSERT_EQ(e.shell.fileRequests.size(), 1u);
  EXPECT_EQ(e.shell.fileRequests[0].first, Shell::FileMode::Save);
  EXPECT_EQ(e.bench.title(), "Velquor (VLQ  v3.3) - Untitled.vlq*");
  EXPECT_EQ(e.bench.currentPath, "");
  EXPECT_EQ(e.bench.statusText(kSavePane), "");
  EXPECT_TRUE(e.shell.messages.empty());

  const std::string path = e.folder.file("a.vlq");
  e.shell.fileAnswers = {path};
  EXPECT_TRUE(SaveDocument(e.bench));
  // Save on an untitled document is timed as Save as.
  EXPECT_EQ(e.bench.statusText(kTimingPane), "Time Consumption (Save as): 0 Sec.");

  e.edit(7, 0, "second");
  // With the clock stepping 1500 ms, the pane must read 1.5 seconds.
  e.time.step = 1500;
  EXPECT_TRUE(SaveDocument(e.bench));
  EXPECT_EQ(e.shell.fileRequests.size(), 2u);  // no dialog for a titled document
  EXPECT_NE(ReadBytes(path).find("\r\nC1=second\r\n"), std::string::npos);
  EXPECT_EQ(e.bench.title(), "Velquor (VLQ  v3.3) - " + path);
  EXPECT_FALSE(e.bench.toolbarEnabled[kSaveButton]);
  EXPECT_EQ(e.bench.statusText(kTimingPane), "Time Consumption (Save file): 1.5 Sec.");
  EXPECT_EQ(e.bench.statusText(kSavePane), "Last time (Manual): 09:05:03");
  ASSERT_EQ(e.shell.messages.size(), 2u);
  EXPECT_EQ(e.shell.messages[1].text, kSaved);
  EXPECT_EQ(e.shell.messages[1].title, "Message:");
  EXPECT_EQ(e.shell.messages[1].icon, MessageIcon::Information);
  EXPECT_EQ(e.shell.messages[1].buttons, MessageButtons::Ok);

  // Save as to another file: the memo of the first file stays there.
  WriteBytes(path, ReadBytes(path) + "[Memo]\r\nContent=note\r\n");
  const std::string copy = e.folder.file("b.vlq");
  e.shell.fileAnswers = {copy};
  EXPECT_TRUE(SaveDocumentAs(e.bench));
  EXPECT_EQ(e.shell.fileRequests.back().second, path);  // the last chosen file is preset
  EXPECT_EQ(e.bench.currentPath, copy);
  EXPECT_EQ(ReadBytes(copy).find("[Memo]"), std::string::npos);
  EXPECT_NE(ReadBytes(path).find("[Memo]"), std::string::npos);
}

// Both targets are expected to fail to be written: a file in a folder that does not exist and a
// file under /proc.
TEST(DocumentCommands, AFailedSaveKeepsEverythingAsItWas) {
  Editor e;
  TempFolder readOnly;
  for (const std::string& target : {e.folder.file("missing/a.vlq"), std::string("/proc/vlq.vlq")}) {
    SCOPED_TRACE(target);
    e.bench.currentPath = target;
    e.bench.setTitle(titleForFile(e.bench, target));
    // The save pane is preset so the test can see that a failure leaves it as it was.
    e.bench.setStatusText(kSavePane, "Last time (Autosave): 08:00:00");
    e.edit(7, 0, "unsaved");
    e.shell.messages.clear();
    EXPECT_FALSE(SaveDocument(e.bench));
    ASSERT_EQ(e.shell.messages.size(), 1u);
    EXPECT_EQ(e.shell.messages[0].text, "Failed to save!\n" + target);
    EXPECT_EQ(e.shell.messages[0].title, "Message:");
    EXPECT_EQ(e.shell.messages[0].icon, MessageIcon::Stop);
    EXPECT_EQ(e.bench.title(), titleForFile(e.bench, target) + "*");
    EXPECT_EQ(e.bench.currentPath, target);
    EXPECT_EQ(e.bench.statusText(kSavePane), "Last time (Autosave): 08:00:00");
    EXPECT_TRUE(e.bench.toolbarEnabled[kSaveButton]);
  }
  // Save as into a place that cannot be written leaves the old path.
  e.shell.messages.clear();
  // Save as to another place that cannot be written keeps the path of the last loop target.
  e.shell.fileAnswers = {std::string("/proc/other.vlq")};
  EXPECT_FALSE(SaveDocumentAs(e.bench));
  EXPECT_EQ(e.bench.currentPath, "/proc/vlq.vlq");
  EXPECT_EQ(e.shell.messages.at(0).text, "Failed to save!\n/proc/other.vlq");
}

TEST(DocumentCommands, TextsFollowTheLanguage) {
  struct Case {
    Language language;
    std::string titlePrefix, saved, savedTitle, manual, failed, prompt, promptTitle, quit;
  };
  const Case cases[] = {
      {Language::English, "Velquor (VLQ  v3.3) - ", "Saved successfully!", "Message:", "Last time (Manual): ",
       "Failed to save!\n", "Do you want to save the changes?", "Warning:", "Are you sure you want to quit?"},
      {Language::Chinese, "Velquor（VLQ  v3.3）- ", "保存成功！", "信息：", "最近保存（手动）：", "保存失败！\n",
       "是否保存修改？", "警告：", "确认退出吗？"},
  };
  for (const Case& c : cases) {
    Editor e(c.language);
    const std::string path = e.folder.file("文件.vlq");
    EXPECT_EQ(titleForFile(e.bench, path), c.titlePrefix + path);
    e.shell.fileAnswers = {path};
    ASSERT_TRUE(SaveDocumentAs(e.bench));
    EXPECT_EQ(e.bench.title(), c.titlePrefix + path);
    EXPECT_EQ(e.bench.statusText(kSavePane), c.manual + "09:05:03");
    EXPECT_EQ(e.shell.messages.back().text, c.saved);
    EXPECT_EQ(e.shell.messages.back().title, c.savedTitle);

    // An unwritable path makes the next Save fail, so the failure box's text and title can be
    // checked per language.
    e.bench.currentPath = "/proc/x.vlq";
    EXPECT_FALSE(SaveDocument(e.bench));
    EXPECT_EQ(e.shell.messages.back().text, c.failed + "/proc/x.vlq");
    EXPECT_EQ(e.shell.messages.back().title, c.savedTitle);

    // After the successful Save as the document is clean, so Exit shows the quit confirmation;
    // Cancel keeps the program running.
    e.shell.answers = {Answer::Cancel};
    ExitProgram(e.bench);
    EXPECT_EQ(e.shell.messages.back().text, c.quit);
    EXPECT_EQ(e.shell.messages.back().title, c.promptTitle);
    // Marking the document modified makes New show the save prompt, which Cancel then closes.
    MarkModified(e.bench);
    e.shell.answers = {Answer::Cancel};
    NewDocument(e.bench);
    EXPECT_EQ(e.shell.messages.back().text, c.prompt);
    EXPECT_EQ(e.shell.messages.back().title, c.promptTitle);
    EXPECT_EQ(e.shell.messages.back().icon, MessageIcon::Warning);
    EXPECT_EQ(e.shell.messages.back().buttons, MessageButtons::YesNoCancel);
  }
}

TEST(DocumentCommands, ExitAndTheCloseBoxAskFirst) {
  struct Case {
    const char* name;
    bool modified;
    Answer answer;
    FileAnswer saveAs;  // after Yes on the untitled document
    bool ends;
    MessageButtons buttons;
  };
  // A clean document gets the OK/Cancel quit confirmation, while a modified one gets the
  // Yes/No/Cancel save prompt; a failed or cancelled save keeps the program running.
  const Case cases[] = {
      {"clean, OK", false, Answer::Ok, {}, true, MessageButtons::OkCancel},
      {"clean, Cancel", false, Answer::Cancel, {}, false, MessageButtons::OkCancel},
      {"modified, No", true, Answer::No, {}, true, MessageButtons::YesNoCancel},
      {"modified, Cancel", true, Answer::Cancel, {}, false, MessageButtons::YesNoCancel},
      {"modified, Yes, Save as cancelled", true, Answer::Yes, std::nullopt, false, MessageButtons::YesNoCancel},
      {"modified, Yes, save fails", true, Answer::Yes, "/proc/x.vlq", false, MessageButtons::YesNoCancel},
      {"modified, Yes, saved", true, Answer::Yes, "saved.vlq", true, MessageButtons::YesNoCancel},
  };
  for (const bool closeBox : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(closeBox ? "close box, " : "Exit, ") + c.name);
      Editor e;
      if (c.modified) e.edit(7, 0, "edited");
      e.shell.answers = {c.answer};
      std::string chosen;
      if (c.answer == Answer::Yes) {
        // A name that starts with "/" is used as given; any other name is placed in the temporary
        // folder.
        if (c.saveAs) chosen = c.saveAs->starts_with("/") ? *c.saveAs : e.folder.file(*c.saveAs);
        e.shell.fileAnswers.push_back(c.saveAs ? FileAnswer(chosen) : std::nullopt);
      }
      if (closeBox) {
        // The close box returns whether closing goes on, while Exit is judged only by the fake
        // shell's quit request.
        EXPECT_EQ(onCloseRequest(e.bench), c.ends);
      } else {
        ExitProgram(e.bench);
      }
      EXPECT_EQ(e.shell.quitRequested, c.ends);
      ASSERT_FALSE(e.shell.messages.empty());
      EXPECT_EQ(e.shell.messages[0].buttons, c.buttons);
      EXPECT_EQ(e.shell.messages[0].icon, MessageIcon::Warning);
      if (c.ends && c.saveAs) {
        EXPECT_NE(ReadBytes(chosen).find("C1=edited"), std::string::npos);
      }
    }
  }
}

// Every command that replaces the document asks about a typed memo first, then
// about the document, before anything changes (Open before its file dialog).
// Cancel at either leaves everything as it was; Yes to the memo writes it into
// the file it was typed for, before that document goes.
TEST(DocumentCommands, ReplacingCommandsAskAboutTheMemoFirst) {
  // Every command is wrapped to one signature; only "file given" uses the other file's path.
  const struct {
    const char* name;
    std::function<void(Workbench&, const std::string& other)> run;
    bool ends;  // the program, rather than the document
  } commands[] = {
      {"New", [](Workbench& b, const std::string&) { NewDocument(b); }, false},
      {"Open", [](Workbench& b, const std::string&) { OpenDocument(b); }, false},
      {"Example", [](Workbench& b, const std::string&) { showExample(b, seededDraw(3)); }, false},
      {"Next phase", [](Workbench& b, const std::string&) { makeNextPhase(b); }, false},
      {"file given", [](Workbench& b, const std::string& other) { openGivenFile(b, other); }, false},
      {"Exit", [](Workbench& b, const std::string&) { ExitProgram(b); }, true},
      {"close box", [](Workbench& b, const std::string&) { onCloseRequest(b); }, true},
  };
  constexpr const char* kMemoPrompt = "Do you want to save the memo?\n%";
  constexpr const char* kQuit = "Are you sure you want to quit?";
  struct Case {
    const char* name;
    bool modified;
    std::vector<Answer> answers;  // the memo's success box takes an OK
    bool goesOn;
    bool memoSaved;
    std::vector<std::string> messages;  // "%" stands for the document's file
  };
  // Answers go in order: the memo prompt, the Ok for the memo's success box after Yes, then the
  // document's save prompt.
  const Case cases[] = {
      {"memo cancelled", true, {Answer::Cancel}, false, false, {kMemoPrompt}},
      {"memo no, document cancelled", true, {Answer::No, Answer::Cancel}, false, false, {kMemoPrompt, kPrompt}},
      {"memo yes, document cancelled",
       true,
       {Answer::Yes, Answer::Ok, Answer::Cancel},
       false,
       true,
       {kMemoPrompt, "The memo was saved successfully!", kPrompt}},
      {"memo yes, document no",
       true,
       {Answer::Yes, Answer::Ok, Answer::No},
       true,
       true,
       {kMemoPrompt, "The memo was saved successfully!", kPrompt}},
      {"memo no, document no", true, {Answer::No, Answer::No}, true, false, {kMemoPrompt, kPrompt}},
      {"clean, memo no", false, {Answer::No}, true, false, {kMemoPrompt}},
  };
  for (const auto& command : commands) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(command.name) + ", " + c.name);
      Editor e;
      const std::string a = e.project("a.vlq", "first");
      // The opened file carries its own memo, so the test can tell the typed memo from the stored
      // one.
      WriteBytes(a, ReadBytes(a) + "[Memo]\r\nContent=memo of a\r\n");
      const std::string other = e.project("other.vlq", "other");
      ASSERT_TRUE(openDocumentAt(e.bench, a));
      // A named technical requirement, so that Next phase has something to carry.
      e.bench.setItemName(2, "Grip");
      e.sheet.setText(kNameRow, techColumn(1), "Grip");
      if (c.modified) e.edit(7, 0, "edited");
      // The memo is shown and typed into but not saved, so every command must ask about it.
      showMemo(e.bench);
      onMemoEdited(e.bench, "typed for a");
      // Snapshots of the file's bytes and of the project's values, compared after the command.
      const std::string fileBefore = ReadBytes(a);
      const ProjectValues before = collectProject(e.bench);
      const std::string title = e.bench.title();
      e.shell.messages.clear();
      e.shell.answers = {c.answers.begin(), c.answers.end()};
      // A clean document under Exit or the close box goes on to the quit confirmation after the
      // memo prompt; Ok lets the quit go through.
      if (command.ends && !c.modified) e.shell.answers.push_back(Answer::Ok);  // the quit confirmation
      e.shell.fileAnswers = {other};
      // Records how many boxes had been shown when the file dialog came up; for Open this must
      // equal all the prompts expected.
      std::size_t askedBeforeDialog = 0;
      e.shell.duringFileRequest = [&] { askedBeforeDialog = e.shell.messages.size(); };

      command.run(e.bench, other);

      std::vector<std::string> expected;
      // A trailing "%" is replaced with the path of the file the memo was typed for.
      for (const std::string& m : c.messages) expected.push_back(m.ends_with("%") ? m.substr(0, m.size() - 1) + a : m);
      if (command.ends && !c.modified && c.goesOn) expected.push_back(kQuit);
      const std::vector<std::string> shown = e.messageTexts();
      ASSERT_GE(shown.size(), expected.size());
      // Only the leading messages are compared, since a command that goes on may show more boxes
      // after them.
      EXPECT_EQ(std::vector<std::string>(shown.begin(), shown.begin() + expected.size()), expected);
      EXPECT_EQ(e.shell.messages[0].buttons, MessageButtons::YesNoCancel);
      EXPECT_EQ(readMemo(a), c.memoSaved ? "typed for a" : "memo of a");
      EXPECT_EQ(readMemo(other), "");
      if (!c.memoSaved) {
        EXPECT_EQ(ReadBytes(a), fileBefore);
      }
      // The memo went in alone: the document section still holds the file's own requirement.
      EXPECT_EQ(parseProject(ReadBytes(a))[projectKeyIndex("C1")], "first");
      if (!c.goesOn) {
        EXPECT_EQ(collectProject(e.bench), before);
        EXPECT_EQ(e.bench.currentPath, a);
        EXPECT_EQ(e.bench.memo.text, "typed for a");
        // The memo still counts as edited unless Yes wrote it into its file.
        EXPECT_EQ(e.bench.memo.edited, !c.memoSaved);
        EXPECT_TRUE(e.bench.memo.open);
        EXPECT_FALSE(e.shell.quitRequested);
        EXPECT_TRUE(e.shell.fileRequests.empty());
        if (!c.memoSaved) {
          EXPECT_EQ(e.bench.title(), title);
        }
        continue;
      }
      if (command.ends) {
        EXPECT_TRUE(e.shell.quitRequested);
        continue;
      }
      if (std::string(command.name) == "Open") {
        EXPECT_EQ(askedBeforeDialog, expected.size());
      }
      // A command that went on must have replaced the document's values.
      EXPECT_NE(collectProject(e.bench), before);
      // The window shows the new document's memo; nothing typed is carried over.
      EXPECT_FALSE(e.bench.memo.text == "typed for a");
      EXPECT_EQ(e.bench.memo.path, e.bench.currentPath);
    }
  }
}

// The memo's question in Chinese, before the save prompt.
TEST(DocumentCommands, TheMemoQuestionInChinese) {
  Editor e(Language::Chinese);
  const std::string a = e.project("a.vlq", "first");
  ASSERT_TRUE(openDocumentAt(e.bench, a));
  e.edit(7, 0, "edited");
  showMemo(e.bench);
  onMemoEdited(e.bench, "备忘");
  e.shell.messages.clear();
  // No to the memo prompt, then Cancel at the save prompt, so New stops after both Chinese texts
  // have been shown.
  e.shell.answers = {Answer::No, Answer::Cancel};
  NewDocument(e.bench);
  EXPECT_EQ(e.messageTexts(), (std::vector<std::string>{"是否保存备忘？\n" + a, "是否保存修改？"}));
  EXPECT_EQ(e.shell.messages[0].title, "警告：");
}

// A file handed over by a relative path (a command line) is listed by its
// whole path; a file that could not be opened is not listed.
TEST(DocumentCommands, OpenedFilesAreRememberedByTheirWholePath) {
  Editor e;
  const std::string project = e.project("plan.vlq", "opened");
  const std::string text = e.folder.file("notes.vlq");
  WriteBytes(text, "Shopping list\r\n");
  const std::filesystem::path before = std::filesystem::current_path();
  // The working folder is switched so that "./plan.vlq" and "notes.vlq" resolve inside the
  // temporary folder, and it is restored right after the two calls, before any check.
  std::filesystem::current_path(e.folder.path);
  const bool opened = openGivenFile(e.bench, "./plan.vlq");
  const bool refused = !openGivenFile(e.bench, "notes.vlq");
  std::filesystem::current_path(before);
  EXPECT_TRUE(opened);
  EXPECT_TRUE(refused);
  // Only the project that opened is listed, under the whole path that e.project returned, and the
  // settings hold it as the first and only recent entry.
  EXPECT_EQ(e.bench.recentFiles(), std::vector<std::string>{project});
  EXPECT_EQ(e.settings.read("Recent1"), project);
  EXPECT_EQ(e.settings.read("Recent2"), "");
}

}  // namespace
}  // namespace vlq
