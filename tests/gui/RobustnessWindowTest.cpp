// The Ranking robustness window as a user meets it: opened from the Analysis
// menu, refilled after an edit's paint, whole in both languages, closed by a
// language switch.

#include <QHeaderView>
#include <QMenu>
#include <QtTest>
#include <functional>

#include "document/DocumentCommands.h"
#include "editing/EditCycle.h"
#include "fakes/FakeShell.h"
#include "fakes/SheetTyping.h"
#include "fakes/WindowFixture.h"
#include "sheet/Regions.h"
#include "ui/MainWindow.h"
#include "ui/RobustnessWindow.h"
#include "ui/SheetView.h"

using namespace vlq;
using namespace vlq::region;
using vlq::ui::Command;
using vlq::ui::MainWindow;
using vlq::ui::RobustnessWindow;

// Notes what `read` returns each time `widget` paints.
class PaintWatch : public QObject {
 public:
  PaintWatch(QWidget& widget, std::function<QString()> read) : read_(std::move(read)) {
    widget.installEventFilter(this);
  }
  QStringList seen;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) seen << read_();
    return false;
  }

 private:
  std::function<QString()> read_;
};

class RobustnessWindowTest : public QObject, public test::WindowFixture {
  Q_OBJECT

 private:
  MainWindow& start(const char* language) { return startWindow({{"Lan", language}}, Shown::Yes); }
  // Four requirements: "Noise dB" far ahead, "Weight" and "Cost" close
  // together, "Colour" last.
  void fill() {
    Workbench& b = window_->workbench();
    const char* names[] = {"Noise dB", "Weight", "Cost", "Colour"};
    for (int j = 1; j <= 4; ++j) b.setItemName(j + 1, names[j - 1]);
    const char* importance[] = {"10", "5", "4.9", "5"};
    const char* relation[] = {"9", "9", "9", "1"};
    for (int i = 1; i <= 4; ++i) {
      type(customerRow(i), kImportanceColumn, importance[i - 1]);
      type(customerRow(i), techColumn(i), relation[i - 1]);
    }
  }
  // Every heading and cell shows its whole text, and the window fits the screen.
  void checkWhole(RobustnessWindow& w) {
    QTableWidget& table = w.table();
    const QFontMetrics metrics(table.font());
    for (int c = 0; c < table.columnCount(); ++c) {
      const QString heading = table.horizontalHeaderItem(c)->text();
      QVERIFY2(table.horizontalHeader()->fontMetrics().horizontalAdvance(heading) + 8 <= table.columnWidth(c),
               qPrintable(heading));
      for (int r = 0; r < table.rowCount(); ++r) {
        const QString text = table.item(r, c)->text();
        QVERIFY2(metrics.horizontalAdvance(text) + 8 <= table.columnWidth(c), qPrintable(text));
      }
    }
    QVERIFY(w.verdict().height() >= w.verdict().heightForWidth(w.verdict().width()));
    QVERIFY(w.note().height() >= w.note().heightForWidth(w.note().width()));
    QVERIFY(w.note().geometry().bottom() < w.height());
    QVERIFY(w.chart().geometry().bottom() < w.note().geometry().top());
    QVERIFY(w.width() <= 1366);
  }

 private slots:
  void menuItemFollowsTheMarkingItems() {
    MainWindow& w = start("EN");
    QMenu* analysis = nullptr;
    for (QAction* action : w.menuBar()->actions())
      if (action->menu() && action->menu()->actions().contains(w.menus().action(Command::MarkTop3)))
        analysis = action->menu();
    QVERIFY(analysis);
    const QList<QAction*> items = analysis->actions();
    const qsizetype last3 = items.indexOf(w.menus().action(Command::MarkLast3));
    QCOMPARE(items.value(last3 + 1), w.menus().action(Command::RankingRobustness));
    QCOMPARE(w.menus().action(Command::RankingRobustness)->text(), QString("&R. Ranking robustness"));
    QVERIFY(w.menus().action(Command::RankingRobustness)->isEnabled());
    w.run(Command::Chinese);
    QCOMPARE(w.menus().action(Command::RankingRobustness)->text(), QString("&R. 排序稳健性"));
  }

  void showsTheAnalysisAndFollowsEdits() {
    MainWindow& w = start("EN");
    fill();
    w.run(Command::RankingRobustness);
    RobustnessWindow* window = w.robustnessWindow();
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QCOMPARE(window->windowTitle(), QString("Ranking robustness"));
    QVERIFY(window->verdict().text().startsWith("The top 3 stay the top 3 in "));
    QVERIFY(window->verdict().text().contains("'Weight' and 'Cost' swap places in "));
    QTableWidget& table = window->table();
    QCOMPARE(table.rowCount(), 4);
    QCOMPARE(table.columnCount(), 6);
    QCOMPARE(table.item(0, 1)->text(), QString("Noise dB"));
    QCOMPARE(table.item(0, 3)->text(), QString("100 %"));
    QCOMPARE(table.item(0, 4)->text(), QString("1-1"));
    QCOMPARE(table.item(1, 4)->text(), QString("2-3"));
    checkWhole(*window);

    // The chart: the heaviest has the longest bar; a fixed rank is a point,
    // a rank that moves has a whisker, and every row lines up with the table's.
    ui::RobustnessChart& chart = window->chart();
    QVERIFY(chart.barRect(0).width() > chart.barRect(1).width());
    QVERIFY(chart.barRect(1).width() > chart.barRect(3).width());
    QCOMPARE(chart.whiskerRect(0).width(), 1);
    QVERIFY(chart.whiskerRect(1).width() > 10);
    for (int r = 0; r < 4; ++r) {
      const int tableMiddle = table.y() + table.frameWidth() + table.horizontalHeader()->height() +
                              table.rowViewportPosition(r) + table.rowHeight(r) / 2;
      QVERIFY(std::abs(chart.y() + chart.barRect(r).center().y() - tableMiddle) <= 1);
    }

    // An edit that makes "Colour" the heaviest shows right after the edit's paint.
    type(customerRow(5), kImportanceColumn, "10");
    type(customerRow(5), techColumn(4), "9");
    type(customerRow(6), kImportanceColumn, "10");
    type(customerRow(6), techColumn(4), "9");
    QCOMPARE(w.robustnessWindow(), window);
    QTRY_COMPARE(table.item(0, 1)->text(), QString("Colour"));
    checkWhole(*window);

    // Closed by the user, it opens anew from the menu.
    window->close();
    QVERIFY(!w.workbench().robustness.open);
    QVERIFY(!w.robustnessWindow());
    w.run(Command::RankingRobustness);
    QVERIFY(w.robustnessWindow());
    QVERIFY(w.robustnessWindow()->isVisible());
  }

  // With the window open, an edit reaches the screen as quickly as without
  // it: the sheet paints the new weights first, and the 2,000 trials run after
  // that paint, at the next turn of the event loop.
  void anEditIsPaintedBeforeTheAnalysisRuns() {
    MainWindow& w = start("EN");
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    fill();
    w.run(Command::RankingRobustness);
    RobustnessWindow* window = w.robustnessWindow();
    QVERIFY(window);
    type(customerRow(5), kImportanceColumn, "10");
    QTRY_VERIFY(!w.workbench().robustness.stale);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    QCOMPARE(window->table().item(0, 1)->text(), QString("Noise dB"));

    // A strong link for "Colour" (weight 5 + 90) puts it ahead of "Noise dB" (90).
    PaintWatch sheetPaints(*w.sheetView().viewport(), [&] {
      return test::shownText(w, kTechAbsoluteRow, techColumn(4)) + " " + window->table().item(0, 1)->text();
    });
    type(customerRow(5), techColumn(4), "9");
    QVERIFY(w.workbench().robustness.stale);
    QTRY_VERIFY(!sheetPaints.seen.isEmpty());
    QCOMPARE(sheetPaints.seen.front(), QString("95 Noise dB"));
    QTRY_COMPARE(window->table().item(0, 1)->text(), QString("Colour"));
    checkWhole(*window);
  }

  // "Grip force" 13.5 and "Seal life" 13.2 show one relative weight, 0.012,
  // and still rank apart, heavier first; "Tie A" and "Tie B" weigh the same.
  void closeWeightsRankApartAndTiesShareARank() {
    MainWindow& w = start("EN");
    QVERIFY(openDocumentAt(w.workbench(), VLQ_TEST_FAKES "/../fixtures/close-weights.vlq"));
    w.run(Command::RankingRobustness);
    RobustnessWindow* window = w.robustnessWindow();
    QVERIFY(window);
    QTableWidget& table = window->table();
    QStringList rows;
    for (int r = 0; r < table.rowCount(); ++r)
      rows << table.item(r, 0)->text() + " " + table.item(r, 1)->text() + " " + table.item(r, 2)->text();
    QCOMPARE(rows, QStringList({"1 Motor power 0.497", "2 Housing mass 0.442", "3 Cable length 0.028",
                                "4 Grip force 0.012", "5 Seal life 0.012", "6 Tie A 0.004", "6 Tie B 0.004"}));
    checkWhole(*window);
  }

  void emptyDocumentSaysWhatIsMissing() {
    MainWindow& w = start("EN");
    w.run(Command::RankingRobustness);
    RobustnessWindow* window = w.robustnessWindow();
    QVERIFY(window);
    QCOMPARE(window->verdict().text(), QString("No technical weights yet: enter importances and relationships."));
    QCOMPARE(window->table().rowCount(), 0);
    checkWhole(*window);
    // A name alone brings the requirement in, with no figures to tell yet.
    w.workbench().setItemName(2, "Noise dB");
    type(customerRow(1), kImportanceColumn, "5");
    QTRY_COMPARE(window->table().rowCount(), 1);
    QCOMPARE(window->table().item(0, 3)->text(), QString("-"));
    checkWhole(*window);
  }

  void chineseWindowIsWholeAndALanguageSwitchClosesIt() {
    MainWindow& w = start("CN");
    fill();
    w.run(Command::RankingRobustness);
    RobustnessWindow* window = w.robustnessWindow();
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), QString("排序稳健性"));
    QCOMPARE(window->table().horizontalHeaderItem(0)->text(), QString("排名"));
    QVERIFY(window->verdict().text().startsWith("前 3 名在 "));
    checkWhole(*window);
    QPointer<RobustnessWindow> guard(window);
    w.run(Command::English);
    QVERIFY(!w.robustnessWindow());
    QVERIFY(!w.workbench().robustness.open);
    QTRY_VERIFY(guard.isNull());
  }
};

QTEST_MAIN(RobustnessWindowTest)
#include "RobustnessWindowTest.moc"
