#pragma once
// The toolbar row: five buttons, the autosave caption and interval box, and
// the lines that close the row off.

#include <QObject>
#include <array>

#include "app/MainLayout.h"
#include "app/Workbench.h"

class QFrame;
class QLabel;
class QLineEdit;
class QToolButton;
class QWidget;

namespace vlq::ui {

class ToolbarStrip : public QObject {
  Q_OBJECT

 public:
  static constexpr int kCaptionPixelSize = 12;

  explicit ToolbarStrip(QWidget* parent);

  QToolButton& button(int button) { return *buttons_[button]; }
  QLabel& autosaveCaption() { return *caption_; }
  QLineEdit& autosaveBox() { return *intervalBox_; }

  // The buttons at the top-left of the toolbar area; the row is kept above
  // whatever was placed before it.
  void place(const Rect& toolbar);
  // Places, tips, enabled states and visibility from the workbench.
  void show(const Workbench& bench);
  // The autosave caption in the language, and the row's places that follow it.
  void showLanguage(const Workbench& bench);
  // The text of the interval box was refused with a message: it is selected,
  // so that the next digit typed replaces it.
  void selectRefusedInterval();

 signals:
  void clicked(int button);
  void intervalEdited(const QString& text);
  // The user put the focus into the interval box (a click or Tab).
  void intervalFocused();
  // The mouse moved over the interval box (0) or its caption (1).
  void autosaveHovered(int control);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::array<QToolButton*, 6> buttons_{};  // 1..5 (ToolbarButton)
  QLabel* caption_ = nullptr;
  QLineEdit* intervalBox_ = nullptr;
  QFrame* shortLine_ = nullptr;
  QFrame* underline_ = nullptr;
  ToolbarRow row_;  // follows the caption's text
};

}  // namespace vlq::ui
