#pragma once
// A modeless window that the workbench opens and closes through a flag, such
// as the All correlations list or the ranking analysis.

#include <QObject>
#include <QWidget>
#include <utility>

namespace vlq::ui {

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
    QObject::connect(made, &Window::closedByUser, owner, [&window, &open, made] {
      if (window != made) return;
      window = nullptr;
      open = false;
    });
    window = made;
  }
  return window;
}

}  // namespace vlq::ui
