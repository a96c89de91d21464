/*
 * Tests the pairwise route to customer importances: which requirements take part, how solved
 * importances are written back, and when the whole write is refused. The Typed fixture enters
 * names, two importances, one relationship and one stored judgement through the editor, then
 * resets the title and Save button so the document looks saved. Each test then checks that
 * applyPairwiseImportances either changes cells, judgements and weights together as one undo step,
 * or changes nothing: no cells, history, modified mark or refresh.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Workbench.h"
#include "editing/PairwiseImportance.h"
#include "fakes/Editor.h"
#include "sheet/Regions.h"

namespace vlq {
namespace {

using namespace region;
using test::Editor;

// Reads the importance cell's text, so an importance never typed reads as the empty string.
std::string importance(const Editor& e, int requirement) {
  return e.sheet.text(customerRow(requirement), kImportanceColumn);
}

// Three requirements with importances typed by hand and one judgement given earlier.
struct Typed : Editor {
  Typed() {
    edit(customerRow(1), kTextColumn, "Quiet");
    edit(customerRow(2), kTextColumn, "Light");
    edit(customerRow(3), kTextColumn, "Cheap");
    edit(customerRow(1), kImportanceColumn, "5");
    edit(customerRow(3), kImportanceColumn, "2");
    edit(customerRow(1), techColumn(1), "9");
    bench.pairwise.set(1, 2, Judgement::times(2));
    // Typing made the document modified. Setting the untitled title and disabling Save makes it
    // look saved, so later isModified and Save checks see only the command under test.
    bench.setTitle(bench.untitledTitle());
    bench.setToolbarEnabled(kSaveButton, false);
  }
};

// Only requirements with a name take part; a blank name is none.
TEST(PairwiseImportance, NamedRequirementsInSheetOrder) {
  Typed t;
  t.edit(customerRow(7), kTextColumn, "  ");
  t.edit(customerRow(15), kTextColumn, "Last");
  // Requirement 9 gets an importance but no name, so it stays out. With requirement 7's blank
  // name, that leaves 1, 2, 3 and 15.
  t.edit(customerRow(9), kImportanceColumn, "3");
  EXPECT_EQ(namedCustomerRequirements(t.bench), (std::vector<int>{1, 2, 3, 15}));
}

TEST(PairwiseImportance, ApplyIsOneUndoStepForTheCellsAndTheJudgements) {
  Typed e;
  const PairwiseJudgements before = e.bench.pairwise;
  PairwiseJudgements judgements;
  judgements.set(1, 2, Judgement::times(3));
  judgements.set(1, 3, Judgement::times(5));
  judgements.set(3, 2, Judgement::fraction(2));
  // The importances applied are the solver's own texts, so the test checks the write rather than
  // the arithmetic.
  const PairwiseResult result = solvePairwise({1, 2, 3}, judgements);
  ASSERT_EQ(result.status, PairwiseStatus::Solved);
  const std::vector<RequirementImportance> importances = {
      {1, result.importanceTexts[0]}, {2, result.importanceTexts[1]}, {3, result.importanceTexts[2]}};
  const std::string absoluteBefore = e.sheet.text(kTechAbsoluteRow, techColumn(1));
  const std::size_t steps = e.bench.history.undoStack().size();

  ASSERT_TRUE(applyPairwiseImportances(e.bench, judgements, importances));
  // Requirement 1 is preferred in both of its judgements. It is expected at 10, the top of what
  // the importance column accepts, replacing the typed 5.
  EXPECT_EQ(importance(e, 1), "10");
  for (int n = 1; n <= 3; ++n) EXPECT_EQ(importance(e, n), result.importanceTexts[n - 1]) << n;
  EXPECT_EQ(e.bench.pairwise, judgements);
  EXPECT_EQ(e.bench.history.undoStack().size(), steps + 1);
  EXPECT_TRUE(e.bench.isModified());
  EXPECT_TRUE(e.bench.toolbarEnabled[kSaveButton]);
  // The weights follow the new importances.
  EXPECT_NE(e.sheet.text(kTechAbsoluteRow, techColumn(1)), absoluteBefore);
  EXPECT_TRUE(e.shell.messages.empty());

  undoCommand(e.bench);
  EXPECT_EQ(importance(e, 1), "5");
  // Requirement 2 had no importance, so undo gives back the blank, not a zero.
  EXPECT_EQ(importance(e, 2), "");
  EXPECT_EQ(importance(e, 3), "2");
  EXPECT_EQ(e.bench.pairwise, before);
  EXPECT_EQ(e.sheet.text(kTechAbsoluteRow, techColumn(1)), absoluteBefore);
  EXPECT_EQ(e.bench.history.undoStack().size(), steps);

  redoCommand(e.bench);
  for (int n = 1; n <= 3; ++n) EXPECT_EQ(importance(e, n), result.importanceTexts[n - 1]) << n;
  EXPECT_EQ(e.bench.pairwise, judgements);

  // The same again changes nothing and makes no step.
  ASSERT_TRUE(applyPairwiseImportances(e.bench, judgements, importances));
  // The count is still one above the start: a repeated apply with equal texts and judgements adds
  // no step.
  EXPECT_EQ(e.bench.history.undoStack().size(), steps + 1);
}

TEST(PairwiseImportance, ApplyRefusesWhatTheImportanceColumnWouldRefuse) {
  struct Case {
    const char* what;
    std::vector<RequirementImportance> importances;
  };
  // Each case fails on one entry: above ten, zero, below zero, plain text, a leading blank, and
  // requirement numbers outside 1 to 15.
  const Case cases[] = {
      {"above ten", {{1, "10"}, {2, "10.5"}}},
      {"zero", {{1, "10"}, {2, "0"}}},
      {"negative", {{1, "-1"}}},
      {"not a number", {{1, "10"}, {3, "high"}}},
      {"a blank in front", {{1, " 5"}}},
      {"no requirement 0", {{0, "10"}}},
      {"no requirement 16", {{1, "10"}, {16, "5"}}},
  };
  PairwiseJudgements judgements;
  judgements.set(1, 2, Judgement::times(9));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Typed e;
    const PairwiseJudgements before = e.bench.pairwise;
    const std::size_t steps = e.bench.history.undoStack().size();
    // Cleared so the final check sees only refreshes caused by the refused apply.
    e.shell.refreshCalls.clear();
    EXPECT_FALSE(applyPairwiseImportances(e.bench, judgements, c.importances));
    // Nothing at all, not even the valid texts before the refused one.
    EXPECT_EQ(importance(e, 1), "5");
    EXPECT_EQ(importance(e, 2), "");
    EXPECT_EQ(importance(e, 3), "2");
    EXPECT_EQ(e.bench.pairwise, before);
    EXPECT_EQ(e.bench.history.undoStack().size(), steps);
    EXPECT_FALSE(e.bench.isModified());
    EXPECT_TRUE(e.shell.refreshCalls.empty());
  }
}

}  // namespace
}  // namespace vlq
