#include "editing/ClipboardText.h"

namespace vlq {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Reads `text` with `separator`; `separatorSeen` tells whether one stood outside quotes.
TextTable parse(std::string_view text, char separator, bool& separatorSeen) {
  if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) text.remove_prefix(kByteOrderMark.size());
  TextTable rows;
  std::vector<std::string> row;
  std::string field;
  bool atFieldStart = true;
  bool rowBegun = false;  // something of the current row was read
  const auto endField = [&] {
    row.push_back(std::move(field));
    field.clear();
    atFieldStart = true;
  };
  std::size_t i = 0;
  while (i < text.size()) {
    const char ch = text[i];
    if (ch == '\r' || ch == '\n') {
      i += ch == '\r' && i + 1 < text.size() && text[i + 1] == '\n' ? 2 : 1;
      endField();
      rows.push_back(std::move(row));
      row.clear();
      rowBegun = false;
      continue;
    }
    rowBegun = true;
    if (ch == separator) {
      separatorSeen = true;
      endField();
      ++i;
      continue;
    }
    if (ch == '"' && atFieldStart) {
      // Up to the quote that is not doubled; what follows it before the next
      // separator is kept as it stands.
      for (++i; i < text.size(); ++i) {
        if (text[i] != '"') {
          field += text[i];
        } else if (i + 1 < text.size() && text[i + 1] == '"') {
          field += '"';
          ++i;
        } else {
          ++i;
          break;
        }
      }
      atFieldStart = false;
      continue;
    }
    field += ch;
    atFieldStart = false;
    ++i;
  }
  // Text that ends with a line break has ended its last row already.
  if (rowBegun) {
    endField();
    rows.push_back(std::move(row));
  }
  return rows;
}

bool needsQuotes(const std::string& field) { return field.find_first_of("\t\"\r\n") != std::string::npos; }

}  // namespace

char clipboardSeparator(std::string_view text) {
  bool tabSeen = false;
  parse(text, '\t', tabSeen);
  return tabSeen ? '\t' : ',';
}

TextTable parseClipboardText(std::string_view text) {
  bool seen = false;
  return parse(text, clipboardSeparator(text), seen);
}

std::string formatClipboardText(const TextTable& rows) {
  std::string text;
  for (const std::vector<std::string>& row : rows) {
    for (std::size_t j = 0; j < row.size(); ++j) {
      if (j > 0) text += '\t';
      if (!needsQuotes(row[j])) {
        text += row[j];
        continue;
      }
      text += '"';
      for (const char ch : row[j]) {
        if (ch == '"') text += '"';
        text += ch;
      }
      text += '"';
    }
    text += '\n';
  }
  return text;
}

}  // namespace vlq
