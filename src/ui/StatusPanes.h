#pragma once
// The four panes of the status bar: fixed widths, texts shrunk to fit.

#include <QObject>
#include <array>
#include <string>

class QLabel;
class QStatusBar;

namespace vlq::ui {

class StatusPanes : public QObject {
  Q_OBJECT

 public:
  explicit StatusPanes(QStatusBar& bar);

  QLabel& pane(int pane) { return *panes_[pane]; }
  void setWidths(const int (&widths)[4]);
  void setText(int pane, const std::string& text);

 private:
  std::array<QLabel*, 4> panes_{};
};

}  // namespace vlq::ui
