#include "report/CsvExport.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/Language.h"
#include "app/Recalculation.h"
#include "document/DocumentCommands.h"
#include "fakes/Editor.h"
#include "fakes/TempFolder.h"

namespace vlq {
namespace {

using namespace region;
using test::Editor;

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
  EXPECT_EQ(csvRow({"a", "b,c", ""}), "a,\"b,c\",\r\n");
}

// The sample project, whose names hold commas, quotes and Chinese.
struct Sample : Editor {
  Sample() { EXPECT_TRUE(openDocumentAt(bench, VLQ_FIXTURES "/report-sample.vlq")); }
};

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
    out.push_back(text.substr(start, end - start));
  return out;
}

TEST(CsvExport, TheSampleProjectGivesItsMatrixAndItsRanking) {
  Sample s;
  const std::string csv = exportCsv(s.bench);
  ASSERT_EQ(csv.substr(0, 3), "\xEF\xBB\xBF");
  const std::vector<std::string> rows = lines(csv.substr(3));
  ASSERT_EQ(rows.size(), 20u);
  EXPECT_EQ(rows[0],
            "No.,Customer requirement,Importance,\"Water temperature, °C\",Brew time,Pump pressure,Boiler volume,"
            "加热功率,Alpha Co,Beta Ltd,Our team,Customer targets,Improvement ratio,Sales points,Absolute weights,"
            "Relative weights,Technical evaluation");
  EXPECT_EQ(rows[1], ",Direction of improvement,,+,-,+,,+,,,,,,,,,");
  EXPECT_EQ(rows[2], "1,Hot coffee,9,9,,,,3,3,4,3,5,1.667,1.5,22.505,0.464,");
  EXPECT_EQ(rows[3], "2,\"Tastes \"\"rich\"\"\",7,,9,3,,,4,3,4,4,1,1,7,0.144,");
  EXPECT_EQ(rows[4], "3,\"Quick, simple\",5,,3,,1,9,3,3,2,5,2.5,1.2,15,0.309,");
  EXPECT_EQ(rows[5], "4,大容量,3,,,,9,,2,4,3,4,1.333,1,3.999,0.082,");
  EXPECT_EQ(rows[6], ",Absolute weights,,81,78,21,32,72,,,,,,,,,");
  EXPECT_EQ(rows[7], ",Relative weights,,0.285,0.275,0.074,0.113,0.254,,,,,,,,,");
  EXPECT_EQ(rows[8], ",Alpha Co,,3,4,2,3,3,,,,,,,,,0.639");
  EXPECT_EQ(rows[11], ",Design targets,,5,4,3,5,4,,,,,,,,,0.87");
  EXPECT_EQ(rows[12], ",Customer satisfaction,,,,,,,0.633,0.7,0.617,0.917,,,,,");
  EXPECT_EQ(rows[13], "");
  EXPECT_EQ(rows[14], "Rank,No.,Technical requirement,Direction of improvement,Absolute weights,Relative weights,"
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
  const std::string csv = exportCsv(e.bench);
  EXPECT_NE(csv.find("\r\n1,\"Easy to\nclean\",4,"), std::string::npos) << csv;
}

TEST(CsvExport, HeadingsFollowTheLanguage) {
  Sample s;
  switchLanguage(s.bench, Language::Chinese);
  const std::vector<std::string> rows = lines(exportCsv(s.bench).substr(3));
  EXPECT_EQ(rows[14], "排名,序号,技术需求,改进方向,绝对权重,相对权重,本公司评分,改进目标");
}

TEST(CsvExport, TheCommandOffersTheDocumentsNameAndWritesTheChosenFile) {
  Sample s;
  const std::string out = s.folder.file("table.csv");
  s.shell.fileAnswers.push_back(out);
  ExportCsv(s.bench);
  ASSERT_EQ(s.shell.fileRequests.size(), 1u);
  EXPECT_EQ(s.shell.fileRequests[0].first, Shell::FileMode::SaveCsv);
  EXPECT_EQ(s.shell.fileRequests[0].second, std::string(VLQ_FIXTURES "/report-sample.csv"));
  EXPECT_EQ(test::ReadBytes(out), exportCsv(s.bench));
  EXPECT_TRUE(s.shell.messages.empty());
}

TEST(CsvExport, AFileThatCannotBeWrittenIsReported) {
  Sample s;
  s.shell.fileAnswers.push_back(s.folder.path.string());  // a folder
  ExportCsv(s.bench);
  ASSERT_EQ(s.shell.messages.size(), 1u);
  EXPECT_NE(s.shell.messages[0].text.find("Failed to export the table!"), std::string::npos);
  EXPECT_NE(s.shell.messages[0].text.find(s.folder.path.string()), std::string::npos);
}

TEST(CsvExport, AnUntitledDocumentOffersTheUntitledName) {
  Editor e;
  ExportCsv(e.bench);
  ASSERT_EQ(e.shell.fileRequests.size(), 1u);
  EXPECT_EQ(e.shell.fileRequests[0].second, "Untitled.csv");
}

}  // namespace
}  // namespace vlq
