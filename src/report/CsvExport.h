#pragma once
// Output > Export CSV: the matrix and the technical ranking as two tables that
// a spreadsheet opens as they are.

#include <string>
#include <string_view>
#include <vector>

namespace vlq {

class Workbench;

// One field in RFC 4180 form: quoted when it holds a comma, a quote or a line
// break, with its quotes doubled.
std::string csvField(std::string_view text);
// Fields joined by commas, ended by CR LF.
std::string csvRow(const std::vector<std::string>& fields);

// The whole file: a UTF-8 byte order mark, the matrix with every input and
// result (customer requirements in rows, technical requirements in columns),
// an empty line, then the technical requirements ranked by relative weight.
// Numbers are the sheet's own texts.
std::string exportCsv(const Workbench& bench);

// The document's file path with `suffix` in place of ".vlq" (the untitled
// name's while it has none): what the export dialogs offer first.
std::string exportFileName(const Workbench& bench, std::string_view suffix);

// Output > Export CSV: asks for the file (the document's name with ".csv")
// and writes it; a file that cannot be written is reported.
void ExportCsv(Workbench& bench);

}  // namespace vlq
