// The main window as a user meets it: start-up, typing into the sheet, the
// charts, languages and themes, checked offscreen.

#include <QAbstractItemModel>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include "analysis/ChartGeometry.h"
#include "fakes/FakeShell.h"
#include "fakes/MessageBoxAnswerer.h"
#include "fakes/SheetTyping.h"
#include "fakes/WindowFixture.h"
#include "sheet/Regions.h"
#include "ui/CaptionLabelWidget.h"
#include "ui/CorrelationsWindow.h"
#include "ui/EvaluationChart.h"
#include "ui/MainWindow.h"
#include "ui/RoofCanvas.h"
#include "ui/SheetView.h"

using namespace vlq;
using namespace vlq::region;
using vlq::ui::Command;
using vlq::ui::MainWindow;

// Each slot builds a fresh window through the fixture's startWindow, seeded with a map of stored
// settings, and reads those settings back through settings_.values; cleanup resets window_ after
// every slot so no window, box or focus state carries into the next one.
class MainWindowTest : public QObject, public test::WindowFixture {
  Q_OBJECT

 private:
  // Starts the window without showing it; slots that need painting, real focus or mouse input call
  // startWindow with Shown::Yes or call show() themselves.
  MainWindow& start(std::map<std::string, std::string> stored = {}) {
    return startWindow(std::move(stored), Shown::No);
  }

 private slots:
  // With no stored settings the window starts in Chinese with the grey theme and writes "CN" under
  // "Lan" straight away; the sheet layout, default cells, captions, charts, status panes and menu
  // states are all checked before any input.
  void firstStart() {
    MainWindow& w = start();
    QCOMPARE(w.windowTitle(), QString("Velquor（VLQ  v3.3）- 未命名.vlq"));
    QCOMPARE(settings_.values["Lan"], std::string("CN"));
    // Every column width is a multiple of unitWidth, so the checks below stay valid at any screen
    // scale: column 0 is 17 units, the body columns checked here 3 units, some columns are hidden
    // at 0, and all 104 together add up to exactly 104 units.
    const int unit = w.layoutGeometry().unitWidth;
    ui::SheetView& view = w.sheetView();
    QCOMPARE(view.columnWidth(0), 17 * unit);
    int total = 0;
    for (int c = 0; c < 104; ++c) {
      total += view.columnWidth(c);
      // Zero-width columns, column 0 and columns 92 to 103 are left out of the 3-unit check; the
      // total still counts them, so a wrong width anywhere still shows up there.
      if (view.columnWidth(c) != 0 && c != 0 && c != 92 && c != 98 && c != 101 && !(c >= 93 && c <= 103))
        QCOMPARE(view.columnWidth(c), 3 * unit);
    }
    QCOMPARE(total, 104 * unit);
    // The cell at row 7, column 92 spans three columns, and the cell at row 1, column 0 spans six
    // rows.
    QCOMPARE(view.columnSpan(7, 92), 3);
    QCOMPARE(view.rowSpan(1, 0), 6);
    // An untouched requirement row already holds derived values: ratio and sales point start at 1
    // and the absolute weight at 0.
    QCOMPARE(cell(7, kRatioColumn), QString("1"));
    QCOMPARE(cell(7, kSalesPointColumn), QString("1"));
    QCOMPARE(cell(7, kAbsoluteColumn), QString("0"));
    QCOMPARE(cell(22, 21), QString("0"));
    QCOMPARE(w.label(1).caption(), QString("重要度"));
    QCOMPARE(w.label(1).accessibleName(), QString("重要度"));
    // The caption starts one pixel right of the 17-unit first column and one pixel below the
    // 160-pixel band plus one header row, and is six rows tall; the -1s keep it inside the grid
    // lines. With unit 10 and rowHeight 20 this is QRect(171, 181, 29, 119).
    QCOMPARE(w.label(1).geometry(), QRect(1 + 17 * unit, 160 + w.layoutGeometry().rowHeight + 1, 3 * unit - 1,
                                          6 * w.layoutGeometry().rowHeight - 1));
    // Both charts start with every point at zero.
    for (int i = 0; i < 2; ++i) {
      for (const ChartPoint& p : w.chart(i).chart().points) QCOMPARE(p.value, 0.0);
    }
    QCOMPARE(w.chart(0).chart().title, std::string("客户满意度"));
    QCOMPARE(w.statusPane(vlq::kWelcomePane).text(), QString("欢迎使用\"VLQ\"！"));
    QVERIFY(w.statusPane(vlq::kTimingPane).text().startsWith("耗时（启动）："));
    // The save pane's width follows the window: the window width less 625 pixels.
    QCOMPARE(w.statusPane(vlq::kSavePane).width(), w.layoutGeometry().window.width - 625);
    // Chinese, as the current language, is both checked and disabled; Undo is disabled because
    // nothing has been done yet.
    QVERIFY(w.menus().action(Command::Chinese)->isChecked());
    QVERIFY(!w.menus().action(Command::Chinese)->isEnabled());
    QVERIFY(w.menus().action(Command::Grey)->isChecked());
    QVERIFY(!w.menus().action(Command::Undo)->isEnabled());
    QVERIFY(w.menus().action(Command::Report)->isVisible());
    QVERIFY(w.menus().action(Command::Report)->isEnabled());
    QVERIFY(w.menus().action(Command::DisplayChart)->isChecked());
  }

  // Types the values of one worked example in English, then checks every value the sheet derives
  // from them and both chart series.
  void typingTheWorkedExample() {
    MainWindow& w = start({{"Lan", "EN"}});
    const struct {
      int r, c;
      const char* text;
    } inputs[] = {{7, 18, "5"}, {7, 21, "9"}, {7, 81, "3"},   {7, 84, "4"},
                  {7, 87, "2"}, {7, 90, "4"}, {7, 96, "1.5"}, {24, 21, "2"}};
    // Each entry goes in through type(), in the order of the table.
    for (const auto& in : inputs) type(in.r, in.c, in.text);
    QCOMPARE(cell(7, kRatioColumn), QString("2"));
    QCOMPARE(cell(7, kAbsoluteColumn), QString("15"));
    QCOMPARE(cell(7, kRelativeColumn), QString("1"));
    QCOMPARE(cell(22, 21), QString("45"));
    QCOMPARE(cell(24, 80), QString("0.4"));
    // Expected chart values by point; QCOMPARE on doubles is used, so the chart must hold exactly
    // these values.
    const double customer[] = {0.6, 0.8, 0.4, 0.8};
    const double technical[] = {0.4, 0, 0, 0};
    for (int p = 0; p < 4; ++p) {
      QCOMPARE(w.chart(0).chart().points[p].value, customer[p]);
      QCOMPARE(w.chart(1).chart().points[p].value, technical[p]);
    }
    // The chart's accessible description carries its values as text.
    QVERIFY(w.chart(0).accessibleDescription().contains("0.6"));

    // A bad value: the message, then the old text back.
    auto seen = std::make_shared<QString>();
    QTimer::singleShot(0, [seen] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        *seen = box->text();
        box->accept();
      }
    });
    // 2 is refused for this column, so the cell keeps 9 and the derived absolute weight stays 15.
    type(7, 21, "2");
    QCOMPARE(*seen, QString("Please input the number: ‘1', '3' or '9'"));
    QCOMPARE(cell(7, 21), QString("9"));
    QCOMPARE(cell(7, kAbsoluteColumn), QString("15"));

    // Whatever modal box MarkTop3 raises when no requirement has a name is accepted by this timer,
    // so run() returns.
    QTimer::singleShot(0, [] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->accept();
    });
    w.run(Command::MarkTop3);  // no named requirement: nothing is filled
    QVERIFY(!w.menus().action(Command::MarkTop3)->isChecked());
    // Once row 7 has a name, MarkTop3 paints that row's name red and the menu item becomes
    // checked.
    type(7, 0, "Quiet");
    w.run(Command::MarkTop3);
    QCOMPARE(window_->sheetView()
                 .model()
                 ->data(window_->sheetView().model()->index(7, 0), Qt::ForegroundRole)
                 .value<QBrush>()
                 .color(),
             QColor(Qt::red));
    QVERIFY(w.menus().action(Command::MarkTop3)->isChecked());
  }

  // A trailing '*' marks unsaved changes; switching language rebuilds the title from the
  // translated document name yet keeps the marker, and each switch stores the new language under
  // "Lan".
  void languageSwitchKeepsTheModifiedMarker() {
    MainWindow& w = start();
    w.workbench().setTitle(w.workbench().title() + "*");
    w.run(Command::English);
    QCOMPARE(w.windowTitle(), QString("Velquor (VLQ  v3.3) - Untitled.vlq*"));
    QCOMPARE(w.menus().action(Command::MarkTop3)->text(), QString("&T. Mark top 3"));
    QCOMPARE(w.label(29).caption(), QString("Realtive weights"));
    QCOMPARE(w.chart(1).chart().title, std::string("Technical evaluation"));
    QCOMPARE(cell(0, 0), QString("Direction of improvement"));
    QCOMPARE(settings_.values["Lan"], std::string("EN"));
    // Tool-button tooltips follow the language as well, in both directions.
    QCOMPARE(w.toolButton(1).toolTip(), QString("New"));
    w.run(Command::Chinese);
    QCOMPARE(w.windowTitle(), QString("Velquor（VLQ  v3.3）- 未命名.vlq*"));
    QCOMPARE(w.menus().action(Command::MarkTop3)->text(), QString("&T. 标记前三"));
    QCOMPARE(w.toolButton(4).toolTip(), QString("重复"));
    QCOMPARE(settings_.values["Lan"], std::string("CN"));
  }

  // Qt's own texts follow the interface language: a standard button made
  // after the switch, and one already shown.
  void qtDialogsSpeakTheInterfaceLanguage() {
    MainWindow& w = start({{"Lan", "EN"}});
    // A button box built after a switch reads the translations directly, so each call makes a
    // fresh one.
    const auto cancel = [] {
      QDialogButtonBox box(QDialogButtonBox::Cancel);
      return box.button(QDialogButtonBox::Cancel)->text();
    };
    // Built before the switch, so its text changes only when a LanguageChange event reaches it.
    QDialogButtonBox shown(QDialogButtonBox::Cancel);
    QCOMPARE(cancel(), QString("Cancel"));
    w.run(Command::Chinese);
    QCOMPARE(cancel(), QString("取消"));
    // Delivers the posted LanguageChange events now, without an event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);  // as the event loop would
    QCOMPARE(shown.button(QDialogButtonBox::Cancel)->text(), QString("取消"));
    w.run(Command::English);
    QCOMPARE(cancel(), QString("Cancel"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCOMPARE(shown.button(QDialogButtonBox::Cancel)->text(), QString("Cancel"));
  }

  // Needs a shown, exposed window because enlarged places depend on the real viewport size. Each
  // expected rectangle comes from placeCharts with the window's own layout, so the window must
  // place its charts exactly as the geometry module computes.
  void chartsZoomAndHide() {
    MainWindow& w = startWindow({}, Shown::Yes);
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const MainLayout& l = w.layoutGeometry();
    ChartFrame frame{l.roof.left, l.roof.width, l.roof.height, l.grid.width, l.window.width, l.window.height};
    const ChartPlaces startUp = placeCharts(frame, ChartView::StartUp);
    QCOMPARE(w.chart(0).geometry(),
             QRect(startUp.customer.left, startUp.customer.top, startUp.customer.width, startUp.customer.height));
    // A double-click on either chart enlarges both: chart 1 is checked at its enlarged place and
    // chart 0 reports isEnlarged. Enlarged places use the viewport size as the screen size instead
    // of the window size.
    emit w.chart(1).doubleClicked();
    // Enlarged, they are centred on what the window shows of the drawing.
    const QSize view = w.scrollArea().viewport()->size();
    frame.screenWidth = view.width();
    frame.screenHeight = view.height();
    const ChartPlaces big = placeCharts(frame, ChartView::Enlarged);
    QCOMPARE(w.chart(1).geometry(),
             QRect(big.technical.left, big.technical.top, big.technical.width, big.technical.height));
    QVERIFY(w.chart(0).isEnlarged());
    // A second double-click goes to the Small view: chart 0 sits one pixel right of its start-up
    // left edge and takes the small width.
    emit w.chart(0).doubleClicked();
    const ChartPlaces small = placeCharts(frame, ChartView::Small);
    QCOMPARE(w.chart(0).geometry().left(), startUp.customer.left + 1);
    QCOMPARE(w.chart(0).geometry().width(), small.customer.width);
    // DisplayChart toggles both charts and its own check mark together.
    w.run(Command::DisplayChart);
    QVERIFY(w.chart(0).isHidden() && w.chart(1).isHidden());
    QVERIFY(!w.menus().action(Command::DisplayChart)->isChecked());
    w.run(Command::DisplayChart);
    QVERIFY(!w.chart(0).isHidden());
  }

  // With "7" stored as the theme, neither Grey nor Blue is checked. Choosing a theme stores its
  // number (Blue "1", Green "2"), moves the check mark and recolours the current cell.
  void themesAreStored() {
    MainWindow& w = start({{"Theme", "7"}});
    QVERIFY(!w.menus().action(Command::Grey)->isChecked());
    QVERIFY(!w.menus().action(Command::Blue)->isChecked());
    w.run(Command::Blue);
    QCOMPARE(settings_.values["Theme"], std::string("1"));
    QVERIFY(w.menus().action(Command::Blue)->isChecked());
    QCOMPARE(w.sheetView().currentCellColour(), QColor(0x00, 0x88, 0xFF));
    w.run(Command::Green);
    QCOMPARE(settings_.values["Theme"], std::string("2"));
    QVERIFY(!w.menus().action(Command::Blue)->isChecked());
    QCOMPARE(w.sheetView().currentCellColour(), QColor(0x80, 0xE0, 0x00));
  }

  // The chosen pen decides what a click on a roof mark sets: with pen 1 the click gives Positive,
  // with pen 2 Negative. The chosen pen's legend is drawn one pixel larger than the others.
  void roofMarksAndPens() {
    MainWindow& w = start({{"Lan", "EN"}});
    w.show();
    QTest::mouseClick(&w.penBox(1), Qt::LeftButton);
    QVERIFY(w.penBox(1).isChecked());
    QCOMPARE(w.penLegend(1).font().pixelSize(), 13);  // the chosen pen stands out, all stay legible
    QCOMPARE(w.penLegend(2).font().pixelSize(), 12);
    // A mark is reached either by its pair, as MarkIndex(2, 4), or by a flat number, as mark(1)
    // and mark(3); the checks below rely on MarkIndex(1, 2) and flat number 1 naming the same
    // mark.
    ui::CorrelationMarkWidget& mark = w.roofCanvas().mark(MarkIndex(2, 4));
    QVERIFY(mark.isVisible());
    QTest::mouseClick(&mark, Qt::LeftButton);
    QCOMPARE(w.workbench().roof.GetState(MarkIndex(2, 4)), CorrelationState::Positive);
    QCOMPARE(mark.state(), CorrelationState::Positive);
    // Changing a mark makes the document modified.
    QVERIFY(w.windowTitle().endsWith("*"));
    const int unit = w.layoutGeometry().unitWidth;
    // The roof canvas starts one pixel right of the first 20 units, is 60 units wide and 160
    // pixels tall.
    QCOMPARE(w.roofCanvas().geometry(), QRect(1 + 20 * unit, 0, 60 * unit, 160));
    QTest::mouseClick(&w.penBox(2), Qt::LeftButton);
    QVERIFY(!w.penBox(1).isChecked());
    QTest::mouseClick(&w.roofCanvas().mark(MarkIndex(1, 2)), Qt::LeftButton);
    QCOMPARE(w.workbench().roof.GetState(1), CorrelationState::Negative);
    QVERIFY(w.roofCanvas().mark(1).accessibleName().endsWith("Negative correlation"));

    // While the right button is held on a mark, the labels it links are highlighted: label 3 gets
    // a gradient and label 5 white text. Both go away on release.
    QTest::mousePress(&mark, Qt::RightButton);
    QVERIFY(w.label(3).gradientMiddle().has_value());
    QCOMPARE(w.label(5).textColour(), QColor(Qt::white));
    // A screenshot is saved only when VLQ_SHOTS names a folder.
    if (qEnvironmentVariableIsSet("VLQ_SHOTS")) w.grab().save(qEnvironmentVariable("VLQ_SHOTS") + "/roof.png");
    QTest::mouseRelease(&mark, Qt::RightButton);
    QVERIFY(!w.label(3).gradientMiddle().has_value());

    // The correlations overview counts one positive pair and lists the negative one, at a fixed
    // size of 380 by 250.
    w.run(Command::PreviewCorrelations);
    ui::CorrelationsWindow* overview = w.correlationsWindow();
    QVERIFY(overview && overview->isVisible());
    QCOMPARE(overview->positiveHeading().text(), QString("Positive correlation (1)"));
    QCOMPARE(overview->negativeList().toPlainText(), QString("1)  * \n"));
    QCOMPARE(overview->geometry().size(), QSize(380, 250));
    // Clicking another mark while the overview is open closes it; processEvents lets the close
    // finish before the pointer is checked.
    QTest::mouseClick(&w.roofCanvas().mark(3), Qt::LeftButton);
    QApplication::processEvents();
    QVERIFY(w.correlationsWindow() == nullptr);
  }

  // Closing the overview and reopening it before the event loop turns must give a new window at
  // (50, 50) and set the open flag again, not bring back the window that is about to be deleted.
  void allCorrelationsClosedAndReopenedInOneTurn() {
    MainWindow& w = start({{"Lan", "EN"}});
    w.show();
    w.run(Command::PreviewCorrelations);
    QPointer<ui::CorrelationsWindow> first = w.correlationsWindow();
    QVERIFY(first && first->isVisible());
    first->close();  // the close box
    QVERIFY(!w.workbench().overview.open);
    w.run(Command::PreviewCorrelations);  // before the event loop turns again
    // Sent explicitly so the closed window's deferred deletion has happened before first is
    // checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    QVERIFY(first.isNull());  // the closed one is gone
    ui::CorrelationsWindow* second = w.correlationsWindow();
    QVERIFY(second && second->isVisible());
    QVERIFY(w.workbench().overview.open);
    QCOMPARE(second->positiveHeading().text(), QString("Positive correlation (0)"));
    QCOMPARE(second->pos(), QPoint(50, 50));
    if (qEnvironmentVariableIsSet("VLQ_SHOTS")) {
      QTest::qWait(500);
      w.screen()->grabWindow(0).save(qEnvironmentVariable("VLQ_SHOTS") + "/correlations-reopened.png");
    }

    // Closing the second window clears both the pointer and the open flag.
    second->close();
    QApplication::processEvents();
    QVERIFY(w.correlationsWindow() == nullptr);
    QVERIFY(!w.workbench().overview.open);
  }

  // Only a click or Tab into the autosave box empties it; focus that comes
  // back from a menu opened from the keyboard, or from a box, leaves it and
  // the autosave running.
  void autosaveBoxKeepsItsTextWhenFocusComesBackFromTheKeyboard_data() {
    // Each row is a space-separated key sequence; "alt+x" means the letter held with Alt.
    QTest::addColumn<QString>("keys");
    QTest::newRow("Alt+E, Esc") << "alt+e esc esc";
    QTest::newRow("Alt, Esc") << "alt esc";
    QTest::newRow("Alt+F, S") << "alt+f s";
    QTest::newRow("Alt+F, Esc, Esc") << "alt+f esc esc";
  }
  // Clicking into the box and typing 5 sets a five-minute autosave period, 5 × 60000 ms. The key
  // sequence must then leave both the text and the period as they are.
  void autosaveBoxKeepsItsTextWhenFocusComesBackFromTheKeyboard() {
    QFETCH(QString, keys);
    MainWindow& w = start({{"Lan", "EN"}});
    // Save on an untitled document asks for a file; the user cancels.
    w.setFileChooser([](Shell::FileMode, const std::string&) { return std::optional<std::string>(); });
    w.show();
    QApplication::setActiveWindow(&w);
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QLineEdit& box = w.autosaveBox();
    QTest::mouseClick(&box, Qt::LeftButton);
    QVERIFY(box.hasFocus());
    QTest::keyClicks(&box, "5");
    QCOMPARE(w.workbench().autosavePeriodMs(), 5 * 60000);

    for (const QString& key : keys.split(' ')) {
      // Each key goes where the keyboard's focus is now: the box, the menu bar or an open menu.
      QWidget* target =
          QApplication::activePopupWidget() ? QApplication::activePopupWidget() : QApplication::focusWidget();
      QVERIFY(target);
      if (key == "alt") {
        QTest::keyPress(target, Qt::Key_Alt, Qt::NoModifier);
        // The release carries AltModifier because Alt is still down at the moment it is released.
        QTest::keyRelease(target, Qt::Key_Alt, Qt::AltModifier);
      } else if (key.startsWith("alt+")) {
        QTest::keyClick(target, key.back().toLatin1(), Qt::AltModifier);
      } else if (key == "esc") {
        QTest::keyClick(target, Qt::Key_Escape);
      } else {
        // A bare letter picks a menu item by its mnemonic; S under File is Save, which asks for a
        // file that the chooser above refuses.
        QTest::keyClick(target, key.front().toLatin1());
      }
      QApplication::processEvents();
    }
    // QTRY waits for every menu to close and for focus to come back to the box.
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QTRY_VERIFY(box.hasFocus());
    QCOMPARE(box.text(), QString("5"));
    QCOMPARE(w.workbench().autosavePeriodMs(), 5 * 60000);

    // Tab out and back in is the user entering the box.
    QTest::keyClick(&box, Qt::Key_Tab);
    QVERIFY(!box.hasFocus());
    // Focus comes back with BacktabFocusReason, the reason Shift+Tab gives; this counts as
    // entering the box, so it empties and autosave stops at period 0.
    box.setFocus(Qt::BacktabFocusReason);
    QCOMPARE(box.text(), QString());
    QCOMPARE(w.workbench().autosavePeriodMs(), 0);
  }

  // After the error box the refused text is selected: the next digit replaces it.
  void refusedIntervalIsSelectedForTheNextDigit() {
    MainWindow& w = start({{"Lan", "EN"}});
    w.show();
    QApplication::setActiveWindow(&w);
    QVERIFY(QTest::qWaitForWindowActive(&w));
    // Records the text of every box and answers Ok.
    test::MessageBoxAnswerer answerer({}, QMessageBox::Ok);
    QLineEdit& box = w.autosaveBox();
    QTest::mouseClick(&box, Qt::LeftButton);
    QTest::keyClicks(&box, "16");
    // 16 is outside 1 to 15, so exactly this one message comes up.
    QTRY_COMPARE(answerer.texts, QStringList{"Please input a number: '[1-15]'"});
    // The window is made active again after the modal box, so focus can return to the box.
    QApplication::setActiveWindow(&w);
    QTRY_VERIFY(box.hasFocus());
    QCOMPARE(box.selectedText(), QString("16"));
    // The refused text is selected, so one digit replaces it: "1" gives a 60000 ms period.
    QTest::keyClicks(&box, "1");
    QCOMPARE(box.text(), QString("1"));
    QCOMPARE(w.workbench().autosavePeriodMs(), 60000);
    // A short wait shows that no second message follows.
    QTest::qWait(50);
    QCOMPARE(answerer.texts.size(), 1);
  }

  // A box that waits for the user during a busy step shows no wait pointer:
  // the busy step's pointers are lifted while it is up, boxes inside boxes
  // included, and come back after it.
  void noWaitPointerWhileABoxWaits_data() {
    QTest::addColumn<QString>("box");
    QTest::newRow("message") << "message";
    QTest::newRow("input") << "input";
    QTest::newRow("file") << "file";
  }
  void noWaitPointerWhileABoxWaits() {
    QFETCH(QString, box);
    MainWindow& w = start({{"Lan", "EN"}});
    w.show();
    // -1 stands for no override cursor at all.
    const auto pointer = [] { return QApplication::overrideCursor() ? QApplication::overrideCursor()->shape() : -1; };
    // Opens one of three modal boxes through the shell, chosen by the data row.
    const auto ask = [&w, box] {
      if (box == "message") {
        w.shell().showMessage("t", "x", MessageIcon::Information, MessageButtons::Ok);
      } else if (box == "input") {
        w.shell().askText("x", "");
      } else {
        w.shell().askFile(Shell::FileMode::Open, "");
      }
    };
    std::vector<int> seen;
    int level = 0;
    std::function<void()> answer;
    // Polls every 10 ms until a modal box is up. At the first box it records the pointer, starts a
    // nested busy step and records again, opens an inner box that this same function answers as
    // level 2, records once more after it, ends the busy step and then rejects the outer box. That
    // gives the four entries checked below.
    answer = [&] {
      QWidget* up = QApplication::activeModalWidget();
      if (!up) {
        QTimer::singleShot(10, answer);
        return;
      }
      seen.push_back(pointer());
      if (++level == 1) {
        // A busy step under the box, and a second box over it.
        w.shell().setBusy(true);
        seen.push_back(pointer());
        QTimer::singleShot(10, answer);
        w.shell().showMessage("t", "inner", MessageIcon::Information, MessageButtons::Ok);
        seen.push_back(pointer());
        w.shell().setBusy(false);
      }
      // Rejecting closes the box as Cancel would, which ends its modal loop and lets ask() or
      // showMessage return.
      static_cast<QDialog*>(up)->reject();
    };
    // Busy is counted: after two setBusy(true) calls the wait pointer stays until the second
    // setBusy(false), as checked below.
    w.shell().setBusy(true);
    w.shell().setBusy(true);
    QCOMPARE(pointer(), int(Qt::WaitCursor));
    QTimer::singleShot(10, answer);
    ask();
    // Under the first box, during the busy step, under the inner box, after the inner box.
    QCOMPARE(seen, (std::vector<int>{-1, -1, -1, -1}));
    // Once the boxes are closed, the wait pointer of the outer busy step is back.
    QCOMPARE(pointer(), int(Qt::WaitCursor));
    w.shell().setBusy(false);
    QCOMPARE(pointer(), int(Qt::WaitCursor));
    w.shell().setBusy(false);
    QCOMPARE(pointer(), -1);
  }

  // Drops the window after every slot, so the next slot starts clean.
  void cleanup() { window_.reset(); }
};

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
