/*
 * Implements the logic's Shell on the main window. Boxes, prompts, file choices and the offer to
 * open a file go to ShellDialogs. Title, status panes, hints, busy picture and refreshes are set
 * on the MainWindow's controls, and the clipboard text goes through Qt's clipboard. The dialogs
 * get a function rather than a language value, so they can read the workbench's current language
 * whenever they call it. The shell holds the window by reference and reaches into its controls, so
 * it must not outlive the window.
 */
#include "ui/WindowShell.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QToolTip>

#include "ui/CaptionLabelWidget.h"
#include "ui/EvaluationChart.h"
#include "ui/MainWindow.h"
#include "ui/QtConvert.h"
#include "ui/RoofCanvas.h"
#include "ui/SheetView.h"
#include "ui/StatusPanes.h"
#include "ui/ToolbarStrip.h"

namespace vlq::ui {

WindowShell::WindowShell(MainWindow& window)
    : window_(window), dialogs_(window, [this] { return window_.workbench().language(); }) {}

Answer WindowShell::showMessage(const std::string& title, const std::string& text, MessageIcon icon,
                                MessageButtons buttons) {
  return dialogs_.showMessage(title, text, icon, buttons);
}

std::optional<std::string> WindowShell::askText(const std::string& prompt, const std::string& initial) {
  return dialogs_.askText(prompt, initial);
}

std::optional<std::string> WindowShell::askFile(FileMode mode, const std::string& preset) {
  return dialogs_.askFile(mode, preset);
}

void WindowShell::offerToOpen(const std::string& title, const std::string& text, const std::string& path) {
  dialogs_.offerToOpen(title, text, path);
}

// The window's place is recorded first; exit(0) then asks the event loop to end.
void WindowShell::quit() {
  window_.rememberPlace();
  QCoreApplication::exit(0);
}

// An open popup, such as a dropped-down menu, counts as well as a modal dialog.
bool WindowShell::modalOpen() const {
  return QApplication::activeModalWidget() != nullptr || QApplication::activePopupWidget() != nullptr;
}

std::string WindowShell::clipboardText() const { return fromQt(QGuiApplication::clipboard()->text()); }

void WindowShell::setClipboardText(const std::string& text) { QGuiApplication::clipboard()->setText(toQt(text)); }

void WindowShell::setWindowTitle(const std::string& title) { window_.setWindowTitle(toQt(title)); }

void WindowShell::setStatusText(int pane, const std::string& text) { window_.statusPanes_->setText(pane, text); }

// For Label, Chart and Mark the target's index picks the control. For Autosave, 1 is the caption
// and any other value is the box, the same numbers ToolbarStrip::autosaveHovered emits. A kind not
// handled by the switch gives null.
QWidget* WindowShell::hintWidget(HintTarget target) const {
  switch (target.kind) {
    case HintTarget::Sheet:
      return window_.sheetView_;
    case HintTarget::Label:
      return window_.labels_[target.index];
    case HintTarget::Chart:
      return window_.charts_[target.index];
    case HintTarget::Autosave:
      // The cast gives both branches of the conditional one type, since the caption is a QLabel
      // and the box a QLineEdit.
      return target.index == 1 ? static_cast<QWidget*>(&window_.toolbar_->autosaveCaption())
                               : &window_.toolbar_->autosaveBox();
    case HintTarget::Mark:
      return &window_.roofCanvas_->mark(target.index);
  }
  return nullptr;
}

// An empty text hides any tip now showing and clears the widget's stored tooltip. Other text is
// stored as the tooltip and also shown at once at the pointer, so it appears without waiting for a
// hover. A null widget only skips the stored part.
void WindowShell::setHint(HintTarget target, const std::string& text) {
  QWidget* widget = hintWidget(target);
  if (text.empty()) {
    QToolTip::hideText();
    if (widget) widget->setToolTip(QString());
    return;
  }
  if (widget) widget->setToolTip(toQt(text));
  QToolTip::showText(QCursor::pos(), toQt(text), widget);
}

void WindowShell::setBusy(bool busy) {
  // Every step runs to its end before the event loop turns again, so no input
  // can reach the window meanwhile, and a message box shown during a step is
  // modal anyway. Disabling the controls would only repaint the whole window
  // twice per edit; the picture and the pointer say "busy" instead.
  if (busy) window_.placeBusyPicture();
  window_.busyPicture_->setVisible(busy);
  // Raised at each call so the picture stays above widgets placed or raised after it.
  window_.busyPicture_->raise();
  dialogs_.setBusy(busy);
}

void WindowShell::refresh(unsigned what) { window_.refresh(what); }

}  // namespace vlq::ui
