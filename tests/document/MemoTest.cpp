#include <gtest/gtest.h>

#include <filesystem>

#include "app/Language.h"
#include "document/DocumentCommands.h"
#include "document/Encoding.h"
#include "document/Memo.h"
#include "fakes/Editor.h"

namespace vlq {
namespace {

using test::Editor;
using test::ReadBytes;
using test::WriteBytes;

constexpr const char* kMemoSaved = "The memo was saved successfully!";
constexpr const char* kMemoPrompt = "Do you want to save the memo?";

// The memo window's Save: what the user typed, written by the button.
void typeAndSave(Editor& e, const std::string& text) {
  onMemoEdited(e.bench, text);
  saveMemo(e.bench);
}

// A document saved into `name` through Save as, clean.
std::string savedProject(Editor& e, const std::string& name, const std::string& requirement) {
  const std::string path = e.folder.file(name);
  e.edit(7, 0, requirement);
  e.shell.fileAnswers = {path};
  EXPECT_TRUE(SaveDocumentAs(e.bench));
  e.shell.messages.clear();
  return path;
}

TEST(Memo, LineBreaksAreStoredAsHhf) {
  const struct {
    const char* shown;
    const char* stored;
    const char* back;
  } cases[] = {
      {"one\ntwo\nthree", "one#hhftwo#hhfthree", "one\ntwo\nthree"},
      {"crlf\r\nand cr\rend", "crlf#hhfand cr#hhfend", "crlf\nand cr\nend"},
      {"\n\n", "#hhf#hhf", "\n\n"},
      {"typed #hhf here", "typed #hhf here", "typed \n here"},  // the escape has no escape
      {"#HHF a=b", "#HHF a=b", "#HHF a=b"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(encodeMemo(c.shown), c.stored) << c.shown;
    EXPECT_EQ(decodeMemo(c.stored), c.back) << c.stored;
  }
}

// A three-line memo is one value with two "#hhf" in the file and three lines again when shown.
TEST(Memo, RoundTripsThroughTheFile) {
  Editor e;
  const std::string path = savedProject(e, "a.vlq", "need");
  showMemo(e.bench);
  EXPECT_EQ(e.bench.memo.text, "");
  typeAndSave(e, "第一行 first\nsecond\nthird");
  const std::string bytes = ReadBytes(path);
  EXPECT_NE(bytes.find("\r\n[Memo]\r\nContent=" + utf8ToGb18030("第一行 first") + "#hhfsecond#hhfthird\r\n"),
            std::string::npos);
  EXPECT_EQ(readMemo(path), "第一行 first\nsecond\nthird");
  e.bench.memo = {};
  showMemo(e.bench);
  EXPECT_EQ(e.bench.memo.text, "第一行 first\nsecond\nthird");
}

// The memo's write touches only its own line: the document section's bytes stay.
TEST(Memo, SavingLeavesTheDocumentSectionAsItWas) {
  Editor e;
  const std::string path = savedProject(e, "a.vlq", "need");
  const std::string document = ReadBytes(path);
  showMemo(e.bench);
  typeAndSave(e, "first");
  EXPECT_EQ(ReadBytes(path), document + "[Memo]\r\nContent=first\r\n");
  typeAndSave(e, "second\nline");
  EXPECT_EQ(ReadBytes(path), document + "[Memo]\r\nContent=second#hhfline\r\n");

  // And a save of the document leaves the memo where it is.
  e.edit(7, 0, "changed");
  ASSERT_TRUE(SaveDocument(e.bench));
  EXPECT_NE(ReadBytes(path).find("[Memo]\r\nContent=second#hhfline\r\n"), std::string::npos);
}

// Saving a memo marks the document modified, the Save button stays as it was.
TEST(Memo, SavingAppendsTheMarkerOnly) {
  Editor e;
  const std::string path = savedProject(e, "a.vlq", "need");
  showMemo(e.bench);
  typeAndSave(e, "note");
  EXPECT_EQ(e.bench.title(), titleForFile(e.bench, path) + "*");
  EXPECT_FALSE(e.bench.toolbarEnabled[kSaveButton]);
  ASSERT_EQ(e.shell.messages.size(), 1u);
  EXPECT_EQ(e.shell.messages[0].text, kMemoSaved);
  EXPECT_EQ(e.shell.messages[0].title, "Message:");
  EXPECT_EQ(e.shell.messages[0].icon, MessageIcon::Information);
  typeAndSave(e, "again");
  EXPECT_EQ(e.bench.title(), titleForFile(e.bench, path) + "*");  // once
  EXPECT_FALSE(e.bench.memo.edited);
}

TEST(Memo, TheWindowsTextsInBothLanguages) {
  const struct {
    Language language;
    const char* title;
    const char* file;
    const char* noFile;
    const char* save;
    const char* hint;
    const char* saved;
    const char* savedTitle;
  } cases[] = {
      {Language::English, "Memo", "File - ", "File - No", "Save",
       "No memo\n(Tips: please save the project first, then add a memo.)", kMemoSaved, "Message:"},
      {Language::Chinese, "备忘", "文件 - ", "文件 - 无", "保存", "无备忘\n(提示：请首先保存项目，再添加备忘。)",
       "备忘保存成功！", "信息："},
  };
  for (const auto& c : cases) {
    Editor e(c.language);
    showMemo(e.bench);
    const ProjectMemo& m = e.bench.memo;
    EXPECT_TRUE(m.open);
    EXPECT_TRUE(e.shell.refreshed & kRefreshMemo);
    EXPECT_EQ(m.title, c.title);
    EXPECT_EQ(m.saveCaption, c.save);
    EXPECT_EQ(m.fileLabel, c.noFile);
    EXPECT_EQ(m.text, c.hint);

    const std::string path = savedProject(e, "项目.vlq", "need");
    EXPECT_EQ(m.fileLabel, c.file + path);
    EXPECT_EQ(m.text, "");
    typeAndSave(e, "x");
    ASSERT_EQ(e.shell.messages.size(), 1u);
    EXPECT_EQ(e.shell.messages[0].text, c.saved);
    EXPECT_EQ(e.shell.messages[0].title, c.savedTitle);
  }
}

// Without a file the hint is shown and Save refuses, with the English caption in both languages;
// what was typed makes the document unsaved, since it waits for the document's first save.
TEST(Memo, AnUntitledDocumentCannotKeepAMemo) {
  for (const auto& [language, text] : {std::pair{Language::English, "The project wasn't save, cannot add a memo!"},
                                       std::pair{Language::Chinese, "当前项目未保存，无法添加备忘！"}}) {
    Editor e(language);
    showMemo(e.bench);
    const std::string title = e.bench.title();
    typeAndSave(e, "typed over the hint");
    ASSERT_EQ(e.shell.messages.size(), 1u);
    EXPECT_EQ(e.shell.messages[0].text, text);
    EXPECT_EQ(e.shell.messages[0].title, "Message:");
    EXPECT_EQ(e.shell.messages[0].icon, MessageIcon::Stop);
    EXPECT_EQ(e.bench.title(), title + "*");
    EXPECT_TRUE(e.bench.toolbarEnabled[kSaveButton]);
    EXPECT_TRUE(std::filesystem::is_empty(e.folder.path));
  }
}

// The memo belongs to the file it was read from: after Open the window shows
// the new file's memo, and Save writes there only.
TEST(Memo, FollowsTheDocumentIntoAnotherFile) {
  Editor e;
  const std::string a = e.project("a.vlq", "first");
  const std::string b = e.project("b.vlq", "second");
  WriteBytes(a, ReadBytes(a) + "[Memo]\r\nContent=memo of a\r\n");
  WriteBytes(b, ReadBytes(b) + "[Memo]\r\nContent=memo of b#hhfline 2\r\n");
  const std::string aBytes = ReadBytes(a);
  e.shell.fileAnswers = {a};
  OpenDocument(e.bench);
  showMemo(e.bench);
  EXPECT_EQ(e.bench.memo.text, "memo of a");

  e.shell.fileAnswers = {b};
  OpenDocument(e.bench);
  EXPECT_EQ(e.bench.memo.text, "memo of b\nline 2");
  EXPECT_EQ(e.bench.memo.fileLabel, "File - " + b);
  typeAndSave(e, "new memo of b");
  EXPECT_EQ(ReadBytes(a), aBytes);
  EXPECT_NE(ReadBytes(b).find("[Memo]\r\nContent=new memo of b\r\n"), std::string::npos);

  // Save as into a new file: that file has no memo yet.
  const std::string c = e.folder.file("c.vlq");
  e.shell.fileAnswers = {c};
  ASSERT_TRUE(SaveDocumentAs(e.bench));
  EXPECT_EQ(e.bench.memo.text, "");
  EXPECT_EQ(e.bench.memo.fileLabel, "File - " + c);
  EXPECT_EQ(ReadBytes(c).find("[Memo]"), std::string::npos);

  // New: no file, the hint again.
  NewDocument(e.bench);
  EXPECT_EQ(e.bench.memo.fileLabel, "File - No");
  EXPECT_EQ(e.bench.memo.text, "No memo\n(Tips: please save the project first, then add a memo.)");

  // The first autosave of the untitled document gives it a file, and the memo window follows.
  onAutosaveIntervalEdited(e.bench, "1");
  const std::string d = e.folder.file("d.vlq");
  e.shell.fileAnswers = {d};
  ASSERT_TRUE(e.elapse());
  EXPECT_EQ(e.bench.memo.fileLabel, "File - " + d);
  EXPECT_EQ(e.bench.memo.text, "");
}

// A closed window is filled when it opens, not before.
TEST(Memo, AClosedWindowIsNotFilled) {
  Editor e;
  const std::string a = e.project("a.vlq", "first");
  e.shell.fileAnswers = {a};
  OpenDocument(e.bench);
  EXPECT_FALSE(e.bench.memo.open);
  EXPECT_EQ(e.bench.memo.fills, 0);
}

// Opening the window again fills it from the file, unless a memo typed there waits for Save.
TEST(Memo, OpeningAgainKeepsWhatWasTyped) {
  Editor e;
  const std::string path = savedProject(e, "a.vlq", "need");
  showMemo(e.bench);
  WriteBytes(path, ReadBytes(path) + "[Memo]\r\nContent=written elsewhere\r\n");
  showMemo(e.bench);
  EXPECT_EQ(e.bench.memo.text, "written elsewhere");
  const int fills = e.bench.memo.fills;
  onMemoEdited(e.bench, "typed");
  showMemo(e.bench);
  EXPECT_EQ(e.bench.memo.text, "typed");
  EXPECT_EQ(e.bench.memo.fills, fills);
  EXPECT_TRUE(e.shell.messages.empty());
}

// A memo typed for one file and not saved is never dropped or carried into
// another file without a word: Open asks before its file dialog.
TEST(Memo, ATypedMemoIsOfferedBeforeTheWindowMovesOn) {
  struct Case {
    const char* name;
    Answer answer;
    const char* memoOfA;  // in file A afterwards
    const char* shown;    // in the window afterwards
  };
  const Case cases[] = {
      {"yes", Answer::Yes, "typed for a", "memo of b"},
      {"no", Answer::No, "memo of a", "memo of b"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Editor e;
    const std::string a = e.project("a.vlq", "first");
    const std::string b = e.project("b.vlq", "second");
    WriteBytes(a, ReadBytes(a) + "[Memo]\r\nContent=memo of a\r\n");
    WriteBytes(b, ReadBytes(b) + "[Memo]\r\nContent=memo of b\r\n");
    e.shell.fileAnswers = {a};
    OpenDocument(e.bench);
    showMemo(e.bench);
    onMemoEdited(e.bench, "typed for a");
    e.shell.fileAnswers = {b};
    e.shell.answers = {c.answer};
    OpenDocument(e.bench);
    ASSERT_FALSE(e.shell.messages.empty());
    EXPECT_EQ(e.shell.messages[0].text, std::string(kMemoPrompt) + "\n" + a);
    EXPECT_EQ(e.shell.messages[0].buttons, MessageButtons::YesNoCancel);
    EXPECT_EQ(readMemo(a), c.memoOfA);
    EXPECT_EQ(readMemo(b), "memo of b");
    EXPECT_EQ(e.bench.memo.text, c.shown);
    EXPECT_EQ(e.bench.memo.path, b);
    EXPECT_FALSE(e.bench.title().ends_with("*"));  // B was not marked by A's memo
  }

  // A memo that cannot be saved where it belongs stays in its window, for its
  // file, and Open stops before its dialog.
  Editor e;
  const std::string a = e.project("a.vlq", "first");
  const std::string b = e.project("b.vlq", "second");
  e.shell.fileAnswers = {a};
  OpenDocument(e.bench);
  showMemo(e.bench);
  onMemoEdited(e.bench, "typed for a");
  std::filesystem::remove(a);
  e.shell.fileAnswers = {b};
  e.shell.answers = {Answer::Yes};
  OpenDocument(e.bench);
  EXPECT_EQ(e.messageTexts(), (std::vector<std::string>{std::string(kMemoPrompt) + "\n" + a, "Failed to save!\n" + a}));
  EXPECT_EQ(e.bench.memo.text, "typed for a");
  EXPECT_EQ(e.bench.memo.path, a);
  EXPECT_EQ(e.bench.currentPath, a);
  EXPECT_EQ(e.shell.fileRequests.size(), 1u);  // the first Open's only
  EXPECT_FALSE(std::filesystem::exists(a));
}

// Typed over the hint before the document had a file: the memo is the
// document's, kept while the window is closed, and its first save (Save as,
// Save, or the autosave's) writes it with the document. Dropping the document
// drops it too, after the save prompt.
TEST(Memo, AMemoTypedWithoutAFileGoesIntoTheFirstFile) {
  enum class First { SaveAs, Save, Autosave };
  for (const First first : {First::SaveAs, First::Save, First::Autosave}) {
    SCOPED_TRACE(static_cast<int>(first));
    Editor e;
    showMemo(e.bench);
    onMemoEdited(e.bench, "early note\nline 2");
    EXPECT_TRUE(e.bench.isModified());
    EXPECT_TRUE(onMemoCloseRequest(e.bench));
    EXPECT_TRUE(e.shell.messages.empty());
    showMemo(e.bench);
    EXPECT_EQ(e.bench.memo.text, "early note\nline 2");
    const std::string path = e.folder.file("a.vlq");
    e.shell.fileAnswers = {path};
    switch (first) {
      case First::SaveAs:
        ASSERT_TRUE(SaveDocumentAs(e.bench));
        break;
      case First::Save:
        ASSERT_TRUE(SaveDocument(e.bench));
        break;
      case First::Autosave:
        onAutosaveIntervalEdited(e.bench, "1");
        ASSERT_TRUE(e.elapse());
        break;
    }
    EXPECT_EQ(readMemo(path), "early note\nline 2");
    EXPECT_FALSE(e.bench.isModified());
    EXPECT_FALSE(e.bench.memo.edited);
    EXPECT_EQ(e.bench.memo.text, "early note\nline 2");
    EXPECT_EQ(e.bench.memo.fileLabel, "File - " + path);
    // The next save keeps it.
    e.edit(7, 0, "later");
    ASSERT_TRUE(SaveDocument(e.bench));
    EXPECT_EQ(readMemo(path), "early note\nline 2");
  }

  Editor e;
  showMemo(e.bench);
  onMemoEdited(e.bench, "dropped");
  EXPECT_TRUE(onMemoCloseRequest(e.bench));
  e.shell.answers = {Answer::No};
  NewDocument(e.bench);
  EXPECT_EQ(e.messageTexts(), std::vector<std::string>{"Do you want to save the changes?"});
  showMemo(e.bench);
  EXPECT_EQ(e.bench.memo.text, "No memo\n(Tips: please save the project first, then add a memo.)");
  const std::string path = e.folder.file("b.vlq");
  e.shell.fileAnswers = {path};
  ASSERT_TRUE(SaveDocumentAs(e.bench));
  EXPECT_EQ(ReadBytes(path).find("[Memo]"), std::string::npos);
}

// A memo whose file is gone is not written: that would leave a file with a memo and no document.
TEST(Memo, AFailedWriteIsReported) {
  Editor e;
  const std::string path = savedProject(e, "a.vlq", "need");
  showMemo(e.bench);
  std::filesystem::remove(path);
  const std::string title = e.bench.title();
  typeAndSave(e, "lost?");
  EXPECT_EQ(e.messageTexts(), std::vector<std::string>{"Failed to save!\n" + path});
  EXPECT_EQ(e.shell.messages[0].icon, MessageIcon::Stop);
  EXPECT_FALSE(std::filesystem::exists(path));
  EXPECT_EQ(e.bench.title(), title);
  EXPECT_TRUE(e.bench.memo.edited);  // still waiting in the box

  EXPECT_FALSE(writeMemo(e.folder.file("missing/a.vlq"), "x"));
  EXPECT_FALSE(writeMemo(e.folder.path.string(), "x"));  // a folder
}

// The language switch closes the window; the close box and Exit ask about a typed memo.
TEST(Memo, ClosingOffersATypedMemo) {
  Editor e;
  const std::string path = savedProject(e, "a.vlq", "need");
  showMemo(e.bench);
  switchLanguage(e.bench, Language::Chinese);
  EXPECT_FALSE(e.bench.memo.open);
  EXPECT_TRUE(e.shell.messages.empty());

  showMemo(e.bench);
  onMemoEdited(e.bench, "typed");
  e.shell.answers = {Answer::Yes};
  switchLanguage(e.bench, Language::English);
  EXPECT_FALSE(e.bench.memo.open);
  EXPECT_EQ(readMemo(path), "typed");
  EXPECT_EQ(e.shell.messages.at(0).text, "是否保存备忘？\n" + path);  // asked in the language it was typed in

  showMemo(e.bench);
  onMemoEdited(e.bench, "typed again");
  e.shell.messages.clear();
  e.shell.answers = {Answer::Cancel};
  EXPECT_FALSE(onMemoCloseRequest(e.bench));
  EXPECT_TRUE(e.bench.memo.open);
  e.shell.answers = {Answer::Cancel};
  ExitProgram(e.bench);
  EXPECT_FALSE(e.shell.quitRequested);
  EXPECT_EQ(e.shell.messages.size(), 2u);
  EXPECT_EQ(e.shell.messages[1].buttons, MessageButtons::YesNoCancel);
  e.shell.answers = {Answer::No};
  EXPECT_TRUE(onMemoCloseRequest(e.bench));
  EXPECT_FALSE(e.bench.memo.open);
  EXPECT_EQ(readMemo(path), "typed");
}

}  // namespace
}  // namespace vlq
