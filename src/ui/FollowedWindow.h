#pragma once
// A modeless window that the workbench opens and closes through a flag, such
// as the All correlations list or the ranking analysis.

#include <QCloseEvent>
#include <QKeySequence>
#include <QObject>
#include <QShortcut>
#include <QWidget>
#include <utility>

namespace vlq::ui {

// Escape closes a tool window, wherever in it the keyboard is.
inline void closeOnEscape(QWidget& window) {
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), &window);
  QObject::connect(escape, &QShortcut::activated, &window, &QWidget::close);
}

// A window whose size follows its content alone: a dialog's title bar with a
// close box, and no maximise button that could do nothing.
inline void makeFixedSizeWindow(QWidget& window) {
  window.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
}

// A window of its own over `owner`, deleted when closed; it tells when the
// user closes it.
class FollowedWindow : public QWidget {
  Q_OBJECT

 public:
  explicit FollowedWindow(QWidget* owner) : QWidget(owner, Qt::Window) {
    setAttribute(Qt::WA_DeleteOnClose);
    closeOnEscape(*this);
  }

 signals:
  void closedByUser();

 protected:
  void closeEvent(QCloseEvent* event) override {
    emit closedByUser();
    QWidget::closeEvent(event);
  }
};

// Brings `window` in line with `open`: makes it (owned by `owner`) when the
// flag is set and there is none, closes it when the flag is cleared. Returns
// the window to fill, or nullptr while the flag is clear. A window closed by
// the user clears the flag. A closed window is deleted only at the next turn
// of the event loop, so it is let go at once: opening again before then makes
// a new one instead of showing the one about to go.
template <class Window>
Window* followOpenFlag(QWidget* owner, Window*& window, bool& open) {
  if (!open) {
    if (window) std::exchange(window, nullptr)->close();
    return nullptr;
  }
  if (!window) {
    auto* made = new Window(owner);
    QObject::connect(made, &FollowedWindow::closedByUser, owner, [&window, &open, made] {
      if (window != made) return;
      window = nullptr;
      open = false;
    });
    window = made;
  }
  return window;
}

}  // namespace vlq::ui
