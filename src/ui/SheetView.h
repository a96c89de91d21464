#pragma once
// The grid on screen: shows a SheetModel with the sheet's merges as spans and
// its column widths in units of w, and reports the user's mouse and keyboard
// actions to the main window, which runs the logic.

#include <QColor>
#include <QFont>
#include <QPersistentModelIndex>
#include <QPoint>
#include <QPointer>
#include <QTableView>
#include <QTextLayout>
#include <memory>
#include <unordered_map>
#include <vector>

#include "sheet/Sheet.h"

namespace vlq::ui {

class SheetModel;

// `font`, made smaller (not below a legible size) until `text` fits `width`.
QFont fittingFont(const QFont& font, const QString& text, qreal width);

class SheetView : public QTableView {
  Q_OBJECT

 public:
  explicit SheetView(SheetModel& model, QWidget* parent = nullptr);
  ~SheetView() override;

  SheetModel& sheetModel() const { return model_; }
  // Column c becomes sheet.columnUnits(c) * w wide; every row is h high.
  void setUnits(int w, int h);
  int unitWidth() const { return unitWidth_; }
  int unitHeight() const { return rowHeight_; }
  // Width and height of the whole sheet at the current units.
  QSize sheetSize() const;
  QSize sizeHint() const override;

  void setCurrentCellColour(const QColor& colour);
  const QColor& currentCellColour() const { return currentColour_; }
  void setGridColour(const QColor& colour);
  const QColor& gridColour() const { return gridColour_; }

  // {-1, -1} when there is no current cell: the user has chosen none yet.
  CellPos currentCell() const;
  // A cell outside the sheet leaves no current cell.
  void moveCurrentCell(int row, int column);
  // The in-place editor is open.
  bool isEditing() const { return state() == EditingState && openEditor_; }
  // Ends an open in-place edit as Enter would, through the edit cycle. False
  // when the cycle refused the typed value (the cell holds something else).
  bool commitOpenEditor();
  // The delegate made `editor` for `index`.
  void noteEditorOpened(QWidget* editor, const QModelIndex& index);
  // Top-left cell of the merged block that holds the current cell.
  CellPos currentAnchor() const;

  // The selected rectangle, merged blocks whole: the current cell's block
  // when one cell is selected, {-1, -1, -1, -1} when no cell is.
  Block selectedRange() const { return range_; }
  // More than one block is selected: the cells are tinted and the range framed.
  bool showsRange() const { return showsRange_; }
  // The cell lies in a range of more than one block.
  bool inShownRange(int row, int column) const { return showsRange_ && range_.contains(row, column); }
  // Selects `range` as a command chose it, the current cell on `current` when
  // that lies inside, else on its top-left; reports nothing back. A range
  // outside the sheet clears the selection.
  void selectRange(const Block& range, CellPos current);
  // The caption label (2..24) whose name the cell's block holds: a technical
  // requirement's or rating set's block in row 1, or a rating set's name cell; else 0.
  int nameLabelAt(CellPos cell) const;

  // Re-reads spans and widths from the sheet.
  void applyLayout();

  // How the text of the block at (row, column) is drawn: its font, the text
  // as shown (a name too wide for its cell cut with "…") laid out on one line,
  // or wrapped onto lines where a caption needs two. Worked out when the
  // sheet, the layout or the units change, not at each paint.
  struct ShownText {
    QFont font;
    QString text;
    std::unique_ptr<QTextLayout> layout;  // one line; none when wrapped or empty
    QPointF origin;                       // where the layout is drawn, from the block's top-left
    bool elided = false;
    bool wrapped = false;
  };
  const ShownText& shownText(int row, int column) const;
  // The text area of the block at (row, column), from the block's top-left.
  QRectF textArea(int row, int column) const;

 signals:
  // The in-place editor is about to open on (row, column); the sheet still holds the old text.
  void editingStarted(int row, int column);
  void cellClicked(int row, int column);
  // Emitted before the view's own double-click handling, so that a cell made
  // editable by the handler opens its editor on this same double click.
  void cellDoubleClicked(int row, int column);
  void mouseMoved();
  void rightPressed(QPoint globalPos);
  void rightReleased();
  // Delete or Backspace outside the in-place editor.
  void deletePressed();
  // F2 or Enter on a cell that holds the name of caption label `label`.
  void nameKeyPressed(int label);
  // The user changed the selected range (selectedRange()).
  void rangeSelected(vlq::Block range);
  void focusLost();
  void currentCellChanged(int row, int column);

 protected:
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                   const QList<int>& roles = QList<int>()) override;

 private:
  // The pixel size the figures of group g share, worked out again when one of
  // its figures or the layout changed.
  int groupPixels(int group) const;
  // Repaints the groups whose size changed since the last paint.
  void refreshGroupSizes();
  void forgetShownTexts();
  bool holdsFocus(const QWidget* widget) const;
  void onFocusChanged(QWidget* old, QWidget* now);
  int spanWidth(const Block& span) const;
  // The first shown block from (row, column) on, stepping by `step` columns.
  QModelIndex shownCellFrom(int row, int column, int step) const;
  // The selection model's rectangle, grown over the merged blocks it cuts.
  Block rangeOfSelection() const;
  // Re-reads the range after the selection or the current cell changed and
  // reports a change, unless a command is showing its own range.
  void noteSelection();
  // Keeps `range` as the shown range and repaints what its tint and frame change.
  void showRange(const Block& range);
  // The block's area in viewport pixels.
  QRect blockRect(const Block& block) const;

  SheetModel& model_;
  QPointer<QWidget> openEditor_;
  QPersistentModelIndex editedIndex_;
  Block range_{-1, -1, -1, -1};
  bool showsRange_ = false;
  bool showingCommandRange_ = false;  // in selectRange: the logic already knows the range
  bool takingFocus_ = false;          // in focusInEvent, where the table view would choose a cell by itself
  int unitWidth_ = 18;
  int rowHeight_ = 20;
  QColor currentColour_{0x80, 0x80, 0x80};
  QColor gridColour_{0xD0, 0xD0, 0xD0};
  mutable std::unordered_map<int, ShownText> shown_;  // by row * kColumns + column
  mutable std::vector<int> groupPixels_;              // 0: to be worked out
  std::vector<int> groupPainted_;                     // the sizes the last paint drew
};

}  // namespace vlq::ui
