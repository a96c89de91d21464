#pragma once
// One caption label over the sheet header: its caption reads bottom to top,
// centred, on a plain or a three-stop gradient background. The label only
// shows what the workbench holds and reports presses by its number.

#include <QColor>
#include <QPoint>
#include <QString>
#include <QWidget>
#include <optional>

namespace vlq {
struct CaptionLabel;
}

namespace vlq::ui {

class CaptionLabelWidget : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kDefaultPixelSize = 12;
  // Outer stops of the correlation highlight.
  static constexpr QRgb kGradientOuter = 0xFFECECEC;

  // number: 1..31, the label's number in the workbench.
  explicit CaptionLabelWidget(int number, QWidget* parent = nullptr);

  int number() const { return number_; }

  void setCaption(const QString& caption);
  const QString& caption() const { return caption_; }
  // The caption as drawn: a name longer than the label holds ends with "…"
  // (and shows whole in the tooltip), a caption of the program's own is made
  // smaller until it fits.
  const QString& shownCaption() const { return shown_; }
  const QFont& shownFont() const { return shownFont_; }
  bool captionElided() const { return elided_; }
  void setColours(const QColor& text, const QColor& background);
  const QColor& textColour() const { return text_; }
  const QColor& backgroundColour() const { return background_; }
  // Stops outer, middle, outer across the label; no middle colour: plain background.
  void setGradient(std::optional<QColor> middle, const QColor& outer = QColor::fromRgba(kGradientOuter));
  const std::optional<QColor>& gradientMiddle() const { return gradientMiddle_; }

  void setFontFace(const QString& face);
  void setFontPixelSize(int pixels);
  void setFontPointSize(qreal points);

  // Caption, colours and gradient of the workbench's label in one call.
  void showLabel(const CaptionLabel& label);

 signals:
  void leftPressed(int number);
  void doubleClicked(int number);
  void rightPressed(int number, QPoint globalPos);
  void mouseMoved(int number);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  // Works out shownCaption() for the caption, the font and the size.
  void fitCaption();
  // The rotated text area: its width is the line length.
  QRectF textArea() const;

  int number_;
  QString caption_;
  QString shown_;
  QFont shownFont_;
  bool elided_ = false;
  QColor text_{Qt::black};
  QColor background_{Qt::white};
  std::optional<QColor> gradientMiddle_;
  QColor gradientOuter_ = QColor::fromRgba(kGradientOuter);
};

}  // namespace vlq::ui
