#include "document/Memo.h"

#include <optional>

#include "app/Workbench.h"
#include "document/DocumentCommands.h"
#include "document/Encoding.h"
#include "document/IniFile.h"
#include "editing/EditCycle.h"

namespace vlq {

namespace {

constexpr std::string_view kLineBreak = "#hhf";

// The window's texts for the document's file, in the language of the moment.
void fillTexts(Workbench& bench) {
  ProjectMemo& m = bench.memo;
  m.path = bench.currentPath;
  m.title = bench.tr(TextId::MemoTitle);
  m.saveCaption = bench.tr(TextId::MemoSave);
  m.fileLabel = m.path.empty() ? bench.tr(TextId::MemoNoFile) : bench.tr(TextId::MemoFile) + m.path;
}

// The memo box holds `text` as if typed. Without a file the memo is the
// document's until its first save, so the document counts as modified.
void setTyped(Workbench& bench, std::string text) {
  ProjectMemo& m = bench.memo;
  m.text = std::move(text);
  m.edited = true;
  if (m.path.empty()) MarkModified(bench);
}

// The texts and the memo of the document's file, or the hint without one.
void fill(Workbench& bench) {
  fillTexts(bench);
  ProjectMemo& m = bench.memo;
  m.text = m.path.empty() ? bench.tr(TextId::MemoHint) : readMemo(m.path);
  m.edited = false;
  ++m.fills;
}

}  // namespace

std::string encodeMemo(std::string_view text) {
  std::string value;
  value.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' || text[i] == '\n') {
      // CR LF is one break; a lone CR or LF is one too.
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      value += kLineBreak;
    } else {
      value += text[i];
    }
  }
  return value;
}

std::string decodeMemo(std::string_view value) {
  std::string text;
  text.reserve(value.size());
  for (std::size_t at = 0;;) {
    const std::size_t found = value.find(kLineBreak, at);
    text.append(value.substr(at, found - at));
    if (found == std::string_view::npos) break;
    text += '\n';
    at = found + kLineBreak.size();
  }
  return text;
}

std::string readMemo(const std::string& path) {
  const std::optional<std::string> bytes = readFileBytes(path);
  if (!bytes) return {};
  IniFile file;
  file.parse(*bytes);
  return decodeMemo(gb18030ToUtf8(file.value(kMemoSection, kMemoKey)));
}

bool writeMemo(const std::string& path, std::string_view text) {
  // A missing file is not created: it would hold a memo and no document.
  const std::optional<std::string> bytes = readFileBytes(path);
  if (!bytes) return false;
  IniFile file;
  file.parse(*bytes);
  file.set(kMemoSection, kMemoKey, utf8ToGb18030(encodeMemo(text)));
  return writeFileAtomically(path, file.serialise());
}

void showMemo(Workbench& bench) {
  ProjectMemo& m = bench.memo;
  if (!m.edited) {
    fill(bench);
  } else if (m.open) {
    // What the user typed stays; only a change of file fills the box again.
    followDocumentInMemo(bench);
  } else {
    // The untitled document's memo, kept while the window was closed.
    fillTexts(bench);
    ++m.fills;
  }
  m.open = true;
  bench.refresh(kRefreshMemo);
}

void onMemoEdited(Workbench& bench, std::string text) { setTyped(bench, std::move(text)); }

bool saveMemo(Workbench& bench) {
  ProjectMemo& m = bench.memo;
  if (m.path.empty()) {
    // This box has the English caption in both languages.
    bench.shell().showMessage(std::string(trEnglish(TextId::TitleMessage)), bench.tr(TextId::MemoUntitled),
                              MessageIcon::Stop, MessageButtons::Ok);
    return false;
  }
  if (!writeMemo(m.path, m.text)) {
    showFileFailure(bench, TextId::SaveFailed, m.path);
    return false;
  }
  m.edited = false;
  // Only the marker, and only on the document the memo belongs to.
  if (m.path == bench.currentPath && !bench.isModified()) bench.setTitle(bench.title() + "*");
  bench.message(TextId::MemoSaved, MessageIcon::Information);
  return true;
}

bool onMemoCloseRequest(Workbench& bench) {
  if (!settleTypedMemo(bench, MessageButtons::YesNoCancel)) return false;
  ProjectMemo& m = bench.memo;
  m.open = false;
  // Without a file the memo is the document's: it waits for the first save.
  if (!m.path.empty()) m.edited = false;
  return true;
}

bool settleTypedMemo(Workbench& bench, MessageButtons buttons) {
  const ProjectMemo& m = bench.memo;
  if (!m.open || !m.edited || m.path.empty()) return true;
  const Answer answer = bench.shell().showMessage(
      bench.tr(TextId::TitleWarning), bench.tr(TextId::MemoSavePrompt) + "\n" + m.path, MessageIcon::Warning, buttons);
  if (answer == Answer::Yes) return saveMemo(bench);
  return answer == Answer::No;
}

const std::string* memoForFirstSave(const Workbench& bench) {
  const ProjectMemo& m = bench.memo;
  if (!bench.currentPath.empty() || !m.path.empty() || !m.edited) return nullptr;
  return &m.text;
}

void offerMemo(Workbench& bench, const std::string& line) {
  ProjectMemo& m = bench.memo;
  fillTexts(bench);
  setTyped(bench, line);
  m.open = true;
  ++m.fills;
  bench.refresh(kRefreshMemo);
}

void closeMemoIfOpen(Workbench& bench) {
  ProjectMemo& m = bench.memo;
  if (!m.open) return;
  if (!settleTypedMemo(bench, MessageButtons::YesNo)) return;
  m.open = false;
  if (!m.path.empty()) m.edited = false;
  bench.refresh(kRefreshMemo);
}

void followDocumentInMemo(Workbench& bench) {
  ProjectMemo& m = bench.memo;
  if (m.path == bench.currentPath) return;
  if (m.path.empty()) {
    // The first save wrote the untitled document's memo into its file.
    m.edited = false;
    if (!m.open) return;
  } else {
    if (!m.open) return;
    // Not saved: the window stays with its file and the text typed for it.
    if (!settleTypedMemo(bench, MessageButtons::YesNo)) return;
  }
  fill(bench);
  bench.refresh(kRefreshMemo);
}

void refillMemoForNewDocument(Workbench& bench) {
  ProjectMemo& m = bench.memo;
  m.edited = false;
  if (!m.open) {
    m.path.clear();
    m.text.clear();
    return;
  }
  fill(bench);
  bench.refresh(kRefreshMemo);
}

}  // namespace vlq
