/*
 * Shows the project memo in a window and reports back: each change in the box is emitted as
 * edited, and the button's click as saveClicked. fill may run often, but the box's text is
 * replaced only when the memo's fill count differs from the last one shown. A user's close is
 * vetoed when the close check returns false, unless closeQuietly came first.
 */
#include "ui/MemoWindow.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "ui/Fonts.h"
#include "ui/QtConvert.h"

namespace vlq::ui {

MemoWindow::MemoWindow(QWidget* owner) : QWidget(owner, Qt::Window) {
  // An accepted close deletes the window, so an owner keeping a pointer to it must drop that
  // pointer on destroyed.
  setAttribute(Qt::WA_DeleteOnClose);
  setFixedSize(380, 250);
  move(50, 50);
  fileLabel_ = new QLabel(this);
  fileLabel_->setGeometry(1, 5, 371, 16);
  memoBox_ = new QPlainTextEdit(this);
  memoBox_->setGeometry(1, 25, 371, 172);
  saveButton_ = new QPushButton(this);
  saveButton_->setGeometry(154, 200, 65, 20);
  connect(memoBox_, &QPlainTextEdit::textChanged, this, [this] { emit edited(memoBox_->toPlainText()); });
  connect(saveButton_, &QPushButton::clicked, this, &MemoWindow::saveClicked);
}

void MemoWindow::fill(const ProjectMemo& memo, const QString& face) {
  QFont font = uiFont(face);
  font.setPixelSize(12);
  setFont(font);
  setWindowTitle(toQt(memo.title));
  saveButton_->setText(toQt(memo.saveCaption));
  // A long path keeps its start and its file name; the tip holds all of it.
  const QString label = toQt(memo.fileLabel);
  fileLabel_->setText(QFontMetrics(font).elidedText(label, Qt::ElideMiddle, fileLabel_->width()));
  fileLabel_->setToolTip(label);
  if (memo.fills != shownFill_) {
    // What the user typed since the last fill stays in the box.
    const QSignalBlocker quiet(memoBox_);
    memoBox_->setPlainText(toQt(memo.text));
    shownFill_ = memo.fills;
  }
}

void MemoWindow::closeQuietly() {
  quiet_ = true;
  close();
}

void MemoWindow::closeEvent(QCloseEvent* event) {
  if (!quiet_ && closeCheck_ && !closeCheck_()) {
    event->ignore();
    return;
  }
  QWidget::closeEvent(event);
}

}  // namespace vlq::ui
