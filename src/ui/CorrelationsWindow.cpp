#include "ui/CorrelationsWindow.h"

#include <QScrollBar>

#include "ui/Fonts.h"
#include "ui/QtConvert.h"

namespace vlq::ui {

namespace {

QLabel* heading(QWidget* parent, const char* colour) {
  auto* label = new QLabel(parent);
  label->setStyleSheet(QString("color: black; padding-left: 4px; background: qlineargradient(x1:0, y1:0, x2:1, y2:0, "
                               "stop:0 %1, stop:0.5 white, stop:1 %1);")
                           .arg(colour));
  return label;
}

QPlainTextEdit* list(QWidget* parent, const char* colour) {
  auto* list = new QPlainTextEdit(parent);
  list->setReadOnly(true);
  list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  list->setStyleSheet(QString("color: %1; background: white;").arg(colour));
  return list;
}

}  // namespace

CorrelationsWindow::CorrelationsWindow(QWidget* owner) : FollowedWindow(owner) {
  setFixedSize(380, 250);
  move(50, 50);
  positiveHeading_ = heading(this, "#000080");
  positiveHeading_->setGeometry(3, 3, 366, 20);
  positiveList_ = list(this, "#000080");
  positiveList_->setGeometry(3, 25, 366, 70);
  negativeHeading_ = heading(this, "#C06000");
  negativeHeading_->setGeometry(3, 102, 366, 20);
  negativeList_ = list(this, "#C06000");
  negativeList_->setGeometry(3, 124, 366, 70);
  // The note takes what is left under the lists: room for two lines, so the
  // English one wraps instead of being cut off.
  note_ = new QLabel(this);
  note_->setGeometry(5, 198, 366, 250 - 198 - 2);
  note_->setWordWrap(true);
  note_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  note_->setStyleSheet("color: #606060; background: transparent;");
}

void CorrelationsWindow::fill(const CorrelationOverview& overview, const QString& face) {
  QFont font = uiFont(face);
  font.setPixelSize(12);
  setFont(font);
  setWindowTitle(toQt(overview.title));
  positiveHeading_->setText(toQt(overview.positiveHeading));
  negativeHeading_->setText(toQt(overview.negativeHeading));
  note_->setText(toQt(overview.note));
  for (auto [list, text] :
       {std::pair{positiveList_, &overview.positiveList}, {negativeList_, &overview.negativeList}}) {
    list->setPlainText(toQt(*text));
    list->verticalScrollBar()->setValue(list->verticalScrollBar()->maximum());
  }
}

}  // namespace vlq::ui
