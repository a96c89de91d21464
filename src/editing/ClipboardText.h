#pragma once
// Cells as spreadsheets put them on the clipboard: rows of fields separated by
// tabs (or commas, as a CSV file holds them), a field in double quotes when it
// holds a separator, a quote or a line break.

#include <string>
#include <string_view>
#include <vector>

namespace vlq {

using TextTable = std::vector<std::vector<std::string>>;

// '\t' when a tab stands outside quotes, else ','.
char clipboardSeparator(std::string_view text);
// The rows and fields of `text`: CRLF or LF ends a row, one line break at the
// end ends the last row, a quoted field keeps its tabs, commas and line
// breaks and gives "" as ". Empty text has no rows.
TextTable parseClipboardText(std::string_view text);
// Tab-separated rows, each ended by "\n" as LibreOffice Calc copies them; a
// field holding a tab, a quote or a line break is quoted.
std::string formatClipboardText(const TextTable& rows);

}  // namespace vlq
