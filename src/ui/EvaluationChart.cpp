#include "ui/EvaluationChart.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>
#include <vector>

#include "sheet/Number.h"
#include "ui/Fonts.h"
#include "ui/QtConvert.h"

namespace vlq::ui {
namespace {

constexpr int kPointCount = static_cast<int>(std::tuple_size_v<decltype(vlq::Chart::points)>);

// The grey that the enlarged view lays under the plot, so that the chart
// standing over the sheet reads as a separate panel.
const QColor kEnlargedGround = toQColor(0xC0C0C0);
const QColor kSmallGround = toQColor(0xFFFFFF);
const QColor kFrame = toQColor(0x9A9A9A);
const QColor kAxis = toQColor(0x8C8C8C);
const QColor kGrid = toQColor(0xD4D4D4);
const QColor kSeries = toQColor(0x2B62A8);
const QColor kText = toQColor(0x202020);
const QColor kMutedText = toQColor(0x505050);

// The face as the texts name it; its stand-in (ui/Fonts) is a Latin face in
// English, so an English chart needs no CJK font.
QFont makeFont(const QString& face, double pointSize, bool bold) {
  QFont font;
  setFace(font, face);
  font.setPointSizeF(std::max(1.0, pointSize));
  font.setBold(bold);
  return font;
}

// The value range: always 0..1 at least, widened by whatever finite values lie outside.
struct Range {
  double low = 0;
  double high = 1;
};

Range rangeOf(const vlq::Chart& chart) {
  Range range;
  for (const auto& point : chart.points) {
    if (!std::isfinite(point.value)) continue;
    range.low = std::min(range.low, point.value);
    range.high = std::max(range.high, point.value);
  }
  return range;
}

// Where `value` sits between the range's ends, 0 at the bottom and 1 at the top.
// Scaled by the larger end first so that extreme ranges cannot overflow; a
// value that is not a number sits at 0, infinities at the ends.
double fractionOf(double value, const Range& range) {
  if (std::isnan(value)) value = 0;
  value = std::clamp(value, range.low, range.high);
  const double scale = std::max(std::fabs(range.low), std::fabs(range.high));
  const double low = range.low / scale;
  const double span = range.high / scale - low;
  return (value / scale - low) / span;
}

// About five grid lines at round steps (1, 2 or 5 times a power of ten).
std::vector<double> ticksOf(const Range& range) {
  const double span = range.high - range.low;
  if (!std::isfinite(span) || span <= 0) return {range.low, range.high};
  const double raw = span / 5;
  const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
  const double norm = raw / magnitude;
  const double step = (norm <= 1 ? 1 : norm <= 2 ? 2 : norm <= 5 ? 5 : 10) * magnitude;
  std::vector<double> ticks;
  for (double k = std::ceil(range.low / step); k * step <= range.high * (1 + 1e-12) && ticks.size() < 12; ++k) {
    ticks.push_back(k * step + 0.0);  // + 0.0: no "-0" tick
  }
  return ticks;
}

QString valueText(double value) { return toQt(vlq::writeNumber(value)); }

}  // namespace

EvaluationChart::EvaluationChart(QWidget* parent)
    : QWidget(parent),
      titleFont_(makeFont(QStringLiteral("Arial"), 8, true)),
      axisFont_(makeFont(QStringLiteral("Arial"), 7, false)) {
  // Hovering must report without a pressed button: it drives the zoom hint.
  setMouseTracking(true);
  setAutoFillBackground(false);
  updateAccessibleTexts();
}

void EvaluationChart::setChart(const vlq::Chart& chart) {
  if (chart.title == chart_.title && chart.points == chart_.points) return;
  chart_ = chart;
  updateAccessibleTexts();
  update();
}

void EvaluationChart::setFonts(const QString& face, double titleSize, double axisSize) {
  const QFont title = makeFont(face, titleSize, true);
  const QFont axis = makeFont(face, axisSize, false);
  if (title == titleFont_ && axis == axisFont_) return;
  titleFont_ = title;
  axisFont_ = axis;
  update();
}

void EvaluationChart::setEnlarged(bool enlarged) {
  if (enlarged_ == enlarged) return;
  enlarged_ = enlarged;
  update();
}

QSize EvaluationChart::sizeHint() const { return {480, 80}; }

void EvaluationChart::updateAccessibleTexts() {
  setAccessibleName(toQt(chart_.title));
  QStringList pairs;
  for (const auto& point : chart_.points) {
    pairs << toQt(point.name) + QStringLiteral(": ") + valueText(point.value);
  }
  setAccessibleDescription(pairs.join(QStringLiteral("; ")));
}

void EvaluationChart::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);

  const QRectF area = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  painter.setPen(QPen(kFrame, 1));
  painter.setBrush(enlarged_ ? kEnlargedGround : kSmallGround);
  painter.drawRect(area);

  // Small view: every pixel of the 80 px height counts, so the title stands
  // at the left (wrapped if need be), the margins are thin and there is no
  // value axis (each point carries its own value).
  const double pad = enlarged_ ? 10 : 3;
  const QFontMetricsF titleMetrics(titleFont_);
  const QFontMetricsF axisMetrics(axisFont_);
  const double textHeight = axisMetrics.height();
  const QString title = toQt(chart_.title);

  QRectF body = area.adjusted(pad, pad * 0.5, -pad, -pad * 0.5);
  QRectF titleBox;
  if (enlarged_) {
    titleBox = QRectF(body.left(), body.top(), body.width(), titleMetrics.height());
    body.setTop(titleBox.bottom());
  } else if (!title.isEmpty()) {
    const double widest = std::floor(body.width() * 0.22);
    const QRectF natural = titleMetrics.boundingRect(QRectF(0, 0, widest, body.height()), Qt::TextWordWrap, title);
    titleBox = QRectF(body.left(), body.top(), std::min(widest, natural.width()) + 2, body.height());
    body.setLeft(titleBox.right() + pad * 2);
  }
  painter.setFont(titleFont_);
  painter.setPen(kText);
  if (enlarged_) {
    painter.drawText(titleBox, Qt::AlignCenter, titleMetrics.elidedText(title, Qt::ElideRight, titleBox.width()));
  } else if (!titleBox.isEmpty()) {
    painter.save();
    painter.setClipRect(titleBox);
    painter.drawText(titleBox, Qt::AlignCenter | Qt::TextWordWrap, title);
    painter.restore();
  }

  const Range range = rangeOf(chart_);
  const std::vector<double> ticks = ticksOf(range);
  double tickWidth = 0;
  if (enlarged_) {
    for (double tick : ticks) tickWidth = std::max(tickWidth, axisMetrics.horizontalAdvance(valueText(tick)));
    tickWidth += 6;
  }

  // Room above the plot for the value label of a point at the top: digits
  // reach cap height above their baseline, which sits just over the marker.
  const double radius = enlarged_ ? 5 : 3;
  const double labelGap = enlarged_ ? 3 : 2;
  QFont valueFont = axisFont_;
  valueFont.setBold(true);
  const QFontMetricsF valueMetrics(valueFont);
  const double headroom = valueMetrics.capHeight() + radius + labelGap + (enlarged_ ? 4 : 1);
  const double plotTop = body.top() + headroom;
  const double namesTop = body.bottom() - textHeight;
  const double plotBottom = namesTop - (enlarged_ ? 4 : 1);
  const QRectF plot(body.left() + tickWidth, plotTop, body.width() - tickWidth, std::max(1.0, plotBottom - plotTop));
  if (plot.width() < 4) return;

  auto yOf = [&](double value) { return plot.bottom() - fractionOf(value, range) * plot.height(); };
  const double slot = plot.width() / kPointCount;
  auto xOf = [&](int index) { return plot.left() + (index + 0.5) * slot; };

  painter.setFont(axisFont_);
  if (enlarged_) {
    painter.fillRect(plot.adjusted(0, 2 - headroom, 0, 0), kSmallGround);
    for (double tick : ticks) {
      const double y = yOf(tick);
      painter.setPen(QPen(tick == 0 ? kAxis : kGrid, 1));
      painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
      painter.setPen(kMutedText);
      painter.drawText(QRectF(area.left(), y - textHeight / 2, plot.left() - area.left() - 4, textHeight),
                       Qt::AlignRight | Qt::AlignVCenter, valueText(tick));
    }
    painter.setPen(QPen(kAxis, 1));
    painter.drawLine(plot.topLeft(), plot.bottomLeft());
  } else {
    // A faint top line marks the range's upper end; the solid one is zero.
    painter.setPen(QPen(kGrid, 1, Qt::DotLine));
    painter.drawLine(plot.topLeft(), plot.topRight());
    painter.setPen(QPen(kAxis, 1));
    const double zero = yOf(0);
    painter.drawLine(QPointF(plot.left(), zero), QPointF(plot.right(), zero));
  }

  std::array<QPointF, kPointCount> at;
  for (int i = 0; i < kPointCount; ++i) at[i] = QPointF(xOf(i), yOf(chart_.points[i].value));

  QPainterPath line(at[0]);
  for (int i = 1; i < kPointCount; ++i) line.lineTo(at[i]);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(kSeries, enlarged_ ? 2.5 : 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawPath(line);

  painter.setPen(QPen(kSmallGround, 1));
  painter.setBrush(kSeries);
  for (const QPointF& point : at) painter.drawEllipse(point, radius, radius);

  // Value above each marker; names under their x positions, cut to their slot.
  painter.setFont(valueFont);
  painter.setPen(kText);
  for (int i = 0; i < kPointCount; ++i) {
    const QString text = valueText(chart_.points[i].value);
    const double baseline = at[i].y() - radius - labelGap;
    painter.drawText(QPointF(at[i].x() - valueMetrics.horizontalAdvance(text) / 2, baseline), text);
  }
  painter.setFont(axisFont_);
  painter.setPen(kMutedText);
  for (int i = 0; i < kPointCount; ++i) {
    const QString name = axisMetrics.elidedText(toQt(chart_.points[i].name), Qt::ElideRight, slot - 4);
    painter.drawText(QRectF(xOf(i) - slot / 2, namesTop, slot, textHeight), Qt::AlignCenter, name);
  }
}

void EvaluationChart::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) emit doubleClicked();
  QWidget::mouseDoubleClickEvent(event);
}

void EvaluationChart::mouseMoveEvent(QMouseEvent* event) {
  emit mouseMoved();
  QWidget::mouseMoveEvent(event);
}

void EvaluationChart::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::RightButton) emit rightButtonReleased();
  QWidget::mouseReleaseEvent(event);
}

}  // namespace vlq::ui
