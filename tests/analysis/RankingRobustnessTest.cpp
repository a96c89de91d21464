#include <gtest/gtest.h>

#include "analysis/RankingRobustness.h"
#include "app/Language.h"
#include "editing/EditCycle.h"
#include "fakes/TestBench.h"

namespace vlq {
namespace {

using namespace region;

// A bench whose edits go through the edit cycle, as typing does.
struct Analyst : test::TestBench {
  void edit(int r, int c, const std::string& text) {
    bench.currentCell = {r, c};
    onEditingStarted(bench, {r, c});
    sheet.setText(r, c, text);
    FinishCellEdit(bench);
  }
  std::vector<std::string> shownNames() const {
    std::vector<std::string> names;
    for (const auto& row : bench.robustness.section.rows) names.push_back(row[1]);
    return names;
  }
};

TEST(RankingRobustness, WindowFollowsTheDocumentUntilALanguageSwitchClosesIt) {
  Analyst a;
  a.bench.setItemName(2, "Noise dB");
  a.bench.setItemName(3, "Weight");
  a.edit(customerRow(1), kImportanceColumn, "5");
  a.edit(customerRow(1), techColumn(1), "9");
  a.edit(customerRow(1), techColumn(2), "3");
  ASSERT_FALSE(a.bench.robustness.open);
  EXPECT_TRUE(a.bench.robustness.section.rows.empty());  // nothing computed while closed

  a.shell.refreshed = 0;
  showRankingRobustness(a.bench);
  EXPECT_TRUE(a.bench.robustness.open);
  EXPECT_TRUE(a.shell.refreshed & kRefreshRobustness);
  EXPECT_EQ(a.bench.robustness.section.title, "Ranking robustness");
  EXPECT_EQ(a.shownNames(), (std::vector<std::string>{"Noise dB", "Weight"}));

  // A stronger link for "Weight" puts it first after the next recalculation.
  // The edits only mark the figures stale; the window has them made again
  // once the edit is on screen.
  a.shell.refreshed = 0;
  a.edit(customerRow(2), kImportanceColumn, "9");
  a.edit(customerRow(2), techColumn(2), "9");
  EXPECT_TRUE(a.shell.refreshed & kRefreshRobustness);
  EXPECT_TRUE(a.bench.robustness.stale);
  EXPECT_EQ(a.shownNames(), (std::vector<std::string>{"Noise dB", "Weight"}));
  a.shell.refreshed = 0;
  refillRankingRobustness(a.bench);
  EXPECT_FALSE(a.bench.robustness.stale);
  EXPECT_TRUE(a.shell.refreshed & kRefreshRobustness);
  EXPECT_EQ(a.shownNames(), (std::vector<std::string>{"Weight", "Noise dB"}));
  EXPECT_EQ(a.bench.robustness.section.rows[0][2], a.sheet.text(kTechRelativeRow, techColumn(2)));
  // Figures made for the document as it stands are not made again.
  a.shell.refreshed = 0;
  refillRankingRobustness(a.bench);
  EXPECT_EQ(a.shell.refreshed, 0u);

  // A rejected value leaves the figures of the last accepted document.
  const RobustnessSection before = a.bench.robustness.section;
  a.edit(customerRow(3), kImportanceColumn, "11");
  ASSERT_EQ(a.shell.messages.size(), 1u);
  EXPECT_FALSE(a.bench.robustness.stale);
  EXPECT_EQ(a.bench.robustness.section.rows, before.rows);

  // A language switch closes the window, also while a refill is waiting.
  a.edit(customerRow(4), kImportanceColumn, "2");
  ASSERT_TRUE(a.bench.robustness.stale);
  switchLanguage(a.bench, Language::Chinese);
  EXPECT_FALSE(a.bench.robustness.open);
  // Closed, it is left alone by later passes and by a refill that was waiting.
  a.edit(customerRow(4), techColumn(3), "9");
  refillRankingRobustness(a.bench);
  EXPECT_EQ(a.bench.robustness.section.rows, before.rows);
}

TEST(RankingRobustness, AnalysisLeavesTheDocumentAlone) {
  Analyst a;
  for (int i = 1; i <= 5; ++i) {
    a.edit(customerRow(i), kImportanceColumn, std::to_string(i + 2));
    for (int j = 1; j <= 6; ++j) a.edit(customerRow(i), techColumn(j), (i + j) % 3 ? "3" : "9");
  }
  std::vector<std::string> cells;
  for (int r = 0; r < Sheet::kRows; ++r)
    for (int c = 0; c < Sheet::kColumns; ++c) cells.push_back(a.sheet.text(r, c));
  const std::string title = a.bench.title();
  showRankingRobustness(a.bench);
  ASSERT_EQ(a.bench.robustness.result.rows.size(), 6u);
  std::vector<std::string> after;
  for (int r = 0; r < Sheet::kRows; ++r)
    for (int c = 0; c < Sheet::kColumns; ++c) after.push_back(a.sheet.text(r, c));
  EXPECT_EQ(after, cells);
  EXPECT_EQ(a.bench.title(), title);
}

}  // namespace
}  // namespace vlq
