#pragma once
// The modal half of the Shell: message boxes, the input box and the file
// dialog, with their buttons in the interface language, and the wait pointer
// of busy steps that each of them sets aside while it asks.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/Shell.h"
#include "app/Texts.h"

class QFileDialog;
class QString;
class QWidget;

namespace vlq {
class Settings;
}

namespace vlq::ui {

class ShellDialogs {
 public:
  // Room a window manager's title bar takes beside the title: the window's
  // icon, the minimise, maximise and close buttons, and the frame's padding.
  static constexpr int kFrameButtonsWidth = 120;

  // `language` tells the texts of the buttons when a dialog opens.
  ShellDialogs(QWidget& owner, std::function<Language()> language);

  Answer showMessage(const std::string& title, const std::string& text, MessageIcon icon, MessageButtons buttons);
  std::optional<std::string> askText(const std::string& prompt, const std::string& initial);
  std::optional<std::string> askFile(Shell::FileMode mode, const std::string& preset);
  // The box after an export: Open shows `path` in the desktop's viewer, Close only closes.
  void offerToOpen(const std::string& title, const std::string& text, const std::string& path);

  // The file dialog, set up but not shown: its filters in the interface
  // language, and started in the folder of the last file chosen (kept in the
  // settings), else the documents folder.
  std::unique_ptr<QFileDialog> makeFileDialog(Shell::FileMode mode, const std::string& preset);
  // Stands in for the file dialog (tests script the choice with it); its
  // choice is remembered as the dialog's is.
  using FileChooser = std::function<std::optional<std::string>(Shell::FileMode, const std::string&)>;
  void setFileChooser(FileChooser chooser) { fileChooser_ = std::move(chooser); }

  // The wait pointer during a busy step, nested.
  void setBusy(bool busy);
  // How many message boxes have been shown so far.
  int messagesShown() const { return messagesShown_; }

 private:
  // No wait pointer while a box waits for the user, even in a busy step: the
  // busy step's pointers are lifted while it is up and come back after it.
  class PlainPointer {
   public:
    explicit PlainPointer(ShellDialogs& dialogs);
    ~PlainPointer();
    PlainPointer(const PlainPointer&) = delete;
    PlainPointer& operator=(const PlainPointer&) = delete;

   private:
    ShellDialogs& dialogs_;
  };

  std::string tr(TextId id) const { return std::string(translate(id, language_())); }
  // The main window's settings; none when the owner is some other widget.
  Settings* settings() const;
  QString startFolder() const;
  // The main window, or the secondary window of the main window that is active.
  QWidget* boxOwner() const;

  QWidget& owner_;
  std::function<Language()> language_;
  FileChooser fileChooser_;
  int busyDepth_ = 0;
  int boxesUp_ = 0;  // boxes waiting for the user, one inside another
  int messagesShown_ = 0;
};

// Qt's own texts (a dialog's standard buttons, the file dialog's labels) in
// `language`: Qt's Chinese translation, from Qt's translations folder, is
// installed for Chinese and taken out again for English.
void speakQtLanguage(Language language);

}  // namespace vlq::ui
