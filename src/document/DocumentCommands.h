#pragma once
// File > New, Open, Save, Save as, Exit and the window's close box: the
// commands that create, load, store and close the one open document.

#include <functional>
#include <string>
#include <string_view>

#include "app/Texts.h"

namespace vlq {

class Workbench;
enum class Operation;

// File > New and toolbar button 1.
void NewDocument(Workbench& bench);
// File > Open and toolbar button 2.
void OpenDocument(Workbench& bench);
// Open's work after its questions and the file dialog: loads the project at
// `path` in place of the document, or reports why it cannot and leaves the
// document as it was.
bool openDocumentAt(Workbench& bench, const std::string& path);
// A file handed to the program (its command line, the desktop): Open's
// questions, then the file. True when it was opened.
bool openGivenFile(Workbench& bench, const std::string& path);
// File > Recent files, entry `index` (0 the newest): Open's questions, then
// the file. A file that is gone is said so in a box and taken off the list.
void openRecentFile(Workbench& bench, int index);
// File > Recent files > Clear list.
void clearRecentFiles(Workbench& bench);
// Puts `path` first in the recent files, as its absolute path.
void rememberRecentFile(Workbench& bench, const std::string& path);
// File > Save and toolbar button 3; an untitled document goes to Save as.
// True when the document was written.
bool SaveDocument(Workbench& bench);
// File > Save as. True when the document was written.
bool SaveDocumentAs(Workbench& bench);
// File > Exit: asks, then ends the program through the shell or keeps running.
void ExitProgram(Workbench& bench);
// The close box: the same questions as Exit. True when the program ends (the
// shell has been told to quit then); false when it keeps running.
bool onCloseRequest(Workbench& bench);

// The questions of every command that replaces the document, asked before
// anything changes: a memo typed and not saved, then the save prompt of a
// modified document (Yes / No / Cancel each). True when it may go on: there
// was nothing to keep, or it was saved, or the user gave it up; false on
// Cancel or a failed save, with everything as it was.
bool settleChanges(Workbench& bench);
// Undo steps belong to the document they were made in: drops them all.
void forgetHistory(Workbench& bench);
// New after its save prompt: an untitled document with no history, autosave,
// marks or charts. `fill`, when given, puts the new document's inputs into
// the emptied sheet before the recalculation; `operation` names the timing.
void startNewDocument(Workbench& bench, Operation operation, const std::function<void(Workbench&)>& fill);

// Empties every input, name and pen; sales points back to "1"; charts hidden.
void ResetSheet(Workbench& bench);

// The window title of a document stored at `path`, in the current language.
std::string titleForFile(const Workbench& bench, const std::string& path);
// Status pane 2 after a save: `label` and the time of day as hh:mm:ss.
std::string saveTimeText(const Workbench& bench, TextId label);
// The error box of a file that could not be written or read: `text`, the
// path and, when known, why.
void showFileFailure(Workbench& bench, TextId text, const std::string& path, const std::string& reason = {});

}  // namespace vlq
