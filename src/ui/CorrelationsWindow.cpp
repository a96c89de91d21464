/*
 * Lays out the correlations window once and then refills it from a CorrelationOverview on each
 * fill call. The layout holds two tinted headings, each over a read-only list in the same colour,
 * and a wrapping grey note below them. Both lists have stretch 1, so the two lists share any extra
 * height equally while the headings keep 20 px. fill sets the font, the title and every text, then
 * scrolls each list to its end.
 */
#include "ui/CorrelationsWindow.h"

#include <QScrollBar>
#include <QVBoxLayout>

#include "ui/Fonts.h"
#include "ui/QtConvert.h"

namespace vlq::ui {

namespace {

// The background runs from `colour` at both edges to white in the middle; the text is black for
// every colour.
QLabel* heading(QWidget* parent, const char* colour) {
  auto* label = new QLabel(parent);
  label->setStyleSheet(QString("color: black; padding-left: 4px; background: qlineargradient(x1:0, y1:0, x2:1, y2:0, "
                               "stop:0 %1, stop:0.5 white, stop:1 %1);")
                           .arg(colour));
  return label;
}

// Keeping the vertical bar always shown means the text width stays the same whether or not a list
// is long enough to scroll.
QPlainTextEdit* list(QWidget* parent, const char* colour) {
  auto* list = new QPlainTextEdit(parent);
  list->setReadOnly(true);
  list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  list->setStyleSheet(QString("color: %1; background: white;").arg(colour));
  return list;
}

}  // namespace

CorrelationsWindow::CorrelationsWindow(QWidget* owner) : FollowedWindow(owner) {
  // The lists grow with the roof's marks: the window can be made larger, and
  // the lists take the room.
  setMinimumSize(380, 250);
  resize(380, 250);
  move(50, 50);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(3, 3, 11, 2);
  layout->setSpacing(2);
  positiveHeading_ = heading(this, "#000080");
  positiveHeading_->setFixedHeight(20);
  positiveList_ = list(this, "#000080");
  negativeHeading_ = heading(this, "#C06000");
  negativeHeading_->setFixedHeight(20);
  negativeList_ = list(this, "#C06000");
  // Room for two lines under the lists, so the English note wraps instead of being cut off.
  note_ = new QLabel(this);
  note_->setWordWrap(true);
  note_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  note_->setStyleSheet("color: #606060; background: transparent; padding-left: 2px;");
  note_->setMinimumHeight(48);
  layout->addWidget(positiveHeading_);
  layout->addWidget(positiveList_, 1);
  layout->addSpacing(5);
  layout->addWidget(negativeHeading_);
  layout->addWidget(negativeList_, 1);
  layout->addWidget(note_);
}

void CorrelationsWindow::fill(const CorrelationOverview& overview, const QString& face) {
  // The face comes from the caller, but the size is always 12 pixels.
  QFont font = uiFont(face);
  font.setPixelSize(12);
  setFont(font);
  setWindowTitle(toQt(overview.title));
  positiveHeading_->setText(toQt(overview.positiveHeading));
  negativeHeading_->setText(toQt(overview.negativeHeading));
  note_->setText(toQt(overview.note));
  // Each pair points at the overview's own text, so the loop copies no strings before toQt.
  for (auto [list, text] :
       {std::pair{positiveList_, &overview.positiveList}, {negativeList_, &overview.negativeList}}) {
    list->setPlainText(toQt(*text));
    // After setPlainText, moving the bar to its maximum shows the last lines.
    list->verticalScrollBar()->setValue(list->verticalScrollBar()->maximum());
  }
}

}  // namespace vlq::ui
