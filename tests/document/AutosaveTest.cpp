#include <gtest/gtest.h>

#include <filesystem>
#include <utility>

#include "app/Language.h"
#include "app/Themes.h"
#include "document/Autosave.h"
#include "document/DocumentCommands.h"
#include "fakes/Editor.h"

namespace vlq {
namespace {

using test::Editor;
using test::ReadBytes;
using test::WriteBytes;

constexpr const char* kBoxText = "Please input a number: '[1-15]'";

// Each text is judged by itself, as it stands after one change of the box.
TEST(AutosaveInterval, EachTextOfTheBoxIsJudgedByItself) {
  const struct {
    const char* text;
    int period;  // milliseconds
    bool box;
  } cases[] = {
      {"1", 60000, false},  {"5", 300000, false}, {"15", 900000, false}, {"2.", 120000, false}, {" 3", 180000, false},
      {"1.", 60000, false}, {"0", 0, true},       {"16", 0, true},       {"ab", 0, true},       {".5", 0, true},
      {"100", 0, true},     {"1.5", 0, true},     {"1-1", 0, true},      {"1-15", 0, false},    {"", 0, false},
      {"中", 0, true},      {"5中", 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("\"") + c.text + "\"");
    Editor e;
    onAutosaveIntervalEdited(e.bench, "7");  // running before the change
    onAutosaveIntervalEdited(e.bench, c.text);
    EXPECT_EQ(e.bench.autosaveText(), c.text);  // the text stays in the box either way
    EXPECT_EQ(e.bench.autosavePeriodMs(), c.period);
    // The count starts again from zero: the timer is stopped before it is set.
    ASSERT_GE(e.timer.periods.size(), 3u);
    EXPECT_EQ(e.timer.periods[e.timer.periods.size() - (c.period ? 2 : 1)], 0);
    if (c.box) {
      ASSERT_EQ(e.shell.messages.size(), 1u);
      EXPECT_EQ(e.shell.messages[0].text, kBoxText);
      EXPECT_EQ(e.shell.messages[0].title, "Message:");
      EXPECT_EQ(e.shell.messages[0].icon, MessageIcon::Stop);
      EXPECT_EQ(e.shell.messages[0].buttons, MessageButtons::Ok);
    } else {
      EXPECT_TRUE(e.shell.messages.empty());
    }
  }
}

// Typing "1.5" one key at a time: on at "1" and "1.", the box at the third byte.
TEST(AutosaveInterval, TypingKeyByKey) {
  Editor e;
  onAutosaveIntervalEdited(e.bench, "1");
  onAutosaveIntervalEdited(e.bench, "1.");
  EXPECT_EQ(e.bench.autosavePeriodMs(), 60000);
  EXPECT_TRUE(e.shell.messages.empty());
  onAutosaveIntervalEdited(e.bench, "1.5");
  EXPECT_EQ(e.bench.autosavePeriodMs(), 0);
  EXPECT_EQ(e.messageTexts(), std::vector<std::string>{kBoxText});

  // "15" then both characters deleted: off, and no box.
  Editor f;
  for (const char* text : {"1", "15", "1", ""}) onAutosaveIntervalEdited(f.bench, text);
  EXPECT_EQ(f.bench.autosavePeriodMs(), 0);
  EXPECT_TRUE(f.shell.messages.empty());
}

TEST(AutosaveInterval, ChineseErrorBox) {
  Editor e(Language::Chinese);
  onAutosaveIntervalEdited(e.bench, "0");
  ASSERT_EQ(e.shell.messages.size(), 1u);
  EXPECT_EQ(e.shell.messages[0].text, "请输入一个数字：‘[1-15]’");
  EXPECT_EQ(e.shell.messages[0].title, "信息：");
}

// Whatever empties the box stops the autosave, without a box.
TEST(AutosaveInterval, FocusNewAndTheToolbarToggleEmptyTheBox) {
  const struct {
    const char* name;
    void (*empty)(Workbench&);
  } doors[] = {
      {"focus", onAutosaveBoxFocused},
      {"New", NewDocument},
      {"toolbar", ToggleToolbar},
  };
  for (const auto& door : doors) {
    SCOPED_TRACE(door.name);
    Editor e;
    onAutosaveIntervalEdited(e.bench, "5");
    ASSERT_EQ(e.bench.autosavePeriodMs(), 300000);
    e.shell.refreshed = 0;
    door.empty(e.bench);
    EXPECT_EQ(e.bench.autosaveText(), "");
    EXPECT_EQ(e.bench.autosavePeriodMs(), 0);
    EXPECT_FALSE(e.elapse());
    EXPECT_TRUE(e.shell.messages.empty());
    EXPECT_TRUE(e.shell.refreshed & kRefreshToolbar);  // the box shows it
  }
}

TEST(AutosaveInterval, TheTipOnTheBoxAndItsCaption) {
  for (const auto& [language, tip] : {std::pair{Language::English, "Please input an integer: 1-15"},
                                      std::pair{Language::Chinese, "输入整数：1-15"}}) {
    Editor e(language);
    onAutosaveMouseMove(e.bench, 0);
    onAutosaveMouseMove(e.bench, 1);
    ASSERT_EQ(e.shell.hints.size(), 2u);
    EXPECT_EQ(e.shell.hints[0], std::pair(HintTarget{HintTarget::Autosave, 0}, std::string(tip)));
    EXPECT_EQ(e.shell.hints[1], std::pair(HintTarget{HintTarget::Autosave, 1}, std::string(tip)));
  }
}

// "1", then a tick: the titled document is written, "*" goes, Save goes off,
// pane 2 tells the time; no box and no timing message.
TEST(AutosaveTick, WritesATitledDocumentSilently) {
  for (const auto& [language, pane] : {std::pair{Language::English, "Last time (Autosave): 09:05:03"},
                                       std::pair{Language::Chinese, "最近保存（自动）：09:05:03"}}) {
    Editor e(language);
    const std::string path = e.project("a.vlq", "old");
    e.shell.fileAnswers = {path};
    OpenDocument(e.bench);
    e.edit(7, 0, "typed");
    e.bench.setStatusText(kTimingPane, "before");
    const std::uint32_t started = e.bench.operationStartTick;
    e.shell.messages.clear();
    onAutosaveIntervalEdited(e.bench, "1");
    ASSERT_TRUE(e.elapse());

    EXPECT_NE(ReadBytes(path).find("\r\nC1=typed\r\n"), std::string::npos);
    EXPECT_EQ(e.bench.title(), titleForFile(e.bench, path));
    EXPECT_FALSE(e.bench.toolbarEnabled[kSaveButton]);
    EXPECT_EQ(e.bench.statusText(kSavePane), pane);
    EXPECT_EQ(e.bench.statusText(kTimingPane), "before");
    EXPECT_EQ(e.bench.operationStartTick, started);
    EXPECT_TRUE(e.shell.messages.empty());
    EXPECT_EQ(e.shell.fileRequests.size(), 1u);  // Open's only
    EXPECT_EQ(e.bench.autosavePeriodMs(), 60000);

    // A clean document is written too: the file takes the document again.
    WriteBytes(path, "[Velquor(VLQ)]\r\nC1=changed elsewhere\r\n");
    ASSERT_TRUE(e.elapse());
    EXPECT_NE(ReadBytes(path).find("\r\nC1=typed\r\n"), std::string::npos);
  }
}

TEST(AutosaveTick, AnUntitledDocumentAsksForAFileAtEveryTickUntilOneIsChosen) {
  Editor e;
  e.edit(7, 0, "typed");
  const std::string title = e.bench.title();
  onAutosaveIntervalEdited(e.bench, "2");
  e.shell.fileAnswers = {std::nullopt};
  ASSERT_TRUE(e.elapse());
  ASSERT_EQ(e.shell.fileRequests.size(), 1u);
  EXPECT_EQ(e.shell.fileRequests[0].first, Shell::FileMode::Save);
  EXPECT_EQ(e.bench.title(), title);
  EXPECT_EQ(e.bench.currentPath, "");
  EXPECT_TRUE(e.bench.toolbarEnabled[kSaveButton]);
  EXPECT_EQ(e.bench.statusText(kSavePane), "");
  EXPECT_TRUE(e.shell.messages.empty());
  EXPECT_EQ(e.bench.autosavePeriodMs(), 120000);

  const std::string path = e.folder.file("chosen.vlq");
  e.shell.fileAnswers = {path};
  ASSERT_TRUE(e.elapse());
  EXPECT_EQ(e.shell.fileRequests.size(), 2u);
  EXPECT_NE(ReadBytes(path).find("\r\nC1=typed\r\n"), std::string::npos);
  EXPECT_EQ(e.bench.currentPath, path);
  EXPECT_EQ(e.bench.title(), titleForFile(e.bench, path));
  EXPECT_FALSE(e.bench.toolbarEnabled[kSaveButton]);
  EXPECT_EQ(e.bench.statusText(kSavePane), "Last time (Autosave): 09:05:03");
  EXPECT_EQ(e.messageTexts(), std::vector<std::string>{"Saved successfully!"});

  // From now on the document has its file: no more questions.
  ASSERT_TRUE(e.elapse());
  EXPECT_EQ(e.shell.fileRequests.size(), 2u);
  EXPECT_EQ(e.shell.messages.size(), 1u);
}

// A tick that comes while a box or the dialog of an earlier tick waits is skipped.
TEST(AutosaveTick, SkippedWhileAModalBoxIsUp) {
  Editor e;
  e.edit(7, 0, "typed");
  onAutosaveIntervalEdited(e.bench, "1");
  bool ticked = false;
  e.shell.duringFileRequest = [&] {
    // One tick while the dialog is up (a second dialog would bring another).
    if (!std::exchange(ticked, true)) e.elapse();
  };
  e.shell.fileAnswers = {std::nullopt};
  ASSERT_TRUE(e.elapse());
  EXPECT_TRUE(ticked);
  EXPECT_EQ(e.shell.fileRequests.size(), 1u);

  // The same under a message box: the titled document is not written meanwhile.
  const std::string path = e.folder.file("a.vlq");
  e.bench.currentPath = path;
  e.shell.duringMessage = [&] { e.elapse(); };
  e.bench.message(TextId::SavePrompt, MessageIcon::Warning, MessageButtons::YesNoCancel);
  EXPECT_FALSE(std::filesystem::exists(path));
}

// A failing write is reported once, keeps "*" and Save, and tells in pane 2;
// the timer keeps running, and a save that works again ends the failure.
TEST(AutosaveTick, AFailureIsReportedOnceUntilASaveSucceeds) {
  Editor e;
  const std::filesystem::path folder = e.folder.path / "project";
  std::filesystem::create_directories(folder);
  const std::string path = (folder / "a.vlq").string();
  e.shell.fileAnswers = {path};
  SaveDocumentAs(e.bench);
  e.edit(7, 0, "unsaved");
  const std::string modified = e.bench.title();
  onAutosaveIntervalEdited(e.bench, "1");
  std::filesystem::remove_all(folder);
  e.shell.messages.clear();

  for (int tick = 0; tick < 3; ++tick) {
    SCOPED_TRACE(tick);
    e.time.local.tm_sec = 10 + tick;
    ASSERT_TRUE(e.elapse());
    EXPECT_EQ(e.bench.title(), modified);
    EXPECT_TRUE(e.bench.toolbarEnabled[kSaveButton]);
    EXPECT_EQ(e.bench.statusText(kSavePane), "Autosave failed: 09:05:1" + std::to_string(tick));
    EXPECT_EQ(e.messageTexts(), std::vector<std::string>{"Failed to save!\n" + path});
    EXPECT_EQ(e.bench.autosavePeriodMs(), 60000);
    EXPECT_FALSE(std::filesystem::exists(folder));
  }

  // The folder is back: the next tick saves, and a later failure is news again.
  std::filesystem::create_directories(folder);
  ASSERT_TRUE(e.elapse());
  EXPECT_EQ(e.bench.title(), titleForFile(e.bench, path));
  EXPECT_EQ(e.bench.statusText(kSavePane), "Last time (Autosave): 09:05:12");
  std::filesystem::remove_all(folder);
  ASSERT_TRUE(e.elapse());
  EXPECT_EQ(e.shell.messages.size(), 2u);

  // So is one after a manual save.
  std::filesystem::create_directories(folder);
  ASSERT_TRUE(SaveDocument(e.bench));
  std::filesystem::remove_all(folder);
  e.shell.messages.clear();
  ASSERT_TRUE(e.elapse());
  EXPECT_EQ(e.messageTexts(), std::vector<std::string>{"Failed to save!\n" + path});
}

// The first file chosen for an untitled document cannot be written: it is
// reported each time, and the document stays untitled.
TEST(AutosaveTick, AChosenFileThatCannotBeWrittenLeavesTheDocumentUntitled) {
  Editor e;
  e.edit(7, 0, "typed");
  onAutosaveIntervalEdited(e.bench, "1");
  const std::string path = e.folder.file("missing/a.vlq");
  for (int tick = 0; tick < 2; ++tick) {
    e.shell.fileAnswers = {path};
    ASSERT_TRUE(e.elapse());
  }
  EXPECT_EQ(e.bench.currentPath, "");
  EXPECT_TRUE(e.bench.isModified());
  EXPECT_EQ(e.messageTexts(), (std::vector<std::string>{"Failed to save!\n" + path, "Failed to save!\n" + path}));
  EXPECT_EQ(e.shell.fileRequests.size(), 2u);
}

// The language switch changes only the label of pane 2, the failure's too.
TEST(AutosaveTick, LanguageSwitchRelabelsPaneTwo) {
  const struct {
    const char* english;
    const char* chinese;
  } cases[] = {
      {"Last time (Autosave): 12:34:56", "最近保存（自动）：12:34:56"},
      {"Last time (Manual): 01:02:03", "最近保存（手动）：01:02:03"},
      {"Autosave failed: 23:59:58", "自动保存失败：23:59:58"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.english);
    Editor e;
    e.bench.setStatusText(kSavePane, c.english);
    switchLanguage(e.bench, Language::Chinese);
    EXPECT_EQ(e.bench.statusText(kSavePane), c.chinese);
    switchLanguage(e.bench, Language::English);
    EXPECT_EQ(e.bench.statusText(kSavePane), c.english);
  }
}

}  // namespace
}  // namespace vlq
