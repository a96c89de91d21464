#include "ui/SheetView.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QStyledItemDelegate>
#include <QTextLayout>
#include <QToolTip>
#include <algorithm>
#include <cmath>
#include <deque>

#include "app/CaptionLabel.h"
#include "sheet/FigureSizes.h"
#include "sheet/Regions.h"
#include "ui/Fonts.h"
#include "ui/QtConvert.h"
#include "ui/SheetModel.h"

namespace vlq::ui {

namespace {

constexpr int kTextMargin = 2;
constexpr int kFrameWidth = 2;
// The share of the current-cell colour in the tint of a selected range.
constexpr int kRangeTintAlpha = 48;

// The four sides of `rect`, `width` pixels thick, inside it.
void fillFrame(QPainter* painter, const QRect& rect, int width, const QColor& colour) {
  painter->fillRect(QRect(rect.left(), rect.top(), rect.width(), width), colour);
  painter->fillRect(QRect(rect.left(), rect.bottom() - width + 1, rect.width(), width), colour);
  painter->fillRect(QRect(rect.left(), rect.top(), width, rect.height()), colour);
  painter->fillRect(QRect(rect.right() - width + 1, rect.top(), width, rect.height()), colour);
}

// Where text `height` high starts in `area`, by the vertical part of `align`.
qreal alignedTop(const QRectF& area, Qt::Alignment align, qreal height) {
  if (height >= area.height()) return area.top();
  if (align & Qt::AlignVCenter) return area.top() + (area.height() - height) / 2;
  if (align & Qt::AlignBottom) return area.top() + area.height() - height;
  return area.top();
}

// Draws each "\n"-separated line as its own paragraph, keeping leading blanks
// (the corner caption indents its first lines with them) and wrapping a line
// only when it is wider than the cell.
void drawLines(QPainter* painter, const QRectF& area, Qt::Alignment align, const QString& text) {
  QTextOption option(align & Qt::AlignHorizontal_Mask);
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  std::deque<QTextLayout> layouts;
  qreal height = 0;
  for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
    QTextLayout& layout = layouts.emplace_back(paragraph, painter->font());
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      line.setLineWidth(area.width());
      line.setPosition(QPointF(0, height));
      height += line.height();
    }
    layout.endLayout();
  }
  const qreal top = alignedTop(area, align, height);
  for (const QTextLayout& layout : layouts) layout.draw(painter, QPointF(area.left(), top));
}

// 12 px is the smallest size still read comfortably.
constexpr int kSmallestPixels = 12;
// A caption of the sheet's own must show whole: below the legible size it
// still shrinks, down to this.
constexpr int kSmallestCaptionPixels = 6;
// So must a figure, in screen pixels: cut short it would read as another.
constexpr int kSmallestFigurePixels = 8;

// The smallest legible size in the widget's pixels: 12 of the screen's, so 8
// where the screen is scaled by 1.5. Where the fonts are scaled down (zoomed
// out, or rows without room), the floors come down with them: the user asked
// for small text, and a cut figure would read as another.
int legiblePixels(const QWidget* widget, double fontScale, int screenPixels = kSmallestPixels) {
  return std::max(
      1, static_cast<int>(std::ceil(screenPixels * std::min(1.0, fontScale) / widget->devicePixelRatioF() - 0.01)));
}

// Lays `layout` out on one line `width` wide in `font`, made smaller (not
// below a legible size) until its text fits; returns the font it ends with.
QFont layOutFitting(QTextLayout& layout, QFont font, qreal width) {
  int pixels = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
  for (;;) {
    layout.setFont(font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(width);
    layout.endLayout();
    if (pixels <= kSmallestPixels || line.naturalTextWidth() <= width) return font;
    font.setPixelSize(--pixels);
  }
}

// `text` laid out on one unbounded line at (0, 0).
std::unique_ptr<QTextLayout> oneLine(const QString& text, const QFont& font, QPaintDevice* device) {
  auto layout = std::make_unique<QTextLayout>(text, font, device);
  QTextOption option;
  option.setWrapMode(QTextOption::NoWrap);
  layout->setTextOption(option);
  layout->beginLayout();
  QTextLine line = layout->createLine();
  line.setLineWidth(1e6);
  line.setPosition(QPointF(0, 0));
  layout->endLayout();
  return layout;
}

// The glyphs' own outline, from the baseline at x = 0.
QRectF inkOf(const QString& text, const QFont& font, QPaintDevice* device) {
  return QFontMetricsF(font, device).tightBoundingRect(text);
}

// The line is as high as its tallest face: Chinese glyphs drawn from the CJK
// face make it taller than a short row although the glyphs themselves fit.
bool fitsArea(const QTextLayout& layout, const QRectF& ink, const QRectF& area) {
  return layout.lineAt(0).naturalTextWidth() <= area.width() && ink.height() <= area.height();
}

// Where the one-line `layout` goes in `area`, by `align`; a text wider than
// the area starts at its left edge, so its first characters are never cut.
QPointF placeLine(const QTextLayout& layout, const QRectF& ink, const QRectF& area, Qt::Alignment align) {
  const QTextLine line = layout.lineAt(0);
  const qreal width = line.naturalTextWidth();
  qreal x = area.left();
  if (align & Qt::AlignHCenter) {
    x += (area.width() - width) / 2;
  } else if (align & Qt::AlignRight) {
    x += area.width() - width;
  }
  x = std::max(x, area.left());
  if (line.height() <= area.height()) return {x, alignedTop(area, align, line.height())};
  // Taller than the row: the glyphs are centred instead of the line.
  const qreal baseline = area.top() + (area.height() - ink.height()) / 2 - ink.top();
  return {x, baseline - line.ascent()};
}

}  // namespace

QFont fittingFont(const QFont& font, const QString& text, qreal width) {
  QTextLayout layout(text);
  return layOutFitting(layout, font, width);
}

namespace {

// Paints every cell itself: the sheet's colours and fonts, light grid lines,
// the current-cell frame in the theme colour and, over the other cells of a
// selected range, a light tint of that colour (the view frames the range).
class SheetDelegate : public QStyledItemDelegate {
 public:
  explicit SheetDelegate(SheetView& view) : QStyledItemDelegate(&view), view_(view) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const QRect rect = option.rect;
    if (rect.width() <= 0 || rect.height() <= 0) return;
    // Straight from the sheet: no variants built for each cell of each repaint.
    const SheetModel& model = view_.sheetModel();
    const Cell& cell = model.sheet().cell(index.row(), index.column());
    const QColor background = toQColor(cell.look.background);
    const QColor foreground = toQColor(cell.look.foreground);
    const bool current = view_.currentAnchor() == CellPos{index.row(), index.column()};

    painter->save();
    painter->setClipRect(rect);
    painter->fillRect(rect, background);
    if (!current && view_.inShownRange(index.row(), index.column())) {
      QColor tint = view_.currentCellColour();
      tint.setAlpha(kRangeTintAlpha);
      painter->fillRect(rect, tint);
    }

    // A text in its own background colour (a relationship cell) stays hidden.
    const QColor pen = current && foreground != background ? view_.currentCellColour() : foreground;
    painter->setPen(pen);
    if (!cell.text.empty() && pen != background) {
      // Empty cells and the solid relationship blocks show no text.
      const SheetView::ShownText& shown = view_.shownText(index.row(), index.column());
      painter->setFont(shown.font);
      if (cell.look.wrap || shown.wrapped) {
        const auto align = Qt::Alignment::fromInt(index.data(Qt::TextAlignmentRole).toInt());
        drawLines(painter, view_.textArea(index.row(), index.column()).translated(rect.topLeft()), align, shown.text);
      } else if (shown.layout) {
        shown.layout->draw(painter, QPointF(rect.topLeft()) + shown.origin);
      }
    }

    painter->setPen(view_.gridColour());
    painter->drawLine(rect.topRight(), rect.bottomRight());
    painter->drawLine(rect.bottomLeft(), rect.bottomRight());

    if (current) fillFrame(painter, rect, kFrameWidth, view_.currentCellColour());
    painter->restore();
  }

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    // The edit cycle snapshots the old text here, before any editor exists.
    emit view_.editingStarted(index.row(), index.column());
    QWidget* editor = nullptr;
    if (index.data(SheetModel::kWrapRole).toBool()) {
      auto* box = new QPlainTextEdit(parent);  // keeps the caption's line breaks
      box->setFrameShape(QFrame::NoFrame);
      editor = box;
    } else {
      editor = QStyledItemDelegate::createEditor(parent, option, index);
    }
    if (!editor) return nullptr;
    view_.noteEditorOpened(editor, index);
    editor->setFont(index.data(Qt::FontRole).value<QFont>());
    if (auto* line = qobject_cast<QLineEdit*>(editor)) {
      const auto align = Qt::Alignment::fromInt(index.data(Qt::TextAlignmentRole).toInt());
      line->setAlignment((align & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter);
    }
    return editor;
  }

  // A name cut with "…" shows whole in its tooltip; a name that shows whole needs none.
  bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                 const QModelIndex& index) override {
    if (event->type() == QEvent::ToolTip && index.isValid() && !view_.shownText(index.row(), index.column()).elided) {
      QToolTip::hideText();
      event->ignore();
      return true;
    }
    return QStyledItemDelegate::helpEvent(event, view, option, index);
  }

  void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex&) const override {
    editor->setGeometry(option.rect);
  }

 private:
  SheetView& view_;
};

}  // namespace

SheetView::SheetView(SheetModel& model, QWidget* parent) : QTableView(parent), model_(model) {
  // Hidden before the model comes: a visible header measures the text of
  // every section to size itself.
  for (QHeaderView* header : {horizontalHeader(), verticalHeader()}) header->hide();
  setModel(&model_);
  setItemDelegate(new SheetDelegate(*this));
  for (QHeaderView* header : {horizontalHeader(), verticalHeader()}) {
    header->setMinimumSectionSize(0);
    header->setSectionResizeMode(QHeaderView::Fixed);
  }
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setFrameShape(QFrame::NoFrame);
  setShowGrid(false);  // the delegate draws the lines in gridColour_
  // One rectangle, as in a spreadsheet: Shift with the arrows or a click, or a drag.
  setSelectionMode(QAbstractItemView::ContiguousSelection);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  setEditTriggers(DoubleClicked | EditKeyPressed | AnyKeyPressed);
  setTextElideMode(Qt::ElideNone);
  setWordWrap(false);
  setAutoScroll(false);
  setTabKeyNavigation(true);
  viewport()->setMouseTracking(true);
  // The right button belongs to the main window's Edit menu.
  setContextMenuPolicy(Qt::PreventContextMenu);
  viewport()->setContextMenuPolicy(Qt::PreventContextMenu);
  connect(&model_, &SheetModel::sheetLayoutChanged, this, &SheetView::applyLayout);
  // Before the paint the change asks for, so that a column whose size changed
  // is repainted in that same paint.
  connect(&model_, &SheetModel::sheetChangeShown, this, &SheetView::refreshGroupSizes);
  connect(qApp, &QApplication::focusChanged, this, &SheetView::onFocusChanged);
  connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &SheetView::noteSelection);
  setUnits(unitWidth_, rowHeight_);
}

SheetView::~SheetView() {
  // ~QWidget moves the focus away; this view must not hear of it any more.
  disconnect(qApp, nullptr, this, nullptr);
}

void SheetView::setUnits(int w, int h) {
  unitWidth_ = std::max(0, w);
  rowHeight_ = std::max(0, h);
  verticalHeader()->setDefaultSectionSize(rowHeight_);
  for (int r = 0; r < Sheet::kRows; ++r) setRowHeight(r, rowHeight_);
  applyLayout();
}

void SheetView::applyLayout() {
  const Sheet& sheet = model_.sheet();
  clearSpans();
  for (const Block& b : sheet.merges()) setSpan(b.top, b.left, b.bottom - b.top + 1, b.right - b.left + 1);
  for (int c = 0; c < Sheet::kColumns; ++c) setColumnWidth(c, sheet.columnUnits(c) * unitWidth_);
  forgetShownTexts();
  updateGeometry();
  viewport()->update();
}

QSize SheetView::sheetSize() const {
  int width = 0;
  for (int c = 0; c < Sheet::kColumns; ++c) width += columnWidth(c);
  return {width, Sheet::kRows * rowHeight_};
}

QSize SheetView::sizeHint() const { return sheetSize(); }

void SheetView::setCurrentCellColour(const QColor& colour) {
  currentColour_ = colour;
  viewport()->update();
}

void SheetView::setGridColour(const QColor& colour) {
  gridColour_ = colour;
  viewport()->update();
}

CellPos SheetView::currentCell() const {
  const QModelIndex index = currentIndex();
  if (!index.isValid()) return {};
  return {index.row(), index.column()};
}

void SheetView::moveCurrentCell(int row, int column) {
  setCurrentIndex(Sheet::valid(row, column) ? model_.index(row, column) : QModelIndex());
}

CellPos SheetView::currentAnchor() const {
  const CellPos cell = currentCell();
  if (!Sheet::valid(cell.row, cell.column)) return cell;
  const Block span = model_.sheet().spanAt(cell.row, cell.column);
  return {span.top, span.left};
}

int SheetView::spanWidth(const Block& span) const {
  int width = 0;
  for (int c = span.left; c <= span.right; ++c) width += columnWidth(c);
  return width;
}

QModelIndex SheetView::shownCellFrom(int row, int column, int step) const {
  const Sheet& sheet = model_.sheet();
  for (int c = column; c >= 0 && c < Sheet::kColumns;) {
    const Block span = sheet.spanAt(row, c);
    if (spanWidth(span) > 0) return model_.index(span.top, span.left);
    c = step > 0 ? span.right + 1 : span.left - 1;
  }
  return {};
}

QModelIndex SheetView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
  if (!currentIndex().isValid()) {
    // The focus alone chooses no cell; the first key that moves chooses the
    // first input cell, the first customer requirement's name.
    if (takingFocus_) return {};
    return model_.index(region::customerRow(1), region::kTextColumn);
  }
  // The table view steps one column at a time; the zero-width columns of the
  // triplets would swallow keystrokes, so the step goes on to the next shown block.
  const QModelIndex target = QTableView::moveCursor(action, modifiers);
  if (!target.isValid()) return target;
  const bool backwards = action == MoveLeft || action == MovePrevious || action == MoveHome;
  const QModelIndex shown = shownCellFrom(target.row(), target.column(), backwards ? -1 : 1);
  return shown.isValid() ? shown : currentIndex();
}

void SheetView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  QTableView::currentChanged(current, previous);
  if (current.isValid()) {
    emit currentCellChanged(current.row(), current.column());
  } else if (previous.isValid()) {
    emit currentCellChanged(-1, -1);
  }
  noteSelection();
}

Block SheetView::rangeOfSelection() const {
  const Sheet& sheet = model_.sheet();
  const QItemSelection selection = selectionModel()->selection();
  Block range{-1, -1, -1, -1};
  for (const QItemSelectionRange& part : selection) {
    if (!part.isValid()) continue;
    const Block block{part.top(), part.left(), part.bottom(), part.right()};
    range = range.top < 0 ? block
                          : Block{std::min(range.top, block.top), std::min(range.left, block.left),
                                  std::max(range.bottom, block.bottom), std::max(range.right, block.right)};
  }
  if (range.top < 0) {
    // Nothing selected (a Ctrl+click took the last cell away): the current cell's block.
    const CellPos cell = currentCell();
    return Sheet::valid(cell.row, cell.column) ? sheet.spanAt(cell.row, cell.column) : range;
  }
  return sheet.wholeBlocks(range);
}

QRect SheetView::blockRect(const Block& block) const {
  if (!Sheet::valid(block.top, block.left) || !Sheet::valid(block.bottom, block.right)) return {};
  const int left = columnViewportPosition(block.left);
  const int right = columnViewportPosition(block.right) + columnWidth(block.right);
  const int top = rowViewportPosition(block.top);
  const int bottom = rowViewportPosition(block.bottom) + rowHeight(block.bottom);
  return {left, top, right - left, bottom - top};
}

void SheetView::noteSelection() {
  // A command's range is shown as the logic chose it.
  if (showingCommandRange_) return;
  const Block range = rangeOfSelection();
  if (range == range_) return;
  showRange(range);
  emit rangeSelected(range);
}

void SheetView::showRange(const Block& range) {
  const Block before = range_;
  range_ = range;
  const bool valid = Sheet::valid(range.top, range.left);
  const bool showed = showsRange_;
  showsRange_ = valid && range != model_.sheet().spanAt(range.top, range.left);
  // The tint and the frame of cells that stay selected change too.
  if (showed || showsRange_) viewport()->update(blockRect(before).united(blockRect(range)));
}

void SheetView::selectRange(const Block& range, CellPos current) {
  showingCommandRange_ = true;
  if (!Sheet::valid(range.top, range.left) || !Sheet::valid(range.bottom, range.right)) {
    if (currentCell() != current) moveCurrentCell(current.row, current.column);
    selectionModel()->clearSelection();
  } else {
    if (!range.contains(current.row, current.column)) current = {range.top, range.left};
    // Through the view, so that Shift with an arrow extends from here.
    if (currentCell() != current) setCurrentIndex(model_.index(current.row, current.column));
    selectionModel()->select(
        QItemSelection(model_.index(range.top, range.left), model_.index(range.bottom, range.right)),
        QItemSelectionModel::ClearAndSelect);
  }
  showingCommandRange_ = false;
  const bool valid = Sheet::valid(range.top, range.left) && Sheet::valid(range.bottom, range.right);
  showRange(valid ? range : rangeOfSelection());
}

int SheetView::nameLabelAt(CellPos cell) const {
  if (!Sheet::valid(cell.row, cell.column)) return 0;
  const Block block = model_.sheet().spanAt(cell.row, cell.column);
  for (int label = kFirstNameLabel; label <= kOwnCompanyLabel; ++label) {
    if (block.contains(region::kNameRow, region::labelColumn(label))) return label;
  }
  for (const region::RatingSet& set : region::kRatingSets) {
    if (block.contains(set.technicalRow, region::kTextColumn)) return set.label;
  }
  return 0;
}

void SheetView::forgetShownTexts() {
  shown_.clear();
  groupPixels_.assign(static_cast<std::size_t>(figureGroupCount()), 0);
  groupPainted_.assign(groupPixels_.size(), 0);  // the whole sheet is repainted
}

QRectF SheetView::textArea(int row, int column) const {
  const Block span = model_.sheet().spanAt(row, column);
  int height = 0;
  for (int r = span.top; r <= span.bottom; ++r) height += rowHeight(r);
  // Clear of the grid lines on the right and at the bottom.
  return QRectF(kTextMargin, 0, spanWidth(span) - 2 * kTextMargin - 1, height - 1);
}

int SheetView::groupPixels(int group) const {
  if (groupPixels_.empty()) groupPixels_.assign(static_cast<std::size_t>(figureGroupCount()), 0);
  int& pixels = groupPixels_[static_cast<std::size_t>(group)];
  if (pixels > 0) return pixels;
  const Sheet& sheet = model_.sheet();
  const std::vector<CellPos>& cells = figureGroupCells(group);
  std::vector<FigureText> figures;
  figures.reserve(cells.size());
  int preferred = 0;
  for (const CellPos& cell : cells) {
    const int own = model_.fontOf(cell.row, cell.column).pixelSize();
    preferred = preferred > 0 ? std::min(preferred, own) : own;
    figures.push_back({sheet.text(cell.row, cell.column), textArea(cell.row, cell.column).width()});
  }
  QFont font = model_.fontOf(cells.front().row, cells.front().column);
  std::unordered_map<int, QFontMetricsF> metrics;
  const auto width = [&](std::string_view text, int px) {
    auto found = metrics.find(px);
    if (found == metrics.end()) {
      font.setPixelSize(px);
      found = metrics.emplace(px, QFontMetricsF(font, viewport())).first;
    }
    return found->second.horizontalAdvance(toQt(text));
  };
  pixels = std::max(1, wholeFigureSize(figures, preferred, legiblePixels(this, model_.fontScale()),
                                       legiblePixels(this, model_.fontScale(), kSmallestFigurePixels), width));
  return pixels;
}

const SheetView::ShownText& SheetView::shownText(int row, int column) const {
  const Block span = model_.sheet().spanAt(row, column);
  row = span.top;
  column = span.left;
  const int group = figureGroup(row, column);
  const int key = row * Sheet::kColumns + column;
  if (auto found = shown_.find(key); found != shown_.end()) {
    if (group < 0 || found->second.font.pixelSize() == groupPixels(group)) return found->second;
  }
  ShownText& shown = shown_[key];
  shown = ShownText{};
  const Cell& cell = model_.sheet().cell(row, column);
  shown.font = model_.fontOf(row, column);
  shown.text = toQt(cell.text);
  if (group >= 0) shown.font.setPixelSize(groupPixels(group));
  if (shown.text.isEmpty()) return shown;
  QPaintDevice* device = viewport();
  const QRectF area = textArea(row, column);
  const int captionFloor = std::max(2, qRound(kSmallestCaptionPixels * std::min(1.0, model_.fontScale())));
  if (cell.look.wrap) {
    // The corner caption: smaller until its lines fit, none broken inside a word.
    for (int pixels = shown.font.pixelSize(); pixels > captionFloor; --pixels) {
      shown.font.setPixelSize(pixels);
      if (linesFit(shown.text, shown.font, device, area)) break;
    }
    return shown;
  }

  const auto align = Qt::Alignment::fromInt(model_.data(model_.index(row, column), Qt::TextAlignmentRole).toInt());
  switch (cellTextKind(row, column)) {
    case CellTextKind::Figure:
      break;
    case CellTextKind::Name:
      if (QFontMetricsF(shown.font, device).horizontalAdvance(shown.text) > area.width()) {
        shown.text = elideName(shown.text, shown.font, area.width(), device);
        shown.elided = true;
      }
      break;
    case CellTextKind::Caption: {
      // Smaller until it fits; past the legible size, onto two lines where
      // the cell is high enough, else smaller still.
      const int floor = legiblePixels(this, model_.fontScale());
      for (int pixels = shown.font.pixelSize(); pixels > captionFloor; --pixels) {
        shown.font.setPixelSize(pixels);
        if (fitsArea(*oneLine(shown.text, shown.font, device), inkOf(shown.text, shown.font, device), area)) break;
        if (pixels <= floor && linesFit(shown.text, shown.font, device, area, 2)) {
          shown.wrapped = true;
          return shown;
        }
      }
      break;
    }
  }
  shown.layout = oneLine(shown.text, shown.font, device);
  shown.origin = placeLine(*shown.layout, inkOf(shown.text, shown.font, device), area, align);
  return shown;
}

void SheetView::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles) {
  if (groupPixels_.empty()) groupPixels_.assign(static_cast<std::size_t>(figureGroupCount()), 0);
  for (int r = topLeft.row(); r <= bottomRight.row(); ++r) {
    for (int c = topLeft.column(); c <= bottomRight.column(); ++c) {
      shown_.erase(r * Sheet::kColumns + c);
      if (const int group = figureGroup(r, c); group >= 0) groupPixels_[static_cast<std::size_t>(group)] = 0;
    }
  }
  QTableView::dataChanged(topLeft, bottomRight, roles);
}

void SheetView::refreshGroupSizes() {
  // A figure that changed may change the size of its whole group: the cells
  // it did not touch are repainted too, once, when the size is new.
  groupPainted_.resize(groupPixels_.size(), 0);
  for (int group = 0; group < static_cast<int>(groupPainted_.size()); ++group) {
    const int pixels = groupPixels(group);
    int& painted = groupPainted_[static_cast<std::size_t>(group)];
    if (painted > 0 && painted != pixels) {
      QRect area;
      for (const CellPos& cell : figureGroupCells(group)) {
        area = area.united(blockRect(model_.sheet().spanAt(cell.row, cell.column)));
      }
      viewport()->update(area);
    }
    painted = pixels;
  }
}

void SheetView::paintEvent(QPaintEvent* event) {
  refreshGroupSizes();
  QTableView::paintEvent(event);
  if (!showsRange_) return;
  // The range's frame, over the cells' own lines; the current cell keeps its frame.
  QPainter painter(viewport());
  fillFrame(&painter, blockRect(range_), kFrameWidth, currentColour_);
}

void SheetView::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::RightButton) {
    // The current cell stays where it is; the main window pops up its menu.
    emit rightPressed(event->globalPosition().toPoint());
    event->accept();
    return;
  }
  const bool onCell = indexAt(event->position().toPoint()).isValid();
  QTableView::mousePressEvent(event);
  if (event->button() == Qt::LeftButton && onCell) {
    const CellPos cell = currentCell();
    if (cell.row >= 0) emit cellClicked(cell.row, cell.column);
  }
}

void SheetView::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::RightButton) {
    emit rightReleased();
    event->accept();
    return;
  }
  QTableView::mouseReleaseEvent(event);
}

void SheetView::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::RightButton) {
    mousePressEvent(event);
    return;
  }
  const QModelIndex index = indexAt(event->position().toPoint());
  if (event->button() == Qt::LeftButton && index.isValid()) emit cellDoubleClicked(index.row(), index.column());
  QTableView::mouseDoubleClickEvent(event);
}

void SheetView::mouseMoveEvent(QMouseEvent* event) {
  emit mouseMoved();
  QTableView::mouseMoveEvent(event);
}

void SheetView::keyPressEvent(QKeyEvent* event) {
  if (!currentIndex().isValid() && !event->text().isEmpty() && event->text().front().isPrint()) {
    // No cell is chosen: a typed character has no cell to go into, and the
    // table view's search would jump to some cell that starts with it.
    event->accept();
    return;
  }
  const int key = event->key();
  const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
  if ((key == Qt::Key_Tab || key == Qt::Key_Backtab) && (modifiers & Qt::ControlModifier)) {
    // Ctrl+Tab leaves the grid, as in other item views; plain Tab moves
    // between cells. The item view's own focusNextPrevChild would step cells.
    QWidget::focusNextPrevChild(key == Qt::Key_Tab && !(modifiers & Qt::ShiftModifier));
    event->accept();
    return;
  }
  if (state() != EditingState) {
    if ((key == Qt::Key_Delete || key == Qt::Key_Backspace) && modifiers == Qt::NoModifier) {
      // The main window decides what Delete clears; the view only reports it.
      emit deletePressed();
      event->accept();
      return;
    }
    const bool editKey = key == Qt::Key_F2 || key == Qt::Key_Return || key == Qt::Key_Enter;
    if (editKey && modifiers == Qt::NoModifier) {
      // A name is edited in the name box, as on a double click on its caption.
      if (const int label = nameLabelAt(currentCell())) {
        emit nameKeyPressed(label);
        event->accept();
        return;
      }
    }
  }
  QTableView::keyPressEvent(event);
}

void SheetView::focusInEvent(QFocusEvent* event) {
  takingFocus_ = true;
  QTableView::focusInEvent(event);
  takingFocus_ = false;
}

bool SheetView::holdsFocus(const QWidget* widget) const { return widget && (widget == this || isAncestorOf(widget)); }

void SheetView::onFocusChanged(QWidget* old, QWidget* now) {
  // The in-place editor borrows the focus: leaving the grid means leaving
  // both. A pop-up menu only borrows it too.
  if (!holdsFocus(old) || holdsFocus(now) || QApplication::activePopupWidget()) return;
  emit focusLost();
}

void SheetView::noteEditorOpened(QWidget* editor, const QModelIndex& index) {
  openEditor_ = editor;
  editedIndex_ = index;
}

bool SheetView::commitOpenEditor() {
  if (!isEditing()) return true;
  QWidget* editor = openEditor_;
  QString typed;
  if (auto* line = qobject_cast<QLineEdit*>(editor)) {
    typed = line->text();
  } else if (auto* box = qobject_cast<QPlainTextEdit*>(editor)) {
    typed = box->toPlainText();
  }
  const QPersistentModelIndex index = editedIndex_;
  commitData(editor);
  closeEditor(editor, QAbstractItemDelegate::NoHint);
  return !index.isValid() || index.data(Qt::EditRole).toString() == typed;
}

}  // namespace vlq::ui
