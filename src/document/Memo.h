#pragma once
// Edit > Memo: a free text kept in the project's own file (section "Memo",
// key "Content"), written by the memo window's Save button alone.

#include <string>
#include <string_view>

#include "app/Shell.h"

namespace vlq {

class Workbench;

inline constexpr std::string_view kMemoSection = "Memo";
inline constexpr std::string_view kMemoKey = "Content";

// What the memo window shows. The memo belongs to the file it was read from:
// `path` is that file, and Save writes nowhere else. While the document has
// no file, a memo typed (or made by Next phase) belongs to the document: it
// counts as unsaved work, stays when the window closes, and goes into the
// file of the document's first save.
struct ProjectMemo {
  bool open = false;    // the window exists
  std::string path;     // "" while the document has no file
  std::string text;     // the memo box, line breaks as "\n"
  bool edited = false;  // typed since the box was filled or saved
  int fills = 0;        // counts the fills: the window takes `text` only when it moves
  // Chosen in the language of the moment the window was filled.
  std::string title;
  std::string fileLabel;
  std::string saveCaption;
};

// The stored form: every line break becomes "#hhf".
std::string encodeMemo(std::string_view text);
// The shown form: every "#hhf" becomes a line break.
std::string decodeMemo(std::string_view value);
// The memo of the file at `path`: "" when it has none or cannot be read.
std::string readMemo(const std::string& path);
// Puts `text` into the file at `path` by the same atomic write as a save;
// every other line of the file stays as it was. False when the file does not
// exist any more (a memo without its document), cannot be read or cannot be
// written.
bool writeMemo(const std::string& path, std::string_view text);

// Edit > Memo: shows the window filled from the document's file, or with the
// hint text while the document has none. A memo typed and not saved yet is
// kept as it is.
void showMemo(Workbench& bench);
// The user changed the text of the memo box. Without a file, the document
// is marked modified: the memo waits for its first save.
void onMemoEdited(Workbench& bench, std::string text);
// The window's Save button. True when the memo was written.
bool saveMemo(Workbench& bench);
// The window's close box. True when it may close (a typed memo was saved or
// given up, or it waits for the document's first save); false keeps it open.
bool onMemoCloseRequest(Workbench& bench);
// A memo typed for its file and not saved yet is offered for saving there,
// with `buttons` (Yes/No, or Yes/No/Cancel). True when the caller may go on:
// nothing was pending, it was saved, or the user gave it up. False on Cancel
// and when the save failed (its box has told why), so the typed text stays.
// Nothing changes on No: the caller drops the memo when it goes on.
bool settleTypedMemo(Workbench& bench, MessageButtons buttons);
// The memo of a document that has no file yet, which its first save writes
// with it; null when there is none.
const std::string* memoForFirstSave(const Workbench& bench);
// Next phase: `line` becomes the memo of the new, untitled document, shown in
// the window; the document's first save writes it.
void offerMemo(Workbench& bench, const std::string& line);
// The language switch closes the window; a typed memo is offered for saving first.
void closeMemoIfOpen(Workbench& bench);
// The document now lives in another file, given by a save: an open window is
// filled again for it, so the memo shown always belongs to the file named in
// its label. A memo typed for the old file is offered for saving there first;
// the memo of an untitled document went into the new file with it.
void followDocumentInMemo(Workbench& bench);
// The document was replaced by another (New, Open, Example, Next phase), its
// memo settled before (settleChanges): what the memo held for the old one goes
// with it, and an open window shows the memo of the new one.
void refillMemoForNewDocument(Workbench& bench);

}  // namespace vlq
