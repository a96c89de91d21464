#pragma once
// The four panes of the status bar, side by side across its whole width.

#include <QObject>
#include <array>
#include <string>

class QLabel;
class QStatusBar;

namespace vlq::ui {

class StatusPanes : public QObject {
  Q_OBJECT

 public:
  // Pixel size of the pane texts: legible, and the clock fits its 120 px.
  static constexpr int kTextPixelSize = 12;

  explicit StatusPanes(QStatusBar& bar);

  QLabel& pane(int pane) { return *panes_[pane]; }
  void setText(int pane, const std::string& text);
  // Places the panes across `width`: the screen's at start-up, then the bar's
  // own whenever it is resized (a framed window is a little narrower).
  void place(int width);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QStatusBar& bar_;
  std::array<QLabel*, 4> panes_{};
};

}  // namespace vlq::ui
