#pragma once
// The three pens of the roof: a check box, a colour swatch and a legend each.

#include <QObject>
#include <array>

class QCheckBox;
class QFrame;
class QLabel;
class QWidget;

namespace vlq {
class Workbench;
struct MainLayout;
}  // namespace vlq

namespace vlq::ui {

class PenPanel : public QObject {
  Q_OBJECT

 public:
  // Legend sizes: legible, and the chosen pen's legend a little larger.
  static constexpr int kPixelSize = 12;
  static constexpr int kChosenPixelSize = 13;

  explicit PenPanel(QWidget* parent);

  QCheckBox& box(int box) { return *boxes_[box - 1]; }  // 1..3
  QLabel& legend(int box) { return *legends_[box - 1]; }

  // The three rows where the layout puts them, scaled with its zoom; the
  // legends' fonts follow its font scale.
  void place(const MainLayout& layout);
  void showLanguage(const Workbench& bench);
  // Check marks; the chosen pen's legend stands out a little.
  void showPens(const Workbench& bench);

 signals:
  void clicked(int box, bool checked);

 private:
  std::array<QCheckBox*, 3> boxes_{};
  std::array<QFrame*, 3> swatches_{};
  std::array<QLabel*, 3> legends_{};
  double fontScale_ = 1.0;
};

}  // namespace vlq::ui
