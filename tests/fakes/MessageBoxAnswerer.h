#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>
#include <deque>
#include <utility>

namespace vlq::test {

// Answers message boxes as they come up and remembers what they said. Each box
// gets the next answer of the script, then `otherwise`; NoButton means the
// box's default (accept). A box without the wanted button is accepted too.
class MessageBoxAnswerer : public QObject {
 public:
  explicit MessageBoxAnswerer(std::deque<QMessageBox::StandardButton> script = {},
                              QMessageBox::StandardButton otherwise = QMessageBox::NoButton)
      : script_(std::move(script)), otherwise_(otherwise) {
    connect(&timer_, &QTimer::timeout, this, [this] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      titles << box->windowTitle();
      texts << box->text();
      owners << box->parentWidget();
      QMessageBox::StandardButton wanted = otherwise_;
      if (!script_.empty()) {
        wanted = script_.front();
        script_.pop_front();
      }
      QAbstractButton* button = wanted == QMessageBox::NoButton ? nullptr : box->button(wanted);
      if (button) {
        button->click();
      } else {
        box->accept();
      }
    });
    timer_.start(10);
  }
  // The answer for every box after the script has run out.
  void answer(QMessageBox::StandardButton button) { otherwise_ = button; }

  QStringList titles;
  QStringList texts;
  QList<QWidget*> owners;  // the window each box stood in front of

 private:
  std::deque<QMessageBox::StandardButton> script_;
  QMessageBox::StandardButton otherwise_;
  QTimer timer_;
};

}  // namespace vlq::test
