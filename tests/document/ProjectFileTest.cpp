#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <initializer_list>
#include <random>
#include <set>
#include <stdexcept>
#include <tuple>

#include "document/DocumentCommands.h"
#include "document/Encoding.h"
#include "document/ProjectFile.h"
#include "fakes/TempFolder.h"
#include "fakes/TestBench.h"

namespace vlq {
namespace {

using namespace region;
using test::ReadBytes;
using test::TempFolder;
using test::TestBench;
using test::WriteBytes;

std::size_t keyIndex(std::string_view key) {
  const std::vector<std::string>& keys = projectKeys();
  const auto it = std::find(keys.begin(), keys.end(), key);
  if (it == keys.end()) throw std::invalid_argument("no key " + std::string(key));
  return static_cast<std::size_t>(it - keys.begin());
}

std::string& at(ProjectValues& values, std::string_view key) { return values[keyIndex(key)]; }
const std::string& at(const ProjectValues& values, std::string_view key) { return values[keyIndex(key)]; }

// Names the first differing key instead of printing two sets of 724 values.
::testing::AssertionResult Same(const ProjectValues& a, const ProjectValues& b) {
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i] != b[i])
      return ::testing::AssertionFailure() << projectKeys()[i] << ": \"" << a[i] << "\" vs \"" << b[i] << "\"";
  return ::testing::AssertionSuccess();
}

// The bytes of a file of the given lines (UTF-8 here, GB18030 in the file).
std::string FileOf(std::initializer_list<std::string> lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return utf8ToGb18030(text);
}

// Texts with blanks, INI punctuation, GBK and non-GBK characters; no line breaks.
std::string RandomText(std::mt19937& rng, bool numeric = false) {
  static const char* const kPieces[] = {"a",  "Z",  "x",  " ", "=", ";",  "[", "]",  "#", "\t", "客", "户",
                                        "真", "假", "（", "€", "é", "𠀀", "😀", "丅", "—", "7",  "0"};
  std::string text;
  // A sales point must read as a number other than zero to be loaded.
  if (numeric) text = std::to_string(std::uniform_int_distribution(1, 9)(rng));
  const int length = std::uniform_int_distribution(0, 12)(rng);
  for (int i = 0; i < length; ++i)
    text += kPieces[std::uniform_int_distribution<std::size_t>(0, std::size(kPieces) - 1)(rng)];
  return text;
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

void Fill(Workbench& bench, std::mt19937& rng) {
  for (const CellPos& p : InputCells()) bench.sheet.setText(p.row, p.column, RandomText(rng));
  for (int j = 1; j <= kCustomerCount; ++j)
    bench.sheet.setText(customerRow(j), kSalesPointColumn, RandomText(rng, true));
  for (int label = 2; label <= 24; ++label) bench.setItemName(label, RandomText(rng));
  for (int box = 1; box <= 3; ++box) bench.roof.SetChecked(box, rng() % 2 == 0);
  for (int m = 1; m <= kMarkCount; ++m) bench.roof.SetState(m, static_cast<CorrelationState>(rng() % 3));
}

// Every name and its copy in sheet row 1 agree.
::testing::AssertionResult NamesCopiedToRowOne(const Workbench& bench) {
  for (int label = 2; label <= 24; ++label)
    if (bench.sheet.text(kNameRow, labelColumn(label)) != bench.labels[label].caption())
      return ::testing::AssertionFailure() << "label " << label;
  return ::testing::AssertionSuccess();
}

TEST(ProjectFile, KeysAreDistinctWithoutRegardToCase) {
  // Keys match without regard to case, so two keys that differ only in case
  // would read each other's value.
  std::set<std::string> lower;
  for (std::string key : projectKeys()) {
    std::transform(key.begin(), key.end(), key.begin(), [](unsigned char ch) { return std::tolower(ch); });
    lower.insert(key);
  }
  EXPECT_EQ(projectKeys().size(), kProjectKeyCount);
  EXPECT_EQ(lower.size(), kProjectKeyCount);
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
  EXPECT_TRUE(Same(parseProject(golden), collectProject(t.bench)));

  // Read back over a filled document: everything empty again.
  TestBench other;
  Fill(other.bench, rng);
  ASSERT_EQ(ReadProjectFile(other.bench, VLQ_FIXTURES "/empty-document.vlq"), ProjectRead::Done);
  EXPECT_TRUE(Same(collectProject(other.bench), collectProject(t.bench)));
  EXPECT_TRUE(NamesCopiedToRowOne(other.bench));
}

TEST(ProjectFile, ParsingReadsTheFirstMatchingKeyOfTheSection) {
  const ProjectValues values = parseProject(FileOf({
      "[Other]",        "CI1=9",          "C2=other",  //
      "[velquor(vlq)]",                                // the section's name in any case
      "c1=客户",                                       // keys in any case
      "ci1=5",          "CI1=6",                       // the first of a repeated key counts
      " CT1 = 4 ",                                     // blanks around the key do not count, those of the value do
      "CCA=甲",         "CCA1=3",                      // the bare and the numbered key are two keys
      "cor1=真 ",       "CORR7=xB",                    // values are read as they stand
      "T1=𠀀😀",                                        // characters that GBK lacks
      "Unknown=x",      "no equals sign", "; comment", "", "[Memo]", "C2=memo",
  }));
  const std::pair<std::string, std::string> expected[] = {
      {"C1", "客户"}, {"CI1", "5"},    {"CT1", " 4 "},  {"CCA", "甲"},
      {"CCA1", "3"},  {"cor1", "真 "}, {"CORR7", "xB"}, {"T1", "𠀀😀"},
  };
  ProjectValues want;
  for (const auto& [key, value] : expected) at(want, key) = value;
  EXPECT_TRUE(Same(values, want));  // every other key, C2 among them, reads as ""
}

TEST(ProjectFile, ParsingHandlesTheBytesOfAFile) {
  struct Case {
    const char* what;
    std::string bytes;
    std::string c1;
    std::string ci1;
  };
  const std::string longText(12000, 'x');
  const Case cases[] = {
      {"LF line ends", "[Velquor(VLQ)]\nC1=a\nCI1=b\n", "a", "b"},
      {"no line break at the end", "[Velquor(VLQ)]\r\nC1=a\r\nCI1=b", "a", "b"},
      {"GBK bytes", "[Velquor(VLQ)]\r\nC1=\xBF\xCD\xBB\xA7\r\n", "客户", ""},
      {"a four-byte GB18030 character", "[Velquor(VLQ)]\r\nC1=\x95\x32\x82\x36\r\n", "𠀀", ""},
      {"a byte GB18030 does not allow",
       "[Velquor(VLQ)]\r\nC1=a\xFF"
       "b\r\n",
       "a\uFFFD"
       "b",
       ""},
      {"a character cut off", "[Velquor(VLQ)]\r\nC1=a\x81", "a\uFFFD", ""},
      {"a second section of the same name", "[Velquor(VLQ)]\r\nC1=a\r\n[VELQUOR(VLQ)]\r\nC1=b\r\nCI1=c\r\n", "a", ""},
      {"a long value", "[Velquor(VLQ)]\r\nC1=" + longText + "\r\n", longText, ""},
      {"no section", "C1=a\r\n[Memo]\r\nC1=b\r\n", "", ""},
      {"nothing", "", "", ""},
  };
  for (const Case& c : cases) {
    const ProjectValues values = parseProject(c.bytes);
    EXPECT_EQ(at(values, "C1"), c.c1) << c.what;
    EXPECT_EQ(at(values, "CI1"), c.ci1) << c.what;
  }
}

TEST(ProjectFile, SerialisingSetsEveryKeyAndKeepsTheRestOfTheFile) {
  const std::string memo = FileOf({"; note", "[Memo]", "Content=备忘 a=b#hhfb", ""});
  const std::string later = FileOf({"", "[Later]", "x=1"});
  const std::string existing = memo + FileOf({"[velquor(vlq)]", "Extra=keep", "ci1=9", "CI1=8", "; kept"}) + later;
  ProjectValues values;
  at(values, "CI1") = "4";
  at(values, "C1") = "two\r\nlines\n";
  at(values, "C2") = "客户😀";
  at(values, "cor1") = "真";

  // Keys the file has are replaced in place (the first of a repeated one);
  // the others follow the section's last line, in key order.
  std::string expected = memo + FileOf({"[velquor(vlq)]", "Extra=keep", "CI1=4", "CI1=8", "; kept"});
  for (const std::string& key : projectKeys()) {
    if (key == "CI1") continue;
    const std::string value = key == "C1" ? "two  lines " : at(values, key);
    expected += key + "=" + utf8ToGb18030(value) + "\r\n";
  }
  expected += later;
  EXPECT_EQ(serialiseProject(values, existing), expected);

  // A new file holds the section alone; other line ends become CR LF.
  const std::string fresh = serialiseProject(values, "");
  const std::string head = "[Velquor(VLQ)]\r\ncor1=\xD5\xE6\r\ncor2=\r\n";  // an empty value is written too
  EXPECT_EQ(fresh.substr(0, head.size()), head);
  EXPECT_EQ(serialiseProject(values, "[Memo]\nContent=x\n"), "[Memo]\r\nContent=x\r\n" + fresh);
}

TEST(ProjectFile, ValuesSurviveSerialisingAndParsing) {
  std::mt19937 rng(2024);
  const std::string files[] = {
      "",
      FileOf({"[Memo]", "Content=a", "", "[VELQUOR(vlq)]", "cI1=x", "C1=y", "c1=z", "Extra=1"}),
  };
  for (int round = 0; round < 40; ++round) {
    ProjectValues values;
    for (std::string& value : values) value = RandomText(rng);
    const std::string bytes = serialiseProject(values, files[round % 2]);
    ASSERT_TRUE(Same(parseProject(bytes), values)) << "round " << round;
    // Once written, a file stays the same when written again with what it holds.
    ASSERT_EQ(serialiseProject(values, bytes), bytes) << "round " << round;
  }
}

TEST(ProjectFile, CollectingTakesNamesFromTheLabelsAndMarksAsNumberAndLetter) {
  TestBench t;
  t.bench.roof.SetChecked(2, true);
  t.bench.roof.SetState(1, CorrelationState::Positive);
  t.bench.roof.SetState(7, CorrelationState::Negative);
  t.bench.setItemName(2, "名称");
  t.bench.setItemName(22, "甲");
  t.sheet.setText(kNameRow, labelColumn(22), "not the name");
  t.sheet.setText(24, 0, "甲方");
  t.sheet.setText(customerRow(1), techColumn(1), "9");
  t.sheet.setText(customerRow(3), kSalesPointColumn, "1.5");
  t.sheet.setText(kDesignTargetRow, techColumn(20), "12 mm");

  const ProjectValues values = collectProject(t.bench);
  const std::pair<std::string, std::string> expected[] = {
      {"cor1", "假"}, {"cor2", "真"},  {"CORR1", "100B"}, {"CORR7", "106Y"}, {"CORR190", "289D"}, {"T1", "名称"},
      {"CCA", "甲"},  {"TCA", "甲方"}, {"C1T1", "9"},     {"SP3", "1.5"},    {"IT20", "12 mm"},
  };
  for (const auto& [key, value] : expected) EXPECT_EQ(at(values, key), value) << key;
}

TEST(ProjectFile, ApplyingPutsNamesIntoEveryCopy) {
  TestBench t;
  ProjectValues values;
  at(values, "T1") = "名称";
  at(values, "CCA") = "甲";
  at(values, "CS") = "本公司";
  at(values, "TCA") = "甲方";
  at(values, "C1") = "客户";
  at(values, "C1T1") = "7";  // not allowed there, taken unchanged
  t.bench.setItemName(23, "old");
  applyProject(values, t.bench);
  EXPECT_EQ(t.bench.labels[2].caption(), "名称");
  EXPECT_EQ(t.bench.labels[22].caption(), "甲");
  EXPECT_EQ(t.bench.labels[23].caption(), "");
  EXPECT_EQ(t.bench.labels[24].caption(), "本公司");
  EXPECT_TRUE(NamesCopiedToRowOne(t.bench));
  // A file whose name cell (TCA) differs from the name (CCA): the name reaches every copy.
  EXPECT_EQ(t.sheet.text(24, 0), "甲");
  EXPECT_EQ(t.sheet.text(26, 0), "本公司");
  EXPECT_EQ(t.sheet.text(customerRow(1), kTextColumn), "客户");
  EXPECT_EQ(t.sheet.text(customerRow(1), techColumn(1)), "7");
}

TEST(ProjectFile, ApplyingReadsPensMarksAndSalesPointsByTheirRules) {
  struct Case {
    std::string key;
    std::string value;
    CorrelationState mark7;
    bool pen1;
    std::string salesPoint4;  // after applying over "1.2"
  };
  const Case cases[] = {
      {"CORR7", "B", CorrelationState::Positive, false, "1.2"},
      {"CORR7", "123B", CorrelationState::Positive, false, "1.2"},
      {"CORR7", "xB", CorrelationState::Positive, false, "1.2"},
      {"CORR7", "106Y", CorrelationState::Negative, false, "1.2"},
      {"CORR7", "b", CorrelationState::None, false, "1.2"},
      {"CORR7", "106B ", CorrelationState::None, false, "1.2"},
      {"CORR7", "", CorrelationState::None, false, "1.2"},
      {"cor1", "真", CorrelationState::None, true, "1.2"},
      {"cor1", "1", CorrelationState::None, false, "1.2"},
      {"cor1", "真 ", CorrelationState::None, false, "1.2"},
      {"SP4", "0", CorrelationState::None, false, "1.2"},
      {"SP4", "", CorrelationState::None, false, "1.2"},
      {"SP4", "abc", CorrelationState::None, false, "1.2"},
      {"SP4", "0.00000001", CorrelationState::None, false, "1.2"},
      {"SP4", "1.5", CorrelationState::None, false, "1.5"},
      {"SP4", "-1", CorrelationState::None, false, "-1"},
      {"SP4", " 1x", CorrelationState::None, false, " 1x"},
  };
  TestBench t;
  for (const Case& c : cases) {
    ProjectValues values;
    at(values, c.key) = c.value;
    t.bench.roof.SetState(7, CorrelationState::Negative);
    t.bench.roof.SetChecked(1, !c.pen1);
    t.sheet.setText(customerRow(4), kSalesPointColumn, "1.2");
    applyProject(values, t.bench);
    const std::string what = c.key + "=" + c.value;
    EXPECT_EQ(t.bench.roof.GetState(7), c.mark7) << what;
    EXPECT_EQ(t.bench.roof.IsChecked(1), c.pen1) << what;
    EXPECT_EQ(t.sheet.text(customerRow(4), kSalesPointColumn), c.salesPoint4) << what;
  }
}

TEST(ProjectFile, RandomDocumentsReadBackExactly) {
  std::mt19937 rng(2024);
  TempFolder folder;
  const std::string path = folder.file("doc.vlq");
  const std::string memo = FileOf({"[Memo]", "Content=备忘"});
  WriteBytes(path, memo);
  for (int round = 0; round < 40; ++round) {
    TestBench written;
    Fill(written.bench, rng);
    ASSERT_TRUE(WriteProjectFile(written.bench, path));
    TestBench read;
    Fill(read.bench, rng);  // nothing of this may survive
    ASSERT_EQ(ReadProjectFile(read.bench, path), ProjectRead::Done);
    ASSERT_TRUE(Same(collectProject(read.bench), collectProject(written.bench))) << "round " << round;
    ASSERT_TRUE(NamesCopiedToRowOne(read.bench)) << "round " << round;
  }
  EXPECT_EQ(ReadBytes(path).substr(0, memo.size()), memo);
}

TEST(ProjectFile, FailuresAreReportedAndLeaveTheDocumentAlone) {
  TempFolder folder;
  TestBench t;
  std::mt19937 rng(3);
  Fill(t.bench, rng);
  const ProjectValues before = collectProject(t.bench);
  for (const std::string& path :
       {folder.file("missing.vlq"), folder.path.string(), std::string("/proc/vlq-none.vlq")}) {
    EXPECT_EQ(ReadProjectFile(t.bench, path), ProjectRead::Unreadable) << path;
    EXPECT_TRUE(Same(collectProject(t.bench), before)) << path;
  }
  for (const std::string& path : {folder.file("no-folder/a.vlq"), folder.path.string(), std::string("/proc/vlq.vlq")})
    EXPECT_FALSE(WriteProjectFile(t.bench, path)) << path;
  EXPECT_TRUE(std::filesystem::is_empty(folder.path));
}

// Judgements from (i, j, step) triples.
PairwiseJudgements JudgementsOf(std::initializer_list<std::tuple<int, int, int>> steps) {
  PairwiseJudgements judgements;
  for (const auto& [i, j, step] : steps) EXPECT_TRUE(judgements.set(i, j, Judgement{step})) << i << "," << j;
  return judgements;
}

TEST(ProjectFile, JudgementsGoIntoASectionOfTheirOwnAndReadBack) {
  TempFolder folder;
  const std::string without = folder.file("without.vlq");
  const std::string with = folder.file("with.vlq");
  TestBench t;
  std::mt19937 rng(11);
  Fill(t.bench, rng);
  ASSERT_TRUE(WriteProjectFile(t.bench, without));
  t.bench.pairwise = JudgementsOf({{2, 15, Judgement::fraction(9).step},
                                   {1, 2, Judgement::times(3).step},
                                   {4, 7, Judgement::times(1).step},
                                   {1, 15, Judgement::times(9).step}});
  ASSERT_TRUE(WriteProjectFile(t.bench, with));
  // The file without judgements, byte for byte, and the section after it, pair by pair.
  EXPECT_EQ(ReadBytes(with), ReadBytes(without) + "[Pairwise]\r\nP1_2=3\r\nP1_15=9\r\nP2_15=1/9\r\nP4_7=1\r\n");

  TestBench read;
  read.bench.pairwise = JudgementsOf({{5, 6, 2}});  // the old document's: none may survive
  ASSERT_EQ(ReadProjectFile(read.bench, with), ProjectRead::Done);
  EXPECT_EQ(read.bench.pairwise, t.bench.pairwise);
  EXPECT_TRUE(Same(collectProject(read.bench), collectProject(t.bench)));
  ASSERT_EQ(ReadProjectFile(read.bench, without), ProjectRead::Done);
  EXPECT_TRUE(read.bench.pairwise.empty());

  // A build that knows nothing of judgements reads the same values and keeps the section when it saves.
  const std::string bytes = ReadBytes(with);
  EXPECT_TRUE(Same(parseProject(bytes), parseProject(ReadBytes(without))));
  EXPECT_EQ(serialiseProject(parseProject(bytes), bytes), bytes);

  // Every pair deleted: the section goes, and the file is as it was without it.
  t.bench.pairwise = {};
  ASSERT_TRUE(WriteProjectFile(t.bench, with));
  EXPECT_EQ(ReadBytes(with), ReadBytes(without));
}

TEST(ProjectFile, FilesWrittenBeforeJudgementsOpenAndSaveAsBefore) {
  struct Case {
    const char* name;
    bool complete;  // holds every key, so a save writes it back byte for byte
  };
  TempFolder folder;
  for (const Case& c :
       {Case{"report-sample.vlq", true}, Case{"empty-document.vlq", true}, Case{"close-weights.vlq", false}}) {
    SCOPED_TRACE(c.name);
    const std::string original = ReadBytes(std::string(VLQ_FIXTURES "/") + c.name);
    ASSERT_FALSE(original.empty());
    const std::string path = folder.file(c.name);
    WriteBytes(path, original);
    TestBench t;
    t.bench.pairwise = JudgementsOf({{1, 2, 3}});
    ASSERT_EQ(ReadProjectFile(t.bench, path), ProjectRead::Done);
    EXPECT_TRUE(t.bench.pairwise.empty());
    ASSERT_TRUE(WriteProjectFile(t.bench, path));
    // What the writer of the values alone makes of the file.
    EXPECT_EQ(ReadBytes(path), serialiseProject(collectProject(t.bench), original));
    if (c.complete) {
      EXPECT_EQ(ReadBytes(path), original);
    }
  }
}

TEST(ProjectFile, ParsingJudgementsPassesOverWhatIsNotOne) {
  const PairwiseJudgements judgements = parsePairwise(FileOf({
      "[Velquor(VLQ)]", "P1_4=5",  // another section's keys are not judgements
      "[pairwise]",                // the section's name in any case
      "p1_2=9",                    // keys in any case
      "P1_2=2",                    // a repeated pair: the first counts
      "P1_3=1/9",                  //
      "P2_3=0",         "P2_4=1/1", "P2_5= 3", "P2_6=10", "P2_7=",  "P2_8=1/10", "P2_9=3.0",  // no judgements
      "P3_2=3",         "P01_4=3",  "P1_16=3", "P0_1=3",  "Q1_5=3", "P1-5=3",    "P1_5_=3",
      "no equals sign", "P5_6=x",   "P5_6=4",  // the first line that holds a judgement counts
      "P14_15=1",       "",         "[Memo]",  "P3_4=2",
  }));
  const PairwiseJudgements expected = JudgementsOf({{1, 2, Judgement::times(9).step},
                                                    {1, 3, Judgement::fraction(9).step},
                                                    {5, 6, Judgement::times(4).step},
                                                    {14, 15, Judgement::times(1).step}});
  EXPECT_EQ(judgements, expected);
  EXPECT_TRUE(parsePairwise("").empty());
  EXPECT_TRUE(parsePairwise(FileOf({"[Velquor(VLQ)]", "C1=a"})).empty());
}

TEST(ProjectFile, SerialisingJudgementsRewritesTheirSectionAlone) {
  struct Case {
    const char* what;
    std::string existing;
    PairwiseJudgements judgements;
    std::string expected;
  };
  const std::string project = FileOf({"[Velquor(VLQ)]", "C1=客户", "P1_2=x"});
  const std::string memo = FileOf({"[Memo]", "Content=备忘"});
  const std::string stale = FileOf({"[pairwise]", "P1_2=3", "P9_10=2", "; note", "P3_1=4", ""});
  const PairwiseJudgements one = JudgementsOf({{1, 3, Judgement::fraction(2).step}});
  const Case cases[] = {
      {"a new file", "", one, FileOf({"[Pairwise]", "P1_3=1/2"})},
      {"nothing to write", project + memo, {}, project + memo},
      {"a section added at the end", project + memo, one, project + memo + FileOf({"[Pairwise]", "P1_3=1/2"})},
      {"stale keys replaced in place", project + stale + memo, one,
       project + FileOf({"[pairwise]", "P1_3=1/2", ""}) + memo},
      {"the section removed", project + stale + memo, {}, project + memo},
      {"a repeated section removed too", stale + memo + FileOf({"[PAIRWISE]", "P1_3=4"}), one,
       FileOf({"[pairwise]", "P1_3=1/2", ""}) + memo},
      {"every copy removed", stale + memo + FileOf({"[PAIRWISE]", "P1_3=4"}), {}, memo},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string bytes = serialisePairwise(c.judgements, c.existing);
    EXPECT_EQ(bytes, c.expected);
    EXPECT_EQ(parsePairwise(bytes), c.judgements);
    EXPECT_EQ(serialisePairwise(c.judgements, bytes), bytes);
  }
}

// Open's rule, kept by the one reader: a file holds a project when it has the
// section, or nothing at all; any other file is refused and changes nothing.
TEST(ProjectFile, OnlyAProjectOrABlankFileIsRead) {
  struct Case {
    std::string bytes;
    ProjectRead read;
  };
  const Case cases[] = {
      {"", ProjectRead::Done},
      {" \r\n\t\r\n", ProjectRead::Done},
      {"[Velquor(VLQ)]\r\n", ProjectRead::Done},
      {"[velquor(vlq)]\r\nC1=x\r\n", ProjectRead::Done},
      {"[Memo]\r\nContent=x\r\n", ProjectRead::NotProject},
      {"just some text\n", ProjectRead::NotProject},
      {"C1=x\r\n", ProjectRead::NotProject},
  };
  TempFolder folder;
  const std::string path = folder.file("read.vlq");
  for (const Case& c : cases) {
    TestBench t;
    std::mt19937 rng(5);
    Fill(t.bench, rng);
    const ProjectValues before = collectProject(t.bench);
    WriteBytes(path, c.bytes);
    EXPECT_EQ(ReadProjectFile(t.bench, path), c.read) << c.bytes;
    EXPECT_EQ(readProject(c.bytes).has_value(), c.read == ProjectRead::Done) << c.bytes;
    if (c.read != ProjectRead::Done) {
      EXPECT_TRUE(Same(collectProject(t.bench), before)) << c.bytes;
      continue;
    }
    // What was read is the section's values; a missing key reads as "", so
    // the document is empty but for the keys given. Sales points stay.
    ProjectValues expected = parseProject(c.bytes);
    const auto n = [](int i) { return std::to_string(i); };
    for (int box = 1; box <= 3; ++box) at(expected, "cor" + n(box)) = "假";
    for (int m = 1; m <= kMarkCount; ++m) at(expected, "CORR" + n(m)) = n(MarkNumber(m)) + "D";
    for (int j = 1; j <= kCustomerCount; ++j) at(expected, "SP" + n(j)) = at(before, "SP" + n(j));
    EXPECT_TRUE(Same(collectProject(t.bench), expected)) << c.bytes;
    EXPECT_TRUE(Same(*readProject(c.bytes), parseProject(c.bytes))) << c.bytes;
    EXPECT_TRUE(NamesCopiedToRowOne(t.bench)) << c.bytes;
  }
}

}  // namespace
}  // namespace vlq
