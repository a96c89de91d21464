#include "document/ProjectFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "app/Recalculation.h"
#include "document/DocumentCommands.h"
#include "document/Encoding.h"
#include "fakes/TempFolder.h"
#include "fakes/TestBench.h"

namespace vlq {
namespace {

using namespace region;
using test::ReadBytes;
using test::TempFolder;
using test::TestBench;
using test::WriteBytes;

// Everything a project file can change, read straight from the workbench.
struct Document {
  std::vector<std::string> cells;
  std::vector<std::string> captions;
  std::vector<bool> pens;
  std::vector<CorrelationState> marks;
  bool operator==(const Document&) const = default;
};

// Names the first difference instead of printing two whole documents.
::testing::AssertionResult Same(const Document& a, const Document& b) {
  for (std::size_t i = 0; i < a.cells.size(); ++i)
    if (a.cells[i] != b.cells[i])
      return ::testing::AssertionFailure() << "cell (" << i / Sheet::kColumns << ", " << i % Sheet::kColumns << "): \""
                                           << a.cells[i] << "\" vs \"" << b.cells[i] << "\"";
  for (std::size_t i = 0; i < a.captions.size(); ++i)
    if (a.captions[i] != b.captions[i])
      return ::testing::AssertionFailure() << "label " << i + 1 << ": \"" << a.captions[i] << "\" vs \"" << b.captions[i] << "\"";
  if (a.pens != b.pens) return ::testing::AssertionFailure() << "pens differ";
  for (std::size_t i = 0; i < a.marks.size(); ++i)
    if (a.marks[i] != b.marks[i]) return ::testing::AssertionFailure() << "mark " << i + 1 << " differs";
  return ::testing::AssertionSuccess();
}

Document Capture(const Workbench& bench) {
  Document d;
  for (int r = 0; r < Sheet::kRows; ++r)
    for (int c = 0; c < Sheet::kColumns; ++c) d.cells.push_back(bench.sheet.text(r, c));
  for (int k = 1; k <= Workbench::kLabelCount; ++k) d.captions.push_back(bench.labels[k].caption);
  for (int box = 1; box <= 3; ++box) d.pens.push_back(bench.roof.IsChecked(box));
  for (int m = 1; m <= kMarkCount; ++m) d.marks.push_back(bench.roof.GetState(m));
  return d;
}

// The input cells other than the sales points.
std::vector<CellPos> InputCells() {
  std::vector<CellPos> cells;
  for (int k = 1; k <= kTechnicalCount; ++k)
    for (int r : {0, 24, 25, 26, 27}) cells.push_back({r, techColumn(k)});
  for (int j = 1; j <= kCustomerCount; ++j) {
    for (int c : {0, 18, 81, 84, 87, 90}) cells.push_back({customerRow(j), c});
    for (int k = 1; k <= kTechnicalCount; ++k) cells.push_back({customerRow(j), techColumn(k)});
  }
  for (int r : {24, 25, 26}) cells.push_back({r, 0});
  return cells;
}

// Texts with blanks, INI punctuation, GBK and non-GBK characters; no line breaks.
std::string RandomText(std::mt19937& rng, bool numeric = false) {
  static const char* const kPieces[] = {"a", "Z", "x", " ", "=", ";", "[", "]", "#", "\t", "客", "户", "真",
                                        "假", "（", "€", "é", "𠀀", "😀", "丅", "—", "7", "0"};
  std::string text;
  // A sales point must read as a number other than zero to be loaded.
  if (numeric) text = std::to_string(std::uniform_int_distribution(1, 9)(rng));
  const int length = std::uniform_int_distribution(0, 12)(rng);
  for (int i = 0; i < length; ++i) text += kPieces[std::uniform_int_distribution<std::size_t>(0, std::size(kPieces) - 1)(rng)];
  return text;
}

void Fill(Workbench& bench, std::mt19937& rng) {
  for (const CellPos& p : InputCells()) bench.sheet.setText(p.row, p.column, RandomText(rng));
  for (int j = 1; j <= kCustomerCount; ++j) bench.sheet.setText(customerRow(j), kSalesPointColumn, RandomText(rng, true));
  for (int label = 2; label <= 24; ++label) {
    bench.labels[label].caption = RandomText(rng);
    bench.sheet.setText(kNameRow, labelColumn(label), bench.labels[label].caption);
  }
  for (int box = 1; box <= 3; ++box) bench.roof.SetChecked(box, rng() % 2 == 0);
  for (int m = 1; m <= kMarkCount; ++m) bench.roof.SetState(m, static_cast<CorrelationState>(rng() % 3));
}

// A file of the given lines (UTF-8 here, GB18030 on disk).
void WriteLines(const std::string& path, const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  WriteBytes(path, utf8ToGb18030(text));
}

TEST(ProjectFile, AnEmptyNewDocumentMatchesTheGoldenFile) {
  TestBench t;
  std::mt19937 rng(7);
  Fill(t.bench, rng);
  t.bench.setTitle(t.bench.untitledTitle());
  NewDocument(t.bench);
  TempFolder folder;
  ASSERT_TRUE(WriteProjectFile(t.bench, folder.file("new.vlq")));
  const std::string golden = ReadBytes(VLQ_FIXTURES "/empty-document.vlq");
  ASSERT_FALSE(golden.empty());
  EXPECT_EQ(ReadBytes(folder.file("new.vlq")), golden);

  // Read back over a filled document: everything empty again.
  TestBench other;
  Fill(other.bench, rng);
  ASSERT_TRUE(ReadProjectFile(other.bench, VLQ_FIXTURES "/empty-document.vlq"));
  Recalculate(other.bench);
  EXPECT_TRUE(Same(Capture(other.bench), Capture(t.bench)));
}

TEST(ProjectFile, RandomDocumentsReadBackExactly) {
  std::mt19937 rng(2024);
  TempFolder folder;
  const std::string path = folder.file("doc.vlq");
  for (int round = 0; round < 40; ++round) {
    TestBench written;
    Fill(written.bench, rng);
    ASSERT_TRUE(WriteProjectFile(written.bench, path));
    TestBench read;
    Fill(read.bench, rng);  // nothing of this may survive
    ASSERT_TRUE(ReadProjectFile(read.bench, path));
    ASSERT_TRUE(Same(Capture(read.bench), Capture(written.bench))) << "round " << round;
  }
}

TEST(ProjectFile, ReadingFollowsTheFileRules) {
  TempFolder folder;
  const std::string path = folder.file("edge.vlq");
  WriteLines(path, {"[Other]", "CI1=9", "[velquor(vlq)]", "c1=客户", "ci1=5", "t1=名称", "cca=甲", "Tca=甲方",
                    "c1t1=7", "CS1=3", "cs=本公司"});
  TestBench t;
  t.bench.roof.SetChecked(1, true);
  t.bench.roof.SetState(9, CorrelationState::Positive);
  t.sheet.setText(customerRow(2), kSalesPointColumn, "1.2");
  ASSERT_TRUE(ReadProjectFile(t.bench, path));
  EXPECT_EQ(t.sheet.text(7, 0), "客户");                 // keys in lower case are found
  EXPECT_EQ(t.sheet.text(7, 18), "5");                   // from this section, not [Other]
  EXPECT_EQ(t.sheet.text(7, 21), "7");                   // not allowed there, loaded unchanged
  EXPECT_EQ(t.sheet.text(7, 87), "3");
  EXPECT_EQ(t.sheet.text(24, 0), "甲方");
  EXPECT_EQ(t.bench.labels[2].caption, "名称");
  EXPECT_EQ(t.sheet.text(1, 21), "名称");                // the copy in sheet row 1
  EXPECT_EQ(t.bench.labels[22].caption, "甲");
  EXPECT_EQ(t.sheet.text(1, 81), "甲");
  EXPECT_EQ(t.bench.labels[24].caption, "本公司");
  EXPECT_EQ(t.sheet.text(1, 87), "本公司");
  EXPECT_EQ(t.bench.labels[23].caption, "");             // missing keys read as ""
  EXPECT_EQ(t.sheet.text(8, 0), "");
  EXPECT_FALSE(t.bench.roof.IsChecked(1));
  EXPECT_EQ(t.bench.roof.GetState(9), CorrelationState::None);
  EXPECT_EQ(t.sheet.text(customerRow(2), kSalesPointColumn), "1.2");  // kept: no stored value

  struct Case {
    std::string line;
    CorrelationState mark7;
    bool pen1;
    std::string salesPoint4;  // after reading over "1.2"
  };
  const Case cases[] = {
      {"CORR7=B", CorrelationState::Positive, false, "1.2"},
      {"CORR7=123B", CorrelationState::Positive, false, "1.2"},
      {"CORR7=xB", CorrelationState::Positive, false, "1.2"},
      {"CORR7=106Y", CorrelationState::Negative, false, "1.2"},
      {"CORR7=b", CorrelationState::None, false, "1.2"},
      {"CORR7=106B ", CorrelationState::None, false, "1.2"},
      {"CORR7=", CorrelationState::None, false, "1.2"},
      {"cor1=真", CorrelationState::None, true, "1.2"},
      {"cor1=1", CorrelationState::None, false, "1.2"},
      {"cor1=真 ", CorrelationState::None, false, "1.2"},
      {"SP4=0", CorrelationState::None, false, "1.2"},
      {"SP4=", CorrelationState::None, false, "1.2"},
      {"SP4=abc", CorrelationState::None, false, "1.2"},
      {"SP4=0.00000001", CorrelationState::None, false, "1.2"},
      {"SP4=1.5", CorrelationState::None, false, "1.5"},
      {"SP4=-1", CorrelationState::None, false, "-1"},
      {"SP4= 1x", CorrelationState::None, false, " 1x"},
  };
  for (const Case& c : cases) {
    WriteLines(path, {"[Velquor(VLQ)]", c.line});
    t.bench.roof.SetState(7, CorrelationState::Negative);
    t.bench.roof.SetChecked(1, !c.pen1);
    t.sheet.setText(customerRow(4), kSalesPointColumn, "1.2");
    ASSERT_TRUE(ReadProjectFile(t.bench, path));
    EXPECT_EQ(t.bench.roof.GetState(7), c.mark7) << c.line;
    EXPECT_EQ(t.bench.roof.IsChecked(1), c.pen1) << c.line;
    EXPECT_EQ(t.sheet.text(customerRow(4), kSalesPointColumn), c.salesPoint4) << c.line;
  }
}

TEST(ProjectFile, WritingKeepsOtherSectionsAndOneLinePerKey) {
  TempFolder folder;
  const std::string path = folder.file("memo.vlq");
  const std::string memo = utf8ToGb18030("[Memo]\r\nContent=备忘 a=b#hhfb\r\n\r\n");
  WriteBytes(path, memo + "[Velquor(VLQ)]\r\nExtra=keep\r\nci1=9\r\n");
  TestBench t;
  t.sheet.setText(7, 0, "two\r\nlines\n");
  const std::string longText(12000, 'x');
  t.sheet.setText(8, 0, longText + "长");
  t.sheet.setText(7, 18, "4");
  ASSERT_TRUE(WriteProjectFile(t.bench, path));

  const std::string bytes = ReadBytes(path);
  EXPECT_EQ(bytes.substr(0, memo.size()), memo);
  EXPECT_NE(bytes.find("\r\nExtra=keep\r\nCI1=4\r\n"), std::string::npos);  // replaced in place
  EXPECT_NE(bytes.find("\r\nC1=two  lines \r\n"), std::string::npos);
  std::size_t lines = 0;
  for (std::size_t at = bytes.find("\r\n"); at != std::string::npos; at = bytes.find("\r\n", at + 2)) ++lines;
  EXPECT_EQ(lines, 3u + 1u + 1u + 724u);
  EXPECT_EQ(bytes.find('\n'), bytes.find("\r\n") + 1);

  TestBench back;
  ASSERT_TRUE(ReadProjectFile(back.bench, path));
  EXPECT_EQ(back.sheet.text(7, 0), "two  lines ");
  EXPECT_EQ(back.sheet.text(8, 0), longText + "长");  // long values are read whole
  EXPECT_EQ(back.sheet.text(7, 18), "4");
}

TEST(ProjectFile, FailuresAreReportedAndLeaveTheDocumentAlone) {
  TempFolder folder;
  TestBench t;
  std::mt19937 rng(3);
  Fill(t.bench, rng);
  const Document before = Capture(t.bench);
  for (const std::string& path : {folder.file("missing.vlq"), folder.path.string(), std::string("/proc/vlq-none.vlq")}) {
    EXPECT_FALSE(ReadProjectFile(t.bench, path)) << path;
    EXPECT_TRUE(Same(Capture(t.bench), before)) << path;
  }
  for (const std::string& path : {folder.file("no-folder/a.vlq"), folder.path.string(), std::string("/proc/vlq.vlq")})
    EXPECT_FALSE(WriteProjectFile(t.bench, path)) << path;
  EXPECT_TRUE(std::filesystem::is_empty(folder.path));

  // A readable file without the section is an empty document; sales points stay.
  WriteBytes(folder.file("foreign.txt"), "just some text\n");
  ASSERT_TRUE(ReadProjectFile(t.bench, folder.file("foreign.txt")));
  for (const CellPos& p : InputCells()) ASSERT_EQ(t.sheet.text(p.row, p.column), "");
  for (int label = 2; label <= 24; ++label) EXPECT_EQ(t.bench.labels[label].caption, "");
  for (int j = 1; j <= kCustomerCount; ++j)
    EXPECT_EQ(t.sheet.text(customerRow(j), kSalesPointColumn), before.cells[customerRow(j) * Sheet::kColumns + kSalesPointColumn]);
  EXPECT_FALSE(t.bench.roof.IsChecked(1) || t.bench.roof.IsChecked(2) || t.bench.roof.IsChecked(3));
  for (int m = 1; m <= kMarkCount; ++m) ASSERT_EQ(t.bench.roof.GetState(m), CorrelationState::None);
}

}  // namespace
}  // namespace vlq
