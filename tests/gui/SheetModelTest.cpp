// The sheet's table model and the grid view that shows it.

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "sheet/Regions.h"
#include "sheet/SheetLayout.h"
#include "ui/Fonts.h"
#include "ui/QtConvert.h"
#include "ui/SheetModel.h"
#include "ui/SheetView.h"

using vlq::Block;
using vlq::CellPos;
using vlq::Sheet;
using vlq::ui::SheetModel;
using vlq::ui::SheetView;

// Tests the sheet's table model and the grid view over it, on sheets made ready by Prepare: what
// each role reports for a cell, which cells can be edited, how edits and batches turn into change
// notices, and how the view sizes, spans, moves, edits, signals, loses focus, paints and shrinks
// long figures. Model tests build a Sheet and a SheetModel on it. View tests use Grid, which sizes
// every unit at 18 by 20 pixels and makes the view as large as the whole sheet, so every cell has
// an on-screen rectangle. The sheet stays with the test, and changes made to it after the model is
// built reach the model and view. The metatype declaration lets CellPos serve as a data column.
Q_DECLARE_METATYPE(CellPos)

namespace {

// Unit width in pixels; a column of n units is n * kW wide, so the 17-unit column 0 is 306 pixels.
constexpr int kW = 18;
constexpr int kH = 20;

// Converts the sheet's text so it can be compared with QString literals, including non-ASCII ones.
QString TextOf(const Sheet& sheet, int r, int c) { return vlq::ui::toQt(sheet.text(r, c)); }

// The tests' expected spans, captions and read-only cells all come from these three steps on a
// fresh sheet.
void Prepare(Sheet& sheet) {
  vlq::LayoutSheet(sheet);
  vlq::WriteSheetCaptions(sheet, vlq::Language::English);
  vlq::MarkReadOnlyCells(sheet);
}

// A laid-out sheet shown in a view with w = 18, h = 20.
struct Grid {
  // Members are destroyed in reverse order, so the view goes before the model and the model before
  // the sheet it was built on.
  Sheet sheet;
  std::unique_ptr<SheetModel> model;
  std::unique_ptr<SheetView> view;

  Grid() {
    Prepare(sheet);
    model = std::make_unique<SheetModel>(sheet);
    view = std::make_unique<SheetView>(*model);
    // The view is resized to cover the whole sheet so every visualRect, click point and grabbed
    // image covers the full grid.
    view->setUnits(kW, kH);
    view->resize(Sheet::kColumns * kW, Sheet::kRows * kH);
  }
  QModelIndex index(int r, int c) const { return model->index(r, c); }
  // Gives a point in the view's viewport coordinates, which the mouse helpers in QTest expect.
  QPoint centre(int r, int c) const { return view->visualRect(index(r, c)).center(); }
};

}  // namespace

class SheetModelTest : public QObject {
  Q_OBJECT

 private slots:
  // The tester is attached before Prepare, so it checks the notices sent during layout, the edit,
  // the merge and the clear, not just the final state.
  void passesModelTesterThroughEditsAndLayoutChanges() {
    Sheet sheet;
    SheetModel model(sheet);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    Prepare(sheet);
    QVERIFY(model.setData(model.index(7, 21), "9"));
    sheet.merge({7, 21, 8, 22});
    sheet.clear();
    // Clearing the sheet leaves the model's dimensions unchanged.
    QCOMPARE(model.rowCount(), Sheet::kRows);
    QCOMPARE(model.columnCount(), Sheet::kColumns);
  }

  // Each row names a cell and the look every role should report for it; alignment is an int
  // because TextAlignmentRole returns one.
  void rolesShowTheCellLook_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QColor>("foreground");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<bool>("wrap");
    const QColor white(Qt::white), black(Qt::black), grey(0xEC, 0xEC, 0xEC), pink(0xFF, 0x80, 0xC0);
    const int left = Qt::AlignLeft | Qt::AlignVCenter;
    const int centre = Qt::AlignHCenter | Qt::AlignVCenter;
    QTest::newRow("direction cell") << 0 << 21 << "" << white << pink << 24 << true << centre << false;
    QTest::newRow("row caption") << 22 << 0 << "Absolute weights" << grey << black << 13 << false << left << false;
    QTest::newRow("improvement ratio") << 7 << 92 << "1" << grey << black << 16 << false << centre << false;
    // The default-font row takes its size from the model's own constant.
    QTest::newRow("default font") << 2 << 30 << "" << white << black << SheetModel::kDefaultPixelSize << false << left
                                  << false;
    QTest::newRow("corner caption wraps") << 1 << 0 << vlq::ui::toQt(vlq::cornerCaption(vlq::Language::English)) << grey
                                          << black << 13 << false << left << true;
  }
  void rolesShowTheCellLook() {
    QFETCH(int, row);
    QFETCH(int, column);
    Sheet sheet;
    Prepare(sheet);
    SheetModel model(sheet);
    const QModelIndex index = model.index(row, column);
    // The screen-reader text must equal the displayed text for these cells.
    QTEST(index.data(Qt::DisplayRole).toString(), "text");
    QTEST(index.data(Qt::AccessibleTextRole).toString(), "text");
    QTEST(index.data(Qt::BackgroundRole).value<QBrush>().color(), "background");
    QTEST(index.data(Qt::ForegroundRole).value<QBrush>().color(), "foreground");
    const QFont font = index.data(Qt::FontRole).value<QFont>();
    QTEST(font.pixelSize(), "pixelSize");
    QTEST(font.bold(), "bold");
    QTEST(index.data(Qt::TextAlignmentRole).toInt(), "alignment");
    QTEST(index.data(SheetModel::kWrapRole).toBool(), "wrap");
  }

  // Caption cells report the Arial face and the relationship cell the default family; style bits
  // set together all come back on the font, and bold stays off.
  void fontFaceAndStyleBits() {
    Sheet sheet;
    Prepare(sheet);
    SheetModel model(sheet);
    QCOMPARE(model.fontOf(22, 0).families(), vlq::ui::faceFamilies("Arial"));
    QCOMPARE(model.fontOf(7, 21).families(), QFont().families());
    sheet.setFontStyle({7, 21, 7, 21}, vlq::kItalic | vlq::kUnderline | vlq::kStrikeOut);
    const QFont font = model.fontOf(7, 21);
    QVERIFY(!font.bold() && font.italic() && font.underline() && font.strikeOut());
  }

  void editableUnlessReadOnly_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("editable");
    QTest::newRow("direction caption") << 0 << 0 << false;
    QTest::newRow("corner caption") << 1 << 0 << false;
    QTest::newRow("improvement ratio") << 7 << 92 << false;
    QTest::newRow("absolute weight") << 21 << 98 << false;
    QTest::newRow("technical weight of requirement 20") << 22 << 78 << false;
    QTest::newRow("design target caption") << 27 << 0 << false;
    QTest::newRow("customer requirement") << 7 << 0 << true;
    QTest::newRow("relationship") << 7 << 21 << true;
    QTest::newRow("sales point") << 21 << 96 << true;
    QTest::newRow("competitor name") << 24 << 0 << true;
    QTest::newRow("technical rating") << 24 << 21 << true;
  }
  // Read-only cells come from MarkReadOnlyCells in Prepare; every other cell in the table must
  // report ItemIsEditable.
  void editableUnlessReadOnly() {
    QFETCH(int, row);
    QFETCH(int, column);
    Sheet sheet;
    Prepare(sheet);
    SheetModel model(sheet);
    QTEST(bool(model.flags(model.index(row, column)) & Qt::ItemIsEditable), "editable");
  }

  // The edit must already be in the sheet when cellEdited fires, and every dataChanged, including
  // the one for the cell the handler writes, must come after that signal.
  void setDataWritesTheSheetThenReportsTheEdit() {
    Sheet sheet;
    Prepare(sheet);
    SheetModel model(sheet);
    QStringList events;
    connect(&model, &SheetModel::dataChanged, this, [&](const QModelIndex& a, const QModelIndex& b) {
      events << QString("changed %1,%2-%3,%4").arg(a.row()).arg(a.column()).arg(b.row()).arg(b.column());
    });
    connect(&model, &SheetModel::cellEdited, this, [&](int r, int c) {
      events << QString("edited %1,%2 holds %3").arg(r).arg(c).arg(vlq::ui::toQt(sheet.text(r, c)));
      sheet.setText(9, 30, "42");  // as the recalculation of the edit cycle writes a result
    });

    // The typed text and what the edit cycle wrote reach the view together, after the cycle.
    QVERIFY(model.setData(model.index(7, 21), QString("强 9")));
    QCOMPARE(TextOf(sheet, 7, 21), QString("强 9"));
    // The handler's write to (9,30) is reported after the edited cell, in the order the cells
    // changed.
    QCOMPARE(events, QStringList({"edited 7,21 holds 强 9", "changed 7,21-7,21", "changed 9,30-9,30"}));

    // Same text again: nothing to repaint, but the edit is still reported.
    events.clear();
    QVERIFY(model.setData(model.index(7, 21), QString("强 9")));
    QCOMPARE(events, QStringList({"edited 7,21 holds 强 9"}));

    events.clear();
    // (7,92) is read-only, so setData refuses it and the sheet keeps the "1" from Prepare.
    QVERIFY(!model.setData(model.index(7, 92), QString("5")));
    // Only the default edit role writes; DisplayRole is refused, and neither refusal sends any
    // signal.
    QVERIFY(!model.setData(model.index(7, 21), QString("1"), Qt::DisplayRole));
    QCOMPARE(TextOf(sheet, 7, 92), QString("1"));
    QCOMPARE(TextOf(sheet, 7, 21), QString("强 9"));
    QVERIFY(events.isEmpty());
  }

  // Sheet::Batch holds notices back until it goes out of scope, then sends one notice for each
  // changed cell, in the order the cells were changed.
  void batchAnnouncesTheChangedCellsTogether() {
    Sheet sheet;
    Prepare(sheet);
    SheetModel model(sheet);
    QSignalSpy changed(&model, &SheetModel::dataChanged);
    QSignalSpy layout(&model, &SheetModel::sheetLayoutChanged);
    {
      Sheet::Batch batch(sheet);
      sheet.setText(7, 21, "9");
      // A background change counts as a data change, not a layout change.
      sheet.setBackground({8, 24, 8, 24}, vlq::colour::kRed);
      sheet.setText(9, 30, "3");
    }
    // Only the changed cells, all announced when the batch ends.
    QCOMPARE(changed.count(), 3);
    const std::pair<int, int> cells[] = {{7, 21}, {8, 24}, {9, 30}};
    for (int i = 0; i < 3; ++i) {
      QCOMPARE(changed[i][0].toModelIndex(), model.index(cells[i].first, cells[i].second));
      QCOMPARE(changed[i][1].toModelIndex(), model.index(cells[i].first, cells[i].second));
    }
    QCOMPARE(layout.count(), 0);
    changed.clear();
    {
      Sheet::Batch batch(sheet);
      // Columns 30 to 33 are neighbours in row 12, so they come back as one notice running from
      // (12,30) to (12,33).
      for (int c = 30; c <= 33; ++c) sheet.setText(12, c, "x");
    }
    QCOMPARE(changed.count(), 1);  // a run of neighbours is one notice
    QCOMPARE(changed[0][1].toModelIndex(), model.index(12, 33));

    // A width change outside a batch sends sheetLayoutChanged at once.
    sheet.setColumnUnits(21, 5);
    QCOMPARE(layout.count(), 1);
  }

  // Zero-width columns are hidden between the shown ones, for example columns 1 to 17 between
  // column 0 and column 18.
  void viewShowsWidthsAndSpans() {
    Grid grid;
    SheetView& view = *grid.view;
    const std::pair<int, int> widths[] = {{0, 17 * kW}, {1, 0},       {16, 0},      {17, 0},  {18, 3 * kW},
                                          {19, 0},      {21, 3 * kW}, {78, 3 * kW}, {80, 0},  {81, 3 * kW},
                                          {92, kW},     {94, kW},     {96, 3 * kW}, {103, kW}};
    for (auto [column, width] : widths) QCOMPARE(view.columnWidth(column), width);
    QCOMPARE(view.sheetSize(), QSize(Sheet::kColumns * kW, Sheet::kRows * kH));
    QCOMPARE(view.rowHeight(27), kH);

    const Block spans[] = {{1, 0, 6, 16},  {0, 0, 0, 19},      {1, 20, 6, 22},   {1, 101, 6, 103},
                           {7, 92, 7, 94}, {21, 101, 21, 103}, {22, 18, 27, 18}, {24, 83, 27, 86}};
    for (const Block& b : spans) {
      // A Block is top, left, bottom, right, inclusive; {1, 0, 6, 16} spans 6 rows and 17 columns.
      QCOMPARE(view.rowSpan(b.top, b.left), b.bottom - b.top + 1);
      QCOMPARE(view.columnSpan(b.top, b.left), b.right - b.left + 1);
    }
    // Row 0 is 20 pixels high above it, and columns 1 to 16 are zero-width, so the block is 17 *
    // 18 = 306 by 6 * 20 = 120 pixels.
    QCOMPARE(view.visualRect(grid.index(1, 0)), QRect(0, kH, 17 * kW, 6 * kH));

    // A later merge or width change reaches the view without a new setUnits.
    grid.sheet.merge({7, 21, 8, 22});
    grid.sheet.setColumnUnits(21, 5);
    // The merge is seen as a two-row span, and the width change as 5 * 18 = 90 pixels.
    QCOMPARE(view.rowSpan(7, 21), 2);
    QCOMPARE(view.columnWidth(21), 5 * kW);
  }

  // CellPos can be a column only because of the metatype declaration; the key is stored as an int
  // and turned back into Qt::Key.
  void keyboardSkipsZeroWidthColumns_data() {
    QTest::addColumn<CellPos>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<CellPos>("to");
    QTest::newRow("right over a triplet") << CellPos{7, 18} << int(Qt::Key_Right) << CellPos{7, 21};
    QTest::newRow("left over a triplet") << CellPos{7, 21} << int(Qt::Key_Left) << CellPos{7, 18};
    QTest::newRow("right over hidden 1..17") << CellPos{7, 0} << int(Qt::Key_Right) << CellPos{7, 18};
    QTest::newRow("tab") << CellPos{7, 18} << int(Qt::Key_Tab) << CellPos{7, 21};
    QTest::newRow("target to ratio") << CellPos{7, 90} << int(Qt::Key_Right) << CellPos{7, 92};
    QTest::newRow("over a merged ratio") << CellPos{7, 92} << int(Qt::Key_Right) << CellPos{7, 96};
    QTest::newRow("left from sales point") << CellPos{7, 96} << int(Qt::Key_Left) << CellPos{7, 92};
    QTest::newRow("direction row") << CellPos{0, 0} << int(Qt::Key_Right) << CellPos{0, 21};
    QTest::newRow("corner to importance block") << CellPos{1, 0} << int(Qt::Key_Right) << CellPos{1, 17};
    QTest::newRow("up into a header block") << CellPos{7, 21} << int(Qt::Key_Up) << CellPos{1, 20};
    QTest::newRow("right edge stays") << CellPos{7, 101} << int(Qt::Key_Right) << CellPos{7, 101};
  }
  void keyboardSkipsZeroWidthColumns() {
    QFETCH(CellPos, from);
    QFETCH(int, key);
    Grid grid;
    // The start cell is set directly, so the test checks only the single key press.
    grid.view->moveCurrentCell(from.row, from.column);
    QTest::keyClick(grid.view.get(), Qt::Key(key));
    QTEST(grid.view->currentCell(), "to");
  }

  // F2 on the read-only (7,92) opens nothing and emits nothing. On (7,21) editingStarted fires
  // once, while the cell still holds "3" and before the editor exists.
  void editorOpensOnlyOnEditableCellsAfterEditingStarted() {
    Grid grid;
    SheetView& view = *grid.view;
    grid.sheet.setText(7, 21, "3");
    QList<CellPos> started;
    connect(&view, &SheetView::editingStarted, this, [&](int r, int c) {
      // Before the editor opens: the cycle can still snapshot the old text.
      QVERIFY(!view.isEditing());
      QCOMPARE(TextOf(grid.sheet, r, c), QString("3"));
      started << CellPos{r, c};
    });

    view.moveCurrentCell(7, 92);
    QTest::keyClick(&view, Qt::Key_F2);
    QVERIFY(!view.isEditing());

    view.moveCurrentCell(7, 21);
    QTest::keyClick(&view, Qt::Key_F2);
    QVERIFY(view.isEditing());
    QCOMPARE(started, QList<CellPos>({{7, 21}}));
  }

  // The view is shown and exposed first so the mouse events reach a visible viewport.
  void doubleClickReachesTheHandlerBeforeTheEditorDecides() {
    // The corner caption becomes editable in the double-click handler and opens at once.
    Grid grid;
    SheetView& view = *grid.view;
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    connect(&view, &SheetView::cellDoubleClicked, this, [&](int r, int c) {
      // The handler unlocks only the corner caption; the editor then opens, so the view checks
      // whether the cell is editable after this signal returns.
      if (CellPos{r, c} == CellPos{1, 0}) grid.sheet.setReadOnly({1, 0, 1, 0}, false);
    });
    QSignalSpy started(&view, &SheetView::editingStarted);
    // A widget sees press, release, then the double click in place of the second press.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, grid.centre(1, 0));
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, grid.centre(1, 0));
    QCOMPARE(view.currentCell(), (CellPos{1, 0}));
    QVERIFY(view.isEditing());
    QCOMPARE(started.count(), 1);
  }

  void mouseAndKeySignals() {
    Grid grid;
    SheetView& view = *grid.view;
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QSignalSpy clicked(&view, &SheetView::cellClicked);
    QSignalSpy current(&view, &SheetView::currentCellChanged);
    QSignalSpy rightPressed(&view, &SheetView::rightPressed);
    QSignalSpy rightReleased(&view, &SheetView::rightReleased);
    QSignalSpy deleted(&view, &SheetView::deletePressed);
    QSignalSpy moved(&view, &SheetView::mouseMoved);

    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, grid.centre(8, 24));
    QCOMPARE(view.currentCell(), (CellPos{8, 24}));
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked[0], QVariantList({8, 24}));
    QCOMPARE(current.last(), QVariantList({8, 24}));

    // The right button leaves the current cell alone.
    QTest::mouseClick(view.viewport(), Qt::RightButton, {}, grid.centre(9, 30));
    QCOMPARE(view.currentCell(), (CellPos{8, 24}));
    QCOMPARE(rightPressed.count(), 1);
    QCOMPARE(rightPressed[0][0].toPoint(), view.viewport()->mapToGlobal(grid.centre(9, 30)));
    QCOMPARE(rightReleased.count(), 1);

    QTest::mouseMove(view.viewport(), grid.centre(10, 33));
    QVERIFY(!moved.isEmpty());

    grid.sheet.setText(8, 24, "9");
    // Delete only emits deletePressed; the view clears nothing itself, so the cell keeps "9" and
    // no editor opens.
    QTest::keyClick(&view, Qt::Key_Delete);
    QCOMPARE(deleted.count(), 1);
    QCOMPARE(TextOf(grid.sheet, 8, 24), QString("9"));
    QVERIFY(!view.isEditing());
  }

  void focusLostOnlyWhenFocusLeavesTheGridAndItsEditor() {
    Sheet sheet;
    Prepare(sheet);
    SheetModel model(sheet);
    QWidget window;
    // Both widgets are children of window and are destroyed with it.
    auto* view = new SheetView(model, &window);
    auto* other = new QWidget(&window);
    other->setFocusPolicy(Qt::StrongFocus);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    view->setFocus();
    // The spy is made after focus is set, so it counts only later focus changes.
    QSignalSpy lost(view, &SheetView::focusLost);

    view->moveCurrentCell(7, 21);
    // Focus moving into the view's own editor must not count as losing focus; moving it to the
    // other widget counts exactly once.
    QTest::keyClick(view, Qt::Key_F2);
    QVERIFY(view->isEditing());
    QCOMPARE(lost.count(), 0);

    other->setFocus();
    QCOMPARE(lost.count(), 1);
  }

  void rendersTheLaidOutSheet() {
    Grid grid;
    SheetView& view = *grid.view;
    const QColor frame(0x00, 0x88, 0xFF);
    view.setCurrentCellColour(frame);
    view.moveCurrentCell(8, 24);
    // The grab matches the view's size, the whole sheet at 18 by 20 pixels per unit.
    const QImage image = view.grab().toImage();
    QCOMPARE(image.size(), QSize(Sheet::kColumns * kW, Sheet::kRows * kH));

    const QRect current = view.visualRect(grid.index(8, 24));
    // The frame colour is on the current cell's left and right edges, while the cell below has
    // grid colour on its edge and white inside.
    QCOMPARE(image.pixelColor(current.left(), current.center().y()), frame);
    QCOMPARE(image.pixelColor(current.right(), current.center().y()), frame);
    const QRect plain = view.visualRect(grid.index(9, 24));
    QCOMPARE(image.pixelColor(plain.right(), plain.center().y()), view.gridColour());
    QCOMPARE(image.pixelColor(plain.center()), QColor(Qt::white));
    // Grey blocks keep their colour; no grid line runs through a merged block.
    const QRect ratio = view.visualRect(grid.index(7, 92));
    // In an unmerged row this pixel, the last one of the first unit of (7,92), would sit on the
    // grid line between columns 92 and 93; the merged block keeps its grey there instead.
    QCOMPARE(image.pixelColor(ratio.left() + kW - 1, ratio.top() + 1), QColor(0xEC, 0xEC, 0xEC));
  }

  void longFiguresShrinkToFitTheirCell_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    // A positive number is the exact expected size; 0 means only that the font must have shrunk to
    // fit.
    QTest::addColumn<int>("pixels");  // expected size; 0: shrunk until it fits
    QTest::newRow("fits as it is") << "0.171" << 54 << 16;
    QTest::newRow("absolute weight wider than its cell") << "20.925" << 40 << 0;
    // Even where no size fits 20 pixels, the result stops at 12.
    QTest::newRow("never below a legible size") << "123456789.123" << 20 << 12;
  }
  void longFiguresShrinkToFitTheirCell() {
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(int, pixels);
    QFont font("Liberation Sans");
    font.setPixelSize(16);
    QFont fitted = vlq::ui::fittingFont(font, text, width);
    // An exact expected size is compared directly; otherwise the checks confirm a shrink below 16
    // that fits the width.
    if (pixels > 0) {
      QCOMPARE(fitted.pixelSize(), pixels);
    } else {
      QVERIFY(fitted.pixelSize() < 16);
      QVERIFY(QFontMetricsF(fitted).horizontalAdvance(text) <= width);
      // One pixel larger must no longer fit, which shows the result is the largest size that fits,
      // not just any smaller one.
      fitted.setPixelSize(fitted.pixelSize() + 1);
      QVERIFY(QFontMetricsF(fitted).horizontalAdvance(text) > width);  // no smaller than needed
    }
  }
};

// QTEST_MAIN creates the application object that widget tests need and runs each private slot as a
// test.
QTEST_MAIN(SheetModelTest)
#include "SheetModelTest.moc"
