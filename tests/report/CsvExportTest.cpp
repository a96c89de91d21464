/*
 * Tests the CSV export at three levels: the quoting and apostrophe rules for a single field, the
 * rows csvDocument builds from a filled matrix, and the exportCsv command that drives the fake
 * shell. The sample tests open the fixture in place, and SampleCopy opens a copy in the test's
 * temporary folder so that a test can link to it or write next to it. Each command test queues a
 * dialog answer in shell.fileAnswers before calling exportCsv. It then checks what the shell
 * recorded: file requests, messages, status text and offers to open.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/Language.h"
#include "app/Recalculation.h"
#include "document/DocumentCommands.h"
#include "fakes/Editor.h"
#include "fakes/TempFolder.h"
#include "report/CsvExport.h"
#include "sheet/InputRules.h"

namespace vlq {
namespace {

using namespace region;
using test::Editor;

// A field is quoted when it holds a comma, a double quote, LF or CR, and each inner quote is
// doubled. For example, say "hi" becomes "say ""hi""". Multibyte UTF-8 text passes unquoted unless
// it also holds a comma, and the empty string stays empty.
TEST(CsvExport, FieldsAreQuotedOnlyWhenTheyMustBe) {
  const std::pair<const char*, const char*> cases[] = {
      {"", ""},
      {"plain", "plain"},
      {"1.667", "1.667"},
      {"a, b", "\"a, b\""},
      {"say \"hi\"", "\"say \"\"hi\"\"\""},
      {"\"", "\"\"\"\""},
      {"two\nlines", "\"two\nlines\""},
      {"cr\rhere", "\"cr\rhere\""},
      {"crlf\r\nhere", "\"crlf\r\nhere\""},
      {"大容量", "大容量"},
      {"大,容量", "\"大,容量\""},
  };
  for (const auto& [text, field] : cases) EXPECT_EQ(csvField(text), field) << text;
  // csvRow joins fields with commas and ends the row with CRLF, so an empty last field leaves a
  // trailing comma before the line end.
  EXPECT_EQ(csvRow({"a", "b,c", ""}), "a,\"b,c\",\r\n");
}

// A leading =, +, - or @ gets an apostrophe. A lone + or - is left alone because it is a direction
// of improvement. Text that reads fully as a number is also left alone, so "-1e5" stays as it is
// while "-1e" and "-." are prefixed.
TEST(CsvExport, TextThatWouldStartAFormulaGetsAnApostrophe) {
  const std::pair<const char*, const char*> cases[] = {
      {"=1+1", "'=1+1"},
      {"+cmd", "'+cmd"},
      {"-40 °C start", "'-40 °C start"},
      {"@SUM(A1)", "'@SUM(A1)"},
      {"==", "'=="},
      {"-", "-"},  // the direction marks
      {"+", "+"},
      {"--", "'--"},
      {"-5", "-5"},  // numbers, as a spreadsheet reads them
      {"+3.25", "+3.25"},
      {"-.5", "-.5"},
      {"-1e5", "-1e5"},
      {"-1e", "'-1e"},
      {"-.", "'-."},
      {"Noise = 40 dB", "Noise = 40 dB"},  // only the first character counts
      {"", ""},
      {"大容量", "大容量"},
  };
  for (const auto& [text, shown] : cases) EXPECT_EQ(csvText(text), shown) << text;
  // The apostrophe goes inside the quotes of a field that needs them.
  EXPECT_EQ(csvRow({"=a,b", "-"}), "\"'=a,b\",-\r\n");
}

// The sample project, whose names hold commas, quotes and Chinese.
struct Sample : Editor {
  // EXPECT rather than ASSERT: a failed open is reported, but the constructor cannot stop the
  // test.
  Sample() { EXPECT_TRUE(openDocumentAt(bench, VLQ_FIXTURES "/report-sample.vlq")); }
};

// Splits only at CRLF, so a bare LF inside a quoted field stays within its row. Text after the
// last CRLF is dropped, and a blank row comes out as an empty string.
std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
    out.push_back(text.substr(start, end - start));
  return out;
}

TEST(CsvExport, NamesAreWrittenAsTextNumbersAndDirectionsAsTheyAre) {
  Editor e;
  const int r = customerRow(1);
  e.sheet.setText(r, kTextColumn, "=HYPERLINK(\"http://x\")");
  e.sheet.setText(r, kImportanceColumn, "4");
  e.sheet.setText(r, techColumn(1), "9");
  e.sheet.setText(r, techColumn(2), "3");
  e.sheet.setText(kDirectionRow, techColumn(1), "-");
  e.sheet.setText(kDirectionRow, techColumn(2), "+");
  e.bench.setItemName(2, "-40 °C start");
  e.bench.setItemName(3, "@risk");
  Recalculate(e.bench);
  // substr(3) skips the three-byte UTF-8 byte order mark that csvDocument writes first.
  const std::vector<std::string> rows = lines(csvDocument(e.bench).substr(3));
  ASSERT_EQ(rows.size(), 14u);
  // Only the first five headings are compared. The names that begin with - and @ get their
  // apostrophe here, while the direction cells in the next row keep a bare - and +.
  EXPECT_EQ(rows[0].substr(0, 58), "No.,Customer requirement,Importance,'-40 °C start,'@risk,");
  EXPECT_EQ(rows[1], ",Direction of improvement,,-,+,,,,,,,,,");
  EXPECT_EQ(rows[2], "1,\"'=HYPERLINK(\"\"http://x\"\")\",4,9,3,,,,,1,1,0,0,");
  // Ranking row: rank, number, name, direction, absolute weight, relative weight, own rating,
  // design target. Requirement 1 weighs importance 4 × 9 = 36 and requirement 2 weighs 4 × 3 = 12,
  // so the relative weights are 36/48 = 0.75 and 0.25.
  EXPECT_EQ(rows[12], "1,1,'-40 °C start,-,36,0.75,,");
  EXPECT_EQ(rows[13], "2,2,'@risk,+,12,0.25,,");
}

TEST(CsvExport, TheSampleProjectGivesItsMatrixAndItsRanking) {
  Sample s;
  const std::string csv = csvDocument(s.bench);
  // The UTF-8 byte order mark must come first.
  ASSERT_EQ(csv.substr(0, 3), "\xEF\xBB\xBF");
  const std::vector<std::string> rows = lines(csv.substr(3));
  // Rows 0 to 12 hold the matrix and row 13 is the blank line between the tables. Row 14 is the
  // ranking heading, and rows 15 to 19 rank the five requirements.
  ASSERT_EQ(rows.size(), 20u);
  EXPECT_EQ(rows[0],
            "No.,Customer requirement,Importance,\"Water temperature, °C\",Brew time,Pump pressure,Boiler volume,"
            "加热功率,Alpha Co,Beta Ltd,Our team,Customer targets,Improvement ratio,Sales points,Absolute weights,"
            "Relative weights,Technical evaluation");
  EXPECT_EQ(rows[1], ",Direction of improvement,,+,-,+,,+,,,,,,,,,");
  // The absolute weight is built from the rounded ratio: 9 × 1.667 × 1.5 = 22.5045, shown as
  // 22.505 rather than 22.5. Row 5 shows the same with 3 × 1.333 × 1 = 3.999.
  EXPECT_EQ(rows[2], "1,Hot coffee,9,9,,,,3,3,4,3,5,1.667,1.5,22.505,0.464,");
  EXPECT_EQ(rows[3], "2,\"Tastes \"\"rich\"\"\",7,,9,3,,,4,3,4,4,1,1,7,0.144,");
  EXPECT_EQ(rows[4], "3,\"Quick, simple\",5,,3,,1,9,3,3,2,5,2.5,1.2,15,0.309,");
  EXPECT_EQ(rows[5], "4,大容量,3,,,,9,,2,4,3,4,1.333,1,3.999,0.082,");
  // Technical absolute weights sum importance × relationship down each column. Column 2, for
  // example, is 7 × 9 + 5 × 3 = 78, and 81/284 gives the relative weight 0.285.
  EXPECT_EQ(rows[6], ",Absolute weights,,81,78,21,32,72,,,,,,,,,");
  EXPECT_EQ(rows[7], ",Relative weights,,0.285,0.275,0.074,0.113,0.254,,,,,,,,,");
  EXPECT_EQ(rows[8], ",Alpha Co,,3,4,2,3,3,,,,,,,,,0.639");
  EXPECT_EQ(rows[11], ",Design targets,,5,4,3,5,4,,,,,,,,,0.87");
  EXPECT_EQ(rows[12], ",Customer satisfaction,,,,,,,0.633,0.7,0.617,0.917,,,,,");
  EXPECT_EQ(rows[13], "");
  EXPECT_EQ(rows[14],
            "Rank,No.,Technical requirement,Direction of improvement,Absolute weights,Relative weights,"
            "Own rating,Design targets");
  EXPECT_EQ(rows[15], "1,1,\"Water temperature, °C\",+,81,0.285,3,5");
  EXPECT_EQ(rows[17], "3,5,加热功率,+,72,0.254,3,4");
  EXPECT_EQ(rows[19], "5,3,Pump pressure,+,21,0.074,2,3");
}

TEST(CsvExport, ALineBreakInANameStaysInsideItsQuotedField) {
  Editor e;
  e.sheet.setText(customerRow(1), kTextColumn, "Easy to\nclean");
  e.sheet.setText(customerRow(1), kImportanceColumn, "4");
  Recalculate(e.bench);
  const std::string csv = csvDocument(e.bench);
  // The row must begin right after a CRLF, with the raw LF kept inside the quoted name.
  EXPECT_NE(csv.find("\r\n1,\"Easy to\nclean\",4,"), std::string::npos) << csv;
}

TEST(CsvExport, HeadingsFollowTheLanguage) {
  Sample s;
  switchLanguage(s.bench, Language::Chinese);
  const std::vector<std::string> rows = lines(csvDocument(s.bench).substr(3));
  // Row 14 is the ranking heading, which switchLanguage translates.
  EXPECT_EQ(rows[14], "排名,序号,技术需求,改进方向,绝对权重,相对权重,本公司评分,改进目标");
}

TEST(CsvExport, TheCommandOffersTheDocumentsNameAndWritesTheChosenFile) {
  Sample s;
  const std::string out = s.folder.file("table.csv");
  s.shell.fileAnswers.push_back(out);
  exportCsv(s.bench);
  ASSERT_EQ(s.shell.fileRequests.size(), 1u);
  EXPECT_EQ(s.shell.fileRequests[0].first, Shell::FileMode::SaveCsv);
  // The dialog proposes the project's own path with .csv in place of .vlq.
  EXPECT_EQ(s.shell.fileRequests[0].second, std::string(VLQ_FIXTURES "/report-sample.csv"));
  // The bytes on disk must be exactly what csvDocument returns for the same document.
  EXPECT_EQ(test::ReadBytes(out), csvDocument(s.bench));
  EXPECT_TRUE(s.shell.messages.empty());
}

TEST(CsvExport, AFileThatCannotBeWrittenIsReported) {
  Sample s;
  // Writing to a folder path must fail at the file system.
  s.shell.fileAnswers.push_back(s.folder.path.string());  // a folder
  exportCsv(s.bench);
  ASSERT_EQ(s.shell.messages.size(), 1u);
  EXPECT_NE(s.shell.messages[0].text.find("Failed to export the table!"), std::string::npos);
  EXPECT_NE(s.shell.messages[0].text.find(s.folder.path.string()), std::string::npos);
  // The message includes the system's error text. On POSIX systems that text reads "Is a
  // directory".
  EXPECT_NE(s.shell.messages[0].text.find("Is a directory"), std::string::npos) << "the system's reason";
  // A failed write must not offer to open the file.
  EXPECT_TRUE(s.shell.offers.empty());
}

TEST(CsvExport, AnUntitledDocumentOffersTheUntitledName) {
  Editor e;
  exportCsv(e.bench);
  ASSERT_EQ(e.shell.fileRequests.size(), 1u);
  // With no current path, the untitled name gets the .csv extension.
  EXPECT_EQ(e.shell.fileRequests[0].second, "Untitled.csv");
}

// The sample copied into the test's folder and opened from there.
struct SampleCopy : Editor {
  // Base classes are built before members, so folder already exists when path is initialised. The
  // constructor body then copies the fixture to that path.
  std::string path = folder.file("p.vlq");
  explicit SampleCopy(Language language = Language::English) : Editor(language) {
    std::filesystem::copy_file(VLQ_FIXTURES "/report-sample.vlq", path);
    EXPECT_TRUE(openDocumentAt(bench, path));
  }
};

TEST(CsvExport, AWrittenTableIsNamedAndOfferedToOpen) {
  for (const Language language : {Language::English, Language::Chinese}) {
    SampleCopy s(language);
    const std::string out = s.folder.file("table.csv");
    s.shell.fileAnswers.push_back(out);
    exportCsv(s.bench);
    const std::string written = std::string(translate(TextId::ExportWrittenTable, language));
    // The status pane shows the translated prefix followed by the path, while the offer puts a
    // newline between them.
    EXPECT_EQ(s.shell.status[kSavePane], written + out);
    ASSERT_EQ(s.shell.offers.size(), 1u);
    EXPECT_EQ(s.shell.offers[0].text, written + "\n" + out);
    EXPECT_EQ(s.shell.offers[0].path, out);
    EXPECT_TRUE(s.shell.messages.empty());
  }
}

// Whatever name the dialog gives it, the open project's own file is not
// replaced by its table.
TEST(CsvExport, TheDocumentsOwnFileIsRefused) {
  // The four names below all reach the project's file: its own path, the same path with "./", a
  // symlink and a hard link. The refusal must therefore depend on which file is reached, not on
  // how its name is spelled.
  SampleCopy s;
  const std::string project = test::ReadBytes(s.path);
  std::filesystem::create_symlink(s.path, s.folder.path / "link.vlq");
  std::filesystem::create_hard_link(s.path, s.folder.path / "hard.vlq");
  for (const std::string& name :
       {s.path, s.folder.file("./p.vlq"), s.folder.file("link.vlq"), s.folder.file("hard.vlq")}) {
    // Cleared on each round, so the size check counts only this attempt.
    s.shell.messages.clear();
    s.shell.fileAnswers.push_back(name);
    exportCsv(s.bench);
    ASSERT_EQ(s.shell.messages.size(), 1u) << name;
    EXPECT_EQ(s.shell.messages[0].text, "The output is the project's own file and would replace it: \n" + name);
    EXPECT_EQ(s.shell.messages[0].icon, MessageIcon::Stop);
    // The project's bytes must be unchanged after each refused attempt.
    EXPECT_EQ(test::ReadBytes(s.path), project) << name;
    EXPECT_TRUE(s.shell.offers.empty());
  }
}

// No table is written from inputs that break a rule: the rule's box names
// the cell, which becomes current, and the file dialog never opens.
TEST(CsvExport, InputsThatBreakARuleAreRefused) {
  struct Case {
    int row, column;
    const char* value;
    Rule rule;
    const char* english;
    const char* chinese;
  };
  // Each case sets one cell that breaks one rule, such as importance 0 or 11, or a rating written
  // as text, while every other cell keeps the sample's values.
  const Case cases[] = {
      {customerRow(2), kImportanceColumn, "0", Rule::Importance, "Importance, customer requirement 2",
       "重要度，客户需求 2"},
      {customerRow(2), kImportanceColumn, "11", Rule::Importance, "Importance, customer requirement 2",
       "重要度，客户需求 2"},
      {customerRow(5), kSalesPointColumn, "1.4", Rule::SalesPoint, "Sales point, customer requirement 5",
       "销售点，客户需求 5"},
      {customerRow(1), ratingColumn(2), "6", Rule::Rating, "Competitor B, customer requirement 1",
       "竞争对手B，客户需求 1"},
      {customerRow(3), techColumn(4), "2", Rule::Relationship, "Technical requirement 4, customer requirement 3",
       "技术需求 4，客户需求 3"},
      {customerRow(1), ratingColumn(4), "high", Rule::Rating, "Customer targets, customer requirement 1",
       "客户目标，客户需求 1"},
      {kDesignTargetRow, techColumn(2), "x", Rule::Rating, "Design targets, technical requirement 2",
       "改进目标，技术需求 2"},
  };
  for (const Language language : {Language::English, Language::Chinese}) {
    for (const Case& c : cases) {
      SampleCopy s(language);
      const std::string out = s.folder.file("table.csv");
      // A file that already exists lets the test see that a refused export leaves it untouched.
      test::WriteBytes(out, "old table");
      s.sheet.setText(c.row, c.column, c.value);
      s.shell.fileAnswers.push_back(out);
      exportCsv(s.bench);
      ASSERT_EQ(s.shell.messages.size(), 1u) << c.value;
      const std::string caption = language == Language::English ? c.english : c.chinese;
      // The Chinese caption ends with a full-width colon.
      const std::string separator = language == Language::English ? ":" : "：";
      const std::string rule(translate(ruleMessage(c.rule), language));
      EXPECT_EQ(s.shell.messages[0].text, caption + separator + "\n" + rule);
      EXPECT_EQ(s.shell.messages[0].icon, MessageIcon::Stop);
      // The check runs before the file dialog, so no file is ever requested.
      EXPECT_TRUE(s.shell.fileRequests.empty()) << c.value;
      EXPECT_EQ(test::ReadBytes(out), "old table");
      // The offending cell becomes current so that the user lands on it.
      EXPECT_EQ(s.bench.currentCell, (CellPos{c.row, c.column}));
      EXPECT_EQ(s.sheet.text(c.row, c.column), c.value) << "the value typed stays for the user to mend";
    }
  }
}

}  // namespace
}  // namespace vlq
