#pragma once
// The main window's Shell, the door through which the logic speaks to the
// screen: the boxes and dialogs are ShellDialogs', the title, status panes,
// hints, busy picture and refreshes go to the window's controls.

#include <optional>
#include <string>

#include "app/Shell.h"
#include "ui/ShellDialogs.h"

class QWidget;

namespace vlq::ui {

class MainWindow;

class WindowShell : public Shell {
 public:
  explicit WindowShell(MainWindow& window);

  Answer showMessage(const std::string& title, const std::string& text, MessageIcon icon,
                     MessageButtons buttons) override;
  std::optional<std::string> askText(const std::string& prompt, const std::string& initial) override;
  void setWindowTitle(const std::string& title) override;
  void setStatusText(int pane, const std::string& text) override;
  void setHint(HintTarget target, const std::string& text) override;
  void setBusy(bool busy) override;
  void refresh(unsigned what) override;
  std::optional<std::string> askFile(FileMode mode, const std::string& preset) override;
  void offerToOpen(const std::string& title, const std::string& text, const std::string& path) override;
  void quit() override;
  bool modalOpen() const override;
  std::string clipboardText() const override;
  void setClipboardText(const std::string& text) override;

  ShellDialogs& dialogs() { return dialogs_; }

 private:
  QWidget* hintWidget(HintTarget target) const;

  MainWindow& window_;
  ShellDialogs dialogs_;
};

}  // namespace vlq::ui
