#include "ui/ReportWriter.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <cerrno>
#include <functional>
#include <optional>
#include <vector>

#include "analysis/RankingRobustness.h"
#include "analysis/Robustness.h"
#include "app/Workbench.h"
#include "document/IniFile.h"
#include "document/Memo.h"
#include "report/ReportContent.h"
#include "roof/RoofGeometry.h"
#include "sheet/Colour.h"
#include "sheet/FigureSizes.h"
#include "sheet/Regions.h"
#include "ui/EvaluationChart.h"
#include "ui/Fonts.h"
#include "ui/QtConvert.h"
#include "ui/RoofCanvas.h"

namespace vlq::ui {

namespace {

using namespace region;

// The page is laid out in points (1/72 inch), whatever the device's resolution.
constexpr double kPointsPerInch = 72.0;
constexpr double kBodySize = 9;
constexpr double kHeadingSize = 13;
constexpr double kTitleSize = 18;
constexpr double kRowGap = 3;

// The report's own CJK face (scripts/make-report-font), registered on first
// use; empty when the file is missing, and the system's face draws instead.
QString reportCjkFamily() {
  static const QString family = [] {
    const QString path =
        QCoreApplication::applicationDirPath() + QStringLiteral("/../share/velquor/fonts/VelquorReportCJK.otf");
    const int id = QFontDatabase::addApplicationFont(path);
    return id < 0 ? QString() : QFontDatabase::applicationFontFamilies(id).value(0);
  }();
  return family;
}

// `face` for the Latin text, as the window draws it, and the report's CJK
// face for the rest.
QFont reportFont(const QString& face) {
  QFont font = uiFont(face);
  if (!reportCjkFamily().isEmpty()) {
    // A list of families skips the substitutions of its first and fontconfig's
    // choice for a missing one, so both are named here.
    font.setFamilies(QStringList{face} + QFont::substitutes(face) + QStringList{QFontInfo(font).family()} +
                     QStringList{reportCjkFamily()});
  }
  // A ligature such as "ff" would read back from the PDF as one character
  // (U+FB00) and "coffee" would not be found; any letter spacing turns them off.
  // (Qt keeps the spacing in 1/64 pixel steps: this is the smallest.)
  font.setLetterSpacing(QFont::AbsoluteSpacing, 1.0 / 64);
  return font;
}

// Text wrapped at word boundaries, and inside a word that is wider than its
// box, so that no text runs past its column or is cut.
QTextOption wrapped(Qt::Alignment alignment) {
  QTextOption option(alignment);
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  return option;
}

// The pages as a column of blocks: each block asks for its height, and a
// block that does not fit on what is left of the page starts a new one. A
// heading waits for the block after it and goes onto the page where that
// block begins. Every page ends with its number, "Page 2 of 5".
class ReportPage {
 public:
  // `pageCount` is the number of pages the report has, 0 while it is being counted.
  ReportPage(QPainter& painter, QPagedPaintDevice& device, const QString& face, const QString& pageNumber,
             int pageCount)
      : painter_(painter), device_(device), face_(face), pageNumber_(pageNumber), pageCount_(pageCount) {
    const QRectF paper = device.pageLayout().paintRect(QPageLayout::Point);
    width_ = paper.width();
    height_ = paper.height() - kFooterHeight;
    const double scale = device.logicalDpiX() / kPointsPerInch;
    painter_.scale(scale, scale);
  }

  QPainter& painter() { return painter_; }
  double width() const { return width_; }
  double height() const { return height_; }
  double top() const { return y_; }
  double roomLeft() const { return height_ - y_; }
  void advance(double height) { y_ += height; }
  int pages() const { return page_; }

  QFont font(double size, bool bold = false) const {
    QFont f = reportFont(face_);
    f.setPixelSize(std::max(1, static_cast<int>(size + 0.5)));
    f.setBold(bold);
    return f;
  }

  void newPage() {
    endPage();
    device_.newPage();
    ++page_;
    y_ = 0;
  }
  // Writes the page's number at its foot: newPage does so for each page it
  // ends, the caller once more for the last.
  void endPage() {
    painter_.save();
    painter_.setFont(font(kBodySize - 1));
    painter_.setPen(QColor(0x50, 0x50, 0x50));
    const QString number = pageNumber_.arg(page_).arg(std::max(pageCount_, page_));
    painter_.drawText(QRectF(0, height_, width_, kFooterHeight), Qt::AlignHCenter | Qt::AlignBottom, number);
    painter_.restore();
  }

  // Makes room for a block of `height` together with the headings waiting for
  // it, then draws those headings: the block follows at top().
  void reserve(double height) {
    double waiting = 0;
    for (const Waiting& w : waiting_)
      waiting += (y_ > 0 ? w.gapBefore : 0) + measure(w.text, w.size, w.bold) + w.gapAfter;
    if (y_ > 0 && y_ + waiting + height > height_) newPage();
    std::vector<Waiting> lead;
    lead.swap(waiting_);
    for (const Waiting& w : lead) {
      if (y_ > 0) y_ += w.gapBefore;
      draw(w.text, w.size, w.bold, w.gapAfter);
    }
  }

  // A text block over the full width, wrapped at word boundaries.
  void paragraph(const QString& text, double size, bool bold = false, double gapAfter = kRowGap) {
    reserve(measure(text, size, bold));
    draw(text, size, bold, gapAfter);
  }
  // A paragraph that stays on the page of the block after it.
  void lead(const QString& text, double size, bool bold = false, double gapAfter = kRowGap) {
    waiting_.push_back({text, size, bold, 0, gapAfter});
  }
  void heading(const QString& text) { waiting_.push_back({text, kHeadingSize, true, kHeadingSize * 0.6, kRowGap * 2}); }

  // Rows of cells; `shares` divide the width among the columns. A cell's text
  // wraps and its row grows to hold it. The header row goes with the first row,
  // and is repeated at the top of every page the table runs onto.
  void table(const QStringList& header, const std::vector<QStringList>& rows, const std::vector<double>& shares,
             const std::vector<Qt::Alignment>& aligns) {
    double total = 0;
    for (double s : shares) total += s;
    std::vector<double> widths;
    for (double s : shares) widths.push_back(width_ * s / total);
    const auto alignment = [&](int c) {
      return (c < static_cast<int>(aligns.size()) ? aligns[c] : Qt::AlignLeft) | Qt::AlignVCenter;
    };
    const auto rowHeight = [&](const QStringList& cells, bool bold) {
      painter_.setFont(font(kBodySize, bold));
      double h = kBodySize * 2.2;  // room for a CJK line, so every row is as high
      for (int c = 0; c < cells.size(); ++c) {
        const QRectF r = painter_.boundingRect(QRectF(0, 0, widths[c] - 4, 1e6), cells[c], wrapped(alignment(c)));
        h = std::max(h, r.height() + 6);
      }
      return h;
    };
    const auto drawRow = [&](const QStringList& cells, bool bold, double h) {
      painter_.setFont(font(kBodySize, bold));
      double x = 0;
      if (bold) painter_.fillRect(QRectF(0, y_, width_, h), QColor(0xEC, 0xEC, 0xEC));
      painter_.setPen(QPen(QColor(0xB0, 0xB0, 0xB0), 0.5));
      painter_.drawLine(QPointF(0, y_ + h), QPointF(width_, y_ + h));
      painter_.setPen(Qt::black);
      for (int c = 0; c < cells.size(); ++c) {
        painter_.drawText(QRectF(x + 2, y_ + 2, widths[c] - 4, h - 4), cells[c], wrapped(alignment(c)));
        x += widths[c];
      }
      y_ += h;
    };
    const double headerHeight = rowHeight(header, true);
    reserve(headerHeight + (rows.empty() ? 0 : rowHeight(rows.front(), false)));
    drawRow(header, true, headerHeight);
    for (const QStringList& row : rows) {
      const double h = rowHeight(row, false);
      if (y_ + h > height_) {
        newPage();
        drawRow(header, true, headerHeight);
      }
      drawRow(row, false, h);
    }
    y_ += kRowGap * 2;
  }

 private:
  static constexpr double kFooterHeight = kBodySize * 2.5;

  struct Waiting {
    QString text;
    double size;
    bool bold;
    double gapBefore;
    double gapAfter;
  };

  double measure(const QString& text, double size, bool bold) {
    painter_.setFont(font(size, bold));
    return painter_.boundingRect(QRectF(0, 0, width_, 1e6), text, wrapped(Qt::AlignLeft | Qt::AlignTop)).height();
  }
  void draw(const QString& text, double size, bool bold, double gapAfter) {
    const double h = measure(text, size, bold);
    painter_.setPen(Qt::black);
    painter_.drawText(QRectF(0, y_, width_, h), text, wrapped(Qt::AlignLeft | Qt::AlignTop));
    y_ += h + gapAfter;
  }

  QPainter& painter_;
  QPagedPaintDevice& device_;
  QString face_;
  QString pageNumber_;
  int pageCount_ = 0;
  int page_ = 1;
  double width_ = 0;
  double height_ = 0;
  double y_ = 0;
  std::vector<Waiting> waiting_;
};

// ---- The House of Quality, drawn as the window shows it ----------------------

// Sheet pixels of a typical full-screen window: column unit, row height and
// the roof canvas, whose height is fixed while its width follows the unit.
constexpr double kUnit = 18;
constexpr double kRowHeight = 30;
constexpr double kRoofHeight = RoofGeometry::kHeight;
constexpr double kHouseWidth = 104 * kUnit;
constexpr double kHouseHeight = kRoofHeight + Sheet::kRows * kRowHeight;
constexpr int kCellPixelSize = 13;
constexpr int kLabelPixelSize = 12;

void drawRoof(QPainter& p, const Workbench& bench) {
  const RoofGeometry geometry(static_cast<int>(kUnit));
  p.save();
  p.translate(20 * kUnit, 0);
  p.setPen(QPen(QColor(0xC0, 0xC0, 0xC0), 1));
  for (int n = 1; n <= RoofGeometry::kLineCount; ++n) {
    const LineSegment l = geometry.guideLine(n);
    p.drawLine(QLineF(l.x1, l.y1, l.x2, l.y2));
  }
  for (int m = 1; m <= kMarkCount; ++m) {
    const CorrelationState state = bench.roof.GetState(m);
    if (state == CorrelationState::None) continue;
    const Rect r = geometry.markRect(m);
    p.fillRect(QRectF(r.left, r.top, r.width, r.height), correlationMarkColour(state));
  }
  p.restore();
}

bool isRelationshipCell(int r, int c) { return isCustomerRow(r) && isTechColumn(c); }

// 12 px is the smallest size still read comfortably, on paper as on screen.
constexpr int kLegiblePixels = 12;
constexpr int kSmallestCaptionPixels = 6;
// A figure cut short would read as another: past the legible size it shrinks on to this.
constexpr int kSmallestFigurePixels = 8;

QFont cellFont(const Cell& cell, const QString& defaultFace) {
  QFont font = reportFont(cell.look.face.empty() ? defaultFace : toQt(cell.look.face));
  font.setPixelSize(cell.look.height > 0 ? cell.look.height : kCellPixelSize);
  font.setBold(cell.look.style & kBold);
  font.setItalic(cell.look.style & kItalic);
  font.setUnderline(cell.look.style & kUnderline);
  font.setStrikeOut(cell.look.style & kStrikeOut);
  return font;
}

// The house's cell areas, in its own pixels.
class HouseCells {
 public:
  explicit HouseCells(const Sheet& sheet) : sheet_(sheet) {
    for (int c = 0; c < Sheet::kColumns; ++c) x_[c + 1] = x_[c] + sheet.columnUnits(c) * kUnit;
  }
  QRectF rect(const Block& span) const {
    return {x_[span.left], kRoofHeight + span.top * kRowHeight, x_[span.right + 1] - x_[span.left],
            (span.bottom - span.top + 1) * kRowHeight};
  }
  // Where the text goes: clear of the lines.
  QRectF textArea(int row, int column) const { return rect(sheet_.spanAt(row, column)).adjusted(2, 0, -2, 0); }

 private:
  const Sheet& sheet_;
  std::array<double, Sheet::kColumns + 1> x_{};
};

// The size each group of figures shares in the house, by the window's rule.
std::vector<int> figureGroupSizes(QPaintDevice* device, const Sheet& sheet, const HouseCells& cells,
                                  const QString& face) {
  std::vector<int> sizes;
  for (int group = 0; group < figureGroupCount(); ++group) {
    std::vector<FigureText> figures;
    int preferred = 0;
    for (const CellPos& at : figureGroupCells(group)) {
      const Cell& cell = sheet.cell(at.row, at.column);
      const int own = cell.look.height > 0 ? cell.look.height : kCellPixelSize;
      preferred = preferred > 0 ? std::min(preferred, own) : own;
      figures.push_back({cell.text, cells.textArea(at.row, at.column).width()});
    }
    const CellPos first = figureGroupCells(group).front();
    QFont font = cellFont(sheet.cell(first.row, first.column), face);
    const auto width = [&](std::string_view text, int pixels) {
      font.setPixelSize(pixels);
      return QFontMetricsF(font, device).horizontalAdvance(toQt(text));
    };
    sizes.push_back(wholeFigureSize(figures, preferred, kLegiblePixels, kSmallestFigurePixels, width));
  }
  return sizes;
}

}  // namespace

std::vector<HouseText> houseTexts(const Workbench& bench, QPaintDevice* device) {
  const Sheet& sheet = bench.sheet;
  const QString face = toQt(bench.tr(TextId::UiFace));
  const HouseCells cells(sheet);
  const std::vector<int> groupSizes = figureGroupSizes(device, sheet, cells, face);
  std::vector<HouseText> texts;
  for (int r = 0; r < Sheet::kRows; ++r) {
    for (int c = 0; c < Sheet::kColumns; ++c) {
      const Block span = sheet.spanAt(r, c);
      const Cell& cell = sheet.cell(r, c);
      if (span.top != r || span.left != c || cell.text.empty()) continue;
      const QRectF area = cells.textArea(r, c);
      if (area.width() <= 0) continue;
      HouseText& t = texts.emplace_back(HouseText{r, c, toQt(cell.text), cellFont(cell, face), area, cell.look.wrap});
      QFont& font = t.font;
      if (cell.look.wrap) {
        // The corner caption: smaller until its lines fit, none broken inside a word.
        for (int pixels = font.pixelSize(); pixels > kSmallestCaptionPixels; --pixels) {
          font.setPixelSize(pixels);
          if (linesFit(t.text, font, device, area)) break;
        }
        continue;
      }
      switch (cellTextKind(r, c)) {
        case CellTextKind::Figure:
          font.setPixelSize(groupSizes[static_cast<std::size_t>(figureGroup(r, c))]);
          break;
        case CellTextKind::Name:
          t.text = elideName(t.text, font, area.width(), device);
          break;
        case CellTextKind::Caption:
          for (int pixels = font.pixelSize(); pixels > kSmallestCaptionPixels; --pixels) {
            font.setPixelSize(pixels);
            if (QFontMetricsF(font, device).horizontalAdvance(t.text) <= area.width()) break;
          }
          break;
      }
    }
  }
  return texts;
}

namespace {

void drawCells(QPainter& p, const Workbench& bench) {
  const Sheet& sheet = bench.sheet;
  const HouseCells cells(sheet);
  for (int r = 0; r < Sheet::kRows; ++r) {
    for (int c = 0; c < Sheet::kColumns; ++c) {
      const Block span = sheet.spanAt(r, c);
      if (span.top != r || span.left != c) continue;
      const QRectF rect = cells.rect(span);
      if (rect.width() <= 0) continue;
      p.fillRect(rect, toQColor(sheet.cell(r, c).look.background));
      p.setPen(QPen(QColor(0xC8, 0xC8, 0xC8), 0.8));
      p.drawRect(rect);
    }
  }
  for (const HouseText& t : houseTexts(bench, p.device())) {
    const Cell& cell = sheet.cell(t.row, t.column);
    QColor pen = toQColor(cell.look.foreground);
    // On screen a relationship is its colour alone; on paper the figure is
    // written on it too, so that a grey print still tells 9, 3 and 1 apart.
    if (isRelationshipCell(t.row, t.column) && pen == toQColor(cell.look.background)) pen = Qt::white;
    p.setPen(pen);
    p.setFont(t.font);
    if (t.wrapped) {
      QTextOption option(Qt::AlignLeft | Qt::AlignTop);
      option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
      p.drawText(t.area, t.text, option);
      continue;
    }
    Qt::Alignment h = cell.look.align == Align::Centre  ? Qt::AlignHCenter
                      : cell.look.align == Align::Right ? Qt::AlignRight
                                                        : Qt::AlignLeft;
    // A line wider than its cell starts at the cell's left edge, so that its
    // first characters are never lost.
    if (QFontMetricsF(t.font, p.device()).horizontalAdvance(t.text) > t.area.width()) h = Qt::AlignLeft;
    p.drawText(t.area, static_cast<int>(h | Qt::AlignVCenter) | Qt::TextSingleLine | Qt::TextDontClip, t.text);
  }
}

void drawLabel(QPainter& p, const CaptionLabel& label, bool name, const QRectF& box, const QFont& font) {
  p.fillRect(box, toQColor(label.background));
  p.setPen(QPen(QColor(0xC8, 0xC8, 0xC8), 0.8));
  p.drawRect(box);
  if (label.caption().empty()) return;
  p.save();
  // Turned a quarter to the left, as on screen: the label's height is the line length.
  p.translate(box.left(), box.bottom());
  p.rotate(-90);
  QTextOption option(Qt::AlignCenter);
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  const QRectF area(2, 2, box.height() - 4, box.width() - 4);
  // As on screen: a long name ends with "…", a caption of the program's own shrinks.
  const FittedCaption fitted = fitCaption(toQt(label.caption()), font, area.size(), name, p.device());
  p.setPen(toQColor(label.textColour));
  p.setFont(fitted.font);
  p.drawText(area, fitted.text, option);
  p.restore();
}

void drawLabels(QPainter& p, const Workbench& bench, const QFont& font) {
  const double top = kRoofHeight;
  for (int k = kImportanceLabel; k <= kLastColumnLabel; ++k) {
    drawLabel(p, bench.labels[k], isNameLabel(k),
              QRectF((3 * k + 14) * kUnit, top + kRowHeight, 3 * kUnit, 6 * kRowHeight), font);
  }
  const QRectF evaluation(83 * kUnit, top + 24 * kRowHeight, 3 * kUnit, 4 * kRowHeight);
  drawLabel(p, bench.labels[kTechnicalTitleLabel], false, evaluation.adjusted(0, 0, -1.5 * kUnit, 0), font);
  drawLabel(p, bench.labels[kEvaluationTitleLabel], false, evaluation.adjusted(1.5 * kUnit, 0, 0, 0), font);
}

// One line under the house that says what its colours mean: the roof's marks
// and the relationships, each drawn as the house draws it.
constexpr double kLegendHeight = kBodySize * 2.6;

void drawLegend(ReportPage& page, const Workbench& bench, double top) {
  struct Entry {
    QColor fill;
    QString figure;  // written on a relationship's colour, as in the house
    TextId text;
  };
  const Entry entries[] = {
      {correlationMarkColour(CorrelationState::Positive), {}, TextId::OverviewPositive},
      {correlationMarkColour(CorrelationState::Negative), {}, TextId::OverviewNegative},
      {toQColor(colour::kRed), "9", TextId::CapStrong},
      {toQColor(colour::kBlue), "3", TextId::CapModerate},
      {toQColor(colour::kDarkGrey), "1", TextId::CapWeak},
  };
  QPainter& p = page.painter();
  p.save();
  const QFont font = page.font(kBodySize);
  QFont figureFont = page.font(kBodySize - 2, true);
  const QFontMetricsF metrics(font, p.device());
  const double swatch = kBodySize * 1.3;
  double x = 0;
  const double middle = top + kLegendHeight / 2;
  for (const Entry& e : entries) {
    const QRectF box(x, middle - swatch / 2, swatch, swatch);
    p.fillRect(box, e.fill);
    if (!e.figure.isEmpty()) {
      p.setFont(figureFont);
      p.setPen(Qt::white);
      p.drawText(box, Qt::AlignCenter, e.figure);
    }
    const QString caption = toQt(bench.tr(e.text)).trimmed();
    p.setFont(font);
    p.setPen(Qt::black);
    const QRectF label(x + swatch + 4, top, metrics.horizontalAdvance(caption) + 4, kLegendHeight);
    p.drawText(label, Qt::AlignLeft | Qt::AlignVCenter, caption);
    x = label.right() + 18;
  }
  p.restore();
}

void writeHouse(ReportPage& page, const Workbench& bench) {
  const double room = page.roomLeft() - kLegendHeight;
  const double scale = std::min(page.width() / kHouseWidth, room / kHouseHeight);
  QPainter& p = page.painter();
  p.save();
  p.translate((page.width() - kHouseWidth * scale) / 2, page.top());
  p.scale(scale, scale);
  const QString face = toQt(bench.tr(TextId::UiFace));
  drawRoof(p, bench);
  drawCells(p, bench);
  QFont labelFont = reportFont(face);
  labelFont.setPixelSize(kLabelPixelSize);
  drawLabels(p, bench, labelFont);
  p.restore();
  page.advance(kHouseHeight * scale);
  drawLegend(page, bench, page.top());
  page.advance(kLegendHeight);
}

// ---- The sections after the house -----------------------------------------

QString text(const Workbench& bench, TextId id) { return toQt(bench.tr(id)); }

void writeTechnicalRanking(ReportPage& page, const Workbench& bench) {
  page.heading(text(bench, TextId::ReportTechnicalRanking));
  std::vector<QStringList> rows;
  for (const TechnicalRank& t : rankTechnical(bench)) {
    rows.push_back({QString::number(t.rank), toQt(t.name), toQt(t.direction), toQt(t.absolute), toQt(t.relative),
                    toQt(t.ownRating), toQt(t.target)});
  }
  page.table({text(bench, TextId::ReportRank), text(bench, TextId::ReportTechnicalRequirement),
              text(bench, TextId::CapDirection), text(bench, TextId::CapAbsoluteWeights),
              text(bench, TextId::CapRelativeWeights), text(bench, TextId::ReportOwnRating),
              text(bench, TextId::CapDesignTargets)},
             rows, {1, 6, 2, 2, 2, 2, 2},
             {Qt::AlignRight, Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight, Qt::AlignRight, Qt::AlignHCenter,
              Qt::AlignHCenter});
}

void writeCustomerRanking(ReportPage& page, const Workbench& bench) {
  page.heading(text(bench, TextId::ReportCustomerRanking));
  std::vector<QStringList> rows;
  for (const CustomerRank& c : rankCustomers(bench)) {
    rows.push_back({QString::number(c.rank), toQt(c.name), toQt(c.importance), toQt(c.ratio), toQt(c.salesPoint),
                    toQt(c.absolute), toQt(c.relative)});
  }
  page.table(
      {text(bench, TextId::ReportRank), text(bench, TextId::ReportCustomerRequirement),
       text(bench, TextId::LabelImportance), text(bench, TextId::LabelImprovementRatio),
       text(bench, TextId::LabelSalesPoints), text(bench, TextId::CapAbsoluteWeights),
       text(bench, TextId::CapRelativeWeights)},
      rows, {1, 6, 2, 2, 2, 2, 2},
      {Qt::AlignRight, Qt::AlignLeft, Qt::AlignRight, Qt::AlignRight, Qt::AlignRight, Qt::AlignRight, Qt::AlignRight});
}

// How firmly the top of the technical ranking holds when the importances and
// the relationship scale are not taken as exact: the window's own figures.
void writeRobustness(ReportPage& page, const Workbench& bench) {
  const RobustnessSection section = robustnessSection(analyseDocument(bench), bench.language());
  page.heading(toQt(section.title));
  page.lead(toQt(section.verdict), kBodySize, true);
  QStringList headings;
  for (const std::string& heading : section.headings) headings << toQt(heading);
  std::vector<QStringList> rows;
  for (const std::vector<std::string>& row : section.rows) {
    QStringList cells;
    for (const std::string& cell : row) cells << toQt(cell);
    rows.push_back(cells);
  }
  page.table(headings, rows, {1, 6, 2, 2, 2, 2},
             {Qt::AlignRight, Qt::AlignLeft, Qt::AlignRight, Qt::AlignRight, Qt::AlignHCenter, Qt::AlignHCenter});
  page.paragraph(toQt(section.note), kBodySize - 1, false, kRowGap * 2);
}

// The judgements behind importances by pairwise comparison and what they
// give, while the document holds any.
void writePairwise(ReportPage& page, const Workbench& bench) {
  const std::optional<PairwiseReport> report = pairwiseReport(bench);
  if (!report) return;
  page.heading(text(bench, TextId::PairwiseTitle));
  page.lead(text(bench, TextId::ReportPairwiseReading), kBodySize - 1);
  // The number and name take the columns of the rankings' tables, and the
  // judgement columns share what is left as if all 15 requirements were named:
  // narrow, and the same whatever the count.
  constexpr double kJudgementShare = 10.0 / kPairwiseRequirementCount;
  QStringList header{text(bench, TextId::PairwiseHeadNumber), text(bench, TextId::PairwiseHeadName)};
  std::vector<double> shares{1, 6};
  std::vector<Qt::Alignment> aligns{Qt::AlignRight, Qt::AlignLeft};
  for (int number : report->numbers) {
    header << QString::number(number);
    shares.push_back(kJudgementShare);
    aligns.push_back(Qt::AlignHCenter);
  }
  shares.push_back(kJudgementShare * (kPairwiseRequirementCount - static_cast<double>(report->numbers.size())));
  std::vector<QStringList> rows;
  for (std::size_t a = 0; a < report->numbers.size(); ++a) {
    QStringList cells{QString::number(report->numbers[a]), toQt(report->names[a])};
    for (const std::string& cell : report->cells[a]) cells << toQt(cell);
    rows.push_back(cells);
  }
  page.table(header, rows, shares, aligns);

  if (!report->weights.empty()) {
    rows.clear();
    for (std::size_t a = 0; a < report->numbers.size(); ++a) {
      rows.push_back({QString::number(report->numbers[a]), toQt(report->names[a]), toQt(report->weights[a]),
                      toQt(report->importances[a]), toQt(report->sheetImportances[a])});
    }
    // The columns of the rankings' tables, so that the figures line up with theirs.
    page.table({text(bench, TextId::PairwiseHeadNumber), text(bench, TextId::PairwiseHeadName),
                text(bench, TextId::PairwiseHeadWeight), text(bench, TextId::ReportPairwiseFromComparison),
                text(bench, TextId::ReportPairwiseInSheet)},
               rows, {1, 6, 2, 2, 2, 4},
               {Qt::AlignRight, Qt::AlignLeft, Qt::AlignRight, Qt::AlignRight, Qt::AlignRight});
  }
  page.paragraph(toQt(report->summary), kBodySize, true, kRowGap * 2);
}

void writeCharts(ReportPage& page, const Workbench& bench) {
  // The window's own chart widgets, painted through the report's painter so
  // that their lines and texts stay vectors.
  constexpr QSize kChartSize(440, 300);
  const double gap = 20;
  const double scale = std::min(1.0, (page.width() - gap) / 2 / kChartSize.width());
  page.heading(text(bench, TextId::ReportCharts));
  page.reserve(kChartSize.height() * scale);
  // The chart takes one face: in Chinese the report's CJK face, which has Latin letters too.
  const QString face =
      bench.isEnglish() || reportCjkFamily().isEmpty() ? toQt(bench.tr(TextId::UiFace)) : reportCjkFamily();
  QPainter& p = page.painter();
  for (int k = 0; k < 2; ++k) {
    EvaluationChart chart;
    chart.setFonts(face, 11, 8);
    chart.setEnlarged(true);
    chart.setChart(bench.charts[k]);
    chart.resize(kChartSize);
    p.save();
    p.translate(k * (kChartSize.width() * scale + gap), page.top());
    p.scale(scale, scale);
    chart.render(&p, QPoint(), QRegion(), QWidget::DrawChildren);
    p.restore();
  }
  page.advance(kChartSize.height() * scale + kRowGap * 2);
}

void writeCorrelations(ReportPage& page, const Workbench& bench) {
  page.heading(text(bench, TextId::ReportCorrelations));
  const CorrelationLists lists = correlationLists(bench);
  const auto list = [&](TextId name, const std::vector<std::string>& pairs) {
    page.lead(text(bench, name) + text(bench, TextId::OverviewOpen) + QString::number(pairs.size()) +
                  text(bench, TextId::OverviewClose),
              kBodySize + 1, true);
    if (pairs.empty()) page.paragraph(text(bench, TextId::ReportNone), kBodySize);
    for (std::size_t n = 0; n < pairs.size(); ++n) {
      page.paragraph(QString::number(n + 1) + ") " + toQt(pairs[n]), kBodySize, false, 1);
    }
    page.advance(kRowGap * 2);
  };
  list(TextId::OverviewPositive, lists.positive);
  list(TextId::OverviewNegative, lists.negative);
}

void writeMemo(ReportPage& page, const Workbench& bench) {
  if (bench.currentPath.empty()) return;
  const std::string memo = readMemo(bench.currentPath);
  if (memo.empty()) return;
  page.heading(text(bench, TextId::ReportMemo));
  page.paragraph(toQt(memo), kBodySize);
}

// The sections after the title page, in their order; a new section is one
// more writer here.
using SectionWriter = std::function<void(ReportPage&, const Workbench&)>;
const std::vector<SectionWriter>& sectionWriters() {
  static const std::vector<SectionWriter> writers{
      writeTechnicalRanking, writeCustomerRanking, writeRobustness, writePairwise,
      writeCharts,           writeCorrelations,    writeMemo};
  return writers;
}

void writeTitle(ReportPage& page, const Workbench& bench) {
  const ReportHeader h = reportHeader(bench);
  page.paragraph(toQt(h.title), kTitleSize, true, kRowGap * 2);
  page.paragraph(toQt(h.file) + "    " + toQt(h.date) + "    " + toQt(h.version), kBodySize, false, kRowGap * 3);
}

}  // namespace

namespace {

// Paints every page onto `device`; the footers say "of `pageCount`". Returns
// the number of pages, or 0 when the device cannot be painted on.
int paintPages(const Workbench& bench, QPagedPaintDevice& device, int pageCount) {
  QPainter painter;
  if (!painter.begin(&device)) return 0;
  painter.setRenderHint(QPainter::Antialiasing);
  ReportPage page(painter, device, toQt(bench.tr(TextId::UiFace)), text(bench, TextId::ReportPageNumber), pageCount);
  writeTitle(page, bench);
  writeHouse(page, bench);
  page.newPage();
  for (const SectionWriter& write : sectionWriters()) write(page, bench);
  page.endPage();
  return painter.end() ? page.pages() : 0;
}

}  // namespace

bool paintReport(const Workbench& bench, QPagedPaintDevice& device) {
  // The footers name the number of pages, which is known once they are laid
  // out: a first pass lays them out on a scratch PDF of the same page and
  // resolution, so that every block falls where it will fall on the device.
  QBuffer scratch;
  scratch.open(QIODevice::WriteOnly);
  QPdfWriter counting(&scratch);
  counting.setResolution(device.logicalDpiX());
  counting.setPageLayout(device.pageLayout());
  const int pageCount = paintPages(bench, counting, 0);
  return paintPages(bench, device, pageCount) > 0;
}

bool writeReportPdf(const Workbench& bench, const QString& path, int* error) {
  // Painted in memory, then written as a project is: through a temporary file
  // and a rename, so that a failure leaves no fragment and an old report as it was.
  QBuffer pdf;
  pdf.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&pdf);
    writer.setResolution(300);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageOrientation(QPageLayout::Landscape);
    writer.setPageMargins(QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter);
    writer.setTitle(toQt(bench.tr(TextId::ReportTitle)));
    writer.setCreator(QStringLiteral("Velquor ") + toQt(std::string(kProgramVersion)));
    if (!paintReport(bench, writer)) {
      if (error) *error = EIO;
      return false;
    }
  }
  const QByteArray& bytes = pdf.data();
  const std::string_view content(bytes.constData(), static_cast<std::size_t>(bytes.size()));
  return writeFileAtomically(pathFromQt(path), content, error);
}

}  // namespace vlq::ui
