/*
 * Builds the Ranking robustness window: a bold verdict on top, a read-only table of ranks with a
 * drawn chart to its right, and a grey note below. RobustnessWindow::fill lays out the table
 * first. It then passes the table's frame-plus-header height and its row height to
 * RobustnessChart::fill, so that chart rows sit level with table rows, and sizes the window around
 * both. The chart's left two-fifths holds one weight bar per row. The rest is a rank axis with a
 * whisker, a diamond and a dot per row. refillAfterPaint defers a refill through a custom event
 * posted at low priority and keeps only the latest callback.
 */
#include "ui/RobustnessWindow.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <utility>

#include "ui/Fonts.h"
#include "ui/QtConvert.h"

namespace vlq::ui {

namespace {

// Gap in pixels between the window edge, the verdict, the table, the chart and the note.
constexpr int kMargin = 6;
// The chart's width is fixed: the weight panel gets 360 * 2 / 5 = 144 px and the rank axis the
// remaining 216.
constexpr int kChartWidth = 360;
// Strip below the last row for the rank numbers; the legend strip follows below it.
constexpr int kTickHeight = 16;
constexpr int kLegendHeight = 18;
const QColor kBarColour(0x00, 0x00, 0x80);
const QColor kWhiskerColour(0xC0, 0x60, 0x00);
const QColor kOtherScaleColour(0x00, 0x80, 0x00);

// Registered once at static initialisation, so event() can tell the refill apart from every other
// event type by this number alone.
const QEvent::Type kRefillEvent = static_cast<QEvent::Type>(QEvent::registerEventType());

// Sets its own pen and brush, so callers that draw text afterwards must set the pen back.
void drawDot(QPainter& p, QPoint centre) {
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::black);
  p.drawEllipse(centre, 4, 4);
}

// Drawn outline-only with no brush, so a dot painted later on the same spot still shows inside the
// diamond.
void drawDiamond(QPainter& p, QPoint c) {
  QPainterPath path;
  path.moveTo(c.x(), c.y() - 5);
  path.lineTo(c.x() + 5, c.y());
  path.lineTo(c.x(), c.y() + 5);
  path.lineTo(c.x() - 5, c.y());
  path.closeSubpath();
  p.setPen(QPen(kOtherScaleColour, 1.5));
  p.setBrush(Qt::NoBrush);
  p.drawPath(path);
}

}  // namespace

// paintEvent fills the whole rectangle white first, so Qt need not clear the background
// beforehand.
RobustnessChart::RobustnessChart(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

// Reads headings 0, 2, 4 and 5 of the section, so section.headings must hold at least six entries.
void RobustnessChart::fill(const RankingRobustness& result, const RobustnessSection& section, int firstRowTop,
                           int rowHeight) {
  result_ = result;
  weightTitle_ = toQt(section.headings[2]);
  rankLegend_ = toQt(section.headings[0]);
  rangeTitle_ = toQt(section.headings[4]);
  otherScaleLegend_ = toQt(section.headings[5]);
  firstRowTop_ = firstRowTop;
  rowHeight_ = rowHeight;
  // Starting at 2 keeps rankX's divisor lastRank_ - 1 at 1 or more, even with no rows or only rank
  // 1.
  lastRank_ = 2;
  heaviest_ = 0;
  for (const RankingRow& row : result.rows) {
    // The axis ends at the largest current rank, upper whisker end or other-scale rank of any row.
    lastRank_ = std::max({lastRank_, row.rank, row.rankHigh, row.rankOtherScale});
    // The heaviest relative weight sets the full bar length, so the longest bar spans the panel.
    heaviest_ = std::max(heaviest_, row.relativeWeight);
  }
  const int rows = static_cast<int>(result.rows.size());
  // Height is the header offset, the rows, the tick strip and the legend strip; e.g. 24 + 5 * 22 +
  // 16 + 18 = 168.
  setFixedSize(kChartWidth, firstRowTop + rows * rowHeight + kTickHeight + kLegendHeight);
  update();
}

// Maps rank 1 to 14 px right of the weight panel and lastRank_ to 14 px from the right edge, using
// integer division. Example: width 360 gives left 158 and right 346; with lastRank_ 10, rank 4
// gives 158 + 3 * 188 / 9 = 220.
int RobustnessChart::rankX(int rank) const {
  const int left = weightPanelWidth() + 14;
  const int right = width() - 14;
  return left + (rank - 1) * (right - left) / (lastRank_ - 1);
}

QRect RobustnessChart::barRect(int index) const {
  const RankingRow& row = result_.rows[index];
  const int span = weightPanelWidth() - 10;
  // The length is in proportion to the weight against the heaviest; e.g. span 134, weight 0.5 and
  // heaviest 2 give 33 px. Every bar has zero length when heaviest_ is 0.
  const int length = heaviest_ > 0 ? static_cast<int>(span * row.relativeWeight / heaviest_) : 0;
  // The bar is inset 4 px from the row's top and bottom and starts 6 px from the left.
  return QRect(6, firstRowTop_ + index * rowHeight_ + 4, length, rowHeight_ - 8);
}

QRect RobustnessChart::whiskerRect(int index) const {
  const RankingRow& row = result_.rows[index];
  // A null rectangle means no whisker; paintEvent checks for it and skips drawing.
  if (result_.trials == 0 || !result_.hasWeights) return {};
  const int top = firstRowTop_ + index * rowHeight_ + 5;
  // The whisker spans rankLow to rankHigh on the axis, inset 5 px top and bottom within the row.
  return QRect(QPoint(rankX(row.rankLow), top), QPoint(rankX(row.rankHigh), top + rowHeight_ - 10));
}

// The painting order is grid, then per row the bar, whisker, diamond and dot, so the dot for the
// current rank lies on top.
void RobustnessChart::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::white);
  p.setRenderHint(QPainter::Antialiasing);
  const int rows = static_cast<int>(result_.rows.size());
  const int panel = weightPanelWidth();
  const int bottom = firstRowTop_ + rows * rowHeight_;

  p.setPen(Qt::black);
  // Both titles sit in the band above the first row: one over the weight panel, one over the rank
  // axis.
  p.drawText(QRect(6, 0, panel - 6, firstRowTop_), Qt::AlignLeft | Qt::AlignVCenter, weightTitle_);
  p.drawText(QRect(panel + 6, 0, width() - panel - 6, firstRowTop_), Qt::AlignLeft | Qt::AlignVCenter, rangeTitle_);

  p.setPen(QColor(0xD8, 0xD8, 0xD8));
  // rows + 1 horizontal lines, so every row is bounded above and below.
  for (int i = 0; i <= rows; ++i) p.drawLine(0, firstRowTop_ + i * rowHeight_, width(), firstRowTop_ + i * rowHeight_);
  p.drawLine(panel, firstRowTop_, panel, bottom);
  for (int rank = 1; rank <= lastRank_; ++rank) p.drawLine(rankX(rank), firstRowTop_, rankX(rank), bottom);

  for (int i = 0; i < rows; ++i) {
    const RankingRow& row = result_.rows[i];
    p.fillRect(barRect(i), kBarColour);
    const int middle = firstRowTop_ + i * rowHeight_ + rowHeight_ / 2;
    const QRect whisker = whiskerRect(i);
    if (!whisker.isNull()) {
      p.setPen(QPen(kWhiskerColour, 2));
      p.drawLine(whisker.left(), middle, whisker.right(), middle);
      p.drawLine(whisker.left(), whisker.top(), whisker.left(), whisker.bottom());
      p.drawLine(whisker.right(), whisker.top(), whisker.right(), whisker.bottom());
    }
    drawDiamond(p, QPoint(rankX(row.rankOtherScale), middle));
    drawDot(p, QPoint(rankX(row.rank), middle));
  }

  // Rank numbers under the axis: 1, every fifth and the last, where they fit.
  p.setPen(Qt::black);
  int lastRight = -1;
  for (int rank = 1; rank <= lastRank_; ++rank) {
    if (rank != 1 && rank % 5 != 0 && rank != lastRank_) continue;
    const QString number = QString::number(rank);
    const int w = fontMetrics().horizontalAdvance(number);
    const QRect box(rankX(rank) - w / 2, bottom + 1, w, kTickHeight - 2);
    // Skips a number whose box would start within 3 px of the last one drawn, so a last rank
    // crowded by the fifth before it can stay unlabelled.
    if (box.left() <= lastRight + 3) continue;
    p.drawText(box, Qt::AlignCenter, number);
    lastRight = box.right();
  }

  // Legend: the dot is the rank now, the diamond the rank when 9 counts 5.
  const int legendMiddle = bottom + kTickHeight + kLegendHeight / 2;
  // The legend starts 10 px into the axis side, with the dot first and its text 8 px further on.
  int x = panel + 10;
  drawDot(p, QPoint(x, legendMiddle));
  p.setPen(Qt::black);
  x += 8;
  const QRect rankText(x, bottom + kTickHeight, fontMetrics().horizontalAdvance(rankLegend_) + 2, kLegendHeight);
  p.drawText(rankText, Qt::AlignLeft | Qt::AlignVCenter, rankLegend_);
  // The diamond goes 16 px past the end of the rank text, and its own text starts 9 px beyond the
  // diamond's centre.
  x = rankText.right() + 16;
  drawDiamond(p, QPoint(x, legendMiddle));
  p.setPen(Qt::black);
  p.drawText(QRect(x + 9, bottom + kTickHeight, width() - x - 9, kLegendHeight), Qt::AlignLeft | Qt::AlignVCenter,
             otherScaleLegend_);
}

RobustnessWindow::RobustnessWindow(QWidget* owner) : FollowedWindow(owner) {
  // The window and the table are both sized from their contents in fill, so the table needs no
  // scroll bars, selection or focus.
  makeFixedSizeWindow(*this);  // sized to its figures at every fill
  move(50, 50);
  verdict_ = new QLabel(this);
  verdict_->setWordWrap(true);
  verdict_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  table_ = new QTableWidget(this);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionMode(QAbstractItemView::NoSelection);
  table_->setFocusPolicy(Qt::NoFocus);
  table_->verticalHeader()->hide();
  table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  table_->horizontalHeader()->setHighlightSections(false);
  chart_ = new RobustnessChart(this);
  note_ = new QLabel(this);
  note_->setWordWrap(true);
  note_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  note_->setStyleSheet("color: #606060;");
}

void RobustnessWindow::fill(const RobustnessView& view, const QString& face) {
  const RobustnessSection& section = view.section;
  // Every widget inherits a 12 px font of the given face; only the verdict is bold.
  QFont font = uiFont(face);
  font.setPixelSize(12);
  setFont(font);
  QFont bold = font;
  bold.setBold(true);
  verdict_->setFont(bold);
  setWindowTitle(toQt(section.title));
  verdict_->setText(toQt(section.verdict));
  note_->setText(toQt(section.note));

  const int columns = static_cast<int>(section.headings.size());
  const int rows = static_cast<int>(section.rows.size());
  // clear() drops the old items and header labels before the counts are set for the new section.
  table_->clear();
  table_->setColumnCount(columns);
  table_->setRowCount(rows);
  QStringList headings;
  for (const std::string& heading : section.headings) headings << toQt(heading);
  table_->setHorizontalHeaderLabels(headings);
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      auto* item = new QTableWidgetItem(toQt(section.rows[r][c]));
      // Names read from the left, figures line up on the right.
      item->setTextAlignment(Qt::AlignVCenter | (c == 1 ? Qt::AlignLeft : Qt::AlignRight));
      table_->setItem(r, c, item);
    }
  }
  // One row height serves both the table and the chart, so their rows stay aligned.
  const int rowHeight = table_->fontMetrics().height() + 8;
  for (int r = 0; r < rows; ++r) table_->setRowHeight(r, rowHeight);
  table_->resizeColumnsToContents();
  int tableWidth = 2 * table_->frameWidth();
  for (int c = 0; c < columns; ++c) {
    // Each column is widened 12 px past its contents; the total includes the frame on both sides.
    table_->setColumnWidth(c, table_->columnWidth(c) + 12);
    tableWidth += table_->columnWidth(c);
  }
  const int headerHeight = table_->horizontalHeader()->sizeHint().height();
  // The exact height of the header and all rows, so every row is visible without scrolling.
  const int tableHeight = 2 * table_->frameWidth() + headerHeight + rows * rowHeight;
  table_->setFixedSize(tableWidth, tableHeight);

  // The chart's first row starts below the table's frame and header, level with the table's first
  // row.
  chart_->fill(view.result, section, table_->frameWidth() + headerHeight, rowHeight);

  const int contentWidth = tableWidth + kMargin + chart_->width();
  // Verdict and note wrap to the combined width of table and chart.
  const int verdictHeight = verdict_->heightForWidth(contentWidth);
  verdict_->setGeometry(kMargin, kMargin, contentWidth, verdictHeight);
  const int top = kMargin + verdictHeight + kMargin;
  table_->move(kMargin, top);
  chart_->move(kMargin + tableWidth + kMargin, top);
  // The note goes below whichever of the table and chart is taller.
  const int noteTop = top + std::max(tableHeight, chart_->height()) + kMargin;
  const int noteHeight = note_->heightForWidth(contentWidth);
  note_->setGeometry(kMargin, noteTop, contentWidth, noteHeight);
  setFixedSize(contentWidth + 2 * kMargin, noteTop + noteHeight + kMargin);
}

void RobustnessWindow::refillAfterPaint(std::function<void()> refill) {
  const bool waiting = static_cast<bool>(refill_);
  refill_ = std::move(refill);
  // An event is already posted for an earlier call; it will run this newer callback, so only one
  // event is ever in flight.
  if (waiting) return;
  // Qt posts its paint requests at Qt::LowEventPriority; one step below, the
  // refill comes after the paint of the edit that made the figures stale.
  QCoreApplication::postEvent(this, new QEvent(kRefillEvent), Qt::LowEventPriority - 1);
}

bool RobustnessWindow::event(QEvent* event) {
  if (event->type() != kRefillEvent) return FollowedWindow::event(event);
  // std::exchange empties refill_ before the call, so a refill that calls refillAfterPaint again
  // posts a fresh event instead of being dropped.
  if (const std::function<void()> refill = std::exchange(refill_, nullptr)) refill();
  return true;
}

}  // namespace vlq::ui
