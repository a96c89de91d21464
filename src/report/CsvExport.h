#pragma once
// Output > Export CSV: the matrix and the technical ranking as two tables that
// a spreadsheet opens as they are.

#include <string>
#include <string_view>
#include <vector>

#include "app/Texts.h"

namespace vlq {

class Workbench;

// One field in RFC 4180 form: quoted when it holds a comma, a quote or a line
// break, with its quotes doubled.
std::string csvField(std::string_view text);
// A text that would begin a formula in a spreadsheet (=, +, - or @ first)
// with an apostrophe before it, so that a name such as "=1+1" or "-40 °C start"
// shows as typed and is never run. Numbers and the lone direction marks "+"
// and "-" stay as they are.
std::string csvText(std::string_view text);
// Fields as csvText gives them, in csvField's form, joined by commas, ended by CR LF.
std::string csvRow(const std::vector<std::string>& fields);

// The whole file: a UTF-8 byte order mark, the matrix with every input and
// result (customer requirements in rows, technical requirements in columns),
// an empty line, then the technical requirements ranked by relative weight.
// Numbers are the sheet's own texts.
std::string csvDocument(const Workbench& bench);

// The document's file path with `suffix` in place of ".vlq" (the untitled
// name's while it has none): what the export dialogs offer first.
std::string exportFileName(const Workbench& bench, std::string_view suffix);

// Output > Export CSV: refuses inputs that break a rule, asks for the file
// (the document's name with ".csv"), refuses the document's own file, writes
// it and offers to open it; a file that cannot be written is reported.
void exportCsv(Workbench& bench);

// What every export from the window checks. No output is written from inputs
// that break a rule: false, after that rule's box with its cell made current.
bool inputsAllowExport(Workbench& bench);
// False, after a box, when `path` is the open document's own file (by any name).
bool exportTargetAllowed(Workbench& bench, const std::string& path);
// After an export was written: the status bar names the file, and a box
// offers to open it. `written` is the label before the path.
void announceExport(Workbench& bench, TextId written, const std::string& path);

}  // namespace vlq
