#include "ui/ToolbarStrip.h"

#include <QApplication>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <initializer_list>

#include "app/MainLayout.h"
#include "ui/Controls.h"
#include "ui/Fonts.h"
#include "ui/QtConvert.h"
#include "ui/ToolbarIcons.h"

namespace vlq::ui {

ToolbarStrip::ToolbarStrip(QWidget* parent) : QObject(parent) {
  for (int b = kNewButton; b <= kUndoButton; ++b) {
    auto* button = new QToolButton(parent);
    button->setIcon(toolbarIcon(b));
    button->setAutoRaise(true);
    button->setIconSize(QSize(kToolbarIconSize, kToolbarIconSize));
    connect(button, &QToolButton::clicked, this, [this, b] { emit clicked(b); });
    buttons_[b] = button;
  }
  caption_ = new QLabel(parent);
  caption_->setMouseTracking(true);
  caption_->installEventFilter(this);
  intervalBox_ = new QLineEdit(parent);
  intervalBox_->setMaxLength(8);
  intervalBox_->setMouseTracking(true);
  intervalBox_->installEventFilter(this);
  connect(intervalBox_, &QLineEdit::textEdited, this, &ToolbarStrip::intervalEdited);
  caption_->setBuddy(intervalBox_);  // the box is named by the caption
  shortLine_ = makeLine(parent, false);
  underline_ = makeLine(parent, true);
}

void ToolbarStrip::place(const Rect& toolbar) {
  for (int b = kNewButton; b <= kUndoButton; ++b)
    buttons_[b]->setGeometry(toolbar.left + (b - 1) * 25, toolbar.top, 24, 22);
  // On a narrow screen the roof's canvas starts left of the interval box; its
  // corner there is empty, and the row must stay reachable above it.
  for (QWidget* w : std::initializer_list<QWidget*>{caption_, intervalBox_, shortLine_, underline_}) w->raise();
  for (int b = kNewButton; b <= kUndoButton; ++b) buttons_[b]->raise();
}

void ToolbarStrip::show(const Workbench& b) {
  caption_->setGeometry(toQRect(row_.caption));
  intervalBox_->setGeometry(toQRect(row_.intervalBox));
  shortLine_->setGeometry(toQRect(row_.shortLine));
  underline_->setGeometry(toQRect(row_.underline));
  const bool shown = b.menus.showToolbar;
  for (QWidget* w : std::initializer_list<QWidget*>{caption_, intervalBox_, shortLine_, underline_})
    w->setVisible(shown);
  const TextId tips[] = {TextId::TipNew, TextId::TipOpen, TextId::TipSave, TextId::TipRedo, TextId::TipUndo};
  for (int i = kNewButton; i <= kUndoButton; ++i) {
    buttons_[i]->setVisible(shown);
    buttons_[i]->setToolTip(toQt(b.tr(tips[i - 1])));
    buttons_[i]->setAccessibleName(toQt(b.tr(tips[i - 1])));
    buttons_[i]->setEnabled(b.toolbarEnabled[i]);
  }
  if (intervalBox_->text() != toQt(b.autosaveText())) intervalBox_->setText(toQt(b.autosaveText()));
}

bool ToolbarStrip::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseMove) {
    if (watched == intervalBox_) emit autosaveHovered(0);
    if (watched == caption_) emit autosaveHovered(1);
  } else if (event->type() == QEvent::FocusIn && watched == intervalBox_) {
    // Only a click or Tab is the user entering the box. Focus that comes back
    // from a menu, a shortcut, a message box or another window is not: the
    // text (and the autosave it started) stays.
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason == Qt::MouseFocusReason || reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)
      emit intervalFocused();
  }
  return QObject::eventFilter(watched, event);
}

void ToolbarStrip::selectRefusedInterval() { intervalBox_->selectAll(); }

void ToolbarStrip::showLanguage(const Workbench& b) {
  QFont font = uiFont(toQt(b.tr(TextId::UiFace)));
  font.setPixelSize(kCaptionPixelSize);
  caption_->setFont(font);
  caption_->setText(toQt(b.tr(TextId::AutosaveCaption)));
  // The caption keeps a legible size and takes the width its text needs; the
  // interval box and the lines after it move along.
  const int textWidth = QFontMetrics(font).horizontalAdvance(caption_->text()) + 2 * caption_->margin() + 2;
  row_ = computeToolbarRow(b.isEnglish(), textWidth);
}

}  // namespace vlq::ui
