// Every command asks the screen for its refresh once: the window repaints a
// changed document in one pass, not once for every step of the command.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "analysis/Marking.h"
#include "app/Language.h"
#include "app/Themes.h"
#include "document/DocumentCommands.h"
#include "editing/CaptionEdits.h"
#include "editing/EditCycle.h"
#include "editing/PairwiseImportance.h"
#include "editing/RowColumnCommands.h"
#include "fakes/Editor.h"
#include "help/Example.h"
#include "help/ExampleGenerator.h"
#include "sheet/Regions.h"

namespace vlq {
namespace {

using namespace region;
using test::Editor;

struct Case {
  const char* name;
  std::function<void(Editor&)> before;  // brings the document to where the command acts
  std::function<void(Editor&)> command;
  std::size_t messages = 0;  // a box shows what the command did so far: its refresh goes first
};

// A handler of the workbench as a step of the table.
template <void (*handler)(Workbench&)>
void on(Editor& e) {
  handler(e.bench);
}

// A text committed as the grid's model commits it: the typed text and the
// edit cycle it starts in one sheet batch.
void typed(Editor& e, int row, int column, const std::string& text) {
  Sheet::Batch batch(e.sheet);
  e.edit(row, column, text);
}

// A document with one customer requirement, one technical requirement and a relationship.
void filled(Editor& e) {
  e.edit(customerRow(1), kTextColumn, "Quiet");
  e.edit(customerRow(1), kImportanceColumn, "5");
  e.edit(kNameRow, techColumn(1), "Noise level");
  e.edit(customerRow(1), techColumn(1), "9");
}

TEST(RefreshCount, OneRefreshAndAtMostOneSheetNoticePerCommand) {
  const Case cases[] = {
      {"edit", filled, [](Editor& e) { typed(e, customerRow(1), kImportanceColumn, "3"); }},
      {"edit a rating set's name", filled,
       [](Editor& e) { typed(e, kRatingSets[0].technicalRow, kTextColumn, "Rival"); }},
      {"Delete key",
       [](Editor& e) {
         filled(e);
         e.bench.currentCell = {customerRow(1), techColumn(1)};
       },
       on<onDeleteKey>},
      {"Delete key on a name",
       [](Editor& e) {
         filled(e);
         e.bench.currentCell = {kNameRow, labelFirstColumn(2)};
       },
       on<onDeleteKey>},
      {"apply pairwise importances", filled,
       [](Editor& e) {
         PairwiseJudgements judgements;
         judgements.set(1, 2, Judgement::times(3));
         applyPairwiseImportances(e.bench, judgements, {{1, "10"}, {2, "3.3"}});
       }},
      {"undo", filled, on<undoCommand>},
      {"redo",
       [](Editor& e) {
         filled(e);
         undoCommand(e.bench);
       },
       on<redoCommand>},
      {"clear row",
       [](Editor& e) {
         filled(e);
         e.bench.currentCell = {customerRow(1), kTextColumn};
       },
       on<clearRow>},
      {"clear column",
       [](Editor& e) {
         filled(e);
         e.bench.currentCell = {customerRow(1), techColumn(1)};
       },
       on<clearColumn>},
      {"delete row",
       [](Editor& e) {
         filled(e);
         e.bench.currentCell = {customerRow(1), kTextColumn};
       },
       on<deleteRow>},
      {"delete column",
       [](Editor& e) {
         filled(e);
         e.bench.currentCell = {customerRow(1), techColumn(1)};
       },
       on<deleteColumn>},
      {"refused clear row",
       [](Editor& e) {
         filled(e);
         e.bench.currentCell = {kNameRow, techColumn(1)};
       },
       on<clearRow>, 1},
      {"open", [](Editor& e) { e.shell.fileAnswers.push_back(e.project("other.vlq", "Light")); }, on<OpenDocument>},
      {"new",
       [](Editor& e) {
         filled(e);
         e.bench.setTitle(e.bench.untitledTitle());
       },
       on<NewDocument>},
      {"example", [](Editor&) {}, [](Editor& e) { showExample(e.bench, seededDraw(7)); }},
      {"mark top 3", filled, [](Editor& e) { markWeights(e.bench, MarkKind::Top3); }},
      {"mark row",
       [](Editor& e) {
         filled(e);
         e.bench.currentCell = {customerRow(1), kTextColumn};
       },
       on<toggleMarkRow>},
      {"language", [](Editor&) {}, [](Editor& e) { switchLanguage(e.bench, Language::Chinese); }},
      {"theme", [](Editor&) {}, [](Editor& e) { ApplyTheme(e.bench, Theme::Blue); }},
      {"show charts", [](Editor&) {}, on<ToggleShowChart>},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Editor e;
    c.before(e);
    int notices = 0;
    e.sheet.setListener([&](const Sheet::ChangeSet&) { ++notices; });
    e.shell.refreshCalls.clear();
    c.command(e);
    EXPECT_EQ(e.shell.refreshCalls.size(), 1u);
    EXPECT_LE(notices, 1);
    EXPECT_EQ(e.shell.messages.size(), c.messages);
  }
}

}  // namespace
}  // namespace vlq
