// Start-up state, languages, themes and view toggles of the main window's model.

#include <gtest/gtest.h>

#include "analysis/Charts.h"
#include "app/Language.h"
#include "app/MainLayout.h"
#include "app/Recalculation.h"
#include "app/StartUp.h"
#include "app/Themes.h"
#include "document/Autosave.h"
#include "editing/CaptionEdits.h"
#include "fakes/TestBench.h"

namespace vlq {
namespace {

using namespace region;
using test::FakeShell;
using test::ManualClock;
using test::MemorySettings;

// A workbench after startUp over a fake shell, in-memory settings and a manual clock. Label 5 is
// named before start-up to show that startUp clears leftovers. The clock moves from 1000 to 1080
// between naming and start-up, so the timing pane reads 0.08 seconds.
struct Started {
  FakeShell shell;
  MemorySettings settings;
  ManualClock time;
  Workbench bench{shell, settings, time.clock()};
  using Stored = std::map<std::string, std::string>;
  Started() : Started(Stored{}) {}
  explicit Started(Stored stored) {
    settings.values = std::move(stored);
    time.now = 1000;
    bench.setItemName(5, "left from before");
    time.now = 1080;
    startUp(bench, 1000);
  }
};

// With nothing stored, start-up picks Chinese and records Lan=CN. It falls back to the grey theme
// without storing it, and leaves the undo history empty and every chart point at 0.
TEST(StartUp, FirstStartIsChineseGreyAndUntitled) {
  Started s;
  EXPECT_EQ(s.bench.language(), Language::Chinese);
  EXPECT_EQ(s.bench.title(), "Velquor（VLQ  v3.3）- 未命名.vlq");
  EXPECT_EQ(s.settings.values["Lan"], "CN");
  EXPECT_EQ(s.settings.values.count("Theme"), 0u);  // reading the theme writes nothing
  EXPECT_EQ(s.bench.menus.theme, Theme::Grey);
  EXPECT_FALSE(s.bench.history.canUndo());
  EXPECT_FALSE(s.bench.history.canRedo());
  EXPECT_TRUE(s.bench.menus.showChart);
  EXPECT_FALSE(s.bench.menus.markTop3);
  EXPECT_FALSE(s.bench.toolbarEnabled[kSaveButton]);
  EXPECT_EQ(s.bench.labels[5].caption(), "");
  EXPECT_EQ(s.bench.labels[1].caption(), "重要度");
  EXPECT_EQ(s.bench.statusText(kWelcomePane), "欢迎使用\"VLQ\"！");
  EXPECT_EQ(s.bench.statusText(kTimingPane), "耗时（启动）：0.08秒");
  EXPECT_EQ(s.bench.sheet.text(7, kRatioColumn), "1");
  EXPECT_TRUE(s.bench.sheet.isReadOnly(22, 78));
  for (const Chart& chart : s.bench.charts)
    for (const ChartPoint& point : chart.points) EXPECT_EQ(point.value, 0);
}

// Stored theme texts 1, 2 and 7 map to blue, green and none; an empty text and 3 give grey. A
// lowercase en is not a recognised language and falls back to Chinese.
TEST(StartUp, StoredEnglishAndThemes) {
  const struct {
    const char* theme;
    Theme expected;
  } cases[] = {{"", Theme::Grey}, {"3", Theme::Grey}, {"1", Theme::Blue}, {"2", Theme::Green}, {"7", Theme::None}};
  for (const auto& c : cases) {
    Started s(Started::Stored{{"Lan", "EN"}, {"Theme", c.theme}});
    EXPECT_EQ(s.bench.menus.theme, c.expected) << c.theme;
    EXPECT_EQ(s.bench.title(), "Velquor (VLQ  v3.3) - Untitled.vlq");
    EXPECT_EQ(s.bench.statusText(kTimingPane), "Time Consumption (Booting): 0.08 Sec.");
    EXPECT_EQ(s.bench.statusText(kWelcomePane), "Welcome to \"VLQ\"!");
  }
  Started odd(Started::Stored{{"Lan", "en"}});
  EXPECT_EQ(odd.bench.language(), Language::Chinese);
}

// ApplyTheme stores the theme's number as text, 2 for green and 1 for blue, and updates the menu
// state.
TEST(Themes, ChoosingAThemeStoresIt) {
  Started s(Started::Stored{{"Theme", "7"}});
  ApplyTheme(s.bench, Theme::Green);
  EXPECT_EQ(s.settings.values["Theme"], "2");
  EXPECT_EQ(s.bench.menus.theme, Theme::Green);
  EXPECT_EQ(themeColour(Theme::Green), 0x80E000u);
  ApplyTheme(s.bench, Theme::Blue);
  EXPECT_EQ(s.settings.values["Theme"], "1");
  EXPECT_EQ(themeColour(Theme::Blue), 0x0088FFu);
  EXPECT_EQ(themeTint(Theme::Grey), 0xC0C0C0u);
  EXPECT_EQ(themeColour(Theme::Grey), 0x808080u);
}

TEST(Language, TitleForms) {
  const struct {
    const char* before;
    Language to;
    const char* after;
  } cases[] = {
      {"Velquor（VLQ  v3.3）- 未命名.vlq", Language::English, "Velquor (VLQ  v3.3) - Untitled.vlq"},
      {"Velquor（VLQ  v3.3）- 未命名.vlq*", Language::English, "Velquor (VLQ  v3.3) - Untitled.vlq*"},
      {"Velquor (VLQ  v3.3) - Untitled.vlq*", Language::Chinese, "Velquor（VLQ  v3.3）- 未命名.vlq*"},
      {"Velquor（VLQ  v3.3）- /home/q/房子.vlq*", Language::English, "Velquor (VLQ  v3.3) - /home/q/房子.vlq*"},
      {"Velquor (VLQ  v3.3) - /tmp/a.vlq", Language::Chinese, "Velquor（VLQ  v3.3）- /tmp/a.vlq"},
      // Files and folders named like the untitled document keep their paths.
      {"Velquor (VLQ  v3.3) - /tmp/Untitled.vlq", Language::Chinese, "Velquor（VLQ  v3.3）- /tmp/Untitled.vlq"},
      {"Velquor (VLQ  v3.3) - /tmp/未命名.vlq*", Language::Chinese, "Velquor（VLQ  v3.3）- /tmp/未命名.vlq*"},
      {"Velquor（VLQ  v3.3）- /home/q/未命名.vlq/a.vlq", Language::English,
       "Velquor (VLQ  v3.3) - /home/q/未命名.vlq/a.vlq"},
      {"Velquor（VLQ  v3.3）- /srv/Untitled.vlq/b.vlq*", Language::English,
       "Velquor (VLQ  v3.3) - /srv/Untitled.vlq/b.vlq*"},
  };
  // Each case first switches to the other language so the given title is set in its own language,
  // then switches back. Only the prefix's brackets and a title that is exactly the untitled name
  // change: paths that merely contain that name stay, and a trailing * is kept.
  for (const auto& c : cases) {
    Started s;
    switchLanguage(s.bench, otherLanguage(c.to));
    s.bench.setTitle(c.before);
    switchLanguage(s.bench, c.to);
    EXPECT_EQ(s.bench.title(), c.after);
    // The shell is handed the same title text.
    EXPECT_EQ(s.shell.titles.back(), c.after);
  }
}

// Switching translates the save pane's label but keeps its time, empties the timing pane, relabels
// captions and chart titles, stores Lan, and asks the shell for the language refresh.
TEST(Language, SwitchRelabelsPaneTwoAndCaptions) {
  Started s;
  s.bench.setStatusText(kSavePane, "最近保存（自动）：12:34:56");
  switchLanguage(s.bench, Language::English);
  EXPECT_EQ(s.bench.statusText(kSavePane), "Last time (Autosave): 12:34:56");
  EXPECT_EQ(s.bench.statusText(kTimingPane), "");
  EXPECT_EQ(s.settings.values["Lan"], "EN");
  EXPECT_EQ(s.bench.labels[29].caption(), "Realtive weights");
  EXPECT_EQ(s.bench.sheet.text(0, 0), "Direction of improvement");
  EXPECT_EQ(s.bench.charts[1].title, "Technical evaluation");
  s.bench.setStatusText(kSavePane, "Last time (Manual): 01:02:03");
  switchLanguage(s.bench, Language::Chinese);
  EXPECT_EQ(s.bench.statusText(kSavePane), "最近保存（手动）：01:02:03");
  // The Chinese technical evaluation caption is split over labels 30 and 31.
  EXPECT_EQ(s.bench.labels[30].caption() + s.bench.labels[31].caption(), "技术评估");
  EXPECT_EQ(s.bench.charts[1].title, "技术评估");
  EXPECT_EQ(s.settings.values["Lan"], "CN");
  EXPECT_TRUE(s.shell.refreshed & kRefreshLanguage);
}

TEST(ViewToggles, ToolbarAndCharts) {
  Started s;
  s.bench.setAutosaveInterval("5");
  // Hiding the toolbar also empties the autosave interval text and sets the autosave period to 0.
  ToggleToolbar(s.bench);
  EXPECT_FALSE(s.bench.menus.showToolbar);
  EXPECT_EQ(s.bench.autosaveText(), "");
  EXPECT_EQ(s.bench.autosavePeriodMs(), 0);
  ToggleToolbar(s.bench);
  EXPECT_TRUE(s.bench.menus.showToolbar);

  ToggleShowChart(s.bench);
  EXPECT_FALSE(s.bench.chartsVisible);
  // Only the toggle sets chartsVisible; a recalculation pass does not show the charts again.
  Recalculate(s.bench);  // stays hidden after further passes
  EXPECT_FALSE(s.bench.chartsVisible);
  ToggleShowChart(s.bench);
  EXPECT_TRUE(s.bench.chartsVisible);
}

// What the screen shows of the workbench changes through one setter each,
// which asks for the part it changed: no caller can forget the refresh.
TEST(WorkbenchSetters, EachAsksForTheRefreshOfWhatItChanged) {
  // Each case calls one setter and expects exactly its refresh bits in the shell's mask; the theme
  // setter also asks for menus and lines.
  const struct {
    const char* what;
    void (*change)(Workbench&);
    bool (*changed)(const Workbench&);
    unsigned refresh;
  } cases[] = {
      {"toolbar button", [](Workbench& b) { b.setToolbarEnabled(kUndoButton, false); },
       [](const Workbench& b) { return !b.toolbarEnabled[kUndoButton]; }, kRefreshToolbar},
      {"menu check mark", [](Workbench& b) { b.setMenuCheck(&MenuState::markRow, false); },
       [](const Workbench& b) { return !b.menus.markRow; }, kRefreshMenus},
      {"theme", [](Workbench& b) { b.setTheme(Theme::Green); },
       [](const Workbench& b) { return b.menus.theme == Theme::Green; }, kRefreshTheme | kRefreshMenus | kRefreshLines},
      {"name", [](Workbench& b) { b.setItemName(23, "Beta"); },
       [](const Workbench& b) { return b.labels[23].caption() == "Beta"; }, kRefreshLabels},
  };
  for (const auto& c : cases) {
    Started s;
    // Clearing the mask first keeps bits left by start-up out of the comparison.
    s.shell.refreshed = 0;
    c.change(s.bench);
    EXPECT_TRUE(c.changed(s.bench)) << c.what;
    EXPECT_EQ(s.shell.refreshed, c.refresh) << c.what;
  }
  Started s;
  // Status text reaches the shell's pane unchanged.
  s.bench.setStatusText(kClockPane, "2025/1/1  00:00:01");
  EXPECT_EQ(s.shell.status[kClockPane], "2025/1/1  00:00:01");
}

// The hint follows the chart view: zoom in while small, zoom out while enlarged. It also names the
// chart under the mouse by index.
TEST(Charts, DoubleClickTogglesTheViewAndTheHint) {
  Started s(Started::Stored{{"Lan", "EN"}});
  OnChartMouseMove(s.bench, 0);
  EXPECT_EQ(s.shell.hints.back().second, "double click to zoom in...");
  OnChartDoubleClicked(s.bench);
  EXPECT_EQ(s.bench.chartView, ChartView::Enlarged);
  OnChartMouseMove(s.bench, 1);
  EXPECT_EQ(s.shell.hints.back().second, "double click to zoom out...");
  EXPECT_EQ(s.shell.hints.back().first, (HintTarget{HintTarget::Chart, 1}));
  OnChartDoubleClicked(s.bench);
  EXPECT_EQ(s.bench.chartView, ChartView::Small);
}

// Label 7 shows its given name, labels without a name show the typing hint, and labels 30 and 31
// both show Technical evaluation.
TEST(CaptionLabels, Tooltips) {
  Started s(Started::Stored{{"Lan", "EN"}});
  s.bench.setItemName(7, "Weight");
  const struct {
    int label;
    const char* tip;  // nullptr: nothing registered
  } cases[] = {{1, "Importance"},
               {7, "Weight"},
               {3, "double click and type..."},
               {23, "double click and type..."},
               {29, "Realtive weights"},
               {30, "Technical evaluation"},
               {31, "Technical evaluation"}};
  for (const auto& c : cases) {
    s.shell.hints.clear();
    onLabelMouseMove(s.bench, c.label);
    ASSERT_EQ(s.shell.hints.size(), 1u) << c.label;
    EXPECT_EQ(s.shell.hints[0].second, c.tip);
  }
  // Before the first language is chosen, label 1 has no caption and no tip.
  Workbench bare{s.shell, s.settings, s.time.clock()};
  // A workbench that never ran startUp has no captions, so moving over label 1 registers no hint
  // at all.
  s.shell.hints.clear();
  onLabelMouseMove(bare, 1);
  EXPECT_TRUE(s.shell.hints.empty());

  // In Chinese the same labels give the Chinese texts.
  Started chinese;
  onLabelMouseMove(chinese.bench, 30);
  onLabelMouseMove(chinese.bench, 4);
  EXPECT_EQ(chinese.shell.hints[0].second, "技术评估");
  EXPECT_EQ(chinese.shell.hints[1].second, "双击输入...");
}

TEST(StatusBar, ClockText) {
  Started s;
  // tm_mon counts from 0, so 2 shows as month 3. The date is unpadded, the time padded to two
  // digits, with two spaces between them.
  s.time.local.tm_year = 2024 - 1900;
  s.time.local.tm_mon = 2;
  s.time.local.tm_mday = 5;
  s.time.local.tm_hour = 9;
  s.time.local.tm_min = 7;
  s.time.local.tm_sec = 3;
  onClockTick(s.bench);
  EXPECT_EQ(s.bench.statusText(kClockPane), "2024/3/5  09:07:03");
}

TEST(MainLayout, FullHdScreen) {
  // A 1920 by 1080 screen with 2-pixel frames, a 40-pixel caption and a 22-pixel status bar.
  ScreenMetrics m;
  m.screenWidth = 1920;
  m.screenHeight = 1080;
  m.frameWidth = 2;
  m.frameHeight = 2;
  m.captionHeight = 40;
  m.statusBarHeight = 22;
  // The grid starts at 160 and its 28 rows of 30 end at 1000, within the 1080 - 40 - 22 = 1018
  // pixels left by the caption and status bar.
  const MainLayout l = computeMainLayout(m);
  EXPECT_EQ(l.statusPaneWidth[2], 1295);
  EXPECT_EQ(l.grid, (Rect{1, 160, 1917, 841}));
  EXPECT_EQ(l.unitWidth, 18);
  EXPECT_EQ(l.rowHeight, 30);
  EXPECT_EQ(l.roof, (Rect{361, 0, 1080, 160}));
  EXPECT_EQ(l.penRowTop[0], 46);
  EXPECT_EQ(l.penRowTop[1], 84);
  EXPECT_EQ(l.penRowTop[2], 122);
  EXPECT_EQ(l.busyPicture, (Rect{935, 515, 50, 50}));
  // The grid's rows fit above the status bar.
  EXPECT_LE(l.grid.top + 28 * l.rowHeight, 1080 - m.captionHeight - m.statusBarHeight);

  // Called with the grid's left and top, the unit width and the row height from above. Labels 1
  // and 29 sit at 17 and 101 units with equal sizes; labels 30 and 31 sit lower and are smaller.
  EXPECT_EQ(captionLabelRect(1, 1, 160, 18, 30), (Rect{1 + 17 * 18, 191, 53, 179}));
  EXPECT_EQ(captionLabelRect(29, 1, 160, 18, 30), (Rect{1 + 101 * 18, 191, 53, 179}));
  EXPECT_EQ(captionLabelRect(30, 1, 160, 18, 30), (Rect{1 + 83 * 18, 882, 31, 115}));
  EXPECT_EQ(captionLabelRect(31, 1, 160, 18, 30), (Rect{1 + 1521, 882, 31, 115}));
  EXPECT_EQ(captionLabelRect(31, 1, 160, 19, 30).left, 1 + 1605);  // 84.5 * 19 = 1605.5 cut to 1605

  // The true argument gives the English row: its interval box starts 17 pixels further right than
  // the Chinese one (125 against 108 after 138), and the short line and underline are placed from
  // it.
  const ToolbarRow english = computeToolbarRow(true);
  const ToolbarRow chinese = computeToolbarRow(false);
  EXPECT_EQ(english.intervalBox.left, 138 + 125 + 1);
  EXPECT_EQ(chinese.intervalBox.left, 138 + 108 + 1);
  EXPECT_EQ(english.shortLine.left, english.intervalBox.left + 26 + 22);
  EXPECT_EQ(english.underline.width, 130 + 125 + 26 + 28);
}

}  // namespace
}  // namespace vlq
