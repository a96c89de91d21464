#pragma once
// The Memo window: the file the memo belongs to, the memo box and its Save
// button. It shows the workbench's memo and reports what the user types.

#include <QWidget>
#include <functional>

#include "document/Memo.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace vlq::ui {

class MemoWindow : public QWidget {
  Q_OBJECT

 public:
  explicit MemoWindow(QWidget* owner);

  // Texts from `memo`; the box takes its text only when the memo was filled anew.
  void fill(const ProjectMemo& memo, const QString& face);
  // Asked when the user closes the window; false keeps it open.
  void setCloseCheck(std::function<bool()> check) { closeCheck_ = std::move(check); }
  // Closes without asking: the memo has been let go already.
  void closeQuietly();

  QLabel& fileLabel() { return *fileLabel_; }
  QPlainTextEdit& memoBox() { return *memoBox_; }
  QPushButton& saveButton() { return *saveButton_; }

 signals:
  void edited(const QString& text);
  void saveClicked();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  QLabel* fileLabel_;
  QPlainTextEdit* memoBox_;
  QPushButton* saveButton_;
  std::function<bool()> closeCheck_;
  int shownFill_ = -1;
  bool quiet_ = false;
};

}  // namespace vlq::ui
