/*
 * Tests the clipboard text converter. clipboardSeparator picks comma or tab for a text, and
 * parseClipboardText splits the text into a TextTable of rows and fields. formatClipboardText
 * writes rows back as tab-separated text that parses to the same table. The cases cover quoting,
 * line-break styles, a byte order mark and non-ASCII text.
 */
#include <gtest/gtest.h>

#include <string>

#include "editing/ClipboardText.h"

namespace vlq {
namespace {

TEST(ClipboardText, ReadsWhatSpreadsheetsPutOnTheClipboard) {
  struct Case {
    const char* name;
    std::string text;
    char separator;
    TextTable rows;
  };
  // Tabs decide the separator only outside quotes, and text with no tab, empty text included,
  // reads as comma-separated. A quote is special only at the start of a field, where it can wrap
  // separators, line breaks and doubled quotes. Only one final line break is dropped, so "a\n\n"
  // still leaves one empty row.
  const Case cases[] = {
      {"nothing", "", ',', {}},
      {"one cell, as LibreOffice copies it", "Quiet\n", ',', {{"Quiet"}}},
      {"one cell without a line break", "9", ',', {{"9"}}},
      {"one empty cell", "\n", ',', {{""}}},
      {"tab-separated rows", "a\tb\nc\td\n", '\t', {{"a", "b"}, {"c", "d"}}},
      {"CRLF rows", "a\tb\r\nc\td\r\n", '\t', {{"a", "b"}, {"c", "d"}}},
      {"only one final line break is dropped", "a\n\n", ',', {{"a"}, {""}}},
      {"blank fields kept", "a\t\t\n\tb\n", '\t', {{"a", "", ""}, {"", "b"}}},
      {"comma-separated", "Quiet,5\nLight,3.5\n", ',', {{"Quiet", "5"}, {"Light", "3.5"}}},
      {"commas inside a tab-separated field stay", "a,b\tc\n", '\t', {{"a,b", "c"}}},
      {"quoted comma in CSV", "\"Quiet, smooth\",5\n", ',', {{"Quiet, smooth", "5"}}},
      {"a tab inside quotes does not make it TSV", "\"a\tb\",c\n", ',', {{"a\tb", "c"}}},
      {"doubled quotes", "\"say \"\"hi\"\"\"\t2\n", '\t', {{"say \"hi\"", "2"}}},
      {"line break inside quotes", "\"two\nlines\"\t3\r\nx\t1\r\n", '\t', {{"two\nlines", "3"}, {"x", "1"}}},
      {"a quote inside a field is plain text", "5\" wide\t1\n", '\t', {{"5\" wide", "1"}}},
      {"CJK kept as UTF-8", "安静\t5\n轻便\t3\n", '\t', {{"安静", "5"}, {"轻便", "3"}}},
      {"byte order mark dropped",
       "\xEF\xBB\xBF"
       "a,b\n",
       ',',
       {{"a", "b"}}},
      {"trailing blanks of a value kept", "Quiet  \t 5\n", '\t', {{"Quiet  ", " 5"}}},
  };
  for (const Case& c : cases) {
    // SCOPED_TRACE names the failing case, since both expectations run in one loop.
    SCOPED_TRACE(c.name);
    EXPECT_EQ(clipboardSeparator(c.text), c.separator);
    EXPECT_EQ(parseClipboardText(c.text), c.rows);
  }
}

TEST(ClipboardText, WritesTabSeparatedRowsThatReadBackTheSame) {
  struct Case {
    TextTable rows;
    std::string text;
  };
  // Fields holding a tab, quote or line break are quoted with inner quotes doubled; a comma stays
  // bare because the separator is a tab, and every row, the last included, ends in "\n".
  const Case cases[] = {
      {{{"Quiet"}}, "Quiet\n"},
      {{{""}}, "\n"},
      {{{"a", "b"}, {"c", ""}}, "a\tb\nc\t\n"},
      {{{"tab\there", "say \"hi\""}}, "\"tab\there\"\t\"say \"\"hi\"\"\"\n"},
      {{{"two\nlines", "a,b"}}, "\"two\nlines\"\ta,b\n"},
      {{{"安静", "5"}}, "安静\t5\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(formatClipboardText(c.rows), c.text);
    // Parsing the formatted text must give the rows back unchanged, quoted cases included.
    EXPECT_EQ(parseClipboardText(formatClipboardText(c.rows)), c.rows);
  }
}

}  // namespace
}  // namespace vlq
